/*
 * Builds the screen on which a practice run is set up, and turns what is selected there into the
 * numbers the exercises are made from. The constructor lays headings and tiles out in two columns,
 * gives the choices that need one a callback to the settings controller or to markChoices(), and
 * sets the starting selection. Radio choices live in their groups and are copied to the tiles by
 * markChoices(), while a checkbox tile holds its own state. Saved state goes back through the same
 * groups and tiles, after which keepOneOn() and then markChoices() bring the screen into line.
 */
#include "tools/moment/Views/PracticeModeSettingsView.h"

#include "core/style/BaseStyles.h"
#include "tools/moment/Controllers/PracticeModeSettingsController.h"
#include "tools/moment/Controllers/WeightController.h"
#include "tools/moment/Models/MomentRules.h"
#include "tools/moment/MomentDocClass_476.h"
#include "tools/moment/Views/ToolPlayFieldView.h"
#include "widgets/ui/choices/ZdCheckboxBlock.h"
#include "widgets/ui/choices/ZdRadioButtonBlock.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <QJsonArray>

namespace vistrel::moment {

namespace {

// The tile widths are chosen against these columns: three tiles of 120 end at 30 + 2 * 128 + 120 =
// 406, short of RIGHT, and five of 64 end at 470 + 4 * 72 + 64 = 822, inside the field's 850.
constexpr double LEFT = 30, RIGHT = 470, TOP = 24, ROW = 104, TILE = 40, TILE_GAP = 8, HEADING = 28;
// In the order of the _kinds tiles. saveState() and loadState() tie fixed keys to the indexes 0, 1
// and 2, so a new order here would put saved choices on the wrong tiles.
constexpr std::array<int, 3> KIND_NUMBERS{1, 2, 5};

// Row 3 starts at 24 + 3 * 104 = 336; its tiles begin HEADING lower, at 364, and end at 404.
double rowY(int row)
{
    return TOP + ROW * row;
}

} // namespace

PracticeModeSettingsView::PracticeModeSettingsView(const Ref<MomentDocClass_476>& tool) : _tool(tool)
{
    setName("practiceModeSelectionView");
    graphics().lineStyle(1, BaseStyles::colorBlue_50);
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, ToolPlayFieldView::WIDTH, ToolPlayFieldView::INSTRUCTION_HEIGHT);
    graphics().endFill();
    graphics().lineStyle();
    const Ref<PracticeModeSettingsController> controller = tool->practiceModeSettingsController();
    const bool primary = MomentDocClass_476::primary();
    // Shared by the radio groups for labels, mode and number of exercises: a new choice in one of
    // them repaints the tiles of all.
    const auto marked = Callback<void()>{this, &PracticeModeSettingsView::markChoices};

    heading("labels", {LEFT, rowY(0)});
    _labels = choices({tool->text("none"), tool->text("ruler"), tool->text("markers")}, "practiceLabel",
                      {LEFT, rowY(0) + HEADING}, 120, marked);
    _labels.group->selectItem(0);
    heading("display", {LEFT, rowY(1)});
    double x = LEFT;
    const QString unit = tool->weightController()->weightPostfix();
    _weight = block(tool->text("weight") + " (" + unit + ")", "practiceWeight", {x, rowY(1) + HEADING}, 120, {});
    // x moves on only past tiles that are made, so without the force tile the formula tile takes
    // its place at 158 instead of standing at 286.
    x += 120 + TILE_GAP;
    if (!primary) {
        _force = block(tool->text("force") + " (N)", "practiceForce", {x, rowY(1) + HEADING}, 120, {});
        x += 120 + TILE_GAP;
    }
    _formula =
        block(tool->text(primary ? "formulasPO" : "formulasVO"), "practiceFormulas", {x, rowY(1) + HEADING}, 120, {});
    _weight->setSelected(true);
    if (_force)
        _force->setSelected(true);
    if (!primary) {
        heading("weightUnit", {LEFT, rowY(2)});
        _units =
            choices({tool->text("kilogram") + " (kg)", tool->text("pound") + " (lb)"}, "practiceUnit",
                    {LEFT, rowY(2) + HEADING}, 184, {controller, &PracticeModeSettingsController::weightUnitChanged});
    }
    // Primary education has no unit row, so the mode row moves up into its place, to y 232 instead
    // of 336.
    const int modeRow = primary ? 2 : 3;
    heading("practiceModeSelection", {LEFT, rowY(modeRow)});
    _mode =
        choices({tool->text("yes"), tool->text("no")}, "practiceMode", {LEFT, rowY(modeRow) + HEADING}, 120, marked);
    _mode.group->selectItem(0);

