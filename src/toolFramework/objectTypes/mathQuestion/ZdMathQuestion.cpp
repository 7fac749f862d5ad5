/*
 * Builds a row of text fields with a blot beside each part that can be hidden, and swaps field and
 * blot to hide or reveal one part. `_hidden` names that part and `_revealed` tells whether it was
 * given away; together they form the saved record. The press listener sits on the icon and on the
 * blot of `_hidden`, so it must be taken off before `_hidden` changes and put back afterwards.
 * Changes of visibility end in a new layout of the row.
 */
#include "toolFramework/objectTypes/mathQuestion/ZdMathQuestion.h"

#include "core/style/BaseStyles.h"
#include "core/util/data/DataHelper.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "widgets/ui/layout/XRow.h"

#include <cmath>

namespace vistrel {

namespace {

const QString BLOT = QStringLiteral("SommenMakerAssetsVlek");
const QString SHOW = QStringLiteral("SommenMakerAssetsShow");
/// The middle of the band that the blots cover, on which texts and icon are centred.
constexpr double MIDDLE = ZdMathQuestion::BLOT_TOP + ZdMathQuestion::BLOT_HEIGHT / 2;

} // namespace

int ZdMathQuestion::drawHiddenPart(bool operatorMayHide)
{
    int part = DataHelper::randRange(0, 3);
    if (!operatorMayHide && part == OPERATOR) {
        // The second draw keeps the odds even: each number has 1/4 from the first draw plus 1/4
        // times 1/3 from this one, which makes 1/3. An operator drawn again stands for the first
        // number, which this range leaves out.
        part = DataHelper::randRange(1, 3);
        if (part == OPERATOR)
            part = FIRST_NUMBER;
    }
    return part;
}

ZdMathQuestion::ZdMathQuestion(const AssetLibraryLoader& assets, const MathQuestionInformation& question,
                               const Options& options)
    : _blots(options.vlekSommen), _size(options.size), _row(addChild(make<XRow>()))
{
    double padding = options.padding;
    // A count outside 1 to 3 adds nothing. With the default options the padding becomes 10 + 10 =
    // 20, so the numbers ask for 70 and the answer for 50 + 20 + 50 = 120.
    if (options.kommaGetallen && options.aantalKommaGetallen >= 1 && options.aantalKommaGetallen <= 3)
        padding += 10 * options.aantalKommaGetallen;
    const double answerWidth = options.secondNumberWidth + padding + (options.restwaardeDeelsom ? 50 : 0);

    firstNumber = makeField(question.firstNumber, options.firstNumberWidth + padding);
    mathOperator = makeField(question.mathOperator, options.operatorWidth);
    secondNumber = makeField(question.secondNumber, options.secondNumberWidth + padding);
    equals = makeField(QStringLiteral("="), EQUALS_WIDTH);
    solution = makeField(question.mathAnswer, answerWidth);
    // The order must match Part, whose values index this array and `_blotClips`. The equals sign
    // is left out because it is never hidden.
    _fields = {firstNumber, mathOperator, secondNumber, solution};

    for (int part = 0; part < 4; ++part) {
        _row->addMC(_fields.at(std::size_t(part)));
        if (_blots) {
            const Ref<Sprite> blot = assets.instanceSprite(BLOT);
            // Copied from the finished field, which may be wider than the options asked for.
            blot->setWidth(_fields.at(std::size_t(part))->width());
            blot->setHeight(BLOT_HEIGHT);
            blot->setY(BLOT_TOP);
            blot->setVisible(false);
            blot->setButtonMode(true);
            _blotClips.at(std::size_t(part)) = _row->addMC(blot);
        }
        if (part == SECOND_NUMBER)
            _row->addMC(equals);
    }
    _icon = _row->addMC(assets.instanceSprite(SHOW));
    _icon->setButtonMode(true);
    _icon->setY(MIDDLE - _icon->height() / 2);

    if (_blots) {
        _hidden = drawHiddenPart(options.multipleSomOptions);
        hide(_hidden);
    } else {
        // Without blots `_hidden` keeps its initial value ANSWER, so the white field and the part
        // to reveal are the same.
        solution->setTextColor(BaseStyles::colorWhite);
    }
    // Comes after the draw, because it arms the blot of the part that `_hidden` names.
    armPress(true);
    layOut();
}

Ref<TextField> ZdMathQuestion::makeField(const QString& text, double width)
{
    const auto field = make<TextField>(TextField::Options{.text = text,
                                                          .format = {.font = BaseStyles::defaultFont,
                                                                     .size = _size,
                                                                     .color = BaseStyles::colorBlack,
                                                                     .bold = true,
                                                                     .align = TextAlign::Left},
                                                          .width = width,
                                                          .selectable = false,
                                                          .mouseEnabled = false});
    // A field is never narrower than its text: a long product or a remainder would be cut off.
    field->setWidth(std::max(width, std::ceil(field->textWidth()) + 2 * TextField::GUTTER));
    field->setHeight(std::ceil(field->textHeight()) + 4);
    // The band's middle lies at 10 + 20 / 2 = 20, so a field 18 high starts at 11.
    field->setY(MIDDLE - field->height() / 2);
    return field;
}

Ref<Sprite> ZdMathQuestion::blot(int part) const
{
    return _blots ? _blotClips.at(std::size_t(part)) : Ref<Sprite>();
}

void ZdMathQuestion::armPress(bool on)
{
    if (_blots)
        _blotClips.at(std::size_t(_hidden))
            ->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &ZdMathQuestion::pressed});
    _icon->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &ZdMathQuestion::pressed});
}

