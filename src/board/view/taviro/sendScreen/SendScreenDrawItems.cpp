/*
 * Builds a box of three mode buttons and a property bar with flyouts, and turns presses on them
 * into calls on the pen and eraser engines. setup() must come first, then activateListeners(true)
 * to enable the buttons. A mode change stops the other tool, shows the fitting part of the bar,
 * switches the engine and last reports through the callback. What the pickers choose goes to the
 * engine of the tool that is on, so the flags _pen and _eraser decide where a choice ends up.
 */
#include "board/view/taviro/sendScreen/SendScreenDrawItems.h"

#include "board/view/taviro/sendScreen/SendScreenDrawEngines.h"
#include "core/config/Config.h"
#include "core/interfaces/controls/IIconClassIntFace.h"
#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/util/text/LanguageObject.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/bars/ZdBarGroup.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/pickers/ZdBrushSize.h"
#include "widgets/ui/pickers/ZdColorPicker.h"

namespace vistrel {

namespace {

// The box fits its buttons with a margin of 1: 3 * 25 + 2 * 2 + 2 = 81 wide and 25 + 2 = 27 high.
constexpr double BUTTON = 25, GAP = 2, HEIGHT = 27, BOX_WIDTH = 81;
constexpr QSizeF SWATCH{23, 23};
constexpr QPointF SWATCH_POSITION{2, 4};
// In the order of Item, which indexes it in setup().
constexpr std::array TITLES{"lijndikte", "voorgrondkleur", "achtergrondkleur"};

} // namespace

SendScreenDrawItems::SendScreenDrawItems(const Ref<LanguageObject>& lang, const Ref<IIconsIntFace>& icons,
                                         const Ref<IIconClassIntFace>& iconsClass, Callback<void(bool)> onDrawChanged)
    : _lang(lang), _icons(icons), _iconsClass(iconsClass), _onDrawChanged(std::move(onDrawChanged))
{}

// A lookup that returns the key itself counts as no translation, just like an empty one, and falls
// back to the general texts.
QString SendScreenDrawItems::text(const char* key) const
{
    const QString own = _lang ? _lang->get(key) : QString();
    return own.isEmpty() || own == key ? Config::text(key) : own;
}

// The engines are held weakly, so the caller must keep them alive; once they are gone the buttons
// still change state but drive nothing.
void SendScreenDrawItems::setup(const Ref<SendScreenDrawEngine>& drawEngine,
                                const Ref<SendScreenEraseEngine>& eraseEngine)
{
    _drawEngine = drawEngine;
    _eraseEngine = eraseEngine;
    _box = addChild(make<Sprite>());
    DrawRoundedBox::drawContentBox(_box->graphics(), {0, 0, BOX_WIDTH, HEIGHT},
                                   {.color = BaseStyles::colorBlue, .outlineColor = BaseStyles::colorBlue});
    // Icons, actions and _buttons share one index: 0 select, 1 pen, 2 eraser. The other methods
    // rely on it.
    const std::array icons{Icons::ICONTOOLBARPOINTERHAND, Icons::ICONDRAWPENCIL, Icons::ICONTOOLBARERASE};
    const std::array<Callback<void()>, 3> actions{Callback<void()>{this, &SendScreenDrawItems::select},
                                                  Callback<void()>{this, &SendScreenDrawItems::togglePen},
                                                  Callback<void()>{this, &SendScreenDrawItems::toggleEraser}};
    for (int i = 0; i < 3; ++i) {
        Ref<DisplayObject> icon =
            _icons ? Ref<DisplayObject>(_icons->getIcon(icons.at(i), BaseStyles::colorWhite)) : Ref<DisplayObject>();
        if (icon) {
            icon->setHeight(17);
            // Keeps the proportions: an unscaled icon of 40 by 34 gets scale 0.5 and becomes 20 by
            // 17.
            icon->setScaleX(icon->scaleY());
        }
        auto& button = _buttons.at(i);
        button = _box->addChild(make<ZdButton>(
            {.width = BUTTON, .height = BUTTON, .icon = icon, .onClick = actions.at(i), .addListeners = true}));
        // The buttons land at x = 1, 28 and 55; the last ends at 80, one short of the box's edge.
        button->setPosition(1 + i * (BUTTON + GAP), 1);
        button->setButtonEnabled(false);
    }

    _sizes = make<ZdBrushSize>({.onBrushChanged = {this, &SendScreenDrawItems::sizeChosen}, .swatchSize = SWATCH});
    _sizes->setBrushSizeTo(_penSize);
    _lineColors =
        make<ZdColorPicker>({.onColorChanged = {this, &SendScreenDrawItems::lineChosen}, .swatchSize = SWATCH});
    _lineColors->setIsOutline(true);
    _lineColors->setColorTo(0, true);
    _fillColors = make<ZdColorPicker>(
        {.onColorChanged = {this, &SendScreenDrawItems::fillChosen}, .noColorActive = true, .swatchSize = SWATCH});
    _fillColors->setColorTo(0xAAAAAA, false);

    // Both arrays follow Item, and so do the bar's items and _flyouts. A new property needs its
    // place in all of them.
    const std::array choosers{_sizes->brushChooser(), _lineColors->colorChooser(), _fillColors->colorChooser()};
    const std::array swatches{_sizes->brushSwatch(), _lineColors->colorSwatch(), _fillColors->colorSwatch()};
    std::vector<ZdBarItem::Options> items;
    for (const Item item : {SIZE, LINE, FILL}) {
        auto flyout = make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = choosers.at(item),
                                                               .direction = ZdFlyoutArea::Direction::Up,
                                                               .titleBar = true,
                                                               .title = text(TITLES.at(item)),
                                                               .closeButton = true,
                                                               .closeOnClickOutside = true});
        flyout->setScreenBorderOffset(10);
        flyout->close();
        _flyouts.at(item) = flyout;
        if (_iconsClass)
            items.push_back({.icon = _iconsClass->getIconClass(Icons::ICONCOLORPICKERFRAME),
                             .frontIcon = swatches.at(item),
                             .frontIconPosition = SWATCH_POSITION});
    }
    _bar = addChild(make<ZdBarGroup>({.buttons = items,
                                      .callBack = {this, &SendScreenDrawItems::barPressed},
                                      .buttonColor = BaseStyles::colorBlue}));
    // Fits the bar to the box's height: one of 54 gets scale 0.5. A bar without height, which
    // would make this divide by zero, keeps its scale.
    if (_bar->height() > 0)
        _bar->setScale(HEIGHT / _bar->height());
    _bar->setX(BOX_WIDTH + 5);
    _bar->setVisible(false);
    _bar->activateListeners(false);
}

