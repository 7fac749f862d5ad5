/*
 * Shows the screens of one pupil as rows in a fly-out to the left of that pupil's button. The
 * fly-out and its scroll area are made at the first opening and reused for other pupils, while the
 * rows are rebuilt from the logic's list. Rows and list keep the same order, so an index names the
 * same screen in both. A removal changes the rows here first and then the logic, and _removing
 * keeps the update that follows from rebuilding rows that are still sliding.
 */
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMenuBarFlyOut.h"

#include "board/Vistrel.h"
#include "board/taviro/logic/TaviroVistrelSendScreenLogic.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMasterUI.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMenuBar.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMenuBarFlyOutItem.h"
#include "core/config/Config.h"
#include "platform/display/Stage.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"
#include "toolFramework/taviro/ITaviroScreenShot.h"
#include "toolFramework/taviro/TaviroUserModel.h"
#include "widgets/ui/buttons/ZdButtonRightText.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

// onClosed is called at each close without a test, so it has to be a callable callback.
TaviroVistrelSendScreenMenuBarFlyOut::TaviroVistrelSendScreenMenuBarFlyOut(Vistrel& mainApp,
                                                                           TaviroVistrelSendScreenMasterUI& window,
                                                                           TaviroVistrelSendScreenLogic& logic,
                                                                           Callback<void()> onClosed)
    : _mainApp(mainApp), _window(&window), _logic(&logic), _onClosed(std::move(onClosed))
{
    Config::resetClassesOnLogout.emplace_back(this);
}

// Opens the fly-out for a pupil, or moves it there if it is open for another one. _button and
// _user have to be set before the rows are built, because building reads the screens of the one
// and writes the count on the other.
void TaviroVistrelSendScreenMenuBarFlyOut::activateUserFlyOut(const Ref<ZdButtonRightText>& button,
                                                              const Ref<TaviroUserModel>& user)
{
    if (!_flyout) {
        _content = make<Sprite>();
        _flyout = make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = _content,
                                                           .direction = ZdFlyoutArea::Direction::Left,
                                                           .titleBar = true,
                                                           .title = button->text(),
                                                           .closeButton = true,
                                                           .divider = true});
        _flyout->setName("taviroSendScreenPupil");
        _flyout->onOpenCallFunction({this, [this] {
                                         if (_scroll)
                                             _scroll->activateListeners(true);
                                     }});
        _flyout->onCloseCallFunction({this, &TaviroVistrelSendScreenMenuBarFlyOut::closed});
    }
    _mainApp.stage()->addChild(_flyout);
    // The count that the rows write goes on this pupil's button, not on the one shown before.
    _button = button;
    _user = user;
    if (!_scroll) {
        _column = make<Sprite>();
        _scroll =
            _content->addChild(make<ZdThrowScroll>(ZdThrowScroll::Options{.content = _column,
                                                                          .bounds = {0, 0, COLUMN_WIDTH, COLUMN_HEIGHT},
                                                                          .drawBackground = false,
                                                                          .useScrollBar = true,
                                                                          .useThrow = false}));
        MenuParts::fitFlyout(*_flyout, {COLUMN_WIDTH, COLUMN_HEIGHT});
    }
    buildUserScreens(false);
    _scroll->update();
    // The scroll area is shared by all pupils, so it would otherwise keep the position reached in
    // the list of the one before.
    _scroll->setContentY(0);
    // Needed besides the open callback: when the fly-out is already open for another pupil,
    // repositionFlyOut() does not open it again.
    _scroll->activateListeners(true);

    _button = button;
    // Has to come before repositionFlyOut(), which returns at once while the fly-out is not
    // active.
    _active = true;
    repositionFlyOut();
}

// Follows the button to its present place on the stage and renews the title, such as a name
// followed by "(03)". It opens the fly-out only if it is not showing, so it can be called after
// each resize of the bar.
void TaviroVistrelSendScreenMenuBarFlyOut::repositionFlyOut()
{
    const Ref<ZdButtonRightText> button = _button;
    if (!_active || !button || !_flyout)
        return;
    _flyout->setScale(Config::appScale);
    _flyout->setAttachToRectangle(button->getBounds(_mainApp.stage()));
    _flyout->setTitle(button->text() + " " + button->rightTextFieldText());
    if (!_flyout->visibleStatus())
        _flyout->open();
}

void TaviroVistrelSendScreenMenuBarFlyOut::deactivateUserFlyOut()
{
    if (!_flyout)
        return;
    // Read before close() changes it. An open fly-out reports its close through the callback set
    // at its creation; for one that is not open, closed() is called by hand, so the owner hears of
    // it in both cases.
    const bool wasOpen = _flyout->visibleStatus();
    _active = false;
    _flyout->close();
    if (!wasOpen)
        closed();
    _flyout->removeFromParent();
}

// The rows stay in place after a close; the next build or reset() destroys them.
void TaviroVistrelSendScreenMenuBarFlyOut::closed()
{
    _active = false;
    if (_scroll)
        _scroll->activateListeners(false);
    _onClosed();
}

// Puts the last screen of the list on top. With three rows, index 2 is at 0, index 1 one row and
// gap lower, and index 0 at twice that, so a screen added at the end moves the others down.
double TaviroVistrelSendScreenMenuBarFlyOut::rowY(int index, int count) const
{
    return (count - 1 - index) * (TaviroVistrelSendScreenMenuBarFlyOutItem::HEIGHT + ROW_GAP);
}

