#include "board/loadSave/RecoveryCopies.h"
#include "board/media/MediaController.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/input/Multitouch.h"
#include "toolFramework/ui/ZdImageChooser.h"
#include "tools/puzzle/Puzzle.h"
#include "tools/puzzle/PuzzleDocClass_603.h"
#include "tools/puzzle/PuzzleMiniMap.h"
#include "tools/puzzle/PuzzleReward.h"
#include "tools/puzzle/models/PuzzleEnum.h"
#include "tools/puzzle/pieces/Piece.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/windows/ZdSlideout.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <numeric>

namespace vistrel {
namespace {

using namespace PuzzleEnum;

const QString DEFAULT_KEY = "6618916.QbLwTzKmNcVhJrPxDsGyFaEuHiOkWnMq.1551052.png";

class PuzzleTool : public ToolTest {
protected:
    Ref<PuzzleDocClass_603> tool() const { return host->tool().as<PuzzleDocClass_603>(); }
    Ref<Puzzle> board() const { return tool()->board(); }

    void start()
    {
        host = placeTool(603);
        awaitBoard();
    }
    /// Until the picture is in and every piece drawn.
    void awaitBoard()
    {
        ASSERT_TRUE(waitFor([&] { return tool()->board() && !tool()->board()->drawing(); }));
    }
    /// The stage point of a board position.
    QPointF onBoard(QPointF at) const { return board()->localToGlobal(at); }
    /// Drags a piece by the middle of its cell, so that its corner goes to `to`.
    void dragPiece(int row, int column, QPointF to)
    {
        const Ref<Piece> piece = board()->pieces().at(std::size_t(board()->layout()->index(row, column)));
        const QPointF grip(piece->width() / 2, piece->height() / 2);
        // Scattered pieces overlap: the one wanted is taken from the top of the heap.
        board()->addChild(piece);
        drag(onBoard(piece->position() + grip), onBoard(to + grip), 4);
    }
    std::vector<QString> marked(const std::vector<Ref<ZdRadioButton>>& radios) const
    {
        std::vector<QString> labels;
        for (const auto& radio : radios)
            if (radio->selected())
                labels.push_back(radio->label());
        return labels;
    }
    QJsonObject savedState() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool()->saveState())); }
    Ref<StageObjectTool> readState(const QJsonObject& state)
    {
        const QString element = R"(<object objectType="externalApplication" saveStateEnabled="true" scaleX="1" )"
                                R"(scaleY="1" id="603">)" +
                                escape(ToolAppBase::jsonObjectToXMLstring(state)) + "</object>";
        return onceReady(readTool(element));
    }

    Ref<StageObjectTool> host;
};

/// The object of that name anywhere under `root`, shown or not.
Ref<DisplayObject> inside(const Ref<DisplayObject>& root, const QString& name)
{
    if (root->name() == name)
        return root;
    if (const auto box = root.as<DisplayObjectContainer>()) {
        for (int index = 0; index < box->numChildren(); ++index) {
            if (auto found = inside(box->getChildAt(index), name))
                return found;
        }
    }
    return nullptr;
}

TEST_F(PuzzleTool, ANewPuzzleAnsweredAfterALookIsAChangeOfTheLesson)
{
    start();
    dragPiece(0, 0, {0, 0});
    const auto lesson = app->currentDocument();
    lesson->noteToolChanges();
    lesson->markSaved();
    click(findByText("New puzzle"));
    // The lessons are looked at every few seconds, also while the question waits.
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    EXPECT_FALSE(lesson->hasUnsavedChanges());
    const auto answer = findByText("Start again");
    ASSERT_TRUE(answer);
    click(answer);
    awaitBoard();
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    EXPECT_TRUE(lesson->hasUnsavedChanges());
}

