/*
 * Tests the rules for laying figures: reading a figure from text, sorting figures into ranges by
 * piece count, placing the tray's rows, the look of the aids, and the stored state. The functions
 * take plain values, so no stage is needed. parseFigure is the base for the last test, which reads
 * the figures of nine locales from disk and compares them with one another and with what
 * loadFiguren sorts into its lists. Malformed input is expected to give an empty result.
 */
#include "tools/figurenNaleggen/rules/FigureRules.h"
#include "platform/system/Paths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel {
namespace {

using namespace FigureRules;

// Ends each entry with a semicolon, the last one too, as the figure texts do: an entry "a" taken
// twice gives "a;a;".
QString repeated(const QString& entry, int count)
{
    QString text;
    for (int index = 0; index < count; ++index)
        text += entry + ";";
    return text;
}

TEST(FigureRules, FiguresAreReadWholeOrRefused)
{
    const auto figure = parseFigure("150,120,1,23,0,x;190,120,0,20,90,x;  ;230,120,5,50,45,x;10,10,2,59,0,x;");
    // The blank entry between the second and third piece is skipped, leaving four. Shape 5 and
    // colour 59 are still accepted here, while the list below has 7 and 60 refused.
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->size(), 4U);
    EXPECT_EQ(figure->at(1), (Piece{.x = 190, .y = 120, .shape = 0, .color = 20, .rotation = 90}));

    // Most texts hold four pieces, an accepted number, so that the entry itself is what is
    // refused: a shape of 7 or -1, colour 60, a field too few, an empty field. The others fail on
    // their number: 25 pieces, or none.
    for (const QString& bad : {repeated("1,1,7,20,0,x", 4), repeated("1,1,1,60,0,x", 4), repeated("1,1,-1,20,0,x", 4),
                               repeated("1,1,1,20,0", 4), repeated("1,1,,20,0,x", 4), repeated("1,1,1,20,0,x", 25),
                               QString(), QString(";;;")})
        EXPECT_FALSE(parseFigure(bad)) << bad.toStdString();
}

TEST(FigureRules, RangesScaleAndTrayRows)
{
    // Eight piece counts make a range: 1 to 8 is range 0, 9 to 16 is 1 and 17 to 24 is 2. The
    // values on both sides of each border are tried, and 0 and 25 belong nowhere.
    for (const auto& [count, range] : std::vector<std::pair<int, std::optional<int>>>{
             {0, std::nullopt}, {1, 0}, {4, 0}, {8, 0}, {9, 1}, {16, 1}, {17, 2}, {24, 2}, {25, std::nullopt}})
        EXPECT_EQ(rangeOf(count), range) << count;

    // The four values agree with 270 divided by the size and rounded to one decimal: 270 / 400 =
    // 0.675 gives 0.7, and 270 / 284 = 0.951 gives 1.
    EXPECT_DOUBLE_EQ(scaleFor(300), 0.9);
    EXPECT_DOUBLE_EQ(scaleFor(284), 1);
    EXPECT_DOUBLE_EQ(scaleFor(270), 1);
    EXPECT_DOUBLE_EQ(scaleFor(400), 0.7);

    EXPECT_EQ(firstRowCount(4), 4);
    EXPECT_EQ(firstRowCount(18), 18);
    // Up to 18 pieces stay in one row. From 19 on there are two, and the first takes the half
    // rounded down: 9 of 19, with 10 left for the second.
    EXPECT_EQ(firstRowCount(19), 9);
    EXPECT_EQ(firstRowCount(24), 12);
    // A short row is centred on 630: 630 - 100 / 2 = 580. A wide one would run past 800, so it is
    // moved left until it ends there: 394 starts at 406 instead of 433.
    EXPECT_DOUBLE_EQ(rowX(100), 580);
    // Rows of nine pieces and more keep clear of the tray's right frame.
    for (const auto& [width, x] : {std::pair(394.0, 406.0), std::pair(438.0, 362.0), std::pair(790.0, 10.0)})
        EXPECT_DOUBLE_EQ(rowX(width), x) << width;
    // A single row lies at 40; two rows lie at 25 and 75, so 50 apart.
    EXPECT_DOUBLE_EQ(rowY(0, true), 40);
    EXPECT_DOUBLE_EQ(rowY(0, false), 25);
    EXPECT_DOUBLE_EQ(rowY(1, false), 75);

    EXPECT_EQ(stepIndex(8, 1, 9), 0);
    EXPECT_EQ(stepIndex(0, -1, 9), 8);
    EXPECT_EQ(stepIndex(4, 0, 9), 4);
    EXPECT_EQ(stepIndex(3, 1, 0), 0) << "an empty range divides by nothing";
}

