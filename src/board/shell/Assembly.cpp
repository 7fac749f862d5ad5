/*
 * Builds the parts of the application and stores them in the shared Vistrel object, through which
 * they reach one another. The order matters: setupTool() makes controllers, documents, engines,
 * bars and editing services in turn, and arrange() then stacks the views and activates the
 * documents. It relies on the main system holder from buildFoundation() and the notification
 * controller from buildStageServices(), so both have to run earlier. Parts without a member of
 * their own are kept in backgroundParts.
 */
#include "board/shell/Assembly.h"

#include "board/Vistrel.h"
#include "board/buildingBlocks/BuildingBlockController.h"
#include "board/commands/objects/StageObjectCommandFactory.h"
#include "board/controller/NotificationController.h"
#include "board/controller/UIController.h"
#include "board/desktop/AnnotateController.h"
#include "board/desktop/VistrelDesktopWindowController.h"
#include "board/desktop/VistrelDrawExtensionController.h"
#include "board/desktop/ZendrikTouchScreen.h"
#include "board/fileImport/FileImportController.h"
#include "board/loadSave/RecoveryCopies.h"
#include "board/loadSave/SaveIWB.h"
#include "board/loadSave/SavePDF.h"
#include "board/localMedia/DataUploader.h"
#include "board/localMedia/DragDropController.h"
#include "board/localMedia/LocalReciever.h"
#include "board/localMedia/SelectDataFromDisk.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/KeyboardListener.h"
#include "board/logic/LinkManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/canvas/DrawCanvasController.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/logic/drawing/DrawEraseEngineVistrel.h"
#include "board/logic/drawing/DrawLineEngineVistrel.h"
#include "board/logic/drawing/RecognitionEngine.h"
#include "board/logic/drawing/ShapeEngineVistrel.h"
#include "board/media/BitmapContentLoader.h"
#include "board/media/GraphicContentLoader.h"
#include "board/media/MediaController.h"
#include "board/minitools/MiniToolManager.h"
#include "board/multiTouch/MultiTouchManager.h"
#include "board/selection/AlignStageObjects.h"
#include "board/selection/CopyPaste.h"
#include "board/selection/ImageCrop.h"
#include "board/selection/Replicator.h"
#include "board/selection/SelectAndTransform.h"
#include "board/selection/SelectLock.h"
#include "board/shell/NetworkNotice.h"
#include "board/shell/ToolLogger.h"
#include "board/taviro/_logic/TaviroVistrelLogic.h"
#include "board/taviro/websocket/WebsocketFactory.h"
#include "board/text/SoftKeyboardManager.h"
#include "board/text/TextEditorTablet.h"
#include "board/text/TextEngine.h"
#include "board/tools/ToolsBridge.h"
#include "board/view/MainSystemHolder.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/notifications/NotificationCentre.h"
#include "board/view/pages/DocumentsTabBar.h"
#include "board/view/taviro/TaviroScreens.h"
#include "board/view/toolbars/DrawToolBar.h"
#include "board/view/toolbars/PresentMenuBar.h"
#include "board/view/toolbars/TransparancyToolBar.h"
#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "core/input/MouseInputControler.h"
#include "platform/display/Stage.h"
#include "platform/system/HostingPage.h"
#include "widgets/audio/SoundController.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {

