/*
 * Shows the form in which a card is edited: title, two colours, a list of content blocks and a
 * corner knob that sets the size. The knob's width and height are the card's size, from which
 * layOut places everything else. Opening goes through setVisible, which puts the flyout on the
 * stage, fits the card beside the tool's button and starts listening for presses outside, which
 * close it. Timed calls of reanchor then bring the flyout and its side flyouts back to their
 * buttons. Blocks arrive through addContent, and the list is made when the first block or a saved
 * list needs it.
 */
#include "tools/interactiveI/EditFlyout.h"

#include "core/config/Config.h"
#include "core/events/EventTypes.h"
#include "core/interfaces/input/ITabletFullscreenInput.h"
#include "core/models/TextEditorOptions.h"
#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/ZdAssetPack.h"
#include "tools/interactiveI/AddFlyOut.h"
#include "tools/interactiveI/DragKnob.h"
#include "tools/interactiveI/InterActiveIButton.h"
#include "tools/interactiveI/InteractiveIDocClass_600.h"
#include "tools/interactiveI/TextEditFlyOut.h"
#include "tools/interactiveI/editableContentBlock/ContentManager.h"
#include "tools/interactiveI/editableContentBlock/EditableContentBlock.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/pickers/ZdColorChooser.h"

namespace vistrel {

namespace {

constexpr double TITLE_HEIGHT = 25;
constexpr double BUTTON_BLOCK_WIDTH = 200;
constexpr double ADD_WIDTH = 160;
constexpr double READY_WIDTH = 100;
constexpr double ADD_ICON_INSET = 6;
constexpr double LABEL_WIDTH = 220;
// Width kept free for the corner knob, so that the bottom buttons do not run under it.
constexpr double KNOB_ROOM = 35;
// These gaps are in stage pixels; checkRoom takes them off before it divides by the application's
// scale.
constexpr double ROOM_SIDE_GAP = 50;
constexpr double ROOM_RIGHT_GAP = 10;
constexpr double ROOM_HEIGHT_GAP = 140;
constexpr double ADD_FLYOUT_BOTTOM_GAP = 30;
constexpr double LIST_START_HEIGHT = 240;
constexpr int PRESS_PRIORITY = 700;
/// A card from a document is held to a size that a screen can show.
constexpr double LARGEST_SAVED_SIDE = 4000;

// Gives an empty string when the pack has no language; the pack itself must be set.
QString langText(const Ref<ZdAssetPack>& assets, const char* key)
{
    const auto lang = assets->lang();
    return lang ? lang->get(key) : QString();
}

// A missing, zero, negative or non-finite side gives the fallback. The others are rounded and held
// in range: 0.3 becomes 1 and 9000 becomes 4000.
double savedSide(const QJsonValue& value, double fallback)
{
    const double side = toNumber(value);
    return std::isfinite(side) && side > 0 ? std::clamp(std::round(side), 1.0, LARGEST_SAVED_SIDE) : fallback;
}

// Only a JSON number counts, so a colour stored as a string gives the fallback. The mask keeps the
// lower 24 bits: 0x1FF0000 becomes 0xFF0000.
Rgb savedColor(const QJsonValue& value, Rgb fallback)
{
    const double color = toNumber(value);
    return std::isfinite(color) && value.isDouble() ? toUint(color) & 0xFFFFFF : fallback;
}

/// The tablets' full-screen text panel lies over the whole stage: a press on it is no press outside the flyout.
class PanelKeepingTheFlyout final : public ITabletFullscreenInput {
public:
    PanelKeepingTheFlyout(const Weak<EditFlyout>& flyout, const Ref<ITabletFullscreenInput>& panel)
        : _flyout(flyout), _panel(panel)
    {}

