#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

namespace moment {
class ArmController;
class PracticeModeInterface;
class PracticeModeSettingsController;
class SettingsController;
class ToolBuilderController;
class WeightController;
} // namespace moment

/// The lever balance: weights of 1, 2 and 5 hang on the eight knobs either side of a pivot, and the arm tilts towards
/// the larger moment. A practice mode sets exercises to balance. Its parts reach each other through these accessors.
class MomentDocClass_476 final : public ToolAppBase {
public:
    static constexpr int VERSION = 1;

    MomentDocClass_476();

    QRectF getFixedBounds() const override { return {0, 0, 850, 535}; }
    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    /// Pupils of primary education get the simpler variant.
    static bool primary();
    QString text(const QString& key) const { return lang->get(key); }
    Ref<Sprite> icon(const QString& name, std::optional<Rgb> color = {}) const;
    const Ref<Sprite>& menu() const { return _menu; }
    const Ref<Sprite>& appHolder() const { return _app; }

    Ref<moment::ToolBuilderController> toolBuilder() const { return _toolBuilder; }
    Ref<moment::ArmController> armController() const { return _armController; }
    Ref<moment::WeightController> weightController() const { return _weightController; }
    Ref<moment::SettingsController> settingsController() const { return _settingsController; }
    Ref<moment::PracticeModeSettingsController> practiceModeSettingsController() const
    {
        return _practiceModeSettingsController;
    }
    /// None outside a practice run.
    Ref<moment::PracticeModeInterface> practiceModeController() const { return _practiceModeController; }
    void setPracticeModeController(const Ref<moment::PracticeModeInterface>& controller)
    {
        _practiceModeController = controller;
    }
    /// While a practice run is restored, the arm does not tilt.
    bool animateBalanceLock() const { return _animateBalanceLock; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void apply(const QJsonObject& state);

    bool _appInitialized = false;
    bool _stateApplied = false;
    bool _animateBalanceLock = false;
    Ref<moment::ToolBuilderController> _toolBuilder;
    Ref<moment::ArmController> _armController;
    Ref<moment::WeightController> _weightController;
    Ref<moment::SettingsController> _settingsController;
    Ref<moment::PracticeModeSettingsController> _practiceModeSettingsController;
    Ref<moment::PracticeModeInterface> _practiceModeController;
};

} // namespace vistrel
