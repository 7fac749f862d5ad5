/*
 * Drives the whole flash card tool on a test board: words, rows, times and colours go in through
 * the editor, Start turns them into a deck, and the show is read back from its card, progress text
 * and time bar. The fixture holds the placed tool and its two views, so these must be taken up
 * again whenever the tool is reopened or replaced. Timed steps run on the test clock through
 * advance, while picture and file loading is waited for. Later tests cover saving, resetting,
 * opening files, German texts and the tablet board.
 */
#include "board/loadSave/RecoveryCopies.h"
#include "board/text/TextEditorTabletView.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/models/FileDataModel.h"
#include "platform/graphics/BitmapData.h"
#include "platform/text/TextField.h"
#include "support/TestServer.h"
#include "toolFramework/ui/ZdImageChooser.h"
#include "tools/flashCards/FlashCardsDocClass_593.h"
#include "tools/flashCards/views/EditCardsView.h"
#include "tools/flashCards/views/FlashCardCombiPreview.h"
#include "tools/flashCards/views/FlashCardCreateCombiView.h"
#include "tools/flashCards/views/ShowCardsView.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldScrollable.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/media/ZdTimeBar.h"
#include "widgets/ui/pickers/ZdColorPicker.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {
namespace {

using namespace flashcards;

class FlashCards : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        adopt(placeTool(FlashCardsDocClass_593::ID));
    }
    // Points all four references at one placed tool. Call it after each reopen or new placement,
    // or the checks would go on looking at the views of the tool before.
    void adopt(const Ref<StageObjectTool>& placed)
    {
        host = placed;
        tool = host->tool().as<FlashCardsDocClass_593>();
        editor = tool->editView();
        show = tool->showView();
    }
    void press(const QString& label) { click(findByText(label)); }
    // Sets the text straight into the field, so it works whichever input kind is on view and needs
    // no keyboard focus.
    void typeWords(const QString& words) { editor->wordList()->txtInput()->setText(words); }
    QString shown() const { return show->flashCardView()->label()->text(); }
    QString progress() const { return show->lblProgress()->text(); }
    // Stores a 160 by 120 picture of one colour and returns its key, which a card takes as its
    // imageUrl.
    QString picture(Rgb color)
    {
        QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
        // The colour carries no alpha of its own, so full opacity is added: 0xB40000 becomes
        // 0xFFB40000.
        image.fill(0xFF000000 | color);
        const auto store = Ref<IToolsIntface>(ToolAppBase::toolBridge)->mediaController();
        const QString key = store->addMedia({}, {}, {.image = make<BitmapData>(image)});
        // The page's own use, which keeps the picture in the store while a tool is reopened.
        store->getBitmapData(key);
        return key;
    }

    Ref<StageObjectTool> host;
    Ref<FlashCardsDocClass_593> tool;
    Ref<EditCardsView> editor;
    Ref<ShowCardsView> show;
};

TEST_F(FlashCards, ATimedShowRunsCardByCardAndEndsOnTheStartCard)
{
    // A newly placed tool opens in the editor with one row in each list and a card time of 2
    // seconds and 000 milliseconds.
    EXPECT_EQ(tool->title(), "Flash cards - edit");
    EXPECT_EQ(editor->inputCreateCombiView()->flashCardsCombi().size(), 1u);
    EXPECT_EQ(editor->inputCreateImageOnlyView()->flashCardsImages().size(), 1u);
    EXPECT_EQ(editor->timeField(0)->text(), "2");
    EXPECT_EQ(editor->timeField(1)->text(), "000");
    EXPECT_TRUE(editor->timeRows()->visible());
    saveScreenshot("flashcards-593-editor");

    typeWords("kat, hond\nkoe");
    press("Start");
    EXPECT_EQ(tool->title(), "Flash cards");
    EXPECT_EQ(shown(), "Press Start");
    // The start card counts as number 0 and is not part of the total, so three words give "0 / 3".
    EXPECT_EQ(progress(), "0 / 3");
    const auto face = show->flashCardView();
    EXPECT_EQ(QPointF(face->x(), face->y()), QPointF(205, 112));
    EXPECT_EQ(face->cardHeight(), 230);
    EXPECT_TRUE(show->timebarHolder()->visible());
    EXPECT_FALSE(show->manualButtonHolder()->visible());

    click(tool->restartButton());
    EXPECT_EQ(tool->restartButton()->text(), "Stop");
    EXPECT_EQ(shown(), "kat");
    EXPECT_EQ(progress(), "1 / 3");
    EXPECT_LE(face->label()->width(), 380);
    saveScreenshot("flashcards-593-card");
    // The extra 100 ms carries over to the later steps: the looks fall at 2.1, 4.1 and 6.1
    // seconds, each just past a change of card at 2, 4 and 6.
    advance(2100ms);
    EXPECT_EQ(shown(), "hond");
    advance(2000ms);
    EXPECT_EQ(shown(), "koe");
    advance(2000ms);
    EXPECT_EQ(shown(), "Press Start");
    EXPECT_EQ(tool->restartButton()->text(), "Start");
    EXPECT_EQ(show->state(), ShowCardsView::STOPPED);

    // With a pause, each card is followed by a blank one; stopping goes back to the start card.
    press("Edit");
    // Field 2 holds the whole seconds of the pause. With 1 in it the first card ends at 2 seconds
    // and the second starts at 3, so the looks at 2.1 and 3.1 seconds meet the blank card and then
    // "hond".
    editor->timeField(2)->setText("1");
    press("Start");
    click(tool->restartButton());
    advance(2100ms);
    EXPECT_TRUE(show->pausing());
    // A blank card shows a single space rather than an empty text.
    EXPECT_EQ(shown(), " ");
    advance(1000ms);
    EXPECT_EQ(shown(), "hond");
    click(tool->restartButton());
    EXPECT_EQ(shown(), "Press Start");
    EXPECT_FALSE(show->timebar()->active());
}

