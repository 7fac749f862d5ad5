/*
 * Checks the puzzle's geometry and its reading of saved data on plain values, with no board or
 * display. Outlines come first: a tab and the blank facing it must trace the same points. The
 * layout tests then place pieces by number, counted row by row from 0, and follow a drop through
 * finding candidates, joining, moving the chunk and saving. The last tests cover where new pieces
 * are scattered, which saved states are accepted, and how pictures and amounts are divided. A
 * piece's position is the top left corner of its cell, so neighbours lie one cell size apart.
 */
#include "tools/puzzle/models/PuzzleRules.h"
#include "tools/puzzle/models/NotchModel.h"
#include "tools/puzzle/models/PuzzleEnum.h"
#include "tools/puzzle/models/PuzzleLayout.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <map>
#include <random>

namespace vistrel {
namespace {

using namespace PuzzleEnum;

// Pairs up the flat x, y list of an outline. An odd number at the end would be left out, and an
// empty list gives no points.
std::vector<QPointF> points(const NotchRecord& record)
{
    std::vector<QPointF> found;
    for (std::size_t at = 0; at + 1 < record.coords.size(); at += 2)
        found.emplace_back(record.coords[at], record.coords[at + 1]);
    return found;
}

TEST(PuzzleNotches, TabsAndBlanksOfNeighboursCoincide)
{
    const NotchModel square(100, 100);
    // In a cell of 100 by 100 the tab's 26 numbers are 13 points, and a blank's 24 are 12.
    const NotchRecord& top = square.notch(CLASSIC, MIDDLE, MALE, TOP);
    EXPECT_EQ(top.commands.size(), 8U);
    EXPECT_EQ(top.coords.size(), 26U);
    // The head's curve reaches farthest halfway along.
    const std::vector<QPointF> head = points(top);
    // The weights 0.25, 0.5 and 0.25 are those of a quadratic curve at its middle, with points 5
    // and 7 as its ends and 6 as its control point. The y of -24.75 lies above the cell's top
    // edge, and its size is the notch height expected below.
    EXPECT_EQ(0.25 * head.at(5) + 0.5 * head.at(6) + 0.25 * head.at(7), QPointF(50, -24.75));
    EXPECT_DOUBLE_EQ(top.notchWidth, 30);
    EXPECT_DOUBLE_EQ(top.notchHeight, 24.75);
    for (const unsigned side : {RIGHT, BOTTOM, LEFT}) {
        EXPECT_EQ(square.notch(CLASSIC, MIDDLE, FEMALE, side).commands.size(), 7U);
        EXPECT_EQ(square.notch(CLASSIC, MIDDLE, FEMALE, side).coords.size(), 24U);
    }
    // Without a notch, male and female make no difference. A shape or variation that has no
    // outline here still returns a record, but one with no commands.
    EXPECT_EQ(square.notch(NONE, MIDDLE, MALE, TOP).coords, square.notch(NONE, MIDDLE, FEMALE, TOP).coords);
    EXPECT_TRUE(square.notch(SQUARE, MIDDLE, MALE, TOP).commands.empty());
    EXPECT_TRUE(square.notch(CLASSIC, 1, MALE, TOP).commands.empty());

    // Cells of 3 rows by 4 columns are not square: a right tab, moved left by W, is the next piece's left blank.
    const NotchModel wide(300, 400);
    for (const bool male : {MALE, FEMALE}) {
        std::vector<QPointF> right = points(wide.notch(CLASSIC, MIDDLE, male, RIGHT));
        std::vector<QPointF> left = points(wide.notch(CLASSIC, MIDDLE, !male, LEFT));
        // Leave out the line to the corner; the other side is drawn the other way round.
        right.pop_back();
        left.pop_back();
        for (QPointF& point : right)
            point.rx() -= 300;
        // Ordering by y and then x makes the two lists comparable point by point, whichever way
        // each side was drawn.
        const auto order = [](QPointF a, QPointF b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); };
        std::ranges::sort(right, order);
        std::ranges::sort(left, order);
        ASSERT_EQ(right.size(), left.size());
        for (std::size_t at = 0; at < right.size(); ++at)
            EXPECT_NEAR(QLineF(right[at], left[at]).length(), 0, 1e-9) << at;
    }
}

TEST(PuzzleNotches, RecordsKeepTheirSidesAndBoundWhatTheyRead)
{
    PieceNotchModel record;
    // Four sides with a shape, a type and a variation each make the 12 saved values.
    record.sides = {{{CLASSIC, MALE, 0}, {CLASSIC, FEMALE, 0}, {NONE, false, 0}, {CLASSIC, MALE, 0}}};
    PieceNotchModel read;
    read.loadState(record.saveState());
    EXPECT_EQ(read, record);
    EXPECT_EQ(record.saveState().size(), 12);

    // The record still holds the sides loaded above, so this also shows that a bad value resets
    // its field: the top shape 9 turns CLASSIC into NONE. A number written as text, "2", is still
    // read, and variation 4 falls back to MIDDLE.
    read.loadState(QJsonDocument::fromJson(R"({"topNotchShape": 9, "rightNotchShape": -1, "bottomNotchShape": "2",
        "bottomNotchVariation": 4, "leftNotchType": true})")
                       .object());
    EXPECT_EQ(read.sides[TOP].shape, NONE);
    EXPECT_EQ(read.sides[RIGHT].shape, NONE);
    EXPECT_EQ(read.sides[BOTTOM].shape, CLASSIC);
    EXPECT_EQ(read.sides[BOTTOM].variation, MIDDLE);
    EXPECT_TRUE(read.sides[LEFT].type);
}

