/*
 * Checks the clock tools from two sides: the arithmetic of ClockTime, the reading of a saved step
 * and the sentences of ClockWords are called directly, while the board cases place a tool by its
 * number and work it with presses, drags and board time. The main fixture opens the board in
 * Dutch, so texts are looked up in Dutch; a second one keeps the default board for the English
 * sentences. State travels through one clock's save and load, through reopen, or through readTool
 * with an edited JSON object. A running clock follows board time, so cases that compare a fixed
 * time first stop, drag or set the clock.
 */
#include "board/transformTool/CustomControls.h"
#include "boardSupport/ToolTest.h"
#include "platform/data/Json.h"
#include "platform/graphics/Geometry.h"
#include "platform/system/Paths.h"
#include "tools/clock/view/ExplanationWindow.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/lists/TextListItems.h"

#include <QFile>
#include <QRegularExpression>

namespace vistrel {

namespace {

class ClockTest : public ToolTest {
protected:
    void SetUp() override { startBoard({.locale = "nl_NL"}); }

    // Searches the board on each call, so after a reopen it gives the new clock and not a stale
    // one. An index past the last clock makes at() throw.
    Ref<ClockComponent> clock(int index = 0) const { return findAll<ClockComponent>().at(index); }
    bool shows(const QString& text) const { return bool(findByText(text)); }

    /// Presses the first dial at the first angle, where a hand must be, and moves through the others.
    void dragHand(double radius, const std::vector<double>& angles)
    {
        // Angle 0 is at twelve and grows clockwise, hence sine for x and minus cosine for y, which
        // runs downwards. The centre is (180, 180) in the dial's own coordinates, so 90 degrees at
        // radius 130 is (310, 180). The dial is looked up once and kept for the whole drag.
        const auto at = [&, dial = findAll<ClockDial>().front()](double angle) {
            return dial->localToGlobal(QPointF(180, 180) +
                                       QPointF(std::sin(toRadians(angle)), -std::cos(toRadians(angle))) * radius);
        };
        press(at(angles.front()));
        // The first move stays on the pressed point. Frames pass after each move, so the dial
        // meets the angles one by one, in order; that order is what tells a turn past twelve from
        // a turn back.
        for (const double angle : angles) {
            moveTo(at(angle));
            advanceFrames();
        }
        release(at(angles.back()));
    }

