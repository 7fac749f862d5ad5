#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "widgets/ui/progress/ProgressRing.h"

namespace vistrel {

class IIconsIntFace;

/// The busy indicator: an icon inside an arc that grows, shrinks and revolves once it is started.
class ZdLoadingIcon final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    static constexpr int DEFAULT_SIZE = 120;

    /// Without an icon source there is only the arc.
    explicit ZdLoadingIcon(const Ref<IIconsIntFace>& icons, int size = DEFAULT_SIZE, Rgb color = BaseStyles::colorBlue);

    /// A stopped arc stays as it is, and goes on from there.
    void animate(bool state);
    void activateListeners(bool state) override { animate(state); }
    void destroy() override;

private:
    void step();

    Ref<Shape> _arc = addChild(make<Shape>());
    ProgressRing _ring;
    int _start = 0;
    int _length = 0;
    bool _shrinking = false;
};

} // namespace vistrel
