#include "tools/taviroRace/views/RaceTracksView.h"

#include "platform/library/MovieClip.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/taviroRace/RaceBaseClass.h"

namespace vistrel {

RaceTracksView::RaceTracksView(const Ref<RaceBaseClass>& race, const Ref<AssetLibraryLoader>& library,
                               const RaceTrackLook& look, const QString& background)
    : _race(race)
{
    if (!background.isEmpty()) {
        const auto picture = addChild(library->instanceClip(background));
        picture->setName("background");
        picture->setY(48);
    }
    _tracks = addChild(make<RaceTracks>(library, look));
    _tracks->setPosition(TRACKS_AT);
}

void RaceTracksView::updateScore()
{
    if (const Ref<RaceBaseClass> race = _race)
        _tracks->setData(race->listedClients());
}

void RaceTracksView::destroy()
{
    if (_tracks)
        _tracks->destroy();
    removeChildren();
    _tracks.reset();
}

} // namespace vistrel
