/*
 * Checks the rules of the series exercise without a board: what generate lays out, when a row
 * counts as done, how near a picture must land, where the marks go and how a state is written and
 * read. Places are numbered through all rows, and the tray holds one unit per row, so most checks
 * rest on turning a row and a position into those two indexes. Reading is strict about settings
 * and places but lenient about solved places and the tray.
 */
#include "tools/reeksAfmaken/rules/SeriesRules.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <set>

namespace vistrel {
namespace {

using namespace SeriesRules;

TEST(SeriesRules, EveryRowRepeatsItsUnitAndEveryShapeHasItsOwnColour)
{
    for (const int unit : {2, 3, 4}) {
        SCOPED_TRACE(unit);
        const Settings settings{.rows = 3, .unit = unit};
        const Exercise exercise = generate(settings);
        const int places = placesPerRow(unit);
        // A row has eight places, except that a unit of three needs nine to come out in whole
        // repeats.
        EXPECT_EQ(places, unit == 3 ? 9 : 8);
        ASSERT_EQ(int(exercise.places.size()), 3 * places);
        ASSERT_EQ(int(exercise.tray.size()), 3 * unit);
        std::set<int> colors;
        for (const Element& element : exercise.tray) {
            colors.insert(element.color);
            EXPECT_GE(element.color, FIRST_COLOR);
            EXPECT_LE(element.color, LAST_COLOR);
        }
        // Colours differ over the whole exercise, so three rows with a unit of four need twelve of
        // them in the range.
        EXPECT_EQ(int(colors.size()), 3 * unit);
        for (int row = 0; row < 3; ++row) {
            std::set<int> shapes;
            for (int place = 0; place < places; ++place) {
                const Element& element = exercise.places.at((std::size_t(row) * places) + place);
                // For unit 3, row 2 and place 4, the place has index 2 * 9 + 4 = 22 and its unit
                // element index 2 * 3 + 4 % 3 = 7; it lies at (60 + 320, 80 + 180) = (380, 260).
                const Element& unitElement = exercise.tray.at((std::size_t(row) * unit) + (place % unit));
                EXPECT_EQ(element.shape, unitElement.shape);
                EXPECT_EQ(element.color, unitElement.color);
                EXPECT_EQ(QPointF(element.x, element.y), QPointF(60 + 80 * place, 80 + 90 * row));
                shapes.insert(element.shape);
            }
            // Shapes need to differ only within a row; rows may share them.
            EXPECT_EQ(int(shapes.size()), unit);
        }
    }

    const Exercise pictures = generate({.kind = Kind::Pictures, .rows = 3, .unit = 4});
    std::set<QString> sets;
    for (int row = 0; row < 3; ++row) {
        const Element& first = pictures.places.at(std::size_t(row) * 8);
        EXPECT_FALSE(first.vorm);
        // A picture's origin is its corner, so it starts 20 pixels left of and above where a shape
        // would.
        EXPECT_EQ(QPointF(first.x, first.y), QPointF(40, 60 + 90 * row));
        EXPECT_EQ(first.picture, pictures.places.at(0).picture) << "every row has the same pictures in the same order";
        sets.insert(first.set);
        EXPECT_EQ(pictures.places.at((std::size_t(row) * 8) + 4).picture, first.picture);
    }
    // The sets tell the rows apart, since their pictures are the same.
    EXPECT_EQ(sets.size(), 3U);
}

TEST(SeriesRules, RowsAreDoneWhenEveryPlaceIsSolved)
{
    const Settings settings{.rows = 2, .unit = 3};
    // The first unit of each row is given: with nine places a row, the second row starts at 9.
    EXPECT_EQ(givenPlaces(settings), (std::vector<int>{0, 1, 2, 9, 10, 11}));
    std::vector<int> solved = givenPlaces(settings);
    for (int index = 3; index < 9; ++index) {
        // Asked before each push, so the row is still refused with eight of its nine places
        // solved.
        EXPECT_FALSE(rowComplete(0, settings, solved));
        solved.push_back(index);
    }
    EXPECT_TRUE(rowComplete(0, settings, solved));
    EXPECT_FALSE(rowComplete(1, settings, solved));
    // Row 2 lies beyond the two rows of these settings, and its places 18 to 26 are not among the
    // solved ones.
    EXPECT_FALSE(rowComplete(2, settings, {0, 1, 2, 3, 4, 5, 6, 7, 8}));

    // The distance must stay below 40 pixels: 39 hits and 40 misses, sideways as well as upwards.
    EXPECT_TRUE(pictureHits({139, 100}, {100, 100}));
    EXPECT_FALSE(pictureHits({140, 100}, {100, 100}));
    EXPECT_TRUE(pictureHits({100, 61}, {100, 100}));
    EXPECT_FALSE(pictureHits({100, 60}, {100, 100}));
    EXPECT_EQ(placeKind(true, true), 1);
    EXPECT_EQ(placeKind(true, false), 1);
    EXPECT_EQ(placeKind(false, true), 2);
    EXPECT_EQ(placeKind(false, false), 0);
    // Marks follow the rows at 90 pixels: 60 + 90 * 2 = 240 and 60 + 90 * 1 = 150. Nine places
    // move the mark 30 pixels to the right.
    EXPECT_EQ(checkMark(2, 8), QPointF(700, 240));
    EXPECT_EQ(checkMark(1, 9), QPointF(730, 150));
    EXPECT_EQ(medal(9), QPointF(770, 270));
}

TEST(SeriesRules, StatesComeBackAsTheyWereAndRefuseWhatDoesNotFit)
{
    // A fixed seed gives the same exercise on every run.
    Random::seed(7);
    const Settings settings{.kind = Kind::Pictures, .rows = 3, .unit = 4, .shadow = false, .dots = true};
    EXPECT_EQ(settingsText(settings), " false true false false true false false true false true");
    EXPECT_EQ(readSettings(settingsText(settings)), settings);
    // With none of the three row flags set, the count falls to three.
    EXPECT_EQ(readSettings("").rows, 3) << "a missing word reads false";

    // The given places of rows 1 and 2 are left out on purpose of the list: reading returns the
    // solved places as written and does not add them.
    State state{.settings = settings, .exercise = generate(settings), .solved = {0, 1, 2, 3, 20}};
    const QJsonObject kept{{"other", "kept"}};
    const QJsonObject written = writeState(kept, state);
    EXPECT_EQ(written["other"], "kept");
    const auto read = readState(written);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->settings, settings);
    EXPECT_EQ(read->exercise.places, state.exercise.places);
    EXPECT_EQ(read->solved, state.solved);
    EXPECT_EQ(writeState(kept, *read), written);

