/*
 * Parses an SVG drawing with librsvg and shows it as pixels that cairo draws into a QImage.
 * fromBytes() parses once and settles the natural size, and clones share that result. Painting
 * picks a pixel size for the current scale, calls toImage() when the kept pixels no longer suit
 * it, and stretches them over the natural rectangle. Each object keeps its own pixels.
 */
#include "platform/library/SvgPicture.h"

#include "platform/render/PaintContext.h"

#include <librsvg/rsvg.h>

namespace vistrel {
namespace {

constexpr qsizetype MAX_BYTES = 32 << 20;
constexpr double DOTS_PER_INCH = 96;
constexpr QSizeF SIZE_WHEN_UNSTATED(300, 150);
constexpr double MAX_NATURAL_SIDE = 1e6;
constexpr double MAX_PIXELS_A_SIDE = 4096;

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* resource) { release(resource); })>;

QSizeF sizeOf(RsvgHandle* handle)
{
    double width = 0, height = 0;
    // A size that can be stated in pixels comes first, then the size of the viewBox, then the
    // default.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height))
        return {width, height};
    gboolean hasBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasBox, &box);
    return hasBox ? QSizeF(box.width, box.height) : SIZE_WHEN_UNSTATED;
}

} // namespace

struct SvgPicture::Source {
    std::shared_ptr<RsvgHandle> handle;
    QSizeF size;
};

Ref<SvgPicture> SvgPicture::fromBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > MAX_BYTES)
        return {};
    // Without a base address the reader follows no reference but data: ones.
    RsvgHandle* parsed =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.constData()), bytes.size(), nullptr);
    if (!parsed)
        return {};
    // Must come before sizeOf(), which converts physical units with this resolution: a width of
    // 1in counts as 96 pixels.
    rsvg_handle_set_dpi(parsed, DOTS_PER_INCH);
    // The handle is owned before sizeOf() runs, so the early return below releases it too.
    const auto source = std::make_shared<Source>(Source{{parsed, g_object_unref}, sizeOf(parsed)});
    // Later code divides by the width, the height and the longer side, so none of them may be
    // zero.
    if (source->size.isEmpty() || std::max(source->size.width(), source->size.height()) > MAX_NATURAL_SIDE)
        return {};
    return make<SvgPicture>(source);
}

SvgPicture::SvgPicture(std::shared_ptr<const Source> source) : _source(std::move(source)) {}

Ref<SvgPicture> SvgPicture::clone() const
{
    // The copy starts without pixels and renders its own at its first painting.
    return make<SvgPicture>(_source);
}

QSizeF SvgPicture::naturalSize() const
{
    return _source->size;
}

QImage SvgPicture::toImage(QSize size) const
{
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    // Cairo draws straight into the image's memory, which works because both formats hold
    // premultiplied 32-bit pixels. The image must therefore outlive the surface's use.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(), int(image.bytesPerLine())));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, naturalSize().width(), naturalSize().height()};
    // Each axis has its own factor, so a drawing of 300 by 150 in an image of 600 by 600 is
    // stretched by 2 and 4.
    cairo_scale(canvas.get(), image.width() / viewport.width, image.height() / viewport.height);
    rsvg_handle_render_document(_source->handle.get(), canvas.get(), &viewport, nullptr);
    cairo_surface_flush(surface.get());
    return image;
}

std::optional<QRectF> SvgPicture::contentBounds(bool) const
{
    return QRectF({}, naturalSize());
}

void SvgPicture::paintContent(PaintContext& context) const
{
    // The pixels serve again until they are too few, or more than twice too many, so a zoom seldom renders.
    constexpr double ROOM_TO_GROW = 1.4;
    const auto pixelsAt = [this](double scale) {
        // The scale at which the longer side reaches the largest allowed number of pixels; beyond
        // it the image is merely enlarged.
        const double limit = MAX_PIXELS_A_SIDE / std::max(naturalSize().width(), naturalSize().height());
        return (naturalSize() * std::min(scale, limit)).toSize().expandedTo({1, 1});
    };
    const QSize wanted = pixelsAt(context.scale());
    // At first the exact size is rendered, later some room is added. A drawing 100 wide at scale 1
    // gets 100 pixels; at 1.1 it needs 110 and gets 154, which then serve from 77 to 154.
    if (_pixels.width() < wanted.width() || _pixels.width() > 2 * wanted.width())
        _pixels = toImage(_pixels.isNull() ? wanted : pixelsAt(context.scale() * ROOM_TO_GROW));
    context.drawImage(QRectF({}, naturalSize()), _pixels);
}

} // namespace vistrel
