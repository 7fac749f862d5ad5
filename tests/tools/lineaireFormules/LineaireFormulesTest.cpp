/*
 * Tests the linear formula exercise, tool 580, in two layers. The FormuleEntry tests check the
 * plain rules for reading formulas, bounding axes and choosing given points. The LinearFormulas
 * tests work the tool as a pupil does, typing into inputs found by name and clicking points of the
 * plane, and read the outcome from the marks shown and the saved state. An exercise runs in parts,
 * from the table of points through intersection and direction to rise over run, and a right answer
 * opens the next part, so the order of answers matters. Typed text is taken after a delay that
 * must pass first.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "tools/lineaireFormules/rules/FormuleEntry.h"
#include "widgets/keyboardInternational/VirtualKeyboardManager.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/math/ZdCoordinateSystem.h"
#include "widgets/ui/math/ZdTable.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel {
namespace {

// value() throws when the slope or the intercept is refused, so a mistaken test line ends the test
// at once.
LineairFormule formula(const QString& slope, double b)
{
    return LineairFormule::read(slope, b).value();
}

TEST(FormuleEntry, TypedFormulasKeepTheInputThatWasNotEdited)
{
    struct Case {
        const char* slope;
        const char* intercept;
        // False means that the intercept is just what the input already showed; the sign it had
        // before must then survive.
        bool interceptEdited;
        // Empty when the formula must be refused.
        std::optional<const char*> stored;
    };
    // The row showed y = 2x - 3 before the edit, so the intercept input held 3.
    for (const auto& [slope, intercept, edited, stored] :
         {Case{"5", "3", false, "5;-3"}, Case{"2", "-4", true, "2;-4"}, Case{"2", "4", true, "2;4"},
          Case{"- 1/2", "3", false, "-1/2;-3"}, Case{"05", "3", false, "5;-3"}, Case{"1/-5", "3", false, "-1/5;-3"},
          Case{"0", "3", false, {}}, Case{"0/5", "3", false, {}}, Case{"0/0", "3", false, {}},
          Case{"3/0", "3", false, {}}, Case{"-", "3", false, {}}, Case{"1/2/3", "3", false, {}},
          Case{"2", "", true, {}}, Case{"", "3", false, {}}, Case{"2", "-", true, {}}}) {
        // The last argument is the intercept before the edit. The input shows it as 3, without its
        // sign, so an unedited 3 gives back -3, whereas a 4 that was edited counts as +4.
        const auto read = FormuleEntry::typed(slope, intercept, edited, -3);
        // Both sides become optional texts, so one comparison covers acceptance as well as the
        // stored form: 05 is stored as 5, and 1/-5 as -1/5.
        EXPECT_EQ(read ? std::optional(FormuleEntry::storedText(*read)) : std::nullopt,
                  stored ? std::optional(QString(*stored)) : std::nullopt)
            << slope << ' ' << intercept;
    }
}

TEST(FormuleEntry, StoredFormulasAreReadAsTypedOnes)
{
    // A decimal is turned into its fraction, 0.25 into 1/4, while 4/2 stays as written. What
    // follows the second part is dropped.
    for (const auto& [text, slope] : {std::pair("-1/2;3", "-1/2;3"), std::pair("0.25;1", "1/4;1"),
                                      std::pair("-0.2;0", "-1/5;0"), std::pair("4/2;-1;extra", "4/2;-1")})
        EXPECT_EQ(FormuleEntry::storedText(FormuleEntry::stored(text).value()), slope) << text;
    EXPECT_EQ(FormuleEntry::stored("0.25;1")->slopeText(), "1/4");
    // A whole intercept is required: the text 2 has none, and 1.5 is not whole.
    for (const char* refused : {"3/0;1", "0;1", "x;1", "2", "2;1.5", "2;99999", "12345;1", "-1/10;1"})
        EXPECT_FALSE(FormuleEntry::stored(refused)) << refused;
}

TEST(FormuleEntry, AxesAreBoundedAndGivenPointsLieOnTheLine)
{
    // The second argument is the other half of the same axis. A half of 0 is fine beside an 8, but
    // 0 and 0 would leave an axis without length, so the result there is 1. NaN counts as 0.
    EXPECT_EQ(FormuleEntry::halfAxis(12, 8), 12);
    EXPECT_EQ(FormuleEntry::halfAxis(1e9, 8), FormuleEntry::MAX_HALF_AXIS);
    EXPECT_EQ(FormuleEntry::halfAxis(0, 8), 0);
    EXPECT_EQ(FormuleEntry::halfAxis(0, 0), 1);
    EXPECT_EQ(FormuleEntry::halfAxis(std::nan(""), 3), 0);
    // What one half has above 50 goes to the other, so the total survives where it fits: 30 and 60
    // become 40 and 50, still 90.
    for (const auto& [half, other, dragged] :
         {std::tuple(51, 49, std::pair(50, 50)), std::tuple(30, 60, std::pair(40, 50)),
          std::tuple(9, 7, std::pair(9, 7))})
        EXPECT_EQ(FormuleEntry::draggedHalves(half, other), dragged) << half << ' ' << other;

    // A negative denominator steps to the right like any other.
    EXPECT_EQ(FormuleEntry::stepLength(formula("1/-5", 0), 1), 4);
    // A start that is itself exact does not count as the end of the step: from 0 the next point is
    // 5 away. From -3 on the slope 1/3 the step ends at 3, which makes 6.
    EXPECT_EQ(FormuleEntry::stepLength(formula("1/-5", 0), 0), 5);
    EXPECT_EQ(FormuleEntry::stepLength(formula("1/3", 1), 0), 3);
    EXPECT_EQ(FormuleEntry::stepLength(formula("1/3", 1), -3), 6);
    EXPECT_EQ(FormuleEntry::stepLength(formula("-2", 1), 4), 1);

    Random::seed(3);
    // Six slopes, four intercepts, three pairs of axes and 20 draws make 1440 pairs of points of
    // each kind.
    for (const char* slope : {"2", "-3", "1/2", "1/3", "1/5", "10"}) {
        for (int intercept : {-10, -1, 4, 10}) {
            const auto line = formula(slope, intercept);
            // The second and third x-axes are 3 and 1 long. A slope of 1/5 has a whole y there
            // only at x = 0, so its second point has to come from beyond the axes and must still
            // be a different point on the line.
            for (const auto& axes : {FormuleEntry::Axes{}, FormuleEntry::Axes{.xPositive = 0, .xNegative = 3},
                                     FormuleEntry::Axes{.xPositive = 1, .xNegative = 0}}) {
                for (int draw = 0; draw < 20; ++draw) {
                    const auto zero = FormuleEntry::givenPoints(line, true, axes);
                    EXPECT_EQ(zero[0], QPoint(0, intercept));
                    EXPECT_NE(zero[1].x(), 0) << slope;
                    const auto random = FormuleEntry::givenPoints(line, false, axes);
                    EXPECT_NE(random[0].x(), random[1].x()) << slope;
                    for (const QPoint& point : {zero[1], random[0], random[1]})
                        EXPECT_TRUE(line.isOnLine(point.x(), point.y())) << slope << ' ' << intercept;
                }
            }
        }
    }
}

// Holds a freshly placed tool 580 in host. The helpers look up widgets at the time of the call, so
// they go on working after a test has replaced host by a reopened tool.
class LinearFormulas : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        host = placeTool(580);
    }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }
    // Takes the same JSON form that state() gives, so a test can change a saved object and hand it
    // to the tool that is already running.
    void load(const QJsonObject& saved) const
    {
        host->tool()->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(saved)));
    }
    Ref<ZdInputField> input(const QString& name) const
    {
        // A missing widget, or one of another type, throws with its name; a null result would
        // reach callers that use the field at once.
        auto found = findByName(name).as<ZdInputField>();
        if (!found)
            throw std::runtime_error("No input " + name.toStdString());
        return found;
    }
    /// Types into a field as a pupil does, and lets its change delay pass.
    void retype(const QString& name, const QString& text)
    {
        click(input(name)->textField());
        // Selects and clears the old text, so that the new text replaces it wherever the click has
        // put the caret.
        key('A', Qt::ControlModifier);
        key(Keyboard::BACKSPACE);
        type(text);
        advance(700ms);
    }
    Ref<ZdCoordinateSystem> plane() const { return findByName("coordinateSystem").as<ZdCoordinateSystem>(); }
    void clickPoint(double x, double y)
    {
        // pixelOf() turns graph coordinates into a place within the plane under its present axes,
        // so the same call still hits its point after the axes have changed.
        click(plane()->localToGlobal(plane()->plane().pixelOf({x, y})));
        advance(100ms);
    }
    bool shown(const QString& name) const { return bool(findByName(name)); }
    void openSettings()
    {
        // Clicks just when the flyout or its axis inputs cannot be found, so a test may call this
        // with the settings already open.
        if (!findByName("foSettings") || !shown("inputNegX")) {
            click(findByName("btSettings"));
            advance(500ms);
        }
    }
    /// Whether the arrow of the settings flyout, whose tip is its origin, points at the settings button.
    void expectArrowOverSettings() const
    {
        const QRectF button = findByName("btSettings")->getBounds(stage);
        const double tip = findByName("foSettings")->localToGlobal({0, 0}).x();
        EXPECT_TRUE(button.left() <= tip && tip <= button.right()) << tip << " beside " << button.left();
    }
    void closeSettings()
    {
        if (shown("inputNegX")) {
            // A click on another control closes the flyout, and the half second lets it go before
            // the test clicks on.
            click(findByName("tutorial"));
            advance(500ms);
        }
    }
    void retypeSetting(const QString& name, const QString& text)
    {
        openSettings();
        retype(name, text);
    }
    QString formule() const { return state()["formule"].toString(); }
    /// A fresh exercise on y = slope·x + intercept in the current mode, as the pupil types it.
    void typeFormula(const QString& slope, int intercept)
    {
        // The intercept goes first, with its sign. The slope is then typed while the intercept
        // input stays untouched, so the check below also shows that a negative intercept survives
        // an edit of the slope.
        retype("interceptInput", QString::number(intercept));
        retype("slopeInput", slope);
        // Compares with the slope as given, which must therefore be in its stored form: -1/2
        // works, but "- 1/2" is stored without its space. A failure here leaves this helper, not
        // the test that called it.
        ASSERT_EQ(formule(), slope + ";" + QString::number(intercept));
    }
    Ref<StageObjectTool> host;
};

TEST_F(LinearFormulas, StartsInFormulaModeWithAWholeFormula)
{
    const QJsonObject saved = state();
    EXPECT_EQ(saved["settings"].toArray(), QJsonArray({true, false, false, true, true, true}));
    // After the list of dots come the four half axes, 8 each at the start.
    EXPECT_EQ(saved["coordinationSystem"].toArray(), QJsonArray({QJsonArray(), 8, 8, 8, 8}));
    openSettings();
    for (const char* axis : {"inputNegX", "inputPosX", "inputNegY", "inputPosY"})
        EXPECT_EQ(input(axis)->text(), "8");
    const QStringList parts = formule().split(';');
    for (const QString& part : parts) {
        // toInt() gives 0 for a text such as 1/2, so this also requires the first slope to be
        // whole.
        const int value = part.toInt();
        EXPECT_TRUE(value != 0 && value >= -10 && value <= 10) << part.toStdString();
    }
    for (const char* box : {"cbLabelsVisible", "cbShowRC", "cbUseFracture"})
        EXPECT_TRUE(findByName(box).as<ZdCheckbox>()->selected()) << box;
    saveScreenshot("lineaireFormules-580-start");
}

TEST_F(LinearFormulas, TheFormulaReadsWithoutAGapAfterItsEqualsSign)
{
    // The slope input is wider than a short slope, whose text stands at its right end.
    const auto gapAfterEquals = [&] {
        const auto label = findByText("y = ");
        const auto field = input("slopeInput")->textField();
        const auto first = field->getCharBoundaries(0);
        // Measured on the stage, from the right edge of the label to the left edge of the first
        // character. A missing label or character gives -1, which fails the check for at least 0.
        return label && first ? field->localToGlobal(first->topLeft()).x() - label->getBounds(stage).right() : -1.0;
    };
    for (const QString& slope : {QString("-7"), QString("2"), QString("-12")}) {
        typeFormula(slope, 7);
        EXPECT_LT(gapAfterEquals(), 8) << slope.toStdString();
        EXPECT_GE(gapAfterEquals(), 0) << slope.toStdString();
    }
    // While a longer slope is still being typed, before it is taken, its text keeps clear of the equals sign.
    typeFormula("2", 7);
    // 0/5 will be refused and -1/2 taken, but the gap is measured before either happens; the delay
    // passes at the end of the round.
    for (const QString& typed : {QString("0/5"), QString("-1/2")}) {
        click(input("slopeInput")->textField());
        key('A', Qt::ControlModifier);
        key(Keyboard::BACKSPACE);
        type(typed);
        EXPECT_GE(gapAfterEquals(), 0) << typed.toStdString();
        EXPECT_LT(gapAfterEquals(), 8) << typed.toStdString();
        advance(700ms);
    }
    saveScreenshot("lineaireFormules-580-formula");
}

TEST_F(LinearFormulas, FormulaModeIsWorkedThroughToTheSlope)
{
    typeFormula("-2", 3);
    // A wrong pair draws a red line through the pairs; a click on a dot takes it away with its pair.
    clickPoint(2, -1);
    // The line is y = -2x + 3, so (2, -1) lies on it, but x = 1 asks for y = 1. The 4 makes the
    // table wrong until (1, 1) replaces it.
    clickPoint(1, 4);
    EXPECT_TRUE(shown("tableWrong"));
    // A third point is not taken; a click on a dot takes it away.
    clickPoint(5, 5);
    EXPECT_EQ(plane()->getAllDots().size(), 2U);
    clickPoint(1, 4);
    EXPECT_EQ(plane()->getAllDots().size(), 1U);
    clickPoint(1, 1);
    EXPECT_TRUE(shown("tableCheck"));
    EXPECT_TRUE(shown("intersectionRow"));
    clickPoint(5, 5);
    EXPECT_EQ(plane()->getAllDots().size(), 2U);
    // In part 2 a click answers with its y.
    clickPoint(4, 2);
    EXPECT_TRUE(shown("intersectionWrong"));
    // Its y equals the intercept 3; that its x is 2 and not 0 does not count against the answer.
    clickPoint(2, 3);
    EXPECT_TRUE(shown("intersectionCheck"));
    EXPECT_EQ(plane()->getAllDots().size(), 3U);
    EXPECT_TRUE(shown("directionRow"));
    EXPECT_FALSE(shown("directionRow2"));
    // The distance goes without its sign, so 2 is right for a slope of -2. The rise over run
    // further on does keep the sign and wants -2 over 1.
    retype("directionInput", "-2");
    EXPECT_TRUE(shown("directionWrong"));
    retype("directionInput", "2");
    EXPECT_TRUE(shown("directionCheck"));
    EXPECT_TRUE(shown("rcRow"));
    retype("rcInput1", "2");
    retype("rcInput2", "1");
    EXPECT_TRUE(shown("rcWrong"));
    retype("rcInput1", "-2");
    EXPECT_TRUE(shown("rcCheck"));
    EXPECT_EQ(findByName("rcOutput").as<ZdLabelSizeColor>()->text(), "- 2");
    const auto& steps = plane()->getAllDirectionInfoLines();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back()->horizontalText, "Δx=1");
    EXPECT_EQ(steps.back()->verticalText, "Δy=-2");
    retypeSetting("nameXInput", "t");
    closeSettings();
    EXPECT_EQ(steps.back()->horizontalText, "Δt=1");
    saveScreenshot("lineaireFormules-580-done");

    // Reopened, it stands at the same part with the same answers; the axis names are not part of the state.
    const QJsonObject before = state();
    // keys() gives the names sorted, so this list has to stay in alphabetical order.
    EXPECT_EQ(before.keys(), (QStringList{"coordinationSystem", "formule", "notesWindowInfo", "settings"}));
    host = reopen(host);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(shown("rcCheck"));
    EXPECT_EQ(plane()->labelX(), "x");
    ASSERT_FALSE(plane()->getAllDirectionInfoLines().empty());
    EXPECT_EQ(plane()->getAllDirectionInfoLines().back()->horizontalText, "Δx=1");
}

TEST_F(LinearFormulas, TheNextAnswersKeyboardIconStandsClearOfTheAnswersGiven)
{
    // Held to the end of the test, so that the keyboard manager is alive while the icon is looked
    // for.
    const auto keyboards =
        make<VirtualKeyboardManager>(stage, "en_GB", QString::fromStdString(services.origin()) + "/mediaquery");
    awaitReplies();
    typeFormula("1/2", 1);
    clickPoint(0, 1);
    // (0, 1) and (2, 2) lie on y = x/2 + 1 with a run of 2, hence the rise 1 and the step 1/2
    // typed below.
    clickPoint(2, 2);
    retype("intersectionInput", "1");
    retype("directionInput", "1");
    retype("directionInput2", "1/2");
    ASSERT_TRUE(shown("directionCheck"));
    const auto icon = findByName("_kbIcon");
    ASSERT_TRUE(icon && icon->visible());
    for (const char* given : {"directionInput2Label", "rcInput2"})
        EXPECT_FALSE(icon->getBounds(stage).intersects(findByName(given)->getBounds(stage))) << given;
    saveScreenshot("lineaireFormules-580-keyboard");
}

TEST_F(LinearFormulas, AskedForItsStateBeforeItStartsItStartsFromTheSavedOne)
{
    typeFormula("2", -3);
    const QString saved = host->saveXML();
    host->destroy();
    host = readTool(saved);
    // If the tool had started already, the early saveState() would prove nothing, so the test
    // stops here in that case.
    ASSERT_FALSE(host->tool()->ready());
    // The board may ask at any time; the answer changes nothing of what the tool will start from.
    host->tool()->saveState();
    onceReady(host);
    EXPECT_EQ(formule(), "2;-3");
}

TEST_F(LinearFormulas, FractionsAreJudgedExactly)
{
    typeFormula("1/3", 1);
    clickPoint(0, 1);
    clickPoint(3, 2);
    retype("intersectionInput", "1");
    EXPECT_TRUE(shown("directionRow2"));
    EXPECT_EQ(findByName("directionRow").as<Sprite>() ? input("directionInput")->text() : "", "");
    retype("directionInput", "1");
    retype("directionInput2", "1/3");
    EXPECT_TRUE(shown("directionCheck"));
    // 33 over 100 comes close to 1/3 but is another slope, while 2 over 6 is the same slope
    // unreduced.
    for (const auto& [up, run, right] : {std::tuple("33", "100", false), std::tuple("2", "6", true)}) {
        retype("rcInput1", up);
        retype("rcInput2", run);
        EXPECT_EQ(shown("rcCheck"), right) << up << '/' << run;
    }

    // A point beyond the axes is listed but not drawn; 7/3 is judged on its numerator.
    typeFormula("7/3", -10);
    // The points clicked are at y = -7 - 10 = -17 and y = 7 - 10 = -3. The lower half of the axis
    // starts at 8 and must grow before -17 lies within it.
    retypeSetting("inputNegY", "20");
    closeSettings();
    clickPoint(-3, -17);
    clickPoint(3, -3);
    EXPECT_TRUE(shown("tableCheck"));
    for (const char* refused : {"0", "0/5", "3/0", "-"}) {
        retype("slopeInput", refused);
        EXPECT_TRUE(shown("formuleWrong")) << refused;
        // A refused slope leaves the last good formula in the state.
        EXPECT_EQ(formule(), "7/3;-10");
    }
    saveScreenshot("lineaireFormules-580-refused");
}

TEST_F(LinearFormulas, LineModesGiveTwoPointsAndTheAxesStayBounded)
{
    openSettings();
    expectArrowOverSettings();
    ASSERT_TRUE(shown("cbLineMode"));
    click(findByName("cbLineMode"));
    ASSERT_TRUE(shown("cbLineModeRandomPoint"));
    // The flyout grew by the line mode's row and still points at its button.
    expectArrowOverSettings();
    saveScreenshot("lineaireFormules-580-settings");
    const auto dots = plane()->getAllDots();
    ASSERT_EQ(dots.size(), 2U);
    EXPECT_EQ(dots[0]->xPos, 0);
    EXPECT_NE(dots[1]->xPos, 0);
    EXPECT_TRUE(shown("tableCheck"));
    EXPECT_TRUE(shown("intersectionRow"));
    click(findByName("cbLineModeRandomPoint"));
    click(findByName("cbShowRC"));
    closeSettings();
    EXPECT_FALSE(shown("intersectionRow"));
    EXPECT_TRUE(shown("directionRow"));
    // Without rise over run a right direction leads straight to the intercept from a point.
    const QStringList formula = formule().split(';');
    const int slope = std::abs(formula[0].toInt());
    auto given = plane()->getAllDots();
    // Nothing here relies on the order of random points: they are sorted by x, so that the run
    // from left to right is positive.
    std::ranges::sort(given, {}, [](const auto& dot) { return dot->xPos; });
    const int run = int(given[1]->xPos - given[0]->xPos);
    // With slope 3 and dots at x = -1 and 1 the run is 2, the rise 6 and the step 3. At a run of 1
    // the rise is the step already, and the second input is left alone.
    retype("directionInput", QString::number(slope * run));
    if (run > 1)
        retype("directionInput2", QString::number(slope));
    ASSERT_TRUE(shown("directionCheck")) << slope << ' ' << run;
    EXPECT_EQ(findByName("directionCheck")->y() + 10, 210);
    EXPECT_FALSE(shown("rcRow"));
    retype("intersection2Input", formula[1]);
    ASSERT_TRUE(shown("intersectionCheck"));
    EXPECT_EQ(findByName("intersectionCheck")->y() + 10, 315);
    saveScreenshot("lineaireFormules-580-random");

    retypeSetting("inputNegX", "999");
    retypeSetting("inputPosX", "0");
    EXPECT_EQ(plane()->xNegative(), 50);
    // The right half is 0 by now, so a left half of 0 would leave no axis; one unit remains
    // between the two.
    retypeSetting("inputNegX", "0");
    EXPECT_EQ(plane()->xNegative() + plane()->xPositive(), 1);
    click(findByName("btCenter"));
    openSettings();
    EXPECT_EQ(input("inputNegY")->text(), "10");
    saveScreenshot("lineaireFormules-580-axes");
}

TEST_F(LinearFormulas, NewDrawsUnitFractionsOnlyWhileTheyAreOn)
{
    Random::seed(11);
    const auto draw = [&](int presses) {
        // Keyed by whether the slope is a fraction. Reading a kind that did not occur gives 0
        // through operator[], as in the last check, whereas at() throws and so fails the test.
        std::map<bool, int> fractions;
        for (int press = 0; press < presses; ++press) {
            click(findByName("btNew"));
            const QString slope = formule().split(';').at(0);
            const bool fraction = slope.contains('/');
            if (fraction)
                EXPECT_TRUE(QStringList({"1/2", "1/3", "1/4", "1/5"}).contains(slope)) << slope.toStdString();
            ++fractions[fraction];
        }
        return fractions;
    };
    // The bounds leave room for chance: of 66 draws, more than 12 must be fractions and more than
    // 30 whole.
    const auto on = draw(66);
    EXPECT_GT(on.at(true), 12);
    EXPECT_GT(on.at(false), 30);
    openSettings();
    click(findByName("cbUseFracture"));
    closeSettings();
    EXPECT_EQ(draw(20)[true], 0);
}

TEST_F(LinearFormulas, PairsTypedIntoTheTableArePlacedAndJudged)
{
    typeFormula("2", 1);
    const auto cell = [&](int index) {
        std::vector<Ref<ZdInputField>> cells;
        // Input fields exist outside the table too, so those found are narrowed to the table's
        // own. They are looked up again on each call, and no cell is held from one step to the
        // next.
        std::ranges::copy_if(findAll<ZdInputField>(), std::back_inserter(cells),
                             [&](const auto& field) { return findByName("table").as<ZdTable>()->contains(field); });
        return cells.at(std::size_t(index));
    };
    // The cells run x, y, x, y. (1, 3) lies on y = 2x + 1, but x = 2 asks for 5, so the 6 is wrong
    // until cell 3 is retyped.
    for (const auto& [index, typed] : {std::pair(0, "1"), std::pair(1, "3"), std::pair(2, "2"), std::pair(3, "6")}) {
        click(cell(index)->textField());
        key('A', Qt::ControlModifier);
        type(typed);
        advance(700ms);
    }
    EXPECT_EQ(plane()->getAllDots().size(), 2U);
    EXPECT_TRUE(shown("tableWrong"));
    ASSERT_EQ(plane()->getAllDots().size(), 2U);
    click(cell(3)->textField());
    key('A', Qt::ControlModifier);
    type("5");
    advance(700ms);
    EXPECT_TRUE(shown("tableCheck"));
    EXPECT_TRUE(shown("intersectionRow"));
    // Once its pairs are right, the table takes no more input.
    EXPECT_FALSE(findByName("table").as<ZdTable>()->inputEnabled());
}

TEST_F(LinearFormulas, InGermanAFractionStepsOverThreeUnits)
{
    // SetUp() has placed a tool already. It goes first, and the locale is set before the next one
    // is placed, so that the new tool comes up in German.
    host->destroy();
    UserConfig::locale = "de_DE";
    host = placeTool(580);
    typeFormula("1/3", -2);
    clickPoint(-3, -3);
    clickPoint(3, -1);
    retype("intersectionInput", "-2");
    EXPECT_EQ(findByName("directionInputLabel"), nullptr);
    // The step runs from the left point to the next one with a whole y.
    ASSERT_EQ(plane()->getAllDirectionInfoLines().size(), 1U);
    // The left point is at x = -3, and a step of 6 from there ends at 3.
    EXPECT_EQ(plane()->getAllDirectionInfoLines().front()->to->xPos, 3);
    // (-3, -3) and (3, -1) lie on y = x/3 - 2 with a run of 6, so the rise is 2 and the step 1/3.
    retype("directionInput", "2");
    retype("directionInput2", "1/3");
    EXPECT_TRUE(shown("directionCheck"));
    // A wrong rise over run shows its quotient with the German decimal comma.
    retype("rcInput1", "1");
    retype("rcInput2", "2");
    EXPECT_TRUE(shown("rcWrong"));
    EXPECT_EQ(findByName("rcOutput").as<ZdLabelSizeColor>()->text(), "0,5");
    saveScreenshot("lineaireFormules-580-de");
    openSettings();
    click(findByName("cbLineMode"));
    click(findByName("cbLineModeRandomPoint"));
    saveScreenshot("lineaireFormules-580-settings-de");
}

TEST_F(LinearFormulas, TheLowerEndsOfTheAxesReadAsNegative)
{
    // The lower-end inputs hold a half-axis length; a minus sign before them makes "x from −8 to 8" read right.
    openSettings();
    for (const char* name : {"inputNegX", "inputNegY"}) {
        const auto sign = findByName(QString(name) + "Sign").as<ZdLabelSizeColor>();
        ASSERT_TRUE(sign) << name;
        EXPECT_EQ(sign->text(), "\u2212");
        const QRectF field = input(name)->getBounds(stage);
        const QRectF at = sign->getBounds(stage);
        // One pixel of overlap is allowed. The two checks after it ask that sign and input share
        // some height, so that the sign stands beside its input and not above or below it.
        EXPECT_LE(at.right(), field.left() + 1) << name;
        EXPECT_GT(at.bottom(), field.top()) << name;
        EXPECT_LT(at.top(), field.bottom()) << name;
    }
    EXPECT_FALSE(findByName("inputPosXSign"));
    saveScreenshot("lineaireFormules-580-axes");
}

TEST_F(LinearFormulas, ZoomDragAndCentreSetTheAxes)
{
    // Gives the halves in the order left, right, lower, upper.
    const auto axes = [&] {
        return std::array{plane()->xNegative(), plane()->xPositive(), plane()->yNegative(), plane()->yPositive()};
    };
    // Dragging one grid step to the right shows one unit more on the left.
    const double tile = plane()->plane().tile();
    const QPointF from = plane()->localToGlobal(plane()->plane().pixelOf({3, 3}));
    // A tile is measured in the plane's own units, so it is scaled by the plane's width on the
    // stage over its own width. The extra 1 carries the pointer just past the full step.
    drag(from, from + QPointF(tile * plane()->getBounds(stage).width() / plane()->width() + 1, 0));
    advance(100ms);
    EXPECT_EQ(axes(), (std::array{9.0, 7.0, 8.0, 8.0}));
    // The press and release of a drag must not count as a click that sets a dot.
    EXPECT_TRUE(plane()->getAllDots().empty());
    openSettings();
    EXPECT_EQ(input("inputNegX")->text() + " " + input("inputPosX")->text(), "9 7");
    const auto slider = findByName("zoomSlider");
    const QRectF track = slider->getBounds(stage);
    // The slider covers 5 to 20 and cuts to whole units: 0.99 of the way is 5 + 0.99 · 15 = 19.85,
    // which gives 19.
    for (const auto& [at, length] : {std::pair(0.0, 5.0), std::pair(0.99, 19.0), std::pair(1.0, 20.0)}) {
        // In the slider's own coordinates the knob's travel starts at 10 and is 220 long.
        const QPointF knob = slider->localToGlobal({10 + 220 * at, 10});
        drag(slider->localToGlobal({10, 10}), knob);
        EXPECT_EQ(axes(), (std::array{length, length, length, length})) << at;
    }
    EXPECT_EQ(input("inputPosY")->text(), "20");
    EXPECT_GT(track.width(), 0);
    closeSettings();
    click(findByName("btCenter"));
    EXPECT_EQ(axes(), (std::array{10.0, 10.0, 10.0, 10.0}));

    // Dragged far, the plane stops where a half reaches its bound, and reopens as it was.
    retypeSetting("inputNegX", "50");
    retypeSetting("inputPosX", "50");
    closeSettings();
    // Starting at x = -40 leaves room for 30 steps to the right. Both halves stand at 50 already,
    // so the axes must not move, just as draggedHalves() turns 51 and 49 into 50 and 50.
    for (int pass = 0; pass < 3; ++pass) {
        const QPointF start = plane()->localToGlobal(plane()->plane().pixelOf({-40, 3}));
        drag(start,
             start + QPointF(30 * plane()->plane().tile() * plane()->getBounds(stage).width() / plane()->width(), 0));
        advance(100ms);
    }
    EXPECT_EQ(axes()[0], 50);
    EXPECT_EQ(axes()[1], 50);
    host = reopen(host);
    EXPECT_EQ(axes()[0] + axes()[1], 100);
    click(findByName("btCenter"));

    // A change still waiting for its delay goes with the tool: the formula typed would be taken and start an exercise.
    click(input("slopeInput")->textField());
    key('A', Qt::ControlModifier);
    type("3");
    host->destroy();
    // Longer than the 700 ms that the other tests let pass, so a change left pending would come
    // due here, after the tool is gone.
    advance(1s);
}

TEST_F(LinearFormulas, AStateIsBoundedAndAppliedAtOnce)
{
    QJsonObject saved = state();
    saved["formule"] = "-3;5";
    // The dots (0, 5) and (1, 2) both lie on y = -3x + 5. Of the half axes after them, 1e7 comes
    // back as 50, and the last two zeros as a pair with a total of 1.
    saved["coordinationSystem"] =
        QJsonArray{QJsonArray{QJsonObject{{"x", 0}, {"y", 5}}, QJsonObject{{"x", 1}, {"y", 2}}}, 1e7, 0, 0, 0};
    // The leading 5 answers the intersection and equals the intercept, which brings up its check
    // mark.
    saved["notesWindowInfo"] = QJsonArray{"5", "", "", "", "", "", true, false, true, false};
    saved["kept"] = "as it was";
    // No time is advanced after this call, so the checks below see what loadState() did at once.
    load(saved);
    EXPECT_EQ(formule(), "-3;5");
    EXPECT_TRUE(shown("intersectionCheck"));
    EXPECT_TRUE(shown("directionRow"));
    const QJsonArray axes = state()["coordinationSystem"].toArray();
    EXPECT_EQ(axes.at(1), 50);
    EXPECT_EQ(axes.at(3).toDouble() + axes.at(4).toDouble(), 1);
    EXPECT_EQ(state()["kept"], "as it was");

    // With a zero denominator the formula is refused, and the answers and dots saved beside it are
    // not taken over either.
    saved["formule"] = "3/0;1";
    load(saved);
    EXPECT_NE(formule(), "3/0;1");
    EXPECT_FALSE(shown("intersectionCheck"));
    EXPECT_TRUE(plane()->getAllDots().empty());
    // Without this key the saved formula is not taken, although 2;2 could be read.
    saved.remove("notesWindowInfo");
    saved["formule"] = "2;2";
    load(saved);
    EXPECT_NE(formule(), "2;2");
}

TEST_F(LinearFormulas, ALineModeExerciseReopensAtTheSamePart)
{
    openSettings();
    click(findByName("cbLineMode"));
    click(findByName("cbLineModeRandomPoint"));
    closeSettings();
    const QStringList formula = formule().split(';');
    // Read through the rule class because the slope may be a fraction; the answers below need its
    // numerator and denominator apart.
    const auto line = LineairFormule::read(formula[0], formula[1].toInt()).value();
    auto given = plane()->getAllDots();
    std::ranges::sort(given, {}, [](const auto& dot) { return dot->xPos; });
    const auto run = std::int64_t(given[1]->xPos - given[0]->xPos);
    // Given points have whole coordinates on the line, so the division leaves no remainder. For a
    // slope of 3 and a run of 2 the rise is 6, and the step is typed as 3/1.
    retype("directionInput", QString::number(std::abs(line.numerator()) * run / line.denominator()));
    if (run > 1)
        retype("directionInput2", QString("%1/%2").arg(std::abs(line.numerator())).arg(line.denominator()));
    ASSERT_TRUE(shown("directionCheck")) << formula.join(';').toStdString() << ' ' << run;
    retype("rcInput1", QString::number(line.numerator()));
    retype("rcInput2", QString::number(line.denominator()));
    ASSERT_TRUE(shown("rcCheck"));
    ASSERT_TRUE(shown("intersectionRow2"));
    const QJsonObject before = state();
    host = reopen(host);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(shown("rcCheck"));
    EXPECT_FALSE(shown("intersectionCheck"));
    // Saved before its last answer, the exercise must go on from there after reopening and not
    // just look the same.
    retype("intersection2Input", formula[1]);
    EXPECT_TRUE(shown("intersectionCheck"));
}

} // namespace
} // namespace vistrel