// The flyout is hung in this object's parent, so the bar item's bounds are taken in the parent's
// coordinates too. They are measured at each press, which takes in any move since the last one.
// Without a parent the press does nothing.
void SendScreenDrawItems::barPressed(int index)
{
    const Ref<ZdFlyoutArea> flyout = _flyouts.at(index);
    const Ref<DisplayObjectContainer> holder = parent();
    if (!flyout || !holder || !_bar)
        return;
    holder->addChild(flyout);
    if (const auto item = _bar->getButtonRef(index))
        flyout->setAttachToRectangle(item->getBounds(holder));
    // The others close before this one toggles, so that two flyouts are not open together, while a
    // second press on the same item can close its own.
    for (const auto& other : _flyouts)
        if (other && other != flyout)
            other->close();
    flyout->toggleVisibility(false);
}

// Turning on checks the select button directly instead of calling select(), so _onDrawChanged is
// not called; turning off does not call it either.
void SendScreenDrawItems::activateListeners(bool state)
{
    for (const auto& button : _buttons)
        if (button) {
            button->setButtonEnabled(state);
            button->setChecked(false);
        }
    if (state) {
        if (_buttons[0])
            _buttons[0]->setChecked(true);
        return;
    }
    stopPen();
    stopEraser();
    showBar(false, false);
}

double SendScreenDrawItems::visibleHeight() const
{
    return _bar ? _bar->height() : HEIGHT;
}

// Leaves the bar alone: callers follow up with showBar() themselves. An unfinished stroke is lost,
// since the engine drops it when switched off.
void SendScreenDrawItems::stopPen()
{
    _pen = false;
    if (_buttons[1])
        _buttons[1]->setChecked(false);
    if (const Ref<SendScreenDrawEngine> engine = _drawEngine)
        engine->activateDrawListeners(false);
}

void SendScreenDrawItems::stopEraser()
{
    _eraser = false;
    if (_buttons[2])
        _buttons[2]->setChecked(false);
    if (const Ref<SendScreenEraseEngine> engine = _eraseEngine)
        engine->activateDrawListeners(false);
}

