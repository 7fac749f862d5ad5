/*
 * Drives plain, scrollable and select input fields on a test stage with clicks, typed keys and a
 * clock that is advanced by hand, then checks shown texts, border pixels, text bounds and the
 * focus. A field reports an edit only after a pause, so a test that counts changes has to advance
 * the clock first. The last three tests create a keyboard manager, give a field the focus through
 * the stage and look up the icon by name to see what it covers. They lay out the neighbours before
 * they set the focus.
 */
#include "core/interfaces/input/ITabletFullscreenInput.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"
#include "widgets/assets/Assets.h"
#include "widgets/keyboardInternational/VirtualKeyboardManager.h"
#include "widgets/ui/inputs/ZdInputFieldScrollable.h"
#include "widgets/ui/inputs/ZdInputFieldSelect.h"
#include "widgets/ui/labels/LabelColorSize.h"
#include "widgets/ui/labels/ZdCurvedLabel.h"
#include "widgets/ui/labels/ZdLabelH1.h"
#include "widgets/ui/labels/ZdLabelH2.h"
#include "widgets/ui/labels/ZdLabelSimple.h"
#include "widgets/ui/links/ZdTextLinkSimple.h"

using namespace vistrel;

namespace {

// The icons of these tests are told apart by their size alone: the side goes straight into the
// expected text bounds.
Ref<Sprite> square(double side)
{
    auto sprite = make<Sprite>();
    sprite->graphics().fillRect({0, 0, side, side}, 0);
    return sprite;
}

// Plays the part of the full-screen editor: it opens nothing and keeps the latest request, so that
// a test can decide when the editing ends. A new request replaces the one before it.
struct FullScreenEditor : ITabletFullscreenInput {
    void showTextEditorTablet(const TextEditorOptions& options) override { request = options; }
    // Needs a request first. The order matters: the text goes into the editor's field before the
    // callback tells the input to fetch it.
    void finish(const QString& text) const
    {
        request.textField->setText(text);
        request.callback();
    }
    TextEditorOptions request;
};

struct InputFieldsTest : StageTest {
    int calls = 0;
    // Captures the fixture itself, so every widget that is given this callback adds to the same
    // counter.
    Callback<void()> count{unowned, [this] { ++calls; }};
};

TEST_F(InputFieldsTest, ThePlaceholderIsNeverMaskedAndNeverTheValue)
{
    // With this on, the newline typed below ends the focus. That gives the one focus-lost call and
    // stays out of the text, which is "a".
    ZdInputField::removeFocusOnEnter = true;
    const auto input = show(make<ZdInputField>("", "Password"));
    input->setDisplayAsPassword(true);
    input->setOnFocusLostCallback(count);
    const auto field = input->textField();
    EXPECT_EQ(input->text(), "");
    // The field shows "Password" as its placeholder here, and that has to be readable although
    // masking is on. The mask starts with the first real text.
    EXPECT_FALSE(field->displayAsPassword());
    click(input);
    type("a\n");
    EXPECT_EQ(input->text(), "a");
    EXPECT_TRUE(field->displayAsPassword());
    EXPECT_EQ(calls, 1);
    // Tab and Delete empty the field again. Once the click elsewhere takes the focus away, the
    // placeholder is back, unmasked, and does not count as a value.
    key(Keyboard::TAB);
    key(Keyboard::DELETE);
    click({500, 500});
    EXPECT_EQ(field->text(), "Password");
    EXPECT_FALSE(field->displayAsPassword() || input->hasValue());
}

// All three fields share one callback and one pending report. An edit in a later field replaces
// the report that an earlier field was waiting to make.
TEST_F(InputFieldsTest, ASharedCallbackHearsOnlyTheLastEditAndNoDestroyedField)
{
    std::vector<int> heard;
    const Callback<void(int)> changed{unowned, [&](int which) { heard.push_back(which); }};
    std::vector<Ref<ZdInputField>> inputs;
    for (const int which : {0, 1, 2}) {
        inputs.push_back(show(make<ZdInputField>(), {0, which * 40.0}));
        inputs.back()->setOnChange(changed, which);
        click(inputs.back());
        type("x");
        // Shorter than the pause before a report. By the end of the loop the first edit is 1200 ms
        // old and still unheard, because each new edit starts the wait again.
        advance(400ms);
    }
    // Destroying a field must not cancel a report that belongs to another: the edit of field 2 is
    // still due.
    inputs[0]->destroy();
    EXPECT_TRUE(heard.empty());
    // Now 650 ms after the last edit, so the pause has passed and field 2 reports alone.
    advance(250ms);
    EXPECT_EQ(heard, std::vector{2});
    // This edit is still waiting when its own field is destroyed, so even a full second later
    // nothing is added.
    type("y");
    inputs[2]->destroy();
    advance(1s);
    EXPECT_EQ(heard, std::vector{2});
}

TEST_F(InputFieldsTest, CounterErrorAndClearingIconFollowTheEdits)
{
    const auto input = show(make<ZdInputField>("", "Title", 200));
    const auto icon = square(22);
    input->setIcon(icon, ZdInputField::Side::Right, true);
    input->activateListeners(true);
    input->setMaxChars(30);
    input->setShowCharCount(true);
    input->setOnChange(count);
    input->showError(true);
    input->setText("a");
    // Setting the text from code leaves the error colour on the border. After the click and the
    // typing below it has given way to another colour.
    EXPECT_EQ(pixel({50, 0}), 0xB40000);
    click({100, 12});
    type("bc");
    EXPECT_EQ(pixel({50, 0}), 0x90B2D7);
    // A new width must keep both the text and the count: 30 allowed less the 3 letters of "abc"
    // leaves 27.
    input->setInputWidth(240);
    EXPECT_EQ(shownTexts(), (QStringList{"abc", "27"}));
    click({500, 500});
    // The icon was set to clear the field, and this works without the focus. It also hands the
    // focus to the field, which is why the placeholder "Title" is missing from the shown texts and
    // just the full count of 30 is left.
    click(icon);
    EXPECT_EQ(shownTexts(), QStringList{"30"});
    EXPECT_TRUE(input->textField()->hasFocus());
    EXPECT_EQ(calls, 1);
}

TEST_F(InputFieldsTest, PaddingAndIconsNarrowTheText)
{
    const auto input = make<ZdInputField>();
    input->setExtraPadding(20);
    // The padding counts on both sides: 24 + 52 + 24 makes the default width of 100.
    EXPECT_EQ(input->textField()->getBounds(input), QRectF(24, 5, 52, 21));
    input->setExtraPadding(0);
    input->setIcon(square(16), ZdInputField::Side::Left);
    // Without a side the icon goes to the right. The left icon moves the start of the text to 4 +
    // 16 = 20, and the right one ends it at 70, which leaves 30 for a picture of 22.
    input->setIcon(square(22));
    EXPECT_EQ(input->textField()->getBounds(input), QRectF(20, 5, 50, 21));
}

TEST_F(InputFieldsTest, TheFullScreenEditorStartsEmptyAndGivesItsTextBack)
{
    const auto editor = make<FullScreenEditor>();
    const auto input = show(make<ZdInputField>("", "Name"));
    input->setTabletFullScreenInput(true, editor);
    click(input);
    // The placeholder "Name" is on show in the input, but the editor must not offer it as text to
    // edit.
    EXPECT_EQ(editor->request.textField->text(), "");
    // The input loses the focus before the editor is done, and the result still has to arrive.
    stage->setFocus(nullptr);
    editor->finish("Ada");
    EXPECT_EQ(input->text(), "Ada");
    // An empty result is no value, so the placeholder returns.
    editor->finish("");
    EXPECT_EQ(shownTexts(), QStringList{"Name"});

    const auto area =
        show(make<ZdInputFieldScrollable>({.width = 200, .height = 80, .tempText = "Words", .onTextChange = count}),
             {0, 50});
    // The same editor serves this field too, so from the next click on its request is that of the
    // scrollable field and finish() writes there.
    area->setOnTabletEditor({editor, &FullScreenEditor::showTextEditorTablet});
    // The area starts at y = 50 and is 80 high, so this point lies inside it.
    click({100, 110});
    EXPECT_EQ(editor->request.textField->text(), "");
    editor->finish("cat");
    EXPECT_EQ(area->txtInput()->text(), "cat");
    EXPECT_EQ(calls, 1);
}

TEST_F(InputFieldsTest, AScrollableFieldKeepsTheCaretInView)
{
    const auto area = show(make<ZdInputFieldScrollable>({.width = 200, .height = 60, .tempText = "Words"}));
    const auto input = area->txtInput();
    click({100, 50});
    // Six numbers and the empty line after them are more than a height of 60 can show, so the text
    // has to scroll. Line ends are stored as "\r".
    type("1\n2\n3\n4\n5\n6\n");
    EXPECT_EQ(input->text(), "1\r2\r3\r4\r5\r6\r");
    // Where the caret's line is seen: 7 above the bottom, and at the top once the caret goes back there.
    const auto seen = [&] { return input->textField()->caretRect().translated(input->textField()->position()); };
    EXPECT_NEAR(input->y() + seen().bottom(), 60 - 7, 1e-6);
    // Moves the caret to the very start of the text, which must scroll the field all the way back.
    key(Keyboard::HOME, Qt::ControlModifier);
    EXPECT_NEAR(input->y() + seen().top(), 0, 1e-6);
}

TEST_F(InputFieldsTest, ASelectFieldLightsUpReportsAndSwapsItsPicture)
{
    const auto select = show(make<ZdInputFieldSelect>(
        {.text = "Age", .rightImage = square(10), .onClick = count, .drawIconBackground = true}));
    EXPECT_EQ(pixel({40, 0}), 0x2266AF);
    click(select);
    EXPECT_EQ(pixel({40, 0}), 0xFCC300);
    EXPECT_EQ(calls, 1);
    select->setLeftImageArray({square(20)});
    select->setIconIndex(0);
    // The picture of 20 pushes the text from 4 to 24.
    EXPECT_EQ(select->textField()->x(), 24);
    // The array holds one picture, so index 1 is past its end: no picture is shown and the text
    // starts at 4 again.
    select->setIconIndex(1);
    EXPECT_EQ(select->textField()->getBounds(select), QRectF(4, 5, 65, 17));

    // A name too long for the face ends in an ellipsis.
    select->setText("Public Record Office of Northern Ireland");
    const auto face = select->textField();
    EXPECT_TRUE(face->text().startsWith("Public") && face->text().endsWith(QChar(0x2026)))
        << face->text().toStdString();
    // Nothing is left to scroll to, so the shortened text really fits. Setting a short text
    // afterwards shows it whole, without a leftover ellipsis.
    EXPECT_EQ(face->maxScrollH(), 0);
    select->setText("Age");
    EXPECT_EQ(face->text(), "Age");
}

TEST_F(InputFieldsTest, AFormShowsAllItsTextsAndCanBeDestroyedTwice)
{
    resize({560, 330}, 2);
    const auto icons = make<Assets>();
    show(make<ZdLabelH1>("Heading, gjy"), {10, 5});
    show(make<ZdLabelH2>("Section, gjy"), {10, 35});
    show(make<LabelColorSize>("Caption"), {10, 62});
    show(make<ZdLabelSimple>("Simple"), {110, 62});
    const auto title = show(make<ZdInputField>("", "Title of the lesson", 200), {10, 90});
    title->setMaxChars(30);
    title->setShowCharCount(true);
    title->setShowMandatory(true);
    const auto password = show(make<ZdInputField>("secret", "", 200), {10, 125});
    password->setDisplayAsPassword(true);
    password->showError(true);
    const auto search = show(make<ZdInputField>("Égyptian pyramids", "Search", 200), {10, 160});
    search->setIcon(icons->getIcon("mcIconClose", BaseStyles::colorBlue));
    show(make<ZdInputFieldSelect>({.text = "Group eight",
                                   .width = 200,
                                   .rightImage = icons->getIcon("mcIconArrowRight"),
                                   .drawIconBackground = true}),
         {10, 195});
    show(make<ZdTextLinkSimple>({.text = "Forgot your password?"}), {10, 225});
    show(make<ZdInputFieldScrollable>({.width = 200, .height = 60, .text = "one\ntwo", .showBorder = true}), {10, 260});
    // Both labels share the centre and the radius of 80, one running over the top and the other
    // along the bottom.
    for (const bool inward : {false, true})
        show(make<ZdCurvedLabel>(inward ? "Along the bottom" : "Over the top", 80, inward, TextFormat{.size = 20}),
             {400, 160})
            ->draw();
    doubleClick({40, 172});
    saveScreenshot("text-controls");
    // Just a few of the texts are named. "30" is the count of the empty title field and "*" its
    // mandatory mark.
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf(QStringList{"Heading, gjy", "Title of the lesson", "30", "*"}));
    // The second call finds a control that is already destroyed and has to pass without harm.
    // Afterwards none of the texts may be left on the stage.
    for (const auto& control : stage->children()) {
        control->destroy();
        control->destroy();
    }
    EXPECT_EQ(shownTexts(), QStringList());
}

} // namespace

