/*
 * Builds a tool with two measuring cups, each with a row of buttons that pours, picks the unit
 * and, in the left row, shows or hides the second cup. Index 0 of _rows is the left side and index
 * 1 the right. A unit button leads to setUnit, which ticks it in its group and rewrites the cup's
 * markings. Saving gathers both cups, the ticked units and the number of cups into one object;
 * loading hands each part back and takes effect once at most.
 */
#include "tools/maatbeker/MaatbekerDocClass_418.h"

#include "platform/data/Values.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/maatbeker/MaatbekerComponent.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckButtonGroup.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

// Goes with MULTIPLIERS by index, so both must keep the same order. The keys serve as language
// keys, as button names and as the stored unit, so a renamed key no longer matches states saved
// before.
constexpr std::array UNIT_KEYS{"buttonL", "buttondl", "buttoncl", "buttonml"};
constexpr std::array MULTIPLIERS{0.1, 1.0, 10.0, 100.0};
constexpr double CUP_Y = -40, LEFT_CUP_X = 90, RIGHT_CUP_X = 470, RIGHT_ROW_X = 440;
constexpr double UNIT_WIDTH = 44, POUR_WIDTH = 90, COUNT_WIDTH = 110;

} // namespace

void registerMaatbeker()
{
    TabletToolLoader::add<MaatbekerDocClass_418>(418);
}

MaatbekerDocClass_418::MaatbekerDocClass_418()
{
    _languageType = "xml";
}

void MaatbekerDocClass_418::appInit()
{
    for (const bool right : {false, true}) {
        Row& row = _rows.at(right ? 1 : 0);
        // The row can be built before its cup exists because the button callbacks look the cup up
        // in _rows when pressed.
        buildRow(row, right);
        row.cup = _app->addChild(
            make<MaatbekerComponent>(assetLibrary->instanceClip("maatbeker_waterbekerMC"), assetLibrary));
        row.cup->setPosition(right ? RIGHT_CUP_X : LEFT_CUP_X, CUP_Y);
        row.cup->setName(right ? "rightCup" : "leftCup");
        row.cup->start();
    }
}

void MaatbekerDocClass_418::buildRow(Row& row, bool right)
{
    row.row = _menu->addChild(make<XRow>(0, 4));
    row.row->setX(right ? RIGHT_ROW_X : 0);
    row.row->setName(right ? "rightRow" : "leftRow");
    row.row
        ->addMC(make<ZdButton>(ZdButton::Options{
            .label = lang->get("vullen"),
            .width = POUR_WIDTH,
            .onClick = {this, [this, right] { _rows.at(right ? 1 : 0).cup->fillCupToRandomValue(); }}}))
        ->setName("vullen");
    // The group holds the unit buttons alone; the pour and count buttons stay outside it.
    row.group = make<ZdCheckButtonGroup>();
    for (std::size_t unit = 0; unit < UNIT_KEYS.size(); ++unit) {
        const int index = int(unit);
        const auto button = row.row->addMC(make<ZdButton>(
            ZdButton::Options{.label = lang->get(UNIT_KEYS.at(unit)),
                              .width = UNIT_WIDTH,
                              .onClick = {this, [this, right, index] { setUnit(_rows.at(right ? 1 : 0), index); }},
                              .multiLine = false}));
        // The right row's names end in R, as in "buttondlR", the same form that checkedUnit stores
        // and tickStoredUnit compares.
        button->setName(QString(UNIT_KEYS.at(unit)) + (right ? "R" : ""));
        row.units.at(unit) = button;
        row.group->registerButton(button);
    }
    // Ticks litres directly instead of through setUnit, which needs the cup; the cup's start()
    // sets the matching labels for multiplier 0.1 itself.
    row.group->setSelectedItem(0);
    // The button sits in the left row because showCups hides the right one, and with it the way
    // back to two cups.
    if (!right) {
        _countButton = row.row->addMC(
            make<ZdButton>(ZdButton::Options{.label = lang->get("bekers1"),
                                             .width = COUNT_WIDTH,
                                             .onClick = {this, [this] { showCups(_cupsVisible == 2 ? 1 : 2); }}}),
            {.extraOffset = 5});
        _countButton->setName("cupCount");
    }
    // Lays the row out once all its buttons are in.
    row.row->positionObjects();
}

