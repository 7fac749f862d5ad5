/*
 * Plays a teacher's work with the text tool on a running board: choosing the tool, typing,
 * formatting, closing the editor, and then reading what is left on the page. The fixture's helpers
 * open the editor and look up its field and the page's field anew at each call, so a check sees
 * the state at that moment. Simulated time has to be advanced by hand wherever the board reacts
 * with a delay. Further tests hand a plain field to the same editor, check how link addresses are
 * completed, and check how the canvas makes room for the soft keyboard.
 */
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/stageObjects/StageObjectText.h"
#include "board/text/TextEditorTabletView.h"
#include "board/text/TextRules.h"
#include "board/view/MainSystemHolder.h"
#include "boardSupport/BoardTest.h"
#include "core/models/TextEditorOptions.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/system/SoftKeyboard.h"
#include "platform/text/TextField.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {
namespace {

class TextToolTest : public BoardTest {
protected:
    // Leaves the editor open with the text in it, so a test has to close it with OK or Escape
    // before it reads the page. The 200 ms let the editor open before the keys arrive.
    void write(const QString& text)
    {
        app->myToolManager->setActiveToolTo(ToolManager::TOOLTEXT);
        click({400, 300});
        advance(200ms);
        type(text);
    }
    void clickText(const QString& text)
    {
        click(findByText(text));
        advance(200ms);
    }
    // Usable only while an editor is open, since the result of the search is dereferenced at once;
    // pageField() likewise needs a text on the page.
    Ref<TextField> editorField() const { return find<TextEditorTabletView>()->field(); }
    Ref<TextField> pageField() const { return find<StageObjectText>()->textRef(); }
};

TEST_F(TextToolTest, TypedTextLandsOnThePageInOneFormatAndOpensWithItAgain)
{
    write("Good morning");
    EXPECT_EQ(editorField()->getTextFormat().font, "LiberationSans");
    EXPECT_EQ(editorField()->getTextFormat().size, 28);
    click(findByName("iconBold"));
    clickText("Liberation Sans");
    saveScreenshot("text-editor-fonts");
    clickText("Open Sans");
    clickText("28");
    saveScreenshot("text-editor-sizes");
    clickText("20");
    click(findByName("textColor"));
    saveScreenshot("text-editor-colors");
    click(findByName("icon_linkTo"));
    click(find<ZdInputField>());
    type("school.test");
    saveScreenshot("text-editor-link");
    click(find<TextEditorTabletView>()->find("addLink"));
    // Nothing clicks back into the text after the link is added, so these keys reach it only if
    // adding the link hands the focus back.
    type(" class");
    clickText("OK");

    ASSERT_FALSE(find<TextEditorTabletView>());
    EXPECT_EQ(pageField()->text(), "Good morning class");
    EXPECT_EQ(pageField()->numLines(), 1);
    const TextFormat format = pageField()->getTextFormat();
    EXPECT_EQ(format.font, "OpenSans_Bold");
    EXPECT_EQ(format.size, 20);
    EXPECT_EQ(format.url, "http://school.test");
    saveScreenshot("text-on-page");

    click(pageField());
    advance(200ms);
    type("!");
    clickText("OK");
    EXPECT_EQ(findAll<StageObjectText>().size(), 1);
    EXPECT_EQ(pageField()->text(), "Good morning class!");
    // Compares with the format read before the text was reopened, so a font, size or link lost on
    // the way through the editor shows here.
    EXPECT_EQ(pageField()->getTextFormat(), format);
}

TEST_F(TextToolTest, DeleteAndOkRemoveTheTextAlsoInANarrowedWindow)
{
    write("Gone");
    // Resized while the editor is open: Delete and OK must still be found and pressed at 800 by
    // 600.
    resize({800, 600});
    clickText("Delete");
    EXPECT_EQ(editorField()->text(), "");
    clickText("OK");
    EXPECT_FALSE(find<TextEditorTabletView>());
    EXPECT_FALSE(find<StageObjectText>());
}

TEST_F(TextToolTest, EscapeClosesAnOpenListAndThenTheEditorKeepingTheText)
{
    write("Kept");
    clickText("Liberation Sans");
    ASSERT_TRUE(findByText("Open Sans"));
    key(Keyboard::ESCAPE);
    EXPECT_FALSE(findByText("Open Sans"));
    ASSERT_TRUE(find<TextEditorTabletView>());
    type(" here");
    key(Keyboard::ESCAPE);
    EXPECT_FALSE(find<TextEditorTabletView>());
    EXPECT_EQ(pageField()->text(), "Kept here");
}

TEST_F(TextToolTest, BulletsHeadEachRowAfterAPauseAndBecomeTheFormat)
{
    write("one");
    click(findByName("iconBullet"));
    // Bullets are set after a pause in typing, and 1100 ms are enough for one. Enter and "two"
    // then follow without a pause, which is why the second row has no bullet yet at the first
    // check.
    advance(1100ms);
    key(Keyboard::ENTER);
    type("two");
    EXPECT_EQ(editorField()->text(), "• one\rtwo");
    advance(1100ms);
    type("!");
    EXPECT_EQ(editorField()->text(), "• one\r• two!");
    clickText("OK");
    EXPECT_FALSE(pageField()->text().contains(u'•'));
    EXPECT_EQ(pageField()->text(), "one\rtwo!") << "no row keeps the space that followed its bullet";
    EXPECT_EQ(pageField()->getTextFormat().bullet, true);
    EXPECT_EQ(pageField()->numLines(), 2);
}

TEST_F(TextToolTest, OpeningAndClosingATextUnchangedLeavesASavedLessonSaved)
{
    write("Good morning");
    clickText("OK");
    // One written by this board, and one as an older lesson holds it.
    app->currentDocument()->loadSaveDocumentXML()->renderSingleXMLObject(
        Xml::parse(R"(<object objectType="textObject" version="3" padded="true" width="200" scaleX="1" scaleY="1" )"
                   R"(posX="300" posY="450"><![CDATA[)" +
                   escape(u"<P><FONT FACE=\"LiberationSans\" SIZE=\"28\" COLOR=\"#000000\">Hello</FONT></P>") +
                   "]]></object>"),
        {}, {}, false);
    advance(200ms);
    const auto texts = findAll<StageObjectText>();
    ASSERT_EQ(texts.size(), 2U);
    for (const auto& text : texts) {
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(text->textRef()->text().toStdString() + (ok ? " OK" : " Escape"));
            // Marks the document saved in each round, so a change made by one way of closing is
            // not counted against the next.
            app->currentDocument()->markSaved();
            click(centerOf(text->textRef()));
            advance(200ms);
            ASSERT_TRUE(find<TextEditorTabletView>());
            if (ok)
                clickText("OK");
            else
                key(Keyboard::ESCAPE);
            advance(200ms);
            EXPECT_FALSE(app->currentDocument()->hasUnsavedChanges());
        }
    }
    // The counter-check: without it, the rounds above would also pass if no edit were ever
    // noticed.
    click(centerOf(texts.front()->textRef()));
    advance(200ms);
    type("!");
    key(Keyboard::ESCAPE);
    EXPECT_TRUE(app->currentDocument()->hasUnsavedChanges()) << "an edit is a change";
}

