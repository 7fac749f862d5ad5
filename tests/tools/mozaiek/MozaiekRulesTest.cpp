/*
 * Checks the picture sets, the grid that is painted on, and the reading of a saved state. A
 * painting is a table of palette indexes; it is saved as text, and MozaiekState turns that text
 * back into indexes with the help of the saved palette and the picture. The state tests begin with
 * one complete, valid object and change one part at a time, so each check shows what that part
 * alone does to the result.
 */
#include "tools/mozaiek/paintBitmap.h"
#include "tools/mozaiek/rules/MozaiekState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <set>

namespace vistrel {
namespace {

// Writes the colours as JSON numbers in palette order, so the place in the array is the index the
// saved cells refer to.
QJsonArray paletteOf(const MozaiekPicture& picture)
{
    QJsonArray palette;
    for (const Rgb colour : picture.paletColors)
        palette.append(double(colour));
    return palette;
}

// Builds the saved form apart from paintBitmap, so that save() can be compared with it. Cells are
// joined by commas and rows by dashes: the rows 0, 1 and 1, 0 give "0,1-1,0".
QString rowsText(const MozaiekImage& image)
{
    QStringList rows;
    for (const auto& row : image) {
        QStringList cells;
        for (const int cell : row)
            cells.append(QString::number(cell));
        rows.append(cells.join(','));
    }
    return rows.join('-');
}

TEST(MozaiekPictures, EverySetHoldsTenSquarePicturesThatUseTheirWholePalette)
{
    for (const int size : {10, 16}) {
        const auto& set = MozaiekPictures::set(size);
        ASSERT_EQ(set.size(), 10u);
        for (std::size_t number = 0; number < set.size(); ++number) {
            SCOPED_TRACE(testing::Message() << size << " #" << number);
            const MozaiekPicture& picture = set.at(number);
            const auto image = picture.image();
            ASSERT_EQ(int(image.size()), size);
            std::set<int> used;
            for (const auto& row : image) {
                ASSERT_EQ(int(row.size()), size);
                used.insert(row.begin(), row.end());
            }
            // As many different indexes as colours, with the highest one less than that number,
            // means that no colour goes unused and no cell points past the palette.
            EXPECT_EQ(int(used.size()), int(picture.paletColors.size()));
            EXPECT_EQ(*used.rbegin(), int(picture.paletColors.size()) - 1);
            // A colour listed twice would make the set smaller than the palette.
            EXPECT_EQ(std::set<Rgb>(picture.paletColors.begin(), picture.paletColors.end()).size(),
                      picture.paletColors.size());
            EXPECT_GE(picture.backIndex, 0);
            EXPECT_LT(picture.backIndex, int(picture.paletColors.size()));
        }
    }
    // Two that children know by their colours.
    EXPECT_EQ(MozaiekPictures::set(10).at(0).backColor(), 0xA2CBFFu);
    EXPECT_EQ(MozaiekPictures::set(16).at(8).backColor(), 0x4FD321u);
}

TEST(PaintBitmap, ShowsSavesAndComparesAPicture)
{
    const MozaiekPicture& sheep = MozaiekPictures::set(16).at(8);
    const auto grid = make<paintBitmap>(10, 10, 23.75);
    grid->load(sheep.image(), sheep.paletColors);
    EXPECT_EQ(grid->bitmapWidth(), 16);
    // 16 columns of 23.75 make 380.
    EXPECT_DOUBLE_EQ(grid->picWidth(), 380);
    const QString saved = grid->save();
    EXPECT_EQ(saved, rowsText(sheep.image()));
    // Sixteen rows have 15 dashes between them.
    EXPECT_EQ(saved.count('-'), 15);

    // Read back from its text, the painting is the same picture again.
    const auto again = make<paintBitmap>();
    // Dereferenced unchecked, which holds only because the text was just saved from this same
    // picture.
    again->load(*MozaiekState::parsePainting(saved, sheep), sheep.paletColors);
    EXPECT_EQ(again->save(), saved);
    EXPECT_TRUE(again->checkBitmap(sheep.image(), sheep.paletColors));

    // A grid in the background colour differs wherever the picture is drawn.
    again->clearBitmap(sheep.backColor());
    again->createIndexedPalet(sheep.paletColors);
    EXPECT_FALSE(again->checkBitmap(sheep.image(), sheep.paletColors));
    EXPECT_TRUE(again->checkShown());
    // The test made both grids itself, without a stage or tool to remove them, so it destroys them
    // here.
    again->destroy();
    grid->destroy();
}

TEST(MozaiekState, ReadsWhatFitsAndRefusesTheRest)
{
    const MozaiekPicture& seventh = MozaiekPictures::set(16).at(7);
    // The base of all cases below. Its values differ from the start values, such as colour 3
    // instead of 1 and hidden numbers, so a setting that falls back can be told from one that was
    // read.
    const QJsonObject whole{{"image", 7},
                            {"selectedColor", double(seventh.paletColors.at(3))},
                            {"imageType", 16},
                            {"numbersVisible", false},
                            {"savedImageData", rowsText(seventh.image())},
                            {"paletColors", paletteOf(seventh)},
                            {"curtainPosition", 77.5}};
    const auto read = MozaiekState::read(whole);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->imageType, 16);
    EXPECT_EQ(read->image, 7);
    EXPECT_FALSE(read->numbersVisible);
    EXPECT_EQ(read->painting, seventh.image());
    // Writing has to give back the same keys and values. The painting is handed in as text and is
    // not taken from the state.
    EXPECT_EQ(read->write(rowsText(seventh.image())), whole);

