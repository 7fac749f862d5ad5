#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/data/Values.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "toolFramework/objectTypes/rewards/Balon.h"
#include "toolFramework/objectTypes/rewards/Confettie.h"
#include "tools/figurenNaleggen/FigurenNaleggenDocClass_568.h"
#include "tools/figurenNaleggen/figurenObject.h"
#include "widgets/ui/choices/ZdRadioButton.h"

#include <QJsonArray>

namespace vistrel {
namespace {

/// Four pieces in a row: two equal blue squares, a red triangle and a white circle.
const QJsonObject ROW{{"settings", "true false false false true"},
                      {"figure", QJsonArray{"150;120;1;23;0;0x64a1ec", "190;120;1;23;0;0x64a1ec",
                                            "230;120;0;20;0;0xff3700", "270;120;5;50;0;0xffffff"}},
                      {"status", ""},
                      {"fromElsewhere", "kept"}};

class FigurenNaleggen : public ToolTest {
protected:
    /// Lets the tool start up and the board's note that a tool was placed fade away, so that pictures show the
    /// tool alone.
    void settle() { advance(2s); }
    void open()
    {
        host = placeTool(568);
        tool = host->tool().as<FigurenNaleggenDocClass_568>();
        settle();
    }
    void openWith(const QJsonObject& json)
    {
        if (host)
            host->destroy();
        const auto placed = placeTool(568);
        QString element = placed->saveXML();
        const QString before = escape(placed->tool()->saveState());
        ASSERT_TRUE(element.contains(before));
        element.replace(before, escape(ToolAppBase::jsonObjectToXMLstring(json)));
        placed->destroy();
        host = onceReady(readTool(element));
        tool = host->tool().as<FigurenNaleggenDocClass_568>();
        settle();
    }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState())); }
    QString status() const { return state()["status"].toString(); }
    std::vector<Ref<figurenObject>> places() const
    {
        std::vector<Ref<figurenObject>> found;
        const auto layer = tool->find<Sprite>("targetLayer");
        for (const auto& child : layer->children())
            if (const auto place = as<figurenObject>(child.get()))
                found.push_back(place);
        return found;
    }
    std::vector<Ref<SimpleMultiTouchDraggableSprite>> pieces() const
    {
        auto all = findAll<SimpleMultiTouchDraggableSprite>();
        std::ranges::sort(all, {}, [](const auto& piece) { return toInt(piece->objectSettings["index"]); });
        return all;
    }
    QPointF onStage(const Ref<DisplayObject>& object) const { return object->localToGlobal({0, 0}); }
    /// A shift of so many of the tool's pixels, on the stage.
    QPointF by(double x, double y) const
    {
        const auto layer = tool->find<Sprite>("targetLayer");
        return layer->localToGlobal({x, y}) - layer->localToGlobal({0, 0});
    }
    void move(const Ref<DisplayObject>& piece, QPointF to)
    {
        drag(onStage(piece), to, 4);
        advanceFrames(1);
    }
    int shownBalloons() const
    {
        return int(std::ranges::count_if(findAll<balon>(), [](const auto& balloon) { return balloon->visible(); }));
    }

    Ref<StageObjectTool> host;
    Ref<FigurenNaleggenDocClass_568> tool;
};

