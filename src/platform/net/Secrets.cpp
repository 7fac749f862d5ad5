/*
 * Holds one state for the whole program and answers from it whether a request may leave. allows()
 * looks at the origin first and searches for secrets only when the request goes elsewhere. It
 * merely answers: the caller must ask before sending and pass a refusal to refused().
 */
#include "platform/net/Secrets.h"

#include "platform/data/Values.h"

namespace vistrel {

namespace {

struct State {
    std::optional<QUrl> services;
    QStringList secrets;
    Callback<void(const QString&)> onRefused;
};

State& state()
{
    static State shared;
    return shared;
}

// An https address without a port and one with port 443 both give 443, so trusts() treats them as
// equal.
int portOf(const QUrl& address)
{
    return address.port(address.scheme() == "https" ? 443 : 80);
}

} // namespace

void Secrets::trustOnly(const QUrl& services)
{
    state().services = services;
}

bool Secrets::trusts(const QUrl& address)
{
    const auto& services = state().services;
    return !services ||
           (address.scheme() == services->scheme() &&
            address.host().compare(services->host(), Qt::CaseInsensitive) == 0 && portOf(address) == portOf(*services));
}

void Secrets::keep(const QString& secret)
{
    // An empty secret would be found in any text, and allows() would then refuse each request to
    // another origin.
    if (!secret.isEmpty() && !state().secrets.contains(secret))
        state().secrets.append(secret);
}

void Secrets::forgetAll()
{
    state().secrets.clear();
}

bool Secrets::allows(const HttpRequest& request)
{
    const QUrl address(request.url);
    if (address.scheme().isEmpty() || trusts(address))
        return true;
    // Whether raw, percent-encoded or form-encoded, the key is a run of its own characters in the address or body.
    const QByteArray sent = request.url.toUtf8() + '\n' + request.body;
    // The newline above keeps the address's end and the body's start from forming a match
    // together. A secret "a/b" is also found as "a%2Fb".
    return std::ranges::none_of(state().secrets, [&](const QString& secret) {
        return sent.contains(secret.toUtf8()) || sent.contains(encodeURIComponent(secret).toUtf8()) ||
               sent.contains(QUrl::toPercentEncoding(secret));
    });
}

void Secrets::setOnRefused(Callback<void(const QString& address)> onRefused)
{
    state().onRefused = std::move(onRefused);
}

void Secrets::refused(const QString& address)
{
    const QUrl url(address);
    state().onRefused(
        url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString() +
        "/");
}

} // namespace vistrel
