/*
 * Works the balance in instruction mode as a user does, by dragging weights from the table,
 * clicking and changing settings, and checks the scene, the readouts and the saved state. A drop
 * changes the stacks, the stacks decide the moments, and the moments set the readouts and the
 * angle to which the arm swings. That swing takes three seconds, so a test either waits for it
 * through hang or passes false to look at the arm on its way. The tests start as secondary
 * education unless they name the primary group, which has fewer controls and counts in places.
 */
#include "MomentTestSupport.h"
#include "platform/data/Values.h"
#include "platform/input/Multitouch.h"
#include "platform/text/TextField.h"
#include "tools/moment/Controllers/SettingsController.h"
#include "tools/moment/Controllers/WeightController.h"
#include "tools/moment/Views/ScaleViews.h"
#include "tools/moment/Views/SettingsMenuView.h"
#include "tools/moment/Views/ToolPlayFieldView.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/ZdCounterView.h"
#include "widgets/ui/windows/ZdSlideout.h"

#include <QJsonArray>
#include <QLineF>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace moment;

class MomentInstruction : public MomentTest {
protected:
    // The answer holds its text even while the view is not revealed, so a readout can be checked
    // without clicking it open.
    QString readout(const Ref<ZdCounterView>& view) const { return view->answer(); }
    // The same button opens and closes the panel, so this opens it only when it is closed. The 0.7
    // seconds let it slide.
    void openSettings()
    {
        click(scene().setupButton);
        advance(0.7s);
    }
    void choose(const QString& name)
    {
        click(findByName(name));
        advance(0.1s);
    }
    Ref<ZdLabelSizeColor> infoLabel(int index) const { return knob(index)->staticInfoLabel; }
};

TEST_F(MomentInstruction, TheSceneStandsAsTheSecondaryVariantExpects)
{
    start();
    const auto field = scene().toolPlayfield;
    EXPECT_EQ(field->y(), 40);
    EXPECT_EQ(field->fieldHeight(), 450);
    EXPECT_EQ(scene().title->labelTextField()->text(), "Moment of a force");
    EXPECT_EQ(scene().title->y(), 10);
    EXPECT_EQ(scene().stand->x(), 425);
    EXPECT_EQ(scene().armView->x(), 425);
    EXPECT_NEAR(scene().armView->y() - 7.6, scene().stand->getBounds(field).top(), 0.01);
    EXPECT_NEAR(scene().stand->getBounds(field).bottom(), 440, 0.01);
    EXPECT_NEAR(scene().table->getBounds(field).right(), 840, 0.01);
    for (const auto& [mass, x] : std::vector<std::pair<int, double>>{{1000, 35}, {2000, 64}, {5000, 100}}) {
        EXPECT_EQ(tableWeight(mass)->x() - scene().table->x(), x);
        EXPECT_EQ(tableWeight(mass)->y() - scene().table->y(), 5);
    }
    ASSERT_EQ(scene().armView->knobs().size(), 16U);
    // Knobs of one half stand 30 apart: -247.5 + 7 × 30 = -37.5. The two inner ones are 75 apart,
    // and the right half mirrors the left.
    EXPECT_DOUBLE_EQ(knob(0)->x(), -247.5);
    EXPECT_DOUBLE_EQ(knob(7)->x(), -37.5);
    EXPECT_DOUBLE_EQ(knob(8)->x(), 37.5);
    EXPECT_DOUBLE_EQ(knob(15)->x(), 247.5);
    EXPECT_EQ(scene().formulaViewLeft->position(), QPointF(10, 10));
    EXPECT_EQ(scene().formulaViewRight->position(), QPointF(690, 10));
    EXPECT_FALSE(scene().formulaViewLeft->revealed());
    EXPECT_TRUE(scene().formula->visible());
    EXPECT_TRUE(shownTexts().contains("M = F · arm"));
    EXPECT_EQ(readout(scene().formulaViewLeft), "M (Nm) = 0");
    EXPECT_TRUE(tableWeight(1000)->labelShown());
    EXPECT_EQ(scene().setupButton->x() + 27, 850 - 18 - 22);
    EXPECT_TRUE(scene().newButton->visible());
    EXPECT_TRUE(scene().practiceModeButton->visible());
    EXPECT_FALSE(scene().stopPracticeModeButton->visible());
    saveScreenshot("moment-476-secondary");
}

