/*
 * Drives the sentence parsing tool with simulated clicks, typing and drags on a test board, and
 * checks the words, signs, panel and saved state that result. The tests share one fixture whose
 * host is the placed tool, so a test opens a tool before it uses the other helpers. Completing the
 * last block appends a new one, which leaves finished sentences at the front and the block being
 * typed at the back. Signs are then dragged from the panel onto words by index, and read back
 * through the fields of the block's signs. Tool 573 is the primary variant and 571 the secondary
 * one, and they differ in how a sentence is completed, in word widths and in rows.
 */
#include "board/text/TextEditorTabletView.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "tools/ontleden/ParsingTool.h"
#include "tools/ontleden/view/SentenceBlock.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel::ontleden {
namespace {

// Twelve words without a closing mark. The comma stays attached to "beginnen", and completion adds
// a full stop as a word of its own, so the tests count 13 words.
constexpr auto EXAMPLE = "Aan de opdracht kunnen we beginnen, omdat de uitleg nu duidelijk is";
/// What a new block starts with in English.
constexpr auto START = "We can start on the task, because the explanation is clear now";

// Helpers take a block by its position in the tool and a sign by its position in the block, in the
// order of laying. Both positions shift down when an earlier one is deleted.
class Ontleden : public ToolTest {
protected:
    // Has to come before every other helper, because they all reach the tool through the host that
    // is set here.
    Ref<ParsingTool> open(int id)
    {
        host = placeTool(id);
        advance(1s);
        return tool();
    }
    Ref<ParsingTool> tool() const { return host->tool().as<ParsingTool>(); }
    Ref<SentenceBlock> block(int index) const { return tool()->blocks().at(index); }
    Ref<SentenceBlock> last() const { return tool()->blocks().back(); }

    /// Completes the last block: in the secondary tool by typing, in the primary one through the tablet editor.
    void complete(const QString& text)
    {
        // Taken once at the start, since completing the block appends another and last() would
        // then mean the new one.
        const auto field = last()->textfield();
        if (host->id() == 573) {
            // The text goes into the field before the click, because the click opens the editor
            // and OK then completes the block with that text.
            field->setText(text);
            click(field);
            advance(300ms);
            // A failed ASSERT leaves this helper but not the test that called it, so the test runs
            // on with the block unfinished. It also needs a function that returns void, which is
            // why the helpers that return values hold no ASSERT.
            ASSERT_TRUE(find<TextEditorTabletView>());
            click(findByText("OK"));
        } else {
            // Text set by code does not complete a block; a typed mark does. For "Een." the field
            // gets "Een" and the full stop comes from the keyboard. Control and End come first
            // because the click may leave the caret inside the text.
            field->setText(text.chopped(1));
            click(field);
            key(Keyboard::END, Qt::ControlModifier);
            type(text.right(1));
        }
        advance(500ms);
    }

    /// Where a panel sign must be dropped for its marker to meet the middle of a word.
    QPointF dropPoint(const Ref<DisplayObject>& holder, int blockIndex, int word) const
    {
        // The holder on the panel carries the sign as its first child, and the sign's marker is
        // what must meet the word, not the pointer. The marker is measured in stage coordinates to
        // match the goal.
        const auto sign = holder.as<Sprite>()->getChildAt(0).as<ParsingSign>();
        const QRectF marker = sign->hitMarker()->getBounds(stage);
        const QPointF goal = block(blockIndex)->localToGlobal(block(blockIndex)->wordBox(word).center());
        // The pointer holds the sign at its centre, so it has to travel as far as the marker does.
        // With the marker's centre at x 100, its top at 500 and the goal at (300, 200), it moves
        // by (200, -302), which puts the goal 2 inside the marker. Holder and marker move
        // together, so the result is the same when it is asked for again in the middle of a drag.
        return centerOf(holder) + goal - QPointF(marker.center().x(), marker.top() + 2);
    }
    void dropSign(int type, int blockIndex, int word)
    {
        // Panel signs are named by type, so the type must be switched on in the current mode, or
        // be one of the fixed signs, before it can be dropped.
        const auto holder = findByName(QString("sign%1").arg(type));
        ASSERT_TRUE(holder) << type;
        drag(centerOf(holder), dropPoint(holder, blockIndex, word), 6);
        // Gives the sign time to settle, so that the tests read its final place and the panel sign
        // is ready for another drag.
        advance(1500ms);
    }
    void switchOn(const QString& box)
    {
        click(findByName(box));
        advance(300ms);
    }