TEST_F(FigurenNaleggen, PiecesStickOnlyOnAFreePlaceOfTheSameShapeAndTheLastReleasesTheBalloons)
{
    openWith(ROW);
    ASSERT_EQ(places().size(), 4U);
    ASSERT_EQ(pieces().size(), 4U);
    EXPECT_EQ(places()[1]->x() - places()[0]->x(), 40);
    // Every place lies 410 pixels right of its example shape; a white shape shows light grey on the white panel.
    const QPointF example = onStage(places()[3]) - by(410, 0);
    EXPECT_EQ(pixel(example), 0xF8F8F8U);
    EXPECT_EQ(pixel(onStage(places()[0]) - by(410, 0)), 0x64A1ECU);
    // The white shape and its piece are outlined, so that they can be seen on the white panel and in the tray.
    const QImage shown = screenshot();
    const auto outlined = [&](QRectF area) {
        const QRect pixels = area.toAlignedRect().intersected(shown.rect());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (qGray(shown.pixel(x, y)) < 0xC0)
                    return true;
        return false;
    };
    EXPECT_TRUE(outlined(pieces()[3]->getBounds(stage)));
    EXPECT_TRUE(outlined(places()[3]->getBounds(stage).translated(-by(410, 0))));
    saveScreenshot("figurenNaleggen-row-start");

    // The triangle on a square's place glides back in a second.
    const auto triangle = pieces()[2];
    const QPointF home = triangle->position();
    move(triangle, onStage(places()[0]));
    EXPECT_NE(triangle->position(), home);
    advance(1.05s);
    EXPECT_EQ(triangle->position(), home);

    // Equal squares swap: the second square fills the first place, the first the second.
    move(pieces()[1], onStage(places()[0]));
    EXPECT_EQ(status(), "0;");
    EXPECT_FALSE(pieces()[1]->getChildAt(0)->visible());
    move(pieces()[0], onStage(places()[0]) + by(3, 0));
    EXPECT_EQ(status(), "0;") << "a filled place takes nothing more";
    advance(1.05s);
    move(pieces()[0], onStage(places()[1]));
    EXPECT_EQ(status(), "0;1;");

    // A triangle counts as soon as its box meets the place's.
    move(triangle, onStage(places()[2]) + by(30, 0));
    EXPECT_EQ(status(), "0;1;2;");
    EXPECT_EQ(shownBalloons(), 0);
    // A circle must cover the place's centre.
    move(pieces()[3], onStage(places()[3]) + by(24, 0));
    advance(1.05s);
    EXPECT_EQ(status(), "0;1;2;");
    move(pieces()[3], onStage(places()[3]) + by(12, 5));
    EXPECT_EQ(status(), "0;1;2;3;");
    advance(0.5s);
    EXPECT_EQ(shownBalloons(), 4);
    saveScreenshot("figurenNaleggen-row-done");
    // A tapped balloon bursts into confetti and starts again from the bottom.
    advance(1s);
    auto balloons = findAll<balon>();
    const auto balloon = *std::ranges::min_element(balloons, {}, [](const auto& one) { return one->y(); });
    const auto confetti = as<confettie>(tool->find<Sprite>("rewardLayer")->getChildAt(0).get());
    click(balloon->localToGlobal({40, 40}));
    EXPECT_GE(confetti->numChildren(), 20);
    EXPECT_LE(confetti->numChildren(), 40);
    EXPECT_GT(balloon->y(), 490);
    advance(3.6s);
    EXPECT_EQ(shownBalloons(), 0) << "the reward ends after five seconds, each balloon bursting";
    EXPECT_GE(confetti->numChildren(), 80);
    advance(2.1s);
    EXPECT_EQ(confetti->numChildren(), 0);
    EXPECT_EQ(state()["fromElsewhere"], "kept");
}

TEST_F(FigurenNaleggen, AStoredStateReopensWithItsPlacedShapesAndLeavesOutAPlaceItsFigureLacks)
{
    QJsonObject stored = ROW;
    stored["status"] = "0;3;";
    openWith(stored);
    EXPECT_EQ(status(), "0;3;");
    EXPECT_EQ(state()["settings"], "true false false false true");
    EXPECT_FALSE(pieces()[0]->getChildAt(0)->visible());
    EXPECT_TRUE(pieces()[1]->getChildAt(0)->visible());
    EXPECT_FALSE(pieces()[3]->getChildAt(0)->visible());
    EXPECT_EQ(onStage(pieces()[3]), onStage(places()[3]));
    host = reopen(host);
    tool = host->tool().as<FigurenNaleggenDocClass_568>();
    advance(1s);
    EXPECT_EQ(status(), "0;3;");
    EXPECT_EQ(state()["fromElsewhere"], "kept");
    EXPECT_EQ(state()["figure"], ROW["figure"]);

    // No range word set: no range shows as chosen.
    QJsonObject noRange = ROW;
    noRange["settings"] = "false false false true false";
    openWith(noRange);
    for (int range = 0; range < 3; ++range)
        EXPECT_FALSE(tool->find<ZdRadioButton>(QString("range%1").arg(range))->selected()) << range;
    EXPECT_EQ(state()["settings"], "false false false true false");
    EXPECT_EQ(state()["figure"], ROW["figure"]);

    // A filled place that the figure lacks is left out; the teacher's figure and its other filled place come back.
    stored["status"] = "0;9;-1;";
    openWith(stored);
    EXPECT_EQ(state()["figure"], ROW["figure"]);
    EXPECT_EQ(status(), "0;");
    EXPECT_FALSE(pieces()[0]->getChildAt(0)->visible());
    EXPECT_TRUE(pieces()[3]->getChildAt(0)->visible());
}

