#pragma once

#include "services/media/Pictures.h"
#include "services/process/Workspace.h"

#include <memory>
#include <stop_token>
#include <vector>

namespace vistrel::services {

/// A PDF, or an office file that LibreOffice has made into one, whose pages can be had as pictures.
class PagedFile {
public:
    /// Null when the file cannot be converted. Of the name only the ending counts.
    static std::unique_ptr<PagedFile> open(std::string_view bytes, std::string_view fileName);

    /// Removes the temporary folders, and the sockets of the offices in them, that ended services left behind, until
    /// the stop is asked for.
    static void clearLeftBehind(const std::stop_token& stop = {});

    int pageCount() const { return int(_pageSizes.size()); }
    /// A page, counted from 0, as large as the box allows. One call at a time.
    std::optional<Picture> render(int page, PixelSize box) const;
    /// The same for several pages, rendered side by side over the cores, which all files being rendered share. One
    /// call at a time.
    std::vector<std::optional<Picture>> render(const std::vector<int>& pages, PixelSize box) const;

private:
    std::optional<Picture> render(int page, PixelSize box, std::string_view printedInto) const;

    bool convertOfficeFile(std::string_view bytes, std::string_view fileName) const;
    bool measurePages();

    Workspace _workspace;
    /// Width and height in points, as the page is shown.
    std::vector<std::pair<double, double>> _pageSizes;
};

} // namespace vistrel::services
