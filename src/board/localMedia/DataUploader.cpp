/*
 * Sends files to the service that fits their kind and follows each transfer until its answer. A
 * running upload sits in _uploads under its own number, by which finish() finds it, takes it out
 * and judges the reply. On success a picture or sound is given its server key in the media
 * controller, and then the parties registered for that kind are called. clearUploads() abandons
 * whatever is still running.
 */
#include "board/localMedia/DataUploader.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/logic/Document.h"
#include "board/media/MediaController.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/net/HttpTransfer.h"
#include "platform/text/TextField.h"
#include "widgets/assets/Icons.h"

namespace vistrel {

namespace {

constexpr int OUTCOME_SECONDS = 3;
/// The service converts an import before it answers. A picture or a sound is stored at once, so for those silence
/// means trouble.
constexpr auto IMPORT_PATIENCE = 10min;

struct Target {
    const char* path;
    const char* icon;
};

// Any kind other than a sound or an import is treated as a picture.
Target targetOf(LocalDataTypes kind)
{
    if (kind == LocalDataTypes::AUDIO)
        return {"/audio/upload", Icons::ICONAUDIO};
    if (kind == LocalDataTypes::IMPORT)
        return {"/file/import", Icons::ICONIMPORT};
    return {"/image/upload", Icons::ICONIMAGES};
}

// Only the first "[]" is filled, and a title without one stays as it is. The name is escaped
// because it may hold markup characters: "a<b.png" goes in as "a&lt;b.png".
QString titleFor(const QString& fileName)
{
    QString title = Config::text("not_title_uploading");
    const qsizetype slot = title.indexOf("[]");
    return slot < 0 ? title : title.replace(slot, 2, TextField::escapeHtml(fileName));
}

} // namespace

DataUploader::DataUploader(Vistrel& mainApp) : _mainApp(mainApp) {}
DataUploader::~DataUploader() = default;

void DataUploader::showRefusal(Vistrel& mainApp, const QString& fileName, LocalDataTypes kind)
{
    mainApp.notificationController->showError({.title = titleFor(fileName),
                                               .text = Config::text("not_sub_upload_unreadable"),
                                               .isGlobalNotification = true,
                                               .autoHide = OUTCOME_SECONDS,
                                               .icon = targetOf(kind).icon,
                                               .forceOpen = true});
}

void DataUploader::upload(const LocalFile& file, LocalDataTypes kind, const QString& key)
{
    const auto [path, icon] = targetOf(kind);
    const auto notification = _mainApp.notificationController->showProgressNotification(
        {.title = titleFor(file.name), .document = _mainApp.currentDocument(), .icon = icon});
    // No GET is sent here. The request is built only for its address, which carries the
    // credentials and then receives the multipart body.
    const QString address = HttpRequest::get(Config::dataURL(path), UserConfig::withCredentials()).url;
    HttpRequest request = HttpRequest::multipart(address, {}, {{"file", file.name, file.bytes}});
    if (kind == LocalDataTypes::IMPORT)
        request.timeout = IMPORT_PATIENCE;

    // A number identifies the upload because the key cannot: imports come with an empty one, so
    // several could collide.
    const int number = ++_lastNumber;
    const auto progressed = [notification](qint64 sent, qint64 total) {
        if (total > 0)
            notification->setProgress(double(sent) / double(total));
    };
    // The transfer starts before its entry is stored. finish() therefore relies on the answer
    // arriving later, not from within start().
    _uploads[number] = {
        kind, key, notification,
        HttpTransfer::start(request,
                            {.onDone = {this, [this, number](const HttpReply& reply) { finish(number, reply); }},
                             .onUploadProgress = {this, progressed}})};
}

void DataUploader::finish(int number, const HttpReply& reply)
{
    // Taking the entry out first means that a callback asking for the number of uploads no longer
    // counts this one. The local copy keeps the transfer and the notification referenced until the
    // end of the method. The number must still be in the map.
    const Upload upload = _uploads.extract(number).mapped();
    const QJsonValue json = parseJson(reply.body);
    const QString serverKey = toText(json["result"]["key"]);
    // A picture or sound needs a server key to refer to, an import does not. {"success": true}
    // without a key is thus a success for an import and a failure for a picture.
    const bool isMedium = upload.kind != LocalDataTypes::IMPORT;
    // Only the services' own true is a stored file: a key beside any other answer names nothing kept.
    const bool stored = reply.ok() && json["success"] == QJsonValue(true) && !(isMedium && serverKey.isEmpty());

    upload.notification->changeTo(
        {.title = upload.notification->title(),
         .text = Config::text(stored ? "not_sub_upload_complete" : "not_sub_upload_error"),
         .style = stored ? NotificationStyle::Complete : NotificationStyle::Error,
         .autoHide = OUTCOME_SECONDS,
         .icon = targetOf(upload.kind).icon,
         .iconColor = stored ? BaseStyles::defaultColorBlue : BaseStyles::notificationErrorIconColor});
    if (!stored)
        return;
    // The medium is still addressed by its local key, the one that upload() was given.
    if (isMedium)
        _mainApp.myMediaController->updateMedia(upload.key, serverKey);
    // A sound was added with its raw bytes, which can go once the server has the file.
    if (upload.kind == LocalDataTypes::AUDIO)
        _mainApp.myMediaController->clearByteData(upload.key);
    // Loops over a copy, since a callback may add or remove parties and so invalidate the
    // iterators. A party removed during the loop can still be called this once.
    for (const Party& party : std::vector(_parties)) {
        if (party.kind == upload.kind)
            party.callback();
    }
}

int DataUploader::currentNumberOfUploads(std::optional<LocalDataTypes> kind) const
{
    return int(std::ranges::count_if(_uploads, [&](const auto& entry) { return !kind || entry.second.kind == kind; }));
}

void DataUploader::clearUploads()
{
    // The map is emptied before anything is destroyed, so code reached from here already finds no
    // uploads. The parties are not called.
    for (const auto& [number, upload] : std::exchange(_uploads, {})) {
        upload.transfer->destroy();
        upload.notification->remove();
    }
}

void DataUploader::addItemUploadedCallBack(const QString& id, const Callback<void()>& callback, LocalDataTypes kind)
{
    // A known id is overwritten in place, callback and kind together, so one id can wait for only
    // one kind at a time.
    const auto known = std::ranges::find(_parties, id, &Party::id);
    (known != _parties.end() ? *known : _parties.emplace_back()) = {id, callback, kind};
}

void DataUploader::removeItemUploadedCallBack(const QString& id)
{
    std::erase_if(_parties, [&](const Party& party) { return party.id == id; });
}

} // namespace vistrel
