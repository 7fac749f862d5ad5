/*
 * Builds the buttons and the pupils' list that the slide-out bar shows during the activity, and
 * passes presses on to the window, the logic and the connection, which are held weakly. Buttons
 * that exclude one another lie on the same spot in the first two rows, and _sent and _fullScreen
 * decide which of them show. The pupils' buttons are kept by session id, while a press finds its
 * pupil by place in _listed. A checked pupil's button stands for an open fly-out outside live mode
 * and for a followed pupil inside it, so startLiveMode and stopLiveMode clear the checks they
 * inherit.
 */
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMenuBar.h"

#include "board/Vistrel.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/taviro/logic/TaviroVistrelSendScreenLogic.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMasterUI.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMenuBarFlyOut.h"
#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Stage.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"
#include "toolFramework/taviro/ITaviroMenu.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"
#include "toolFramework/taviro/TaviroMenuBarModel.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButtonRightText.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdSimpleMessage.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

namespace {

// The whole layout follows from the button height. The second row ends at 2 * PITCH - 5, so RULE_1
// at 2 * PITCH + 1 leaves 6 units above the line, and the next rows start 5 below its top. RULE_2
// counts the four rows between the rules; a row added there has to raise that 4, or it runs into
// the header.
constexpr double WIDTH = 205, ROW = ZdButton::DEFAULT_HEIGHT, GAP = 5, PITCH = ROW + GAP;
constexpr double RULE_1 = 2 * PITCH + 1, ROWS_BELOW = RULE_1 + GAP;
constexpr double RULE_2 = ROWS_BELOW + 4 * PITCH + 1, HEADER_Y = RULE_2 + GAP, LIST_Y = HEADER_Y + PITCH;
/// Room at the right of the pupils' buttons for the scroll bar.
constexpr double LIST_BAR = 27;
constexpr double HINT_GAP = 5;

void rule(Graphics& graphics, double y)
{
    graphics.fillRect({0, y, WIDTH, 1}, BaseStyles::colorBlue_50);
}

} // namespace

// Pads to two digits but never cuts, so 0 gives "(00)" and numbers of three digits keep all of
// them.
QString TaviroVistrelSendScreenMenuBar::count(int number)
{
    return "(" + QString::number(number).rightJustified(2, '0') + ")";
}

TaviroVistrelSendScreenMenuBar::TaviroVistrelSendScreenMenuBar(Vistrel& mainApp,
                                                               TaviroVistrelSendScreenMasterUI& window,
                                                               TaviroVistrelSendScreenLogic& logic,
                                                               ITaviroVistrelLogic& connection)
    : _mainApp(mainApp), _window(&window), _logic(&logic), _connection(&connection)
{
    setName("taviroSendScreenMenu");
    Config::containsLanguageClasses.emplace_back(this);
    _model = make<TaviroMenuBarModel>();
    // The model is how the bar reaches this content: it carries the content itself, the resize
    // callbacks and the texts of the close alert. An accepted close goes straight to the window,
    // not through this class.
    _model->expandOverMenuBar = true;
    _model->collapsedHeight = COLLAPSED_HEIGHT;
    _model->content = Ref<ITaviroMenuContent>(this);
    _model->onResize = {this, &TaviroVistrelSendScreenMenuBar::resized};
    _model->onResizeComplete = {this, &TaviroVistrelSendScreenMenuBar::resizeComplete};
    _model->useOnCloseAlert = true;
    _model->onCloseAccepted = {&window, &TaviroVistrelSendScreenMasterUI::onCloseAccepted};
    build();
    // Has to follow build() and the making of the model, since it writes to the buttons, the
    // header label and the model without checking that they exist.
    resetLanguage();
}

// The key serves here as the display name alone. The button starts with an empty label, and
// resetLanguage() gives it its text, except for the group code, whose label is written on going
// full screen.
Ref<ZdButton> TaviroVistrelSendScreenMenuBar::addButton(double y, const char* key, const char* icon,
                                                        const Callback<void()>& onClick)
{
    auto button = addChild(MenuParts::menuButton(_mainApp, {}, icon, WIDTH, onClick));
    button->setName(key);
    button->setY(y);
    return button;
}

