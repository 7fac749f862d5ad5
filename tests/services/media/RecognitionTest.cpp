/*
 * Turns short strings into synthetic pen strokes, posts them to the media service's recognition
 * endpoints and checks what is read back. The stroke table feeds a writer that lays characters out
 * in lines and yields the JSON components used by the text and sum requests. The refusal cases
 * send malformed or empty ink by hand, then too many written lines, and expect an unsuccessful
 * answer.
 */
#include "MediaFixture.h"

#include <cmath>
#include <regex>

namespace vistrel::test {
namespace {

/// The strokes of each character as x, y pairs on a grid of 6 by 10. "*" is the cross.
const std::map<char, std::vector<std::vector<double>>> hand{
    {'0', {{3, 0, 1, 1, 0, 5, 1, 9, 3, 10, 5, 9, 6, 5, 5, 1, 3, 0}}},
    {'1', {{3.3, 0, 3, 10}}},
    {'2', {{0, 2, 1, .5, 3, 0, 5, 1, 5.5, 3, 4, 6, 0, 10, 6, 10}}},
    {'3', {{.5, 1, 3, 0, 5, 1, 5, 3.5, 2.5, 4.8, 5.3, 6, 5.5, 8.5, 3, 10, 0, 9}}},
    {'4', {{4.5, 0, 0, 7, 6, 7}, {4.5, 0, 4.5, 10}}},
    {'5', {{5.5, 0, 1, 0, .6, 4.5, 3, 3.8, 5.5, 5.5, 5.5, 8.5, 3, 10, 0, 9}}},
    {'6', {{5, .5, 3, 0, 1, 2, 0, 6, 1, 9, 3, 10, 5.5, 8.5, 5.5, 5.5, 3, 4.3, .3, 6}}},
    {'7', {{0, 0, 6, 0, 2, 10}}},
    {'8', {{3, 4.7, .7, 3, 1, 1, 3, 0, 5, 1, 5.3, 3, 3, 4.7, .3, 6.5, .5, 9, 3, 10, 5.5, 9, 5.7, 6.5, 3, 4.7}}},
    {'9', {{5.7, 4, 3, 5.7, .5, 4.5, .5, 1.5, 3, 0, 5, 1, 6, 4, 5, 8, 3, 10, 1, 9.5}}},
    {'+', {{0, 5, 6, 5.3}, {3, 2, 3.2, 8}}},
    {'-', {{0, 5, 5, 5.3}}},
    {'=', {{0, 4, 6, 3.8}, {.3, 6.5, 6, 6.6}}},
    {'*', {{.5, 3, 5.5, 8}, {5.5, 3, .5, 8}}},
    {':', {{3, 3.5}, {3.1, 7.5}}},
    {'(', {{4, 0, 2.5, 2.5, 2, 5, 2.5, 7.5, 4, 10}}},
    {')', {{2, 0, 3.5, 2.5, 4, 5, 3.5, 7.5, 2, 10}}},
    {'^', {{0, -1.2, 1.3, -2, 2.4, -1.3, 2, .3, 0, 2.5, 2.7, 2.5}}},
    {'H', {{0, 0, 0, 10}, {6, 0, 6, 10}, {0, 5, 6, 5}}},
    {'E', {{6, 0, 0, 0, 0, 10, 6, 10}, {0, 5, 5, 5}}},
    {'L', {{0, 0, 0, 10, 6, 10}}},
    {'T', {{0, 0, 6, 0}, {3, 0, 3, 10}}},
    {'A', {{0, 10, 3, 0, 6, 10}, {1, 7, 5, 7}}},
    {' ', {}},
};

/// Writes with a slight slant and an uneven base line.
Json handwritten(std::string_view text)
{
    auto components = Json::array();
    double left = 0, top = 0;
    for (const char character : text) {
        if (character == '\n') {
            left = 0;
            top += 100;
            continue;
        }
        // A character missing from the table makes at() throw, so new test texts may need new
        // entries. A space has an entry without strokes and only moves the pen on.
        for (const auto& stroke : hand.at(character)) {
            auto& component = components.emplace_back(Json{{"type", "stroke"}});
            for (std::size_t i = 0; i < stroke.size(); i += 2) {
                // The slant shifts x left by 0.4 per grid row, and the sine moves a whole
                // character up or down by at most 2. The foot of an L at the start, grid point 0,
                // 10, lands at x -4, y 60. Coordinates are sent as strings.
                component["x"].push_back(std::to_string(left + 6 * stroke[i] - 0.4 * stroke[i + 1]));
                component["y"].push_back(std::to_string(top + 6 * stroke[i + 1] + 2 * std::sin(left)));
            }
        }
        // Glyphs are at most 36 wide before the slant, so a step of 50 keeps neighbours apart.
        left += 50;
    }
    return components;
}

using RecognitionTest = MediaFixture;

TEST_F(RecognitionTest, ReadsLinesOfPrintedHandwriting)
{
    const Json data{{"hwrParameter", {{"language", "en_GB"}}},
                    {"inputUnits", {{{"components", handwritten("THE HAT\nLATE")}}}}};
    EXPECT_EQ(post(setting("RECOGNITION", "TEXTURL"), {{"data", data.dump()}})
                  .json()["result"]["result"]["textSegmentResult"]["candidates"][0]["label"],
              "THE HAT\nLATE");
}

TEST_F(RecognitionTest, ReadsSums)
{
    // Sums carry their components at the top level, without the input units of text. A result
    // without a value reads as empty and fails the comparison.
    const auto read = [&](const char* sum) -> std::string {
        const Json data{{"components", handwritten(sum)}};
        return post(setting("RECOGNITION", "MATHURL"), {{"data", data.dump()}})
            .json()["result"]["result"]["results"][0]
            .value("value", "");
    };
    // The same cross must become a multiplication sign between digits but the letter x before a
    // plus. Tags are stripped so that only the symbols are compared.
    for (const auto& [sum, expected] : std::map<const char*, std::string>{{"12+34=46", "12+34=46"},
                                                                          {"7*8=56", "7×8=56"},
                                                                          {"(90-5):17", "(90−5):17"},
                                                                          {"2*+1=9", "2x+1=9"},
                                                                          {"3", "3"}})
        EXPECT_EQ(std::regex_replace(read(sum), std::regex("<[^>]*>"), ""), expected);
    // The table draws ^ as a small raised 2. The markup is kept here because stripping it would
    // leave 152 and hide the exponent.
    EXPECT_THAT(read("15^"), testing::HasSubstr("<msup><mn>15</mn><mn>2</mn></msup>"));
}

TEST_F(RecognitionTest, RefusesWhatIsNoWriting)
{
    for (const char* data : {"", "[]", R"({"components":[]})", R"({"components":[{"x":["1"],"y":[]}]})",
                             R"({"components":[{"x":["nan","1e30"],"y":["1","2"]}]})"}) {
        const auto answer = post(setting("RECOGNITION", "MATHURL"), {{"data", data}});
        EXPECT_EQ(answer.json()["success"], false) << data;
        EXPECT_LT(answer.status, 500) << data;
    }

    // Text of more lines than are read keeps its ink rather than losing some of them.
    std::string lines;
    // Each line holds a single stroke, and the last newline adds none, so this makes exactly 31
    // written lines.
    for (int line = 0; line < 31; ++line)
        lines += "1\n";
    const Json text{{"hwrParameter", {{"language", "en_GB"}}}, {"inputUnits", {{{"components", handwritten(lines)}}}}};
    EXPECT_EQ(post(setting("RECOGNITION", "TEXTURL"), {{"data", text.dump()}}).json()["success"], false);
}

} // namespace
} // namespace vistrel::test
