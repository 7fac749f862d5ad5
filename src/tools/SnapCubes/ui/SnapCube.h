#pragma once

#include "platform/graphics/Color.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"

namespace vistrel {

class AssetLibraryLoader;

/// One interlocking cube, its body in one of the tray's colours.
class SnapCube final : public ICloneAble {
public:
    SnapCube(const Ref<AssetLibraryLoader>& lib, Rgb color);

    Ref<ICloneAble> clone() const override;
    Rgb color() const { return _color; }
    /// Paints the body; the shading keeps its look.
    void setColor(Rgb color);
    void destroy() override;

private:
    Ref<AssetLibraryLoader> _lib;
    Rgb _color;
    Ref<MovieClip> _picture;
};

} // namespace vistrel
