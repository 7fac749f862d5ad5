#pragma once

#include "platform/net/HttpTransfer.h"

namespace vistrel {

class SocketErrorEvent;
class SocketEvent;
class TcpClient;

/// A GET whose request line is written by hand, for an address that holds %uXXXX escapes: Qt's own client would encode
/// their percent signs, and every other one with them, while the servers that read such queries want them as they are.
/// It asks for the connection to be closed after the reply, and follows no redirection itself: HttpTransfer does,
/// and keeps its deadline.
class HandWrittenGet final : public virtual Object {
public:
    struct Callbacks {
        Callback<void(const HttpReply&)> onDone;
        /// Bytes of the body so far, and in all; the second is 0 when it is not known.
        Callback<void(qint64, qint64)> onProgress;
    };

    /// Whether the request needs this: a GET or HEAD to an http or https address with such an escape.
    static bool isNeededFor(const HttpRequest& request);

    HandWrittenGet(const HttpRequest& request, Callbacks callbacks);
    /// Closes the connection; nothing more is reported.
    void destroy() override;

    /// Bytes that have come in, head and body.
    qint64 received() const { return _input.size(); }
    /// What has come so far, as an unfinished reply.
    HttpReply replySoFar() const;

private:
    void connected(SocketEvent&);
    void secured(SocketEvent&);
    void arrived(SocketEvent&);
    void closed(SocketEvent&);
    void failed(SocketErrorEvent&);
    void refused(SocketErrorEvent&);
    void finish();

    Ref<TcpClient> _tcp;
    Callbacks _callbacks;
    QString _url;
    QString _host;
    bool _secure = false;
    QByteArray _request;
    QByteArray _input;
    qint64 _maxBytes = 0;
    bool _isHead = false;
    bool _written = false;
    std::optional<HttpReply::Error> _error;
    bool _tooLarge = false;
};

} // namespace vistrel
