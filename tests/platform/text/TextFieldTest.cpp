/*
 * Tests how a TextField lays out, draws, reads and writes text, without editing. The tests build
 * fields, often sized to their text by fitted(), and compare measures, markup, or the pixels and
 * PDF data that come out. Comparing widths or pictures tells which face was really used, which the
 * name in a format cannot. Some tests also save a picture for a person to look at. Character
 * positions are counted from 0 in UTF-16 units, while scroll positions count lines from 1.
 */
#include "platform/text/TextField.h"

#include "platform/render/TreePainter.h"
#include "platform/text/FontFaces.h"
#include "support/ProcessorTime.h"
#include "support/StageTest.h"
#include "support/TestDesktop.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <array>
#include <map>
#include <set>

using namespace vistrel;

namespace {

using TextFieldTest = StageTest;

// With AutoSize::Left the field takes its width from the text, so textWidth() is that of one
// unbroken line.
Ref<TextField> fitted(const QString& text, const TextFormat& format)
{
    return make<TextField>({.text = text, .format = format, .autoSize = AutoSize::Left});
}

TEST_F(TextFieldTest, EachFaceDrawsAsItselfOrAsTheCutThatItsStyleAsksFor)
{
    const QString sample = "Hamburgefonstiv fi åßé 12:30";
    // The number of faces is written out here, in the stage's height and in the count of pictures
    // below. A new face means changing all three.
    ASSERT_EQ(FontFaces::names().size(), 24);
    resize({1366, 24 * 38});
    std::map<QString, std::pair<Ref<TextField>, QRect>> fields;
    std::map<QString, QImage> plain;
    std::set<QByteArray> pictures;
    double y = 0;
    for (const QString& face : FontFaces::names()) {
        const auto field = show(fitted(sample, {.font = face, .size = 22}), {0, y});
        // Rows are 38 apart and the area is 36 high, so neighbours do not touch. It ends at x =
        // 500, before the second sample at 520, which is for the eye alone.
        const QRect area(0, int(y), 500, 36);
        fields.try_emplace(face, field, area);
        plain[face] = screenshot().copy(area);
        // The set keeps equal pictures once. 24 different ones therefore prove that no face was
        // quietly drawn with another's letters.
        pictures.emplace(reinterpret_cast<const char*>(plain[face].bits()), plain[face].sizeInBytes());
        show(fitted(face + " √π ≤ ½", {.font = face, .size = 12}), {520, y});
        y += 38;
    }
    EXPECT_EQ(pictures.size(), 24);
    for (const auto [bold, italic] : {std::pair(true, false), {false, true}, {true, true}}) {
        for (const auto& [face, shown] : fields)
            shown.first->applyFormat({.bold = bold, .italic = italic});
        const QImage styled = screenshot();
        for (const auto& [face, shown] : fields) {
            // The picture in this style must match, pixel for pixel, the plain picture of the face
            // that styled() names. That works because each field stands at the same place within
            // its own area.
            EXPECT_EQ(styled.copy(shown.second), plain.at(FontFaces::styled(face, bold, italic)))
                << qPrintable(face) << bold << italic;
        }
    }
    // Puts the plain faces back, so that the saved picture shows each as itself.
    for (const auto& [face, shown] : fields)
        shown.first->applyFormat({.bold = false, .italic = false});

    // From here on nothing is compared. The markup, and a small text enlarged, turned and half
    // transparent, are there to be seen in the saved picture.
    const auto rich =
        make<TextField>({.format = {.size = 20}, .width = 330, .autoSize = AutoSize::Left, .wordWrap = true});
    rich->setHtmlText(
        "<p align='center'>Plain <font face='Ubuntu_Bold' color='#CC0000'>bold</font> <font face='LobsterTwo' "
        "size='40'>large</font> <u>underlined</u> <font face='Ubuntu_Italic'>slanted</font></p>"
        "<li>A list item that is long enough to wrap</li><li>Another</li>"
        "<p align='justify'>Justified text fills its lines from the left edge to the right edge.</p>");
    rich->setBorder(true);
    show(rich, {800, 10});
    const auto turned = show(fitted("Sharp", {.size = 12, .color = 0x2266AF}), {850, 350});
    turned->setScale(12);
    turned->setRotation(20);
    turned->setAlpha(0.5);
    saveScreenshot("text-faces");
}

TEST_F(TextFieldTest, BoldAndItalicDrawInTheFamilysCutButLeaveANamedCutAsItIs)
{
    // Lays the given format over size 30, leaving the rest at its default. The cuts of a family
    // differ in width, which makes the width a sign of the cut in use.
    const auto width = [](const TextFormat& format) {
        return fitted("Hamburgefonstiv 12:30", TextFormat{.size = 30}.with(format))->textWidth();
    };
    // Makes sure of that first: if bold were as wide as regular, the cases below would pass
    // whatever was drawn.
    EXPECT_GT(width({.bold = true}), width({}) * 1.03);
    // Each format is paired with the face it has to be drawn in. A family name takes bold and
    // italic from its own cuts, and "Arial" takes those of LiberationSans. A name that is itself a
    // cut stays: Ubuntu_Bold is still bold with bold = false.
    const std::pair<TextFormat, QString> cases[]{
        {{.bold = true}, "Ubuntu_Bold"},
        {{.font = "Ubuntu", .italic = true}, "Ubuntu_Italic"},
        {{.font = "LiberationSans", .bold = true}, "LiberationSans_Bold"},
        {{.font = "OpenSans", .bold = true, .italic = true}, "OpenSans_BoldItalic"},
        {{.font = "Arial", .bold = true}, "LiberationSans_Bold"},
        {{.font = "Ubuntu_Medium", .bold = true}, "Ubuntu_Medium"},
        {{.font = "Ubuntu_Medium", .bold = false}, "Ubuntu_Medium"},
        {{.font = "Ubuntu_Bold", .bold = false, .italic = true}, "Ubuntu_Bold"},
        {{.font = "PatrickHand", .bold = true, .italic = true}, "PatrickHand"},
    };
    for (const auto& [format, face] : cases)
        EXPECT_DOUBLE_EQ(width(format), width({.font = face}))
            << qPrintable(format.font.value_or("Ubuntu") + " as " + face);
}

TEST_F(TextFieldTest, TheScriptFacesRaiseAndLowerSmallerFiguresOnTheLine)
{
    // The first and last rows with ink.
    const auto ink = [this](const Ref<TextField>& field) {
        const QImage picture = screenshot().copy(field->getBounds(stage).toAlignedRect());
        // Starts with the rows the wrong way round, so the first dark pixel sets both. A picture
        // without ink would keep a last row of -1.
        std::pair rows{picture.height(), -1};
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Counts a pixel that is at least half dark, which leaves out the faint edges of
                // the smoothing.
                if (qGray(picture.pixel(x, y)) < 128)
                    rows = {std::min(rows.first, y), std::max(rows.second, y)};
            }
        }
        return rows;
    };
    const auto plain = show(fitted("2", {.font = "Ubuntu", .size = 40}), {10, 10});
    const auto raised = show(fitted("2", {.font = "RO Revaveredez Urid", .size = 40}), {60, 10});
    const auto lowered = show(fitted("2", {.font = "VE Rezovorid Ezaz", .size = 40}), {110, 10});
    // The smaller figures must not change the line's height, or a formula would push its lines
    // apart.
    EXPECT_EQ(raised->height(), plain->height());
    const auto [plainTop, plainBottom] = ink(plain);
    const auto [raisedTop, raisedBottom] = ink(raised);
    const auto [loweredTop, loweredBottom] = ink(lowered);
    // Rows count downwards, so a smaller number is higher up. The raised figure begins above the
    // plain one and ends more than 10 pixels above its foot. The lowered one is the mirror image
    // of that.
    EXPECT_LT(raisedBottom - raisedTop, (plainBottom - plainTop) * 0.75);
    EXPECT_LT(raisedTop, plainTop);
    EXPECT_LT(raisedBottom, plainBottom - 10);
    EXPECT_GT(loweredBottom, plainBottom);
    EXPECT_GT(loweredTop, plainTop + 10);

    // As a style sheet sets them for the tags of a formula.
    const auto formula = make<TextField>({.format = {.font = "Ubuntu", .size = 40}, .autoSize = AutoSize::Left});
    // The family names contain spaces and so stand in quotes. The tags then need no face of their
    // own in the markup.
    formula->setStyleSheet(StyleSheet(R"(sub { font-family: "VE Rezovorid Ezaz"; display: run-in } )"
                                      R"(sup { font-family: "RO Revaveredez Urid"; display: run-in })"));
    formula->setHtmlText("H<sub>2</sub>O 10<sup>-3</sup> m³");
    show(formula, {10, 80});
    const auto reader = show(fitted("Aa Gg Il1 aag", {.font = "RidaveRA_New", .size = 40}), {10, 150});
    show(fitted("Aa Gg Il1 aag", {.font = "RidaveRA_New_Bold", .size = 40}), {reader->width() + 30, 150});
    saveScreenshot("text-script-faces");
}

