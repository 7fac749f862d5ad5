/*
 * Checks how a fraction is cut into wholes, then how six shapes draw those wholes, answer their
 * buttons and save their state, and finally lays the shapes out in pictures to look at.
 * FractionWholes is tested with plain numbers, while the shapes are put on a stage and judged by
 * pixels, texts and clicks. The pizza and the bread need artwork from a library, which each suite
 * loads before its first test. Unless a test sets other numbers, a new shape stands at one of four
 * parts, and many expected values start from there.
 */
#include "../../Gallery.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/system/Paths.h"
#include "support/ProcessorTime.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/fractions/FractionWholes.h"
#include "widgets/ui/fractions/ZdFractureShapes.h"

#include <QFile>
#include <QJsonArray>

namespace vistrel {

// Has to stand in the namespace of FractionParts: the templates of GoogleTest and std::vector find
// it through the argument's type, and would not look in the unnamed namespace below.
bool operator==(FractionParts a, FractionParts b)
{
    return a.parts == b.parts && a.fullParts == b.fullParts;
}

// GoogleTest calls this to print a value when a check fails. The full parts come first here, while
// the initialisers in the tables put the parts first: {4, 3} is printed as (3, 4).
void PrintTo(FractionParts whole, std::ostream* out)
{
    *out << "(" << whole.fullParts << ", " << whole.parts << ")";
}

namespace {

using testing::ElementsAre;

constexpr Rgb GREEN = 0x93C01F, DARK_GREEN = 0x39A935, GREY = 0xEEEEEE, WHITE = 0xFFFFFF;

TEST(FractionWholes, AFractionIsCutIntoWholesOfWhichOnlyTheLastIsPartlyFull)
{
    // Each whole is written as {parts, full parts}. For 7/4 the first takes 4 and leaves 3 for the
    // second, while 8/4 ends exactly and adds no empty third.
    const struct {
        int filled;
        int parts;
        // Asks for one empty whole when nothing is filled: 0/4 then gives {4, 0} rather than an
        // empty list. It makes no difference to 3/0, which has no wholes either way.
        bool emptyWhole;
        std::vector<FractionParts> wholes;
    } rows[] = {
        {7, 4, false, {{4, 4}, {4, 3}}},
        {8, 4, false, {{4, 4}, {4, 4}}},
        {1, 4, false, {{4, 1}}},
        {3, 3, false, {{3, 3}}},
        {0, 4, false, {}},
        {0, 4, true, {{4, 0}}},
        {0, 0, true, {{0, 0}}},
        {3, 0, true, {}},
        {3, 0, false, {}},
        {-2, 4, false, {}},
        {5, -4, false, {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FractionWholes::list(row.filled, row.parts, row.emptyWhole, 100), row.wholes)
            << row.filled << "/" << row.parts;

    // Only as many as can be shown are made, without overflowing for the largest numbers.
    EXPECT_EQ(FractionWholes::count(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
    // A million wholes are cut off at the limit of 40, the last argument.
    EXPECT_EQ(FractionWholes::list(1000000, 1, false, 40).size(), 40u);
    // The index counts from 0, so 1 is the second whole: the first takes 1000000 and leaves 1.
    EXPECT_EQ(FractionWholes::at(1000001, 1000000, 1), (FractionParts{1000000, 1}));

    // A whole of too many parts to see keeps about its share, some full and some empty.
    const struct {
        FractionParts whole;
        FractionParts seen;
    } thin[] = {
        {{10, 3}, {10, 3}},       {{1000, 500}, {100, 50}}, {{1000, 1}, {100, 1}},
        {{1000, 999}, {100, 99}}, {{1000, 0}, {100, 0}},    {{1000, 1000}, {100, 100}},
    };
    // With at most 100 parts to show, 500 of 1000 becomes 50. One of 1000 would scale to 0.1 but
    // stays 1, and 999 would scale to 99.9 but stays 99, so a partly full whole never looks empty
    // or complete. Ten parts fit and are left alone.
    for (const auto& row : thin)
        EXPECT_EQ(FractionWholes::seen(row.whole, 100), row.seen);
}

class FractionModelsTest : public WidgetTest {
protected:
public:
    // Puts the artwork into ClassSpace, where picture() looks it up by name. It is public because
    // FractionGallery, which does not derive from this class, calls it too.
    static void SetUpTestSuite()
    {
        QFile file(Paths::resolve("/tablet_assets/assetLibrary/fraction_pictures.svg"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ClassSpace::add(Library(file.readAll()));
    }

public:
    // Creates a new clip on each call, so no two shapes share one.
    static Ref<MovieClip> picture(const QString& name) { return ClassSpace::get(name).create(); }

    /// The shapes as the tools make them, at (x, y) on the stage.
    std::vector<Ref<ZdFracture>> allShapes()
    {
        // The order counts: the table of the button test picks shapes by index. The bar is the
        // only one made without counter(), so its presses leave calls at 0.
        return {make<ZdFractureBar>(icons),
                make<ZdFractureRod>(icons, counter()),
                make<ZdFracturePizza>(icons, picture("breukenPizza_pizza"), counter()),
                make<ZdFractureBread>(icons, picture("breukBroodLiggend_bread"), counter()),
                make<ZdFractureCircle>(icons, counter()),
                make<ZdFractureCylinder>(icons, counter())};
    }

    /// Presses one of the four buttons of a fraction at `place`: the filled parts' or the parts' minus or plus.
    void press(QPointF place, bool parts, bool plus, double controlsY = 0)
    {
        // A button is 27 wide and high, so 13.5 leads to its middle. Plus of the filled parts is
        // hit at (150.5, 63.5) from `place`, minus of the parts at (13.5, 148.25). The pizza's
        // controls lie 50 lower, which controlsY makes up for.
        click(place + QPointF(plus ? 137 + 13.5 : 13.5, (parts ? 134.75 : 50) + 13.5 + controlsY));
    }

    // Returns every text on the stage, filled parts first, so it reads as one fraction only while
    // a single shape is shown.
    QStringList numbers() const { return shownTexts(); }
};

TEST_F(FractionModelsTest, ANewFractionShowsOneQuarterWithItsControlsInPlace)
{
    const auto bar = show(make<ZdFractureBar>(icons), {20, 20});
    EXPECT_THAT(shownTexts(), ElementsAre("1", "4"));
    EXPECT_EQ(bar->saveState(), QJsonObject({{"fulls", 1}, {"parts", 4}}));
    const auto buttons = findAll<ZdButton>();
    ASSERT_EQ(buttons.size(), 4u);
    std::vector<QRectF> places;
    places.reserve(buttons.size());
    // Measured relative to the bar, so its place at (20, 20) does not enter into the numbers.
    for (const auto& button : buttons)
        places.push_back(button->getBounds(bar));
    EXPECT_THAT(places, testing::UnorderedElementsAre(QRectF(0, 50, 27, 27), QRectF(137, 50, 27, 27),
                                                      QRectF(0, 134.75, 27, 27), QRectF(137, 134.75, 27, 27)));
    // The numbers stand above and below the black bar, centred on it.
    EXPECT_EQ(pixel({20 + 83, 20 + 100}), 0u);
    EXPECT_NEAR(centerOf(findByText("1")).x(), 20 + (36.05 + 130.8) / 2, 2);
    EXPECT_LT(centerOf(findByText("1")).y(), 20 + 100);
    EXPECT_GT(centerOf(findByText("4")).y(), 20 + 100);

    // One bar of four parts at x = 180, the lowest full.
    EXPECT_EQ(pixel({20 + 200, 20 + 190}), GREEN);
    EXPECT_EQ(pixel({20 + 200, 20 + 150}), GREY);
    EXPECT_EQ(pixel({20 + 200, 20 + 20}), GREY);
    // A second bar would start at 180 + 70 = 250 and cover this point, so white proves there is
    // just one.
    EXPECT_EQ(pixel({20 + 262, 20 + 100}), WHITE);

    // Shown last, so its buttons come last in the search. They sit 50 lower than the bar's.
    const auto pizza = show(make<ZdFracturePizza>(icons, picture("breukenPizza_pizza")), {600, 20});
    EXPECT_EQ(findAll<ZdButton>().back()->getBounds(pizza).top(), 134.75 + 50);
}

TEST_F(FractionModelsTest, TheButtonsFollowTheRulesOfEachShapeAndAlwaysCallBack)
{
    // From 4/4: plus of the filled parts, then minus of the parts; the shapes of one whole keep it one whole.
    const struct {
        int index;
        QString afterPlus;
        QString afterMinus;
    } rows[] = {
        {0, "5/4", "5/3"}, {1, "5/5", "4/4"}, {2, "5/5", "4/4"},
        {3, "5/5", "4/4"}, {4, "5/4", "5/3"}, {5, "5/4", "5/3"},
    };
    const auto shapes = allShapes();
    // The rod, pizza and bread (1 to 3) move the other number along: plus on 4/4 gives 5/5, and
    // minus on the parts then gives 4/4. The bar, circle and cylinder change one number only,
    // going to 5/4 and then 5/3.
    for (const auto& row : rows) {
        const auto& shape = shapes.at(row.index);
        show(shape, {10, 10});
        const double lower = row.index == 2 ? 50 : 0;
        shape->setVolleDelen(4);
        // Reset after the setter, so that the 3 expected below are the three presses. The setter
        // call in between adds none.
        calls = 0;
        press({10, 10}, false, true, lower);
        EXPECT_EQ(numbers().join("/"), row.afterPlus) << row.index;
        press({10, 10}, true, false, lower);
        EXPECT_EQ(numbers().join("/"), row.afterMinus) << row.index;
        // Minus stops at 0, and still calls back.
        shape->setVolleDelen(0);
        press({10, 10}, false, false, lower);
        EXPECT_EQ(shape->volleDelen(), 0);
        EXPECT_EQ(calls, row.index == 0 ? 0 : 3) << row.index;
        // The next shape goes to the same place, and numbers() would mix the texts of both.
        shape->destroy();
        EXPECT_FALSE(shape->parent());
    }
}

TEST_F(FractionModelsTest, AStateKeepsWhatItLacksAndIsBounded)
{
    const auto rod = show(make<ZdFractureRod>(icons, counter()), {0, 0});
    press({0, 0}, true, true);
    EXPECT_EQ(rod->saveState(), QJsonObject({{"fulls", 1}, {"parts", 5}}));
    calls = 0;
    // A key that is left out keeps its number, so the filled parts stay at 1.
    rod->loadState({{"parts", 6}});
    EXPECT_EQ(rod->saveState(), QJsonObject({{"fulls", 1}, {"parts", 6}}));
    rod->loadState({});
    // Two loads, two calls: even a state without any keys calls back.
    EXPECT_EQ(calls, 2);
    // A state as a document may hold it: texts, fractions, nonsense, and numbers too large to draw.
    rod->loadState({{"fulls", "3"}, {"parts", 8.7}});
    EXPECT_EQ(rod->saveState(), QJsonObject({{"fulls", 3}, {"parts", 8}}));
    rod->loadState({{"fulls", 1e12}, {"parts", -5}});
    // Too large a number is held at the maximum and a negative one becomes 0. Loading does not
    // match the two numbers to each other as this shape's buttons do.
    EXPECT_EQ(rod->saveState(), QJsonObject({{"fulls", ZdFracture::MAX_STATE_NUMBER}, {"parts", 0}}));
    rod->loadState({{"fulls", "many"}, {"parts", QJsonArray{3}}});
    // A value that cannot be read as a number becomes 0, unlike a missing key.
    EXPECT_EQ(rod->saveState(), QJsonObject({{"fulls", 0}, {"parts", 0}}));
}

TEST_F(FractionModelsTest, HugeNumbersStayAsSetAndDrawOnlyWhatCanBeSeen)
{
    for (const auto& shape : allShapes()) {
        show(shape, {0, 0});
        const auto before = processorTime();
        shape->setDelen(1000000);
        // Three wholes of a million parts each. The setters take the number as it is, even for the
        // shapes whose buttons keep to one whole.
        shape->setVolleDelen(3000000);
        EXPECT_LT(processorTime() - before, 2s);
        EXPECT_EQ(shape->delen(), 1000000);
        EXPECT_EQ(shape->volleDelen(), 3000000);
        // The numbers shrink to stay between the buttons.
        EXPECT_LE(findByText("3000000")->getBounds(stage).right(), 137);
        // With the shape at (0, 0), 27 is the right edge of the minus button and 137 the left edge
        // of the plus button.
        EXPECT_GE(findByText("1000000")->getBounds(stage).left(), 27);
        shape->destroy();
    }
}

TEST_F(FractionModelsTest, EachShapeDrawsItsWholesInTheirPlaces)
{
    // Bars at 180 + 70 i, the full parts from the bottom: 9/4 is two full bars and one with a quarter.
    const auto bar = show(make<ZdFractureBar>(icons), {0, 0});
    bar->setVolleDelen(9);
    // Each x lies 20 inside its bar, and y = 190 is in the lowest quarter, which is full in all
    // three.
    for (const double x : {200, 270, 340})
        EXPECT_EQ(pixel({x, 190}), GREEN) << x;
    EXPECT_EQ(pixel({340, 150}), GREY);
    EXPECT_EQ(pixel({270, 20}), GREEN);
    // A fourth bar would start at 180 + 3 * 70 = 390.
    EXPECT_EQ(pixel({410, 190}), WHITE);
    bar->setVolleDelen(0);
    EXPECT_EQ(pixel({200, 190}), WHITE);
    bar->destroy();

    // The cylinder in the same places, filled from the bottom.
    const auto cylinder = show(make<ZdFractureCylinder>(icons), {0, 0});
    cylinder->setVolleDelen(5);
    EXPECT_EQ(pixel({205, 185}), GREEN);
    EXPECT_EQ(pixel({205, 100}), GREEN);
    EXPECT_EQ(pixel({275, 185}), GREEN);
    EXPECT_EQ(pixel({275, 80}), GREY);
    cylinder->setDelen(0);
    EXPECT_EQ(pixel({205, 100}), WHITE);
    cylinder->destroy();

    // Circles round (280 + 210 i, 100), wedges clockwise from 12 o'clock.
    const auto circle = show(make<ZdFractureCircle>(icons), {0, 0});
    // The first circle is full. The fifth part fills only the top right wedge of the second, whose
    // centre is at x = 490.
    circle->setVolleDelen(5);
    EXPECT_EQ(pixel({310, 60}), GREEN);
    EXPECT_EQ(pixel({250, 60}), GREEN);
    EXPECT_EQ(pixel({280 + 210 + 30, 60}), GREEN);
    EXPECT_EQ(pixel({280 + 210 + 30, 140}), GREY);
    EXPECT_EQ(pixel({280 + 210 - 30, 60}), GREY);
    circle->destroy();

    // The rod lies at (175, 75), 400 by 50: its top and side recede by 10, its full parts from the left.
    const auto rod = show(make<ZdFractureRod>(icons), {0, 0});
    rod->setVolleDelen(3);
    rod->setDelen(4);
    EXPECT_EQ(pixel({180, 110}), GREEN);
    // The front is 10 narrower than the whole rod, so a part is (400 - 10) / 4 = 97.5 wide. Three
    // full parts end at 467.5, and the two probes stand 5 to either side.
    EXPECT_EQ(pixel({175 + 97.5 * 3 - 5, 110}), GREEN);
    EXPECT_EQ(pixel({175 + 97.5 * 3 + 5, 110}), GREY);
    EXPECT_EQ(pixel({200, 80}), DARK_GREEN);
    // On the receding side at the right end, which is grey because the last part is empty.
    EXPECT_EQ(pixel({575 - 4, 100}), GREY);
    EXPECT_EQ(pixel({100, 110}), WHITE);
    rod->destroy();
}

TEST_F(FractionModelsTest, ThePizzaAndTheBreadShowTheirPictureOnlyInTheirFullParts)
{
    const auto pizza = show(make<ZdFracturePizza>(icons, picture("breukenPizza_pizza")), {0, 0});
    // 1/4 from 12 o'clock: the top right quarter shows the pizza, the others are light grey.
    const QPointF center(180 + 150, 150);
    // The artwork's own colour is not fixed here, so it only has to differ from the grey of an
    // empty part and the white of the stage.
    const Rgb full = pixel(center + QPointF(70, -100));
    EXPECT_NE(full, GREY);
    EXPECT_NE(full, WHITE);
    EXPECT_EQ(pixel(center + QPointF(-70, 100)), GREY);
    pizza->setVolleDelen(0);
    EXPECT_EQ(pixel(center + QPointF(70, -100)), GREY);
    // Without full parts the pizza is still drawn in grey, but without parts nothing is drawn.
    pizza->setDelen(0);
    EXPECT_EQ(pixel(center + QPointF(70, -100)), WHITE);
    pizza->destroy();

    const auto bread = show(make<ZdFractureBread>(icons, picture("breukBroodLiggend_bread")), {0, 0});
    bread->setVolleDelen(2);
    // Half the loaf is crust, the other half its pale ghost.
    const Rgb crust = pixel({180 + 185, 70 + 40});
    EXPECT_NE(crust, GREY);
    EXPECT_NE(crust, WHITE);
    EXPECT_EQ(pixel({180 + 320, 70 + 40}), GREY);
    bread->setVolleDelen(4);
    // Once all parts are full, the point that was grey has the very colour found earlier in the
    // left half.
    EXPECT_EQ(pixel({180 + 320, 70 + 40}), crust);
    bread->destroy();
}

class FractionGallery : public Gallery {
protected:
    // The suites can be run apart from each other, so this one loads the artwork for itself.
    static void SetUpTestSuite() { FractionModelsTest::SetUpTestSuite(); }

    // Adds one row with a shape per {filled, parts} pair. `pictures` holds the library names the
    // constructor needs: none for most shapes, one for the pizza and bread. Each name is turned
    // into a new clip for every shape.
    template <class Shape, class... Pictures>
    void addStates(const QString& caption, const std::vector<std::pair<int, int>>& fractions,
                   const Pictures&... pictures)
    {
        std::vector<Ref<DisplayObject>> shapes;
        for (const auto& [filled, parts] : fractions) {
            auto shape = make<Shape>(icons, FractionModelsTest::picture(pictures)...);
            shape->setDelen(parts);
            shape->setVolleDelen(filled);
            shapes.push_back(shape);
        }
        addRow(caption, shapes);
    }
};

TEST_F(FractionGallery, Solids)
{
    addStates<ZdFractureBar>("Bar", {{1, 4}, {9, 4}, {0, 4}});
    // The last pair is three full wholes of a million parts, far more than can be drawn one by
    // one.
    addStates<ZdFractureBar>("Bar, many", {{2, 3}, {27, 40}, {3000000, 1000000}});
    addStates<ZdFractureCylinder>("Cylinder", {{1, 4}, {9, 4}, {0, 0}});
    addStates<ZdFractureCylinder>("Cylinder, many", {{2, 3}, {27, 40}, {3000000, 1000000}});
    addStates<ZdFractureRod>("Rod", {{1, 4}, {3, 3}, {0, 4}});
    addStates<ZdFractureRod>("Rod, many", {{7, 12}, {300, 1000}});
    save("fractions-solids");
}

TEST_F(FractionGallery, RoundsAndBread)
{
    addStates<ZdFractureCircle>("Circle", {{1, 4}, {7, 4}, {0, 4}});
    addStates<ZdFractureCircle>("Circle, many", {{5, 12}, {300, 1000}});
    addStates<ZdFracturePizza>("Pizza", {{1, 4}, {3, 8}, {0, 6}}, "breukenPizza_pizza");
    addStates<ZdFracturePizza>("Pizza", {{0, 0}, {5, 4}, {99, 100}}, "breukenPizza_pizza");
    addStates<ZdFractureBread>("Bread", {{1, 4}, {5, 8}, {0, 4}}, "breukBroodLiggend_bread");
    addStates<ZdFractureBread>("Bread", {{6, 6}, {33, 100}, {12345, 99999}}, "breukBroodLiggend_bread");
    save("fractions-rounds");
}

} // namespace

} // namespace vistrel