void ZdMathQuestion::pressed(Event& event)
{
    // The reveal is the row's: the tool around it does not also take the press.
    event.stopPropagation();
    outputCorrect();
}

void ZdMathQuestion::hide(int part)
{
    _fields.at(std::size_t(part))->setVisible(false);
    _blotClips.at(std::size_t(part))->setVisible(true);
}

void ZdMathQuestion::uncover(int part, Rgb color)
{
    const auto& field = _fields.at(std::size_t(part));
    field->setTextColor(color);
    field->setVisible(true);
    if (_blots)
        _blotClips.at(std::size_t(part))->setVisible(false);
}

void ZdMathQuestion::outputCorrect()
{
    // A second reveal does nothing, so a part that has since turned black for printing is not
    // recoloured here.
    if (_revealed || isDestroyed())
        return;
    uncover(_hidden, REVEALED_COLOR);
    armPress(false);
    _icon->setVisible(false);
    _revealed = true;
    layOut();
}

void ZdMathQuestion::showIconState(bool state)
{
    if (isDestroyed())
        return;
    _icon->setVisible(state && !_revealed);
    // Also brings back a revealed part that showPrintAnswers(false) had covered, since that call
    // leaves `_revealed` set.
    if (_revealed)
        uncover(_hidden, BaseStyles::colorGreen);
    layOut();
}

void ZdMathQuestion::showPrintAnswers(bool state)
{
    if (isDestroyed())
        return;
    const auto& field = _fields.at(std::size_t(_hidden));
    if (state) {
        uncover(_hidden, BaseStyles::colorBlack);
    } else {
        // White hides the answer when there are no blots. With blots the field disappears as well,
        // and uncover gives it a new colour when it returns.
        field->setTextColor(BaseStyles::colorWhite);
        if (_blots)
            hide(_hidden);
    }
    layOut();
}

QJsonObject ZdMathQuestion::saveMathQuestion() const
{
    return {{"answerVisible", _revealed ? 1 : 0}, {"vlekSomNumber", _hidden}};
}

void ZdMathQuestion::loadMathQuestion(const QJsonObject& data)
{
    if (isDestroyed())
        return;
    const QJsonValue saved = data.value("vlekSomNumber");
    // NAN fails every comparison below, so a record without the key keeps the drawn part.
    const double part = saved.isUndefined() ? NAN : toNumber(saved);
    // A record from elsewhere may name no part at all: then the drawn one stays.
    if (_blots && !_revealed && part >= 0 && part <= 3 && part == std::floor(part) && int(part) != _hidden) {
        // With 0 drawn and 2 saved, part 0 loses its listener and blot and shows its text before
        // part 2 is covered and armed. A saved 1.5 or 4 never gets this far.
        armPress(false);
        _fields.at(std::size_t(_hidden))->setVisible(true);
        _blotClips.at(std::size_t(_hidden))->setVisible(false);
        _hidden = int(part);
        hide(_hidden);
        armPress(true);
        layOut();
    }
    // Comes last, so that the reveal applies to the restored part. A saved 0 does not cover a part
    // that is already revealed.
    if (toNumber(data.value("answerVisible")) == 1)
        outputCorrect();
}

void ZdMathQuestion::layOut()
{
    _row->positionObjects();
}

void ZdMathQuestion::destroy()
{
    if (isDestroyed())
        return;
    // Needs the icon and the blots, so it runs before they are released.
    armPress(false);
    _row->destroy();
    removeChildren();
    firstNumber = mathOperator = secondNumber = equals = solution = {};
    _fields = {};
    _blotClips = {};
    // An empty icon is what marks the row as destroyed. `_hidden` and `_revealed` are left as they
    // are, so the record can still be saved.
    _icon = {};
}

} // namespace vistrel