TEST(FigureRules, PlacesShowTheAids)
{
    // One row of the table: the two aids, whether the place is the last, and the look that
    // follows. An empty fill means that the place is not filled.
    struct Case {
        bool shadow, dots, last;
        std::optional<Rgb> fill;
        Rgb line;
    };
    // The third row has both dots and last set and still gets the colour of the aid, so dots go
    // before last; LAST_COLOR shows when both aids are off.
    for (const Case& row : std::vector<Case>{{true, true, false, AID_COLOR, AID_COLOR},
                                             {true, false, false, AID_COLOR, 0xFFFFFF},
                                             {false, true, true, std::nullopt, AID_COLOR},
                                             {false, false, false, std::nullopt, 0xFFFFFF},
                                             {false, false, true, std::nullopt, LAST_COLOR}}) {
        const PlaceLook look = placeLook(row.shadow, row.dots, row.last);
        EXPECT_EQ(look.fill, row.fill);
        EXPECT_EQ(look.line, row.line);
    }
    // Shape, colour and rotation decide whether a piece fits. Position does not: x is 0 for one
    // and 40 for the other.
    EXPECT_TRUE(fits({.shape = 1, .color = 23}, {.x = 40, .shape = 1, .color = 23}));
    EXPECT_FALSE(fits({.shape = 1, .color = 23}, {.shape = 1, .color = 24}));
    EXPECT_FALSE(fits({.shape = 1, .color = 23}, {.shape = 1, .color = 23, .rotation = 90}));
    EXPECT_TRUE(testsByBoxes(0));
    EXPECT_TRUE(testsByBoxes(3));
    EXPECT_FALSE(testsByBoxes(1));
}

// One shift goes for the whole figure, so the pieces keep their places towards each other: 100,0
// becomes 220,100.
TEST(FigureRules, ReCenteringMovesInCoarseSteps)
{
    // Mean over the five pieces a split yields (the last is empty): x 40, y 40; so 120 to the right, 100 down.
    EXPECT_EQ(reCenter("0,0,1,20,0,a;100,0,1,20,0,a;100,100,1,20,0,a;0,100,1,20,0,a;", 0),
              "120,100,1,20,0,a; 220,100,1,20,0,a; 220,200,1,20,0,a; 120,200,1,20,0,a; ");
}

