/*
 * Reads saved votes from sample XML, clicks their buttons and compares the counts, rows, window
 * bounds and visible text with what each sample holds. open() turns a sample into a tool and
 * leaves its host in a shared member, which later steps use to move or destroy it; pupilRows()
 * goes on from there to the list. Clicks are followed by an advance of one second before the
 * outcome is read. The later tests turn to odd input: too many answers, overlong text, a state
 * without votes and one that cannot be parsed.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "toolFramework/taviro/vote/TaviroVistrelQuizMasterResults.h"
#include "toolFramework/taviro/vote/ZdListItemData.h"
#include "tools/voteSavedDataTool/VoteSavedDataToolDocClass_524.h"
#include "widgets/ui/buttons/ZdButtonRightText.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

#include <QFile>
#include <QTextBoundaryFinder>

#include <optional>

namespace vistrel {
namespace {

using testing::ElementsAre;
using testing::Pair;

class SavedVote : public ToolTest {
protected:
    /// The sample, placed where it was saved or at `at` on the page.
    Ref<VoteSavedDataToolDocClass_524> open(const QString& sample, std::optional<QPointF> at = {})
    {
        QFile file(QString(VISTREL_TEST_DATA) + "/524-" + sample + ".xml");
        // Throwing ends the test with the sample's name, where an empty element would fail further
        // on with less to go by.
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("no sample " + sample.toStdString());
        QString element = QString::fromUtf8(file.readAll());
        // The text to replace must stand in the sample exactly like this. A sample saved at
        // another place would stay there without an error, and the test would run at the wrong
        // position. With (900, 540) the element reads x="900" y="540".
        if (at)
            element.replace(R"(x="345" y="88")", QString(R"(x="%1" y="%2")").arg(at->x()).arg(at->y()));
        host = onceReady(readTool(element));
        advance(1s);
        return host->tool().as<VoteSavedDataToolDocClass_524>();
    }

    // Belongs to the sample opened last. A second open() overwrites it, so a test with two votes
    // on the page has to keep the tools themselves.
    Ref<StageObjectTool> host;
    /// The pupils' rows of a sample's saved vote, its window open on them.
    std::vector<Ref<ZdListItemData>> pupilRows(const QString& sample)
    {
        const auto tool = open(sample);
        click(tool->openButton());
        advance(1s);
        // The window opens on the chart, so the rows are looked up after switching to the list.
        click(findByText("Pupils"));
        advance(1s);
        return findAll<ZdListItemData>();
    }
};

TEST_F(SavedVote, ItsButtonOpensTheChartAndTheListAsTheyWereSaved)
{
    const auto tool = open("labels");
    const auto button = tool->openButton();
    EXPECT_EQ(button->buttonWidth(), VoteSavedDataToolDocClass_524::DATED_BUTTON_WIDTH);
    EXPECT_EQ(button->height(), 27);
    EXPECT_EQ(button->rightTextFieldText(), "(16-03-2020 09:08:30)") << "in local time, which is UTC here";
    EXPECT_FALSE(tool->window()->visible());

    click(button);
    advance(1s);
    EXPECT_FALSE(button->visible()) << "the button hides while the window is open";
    EXPECT_TRUE(tool->window()->visible());
    EXPECT_EQ(tool->window()->windowWidth(), 217);
    EXPECT_EQ(tool->window()->windowHeight(), 363);
    EXPECT_THAT(tool->results()->counts(), ElementsAre(2, 1)) << "the answer outside the vote counts nowhere";
    // Two of the three counted votes make 66.666...%, cut after two decimals; rounding would give
    // 66.67%. The answer outside the vote is not in the total either, or two votes would come to
    // 50%.
    EXPECT_TRUE(findByText("66.66%"));
    EXPECT_TRUE(findByText("33.33%"));
    EXPECT_TRUE(findByText("Bar chart"));
    saveScreenshot("tool-524-open");
    EXPECT_THAT(tool->results()->rows(),
                ElementsAre(Pair("Ann", "Yes"), Pair("Bo & <Cem> \"Jr\"", "Yes"), Pair("Dan", "No")))
        << "nor is it listed";
    click(findByText("Pupils"));
    advance(1s);
    EXPECT_TRUE(findByText("Bo & <Cem> \"Jr\"")) << "a name is plain text";
    saveScreenshot("tool-524-pupils");

    tool->closeWindow();
    advance(1s);
    EXPECT_TRUE(button->visible());
}

TEST_F(SavedVote, ItsWindowOpensWholeOnThePageWhereverTheButtonStands)
{
    const QRectF page = *ZdFlyoutArea::pageOnStage();
    // The button's left end 200 short of the page's right edge: the rest of it lies in the faded margin.
    const auto againstTheRightEdge = [&](const Ref<VoteSavedDataToolDocClass_524>& tool) {
        const QPointF button = tool->openButton()->localToGlobal({0, 0});
        // The target and the button are points on the stage, while the host's position is measured
        // in its parent. Converting both points before subtracting gives a shift in the parent's
        // units, which stays right when the page is scaled: at scale 2, 100 on the stage is 50 in
        // the parent.
        const auto parent = host->parent();
        host->setPosition(host->position() + parent->globalToLocal({page.right() - 200, page.center().y()}) -
                          parent->globalToLocal(button));
    };
    // The first place lies towards the bottom right, the second has room for the window, and the
    // third is moved against the right edge before its button is clicked. Its y of 100 is what the
    // checks below recognise it by.
    for (const QPointF at : {QPointF(900, 540), QPointF(0, 0), QPointF(300, 100)}) {
        const auto tool = open("labels", at);
        if (at.y() == 100)
            againstTheRightEdge(tool);
        click(tool->openButton());
        advance(1s);
        ASSERT_TRUE(tool->window()->visible()) << at.x();
        const QRectF shown = tool->window()->getBounds(stage);
        // Page and window are both in stage coordinates; one unit of slack on each side allows for
        // rounding.
        EXPECT_TRUE(page.adjusted(-1, -1, 1, 1).contains(shown))
            << at.x() << ": " << shown.left() << " " << shown.top() << " " << shown.right() << " " << shown.bottom()
            << " on a page ending at " << page.right() << " " << page.bottom();
        EXPECT_LE(shown.bottom(), stage->stageHeight() - 45) << at.x() << ": clear of the menu bar";
        // A point is null when both coordinates are zero, which here is the second place. The
        // window's position is relative to its parent, so (0, 0) means it was not shifted.
        if (at.isNull())
            EXPECT_EQ(tool->window()->position(), QPointF()) << "where there is room, it opens at the button";
        else
            saveScreenshot(at.y() == 100 ? "tool-524-open-right-edge" : "tool-524-open-bottom-right");
        // An open window could cover the button that the next round clicks.
        tool->closeWindow();
        advance(1s);
    }
}

TEST_F(SavedVote, ItsOpenWindowLiesOverAVoteSavedLater)
{
    const auto first = open("labels", QPointF(300, 100));
    const auto later = open("labels", QPointF(300, 250));
    click(first->openButton());
    advance(1s);
    const QPointF onLaterButton = centerOf(later->openButton());
    // Without this overlap the click below would miss the first window and prove nothing about
    // which of the two lies on top.
    ASSERT_TRUE(first->window()->getBounds(stage).contains(onLaterButton));
    saveScreenshot("tool-524-over-a-later-vote");
    click(onLaterButton);
    advance(1s);
    EXPECT_FALSE(later->window()->visible()) << "the press went to the open window";
    first->closeWindow();
    advance(1s);
    // The same point as before now reaches the button, so it was the open window that kept the
    // first press from it.
    click(onLaterButton);
    advance(1s);
    EXPECT_TRUE(later->window()->visible());
}

TEST_F(SavedVote, ColoursShowTheirSwatchesAndNames)
{
    const auto tool = open("colours");
    click(tool->openButton());
    advance(1s);
    // Counts follow the order of the answers, not that of the pupils: Blue comes first with Bo's
    // one vote, then Orange with the two of Ann and Cem, although Ann is listed first.
    EXPECT_THAT(tool->results()->counts(), ElementsAre(1, 2));
    EXPECT_THAT(tool->results()->rows(), ElementsAre(Pair("Ann", "Orange"), Pair("Bo", "Blue"), Pair("Cem", "Orange")));
    saveScreenshot("tool-524-colours");
}

TEST_F(SavedVote, ColoursOutsideWhatAColourCanBeOpenAsColoursAndSaveAsTheyWereRead)
{
    const auto tool = open("odd-colours");
    click(tool->openButton());
    advance(1s);
    EXPECT_THAT(tool->results()->counts(), ElementsAre(1, 1, 1));
    EXPECT_THAT(tool->results()->rows(), ElementsAre(Pair("Ann", "Below"), Pair("Bo", "Past"), Pair("Cem", "Word")));
    const QString saved = tool->saveState();
    // The state is percent-encoded: this piece decodes to color":-1, and the next to
    // "color":"teal". The number must stay a number and the word a quoted string, neither forced
    // into a valid colour.
    EXPECT_TRUE(saved.contains("color%22%3A-1%2C")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("%22color%22%3A%22teal%22")) << saved.toStdString();
}

TEST_F(SavedVote, AStateWithMoreAnswersThanAVoteShowsTheSixAVoteCanHave)
{
    for (const QString sample : {"too-many-labels", "too-many-colours"}) {
        const auto tool = open(sample);
        click(tool->openButton());
        advance(1s);
        EXPECT_EQ(tool->results()->counts().size(), 6u) << sample.toStdString();
        EXPECT_EQ(tool->results()->rows().size(), 1u) << "the answer past the sixth is not listed";
        saveScreenshot("tool-524-" + sample);
        // Takes the open window away before the next sample's button is clicked.
        host->destroy();
    }
}

TEST_F(SavedVote, ANameTooLongForItsRowEndsInAnEllipsisBeforeTheAnswer)
{
    const auto rows = pupilRows("long-name");
    // Each flag is one character to the reader but two code points of two UTF-16 units each, so
    // the second name is 5 + 12 * 4 = 53 units long.
    const QStringList names{"Maximiliana Wilhelmina Featherstonehaugh", "Noor " + QString("🇳🇱").repeated(12)};
    ASSERT_EQ(rows.size(), std::size_t(names.size()));
    for (std::size_t each = 0; each < rows.size(); ++each) {
        const QString& name = names.at(qsizetype(each));
        EXPECT_EQ(rows.at(each)->text(), name) << "the row keeps the whole name";
        const QString shown = rows.at(each)->shownText();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1))) << shown.toStdString();
        // Shortened between two characters as the reader sees them, not through a flag or a surrogate pair.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
        // Positions count UTF-16 units. In the second name 5, 9 and 13 are boundaries; 7 would
        // split a flag into its two letters and 6 would split a surrogate pair.
        characters.setPosition(shown.chopped(1).size());
        EXPECT_TRUE(characters.isAtBoundary()) << shown.toStdString();
        const auto field = findByText(shown).as<TextField>();
        ASSERT_TRUE(field);
        // The field keeps a gutter on both sides of its text, so the ellipsis has to fit in what
        // is left between them.
        EXPECT_LE(field->textWidth(), field->width() - 2 * TextField::GUTTER);
    }
    saveScreenshot("tool-524-long-name");
}

TEST_F(SavedVote, AnAnswerTooLongForItsRowEndsInAnEllipsisAndTheNameStandsWhole)
{
    const auto rows = pupilRows("long-answer");
    ASSERT_EQ(rows.size(), 1U);
    // data() gives the answer as the row shows it, already shortened, so the whole answer is
    // spelled out here to compare with.
    const QString answer = "Not true at all, not even a little", shown = rows.front()->data();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && answer.startsWith(shown.chopped(1))) << shown.toStdString();
    const auto field = findByText(shown).as<TextField>();
    ASSERT_TRUE(field);
    EXPECT_LE(field->textWidth(), field->width() - 2 * TextField::GUTTER);
    EXPECT_EQ(rows.front()->shownText(), "Ann");
}

TEST_F(SavedVote, TheWheelOverTheListOfAClassScrollsItAndBack)
{
    const auto rows = pupilRows("class");
    ASSERT_EQ(rows.size(), 30U);
    const auto tool = host->tool().as<VoteSavedDataToolDocClass_524>();
    const auto areas = findAll<ZdThrowScroll>();
    ASSERT_EQ(areas.size(), 1U);
    const QRectF shown = areas.front()->getBounds(stage);
    const auto& first = rows.front();
    const auto& last = rows.back();
    // Kept as a number, because the row's bounds change as the list scrolls.
    const double top = first->getBounds(stage).top();
    wheel(first->getBounds(stage).center(), -3);
    advance(1s);
    EXPECT_LT(first->getBounds(stage).top(), top - 20) << "the list follows the wheel over its rows";
    const auto bar = areas.front()->scrollBar();
    EXPECT_TRUE(bar->active()) << "its bar shows that there is more";
    // It lies inside the window, beside the rows.
    const QRectF barShown = bar->getBounds(stage);
    EXPECT_TRUE(tool->window()->getBounds(stage).contains(barShown));
    EXPECT_LE(first->getBounds(stage).right(), barShown.left());
    // Far more than thirty rows need, so that the list has to stop at its end by itself.
    wheel(shown.center(), -100);
    advance(1s);
    EXPECT_LE(last->getBounds(stage).bottom(), shown.bottom() + 1) << "down to the last pupil, and no further";
    // Together with the line above, this holds the last row's bottom between one row's height
    // above the area's lower edge and one unit below it. A list that scrolled on into empty space
    // would fail here.
    EXPECT_GE(last->getBounds(stage).bottom(), shown.bottom() - ZdListItemData::SIZE.height());
    wheel(shown.center(), 100);
    advance(1s);
    EXPECT_EQ(first->getBounds(stage).top(), top);
}

/// A teacher signed in as a user of the United States reads dates month first.
class SavedVoteInTheUnitedStates : public SavedVote {
protected:
    // Replaces the inherited SetUp instead of adding to it, so this one call has to start the
    // whole board.
    void SetUp() override { startBoard({.locale = "en_US"}); }
};

TEST_F(SavedVoteInTheUnitedStates, AStateBeforeAnyVoteShowsItsDateAndAnEmptyWindowAndNoDateKeepsTheButtonNarrow)
{
    auto tool = open("before-any-vote");
    // The 16th cannot be taken for a month, so a swapped order of day and month would show.
    EXPECT_EQ(tool->openButton()->rightTextFieldText(), "(03/16/2020 09:00:00)");
    click(tool->openButton());
    advance(1s);
    EXPECT_TRUE(tool->results()->counts().empty());
    EXPECT_TRUE(tool->results()->rows().empty());
    host->destroy();

    tool = open("no-date");
    EXPECT_EQ(tool->openButton()->buttonWidth(), VoteSavedDataToolDocClass_524::BUTTON.width());
    EXPECT_EQ(tool->openButton()->rightTextFieldText(), "");
}

TEST_F(SavedVote, AStateThatIsNoJsonIsLoggedAndSavedBackUntouched)
{
    // The state is encoded twice inside the attribute: %257B becomes %7B when the element's
    // content is decoded, and { when the attribute is. What remains is {broken, which does not
    // parse as JSON.
    const QString element = R"(<object objectType="externalApplication" locked="false" linkTo="" id="524" )"
                            R"(domain="own" saveStateEnabled="true" x="0" y="0" scaleX="1" scaleY="1" rotation="0" )"
                            R"(order="0"><![CDATA[%3CsaveState%3E%3CsavedData%20data%3D%22%257Bbroken%22%20/%3E)"
                            R"(%3C/saveState%3E]]></object>)";
    host = onceReady(readTool(element));
    advance(1s);
    const auto tool = host->tool().as<VoteSavedDataToolDocClass_524>();
    EXPECT_TRUE(tool->openButton()->visible());
    // The attribute comes back with its own encoding intact, %7B and not {, so a state that could
    // not be read is not lost by saving the lesson.
    EXPECT_EQ(tool->saveState(), R"(<saveState><savedData data="%7Bbroken" /></saveState>)");
}

TEST_F(SavedVote, DeletedToolsAreNotAskedToChangeLanguage)
{
    open("letters");
    host->destroy();
    advance(2s);
    UserConfig::locale = "de_DE";
    // Nothing is compared here: the test passes when this call gets by the destroyed tool without
    // a crash or an exception.
    Config::resetLanguageOfAll();
}

} // namespace
} // namespace vistrel
