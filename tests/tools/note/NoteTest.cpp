/*
 * Drives the note tool with presses, typed text and documents read back, and compares the state it
 * saves with what NoteState::stateText builds. The desktop tests edit the text in place and end
 * the edit with a click beside the note; the tablet tests edit it in a panel and end with OK. One
 * distinction runs through both: a note that was never written in shows the placeholder but saves
 * an empty text, while one emptied by editing saves the placeholder itself.
 */
#include "board/text/TextEditorTabletView.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "tools/note/NoteDocClass_487.h"
#include "tools/note/NoteState.h"

namespace vistrel {
namespace {

TEST(NoteState, WritesTheTextEscapedAndReadsItOnlyWhole)
{
    // The space and the ampersand become %20 and %26; the euro sign, whose code needs more than
    // two hex digits, takes the longer form %u20AC.
    const QString state = NoteState::stateText({.text = QString::fromUtf8("Melk & €2"), .maximized = false});
    EXPECT_EQ(state, R"(<saveState><postit text="Melk%20%26%20%u20AC2" /><maximized value="false" /></saveState>)");
    const auto read = NoteState::read(Xml::parse(state));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, QString::fromUtf8("Melk & €2"));
    EXPECT_FALSE(read->maximized);
    // A text is kept even where the state does not say whether the note is open; alone that says nothing.
    const auto textOnly = NoteState::read(Xml::parse(R"(<saveState><postit text="a" /></saveState>)"));
    ASSERT_TRUE(textOnly);
    EXPECT_EQ(textOnly->text, "a");
    // The missing fold flag reads as open, so a text that was kept is also seen.
    EXPECT_TRUE(textOnly->maximized);
    EXPECT_FALSE(NoteState::read(Xml::parse(R"(<saveState><maximized value="true" /></saveState>)")));
}

// The accessors read through host, so a test must assign it before calling them and assign it
// again after a reopen.
class Note : public ToolTest {
protected:
    Ref<NoteDocClass_487> note() const { return host->tool().as<NoteDocClass_487>(); }
    Ref<TextField> text() const { return note()->textField(); }
    QString state() const { return host->tool()->saveState(); }
    /// The paper fits the text as the note lays it out.
    void expectPaperFitsText() const
    {
        const auto paper = note()->paper();
        // A text 150 wide asks for paper 230 wide; one 10 wide would give 90, so the floor of 100
        // applies.
        EXPECT_NEAR(paper->width(), std::max(text()->textWidth() + 80, 100.0), 0.5);
        EXPECT_NEAR(paper->height(), std::max(text()->textHeight() + 90, 72.0), 0.5);
        EXPECT_EQ(paper->position(), text()->position() - QPointF(15, 38));
    }
    // Measured from the note's present bounds, so the point stays clear of it however far the
    // paper has grown. A click here takes the focus from the text and so ends the edit.
    QPointF awayFromTheNote() const { return host->getBounds(stage).bottomRight() + QPointF(150, 100); }