    // Lifts the outside-press listener for as long as the panel is up. Whether it was armed is
    // noted first, so closing the panel does not arm a flyout that was not listening before.
    void showTextEditorTablet(const TextEditorOptions& options) override
    {
        const auto panel = _panel;
        if (!panel)
            return;
        const auto flyout = _flyout;
        const bool armed = flyout && flyout->stageListenerArmed();
        if (flyout)
            flyout->removeStageListener();
        TextEditorOptions shown = options;
        // The caller's own callback runs first, because it may close the flyout. The flyout is
        // then looked up anew and listens again only if it still exists and is showing.
        shown.callback = {this, [this, armed, done = options.callback] {
                              done();
                              if (const auto flyout = _flyout; flyout && armed && flyout->visibleStatus())
                                  flyout->addStageListener();
                          }};
        panel->showTextEditorTablet(shown);
    }

private:
    Weak<EditFlyout> _flyout;
    Weak<ITabletFullscreenInput> _panel;
};

} // namespace

EditFlyout::EditFlyout(const Weak<InteractiveIDocClass_600>& tool, const Ref<ZdAssetPack>& assets)
    : ZdFlyoutArea(Options{
          .direction = Direction::Up, .titleBar = true, .title = langText(assets, "setupTitle"), .closeButton = true}),
      _tool(tool),
      _assets(assets)
{
    setName("interactiveEditFlyout");
    const auto icons = assets->icons();
    // A strip one unit high that gives the body the width of a standard card.
    const auto widest = _body->addChild(make<Shape>());
    widest->graphics().fillRect({0, 0, CARD_WIDTH, 1}, BaseStyles::colorWhite, 0);

    _titleBlock = _body->addChild(make<ContentBlock>());
    _titleField = make<ZdInputField>(QString(), langText(assets, "title"), 100);
    _titleField->setInputHeight(TITLE_HEIGHT);
    _titleField->setName("cardTitle");
    // Tablets edit in their own full-screen panel.
    if (const Ref<IToolsIntface> bridge = assets->toolBridge(); bridge && bridge->tabletBuild()) {
        _tabletInput = make<PanelKeepingTheFlyout>(this, bridge->getTabletFullscreenInterface());
        _titleField->setTabletFullScreenInput(true, _tabletInput);
    }
    _titleBlock->addItem(_titleField,
                         Callback<void(double)>{this, [this](double width) { _titleField->setInputWidth(width); }});
    _titleColor = _titleBlock->addItem(make<ZdColorChooser>(ZdColorChooser::Options{.color = BaseStyles::colorBlack}));
    _titleColor->setForceOnTop(true);
    _titleBlock->addRow();
    _cardColor = _titleBlock->addItem(make<ZdColorChooser>(ZdColorChooser::Options{.color = CARD_COLOR}));
    _cardColor->setForceOnTop(true);
    _cardColorLabel = _titleBlock->addItem(
        make<ZdLabel>(ZdLabel::Options{.text = langText(assets, "cardColor"), .width = LABEL_WIDTH}));
    _titleBlock->setLayoutWidth(CARD_WIDTH);
    // The choosers' flyouts live in a layer of their own, which setVisible adds on opening and
    // removes on closing.
    for (const auto& chooser : {_titleColor, _cardColor})
        _flyoutLayer->addChild(chooser->mcFlyoutColor());

    _buttonBlock = _body->addChild(make<ContentBlock>());
    _addButton = _buttonBlock->addItem(
        make<ZdButton>(ZdButton::Options{.label = langText(assets, "add"),
                                         .width = ADD_WIDTH,
                                         .align = TextAlign::Left,
                                         .rightImage = icons ? icons->getIcon(Icons::ICONARROWDOWN) : Ref<Sprite>(),
                                         .onClick = {this, &EditFlyout::addPressed}}));
    _addButton->setIconPaddingRight(ADD_ICON_INSET);
    _addButton->setPositionRightImage(true);
    _addButton->setName("addButton");
    _readyButton = make<ZdButton>(ZdButton::Options{
        .label = langText(assets, "ready"), .width = READY_WIDTH, .onClick = {this, [this] { _onReady(); }}});
    _readyButton->setName("readyButton");
    _buttonBlock->addItem(_readyButton,
                          Callback<void(double)>{this, [this](double width) { _readyButton->resizeWidth(width); }});
    _buttonBlock->setLayoutWidth(BUTTON_BLOCK_WIDTH);

    const auto loader = assets->assetLoader();
    // Without a loader the knob has no picture, but it is still needed: it holds the card's size.
    _knob = _body->addChild(make<DragKnob>(loader ? loader->instanceSprite("DragKnobsBR") : Ref<Sprite>(),
                                           QSizeF(CARD_WIDTH, CARD_HEIGHT)));
    // The new size is laid out first, because keepOnPage measures the finished flyout and trims
    // the card if it overhangs.
    _knob->setOnResize({this, [this] {
                            layOut();
                            keepOnPage();
                        }});
    _addFlyOut = make<AddFlyOut>(this, _addButton, assets);
    replaceContentArea(_body);
    layOut();
    addEventListener(Event::ADDED_TO_STAGE, {this, &EditFlyout::firstOnStage});
}

// Prefers the stage that was remembered and otherwise asks the bridge. The result may be empty, so
// callers check it.
Ref<Stage> EditFlyout::mainStage() const
{
    if (_stage)
        return _stage;
    const auto assets = _assets;
    const auto bridge = assets ? assets->toolBridge() : Weak<IToolsIntface>();
    return bridge ? bridge->getMainStage() : Ref<Stage>();
}

// Runs once, on the flyout's first arrival on the stage, and starts the wait for a moment to open
// by itself.
void EditFlyout::firstOnStage()
{
    removeEventListener(Event::ADDED_TO_STAGE, {this, &EditFlyout::firstOnStage});
    _stage = mainStage();
    openOnceSeen();
}

// Ends each wait that could still open the flyout by itself: the first-arrival listener, the later
// stage listener and the delayed frame. The stage is remembered here because firstOnStage, which
// would do so, no longer runs.
void EditFlyout::keepClosed()
{
    removeEventListener(Event::ADDED_TO_STAGE, {this, &EditFlyout::firstOnStage});
    removeEventListener(Event::ADDED_TO_STAGE, {this, &EditFlyout::openOnceSeen});
    EventLoop::cancel({this, &EditFlyout::openOnceSeen});
    if (!_stage)
        _stage = mainStage();
    close();
}

// A lesson opened at launch builds its tools while the start screen still covers the hidden board; a flyout that
// opened then would stand alone over the start screen. It waits until its button can be seen.
void EditFlyout::openOnceSeen()
{
    const auto tool = _tool;
    if (_destroyed || !tool)
        return;
    if (!tool->stage()) {
        addEventListener(Event::ADDED_TO_STAGE, {this, &EditFlyout::openOnceSeen});
        return;
    }
    removeEventListener(Event::ADDED_TO_STAGE, {this, &EditFlyout::openOnceSeen});
    // A display object can be visible itself while an ancestor is hidden, so the whole chain of
    // parents is checked. One hidden link puts the question off to the next frame.
    for (const DisplayObject* shown = tool.get(); shown; shown = shown->parent().get())
        if (!shown->visible()) {
            EventLoop::delayedFrames(1, {this, &EditFlyout::openOnceSeen});
            return;
        }
    open();
}

Rgb EditFlyout::cardColor() const
{
    return _cardColor->color();
}

// Opening must put the flyout on the stage before checkRoom runs, since anchorToButton and
// keepOnPage do nothing while the parent is another object. Closing also shuts the add flyout and
// both colour flyouts and drops the listeners, so nothing of the form stays behind.
void EditFlyout::setVisible(bool on)
{
    if (_destroyed)
        return;
    const auto onStage = mainStage();
    if (on) {
        if (onStage) {
            // Goes in below the two topmost children: with five on the stage it gets index 3. With
            // fewer than two it goes on top. A flyout already on the stage keeps its place.
            const int index = onStage->numChildren() >= 2 ? onStage->numChildren() - 2 : onStage->numChildren();
            if (parent() != onStage)
                onStage->addChildAt(Ref<EditFlyout>(this), std::min(index, onStage->numChildren()));
            setScale(Config::appScale);
        }
        placeList(0);
        addChild(_flyoutLayer);
        checkRoom();
        EventCentral::addEventListener(EventTypes::STAGESCALEDEVENT, {this, &EditFlyout::stageScaled});
        ZdFlyoutArea::setVisible(true);
        addStageListener();
        // The tool may have been put in its place only after this turn.
        EventLoop::delayedFrames(1, {this, &EditFlyout::checkRoom});
        return;
    }
    if (_list)
        _list->shush();
    _flyoutLayer->removeFromParent();
    _addFlyOut->close();
    for (const auto& chooser : {_titleColor, _cardColor})
        chooser->mcFlyoutColor()->close();
    EventCentral::removeEventListener(EventTypes::STAGESCALEDEVENT, {this, &EditFlyout::stageScaled});
    removeStageListener();
    ZdFlyoutArea::setVisible(false);
    removeFromParent();
}

// A change of scale makes the measured room stale. The flyout closes, and the next opening
// measures again.
void EditFlyout::stageScaled(StageScaleEvent& /*event*/)
{
    close();
}

void EditFlyout::checkRoom()
{
    const auto tool = _tool;
    const auto onStage = mainStage();
    if (tool && onStage && tool->infoBtn()->stage()) {
        const QRectF button = tool->infoBtn()->getBounds(onStage);
        const double stageWidth = onStage->stageWidth();
        // Takes the wider side of the button. On a stage of 1200 at scale 1, a button from 700 to
        // 740 has more room on its left, so the card may be 700 - 50 = 650 wide. A button from 100
        // to 140 has it on the right: 1200 - (140 + 40 + 10) = 1010.
        const double widest =
            button.left() > stageWidth - button.right()
                ? (button.left() - ROOM_SIDE_GAP) / Config::appScale
                : (stageWidth - (button.right() + button.width() + ROOM_RIGHT_GAP)) / Config::appScale;
        const double highest = (onStage->stageHeight() - ROOM_HEIGHT_GAP) / Config::appScale;
        const QSizeF largest(std::max(1.0, std::floor(widest)), std::max(1.0, std::floor(highest)));
        // The card is only ever made smaller here; a larger limit leaves its size as it was.
        _knob->setLargest(largest);
        _knob->setKnobWidth(std::min(_knob->knobWidth(), largest.width()));
        _knob->setKnobHeight(std::min(_knob->knobHeight(), largest.height()));
    }
    layOut();
    anchorToButton();
    keepOnPage();
}

// The room check bounds the card by the stage alone. Where no side of the button then holds the flyout, it would
// stand with its title and close button off the page: the card is made lower, or narrower beside a button pulled
// over the page's edge, until the flyout fits, down to the smallest card.
void EditFlyout::keepOnPage()
{
    const auto tool = _tool;
    const auto onStage = mainStage();
    if (!tool || !onStage || !tool->infoBtn()->stage() || parent() != onStage)
        return;
    // The usable room is the part of the page that lies on the stage, less the border on each
    // side.
    QRectF room(0, 0, onStage->stageWidth(), onStage->stageHeight());
    if (const auto page = pageItBelongsTo())
        room = room.intersected(*page);
    const double margin = screenBorderOffset();
    room.adjust(margin, margin, -margin, -margin);
    // Turns an overhang in stage pixels into a smaller card side. At scale 1.5, a height of 400
    // that sticks out by 30 becomes 380. Less than half a pixel counts as fitting.
    const auto smaller = [](double size, double over, double smallest) {
        return over < 0.5 ? size : std::max(smallest, std::floor(size - over / Config::appScale));
    };
    // Shrinking and anchoring again can move the flyout, so the overhang is measured anew after
    // each step, three times at most.
    for (int tries = 0; tries < 3; ++tries) {
        const QRectF box = back()->getBounds(onStage);
        const double wider = std::max(0.0, room.left() - box.left()) + std::max(0.0, box.right() - room.right());
        const double higher = std::max(0.0, room.top() - box.top()) + std::max(0.0, box.bottom() - room.bottom());
        const QSizeF card(smaller(_knob->knobWidth(), wider, DragKnob::SMALLEST.width()),
                          smaller(_knob->knobHeight(), higher, DragKnob::SMALLEST.height()));
        // Nothing left to shrink: the flyout fits, or the card is already at or below the smallest
        // size.
        if (card.width() >= _knob->knobWidth() && card.height() >= _knob->knobHeight())
            return;
        const QSizeF largest = _knob->largest();
        // The limit drops along with the side that shrank, or the next drag could pull the card
        // straight back over the edge. The other side keeps its limit.
        _knob->setLargest({card.width() < _knob->knobWidth() ? card.width() : largest.width(),
                           card.height() < _knob->knobHeight() ? card.height() : largest.height()});
        _knob->setKnobWidth(card.width());
        _knob->setKnobHeight(card.height());
        layOut();
        anchorToButton();
    }
}

// The bounds are in stage coordinates, so they hold only while the flyout is a direct child of
// that stage.
void EditFlyout::anchorToButton()
{
    const auto tool = _tool;
    const auto onStage = mainStage();
    if (tool && onStage && tool->infoBtn()->stage() && parent() == onStage) {
        setPointsAt(tool->infoBtn());
        setAttachToRectangle(tool->infoBtn()->getBounds(onStage));
    }
}

void EditFlyout::setAttachToRectangle(const QRectF& rectangle)
{
    // The re-layout anchors the flyout to its button once more: only a button that moved needs another one, or the
    // open flyout would lay itself out every frame for as long as it stays open.
    const bool moved = attachToRectangle() != rectangle;
    ZdFlyoutArea::setAttachToRectangle(rectangle);
    if (moved)
        scheduleReanchor(1, 1ms);
}

// Places the parts from the card's size in an order that matters: widths first, because the
// blocks' heights can follow from them, then the buttons at the bottom, then the list in the space
// between. Every change of the knob's size must be followed by this call to show.
void EditFlyout::layOut()
{
    if (_destroyed)
        return;
    const double width = _knob->knobWidth();
    // A narrow card starts its buttons at the left edge and leaves 35 free for the knob. A wider
    // one centres them, at most CARD_WIDTH wide: a card 50 wider than CARD_WIDTH gives them 70
    // less than its own width, or CARD_WIDTH - 20.
    if (width - KNOB_ROOM < CARD_WIDTH) {
        _buttonBlock->setLayoutWidth(width - KNOB_ROOM);
        _buttonBlock->setX(0);
    } else {
        _buttonBlock->setLayoutWidth(width - 2 * KNOB_ROOM < CARD_WIDTH ? width - 2 * KNOB_ROOM : CARD_WIDTH);
        _buttonBlock->setX(std::floor(width / 2) - CARD_WIDTH / 2);
    }
    // Must come before formHeight, which reads the title block's height through listTop.
    _titleBlock->setLayoutWidth(width);
    const double height = formHeight();
    _buttonBlock->setY(height - _buttonBlock->height());
    // The list's height is measured up to the buttons, so they must have their new place by now.
    if (_list && _list->parent() == _body)
        placeList(0);
    // An open colour flyout would stay where its chooser used to be, so both are closed before
    // they are attached to the new place.
    for (const auto& chooser : {_titleColor, _cardColor}) {
        chooser->mcFlyoutColor()->close();
        chooser->mcFlyoutColor()->setAttachToRectangle(chooser->getBounds(_flyoutLayer));
    }
    _knob->setPosition(width - _knob->width(), height - _knob->height());
    // Adding the knob again brings it to the front, where the list and the buttons cannot cover
    // it.
    _body->addChild(_knob);
    if (const auto assets = _assets)
        setTitle(langText(assets, "setupTitle"));
    recalcDimensions();
    updateDisplayState();
    // The anchors are read again three times, 100 ms apart, to catch places that settle after this
    // pass.
    scheduleReanchor(3, 100ms);
}

double EditFlyout::listTop() const
{
    return _titleBlock->y() + _titleBlock->height() + ContentBlock::GAP;
}

double EditFlyout::formHeight() const
{
    // A low card would leave the list lower than one block, whose buttons it would cut through; the form then
    // grows below the card's own height, which stays as it was set.
    const double height = _knob->knobHeight();
    // Without a list, the form is as high as the card was set.
    if (!_list)
        return height;
    // If title, smallest list, gaps and buttons need 260 and the card is set to 200, the form
    // becomes 260 high while the knob, and so the saved height, stays at 200.
    return std::max(height,
                    listTop() + EditableContentBlock::LEAST_HEIGHT + ContentBlock::GAP + _buttonBlock->height());
}

void EditFlyout::placeList(int mode)
{
    if (!_list)
        return;
    const double top = listTop();
    // Index 1 keeps the list near the back of the body, behind the title block, the buttons and
    // the knob.
    _body->addChildAt(_list, 1);
    _list->setY(top);
    _list->setMode(mode);
    _list->setListWidth(_knob->knobWidth());
    // Fills the space down to the buttons less one gap, and gives 0 rather than a negative height
    // when there is none.
    _list->setListHeight(std::max(0.0, _buttonBlock->y() - top - ContentBlock::GAP));
}

void EditFlyout::scheduleReanchor(int repeat, Duration interval)
{
    constexpr std::size_t KEPT = 8;
    // The returned ids are kept so that destroy can cancel calls that are still due.
    _pending.push_back(TimerUtils::instance().addTimedFunction(Callback<void(double)>{this, [this] { reanchor(); }},
                                                               {.repeat = repeat, .interval = interval}));
    // Those that have run are gone from the scheduler; only the latest few can still be due.
    if (_pending.size() > KEPT)
        _pending.erase(_pending.begin());
}

// Runs from timers that may fire after the flyout was closed or destroyed, hence the checks. It
// brings the add flyout, the colour flyouts and the flyout itself back to the present places of
// their buttons.
void EditFlyout::reanchor()
{
    const auto onStage = mainStage();
    if (_destroyed || !onStage || !visible())
        return;
    _addFlyOut->setScale(Config::appScale);
    _addFlyOut->setPositionInBounds(
        QRectF(0, 0, onStage->stageWidth(), onStage->stageHeight() - ADD_FLYOUT_BOTTOM_GAP));
    if (_addButton->stage())
        _addFlyOut->setAttachToRectangle(_addButton->getBounds(onStage));
    for (const auto& chooser : {_titleColor, _cardColor}) {
        // These bounds are taken in the layer's coordinates because the colour flyouts are its
        // children, whereas the add flyout above stands on the stage and uses stage coordinates.
        chooser->mcFlyoutColor()->setAttachToRectangle(chooser->getBounds(_flyoutLayer));
        _flyoutLayer->addChild(chooser->mcFlyoutColor());
    }
    if (const auto assets = _assets)
        setTitle(langText(assets, "setupTitle"));
    recalcDimensions();
    anchorToButton();
}

void EditFlyout::addPressed()
{
    // While the text editor is open, the add button only closes it; a further press brings the
    // choice of kinds.
    if (const auto editor = _addFlyOut->textEditorFlyOut(); editor && editor->visibleStatus()) {
        editor->close();
        return;
    }
    _addFlyOut->toggleVisibility(false);
    for (const auto& chooser : {_titleColor, _cardColor})
        chooser->mcFlyoutColor()->close();
    // The add flyout takes its scale, limits and place from reanchor, so it is placed at once
    // instead of at the next timer.
    reanchor();
}

// Makes the list a single time; later calls change nothing, not even the knob's size. The size is
// set before the list is made because placeList takes the list's width from the knob.
void EditFlyout::makeList(QSizeF knobSize)
{
    const auto assets = _assets;
    if (_list || !assets)
        return;
    _knob->setKnobWidth(knobSize.width());
    _knob->setKnobHeight(knobSize.height());
    _list = make<ContentManager>(this, 0, 0, assets);
    _list->setName("contentManager");
    _list->setOnTextEdit({&*_addFlyOut, &AddFlyOut::onTextEdit});
    placeList(0);
    layOut();
}

void EditFlyout::addContent(const Ref<EditableContentBlock>& block)
{
    if (!_list) {
        makeList({_knob->knobWidth(), _knob->knobHeight()});
        _list->setOnAdded({this, [this] {
                               open();
                               removeStageListener();
                           }});
    }
    if (!_list)
        return;
    _list->addContentBlock(block);
    block->openEditMode();
    open();
    // Opening arms the listener for presses outside, so it has to come off afterwards. The flyout
    // then stays open while the new block is being edited.
    removeStageListener();
}

void EditFlyout::addStageListener()
{
    const auto onStage = mainStage();
    // A second call while listening does nothing, which keeps the registrations to one pair.
    if (_listening || !onStage || _destroyed)
        return;
    _listening = true;
    // The stage is remembered so that removal reaches the one listened on, even if mainStage gives
    // another by then.
    _listenedStage = onStage;
    // The capturing pass also sees presses that a child stops from bubbling, as the knob does.
    // Both registrations have to be removed again with the same phase.
    for (const bool capture : {true, false})
        onStage->addEventListener(MouseEvent::MOUSE_DOWN, {this, &EditFlyout::pressedOnStage},
                                  {.capture = capture, .priority = PRESS_PRIORITY});
}

// May be called at any time, also when nothing is registered.
void EditFlyout::removeStageListener()
{
    _listening = false;
    if (const auto onStage = _listenedStage) {
        for (const bool capture : {true, false})
            onStage->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &EditFlyout::pressedOnStage},
                                         {.capture = capture, .priority = PRESS_PRIORITY});
    }
    _listenedStage.reset();
}

