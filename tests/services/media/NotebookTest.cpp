/*
 * Builds small notebook archives in memory, uploads them through the import and reads the document
 * that comes back as text. One valid notebook is the base; the refusal tests change one thing in a
 * copy, so that the change alone explains the outcome. The expected numbers follow from fitting a
 * page of 800 by 600 into the canvas of 1024 by 576 that the requests name.
 */
#include "MediaFixture.h"

#include "services/conversion/Zip.h"
#include "services/util/Text.h"

namespace vistrel::test {
namespace {

using services::ZipFiles;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The organisation names the second page before the first while the resources list them the other
// way round, so a reader that follows the resources gives the wrong order.
constexpr auto manifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest xmlns="http://www.imsglobal.org/xsd/imscp_v1p1" identifier="lesson">
  <organizations><organization identifier="pages"><item identifierref="second"/><item identifierref="first"/></organization></organizations>
  <resources>
    <resource identifier="first" href="page0.svg"><file href="page0.svg"/></resource>
    <resource identifier="second" href="pages/page1.svg"><file href="pages/page1.svg"/><file href="images/cat.png"/></resource>
  </resources>
</manifest>)";

/// Text on two lines, a filled rectangle, an ellipse, ink as a path, and what no reader here knows.
constexpr auto firstPage = R"(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">
  <text x="50" y="80" font-size="32" fill="#ff0000">Hallo klas<tspan x="50" dy="40">tweede regel</tspan></text>
  <rect x="100" y="200" width="200" height="100" fill="#00ff00" stroke="#000000"/>
  <ellipse cx="500" cy="300" rx="80" ry="40" fill="none" stroke="#800080"/>
  <path d="M10 400 C 20 420 40 420 50 400 s 30 -20 40 0 a 10 10 0 0 1 20 0" stroke="#0000ff" stroke-width="3" fill="none"/>
  <path d="M600 500 h100 v50 z l-50 -50" stroke="#ff8000" fill="none"/>
  <foreignObject x="0" y="0" width="100" height="100"><p>hidden words</p></foreignObject>
  <defs><rect id="unused" width="5" height="5" fill="#123456"/></defs>
</svg>)";

class NotebookTest : public MediaFixture {
protected:
    std::string picture() const
    {
        return pictureByKey(result(setting("SEARCH", "ILLUSTRATIONS") + "kat").at(0)["fallback_key"]);
    }

    /// The second page holds the picture of the archive, beside it, and one in the page itself.
    ZipFiles notebook() const
    {
        const auto png = picture();
        // The raw string needs its own delimiter, because the transform ends in a bracket and a
        // quote, which would close a plain one. The picture's address is relative to the page in
        // pages/, hence the step up.
        const auto secondPage = R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
          width="800" height="600"><g transform="translate(100 20)">
          <image x="0" y="100" width="300" height="200" xlink:href="../images/cat.png"/></g>
          <image x="500" y="400" width="100" height="50" href="data:image/png;base64,)svg" +
                                services::base64Encode(png) + R"svg("/></svg>)svg";
        return {{"imsmanifest.xml", manifest},
                {"page0.svg", firstPage},
                {"pages/page1.svg", secondPage},
                {"images/cat.png", png}};
    }

    // Uploads the archive, then fetches the document by the id from the answer. A refused import
    // never reaches the second request: the 415 is set here for whatever refusal, with the whole
    // JSON as body so that tests can look for its message.
    Answer convert(const ZipFiles& files, const std::string& name = "Les.notebook") const
    {
        const auto begun = send("/import/import", name, services::packZip(files));
        if (begun.value("success", false) != true)
            return {.status = 415, .body = begun.dump()};
        EXPECT_EQ(begun["result"]["type"], "vistrel");
        return get("/nl_NL/import/vistrel?width=1024&height=576&id=" + begun["result"]["id"].dump() + ann.query());
    }
};

std::vector<std::string> pages(const std::string& document)
{
    std::vector<std::string> found;
    // The space keeps an enclosing pages element from matching. Each piece runs from its opening
    // tag up to, but without, its closing tag, which matters where tests count the brackets in it.
    for (auto at = document.find("<page "); at != document.npos; at = document.find("<page ", at + 1))
        found.push_back(document.substr(at, document.find("</page>", at) - at));
    return found;
}

