#include "board/logic/DocumentManager.h"
#include "board/view/pages/DocumentTab.h"
#include "boardSupport/ProgramTest.h"
#include "core/loaders/LoaderPool.h"
#include "platform/system/LocalStore.h"
#include "support/HeapInUse.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"

using namespace vistrel;

namespace {

/// Whatever a lesson made is given back once it is closed, however often that happens.
class LeakRoundsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        LocalStore("vistrelSavedLang").setValue("locale", "en_gb");
        launch();
        startAs("ann");
    }

    /// In a tab of its own, which is then closed.
    void openAndClose(const QString& title)
    {
        choose(findByName("addDocument"));
        choose(findByName(Icons::ICONNEWFOLDER));
        chooseInBrowser("btnOpen");
        choose(awaitText(title));
        ASSERT_EQ(app->myDocumentManager->documents().size(), 2u);
        const auto tab = findAll<DocumentTab>().back();
        for (const auto& button : findAll<ZdButton>()) {
            if (tab->contains(button))
                choose(button);
        }
        choose(awaitText(Config::text("tabCloseConfirmationAccept")));
        ASSERT_EQ(app->myDocumentManager->documents().size(), 1u);
        // As the window would: until then the stage keeps a note of everything that changed.
        stage->paintNow();
    }
    /// Once every animation and delayed call has ended, and the pool of loaders has let its idle ones go.
    std::size_t liveObjects()
    {
        rest();
        advance(10s);
        EXPECT_TRUE(waitFor([] { return LoaderPool::getInstance()->idleLoaders() == 0; }, 5min));
        settle();
        return Object::liveCount();
    }
    /// Text, pictures and other memory that no object counts. The heap grows now and then by some kilobytes of
    /// buffers; a picture or a parsed file left behind at every round is more.
    static constexpr std::size_t HEAP_SLACK = std::size_t{512} * 1024;
    static std::size_t heap() { return heapInUse().value_or(0); }
};

TEST_F(LeakRoundsTest, OpeningAndClosingALessonAHundredTimesLeavesNothingBehind)
{
    choose(findByName("writing"));
    drag({200, 150}, {380, 260});
    drag({400, 150}, {580, 360});
    saveAs("Monday");
    // The first rounds fill what is meant to stay: the file browser, for one, keeps what its last use asked of it
    // until its next.
    openAndClose("Monday");
    openAndClose("Monday");
    const std::size_t before = liveObjects();
    const std::size_t heapBefore = heap();
    for (int round = 0; round < 100; ++round)
        openAndClose("Monday");
    EXPECT_EQ(liveObjects(), before);
    EXPECT_LT(heap(), heapBefore + HEAP_SLACK);
}

TEST_F(LeakRoundsTest, SigningOutAndInAgainLeavesNothingBehind)
{
    const auto signInAgainAs = [this](const QString& name) {
        app->logoutUser();
        rest();
        startAs(name);
        choose(findByName("writing"));
        drag({200, 150}, {380, 260});
        stage->paintNow();
    };
    // One round of each teacher fills what is meant to stay.
    signInAgainAs("bob");
    signInAgainAs("ann");
    const std::size_t before = liveObjects();
    const std::size_t heapBefore = heap();
    for (int round = 0; round < 4; ++round)
        signInAgainAs(round % 2 ? "ann" : "bob");
    EXPECT_EQ(liveObjects(), before);
    EXPECT_LT(heap(), heapBefore + HEAP_SLACK);
}

} // namespace
