#pragma once

#include "tools/taviroRace/interfaces/IRaceViews.h"

#include <array>

namespace vistrel {

class RaceBaseClass;

/// The math race in progress: one round chart with a wedge per pupil that fills outward with the pupil's score, or
/// two charts side by side for a large class.
class MathRaceView final : public IRaceRaceView {
public:
    static constexpr double CENTRE_Y = 277.5;
    static constexpr double OUTER_RADIUS = 180;
    static constexpr double HUB_RADIUS = 50;
    static constexpr double LABEL_DISTANCE = 195;
    /// Above this many pupils the class shares two charts.
    static constexpr int ONE_CHART_MOST = 18;
    static constexpr std::array<unsigned, 8> PIE_COLORS{0xB4D23C, 0x5A6EA0, 0x6E4632, 0x006400,
                                                        0xC80000, 0xF0A01E, 0x008C00, 0x00468C};

    explicit MathRaceView(const Ref<RaceBaseClass>& raceBaseClass);

    void updateScore() override;
    /// Turns the object about the middle of its bounds in its parent.
    static void rotateAroundCenter(const Ref<DisplayObject>& displayObject, double angleDegrees);
    Ref<Sprite> pie() const { return _pie; }
    Ref<Sprite> pie2() const { return _pie2; }
    void destroy() override;

private:
    void drawChart(const Ref<Sprite>& chart, const std::vector<QString>& names, const std::vector<double>& scores);

    Weak<RaceBaseClass> _raceBaseClass;
    Ref<Sprite> _pie = addChild(make<Sprite>());
    Ref<Sprite> _pie2 = addChild(make<Sprite>());
};

} // namespace vistrel
