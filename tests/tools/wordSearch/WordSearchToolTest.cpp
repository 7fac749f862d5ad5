/*
 * Plays the word search tool on a test board with clicks, typing, drags and touches, and checks
 * what the views show, what is saved and what is printed. The tests fill the editor, press Start
 * to hide the words in a grid and press Edit to go back. Positions for drags come from the grid
 * itself, so they hold wherever the words were hidden. Fades and growing parts are checked after
 * advance has let time pass. Reopening puts another tool in place, which a test must take up with
 * adopt before going on.
 */
#include "board/loadSave/RecoveryCopies.h"
#include "board/text/TextEditorTabletView.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "core/models/FileDataModel.h"
#include "platform/data/Json.h"
#include "platform/input/Multitouch.h"
#include "platform/print/PrintJob.h"
#include "platform/text/TextField.h"
#include "support/TestServer.h"
#include "tools/wordSearch/WordSearchDocClass_459.h"
#include "tools/wordSearch/views/WordSearchEditView.h"
#include "tools/wordSearch/views/WordSearchPuzzleView.h"
#include "tools/wordSearch/views/WordSearchRewardView.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldScrollable.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace vistrel {
namespace {

using namespace wordsearch;

// Holds one placed tool with its two views. The four references belong together and are replaced
// together.
class WordSearch : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        adopt(placeTool(WordSearchDocClass_459::ID));
    }
    // The views are reached through the tool, so the order matters. After a reopening or a
    // destroyed host this has to run again before the helpers are used, or they would still act on
    // the former tool.
    void adopt(const Ref<StageObjectTool>& placed)
    {
        host = placed;
        tool = host->tool().as<WordSearchDocClass_459>();
        editor = tool->editView();
        puzzle = tool->puzzleView();
    }
    void press(const QString& label) { click(findByText(label)); }
    // This hands on a reference to the puzzle's current grid, so a test that compares across a
    // reopening takes a copy first.
    const Grid& grid() const { return puzzle->saveState(); }
    /// Drags with the mouse from the word's last letter to its first.
    void findBackwards(std::size_t used)
    {
        // The index counts in the order of usedWords, which need not be that of the labels.
        const WordSearchModel& word = grid().usedWords.at(used);
        drag(puzzle->cellOnStage(word.endPosition), puzzle->cellOnStage(word.startPosition));
    }
    // Gives an empty reference when no label has exactly this text; with capitals chosen, the text
    // has to be in capitals too.
    Ref<TextField> label(const QString& text) const
    {
        for (const auto& label : puzzle->wordLabels()) {
            if (label->text() == text)
                return label;
        }
        return {};
    }

    Ref<StageObjectTool> host;
    Ref<WordSearchDocClass_459> tool;
    Ref<WordSearchEditView> editor;
    Ref<WordSearchPuzzleView> puzzle;
};

