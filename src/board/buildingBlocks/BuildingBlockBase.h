#pragma once

#include "board/buildingBlocks/IBuildingBlock.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class BlockSoundControls;
class Vistrel;

/// What every building block is: an unseen area over its object that takes the presses, and that can carry a sound.
/// By itself it is the block that has only a sound.
class BuildingBlockBase : public Sprite, public IBuildingBlock {
public:
    struct Setup {
        int id;
        Vistrel& mainApp;
        Ref<IBuildingBlockable> target;
    };

    explicit BuildingBlockBase(const Setup& setup);

    int id() const override { return _id; }
    Ref<IBuildingBlockable> mainItem() const override { return _mainItem; }
    void addToMainItem() override { _mainItem->addBuildingBlock(this); }
    void activate(bool state) override;
    void checkScale() override;
    void rescale() override;
    /// Plays or stops its sound.
    void processClick() override;
    QString settingsXML() const override;
    void removeFromParent() override;
    void addToParent() override;

    void attachAudio(const QString& soundID) override;
    void removeAudio() override;
    void stopSound() override;
    bool hasAudio() const override { return bool(_sound); }
    QString audioID() const override;
    void destroy() override;

protected:
    void onConstructed() override { rescale(); }
    /// The object has been measured as that.
    virtual void drawTo(const QRectF& box) {}
    /// For what lies in `upright`: the object's bounds there, with the room for buttons added below.
    virtual void placeButtons(const QRectF& box, double scale) {}

    Vistrel& mainApp;
    /// Its content is neither scaled nor turned on the screen.
    const Ref<Sprite> upright = addChild(make<Sprite>());

private:
    int _id;
    Weak<IBuildingBlockable> _mainItem;
    Weak<DisplayObjectContainer> _leftContainer;
    QRectF _box;
    Ref<BlockSoundControls> _sound;
};

} // namespace vistrel
