#pragma once

#include <QString>

namespace vistrel::StartProblems {

/// What the teacher is told where the program cannot start, in that language ("de") or else in English. `detail`
/// follows as it is, for whoever helps her.

/// One of the program's own files is missing or damaged.
QString damagedInstallation(const QString& detail, const QString& language);
/// The services that the program runs for itself did not start; `detail` is what they said.
QString servicesDidNotStart(const QString& detail, const QString& language);

} // namespace vistrel::StartProblems