TEST_F(TextFieldTest, MeasuresFollowTheFontSizeAndNotTheScale)
{
    // Without kerning the width is simply the sum of the letters' own widths, which grows evenly
    // with the size.
    const auto field = show(fitted("Whiteboard", {.font = "LiberationSans", .size = 10, .kerning = false}));
    EXPECT_NEAR(field->textWidth(), 51.13, 0.05);
    // The field is 4 wider than its text.
    EXPECT_DOUBLE_EQ(field->width(), field->textWidth() + 4);
    field->applyFormat({.size = 22.5});
    field->setScale(3);
    // 22.5 is 2.25 times the size of 10, which gives about 115. The scale of 3 must not show in
    // the result, as textWidth() is in the field's own units.
    EXPECT_NEAR(field->textWidth(), 51.13 * 2.25, 0.1);
    // A space draws nothing but still takes room, even as the last or sole character.
    EXPECT_GT(fitted(" ", {})->textWidth(), 1);
}

TEST_F(TextFieldTest, AFlagTypedAmongWordsShowsInItsColoursInEveryFace)
{
    struct Case {
        // The two flags say whether the picture must contain enough red and enough gold.
        QString emoji;
        bool red;
        bool gold;
    };
    const std::array cases{
        // Germany's flag: black, red and gold; no face of ours has it, so it comes from the colour emoji face.
        Case{QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"), true, true},
        // A grinning face and a heart (asked to show as a picture), which another face also draws in black.
        Case{QString::fromUtf8("\xF0\x9F\x98\x80"), false, true},
        Case{QString::fromUtf8("\xE2\x9D\xA4\xEF\xB8\x8F"), true, false},
        // The heart as a text symbol stays in black.
        Case{QString::fromUtf8("\xE2\x9D\xA4"), false, false},
    };
    for (const auto& [emoji, red, gold] : cases) {
        for (const QString face : {"Ubuntu", "LiberationSans", "ComicNeue"}) {
            // The word before the emoji is drawn in the face under test, so the emoji has to come
            // from another face in the middle of a line.
            const auto field = show(fitted("Berlin " + emoji, {.font = face, .size = 40}));
            const QImage picture = screenshot().copy(field->getBounds(stage).toAlignedRect());
            int reds = 0;
            int golds = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor colour = picture.pixelColor(x, y);
                    // The comparison adds 1 or 0 for each pixel. White has a high red too, so
                    // green and blue must be low as well, and for gold just blue.
                    reds += colour.red() > 180 && colour.green() < 60 && colour.blue() < 60;
                    golds += colour.red() > 200 && colour.green() > 150 && colour.blue() < 60;
                }
            }
            // A flag or heart at size 40 covers far more than 40 pixels. The limit keeps a few
            // stray edge pixels from counting as a colour.
            EXPECT_EQ(reds > 40, red) << qPrintable(emoji) << " in " << qPrintable(face);
            EXPECT_EQ(golds > 40, gold) << qPrintable(emoji) << " in " << qPrintable(face);
            if (face == "Ubuntu" && emoji == cases[0].emoji)
                saveScreenshot("text-flag");
            // The next field is shown at the same place, so this one has to go first.
            field->removeFromParent();
        }
    }
}