// The screen keyboard's icon beside a focused field keeps clear of the other answer boxes of an exercise.
TEST_F(InputFieldsTest, TheKeyboardIconKeepsClearOfAnotherInputsWholeBoxAndCoversAsLittleTextAsItMust)
{
    // No test calls the manager directly: it answers to the focus of the stage, so it has to exist
    // before the focus is set.
    const auto manager = make<VirtualKeyboardManager>(stage, "en_GB", QString());
    const auto field = show(make<TextField>({.width = 200, .height = 30, .type = TextFieldType::Input}), {200, 150});
    // Another input's border reaches under the left end of the place above the field, though its text does not.
    const auto other = show(make<ZdInputField>(QString(), QString(), 100), {84, 108});
    // The box now spans 84 to 184 across and 108 to 133 down, while the field starts at (200,
    // 150). The expected icon position lies near the right end of the field, at x = 400.
    other->setInputHeight(25);
    stage->setFocus(field);
    EXPECT_EQ(findByName("_kbIcon")->position(), QPointF(382, 120)) << "over the right end, clear of the other box";
    stage->setFocus({});
    // Takes the first box out of the way for the second layout on the same stage.
    other->setVisible(false);

    // A slope's numerator: an answer above, the denominator's box under it, a line of text below and a sign at
    // either side, so that each place covers something. It stands where it hides the least text, not on the answer.
    const auto numerator = show(make<ZdInputField>(QString(), QString(), 40), {600, 300});
    numerator->setInputHeight(25);
    const auto answer = show(make<TextField>({.text = "1/2", .autoSize = AutoSize::Left}), {600, 272});
    const auto denominator = show(make<ZdInputField>(QString(), QString(), 40), {600, 331});
    denominator->setInputHeight(25);
    show(make<TextField>({.text = "A row of text below the slope of the line", .autoSize = AutoSize::Left}),
         {540, 362});
    show(make<TextField>({.text = "=", .autoSize = AutoSize::Left}), {586, 303});
    show(make<TextField>({.text = "=", .autoSize = AutoSize::Left}), {644, 303});
    stage->setFocus(numerator->textField());
    // All bounds are taken in stage coordinates, since the objects have different parents. The row
    // below and the signs are not checked, as the icon may have to cover one of them.
    const QRectF icon = findByName("_kbIcon")->getBounds(stage);
    EXPECT_FALSE(icon.intersects(answer->getBounds(stage))) << "clear of the answer";
    EXPECT_FALSE(icon.intersects(denominator->getBounds(stage))) << "clear of the denominator's box";
    saveScreenshot("keyboard-icon-slope");
}

