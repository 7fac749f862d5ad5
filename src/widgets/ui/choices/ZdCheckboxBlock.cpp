/*
 * Keeps the state and release handling of the check box and replaces its drawing: drawBox paints a
 * tile, then colours and centres the label.
 */
#include "widgets/ui/choices/ZdCheckboxBlock.h"

#include "platform/text/TextField.h"
#include "widgets/ui/choices/ChoiceTile.h"

namespace vistrel {

ZdCheckboxBlock::ZdCheckboxBlock(const QString& label, QSizeF size, Callback<void()> onClick)
    : ZdCheckbox({.label = label,
                  .onClick = std::move(onClick),
                  .textFormat = BaseStyles::uiTextFormat().with({.size = ChoiceTile::TEXT_SIZE})}),
      _size(size)
{
    // While the base constructor runs, its own drawBox is used, so the tile needs this second
    // update.
    updateDisplayState();
}

void ZdCheckboxBlock::drawBox(Graphics& graphics)
{
    ChoiceTile::draw(graphics, _size, selected());
    if (const auto& field = textField()) {
        field->setTextColor(ChoiceTile::textColor(selected()));
        field->setPosition((_size.width() - field->width()) / 2, (_size.height() - field->height()) / 2);
    }
}

} // namespace vistrel