TEST_F(TextFieldTest, EmojiJoinedOrModifiedShowAsOnePicture)
{
    // One grinning face is the measure of a single picture.
    const double one = fitted(QString::fromUtf8("\xF0\x9F\x98\x80"), {.size = 40})->textWidth();
    const char* const scotland = "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xB3\xF3\xA0\x81\xA3"
                                 "\xF3\xA0\x81\xB4\xF3\xA0\x81\xBF";
    // A teacher (a woman joined to a school), a waving hand with a skin tone, Scotland's flag, the keycaps of one and
    // of the number sign, and a heart on fire and the rainbow flag, whose first parts ask to show as a picture.
    for (const char* emoji : {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8F\xAB", "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD",
                              scotland, "1\xEF\xB8\x8F\xE2\x83\xA3", "#\xEF\xB8\x8F\xE2\x83\xA3",
                              "\xE2\x9D\xA4\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x94\xA5",
                              "\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88"}) {
        // A sequence that fell apart would be as wide as its parts side by side, at least close to
        // twice this, so a tenth either way tells the two apart.
        EXPECT_NEAR(fitted(QString::fromUtf8(emoji), {.size = 40})->textWidth(), one, one * 0.1) << emoji;
    }
}

// Emoji side by side are pictures each of their own: the caret stands between them, a press on the second finds it,
// and a line breaks between them where they do not fit.
TEST_F(TextFieldTest, EmojiSideBySideEachHaveTheirOwnPlace)
{
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80"),
                  flag = QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
    // A teacher (a woman joined to a school), the keycap of one and Germany's flag, each before a grinning face, the
    // flag after one and before the Dutch flag.
    const std::array<std::pair<QString, QString>, 5> pairs{
        {{QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8F\xAB"), grin},
         {QString::fromUtf8("1\xEF\xB8\x8F\xE2\x83\xA3"), grin},
         {flag, grin},
         {grin, flag},
         {flag, QString::fromUtf8("\xF0\x9F\x87\xB3\xF0\x9F\x87\xB1")}}};
    for (const auto& [emoji, next] : pairs) {
        SCOPED_TRACE((emoji + next).toStdString());
        const auto field = show(fitted(emoji + next, {.size = 40}));
        const double width = fitted(emoji, {.size = 40})->textWidth();
        const double nextWidth = fitted(next, {.size = 40})->textWidth();
        // The pair must be as wide as its halves measured alone. Less would mean that they had
        // been merged, more that one had come apart.
        EXPECT_NEAR(field->textWidth(), width + nextWidth, 1);
        // The second picture begins after all the units of the first: 5 for the teacher, 3 for the
        // keycap, 4 for a flag and 2 for the face.
        const QRectF second = *field->getCharBoundaries(int(emoji.size()));
        EXPECT_NEAR(second.left() - field->getCharBoundaries(0)->left(), width, 1);
        EXPECT_NEAR(second.width(), nextWidth, 1);
        // A press in the middle of the second finds its first unit, not one inside the sequence.
        EXPECT_EQ(field->getCharIndexAtPoint(second.center().x(), second.center().y()), emoji.size());
        field->removeFromParent();
    }
    const double one = fitted(grin, {.size = 40})->textWidth();
    const auto row = show(make<TextField>({.text = grin.repeated(12),
                                           .format = {.size = 40},
                                           .width = one * 3.5,
                                           .height = 400,
                                           .multiline = true,
                                           .wordWrap = true}));
    // A width of 3.5 pictures holds 3 on a line, so 12 of them take 4 lines.
    EXPECT_EQ(row->numLines(), 4);
}

TEST_F(TextFieldTest, FittingKeepsTheChosenEdge)
{
    // The share says which point of the width stays where it is: 0 is the left edge, 0.5 the
    // middle and 1 the right edge. For a field at 100 that is 200 wide, those points are 100, 200
    // and 300.
    for (const auto [mode, share] : {std::pair(AutoSize::Left, 0.0), {AutoSize::Center, 0.5}, {AutoSize::Right, 1.0}}) {
        const auto field = show(make<TextField>({.width = 200, .autoSize = mode}), {100, 0});
        // Two texts of different length follow each other, so the point must hold from one fit to
        // the next and not just after the first.
        for (const char* text : {"short", "a good deal longer than that"}) {
            field->setText(text);
            EXPECT_NEAR(field->x() + share * field->width(), 100 + share * 200, 1e-6);
        }
    }
}

TEST_F(TextFieldTest, WrappedLinesCanBeMeasuredHitAndScrolled)
{
    const auto field =
        show(make<TextField>({.text = "one two three\r\nfour\nfive", .width = 60, .height = 32, .wordWrap = true}));
    // The first paragraph wraps after "two ", and "\r\n" counts as a single break, so the lines
    // are "one two ", "three", "four" and "five".
    ASSERT_EQ(field->numLines(), 4);
    EXPECT_EQ(field->getLineText(0), "one two ");
    EXPECT_EQ(field->getLineText(1), "three\r");
    // Index 9 is the "h" of "three" on the second line. Looking up the middle of its box has to
    // lead back to the same index.
    const QPointF letter = field->getCharBoundaries(9)->center();
    EXPECT_EQ(field->getCharIndexAtPoint(letter.x(), letter.y()), 9);
    // The point is within the field but to the right of the line's last letter, where there is no
    // character.
    EXPECT_EQ(field->getCharIndexAtPoint(58, letter.y()), -1);
    // Index 13 is the break after "three", which has no box.
    EXPECT_FALSE(field->getCharBoundaries(13));
    EXPECT_EQ(field->bottomScrollV(), 2);
    wheel({10, 10}, -5);
    EXPECT_EQ(field->scrollV(), 3);
    // The same line has index 2 here, since lines are counted from 0 and scroll positions from 1.
    EXPECT_EQ(field->getLineIndexAtPoint(5, 5), 2);
}

TEST_F(TextFieldTest, MarkupSurvivesARoundTripIntoAFieldOfAnotherStyle)
{
    const auto field = make<TextField>();
    field->setHtmlText("<textformat rightmargin=10><p align='right'>a &lt;&eacute;&#8364; <b>b</b></p></textformat>"
                       "<p><font size='30.5'></font></p><li><a href='event:x?a&amp;b'>c</a></li><p></p>");
    EXPECT_EQ(field->text(), "a <é€ b\r\rc\r");
    EXPECT_EQ(field->getTextFormat(6).bold, true);
    // The range holds plain letters and a bold one, so there is no single answer and the value is
    // left unset.
    EXPECT_EQ(field->getTextFormat(0, 7).bold, std::nullopt);
    // Index 8 is the break that ends the empty paragraph. It is the one character there that can
    // carry the size 30.5.
    EXPECT_EQ(field->getTextFormat(8).size, 30.5);
    EXPECT_TRUE(field->htmlText().startsWith(
        "<TEXTFORMAT RIGHTMARGIN=\"10\"><P ALIGN=\"RIGHT\"><FONT FACE=\"Ubuntu\" SIZE=\"12\""));

    // This field's own style is size 9 and bold. Equal markup shows that the first field wrote out
    // its whole format and left nothing to the defaults of the reader.
    const auto other = make<TextField>({.text = field->htmlText(), .format = {.size = 9, .bold = true}, .html = true});
    EXPECT_EQ(other->htmlText(), field->htmlText());

    // An emptied text keeps the size and face that were chosen for it, and so its height.
    const auto emptied = make<TextField>({.text = "x", .format = {.font = "Lobster Two", .size = 40}});
    emptied->setText("");
    const auto reopened = make<TextField>({.text = emptied->htmlText(), .format = {.size = 9}, .html = true});
    EXPECT_EQ(reopened->text(), "");
    EXPECT_EQ(reopened->getTextFormat().size, 40);
    EXPECT_EQ(reopened->getTextFormat().font, "Lobster Two");
    EXPECT_EQ(reopened->textHeight(), emptied->textHeight());
}

TEST_F(TextFieldTest, HostileMarkupIsHarmless)
{
    const auto field = show(make<TextField>({.autoSize = AutoSize::Left, .wordWrap = true}));
    const std::pair<QString, QString> cases[]{
        {QString("<b>").repeated(50000) + "deep", "deep"},
        {"<img src='file:///etc/passwd'>x</nothing>", "x"},
        {"<font size='1e300' letterspacing='1e300'>big</font><font size=nan>!", "big!"},
        {"<textformat leading='-1e9' indent='1e12'>a\nb", "a\rb"},
        {"1 < 2 && &#99999999; <a href='open", "1 < 2 && &#99999999; "},
    };
    for (const auto& [html, text] : cases) {
        field->setHtmlText(html);
        EXPECT_EQ(field->text(), text);
        EXPECT_GT(field->height(), 0);
        // Sizes and distances out of all proportion can also upset layout and painting, so each
        // case is measured and drawn as well as read.
        screenshot();
    }
}

TEST_F(TextFieldTest, OutlandishFontSizesAreBoundedAndTheTextKept)
{
    const auto field = show(make<TextField>({.autoSize = AutoSize::Left}));
    // Sizes are held between 1 and 500. The ends themselves, ordinary values and fractions pass
    // unchanged.
    const std::pair<QString, double> cases[]{
        {"<font size='1e9'>Huge</font>", 500},   {"<font size='999999999'>Huge</font>", 500},
        {"<font size='-1e9'>Huge</font>", 1},    {"<font size='+1e9'>Huge</font>", 500},
        {"<font size='98'>Huge</font>", 98},     {"<font size='500'>Huge</font>", 500},
        {"<font size='14.5'>Huge</font>", 14.5},
    };
    for (const auto& [html, size] : cases) {
        field->setHtmlText(html);
        EXPECT_EQ(field->text(), "Huge") << html.toStdString();
        EXPECT_EQ(field->getTextFormat(0).size, size) << html.toStdString();
        EXPECT_GT(field->textWidth(), 0) << html.toStdString();
        // The markup written back gives the same bounded size, so a text does not change again by
        // being saved and opened.
        const auto reopened = make<TextField>({.text = field->htmlText(), .html = true});
        EXPECT_EQ(reopened->text(), "Huge") << html.toStdString();
        EXPECT_EQ(reopened->getTextFormat(0).size, size) << html.toStdString();
    }
}

TEST_F(TextFieldTest, LinksTakeTheirHoverStyleAndReportClicks)
{
    // At size 200 the "I" is a thick upright stroke, so the middle of its box is sure to be ink
    // and shows the text's colour.
    const auto field = show(fitted({}, {.size = 200}));
    field->setHtmlText("I<a href='event:help'>I</a>");
    // The style sheet comes after the markup, so it has to take effect on text that is already
    // there.
    field->setStyleSheet(StyleSheet("a:link { color: #0000FF } a:hover { color: #FF0000; }"));
    QStringList followed;
    stage->addEventListener(TextEvent::LINK, {unowned, [&](TextEvent& event) { followed += event.text; }});
    const QPointF plain = field->getCharBoundaries(0)->center(), link = field->getCharBoundaries(1)->center();
    EXPECT_EQ(pixel(link), 0x0000FF);
    moveTo(link);
    EXPECT_EQ(pixel(link), 0xFF0000);
    click(link);
    click(plain);
    // Only the press on the link is reported, and without its "event:" prefix. The press on the
    // plain letter adds nothing.
    EXPECT_EQ(followed, QStringList{"help"});
    field->setTint(0x00FF00);
    EXPECT_EQ(pixel(plain), 0x00FF00);
}

TEST_F(TextFieldTest, OnlyALinkToTheWebIsOpened)
{
    const auto field = show(fitted({}, {.size = 200}));
    field->setHtmlText("<a href='file:///etc/passwd'>I</a><a href='https://example.org/'>I</a>");
    click(field->getCharBoundaries(0)->center());
    click(field->getCharBoundaries(1)->center());
    // The first link names a local file, so pressing it opens nothing.
    EXPECT_EQ(testDesktop().openedAddresses, QStringList{"https://example.org/"});
}

TEST_F(TextFieldTest, APdfGetsRealTextInTheEmbeddedFace)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&file);
    QPainter painter(&pdf);
    TreePainter::draw(painter, *fitted("Printed", {.font = "PatrickHand", .size = 20.5}),
                      QTransform::fromScale(20, 20));
    // The document is completed when the painter ends, so the data can be read only after this.
    painter.end();
    // A document names the fonts it embeds. Text turned into outlines or into a picture would
    // leave no such name.
    EXPECT_TRUE(file.data().contains("PatrickHand"));
}