class Layout : public testing::Test {
protected:
    PuzzleLayout layout{3, 3, {140, 140}};
    // Puts the pieces in one row, 200 apart. Side by side, joined cells would be 140 apart, so
    // each piece is 60 away from a join with the next and none happens by accident.
    void spread()
    {
        for (int piece = 0; piece < layout.count(); ++piece)
            layout.setPosition(piece, {600.0 + 200 * piece, 600});
    }
};

TEST_F(Layout, APieceJoinsItsTrueNeighbourWithinASquareOfTwentyAndLandsExactly)
{
    struct Case {
        QPointF dropped;
        bool joins;
    };
    // With piece 0 at 100, 100, the place of piece 1 is 240, 100. The drop at 255, 118 is 15 and
    // 18 off, about 23 in a straight line, and still joins because each axis is measured by
    // itself. Exactly 20 off joins in either direction; 21 on one axis does not.
    for (const Case& drop : {Case{{255, 118}, true}, Case{{261, 100}, false}, Case{{260, 120}, true},
                             Case{{240, 121}, false}, Case{{220, 80}, true}}) {
        // Each case needs its own layout, since a join made by one drop would remain for the next.
        PuzzleLayout fresh(3, 3, {140, 140});
        for (int piece = 0; piece < fresh.count(); ++piece)
            fresh.setPosition(piece, {600.0 + 200 * piece, 600});
        fresh.setPosition(0, {100, 100});
        fresh.setPosition(1, drop.dropped);
        // A drop that joins must also have been reported as a candidate; for the others nothing is
        // asked of the candidates.
        ASSERT_FALSE(fresh.checkBounds(1).empty() && drop.joins);
        EXPECT_EQ(fresh.snapIfCorrect(1), drop.joins) << drop.dropped.x() << ',' << drop.dropped.y();
        // The dropped piece moves to the one lying still, not the reverse, and a drop that misses
        // stays exactly where it was let go.
        EXPECT_EQ(fresh.position(1), drop.joins ? QPointF(240, 100) : drop.dropped);
        EXPECT_EQ(fresh.position(0), QPointF(100, 100));
        EXPECT_EQ(fresh.linked(0, RIGHT), drop.joins);
    }

    // Beside a piece that is not its neighbour: a candidate, but no join and nothing moves.
    spread();
    layout.setPosition(0, {100, 100});
    // This is only 5 off the place to the right of piece 0, but that place belongs to piece 1.
    layout.setPosition(8, {245, 100});
    EXPECT_FALSE(layout.checkBounds(8).empty());
    EXPECT_FALSE(layout.snapIfCorrect(8));
    EXPECT_EQ(layout.position(8), QPointF(245, 100));
}