// With `allItems` false only the size item remains, which is all the eraser needs. The flyouts
// hang outside the bar, so hiding it would leave them on screen; they are closed one by one.
void SendScreenDrawItems::showBar(bool shown, bool allItems)
{
    if (!_bar)
        return;
    if (!shown)
        for (const auto& flyout : _flyouts)
            if (flyout)
                flyout->close();
    _bar->setBarItemVisibility(LINE, allItems);
    _bar->setBarItemVisibility(FILL, allItems);
    _bar->setVisible(shown);
    _bar->activateListeners(shown);
}

// Not a toggle: pressing select again leaves it on. The callback comes last, when both engines
// have let go of the layer.
void SendScreenDrawItems::select()
{
    stopPen();
    stopEraser();
    showBar(false, false);
    if (_buttons[0])
        _buttons[0]->setChecked(true);
    if (_onDrawChanged)
        _onDrawChanged(true);
}

// A second press turns the pen off without going back to select, so no button is checked then. The
// callback gets false both times.
void SendScreenDrawItems::togglePen()
{
    if (_buttons[0])
        _buttons[0]->setChecked(false);
    stopEraser();
    _pen = !_pen;
    showBar(_pen, true);
    if (_buttons[1])
        _buttons[1]->setChecked(_pen);
    if (const Ref<SendScreenDrawEngine> engine = _drawEngine) {
        engine->activateDrawListeners(_pen);
        if (_pen)
            engine->setBrushSize(_penSize);
    }
    // Pen and eraser share one size picker, so it is set again at each switch. With the pen
    // changed from 8 to 14, the eraser shows 10, and going back to the pen shows 14.
    if (_pen && _sizes)
        _sizes->setBrushSizeTo(_penSize);
    if (_onDrawChanged)
        _onDrawChanged(false);
}

void SendScreenDrawItems::toggleEraser()
{
    if (_buttons[0])
        _buttons[0]->setChecked(false);
    const bool wasPen = _pen;
    // The pen must be off before the eraser comes on: sizeChosen() tests _pen first and would
    // otherwise give the eraser's size to the pen.
    if (wasPen)
        stopPen();
    _eraser = !_eraser;
    showBar(_eraser, false);
    if (_buttons[2])
        _buttons[2]->setChecked(_eraser);
    if (const Ref<SendScreenEraseEngine> engine = _eraseEngine) {
        engine->activateDrawListeners(_eraser);
        if (_eraser)
            engine->setBrushSize(_eraserSize);
    }
    if (_eraser && _sizes)
        _sizes->setBrushSizeTo(_eraserSize);
    if (_onDrawChanged)
        _onDrawChanged(false);
}

// The size is kept here as well as in the engine, so that it can be restored at the next switch.
// With neither tool on, the choice is ignored.
void SendScreenDrawItems::sizeChosen(int size)
{
    if (_pen) {
        _penSize = size;
        if (const Ref<SendScreenDrawEngine> engine = _drawEngine)
            engine->setBrushSize(size);
    } else if (_eraser) {
        _eraserSize = size;
        if (const Ref<SendScreenEraseEngine> engine = _eraseEngine)
            engine->setBrushSize(size);
    }
}

// Colours are not kept here, only passed on while the pen is on. A line has no "no colour" choice,
// so the second argument is unused.
void SendScreenDrawItems::lineChosen(unsigned color, bool /*visible*/)
{
    if (const Ref<SendScreenDrawEngine> engine = _drawEngine; engine && _pen)
        engine->setLineColor(color);
}

// When "no colour" is chosen, `visible` is false: the engine still gets the colour, but the fill
// is switched off.
void SendScreenDrawItems::fillChosen(unsigned color, bool visible)
{
    if (const Ref<SendScreenDrawEngine> engine = _drawEngine; engine && _pen) {
        engine->setFillColor(color);
        engine->setFillOn(visible);
    }
}

void SendScreenDrawItems::destroy()
{
    // Opened flyouts are children of the parent, where removeChildren() below cannot reach them,
    // so each is taken out and destroyed by itself.
    for (auto& flyout : _flyouts)
        if (flyout) {
            flyout->close();
            flyout->removeFromParent();
            flyout->destroy();
            flyout = {};
        }
    if (_bar)
        _bar->destroy();
    for (auto& button : _buttons)
        button = {};
    // Emptied refs make the null checks in the other methods hold, so a late call to showBar() or
    // stopPen() finds no destroyed widget.
    _bar = {};
    _sizes = {};
    _lineColors = {};
    _fillColors = {};
    removeChildren();
}

} // namespace vistrel