TEST_F(PuzzleTool, OpensWithTheGardenInNineClassicPiecesAndFoldsItsMap)
{
    start();
    EXPECT_EQ(tool()->heldKey(), DEFAULT_KEY);
    EXPECT_EQ(marked(tool()->amountRadios()), std::vector<QString>{"9"});
    EXPECT_EQ(marked(tool()->typeRadios()), std::vector<QString>{"Classic"});
    EXPECT_FALSE(tool()->typeRadios().at(2)->visible());
    ASSERT_EQ(board()->pieces().size(), 9U);
    EXPECT_EQ(board()->position(), QPointF(0, 40));
    const auto& layout = *board()->layout();
    for (int piece = 0; piece < layout.count(); ++piece) {
        const Ref<Piece>& view = board()->pieces()[std::size_t(piece)];
        EXPECT_EQ(view->width(), 140);
        EXPECT_EQ(view->height(), 140);
        // The scenes arrive fitted into the board's 1920 by 1080.
        EXPECT_NEAR(view->displayBitmap()->scaleX(), 420.0 / 1080, 1e-9);
        for (unsigned side = 0; side < 4; ++side) {
            const auto& own = board()->records()[std::size_t(piece)].sides[side];
            const int other = layout.neighbour(piece, side);
            EXPECT_EQ(own.shape, other < 0 ? NONE : CLASSIC);
            if (other >= 0)
                EXPECT_NE(board()->records()[std::size_t(other)].sides[opposite(side)].type, own.type);
        }
    }
    // The thin blue edge is in the pixels: right at the outline of the corner piece's straight top side.
    const Ref<BitmapData> corner = board()->pieces()[0]->displayBitmap()->bitmapData();
    const QRgb edge = corner->getPixel32(corner->width() / 4, 0);
    EXPECT_GT(qBlue(edge), qRed(edge));
    saveScreenshot("puzzle-603-start");

    const Ref<PuzzleMiniMap> map = tool()->miniMap();
    EXPECT_EQ(map->position(), QPointF(707, 0));
    click(map->localToGlobal({60, 60}));
    advance(0.6s);
    EXPECT_EQ(map->position(), QPointF(821.5, 29.5 - 145));
    EXPECT_FALSE(map->open());
    click(map->localToGlobal({10, 135}));
    advance(0.6s);
    EXPECT_EQ(map->position(), QPointF(707, 0));
}

TEST_F(PuzzleTool, DraggedPiecesJoinTheirNeighboursAndTheLastJoinShowsThePicture)
{
    start();
    const auto& layout = *board()->layout();
    // Out of the way of the mini map and of each other.
    dragPiece(0, 0, {200, 60});
    EXPECT_EQ(layout.position(0), QPointF(200, 60));
    // 15 off to the right and down still joins, and lands exactly.
    dragPiece(0, 1, {355, 75});
    EXPECT_EQ(layout.position(1), QPointF(340, 60));
    EXPECT_TRUE(layout.linked(0, RIGHT));
    // Dragging one member moves the chunk.
    dragPiece(0, 1, {300, 40});
    EXPECT_EQ(layout.position(0), QPointF(160, 40));
    saveScreenshot("puzzle-603-joined");

    // A chunk dragged off the field glides back.
    dragPiece(0, 0, {-60, 40});
    advance(0.5s);
    EXPECT_EQ(layout.position(0), QPointF(21, 40));
    EXPECT_EQ(board()->pieces()[1]->position(), QPointF(161, 40));

    for (int piece = 2; piece < 9; ++piece) {
        const int row = piece / 3;
        const int column = piece % 3;
        dragPiece(row, column, layout.position(0) + QPointF(140.0 * column, 140.0 * row + 3));
    }
    EXPECT_TRUE(board()->isComplete());
    ASSERT_TRUE(board()->completedImage() && board()->completedImage()->visible());
    EXPECT_EQ(board()->completedImage()->position(), layout.position(0));
    ASSERT_TRUE(board()->reward());
    EXPECT_EQ(board()->reward()->position(), QPointF(425, 235));
    EXPECT_TRUE(std::ranges::none_of(board()->pieces(), [](const auto& piece) { return piece->visible(); }));
    advance(1.5s);
    saveScreenshot("puzzle-603-finished");

    // The whole picture can be dragged, and comes back 14 inside the edge.
    const QPointF from = board()->completedImage()->position();
    drag(onBoard(from + QPointF(200, 200)), onBoard(QPointF(-50, 100) + QPointF(200, 200)), 4);
    advance(0.5s);
    EXPECT_EQ(board()->completedImage()->position(), QPointF(14, 450 - 420 - 14));

    host = reopen(host);
    awaitBoard();
    EXPECT_TRUE(board()->isComplete());
    EXPECT_TRUE(board()->reward());
    EXPECT_TRUE(board()->completedImage()->visible());
}

