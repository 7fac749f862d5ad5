/*
 * Tests editing in a TextField through simulated keys, pointer, clipboard and clock. The fixture
 * puts a focused input field on the stage, and each test acts on it as a user would, then compares
 * its text, caret, selection or picture. The fixture also counts change events, which shows
 * whether a key altered anything. Positions are counted in UTF-16 units, so an emoji takes two or
 * more.
 */
#include "platform/text/TextField.h"

#include "support/StageTest.h"

using namespace vistrel;

namespace {

struct EditingTest : StageTest {
    // The members are built before this body runs, so the field is already on the stage when the
    // click gives it the focus.
    EditingTest()
    {
        stage->addEventListener(Event::CHANGE, {unowned, [this] { ++changes; }});
        click(field);
    }
    Ref<TextField> field = show(make<TextField>({.width = 120, .height = 40, .type = TextFieldType::Input}));
    // Grows with each edit by the user that alters the text.
    int changes = 0;
};

TEST_F(EditingTest, KeysMoveSelectAndErase)
{
    field->setMultiline(true);
    type("one two\nthree😀");
    key(Keyboard::BACKSPACE);
    key(Keyboard::UP);
    key(Keyboard::END);
    // Selects "two" from the line's end, so that the "2" replaces it. DELETE then takes the line
    // break and joins the lines.
    key(Keyboard::LEFT, Qt::ControlModifier | Qt::ShiftModifier);
    type("2");
    key(Keyboard::DELETE);
    EXPECT_EQ(field->text(), "one 2three");
    // 14 typed characters, the line break and the emoji being one each, then BACKSPACE, "2" and
    // DELETE: 17. Moving and selecting count for nothing.
    EXPECT_EQ(changes, 17);
}

TEST_F(EditingTest, ThePointerSelects)
{
    field->setText("one two three");
    // Keeps the fixture's click from being taken as part of the double click.
    advance(1s);
    doubleClick(field->getCharBoundaries(5)->center());
    EXPECT_EQ(std::pair(field->selectionBeginIndex(), field->selectionEndIndex()), std::pair(4, 7));
    // Starts before the "t" of "three" and ends far outside the field, which selects up to the end
    // of the text.
    drag(field->getCharBoundaries(8)->topLeft(), {600, 300});
    // The button is up again, so this move may not change the selection.
    moveTo({3, 5});
    type("3");
    EXPECT_EQ(field->text(), "one two 3");
}

TEST_F(EditingTest, LimitsApplyToTypingAndPastingOnly)
{
    // Allows the hyphen, the digits except 7, and A to F. Of "-x7a1" and a line break, the x, the
    // 7 and the break are refused and "a" is entered as "A".
    field->setRestrict("\\-0-9A-F^7");
    field->setMaxChars(5);
    type("-x7a1\n");
    EXPECT_EQ(field->text(), "-A1");
    key('A', Qt::ControlModifier);
    key('X', Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        key('V', Qt::ControlModifier);
    // The first paste gives 3 characters, the second has room for 2 more and the third for none.
    EXPECT_EQ(field->text(), "-A1-A");
    // Three characters typed, one cut and two pastes that added something.
    EXPECT_EQ(changes, 6);
    field->setText("anything at all");
    // The text set by the program has 15 characters, well over the limit of 5, so there is no room
    // for a typed one.
    type("1");
    EXPECT_EQ(field->text(), "anything at all");
}

TEST_F(EditingTest, APasswordIsNeitherShownNorCopied)
{
    field->setDisplayAsPassword(true);
    type("iii");
    const QImage masked = screenshot();
    field->setText("WWW");
    // "i" is narrow and "W" is wide, so equal pictures mean that just the number of characters
    // shows.
    EXPECT_EQ(screenshot(), masked);
    key('A', Qt::ControlModifier);
    key('C', Qt::ControlModifier);
    // Drops the selection, so that a password on the clipboard would be added and not merely
    // replace itself.
    key(Keyboard::END);
    key('V', Qt::ControlModifier);
    EXPECT_EQ(field->text(), "WWW");
}

TEST_F(EditingTest, TheCaretStaysInViewAndBlinksOnlyWhileFocused)
{
    type("a line that is far too long for this field");
    EXPECT_TRUE(field->getBounds().contains(field->caretRect()));
    const QImage lit = screenshot();
    advance(600ms);
    const QImage dark = screenshot();
    EXPECT_NE(dark, lit);
    advance(500ms);
    EXPECT_EQ(screenshot(), lit);
    stage->setFocus(nullptr);
    EXPECT_EQ(field->scrollH(), 0) << "a field that is left shows the start of its line";
    advance(1s);
    const QImage left = screenshot();
    // With a caret still blinking, two pictures 600 ms apart would differ, as they did above.
    advance(600ms);
    EXPECT_EQ(screenshot(), left);
    EXPECT_NE(left, dark);
    stage->setFocus(field);
    EXPECT_TRUE(field->getBounds().contains(field->caretRect())) << "focused again without a press";
    EXPECT_EQ(field->caretIndex(), field->length());
}

TEST_F(EditingTest, APressOnALeftLongLinePutsTheCaretUnderThePointer)
{
    type("a line that is far too long for this field");
    stage->setFocus(nullptr);
    ASSERT_EQ(field->scrollH(), 0);
    // The caret stood at the line's end, out of sight: the press reads the line as it shows.
    const QRectF box = *field->getCharBoundaries(2);
    const QPointF third = field->localToGlobal({box.right() - 1, box.center().y()});
    click(third);
    EXPECT_EQ(field->caretIndex(), 3);
    EXPECT_EQ(field->scrollH(), 0);
}

// A flag after another emoji is one step of the caret, as its picture is one.
TEST_F(EditingTest, TheCaretStepsOverAFlagAfterAnotherEmojiAtOnce)
{
    type("a\U0001F600\U0001F1E9\U0001F1EAx");
    std::vector<int> stops;
    for (int step = 0; step < 4; ++step) {
        key(Keyboard::LEFT);
        stops.push_back(field->caretIndex());
    }
    // The text has 8 units: "a" 1, the face 2, the flag 4 and "x" 1. A stop at 5 would lie between
    // the flag's two halves.
    EXPECT_EQ(stops, (std::vector<int>{7, 3, 1, 0}));
    stops.clear();
    for (int step = 0; step < 4; ++step) {
        key(Keyboard::RIGHT);
        stops.push_back(field->caretIndex());
    }
    EXPECT_EQ(stops, (std::vector<int>{1, 3, 7, 8}));
    key(Keyboard::HOME);
    key(Keyboard::RIGHT);
    key(Keyboard::RIGHT);
    // The caret is at 3, before the flag, and one press removes all 4 of its units.
    key(Keyboard::DELETE);
    EXPECT_EQ(field->text(), QString::fromUtf8("a\xF0\x9F\x98\x80x"));
    type("\U0001F1E9\U0001F1EA");
    key(Keyboard::END);
    key(Keyboard::LEFT);
    key(Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), QString::fromUtf8("a\xF0\x9F\x98\x80x"));
}

TEST_F(EditingTest, RandomEditsKeepTheCaretInViewAndTheMarkupStable)
{
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setUseRichTextClipboard(true);
    const QStringList texts{"word ", "\n", "😀", "e\u0301", "<&>", "שלום", "unbreakablylongstretchofletters"};
    const std::vector<int> keys{Keyboard::LEFT,   Keyboard::RIGHT, Keyboard::UP,      Keyboard::DOWN,
                                Keyboard::HOME,   Keyboard::END,   Keyboard::PAGE_UP, Keyboard::BACKSPACE,
                                Keyboard::DELETE, Keyboard::INSERT};
    const std::vector<TextFormat> formats{
        {.size = 20}, {.font = "OpenSans"}, {.bullet = true}, {.align = TextAlign::Right}};
    const std::vector<Qt::KeyboardModifiers> modifiers{{}, Qt::ShiftModifier, Qt::ControlModifier};
    const auto any = [](const auto& list) { return list[Random::between(0, int(list.size()) - 1)]; };
    for (int step = 0; step < 150; ++step) {
        field->setTextFormat(any(formats), field->selectionBeginIndex(), field->selectionEndIndex());
        type(any(texts));
        key(any(keys), any(modifiers));
        // Part of the caret in view is enough here, as large and small text mix in a field 40
        // high.
        ASSERT_TRUE(field->getBounds().intersects(field->caretRect())) << step;
    }
    EXPECT_EQ(make<TextField>({.text = field->htmlText(), .html = true})->htmlText(), field->htmlText());
}

TEST_F(EditingTest, ComposedTextShowsBeforeItIsEntered)
{
    field->setComposition("´");
    EXPECT_GT(field->textWidth(), 0);
    EXPECT_EQ(field->text(), "");
    type("é");
    EXPECT_EQ(field->text(), "é");
    // A leftover of the composed accent would make the line wider than "é" alone.
    EXPECT_DOUBLE_EQ(field->textWidth(), make<TextField>({.text = "é", .autoSize = AutoSize::Left})->textWidth());
}

TEST_F(EditingTest, FormatsTravelThroughTheClipboard)
{
    field->setMultiline(true);
    field->setUseRichTextClipboard(true);
    field->setHtmlText("a<u>b</u>");
    key('A', Qt::ControlModifier);
    key('C', Qt::ControlModifier);
    key(Keyboard::END);
    key('V', Qt::ControlModifier);
    EXPECT_EQ(field->text(), "abab");
    // The pasted copy is at 2 and 3: its "a" stays plain although it follows the underlined "b".
    EXPECT_EQ(field->getTextFormat(2).underline, false);
    EXPECT_EQ(field->getTextFormat(3).underline, true);
}

} // namespace
