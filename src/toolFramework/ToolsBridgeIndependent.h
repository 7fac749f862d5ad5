#pragma once

#include "toolFramework/IToolsIntface.h"
#include "widgets/assets/Assets.h"

namespace vistrel {

/// The bridge of a tool that runs by itself, outside the board. It loads files and serves icons. The rest gives a
/// fixed value or nothing and never calls back, so a tool must test the services before it uses them.
class ToolsBridgeIndependent final : public IToolsIntface {
public:
    struct Options {
        Weak<Stage> stage;
        /// Goes before the plain names of the tool's files and libraries.
        QString folder;
        QString iconLibrary = Assets::LIBRARY_PATH;
        /// These take the place of "tools_kelvarn" in addresses.
        QString jsonServer, xmlServer;
        /// The account that the tool acts for, and where its services are.
        QString domain, baseURL, userName, userKey;
        int userID = 0;
    };

    explicit ToolsBridgeIndependent(const Options& options) : _options(options) {}

    /// Once that has succeeded, the bridge is the icon source of the controls too.
    void loadIconLib(const Callback<void()>& onComplete, const OnError& onError = {});
    /// Empty of content while there is no icon library.
    Ref<Sprite> getIcon(const QString& name, Rgb color) override;

    void loadJSON(const QString& url, const OnLoaded<QJsonValue>& onComplete, const OnError& onError) override;
    void loadXML(const QString& url, const OnLoaded<Xml>& onComplete, const OnError& onError) override;
    void loadGraphic(const QString& url, const OnLoaded<QByteArray>& onComplete, const OnError& onError) override;
    void loadGraphic(const Ref<GetGraphicModel>& request) override;
    /// Takes web addresses only. With no media store, the answer's key is the address, once it has proved a picture.
    void loadImage(const Ref<GetImageModel>& request) override;
    void getLanguage(int toolID, const QString& type, const OnLoaded<Ref<LanguageObject>>& onComplete,
                     const OnError& onError) override;
    void getConfig(int toolID, const OnLoaded<QJsonValue>& onComplete, const OnError& onError) override;
    void getInfoScreen(int toolID, const OnLoaded<Xml>& onComplete, const OnError& onError) override;
    /// Only has the record's data produced.
    void showToolLoadSaveBrowser(const Ref<VistrelLoadSaveSettingsModel>& model) override;

    Ref<Stage> getMainStage() const override;
    QJsonObject mainConstants() const override;
    Ref<LanguageObject> mainLang() const override;
    bool tabletBuild() const override { return true; }
    QString browser() const override { return {}; }
    QString toolAssetCacheID() const override { return {}; }
    QString locale() const override { return notAvailable("nl_NL"); }
    QString dateFormat() const override { return notAvailable("y-m-d h:i:s"); }

    QString getToolAssetsBaseLocation(int) const override { return notAvailable(); }
    QString getToolLocalAssetsBaseLocation(int) const override { return notAvailable(_options.folder); }
    QString toolSharedAssetsBaseLocation() const override { return notAvailable(); }
    QString toolMode() const override { return notAvailable(); }
    void setToolMode(const QString&) override { notAvailable(); }
    void showMediaBrowser(const Ref<SelectMediaModel>&) override { notAvailable(); }
    void showTextEditorTablet(const TextEditorOptions&) override { notAvailable(); }
    void getLink(const QString&, const OnLoaded<GetLinkReturnModel>&, const OnError&,
                 const Ref<DisplayObject>&) override
    {
        notAvailable();
    }
    void goToLink(const QString&) override { notAvailable(); }
    void moveVistrelToToolCenter(const Ref<DisplayObject>&) override { notAvailable(); }
    bool openTabletApp(const QString&) override
    {
        notAvailable();
        return false;
    }
    void setVistrelFullScreen() override { notAvailable(); }
    void closeVistrelFullScreen() override { notAvailable(); }
    Ref<IStageObject> renderXMLtoCanvas(const Xml& data) override;
    Ref<IMediaController> mediaController() const override;
    Ref<INotificationController> notificationController() const override;
    Ref<ISoundController> soundController() const override;
    /// A tool by itself has no classroom group.
    Ref<ITaviroToolsBridge> taviroToolsBridge() const override { return {}; }
    Ref<ISendScreenResultsInbox> createSendScreenResultsInbox(SendScreenResultsInboxModel /*model*/) override
    {
        return {};
    }

private:
    /// Says so in the debug output, and gives the answer back.
    static QString notAvailable(const QString& answer = {});
    QString toolFile(int toolID, const char* ending) const;

    Options _options;
    Ref<Assets> _icons;
};

} // namespace vistrel