// The colour emoji face has no outlines for a document to keep, so an emoji goes into it as its picture.
TEST_F(TextFieldTest, APdfShowsAnEmojiAsItsPicture)
{
    // The plain text is drawn first to show that an image in the document can have come from the
    // emoji alone.
    for (const bool emoji : {false, true}) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&file);
        QPainter painter(&pdf);
        const auto field = fitted(emoji ? QString::fromUtf8("Klas \xF0\x9F\x98\x80") : "Klas", {.size = 20});
        TreePainter::draw(painter, *field, QTransform::fromScale(20, 20));
        painter.end();
        EXPECT_EQ(file.data().contains("/Subtype /Image"), emoji);
    }
    // As sharp in a text turned a quarter or a half as in a straight one.
    std::vector<int> widths;
    for (const double angle : {0.0, 90.0, 180.0}) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&file);
        QPainter painter(&pdf);
        const auto field = fitted(QString::fromUtf8("\xF0\x9F\x98\x80"), {.size = 20});
        // Turning swings the text around its own corner, to the left of it or above, so it is
        // first moved well into the page.
        TreePainter::draw(painter, *field, QTransform::fromTranslate(3000, 3000).rotate(angle).scale(2, 2));
        painter.end();
        // Reads how many pixels wide the stored picture is, which tells its sharpness however
        // large it is drawn.
        const auto width = QRegularExpression("/Width (\\d+)").match(QString::fromLatin1(file.data()));
        ASSERT_TRUE(width.hasMatch()) << angle;
        widths.push_back(width.captured(1).toInt());
    }
    // Size 20 at a scale of 2 covers some 40 units of the page, yet the picture keeps more than
    // 300 columns.
    EXPECT_GT(widths[0], 300);
    EXPECT_EQ(widths, std::vector(3, widths[0]));
}

