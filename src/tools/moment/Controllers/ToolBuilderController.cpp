/*
 * Builds the balance tool's scene, lays it out and takes it down again. Construction has two
 * passes: createObjects makes the playing field with the arm, table and readouts, and
 * createSettingsObjects then adds buttons, panels and the top bar, attaching some of them to that
 * field. Both fill the shared _scene, which other controllers read. Weights dragged off the table
 * are kept separately in _movingWeights, from creation until forgetWeight drops them. Whatever
 * depends on the field's height is placed by updatePositions, which runs again through the field's
 * callback.
 */
#include "tools/moment/Controllers/ToolBuilderController.h"

#include "core/style/BaseStyles.h"
#include "tools/moment/Controllers/ArmController.h"
#include "tools/moment/Controllers/PracticeModeSettingsController.h"
#include "tools/moment/Controllers/SettingsController.h"
#include "tools/moment/Controllers/WeightController.h"
#include "tools/moment/Models/MomentRules.h"
#include "tools/moment/MomentDocClass_476.h"
#include "tools/moment/Views/ArmView.h"
#include "tools/moment/Views/FinishView.h"
#include "tools/moment/Views/PracticeModeSettingsView.h"
#include "tools/moment/Views/ScaleViews.h"
#include "tools/moment/Views/SettingsMenuView.h"
#include "tools/moment/Views/ToolPlayFieldView.h"
#include "tools/moment/Views/WeightView.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlertOptionsModel.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/ZdCounterView.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"

