#pragma once

#include "core/loaders/PooledLoader.h"
#include "platform/display/DisplayObject.h"

namespace vistrel {

/// The pool's loader of pictures and drawings. It keeps no claim on what it has delivered.
class ZdLoader final : public PooledLoader<ZdLoader, Ref<DisplayObject>> {
public:
    using PooledLoader::PooledLoader;

    void load(const QString& url, const LoadCallbacks<Ref<DisplayObject>>& callbacks);
    void loadBytes(const QByteArray& bytes, LoaderContext context, const LoadCallbacks<Ref<DisplayObject>>& callbacks);

private:
    /// Makes the display object for an SVG file; empty if the bytes are none.
    using DrawingReader = Ref<DisplayObject> (*)(const QByteArray&);

    void decode(const QByteArray& bytes, DrawingReader readDrawing);
    void deliver(const Ref<DisplayObject>& content);
};

} // namespace vistrel