TEST_F(PuzzleTool, APressBesideATabGoesThroughAndOneOnTheTabGrabsItsPiece)
{
    start();
    const auto& layout = *board()->layout();
    // Of the first two pieces, one carries the tab of the edge between them.
    const bool leftHasTab = board()->records().at(0).sides.at(RIGHT).type;
    const int owner = leftHasTab ? 0 : 1;
    dragPiece(0, owner, {300, 150});
    const double reach = leftHasTab ? 140 : 0;
    const double outward = leftHasTab ? 1 : -1;
    // Beside the tab, within its picture's frame but outside its outline.
    drag(onBoard({300 + reach + outward * 20, 155}), onBoard({600, 300}), 4);
    EXPECT_EQ(layout.position(owner), QPointF(300, 150));
    // On the tab itself.
    drag(onBoard({300 + reach + outward * 17, 220}), onBoard({300 + reach + outward * 17 + 50, 230}), 4);
    EXPECT_EQ(layout.position(owner), QPointF(350, 160));
}

TEST_F(PuzzleTool, FingersDragChunksOfTheirOwn)
{
    start();
    const auto& layout = *board()->layout();
    dragPiece(1, 1, {200, 100});
    dragPiece(2, 2, {500, 40});
    dragPiece(0, 0, {200, 300});
    Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
    const auto middle = [&](int piece, QPointF by = {}) {
        return onBoard(layout.position(piece) + QPointF(70, 70) + by);
    };
    const QPointF first = layout.position(0);
    // The first finger drags as the mouse does.
    const QPointF held = middle(4);
    touchBegin(1, middle(0));
    touchBegin(2, middle(4));
    touchBegin(3, middle(4, {5, 5}));
    touchMove(2, middle(4, {30, 0}));
    touchMove(3, held + QPointF(60, 60));
    touchMove(1, middle(0, {0, 20}));
    EXPECT_EQ(layout.position(4), QPointF(230, 100)) << "the second finger holds it; the third is ignored";
    EXPECT_EQ(layout.position(0), first + QPointF(0, 20));
    touchEnd(3, middle(4));
    touchEnd(2, middle(4));
    touchEnd(1, middle(0));
    EXPECT_TRUE(layout.dragId(0).isEmpty());
    EXPECT_TRUE(layout.dragId(4).isEmpty());
}

TEST_F(PuzzleTool, AHalfDoneClassicSixteenReopensAsItWas)
{
    UserConfig::locale = "de_DE";
    start();
    click(findByName("settingsButton"));
    saveScreenshot("puzzle-603-question-de");
    click(findByText("Ändern"));
    advance(0.7s);
    EXPECT_TRUE(tool()->settings()->isOpen());
    saveScreenshot("puzzle-603-settings-de");
    click(tool()->amountRadios().at(3));
    EXPECT_EQ(marked(tool()->amountRadios()), std::vector<QString>{"16"});
    awaitBoard();
    ASSERT_EQ(board()->pieces().size(), 16U);
    tool()->settings()->closeSlide();
    advance(0.7s);
    dragPiece(0, 0, {200, 60});
    dragPiece(0, 1, {305, 65});
    dragPiece(1, 1, {300, 170});
    const QJsonObject saved = savedState();
    EXPECT_EQ(saved.value("puzzlePieceAmount").toInt(), 16);
    EXPECT_EQ(saved.value("puzzleShape").toInt(), 2);
    EXPECT_EQ(saved.value("imageKey").toString(), DEFAULT_KEY);
    const QJsonArray positions = saved.value("puzzle").toObject().value("piecePositions").toArray();
    // The pieces from the bottom up.
    const auto stacking = [&] {
        std::vector<int> order(board()->pieces().size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, {},
                          [&](int piece) { return board()->getChildIndex(board()->pieces().at(std::size_t(piece))); });
        return order;
    };
    const std::vector<int> stacked = stacking();

    host = reopen(host);
    awaitBoard();
    EXPECT_TRUE(board()->restoring());
    EXPECT_EQ(marked(tool()->amountRadios()), std::vector<QString>{"16"});
    EXPECT_EQ(marked(tool()->typeRadios()), std::vector<QString>{"Klassisch"});
    EXPECT_EQ(savedState().value("puzzle").toObject().value("piecePositions").toArray(), positions);
    EXPECT_TRUE(board()->layout()->linked(0, RIGHT));
    EXPECT_TRUE(board()->layout()->linked(1, BOTTOM));
    // The pieces lie on each other as they did.
    EXPECT_EQ(stacking(), stacked);
    saveScreenshot("puzzle-603-reopened-de");

    // A lesson that does not say stacks them in grid order.
    QJsonObject unsaid = saved;
    QJsonArray rows;
    for (const auto& row : positions) {
        QJsonArray entries;
        for (const auto& entry : row.toArray()) {
            QJsonObject piece = entry.toObject();
            piece.remove("stack");
            entries.append(piece);
        }
        rows.append(entries);
    }
    unsaid["puzzle"] = QJsonObject{{"piecePositions", rows}};
    host->destroy();
    host = readState(unsaid);
    awaitBoard();
    ASSERT_TRUE(board()->restoring());
    for (int piece = 1; piece < 16; ++piece)
        EXPECT_GT(board()->getChildIndex(board()->pieces()[std::size_t(piece)]),
                  board()->getChildIndex(board()->pieces()[std::size_t(piece - 1)]));
}

