/*
 * Takes in uploaded pictures and sounds, hands them out by key, and fetches pictures by their
 * whole address. Such an address is resolved in a fixed order: a key of this server, then a file
 * of the picture archives, then the internet. The proxy answers with the picture itself for "url",
 * and for "urlkey" it stores the picture where needed and answers with its key. The server
 * configuration gets the address prefixes that the program completes.
 */
#include "services/media/Media.h"

#include "services/media/UserLibrary.h"
#include "services/media/WebFetch.h"
#include "services/storage/Disk.h"
#include "services/util/Text.h"

#include <fstream>

namespace vistrel::services {
namespace {

std::optional<PixelSize> wantedBox(const Request& request)
{
    // An unknown or missing size means the picture at its own size.
    const auto& size = request.field("size");
    return size == "thumb" ? thumbnailBox : size == "thumblarge" ? std::optional(largeThumbnailBox) : std::nullopt;
}

/// The key in an address of our own pictures. Any port will do, since a document may hold that of an earlier run.
std::optional<std::string> ownKey(const Request& request, std::string_view text)
{
    // If the request's own origin cannot be parsed, the two loopback names still count as ours.
    const auto address = WebAddress::parse(text), own = WebAddress::parse(request.origin);
    if (!address ||
        !((own && address->host == own->host) || address->host == "127.0.0.1" || address->host == "localhost"))
        return std::nullopt;
    // Reading the target as a request splits its fields as for a real one:
    // "/image/get?key=graphic-5" gives "graphic-5". Another path on our own host gives no key, and
    // the caller goes on to the next source.
    const auto inner = Request::parse("GET", address->target);
    return inner.path == "/image/get" ? std::optional(inner.field("key")) : std::nullopt;
}

Reply proxied(const Media& media, const Request& request, std::optional<PixelSize> box)
{
    if (const auto key = ownKey(request, request.field("url")))
        return pictureReply(media.store.picture(*key, box));
    const auto archived = ownArchivePicture(media, request, request.field("url"));
    // The internet is asked only when the address is neither one of our keys nor an archive
    // picture. An archive file that cannot be read becomes empty bytes, which pictureReply answers
    // with a 404.
    auto bytes = archived ? readFile(*archived).value_or("") : fetchFromInternet(request.field("url"));
    if (!box)
        return pictureReply(std::move(bytes));
    const auto fitted = fitPicture(bytes, *box);
    // Empty bytes have no picture type, so a failed fitting also ends as a 404.
    return pictureReply(fitted ? fitted->bytes : "");
}

Reply proxy(const Media& media, const Request& request)
{
    if (!request.has("urlkey"))
        return proxied(media, request, wantedBox(request));
    // This branch can store pictures and start a fetch, so the key is checked before the address
    // is looked at.
    media.requireAccess(request.field("access"));
    auto key = ownKey(request, request.field("urlkey"));
    // An archive picture is copied into the store because the answer must be a key, and an archive
    // file has none.
    if (const auto archived = ownArchivePicture(media, request, request.field("urlkey")); !key && archived)
        key = media.store.addPicture(readFile(*archived).value_or(""));
    if (!key)
        key = media.store.addPicture(fetchFromInternet(request.field("urlkey")));
    // ownKey returns whatever text the address holds, so the key still has to lead to a real
    // picture.
    if (!key || !media.store.picture(*key))
        throw Refusal(404, "There is no picture at that address.");
    return Reply::success({{"key", *key}});
}

Reply soundReply(const std::optional<std::filesystem::path>& file)
{
    if (!file)
        throw HttpError(404, "There is no such sound.");
    // WAV files begin with "RIFF", so the first letter tells the two kinds apart. An empty or
    // unreadable file counts as MP3.
    return Reply::file(*file, std::ifstream(*file).get() == 'R' ? "audio/wav" : "audio/mpeg");
}

Reply upload(const Media& media, const Request& request, bool isSound)
{
    // The user is required first, so without one nothing is stored.
    const auto user = media.services.requireUser(request);
    const auto& file = uploadedFile(request);
    const auto key = isSound ? media.store.addSound(file.read()) : media.store.addPicture(file.read());
    // The library entry below is made only once the store has accepted the bytes.
    if (!key)
        throw Refusal(415,
                      isSound ? "The file is no MP3 or WAV sound." : "The file is no PNG, JPEG, GIF or SVG picture.");
    (isSound ? addSoundToLibrary : addPictureToLibrary)(media.services, user, file.fileName, *key);
    return Reply::success({{"key", *key}});
}

} // namespace

void addPictureAndSoundRoutes(const Media& media)
{
    media.route("/image/upload",
                [](const Media& media, const Request& request) { return upload(media, request, false); });
    media.route("/audio/upload",
                [](const Media& media, const Request& request) { return upload(media, request, true); });
    media.route("/image/get", [](const Media& media, const Request& request) {
        return pictureReply(media.store.picture(request.field("key"), wantedBox(request)));
    });
    media.route("/image/proxy", proxy);
    media.route("/image/thumbnail",
                [](const Media& media, const Request& request) { return proxied(media, request, thumbnailBox); });
    media.route("/audio/get", [](const Media& media, const Request& request) {
        return soundReply(media.store.sound(request.field("key")));
    });
    media.route("/sound/itemurl", [](const Media& media, const Request& request) {
        return soundReply(media.store.sound(request.field("id")));
    });
    // The function holds a plain reference and no share of the object; it relies on the handlers
    // added above to keep Media alive.
    media.services.serverConfiguration.push_back([&media](Json& configuration, const Request& request) {
        // The program turns the first "url" of this address into "urlkey", so the prefix must not hold those letters.
        configuration["ITEMS"]["IMAGE"] = request.address("/image/proxy?access=" + media.accessKey() + "&");
        // With an empty key the address ends in "key=", ready for the program to append one.
        configuration["ITEMS"]["IMAGEBYKEY"] = pictureAddress(request, "");
    });
}

} // namespace vistrel::services