// Creates the children once; later changes of state show, hide or relabel them. The send,
// share-again and group code buttons share y 0, and the received and back buttons share PITCH, so
// each of these two rows needs exactly one of its buttons visible at a time.
void TaviroVistrelSendScreenMenuBar::build()
{
    _send = addButton(0, "taviroSendScreen", Icons::ICONTAVIROSENDSCREEN,
                      {this, &TaviroVistrelSendScreenMenuBar::onSendButton});
    _reShare = addButton(0, "taviroScreenReShare", Icons::ICONTAVIROSENDSCREEN,
                         {this, [this] {
                              if (const Ref<TaviroVistrelSendScreenMasterUI> window = _window)
                                  window->checkBeforeSendScreen();
                          }});
    _groupCode = addButton(0, "taviroSendScreenGroupCode", Icons::ICONFOLDERMANAGEMENT,
                           {this, [this] {
                                if (const Ref<ITaviroVistrelLogic> connection = _connection)
                                    connection->requestRoom();
                            }});
    // Has no text from the language file: animateToFullScreen() writes the code on it.
    _groupCode->setStyle({.outColor = BaseStyles::colorGreen, .outTextColor = BaseStyles::colorWhite});

    _received = addChild(make<ZdButtonRightText>(ZdButtonRightText::Options{
        .width = WIDTH, .onClick = {this, [this] {
                                        if (const Ref<TaviroVistrelSendScreenMasterUI> window = _window)
                                            window->showResults();
                                    }}}));
    _received->setName("taviroScreenRecieved");
    MenuParts::setButtonIcon(_mainApp, *_received, Icons::ICONDOWNLOADTOSCREEN);
    _received->setY(PITCH);
    _back = addButton(PITCH, "backToVistrel", Icons::ICONRETURNTOVISTREL,
                      {this, [this] {
                           if (const Ref<TaviroVistrelSendScreenMasterUI> window = _window)
                               window->hideResults();
                       }});

    _retrieve = addButton(ROWS_BELOW, "retrieve", Icons::ICONDOWNLOADTOSCREEN,
                          {this, [this] {
                               if (const Ref<TaviroVistrelSendScreenLogic> logic = _logic)
                                   logic->retrieveScreens();
                           }});
    _save = addButton(ROWS_BELOW + PITCH, "saveInPresentation", Icons::ICONSAVETO,
                      {this, [this] {
                           if (const Ref<TaviroVistrelSendScreenMasterUI> window = _window)
                               window->saveResults();
                       }});
    _waitScreen = addButton(ROWS_BELOW + 2 * PITCH, "taviroSendScreenWait", Icons::ICONPAUSE,
                            {this, &TaviroVistrelSendScreenMenuBar::onWaitScreenButton});
    _live = addChild(make<ZdButtonRightText>(
        ZdButtonRightText::Options{.width = WIDTH, .onClick = {this, &TaviroVistrelSendScreenMenuBar::onLiveButton}}));
    _live->setName("taviroLiveConnect");
    MenuParts::setButtonIcon(_mainApp, *_live, Icons::ICONLIVECONNECT);
    _live->setY(ROWS_BELOW + 3 * PITCH);
    rule(graphics(), RULE_1);
    rule(graphics(), RULE_2);

    _header = addChild(make<Sprite>());
    _header->setY(HEADER_Y);
    auto userIcon = _header->addChild(_mainApp.getIcon(Icons::ICONUSER, BaseStyles::colorBlue));
    userIcon->setPosition(GAP, (ROW - userIcon->height()) / 2);
    _headerLabel = _header->addChild(make<ZdLabelSizeColor>(QString(), BaseStyles::fontSize12, BaseStyles::colorBlue));
    _headerLabel->setPosition(30, (ROW - _headerLabel->height()) / 2);
    _fold = _header->addChild(make<ZdButton>(ZdButton::Options{
        .label = {}, .width = ROW, .onClick = {this, &TaviroVistrelSendScreenMenuBar::onFoldButton}}));
    _fold->setName("taviroSendScreenFold");
    _fold->addIcon(_mainApp.getIcon(Icons::ICONDOUBLEARROWUP));
    _fold->setStyle({.overColor = BaseStyles::colorYellow});
    _fold->setX(WIDTH - ROW);

    // The pupils' buttons go into _list, which the scroll area shows as its content. The height of
    // one row is a start value that sizeList() replaces.
    _list = make<Sprite>();
    _scroll = addChild(make<ZdThrowScroll>(
        {.content = _list, .bounds = {0, 0, WIDTH, ROW}, .drawBackground = false, .useScrollBar = true}));
    _scroll->setName("taviroSendScreenPupils");
    _scroll->setY(LIST_Y);
}