TEST_F(MomentInstruction, AWeightFollowsThePointerAndHangsOnTheNearestKnob)
{
    start();
    const auto source = tableWeight(2000);
    const QPointF from = centerOf(source);
    // Pressing draws a new weight at the very place of the one on the table. The table's own stays
    // put, so a kind does not run out.
    press(from);
    ASSERT_EQ(tool()->toolBuilder()->movingWeights().size(), 1U);
    const auto drawn = tool()->toolBuilder()->movingWeights().front();
    EXPECT_EQ(drawn->mass(), 2000);
    EXPECT_EQ(drawn->position(), source->position());
    moveTo(from + QPointF(-40, -30));
    moveTo(from + QPointF(-80, -60));
    EXPECT_NEAR(QLineF(drawn->localToGlobal({}), source->localToGlobal({}) + QPointF(-80, -60)).length(), 0, 1e-6);
    release(from + QPointF(-80, -60));
    // Nowhere near a knob: it shrinks away, and the table keeps its own.
    advance(0.3s);
    EXPECT_TRUE(tool()->toolBuilder()->movingWeights().empty());
    EXPECT_FALSE(drawn->parent());
    EXPECT_EQ(scene().weightViewsInventory.size(), 3U);

    // Within 20 of the knob, it hangs there.
    dropAt(1000, knobPoint(3) + QPointF(18, -18));
    // An aim 18 off on both axes is about 25.5 away in a straight line and still hangs, so the
    // reach of 20 is not a circle around the knob.
    EXPECT_EQ(lists().at(3), std::vector<int>{1000});
    dropAt(1000, knobPoint(4) + QPointF(30, 0));
    EXPECT_TRUE(lists().at(4).empty());
}

TEST_F(MomentInstruction, StacksHoldThreeWeightsThatOverlapByNine)
{
    start();
    hang(5000, 2);
    hangUnder(1000, 2);
    hangUnder(2000, 2);
    EXPECT_EQ(lists().at(2), (std::vector<int>{5000, 1000, 2000}));
    const auto top = knob(2)->childWeight;
    EXPECT_EQ(top->childWeight->y(), top->completeHeight() - 9);
    std::vector<int> places;
    // A stack is a chain: the knob holds the top weight and each weight the one below it, so the
    // walk follows childWeight until it is null.
    for (auto weight = top; weight; weight = weight->childWeight) {
        EXPECT_EQ(weight->knob, 2);
        places.push_back(weight->indexOnKnob);
    }
    EXPECT_EQ(places, (std::vector<int>{0, 1, 2}));
    // A stack ends at three, so a fourth weight dropped below the lowest must not join it.
    hangUnder(1000, 2);
    EXPECT_EQ(lists().at(2).size(), 3U);
    // A stack hangs plumb while the arm tilts.
    EXPECT_NEAR(top->rotation(), -angle(), 1e-9);
    // The hook and a point 30 below it share one x on the stage, which holds only if the weight's
    // turn cancels the arm's.
    EXPECT_NEAR(top->localToGlobal({0, 0}).x(), top->localToGlobal({0, 30}).x(), 1e-6);
    saveScreenshot("moment-476-stack");
}

TEST_F(MomentInstruction, TheArmTiltsByTheShareOfTheVirtualMoments)
{
    start();
    hang(1000, 0);
    EXPECT_NEAR(angle(), -10, 1e-9);
    EXPECT_EQ(readout(scene().formulaViewLeft), "M (Nm) = 19.61");
    EXPECT_EQ(readout(scene().formulaViewRight), "M (Nm) = 0");
    // The text was already right in the readout; the click reveals it, and only then must it be
    // among the texts on show.
    click(scene().formulaViewLeft->button());
    EXPECT_TRUE(shownTexts().contains("M (Nm) = 19.61"));

    start();
    hang(2000, 7);
    hang(1000, 8);
    EXPECT_NEAR(angle(), -20.0 / 3, 1e-9);

    start();
    hang(1000, 6);
    // A 1 at place 2 and a 2 at place 1 balance, so the arm is on its way from -10 to 0 when the
    // angle is read.
    hang(2000, 8, false);
    // A drop during the tilt turns on from where the arm is, over a fresh three seconds.
    advance(1s);
    const double during = angle();
    EXPECT_LT(during, -0.5);
    // The right side becomes 2 + 2 = 4 against 2, so the new goal is 10 × 4 / 6 = 6.67. An angle
    // close to the last one shows that the arm does not jump there.
    hang(1000, 9, false);
    EXPECT_LT(std::abs(angle() - during), 3);
    advance(2.5s);
    EXPECT_LT(angle(), 20.0 / 3 - 0.001);
    advance(0.6s);
    EXPECT_NEAR(angle(), 20.0 / 3, 1e-9);
}