namespace vistrel::moment {

namespace {

// All in the playing field's units. STAND_TO_PIVOT is how far below the top of the stand's bounds
// the arm turns, and MARGIN is the shared distance from the edges.
constexpr double STAND_TO_PIVOT = 7.6, MARGIN = 10, READOUT_WIDTH = 150, READOUT_HEIGHT = 35;
constexpr double ARM_WIDTH = 555, ARM_HEIGHT = 15;
// Offsets from the table's x, in the same order as the table weights. A further mass in MASSES
// needs an entry here, or the at() lookup in updatePositions throws.
constexpr std::array<double, 3> TABLE_PLACES{35, 64, 100};
// Measured differently: the left value places the pillar's origin from the left edge, the right
// one leaves that much room between the pillar's right bound and the right edge.
constexpr double LEFT_PILLAR_X = 160, RIGHT_PILLAR_RIGHT = 140;
constexpr double GAP = 5, ICON_BUTTON = 27, SETTINGS_RIGHT = 22;
constexpr double TOP_BAR_HEIGHT = 47;
/// The strip's coordinates begin this far into the tool, and its bar ends this far below their origin.
constexpr double MENU_X = 18, MENU_BAR_BOTTOM = 31;

} // namespace

ToolBuilderController::ToolBuilderController(const Ref<MomentDocClass_476>& tool) : _tool(tool) {}

QString ToolBuilderController::momentUnitText() const
{
    const Ref<MomentDocClass_476> tool = _tool;
    return tool->text(MomentDocClass_476::primary() ? "momentUnitPrimaryEducation"
                                                    : "momentUnitSecondaryPlusEducation");
}

// Must run before createSettingsObjects, which adds views to the field made here. Children are
// added from back to front, so the order of the addChild calls also decides what covers what.
void ToolBuilderController::createObjects()
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto holder = tool->appHolder();
    auto& s = _scene;
    s.toolPlayfield = holder->addChild(make<ToolPlayFieldView>(Callback<void()>{this, [this] { updatePositions(); }}));
    const bool primary = MomentDocClass_476::primary();
    s.title = holder->addChild(
        make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = tool->text(primary ? "appNamePo" : "appNameVo"),
                                                         .size = 18,
                                                         .color = BaseStyles::colorBlue,
                                                         .width = 200,
                                                         .align = TextAlign::Center}));
    s.title->setName("title");
    s.title->setPosition((ToolPlayFieldView::WIDTH - s.title->width()) / 2, MARGIN);

    const auto field = s.toolPlayfield;
    // Pillars get no position here; updatePositions sets it, as it does for the stand, arm, table
    // and table weights.
    s.leftPillar = field->addChild(make<PillarView>(tool->assetLibrary->instanceSprite("pillar")));
    s.leftPillar->setName("leftPillar");
    s.rightPillar = field->addChild(make<PillarView>(tool->assetLibrary->instanceSprite("pillar")));
    s.rightPillar->setName("rightPillar");
    s.armView = field->addChild(make<ArmView>(KNOBS, ARM_WIDTH, ARM_HEIGHT, tool));
    s.stand = field->addChild(tool->assetLibrary->instanceSprite("balance"));
    s.stand->setName("stand");
    s.stand->setX(ToolPlayFieldView::WIDTH / 2);
    s.table = field->addChild(tool->assetLibrary->instanceSprite("table"));
    s.table->setName("table");
    // Both scales take the arm view in their constructors, so the arm has to exist first.
    s.ruler = make<RulerView>(tool->assetLibrary->instanceSprite("ruler"), s.armView, tool->text("meters"));
    s.marker = make<MarkerView>(tool->assetLibrary->instanceSprite("marker"), s.armView);
    // Over the bar, under the knobs; the markers under the ruler.
    s.armView->addChildAt(s.ruler, 0);
    // This second insertion at 0 moves the ruler up to index 1. Swapping the two calls would swap
    // which scale covers the other.
    s.armView->addChildAt(s.marker, 0);
    for (const auto& scale : {s.ruler.as<Sprite>(), s.marker.as<Sprite>()}) {
        // Gives -7.5 for a bar 15 high; the constant is a double, so the half is not lost.
        scale->setY(-ARM_HEIGHT / 2);
        // Alpha and visibility are set as a pair, as measurementChanged does later, so both scales
        // start in the same state as when no scale is chosen.
        scale->setAlpha(0);
        scale->setVisible(false);
    }
    for (const int mass : MASSES) {
        // A table weight is a source, not something to drag: it cannot be moved itself, and a
        // press on it calls createWeightClick to make a movable copy.
        const auto weight = field->addChild(
            make<WeightView>(mass, tool, QString(), false,
                             Callback<void(int, int, QPointF)>{this, &ToolBuilderController::createWeightClick}));
        // Integer division: 2000 gives "tableWeight2". Masses that share the same whole thousands
        // would share a name.
        weight->setName(QString("tableWeight%1").arg(mass / 1000));
        s.weightViewsInventory.push_back(weight);
    }
    // Builds one of the two moment readouts, so left and right differ only in name and x. Each
    // starts with the answer for an empty arm, the unit text followed by " = 0".
    const auto readout = [&](const QString& name, double x) {
        const auto view = field->addChild(make<ZdCounterView>(READOUT_WIDTH, READOUT_HEIGHT, tool->icon(Icons::ICONEYE),
                                                              tool->icon(Icons::ICONEYECLOSED)));
        view->setName(name);
        view->setHiddenText("...");
        view->setFontSize(14);
        view->setAnswer(momentUnitText() + " = 0");
        view->update();
        view->setPosition(x, MARGIN);
        return view;
    };
    s.formulaViewLeft = readout("formulaViewLeft", MARGIN);
    s.formulaViewRight = readout("formulaViewRight", ToolPlayFieldView::WIDTH - MARGIN - READOUT_WIDTH);

    s.formula = field->addChild(make<Sprite>());
    s.formula->setName("formula");
    const auto formulaText = s.formula->addChild(
        make<ZdLabelSizeColor>("M = F · " + tool->text("armLengthUnit"), 14, BaseStyles::colorBlue));
    // The box follows the translated text's width, with 10 free on either side: a label 80 wide
    // gives a box of 100, with the text starting at 10.
    const double boxWidth = formulaText->width() + 20;
    s.formula->graphics().lineStyle(1, BaseStyles::colorBlue_50);
    s.formula->graphics().beginFill(BaseStyles::colorBlue_15);
    s.formula->graphics().drawRoundRect(0, 0, boxWidth, READOUT_HEIGHT, 10);
    s.formula->graphics().endFill();
    // Centres the text vertically: a label 17 high in the box of 35 is placed at y 9.
    formulaText->setPosition(10, (READOUT_HEIGHT - formulaText->height()) / 2);
    s.formula->setPosition((ToolPlayFieldView::WIDTH - boxWidth) / 2, MARGIN);
    // At primary level the box is created but hidden, so other code can use scene.formula without
    // a null check.
    if (primary) {
        s.formula->setAlpha(0);
        s.formula->setVisible(false);
    }

    s.scoreView =
        tool->menu()->addChild(make<ZdScoreViewGoodWrong>(58, 84, tool->icon(Icons::ICONCHECK, BaseStyles::colorGreen),
                                                          tool->icon(Icons::ICONCLOSE, BaseStyles::colorRed)));
    s.scoreView->setName("scoreView");
    // Centred on the bar, the card stands on its bottom edge and reaches up over the field's lower edge.
    s.scoreView->setPosition(ToolPlayFieldView::WIDTH / 2 - MENU_X - s.scoreView->width() / 2,
                             MENU_BAR_BOTTOM - s.scoreView->height());
    s.scoreView->setVisible(false);
    // The first layout, once every object it moves exists; the field's callback repeats it later.
    updatePositions();
}

