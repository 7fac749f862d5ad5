/*
 * Ties tray, stacks and counter together through callbacks: creators and stacks report their drops
 * to the tool, which then adds, joins or removes stacks in one list. The count, the display modes
 * and the saved state all work from that list. appInit builds the parts and destroy lets go of
 * them.
 */
#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class DragCreateClone;
class ICloneAble;
class SnapCube;
class SnapCubeContainer;
class ZdButton;
class ZdCounterView;

/// Interlocking cubes: children pull cubes of ten colours from a tray, snap them into stacks, join stacks and break
/// them apart, and see each stack's number or the count of all cubes.
class SnapCubesDocClass_494 final : public ToolAppBase {
public:
    SnapCubesDocClass_494();

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    void reportNewContainer(const Ref<SnapCubeContainer>& stack);
    void reportDestroyedContainer(const Ref<SnapCubeContainer>& stack);

    const std::vector<Ref<SnapCubeContainer>>& containers() const { return _containers; }
    const std::vector<Ref<DragCreateClone>>& creators() const { return _creators; }
    const Ref<ZdCounterView>& counter() const { return _answerReaveler; }
    const Ref<Sprite>& workLayer() const { return _workLayer; }
    bool detachMode() const;
    bool valueMode() const;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildTray();
    void buildMenu();
    void cubeDropped(const Ref<ICloneAble>& clone);
    void stackDropped(const Ref<SnapCubeContainer>& stack);
    bool onWorkArea(const DisplayObject& object) const;
    void keepInside(const Ref<SnapCubeContainer>& stack);
    void reset();
    void toggleDetach();
    void toggleValue();
    void applyModes();
    void updateCount();

    Ref<Sprite> _workArea;
    Ref<Sprite> _toolBox;
    Ref<Sprite> _workLayer;
    Ref<Sprite> _uiLayer;
    // In the order of the colour list, since a saved cube is restored by its index here.
    std::vector<Ref<DragCreateClone>> _creators;
    // Holds each stack once; one that is missing here is neither counted nor saved.
    std::vector<Ref<SnapCubeContainer>> _containers;
    Ref<ZdCounterView> _answerReaveler;
    Ref<ZdButton> _resetButton;
    Ref<ZdButton> _detachButton;
    Ref<ZdButton> _valueButton;
    // The scale that makes a cube 50 wide, set while the tray is built and used again for restored
    // cubes.
    double _cubeScale = 1;
    bool _appInitialized = false;
};

} // namespace vistrel
