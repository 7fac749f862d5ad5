/*
 * Runs whole tools without the board, against a local server that answers from a map of paths to
 * file contents. start() puts a tool on the stage and hands it its id and bridge, after which the
 * tool fetches its files one after another and finally reports ready. A test changes the map or
 * the bridge before calling start(), because files are looked up as each request arrives. The
 * cases cover the loading order, the information screen, missing files and handed files that
 * cannot be read.
 */
#include "core/models/FileDataModel.h"
#include "support/StageTest.h"
#include "support/TestServer.h"
#include "toolFramework/ToolAppBaseLoadSave.h"
#include "toolFramework/ToolsBridgeIndependent.h"

#include <map>

namespace vistrel {
namespace {

using testing::ElementsAre;

class PlainTool final : public ToolAppBase {
public:
    // Makes the tool ask for its information file, the last request in the expected list.
    PlainTool() { _checkForInfo = true; }
    using ToolAppBase::_infoAvailable;
    using ToolAppBase::lang;

private:
    // Fills the tool with one plain colour, so a single pixel tells whether something covers it.
    void appInit() override { _app->graphics().fillRect({0, 0, 850, 500}, GREEN); }

public:
    static constexpr Rgb GREEN = 0x35DB00;
};

/// Keeps its words in files of its own.
class FileTool final : public ToolAppBaseLoadSave {
public:
    FileTool()
    {
        // Neither language nor configuration is requested, so the library and the word that would
        // come with them are supplied here. "Loading" is also the text by which the test
        // recognises the loading message.
        _loadLanguage = _loadConfig = false;
        sharedAssetLibrary = make<AssetLibraryLoader>(
            QByteArray(R"(<svg><symbol id="sharedAssets_loadSave_animationLoading"><circle r="9"/></symbol></svg>)"));
        lang = make<LanguageObject>();
        lang->set("loading", "Loading");
    }

    using ToolAppBaseLoadSave::currentFile;
    // Raised only when a file was read successfully.
    int loads = 0;

private:
    void appInit() override
    {
        setupLoadSave({.fileKind = 6, .toolIcon = make<Sprite>(), .onJsonLoaded = {this, [this] { ++loads; }}});
        createLoadSaveButton();
        openHandedFile();
    }
};

class StandAloneTool : public StageTest {
protected:
    StandAloneTool()
    {
        // Reads the map at the time of the request, so edits made after the fixture is built still
        // count.
        server.answer = [this](const TestServer::Request& request) {
            if (request.target == "/slow.json")
                return TestServer::Reply{.status = 0};
            // The contains check comes first because at() throws for a path that is not in the
            // map; such paths get a 404.
            return files.contains(request.target) ? TestServer::Reply{files.at(request.target)}
                                                  : TestServer::Reply{.status = 404};
        };
    }
    template <class Tool = PlainTool>
    Ref<Tool> start()
    {
        const auto tool = show(make<Tool>());
        tool->setDataFromVistrel({.id = 285, .bridge = bridge});
        return tool;
    }

