#pragma once

#include "platform/net/CertificateProblem.h"
#include "platform/net/HttpRequest.h"
#include "platform/time/EventLoop.h"

#include <map>

class QNetworkReply;

namespace vistrel {

class HandWrittenGet;

struct HttpReply {
    enum class Error {
        None,
        /// No connection, a broken or silent one, a missing file, or a status of 400 or above.
        InputOutput,
        /// An address that may not be fetched, or a server that cannot prove who it is.
        Security,
    };

    bool ok() const { return error == Error::None; }

    Error error = Error::None;
    /// 0 when no server answered.
    int status = 0;
    /// By lower-case name.
    std::map<QByteArray, QByteArray> headers;
    /// Where the reply came from, after redirections.
    QString url;
    QByteArray body;
    /// The request surely did not reach the server: no connection was made, or it broke before all of the request was
    /// written. Otherwise a failed request may have been carried out.
    bool unsent = false;
    /// The request ran out of time, or the reply grew past its bound: a second try would only fare the same.
    bool timedOut = false;
    /// The reply grew past the request's bound.
    bool tooLarge = false;
};

/// One request under way. It lives, and holds its callbacks' owners, until it ends or is cancelled; every callback
/// comes on a later turn. Only http, https and application paths are fetched.
class HttpTransfer final : public virtual Object {
public:
    struct Callbacks {
        /// Called exactly once, unless the transfer is cancelled.
        Callback<void(const HttpReply&)> onDone;
        /// The status and headers, as soon as they are in.
        Callback<void(const HttpReply&)> onStatus;
        /// Bytes so far, and in all; the second is 0 when it is not known.
        Callback<void(qint64, qint64)> onProgress;
        Callback<void(qint64, qint64)> onUploadProgress;
    };

    using CertificateProblem = vistrel::CertificateProblem;
    /// Why the last connection to that host failed to prove who it is, until a request there succeeds.
    static CertificateProblem certificateProblemOf(const QString& host);
    /// Whether the last reply from an address that starts so grew past its request's bound, until one from there is
    /// whole: a server whose answer is too large is told apart from one that cannot be reached.
    static bool grewPastItsBound(const QString& addressStart);

    /// A request other than GET and HEAD goes out once: if the connection breaks, it is not sent again by itself, since
    /// the server may have carried it out.
    static Ref<HttpTransfer> start(const HttpRequest& request, const Callbacks& callbacks);
    /// Cancels.
    void destroy() override;

private:
    void send(const HttpRequest& request);
    /// A GET that went out by hand follows a redirection as Qt's own GET does.
    void handWrittenDone(const HttpReply& reply);
    /// Goes on to where a redirection points, for a GET that the network layer does not follow; false when the reply
    /// is no redirection to follow.
    bool followRedirection(const HttpReply& reply);
    void readFile(const QString& applicationPath);
    /// Sets the timer to the request's deadline, which the bytes moved so far have put off.
    void armDeadline();
    HttpReply replySoFar() const;
    void finish(const HttpReply& reply);
    void timeOut();
    void grewTooLarge();

    Ref<HttpTransfer> _underWay;
    QString _address;
    /// The request as it went out last, for a redirection to repeat it elsewhere.
    HttpRequest _request;
    int _redirections = 0;
    Callbacks _callbacks;
    QNetworkReply* _reply = nullptr;
    Ref<HandWrittenGet> _handWritten;
    Duration _timeout;
    std::int64_t _startedAt = 0;
    qint64 _maxBytes = 0;
    qint64 _bodySize = 0;
    qint64 _bodySent = 0;
    qint64 _received = 0;
    EventLoop::CallId _timeoutCall = 0;
    std::optional<EventLoop::Work> _work;
};

} // namespace vistrel
