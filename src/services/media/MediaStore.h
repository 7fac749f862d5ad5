#pragma once

#include "services/media/Pictures.h"

#include <filesystem>
#include <functional>

namespace vistrel::services {

class Services;

/// Finds pictures and sounds by media key. A key holds no address, so documents keep their media on any port.
///
/// A stored picture has the key of its blob, a stored sound that key, a dot and its length in milliseconds. The
/// installed libraries have the keys "illustration-N" (a bitmap), "graphic-N" (the drawing itself), "background-N",
/// "backgroundLarge-N", "backgroundPreview-N" and "tool-N", and the jigsaw's pictures "N.<32 letters and
/// digits>.N.png"; an installed sound's key is its number.
class MediaStore {
public:
    explicit MediaStore(Services& services);

    /// These give the new key, or nothing for bytes of another kind.
    std::optional<std::string> addPicture(std::string_view bytes) const;
    std::optional<std::string> addSound(std::string_view bytes) const;
    /// For a picture that we made ourselves.
    std::string addPicture(const Picture& picture) const;

    /// At its own size, or fitted into a box.
    std::optional<std::string> picture(std::string_view key, std::optional<PixelSize> box = {}) const;
    std::optional<std::filesystem::path> sound(std::string_view key) const;

    /// What `make` gives, remembered on disk for as long as the source file is unchanged.
    std::optional<std::string> cached(const std::filesystem::path& source, std::string_view variant,
                                      const std::function<std::optional<std::string>()>& make) const;

private:
    Services& _services;
};

} // namespace vistrel::services
