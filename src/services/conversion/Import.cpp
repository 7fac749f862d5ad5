/*
 * Takes an uploaded file from its bytes to a document. The constructor settles the file's kind
 * once, and the other methods go by which member it filled. PendingImports keeps files between
 * upload and conversion and shares them, so one that was found stays usable after its entry is
 * gone. Each class has its own lock: one keeps renderings of the same file apart, the other guards
 * the list.
 */
#include "services/conversion/Import.h"

#include "services/conversion/DocumentWriter.h"
#include "services/conversion/Exchange.h"
#include "services/http/Router.h"
#include "services/media/MediaStore.h"
#include "services/util/Text.h"

#include <algorithm>
#include <numeric>

namespace vistrel::services {
namespace {

constexpr std::chrono::hours waitingTime{4};
constexpr int maxWaitingPerUser = 4;

} // namespace

ImportedFile::ImportedFile(std::string_view bytes, std::string name)
    : _name(std::move(name)), _exchange(openExchangeFile(bytes))
{
    // Each kind is tried only when those before it have failed, so exactly one of the three
    // members is set once the constructor succeeds.
    if (!_exchange)
        _notebook = openNotebookFile(bytes);
    if (!_exchange && !_notebook && lowerCase(_name).ends_with(".notebook"))
        throw Refusal(415, "The notebook file is damaged, or is no notebook file.");
    if (!_exchange && !_notebook)
        _paged = PagedFile::open(bytes, _name);
    if (!_exchange && !_notebook && !_paged)
        throw Refusal(415, "The file cannot be converted: it is of an unknown kind, damaged, or took too long.");
}

std::string ImportedFile::preview(int page) const
{
    // Rendering prints into page0.png and so on in the file's one workspace, so two calls at once
    // would use the same names.
    const std::scoped_lock lock(_rendering);
    const auto picture = _paged ? _paged->render(page, thumbnailBox) : std::nullopt;
    return picture ? picture->bytes : "";
}

std::vector<std::string> ImportedFile::previews(int first, int count) const
{
    std::vector<int> pages;
    // Cut to the pages there are: a first of -2 with a count of 5 gives pages 0, 1 and 2.
    for (int page = std::max(first, 0); page < std::min(first + count, pageCount()); ++page)
        pages.push_back(page);
    const std::scoped_lock lock(_rendering);
    std::vector<std::string> pictures;
    // A page without a picture keeps its place as an empty string, so the results still line up
    // with the pages.
    for (auto& picture : _paged ? _paged->render(pages, thumbnailBox) : std::vector<std::optional<Picture>>())
        pictures.push_back(picture ? std::move(picture->bytes) : "");
    return pictures;
}

std::string ImportedFile::convert(std::vector<int> pages, PixelSize canvas, const MediaStore& store) const
{
    if (_exchange)
        return importExchangeFile(*_exchange, canvas, store);
    if (_notebook)
        return importNotebookFile(*_notebook, canvas, store);
    if (pages.empty()) {
        pages.resize(pageCount());
        std::iota(pages.begin(), pages.end(), 0);
    }
    const std::scoped_lock lock(_rendering);
    DocumentWriter writer(canvas);
    for (const auto& picture : _paged->render(pages, boardPictureBox)) {
        if (!picture)
            throw HttpError(422, "A page cannot be converted.");
        writer.addPage();
        // Locked, so that writing on the page does not move it.
        writer.addPicture(store.addPicture(*picture), writer.fit(picture->size.width, picture->size.height), true);
    }
    return writer.text();
}

std::int64_t PendingImports::add(std::int64_t userId, std::shared_ptr<const ImportedFile> file)
{
    const std::scoped_lock lock(_mutex);
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(_entries, [&](const Entry& entry) { return now - entry.added > waitingTime; });
    // Entries are appended in order, so the first match is the user's oldest: a fifth upload drops
    // the first. Expired ones are gone by now and do not count.
    if (std::ranges::count(_entries, userId, &Entry::userId) >= maxWaitingPerUser)
        _entries.erase(std::ranges::find(_entries, userId, &Entry::userId));
    _entries.push_back({++_lastId, userId, now, std::move(file)});
    return _lastId;
}

std::shared_ptr<const ImportedFile> PendingImports::find(std::int64_t userId, std::int64_t id)
{
    const std::scoped_lock lock(_mutex);
    const auto entry = std::ranges::find(_entries, id, &Entry::id);
    // The age is checked here too, because expired entries are removed only when something is
    // added.
    if (entry == _entries.end() || entry->userId != userId ||
        std::chrono::steady_clock::now() - entry->added > waitingTime)
        return nullptr;
    return entry->file;
}

} // namespace vistrel::services
