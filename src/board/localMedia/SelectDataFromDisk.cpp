/*
 * Brings files from the dialog, from a drop or from a picture made in the program onto one path,
 * takeFile(). It reads the bytes in the background, uploads an import straight away, and decodes a
 * picture or sound first. A decoded medium gets a local key, which deliver() hands to the caller
 * before the upload starts; what cannot be used ends in refuse(). The later steps compare _round
 * with the value they captured and stop if it has changed.
 */
#include "board/localMedia/SelectDataFromDisk.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/controller/UIController.h"
#include "board/localMedia/DataUploader.h"
#include "board/logic/ToolManager.h"
#include "board/media/MediaController.h"
#include "core/config/Config.h"
#include "core/models/SelectMediaModel.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/Images.h"
#include "platform/media/Sound.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/system/FileDialog.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/time/Clock.h"

#include <QDateTime>
#include <QFileInfo>

namespace vistrel {

namespace {

// 268,435,456 bytes. A read that gives no result becomes an empty array, which takeFile() refuses
// just like an empty file.
constexpr qint64 MAX_FILE_BYTES = 256 << 20;

// In each pair the first text is what the user reads and the second holds the patterns, so a new
// ending has to go into both. Kinds other than sounds and imports get the picture filter.
std::vector<FileFilter> filtersFor(LocalDataTypes kind)
{
    if (kind == LocalDataTypes::AUDIO)
        return {{"Audio: (*.mp3, *.wav)", "*.mp3; *.wav"}};
    if (kind != LocalDataTypes::IMPORT)
        return {{"Images: (*.jpeg, *.jpg, *.png)", "*.jpeg; *.jpg; *.png"}};
    const QString officeNames = "*.doc, *.docx, *.xls, *.xlsx, *.ppt, *.pptx,*.txt, *.ods, *.odt, *.odp";
    const QString office = "*.doc; *.docx; *.xls; *.xlsx; *.ppt; *.pptx; *.txt; *.ods; *.odt; *.odp";
    return {{"All (*.pdf, " + officeNames + ",*.notebook,*.iwb)", "*.pdf; " + office + "; *.notebook; *.iwb"},
            {"Office (" + officeNames + ")", office},
            {"PDF (*.pdf)", "*.pdf"},
            {"Smart Notebook (*.notebook)", "*.notebook"},
            {"Interactive White Board  (*.iwb)", "*.iwb"}};
}

QImage decodeToFit(const QByteArray& bytes, QSize box)
{
    // A picture that cannot be decoded is null with size 0 by 0, so it passes the test below and
    // is returned as null for the caller to notice.
    QImage picture = Images::decode(bytes);
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    // In a box of 2000 by 1000, a picture of 4000 by 1000 becomes 2000 by 500. One of 10000 by 1
    // would come out with height 0, which expandedTo() raises to 1. The proportions are already in
    // the computed size, hence IgnoreAspectRatio.
    return picture.scaled(picture.size().scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

} // namespace

void SelectDataFromDisk::openFileDialog(const Selection& selection)
{
    _mainApp.myUIcontroller->checkFullScreenReturn();
    const auto chosen = [this, selection, round = _round](const QString& path) {
        if (round != _round)
            return;
        // Such a caller gets the path instead of a media key; nothing is read or uploaded, and the
        // active tool stays.
        if (selection.returnOnSelected)
            return selection.onLoaded(path);
        _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
        takeFile(path, selection);
    };
    // Cancelling is reported like a failure, so that whoever waits on the model learns that no
    // file is coming.
    const auto cancelled = [model = selection.model] {
        if (model)
            model->onSelectError();
    };
    FileDialog::open({.filters = filtersFor(selection.kind)}, {this, chosen}, {this, cancelled});
}

void SelectDataFromDisk::read(const QString& path, const Callback<void(const LocalFile&)>& onRead)
{
    // Shared, because the background job fills it and the callback reads it afterwards. onRead is
    // called after a failed read too, with empty bytes.
    const auto file = std::make_shared<LocalFile>(QFileInfo(path).fileName());
    EventLoop::runInBackground([file, path] { file->bytes = Files::read(path, MAX_FILE_BYTES).value_or(QByteArray()); },
                               {unowned, [file, onRead = onRead.held()] { onRead(*file); }});
}

void SelectDataFromDisk::takeMadePicture(const QImage& picture, const QString& name, const Selection& selection)
{
    // The time down to the millisecond keeps pictures of the same name apart, as in
    // "name-14_05_09_123.png".
    const QString path = Paths::cacheFolder() + "/" + name + Clock::now().toUTC().toString("'-'HH_mm_ss_zzz'.png'");
    if (!Files::write(path, Images::encodePng(picture))) {
        _mainApp.notificationController->showError({.title = Config::text("not_title_file"),
                                                    .text = Config::text("not_sub_save_file_failed"),
                                                    .isGlobalNotification = true,
                                                    .forceOpen = true});
        return;
    }
    // The flag makes takeFile() delete the file once it has been read.
    Selection made = selection;
    made.temporary = true;
    takeFile(path, made);
}

void SelectDataFromDisk::takeFile(const QString& path, const Selection& selection)
{
    read(path, {this, [this, path, selection, round = _round](const LocalFile& file) {
                    // Comes before the other checks, so a selection that was given up or is
                    // refused leaves no file in the cache folder.
                    if (selection.temporary)
                        QFile::remove(path);
                    if (round != _round)
                        return;
                    // An import is uploaded with an empty key, since it adds no medium here, and
                    // onLoaded is not called for it.
                    if (file.bytes.isEmpty())
                        refuse(file, selection);
                    else if (selection.kind == LocalDataTypes::IMPORT)
                        _mainApp.myUploader->upload(file, selection.kind, {});
                    else if (selection.kind == LocalDataTypes::AUDIO)
                        takeSound(file, selection);
                    else
                        takePicture(file, selection);
                }});
}

void SelectDataFromDisk::takePicture(const LocalFile& file, const Selection& selection)
{
    const auto picture = std::make_shared<QImage>();
    // The document gets the picture reduced to the box, while deliver() uploads the bytes as they
    // were read. The medium is added here, after the background job, which only decodes.
    const auto decoded = [this, picture, file, selection, round = _round] {
        if (round != _round)
            return;
        if (picture->isNull())
            return refuse(file, selection);
        deliver(file, _mainApp.myMediaController->addMedia({}, {}, {.image = make<BitmapData>(*picture)}), selection);
    };
    EventLoop::runInBackground([picture, bytes = file.bytes] { *picture = decodeToFit(bytes, PICTURE_BOX); },
                               {this, decoded});
}

void SelectDataFromDisk::takeSound(const LocalFile& file, const Selection& selection)
{
    // Decoded once, so that a file which only has the name of a sound does not end up on the page.
    const auto sound = Sound::fromBytes(file.bytes);
    // One handler serves both endings and tells them apart by the event type. The medium receives
    // the raw bytes, not the decoded sound.
    const auto decoded = [this, file, selection, round = _round](Event& event) {
        if (round != _round)
            return;
        if (event.type == Sound::IO_ERROR)
            return refuse(file, selection);
        deliver(file, _mainApp.myMediaController->addMedia({}, {}, {.data = file.bytes}), selection);
    };
    sound->addEventListener(Event::COMPLETE, {this, decoded});
    sound->addEventListener(Sound::IO_ERROR, {this, decoded});
}

void SelectDataFromDisk::deliver(const LocalFile& file, const QString& key, const Selection& selection)
{
    // The caller can place the object under its local key without waiting for the server; the
    // uploader exchanges that key later. The guard is there so that an error in the callback does
    // not keep the upload from starting.
    guarded([&] { selection.onLoaded(key); });
    _mainApp.myUploader->upload(file, selection.kind, key);
}

void SelectDataFromDisk::refuse(const LocalFile& file, const Selection& selection)
{
    // The user is told in every case, the model only if the selection has one.
    DataUploader::showRefusal(_mainApp, file.name, selection.kind);
    if (selection.model)
        selection.model->onSelectError();
}

} // namespace vistrel
