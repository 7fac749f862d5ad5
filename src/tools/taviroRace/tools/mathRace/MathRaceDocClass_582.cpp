/*
 * Sets up the math race on top of RaceBaseClass and turns the sum generator's results into race
 * questions. The settings page and the flyout write to the shared settingsModel, which
 * generateQuestions() reads at a start. It stores the template in _sumString, from which
 * generateQuestion() makes one question at a time, so the template has to be set first.
 */
#include "tools/taviroRace/tools/mathRace/MathRaceDocClass_582.h"

#include "core/util/data/ArrayUtil.h"
#include "core/util/math/SumGenerator.h"
#include "tools/taviroRace/RaceRules.h"
#include "tools/taviroRace/tools/mathRace/views/MathRaceSettingsFlyOutView.h"
#include "tools/taviroRace/tools/mathRace/views/MathRaceSettingsView.h"
#include "tools/taviroRace/tools/mathRace/views/MathRaceView.h"
#include "tools/taviroRace/views/RaceWinnerView.h"

namespace vistrel {

MathRaceDocClass_582::MathRaceDocClass_582()
{
    id = ID;
    stageStandClipName = PODIUM;
}

void MathRaceDocClass_582::appInit()
{
    // Made before the flyout, whose constructor takes this button.
    settingsButton = makeSettingsButton(800);
    settingsView = make<MathRaceSettingsView>(lang, config, settingsModel, assetLibrary);
    settingsFlyoutView = make<MathRaceSettingsFlyOutView>(settingsModel, settingsButton, lang);
    constexpr double STAND_Y = 48;
    constexpr Rgb NAME_COLOR = 0x2165AE;
    raceWinnersView = make<RaceWinnerView>(RaceWinnerView::Options{
        .stageStand = assetLibrary->instanceClip(stageStandClipName),
        .standAt = {0, STAND_Y},
        .places = {{{{360, 100}, TextAlign::Center}, {{205, 200}, TextAlign::Right}, {{515, 210}, TextAlign::Left}}},
        .color = NAME_COLOR});
    raceView = make<MathRaceView>(Ref<RaceBaseClass>(this));
    RaceBaseClass::appInit();
}

void MathRaceDocClass_582::generateQuestions()
{
    // A race can start with no operator chosen; it then uses all four.
    if (settingsModel->operators.isEmpty())
        settingsModel->operators = {"x", "-", "+", ":"};
    const int max = settingsModel->max.value_or(MathRaceSettingsView::NUMBERS.front());
    // Written back, so that the model holds the number really used when none was chosen.
    settingsModel->max = max;
    _sumString = RaceRules::mathTemplate(max, settingsModel->operators, settingsModel->resultsPolarity);
    const bool positive = RaceRules::mathPositive(settingsModel->resultsPolarity);
    // Both flags are set at every start, so a positive race leaves nothing behind for a later
    // negative or mixed one.
    sumGeneratorSettings->setForcePositiveWrongAnswers(positive);
    sumGeneratorSettings->setForcePositiveOutcome(positive);
    RaceBaseClass::generateQuestions();
}

Ref<RaceQuestionModel> MathRaceDocClass_582::generateQuestion()
{
    // When the generator finds no sum, the caller gets an empty reference instead of a question.
    if (!sumGenerator->generateSum(_sumString))
        return {};
    const auto result = sumGenerator->getResult();
    auto question = make<RaceQuestionModel>();
    question->answers = ArrayUtil::shuffleArray(ArrayUtil::shuffleArray(result->allAnswers));
    QString line = result->getSumString();
    // Changes the sign in the shown line alone; the answers and the solution stay as generated.
    if (const auto at = line.indexOf(':'); at >= 0)
        line.replace(at, 1, divideSign());
    question->question = line;
    question->solution = result->rightAnswer;
    return question;
}

} // namespace vistrel