TEST_F(FlashCards, EditStopsATimedShowSoThatNothingRunsUnseen)
{
    typeWords("a,b,c");
    press("Start");
    click(tool->restartButton());
    EXPECT_TRUE(show->timebar()->active());
    press("Edit");
    EXPECT_FALSE(show->timebar()->active());
    // Three cards of 2 seconds would be over after 6, so 10 seconds is long enough for a time bar
    // left running to change the card or the state.
    advance(10s);
    EXPECT_EQ(show->state(), ShowCardsView::STOPPED);
    press("Start");
    EXPECT_EQ(shown(), "Press Start");
    EXPECT_EQ(tool->restartButton()->text(), "Start");
    EXPECT_FALSE(show->timebar()->active());
}

TEST_F(FlashCards, ByHandTheArrowsWalkALoopAndRandomOrderReshuffles)
{
    typeWords("one\ntwo\nthree");
    // Item 1 of the time choice means going by hand, which hides the time fields in the editor and
    // swaps the time bar for the arrows in the show.
    editor->timeChoice()->selectItem(1);
    EXPECT_FALSE(editor->timeRows()->visible());
    press("Start");
    EXPECT_EQ(shown(), "Press an arrow");
    EXPECT_EQ(tool->restartButton()->text(), "Restart");
    EXPECT_TRUE(show->manualButtonHolder()->visible());
    EXPECT_FALSE(show->timebarHolder()->visible());
    // The start card is a stop in the loop, between the last card and the first. Three words
    // therefore make four stops: back from the start card is "three", and two steps on from there
    // is "one".
    click(findByName("previous"));
    EXPECT_EQ(shown(), "three");
    EXPECT_EQ(progress(), "3 / 3");
    saveScreenshot("flashcards-593-by-hand");
    click(findByName("next"));
    EXPECT_EQ(shown(), "Press an arrow");
    click(findByName("next"));
    EXPECT_EQ(shown(), "one");
    click(findByName("previous"));
    EXPECT_EQ(shown(), "Press an arrow");

    // Seeded so that the three orders compared below are the same on each run; with a free seed
    // two of them could be equal by chance.
    Random::seed(8);
    press("Edit");
    typeWords("a,b,c,d,e,f,g,h");
    editor->orderChoice()->selectItem(1);
    press("Start");
    QStringList orders;
    // Each run reads all eight cards from the start card on. Restart then returns to the start
    // card and shuffles again, so the next run begins at its first card too.
    for (int run = 0; run < 3; ++run) {
        QStringList order;
        for (int card = 0; card < 8; ++card) {
            click(findByName("next"));
            order.append(shown());
        }
        orders.append(order.join(""));
        click(tool->restartButton());
    }
    EXPECT_NE(orders.at(0), orders.at(1));
    EXPECT_NE(orders.at(1), orders.at(2));
    // Sorting the letters of the last run shows that shuffling an already shuffled deck neither
    // loses nor doubles a card.
    QString letters = orders.at(2);
    std::ranges::sort(letters);
    EXPECT_EQ(letters, "abcdefgh");
}