    /// Every laid sign covers words of its block, in order.
    void expectSpansValid() const
    {
        for (const auto& each : tool()->blocks()) {
            // The end index is inclusive: a sign on the second word alone has start 1 and end 1. A
            // block still being typed has no signs and adds no checks.
            for (const auto& sign : each->signs())
                EXPECT_TRUE(isValid({sign->fields.startIndex, sign->fields.endIndex}, int(each->words().size())))
                    << sign->fields.startIndex << ".." << sign->fields.endIndex << " of " << each->words().size();
        }
    }
    QPointF signEnd(int blockIndex, int sign) const
    {
        const auto holder = block(blockIndex)->holderOf(sign);
        const auto& fields = block(blockIndex)->signs().at(sign)->fields;
        // Four inside the right end of the sign, in the holder's own coordinates, where a press
        // takes hold of the end to stretch it. The point goes stale once the sign changes length,
        // so ask for it again after each stretch.
        return holder->localToGlobal({fields.x2 - 4.0, 10});
    }
    Rgb wordColor(int blockIndex, int word) const
    {
        return block(blockIndex)->wordLabel(word)->labelTextField()->textColor();
    }
    /// A named part of a block, however deep.
    static Ref<DisplayObject> part(const Ref<DisplayObjectContainer>& container, const QString& name)
    {
        // Searches depth first and returns the first match, hidden parts included, which lets the
        // tests check visible() on what they find. Starting from one block keeps its "delete" icon
        // apart from those of the other blocks. Without a match the result is null, so callers
        // that use it directly rely on the part being there.
        for (const auto& child : container->children()) {
            if (child->name() == name)
                return child;
            if (const auto inner = child.as<DisplayObjectContainer>()) {
                if (const auto found = part(inner, name))
                    return found;
            }
        }
        return {};
    }
    QJsonObject savedState() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool()->saveState())); }
    void reopenWith(const QJsonObject& state)
    {
        // Both strings must be taken before destroy(), while the tool can still save itself.
        const QString element = host->saveXML();
        const QString old = escape(tool()->saveState());
        host->destroy();
        QString changed = element;
        // The state sits in the element's XML in escaped form, so the old and new text are both
        // escaped. The swap relies on saveState() giving exactly the text that saveXML() embedded;
        // with any difference nothing is replaced and the tool reopens with its old state.
        changed.replace(old, escape(ToolAppBase::jsonObjectToXMLstring(state)));
        // From here host is a different tool. Blocks, fields and signs fetched before the call
        // belong to the destroyed one and must be fetched again.
        host = onceReady(readTool(changed));
        advance(1s);
    }

    // Set by open() and replaced by reopenWith(). Its id decides which way complete() takes.
    Ref<StageObjectTool> host;
};

TEST_F(Ontleden, StartsWithOneBlockAndOnlyTheFixedSignsOnThePanel)
{
    for (const int id : {573, 571}) {
        open(id);
        EXPECT_EQ(tool()->blocks().size(), 1u);
        EXPECT_EQ(block(0)->textfield()->text(), START);
        EXPECT_TRUE(findByName("sign1"));
        // Sign 1 is fixed in both tools, sign 2 in the secondary one alone; the primary tool shows
        // it after it has been chosen.
        EXPECT_EQ(bool(findByName("sign2")), id == 571);
        const QJsonObject state = savedState();
        // The settings are one run of flags, each ended by a semicolon: 30 for the primary tool
        // and 22 for the secondary one, all off at the start.
        EXPECT_EQ(toText(state["settings"]), QString("false;").repeated(id == 573 ? 30 : 22));
        // A saved block is a list of three: the typing field and number label, then the words,
        // then the signs. The last two are empty until a sentence has been completed and signs
        // laid.
        const QJsonArray entry = state["blockData"].toArray().at(0).toArray();
        EXPECT_TRUE(entry.at(0)["visible"].toBool());
        EXPECT_EQ(toText(entry.at(0)["textLabelLineNrText"]), "1. ");
        EXPECT_TRUE(entry.at(1).toArray().isEmpty() && entry.at(2).toArray().isEmpty());
        saveScreenshot(QString("ontleden-%1-fresh").arg(id));
        click(host->tool()->getChildByName("mainMenu").as<Sprite>()->getChildByName("info"));
        advance(1s);
        saveScreenshot(QString("ontleden-%1-info").arg(id));

        // The tool goes before the next pass, so that lookups by name cannot meet parts of two
        // tools.
        host->destroy();
    }
}

TEST_F(Ontleden, PrimaryCompletesInTheEditorAndWidensShortWords)
{
    open(573);
    complete(EXAMPLE);
    const QStringList words = block(0)->words();
    ASSERT_EQ(words.size(), 13);
    EXPECT_EQ(words.back(), ".");
    for (int index = 0; index < words.size(); ++index) {
        // Short words are brought up to a width of exactly 50, and words of five letters or more
        // reach that by themselves. In this sentence that leaves the full stop as the one word
        // expected to stay narrower.
        const bool widened = QStringList{"Aan", "de", "we", "nu", "is"}.contains(words[index]);
        EXPECT_EQ(block(0)->wordBox(index).width() >= 50, widened || words[index].size() >= 5)
            << words[index].toStdString();
        if (widened)
            EXPECT_EQ(block(0)->wordBox(index).width(), 50) << words[index].toStdString();
    }
    ASSERT_EQ(tool()->blocks().size(), 2u);
    EXPECT_EQ(last()->textfield()->text(), START);
    // The caret at the end lets a test type on straight after completing, without clicking the new
    // field first.
    EXPECT_EQ(last()->textfield()->caretIndex(), last()->textfield()->length());
    EXPECT_EQ(last()->y(), block(0)->y() + block(0)->layoutHeight());
    EXPECT_TRUE(findByText("1. "));

    // Enter pressed after the full stop gives the sentence one full stop, not two.
    complete(QString(EXAMPLE) + ".\r");
    ASSERT_EQ(tool()->blocks().size(), 3u);
    EXPECT_EQ(block(1)->words(), words);

    // An empty text confirmed changes nothing.
    complete("");
    EXPECT_EQ(tool()->blocks().size(), 3u);
    EXPECT_FALSE(last()->completed());
}

// Runs its tests once per board variant. The variant has to be chosen in SetUp, when the board
// starts, which is before any tool is placed.
class OntledenOnADevice : public Ontleden, public testing::WithParamInterface<Variant> {
protected:
    void SetUp() override { startBoard({.variant = GetParam()}); }
};

