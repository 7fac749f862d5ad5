#include "platform/display/Stage.h"
#include "platform/render/Damage.h"
#include "platform/text/TextField.h"
#include "support/ControlsTest.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/info/ZdInfoViewer.h"
#include "widgets/ui/windows/ZdSlideout.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

#include <functional>

using namespace vistrel;

namespace {

using enum ZdFlyoutArea::Direction;
class FlyoutTest : public ControlsTest {
protected:
    /// The page of the board: it ends at 1200; beyond it lies the faded margin, and below 700 the menu bar.
    static constexpr QRectF PAGE{70, 33, 1130, 667};

    /// Shows the board with that page and, above it, the page's layer, which it returns: what lies on that layer
    /// belongs to the page also where it has been dragged over its edge.
    Ref<Sprite> showPage()
    {
        const Ref<Sprite> board = show(make<Sprite>());
        const Ref<Sprite> layer = show(make<Sprite>());
        layer->setHoldsLifted(true);
        ZdFlyoutArea::pageOnStage = {board, [] { return std::optional<QRectF>(PAGE); }};
        return layer;
    }

    /// What a tool opened on itself: where it shows on the stage, and how it is closed.
    struct Opened {
        std::function<QRectF()> shown;
        std::function<void()> close;
    };

    /// A tool, scaled up as on a large board, opens something on itself; it is dragged a third over the page's left or
    /// right edge, or half over its top or bottom edge (standing at `across` on the other axis), where what it opened
    /// shows whole on the page, and then back into the middle of the page, where that lies where the tool put it again.
    void dragOverEachEdge(QPointF across, const std::function<Opened(const Ref<Sprite>& tool)>& open)
    {
        const Ref<Sprite> pageLayer = showPage();
        const QSizeF tool(850 * 1.29, 535 * 1.29);
        for (const QPointF toolAt : {QPointF(PAGE.left() - tool.width() / 3, across.y()),
                                     QPointF(PAGE.right() - tool.width() * 2 / 3, across.y()),
                                     QPointF(across.x(), PAGE.top() - tool.height() / 2),
                                     QPointF(across.x(), PAGE.bottom() - tool.height() / 2)}) {
            const auto owner = pageLayer->addChild(make<Sprite>());
            owner->graphics().fillRect({0, 0, 850, 535}, 0xeeeeee);
            owner->setScale(1.29);
            owner->setPosition(80, 40);
            const Opened opened = open(owner);
            advanceFrames(1);
            const QRectF home = opened.shown();
            EXPECT_TRUE(PAGE.contains(home));
            owner->setPosition(toolAt);
            advanceFrames(2);
            const QRectF shown = opened.shown();
            EXPECT_TRUE(PAGE.adjusted(-0.01, -0.01, 0.01, 0.01).contains(shown))
                << toolAt.x() << "," << toolAt.y() << ": " << shown.x() << "," << shown.y() << " " << shown.width()
                << "x" << shown.height();
            owner->setPosition(80, 40);
            advanceFrames(2);
            EXPECT_EQ(opened.shown(), home) << toolAt.x() << "," << toolAt.y();
            opened.close();
            owner->removeFromParent();
        }
        ZdFlyoutArea::pageOnStage = {};
    }
};
using AlertTest = ControlsTest;

TEST_F(FlyoutTest, TakesTheFirstSideWithRoomAndSlidesOnlyItsBox)
{
    struct Case {
        ZdFlyoutArea::Direction preferred;
        QRectF anchor;
        QSizeF content;
        double scale;
        QPointF tip, box;
    };
    for (const Case& each : std::vector<Case>{
             {Up, {500, 400, 20, 20}, {90, 40}, 1, {510, 390}, {460, 335}},
             {Up, {500, 20, 20, 20}, {90, 40}, 1, {510, 50}, {460, 56}},
             {Up, {500, 380, 20, 20}, {90, 590}, 1, {530, 390}, {536, 90}},
             {Right, {1340, 400, 20, 20}, {90, 40}, 1, {1330, 410}, {1225, 385}},
             {Up, {0, 400, 20, 20}, {90, 40}, 2, {10, 390}, {0, 280}},
             {Left, {500, 400, 20, 20}, {990, 990}, 1, {490, 410}, {-515, -232}},
         }) {
        const auto flyout = show(make<ZdFlyoutArea>({.content = block(each.content.width(), each.content.height()),
                                                     .anchor = each.anchor,
                                                     .direction = each.preferred}));
        flyout->setScale(each.scale);
        flyout->open();
        EXPECT_EQ(flyout->position(), each.tip);
        EXPECT_EQ(flyout->back()->getBounds(stage).topLeft(), each.box);
    }
}

TEST_F(FlyoutTest, APressOutsideClosesAndReachesItsTargetUnlessBlocked)
{
    const auto button = show(make<ZdButton>({.onClick = count}));
    const auto exception = show(block(20, 20), {200, 0});
    const auto flyout = show(make<ZdFlyoutArea>(
        {.content = block(90, 40), .anchor = QRectF(500, 400, 20, 20), .closeOnClickOutside = true}));
    flyout->addCloseOnClickedOutsideException(exception);
    flyout->open();
    for (const QPointF inside : {QPointF(510, 410), centerOf(flyout), centerOf(exception)})
        click(inside);
    EXPECT_EQ(ZdFlyoutArea::visibleItems(), 1);
    click(button);
    EXPECT_FALSE(flyout->visibleStatus());
    EXPECT_EQ(calls, 1);

    flyout->setUseMouseBlockedForCloseOnClickedOutside(true);
    flyout->open();
    click(flyout->back());
    EXPECT_TRUE(flyout->visibleStatus());
    click(button);
    EXPECT_FALSE(flyout->visibleStatus());
    EXPECT_EQ(calls, 1);

    flyout->open();
    flyout->destroy();
    click(button);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ZdFlyoutArea::visibleItems(), 0);
}

