/*
 * Keeps a card with a text and an optional icon, centred on the sprite's own x = 0, so the parent
 * places it by its middle. setText() and setIcon() both end in layout(), which measures the label,
 * redraws the box and places the parts again.
 */
#include "tools/topo2/views/TopoPracticeCurrentItemView.h"

#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel {

namespace {

constexpr double HEIGHT = 40, PADDING = 18, ICON_ROOM = 30, MIN_WIDTH = 160;

} // namespace

TopoPracticeCurrentItemView::TopoPracticeCurrentItemView()
{
    setName("practiceCurrentItemView");
    _label = _card->addChild(make<TextField>(TextField::Options{
        .format = BaseStyles::uiTextFormat().with({.size = 20, .color = BaseStyles::colorBlue, .bold = true}),
        .autoSize = AutoSize::Left,
        .mouseEnabled = false}));
    setMouseChildren(false);
    layout();
}

QString TopoPracticeCurrentItemView::text() const
{
    return _label->text();
}

void TopoPracticeCurrentItemView::setText(const QString& text)
{
    _label->setText(text);
    layout();
}

void TopoPracticeCurrentItemView::setIcon(const Ref<DisplayObject>& picture)
{
    // The old picture leaves the card first, else both would show.
    if (_icon)
        _card->removeChild(_icon);
    _icon = picture;
    if (_icon)
        _card->addChild(_icon);
    layout();
}

void TopoPracticeCurrentItemView::layout()
{
    const double room = _icon ? ICON_ROOM : 0;
    // A label 100 wide needs 136 and gets the least width, 160; with an icon it needs 166.
    const double width = std::max(MIN_WIDTH, _label->width() + 2 * PADDING + room);
    auto& graphics = _card->graphics();
    graphics.clear();
    DrawRoundedBox::drawContentBox(graphics, {-width / 2, 0, width, HEIGHT}, {.rounding = 14, .borderWidth = 2});
    // Icon and label are centred as one group: in that card of 166 the group starts at -65 and the
    // label at -35.
    const double start = -width / 2 + (width - _label->width() - room) / 2;
    if (_icon) {
        const QRectF bounds = _icon->getBounds(_icon);
        // Takes off the picture's own centre, as its origin need not be its corner.
        _icon->setPosition(start + ICON_ROOM / 2 - bounds.center().x(), HEIGHT / 2 - bounds.center().y());
    }
    _label->setPosition(start + room, (HEIGHT - _label->height()) / 2);
    _card->setVisible(!_label->text().isEmpty());
}

void TopoPracticeCurrentItemView::destroy()
{
    _icon = {};
    removeChildren();
}

} // namespace vistrel
