#pragma once

#include "platform/object/Callback.h"

#include <QImage>
#include <QJsonObject>

namespace vistrel {

struct HttpReply;
class HttpTransfer;
class IPluginInterface;

/// The picture of the page that the teacher sends to the pupils: the visible part of the current page at the canvas's
/// size, with its background and every object, white where the page is empty. With fast transfer it comes back at
/// once as the Base64 text of a JPEG ("bitmap64"); without, it is uploaded to the media service, whose answer names
/// its address ("url") and also gets the Base64 text.
class TaviroVistrelSendScreenImage final : public virtual Object {
public:
    static constexpr int QUALITY = 80;
    /// The upload's picture.
    static constexpr int UPLOAD_QUALITY = 60;

    struct Options {
        Ref<IPluginInterface> host;
        Callback<void(const QJsonObject& result)> onComplete;
        /// Without it an upload is only stored.
        bool returnData = true;
        bool fastTransfer = true;
    };

    explicit TaviroVistrelSendScreenImage(Options options);

    /// Takes the picture and hands it on: at once with fast transfer, else when the upload is answered. A failed upload
    /// is logged and hands nothing on.
    void sendImage();
    /// Null without host services.
    QImage getImageForVistrel() const;
    /// The Base64 text of the last picture encoded.
    const QString& bitmap64() const { return _bitmap64; }

    void destroy() override;

private:
    void uploaded(const HttpReply& reply);

    Options _options;
    QString _bitmap64;
    Ref<HttpTransfer> _upload;
};

} // namespace vistrel