TEST_F(PuzzleTool, ALessonSavedBeforeThePictureIsInKeepsItsPuzzle)
{
    host = placeTool(603);
    ASSERT_FALSE(board()) << "the picture is still on its way";
    const QJsonObject early = savedState();
    EXPECT_EQ(early.value("imageKey"), DEFAULT_KEY);
    EXPECT_EQ(early.value("puzzlePieceAmount"), 9);
    EXPECT_EQ(early.value("puzzleShape"), int(CLASSIC));
    host = reopen(host);
    awaitBoard();
    EXPECT_EQ(tool()->heldKey(), DEFAULT_KEY);
    EXPECT_EQ(board()->pieces().size(), 9U);
    EXPECT_FALSE(board()->restoring()) << "nothing was arranged yet: the pieces are scattered";
    EXPECT_EQ(marked(tool()->amountRadios()), std::vector<QString>{"9"});
    host->destroy();

    // A lesson that holds the tool with no state of its own opens on the default puzzle too.
    host = onceReady(readTool(603, QString("<xml>\n</xml>\n")));
    awaitBoard();
    EXPECT_EQ(tool()->heldKey(), DEFAULT_KEY);
    EXPECT_EQ(board()->pieces().size(), 9U);

    // A puzzle in play, opened and saved again before its picture is in, keeps every piece where it was.
    dragPiece(0, 0, {200, 60});
    const QJsonObject played = savedState();
    host = reopen(host);
    ASSERT_FALSE(board());
    EXPECT_EQ(savedState(), played);
    host = reopen(host);
    awaitBoard();
    EXPECT_EQ(savedState(), played);
}