TEST_F(Layout, AnyMemberOfADroppedChunkJoinsAndTheChunkMovesAsOne)
{
    spread();
    // A chunk of three in the middle row, held at its left piece; its right piece lands 10 from piece 5's place.
    layout.link(3, RIGHT);
    layout.link(4, RIGHT);
    layout.setPosition(2, {500, 100});
    layout.setPosition(3, {210, 250});
    // Lines up the chunk by piece 3, so piece 5 stands two cells to its right: 210 + 280 = 490.
    layout.lineUp(3);
    EXPECT_EQ(layout.position(5), QPointF(490, 250));
    // Piece 8 belongs below piece 5, so it is kept far away to leave piece 2 as the only one to
    // join.
    layout.setPosition(8, {900, 900});
    std::vector<int> joined;
    // Piece 2 at 500, 100 puts piece 5's place at 500, 240. The whole chunk therefore moves by 10
    // right and 10 up, and the list names the piece that was met, not the members that were
    // dropped.
    EXPECT_TRUE(layout.snapIfCorrect(3, &joined));
    EXPECT_EQ(joined, std::vector<int>{2});
    EXPECT_EQ(layout.position(5), QPointF(500, 240));
    EXPECT_EQ(layout.position(4), QPointF(360, 240));
    EXPECT_EQ(layout.position(3), QPointF(220, 240));

    // Dropped again where it lies: no second link, no join.
    EXPECT_FALSE(layout.snapIfCorrect(3));
    EXPECT_EQ(layout.chunk(3).size(), 4U);
    // Bounds are grid rows and columns with both ends included, and cover the whole chunk
    // whichever member is asked about. Pieces 2, 3, 4 and 5 span rows 0 to 1 and columns 0 to 2.
    const auto bounds = layout.chunkBounds(4);
    EXPECT_EQ(std::tie(bounds.top, bounds.right, bounds.bottom, bounds.left), std::tuple(0, 2, 1, 0));
    const auto alone = layout.chunkBounds(7);
    EXPECT_EQ(std::tie(alone.top, alone.right, alone.bottom, alone.left), std::tuple(2, 1, 2, 1));
    EXPECT_EQ(alone.members, std::vector<int>{7});
}

TEST_F(Layout, ADroppedPieceJoinsTheDragOfTheChunkItMeets)
{
    spread();
    layout.setPosition(0, {100, 100});
    layout.setDragId(0, "3");
    // The drop is 10 and 5 off its place at 240, 100, near enough to join and take over the drag
    // id of piece 0.
    layout.setPosition(1, {250, 105});
    EXPECT_TRUE(layout.snapIfCorrect(1));
    EXPECT_EQ(layout.dragId(1), "3");
}

TEST_F(Layout, AChunkThatSticksOutComesBackWithAMargin)
{
    // The four links close the ring of a 2 by 2 chunk. The result is the new place of the piece
    // asked about, 21 inside the edge that was crossed: on the right, 850 - 140 - 21 = 689. The
    // other coordinate stays, and a chunk that is already inside does not move.
    PuzzleLayout chunk(2, 2, {140, 140});
    chunk.link(0, RIGHT);
    chunk.link(0, BOTTOM);
    chunk.link(3, TOP);
    chunk.link(3, LEFT);
    chunk.setPosition(0, {-50, 100});
    EXPECT_EQ(chunk.keptInside(0, {850, 450}), QPointF(21, 100));
    chunk.setPosition(1, {800, 100});
    EXPECT_EQ(chunk.keptInside(1, {850, 450}), QPointF(689, 100));
    chunk.setPosition(2, {300, 440});
    EXPECT_EQ(chunk.keptInside(2, {850, 450}), QPointF(300, 450 - 140 - 21));
    chunk.setPosition(0, {300, 100});
    EXPECT_EQ(chunk.keptInside(0, {850, 450}), QPointF(300, 100));
}

