#include "MediaFixture.h"

#include "services/conversion/Zip.h"
#include "services/util/Text.h"

#include <regex>

namespace vistrel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// Three pages: upright, turned, and square.
constexpr auto pdf = R"(%PDF-1.4
1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj
2 0 obj <</Type/Pages/Kids[3 0 R 4 0 R 5 0 R]/Count 3>> endobj
3 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 300 600]>> endobj
4 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 300 600]/Rotate 90>> endobj
5 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 500 500]>> endobj
trailer <</Root 1 0 R>>
)";

class ConversionTest : public MediaFixture {
protected:
    Answer finish(const Json& begun, const std::string& query, const Login& user) const
    {
        return get("/nl_NL/import/vistrel?width=1024&height=576&id=" + begun.at("result").at("id").dump() + query +
                   user.query());
    }

    std::vector<Size> pictureSizes(const std::string& document) const
    {
        static const std::regex key(" key=\"(\\w+)\"");
        std::vector<Size> sizes;
        for (std::sregex_iterator match(document.begin(), document.end(), key), end; match != end; ++match)
            sizes.push_back(pngSize(pictureByKey(match->str(1))));
        return sizes;
    }
};

TEST_F(ConversionTest, ChosenPdfPagesBecomePicturesForTheUploaderOnly)
{
    const auto begun = send("/import/import", "Les.pdf", pdf);
    EXPECT_EQ(begun["result"]["type"], "thumbnails");
    EXPECT_EQ(begun["result"]["pages"], 3);
    EXPECT_EQ(
        pngSize(vistrel::services::base64Decode(begun["result"]["thumbnails"][1]["data"].get<std::string>()).value()),
        Size(256, 128));

    EXPECT_EQ(finish(begun, "", signIn("bob")).status, 404);
    EXPECT_EQ(finish(begun, "", {ann.id, "wrong"}).status, 403);
    EXPECT_THAT(pictureSizes(finish(begun, "&pages=1,2&no_return=0&save=0", ann).body),
                testing::ElementsAre(Size(1920, 960), Size(1080, 1080)));
    EXPECT_EQ(finish(send("/import/import", "Les.pdf", pdf), "&pages=3", ann).status, 400);
}

// Pages are rendered side by side, and each comes back in its place.
TEST_F(ConversionTest, ManyPagesBecomePicturesInTheirOrder)
{
    constexpr int count = 24;
    std::string pages = "%PDF-1.4\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n2 0 obj <</Type/Pages/Kids[";
    for (int page = 0; page < count; ++page)
        pages += std::to_string(page + 3) + " 0 R ";
    pages += "]/Count " + std::to_string(count) + ">> endobj\n";
    // Each page a little wider than the one before.
    for (int page = 0; page < count; ++page)
        pages += std::to_string(page + 3) + " 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 " +
                 std::to_string(100 + 10 * page) + " 600]>> endobj\n";
    pages += "trailer <</Root 1 0 R>>\n";
    const auto begun = send("/import/import", "Many.pdf", pages);
    std::vector<int> widths;
    for (const auto& thumbnail : begun["result"]["thumbnails"])
        widths.push_back(pngSize(vistrel::services::base64Decode(thumbnail["data"].get<std::string>()).value()).first);
    const auto increasing = [](const std::vector<int>& values) {
        return std::ranges::adjacent_find(values, std::greater_equal<>()) == values.end();
    };
    EXPECT_EQ(widths.size(), std::size_t{count});
    EXPECT_TRUE(increasing(widths)) << testing::PrintToString(widths);
    widths.clear();
    for (const auto& [width, height] : pictureSizes(finish(begun, "", ann).body))
        widths.push_back(width);
    EXPECT_EQ(widths.size(), std::size_t{count});
    EXPECT_TRUE(increasing(widths)) << testing::PrintToString(widths);
}

TEST_F(ConversionTest, FurtherPagePicturesComeInBatchesForTheUploaderOnlyAndTheImportOutlivesItsFetch)
{
    const auto begun = send("/import/import", "Les.pdf", pdf);
    const auto id = begun.at("result").at("id").dump();
    const auto batch = [&](const std::string& range, const Login& user) {
        return get("/nl_NL/import/thumbnail?id=" + id + range + user.query());
    };
    const auto pages = [](const Answer& answer) {
        std::vector<int> numbers;
        const auto reply = Json::parse(answer.body);
        EXPECT_EQ(reply.value("type", ""), "thumbnails") << answer.body;
        for (const auto& entry : reply.value("thumbnails", Json::array()))
            numbers.push_back(entry["page"].get<int>());
        return numbers;
    };
    EXPECT_THAT(pages(batch("&offset=1&limit=12", ann)), testing::ElementsAre(1, 2));
    EXPECT_THAT(pages(batch("&offset=3&limit=0", ann)), testing::IsEmpty());
    EXPECT_THAT(pages(batch("&offset=-4&limit=1", ann)), testing::ElementsAre(0));
    EXPECT_EQ(batch("&offset=0&limit=1", signIn("bob")).status, 404);
    EXPECT_THAT(batch("&offset=0&limit=1", {ann.id, "wrong"}).body, testing::Not(HasSubstr("thumbnails")))
        << "the key is checked";

    EXPECT_EQ(finish(begun, "&pages=0", ann).status, 200);
    EXPECT_EQ(finish(begun, "&pages=2", ann).status, 200) << "a second fetch finds the import still there";
    EXPECT_THAT(pages(batch("&offset=2&limit=5", ann)), testing::ElementsAre(2));
}