    // Distances from the dial's centre at which dragHand takes hold of each hand.
    static constexpr double MINUTE_HAND = 130, HOUR_HAND = 60;
};

TEST(ClockRules, HandsCarryTheHourAndTheHalfOfTheDayPastTwelve)
{
    // The minute hand goes from 330 degrees to 0, the short way forwards, so 23:55 passes into the
    // next day.
    EXPECT_EQ(ClockTime(23, 55).withMinuteHandAt(0), ClockTime(0, 0));
    // 354 degrees is minute 59, and from 30 degrees the short way there is backwards over twelve,
    // so hour 0 becomes 23.
    EXPECT_EQ(ClockTime(0, 5).withMinuteHandAt(354), ClockTime(23, 59));
    // The hour hand turns half a degree a minute: 7 degrees is 14 minutes past twelve, and coming
    // from 11:50 that is noon and not midnight.
    EXPECT_EQ(ClockTime(11, 50).withHourHandAt(7), ClockTime(12, 14));
    // 359 degrees is 718 minutes, or 11:58, so crossing back over twelve leaves the afternoon.
    EXPECT_EQ(ClockTime(12, 10).withHourHandAt(359), ClockTime(11, 58));
    // Counted forwards round the day: from 13:00 to 12:00 is 23 hours, 1380 minutes, and not minus
    // 60.
    EXPECT_EQ(ClockTime(13, 0).minutesUntil({12, 0}), 1380);
}

TEST(ClockRules, ASavedMinuteStepIsTheNearestFromAMinuteToAWholeRound)
{
    // Numbers are rounded and then held between 1 and 60, digits in a string count as a number,
    // and what cannot be read gives 1. A step of 45 is kept although it does not divide the hour.
    for (const auto& [saved, step] : std::vector<std::pair<QJsonValue, int>>{
             {1e9, 60}, {61, 60}, {60, 60}, {45, 45}, {7.6, 8}, {"15", 15}, {0, 1}, {-5, 1}, {"none", 1}, {{}, 1}}) {
        EXPECT_EQ(ClockComponent::snapStepOf(saved), step) << saved.toVariant().toString().toStdString();
    }
}

TEST_F(ClockTest, ASavedMinuteStepIsReadWithinTheDialAndDragsTheHandByIt)
{
    placeTool(289);
    QJsonObject state = clock()->save();
    state["snapMinutesTo"] = 1e9;
    // Stops the clock from running, so that the time compared below comes from the drag alone.
    state["lopendeTijdActive"] = false;
    clock()->load(state);
    EXPECT_EQ(clock()->save()["snapMinutesTo"], 60);

    state["snapMinutesTo"] = 15;
    clock()->load(state);
    // Starts where the loaded time has put the minute hand, since the press must land on it. The
    // end, 130 degrees, is 21.7 minutes, nearer to 15 than to 30; the change would come at 135
    // degrees.
    dragHand(MINUTE_HAND, {clock()->time().minuteHandAngle(), 100, 130});
    EXPECT_EQ(clock()->time().minutes(), 15);
}

TEST_F(ClockTest, AClockSavedWithoutItsNumberingOrWithoutItsClockKeepsTheOther)
{
    for (const int id : {289, 364, 367, 368}) {
        auto host = placeTool(id);
        QJsonObject state = ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
        ASSERT_TRUE(state.contains("verdeling")) << id;
        // The clock's part of the state is found by the start of its key. value(0) gives an empty
        // string when no key matches, which the next assertion catches.
        const QString key = state.keys().filter(QRegularExpression("^clock")).value(0);
        ASSERT_FALSE(key.isEmpty()) << id;
        QJsonObject saved = state[key].toObject();
        saved["lopendeTijdActive"] = false;
        saved["timeInHours"] = 4;
        saved["timeInMinutes"] = 35;
        // toObject() returned a copy, so the changed clock has to be put back into the state.
        state[key] = saved;
        state["verdeling"] = 3;
        // The old tool must be gone before the next one is read, because clock() takes the first
        // clock it finds on the board.
        host->destroy();
        advance(1s);

        // Without its numbering the clock keeps its time and starts on the first numbering; without its clock the
        // numbering stays, and the clock starts as it does.
        QJsonObject withoutNumbering = state;
        withoutNumbering.remove("verdeling");
        QJsonObject withoutClock = state;
        withoutClock.remove(key);
        // Each row holds the shortened state, the numbering expected from it and whether the clock
        // should still stand at 4:35.
        for (const auto& [lost, numbering, time] :
             {std::tuple{withoutNumbering, 1, true}, std::tuple{withoutClock, 3, false}}) {
            host = onceReady(readTool(id, lost));
            // Compares two truths: with its clock saved the time must be 4:35, and without it the
            // time must be something else.
            EXPECT_EQ(clock()->time() == ClockTime(4, 35), time) << id;
            // Saving twice shows that the first save leaves the state whole: both parts are
            // written again the second time.
            for (int save = 0; save < 2; ++save) {
                const QJsonObject again = ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
                EXPECT_EQ(again["verdeling"], numbering) << id;
                EXPECT_TRUE(again.contains(key)) << id;
            }
            host->destroy();
            advance(1s);
        }
    }
}

TEST_F(ClockTest, AHandThatMovesInLargeStepsCarriesTheHourTheWayItIsTurned)
{
    placeTool(289);
    QJsonObject state = clock()->save();
    state["lopendeTijdActive"] = false;
    state["timeInHours"] = 3;
    state["timeInMinutes"] = 0;
    // The second number is the minute shown at 350 degrees, which is 58.3 minutes. Step 45 rounds
    // that to 45 and step 1 to 58. Step 60 rounds it up to the full round, shown as 0, yet the
    // hour must stay 3 because the pointer has not passed twelve.
    for (const auto& [step, halfway] : std::vector<std::pair<int, int>>{{45, 45}, {60, 0}, {1, 58}}) {
        state["snapMinutesTo"] = step;
        clock()->load(state);
        // Forwards round the dial to just before twelve, then past it.
        dragHand(MINUTE_HAND, {2, 60, 120, 180, 240, 300, 350});
        EXPECT_EQ(clock()->time(), ClockTime(3, halfway)) << "step " << step;
        // Back to 3:00, so that the second drag does not build on the first.
        clock()->load(state);
        dragHand(MINUTE_HAND, {2, 60, 120, 180, 240, 300, 350, 10, 20});
        EXPECT_EQ(clock()->time().hours(), 4) << "step " << step;
        // And back past twelve.
        dragHand(MINUTE_HAND, {clock()->time().minuteHandAngle() + 2, 5, 340, 300});
        // With step 60 the minutes read 0 on both sides of twelve, so the hour cannot be worked
        // out from a change in minutes; it has to follow the turn of the pointer.
        EXPECT_EQ(clock()->time().hours(), 3) << "step " << step;
    }
}

TEST_F(ClockTest, TimesAreSaidByTheRulesOfTheLanguage)
{
    // Builds the words straight from the language file of tool 301, with no tool placed. The flag
    // picks the English rules instead of those that count towards the half hour.
    const auto wordsOf = [](const char* locale, bool english) {
        QFile file(Paths::resolve(QString("tablet_assets/tools/301/%1/lang.xml").arg(locale)));
        file.open(QFile::ReadOnly);
        return ClockWords(make<LanguageObject>(Xml::parse(file.readAll())), english);
    };
    const ClockWords dutch = wordsOf("nl_NL", false), english = wordsOf("en_GB", true);
    // The Dutch rules count around the half and name the coming hour: 3:20 is ten before half 4,
    // where English says 20 past 3. Hours are spoken on a dial of twelve, so 0:00 is 12 and 15:40
    // leads to 4. The hint keeps the sentence and puts dots where the numbers and the quarter go.
    const struct {
        ClockTime time;
        const char *dutch, *hint, *english;
    } cases[] = {{{0, 0}, "Het is 12 uur", "Het is ... uur", "It is 12 o'clock"},
                 {{3, 5}, "Het is 5 over 3", "Het is ... over ...", "It is 5 past 3"},
                 {{3, 15}, "Het is kwart over 3", "Het is ... over ...", "It is quarter past 3"},
                 {{3, 20}, "Het is 10 voor half 4", "Het is ... voor half ...", "It is 20 past 3"},
                 {{0, 30}, "Het is half 1", "Het is half ...", "It is half past 12"},
                 {{15, 40}, "Het is 10 over half 4", "Het is ... over half ...", "It is 20 to 4"},
                 {{11, 45}, "Het is kwart voor 12", "Het is ... voor ...", "It is quarter to 12"},
                 {{11, 59}, "Het is 1 voor 12", "Het is ... voor ...", "It is 1 to 12"}};
    for (const auto& row : cases) {
        EXPECT_EQ(dutch.sentence(row.time, WordsMode::Words), row.dutch);
        EXPECT_EQ(dutch.sentence(row.time, WordsMode::Hint), row.hint);
        EXPECT_EQ(english.sentence(row.time, WordsMode::Words), row.english);
    }
    // Digital time keeps 24 hours in Dutch, while English turns 15:07 into 03:07 with PM.
    EXPECT_EQ(dutch.sentence({15, 7}, WordsMode::Digital), "Het is 15:07 uur");
    EXPECT_EQ(english.sentence({15, 7}, WordsMode::Digital), "It is 03:07 PM");
    // The sign is dropped, and 61 minutes splits into one hour and one minute, both in the
    // singular.
    EXPECT_EQ(dutch.duration(-61), "1 uur en 1 minuut");
}

TEST_F(ClockTest, AWholeHourReadsAsEnglishSaysItInEachEnglishLocale)
{
    // Each locale has a language file of its own, so the same rules are tried against the three
    // files.
    for (const char* locale : {"en_GB", "en_US", "en_AU"}) {
        QFile file(Paths::resolve(QString("tablet_assets/tools/307/%1/lang.xml").arg(locale)));
        ASSERT_TRUE(file.open(QFile::ReadOnly)) << locale;
        const ClockWords words(make<LanguageObject>(Xml::parse(file.readAll())), true);
        EXPECT_EQ(words.sentence({18, 0}, WordsMode::Words), "It is 6 o'clock") << locale;
    }
}

// The Scandinavian time-jumps clocks speak their own language: a whole hour is its number alone, where the Swedish
// clock read "Klockan är 6 timme" and the Danish "Timer er 6", and the row of whole hours reads "1 time" in Danish and
// Norwegian, where it read "Timmer 1" and "Klokken 1".
TEST_F(ClockTest, TheTimeJumpsClockSpeaksEachScandinavianLanguage)
{
    const struct {
        const char *locale, *hour, *hint, *minutes, *digital, *hours;
    } cases[] = {{"sv_SE", "Klockan är 6", "Klockan är ...", "Klockan är 5 över 6", "Klockan är 18:50", "1 timme"},
                 {"da_DK", "Klokken er 6", "Klokken er ...", "Klokken er 5 over 6", "Klokken er 18:50", "1 time"},
                 {"nb_NO", "Klokken er 6", "Klokken er ...", "Klokken er 5 over 6", "Klokken er 18:50", "1 time"}};
    for (const auto& row : cases) {
        QFile file(Paths::resolve(QString("tablet_assets/tools/307/%1/lang.xml").arg(row.locale)));
        ASSERT_TRUE(file.open(QFile::ReadOnly)) << row.locale;
        const auto texts = make<LanguageObject>(Xml::parse(file.readAll()));
        const ClockWords words(texts, false);
        // Blanks at the ends are left out of the comparison for the whole hour, the hint and the
        // digital time; the sentence with minutes has to match exactly.
        EXPECT_EQ(words.sentence({18, 0}, WordsMode::Words).trimmed(), row.hour);
        EXPECT_EQ(words.sentence({0, 0}, WordsMode::Hint).trimmed(), row.hint);
        EXPECT_EQ(words.sentence({18, 5}, WordsMode::Words), row.minutes);
        EXPECT_EQ(words.sentence({18, 50}, WordsMode::Digital).trimmed(), row.digital);
        EXPECT_EQ(texts->get("extraUur"), row.hours);
    }
}

TEST_F(ClockTest, AClockRunsUntilAHandIsDraggedAndReopensAsItWas)
{
    auto host = reopen(placeTool(289));
    // The clock runs on after a reopen: one minute of board time brings it to 10:09.
    advance(60s);
    EXPECT_EQ(clock()->time(), ClockTime(10, 9));

    // A drag on a hand must turn the hand and leave the tool where it stands, which is checked
    // after both drags.
    const QPointF place = host->position();
    // 54 degrees is minute 9, where the hand stands at 10:09. It goes back over twelve to 332
    // degrees, minute 55, so the hour drops to 9.
    dragHand(MINUTE_HAND, {54, 10, 332});
    EXPECT_EQ(clock()->time(), ClockTime(9, 55));
    // At 9:55 the hour hand stands at 297.5 degrees. Turned forwards over twelve, it ends close to
    // the 15 degrees that belong to 12:30.
    dragHand(HOUR_HAND, {297, 320, 345, 14.5});
    EXPECT_EQ(clock()->time(), ClockTime(12, 30));
    EXPECT_EQ(host->position(), place);
    // Two presses bring the numbering to 3, which the reopened dial must show.
    click(findByName("numbering"));
    click(findByName("numbering"));

    reopen(host);
    // A minute passes without effect: that the clock was stopped by the drag is part of what is
    // saved.
    advance(60s);
    EXPECT_EQ(clock()->time(), ClockTime(12, 30));
    EXPECT_EQ(find<ClockDial>()->numbering(), 3);
    EXPECT_TRUE(shows("-") && shows("Middag"));
}

TEST_F(ClockTest, TheRunningClockFollowsItsTickBoxAndItsNumberingFlyout)
{
    placeTool(301);
    // Setting the time by hand unticks the box and stops the clock at 9:08. Ticking it again
    // returns to the running time, 10:08, and does not go on from 9:08.
    click(findByName("d2min"));
    EXPECT_FALSE(find<ZdCheckbox>()->selected());
    EXPECT_EQ(clock()->time(), ClockTime(9, 8));
    click(find<ZdCheckbox>());
    EXPECT_EQ(clock()->time(), ClockTime(10, 8));

    click(findByText("Klok indeling"));
    advance(1s);
    // Tiles of 135 by 135, 2 apart, white and lit in the house yellow under the pointer.
    const auto first = findByName("numbering1"), second = findByName("numbering2"), third = findByName("numbering3");
    // Measured in the parent's coordinates, so the scale of the tool on the board does not enter
    // into the sizes.
    const QRectF tile = first->getBounds(first->parent());
    EXPECT_EQ(tile.size(), QSizeF(135, 135));
    EXPECT_EQ(second->getBounds(first->parent()).left() - tile.right(), 2);
    EXPECT_EQ(third->getBounds(first->parent()).top() - tile.bottom(), 2);
    // A point near the tile's corner shows its background colour rather than the picture in its
    // middle.
    const auto corner = [](const Ref<DisplayObject>& button) { return button->localToGlobal({3, 3}); };
    EXPECT_EQ(pixel(corner(second)), BaseStyles::colorWhite);
    moveTo(centerOf(second));
    advanceFrames();
    EXPECT_EQ(pixel(corner(second)), BaseStyles::defaultButtonBackgroundColorOver);
    EXPECT_EQ(pixel(corner(first)), BaseStyles::colorWhite);
    saveScreenshot("clock-numberings");
    press(centerOf(second));
    EXPECT_EQ(find<ClockDial>()->numbering(), 2) << "chosen at the press";
    release(centerOf(second));
}

TEST_F(ClockTest, ItsOpenFlyoutStaysClearOfTheSelectionsButtonsWhileTheClockIsDraggedLow)
{
    const auto host = placeTool(301);
    click(findByText("Klok indeling"));
    advance(1s);
    Ref<ZdFlyoutArea> flyout;
    // The board may hold more than one flyout; the one wanted is the one with the numbering tiles
    // in it.
    for (const auto& each : findAll<ZdFlyoutArea>()) {
        if (each->contains(findByName("numbering1")))
            flyout = each;
    }
    ASSERT_TRUE(flyout);
    // Measures afresh on each call, in stage coordinates, whether a shown selection control
    // overlaps the flyout's back.
    const auto covered = [&] {
        const QRectF box = flyout->back()->getBounds(stage);
        return std::ranges::any_of(shownObjects(), [&](const auto& shown) {
            return shown.template is<CustomControl>() && shown->getBounds(stage).intersects(box);
        });
    };
    // The selection, second on the toolbar at the left.
    click({30, 231});
    const QRectF tool = host->getBounds(stage);
    QPointF at(tool.right() - 13, tool.top() + 260);
    click(at);
    advance(500ms);
    // Without selection controls on the board, covered() would be false whatever the flyout did.
    ASSERT_FALSE(findAll<CustomControl>().empty()) << "the clock is selected";
    // Down and to the left, where the flyout is held at the page's left and bottom edges.
    press(at);
    // Twenty steps move the clock 240 to the left and 560 down. The point is changed in place, so
    // the release happens where the last move ended.
    for (int step = 0; step < 20; ++step) {
        moveTo(at += QPointF(-12, 28));
        advanceFrames();
    }
    ASSERT_TRUE(flyout->visibleStatus());
    EXPECT_FALSE(covered()) << "while held";
    saveScreenshot("clock-flyout-dragged-low");
    release(at);
    advance(500ms);
    EXPECT_FALSE(covered()) << "once let go";
}

TEST_F(ClockTest, JumpsMoveTheClockAndItsWords)
{
    placeTool(307);
    click(findByName("showTimeButton"));
    click(findByName("p15"));
    click(findByName("p5"));
    // Jumps of 15 and 5 minutes lead from six o'clock to 6:20, which Dutch calls ten before half
    // seven.
    EXPECT_TRUE(shows("Het is 10 voor half 7"));
}

TEST_F(ClockTest, SumsKeepToTheirStepAndHideTheAnswersOfANewSet)
{
    for (const int id : {302, 303}) {
        SCOPED_TRACE(id);
        const auto host = placeTool(id);
        click(findByText("Laat alles zien"));
        // Six sums show their sentence once everything is revealed.
        EXPECT_EQ(shownTexts().filter("Het is").size(), 6);
        click(findByText("Som instellingen"));
        advance(1s);
        saveScreenshot(QString("clock-sums-%1").arg(id));
        click(findByText("Per 30 minuten"));
        // Choosing another step makes a new set at once, with its answers hidden again.
        EXPECT_EQ(shownTexts().filter("Het is").size(), 0);

        const auto reopened = reopen(host);
        // The sums made after the reopen must use the step from the saved state, so the minutes
        // are 0 or 30.
        click(findByText("Genereer sommen"));
        for (const auto& each : findAll<ClockComponent>())
            EXPECT_EQ(each->time().minutes() % 30, 0);
        reopened->destroy();
    }
}

/// A saved step that is not one of the five ticks none of them, keeps steps of one minute and is saved as the first.
TEST_F(ClockTest, ASavedStepOutsideTheOptionsTicksNoneAndSavesTheFirst)
{
    const auto host = placeTool(302);
    QJsonObject state = ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
    // The options are numbered from 0, so the five end at 4 and 7 matches none.
    state["selectedTime"] = 7;
    host->destroy();
    const auto reopened = onceReady(readTool(302, state));
    click(findByText("Som instellingen"));
    advance(1s);
    EXPECT_TRUE(std::ranges::none_of(findAll<ZdListItemCheckBox>(), [](const auto& item) { return item->checked(); }));
    const QJsonObject saved = ToolAppBase::XMLtoJsonObject(Xml::parse(reopened->tool()->saveState()));
    EXPECT_EQ(saved["selectedTime"], 0);
    // Reopening from that save and saving again must give the same 0.
    EXPECT_EQ(ToolAppBase::XMLtoJsonObject(Xml::parse(reopen(reopened)->tool()->saveState()))["selectedTime"], 0);
}

TEST_F(ClockTest, TheDifferenceIsCountedOutInAWindowThatReopensWithItsSteps)
{
    const auto host = placeTool(304);
    // The stretch from 22:00 to 2:00 runs over midnight and counts as four hours.
    clock(0)->setTime({22, 0});
    clock(1)->setTime({2, 0});
    click(findByName("showTimeButton"));
    click(findByText("Uitlegklok zichtbaar"));
    advance(1s);
    click(findByName("m1"));

    reopen(host);
    advance(1s);
    saveScreenshot("clock-explanation");
    // The press on m1 leaves the count a minute short of a whole day, and that step is still there
    // after the reopen.
    EXPECT_TRUE(shows("4 uur en 0 minuten") && shows("23 uur en 59 minuten"));
    click(findByText("analoog of digitaal"));
    // Switching the face sets the window's clock at the first clock's time.
    EXPECT_EQ(find<ExplanationWindow>()->clock()->time(), ClockTime(22, 0));
}

TEST_F(ClockTest, TheHelperClockIsDraggedAnywhereAlsoAboveTheMenuStripThatHoldsIt)
{
    placeTool(305);
    click(findByText("Uitlegklok zichtbaar"));
    advance(1s);
    const auto window = find<ExplanationWindow>();
    ASSERT_TRUE(window && window->windowIsOpen());
    // Its frame, left of the clock, where a press moves the window.
    const QPointF grip = window->localToGlobal({3, 130});
    // The window is dragged once up and to the left, once down and to the right. Each drag is
    // undone, so the grip still lies on the frame for the next one.
    for (const QPointF by : {QPointF(-40, -90), QPointF(60, 120)}) {
        const QPointF before = window->localToGlobal({});
        drag(grip, grip + by);
        advance(300ms);
        // Compares how far the window's origin moved with how far the pointer moved; they must
        // agree exactly.
        EXPECT_EQ(window->localToGlobal({}) - before, by);
        drag(grip + by, grip);
        advance(300ms);
    }
    // Dragged up past the page's edge, it stays whole on the page.
    drag(grip, grip - QPointF(0, 600));
    advance(300ms);
    const auto page = ZdFlyoutArea::pageOnStage();
    ASSERT_TRUE(page);
    EXPECT_GE(window->getBounds(stage).top(), page->top() - 1);
}

TEST_F(ClockTest, TheStationAsksHowLateYouAreOnceTheTrainHasLeft)
{
    const auto host = placeTool(306);
    // Ten minutes are left before the train goes, so the question is how soon it leaves.
    clock(0)->setTime({12, 0});
    clock(1)->setTime({12, 10});
    EXPECT_TRUE(shows("De trein vertrekt over:"));
    click(findByName("showTimeButton"));
    // The first clock's hand goes to 92 degrees, minute 15, which is five minutes after the train.
    dragHand(MINUTE_HAND, {0, 92});

    reopen(host);
    EXPECT_TRUE(shows("Hoeveel ben je te laat?") && shows("0 Uur en 5 minuten"));
    // The answer was shown when the tool was saved and came back shown, so this press hides it.
    click(findByName("showTimeButton"));
    EXPECT_FALSE(shows("0 Uur en 5 minuten"));
}

class EnglishClockTest : public ToolTest {};

TEST_F(EnglishClockTest, EveryClockWithWordsUsesTheEnglishRules)
{
    for (const int id : {301, 302, 303, 307}) {
        const auto host = placeTool(id);
        // Set on the clock itself, so the check does not depend on how each tool starts.
        find<ClockComponent>()->setWordsMode(WordsMode::Words);
        // A time at which the two sets of rules differ: the Dutch one would count towards half 4.
        find<ClockComponent>()->setTime({3, 20});
        EXPECT_TRUE(findByText("It is 20 past 3")) << id;
        host->destroy();
    }
}

} // namespace

} // namespace vistrel
