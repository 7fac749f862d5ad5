/*
 * Turns uploaded bytes into media keys and keys back into bytes or files. A picture key is tried
 * as a jigsaw name, then against the installed prefixes, and else looked up among the blobs.
 * Results that need drawing or resizing go through fitPicture and are kept in the cache folder,
 * while stored pictures wanted at their own size are read straight from their file. The store
 * keeps nothing but a reference to the Services, which must outlive it.
 */
#include "services/media/MediaStore.h"

#include "services/Services.h"
#include "services/media/Sounds.h"
#include "services/storage/Disk.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

#include <algorithm>
#include <array>
#include <regex>

namespace vistrel::services {
namespace fs = std::filesystem;
namespace {

struct InstalledKind {
    std::string_view keyPrefix;
    std::string_view folder;
    std::string_view fileEnding;
    /// Bitmap pixels for each unit of the drawing; 0 hands out the drawing itself.
    int scale;
};

// The order of the rows is free, because the hyphen ends each prefix: "backgroundLarge-3" does not
// start with "background-".
constexpr std::array<InstalledKind, 6> installedKinds{{
    {"illustration-", "media/illustrations", ".svg", 6},
    {"graphic-", "media/illustrations", ".svg", 0},
    {"background-", "media/backgrounds", ".svg", 1},
    {"backgroundLarge-", "media/backgrounds", ".svg", 2},
    {"backgroundPreview-", "media/backgrounds", "-preview.svg", 1},
    {"tool-", "tools/thumbnails", ".svg", 0},
}};

std::optional<fs::path> numberedFile(const fs::path& folder, std::string_view number, std::string_view ending)
{
    // The number is parsed and written anew, so the key's own text never becomes part of the path.
    // Text that is no number gives an empty id and thus no file, whatever the path built with 0
    // may find.
    const auto id = toInteger(number);
    const auto file = folder / (std::to_string(id.value_or(0)) + std::string(ending));
    return id && fs::exists(file) ? std::optional(file) : std::nullopt;
}

/// The built-in pictures of the jigsaw: digits, a dot, 32 letters and digits, a dot, digits and ".png".
std::optional<fs::path> puzzleFile(const fs::path& share, std::string_view key)
{
    // The whole key must match, which leaves no room for a slash in the path below.
    static const std::regex form("[0-9]+\\.[A-Za-z0-9]{32}\\.[0-9]+\\.png");
    const std::string text(key);
    if (!std::regex_match(text, form))
        return std::nullopt;
    // Dropping the four characters of ".png" maps a key "3.<32 characters>.1.png" to the drawing
    // "3.<32 characters>.1.svg".
    const auto file = share / "media/puzzles" / (text.substr(0, text.size() - 4) + ".svg");
    return fs::exists(file) ? std::optional(file) : std::nullopt;
}

} // namespace

MediaStore::MediaStore(Services& services) : _services(services) {}

std::optional<std::string> MediaStore::addPicture(std::string_view bytes) const
{
    // Drawings from outside are kept as bitmaps: a key's picture is then never anything that a browser would run.
    const bool isDrawing = pictureType(bytes) == drawingType;
    // For a bitmap the decoding is just a test: its result is dropped and the original bytes are
    // stored, so the small box will do. For a drawing the result itself is stored, hence the size
    // of the board.
    const auto decoded = fitPicture(bytes, isDrawing ? boardPictureBox : thumbnailBox);
    if (!decoded)
        return std::nullopt;
    return _services.blobs.put(isDrawing ? decoded->bytes : bytes);
}

std::string MediaStore::addPicture(const Picture& picture) const
{
    return _services.blobs.put(picture.bytes);
}

std::optional<std::string> MediaStore::addSound(std::string_view bytes) const
{
    const auto info = examineSound(bytes);
    if (!info)
        return std::nullopt;
    // A sound of two and a half seconds gets its blob key followed by ".2500"; sound() cuts that
    // part off again.
    return _services.blobs.put(bytes) + "." + std::to_string(info->length.count());
}

std::optional<std::string> MediaStore::picture(std::string_view key, std::optional<PixelSize> box) const
{
    // The variant names the box by its width alone, so two boxes of equal width but different
    // height would share one cache entry. Any new box needs a width of its own.
    if (const auto puzzle = puzzleFile(_services.shareDir, key))
        return cached(*puzzle, box ? "box" + std::to_string(box->width) : "scale1",
                      [&]() -> std::optional<std::string> {
                          const auto bytes = readFile(*puzzle).value_or("");
                          auto fitted = fitPicture(bytes, box ? *box : drawingSize(bytes));
                          return fitted ? std::optional(std::move(fitted->bytes)) : std::nullopt;
                      });
    const auto kind = std::ranges::find_if(installedKinds, [&](auto& kind) { return key.starts_with(kind.keyPrefix); });
    const bool installed = kind != installedKinds.end();
    // A key with an installed prefix is never looked up as a blob, even when its number has no
    // file.
    const auto file = installed ? numberedFile(_services.shareDir / kind->folder, key.substr(kind->keyPrefix.size()),
                                               kind->fileEnding)
                                : _services.blobs.find(key);
    if (!file)
        return std::nullopt;
    // Blobs, "graphic-" and "tool-" pictures leave here unchanged when no box is asked for. The
    // type check keeps a blob that is no picture from being handed out as one.
    if (!box && (!installed || kind->scale == 0)) {
        auto bytes = readFile(*file).value_or("");
        return pictureType(bytes).empty() ? std::nullopt : std::optional(std::move(bytes));
    }
    // Without a box the key must be an installed one here, since the branch above has returned for
    // blobs. With a box `kind` may be the end iterator and must not be read.
    const auto variant = box ? "box" + std::to_string(box->width) : "scale" + std::to_string(kind->scale);
    return cached(*file, variant, [&]() -> std::optional<std::string> {
        const auto bytes = readFile(*file).value_or("");
        const auto own = box ? PixelSize{} : drawingSize(bytes);
        // An illustration that states 40 by 30 is drawn at scale 6 as 240 by 180 pixels. With a
        // box the scale plays no part.
        auto fitted = fitPicture(bytes, box ? *box : PixelSize{own.width * kind->scale, own.height * kind->scale});
        return fitted ? std::optional(std::move(fitted->bytes)) : std::nullopt;
    });
}

std::optional<fs::path> MediaStore::sound(std::string_view key) const
{
    // A dot marks a stored sound and what follows it is the length. A key without one is the
    // number of an installed sound, so "12" means "12.wav".
    if (const auto dot = key.find('.'); dot != key.npos)
        return _services.blobs.find(key.substr(0, dot));
    return numberedFile(_services.shareDir / "media/sounds", key, ".wav");
}

std::optional<std::string> MediaStore::cached(const fs::path& source, std::string_view variant,
                                              const std::function<std::optional<std::string>()>& make) const
{
    // The time of the last change is part of the cache file's name, so a changed source leads to a
    // new entry and the old one is just no longer found. The source must exist, or this call
    // throws.
    const auto changed = std::to_string(fs::last_write_time(source).time_since_epoch().count());
    const auto file = _services.options.dataDir / "cache" / digest(source.string() + changed + std::string(variant));
    if (auto known = readFile(file))
        return known;
    // A result of nothing is not remembered, so the next request runs `make` again.
    auto made = make();
    try {
        if (made)
            writeFileDurably(file, *made);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a full disk is no reason to withhold the picture
        // A full disk is no reason to withhold the picture.
    }
    return made;
}

} // namespace vistrel::services
