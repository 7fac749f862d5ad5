/*
 * Checks the splitting of a laid-out text field into one small field for each word. Each word
 * carries its range in the source text, and the tests use that range to compare its formats and
 * its place with those of the source. They also cover words broken over several lines, text
 * without words, and characters that are to stand apart.
 */
#include "core/util/text/WordSplitter.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"

namespace vistrel {

namespace {

using WordSplitterTest = StageTest;

QStringList texts(const WordSplitter& words)
{
    QStringList result;
    for (const auto& word : words.words())
        result << word.field->text();
    return result;
}

TEST_F(WordSplitterTest, EachWordKeepsItsFormatsAndStandsWhereItStoodOnTheSameBaseline)
{
    const auto source = show(make<TextField>({.text = "De kat,\r  slaapt in de zon.",
                                              .format = {.size = 20, .bold = true, .leading = 20},
                                              .width = 220,
                                              .autoSize = AutoSize::Left,
                                              .multiline = true,
                                              .wordWrap = true}),
                             {40, 30});
    // The ranges leave out their end: 3 to 6 is "kat" without its comma, and 4 to 5 is the "a"
    // alone. In the word's own field these become 0 to 3 and 1 to 2, and the comma at 3 keeps the
    // first format, size 20 and bold.
    source->setTextFormat({.size = 30, .color = 0xFEB626}, 3, 6);
    source->setTextFormat({.underline = true}, 4, 5);
    const auto words = make<WordSplitter>(*source);
    ASSERT_EQ(texts(*words), QStringList({"De", "kat,", "slaapt", "in", "de", "zon."}));
    EXPECT_EQ(words->words()[1].begin, 3);
    EXPECT_EQ(words->words()[1].end, 7);

    const auto& kat = words->words()[1].field;
    EXPECT_EQ(kat->getTextFormat(0, 3).size, 30);
    EXPECT_EQ(kat->getTextFormat(0).color, 0xFEB626);
    EXPECT_EQ(kat->getTextFormat(1).underline, true);
    EXPECT_EQ(kat->getTextFormat(0).underline, false);
    EXPECT_EQ(kat->getTextFormat(3).size, 20);
    EXPECT_EQ(kat->getTextFormat(3).bold, true);

    for (const auto& word : words->words()) {
        const int line = source->getLineIndexOfChar(word.begin);
        // Baselines are compared, not tops, because a line's ascent depends on the sizes in it: a
        // small word beside a size 30 one has a lower top in the source than the line has.
        const double sourceBaseline =
            source->getCharBoundaries(word.begin)->top() + source->getLineMetrics(line).ascent;
        const double wordBaseline =
            word.field->y() + word.field->getCharBoundaries(0)->top() + word.field->getLineMetrics(0).ascent;
        EXPECT_NEAR(wordBaseline, sourceBaseline, 0.5) << word.field->text().toStdString();
        EXPECT_NEAR(word.field->x() + word.field->getCharBoundaries(0)->left(),
                    source->getCharBoundaries(word.begin)->left(), 0.5);
        // The very entry of the list is expected, not a copy, so the loop must go by reference.
        EXPECT_EQ(words->wordOf(*word.field), &word);
    }
    // The words of the later lines stand lower, and a press on a word's field bubbles up through the view.
    EXPECT_GT(words->words()[2].field->y(), words->words()[1].field->y() + 20);
    EXPECT_EQ(words->wordOf(*source), nullptr);
}

TEST_F(WordSplitterTest, AWordThatTheFieldBreaksIsCutWhereItsLineEnds)
{
    const auto source = make<TextField>({.text = "a " + QString(40, 'm'),
                                         .width = 120,
                                         .autoSize = AutoSize::Left,
                                         .multiline = true,
                                         .wordWrap = true});
    ASSERT_GT(source->numLines(), 2);
    const auto words = make<WordSplitter>(*source);
    // The "a" has a line to itself and each further line holds one piece of the long word, so
    // pieces and lines are equal in number. The joined pieces, without the "a" at index 0, must
    // give all 40 letters again.
    ASSERT_EQ(int(words->words().size()), source->numLines());
    QString joined;
    for (std::size_t index = 1; index < words->words().size(); ++index)
        joined += words->words()[index].field->text();
    EXPECT_EQ(joined, QString(40, 'm'));
    EXPECT_TRUE(make<WordSplitter>(*make<TextField>({.text = " \r "}))->words().empty());

    // Characters named to stand apart get fields of their own.
    const auto said = make<WordSplitter>(*make<TextField>({.text = "\"Hallo\", zei hij. Don't"}), u".,\"");
    // The apostrophe is not among the named characters, so "Don't" stays one word.
    EXPECT_EQ(texts(*said), QStringList({"\"", "Hallo", "\"", ",", "zei", "hij", ".", "Don't"}));
    EXPECT_EQ(said->words()[3].begin, 7);
}

} // namespace

} // namespace vistrel
