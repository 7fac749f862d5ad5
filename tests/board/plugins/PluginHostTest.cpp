/*
 * Drives the plug-in manager against a server that stands for the module folder, from queuing
 * paths to the one callback that says starting is over. A path whose module answers leads to the
 * class registered under the path's last name; that plug-in is started, and the manager waits
 * until it reports ready or the module has failed. The tests hold back answers and readiness to
 * vary the order of these events. Others start a whole board to check which modules it asks for,
 * or place objects and pages through the manager.
 */
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/plugins/PluginManager.h"
#include "boardSupport/BoardTest.h"
#include "core/config/UserConfig.h"
#include "platform/graphics/BitmapData.h"
#include "support/TestServer.h"
#include "toolFramework/plugins/PluginRegistry.h"

#include <QRegularExpression>

namespace vistrel {

namespace {

/// A plug-in that keeps its start open until the test lets it finish.
class StartingPlugin : public IPlugin {
public:
    // In order of construction, thus of the server's answers and not of the configuration. The
    // list is static and outlives a test, so SetUp empties it.
    static inline std::vector<Ref<StartingPlugin>> made;
    // Read in the constructor, so it has to be set before the modules are asked for. False gives a
    // plug-in that is ready as soon as it is made.
    static inline bool needsStart = true;

    StartingPlugin() : _initialized(!needsStart) { made.push_back(Ref<StartingPlugin>(this)); }

    void setReferenceToPluginInterface(const Ref<IPluginInterface>& host) override { this->host = host; }
    bool initialized() const override { return _initialized; }
    // Keeps the callback without calling it; a test ends the start by calling onReady itself.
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
        // The name must equal the last part of a path before its query, as in
        // a/startingPlugin?time=1.
        PluginRegistry::add<StartingPlugin>("startingPlugin");
        StartingPlugin::made.clear();
        StartingPlugin::needsStart = true;
    }

    PluginManager& plugins() { return *app->myPluginManager; }

    /// Queues the paths below the server's plug-in folder and starts them; gives how often the host has called back.
    const int& start(const QStringList& paths)
    {
        completions = 0;
        plugins().destroyPlugins();
        for (const QString& path : paths)
            plugins().addPlugin(server.address("/plugins/" + path));
        plugins().startLoadingPlugins({unowned, [this] { ++completions; }});
        // A reference, so the caller sees callbacks that arrive after this returns; the next start
        // sets the same counter back to 0.
        return completions;
    }

    /// The paths asked for, with their queries, and the "nf" numbers made alike.
    QStringList asked() const
    {
        QStringList paths;
        for (const auto& request : server.requests)
            paths << QString::fromLatin1(request.target).replace(QRegularExpression("nf=\\d+$"), "nf=N");
        return paths;
    }

    TestServer server;
    int completions = 0;
};

TEST_F(PluginHostTest, AsksForEachModuleThatCountsAndStartsTheLinkedPluginOnlyWhereItAnswers)
{
    server.answer = [](const TestServer::Request& request) {
        return TestServer::Reply{.status = request.target.contains("missingPlugin") ? 404 : 200};
    };
    const auto record = [](const QString& path, std::optional<bool> enabled = {}) {
        QJsonObject entry{{"pluginPath", path}, {"pluginMainClass", "Main"}};
        // Without the enabled field a module counts as enabled, as the first entry shows.
        if (enabled)
            entry["enabled"] = *enabled;
        return entry;
    };
    completions = 0;
    plugins().destroyPlugins();
    plugins().addPlugins({record("nasa/startingPlugin?time=06062014"), record("flickr/startingPlugin", false),
                          record("b/missingPlugin", true), record("myImages/startingPlugin", true),
                          record("pdf/pdfImport_plugin")},
                         server.address("/plugins/"));
    plugins().startLoadingPlugins({unowned, [this] { ++completions; }});
    settle();
    awaitReplies();
    EXPECT_EQ(asked().count("/plugins/nasa/startingPlugin?time=06062014?nf=N"), 1) << asked().join(' ').toStdString();
    EXPECT_EQ(asked().count("/plugins/b/missingPlugin?nf=N"), 4) << "a missing module is tried four times in all";
    EXPECT_EQ(asked().size(), 5) << "neither the disabled one nor those whose work the program does";
    ASSERT_EQ(StartingPlugin::made.size(), 1u);
    StartingPlugin::made.at(0)->onReady();
    // The missing module has used up its tries by now, so the linked plug-in was the last thing
    // waited for.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(plugins().getPlugins(PluginTypes::MEDIABROWSERIMAGE),
              (std::vector<Ref<IPlugin>>{StartingPlugin::made.at(0)}));
}

