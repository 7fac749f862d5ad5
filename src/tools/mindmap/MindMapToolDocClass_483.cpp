#include "tools/mindmap/MindMapToolDocClass_483.h"

#include "core/models/FileDataModel.h"
#include "core/style/BaseStyles.h"
#include "core/util/display/BitmapUtils.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/taviro/ITaviroMenu.h"
#include "tools/mindmap/managers/MindMapTaviroManager.h"
#include "tools/mindmap/models/MindMapXml.h"
#include "tools/mindmap/views/MindMapCore.h"
#include "tools/mindmap/views/MindMapStartView.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/inputs/ZdInputField.h"

#include <stdexcept>

namespace vistrel {

using mindmap::MindMapCore;
using mindmap::MindMapStartView;

void registerMindmap()
{
    TabletToolLoader::add<MindMapToolDocClass_483>(483);
}

MindMapToolDocClass_483::MindMapToolDocClass_483()
{
    _checkForInfo = true;
}

void MindMapToolDocClass_483::appInit()
{
    setupLoadSave({.fileKind = FileTypes::FILEMINDMAP,
                   .saveData = {this, &MindMapToolDocClass_483::saveState},
                   .toolIcon = toolBridge->getIcon("mcIconMindmap", BaseStyles::colorBlue),
                   .onXmlLoaded = {this, [this](const Xml& file) { loadMap(file); }},
                   .thumbnail = {this, &MindMapToolDocClass_483::createThumb}});
    _core = make<MindMapCore>(MindMapCore::Setup{.assets = assetLibrary,
                                                 .language = lang,
                                                 .bridge = Ref<IToolsIntface>(toolBridge),
                                                 .styles = &_styles,
                                                 .tablet = toolBridge->tabletBuild(),
                                                 .onChoices = {this, &MindMapToolDocClass_483::choicesChanged},
                                                 .onMainSettings = {this, [this] { showSettingsMenu(true); }},
                                                 .classBar = {this, [this] { return classBarOnStage(); }},
                                                 .onAnswered = {this, [this] { noteReached(); }},
                                                 .document = document()});
    _core->setSoundGroupId(QStringLiteral("mindmap_%1").arg(stageObjectID));
    _core->setVisible(false);
    _startView = make<MindMapStartView>(*lang, *assetLibrary, _styles);
    _app->addChild(_startView);
    _app->addChild(_core);
    buildMenu();
    _btLoadSave = createLoadSaveButton();
    openHandedFile();
    setUseFixedBounds(false);
}

void MindMapToolDocClass_483::buildMenu()
{
    const auto button = [&](const char* key, Callback<void()> onClick) {
        return _menu->addChild(make<ZdButton>({.label = lang->get(key),
                                               .height = 27,
                                               .onClick = std::move(onClick),
                                               .autoSize = true,
                                               .autoSizePadding = 30,
                                               .multiLine = false}));
    };
    _btStart = button("startTool", {this, &MindMapToolDocClass_483::start});
    _btReset = button("reset", {this, &MindMapToolDocClass_483::askReset});
    _btTaviro = button("startTaviro", {this, &MindMapToolDocClass_483::startTaviro});
    placeMenu();
}

void MindMapToolDocClass_483::placeMenu()
{
    _btReset->setX(_btStart->x() + _btStart->width() + 5);
    _btTaviro->setX(_btReset->x() + _btReset->width() + 5);
}

void MindMapToolDocClass_483::askReset()
{
    AlertOptions question{.stage = stage(),
                          .title = lang->get("newMindmap"),
                          .description = TextField::escapeHtml(lang->get("newMindmapDesc"))};
    // The answer reaches the tool, though the question stands over the whole stage.
    const Callback<void()> clear{this, [this] {
                                     noteReached();
                                     _unstartedState.reset();
                                     _core->reset();
                                 }};
    question.buttons.push_back({lang->get("newMindmap"), clear});
    question.buttons.push_back({lang->get("cancel"), {}});
    ZdAlert::show(std::move(question));
}

void MindMapToolDocClass_483::start()
{
    _styles.setSelectedStyle(_startView->rgStyle()->selectedId());
    _core->setMapTo(_startView->rgStructure()->selectedId());
    if (const auto root = _core->rootNode()) {
        _core->setText(*root, subjectToStart());
        _core->setActiveNode(root);
        _core->view(*root)->setEditable(true);
    }
    showMap();
}

void MindMapToolDocClass_483::showMap()
{
    _started = true;
    _unstartedState.reset();
    _menu->setVisible(false);
    _startView->setVisible(false);
    _core->setVisible(true);
    if (_core->parent() != _app)
        _app->addChild(_core);
}

namespace {

/// A card's text as the one-line subject field shows it: its lines side by side.
QString oneLine(const QString& text)
{
    QString line = text.trimmed();
    line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    return line;
}

} // namespace

void MindMapToolDocClass_483::showCardAsSubject(const QString& text)
{
    const auto field = _startView->tfSubject();
    field->setText(oneLine(text));
    _cardSubject = {text, field->hasValue() ? field->text() : QString()};
}

QString MindMapToolDocClass_483::subjectToStart() const
{
    const auto field = _startView->tfSubject();
    const QString subject = field->hasValue() ? field->text() : QString();
    if (subject.isEmpty())
        return lang->get("start");
    return _cardSubject && _cardSubject->second == subject ? _cardSubject->first : subject;
}

void MindMapToolDocClass_483::showSettingsMenu(bool on)
{
    if (_firstSettingsVisit) {
        _firstSettingsVisit = false;
        _btStart->setLabelText(lang->get("backToMindmap"));
        placeMenu();
    }
    _menu->setVisible(on);
    _startView->setVisible(on);
    _core->setVisible(!on);
    if (on) {
        _core->setActiveNode({});
        _core->removeFromParent();
    }
    if (const auto root = _core->rootNode())
        showCardAsSubject(_core->tree().at(*root).text);
    toolBridge->moveVistrelToToolCenter(_startView);
}

void MindMapToolDocClass_483::startTaviro()
{
    if (_taviro)
        _taviro->destroy();
    _taviro = make<mindmap::MindMapTaviroManager>(*this);
    const auto subject = _startView->tfSubject();
    _taviro->startTaviro(subject->hasValue() ? subject->text() : QString());
    start();
}

QRectF MindMapToolDocClass_483::classBarOnStage() const
{
    // Only while the bar shows this map's words: another activity's bar is that activity's concern.
    const auto onStage = stage();
    const auto menu = _taviro && _taviro->slideOut() ? _taviro->taviroMenu() : nullptr;
    const auto bar = menu ? menu->menu() : nullptr;
    if (!onStage || !bar || !bar->stage() || !bar->visible())
        return {};
    return bar->getBounds(onStage);
}

void MindMapToolDocClass_483::choicesChanged(int layout, int style)
{
    _startView->rgStructure()->selectItem(layout);
    _startView->rgStyle()->selectItem(style);
}

std::optional<QRectF> MindMapToolDocClass_483::shownBounds(const Ref<const DisplayObject>& space) const
{
    // While the map shows, the hidden start view and menu and the core's closed settings flyout are no part of it.
    if (!_core || !_core->visible() || _core->parent() != _app)
        return std::nullopt;
    return _core->shownExtent(space);
}

MindMapToolDocClass_483::StartChoices MindMapToolDocClass_483::choices() const
{
    const auto subject = _startView->tfSubject();
    return {.structure = _startView->rgStructure()->selectedId(),
            .style = _startView->rgStyle()->selectedId(),
            .subject = subject->hasValue() ? subject->text() : QString()};
}

QString MindMapToolDocClass_483::saveState()
{
    if (_started)
        return mindmap::MindMapXml::saveState(_core->getMapAsXML());
    // Before the first start the map is the start view's choices, so that it opens again on them.
    if (_unstartedState && _unstartedState->second == choices())
        return _unstartedState->first;
    const StartChoices now = choices();
    const Xml map = _core->getMapAsXML();
    map.setAttribute("layoutId", now.structure);
    map.setAttribute("selectedStyleId", now.style);
    mindmap::MindMapXml::setSubject(map, now.subject);
    return mindmap::MindMapXml::saveState(map);
}

void MindMapToolDocClass_483::setLoadedData(const Xml& state)
{
    if (_mapLoaded)
        return;
    // A state that holds no map is none that this tool wrote: the lesson keeps it until the map is used.
    if (state.name() != QLatin1String("map") && !state.child("map"))
        throw std::runtime_error("The mind map's state holds no map");
    loadMap(state);
}

namespace {

/// The text of the card that a start names after the subject: the last card at the top of the map, as read.
QString rootCardText(const Xml& map)
{
    const auto roots = map.children("node");
    if (roots.empty())
        return {};
    return mindmap::MindMapXml::readNode(roots.back(), mindmap::MindMapXml::readHeader(map)).text;
}

} // namespace

void MindMapToolDocClass_483::loadMap(const Xml& state)
{
    const Xml map = state.name() == QLatin1String("map") ? state : state.child("map");
    if (!map)
        return;
    // A map saved before its tool was ever started opens on the start view again, as one of no version does: an old
    // map whose start view was changed and saved before the start keeps its cards as read and the choices made. One
    // saved on its start view does so over a map that was shown too, where its subject would be lost.
    const bool unstarted = !map.hasAttribute("version") || mindmap::MindMapXml::isUnstarted(map);
    if (unstarted && _started && mindmap::MindMapXml::subject(map)) {
        showSettingsMenu(true);
        _started = false;
    }
    _mapLoaded = true;
    _core->loadMap(map);
    if (!unstarted) {
        showMap();
        _core->setActiveNode({});
        return;
    }
    if (_started)
        return;
    _cardSubject.reset();
    const QString root = rootCardText(map);
    if (const auto subject = mindmap::MindMapXml::subject(map); subject && *subject != oneLine(root))
        _startView->tfSubject()->setText(*subject);
    else if (!root.trimmed().isEmpty())
        // An old map's first card keeps its text, on as many lines as it has, when the start is pressed, as the way
        // back to the start view does; so does one saved with its subject untouched.
        showCardAsSubject(root);
    _unstartedState = {mindmap::MindMapXml::saveState(map.copy()), choices()};
}

QImage MindMapToolDocClass_483::createThumb()
{
    // Before the start there is no map to show: only the hidden blank first card, which the preview would blow up.
    // The file then has no picture, and the file browser shows the mind map's icon.
    if (!_started)
        return {};
    _core->setActiveNode({});
    const auto layer = _core->mapLayer();
    // The extent counts from the corner of the layer's bounds, which lies left of and above the origin as soon as
    // a card stands there: the crop is taken in the layer's own coordinates, so such cards are not cut off.
    const QRect extent = BitmapUtils::getVisibleBounds(layer);
    const QPointF corner = layer->getBounds(layer).topLeft() + extent.topLeft();
    return BitmapUtils::crop({corner, extent.size()}, layer)->bitmapData()->image();
}

void MindMapToolDocClass_483::stopSounds()
{
    if (_core)
        _core->stopSounds();
}

void MindMapToolDocClass_483::closeTool()
{
    ToolAppBaseLoadSave::closeTool();
    stopSounds();
    if (_taviro)
        _taviro->close();
}

void MindMapToolDocClass_483::lessonShown(bool shown)
{
    if (_taviro)
        _taviro->lessonShown(shown);
}

void MindMapToolDocClass_483::activateListeners(bool on)
{
    if (_core)
        _core->activateListeners(on);
    stopSounds();
}

void MindMapToolDocClass_483::destroy()
{
    activateListeners(false);
    destroyAndReset(_taviro, _core, _startView, _btStart, _btReset, _btTaviro);
    removeChildren();
    ToolAppBaseLoadSave::destroy();
}

} // namespace vistrel
