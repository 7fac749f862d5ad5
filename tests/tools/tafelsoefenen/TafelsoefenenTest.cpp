/*
 * Checks the times-table balloon game from the inside out. The question maker and the dial colours
 * are tried as plain functions, a single balloon is followed on its own, and whole games are
 * played through the placed tool. In a game a press on Start makes a question, the four balloons
 * take its answers, and a hit either counts as wrong or completes the sum and brings the next.
 * Random numbers are seeded per test and time moves only through advance, so the order of clicks
 * and waits matters. Sounds are the exception, and are silenced before they are counted.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "core/style/BaseStyles.h"
#include "platform/library/MovieClip.h"
#include "platform/media/Sound.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "tools/tafelsoefenen/TafelsoefenenDocClass_478.h"
#include "tools/tafelsoefenen/TafelsoefenenRules.h"
#include "tools/tafelsoefenen/floatBalloon.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <set>

namespace vistrel {
namespace {

// Draws many questions per choice of tables and checks the properties they share, rather than
// fixed questions. For table 7 and factor 3 the answer is 21, and the four choices are different
// multiples of 7 up to 70.
TEST(TafelsoefenenRules, AsksATableTimesOneToNineWithFourMultiplesOfIt)
{
    Random::seed(478);
    // The third row shows that an empty choice of tables means all ten.
    const struct {
        std::vector<int> tables;
        std::set<int> allowed;
    } rows[] = {{{10}, {10}}, {{3, 7}, {3, 7}}, {{}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    for (const auto& row : rows) {
        std::set<int> factors, tables;
        // With 300 draws each of the nine factors and each allowed table turns up, so the
        // collected sets can be compared exactly; the seed keeps the outcome the same from run to
        // run.
        for (int draw = 0; draw < 300; ++draw) {
            const auto question = TafelsoefenenRules::makeQuestion(row.tables);
            factors.insert(question.factor);
            tables.insert(question.table);
            EXPECT_EQ(question.answer, question.factor * question.table);
            // The set drops doubles, so its size of four proves that the choices differ.
            const std::set<int> answers(question.answers.begin(), question.answers.end());
            EXPECT_EQ(answers.size(), 4u);
            EXPECT_TRUE(answers.contains(question.answer));
            for (const int answer : answers) {
                EXPECT_EQ(answer % question.table, 0);
                EXPECT_LE(answer, 10 * question.table);
            }
        }
        EXPECT_EQ(factors, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(tables, row.allowed);
    }
    EXPECT_EQ(TafelsoefenenRules::sumText({.factor = 3, .table = 7}), "3 x 7 = ");

    // A minute: amber from 49 s, orange from 55 s.
    for (const auto& [seconds, colour] :
         {std::pair{30, 0x9AE900}, {48, 0x9AE900}, {49, 0xFFC300}, {54, 0xFFC300}, {55, 0xFF5B00}, {60, 0xFF5B00}})
        EXPECT_EQ(TafelsoefenenRules::dialColour(seconds / 60.0), Rgb(colour)) << seconds;
}

class Tafelsoefenen : public ToolTest {
protected:
    static Ref<TafelsoefenenDocClass_478> game(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<TafelsoefenenDocClass_478>();
    }
    Ref<ZdButton> button(const char* name) const { return findByName(name).as<ZdButton>(); }
    // Turns a point inside the balloon into stage coordinates. The balloon moves, so this has to
    // be asked again right before each click.
    QPointF middle(const Ref<floatBalloon>& balloon) const { return balloon->localToGlobal({0, 52}); }
    // Gives the first balloon whose being right equals the flag, so asking twice for a wrong one
    // during the same question yields the same balloon. Null when none fits.
    Ref<floatBalloon> withAnswer(const Ref<StageObjectTool>& host, bool right) const
    {
        for (const auto& balloon : game(host)->balloons())
            if ((balloon->value() == game(host)->question().answer) == right)
                return balloon;
        return {};
    }
    /// Sounds play in real time: each check starts from silence and hears only what the game plays since.
    static void hush()
    {
        for (const auto& channel : SoundChannel::active())
            channel->stop();
    }
    // Counts the channels that are really playing, as the list may also hold others.
    static int sounding()
    {
        int count = 0;
        for (const auto& channel : SoundChannel::active())
            count += channel->playing() ? 1 : 0;
        return count;
    }
    // The frame tells a balloon's state: 1 after a right hit, 2 after a wrong one, 3 to 6 for the
    // colours it floats up in.
    static int frameOf(const Ref<floatBalloon>& balloon)
    {
        return balloon->ballonMC()->find<MovieClip>("back")->currentFrame();
    }
};

TEST_F(Tafelsoefenen, BalloonsCarryTheAnswersAndTheRightOneBringsTheNextSum)
{
    Random::seed(1);
    const auto host = placeTool(478);
    const auto tool = game(host);
    EXPECT_EQ(tool->som()->text(), "Press Start");
    for (const auto& balloon : tool->balloons())
        EXPECT_FALSE(balloon->visible());
    EXPECT_EQ(tool->foutLabel()->y() < tool->goedLabel()->y(), true);
    saveScreenshot("tafelsoefenen-idle-en");

    click(button("startKnop"));
    EXPECT_TRUE(tool->gameOn());
    EXPECT_EQ(button("startKnop")->text(), "Stop");
    // Kept as a copy, since the tool moves on to another question later in the test while the old
    // one is still compared against.
    const auto first = tool->question();
    EXPECT_EQ(tool->som()->text(), TafelsoefenenRules::sumText(first));
    advance(0.6s);
    for (std::size_t index = 0; index < 4; ++index) {
        const auto& balloon = tool->balloons().at(index);
        EXPECT_TRUE(balloon->visible());
        EXPECT_EQ(balloon->scaleX(), 0.8);
        EXPECT_EQ(balloon->xPos(), int(TafelsoefenenDocClass_478::LANES.at(index)));
        // The balloon sways up to 40 to either side of its lane, whose middle xPos keeps; the
        // extra hundredth allows for rounding.
        EXPECT_NEAR(balloon->x(), balloon->xPos(), 40.01);
        EXPECT_EQ(balloon->value(), first.answers.at(index));
    }
    advance(1s);
    saveScreenshot("tafelsoefenen-playing-en");

    const auto wrong = withAnswer(host, false);
    click(middle(wrong));
    EXPECT_EQ(tool->fout(), 1);
    EXPECT_EQ(frameOf(wrong), 2);
    // A balloon that was already wrong is hit again to show that one mistake counts once.
    click(middle(wrong));
    EXPECT_EQ(tool->fout(), 1);
    EXPECT_EQ(tool->foutLabel()->text(), "Wrong: 1");

    const auto right = withAnswer(host, true);
    click(middle(right));
    EXPECT_EQ(tool->goed(), 1);
    EXPECT_EQ(frameOf(right), 1);
    EXPECT_EQ(tool->som()->text(), TafelsoefenenRules::sumText(first) + QString::number(first.answer));
    // The others stop reacting at once.
    for (const auto& balloon : tool->balloons())
        EXPECT_FALSE(balloon->clickable());
    click(middle(withAnswer(host, false)));
    EXPECT_EQ(tool->fout(), 1);
    advance(0.4s);
    // An unanswered line ends at the equals sign, so it differs from the completed one even if the
    // same sum is drawn again.
    EXPECT_NE(tool->som()->text(), TafelsoefenenRules::sumText(first) + QString::number(first.answer));
    for (const auto& balloon : tool->balloons())
        EXPECT_TRUE(balloon->clickable());

    click(button("startKnop"));
    EXPECT_FALSE(tool->gameOn());
    // Stopping leaves the scores standing to be read; it is the next start that sets them back to
    // zero.
    EXPECT_EQ(tool->goedLabel()->text(), "Right: 1");
    EXPECT_EQ(tool->som()->text(), "Press Start");
    for (const auto& balloon : tool->balloons())
        EXPECT_FALSE(balloon->visible());
    click(button("startKnop"));
    EXPECT_EQ(tool->goedLabel()->text(), "Right: 0");
    EXPECT_EQ(tool->foutLabel()->text(), "Wrong: 0");
    host->destroy();
}

// Unticks everything, ticks just the ten, and plays eight sums in a row so that a table from the
// old choice would have a chance to show.
TEST_F(Tafelsoefenen, TheTablesThatAreTickedCountFromTheNextSum)
{
    Random::seed(2);
    const auto host = placeTool(478);
    const auto tool = game(host);
    click(button("welkeTafels"));
    click(button("allesUit"));
    EXPECT_TRUE(tool->oefenTafels().empty());
    click(findByName("tafel10"));
    EXPECT_EQ(tool->oefenTafels(), std::vector{10});
    saveScreenshot("tafelsoefenen-tables-en");
    click(button("startKnop"));
    for (int sum = 0; sum < 8; ++sum) {
        // Up from below the field's edge first.
        advance(1s);
        EXPECT_EQ(tool->question().table, 10);
        EXPECT_LE(tool->question().factor, 9);
        click(middle(withAnswer(host, true)));
        advance(0.4s);
    }
    click(button("welkeTafels"));
    click(button("allesAan"));
    EXPECT_EQ(tool->oefenTafels().size(), 10u);
    // Removed before the German game is placed, as both hold buttons with the same names.
    host->destroy();

    UserConfig::locale = "de_DE";
    const auto german = placeTool(478);
    click(button("startKnop"));
    advance(2s);
    EXPECT_EQ(game(german)->goedLabel()->text(), "Richtig: 0");
    saveScreenshot("tafelsoefenen-playing-de");
    click(button("tijdInstellen"));
    saveScreenshot("tafelsoefenen-time-de");
    german->destroy();
}

TEST_F(Tafelsoefenen, TheTimeEndsTheGameWithAGongAndANewTimeRestartsTheCountdown)
{
    Random::seed(3);
    auto host = placeTool(478);
    auto tool = game(host);
    click(button("startKnop"));
    advance(50s);
    EXPECT_TRUE(tool->gameOn());
    // At 50 of 60 seconds the hand stands near 300 degrees. A rotation may be reported as -60
    // instead, so a full turn is added and the remainder taken before comparing.
    EXPECT_GT(std::fmod(tool->dial()->find("wijzer")->rotation() + 360, 360), 280);
    saveScreenshot("tafelsoefenen-dial-en");
    // Two minutes from now: the first minute no longer ends it.
    click(button("tijdInstellen"));
    click(button("tijd2"));
    EXPECT_EQ(tool->oefenTijdMinuten(), 2);
    advance(70s);
    EXPECT_TRUE(tool->gameOn());
    // Together with the 70 seconds above this makes 119.5 of the 120 seconds counted from the new
    // setting.
    advance(49.5s);
    EXPECT_TRUE(tool->gameOn());
    // The gong is heard the moment the time is up.
    hush();
    // Small steps stop right where the game ends, while the gong is still sounding; one long wait
    // could run past it. The limit of 20 steps keeps a game that does not end from looping on.
    for (int step = 0; step < 20 && tool->gameOn(); ++step)
        advance(0.1s);
    EXPECT_FALSE(tool->gameOn());
    EXPECT_EQ(sounding(), 1);
    advance(9s);
    EXPECT_EQ(tool->som()->text(), "Press Start");
    EXPECT_EQ(tool->dial()->find("wijzer")->rotation(), 0);

    // Stopping and closing end a game without the gong; a tool brought back listens to its countdown again.
    click(button("startKnop"));
    // Clears the sounds of the start itself, so that the count further down is not disturbed by
    // them.
    hush();
    click(button("startKnop"));
    EXPECT_FALSE(tool->gameOn());
    click(button("startKnop"));
    tool->closeTool();
    EXPECT_FALSE(tool->gameOn());
    EXPECT_EQ(sounding(), 0);
    tool->resumeTool();
    click(button("tijdInstellen"));
    click(button("tijd1"));
    click(button("startKnop"));
    // Five seconds beyond the one minute just set, enough to show that the resumed tool still ends
    // its game by the clock.
    advance(65s);
    EXPECT_FALSE(tool->gameOn());
    host->destroy();
}

// Follows one balloon outside any game, with a callback that merely counts. It is made, given a
// lane and a value, started, pressed, watched for a full round and stopped.
TEST_F(Tafelsoefenen, ABalloonRisesSwaysFadesAndReportsOnePress)
{
    Random::seed(4);
    const auto host = placeTool(478);
    int calls = 0;
    const auto balloon =
        make<floatBalloon>(host->tool()->assetLibrary->instanceClip("ballon"),
                           floatBalloon::OnHit{host->tool().get(), [&calls](int, const auto&) { ++calls; }});
    host->tool()->addChild(balloon);
    balloon->setXPos(300);
    balloon->setValueText(42);
    EXPECT_EQ(balloon->ballonMC()->find<TextField>("value")->text(), "42");
    EXPECT_EQ(balloon->alpha(), 0);
    balloon->startAnimating();
    EXPECT_GE(balloon->y(), 495);
    EXPECT_LE(balloon->y(), 545);
    EXPECT_GE(frameOf(balloon), 3);
    EXPECT_LE(frameOf(balloon), 6);
    balloon->enableClick();
    // Enabling twice must not attach a second listener: the presses below have to give a single
    // call.
    balloon->enableClick();
    advance(1.1s);
    EXPECT_EQ(balloon->alpha(), 1);
    click(middle(balloon));
    click(middle(balloon));
    EXPECT_EQ(calls, 1);
    const double high = balloon->y();
    advance(1s);
    EXPECT_LT(balloon->y(), high - 50);
    EXPECT_NEAR(balloon->x(), 300, 40.01);
    // Up to the top, where it fades, and round to the bottom again.
    double lowest = 1000, highest = -1000;
    // Watches 300 steps of 0.05 s, thus 15 seconds. Since y grows downwards, lowest holds the
    // point nearest the top and highest the one nearest the bottom.
    bool faded = false;
    for (int tick = 0; tick < 300; ++tick) {
        advance(0.05s);
        lowest = std::min(lowest, balloon->y());
        highest = std::max(highest, balloon->y());
        faded = faded || (balloon->y() < 0 && balloon->alpha() < 0.5);
    }
    EXPECT_TRUE(faded);
    EXPECT_LT(lowest, -100);
    EXPECT_GT(highest, 450);
    balloon->stopAnimating();
    EXPECT_FALSE(balloon->visible());
    const double stopped = balloon->y();
    advance(1s);
    // A stopped balloon keeps its height, so its movement has ended and it is not merely hidden.
    EXPECT_EQ(balloon->y(), stopped);
    balloon->destroy();
    host->destroy();
}

} // namespace
} // namespace vistrel
