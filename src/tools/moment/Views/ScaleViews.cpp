/*
 * Builds the two number scales for the arm and the post that slides up under it. Both scales walk
 * the knobs, put a centred label at knobX() with a number from positionOf(), and stay empty
 * without an arm. The post moves behind a fixed mask by a tween on its y, and show() and hide()
 * each stop the running tween first, so the last call decides where it ends.
 */
#include "tools/moment/Views/ScaleViews.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"
#include "platform/tween/Tween.h"
#include "tools/moment/Models/MomentRules.h"
#include "tools/moment/Views/ArmView.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel::moment {

namespace {

// `x` is the label's middle. Its width is known only once it is made, so it is shifted left by
// half afterwards.
Ref<ZdLabelSizeColor> centredLabel(Sprite& holder, const QString& text, double size, double x, double y)
{
    const auto label = holder.addChild(make<ZdLabelSizeColor>(text, size, BaseStyles::colorBlue_75));
    label->setPosition(x - label->width() / 2, y);
    return label;
}

} // namespace

RulerView::RulerView(const Ref<Sprite>& drawing, const Ref<ArmView>& arm, const QString& unit)
{
    setName("ruler");
    if (!arm)
        return;
    addChild(drawing);
    const double drawingHeight = drawing->height();
    // Made only to measure the height of the unit's text; it is never added to the view.
    const auto probe = make<ZdLabelSizeColor>(unit, 8, BaseStyles::colorBlue_75);
    const double unitHeight = probe->height();
    const auto unitLabel = centredLabel(*this, unit, 8, 0, -(drawingHeight + unitHeight) / 2 + 2);
    unitLabel->setName("unitLabel");
    for (int knob = 0; knob < KNOBS; ++knob) {
        // Positions are a quarter apart: position 3 reads 0.75.
        const auto label = centredLabel(*this, LocaleNumbers::format(positionOf(knob) * 0.25), 10,
                                        knobX(knob, arm->armWidth()), -(drawingHeight + unitHeight) / 2);
        label->setName(QString("rulerNumber%1").arg(knob));
    }
    // The unit stands over the pivot, clear of the numbers beside it.
    unitLabel->setY(unitLabel->y() - 2);
}

MarkerView::MarkerView(const Ref<Sprite>& drawing, const Ref<ArmView>& arm)
{
    setName("marker");
    if (!arm)
        return;
    addChild(drawing);
    for (int knob = 0; knob < KNOBS; ++knob) {
        const auto label = centredLabel(*this, QString::number(positionOf(knob)), 8, knobX(knob, arm->armWidth()), -20);
        label->setName(QString("markerNumber%1").arg(knob));
    }
}

PillarView::PillarView(const Ref<Sprite>& drawing)
{
    setName("pillar");
    _post = addChild(make<Sprite>());
    _post->addChild(drawing);
    // The floor line: what sinks below it is out of sight.
    const QRectF bounds = drawing->getBounds(drawing);
    // A child of the view and not of _post, so it stays put while the post slides.
    _mask = addChild(make<Sprite>());
    _mask->graphics().beginFill(0);
    // Spare room of 2 at the left, right and top. At the bottom the -2 and +2 cancel, so the mask
    // ends exactly at the drawing's lower edge.
    _mask->graphics().drawRect(bounds.left() - 2, bounds.top() - 2, bounds.width() + 4, bounds.height() + 2);
    _mask->graphics().endFill();
    _post->setMask(_mask);
    setVisible(false);
}

void PillarView::show(bool animated)
{
    _raised = true;
    // A lowering still under way would otherwise hide the view when it completes.
    Tween::killTweensOf(_post);
    setVisible(true);
    if (!animated) {
        _post->setY(0);
        return;
    }
    Tween::to(_post, std::chrono::duration<double>(SLIDE_SECONDS), {.y = 0});
}

void PillarView::hide(bool animated)
{
    // False from the start of the slide, while the post can still be seen.
    _raised = false;
    Tween::killTweensOf(_post);
    const double depth = _post->getBounds(_post).height();
    if (!animated) {
        _post->setY(depth);
        setVisible(false);
        return;
    }
    Tween::to(_post, std::chrono::duration<double>(SLIDE_SECONDS),
              {.y = depth, .ease = Ease::quadIn, .onComplete = {this, [this] { setVisible(false); }}});
}

} // namespace vistrel::moment