TEST_F(FlashCards, TextShrinksToTheCardAndWrapsWhereItStillDoesNotFit)
{
    const auto face = show->flashCardView();
    // Text starts at size 100 and shrinks until it is at most 380 wide. If it is still too wide at
    // SMALLEST_TEXT, it keeps that size and wraps over several lines.
    face->setNewFlashCard({.text = "hello"});
    EXPECT_EQ(face->label()->getTextFormat().size, 100);
    face->setNewFlashCard({.text = "a rather long sentence on one card"});
    EXPECT_LE(face->label()->width(), 380);
    EXPECT_GT(*face->label()->getTextFormat().size, FlashCardView::SMALLEST_TEXT);
    face->setNewFlashCard({.text = QString("word ").repeated(60)});
    EXPECT_EQ(face->label()->getTextFormat().size, FlashCardView::SMALLEST_TEXT);
    EXPECT_LE(face->label()->width(), 380);
    EXPECT_GT(face->label()->numLines(), 1);
    press("Start");
    face->setNewFlashCard({.text = QString("word ").repeated(400)});
    EXPECT_TRUE(QRectF(0, 0, FlashCardView::WIDTH, face->cardHeight()).contains(face->label()->getBounds(face)))
        << "a page of text stays on the card";
    saveScreenshot("flashcards-593-long-text");
    // A short text after a long one must return to the full size and a single line, since the same
    // label serves card after card and could keep the small size or the wrapping.
    face->setNewFlashCard({.text = "hello"});
    EXPECT_EQ(face->label()->getTextFormat().size, 100);
    EXPECT_EQ(face->label()->numLines(), 1);
    // The label is centred on its own width and rounded to a whole pixel, so the check has to
    // round in the same way.
    EXPECT_EQ(face->label()->x(), std::round((FlashCardView::WIDTH - face->label()->width()) / 2));
}

TEST_F(FlashCards, PicturesMakeTallerCardsAndAMissingOneLeavesItsText)
{
    const QString red = picture(0xB40000);
    const auto rows = editor->inputCreateCombiView();
    // Item 1 chooses the rows of text with picture. The deck is built from the chosen input kind,
    // so without this Start would take the empty word list.
    editor->inputChoice()->selectItem(1);
    rows->flashCardsCombi().at(0)->loadData({.text = "apple", .imageUrl = red});
    rows->onBtAddFlashCard()->loadData({.text = "pear"});
    press("Start");
    const auto face = show->flashCardView();
    // One picture in the deck makes the card 300 high instead of 230. Its top moves up from 112 to
    // 42, which leaves the lower edge at 342 in both cases.
    EXPECT_EQ(face->cardHeight(), 300);
    EXPECT_EQ(face->y(), 42);
    show->showNext(true);
    EXPECT_EQ(face->card().kind(), FlashCard::Kind::TextWithPicture);
    EXPECT_EQ(face->label()->getTextFormat().size, 60);
    ASSERT_TRUE(face->picture());
    // The picture has to end by 230 of the card's 300, with half a pixel allowed, which leaves
    // about 70 below it.
    EXPECT_LE(face->picture()->getBounds(face).bottom(), 230.5);
    saveScreenshot("flashcards-593-picture");

    face->setNewFlashCard({.text = "gone", .imageUrl = "not-in-the-store"});
    EXPECT_TRUE(face->pictureMissing());
    EXPECT_TRUE(face->label()->visible());
    face->setNewFlashCard({.imageUrl = "not-in-the-store"});
    ASSERT_TRUE(face->picture()) << "a stand-in picture";
    EXPECT_GT(face->picture()->width(), 50);
}

TEST_F(FlashCards, TheRowListShowsANewRowWholeAndScrollsBackWhenItFits)
{
    editor->inputChoice()->selectItem(1);
    const auto list = editor->inputCreateCombiView();
    const auto area = list->scrollArea();
    // Compares on the stage, because the rows move inside the scroll area and their own positions
    // do not tell what is in view. The visible part is 377 by 294, with one pixel allowed on each
    // side.
    const auto inArea = [&](const Ref<FlashCardCombiPreview>& row) {
        const QRectF shown(area->localToGlobal({0, 0}), area->localToGlobal({377, 294}));
        return shown.adjusted(-1, -1, 1, 1).contains(row->getBounds(stage));
    };
    // Five clicks on top of the row that is there from the start make six, more than the area can
    // show at once.
    for (int i = 0; i < 5; ++i)
        click(list->addButton());
    // Gives the scrolling time to come to rest before positions are compared.
    advance(1500ms);
    ASSERT_EQ(list->flashCardsCombi().size(), 6u);
    EXPECT_TRUE(inArea(list->flashCardsCombi().back())) << "the new row is not cut off at the bottom";
    EXPECT_FALSE(inArea(list->flashCardsCombi().front()));
    // Rows go from the back, and the list is read anew for each click because removing a row
    // changes it. With two rows left everything fits again, so the list has to scroll back by
    // itself.
    while (list->flashCardsCombi().size() > 2)
        click(list->flashCardsCombi().back()->removeButton());
    advance(1500ms);
    ASSERT_EQ(list->flashCardsCombi().size(), 2u);
    EXPECT_TRUE(inArea(list->flashCardsCombi().front())) << "back at the top";
}

