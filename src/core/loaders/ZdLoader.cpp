/*
 * Makes display objects from downloaded or given bytes for the pool's callers. Both entry points
 * call begin() and pick a reader for drawings; decode() sends bytes with a known picture type to
 * the background decoder and the others to that reader. The two ways meet in deliver(), which
 * turns an empty result into a failed finish().
 */
#include "core/loaders/ZdLoader.h"

#include "platform/display/Bitmap.h"
#include "platform/graphics/Images.h"
#include "platform/library/Library.h"
#include "platform/library/SvgPicture.h"

namespace vistrel {

namespace {

Ref<DisplayObject> readForeignDrawing(const QByteArray& bytes)
{
    return SvgPicture::fromBytes(bytes);
}

// The flag is a template argument so that both variants fit the plain function pointer
// DrawingReader.
template <bool ShareSymbols>
Ref<DisplayObject> readLibrary(const QByteArray& bytes)
{
    try {
        const Library library(bytes);
        const Ref<MovieClip> root = library.createRoot();
        // Comes after createRoot(), so a library whose root cannot be made adds no symbols.
        if (ShareSymbols)
            ClassSpace::add(library);
        return root;
    } catch (const LibraryError&) {
        return {};
    }
}

} // namespace

void ZdLoader::load(const QString& url, const LoadCallbacks<Ref<DisplayObject>>& callbacks)
{
    begin(callbacks);
    const auto onReply = [this](const HttpReply& reply) {
        if (!reply.ok())
            return finish(std::nullopt);
        const bool installed = QUrl(reply.url).isRelative();
        decode(reply.body, installed ? readLibrary<false> : readForeignDrawing);
    };
    fetch({.url = url}, {this, onReply});
}

void ZdLoader::loadBytes(const QByteArray& bytes, LoaderContext context,
                         const LoadCallbacks<Ref<DisplayObject>>& callbacks)
{
    begin(callbacks);
    decode(bytes, context == LoaderContext::Library ? readLibrary<true> : readForeignDrawing);
}

void ZdLoader::decode(const QByteArray& bytes, DrawingReader readDrawing)
{
    if (Images::mimeType(bytes).isEmpty())
        return EventLoop::post({this, [this, bytes, readDrawing] { deliver(readDrawing(bytes)); }});
    const auto onDecoded = [this](const QImage& image) {
        deliver(image.isNull() ? nullptr : make<Bitmap>(make<BitmapData>(image)));
    };
    Images::decodeInBackground(bytes, {this, onDecoded});
}

void ZdLoader::deliver(const Ref<DisplayObject>& content)
{
    finish(content ? std::optional(content) : std::nullopt);
}

} // namespace vistrel
