/*
 * Runs a race on multiplying and dividing by setting up the page, podium and tracks that the base
 * class uses. The table list and three checkboxes write to separate fields of settingsModel:
 * tablesChosen sets the values, checkboxClicked the operators and blots. generateQuestion passes
 * these fields on to the shared race rules and keeps no state itself. Listener requests made
 * before appInit are stored and replayed at its end.
 */
#include "tools/taviroRace/tools/spaceRace/SpaceRaceDocClass_544.h"

#include "core/style/BaseStyles.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "tools/taviroRace/RaceRules.h"
#include "tools/taviroRace/views/RacePlayFieldView.h"
#include "tools/taviroRace/views/RaceTracksView.h"
#include "tools/taviroRace/views/RaceWinnerView.h"
#include "tools/taviroRace/views/TablesSettingsList.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/lists/ZdList.h"

#include <algorithm>

namespace vistrel {

namespace {

// Used while no table is picked. It differs from the buttons, which offer 1 to 10: 0 occurs only
// here, and 10 only when picked.
const QStringList UNCHOSEN{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

} // namespace

SpaceRaceDocClass_544::SpaceRaceDocClass_544() : RaceBaseClass(QStringLiteral("spaceRace_SpaceRaceTitle"))
{
    id = ID;
    stageStandClipName = QStringLiteral("spaceRace_SpaceRacePodium");
}

void SpaceRaceDocClass_544::appInit()
{
    backGroundColor = BaseStyles::colorWhite;
    borderColor = BaseStyles::colorBlue_50;
    waitViewTextColor = BaseStyles::colorBlue_75;
    clientColors = {1, 2, 3, 4, 5, 6};
    titleSprite = assetLibrary->instanceSprite(_titleSpriteName);
    racePlayfieldView = make<RacePlayFieldView>(RacePlayFieldView::Options{.title = lang->get("title"),
                                                                           .titleSprite = titleSprite,
                                                                           .backgroundColor = backGroundColor,
                                                                           .borderColor = borderColor,
                                                                           .width = 1024,
                                                                           .height = 432});
    settingsButton = makeSettingsButton(932);

    auto settings = make<RaceButtonsSettingsView>();
    // Added first, so it lies beneath the rocket picture, the list and the checkboxes.
    settings->addChild(assetLibrary->instanceClip(BACKGROUND))->setY(RacePlayFieldView::FIELD_Y);
    settings->addChild(assetLibrary->instanceClip("spaceRace_SpaceRaceRocketMoon"))->setPosition(0, 126);
    QStringList numbers;
    for (int table = 1; table <= 10; ++table)
        numbers << QString::number(table);
    _tables = settings->addChild(makeRaceButtonList(assetLibrary, "spaceRace_SpaceRaceSomKiezer", numbers, {75, 75},
                                                    {this, &SpaceRaceDocClass_544::tablesChosen}));
    _tables->setPosition(320, 140);
    // Each entry pairs a text key, which also becomes the box's name, with the x the box prefers.
    // checkboxClicked reads the boxes by position, so the order must stay factors, divisions,
    // stains.
    const std::pair<const char*, double> boxes[] = {{"factors", 370}, {"divisions", 480}, {"stains", 590}};
    // A label longer than the room to the next box pushes that box along, so that no label runs into a box.
    constexpr double GAP_AFTER_LABEL = 20;
    // Starting at 0 lets the first box keep its preferred 370.
    double nextFree = 0;
    for (std::size_t index = 0; index < _boxes.size(); ++index) {
        auto box = settings->addChild(make<ZdCheckbox>(ZdCheckbox::Options{
            .label = lang->get(boxes[index].first),
            .onClick = {this, &SpaceRaceDocClass_544::checkboxClicked},
            .textFormat = TextFormat{.font = BaseStyles::defaultFont, .size = 14, .color = 0xFFFFFF, .bold = true}}));
        box->setName(boxes[index].first);
        box->setTextWidth(100);
        // A box moves right when the previous label needs the room, and never left of its
        // preferred place.
        const double x = std::max(boxes[index].second, nextFree);
        box->setPosition(x, 360);
        const auto& label = box->textField();
        // Suppose the label starts 25 into the box. A text 60 wide gives 370 + 25 + 60 + 20 = 475,
        // so the second box stays at 480; a text 90 wide gives 505 and pushes it there. Text
        // counts up to the box's text width at most, and a box without a label counts as 20 wide.
        nextFree = x + (label ? label->x() + std::min(label->textWidth(), box->textWidth()) : 20) + GAP_AFTER_LABEL;
        // Ticks factors and divisions and leaves stains off, which must agree with the operators
        // written to the model below.
        box->setSelected(index < 2);
        _boxes.at(index) = box;
    }
    settings->list = _tables;
    settings->boxes.assign(_boxes.begin(), _boxes.end());
    settingsView = settings;
    // The model gets its first values directly, to match the ticked boxes and the empty table list
    // before any click.
    settingsModel->operators = {"x", ":"};
    settingsModel->values = UNCHOSEN;

    raceWinnersView = make<RaceWinnerView>(
        RaceWinnerView::Options{.stageStand = assetLibrary->instanceClip(stageStandClipName),
                                .places = {{{.at = {245, 313}},
                                            {.at = {125, 313}, .room = RaceWinnerView::SIDE_STEP_ROOM},
                                            {.at = {370, 313}, .room = RaceWinnerView::SIDE_STEP_ROOM}}}});
    raceWinnersView->setPosition(207, 100);
    raceView = make<RaceTracksView>(Ref<RaceBaseClass>(this), assetLibrary,
                                    RaceTrackLook{.figure = ROCKET,
                                                  .lane = QStringLiteral("spaceRace_SpaceRaceLane"),
                                                  .finish = QStringLiteral("spaceRace_SpaceRaceMoon"),
                                                  .colorNumbers = true,
                                                  .nameColor = 0xFFFFFF,
                                                  .namePlate = 0x0B1B4A},
                                    BACKGROUND);
    // Follows the assignments above, so the base class starts with the views and the first
    // settings in place.
    RaceBaseClass::appInit();
    // Asks whether a request is waiting; its value, true or false, is passed on unchanged.
    if (_pendingListeners)
        activateListeners(*_pendingListeners);
}

// Collects the full selection again at each press. Item 0 is table 1, so items 1 and 9 give "2"
// and "10"; an empty selection falls back to UNCHOSEN.
void SpaceRaceDocClass_544::tablesChosen(int, const QString&)
{
    QStringList chosen;
    for (const int index : _tables->getSelectedItems())
        chosen << QString::number(index + 1);
    settingsModel->values = chosen.isEmpty() ? UNCHOSEN : chosen;
}

// Reads all three boxes whichever was clicked. With divisions and stains ticked the operators are
// {":"} and stains is true.
void SpaceRaceDocClass_544::checkboxClicked()
{
    QStringList operators;
    if (_boxes.at(0)->selected())
        operators << "x";
    if (_boxes.at(1)->selected())
        operators << ":";
    // Unticking both operations counts as ticking both, so the operators are never empty, though
    // the boxes stay unticked.
    settingsModel->operators = operators.isEmpty() ? QStringList{"x", ":"} : operators;
    settingsModel->stains = _boxes.at(2)->selected();
}

Ref<RaceQuestionModel> SpaceRaceDocClass_544::generateQuestion()
{
    // The operators hold ":" as the mark for dividing whatever sign is in use; divideSign()
    // travels as a separate option.
    return RaceRules::tablesQuestion({.tables = settingsModel->values.value_or(UNCHOSEN),
                                      .operators = settingsModel->operators,
                                      .stains = settingsModel->stains,
                                      .divideSign = divideSign()});
}

void SpaceRaceDocClass_544::activateListeners(bool on)
{
    // The winners view serves as the sign that appInit has built the page. Before that the last
    // request is kept for appInit to replay.
    if (!raceWinnersView) {
        _pendingListeners = on;
        return;
    }
    RaceBaseClass::activateListeners(on);
}

} // namespace vistrel
