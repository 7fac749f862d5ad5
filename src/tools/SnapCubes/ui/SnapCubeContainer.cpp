/*
 * Keeps a row of cubes in step with its split buttons and value line, and lets the pointer drag
 * the row as one piece. Adding and splitting run through update(), which lays out the cubes again
 * from local x 0, so growth at the left end also needs the stack itself moved left. A press starts
 * a PointerDrag that feeds follow and ends in released, while the four callbacks tell the owner of
 * new, ended, picked up and dropped stacks.
 */
#include "tools/SnapCubes/ui/SnapCubeContainer.h"

#include "platform/events/InputEvents.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"
#include "tools/SnapCubes/SnapCubesRules.h"
#include "tools/SnapCubes/ui/SnapCube.h"
#include "tools/SnapCubes/ui/SplitStackButton.h"
#include "tools/SnapCubes/ui/ValueLine.h"

namespace vistrel {

namespace {

using snapCubes::CUBE_STEP;

constexpr double VALUE_LINE_Y = 20;
constexpr double BUTTON_SHIFT = -3;
constexpr double BUTTON_Y = 6;
constexpr double BUTTON_SCALE = 0.7;
/// How far right of the break the new stack starts.
constexpr double SPLIT_GAP = 20;

} // namespace

SnapCubeContainer::SnapCubeContainer(const Ref<SnapCube>& cube)
    : _cubeLayer(addChild(make<Sprite>())),
      _splitLayer(addChild(make<Sprite>())),
      _valueLine(addChild(make<ValueLine>())),
      _drag(make<PointerDrag>())
{
    _cubeLayer->setMouseChildren(false);
    _valueLine->setY(VALUE_LINE_Y);
    if (cube) {
        setPosition(cube->position());
        _snapCubeList.push_back(cube);
    }
    update();
    activateListeners(true);
    setValuesVisible(false);
    setSplitVisible(false);
}

double SnapCubeContainer::centre() const
{
    return x() + getBounds(parent()).width() / 2;
}

void SnapCubeContainer::update()
{
    const int count = int(_snapCubeList.size());
    _valueLine->setValue(count);
    // Only adds buttons: three cubes get two, at x 42 and 87. Removing the surplus is left to
    // splitStacks and absorbCubes, which shorten the list themselves.
    while (int(_splitButtons.size()) < count - 1) {
        const auto button = _splitLayer->addChild(make<SplitStackButton>());
        const int index = int(_splitButtons.size()) + 1;
        button->splitIndex = index;
        button->setPosition(CUBE_STEP * index + BUTTON_SHIFT, BUTTON_Y);
        button->setScale(BUTTON_SCALE);
        button->onClick = {this, &SnapCubeContainer::splitStacks};
        _splitButtons.push_back(button);
    }
    for (std::size_t index = 0; index < _snapCubeList.size(); ++index) {
        const auto& cube = _snapCubeList.at(index);
        cube->setPosition(CUBE_STEP * double(index), 0);
        cube->setMouseEnabled(false);
        cube->setMouseChildren(false);
        // A cube further right lies over its left neighbour.
        _cubeLayer->addChild(cube);
    }
}

void SnapCubeContainer::addCubeBlind(const Ref<SnapCube>& cube)
{
    _snapCubeList.push_back(cube);
    update();
}

void SnapCubeContainer::addCube(const Ref<SnapCube>& cube)
{
    const double cubeCentre = cube->x() + cube->getBounds(cube->parent()).width() / 2;
    if (_snapCubeList.empty() || snapCubes::joinsRightEnd(centre(), cubeCentre)) {
        addCubeBlind(cube);
        return;
    }
    _snapCubeList.insert(_snapCubeList.begin(), cube);
    update();
    // The new cube took local x 0 and pushed the others 45 to the right; a stack at x 100 goes to
    // 55, so its old first cube still shows at 100.
    setX(x() - CUBE_STEP);
}

void SnapCubeContainer::addCubes(const Ref<SnapCubeContainer>& other)
{
    // Both centres are read first, because absorbCubes takes the other stack apart and off the
    // display.
    const bool atRight = snapCubes::joinsRightEnd(centre(), other->centre());
    auto cubes = other->absorbCubes();
    if (atRight) {
        _snapCubeList.insert(_snapCubeList.end(), cubes.begin(), cubes.end());
        update();
        return;
    }
    _snapCubeList.insert(_snapCubeList.begin(), cubes.begin(), cubes.end());
    update();
    setX(x() - CUBE_STEP * double(cubes.size()));
}

void SnapCubeContainer::splitStacks(int index)
{
    if (index < 1 || index >= int(_snapCubeList.size()) || !parent())
        return;
    const std::vector<Ref<SnapCube>> taken(_snapCubeList.begin() + index, _snapCubeList.end());
    _snapCubeList.resize(std::size_t(index));
    // Measured while the cube still hangs in this stack, since addCubeBlind below moves it into
    // the new one.
    const QPointF at = parent()->globalToLocal(taken.front()->localToGlobal({}));
    const auto stack = make<SnapCubeContainer>();
    stack->setPosition(at.x() + SPLIT_GAP, at.y());
    for (const auto& cube : taken)
        stack->addCubeBlind(cube);
    parent()->addChild(stack);
    onCreate(stack);
    // Breaking five cubes at 2 leaves two cubes and so one button: buttons 2 to 4 go, and update()
    // finds nothing to add.
    for (auto button = _splitButtons.begin() + (index - 1); button != _splitButtons.end(); ++button)
        (*button)->destroy();
    _splitButtons.resize(std::size_t(index - 1));
    update();
}

std::vector<Ref<SnapCube>> SnapCubeContainer::absorbCubes()
{
    for (const auto& button : std::exchange(_splitButtons, {}))
        button->destroy();
    // The list is emptied before destroy(), so onDelete sees a stack without cubes and the cubes
    // live on in the returned vector.
    auto cubes = std::exchange(_snapCubeList, {});
    for (const auto& cube : cubes)
        cube->removeFromParent();
    destroy();
    return cubes;
}

void SnapCubeContainer::setSplitVisible(bool visible)
{
    _splitLayer->setVisible(visible);
}

void SnapCubeContainer::setValuesVisible(bool visible)
{
    _valueLine->setVisible(visible);
}

void SnapCubeContainer::activateListeners(bool state)
{
    if (state == _listening || _destroyed)
        return;
    _listening = state;
    setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &SnapCubeContainer::pressed});
    if (!state)
        _drag->cancel();
}

