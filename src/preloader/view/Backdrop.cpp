#include "preloader/view/Backdrop.h"

#include "platform/display/Shape.h"

#include <cmath>

namespace vistrel::preloader {

namespace {

constexpr Rgb DARK = 0x8CB7E8, LIGHT = 0xBCD5F2;
// One breath takes 320 frames, from dark to light and back. Each step repaints nearly the whole screen, so the breath
// goes in steps that an eye does not count rather than in the smallest steps that a colour can take.
constexpr int FRAMES_A_STEP = 20, STEPS = 8;

} // namespace

Backdrop::Backdrop()
{
    for (auto& strip : _strips)
        strip = addChild(make<Shape>());
    addEventListener(Event::ENTER_FRAME, {this, &Backdrop::pulse});
}

void Backdrop::cover(QSizeF size, const QRectF& hole)
{
    // Whole points, and the strips beside the hole reach a point into those above and below it: on a scaled screen a
    // whole point may end inside a pixel, where two strips that only met would each half cover it and leave a light
    // line. An empty hole leaves all of it to the first.
    const QRectF all({}, size);
    const QRectF inner = hole & all;
    const double left = std::ceil(inner.left()), top = std::ceil(inner.top());
    const double right = std::max(left, std::floor(inner.right())), bottom = std::max(top, std::floor(inner.bottom()));
    const double besideTop = std::max(0.0, top - 1), besideBottom = std::min(size.height(), bottom + 1);
    const std::array<QRectF, 4> parts{
        inner.isEmpty() ? all : QRectF(0, 0, size.width(), top),
        inner.isEmpty() ? QRectF() : QRectF(0, bottom, size.width(), size.height() - bottom),
        inner.isEmpty() ? QRectF() : QRectF(0, besideTop, left, besideBottom - besideTop),
        inner.isEmpty() ? QRectF() : QRectF(right, besideTop, size.width() - right, besideBottom - besideTop),
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        _strips[i]->graphics().clear();
        if (!parts[i].isEmpty())
            _strips[i]->graphics().fillRect(parts[i], DARK);
    }
}

void Backdrop::pulse()
{
    if (!parent()->visible() || ++_frames % FRAMES_A_STEP != 0)
        return;
    const int step = _frames / FRAMES_A_STEP % (2 * STEPS);
    for (const auto& strip : _strips)
        strip->setColorTransform(ColorTransform::tint(LIGHT, double(std::min(step, 2 * STEPS - step)) / STEPS));
}

} // namespace vistrel::preloader
