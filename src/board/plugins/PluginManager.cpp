/*
 * Loads the plug-ins, keeps them, and is the interface through which they reach the application.
 * addPlugins filters the configured records, startLoadingPlugins fetches the queued addresses, and
 * start creates and initialises a plug-in once its address has answered. Success and failure alike
 * lead to reported, and the last report runs the completion callback. _round marks a loading run,
 * so that answers arriving after destroyPlugins are ignored. Many of the other methods pass a
 * plug-in's request on to the application.
 */
#include "board/plugins/PluginManager.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/controller/UIController.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/stageObjects/StageObject.h"
#include "board/view/menus/FlyOutLoadSave.h"
#include "board/view/menus/MainMenuBar.h"
#include "core/config/Config.h"
#include "core/loaders/LoaderPool.h"
#include "core/util/runtime/DetectBrowser.h"
#include "platform/data/Values.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/time/Clock.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/plugins/PluginRegistry.h"
#include "widgets/audio/SoundController.h"

namespace vistrel {

void PluginManager::addPlugins(const QJsonArray& records, const QString& location)
{
    for (const QJsonValue record : records) {
        const QString path = toText(record["pluginPath"]);
        // A record without "enabled" counts as enabled. Paths containing myImages or pdfImport are
        // left out whatever it says.
        if ((record["enabled"].isUndefined() || toBool(record["enabled"])) && !path.contains("myImages") &&
            !path.contains("pdfImport"))
            addPlugin(location + path);
    }
}

void PluginManager::startLoadingPlugins(const Callback<void()>& onAllComplete)
{
    if (_queue.isEmpty())
        return onAllComplete();
    _onAllComplete = onAllComplete;
    // One empty slot for each queue entry, so that a plug-in keeps its place in whatever order the
    // answers come.
    _plugins.assign(_queue.size(), nullptr);
    // All are awaited before the first load. In a single loop, a load that reported at once would
    // empty the set at index 0 and complete too early.
    for (int index = 0; index < _queue.size(); ++index)
        _awaited.insert(index);
    for (int index = 0; index < _queue.size(); ++index)
        load(index);
}

void PluginManager::load(int index)
{
    // The module's address is asked for as a module is fetched, so that a school's server says which it offers; what
    // it answers is never run: the plug-in itself is linked in.
    const QString address = _queue.at(index) + "?nf=" + QString::number(Clock::millis());
    // A module that cannot be fetched counts as dealt with; otherwise it would hold up completion
    // for good.
    const Callback<void()> failed{this, [this, round = _round, index] { reported(round, index); }};
    LoaderPool::getInstance()->uploadData({.url = address, .maxBytes = MODULE_BYTES}, LoaderPool::BINARY,
                                          {this,
                                           [this, round = _round, index](const QByteArray&) {
                                               // start does not compare rounds itself, and would
                                               // write into the _plugins of a later run.
                                               if (round == _round)
                                                   start(index);
                                           }},
                                          failed);
}

void PluginManager::start(int index)
{
    const Callback<void()> report{this, [this, round = _round, index] { reported(round, index); }};
    // Stays false if the registry has no such plug-in, if it is already initialised or if an error
    // cuts the block short. The report is then made here, as nothing else would make it.
    bool starting = false;
    guarded([&] {
        const Ref<IPlugin> plugin = PluginRegistry::create(_queue.at(index));
        if (!plugin)
            return;
        plugin->setReferenceToPluginInterface(this);
        // Stored before initPlugin, so that getPlugins finds it even from within the report.
        _plugins.at(index) = plugin;
        if (!plugin->initialized()) {
            plugin->initPlugin(report);
            starting = true;
        }
    });
    if (!starting)
        report();
}

void PluginManager::reported(int round, int index)
{
    // erase gives 0 for an index already reported, so a second report does nothing: with 0 to 2
    // awaited, reports for 2, 0, 0 and 1 complete once, at the 1. The callback is taken out before
    // it runs, so that it may start another run.
    if (round == _round && _awaited.erase(index) && _awaited.empty())
        std::exchange(_onAllComplete, {})();
}

std::vector<Ref<IPlugin>> PluginManager::getPlugins(PluginTypes type) const
{
    std::vector<Ref<IPlugin>> found = _plugins;
    // The null test comes first, as slots whose plug-in was not created are still empty.
    std::erase_if(found, [&](const auto& plugin) { return !plugin || plugin->pluginType() != type; });
    return found;
}

void PluginManager::destroyPlugins()
{
    // From here on, reports and answers of the old run no longer match.
    ++_round;
    EventLoop::cancelAll(this);
    _queue.clear();
    _awaited.clear();
    _onAllComplete = {};
    // _plugins is empty before the first destroy runs. Each call is guarded by itself, so that one
    // failure does not keep the rest from being destroyed.
    for (const auto& plugin : std::exchange(_plugins, {}))
        if (plugin)
            guarded([&] { plugin->destroy(); });
}

Ref<Sprite> PluginManager::getIcon(const QString& name, Rgb color)
{
    return _mainApp.getIcon(name, color);
}

Ref<DisplayObject> PluginManager::renderXMLtoCanvas(const QString& element)
{
    const Ref<Document> document = _mainApp.currentDocument();
    Ref<StageObject> placed = document->loadSaveDocumentXML()->renderSingleXMLObject(Xml::parse(element));
    // What is put on the page, such as a class's results, is the lesson's: it is offered for saving and kept in the
    // recovery copy like the teacher's own work.
    if (placed)
        document->noteChange();
    return placed;
}

void PluginManager::renderXMLDocument(const Xml& document, bool clearPage)
{
    _mainApp.currentDocument()->loadSaveManager()->loadXMLDocument(document, clearPage);
}

void PluginManager::setActiveToolTo(const QString& mode)
{
    _mainApp.myToolManager->setActiveToolTo(mode);
}

Ref<Stage> PluginManager::getMainStage() const
{
    return _mainApp.stage();
}

QPointF PluginManager::getCenterPoint() const
{
    return _mainApp.getCenterPoint();
}

QPointF PluginManager::centerObjectOnStage(const Ref<DisplayObject>& object)
{
    return _mainApp.centerObjectOnStage(object);
}

QPointF PluginManager::centerObjectOnStageFixedSize(const Ref<DisplayObject>& object, double width, double height)
{
    return _mainApp.centerObjectOnStageFixedSize(object, width, height);
}

void PluginManager::uploadFile(LocalDataTypes kind)
{
    if (kind == LocalDataTypes::IMPORT)
        _mainApp.menubar->flyoutLoadSave()->showImportScreen(true);
    else
        _mainApp.myUIcontroller->selectLocalMedia({}, kind);
}

Ref<IDataUploader> PluginManager::uploader() const
{
    return _mainApp.myUploader;
}

double PluginManager::getDocumentWidth() const
{
    // The size of a sector of the current page, so it may change with the page.
    return _mainApp.currentPage()->sectorSize().width();
}

double PluginManager::getDocumentHeight() const
{
    return _mainApp.currentPage()->sectorSize().height();
}

int PluginManager::getPageCount() const
{
    return _mainApp.currentDocument()->pageManager()->pageCount();
}

QJsonObject PluginManager::getMainConfig() const
{
    // Returned by value: what a plug-in changes in it does not reach Config.
    return Config::Data;
}

Ref<LanguageObject> PluginManager::getMainLang() const
{
    return Config::Lang;
}

bool PluginManager::is4KMode() const
{
    return Config::is4kMode();
}

Ref<BitmapData> PluginManager::currentSectorAsBitmapData(int width, int height)
{
    return _mainApp.currentPage()->renderPageToBitmap(
        width, height, {.forcedRectangle = _mainApp.myZoomPan->currentSectorRectangle()});
}

Ref<INotificationController> PluginManager::notificationController() const
{
    return _mainApp.notificationController;
}

Ref<ISoundController> PluginManager::soundController() const
{
    return _mainApp.soundController;
}

QString PluginManager::browser() const
{
    return DetectBrowser().browser();
}

bool PluginManager::tabletBuild() const
{
    return Config::tabletVersion;
}

void PluginManager::showTabletTextEditor(const TextEditorOptions& options)
{
    _mainApp.showTextEditorTablet(options);
}

void PluginManager::hideMainSystemHolder()
{
    // A plain switch, not a count: one showMainSystemHolder undoes any number of these calls.
    _mainApp.mainSystemHolder.as<DisplayObject>()->setVisible(false);
}

void PluginManager::showMainSystemHolder()
{
    _mainApp.mainSystemHolder.as<DisplayObject>()->setVisible(true);
}

} // namespace vistrel
