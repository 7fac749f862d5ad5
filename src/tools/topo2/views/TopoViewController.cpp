/*
 * Builds every view and bottom-bar menu once in init(), then shows one view at a time through
 * gotoView(), which leaves the old view, records the new id, updates the legends and enters the
 * new view. The map sprite is shared: the map and practice views show it in the content, while the
 * review borrows it at a smaller scale and leave() puts it back. Practice actions go to the
 * practice controller, and the pause question is an alert kept ready for reuse. init() has to run
 * before any view is shown.
 */
#include "tools/topo2/views/TopoViewController.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/topo2/logic/MapController.h"
#include "tools/topo2/logic/TopoController.h"
#include "tools/topo2/logic/TopoPracticeController.h"
#include "tools/topo2/views/MapItem.h"
#include "tools/topo2/views/TopoLegendaView.h"
#include "tools/topo2/views/TopoMinimapView.h"
#include "tools/topo2/views/TopoPracticeAnswerView.h"
#include "tools/topo2/views/TopoPracticeCurrentItemView.h"
#include "tools/topo2/views/TopoSlideMenuView.h"
#include "tools/topo2/views/TopoStartPracticeView.h"
#include "tools/topo2/views/ZdZoomMap.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/alerts/ZdAlertOptionsModel.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"

#include <QJsonArray>