TEST_F(MomentInstruction, AClickOnAHangingWeightShowsItsKnobsForceAndMoment)
{
    start();
    hang(1000, 1);
    const auto weight = knob(1)->childWeight;
    // The point 20 below the hook lies on the weight itself. A press without a drag is a click, so
    // the weight stays on its knob.
    click(weight->localToGlobal({0, 20}));
    advance(0.3s);
    ASSERT_TRUE(infoLabel(1));
    // Knob 1 is at place 7: 7 × 0.25 = 1.75 m, and 9.806 × 1.75 rounds to 17.16.
    EXPECT_EQ(infoLabel(1)->labelTextField()->text().split(QRegularExpression("[\r\n]")),
              (QStringList{"F = 9.81 N", "arm = 1.75 m", "M = 17.16 Nm"}));
    EXPECT_EQ(infoLabel(1)->y(), -50);
    EXPECT_EQ(infoLabel(1)->alpha(), 1);
    EXPECT_EQ(lists().at(1), std::vector<int>{1000});
    hang(2000, 10);
    click(knob(10)->childWeight->localToGlobal({0, 20}));
    advance(0.3s);
    // One label shows at a time: the click on knob 10 takes away that of knob 1, and a second
    // click on the same weight closes its own.
    EXPECT_FALSE(infoLabel(1));
    ASSERT_TRUE(infoLabel(10));
    click(knob(10)->childWeight->localToGlobal({0, 20}));
    advance(0.3s);
    EXPECT_FALSE(infoLabel(10));

    // With the markers: virtual numbers, 65 above the knob.
    openSettings();
    choose("labelMarkers");
    click(scene().setupButton);
    advance(0.7s);
    click(knob(1)->childWeight->localToGlobal({0, 20}));
    advance(0.3s);
    ASSERT_TRUE(infoLabel(1));
    EXPECT_EQ(infoLabel(1)->labelTextField()->text().split(QRegularExpression("[\r\n]")),
              (QStringList{"F = 1", "arm = 7", "M = 7"}));
    EXPECT_EQ(infoLabel(1)->y(), -65);
    saveScreenshot("moment-476-info");
}

TEST_F(MomentInstruction, TheSettingsChangeScaleLabelsArrowsAndUnit)
{
    start();
    hang(1000, 8);
    openSettings();
    const auto menu = scene().settingsMenuView;
    EXPECT_TRUE(menu->settingsSlideOut()->isOpen());
    // The open panel lies against the right edge of the play field, its frame on the field's own and not past it.
    EXPECT_EQ(menu->settingsSlideOut()->getChildAt(0)->getBounds(scene().toolPlayfield), QRectF(680, 0, 170, 450));
    EXPECT_EQ(menu->settingsMenuLabelRadioGroup()->selectedId(), -1);
    saveScreenshot("moment-476-settings");
    choose("labelRuler");
    EXPECT_TRUE(scene().ruler->visible());
    EXPECT_EQ(scene().ruler->alpha(), 1);
    EXPECT_TRUE(shownTexts().contains("1.75"));
    EXPECT_TRUE(shownTexts().contains("metres"));
    choose("unitPound");
    // The unit changes the label and the force, not the stored mass: 1000 stays 1000 but reads 1
    // lb, and its moment is 4.4568 × 0.25 = 1.1142.
    EXPECT_EQ(knob(8)->childWeight->weightpostfix(), "lb");
    EXPECT_TRUE(shownTexts().contains("1 lb"));
    EXPECT_EQ(lists().at(8), std::vector<int>{1000});
    EXPECT_EQ(readout(scene().formulaViewRight), "M (Nm) = 1.11");
    choose("labelMarkers");
    // With the markers the readout counts in places, so the pound no longer matters: 1 × 1 = 1.
    EXPECT_EQ(readout(scene().formulaViewRight), "M (Nm) = 1");
    EXPECT_FALSE(scene().ruler->visible());

    // The force arrow grows with the force.
    const auto arrowLength = [&](int index) {
        // The arrow belongs to the bounds of the lowest weight, so their bottom edge, taken in the
        // weight's own coordinates, grows and shrinks with it.
        return knob(index)
            ->childWeight->findLowestWeight()
            ->getBounds(knob(index)->childWeight->findLowestWeight())
            .bottom();
    };
    // The panel lies over the table.
    click(scene().setupButton);
    advance(0.7s);
    hang(5000, 12);
    EXPECT_GT(arrowLength(12), arrowLength(8));
    openSettings();
    choose("forceCheckbox");
    EXPECT_LT(arrowLength(12), 60);
    choose("weightCheckbox");
    EXPECT_FALSE(knob(8)->childWeight->labelShown());
    choose("formulaCheckbox");
    EXPECT_FALSE(scene().formulaViewLeft->visible());
    EXPECT_FALSE(scene().formula->visible());

    // A click elsewhere in the tool closes the panel.
    click(scene().toolPlayfield->localToGlobal({100, 300}));
    advance(0.7s);
    EXPECT_FALSE(menu->settingsSlideOut()->isOpen());
    // No time passes after this click, so the arm must be emptied and set level at once, not swung
    // back.
    click(scene().newButton);
    EXPECT_TRUE(tool()->toolBuilder()->movingWeights().empty());
    EXPECT_EQ(angle(), 0);
    EXPECT_EQ(readout(scene().formulaViewLeft), "M (Nm) = 0");
}