// Climbs from the pressed object through its parents. The add flyout and the tool's button are
// named because neither is a child of this flyout; the text editor is one, so the climb finds it
// by itself.
bool EditFlyout::isInside(const Ref<DisplayObject>& target) const
{
    const auto tool = _tool;
    // The on-screen keyboard and the icon that opens it serve the flyout's own fields.
    const auto isKeyboard = [](const QString& name) {
        return name == QLatin1String("screenKeyboard") || name == QLatin1String("kbIcon") ||
               name == QLatin1String("_kbIcon");
    };
    for (Ref<DisplayObject> item = target; item; item = item->parent()) {
        if (item == this || item == _addFlyOut || (tool && item == tool->infoBtn()) || isKeyboard(item->name()))
            return true;
    }
    return false;
}

void EditFlyout::pressedOnStage(MouseEvent& event)
{
    // A press can arrive in both passes; once the flyout is hidden, the second one is ignored.
    if (!visible() || isInside(event.targetAs<DisplayObject>()))
        return;
    close();
}

QJsonObject EditFlyout::saveState() const
{
    // Colours are written as numbers because savedColor accepts nothing else. The height is the
    // one set with the knob, not the grown height of the form.
    QJsonObject save{{"title", _titleField->text()},
                     {"titleColor", double(_titleColor->color())},
                     {"cardColor", double(_cardColor->color())},
                     {"width", _knob->knobWidth()},
                     {"height", _knob->knobHeight()}};
    // The key is left out when there is no list, and loading makes a list only if the key is
    // there. A card without content thus stays without one.
    if (_list)
        save["content"] = _list->saveState();
    return save;
}