TEST_F(FlyoutTest, TogglingClosesTheOthersInOpeningOrder)
{
    QString log;
    const auto logging = [&](QChar name) {
        auto flyout = show(make<ZdFlyoutArea>());
        flyout->onCloseCallFunction({unowned, [&log, name] { log += name; }});
        return flyout;
    };
    const auto a = logging('a'), b = logging('b'), c = logging('c');
    b->open();
    a->open();
    b->open();
    c->toggleVisibility();
    EXPECT_EQ(log, "ba");
    EXPECT_EQ(ZdFlyoutArea::visibleItems(), 1);
}

TEST_F(FlyoutTest, ALongTitleWidensTheContent)
{
    const auto flyout = show(
        make<ZdFlyoutArea>({.content = block(40, 40), .titleBar = true, .title = "A long title", .closeButton = true}));
    flyout->open();
    EXPECT_DOUBLE_EQ(flyout->windowWidth(), findByText("A long title")->width() + 33);
    EXPECT_EQ(flyout->back()->height(), 87);
    click(find<ZdButton>());
    EXPECT_FALSE(flyout->visibleStatus());
}

TEST_F(FlyoutTest, ContentThatBeginsBelowItsOriginKeepsItsPaddingAtTheFoot)
{
    // Such as a column that starts its first item a few pixels down.
    const auto column = make<Sprite>();
    column->addChild(block(80, 30))->setPosition(6, 6);
    const auto flyout = show(make<ZdFlyoutArea>({.content = column, .anchor = QRectF(500, 400, 20, 20)}));
    flyout->open();
    const QRectF box = flyout->back()->getBounds(stage);
    const QRectF content = column->getBounds(stage);
    EXPECT_DOUBLE_EQ(box.bottom() - content.bottom(), flyout->contentPadding());
    EXPECT_DOUBLE_EQ(box.right() - content.right(), flyout->contentPadding());
}

