/*
 * Lays the elements out as eighteen columns of cells, puts a legend of check boxes below them and
 * opens a window over both when a cell is pressed. appInit builds this once, back to front, and
 * fills _elements and _checkboxes, which the handlers walk later. A legend box fades the cells
 * whose category equals its key. A press on a cell replaces the window and blocks further presses
 * until the window reports that it has closed. The saved state only echoes a state that was loaded
 * after start-up.
 */
#include "tools/PeriodicSystem/PeriodicSystemDocClass_579.h"

#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/PeriodicSystem/Element.h"
#include "tools/PeriodicSystem/InfoWindow.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/choices/ZdCheckboxColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

namespace {

constexpr int GROUPS = 18;
// These two follow 118, the last element, so they cannot clash with an atomic number. They fill
// periods 6 and 7 of column 3, where the two series are taken out of the table.
constexpr int LANTHANIDE_PLACEHOLDER = 119, ACTINIDE_PLACEHOLDER = 120;
constexpr double TABLE_TOP = 40;
// The x is an upper limit: buildLegend moves a wide legend further left.
constexpr QPointF LEGEND_PLACE{20, 480};
constexpr Duration FADE = 300ms;
constexpr Duration GROW = 600ms;
// Shorter names all get this width, so the legend columns keep an even distance.
constexpr double LABEL_WIDTH = 118;
/// The least room between the end of a name and the box of the next column.
constexpr double LABEL_GAP = 10;

// The key does two jobs: it looks up the box's label in the language texts, and it is compared
// with the category of the cells, so it has to match both spellings.
struct Category {
    const char* key;
    Rgb color;
};

/// In legend order: by column, the top box first.
constexpr std::array<Category, 10> LEGEND{{{"nietMetalen", 0xFF8B00},
                                           {"edelgassen", 0x7F1A5B},
                                           {"alkalimetalen", 0xFF2600},
                                           {"aardalkalimetalen", 0xF8B400},
                                           {"metalloiden", 0x8423A7},
                                           {"halogenen", 0xD361EA},
                                           {"hoofdgroepmetalen", 0x2366AD},
                                           {"overgangsmetalen", 0x00B0FF},
                                           {"lanthaniden", 0x2C368C},
                                           {"actiniden", 0x00AA00}}};

/// The atomic numbers of a group's column, from its first period down to period 7; 0 where nothing stands.
std::vector<int> mainColumn(int group)
{
    // Groups 1, 2, 3 and 18 are written out because they do not fit the two formulas of the
    // default branch.
    switch (group) {
    case 1:
        return {1, 3, 11, 19, 37, 55, 87};
    case 2:
        return {4, 12, 20, 38, 56, 88};
    case 3:
        return {21, 39, LANTHANIDE_PLACEHOLDER, ACTINIDE_PLACEHOLDER};
    case GROUPS:
        return {2, 10, 18, 36, 54, 86, 118};
    default:
        // The step from 36 to 68 is 32 instead of 18, since the fourteen extra elements of a
        // series lie between. Group 4 gives 22, 40, 72 and 104 for periods 4 to 7; group 14 takes
        // the line after it and gives 6, 14, 32, 50, 82 and 114 for periods 2 to 7.
        if (group <= 12)
            return {18 + group, 36 + group, 68 + group, 100 + group};
        return {group - 8, group, 18 + group, 36 + group, 68 + group, 100 + group};
    }
}

int firstPeriod(int group)
{
    // Has to agree with the first entry of mainColumn, because buildTable counts on from here, one
    // period per entry: group 13 starts with 5 in period 2, group 4 with 22 in period 4.
    return group == 1 || group == GROUPS ? 1 : group <= 2 || group >= 13 ? 2 : 4;
}

} // namespace

