#include "widgets/ui/combos/ZdComboBoxItems.h"

#include "platform/render/TreePainter.h"

#include <QPainter>

namespace vistrel {

namespace {

constexpr double FIELD_HEIGHT = 27, ICON_X = 9, ARROW_ROOM = 23;

/// Shows another object a second time.
class Likeness final : public DisplayObject {
public:
    explicit Likeness(const Ref<DisplayObject>& original) : _original(original)
    {
        setMatrix(original->matrix());
        setColorTransform(original->colorTransform());
    }

protected:
    std::optional<QRectF> contentBounds(bool) const override { return _original->getBounds(); }
    void paintContent(PaintContext& context) const override
    {
        TreePainter::draw(context.painter, *_original, {}, context.colors);
    }

private:
    Ref<DisplayObject> _original;
};

} // namespace

ZdComboBoxTextItem::ZdComboBoxTextItem(const QString& text, double width, double height, bool multiline)
    : _field(addChild(make<TextField>({.text = text,
                                       .format = BaseStyles::uiTextFormat(),
                                       .width = width - 30,
                                       .autoSize = AutoSize::Left,
                                       .multiline = multiline,
                                       .wordWrap = multiline})))
{
    const QRectF box(0, 0, width, height + std::max(_field->numLines() - 1, 0) * _field->getLineMetrics(0).height);
    graphics().fillRect(box, BaseStyles::colorWhite);
    setScrollRect(box);
    setMouseChildren(false);
    setButtonMode(true);
    restyle({}, 5);
}

void ZdComboBoxTextItem::restyle(const TextFormat& format, double x)
{
    _field->applyFormat(format);
    _field->setPosition(x, std::floor((height() - _field->height()) / 2));
    ZdComboBoxTextItem::setSelected(_selected);
}

void ZdComboBoxTextItem::setSelected(bool selected)
{
    _selected = selected;
    _field->setTextColor(selected ? BaseStyles::colorYellow : BaseStyles::colorBlue);
}

ZdComboBoxTextItemCategory::ZdComboBoxTextItemCategory(const QString& text, double width,
                                                       const Ref<ZdComboBoxTextItemCategory>& mainItem)
    : ZdComboBoxTextItem(text, width, 28), _mainItem(mainItem)
{
    setMouseEnabled(bool(mainItem));
    if (mainItem)
        restyle(BaseStyles::uiTextFormatRegular(), 12);
}

ZdComboBoxItemGraphical::ZdComboBoxItemGraphical(const QString& text, double width, double height,
                                                 const TextFormat& format)
    : ZdComboBoxTextItem(text, width, height), _format(format.with({.color = BaseStyles::colorBlue}))
{
    restyle(_format, 5);
}

void ZdComboBoxItemGraphical::addIcon(const Ref<DisplayObject>& icon)
{
    removeChild(std::exchange(_icon, icon));
    if (icon)
        addChild(icon)->setPosition(ICON_X, (height() - icon->height()) / 2);
    restyle(_format, icon ? ICON_X + icon->width() + 5 : 5);
}

Ref<DisplayObject> ZdComboBoxItemGraphical::getSelectedContainer()
{
    if (_selectedContainer)
        return _selectedContainer;
    _selectedContainer = make<Sprite>();
    _selectedContainer->setMouseEnabled(false);
    _selectedContainer->setMouseChildren(false);
    // A long name ends at the arrow, rather than running out of the box.
    _selectedContainer->setScrollRect(QRectF(0, 0, width() - ARROW_ROOM, FIELD_HEIGHT));
    if (_icon)
        _selectedContainer->addChild(make<Likeness>(_icon));
    _selectedContainer->addChild(make<TextField>({.text = text(), .format = _format, .autoSize = AutoSize::Left}))
        ->setX(txtLabel()->x());
    for (const auto& part : _selectedContainer->children())
        part->setY(std::floor((FIELD_HEIGHT - part->height()) / 2));
    return _selectedContainer;
}

void ZdComboBoxItemGraphical::destroy()
{
    ZdComboBoxTextItem::destroy();
    if (_selectedContainer)
        _selectedContainer->removeFromParent();
}

} // namespace vistrel
