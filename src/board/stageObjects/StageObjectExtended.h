#pragma once

#include "board/stageObjects/Decorations.h"
#include "board/stageObjects/StageObject.h"

namespace vistrel {

class ElementWriter;

/// A page object that can carry a link, a building block, a sound, an opacity and a frame, and that fingers can move.
class StageObjectExtended : public StageObject,
                            public ILinkable,
                            public IBuildingBlockable,
                            public IAudioAttachable,
                            public IAlpha,
                            public IAddStyleable,
                            public IRespondToTransformChanges,
                            public IStageObjectMultiTouch {
public:
    /// The block is attached once the content is there.
    StageObjectExtended(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const QString& objectType,
                        int buildingBlockID = 0, const BuildingBlockSettingsModel& settings = {});

    const QString& linkTo() const override { return _linkTo; }
    void setLinkTo(const QString& link) override { _linkTo = link; }
    bool hasLink() const override;
    bool linkVisibility() const override { return _linkVisible; }
    void setLinkVisibility(bool visible) override;

    BuildingBlockDataModel buildingBlockData() override;
    void addBuildingBlock(const Ref<IBuildingBlock>& block) override;
    void removeBuildingBlock(bool keepAudio = true) override;
    bool hasBuildingBlock() const { return _buildingBlockID != BuildingBlockIds::NONE; }
    int buildingBlockID() const override { return _buildingBlockID; }
    const BuildingBlockSettingsModel& buildingBlockSettings() const override { return _buildingBlockSettings; }
    Ref<IBuildingBlock> buildingBlock() const override { return _buildingBlock; }

    void attachAudio(const QString& soundID) override;
    void removeAudio() override;
    void stopSound() override;
    bool hasAudio() const override;
    QString audioID() const override;

    double Alpha() const override { return _contentAlpha; }
    void setContentAlpha(double alpha) override;

    void addStyle(const Ref<IStageStyle>& style) override;
    QString predefinedStyle() const override;
    bool hasStyle() const override { return bool(_style); }

    void respondToTransformChanges() override;
    void multiTouchTransformActive(bool state) override;
    bool multiTouchActive() const { return _multiTouchActive; }

    /// Without the building block.
    QRectF getBounds(const Ref<const DisplayObject>& space = {}) const override;
    void destroy() override;

protected:
    /// The child that shows the object itself, and takes the opacity.
    virtual Ref<DisplayObject> content() const = 0;
    /// What a frame surrounds and a block covers; by default the bounds of content().
    virtual QRectF contentBox() const;
    virtual bool rotatesWithFingers() const { return true; }
    void postOnAddedToStage() override { respondToTransformChanges(); }
    void postOnRemovedFromStage() override;

    /// Reads lock, link, opacity and the replicate mark, and notes the block and the frame for attachDecorations().
    void readDecorations(const Xml& element, const QString& defaultStyle = {});
    /// Attaches the noted block and frame and the link icon, once the content is there.
    void attachDecorations();
    /// Fits frame and block to a content that has changed.
    void refitDecorations();
    void showDecorations(bool shown);
    /// Takes the block off, and notes it for the next attachDecorations().
    void setBuildingBlockAside();
    /// Forgets a block id for which no block could be made.
    void dropUnknownBuildingBlock();
    /// An element that has its type, lock, link and frame.
    ElementWriter startElement(int mediaReference = NO_MEDIA_REFERENCE,
                               const std::optional<QString>& toolType = {}) const;
    /// The `buildingBlockSettings` element, if there is one to write.
    QString buildingBlockSettingsElement() const;

private:
    void requestBuildingBlock(int id, const BuildingBlockSettingsModel& settings);
    void allTouchPointsUp(bool transformed, const QTransform& startMatrix);

    QString _linkTo;
    Ref<IBuildingBlock> _buildingBlock;
    BuildingBlockSettingsModel _buildingBlockSettings;
    Ref<IStageStyle> _style;
    QString _pendingStyle;
    Ref<Object> _gestures;
    double _contentAlpha = 1;
    int _buildingBlockID;
    bool _linkVisible = false;
    /// The noted block and frame wait for the content.
    bool _decorationsPending = false;
    bool _mouseChildrenWithoutBlock = true;
    bool _multiTouchActive = false;
};

} // namespace vistrel