// clickedCheckboxAllGroups sets the boxes by LEGEND but fades the cells by this list, so both must
// hold the same keys.
const std::array<const char*, 10> PeriodicSystemDocClass_579::CATEGORIES{
    "nietMetalen", "edelgassen",        "alkalimetalen",    "aardalkalimetalen", "metalloiden",
    "halogenen",   "hoofdgroepmetalen", "overgangsmetalen", "lanthaniden",       "actiniden"};

void registerPeriodicSystem()
{
    TabletToolLoader::add<PeriodicSystemDocClass_579>(579);
}

PeriodicSystemDocClass_579::PeriodicSystemDocClass_579()
{
    id = 579;
    useMenuBar = false;
    _hasCustomThumbnailFunction = true;
}

void PeriodicSystemDocClass_579::appInit()
{
    if (std::exchange(_appInitialized, true))
        return;
    // Asked before anything is built and kept for setLoadedData, which treats a state that belongs
    // to start-up differently from a later one.
    _stateBeforeStart = stateFollows();
    drawBackground();
    buildTable();
    buildLegend();
    _myInfoWindow = makeInfoWindow();
    _loadedStateData = {};
}

void PeriodicSystemDocClass_579::drawBackground()
{
    // The upper box ends 85 above the bottom edge. The lower one is the bar of the legend, from
    // 465 to 535, so LEGEND_PLACE puts the boxes 15 below its top.
    const QRectF bounds = getFixedBounds();
    const DrawRoundedBox::Outlined look{
        .color = BaseStyles::defaultColorBlue, .borderWidth = 3, .fillColor = BaseStyles::colorWhite, .rounding = 14};
    DrawRoundedBox::doDraw(_app->graphics(), {0, 0, bounds.width(), bounds.height() - 85}, look);
    DrawRoundedBox::doDraw(_app->graphics(), {0, 465, bounds.width(), 70}, look);
}

// Works column by column, so _elements runs down each group, with the lanthanide and actinide of a
// column right after its main cells. The column sprite carries the x, the cell the y.
void PeriodicSystemDocClass_579::buildTable()
{
    _myPeriodicSystem = make<Sprite>();
    for (int group = 1; group <= GROUPS; ++group) {
        const auto column = _myPeriodicSystem->addChild(make<Sprite>());
        column->setX((group - 1) * PITCH);
        int period = firstPeriod(group);
        for (const int atom : mainColumn(group)) {
            const bool placeholder = Element::isPlaceholder(atom);
            addCell(column, atom, placeholder ? 0 : group, period, (period - 1) * PITCH);
            ++period;
        }
        // Columns 3 to 17 carry the fifteen pairs of the two lower rows: column 3 gets 57 and 89,
        // column 17 gets 71 and 103.
        if (group < 3 || group > 17)
            continue;
        // Ytterbium and nobelium stand under group 16 but belong to group 15.
        const int lanthanide = 54 + group, actinide = 86 + group;
        // Period 7 of the main table stands at six pitches, so this row begins a pitch and the gap
        // below it, at 7 * 38.414 + 20 = 288.898. The periods passed on stay 6 and 7, although
        // these are the eighth and ninth rows.
        addCell(column, lanthanide, lanthanide == 70 ? 15 : group, 6, 7 * PITCH + SERIES_GAP);
        addCell(column, actinide, actinide == 102 ? 15 : group, 7, 8 * PITCH + SERIES_GAP);
    }
    // Centred only now, as the width is not known until the last column has its cells.
    _myPeriodicSystem->setPosition((getFixedBounds().width() - _myPeriodicSystem->width()) / 2, TABLE_TOP);
    _app->addChild(_myPeriodicSystem);
}

// A placeholder gets an empty callback, so a press on it opens no window. It still goes into
// _elements and is destroyed with the others.
Ref<Element> PeriodicSystemDocClass_579::addCell(const Ref<Sprite>& column, int atom, int group, int period, double y)
{
    const bool placeholder = Element::isPlaceholder(atom);
    Callback<void(const Ref<Element>&)> press;
    if (!placeholder)
        press = {this, &PeriodicSystemDocClass_579::clickedElement};
    const auto cell = column->addChild(make<Element>(atom, group, period, config, lang, press));
    cell->setY(y);
    _elements.push_back(cell);
    return cell;
}

