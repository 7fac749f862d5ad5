/*
 * Drives the managers of documents, pages, links and zoom, and checks the state or the pixels that
 * result. Much of it concerns what must survive a change: undo after objects or pages are gone,
 * links after pages move, and each tab's own view after a switch. The fixture's shortcuts follow
 * the current document and page, so the same call can mean another page later in a test.
 */
#include "DocumentFixture.h"
#include "board/commands/CreatingCommand.h"
#include "board/commands/ViewCommands.h"
#include "board/logic/LinkManager.h"
#include "board/logic/LinkUtil.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/canvas/ZoomPan.h"
#include "platform/display/Bitmap.h"

namespace vistrel {

using Pages = DocumentFixture;

// Adds only a type name; undoing and redoing are left to CreatingCommand. The square is already on
// its layer when the command is recorded.
struct AddSquare final : CreatingCommand {
    explicit AddSquare(const Ref<Square>& square) : CreatingCommand(square) {}
    QString getType() const override { return "AddSquare"; }
};

TEST_F(Pages, TheHistoryKeepsTwentyCommandsAndPassesOverDestroyedObjects)
{
    const auto history = document()->undoQueue();
    std::vector<Ref<Square>> squares;
    for (int count = 0; count < 21; ++count)
        history->addCommand(make<AddSquare>(squares.emplace_back(addSquare())));
    squares[1]->destroy();
    // Of 21 commands the history keeps the last 20, so the first square can no longer be undone
    // and is the one object left.
    for (int count = 0; count < 21; ++count)
        history->undo();
    EXPECT_EQ(layer()->objectCount(), 1);

    const auto unrecorded = addSquare();
    // The first redo is spent on the destroyed squares[1] and the second restores squares[2]. That
    // one returns to its old place, before the square added in the meantime.
    history->redo();
    history->redo();
    EXPECT_EQ(layer()->listObjects(), (std::vector<Ref<StageObject>>{squares[0], squares[2], unrecorded}));

    // A new command discards what could still be redone, so the count goes from three to four and
    // the redo adds nothing.
    history->addCommand(make<AddSquare>(addSquare()));
    history->redo();
    EXPECT_EQ(layer()->objectCount(), 4);
}

TEST_F(Pages, UndoingAZoomStepGivesTheFormerLevel)
{
    const double level = app->myZoomPan->currentZoomLevel();
    make<CommandZoom>(*app, 0.1, true)->undo();
    // Compared with a margin, since 0.1 has no exact value in a double.
    EXPECT_NEAR(app->myZoomPan->currentZoomLevel(), level, 1e-9);
}

TEST_F(Pages, SteppingBeyondTheLastPageAddsOneWithItsBackground)
{
    const auto paper = make<BitmapData>(40, 40, false, 0xFFFFFFE0);
    paper->fillRect({0, 0, 40, 2}, 0xFF8080FF);
    const auto background = pages()->currentBackgroundLayer();
    background->scale = 0;
    background->sideLine = true;
    background->sideLineOffset = 90;
    background->writingDirection = "right";
    background->drawBackground(paper);
    advance(2s);
    saveScreenshot("writing-paper");

    pages()->nextPage();
    const auto picture = pages()->currentPage()->renderPageToBitmap(0, 0);
    // The side line lies at its offset of 90. The paper repeats every 40 pixels with its line in
    // the top two rows, so row 40 meets the line of the second repeat.
    EXPECT_EQ(picture->getPixel(90, 20), 0xCC3366);
    EXPECT_EQ(picture->getPixel(500, 40), 0x8080FF);
    // Undo goes back to the first page but keeps the added one. Once that page is removed, redo
    // has nowhere to go and must stay on page 0.
    document()->undoQueue()->undo();
    EXPECT_EQ(pages()->currentPageNumber(), 0);
    ASSERT_EQ(pages()->pageCount(), 2);

    const auto deleted = pages()->getPage(1);
    pages()->clearAndRemovePage(1);
    document()->undoQueue()->redo();
    EXPECT_EQ(pages()->currentPageNumber(), 0);
}

TEST_F(Pages, LinksFollowTheirPagesAlsoInsideGroups)
{
    const auto member = addSquare();
    const auto other = addSquare();
    // A link names a page counted from 1 and then a sector, whereas getPage and currentPageNumber
    // count from 0.
    app->myLinkManager->addLinkToObject("goto:3,6", member);
    app->myLinkManager->addLinkToObject("goto:01,5", other);
    make<StageObjectGroup>(*app, layer(), StageObjectGroup::Objects{member, other}, StageObjectTypes::GROUP_OBJECT,
                           false);
    pages()->newPage({.moveToNewPage = false});
    const auto third = pages()->newPage({.moveToNewPage = false});

    app->myLinkManager->activateLink(member);
    EXPECT_EQ(pages()->currentPage(), third);
    EXPECT_EQ(app->myZoomPan->currentSectorName(), "rechts");
    document()->undoQueue()->undo();
    EXPECT_EQ(pages()->currentPageNumber(), 0);

    // The third page moves in front of the first instead of trading places with it: links to page
    // 3 now say 1 and links to page 1 say 2. Removing the moved page then clears the link to it
    // and lowers the other to 1.
    pages()->swapPage(third, pages()->getPage(0), true);
    EXPECT_EQ(member->linkTo(), "goto:1,6");
    EXPECT_EQ(other->linkTo(), "goto:2,5");
    pages()->clearAndRemovePage(0);
    EXPECT_FALSE(member->hasLink());
    EXPECT_EQ(other->linkTo(), "goto:1,5");
    // An "http" further on in the address does not count as its beginning, so the prefix is still
    // added.
    EXPECT_EQ(LinkUtil::webAddress("file:///x#http"), "http://file:///x#http");
}

TEST_F(Pages, AThumbnailIsDrawnOnlyWhileItCanBeSeen)
{
    const auto view = show(make<Bitmap>());
    view->setVisible(false);
    pages()->currentPage()->showThumbnailIn(view);
    addSquare();
    advanceFrames(2);
    EXPECT_EQ(view->bitmapData()->getPixel(10, 10), 0xFFFFFF);
    view->setVisible(true);
    advanceFrames(1);
    EXPECT_EQ(view->bitmapData()->getPixel(10, 10), 0xFF0000);

    // A square 500 to the left of the page changes how the thumbnail is fitted: the corner that
    // was red turns white, and red appears at (86, 50).
    addSquare({-500, 0});
    advanceFrames(1);
    EXPECT_EQ(view->bitmapData()->getPixel(10, 10), 0xFFFFFF);
    EXPECT_EQ(view->bitmapData()->getPixel(86, 50), 0xFF0000);
}

TEST_F(Pages, EachTabKeepsItsCanvasAndSectorAndAFourthIsRefused)
{
    const auto manager = app->myDocumentManager;
    const auto first = document();
    app->myCanvasEngine->setCanvasSize(CanvasEngine::SIZE43);
    app->myZoomPan->zoomToBounds("linksOnder");
    manager->newDocument();
    app->myCanvasEngine->setCanvasSize(CanvasEngine::SIZE169);
    manager->newDocument();
    // The fourth document is refused with a message, and the count stays at three.
    manager->newDocument();
    EXPECT_EQ(manager->documents().size(), 3);
    EXPECT_TRUE(shows("maxNumberOfDocumentsReached"));

    manager->makeActiveDocument(first);
    EXPECT_EQ(app->myCanvasEngine->canvasHeight(), 768);
    EXPECT_EQ(app->myZoomPan->currentSectorName(), "linksOnder");
    // Destroying a tab in the background must leave the current page on the stage. When the other
    // two are destroyed as well, there is still a current document with its page on the stage.
    manager->destroyDocument(manager->documents()[1]);
    EXPECT_TRUE(first->pageManager()->currentPage()->stage());
    manager->destroyDocument(first);
    manager->destroyDocument(document());
    EXPECT_EQ(document()->id(), 3);
    EXPECT_TRUE(pages()->currentPage()->stage());
}

TEST_F(Pages, ALessonOpenedWithEveryTabTakenGoesToAnEmptyTabBeforeReplacingTheCurrentOne)
{
    const auto manager = app->myDocumentManager;
    const auto first = document();
    addSquare();
    manager->newDocument();
    const auto empty = document();
    manager->newDocument();
    const auto current = document();
    addSquare();
    ASSERT_TRUE(manager->maxDocumentsReached());

    // The second tab is the only one without a square, so it is made current and no document is
    // added or replaced.
    EXPECT_TRUE(manager->requestNewDocument());
    EXPECT_EQ(document(), empty);
    EXPECT_EQ(manager->documents().size(), 3);
    EXPECT_TRUE(current->hasContent()) << "the lesson in front of the class is kept";

    // Once every tab holds a lesson, the teacher is asked before the current one is replaced.
    addSquare();
    // The last square went into the tab that had been empty, so none is free now: the request is
    // not granted and the tab stays current.
    EXPECT_FALSE(manager->requestNewDocument());
    EXPECT_EQ(document(), empty);
    EXPECT_TRUE(first->hasContent());
}

} // namespace vistrel
