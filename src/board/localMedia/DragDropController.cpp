/*
 * Accepts files dropped on the stage, sorts them by their ending and queues those it can use
 * together with the page of the moment. startNext() moves them from the queue into loading while
 * fewer than MAXLOADINGITEMS are under way. Success and refusal both lead to fileEnded(), which
 * frees a place and starts the next file. The count only holds if fileEnded() runs once for each
 * file started.
 */
#include "board/localMedia/DragDropController.h"

#include "board/Vistrel.h"
#include "board/commands/objects/StageObjectCommandFactory.h"
#include "board/controller/NotificationController.h"
#include "board/localMedia/SelectDataFromDisk.h"
#include "board/logic/Document.h"
#include "board/logic/pageManager/Page.h"
#include "board/view/mediaBrowser/SoundPlacement.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/models/SelectMediaModel.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "widgets/assets/Icons.h"

#include <QFileInfo>

namespace vistrel {

namespace {

constexpr int REFUSAL_SECONDS = 3;

// Looks at the last ending alone, whatever its case: "Photo.JPG" is a picture, "song.mp3.zip" is
// nothing usable. Whether the content matches shows only when the file is decoded.
std::optional<LocalDataTypes> kindOf(const QString& path)
{
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == "jpeg" || ending == "jpg" || ending == "png")
        return LocalDataTypes::IMAGE;
    if (ending == "mp3" || ending == "wav")
        return LocalDataTypes::AUDIO;
    return {};
}

} // namespace

DragDropController::DragDropController(Vistrel& mainApp) : _mainApp(mainApp)
{
    const auto entered = [this](FileDropEvent& event) {
        // Not while the start screen is in front.
        if (UserConfig::loggedIn && _mainApp.visible())
            event.accept();
    };
    mainApp.stage()->addEventListener(FileDropEvent::DRAG_ENTER, {this, entered});
    mainApp.stage()->addEventListener(FileDropEvent::DROP, {this, &DragDropController::dropped});
}

void DragDropController::dropped(FileDropEvent& event)
{
    bool refused = false;
    // One unusable file does not stop the others, and however many there are, a single message
    // appears. The page is noted now because the user may have turned to another by the time the
    // file is loaded.
    for (const QString& path : event.paths) {
        if (const auto kind = kindOf(path))
            _waiting.push_back({path, *kind, _mainApp.currentPage()});
        else
            refused = true;
    }
    if (refused)
        _mainApp.notificationController->showError({.title = Config::text("not_title_drag_drop_unsupported"),
                                                    .text = Config::text("not_sub_drag_drop_unsupported"),
                                                    .isGlobalNotification = true,
                                                    .autoHide = REFUSAL_SECONDS,
                                                    .icon = Icons::ICONCLOSE,
                                                    .forceOpen = true});
    startNext();
}

void DragDropController::startNext()
{
    // Of ten files dropped at once, four start and six wait; each one that ends lets the next
    // begin.
    for (; _underWay < MAXLOADINGITEMS && !_waiting.empty(); ++_underWay) {
        // A copy, because pop_front() destroys the element and the callback below needs the file
        // later.
        const DroppedFile file = _waiting.front();
        _waiting.pop_front();
        // The place is freed before the object is put on the page, so trouble while placing does
        // not hold up the queue. Only pictures use the remembered page.
        const auto stored = [this, file](const QString& key) {
            fileEnded();
            if (file.kind == LocalDataTypes::AUDIO)
                SoundIllustration::standard().place(key);
            else
                StageObjectCommandFactory::getInstance()->createBitmapCommandFrom(key, 0, file.page);
        };
        // Each file has a model of its own, through which a refusal frees the place. Without it,
        // four unreadable files would block all that follow.
        const auto model = make<SelectMediaModel>(_mainApp.currentDocument());
        model->onError = {this, &DragDropController::fileEnded};
        _mainApp.myLoadImageFromDisk->takeFile(file.path,
                                               {.onLoaded = {this, stored}, .kind = file.kind, .model = model});
    }
}

void DragDropController::fileEnded()
{
    --_underWay;
    startNext();
}

} // namespace vistrel