// Creates a button in the menu strip. A positive width is used as given; zero or less turns on
// sizing to the label with a padding of 30. The x position is left to the caller, which can read
// the finished width to place the next button beside it.
Ref<ZdButton> ToolBuilderController::menuButton(const QString& name, const QString& key, Callback<void()> onClick,
                                                double width)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto button = tool->menu()->addChild(make<ZdButton>(ZdButton::Options{.label = tool->text(key),
                                                                                .width = width > 0 ? width : 100,
                                                                                .onClick = std::move(onClick),
                                                                                .autoSize = width <= 0,
                                                                                .autoSizePadding = 30}));
    button->setName(name);
    return button;
}

// Needs the playing field from createObjects and both settings controllers, because the views
// attach to the one and the button callbacks bind to the others. Several buttons share the left
// end of the strip and belong to different states of the tool, so they must not all be shown
// together.
void ToolBuilderController::createSettingsObjects()
{
    const Ref<MomentDocClass_476> tool = _tool;
    auto& s = _scene;
    const Ref<SettingsController> settings = tool->settingsController();
    const Ref<PracticeModeSettingsController> practice = tool->practiceModeSettingsController();
    s.newButton = menuButton("newButton", "restart", {settings, &SettingsController::clearBalance});
    s.backButtonPracticeMode = menuButton("backButtonPracticeMode", "back",
                                          {practice, &PracticeModeSettingsController::modeControllerShowResults});
    s.stopPracticeModeButton =
        menuButton("stopPracticeModeButton", "stop", {practice, &PracticeModeSettingsController::stopPrompt});
    s.instructionModePracticeModeFinishButton =
        menuButton("instructionModePracticeModeFinishButton", "instructionMode",
                   {practice, &PracticeModeSettingsController::closePracticeModeSettingsOrFinishView}, 112);
    s.practiceModeFinishButton = menuButton("practiceModeFinishButton", "practiceMode",
                                            {practice, &PracticeModeSettingsController::openPracticeModeSettings});
    // Stands beside the instruction button: with that button 112 wide and the gap of 5, x is 117.
    s.practiceModeFinishButton->setX(s.instructionModePracticeModeFinishButton->width() + GAP);
    s.backToInstructionModeButton =
        menuButton("backToInstructionModeButton", "back",
                   {practice, &PracticeModeSettingsController::closePracticeModeSettingsOrFinishView});
    s.startPracticeModeButton =
        menuButton("startPracticeModeButton", "startPractise", {practice, &PracticeModeSettingsController::start});
    s.startPracticeModeButton->setX(s.backToInstructionModeButton->width() + GAP);
    s.checkPractiseExerciseButton =
        menuButton("checkPractiseExerciseButton", "check", {practice, &PracticeModeSettingsController::check});
    // Check takes over the place of the start button, so these two are meant for different states.
    s.checkPractiseExerciseButton->setX(s.startPracticeModeButton->x());

    // The strip starts MENU_X into the tool, so the tool's right edge lies at WIDTH - 18 in strip
    // coordinates.
    const double barRight = ToolPlayFieldView::WIDTH - MENU_X;
    s.setupButton = tool->menu()->addChild(
        make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                         .height = ICON_BUTTON,
                                         .icon = tool->icon(Icons::ICONSETTINGS),
                                         .onClick = {settings, &SettingsController::openSettingsMenu}}));
    s.setupButton->setName("setupButton");
    // The right-hand group is laid out from right to left. This button's x comes to WIDTH - 67,
    // from 18, 22 and 27, and the practice button is measured back from it, so this position has
    // to be set first.
    s.setupButton->setX(barRight - SETTINGS_RIGHT - ICON_BUTTON);
    s.practiceModeButton = menuButton("practiceModeButton", "practiceMode",
                                      {practice, &PracticeModeSettingsController::openPracticeModeSettings});
    s.practiceModeButton->setX(s.setupButton->x() - GAP - s.practiceModeButton->width());
    s.showRightAnswerToggleButton = menuButton("showRightAnswerToggleButton", "viewCorrectAnswer",
                                               {practice, &PracticeModeSettingsController::toggleCorrectAnswer}, 150);
    // Placed after the back button, next to which it appears, so it depends on that button's
    // measured width.
    s.showRightAnswerToggleButton->setX(s.backButtonPracticeMode->width() + GAP);
    // What stays visible is the opening set: the restart, practice mode and settings buttons. A
    // new button that belongs to a later state has to join this list.
    for (const auto& hidden :
         {s.backButtonPracticeMode, s.stopPracticeModeButton, s.instructionModePracticeModeFinishButton,
          s.practiceModeFinishButton, s.backToInstructionModeButton, s.startPracticeModeButton,
          s.checkPractiseExerciseButton, s.showRightAnswerToggleButton})
        hidden->setVisible(false);

    s.settingsMenuView = s.toolPlayfield->addChild(make<SettingsMenuView>(tool));
    // Attached to the app holder rather than the field, so it needs the field's y to line up with
    // it; the finish view is a child of the field and moves along by itself.
    s.practiceModeSelectionView = tool->appHolder()->addChild(make<PracticeModeSettingsView>(tool));
    s.practiceModeSelectionView->setPosition(0, s.toolPlayfield->y());
    s.practiceModeSelectionView->setVisible(false);
    s.finishView = s.toolPlayfield->addChild(
        make<FinishView>(tool, ToolPlayFieldView::WIDTH, ToolPlayFieldView::INSTRUCTION_HEIGHT));
    s.finishView->setVisible(false);

    s.topBar = tool->appHolder()->addChild(make<Sprite>());
    s.topBar->setName("topBar");
    // Added after the practice screen on the same holder, so the bar is drawn over it where they
    // overlap.
    s.topBar->setY(ToolPlayFieldView::BOTTOM - ToolPlayFieldView::INSTRUCTION_HEIGHT);
    s.topBar->graphics().lineStyle(1, BaseStyles::colorBlue_50);
    s.topBar->graphics().beginFill(BaseStyles::colorBlue_15);
    s.topBar->graphics().drawRect(0, 0, ToolPlayFieldView::WIDTH, TOP_BAR_HEIGHT);
    s.topBar->graphics().endFill();
    const auto barTitle =
        s.topBar->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = tool->text("balance"),
                                                                            .size = 25,
                                                                            .color = BaseStyles::colorBlue_50,
                                                                            .width = 600,
                                                                            .align = TextAlign::Center}));
    barTitle->setPosition((ToolPlayFieldView::WIDTH - barTitle->width()) / 2, 7);
    s.nextButton = s.topBar->addChild(
        make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                         .height = ICON_BUTTON,
                                         .icon = tool->icon(Icons::ICONARROWRIGHT),
                                         .onClick = {practice, &PracticeModeSettingsController::next}}));
    s.nextButton->setName("nextButton");
    s.nextButton->setPosition(ToolPlayFieldView::WIDTH - MARGIN - ICON_BUTTON, MARGIN);
    // Next starts visible but disabled, while previous starts hidden. Neither can be seen until
    // the bar itself is shown.
    s.nextButton->setButtonEnabled(false);
    s.prevButton = s.topBar->addChild(
        make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                         .height = ICON_BUTTON,
                                         .icon = tool->icon(Icons::ICONARROWLEFT),
                                         .onClick = {practice, &PracticeModeSettingsController::previous}}));
    s.prevButton->setName("prevButton");
    // Works back from the next button: that one is at WIDTH - 37, so this one lands at WIDTH - 69,
    // leaving the gap of 5 between them.
    s.prevButton->setPosition(s.nextButton->x() - GAP - ICON_BUTTON, MARGIN);
    s.prevButton->setVisible(false);
    s.topBar->setVisible(false);

    // The alert is only prepared here. Cancel has no callback, so choosing it runs neither stop
    // nor restart.
    s.stopPractiseModeAlert = make<ZdAlertOptionsModel>(AlertOptions{
        .stage = tool,
        .title = tool->text("stopPracticeModeTitle"),
        .buttons = {{tool->text("stopPlural"), {practice, &PracticeModeSettingsController::stop}},
                    {tool->text("startOver"), {practice, &PracticeModeSettingsController::restartPracticeMode}},
                    {tool->text("cancel")}}});
}