TEST_F(TextFieldTest, ALongRunWithoutASpaceIsBrokenInLinearTime)
{
    // Breaking such a run took the shaper a while for each character on each line: a few hundred thousand
    // characters held the program for many seconds.
    QString words(200'000, 'x');
    // Puts a space at 7, 15, 23 and so on, which makes 25,000 words of 7 letters, the ordinary
    // text to set beside the single run.
    for (qsizetype space = 7; space < words.size(); space += 8)
        words[space] = ' ';
    for (const QString& text : {QString(200'000, 'x'), words}) {
        // Time used by the processor and not by the clock, so other work on the machine does not
        // count against the limit.
        const auto before = processorTime();
        const auto field = make<TextField>(TextField::Options{
            .text = text, .format = {.size = 20}, .width = 600, .multiline = true, .wordWrap = true});
        // Asking for the lines before the time is taken makes sure that the layout is part of what
        // is measured.
        EXPECT_GT(field->numLines(), 2000);
        // The number of spaces, 0 or 25,000, tells in a failure which text was slow.
        EXPECT_LT(processorTime() - before, 2s) << text.count(' ');
    }
    const auto field = make<TextField>(TextField::Options{
        .text = "ab " + QString(1000, 'y'), .format = {.size = 20}, .width = 600, .multiline = true, .wordWrap = true});
    // A run too long for any line still starts on a new one: "ab " stays alone and the letters are
    // not used to fill up its line.
    EXPECT_EQ(field->getLineText(0), "ab ");
}

} // namespace