    // Declared before the server whose answers read it, so it is built earlier and destroyed
    // later.
    std::map<QByteArray, QByteArray> files{
        {"/285_lang.json", R"({"title":"Sums"})"},
        {"/285_config.json", R"({"assetLibrary":"own.svg","assetLibraryShared":"shared.svg"})"},
        {"/own.svg", "<svg/>"},
        {"/shared.svg", "<svg/>"},
        {"/285_info.xml", R"(<xml><info><i id="help" tekst="Help"/><i id="toolName" tekst="Sums"/>
                             <i id="infoTekst"><![CDATA[<p>Drag the blocks.</p>]]></i></info></xml>)"}};
    // Must stay above the bridge, whose initialiser needs the server's address.
    TestServer server;
    Ref<ToolsBridgeIndependent> bridge = make<ToolsBridgeIndependent>({.stage = stage, .folder = server.address()});
};

TEST_F(StandAloneTool, LoadsItsFilesInTurnAndShowsItsInformationButNotInThumbnails)
{
    const auto tool = start();
    ASSERT_TRUE(waitFor([&] { return tool->ready(); }));
    std::vector<QByteArray> asked;
    asked.reserve(server.requests.size());
    for (const auto& request : server.requests)
        asked.push_back(request.target);
    // ElementsAre checks order and number, so a repeated, extra or early request fails too.
    EXPECT_THAT(asked, ElementsAre("/285_lang.json", "/285_config.json", "/own.svg", "/shared.svg", "/285_info.xml"));
    EXPECT_EQ(tool->lang->get("title"), "Sums");

    // Inside the 850 by 500 green area, so another colour here means that the information screen
    // covers the tool.
    const QPointF middle(400, 300);
    saveScreenshot("tool-strip");
    click(QPointF(824, 517));
    advance(1s);
    saveScreenshot("tool-info");
    EXPECT_NE(pixel(middle), PlainTool::GREEN);
    ASSERT_TRUE(tool->hasCustomThumbnailFunction());
    // Taken while the information screen is open, and still green: the thumbnail leaves that
    // screen out.
    const auto thumbnail = show(tool->getThumbnail());
    EXPECT_EQ(pixel(middle), PlainTool::GREEN);
    // Taken away again so that it does not cover the tool for the clicks below.
    thumbnail->removeFromParent();

    click(QPointF(828, 22));
    advance(1s);
    EXPECT_FALSE(findByText("Help"));
    tool->showInfoScreen();
    advance(1s);
    EXPECT_TRUE(findByText("Help"));
    tool->closeTool();
    EXPECT_FALSE(findByText("Help"));
    tool->destroy();
}

TEST_F(StandAloneTool, StartsWithoutIconsOrInformationButNotWithoutItsLibrary)
{
    // The map has no gone.svg, so the icon library is answered with a 404 and the tool must get
    // ready regardless.
    bridge = make<ToolsBridgeIndependent>({.stage = stage, .folder = server.address(), .iconLibrary = "gone.svg"});
    files["/285_info.xml"] = "<xml><info/></xml>";
    const auto tool = start();
    ASSERT_TRUE(waitFor([&] { return tool->ready(); }));
    EXPECT_FALSE(tool->_infoAvailable);

    files["/own.svg"] = "no library";
    const auto broken = start();
    // Here the timeout is the expected result: a library that cannot be parsed keeps the tool from
    // ever getting ready within the ten seconds.
    EXPECT_FALSE(waitFor([&] { return broken->ready(); }, 10s));
}

TEST_F(StandAloneTool, AHandedFileThatCannotBeReadLeavesTheToolAsItWas)
{
    const auto tool = start<FileTool>();
    ASSERT_TRUE(waitFor([&] { return tool->ready(); }));
    const auto loading = [&] { return bool(findByText("Loading")); };
    // Two ways to fail: no address at all, and an address that answers 404. Both must end the
    // loading message without counting a load or setting a current file.
    for (const QString& address : {QString(), server.address() + "/gone.json"})
        tool->fileState(make<FileDataModel>({.dbID = "7", .fileDataURL = address}));
    EXPECT_TRUE(waitFor([&] { return !loading(); }));
    EXPECT_EQ(tool->loads, 0);
    EXPECT_FALSE(tool->currentFile());

    // The failure of a file that was given up for another ends nothing.
    tool->fileState(make<FileDataModel>({.fileDataURL = server.address() + "/gone.json"}));
    // Replaces gone.json at once. When the 404 of the first file comes in, the message must stay,
    // because it now belongs to this file, which is still pending after 3 seconds.
    tool->fileState(make<FileDataModel>({.fileDataURL = server.address() + "/slow.json"}));
    passWhilePending(3s);
    EXPECT_TRUE(loading());
    // Destroyed with a request still open.
    tool->destroy();
}

} // namespace
} // namespace vistrel
