/*
 * Builds three bar buttons whose front icons are swatches, and ties each to a flyout that holds
 * the matching chooser. Choices made in the pickers go out to the UI controller; settings come in
 * through setBrushProperties(), which moves the pickers. A change of the tool mode and a
 * select-and-transform event both lead to update(), which picks the visible buttons from the
 * active tool or from the selected object. Opening a flyout finishes an active draw tool and
 * closing it starts the tool again, so those two callbacks work as a pair.
 */
#include "board/view/menus/BrushGroup.h"

#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/draw/models/BrushSettings.h"
#include "board/logic/ToolManager.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/view/menus/MenuParts.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/bars/ZdBarGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/pickers/ZdInkoraBrushSize.h"
#include "widgets/ui/pickers/ZdInkoraColorPicker.h"

namespace vistrel {

namespace {

// Indexed by Item, as are the choosers, the swatches, the flyouts and the bar's buttons, so a new
// entry needs the same place in all of them.
constexpr std::array TITLES{"lijndikte", "voorgrondkleur", "achtergrondkleur"};
constexpr QSizeF SWATCH_SIZE{23, 23};
constexpr QPointF SWATCH_POSITION{2, 4};

/// A group of ink stands for its first member.
Ref<StageObject> brushOwner(const Ref<StageObject>& selection)
{
    using namespace StageObjectTypes;
    const auto group = selection.as<StageObjectGroup>();
    // Groups of other objects go back as they are, and so count only if they carry brush
    // properties themselves.
    if (!group || group->objectType() != GROUP_OBJECT ||
        !QStringList{DRAWPATH_OBJECT, TEXTRECOGNITIONOBJECT_OBJECT, MATH_OBJECT}.contains(group->subObjectType()))
        return selection;
    const auto members = group->getObjectsInGroup();
    // Taking front() of an empty list is undefined, hence the null for a group without members.
    return members.empty() ? nullptr : members.front();
}

} // namespace

BrushGroup::BrushGroup(Vistrel& mainApp, DisplayObjectContainer& holder) : _mainApp(mainApp)
{
    Config::containsLanguageClasses.emplace_back(this);
    const Ref<UIController> ui = mainApp.myUIcontroller;
    _sizes =
        make<ZdInkoraBrushSize>({.onBrushChanged = {ui, &UIController::brushSizeClicked}, .swatchSize = SWATCH_SIZE});
    // The lambda drops the picker's second argument, since frontColorClicked() is given the colour
    // alone.
    _lineColors = make<ZdInkoraColorPicker>(
        {.onColorChanged = {this, [this](Rgb color, bool) { _mainApp.myUIcontroller->frontColorClicked(color); }},
         .swatchSize = SWATCH_SIZE});
    _lineColors->setIsOutline(true);
    _fillColors = make<ZdColorPicker>(
        {.onColorChanged = {ui, &UIController::fillColorClicked}, .noColorActive = true, .swatchSize = SWATCH_SIZE});
    // Needs all three pickers, and gives them a first state: size 5, fill 0xAAAAAA and the
    // defaults of BrushSettings for the rest.
    setBrushProperties({.brushSize = 5, .fillColor = 0xAAAAAA});

    const std::array choosers{_sizes->brushChooser(), _lineColors->colorChooser(), _fillColors->colorChooser()};
    const std::array swatches{_sizes->brushSwatch(), _lineColors->colorSwatch(), _fillColors->colorSwatch()};
    std::vector<ZdBarItem::Options> items;
    // The loop runs in the order of Item, so the index that the bar reports is also that of the
    // flyout: the third button reports 2, which is FILL.
    for (const Item item : {SIZE, LINE, FILL}) {
        const auto flyout = _flyouts[item] = MenuParts::titledFlyout(mainApp, choosers[item], TITLES[item]);
        MenuParts::fitFlyout(*flyout, {choosers[item]->width(), choosers[item]->height()});
        flyout->onOpenCallFunction({this, [this, item] { opened(item); }});
        flyout->onCloseCallFunction({this, &BrushGroup::closed});
        holder.addChild(flyout);
        items.push_back({.icon = mainApp.getIconClass(Icons::ICONCOLORPICKERFRAME),
                         .frontIcon = swatches[item],
                         .frontIconPosition = SWATCH_POSITION});
    }
    _group = holder.addChild(make<ZdBarGroup>(
        {.buttons = items, .callBack = {this, [this](int index) { _flyouts.at(index)->toggleVisibility(); }}}));
    _group->activateListeners(true);

    EventCentral::addEventListener(EventTypes::TOOLMODECHANGEDEVENT, {this, &BrushGroup::update});
    EventCentral::addEventListener(EventTypes::SELECTANDTRANSFORMEVENT, {this, &BrushGroup::update});
    // Has to come after _group is made, because it sets the visibility of the group and its items.
    update();
}

void BrushGroup::setBrushProperties(const BrushSettings& brush)
{
    // The cast drops a fraction, so a size of 5.7 shows as 5.
    _sizes->setBrushSizeTo(int(brush.brushSize));
    setLineColor(brush.lineColor);
    _fillColors->setColorTo(brush.fillColor, brush.fillOn);
}

void BrushGroup::setLineColor(Rgb color)
{
    _lineColors->setColorTo(color);
}

bool BrushGroup::flyoutOpen() const
{
    return std::ranges::any_of(_flyouts, [](const auto& flyout) { return flyout->visible(); });
}

void BrushGroup::update()
{
    const bool transforming = _mainApp.myToolManager->getActiveTool() == ToolManager::TOOLTRANSFORM;
    // The transform branch does more than choose items: it also loads the selection's brush into
    // the pickers.
    const Shown shown = transforming ? itemsForSelection() : itemsForMode();
    for (const Item item : {SIZE, LINE, FILL})
        _group->setBarItemVisibility(item, shown[item]);
    // A value-initialised Shown is all false, so the group disappears as a whole when no item is
    // left.
    _group->setVisible(shown != Shown{});
}

BrushGroup::Shown BrushGroup::itemsForMode() const
{
    if (!_mainApp.myToolManager->activeEngine())
        return {};
    const QString tool = _mainApp.myToolManager->getActiveTool();
    // The eraser gives {true, false, false}, so just the width remains; the marker gives all
    // three.
    return {true, tool != ToolManager::TOOLERASER,
            tool == ToolManager::TOOLPOTLOOD || tool == ToolManager::TOOLMARKER || tool == ToolManager::TOOLSHAPE};
}

BrushGroup::Shown BrushGroup::itemsForSelection()
{
    const Ref<StageObject> object = brushOwner(_mainApp.mySat->getCurrentTarget());
    const auto owner = object.as<IBrushProperties>();
    if (!owner)
        return {};
    const BrushSettings brush = owner->getBrushProperties();
    setBrushProperties(brush);
    // A formula keeps its colour but has no line width to set: with fillAllowed false the result
    // is {false, true, false}.
    return {object->objectType() != StageObjectTypes::MATH_OBJECT, true, brush.fillAllowed};
}

void BrushGroup::opened(Item item)
{
    // The tool is finished before the user picks, and closed() activates it again once the flyout
    // is gone.
    if (_mainApp.myToolManager->drawToolActive())
        _mainApp.myToolManager->finishTools();
    if (Config::hasPressure)
        showPenSettings(item);
    // Read anew at each opening, in the coordinates of the holder, which is the parent of both the
    // group and the flyouts.
    _flyouts[item]->setAttachToRectangle(_group->getButtonRef(item)->getBounds(_group->parent()));
}

void BrushGroup::closed()
{
    if (_mainApp.myToolManager->drawToolActive())
        _mainApp.myToolManager->reActivateTool();
}

void BrushGroup::showPenSettings(Item item)
{
    // Null for a pen that offers no touch screen interface; the flyout then keeps its plain
    // chooser. The fill has no pen settings at all.
    const auto screen = _mainApp.myZendrikTouchPen.as<IZendrikTouchScreen>();
    if (!screen || item == FILL)
        return;
    if (item == SIZE) {
        _sizes->initInkora(*Config::Lang, screen);
        _sizes->setPressureOffset(screen->pressureOffset());
    } else {
        _lineColors->initInkora("Inkora",
                                _mainApp.getIcon(Icons::ICONTOUCHPENCOLORPICKER, BaseStyles::defaultColorBlue), screen);
        _lineColors->reloadColors();
    }
    // The height is read after the pen set-up above, so that a change of the chooser's size made
    // there is counted.
    const Ref<Sprite> chooser = item == SIZE ? _sizes->brushChooser() : _lineColors->colorChooser();
    _flyouts[item]->setWindowHeight(chooser->height());
}

void BrushGroup::resetLanguage()
{
    for (const Item item : {SIZE, LINE, FILL})
        _flyouts[item]->setTitle(Config::text(TITLES[item]));
    _sizes->reloadLang(*Config::Lang);
}

} // namespace vistrel
