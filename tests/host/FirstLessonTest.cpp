/*
 * Plays a short lesson from start to finish: draw, place a tool, save, sign out, sign in and open
 * the lesson again. The fixture starts the program in English with a teacher signed in, and the
 * tests then count the objects on the current page. A lesson is reopened once by its title and
 * once from the start screen.
 */
#include "board/logic/DocumentManager.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/tools/StageObjectTool.h"
#include "boardSupport/ProgramTest.h"
#include "platform/system/LocalStore.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

using namespace vistrel;

namespace {

/// The parts of the program together, worked with pointer and keys alone.
class FirstLessonTest : public ProgramTest {
protected:
    void SetUp() override
    {
        LocalStore("vistrelSavedLang").setValue("locale", "en_gb");
        launch();
        startAs("ann");
    }

    // Asks for the current page at each call, since signing in or opening a lesson may put another
    // page in its place.
    auto objects() const { return app->currentPage()->smartObjectsLayer()->listObjects(); }
    void placeTool(const QString& searchText)
    {
        // Opens the tool panel, searches, and takes the first tile found. The rest before it lets
        // the results settle, or the tile might belong to the list shown earlier.
        choose(findByName(Icons::ICONTOOLS));
        click(find<ZdInputField>());
        type(searchText);
        key(Keyboard::ENTER);
        rest();
        saveScreenshot("lesson-tools");
        choose(findAll<ZdMediaGridTile>().at(0));
    }
};

TEST_F(FirstLessonTest, InkAndAToolAreBackAtTheNextSignIn)
{
    choose(findByName("writing"));
    drag({200, 150}, {380, 260});
    rest();
    placeTool("timer");
    ASSERT_EQ(objects().size(), 2u);
    // Kept as plain values, to compare with the tool that is found after reopening.
    const int toolID = find<StageObjectTool>()->id();
    const QPointF place = find<StageObjectTool>()->position();
    saveScreenshot("lesson-made");
    saveAs("Monday");

    app->logoutUser();
    rest();
    startAs("ann");
    // The new session starts empty, so the two objects counted later can come only from the saved
    // lesson.
    EXPECT_TRUE(objects().empty());

    open("Monday");
    saveScreenshot("lesson-reopened");
    ASSERT_EQ(objects().size(), 2u);
    const auto tool = find<StageObjectTool>();
    EXPECT_TRUE(tool->tool()->ready());
    EXPECT_EQ(tool->id(), toolID);
    EXPECT_LT(QLineF(tool->position(), place).length(), 1);
}

TEST_F(FirstLessonTest, ALessonOpensFromTheRecentFilesOfTheStartScreen)
{
    choose(findByName("writing"));
    drag({200, 150}, {380, 260});
    rest();
    saveAs("Tuesday");
    app->logoutUser();
    rest();
    // Signs in without starting a lesson, because the recent files are on the start screen.
    signInAs("ann");
    rest();
    saveScreenshot("start-recent-files");
    choose(awaitText("Tuesday"));
    EXPECT_TRUE(app->visible());
    EXPECT_EQ(objects().size(), 1u);
}

} // namespace
