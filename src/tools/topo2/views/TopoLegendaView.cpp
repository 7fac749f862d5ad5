/*
 * Draws a legend as two children of one sprite, the full card and a small title card, of which one
 * is visible at a time. The constructor builds both and places the small card from the measured
 * height of the full one, so the texts have to be in before it measures. A click anywhere on the
 * sprite goes through pressed() to toggleLegenda(), which flips `_open` and sets both cards from
 * it.
 */
#include "tools/topo2/views/TopoLegendaView.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel {

TopoLegendaView::TopoLegendaView(const Ref<DisplayObject>& picture, const std::vector<QPointF>& textPositions,
                                 const QStringList& texts, int index)
    : _index(index)
{
    setName(QString("legenda%1").arg(index));
    if (picture)
        _body->addChild(picture);
    // Texts and places are paired by index, and the shorter list ends the loop: three places with
    // two texts give two fields.
    for (std::size_t i = 0; i < textPositions.size() && i < std::size_t(texts.size()); ++i) {
        const bool title = i == 0;
        const auto field = _body->addChild(make<TextField>(TextField::Options{
            .text = texts.at(qsizetype(i)),
            .format = BaseStyles::uiTextFormat().with(
                {.size = title ? 12.0 : 11.0, .color = title ? BaseStyles::colorBlue : Rgb(0x333333), .bold = title}),
            .autoSize = AutoSize::Left,
            .mouseEnabled = false}));
        field->setPosition(textPositions[i]);
        _texts.push_back(field);
    }
    // Folded, only the title shows, on a small card.
    const QString title = texts.isEmpty() ? QString() : texts.front();
    const auto label = _folded->addChild(make<TextField>(TextField::Options{
        .text = title + "  +",
        .format = BaseStyles::uiTextFormat().with({.size = 12, .color = BaseStyles::colorBlue, .bold = true}),
        .autoSize = AutoSize::Left,
        .mouseEnabled = false}));
    label->setPosition(8, 4);
    DrawRoundedBox::drawContentBox(_folded->graphics(), {0, 0, label->width() + 16, label->height() + 8},
                                   {.rounding = 12});
    // It folds towards its lower edge, which stays where it is.
    const double open = _body->getBounds(_body).bottom();
    // The small card is the label's height plus 8, so both lower edges meet: with a bottom at 120
    // and a label 16 high, it runs from 96 to 120.
    _folded->setY(open - label->height() - 8);
    _folded->setVisible(false);
    addEventListener(MouseEvent::CLICK, {this, &TopoLegendaView::pressed});
}

void TopoLegendaView::toggleLegenda()
{
    _open = !_open;
    _body->setVisible(_open);
    _folded->setVisible(!_open);
}

void TopoLegendaView::pressed(MouseEvent& event)
{
    // Keeps the click from also reaching listeners on the parents.
    event.stopPropagation();
    toggleLegenda();
}

void TopoLegendaView::destroy()
{
    removeEventListener(MouseEvent::CLICK, {this, &TopoLegendaView::pressed});
    _texts.clear();
    removeChildren();
}

} // namespace vistrel
