#include "preloader/view/Backdrop.h"

namespace vistrel::preloader {

namespace {

constexpr Rgb DARK = 0x8CB7E8, LIGHT = 0xBCD5F2;
constexpr int FRAMES_A_STEP = 4, STEPS = 40;

} // namespace

Backdrop::Backdrop()
{
    addEventListener(Event::ENTER_FRAME, {this, &Backdrop::pulse});
}

void Backdrop::cover(QSizeF size)
{
    graphics().clear();
    graphics().fillRect({{}, size}, DARK);
}

void Backdrop::pulse()
{
    if (!parent()->visible() || ++_frames % FRAMES_A_STEP != 0)
        return;
    const int step = _frames / FRAMES_A_STEP % (2 * STEPS);
    setColorTransform(ColorTransform::tint(LIGHT, double(std::min(step, 2 * STEPS - step)) / STEPS));
}

} // namespace vistrel::preloader