TEST_F(FlashCards, ARestoredDeckWaitsForItsPicturesAndCountsAFailureAsAReport)
{
    const QString red = picture(0xB40000);
    editor->inputChoice()->selectItem(2);
    const auto images = editor->inputCreateImageOnlyView();
    // The three rows cover the three cases of a restore: a picture the store has, a key it does
    // not know, and a row with no picture.
    images->flashCardsImages().at(0)->loadData({.imageUrl = red});
    images->onBtAddFlashCard()->loadData({.imageUrl = "a-key-that-no-store-knows"});
    images->onBtAddFlashCard();
    advance(5s);
    press("Start");

    adopt(reopen(host));
    // Pictures load after the tool is back. The key that fails must count as answered too, or this
    // wait would run out and the Start button would stay disabled.
    ASSERT_TRUE(waitFor([&] { return !tool->loadingPictures(); }));
    EXPECT_TRUE(tool->restartButton()->buttonEnabled());
    EXPECT_EQ(tool->mode(), FlashCardsState::SHOWCARDS);
    EXPECT_EQ(editor->inputKind(), EditRecord::INPUTIMAGE);
    const auto& rows = editor->inputCreateImageOnlyView()->flashCardsImages();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows.at(0)->chooseImageHolder()->hasImage());
    EXPECT_FALSE(rows.at(1)->chooseImageHolder()->hasImage());
    EXPECT_EQ(rows.at(1)->imageUrl(), "a-key-that-no-store-knows") << "kept for the next save";
    EXPECT_TRUE(findByText("Pictures missing"));
    // All three rows become cards. The one whose picture failed has turned into a text card in the
    // running deck, while its editor row still holds the key.
    EXPECT_EQ(tool->settings().flashCards.size(), 3u);
    EXPECT_EQ(tool->settings().flashCards.at(1).kind(), FlashCard::Kind::Text);

    // A document reopens in the mode it was saved in.
    press("Edit");
    adopt(reopen(host));
    ASSERT_TRUE(waitFor([&] { return !tool->loadingPictures(); }));
    EXPECT_EQ(tool->mode(), FlashCardsState::EDITCARDS);
}

TEST_F(FlashCards, AReopenedDeckKeepsTheTimesItRanWithAndTheTimesTypedSinceAlsoAfterAFileSave)
{
    typeWords("one, two");
    // A pause of 1 second is taken into the settings by Start. The 2 typed after going back to the
    // editor stays a mere field value until the next Start.
    editor->timeField(2)->setText("1");
    press("Start");
    press("Edit");
    editor->timeField(2)->setText("2");
    // Saving the deck as a file draws its first card for the file browser on the way.
    tool->createThumb();
    // The saved state holds both values side by side: 1000 in the settings and "2" in the editor's
    // part. Drawing the thumbnail must not carry the typed one over into the settings.
    const QJsonObject saved = tool->saveJson();
    ASSERT_EQ(saved["settings"]["timeBetweenCards"].toInt(), 1000);

    adopt(reopen(host));
    ASSERT_TRUE(waitFor([&] { return !tool->loadingPictures(); }));
    EXPECT_EQ(tool->settings().timeBetweenCards, 1000);
    EXPECT_EQ(editor->timeField(2)->text(), "2");
    // Comparing the whole saved state also catches any other value that changes on the way through
    // a reopen.
    EXPECT_EQ(tool->saveJson(), saved);
}

