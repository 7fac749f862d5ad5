#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class MouseEvent;
class PointerDrag;
class SnapCube;
class SplitStackButton;
class ValueLine;

/// A horizontal stack of cubes, 45 px apart. It is dragged as a whole, takes cubes at the end nearer to them, and
/// breaks at any joint. The tool decides when; the stack reports back through its callbacks.
class SnapCubeContainer final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    using Report = Callback<void(const Ref<SnapCubeContainer>& stack)>;

    /// With a cube, the stack takes its place and holds it alone.
    explicit SnapCubeContainer(const Ref<SnapCube>& cube = {});

    /// At the end nearer to it; the cubes already there stay where they are on the screen.
    void addCube(const Ref<SnapCube>& cube);
    /// At the right end, without asking.
    void addCubeBlind(const Ref<SnapCube>& cube);
    /// All of the other stack's cubes at the nearer end. The other stack ends.
    void addCubes(const Ref<SnapCubeContainer>& other);
    /// Breaks the stack before cube `index` (from 1): the rest becomes a new stack a little to the right.
    void splitStacks(int index);
    void update();

    const std::vector<Ref<SnapCube>>& snapCubeList() const { return _snapCubeList; }
    const std::vector<Ref<SplitStackButton>>& splitButtons() const { return _splitButtons; }
    const Ref<ValueLine>& valueLine() const { return _valueLine; }
    /// Hands the cubes over and ends the stack.
    std::vector<Ref<SnapCube>> absorbCubes();

    void setSplitVisible(bool visible);
    void setValuesVisible(bool visible);
    void activateListeners(bool state) override;
    void destroy() override;

    Report onCreate, onDelete, onPickUp, onDrop;

private:
    void pressed(MouseEvent& event);
    void follow();
    void released();
    double centre() const;

    std::vector<Ref<SnapCube>> _snapCubeList;
    std::vector<Ref<SplitStackButton>> _splitButtons;
    Ref<Sprite> _cubeLayer;
    Ref<Sprite> _splitLayer;
    Ref<ValueLine> _valueLine;
    Ref<PointerDrag> _drag;
    QPointF _grip;
    bool _listening = false;
    bool _destroyed = false;
};

} // namespace vistrel