TEST_F(TextToolTest, APlainFieldGetsOnlyTheTextAndThenItsCallback)
{
    const auto field = make<TextField>({.text = "cat"});
    QString seen;
    app->showTextEditorTablet({.textField = field, .callback = {unowned, [&] { seen = field->text(); }}});
    EXPECT_FALSE(findByName("iconBold"));
    type("s");
    clickText("OK");
    EXPECT_EQ(seen, "cats");
    // The field keeps its own size of 12; the 28 that the text tool starts with must not reach it.
    EXPECT_EQ(field->getTextFormat().size, 12);
}

TEST(TextRulesTest, LinksGetASchemeOnlyWhereTheyHaveNone)
{
    EXPECT_EQ(TextRules::linkAddress("a.b"), "http://a.b");
    // A scheme in capitals counts as one and is left as typed.
    EXPECT_EQ(TextRules::linkAddress("HTTPS://a.b"), "HTTPS://a.b");
    EXPECT_EQ(TextRules::linkAddress(""), "");
}

class SoftKeyboardTest : public BoardTest {
    void SetUp() override { startBoard({.variant = Variant::Tablet}); }
};

TEST_F(SoftKeyboardTest, TheCanvasSlidesOutFromUnderTheKeyboardAndBack)
{
    const auto canvas = app->mainSystemHolder;
    const double restingY = canvas->y();
    const auto field = canvas->addChild(make<TextField>({.height = 40, .type = TextFieldType::Input}));
    // 40 below the keyboard, whose 300 count as 330.
    field->setPosition(canvas->globalToLocal({100, 768 - 330 + 40.5}) - QPointF(0, field->height()));
    // The field's lower edge is at 768 - 330 + 40.5 = 478.5 on the stage, and the keyboard's top
    // at 438. The focus is set first, so that this field is the one being typed in when the
    // keyboard is reported.
    stage->setFocus(field);
    SoftKeyboard::getInstance()->report(true, 300);
    advance(1s);
    EXPECT_EQ(canvas->y(), restingY - 50);
    SoftKeyboard::getInstance()->report(false, 0);
    advance(1s);
    EXPECT_EQ(canvas->y(), restingY);
}

} // namespace
} // namespace vistrel