TEST_F(Layout, CompleteOnlyWhenEveryInnerEdgeIsJoined)
{
    // Links 11 of the 12 inner edges. Piece 8 is still held through piece 7, so all pieces form
    // one chunk while the edge between 5 and 8 is open.
    for (int piece = 0; piece < layout.count(); ++piece)
        for (const unsigned side : {RIGHT, BOTTOM})
            if (piece != 8 && layout.neighbour(piece, side) >= 0 && !(piece == 5 && side == BOTTOM))
                layout.link(piece, side);
    EXPECT_FALSE(layout.isComplete()) << "one chunk, but one edge still open";
    layout.link(5, BOTTOM);
    EXPECT_TRUE(layout.isComplete());
}

TEST_F(Layout, SavedLinksCountOnlyBetweenTrueNeighboursThatNameEachOther)
{
    spread();
    layout.link(0, RIGHT);
    layout.link(4, BOTTOM);
    const QJsonArray saved = layout.save();
    const auto same = PuzzleLayout::load(saved, 3, 3, {140, 140});
    ASSERT_TRUE(same);
    EXPECT_EQ(same->save(), saved);

    // Gives a copy of the saved rows with one value changed. The JSON getters return copies, so
    // each level has to be written back into the one above, or the change would be lost.
    const auto edited = [&](int row, int column, const char* key, const QJsonValue& value) {
        QJsonArray rows = saved;
        QJsonArray entries = rows[row].toArray();
        QJsonObject entry = entries[column].toObject();
        entry[key] = value;
        entries[column] = entry;
        rows[row] = entries;
        return rows;
    };
    // One way only, to a piece far away, outside the grid, or not a place at all.
    for (const QJsonArray& rows :
         {edited(1, 1, "rightPiece", QJsonArray{1, 2}), edited(0, 2, "leftPiece", QJsonArray{2, 2}),
          edited(2, 2, "topPiece", QJsonArray{20, 1}), edited(0, 0, "bottomPiece", "1,0")}) {
        const auto read = PuzzleLayout::load(rows, 3, 3, {140, 140});
        ASSERT_TRUE(read);
        // A link that does not hold is dropped by itself: the layout still loads, and saving it
        // gives the same rows as before the edit.
        EXPECT_EQ(read->save(), saved);
    }
    // The far piece names piece 0 as its left neighbour, piece 0 names it back: still no link.
    const auto far = PuzzleLayout::load(edited(0, 0, "rightPiece", QJsonArray{2, 2}), 3, 3, {140, 140});
    ASSERT_TRUE(far);
    // The edit also replaced the entry that named piece 1, so the earlier link between 0 and 1 no
    // longer holds from both ends.
    EXPECT_FALSE(far->linked(0, RIGHT));

    // Rows or entries that do not fill the grid refuse the whole layout, and so does a missing
    // coordinate when no function is given to supply a place.
    QJsonArray shortRow = saved;
    QJsonArray cut = shortRow[2].toArray();
    cut.removeLast();
    shortRow[2] = cut;
    EXPECT_FALSE(PuzzleLayout::load(shortRow, 3, 3, {140, 140}));
    EXPECT_FALSE(PuzzleLayout::load(QJsonArray{saved[0], saved[1]}, 3, 3, {140, 140}));
    QJsonArray noPlace = saved;
    QJsonArray middleRow = noPlace[1].toArray();
    QJsonObject middle = middleRow[1].toObject();
    middle.remove("x");
    middleRow[1] = middle;
    noPlace[1] = middleRow;
    EXPECT_FALSE(PuzzleLayout::load(noPlace, 3, 3, {140, 140}));
    // Given a place for a piece that lost its own, the other pieces and every link come back. A lost piece lies
    // beside a placed piece that it is joined to, else at that place, and a lost piece joined to it beside it.
    const auto without = [&](const std::vector<int>& pieces, const char* key) {
        QJsonArray rows = saved;
        for (const int lost : pieces) {
            QJsonArray row = rows[lost / 3].toArray();
            QJsonObject piece = row[lost % 3].toObject();
            piece.remove(key);
            row[lost % 3] = piece;
            rows[lost / 3] = row;
        }
        return rows;
    };
    const QPointF scattered(600, 50);
    struct Case {
        std::vector<int> lost;
        std::map<int, QPointF> at;
    };
    for (const char* key : {"x", "y"}) {
        // Piece 4 is linked to 7 below it, so it returns one cell above 7. Piece 8 has no link and
        // takes the scattered place. Pieces 0 and 1 are linked but both lost: 0 takes that place
        // and 1 lies 140 to its right. Losing either coordinate counts as losing the place, and
        // the one left over is not used.
        for (const auto& [lost, at] :
             {Case{{4}, {{4, same->position(7) - QPointF(0, 140)}}}, Case{{8}, {{8, scattered}}},
              Case{{0, 1}, {{0, scattered}, {1, scattered + QPointF(140, 0)}}}}) {
            const auto kept = PuzzleLayout::load(without(lost, key), 3, 3, {140, 140}, [&] { return scattered; });
            ASSERT_TRUE(kept);
            for (int piece = 0; piece < 9; ++piece)
                EXPECT_EQ(kept->position(piece), at.contains(piece) ? at.at(piece) : same->position(piece))
                    << key << " of " << lost.front() << ", piece " << piece;
            EXPECT_TRUE(kept->linked(0, RIGHT));
            EXPECT_TRUE(kept->linked(4, BOTTOM));
        }
    }
}

