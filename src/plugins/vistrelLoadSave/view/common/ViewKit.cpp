/*
 * Gives the screens one place for texts, icons, control looks and simple layout. Texts, icons and
 * the disabling overlay are fetched through the bridge, while the rest builds or arranges display
 * objects. The layout helpers measure the controls as they are at that moment and do not follow
 * later changes, so a control needs its final size and visibility before it is placed.
 */
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"

#include "core/util/display/DisplayUtil.h"
#include "core/util/text/TextUtils.h"
#include "platform/display/Stage.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/sliders/ZdStepSlider.h"

namespace vistrel {

QString kit::text(const QString& key)
{
    return Bridge::text(key);
}

QString kit::mainText(const QString& key)
{
    return Bridge::mainText(key);
}

Ref<IIconsIntFace> kit::icons()
{
    return Bridge::getInstance();
}

Ref<Sprite> kit::icon(const QString& name, Rgb color)
{
    return icons()->getIcon(name, color);
}

Ref<Sprite> kit::fittedIcon(const QString& name, Rgb color, const QRectF& box)
{
    auto fitted = icon(name, color);
    DisplayUtil::fitToRectangle(fitted, box);
    return fitted;
}

void kit::disableAllBut(const Ref<DisplayObject>& window, double alpha)
{
    Bridge::disablePlugin(true, window, alpha);
}

void kit::enableAll()
{
    Bridge::disablePlugin(false);
}

void kit::confirm(const DisplayObject& asker, const QString& titleKey, const QString& description, const QString& yes,
                  const Callback<void()>& onYes)
{
    // Only the first button carries an action, so the caller hears nothing when the user cancels.
    ZdAlert::show({.stage = asker.stage(),
                   .title = text(titleKey),
                   .description = description,
                   .descriptionWidth = 400,
                   .buttons = {{yes, onYes}, {mainText("afbreken")}}});
}

void kit::drawBox(Sprite& sprite, const QRectF& box, Rgb color, Rgb outline)
{
    DrawRoundedBox::drawContentBox(sprite.graphics(), box, {.color = color, .outlineColor = outline});
}

Ref<TextField> kit::label(const QString& text, QPointF position, const TextFormat& format)
{
    auto field = make<TextField>({.text = text, .format = format, .autoSize = AutoSize::Left, .mouseEnabled = false});
    field->setPosition(position);
    return field;
}

Ref<TextField> kit::paragraph(const QString& text, double width, const TextFormat& format)
{
    auto field = label(text, {}, format);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setWidth(width);
    return field;
}

void kit::setShortened(TextField& field, QString text, QSizeF limit)
{
    field.setText(text);
    // Each pass drops five characters and adds three dots. From the second pass on, those five
    // include the earlier dots, so the text loses two characters a time: "abcdefghij" becomes
    // "abcde...", "abc..." and then "a...". A text of five characters or fewer is left alone even
    // when it is too large, which also ends the loop.
    while (text.size() > 5 && (field.textWidth() > limit.width() || field.textHeight() > limit.height())) {
        text = text.chopped(5) + "...";
        field.setText(text);
    }
}

Ref<ZdButton> kit::button(const QString& label, const QString& iconName, const Callback<void()>& onClick,
                          double minWidth)
{
    const double textWidth = std::ceil(TextUtils::getMaxTextWidth({label}, {.wordWrap = false}));
    // A label 85 wide without an icon gives a button of 115, and one 40 wide gives 70 unless
    // minWidth asks for more. With an icon, the extra room includes the BUTTON-wide strip that is
    // reserved for it below.
    const double width = std::max(minWidth, textWidth + (iconName.isEmpty() ? 30 : BUTTON + 22));
    auto made = make<ZdButton>({.label = label, .width = width, .onClick = onClick, .multiLine = false});
    if (!iconName.isEmpty())
        made->addIcon(fittedIcon(iconName, BaseStyles::colorWhite, {0, 0, 21, 21}),
                      {.autoPositioning = false, .minIconWidth = BUTTON});
    return made;
}

Ref<ZdButton> kit::plainButton(const QString& iconName, const Callback<void()>& onClick, const QString& checkedIconName)
{
    const QRectF box(0, 0, 21, 21);
    auto made = make<ZdButton>({.width = BUTTON, .onClick = onClick});
    made->setBackGroundVisible(false);
    made->addIcon(fittedIcon(iconName, BaseStyles::colorBlue, box),
                  {.checkedIcon =
                       fittedIcon(checkedIconName.isEmpty() ? iconName : checkedIconName, BaseStyles::colorYellow, box),
                   .toggleOnMouseMove = checkedIconName.isEmpty()});
    return made;
}

Ref<ZdStepSlider> kit::ageSlider(double width, const Callback<void()>& onChange)
{
    std::vector<ZdStepSlider::Step> steps;
    // Makes fifteen steps for the ages 2 to 16, after which the last step has the value 20 and the
    // label "17+". Ages must go through ageStep() to match a step, since 17, 18 and 19 have none
    // of their own.
    for (int age = YOUNGEST; age <= LAST_YEAR; ++age)
        steps.push_back({double(age)});
    steps.push_back({OLDEST, "17+"});
    return make<ZdStepSlider>(
        {.barWidth = width, .addMargeItem = true, .show2Handles = true, .steps = steps, .onChange = onChange});
}

void kit::lineUp(QPointF start, const std::vector<Ref<DisplayObject>>& controls)
{
    // Hidden controls take no room and keep their old position, so the row has to be laid out
    // again when one of them appears. From x 0, widths of 40 and 30.2 put the controls at 0 and 45
    // and a third at 81; rounding up keeps them on whole pixels.
    for (const auto& control : controls) {
        if (!control->visible())
            continue;
        control->setPosition(start);
        start.rx() += std::ceil(control->width()) + MARGIN;
    }
}

void kit::lineUpFromRight(QPointF end, const std::vector<Ref<DisplayObject>>& controls)
{
    // The first control in the list ends up rightmost. From x 300, two controls 100 wide come to
    // stand at 200 and 95.
    for (const auto& control : controls) {
        if (!control->visible())
            continue;
        control->setPosition(end.x() - std::ceil(control->width()), end.y());
        end.setX(control->x() - MARGIN);
    }
}

void kit::centre(DisplayObject& object, QSizeF room)
{
    // The position counts from the parent's origin, so the room is taken to begin there.
    object.setPosition(centredOnPixel(object.width(), room.width()), centredOnPixel(object.height(), room.height()));
}

void kit::setLive(Sprite& sprite, bool live)
{
    sprite.setAlpha(live ? 1 : 0.5);
    // This switches the sprite's own mouse input and leaves the setting for its children as it
    // was. RateSelector turns its children's input off itself.
    sprite.setMouseEnabled(live);
}

} // namespace vistrel
