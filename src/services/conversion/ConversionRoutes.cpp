/*
 * Imports files in two steps and exports stored documents. The first step reads the upload, keeps
 * it among the pending imports under the user's id and answers with an import id; the second finds
 * it by both ids and converts the chosen pages. Further page pictures can be fetched in between.
 * The route /file/import does everything in one request and leaves nothing pending. Pages count
 * from 0 throughout, and every handler asks for the user before it touches a file.
 */
#include "services/conversion/ConversionRoutes.h"

#include "services/conversion/Exchange.h"
#include "services/conversion/Import.h"
#include "services/media/MediaStore.h"
#include "services/media/UserLibrary.h"
#include "services/util/Text.h"

#include <nlohmann/json.hpp>
#include <set>

namespace vistrel::services {
namespace {

constexpr int maxPreviews = 100;
constexpr PixelSize defaultCanvas{1024, 576};
constexpr std::int64_t smallestCanvasSide = 100;
constexpr std::int64_t largestCanvasSide = 10000;

PixelSize canvasOf(const Request& request)
{
    // A side is clamped while it is still 64 bits wide, so the cast to int cannot overflow: 50
    // becomes 100, and 20000 becomes 10000.
    const auto side = [&](const char* name, int fallback) {
        return int(std::clamp(request.integer(name, fallback), smallestCanvasSide, largestCanvasSide));
    };
    return {side("width", defaultCanvas.width), side("height", defaultCanvas.height)};
}

// The set sorts the pages and drops repeats, so "3,1,3" gives pages 1 and 3 in the order of the
// file, not of the request. One bad entry refuses the whole list: text that is no number becomes
// -1 and fails the range check, which also comes before the cast to int.
std::vector<int> chosenPages(const Request& request, int pageCount)
{
    std::set<int> pages;
    for (const auto& text : split(request.field("pages"), ',')) {
        const auto page = toInteger(text).value_or(-1);
        if (page < 0 || page >= pageCount)
            throw HttpError(400, "The file has no such page.");
        pages.insert(int(page));
    }
    return {pages.begin(), pages.end()};
}

Reply beginImport(Services& services, PendingImports& pending, const Request& request)
{
    const auto user = services.requireUser(request);
    const auto& upload = uploadedFile(request);
    const auto file = std::make_shared<ImportedFile>(upload.read(), upload.fileName);
    Json result{{"type", "vistrel"}};
    // A file of one page leaves nothing to choose, so it gets no pictures. For a longer one
    // "pages" is the full count, even where the pictures stop at maxPreviews; morePreviews serves
    // the rest.
    if (file->pageCount() > 1) {
        result = {{"type", "thumbnails"}, {"pages", file->pageCount()}};
        int page = 0;
        for (const auto& picture : file->previews(0, maxPreviews))
            result["thumbnails"].push_back({{"page", page++}, {"data", base64Encode(picture)}});
    }
    // Set after the branch above, which replaces the whole result and would drop an id set
    // earlier.
    result["id"] = pending.add(user.id, file);
    return Reply::success(result);
}

Reply finishImport(Services& services, PendingImports& pending, const Request& request)
{
    const auto user = services.requireUser(request);
    const auto file = pending.find(user.id, request.integer("id"));
    if (!file)
        throw HttpError(404, "There is no such import.");
    const auto pages = chosenPages(request, file->pageCount());
    auto document = file->convert(pages, canvasOf(request), MediaStore(services));
    // Saving comes before the reply, which moves the document away. The picture for the library
    // shows the first chosen page, or page 0 when the list is empty, as front() needs an element.
    if (request.flag("save"))
        addImportToLibrary(services, user, file->name(), document, file->preview(pages.empty() ? 0 : pages.front()));
    return request.flag("no_return") ? Reply::success(Json::object()) : Reply::xml(std::move(document));
}

/// Further page pictures of an import, for a page grid that scrolls on.
Reply morePreviews(Services& services, PendingImports& pending, const Request& request)
{
    const auto user = services.requireUser(request);
    const auto file = pending.find(user.id, request.integer("id"));
    if (!file)
        throw HttpError(404, "There is no such import.");
    // Out-of-range values are pulled in rather than refused: an offset of -5 becomes 0, and a
    // limit of 500 becomes 100. Without a limit in the request, 0 pictures are asked for.
    const auto offset = std::clamp<std::int64_t>(request.integer("offset", 0), 0, file->pageCount());
    const auto limit = std::clamp<std::int64_t>(request.integer("limit", 0), 0, maxPreviews);
    Json thumbnails = Json::array();
    // Numbering goes on from the offset, so with an offset of 100 the first picture is page 100,
    // the same number that chosenPages expects.
    auto page = int(offset);
    for (const auto& picture : file->previews(page, int(limit)))
        thumbnails.push_back({{"page", page++}, {"data", base64Encode(picture)}});
    return Reply::json({{"type", "thumbnails"}, {"thumbnails", std::move(thumbnails)}});
}

Reply importToLibrary(Services& services, const Request& request)
{
    const auto user = services.requireUser(request);
    const auto& upload = uploadedFile(request);
    const ImportedFile file(upload.read(), upload.fileName);
    // No pages are chosen and the canvas is the default one, since this route reads neither from
    // the request.
    addImportToLibrary(services, user, file.name(), file.convert({}, defaultCanvas, MediaStore(services)),
                       file.preview(0));
    return Reply::success(Json::object());
}

Reply exportDocument(Services& services, const Request& request)
{
    const auto document = readStoredFile(services, services.requireUser(request), request.integer("id"));
    if (!document)
        throw HttpError(404, "There is no such document.");
    auto exported = exportExchangeFile(*document, MediaStore(services));
    // A missing document gives a 404 above; one that is there but yields no exchange file gives a
    // 422.
    if (!exported)
        throw HttpError(422, "The file is no document.");
    return Reply::bytes(std::move(*exported), "application/zip");
}

/// For replies that the program does not examine: it would take a refusal in an HTTP 200 for the file itself.
Router::Route refusingByStatus(Router::Route route)
{
    // The wrapper owns the route it calls. A Refusal becomes an error reply with its own status
    // and text, while an exception of another type passes through to the caller.
    return [route = std::move(route)](const Request& request) {
        try {
            return route(request);
        } catch (const Refusal& refusal) {
            return Reply::error(refusal.status, refusal.what());
        }
    };
}

} // namespace

void addConversionRoutes(Services& services)
{
    // The three import routes share this one store, and each holds a shared pointer to it, so it
    // lives as long as the routes do. Services is captured by reference and has to outlive them.
    const auto pending = std::make_shared<PendingImports>();
    auto& router = services.router;
    router.add("/import/import",
               [&services, pending](const Request& request) { return beginImport(services, *pending, request); });
    router.add("/import/vistrel", refusingByStatus([&services, pending](const Request& request) {
                   return finishImport(services, *pending, request);
               }));
    router.add("/import/thumbnail",
               [&services, pending](const Request& request) { return morePreviews(services, *pending, request); });
    router.add("/file/import", [&services](const Request& request) { return importToLibrary(services, request); });
    router.add("/export/iwb",
               refusingByStatus([&services](const Request& request) { return exportDocument(services, request); }));
}

} // namespace vistrel::services
