/*
 * Runs a race on plus and minus sums by setting up the views the base class uses and supplying its
 * questions. One list of six buttons holds all settings. buttonPressed turns a press into the
 * range and the three flags, writeChoice copies these to settingsModel, and generateQuestion reads
 * only the model. Listener requests made before appInit wait until its end.
 */
#include "tools/taviroRace/tools/monkeyRace/MonkeyRaceDocClass_543.h"

#include "core/style/BaseStyles.h"
#include "core/util/data/ArrayUtil.h"
#include "core/util/math/SumGenerator.h"
#include "platform/library/MovieClip.h"
#include "platform/time/Clock.h"
#include "tools/taviroRace/RaceRules.h"
#include "tools/taviroRace/views/RaceHeading.h"
#include "tools/taviroRace/views/RacePlayFieldView.h"
#include "tools/taviroRace/views/RaceTracksView.h"
#include "tools/taviroRace/views/RaceWinnerView.h"
#include "tools/taviroRace/views/TablesSettingsList.h"
#include "widgets/ui/lists/ZdList.h"

namespace vistrel {

namespace {

// Position of the blot button in the list made by appInit. Its label is empty there because a
// picture is laid on it.
constexpr int STAIN_BUTTON = 5;

} // namespace

MonkeyRaceDocClass_543::MonkeyRaceDocClass_543() : RaceBaseClass(QStringLiteral("Apenslingeren_ApenslingerTitel"))
{
    id = ID;
    stageStandClipName = QStringLiteral("Apenslingeren_ApenslingerWinnaarPodium");
}

void MonkeyRaceDocClass_543::appInit()
{
    backGroundColor = BaseStyles::colorWhite;
    borderColor = BaseStyles::colorBlue_50;
    waitViewTextColor = BaseStyles::colorBlue_75;
    clientColors = {1, 2, 3, 4, 5, 6};
    // The same sprite goes to the play field view, which adds it as a child and places it beside
    // the title.
    titleSprite = assetLibrary->instanceSprite(_titleSpriteName);
    racePlayfieldView = make<RacePlayFieldView>(
        RacePlayFieldView::Options{.title = lang->get("title"),
                                   .titleSprite = titleSprite,
                                   .backgroundColor = backGroundColor,
                                   .borderColor = borderColor,
                                   .width = 1024,
                                   .height = 432,
                                   .backgroundImage = QStringLiteral("Apenslingeren_ApenSlingerenBackground"),
                                   .assetLibrary = assetLibrary});
    settingsButton = makeSettingsButton(932);

    auto settings = make<RaceButtonsSettingsView>();
    settings->addChild(makeRaceHeading(lang->get("calculationMax"), 0x000000, 400))->setPosition(422, 70);
    settings->addChild(makeRaceHeading(lang->get("operators"), 0x000000, 400))->setPosition(422, 236);
    // The order of these labels is a contract with buttonPressed: 0 to 2 are the ranges in the
    // order of RANGES, 3 is plus, 4 is minus and 5 the blots. Moving a label means changing the
    // handler too.
    _buttons = settings->addChild(makeRaceButtonList(assetLibrary, "Apenslingeren_MuizenRaceSomKiezer",
                                                     {"10", "20", "100", "+", "-", ""}, {110, 130},
                                                     {this, &MonkeyRaceDocClass_543::buttonPressed}));
    _buttons->setPosition(320, 110);
    // An item that is not a container cannot hold the picture and is left as it is.
    if (const auto stainItem = _buttons->listItems().at(STAIN_BUTTON).as<DisplayObjectContainer>()) {
        const auto stain = stainItem->addChild(assetLibrary->instanceClip("Apenslingeren_ApenSlingerenVlek"));
        stain->setScale(0.6);
        stain->setPosition(25, 55);
        // Keeps the picture from catching the mouse, so that presses reach the button under it.
        stain->setMouseEnabled(false);
    }
    settings->list = _buttons;
    settingsView = settings;
    // Fills the model before any press: maximum 10, both operators and no blots.
    writeChoice();

    raceWinnersView = make<RaceWinnerView>(
        RaceWinnerView::Options{.stageStand = assetLibrary->instanceClip(stageStandClipName),
                                .places = {{{.at = {245, 313}},
                                            {.at = {125, 313}, .room = RaceWinnerView::SIDE_STEP_ROOM},
                                            {.at = {370, 313}, .room = RaceWinnerView::SIDE_STEP_ROOM}}}});
    raceWinnersView->setPosition(207, 100);
    raceView = make<RaceTracksView>(Ref<RaceBaseClass>(this), assetLibrary,
                                    RaceTrackLook{.figure = MONKEY,
                                                  .lane = QStringLiteral("Apenslingeren_ApenSlingerTrack"),
                                                  .colorNumbers = true,
                                                  .nameColor = 0x1E4D12,
                                                  .namePlate = 0xF3FAEC},
                                    QStringLiteral("Apenslingeren_ApenSlingerenBackground"));
    // The views and colours above are set before the base class starts its own part.
    RaceBaseClass::appInit();
    // Checks for a stored request, so a stored false is passed on as well.
    if (_pendingListeners)
        activateListeners(*_pendingListeners);
}

// Handles one press and then writes the whole choice to the model. An index outside the list
// changes no field.
void MonkeyRaceDocClass_543::buttonPressed(int index, const QString&)
{
    if (index >= 0 && index < int(RANGES.size())) {
        // The three ranges act as one choice.
        _range = RANGES.at(std::size_t(index));
        // Rebuilds the selection with the other buttons kept and just the pressed range added.
        // With 10 and "+" on, pressing 100 drops 0, keeps 3 and adds 2, giving {3, 2}. Pressing
        // the active range again selects it again, so one range stays on.
        std::vector<int> selected;
        for (const int chosen : _buttons->getSelectedItems()) {
            if (chosen >= int(RANGES.size()))
                selected.push_back(chosen);
        }
        selected.push_back(index);
        _buttons->setMultiSelection(selected);
    } else if (index == 3) {
        // The flag flips at each press and is not read from the list, so button and flag stay in
        // step as long as every change of the button arrives here once.
        _plus = !_plus;
    } else if (index == 4) {
        _minus = !_minus;
    } else if (index == STAIN_BUTTON) {
        _stains = !_stains;
    }
    writeChoice();
}

void MonkeyRaceDocClass_543::writeChoice()
{
    settingsModel->max = _range;
    QStringList operators;
    if (_plus)
        operators << "+";
    if (_minus)
        operators << "-";
    // No operator chosen counts as both, so the template never gets an empty list. With both
    // buttons off or both on, the model holds the same operators.
    settingsModel->operators = operators.isEmpty() ? QStringList{"+", "-"} : operators;
    settingsModel->stains = _stains;
}

Ref<RaceQuestionModel> MonkeyRaceDocClass_543::generateQuestion()
{
    // The two low bounds are drawn separately for each question, so sums under the same settings
    // can start from different ranges.
    const int lowFirst = Random::between(0, 3), lowSecond = Random::between(0, 3);
    const QString sumTemplate = RaceRules::rangeTemplate(
        lowFirst, lowSecond, settingsModel->max.value_or(RANGES.front()), settingsModel->operators);
    // An empty result means that the generator found no sum for this template.
    if (!sumGenerator->generateSum(sumTemplate))
        return {};
    const auto result = sumGenerator->getResult();
    auto question = make<RaceQuestionModel>();
    question->question = result->getSumString();
    question->answers = ArrayUtil::shuffleArray(result->allAnswers);
    question->solution = result->rightAnswer;
    // Works on the finished model, so it has to follow the assignments of question, answers and
    // solution.
    if (settingsModel->stains)
        stainRaceQuestionModel(*question);
    return question;
}

void MonkeyRaceDocClass_543::activateListeners(bool on)
{
    // Until appInit has made the winners view there is nothing to switch. The request is
    // remembered, a later one replacing an earlier one.
    if (!raceWinnersView) {
        _pendingListeners = on;
        return;
    }
    raceWinnersView->activateListeners(on);
    RaceBaseClass::activateListeners(on);
}

} // namespace vistrel
