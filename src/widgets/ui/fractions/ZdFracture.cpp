/*
 * Shows two numbers, one above and one below a bar, each with a minus and a plus button. A click
 * runs the button's rule, whose setter stores the number, refits its label and calls draw(); the
 * button then reports the change. The setters report nothing themselves, so code that calls them
 * directly must tell the listener on its own. The one-whole variant runs the same rules and then
 * moves the other number along where needed.
 */
#include "widgets/ui/fractions/ZdFracture.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "platform/data/Values.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/FitText.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double NUMBER_SIZE = 70;
constexpr Rgb NUMBER_COLOR = 0x333333;
constexpr double NUMBER_X = 7;
constexpr double FILLED_Y = 19, PARTS_Y = 103.75;
constexpr double BAR_LEFT = 36.05, BAR_RIGHT = 130.8, BAR_Y = 100, BAR_WIDTH = 4;
constexpr double BUTTON_SIZE = 27;
constexpr double PLUS_X = 137;
constexpr double FILLED_BUTTONS_Y = 50, PARTS_BUTTONS_Y = 134.75;
/// Between the buttons, with a little air: a longer number shrinks.
constexpr double NUMBER_ROOM = PLUS_X - BUTTON_SIZE - 6;

// Drops the fraction and clamps while the value is still a double, so that a huge saved number is
// cut down before the cast to int. 3.9 becomes 3, and -2 becomes 0.
int stateNumber(const QJsonValue& value)
{
    return int(std::clamp(std::trunc(toNumber(value)), 0.0, double(ZdFracture::MAX_STATE_NUMBER)));
}

} // namespace

ZdFracture::ZdFracture(Ref<IIconsIntFace> icons, Callback<void()> onFractureChanged)
    : _icons(std::move(icons)), _onFractureChanged(std::move(onFractureChanged))
{
    // The labels keep the middle of the bar as their middle.
    const double labelWidth = 2 * ((BAR_LEFT + BAR_RIGHT) / 2 - NUMBER_X);
    // The middle of the bar is at 83.425, so a label that starts at 7 is 2 * 76.425 = 152.85 wide.
    for (auto* label : {&_filledLabel, &_partsLabel})
        *label = _controls->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
            .size = NUMBER_SIZE, .color = NUMBER_COLOR, .width = labelWidth, .autoSize = AutoSize::Center}));

    Graphics& bar = _controls->graphics();
    bar.lineStyle(BAR_WIDTH, BaseStyles::colorBlack);
    bar.moveTo(BAR_LEFT, BAR_Y);
    bar.lineTo(BAR_RIGHT, BAR_Y);

    addButton(Icons::ICONMINUS, {0, FILLED_BUTTONS_Y}, &ZdFracture::VolMinClick);
    addButton(Icons::ICONPLUS, {PLUS_X, FILLED_BUTTONS_Y}, &ZdFracture::VolPlusClick);
    addButton(Icons::ICONMINUS, {0, PARTS_BUTTONS_Y}, &ZdFracture::DelenMinClick);
    addButton(Icons::ICONPLUS, {PLUS_X, PARTS_BUTTONS_Y}, &ZdFracture::DelenPlusClick);
}

void ZdFracture::onConstructed()
{
    setVolleDelen(1);
    setDelen(4);
}

Ref<ZdButton> ZdFracture::addButton(const QString& icon, QPointF place, void (ZdFracture::*rule)())
{
    const auto button = _controls->addChild(
        make<ZdButton>({.width = BUTTON_SIZE, .icon = _icons->getIcon(icon), .onClick = {this, [this, rule] {
                                                                                             (this->*rule)();
                                                                                             // Runs after the rule, so the listener finds the new
                                                                                             // numbers. It also runs when the rule changed
                                                                                             // nothing, as for a minus at 0.
                                                                                             if (_onFractureChanged)
                                                                                                 _onFractureChanged();
                                                                                         }}}));
    button->setPosition(place);
    _buttons.push_back(button);
    return button;
}

void ZdFracture::setDelen(int parts)
{
    _delen = parts;
    showNumber(_partsLabel.get(), parts, PARTS_Y);
    draw();
}

void ZdFracture::setVolleDelen(int filled)
{
    _volleDelen = filled;
    showNumber(_filledLabel.get(), filled, FILLED_Y);
    draw();
}

void ZdFracture::showNumber(ZdLabelSizeColor* label, int number, double y)
{
    // After destroy() the labels are gone, yet a setter still stores its number and calls draw().
    if (!label)
        return;
    label->setText(QString::number(number));
    // Back to full size first: an earlier, longer number may have shrunk the label, and the full
    // height measured next is what the smaller text is centred in. With heights of 80 and 60 the
    // label moves down by 10.
    label->setSize(NUMBER_SIZE);
    const double fullHeight = label->height();
    fitLabel(*label, NUMBER_SIZE, NUMBER_ROOM);
    // A smaller number keeps the middle of the place of a large one.
    label->setPosition(NUMBER_X, y + std::round((fullHeight - label->height()) / 2));
}

QJsonObject ZdFracture::saveState() const
{
    return {{"fulls", _volleDelen}, {"parts", _delen}};
}

void ZdFracture::loadState(const QJsonObject& state)
{
    // A missing key leaves its number as it is. The listener is told once, after both numbers are
    // in place, even if neither key was there.
    if (state.contains("fulls"))
        setVolleDelen(stateNumber(state["fulls"]));
    if (state.contains("parts"))
        setDelen(stateNumber(state["parts"]));
    if (_onFractureChanged)
        _onFractureChanged();
}

void ZdFracture::VolMinClick()
{
    if (_volleDelen > 0)
        setVolleDelen(_volleDelen - 1);
}

void ZdFracture::VolPlusClick()
{
    // At the largest int the number stays put, since adding 1 would overflow.
    if (_volleDelen < std::numeric_limits<int>::max())
        setVolleDelen(_volleDelen + 1);
}

void ZdFracture::DelenMinClick()
{
    if (_delen > 0)
        setDelen(_delen - 1);
}

void ZdFracture::DelenPlusClick()
{
    if (_delen < std::numeric_limits<int>::max())
        setDelen(_delen + 1);
}

void ZdFracture::destroy()
{
    removeFromParent();
    // The labels may be empty already, as after an earlier call, which also leaves the list of
    // buttons empty.
    for (const auto& label : {_filledLabel, _partsLabel})
        if (label)
            label->destroy();
    for (const auto& button : _buttons)
        button->destroy();
    _filledLabel = {};
    _partsLabel = {};
    _buttons.clear();
    _icons = {};
    _onFractureChanged = {};
    _controls->removeChildren();
    _controls->graphics().clear();
    removeChildren();
}

void ZdFractureOneWhole::VolPlusClick()
{
    ZdFracture::VolPlusClick();
    // The parts grow with the filled ones: a plus at 4 of 4 gives 5 of 5, not 5 of 4.
    if (volleDelen() > delen())
        setDelen(volleDelen());
}

void ZdFractureOneWhole::DelenMinClick()
{
    ZdFracture::DelenMinClick();
    // Taking a part from a full whole takes a filled one too: 4 of 4 becomes 3 of 3, while 2 of 4
    // becomes 2 of 3.
    if (delen() < volleDelen())
        setVolleDelen(delen());
}

} // namespace vistrel
