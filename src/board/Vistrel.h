#pragma once

#include "core/interfaces/controls/IIconClassIntFace.h"
#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/interfaces/input/ITabletFullscreenInput.h"
#include "core/interfaces/lifecycle/IReloadable.h"
#include "core/interfaces/startUp/StartUpBridges.h"
#include "core/util/runtime/DetectRuntimeVersion.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class AlignStageObjects;
class AnnotateController;
class Assets;
class BitmapContentLoader;
class BuildingBlockController;
class CanvasEngine;
class CopyPaste;
class Document;
class DocumentManager;
class DocumentsTabBar;
class DrawCanvasController;
class DrawEngineVistrel;
class DrawEraseEngineVistrel;
class DrawLineEngineVistrel;
class DrawToolBar;
class FileImportController;
class GraphicContentLoader;
class IDataUploader;
class SelectDataFromDisk;
class ITaviroVistrelLogic;
class ITextEditor;
class IToolsIntface;
class ImageCrop;
class KeyboardListener;
class Launcher;
class LinkManager;
class LocalReciever;
class MainMenuBar;
class MainSystemHolder;
class MediaController;
class MiniToolManager;
class MouseInputControler;
class MultiTouchManager;
class NotificationCentre;
class NotificationController;
class Page;
class PluginManager;
class PresentMenuBar;
class RecoveryCopies;
class RecognitionEngine;
class Replicator;
class SaveIWB;
class SavePDF;
class Screen;
class SelectAndTransform;
class SelectLock;
class Session;
class ShapeEngineVistrel;
class SoundController;
class TextEngine;
class ToolLogger;
class ToolManager;
class TransparancyToolBar;
class UIController;
class VistrelDesktopWindowController;
class VistrelDrawExtensionController;
class ZendrikTouchScreen;
class ZoomPan;

enum class AppMode { Design, Present, WritingOnly };

