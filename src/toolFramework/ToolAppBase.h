#pragma once

#include "core/interfaces/document/IDocument.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/util/text/LanguageObject.h"
#include "platform/data/Xml.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/IToolsIntface.h"

#include <optional>

namespace vistrel {

class FileDataModel;
class ZdInfoViewer;

/// The base of every teaching tool. It loads the tool's texts, configuration, libraries and information in turn, and
/// calls appInit() once, when they are in and the tool is on the stage. A stored state follows in setLoadedData().
/// Before that, no hook but getFixedBounds() and destroy() is called.
class ToolAppBase : public MovieClip, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    /// The program's bridge, for views that do not know their tool.
    static inline Weak<IToolsIntface> toolBridge;

    /// What the host hands over.
    struct HostData {
        Weak<IDocument> document;
        int id = 0;
        Ref<IToolsIntface> bridge;
        Callback<void()> onLoaded;
        int stageObjectID = 0;
        /// Called once appInit() has run and a stored state is restored.
        Callback<void()> onReady;
        /// Read from a lesson rather than placed now, whether or not the lesson held a state for it.
        bool fromLesson = false;
    };

    ToolAppBase();
    ~ToolAppBase() override;

    void setDataFromVistrel(const HostData& data);
    /// Whether appInit() has run.
    bool ready() const { return _ready; }

    /// Takes the root of what saveState() gave, before or after appInit().
    void loadState(const Xml& state);
    /// Whether the stored state could not be restored, so that the tool started without it.
    bool stateUnread() const { return _stateUnread; }
    /// Something reached the tool from outside: a press, key or wheel in it, a state handed to it, or a classroom
    /// message for it. A state that changes without that, such as a clock's time, changed by itself.
    void noteReached() { _reached = true; }
    /// Whether something reached the tool since the last call.
    bool takeReached() { return std::exchange(_reached, false); }
    /// Whether something reached the tool since takeReached() was last called, leaving that for it to take.
    bool reached() const { return _reached; }
    /// One XML element as text. Asked only of a tool that is ready.
    virtual QString saveState() { return "<xml>\n</xml>\n"; }
    /// Whether the tool waits for the answer to a question of its own, such as whether to stop: what it would save
    /// meanwhile is no change of the lesson until the answer comes, which may leave everything as it was.
    virtual bool asking() const { return false; }
    /// What the tool would save had its open question not been asked: what was done before the question is a change
    /// even while the question waits. Asked only of a tool that is asking.
    virtual QString stateBeforeQuestion() { return saveState(); }
    /// The record of the tool's own file that it was opened from. It may come before appInit().
    virtual void fileState(const Ref<FileDataModel>& file) {}
    static QString jsonObjectToXMLstring(const QJsonValue& value, const char* nodeName = "savedData");
    /// Throws if the state holds no JSON under that name.
    static QJsonObject XMLtoJsonObject(const Xml& state, const char* nodeName = "savedData");

    virtual QRectF getFixedBounds() const { return {0, 0, 850, 535}; }
    bool useFixedBounds() const { return _useFixedBounds; }
    void setUseFixedBounds(bool use) { _useFixedBounds = use; }
    /// Without fixed bounds, what the page takes as the tool's extent in `space`; none measures the whole drawn tool,
    /// hidden parts included.
    virtual std::optional<QRectF> shownBounds(const Ref<const DisplayObject>& space) const { return std::nullopt; }
    /// Whether pictures of the page show getThumbnail() in the tool's place.
    bool hasCustomThumbnailFunction() const;
    virtual Ref<Sprite> getThumbnail();

    /// Switches the tool's own listeners, controls and timers.
    void activateListeners(bool state) override {}
    /// As it goes to the trash can, and as it comes back.
    virtual void closeTool();
    virtual void resumeTool() { activateListeners(true); }
    /// Its lesson went behind another document's tab (false) or came to the front again (true). What the tool shows
    /// outside its own box, on the stage or in the classroom bar, goes and comes back with it, as it was.
    virtual void lessonShown(bool shown) {}
    /// Tools release their own parts first and call this last.
    void destroy() override;

    void showInfoScreen();
    Ref<IDocument> document() const { return _host.document; }
    QString localLocationAssets() const { return toolBridge->getToolLocalAssetsBaseLocation(id); }
    QString onlineLocationAssets() const { return toolBridge->getToolAssetsBaseLocation(id); }
    static bool is4kMode();
    /// The strip of the tool's own controls along its foot, in its coordinates, while it shows.
    std::optional<QRectF> menuStrip() const;

    Ref<AssetLibraryLoader> assetLibrary;
    Ref<AssetLibraryLoader> sharedAssetLibrary;

protected:
    static constexpr double MENU_OFFSET = 18;

    /// Builds the tool in `_app` and `_menu`.
    virtual void appInit() {}
    /// Whether a stored state comes next, in setLoadedData(). Asked in appInit(), it lets a tool that starts from that
    /// state build no default game first.
    bool stateFollows() const { return !_ready && _keptState; }
    /// Whether the tool came with its lesson. One saved as it was placed holds no state, yet is no new tool.
    bool openedWithLesson() const { return _host.fromLesson; }
    /// Restores a stored state: at most once, after appInit(). What it throws is logged, and the tool goes on.
    virtual void setLoadedData(const Xml& state) {}
    /// Called after setLoadedData() threw, for the tool to build what it left out because a state would follow.
    virtual void startWithoutState() {}
    /// Has the host centre a newly placed tool again, for one whose size is known only now.
    void onLoaded() { _host.onLoaded(); }
    /// The right end of the strip's usable width, in its coordinates.
    double getMenuRightPosition() const { return getFixedBounds().width() - 2 * MENU_OFFSET; }

    // Set by a tool's constructor.
    bool _loadLanguage = true;
    QString _languageType = QStringLiteral("json");
    /// Without the configuration no library is loaded either.
    bool _loadConfig = true;
    bool _checkForInfo = false;
    bool useMenuBar = true;
    std::optional<QRectF> menuRectangle;
    bool _useFixedBounds = true;
    bool _hasCustomThumbnailFunction = false;

    // Filled by the time of appInit().
    int id = 0;
    int stageObjectID = 0;
    bool online = false;
    Ref<Sprite> _app;
    Ref<Sprite> _menu;
    Ref<LanguageObject> lang;
    QJsonObject config;
    /// Whether the tool has an information screen. Its button stands at the right end of the strip.
    bool _infoAvailable = false;

private:
    void reachedStage();
    void createContainers();
    void loadLanguagePack();
    void loadConfigFile();
    void loadLibraries();
    void checkInfoXML();
    void chainDone();
    void preAppInit();
    void applyKeptState();
    void fail(const QString& what);
    Callback<void()> failure(const QString& what);
    /// A callback that does nothing once the tool is destroyed.
    template <class Result, class Step>
    OnLoaded<Result> whileAlive(Step step);
    bool infoScreenOpen() const;

    HostData _host;
    Xml _keptState;
    Ref<ZdInfoViewer> _infoViewer;
    bool _libsLoaded = false;
    bool _ready = false;
    bool _destroyed = false;
    bool _reached = false;
    bool _stateUnread = false;
};

} // namespace vistrel
