/*
 * Drives the running services over HTTP through their media: library items, tools, image and video
 * search, uploads and the films of the data folder. A test usually takes an address from the
 * configuration, follows the ids, keys or URLs in the JSON answer and checks the bytes at the end
 * of that path. Several refusals are read from a status inside the JSON body, others from the HTTP
 * status itself. Where a test restarts the services, it must fetch the configuration again before
 * it uses setting.
 */
#include "MediaFixture.h"

#include "services/storage/Disk.h"
#include "services/util/Text.h"

#include <fstream>

namespace vistrel::test {
namespace {

using testing::HasSubstr;
using vistrel::services::percentDecode;
using vistrel::services::percentEncode;
using MediaTest = MediaFixture;

/// The variables of a URL-encoded form.
std::map<std::string, std::string> formOf(std::string_view form)
{
    // The form is split before anything is decoded, so an encoded %26 stays inside its value. Only
    // the first equals sign divides a pair: a=b=c gives a the value b=c. A pair without one is
    // skipped, and of two pairs with the same name the later wins.
    std::map<std::string, std::string> variables;
    for (const auto& pair : vistrel::services::split(form, '&'))
        if (const auto equals = pair.find('='); equals != std::string::npos)
            variables[percentDecode(pair.substr(0, equals))] = percentDecode(pair.substr(equals + 1));
    return variables;
}

TEST_F(MediaTest, EveryCategoryOfEveryLibraryHasItemsWithThumbnails)
{
    for (const char* library : {"ILLUSTRATIONS", "BACKGROUNDS", "AUDIO"}) {
        const auto menu = result(setting("MENUS", library));
        ASSERT_GE(menu.size(), 4u);
        for (const auto& category : menu) {
            // The category's id goes straight behind the list address, so that address must end
            // where a value is expected. dump writes the JSON value as it stands.
            const auto items = result(setting("LISTS", library) + category["id"].dump());
            EXPECT_EQ(pngSize(get(items.at(0)["thumb_small"]).body), Size(256, 256)) << category;
            // A category that lists items may still have an empty child, so each child is asked
            // for by itself.
            for (const auto& child : category["children"])
                EXPECT_FALSE(result(setting("LISTS", library) + child["id"].dump()).empty()) << child;
        }
    }
}

TEST_F(MediaTest, LibraryItemsAreFoundInTheUsersLanguageAndLoad)
{
    // The search is made in capitals and the title comes back in small letters, so this also holds
    // the search to ignoring case.
    const auto dog = result(setting("SEARCH", "ILLUSTRATIONS") + "HOND").at(0);
    EXPECT_EQ(dog["title"], "hond");
    EXPECT_THAT(
        get(setting("DIRECTORIES", "ILLUSTRATIONASSETS") + dog["id"].dump() + setting("CONSTANTS", "FILEEND") + "svg")
            .body,
        HasSubstr("<path"));
    EXPECT_EQ(pngSize(pictureByKey(dog["fallback_key"])), Size(768, 768));
    EXPECT_THAT(pictureByKey(setting("CONSTANTS", "DEFAULTAUDIOILLUSTRATION")), HasSubstr("<svg"));

    const auto paper = result(setting("SEARCH", "BACKGROUNDS") + "ruitjes%20groot").at(0);
    EXPECT_EQ(pngSize(pictureByKey(paper["small_key"])), Size(64, 64));
    EXPECT_EQ(pngSize(pictureByKey(paper["key"])), Size(128, 128));

    const auto bell = result(setting("SEARCH", "AUDIO") + "deurbel").at(0);
    // The size of the sound is checked against the length the search reports, at 44.1 bytes for
    // each unit of length: 441000 bytes would match a length of 10000. The margin of 5 leaves room
    // for a small header and for rounding.
    EXPECT_NEAR(get("/nl_NL/sound/itemurl?id=" + bell["id"].dump()).body.size() / 44.1, bell["length"].get<double>(),
                5);

    EXPECT_THAT(get(setting("LISTS", "SHAPES")).body, HasSubstr("<Path data="));
    const auto keyboards = get(startUpConfiguration()["mediaQueryUrl"].get<std::string>() +
                               "?content=KEYBOARD&type=Menu&targetgroup=EDUP&locale=de_DE");
    EXPECT_THAT(keyboards.body, HasSubstr("<countrySelect><option text=\"Deutsch\""));
    EXPECT_EQ(result("/nl_NL/ttt/list")["categories"].at(0)["title"], "Maken");
    // The same address is asked before and after the file is put in the data folder, without a
    // restart, so the answer must depend on the file being there at that moment.
    const std::string download = startUpConfiguration()["touchTableDownloadURL"];
    EXPECT_EQ(get(download).status, 404);
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the next request reads them.
    std::ofstream(services.dataDir() / "touch-table-setup.zip") << "PK";
    EXPECT_EQ(get(download).body, "PK");
}

TEST_F(MediaTest, ToolListOffersEachBuiltToolForItsAges)
{
    // The catalogue is found from the test program's own place, not from the working directory, so
    // the test can be started from anywhere. If the file can't be read, value() throws and the
    // test fails here.
    const auto catalogue =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../share/vistrel/tools/catalogue.json";
    const auto built = Json::parse(vistrel::services::readFile(catalogue).value());
    const auto list = [&](const std::string& query, const std::string& key) {
        return get(setting("LISTS", "TOOLS") + "&mainCat=&subCat=&q=" + query + "&UID=" + ann.id + "&UIKEY=" + key)
            .json();
    };
    EXPECT_EQ(list("", ann.key)["results"]["item"].size(), built.size());
    // A group without tools must still answer with an empty array; a missing item or a null would
    // not compare equal.
    EXPECT_EQ(list("&Groep=0", ann.key)["results"]["item"], Json::array());
    EXPECT_EQ(list("", "wrong")["status"], 403);
    EXPECT_THAT(get(setting("MENUS", "TOOLS")).body, HasSubstr(R"(type="label" tekst="Leeftijd")"));
    // A build may hold no tools at all, and then there is no first one to ask a picture of.
    if (!built.empty()) {
        const std::string picture =
            get(setting("ITEMS", "TOOLS") + "&ID=" + built[0]["id"].dump()).json()["results"]["item"].at(0)["thumbID"];
        EXPECT_NE(
            pngSize(
                get(setting("DIRECTORIES", "TOOLTHUMBS") + picture + setting("CONSTANTS", "THUMBNAILSDJPGEND")).body),
            Size());
    }
}

TEST_F(MediaTest, ImageSearchPagesAndItsAddressesOutliveThePort)
{
    const auto first = result("/en_GB/image/search?query=face&limit=24&offset=0");
    EXPECT_EQ(first["items"].size(), 24u);
    EXPECT_EQ(first["has_next_page"], true);
    // An offset equal to the limit must begin a new page, so its first item differs from that of
    // the page before.
    EXPECT_NE(result("/en_GB/image/search?query=face&limit=24&offset=24")["items"][0], first["items"][0]);
    const auto owls = result("/en_GB/image/search?query=pictogram%20owl&subcat=clipart&limit=33&offset=0");
    EXPECT_EQ(owls["has_next_page"], false);
    // Photographs there are none: that kind is answered from the illustrations as well.
    EXPECT_EQ(result("/en_GB/image/search?query=pictogram%20owl&subcat=photo&limit=33&offset=0"), owls);
    // The address is kept from before the restart on purpose: below, the services must still find
    // the picture by it when they listen elsewhere.
    const auto address = percentEncode(owls["items"].at(0)["url"].get<std::string>());

    services.restartElsewhere();
    // The addresses in the old configuration belong to the services as they ran before the
    // restart, so setting may be used again only after this.
    configuration = serverConfiguration(ann);
    const auto picture = get(setting("ITEMS", "IMAGE") + "url=" + address).body;
    EXPECT_EQ(pngSize(picture), Size(768, 768));
    // With urlkey the answer is a key instead of the picture, and that key must lead to the same
    // bytes.
    EXPECT_EQ(pictureByKey(result(setting("ITEMS", "IMAGE") + "urlkey=" + address)["key"]), picture);
    EXPECT_EQ(pngSize(get("/en_GB/image/thumbnail?url=" + address).body), Size(256, 256));
}

TEST_F(MediaTest, NothingPrivateIsReachedByAddressOrKey)
{
    for (const auto& address : std::vector<std::string>{
             "file:///etc/passwd", "ftp://127.0.0.1/", services.origin() + "/ttt/list", "http://localhost/",
             "http://[::1]/", "http://[::ffff:127.0.0.1]/", "http://2130706433/", "http://0.0.0.0/", "http://10.1.2.3/",
             "http://172.31.0.1/", "http://192.168.1.1/", "http://169.254.169.254/", "http://public.test@127.0.0.1/"})
        EXPECT_EQ(get(setting("ITEMS", "IMAGE") + "url=" + percentEncode(address)).status, 403) << address;
    // These step out of a folder by key, by id or by path, and are answered as not found instead
    // of as forbidden.
    for (const char* path :
         {"/image/get?key=../vistrel.sqlite", "/image/get?key=graphic-../../x", "/audio/get?key=../vistrel.sqlite",
          "/sound/itemurl?id=../texts", "/video/stream?id=../x", "/library/illustrations/files/../../texts.json"})
        EXPECT_EQ(get(path).status, 404) << path;
    EXPECT_EQ(get("/video/search?q=").json()["status"], 403);
}

TEST_F(MediaTest, AClassroomPictureIsStoredAsAnUploadAndAnsweredWithItsAddress)
{
    const auto png = pictureByKey(result(setting("SEARCH", "ILLUSTRATIONS") + "kat").at(0)["fallback_key"]);
    const std::string address = startUpConfiguration()["mediaQueryUrl"];
    // The form is kept without a login so that it can be sent both with Ann's, through ann.with,
    // and bare.
    const Fields form{{"MediaType", "TAVIROIMAGE"}, {"DataType", "JSON"}, {"type", "save"}};
    const auto stored = upload(address, ann.with(form), {{"Bestand", "vistrelScreen1234", png}}).json();
    ASSERT_TRUE(stored.contains("url")) << stored;
    EXPECT_EQ(get(stored["url"]).body, png);

    // Each of these three differs from the upload that succeeded in one thing: no login, bytes
    // that are no picture, no file at all. The status tells which it was.
    EXPECT_EQ(upload(address, form, {{"Bestand", "vistrelScreen1", png}}).json()["status"], 403);
    EXPECT_EQ(upload(address, ann.with(form), {{"Bestand", "vistrelScreen1", "no picture"}}).json()["status"], 415);
    EXPECT_EQ(upload(address, ann.with(form), {}).json()["status"], 400);
}

TEST_F(MediaTest, UploadsAreCheckedListedAndKept)
{
    const auto png = pictureByKey(result(setting("SEARCH", "ILLUSTRATIONS") + "kat").at(0)["fallback_key"]);
    // The length is given because the literal holds zero bytes: a string made from the pointer
    // alone would end after four characters.
    std::string mp3("ID3\3\0\0\0\0\0\1-", 11);
    for (int frame = 0; frame < 100; ++frame)
        mp3 += "\xff\xfb\x90" + std::string(414, '\0');

    EXPECT_EQ(upload("/nl_NL/image/upload?user_id=" + ann.id + "&user_key=wrong", {}, {{"file", "a.png", png}})
                  .json()["status"],
              403);
    // Forty bytes still hold the signature and the size, which pngSize reads from the first 24, so
    // a check of the header alone would accept this file.
    EXPECT_EQ(send("/image/upload", "cut.png", png.substr(0, 40))["success"], false);
    // A valid picture under a sound's name: the content decides, not the ending.
    EXPECT_EQ(send("/audio/upload", "picture.mp3", png)["success"], false);
    const std::string picture = send("/image/upload", "Kat.png", png)["result"]["key"];
    const std::string sound = send("/audio/upload", "Lied.mp3", mp3)["result"]["key"];
    // The sound's key carries its length, 2612 for the hundred frames above, the same number the
    // library lists below.
    EXPECT_THAT(sound, testing::EndsWith(".2612"));

    services.restartElsewhere();
    configuration = serverConfiguration(ann);
    EXPECT_EQ(pictureByKey(picture), png);
    // The size can be added behind the key because the key is the last value in that address.
    EXPECT_EQ(pngSize(pictureByKey(picture + "&size=thumblarge")), Size(512, 512));
    EXPECT_EQ(get("/nl_NL/audio/get?key=" + sound).body, mp3);
    const auto pictures = libraryFiles("LIBRARY_IMAGE");
    // Exactly one, so the refused and the cut pictures above have left nothing in the library.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]["title"], "Kat");
    EXPECT_EQ(pngSize(get(pictures[0]["thumb"]).body), Size(256, 256));
    const auto listed = libraryFiles("LIBRARY_AUDIO").at(0);
    EXPECT_EQ(listed["length"], 2612);
    EXPECT_EQ(result("/nl_NL/file/open?id=" + listed["id"].dump() + ann.query())["key"], sound);

    // Lessons name the picture by its key, so emptying the library file from the bin must leave the picture.
    const auto id = pictures[0]["id"].dump();
    // The order matters: the first call puts the file in the bin, the second empties it from
    // there.
    for (const auto& call : {"/nl_NL/file/deleteitems?delete=1&ids=" + id, "/nl_NL/file/empty?ids=" + id})
        ASSERT_EQ(get(call + ann.query()).json()["success"], true) << call;
    EXPECT_TRUE(libraryFiles("LIBRARY_IMAGE").empty());
    EXPECT_EQ(pictureByKey(picture), png);
}

TEST_F(MediaTest, VideosOfTheFolderAreSearchedPagedAndStreamed)
{
    // Twenty-five films match the search and a page holds 24, so the second page has just the
    // last, number 34.
    for (int number = 10; number < 35; ++number)
        vistrel::services::writeFileDurably(services.dataDir() / ("videos/Zoë & co " + std::to_string(number) + ".mp4"),
                                            "film " + std::to_string(number));
    vistrel::services::writeFileDurably(services.dataDir() / "videos/Other.mp4", "other");

    // %EB is the ë as a single Latin-1 byte, where UTF-8 would have %C3%AB, and %26 is an
    // ampersand that belongs to the search and must not end it. The small z must find the capital
    // one.
    const auto first = result(setting("SEARCH", "YOUTUBE") + "zo%EB%20%26");
    EXPECT_EQ(first["items"].size(), 24u);
    EXPECT_FALSE(first.contains("prev_page_token"));
    const auto second = result(setting("ITEMS", "YOUTUBE") + first["next_page_token"].get<std::string>());
    ASSERT_EQ(second["items"].size(), 1u);
    EXPECT_FALSE(second.contains("next_page_token"));
    EXPECT_NE(pngSize(get(second["items"][0]["thumb_small"]).body), Size());

    const std::string id = second["items"][0]["id"];
    const std::string formats =
        post("/data/youtube/videoinfo?id=" + id, {}).json()["result"]["url_encoded_fmt_stream_map"];
    // All that follows url= is decoded as one address, and a further title parameter must not keep
    // the film from streaming.
    EXPECT_EQ(get(percentDecode(formats.substr(formats.find("url=") + 4)) + "&title=x").body, "film 34");
    // This answer is itself a form with the format map as one of its values, so the map appears
    // encoded once more.
    EXPECT_THAT(post("/get_video_info?&video_id=" + id + "&asv=3", {}).body, HasSubstr(percentEncode(formats)));
    const auto refused = formOf(post("/get_video_info?&video_id=unknown", {}).body);
    EXPECT_EQ(refused.at("status"), "fail");
    EXPECT_EQ(refused.at("errorcode"), "100");
}

// The video search shows the first films of the school's folder as its examples. Those of the Dutch broadcasters' own
// folders, which come in Dutch, stand among them only for a Dutch teacher.
TEST_F(MediaTest, TheExampleFilmsOfTheVideoSearchAreInTheTeachersLanguage)
{
    // The title is the file's name without folder and ending. The three in the broadcasters'
    // folders sort before Ant farm, so if they were shown to an English teacher they would push
    // out the expected titles.
    for (const auto* film : {"Ant farm", "Zebra", "schooltv/Aap", "jeugdjournaal/ochtend/Aardbei", "sinterklaas/Aal"})
        vistrel::services::writeFileDurably(services.dataDir() / "videos" / (std::string(film) + ".mp4"), film);
    // Three examples are shown, in the order of their titles and not of their folders. Bouncing
    // ball isn't written by this test; it is the sample film from the data build.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"en_GB", {"Ant farm", "Bouncing ball", "Zebra"}},
        {"de_DE", {"Ant farm", "Bouncing ball", "Zebra"}},
        {"nl_NL", {"Aal", "Aap", "Aardbei"}},
        {"nl_BE", {"Aal", "Aap", "Aardbei"}},
    };
    for (const auto& [locale, titles] : cases) {
        std::vector<std::string> shown;
        // Held in a variable because the loop below walks a reference into it; on a temporary,
        // that reference could outlive the object.
        const Json configured = serverConfiguration(ann, locale);
        for (const auto& example : configured.at("VIDEO").at("VIDEOS"))
            shown.push_back(example.at("title"));
        EXPECT_EQ(shown, titles) << locale;
    }
}

TEST_F(MediaTest, AWebmFilmOffersNoMp4AndTheSampleFilmPlays)
{
    vistrel::services::writeFileDurably(services.dataDir() / "videos/Wide.webm", "webm film");
    // Searches with nothing typed and compares whole titles. It looks at the first page only and
    // gives an empty id when no title matches, which the checks that follow then fail on.
    const auto idOf = [&](const std::string& title) {
        const auto found = result(setting("SEARCH", "YOUTUBE"));
        for (const auto& item : found["items"])
            if (item["title"] == title)
                return item["id"].get<std::string>();
        return std::string();
    };
    const auto infoOf = [&](const std::string& id) {
        return formOf(post(setting("VIDEOSITE", "BASE") + "get_video_info?&video_id=" + id, {}).body);
    };
    // Two forms lie within each other: infoOf opens the answer, and formOf here opens the format
    // map inside it.
    auto webm = formOf(infoOf(idOf("Wide"))["url_encoded_fmt_stream_map"]);
    EXPECT_EQ(webm["type"], "video/webm");
    EXPECT_EQ(get(webm["url"]).body, "webm film");

    const auto sampleId = idOf("Bouncing ball");
    auto sample = infoOf(sampleId);
    ASSERT_EQ(sample["status"], "ok") << "the data build made no sample film";
    const auto film = get(formOf(sample["url_encoded_fmt_stream_map"])["url"]).body;
    // An MP4 file begins with a four-byte box size followed by ftyp, so the mark lies within the
    // first 12 bytes.
    EXPECT_THAT(film.substr(0, 12), HasSubstr("ftyp"));
    const auto still = get(setting("VIDEOSITE", "THUMBNAILS") + "vi/" + sampleId + "/hqdefault.jpg").body;
    // The address ends in jpg, yet the still must be a PNG, since pngSize gives (0, 0) for
    // anything else.
    EXPECT_NE(pngSize(still), Size());
}

} // namespace
} // namespace vistrel::test