TEST_F(NotebookTest, PagesBecomeEditableTextShapesInkAndPicturesInTheManifestsOrder)
{
    const auto document = convert(notebook());
    ASSERT_EQ(document.status, 200) << document.body;
    const auto converted = pages(document.body);
    ASSERT_EQ(converted.size(), 2u) << document.body;

    // The organisation puts the page with pictures first. A page of 800 by 600 fills the canvas's height: 0.96 and
    // 128 to the right.
    EXPECT_THAT(converted[0], AllOf(HasSubstr(R"(x="224" y="115.2" scaleX="0.375" scaleY="0.25")"),
                                    HasSubstr(R"(x="608" y="384" scaleX="0.125" scaleY="0.0625")")));
    // The three are the page's own opening tag and one tag for each picture. For the first
    // picture, the group's shift makes x 100, and 100 * 0.96 + 128 is 224; its width of 300
    // becomes 288, which is 0.375 of 768, the picture's own width.
    EXPECT_EQ(std::ranges::count(converted[0], '<'), 3) << "two pictures and nothing else";

    const auto& drawn = converted[1];
    // The tspan on a new line becomes a paragraph of its own. The text's y is its baseline, so the
    // top lies a font size higher: (80 - 32) * 0.96 is 46.08.
    EXPECT_THAT(drawn,
                AllOf(HasSubstr("Hallo%20klas"), HasSubstr("regel"), HasSubstr("klas%3C%2FFONT%3E%3C%2FP%3E%3CP"),
                      HasSubstr("tweede%20regel"), HasSubstr(R"(posX="176" posY="46.08")")));
    // Colours are written as decimal numbers: #00ff00 is 65280 and #800080 is 8388736. Points are
    // scaled and moved like the pictures, so the rectangle's corner 100, 200 becomes 224, 192.
    EXPECT_THAT(drawn,
                AllOf(HasSubstr(R"(fillColor="65280" fillAlpha="1" fillOn="true")"),
                      HasSubstr("<paths>224 192 416 192 416 288 224 288 224 192</paths>"),
                      HasSubstr(R"(lineColor="8388736")"), HasSubstr(R"(lineColor="255")"),
                      HasSubstr("<paths>137.6 384 "), HasSubstr("<paths>704 480 800 480 800 528 704 480</paths>"),
                      HasSubstr("<paths>704 480 656 432</paths>")))
        << "a closed piece of a path ends where it began, and one drawn after it begins there";
    // 1193046 is #123456, the fill of the rectangle that stands only in the definitions.
    EXPECT_THAT(drawn, AllOf(Not(HasSubstr("hidden")), Not(HasSubstr("1193046"))))
        << "unknown elements and definitions are left out";
}

TEST_F(NotebookTest, DamagedForeignAndEscapingFilesAreRefused)
{
    // Five ways to break the notebook: a page the manifest names is gone, a page is no SVG, there
    // is no manifest, a page is named outside the archive, and a page has an absolute path.
    auto withoutPage = notebook();
    withoutPage.erase("page0.svg");
    auto notADrawing = notebook();
    notADrawing["page0.svg"] = "<html><body>no</body></html>";
    auto outside = notebook();
    outside["imsmanifest.xml"] = services::replaceAll(manifest, "\"page0.svg\"", "\"../page0.svg\"");
    auto absolute = notebook();
    // The entry really is in the archive under this name, so the refusal must come from the path
    // being absolute and not from a missing page.
    absolute["/page0.svg"] = firstPage;
    absolute["imsmanifest.xml"] = services::replaceAll(manifest, "\"page0.svg\"", "\"/page0.svg\"");
    for (const auto& files : {withoutPage, notADrawing, ZipFiles{{"page0.svg", firstPage}}, outside, absolute}) {
        const auto refused = convert(files);
        EXPECT_EQ(refused.status, 415);
        EXPECT_THAT(refused.body, HasSubstr("notebook file is damaged")) << refused.body;
    }
    // No bytes at all, and bytes that begin like a zip but are none, must give the same message as
    // a notebook with a fault inside.
    for (const char* bytes : {"", "PK\x03\x04 not a zip"})
        EXPECT_THAT(send("/import/import", "Les.notebook", bytes)["message"].get<std::string>(),
                    HasSubstr("notebook file is damaged"));

    auto escapingPicture = notebook();
    // From pages/, two steps up leave the archive, where one step led to the images folder.
    escapingPicture["pages/page1.svg"] =
        services::replaceAll(escapingPicture["pages/page1.svg"], "../images/cat.png", "../../images/cat.png");
    const auto document = convert(escapingPicture);
    ASSERT_EQ(document.status, 200);
    // Unlike a page, a picture that can't be found doesn't refuse the notebook. What is left is
    // the page's tag and the picture embedded in the page itself.
    EXPECT_EQ(std::ranges::count(pages(document.body).at(0), '<'), 2)
        << "a picture named outside the archive is not found";
}

TEST_F(NotebookTest, ArchivesThatUnpackTooFarOrHoldTooManyEntriesAreRefused)
{
    auto bomb = notebook();
    // 4 MiB of zeros that the manifest doesn't name: the limit must count what the whole archive
    // unpacks to, also entries no page uses.
    bomb["padding.bin"] = std::string(4 << 20, '\0');
    EXPECT_EQ(convert(bomb).status, 415);

    auto crowded = notebook();
    // The entries are empty, so their number alone must lead to the refusal, not their size.
    for (int entry = 0; entry < 10001; ++entry)
        crowded["e" + std::to_string(entry)] = "";
    EXPECT_EQ(convert(crowded).status, 415);
}

} // namespace
} // namespace vistrel::test
