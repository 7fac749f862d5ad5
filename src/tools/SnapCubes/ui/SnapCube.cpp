/*
 * Draws one cube from the library clip "SnapCube" and tints only its "bg" child, keeping the
 * colour as well so that clone can build an equal cube from the same library.
 */
#include "tools/SnapCubes/ui/SnapCube.h"

#include "toolFramework/AssetLibraryLoader.h"

namespace vistrel {

SnapCube::SnapCube(const Ref<AssetLibraryLoader>& lib, Rgb color)
    : _lib(lib), _color(color), _picture(addChild(lib->instanceClip("SnapCube")))
{
    setColor(color);
}

Ref<ICloneAble> SnapCube::clone() const
{
    return make<SnapCube>(_lib, _color);
}

void SnapCube::setColor(Rgb color)
{
    _color = color;
    if (_picture)
        _picture->find("bg")->setTint(color);
}

void SnapCube::destroy()
{
    removeChildren();
    _picture.reset();
    _lib.reset();
    removeFromParent();
}

} // namespace vistrel
