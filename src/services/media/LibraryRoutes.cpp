/*
 * Serves the media windows: menus, lists and searches of three catalogues, the image search, the
 * media query and the touch-table programs. addLibraryRoutes registers it all, and addLibrary
 * pairs each catalogue with a function that turns one item into the JSON of a list entry. Pictures
 * are named by keys made of a kind and an id, from which their addresses are built. Functions
 * added to the server configuration tell clients those addresses. The handlers refer to the Media
 * object and its catalogues, which must outlive them.
 */
#include "services/media/Media.h"

#include "services/media/UserLibrary.h"
#include "services/storage/Disk.h"
#include "services/util/Text.h"

namespace vistrel::services {
namespace {

constexpr std::size_t maxSearchResults = 200;
/// Scales are in thousandths. Drawings are 128 units wide and their bitmaps 768 pixels; both are placed 160 wide.
constexpr int drawingScale = 1250;
// 160 / 768 is about 0.208, as 160 / 128 is 1.25 for the drawings. A new bitmap size needs a new
// scale here.
constexpr int bitmapScale = 208;
/// The id of the illustration "speaker-high-volume".
constexpr auto soundPictureKey = "graphic-1254356777";

// The id is written as JSON: the number 12 gives "graphic-12", while a string id would keep its
// quotation marks.
std::string keyOf(std::string_view kind, const Json& id)
{
    return std::string(kind) + "-" + id.dump();
}

/// A list entry with the members that every library has.
Json tile(const Request& request, const Json& item, const std::string& pictureKey, Json more)
{
    // The shared members are written last, so they replace any of the same name that the caller
    // passed in "more".
    more.update({{"id", item.at("id")},
                 {"title", localized(item.at("titles"), *request.locale)},
                 {"thumb_small", pictureAddress(request, pictureKey, "thumb")},
                 {"thumb_large", pictureAddress(request, pictureKey, "thumblarge")}});
    return more;
}

// One id names the picture twice, as the drawing under "graphic" and as the bitmap under
// "illustration". The scale belongs to the drawing.
Json illustrationTile(const Request& request, const Json& item)
{
    const auto bitmap = keyOf("illustration", item.at("id"));
    return tile(
        request, item, bitmap,
        {{"type", "svg"}, {"key", keyOf("graphic", item.at("id"))}, {"fallback_key", bitmap}, {"scale", drawingScale}});
}

Json backgroundTile(const Request& request, const Json& item)
{
    const auto& id = item.at("id");
    return tile(request, item, keyOf("backgroundPreview", id),
                {{"key", keyOf("backgroundLarge", id)}, {"small_key", keyOf("background", id)}});
}

// A sound has no picture of its own: its "illustration" member is the id of one in the
// illustration library. Key and fallback are both that bitmap, hence the bitmap scale here.
Json soundTile(const Request& request, const Json& item)
{
    const auto picture = keyOf("illustration", item.at("illustration"));
    return tile(request, item, picture,
                {{"length", item.at("length")},
                 {"illustration_item_id", item.at("illustration")},
                 {"illustration_item_type", "png"},
                 {"illustration_item_key", picture},
                 {"illustration_item_fallback_key", picture},
                 {"illustration_item_scale", bitmapScale}});
}

/// The menu, list and search of one media window. The name is its key in the server configuration.
void addLibrary(const Media& media, const std::string& name, const Catalogue& catalogue,
                Json (*describe)(const Request&, const Json&))
{
    const auto path = "/library/" + lowerCase(name);
    // The function pointer is captured by value because the handlers run long after addLibrary has
    // returned. The catalogue is captured by reference, since its items are read on first use and
    // must not be copied.
    const auto list = [describe](const Request& request, const Catalogue::Items& items) {
        auto tiles = Json::array();
        for (const auto* item : items)
            tiles.push_back(describe(request, *item));
        return Reply::success(tiles);
    };
    auto& router = media.services.router;
    router.add(path + "/menu",
               [&catalogue](const Request& request) { return Reply::success(catalogue.menu(*request.locale)); });
    router.add(path + "/list", [&catalogue, list](const Request& request) {
        return list(request, catalogue.inCategory(request.integer("category")));
    });
    router.add(path + "/search", [&catalogue, list](const Request& request) {
        auto found = catalogue.search(request.field("q"), *request.locale);
        // The minimum matters: resizing to 200 outright would pad a shorter list with null
        // pointers, which the list function dereferences.
        found.resize(std::min(found.size(), maxSearchResults));
        return list(request, found);
    });
    media.services.serverConfiguration.push_back([name, path](Json& configuration, const Request& request) {
        configuration["MENUS"][name] = request.localAddress(path + "/menu");
        // The list and search addresses end in an open parameter, to which the category id or the
        // typed words are appended.
        configuration["LISTS"][name] = request.localAddress(path + "/list?category=");
        configuration["SEARCH"][name] = request.localAddress(path + "/search?q=");
    });
}

// The same thumbnail goes out under two names, as this form serves both the image search and the
// example pictures of the configuration.
Json searchHit(const Request& request, const Json& id, const std::string& title)
{
    const auto key = keyOf("illustration", id);
    const auto thumbnail = pictureAddress(request, key, "thumb");
    return {{"title", title}, {"url", pictureAddress(request, key)}, {"thumb", thumbnail}, {"thumbnail", thumbnail}};
}

Reply searchImages(const Media& media, const Request& request)
{
    // The reading tool asks for pictograms by putting this word first; all our pictures are of that kind. Either kind
    // of "subcat", drawings ("clipart") or photographs ("photo"), is answered from the illustrations.
    const auto found =
        media.illustrations.search(replaceAll(request.field("query"), "pictogram ", ""), *request.locale);
    const auto count = std::int64_t(found.size());
    const auto first = std::clamp<std::int64_t>(request.integer("offset"), 0, count);
    // Both ends are clamped to the results, so the loop cannot index past them. With 30 found,
    // offset 24 and limit 24 give 24 to 30 and no next page; offset 50 gives an empty page.
    const auto end = first + std::clamp<std::int64_t>(request.integer("limit", 24), 0, count - first);
    auto items = Json::array();
    for (auto i = first; i < end; ++i)
        items.push_back(searchHit(request, found[i]->at("id"), localized(found[i]->at("titles"), *request.locale)));
    return Reply::success({{"items", items}, {"has_next_page", end < count}});
}

/// The picture of a page that the board sends to its classroom group, stored as an upload of the teacher's.
Reply classroomPicture(const Media& media, const Request& request)
{
    // The user is required before the upload is read, so that nothing is stored ahead of this
    // check.
    media.services.requireUser(request);
    const auto key = media.store.addPicture(uploadedFile(request, "Bestand").read());
    if (!key)
        throw Refusal(415, "The file is no PNG, JPEG, GIF or SVG picture.");
    return Reply::json({{"url", pictureAddress(request, *key)}});
}

// The fields are tested in order and the first match answers. Saving a picture is recognised by
// "MediaType" and so comes before any look at "content".
Reply mediaQuery(const Media& media, const Request& request)
{
    if (request.field("MediaType") == "TAVIROIMAGE" && request.field("type") == "save")
        return classroomPicture(media, request);
    if (request.field("content") == "ARCHIVE")
        return archiveQuery(media, request);
    if (request.field("content") == "CEDICU" && request.field("type") == "List")
        return clipLists(media, request);
    if (request.field("content") == "IMAGES" && request.field("type") == "Item")
        return itemPicture(media, request);
    // A known content with another type also ends here: "IMAGES" without the type "Item" gets the
    // 404.
    if (request.field("content") != "KEYBOARD")
        throw HttpError(404, "There is no such content.");
    return Reply::file(media.installed / "keyboards" / (std::string(request.locale->code) + ".xml"),
                       "text/xml; charset=utf-8");
}

/// The programs are installed separately, and so is their list.
/// The one program that comes with the application.
Json sampleTouchTableList(const Media& media, const Locale& locale)
{
    const Json program{{"title", media.text("tableFingerPaint", locale)},
                       {"icon", "paint"},
                       {"rating", 1},
                       {"exe_name", "show-page"},
                       {"exe_config", "finger-paint.html"}};
    const Json category{{"title", media.text("tableCreate", locale)},
                        {"icon", "MusicBrush"},
                        {"color_outer", "90B2D7"},
                        {"color_inner", "2266AF"},
                        {"tools", Json::array({program})}};
    // Json::array is spelled out because plain braces around a single Json value may be taken as a
    // copy of it instead of a list of one.
    return Json::array({category});
}

// The file is read anew for each request, so a changed list shows without a restart. The sample
// stands in only when no file could be read; a file that is there must parse and have
// "categories", or the request throws.
Reply touchTableList(const Media& media, const Request& request)
{
    const auto list = readFile(media.services.options.dataDir / "touch-table.json");
    return Reply::success(
        {{"categories", list ? Json::parse(*list).at("categories") : sampleTouchTableList(media, *request.locale)}});
}

/// The school's installer of the touch-table programs, for the boards that lack them.
Reply touchTableDownload(const Media& media, const Request&)
{
    const auto installer = media.services.options.dataDir / "touch-table-setup.zip";
    if (!std::filesystem::is_regular_file(installer))
        return Reply::error(404, "This school offers no touch-table programs.");
    return Reply::file(installer, "application/zip");
}

// Runs for each configuration that is asked for, since addresses and texts depend on the request
// and its locale.
void configure(const Media& media, Json& configuration, const Request& request)
{
    // update adds to the constants that are already there, where an assignment would drop them.
    // The file endings are all PNG, also under the names that say JPG.
    configuration["CONSTANTS"].update({{"DEFAULTAUDIOILLUSTRATION", soundPictureKey},
                                       {"DEFAULTAUDIOILLUSTRATIONSCALE", 750},
                                       {"FILEEND", "_file."},
                                       {"JPGFILEEND", "_file.png"},
                                       {"THUMBNAILSDJPGEND", "_small.png"},
                                       {"THUMBNAILHDJPGEND", "_large.png"},
                                       {"JPGSDHDFILEEND", "_small.png"},
                                       {"JPGUHDFILEEND", "_large.png"}});
    // These addresses repeat the paths registered in addLibraryRoutes; change both together.
    configuration["DIRECTORIES"]["ILLUSTRATIONASSETS"] = request.address("/library/illustrations/files/");
    configuration["ITEMS"]["BACKGROUNDS"] = request.address("/library/backgrounds/files/");
    configuration["LISTS"]["SHAPES"] = request.address("/library/shapes.xml");

    auto& image = configuration["IMAGE"];
    image["about"] = media.text("imageAbout", *request.locale);
    image["aboutDescription"] = escapeMarkup(media.text("imageDescription", *request.locale));
    // "IMAGES" becomes a list with the first push_back if it did not exist before. A missing
    // examples file throws and fails the whole configuration.
    for (const auto& item : readInstalledJson(media.installed / "examples.json"))
        image["IMAGES"].push_back(searchHit(request, item.at("id"), localized(item.at("titles"), *request.locale)));
}

} // namespace

// The names given to addLibrary are configuration keys and, in lower case, parts of the path:
// "AUDIO" is served at "/library/audio/menu".
void addLibraryRoutes(const Media& media)
{
    addLibrary(media, "ILLUSTRATIONS", media.illustrations, illustrationTile);
    addLibrary(media, "BACKGROUNDS", media.backgrounds, backgroundTile);
    addLibrary(media, "AUDIO", media.sounds, soundTile);
    media.route("/image/search", searchImages);
    media.route("/library/illustrations/files/*",
                [](const Media& media, const Request& request) { return numberedPicture(media, request, "graphic"); });
    media.route("/library/backgrounds/files/*", [](const Media& media, const Request& request) {
        // The ending picks the size: a name that ends in "_large.png" gets the large background,
        // any other ending the normal one.
        return numberedPicture(media, request, request.rest.ends_with("_large.png") ? "backgroundLarge" : "background");
    });
    media.route("/library/shapes.xml", [](const Media& media, const Request&) {
        return Reply::file(media.installed / "shapes.xml", "text/xml; charset=utf-8");
    });
    media.route("/mediaquery", mediaQuery);
    media.route("/ttt/list", touchTableList);
    media.route("/ttt/download", touchTableDownload);
    media.services.serverConfiguration.push_back(
        [&media](Json& configuration, const Request& request) { configure(media, configuration, request); });
}

} // namespace vistrel::services
