#pragma once

#include "board/draw/ErasablePath.h"
#include "board/draw/models/DrawingModel.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// Shows one stroke, standing at the stroke's origin, and lets the eraser cut pieces out of it.
class ZdDrawPathRenderer final : public Sprite {
public:
    ZdDrawPathRenderer();

    /// Draws the stroke and keeps it.
    void render(const Ref<DrawingModel>& model, bool clearGraphics = true);
    /// For a stroke that arrives piece by piece: appends the part to the model and draws only that.
    void renderPart(const Ref<DrawingModel>& model, const PathData& part);
    Ref<DrawingModel> model() const { return _model; }

    /// Erases what the circle touches, given in the renderer's own space, and says whether ink is left. With
    /// `fastDetect` any touch answers false. The model stays as it was whenever the answer is false.
    bool checkCollisionOnSegment(QPointF center, double radius, bool fastDetect = false);

    /// Frees the curves of a stroke that is not shown; they are most of its memory. It looks and measures the same,
    /// since they are traced again from the model whenever they are needed.
    void releaseCurves();

    /// Destroys the model too.
    void destroy() override;

    /// Called when the eraser has changed the model.
    Callback<void()> onErased;

private:
    /// What stands in for released curves.
    struct Released {
        std::optional<QRectF> bounds, boundsWithLines;
        int weight = 0;
        /// Kept from one use to the next only while the stroke is on the stage.
        Ref<Shape> traced;
    };

    std::optional<QRectF> contentBounds(bool withLines) const override;
    void paintContent(PaintContext& context) const override;
    bool hitsContent(QPointF point) const override;
    int contentWeight() const override;
    void draw(const PathData& path);
    void trace(Graphics& target, const PathData& path) const;
    Graphics& tracedAgain() const;

    Ref<DrawingModel> _model;
    /// Made when the eraser first comes near.
    std::optional<ErasablePath> _erasable;
    std::unique_ptr<Released> _released;
};

/// An object that shows one stroke, which the eraser can cut or destroy. Derive from it virtually.
class IDrawPathRenderer : public virtual Object {
public:
    /// Empty once the object is destroyed.
    virtual Ref<ZdDrawPathRenderer> drawPath() const = 0;
};

} // namespace vistrel