    Ref<StageObjectTool> host;
};

TEST_F(Note, OpensWithThePlaceholderGrowsWithItsTextAndFoldsAway)
{
    host = placeTool(487);
    EXPECT_TRUE(note()->maximized());
    EXPECT_TRUE(note()->paper()->visible());
    EXPECT_FALSE(note()->icon()->visible());
    EXPECT_EQ(text()->text(), "Type your note here");
    EXPECT_GE(note()->paper()->width(), 100);
    EXPECT_GE(note()->paper()->height(), 72);
    expectPaperFitsText();
    // The default state is an empty text in an open note: the placeholder on show is not part of
    // what is saved.
    EXPECT_EQ(state(), NoteState::stateText({}));
    saveScreenshot("note-487-new");

    click(centerOf(note()->paper()) + QPointF(0, 20));
    EXPECT_TRUE(text()->hasFocus());
    // Focus clears the placeholder, otherwise the typed text would be mixed with it.
    EXPECT_EQ(text()->text(), "");
    // Taken after the placeholder has gone, so the growth measured below comes from the typed text
    // alone.
    const double narrow = note()->paper()->width();
    type("Bring your PE kit tomorrow");
    key(Keyboard::ENTER);
    type("and a drink");
    EXPECT_GT(note()->paper()->width(), narrow + 100);
    expectPaperFitsText();
    click(awayFromTheNote());
    EXPECT_FALSE(text()->hasFocus());
    // ENTER puts a carriage return in the text, not a line feed, and the saved state below carries
    // the same character.
    EXPECT_EQ(note()->noteText(), "Bring your PE kit tomorrow\rand a drink");
    saveScreenshot("note-487-text");
    // The paper's corner has to be read before folding hides the paper; the icon must then appear
    // within 4 units of it.
    const QPointF corner = note()->paper()->getBounds(stage).topLeft();

    click(note()->foldButton());
    EXPECT_FALSE(note()->maximized());
    EXPECT_FALSE(note()->paper()->visible());
    EXPECT_FALSE(text()->visible());
    EXPECT_TRUE(note()->icon()->visible());
    EXPECT_NEAR(note()->icon()->getBounds(stage).left(), corner.x(), 4);
    EXPECT_NEAR(note()->icon()->getBounds(stage).top(), corner.y(), 4);
    // The page measures the note by what it shows.
    EXPECT_LT(host->getBounds(stage).width(), 60);
    EXPECT_EQ(state(), NoteState::stateText({.text = "Bring your PE kit tomorrow\rand a drink", .maximized = false}));
    saveScreenshot("note-487-folded");

    // The reopened note is another host, and the accessors would still look at the old one without
    // this assignment.
    host = reopen(host);
    EXPECT_FALSE(note()->maximized());
    click(note()->icon());
    EXPECT_TRUE(note()->maximized());
    EXPECT_EQ(text()->text(), "Bring your PE kit tomorrow\rand a drink");

    // Emptied, it shows the placeholder again and saves it; read back, the placeholder clears at a press as before.
    click(text());
    // With the whole text selected, a single BACKSPACE empties the note.
    text()->setSelection(0, text()->length());
    key(Keyboard::BACKSPACE);
    click(awayFromTheNote());
    EXPECT_EQ(text()->text(), "Type your note here");
    expectPaperFitsText();
    EXPECT_EQ(state(), NoteState::stateText({.text = "Type your note here"}));
    host = reopen(host);
    EXPECT_EQ(text()->text(), "Type your note here");
    click(text());
    EXPECT_EQ(text()->text(), "");
    click(awayFromTheNote());
    // Nothing was typed after the press, yet the placeholder is saved: this note was read with
    // that text in its state, unlike a new one that is pressed and left.
    EXPECT_EQ(state(), NoteState::stateText({.text = "Type your note here"}));
}

TEST_F(Note, ANoteNeverWrittenInSavesNoTextAndOneEmptiedSavesThePlaceholder)
{
    // The field typed is what goes in after the press, erased tells whether all of it is deleted
    // again, and saved is the text the state must then hold.
    struct Case {
        const char* name;
        const char* typed;
        bool erased;
        QString saved;
    } cases[] = {
        {"pressed and left", "", false, ""},
        {"typed into", "Quiet reading", false, "Quiet reading"},
        {"typed into and emptied", "Quiet reading", true, "Type your note here"},
    };
    for (const Case& each : cases) {
        host = placeTool(487);
        click(text());
        type(each.typed);
        if (each.erased) {
            text()->setSelection(0, text()->length());
            key(Keyboard::BACKSPACE);
            // The state already holds the placeholder before the focus leaves, so a save in the
            // middle of an edit gives the same result as one after it.
            EXPECT_EQ(state(), NoteState::stateText({.text = each.saved})) << each.name << ", while still editing";
        }
        click(awayFromTheNote());
        EXPECT_EQ(state(), NoteState::stateText({.text = each.saved})) << each.name;
        host->destroy();
    }
}

TEST_F(Note, ARestoredEmptyOrIncompleteStateShowsTheCurrentPlaceholderOrItsText)
{
    UserConfig::locale = "de_DE";
    // The state was saved with an empty text, so the note shows the placeholder of the current
    // locale and still saves an empty text.
    host = onceReady(readTool(488, NoteState::stateText({.maximized = true})));
    EXPECT_EQ(text()->text(), "Schreib hier deine Notiz");
    EXPECT_EQ(state(), NoteState::stateText({}));
    saveScreenshot("note-488-de");

    host->destroy();
    host = onceReady(readTool(487, R"(<saveState><postit text="Hallo" /></saveState>)"));
    EXPECT_TRUE(note()->maximized());
    EXPECT_EQ(text()->text(), "Hallo") << "a text without the fold state is kept";
    EXPECT_EQ(state(), NoteState::stateText({.text = "Hallo"}));

    // Neither state has a text, so neither is taken over: the false fold flag of the first is
    // ignored, and both notes open unfolded.
    for (const char* incomplete : {R"(<saveState><maximized value="false" /></saveState>)", "<saveState />"}) {
        host->destroy();
        host = onceReady(readTool(487, incomplete));
        EXPECT_TRUE(note()->maximized()) << incomplete;
        EXPECT_TRUE(note()->paper()->visible()) << incomplete;
        EXPECT_EQ(text()->text(), "Schreib hier deine Notiz") << incomplete;
    }
}

TEST_F(Note, AnUnchangedNoteIsSavedAsItWasRead)
{
    const QString saved = R"(<saveState><postit text="Milk%0Aeggs%0Abread" /><maximized value="true" /></saveState>)";
    host = onceReady(readTool(487, saved));
    EXPECT_EQ(text()->numLines(), 3);
    expectPaperFitsText();
    saveScreenshot("note-487-lines");
    // The state has %0A for its breaks while ENTER gives a carriage return, so a text rebuilt in
    // the typed form would differ from the one read.
    EXPECT_EQ(state(), saved) << "the line breaks stay as they were written";
    host = reopen(host);
    EXPECT_EQ(state(), saved);

    // Typed into, the note saves what it now holds.
    click(text());
    // A selection that starts and ends at the length is a caret behind the last character, so the
    // mark is appended and replaces nothing.
    text()->setSelection(text()->length(), text()->length());
    type("!");
    click(awayFromTheNote());
    EXPECT_EQ(state(), NoteState::stateText({.text = text()->text()}));
}

class NoteTablet : public Note {
protected:
    // Takes the place of the base SetUp, which is not called, so that the board starts as a
    // tablet.
    void SetUp() override { startBoard({.variant = Variant::Tablet}); }