void SnapCubeContainer::pressed(MouseEvent& event)
{
    event.stopPropagation();
    if (!parent() || !stage())
        return;
    onPickUp(Ref<SnapCubeContainer>(this));
    // Taken after onPickUp, so a move made by its handler counts. With the pointer at 130 and the
    // stack at 100 the grip is 30, and follow puts the stack at 120 once the pointer reaches 150.
    _grip = parent()->mousePosition() - position();
    raiseToTop(*this);
    _drag->begin(stage(), {this, &SnapCubeContainer::follow}, {this, &SnapCubeContainer::released});
}

void SnapCubeContainer::follow()
{
    if (parent())
        setPosition(parent()->mousePosition() - _grip);
}

void SnapCubeContainer::released()
{
    onDrop(Ref<SnapCubeContainer>(this));
}

void SnapCubeContainer::destroy()
{
    // Set before onDelete runs, so a handler that calls destroy() again returns here at once.
    if (std::exchange(_destroyed, true))
        return;
    setEventListener(false, MouseEvent::MOUSE_DOWN, {this, &SnapCubeContainer::pressed});
    _listening = false;
    _drag->cancel();
    if (onDelete)
        onDelete(Ref<SnapCubeContainer>(this));
    for (const auto& button : std::exchange(_splitButtons, {}))
        button->destroy();
    _snapCubeList.clear();
    onCreate = onDelete = onPickUp = onDrop = nullptr;
    removeChildren();
    removeFromParent();
}

} // namespace vistrel
