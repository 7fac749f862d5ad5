#include "MediaFixture.h"

#include <fstream>

namespace vistrel::test {
namespace {

using testing::HasSubstr;

class ContentTest : public MediaFixture {
protected:
    Json query(const std::string& fields) const { return get("/mediaquery?locale=nl_NL&" + fields).json(); }
};

TEST_F(ContentTest, ArchivesPageTheirPicturesAndServeOnlyTheirOwn)
{
    const auto space = query("content=ARCHIVE&archive=nasa&q=messier&pageID=0&ID=44494372@N05");
    ASSERT_EQ(space.at("objects").size(), 24u);
    EXPECT_GT(space.at("pageCount").get<int>(), 1);
    const auto& first = space.at("objects").at(0);
    EXPECT_TRUE(get(first.at("url").get<std::string>()).body.starts_with("\xFF\xD8")) << "a JPEG";

    // The next-page button of each archive's tab is on exactly while another page of pictures follows: the sky
    // archive's while the count is above the shown page's number plus one, the others' while it is above the number.
    for (const auto& [fields, after] :
         std::vector<std::pair<std::string, int>>{{"archive=nasa&q=messier&ID=44494372@N05", 1},
                                                  {"archive=commons&q=&ID=12403504@N02", 0},
                                                  {"archive=commons&q=&ID=", 0},
                                                  {"archive=rijksmuseum&q=", 0}}) {
        const auto list = fields.starts_with("archive=rijksmuseum") ? "results" : "objects";
        const int count = query("content=ARCHIVE&" + fields + "&pageID=0").at("pageCount").get<int>();
        for (int page = 0; page < 6; ++page) {
            const bool next = count != 0 && count > page + after;
            const auto following = query("content=ARCHIVE&" + fields + "&pageID=" + std::to_string(page + 1));
            EXPECT_EQ(next, !following.at(list).empty()) << fields << " page " << page;
        }
    }

    const auto beyond = query("content=ARCHIVE&archive=nasa&q=messier&pageID=99&ID=44494372@N05");
    EXPECT_TRUE(beyond.at("objects").empty());
    EXPECT_EQ(query("content=ARCHIVE&archive=commons&q=dune&pageID=0&ID=").at("objects").size(), 1u)
        << "every account before one is chosen";
    EXPECT_THAT(query("content=ARCHIVE&archive=rijksmuseum&type=hints&q=ori").at("Keywords").dump(),
                HasSubstr("Orion"));
    // Titles that begin with the typed letters come first, then those with a word that does, even where a dozen
    // others hold the letters inside.
    for (const auto& [typed, first, second] :
         {std::tuple{"or", "Orion", ""}, std::tuple{"mi", "Microscopium", "Canis Minor"}}) {
        const auto hints =
            query(std::string("content=ARCHIVE&archive=rijksmuseum&type=hints&q=") + typed).at("Keywords");
        ASSERT_FALSE(hints.empty()) << typed;
        EXPECT_EQ(hints.at(0).get<std::string>(), first) << typed;
        if (*second)
            EXPECT_EQ(hints.at(1).get<std::string>(), second) << typed;
    }
    const auto o = query("content=ARCHIVE&archive=rijksmuseum&type=hints&q=o").at("Keywords");
    ASSERT_FALSE(o.empty());
    EXPECT_EQ(o.at(0).get<std::string>().front(), 'O');

    const auto museum = query("content=ARCHIVE&archive=rijksmuseum&q=orion&pageID=0").at("results").at(0);
    const auto thumb = museum.at("thumb").get<std::string>();
    EXPECT_EQ(get("/mediaquery?content=IMAGES&type=Item&q=" + thumb).status, 200);
    for (const std::string& other :
         std::vector<std::string>{"http://example.com/a.jpg", "http://169.254.169.254/latest",
                                  services.origin() + "/archives/rijksmuseum/../../media-access-key",
                                  services.origin() + "/image/get?key=x"})
        EXPECT_GE(get("/mediaquery?content=IMAGES&type=Item&q=" + other).status, 400) << other;
    EXPECT_EQ(get("/archives/..%2Fmedia-access-key/x.jpg").status, 404);
    EXPECT_EQ(get("/mediaquery?content=ARCHIVE&archive=nasa&q=&pageID=0&ID=..").status, 404);
}

TEST_F(ContentTest, SchoolTvListsAgeGroupsAndPagesItsFolder)
{
    const auto groups = result("/nl_NL/toolschooltv/init");
    ASSERT_EQ(groups.size(), 6u);
    EXPECT_EQ(groups.at(0).at("agegroup"), 6);
    EXPECT_EQ(pngSize(get(groups.at(0).at("image").get<std::string>()).body), Size(256, 256));

    const auto youngest = result("/nl_NL/toolschooltv/search?agegroup=1&sort=1&page=0");
    ASSERT_EQ(youngest.at("items").size(), 1u);
    const auto& item = youngest.at("items").at(0);
    for (const char* key : {"id", "url", "title", "description", "thumb", "agegroups"})
        EXPECT_TRUE(item.contains(key)) << key;
    EXPECT_EQ(result("/nl_NL/toolschooltv/search?sort=1&page=0&query=alle%20kleuren").at("items").size(), 1u);
    EXPECT_EQ(result("/nl_NL/toolschooltv/search?agegroup=0&sort=1&query=&page=0").at("total_pages"), 1);
    const auto card = result("/data/toolschooltv/item?id=" + item.at("id").get<std::string>());
    EXPECT_EQ(card.at("title"), item.at("title"));
    EXPECT_GT(card.at("description").get<std::string>().size(), item.at("description").get<std::string>().size())
        << "the card tells more than the search";
    EXPECT_EQ(card.at("duration"), "0:20");
    EXPECT_THAT(card.at("publication_date").get<std::string>(), testing::MatchesRegex("[0-9]{2}-[0-9]{2}-[0-9]{4}"));
    const auto unknown = get("/data/toolschooltv/item?id=nothing");
    EXPECT_EQ(unknown.status, 200);
    EXPECT_FALSE(unknown.json().at("success"));

    const auto news = services.dataDir() / "videos/jeugdjournaal/ochtend";
    std::filesystem::create_directories(news);
    std::ofstream(news / "Maandag.mp4") << "film";
    const auto edition = result("/nl_NL/tooljeugdjournaal/get?app=Jeugdjournaal&type=ochtend&date=latest");
    EXPECT_EQ(edition.at("title"), "Maandag");
    EXPECT_THAT(edition.at("stream").get<std::string>(), testing::HasSubstr("/video/stream?id="));
    EXPECT_EQ(result("/nl_NL/tooljeugdjournaal/get?type=avond&date=latest").at("title"), "Avondjournaal")
        << "a sample edition of each kind comes with the program";
    EXPECT_FALSE(get("/nl_NL/tooljeugdjournaal/get?type=nacht&date=latest").json().at("success"));
    for (const char* unknown :
         {"app=Klokhuis&type=ochtend&date=latest", "app=Jeugdjournaal&type=ochtend&date=2020-01-01"})
        EXPECT_FALSE(get(std::string("/nl_NL/tooljeugdjournaal/get?") + unknown).json().at("success")) << unknown;
}

TEST_F(ContentTest, ClipListsLeadFromMethodToFilmsAndSeasonalStillsAreDrawn)
{
    const std::string list = "content=CEDICU&type=List&requesttype=";
    const auto books = query(list + "methodeboeken&method_id=1");
    ASSERT_FALSE(books.at("results").empty());
    const auto book = books.at("results").at(0).at("book_id").dump();
    const auto words = query(list + "methodewoorden&page_nr=1&book_id=" + book).at("results");
    ASSERT_FALSE(words.empty());
    const auto films =
        query(list + "methodelinks&link_id=1&table_name=illustrations&word_id=" + words.at(0).at("word_id").dump());
    EXPECT_EQ(films.at("type"), "methodelinks");
    EXPECT_FALSE(films.at("results").empty());
    EXPECT_THAT(query(list + "woorden&query=kat").at("results").dump(), HasSubstr("\"kat\""));

    EXPECT_EQ(pngSize(get("/sinterklaas/media/stills/g4_sd1_lm3_v.png").body), Size(320, 180));
    EXPECT_EQ(get("/sinterklaas/media/stills/..%2Fx.png").status, 404);
    EXPECT_EQ(get("/sinterklaas/media/videos/g4_sd1_lm3_v.mp4").status, 404) << "no school has put it there";
}

// However many films the folder holds and records the school's file, a list sends no more than the board shows; a
// record that is no record, or whose words are a number, is read as far as it goes, and a file too large is not read at
// all.
TEST_F(ContentTest, ClipListsAreBoundedWhateverTheSchoolHolds)
{
    const std::string list = "content=CEDICU&type=List&requesttype=";
    std::filesystem::create_directories(services.dataDir() / "videos");
    for (int number = 0; number < 510; ++number)
        std::ofstream(services.dataDir() / ("videos/film " + std::to_string(number) + ".mp4")) << "film";
    EXPECT_EQ(query(list + "fragmenten&query=kat").at("results").size(), 500u);

    auto records = Json::array({1, "kat", {{"value", 7}, {"method_id", 1}}});
    for (int number = 0; number < 600; ++number)
        records.push_back({{"method_id", 1}, {"value", "kat " + std::to_string(number)}});
    const auto file = services.dataDir() / "clips.json";
    std::ofstream(file) << Json{{"woorden", records}}.dump();
    const auto words = query(list + "woorden&method_id=1").at("results");
    ASSERT_EQ(words.size(), 500u);
    EXPECT_EQ(words.at(0).at("value"), 7);
    EXPECT_EQ(words.at(1).at("value"), "kat 0");

    std::ofstream(file) << Json{{"woorden", records}, {"notes", std::string(std::size_t{17} << 20, 'x')}}.dump();
    EXPECT_TRUE(query(list + "woorden&method_id=1").at("results").empty());
}

} // namespace
} // namespace vistrel::test
