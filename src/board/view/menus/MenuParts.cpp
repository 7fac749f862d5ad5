/*
 * Makes, sizes and places the flyouts and buttons that the menus share, and passes a press on to
 * the control at a given position. titledFlyout() makes a flyout, fitFlyout() sizes it, and
 * placeOnStage() adds it to the stage and returns it for further calls. The functions keep no
 * state of their own.
 */
#include "board/view/menus/MenuParts.h"

#include "board/Vistrel.h"
#include "core/config/Config.h"
#include "core/util/text/TextUtils.h"
#include "platform/display/Stage.h"
#include "widgets/ui/bars/ZdBarGroup.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel::MenuParts {

Ref<ZdFlyoutArea> titledFlyout(Vistrel& mainApp, const Ref<DisplayObject>& content, const QString& titleKey,
                               const char* icon)
{
    auto flyout = make<ZdFlyoutArea>({.content = content,
                                      .titleBar = true,
                                      .title = Config::text(titleKey),
                                      .closeButton = true,
                                      .closeOnClickOutside = true});
    if (icon)
        flyout->addIcon(mainApp.getIcon(icon, BaseStyles::defaultColorBlue));
    return flyout;
}

Ref<ZdButton> menuButton(Vistrel& mainApp, const QString& label, const QString& icon, double width,
                         const Callback<void()>& onClick)
{
    auto button = make<ZdButton>({.label = label, .width = width, .align = TextAlign::Left, .onClick = onClick});
    if (!icon.isEmpty())
        setButtonIcon(mainApp, *button, icon);
    return button;
}

void setButtonIcon(Vistrel& mainApp, ZdButton& button, const QString& icon)
{
    constexpr double ICON_COLUMN = 30;
    // Narrower icons still take the full column, so that the labels below each other start at the
    // same x.
    button.addIcon(mainApp.getIcon(icon), {.autoPositioning = false, .minIconWidth = ICON_COLUMN});
}

double menuButtonWidth(const QStringList& labels, double least)
{
    constexpr double BESIDE_LABEL = 56;
    // Rounded up so that no fraction of a label is cut off: a widest label of 80.2 gives 81 + 56 =
    // 137, or 150 if that is the least width.
    return std::max(std::ceil(TextUtils::getMaxTextWidth(labels, {.wordWrap = false})) + BESIDE_LABEL, least);
}

void fitFlyout(ZdFlyoutArea& flyout, QSizeF content)
{
    flyout.setWindowWidth(content.width());
    // The height alone gives up the padding: content of 200 by 100 with a padding of 10 makes a
    // window of 200 by 90.
    flyout.setWindowHeight(content.height() - flyout.contentPadding());
    flyout.updateDisplayState();
}

Ref<ZdFlyoutArea> placeOnStage(const Ref<ZdFlyoutArea>& flyout, const Ref<DisplayObject>& anchor)
{
    const auto stage = Stage::main();
    stage->addChild(flyout)->setScale(Config::appScale);
    // The bounds are taken once, so an anchor that moves later needs another call. Without an
    // anchor, a stage of 1000 by 700 gives a point-sized rectangle at (500, 700).
    flyout->setAttachToRectangle(anchor ? anchor->getBounds(stage)
                                        : QRectF(stage->stageWidth() / 2.0, stage->stageHeight(), 1, 1));
    return flyout;
}

bool pressControlAt(const std::vector<Ref<DisplayObject>>& controls, QPointF stagePoint, Qt::Orientation along)
{
    for (const auto& control : controls) {
        const QRectF bounds = control->getBounds(control->stage());
        // The other coordinate is replaced by the control's own centre, so a control from x 100 to
        // 140 is hit by a press at 120 whatever its y.
        const QPointF level = along == Qt::Horizontal ? QPointF(stagePoint.x(), bounds.center().y())
                                                      : QPointF(bounds.center().x(), stagePoint.y());
        if (!control->visible() || !bounds.contains(level))
            continue;
        // A group holds several items and gets the x to find the pressed one; a single button is
        // simply released.
        if (const auto group = control.as<ZdBarGroup>())
            group->onExternalClick(stagePoint.x());
        else if (const auto button = control.as<IMouseInputControlable>())
            button->doUp();
        return true;
    }
    return false;
}

} // namespace vistrel::MenuParts
