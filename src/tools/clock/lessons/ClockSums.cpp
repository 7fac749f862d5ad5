#include "tools/clock/lessons/ClockSums.h"

#include "tools/clock/view/ClockControls.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

constexpr int COLUMNS = 3, ROWS = 2;
constexpr double BUTTON_WIDTH = 145;

struct Step {
    int minutes;
    const char* label;
};
constexpr std::array<Step, 5> STEPS{
    {{1, "per1minuut"}, {5, "per5minuten"}, {10, "per10minuten"}, {15, "per15minuten"}, {30, "per30minuten"}}};

QString clockKey(std::size_t index)
{
    return QString("clockApp%1").arg(index + 1);
}

} // namespace

ClockSums::ClockSums(const ClockContext& context, const Variant& variant)
    : ClockLesson(context), _sameStepGenerates(variant.sameStepGenerates)
{
    for (int index = 0; index < COLUMNS * ROWS; ++index)
        _clocks.push_back(addClock(variant.layout,
                                   {index % COLUMNS * AREA.width() / COLUMNS, index / COLUMNS * AREA.height() / ROWS}));
    buildMenu();
    selectStep(0);
    generate();
}

void ClockSums::buildMenu()
{
    const auto options = make<YColumn>(0, 10);
    for (int index = 0; index < int(STEPS.size()); ++index) {
        const Callback<void()> onClick{this, [this, index] { stepPressed(index); }};
        _stepButtons.push_back(options->addMC(make<ZdRadioButton>(_context.text(STEPS.at(index).label), onClick)));
        _stepButtons.back()->setControlledByRadioGroup(true);
    }
    const QString title = _context.text("somInstellingen");
    const auto row = _context.menu->addChild(make<XRow>(0, 5));
    _settings = _context.menu->addChild(make<ZdFlyoutArea>(
        {.content = options, .titleBar = true, .title = title, .closeButton = true, .closeOnClickOutside = true}));
    row->addMC(make<ZdButton>(
        {.label = _context.text("genereerSommen"), .width = BUTTON_WIDTH, .onClick = {this, &ClockSums::generate}}));
    _showAll =
        row->addMC(make<ZdButton>({.width = BUTTON_WIDTH, .onClick = {this, [this] { showAnswers(!_answersShown); }}}));
    row->addMC(ClockControls::menuButton(title, {this, [this] { _settings->toggleVisibility(); }}),
               {.attached = _settings});
}

void ClockSums::stepPressed(int index)
{
    if (index == _stepIndex && !_sameStepGenerates)
        return;
    _settings->close();
    selectStep(index);
    generate();
}

void ClockSums::selectStep(int index)
{
    if (index < 0 || index >= int(STEPS.size()))
        return;
    _stepIndex = index;
    for (const auto& button : _stepButtons)
        button->setSelected(button == _stepButtons.at(index));
}

void ClockSums::generate()
{
    for (const auto& clock : _clocks)
        clock->setTime(ClockTime::random(STEPS.at(_stepIndex).minutes));
    showAnswers(false);
}

void ClockSums::showAnswers(bool shown)
{
    for (const auto& clock : _clocks)
        clock->setWordsMode(shown ? WordsMode::Words : WordsMode::Hidden);
    noteAnswersShown(shown);
}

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
    if (!hasAll(state, keys))
        return;
    selectStep(toInt(state["selectedTime"]));
    for (std::size_t index = 0; index < _clocks.size(); ++index)
        _clocks[index]->load(state[clockKey(index)].toObject());
    noteAnswersShown(toInt(state["showTimeInTekstMode"]) == int(WordsMode::Words));
}

} // namespace vistrel
