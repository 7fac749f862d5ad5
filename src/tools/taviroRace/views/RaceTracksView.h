#pragma once

#include "tools/taviroRace/interfaces/IRaceViews.h"
#include "tools/taviroRace/views/RaceTracks.h"

namespace vistrel {

class RaceBaseClass;

/// A themed race in progress: a track for each pupil with a race record, over the race's background picture.
class RaceTracksView final : public IRaceRaceView {
public:
    static constexpr QPointF TRACKS_AT{35, 78};

    RaceTracksView(const Ref<RaceBaseClass>& race, const Ref<AssetLibraryLoader>& library, const RaceTrackLook& look,
                   const QString& background = {});

    void updateScore() override;
    Ref<RaceTracks> tracks() const { return _tracks; }
    void destroy() override;

private:
    Weak<RaceBaseClass> _race;
    Ref<RaceTracks> _tracks;
};

} // namespace vistrel
