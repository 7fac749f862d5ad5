#pragma once

#include "board/stageObjects/Decorations.h"

namespace vistrel {

/// A small lesson behaviour on top of a page object: a cover, a mark, a glowing border, the link icon or a sound.
/// Every block is a Sprite.
class IBuildingBlock : public IAudioAttachable {
public:
    virtual int id() const = 0;
    virtual Ref<IBuildingBlockable> mainItem() const = 0;
    virtual void addToMainItem() = 0;
    virtual void activate(bool state) = 0;
    /// Places its buttons for the object's present transform.
    virtual void checkScale() = 0;
    /// Measures the object anew and redraws to that size.
    virtual void rescale() = 0;
    virtual void processClick() = 0;
    /// The content of the object's `buildingBlockSettings` element.
    virtual QString settingsXML() const = 0;
    /// Steps out of the object for a while, and back in on top.
    virtual void removeFromParent() = 0;
    virtual void addToParent() = 0;
};

} // namespace vistrel