    heading("numberOfExercises", {RIGHT, rowY(0)});
    _exercises = choices({"5", "10", "15", "20", "25"}, "numberOfExercises", {RIGHT, rowY(0) + HEADING}, 64, marked);
    _exercises.group->selectItem(0);
    heading("numberOfCounterWeights", {RIGHT, rowY(1)});
    for (int count = 1; count <= NUMBER_CHOICES; ++count) {
        _numbers.push_back(block(QString::number(count), QString("counterWeights%1").arg(count),
                                 {RIGHT + (64 + TILE_GAP) * (count - 1), rowY(1) + HEADING}, 64,
                                 {controller, &PracticeModeSettingsController::counterWeightCheckboxClicked}));
        // 1 to 4 start on and 5 starts off.
        _numbers.back()->setSelected(count < NUMBER_CHOICES);
    }
    heading("typeOfWeights", {RIGHT, rowY(2)});
    for (std::size_t kind = 0; kind < KIND_NUMBERS.size(); ++kind) {
        // The text stays empty until setUnit() below writes number and unit.
        _kinds.push_back(block(QString(), QString("weightType%1").arg(KIND_NUMBERS.at(kind)),
                               {RIGHT + (96 + TILE_GAP) * double(kind), rowY(2) + HEADING}, 96,
                               {controller, &PracticeModeSettingsController::weightTypeCheckboxClicked}));
        _kinds.back()->setSelected(KIND_NUMBERS.at(kind) != 5);
    }
    // Needs _weight and the filled _kinds, so it comes after both are built.
    setUnit(unit, false);
    markChoices();
}

Ref<Sprite> PracticeModeSettingsView::heading(const QString& key, QPointF at)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto label = addChild(make<ZdLabelSizeColor>(tool->text(key) + ":", 16, BaseStyles::colorBlue));
    label->setPosition(at);
    return label;
}

// Makes a row of radio tiles and the group that holds their choice. A tile gets the same index in
// `blocks` as its turn in the group, and markChoices() relies on that when it compares the index
// with the group's selected id.
PracticeModeSettingsView::Choices PracticeModeSettingsView::choices(const QStringList& texts, const QString& name,
                                                                    QPointF at, double width, Callback<void()> onUpdate)
{
    Choices made{.group = make<ZdRadioGroup>(std::move(onUpdate))};
    for (int index = 0; index < texts.size(); ++index) {
        const auto tile = addChild(make<ZdRadioButtonBlock>(
            ZdRadioButtonBlock::Options{.width = width, .height = TILE, .text = texts.at(index)}));
        tile->setName(QString("%1%2").arg(name).arg(index));
        tile->setPosition(at.x() + (width + TILE_GAP) * index, at.y());
        made.group->addItem(tile);
        made.blocks.push_back(tile);
    }
    return made;
}

Ref<ZdCheckboxBlock> PracticeModeSettingsView::block(const QString& text, const QString& name, QPointF at, double width,
                                                     Callback<void()> onClick)
{
    const auto tile = addChild(make<ZdCheckboxBlock>(text, QSizeF(width, TILE), std::move(onClick)));
    tile->setName(name);
    tile->setPosition(at);
    return tile;
}

// Only texts change: with "lb" the second kind reads "2 (lb)" or "2 lb", but exerciseChoice()
// still gives 2000 for it.
void PracticeModeSettingsView::setUnit(const QString& unit, bool parenthesised)
{
    const Ref<MomentDocClass_476> tool = _tool;
    _weight->updateText(tool->text("weight") + " (" + unit + ")");
    for (std::size_t kind = 0; kind < _kinds.size(); ++kind) {
        const QString number = QString::number(KIND_NUMBERS.at(kind));
        _kinds.at(kind)->updateText(parenthesised ? number + " (" + unit + ")" : number + " " + unit);
    }
}

// Tile index 0 stands for the count 1, and a kind's number is multiplied by 1000 to give its mass.
// The starting selection gives counts 1, 2, 3, 4 and masses 1000, 2000. A list is empty when none
// of its tiles is on, which keepOneOn() prevents if it is called first.
ExerciseChoice PracticeModeSettingsView::exerciseChoice() const
{
    ExerciseChoice choice{.counts = {}, .masses = {}};
    for (std::size_t count = 0; count < _numbers.size(); ++count) {
        if (_numbers.at(count)->selected())
            choice.counts.push_back(int(count) + 1);
    }
    for (std::size_t kind = 0; kind < _kinds.size(); ++kind) {
        if (_kinds.at(kind)->selected())
            choice.masses.push_back(KIND_NUMBERS.at(kind) * 1000);
    }
    return choice;
}