TEST_F(MomentInstruction, TheStateKeepsTheStacksSettingsAndReadouts)
{
    start();
    // Kept for the end of the test, where it is loaded over a filled arm.
    const QJsonObject fresh = savedState();
    EXPECT_EQ(fresh["version"], 1);
    EXPECT_EQ(fresh["toolbuilder"]["armview"]["knobs"].toArray().size(), 16);
    EXPECT_EQ(fresh["settingscontroller"]["settings"]["labelindex"], -1);
    EXPECT_TRUE(fresh["settingscontroller"]["settings"].toObject().contains("weightunitindex"));
    EXPECT_EQ(fresh["armController"]["showForceArrows"], true);
    EXPECT_FALSE(fresh.contains("practiceModeController"));
    EXPECT_TRUE(fresh.contains("practiceModeSettingsController"));

    hang(5000, 3);
    hangUnder(1000, 3);
    hang(2000, 14);
    click(scene().formulaViewRight->button());
    openSettings();
    choose("unitPound");
    const QJsonObject saved = savedState();
    EXPECT_EQ(saved["toolbuilder"]["armview"]["knobs"][3].toArray(), (QJsonArray{5000, 1000}));
    EXPECT_EQ(saved["toolbuilder"]["formulaViewRightRevealedState"], true);

    host = reopen(host);
    advance(0.1s);
    EXPECT_EQ(lists().at(3), (std::vector<int>{5000, 1000}));
    EXPECT_EQ(lists().at(14), std::vector<int>{2000});
    EXPECT_TRUE(scene().formulaViewRight->revealed());
    EXPECT_FALSE(scene().formulaViewLeft->revealed());
    EXPECT_EQ(knob(3)->childWeight->weightpostfix(), "lb");
    // It swings from level to its angle.
    EXPECT_LT(std::abs(angle()), 1);
    advance(3.1s);
    // The 5 and 1 at place 5 make 30 and the 2 at place 7 makes 14, so the left has 30 of 44.
    EXPECT_NEAR(angle(), -10.0 * 30 / 44, 1e-9);
    // A state that comes after the first is not applied.
    tool()->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(fresh)));
    advance(0.1s);
    // The fresh state has sixteen empty stacks. Had it been applied, knob 3 would be empty and the
    // right readout closed.
    EXPECT_EQ(lists().at(3), (std::vector<int>{5000, 1000}));
    EXPECT_TRUE(scene().formulaViewRight->revealed());
}

TEST_F(MomentInstruction, ASavedStateIsTakenOnlyAsFarAsItCanHang)
{
    QJsonArray knobs;
    knobs.append(QJsonArray{3000, 1000});
    knobs.append(QJsonArray{1000, 1000, 2000, 5000, 1000});
    // None of these can be read as a weight, so knob 2 stays empty while the knobs around it keep
    // theirs.
    knobs.append(QJsonArray{"x", 2000.5, -1});
    for (int extra = 3; extra < 20; ++extra)
        knobs.append(QJsonArray{1000});
    startFrom({{"version", 1}, {"toolbuilder", QJsonObject{{"armview", QJsonObject{{"knobs", knobs}}}}}});
    EXPECT_EQ(lists().at(0), std::vector<int>{1000});
    EXPECT_EQ(lists().at(1), (std::vector<int>{1000, 1000, 2000}));
    EXPECT_TRUE(lists().at(2).empty());
    EXPECT_EQ(lists().at(15), std::vector<int>{1000});
    // Knobs 0 and 1 hold 1 + 3 = 4 and knob 2 none. Knobs 3 to 15 hold one each, which makes 13,
    // and the entries past the sixteenth fall away.
    EXPECT_EQ(tool()->toolBuilder()->movingWeights().size(), 4U + 13U);
    // A state without settings keeps the settings a new balance has, and its weights bear their labels as new ones do.
    EXPECT_TRUE(scene().settingsMenuView->weightCheckbox()->selected());
    for (const auto& weight : tool()->toolBuilder()->movingWeights())
        EXPECT_TRUE(weight->labelShown());

    // A state with another version, or with none, is not read at all, even though its stacks are
    // the ones just accepted.
    for (const QJsonObject& ignored :
         {QJsonObject{{"version", 2}, {"toolbuilder", QJsonObject{{"armview", QJsonObject{{"knobs", knobs}}}}}},
          QJsonObject{{"toolbuilder", QJsonObject{{"armview", QJsonObject{{"knobs", knobs}}}}}}}) {
        startFrom(ignored);
        EXPECT_TRUE(tool()->toolBuilder()->movingWeights().empty());
    }
}

