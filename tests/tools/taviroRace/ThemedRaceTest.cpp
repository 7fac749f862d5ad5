/*
 * Plays the mice, monkey and space races on a board with scripted pupils, from the settings to the
 * podium. Tests with pupils open a group, let them join, place a race, start it and wait until the
 * pupils have heard of the start. Only then are there questions to read and right answers to send,
 * and the board must have taken those answers in before scores or the podium are checked. The
 * settings are changed by clicks on the lists and check boxes, then read back from the race's
 * settings. Screenshots record the main stages along the way.
 */
#include "RaceFixture.h"
#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "board/logic/pageManager/PageManager.h"
#include "core/config/UserConfig.h"
#include "core/util/math/SumGenerator.h"
#include "platform/library/MovieClip.h"
#include "tools/taviroRace/tools/miceRace/MiceRaceDocClass_535.h"
#include "tools/taviroRace/tools/monkeyRace/MonkeyRaceDocClass_543.h"
#include "tools/taviroRace/tools/spaceRace/SpaceRaceDocClass_544.h"
#include "tools/taviroRace/views/RacePlayFieldView.h"
#include "tools/taviroRace/views/RaceSettingsFlyOutView.h"
#include "tools/taviroRace/views/RaceTracks.h"
#include "tools/taviroRace/views/RaceTracksView.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/lists/ZdList.h"

namespace vistrel::test {
namespace {

using Phase = RaceBaseClass::Phase;

// Holds the steps that the tests share: pressing a list item, finding a button by name, starting a
// race and reading the questions a pupil was sent.
class ThemedRaceTest : public RaceFixture {
protected:
    // Clicks the item itself, so the choice takes the same way as a pointer's click. The index
    // counts from 0: in the mice's list of tables, index 2 is table 3.
    void press(const Ref<ZdList>& list, int index)
    {
        click(list->listItems().at(std::size_t(index)).as<DisplayObject>());
    }

    // Looks through the buttons found and keeps to those inside the given race, so an equally
    // named button elsewhere is passed over. The first match wins; with no match the result is an
    // empty Ref.
    Ref<ZdButton> button(const Ref<RaceBaseClass>& race, const QString& name)
    {
        for (const auto& found : findAll<ZdButton>()) {
            if (found->name() == name && race->contains(found))
                return found;
        }
        return {};
    }

    /// Starts with the listed pupils, who confirm at once, and waits for the race.
    void startRace(const Ref<RaceBaseClass>& race, const std::vector<Ref<ScriptedPupil>>& pupils)
    {
        click(button(race, "start"));
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this
        // helper: the calling test is marked as failed but goes on with its next line.
        ASSERT_TRUE(allHeard(pupils, "startRace"));
    }

