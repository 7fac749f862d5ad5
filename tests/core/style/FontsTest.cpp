/*
 * Checks that each family in Fonts::AVAILABLEFONTS resolves to faces that exist, and that HTML
 * written with system fonts is rewritten to those faces. The first test goes from family to face
 * and back, so Fonts and FontFaces must agree on the names. The second sends whole FONT tags
 * through convertHTMLFontsToNewFonts and compares the exact text.
 */
#include "core/style/Fonts.h"

#include "platform/text/FontFaces.h"
#include "support/StageTest.h"

using namespace vistrel;

TEST(FontsTest, EveryStyleOfEveryFamilyIsAShippedFace)
{
    for (const FontModel& family : Fonts::AVAILABLEFONTS) {
        // The two low bits are the two style flags, so 0 to 3 covers each combination and 3 sets
        // both.
        for (const int style : {0, 1, 2, 3}) {
            const QString face = family.face(style & 1, style & 2);
            EXPECT_TRUE(FontFaces::has(face)) << qPrintable(face);
            // Text fields find the same cut for a family's regular face and a style.
            EXPECT_EQ(FontFaces::styled(family.internalName, style & 1, style & 2), face);
            EXPECT_EQ(Fonts::familyOfFace(face).name, family.name);
        }
    }
    EXPECT_EQ(Fonts::getFontModel("Arial").name, "Liberation Sans");
}

TEST(FontsTest, SystemFontsOfOldDocumentsBecomeOurFaces)
{
    // Sizes depend on the scale and on the replaced font: Impact 20 at scale 2 becomes 32, Times
    // New Roman 15 at 1.5 becomes 22.5. A tag that already names one of our faces keeps its size.
    const struct {
        QString from, content;
        double scale;
        QString to;
    } cases[]{
        {R"(FACE="Arial" SIZE="12")", "<B>Arial FONT</B>", 1, R"(FACE="LiberationSans" SIZE="11")"},
        {R"(FACE="Arial" SIZE="12")", "<B>x</B>", 1, R"(FACE="LiberationSans_Bold" SIZE="11")"},
        {R"(FACE="Impact" SIZE="20")", "x", 2, R"(FACE="OpenSans" SIZE="32")"},
        {R"(FACE="Comic Sans MS" SIZE="14")", "<I>x</I>", 1, R"(FACE="SuplexmentaryComicNC" SIZE="14")"},
        {R"(FACE="Times New Roman" SIZE="15")", "<B><I>x</I></B>", 1.5, R"(FACE="OpenSans_BoldItalic" SIZE="22.5")"},
        {R"(FACE="Ubuntu" SIZE="012")", "x", 2, R"(FACE="LiberationSans" SIZE="012")"},
        {R"(FACE="Verdana")", "x", 2, R"(FACE="Verdana")"},
        {R"(FACE="OpenSans_Bold" SIZE="9")", "x", 2, R"(FACE="OpenSans_Bold" SIZE="9")"},
    };
    const QString tag = "<FONT %1>%2</FONT>";
    for (const auto& [from, content, scale, to] : cases)
        EXPECT_EQ(Fonts::convertHTMLFontsToNewFonts(tag.arg(from, content), scale), tag.arg(to, content));
}
