/*
 * Builds a menu button for one category, with a label, an optional icon and a background that
 * shows selection and hovering. The constructor fixes the layout from the role and the label's
 * height; later state changes only redraw the background through reDraw(). A click is passed to
 * the owner with the button itself, and selecting is left to the owner.
 */
#include "widgets/ui/menus/SlideButton.h"

#include "core/style/BaseStyles.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/Centring.h"

namespace vistrel {

namespace {

constexpr double MIN_HEIGHT = 25;
constexpr double LABEL_MARGIN = 6;
constexpr double ICON_COLUMN = 34;
constexpr double MAX_ICON_HEIGHT = 21;
constexpr double ICON_INDENT = 30;
constexpr double SUB_INDENT = 12;
constexpr Rgb SELECTED_COLOR = 0xF9CC0F;

} // namespace

SlideButton::SlideButton(const Ref<Category>& category, Role role, double width, Callback<void(SlideButton&)> onClick)
    : _category(category), _role(role), _onClick(std::move(onClick))
{
    const Ref<DisplayObject> icon = role == Role::Main ? category->icon : nullptr;
    // The label starts at 36 beside an icon, at 18 for a sub-category and at 6 otherwise. Its
    // width shrinks by the same amount, so the right margin stays 6.
    const double labelX = LABEL_MARGIN + (icon ? ICON_INDENT : role == Role::Sub ? SUB_INDENT : 0);
    const auto label = addChild(
        make<ZdLabelSizeColor>({.text = category->title,
                                .size = BaseStyles::fontSize12,
                                .width = width - labelX - LABEL_MARGIN,
                                .font = role == Role::Sub ? BaseStyles::defaultFontRegular : BaseStyles::defaultFont,
                                .bold = role != Role::Sub,
                                .multiline = true}));
    // A long title wraps and makes the button taller. A label 30.2 high gives 31 + 4 = 35, while
    // one 18 high gives 22 and is raised to the minimum of 25.
    _face = {width, std::max(MIN_HEIGHT, std::ceil(label->height()) + 4)};
    label->setPosition(labelX, centredOnPixel(label->height(), _face.height()));
    if (icon) {
        // Tall icons are scaled down from their present scale and small ones are not enlarged. An
        // icon 42 high at scale 1 gets 0.5. This has to happen before centring, which uses the
        // final size.
        if (icon->height() > MAX_ICON_HEIGHT)
            icon->setScale(icon->scaleY() * MAX_ICON_HEIGHT / icon->height());
        addChild(icon)->setPosition(centredOnPixel(icon->width(), ICON_COLUMN),
                                    centredOnPixel(icon->height(), _face.height()));
    }
    reDraw();
}

void SlideButton::setSelected(bool selected)
{
    if (std::exchange(_selected, selected) != selected)
        reDraw();
}

void SlideButton::setEnabled(bool enabled)
{
    _enabled = enabled;
    // A disabled button drops its hover colour at once but keeps its selection.
    if (!enabled)
        showHover(false);
}

void SlideButton::showHover(bool hovered)
{
    if (std::exchange(_hovered, hovered) != hovered)
        reDraw();
}

void SlideButton::doUp()
{
    if (_enabled)
        _onClick(*this);
}

void SlideButton::reDraw()
{
    const bool inColumn = _role == Role::Main;
    const Rgb standard = inColumn ? BaseStyles::colorWhite : BaseStyles::colorBlue_15;
    graphics().clear();
    graphics().fillRect({{}, _face}, _selected || _hovered ? SELECTED_COLOR : standard);
    // The dividing line lies just below the face, so the drawing is one pixel taller than `_face`.
    // Its colour is the standard fill of the opposite kind of button, which keeps it visible.
    graphics().fillRect({0, _face.height(), _face.width(), 1},
                        inColumn ? BaseStyles::colorBlue_15 : BaseStyles::colorWhite);
}

void SlideButton::destroy()
{
    // Disabling comes with dropping the callback, so that doUp() does not call an empty one.
    _enabled = _hovered = false;
    _onClick = {};
    graphics().clear();
    removeChildren();
}

} // namespace vistrel