TEST_F(PuzzleTool, ADamagedStateIsRefusedOrRebuiltAfresh)
{
    start();
    QJsonObject saved = savedState();
    host->destroy();

    // The saved state with one key taken from the entry of the piece in the top row's given column.
    const auto without = [&](int column, const char* key) {
        QJsonObject puzzle = saved.value("puzzle").toObject();
        QJsonArray rows = puzzle.value("piecePositions").toArray();
        QJsonArray top = rows[0].toArray();
        QJsonObject entry = top[column].toObject();
        entry.remove(key);
        top[column] = entry;
        rows[0] = top;
        puzzle["piecePositions"] = rows;
        QJsonObject changed = saved;
        changed["puzzle"] = puzzle;
        return changed;
    };

    // Outlines that do not fit: a fresh, scattered puzzle of the same picture, amount and type.
    host = readState(without(0, "pieceNotchModel"));
    awaitBoard();
    EXPECT_FALSE(board()->restoring());
    EXPECT_EQ(board()->pieces().size(), 9U);
    EXPECT_EQ(board()->pieceNotchShape(), CLASSIC);
    host->destroy();

    // A piece whose place is lost lies scattered; the puzzle and its other pieces come back.
    host = readState(without(1, "x"));
    awaitBoard();
    EXPECT_TRUE(board()->restoring());
    EXPECT_EQ(board()->pieces().size(), 9U);
    EXPECT_EQ(savedState().value("puzzle").toObject().value("piecePositions").toArray()[1],
              saved.value("puzzle").toObject().value("piecePositions").toArray()[1]);
    host->destroy();

    // An address in place of a media key, a later version, a missing key or a picture that the media store does not
    // have: the address is not fetched, the field stays empty under a notice that says so (the board tells of the
    // picture), and the lesson keeps its state until the teacher starts a puzzle, from the first picture.
    for (const auto& [key, value] :
         {std::pair("imageKey", QJsonValue("http://127.0.0.1:1/steal.png")), std::pair("version", QJsonValue(2)),
          std::pair("puzzle", QJsonValue()), std::pair("imageKey", QJsonValue("6618916.Gone.1551052.png"))}) {
        QJsonObject refused = saved;
        refused[key] = value;
        if (value.isNull())
            refused.remove(key);
        host = readState(refused);
        EXPECT_FALSE(waitFor([&] { return tool()->board() != nullptr; }, 3s)) << key;
        EXPECT_FALSE(tool()->miniMap()) << key;
        EXPECT_EQ(savedState(), refused) << key;
        const auto notice = findByText("The saved puzzle could not be opened. Choose a picture or start a new puzzle.");
        if (value.toString().startsWith("6618916.Gone")) {
            EXPECT_FALSE(notice) << key;
        } else {
            ASSERT_TRUE(notice) << key;
            EXPECT_TRUE(notice->getBounds(stage).intersects(host->getBounds(stage))) << key;
            saveScreenshot("puzzle-603-not-opened");
            click(findByText("OK"));
        }
        tool()->newPuzzle();
        awaitBoard();
        EXPECT_EQ(savedState().value("imageKey"), DEFAULT_KEY) << key;
        host->destroy();
    }

    // An amount that is not offered leaves the field empty but for the map of the picture, and marks no amount;
    // a new puzzle then has nine pieces, still with none marked.
    for (const int amount : {7, 81}) {
        QJsonObject unoffered = saved;
        unoffered["puzzlePieceAmount"] = amount;
        unoffered["puzzle"] = QJsonObject{{"piecePositions", QJsonArray()}};
        host = readState(unoffered);
        ASSERT_TRUE(waitFor([&] { return tool()->miniMap() != nullptr; })) << amount;
        EXPECT_TRUE(board()->pieces().empty()) << amount;
        EXPECT_TRUE(marked(tool()->amountRadios()).empty()) << amount;
        EXPECT_EQ(marked(tool()->typeRadios()), std::vector<QString>{"Classic"}) << amount;
        const QJsonObject written = savedState();
        EXPECT_EQ(written.value("puzzlePieceAmount"), 0) << amount;
        EXPECT_EQ(written.value("puzzle").toObject().value("piecePositions"), QJsonArray()) << amount;
        EXPECT_EQ(written.value("imageKey"), saved.value("imageKey")) << amount;
        tool()->newPuzzle();
        awaitBoard();
        EXPECT_EQ(board()->pieces().size(), 9U) << amount;
        EXPECT_EQ(board()->pieceNotchShape(), CLASSIC) << amount;
        EXPECT_TRUE(marked(tool()->amountRadios()).empty()) << amount;
        host->destroy();
    }

    // The hidden curved type marks its choice and leaves the field empty but for the map; a new puzzle is classic
    // again, and its choice is marked.
    QJsonObject curved = saved;
    curved["puzzleShape"] = 3;
    host = readState(curved);
    ASSERT_TRUE(waitFor([&] { return tool()->miniMap() != nullptr; }));
    EXPECT_TRUE(board()->pieces().empty());
    EXPECT_EQ(marked(tool()->typeRadios()), std::vector<QString>{"Curved"});
    EXPECT_EQ(marked(tool()->amountRadios()), std::vector<QString>{"9"});
    EXPECT_EQ(savedState().value("puzzleShape"), 0);
    tool()->newPuzzle();
    awaitBoard();
    EXPECT_EQ(board()->pieces().size(), 9U);
    EXPECT_EQ(board()->pieceNotchShape(), CLASSIC);
    EXPECT_EQ(marked(tool()->typeRadios()), std::vector<QString>{"Classic"});
}

TEST_F(PuzzleTool, TheToolHoldsOneUseOfItsPictureAndOnlyTheLatestChoiceBuilds)
{
    start();
    const Ref<MediaController> store = app->myMediaController;
    for (int round = 0; round < 3; ++round) {
        tool()->newPuzzle();
        awaitBoard();
    }
    // Two pictures in quick turn: only the later one becomes the puzzle. Until it is in there is no board, and a
    // save keeps the puzzle that was there.
    const QJsonObject before = savedState();
    tool()->choosePicture(3);
    EXPECT_FALSE(board());
    EXPECT_EQ(savedState(), before);
    tool()->choosePicture(5);
    awaitBoard();
    EXPECT_EQ(tool()->heldKey(), PuzzleDocClass_603::pictureKey(5));
    EXPECT_TRUE(store->hasMedia(PuzzleDocClass_603::pictureKey(5)).size());
    // Once the tool lets go, nothing of its pictures stays in the store.
    host->destroy();
    advance(1s);
    for (const int picture : {5, 11})
        EXPECT_TRUE(store->hasMedia(PuzzleDocClass_603::pictureKey(picture)).isEmpty()) << picture;
}

