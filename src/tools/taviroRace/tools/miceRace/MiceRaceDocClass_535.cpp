/*
 * Runs a race on times tables by filling in the parts that the base class works with: settings
 * page, podium, tracks and question source. Picks in the table list are written to
 * settingsModel->values, and generateQuestion reads them from there for each question. When the
 * podium is shown, the pupils who did not win are listed beneath it. Listener requests that come
 * before appInit are kept and replayed at its end.
 */
#include "tools/taviroRace/tools/miceRace/MiceRaceDocClass_535.h"

#include "core/style/BaseStyles.h"
#include "core/util/data/ArrayUtil.h"
#include "core/util/math/SumGenerator.h"
#include "tools/taviroRace/RaceRules.h"
#include "tools/taviroRace/views/RaceHeading.h"
#include "tools/taviroRace/views/RaceTracksView.h"
#include "tools/taviroRace/views/RaceWinnerView.h"
#include "tools/taviroRace/views/TablesSettingsList.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

namespace {

// Stands in when no table is picked. The list offers 1 to 10, so 10 enters the values only by
// being picked.
const QStringList UNCHOSEN{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

} // namespace

MiceRaceDocClass_535::MiceRaceDocClass_535()
{
    id = ID;
    // appInit creates the podium from this clip name, so it must be set by then.
    stageStandClipName = QStringLiteral("muizenRace_muizenRacePodium");
}

void MiceRaceDocClass_535::appInit()
{
    settingsButton = makeSettingsButton(800);
    backGroundColor = BaseStyles::colorWhite;
    borderColor = BaseStyles::colorBlue_50;
    waitViewTextColor = BaseStyles::colorBlue_75;

    auto settings = make<RaceButtonsSettingsView>();
    settings->addChild(makeRaceHeading(lang->get("settingsPageTitle")))->setPosition(335, 80);
    QStringList numbers;
    for (int table = 1; table <= 10; ++table)
        numbers << QString::number(table);
    _tables = settings->addChild(makeRaceButtonList(assetLibrary, "muizenRace_MuizenRaceSomKiezer", numbers, {75, 75},
                                                    {this, &MiceRaceDocClass_535::tablesChosen}));
    _tables->setPosition(173, 140);
    settings->list = _tables;
    // Matches the list's empty selection, so questions can be made before anyone touches the
    // settings.
    settingsModel->values = UNCHOSEN;
    settingsView = settings;

    const RaceTrackLook look{.figure = MOUSE,
                             .lane = QStringLiteral("muizenRace_muizenRaceTrack"),
                             .finish = QStringLiteral("muizenRace_muizenRaceCheese")};
    auto podium = make<RaceWinnerView>(
        RaceWinnerView::Options{.stageStand = assetLibrary->instanceClip(stageStandClipName),
                                .places = {{{.at = {245, 200}},
                                            {.at = {125, 200}, .room = RaceWinnerView::SIDE_STEP_ROOM},
                                            {.at = {370, 200}, .room = RaceWinnerView::SIDE_STEP_ROOM}}},
                                .onShow = {this, &MiceRaceDocClass_535::showOthers}});
    podium->setPosition(120, 70);
    // The size given here equals the scroll area below, 400 by 150.
    _others = make<RaceTracks>(assetLibrary, look, 400, 150, true);
    _othersScroll = podium->addChild(make<ZdThrowScroll>(ZdThrowScroll::Options{
        .content = _others, .bounds = {0, 0, 400, 150}, .drawBackground = false, .useScrollBar = true}));
    _othersScroll->setPosition(100, 255);
    raceWinnersView = podium;
    raceView = make<RaceTracksView>(Ref<RaceBaseClass>(this), assetLibrary, look);

    sumGeneratorSettings = make<SumGeneratorSettings>();
    sumGeneratorSettings->setForcePositiveWrongAnswers(true);
    // Comes after the assignments above, so the views and sum settings are in place when the base
    // class starts.
    RaceBaseClass::appInit();
    // Tests whether a request was stored, not its value, so a stored false is replayed too. The
    // winners view exists by now, so the call passes the guard in activateListeners.
    if (_pendingListeners)
        activateListeners(*_pendingListeners);
}

// Rereads the whole selection and ignores which item was pressed. Indexes count from 0, so items 0
// and 4 give tables "1" and "5"; clearing the last pick brings back UNCHOSEN.
void MiceRaceDocClass_535::tablesChosen(int, const QString&)
{
    QStringList chosen;
    for (const int index : _tables->getSelectedItems())
        chosen << QString::number(index + 1);
    settingsModel->values = chosen.isEmpty() ? UNCHOSEN : chosen;
}

void MiceRaceDocClass_535::showOthers()
{
    std::vector<Ref<RaceClientModel>> others;
    for (auto& client : listedClients()) {
        if (!isAWinner(client))
            others.push_back(std::move(client));
    }
    _others->setData(others);
    // Follows setData because the scroll's content has just changed.
    _othersScroll->update();
}

Ref<RaceQuestionModel> MiceRaceDocClass_535::generateQuestion()
{
    // A null question tells the caller that no sum could be made from the template.
    if (!sumGenerator->generateSum(RaceRules::tablesTemplate(settingsModel->values.value_or(UNCHOSEN))))
        return {};
    const auto result = sumGenerator->getResult();
    auto question = make<RaceQuestionModel>();
    question->question = result->getSumString();
    // Shuffling hides the place of the right answer, so the solution is stored as a value and not
    // as a position.
    question->answers = ArrayUtil::shuffleArray(result->allAnswers);
    question->solution = result->rightAnswer;
    return question;
}

void MiceRaceDocClass_535::activateListeners(bool on)
{
    // An unset winners view means that appInit has not got that far. Just the latest request is
    // kept: true followed by false replays false.
    if (!raceWinnersView) {
        _pendingListeners = on;
        return;
    }
    raceWinnersView->activateListeners(on);
    if (_othersScroll)
        _othersScroll->activateListeners(on);
    RaceBaseClass::activateListeners(on);
}

} // namespace vistrel