TEST(FigureRules, StatesKeepUnknownKeysAndRefuseWhatDoesNotFit)
{
    const QJsonObject stored{{"settings", "true false false false true"},
                             {"figure", QJsonArray{"150;120;1;23;0;0x64a1ec", "190;120;1;23;0;0x64a1ec",
                                                   "230;120;0;20;0;0xff3700", "270;120;5;50;0;0xffffff"}},
                             {"status", "0;3;"},
                             {"other", 7}};
    const auto state = readState(stored);
    ASSERT_TRUE(state);
    // The settings are read word by word: the first three are the ranges, then come shadow and
    // dots, so this state has range 0, no shadow and dots.
    EXPECT_EQ(state->filled, (std::vector<int>{0, 3}));
    EXPECT_EQ(selectedRange(*state), 0);
    EXPECT_FALSE(state->shadow);
    EXPECT_TRUE(state->dots);
    // Writing starts from the stored object, so the key other, which the state does not know, has
    // to come back unchanged.
    EXPECT_EQ(writeState(stored, *state), stored);

    QJsonObject none = stored;
    none["settings"] = "false false false true";
    // None of the three range words is true here, and the choice then falls to range 2. A fifth
    // word is missing too, which does not make the state unreadable.
    EXPECT_EQ(selectedRange(readState(none).value()), 2);
    none["status"] = "0;0;;";
    EXPECT_EQ(readState(none)->filled, std::vector<int>{0});
    // A filled place that the figure lacks costs the figure nothing: only that entry is left out.
    none["status"] = "3;4;-1;a;3;0;";
    const auto kept = readState(none);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->figure, readState(stored)->figure);
    // The figure has places 0 to 3, so 4 and -1 drop out, as do the letter and the second 3. The
    // rest keeps the order in which it was stored.
    EXPECT_EQ(kept->filled, (std::vector<int>{3, 0}));

    // Changes one key in a copy of the stored state, so a refusal below can come from that key
    // alone.
    const auto with = [&](const char* key, const QJsonValue& value) {
        QJsonObject changed = stored;
        changed[key] = value;
        return changed;
    };
    for (const QJsonObject& bad :
         {with("figure", QJsonArray{"1;1;7;23;0;x", "1;1;1;23;0;x", "1;1;1;23;0;x", "1;1;1;23;0;x"}),
          with("figure", QJsonArray{"1;1;1;60;0;x", "1;1;1;23;0;x", "1;1;1;23;0;x", "1;1;1;23;0;x"}),
          with("figure", QJsonArray{"1;1;1", "1;1;1;23;0;x"}), with("figure", QJsonArray{}),
          with("figure", "150;120;1;23;0;0x64a1ec"), QJsonObject{{"figure", stored["figure"]}}})
        EXPECT_FALSE(readState(bad)) << QJsonDocument(bad).toJson().toStdString();
}

TEST(FigureRules, EveryLocaleHasTheSameFiguresAndEnoughOfEachRange)
{
    std::optional<QJsonValue> first;
    for (const char* locale : {"da_DK", "de_DE", "en_AU", "en_GB", "en_US", "nb_NO", "nl_BE", "nl_NL", "sv_SE"}) {
        SCOPED_TRACE(locale);
        QFile file(Paths::resolve(QString("tablet_assets/tools/568/%1/config.json").arg(locale)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonValue figures = QJsonDocument::fromJson(file.readAll()).object()["figuurVorm"];
        // The first locale sets the measure for the other eight.
        if (!first)
            first = figures;
        EXPECT_EQ(figures, *first);
        int total = 0;
        for (const QJsonValue entry : figures.toArray()) {
            const auto figure = parseFigure(entry.toObject()["figuren"].toString());
            ASSERT_TRUE(figure) << entry.toObject()["naam"].toString().toStdString();
            // The piece count given beside a figure must be the number of pieces its text really
            // holds.
            EXPECT_EQ(int(figure->size()), entry.toObject()["vormen"].toInt());
            ++total;
        }
        const Catalogue catalogue = loadFiguren(figures);
        for (const QStringList& list : catalogue.lists)
            EXPECT_GE(list.size(), 8);
        // The three lists together hold as many figures as the file, so sorting into ranges loses
        // none.
        EXPECT_EQ(catalogue.lists.at(0).size() + catalogue.lists.at(1).size() + catalogue.lists.at(2).size(), total);
    }
    // Four pieces belong to range 0, so the list of range 1 stays empty.
    EXPECT_TRUE(loadFiguren(QJsonArray{QJsonObject{{"vormen", 4}, {"figuren", repeated("1,1,1,20,0,x", 4)}}})
                    .lists.at(1)
                    .isEmpty());
    EXPECT_TRUE(loadFiguren(QJsonValue()).lists.at(0).isEmpty());
}

} // namespace
} // namespace vistrel
