#pragma once

#include "core/interfaces/media/ISoundController.h"

#include <map>
#include <vector>

namespace vistrel {

class Event;

/// Keeps sounds in their groups: when one too many starts, the group's longest-playing sound is stopped. A group's
/// limit is that of its first member, and the group lasts as long as any of its members.
class SoundController final : public ISoundController {
public:
    explicit SoundController(const Ref<IMediaController>& mediaController);

    Ref<ISound> registerSound(const Ref<ISound>& sound) override;
    void stopAllAndDumpMemoryInGroup(const QString& groupID) override;
    Ref<IMediaController> mediaController() const override { return _mediaController; }

private:
    struct SoundGroup {
        int limit = 0;
        std::vector<Weak<ISound>> members;
        /// In the order in which they started.
        std::vector<Weak<ISound>> playing;
    };

    void soundChanged(Event& event);
    void soundDestroyed(Event& event);

    Ref<IMediaController> _mediaController;
    std::map<QString, SoundGroup> _groups;
};

} // namespace vistrel
