/*
 * Plays the balance puzzle as a pupil would, by dragging boxes, switching settings and typing
 * steps, and reads the outcome from the display and from the saved state. Most tests begin by
 * writing a chosen task into that saved state and reopening the tool, because a fresh tool draws
 * its own task. Every reopening puts a new host in the fixture, so objects fetched earlier belong
 * to the old tool and have to be looked up again. Drags and switches are followed by an advance of
 * the clock, which lets the movement end before counts and positions are compared.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/data/Values.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "tools/wiskundeWeegschaal/rules/BalanceTask.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/inputs/ZdInputField.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel {
namespace {

class Balance : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        // The seed is set before the tool is placed, because placing it draws a task; this keeps
        // the opening task the same in every run.
        Random::seed(3);
        host = placeTool(572);
    }
    // The tool saves its state as XML; as JSON, single fields can be read, changed and written
    // back by reopenWith.
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }
    Ref<Sprite> sprite(const QString& name) const { return host->tool()->find<Sprite>(name); }
    /// The boxes of one pan, x boxes first.
    std::vector<Ref<DisplayObject>> pan(const QString& name) const
    {
        // The boxes are not direct children of the pan: its second child is the layer that holds
        // them.
        const auto boxes = sprite(name)->getChildAt(1).as<Sprite>();
        std::vector<Ref<DisplayObject>> found;
        found.reserve(std::size_t(boxes->numChildren()));
        for (int index = 0; index < boxes->numChildren(); ++index)
            found.push_back(boxes->getChildAt(index));
        return found;
    }
    QString text(const QString& name) const { return host->tool()->find<TextField>(name)->text(); }
    /// Takes the last box of a type off a pan by a click, and lets it land.
    void takeOff(const QString& side, bool xBox)
    {
        const auto boxes = pan(side);
        // The search runs from the end, so it finds the last box of the wanted type. It compares
        // with xBox, so false picks a box that is not of type X.
        const auto chosen = std::ranges::find_if(boxes.rbegin(), boxes.rend(), [&](const Ref<DisplayObject>& box) {
            return (box.as<DragItem>()->objectSettings["type"].toString() == "X") == xBox;
        });
        // A failed assertion leaves only this helper, not the test that called it; it keeps an end
        // iterator from being read below.
        ASSERT_NE(chosen, boxes.rend());
        // In the division a box let go on its own pan stays there, so it is taken well away.
        const QPointF from = centerOf(*chosen);
        drag(from, from - QPointF(0, 200));
        advance(1500ms);
    }
    void openSettings()
    {
        click(findByName("settingsButton"));
        advance(500ms);
    }
    /// Unticks the balance in the settings and closes them.
    void toWrittenMode()
    {
        openSettings();
        click(findByName("checboxBalans"));
        advance(500ms);
        click(findByName("settingsButton"));
        advance(500ms);
    }
    /// Sets a task as a stored state does.
    void loadTask(int kind, const BalanceTask::Terms& task)
    {
        // Starting from the tool's own state keeps every field that is not set here, such as the
        // settings a test has changed before.
        QJsonObject saved = state();
        QJsonObject settings = saved["settings"].toObject();
        // Exactly one kind is ticked, the one the task belongs to.
        for (int each = 1; each <= 4; ++each)
            settings[QString("checkboxType%1").arg(each)] = each == kind;
        saved["settings"] = settings;
        // The task is stored apart from the current counts in the status. Both get the same
        // numbers here, so nothing has been taken off yet.
        saved["initValue"] =
            QJsonObject{{"keep_a", task.a}, {"keep_b", task.b}, {"keep_c", task.c}, {"keep_d", task.d}};
        QJsonObject status = saved["status"].toObject();
        // Only the first pair spells out its type; the braces after it take theirs from it.
        for (const auto& [key, value] : {std::pair("a", task.a), {"b", task.b}, {"c", task.c}, {"d", task.d}})
            status[key] = value;
        // The memo opens with the task as its first line, and later steps are added below it.
        status["memoTextfield"] = BalanceTask::taskText(task);
        saved["status"] = status;
        // Without this, boxes taken off in the earlier task would still be listed as lying beside
        // the pans.
        saved["boxMovedLeft"] = QJsonArray();
        saved["boxMovedRight"] = QJsonArray();
        reopenWith(saved);
    }
    void reopenWith(const QJsonObject& saved)
    {
        // The element and the state inside it are both read before the host is destroyed, and
        // nothing may change between the two. The old state is found by its exact escaped text; if
        // it differed, the replacement would find nothing and the tool would come back unchanged.
        const QString element = host->saveXML();
        const QString old = escape(host->tool()->saveState());
        host->destroy();
        QString changed = element;
        changed.replace(old, escape(ToolAppBase::jsonObjectToXMLstring(saved)));
        host = onceReady(readTool(changed));
        advance(1s);
    }

    Ref<StageObjectTool> host;
};

TEST_F(Balance, StartsWithAKindTwoTaskOnFullPans)
{
    const QJsonObject saved = state();
    const QJsonObject init = saved["initValue"].toObject();
    const BalanceTask::Terms task{init["keep_a"].toInt(), init["keep_b"].toInt(), init["keep_c"].toInt(),
                                  init["keep_d"].toInt()};
    EXPECT_TRUE(BalanceTask::valid(task, 2, true));
    EXPECT_TRUE(saved["settings"].toObject()["checkboxType2"].toBool());
    for (const char* key : {"checboxBalans", "checboxSchalenVullen", "checboxDisplay", "checboxMemo"})
        EXPECT_TRUE(saved["settings"].toObject()[key].toBool()) << key;
    EXPECT_EQ(int(pan("leftWeeg").size()), task.a);
    // Kind 2 has no units on the left, so that pan holds a boxes and the right one c x boxes and d
    // units.
    EXPECT_EQ(int(pan("rightWeeg").size()), task.c + task.d);
    EXPECT_EQ(text("textBoxFunctie"), BalanceTask::taskText(task));
    advance(1s);
    EXPECT_TRUE(findByName("weegled")->visible());
    saveScreenshot("wiskundeWeegschaal-572-start");
    openSettings();
    saveScreenshot("wiskundeWeegschaal-572-settings");
}

TEST_F(Balance, KindFourIsSolvedInOrderAndWrittenInTheMemo)
{
    loadTask(4, {6, 4, 4, 8});
    ASSERT_TRUE(waitFor([&] { return host->tool()->ready(); }));
    advance(1s);
    EXPECT_EQ(text("textBoxWeeg"), "6x + 4 = 4x + 8");
    // x boxes stay while units remain on the left.
    const auto firstX = pan("rightWeeg").front();
    const QPointF before = firstX->position();
    click(centerOf(firstX));
    advance(1500ms);
    // The right pan still holds its 4 x boxes and 8 units.
    EXPECT_EQ(pan("rightWeeg").size(), 12U);
    EXPECT_EQ(firstX->position(), before);
    // Four units leave both sides in turn, which brings 6x + 4 = 4x + 8 to 6x = 4x + 4. The memo
    // gets one line for the whole step, not one per box.
    for (int unit = 0; unit < 4; ++unit) {
        takeOff("leftWeeg", false);
        takeOff("rightWeeg", false);
    }
    EXPECT_EQ(text("textBoxWeeg"), "6x  = 4x + 4");
    saveScreenshot("wiskundeWeegschaal-572-units");
    EXPECT_EQ(text("memoTextfield").replace("\r", "\n"), "6x +4 = 4x + 8\n6x  = 4x + 4");
    // The right pan goes first each time. After four rounds 2 x boxes stand against 4 units.
    for (int box = 0; box < 4; ++box) {
        takeOff("rightWeeg", true);
        takeOff("leftWeeg", true);
    }
    // Units first went down a tier; they can no longer go back.
    const auto left = sprite("leftRemove1");
    int lower = 0;
    for (int index = 0; index < left->numChildren(); ++index)
        lower += left->getChildAt(index)->y() == 110 ? 1 : 0;
    EXPECT_EQ(lower, 4);
    // Dividing by 2 takes one of the two x boxes and two of the four units, which leaves x = 2.
    takeOff("leftWeeg", true);
    takeOff("rightWeeg", false);
    takeOff("rightWeeg", false);
    EXPECT_EQ(text("memoTextfield").replace("\r", "\n"), "6x +4 = 4x + 8\n6x  = 4x + 4\n2x  = 4\n x  = 2");
    EXPECT_TRUE(findByText("-4"));
    EXPECT_TRUE(findByText("-4x"));
    EXPECT_TRUE(findByText(":2"));
    saveScreenshot("wiskundeWeegschaal-572-solved");

    // Reopened, the memo, arrows and removed boxes come back.
    host = reopen(host);
    advance(1s);
    EXPECT_EQ(text("memoTextfield").replace("\r", "\n"), "6x +4 = 4x + 8\n6x  = 4x + 4\n2x  = 4\n x  = 2");
    EXPECT_EQ(pan("leftWeeg").size(), 1U);
    // Beside the left pan lie 4 units, 4 x boxes from the subtraction and 1 from the division: 9
    // in all.
    EXPECT_EQ(sprite("leftRemove1")->numChildren(), 9);
    EXPECT_TRUE(findByText(":2"));
}

TEST_F(Balance, RefusedRemovalGlidesBackAndTiltFollowsTheDifference)
{
    loadTask(2, {6, 0, 4, 8});
    ASSERT_TRUE(waitFor([&] { return host->tool()->ready(); }));
    advance(1s);
    // Counters that have not counted yet reopen where they were made.
    const QJsonObject fresh = state();
    host = reopen(host);
    advance(1s);
    EXPECT_EQ(state(), fresh);
    // No unit off the right pan while x boxes stand there.
    takeOff("rightWeeg", false);
    // The drag was refused, so the count is still that of the full pan.
    EXPECT_EQ(state()["status"].toObject()["d"].toInt(), 8);
    // The task solves to x = 4, so one x box off the right leaves 6 * 4 = 24 against 3 * 4 + 8 =
    // 20.
    takeOff("rightWeeg", true);
    // Left 24, right 20: the left goes down by 4 and the beam turns back by 2 degrees.
    EXPECT_DOUBLE_EQ(findByName("weeghand")->rotation(), -2);
    EXPECT_TRUE(findByName("weegledRed")->visible());
    // A removed box of the current tier goes back to its pan.
    const auto row = sprite("rightRemove1");
    ASSERT_EQ(row->numChildren(), 1);
    // Only the x step has begun, so the box is still in the current tier. Its return brings c back
    // to 4 and levels the beam.
    drag(centerOf(row->getChildAt(0)), centerOf(findByName("rightWeeg")));
    advance(2s);
    EXPECT_EQ(state()["status"].toObject()["c"].toInt(), 4);
    EXPECT_EQ(row->numChildren(), 0);
    EXPECT_DOUBLE_EQ(findByName("weeghand")->rotation(), 0);

    // A removed box of the current tier can still go back after the lesson is reopened, which keeps its counter
    // beside its row.
    takeOff("rightWeeg", true);
    const QJsonObject saved = state();
    host = reopen(host);
    advance(1s);
    // Comparing the whole state shows that opening and saving again loses or shifts nothing, the
    // box beside the pan included.
    EXPECT_EQ(state(), saved);
    const auto restored = sprite("rightRemove1");
    ASSERT_EQ(restored->numChildren(), 1);
    // The upper tier stands at 45; boxes of a finished step lie at 110.
    EXPECT_EQ(restored->getChildAt(0)->y(), 45);
    drag(centerOf(restored->getChildAt(0)), centerOf(findByName("rightWeeg")));
    advance(2s);
    EXPECT_EQ(state()["status"].toObject()["c"].toInt(), 4);
    EXPECT_EQ(restored->numChildren(), 0);
}

TEST_F(Balance, WrittenModeChecksTypedSteps)
{
    loadTask(1, {6, 0, 0, 12});
    ASSERT_TRUE(waitFor([&] { return host->tool()->ready(); }));
    toWrittenMode();
    EXPECT_FALSE(findByName("balansPanel"));
    const auto input = host->tool()->find<ZdInputField>("Input_0");
    click(input->textField());
    // The step is x = 2, and a written coefficient of 1 counts as the same answer. The text turns
    // green without a press on a check button.
    type("1x=2");
    EXPECT_EQ(input->textField()->textColor(), 0x66CC66U);
    click(findByName("hint0"));
    EXPECT_TRUE(findByText("Divide both sides by 6"));
    saveScreenshot("wiskundeWeegschaal-572-written");
    // The text is kept as a string with any spaces around it, since the field belongs to the tool
    // that the reopening replaces.
    const QString typed = input->text();
    EXPECT_EQ(typed.trimmed(), "1x=2");
    host = reopen(host);
    advance(1s);
    EXPECT_EQ(host->tool()->find<ZdInputField>("Input_0")->text(), typed);
    EXPECT_EQ(host->tool()->find<ZdInputField>("Input_0")->textField()->textColor(), 0x66CC66U);
}

TEST_F(Balance, SettingsOfWrittenModeCloseUpAndOpenAgainOnTheBalance)
{
    const auto onStage = [&](const char* name) {
        const auto found = findByName(name);
        EXPECT_TRUE(found) << name;
        // A missing object is reported by name and yields an empty rectangle, so the remaining
        // checks still run.
        return found ? found->getBounds(stage) : QRectF();
    };
    for (const char* locale : {"en_GB", "de_DE"}) {
        UserConfig::locale = locale;
        // The locale is set first, so that the reopened tool lays out its settings with the longer
        // or shorter labels of that language.
        host = reopen(host);
        advance(1s);
        openSettings();
        const QRectF full = onStage("settingsFlyout");
        // With the balance on, the memo box is the lowest above the divider, so this gap is the
        // measure for the written mode too.
        const double gap = onStage("settingsDivider").top() - onStage("checboxMemo").bottom();
        click(findByName("checboxBalans"));
        advance(500ms);
        openSettings();
        // Only the balance box stands above the divider, at the gap that the boxes keep among themselves.
        EXPECT_FALSE(findByName("checboxMemo"));
        EXPECT_NEAR(onStage("settingsDivider").top() - onStage("checboxBalans").bottom(), gap, 1) << locale;
        const QRectF shut = onStage("settingsFlyout");
        // The lower edge stays where it was; the panel loses its height at the top, more than 60
        // of it.
        EXPECT_NEAR(shut.bottom(), full.bottom(), 1) << locale;
        EXPECT_LT(shut.height(), full.height() - 60) << locale;
        EXPECT_TRUE(shut.contains(onStage("checkboxType4"))) << locale;
        saveScreenshot(QString("wiskundeWeegschaal-572-settings-written-%1").arg(locale));
        // Back on the balance the settings stay open.
        click(findByName("checboxBalans"));
        advance(500ms);
        EXPECT_NEAR(onStage("settingsFlyout").height(), full.height(), 1) << locale;
        EXPECT_NEAR(onStage("settingsDivider").top() - onStage("checboxMemo").bottom(), gap, 1) << locale;
        // The settings are closed again with the balance ticked, so the next language starts from
        // the same place.
        click(findByName("settingsButton"));
        advance(500ms);
    }
}

TEST_F(Balance, WrittenKindFourInGermanOpensRowByRow)
{
    UserConfig::locale = "de_DE";
    loadTask(4, {6, 4, 4, 8});
    ASSERT_TRUE(waitFor([&] { return host->tool()->ready(); }));
    openSettings();
    saveScreenshot("wiskundeWeegschaal-572-settings-de");
    click(findByName("checboxBalans"));
    advance(500ms);
    click(findByName("settingsButton"));
    advance(500ms);
    // The second row does not exist until the first step is right.
    EXPECT_FALSE(findByName("Input_1"));
    click(host->tool()->find<ZdInputField>("Input_0")->textField());
    // Taking 4 from both sides of 6x + 4 = 4x + 8 gives this step. It opens the next row and is
    // also shown in the puzzle's own spacing.
    type("6x=4x+4");
    ASSERT_TRUE(findByName("Input_1"));
    EXPECT_TRUE(findByText("6x = 4x +4"));
    click(findByName("hint1"));
    EXPECT_TRUE(findByText("Subtrahiere auf beiden Seiten 4x"));
    click(host->tool()->find<ZdInputField>("Input_1")->textField());
    // The right step would be 2x = 4. Asking for the correction colours this row red and shows the
    // answer, while the first row keeps its green.
    type("2x=5");
    click(findByName("correct1"));
    EXPECT_EQ(host->tool()->find<ZdInputField>("Input_1")->textField()->textColor(), 0xFF4444U);
    EXPECT_EQ(host->tool()->find<ZdInputField>("Input_0")->textField()->textColor(), 0x66CC66U);
    EXPECT_TRUE(findByText("2x = 4"));
    saveScreenshot("wiskundeWeegschaal-572-written-de");
    // Back on the balance, a task of written mode with a negative number is replaced.
    openSettings();
    click(findByName("checboxBalans"));
    EXPECT_TRUE(findByName("balansPanel"));
}

TEST_F(Balance, WrittenStepsReopenAsTyped)
{
    loadTask(4, {6, 4, 4, 8});
    ASSERT_TRUE(waitFor([&] { return host->tool()->ready(); }));
    toWrittenMode();
    const auto typeIn = [&](const char* name, const char* text) {
        click(host->tool()->find<ZdInputField>(name)->textField());
        type(text);
    };
    // Two right steps and a third typed wrong: each row that was open holds its step after a reopen.
    typeIn("Input_0", "6x=4x+4");
    typeIn("Input_1", "2x=4");
    typeIn("Input_2", "x=3");
    // The second round reopens a tool that was itself restored, so a step lost in loading or in
    // saving again would show there.
    for (int round = 0; round < 2; ++round) {
        host = reopen(host);
        advance(1s);
        for (const auto& [name, typed] : {std::pair("Input_0", "6x=4x+4"), {"Input_1", "2x=4"}, {"Input_2", "x=3"}}) {
            ASSERT_TRUE(findByName(name)) << name << " round " << round;
            // Spaces around the text are ignored here; only the step itself has to come back.
            EXPECT_EQ(host->tool()->find<ZdInputField>(name)->text().trimmed(), typed) << round;
        }
        EXPECT_TRUE(findByText("6x = 4x +4"));
        EXPECT_TRUE(findByText("2x = 4"));
        EXPECT_EQ(state()["status"].toObject()["textfieldQ2"].toString().trimmed(), "x=3");
    }
    saveScreenshot("wiskundeWeegschaal-572-written-reopened");
    // A row left blank after a wrong step stays closed, as it was.
    QJsonObject saved = state();
    QJsonObject status = saved["status"].toObject();
    // 6x = 4 is a wrong first step for this task, and the fields after it hold only a space. Blank
    // text must not count as a step that opens its row.
    status["textfieldQ0"] = "6x=4";
    status["textfieldQ1"] = " ";
    status["textfieldQ2"] = " ";
    saved["status"] = status;
    reopenWith(saved);
    EXPECT_TRUE(findByName("Input_0"));
    EXPECT_FALSE(findByName("Input_1"));
}

TEST_F(Balance, FullPansStackTheirBoxesInColumns)
{
    // Boxes with the same x form one column. The map sorts by x, so the counts come out from left
    // to right.
    const auto columns = [&](const char* side, const char* type) {
        std::map<double, int> found;
        for (const auto& box : pan(side))
            if (box.as<DragItem>()->objectSettings["type"].toString() == type)
                ++found[box->x()];
        std::vector<int> counts;
        counts.reserve(found.size());
        for (const auto& [x, count] : found)
            counts.push_back(count);
        return counts;
    };
    loadTask(1, {2, 0, 0, 20});
    // A column of units holds at most 7, so 20 units make 7 + 7 + 6. X boxes stack 5 high, so 10
    // of them fill two columns.
    EXPECT_EQ(columns("rightWeeg", "1"), (std::vector{7, 7, 6}));
    loadTask(2, {10, 0, 2, 16});
    EXPECT_EQ(columns("leftWeeg", "X"), (std::vector{5, 5}));
}

TEST_F(Balance, PansFilledByHandKeepRecordingWhenTheDisplayIsSwitched)
{
    QJsonObject saved = state();
    QJsonObject settings = saved["settings"].toObject();
    // With this off, the pans are not filled by the tool. It is set before loadTask, which builds
    // on the current state and so keeps it.
    settings["checboxSchalenVullen"] = false;
    saved["settings"] = settings;
    reopenWith(saved);
    loadTask(1, {2, 0, 0, 4});
    // loadTask stores full counts, so they are set to zero in a second pass. The task itself, 2x =
    // 4, stays in initValue.
    QJsonObject empty = state();
    QJsonObject status = empty["status"].toObject();
    for (const char* count : {"a", "b", "c", "d"})
        status[count] = 0;
    status["start"] = false;
    empty["status"] = status;
    reopenWith(empty);
    ASSERT_TRUE(waitFor([&] { return host->tool()->ready(); }));
    // Two x boxes on the left and four units on the right make up the task, and placing the last
    // of them has started the recording.
    for (const auto& [supply, side, times] :
         {std::tuple("objBoxX", "leftWeeg", 2), std::tuple("objBox1", "rightWeeg", 4)})
        for (int box = 0; box < times; ++box) {
            drag(centerOf(findByName(supply)), centerOf(findByName(side)));
            advance(1500ms);
        }
    EXPECT_EQ(int(pan("leftWeeg").size()), 2);
    EXPECT_EQ(int(pan("rightWeeg").size()), 4);
    EXPECT_TRUE(state()["status"].toObject()["start"].toBool());
    // The display and memo switches leave the recording as the filling set it.
    openSettings();
    // Each switch is clicked twice, so the settings end as they began and only a side effect on
    // the recording could show.
    click(findByName("checboxDisplay"));
    click(findByName("checboxDisplay"));
    click(findByName("checboxMemo"));
    click(findByName("checboxMemo"));
    click(findByName("settingsButton"));
    advance(500ms);
    EXPECT_TRUE(state()["status"].toObject()["start"].toBool());
    // With the recording still on, the division from 2x = 4 to x = 2 reaches the memo.
    takeOff("leftWeeg", true);
    takeOff("rightWeeg", false);
    takeOff("rightWeeg", false);
    EXPECT_EQ(text("memoTextfield").replace("\r", "\n"), "2x  =  4\n x  = 2");
}

TEST_F(Balance, StoredNonsenseLeavesAFreshTask)
{
    const QString fresh = text("textBoxFunctie");
    QJsonObject saved = state();
    // 5x = 5x + 10 has no solution, so this task cannot be taken over.
    saved["initValue"] = QJsonObject{{"keep_a", 5}, {"keep_b", 0}, {"keep_c", 5}, {"keep_d", 10}};
    QJsonObject status = saved["status"].toObject();
    // A count this large must not be turned into boxes: the left pan has to end with 10 at most.
    status["a"] = 10000000;
    saved["status"] = status;
    saved["boxMovedLeft"] = QJsonArray{QJsonObject{{"type", "Q"}, {"y", 1e9}}};
    saved["extra"] = "kept";
    reopenWith(saved);
    ASSERT_TRUE(waitFor([&] { return host->tool()->ready(); }));
    EXPECT_NE(text("textBoxFunctie"), "5x  = 5x + 10");
    EXPECT_LE(pan("leftWeeg").size(), 10U);
    // A field the tool does not know passes through loading and saving untouched, even when the
    // task beside it is refused.
    EXPECT_EQ(state()["extra"].toString(), "kept");
    EXPECT_TRUE(fresh.size() > 0);
}

} // namespace
} // namespace vistrel
