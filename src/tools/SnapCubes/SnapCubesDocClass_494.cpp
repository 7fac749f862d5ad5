/*
 * Carries cubes from the tray into stacks and keeps the count of them. A cube dropped on the work
 * area joins the first stack it overlaps or starts a new one, a dropped stack joins another in the
 * same way, and either shrinks away when it lands wholly outside. _containers is the shared list
 * behind the count, the two display modes and saving, so a stack has to be entered through
 * reportNewContainer to take part. appInit must run before a state is loaded or saved, since both
 * use what it builds without checking.
 */
#include "tools/SnapCubes/SnapCubesDocClass_494.h"

#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/ShrinkAway.h"
#include "tools/SnapCubes/SnapCubesRules.h"
#include "tools/SnapCubes/ui/SnapCube.h"
#include "tools/SnapCubes/ui/SnapCubeContainer.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/practice/ZdCounterView.h"

namespace vistrel {

namespace {

constexpr QRectF WORK_AREA{0, 0, 850, 410};
// Begins 10 below the lower edge of the work area.
constexpr QRectF TRAY{0, 420, 850, 60};
// Serves as the distance between the tray cubes and as the x of the first: they stand at 75, 150,
// 225 and so on.
constexpr double TRAY_STEP = 75;
constexpr double TRAY_CUBE_Y = 10;
constexpr double CUBE_WIDTH = 50;
constexpr double DRAG_GROWTH = 1.1;
constexpr int COUNTER_WIDTH = 100;
constexpr int COUNTER_HEIGHT = 35;
constexpr double COUNTER_RIGHT = 842;
constexpr double COUNTER_TOP = 8;
constexpr double BUTTON_GAP = 8;
constexpr double BUTTON_WIDTH = 100;
constexpr double BUTTON_HEIGHT = 27;
constexpr Duration SLIDE = 0.5s;

} // namespace

void registerSnapCubes()
{
    TabletToolLoader::add<SnapCubesDocClass_494>(494);
}

SnapCubesDocClass_494::SnapCubesDocClass_494()
{
    id = 494;
}

void SnapCubesDocClass_494::appInit()
{
    // The build runs once, until destroy lowers the flag again; the count at the end is refreshed
    // on every call.
    if (!std::exchange(_appInitialized, true)) {
        _workArea = addChild(make<Sprite>());
        _workArea->setName("workArea");
        DrawRoundedBox::doDraw(_workArea->graphics(), WORK_AREA, {.fillColor = BaseStyles::colorWhite});
        _toolBox = addChild(make<Sprite>());
        _toolBox->setName("toolBox");
        _toolBox->setY(TRAY.y());
        DrawRoundedBox::doDraw(_toolBox->graphics(), {0, 0, TRAY.width(), TRAY.height()},
                               {.fillColor = BaseStyles::colorWhite});
        // Added after the tray, so that stacks draw over it, and before the UI layer, so that the
        // counter stays in front of the stacks.
        _workLayer = addChild(make<Sprite>());
        _workLayer->setName("workLayer");
        _uiLayer = addChild(make<Sprite>());
        buildTray();
        const Ref<IToolsIntface> bridge = toolBridge;
        _answerReaveler = _uiLayer->addChild(make<ZdCounterView>(
            COUNTER_WIDTH, COUNTER_HEIGHT, bridge->getIcon("mcIconEye"), bridge->getIcon("mcIconEyeClosed")));
        _answerReaveler->setName("counter");
        _answerReaveler->setPosition(COUNTER_RIGHT - COUNTER_WIDTH, COUNTER_TOP);
        buildMenu();
    }
    updateCount();
}

void SnapCubesDocClass_494::buildTray()
{
    for (std::size_t index = 0; index < snapCubes::COLORS.size(); ++index) {
        const auto cube = make<SnapCube>(assetLibrary, snapCubes::COLORS.at(index));
        // Measured while the cube still has its own size. One drawn 100 wide gets the scale 0.5
        // here and 0.55 for dragging.
        _cubeScale = CUBE_WIDTH / cube->width();
        cube->setScale(_cubeScale);
        const auto creator = _toolBox->addChild(
            make<DragCreateClone>(cube, _workLayer, DragCreateClone::Report{},
                                  DragCreateClone::Report{this, &SnapCubesDocClass_494::cubeDropped}));
        creator->setName(QString("tray%1").arg(index + 1));
        creator->setPosition(TRAY_STEP * double(index) + TRAY_STEP, TRAY_CUBE_Y);
        creator->dropSize = _cubeScale;
        creator->dragSize = _cubeScale * DRAG_GROWTH;
        // The order of COLORS is kept, because setLoadedData picks a creator by the index of its
        // colour.
        _creators.push_back(creator);
    }
}

void SnapCubesDocClass_494::buildMenu()
{
    // The three buttons differ only in text, handler and place; they stand at x 0, 108 and 216 in
    // the menu.
    const auto button = [this](const char* key, void (SnapCubesDocClass_494::*press)(), double x) {
        const auto made = _menu->addChild(make<ZdButton>(ZdButton::Options{
            .label = lang->get(key), .width = BUTTON_WIDTH, .height = BUTTON_HEIGHT, .onClick = {this, press}}));
        made->setName(key);
        made->setX(x);
        return made;
    };
    _resetButton = button("reset", &SnapCubesDocClass_494::reset, 0);
    _detachButton = button("detach", &SnapCubesDocClass_494::toggleDetach, BUTTON_WIDTH + BUTTON_GAP);
    _valueButton = button("value", &SnapCubesDocClass_494::toggleValue, 2 * (BUTTON_WIDTH + BUTTON_GAP));
}

// The checked state of the button is the mode itself, so there is no second flag to keep in step.
// Without a button, as before buildMenu, the mode counts as off.
bool SnapCubesDocClass_494::detachMode() const
{
    return _detachButton && _detachButton->checked();
}

bool SnapCubesDocClass_494::valueMode() const
{
    return _valueButton && _valueButton->checked();
}

// Connects a stack to the tool and brings it into the current mode. As onCreate leads back here, a
// stack reported by another stack is connected in the same way.
void SnapCubesDocClass_494::reportNewContainer(const Ref<SnapCubeContainer>& stack)
{
    stack->onCreate = {this, &SnapCubesDocClass_494::reportNewContainer};
    stack->onDelete = {this, &SnapCubesDocClass_494::reportDestroyedContainer};
    stack->onDrop = {this, &SnapCubesDocClass_494::stackDropped};
    stack->setSplitVisible(detachMode());
    stack->setValuesVisible(valueMode());
    // A stack reported twice is connected again but listed once; a second entry would double its
    // cubes in the count.
    if (std::find(_containers.begin(), _containers.end(), stack) == _containers.end())
        _containers.push_back(stack);
}

void SnapCubesDocClass_494::reportDestroyedContainer(const Ref<SnapCubeContainer>& stack)
{
    // Changes nothing when the stack is not listed, so a second report of the same stack does no
    // harm.
    std::erase(_containers, stack);
}

bool SnapCubesDocClass_494::onWorkArea(const DisplayObject& object) const
{
    // Partial overlap is enough, but touching edges are not. Both boxes are taken in the tool's
    // coordinates, because the object and the work area sit in different layers.
    return object.getBounds(Ref<const DisplayObject>(this))
        .intersects(_workArea->getBounds(Ref<const DisplayObject>(this)));
}

void SnapCubesDocClass_494::cubeDropped(const Ref<ICloneAble>& clone)
{
    const auto cube = clone.as<SnapCube>();
    if (!cube)
        return;
    if (!onWorkArea(*cube)) {
        // The callback holds the cube until it has shrunk. The tool does not record which creator
        // made it, so it asks each of them to destroy it.
        shrinkAway(cube, {this, [this, cube] {
                              for (const auto& creator : _creators)
                                  creator->destroyClone(cube);
                              updateCount();
                          }});
        return;
    }
    const QRectF box = cube->getBounds(_workLayer);
    Ref<SnapCubeContainer> taker;
    // The first overlapping stack in list order takes the cube, even if a later one overlaps it
    // more.
    for (const auto& stack : _containers) {
        if (stack->getBounds(_workLayer).intersects(box)) {
            taker = stack;
            break;
        }
    }
    if (taker) {
        taker->addCube(cube);
    } else {
        taker = _workLayer->addChild(make<SnapCubeContainer>(cube));
        // Listed before updateCount runs, which sees only listed stacks.
        reportNewContainer(taker);
    }
    // Checked after the joining, because a stack grows with each cube and may only now reach past
    // the edge.
    keepInside(taker);
    updateCount();
}

void SnapCubesDocClass_494::stackDropped(const Ref<SnapCubeContainer>& stack)
{
    if (!onWorkArea(*stack)) {
        // Keeps the stack from being taken hold of while it shrinks. It stays in _containers, and
        // so in the count, until the shrinking ends.
        stack->activateListeners(false);
        shrinkAway(stack, {this, [this, stack] {
                               reportDestroyedContainer(stack);
                               stack->destroy();
                               updateCount();
                           }});
        return;
    }
    const QRectF box = stack->getBounds(_workLayer);
    Ref<SnapCubeContainer> taker = stack;
    // Walks a copy, so that a change to _containers during the joining cannot invalidate the entry
    // that is assigned to taker afterwards.
    for (const auto& other : std::vector(_containers)) {
        if (other != stack && other->getBounds(_workLayer).intersects(box)) {
            other->addCubes(stack);
            taker = other;
            break;
        }
    }
    keepInside(taker);
    updateCount();
}

// Slides a stack back on the axis where it sticks out. With its right edge at 870 and the area
// ending at 850, it moves 20 to the left; a stack at least as wide as the area keeps its x.
// Position and both boxes are in work layer coordinates, so they can be added up.
void SnapCubesDocClass_494::keepInside(const Ref<SnapCubeContainer>& stack)
{
    const auto to =
        snapCubes::keptInside(stack->position(), stack->getBounds(_workLayer), _workArea->getBounds(_workLayer));
    if (to)
        Tween::to(stack, SLIDE, {.x = to->x(), .y = to->y()});
}

void SnapCubesDocClass_494::reset()
{
    // The list is emptied first, so that a stack reporting its end cannot change the list being
    // walked. Killing the tween ends a slide that keepInside may have started.
    for (const auto& stack : std::exchange(_containers, {})) {
        Tween::killTweensOf(stack);
        stack->destroy();
    }
    updateCount();
}

void SnapCubesDocClass_494::toggleDetach()
{
    _detachButton->setChecked(!_detachButton->checked());
    // Turning one mode on turns the other off, so a press never leaves both on; turning it off
    // leaves both off.
    if (_detachButton->checked())
        _valueButton->setChecked(false);
    applyModes();
}

void SnapCubesDocClass_494::toggleValue()
{
    _valueButton->setChecked(!_valueButton->checked());
    if (_valueButton->checked())
        _detachButton->setChecked(false);
    applyModes();
}

// Reaches only the stacks listed now; one that is added later gets the modes in
// reportNewContainer.
void SnapCubesDocClass_494::applyModes()
{
    for (const auto& stack : _containers) {
        stack->setSplitVisible(detachMode());
        stack->setValuesVisible(valueMode());
    }
}

void SnapCubesDocClass_494::updateCount()
{
    if (!_answerReaveler)
        return;
    // Stacks of 3 and 2 cubes show 5. A new cube still being dragged from the tray is in no stack
    // and does not count yet.
    std::size_t count = 0;
    for (const auto& stack : _containers)
        count += stack->snapCubeList().size();
    _answerReaveler->setAnswer(QString::number(count));
    _answerReaveler->update();
}

void SnapCubesDocClass_494::setLoadedData(const Xml& state)
{
    const snapCubes::Saved saved = snapCubes::readState(XMLtoJsonObject(state));
    for (const snapCubes::SavedStack& entry : saved.containers) {
        const auto stack = _workLayer->addChild(make<SnapCubeContainer>());
        stack->setPosition(entry.x, entry.y);
        reportNewContainer(stack);
        for (const int color : entry.cubes) {
            // readState keeps only colours found in COLORS and gives their index, which is also
            // the index of the creator, so at() stays in range once the tray is built.
            const auto cube = _creators.at(std::size_t(color))->retrieveClone().as<SnapCube>();
            cube->setScale(_cubeScale);
            stack->addCubeBlind(cube);
        }
    }
    _answerReaveler->setRevealed(saved.revealAnswer);
    updateCount();
    // The checks keep a mode that is already on from being toggled off. If a state asks for both,
    // the values come on first and toggleDetach then turns them off, so the split mode remains.
    if (saved.showValues && !valueMode())
        toggleValue();
    if (saved.showSplit && !detachMode())
        toggleDetach();
}

QString SnapCubesDocClass_494::saveState()
{
    snapCubes::Saved saved{
        .revealAnswer = _answerReaveler->revealed(), .showValues = valueMode(), .showSplit = detachMode()};
    for (const auto& stack : _containers) {
        snapCubes::SavedStack entry{.x = stack->x(), .y = stack->y()};
        for (const auto& cube : stack->snapCubeList()) {
            // Stored as an index, which writeState turns back into the colour. A colour outside
            // COLORS would give the length of the list, and at() would throw there.
            const auto found = std::find(snapCubes::COLORS.begin(), snapCubes::COLORS.end(), cube->color());
            entry.cubes.push_back(int(found - snapCubes::COLORS.begin()));
        }
        saved.containers.push_back(entry);
    }
    return jsonObjectToXMLstring(snapCubes::writeState(saved));
}

void SnapCubesDocClass_494::activateListeners(bool state)
{
    // Before the build there is nothing to switch.
    if (!_appInitialized)
        return;
    for (const auto& creator : _creators)
        creator->activateListeners(state);
    for (const auto& stack : _containers)
        stack->activateListeners(state);
    for (const auto& button : {_resetButton, _detachButton, _valueButton}) {
        if (button)
            button->activateListeners(state);
    }
}

void SnapCubesDocClass_494::destroy()
{
    destroyAndReset(_answerReaveler);
    for (const auto& stack : std::exchange(_containers, {})) {
        Tween::killTweensOf(stack);
        // Unlike in reset, a stack no longer reports its end, as the whole tool is going.
        stack->onDelete = nullptr;
        stack->destroy();
    }
    for (const auto& creator : std::exchange(_creators, {}))
        creator->destroy();
    destroyAndReset(_resetButton, _detachButton, _valueButton);
    // The layers are null if appInit never ran.
    for (const auto& layer : {_workArea, _toolBox, _workLayer, _uiLayer}) {
        if (layer)
            layer->removeChildren();
    }
    _workArea.reset();
    _toolBox.reset();
    _workLayer.reset();
    _uiLayer.reset();
    // From here on activateListeners returns at once, and a new appInit would build everything
    // again.
    _appInitialized = false;
    removeChildren();
    ToolAppBase::destroy();
}

} // namespace vistrel