// A quiz's answers: each row a shape, its answer's box and a tick box, one under the other.
TEST_F(InputFieldsTest, TheKeyboardIconLeavesTheShapeBesideAnAnswerInView)
{
    const auto manager = make<VirtualKeyboardManager>(stage, "en_GB", QString());
    std::vector<Ref<ZdInputField>> answers;
    std::vector<Ref<Sprite>> shapes;
    for (int row = 0; row < 3; ++row) {
        // Rows are 41 apart and the boxes 25 high, which leaves a gap of 16 between two answers.
        const double y = 260 + row * 41;
        shapes.push_back(show(square(28), {200, y}));
        answers.push_back(show(make<ZdInputField>(QString(), QString(), 300), {240, y}));
        answers.back()->setInputHeight(25);
        show(square(28), {560, y})->setButtonMode(true);
    }
    answers.at(0)->textField()->setText("Paris");
    const auto field = answers.at(1)->textField();
    stage->setFocus(field);
    const auto icon = findByName("_kbIcon").as<Sprite>();
    // Measures the first child, the drawn picture, and not the whole icon, whose bounds may
    // differ.
    const QRectF picture = icon->getChildAt(0)->getBounds(stage);
    for (const auto& shape : shapes)
        EXPECT_FALSE(picture.intersects(shape->getBounds(stage))) << shape->y();
    const auto above = answers.at(0)->textField();
    // Uses the extent of the typed text instead of the field's box. The box is 300 wide and
    // "Paris" fills a small part of it, so the icon may stand over the empty rest.
    const QRectF typed = above->concatenatedMatrix().mapRect(QRectF(0, 0, above->textWidth(), above->textHeight()));
    EXPECT_FALSE(picture.intersects(typed)) << "clear of the answer above";
    EXPECT_LT(QLineF(icon->position(), field->getBounds(stage).topRight()).length(), 60) << "by the field";
    saveScreenshot("keyboard-icon-answer");
}