// Asks the connection for the bar at each call instead of keeping it. The result is null once the
// connection is gone, so callers test it first.
Ref<ITaviroMenu> TaviroVistrelSendScreenMenuBar::menu() const
{
    const Ref<ITaviroVistrelLogic> connection = _connection;
    return connection ? connection->menu() : Ref<ITaviroMenu>();
}

// Puts the buttons back to the state before a first send, whatever the last run of the activity
// left behind. The bar gets its model before it is opened, so that it opens with this content.
void TaviroVistrelSendScreenMenuBar::open()
{
    resetWaitButton();
    _sent = false;
    _fullScreen = false;
    _send->setVisible(true);
    _reShare->setVisible(false);
    _received->setButtonEnabled(false);
    _groupCode->setVisible(false);
    if (_liveModeOn) {
        // Silently: the pupils' live sending ended with the activity.
        removeHint();
        // The flag has to be off before updateLiveCounter() runs, which then empties the counter
        // instead of writing "(0/4)".
        _liveModeOn = false;
        _livePupils.clear();
        _live->setChecked(false);
        updateLiveCounter();
    }
    _received->setRightTextFieldText(count(0));
    if (const auto bar = menu()) {
        bar->setData(_model);
        bar->open(false, true);
    }
    _back->setVisible(false);
    _received->setVisible(true);
    activateListeners(true);
}

// Unlike hide(), this also takes away the hint and switches off the scroll listeners, which open()
// switches on again.
void TaviroVistrelSendScreenMenuBar::close()
{
    if (_flyOut)
        _flyOut->deactivateUserFlyOut();
    removeHint();
    activateListeners(false);
    if (const auto bar = menu())
        bar->close(true);
}

// The pupils' counts are read from the logic again by usersUpdated(), so they drop to "(00)" only
// if the logic has forgotten its screens before this is called. The total on the received button
// is written here directly.
void TaviroVistrelSendScreenMenuBar::clearViews()
{
    if (_flyOut)
        _flyOut->reset();
    if (const Ref<ZdButtonRightText> selected = _selected)
        selected->setChecked(false);
    _selected = nullptr;
    resetWaitButton();
    usersUpdated();
    if (_liveModeOn)
        stopLiveMode();
    _received->setRightTextFieldText(count(0));
}

// In full screen the first row belongs to the group code, so the share-again button stays hidden
// there; animateToMovableBar() brings it back by way of _sent.
void TaviroVistrelSendScreenMenuBar::firstSendDone()
{
    _sent = true;
    _send->setVisible(false);
    _reShare->setVisible(!_fullScreen);
    _received->setButtonEnabled(true);
}

// Also called by onFoldButton() while the bar is already expanded, to give it its new height, so
// the steps have to bear being repeated.
void TaviroVistrelSendScreenMenuBar::animateToFullScreen()
{
    // A fly-out hangs on the rectangle its button had when it was placed, and the bar is about to
    // change its size.
    ZdFlyoutArea::hideAll();
    _fullScreen = true;
    _send->setVisible(false);
    _reShare->setVisible(false);
    _received->setVisible(false);
    _back->setVisible(true);
    if (const Ref<ITaviroVistrelLogic> connection = _connection)
        _groupCode->setLabelText(connection->groupCode());
    _groupCode->setVisible(true);
    usersUpdated();
    // With the pupils folded away the bar needs to reach no further than the bottom of the header,
    // HEADER_Y + ROW. With the list shown, 0 is passed instead of a height.
    if (const auto bar = menu())
        bar->expand(_usersShown ? 0 : HEADER_Y + ROW);
}

