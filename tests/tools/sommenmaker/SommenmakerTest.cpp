/*
 * Drives the tool placed as number 523 through its controls and checks its ranges, pages, rows,
 * printed sheet and saved state. The fixture finds controls by name, clicks or types, lets time
 * pass, and then reads the outcome from the tool or from a state written at that moment. Stored
 * sheets are tested the other way round: a test edits the JSON that a tool saved and reads it in
 * as a new tool. Several tests seed the random generator before sums are made, so that their sums
 * repeat from run to run.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/display/Bitmap.h"
#include "platform/print/PrintJob.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "toolFramework/objectTypes/mathQuestion/ZdMathQuestion.h"
#include "tools/sommenmaker/SommenmakerDocClass_523.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/combos/ZdComboBoxEditable.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/layout/ZdGridLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QProcess>

#include <functional>

namespace vistrel {
namespace {

class Sommenmaker : public ToolTest {
protected:
    static Ref<SommenmakerDocClass_523> tool(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<SommenmakerDocClass_523>();
    }
    // A name that is not found gives an empty reference, which the tests use to tell which page is
    // up. Controls of one page are therefore looked up after the click that opens that page.
    template <class T = DisplayObject>
    Ref<T> named(const char* name) const
    {
        return findByName(name).as<T>();
    }
    // Has the tool write its state anew on each call and turns the XML into JSON, so the tests
    // compare what a lesson would store and not the tool's live fields.
    QJsonObject saved(const Ref<StageObjectTool>& host) const
    {
        return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
    }
    /// Picks the entry of a range field's list with that text.
    void choose(const char* field, const QString& entry)
    {
        const auto box = named<ZdComboBoxEditable>(field);
        // The list is opened and given a second first, because the entry is picked by a real click
        // on its view.
        box->open();
        advance(1s);
        for (const auto& item : box->items())
            if (item->text() == entry)
                return click(item->view());
        // Reached only when no entry has that text. FAIL() returns from this helper alone, so the
        // calling test goes on and its next expectations may fail as well.
        FAIL() << entry.toStdString();
    }
    // Replaces the text of a range field by way of clicks and keys, so the field's own input
    // handling runs. Callers can check the ranges straight afterwards, because the helper closes
    // the field and waits.
    void typeInto(const char* field, const QString& text)
    {
        const auto box = named<ZdComboBoxEditable>(field);
        click(box->localToGlobal({20, 13}));
        key(Keyboard::END);
        // Backspace from the end clears up to six characters, enough for the longest number typed
        // in these tests, 99999. A longer text would leave its first characters in front of the
        // new one.
        for (int index = 0; index < 6; ++index)
            key(Keyboard::BACKSPACE);
        type(text);
        advance(1s);
        named<ZdComboBoxEditable>(field)->close();
        advance(1s);
    }
    /// What the typing part of a range field shows, its placeholder too.
    static QString shownIn(const Ref<ZdComboBoxEditable>& box)
    {
        // The typing part has no name to find it by, so it is taken as the first direct child that
        // is an input field other than the label. Without such a child the result is an empty
        // string.
        for (int index = 0; index < box->numChildren(); ++index)
            if (const auto input = box->getChildAt(index).as<ZdInputField>(); input && input != box->txtLabel())
                return input->getText(true);
        return {};
    }
    // The part is a field index within the row, either a constant such as ANSWER or the result of
    // vlekSomNumber(), so the same helper serves rows that hide another part than the answer.
    static Rgb colour(const Ref<ZdMathQuestion>& row, int part) { return row->field(part)->textColor(); }
};

TEST_F(Sommenmaker, TheSettingsPageStartsFromItsDefaultsAndKeepsEachRangeInOrder)
{
    const auto host = placeTool(523);
    const auto maker = tool(host);
    // The order is minimum and maximum of the first number, then minimum and maximum of the
    // second; the at(0) to at(3) checks below rely on it.
    EXPECT_EQ(maker->ranges(), (std::array{1, 10, 1, 10}));
    EXPECT_EQ(shownIn(named<ZdComboBoxEditable>("inputNumber1Min")), "1");
    EXPECT_EQ(shownIn(named<ZdComboBoxEditable>("inputNumber1Max")), "10");
    EXPECT_TRUE(named<ZdCheckbox>("plus")->selected());
    EXPECT_TRUE(named<ZdCheckbox>("tientaloverschrijding")->selected());
    EXPECT_FALSE(named<ZdCheckbox>("minus")->selected());
    EXPECT_EQ(named<ZdComboBox>("numberOfQuestions")->selectedItem()->text(), "20");
    // On the settings page only the restart button exists; the buttons for answers and printing
    // come with the sums page.
    EXPECT_TRUE(named("opnieuw"));
    EXPECT_FALSE(named("laatDeUitkomstZien"));
    EXPECT_FALSE(named("print"));
    // The two lists differ by one entry: a minimum can be 1, while the maximum list starts at 10.
    QStringList entries;
    for (const auto& item : named<ZdComboBoxEditable>("inputNumber2Min")->items())
        entries << item->text();
    EXPECT_EQ(entries.join(' '), "1 10 20 100 200 1000");
    entries.clear();
    for (const auto& item : named<ZdComboBoxEditable>("inputNumber2Max")->items())
        entries << item->text();
    EXPECT_EQ(entries.join(' '), "10 20 100 200 1000");
    saveScreenshot("sommenmaker-settings-en");

    // The untouched tool writes its defaults.
    const QJsonObject state = saved(host);
    // This is a position in the list, not a count: position 3 goes with 20 questions, as position
    // 0 goes with 5 and position 2 with 15 in later tests.
    EXPECT_EQ(state["myDropDownSelected"], 3);
    EXPECT_EQ(state["myCommaNumbersDropDownSelected"], 0);
    EXPECT_EQ(state["activePage"], 0);
    // A position of -1 with an empty custom value means that nothing was chosen or typed. A typed
    // number also has position -1, but then the custom value holds its text.
    EXPECT_EQ(state["inputNumber1MinSelected"], -1);
    EXPECT_EQ(state["inputNumber1MinCustomValue"], "");
    EXPECT_EQ(state["numberOfQuestions"], 20);
    EXPECT_EQ(state["questionData"], QJsonArray());
    EXPECT_EQ(state["settingsPage"], true);

    // The maximum is still 10, below the new minimum, so it is raised to twice that minimum: 2 x
    // 100 = 200.
    choose("inputNumber1Min", "100");
    EXPECT_EQ(maker->ranges().at(0), 100);
    EXPECT_EQ(maker->ranges().at(1), 200);
    EXPECT_EQ(named<ZdComboBoxEditable>("inputNumber1Max")->txtLabel()->text(), "200");
    choose("inputNumber2Min", "20");
    // Picking 10 under a minimum of 20 does not stick: the maximum becomes 2 x 20 = 40, in the
    // range as well as in the field.
    choose("inputNumber2Max", "10");
    EXPECT_EQ(maker->ranges().at(3), 40);
    EXPECT_EQ(named<ZdComboBoxEditable>("inputNumber2Max")->txtLabel()->text(), "40");

    typeInto("inputNumber2Max", "1");
    EXPECT_EQ(maker->ranges().at(3), 40);
    // Zero is below the lowest minimum, so the range takes 1. That lower minimum also changes the
    // outcome of the next step.
    typeInto("inputNumber2Min", "0");
    EXPECT_EQ(maker->ranges().at(2), 1);
    // With the minimum at 1, a typed maximum of 1 gives 10 in the range, where the same text gave
    // 40 under a minimum of 20. The saved custom value still holds the typed 1, so the text and
    // the number in use are stored separately.
    typeInto("inputNumber2Max", "1");
    EXPECT_EQ(maker->ranges().at(3), 10);
    EXPECT_EQ(saved(host)["inputNumber2MaxSelected"], -1);
    EXPECT_EQ(saved(host)["inputNumber2MaxCustomValue"], "1");

    // Remainders and decimals exclude each other. The box is ticked first, so that the checks
    // below can show that it is cleared as well as hidden, and that it comes back unticked.
    const auto remainder = named<ZdCheckbox>("deelsomcheckbox");
    click(remainder);
    EXPECT_TRUE(remainder->selected());
    click(named("afronden"));
    EXPECT_FALSE(remainder->selected());
    EXPECT_FALSE(remainder->visible());
    QStringList decimals;
    for (const auto& item : named<ZdComboBox>("somKommaGetallen")->items())
        decimals << item->text();
    EXPECT_EQ(decimals.join(' '), "1 2 3");
    click(named("afronden"));
    EXPECT_TRUE(remainder->visible());
    EXPECT_FALSE(remainder->selected());
    EXPECT_FALSE(named("somKommaGetallen"));
    host->destroy();
}

TEST_F(Sommenmaker, ItsPagesHideWhatLiesUnderTheTool)
{
    const auto host = placeTool(523);
    const auto ink = make<Sprite>();
    ink->graphics().beginFill(0x202020);
    ink->graphics().drawRect(host->getBounds(host->parent()));
    ink->graphics().endFill();
    // Inserting at the tool's own index pushes the tool one place up, so the dark rectangle lies
    // directly beneath it. Its bounds are taken in the parent's coordinates because the parent is
    // where it is drawn.
    host->parent()->addChildAt(ink, host->parent()->getChildIndex(host));
    advance(0.5s);
    // Beside the operators, below the second number's range: nothing of the tool's own is drawn there.
    EXPECT_EQ(pixel(host->tool()->localToGlobal(QPointF(640, 300))), 0xFFFFFFu);
}

TEST_F(Sommenmaker, TheSumsPageAndBothHalvesOfTheSheetShowTheirHeading)
{
    auto host = placeTool(523);
    const auto maker = tool(host);
    click(named("maakSommen"));
    advance(0.5s);
    // Dark pixels of the heading's text in its band above the first row, 18 below the top of the page.
    const auto headingInk = [](const std::function<Rgb(int, int)>& colourAt, double scale) {
        // Counts pixels with a grey value below 160 in a band given in page units. At scale 2.6
        // the band covers y from 52 to 116 and x from 78 to 649, so on the sheet it is read from y
        // 152 for the sums and from y 1852 for the answers.
        int ink = 0;
        for (int y = int(20 * scale); y < int(45 * scale); ++y)
            for (int x = int(30 * scale); x < int(250 * scale); ++x)
                ink += qGray(QRgb(colourAt(x, y))) < 160 ? 1 : 0;
        return ink;
    };
    // The heading's place is measured from the page that holds the grid, not from the grid, which
    // has a scale of its own.
    const auto page = maker->grid()->parent();
    EXPECT_GT(headingInk([&](int x, int y) { return pixel(page->localToGlobal(QPointF(x, y))); }, 1), 20);

    // On paper: the sums under their heading at the top, the answers under theirs at 1800.
    const auto pixels = maker->makeSheet()->getChildAt(0).as<Bitmap>()->bitmapData();
    for (const int top : {100, 1800})
        EXPECT_GT(headingInk([&](int x, int y) { return pixels->getPixel(x, top + y); }, 2.6), 200) << top;
    host->destroy();
}

TEST_F(Sommenmaker, MakesBlocksOfFiveAndRevealsAnswersOneByOneOrAll)
{
    // The seed comes before the sums are made, so the rows are the same in each run.
    Random::seed(7);
    const auto host = placeTool(523);
    const auto maker = tool(host);
    const auto count = named<ZdComboBox>("numberOfQuestions");
    count->open();
    advance(1s);
    // The third entry stands for 15 questions, which makes three blocks of five.
    click(count->items().at(2)->view());
    click(named("maakSommen"));
    EXPECT_EQ(maker->activePage(), 1);
    EXPECT_TRUE(named("laatDeUitkomstZien"));
    EXPECT_GT(named("print")->x(), named("laatDeUitkomstZien")->x());

    const auto grid = maker->grid();
    ASSERT_EQ(grid->numChildren(), 3);
    EXPECT_EQ(grid->scaleX(), SommenmakerDocClass_523::GRID_SCALE);
    // Two blocks stand below each other before the next column starts 350 to the right. Five rows
    // at a distance of 32 take 160 of the 180 between blocks.
    EXPECT_EQ(grid->getChildAt(0)->position(), QPointF(0, 0));
    EXPECT_EQ(grid->getChildAt(1)->position(), QPointF(0, 180));
    EXPECT_EQ(grid->getChildAt(2)->position(), QPointF(350, 0));
    const auto& rows = maker->questionAnswers();
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.at(1)->y() - rows.at(0)->y(), 32);
    // Ranges from 1 to 10 give numbers 20 wide, and the row's own room of 10.
    EXPECT_EQ(rows.at(0)->field(ZdMathQuestion::FIRST_NUMBER)->width(), 30);
    for (const auto& row : rows)
        EXPECT_EQ(row->field(ZdMathQuestion::OPERATOR)->text(), "+");

    // Row 4 is revealed and row 3 checked, to show that an icon opens its own row and leaves its
    // neighbour closed.
    click(rows.at(4)->showIcon());
    EXPECT_TRUE(rows.at(4)->answerVisible());
    EXPECT_EQ(colour(rows.at(4), ZdMathQuestion::ANSWER), ZdMathQuestion::REVEALED_COLOR);
    // The icon may be gone in two ways, invisible or taken off its parent; either one passes.
    EXPECT_FALSE(rows.at(4)->showIcon()->visible() && rows.at(4)->showIcon()->parent());
    EXPECT_FALSE(rows.at(3)->answerVisible());
    saveScreenshot("sommenmaker-sums-en");
    // One row is already open here, so this also shows that revealing all leaves an open row open.
    click(named("laatDeUitkomstZien"));
    for (const auto& row : rows)
        EXPECT_TRUE(row->answerVisible());
    host->destroy();
}

TEST_F(Sommenmaker, PrintsQuestionsOverAnswersAndCancelsWithoutAChange)
{
    Random::seed(11);
    auto host = placeTool(523);
    const auto maker = tool(host);
    click(named("vleksom"));
    click(named("maakSommen"));
    const auto& rows = maker->questionAnswers();
    click(rows.at(0)->showIcon());

    // The answer to the dialog is set before the click, since the click is what asks for it. An
    // empty path stands for cancelling, after which the page and the colour of a revealed row must
    // be as they were.
    PrintJob::answerDialogWith("");
    click(named("print"));
    EXPECT_TRUE(named("laatDeUitkomstZien"));
    EXPECT_EQ(maker->activePage(), 1);
    // The hidden part can be one of four, so the colour is read from the part that this row hides
    // and not from the answer field.
    EXPECT_EQ(colour(rows.at(0), rows.at(0)->vlekSomNumber()), ZdMathQuestion::REVEALED_COLOR);

    const QString folder = QDir(QCoreApplication::applicationDirPath() + "/..").absoluteFilePath("screenshots");
    QDir().mkpath(folder);
    const QString pdf = folder + "/sommenmaker-print.pdf";
    // A file left by an earlier run would let the check on its existence pass without a print.
    QFile::remove(pdf);
    PrintJob::answerDialogWith(pdf);
    click(named("print"));
    ASSERT_TRUE(QFile::exists(pdf));
    // Revealed rows come back in the house green, the others with their show icon.
    EXPECT_EQ(colour(rows.at(0), rows.at(0)->vlekSomNumber()), BaseStyles::colorGreen);
    EXPECT_TRUE(rows.at(1)->showIcon()->visible());
    EXPECT_FALSE(rows.at(1)->answerVisible());
    EXPECT_TRUE(named("laatDeUitkomstZien"));

    QProcess convert;
    // The PDF is turned into a picture to look at what lands on paper. With -singlefile the output
    // is the given name plus .png and carries no page number, which is the name read back below.
    convert.start("pdftoppm", {"-png", "-r", "40", "-singlefile", pdf, folder + "/sommenmaker-print"});
    ASSERT_TRUE(convert.waitForFinished(60000));
    const QImage page(folder + "/sommenmaker-print.png");
    ASSERT_FALSE(page.isNull());
    // The whole sheet is on the page, whose lowest part holds the last answer rows.
    EXPECT_GT(double(page.height()) / page.width(), 1.3);
    // Counts pixel rows with at least one dark pixel in the lowest quarter of the page; the break
    // makes a row count once, however much ink it has.
    int inkRows = 0;
    for (int y = page.height() * 3 / 4; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 100) {
                ++inkRows;
                break;
            }
        }
    }
    EXPECT_GT(inkRows, 5);

    // The sheet itself: the heading of the answers only in the bottom half.
    const auto sheet = maker->makeSheet();
    EXPECT_EQ(sheet->getBounds(sheet).size(), QSizeF(2200, 3200));
    host->destroy();

    // Without blots the question half comes out on paper as if the sheet had no answers at all, also for a row
    // revealed on screen.
    host = placeTool(523);
    click(named("maakSommen"));
    click(tool(host)->questionAnswers().at(0)->showIcon());
    // Prints the tool that is placed at the time of the call and returns the page as an image. The
    // checks inside use EXPECT, because ASSERT returns without a value and so cannot stand in a
    // function that returns an image.
    const auto printed = [&](const QString& name) {
        const QString file = folder + "/" + name;
        QFile::remove(file + ".pdf");
        PrintJob::answerDialogWith(file + ".pdf");
        click(named("print"));
        QProcess render;
        render.start("pdftoppm", {"-png", "-r", "60", "-singlefile", file + ".pdf", file});
        EXPECT_TRUE(render.waitForFinished(60000));
        return QImage(file + ".png");
    };
    const QImage withAnswers = printed("sommenmaker-print-questions");
    // The answers are emptied only after the first print, so the two prints come from the same
    // sums and can differ only by what the answer fields contribute.
    for (const auto& row : tool(host)->questionAnswers())
        row->field(ZdMathQuestion::ANSWER)->setText({});
    const QImage withoutAnswers = printed("sommenmaker-print-no-answers");
    // Equal sizes are required before the loop, which reads both images at the same coordinates.
    ASSERT_EQ(withAnswers.size(), withoutAnswers.size());
    int differing = 0;
    // Only the upper half is compared: the lower half holds the answers, which are meant to differ
    // between the two prints.
    for (int y = 0; y < withAnswers.height() / 2; ++y)
        for (int x = 0; x < withAnswers.width(); ++x)
            differing += withAnswers.pixel(x, y) != withoutAnswers.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    host->destroy();
}

TEST_F(Sommenmaker, ReopensTheSameSumsWithTheirRevealedRowsAndBoundsAStoredSheet)
{
    Random::seed(5);
    auto host = placeTool(523);
    click(named("vleksom"));
    click(named("minus"));
    typeInto("inputNumber1Max", "50");
    click(named("maakSommen"));
    // The sums are random and the hidden part differs by row, so both are noted before reopening,
    // to be compared row by row afterwards.
    std::vector<QString> texts;
    std::vector<int> hidden;
    for (const auto& row : tool(host)->questionAnswers()) {
        texts.push_back(row->field(0)->text() + row->field(1)->text() + row->field(2)->text() + row->field(3)->text());
        hidden.push_back(row->vlekSomNumber());
    }
    // Exactly one row is opened, so the loop below can expect an answer to be visible at index 2
    // and nowhere else.
    click(tool(host)->questionAnswers().at(2)->showIcon());

    host = reopen(host);
    const auto& rows = tool(host)->questionAnswers();
    ASSERT_EQ(rows.size(), texts.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& row = rows.at(index);
        EXPECT_EQ(row->field(0)->text() + row->field(1)->text() + row->field(2)->text() + row->field(3)->text(),
                  texts.at(index));
        EXPECT_EQ(row->vlekSomNumber(), hidden.at(index));
        EXPECT_EQ(row->answerVisible(), index == 2);
    }
    EXPECT_TRUE(named("laatDeUitkomstZien"));
    EXPECT_EQ(tool(host)->ranges().at(1), 50);
    EXPECT_EQ(saved(host)["inputNumber1MaxCustomValue"], "50");
    EXPECT_EQ(saved(host)["inputNumber1MaxSelected"], -1);

    // Restarting empties the stored sums at once, and reopening after it must lead to the settings
    // page and not bring the old rows back.
    click(named("opnieuw"));
    EXPECT_EQ(saved(host)["questionData"], QJsonArray());
    host = reopen(host);
    EXPECT_EQ(tool(host)->activePage(), 0);
    EXPECT_TRUE(tool(host)->questionAnswers().empty());
    host->destroy();

    // Builds a sheet with numbers far out of range. Of the 1000 records 20 become rows. The widths
    // 1e9 and -5 are held to 60 and 10, each with the row's own room of 10 added, and the hidden
    // part 7 ends up within 0 to 3.
    QJsonArray records;
    for (int index = 0; index < 1000; ++index)
        records.append(QJsonObject{
            {"question",
             QJsonObject{{"firstNumber", "3"}, {"secondNumber", "4"}, {"mathOperator", "+"}, {"mathAnswer", "7"}}},
            {"fileLength", index == 0 ? 1e9 : -5},
            {"multipleSomOptions", false},
            {"kvMath", QJsonObject{{"answerVisible", 0}, {"vlekSomNumber", 7}}}});
    // Starting from a state that the tool wrote itself leaves the other keys valid, so only the
    // values replaced below are out of line.
    QJsonObject state = saved(host = placeTool(523));
    host->destroy();
    state["questionData"] = records;
    state["questionsPage"] = true;
    state["activePage"] = 1;
    state["vlekSommenCheckbox"] = true;
    // The count and the list position are both unusable, 1e12 and 99, so the tool comes back to 20
    // questions.
    state["numberOfQuestions"] = 1e12;
    state["inputNumber1MaxValue"] = -4e9;
    state["myDropDownSelected"] = 99;
    host = onceReady(readTool(523, state));
    const auto& bounded = tool(host)->questionAnswers();
    ASSERT_EQ(bounded.size(), 20u);
    EXPECT_EQ(bounded.at(0)->field(0)->width(), 60 + 10);
    EXPECT_EQ(bounded.at(1)->field(0)->width(), 10 + 10);
    EXPECT_GE(bounded.at(0)->vlekSomNumber(), 0);
    EXPECT_LE(bounded.at(0)->vlekSomNumber(), 3);
    EXPECT_EQ(tool(host)->numberOfQuestions(), 20);
    // The field shows its start, so that is the maximum the next sums are made with.
    EXPECT_EQ(tool(host)->ranges().at(1), 10);
    EXPECT_EQ(named<ZdComboBox>("numberOfQuestions"), nullptr);
    host->destroy();
}

TEST_F(Sommenmaker, AStoredNumberThatDisagreesWithItsFieldGivesWayToWhatTheFieldShows)
{
    auto host = placeTool(523);
    const QJsonObject start = saved(host);
    host->destroy();

    // The fields and the list keep their choices; the numbers beside them are spoilt.
    QJsonObject state = start;
    // The spoilt values differ in kind: a text, a number too large for an int, and a minimum of
    // 500 above its maximum of 10. The fields were left untouched and show 1 and 10, so the ranges
    // are read as 1 to 10.
    state["inputNumber1MaxValue"] = "x";
    state["inputNumber2MaxValue"] = 1e308;
    state["inputNumber2MinValue"] = 500;
    state["numberOfQuestions"] = 1e308;
    // Position 0 in the list means 5 questions, and it wins over the impossible count stored
    // beside it.
    state["myDropDownSelected"] = 0;
    host = onceReady(readTool(523, state));
    EXPECT_EQ(tool(host)->ranges(), (std::array{1, 10, 1, 10}));
    EXPECT_EQ(tool(host)->numberOfQuestions(), 5);
    EXPECT_EQ(named<ZdComboBox>("numberOfQuestions")->selectedItem()->text(), "5");
    // Making sums shows that the corrected ranges are really used and not merely reported; the
    // state saved afterwards holds 10 again in place of 1e308.
    click(named("maakSommen"));
    ASSERT_EQ(tool(host)->questionAnswers().size(), 5u);
    for (const auto& row : tool(host)->questionAnswers()) {
        EXPECT_LE(row->field(0)->text().toInt(), 10);
        EXPECT_LE(row->field(2)->text().toInt(), 10);
    }
    EXPECT_EQ(saved(host)["inputNumber2MaxValue"], 10);
    host->destroy();

    // A typed minimum above the maximum beside it raises that maximum, as when it is typed.
    state = start;
    // Only the typed text changes, while the stored minimum stays 1. The text wins, and the
    // untouched maximum of 10 becomes 2 x 20 = 40.
    state["inputNumber2MinCustomValue"] = "20";
    host = onceReady(readTool(523, state));
    EXPECT_EQ(tool(host)->ranges(), (std::array{1, 10, 20, 40}));
    EXPECT_EQ(shownIn(named<ZdComboBoxEditable>("inputNumber2Max")), "40");
    host->destroy();
}

TEST_F(Sommenmaker, ASheetThatLostASettingReopensItsSumsAndTheOtherSettings)
{
    Random::seed(5);
    auto host = placeTool(523);
    click(named("minus"));
    typeInto("inputNumber1Max", "50");
    click(named("maakSommen"));
    const QJsonObject whole = saved(host);
    host->destroy();
    ASSERT_FALSE(whole["questionData"].toArray().isEmpty());
    // One key is removed at a time, each of another sort: a number of a range, the mark of the
    // page, and a checkbox.
    for (const char* lost : {"inputNumber1MinValue", "questionsPage", "minusCheckbox"}) {
        QJsonObject state = whole;
        state.remove(lost);
        host = onceReady(readTool(523, state));
        // The page shown is written as it stands; a setting that was lost, as at the start.
        QJsonObject expected = whole;
        // A lost setting is expected to have the value that a newly placed tool writes, so a lost
        // tick for minus comes back as false. The comparison goes through QString, since comparing
        // two char pointers would compare addresses.
        if (lost != QString("questionsPage"))
            expected[lost] = saved(placeTool(523))[lost];
        const QJsonObject back = saved(host);
        EXPECT_EQ(back["questionData"], whole["questionData"]) << lost;
        EXPECT_EQ(tool(host)->activePage(), 1) << lost;
        // Checks the lost key together with two others, so that a tool which answers a gap by
        // resetting all its settings would fail on the maximum of 50.
        for (const QString& key : {QString("minusCheckbox"), QString("inputNumber1MaxValue"), QString(lost)})
            EXPECT_EQ(back[key], expected[key]) << lost << " " << key.toStdString();
        host->destroy();
    }
}

TEST_F(Sommenmaker, SettingsSavedWithoutTheSheetsKeysComeBackAndAStateOfNoSheetStaysInTheLesson)
{
    auto host = placeTool(523);
    click(named("minus"));
    typeInto("inputNumber1Max", "50");
    QJsonObject settings = saved(host);
    host->destroy();
    ASSERT_EQ(settings["minusCheckbox"], true);
    for (const char* key : {"inputNumber1MinValue", "questionData", "questionsPage", "settingsPage", "activePage"})
        settings.remove(key);
    // Without the keys of what a field or drop-down shows, it shows the value that the sheet is made with.
    QJsonObject values = settings;
    // The count 10 differs from the starting 20, so seeing 10 in the list proves that it was read
    // from the stored number.
    values["numberOfQuestions"] = 10;
    for (const char* key : {"myDropDownSelected", "inputNumber1MaxSelected", "inputNumber1MaxCustomValue"})
        values.remove(key);
    for (const QJsonObject& state : {settings, values}) {
        host = onceReady(readTool(523, state));
        EXPECT_FALSE(host->tool()->stateUnread());
        EXPECT_EQ(tool(host)->activePage(), 0);
        EXPECT_EQ(named<ZdComboBoxEditable>("inputNumber1Max")->txtLabel()->text(), "50");
        EXPECT_EQ(named<ZdComboBox>("numberOfQuestions")->selectedItem()->text(),
                  QString::number(state["numberOfQuestions"].toInt()));
        // Saving twice shows that writing the state does not change it: the second result must
        // hold the same values as the first.
        for (int save = 0; save < 2; ++save) {
            const QJsonObject back = saved(host);
            EXPECT_EQ(back["inputNumber1MaxValue"], 50);
            EXPECT_EQ(back["minusCheckbox"], true);
            EXPECT_EQ(back["inputNumber1MinValue"], 1);
        }
        host->destroy();
    }

    // Saved on the sums page, its sums lost: the settings page, for there is nothing to show; its count lost too: the
    // count that the tool starts with.
    QJsonObject onSums = settings;
    onSums["activePage"] = 1;
    onSums["questionsPage"] = true;
    onSums.remove("numberOfQuestions");
    onSums.remove("myDropDownSelected");
    host = onceReady(readTool(523, onSums));
    EXPECT_EQ(tool(host)->activePage(), 0);
    EXPECT_EQ(saved(host)["inputNumber1MaxValue"], 50);
    EXPECT_EQ(named<ZdComboBox>("numberOfQuestions")->selectedItem()->text(), "20");
    EXPECT_EQ(saved(host)["numberOfQuestions"], 20);
    host->destroy();

    // None of this tool's keys occur here, so the state counts as unread. The lesson must keep
    // writing the original text rather than the defaults on screen, until making sums gives the
    // tool a state of its own. The text is escaped for the comparison because it sits inside the
    // lesson's XML.
    const QJsonObject stranger{{"nrOfColumns", 5}};
    host = onceReady(readTool(523, stranger));
    EXPECT_TRUE(host->tool()->stateUnread());
    EXPECT_TRUE(host->saveXML().contains(escape(ToolAppBase::jsonObjectToXMLstring(stranger))));
    click(named("maakSommen"));
    EXPECT_TRUE(host->saveXML().contains(escape(host->tool()->saveState())));
    host->destroy();
}

TEST_F(Sommenmaker, WritesTheLocalesDecimalSignAndRemainderWord)
{
    UserConfig::locale = "de_DE";
    Random::seed(3);
    auto host = placeTool(523);
    saveScreenshot("sommenmaker-settings-de");
    click(named("divide"));
    // Plus is ticked at the start, so this click turns it off and leaves division as the only
    // operator.
    click(named("plus"));
    click(named("deelsomcheckbox"));
    typeInto("inputNumber1Max", "30");
    click(named("maakSommen"));
    bool sawRemainder = false;
    // A single row with a remainder is enough, since a division in the sheet may also come out
    // even.
    for (const auto& row : tool(host)->questionAnswers())
        sawRemainder = sawRemainder || row->field(ZdMathQuestion::ANSWER)->text().contains(" Rest ");
    EXPECT_TRUE(sawRemainder);
    click(named("laatDeUitkomstZien"));
    EXPECT_TRUE(findByText("Drucken"));
    saveScreenshot("sommenmaker-sums-de");
    host->destroy();

    // The longest name of the print button still fits beside its icon.
    UserConfig::locale = "nl_NL";
    host = placeTool(523);
    click(named("maakSommen"));
    EXPECT_TRUE(findByText("Afdrukken"));
    host->destroy();

    UserConfig::locale = "en_GB";
    host = placeTool(523);
    click(named("afronden"));
    click(named("maakSommen"));
    for (const auto& row : tool(host)->questionAnswers())
        EXPECT_FALSE(row->field(ZdMathQuestion::FIRST_NUMBER)->text().contains(','));
    host->destroy();
}

TEST_F(Sommenmaker, AStoredSheetShowsItsDecimalsWithTheBoardsSignAndKeepsThemAsWritten)
{
    // The first two cases store the sign that the locale does not use, so the shown text has to
    // differ from the stored text. The third has whole numbers, which must come through unchanged.
    const struct {
        const char* locale;
        QStringList stored, shown;
    } cases[] = {
        {"de_DE", {"2.5", "1.25", "3.75"}, {"2,5", "1,25", "3,75"}},
        {"en_GB", {"2,5", "1,25", "3,75"}, {"2.5", "1.25", "3.75"}},
        {"en_GB", {"12", "4", "3"}, {"12", "4", "3"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.locale);
        UserConfig::locale = row.locale;
        auto host = placeTool(523);
        QJsonObject state = saved(host);
        host->destroy();
        const QJsonObject question{{"firstNumber", row.stored.at(0)},
                                   {"secondNumber", row.stored.at(1)},
                                   {"mathOperator", "+"},
                                   {"mathAnswer", row.stored.at(2)},
                                   {"mathDividedRemainder", 0}};
        state["questionData"] =
            QJsonArray{QJsonObject{{"question", question},
                                   {"fileLength", 30},
                                   {"multipleSomOptions", false},
                                   {"kvMath", QJsonObject{{"answerVisible", 1}, {"vlekSomNumber", 3}}}}};
        state["questionsPage"] = true;
        state["activePage"] = 1;
        host = onceReady(readTool(523, state));
        const auto shownRow = tool(host)->questionAnswers().at(0);
        EXPECT_EQ((QStringList{shownRow->field(ZdMathQuestion::FIRST_NUMBER)->text(),
                               shownRow->field(ZdMathQuestion::SECOND_NUMBER)->text(),
                               shownRow->field(ZdMathQuestion::ANSWER)->text()}),
                  row.shown);
        // Only the display is converted: with en_GB a stored 2,5 is shown as 2.5 and must still be
        // saved as 2,5.
        EXPECT_EQ(saved(host)["questionData"].toArray().at(0)["question"], question);
        host->destroy();
    }
    UserConfig::locale = "en_GB";
}

TEST_F(Sommenmaker, LongProductsShowWholeInTheirColumn)
{
    // Whole numbers of five digits, and with three decimals, whose products and dividends carry six.
    for (const bool decimals : {false, true}) {
        SCOPED_TRACE(decimals);
        Random::seed(9);
        auto host = placeTool(523);
        // The maxima are typed first, so that each minimum of 10000 finds a maximum above it and
        // does not raise one. The largest product is then 99999 x 99999 = 9999800001, ten digits
        // long.
        typeInto("inputNumber1Max", "99999");
        typeInto("inputNumber2Max", "99999");
        typeInto("inputNumber1Min", "10000");
        typeInto("inputNumber2Min", "10000");
        click(named("multiply"));
        click(named("plus"));
        if (decimals) {
            click(named("divide"));
            click(named("afronden"));
            // This list exists only while the decimals box is ticked, so the click above has to
            // come first.
            named<ZdComboBox>("somKommaGetallen")->selectByID(2, true);
        }
        click(named("maakSommen"));
        click(named("laatDeUitkomstZien"));
        saveScreenshot(decimals ? "sommenmaker-long-decimal-answers" : "sommenmaker-long-answers");
        for (const auto& row : tool(host)->questionAnswers()) {
            const auto answer = row->field(ZdMathQuestion::ANSWER);
            SCOPED_TRACE((row->field(ZdMathQuestion::FIRST_NUMBER)->text() + " " + answer->text()).toStdString());
            // The text must fit between the gutters on both sides of its field. The next check
            // holds the whole row within its column, so widening the field alone cannot satisfy
            // both.
            EXPECT_LE(answer->textWidth(), answer->width() - 2 * TextField::GUTTER);
            EXPECT_LE(row->getBounds(row->parent()).right(), SommenmakerDocClass_523::CELL_WIDTH);
        }
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
