/*
 * Takes the word search and the flash cards through a full round: fill in or play, save through
 * the file browser, then open the stored file from the board beside the first tool. The second
 * tool is compared with the first by its content, title, mode and file record. The dbID in that
 * record links the save to the reopening, and also tells a copy from the file it was made from.
 */
#include "FileBrowserFixture.h"
#include "platform/time/Clock.h"
#include "tools/flashCards/FlashCardsDocClass_593.h"
#include "tools/flashCards/views/EditCardsView.h"
#include "tools/flashCards/views/ShowCardsView.h"
#include "tools/wordSearch/WordSearchDocClass_459.h"
#include "tools/wordSearch/views/WordSearchEditView.h"
#include "tools/wordSearch/views/WordSearchPuzzleView.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldScrollable.h"

namespace vistrel {
namespace {

using namespace wordsearch;
using flashcards::FlashCardsState;

class WordGameFiles : public FileBrowserFixture {
protected:
    // Despite its name, key is handed to choose as it is, so it has to be the text shown in the
    // flyout, such as "Save".
    void command(const QString& key)
    {
        click(findByName("loadSave"));
        rest();
        choose(key);
    }
    void acknowledgeSave()
    {
        // The browser may still be open after a save or already be closed; in both cases the
        // tool's own OK comes last.
        if (browserShows())
            goOn();
        choose("OK");
    }
};

TEST_F(WordGameFiles, AWordSearchIsSavedAsAFileAndOpensFromTheBoardAsItWasPlayed)
{
    files()->loadTool(WordSearchDocClass_459::ID);
    rest();
    const auto tool = find<WordSearchDocClass_459>();
    ASSERT_TRUE(tool && tool->ready());
    // Seeded before Start, so that what Start draws from Random is the same on each run.
    Random::seed(12);
    tool->editView()->setText("robin wren owl");
    click(findByText("Start"));
    const auto puzzle = tool->puzzleView();
    const WordSearchModel& word = puzzle->saveState().usedWords.at(0);
    // Dragging from the first to the last cell of a word marks it as found, which gives the file
    // some play to bring back.
    drag(puzzle->cellOnStage(word.startPosition), puzzle->cellOnStage(word.endPosition));
    ASSERT_TRUE(puzzle->saveState().usedWords.at(0).found);
    // Taken after the find and before the save: this is the state that the opened tool has to
    // show.
    const Grid played = puzzle->saveState();

    command("Save");
    saveHere("Birds");
    acknowledgeSave();
    EXPECT_EQ(tool->title(), "Birds");
    const QString id = tool->fileRecord()->dbID;
    ASSERT_FALSE(id.isEmpty());

    files()->loadSharedFile(id, false);
    rest();
    std::vector<Ref<WordSearchDocClass_459>> tools = findAll<WordSearchDocClass_459>();
    ASSERT_EQ(tools.size(), 2u);
    // Picks whichever of the two is not the first tool, so the order of findAll does not matter.
    const auto opened = tools.back() == tool ? tools.front() : tools.back();
    EXPECT_FALSE(opened->isInEditMode());
    EXPECT_EQ(opened->title(), "Birds - edit") << "the title is made before the content comes in";
    EXPECT_EQ(opened->puzzleView()->saveState().letters, played.letters);
    EXPECT_TRUE(opened->puzzleView()->saveState().usedWords.at(0).found);
    // Bringing back a word that was already found must not hand out a reward again.
    EXPECT_FALSE(opened->puzzleView()->sprRewardHolder());
    saveScreenshot("wordsearch-459-opened");

    // A file that another teacher shared is saved as a copy of one's own, never over theirs.
    const auto shared = opened->fileRecord()->clone();
    shared->isOwner = false;
    opened->fileState(shared);
    rest();
    ASSERT_FALSE(opened->fileRecord()->isOwner);
    // With the first tool gone, the search for loadSave in command can only meet the button of the
    // opened one.
    tool->destroy();
    rest();
    command("Save");
    // Being asked for a folder shows that Save took the route of a new file, although the record
    // already has an id.
    EXPECT_TRUE(shownTexts().contains(say("chooseFolder"))) << shownTexts().join(" | ").toStdString();
    saveHere("Birds of my own");
    acknowledgeSave();
    EXPECT_NE(opened->fileRecord()->dbID, id);
    EXPECT_TRUE(opened->fileRecord()->isOwner);
}

TEST_F(WordGameFiles, FlashCardsAreDescribedByTheirWordsAndOpenFromTheBoardInTheShow)
{
    files()->loadTool(FlashCardsDocClass_593::ID);
    rest();
    const auto tool = find<FlashCardsDocClass_593>();
    ASSERT_TRUE(tool && tool->ready());
    // The comma parts the words, so this text makes the two cards that are counted after opening.
    tool->editView()->wordList()->txtInput()->setText("kat, hond");

    command("Save");
    choose(say("chooseFolder"));
    // The save form describes the file by its words before anything is stored.
    EXPECT_TRUE(shownTexts().contains("Words: kat, hond")) << shownTexts().join(" | ").toStdString();
    fillSaveForm("Pets");
    choose(say("save"));
    acknowledgeSave();
    // While the tool is editing, its title has " - edit" behind the file name; the tool opened in
    // the show has the bare name.
    EXPECT_EQ(tool->title(), "Pets - edit");
    const QString id = tool->fileRecord()->dbID;
    ASSERT_FALSE(id.isEmpty());

    files()->loadSharedFile(id, false);
    rest();
    std::vector<Ref<FlashCardsDocClass_593>> tools = findAll<FlashCardsDocClass_593>();
    ASSERT_EQ(tools.size(), 2u);
    const auto opened = tools.back() == tool ? tools.front() : tools.back();
    EXPECT_EQ(opened->mode(), FlashCardsState::SHOWCARDS) << "saved while editing, opened in the show";
    EXPECT_EQ(opened->title(), "Pets");
    EXPECT_EQ(opened->settings().flashCards.size(), 2u);
    EXPECT_EQ(opened->fileRecord()->dbID, id);

    // After Reset the next Save asks for a new file.
    opened->editView()->wordList()->txtInput()->setText("koe");
    // The file opened in the show, so the way to New leads through Edit; Yes confirms it.
    click(findByText("Edit"));
    click(findByText("New"));
    click(findByText("Yes"));
    // Without a record there is no id left that a later save could write over.
    EXPECT_FALSE(opened->fileRecord());
    EXPECT_EQ(opened->title(), "Flash cards - edit");
}

} // namespace
} // namespace vistrel