    // Changes one key of a valid state, so that a refusal can only come from that key.
    const auto with = [&](const char* key, const QJsonValue& value) {
        QJsonObject changed = written;
        changed[key] = value;
        return changed;
    };
    QJsonArray shortRow = written["figureRow"].toArray();
    shortRow.removeLast();
    QJsonArray badSet = written["figure"].toArray();
    // Three ways to spoil place 3 of a picture exercise: an unknown set, a picture number out of
    // range, and a shape among pictures.
    badSet[3] = "0;0;0;0;0;false;1;-1;e";
    QJsonArray badPicture = written["figure"].toArray();
    badPicture[3] = "0;0;0;0;0;false;5;-1;a";
    QJsonArray shape = written["figure"].toArray();
    shape[3] = "0;0;1;20;0;true;0;-1;a";
    // A solved place that the exercise lacks costs the exercise nothing: only that entry is left out.
    const auto trimmed = readState(with("status", "24;x;-1;" + written["status"].toString() + "24;"));
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->exercise.places, state.exercise.places);
    EXPECT_EQ(trimmed->solved, state.solved);
    // The tray counts only whole: without one, or with one that does not fit, the places and solved places come
    // back around an empty tray.
    QJsonArray badTray = written["figureRow"].toArray();
    badTray[2] = "0;0;9;0;0;true;0;-1;a";
    QJsonObject trayless = written;
    trayless.remove("figureRow");
    for (const QJsonObject& tray : {trayless, with("figureRow", shortRow), with("figureRow", badTray)}) {
        const auto restored = readState(tray);
        ASSERT_TRUE(restored) << QJsonDocument(tray).toJson().toStdString();
        EXPECT_EQ(restored->exercise.places, state.exercise.places);
        EXPECT_EQ(restored->solved, state.solved);
        EXPECT_TRUE(restored->exercise.tray.empty());
    }
    EXPECT_EQ(read->exercise.tray, state.exercise.tray);
    // Unlike a bad tray, these cost the whole state. The changed settings ask for 16 places where
    // 24 are stored, and the last state has no places at all.
    for (const QJsonObject& bad :
         {with("figure", badSet), with("figure", badPicture), with("figure", shape),
          with("settings", settingsText({.rows = 2, .unit = 4})), QJsonObject{{"settings", written["settings"]}}})
        EXPECT_FALSE(readState(bad)) << QJsonDocument(bad).toJson().toStdString();
}

} // namespace
} // namespace vistrel
