/*
 * Builds the play area from the grid, inventory, case view, program panel and button block, and
 * keeps them in step. Its centre is the switch between editing and running: startRun() leaves
 * editing once the character's action controller accepts the program, and actionSequenceFinished()
 * returns to it. setEditing() passes the state to the views and ends in programChanged(), which
 * refreshes the undo and redo buttons. The menu with its choosers is built separately by
 * buildMenu(), which must have run before a character is chosen. The views hold weak references
 * back to this controller, which takes them down in destroy().
 */
#include "tools/moviq/views/MoviqViewController.h"

#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/Tween.h"
#include "tools/moviq/MoviqDocClass_601.h"
#include "tools/moviq/logic/MoviqActionController.h"
#include "tools/moviq/logic/MoviqCharacter.h"
#include "tools/moviq/models/MoviqGridModel.h"
#include "tools/moviq/views/MoviqCaseView.h"
#include "tools/moviq/views/MoviqDragger.h"
#include "tools/moviq/views/MoviqGridView.h"
#include "tools/moviq/views/MoviqInventoryView.h"
#include "tools/moviq/views/MoviqOrderView.h"
#include "tools/moviq/views/ui/MoviqChooserButtons.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/ZdGridLayout.h"

#include <cmath>

namespace vistrel {

namespace {

// The program panel starts at 11 + 600 + 5 = 616 and the lower row at 11 + 352 + 5 = 368.
// Expanded, the grid ends at 11 + 445 = 456, just short of the program at 460.
constexpr double GRID_WIDTH = 600;
constexpr double GRID_HEIGHT = 352;
constexpr double MARGIN = 11;
constexpr double GAP = 5;
constexpr double BLOCK = 71;
constexpr double INVENTORY_WIDTH = 298;
constexpr double EXPANDED_GRID_WIDTH = 445;
constexpr double EXPANDED_PROGRAM_X = 460;
constexpr double MESSAGE_WIDTH = 380;

} // namespace

// The order in which the children are added is their depth: the inventory lies lowest and the
// alert holder on top. The views receive the controller while it is still being constructed, so
// their constructors can rely just on what has been set by then.
MoviqViewController::MoviqViewController(const Weak<MoviqDocClass_601>& doc, double width, double height)
    : _doc(doc), _width(width), _height(height)
{
    DrawRoundedBox::drawContentBox(_panel->graphics(), {0, 0, width, height},
                                   {.outlineColor = BaseStyles::defaultColorBlue, .rounding = 2});
    const Weak<MoviqViewController> self(this);
    _dragger = make<MoviqDragger>(self);
    const double orderX = MARGIN + GRID_WIDTH + GAP;
    // With these sizes the block stands at 616 - 71 - 5 = 540 and the inventory at 540 - 298 - 5 =
    // 237. onExpandViewClick() works out the same places again for the collapsed layout, so both
    // have to change together.
    const double blockX = orderX - BLOCK - GAP;
    const double belowGrid = MARGIN + GRID_HEIGHT + GAP;
    _inventoryView = addChild(make<MoviqInventoryView>(self, INVENTORY_WIDTH, BLOCK));
    _inventoryView->setPosition(blockX - INVENTORY_WIDTH - GAP, belowGrid);
    _gridView = addChild(make<MoviqGridView>(self, GRID_WIDTH, GRID_HEIGHT));
    _gridView->setPosition(MARGIN, MARGIN);
    _caseView = addChild(make<MoviqCaseView>(self));
    _caseView->setPosition(MARGIN, belowGrid);
    // The 223 equals what MoviqOrderView::doAnimation() computes for the collapsed place, 839 -
    // 616. A different width here would make the panel jump after its first expand and collapse.
    _orderView = addChild(make<MoviqOrderView>(self, 223, height - 2 * MARGIN));
    _orderView->setPosition(orderX, MARGIN);
    buildBlock();
    _block->setPosition(blockX, belowGrid);
    _alertHolder = addChild(make<Sprite>());
    // The holder itself lets presses through to the grid below, while the button of a message
    // inside it still takes them.
    _alertHolder->setMouseEnabled(false);
    drawAlertHolder();
}

void MoviqViewController::buildBlock()
{
    _block = addChild(make<Sprite>());
    DrawRoundedBox::drawContentBox(_block->graphics(), {0, 0, BLOCK, BLOCK},
                                   {.color = BaseStyles::colorBlue_15, .outlineColor = BaseStyles::colorBlue});
    const auto doc = this->doc();
    // Two buttons of 27 at 6 and 38 fill the block of 71 evenly: 6 + 27 + 5 + 27 + 6.
    const auto button = [&](Ref<DisplayObject> icon, QPointF at, const char* name, Callback<void()> onClick) {
        const auto made =
            _block->addChild(make<ZdButton>({.width = 27, .icon = std::move(icon), .onClick = std::move(onClick)}));
        made->setPosition(at);
        made->setName(name);
        return made;
    };
    // A button centres its icon by the icon's size, as if it were drawn from its origin; the library's signs are drawn
    // in the middle of a button's square, away from theirs, so each is moved to its origin to show in the middle.
    const auto sign = [&](const char* name) -> Ref<DisplayObject> {
        const auto holder = make<Sprite>();
        const auto drawn = holder->addChild(doc->assetLibrary->instanceSprite(name));
        // A sign whose drawing begins at (4, 5) is moved to (-4, -5), so that the holder's bounds
        // begin at (0, 0).
        drawn->setPosition(-drawn->getBounds().topLeft());
        return holder;
    };
    _btStart = button(sign("MoviqStart"), {6, 6}, "start", {this, &MoviqViewController::startRun});
    _btForward =
        button(sign("MoviqForward"), {6, 6}, "forward", {this, [this] {
                                                             if (const auto character = _gridView->currentCharacter())
                                                                 character->actionController()->fastForward();
                                                         }});
    // Forward shares its place with start, and setEditing() shows one of the two. The block is
    // built in the editing state: start visible, forward hidden, stop disabled.
    _btForward->setVisible(false);
    _btStop = button(sign("MoviqStop"), {38, 6}, "stop", {this, [this] {
                                                              if (const auto character = _gridView->currentCharacter())
                                                                  character->actionController()->resetSequence();
                                                          }});
    _btStop->setButtonEnabled(false);
    _btUndo = button(ToolAppBase::toolBridge->getIcon(Icons::ICONUNDO, BaseStyles::colorWhite), {6, 38}, "undo",
                     {this, [this] {
                          if (const auto character = _gridView->currentCharacter())
                              character->undo();
                      }});
    _btRedo = button(ToolAppBase::toolBridge->getIcon(Icons::ICONREDO, BaseStyles::colorWhite), {38, 38}, "redo",
                     {this, [this] {
                          if (const auto character = _gridView->currentCharacter())
                              character->redo();
                      }});
}

void MoviqViewController::buildMenu()
{
    const auto doc = this->doc();
    const auto menu = doc->menuBar();
    const auto menuButton = [&](const char* key, Callback<void()> onClick) {
        const auto button = menu->addChild(make<ZdButton>({.label = doc->language()->get(key),
                                                           .width = 100,
                                                           .labelY = 5,
                                                           .onClick = std::move(onClick),
                                                           .autoSize = true,
                                                           .autoSizePadding = 20,
                                                           .multiLine = false}));
        button->setName(key);
        return button;
    };
    _btNew = menuButton("btNew", {this, [this] {
                                      if (const auto model = _gridView->gridModel())
                                          this->doc()->startLevel(model->id(), true);
                                  }});
    // The flyout is looked up at the click, since it is created further down, after the button
    // that it is attached to.
    _btCharacter = menuButton("character", {this, [this] { _characterFlyout->toggleVisibility(); }});
    _btCharacter->setX(_btNew->width() + GAP);

    _characterLayout = make<ZdGridLayout>(ZdGridLayout::Options{.size = 210});
    _characterLayout->setMargin(0, 5, 5, 0);
    for (int skin = 0; skin < MoviqCharacter::SKINS; ++skin) {
        const auto item = _characterLayout->addChild(
            make<MoviqCharacterButton>(doc->assetLibrary->instanceClip(QString("MoviqCharacter%1").arg(skin)), skin,
                                       Callback<void(int)>{this, &MoviqViewController::characterChosen}));
        item->setName(QString("skin %1").arg(skin));
    }
    // The items are placed before the flyout is made, because chooser() reads the flyout's width
    // right away.
    _characterLayout->positionItems();
    _characterFlyout = chooser(_characterLayout, "chooseCharacter", _btCharacter);

    // Without levels the backgrounds button, layout and flyout stay null, which is why
    // levelChosen() and destroy() test for them.
    if (!doc->hasLevels())
        return;
    _btBackgrounds = menuButton("backgrounds", {this, [this] { _backgroundFlyout->toggleVisibility(); }});
    _btBackgrounds->setX(_btCharacter->x() + _btCharacter->width() + GAP);
    _backgroundLayout = make<ZdGridLayout>(ZdGridLayout::Options{.size = 290});
    _backgroundLayout->setMargin(0, 5, 5, 0);
    for (const int level : doc->levelIds()) {
        const QString thumb = QString("MoviqLevelThumb%1").arg(level);
        // A level without a thumbnail in the library gets no button in the chooser.
        if (!doc->assetLibrary->hasDefinition(thumb))
            continue;
        const auto item = _backgroundLayout->addChild(
            make<MoviqBackgroundButton>(doc->assetLibrary->instanceSprite(thumb), level,
                                        Callback<void(int)>{this, &MoviqViewController::levelChosen}));
        item->setName(QString("level %1").arg(level));
    }
    _backgroundLayout->positionItems();
    _backgroundFlyout = chooser(_backgroundLayout, "chooseBackground", _btBackgrounds);
}

// The flyout goes on the document's app layer instead of into this view, so destroy() has to
// remove it by itself. The button must already be in its final place, as its bounds are measured
// once, here.
Ref<ZdFlyoutArea> MoviqViewController::chooser(const Ref<ZdGridLayout>& layout, const char* title,
                                               const Ref<ZdButton>& button)
{
    const auto doc = this->doc();
    const auto flyout = doc->appLayer()->addChild(make<ZdFlyoutArea>({.content = layout,
                                                                      .direction = ZdFlyoutArea::Direction::Up,
                                                                      .titleBar = true,
                                                                      .title = doc->language()->get(title),
                                                                      .closeButton = true,
                                                                      .divider = true,
                                                                      .closeOnClickOutside = true}));
    flyout->close();
    // The box stands on the button's left edge and reaches to the right, so that the first buttons' choosers stay on
    // the tool, while its arrow points at the button.
    const QRectF anchor = button->getBounds(doc->appLayer());
    // The shift is counted from a box centred on the button. With a flyout of 220 and a button of
    // 100 it is 110 - 50 = 60, which brings the box's left edge onto the button's.
    flyout->setShiftBackX(flyout->width() / 2 - anchor.width() / 2);
    flyout->setAttachToRectangle(anchor);
    return flyout;
}

// The panel comes to the front even when no run follows. Without a character, or when
// prepareActions() refuses, the tool stays in editing and the stars are kept. The actions are
// prepared before setEditing(false), because programChanged() then asks whether the character is
// running and would otherwise rebuild the cards for editing.
void MoviqViewController::startRun()
{
    _orderView->moveToFront();
    const auto character = _gridView->currentCharacter();
    if (!character || !character->actionController()->prepareActions(0))
        return;
    _caseView->resetStars();
    setEditing(false);
}

// characterChosen() calls this too, because replacing the character can cut a run short.
void MoviqViewController::actionSequenceFinished()
{
    setEditing(true);
}

// Start and forward swap places, and stop is enabled just for a run. Hiding the expand button
// keeps the player from changing the layout while the program runs.
void MoviqViewController::setEditing(bool editing)
{
    _btStart->setVisible(editing);
    _btForward->setVisible(!editing);
    _btStop->setButtonEnabled(!editing);
    _orderView->btExpandView()->setVisible(editing);
    if (editing)
        _orderView->update();
    else
        _orderView->update(false);
    _inventoryView->activateListeners(editing);
    _orderView->activateListeners(editing);
    _gridView->activateListeners(editing);
    _orderView->btTrash()->setButtonEnabled(editing);
    programChanged();
}

// Called after a change to the program and at the end of setEditing(). During a run the cards are
// left alone, because update() without an argument would make them editable again. Without a
// character the panel is emptied and both undo and redo are disabled.
void MoviqViewController::programChanged()
{
    const auto character = _gridView->currentCharacter();
    const bool running = character && character->actionController()->running();
    if (!running)
        _orderView->update();
    _btUndo->setButtonEnabled(character && !running && character->canUndo());
    _btRedo->setButtonEnabled(character && !running && character->canRedo());
}

// MoviqOrderView::moveToFront() calls this after raising itself. The block goes up first and the
// alert holder second, so that a message still covers both.
void MoviqViewController::keepBlockOnTop()
{
    addChild(_block);
    addChild(_alertHolder);
}

// Swaps the character but keeps its state. The old one's sequence is reset before the state is
// taken, and the state is taken before destroyCharacters() removes its owner. With no earlier
// character the saved object is empty and the new one keeps its starting state.
void MoviqViewController::characterChosen(int skin)
{
    const auto old = _gridView->currentCharacter();
    if (old)
        old->actionController()->resetSequence();
    const QJsonObject saved = old ? old->saveState() : QJsonObject();
    _gridView->destroyCharacters();
    const auto character = _gridView->addCharacter(skin);
    if (!saved.isEmpty())
        character->loadState(saved);
    clearMessage();
    actionSequenceFinished();
    _characterFlyout->close();
}

// Reached from the background chooser and from the next-level button of a message. The run is
// reset and the message cleared before the new level starts.
void MoviqViewController::levelChosen(int level)
{
    if (const auto character = _gridView->currentCharacter())
        character->actionController()->resetSequence();
    clearMessage();
    doc()->startLevel(level, true);
    if (_backgroundFlyout)
        _backgroundFlyout->close();
}

// One message shows at a time, so an earlier one is cleared first. The key is looked up in the
// document's language.
void MoviqViewController::showMessage(const QString& key, bool success)
{
    clearMessage();
    const auto doc = this->doc();
    _message = _alertHolder->addChild(make<Sprite>());
    _message->setName("message");
    const auto text =
        _message->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = doc->language()->get(key),
                                                                            .size = 20,
                                                                            .width = MESSAGE_WIDTH - 40,
                                                                            .multiline = true,
                                                                            .align = TextAlign::Center}));
    text->setPosition(20, 18);
    // A negative number means that there is no level to go on to. After a success with level 4
    // next, the button reads as next level and opens 4; after a failure, or with no level
    // following, it reads as ok and just closes the message.
    const int next = success ? doc->levelAfter(_gridView->gridModel()->id()) : -1;
    const auto button = _message->addChild(make<ZdButton>(
        {.label = doc->language()->get(next >= 0 ? "nextLevel" : "ok"), .width = 140, .onClick = {this, [this, next] {
                                                                                                      clearMessage();
                                                                                                      if (next >= 0)
                                                                                                          levelChosen(
                                                                                                              next);
                                                                                                  }}}));
    button->setName("messageButton");
    // The parts are 18 above the text, 18 between text and button, and 14 below. A text 48 high
    // with a button of 27 gives 48 + 36 + 27 + 14 = 125 and puts the button at 84.
    const double height = text->height() + 36 + button->height() + 14;
    button->setPosition((MESSAGE_WIDTH - 140) / 2, height - 14 - button->height());
    DrawRoundedBox::drawContentBox(
        _message->graphics(), {0, 0, MESSAGE_WIDTH, height},
        {.outlineColor = success ? 0x6EB344 : BaseStyles::colorBlue, .rounding = 10, .borderWidth = 3});
    // The bounds are taken in this view's coordinates, so the message is centred on the grid at
    // its present scale. The alert holder stays at the origin, which lets the same numbers serve
    // inside it. Rounding down keeps the text on whole pixels.
    const QRectF grid = _gridView->getBounds(this);
    _message->setPosition(std::floor(grid.center().x() - MESSAGE_WIDTH / 2),
                          std::floor(grid.center().y() - height / 2));
    // Added after the height and place are settled, so the picture sticking out at the top does
    // not push the message off centre. If the library gives no picture, the message appears
    // without one.
    if (const auto picture = doc->assetLibrary->instanceSprite(success ? "MoviqCheer" : "MoviqOops")) {
        _message->addChild(picture);
        // Above the corner, clear of the first line.
        picture->setPosition(MESSAGE_WIDTH - 36, -48);
    }
    _message->setScale(0.6);
    Tween::to(_message, 0.3s, {.scale = 1, .aboutCenter = true, .ease = Ease::backOut});
}

