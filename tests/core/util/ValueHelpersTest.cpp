/*
 * Checks the small helpers for language files, text, numbers, dates, colours, arrays, launch
 * arguments, JSON records and browser detection. Most tests are tables that pair a call or its
 * input with the exact expected value, with the edge cases as rows. The date test changes the time
 * zone of the process, and the page test needs a stage to attach the hosting page to; the others
 * work on values alone.
 */
#include "core/util/data/ArrayUtil.h"
#include "core/util/data/DataHelper.h"
#include "core/util/data/ObjectUtils.h"
#include "core/util/data/PrintR.h"
#include "core/util/display/ColorUtils.h"
#include "core/util/runtime/DetectBrowser.h"
#include "core/util/runtime/DetectRuntimeVersion.h"
#include "core/util/text/LanguageObject.h"
#include "core/util/text/StringUtils.h"
#include "core/util/text/TextUtils.h"
#include "core/util/time/DateUtil.h"
#include "core/util/time/TimeUtils.h"
#include "platform/data/Xml.h"
#include "platform/system/HostingPage.h"
#include "support/StageTest.h"

#include <ctime>

namespace vistrel {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Language, ReadsItsFileAndMarksAMissingKeyOnce)
{
    // Key "a" occurs twice and the later entry wins. The text may be an attribute or a child
    // element, and the XML comment between the items must not count as one.
    const auto inner = make<LanguageObject>(Xml::parse(R"(<xml><language><langItem id="a" tekst="old"/><!-- note -->
        <langItem id="a" tekst="new"/><langItem id="empty" tekst=""/><item id="b"><tekst>child</tekst></item></language></xml>)"));
    // The outer object shares the entries of the inner one, so a text set through it shows in
    // both. Passing through two objects must still put a single mark before a missing key.
    const auto outer = make<LanguageObject>(inner);
    for (const auto& [key, text] : {std::pair("a", "new"), {"empty", ""}, {"b", "child"}, {"opnieuw", "/!\\opnieuw"}})
        EXPECT_EQ(outer->get(key), text);
    // Asking for a missing key must not store the marked text as if it were a translation.
    EXPECT_FALSE(outer->hasProperty("opnieuw"));
    outer->set("opnieuw", "Again");
    EXPECT_EQ(inner->get("opnieuw"), "Again");
}

TEST(ShownValues, FollowTheirFormats)
{
    // trimTextLength counts the dots within the limit (3 letters and 3 dots make 6), while cutText
    // adds them after it. The emoji takes two UTF-16 units, so a cut at 2 would split it and drops
    // it whole. str_replace takes the replacement first and the searched text second; an empty
    // search puts the replacement between the characters. getTimeString counts milliseconds and
    // lets hours run past 24, and 49 hours are 2 days and 1 hour.
    const std::pair<QString, const char*> cases[] = {
        {TextUtils::trimTextLength("abcdefgh", 6), "abc..."},
        {TextUtils::trimTextLength("abcdef", 6), "abcdef"},
        {StringUtils::cutText("abcdefgh", 6), "abcdef..."},
        {StringUtils::cutText("a😀b", 2), "a..."},
        {StringUtils::trim("\t a b\r\n"), "a b"},
        {StringUtils::str_replace("-", "", "abc"), "a-b-c"},
        {StringUtils::str_replace("", "a", "aba"), "b"},
        {StringUtils::leadingZero(0.5), "00.5"},
        {StringUtils::removeTabsAndNewLines("a\r\nb"), "a  b"},
        {DataHelper::stringToMoneyNotation("5,5"), "5,50"},
        {DataHelper::stringToMoneyNotation("5"), "5,00"},
        {DataHelper::stringToMoneyNotation("5,125"), "5,125"},
        {DataHelper::commaToPoint("1,5,3"), "1.5,3"},
        {DataHelper::twoDigitNumber(-5), "-5"},
        {DataHelper::getTimeString(59'999), "00:00:59"},
        {DataHelper::getTimeString(360'000'000), "100:00:00"},
        {DataHelper::getTimeString(NAN), "00:00:00"},
        {TimeUtils::convertToDDHHMMSS(49 * 3600).days, "02"},
        {TimeUtils::convertToDDHHMMSS(49 * 3600).hours, "01"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Numbers, AreCutUnlessRoundingIsAskedFor)
{
    // Each share is 33.33..., cut to 33.3, so the parts need not add up to 100.
    EXPECT_THAT(DataHelper::getPercentagesArray({2, 2, 2}, 1), ElementsAre(33.3, 33.3, 33.3));
    // A total of zero must give zeros, not the NaN of 0 / 0.
    EXPECT_THAT(DataHelper::getPercentagesArray({0, 0}, 1), ElementsAre(0, 0));
    EXPECT_THAT(DataHelper::getPercentagesArray({0, 0}), ElementsAre(0, 0));
    // In doubles 0.58 * 100 lands just below 58. A plain cut to one decimal would show 57.9, so
    // the cut has to allow for that error.
    EXPECT_THAT(DataHelper::getPercentagesArray({29, 21}, 1), ElementsAre(58, 42));
    EXPECT_EQ(DataHelper::roundToDecimal(0.125, 2), 0.12);
    // The last argument asks for rounding; the tie at -1.25 goes up to -1.2, not away from zero to
    // -1.3.
    EXPECT_EQ(DataHelper::roundToDecimal(-1.25, 1, false), -1.2);
    EXPECT_EQ(DataHelper::roundToHalves(1.25), 1.5);
}

TEST(Mail, AcceptsOnlyWholePlainAddresses)
{
    EXPECT_TRUE(StringUtils::isValidMail("Anna.b+class@my-school.example"));
    // These fail on, in turn, a double dot, a leading dot, a domain without a dot, a label
    // starting with a hyphen, an underscore in the domain, a space and a trailing newline. The
    // last row matters because "$" in many regular expressions also matches before a final
    // newline.
    for (const char* address : {"a..b@c.d", ".a@c.d", "a@c", "a@-c.d", "a@c_d.e", "a b@c.d", "a@c.d\n"})
        EXPECT_FALSE(StringUtils::isValidMail(address)) << address;
}

TEST(Dates, UtcTextsShowInLocalTime)
{
    // A POSIX rule instead of a zone name needs no zone database: UTC+1, and UTC+2 from the last
    // Sunday of March to the last Sunday of October. tzset makes the C library read the new value.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    const auto shown = [](const char* text, const char* format, const char* pattern = "y-m-d h:i:s") {
        return DateUtil::getLocalDateString(DateUtil::stringToDate(text, pattern), format, true);
    };
    EXPECT_EQ(shown("2020-01-31 23:30:05", "DMY"), "01-02-2020 00:30:05");
    EXPECT_EQ(shown("10:00:00 31-12-2019", "MDY", "h:i:s d-m-y"), "12/31/2019 11:00:00");
    // Summer time began at 01:00 UTC that day, so 02:30 UTC is already two hours behind local
    // time. The empty format falls back to day-month-year.
    EXPECT_EQ(shown("2020-03-29 02:30:00", ""), "29-03-2020 04:30:00");
    EXPECT_EQ(shown("2020-02-29 23:59:59", "DMY"), "01-03-2020 00:59:59");
    // A text without its time, or whose fields name no day or time that exists, is no date: it is not shown as
    // another one.
    for (const char* text : {"2020-03-29", "2026-13-45 25:61:00", "2019-02-29 10:00:00", "2020-00-10 10:00:00",
                             "2020-01-01 24:00:00", "2020-01-01 10:60:00", "2020-01-01 10:00:60"})
        EXPECT_EQ(shown(text, "DMY"), "") << text;
}

TEST(Colours, KeepEachChannelInItsOwnBits)
{
    // Each channel is multiplied by 0.9 and cut: 0x22 is 34, 30.6 becomes 30, which is 0x1E.
    EXPECT_EQ(ColorUtils::createShadeTint(0x2266AF), 0x1E5B9Du);
    EXPECT_EQ(ColorUtils::createLightTint(0), 0xE5E5E5u);
    EXPECT_EQ(ColorUtils::createDarkTint(0x0000FF), 0x0000FFu);
    // Doubling 0xC0 gives 384, which must stop at 0xFF; without the limit it would carry into red.
    EXPECT_EQ(ColorUtils::createShadeTint(0x10C000, 2), 0x20FF00u);
    EXPECT_NEAR(ColorUtils::determineBrightness(0xFFFFFF), 1, 1e-9);
}

TEST(Arrays, ShuffleReachesEveryOrderAndPickingEndsWithThePool)
{
    std::set<std::vector<int>> orders;
    // Three items have 6 orders. A fair shuffle misses one of them in 200 rounds with a chance far
    // below one in a million million, so the test is in practice stable.
    for (int round = 0; round < 200; ++round)
        orders.insert(ArrayUtil::shuffleArray(ArrayUtil::generateNumberArray(3)));
    EXPECT_EQ(orders.size(), 6u);
    // Four items are asked for, but with 0 left out the pool holds two. Picking ends there instead
    // of repeating items or looping on.
    EXPECT_THAT(ArrayUtil::randomArrayItems({0, 1, 2}, 0, 4), UnorderedElementsAre(1, 2));
}

TEST(LaunchArguments, AreTakenAsTheyStand)
{
    using Record = QMap<QString, QString>;
    // The slashes and the question mark after the scheme are optional, and one closing slash is
    // dropped. Values stay undecoded, so "%20" and "+" survive. For a repeated key the last value
    // wins; parts with no "=" or with two are skipped, while "z=" keeps an empty value. A file
    // path gives an empty record.
    const std::pair<const char*, Record> cases[] = {
        {"zendrikvistrel://?id=5&state=abc", {{"id", "5"}, {"state", "abc"}}},
        {"zendrikvistrel:id=5&state=a%20b+", {{"id", "5"}, {"state", "a%20b+"}}},
        {"zendrikvistrel://id=5//", {{"id", "5/"}}},
        {"zendrikvistrel://?id=5&&id=7&x&y=1=2&z=", {{"id", "7"}, {"z", ""}}},
        {"/lessons/id=5.vistrel", {}},
    };
    for (const auto& [argument, record] : cases)
        EXPECT_EQ(ObjectUtils::parseSchemeArgumentsUrl(argument), record) << argument;
}

TEST(Records, AreWalkedByPathAndDumped)
{
    // QJsonObject keeps its keys sorted, which fixes the order of the dump.
    QJsonObject record{{"a", 0}, {"b", QJsonArray{2}}, {"n", QJsonValue::Null}};
    EXPECT_EQ(
        PrintR::dump(record),
        "(object) {\n\t[a] => (number) 0\n\t[b] => (array) {\n\t\t[0] => (number) 2\n\t}\n\t[n] => (object) null\n}\n");
    EXPECT_TRUE(ObjectUtils::getItemFromPath(record, "b.0") == 2);
    // A path that runs on below a null must answer false, not fail.
    EXPECT_FALSE(ObjectUtils::pathExists(record, "n.x"));
    // Both keys exist, yet the answer is false: the values count too, not just the keys.
    EXPECT_FALSE(ObjectUtils::objectHasPropertys(record, {"a", "n"}));
    // The call changes the record: the number under "a" gives way to an object so that "c" can be
    // made below it.
    ObjectUtils::objectPath(record, "a.c");
    EXPECT_TRUE(ObjectUtils::getItemFromPath(record, "a.c").isObject());
}

TEST(Detection, TheFirstMatchingRuleNamesTheBrowser)
{
    // Order decides: the second row has Apple in its third text, as Safari does, but is named
    // Chrome. Versions are read as one number, so "120.0.6099.71" gives 120.
    const std::tuple<BrowserIdentity, const char*, double> cases[] = {
        {{}, "[Unknown Browser]", 0},
        {{"Mozilla/5.0 Gecko Chrome/120.0.6099.71", "", "Apple"}, "Chrome", 120},
        {{"Mozilla/5.0", "Version/16.4", "Apple Inc."}, "Safari", 16.4},
        {{"Mozilla/5.0 (rv:11.0) like Gecko"}, "Mozilla", 11},
    };
    for (const auto& [identity, name, version] : cases) {
        EXPECT_EQ(DetectBrowser(identity).browser(), name);
        EXPECT_EQ(DetectBrowser(identity).version(), version);
    }
    // The letter is dropped and missing parts are filled with zeros up to four.
    EXPECT_EQ(DetectRuntimeVersion("LNX 12,4b").completeVersion, "12,4,0,0");
}

using DetectionOnAPage = StageTest;

TEST_F(DetectionOnAPage, AsksThePageForItsBrowser)
{
    constexpr auto USER_AGENT = "window.navigator.userAgent.toString";
    HostingPage::define(USER_AGENT, [] { return QJsonValue("Mozilla/5.0 Firefox/115.0"); });
    // The answer is defined but no page is attached yet, so it must not be used.
    EXPECT_EQ(DetectBrowser().browser(), "[Unknown Browser]");
    HostingPage::attach(stage);
    EXPECT_EQ(DetectBrowser().browser(), DetectBrowser::FIREFOX);
    // Definitions are static and outlive the test, so the answer is replaced by an empty one for
    // the tests that follow.
    HostingPage::define(USER_AGENT, {});
}

} // namespace

} // namespace vistrel