namespace {

bool prefers(const QString& key)
{
    return toBool(PreferenceManager::getInstance()->getProperty(key));
}

void buildControllers(Vistrel& app)
{
    app.myMediaController = make<MediaController>();

    // Receives the media controller, which therefore has to be made first.
    app.soundController = make<SoundController>(app.myMediaController);

    app.myGraphicLoader = make<GraphicContentLoader>(app);
    app.myBitmapLoader = make<BitmapContentLoader>(app);
    app.backgroundParts.emplace_back(make<StageObjectCommandFactory>(app));

    app.myMultiTouchManager = make<MultiTouchManager>();

    app.myUIcontroller = make<UIController>(app);

    app.myLinkManager = make<LinkManager>(app);
    app.myLinkManager->setLinkVisibility(prefers("linksVisible"));
}

void buildDocuments(Vistrel& app)
{
    constexpr double NARROW_SCREEN_RATIO = 1.46;
    const QSizeF screen = app.stage()->screenSize();
    app.myCanvasEngine = make<CanvasEngine>(app);
    // Chosen by the screen's width over height: 1024 by 768 gives 1.33 and the 4:3 canvas, 1920 by
    // 1080 gives 1.78 and the 16:9 one. A ratio of exactly 1.46 also takes 16:9.
    app.myCanvasEngine->setCanvasSize(screen.width() / screen.height() < NARROW_SCREEN_RATIO ? CanvasEngine::SIZE43
                                                                                             : CanvasEngine::SIZE169);

    constexpr int MAX_TABS = 3;
    // Other devices pass 0 to the document manager and get no tab bar, which is why arrange()
    // tests for the bar before raising it.
    const bool hasTabs = Config::device == Devices::DESKTOP;
    app.myDocumentManager = make<DocumentManager>(app, hasTabs ? MAX_TABS : 0);
    // The first document exists before the engines and bars are built, but the manager is
    // activated only at the end of arrange().
    app.myDocumentManager->newDocument();

    if (hasTabs) {
        app.mcDocumentTabBar = app.addChild(make<DocumentsTabBar>(app));
        // Taken from the finished bar before the menus and tool bars are built, and cut to a whole
        // number, so 38.6 becomes 38.
        Config::topBarMenuSize = int(app.mcDocumentTabBar->currentHeight());
    }
}

void buildEngines(Vistrel& app)
{
    // Only made here; arrange() adds it to the display later, so that it lands above the parts
    // added in between.
    app.menubar = make<MainMenuBar>(app);

    // Its constructor adds the three frames to the display at once, so the mini tool holder added
    // next lies above them. Its callbacks allow for ZoomPan and the tool manager, which follow
    // further down, being absent.
    app.mySat = make<SelectAndTransform>(app);

    app.miniToolHolder = app.addChild(make<Sprite>());
    app.myMiniToolsManager = make<MiniToolManager>(app);

    app.myZoomPan = make<ZoomPan>(app);
    app.myDrawCanvasController = make<DrawCanvasController>(app);
    app.myDraw = make<DrawEngineVistrel>(app);
    app.myShapeEngine = make<ShapeEngineVistrel>(app);
    app.myDrawLineEngine = make<DrawLineEngineVistrel>(app);

    app.myText = make<TextEngine>(app);

    app.myRecognition = make<RecognitionEngine>(app);
    app.myToolManager = make<ToolManager>(app);
}

void buildBars(Vistrel& app)
{
    // Waits until the engines and the tool manager exist, although the menu bar itself was made
    // before them.
    app.menubar->setupFlyouts();
    // The bar is then centred vertically by the height of its back: on a stage 800 high, a back of
    // 301 leaves 499, and the whole-number division puts it at 249.
    app.myDrawToolbar = app.addChild(make<DrawToolBar>(app));
    // NOLINTNEXTLINE(bugprone-integer-division): a whole pixel
    app.myDrawToolbar->setY(int(app.stage()->stageHeight() - app.myDrawToolbar->mcBack()->height()) / 2);
    app.myPresentBar = app.addChild(make<PresentMenuBar>(app));
    app.myTransparancyToolbar = app.addChild(make<TransparancyToolBar>(app));
    app.myDrawToolbar->activeTool(ToolManager::TOOLARROW);

    // Added to the stage and not to the application, so the restacking in arrange() does not
    // affect it.
    app.myTextEditor = app.stage()->addChild(make<TextEditorTablet>(app));
}

void buildEditing(Vistrel& app)
{
    app.myPDFexport = make<SavePDF>(app);
    app.myIWBexport = make<SaveIWB>(app);

    app.myImport = make<FileImportController>(app);

    app.myKeyboardListner = make<KeyboardListener>(app);
    app.myKeyboardListner->activateListeners(true);
    app.myCopyPaste = make<CopyPaste>(app);
    // SelectAndTransform and SelectLock use this without testing for it, so it must exist before
    // presses on stamps or unlocking are handled.
    app.myReplicator = make<Replicator>(app);
    app.myCrop = make<ImageCrop>(app);

    app.myBuildingBlockControler = make<BuildingBlockController>(app);

    app.myLock = make<SelectLock>(app);
    app.myAlignStageObjects = make<AlignStageObjects>(app);

    app.myErase = make<DrawEraseEngineVistrel>(app);

    app.myLocalConnection = make<LocalReciever>(app);
    app.myLoadImageFromDisk = make<SelectDataFromDisk>(app);
    app.myUploader = make<DataUploader>(app);

    app.backgroundParts.emplace_back(make<SoftKeyboardManager>(app));

    app.myToolLogger = make<ToolLogger>();
    app.myRecovery = make<RecoveryCopies>(app);

    // Made ahead of the screens and the logic, but added to the display only in arrange(), below
    // the tool bar and the menu bar.
    app.taviroHolder = make<Sprite>();

    auto sockets = make<WebsocketFactory>();
    // The factory gets its stage before it is handed to the logic.
    sockets->setStage(app.stage());
    // The notification controller is read at this point, so one made later would not reach the
    // logic. The tool callback captures the application by reference, which must therefore outlive
    // it.
    app.taviroLogic = make<TaviroVistrelLogic>(TaviroVistrelLogic::Options{
        .screens = make<TaviroScreens>(app),
        .sockets = sockets,
        .notifications = app.notificationController,
        .selectArrowTool = {app.myToolManager, [&app] { app.myToolManager->setActiveToolTo(ToolManager::TOOLARROW); }},
    });
    // Comes after the logic has been stored in the application, not together with the menu bar's
    // other setup.
    app.menubar->setupTaviro();
}

void arrange(Vistrel& app)
{
    // These three lines fix the stacking: the holder goes on top of what is there, the draw tool
    // bar above it, and the menu bar above both.
    app.addChild(app.taviroHolder);
    app.myDrawToolbar->raise();
    app.addChild(app.menubar);

    // Sent by hand once everything is in place, so that listeners for a resize lay themselves out
    // without the window having changed.
    app.stage()->dispatchEvent(Event(Event::RESIZE));

    Assembly::orientToolbar(app);

    if (Config::tabletVersion)
        app.mainSystemHolder->setWorkAreaGuidesVisible(false);

    app.myDocumentManager->activate();

    // Raised last, which puts the tabs above the menu bar too.
    if (app.mcDocumentTabBar)
        app.mcDocumentTabBar->raise();

    // Registered after the documents are activated, so a page turn asked for by the hosting page
    // finds them ready.
    HostingPage::addCallback("previousPage", {app.myUIcontroller, &UIController::previousPage});
    HostingPage::addCallback("nextPage", {app.myUIcontroller, &UIController::nextPage});

    if (Config::device == Devices::DESKTOP)
        app.backgroundParts.push_back(make<DragDropController>(app));
}

} // namespace

