/*
 * Keeps a bar with wrapped text inside a sprite whose scroll rectangle clips it, so that the bar
 * can rise from below without showing outside. setTitle() must come before slideInto(), which
 * takes the distance from the bar's height.
 */
#include "toolFramework/ui/enlarge/TextBarOverlay.h"

#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace vistrel {

TextBarOverlay::TextBarOverlay()
    : _text(_bar->addChild(make<TextField>(
          {.format = BaseStyles::uiTextFormat().with({.size = BaseStyles::fontSize14, .color = BaseStyles::colorWhite}),
           .autoSize = AutoSize::Left,
           .multiline = true,
           .wordWrap = true})))
{
    _text->setPosition(2, 2);
    setVisible(false);
}

void TextBarOverlay::setTitle(const QString& title, double barWidth, Rgb color)
{
    constexpr double LOWEST = 24;
    _text->setWidth(barWidth - 20);
    _text->setText(title);
    _bar->graphics().clear();
    // A text 20 high gets the lowest bar, 24; one 30 high gets 34.
    _bar->graphics().fillRect({0, 0, barWidth, _text->height() < LOWEST ? LOWEST : _text->height() + 4}, color);
}

void TextBarOverlay::slideInto(const QRectF& frame)
{
    setScrollRect(QRectF(0, 0, frame.width(), barHeight()));
    setPosition(frame.left(), frame.bottom() - barHeight());
    setVisible(true);
    _bar->setY(barHeight());
    Tween::to(_bar, 0.5s, {.y = 0, .overwriteAll = true});
}

} // namespace vistrel
