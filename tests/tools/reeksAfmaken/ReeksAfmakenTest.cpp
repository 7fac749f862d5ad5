/*
 * Plays the series tool on a test board the way a pupil would, dragging tray elements onto places,
 * and judges the result from the state the tool saves, from named children of its layers and from
 * pictures. The fixture opens a fresh exercise or one rebuilt from given JSON, and its helpers
 * look up places and tray elements again on every call, because settings and finished rows replace
 * or remove them. Drags and checks depend on simulated time: a refused element needs about a
 * second to glide home before it can be used again.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/data/Values.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "tools/reeksAfmaken/ReeksAfmakenDocClass_569.h"
#include "tools/reeksAfmaken/reeksAfmakenObject.h"
#include "tools/reeksAfmaken/rules/SeriesRules.h"

#include <QJsonArray>

namespace vistrel {
namespace {

using namespace SeriesRules;

class ReeksAfmaken : public ToolTest {
protected:
    /// Lets the tool start up and the board's note that a tool was placed fade away, so that pictures show the
    /// tool alone.
    void settle() { advance(2s); }
    void open()
    {
        host = placeTool(569);
        tool = host->tool().as<ReeksAfmakenDocClass_569>();
        settle();
    }
    // Starts the tool from a given state by way of its own XML: a fresh tool is saved, its state
    // text is swapped for the JSON and the element is read back. Both texts are escaped because
    // the state sits escaped inside the XML. If the old text were not found, the replacement would
    // change nothing and the tool would open with its own exercise.
    void openWith(const QJsonObject& json)
    {
        // trayElement does not search from the tool, so elements of an earlier tool still on the
        // board could be picked up instead.
        if (host)
            host->destroy();
        const auto placed = placeTool(569);
        QString element = placed->saveXML();
        const QString before = escape(placed->tool()->saveState());
        element.replace(before, escape(ToolAppBase::jsonObjectToXMLstring(json)));
        placed->destroy();
        host = onceReady(readTool(element));
        tool = host->tool().as<ReeksAfmakenDocClass_569>();
        settle();
    }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState())); }
    // Goes through the saved text rather than the tool's memory, so each use also requires that
    // readState accepts what the tool writes; value() throws on an empty optional.
    State rules() const { return readState(state()).value(); }
    // The position in this list is the place's index over all rows, which holds as long as the
    // layer keeps its places in exercise order; other children are skipped.
    std::vector<Ref<reeksAfmakenObject>> places() const
    {
        std::vector<Ref<reeksAfmakenObject>> found;
        for (const auto& child : tool->find<Sprite>("targetLayer")->children())
            if (const auto place = as<reeksAfmakenObject>(child.get()))
                found.push_back(place);
        return found;
    }
    // The index counts through the units of all rows, finished ones included. An empty reference
    // means that the element is not in the tray, which is how the tests see that a row is done.
    Ref<SimpleMultiTouchDraggableSprite> trayElement(int index) const
    {
        for (const auto& sprite : findAll<SimpleMultiTouchDraggableSprite>())
            if (toInt(sprite->objectSettings["index"]) == index)
                return sprite;
        return {};
    }
    QPointF onStage(const Ref<DisplayObject>& object) const { return object->localToGlobal({0, 0}); }
    // Turns a distance in the tool's pixels into one on the stage. Subtracting the mapped origin
    // cancels the layer's offset and leaves only its scale.
    QPointF by(double x, double y) const
    {
        const auto layer = tool->find<Sprite>("targetLayer");
        return layer->localToGlobal({x, y}) - layer->localToGlobal({0, 0});
    }
    /// Drops the tray element that belongs on the place, shifted by that many of the tool's pixels.
    void fill(int place, QPointF shift = {})
    {
        const State now = rules();
        const int places = placesPerRow(now.settings.unit);
        // Row times unit, plus the position within the repeating unit. With unit 4 and eight
        // places a row, place 21 gives 21 / 8 * 4 + 21 % 8 % 4 = 8 + 1 = 9. The element must still
        // be in the tray, so a finished row cannot be filled again.
        const int item = place / places * now.settings.unit + place % places % now.settings.unit;
        const auto sprite = trayElement(item);
        // A picture is held by its middle; its origin is its corner.
        const QPointF grip = now.settings.kind == Kind::Pictures ? by(20, 20) : QPointF();
        drag(onStage(sprite) + grip, onStage(this->places().at(std::size_t(place))) + grip + by(shift.x(), shift.y()),
             4);
        advanceFrames(1);
    }
    bool shown(const QString& name) const { return bool(tool->find<Sprite>("solvedLayer")->getChildByName(name)); }

    // Both must be renewed together whenever the tool is reopened, since the old references belong
    // to the destroyed tool.
    Ref<StageObjectTool> host;
    Ref<ReeksAfmakenDocClass_569> tool;
};

TEST_F(ReeksAfmaken, OneElementFillsEveryPlaceOfItsKindAndAFinishedRowGetsItsCheckMark)
{
    open();
    // The words are one flag per choice: shapes or pictures, then one, two or three rows, then a
    // unit of two, three or four, then shadow and outline. Here that is shapes, one row, a unit of
    // two and no aids.
    EXPECT_EQ(state()["settings"], " true false true false false true false false false false");
    EXPECT_EQ(state()["status"], "0;1;");
    ASSERT_EQ(places().size(), 8U);
    saveScreenshot("reeksAfmaken-start");

    const auto first = trayElement(0);
    const QPointF slot = first->position();
    fill(2);
    EXPECT_EQ(state()["status"], "0;1;2;");
    EXPECT_EQ(first->position(), slot) << "it goes back to its slot, ready again";
    // A drop five pixels off in both directions still counts.
    fill(4, {5, 5});
    EXPECT_EQ(state()["status"], "0;1;2;4;");

    // The other element on the first's places is refused and glides back.
    const auto second = trayElement(1);
    const QPointF home = second->position();
    drag(onStage(second), onStage(places()[6]), 4);
    // Right after the drop the glide has only begun; the home position is reached within the 1.05
    // seconds below.
    EXPECT_NE(second->position(), home);
    advance(1.05s);
    EXPECT_EQ(second->position(), home);
    EXPECT_EQ(state()["status"], "0;1;2;4;");

    fill(6);
    // With a unit of two, the second element belongs on the odd places. Place 7 is kept for last
    // to show that the mark waits for the final place.
    for (const int place : {3, 5})
        fill(place);
    EXPECT_FALSE(shown("check0"));
    fill(7);
    EXPECT_TRUE(shown("check0"));
    EXPECT_FALSE(shown("medal")) << "one row earns no medal";
    EXPECT_FALSE(trayElement(0)) << "the row's elements leave the tray";
    EXPECT_FALSE(trayElement(1));
    saveScreenshot("reeksAfmaken-row-done");
}

TEST_F(ReeksAfmaken, SettingsMakeNewExercisesButTheAidsKeepTheSolvedPlaces)
{
    open();
    fill(2);
    click(tool->find("settingsButton"));
    click(findByText("Shadow figure"));
    // An aid changes only how open places look, so the solved place 2 survives.
    EXPECT_EQ(state()["status"], "0;1;2;");
    EXPECT_EQ(places()[5]->typeShadowDot, 1);
    click(findByText("Outline"));
    click(findByText("Shadow figure"));
    // Shadow wins while both aids are on; only after it is switched off does the outline, kind 2,
    // show.
    EXPECT_EQ(places()[5]->typeShadowDot, 2);
    click(tool->find("unit1"));
    EXPECT_EQ(state()["status"], "0;1;2;") << "the given places of a unit of three";
    EXPECT_EQ(places().size(), 9U);
    click(tool->find("rows2"));
    EXPECT_EQ(places().size(), 27U);
    EXPECT_EQ(state()["figureRow"].toArray().size(), 9);
    saveScreenshot("reeksAfmaken-three-rows");
    click(findByText("Pictures"));
    EXPECT_FALSE(rules().exercise.places.front().vorm);
    saveScreenshot("reeksAfmaken-pictures");
}

TEST_F(ReeksAfmaken, PicturesCountWithinFortyPixelsAndThreeRowsReopenWithTheirMarksAndMedal)
{
    const Settings settings{.kind = Kind::Pictures, .rows = 3, .unit = 4};
    State saved{.settings = settings, .exercise = generate(settings)};
    // Rows 0 and 1 are complete and row 2 has just its four given places, 16 to 19, so one row is
    // left to earn the medal.
    for (int index = 0; index < 24; ++index)
        if (index < 16 || index % 8 < 4)
            saved.solved.push_back(index);
    openWith(writeState({{"other", 1}}, saved));
    EXPECT_TRUE(shown("check0"));
    EXPECT_TRUE(shown("check1"));
    EXPECT_FALSE(shown("check2"));
    EXPECT_EQ(state()["other"], 1);
    for (std::size_t index = 0; index < saved.exercise.places.size(); ++index) {
        EXPECT_EQ(rules().exercise.places.at(index).picture, saved.exercise.places.at(index).picture);
        EXPECT_EQ(rules().exercise.places.at(index).set, saved.exercise.places.at(index).set);
    }

    // The limit is tested from both sides: 39 pixels off is a hit, 40 is a miss.
    fill(20, {39, 0});
    EXPECT_TRUE(state()["status"].toString().endsWith("20;"));
    fill(21, {40, 0});
    // Place 21 is tried again below with the same tray element, which must first be back in its
    // slot.
    advance(1.05s);
    EXPECT_FALSE(state()["status"].toString().endsWith("21;"));
    fill(21, {0, -39});
    for (const int place : {22, 23})
        fill(place);
    EXPECT_TRUE(shown("check2"));
    EXPECT_TRUE(shown("medal"));
    saveScreenshot("reeksAfmaken-medal");

    host = reopen(host);
    tool = host->tool().as<ReeksAfmakenDocClass_569>();
    advance(1s);
    EXPECT_TRUE(shown("medal"));
    EXPECT_TRUE(shown("check2"));
    EXPECT_EQ(rules().solved.size(), 24U);

    // A solved place that the exercise lacks is left out; the saved rows and their other solved places come back.
    QJsonObject stray = writeState({}, saved);
    stray["status"] = "0;1;2;3;99;-1;";
    openWith(stray);
    ASSERT_EQ(places().size(), 24U);
    for (std::size_t index = 0; index < saved.exercise.places.size(); ++index) {
        EXPECT_EQ(rules().exercise.places.at(index).picture, saved.exercise.places.at(index).picture);
        EXPECT_EQ(rules().exercise.places.at(index).set, saved.exercise.places.at(index).set);
    }
    // 99 and -1 are gone, while the given places of the other rows, 8 to 11 and 16 to 19, are
    // solved again although the status did not name them.
    EXPECT_EQ(state()["status"], "0;1;2;3;8;9;10;11;16;17;18;19;");
    EXPECT_FALSE(shown("check0"));

    // A state without a tray keeps its rows and solved places, with an empty tray.
    QJsonObject trayless = writeState({}, saved);
    trayless.remove("figureRow");
    openWith(trayless);
    ASSERT_EQ(places().size(), 24U);
    for (std::size_t index = 0; index < saved.exercise.places.size(); ++index)
        EXPECT_EQ(rules().exercise.places.at(index).picture, saved.exercise.places.at(index).picture);
    EXPECT_EQ(state()["status"], writeState({}, saved)["status"]);
    EXPECT_TRUE(rules().exercise.tray.empty());
    EXPECT_FALSE(trayElement(0));
    saveScreenshot("reeksAfmaken-trayless");

    // A state whose places do not fit leaves the new exercise.
    QJsonObject bad = writeState({}, saved);
    bad["figure"] = QJsonArray{};
    openWith(bad);
    EXPECT_EQ(state()["settings"], " true false true false false true false false false false");
    EXPECT_EQ(places().size(), 8U);
}

TEST_F(ReeksAfmaken, ADraggedElementStaysWithinTheTool)
{
    open();
    const auto sprite = trayElement(0);
    press(onStage(sprite));
    // The limits apply to the sprite's own position in its parent, not to the stage point of the
    // hand, so both far corners together test all four sides.
    for (const QPointF far : {QPointF(-4000, -4000), QPointF(4000, 4000)}) {
        moveTo(far);
        advanceFrames(1);
        EXPECT_GE(sprite->x(), DRAG_LEFT);
        EXPECT_LE(sprite->x(), DRAG_RIGHT);
        EXPECT_GE(sprite->y(), DRAG_TOP);
        EXPECT_LE(sprite->y(), DRAG_BOTTOM);
    }
    release({4000, 4000});
    advance(1.05s);
}

TEST_F(ReeksAfmaken, SpeaksGerman)
{
    // Set before the tool is placed, so that it starts up in this language.
    UserConfig::locale = "de_DE";
    open();
    click(tool->find("settingsButton"));
    EXPECT_TRUE(findByText("Neue Aufgabe"));
    EXPECT_TRUE(findByText("Bilder"));
    EXPECT_TRUE(findByText("Anzahl Reihen"));
    EXPECT_TRUE(findByText("Sich wiederholende Teile"));
    EXPECT_TRUE(findByText("Schattenfigur"));
    EXPECT_TRUE(findByText("Umriss"));
    saveScreenshot("reeksAfmaken-de");
}

} // namespace
} // namespace vistrel