void PeriodicSystemDocClass_579::buildLegend()
{
    _myColorCheckboxRow = make<XRow>();
    // Each pass takes two entries for one column, so LEGEND needs an even number of them; with an
    // odd number at() would throw on the last pass.
    for (std::size_t at = 0; at < LEGEND.size(); at += 2) {
        const auto column = _myColorCheckboxRow->addMC(make<YColumn>());
        for (std::size_t below = 0; below < 2; ++below) {
            const auto& [key, color] = LEGEND.at(at + below);
            // The callback keeps its own copy of the key, as it runs long after this loop.
            const QString group = key;
            const auto box = make<ZdCheckboxColor>(ZdCheckboxColor::Options{
                .color = color, .label = lang->get(group), .onClick = {this, [this, group](bool selected) {
                                                                           clickedGroupCheckBox(selected, group);
                                                                       }}});
            // A name that is longer in some language gets its room, and the next column stays clear of it.
            box->setTextWidth(std::max(LABEL_WIDTH, box->myLabel()->textWidth() + LABEL_GAP));
            column->addMC(box, {.extraOffset = below == 1 ? 5.0 : 0.0});
            _checkboxes.push_back(box);
        }
    }
    const auto last = _myColorCheckboxRow->addMC(make<YColumn>());
    const auto all = make<ZdCheckboxColor>(
        ZdCheckboxColor::Options{.color = BaseStyles::colorBlack,
                                 .label = lang->get("checkBoxAllGroups"),
                                 .onClick = {this, &PeriodicSystemDocClass_579::clickedCheckboxAllGroups}});
    all->enableAutoSize();
    last->addMC(all);
    // Has to stay the last box: clickedCheckboxAllGroups reaches the category boxes by their
    // LEGEND positions, 0 to 9.
    _checkboxes.push_back(all);
    // Laid out before the width is measured, because the right edge depends on where the columns
    // stand.
    _myColorCheckboxRow->positionObjects();
    // Where the names of a language make the legend wider than its bar allows, it stands in the middle.
    const double width = _myColorCheckboxRow->getBounds(_myColorCheckboxRow).right();
    // A legend 30 narrower than the tool would have 15 left at each side, which is less than 20,
    // so x becomes 15. One that leaves more room keeps 20.
    _myColorCheckboxRow->setPosition(std::min(LEGEND_PLACE.x(), (getFixedBounds().width() - width) / 2),
                                     LEGEND_PLACE.y());
    _app->addChild(_myColorCheckboxRow);
}

Ref<InfoWindow> PeriodicSystemDocClass_579::makeInfoWindow()
{
    // Added after the table and the legend, the window lies over them. appInit already makes one,
    // so the first press finds a window to destroy.
    return _app->addChild(make<InfoWindow>(Callback<void()>{this, &PeriodicSystemDocClass_579::onCloseInfoWindow}, lang,
                                           assetLibrary, Ref<IToolsIntface>(toolBridge)));
}

/// A faded-out cell is hidden once its fade ends, so that it takes no press; it keeps its place in the grid.
void PeriodicSystemDocClass_579::clickedGroupCheckBox(bool selected, const QString& group)
{
    for (const auto& cell : _elements) {
        if (cell->periodicGroup() != group)
            continue;
        // Made visible before the fade begins, since a hidden cell would fade in unseen.
        if (selected)
            cell->setVisible(true);
        // Held weakly, so that the callback of a running fade does not itself keep a cell alive
        // that destroy has dropped.
        const Weak<Element> faded = cell;
        Tween::to(cell, FADE, {.alpha = selected ? 1.0 : 0.0, .onComplete = {this, [faded, selected] {
                                                                                 if (faded)
                                                                                     faded->setVisible(selected);
                                                                             }}});
    }
}