TEST_F(FlyoutTest, AFlyoutOfSomethingOnThePageStaysOnThePage)
{
    const Ref<Sprite> pageLayer = showPage();
    const QRectF page = PAGE;
    struct Case {
        QRectF anchor;
        bool onPageLayer;
        QRectF room;
        QSizeF content{200, 100};
        /// The owner's, as a tool that keeps its flyouts over itself.
        std::optional<QRectF> bounds;
        bool coversAnchor = false;
    };
    for (const auto& [anchor, onPageLayer, room, content, bounds, coversAnchor] : std::vector<Case>{
             {{1170, 400, 20, 20}, false, page},
             {{1250, 740, 20, 20}, false, {0, 0, 1366, 768}},
             {{1250, 400, 20, 20}, true, page},
             {{600, 720, 20, 20}, true, page},
             {{1300, 20, 20, 20}, true, page},
             // Too large for any side of its anchor: it covers the anchor rather than leave the page.
             {{600, 300, 20, 20}, true, page, {1000, 400}, {}, true},
             // Its owner dragged a third over the page's edge: the box leaves the owner rather than the page.
             {{1180, 400, 20, 20}, true, page, {300, 100}, QRectF(1000, 200, 300, 400)},
             {{1180, 400, 20, 20}, true, page, {300, 100}, QRectF(1000, 380, 300, 200)},
             // Its owner dragged over the page's top left corner, where only the button at the right end of its menu
             // bar is left on the page, or over its bottom left corner with a button at its top: the box leaves the
             // owner to stand beside the button.
             {{85, 30, 27, 27}, true, page, {200, 150}, QRectF(-900, -500, 1017, 590)},
             {{85, 665, 27, 27}, true, page, {200, 150}, QRectF(-900, 655, 1017, 590)},
         }) {
        const Ref<DisplayObjectContainer> parent = onPageLayer ? Ref<DisplayObjectContainer>(pageLayer) : stage;
        const auto flyout = parent->addChild(
            make<ZdFlyoutArea>({.content = block(content.width(), content.height()), .anchor = anchor}));
        flyout->setPositionInBounds(bounds);
        flyout->open();
        const QRectF box = flyout->back()->getBounds(stage);
        EXPECT_TRUE(room.contains(box)) << box.x() << " " << box.y() << " " << box.right() << " " << box.bottom();
        EXPECT_EQ(box.intersects(anchor), coversAnchor) << box.x() << " " << box.y();
        // Its arrow shows only beside the box, never inside one that covers the anchor.
        const QPointF tip = flyout->parent()->localToGlobal(flyout->position());
        EXPECT_EQ(flyout->arrowVisible(), !box.adjusted(1, 1, -1, -1).contains(tip)) << tip.x() << " " << tip.y();
        // The arrow of something on the page, 17 wide, stands whole on it.
        if (onPageLayer)
            EXPECT_TRUE(page.adjusted(9, 9, -9, -9).contains(flyout->position()))
                << "its arrow points at the page's edge";
        else if (anchor.x() > 1200)
            EXPECT_GT(box.right(), 1200) << "a flyout of the menu bar may use the whole stage";
        flyout->close();
    }
    ZdFlyoutArea::pageOnStage = {};
}

TEST_F(FlyoutTest, APanelOfSomethingDraggedOverThePagesEdgeStaysWholeOnThePage)
{
    // A tool, scaled up, holds a loading panel, a window or a settings panel near its middle, or shows its information
    // window over itself; the tool is dragged a third over the left or right edge of the page, or half over its top or
    // bottom edge.
    const Ref<Sprite> pageLayer = showPage();
    const QRectF page = PAGE;
    const QSizeF tool(850 * 1.29, 535 * 1.29);
    struct Panel {
        const char* name;
        std::function<Ref<Sprite>(DisplayObjectContainer&)> open;
        /// Where the tool puts it.
        QPointF home;
    };
    const std::vector<Panel> panels{
        {"loading panel",
         [](DisplayObjectContainer& owner) {
             const auto panel = owner.addChild(make<ZdInfoDialog>({.heading = "Loading", .width = 450, .height = 120}));
             panel->setPosition(200, 190);
             return Ref<Sprite>(panel);
         },
         {200, 190}},
        {"window",
         [](DisplayObjectContainer& owner) {
             const auto window = owner.addChild(make<ZdWindowPanel>({.width = 370, .height = 262, .draggable = true}));
             window->setPosition(200, 190);
             window->openWindow(ZdWindowPanel::Place::WhereItIs, false);
             return Ref<Sprite>(window);
         },
         {200, 190}},
        {"settings",
         [](DisplayObjectContainer& owner) {
             const auto settings = owner.addChild(make<ZdSlideout>({.content = make<Sprite>(),
                                                                    .width = 300,
                                                                    .height = 300,
                                                                    .closeOnClickOutside = false,
                                                                    .title = "Settings"}));
             settings->setPanelPosition({200, 190});
             settings->openSlide();
             return Ref<Sprite>(settings);
         },
         // A pixel round the panel belongs to its window.
         {199, 189}},
        {"information window",
         [](DisplayObjectContainer& owner) {
             const auto viewer = owner.addChild(make<ZdInfoViewer>({.width = 600, .height = 400}));
             viewer->openWindow();
             return Ref<Sprite>(viewer);
         },
         {0, 0}},
    };
    struct Case {
        QPointF toolAt;
        bool onPageLayer = true;
        /// Where the panel stays put, as the tool put it.
        bool moves = true;
    };
    for (const auto& [name, open, home] : panels) {
        for (const auto& [toolAt, onPageLayer, moves] : std::vector<Case>{
                 {{page.left() - tool.width() / 3, 100}},
                 {{page.right() - tool.width() * 2 / 3, 100}},
                 {{100, page.top() - tool.height() / 2}},
                 {{100, page.bottom() - tool.height() / 2}},
                 {{page.left() - tool.width() / 3, page.top() - tool.height() / 2}},
                 {{80, 40}, true, false},
                 // Not on the page, as on the bars: it may use the whole stage.
                 {{page.left() - tool.width() / 3, 100}, false, false},
             }) {
            const Ref<DisplayObjectContainer> parent = onPageLayer ? Ref<DisplayObjectContainer>(pageLayer) : stage;
            const auto owner = parent->addChild(make<Sprite>());
            owner->setScale(1.29);
            owner->setPosition(toolAt);
            const auto panel = open(*owner);
            // It moves from its first frame, before it is first painted, and stays put once in place: nothing
            // changes then, so nothing is painted again.
            advanceFrames(1);
            const bool moved = panel->position() != home;
            advance(1s);
            const QPointF settled = panel->position();
            stage->damage().take();
            advanceFrames(3);
            const QRectF shown = panel->getBounds(stage);
            const QString where = QString("%1 of %2,%3: %4,%5 %6x%7")
                                      .arg(name)
                                      .arg(toolAt.x())
                                      .arg(toolAt.y())
                                      .arg(shown.x())
                                      .arg(shown.y())
                                      .arg(shown.width())
                                      .arg(shown.height());
            EXPECT_TRUE(stage->damage().isEmpty()) << where.toStdString();
            EXPECT_EQ(panel->position(), settled) << where.toStdString();
            if (onPageLayer)
                // A window's frame is drawn over its edge.
                EXPECT_TRUE(page.adjusted(-1, -1, 1, 1).contains(shown)) << where.toStdString();
            EXPECT_EQ(moved, moves) << where.toStdString();
            // Out of its place it shows above the rest of the tool, such as the tool's menu bar.
            EXPECT_EQ(panel->lifted(), moves) << where.toStdString();
            // Dragged back into the middle of the page, it lies where the tool put it again.
            owner->setPosition(80, 40);
            advanceFrames(2);
            EXPECT_EQ(panel->position(), home) << where.toStdString();
            EXPECT_FALSE(panel->lifted()) << where.toStdString();
            owner->removeFromParent();
            panel.as<IDestroyableComponent>()->destroy();
        }
    }
    ZdFlyoutArea::pageOnStage = {};
}