    /// A tap opens the panel with the note's text; what it holds at OK becomes the note's. False if it did not open.
    bool confirmInPanel(const std::optional<QString>& typed)
    {
        click(text());
        // The panel may not exist yet while waiting, so it is looked up before its visibility is
        // asked.
        if (!waitFor([&] { return find<TextEditorTabletView>() && find<TextEditorTabletView>()->visible(); }))
            return false;
        // No value means OK without typing, and then the panel must have opened empty: the
        // placeholder is not offered as text to edit. An empty string is a different case, as it
        // overwrites what the panel holds.
        if (typed)
            find<TextEditorTabletView>()->field()->setText(*typed);
        else
            EXPECT_EQ(find<TextEditorTabletView>()->field()->text(), "");
        click(findByText("OK"));
        advance(300ms);
        return true;
    }
};

TEST_F(NoteTablet, ATapOpensTheTextPanel)
{
    host = placeTool(488);
    // The braces make an empty optional, so the panel is confirmed untouched. That already counts
    // as editing: the placeholder is saved, where a desktop note pressed and left saves an empty
    // text.
    ASSERT_TRUE(confirmInPanel({}));
    EXPECT_EQ(text()->text(), "Type your note here");
    EXPECT_EQ(state(), NoteState::stateText({.text = "Type your note here"}));

    ASSERT_TRUE(confirmInPanel("Gym on Friday"));
    EXPECT_EQ(text()->text(), "Gym on Friday");
    expectPaperFitsText();
    EXPECT_EQ(state(), NoteState::stateText({.text = "Gym on Friday"}));

    // Emptied in the panel, it shows and saves the placeholder.
    ASSERT_TRUE(confirmInPanel(""));
    EXPECT_EQ(text()->text(), "Type your note here");
    EXPECT_EQ(state(), NoteState::stateText({.text = "Type your note here"}));
}

TEST_F(NoteTablet, ANoteReadBackEmptyHoldsThePlaceholderAsAnEmptiedOneDoes)
{
    const QString saved = NoteState::stateText({}), placeholder = "Type your note here";
    host = onceReady(readTool(487, saved));
    EXPECT_EQ(text()->text(), placeholder);
    // The note's own text is the placeholder here although the state still saves an empty one, so
    // noteText() does not tell what will be saved.
    EXPECT_EQ(note()->noteText(), placeholder);
    EXPECT_EQ(state(), saved) << "unchanged, it saves what it read";

    // Confirmed empty, it is a note emptied by editing, not one never written in.
    ASSERT_TRUE(confirmInPanel({}));
    EXPECT_EQ(text()->text(), placeholder);
    EXPECT_EQ(state(), NoteState::stateText({.text = placeholder}));
}

TEST_F(NoteTablet, ANoteConfirmedEmptyIsSavedWhereItWasPlacedWithoutItsState)
{
    const auto command = make<CommandToolAdd>(*app, app->currentPage(), 487, false, false);
    // The tool is placed by a queued command instead of placeTool, and the command's reference is
    // read after it has been queued.
    app->currentDocument()->undoQueue()->addCommand(command);
    host = onceReady(command->reference().as<StageObjectTool>());
    EXPECT_FALSE(host->saveXML().contains("CDATA")) << "an untouched note";
    ASSERT_TRUE(confirmInPanel({}));
    const QString saved = host->saveXML();
    EXPECT_TRUE(saved.contains(R"(saveStateEnabled="true")")) << saved.toStdString();
    // The state is XML carried inside the tool's XML, so it has to be escaped before it can be
    // found there.
    EXPECT_TRUE(saved.contains(escape(NoteState::stateText({.text = "Type your note here"})))) << saved.toStdString();
}

} // namespace
} // namespace vistrel
