#pragma once

#include "core/models/BuildingBlockSettingsModel.h"
#include "platform/object/Object.h"

#include <QRectF>

#include <optional>

// What a page object may be able to do. Callers ask first: `if (auto linkable = object.as<ILinkable>())`.

namespace vistrel {

class IBuildingBlock;
class IBuildingBlockable;
class IStageStyle;

class ILinkable : public virtual Object {
public:
    virtual const QString& linkTo() const = 0;
    virtual void setLinkTo(const QString& link) = 0;
    /// False for an empty link and for "null".
    virtual bool hasLink() const = 0;
    /// Whether the link icon is attached.
    virtual bool linkVisibility() const = 0;
    virtual void setLinkVisibility(bool visible) = 0;
};

/// The size that a building block draws to, in its object's coordinates.
struct BuildingBlockDataModel {
    Weak<IBuildingBlockable> main;
    double width = 0;
    double height = 0;
};

/// Carries at most one building block.
class IBuildingBlockable : public virtual Object {
public:
    virtual BuildingBlockDataModel buildingBlockData() = 0;
    /// Replaces the present block and carries its sound over.
    virtual void addBuildingBlock(const Ref<IBuildingBlock>& block) = 0;
    /// A sound that is kept stays behind as the sound block.
    virtual void removeBuildingBlock(bool keepAudio = true) = 0;
    /// 0 for none. An unknown id from a file is kept, without a block.
    virtual int buildingBlockID() const = 0;
    virtual const BuildingBlockSettingsModel& buildingBlockSettings() const = 0;
    virtual Ref<IBuildingBlock> buildingBlock() const = 0;
};

class IAudioAttachable : public virtual Object {
public:
    virtual void attachAudio(const QString& soundID) = 0;
    virtual void removeAudio() = 0;
    virtual void stopSound() = 0;
    virtual bool hasAudio() const = 0;
    virtual QString audioID() const = 0;
};

/// The opacity of the content alone: frame and building block stay opaque.
class IAlpha : public virtual Object {
public:
    virtual double Alpha() const = 0;
    virtual void setContentAlpha(double alpha) = 0;
};

class IAddStyleable : public virtual Object {
public:
    /// Replaces the frame; none removes it. See createFrameStyle().
    virtual void addStyle(const Ref<IStageStyle>& style) = 0;
    /// One of FrameStyles.
    virtual QString predefinedStyle() const = 0;
    virtual bool hasStyle() const = 0;
};

/// Told at every step of a scaling or turning.
class IRespondToTransformChanges : public virtual Object {
public:
    virtual void respondToTransformChanges() = 0;
};

/// Told when a transform, zoom or pan has ended.
class IRespondToTransformComplete : public virtual Object {
public:
    virtual void respondToTransformComplete() = 0;
};

/// Can be marked to make a copy of itself whenever it is pressed.
class IReplicateable : public virtual Object {
public:
    bool replicate() const { return _replicate; }
    void setReplicate(bool replicate) { _replicate = replicate; }

private:
    bool _replicate = false;
};

class IStageObjectMultiTouch : public virtual Object {
public:
    /// Takes or drops the handler that lets fingers move, scale and turn the object.
    virtual void multiTouchTransformActive(bool state) = 0;
};

class ICropable : public virtual Object {
public:
    /// The part that is shown, in the picture's own pixels.
    virtual std::optional<QRectF> crop() const = 0;
    virtual void setCrop(std::optional<QRectF> crop) = 0;
    /// Hides frame and building block meanwhile.
    virtual void activateCroppingMode(bool on) = 0;
};

} // namespace vistrel
