/*
 * Builds sum rows from one fixed question and follows their hidden part through layout, reveal,
 * printing, saving and loading. A row covers one of four parts, numbered 0 to 3, with a blot; the
 * number comes from a random draw, so the tests ask the row for it before they look at a field. A
 * press, a loaded record or outputCorrect() reveals the part, and the print calls change its look
 * for a while. The fixture's tool holds the rows and counts presses that get past them.
 */
#include "MathSamples.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"
#include "toolFramework/objectTypes/mathQuestion/ZdMathQuestion.h"

#include <array>

namespace vistrel {

namespace {

using Options = ZdMathQuestion::Options;

const MathQuestionInformation QUESTION{"12", ":", "4", "3"};

class MathQuestion : public StageTest {
protected:
    // No position is given, so a later row can lie over an earlier one. The tests click a row
    // before they add the next.
    Ref<ZdMathQuestion> row(const Options& options = {})
    {
        return tool->addChild(make<ZdMathQuestion>(*assets, QUESTION, options));
    }

    /// Text colour, or none while the field is not shown.
    static std::optional<Rgb> look(const Ref<TextField>& field)
    {
        // Black is colour 0 and is expected for printed answers, so a hidden field needs a value
        // of its own.
        return field->visible() ? std::optional(field->textColor()) : std::nullopt;
    }

    Ref<AssetLibraryLoader> assets = mathSamples();
    /// What holds the rows, and counts the presses that reach it.
    Ref<Sprite> tool = show(make<Sprite>(), {20, 20});
    // Stays 0 as long as a row keeps its presses to itself.
    int pressesOnTool = 0;

    void SetUp() override
    {
        tool->addEventListener(MouseEvent::MOUSE_DOWN, {unowned, [this] { ++pressesOnTool; }});
    }
};

TEST_F(MathQuestion, SizesItsFieldsForDecimalsAndRemainders)
{
    struct Case {
        Options options;
        std::array<double, 5> widths;
    };
    // At the default size each decimal adds 10 to a number: 60 without decimals, 70 by default, 80
    // with two. The answer gets 50 more for a remainder, as in 70 + 50 = 120, and loses that when
    // restwaardeDeelsom is off, as in the last case.
    const Case cases[] = {
        {{}, {70, 20, 70, 15, 120}},
        {{.aantalKommaGetallen = 2}, {80, 20, 80, 15, 130}},
        {{.kommaGetallen = false}, {60, 20, 60, 15, 110}},
        {{.size = 16, .operatorWidth = 15, .restwaardeDeelsom = false, .aantalKommaGetallen = 4}, {60, 15, 60, 15, 60}},
    };
    for (const auto& [options, widths] : cases) {
        const auto shown = row(options);
        const std::array fields{shown->firstNumber, shown->mathOperator, shown->secondNumber, shown->equals,
                                shown->solution};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields.at(i)->width(), widths.at(i)) << i;
            EXPECT_EQ(fields.at(i)->defaultTextFormat().font, "Ubuntu_Medium");
            // A format that leaves bold unset counts as not bold.
            EXPECT_TRUE(fields.at(i)->defaultTextFormat().bold.value_or(false));
        }
        EXPECT_EQ(shown->equals->text(), "=");
        // The blot has to fit whichever part was drawn, so its width is compared with that part's
        // own field.
        const auto blot = shown->blot(shown->vlekSomNumber());
        EXPECT_EQ(blot->getRect(shown).size(), QSizeF(shown->field(shown->vlekSomNumber())->width(), 20));
        EXPECT_EQ(blot->y(), 10);
        shown->destroy();
    }
}

TEST_F(MathQuestion, HidesTheOperatorOnlyWhenAllowed)
{
    for (const bool allowed : {false, true}) {
        std::array<int, 4> counts{};
        // With four parts about 750 draws fall on each, with three about 1000. A sixth of that is
        // allowed as deviation, 125 or about 167, which is several times the spread that chance
        // gives. A part outside 0 to 3 makes at() throw.
        for (int i = 0; i < 3000; ++i)
            ++counts.at(std::size_t(ZdMathQuestion::drawHiddenPart(allowed)));
        const int shares = allowed ? 4 : 3;
        for (int part = 0; part < 4; ++part) {
            if (!allowed && part == ZdMathQuestion::OPERATOR)
                EXPECT_EQ(counts.at(1), 0);
            else
                EXPECT_NEAR(counts.at(std::size_t(part)), 3000.0 / shares, 3000.0 / shares / 6) << part;
        }
    }
}

TEST_F(MathQuestion, RevealsTheBlottedPartOnAPress)
{
    const auto shown = row();
    const int hidden = shown->vlekSomNumber();
    EXPECT_FALSE(shown->field(hidden)->visible());
    EXPECT_TRUE(shown->blot(hidden)->visible());
    for (int part = 0; part < 4; ++part) {
        if (part != hidden)
            EXPECT_FALSE(shown->blot(part)->visible());
    }
    // Read before the press, because revealing moves the fields.
    const double blotX = shown->blot(hidden)->x();
    click(shown->blot(hidden));
    EXPECT_EQ(look(shown->field(hidden)), ZdMathQuestion::REVEALED_COLOR);
    EXPECT_FALSE(shown->blot(hidden)->visible());
    EXPECT_FALSE(shown->showIcon()->visible());
    // The row has to stop the press, or a tool that listens for it would react as well.
    EXPECT_EQ(pressesOnTool, 0);
    EXPECT_EQ(shown->saveMathQuestion(), QJsonObject({{"answerVisible", 1}, {"vlekSomNumber", hidden}}));
    // The row is laid out again: the shown field stands where its blot stood.
    EXPECT_EQ(shown->field(hidden)->x(), blotX);
}

