/*
 * Lets a pupil choose a dot-to-dot drawing, shows it and saves what is needed to show it again.
 * appInit builds the menu, the settings and the browser of thumbnails; startUp follows some frames
 * later, enables the buttons and shows the first drawing. Ticking a group runs through
 * settingsClicked to the shuffled offer and on to the browser, while a thumbnail or the button for
 * a new drawing ends in showDrawing. A state that arrives before startUp waits in _pendingState,
 * and one that arrives later runs startUp again.
 */
#include "tools/dotToDot/DotToDotDocClass_587.h"

#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/dotToDot/view/DotDrawing.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

namespace {

constexpr int START_FRAMES = 5;
constexpr double THUMB_GAP = 5;
constexpr double BROWSER_WIDTH = 590;
constexpr double BROWSER_HEIGHT = 370;

} // namespace

void registerDotToDot()
{
    TabletToolLoader::add<DotToDotDocClass_587>(587);
}

DotToDotDocClass_587::DotToDotDocClass_587()
{
    setScrollRect(QRectF(0, 0, 850, 535));
}

void DotToDotDocClass_587::appInit()
{
    // A second call would build the menu and its flyouts twice, so the flag is tested and set in
    // one step.
    if (std::exchange(_appInitialized, true))
        return;
    std::array<QStringList, 3> groups;
    for (std::size_t group = 0; group < groups.size(); ++group)
        groups.at(group) = DrawingOffer::groupNames(
            DrawingOffer::GROUPS.at(group), [this](const QString& name) { return assetLibrary->hasDefinition(name); });
    _offer = DrawingOffer(groups);
    _view = _app->addChild(make<Sprite>());
    buildMenu();
    _offer.update({true, true, true});
    fillBrowser();
    // Until this call the buttons stay disabled and no drawing shows; a state handed in before it
    // is picked up there.
    EventLoop::delayedFrames(START_FRAMES, {this, &DotToDotDocClass_587::startUp});
}

void DotToDotDocClass_587::buildMenu()
{
    _newButton = _menu->addChild(make<ZdButton>(
        {.label = lang->get("newDrawing"), .onClick = {this, &DotToDotDocClass_587::showNext}, .autoSize = true}));
    _newButton->setX(-13);
    _settingsButton =
        _menu->addChild(make<ZdButton>({.width = 27,
                                        .icon = toolBridge->getIcon(Icons::ICONSETTINGS, BaseStyles::colorWhite),
                                        .onClick = {this, [this] { _settingsFlyout->toggleVisibility(); }}}));
    _settingsButton->setName("settingsButton");
    _settingsButton->setX(getFixedBounds().width() - 49);
    _chooseButton = _menu->addChild(make<ZdButton>({.label = lang->get("choose"),
                                                    .onClick = {this, [this] { _browserFlyout->toggleVisibility(); }},
                                                    .autoSize = true,
                                                    .autoSizePadding = 50,
                                                    .multiLine = false}));
    // The button is as wide as its label needs, so its place follows from its width: with the
    // settings button at 800 and a width of 120 it stands at 675, 5 clear of its neighbour.
    _chooseButton->setX(_settingsButton->x() - 5 - _chooseButton->width());
    for (const auto& button : {_newButton, _chooseButton, _settingsButton})
        button->setButtonEnabled(false);

    _settingsColumn = make<YColumn>(0, 4);
    _settingsColumn->addMC(make<TextField>({.text = lang->get("type"),
                                            .format = {.size = 12, .color = BaseStyles::defaultColorBlue},
                                            .autoSize = AutoSize::Left,
                                            .mouseEnabled = false}));
    // Box, group and ticked flag share one index, 0 to 2 for 12, 20 and 50; settingsClicked relies
    // on it.
    for (std::size_t group = 0; group < _boxes.size(); ++group) {
        _boxes.at(group) = _settingsColumn->addMC(
            make<ZdCheckbox>(lang->get(QString("tm") + DrawingOffer::GROUPS.at(group)),
                             Callback<void()>{this, [this, group] { settingsClicked(int(group)); }}));
        _boxes.at(group)->setSelected(true);
    }
    _settingsColumn->positionObjects();
    _settingsFlyout = _app->addChild(make<ZdFlyoutArea>({.content = _settingsColumn,
                                                         .direction = ZdFlyoutArea::Direction::Up,
                                                         .titleBar = true,
                                                         .title = lang->get("settings"),
                                                         .closeButton = true,
                                                         .closeOnClickOutside = true}));
    _settingsFlyout->close();
    // The box moves left, over the tool, while its arrow keeps pointing at the button.
    _settingsFlyout->setShiftBackX(-(_settingsFlyout->width() / 2 - 10));
    // The button hangs in _menu and the flyout in _app, so the rectangle is asked for in _app's
    // coordinates, and only after the button has got its place.
    _settingsFlyout->setAttachToRectangle(_settingsButton->getBounds(_app));

    _thumbs = make<Sprite>();
    _browser = make<ZdThrowScroll>(
        {.content = _thumbs, .bounds = {0, 0, BROWSER_WIDTH, BROWSER_HEIGHT}, .useScrollBar = true});
    _browser->setScrollbarPaddingX(-27);
    _browser->activateListeners(true);
    _browserFlyout = _app->addChild(make<ZdFlyoutArea>({.content = _browser,
                                                        .direction = ZdFlyoutArea::Direction::Up,
                                                        .titleBar = true,
                                                        .title = lang->get("choose"),
                                                        .closeButton = true,
                                                        .closeOnClickOutside = true}));
    _browserFlyout->close();
    _browserFlyout->setShiftBackX(-(_browserFlyout->width() / 2 - 100));
    _browserFlyout->setAttachToRectangle(_chooseButton->getBounds(_app));
}

