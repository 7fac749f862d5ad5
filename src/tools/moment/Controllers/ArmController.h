#pragma once

#include "platform/display/Sprite.h"
#include "tools/moment/Models/MomentRules.h"

#include <QJsonObject>

namespace vistrel {

class MomentDocClass_476;

namespace moment {

class BalanceKnobView;

/// Computes the forces and moments of the arm's knobs, writes the two readouts, tilts the arm towards the larger
/// moment and draws a force arrow under each loaded knob.
class ArmController final : public virtual Object {
public:
    static constexpr double ROTATION_SECONDS = 3;

    ArmController(const Ref<MomentDocClass_476>& tool, bool showForceArrows = false);

    void calculateMoments();
    /// Computes and turns the arm over 3 s from where it is, unless the tool is restoring a practice run.
    void requestAnimation();
    /// Sets the arm at once at the angle last computed.
    void rotateToCalculatedPosition();
    void stopAnimationAndBalanceBar();
    void showForceArrowsIfNeeded();
    void showForceArrow(int knob, bool show = true);
    std::vector<Ref<BalanceKnobView>> getKnobs() const;

    bool showForceArrows() const { return _showForceArrows; }
    void setShowForceArrows(bool show);
    const MomentModel& momentModel() const { return _momentModel; }
    /// Which moments the readouts and labels show, by variant, unit and scale.
    Reading reading() const;

    QJsonObject saveState() const { return {{"showForceArrows", _showForceArrows}}; }
    void loadState(const QJsonObject& state);
    void destroy() override;

private:
    void plumb();

    Weak<MomentDocClass_476> _tool;
    bool _showForceArrows;
    MomentModel _momentModel;
    std::vector<Ref<Sprite>> _forceArrows;
};

} // namespace moment
} // namespace vistrel
