/*
 * Fits a picture once, at construction, into a box of fixed size, and from then on only redraws
 * the box when the selection changes. Releasing the mouse runs the callback and leaves the
 * selection alone, so the rim changes only through setSelected(). The size reported outward is the
 * one passed in, whatever the picture measures.
 */
#include "tools/mindmap/views/MindMapSettingsPreview.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel::mindmap {

MindMapSettingsPreview::MindMapSettingsPreview(double width, double height, const Ref<DisplayObject>& picture)
    : _width(width), _height(height), _picture(picture)
{
    const double innerWidth = width - 8;
    const double innerHeight = height - 8;
    const auto fit = [&](double toWidth, double toHeight) {
        // The smaller ratio decides, so both sides fit: a picture of 184 by 92 in a tile of 100 by
        // 100 gets min(0.5, 1) and shrinks to 92 by 46. One that already fits keeps its scale.
        const double scale = std::min(toWidth / picture->width(), toHeight / picture->height());
        if (scale < 1)
            picture->setScale(picture->scaleX() * scale);
    };
    if (picture->width() > 0 && picture->height() > 0)
        fit(innerWidth, innerHeight);
    // Reads the size after the fit and lands on whole pixels: 92 by 46 in 100 by 100 goes to (4,
    // 27).
    picture->setPosition(double(int(width - picture->width()) >> 1), double(int(height - picture->height()) >> 1));
    if (const auto interactive = as<InteractiveObject>(picture.object()))
        interactive->setMouseEnabled(false);
    addChild(picture);
    setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_UP, {this, [this](MouseEvent&) {
                                                if (_onClick)
                                                    _onClick();
                                            }});
    draw();
}

void MindMapSettingsPreview::setSelected(bool selected)
{
    _selected = selected;
    draw();
}

void MindMapSettingsPreview::draw()
{
    graphics().clear();
    // While unselected the outline has the white of the fill, so no rim can be seen.
    DrawRoundedBox::drawContentBox(graphics(), {0, 0, _width, _height},
                                   {.color = BaseStyles::colorWhite,
                                    .outlineColor = _selected ? BaseStyles::colorYellow : BaseStyles::colorWhite,
                                    .rounding = 4});
}

void MindMapSettingsPreview::destroy()
{
    _picture.reset();
    _onClick = {};
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::mindmap