    // Reads the newest processQuestions message, so after a restart it gives the questions of the
    // current round. The pupil must have received at least one such message, because back() has no
    // meaning on an empty list.
    static std::vector<QJsonObject> questionsOf(const Ref<ScriptedPupil>& pupil)
    {
        std::vector<QJsonObject> found;
        for (const auto& value : pupil->race("processQuestions").back().value("questions").toArray())
            found.push_back(value.toObject());
        return found;
    }
};

// Follows one race through choosing tables, racing, stopping and restarting. Six pupils join
// because the colour check needs a sixth, and only Ann answers, so the podium has one name and
// five lanes remain for the others.
TEST_F(ThemedRaceTest, TheMiceRaceAsksTheChosenTablesAndRunsAMousePerPupil)
{
    openGroup();
    std::vector<Ref<ScriptedPupil>> pupils;
    for (const char* name : {"Ann", "Bob", "Cy", "Dan", "Eve", "Fay"})
        pupils.push_back(join(name));
    closeGroupWindow();
    const auto race = place<MiceRaceDocClass_535>(MiceRaceDocClass_535::ID);
    // Nothing has been pressed yet, and the values already hold the nine tables; the end of the
    // test comes back to this state.
    EXPECT_EQ(race->settings()->values, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    press(race->tablesList(), 2);
    press(race->tablesList(), 6);
    EXPECT_EQ(race->settings()->values, (QStringList{"3", "7"}));
    startRace(race, pupils);
    for (const auto& question : questionsOf(pupils[0])) {
        // Splitting at the spaces puts the table in the third piece: "4 x 7" would give "4", "x"
        // and "7".
        const QStringList parts = question.value("question").toString().split(' ');
        EXPECT_TRUE(parts.at(2) == "3" || parts.at(2) == "7") << parts.join(' ').toStdString();
        // A set drops duplicates, so a size of 4 shows that four different answers are on offer.
        std::set<double> answers;
        for (const auto& answer : question.value("answers").toArray()) {
            EXPECT_GE(answer.toDouble(), 0);
            answers.insert(answer.toDouble());
        }
        EXPECT_EQ(answers.size(), 4u);
    }
    const auto tracks = race->racePage().as<RaceTracksView>()->tracks();
    EXPECT_EQ(tracks->shownTracks(), 6);
    EXPECT_EQ(race->getClientModelByUsername("Fay")->color, 0xF0022E) << "the sixth pupil takes the first colour";
    for (const auto& track : tracks->tracks())
        EXPECT_LE(track->height(), RaceTracks::MAX_TRACK_HEIGHT);
    rightAnswers(pupils[0], 10);
    ASSERT_TRUE(allTakenIn({pupils[0]}));
    // The score is polled because it need not have grown at the moment the answers are taken in.
    ASSERT_TRUE(waitFor([&] { return race->getClientModelByUsername("Ann")->score() > 0.5; }));
    advance(1s);
    saveScreenshot("race-535-racing");
    click(button(race, "raceStop"));
    EXPECT_EQ(race->phase(), Phase::Finished);
    EXPECT_EQ(race->othersTracks()->shownTracks(), 5) << "below the podium, which holds Ann alone: no one else raced";
    saveScreenshot("race-535-podium");

    click(button(race, "restart"));
    EXPECT_EQ(race->settings()->values, (QStringList{"3", "7"})) << "a restart keeps the choice";
    // Pressing a chosen table again takes it out of the choice. Once 3 and 7 are both gone, the
    // empty choice counts as the full set of nine.
    press(race->tablesList(), 2);
    press(race->tablesList(), 6);
    EXPECT_EQ(race->settings()->values->size(), 9) << "none chosen means the tables 1 to 9";
}

// Items 0 to 2 of the button list choose the range, and picking one drops the other. Item 3
// switches an operator and item 5 the stains, independently of the range.
TEST_F(ThemedRaceTest, TheMonkeyRangesActAsOneChoiceAndStainsHideANumber)
{
    // Set before the race is placed, so that the tool is built with the German texts.
    UserConfig::locale = "de_DE";
    openGroup();
    const std::vector<Ref<ScriptedPupil>> pupils{join("Ann"), join("Bob")};
    closeGroupWindow();
    const auto race = place<MonkeyRaceDocClass_543>(MonkeyRaceDocClass_543::ID);
    EXPECT_EQ(race->getFixedBounds(), QRectF(0, 0, 1024, 535));
    // Measures the middle of the label rather than its left edge, so the check does not depend on
    // how long the text is.
    EXPECT_NEAR(race->playField()->label()->x() + race->playField()->label()->width() / 2, 425, 0.5);
    EXPECT_EQ(button(race, "settings")->x(), 932);
    EXPECT_EQ(race->settings()->max, 10);
    EXPECT_EQ(race->settings()->operators, (QStringList{"+", "-"}));
    const auto list = race->buttons();
    press(list, 1);
    // The second press on the same range must not clear it: a range stays chosen until another
    // takes its place.
    press(list, 1);
    EXPECT_EQ(race->settings()->max, 20);
    EXPECT_EQ(list->getSelectedItems(), std::vector<int>{1});
    press(list, 2);
    EXPECT_EQ(list->getSelectedItems(), std::vector<int>{2});
    // Only the range is marked up to here, yet both operators are in force. Marking the plus item
    // narrows them to "+", and unmarking it brings both back.
    press(list, 3);
    EXPECT_EQ(race->settings()->operators, QStringList{"+"});
    press(list, 3);
    EXPECT_EQ(race->settings()->operators, (QStringList{"+", "-"})) << "neither operator means both";
    press(list, 5);
    EXPECT_TRUE(race->settings()->stains);
    saveScreenshot("race-543-settings-de");
    startRace(race, pupils);
    for (const auto& question : questionsOf(pupils[0])) {
        const QString line = question.value("question").toString();
        // The @ stands where the stain hides a number, so a question must hold exactly one.
        EXPECT_EQ(line.count('@'), 1) << line.toStdString();
        std::set<double> answers;
        for (const auto& answer : question.value("answers").toArray())
            answers.insert(answer.toDouble());
        EXPECT_EQ(answers.size(), 4u) << line.toStdString();
        EXPECT_FALSE(question.contains("solution")) << "the board keeps the solutions";
    }
    // The pupils' copies carry no solution, so this is checked on the board's own questions: the
    // right answer must be offered once, neither missing nor doubled.
    for (const auto& question : race->questions())
        EXPECT_EQ(std::count(question->answers.begin(), question->answers.end(), question->solution), 1);
    // The sum leaves open which pupil got which colour; 1 and 2 pass in either order.
    EXPECT_EQ(race->getClientModelByUsername("Bob")->color + race->getClientModelByUsername("Ann")->color, 3u);
    rightAnswers(pupils[0], 12);
    rightAnswers(pupils[1], 5);
    ASSERT_TRUE(allTakenIn({pupils[0], pupils[1]}));
    ASSERT_TRUE(waitFor([&] { return race->getClientModelByUsername("Bob")->score() > 0.2; }));
    advance(1s);
    saveScreenshot("race-543-racing");
    click(button(race, "raceStop"));
    saveScreenshot("race-543-podium");
    EXPECT_EQ(race->podiumPage()->getWinnerTextField(1)->y(), 313);
}

// Compares the place and size of the stain picture with the button's look, first with the stains
// off and then with them on. No pupils are needed, as the race is never started.
TEST_F(ThemedRaceTest, TheMonkeyStainButtonShowsItsPictureInItsMiddle)
{
    const auto race = place<MonkeyRaceDocClass_543>(MonkeyRaceDocClass_543::ID);
    const auto list = race->buttons();
    const auto button = list->listItems().at(5).as<DisplayObjectContainer>();
    // The button's own look comes first, the stain picture last.
    Ref<DisplayObject> look;
    // Stops at the first MovieClip among the children, which is the button's look. If there is
    // none, look stays empty and the assertion after the loop ends the test before any bounds are
    // taken.
    for (int index = 0; index < button->numChildren() && !look; ++index) {
        if (button->getChildAt(index).as<MovieClip>())
            look = button->getChildAt(index);
    }
    const auto stain = button->getChildAt(button->numChildren() - 1);
    ASSERT_TRUE(look && stain != look);
    for (const char* shown : {"off", "on"}) {
        // Both bounds are taken in the race's coordinates, as rectangles from different coordinate
        // systems could not be compared.
        const QRectF face = look->getBounds(race.get()), picture = stain->getBounds(race.get());
        EXPECT_TRUE(face.contains(picture)) << shown;
        EXPECT_LT(QLineF(face.center(), picture.center()).length(), 4) << shown;
        EXPECT_GT(picture.width(), face.width() / 2) << shown;
        EXPECT_GT(picture.height(), face.height() / 2) << shown;
        saveScreenshot(QString("race-543-stain-") + shown);
        // Switches the stains for the next pass. The press at the end of the second pass switches
        // them back off.
        press(list, 5);
    }
}

// Checks that the check boxes choose the operators and the list the tables, then that the
// questions follow both. The German locale also puts the longer labels and the settings panel to
// the test.
TEST_F(ThemedRaceTest, TheSpaceRaceMultipliesAndDividesByTheTables)
{
    UserConfig::locale = "de_DE";
    openGroup();
    const std::vector<Ref<ScriptedPupil>> pupils{join("Ann"), join("Bob"), join("Cy")};
    closeGroupWindow();
    const auto race = place<SpaceRaceDocClass_544>(SpaceRaceDocClass_544::ID);
    EXPECT_EQ(race->settings()->operators, (QStringList{"x", ":"}));
    EXPECT_EQ(race->settings()->values->size(), 10);
    const auto boxes = race->checkboxes();
    EXPECT_TRUE(boxes[0]->selected() && boxes[1]->selected() && !boxes[2]->selected());
    EXPECT_EQ(boxes[0]->position(), QPointF(370, 360));
    // Starts at 1 because each box is compared with the one before it. The drawn text's right edge
    // plus 20 must not pass the next box's left edge; textWidth counts the text alone, not the
    // whole field.
    for (std::size_t index = 1; index < boxes.size(); ++index) {
        const auto& label = boxes[index - 1]->textField();
        EXPECT_LE(boxes[index - 1]->x() + label->x() + label->textWidth() + 20, boxes[index]->x())
            << label->text().toStdString() << " leaves too little room before the next box";
    }
    // The first two boxes start ticked, so this click takes "x" away and leaves ":". The next
    // click unticks the last operator, which brings both back.
    click(boxes[0]);
    EXPECT_EQ(race->settings()->operators, QStringList{":"});
    click(boxes[1]);
    EXPECT_EQ(race->settings()->operators, (QStringList{"x", ":"})) << "neither box means both";
    // No table was marked while the ten values were in force, so the first press narrows them to
    // that single table.
    press(race->tablesList(), 9);
    EXPECT_EQ(race->settings()->values, QStringList{"10"});
    click(button(race, "settings"));
    saveScreenshot("race-544-settings-de");
    // Taken in the race's coordinates, to be compared with the race's fixed bounds.
    const QRectF panel = race->settingsFlyout()->flyout()->back()->getBounds(race);
    EXPECT_TRUE(race->getFixedBounds().contains(panel)) << "the settings stay on the tool, whose edge is the page's";
    click(button(race, "settings"));
    startRace(race, pupils);
    bool divided = false;
    for (const auto& question : questionsOf(pupils[0])) {
        const QStringList parts = question.value("question").toString().split(' ');
        // The table is the third piece for both operators: the second factor in a multiplication
        // and the divisor in a division, as in "30 : 10".
        EXPECT_EQ(parts.at(2), "10");
        // Stays true once a sign other than x has turned up. One division among the questions is
        // enough to show that both operators are in use.
        divided = divided || parts.at(1) != "x";
    }
    EXPECT_TRUE(divided);
    rightAnswers(pupils[2], 8);
    ASSERT_TRUE(allTakenIn({pupils[2]}));
    ASSERT_TRUE(waitFor([&] { return race->getClientModelByUsername("Cy")->score() > 0.3; }));
    advance(1s);
    saveScreenshot("race-544-racing");
    click(button(race, "raceStop"));
    saveScreenshot("race-544-podium");
}

// Runs the three races one after the other with the same ten pupils and measures the names beside
// the lanes and on the podium. One name has 22 letters, while the longest of the others has ten.
TEST_F(ThemedRaceTest, EachPupilsNameStandsWholeBesideItsLaneOrShortenedWhereItIsLong)
{
    openGroup();
    std::vector<Ref<ScriptedPupil>> pupils;
    for (const char* name :
         {"Leerling1", "Leerling10", "Maximiliaan van Oranje", "Zoë", "Ann", "Bob", "Cy", "Dan", "Eve", "Fay"})
        pupils.push_back(join(QString::fromUtf8(name)));
    closeGroupWindow();
    // A mouse's lane is marked with the pupil's colour; a monkey's or a rocket's figure carries it.
    int round = 0;
    for (const int id : {MiceRaceDocClass_535::ID, MonkeyRaceDocClass_543::ID, SpaceRaceDocClass_544::ID}) {
        const auto race = place<RaceBaseClass>(id);
        click(button(race, "start"));
        // The pupils keep the messages of earlier races, so the number expected grows with the
        // round. Without it, the second race would be satisfied by the first one's startRace.
        ASSERT_TRUE(allHeard(pupils, "startRace", ++round));
        const auto tracks = race->racePage().as<RaceTracksView>()->tracks();
        ASSERT_EQ(tracks->shownTracks(), 10);
        for (int index = 0; index < tracks->shownTracks(); ++index) {
            const auto& track = tracks->tracks().at(std::size_t(index));
            const auto label = track->nameLabel();
            const QString shown = label->labelTextField()->text();
            // The drawn text must end at least 8 units before the figure. The text's own width is
            // used, since the label field may be wider than what it shows.
            EXPECT_LE(label->x() + label->labelTextField()->textWidth(), track->figure()->x() - 8)
                << shown.toStdString() << " runs into its lane";
            // Over the jungle's trees and the moon in space, each name stands on a plate of its own.
            const QRectF text(QPointF(label->x(), label->y()),
                              QSizeF(label->labelTextField()->textWidth(), label->labelTextField()->textHeight()));
            // The text's rectangle is made 2 units smaller at top and bottom before the check, so
            // the plate has to cover the letters but not the full line height.
            const QRectF plate = track->namePlate()->getBounds(track);
            if (id == MiceRaceDocClass_535::ID)
                EXPECT_TRUE(plate.isEmpty()) << "the mice run on white";
            else
                EXPECT_TRUE(plate.contains(text.adjusted(0, 2, 0, -2))) << shown.toStdString();
            // Only the 22-letter name is longer than 12 and must end in an ellipsis; "Leerling10",
            // with its ten letters, must not be cut.
            if (track->userName().size() > 12) {
                EXPECT_TRUE(shown.startsWith("Maxim") && shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
            } else {
                EXPECT_EQ(shown, track->userName()) << "a name of ten letters is shown whole";
            }
        }
        saveScreenshot(QString("race-%1-names").arg(id));
        // On the podium too the long name stays on its step, and the devices are told it whole.
        rightAnswers(pupils[2], 3);
        ASSERT_TRUE(allTakenIn({pupils[2]}));
        click(button(race, "raceStop"));
        ASSERT_TRUE(allHeard(pupils, "finishedRace", round));
        const auto first = race->podiumPage()->getWinnerTextField(1);
        EXPECT_TRUE(first->text().startsWith("Maxim")) << first->text().toStdString();
        EXPECT_LE(first->textWidth(), first->width());
        // Read from the first pupil's device, not the winner's: what is sent must carry the full
        // name even though the board shows it shortened.
        EXPECT_EQ(pupils[0]->race("finishedRace").back().value("quizWinners").toObject().value("winner1"),
                  "Maximiliaan van Oranje");
        saveScreenshot(QString("race-%1-podium-long-name").arg(id));
        // Gives the next race a page of its own.
        app->currentDocument()->pageManager()->newPage();
    }
}

// Puts three long names on the podium at once and checks that each is shortened and stays between
// the edges of its step.
TEST_F(ThemedRaceTest, LongNamesOnThePodiumStayOnTheirOwnSteps)
{
    openGroup();
    const std::vector<Ref<ScriptedPupil>> pupils{join("Maximiliaan van Oranje-Nassau"),
                                                 join("Alexandrina Vermeulen-Smit"), join("Annemarie de Vries-Jansen")};
    closeGroupWindow();
    const auto race = place<RaceBaseClass>(MiceRaceDocClass_535::ID);
    click(button(race, "start"));
    ASSERT_TRUE(allHeard(pupils, "startRace"));
    // Gives 3, 2 and 1 right answers, so that the three pupils take different places.
    for (int index = 0; index < 3; ++index)
        rightAnswers(pupils.at(std::size_t(index)), 3 - index);
    ASSERT_TRUE(allTakenIn(pupils));
    click(button(race, "raceStop"));
    ASSERT_TRUE(allHeard(pupils, "finishedRace"));
    // Where the podium's steps stand across it: the first in the middle, the narrower second and third beside it.
    const std::array<std::pair<double, double>, 3> steps{{{247, 373}, {133, 247}, {373, 485}}};
    // Places count from 1 and the array from 0, hence the minus one below.
    for (int place = 1; place <= 3; ++place) {
        const auto field = race->podiumPage()->getWinnerTextField(place);
        const auto [left, right] = steps.at(std::size_t(place) - 1);
        // The text is taken as centred in its field, so it reaches half its width to either side
        // of the middle. On the first step, from 247 to 373, a text centred at 310 may be at most
        // 126 wide.
        const double middle = field->x() + field->width() / 2, half = field->textWidth() / 2;
        EXPECT_TRUE(field->text().endsWith(QStringLiteral("…"))) << field->text().toStdString();
        EXPECT_GE(middle - half, left) << "place " << place;
        EXPECT_LE(middle + half, right) << "place " << place;
    }
    saveScreenshot("race-535-podium-long-names");
}

// Plays two rounds and lets the pupils leave during the second. The podium must then show the only
// one who scored in it, with nothing left over from the first.
TEST_F(ThemedRaceTest, PupilsWhoLeftStandOnThePodiumOnlyWithWhatTheyScoredInThisRound)
{
    openGroup();
    std::vector<Ref<ScriptedPupil>> pupils;
    pupils.reserve(8);
    for (int index = 0; index < 8; ++index)
        pupils.push_back(join("Pupil " + QString::number(index + 1)));
    closeGroupWindow();
    const auto race = place<MiceRaceDocClass_535>(MiceRaceDocClass_535::ID);
    startRace(race, pupils);
    // Gives 1, 2, 3, 1, 2, 3, 1 and 2 right answers. Pupil 1 is thus among the lowest here, and a
    // score carried over would put others beside or above her in the next round.
    for (int index = 0; index < 8; ++index)
        rightAnswers(pupils.at(std::size_t(index)), 1 + index % 3);
    ASSERT_TRUE(allTakenIn(pupils));
    click(button(race, "restart"));
    click(button(race, "start"));
    // The 2 waits for the second startRace; the first was already heard in the round before.
    ASSERT_TRUE(allHeard(pupils, "startRace", 2));
    rightAnswers(pupils.front(), 1);
    ASSERT_TRUE(allTakenIn(pupils));
    // Each page says goodbye and closes, as a pupil's leave button does.
    for (const auto& pupil : pupils) {
        pupil->leaveForGood();
        pupil->leave();
    }
    advance(2s);
    // Waits until the board itself counts no active users, because the podium checks are only of
    // use once the departures have been taken in.
    ASSERT_TRUE(waitFor([&] { return logic->controller()->users()->getActiveUsers().empty(); }))
        << logic->controller()->users()->getActiveUsers().size();
    // She who scored in this round before she left keeps her place; a score of the round before counts for nothing
    // in it, and no one who left is listed below the podium.
    if (race->phase() != Phase::Finished)
        click(button(race, "raceStop"));
    // Adds up the lanes of the visible RaceTracks in this race. The parent must be visible too,
    // since lanes on a hidden page still count as visible themselves.
    const auto shownLanes = [&] {
        int shown = 0;
        for (const auto& found : findAll<RaceTracks>()) {
            if (race->contains(found) && found->visible() && found->parent()->visible())
                shown += found->shownTracks();
        }
        return shown;
    };
    // The second and third steps must be empty: the other seven scored only in the first round.
    for (int place = 1; place <= 3; ++place)
        EXPECT_EQ(race->podiumPage()->getWinnerTextField(place)->text(), place == 1 ? "Pupil 1" : "") << place;
    EXPECT_EQ(shownLanes(), 0);
    saveScreenshot("race-535-podium-after-all-left");
}

} // namespace
} // namespace vistrel::test