// Does nothing when no message is up, so callers need not ask first. The opening tween is stopped
// before its target is let go, and the reset makes messageShown() false.
void MoviqViewController::clearMessage()
{
    if (!_message)
        return;
    Tween::killTweensOf(_message);
    _message->removeFromParent();
    _message.reset();
}

bool MoviqViewController::messageShown() const
{
    return bool(_message);
}

// Fills the grid's present area with a fully transparent rectangle. It has to be drawn again
// whenever the grid's scale changes, which is why the tween in onExpandViewClick() calls it on
// each update.
void MoviqViewController::drawAlertHolder()
{
    const QRectF grid = _gridView->getBounds(this);
    _alertHolder->graphics().clear();
    _alertHolder->graphics().beginFill(BaseStyles::colorWhite, 0);
    _alertHolder->graphics().drawRect(grid);
    _alertHolder->graphics().endFill();
}

// Flips the flag first and derives each target from it, so a click during the slide simply turns
// it round. The old tweens are stopped beforehand, or they would go on pulling towards the earlier
// places; the program panel stops its own in doAnimation().
void MoviqViewController::onExpandViewClick(bool animated)
{
    _viewExtended = !_viewExtended;
    Tween::killTweensOf(_gridView);
    Tween::killTweensOf(_inventoryView);
    Tween::killTweensOf(_block);
    const double orderX = MARGIN + GRID_WIDTH + GAP;
    // Expanded, the scale is 445 / 600, about 0.74, for both directions, so the grid's 352 shrink
    // to about 261. The inventory then moves up to the case view and the block follows it,
    // clearing room for the wider program.
    const double scale = _viewExtended ? EXPANDED_GRID_WIDTH / GRID_WIDTH : 1;
    const double inventoryX =
        _viewExtended ? _caseView->x() + MoviqCaseView::WIDTH + GAP : orderX - BLOCK - INVENTORY_WIDTH - 2 * GAP;
    const double blockX = _viewExtended ? inventoryX + INVENTORY_WIDTH + GAP : orderX - BLOCK - GAP;
    _orderView->btExpandView()->addIcon(ToolAppBase::toolBridge->getIcon(
        _viewExtended ? Icons::ICONDOUBLEARROWRIGHT : Icons::ICONDOUBLEARROWLEFT, BaseStyles::colorWhite));
    _orderView->doAnimation(_viewExtended ? EXPANDED_PROGRAM_X : orderX, animated);
    // The path for loadState(): everything is in its final place on return, with the alert area
    // redrawn once by hand.
    if (!animated) {
        _gridView->setScale(scale);
        _inventoryView->setX(inventoryX);
        _block->setX(blockX);
        drawAlertHolder();
        return;
    }
    Tween::to(_gridView, 0.4s,
              {.scaleX = scale, .scaleY = scale, .onUpdate = {this, &MoviqViewController::drawAlertHolder}});
    Tween::to(_inventoryView, 0.4s, {.x = inventoryX});
    Tween::to(_block, 0.4s, {.x = blockX});
}

