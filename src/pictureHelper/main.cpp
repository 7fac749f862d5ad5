// vistrel-picture decodes and scales one picture for the services. As a program of its own it keeps the decoders out
// of their memory, and a damaged picture can end nothing but this process.
//
//     vistrel-picture INPUT OUTPUT BOX_WIDTH BOX_HEIGHT [CROP_X CROP_Y CROP_WIDTH CROP_HEIGHT]
//
// A drawing (SVG) is scaled up or down to fit the box, any other picture only down. The crop applies to the result.
// The output is a JPEG when the input is one, else a PNG. Its width and height are printed.

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The text of a drawing goes through fontconfig, which keeps its caches until the process ends; under the leak
// checker that would fail every drawing with words in it.
extern "C" const char*
__lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier): the checker looks for this name
{
    return "leak:libfontconfig.so\n";
}
#endif
#endif

namespace {

constexpr double MAX_PIXELS = 150e6;

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};

template <typename T>
using Owned = std::unique_ptr<T, Unref>;

struct Size {
    int width = 0;
    int height = 0;
};

void require(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

Size fitted(double width, double height, Size box)
{
    const double scale = std::min(box.width / width, box.height / height);
    return {std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale)))};
}

const guint8* bytesOf(const std::string& data)
{
    return reinterpret_cast<const guint8*>(data.data());
}

/// Draws an SVG into a PNG. Without a base address the drawing can refer to no file.
std::string drawingToPng(const std::string& data, Size box)
{
    const Owned<RsvgHandle> drawing(rsvg_handle_new_from_data(bytesOf(data), data.size(), nullptr));
    require(drawing != nullptr, "not a picture");
    RsvgRectangle own{0, 0, 1, 1};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &own.width, &own.height))
        rsvg_handle_get_intrinsic_dimensions(drawing.get(), nullptr, nullptr, nullptr, nullptr, nullptr, &own);
    require(own.width > 0 && own.height > 0, "the drawing is empty");

    const Size size = fitted(own.width, own.height, box);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> painter(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(painter.get(), size.width / own.width, size.height / own.height);
    const RsvgRectangle viewport{0, 0, own.width, own.height};
    require(rsvg_handle_render_document(drawing.get(), painter.get(), &viewport, nullptr), "cannot draw");

    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    return png;
}

Owned<GdkPixbuf> decode(const std::string& data, const char* format)
{
    const Owned<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type(format, nullptr));
    require(loader != nullptr, "no decoder for this kind of picture");
    const auto refuseHuge = +[](GdkPixbufLoader*, int width, int height, void*) {
        if (double(width) * height > MAX_PIXELS)
            std::_Exit(EXIT_FAILURE);
    };
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(refuseHuge), nullptr);
    const bool written = gdk_pixbuf_loader_write(loader.get(), bytesOf(data), data.size(), nullptr);
    require(gdk_pixbuf_loader_close(loader.get(), nullptr) && written, "the picture is damaged");
    return Owned<GdkPixbuf>(gdk_pixbuf_apply_embedded_orientation(gdk_pixbuf_loader_get_pixbuf(loader.get())));
}

Size sizeOf(const Owned<GdkPixbuf>& picture)
{
    require(picture != nullptr, "out of memory");
    return {gdk_pixbuf_get_width(picture.get()), gdk_pixbuf_get_height(picture.get())};
}

const char* bitmapFormat(const std::string& data)
{
    for (const auto& [signature, format] : {std::pair{"\x89PNG", "png"}, {"\xff\xd8", "jpeg"}, {"GIF8", "gif"}})
        if (data.starts_with(signature))
            return format;
    return nullptr;
}

void convert(const std::vector<std::string>& arguments)
{
    require(arguments.size() == 4 || arguments.size() == 8, "usage: INPUT OUTPUT WIDTH HEIGHT [X Y WIDTH HEIGHT]");
    const auto number = [&](size_t index) { return std::stoi(arguments[index]); };
    const Size box{number(2), number(3)};
    std::ostringstream content;
    content << std::ifstream(arguments[0], std::ios::binary).rdbuf();
    const std::string data = std::move(content).str();

    const char* format = bitmapFormat(data);
    auto picture = format ? decode(data, format) : decode(drawingToPng(data, box), "png");
    if (const Size own = sizeOf(picture); own.width > box.width || own.height > box.height) {
        const Size size = fitted(own.width, own.height, box);
        picture.reset(gdk_pixbuf_scale_simple(picture.get(), size.width, size.height, GDK_INTERP_BILINEAR));
    }
    if (arguments.size() == 8) {
        const Size whole = sizeOf(picture);
        const int x = std::clamp(number(4), 0, whole.width - 1);
        const int y = std::clamp(number(5), 0, whole.height - 1);
        picture.reset(gdk_pixbuf_new_subpixbuf(picture.get(), x, y, std::clamp(number(6), 1, whole.width - x),
                                               std::clamp(number(7), 1, whole.height - y)));
    }

    const Size size = sizeOf(picture);
    const char* output = arguments[1].c_str();
    require(data.starts_with("\xff\xd8")
                ? gdk_pixbuf_save(picture.get(), output, "jpeg", nullptr, "quality", "88", nullptr)
                : gdk_pixbuf_save(picture.get(), output, "png", nullptr, nullptr),
            "cannot write the result");
    std::cout << size.width << ' ' << size.height << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    try {
        convert({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "vistrel-picture: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