// Missing or unusable colours and sides fall back to the standard card.
void EditFlyout::setSaveState(const QJsonObject& save)
{
    _titleField->setText(toText(save["title"]));
    _titleColor->setColor(savedColor(save["titleColor"], BaseStyles::colorBlack));
    _cardColor->setColor(savedColor(save["cardColor"], CARD_COLOR));
    if (save.contains("content")) {
        // The size given here is provisional and lets the list be laid out; the saved sides
        // replace it below.
        makeList({CARD_WIDTH, LIST_START_HEIGHT});
        if (_list) {
            _list->setOnTextEdit({&*_addFlyOut, &AddFlyOut::onTextEdit});
            _list->setSaveState(save["content"].toArray());
        }
    }
    // The saved size must be set after makeList, which overwrites the knob's size.
    _knob->setKnobWidth(savedSide(save["width"], CARD_WIDTH));
    _knob->setKnobHeight(savedSide(save["height"], CARD_HEIGHT));
    layOut();
}

// Runs once. Timers and stage listeners go first, while the parts they touch still exist. The flag
// is then set before those parts are released, so that layOut, reanchor and setVisible return
// early if they are called from then on.
void EditFlyout::destroy()
{
    if (_destroyed)
        return;
    for (const auto id : std::exchange(_pending, {}))
        TimerUtils::instance().removeFunction(id);
    removeStageListener();
    EventCentral::removeEventListener(EventTypes::STAGESCALEDEVENT, {this, &EditFlyout::stageScaled});
    ZdFlyoutArea::setVisible(false);
    _destroyed = true;
    destroyAndReset(_list, _knob, _titleBlock, _titleField, _titleColor, _cardColor, _cardColorLabel, _buttonBlock,
                    _addButton, _addFlyOut, _readyButton);
    _onReady = {};
    _flyoutLayer->removeChildren();
    removeFromParent();
    ZdFlyoutArea::destroy();
}

} // namespace vistrel
