/*
 * Boils a list of TLS errors down to one cause: a host name mismatch anywhere in it outranks the
 * rest, and no errors give None.
 */
#include "platform/net/CertificateProblem.h"

#include <QSslError>

#include <algorithm>

namespace vistrel {

CertificateProblem certificateProblemIn(const QList<QSslError>& errors)
{
    if (errors.isEmpty())
        return CertificateProblem::None;
    const bool otherName = std::ranges::any_of(
        errors, [](const QSslError& error) { return error.error() == QSslError::HostNameMismatch; });
    return otherName ? CertificateProblem::OtherName : CertificateProblem::Untrusted;
}

} // namespace vistrel
