#include "tools/xySimple/view/xySimpleMenuBar.h"

#include "widgets/ui/bars/ZdBarGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/pickers/ZdBrushSize.h"
#include "widgets/ui/pickers/ZdColorPicker.h"

namespace vistrel {

namespace {

constexpr QSizeF SWATCH{23, 23};
constexpr QPointF SWATCH_AT{2, 2};
constexpr Rgb START_FILL = 0xAAAAAA;

} // namespace

xySimpleMenuBar::xySimpleMenuBar(Ref<AssetLibraryLoader> assets, const Ref<Sprite>& container, Ref<LanguageObject> lang,
                                 Callbacks callbacks)
    : _assets(std::move(assets)), _lang(std::move(lang)), _callbacks(std::move(callbacks))
{
    container->addChild(this);
}

void xySimpleMenuBar::setupDrawButtons(int brushSize)
{
    _holder = addChild(make<Sprite>());
    _holder->setVisible(false);
    const auto flyout = [this](const Ref<Sprite>& content, const char* title) {
        return _holder->addChild(make<ZdFlyoutArea>({.content = content,
                                                     .direction = ZdFlyoutArea::Direction::Bottom,
                                                     .titleBar = true,
                                                     .title = _lang->get(title),
                                                     .closeButton = true}));
    };

    _brushSize = make<ZdBrushSize>(
        ZdBrushSize::Options{.onBrushChanged = _callbacks.brushSizeReturnFunction, .swatchSize = SWATCH});
    // The swatch shows the size that the tool draws with, and frames its slot.
    _brushSize->setBrushSizeTo(brushSize);
    flyoutBrushSizes = flyout(_brushSize->brushChooser(), "lijndikte");

    _colorPicker = make<ZdColorPicker>(
        ZdColorPicker::Options{.onColorChanged = _callbacks.colorReturnFunction, .swatchSize = SWATCH});
    _colorPicker->setIsOutline(true);
    _colorPicker->setColorTo(0x000000, true);
    flyoutColorPicker = flyout(_colorPicker->colorChooser(), "kleur_keuze");

    _fillPicker = make<ZdColorPicker>(ZdColorPicker::Options{
        .onColorChanged = _callbacks.fillColorReturnFunction, .noColorActive = true, .swatchSize = SWATCH});
    _fillPicker->setColorTo(START_FILL, false);
    flyoutColorFillPicker = flyout(_fillPicker->colorChooser(), "background_color");

    std::vector<ZdBarItem::Options> items;
    for (const auto& swatch : {_brushSize->brushSwatch(), _colorPicker->colorSwatch(), _fillPicker->colorSwatch()})
        items.push_back(
            {.icon = _assets->getClass("xySimple_icon_frame"), .frontIcon = swatch, .frontIconPosition = SWATCH_AT});
    buttonBrushProperties = _holder->addChildAt(
        make<ZdBarGroup>(ZdBarGroup::Options{.buttons = items,
                                             .callBack = {this, &xySimpleMenuBar::brushPropertiesClicked},
                                             .buttonColor = std::nullopt}),
        0);
    buttonBrushProperties->activateListeners(false);
    const std::array flyouts{flyoutBrushSizes, flyoutColorPicker, flyoutColorFillPicker};
    for (std::size_t index = 0; index < flyouts.size(); ++index)
        flyouts.at(index)->setAttachToRectangle(buttonBrushProperties->getButtonRef(int(index))->getBounds(_holder));
}

void xySimpleMenuBar::showDrawButtons(bool lineWidth, bool lineColor, bool fillColor)
{
    buttonBrushProperties->setBarItemVisibility(0, lineWidth);
    buttonBrushProperties->setBarItemVisibility(1, lineColor);
    buttonBrushProperties->setBarItemVisibility(2, fillColor);
    buttonBrushProperties->positionObjects();
    const bool any = lineWidth || lineColor || fillColor;
    buttonBrushProperties->activateListeners(any);
    _holder->setVisible(any);
}

void xySimpleMenuBar::onToolModeChanged(const QString& tool)
{
    _toolMode = tool;
    showDrawButtons(false, false, false);
    if (tool == TOOLLINE || tool == TOOLPOINT)
        showDrawButtons(true, true, false);
    else if (tool == TOOLFIGURE)
        showDrawButtons(true, true, true);
}

void xySimpleMenuBar::activateDrawButtons(bool active)
{
    if (!_holder)
        return;
    if (active) {
        onToolModeChanged(_toolMode);
    } else {
        buttonBrushProperties->activateListeners(false);
        _holder->setVisible(false);
    }
}

void xySimpleMenuBar::brushPropertiesClicked(int index)
{
    const std::array flyouts{flyoutBrushSizes, flyoutColorPicker, flyoutColorFillPicker};
    if (index >= 0 && index < int(flyouts.size()))
        flyouts.at(std::size_t(index))->toggleVisibility(true);
}

void xySimpleMenuBar::closeBrushSizes()
{
    flyoutBrushSizes->toggleVisibility(true);
}

void xySimpleMenuBar::closeColorPicker()
{
    flyoutColorPicker->toggleVisibility(true);
}

void xySimpleMenuBar::closeColorFillPicker()
{
    flyoutColorFillPicker->toggleVisibility(true);
}

void xySimpleMenuBar::destroy()
{
    destroyAndReset(buttonBrushProperties);
    destroyAndReset(flyoutBrushSizes);
    destroyAndReset(flyoutColorPicker);
    destroyAndReset(flyoutColorFillPicker);
    destroyAndReset(_brushSize);
    destroyAndReset(_colorPicker);
    destroyAndReset(_fillPicker);
    _lang = {};
    _assets = {};
    _callbacks = {};
    _holder = {};
    removeChildren();
}

} // namespace vistrel