TEST_F(FlashCards, ResetKeepsTheInputKindAndColoursReachTheCard)
{
    editor->inputChoice()->selectItem(1);
    editor->textColorPicker()->setColorTo(0x2266AF);
    editor->cardColorPicker()->setColorTo(0xFCC300);
    typeWords("sun");
    // The words were typed while the rows were chosen, so the choice goes back to the word list
    // before Start; otherwise the deck would be made from the empty row.
    editor->inputChoice()->selectItem(0);
    press("Start");
    EXPECT_EQ(tool->settings().cardColor, 0xFCC300u);
    EXPECT_EQ(show->flashCardView()->label()->textColor(), 0x2266AFu);
    // The thumbnail is the first card, 10 into a white picture 20 larger.
    const QImage thumb = tool->createThumb();
    // A text card of 440 by 230 with 10 added on each side gives 460 by 250. The point 4,4 falls
    // in that margin, and 30,30 lies 20 inside the card's corner, clear of the text in its middle.
    EXPECT_EQ(thumb.size(), QSize(460, 250));
    EXPECT_EQ(thumb.pixel(4, 4) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(thumb.pixel(30, 30) & 0xFFFFFF, 0xFCC300u);
    EXPECT_EQ(shown(), "Press Start") << "the show is as it was";
    press("Edit");
    editor->inputChoice()->selectItem(1);
    press("New");
    press("Yes");
    // The reset keeps the row input chosen but empties every kind of input, including the word
    // list that is not on view, and puts the text colour back to black.
    EXPECT_EQ(editor->inputKind(), EditRecord::INPUTCOMBI);
    EXPECT_EQ(editor->inputCreateCombiView()->flashCardsCombi().size(), 1u);
    EXPECT_EQ(editor->textColorPicker()->activeColor(), 0x000000u);
    EXPECT_EQ(editor->wordList()->txtInput()->text(), "");

    click(editor->textColorButton());
    saveScreenshot("flashcards-593-palette");
}

TEST_F(FlashCards, ResetTakesEveryRowOffTheList)
{
    editor->inputChoice()->selectItem(1);
    const auto list = editor->inputCreateCombiView();
    // Three filled rows, so that a reset which clears the first one and leaves the others would be
    // noticed.
    list->flashCardsCombi().at(0)->input()->setText("bird");
    list->onBtAddFlashCard()->input()->setText("fish");
    list->onBtAddFlashCard()->input()->setText("cow");
    press("New");
    press("Yes");
    advance(1500ms);
    const auto& rows = list->flashCardsCombi();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.at(0)->input()->text(), "");
    // The list of rows can be right while old rows are still drawn, so the display is counted as
    // well. The search covers the whole board; contains narrows it to this list.
    int drawn = 0;
    for (const auto& row : findAll<FlashCardCombiPreview>())
        drawn += list->contains(row) ? 1 : 0;
    EXPECT_EQ(drawn, 1) << "no row of the deck before stays on the list";
}

TEST_F(FlashCards, AResetAnsweredAfterALookIsAChangeOfTheLesson)
{
    editor->inputChoice()->selectItem(1);
    // The typed word gives the reset something to clear; on an untouched deck the lesson might not
    // differ afterwards.
    editor->inputCreateCombiView()->flashCardsCombi().at(0)->input()->setText("bird");
    expectAnAnswerAfterALookToChangeTheLesson("New", "Yes");
}

TEST_F(FlashCards, ADamagedFileIsRefusedAndAFileAlwaysOpensInTheShow)
{
    typeWords("keep");
    TestServer server;
    // Any address but /deck.json gets text that is not JSON, so /broken stands for the damaged
    // file.
    server.answer = [](const TestServer::Request& request) {
        if (request.target == "/deck.json")
            return TestServer::Reply{R"({"version":1,"mode":0,"settings":{"useTime":false},
                "editView":{"txtInput":"fox, hen","inputType":0}})"};
        return TestServer::Reply{"this is no json"};
    };
    tool->fileState(make<FileDataModel>({.dbID = "7", .fileDataURL = server.address("/broken")}));
    ASSERT_TRUE(waitFor([&] { return bool(findByText("File cannot be read")); }));
    press("OK");
    // A refused file leaves the typed words and the editor as they were, which means that reading
    // must succeed before anything is replaced.
    EXPECT_EQ(editor->wordList()->txtInput()->text(), "keep");
    EXPECT_EQ(tool->mode(), FlashCardsState::EDITCARDS);

    const auto deck = make<FileDataModel>({.dbID = "8", .fileDataURL = server.address("/deck.json")});
    deck->setTitle("Farm");
    tool->fileState(deck);
    // Loading runs in the background, and its end is seen by the tool moving from the editor to
    // the show without a press on Start.
    ASSERT_TRUE(waitFor([&] { return tool->mode() == FlashCardsState::SHOWCARDS; }));
    EXPECT_EQ(tool->title(), "Farm");
    // The file has a word list but no finished cards, so the two cards are cut from "fox, hen" on
    // opening. With useTime false the start card asks for an arrow.
    EXPECT_EQ(tool->settings().flashCards.size(), 2u);
    EXPECT_EQ(shown(), "Press an arrow");
}

