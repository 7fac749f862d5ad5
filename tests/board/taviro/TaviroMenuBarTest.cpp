/*
 * Checks where the bar sits, how tall it gets and which callbacks it fires. The fixture builds one
 * bar with a collapsed height of 108; the tests hand it models through setData, open, expand or
 * close it, and move time on with advance so that animations can run. The models' callbacks append
 * "title:what" to one shared log, so the order of its entries is the order of the calls. Sizes
 * measured on the stage are multiplied by the app scale, while the heights the bar reports itself
 * are unscaled.
 */
#include "board/view/taviro/TaviroMenuBar.h"
#include "board/view/menus/MainMenuBar.h"
#include "boardSupport/BoardTest.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "toolFramework/taviro/ITaviroMenuContent.h"
#include "toolFramework/taviro/TaviroMenuBarModel.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {
namespace {

using testing::ElementsAre;

/// An activity's content: a block that counts its destruction.
class Content final : public Sprite, public ITaviroMenuContent {
public:
    // 205 equals the bar's maxContentWidth. The default height of 300 is more than the 60 that a
    // collapsed bar leaves for content.
    explicit Content(double height = 300) { graphics().fillRect({0, 0, 205, height}, 0xFF0000); }
    void activateListeners(bool) override {}
    // Only counts, which lets a test tell content that was just taken out of the bar (0) from
    // content destroyed on request (1).
    void destroy() override { ++destroyed; }
    int destroyed = 0;
};

class TaviroMenuBarTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        bar = make<TaviroMenuBar>({.holder = app->taviroHolder, .stage = stage, .icons = app, .collapsedHeight = 108});
    }

    /// A model whose callbacks write into the log.
    Ref<TaviroMenuBarModel> model(const QString& name, const Ref<Content>& content = {})
    {
        auto made = make<TaviroMenuBarModel>();
        made->title = name;
        made->content = content;
        // The closure copies name but keeps only the pointer in what, so callers must pass string
        // literals.
        const auto note = [this, name](const char* what) {
            return Callback<void()>(unowned, [this, name, what] { log << name + ":" + what; });
        };
        made->onOpened = note("opened");
        made->onClosed = note("closed");
        made->onCloseAccepted = note("accepted");
        // Nothing here should trigger this one; the test that swaps models ends by checking that
        // no "slider" entry was written.
        made->onSliderContentHeightChanged = note("slider");
        return made;
    }

    double scale() const { return Config::appScale; }
    QRectF onStage() const { return bar->getBounds(stage); }

    Ref<TaviroMenuBar> bar;
    QStringList log;
};

TEST_F(TaviroMenuBarTest, ItHangsAtTheRightEdgeBelowTheTabsAndSlidesInAndOut)
{
    bar->setData(model("vote"));
    // The first argument asks for the expanded state, the second for the animation. With false as
    // the second, the bar is in its final place when the call returns.
    bar->open(false, true);
    EXPECT_EQ(bar->parent(), app->taviroHolder);
    advance(300ms);
    // At rest the left edge lies 220 scaled units from the right of the stage, 215 of width plus
    // the margin of 5. Half-way through the slide it is still further right, and onOpened waits
    // for the end.
    EXPECT_GT(onStage().left(), stage->stageWidth() - 220 * scale());
    EXPECT_TRUE(log.isEmpty());
    advance(300ms);
    EXPECT_THAT(log, ElementsAre("vote:opened"));

    const double s = scale();
    EXPECT_NEAR(onStage().right(), stage->stageWidth() - 5 * s, 0.5);
    EXPECT_NEAR(onStage().width(), 215 * s, 1.5);
    EXPECT_NEAR(onStage().top(), 5 + Config::topBarMenuSize, 0.5);
    EXPECT_NEAR(onStage().height(), 108 * s, 1.5);
    EXPECT_DOUBLE_EQ(bar->maxContentWidth(), 205);
    // 48 of the bar's height is not for content, so a collapsed bar of 108 leaves 60.
    EXPECT_DOUBLE_EQ(bar->maxContentHeight(), 108 - 48);
    const auto close = findByName("taviroMenuBarClose");
    EXPECT_NEAR(close->getBounds(stage).width(), 27 * s, 0.5);
    EXPECT_NEAR(close->getBounds(stage).top() - onStage().top(), 5 * s, 0.5);

    // The light blue panel, its house blue outline, and the stage beyond its right edge.
    const QPointF inside(onStage().left() + 20 * s, onStage().bottom() - 20 * s);
    EXPECT_EQ(pixel(inside), Rgb(0xDEE8F3));
    EXPECT_EQ(pixel({onStage().left() + 0.5, inside.y()}), Rgb(0x2266AF));
    saveScreenshot("taviro-menu-bar");

    bar->toggle();
    advance(600ms);
    EXPECT_THAT(log, ElementsAre("vote:opened", "vote:closed"));
    // A closed bar leaves the display list altogether. The model stays, so the next toggle opens
    // it again, collapsed.
    EXPECT_FALSE(bar->parent());
    bar->toggle();
    advance(600ms);
    EXPECT_TRUE(bar->isOpen());
    EXPECT_FALSE(bar->expanded());
}