TEST_P(OntledenOnADevice, WhatIsTypedInTheEditorTakesThePlaceOfTheExampleSentence)
{
    open(573);
    click(last()->textfield());
    advance(300ms);
    ASSERT_TRUE(find<TextEditorTabletView>() && find<TextEditorTabletView>()->visible());
    // Nothing clears the example first. The result holds just the six typed words and the added
    // full stop, so the typing replaced the whole starting sentence.
    type("The cat sat on the mat");
    advance(100ms);
    saveScreenshot(QString("ontleden-573-typed-%1").arg(int(GetParam())));
    click(findByText("OK"));
    advance(500ms);
    EXPECT_EQ(block(0)->words().join(' '), "The cat sat on the mat .");
}

// Without this line the parameterised test above would have no values to run with.
INSTANTIATE_TEST_SUITE_P(Variants, OntledenOnADevice, testing::Values(Variant::Desktop, Variant::Tablet));

TEST_F(Ontleden, SecondaryCompletesAtAMarkOrEnterAndSplitsMarksOff)
{
    open(571);
    // The question mark is part of the text set by code, so it does not end the sentence halfway;
    // the typed full stop does. Both marks become words of their own.
    complete("Wat? Nee.");
    EXPECT_EQ(block(0)->words(), QStringList({"Wat", "?", "Nee", "."}));
    // The new block has the focus, with the caret at the end of its text.
    type("\n");
    advance(500ms);
    // Enter completed the unchanged starting sentence: its twelve words and an added full stop
    // make 13.
    ASSERT_EQ(block(1)->words().size(), 13);
    EXPECT_EQ(block(1)->words().last(), ".");
    // The second word is "can". The secondary tool leaves short words at their natural width,
    // where the primary one widens them to 50.
    EXPECT_LT(block(1)->wordBox(1).width(), 50);
    EXPECT_EQ(tool()->blocks().size(), 3u);
    EXPECT_EQ(block(2)->y(), block(0)->y() + 2 * LINE_HEIGHT);
}

TEST_F(Ontleden, LongSentencesWrapAndGuideLinesShowInLaterBlocks)
{
    open(571);
    click(findByName("ontledenSettings"));
    saveScreenshot("ontleden-571-settings");
    // Switched on before the sentence is completed, so the lines have to appear in the block that
    // is added afterwards too.
    switchOn("ontledenLines");
    complete("Vandaag lezen wij samen met de hele klas een heel erg lang verhaal over een kleine draak die in een "
             "grote grot woont.");
    const auto& first = block(0);
    // The sentence takes two lines, so the block is two lines high, its closing full stop stands
    // on the second, and the delete icon moves down to that last line.
    EXPECT_EQ(first->layoutHeight(), 2 * LINE_HEIGHT);
    EXPECT_EQ(block(1)->y(), first->y() + 2 * LINE_HEIGHT);
    EXPECT_EQ(first->wordBox(int(first->words().size()) - 1).top(), LINE_HEIGHT);
    EXPECT_EQ(part(first, "delete")->y(), LINE_HEIGHT);
    saveScreenshot("ontleden-571-lines");
}

TEST_F(Ontleden, ADraggedSignMarksItsWordAndLandsOnIt)
{
    open(573);
    complete(EXAMPLE);
    const auto bar = findByName("sign1");
    const QPointF from = centerOf(bar);
    press(from);
    // A small first move before the jump to the word. The point in the next line is worked out
    // while the sign is already held, which is fine because holder and marker have shifted alike.
    moveTo(from + QPointF(5, 5));
    moveTo(dropPoint(bar, 0, 2));
    // While the marker is over a word that word is highlighted and its neighbour keeps the normal
    // colour. After the drop the word must be back to normal.
    EXPECT_EQ(wordColor(0, 2), 0xFF9900u);
    EXPECT_EQ(wordColor(0, 1), 0x2266AFu);
    release(dropPoint(bar, 0, 2));
    advance(1500ms);
    ASSERT_EQ(block(0)->signs().size(), 1u);
    const SignFields& laid = block(0)->signs()[0]->fields;
    EXPECT_EQ(laid.startIndex, 2);
    // Sign 1 is a bar. Bars lie in row 0, while the other primary signs are laid in rows 1 to 3.
    EXPECT_EQ(laid.rowId, 0);
    EXPECT_EQ(laid.lineColor, 0xC0C0C0u);
    EXPECT_EQ(wordColor(0, 2), 0x2266AFu);

    // Dropped on the panel, it lays nothing and goes back to its slot.
    const QPointF slot = bar->position();
    drag(centerOf(bar), centerOf(bar) + QPointF(300, 10), 4);
    EXPECT_EQ(block(0)->signs().size(), 1u);
    EXPECT_EQ(bar->position(), slot);
}