// A count below zero is stored as 0, so the trash button comes back even if a drag is counted off
// once too often.
void MoviqViewController::setCurrentDraggingItems(int count)
{
    _currentDraggingItems = std::max(count, 0);
    _orderView->showTrashDrop(_currentDraggingItems > 0);
}

QJsonObject MoviqViewController::saveState() const
{
    return {{"extendedView", _viewExtended}};
}

// A missing key reads as false. Since onExpandViewClick() toggles, it is called just when the
// saved view is expanded and this one is not; otherwise it would fold an expanded view back.
void MoviqViewController::loadState(const QJsonObject& view)
{
    if (view.value("extendedView").toBool() && !_viewExtended)
        onExpandViewClick(false);
}

// The drag is cancelled first, while the views that its callbacks work on still exist. The members
// are tested because the menu may not have been built, or may have no backgrounds part.
void MoviqViewController::destroy()
{
    if (_dragger)
        _dragger->cancel();
    // The program panel is not in this list because its own destroy() stops its tween.
    for (const Ref<DisplayObject>& tweened :
         {Ref<DisplayObject>(_gridView), Ref<DisplayObject>(_inventoryView), Ref<DisplayObject>(_block)})
        if (tweened)
            Tween::killTweensOf(tweened);
    clearMessage();
    if (_orderView)
        _orderView->destroy();
    if (_inventoryView)
        _inventoryView->destroy();
    if (_gridView)
        _gridView->destroy();
    if (_caseView)
        _caseView->destroy();
    for (const auto& button : {_btStart, _btForward, _btStop, _btUndo, _btRedo, _btNew, _btCharacter, _btBackgrounds})
        if (button)
            button->destroy();
    for (const auto& layout : {_characterLayout, _backgroundLayout})
        if (layout)
            layout->destroy();
    // The flyouts hang on the document's app layer, where removeChildren() below does not reach
    // them.
    for (const auto& flyout : {_characterFlyout, _backgroundFlyout})
        if (flyout) {
            flyout->destroy();
            flyout->removeFromParent();
        }
    removeChildren();
}

} // namespace vistrel
