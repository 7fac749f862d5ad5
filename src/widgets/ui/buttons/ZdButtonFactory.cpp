/*
 * Builds toolbar buttons by adjusting the caller's options before ZdButton is constructed. The
 * tool, sub and bitmap variants all go through getToolButton, so a change there reaches all three.
 */
#include "widgets/ui/buttons/ZdButtonFactory.h"

#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"

namespace vistrel::ZdButtonFactory {

Ref<ZdButton> getToolButton(ZdButton::Options options, Fires fires)
{
    // Overwrites whatever the caller put in callbackOnMouseUp; `fires` alone decides.
    options.callbackOnMouseUp = fires == Fires::OnRelease;
    return make<ZdButton>(std::move(options));
}

Ref<ZdButton> getToolSubButton(ZdButton::Options options, Fires fires)
{
    return getToolButton(std::move(options), fires);
}

Ref<ZdButton> getBitmapButton(const std::vector<Ref<BitmapData>>& pictures, QSizeF size, ZdButton::Options options,
                              Fires fires)
{
    const auto background = [&](std::size_t index) -> Ref<DisplayObject> {
        // A missing or null picture leaves its state without a background: with two pictures,
        // disabled has none.
        if (index >= pictures.size() || !pictures[index])
            return {};
        const auto bitmap = make<Bitmap>(pictures[index]);
        // A QSizeF is empty if either side is zero or less, so 40 by 0 also keeps the picture's
        // own size.
        if (!size.isEmpty()) {
            bitmap->setWidth(size.width());
            bitmap->setHeight(size.height());
        }
        return bitmap;
    };
    auto button = getToolButton(std::move(options), fires);
    button->setStyleBackgroundObject(
        {.out = background(0), .over = background(1), .disabled = background(2), .okToBitmap = false});
    return button;
}

} // namespace vistrel::ZdButtonFactory