TEST_F(FigurenNaleggen, ButtonsPageRoundTheRangeAndNewPutsEveryPieceBack)
{
    open();
    saveScreenshot("figurenNaleggen-start");
    const QJsonValue first = state()["figure"];
    click(findByText("Previous"));
    const QJsonValue last = state()["figure"];
    EXPECT_NE(last, first);
    click(findByText("Next"));
    EXPECT_EQ(state()["figure"], first);
    int steps = 0;
    do {
        click(findByText("Next"));
        ++steps;
    } while (state()["figure"] != first && steps < 30);
    EXPECT_EQ(steps, 9) << "nine figures of four to eight shapes";

    // Place one piece, then start the same figure again.
    const auto piece = pieces().front();
    const int index = toInt(piece->objectSettings["index"]);
    move(piece, onStage(places().at(std::size_t(index))));
    EXPECT_EQ(status(), QString("%1;").arg(index));
    click(findByText("Start again"));
    EXPECT_EQ(state()["figure"], first);
    EXPECT_EQ(status(), "");
    for (const auto& back : pieces())
        EXPECT_TRUE(back->getChildAt(0)->visible());

    // The aids change only the places; the largest range has figures of 17 to 24 shapes in two tray rows.
    click(tool->find("settingsButton"));
    click(findByText("Shadow figure"));
    EXPECT_EQ(state()["settings"], "true false false true true");
    click(findByText("17-24 shapes"));
    EXPECT_EQ(state()["settings"], "false false true true true");
    const int count = int(state()["figure"].toArray().size());
    EXPECT_GE(count, 17);
    std::set<double> rows;
    for (const auto& tray : pieces())
        rows.insert(tray->parent()->y());
    EXPECT_EQ(rows.size(), count > 18 ? 2U : 1U);
    saveScreenshot("figurenNaleggen-large");
}

TEST_F(FigurenNaleggen, EveryFigureStandsClearOfThePageButtons)
{
    open();
    const auto panel = tool->find("examplePanel");
    const auto layer = tool->find("exampleLayer");
    ASSERT_TRUE(panel && layer && tool->find("vorige"));
    const QRectF previous = tool->find("vorige")->getBounds(panel);
    // The first range shows at the start; paging closes the settings, which open again for the next range.
    for (const QString range : {"", "9-16 shapes", "17-24 shapes"}) {
        if (!range.isEmpty()) {
            click(tool->find("settingsButton"));
            advance(1s);
            click(findByText(range));
        }
        const QJsonValue first = state()["figure"];
        int shown = 0;
        do {
            const QRectF drawn = layer->getBounds(panel);
            EXPECT_LT(drawn.bottom(), previous.top()) << range.toStdString() << ", figure " << shown;
            EXPECT_GE(drawn.top(), 0) << range.toStdString() << ", figure " << shown;
            click(findByText("Next"));
        } while (state()["figure"] != first && ++shown < 30);
    }
    saveScreenshot("figurenNaleggen-tall");
}

TEST_F(FigurenNaleggen, SpeaksGerman)
{
    UserConfig::locale = "de_DE";
    open();
    click(tool->find("settingsButton"));
    // The settings stand over the tool, not past its right edge, in the longer texts too.
    const auto flyout = tool->find("settingsFlyout");
    ASSERT_TRUE(flyout);
    EXPECT_LE(flyout->getBounds(stage).right(), host->getBounds(stage).right() + 1);
    EXPECT_TRUE(findByText("Weiter"));
    EXPECT_TRUE(findByText("Zurück"));
    EXPECT_TRUE(findByText("Neu"));
    EXPECT_TRUE(findByText("17-24 Formen"));
    EXPECT_TRUE(findByText("Schattenfigur"));
    EXPECT_TRUE(findByText("Umriss"));
    saveScreenshot("figurenNaleggen-de");
}

} // namespace
} // namespace vistrel
