/*
 * Small one-press tools: a mark that appears and disappears, optionally with a sound, and two
 * covers that swap an opaque piece for an outline. Their base class binds the press, and each tool
 * supplies its own reaction and saved state. In the fading cover the outline, not the cover, tells
 * which state holds, because the cover stays visible during its fade.
 */
#include "tools/buildingBlocks/BuildingBlockTools.h"

#include "core/models/BuildingBlockSettingsModel.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/media/Sound.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/TabletToolLoader.h"

namespace vistrel {

namespace {

constexpr int STATE_VERSION = 1;
constexpr Duration FADE_TIME = 1s;

bool hasKnownVersion(const QJsonObject& record)
{
    // A record without a version, or with one above 1, is ignored and the tool keeps its initial
    // look.
    return record.contains("version") && toNumber(record["version"]) <= STATE_VERSION;
}

} // namespace

void registerBuildingBlocks()
{
    using namespace BuildingBlockIds;
    for (const int id : {CHECK_MARK, RIGHT_WITH_SOUND, WRONG_WITH_SOUND, RIGHT, WRONG, CROSS})
        TabletToolLoader::add<MarkTool>(id);
    TabletToolLoader::add<QuestionMaskTool>(QUESTION_COVER);
    TabletToolLoader::add<EmptyMaskTool>(COVER);
}

BuildingBlockTool::BuildingBlockTool()
{
    _loadLanguage = useMenuBar = _useFixedBounds = false;
    setButtonMode(true);
}

void BuildingBlockTool::activateListeners(bool state)
{
    setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &BuildingBlockTool::pressed});
}

void MarkTool::appInit()
{
    // The toggled part is a child of the icon, so the rest of the picture stays in view when the
    // mark is hidden.
    _mark = _app->addChild(assetLibrary->instanceClip(toText(config.value("icon"))))->find("myCheck");
    _mark->setVisible(false);
    activateListeners(true);
    onLoaded();
}

void MarkTool::pressed(MouseEvent&)
{
    _mark->setVisible(!_mark->visible());
    // The sound plays only as the mark appears by a press, not when it is hidden or restored by
    // loading.
    if (_mark->visible() && toBool(config.value("useSound")))
        _channel = assetLibrary->instanceSound(toText(config.value("sound")))->play();
}

QString MarkTool::saveState()
{
    return jsonObjectToXMLstring(QJsonObject{{"version", STATE_VERSION}, {"checkVisible", _mark->visible()}});
}

void MarkTool::setLoadedData(const Xml& state)
{
    if (const QJsonObject record = XMLtoJsonObject(state); hasKnownVersion(record))
        _mark->setVisible(toBool(record["checkVisible"]));
}

void MarkTool::closeTool()
{
    // Closing lets go of the sound channel at once, without waiting for destroy().
    destroyAndReset(_channel);
    ToolAppBase::closeTool();
}

void MarkTool::destroy()
{
    destroyAndReset(_channel);
    ToolAppBase::destroy();
}

void MaskTool::appInit()
{
    outline = _app->addChild(assetLibrary->instanceSprite(_asset + "_vlakTransparant"));
    cover = _app->addChild(assetLibrary->instanceSprite(_asset + "_vlak"));
    showCover(true);
    activateListeners(true);
    onLoaded();
}

void MaskTool::showCover(bool covered)
{
    // Exactly one of the two pieces is visible after this call.
    cover->setVisible(covered);
    outline->setVisible(!covered);
}

void QuestionMaskTool::pressed(MouseEvent& event)
{
    event.stopPropagation();
    showCover(!cover->visible());
}

QString QuestionMaskTool::saveState()
{
    return jsonObjectToXMLstring(QJsonObject{{"version", STATE_VERSION},
                                             {"planeVisible", cover->visible()},
                                             {"planeTransparentVisible", outline->visible()}});
}

void QuestionMaskTool::setLoadedData(const Xml& state)
{
    // A state in which neither piece shows was saved before the tool was set up.
    if (const QJsonObject record = XMLtoJsonObject(state); hasKnownVersion(record))
        showCover(toBool(record["planeVisible"]) || !toBool(record["planeTransparentVisible"]));
}

void EmptyMaskTool::pressed(MouseEvent& event)
{
    event.stopPropagation();
    // The outline flips at once, so a second press during the fade reads the intended state and
    // reverses it.
    const bool covers = outline->visible();
    outline->setVisible(!covers);
    if (!cover->visible())
        cover->setAlpha(0);
    // Overwriting drops a fade still running, so two tweens do not pull the cover in opposite
    // directions.
    Tween::to(cover, FADE_TIME, {.autoAlpha = covers ? 1 : 0, .overwriteAll = true});
}

QString EmptyMaskTool::saveState()
{
    // Written into the record that was loaded, so its other fields survive a save. During a fade
    // this stores the state being faded to.
    _record["checked"] = !outline->visible();
    return jsonObjectToXMLstring(_record);
}

void EmptyMaskTool::setLoadedData(const Xml& state)
{
    _record = XMLtoJsonObject(state);
    // Without this field the cover stays as it is; no version is asked for here.
    if (_record.contains("checked"))
        showCover(toBool(_record.value("checked")));
}

} // namespace vistrel