TEST(PuzzleScatter, PiecesLieInTheBandsInsideTheFieldAndNeverUnderTheMap)
{
    // The fixed seed repeats the same draws on every run, so a failure can be reproduced.
    std::mt19937 chance(7);
    std::uniform_real_distribution<> uniform;
    const QRectF map(850 - 145, 0, 145, 145);
    // The middle leaves bands of 127.5 at the left and right and 67.5 at the top and bottom.
    const QRectF middle(127.5, 67.5, 850 - 255, 450 - 135);
    for (const auto [side, classic] : {std::pair(140.0, true), std::pair(30.0, true), std::pair(105.0, false)}) {
        for (int draw = 0; draw < 2000; ++draw) {
            const QPointF at = PuzzleRules::scatter(
                {.field = {850, 450}, .piece = {side, side}, .classic = classic, .miniMap = {145, 145}},
                [&] { return uniform(chance); });
            // Classic pieces keep 0.3 of their side free on every edge: a side of 140 gives 42, so
            // x runs from 42 to 668. Other pieces may touch the edge of the field.
            const double margin = classic ? 0.3 * side : 0;
            ASSERT_GE(at.x(), margin);
            ASSERT_LE(at.x(), 850 - side - margin);
            ASSERT_GE(at.y(), margin);
            ASSERT_LE(at.y(), 450 - side - margin);
            const QRectF piece(at, QSizeF(side, side));
            // The map is taken one pixel smaller on its left and lower sides, so a piece may lie
            // right against it.
            ASSERT_FALSE(piece.intersects(map.adjusted(1, 0, 0, -1))) << at.x() << ',' << at.y();
            // Only the pieces of 30 are held to the bands, and they fail only if they lie wholly
            // within the middle, less a pixel on each side.
            if (side < 100)
                ASSERT_FALSE(middle.adjusted(1, 1, -1, -1).contains(piece)) << at.x() << ',' << at.y();
        }
    }
    // Both ends of the range can be drawn.
    EXPECT_EQ(PuzzleRules::randomRange(2, 5, 0.999), 5);
    EXPECT_EQ(PuzzleRules::randomRange(2, 5, 0), 2);
}

