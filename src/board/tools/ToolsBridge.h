/*
 * Declares the bridge as an implementation of IToolsIntface, so that tools can work against the
 * interface and need not know the main object. Loading methods return nothing: they answer through
 * the callbacks they are given, or take a request object that goes on to a loader. The getters
 * answer at once. The bridge has no state besides its reference to the main object, so no call
 * here prepares another.
 */
#pragma once

#include "toolFramework/IToolsIntface.h"

namespace vistrel {

// A declaration is enough, since the class is only referred to here; the source file includes the
// full header.
class Vistrel;

/// The program's one bridge for all tools. It only forwards: to the main object's parts, and to the loaders.
class ToolsBridge : public IToolsIntface {
public:
    // Only the reference is stored; nothing is called on the main object yet.
    explicit ToolsBridge(Vistrel& mainApp) : _mainApp(mainApp) {}

    void loadJSON(const QString& url, const OnLoaded<QJsonValue>& onComplete, const OnError& onError) override;
    void loadXML(const QString& url, const OnLoaded<Xml>& onComplete, const OnError& onError) override;
    void loadGraphic(const QString& url, const OnLoaded<QByteArray>& onComplete, const OnError& onError) override;
    void loadGraphic(const Ref<GetGraphicModel>& request) override;
    // Fills in missing fields of the request itself, so the caller may find it changed afterwards.
    void loadImage(const Ref<GetImageModel>& request) override;
    // `type` selects the file format: "xml" for XML, anything else for JSON. Either way onComplete
    // receives a LanguageObject.
    void getLanguage(int toolID, const QString& type, const OnLoaded<Ref<LanguageObject>>& onComplete,
                     const OnError& onError) override;
    void getConfig(int toolID, const OnLoaded<QJsonValue>& onComplete, const OnError& onError) override;
    void getInfoScreen(int toolID, const OnLoaded<Xml>& onComplete, const OnError& onError) override;

    QString getToolAssetsBaseLocation(int id) const override;
    QString getToolLocalAssetsBaseLocation(int id) const override;
    QString toolSharedAssetsBaseLocation() const override;
    QString toolAssetCacheID() const override;

    void showMediaBrowser(const Ref<SelectMediaModel>& request) override;
    void showTextEditorTablet(const TextEditorOptions& options) override;
    void getLink(const QString& currentLink, const OnLoaded<GetLinkReturnModel>& onComplete, const OnError& onError,
                 const Ref<DisplayObject>& attachTo) override;
    void goToLink(const QString& url) override;
    void moveVistrelToToolCenter(const Ref<DisplayObject>& tool) override;
    Ref<IStageObject> renderXMLtoCanvas(const Xml& data) override;
    void showToolLoadSaveBrowser(const Ref<VistrelLoadSaveSettingsModel>& model) override;
    bool openTabletApp(const QString& id) override;
    QString toolMode() const override;
    void setToolMode(const QString& mainTool) override;
    void setVistrelFullScreen() override;
    void closeVistrelFullScreen() override;

    Ref<Sprite> getIcon(const QString& name, Rgb color) override;
    Ref<Stage> getMainStage() const override;
    Ref<IMediaController> mediaController() const override;
    Ref<INotificationController> notificationController() const override;
    Ref<ISoundController> soundController() const override;
    Ref<ITaviroToolsBridge> taviroToolsBridge() const override;
    Ref<ISendScreenResultsInbox> createSendScreenResultsInbox(SendScreenResultsInboxModel model) override;
    bool tabletBuild() const override;
    QString locale() const override;
    QString dateFormat() const override;
    QJsonObject mainConstants() const override;
    Ref<LanguageObject> mainLang() const override;
    QString browser() const override;

private:
    // Not owned: the main object has to outlive the bridge.
    Vistrel& _mainApp;
};

} // namespace vistrel