TEST_F(WordSearch, StartsInTheEditorAndStartChecksTheList)
{
    EXPECT_EQ(tool->title(), "Word search");
    EXPECT_EQ(editor->boardSize()->txtLabel()->text(), "10 x 10");
    EXPECT_EQ(editor->lettersChoice()->selectedId(), 0);
    EXPECT_EQ(editor->orderChoice()->selectedId(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(editor->directionButton(i)->checked(), i == 0) << i;
    saveScreenshot("wordsearch-459-editor");

    // The only straight direction that is on hands over to the other; the diagonals go freely.
    click(editor->directionButton(0));
    EXPECT_FALSE(editor->directionButton(0)->checked());
    EXPECT_TRUE(editor->directionButton(1)->checked());
    // The first click turns direction 0 on beside 1; only then can 1 be turned off without a
    // hand-over.
    click(editor->directionButton(0));
    click(editor->directionButton(1));
    EXPECT_TRUE(editor->directionButton(0)->checked());
    EXPECT_FALSE(editor->directionButton(1)->checked());
    click(editor->directionButton(2));
    click(editor->directionButton(2));
    EXPECT_FALSE(editor->directionButton(2)->checked());

    press("Start");
    EXPECT_TRUE(findByText("No words"));
    press("OK");
    EXPECT_TRUE(tool->isInEditMode());

    click(editor->input());
    type("ow#l");
    EXPECT_EQ(editor->text(), "owl");
    // The field is filled without a key press, so the change handler is called by hand.
    editor->input()->txtInput()->setText("a#b");
    editor->input()->onTextChange();
    EXPECT_EQ(editor->text(), "ab") << "pasted text loses its # too";

    QStringList many;
    // Two digits keep the alphabetic order equal to the typed one, so W30 is the thirty-first word
    // in either and the one left out.
    for (int i = 0; i < 31; ++i)
        many.append(QString("w%1").arg(i, 2, 10, QChar('0')));
    editor->setText(many.join('\n'));
    press("Start");
    EXPECT_TRUE(findByText("Too many words"));
    EXPECT_TRUE(tool->isInEditMode());
    press("OK");
    EXPECT_FALSE(tool->isInEditMode());
    EXPECT_EQ(grid().usedWords.size(), 30u);
    EXPECT_FALSE(label("W30"));
    EXPECT_EQ(tool->title(), "Word search") << "modes leave the title";

    press("Edit");
    // Thirty-one letters are one more than a typed word may have, so only owl is hidden.
    const QString tooLong(31, 'x');
    editor->setText("owl " + tooLong);
    press("Start");
    EXPECT_TRUE(findByText("Words too long"));
    EXPECT_TRUE(shownTexts().join("|").contains("left out:\r" + tooLong)) << shownTexts().join("|").toStdString();
    saveScreenshot("wordsearch-459-too-long");
    press("OK");
    ASSERT_EQ(grid().usedWords.size(), 1u);
    EXPECT_EQ(grid().usedWords.front().word, "OWL");
}

TEST_F(WordSearch, PupilsFindWordsWithMouseAndFingersAndTheLastBringsTheReward)
{
    Random::seed(5);
    editor->setText("Apple, pear plum");
    click(editor->directionButton(2));
    press("Start");
    ASSERT_EQ(grid().usedWords.size(), 3u);
    EXPECT_EQ(puzzle->wordLabels().at(0)->text(), "APPLE") << "alphabetic, as typed";
    saveScreenshot("wordsearch-459-puzzle");

    findBackwards(0);
    EXPECT_TRUE(grid().usedWords.at(0).found);
    EXPECT_DOUBLE_EQ(label(grid().usedWords.at(0).word)->alpha(), 0.4);
    EXPECT_EQ(puzzle->sprLinesHolder()->numChildren(), 1);

    // A miss flashes and fades.
    const WordSearchModel& other = grid().usedWords.at(1);
    // A click marks a line of one cell, and no word here has one letter, so it is a miss.
    click(puzzle->cellOnStage(other.startPosition));
    EXPECT_EQ(puzzle->sprLinesHolder()->numChildren(), 2);
    advance(1500ms);
    EXPECT_EQ(puzzle->sprLinesHolder()->numChildren(), 1);

    // Two fingers at once, neither the primary one.
    Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
    const WordSearchModel& second = grid().usedWords.at(1);
    const WordSearchModel& third = grid().usedWords.at(2);
    // Finger 1 stays down near the stage corner until both lines are drawn, so that 2 and 3 remain
    // secondary.
    touchBegin(1, {5, 5});
    touchBegin(2, puzzle->cellOnStage(second.startPosition));
    touchBegin(3, puzzle->cellOnStage(third.endPosition));
    // One line runs forwards and the other backwards, and their moves are interleaved, so each
    // finger needs a start cell of its own.
    touchMove(2, puzzle->cellOnStage(second.endPosition));
    touchMove(3, puzzle->cellOnStage(third.startPosition));
    touchEnd(2, puzzle->cellOnStage(second.endPosition));
    EXPECT_TRUE(grid().usedWords.at(1).found);
    EXPECT_FALSE(puzzle->sprRewardHolder());
    touchEnd(3, puzzle->cellOnStage(third.startPosition));
    touchEnd(1, {5, 5});
    ASSERT_TRUE(puzzle->sprRewardHolder());
    advance(1s);
    saveScreenshot("wordsearch-459-reward");
    const auto reward = puzzle->sprRewardHolder();
    EXPECT_DOUBLE_EQ(reward->reward()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(reward->overlay()->alpha(), 1);

    // The menu bar stays usable: New puzzle lets the reward shrink away.
    press("New");
    // The puzzle forgets the reward at once, while the view keeps its parent until the shrinking
    // is over, within 800 ms.
    EXPECT_FALSE(puzzle->sprRewardHolder());
    EXPECT_TRUE(reward->parent());
    advance(800ms);
    EXPECT_FALSE(reward->parent());
    EXPECT_TRUE(std::ranges::none_of(grid().usedWords, &WordSearchModel::found));

    // A finger that was on the board when a new grid came does not stop the lines of the fingers after it.
    touchBegin(1, {5, 5});
    // This line starts in the old grid and its finger is lifted over the new one, while finger 1
    // stays down throughout.
    touchBegin(2, puzzle->cellOnStage({0, 0}));
    press("New");
    touchEnd(2, puzzle->cellOnStage({1, 0}));
    const WordSearchModel& next = grid().usedWords.at(0);
    touchBegin(3, puzzle->cellOnStage(next.startPosition));
    touchMove(3, puzzle->cellOnStage(next.endPosition));
    // The shortest words have four letters, so their end cells are three spacings apart, and the
    // thickness of the line takes it beyond that. The larger side is used because a word may run
    // along a row or a column.
    const QRectF drawn = puzzle->sprLinesHolder()->getBounds(puzzle->sprLinesHolder());
    EXPECT_GT(std::max(drawn.width(), drawn.height()), 3 * WordSearchPuzzleView::SPACING) << "the line follows";
    touchEnd(3, puzzle->cellOnStage(next.endPosition));
    touchEnd(1, {5, 5});
    EXPECT_TRUE(grid().usedWords.at(0).found);
    press("New");

    for (std::size_t i = 0; i < 3; ++i)
        findBackwards(i);
    ASSERT_TRUE(puzzle->sprRewardHolder());
    const auto second_reward = puzzle->sprRewardHolder();
    press("Edit");
    EXPECT_FALSE(second_reward->parent()) << "at once";
}

TEST_F(WordSearch, AResetAnsweredAfterALookIsAChangeOfTheLesson)
{
    editor->setText("owl\nbat");
    expectAnAnswerAfterALookToChangeTheLesson("New", "Yes");
}

TEST_F(WordSearch, TheRewardBlinksAndGrowsItsLeavesPairByPair)
{
    Random::seed(2);
    editor->setText("owl");
    press("Start");
    findBackwards(0);
    const auto reward = puzzle->sprRewardHolder();
    ASSERT_TRUE(reward);
    const auto eye = reward->reward()->getChildByName("eye");
    const auto leaf1 = reward->reward()->getChildByName("leafRight1");
    const auto leaf2 = reward->reward()->getChildByName("leafLeft2");
    ASSERT_TRUE(eye && leaf1 && leaf2);
    EXPECT_TRUE(eye->visible());
    // The eye closes within 350 ms and is open again at 2.35 s, when the leaves of the first two
    // pairs checked here are full-grown.
    advance(350ms);
    EXPECT_FALSE(eye->visible());
    advance(2000ms);
    EXPECT_TRUE(eye->visible());
    EXPECT_DOUBLE_EQ(leaf1->scaleX(), 1);
    EXPECT_DOUBLE_EQ(leaf2->scaleX(), 1);
    // The last of the twenty-three pairs starts at 2.9 s.
    const auto last = reward->reward()->getChildByName("leafLeft23");
    ASSERT_TRUE(last);
    EXPECT_DOUBLE_EQ(last->scaleX(), 0);
    // This brings the time to 3.15 s, so a pair takes at most 0.25 s to grow from its start at 2.9
    // s.
    advance(800ms);
    EXPECT_DOUBLE_EQ(last->scaleX(), 1);
    saveScreenshot("wordsearch-459-reward-grown");
}

TEST_F(WordSearch, APuzzleReopensWithItsFoundWordsAndNoReward)
{
    Random::seed(9);
    editor->setText("owl\nbat");
    press("Start");
    const QString first = grid().usedWords.at(0).word;
    findBackwards(0);
    const Grid saved = grid();

    adopt(reopen(host));
    EXPECT_FALSE(tool->isInEditMode());
    EXPECT_EQ(grid().letters, saved.letters);
    EXPECT_TRUE(grid().usedWords.at(0).found);
    EXPECT_DOUBLE_EQ(label(first)->alpha(), 0.4);
    EXPECT_EQ(puzzle->sprLinesHolder()->numChildren(), 1);

    // This find completes the reopened puzzle, so the mark restored for the first word counts
    // towards the reward.
    findBackwards(1);
    EXPECT_TRUE(puzzle->sprRewardHolder());
    adopt(reopen(host));
    EXPECT_FALSE(puzzle->sprRewardHolder()) << "every word found, yet no reward";

    press("Edit");
    // Choice 2 stands for 20 x 20, and the choice, not the number of cells, is what is saved.
    editor->boardSize()->select(2);
    adopt(reopen(host));
    EXPECT_TRUE(tool->isInEditMode());
    EXPECT_EQ(editor->text(), "owl\rbat");
    EXPECT_EQ(editor->boardSize()->txtLabel()->text(), "20 x 20");
    EXPECT_EQ(tool->saveJson()["edit"].toObject()["boardSize"], 2);
}

TEST_F(WordSearch, AGridWhoseWordGrewInCapitalsReopensAsItWas)
{
    // Thirty letters as typed, thirty-one in capitals.
    editor->setText(QString::fromUtf8("Fußballweltmeisterschaftsspiel owl"));
    press("Start");
    ASSERT_FALSE(tool->isInEditMode());
    const Grid saved = grid();
    // The ß becomes SS in capitals, which adds a letter. The limit of thirty is taken from the
    // typed word, so reading a saved grid has to accept the longer one. It stands in front because
    // the longest word is hidden first.
    ASSERT_EQ(saved.usedWords.front().word.size(), 31);

    adopt(reopen(host));
    ASSERT_FALSE(tool->isInEditMode());
    EXPECT_EQ(grid().letters, saved.letters);
    EXPECT_EQ(grid().usedWords.size(), 2u);
}

TEST_F(WordSearch, SavedBeforeItIsBuiltItKeepsWhatItHeld)
{
    // The element is saved again straight after it is read, without waiting for onceReady, so what
    // comes out has to stem from what was read.
    const auto saveAtOnce = [this](const QString& element) {
        const auto early = readTool(element);
        const QString again = early->saveXML();
        early->destroy();
        return again;
    };
    const auto placed = addTool(WordSearchDocClass_459::ID);
    const QString fresh = placed->saveXML();
    placed->destroy();
    adopt(onceReady(readTool(saveAtOnce(fresh))));
    EXPECT_TRUE(tool->isInEditMode());
    EXPECT_EQ(editor->text(), "");

    editor->setText("owl");
    press("Start");
    const Grid saved = grid();
    const QString element = host->saveXML();
    host->destroy();
    adopt(onceReady(readTool(saveAtOnce(element))));
    EXPECT_FALSE(tool->isInEditMode());
    EXPECT_EQ(grid().letters, saved.letters);
}

TEST_F(WordSearch, ANewPuzzleTakesTheOldBoardAndListAway)
{
    editor->setText("owl bat");
    press("Start");
    // The count must stay the same through Start and New; parts left over from the former grid
    // would raise it.
    const int parts = puzzle->numChildren();
    press("Edit");
    editor->setText("cat");
    press("Start");
    EXPECT_EQ(puzzle->numChildren(), parts);
    EXPECT_FALSE(findByText("OWL")) << shownTexts().join("|").toStdString();
    EXPECT_TRUE(findByText("CAT"));

    press("New");
    EXPECT_EQ(puzzle->numChildren(), parts);
}

TEST_F(WordSearch, PrintsOnePageAndKeepsOnlyTheFoundMarks)
{
    const QString folder = QDir(QCoreApplication::applicationDirPath() + "/..").absoluteFilePath("screenshots");
    QDir().mkpath(folder);
    const QString pdf = folder + "/wordsearch-print.pdf";
    // A file from an earlier run would satisfy the checks below, so it is removed first.
    QFile::remove(pdf);
    PrintJob::answerDialogWith(pdf);

    click(findByName("print"));
    press("Print solution");
    EXPECT_TRUE(findByText("No words")) << "nothing to print";
    EXPECT_FALSE(QFile::exists(pdf));
    press("OK");

    Random::seed(4);
    editor->setText("owl bat cat");
    press("Start");
    findBackwards(0);
    click(findByName("print"));
    saveScreenshot("wordsearch-459-print-flyout");
    press("Print solution");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(puzzle->sprLinesHolder()->numChildren(), 1);
    EXPECT_DOUBLE_EQ(label(grid().usedWords.at(1).word)->alpha(), 1);

    QProcess convert;
    // The PDF is turned into a small picture at 30 dots per inch, for which pdftoppm has to be
    // installed. It adds .png to the name given last.
    convert.start("pdftoppm", {"-png", "-r", "30", "-singlefile", pdf, folder + "/wordsearch-print"});
    ASSERT_TRUE(convert.waitForFinished(60000));
    const QImage page(folder + "/wordsearch-print.png");
    ASSERT_FALSE(page.isNull());
    int green = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // A pixel adds one when its green is more than 40 above both other colours: (100, 160,
            // 100) counts, while (120, 160, 100) does not, as 160 is not above 160.
            green += c.green() > c.red() + 40 && c.green() > c.blue() + 40;
        }
    }
    EXPECT_GT(green, 30) << "every word is marked on paper";

    // The thumbnail shows neither lines nor faded labels, and leaves them on the board.
    const QImage thumb = tool->createThumb();
    // The width is rounded up to whole pixels before 20 are added, so 400.2 gives 421.
    EXPECT_EQ(thumb.width(), int(std::ceil(puzzle->width())) + 20);
    EXPECT_DOUBLE_EQ(label(grid().usedWords.at(0).word)->alpha(), 0.4);
}

TEST_F(WordSearch, AFileThatIsNoWordSearchIsRefusedAndOneSavedInTheEditorStarts)
{
    editor->setText("keep");
    TestServer server;
    // A grid that hides other words than its editor's text lists the hidden ones, which can all be found.
    Grid dog{.size = 10, .letters = {10, std::vector<QString>(10, "X")}, .usedWords = {{"DOG", {0, 0}, {2, 0}}}};
    for (int x = 0; x < 3; ++x)
        dog.letters.at(std::size_t(x)).at(0) = QString("DOG").at(x);
    const QByteArray played = jsonText(QJsonObject{{"version", 1},
                                                   {"isInEditMode", false},
                                                   {"edit", QJsonObject{{"inputText", "cat"}}},
                                                   {"puzzle", file::writePuzzle(dog)}})
                                  .toUtf8();
    server.answer = [played](const TestServer::Request& request) {
        if (request.target == "/played.json")
            return TestServer::Reply{played};
        // The puzzle beside the editor has a size that is refused, which must not keep a file
        // saved in edit mode from opening. Board size 1 is the choice of 15 cells a side.
        if (request.target == "/edit.json")
            return TestServer::Reply{R"({"version":1,"isInEditMode":true,"edit":{"inputText":"fox, hen","boardSize":1},
                "puzzle":{"puzzleSize":100000}})"};
        return TestServer::Reply{"this is no json"};
    };
    const auto broken = make<FileDataModel>({.dbID = "7", .fileDataURL = server.address("/broken")});
    broken->setTitle("Broken");
    tool->fileState(broken);
    ASSERT_TRUE(waitFor([&] { return bool(findByText("File cannot be read")); }));
    press("OK");
    EXPECT_EQ(editor->text(), "keep");
    EXPECT_EQ(tool->title(), "Word search");

    const auto farm = make<FileDataModel>({.dbID = "8", .fileDataURL = server.address("/edit.json")});
    farm->setTitle("Farm");
    tool->fileState(farm);
    ASSERT_TRUE(waitFor([&] { return !tool->isInEditMode(); }));
    EXPECT_EQ(tool->title(), "Farm - edit");
    EXPECT_EQ(grid().size, 15);
    EXPECT_EQ(grid().usedWords.size(), 2u);

    const auto other = make<FileDataModel>({.dbID = "9", .fileDataURL = server.address("/played.json")});
    tool->fileState(other);
    // The grid before had 15 cells a side, so size 10 shows that the new file has arrived.
    ASSERT_TRUE(waitFor([&] { return grid().size == 10; }));
    ASSERT_EQ(puzzle->wordLabels().size(), 1u);
    EXPECT_EQ(puzzle->wordLabels().front()->text(), "DOG");
    findBackwards(0);
    EXPECT_TRUE(puzzle->sprRewardHolder());
}

