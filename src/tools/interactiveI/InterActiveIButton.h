#pragma once

#include "core/interfaces/input/IMouseInputControlable.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// The round information button on the page: three discs in the house blues with the tool's icon on top. The stage's
/// pointer router calls it on release.
class InterActiveIButton final : public Sprite,
                                 public virtual IMouseInputControlable,
                                 public virtual IDestroyableComponent {
public:
    explicit InterActiveIButton(double size);

    /// Replaces what lies on the discs.
    void addIcon(const Ref<DisplayObject>& icon);
    void setOnClick(Callback<void()> onClick) { _onClick = std::move(onClick); }
    /// 0 opens the edit flyout, 1 the card; the tool keeps it.
    int mode() const { return _mode; }
    void setMode(int mode) { _mode = mode; }
    /// The size of the tool on the screen.
    double scale() const;

    void doOver() override {}
    void doOut() override {}
    void doDown() override {}
    void doUp() override { _onClick(); }
    void destroy() override;

private:
    Ref<Sprite> _icon = addChild(make<Sprite>());
    Callback<void()> _onClick;
    int _mode = 0;
};

} // namespace vistrel