// Places everything that hangs on the field's height, working from the bottom edge up. It can be
// repeated freely, because each position is computed afresh and none builds on its earlier value.
void ToolBuilderController::updatePositions()
{
    auto& s = _scene;
    // The field's callback can reach this before the field has been stored, or after destroy has
    // emptied the scene; there is nothing to place then.
    if (!s.toolPlayfield)
        return;
    const double h = s.toolPlayfield->fieldHeight();
    const double standHeight = s.stand->getBounds(s.stand).height();
    // The stand's foot sits MARGIN above the bottom edge. With a field 400 high and a stand of
    // 200, the pivot is 400 - 200 + 7.6 - 10 = 197.6. Stand and arm share this y, so the arm turns
    // on the stand.
    const double pivot = h - standHeight + STAND_TO_PIVOT - MARGIN;
    s.stand->setY(pivot);
    s.armView->setPosition(ToolPlayFieldView::WIDTH / 2, pivot);
    const QRectF table = s.table->getBounds(s.table);
    // Subtracting the bounds' right and top corrects for artwork that does not start at its own
    // origin. Right and bottom edges both end up MARGIN from the field's edges; with bounds
    // reaching to 130, x is WIDTH - 140.
    s.table->setPosition(ToolPlayFieldView::WIDTH - MARGIN - table.right(), h - MARGIN - table.height() - table.top());
    s.leftPillar->setPosition(LEFT_PILLAR_X, h - MARGIN);
    const QRectF pillar = s.rightPillar->getBounds(s.rightPillar);
    s.rightPillar->setPosition(ToolPlayFieldView::WIDTH - RIGHT_PILLAR_RIGHT - pillar.right(), h - MARGIN);
    // Has to follow the table's own placement, since the weights stand relative to it: the second
    // one goes to the table's x + 64.
    for (std::size_t kind = 0; kind < s.weightViewsInventory.size(); ++kind)
        s.weightViewsInventory.at(kind)->setPosition(s.table->x() + TABLE_PLACES.at(kind), s.table->y() + 5);
}