TEST(PuzzleState, OnlyAWholeStateOfOurVersionWithAMediaKeyIsApplied)
{
    const QJsonObject good{{"version", 1},
                           {"puzzle", QJsonObject{{"piecePositions", QJsonArray()}}},
                           {"puzzlePieceAmount", 16},
                           {"puzzleShape", 2},
                           {"imageKey", "6618916.QbLwTzKmNcVhJrPxDsGyFaEuHiOkWnMq.1551052.png"}};
    const auto read = PuzzleRules::readState(good);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->amount, 16);
    EXPECT_EQ(read->type, CLASSIC);

    const auto with = [&](const char* key, const QJsonValue& value) {
        QJsonObject state = good;
        state[key] = value;
        return PuzzleRules::readState(state);
    };
    EXPECT_FALSE(with("version", 2));
    // Addresses, paths, a trailing space and two dots in a row are refused, while the single dots,
    // hyphens and underscores in the keys below are accepted.
    for (const char* key : {"https://example.test/a.png", "file:///etc/passwd", "/tmp/a.png", "../a.png", "a/b",
                            "illustration-3 ", "..", "a..b"})
        EXPECT_FALSE(with("imageKey", key)) << key;
    for (const char* key : {"", "illustration-12", "3f9a0c2e", "AbC_12-x.png"})
        EXPECT_TRUE(with("imageKey", key)) << key;
    // An unknown shape does not refuse the state but reads as type 0, and 1.5 is not rounded to a
    // neighbouring shape. Amounts work alike: 17 and 9.5 both become 0.
    for (const auto& [shape, type] : {std::pair(1.0, SQUARE), std::pair(2.0, CLASSIC), std::pair(3.0, CURVE),
                                      std::pair(0.0, 0U), std::pair(-7.0, 0U), std::pair(4.0, 0U), std::pair(1.5, 0U)})
        EXPECT_EQ(with("puzzleShape", shape)->type, type) << shape;
    EXPECT_EQ(with("puzzlePieceAmount", 17)->amount, 0);
    EXPECT_EQ(with("puzzlePieceAmount", 9.5)->amount, 0);
    // Unlike a wrong shape or amount, a missing key refuses the whole state.
    for (const char* key : {"imageKey", "version", "puzzle", "puzzlePieceAmount", "puzzleShape"}) {
        QJsonObject state = good;
        state.remove(key);
        EXPECT_FALSE(PuzzleRules::readState(state)) << key;
    }
}

TEST(PuzzleState, AnOwnPictureIsCutToItsMiddleSquare)
{
    // The longer side loses the same at both ends: (1920 - 1080) / 2 = 420.
    EXPECT_EQ(PuzzleRules::squareCut({1920, 1080}), QRect(420, 0, 1080, 1080));
    EXPECT_EQ(PuzzleRules::squareCut({1080, 1920}), QRect(0, 420, 1080, 1080));
    EXPECT_EQ(PuzzleRules::squareCut({1000, 1000}), QRect(0, 0, 1000, 1000));
    EXPECT_EQ(gridFor(12)->rows, 3);
    EXPECT_EQ(gridFor(12)->columns, 4);
    EXPECT_EQ(gridFor(196)->columns, 14);
    // Twenty could be laid out as 4 by 5, but an amount without a grid of its own gives none.
    EXPECT_FALSE(gridFor(20));
}

} // namespace
} // namespace vistrel
