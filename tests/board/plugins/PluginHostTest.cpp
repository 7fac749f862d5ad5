#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/plugins/PluginManager.h"
#include "boardSupport/BoardTest.h"
#include "platform/graphics/BitmapData.h"
#include "toolFramework/plugins/PluginRegistry.h"

namespace vistrel {

namespace {

/// A plug-in that keeps its start open until the test lets it finish.
class StartingPlugin : public IPlugin {
public:
    static inline std::vector<Ref<StartingPlugin>> made;
    static inline bool needsStart = true;

    StartingPlugin() : _initialized(!needsStart) { made.push_back(Ref<StartingPlugin>(this)); }

    void setReferenceToPluginInterface(const Ref<IPluginInterface>& host) override { this->host = host; }
    bool initialized() const override { return _initialized; }
    void initPlugin(const Callback<void()>& onReady) override { this->onReady = onReady; }
    QString pluginVersion() const override { return "1.0"; }
    QString pluginID() const override { return "startingPlugin"; }
    PluginTypes pluginType() const override { return PluginTypes::MEDIABROWSERIMAGE; }
    Ref<DisplayObject> container() override { return {}; }
    void activateListeners(bool) override {}
    void destroy() override { ++destroyed; }

    Ref<IPluginInterface> host;
    Callback<void()> onReady;
    int destroyed = 0;

private:
    bool _initialized;
};

class PluginHostTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        PluginRegistry::add<StartingPlugin>("startingPlugin");
        StartingPlugin::made.clear();
        StartingPlugin::needsStart = true;
    }

    PluginManager& plugins() { return *app->myPluginManager; }

    /// Queues the paths and starts them; gives how often the host has called back so far.
    const int& start(const QStringList& paths)
    {
        completions = 0;
        plugins().destroyPlugins();
        for (const QString& path : paths)
            plugins().addPlugin(path);
        plugins().startLoadingPlugins({unowned, [this] { ++completions; }});
        return completions;
    }

    int completions = 0;
};

TEST_F(PluginHostTest, GoesOnOnceWhenEveryPluginHasStartedOrFailed)
{
    EXPECT_EQ(start({}), 1) << "nothing to wait for";

    const int& done =
        start({"/plugins/a/startingPlugin?time=1", "/plugins/b/missingPlugin", "/plugins/c/startingPlugin"});
    settle();
    ASSERT_EQ(StartingPlugin::made.size(), 2u);
    EXPECT_EQ(done, 0);
    StartingPlugin::made.at(1)->onReady();
    EXPECT_EQ(done, 0) << "the first is still starting";
    StartingPlugin::made.at(0)->onReady();
    StartingPlugin::made.at(0)->onReady();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(StartingPlugin::made.at(0)->host, &plugins());
    // In the order of the configuration, not of their reports; the missing one is left out.
    const auto listed = plugins().getPlugins(PluginTypes::MEDIABROWSERIMAGE);
    EXPECT_EQ(listed, (std::vector<Ref<IPlugin>>(StartingPlugin::made.begin(), StartingPlugin::made.end())));
    EXPECT_TRUE(plugins().getPlugins(PluginTypes::MEDIABROWSERVIDEO).empty());

    StartingPlugin::needsStart = false;
    EXPECT_EQ(start({"/plugins/x/missingPlugin", "/plugins/d/startingPlugin"}), 0);
    settle();
    EXPECT_EQ(completions, 1) << "a ready plug-in and a failed one both count";
    EXPECT_EQ(StartingPlugin::made.at(0)->destroyed, 1);
}

TEST_F(PluginHostTest, ALogoutForgetsPluginsThatAreStillStarting)
{
    const int& done = start({"/plugins/a/startingPlugin", "/plugins/b/startingPlugin"});
    settle();
    ASSERT_EQ(StartingPlugin::made.size(), 2u);
    plugins().destroyPlugins();
    plugins().destroyPlugins();
    EXPECT_EQ(StartingPlugin::made.at(0)->destroyed, 1);
    for (const auto& plugin : StartingPlugin::made)
        plugin->onReady();
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(plugins().getPlugins(PluginTypes::MEDIABROWSERIMAGE).empty());

    // Queued but not yet fetched: nothing is made, and nothing reports.
    StartingPlugin::made.clear();
    start({"/plugins/a/startingPlugin"});
    plugins().destroyPlugins();
    settle();
    EXPECT_TRUE(StartingPlugin::made.empty());
    EXPECT_EQ(completions, 0);
}

TEST_F(PluginHostTest, PlacesObjectsAndPagesAndPicturesTheSector)
{
    const auto layer = app->currentPage()->smartObjectsLayer();
    const auto object = plugins().renderXMLtoCanvas(
        R"(<object objectType="drawPath" toolType="potlood" pathCommands="1 2" pathCoords="10 10 200 120"/>)");
    ASSERT_TRUE(object);
    EXPECT_FALSE(plugins().renderXMLtoCanvas(R"(<object objectType="noSuchType"/>)"));
    EXPECT_FALSE(plugins().renderXMLtoCanvas("<object objectType="));
    EXPECT_EQ(layer->listObjects().size(), 1u);
    app->myDocumentManager->currentUndoQueue()->undo();
    EXPECT_EQ(layer->listObjects().size(), 1u) << "placing is no step to undo";

    const QString document = app->currentDocument()->loadSaveDocumentXML()->getDocumentAsXmlString();
    plugins().renderXMLDocument(Xml::parse(document), false);
    awaitReplies();
    EXPECT_EQ(plugins().getPageCount(), 2);

    EXPECT_EQ(plugins().getDocumentWidth(), 1024);
    const auto picture = plugins().currentSectorAsBitmapData();
    ASSERT_TRUE(picture);
    EXPECT_EQ(QSize(picture->width(), picture->height()),
              QSize(int(plugins().getDocumentWidth()), int(plugins().getDocumentHeight())));
}

} // namespace

} // namespace vistrel
