/*
 * Takes a tool from its host data to a running state. The loading steps each start the next from
 * their callback and end in chainDone(), while arrival on the stage comes in separately. Both
 * paths meet in preAppInit(), which goes on only when both are done and runs appInit(), the kept
 * state, the listeners and onReady in that order. If the texts, the configuration or a library
 * fail to load, fail() shows a sign and the tool stays unready. `_destroyed` stops late answers,
 * and `_ready` decides whether a state is applied at once or kept.
 */
#include "toolFramework/ToolAppBase.h"

#include "core/input/MouseInputControler.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/system/SystemInfo.h"
#include "platform/text/TextField.h"
#include "toolFramework/ToolsBridgeIndependent.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/info/ZdInfoViewer.h"

namespace vistrel {

ToolAppBase::ToolAppBase()
{
    addEventListener(Event::ADDED_TO_STAGE, {this, &ToolAppBase::reachedStage});
}

ToolAppBase::~ToolAppBase() = default;

std::optional<QRectF> ToolAppBase::menuStrip() const
{
    if (!_menu || !menuRectangle || !_menu->visible())
        return {};
    // Takes back the shift between the menu's origin and the box that createContainers() draws in
    // it: a menu at (18, 504) gives a strip that starts at (0, 500).
    return QRectF(menuRectangle->topLeft() - QPointF(MENU_OFFSET, 4), menuRectangle->size());
}

// A later arrival on the stage builds nothing twice: createContainers() stops at an existing
// `_app`, and preAppInit() at the cleared `_libsLoaded`.
void ToolAppBase::reachedStage()
{
    createContainers();
    MouseInputControler::getInstance(stage());
    preAppInit();
}

void ToolAppBase::createContainers()
{
    if (_app || _destroyed)
        return;
    _app = addChild(make<Sprite>());
    _app->setName("app");
    if (!useMenuBar)
        return;
    const QRectF bounds = getFixedBounds();
    // A tool's own rectangle is kept. With the default bounds of 850 by 535 the menu stands at y
    // 504, and its box, drawn 4 higher and 35 high, ends exactly at 535.
    if (!menuRectangle)
        menuRectangle = QRectF(MENU_OFFSET, bounds.height() - 31, bounds.width(), 35);
    // Added after `_app`, so the strip is drawn over the tool's content.
    _menu = addChild(make<Sprite>());
    _menu->setName("mainMenu");
    _menu->setPosition(menuRectangle->x(), menuRectangle->y());
    DrawRoundedBox::drawContentBox(
        _menu->graphics(), {QPointF(-MENU_OFFSET, -4), menuRectangle->size()},
        {.color = BaseStyles::colorBlueMenuTools, .outlineColor = BaseStyles::colorBlue_50, .rounding = 2});
}

template <class Result, class Step>
OnLoaded<Result> ToolAppBase::whileAlive(Step step)
{
    // The test is made when the answer arrives, not when the request is sent: destroy() empties
    // `_host`, whose bridge the next step would use.
    return {this, [this, step = std::move(step)](const Result& result) {
                if (!_destroyed)
                    step(result);
            }};
}

// Needs no test for a destroyed tool, as fail() makes it itself.
Callback<void()> ToolAppBase::failure(const QString& what)
{
    return {this, [this, what] { fail(what); }};
}

void ToolAppBase::setDataFromVistrel(const HostData& data)
{
    _host = data;
    toolBridge = data.bridge;
    id = data.id;
    stageObjectID = data.stageObjectID;
    online = !data.bridge->tabletBuild();
    const auto standAlone = data.bridge.as<ToolsBridgeIndependent>();
    if (!standAlone)
        return loadLanguagePack();
    // Serves as both the success and the failure callback, so a missing icon library does not hold
    // up the tool.
    const Callback<void()> goOn{this, [this] {
                                    if (!_destroyed)
                                        loadLanguagePack();
                                }};
    standAlone->loadIconLib(goOn, goOn);
}

void ToolAppBase::loadLanguagePack()
{
    // Without this step `lang` stays empty, and the chain goes straight to the configuration.
    if (!_loadLanguage)
        return loadConfigFile();
    const auto take = [this](const Ref<LanguageObject>& texts) {
        lang = texts;
        loadConfigFile();
    };
    _host.bridge->getLanguage(id, _languageType, whileAlive<Ref<LanguageObject>>(take), failure("language file"));
}

void ToolAppBase::loadConfigFile()
{
    if (!_loadConfig)
        return checkInfoXML();
    const auto take = [this](const QJsonValue& value) {
        config = value.toObject();
        loadLibraries();
    };
    _host.bridge->getConfig(id, whileAlive<QJsonValue>(take), failure("configuration"));
}

/// Loads the first library that is named and not yet there, and comes back for the next.
void ToolAppBase::loadLibraries()
{
    // With both libraries named, the first pass requests `assetLibrary` and returns. Its answer
    // fills the member and calls this method again, which skips it and requests the shared one;
    // the third pass finds nothing left and goes on to the information.
    for (const auto& [key, library] :
         {std::pair{"assetLibrary", &assetLibrary}, std::pair{"assetLibraryShared", &sharedAssetLibrary}}) {
        const QString file = config.value(key).toString();
        if (file.isEmpty() || *library)
            continue;
        const auto take = [this, library, file](const QByteArray& bytes) {
            try {
                *library = make<AssetLibraryLoader>(bytes);
            } catch (const LibraryError&) {
                // Ends the chain: chainDone() is not reached, so appInit() does not run.
                return fail(file);
            }
            loadLibraries();
        };
        return _host.bridge->loadGraphic(localLocationAssets() + file, whileAlive<QByteArray>(take), failure(file));
    }
    checkInfoXML();
}

void ToolAppBase::checkInfoXML()
{
    if (!_checkForInfo)
        return chainDone();
    const auto take = [this](const Xml& file) {
        // A file whose `info` node is empty counts as no information, so neither viewer nor button
        // is made.
        _infoAvailable = !file.child("info").children().empty();
        if (_infoAvailable)
            _infoViewer = make<ZdInfoViewer>({.toolsBridge = _host.bridge,
                                              .xmlData = file,
                                              .width = getFixedBounds().width(),
                                              .height = getFixedBounds().height(),
                                              .onClose = {this, [this] { removeChild(_infoViewer); }}});
        chainDone();
    };
    // A failed request goes on with the chain instead of to fail(), since a tool can run without
    // an information screen.
    _host.bridge->getInfoScreen(id, whileAlive<Xml>(take), {this, &ToolAppBase::chainDone});
}

void ToolAppBase::chainDone()
{
    _libsLoaded = true;
    preAppInit();
}

// Called from reachedStage() and from chainDone(), in whichever order they come; the earlier call
// returns here and the later one does the work.
void ToolAppBase::preAppInit()
{
    if (!_libsLoaded || !stage() || _destroyed)
        return;
    // Cleared before appInit(), so that leaving the stage and coming back, or an error in
    // appInit(), does not start it a second time.
    _libsLoaded = false;
    createContainers();
    if (_infoAvailable && _menu) {
        const auto button =
            _menu->addChild(makeIconButton(*_host.bridge, Icons::ICONINFO, {this, &ToolAppBase::showInfoScreen}));
        button->setName("info");
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): there is a menu only with its rectangle
        button->setX(menuRectangle->width() - button->width() - 30);
    }
    try {
        appInit();
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    // Set before the kept state is applied: from here stateFollows() is false, and loadState()
    // applies a state at once. The listeners start only after the restoring, and the host hears
    // last, when the tool is complete.
    _ready = true;
    applyKeptState();
    activateListeners(true);
    _host.onReady();
}

/// The tool stays unready, so its host keeps the stored state. A sign shows where it is, for it to be deleted.
void ToolAppBase::fail(const QString& what)
{
    // After destroy() `_host` has no bridge to take texts and icons from.
    if (_destroyed)
        return;
    Logger::logError(Logger::LOADTOOLERROR, QString("tool id:%1 - %2").arg(id).arg(what), "ToolAppBase::fail");
    const auto texts = _host.bridge->mainLang();
    if (const auto notices = _host.bridge->notificationController())
        notices->showError({.title = texts->get("not_title_load_tool"),
                            .text = texts->get("not_sub_load_tool_failed"),
                            .document = _host.document,
                            .icon = Icons::ICONFILETOOL,
                            .forceOpen = true});
    // A loading step can fail before the stage is reached. Making the containers now puts them
    // below the sign, and reachedStage() will not add others over it.
    createContainers();
    const auto sign = addChild(make<Sprite>());
    const QRectF bounds = getFixedBounds();
    DrawRoundedBox::drawContentBox(sign->graphics(), bounds);
    const auto icon = sign->addChild(_host.bridge->getIcon(Icons::ICONNOTOOL, BaseStyles::colorBlue));
    icon->setPosition(bounds.center().x() - icon->width() / 2, bounds.center().y() - icon->height() / 2);
    // Without the text the sign shows its icon alone.
    if (!texts->hasProperty("not_sub_load_tool_failed"))
        return;
    constexpr double MARGIN = 20, GAP = 15;
    const auto message =
        sign->addChild(make<TextField>({.text = texts->get("not_sub_load_tool_failed"),
                                        .format = BaseStyles::uiTextFormat().with(
                                            {.size = 24, .color = BaseStyles::colorBlue, .align = TextAlign::Center}),
                                        .width = bounds.width() - 2 * MARGIN,
                                        .autoSize = AutoSize::Center,
                                        .multiline = true,
                                        .wordWrap = true,
                                        .mouseEnabled = false}));
    message->setPosition(bounds.x() + MARGIN, icon->y() + icon->height() + GAP);
}

// Before the tool is ready the state only waits, and a second one replaces the first; preAppInit()
// applies it after appInit().
void ToolAppBase::loadState(const Xml& state)
{
    _keptState = state;
    noteReached();
    if (_ready)
        applyKeptState();
}

void ToolAppBase::applyKeptState()
{
    // Emptied before it is used, so one stored state is not restored twice.
    const Xml state = std::exchange(_keptState, {});
    if (!state)
        return;
    try {
        setLoadedData(state);
    } catch (const std::exception&) {
        Logger::logError(Logger::LOADTOOLSAVESTATEERROR, QString("tool id:%1 - xml:").arg(id) + state.toString(),
                         "ToolAppBase::loadState");
        // Set before the fallback runs, so startWithoutState() can already ask stateUnread().
        _stateUnread = true;
        guarded([this] { startWithoutState(); });
    }
}

// Keeps the JSON as escaped text in a single attribute, which XMLtoJsonObject() reads back when
// given the root element `saveState`.
QString ToolAppBase::jsonObjectToXMLstring(const QJsonValue& value, const char* nodeName)
{
    return QString("<saveState><") + nodeName + " data=\"" + escape(jsonText(value)) + "\" /></saveState>";
}

QJsonObject ToolAppBase::XMLtoJsonObject(const Xml& state, const char* nodeName)
{
    const QJsonValue value = parseJson(unescape(state.child(nodeName).attribute("data")));
    if (value.isUndefined())
        throw std::runtime_error("The tool's state holds no JSON");
    // JSON that is no object, such as an array or a number, passes the test above and comes back
    // as an empty object.
    return value.toObject();
}

bool ToolAppBase::infoScreenOpen() const
{
    // The viewer is kept after closing and only leaves the display list, so having a parent is
    // what tells open from closed.
    return _infoViewer && _infoViewer->parent();
}

void ToolAppBase::showInfoScreen()
{
    if (_infoViewer && !infoScreenOpen())
        addChild(_infoViewer)->openWindow();
}

bool ToolAppBase::hasCustomThumbnailFunction() const
{
    // An open information screen also calls for the tool's own picture, because getThumbnail()
    // hides that screen while it draws.
    return _ready && (_hasCustomThumbnailFunction || infoScreenOpen());
}

Ref<Sprite> ToolAppBase::getThumbnail()
{
    const auto thumbnail = make<Sprite>();
    const bool hideInfo = infoScreenOpen();
    if (hideInfo)
        _infoViewer->setVisible(false);
    try {
        const QRectF bounds = _useFixedBounds ? getFixedBounds() : getBounds(this);
        // The picture starts at the tool's origin and not at the left edge of the bounds: bounds
        // from x 10 with a width of 99.5 end at 109.5 and give 110 pixels.
        const auto pixels = make<BitmapData>(int(std::ceil(bounds.right())), int(std::ceil(bounds.bottom())));
        pixels->draw(this);
        thumbnail->addChild(make<Bitmap>(pixels));
        // NOLINTNEXTLINE(bugprone-empty-catch): an empty or oversized tool has no picture
    } catch (const std::exception&) {
        // An empty or oversized tool has no picture.
    }
    // Reached after a failed drawing too, since the exception ends above; otherwise the screen
    // would stay hidden.
    if (hideInfo)
        _infoViewer->setVisible(true);
    return thumbnail;
}

void ToolAppBase::closeTool()
{
    // Nothing is destroyed here, so resumeTool() can bring the tool back by switching the
    // listeners on again.
    activateListeners(false);
    // A classroom activity of the tool that waited for its group is not started once the tool has gone.
    if (const Ref<IToolsIntface> tools = toolBridge)
        if (const auto classroom = tools->taviroToolsBridge())
            classroom->toolLeft(*this);
    if (infoScreenOpen())
        _infoViewer->closeWindow(false);
}

bool ToolAppBase::is4kMode()
{
    const QSize screen = SystemInfo::screenSize();
    // Both sides must reach their limit: 3840 by 1600 is not enough, nor is an upright 2160 by
    // 3840.
    return screen.width() >= 3840 && screen.height() >= 2160;
}

void ToolAppBase::destroy()
{
    // The flag is set before anything is released, so answers that arrive later do nothing, and a
    // second call returns at once.
    if (std::exchange(_destroyed, true))
        return;
    _ready = false;
    _host = {};
    // Destroyed by itself because a closed viewer is no child of the tool, and destroyChildren()
    // would miss it.
    destroyAndReset(_infoViewer);
    DestroyUtil::destroyChildren(*this);
    _app = _menu = nullptr;
    removeEventListeners(this);
    MovieClip::destroy();
}

} // namespace vistrel
