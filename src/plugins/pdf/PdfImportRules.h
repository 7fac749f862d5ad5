#pragma once

#include <QString>
#include <optional>

namespace vistrel {
class Xml;
}

namespace vistrel::pdf {

/// A file of this many bytes or more is not sent.
constexpr qint64 LARGEST_UPLOAD = 264'144'000;
/// Page pictures come in batches of this many.
constexpr int THUMBNAIL_BATCH = 12;

/// Which page pictures to ask for next while the page grid scrolls on.
class ThumbnailBatches {
public:
    struct Batch {
        int offset = 0;
        int limit = 0;
        bool operator==(const Batch&) const = default;
    };

    /// A new import of `pages` pages, of which the first batch came with the upload.
    void start(int pages)
    {
        *this = {};
        _pages = pages;
        _asked = THUMBNAIL_BATCH;
    }
    /// The grid asks for more: the batch to send now, or none while one is under way.
    std::optional<Batch> more();
    /// The batch under way has come back (or failed): the batch that the asks meanwhile make, if any.
    std::optional<Batch> done();
    bool underWay() const { return _underWay; }

private:
    int _pages = 0;
    int _asked = THUMBNAIL_BATCH;
    int _missed = 0;
    bool _underWay = false;
};

/// Makes the objects of imported pages go to the middle of the page after theirs, when the pages follow the
/// `pagesBefore` pages of the current document. The last imported page has no page after it and links nowhere.
void linkImportedPages(const Xml& document, int pagesBefore);

} // namespace vistrel::pdf