TEST_F(Ontleden, ThePrimaryModesKeepTheirOwnChoice)
{
    // Must be set before the tool opens, since the starting sentence is filled in at that point.
    UserConfig::locale = "de_DE";
    open(573);
    // The sentence that a new block starts with is in the user's language.
    EXPECT_EQ(block(0)->textfield()->text(), "Mit der Aufgabe können wir beginnen, weil die Erklärung jetzt klar ist");
    click(findByName("redekundig"));
    // Sign 2 is chosen in the first mode here, and is looked for again at the end after a visit to
    // the other mode.
    switchOn("box2");
    click(findByName("ontledenSettings"));
    saveScreenshot("ontleden-573-settings-de");
    // Changes the mode. The panel button for the first mode makes way for the one of the second,
    // and types 12 to 28 become available in place of types 2 to 11.
    click(findByName("taalkundig_benoemen"));
    EXPECT_FALSE(findByName("redekundig"));
    click(findByName("taalkundig"));
    saveScreenshot("ontleden-573-wordclasses-de");
    switchOn("ontledenAll");
    for (int type = 12; type <= 28; ++type)
        EXPECT_TRUE(findByName(QString("sign%1").arg(type))) << type;
    EXPECT_FALSE(findByName("sign2"));
    // The first row of the panel reaches as far as sign 20, and sign 21 starts lower. In the other
    // mode the break comes between signs 6 and 7.
    EXPECT_EQ(findByName("sign20")->y(), findByName("sign1")->y());
    EXPECT_GT(findByName("sign21")->y(), findByName("sign1")->y());
    // Switching one off turns "all" off again.
    switchOn("box20");
    EXPECT_FALSE(findByName("ontledenAll").as<ZdCheckbox>()->selected());
    click(findByName("taalkundig"));
    saveScreenshot("ontleden-573-wordpanel-de");
    click(findByName("ontledenSettings"));
    click(findByName("redekundig_ontleden"));
    click(findByName("ontledenSettings"));
    // Back in the first mode sign 2 is still chosen, and the choices made in the second mode no
    // longer show.
    EXPECT_TRUE(findByName("sign2"));
    EXPECT_FALSE(findByName("sign12"));
}

TEST_F(Ontleden, PrimarySignsFillRowsOneToThreeAndBarsStack)
{
    UserConfig::locale = "nl_NL";
    open(573);
    complete(EXAMPLE);
    click(findByName("redekundig"));
    switchOn("ontledenAll");
    for (int type = 1; type <= 11; ++type)
        EXPECT_TRUE(findByName(QString("sign%1").arg(type))) << type;
    EXPECT_EQ(findByName("sign6")->y(), findByName("sign1")->y());
    EXPECT_GT(findByName("sign7")->y(), findByName("sign1")->y());
    click(findByName("redekundig"));
    saveScreenshot("ontleden-573-panel");

    // Four drops on one word give three signs: they fill rows 1, 2 and 3, and the fourth finds no
    // free row and is not laid.
    for (int time = 0; time < 4; ++time)
        dropSign(2, 0, 2);
    ASSERT_EQ(block(0)->signs().size(), 3u);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(block(0)->signs()[index]->fields.rowId, index + 1);
    dropSign(3, 0, 3);
    // Rows are counted per word in the primary tool, so the neighbouring word starts at row 1
    // again although word 2 is full.
    EXPECT_EQ(block(0)->signs().back()->fields.rowId, 1);
    dropSign(1, 0, 2);
    dropSign(1, 0, 2);
    // Two bars on the same word both land in row 0, so bars are not held to one per row. The total
    // is three signs on word 2, one on word 3 and two bars.
    EXPECT_EQ(block(0)->signs().size(), 6u);
    EXPECT_EQ(block(0)->signs().back()->fields.rowId, 0);
    expectSpansValid();
    saveScreenshot("ontleden-573-signs");
}

TEST_F(Ontleden, SecondaryBracketsLieOnTheWordsUntilRowOneIsTaken)
{
    open(571);
    complete("Jan leest een boek.");
    click(findByName("ontledenSettings"));
    switchOn("box3");
    const auto preview = findByName("preview15");
    // Pressing the preview picture ticks the checkbox beside it, so either of them chooses the
    // sign.
    click(preview);
    EXPECT_TRUE(findByName("box15").as<ZdCheckbox>()->selected());
    click(findByName("ontledenSettings"));
    advance(300ms);
    ASSERT_TRUE(findByName("sign15"));

    dropSign(2, 0, 0);
    dropSign(3, 0, 0);
    // Sign 2 is a bar and does not use up the row, so the bracket on the same word still goes to
    // row 0.
    EXPECT_EQ(block(0)->signs().back()->fields.rowId, 0);
    dropSign(15, 0, 1);
    const SignFields& line = block(0)->signs().back()->fields;
    EXPECT_EQ(line.rowId, 1);
    // The line's text position plus the row's offset is cut to a whole number first, and 15 is
    // added after that. Rounding the full sum in another way could differ by one.
    EXPECT_EQ(line.posY, int(line.textY + ROW_Y[1]) + 15);
    dropSign(3, 0, 2);
    // Word 2 holds no sign yet, but its bracket still goes to row 1 because sign 15 on word 1 has
    // taken that row. Unlike in the primary tool, a row taken on one word counts for another.
    EXPECT_EQ(block(0)->signs().back()->fields.rowId, 1);
    expectSpansValid();
    saveScreenshot("ontleden-571-signs");
}

