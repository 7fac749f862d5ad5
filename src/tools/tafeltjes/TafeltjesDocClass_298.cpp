/*
 * Draws a times-table grid in which one pressed cell decides everything shown: the lit rectangle,
 * the two factors on the edges and the sum both ways round. A press, a click on a checkbox and a
 * stored state all end in update(), which redraws the cells and the sums from _pick and the two
 * checkboxes. Those clips and boxes come from appInit(), so it has to run before a redraw, a save
 * or a load.
 */
#include "tools/tafeltjes/TafeltjesDocClass_298.h"

#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

constexpr int VERSION = 1;
constexpr double BOX_GAP = 20;

/// A factor from a stored state: a whole number on the grid, or nothing, so that the pick stays as it was.
std::optional<int> storedFactor(const QJsonValue& value)
{
    const double number = toNumber(value);
    // The range test comes before the cast, so no number outside the grid is turned into an int. A
    // stored 7 gives 7, while 7.5, 0 and 11 give nothing.
    if (number >= 1 && number <= TafeltjesDocClass_298::SIDE && number == std::trunc(number))
        return int(number);
    return std::nullopt;
}

} // namespace

QString TimesGridPick::factorIn(int column, int row) const
{
    // With x = 4 and y = 3, the cell at column 1, row 3 reads 3 and the cell at column 4, row 1
    // reads 4. For the pick 1 x 1 both tests point at the corner cell, which gets a single 1.
    if (column == 1 && row == y)
        return QString::number(y);
    if (row == 1 && column == x)
        return QString::number(x);
    return {};
}

QString TimesGridPick::sum() const
{
    return QString("%1 x %2 = %3").arg(x).arg(y).arg(x * y);
}

QString TimesGridPick::turnedSum() const
{
    return QString("%1 x %2 = %3").arg(y).arg(x).arg(x * y);
}

void registerTafeltjes()
{
    TabletToolLoader::add<TafeltjesDocClass_298>(298);
}

TafeltjesDocClass_298::TafeltjesDocClass_298()
{
    _languageType = "xml";
}

void TafeltjesDocClass_298::appInit()
{
    _content = _app->addChild(assetLibrary->instanceClip("tafeltjesArt_content"));
    _grid = _content->find<MovieClip>("grid");
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            const auto clip = _grid->addChild(assetLibrary->instanceClip("tafeltjesArt_cijferObjectBlauw"));
            clip->setPosition(column * STEP, row * STEP);
            // With its children deaf to the mouse, the cell clip itself is the target of a press,
            // and that is what gridPressed() compares with.
            clip->setMouseChildren(false);
            // Clips are laid out from the top down but the tables count from the bottom up: row 0
            // gets thisY 10 and row 9 gets thisY 1.
            _cells.push_back({.clip = clip, .thisX = column + 1, .thisY = SIDE - row});
        }
    }
    _row = _menu->addChild(make<XRow>(0, BOX_GAP));
    _resultsBox = _row->addMC(
        make<ZdCheckbox>(lang->get("uitkomstZichtbaar"), Callback<void()>{this, &TafeltjesDocClass_298::update}));
    _resultsBox->setName("uitkomstZichtbaar");
    _resultsBox->setSelected(true);
    _sumBox = _row->addMC(
        make<ZdCheckbox>(lang->get("somZichtbaar"), Callback<void()>{this, &TafeltjesDocClass_298::update}));
    _sumBox->setName("somZichtbaar");
    _sumBox->setSelected(true);
    _row->positionObjects();
    activateListeners(true);
}

void TafeltjesDocClass_298::activateListeners(bool state)
{
    // There is no grid before appInit() has run.
    if (!_grid)
        return;
    if (state)
        _grid->addEventListener(MouseEvent::MOUSE_DOWN, {this, &TafeltjesDocClass_298::gridPressed});
    else
        _grid->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &TafeltjesDocClass_298::gridPressed});
}

void TafeltjesDocClass_298::gridPressed(MouseEvent& event)
{
    event.stopPropagation();
    // A press between the cells, on the grid's own frame, picks nothing.
    const auto cell = std::ranges::find_if(_cells, [&](const Cell& each) { return each.clip == event.target; });
    if (cell == _cells.end())
        return;
    _pick = {.x = cell->thisX, .y = cell->thisY};
    update();
}

void TafeltjesDocClass_298::update()
{
    updateClips();
    showSom();
}

void TafeltjesDocClass_298::updateClips()
{
    const bool factors = _sumBox->selected();
    for (Cell& cell : _cells) {
        const auto face = cell.clip->find<MovieClip>("vlak");
        if (_pick.lights(cell.thisX, cell.thisY)) {
            // Only a cell that lights up now puffs.
            if (cell.onState == 0)
                cell.clip->find<MovieClip>("wolkAnim")->gotoAndPlay(2);
            // Set only after the test above, which needs the state left by the previous pick.
            // Going from 3 x 3 to 4 x 3 puffs just the three new cells in column 4.
            cell.onState = 1;
            face->gotoAndStop(2);
        } else {
            face->gotoAndStop(1);
            cell.onState = 0;
        }
        // Every cell is written, also with an empty text, so the factors of the previous pick
        // disappear.
        cell.clip->find<TextField>("cijfer")->setText(factors ? _pick.factorIn(cell.thisX, cell.thisY) : QString());
    }
}

void TafeltjesDocClass_298::showSom()
{
    const auto som1 = _content->find<TextField>("som1"), som2 = _content->find<TextField>("som2");
    const bool shown = _resultsBox->selected();
    som1->setVisible(shown);
    som2->setVisible(shown);
    if (!shown)
        return;
    som1->setText(_pick.sum());
    som2->setText(_pick.turnedSum());
}

QString TafeltjesDocClass_298::saveState()
{
    return jsonObjectToXMLstring(QJsonObject{{"version", VERSION},
                                             {"checkboxUitkomstZichtbaar", _resultsBox->selected()},
                                             {"checkboxSomZichtbaar", _sumBox->selected()},
                                             {"yNumber", _pick.y},
                                             {"xNumber", _pick.x}});
}

void TafeltjesDocClass_298::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    // A refused state leaves _stateApplied false, so a later one can still be taken. Once one has
    // been applied, further states are ignored.
    if (_stateApplied || !data.contains("version") || toNumber(data["version"]) > VERSION)
        return;
    _stateApplied = true;
    if (data.contains("checkboxUitkomstZichtbaar"))
        _resultsBox->setSelected(data["checkboxUitkomstZichtbaar"].toBool());
    if (data.contains("checkboxSomZichtbaar"))
        _sumBox->setSelected(data["checkboxSomZichtbaar"].toBool());
    // Each factor is judged by itself: a bad y keeps the present row while a good x is still taken
    // over.
    if (const auto y = storedFactor(data["yNumber"]))
        _pick.y = *y;
    if (const auto x = storedFactor(data["xNumber"]))
        _pick.x = *x;
    update();
}

void TafeltjesDocClass_298::destroy()
{
    // The listener has to go while _grid is still set, because activateListeners() does nothing
    // without it.
    activateListeners(false);
    _cells.clear();
    destroyAndReset(_row, _resultsBox, _sumBox, _grid, _content);
    ToolAppBase::destroy();
}

} // namespace vistrel
