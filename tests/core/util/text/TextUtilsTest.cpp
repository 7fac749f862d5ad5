/*
 * Checks how a text too wide for its field is cut: what is shown must be a start of the given text
 * plus an ellipsis, fit between the gutters, end between two letters and be the longest that does
 * so. The cut must also be quick, and a text that fits stays whole.
 */
#include "core/util/text/TextUtils.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"

#include <QElapsedTimer>
#include <QTextBoundaryFinder>

namespace vistrel {

namespace {

using TextUtilsTest = StageTest;

TEST_F(TextUtilsTest, ALongTextEndsInAnEllipsisAfterTheMostLettersThatFitAndAtOnce)
{
    const auto field = make<TextField>(TextField::Options{.width = 200, .height = 30});
    const double room = field->width() - 2 * TextField::GUTTER;
    // Measures in a new field each time, so that the field under test keeps the text it was given.
    const auto fits = [&](const QString& shown) {
        return make<TextField>(TextField::Options{.text = shown, .width = 200, .height = 30})->textWidth() <= room;
    };
    for (const QString& text : {QString("Maximiliana Wilhelmina Featherstonehaugh"), QString("W").repeated(20000),
                                "Noor " + QString("🇳🇱").repeated(40)}) {
        QElapsedTimer took;
        took.start();
        TextUtils::fitWithEllipsis(*field, text);
        // A name or an answer that a document gives may be this long: laid out again letter by letter, it held the
        // board for seconds.
        EXPECT_LT(took.elapsed(), 5000) << text.size();
        const QString shown = field->text();
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        const QString start = shown.chopped(1);
        EXPECT_TRUE(text.startsWith(start)) << shown.toStdString();
        EXPECT_LE(field->textWidth(), room);
        // A flag is one letter of four UTF-16 units: after "Noor " a cut at 5 or 9 is good, one at
        // 7 would split a flag.
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
        letters.setPosition(start.size());
        EXPECT_TRUE(letters.isAtBoundary()) << "no cut inside a letter";
        EXPECT_FALSE(fits(text.left(letters.toNextBoundary()) + QChar(0x2026))) << "one letter more would not fit";
    }
    TextUtils::fitWithEllipsis(*field, "Ann");
    EXPECT_EQ(field->text(), "Ann");
}

} // namespace

} // namespace vistrel