TEST_F(Ontleden, SecondarySignsShowTheirBracketsAndMarks)
{
    open(571);
    const auto labels = [this](int type) {
        // Builds the sign by itself instead of dragging one, so every type can be looked at
        // without being chosen in the settings. The texts come in child order, and the expected
        // lists depend on that order.
        const auto sign = make<ParsingSign>(SECONDARY, tool()->assetLibrary, SignFields{.type = type, .x2 = 45});
        QStringList texts;
        for (const auto& child : sign->children()) {
            if (const auto label = child.as<ZdLabelSizeColor>())
                texts.append(label->labelTextField()->text());
        }
        EXPECT_TRUE(sign->hitMarker());
        return texts;
    };
    EXPECT_EQ(labels(4), QStringList({"[", "}"}));
    EXPECT_EQ(labels(7), QStringList({"[", "3", "]"}));
    EXPECT_EQ(labels(9), QStringList({"(", "O", ")"}));
    // Type 18 is drawn without any text, but it still has a marker, so it can be dropped on a
    // word.
    EXPECT_EQ(labels(18), QStringList());
    // A type outside the table draws nothing that can be pressed.
    const auto unknown = make<ParsingSign>(SECONDARY, tool()->assetLibrary, SignFields{.type = 40, .x2 = 45});
    EXPECT_FALSE(unknown->graphics().bounds(false));
}

TEST_F(Ontleden, StretchingSnapsToTheNearestWordEdge)
{
    open(573);
    complete(EXAMPLE);
    click(findByName("redekundig"));
    switchOn("ontledenAll");
    click(findByName("redekundig"));
    dropSign(2, 0, 2);
    const QRectF fourth = block(0)->wordBox(4);
    const QPointF end = signEnd(0, 0);
    // A purely horizontal drag that brings the bar's end over the middle of word 4, which makes
    // word 4 the last word covered.
    drag(end, end + QPointF(block(0)->localToGlobal(fourth.center()).x() - end.x(), 0), 6);
    EXPECT_EQ(block(0)->signs()[0]->fields.endIndex, 4);
    expectSpansValid();
    // Measured anew because the end now lies at word 4. Dragging it back to word 2 shrinks the
    // sign to one word.
    const QPointF stretched = signEnd(0, 0);
    const QPointF back = block(0)->localToGlobal(block(0)->wordBox(2).center());
    drag(stretched, {back.x(), stretched.y()}, 6);
    EXPECT_EQ(block(0)->signs()[0]->fields.endIndex, 2);
    // Over a word whose three rows are taken the stretch is undone.
    for (int time = 0; time < 3; ++time)
        dropSign(3, 0, 3);
    const QPointF again = signEnd(0, 0);
    const QPointF third = block(0)->localToGlobal(block(0)->wordBox(3).center());
    drag(again, {third.x(), again.y()}, 6);
    EXPECT_EQ(block(0)->signs()[0]->fields.endIndex, 2);
    // The sign keeps its own row as well: it is not moved to another one to make the stretch fit.
    EXPECT_EQ(block(0)->signs()[0]->fields.rowId, 1);
    // A press in the middle changes nothing.
    const QPointF middle = block(0)->holderOf(0)->localToGlobal({5, 10});
    drag(middle, middle + QPointF(200, 0), 4);
    EXPECT_EQ(block(0)->signs()[0]->fields.endIndex, 2);
    // The arrow at the end of a selected sign stretches it.
    dropSign(2, 0, 6);
    // Index 4 is the newest sign: the stretched one is 0 and the three on word 3 are 1 to 3. The
    // click selects it, and the arrow dragged next belongs to the selected sign.
    click(centerOf(block(0)->holderOf(4)));
    const QPointF arrow = centerOf(part(block(0), "end"));
    drag(arrow, {block(0)->localToGlobal(block(0)->wordBox(8).center()).x(), arrow.y()}, 6);
    EXPECT_EQ(block(0)->signs()[4]->fields.endIndex, 8);
    expectSpansValid();
}

TEST_F(Ontleden, ABarStretchedToTheEdgeTakesItsWordsOntoANewLine)
{
    open(571);
    complete("Vandaag lezen wij samen met de hele klas een heel erg lang verhaal over een kleine draak die in een "
             "grote grot woont.");
    const auto& first = block(0);
    // Kept as a number before the stretch, to show that the block below moves down by exactly one
    // line.
    const double secondBlock = block(1)->y();
    dropSign(2, 0, 2);
    const QPointF end = signEnd(0, 0);
    const QPointF edge = first->localToGlobal({790, 10});
    drag(end, {edge.x(), end.y()}, 10);
    // Word 2, under the bar, starts a new line while word 1 stays on the first. The block grows
    // from two lines to three, and the delete icon goes along to the last one.
    EXPECT_EQ(first->wordBox(2).top(), LINE_HEIGHT);
    EXPECT_EQ(first->wordBox(1).top(), 0);
    EXPECT_EQ(first->layoutHeight(), 3 * LINE_HEIGHT);
    EXPECT_EQ(block(1)->y(), secondBlock + LINE_HEIGHT);
    EXPECT_GT(first->signs()[0]->fields.endIndex, 2);
    EXPECT_EQ(part(first, "delete")->y(), 2 * LINE_HEIGHT);
    expectSpansValid();
    saveScreenshot("ontleden-571-pushed");
    // A bar on the last word of a line takes that word onto the next.
    dropSign(2, 0, 1);
    const QPointF last = signEnd(0, 1);
    drag(last, {first->localToGlobal({770, 0}).x(), last.y()}, 20);
    EXPECT_EQ(first->wordBox(1).top(), LINE_HEIGHT);
    EXPECT_EQ(first->signs()[1]->fields.startIndex, 1);
    EXPECT_EQ(first->signs()[1]->fields.endIndex, 1);
    expectSpansValid();
}