namespace vistrel {

namespace {

constexpr double BUTTON = 27, GAP = 5, ZOOM_GAP = 50, MARGIN = 10, MENU_HEIGHT = 35;
/// The tool's bottom bar starts this far in from the tool's left edge, and ends as far from its right.
constexpr double MENU_INSET = 18;
constexpr Duration FADE = 300ms;

} // namespace

// Only stores its arguments; the children do not exist until init() builds them.
TopoViewController::TopoViewController(TopoController& controller, const Ref<Sprite>& menuBar)
    : _controller(controller), _menuBar(menuBar)
{
    setName("topoViewController");
}

// The key serves both as the key of the label's text and as the button's name. With fitLabel the
// width follows the label, so place a neighbour by buttonWidth() and not by the nominal 100.
Ref<ZdButton> TopoViewController::menuButton(const Ref<Sprite>& menu, const QString& key, Callback<void()> onClick,
                                             bool fitLabel)
{
    const auto button = menu->addChild(make<ZdButton>(ZdButton::Options{.label = _controller.text(key),
                                                                        .width = 100,
                                                                        .height = BUTTON,
                                                                        .onClick = std::move(onClick),
                                                                        .autoSize = fitLabel,
                                                                        .autoSizePadding = 30,
                                                                        .multiLine = false}));
    button->setName(key);
    return button;
}

// Needs ToolAppBase::toolBridge to be set, as the icon comes from it.
Ref<ZdButton> TopoViewController::iconButton(const Ref<Sprite>& menu, const char* icon, Callback<void()> onClick)
{
    const auto button = menu->addChild(make<ZdButton>(ZdButton::Options{.width = BUTTON,
                                                                        .height = BUTTON,
                                                                        .icon = ToolAppBase::toolBridge->getIcon(icon),
                                                                        .onClick = std::move(onClick)}));
    button->setName(icon);
    return button;
}

// The order of the addChild calls is the stacking order: the map goes in first and lies lowest,
// and the slide menu goes in last, above the legends.
void TopoViewController::init()
{
    const double width = _controller.width(), height = _controller.height();
    DrawRoundedBox::drawContentBox(graphics(), {0, 0, width, height}, {.rounding = 14});
    _content = addChild(make<Sprite>());
    _content->setName("content");
    // Content and mask are inset by one pixel on each side, which leaves the edge of the box drawn
    // above uncovered.
    _content->setPosition(1, 1);
    const auto mask = addChild(make<Sprite>());
    mask->graphics().beginFill(0);
    mask->graphics().drawRoundRect(1, 1, width - 2, height - 2, 14, 14);
    mask->graphics().endFill();
    _content->setMask(mask);

    const auto menuBar = Ref<Sprite>(_menuBar);
    const auto map = _controller.mapController();
    _mapView = _content->addChild(map->getView());
    // Cancels the content's offset of 1, so that the map's origin coincides with the tool's own.
    // leave() restores this same position after a review.
    _mapView->setPosition(-1, -1);
    _menuMapmode = menuBar->addChild(make<Sprite>());
    _menuMapmode->setName("menuMapmode");
    menuButton(_menuMapmode, "practiceMode", {this, [this] { gotoView(STARTPRACTICEVIEW); }});
    const auto zoomIn =
        iconButton(_menuMapmode, Icons::ICONZOOMIN, {this, [this] { _controller.mapController()->zoomIn(); }});
    // Counts from the practice button's fixed width: the zoom buttons stand at 150, 182 and 214.
    zoomIn->setX(100 + ZOOM_GAP);
    const auto zoomOut =
        iconButton(_menuMapmode, Icons::ICONZOOMOUT, {this, [this] { _controller.mapController()->zoomOut(); }});
    zoomOut->setX(zoomIn->x() + BUTTON + GAP);
    const auto zoom100 = iconButton(_menuMapmode, Icons::ICONZOOM100,
                                    {this, [this] { _controller.mapController()->toDefaultPosition(0.4); }});
    zoom100->setX(zoomOut->x() + BUTTON + GAP);

    // Made here but not added to the content until the end of init(), so that it ends up above the
    // other views.
    _slideMenu = make<TopoSlideMenuView>(*this, height - 2);

    _startPractice = _content->addChild(make<TopoStartPracticeView>(*this, width - 2, height - 2));
    _menuStartPractice = menuBar->addChild(make<Sprite>());
    _menuStartPractice->setName("menuStartPractice");
    menuButton(_menuStartPractice, "back", {this, [this] { gotoView(MAPSTANDARDVIEW); }});

    _menuPractice = menuBar->addChild(make<Sprite>());
    _menuPractice->setName("menuPractice");
    menuButton(_menuPractice, "stop", {this, &TopoViewController::showPauseAlert});
    // A child of this sprite and not of the content, so the content's mask does not clip it.
    _question = addChild(make<TopoPracticeCurrentItemView>());
    _question->setPosition(width / 2, 8);

    const auto bridge = ToolAppBase::toolBridge;
    _score =
        menuBar->addChild(make<ZdScoreViewGoodWrong>(58, 84, bridge->getIcon(Icons::ICONCHECK, BaseStyles::colorGreen),
                                                     bridge->getIcon(Icons::ICONCLOSE, BaseStyles::colorRed)));
    _score->setName("scoreView");
    // Centred in the bar, which is 2 * 18 narrower than the tool, and aligned to its bottom: in a
    // tool 800 wide, a score 164 wide stands at (800 - 36 - 164) / 2 = 300.
    _score->setPosition(std::round((width - 2 * MENU_INSET - _score->width()) / 2), MENU_HEIGHT - _score->height());
    // Looks the controller up at the moment of the click, not while the menus are being built.
    const auto practice = [this] { return _controller.topoPracticeController(); };
    // An answer to the tool's own question reaches the tool, though the question stands over the whole stage.
    const auto answered = [this] {
        _controller.main().noteReached();
        return _controller.topoPracticeController();
    };
    // Built once and shown again by each showPauseAlert(). The description is escaped because it
    // is read as HTML, so a "<" in a translation stays text.
    _pauseAlert = make<ZdAlertOptionsModel>(
        AlertOptions{.title = _controller.text("practiceAlertPausedTitle"),
                     .description = TextField::escapeHtml(_controller.text("practiceAlertPausedSubTitle")),
                     // As wide as its three buttons, so that the question need not wrap.
                     .descriptionWidth = 400,
                     .buttons = {{_controller.text("cancel"), {this, [answered] { answered()->continuePractice(); }}},
                                 {_controller.text("restart"), {this, [answered] { answered()->resetPractice(true); }}},
                                 {_controller.text("finish"), {this, [answered] { answered()->finishPractice(); }}}}});

    _answers = _content->addChild(make<TopoPracticeAnswerView>(*this, width - 2, height - 2));
    _menuFinish = menuBar->addChild(make<Sprite>());
    _menuFinish->setName("menuFinish");
    const auto back = menuButton(_menuFinish, "backToMainMenu", {this, [this] { gotoView(MAPSTANDARDVIEW); }}, true);
    // The view changes before the reset: leaving the review first returns the map to the content
    // at full scale, and the practice then restarts on that map.
    const auto restart = menuButton(_menuFinish, "restart", {this, [this, practice] {
                                                                 gotoView(MAPPRACTICEVIEW);
                                                                 practice()->resetPractice(true);
                                                             }});
    restart->setX(back->buttonWidth() + GAP);

    const auto assets = _controller.assets();
    const QString miniName = _controller.config()["assetMinimap"].toString();
    // Without a zoom map or its picture, the mini map receives empty bounds.
    const auto mapPicture = map->zoomMap() ? map->zoomMap()->mapSprite() : Ref<DisplayObject>();
    const QRectF mapBounds = mapPicture ? mapPicture->getBounds(mapPicture) : QRectF();
    _minimap = _content->addChild(make<TopoMinimapView>(
        assets->hasDefinition(miniName) ? assets->instanceClip(miniName) : Ref<DisplayObject>(), mapBounds));
    _minimap->setPosition(width - 2 - MARGIN - _minimap->width(), MARGIN);

    const QJsonArray legendas = _controller.config()["mapLegendas"].toArray();
    const QJsonArray labels = _controller.lang()->member("legendaLabels").toArray();
    // The index ties a legend to its labels and is passed on to the view. A skipped entry
    // therefore does not shift the later ones: if entry 0 has no asset, entry 1 still uses labels
    // 1. A missing list of labels reads as empty.
    for (int index = 0; index < legendas.size(); ++index) {
        const QJsonObject legenda = legendas.at(index).toObject();
        if (legenda.isEmpty() || !assets->hasDefinition(legenda["asset"].toString()))
            continue;
        std::vector<QPointF> positions;
        for (const auto& point : legenda["textPositions"].toArray())
            positions.emplace_back(toNumber(point.toObject()["x"]), toNumber(point.toObject()["y"]));
        QStringList texts;
        for (const auto& text : labels.at(index).toArray())
            texts.append(toText(text));
        const auto view = _content->addChild(
            make<TopoLegendaView>(assets->instanceClip(legenda["asset"].toString()), positions, texts, index));
        // The 30 on top of the margin keeps the legend clear of the slide menu's tab, which is 30
        // wide at the left edge.
        view->setPosition(MARGIN + 30, height - 2 - MARGIN - view->height());
        _legendas.push_back(view);
    }
    _content->addChild(_slideMenu);

    // Everything starts hidden and at alpha 0, because fadeIn() animates from the present alpha;
    // an element left at 1 would appear at once.
    for (const Ref<DisplayObject>& element :
         std::initializer_list<Ref<DisplayObject>>{_startPractice, _answers, _minimap, _question, _score, _menuMapmode,
                                                   _menuStartPractice, _menuPractice, _menuFinish, _mapView}) {
        element->setVisible(false);
        element->setAlpha(0);
    }
    // Legends are switched by visibility alone and do not fade, so their alpha is left untouched.
    for (const auto& legenda : _legendas)
        legenda->setVisible(false);
    // No view is current yet (-1), so this enters the map view without leaving another.
    gotoView(MAPSTANDARDVIEW);
}

// A fade-out still running has to be stopped first, or it would go on to hide the element.
// Visibility is set by hand because this tween changes only alpha.
void TopoViewController::fadeIn(const Ref<DisplayObject>& element)
{
    Tween::killTweensOf(element);
    element->setVisible(true);
    Tween::to(element, FADE, {.alpha = 1});
}

// autoAlpha takes visibility along with alpha, so the element is hidden once it has faded.
// Stopping earlier tweens keeps a running fade-in from working against it.
void TopoViewController::fadeOut(const Ref<DisplayObject>& element)
{
    Tween::killTweensOf(element);
    Tween::to(element, FADE, {.autoAlpha = 0});
}

// Ids outside 0 to 3 are ignored. Going to the current view skips leave() but runs enter() again,
// so from the practice view gotoView(2) puts the map back at its default position.
void TopoViewController::gotoView(int id)
{
    if (id < MAPSTANDARDVIEW || id > PRACTICEANSWERVIEW)
        return;
    if (_currentView >= 0 && _currentView != id)
        leave(_currentView);
    // Set before the next two calls, since updateLegenda() reads it to decide whether a legend may
    // show.
    _currentView = id;
    updateLegenda();
    enter(id);
}

// Any id other than the map view yields the practice set, so pass only those two. The map and the
// mini map are in both: on a direct switch leave() starts fading them out, and enter() stops that
// and brings them back to full alpha.
std::vector<Ref<DisplayObject>> TopoViewController::viewElements(int id) const
{
    if (id == MAPSTANDARDVIEW)
        return {_mapView, _menuMapmode, _minimap};
    return {_mapView, _menuPractice, _question, _score, _minimap};
}

void TopoViewController::leave(int id)
{
    const auto map = _controller.mapController();
    switch (id) {
    case MAPSTANDARDVIEW:
        map->activateListeners(false);
        map->activateMouseController(false);
        // Has to happen before the next view is entered, because the practice and the review move
        // the map to its default position.
        map->saveMapData();
        for (const auto& element : viewElements(MAPSTANDARDVIEW))
            fadeOut(element);
        // The settings stay at hand beside the map, folded away so that they do not cover the next view.
        _slideMenu->setOpen(false, false);
        break;
    case STARTPRACTICEVIEW:
        fadeOut(_startPractice);
        fadeOut(_menuStartPractice);
        break;
    case MAPPRACTICEVIEW:
        // Only the listeners need turning off, as entering the practice does not turn the mouse
        // controller on.
        map->activateListeners(false);
        for (const auto& element : viewElements(MAPPRACTICEVIEW))
            fadeOut(element);
        break;
    case PRACTICEANSWERVIEW:
        fadeOut(_menuFinish);
        fadeOut(_answers);
        // Undoes what enter() did for the review. Index 0 puts the map back beneath everything
        // else in the content; a plain addChild would place it on top of the views and the slide
        // menu.
        Tween::killTweensOf(_mapView);
        _content->addChildAt(_mapView, 0);
        _mapView->setPosition(-1, -1);
        _mapView->setScale(1);
        _mapView->setVisible(true);
        _mapView->setAlpha(1);
        // The map's parent and scale have just changed, so it is refreshed, provided there is a
        // zoom map.
        if (map->zoomMap())
            map->zoomMap()->updateMap();
        _controller.topoPracticeController()->hideIcons(0);
        break;
    default:
        break;
    }
}

void TopoViewController::enter(int id)
{
    const auto map = _controller.mapController();
    switch (id) {
    case MAPSTANDARDVIEW:
        // Set at once rather than left to fadeIn() below, so that anything loadPosition() sets off
        // already finds the mini map visible. keepPlacesOffMinimap() tests exactly that.
        _mapView->setVisible(true);
        _minimap->setVisible(true);
        map->activateListeners(true);
        map->activateMouseController(true);
        map->loadPosition();
        for (const auto& element : viewElements(MAPSTANDARDVIEW))
            fadeIn(element);
        break;
    case STARTPRACTICEVIEW:
        fadeIn(_startPractice);
        fadeIn(_menuStartPractice);
        break;
    case MAPPRACTICEVIEW:
        map->toDefaultPosition();
        _mapView->setVisible(true);
        map->activateListeners(true);
        for (const auto& element : viewElements(MAPPRACTICEVIEW))
            fadeIn(element);
        break;
    case PRACTICEANSWERVIEW:
        // Moves the one map sprite into the review's masked area; it leaves the content until
        // leave() returns it.
        _answers->maskedContent()->addChild(_mapView);
        // Coming from the practice, leave() has just begun to fade the map out. Without this, that
        // tween would carry on and make the map vanish from the review.
        Tween::killTweensOf(_mapView);
        _mapView->setPosition(0, 0);
        _mapView->setVisible(true);
        _mapView->setAlpha(1);
        _mapView->setScale(TopoPracticeAnswerView::MAP_SCALE);
        map->toDefaultPosition();
        if (map->zoomMap())
            map->zoomMap()->updateMap();
        fadeIn(_menuFinish);
        fadeIn(_answers);
        break;
    default:
        break;
    }
}

// A legend shows only on the map and practice views, and only if it belongs to the selected map.
// Call this after either the view or the map changes.
void TopoViewController::updateLegenda()
{
    const int shown = _controller.mapController()->selectedMapId();
    const bool onMap = _currentView == MAPSTANDARDVIEW || _currentView == MAPPRACTICEVIEW;
    for (const auto& legenda : _legendas)
        legenda->setVisible(onMap && legenda->linkedToMap() == shown);
    // The slide menu does not exist until init() has made it.
    if (_slideMenu)
        _slideMenu->markMap(shown);
}

// Toggles only the legends that are not yet in the wanted state, so a repeated call changes
// nothing.
void TopoViewController::foldLegendas(bool folded)
{
    for (const auto& legenda : _legendas)
        if (legenda->open() == folded)
            legenda->toggleLegenda();
}

// Flips each legend on its own, hidden ones included: one open and one folded become one folded
// and one open.
void TopoViewController::toggleLegendas()
{
    for (const auto& legenda : _legendas)
        legenda->toggleLegenda();
}

void TopoViewController::updateMinimap(const QRectF& seen)
{
    if (_minimap)
        _minimap->updateMap(seen);
}

void TopoViewController::keepPlacesOffMinimap(const std::vector<std::vector<Ref<MapItem>>>& categories) const
{
    // Off the map view, or while the mini map is hidden, the rectangle is empty. It is still
    // passed to every item, so that a place covered earlier is not left with its old cover.
    const QRectF cover =
        _minimap && _minimap->visible() && _currentView == MAPSTANDARDVIEW ? _minimap->cover() : QRectF();
    for (const auto& category : categories)
        for (const auto& item : category)
            item->coverBy(cover, _content);
}

void TopoViewController::showPauseAlert()
{
    const auto practice = _controller.topoPracticeController();
    // Taken before the pause, so that the stored state is that of the practice still running.
    _stateBeforePause = _controller.saveState();
    practice->pausePractice();
    // Over the whole stage: the tool's own bounds take in the map beyond its mask, and a prompt centred on those
    // would stand over the score card.
    const Ref<DisplayObjectContainer> over = _controller.main().stage()
                                                 ? Ref<DisplayObjectContainer>(_controller.main().stage())
                                                 : Ref<DisplayObjectContainer>(&_controller.main());
    // The model holds its container weakly, and the container is set again for each showing
    // because the model is reused.
    _pauseAlert->stage = Weak<DisplayObjectContainer>(over);
    _pauseShown = ZdAlert::show(_pauseAlert);
}

// The weak reference is empty once the alert is gone. The stage test covers an alert that
// something still holds although it has been taken off the screen.
bool TopoViewController::pauseAlertShown() const
{
    const Ref<AlertPair> shown = _pauseShown;
    return shown && shown->sprite->stage();
}

// Parts that were not built are skipped, so this also works if init() never ran. The parts are
// destroyed while their references are still held, and the children are removed last.
void TopoViewController::destroy()
{
    for (const Ref<IDestroyableComponent>& part : std::initializer_list<Ref<IDestroyableComponent>>{
             _question, _score, _startPractice, _minimap, _answers, _slideMenu})
        if (part)
            part->destroy();
    for (const auto& legenda : _legendas)
        legenda->destroy();
    _legendas.clear();
    // The member is emptied before the model is destroyed, so a second call finds nothing to
    // destroy.
    if (_pauseAlert)
        std::exchange(_pauseAlert, {})->destroy();
    removeChildren();
}

} // namespace vistrel
