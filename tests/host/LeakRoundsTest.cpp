#include "board/logic/DocumentManager.h"
#include "board/view/pages/DocumentTab.h"
#include "boardSupport/ProgramTest.h"
#include "platform/system/LocalStore.h"
#include "platform/text/TextField.h"
#include "plugins/vistrelLoadSave/logic/VistrelLoadSaveSimpleBridge.h"
#include "plugins/vistrelLoadSave/view/FileInfoEditView.h"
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

    void rest()
    {
        for (int round = 0; round < 4; ++round) {
            awaitReplies();
            advance(1s);
        }
    }
    void choose(const Ref<DisplayObject>& object)
    {
        click(object);
        rest();
    }
    void chooseInBrowser(const QString& key) { choose(awaitText(VistrelLoadSaveSimpleBridge::text(key))); }
    void startAs(const QString& name)
    {
        signInAs(name);
        choose(awaitText("Start"));
    }
    void saveAs(const QString& title)
    {
        choose(findByName(Icons::ICONNEWFOLDER));
        chooseInBrowser("btnSave");
        chooseInBrowser("chooseFolder");
        const auto form = find<FileInfoEditView>();
        for (const auto& field : findAll<TextField>()) {
            if (!field->acceptsText() || !form->contains(field))
                continue;
            click(field);
            key('A', Qt::ControlModifier);
            type(title);
        }
        chooseInBrowser("save");
        choose(awaitText(Config::text("doorgaan")));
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
    }
    std::size_t liveObjects()
    {
        rest();
        settle();
        return Object::liveCount();
    }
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
    for (int round = 0; round < 100; ++round)
        openAndClose("Monday");
    EXPECT_EQ(liveObjects(), before);
}

TEST_F(LeakRoundsTest, SigningOutAndInAgainLeavesNothingBehind)
{
    choose(findByName("writing"));
    drag({200, 150}, {380, 260});
    app->logoutUser();
    rest();
    startAs("ann");
    const std::size_t before = liveObjects();
    for (int round = 0; round < 4; ++round) {
        app->logoutUser();
        rest();
        startAs(round % 2 ? "ann" : "bob");
    }
    EXPECT_EQ(liveObjects(), before);
}

} // namespace
