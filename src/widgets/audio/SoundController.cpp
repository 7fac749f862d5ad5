/*
 * Limits how many sounds of a group play at once by listening to the sounds themselves.
 * registerSound() files a sound and subscribes to it, soundChanged() keeps the order of starts and
 * stops the oldest, and soundDestroyed() removes the member. Groups hold weak references, so
 * registering keeps no sound alive.
 */
#include "widgets/audio/SoundController.h"

#include "core/events/SoundEvent.h"
#include "core/interfaces/media/ISound.h"

namespace vistrel {

SoundController::SoundController(const Ref<IMediaController>& mediaController) : _mediaController(mediaController) {}

Ref<ISound> SoundController::registerSound(const Ref<ISound>& sound)
{
    if (sound->soundGroupID().isEmpty())
        return sound;
    sound->addEventListener(SoundEvent::CHANGED, {this, &SoundController::soundChanged});
    sound->addEventListener(SoundEvent::DESTROYED, {this, &SoundController::soundDestroyed});

    SoundGroup& group = _groups[sound->soundGroupID()];
    // Expired members go first, so a group with none left alive takes its limit from the newcomer.
    std::erase(group.members, nullptr);
    if (group.members.empty())
        group.limit = sound->maxPlayingSoundsInGroup();
    group.members.emplace_back(sound);
    return sound;
}

void SoundController::soundChanged(Event& event)
{
    const auto sound = event.targetAs<ISound>();
    SoundGroup& group = _groups.at(sound->soundGroupID());
    std::erase_if(group.playing, [](const Weak<ISound>& other) { return !other || !other->playing(); });
    // A stop also raises CHANGED, and a sound that restarts while listed keeps its place.
    if (!sound->playing() || std::ranges::any_of(group.playing, [&](const auto& other) { return other == sound; }))
        return;
    group.playing.emplace_back(sound);
    // With a limit of 2, the third start stops the first. A limit of 0 means no limit.
    if (group.limit > 0 && std::ssize(group.playing) > group.limit)
        Ref<ISound>(group.playing.front())->stop();
}

void SoundController::soundDestroyed(Event& event)
{
    const auto sound = event.targetAs<ISound>();
    sound->removeEventListeners(this);
    auto& members = _groups.at(sound->soundGroupID()).members;
    std::erase(members, sound);
    if (members.empty())
        _groups.erase(sound->soundGroupID());
}

void SoundController::stopAllAndDumpMemoryInGroup(const QString& groupID)
{
    const auto group = _groups.find(groupID);
    if (group == _groups.end())
        return;
    // A copy: whoever hears of a stop may destroy sounds.
    for (const Weak<ISound>& sound : std::vector(group->second.members)) {
        if (sound)
            sound->dumpMemory();
    }
}

} // namespace vistrel