void DotToDotDocClass_587::settingsClicked(int group)
{
    std::array<bool, 3> ticked{};
    for (std::size_t box = 0; box < ticked.size(); ++box)
        ticked.at(box) = _boxes.at(box)->selected();
    // The last ticked group cannot be unticked.
    if (std::ranges::none_of(ticked, std::identity())) {
        // Unticking 20 while 12 and 50 are off gives three times false, and group 1 is ticked
        // again. Left to DrawingOffer::update, the first group would be offered while its box
        // stayed empty.
        ticked.at(std::size_t(group)) = true;
        _boxes.at(std::size_t(group))->setSelected(true);
    }
    _offer.update(ticked);
    fillBrowser();
}

// Rebuilds the browser in the shuffled order of the offer, so it has to follow an update of
// _offer.
void DotToDotDocClass_587::fillBrowser()
{
    while (_thumbs->numChildren() > 0)
        _thumbs->removeChildAt(0);
    // A thumbnail keeps the drawing's proportions: 180 * 489 / 850 is about 103.6 high.
    const double thumbHeight = THUMB_WIDTH * DRAWING_HEIGHT / DRAWING_WIDTH;
    const QStringList& offered = _offer.offered();
    // Added first so that it lies behind the thumbnails. Its size depends on them, so it is drawn
    // after the loop.
    const auto back = _thumbs->addChild(make<Sprite>());
    for (int index = 0; index < offered.size(); ++index) {
        const QString id = offered.at(index);
        const auto thumb = _thumbs->addChild(make<Sprite>());
        const auto picture = thumb->addChild(assetLibrary->instanceClip(id));
        if (const auto finished = picture->find("mcFinished"))
            finished->setVisible(false);
        picture->setScale(THUMB_WIDTH / DRAWING_WIDTH);
        thumb->setScrollRect(QRectF(0, 0, THUMB_WIDTH, thumbHeight));
        thumb->setMouseChildren(false);
        thumb->setButtonMode(true);
        thumb->setName(id);
        // Three to a row: index 4 falls in column 1 of row 1, at x 5 + 185 = 190 and y 5 + 108.6,
        // about 113.6.
        thumb->setPosition(THUMB_GAP + (index % 3) * (THUMB_WIDTH + THUMB_GAP),
                           THUMB_GAP + std::floor(index / 3.0) * (thumbHeight + THUMB_GAP));
        // The handler keeps its own copy of the id, as the loop's variable is gone when the click
        // comes.
        thumb->addEventListener(MouseEvent::CLICK, {this, [this, id] {
                                                        showDrawing(id);
                                                        _browserFlyout->close();
                                                    }});
    }
    Graphics& graphics = back->graphics();
    graphics.beginFill(0xFFFFFF);
    graphics.drawRect(0, 0, _thumbs->width() + THUMB_GAP, _thumbs->height() + 2 * THUMB_GAP);
    graphics.endFill();
    _browser->positionContent();
}