    // Changes a copy, so the cases do not affect each other. An undefined value stands for a
    // missing key.
    const auto with = [&](const char* key, const QJsonValue& value) {
        QJsonObject changed = whole;
        if (value.isUndefined())
            changed.remove(key);
        else
            changed.insert(key, value);
        return MozaiekState::read(changed);
    };
    // Without its picture the painting means nothing; a lost setting takes its start value and the painting holds.
    EXPECT_FALSE(with("image", QJsonValue::Undefined));
    for (const char* key : {"selectedColor", "numbersVisible", "curtainPosition"}) {
        const auto state = with(key, QJsonValue::Undefined);
        ASSERT_TRUE(state) << key;
        EXPECT_EQ(state->painting, seventh.image()) << key;
        // The start values show here: the second colour of the palette, visible numbers and the
        // lowest curtain position. The two settings that were not removed keep their saved values.
        EXPECT_EQ(state->selectedColor,
                  key == QString("selectedColor") ? seventh.paletColors.at(1) : seventh.paletColors.at(3))
            << key;
        EXPECT_EQ(state->numbersVisible, key == QString("numbersVisible")) << key;
        EXPECT_EQ(state->curtainPosition, key == QString("curtainPosition") ? MozaiekState::CURTAIN_MIN : 77.5) << key;
    }
    // A set has ten pictures, so 10 is the first number past the end. A fraction or a string is
    // refused as well, and not rounded or taken as 0.
    for (const QJsonValue& image : {QJsonValue(10), QJsonValue(-1), QJsonValue(2.5), QJsonValue("x")})
        EXPECT_FALSE(with("image", image)) << QJsonDocument(QJsonArray{image}).toJson().constData();
    EXPECT_EQ(with("imageType", QJsonValue::Undefined)->imageType, 16);
    EXPECT_EQ(with("imageType", 10)->imageType, 10);

