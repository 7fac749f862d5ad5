#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class LanguageObject;
class OpenMemoryDocClass_597;
class ZdLabelSizeColor;

namespace openMemory {

/// The end of a game: a burst of confetti and stars behind a cheer, and then a figure that jumps up with the cup.
class MemoryReward final : public Sprite, public virtual IDestroyableComponent {
public:
    MemoryReward(OpenMemoryDocClass_597& tool, const Ref<LanguageObject>& lang);

    void animate();
    void showGuy();
    void hide();
    const Ref<Sprite>& guy() const { return _guy; }
    const Ref<ZdLabelSizeColor>& cheer() const { return _cheer; }
    void destroy() override;

private:
    Ref<Sprite> _burst, _guy;
    Ref<ZdLabelSizeColor> _cheer;
};

} // namespace openMemory
} // namespace vistrel
