/*
 * Runs a tool with a single word of state through the load and save base class that it inherits,
 * on a started board with the file browser. Set-up fetches the shared asset library, registers the
 * tool class under a number and loads the tool by that number. Each test then sets the word, picks
 * a command in the tool's flyout, answers the browser and reads the word or the current file back.
 * The tool's own texts start with "Do ", which keeps them apart from the browser's texts, looked
 * up with say.
 */
#include "FileBrowserFixture.h"
#include "board/tools/ToolsBridge.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/ToolAppBaseLoadSave.h"

namespace vistrel {
namespace {

/// Keeps one word in files of the word search's kind.
class WordTool final : public ToolAppBaseLoadSave {
public:
    static constexpr int ID = 459;
    using ToolAppBaseLoadSave::currentFile;

    explicit WordTool(const QByteArray& library)
    {
        // The asset library and the language object are supplied right here, so the flags for
        // loading language and configuration are switched off.
        _loadLanguage = _loadConfig = false;
        sharedAssetLibrary = make<AssetLibraryLoader>(library);
        lang = make<LanguageObject>();
        // The text is the key with "Do " in front: saveAs shows as "Do saveAs", which is what
        // command("saveAs") looks for.
        for (const QString key : {"open", "save", "saveAs", "loading", "saving", "saved", "savedOkButton"})
            lang->set(key, "Do " + key);
    }

    QString word;

    // Narrower than most tools, as the mind map is.
    QRectF getFixedBounds() const override { return {0, 0, 650, 535}; }

private:
    void appInit() override
    {
        // The word "first" goes out as {"word":"first"} and comes back from the same key; a file
        // without that key leaves the word empty.
        setupLoadSave({.fileKind = FileTypes::FILEWORDSEARCH,
                       .saveData = {this, [this] { return QString(R"({"word":"%1"})").arg(word); }},
                       .toolIcon = toolBridge->getIcon("mcIconWordSearch", 0x2266AF),
                       .onJsonLoaded = {this, [this](const QJsonValue& file) { word = file["word"].toString(); }}});
        _app->graphics().fillRect({0, 0, 650, 500}, 0xECF4FE);
        createLoadSaveButton();
        // A tool placed by loadSharedFile gets its word through onJsonLoaded, so setupLoadSave has
        // to come before this.
        openHandedFile();
    }
};

class ToolFiles : public FileBrowserFixture {
protected:
    void SetUp() override
    {
        startBoard();
        QByteArray library;
        app->myToolsManager->loadGraphic("/tablet_assets/assetLibrary/shared_assets_loadSave.svg",
                                         {unowned, [&](const QByteArray& bytes) { library = bytes; }}, {});
        // The callback fills a local by reference, so it must have run by the end of this rest,
        // before the bytes are passed to the loader.
        rest();
        TabletToolLoader::add<WordTool>(WordTool::ID, library);
        files()->loadTool(WordTool::ID);
        rest();
    }
    void command(const QString& key)
    {
        click(findByName("loadSave"));
        rest();
        saveScreenshot("tool-files-flyout");
        choose("Do " + key);
    }
    /// Only the tool tells that its file is saved, in the middle of its own area.
    void acknowledgeSave()
    {
        saveScreenshot("tool-files-saved");
        EXPECT_FALSE(browserShows());
        EXPECT_FALSE(findByText(say("saveCompleteMessage")));
        const auto ok = findByText("Do savedOkButton");
        // ASSERT leaves only this helper: the calling test goes on after a missing button.
        ASSERT_TRUE(ok);
        const auto tool = find<WordTool>();
        // The bounds of 650 by 535 have their middle at (325, 267.5) in the tool's own
        // coordinates, which is turned into a place on the stage before comparing.
        const QPointF middle = tool->localToGlobal(tool->getFixedBounds().center());
        EXPECT_NEAR(centerOf(ok).x(), middle.x(), 1);
        choose("Do savedOkButton");
    }
};

TEST_F(ToolFiles, AFileIsSavedInPlaceAndOpenedFromTheToolAndFromTheBoard)
{
    const auto tool = find<WordTool>();
    tool->word = "first";
    command("save");
    saveHere("Words");
    acknowledgeSave();
    // Kept to tell a save in place from a second file: the next save must leave this id unchanged.
    const QString id = tool->currentFile()->dbID;
    ASSERT_FALSE(id.isEmpty());

    // Letters outside ASCII show that the text survives the way to the store and back.
    tool->word = "één";
    command("save");
    choose(say("save"));
    acknowledgeSave();
    EXPECT_EQ(tool->currentFile()->dbID, id);

    // Differs from the stored word, so an open that does nothing cannot pass.
    tool->word = "unsaved";
    command("open");
    choose("Words");
    EXPECT_EQ(tool->word, "één");

    // Names content that cannot be fetched. The tool must go back to the record it had and take
    // its loading message away.
    tool->fileState(make<FileDataModel>({.dbID = "99", .fileDataURL = Config::dataURL("/file/content/gone")}));
    rest();
    EXPECT_EQ(tool->currentFile()->dbID, id) << "a file that did not load must not be saved over";
    EXPECT_FALSE(findByText("Do loading"));

    files()->loadSharedFile(id, false);
    rest();
    const auto placed = find<WordTool>();
    EXPECT_NE(placed, tool);
    EXPECT_EQ(placed->word, "één");
}

TEST_F(ToolFiles, AFailedSaveIsToldAndTheToolKeepsItsWork)
{
    const auto tool = find<WordTool>();
    tool->word = "kept";
    command("saveAs");
    choose(say("chooseFolder"));
    fillSaveForm("Words");
    // Stopped only now, when the folder is chosen and the form filled in, so that the save itself
    // is the step that fails.
    services.kill();
    choose(say("save"));
    saveScreenshot("tool-files-failed");
    ASSERT_TRUE(browserShows()) << "a failed save must not pass for a stored file";
    EXPECT_TRUE(findByText(say("saveErrorMessage")));
    EXPECT_FALSE(findByText("Do saved"));

    goOn();
    EXPECT_FALSE(browserShows());
    EXPECT_FALSE(findByText("Do saving"));
    EXPECT_FALSE(findByText("Do saved"));
    // No record may be left by the failed save, since the tool would otherwise seem to have a
    // stored file.
    EXPECT_FALSE(tool->currentFile());
    EXPECT_EQ(tool->word, "kept");
}

} // namespace
} // namespace vistrel