// Undoes animateToFullScreen() for the first two rows. _sent chooses the first: before a send the
// send button returns, after it the share-again button.
void TaviroVistrelSendScreenMenuBar::animateToMovableBar()
{
    ZdFlyoutArea::hideAll();
    _fullScreen = false;
    _send->setVisible(!_sent);
    _reShare->setVisible(_sent);
    _received->setVisible(true);
    _back->setVisible(false);
    _groupCode->setVisible(false);
    if (_flyOut)
        _flyOut->deactivateUserFlyOut();
    if (const auto bar = menu())
        bar->collapse();
}

// Leaves the scroll listeners, live mode and the chosen buttons alone, so that show() has only to
// open the bar and refresh the list.
void TaviroVistrelSendScreenMenuBar::hide()
{
    if (_flyOut)
        _flyOut->deactivateUserFlyOut();
    if (const auto bar = menu())
        bar->close(true);
}

void TaviroVistrelSendScreenMenuBar::show()
{
    if (const auto bar = menu())
        bar->open(true, true);
    usersUpdated();
}

QRectF TaviroVistrelSendScreenMenuBar::menuBounds() const
{
    const auto bar = menu();
    return bar ? bar->bounds() : QRectF();
}

// Gives the active pupils ordered by name, and an empty list when the logic or its bridge is not
// there. Callers cannot tell that from a class without pupils.
std::vector<Ref<TaviroUserModel>> TaviroVistrelSendScreenMenuBar::listedPupils() const
{
    std::vector<Ref<TaviroUserModel>> pupils;
    const Ref<TaviroVistrelSendScreenLogic> logic = _logic;
    if (!logic || !logic->taviroBridge())
        return pupils;
    for (const auto& item : logic->taviroBridge()->users()->getActiveUsersOrderByName())
        pupils.push_back(item.model);
    return pupils;
}

// Lists the pupils anew while keeping the buttons of those who stay, so that their checks, the
// selection and a fly-out attached to one of them survive the update. With sessions A and B listed
// before and B and C now, B's button moves over from the old map, C gets a new one, and A's is
// left in the old map and destroyed.
void TaviroVistrelSendScreenMenuBar::usersUpdated()
{
    const auto pupils = listedPupils();
    // With nobody to list, the buttons and _listed stay as they were.
    if (pupils.empty())
        return;
    const Ref<TaviroVistrelSendScreenLogic> logic = _logic;
    _list->removeChildren();
    // Set together with the buttons, because a press looks up its pupil in _listed by the place
    // its button was given here.
    _listed = pupils;
    // Only the pupils listed now keep a button: those who left, or came back under a new session, let theirs go.
    auto old = std::exchange(_buttons, {});
    for (int place = 0; place < int(pupils.size()); ++place) {
        const auto& pupil = pupils.at(place);
        auto& button = _buttons[pupil->sessionID()];
        if (const auto kept = old.find(pupil->sessionID()); kept != old.end()) {
            button = kept->second;
            // What is taken over has to leave the old map, since the loop at the end destroys
            // everything still in it.
            old.erase(kept);
        } else {
            button = make<ZdButtonRightText>(ZdButtonRightText::Options{.width = WIDTH - LIST_BAR});
            MenuParts::setButtonIcon(_mainApp, *button, Icons::ICONUSER);
        }
        button->setLabelText(pupil->name);
        // Renewed for kept buttons too: when a pupil earlier in the order leaves, place 3 becomes
        // place 2, and the old callback would pick the next pupil.
        button->setOnClick({this, [this, place] { onUserSelected(place); }});
        button->setY(place * PITCH);
        const auto screens = logic ? logic->getUserScreenShots(pupil->sessionID()) : std::nullopt;
        button->setRightTextFieldText(count(screens ? int(screens->size()) : 0));
        _list->addChild(button);
    }
    for (const auto& [session, gone] : old)
        gone->destroy();
    sizeList();
}

