#pragma once

#include "board/mediaObjects/IMediaObject.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class TextField;

/// A text on a pupil's screen. A page can read the element that it writes.
class ZdTextRenderer final : public Sprite, public IMediaObject {
public:
    /// Adds itself to the parent.
    explicit ZdTextRenderer(const Ref<DisplayObjectContainer>& parent);

    double getObjectID() const override { return _id; }
    Ref<DisplayObject> loadXML(const Xml& element, bool doRender = true) override;
    QString saveXML(int zOrder = -1, double rotation = 0) const override;
    void updatePosition(bool incremental, double x, double y) override { setPosition(x, y); }
    void render() override;
    void destroy() override { removeFromParent(); }

private:
    Ref<TextField> _field;
    QString _html;
    double _id = 0;
};

class ZdTextRendererFactory final : public IMediaFactory {
public:
    Ref<IMediaFactory> config(const Settings& settings) override;
    Ref<IMediaObject> create(const Xml& element) override;

private:
    Weak<DisplayObjectContainer> _parent;
};

} // namespace vistrel