// Adds a weight to the field and to the list that listener switching, label changes and destroy go
// through. It sets no position and hangs the weight on no knob; the caller does both. Whoever
// removes the weight must also call forgetWeight.
Ref<WeightView> ToolBuilderController::makeMovingWeight(int mass, bool canBeMoved)
{
    const Ref<MomentDocClass_476> tool = _tool;
    const auto weight = _scene.toolPlayfield->addChild(
        make<WeightView>(mass, tool, tool->weightController()->weightPostfix(), canBeMoved));
    _movingWeights.push_back(weight);
    return weight;
}

// Drops the list entry only; the weight is neither destroyed nor unlinked from its knob or stack.
// A weight that is not listed changes nothing.
void ToolBuilderController::forgetWeight(const Ref<WeightView>& weight)
{
    std::erase(_movingWeights, weight);
}

// Runs when a table weight is pressed. The table weight stays where it is, while a new movable one
// appears on top of it and takes over the same pointer, so a single press both creates and drags.
void ToolBuilderController::createWeightClick(int mass, int pointer, QPointF stagePoint)
{
    const Ref<MomentDocClass_476> tool = _tool;
    // The tool is held weakly and a press can arrive while it is closing, so both it and its
    // weight controller are checked before use.
    if (!tool || !tool->weightController())
        return;
    Ref<WeightView> source;
    for (const auto& weight : _scene.weightViewsInventory) {
        if (weight->mass() == mass)
            source = weight;
    }
    // Checked before the weight is made, so a press that cannot become a drag leaves no stray
    // weight on the field.
    if (!source || !tool->stage())
        return;
    const auto weight = makeMovingWeight(mass);
    if (tool->settingsController()->weightLabelsShown())
        weight->showWeightLabel();
    weight->setPosition(source->position());
    // The grip point is converted after the position is set, as globalToLocal depends on it. A
    // press 10 right of and 5 below the table weight's origin gives a grip of (10, 5) at normal
    // scale, and the weight does not jump under the pointer.
    weight->dragFrom(pointer, stagePoint, weight->globalToLocal(stagePoint));
}

