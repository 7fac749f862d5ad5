#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "toolFramework/objectTypes/shapes/FlatShapes.h"

namespace vistrel {

class AssetLibraryLoader;

/// One element of a series: a flat shape about its centre, or a 40 by 40 picture from its top-left corner, shown in
/// full, as a shadow, dotted or as a small marker. Setting a field does not redraw; the owner calls drawShape().
class reeksAfmakenObject final : public Sprite, public IDestroyableComponent, public FlatShapes::Placed {
public:
    enum Look : int { FULL = -1, MARKER = 0, SHADOW = 1, DOT = 2 };

    struct Options {
        int x = 0, y = 0;
        int shape = 0;
        int color = 0;
        bool fill = true;
        int rotation = 0;
        bool vormOn = true;
        int illustratieIndex = 0;
        int typeShadowDot = FULL;
        QString illustratieType = "a";
    };

    reeksAfmakenObject(Ref<AssetLibraryLoader> library, const Options& options);

    void drawShape();
    /// The library name of a picture in a look; empty for a set, number or look that has none.
    static QString pictureName(const QString& set, int index, int look);
    void destroy() override;

    bool vormOn = true;
    int illustratieIndex = 0;
    QString illustratieType = "a";
    int typeShadowDot = FULL;

private:
    Ref<AssetLibraryLoader> _library;
};

} // namespace vistrel
