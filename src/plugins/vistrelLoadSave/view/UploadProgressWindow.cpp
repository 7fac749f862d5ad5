/*
 * Drives the progress window through its states: showDialog() sets the mode and shows it running,
 * finish() turns it to the result, and proceed() closes it at the user's continue. After an
 * asynchronous save has been collected, proceed() goes on to the upload instead of closing. _mode
 * selects icons and texts from one table, and _onContinue holds a callback for a single use.
 * Pending calls and tweens are cancelled before a new state is drawn, so that an old one can't
 * change it.
 */
#include "plugins/vistrelLoadSave/view/UploadProgressWindow.h"

#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/system/Paths.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"

namespace vistrel {

namespace {

using Mode = UploadProgressWindow::Mode;

constexpr QRectF ICON_BOX(0, 0, 54, 54);
constexpr double ICONS_TOP = 115;
constexpr double ICON_GAP = 35;
constexpr double MIDDLE = UploadProgressWindow::SIZE.width() / 2;

// The icons and text keys of one mode. `to` fades in over `outline`, and markShift moves the
// result mark away from the icon's centre: {9, 5} puts it 9 to the right and 5 down.
struct Look {
    const char *from, *outline, *to;
    const char *running, *success, *failure;
    QPointF markShift;
};

const Look& lookOf(Mode mode)
{
    using namespace Icons;
    // The rows stand in the order of Mode, whose value is the index: MoveFile is 2 and takes the
    // third row. A new mode needs its row at the same place, and a value past the end makes at()
    // throw.
    static constexpr std::array<Look, 6> LOOKS{{
        {ICONNEWPRESENTATION, ICONCLOUDBORDERLINE, ICONCLOUD, "uploadProgressTitle", "saveCompleteMessage",
         "saveErrorMessage"},
        {ICONNEWPRESENTATION, ICONCLOUDBORDERLINE, ICONCLOUD, "saveGetDataMessage", "saveGetDataCompleteMessage",
         "saveErrorMessage"},
        {ICONNEWPRESENTATION, ICONFOLDERBORDER, ICONFOLDER, "verplaatsen", "moveComplete", "moveError", {0, 5}},
        {ICONNEWPRESENTATION, ICONPAGESBORDER, ICONPAGES, "kopieren", "copyComplete", "copyError", {9, 5}},
        {ICONNEWPRESENTATION,
         ICONTRASHCANBORDER,
         ICONTRASHCAN,
         "moveToTrash",
         "moveToTrashComplete",
         "moveToTrashError",
         {0, 5}},
        {ICONTRASHCAN,
         ICONNEWPRESENTATIONBORDER,
         ICONNEWPRESENTATION,
         "restoreFile",
         "restoreComplete",
         "restoreError",
         {0, 5}},
    }};
    return LOOKS.at(std::size_t(mode));
}

Ref<MovieClip> createAnimation()
{
    return Library::pictureOrNothing(Paths::resolve("tablet_assets/assetLibrary/vistrelLoadSave_assets.svg"),
                                     "VistrelLoadSavePluginLoadingAnim");
}

} // namespace

UploadProgressWindow::UploadProgressWindow()
    : _title(addChild(kit::paragraph({}, 500, BaseStyles::uiTextFormat().with({.align = TextAlign::Center})))),
      _animation(addChild(createAnimation())),
      _continue(addChild(kit::button(kit::mainText("doorgaan"), {}, {this, &UploadProgressWindow::proceed}, 100)))
{
    kit::drawBox(*this, {{}, SIZE}, BaseStyles::colorBlue_15);
    _title->setPosition(MIDDLE - _title->width() / 2, 25);
    // The source icon spans x 191 to 245 and the target starts at 315, which leaves 70 between
    // them for the animation.
    _from->setPosition(MIDDLE - ICON_GAP - ICON_BOX.width(), ICONS_TOP);
    _animation->setPosition(MIDDLE - _animation->width() / 2,
                            ICONS_TOP + (ICON_BOX.height() - _animation->height()) / 2);
    kit::lineUpFromRight({SIZE.width() - kit::MARGIN, SIZE.height() - kit::ROW}, {_continue});
    setVisible(false);
}

void UploadProgressWindow::showDialog(Mode mode, Duration delay)
{
    _mode = mode;
    if (delay <= Duration::zero())
        return showRunning();
    kit::disableAllBut({}, 0);
    // A delayed opening from an earlier operation must not show the window for this one.
    EventLoop::cancelAll(this);
    EventLoop::delayedCall(delay, {this, &UploadProgressWindow::showRunning});
}

// A killed tween leaves its part half transparent, so alpha is set back to 1. In finish() this
// also completes the target icon, as _filling jumps to full. _filling is null during an
// asynchronous save, hence the test.
void UploadProgressWindow::stopMotion()
{
    EventLoop::cancelAll(this);
    for (const Ref<Sprite>& part : {_from, _to, _filling, Ref<Sprite>(_animation)}) {
        if (part) {
            Tween::killTweensOf(part);
            part->setAlpha(1);
        }
    }
    _animation->gotoAndStop(1);
}

void UploadProgressWindow::showRunning()
{
    const Look& look = lookOf(_mode);
    setVisible(true);
    kit::disableAllBut(this);
    stopMotion();
    _continue->setButtonEnabled(false);
    // The running texts of these two modes are looked up with mainText(); the other running texts
    // and the results use kit::text().
    const bool inMainTable = _mode == Mode::MoveFile || _mode == Mode::CopyFile;
    setTitle((inMainTable ? kit::mainText(look.running) : kit::text(look.running)) + "...");

    _from->removeChildren();
    _from->addChild(kit::fittedIcon(look.from, BaseStyles::colorBlue, ICON_BOX));
    _to->removeChildren();
    _to->setPosition(MIDDLE + ICON_GAP, ICONS_TOP);
    _to->addChild(kit::fittedIcon(look.outline, BaseStyles::colorWhite, ICON_BOX));
    // The filled icon lies over the outline and fades in within five seconds, whatever the real
    // progress is.
    _filling = _to->addChild(kit::fittedIcon(look.to, BaseStyles::colorBlue, ICON_BOX));
    _filling->setAlpha(0);
    // Nothing is stored yet, so no target fills. The source icon pulses between 0.2 and 1 until
    // stopMotion() ends it.
    if (_mode == Mode::AsyncSave) {
        _filling.reset();
        _from->setAlpha(0.2);
        Tween::to(_from, 0.7s, {.alpha = 1, .repeat = -1, .yoyo = true});
    } else {
        Tween::to(_filling, 5s, {.alpha = 1});
        _animation->play();
    }
}

// Tries sizes from 24 down to 12 until the text ends at 95 or higher, clear of the icons at 115.
// With the title at y 25 that leaves 70 for the text. A text too long even at 12 keeps that size,
// and the target icon is hidden once the text passes 200.
void UploadProgressWindow::setTitle(const QString& title)
{
    constexpr double LOWEST_BOTTOM = 95;
    _title->setText(QString(title).replace("<br/>", "\n"));
    for (int size = 24; size >= 12; --size) {
        _title->applyFormat({.size = size});
        if (_title->y() + _title->textHeight() <= LOWEST_BOTTOM)
            break;
    }
    _to->setVisible(_title->y() + _title->textHeight() <= 200);
}

void UploadProgressWindow::finish(bool success, const char* failure)
{
    EventLoop::cancelAll(this);
    // A move that succeeds after 0.3 s of a 0.5 s delay ends here: its opening has just been
    // cancelled, and only the blocking needs lifting. A save goes on, as its result has to be
    // acknowledged.
    if (!visible() && success && _mode != Mode::SaveFile)
        return kit::enableAll();
    // A failure may come before the window has opened. Drawing the running state and freezing it
    // gives the result the same starting point in each case.
    showRunning();
    stopMotion();
    const Look& look = lookOf(_mode);
    if (_mode == Mode::RemoveFile && success) {
        // This has to happen before the mark is added, or the mark would be removed as well.
        _to->removeChildren();
        _to->addChild(kit::fittedIcon(Icons::ICONTRASHCANFILL, BaseStyles::colorBlue, ICON_BOX));
    }
    setTitle(kit::text(success ? look.success : failure ? failure : look.failure));
    const auto mark =
        _to->addChild(success ? kit::icon(Icons::ICONCHECK, BaseStyles::colorCorrect)
                              : kit::icon(Icons::ICONCHECKDECLINE, BaseStyles::notificationErrorIconColor));
    mark->setScale(1.3);
    mark->setPosition(ICON_BOX.center() - QPointF(mark->width(), mark->height()) / 2 + look.markShift);
    _continue->setButtonEnabled(true);
    Tween::to(_from, 0.7s, {.alpha = 0});
    Tween::to(_animation, 0.3s, {.alpha = 0});
    // The target slides from x 315 to 253, the middle of the window, while the source and the
    // animation fade out.
    Tween::to(_to, 0.7s, {.x = MIDDLE - ICON_BOX.width() / 2});
}

void UploadProgressWindow::showResult(bool success, const Callback<void()>& onAcknowledged, bool diskFull)
{
    // In this mode finish() never skips the window, and proceed() closes it instead of starting
    // another step.
    _mode = Mode::SaveFile;
    _onContinue = onAcknowledged;
    finish(success, diskFull ? "saveErrorDiskFull" : nullptr);
}

void UploadProgressWindow::showAsync(bool complete, const Callback<void()>& onContinue)
{
    showDialog(Mode::AsyncSave);
    if (!complete)
        return;
    // finish() is not used here, since the save isn't over: continue leads on to the upload.
    stopMotion();
    _onContinue = onContinue;
    setTitle(kit::text(lookOf(_mode).success));
    _continue->setButtonEnabled(true);
}

bool UploadProgressWindow::continueIfWaiting()
{
    // Only showResult() and a complete showAsync() store a callback, so the end of a move or a
    // binning doesn't count as waiting.
    if (!_onContinue)
        return false;
    proceed();
    return true;
}

void UploadProgressWindow::proceed()
{
    // The callback is taken out before it runs, because it may lead to a new one being stored,
    // which clearing afterwards would wipe. The window also changes state first, so an upload
    // started by the callback finds it running.
    const auto onContinue = std::exchange(_onContinue, {});
    if (_mode == Mode::AsyncSave) {
        showDialog(Mode::SaveFile);
    } else {
        setVisible(false);
        kit::enableAll();
    }
    onContinue();
}

void UploadProgressWindow::destroy()
{
    // Delayed calls and tweens act on the children, so they stop before those are removed.
    stopMotion();
    _onContinue = {};
    removeChildren();
}

} // namespace vistrel