// Parts that have not been built are left out of the state. One check covers both readouts,
// because createObjects makes them together.
QJsonObject ToolBuilderController::saveState() const
{
    QJsonObject state;
    if (_scene.armView)
        state["armview"] = _scene.armView->saveState();
    if (_scene.formulaViewLeft) {
        state["formulaViewLeftRevealedState"] = _scene.formulaViewLeft->revealed();
        state["formulaViewRightRevealedState"] = _scene.formulaViewRight->revealed();
    }
    return state;
}

// Every key is optional, and a missing one leaves its part of the scene unchanged. The scene must
// already be built, since the views are used without a check.
void ToolBuilderController::loadState(const QJsonObject& state)
{
    if (state.contains("armview") && state["armview"].toObject().contains("knobs"))
        _scene.armView->loadState(readKnobLists(state["armview"].toObject()["knobs"]));
    if (state.contains("formulaViewLeftRevealedState"))
        _scene.formulaViewLeft->setRevealed(state["formulaViewLeftRevealedState"].toBool());
    if (state.contains("formulaViewRightRevealedState"))
        _scene.formulaViewRight->setRevealed(state["formulaViewRightRevealedState"].toBool());
}

// Reaches the weights that exist at this moment, on the table and off it; one made afterwards is
// not affected by an earlier call.
void ToolBuilderController::activateListeners(bool state)
{
    for (const auto& weight : _movingWeights)
        weight->activateListeners(state);
    for (const auto& weight : _scene.weightViewsInventory)
        weight->activateListeners(state);
}

void ToolBuilderController::destroy()
{
    // Loops over a copy, so the list may change, for instance through forgetWeight, while weights
    // are being destroyed.
    for (const auto& weight : std::vector(_movingWeights))
        weight->destroy();
    _movingWeights.clear();
    if (_scene.armView)
        _scene.armView->destroy();
    for (const auto& weight : _scene.weightViewsInventory)
        weight->destroy();
    // Views from the second pass may be null if it never ran, hence the check. The playing field
    // comes last, after the views that are its children.
    for (const Ref<Object>& view : std::initializer_list<Ref<Object>>{
             _scene.settingsMenuView, _scene.practiceModeSelectionView, _scene.finishView, _scene.formulaViewLeft,
             _scene.formulaViewRight, _scene.scoreView, _scene.toolPlayfield}) {
        if (view)
            view->destroy();
    }
    // Releases the remaining references and leaves the field null, which is what makes a late
    // updatePositions call return at once.
    _scene = {};
}

} // namespace vistrel::moment