TEST_F(InputFieldsTest, TheKeyboardIconStandsBesideTheFieldsCornerWhereEveryPlaceOverOrBesideItCoversText)
{
    const auto manager = make<VirtualKeyboardManager>(stage, "en_GB", QString());
    // A direction answer: the line answered above ends in ")" over the field, words stand at both sides and the next
    // answer's box lies under it.
    const auto field = show(make<ZdInputField>(QString(), QString(), 40), {600, 300});
    field->setInputHeight(25);
    const auto above =
        show(make<TextField>({.text = "Meets the y-axis: ( 0, 1 )", .autoSize = AutoSize::Left}), {487, 262});
    show(make<TextField>({.text = "up", .autoSize = AutoSize::Left}), {648, 303});
    show(make<TextField>({.text = "to the right", .autoSize = AutoSize::Left}), {520, 303});
    const auto next = show(make<ZdInputField>(QString(), QString(), 40), {600, 345});
    next->setInputHeight(25);
    stage->setFocus(field->textField());
    const QRectF icon = findByName("_kbIcon")->getBounds(stage);
    // Empty fields are skipped because they have no text to hide. The box of the next answer is
    // empty too and is therefore checked by its own bounds below.
    for (const auto& text : findAll<TextField>())
        if (text != field->textField() && text->visible() && !text->text().isEmpty())
            EXPECT_FALSE(icon.intersects(text->getBounds(stage))) << text->text().toStdString();
    EXPECT_FALSE(icon.intersects(next->getBounds(stage)));
    EXPECT_LT(QLineF(icon.center(), field->getBounds(stage).topRight()).length(), 60) << "by the field";
    saveScreenshot("keyboard-icon-corner");
}
