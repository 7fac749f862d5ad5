#pragma once

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/interfaces/input/ITabletFullscreenInput.h"
#include "core/interfaces/media/IVideoBridge.h"
#include "core/loaders/LoaderTypes.h"
#include "toolFramework/taviro/SendScreenResultsInboxModel.h"
#include "toolFramework/toolsBridgeReturnModels/GetLinkReturnModel.h"
#include "toolFramework/ui/IImageBridge.h"

#include <QJsonObject>

namespace vistrel {

class DisplayObject;
class GetGraphicModel;
class IMediaController;
class ISoundController;
class ISendScreenResultsInbox;
class ITaviroToolsBridge;
class IStageObject;
class LanguageObject;
class VistrelLoadSaveSettingsModel;

/// The values of SelectMediaModel::mediaType for which there is a browser.
namespace ToolsBridgeTypes {
inline constexpr auto IMAGE = "image", ILLUSTRATION = "illustration", AUDIO = "audio", VIDEO = "video";
}

/// All that a tool knows of the program around it. A load ends in exactly one of its two callbacks; a file that does
/// not parse as XML is a failure, and one that does not parse as JSON is an empty object.
class IToolsIntface : public virtual IIconsIntFace,
                      public virtual ITabletFullscreenInput,
                      public virtual IVideoBridge,
                      public virtual IImageBridge {
public:
    using OnError = Callback<void()>;

    virtual void loadJSON(const QString& url, const OnLoaded<QJsonValue>& onComplete, const OnError& onError = {}) = 0;
    virtual void loadXML(const QString& url, const OnLoaded<Xml>& onComplete, const OnError& onError = {}) = 0;
    /// The bytes of a library.
    virtual void loadGraphic(const QString& url, const OnLoaded<QByteArray>& onComplete,
                             const OnError& onError = {}) = 0;
    /// A graphics module to show. It may answer before it returns.
    virtual void loadGraphic(const Ref<GetGraphicModel>& request) = 0;

    // The files of a tool, in the user's locale. The language file's type is "xml" or "json".
    virtual void getLanguage(int toolID, const QString& type, const OnLoaded<Ref<LanguageObject>>& onComplete,
                             const OnError& onError = {}) = 0;
    virtual void getConfig(int toolID, const OnLoaded<QJsonValue>& onComplete, const OnError& onError = {}) = 0;
    virtual void getInfoScreen(int toolID, const OnLoaded<Xml>& onComplete, const OnError& onError = {}) = 0;

    virtual QString getToolAssetsBaseLocation(int id) const = 0;
    /// Where the installed libraries are.
    virtual QString getToolLocalAssetsBaseLocation(int id) const = 0;
    virtual QString toolSharedAssetsBaseLocation() const = 0;
    /// Goes before the name of a file on the asset server.
    virtual QString toolAssetCacheID() const = 0;

    /// Opens the link chooser beside `attachTo`. A later request takes the place of one that is still open.
    virtual void getLink(const QString& currentLink, const OnLoaded<GetLinkReturnModel>& onComplete,
                         const OnError& onError = {}, const Ref<DisplayObject>& attachTo = {}) = 0;
    virtual void goToLink(const QString& url) = 0;
    /// Zooms and pans so that the object is in the middle, as one undo step.
    virtual void moveVistrelToToolCenter(const Ref<DisplayObject>& tool) = 0;
    /// Puts what an `object` element describes on the current page, with no undo step. Empty if it cannot be read.
    virtual Ref<IStageObject> renderXMLtoCanvas(const Xml& data) = 0;
    /// Opens the file browser, which answers through the model.
    virtual void showToolLoadSaveBrowser(const Ref<VistrelLoadSaveSettingsModel>& model) = 0;
    /// Starts an installed application, or offers to install it. False where neither could be started.
    virtual bool openTabletApp(const QString& id) = 0;
    virtual void setToolMode(const QString& mainTool) = 0;
    virtual void setVistrelFullScreen() = 0;

    virtual Ref<IMediaController> mediaController() const = 0;
    virtual Ref<ISoundController> soundController() const = 0;
    /// The classroom connection, through which classroom tools reach the pupils; empty where there is none.
    virtual Ref<ITaviroToolsBridge> taviroToolsBridge() const = 0;
    /// A new panel of pupils' screens, as the classroom's send-screen results show them; empty where the program
    /// has none.
    virtual Ref<ISendScreenResultsInbox> createSendScreenResultsInbox(SendScreenResultsInboxModel model) = 0;
    virtual bool tabletBuild() const = 0;
    /// Such as "nl_NL".
    virtual QString locale() const = 0;
    /// "MDY" or "DMY".
    virtual QString dateFormat() const = 0;
    virtual QJsonObject mainConstants() const = 0;
    virtual Ref<LanguageObject> mainLang() const = 0;
    virtual QString browser() const = 0;

    Ref<IIconsIntFace> getIconInterface() const final { return const_cast<IToolsIntface*>(this); }
    Ref<ITabletFullscreenInput> getTabletFullscreenInterface() { return this; }
};

} // namespace vistrel