TEST_F(TaviroMenuBarTest, ExpandingReachesTheMenuBarOrTheEdgesOrTheContentsHeight)
{
    const double s = scale(), height = stage->stageHeight();
    bar->setData(model("vote", make<Content>()));
    bar->open(false, false);
    bar->expand();
    advance(600ms);
    EXPECT_NEAR(onStage().top(), 5 + Config::topBarMenuSize, 0.5);
    // The bottom stays 35 scaled units plus 5 pixels above the stage's edge, which keeps it clear
    // of the menu bar.
    EXPECT_NEAR(onStage().bottom(), height - 5 - 35 * s, 1.5);
    EXPECT_LE(onStage().bottom(), app->menubar->stageBounds().top());

    const auto over = model("send");
    over->expandOverMenuBar = true;
    bar->setData(over);
    bar->open(true, true);
    // Expanding over the menu bar moves the bar from its holder to the stage itself, where it may
    // run from 5 to height - 5.
    EXPECT_EQ(bar->parent(), stage);
    advance(600ms);
    EXPECT_NEAR(onStage().top(), 5, 0.5);
    EXPECT_NEAR(onStage().bottom(), height - 5, 1.5);
    // A collapse half-way through an expansion shrinks from where it got to, and the bar goes back below the tabs.
    bar->collapse(false);
    bar->expand();
    advance(300ms);
    const double halfWay = bar->barHeight();
    EXPECT_GT(halfWay, 108);
    bar->collapse();
    advance(100ms);
    // The height must lie between 108 and halfWay 100 ms into the collapse. A collapse that
    // started from the full height would show up here as a value above halfWay.
    EXPECT_LT(bar->barHeight(), halfWay);
    EXPECT_GT(bar->barHeight(), 108);
    advance(600ms);
    EXPECT_DOUBLE_EQ(bar->barHeight(), 108);
    EXPECT_NEAR(onStage().top(), 5 + Config::topBarMenuSize, 0.5);

    bar->setData(model("mind", make<Content>()));
    bar->open(false, false);
    // Asking for 200 gives a bar of 243, and the usual 48 less leaves 195 for content.
    bar->expand(200, false);
    EXPECT_DOUBLE_EQ(bar->barHeight(), 243);
    EXPECT_DOUBLE_EQ(bar->maxContentHeight(), 195);
    resize({1024, 700});
    // A height that was asked for outlives a resize, and below also a close and reopen; an
    // automatic one is worked out anew from the stage.
    EXPECT_DOUBLE_EQ(bar->barHeight(), 243);
    EXPECT_NEAR(onStage().right(), 1024 - 5 * scale(), 0.5);
    EXPECT_NEAR(onStage().width(), 215 * scale(), 1.5);
    bar->close(false);
    bar->open(true, false);
    EXPECT_DOUBLE_EQ(bar->barHeight(), 243);
}

TEST_F(TaviroMenuBarTest, AnAutomaticHeightFollowsTheStage)
{
    bar->setData(model("vote"));
    bar->open(true, false);
    resize({1024, 640});
    EXPECT_NEAR(onStage().bottom(), 640 - 5 - 35 * scale(), 1.5);
    EXPECT_NEAR(onStage().top(), 5 + Config::topBarMenuSize, 0.5);
}

