#pragma once

#include "toolFramework/ToolAppBase.h"

#include <array>
#include <vector>

namespace vistrel {

class DragCreateClone;
class ICloneAble;
class ValueItemWedge;
class XRow;
class ZdButton;
class ZdCheckbox;
class ZdValueContainerCircle;

/// Fractions built from pie pieces: empty circles and wedges of one whole down to one twelfth are dragged from the
/// inventory onto the work area, and a wedge dropped on a circle turns to lie beside the ones already there.
class FractionPieDocClass_495 final : public ToolAppBase {
public:
    static constexpr int LARGEST_DENOMINATOR = 12;
    static constexpr double WIDTH = 850, WORK_HEIGHT = 343, INVENTORY_Y = 350, INVENTORY_HEIGHT = 135, DIVIDER = 159;
    static constexpr double DIAMETER = 100;
    /// A stored state beyond this many pieces is cut off.
    static constexpr int MAX_ITEMS = 400;

    FractionPieDocClass_495();

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    const std::vector<Ref<ZdValueContainerCircle>>& containers() const { return _containers; }
    const std::vector<Ref<ValueItemWedge>>& looseWedges() const { return _loose; }
    Ref<DragCreateClone> containerSource() const { return _containerSource; }
    /// The source of wedges of 1/n.
    Ref<DragCreateClone> wedgeSource(int denominator) const { return _wedgeSources.at(std::size_t(denominator - 1)); }
    Ref<Sprite> itemLayer() const { return _itemLayer; }
    /// The colour of a wedge of 1/n.
    static Rgb colorOf(int denominator);

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void pickedUp(const Ref<ICloneAble>& item);
    void dropped(const Ref<ICloneAble>& item);
    void dropWedge(const Ref<ValueItemWedge>& wedge);
    bool overlapsWorkArea(const DisplayObject& item) const;
    Ref<ZdValueContainerCircle> holderOf(const Ref<ValueItemWedge>& wedge) const;
    void shrinkAway(const Ref<ICloneAble>& item);
    void clear();
    void showLabels(bool shown);
    Ref<ValueItemWedge> makeWedge(double denominator);

    Ref<Sprite> _itemLayer;
    Ref<DragCreateClone> _containerSource;
    std::array<Ref<DragCreateClone>, LARGEST_DENOMINATOR> _wedgeSources;
    std::vector<Ref<ZdValueContainerCircle>> _containers;
    std::vector<Ref<ValueItemWedge>> _loose;
    Ref<XRow> _row;
    Ref<ZdButton> _refresh;
    Ref<ZdCheckbox> _labels;
};

} // namespace vistrel
