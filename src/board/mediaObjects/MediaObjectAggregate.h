#pragma once

#include "board/mediaObjects/IMediaObject.h"

#include <vector>

namespace vistrel {

/// The light objects that arrived under one id. Every loadXML() adds one.
class MediaObjectAggregate final : public IMediaAggregate {
public:
    explicit MediaObjectAggregate(const Ref<IMediaFactory>& factory) : _factory(factory) {}

    /// That of the first element that had one; -1 until then.
    double getObjectID() const override { return _id; }
    /// Gives nothing.
    Ref<DisplayObject> loadXML(const Xml& element, bool doRender = true) override;
    QString saveXML(int zOrder = -1, double rotation = 0) const override;
    void updatePosition(bool incremental, double x, double y) override;
    void render() override;
    void destroy() override;

private:
    Ref<IMediaFactory> _factory;
    std::vector<Ref<IMediaObject>> _objects;
    double _id = -1;
};

} // namespace vistrel
