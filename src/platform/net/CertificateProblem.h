#pragma once

#include <QList>

class QSslError;

namespace vistrel {

/// Why a server failed to prove who it is, in the terms that a teacher is told.
enum class CertificateProblem { None, Untrusted, OtherName };

/// A certificate for another name is told as that, even where no trusted authority signed it either.
CertificateProblem certificateProblemIn(const QList<QSslError>& errors);

} // namespace vistrel
