#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

/// A clickable ground for the picture that is added to it: unseen at rest, pale blue under the pointer and yellow while
/// it is checked.
class ZdMouseOverArea final : public ZdBaseButton, public virtual IDestroyableComponent {
public:
    ZdMouseOverArea(QSizeF size, Callback<void()> onClick);

    bool checked() const { return _checked; }
    void setChecked(bool checked);

    void doOver() override { draw(true); }
    void doOut() override { draw(false); }
    void doUp() override { _onClick(); }
    /// Lets a scroll area round it be dragged.
    bool prevent() const override { return false; }
    void destroy() override;

private:
    void draw(bool hovered);

    QSizeF _size;
    Callback<void()> _onClick;
    bool _checked = false;
};

} // namespace vistrel