// Writes the new counts without rebuilding the list. A pupil for whom the logic has no entry keeps
// the count shown, whereas usersUpdated() writes "(00)" in that case.
void TaviroVistrelSendScreenMenuBar::userScreenShotsUpdated(int total)
{
    _received->setRightTextFieldText(count(total));
    if (_listed.empty())
        return;
    const Ref<TaviroVistrelSendScreenLogic> logic = _logic;
    for (const auto& pupil : _listed) {
        const auto screens = logic ? logic->getUserScreenShots(pupil->sessionID()) : std::nullopt;
        if (const auto button = pupilButton(pupil->sessionID()); button && screens)
            button->setRightTextFieldText(count(int(screens->size())));
    }
    if (_flyOut)
        _flyOut->onScreensUpdated();
}

Ref<ZdButtonRightText> TaviroVistrelSendScreenMenuBar::pupilButton(const QString& sessionID) const
{
    const auto found = _buttons.find(sessionID);
    return found == _buttons.end() ? Ref<ZdButtonRightText>() : found->second;
}

// In live mode a press adds or drops the pupil; otherwise it opens or closes the pupil's fly-out.
// If A is selected and B is pressed, A loses its check, B gets it and the one fly-out moves to B;
// a second press on B unchecks it and closes the fly-out.
void TaviroVistrelSendScreenMenuBar::onUserSelected(int place)
{
    if (place < 0 || place >= int(_listed.size()))
        return;
    const auto pupil = _listed.at(place);
    const auto button = pupilButton(pupil->sessionID());
    const Ref<TaviroVistrelSendScreenMasterUI> window = _window;
    if (!button || !window)
        return;
    if (_liveModeOn) {
        const auto live = std::ranges::find(_livePupils, pupil);
        if (live != _livePupils.end()) {
            _livePupils.erase(live);
            button->setChecked(false);
            // Followed pupils can be dropped at any time, but at the limit a new one is ignored:
            // with "(4/4)" a press on a fifth pupil changes nothing, and after a press on one of
            // the four the counter reads "(3/4)" and there is room again.
            window->disableLiveSending(pupil);
        } else if (int(_livePupils.size()) < MAX_LIVE) {
            _livePupils.push_back(pupil);
            button->setChecked(true);
            window->enableLiveSending(pupil);
        }
        updateLiveCounter();
        return;
    }
    const bool checked = !button->checked();
    if (const Ref<ZdButtonRightText> previous = _selected; previous && previous != button)
        previous->setChecked(false);
    button->setChecked(checked);
    if (checked) {
        _selected = button;
        // Made at the first use and kept for all pupils. Its callback keeps the check in step when
        // the fly-out is closed by its own button.
        if (!_flyOut)
            _flyOut = make<TaviroVistrelSendScreenMenuBarFlyOut>(
                _mainApp, *window, *Ref<TaviroVistrelSendScreenLogic>(_logic),
                Callback<void()>{this, &TaviroVistrelSendScreenMenuBar::flyOutClosed});
        _flyOut->activateUserFlyOut(button, pupil);
    } else {
        _selected = nullptr;
        if (_flyOut)
            _flyOut->deactivateUserFlyOut();
    }
}

// Runs for closes that this class asks for as well, so it has to accept that _selected is already
// empty.
void TaviroVistrelSendScreenMenuBar::flyOutClosed()
{
    if (const Ref<ZdButtonRightText> selected = _selected)
        selected->setChecked(false);
    _selected = nullptr;
}

void TaviroVistrelSendScreenMenuBar::onSendButton()
{
    if (const Ref<TaviroVistrelSendScreenMasterUI> window = _window)
        window->sendScreen();
    firstSendDone();
}