TEST_F(TaviroMenuBarTest, ANewModelClosesTheBarAndTakesThePreviousContentOut)
{
    const auto first = make<Content>(), second = make<Content>();
    auto vote = model("vote", first);
    bar->setData(vote);
    bar->open(true, false);
    ASSERT_TRUE(first->stage());

    auto send = model("send", second);
    // Zero means that the model has no wish of its own, so the bar keeps its 108.
    send->collapsedHeight = 0;
    send->destroyContentOnClose = true;
    bar->setData(send);
    // No time has passed since setData, so the old model hears of the close before that call
    // returns, even though the bar was open.
    EXPECT_THAT(log, ElementsAre("vote:opened", "vote:closed"));
    EXPECT_FALSE(bar->isOpen());
    EXPECT_FALSE(first->parent());
    // The first model did not set destroyContentOnClose, so its content is only detached and could
    // be shown again.
    EXPECT_EQ(first->destroyed, 0);
    EXPECT_DOUBLE_EQ(bar->collapsedHeight(), 108);

    bar->open(false, false);
    EXPECT_TRUE(second->stage());
    bar->close(true);
    advance(600ms);
    EXPECT_EQ(second->destroyed, 1);
    // The model lets go of its content as well, so it no longer refers to a destroyed object.
    EXPECT_FALSE(send->content);
    EXPECT_FALSE(second->parent());

    auto mind = model("mind");
    mind->collapsedHeight = 76;
    mind->destroyModelOnRemove = true;
    bar->setData(mind);
    EXPECT_DOUBLE_EQ(bar->collapsedHeight(), 76);
    bar->setData(model("vote"));
    // With destroyModelOnRemove, replacing the model clears its callbacks, even though it was
    // never opened.
    EXPECT_FALSE(mind->onClosed);
    EXPECT_FALSE(log.join(' ').contains("slider"));
}

TEST_F(TaviroMenuBarTest, TheCloseAlertCancelsOrClosesAfterTheActivityAgreed)
{
    auto vote = model("vote");
    vote->useOnCloseAlert = true;
    vote->onCloseAlertTitle = "Stop voting?";
    vote->onCloseAlertOkeText = "Go on";
    vote->onCloseAlertCancelText = "Cancel";
    bar->setData(vote);
    bar->open(false, false);
    // Drops "vote:opened", so that the log holds only what the close button causes.
    log.clear();

    click(findByName("taviroMenuBarClose"));
    advance(100ms);
    ASSERT_TRUE(ZdAlert::alertVisible());
    click(findByText("Cancel"));
    advance(600ms);
    EXPECT_FALSE(ZdAlert::alertVisible());
    EXPECT_TRUE(bar->isOpen());
    EXPECT_TRUE(log.isEmpty());

    click(findByName("taviroMenuBarClose"));
    advance(100ms);
    click(findByText("Go on"));
    // onCloseAccepted fires within the click, while onClosed follows only after the bar has slid
    // out.
    EXPECT_THAT(log, ElementsAre("vote:accepted"));
    advance(600ms);
    EXPECT_THAT(log, ElementsAre("vote:accepted", "vote:closed"));
    EXPECT_FALSE(bar->parent());
}

TEST_F(TaviroMenuBarTest, TheCloseQuestionWrapsOnlyWhereItIsLong)
{
    const struct {
        QString question;
        int lines;
    } cases[] = {
        {"Do you want to stop receiving words?", 1},
        {"Do you want to stop receiving the words, the drawings and the answers of every pupil in the group?", 2},
    };
    for (const auto& [question, lines] : cases) {
        auto vote = model("vote");
        vote->useOnCloseAlert = true;
        vote->onCloseAlertTitle = "Words from the class";
        vote->onCloseAlertDescription = question;
        vote->onCloseAlertOkeText = "Stop";
        vote->onCloseAlertCancelText = "Cancel";
        bar->setData(vote);
        bar->open(false, false);
        click(findByName("taviroMenuBarClose"));
        advance(100ms);
        const auto field = findByText(question).as<TextField>();
        ASSERT_TRUE(field) << question.toStdString();
        // The field is found by the whole question, so the wrapping must come from the layout and
        // not from line breaks put into the text.
        EXPECT_EQ(field->numLines(), lines) << question.toStdString();
        // Cancelling removes the alert and leaves the bar open; the next round's setData closes
        // it.
        click(findByText("Cancel"));
        advance(600ms);
    }
}

} // namespace
} // namespace vistrel