TEST_F(Ontleden, ATapSelectsASignAndItsIconDeletesIt)
{
    open(573);
    complete(EXAMPLE);
    click(findByName("redekundig"));
    switchOn("box3");
    click(findByName("redekundig"));
    dropSign(1, 0, 1);
    dropSign(1, 0, 4);
    const auto first = block(0)->holderOf(0);
    click(centerOf(first));
    EXPECT_TRUE(part(block(0), "deleteSign")->visible());
    EXPECT_TRUE(part(block(0), "end")->visible());
    EXPECT_TRUE(part(block(0), "shift")->visible());
    saveScreenshot("ontleden-573-selected-bar");
    // The handle lies over the bar's words; the bar's ends still take a tap.
    click(first->localToGlobal({block(0)->signs()[0]->fields.x2 + 7.0, 12}));
    EXPECT_FALSE(part(block(0), "deleteSign")->visible());
    dropSign(3, 0, 6);
    click(centerOf(block(0)->holderOf(2)));
    // The handle for moving words is offered for bars and not for other signs.
    EXPECT_FALSE(part(block(0), "shift")->visible());
    saveScreenshot("ontleden-573-selected-sign");
    click(centerOf(block(0)->holderOf(1)));
    click(findByName("deleteSign"));
    EXPECT_EQ(block(0)->signs().size(), 2u);
    // Deleting the middle sign moves the later one from index 2 to 1, so any index kept from
    // before the deletion is out of date.
    EXPECT_EQ(block(0)->signs()[1]->fields.startIndex, 6);
    EXPECT_FALSE(part(block(0), "deleteSign")->visible());
    EXPECT_FALSE(part(block(0), "shift")->visible());
}

TEST_F(Ontleden, TheWordMoveHandleCarriesTheWordsUnderABar)
{
    open(571);
    complete("A B C D E.");
    dropSign(2, 0, 1);
    const QPointF end = signEnd(0, 0);
    // Stretches the bar from B alone to B and C, so the moves below carry two words.
    drag(end, end + QPointF(block(0)->localToGlobal(block(0)->wordBox(2).center()).x() - end.x(), 0), 6);
    ASSERT_EQ(block(0)->signs()[0]->fields.endIndex, 2);
    // The other words close the gap as soon as the handle moves; the handle's corner goes to the target's.
    const auto moveOnto = [&](const QString& word) {
        click(centerOf(block(0)->holderOf(0)));
        const auto handle = part(block(0), "shift");
        EXPECT_TRUE(handle->visible());
        const QPointF grip = handle->localToGlobal({7, 7});
        // The corner is read before the press, while the handle still lies over its bar. The
        // distance from here to the target's corner is what the pointer has to travel.
        const QPointF from = block(0)->localToGlobal(handle->position());
        press(grip);
        // This first move lifts the words out. The target's box is read after it, because closing
        // the gap shifts the remaining words; a position read earlier would be off.
        moveTo(grip + QPointF(0, 40));
        advanceFrames();
        const int target = int(block(0)->words().indexOf(word));
        const QPointF corner = block(0)->localToGlobal(block(0)->wordBox(target).topLeft());
        moveTo(grip + corner - from);
        advanceFrames();
        release(grip + corner - from);
    };
    moveOnto("E");
    // The carried words go in before the target: B and C dropped on E give A D B C E, and the
    // bar's range follows them from 1..2 to 2..3.
    EXPECT_EQ(block(0)->words(), QStringList({"A", "D", "B", "C", "E", "."}));
    EXPECT_EQ(block(0)->signs()[0]->fields.startIndex, 2);
    EXPECT_EQ(block(0)->signs()[0]->fields.endIndex, 3);
    moveOnto("A");
    EXPECT_EQ(block(0)->words(), QStringList({"B", "C", "A", "D", "E", "."}));
    EXPECT_EQ(block(0)->signs()[0]->fields.startIndex, 0);
    EXPECT_EQ(block(0)->signs()[0]->fields.endIndex, 1);

    // Pressed and released without a move, it changes nothing.
    click(centerOf(block(0)->holderOf(0)));
    click(part(block(0), "shift")->localToGlobal({7, 7}));
    EXPECT_EQ(block(0)->words(), QStringList({"B", "C", "A", "D", "E", "."}));
    expectSpansValid();

    // Dropped with its right edge beyond 700, the moved words begin a new line.
    click(centerOf(block(0)->holderOf(0)));
    const auto handle = part(block(0), "shift");
    const QPointF grip = handle->localToGlobal({7, 7});
    // Puts the handle's left edge at 720 in the block, wherever it stood before. B and C come
    // after the other words, but the full stop stays last, so they are words 3 and 4 on the second
    // line.
    drag(grip, grip + block(0)->localToGlobal({720, 0}) - block(0)->localToGlobal({handle->x(), 0}), 8);
    EXPECT_EQ(block(0)->words(), QStringList({"A", "D", "E", "B", "C", "."}));
    EXPECT_EQ(block(0)->wordBox(3).top(), LINE_HEIGHT);
    EXPECT_EQ(block(0)->signs()[0]->fields.textY, LINE_HEIGHT);
    expectSpansValid();

    // A press on a completed block gives the focus to the block being typed.
    click(block(0)->localToGlobal(block(0)->wordBox(0).center()));
    EXPECT_EQ(stage->focus(), last()->textfield());
}

