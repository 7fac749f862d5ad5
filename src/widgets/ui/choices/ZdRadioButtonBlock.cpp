/*
 * Builds a tile from its options and recolours it when the selection changes. Picture and text
 * stand side by side in _content, which is aligned in the tile as one block, while the background
 * goes on the tile's own graphics. A release just runs the callback; the selected look is set from
 * outside through setSelected.
 */
#include "widgets/ui/choices/ZdRadioButtonBlock.h"

#include "widgets/ui/choices/ChoiceTile.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/Centring.h"

namespace vistrel {

ZdRadioButtonBlock::ZdRadioButtonBlock(const Options& options) : _size(options.width, options.height)
{
    if (const auto& picture = options.picture) {
        // Width and height are checked separately. In a tile 100 wide with a scale of 0.8, a
        // picture 120 wide is set to 80, and one 90 wide keeps its width.
        if (picture->width() > options.width)
            picture->setWidth(options.width * options.pictureScale);
        if (picture->height() > options.height)
            picture->setHeight(options.height * options.pictureScale);
        _content->addChild(picture);
    }
    if (options.text) {
        _label = _content->addChild(make<ZdLabelSizeColor>(*options.text, ChoiceTile::TEXT_SIZE));
        _label->setX(options.picture ? options.picture->x() + options.picture->width() : 0);
    }
    // Measured before the parts are moved, since moving them could change the height they are
    // centred in.
    const QSizeF content(_content->width(), _content->height());
    for (const auto& part : _content->children())
        part->setY(centredOnPixel(part->height(), content.height()));

    const auto place = [&](Qt::AlignmentFlag start, Qt::AlignmentFlag end, double size, double room) {
        // The start flag wins over the end flag. Content 60 wide in a tile 100 wide goes to 0 with
        // AlignLeft and to 40 with AlignRight.
        return options.align & start ? 0 : options.align & end ? room - size : centredOnPixel(size, room);
    };
    _content->setPosition(place(Qt::AlignLeft, Qt::AlignRight, content.width(), options.width),
                          place(Qt::AlignTop, Qt::AlignBottom, content.height(), options.height));
    ZdRadioButtonBlock::setSelected(false);
}

void ZdRadioButtonBlock::setSelected(bool selected)
{
    _selected = selected;
    graphics().clear();
    ChoiceTile::draw(graphics(), _size, selected);
    if (_label)
        _label->setLabelColor(ChoiceTile::textColor(selected));
}

void ZdRadioButtonBlock::setText(const QString& text)
{
    if (!_label)
        return;
    _label->setText(text);
    // The label's x counts from _content, so the x of _content is taken off to centre the label in
    // the tile itself.
    _label->setX(centredOnPixel(_label->width(), _size.width()) - 1 - _content->x());
}

void ZdRadioButtonBlock::destroy()
{
    _onClick = {};
    destroyAndReset(_label);
    removeChildren();
}

} // namespace vistrel