TEST_F(FlyoutTest, AQuestionOfAToolDraggedOverThePagesEdgeStandsWholeOnThePage)
{
    dragOverEachEdge({100, 100}, [this](const Ref<Sprite>& tool) {
        const auto alert = ZdAlert::show({.stage = tool, .title = "Start a new game?", .buttons = {{"Yes"}, {"No"}}});
        return Opened{[this, alert] { return alert->prompt->getBounds(stage); },
                      [alert] { ZdAlert::removeAlert(alert); }};
    });
}

TEST_F(FlyoutTest, AnOpenFlyoutOfAToolDraggedOverThePagesEdgeStaysOnThePage)
{
    // The flyout of the settings button at the right end of the tool's menu bar.
    dragOverEachEdge({80, 40}, [this](const Ref<Sprite>& tool) {
        const auto flyout =
            tool->addChild(make<ZdFlyoutArea>({.content = block(140, 130), .anchor = QRectF(800, 500, 27, 27)}));
        flyout->open();
        return Opened{[this, flyout] { return flyout->back()->getBounds(stage); }, [] {}};
    });
}

TEST_F(AlertTest, BlocksUntilAnEnabledButtonAnswers)
{
    const auto beneath = show(make<ZdButton>({.onClick = count}));
    const Callback<void()> askAgain{unowned, [this] { ZdAlert::show({.stage = stage, .buttons = {{"Sure"}}}); }};
    const auto alert = ZdAlert::show({.stage = stage, .buttons = {{"No", count, false}, {"Yes", askAgain}}});
    click(beneath);
    key(Keyboard::ESCAPE);
    click(findByText("No"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(alert->prompt->width(), 285);

    ZdAlert::scale = 2;
    resize({1000, 600});
    EXPECT_EQ(alert->back->getBounds(stage), QRectF(0, 0, 1000, 600));
    EXPECT_EQ(alert->prompt->position(), QPointF(215, 243));

    click(findByText("Yes"));
    EXPECT_EQ(shownTexts(), QStringList{"Sure"});
    click(findByText("Sure"));
    EXPECT_FALSE(ZdAlert::alertVisible());
}

TEST_F(AlertTest, ANoticeClosesItselfAndNoOtherAlert)
{
    const auto tool = show(block(300, 200));
    ZdAlert::show({.stage = tool, .title = "Clicked", .timeVisible = 2s});
    ZdAlert::show({.stage = show(block(300, 200), {0, 300}), .title = "Timed", .timeVisible = 2s});
    const auto other = show(block(300, 200), {400, 0});
    ZdAlert::show({.stage = other, .buttons = {{"Question"}}});
    click(tool);
    EXPECT_EQ(shownTexts(), (QStringList{"Timed", "Question"}));
    advance(2.1s);
    EXPECT_EQ(shownTexts(), QStringList{"Question"});
    other->removeFromParent();
    EXPECT_FALSE(ZdAlert::alertVisible());
}

TEST_F(AlertTest, ALongTitleWrapsWithinTheScreen)
{
    const QString title = "Vistrel wurde geschlossen, bevor „Bruchrechnen für die vierte Klasse: Brüche vergleichen, "
                          "kürzen und erweitern“ gespeichert wurde. Wiederherstellen?";
    ZdAlert::scale = 1;
    resize({1366, 768});
    const auto alert = ZdAlert::show({.stage = stage, .title = title, .buttons = {{"Restore"}, {"Discard"}}});
    const auto field = findByText(title).as<TextField>();
    ASSERT_TRUE(field);
    EXPECT_GT(field->textHeight(), 30) << "two lines";
    const QRectF prompt = alert->prompt->getBounds(stage);
    EXPECT_TRUE(QRectF(0, 0, 1366, 768).contains(prompt));
    EXPECT_TRUE(prompt.contains(field->getBounds(stage)));
    EXPECT_GT(findByText("Restore")->getBounds(stage).top(), field->getBounds(stage).top() + field->textHeight());
}

} // namespace

TEST_F(FlyoutTest, AToolsFlyoutStaysByItsButtonAndOnThePage)
{
    // A tool's settings open upwards from its bottom bar and keep within its bounds; the board scales, turns and pans
    // the tool, and the page that it stands on ends at 70 on the left and 700 at the foot.
    const Ref<Sprite> board = show(make<Sprite>());
    QRectF page;
    ZdFlyoutArea::pageOnStage = {board, [&page] { return std::optional<QRectF>(page); }};
    struct Case {
        QPointF pan, at;
        double scale, rotation;
    };
    for (const Case& each : std::vector<Case>{{{0, 0}, {20, 380}, 0.6, 0},
                                              {{0, 0}, {20, 420}, 0.6, -15},
                                              {{-300, -100}, {320, 380}, 0.6, 10},
                                              {{0, 0}, {900, 300}, 0.45, 30}}) {
        board->setPosition(each.pan);
        page = QRectF(70, 33, 1130, 667).translated(each.pan);
        const auto tool = board->addChild(block(850, 535, 0xDDDDDD));
        tool->setPosition(each.at);
        tool->setScale(each.scale);
        tool->setRotation(each.rotation);
        const auto bar = tool->addChild(make<Sprite>());
        bar->setPosition(0, 500);
        const auto button = bar->addChild(block(30, 30));
        button->setPosition(150, 2);
        const auto flyout = bar->addChild(make<ZdFlyoutArea>({.content = block(250, 300)}));
        flyout->getRectangleFrom(button);
        flyout->setPositionInBounds(QRectF(0, -500, 850, 535));
        flyout->open();
        const QRectF box = flyout->back()->getBounds(stage);
        const QRectF room = page & QRectF(0, 0, 1366, 768);
        EXPECT_TRUE(room.adjusted(-0.01, -0.01, 0.01, 0.01).contains(box))
            << each.rotation << ": " << box.x() << " " << box.bottom();
        const double reach = (8 + 1) * each.scale;
        EXPECT_TRUE(box.adjusted(-reach, -reach, reach, reach).contains(flyout->localToGlobal({}))) << each.rotation;
        tool->removeFromParent();
    }
    ZdFlyoutArea::pageOnStage = {};

    // A flyout that is scaled itself, as on a large screen, keeps its whole box within its bounds.
    const auto flyout = show(make<ZdFlyoutArea>({.content = block(200, 100), .anchor = QRectF(950, 600, 20, 20)}));
    flyout->setScale(1.5);
    flyout->setPositionInBounds(QRectF(0, 0, 1000, 700));
    flyout->open();
    EXPECT_LE(flyout->back()->getBounds(stage).right(), 1000);
}