TEST_F(Ontleden, DeletingABlockNumbersTheOthersAgain)
{
    open(571);
    for (const char* sentence : {"Een.", "Twee.", "Drie."})
        complete(sentence);
    // Three finished sentences and the block waiting for the next one.
    ASSERT_EQ(tool()->blocks().size(), 4u);
    click(part(block(1), "delete"));
    advance(500ms);
    ASSERT_EQ(tool()->blocks().size(), 3u);
    EXPECT_EQ(block(1)->words().front(), "Drie");
    EXPECT_EQ(block(1)->number(), 2);
    // The later block closes the gap: it takes number 2 and the place directly below the first,
    // and the block being typed becomes number 3.
    EXPECT_EQ(block(1)->y(), block(0)->y() + LINE_HEIGHT);
    EXPECT_EQ(last()->number(), 3);
    click(part(block(1), "delete"));
    advance(500ms);
    EXPECT_EQ(tool()->blocks().size(), 2u);
    EXPECT_EQ(block(0)->words().front(), "Een");
}

TEST_F(Ontleden, ReopensAsSavedAndKeepsKeysItDoesNotKnow)
{
    open(573);
    complete("Jan leest een boek.");
    dropSign(1, 0, 1);
    // The boxes are copied as values, because the block they come from is destroyed on reopening.
    std::array<QRectF, 5> boxes;
    for (int index = 0; index < 5; ++index)
        boxes.at(std::size_t(index)) = block(0)->wordBox(index);
    QJsonObject state = savedState();
    // A key the tool has no use for. It has to come back out of the next save unchanged.
    state["teacher"] = "kept";
    reopenWith(state);
    ASSERT_EQ(tool()->blocks().size(), 2u);
    EXPECT_EQ(block(0)->words(), QStringList({"Jan", "leest", "een", "boek", "."}));
    // The short words keep their width, so their centred text stands where it stood.
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(block(0)->wordBox(index), boxes.at(std::size_t(index))) << index;
    ASSERT_EQ(block(0)->signs().size(), 1u);
    EXPECT_EQ(block(0)->signs()[0]->fields.brushSize, 2);
    // Reads block 0, its list of words, word 1. The comparison is between two saves, so the
    // position has to survive loading as well as saving.
    EXPECT_EQ(toNumber(savedState()["blockData"][0][1][1]["x"]), toNumber(state["blockData"][0][1][1]["x"]));
    EXPECT_EQ(toText(savedState()["teacher"]), "kept");
    EXPECT_EQ(savedState()["blockData"], state["blockData"]);
}

TEST_F(Ontleden, GuideLinesFollowTextTypedStraightIntoThePrimaryField)
{
    open(573);
    click(findByName("ontledenSettings"));
    switchOn("ontledenLines");
    click(findByName("ontledenSettings"));
    advance(300ms);
    // Completed first because the new block then has the keyboard focus. Clicking a field in the
    // primary tool would open the editor instead.
    complete("Jan leest.");
    const auto typing = last();
    const auto field = typing->textfield();
    // Looked up again for each count, so it follows any change to the block's lines. The delete
    // icon shares the container and is left out of the count.
    const auto guides = [&] { return part(typing, "guideLines").as<Sprite>(); };
    const auto shownLines = [&] {
        int shown = 0;
        for (const auto& line : guides()->children())
            shown += line->visible() && line->name() != "delete" ? 1 : 0;
        return shown;
    };
    ASSERT_EQ(shownLines(), 4);
    // The keys go to the new block, after its starting text, without the editor: a second line of text brings its
    // lines and room at once.
    type(" en vandaag lezen wij met de hele klas");
    advance(300ms);
    ASSERT_EQ(field->numLines(), 2);
    // Four guide lines go with each line of text, and the second line adds 100 to the field's
    // height, from 120 to 220.
    EXPECT_EQ(shownLines(), 8);
    EXPECT_EQ(field->height(), 220);
    saveScreenshot("ontleden-573-typed-lines");
    // More presses than the 38 typed characters: the other seven eat into the starting text, which
    // leaves one line and room for one.
    for (int index = 0; index < 45; ++index)
        key(Keyboard::BACKSPACE);
    advance(300ms);
    ASSERT_EQ(field->numLines(), 1);
    EXPECT_EQ(shownLines(), 4);
    EXPECT_EQ(field->height(), 120);
    EXPECT_FALSE(typing->completed());
}

TEST_F(Ontleden, AnUnfinishedTextOfTwoLinesReopensAsSaved)
{
    open(571);
    const auto field = last()->textfield();
    field->setText(QString(EXAMPLE) + " en iedereen luistert goed naar de juf die het verhaal vertelt");
    click(field);
    key(Keyboard::END, Qt::ControlModifier);
    // The last letter comes from the keyboard, so the tool handles real typing. It is neither a
    // mark nor Enter, so the block stays unfinished.
    type("t");
    advance(500ms);
    ASSERT_GT(field->numLines(), 1);
    const QJsonObject state = savedState();
    reopenWith(state);
    EXPECT_EQ(savedState()["blockData"], state["blockData"]);
}

TEST_F(Ontleden, AHiddenBlockDeleteIconReopensWhereItWasSaved)
{
    // After a sentence the next block has the keys; lines typed straight into the primary tool's field grow it.
    open(573);
    complete("Jan leest.");
    // Enter typed straight into the primary field starts a new line, where in the secondary tool
    // it would complete the sentence. Two of them and a letter make three lines.
    type("\n\nv");
    ASSERT_EQ(last()->textfield()->numLines(), 3);
    const QJsonObject state = savedState();
    reopenWith(state);
    EXPECT_EQ(jsonText(savedState()["blockData"]), jsonText(state["blockData"]));
}

