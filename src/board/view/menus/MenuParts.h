#pragma once

#include "platform/display/DisplayObject.h"

namespace vistrel {

class Vistrel;
class ZdButton;
class ZdFlyoutArea;

/// What the menus and bars are put together from.
namespace MenuParts {

/// The room that a button takes in a flyout's column.
inline constexpr double ROW_HEIGHT = 30;

/// A flyout that opens upwards, with a title, an optional icon and a close button, and closes at a press outside.
Ref<ZdFlyoutArea> titledFlyout(Vistrel& mainApp, const Ref<DisplayObject>& content, const QString& titleKey,
                               const char* icon = nullptr);
/// A flyout's button: an icon and a left-aligned label.
Ref<ZdButton> menuButton(Vistrel& mainApp, const QString& label, const QString& icon, double width,
                         const Callback<void()>& onClick);
void setButtonIcon(Vistrel& mainApp, ZdButton& button, const QString& icon);
/// The width at which such buttons have room for all these labels.
double menuButtonWidth(const QStringList& labels, double least = 0);
/// Sizes a flyout so that its content has the same margin all round.
void fitFlyout(ZdFlyoutArea& flyout, QSizeF content);
/// Puts the flyout on top of the stage at the menu scale, pointing at the object, or else at the bottom edge.
Ref<ZdFlyoutArea> placeOnStage(const Ref<ZdFlyoutArea>& flyout, const Ref<DisplayObject>& anchor);

/// Presses the first shown button or bar item among the controls that lies at that x of the stage, or at that y.
bool pressControlAt(const std::vector<Ref<DisplayObject>>& controls, QPointF stagePoint,
                    Qt::Orientation along = Qt::Horizontal);

} // namespace MenuParts

} // namespace vistrel