TEST_F(PluginHostTest, GoesOnOnceWhenEveryPluginHasStartedOrFailed)
{
    EXPECT_EQ(start({}), 1) << "nothing to wait for";

    // The first answers last: the plug-ins are still listed in the order of the configuration.
    server.hold = [](const TestServer::Request& request) { return request.target.startsWith("/plugins/a/"); };
    const int& done = start({"a/startingPlugin?time=1", "b/missingPlugin", "c/startingPlugin"});
    // With the first answer held back, the plug-in of c is made first and has index 0; that of a
    // follows with index 1 after the release.
    ASSERT_TRUE(waitFor([&] { return StartingPlugin::made.size() == 1 && server.requests.size() == 3; }));
    server.release();
    ASSERT_TRUE(waitFor([&] { return StartingPlugin::made.size() == 2; }));
    EXPECT_EQ(done, 0);
    StartingPlugin::made.at(1)->onReady();
    EXPECT_EQ(done, 0) << "the first is still starting";
    StartingPlugin::made.at(0)->onReady();
    // A second report from the same plug-in must not bring a second callback.
    StartingPlugin::made.at(0)->onReady();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(StartingPlugin::made.at(1)->host, &plugins());
    // In the order of the configuration, not of their reports; the missing one is left out.
    const auto listed = plugins().getPlugins(PluginTypes::MEDIABROWSERIMAGE);
    EXPECT_EQ(listed, (std::vector<Ref<IPlugin>>{StartingPlugin::made.at(1), StartingPlugin::made.at(0)}));
    EXPECT_TRUE(plugins().getPlugins(PluginTypes::MEDIABROWSERVIDEO).empty());

    server.hold = {};
    StartingPlugin::needsStart = false;
    // Even a plug-in that needs no start still has to be fetched, so the callback has not come yet
    // when start returns.
    EXPECT_EQ(start({"x/missingPlugin", "d/startingPlugin"}), 0);
    EXPECT_TRUE(waitFor([&] { return completions == 1; })) << "a ready plug-in and a failed one both count";
    // Index 0 is still the plug-in from the first round, destroyed when this round began; the list
    // is not emptied in between.
    EXPECT_EQ(StartingPlugin::made.at(0)->destroyed, 1);
}

/// The board as it starts, with its plug-in modules on a server of the test's.
class PluginStartTest : public testing::Test, public BoardDriver {
protected:
    // Sorted, as is the expected list, so that the order of requests does not matter.
    QStringList asked() const
    {
        QStringList paths;
        for (const auto& request : server.requests)
            paths << QString::fromLatin1(request.target).replace(QRegularExpression("nf=\\d+$"), "nf=N");
        paths.sort();
        return paths;
    }

    TestServer server;
};

TEST_F(PluginStartTest, EveryStartAndReloadAsksForTheModulesOfTheUsersOwnList)
{
    startBoard({.locale = "nl_NL", .startUp = {{"pluginLocation", server.address("/plugins/")}}});
    PluginManager& plugins = *app->myPluginManager;
    // Reads the configuration anew on each call, so after the second login it gives the new
    // group's list. The pdfImport module is left out because the program does its work without
    // asking for one.
    const auto paths = [] {
        QStringList listed;
        for (const QJsonValue record : Config::Data.value("PLUGINS").toArray())
            if (!toText(record["pluginPath"]).contains("pdfImport"))
                listed << "/plugins/" + toText(record["pluginPath"]) + "?nf=N";
        listed.sort();
        return listed;
    };
    // The expectations about cedicu rest on this group; the list of the one set below lacks it.
    ASSERT_EQ(UserConfig::targetGroup, "EDUP");
    const QStringList first = asked();
    EXPECT_EQ(first, paths());
    EXPECT_TRUE(first.contains("/plugins/cedicu/cedicu_plugin?nf=N")) << first.join(' ').toStdString();
    EXPECT_FALSE(plugins.getPlugins(PluginTypes::WINDOW).empty()) << "the file browser answered and started";

    // A new target group, as the profile saves it, brings its own list.
    server.requests.clear();
    UserConfig::targetGroup = "BUSS";
    app->loginAfterLogout();
    ASSERT_TRUE(awaitLoad());
    const QStringList again = asked();
    EXPECT_EQ(again, paths());
    EXPECT_FALSE(again.contains("/plugins/cedicu/cedicu_plugin?nf=N"));
}

TEST_F(PluginHostTest, ALogoutForgetsPluginsThatAreStillStarting)
{
    const int& done = start({"a/startingPlugin", "b/startingPlugin"});
    ASSERT_TRUE(waitFor([] { return StartingPlugin::made.size() == 2; }));
    plugins().destroyPlugins();
    // A second call finds nothing left to destroy, so the count stays at 1.
    plugins().destroyPlugins();
    EXPECT_EQ(StartingPlugin::made.at(0)->destroyed, 1);
    // Late reports from plug-ins already let go must neither count nor list them again.
    for (const auto& plugin : StartingPlugin::made)
        plugin->onReady();
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(plugins().getPlugins(PluginTypes::MEDIABROWSERIMAGE).empty());

    // Queued but not yet fetched: nothing is made, and nothing reports.
    StartingPlugin::made.clear();
    start({"a/startingPlugin"});
    plugins().destroyPlugins();
    awaitReplies();
    EXPECT_TRUE(StartingPlugin::made.empty());
    EXPECT_EQ(completions, 0);
}

TEST_F(PluginHostTest, PlacesObjectsAndPagesAndPicturesTheSector)
{
    const auto layer = app->currentPage()->smartObjectsLayer();
    const auto object = plugins().renderXMLtoCanvas(
        R"(<object objectType="drawPath" toolType="potlood" pathCommands="1 2" pathCoords="10 10 200 120"/>)");
    ASSERT_TRUE(object);
    // An unknown type and broken markup both give null and leave the page as it was, with one
    // object.
    EXPECT_FALSE(plugins().renderXMLtoCanvas(R"(<object objectType="noSuchType"/>)"));
    EXPECT_FALSE(plugins().renderXMLtoCanvas("<object objectType="));
    EXPECT_EQ(layer->listObjects().size(), 1u);
    app->myDocumentManager->currentUndoQueue()->undo();
    EXPECT_EQ(layer->listObjects().size(), 1u) << "placing is no step to undo";

    const QString document = app->currentDocument()->loadSaveDocumentXML()->getDocumentAsXmlString();
    // With false the page is added to the open document, making two, instead of replacing it.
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
