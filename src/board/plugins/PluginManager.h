#pragma once

#include "toolFramework/plugins/IPlugin.h"
#include "toolFramework/plugins/IPluginInterface.h"

#include <QJsonArray>

#include <set>

namespace vistrel {

class Vistrel;

/// Starts the configured plug-ins side by side, and is the program to them.
class PluginManager final : public IPluginInterface {
public:
    explicit PluginManager(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// The module's address, without the query that each fetch adds to miss every cache.
    void addPlugin(const QString& pluginPath) { _queue.append(pluginPath); }
    /// The records of a configuration's "PLUGINS" that count, below the plug-in location: those that are not disabled,
    /// apart from the two whose work the program does itself.
    void addPlugins(const QJsonArray& records, const QString& location);
    /// Calls back once, when every plug-in is ready or has failed; at once when there is none.
    void startLoadingPlugins(const Callback<void()>& onAllComplete);
    /// In the order of the configuration.
    std::vector<Ref<IPlugin>> getPlugins(PluginTypes type) const;
    /// Also forgets those that are still starting.
    void destroyPlugins();

    Ref<Sprite> getIcon(const QString& name, Rgb color = 0xFFFFFF) override;
    Ref<DisplayObject> renderXMLtoCanvas(const QString& element) override;
    void renderXMLDocument(const Xml& document, bool clearPage) override;
    void setActiveToolTo(const QString& mode) override;
    Ref<Stage> getMainStage() const override;
    QPointF getCenterPoint() const override;
    QPointF centerObjectOnStage(const Ref<DisplayObject>& object) override;
    QPointF centerObjectOnStageFixedSize(const Ref<DisplayObject>& object, double width, double height) override;
    void uploadFile(LocalDataTypes kind) override;
    Ref<IDataUploader> uploader() const override;
    double getDocumentWidth() const override;
    double getDocumentHeight() const override;
    int getPageCount() const override;
    QJsonObject getMainConfig() const override;
    Ref<LanguageObject> getMainLang() const override;
    bool is4KMode() const override;
    Ref<BitmapData> currentSectorAsBitmapData(int width = 0, int height = 0) override;
    Ref<INotificationController> notificationController() const override;
    Ref<ISoundController> soundController() const override;
    QString browser() const override;
    bool tabletBuild() const override;
    void showTabletTextEditor(const TextEditorOptions& options) override;
    void hideMainSystemHolder() override;
    void showMainSystemHolder() override;

private:
    /// A module may be large, but its address only has to answer.
    static constexpr qint64 MODULE_BYTES = qint64(64) << 20;

    void load(int index);
    void start(int index);
    void reported(int round, int index);

    Vistrel& _mainApp;
    QStringList _queue;
    /// By the place of each in the queue; empty where none has started.
    std::vector<Ref<IPlugin>> _plugins;
    std::set<int> _awaited;
    /// Counts the calls of destroyPlugins(), so that a late report is known for one.
    int _round = 0;
    Callback<void()> _onAllComplete;
};

} // namespace vistrel
