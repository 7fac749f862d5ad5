/*
 * Builds one key from its layout element: a coloured face, an amber light of the same size over
 * it, and on top either a picture or a text label. The constructor reads the attributes once and
 * ends with the light out. Afterwards setText changes the label, while setLit and fadeOut share
 * the light, which setLit can take back from a running fade.
 */
#include "widgets/keyboardInternational/ZdKeyButton.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <map>

namespace vistrel {

namespace {

constexpr double CORNER = 7;
constexpr double LABEL_TOP = 8;
constexpr Duration FADE_TIME = 1s;

ZdKeyButton::Function functionOf(const QString& id)
{
    using enum ZdKeyButton::Function;
    static const std::map<QString, ZdKeyButton::Function> functions{
        {"SHIFT", Shift}, {"CAPS", Caps}, {"PAGE", Page},  {"BACKSPACE", Backspace},
        {"SPACE", Space}, {"TAB", Tab},   {"ENTER", Enter}};
    const auto found = functions.find(id);
    // An id that is not in the table, or a missing one, makes a plain character key.
    return found == functions.end() ? Character : found->second;
}

void drawFace(Graphics& graphics, QSizeF size, Rgb color)
{
    graphics.beginFill(color);
    graphics.drawRoundRect(0, 0, size.width(), size.height(), CORNER);
    graphics.endFill();
}

} // namespace

ZdKeyButton::ZdKeyButton(const Xml& element, IIconsIntFace& icons)
    : _function(functionOf(element.attribute("id"))),
      _upper(element.attribute("char")),
      _lower(element.hasAttribute("lChar") ? element.attribute("lChar") : _upper),
      _data(element.attribute("data")),
      _singleHit(element.hasAttribute("sHit"))
{
    const QStringList rect = element.attribute("rect").split(',');
    // Each number is held to 0 to MAX_SIDE, so -5 becomes 0 and 3000 becomes 2048. A list with
    // fewer than four parts gives an empty string here instead of an index out of range.
    const auto side = [&](int index) { return std::clamp(toNumber(rect.value(index)), 0.0, MAX_SIDE); };
    const QSizeF size(side(2), side(3));
    const Rgb color = toUint(element.attribute("color"));
    setPosition(side(0), side(1));
    setMouseChildren(false);
    // A colour of 0 counts as none given and draws blue, so a layout cannot ask for pure black.
    drawFace(graphics(), size, color != 0 ? color : BaseStyles::colorBlue);
    drawFace(_light->graphics(), size, BaseStyles::colorAmber);
    setLit(false);

    if (element.hasAttribute("icon")) {
        setName(element.attribute("icon"));
        const auto icon = addChild(icons.getIcon(name()));
        icon->setPosition((size.width() - icon->width()) / 2, (size.height() - icon->height()) / 2);
        // A picture key leaves `_label` null, which setText relies on to skip it.
        return;
    }
    _label = addChild(make<TextField>({.text = _lower,
                                       .format = {.font = BaseStyles::defaultFont,
                                                  .size = 13,
                                                  .color = BaseStyles::colorWhite,
                                                  .bold = true,
                                                  .align = TextAlign::Center},
                                       .width = size.width(),
                                       .height = size.height() - LABEL_TOP}));
    _label->setY(LABEL_TOP);
}

void ZdKeyButton::setText(const QString& text)
{
    if (_label && _label->text() != text)
        _label->setText(text);
}

void ZdKeyButton::setLit(bool lit)
{
    // A fade still running would go on dimming the light after this call, so it ends first. Alpha
    // then returns to 1, since an earlier fade may have left it lower.
    Tween::killTweensOf(_light);
    _light->setAlpha(1);
    _light->setVisible(lit);
}

void ZdKeyButton::fadeOut()
{
    if (_light->visible())
        Tween::to(_light, FADE_TIME, {.autoAlpha = 0});
}

} // namespace vistrel
