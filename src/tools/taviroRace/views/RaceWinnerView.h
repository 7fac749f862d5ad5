#pragma once

#include "platform/text/TextFormat.h"
#include "tools/taviroRace/interfaces/IRaceViews.h"

#include <array>

namespace vistrel {

class MovieClip;

/// A podium page: the podium picture and the three name fields over its steps. A race that shows more below the
/// podium fills it in `onShow`, which runs each time the page is shown.
class RaceWinnerView final : public IRaceFinishView {
public:
    static constexpr double NAME_SIZE = 20;
    static constexpr double NAME_WIDTH = 130;
    /// How wide a name may be set on the narrower steps beside the first of the races' podium.
    static constexpr double SIDE_STEP_ROOM = 100;
    struct Place {
        QPointF at;
        TextAlign align = TextAlign::Center;
        /// How wide the name may be set, so that it stays on its step.
        double room = NAME_WIDTH - 6;
    };
    struct Options {
        Ref<MovieClip> stageStand;
        QPointF standAt;
        /// First, second and third place.
        std::array<Place, 3> places;
        Rgb color = 0x000000;
        Callback<void()> onShow;
    };

    explicit RaceWinnerView(Options options);

    void render();
    Ref<TextField> getWinnerTextField(int place) const override;
    void activateListeners(bool on) override { _listening = on; }
    bool listening() const { return _listening; }
    void setVisible(bool visible) override;
    Ref<MovieClip> stageStand() const { return _options.stageStand; }
    void destroy() override;

private:
    /// A long name is set smaller and then shortened, so that it stays on its step.
    void fitName(std::size_t place);

    Options _options;
    std::array<Ref<TextField>, 3> _winners;
    /// The names as the race wrote them, and as they were last shown.
    std::array<QString, 3> _names, _shown;
    bool _listening = true;
};

} // namespace vistrel
