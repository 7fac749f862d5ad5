/*
 * Checks the tools that show fractions as bars, cylinders, bread, rods, pizzas and circles, both
 * those with a single model and those that compare up to four. Each test places a tool or reads it
 * from a saved state, changes it through its models or buttons, and compares the counts after
 * saving and reopening. The tools differ in how they save: flat JSON, teller and noemer elements,
 * or a versioned object. They also differ in how they treat missing, huge or late values, so an
 * expectation for one id need not hold for another.
 */
#include "tools/fractures/FractureTools.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"

#include "widgets/ui/fractions/ZdFracture.h"
#include <QImage>
#include <QJsonArray>

namespace vistrel {
namespace {

class FractureTools : public ToolTest {
protected:
    static Ref<ZdFracture> fracture(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<FractureTool>()->fracture();
    }
    static Ref<FractureSetTool> bars(const Ref<StageObjectTool>& host) { return host->tool().as<FractureSetTool>(); }
    // The filled parts come first and the number of parts second, so 3/8 reads as pair(3, 8)
    // throughout.
    static std::pair<int, int> counts(const Ref<ZdFracture>& model) { return {model->volleDelen(), model->delen()}; }
};

TEST_F(FractureTools, BarAndCylinderKeepTheirFractionAndTakeAStateGivenBeforeTheStart)
{
    for (const int id : {426, 425}) {
        SCOPED_TRACE(id);
        auto host = placeTool(id);
        EXPECT_EQ(host->tool()->getFixedBounds(), QRectF(0, 0, 380, 200));
        EXPECT_FALSE(host->tool()->useFixedBounds());
        EXPECT_EQ(counts(fracture(host)), std::pair(1, 4));

        // Five filled quarters are more than one whole; the count must not be cut down to the
        // number of parts.
        fracture(host)->setVolleDelen(5);
        const QJsonObject saved = ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
        EXPECT_EQ(saved, (QJsonObject{{"delen", 4}, {"volleDelen", 5}}));
        host = reopen(host);
        EXPECT_EQ(counts(fracture(host)), std::pair(5, 4));
        host->destroy();

        struct Case {
            QJsonObject state;
            std::pair<int, int> shown;
        };
        // The states are read before the tool starts. Counts are brought into the range of int
        // from zero up, so -3 parts become 0 and 1e30 filled parts become the largest int. A state
        // without volleDelen is not taken at all, which leaves the starting 1/4 even though it
        // names 8 parts.
        for (const Case& c : {
                 Case{{{"delen", 0}, {"volleDelen", 0}}, {0, 0}},
                 // Huge numbers are kept; the picture draws only what can be seen.
                 Case{{{"delen", 1}, {"volleDelen", 1e9}}, {1000000000, 1}},
                 Case{{{"delen", -3}, {"volleDelen", 1e30}}, {std::numeric_limits<int>::max(), 0}},
                 Case{{{"delen", 8}}, {1, 4}},
             }) {
            host = readTool(id, c.state);
            onceReady(host);
            EXPECT_EQ(counts(fracture(host)), c.shown);
            host->tool()->loadState(
                Xml::parse(ToolAppBase::jsonObjectToXMLstring(QJsonObject{{"delen", 7}, {"volleDelen", 2}})));
            // The first complete state wins: a later load changes nothing once one was taken. Only
            // the case with delen alone still accepts the later 2/7. Reopening must then give the
            // same counts again.
            EXPECT_EQ(counts(fracture(host)), c.state.contains("volleDelen") ? c.shown : std::pair(2, 7));
            host = reopen(host);
            EXPECT_EQ(counts(fracture(host)), c.state.contains("volleDelen") ? c.shown : std::pair(2, 7));
            host->destroy();
        }
    }
}

TEST_F(FractureTools, TheBreadSavesItsOwnFormAndTakesEveryState)
{
    auto host = placeTool(462);
    EXPECT_EQ(host->tool()->getFixedBounds(), QRectF(0, 0, 610, 200));
    EXPECT_TRUE(host->tool()->useFixedBounds());
    fracture(host)->setDelen(8);
    fracture(host)->setVolleDelen(3);
    // Compared as text, so the element names, their order and the spacing are all part of the
    // expected form.
    EXPECT_EQ(host->tool()->saveState(), R"(<saveState><teller val="3" /><noemer val="8" /></saveState>)");
    host = reopen(host);
    EXPECT_EQ(counts(fracture(host)), std::pair(3, 8));
    saveScreenshot("fractures-bread-3-8");

    struct Case {
        const char* state;
        std::pair<int, int> shown;
    };
    // The states are loaded one after another into the same tool, and each replaces both numbers.
    // The third case follows 2/0 and lacks a teller, yet gives 0/0, so a missing or unreadable
    // number becomes 0 instead of keeping the earlier one.
    for (const Case& c : {Case{R"(<saveState><teller val="5" /><noemer val="4" /></saveState>)", {5, 4}},
                          Case{R"(<saveState><teller val="2" /><noemer val="0" /></saveState>)", {2, 0}},
                          Case{R"(<saveState><noemer val="x" /></saveState>)", {0, 0}},
                          Case{R"(<saveState><teller val="99999999999" /><noemer val="3" /></saveState>)",
                               {std::numeric_limits<int>::max(), 3}}}) {
        host->tool()->loadState(Xml::parse(c.state));
        EXPECT_EQ(counts(fracture(host)), c.shown) << c.state;
    }
    host->destroy();

    // Nothing filled shows no crust at all.
    host = onceReady(readTool(462, QString(R"(<saveState><teller val="0" /><noemer val="0" /></saveState>)")));
    const QImage shown = screenshot();
    // Cut to the picture so that each pixel asked for exists. QRect's bottom and right are the
    // last row and column inside it, hence the inclusive loops below.
    const QRect loaf = fracture(host)->getBounds(stage).toAlignedRect() & shown.rect();
    int crust = 0;
    for (int y = loaf.top(); y <= loaf.bottom(); ++y) {
        for (int x = loaf.left(); x <= loaf.right(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            // Counts brownish pixels, where red clearly exceeds green and green exceeds blue. A
            // colour of (180, 120, 60) counts with differences of 60 and 60, while white or any
            // grey has differences of 0.
            crust += pixel.red() - pixel.green() > 40 && pixel.green() - pixel.blue() > 20 ? 1 : 0;
        }
    }
    EXPECT_EQ(crust, 0);
    host->destroy();
}

TEST_F(FractureTools, FourBarsShowOneMoreOrOneFewerAndKeepTheHiddenFractions)
{
    auto host = placeTool(423);
    const auto tool = bars(host);
    const auto& bar = tool->bars();
    // Position and scale are compared together because the layout changes both with the number of
    // bars shown.
    const auto place = [&](int index) { return std::pair(bar.at(index)->position(), bar.at(index)->scaleX()); };
    EXPECT_EQ(place(0), std::pair(QPointF(22.85, 82), 0.7));
    EXPECT_EQ(place(1), std::pair(QPointF(22.85, 277.05), 0.7));
    EXPECT_FALSE(bar.at(2)->visible());
    saveScreenshot("fractures-bars-2");

    // Both buttons are fetched while they are visible; with four bars showing, looking up
    // plusBreuk by name finds nothing.
    const auto plus = findByName("plusBreuk"), minus = findByName("minBreuk");
    const double plusX = plus->x(), minusX = minus->x();
    // This bar is about to be hidden, and its 3 must still be there when it returns.
    bar.at(1)->setVolleDelen(3);
    click(minus);
    // The first click already goes from two bars to one and hides the button, so this one must
    // leave the count at 1.
    click(minus);
    EXPECT_EQ(tool->fracturesVisible(), 1);
    EXPECT_EQ(place(0), std::pair(QPointF(22.85, 179.5), 0.7));
    EXPECT_FALSE(minus->visible());
    EXPECT_FALSE(bar.at(1)->visible());
    for (int more = 0; more < 3; ++more)
        click(plus);
    // Three clicks lead from one bar to the limit of four, where only the minus button remains.
    EXPECT_FALSE(plus->visible());
    EXPECT_TRUE(minus->visible());
    // Neither button takes the place of the other when that one is hidden.
    EXPECT_EQ(plus->x(), plusX);
    EXPECT_EQ(minus->x(), minusX);
    // With four bars the scale drops from 0.7 to 0.6, and each bar gets its own height from the
    // list.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(place(index), std::pair(QPointF(22.85, std::array{0.0, 126.65, 251.3, 374.95}.at(index)), 0.6));
    EXPECT_EQ(bar.at(1)->volleDelen(), 3);
    saveScreenshot("fractures-bars-4");

    // Changes the third bar, then hides the fourth, so the reopened tool must restore both the
    // count of three and the 1/6.
    bar.at(2)->setDelen(6);
    click(minus);
    host = reopen(host);
    EXPECT_EQ(bars(host)->fracturesVisible(), 3);
    EXPECT_EQ(counts(bars(host)->bars().at(2)), std::pair(1, 6));
    host->destroy();

    // The keys count from 1 while the bars count from 0. fractureBar3 is left out on purpose, so
    // the bar at index 2 keeps its starting 1/4 while its neighbours take their saved values.
    QJsonObject state{{"version", 1},
                      {"fractureBar1", QJsonObject{{"fulls", 2}, {"parts", 3}}},
                      {"fractureBar2", QJsonObject{{"fulls", 1}, {"parts", 2}}},
                      {"fractureBar4", QJsonObject{{"fulls", 5}, {"parts", 5}}},
                      {"fracturesVisible", 4}};
    host = onceReady(readTool(423, state));
    EXPECT_EQ(counts(bars(host)->bars().at(0)), std::pair(2, 3));
    EXPECT_EQ(counts(bars(host)->bars().at(2)), std::pair(1, 4));
    EXPECT_EQ(counts(bars(host)->bars().at(3)), std::pair(5, 5));
    EXPECT_EQ(findByName("plusBreuk"), nullptr);
    host->destroy();

    // Only version 1 is read. With another version, or none, the whole state is passed over and
    // the tool shows its usual two bars.
    for (const QJsonObject& ignored :
         {QJsonObject{{"version", 2}, {"fracturesVisible", 1}}, QJsonObject{{"fracturesVisible", 1}}}) {
        host = onceReady(readTool(423, ignored));
        EXPECT_EQ(bars(host)->fracturesVisible(), 2);
        host->destroy();
    }
    host = onceReady(readTool(423, QJsonObject{{"version", 1}, {"fracturesVisible", 40}}));
    // A number above the limit is brought down to four instead of voiding the state.
    EXPECT_EQ(bars(host)->fracturesVisible(), 4);
    host->destroy();

    UserConfig::locale = "de_DE";
    host = placeTool(423);
    EXPECT_TRUE(findByName("plusBreuk"));
    saveScreenshot("fractures-bars-2-de");
    host->destroy();
}

TEST_F(FractureTools, RodAndPizzaWriteTheirOwnFormAndKeepFixedBounds)
{
    struct Case {
        int id;
        QSizeF size;
    };
    for (const Case& c : {Case{461, {610, 200}}, Case{460, {480, 300}}}) {
        SCOPED_TRACE(c.id);
        auto host = placeTool(c.id);
        EXPECT_EQ(host->tool()->getFixedBounds(), QRectF(QPointF(), c.size));
        EXPECT_TRUE(host->tool()->useFixedBounds());
        EXPECT_EQ(counts(fracture(host)), std::pair(1, 4));
        host->tool()->loadState(Xml::parse(R"(<saveState><teller val="3" /><noemer val="8" /></saveState>)"));
        EXPECT_EQ(counts(fracture(host)), std::pair(3, 8));
        saveScreenshot(QString("fractures-%1-3-8").arg(c.id));
        host = reopen(host);
        EXPECT_EQ(host->tool()->saveState(), R"(<saveState><teller val="3" /><noemer val="8" /></saveState>)");
        // The noemer is missing, so it becomes 0 and does not stay at the 8 loaded before.
        host->tool()->loadState(Xml::parse(R"(<saveState><teller val="2" /></saveState>)"));
        EXPECT_EQ(counts(fracture(host)), std::pair(2, 0));
        host->destroy();
    }
}

TEST_F(FractureTools, TheCircleSavesAVersionedStateAndItsFrameGrowsWithTheWholes)
{
    auto host = placeTool(363);
    EXPECT_FALSE(host->tool()->useFixedBounds());
    // Measured at the starting 1/4, which needs a single circle. Five quarters need a second one,
    // so the frame must become clearly wider.
    const double oneWhole = host->getBounds(host).width();
    fracture(host)->setVolleDelen(5);
    EXPECT_GT(host->getBounds(host).width(), oneWhole * 1.5);
    const QJsonObject saved = ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
    EXPECT_EQ(saved, (QJsonObject{{"version", 1}, {"fracture", QJsonObject{{"fulls", 5}, {"parts", 4}}}}));
    host = reopen(host);
    EXPECT_EQ(counts(fracture(host)), std::pair(5, 4));
    saveScreenshot("fractures-363-5-4");
    host->destroy();

    // The unknown version makes the tool ignore the 3 and keep 1/4.
    host = onceReady(readTool(363, QJsonObject{{"version", 2}, {"fracture", QJsonObject{{"fulls", 3}}}}));
    EXPECT_EQ(counts(fracture(host)), std::pair(1, 4));
    host->destroy();
}

TEST_F(FractureTools, FourCirclesAndFourCylindersCompareOneToFourFractions)
{
    auto host = placeTool(286);
    auto tool = bars(host);
    const auto plus = findByName("plusBreuk"), minus = findByName("minBreuk");
    click(plus);
    click(plus);
    EXPECT_FALSE(plus->visible());
    for (int index = 0; index < 4; ++index) {
        // The heights are evenly spaced, 117.65 apart: 22, 139.65, 257.3 and 374.95.
        EXPECT_EQ(tool->bars().at(index)->position(),
                  QPointF(22.85, std::array{22.0, 139.65, 257.3, 374.95}.at(index)));
        EXPECT_EQ(tool->bars().at(index)->scaleX(), 0.55);
    }
    saveScreenshot("fractures-286-4");
    click(minus);
    click(minus);
    click(minus);
    EXPECT_FALSE(minus->visible());
    EXPECT_EQ(tool->fracturesVisible(), 1);
    // The fourth fraction is hidden at this point. It is still written to the state, since the
    // list of fractions holds hidden ones too and visibility is kept in a list of its own.
    tool->bars().at(3)->setDelen(6);
    QJsonObject saved = ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
    EXPECT_EQ(saved["fracturesVisibility"], (QJsonArray{true, false, false, false}));
    EXPECT_EQ(saved["fractures"].toArray().at(3), (QJsonObject{{"fulls", 1}, {"parts", 6}}));
    host->destroy();

    // As many show as were shown, the first ones, whichever were saved as shown.
    host = onceReady(readTool(286, QJsonObject{{"version", 1},
                                               {"fracturesVisibility", QJsonArray{true, false, true, false}},
                                               {"fractures", QJsonArray{QJsonObject{{"fulls", 2}, {"parts", 3}}}}}));
    tool = bars(host);
    // Two entries were true, at indices 0 and 2, so two fractions show; the next click on plus
    // makes it three.
    EXPECT_EQ(tool->fracturesVisible(), 2);
    EXPECT_EQ(counts(tool->bars().at(0)), std::pair(2, 3));
    click(findByName("plusBreuk"));
    EXPECT_EQ(tool->fracturesVisible(), 3);
    host->destroy();

    UserConfig::locale = "de_DE";
    host = placeTool(424);
    tool = bars(host);
    // Set while the third model is still hidden, as the tool starts with two; the two clicks then
    // bring it into view.
    tool->bars().at(2)->setVolleDelen(3);
    click(findByName("plusBreuk"));
    click(findByName("plusBreuk"));
    saveScreenshot("fractures-424-4-de");
    saved = ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
    // This tool names its fractions with fracture and a number from 1, and saves how many show as
    // a plain number, unlike the list of flags used by 286.
    EXPECT_EQ(saved["fracture3"], (QJsonObject{{"fulls", 3}, {"parts", 4}}));
    EXPECT_EQ(saved["fracturesVisible"], 4);
    EXPECT_FALSE(saved.contains("fractureBar3"));
    host = reopen(host);
    EXPECT_EQ(bars(host)->fracturesVisible(), 4);
    EXPECT_EQ(bars(host)->bars().at(3)->position(), QPointF(22.85, 374.95));
    EXPECT_EQ(counts(bars(host)->bars().at(2)), std::pair(3, 4));
    host->destroy();
}

TEST_F(FractureTools, TheModelsTakeOnlyCountsFromZeroToAHundredFromALesson)
{
    // A count beyond what a pupil sets by hand, or not whole, leaves that number as it was.
    const QJsonObject far{{"fulls", 1000000}, {"parts", 1}};
    // The two numbers are judged separately: 2.5 is refused and leaves 1, while 100 is still
    // within the limit and is taken, giving 1/100.
    const QJsonObject odd{{"fulls", 2.5}, {"parts", 100}};
    struct Case {
        int id;
        QString xml;
        QJsonObject state;
        std::pair<int, int> counts;
    };
    // A refused number keeps the starting value, here 1 filled part out of 4. So 1000000 over 1
    // gives 1/1, and -3 over 100 gives 1/100.
    for (const Case& c : {
             Case{461, R"(<saveState><teller val="1000000" /><noemer val="1" /></saveState>)", {}, {1, 1}},
             Case{460, R"(<saveState><teller val="-3" /><noemer val="100" /></saveState>)", {}, {1, 100}},
             Case{363, {}, {{"version", 1}, {"fracture", far}}, {1, 1}},
             Case{286,
                  {},
                  {{"version", 1}, {"fracturesVisibility", QJsonArray{true}}, {"fractures", QJsonArray{odd}}},
                  {1, 100}},
             Case{424, {}, {{"version", 1}, {"fracture1", far}}, {1, 1}},
         }) {
        SCOPED_TRACE(c.id);
        // Cases with XML are loaded into a tool that is already placed; the others hand over their
        // JSON state before the start, so both ways in are held to the same limits.
        const auto host = c.xml.isEmpty() ? onceReady(readTool(c.id, c.state)) : placeTool(c.id);
        if (!c.xml.isEmpty())
            host->tool()->loadState(Xml::parse(c.xml));
        // 286 and 424 hold a set of fractions, of which the first is checked; the other ids have a
        // single model.
        const auto model = c.id == 286 || c.id == 424 ? bars(host)->bars().at(0) : fracture(host);
        EXPECT_EQ(counts(model), c.counts);
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
