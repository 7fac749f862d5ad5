#pragma once

#include <QString>

namespace vistrel::DataFolder {

/// Empty when the program can write in the folder, which is made if it is missing; else what the teacher is told,
/// naming the folder, in that language ("de") or else in English. Nothing is left behind in the folder.
QString problem(const QString& folder, const QString& language);

} // namespace vistrel::DataFolder
