#include "FileBrowserFixture.h"
#include "core/models/FileDataModel.h"
#include "tools/openMemory/OpenMemoryDocClass_597.h"
#include "tools/openMemory/models/DeckController.h"
#include "tools/openMemory/views/CardGridView.h"
#include "tools/openMemory/views/GameView.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <QJsonArray>

namespace vistrel {
namespace {

using namespace openMemory;

class OpenMemoryFiles : public FileBrowserFixture {};

TEST_F(OpenMemoryFiles, AGameIsSavedAsAFileDescribedByItsWordsAndOpensFromTheBoardStillRunning)
{
    files()->loadTool(597);
    rest();
    const auto tool = find<OpenMemoryDocClass_597>();
    ASSERT_TRUE(tool && tool->ready());
    QJsonArray deck;
    for (int i = 0; i < SET_COUNT; ++i) {
        const QString word = i < 3 ? QStringList{"kat", "hond", "koe"}.at(i) : QString();
        deck.append(QJsonObject{{"card1", QJsonObject{{"text", word}}}, {"card2", QJsonObject{{"text", word}}}});
    }
    ASSERT_TRUE(tool->loadJson({{"version", 2},
                                {"settings", QJsonObject{{"type", WORD_WORD}, {"setAmount", 3}, {"players", 2}}},
                                {"deck", deck}}));
    click(tool->startButton());
    click(tool->startButton());
    const auto& game = *tool->gameView();
    for (const auto& card : game.grid()->cards()) {
        if (card->model()->setModel()->id() == 1)
            click(card->localToGlobal({card->cardWidth() / 2, card->cardHeight() / 2}));
    }
    advance(4s);
    ASSERT_EQ(game.frames().at(0)->score(), 1);

    click(findByName("loadSave"));
    rest();
    choose("Save");
    choose(say("chooseFolder"));
    EXPECT_TRUE(shownTexts().contains("Words: kat, hond, koe")) << shownTexts().join(" | ").toStdString();
    fillSaveForm("Farm");
    choose(say("save"));
    if (browserShows())
        goOn();
    choose("OK");
    EXPECT_EQ(tool->title(), "Farm");
    ASSERT_TRUE(tool->fileRecord());
    const QString id = tool->fileRecord()->dbID;
    EXPECT_EQ(tool->fileRecord()->fileTypeID, FileTypes::FILEOPENMEMORY);

    files()->loadSharedFile(id, false);
    rest();
    std::vector<Ref<OpenMemoryDocClass_597>> tools = findAll<OpenMemoryDocClass_597>();
    ASSERT_EQ(tools.size(), 2u);
    const auto opened = tools.back() == tool ? tools.front() : tools.back();
    EXPECT_EQ(opened->title(), "Farm");
    ASSERT_TRUE(opened->gameView()->visible());
    EXPECT_TRUE(opened->restoring());
    EXPECT_EQ(opened->gameView()->frames().at(0)->score(), 1);
    EXPECT_EQ(opened->gameView()->grid()->cards().size(), 4U);
    saveScreenshot("openMemory-597-opened");
}

} // namespace
} // namespace vistrel
