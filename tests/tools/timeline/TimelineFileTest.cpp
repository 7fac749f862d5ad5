/*
 * Checks the timeline file format from both sides: records are turned into XML text by
 * TimelineFile::write, parsed by Xml::parse and read back by TimelineFile::read, then compared
 * with what went in. Further cases feed hand-written fragments to the reader to pin what it does
 * with missing, malformed and reversed values. Some cases compare literal pieces of the text, so
 * element order, number form and the word for an absent value are part of what is kept.
 */
#include "tools/timeline/models/TimelineFile.h"

#include <gtest/gtest.h>

namespace vistrel::timeline {
namespace {

TEST(TimelineFile, WritesOneUnbrokenTextAndReadsItBack)
{
    // The title holds "]]>", which would end a CDATA section early. The writer splits it: "]]"
    // closes one section and ">" opens the next, so a parser joins them back to the same title.
    // The colour is written in decimal, 0x3C91DD as 3969501.
    TimelineRecord timeline{.title = "War ]]> peace", .color = 0x3C91DD, .firstYear = -3000, .endYear = 2014};
    timeline.areas.push_back({{-500, 1, 1}, {500, 12, 31}, 0x03256A, "Romans"});
    AnchorRecord plain{.thickness = 14,
                       .color = 0xFF0000,
                       .date = {1848, 3, 5},
                       .dayTo = 0,
                       .monthTo = 0,
                       .yearTo = -500,
                       .text = "Grondwet",
                       .description = ""};
    AnchorRecord video = plain;
    // An image key beside a video id must not reach the file: the writer leaves bitmapURL empty
    // for this anchor, as checked below.
    video.imageKey = "illustration:ship";
    video.videoId = "abc_DEF-1";
    // "&" and "<" are markup in XML, so the link survives only if the writer protects them.
    video.link = "https://example.org/?a=1&b=<2>";
    timeline.anchors = {plain, video};

    const QString xml = TimelineFile::write(timeline);
    EXPECT_TRUE(xml.startsWith("<xml><timeline><title><![CDATA[War ]]]]><![CDATA[> peace]]></title><color>3969501"
                               "</color><version>1.0.0.2</version><firstYear>-3000</firstYear><endYear>2014</endYear>"
                               "<timeAreas><timeArea><firstDay>1</firstDay>"));
    EXPECT_FALSE(xml.contains("> <") || xml.contains('\n'));
    EXPECT_TRUE(xml.contains("<yearTo>-500</yearTo>"));
    // An anchor without video and link gets the word "null" in both elements, while a missing
    // picture gives an empty one. The reader has to turn "null" back into no value for the
    // comparison with plain to hold.
    EXPECT_TRUE(xml.contains("<bitmapURL></bitmapURL><youtubeID>null</youtubeID><link>null</link>"));
    EXPECT_TRUE(xml.contains("<bitmapURL></bitmapURL><youtubeID>abc_DEF-1</youtubeID>"));
    EXPECT_TRUE(xml.endsWith("</anchors></timeline></xml>"));

    const TimelineRecord back = TimelineFile::read(Xml::parse(xml));
    EXPECT_EQ(back.title, timeline.title);
    EXPECT_EQ(back.firstYear, -3000);
    EXPECT_EQ(back.areas, timeline.areas);
    ASSERT_EQ(back.anchors.size(), 2U);
    EXPECT_EQ(back.anchors[0], plain);
    video.imageKey.clear(); // a video's picture is its still, fetched again
    EXPECT_EQ(back.anchors[1], video);
}

TEST(TimelineFile, TextsComeBackWithEveryKindOfLineEnd)
{
    // XML parsers turn "\r\n" and a lone "\r" into "\n", so a carriage return written as it is
    // would come back changed. References are not expanded inside CDATA either, which makes
    // "\r]]>\r" the hardest case: both protections meet in one text.
    for (const QString& text : {QString("\rv"), QString("a\r\nb\n"), QString("\r]]>\r"), QString("\r\r")}) {
        TimelineRecord timeline{.title = text};
        timeline.areas.push_back({{-500, 1, 1}, {500, 12, 31}, 0x03256A, text});
        timeline.anchors.push_back({.date = {1848, 3, 5}, .text = text, .description = text});
        const TimelineRecord back = TimelineFile::read(Xml::parse(TimelineFile::write(timeline)));
        EXPECT_EQ(back.title, text);
        ASSERT_EQ(back.areas.size(), 1U);
        EXPECT_EQ(back.areas[0].text, text);
        ASSERT_EQ(back.anchors.size(), 1U);
        EXPECT_EQ(back.anchors[0].text, text);
        EXPECT_EQ(back.anchors[0].description, text);
    }
}

TEST(TimelineFile, ReadsLenientlyAndBothFormsOfANegativeToYear)
{
    // Wraps a fragment in the two outer elements, so that each case names just the elements it is
    // about.
    const auto read = [](const char* inner) {
        return TimelineFile::read(Xml::parse(QStringLiteral("<xml><timeline>%1</timeline></xml>").arg(inner)));
    };
    const TimelineRecord bare = read("");
    EXPECT_EQ(bare.firstYear, 0);
    EXPECT_EQ(bare.endYear, 0);
    EXPECT_EQ(bare.color, 0x3C91DDU);
    // An empty colour element counts as a missing one and gives the default, not 0 (black).
    EXPECT_EQ(read("<color></color>").color, 0x3C91DDU);
    EXPECT_EQ(read("<color>255</color>").color, 255U);
    const TimelineRecord backwards = read("<firstYear>5</firstYear><endYear>-5</endYear>");
    EXPECT_EQ(std::pair(backwards.firstYear, backwards.endYear), std::pair(-5, 5));

    // 4294966796 is 2^32 - 500, the unsigned 32-bit form of -500, and must read as the same year
    // as a plain "-500". A day of 0 and a month of "x" become 1, 12.7 loses its fraction, and
    // "TRUE" is not accepted for "true".
    const TimelineRecord odd =
        read("<anchors><anchor><day>0</day><month>x</month><year>12.7</year><yearTo>4294966796</yearTo>"
             "<yearOnlyMode>TRUE</yearOnlyMode><youtubeID></youtubeID><link>null</link><youtubeURL>u</youtubeURL>"
             "</anchor><anchor><yearTo>-500</yearTo><yearOnlyMode>true</yearOnlyMode></anchor></anchors>");
    ASSERT_EQ(odd.anchors.size(), 2U);
    EXPECT_EQ(odd.anchors[0].date, (Date{12, 1, 1}));
    EXPECT_EQ(odd.anchors[0].yearTo, -500);
    EXPECT_FALSE(odd.anchors[0].yearOnly);
    EXPECT_FALSE(odd.anchors[0].videoId);
    EXPECT_FALSE(odd.anchors[0].link);
    EXPECT_EQ(odd.anchors[1].yearTo, -500);
    EXPECT_TRUE(odd.anchors[1].yearOnly);
    // Days and months that no calendar has are read as the nearest real ones; an end without them keeps its 0.
    const TimelineRecord wild =
        read("<anchors><anchor><day>45</day><month>13</month><year>1950</year><dayTo>45</dayTo><monthTo>13</monthTo>"
             "<yearTo>1950</yearTo></anchor><anchor><day>31</day><month>2</month><year>1900</year><dayTo>30</dayTo>"
             "<monthTo>0</monthTo><yearTo>1901</yearTo></anchor><anchor><day>29</day><month>2</month><year>0</year>"
             "<dayTo>0</dayTo><monthTo>0</monthTo><yearTo>0</yearTo></anchor></anchors>");
    ASSERT_EQ(wild.anchors.size(), 3U);
    // The month goes from 13 to 12 first; the day is then held to December's 31.
    EXPECT_EQ(wild.anchors[0].date, (Date{1950, 12, 31}));
    EXPECT_EQ(std::pair(wild.anchors[0].dayTo, wild.anchors[0].monthTo), std::pair(31U, 12U));
    // 1900 is no leap year, so 31 February becomes the 28th. The end of this anchor has month 0,
    // so its day 30 has no month to be held to and stays.
    EXPECT_EQ(wild.anchors[1].date, (Date{1900, 2, 28}));
    EXPECT_EQ(std::pair(wild.anchors[1].dayTo, wild.anchors[1].monthTo), std::pair(30U, 0U));
    // Year 0 counts as a leap year, so 29 February stands.
    EXPECT_EQ(wild.anchors[2].date, (Date{0, 2, 29}));
    EXPECT_EQ(std::pair(wild.anchors[2].dayTo, wild.anchors[2].monthTo), std::pair(0U, 0U));
    // An unchanged save keeps the form that it read.
    const QString again = TimelineFile::write(odd);
    // Both anchors hold the year -500 by now, so the record itself has to remember which form it
    // was read from.
    EXPECT_TRUE(again.contains("<yearTo>4294966796</yearTo>")) << again.toStdString();
    EXPECT_TRUE(again.contains("<yearTo>-500</yearTo>")) << again.toStdString();

    // A period saved the wrong way round runs from the earlier date to the later one.
    const TimelineRecord areas =
        read("<timeAreas><timeArea><firstDay>1</firstDay><firstMonth>1</firstMonth><firstYear>1500</firstYear>"
             "<endDay>5</endDay><endMonth>3</endMonth><endYear>500</endYear></timeArea><timeArea><firstDay>2</firstDay>"
             "<firstMonth>1</firstMonth><firstYear>-20</firstYear><endDay>1</endDay><endMonth>1</endMonth>"
             "<endYear>-20</endYear></timeArea></timeAreas>");
    ASSERT_EQ(areas.areas.size(), 2U);
    // Whole dates change places, not just the years: 5 March goes along with 500. The second
    // period differs by a single day, so the comparison must reach down to days.
    EXPECT_EQ(std::pair(areas.areas[0].first, areas.areas[0].end), std::pair(Date{500, 3, 5}, Date{1500, 1, 1}));
    EXPECT_EQ(std::pair(areas.areas[1].first, areas.areas[1].end), std::pair(Date{-20, 1, 1}, Date{-20, 1, 2}));

    // Missing details get defaults, but a document without a timeline element is refused with an
    // exception.
    EXPECT_THROW(TimelineFile::read(Xml::parse("<xml><other/></xml>")), std::exception);
}

} // namespace
} // namespace vistrel::timeline