TEST_F(WordSearch, InGermanTheEditorAndThePuzzleFit)
{
    UserConfig::locale = "de_DE";
    // The tool placed by SetUp was built before the locale changed, so another one takes its
    // place.
    host->destroy();
    adopt(placeTool(WordSearchDocClass_459::ID));
    EXPECT_EQ(tool->title(), "Wortsuchrätsel");
    saveScreenshot("wordsearch-459-editor-de");
    // The first child is taken as the word field, so the order in which the editor adds its
    // children matters here. Both rectangles are measured in the editor's coordinates, or they
    // could not be compared.
    const QRectF field = editor->getChildAt(0)->getBounds(editor);
    for (const char* text : {"Einstellungen", "Größe", "Buchstaben", "Schrift", "Wortliste", "Richtung"}) {
        const QRectF label = findByText(text)->getBounds(editor);
        EXPECT_GE(label.left(), field.right() + 15) << text << " keeps clear of the word field";
        EXPECT_LE(label.right(), 585) << text << " ends before the controls";
    }
    Random::seed(1);
    editor->setText("Haus Baum Katze Hund Schule Tafel Kreide Lineal Radiergummi Bleistift Heft Buch Pause Lehrerin "
                    "Klassenzimmer Schulranzen Füller");
    editor->letterTypeChoice()->selectItem(1);
    editor->lettersChoice()->selectItem(1);
    press("Start");
    EXPECT_EQ(puzzle->wordLabels().size(), 17u);
    // Fifteen words fill the first column, so index 15, the sixteenth word, starts the second.
    EXPECT_EQ(puzzle->wordLabels().at(15)->x(), 200) << "words 16 on in the second column";
    saveScreenshot("wordsearch-459-puzzle-de");
}

class WordSearchTablet : public WordSearch {
protected:
    // This starts the board as a tablet in place of the base SetUp, which is not called, and then
    // places the tool the same way.
    void SetUp() override
    {
        startBoard({.variant = Variant::Tablet});
        adopt(placeTool(WordSearchDocClass_459::ID));
    }
};

TEST_F(WordSearchTablet, HasNoPrintButtonAndTheTextPanelGivesNoHash)
{
    EXPECT_FALSE(findByName("print"));
    EXPECT_TRUE(findByName("loadSave"));
    click(editor->input());
    // The panel may take a while to appear after the click, and the first find keeps visible from
    // being called on a missing one.
    ASSERT_TRUE(waitFor([&] { return find<TextEditorTabletView>() && find<TextEditorTabletView>()->visible(); }));
    // The panel's text reaches the editor with OK; the line end is kept and the # is dropped.
    find<TextEditorTabletView>()->field()->setText("fox\r#hen");
    click(findByText("OK"));
    EXPECT_EQ(editor->text(), "fox\rhen");
}

} // namespace
} // namespace vistrel