void Assembly::buildFoundation(Vistrel& app)
{
    // Index 0 puts the holder beneath everything else in the application, whatever has been added
    // before.
    app.mainSystemHolder = app.addChildAt(make<MainSystemHolder>(app), 0);

    Config::performanceMode = true;

    app.myToolsManager = make<ToolsBridge>(app);
}

void Assembly::buildDesktopWindows(Vistrel& app, const Ref<IVistrelHostBridge>& hostBridge)
{
    app.vistrelDesktopWindowController = make<VistrelDesktopWindowController>(app, hostBridge);

    app.myZendrikTouchPen = make<ZendrikTouchScreen>(app);
    app.annotateController = make<AnnotateController>(app, hostBridge);

    app.desktopDrawController = make<VistrelDrawExtensionController>(app, hostBridge);
}

void Assembly::buildStageServices(Vistrel& app)
{
    // The centre is made first because the controller takes it. It sits on the stage itself,
    // outside the application's own stacking.
    app.notificationCentre = app.stage()->addChild(make<NotificationCentre>(&app, Config::text("notifications")));
    app.notificationController = make<NotificationController>(app, app.notificationCentre);

    app.backgroundParts.push_back(make<NetworkNotice>(app));
    // Both switches are static and so apply to the whole class, not to a single button or field.
    ZdButton::useBitmaps = true;
    ZdInputField::removeFocusOnEnter = true;
    // Hands over the stage; code such as the rubber band later asks for the instance without
    // naming one.
    app.myMouseInputController = MouseInputControler::getInstance(app.stage());
}

void Assembly::orientToolbar(Vistrel& app)
{
    const bool startsWithTool = !toText(Config::pageParameters.value("toolIDtoLoad")).isEmpty();
    // Any one of the three reasons is enough to lay the bar flat; it stands upright only if none
    // applies.
    if (Config::tabletVersion || startsWithTool || prefers("toolbarLiggend"))
        app.myDrawToolbar->horizontalToolBar();
    else
        app.myDrawToolbar->verticalToolBar();
}

void Assembly::orientToolbarAfterLogin(Vistrel& app)
{
    // Only ever switches to horizontal. Without the preference the bar stays as it is, so one laid
    // flat for a tablet or a starting tool is not turned upright.
    if (prefers("toolbarLiggend"))
        app.myDrawToolbar->horizontalToolBar();
}

void Assembly::setupTool(Vistrel& app)
{
    // The document manager serves as the mark of an earlier run, since buildDocuments() sets it.
    // The check comes first, so a second call throws before any part is replaced.
    if (app.myDocumentManager)
        throw std::logic_error("Running setupTool() 2x will result in major errors, quiting");
    // Each step uses what the earlier ones stored: the bars need the engines, and the editing
    // services are handed the tool manager. New parts belong after whatever their constructors
    // read.
    buildControllers(app);
    buildDocuments(app);
    buildEngines(app);
    buildBars(app);
    buildEditing(app);
    arrange(app);
}

} // namespace vistrel