    // A painting whose rows do not fit its picture leaves the grid empty, and the rest holds.
    for (const auto& [key, value] : std::vector<std::pair<const char*, QJsonValue>>{
             {"savedImageData", QJsonValue::Undefined}, {"savedImageData", "0,1-1,0"}, {"savedImageData", 12}}) {
        const auto state = with(key, value);
        ASSERT_TRUE(state) << key;
        EXPECT_FALSE(state->painting) << key;
        EXPECT_EQ(state->image, 7);
    }
    // A row of another length takes the background, and the other rows come back as painted.
    for (const int change : {-1, 1}) {
        MozaiekImage uneven = seventh.image();
        if (change < 0)
            uneven.at(3).pop_back();
        else
            uneven.at(3).push_back(0);
        const auto state = with("savedImageData", rowsText(uneven));
        ASSERT_TRUE(state && state->painting) << change;
        MozaiekImage expected = seventh.image();
        std::ranges::fill(expected.at(3), seventh.backIndex);
        EXPECT_EQ(*state->painting, expected) << change;
    }

    // A cell that names no colour of the picture takes its background, and every other cell comes back. A palette in
    // another order still paints each cell its saved colour.
    const MozaiekImage own = seventh.image();
    const int first = own.at(0).at(0);
    const int back = seventh.backIndex;
    // Builds the expected painting: every cell with the given index gets the other one.
    const auto except = [&](int index, int to) {
        MozaiekImage changed = own;
        for (auto& row : changed)
            for (int& cell : row)
                if (cell == index)
                    cell = to;
        return changed;
    };
    QJsonArray otherColour = paletteOf(seventh);
    // Only the palette entry changes. The cells that refer to it now name a colour the picture
    // does not have.
    otherColour.replace(first, 0x123456);
    QJsonArray notANumber = paletteOf(seventh);
    notANumber.replace(first, "white");
    QJsonArray reversed;
    // Turns both the palette and the indexes round. With six colours, cell 0 becomes 5, and entry
    // 5 of the reversed palette is the old entry 0, so the painted colours stay the same.
    MozaiekImage reversedCells = own;
    for (auto& row : reversedCells)
        for (int& cell : row)
            cell = int(seventh.paletColors.size()) - 1 - cell;
    for (auto colour = seventh.paletColors.rbegin(); colour != seventh.paletColors.rend(); ++colour)
        reversed.append(double(*colour));
    QString stray = rowsText(own);
    // Here and below just one character is replaced, so the first cell must be a single digit. The
    // 9 lies past the palette only as long as the picture has no more than nine colours.
    stray.replace(0, 1, "x");
    QString past = rowsText(reversedCells);
    past.replace(0, 1, "9");
    MozaiekImage firstCell = own;
    firstCell.at(0).at(0) = back;
    struct Case {
        const char* what;
        QJsonValue palette;
        QString cells;
        MozaiekImage painting;
    };
    // Without a palette the cells count as indexes of the picture's own one. A bad palette entry
    // affects every cell that uses it, while a bad cell affects only itself.
    for (const Case& test : std::vector<Case>{
             {"no palette", QJsonValue::Undefined, rowsText(own), own},
             {"one colour the picture lacks", otherColour, rowsText(own), except(first, back)},
             {"one colour not a number", notANumber, rowsText(own), except(first, back)},
             {"another order", reversed, rowsText(reversedCells), own},
             {"a cell not a number", paletteOf(seventh), stray, firstCell},
             {"a cell past the palette", reversed, past, firstCell},
         }) {
        // Two keys change together here, so the object is built by hand and not through the helper
        // above.
        QJsonObject changed = whole;
        if (test.palette.isUndefined())
            changed.remove("paletColors");
        else
            changed.insert("paletColors", test.palette);
        changed.insert("savedImageData", test.cells);
        const auto state = MozaiekState::read(changed);
        ASSERT_TRUE(state) << test.what;
        EXPECT_EQ(state->painting, test.painting) << test.what;
    }
    // Numbers outside the range are drawn to its nearer end, 410 or 11. A value that is no number
    // takes the start value, which is also 11.
    EXPECT_EQ(with("curtainPosition", 5000)->curtainPosition, 410);
    EXPECT_EQ(with("curtainPosition", -40)->curtainPosition, 11);
    EXPECT_EQ(with("curtainPosition", "high")->curtainPosition, 11);
}

} // namespace
} // namespace vistrel