TEST_F(MathQuestion, PrintsTheAnswersAndComesBackAsItWas)
{
    // Without blots the hidden part is the answer. Its field stays visible in white until the icon
    // is pressed, so look() gives a colour here and not none.
    const auto plain = row({.vlekSommen = false});
    EXPECT_EQ(plain->vlekSomNumber(), ZdMathQuestion::ANSWER);
    EXPECT_EQ(look(plain->solution), 0xFFFFFFu);
    click(plain->showIcon());
    EXPECT_EQ(look(plain->solution), ZdMathQuestion::REVEALED_COLOR);
    const auto blotted = row();
    const int hidden = blotted->vlekSomNumber();

    // The worksheet's order: no icons, the sheet, the answer sheet, the sheet again, icons back.
    for (const auto& shown : {plain, blotted})
        shown->showIconState(false);
    EXPECT_FALSE(blotted->showIcon()->visible());
    for (const auto& shown : {plain, blotted})
        shown->showPrintAnswers(false);
    // The sheet without answers hides the plain answer again although it was revealed, while the
    // blotted field is not shown at all.
    EXPECT_EQ(look(plain->solution), 0xFFFFFFu);
    EXPECT_EQ(look(blotted->field(hidden)), std::nullopt);
    for (const auto& shown : {plain, blotted})
        shown->showPrintAnswers(true);
    EXPECT_EQ(look(plain->solution), 0u);
    EXPECT_EQ(look(blotted->field(hidden)), 0u);
    EXPECT_FALSE(blotted->blot(hidden)->visible());
    for (const auto& shown : {plain, blotted}) {
        shown->showPrintAnswers(false);
        shown->showIconState(true);
    }
    // The plain row was revealed before printing and returns to that state. The blotted row was
    // not, so its blot and icon come back.
    EXPECT_EQ(look(plain->solution), 0x009600u);
    EXPECT_FALSE(plain->showIcon()->visible());
    EXPECT_EQ(look(blotted->field(hidden)), std::nullopt);
    EXPECT_TRUE(blotted->blot(hidden)->visible());
    EXPECT_TRUE(blotted->showIcon()->visible());

    // A revealed part goes back under its blot for the sheet, and turns the house green afterwards.
    blotted->outputCorrect();
    blotted->showPrintAnswers(false);
    EXPECT_TRUE(blotted->blot(hidden)->visible());
    blotted->showIconState(true);
    EXPECT_EQ(look(blotted->field(hidden)), 0x009600u);
    EXPECT_FALSE(blotted->blot(hidden)->visible());
    EXPECT_FALSE(blotted->showIcon()->visible());
}

TEST_F(MathQuestion, LoadsItsRecordWithinBounds)
{
    const auto shown = row();
    const int drawn = shown->vlekSomNumber();
    // Differs from the drawn part whatever that is: 0 gives 2 and 3 gives 1.
    const int saved = (drawn + 2) % 4;
    // A number outside 0 to 3, a fraction or a missing key keeps the drawn part, and answerVisible
    // given as "yes" or 2 does not count as revealed.
    for (const QJsonObject& bad : {QJsonObject{{"vlekSomNumber", 7}, {"answerVisible", "yes"}},
                                   QJsonObject{{"vlekSomNumber", 1.5}, {"answerVisible", 2}},
                                   QJsonObject{{"vlekSomNumber", -1}}, QJsonObject{}}) {
        shown->loadMathQuestion(bad);
        EXPECT_EQ(shown->vlekSomNumber(), drawn);
        EXPECT_FALSE(shown->answerVisible());
    }

    // Loading moves the blot: the part drawn at first must show again and the saved one must be
    // covered.
    shown->loadMathQuestion({{"answerVisible", 0}, {"vlekSomNumber", saved}});
    EXPECT_EQ(shown->vlekSomNumber(), saved);
    EXPECT_TRUE(shown->field(drawn)->visible());
    EXPECT_FALSE(shown->blot(drawn)->visible());
    EXPECT_FALSE(shown->field(saved)->visible());
    click(shown->blot(saved));
    EXPECT_EQ(look(shown->field(saved)), ZdMathQuestion::REVEALED_COLOR);

    const auto again = row();
    // A record with answerVisible 1 brings the row back as if the blot had been pressed, icon gone
    // included.
    again->loadMathQuestion({{"answerVisible", 1}, {"vlekSomNumber", saved}});
    for (int part = 0; part < 4; ++part)
        EXPECT_TRUE(again->field(part)->visible()) << part;
    EXPECT_EQ(look(again->field(saved)), ZdMathQuestion::REVEALED_COLOR);
    EXPECT_FALSE(again->showIcon()->visible());

    // A worksheet may still print or save a row that it has let go of.
    again->destroy();
    // After destroy() these calls have to leave the row empty, and saving has to return the last
    // state from before it.
    again->showPrintAnswers(true);
    again->showIconState(true);
    again->loadMathQuestion({{"vlekSomNumber", 0}});
    EXPECT_EQ(again->saveMathQuestion(), QJsonObject({{"answerVisible", 1}, {"vlekSomNumber", saved}}));
    EXPECT_EQ(again->numChildren(), 0);
}

} // namespace

} // namespace vistrel
