/*
 * Turns the host's current sector into a JPEG and hands it to onComplete, straight away or by way
 * of an upload. sendImage stores the Base64 text first, because uploaded, which runs when the
 * reply comes, adds that text to the service's answer. One transfer is held at a time: a new
 * upload ends the one still held, so the stored text belongs to the upload being answered.
 */
#include "board/taviro/logic/TaviroVistrelSendScreenImage.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/log/Logger.h"
#include "platform/data/Json.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/Images.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpTransfer.h"
#include "platform/time/Clock.h"
#include "toolFramework/plugins/IPluginInterface.h"

namespace vistrel {

TaviroVistrelSendScreenImage::TaviroVistrelSendScreenImage(Options options) : _options(std::move(options)) {}

QImage TaviroVistrelSendScreenImage::getImageForVistrel() const
{
    if (!_options.host)
        return {};
    const Ref<BitmapData> picture = _options.host->currentSectorAsBitmapData();
    return picture ? picture->image() : QImage();
}

void TaviroVistrelSendScreenImage::sendImage()
{
    const QImage picture = getImageForVistrel();
    if (picture.isNull())
        return;
    // Encoded at quality 80 for the Base64 text; the upload below encodes the same picture again
    // at 60.
    _bitmap64 = QString::fromLatin1(Images::encodeJpeg(picture, QUALITY).toBase64());
    if (_options.fastTransfer) {
        _options.onComplete(QJsonObject{{"bitmap64", _bitmap64}});
        return;
    }
    const QString address = HttpRequest::get(Config::MEDIAQUERYURL, UserConfig::withCredentials()).url;
    const QJsonObject fields{{"MediaType", "TAVIROIMAGE"}, {"DataType", "JSON"}, {"type", "save"}};
    const FilePart file{.field = "Bestand",
                        .fileName = "vistrelScreen" + QString::number(Clock::millis()),
                        .bytes = Images::encodeJpeg(picture, UPLOAD_QUALITY)};
    if (_upload)
        _upload->destroy();
    _upload = HttpTransfer::start(HttpRequest::multipart(address, fields, {file}),
                                  {.onDone = {this, &TaviroVistrelSendScreenImage::uploaded}});
}

void TaviroVistrelSendScreenImage::uploaded(const HttpReply& reply)
{
    // Released before onComplete runs: a callback that calls sendImage again would otherwise find
    // this answered transfer and destroy it.
    _upload = nullptr;
    const QJsonValue answer = parseJson(reply.body);
    // A good status is not enough: a reply of 200 with a JSON array as its body also counts as
    // failed.
    if (!reply.ok() || !answer.isObject()) {
        Logger::logError(Logger::ERROR,
                         "The screen picture could not be uploaded (status " + QString::number(reply.status) + ")",
                         "TaviroVistrelSendScreenImage::uploaded");
        return;
    }
    if (!_options.returnData)
        return;
    QJsonObject result = answer.toObject();
    result.insert("bitmap64", _bitmap64);
    _options.onComplete(result);
}

void TaviroVistrelSendScreenImage::destroy()
{
    if (_upload)
        _upload->destroy();
    _upload = nullptr;
    _options.onComplete = nullptr;
}

} // namespace vistrel