void MaatbekerDocClass_418::setUnit(Row& row, int unit)
{
    row.group->setSelectedItem(unit);
    row.cup->setupLabels(MULTIPLIERS.at(std::size_t(unit)), lang->get(UNIT_KEYS.at(std::size_t(unit))));
}

void MaatbekerDocClass_418::showCups(int count)
{
    // Any count other than 1 means two cups. The right cup is merely hidden: it keeps its water
    // and is still saved.
    _cupsVisible = count == 1 ? 1 : 2;
    const Row& right = _rows.at(1);
    right.cup->setVisible(_cupsVisible == 2);
    right.row->setVisible(_cupsVisible == 2);
    // The label offers the other choice: "bekers1" while two cups show, "bekers2" while one does.
    _countButton->setLabelText(lang->get(_cupsVisible == 2 ? "bekers1" : "bekers2"));
}

std::optional<QString> MaatbekerDocClass_418::checkedUnit(const Row& row, bool right) const
{
    std::optional<QString> found;
    for (std::size_t unit = 0; unit < UNIT_KEYS.size(); ++unit) {
        if (!row.units.at(unit)->checked())
            continue;
        // The left row names the first ticked, the right row the last; a group ticks only one.
        found = QString(UNIT_KEYS.at(unit)) + (right ? "R" : "");
        if (!right)
            break;
    }
    return found;
}

QString MaatbekerDocClass_418::saveState()
{
    QJsonObject state{{"version", 1},
                      {"leftCup", _rows.at(0).cup->saveState()},
                      {"rightCup", _rows.at(1).cup->saveState()},
                      {"cupsVisible", _cupsVisible}};
    // With no unit ticked the key is left out, and loading such a state leaves the row without a
    // tick.
    if (const auto left = checkedUnit(_rows.at(0), false))
        state["checkedButton"] = *left;
    if (const auto right = checkedUnit(_rows.at(1), true))
        state["checkedButtonR"] = *right;
    return jsonObjectToXMLstring(state);
}

void MaatbekerDocClass_418::tickStoredUnit(Row& row, const QJsonValue& stored, bool right)
{
    // Clears the tick that buildRow set, so a missing or unknown name ends with none ticked, while
    // the markings keep the labels they had.
    row.group->deselectAll();
    for (std::size_t unit = 0; unit < UNIT_KEYS.size(); ++unit) {
        if (stored.toString() == QString(UNIT_KEYS.at(unit)) + (right ? "R" : ""))
            setUnit(row, int(unit));
    }
}

void MaatbekerDocClass_418::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    // A refused state returns before _stateApplied is set, so a valid one that comes later is
    // still taken; after that, further states are ignored.
    if (_stateApplied || !data.contains("version") || toNumber(data["version"]) > 1)
        return;
    _stateApplied = true;
    // A part that is missing or no object is passed over, and that cup goes on as it was.
    if (data["leftCup"].isObject())
        _rows.at(0).cup->loadState(data["leftCup"].toObject());
    if (data["rightCup"].isObject())
        _rows.at(1).cup->loadState(data["rightCup"].toObject());
    // A stored 1 hides the right cup and any other value shows both; without the key nothing
    // changes.
    if (data.contains("cupsVisible"))
        showCups(toNumber(data["cupsVisible"]) == 1 ? 1 : 2);
    tickStoredUnit(_rows.at(0), data["checkedButton"], false);
    tickStoredUnit(_rows.at(1), data["checkedButtonR"], true);
}

void MaatbekerDocClass_418::destroy()
{
    for (Row& row : _rows) {
        // The unit buttons and the count button have references of their own beside the row, so
        // they are released separately.
        destroyAndReset(row.group, row.row, row.cup);
        for (auto& button : row.units)
            destroyAndReset(button);
    }
    destroyAndReset(_countButton);
    ToolAppBase::destroy();
}

} // namespace vistrel