void DotToDotDocClass_587::startUp()
{
    // The call comes frames after it was asked for, and _app may be gone by then.
    if (!_app)
        return;
    fillBrowser();
    for (const auto& button : {_newButton, _chooseButton, _settingsButton})
        button->setButtonEnabled(true);
    _started = true;
    if (const std::optional<DotToDotState> pending = std::exchange(_pendingState, std::nullopt)) {
        const DotToDotState& state = *pending;
        for (std::size_t group = 0; group < _boxes.size(); ++group)
            _boxes.at(group)->setSelected(state.ticked.at(group));
        // Passes the boxes just set through the same steps as a click. The 0 is the group that is
        // ticked again when the state has none ticked.
        settingsClicked(0);
        if (_offer.has(state.drawing))
            showDrawing(state.drawing);
        else
            showNext();
        // showDrawing has put the drawing back to its first dot, so the saved dot is set after it.
        if (_current)
            _current->setCurrentDot(state.currentDot);
        return;
    }
    showNext();
}

void DotToDotDocClass_587::setLoadedData(const Xml& state)
{
    // The first state counts; a later one is ignored and cannot replace what the pupil has done
    // since.
    if (std::exchange(_stateLoadedDataApplied, true))
        return;
    _pendingState = DotToDotState::read(state);
    if (_started) {
        _started = false;
        startUp();
    }
}

void DotToDotDocClass_587::startWithoutState()
{
    _pendingState.reset();
}

Ref<DotDrawing> DotToDotDocClass_587::drawing(const QString& id)
{
    // A drawing is made the first time it is asked for and then kept; the reference lets the new
    // one land in the map itself.
    auto& made = _drawings[id];
    if (!made)
        made = make<DotDrawing>(id, assetLibrary->instanceClip(id), DRAWING_WIDTH, DRAWING_HEIGHT);
    return made;
}

void DotToDotDocClass_587::showDrawing(const QString& id)
{
    if (_current)
        _current->removeFromParent();
    _current = _view->addChild(drawing(id));
    // A drawing comes out of the map as it was left, perhaps half joined, so it starts afresh
    // here.
    _current->reset();
    if (_browserFlyout)
        _browserFlyout->close();
}

void DotToDotDocClass_587::showNext()
{
    if (const auto next = _offer.next())
        showDrawing(*next);
    else
        Logger::logError(Logger::LOADTOOLERROR, QString("tool id:%1 - the library offers no drawing").arg(id),
                         "DotToDotDocClass_587::showNext");
}

QString DotToDotDocClass_587::saveState()
{
    // A state read while the tool starts shows only once start-up ends; until then it is what the lesson holds.
    if (_pendingState)
        return _pendingState->write();
    // Without a drawing the id is empty, which no group contains, so startUp falls back on
    // showNext when it reads such a state.
    return DotToDotState{.ticked = _offer.ticked(),
                         .drawing = _current ? _current->id() : QString(),
                         .currentDot = _current ? _current->currentDot() : 0}
        .write();
}

void DotToDotDocClass_587::destroy()
{
    // A drawing shown earlier has left _view, so the map is the way to reach it; the current one
    // is in the map as well.
    for (const auto& [id, made] : _drawings)
        made->destroy();
    _drawings.clear();
    _current = nullptr;
    ToolAppBase::destroy();
}

} // namespace vistrel