TEST_F(ConversionTest, ImportsAreKeptInTheLibraryUnlessTheyFail)
{
    for (const char* name : {"a.pdf", "a.iwb", "a.notebook", "--help"})
        for (const char* path : {"/import/import", "/file/import"})
            EXPECT_EQ(send(path, name, "rubbish")["success"], false) << name;
    EXPECT_EQ(finish(send("/import/import", "Les.pdf", pdf), "&no_return=1&save=1", ann).status, 200);
    EXPECT_EQ(send("/file/import", "Les.pdf", pdf)["success"], true);
    EXPECT_EQ(libraryFiles("LIBRARY_IMPORT").size(), 2u);
}

TEST_F(ConversionTest, InkTextAndPicturesSurviveExportAndImport)
{
    const std::string picture = result(setting("SEARCH", "ILLUSTRATIONS") + "kat").at(0)["fallback_key"];
    const std::string paper = result(setting("SEARCH", "BACKGROUNDS") + "ruitjes").at(0)["small_key"];
    const std::string document =
        R"(<xml><documentProperties><canvasSize sectorWidth="1024" sectorHeight="576"/></documentProperties><pages>
        <page backgroundKeySmall=")" +
        paper + R"(" backgroundscale="NaN">
          <object objectType="group" posX="100" posY="0" scaleX="2" scaleY="2" rotation="0">
            <object objectType="drawPath" x="0" y="0" scaleX="1" scaleY="1" brushSize="3" lineColor="16711680" canvasOffsetX="5" canvasOffsetY="5">
              <drawingData><commands>1 2</commands><paths>0 0 10 20</paths></drawingData></object></object>
          <object objectType="textObject" posX="40" posY="50" scaleX="1" scaleY="1" width="200" height="40"><![CDATA[%3CP%3E%3CFONT%20SIZE%3D%2228%22%3E%E9%u20AC%26lt%3B%uD83D%uDC38%3C/FONT%3E%3C/P%3E]]></object>
        </page><page><object objectType="bitmapImage" x="7" y="8" scaleX="0.5" scaleY="0.5" rotation="90" mask="0,0,200,100" key=")" +
        picture + R"("/></page></pages></xml>)";
    const auto id = upload("/nl_NL/file/save", ann.with({{"title", "Les"}, {"file_type_id", "1"}, {"key", "HOME"}}),
                           {{"file", "file_data", document}})
                        .json()["result"]["id"]
                        .dump();
    const auto address = "/nl_NL" + startUpConfiguration()["exportIWBCall"].get<std::string>() + "?id=" + id;
    EXPECT_EQ(get(address + signIn("bob").query()).status, 404);

    const auto exported = get(address + ann.query()).body;
    EXPECT_THAT(vistrel::services::unpackZip(exported).value().at("content.xml"),
                AllOf(HasSubstr(R"(points="110,10 130,50")"), HasSubstr("#ff0000"), HasSubstr("é€&lt;\U0001F438"),
                      HasSubstr(R"(width="100" height="50")")));

    const auto begun = send("/import/import", "Les.IWB", exported);
    EXPECT_EQ(begun["result"]["type"], "vistrel");
    const auto imported = finish(begun, "", ann).body;
    EXPECT_THAT(imported, AllOf(HasSubstr("<paths>110 10 130 50</paths>"),
                                HasSubstr(R"(brushSize="6" lineColor="16711680")"), HasSubstr(R"(posX="40" posY="50")"),
                                HasSubstr("%E9%u20AC%26lt%3B%uD83D%uDC38"), HasSubstr("backgroundKeySmall"),
                                HasSubstr(R"(x="7" y="8" scaleX="0.5" scaleY="0.5" rotation="90")")));
    EXPECT_THAT(pictureSizes(imported), testing::ElementsAre(Size(200, 100)));
}

} // namespace
} // namespace vistrel::test
