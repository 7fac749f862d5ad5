/*
 * Builds a settings panel that slides in from the left edge, with a tab that moves along with it.
 * The panel holds tick boxes for the categories and the names, and a thumbnail for each map type;
 * the map controller carries out what they ask. A tick first passes through toFreeMap(), so that
 * it works on the standard map and not on a practice or a review. `_entries` mirrors the category
 * boxes, in the order of the category names, and saveState() and loadState() go by that order. The
 * constructor builds everything before it first calls setOpen(), which needs the panel and the tab
 * in place.
 */
#include "tools/topo2/views/TopoSlideMenuView.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/topo2/logic/MapController.h"
#include "tools/topo2/logic/TopoController.h"
#include "tools/topo2/logic/TopoPracticeController.h"
#include "tools/topo2/views/TopoViewController.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/choices/ZdCheckbox.h"

#include <QJsonArray>
#include <cmath>

namespace vistrel {

namespace {

constexpr double MARGIN = 12, ROW = 24, TAB_HEIGHT = 74, THUMB_WIDTH = 64, THUMB_HEIGHT = 44, THUMB_GAP = 16;

/// Gives a tick box's label `width` and the height of a row: a label too long for one line, such as a category of
/// a long name in another language, wraps rather than run under the category's icon beside it.
double fitLabel(const Ref<ZdCheckbox>& box, double width)
{
    box->setTextWidth(width);
    const auto& label = box->textField();
    if (!label || label->textWidth() <= width)
        return ROW;
    box->setMultiLine(true);
    return std::max(ROW, label->y() + label->height() + 4);
}

Ref<TextField> heading(const QString& text, double size = 15)
{
    return make<TextField>(TextField::Options{
        .text = text,
        .format = BaseStyles::uiTextFormat().with({.size = size, .color = BaseStyles::colorBlue, .bold = true}),
        .autoSize = AutoSize::Left,
        .mouseEnabled = false});
}

} // namespace

TopoSlideMenuView::TopoSlideMenuView(TopoViewController& views, double height) : _views(views), _height(height)
{
    setName("slideMenu");
    build();
    setOpen(false, false);
}

void TopoSlideMenuView::build()
{
    const TopoController& engine = _views.topoController();
    const auto assets = engine.assets();
    auto& graphics = _panel->graphics();
    graphics.beginFill(0xFFFFFF);
    graphics.drawRect(0, 0, WIDTH, _height);
    graphics.endFill();
    graphics.lineStyle(1, BaseStyles::colorBlue);
    graphics.moveTo(WIDTH, 0);
    graphics.lineTo(WIDTH, _height);
    // The panel takes its presses, so that the map below does not pan.
    _panel->addEventListener(MouseEvent::MOUSE_DOWN, {this, [](MouseEvent& event) { event.stopPropagation(); }});

    double y = MARGIN;
    const auto title = _panel->addChild(heading(engine.text("titleSettings"), 17));
    title->setPosition(MARGIN, y);
    y += title->height() + 8;
    const QStringList& names = engine.categoryLanguages();
    for (int index = 0; index < names.size(); ++index) {
        const auto box = _panel->addChild(
            make<ZdCheckbox>(names.at(index), Callback<void()>{this, [this, index] {
                                                                   // Leaving the practice comes first, since it hides
                                                                   // icons; done after toggleLayer(), it could act on
                                                                   // the layer that was just shown.
                                                                   toFreeMap();
                                                                   _entries.at(std::size_t(index)).selected =
                                                                       _entries.at(std::size_t(index)).box->checked();
                                                                   toggleLayer(index);
                                                               }}));
        box->setName(QString("category%1").arg(index));
        box->setPosition(MARGIN, y);
        // A category without an icon name, or with one that the assets don't have, keeps its tick
        // box and goes without the picture.
        if (index < engine.categoryIcons().size() && assets->hasDefinition(engine.categoryIcons().at(index))) {
            const auto icon = _panel->addChild(assets->instanceClip(engine.categoryIcons().at(index)));
            icon->setPosition(WIDTH - MARGIN - 10, y + 9);
        }
        // The handler above finds its entry by index, and only when pressed, when this entry
        // exists. A pointer to it would not do, as the vector can move its entries while it grows.
        _entries.push_back({box, false});
        y += fitLabel(box, WIDTH - 2 * MARGIN - 50);
    }
    y += 6;
    _names = _panel->addChild(make<ZdCheckbox>(engine.text("showElementNames"), Callback<void()>{this, [this] {
                                                                                                     toFreeMap();
                                                                                                     toggleNames();
                                                                                                 }}));
    _names->setName("cbToggleElementNames");
    _names->setPosition(MARGIN, y);
    y += fitLabel(_names, WIDTH - 2 * MARGIN - 30) + 14;

    const auto types = _panel->addChild(heading(engine.text("titleElements")));
    types->setPosition(MARGIN, y);
    y += types->height() + 6;
    const QJsonArray typeNames = engine.lang()->member("mapSources").toArray();
    const int count = engine.mapController()->mapSourceCount();
    for (int index = 0; index < count; ++index) {
        const auto holder = _panel->addChild(make<Sprite>());
        holder->setName(QString("mapType%1").arg(index));
        // Two columns, 64 + 16 + 20 = 100 apart, with rows 44 + 30 = 74 apart: index 3 stands in
        // the second column of the second row, at x = 112 and 74 below the first.
        holder->setPosition(MARGIN + (index % 2) * (THUMB_WIDTH + THUMB_GAP + 20),
                            y + std::floor(index / 2.0) * (THUMB_HEIGHT + 30));
        const auto label = holder->addChild(make<TextField>(
            TextField::Options{.text = toText(typeNames.at(index)),
                               .format = BaseStyles::uiTextFormat().with({.size = 11, .color = 0x333333}),
                               .autoSize = AutoSize::Left,
                               .mouseEnabled = false}));
        label->setPosition(0, THUMB_HEIGHT + 2);
        holder->addEventListener(MouseEvent::CLICK, {this, [this, index](MouseEvent&) { changeMap(index); }});
        _thumbs.push_back(holder);
    }

    auto& tab = _tab->graphics();
    DrawRoundedBox::drawContentBox(tab, {-8, 0, TAB_WIDTH + 8, TAB_HEIGHT}, {.rounding = 12});
    const auto icon = _tab->addChild(ToolAppBase::toolBridge->getIcon(Icons::ICONSETTINGS, BaseStyles::colorBlue));
    const QRectF bounds = icon->getBounds(icon);
    icon->setPosition((TAB_WIDTH - 4 - bounds.width()) / 2 - bounds.x(),
                      (TAB_HEIGHT - bounds.height()) / 2 - bounds.y());
    _tab->setName("slideMenuTab");
    _tab->setY(MARGIN);
    _tab->addEventListener(MouseEvent::MOUSE_DOWN, {this, [](MouseEvent& event) { event.stopPropagation(); }});
    _tab->addEventListener(MouseEvent::CLICK, {this, [this](MouseEvent&) { setOpen(!_open); }});
}

void TopoSlideMenuView::showThumbs()
{
    // Each picture is the whole map drawn small, some megabytes of figures for all the map types: they are made only
    // once the panel is first opened, since most lessons never open it.
    if (_thumbsShown)
        return;
    // Set before the work, so that opening the panel again doesn't put a second picture into each
    // holder.
    _thumbsShown = true;
    const TopoController& engine = _views.topoController();
    const auto assets = engine.assets();
    const QJsonArray thumbs = engine.config()["assetMapTypeThumbs"].toArray();
    for (std::size_t index = 0; index < _thumbs.size(); ++index) {
        const QString thumb = thumbs.at(qsizetype(index)).toString();
        // A map type without a picture keeps its label and can still be chosen.
        if (assets->hasDefinition(thumb))
            _thumbs[index]->addChildAt(assets->instanceClip(thumb), 0);
    }
}

void TopoSlideMenuView::setOpen(bool open, bool animate)
{
    // Set before anything else, because `done` reads the field when a slide ends and not the
    // argument of the call that started it.
    _open = open;
    if (open)
        showThumbs();
    const double x = open ? 0 : -WIDTH;
    // A press halfway through a slide stops it, and the new one starts from where the panel and
    // the tab stand. Without this, two tweens would pull at the same x.
    Tween::killTweensOf(_panel);
    Tween::killTweensOf(_tab);
    // Shown before it slides in, but hidden only by `done`, after it has slid out, so that the
    // movement is seen both ways.
    if (open)
        _panel->setVisible(true);
    const auto done = Callback<void()>{this, [this] { _panel->setVisible(_open); }};
    if (!animate) {
        _panel->setX(x);
        // The tab keeps to the panel's right edge: at 0 while closed, at WIDTH while open.
        _tab->setX(x + WIDTH);
        done();
        return;
    }
    Tween::to(_panel, 300ms, {.x = x, .onComplete = done});
    Tween::to(_tab, 300ms, {.x = x + WIDTH});
}

void TopoSlideMenuView::toFreeMap()
{
    const int view = _views.currentView();
    if (view == TopoViewController::MAPSTANDARDVIEW)
        return;
    const auto practice = _views.topoController().topoPracticeController();
    // A running practice is ended through its own controller, and its icons are hidden at once by
    // this call. Any other view, or a practice view without a controller, goes back by gotoView().
    if (view == TopoViewController::MAPPRACTICEVIEW && practice) {
        practice->stopPractice();
        practice->hideIcons(0);
    } else {
        _views.gotoView(TopoViewController::MAPSTANDARDVIEW);
    }
}

// An index outside the list counts as not selected, so toggleLayer() can pass one on without a
// check of its own.
bool TopoSlideMenuView::selected(int index) const
{
    return index >= 0 && std::size_t(index) < _entries.size() && _entries[std::size_t(index)].selected;
}

// Sets the flag and the box together, as selected() reads the one and the user sees the other. It
// doesn't call toggleLayer(): whoever needs the map to follow has to do that too.
void TopoSlideMenuView::select(int index, bool selected)
{
    if (index < 0 || std::size_t(index) >= _entries.size())
        return;
    _entries[std::size_t(index)].selected = selected;
    _entries[std::size_t(index)].box->setChecked(selected);
}

void TopoSlideMenuView::setNamesChecked(bool checked)
{
    _names->setChecked(checked);
}

void TopoSlideMenuView::toggleLayer(int index)
{
    _views.topoController().mapController()->toggleLayer(index, selected(index));
}

void TopoSlideMenuView::toggleNames()
{
    _views.topoController().mapController()->toggleNames(_names->checked());
}

void TopoSlideMenuView::changeMap(int index)
{
    _views.topoController().mapController()->changeMap(index);
    // Marks the map that the controller reports after the change, not the one that was pressed, so
    // that the frame matches the map if the two differ.
    markMap(_views.topoController().mapController()->selectedMapId());
}

void TopoSlideMenuView::markMap(int index)
{
    for (std::size_t i = 0; i < _thumbs.size(); ++i) {
        auto& graphics = _thumbs[i]->graphics();
        // Takes away just the frame, since the picture and the label are children of the holder.
        // An index that fits no thumbnail, such as -1, leaves them all unmarked.
        graphics.clear();
        if (int(i) == index)
            DrawRoundedBox::doDraw(graphics, {-3, -3, THUMB_WIDTH + 6, THUMB_HEIGHT + 6},
                                   {.color = 0xF39200, .borderWidth = 3, .rounding = 8});
    }
}

QJsonObject TopoSlideMenuView::saveState() const
{
    QJsonArray selection;
    for (const auto& entry : _entries)
        selection.append(entry.selected);
    return {{"open", _open}, {"selected", selection}, {"names", _names->checked()}};
}

void TopoSlideMenuView::loadState(const QJsonObject& data)
{
    const QJsonArray selection = data["selected"].toArray();
    // Goes as far as the shorter list and skips what is not a boolean: three saved values for five
    // categories leave the last two as they are.
    for (std::size_t index = 0; index < _entries.size() && index < std::size_t(selection.size()); ++index)
        if (selection.at(qsizetype(index)).isBool())
            select(int(index), selection.at(qsizetype(index)).toBool());
    // Like the categories, this sets the tick alone; neither toggleNames() nor toggleLayer() is
    // called from here.
    if (data["names"].isBool())
        _names->setChecked(data["names"].toBool());
    if (data["open"].isBool())
        setOpen(data["open"].toBool(), false);
}

void TopoSlideMenuView::destroy()
{
    for (const auto& entry : _entries)
        entry.box->destroy();
    _entries.clear();
    _thumbs.clear();
    _names = {};
    removeChildren();
}

} // namespace vistrel
