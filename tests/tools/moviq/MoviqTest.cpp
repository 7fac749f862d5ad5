/*
 * Drives the whole Moviq tool as a user would, by clicks, drags and passing time, and then reads
 * the result from its views and models. Every test opens tool 601 through start(), which waits for
 * it and keeps its stage object in host for reopening or destroying. Settings such as the locale
 * or a changed config are put in place before the tool is opened. The tests cover a run from
 * program to message, the editing of cards, the layout, and the state that is saved and read back.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "tools/moviq/MoviqDocClass_601.h"
#include "tools/moviq/logic/MoviqActionController.h"
#include "tools/moviq/logic/MoviqCharacter.h"
#include "tools/moviq/models/MoviqGridModel.h"
#include "tools/moviq/views/MoviqGridTile.h"
#include "tools/moviq/views/MoviqGridView.h"
#include "tools/moviq/views/MoviqInventoryView.h"
#include "tools/moviq/views/MoviqOrderView.h"
#include "tools/moviq/views/MoviqViewController.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QJsonArray>

namespace vistrel {
namespace {

class Moviq : public ToolTest {
protected:
    // Replaces host, so a test that opens a second tool destroys the first one beforehand. The
    // short advance lets the tool settle before its views are read.
    Ref<MoviqDocClass_601> start(const Ref<StageObjectTool>& placed)
    {
        host = onceReady(placed);
        advance(0.1s);
        return host->tool().as<MoviqDocClass_601>();
    }
    Ref<MoviqViewController> view(const Ref<MoviqDocClass_601>& tool) { return tool->viewController(); }
    // Looks the character up afresh on each call, so checks made after a change of level or skin
    // see the current one and not an earlier Ref.
    Ref<MoviqCharacter> character(const Ref<MoviqDocClass_601>& tool)
    {
        return view(tool)->gridView()->currentCharacter();
    }
    QPointF tileCentre(const Ref<MoviqDocClass_601>& tool, QPoint cell)
    {
        return centerOf(view(tool)->gridView()->getGridTile(cell));
    }
    /// The open chooser's box reaches to the right from the button's left edge, and its arrow, whose tip is its origin,
    /// points at the button.
    void expectChooserOver(const QString& button) const
    {
        const auto flyouts = findAll<ZdFlyoutArea>();
        const auto open = std::ranges::find_if(flyouts, [](const auto& flyout) { return flyout->visible(); });
        // Guards the dereference below. A failed ASSERT leaves only this helper, and the calling
        // test goes on.
        ASSERT_NE(open, flyouts.end());
        const auto& flyout = *open;
        const QRectF bounds = findByName(button)->getBounds(stage);
        const double tip = flyout->localToGlobal({0, 0}).x();
        EXPECT_TRUE(bounds.left() <= tip && tip <= bounds.right()) << tip << " beside " << bounds.left();
        EXPECT_GE(flyout->getBounds(stage).left(), bounds.left());
    }
    /// Taps the cards of the inventory in turn.
    void tap(const QStringList& cards)
    {
        // Each card is looked up by name just before its click, and time passes only once, after
        // the last card.
        for (const QString& card : cards)
            click(findByName("card " + card));
        advance(0.1s);
    }

    // The stage object of the tool opened last, set by start() and needed by reopen() and
    // destroy().
    Ref<StageObjectTool> host;
};

TEST_F(Moviq, TheFirstLevelIsWonByAProgramOfTappedCards)
{
    const auto tool = start(addTool(601));
    const auto area = view(tool);
    EXPECT_EQ(area->y(), 41);
    EXPECT_EQ(area->gridView()->position(), QPointF(11, 11));
    EXPECT_EQ(area->orderView()->position(), QPointF(616, 11));
    EXPECT_EQ(area->runBlock()->position(), QPointF(540, 368));
    EXPECT_EQ(area->inventoryView()->position(), QPointF(237, 368));
    // Five columns share a width of 598, which makes 119.6 for each tile.
    EXPECT_DOUBLE_EQ(area->gridView()->tileWidth(), 598.0 / 5);
    EXPECT_EQ(character(tool)->cell(), QPoint(0, 1));
    EXPECT_TRUE(findByName("backgrounds"));
    EXPECT_FALSE(area->btStop()->buttonEnabled());

    // An empty program does not run.
    click(area->btStart());
    EXPECT_TRUE(area->messageShown());
    EXPECT_TRUE(area->btStart()->visible());
    click(findByName("messageButton"));

    // Three cards are tapped; undo leaves two, redo brings back the third, and undo takes it off
    // again. The two tapped afterwards make four, just enough to go from (0, 1) to (4, 1).
    tap({"right", "right", "right"});
    EXPECT_EQ(character(tool)->orderBlock().orders().size(), 3U);
    click(area->btUndo());
    click(area->btRedo());
    click(area->btUndo());
    EXPECT_EQ(character(tool)->orderBlock().orders().size(), 2U);
    tap({"right", "right"});
    saveScreenshot("moviq-601-program");
    // From here until the run ends the program is locked: the start button gives way to the
    // forward button, stop becomes usable, and the trash, the expand button and the inventory
    // cards are out of use.
    click(area->btStart());
    EXPECT_FALSE(area->btStart()->visible());
    EXPECT_TRUE(area->btForward()->visible());
    EXPECT_TRUE(area->btStop()->buttonEnabled());
    EXPECT_FALSE(area->orderView()->btExpandView()->visible());
    EXPECT_FALSE(area->orderView()->btTrash()->buttonEnabled());
    EXPECT_FALSE(area->inventoryView()->cards().front()->mouseEnabled());
    // Short enough that the run is still at its first card, whose index is 0.
    advance(0.4s);
    EXPECT_EQ(area->orderView()->highlighted(), 0);
    saveScreenshot("moviq-601-running");
    // The rest of the four steps has to be done within the 2 s after this click, the message
    // included.
    click(area->btForward());
    advance(2s);
    EXPECT_EQ(character(tool)->cell(), QPoint(4, 1));
    EXPECT_TRUE(area->messageShown());
    EXPECT_TRUE(area->btStart()->visible());
    EXPECT_TRUE(area->inventoryView()->cards().front()->mouseEnabled());
    saveScreenshot("moviq-601-won");
    // Closing the message of a won level moves on to the next one, which begins with an empty
    // program, its own cards and its own start tile.
    click(findByName("messageButton"));
    advance(0.1s);
    EXPECT_EQ(area->gridView()->gridModel()->id(), 1);
    EXPECT_TRUE(character(tool)->orderBlock().orders().empty());
    EXPECT_EQ(area->inventoryView()->cards().size(), 2U);
    EXPECT_EQ(character(tool)->cell(), QPoint(0, 0));
}

TEST_F(Moviq, AStopPutsTheCharacterBackAndTheNewButtonEmptiesTheProgram)
{
    // Set before the tool is opened, as the message is looked up below by its German text.
    UserConfig::locale = "de_DE";
    const auto tool = start(addTool(601));
    const auto area = view(tool);
    click(findByName("backgrounds"));
    // The chooser is given time to open, because expectChooserOver needs a visible flyout to
    // measure.
    advance(0.5s);
    expectChooserOver("backgrounds");
    saveScreenshot("moviq-601-levels-de");
    click(findByName("level 5"));
    advance(0.5s);
    EXPECT_EQ(area->gridView()->gridModel()->id(), 5);
    EXPECT_EQ(area->inventoryView()->cards().size(), 6U);
    tap({"down", "repeat3", "right"});
    click(area->btStart());
    // Stops in the middle of the run. The character returns to its start tile and no message
    // appears, since a stopped run is neither won nor blocked.
    advance(1.2s);
    click(area->btStop());
    advance(0.1s);
    EXPECT_EQ(character(tool)->cell(), QPoint(0, 0));
    EXPECT_TRUE(area->btStart()->visible());
    EXPECT_FALSE(area->messageShown());
    // Into the tree below the start: the run ends with a bump.
    tap({"right", "down"});
    click(area->btStart());
    advance(1s);
    click(area->btForward());
    advance(4s);
    EXPECT_TRUE(area->messageShown());
    EXPECT_TRUE(findByText("Bums! Da ist etwas im Weg. Ändere das Programm und versuch es noch einmal."));
    saveScreenshot("moviq-601-blocked-de");

    // Empties the program but stays on level 5, so a new beginning does not lead back to the first
    // level.
    click(findByName("btNew"));
    advance(0.1s);
    EXPECT_TRUE(character(tool)->orderBlock().orders().empty());
    EXPECT_EQ(area->gridView()->gridModel()->id(), 5);

    // A card dragged to the program goes where it is let go; one from the program onto the trash is gone.
    tap({"right", "right"});
    // Letting go 12 to the left of the middle of the first card puts the new one before it, which
    // makes the order down, right, right. The count of dragged items has to be back at 0
    // afterwards.
    drag(centerOf(findByName("card down")), centerOf(findByName("order 0")) - QPointF(12, 0));
    EXPECT_EQ(moviqOrderName(character(tool)->orderBlock().orders().front()), "down");
    EXPECT_EQ(area->currentDraggingItems(), 0);
    // The drag is done in single moves so that the trash can be checked on the way: it shows while
    // the card is held and hides after the release. Three cards become two.
    press(centerOf(findByName("order 0")));
    moveTo(centerOf(findByName("order 0")) + QPointF(20, 20));
    EXPECT_TRUE(area->orderView()->btTrashDrop()->visible());
    moveTo(centerOf(area->orderView()->btTrashDrop()));
    release(centerOf(area->orderView()->btTrashDrop()));
    EXPECT_EQ(character(tool)->orderBlock().orders().size(), 2U);
    EXPECT_FALSE(area->orderView()->btTrashDrop()->visible());

    // Another character during a run stops it and takes over the program.
    click(area->btStart());
    advance(0.6s);
    click(findByName("character"));
    advance(0.5s);
    expectChooserOver("character");
    // The new skin has to take over both cards while the run ends, so the program is checked
    // together with the running flag.
    click(findByName("skin 3"));
    advance(0.1s);
    EXPECT_EQ(character(tool)->skinId(), 3);
    EXPECT_EQ(character(tool)->orderBlock().orders().size(), 2U);
    EXPECT_FALSE(character(tool)->actionController()->running());
    EXPECT_TRUE(area->btStart()->visible());
    // Time enough for a run that had secretly gone on to move the character. It has to be still on
    // its start tile.
    advance(2s);
    EXPECT_EQ(character(tool)->cell(), QPoint(0, 0));
}

TEST_F(Moviq, TheRunButtonsShowTheirSignsInTheirMiddle)
{
    const auto area = view(start(addTool(601)));
    // The buttons are taken as square: the width serves as the height too. The sign is the last
    // child, and its bounds are measured in the button's own coordinates, so the place of the
    // button on the stage does not matter.
    for (const auto& button : {area->btStart(), area->btForward(), area->btStop()}) {
        const double side = button->buttonWidth();
        const QRectF sign = button->getChildAt(button->numChildren() - 1)->getBounds(button);
        EXPECT_TRUE(QRectF(0, 0, side, side).contains(sign))
            << button->name().toStdString() << " " << sign.left() << "," << sign.top() << " " << sign.width();
        // Allows the sign to be 1.5 off the middle in either direction.
        EXPECT_NEAR(sign.center().x(), side / 2, 1.5) << button->name().toStdString();
        EXPECT_NEAR(sign.center().y(), side / 2, 1.5) << button->name().toStdString();
    }
}

TEST_F(Moviq, TheStateKeepsLevelCharacterMarksAndTheWideView)
{
    const auto tool = start(addTool(601));
    const auto area = view(tool);
    // Each value is moved away from what a fresh tool has, level 2 and skin 2 in place of 0 and 0,
    // so that a state which was not saved would show after reopening.
    click(findByName("backgrounds"));
    click(findByName("level 2"));
    click(findByName("character"));
    advance(0.5s);
    saveScreenshot("moviq-601-characters");
    click(findByName("skin 2"));
    tap({"right", "down"});
    // An arrow dragged onto a tile marks it.
    drag(centerOf(findByName("card left")), tileCentre(tool, {3, 2}));
    EXPECT_EQ(area->gridView()->getGridTile(QPoint(3, 2))->mark(), MoviqOrder::Left);
    click(area->orderView()->btExpandView());
    advance(0.5s);
    // The grid shrinks from 600 to 445 wide, a scale of about 0.742, and the order view then
    // begins at 460.
    EXPECT_NEAR(area->gridView()->scaleX(), 445.0 / 600, 1e-9);
    EXPECT_EQ(area->orderView()->x(), 460);
    // The 71 stands on both sides and cancels out: the run block begins 303 to the right of the
    // inventory. The next check keeps its x + 71 from passing 460, where the order view begins.
    EXPECT_EQ(area->runBlock()->x() + 71, area->inventoryView()->x() + 298 + 5 + 71);
    EXPECT_LE(area->runBlock()->x() + 71, 460);
    saveScreenshot("moviq-601-expanded");

    // Reopening needs host, so host is let go only afterwards. The checks below go through the
    // reopened tool alone.
    const auto reopened = reopen(host)->tool().as<MoviqDocClass_601>();
    host = {};
    advance(0.1s);
    const auto again = view(reopened);
    EXPECT_TRUE(again->viewExtended());
    EXPECT_NEAR(again->gridView()->scaleX(), 445.0 / 600, 1e-9);
    EXPECT_EQ(again->gridView()->gridModel()->id(), 2);
    EXPECT_EQ(character(reopened)->skinId(), 2);
    EXPECT_EQ(character(reopened)->orderBlock().orders().size(), 2U);
    EXPECT_EQ(again->gridView()->getGridTile(QPoint(3, 2))->mark(), MoviqOrder::Left);
}

TEST_F(Moviq, BadLevelsAreLeftOutAndWithoutLevelsThereIsNoLevelChoice)
{
    // Qt's JSON getters return copies, so each changed row, grid and level has to be put back into
    // its parent, or the config would stay as it was. Level 0 loses its grid, and level 1 gets a
    // first row one cell shorter than the others.
    changeConfig(601, [](QJsonObject& config) {
        QJsonArray levels = config.value("levels").toArray();
        QJsonObject noGrid = levels.at(0).toObject();
        noGrid.remove("grid");
        levels[0] = noGrid;
        QJsonObject ragged = levels.at(1).toObject();
        QJsonArray rows = ragged.value("grid").toArray();
        QJsonArray shortRow = rows.at(0).toArray();
        shortRow.removeLast();
        rows[0] = shortRow;
        ragged["grid"] = rows;
        levels[1] = ragged;
        config["levels"] = levels;
    });
    auto tool = start(addTool(601));
    // A level keeps its place in the config as its id: with 0 and 1 left out, the first good one
    // is still 2 and not 0.
    EXPECT_EQ(view(tool)->gridView()->gridModel()->id(), 2);
    click(findByName("backgrounds"));
    advance(0.5s);
    EXPECT_FALSE(findByName("level 0"));
    EXPECT_FALSE(findByName("level 1"));
    EXPECT_TRUE(findByName("level 2"));
    // A saved level that was left out starts the first good one.
    host->destroy();
    // The saved state names level 1, which the changed config no longer yields.
    tool = start(readTool(601, QJsonObject{{"version", 2}, {"grid", QJsonObject{{"currentLevel", 1}}}}));
    EXPECT_EQ(view(tool)->gridView()->gridModel()->id(), 2);

    host->destroy();
    // With no levels at all the grid model is empty, so nothing below may dereference it. Pressing
    // start, saving and reopening have to work all the same.
    changeConfig(601, [](QJsonObject& config) { config.remove("levels"); });
    tool = start(addTool(601));
    EXPECT_FALSE(findByName("backgrounds"));
    EXPECT_TRUE(findByName("character"));
    EXPECT_FALSE(view(tool)->gridView()->gridModel());
    click(view(tool)->btStart());
    advance(0.5s);
    EXPECT_TRUE(reopen(host)->tool()->ready());
}

TEST_F(Moviq, ASavedStateIsReadWithinItsBounds)
{
    const auto grid = [](const QJsonValue& level, const QJsonArray& characters) {
        return QJsonObject{{"currentLevel", level}, {"characters", characters}, {"currentCharacter", 0}};
    };
    // "x" is no order and is skipped, so two of the three orders are left.
    const QJsonObject fox{{"skinId", 1}, {"position", QJsonArray{2, 1}}, {"orders", QJsonArray{"up", "x", "down"}}};
    struct Case {
        QJsonObject state;
        int level;
        int skin;
        int orders;
        bool expanded;
    };
    // Versions 1 and 2 are read, while version 3 is passed over whole and gives the start values.
    // A level that is out of range or not a whole number falls back to 0, but the characters saved
    // with it stay.
    for (const auto& [state, level, skin, orders, expanded] : std::vector<Case>{
             {{{"version", 1}, {"grid", grid(3, {fox})}}, 3, 1, 2, false},
             {{{"version", 2}, {"grid", grid(3, {fox})}, {"view", QJsonObject{{"extendedView", true}}}}, 3, 1, 2, true},
             {{{"version", 3}, {"grid", grid(3, {fox})}}, 0, 0, 0, false},
             {{{"version", 2}}, 0, 0, 0, false},
             {{{"version", 2}, {"grid", grid(40, {fox})}}, 0, 1, 2, false},
             {{{"version", 2}, {"grid", grid(1.5, {fox})}}, 0, 1, 2, false},
             {{{"version", 2}, {"grid", grid(1, {QJsonObject{{"skinId", 9}, {"position", QJsonArray{70, -3}}}, fox})}},
              1,
              0,
              0,
              false},
         }) {
        const auto tool = start(readTool(601, state));
        const auto area = view(tool);
        const QString text = QJsonDocument(state).toJson(QJsonDocument::Compact);
        EXPECT_EQ(area->gridView()->gridModel()->id(), level) << text.toStdString();
        // Checked with ASSERT because the lines below read the current character.
        ASSERT_EQ(area->gridView()->characters().size(), 1U) << text.toStdString();
        EXPECT_EQ(character(tool)->skinId(), skin) << text.toStdString();
        EXPECT_EQ(int(character(tool)->orderBlock().orders().size()), orders) << text.toStdString();
        EXPECT_EQ(area->viewExtended(), expanded) << text.toStdString();
        EXPECT_TRUE(area->gridView()->gridModel()->contains(character(tool)->cell())) << text.toStdString();
        // Each case opens its own tool, so this one is removed before start() replaces host.
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
