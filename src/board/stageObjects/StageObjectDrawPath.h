#pragma once

#include "board/stageObjects/StageObjectExtended.h"
#include "board/view/ZdDrawPathRenderer.h"

namespace vistrel {

/// A finished stroke: a freehand line, a straight line or a shape. It is hit only on its ink.
class StageObjectDrawPath final : public StageObjectExtended,
                                  public IReplicateable,
                                  public virtual IBrushProperties,
                                  public virtual IDrawPathRenderer {
public:
    /// Puts itself on the layer. Without a model it waits for loadXML().
    StageObjectDrawPath(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const Ref<DrawingModel>& model = {});

    /// One of DrawPathSubTypes.
    const QString& toolType() const { return subObjectType(); }
    Ref<ZdDrawPathRenderer> drawPath() const override { return _renderer; }
    Ref<DrawingModel> drawingModel() const { return _model; }

    const BrushSettings& getBrushProperties() const override;
    // Brush changes are no undo steps.
    void setNewBrushSize(double size);
    void setNewLineColor(Rgb color);
    void setFillColor(Rgb color, bool on);

    Ref<StageObject> loadXML(const Xml& element, bool doRender = true) override;
    void destroy() override;

private:
    Ref<DisplayObject> content() const override;
    QString getSaveXMLInternal(int zOrder, int mediaReference, bool saveAction) override;
    void postOnRemovedFromStage() override;
    void render();
    void contentRedrawn();

    Ref<ZdDrawPathRenderer> _renderer;
    Ref<DrawingModel> _model;
};

} // namespace vistrel