// Tells the logic to pause or resume the pupils and marks the models of those active now, asked
// for afresh and not taken from _listed.
void TaviroVistrelSendScreenMenuBar::onWaitScreenButton()
{
    _waitScreenOn = !_waitScreenOn;
    setWaitLabel();
    if (const Ref<TaviroVistrelSendScreenLogic> logic = _logic)
        logic->activateWaitScreen(_waitScreenOn);
    for (const auto& pupil : listedPupils())
        pupil->locked = _waitScreenOn;
}

void TaviroVistrelSendScreenMenuBar::resetWaitButton()
{
    if (!_waitScreenOn)
        return;
    // Only the button starts afresh: the pupils stay paused, as their marks say, until the teacher lets them go on,
    // in the pupils' list or with the next wait screen.
    _waitScreenOn = false;
    setWaitLabel();
}

// The button names what the next press does, not the present state: while the wait screen is on it
// offers "resume" with the play icon.
void TaviroVistrelSendScreenMenuBar::setWaitLabel()
{
    _waitScreen->setLabelText(Config::text(_waitScreenOn ? "resume" : "pause"));
    MenuParts::setButtonIcon(_mainApp, *_waitScreen, _waitScreenOn ? Icons::ICONPLAY : Icons::ICONPAUSE);
}

void TaviroVistrelSendScreenMenuBar::onLiveButton()
{
    _liveModeOn ? stopLiveMode() : startLiveMode();
}

// Enters live mode with nobody followed, so the counter starts at "(0/4)". The selected pupil and
// the fly-out go first, because a check means a followed pupil from here on.
void TaviroVistrelSendScreenMenuBar::startLiveMode()
{
    _liveModeOn = true;
    _livePupils.clear();
    _live->setChecked(true);
    updateLiveCounter();
    if (const Ref<ZdButtonRightText> selected = _selected)
        selected->setChecked(false);
    _selected = nullptr;
    if (_flyOut)
        _flyOut->deactivateUserFlyOut();
    if (const Ref<TaviroVistrelSendScreenMasterUI> window = _window)
        window->toggleLiveScreenUI(true);
    // The hint is for the first time only. _hintShown is set when a hint is removed, so a start
    // without a stage, where none could appear, does not use it up.
    if (!_hintShown)
        showHint();
}

// Ends the following of each live pupil before the window is told that the mode is over. Outside
// live mode it does nothing, so callers need not ask first.
void TaviroVistrelSendScreenMenuBar::stopLiveMode()
{
    if (!_liveModeOn)
        return;
    removeHint();
    _live->setChecked(false);
    const Ref<TaviroVistrelSendScreenMasterUI> window = _window;
    // Takes the pupils out of _livePupils before the loop, so calls made from within it find the
    // list empty and cannot disturb the iteration.
    for (const auto& pupil : std::exchange(_livePupils, {})) {
        if (window)
            window->disableLiveSending(pupil);
        if (const auto button = pupilButton(pupil->sessionID()))
            button->setChecked(false);
    }
    // Cleared before the counter is updated and the window told, so a call back into
    // stopLiveMode() from there returns at once.
    _liveModeOn = false;
    updateLiveCounter();
    if (window)
        window->toggleLiveScreenUI(false);
}

void TaviroVistrelSendScreenMenuBar::updateLiveCounter()
{
    _live->setRightTextFieldText(
        _liveModeOn ? "(" + QString::number(_livePupils.size()) + "/" + QString::number(MAX_LIVE) + ")" : QString());
}