int PracticeModeSettingsView::numberOfExercises() const
{
    // The ids 0 to 4 stand for 5 to 25, so id 2 gives 5 * 3 = 15. A negative id, for no choice,
    // counts as the first and gives 5.
    return 5 * (std::max(_exercises.group->selectedId(), 0) + 1);
}

void PracticeModeSettingsView::keepOneOn()
{
    if (std::ranges::none_of(_numbers, [](const auto& tile) { return tile->selected(); }))
        _numbers.front()->setSelected(true);
    if (std::ranges::none_of(_kinds, [](const auto& tile) { return tile->selected(); }))
        _kinds.front()->setSelected(true);
}

void PracticeModeSettingsView::markChoices()
{
    for (const Choices* set : {&_labels, &_units, &_mode, &_exercises}) {
        // Primary education has no unit group, and a group is also null until the constructor has
        // reached it.
        if (!set->group)
            continue;
        // A negative id matches no index, so all tiles of that group go off.
        const int selected = set->group->selectedId();
        for (std::size_t tile = 0; tile < set->blocks.size(); ++tile)
            set->blocks.at(tile)->setSelected(int(tile) == selected);
    }
}

// The counts are saved as a list in tile order, the kinds each under a key of their own;
// loadState() reads both forms back.
QJsonObject PracticeModeSettingsView::saveState() const
{
    QJsonArray numbers;
    for (const auto& tile : _numbers)
        numbers.append(tile->selected());
    return {{"visible", visible()},
            {"numberOfExercisesSelectedId", _exercises.group->selectedId()},
            {"numberOfCounterWeightsCheckboxCheckedStatus", numbers},
            {"weightTypeOneCheckboxBlockCheckedStatus", _kinds.at(0)->selected()},
            {"weightTypeTwoCheckboxBlockCheckedStatus", _kinds.at(1)->selected()},
            {"weightTypeFiveCheckboxBlockCheckedStatus", _kinds.at(2)->selected()},
            {"label", _labels.group->selectedId()},
            {"displayWeight", _weight->selected()},
            {"displayFormulas", _formula->selected()},
            {"mode", _mode.group->selectedId()}};
}

// A key that is absent leaves its control as it stands, so older or partial data changes only what
// it names. A radio value that is not a number is passed on as -1.
void PracticeModeSettingsView::loadState(const QJsonObject& data)
{
    if (data.contains("numberOfExercisesSelectedId"))
        _exercises.group->selectItem(data["numberOfExercisesSelectedId"].toInt(-1));
    // An absent list reads as empty and the loop does not run. A shorter list leaves the remaining
    // tiles alone, and entries past NUMBER_CHOICES are ignored.
    const QJsonArray numbers = data["numberOfCounterWeightsCheckboxCheckedStatus"].toArray();
    for (int count = 0; count < std::min<int>(NUMBER_CHOICES, int(numbers.size())); ++count)
        _numbers.at(std::size_t(count))->setSelected(numbers.at(count).toBool());
    if (data.contains("label"))
        _labels.group->selectItem(data["label"].toInt(-1));
    if (data.contains("displayWeight"))
        _weight->setSelected(data["displayWeight"].toBool());
    if (data.contains("displayFormulas"))
        _formula->setSelected(data["displayFormulas"].toBool());
    if (data.contains("mode"))
        _mode.group->selectItem(data["mode"].toInt(-1));
    // Must keep the order of KIND_NUMBERS, since the index picks the tile.
    const std::array<const char*, 3> kinds{"weightTypeOneCheckboxBlockCheckedStatus",
                                           "weightTypeTwoCheckboxBlockCheckedStatus",
                                           "weightTypeFiveCheckboxBlockCheckedStatus"};
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        if (data.contains(kinds.at(kind)))
            _kinds.at(kind)->setSelected(data[kinds.at(kind)].toBool());
    }
    // A run needs at least one count and one kind.
    keepOneOn();
    // Comes last, when the groups have their final ids.
    markChoices();
}

// The groups are not children of this sprite, so removeChildren() does not reach them and they are
// destroyed by hand.
void PracticeModeSettingsView::destroy()
{
    for (const Choices* set : {&_labels, &_units, &_mode, &_exercises}) {
        if (set->group)
            set->group->destroy();
    }
    removeChildren();
    removeFromParent();
}

} // namespace vistrel::moment
