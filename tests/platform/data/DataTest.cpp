/*
 * Checks how loose text becomes numbers, JSON and XML, and how values are written as text again.
 * Where a value can be written, the tests read it back; where the input is malformed, they expect
 * zero, undefined or an empty node instead of an exception.
 */
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "support/StageTest.h"

using namespace vistrel;

TEST(Values, NumbersAreWrittenInTheirShortestFormAndReadBack)
{
    // Plain digits are used from 1e-6 up to below 1e21, padded with zeros where needed, and an
    // exponent outside that range. Minus zero loses its sign, which the comparison below does not
    // notice, as 0.0 equals -0.0.
    const std::pair<double, QString> cases[] = {{0.1 + 0.2, "0.30000000000000004"},
                                                {-0.0, "0"},
                                                {100, "100"},
                                                {1e-6, "0.000001"},
                                                {-1.5e-7, "-1.5e-7"},
                                                {-1.2345678901234568e20, "-123456789012345680000"},
                                                {1e21, "1e+21"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberText(number), text);
        EXPECT_EQ(toNumber(text), number);
    }
    // Exact ties go away from zero: 2.5 gives 3. The double nearest to 1.005 lies slightly below
    // it, so it gives 1.00.
    EXPECT_EQ(toFixed(2.5, 0) + ' ' + toFixed(-0.125, 2) + ' ' + toFixed(1.005, 2), "3 -0.13 1.00");
}

TEST(Values, LooseValuesNeverFail)
{
    for (const char* nonsense : {"", "1,5", "12px", "NaN", "nan", "inf", "1e999", "--1", "0x"})
        EXPECT_EQ(toNumber(nonsense), 0) << nonsense;
    EXPECT_EQ(toNumber(" 0xFF "), 255);
    // Unlike toNumber(), which refuses "12px" as a whole, this reads the leading number and
    // ignores the rest.
    EXPECT_EQ(parseFloat(u"-12.5px"), -12.5);
    // 4294967295 is 2^32 - 1 and wraps to -1 in 32 signed bits.
    EXPECT_EQ(toInt("4294967295"), -1);
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_FALSE(toBool("False"));
}

TEST(Values, EscapingWorksOnUtf16Units)
{
    const QString text = "a b+é€😀";
    // Units below 256 take two hex digits, others %u and four. The emoji lies beyond 16 bits and
    // is written as its two surrogates.
    EXPECT_EQ(escape(text), "a%20b+%E9%u20AC%uD83D%uDE00");
    EXPECT_EQ(unescape(escape(text)), text);
    EXPECT_EQ(unescape(u"100% %u12 %4"), "100% %u12 %4");
}

TEST(Json, MalformedOrDeepTextIsUndefined)
{
    EXPECT_EQ(jsonText(parseJson(QString(" \"é\" "))), "\"é\"");
    // The last text is well formed and fails only by its depth of 9999 arrays.
    for (const QByteArray& text :
         {QByteArray(), QByteArray("1,2"), QByteArray("{"), QByteArray(9999, '[') + QByteArray(9999, ']')})
        EXPECT_TRUE(parseJson(text).isUndefined());
}

TEST(Xml, ReadsLenientlyAndExpandsNoEntities)
{
    const Xml root = Xml::parse(
        R"(<!DOCTYPE a [<!ENTITY e SYSTEM "file:///etc/passwd">]><a n="2.5"> <!--c--> <b>&e;<![CDATA[<]]></b></a>)");
    // Neither the comment nor the blanks around it count as children.
    EXPECT_EQ(root.children().size(), 1u);
    EXPECT_EQ(root.child("b").text(), "&e;<");
    // A missing child is an empty node that can be asked further and gives 0, so the sum stays
    // 2.5.
    EXPECT_EQ(root.number("n") + root.child("no").child("ne").number("n"), 2.5);
    EXPECT_FALSE(Xml::parse("<a><b></a>"));
    EXPECT_FALSE(Xml::parse(QByteArray("<a>").repeated(9999) + QByteArray("</a>").repeated(9999)));
}

TEST(Xml, WhatIsBuiltReadsBackAndARemovedChildStaysReadable)
{
    // A raw line break in an attribute would be read back as a space, so it has to be escaped like
    // the quote.
    const Xml root = Xml::create("a").setAttribute("t", "\"<\n");
    const Xml gone = root.append("gone").setText(5);
    // "]]>" would end the CDATA section early if it were written as it is.
    root.append("b").setCData("x]]>y");
    root.remove(gone);
    const Xml read = Xml::parse(root.toString());
    EXPECT_EQ(read.attribute("t") + read.child("b").text() + gone.text(), "\"<\nx]]>y5");
    EXPECT_FALSE(read.child("gone"));
}
