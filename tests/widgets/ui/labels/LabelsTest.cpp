/*
 * Checks the geometry and text of labels, curved labels and media tile titles against exact
 * positions, line counts and letter sizes. Tests that loop over cases search the stage for what
 * was just shown, so each pass has to take its widget away before the next one starts.
 */
#include "support/StageTest.h"
#include "widgets/ui/labels/ZdCurvedLabel.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

using namespace vistrel;

namespace {

using LabelsTest = StageTest;

TEST_F(LabelsTest, IconsTakeTheirRoomFromTheText)
{
    const auto left = make<Sprite>(), right = make<Sprite>();
    left->graphics().fillRect({0, 0, 16, 16}, 0);
    right->graphics().fillRect({0, 0, 10, 16}, 0);
    const auto label = make<ZdLabel>({.text = "A", .leftImage = left, .rightImage = right});
    // The icon of 16 and a gap of 5 put the text at 21. It ends at 21 + 69 = 90, where the right
    // icon of 10 fills the rest of the default width of 100.
    EXPECT_EQ(label->textField()->getBounds(label), QRectF(21, 0, 69, 22));
    EXPECT_EQ(right->x(), 90);
    label->setText("B");
    EXPECT_EQ(label->text(), "B");
    // A new width brings back the text from the options, so a text set before it is lost.
    label->setLabelWidth(120);
    EXPECT_EQ(label->text(), "A");
}

TEST_F(LabelsTest, AMultilineLabelKeepsItsWidthAndGrows)
{
    const auto label = make<ZdLabelSizeColor>({.text = "One", .width = 120, .multiline = true});
    const double oneLine = label->height();
    label->setText("One two three four five");
    EXPECT_EQ(label->width(), 120);
    EXPECT_GT(label->height(), 2 * oneLine);
    // Centres the label in the window: (300 - 120) / 2 = 90.
    label->setWindowWidth(300, true);
    EXPECT_EQ(label->labelTextField()->x(), 90);
}

TEST_F(LabelsTest, ARecordRestoresTheLabelUntilItIsResized)
{
    const auto saved = show(
        make<ZdLabelSizeColor>({.text = "<b>7</b>", .size = 18, .color = 0xFF0000, .font = "OpenSans", .html = true}),
        {4, 5});
    const auto loaded = make<ZdLabelSizeColor>({.html = true});
    loaded->loadData(saved->saveData());
    EXPECT_EQ(loaded->saveData(), saved->saveData());
    EXPECT_EQ(loaded->saveData()["text"].toString(), "<b>7</b>");
    // A new size also replaces the font that came with the record.
    loaded->setSize(30);
    EXPECT_EQ(loaded->labelTextField()->getTextFormat().font, "Ubuntu_Medium");
}

TEST_F(LabelsTest, CurvedTextReadsFromLeftToRightOnEitherSide)
{
    for (const bool inward : {false, true}) {
        const auto label = show(make<ZdCurvedLabel>("aba", 100, inward, TextFormat{.size = 20.5}));
        label->draw();
        // Drawing again must replace the letters, otherwise six would be found below.
        label->draw();
        const auto letters = findAll<TextField>();
        ASSERT_EQ(letters.size(), 3);
        const auto first = letters[0]->parent(), middle = letters[1]->parent();
        EXPECT_NEAR(middle->x(), 0, 1e-6);
        EXPECT_NEAR(middle->y(), inward ? 110 : -110, 1e-6);
        EXPECT_NEAR(middle->rotation(), 0, 1e-6);
        EXPECT_LT(first->x(), -10);
        // The first letter stands left of the middle. It leans to the left over the top and to the
        // right along the bottom, so the sign of its angle follows the side.
        EXPECT_EQ(first->rotation() > 0, inward);
        EXPECT_DOUBLE_EQ(label->width(), label->getBounds().width());
        label->destroy();
    }
}

TEST_F(LabelsTest, ATileTitleBreaksBetweenWordsAndALongWordTakesSmallerLetters)
{
    struct Case {
        QString title;
        int lines;
        bool smaller;
    };
    const Case cases[] = {
        {"Schokoladenbuchstaben", 1, true},
        {"Welches passt nicht? f oder v", 2, false},
        {"Bruchkreise vergleichen", 2, false},
        // The wide word is the one with fewer letters.
        {"WWWWWWWWWWWWW iiiiiiiiiiiiiiiiii", 2, true},
    };
    for (const Case& c : cases) {
        const auto tile = show(make<ZdMediaGridTile>({.title = c.title, .autoLoad = false}));
        const auto label = find<ZdLabelSizeColor>();
        ASSERT_TRUE(label) << c.title.toStdString();
        EXPECT_EQ(label->labelTextField()->numLines(), c.lines) << c.title.toStdString();
        // The first letter stands for the whole title, and 12 is the size of a title that needs no
        // shrinking.
        EXPECT_EQ(label->labelTextField()->getTextFormat(0, 1).size.value_or(0) < 12, c.smaller)
            << c.title.toStdString();
        tile->removeFromParent();
    }
}

} // namespace