TEST_F(Ontleden, ADamagedStateLeavesOutWhatDoesNotFit)
{
    open(571);
    // The finished block below gets this word twice, so its valid word indexes are 0 and 1.
    const QJsonObject words{{"x", 30}, {"y", 0}, {"text", "Ja"}};
    const auto sign = [](int type, int start, int end, int row) {
        return QJsonObject{{"type", type}, {"startIndex", start}, {"endIndex", end}, {"rowId", row}, {"x2", 20}};
    };
    const QJsonObject typing{{"text", "Regel een\rRegel twee"}, {"visible", true}};
    // Of the five signs just the first fits. The second starts after it ends, the third reaches a
    // word 2 that is not there, the fourth has a type outside the table and the last a row outside
    // the range. The two middle entries are not lists of the expected parts, so two blocks remain.
    const QJsonArray entries{QJsonArray{QJsonObject{{"visible", false}}, QJsonArray{words, words},
                                        QJsonArray{sign(2, 0, 1, 0), sign(3, 1, 0, 0), sign(2, 0, 2, 0),
                                                   sign(40, 0, 0, 0), sign(3, 0, 0, 7)}},
                             QJsonArray{1, 2}, QJsonObject{{"x", 1}}, QJsonArray{typing, QJsonArray(), QJsonArray()}};
    reopenWith({{"settings", "true;"}, {"blockData", entries}});
    ASSERT_EQ(tool()->blocks().size(), 2u);
    EXPECT_EQ(block(0)->signs().size(), 1u);
    expectSpansValid();
    // The carriage return in the saved text counts as a line break, so the field opens with room
    // for two lines.
    EXPECT_EQ(last()->textfield()->height(), 220);
    // A settings text that is too short is filled up with flags that are off.
    EXPECT_TRUE(tool()->settingsString().startsWith("true;false;"));

    QJsonArray completed;
    completed.append(QJsonArray{QJsonObject(), QJsonArray{words}, QJsonArray()});
    reopenWith({{"settings", ""}, {"blockData", completed}});
    // The saved list ends with a finished sentence, so loading adds an empty place to type: there
    // is a last block that is not completed.
    ASSERT_EQ(tool()->blocks().size(), 2u);
    EXPECT_FALSE(last()->completed());

    // Word entries that are no words are left out: alone they do not turn the typed sentence into a finished one
    // without words, which would hide it; beside a word, the word stays.
    const QJsonObject sentence{{"text", "Wij lezen."}, {"visible", true}};
    // One entry in braces would be taken for a copy of that entry, so the list of blocks is filled by hand.
    const auto blocks = [](const QJsonArray& entry) {
        QJsonArray all;
        all.append(entry);
        return all;
    };
    reopenWith({{"settings", ""}, {"blockData", blocks({sentence, QJsonArray{5, "x", QJsonArray()}, QJsonArray()})}});
    EXPECT_FALSE(block(0)->completed());
    EXPECT_TRUE(block(0)->textfield()->visible());
    EXPECT_EQ(block(0)->textfield()->text(), "Wij lezen.");
    reopenWith({{"settings", ""}, {"blockData", blocks({QJsonObject(), QJsonArray{5, words}, QJsonArray()})}});
    ASSERT_EQ(block(0)->words().size(), 1u);
    EXPECT_EQ(toText(savedState()["blockData"][0][1][0]["text"]), "Ja");
    reopenWith({{"settings", ""}, {"blockData", QJsonArray()}});
    // An empty list still gives one block to type in, the same as a new tool.
    EXPECT_EQ(tool()->blocks().size(), 1u);
}

TEST_F(Ontleden, RestartKeepsGuideLinesAndThePrimaryChoice)
{
    open(573);
    click(findByName("redekundig"));
    switchOn("box4");
    click(findByName("redekundig"));
    complete(EXAMPLE);
    click(findByName("ontledenSettings"));
    switchOn("ontledenLines");
    click(findByName("ontledenSettings"));
    // The button is asserted first because the click needs it to be there.
    ASSERT_TRUE(findByName("ontledenRestart"));
    click(findByName("ontledenRestart"));
    advance(500ms);
    ASSERT_EQ(tool()->blocks().size(), 1u);
    EXPECT_FALSE(block(0)->completed());
    EXPECT_TRUE(findByName("sign4"));
    // The first flag stands for the guide lines. It survives the restart, as does the choice of
    // sign 4, while the sentences are cleared.
    EXPECT_TRUE(tool()->settingsString().startsWith("true;"));
    // A flyout that is open when the teacher starts again closes.
    for (const char* button : {"redekundig", "ontledenSettings"}) {
        click(findByName(button));
        // Shows that the flyout really was open; otherwise the check after the restart would pass
        // without proving anything.
        ASSERT_EQ(ZdFlyoutArea::visibleItems(), 1) << button;
        click(findByName("ontledenRestart"));
        advance(500ms);
        EXPECT_EQ(ZdFlyoutArea::visibleItems(), 0) << button;
    }

    host->destroy();
    open(571);
    click(findByName("ontledenSettings"));
    switchOn("ontledenAll");
    click(findByName("ontledenSettings"));
    EXPECT_TRUE(findByName("sign22"));
    click(findByName("ontledenRestart"));
    advance(500ms);
    // The secondary tool goes back to its two fixed signs on a restart, where the primary one
    // keeps its choice.
    EXPECT_TRUE(findByName("sign1") && findByName("sign2"));
    EXPECT_FALSE(findByName("sign3"));
}

} // namespace
} // namespace vistrel::ontleden
