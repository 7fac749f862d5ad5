/*
 * Fills the area with a grid of clocks and the menu strip with buttons to draw new times, show the
 * answers and pick a step in minutes. A choice of step, by the user or by chooseStep, goes through
 * the drop-down or the radio group, whose callback leads to stepChosen and from there to generate.
 * The clocks hold their own times and words; the lesson itself keeps only the step and whether the
 * answers are shown. The menu has to be built before the first step is chosen, since that choice
 * draws the first times and labels the answer button.
 */
#include "tools/clock/lessons/ClockSums.h"

#include "tools/clock/view/ClockControls.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/lists/TextListItems.h"
#include "widgets/ui/lists/ZdDropDown.h"

namespace vistrel {

namespace {

constexpr int COLUMNS = 3, ROWS = 2;
constexpr double BUTTON_WIDTH = 145;

struct Step {
    int minutes;
    const char* label;
};
// The position in this table is what the choosers report and what is saved as "selectedTime", so
// another order would change the meaning of saved states. Each step divides 60, which
// ClockTime::random relies on.
constexpr std::array<Step, 5> STEPS{
    {{1, "per1minuut"}, {5, "per5minuten"}, {10, "per10minuten"}, {15, "per15minuten"}, {30, "per30minuten"}}};

// Counts from one: index 0 gives "clockApp1". Both save and load use it, so the keys stay the
// same.
QString clockKey(std::size_t index)
{
    return QString("clockApp%1").arg(index + 1);
}

} // namespace

ClockSums::ClockSums(const ClockContext& context, const Variant& variant) : ClockLesson(context)
{
    // Row by row from the top left. Index 4 is column 1 of row 1, at x = 1 * 850 / 3, about 283,
    // and y = 1 * 500 / 2 = 250.
    for (int index = 0; index < COLUMNS * ROWS; ++index)
        _clocks.push_back(addClock(variant.layout,
                                   // NOLINTNEXTLINE(bugprone-integer-division): the row
                                   {index % COLUMNS * AREA.width() / COLUMNS, index / COLUMNS * AREA.height() / ROWS}));
    buildMenu(variant.stepControl);
    chooseStep(0);
}

void ClockSums::buildMenu(StepControl control)
{
    const auto row = _context.menu->addChild(make<XRow>(0, 5));
    row->addMC(make<ZdButton>(
        {.label = _context.text("genereerSommen"), .width = BUTTON_WIDTH, .onClick = {this, &ClockSums::generate}}));
    // Made without a label, which noteAnswersShown sets. The callback reads _answersShown at the
    // press, so one button serves both ways.
    _showAll =
        row->addMC(make<ZdButton>({.width = BUTTON_WIDTH, .onClick = {this, [this] { showAnswers(!_answersShown); }}}));
    QStringList labels;
    for (const Step& step : STEPS)
        labels << _context.text(step.label);
    const QString title = _context.text("somInstellingen");
    // Just one of the two choosers is made. The other's member stays null, and chooseStep tells by
    // _dropDown which one there is.
    control == StepControl::DropDown ? addDropDown(*row, title, labels) : addRadioButtons(*row, title, labels);
}

void ClockSums::addDropDown(XRow& row, const QString& title, const QStringList& labels)
{
    _dropDown = row.addMC(
        make<ZdDropDown>({.list = {.data = ZdList::dataList(labels),
                                   .itemClass = listItemClass<ZdListItemCheckBox>,
                                   .onSelect = {this, [this](int index, const QString&) { stepChosen(index); }},
                                   .itemWidth = 170,
                                   .padding = {5, 3, 0, 0}},
                          .comboType = ZdDropDown::Type::Button,
                          .comboWidth = 180,
                          .comboText = title,
                          .listHeight = 200,
                          .acceptsText = false,
                          .titleBarActive = true,
                          .titleText = title,
                          .closeButtonActive = true}));
    _dropDown->activateListeners(true);
}

void ClockSums::addRadioButtons(XRow& row, const QString& title, const QStringList& labels)
{
    const auto options = make<YColumn>(0, 10);
    // The callback uses _settings, which is only made further down, so nothing may be selected in
    // the group before this method is done. The selected id serves as an index in STEPS, hence the
    // buttons are added in that order.
    _radioGroup = make<ZdRadioGroup>(Callback<void()>(this, [this] {
        _settings->close();
        stepChosen(_radioGroup->selectedId());
    }));
    for (const QString& label : labels)
        _radioGroup->addItem(options->addMC(make<ZdRadioButton>(label)));
    _settings = _context.menu->addChild(make<ZdFlyoutArea>(
        {.content = options, .titleBar = true, .title = title, .closeButton = true, .closeOnClickOutside = true}));
    row.addMC(ClockControls::menuButton(title, {this, [this] { _settings->toggleVisibility(); }}),
              {.attached = _settings});
}

void ClockSums::chooseStep(int index)
{
    // The index can come from a saved state. With five steps, 0 to 4 are known; a 7 gives the
    // drop-down -1 and leaves the radio group alone.
    const bool known = index >= 0 && index < int(STEPS.size());
    // A step that is none of the options keeps steps of one minute; the drop-down then ticks none.
    if (_dropDown)
        _dropDown->setSelectedItem(known ? index : -1);
    else if (known)
        _radioGroup->selectItem(index);
}

void ClockSums::stepChosen(int index)
{
    // Set before generate, which looks up the minutes by it.
    _stepIndex = index;
    generate();
}

void ClockSums::generate()
{
    for (const auto& clock : _clocks)
        clock->setTime(ClockTime::random(STEPS.at(_stepIndex).minutes));
    // New times start with their answers hidden, also when the old ones were in view.
    showAnswers(false);
}

void ClockSums::showAnswers(bool shown)
{
    for (const auto& clock : _clocks)
        clock->setWordsMode(shown ? WordsMode::Words : WordsMode::Hidden);
    noteAnswersShown(shown);
}

// Apart from showAnswers, so that load can bring the flag and the button in line without changing
// the words mode of the clocks.
void ClockSums::noteAnswersShown(bool shown)
{
    _answersShown = shown;
    _showAll->setText(_context.text(shown ? "uitkomstVerbergen" : "laatAllesZien"));
}

void ClockSums::save(QJsonObject& state) const
{
    for (std::size_t index = 0; index < _clocks.size(); ++index)
        state[clockKey(index)] = _clocks[index]->save();
    state["showTimeInTekstMode"] = int(_answersShown ? WordsMode::Words : WordsMode::Hidden);
    state["selectedTime"] = _stepIndex;
}

void ClockSums::load(const QJsonObject& state)
{
    QStringList keys{"showTimeInTekstMode", "selectedTime"};
    for (std::size_t index = 0; index < _clocks.size(); ++index)
        keys << clockKey(index);
    // All or nothing: if one of the clocks or settings is lacking, the lesson stays as it is.
    if (!hasAll(state, keys))
        return;
    // Before the clocks are loaded, because choosing a step can draw random times and hide the
    // answers. The other way round, the saved times would be lost.
    chooseStep(toInt(state["selectedTime"]));
    for (std::size_t index = 0; index < _clocks.size(); ++index)
        _clocks[index]->load(state[clockKey(index)].toObject());
    noteAnswersShown(toInt(state["showTimeInTekstMode"]) == int(WordsMode::Words));
}

} // namespace vistrel