// Puts the hint on the stage, not in the bar, to the left of the live button and pointing at it.
// After HINT_TIME it fades during HINT_FADE and is then removed; removeHint() can cut either stage
// short.
void TaviroVistrelSendScreenMenuBar::showHint()
{
    const Ref<Stage> stage = _mainApp.stage();
    if (!stage)
        return;
    _hint = make<ZdSimpleMessage>(ZdSimpleMessage::Options{.text = Config::text("taviroSendScreenHint"),
                                                           .direction = ZdSimpleMessage::Arrow::Right,
                                                           .multiline = true,
                                                           .maxWidth = HINT_WIDTH,
                                                           .type = ZdSimpleMessage::Type::Info});
    _hint->setName("taviroSendScreenHint");
    _hint->setScale(Config::appScale);
    const QRectF button = _live->getBounds(stage);
    stage->addChild(_hint);
    // Size is multiplied by the scale because the hint is drawn scaled on the stage. With the
    // button's left edge at 1000, a hint 160 wide and a scale of 1.5, x becomes 1000 - 240 - 5 =
    // 755.
    _hint->setPosition(button.left() - _hint->width() * Config::appScale - HINT_GAP,
                       button.center().y() - _hint->height() * Config::appScale / 2);
    EventLoop::delayedCall(
        HINT_TIME, {this, [this] {
                        if (_hint)
                            Tween::to(_hint, HINT_FADE,
                                      {.alpha = 0, .onComplete = {this, &TaviroVistrelSendScreenMenuBar::removeHint}});
                    }});
}

// Serves both the end of the fade and an early end. The waiting call and the tween are stopped
// before the hint is destroyed, so that neither touches it afterwards. The cancel covers all
// delayed calls of this object, so another one added to this class would be dropped here too.
void TaviroVistrelSendScreenMenuBar::removeHint()
{
    EventLoop::cancelAll(this);
    if (!_hint)
        return;
    _hintShown = true;
    Tween::killTweensOf(_hint);
    std::exchange(_hint, {})->destroy();
}

void TaviroVistrelSendScreenMenuBar::onFoldButton()
{
    _usersShown = !_usersShown;
    _fold->addIcon(_mainApp.getIcon(_usersShown ? Icons::ICONDOUBLEARROWUP : Icons::ICONDOUBLEARROWDOWN));
    _scroll->setVisible(_usersShown);
    // Used for its call to expand(), which takes the height that fits the new _usersShown.
    animateToFullScreen();
}

// Gives the list the height left under LIST_Y, less GAP, but never less than one row. If the
// content may end 3 units below LIST_Y, 3 - 5 gives -2 and ROW is used, as it is when there is no
// bar.
void TaviroVistrelSendScreenMenuBar::sizeList()
{
    const auto bar = menu();
    const double height = bar ? bar->maxContentHeight() - LIST_Y - GAP : ROW;
    _scroll->updateDimensions({0, 0, WIDTH, std::max(height, ROW)});
    _scroll->update();
}

void TaviroVistrelSendScreenMenuBar::resized()
{
    sizeList();
}

void TaviroVistrelSendScreenMenuBar::resizeComplete()
{
    sizeList();
    // The fly-out is moved once the resizing has ended, when its button has reached its final
    // place on the stage.
    if (_flyOut && _flyOut->active())
        _flyOut->repositionFlyOut();
}

void TaviroVistrelSendScreenMenuBar::activateListeners(bool state)
{
    _scroll->activateListeners(state);
}

// Also gives the first texts, called from the constructor. The wait button goes through
// setWaitLabel(), so that a change of language keeps "resume" while the wait screen is on. The
// pupils' buttons carry names and counts and are left out.
void TaviroVistrelSendScreenMenuBar::resetLanguage()
{
    _send->setLabelText(Config::text("taviroSendScreen"));
    _reShare->setLabelText(Config::text("taviroScreenReShare"));
    _received->setLabelText(Config::text("taviroScreenRecieved"));
    _back->setLabelText(Config::text("backToVistrel"));
    _retrieve->setLabelText(Config::text("retrieve"));
    _save->setLabelText(Config::text("saveInPresentation"));
    setWaitLabel();
    _headerLabel->setText(Config::text("participants"));
    _live->setLabelText(Config::text("taviroLiveConnect"));
    _model->title = Config::text("taviroSendScreen");
    _model->onCloseAlertTitle = Config::text("wachtOut");
    _model->onCloseAlertDescription = Config::text("nonSavedItemsWillBeLost");
    _model->onCloseAlertOkeText = Config::text("doorgaan");
    _model->onCloseAlertCancelText = Config::text("afbreken");
}

} // namespace vistrel
