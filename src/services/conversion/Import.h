#pragma once

#include "services/conversion/PagedFile.h"
#include "services/conversion/Zip.h"

#include <chrono>
#include <mutex>
#include <vector>

namespace vistrel::services {

class MediaStore;

/// An uploaded file that can be made into a document. What cannot be converted throws a Refusal.
class ImportedFile {
public:
    ImportedFile(std::string_view bytes, std::string name);

    const std::string& name() const { return _name; }
    /// The number of pages to choose from; 0 for an exchange or notebook file, which is converted whole.
    int pageCount() const { return _paged ? _paged->pageCount() : 0; }
    /// A small PNG of a page; empty when there is none.
    std::string preview(int page) const;
    /// The pictures of the pages from `first` on, `count` of them or up to the last, side by side.
    std::vector<std::string> previews(int first, int count) const;
    /// The document of the chosen pages, or of all when none is chosen.
    std::string convert(std::vector<int> pages, PixelSize canvas, const MediaStore& store) const;

private:
    std::string _name;
    std::unique_ptr<PagedFile> _paged;
    std::optional<ZipFiles> _exchange;
    std::optional<ZipFiles> _notebook;
    mutable std::mutex _rendering;
};

/// Uploads that wait for their user to choose pages: the last few of each user, for some hours.
class PendingImports {
public:
    std::int64_t add(std::int64_t userId, std::shared_ptr<const ImportedFile> file);
    /// The file, kept until it expires so that its pages can be fetched again; null when the id is not one of
    /// this user's.
    std::shared_ptr<const ImportedFile> find(std::int64_t userId, std::int64_t id);

private:
    struct Entry {
        std::int64_t id;
        std::int64_t userId;
        std::chrono::steady_clock::time_point added;
        std::shared_ptr<const ImportedFile> file;
    };

    std::mutex _mutex;
    std::vector<Entry> _entries;
    std::int64_t _lastId = 0;
};

} // namespace vistrel::services
