#pragma once

#include "board/mediaObjects/IMediaObject.h"
#include "board/view/ZdDrawPathRenderer.h"

namespace vistrel {

/// A stroke on a pupil's screen.
class ZdDrawPathObject final : public Sprite,
                               public IMediaObject,
                               public virtual IBrushProperties,
                               public virtual IDrawPathRenderer {
public:
    /// Adds itself to the parent.
    explicit ZdDrawPathObject(const Ref<DisplayObjectContainer>& parent);

    /// Shows a stroke that was drawn here.
    void loadDrawingModel(const Ref<DrawingModel>& model);
    /// Goes on with a stroke that is still being drawn. Both are lists joined with blanks.
    void appendDrawingData(const QString& commands, const QString& coordinates);
    /// The most points that the next load keeps of a stranger's stroke, so that it costs no more to read and show.
    void boundPoints(std::size_t most) { _pointBound = most; }
    std::size_t pointCount() const { return _model->paths.size() / 2; }

    double getObjectID() const override { return _id; }
    Ref<DisplayObject> loadXML(const Xml& element, bool doRender = true) override;
    QString saveXML(int zOrder = -1, double rotation = 0) const override;
    void updatePosition(bool incremental, double x, double y) override { setPosition(x, y); }
    void render() override;
    const BrushSettings& getBrushProperties() const override { return _model->brushProperties; }
    Ref<ZdDrawPathRenderer> drawPath() const override { return _renderer; }
    void destroy() override;

private:
    Ref<ZdDrawPathRenderer> _renderer = addChild(make<ZdDrawPathRenderer>());
    Ref<DrawingModel> _model = make<DrawingModel>();
    int _id = 0;
    std::size_t _pointBound = SIZE_MAX;
    // Only read and written back.
    bool _locked = false;
    QString _linkTo;
};

} // namespace vistrel
