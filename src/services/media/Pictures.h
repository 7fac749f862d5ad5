#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vistrel::services {

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    PixelSize size;
};

/// An encoded PNG or JPEG with its size.
struct Picture {
    std::string bytes;
    PixelSize size;
};

/// The board shrinks every picture to fit this box, and documents count in the pixels of the shrunk picture.
inline constexpr PixelSize boardPictureBox{1920, 1080};
inline constexpr PixelSize thumbnailBox{256, 256};
inline constexpr PixelSize largeThumbnailBox{512, 512};

inline constexpr auto drawingType = "image/svg+xml";

/// The size that an SVG states for itself.
PixelSize drawingSize(std::string_view svg);

/// The media type that the first bytes show: PNG, JPEG, GIF or SVG. Empty for anything else.
std::string pictureType(std::string_view bytes);

/// Decodes a picture in a process of its own, fits it into the box and crops the result. Only drawings are enlarged.
/// Gives nothing for what is no picture.
std::optional<Picture> fitPicture(std::string_view bytes, PixelSize box, std::optional<PixelRect> crop = {});

} // namespace vistrel::services