// Replaces all rows by new ones in the order of the logic's list. A pupil without an entry there
// counts as one with no screens, and the title then reads "(00)".
void TaviroVistrelSendScreenMenuBarFlyOut::buildUserScreens(bool animate)
{
    if (!_user)
        return;
    destroyRows();
    const Ref<TaviroVistrelSendScreenLogic> logic = _logic;
    const Ref<TaviroVistrelSendScreenMasterUI> window = _window;
    const auto screens = (logic ? logic->getUserScreenShots(_user->sessionID()) : std::nullopt)
                             .value_or(std::vector<Ref<ITaviroScreenShot>>{});
    const int count = int(screens.size());
    for (int index = 0; index < count; ++index) {
        auto row = make<TaviroVistrelSendScreenMenuBarFlyOutItem>(
            _mainApp, window ? window->results() : Ref<TaviroVistrelSendScreenResultsWindow>(),
            Callback<void(int)>{this, &TaviroVistrelSendScreenMenuBarFlyOut::onRemoveScreenShot});
        row->setScreenShot(screens.at(index));
        row->activateListeners(true);
        _rows.push_back(row);
        _column->addChild(row);
        const double y = rowY(index, count);
        if (animate) {
            // Rows start one HEIGHT above their place. When one screen is added at the end, the
            // row that was on top at 0 now belongs at HEIGHT + ROW_GAP and so starts at ROW_GAP,
            // almost where it was, while the new one slides in from -HEIGHT.
            row->setY(y - TaviroVistrelSendScreenMenuBarFlyOutItem::HEIGHT);
            Tween::to(row, MOVE_TIME, {.y = y});
        } else {
            row->setY(y);
        }
    }
    updateTitleTexts(count);
}

void TaviroVistrelSendScreenMenuBarFlyOut::destroyRows()
{
    for (const auto& row : std::exchange(_rows, {})) {
        Tween::killTweensOf(row);
        row->destroy();
    }
}

// Keeps the count on the pupil's button and the one in the title the same. Without the button
// neither is written, since the title takes the name from it.
void TaviroVistrelSendScreenMenuBarFlyOut::updateTitleTexts(int count)
{
    const QString text = TaviroVistrelSendScreenMenuBar::count(count);
    const Ref<ZdButtonRightText> button = _button;
    if (!button)
        return;
    button->setRightTextFieldText(text);
    if (_flyout)
        _flyout->setTitle(button->text() + " " + text);
}

void TaviroVistrelSendScreenMenuBarFlyOut::onScreensUpdated()
{
    if (!_active || !_user)
        return;
    const Ref<TaviroVistrelSendScreenLogic> logic = _logic;
    const auto screens = logic ? logic->getUserScreenShots(_user->sessionID()) : std::nullopt;
    // During a removal, equal numbers mean that this update reports the removal itself. Of three
    // rows one is taken out, the logic then has two screens and _rows two entries, and the slide
    // goes on. If a new screen comes in meanwhile, 3 differs from 2 and the rows are rebuilt.
    if (_removing && (!screens || screens->size() == _rows.size()))
        return;
    buildUserScreens(true);
    _scroll->update();
}

void TaviroVistrelSendScreenMenuBarFlyOut::onRemoveScreenShot(int index)
{
    if (index < 0 || index >= int(_rows.size()) || !_user)
        return;
    // A second removal during the slide of the first starts the time afresh; otherwise the earlier
    // call would clear _removing halfway through the new slide.
    EventLoop::cancel({this, &TaviroVistrelSendScreenMenuBarFlyOut::removalEnded});
    _removing = true;
    const auto row = _rows.at(index);
    // Has to happen before the logic is told, since onScreensUpdated() compares the size of _rows
    // with the logic's list. The local reference keeps the row alive until it is destroyed below.
    _rows.erase(_rows.begin() + index);
    if (const Ref<TaviroVistrelSendScreenLogic> logic = _logic)
        logic->removeScreenShot(_user->sessionID(), index);
    Tween::killTweensOf(row);
    row->destroy();
    const int count = int(_rows.size());
    // Places are counted anew after the erase. With index 1 of three removed, the top row stays at
    // 0 and the bottom one moves up from two steps to one.
    for (int place = 0; place < count; ++place)
        Tween::to(_rows.at(place), MOVE_TIME, {.y = rowY(place, count)});
    updateTitleTexts(count);
    EventLoop::delayedCall(MOVE_TIME, {this, &TaviroVistrelSendScreenMenuBarFlyOut::removalEnded});
}

// The scroll area is updated when the slide time is over, so that it measures the rows at their
// final places.
void TaviroVistrelSendScreenMenuBarFlyOut::removalEnded()
{
    _removing = false;
    if (_scroll)
        _scroll->update();
}

// Without a user, onScreensUpdated() and buildUserScreens() do nothing until activateUserFlyOut()
// names the next one.
void TaviroVistrelSendScreenMenuBarFlyOut::reset()
{
    deactivateUserFlyOut();
    destroyRows();
    _user = nullptr;
}

void TaviroVistrelSendScreenMenuBarFlyOut::destroy()
{
    // Drops a waiting removalEnded(), which would otherwise run on the destroyed object.
    EventLoop::cancelAll(this);
    destroyRows();
    Sprite::destroy();
}

} // namespace vistrel
