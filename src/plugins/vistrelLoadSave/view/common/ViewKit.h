#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "plugins/vistrelLoadSave/logic/VistrelLoadSaveSimpleBridge.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/Centring.h"

#include <algorithm>

namespace vistrel {

class IIconsIntFace;
class ZdStepSlider;

/// What the browser's screens share: texts, icons, the looks of their controls, and the disabling overlay.
namespace kit {

using Bridge = VistrelLoadSaveSimpleBridge;

inline constexpr double MARGIN = 5;
inline constexpr double BUTTON = ZdButton::DEFAULT_HEIGHT;
/// A button and its margin.
inline constexpr double ROW = BUTTON + MARGIN;
inline constexpr int SHORTEST_NAME = 2, LONGEST_NAME = 30;
inline constexpr int YOUNGEST = 2, OLDEST = 20;
/// The age slider's steps run year by year up to this one; its last step, OLDEST, stands for all older ages.
inline constexpr int LAST_YEAR = 16;
/// The step of the age slider that an age falls on: one outside the slider's range is held at its nearer end.
constexpr int ageStep(int age)
{
    return age > LAST_YEAR ? OLDEST : std::max(age, YOUNGEST);
}

QString text(const QString& key);
QString mainText(const QString& key);
Ref<IIconsIntFace> icons();
Ref<Sprite> icon(const QString& name, Rgb color = BaseStyles::colorWhite);
/// In proportion, in the middle of the box.
Ref<Sprite> fittedIcon(const QString& name, Rgb color, const QRectF& box);

/// Greys the browser out round that window.
void disableAllBut(const Ref<DisplayObject>& window, double alpha = 0.5);
void enableAll();
/// Asks over the whole stage, with a button that agrees and one that cancels. The description is markup.
void confirm(const DisplayObject& asker, const QString& titleKey, const QString& description, const QString& yes,
             const Callback<void()>& onYes);

void drawBox(Sprite& sprite, const QRectF& box, Rgb color = BaseStyles::colorWhite,
             Rgb outline = BaseStyles::colorBlue);
/// One line, as wide as its text, that takes no input.
Ref<TextField> label(const QString& text, QPointF position = {}, const TextFormat& format = BaseStyles::uiTextFormat());
Ref<TextField> paragraph(const QString& text, double width,
                         const TextFormat& format = BaseStyles::uiTextFormatRegular());
/// Shows the text, cut short with "..." until the field is no larger than that.
void setShortened(TextField& field, QString text, QSizeF limit);
/// As wide as its label and icon need, and at least `minWidth`.
Ref<ZdButton> button(const QString& label, const QString& iconName, const Callback<void()>& onClick,
                     double minWidth = 0);
/// An icon without a face, which is another while the button is checked, or else yellow then and under the pointer.
Ref<ZdButton> plainButton(const QString& iconName, const Callback<void()>& onClick,
                          const QString& checkedIconName = {});
/// Two handles over the ages from 2 to "17+".
Ref<ZdStepSlider> ageSlider(double width, const Callback<void()>& onChange = {});

/// Places the visible ones a margin apart, away from that point.
void lineUp(QPointF start, const std::vector<Ref<DisplayObject>>& controls);
void lineUpFromRight(QPointF end, const std::vector<Ref<DisplayObject>>& controls);
void centre(DisplayObject& object, QSizeF room);
/// What is not live is faded and takes no input.
void setLive(Sprite& sprite, bool live);

} // namespace kit

} // namespace vistrel
