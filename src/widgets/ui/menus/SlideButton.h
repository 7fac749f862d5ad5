#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "widgets/ui/links/ZdBaseButton.h"
#include "widgets/ui/menus/Category.h"

namespace vistrel {

/// The button of one category in a ZdSlideMenu: a face that grows with its title, over a line.
class SlideButton final : public ZdBaseButton, public virtual IDestroyableComponent {
public:
    enum class Role {
        /// In the menu's column.
        Main,
        // In the panel that slides over it.
        Heading,
        Sub,
        Back,
    };

    SlideButton(const Ref<Category>& category, Role role, double width, Callback<void(SlideButton&)> onClick);

    const Ref<Category>& category() const { return _category; }
    Role role() const { return _role; }
    bool selected() const { return _selected; }
    void setSelected(bool selected);
    /// A disabled button ignores the pointer.
    void setEnabled(bool enabled);

    void doOver() override { showHover(_enabled); }
    void doOut() override { showHover(false); }
    void doUp() override;
    bool prevent() const override { return false; }
    void destroy() override;

private:
    void showHover(bool hovered);
    void reDraw();

    Ref<Category> _category;
    Role _role;
    QSizeF _face;
    Callback<void(SlideButton&)> _onClick;
    bool _selected = false;
    bool _hovered = false;
    bool _enabled = true;
};

} // namespace vistrel
