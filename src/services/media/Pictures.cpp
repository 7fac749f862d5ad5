/*
 * Recognises pictures by their first bytes, reads the size that a drawing states, and leaves all
 * decoding to a helper program. fitPicture passes the bytes through files in a Workspace of its
 * own and learns the resulting size from what the helper prints. Bytes of an unknown type never
 * reach the helper, and a failed run or missing output gives nothing.
 */
#include "services/media/Pictures.h"

#include "services/process/Workspace.h"

#include <pugixml.hpp>
#include <sstream>

namespace vistrel::services {

namespace {

constexpr std::chrono::seconds timeLimit{60};
// A drawing whose "<svg" begins beyond this many bytes, say after a long comment, is not
// recognised.
constexpr size_t drawingHead = 2048;

std::string helperProgram()
{
    // The helper must be installed in the same folder as the running program.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("vistrel-picture");
}

} // namespace

PixelSize drawingSize(std::string_view svg)
{
    pugi::xml_document document;
    document.load_buffer(svg.data(), svg.size());
    const auto root = document.document_element();
    double left = 0, top = 0, width = 0, height = 0;
    std::istringstream(root.attribute("viewBox").value()) >> left >> top >> width >> height;
    // The attribute wins over the viewBox: width "48" with viewBox "0 0 40 30" gives 48 by 30. A
    // side below 1, or too large, becomes 256, which also covers a text that is no XML.
    const auto pixels = [&](const char* name, double fallback) {
        const double value = root.attribute(name).as_double(fallback);
        return value >= 1 && value < 1e5 ? int(value) : thumbnailBox.width;
    };
    return {pixels("width", width), pixels("height", height)};
}

std::string pictureType(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return "image/png";
    if (bytes.starts_with("\xff\xd8"))
        return "image/jpeg";
    if (bytes.starts_with("GIF8"))
        return "image/gif";
    // The tag may come after an XML declaration or a comment, so it is searched for and not
    // expected at the start.
    return bytes.substr(0, drawingHead).find("<svg") != std::string_view::npos ? drawingType : "";
}

std::optional<Picture> fitPicture(std::string_view bytes, PixelSize box, std::optional<PixelRect> crop)
{
    if (pictureType(bytes).empty())
        return std::nullopt;
    const Workspace workspace;
    workspace.write("input", bytes);
    std::vector<std::string> command{helperProgram(), "input", "output", std::to_string(box.width),
                                     std::to_string(box.height)};
    // The helper takes the crop as four more arguments, in this order; without them it gets the
    // box alone.
    if (crop)
        for (const int value : {crop->x, crop->y, crop->size.width, crop->size.height})
            command.push_back(std::to_string(value));
    const auto printed = workspace.run(command, timeLimit);
    if (!printed)
        return std::nullopt;
    auto output = workspace.read("output");
    if (!output)
        return std::nullopt;
    Picture picture{.bytes = std::move(*output), .size = {}};
    std::istringstream(*printed) >> picture.size.width >> picture.size.height;
    return picture;
}

} // namespace vistrel::services