void PeriodicSystemDocClass_579::clickedCheckboxAllGroups(bool selected)
{
    // Stops before the last entry of _checkboxes, which is the pressed box itself.
    for (std::size_t box = 0; box < LEGEND.size(); ++box)
        _checkboxes.at(box)->setSelected(selected);
    for (const char* group : CATEGORIES)
        clickedGroupCheckBox(selected, group);
}

void PeriodicSystemDocClass_579::clickedElement(const Ref<Element>& element)
{
    // The lock lasts from the press until onCloseInfoWindow, so a press on another cell is ignored
    // while the window grows, stands open or shrinks.
    if (!_allowedToClick)
        return;
    // A new window for each press, so that no page or video of the previous element is carried
    // over.
    _myInfoWindow->destroy();
    _myInfoWindow = makeInfoWindow();
    _allowedToClick = false;
    _myInfoWindow->setupInfoWindow(element);
    // Starts as a point at the pressed cell. Place and scale share one tween, so the window
    // reaches (0, 0) and its full size together.
    _myInfoWindow->setScale(0);
    _myInfoWindow->setPosition(InfoWindow::origin(*element));
    _myInfoWindow->setVisible(true);
    Tween::to(_myInfoWindow, GROW,
              {.x = 0, .y = 0, .scale = 1, .onComplete = {this, &PeriodicSystemDocClass_579::onOpened}});
}

void PeriodicSystemDocClass_579::onOpened()
{
    _myInfoWindow->addYoutubePage();
}

void PeriodicSystemDocClass_579::onCloseInfoWindow()
{
    _allowedToClick = true;
}

void PeriodicSystemDocClass_579::setLoadedData(const Xml& state)
{
    // One that came before start-up gives way to the empty state, even when it cannot be read; a later one is written
    // back as it came. The state is read only to find out that it is one; nothing of it is restored.
    const bool beforeStart = std::exchange(_stateBeforeStart, false);
    // The flag is already down here, so even if this text cannot be read, the next state counts as
    // a later one.
    const QJsonObject data = XMLtoJsonObject(state);
    _stateLoaded = true;
    if (!beforeStart)
        _loadedStateData = data;
}

QString PeriodicSystemDocClass_579::saveState()
{
    return jsonObjectToXMLstring(_loadedStateData);
}

/// The table and its legend without the window, open or not.
Ref<Sprite> PeriodicSystemDocClass_579::getThumbnail()
{
    // This reference keeps the window alive while it has no parent.
    const auto window = _myInfoWindow;
    const auto holder = window ? window->parent() : Ref<DisplayObjectContainer>();
    if (holder)
        holder->removeChild(window);
    Ref<Sprite> picture;
    try {
        picture = ToolAppBase::getThumbnail();
    } catch (...) {
        // Put back on failure too, or an open window would be gone from the tool while presses
        // stay blocked.
        if (holder)
            holder->addChild(window);
        throw;
    }
    // addChild puts the window on top again, where makeInfoWindow had placed it.
    if (holder)
        holder->addChild(window);
    return picture;
}

void PeriodicSystemDocClass_579::destroy()
{
    for (const auto& cell : _elements) {
        // Stops a running fade, so that it does not go on changing a destroyed cell.
        Tween::killTweensOf(cell);
        cell->destroy();
    }
    _elements.clear();
    // Null when appInit never ran, like the legend row below.
    if (_myInfoWindow)
        _myInfoWindow->destroy();
    _myInfoWindow.reset();
    for (const auto& box : _checkboxes)
        box->destroy();
    _checkboxes.clear();
    if (_myColorCheckboxRow)
        _myColorCheckboxRow->destroy();
    _myColorCheckboxRow.reset();
    _myPeriodicSystem.reset();
    _loadedStateData = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