/// The main object: the root of the board's display tree, and the directory through which its parts reach each other.
/// It lives as long as the program. What it does itself is in shell/.
class Vistrel final : public Sprite,
                      public IIconsIntFace,
                      public IIconClassIntFace,
                      public IReloadable,
                      public IVistrelPreloaderBridge,
                      public ITabletFullscreenInput {
public:
    /// The oldest version that reads what this one writes.
    static constexpr auto minimumRequiredVersionNumber = "6.5.2";

    /// On tablets the main object knows the start screen; elsewhere it only dispatches events for it.
    explicit Vistrel(const Ref<IPreloaderVistrelBridge>& startScreen = {});
    ~Vistrel() override;

    void initFromPreloader(const QString& device, const QJsonObject& startupConfig,
                           const Ref<IVistrelHostBridge>& hostBridge) override;
    void loadFileFromPreloader(const QString& fileID) override;
    void clickLink(const QString& type, const QString& link) override;
    void requestClose(const Callback<void()>& onAgreed) override;
    void logoutForAnotherUser(const Callback<void()>& onRefused) override;
    void logoutNow() override;
    void loginAfterLogout() override;
    void logoutUser();
    /// Writes a recovery copy of every lesson with changes that are not saved, before the program ends.
    void keepUnsavedLessons();
    /// The system asks the program to end: keeps the unsaved lessons, lets a save under way end if it does so soon,
    /// and calls `then`.
    void endOnceSaved(const Callback<void()>& then);

    Ref<Sprite> getIcon(const QString& name, Rgb color = 0xFFFFFF) override;
    LibrarySymbol getIconClass(const QString& name) override;
    void showTextEditorTablet(const TextEditorOptions& options) override;

    Ref<Document> currentDocument() const;
    Ref<Page> currentPage() const;
    /// Counts from 1 over all documents, and is never reset.
    int getNewStageObjectID() { return ++_stageObjectID; }

    /// The middle of the visible work area, in the coordinates of the current page's objects.
    QPointF getCenterPoint() const;
    /// Both give the object's new position. The first keeps its rotation.
    QPointF centerObjectOnStage(const Ref<DisplayObject>& object) const;
    QPointF centerObjectOnStageFixedSize(const Ref<DisplayObject>& object, double width, double height) const;

    AppMode appMode() const;
    void setAppMode(AppMode mode);
    /// The height kept free for the menu bar; 0 while presenting.
    double getMenuBarHeight() const;
    /// The lowest line on the stage above which the page shows plainly: the top of the bar along its foot, or the foot
    /// of the page in view where that lies higher, since the band that dims what lies round the page hides it as well.
    double plainFoot() const;
    void setMenuBarHeight(double height);
    double getMenuScalingFactor() const;
    /// Keeps the pointer from the menus during a stroke or drag. With `autoEnable` a press on the toolbar ends that.
    void disableMenus(bool autoEnable = true);
    void enableMenus();
    void toggleFullscreenButton();
    void setToFullScreen();
    void setToNormalScreen();
    void resizeMyStage();

    /// Behind the start screen the tools of the lesson wait, so that nothing of it runs or counts unseen.
    void setVisible(bool visible) override;
    void destroy() override;

    bool appInitFinished = false;
    /// The platform's version, read once.
    DetectRuntimeVersion myRuntimeVersion;

    // The parts, in the order in which they are built. Each is empty until then.
    Ref<MainSystemHolder> mainSystemHolder;
    Ref<IToolsIntface> myToolsManager;
    Ref<MouseInputControler> myMouseInputController;
    Ref<NotificationCentre> notificationCentre;
    Ref<NotificationController> notificationController;
    Ref<PluginManager> myPluginManager;
    Ref<MediaController> myMediaController;
    Ref<SoundController> soundController;
    Ref<GraphicContentLoader> myGraphicLoader;
    Ref<BitmapContentLoader> myBitmapLoader;
    Ref<MultiTouchManager> myMultiTouchManager;
    Ref<UIController> myUIcontroller;
    Ref<LinkManager> myLinkManager;
    Ref<CanvasEngine> myCanvasEngine;
    Ref<DocumentManager> myDocumentManager;
    Ref<MainMenuBar> menubar;
    Ref<SelectAndTransform> mySat;
    Ref<MiniToolManager> myMiniToolsManager;
    Ref<ZoomPan> myZoomPan;
    Ref<DrawCanvasController> myDrawCanvasController;
    Ref<DrawEngineVistrel> myDraw;
    Ref<ShapeEngineVistrel> myShapeEngine;
    Ref<DrawLineEngineVistrel> myDrawLineEngine;
    Ref<TextEngine> myText;
    Ref<RecognitionEngine> myRecognition;
    Ref<ToolManager> myToolManager;
    Ref<DrawToolBar> myDrawToolbar;
    Ref<PresentMenuBar> myPresentBar;
    Ref<TransparancyToolBar> myTransparancyToolbar;
    Ref<ITextEditor> myTextEditor;
    Ref<SavePDF> myPDFexport;
    Ref<SaveIWB> myIWBexport;
    Ref<FileImportController> myImport;
    Ref<KeyboardListener> myKeyboardListner;
    Ref<CopyPaste> myCopyPaste;
    Ref<Replicator> myReplicator;
    Ref<ImageCrop> myCrop;
    Ref<BuildingBlockController> myBuildingBlockControler;
    Ref<SelectLock> myLock;
    Ref<AlignStageObjects> myAlignStageObjects;
    Ref<DrawEraseEngineVistrel> myErase;
    Ref<LocalReciever> myLocalConnection;
    Ref<SelectDataFromDisk> myLoadImageFromDisk;
    Ref<IDataUploader> myUploader;
    Ref<ToolLogger> myToolLogger;
    Ref<RecoveryCopies> myRecovery;
    Ref<Sprite> miniToolHolder;
    /// The classroom connection's views, below the menu bars and the toolbars.
    Ref<Sprite> taviroHolder;
    /// The teacher's side of the classroom connection, made once the usage counter is; empty before.
    Ref<ITaviroVistrelLogic> taviroLogic;
    /// Parts that work by themselves and that nothing asks for.
    std::vector<Ref<Object>> backgroundParts;

    // On desktops only.
    Ref<DocumentsTabBar> mcDocumentTabBar;
    Ref<VistrelDesktopWindowController> vistrelDesktopWindowController;
    Ref<ZendrikTouchScreen> myZendrikTouchPen;
    Ref<AnnotateController> annotateController;
    Ref<VistrelDrawExtensionController> desktopDrawController;

private:
    friend class Session;

    const Ref<Assets>& icons();

    Ref<Assets> _icons;
    Ref<Screen> _screen;
    Ref<Launcher> _launcher;
    Ref<Session> _session;
    int _stageObjectID = 0;
};

} // namespace vistrel
