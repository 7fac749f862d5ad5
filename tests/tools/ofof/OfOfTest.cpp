/*
 * Plays the either-or spelling tool with clicks and simulated time, and checks its counts, its
 * series and its saved state. A choice is counted at once and leaves a step pending that brings
 * the next item after 500 ms, which is why the tests advance 600 ms between answers. An item
 * answered wrong comes back until it is right; at the finish the two option buttons show the right
 * and wrong counts. Saved states are read as JSON, and an altered one can be opened again through
 * readTool.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/data/Values.h"
#include "tools/ofof/OfOf2DocClass_519.h"
#include "tools/ofof/views/dropContainer.h"
#include "tools/ofof/views/itemContainer.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/practice/ZdProgressPractice.h"

#include <QJsonArray>

namespace vistrel {
namespace {

// The helpers take the host as an argument, so after a reopen a test passes the new one and
// nothing here goes stale.
class EitherOr : public ToolTest {
protected:
    static Ref<OfOf2DocClass_519> tool(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<OfOf2DocClass_519>();
    }
    static QJsonObject saved(const Ref<StageObjectTool>& host)
    {
        return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
    }
    /// The button that carries the right, or the wrong, option of the item shown.
    static Ref<ZdButton> option(const Ref<StageObjectTool>& host, bool right)
    {
        const auto view = tool(host)->itemView();
        const auto a = tool(host)->optionButton(1);
        // The first button is taken if its verdict is the one asked for, otherwise the second. If
        // the first carries the right option and a wrong one is wanted, true does not equal false,
        // so the second is returned. This relies on one of the two being right and the other
        // wrong.
        return view->checkValue(a->text()) == right ? a : tool(host)->optionButton(2);
    }
    /// A check box answers on its box.
    void tick(const QString& name)
    {
        // The point lies 10 in from the left edge, at mid height, so it meets the box and not the
        // label beside it.
        const QRectF bounds = findByName(name)->getBounds(stage);
        click(QPointF(bounds.left() + 10, bounds.center().y()));
    }
    void answer(const Ref<StageObjectTool>& host, bool right)
    {
        click(option(host, right));
        advance(600ms);
    }
    /// Items of two categories, the second of which has none.
    static void oneCategoryOnly(QJsonObject& config)
    {
        // The leading 0 puts all three rows in the first category. The last number picks the
        // option that fills the gap: "_at" with 1 takes "c" for cat, "_ite" with 2 takes "k" for
        // kite.
        config["images"] = QJsonArray{QJsonArray{0, "cat", "cat.svg", "_at", "c", "k", 1},
                                      QJsonArray{0, "kite", "kite.svg", "_ite", "c", "k", 2},
                                      QJsonArray{0, "../../../etc/passwd", "x", "_", "a", "b", 1}};
    }
};

TEST_F(EitherOr, ARightChoiceFillsTheWordAndAWrongOneComesBackLater)
{
    const auto host = placeTool(519);
    const auto app = tool(host);
    const int total = app->series().total();
    EXPECT_EQ(total, 8) << "only the first category is on at start";
    EXPECT_TRUE(waitFor([&] { return app->itemView()->hasPicture(); }));
    advance(1s);
    saveScreenshot("either-or");

    const QString first = app->itemView()->getWord();
    click(option(host, false));
    EXPECT_EQ(app->wrongCount(), 1);
    EXPECT_FALSE(app->itemView()->gapWord()->filled());
    // A second press on either button counts nothing.
    click(app->optionButton(1));
    click(app->optionButton(2));
    EXPECT_EQ(app->wrongCount() + app->goodCount(), 1);
    saveScreenshot("either-or-wrong");
    advance(600ms);
    EXPECT_NE(app->itemView()->getWord(), first) << "the next item follows after 500 ms";

    // Round the series: the wrong one comes back, the right ones do not.
    std::set<QString> rightWords;
    // Eight turns are enough: the seven items not yet seen right away plus the one answered wrong.
    // The bound also ends the loop if the tool never finishes.
    for (int turn = 0; turn < total && !app->finished(); ++turn) {
        const QString word = app->itemView()->getWord();
        EXPECT_FALSE(rightWords.contains(word));
        click(option(host, true));
        // After the last right answer the finish may already be on, so a filled gap is not
        // required then.
        EXPECT_TRUE(app->itemView()->gapWord()->filled() || app->finished());
        rightWords.insert(word);
        // Progress follows the right answers: 2 of 8 give 0.25, and the earlier wrong answer adds
        // nothing.
        EXPECT_DOUBLE_EQ(app->progressBar()->progress(), double(app->goodCount()) / total);
        advance(600ms);
    }
    EXPECT_TRUE(rightWords.contains(first));
    ASSERT_TRUE(app->finished());
    EXPECT_EQ(app->optionButton(1)->text(), QString::number(total));
    EXPECT_EQ(app->optionButton(2)->text(), "1");
    EXPECT_FALSE(app->optionButton(1)->buttonEnabled());
    saveScreenshot("either-or-finish");

    click(findByName("show_result"));
    // Eight right answers and one wrong make nine results, numbered from 0, so the last has the
    // total, 8, as its number.
    EXPECT_TRUE(findByName("result0") && findByName(QString("result%1").arg(total)));
    EXPECT_TRUE(findByName("answered")) << "the wrong answer shows as answered, in red";
    saveScreenshot("either-or-results");
    host->destroy();
}

TEST_F(EitherOr, TheAmountAndTheCategoriesMakeTheSeries)
{
    const auto host = placeTool(519);
    const auto app = tool(host);
    click(findByName("settings"));
    advance(1s);
    ASSERT_TRUE(findByName("settingsFlyout"));
    EXPECT_LE(findByName("settingsFlyout")->getBounds(stage).right(), host->getBounds(stage).right() + 1);
    tick("checkboxAll");
    EXPECT_GT(app->series().total(), 30);
    tick("checkbox10");
    EXPECT_EQ(app->series().total(), 10);
    saveScreenshot("either-or-settings");
    // The box that is on stays on, and starts a new series.
    answer(host, true);
    EXPECT_FALSE(findByName("settingsFlyout")) << "an answer closes the settings";
    click(findByName("settings"));
    advance(1s);
    tick("checkbox10");
    EXPECT_TRUE(findByName("checkbox10").as<ZdCheckbox>()->selected());
    // The answer given before is gone, which shows that a new series began although the box did
    // not change.
    EXPECT_EQ(app->goodCount(), 0);
    // Turning every category off turns the first one on again, and the amount back to all.
    tick("checkboxAll");
    EXPECT_TRUE(findByName("category0").as<ZdCheckbox>()->selected());
    EXPECT_TRUE(findByName("checkboxUnlimit").as<ZdCheckbox>()->selected());
    // Eight again, as at the start: the first category in full, with the limit of 10 lifted.
    EXPECT_EQ(app->series().total(), 8);
    host->destroy();
}

TEST_F(EitherOr, ThePendingStepEndsWithARestartAnArrowOrTheTool)
{
    const auto host = placeTool(519);
    const auto app = tool(host);
    // Each of the three interrupts must cancel the step left by a wrong answer: starting again,
    // moving on by the arrow, and choosing another amount.
    for (const char* interrupt : {"opnieuw", "ofof_icon_nextPage", "checkbox20"}) {
        SCOPED_TRACE(interrupt);
        click(option(host, false));
        EXPECT_TRUE(app->stepPending());
        if (QString(interrupt) == "checkbox20") {
            click(findByName("settings"));
            // The box can be reached only with the settings open. The wait stays at 200 ms, below
            // the 500 ms of the step, so the step is still pending when the box is ticked.
            advance(200ms);
        }
        if (QString(interrupt) == "checkbox20")
            tick(interrupt);
        else
            click(findByName(interrupt));
        EXPECT_FALSE(app->stepPending());
        // Read after the interrupt, which may itself change the item. The second that follows
        // outlasts the step, so one left running would show as another word.
        const QString shown = app->itemView()->getWord();
        advance(1s);
        EXPECT_EQ(app->itemView()->getWord(), shown) << "no second move";
        EXPECT_EQ(app->statusClick(), 0);
        if (findByName("settingsFlyout"))
            click(findByName("settings"));
        advance(1s);
    }
    // This time the tool goes while its step is pending, and the time that passes afterwards must
    // not reach it.
    click(option(host, true));
    host->destroy();
    advance(1s);
}

TEST_F(EitherOr, CategoriesWithoutItemsGiveAnEmptySeriesAndNoHang)
{
    changeConfig(519, oneCategoryOnly);
    const auto host = placeTool(519);
    const auto app = tool(host);
    EXPECT_EQ(app->series().total(), 3);
    click(findByName("settings"));
    advance(1s);
    // The second category goes on before the first goes off. The other way round no category would
    // be on for a moment, and the first would be turned on again.
    tick("category1");
    tick("category0");
    EXPECT_EQ(app->series().total(), 0);
    EXPECT_EQ(app->itemView()->getWord(), "");
    EXPECT_FALSE(app->optionButton(1)->buttonEnabled());
    click(findByName("ofof_icon_nextPage"));
    click(app->optionButton(1));
    EXPECT_EQ(app->goodCount() + app->wrongCount(), 0);
    host->destroy();
}

TEST_F(EitherOr, AStateSavedMidAnswerOrAtTheFinishReopensAsItWas)
{
    // A reopened item still knows its whole word, for the result list.
    auto host = placeTool(519);
    // Read before the reopen, so the stored answer is compared with the word of the original item
    // and not with what the reopened one reports.
    const QString whole = tool(host)->itemView()->getCorrectWord();
    host = reopen(host);
    click(option(host, false));
    ASSERT_FALSE(tool(host)->storedList().empty());
    EXPECT_EQ(tool(host)->storedList().back().first, whole);
    host->destroy();

    host = placeTool(519);
    click(option(host, true));
    // Saved straight after the click, with no time advanced, so the state holds an answer whose
    // step has not yet run.
    const QJsonObject midAnswer = saved(host);
    EXPECT_EQ(midAnswer["currentData"]["statusClick"].toInt() != 0, true);
    host->destroy();

    host = onceReady(readTool(519, midAnswer));
    auto app = tool(host);
    EXPECT_EQ(app->goodCount(), 1) << "the answer is not counted twice";
    EXPECT_TRUE(app->itemView()->gapWord()->filled());
    // The answer still stands after reopening, so the options take no press that could count the
    // item again.
    EXPECT_FALSE(app->optionButton(1)->mouseEnabled());
    advance(1s);
    EXPECT_EQ(app->goodCount(), 1);
    // The settings and counts come back as they were.
    EXPECT_EQ(saved(host)["settings"], midAnswer["settings"]);
    click(findByName("ofof_icon_nextPage"));
    // The bound of 20 is well above the 8 items of the series, and serves to end the loop if the
    // finish is never reached.
    for (int turn = 0; turn < 20 && !app->finished(); ++turn) {
        click(option(host, true));
        advance(600ms);
    }
    host = reopen(host);
    app = tool(host);
    EXPECT_TRUE(app->finished());
    EXPECT_TRUE(findByName("show_result")->visible());
    EXPECT_EQ(app->optionButton(1)->text(), QString::number(app->goodCount()));
    host->destroy();
}

TEST_F(EitherOr, TheEmptyGapGivesNoHintOfTheRightSpelling)
{
    const auto gap = make<dropContainer>();
    gap->setOptions({"i", "mm"});
    double widths[2];
    for (const int right : {0, 1}) {
        // The same word is laid out twice, once with the narrow option right and once with the
        // wide one. Equal widths mean that the gap does not depend on which is right.
        gap->setGoodValue(right == 0 ? "i" : "mm");
        gap->setWoord("b_g");
        widths[right] = gap->width();
    }
    EXPECT_DOUBLE_EQ(widths[0], widths[1]);
    gap->showWord();
    // The wide option was set last, so even "mm" takes less room than the open gap.
    EXPECT_LT(gap->width(), widths[1]) << "a filled gap closes round its letters";
}

TEST_F(EitherOr, ADocumentChoosesNoPictureOutsideTheList)
{
    changeConfig(519, oneCategoryOnly);
    auto host = placeTool(519);
    // Serves as the pattern for all cases: each replaces the item and the count in currentData and
    // leaves the rest as it was saved.
    QJsonObject state = saved(host);
    host->destroy();
    struct Case {
        QString url;
        QString picture;
    };
    // A picture is kept if its name is in the configured list. That holds for cat.svg and for x,
    // the picture of the third row; the other two come back with an empty address.
    for (const Case& c : {Case{"image/cat.svg", "cat.svg"}, Case{"image/../../secret.svg", ""},
                          Case{"http://elsewhere/x.svg", ""}, Case{"image/x", "x"}}) {
        QJsonObject current = state["currentData"].toObject();
        current["wItem"] =
            QJsonObject{{"word", "_at"}, {"imgUrl", c.url}, {"opt1", "c"}, {"opt2", "k"}, {"correct", 1}};
        current["goedCount"] = 1e9;
        state["currentData"] = current;
        host = onceReady(readTool(519, state));
        // The count of 1e9 in the state is brought down to 400.
        EXPECT_EQ(tool(host)->goodCount(), 400);
        const QJsonObject again = saved(host);
        EXPECT_EQ(again["currentData"]["wItem"]["imgUrl"].toString(), c.picture.isEmpty() ? "" : "image/" + c.picture)
            << c.url.toStdString();
        host->destroy();
    }
}

TEST_F(EitherOr, EachLocaleHasItsOwnSpellings)
{
    // Set before the tool is placed, so that it starts with the German items.
    UserConfig::locale = "de_DE";
    const auto host = placeTool(519);
    EXPECT_TRUE(waitFor([&] { return tool(host)->itemView()->hasPicture(); }));
    advance(1s);
    // Either spelling may stand on the first button, so both are accepted.
    EXPECT_TRUE(tool(host)->optionButton(1)->text() == "ei" || tool(host)->optionButton(1)->text() == "ai");
    click(findByName("settings"));
    advance(1s);
    EXPECT_TRUE(findByText("ei / ai") && findByText("e / ä"));
    // The settings stand over the tool, not past its right edge.
    ASSERT_TRUE(findByName("settingsFlyout"));
    EXPECT_LE(findByName("settingsFlyout")->getBounds(stage).right(), host->getBounds(stage).right() + 1);
    saveScreenshot("either-or-de");
    host->destroy();
}

} // namespace
} // namespace vistrel
