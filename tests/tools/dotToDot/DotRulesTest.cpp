/*
 * Tests the rules of the dot-to-dot tool without a stage: the progress of a stroke, the choice of
 * drawings and the saved state. DotStroke is fed presses, dots passed and releases, and answers
 * with an outcome; its current dot outlives a broken stroke. DrawingOffer keeps an index in a
 * shuffled list that update rebuilds and next moves through. DotToDotState is written to XML, read
 * back, and given values it has to refuse.
 */
#include "tools/dotToDot/rules/DotRules.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Outcome = DotStroke::Outcome;

TEST(DotStroke, OneStrokePassesDotsInOrderAndAWrongDotBreaksIt)
{
    // Six dots are numbered 0 to 5, and a stroke can start at the current dot alone, so the press
    // on 1 is refused while the current dot is 0.
    DotStroke stroke(6);
    EXPECT_FALSE(stroke.press(1));
    ASSERT_TRUE(stroke.press(0));
    EXPECT_EQ(stroke.over(0), Outcome::None);
    EXPECT_EQ(stroke.over(1), Outcome::Advanced);
    EXPECT_EQ(stroke.over(2), Outcome::Advanced);
    // Past the target, or back to an earlier dot: the stroke ends and the current dot stays.
    for (const int wrong : {4, 1}) {
        ASSERT_TRUE(stroke.press(2));
        EXPECT_EQ(stroke.over(wrong), Outcome::Broken);
        EXPECT_FALSE(stroke.drawing());
        EXPECT_EQ(stroke.over(3), Outcome::None);
        EXPECT_EQ(stroke.current(), 2);
    }
    // Letting go on the dot just reached is no error; letting go elsewhere is.
    ASSERT_TRUE(stroke.press(2));
    EXPECT_EQ(stroke.over(3), Outcome::Advanced);
    EXPECT_EQ(stroke.release(true), Outcome::None);
    // The stroke reached dot 3, so that is where the next one has to start; dot 2 no longer takes
    // a press.
    EXPECT_FALSE(stroke.press(2));
    ASSERT_TRUE(stroke.press(3));
    EXPECT_EQ(stroke.release(false), Outcome::Broken);
    // The first release already ended the stroke, and with none under way a second one reports
    // nothing.
    EXPECT_EQ(stroke.release(false), Outcome::None);
    ASSERT_TRUE(stroke.press(3));
    EXPECT_EQ(stroke.over(4), Outcome::Advanced);
    EXPECT_EQ(stroke.over(5), Outcome::Finished);
    EXPECT_TRUE(stroke.finished());
    EXPECT_FALSE(stroke.press(5));
}

TEST(DotStroke, AJumpOutsideTheDotsStartsAtTheFirstAndTheLastFinishes)
{
    DotStroke stroke(5);
    EXPECT_EQ(stroke.setCurrent(4), Outcome::Finished);
    // 5 is the first index past the five dots. It meets a finished stroke here, so the check also
    // shows that a jump outside clears the finished state.
    for (const int outside : {5, -1, 1 << 30}) {
        EXPECT_EQ(stroke.setCurrent(outside), Outcome::None);
        EXPECT_EQ(std::pair(stroke.current(), stroke.finished()), std::pair(0, false));
    }
    EXPECT_EQ(stroke.setCurrent(3), Outcome::None);
    EXPECT_EQ(stroke.target(), 4);
    EXPECT_FALSE(DotStroke(0).press(0));
}

TEST(DrawingOffer, GroupsEndAtTheFirstGapAndTheNextWrapsAfterAShorterList)
{
    const auto names = DrawingOffer::groupNames(
        "12", [](const QString& name) { return name != "dotToDot_mcDrawing_12_9" && !name.endsWith("_11"); });
    // Numbers 9 and 11 are missing. Number 10 exists but lies behind the first gap, so the list
    // ends at 8.
    EXPECT_EQ(names.size(), 8);
    EXPECT_EQ(names.front(), "dotToDot_mcDrawing_12_1");

    Random::seed(7);
    DrawingOffer offer({QStringList{"a1", "a2", "a3"}, QStringList{"b1", "b2", "b3"}, QStringList{"c1"}});
    offer.update({true, true, true});
    EXPECT_EQ(offer.offered().size(), 7);
    const QStringList shuffled = offer.offered();
    // After an update the index stands on the first drawing and next moves before it answers, so
    // the first call gives the second one. Four more calls reach index 5, then come 6 and 0.
    EXPECT_EQ(offer.next(), shuffled.at(1));
    for (int step = 0; step < 4; ++step)
        offer.next();
    EXPECT_EQ(offer.next(), shuffled.at(6));
    EXPECT_EQ(offer.next(), shuffled.at(0));
    for (int step = 0; step < 5; ++step)
        offer.next();
    // The kept index lies beyond the single drawing of group 50.
    offer.update({false, false, true});
    EXPECT_EQ(offer.next(), "c1");
    EXPECT_EQ(offer.next(), "c1");
    offer.update({false, false, false});
    // With no group ticked the first one is ticked after all, so there is something to offer.
    EXPECT_EQ(offer.ticked(), (std::array{true, false, false}));
    // has looks through the groups that are not ticked as well: c1 is found although only the
    // first group is on.
    EXPECT_TRUE(offer.has("c1"));
    EXPECT_FALSE(offer.has("d1"));
    EXPECT_EQ(DrawingOffer().next(), std::nullopt);
}

TEST(DotToDotState, ReadsWhatItWritesAndBoundsWhatItReads)
{
    const DotToDotState written{.ticked = {false, true, false}, .drawing = "dotToDot_mcDrawing_20_3", .currentDot = 4};
    EXPECT_EQ(written.write(), "<xml><version>1.0.0.1</version><settings><tm12>0</tm12><tm20>1</tm20><tm50>0</tm50>"
                               "</settings><drawing><id>dotToDot_mcDrawing_20_3</id><currentDot>4</currentDot>"
                               "</drawing></xml>");
    const DotToDotState read = DotToDotState::read(Xml::parse(written.write()));
    EXPECT_EQ(read.ticked, written.ticked);
    EXPECT_EQ(read.drawing, written.drawing);
    EXPECT_EQ(read.currentDot, 4);
    // A negative number, a word, an empty text and a number too large for an int all read as the
    // first dot.
    for (const char* dot : {"-3", "four", "", "99999999999"})
        EXPECT_EQ(DotToDotState::read(
                      Xml::parse(QString("<xml><drawing><currentDot>%1</currentDot></drawing></xml>").arg(dot)))
                      .currentDot,
                  0)
            << dot;
    EXPECT_EQ(DotToDotState::read(Xml::parse("<xml/>")).ticked, (std::array{false, false, false}));
}

} // namespace
} // namespace vistrel
