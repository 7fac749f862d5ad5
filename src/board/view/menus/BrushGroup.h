#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "platform/graphics/Color.h"

#include <array>

namespace vistrel {

class DisplayObjectContainer;
class Vistrel;
class ZdBarGroup;
class ZdColorPicker;
class ZdFlyoutArea;
class ZdInkoraBrushSize;
class ZdInkoraColorPicker;
struct BrushSettings;

/// The menu bar's swatches for line width, line colour and fill, with their flyouts. They show the brush of the
/// active mode or, in the transform mode, of the selection, and only as far as that can be changed.
class BrushGroup final : public IContainsLanguage {
public:
    /// Puts the group and the flyouts into the holder.
    BrushGroup(Vistrel& mainApp, DisplayObjectContainer& holder);

    Ref<ZdBarGroup> group() const { return _group; }
    void setBrushProperties(const BrushSettings& brush);
    void setLineColor(Rgb color);
    bool flyoutOpen() const;
    void resetLanguage() override;

private:
    enum Item { SIZE, LINE, FILL, ITEM_COUNT };
    using Shown = std::array<bool, ITEM_COUNT>;

    void update();
    Shown itemsForMode() const;
    /// Also takes over the selection's brush.
    Shown itemsForSelection();
    void opened(Item item);
    void closed();
    void showPenSettings(Item item);

    Vistrel& _mainApp;
    Ref<ZdInkoraBrushSize> _sizes;
    Ref<ZdInkoraColorPicker> _lineColors;
    Ref<ZdColorPicker> _fillColors;
    std::array<Ref<ZdFlyoutArea>, ITEM_COUNT> _flyouts;
    Ref<ZdBarGroup> _group;
};

} // namespace vistrel