TEST_F(PuzzleTool, TheChooserOffersNineteenPicturesAndYourOwn)
{
    start();
    // Until the chooser first opens, its scenes, each a whole picture drawn small, are not made.
    const auto scene = [this](int picture) {
        const auto thumb = inside(tool()->chooser(), QString("Puzzle_predefined%1").arg(picture));
        return thumb ? thumb.as<Sprite>()->numChildren() : -1;
    };
    EXPECT_EQ(scene(1), 0);
    click(findByText("Pictures"));
    click(findByText("Choose a picture"));
    ASSERT_TRUE(tool()->chooser()->visible());
    EXPECT_EQ(scene(1), 1);
    // The box lies over the field, and its arrow, whose tip is the flyout's origin, points at the button.
    const QRectF button = findByText("Pictures")->parent()->getBounds(stage);
    const double tip = tool()->chooser()->localToGlobal({0, 0}).x();
    EXPECT_TRUE(button.left() <= tip && tip <= button.right()) << tip << " beside " << button.left();
    for (int picture = 1; picture <= PuzzleDocClass_603::PICTURE_COUNT; ++picture) {
        const auto thumb = findByName(QString("Puzzle_predefined%1").arg(picture));
        ASSERT_TRUE(thumb);
        EXPECT_NEAR(thumb->width(), 102, 0.5);
    }
    EXPECT_EQ(findByName("Puzzle_predefined6")->getBounds(stage).left(),
              findByName("Puzzle_predefined1")->getBounds(stage).left());
    saveScreenshot("puzzle-603-chooser");
    click(findByName("Puzzle_predefined5"));
    EXPECT_FALSE(tool()->chooser()->visible());
    awaitBoard();
    EXPECT_EQ(tool()->heldKey(), PuzzleDocClass_603::pictureKey(5));
    saveScreenshot("puzzle-603-space");
}

TEST_F(PuzzleTool, AnOwnPictureIsCutToItsMiddleSquareOnWhite)
{
    start();
    // Blue at the left, green at the right, and clear between them.
    QImage wide(1920, 1080, QImage::Format_ARGB32);
    wide.fill(Qt::transparent);
    for (int y = 0; y < wide.height(); ++y)
        for (int x = 0; x < wide.width(); ++x)
            if (x < 420 || x >= 1500)
                wide.setPixel(x, y, x < 420 ? qRgb(0, 0, 255) : qRgb(0, 255, 0));
    const QString key = app->myMediaController->addMedia({}, {}, {.image = make<BitmapData>(wide)});
    tool()->imageChooser()->setImageWithKey(key);
    ASSERT_TRUE(waitFor([&] { return board() && tool()->heldKey() == app->myMediaController->hasMedia(key); }));
    awaitBoard();
    EXPECT_FALSE(tool()->imageChooser()->hasImage());
    const Ref<BitmapData>& square = board()->puzzleBitmapData();
    ASSERT_EQ(square->width(), 1080);
    ASSERT_EQ(square->height(), 1080);
    for (const QPoint at : {QPoint(0, 0), QPoint(540, 540), QPoint(1079, 1079)})
        EXPECT_EQ(square->getPixel32(at.x(), at.y()), qRgb(255, 255, 255)) << at.x();
    EXPECT_EQ(savedState().value("imageKey").toString(), app->myMediaController->getKey(key));
}

TEST_F(PuzzleTool, OneHundredAndNinetySixPiecesAppearOverFramesWithoutFreezing)
{
    start();
    tool()->amountRadios().back()->setSelected(true);
    tool()->amountRadios().at(1)->setSelected(false);
    tool()->newPuzzle();
    ASSERT_TRUE(waitFor([&] { return bool(board()); }));
    int frames = 0;
    const auto began = std::chrono::steady_clock::now();
    while (board()->drawing() && frames < 1000) {
        advanceFrames(1);
        ++frames;
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    std::printf("196 pieces: %d frames, %lld ms\n", frames, static_cast<long long>(took.count()));
    ASSERT_EQ(board()->pieces().size(), 196U);
    EXPECT_NEAR(board()->pieces()[0]->width(), 30, 1e-9);
    saveScreenshot("puzzle-603-196");
}

} // namespace
} // namespace vistrel
