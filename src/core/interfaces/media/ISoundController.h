#pragma once

#include "platform/object/Object.h"

#include <QString>

namespace vistrel {

class IMediaController;
class ISound;

/// Knows every sound, and lets no group play more of them at once than it allows.
class ISoundController : public virtual Object {
public:
    /// A sound object does this by itself. Gives the sound back.
    virtual Ref<ISound> registerSound(const Ref<ISound>& sound) = 0;
    virtual void stopAllAndDumpMemoryInGroup(const QString& groupID) = 0;
    virtual Ref<IMediaController> mediaController() const = 0;
};

} // namespace vistrel