TEST_F(MomentInstruction, PrimaryEducationHasNoFormulasForceOrUnit)
{
    start("EDUP");
    EXPECT_EQ(scene().title->labelTextField()->text(), "Balance the see-saw");
    EXPECT_FALSE(scene().formula->visible());
    EXPECT_EQ(readout(scene().formulaViewLeft), "Weight × place = 0");
    const auto menu = scene().settingsMenuView;
    // For primary education these controls do not exist rather than being hidden, so code that
    // reaches for them has to allow for null.
    EXPECT_FALSE(menu->forceCheckbox());
    EXPECT_FALSE(menu->settingsMenuWeightUnitRadioGroup());
    const QJsonObject settings = savedState()["settingscontroller"].toObject()["settings"].toObject();
    EXPECT_FALSE(settings.contains("weightunitindex"));
    // The box is saved as false although the arrows show, since this group has no such box to
    // tick.
    EXPECT_EQ(settings["forcecheckbox"], false);
    hang(1000, 0);
    EXPECT_EQ(readout(scene().formulaViewLeft), "Weight × place = 8");
    // Arrows stay on for primary pupils.
    EXPECT_GT(knob(0)->childWeight->getBounds(knob(0)->childWeight).height(),
              knob(0)->childWeight->completeHeight() + 5);
    click(knob(0)->childWeight->localToGlobal({0, 20}));
    advance(0.3s);
    EXPECT_FALSE(knob(0)->staticInfoLabel);
    openSettings();
    saveScreenshot("moment-476-primary-settings");
    choose("formulaCheckbox");
    EXPECT_FALSE(scene().formulaViewLeft->visible());
    EXPECT_FALSE(scene().formula->visible());

    // Opened by a secondary teacher, the arrows that show have their box ticked, and the box takes them off.
    const QJsonObject primary = savedState();
    host->destroy();
    startFrom(primary, "VO");
    const auto force = scene().settingsMenuView->forceCheckbox();
    ASSERT_TRUE(force);
    // The arm's own saved setting decides here, not the saved false of the box. The box is ticked
    // to agree with it, so one click is enough to turn the arrows off.
    EXPECT_TRUE(tool()->armController()->showForceArrows());
    EXPECT_TRUE(force->selected());
    openSettings();
    click(force);
    EXPECT_FALSE(tool()->armController()->showForceArrows());
}

TEST_F(MomentInstruction, ASecondFingerDragsASecondWeight)
{
    start();
    Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
    const auto one = tableWeight(1000), five = tableWeight(5000);
    const QPointF first = centerOf(one), second = centerOf(five);
    // Each finger keeps its distance from the hook, so ending at the knob plus that distance puts
    // the hook on the knob.
    const QPointF gripOne = first - one->localToGlobal({}), gripFive = second - five->localToGlobal({});
    touchBegin(1, first);
    touchBegin(2, second);
    ASSERT_EQ(tool()->toolBuilder()->movingWeights().size(), 2U);
    // The fingers move in turn, an eighth of the way at a time, so both drags are under way
    // together and step 8 lands on the goal.
    for (int step = 1; step <= 8; ++step) {
        touchMove(1, first + (knobPoint(2) + gripOne - first) * step / 8);
        touchMove(2, second + (knobPoint(13) + gripFive - second) * step / 8);
    }
    // The finger that came down last is lifted first, so each drag has to end by its own number
    // and not by the order of pressing.
    touchEnd(2, knobPoint(13) + gripFive);
    touchEnd(1, knobPoint(2) + gripOne);
    advance(3.1s);
    EXPECT_EQ(lists().at(2), std::vector<int>{1000});
    EXPECT_EQ(lists().at(13), std::vector<int>{5000});
}

} // namespace
} // namespace vistrel
