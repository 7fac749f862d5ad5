#pragma once

#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class MomentDocClass_476;
class ZdAlertOptionsModel;
class ZdButton;
class ZdCounterView;
class ZdLabelSizeColor;
class ZdScoreViewGoodWrong;

namespace moment {

class ArmView;
class FinishView;
class MarkerView;
class PillarView;
class PracticeModeSettingsView;
class RulerView;
class SettingsMenuView;
class ToolPlayFieldView;
class WeightView;

/// Every view and button of the balance, as the scene builder made them.
struct Scene {
    Ref<ToolPlayFieldView> toolPlayfield;
    Ref<ZdLabelSizeColor> title;
    Ref<Sprite> stand;
    Ref<ArmView> armView;
    Ref<Sprite> table;
    Ref<RulerView> ruler;
    Ref<MarkerView> marker;
    Ref<PillarView> leftPillar, rightPillar;
    std::vector<Ref<WeightView>> weightViewsInventory;
    Ref<ZdCounterView> formulaViewLeft, formulaViewRight;
    Ref<Sprite> formula;
    Ref<ZdScoreViewGoodWrong> scoreView;

    Ref<ZdButton> newButton, backButtonPracticeMode, stopPracticeModeButton, instructionModePracticeModeFinishButton,
        practiceModeFinishButton, backToInstructionModeButton, startPracticeModeButton, checkPractiseExerciseButton,
        setupButton, practiceModeButton, showRightAnswerToggleButton;
    Ref<SettingsMenuView> settingsMenuView;
    Ref<PracticeModeSettingsView> practiceModeSelectionView;
    Ref<FinishView> finishView;
    Ref<Sprite> topBar;
    Ref<ZdButton> nextButton, prevButton;
    Ref<ZdAlertOptionsModel> stopPractiseModeAlert;
};

/// Builds the scene of the balance, lays it out by the play field's height and owns all its views.
class ToolBuilderController final : public virtual Object {
public:
    explicit ToolBuilderController(const Ref<MomentDocClass_476>& tool);

    void createObjects();
    /// The menu bar and the overlays, whose buttons call the controllers.
    void createSettingsObjects();
    void updatePositions();

    const Scene& scene() const { return _scene; }
    const std::vector<Ref<WeightView>>& movingWeights() const { return _movingWeights; }
    /// A new weight on the play field, in the list of moving weights, with the current unit.
    Ref<WeightView> makeMovingWeight(int mass, bool canBeMoved = true);
    void forgetWeight(const Ref<WeightView>& weight);
    /// A press on a weight of the table draws a new one, which that press drags on.
    void createWeightClick(int mass, int pointer, QPointF stagePoint);
    /// The readouts' unit, by target group.
    QString momentUnitText() const;

    QJsonObject saveState() const;
    void loadState(const QJsonObject& state);
    void activateListeners(bool state);
    void destroy() override;

private:
    Ref<ZdButton> menuButton(const QString& name, const QString& key, Callback<void()> onClick, double width = 0);

    Weak<MomentDocClass_476> _tool;
    Scene _scene;
    std::vector<Ref<WeightView>> _movingWeights;
};

} // namespace moment
} // namespace vistrel
