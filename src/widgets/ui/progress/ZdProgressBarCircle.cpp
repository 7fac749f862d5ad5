/*
 * Draws the percentage in whole hundredths of a ring, so 62.9 gives 62 steps and NaN none, while
 * progress() returns the value as passed.
 */
#include "widgets/ui/progress/ZdProgressBarCircle.h"

#include "core/style/BaseStyles.h"
#include "widgets/ui/progress/ProgressRing.h"

namespace vistrel {

void ZdProgressBarCircle::setProgress(double percentage)
{
    _progress = percentage;
    const ProgressRing ring{.size = _size, .thickness = _size / 6.0, .color = BaseStyles::colorBlue};
    ring.drawArc(graphics(), 0, percentage > 0 ? int(std::min(percentage, 100.0)) : 0);
}

} // namespace vistrel