TEST_F(FlashCards, InGermanTheEditorAndTheShowFit)
{
    // The tool from the set-up has already built its texts in the earlier language, so it is
    // destroyed and a new one placed once the locale is set.
    UserConfig::locale = "de_DE";
    host->destroy();
    adopt(placeTool(FlashCardsDocClass_593::ID));
    EXPECT_EQ(tool->title(), "Blitzkarten - bearbeiten");
    saveScreenshot("flashcards-593-editor-de");
    editor->inputChoice()->selectItem(1);
    saveScreenshot("flashcards-593-combi-de");
    typeWords("Hund, Katze");
    editor->inputChoice()->selectItem(0);
    press("Start");
    click(tool->restartButton());
    saveScreenshot("flashcards-593-card-de");
    click(findByName("info"));
    advance(1s);
    EXPECT_TRUE(shownTexts().join(" ").contains("Zeilenumbrüche")) << "the information screen";
    saveScreenshot("flashcards-593-info-de");
}

// The same tool and helpers on a tablet board, where the word list is typed in a panel of its own.
class FlashCardsTablet : public FlashCards {
protected:
    void SetUp() override
    {
        // Starts the board itself instead of calling the set-up of FlashCards, which would place
        // the tool on the usual board.
        startBoard({.variant = Variant::Tablet});
        adopt(placeTool(FlashCardsDocClass_593::ID));
    }
};

TEST_F(FlashCardsTablet, TheWordListIsTypedInTheTextPanel)
{
    // The panel is not there at once after the click, so it is looked up again in each round and
    // may be absent at first.
    click(editor->wordList());
    ASSERT_TRUE(waitFor([&] { return find<TextEditorTabletView>() && find<TextEditorTabletView>()->visible(); }));
    // The panel parts its lines with a carriage return, which must count as a break between words:
    // two cards, not one.
    find<TextEditorTabletView>()->field()->setText("sun\rmoon");
    click(findByText("OK"));
    press("Start");
    EXPECT_EQ(tool->settings().flashCards.size(), 2u);

    // A time field is typed in place, held to its digits.
    press("Edit");
    click(editor->timeField(0));
    // The field already holds "2". Letters are dropped and two digits are the limit, so the 7 is
    // added and the 8 and 9 find no room.
    type("x7y89");
    EXPECT_EQ(editor->timeField(0)->text(), "27");
}

TEST_F(FlashCardsTablet, WordsStillInTheTextPanelReachTheRecoveryCopyWhenTheProgramEnds)
{
    const auto lesson = app->currentDocument();
    // The newly placed tool is itself a change, so it is noted and marked as saved first. Unsaved
    // changes found at the end then come from the typed words alone.
    lesson->noteToolChanges();
    lesson->markSaved();
    click(editor->wordList());
    ASSERT_TRUE(waitFor([&] { return find<TextEditorTabletView>() && find<TextEditorTabletView>()->visible(); }));
    type("sun moon");
    // The look at the lessons has used up the press that opened the panel; the keys went to the panel, not the tool.
    advance(RecoveryCopies::CHECK_INTERVAL + std::chrono::seconds(1));
    // OK is never pressed here, so ending the program has to bring the words from the open panel
    // into the tool before the copy is written.
    app->keepUnsavedLessons();
    EXPECT_EQ(editor->wordList()->txtInput()->text(), "sun moon");
    EXPECT_TRUE(lesson->hasUnsavedChanges());
    const auto copies = RecoveryCopies::signedInStore();
    ASSERT_TRUE(copies);
    const auto kept = copies->list().copies;
    ASSERT_EQ(kept.size(), 1U);
    // The tool's state is an encoded attribute of an encoded element.
    const QString state = QUrl::fromPercentEncoding(copies->readLesson(kept.front().id).value().replace("%25", "%"));
    // The two encodings are undone from the outside in: a quote stored as %2522 first becomes %22
    // and then the quote itself, so the text can be matched as plain JSON.
    EXPECT_TRUE(state.contains(R"("txtInput":"sun moon")")) << state.toStdString();
}

} // namespace
} // namespace vistrel
