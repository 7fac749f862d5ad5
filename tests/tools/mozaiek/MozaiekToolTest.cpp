#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tools/mozaiek/MozaiekDocClass_513.h"
#include "tools/mozaiek/paintBitmap.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/lists/ZdList.h"

#include <QJsonArray>

namespace vistrel {
namespace {

class Mozaiek : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        open();
    }
    void open()
    {
        host = placeTool(513);
        tool = host->tool().as<MozaiekDocClass_513>();
        advance(1s);
    }
    /// The middle of a dot of the paint grid on the stage.
    QPointF dot(int column, int row) const
    {
        const double cell = tool->painting()->cellWidth();
        return tool->painting()->localToGlobal({(column + 0.5) * cell, (row + 0.5) * cell});
    }
    Ref<DisplayObject> named(const QString& name) const { return tool->find(name); }
    void clickNamed(const QString& name) { click(centerOf(named(name))); }
    Ref<ZdList> swatches() const { return named("colours").as<ZdList>(); }
    const MozaiekPicture& picture() const
    {
        return MozaiekPictures::set(tool->imageType()).at(std::size_t(tool->activeImageNumber()));
    }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState())); }
    void openWith(const QJsonObject& json)
    {
        const auto placed = placeTool(513);
        QString element = placed->saveXML();
        element.replace(escape(placed->tool()->saveState()), escape(ToolAppBase::jsonObjectToXMLstring(json)));
        placed->destroy();
        host = onceReady(readTool(element));
        tool = host->tool().as<MozaiekDocClass_513>();
        advance(1s);
    }
    void dragHandle(double toY)
    {
        const auto handle = named("handle");
        drag(handle->localToGlobal({0, 0}), handle->parent()->localToGlobal({424, toY}), 6);
    }

    Ref<StageObjectTool> host;
    Ref<MozaiekDocClass_513> tool;
};

TEST_F(Mozaiek, PaintsTheDotsUnderThePointerInTheChosenColour)
{
    const auto paint = tool->painting();
    EXPECT_EQ(paint->position(), QPointF(464, 30));
    EXPECT_EQ(tool->example()->position(), QPointF(20, 30));
    EXPECT_DOUBLE_EQ(paint->picWidth(), 380);
    EXPECT_EQ(swatches()->selectedItem(), 1);
    EXPECT_EQ(paint->color(), picture().paletColors.at(1));
    EXPECT_EQ(paint->pixel(0, 0), picture().backColor());
    saveScreenshot("mozaiek-start");

    // Pink, the pig's fourth colour, along one row from the first dot to the third: only where the pointer was.
    click(centerOf(swatches()->listItems().at(4).as<DisplayObject>()));
    EXPECT_EQ(paint->color(), 0xFF9FC3u);
    press(dot(0, 1));
    moveTo(dot(2, 1));
    release(dot(2, 1));
    EXPECT_EQ(paint->pixel(0, 1), 0xFF9FC3u);
    EXPECT_EQ(paint->pixel(1, 1), picture().backColor());
    EXPECT_EQ(paint->pixel(2, 1), 0xFF9FC3u);

    // A stroke that leaves the grid ends there, and paints nothing when it comes back still pressed.
    press(dot(9, 5));
    moveTo(dot(9, 5) + QPointF(40, 0));
    moveTo(dot(8, 5));
    release(dot(8, 5));
    EXPECT_EQ(paint->pixel(9, 5), 0xFF9FC3u);
    EXPECT_EQ(paint->pixel(8, 5), picture().backColor());
    // The grid's right edge is beyond its last column.
    click(paint->localToGlobal({380, 380}));
    EXPECT_EQ(paint->save().count('4'), 3);
    // The example takes no paint.
    click(tool->example()->localToGlobal({19, 19}));
    EXPECT_EQ(tool->example()->pixel(0, 0), picture().backColor());

    // Again keeps the brush.
    clickNamed("opnieuw");
    EXPECT_EQ(paint->pixel(0, 1), picture().backColor());
    EXPECT_EQ(paint->color(), 0xFF9FC3u);
    EXPECT_EQ(swatches()->selectedItem(), 4);
}

TEST_F(Mozaiek, ChecksDotByDotAndSoundsTheVerdict)
{
    const auto paint = tool->painting();
    clickNamed("controleer");
    EXPECT_EQ(tool->lastSound(), "foutOrganNew.mp3");
    EXPECT_TRUE(paint->checkShown());
    advance(1s);
    saveScreenshot("mozaiek-wrong");
    advance(1.5s);
    EXPECT_FALSE(paint->checkShown());

    // With the curtain over every row the check still counts all of them.
    paint->load(picture().image(), picture().paletColors);
    dragHandle(429);
    EXPECT_EQ(tool->curtainPosition(), 410);
    clickNamed("controleer");
    EXPECT_EQ(tool->lastSound(), "applause.mp3");
    saveScreenshot("mozaiek-right");
    // A fade that is still running ends with the grid, and touches nothing after.
    const auto marks = paint->children().at(1);
    ASSERT_TRUE(Tween::isTweening(marks));
    host->destroy();
    EXPECT_FALSE(Tween::isTweening(marks));
    advance(3s);
}

TEST_F(Mozaiek, NumbersTheRowsClearOfTheToolsEdge)
{
    // The widest number, 10 beside the example's last row, stands nearest to the edge.
    int numbers = 0;
    for (const auto& field : findAll<TextField>()) {
        if (!tool->contains(field) || field->text() != "10")
            continue;
        ++numbers;
        const auto first = field->getCharBoundaries(0);
        ASSERT_TRUE(first);
        EXPECT_GE(tool->globalToLocal(field->localToGlobal(first->topLeft())).x(), 1);
    }
    EXPECT_EQ(numbers, 4) << "a row and a column of each grid";
}

TEST_F(Mozaiek, BrowsesWithinTheLevelAndRestartsALevel)
{
    for (const char* button : {"vorige", "volgende"}) {
        const QRectF bounds = named(button)->getBounds(tool);
        EXPECT_GE(bounds.left(), 0) << button << " lies within the tool";
        EXPECT_LE(bounds.right(), 850) << button;
    }
    clickNamed("vorige");
    EXPECT_EQ(tool->activeImageNumber(), 9);
    clickNamed("volgende");
    clickNamed("volgende");
    EXPECT_EQ(tool->activeImageNumber(), 1);
    EXPECT_EQ(tool->example()->pixel(0, 0), 0x2266AFu);

    clickNamed("settings");
    advance(1s);
    saveScreenshot("mozaiek-settings");
    click(centerOf(findByText("16 x 16")));
    advance(1s);
    EXPECT_EQ(tool->imageType(), 16);
    EXPECT_EQ(tool->activeImageNumber(), 0);
    EXPECT_DOUBLE_EQ(tool->painting()->cellWidth(), 23.75);
    EXPECT_DOUBLE_EQ(tool->painting()->picWidth(), 380);
    EXPECT_EQ(int(swatches()->listItems().size()), 6);
    clickNamed("volgende");
    saveScreenshot("mozaiek-16");
    tool->painting()->setColor(0);
    click(dot(3, 3));
    // The level that is on starts again at its first picture, with an empty grid.
    click(centerOf(findByText("16 x 16")));
    EXPECT_EQ(tool->activeImageNumber(), 0);
    EXPECT_EQ(tool->painting()->pixel(3, 3), picture().backColor());

    clickNamed("getallenZichtbaar");
    EXPECT_FALSE(state().value("numbersVisible").toBool());
}

TEST_F(Mozaiek, TheCurtainSnapsToWholeRowsAndCoversWhatItHides)
{
    EXPECT_EQ(tool->curtainPosition(), 11);
    EXPECT_EQ(named("handle")->position(), QPointF(424, 30));
    dragHandle(100);
    EXPECT_EQ(tool->curtainPosition(), 68);
    EXPECT_EQ(named("handle")->y(), 87);
    saveScreenshot("mozaiek-curtain");
    // A covered dot cannot be painted; the one below can.
    tool->painting()->setColor(0);
    click(dot(4, 0));
    click(dot(4, 1));
    EXPECT_EQ(tool->painting()->pixel(4, 0), picture().backColor());
    EXPECT_EQ(tool->painting()->pixel(4, 1), 0u);

    dragHandle(40);
    EXPECT_GT(tool->curtainPosition(), 11);
    EXPECT_LT(tool->curtainPosition(), 30);
    dragHandle(49);
    EXPECT_EQ(tool->curtainPosition(), 30);

    // At 16 by 16 the same release covers two rows; a change of level leaves the curtain.
    dragHandle(100);
    clickNamed("settings");
    click(centerOf(findByText("16 x 16")));
    EXPECT_EQ(tool->curtainPosition(), 68);
    dragHandle(100);
    EXPECT_EQ(tool->curtainPosition(), 77.5);
    EXPECT_EQ(named("handle")->y(), 96.5);
}

TEST_F(Mozaiek, ReopensThePictureThePaintingAndTheCurtain)
{
    const MozaiekPicture& seventh = MozaiekPictures::set(16).at(7);
    QJsonArray palette;
    for (const Rgb colour : seventh.paletColors)
        palette.append(double(colour));
    QStringList rows(16, "0,1,2,3,4,0,1,2,3,4,0,1,2,3,4,0");
    const QJsonObject saved{{"image", 7},
                            {"selectedColor", double(seventh.paletColors.at(2))},
                            {"imageType", 16},
                            {"numbersVisible", true},
                            {"savedImageData", rows.join('-')},
                            {"paletColors", palette},
                            {"curtainPosition", 77.5}};
    openWith(saved);
    EXPECT_EQ(tool->imageType(), 16);
    EXPECT_EQ(tool->activeImageNumber(), 7);
    EXPECT_EQ(swatches()->selectedItem(), 2);
    EXPECT_EQ(tool->curtainPosition(), 77.5);
    EXPECT_EQ(tool->painting()->pixel(3, 0), seventh.paletColors.at(3));
    EXPECT_EQ(state(), saved);
    clickNamed("volgende");
    EXPECT_EQ(tool->activeImageNumber(), 8);

    // A colour outside the palette gives the second swatch; no level opens the 16 by 16 set.
    QJsonObject stray = saved;
    stray.insert("selectedColor", 0x123456);
    stray.remove("imageType");
    stray.insert("curtainPosition", 9000);
    openWith(stray);
    EXPECT_EQ(tool->imageType(), 16);
    EXPECT_EQ(swatches()->selectedItem(), 1);
    EXPECT_EQ(tool->painting()->color(), seventh.paletColors.at(1));
    EXPECT_EQ(tool->curtainPosition(), 410);

    // A picture that is not there, or none, leaves the tool as it starts, and the lesson keeps the painting until
    // the mosaic is used.
    QJsonObject lost = saved;
    lost.remove("image");
    stray.insert("image", 12);
    for (const QJsonObject& unfit : {stray, lost}) {
        openWith(unfit);
        EXPECT_EQ(tool->imageType(), 10);
        EXPECT_EQ(tool->activeImageNumber(), 0);
        EXPECT_EQ(tool->curtainPosition(), 11);
        EXPECT_TRUE(tool->stateUnread());
        EXPECT_TRUE(host->saveXML().contains(escape(ToolAppBase::jsonObjectToXMLstring(unfit))));
    }
    clickNamed("volgende");
    EXPECT_TRUE(host->saveXML().contains(escape(tool->saveState())));
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

class MozaiekInGerman : public ToolTest {};

TEST_F(MozaiekInGerman, SpeaksGerman)
{
    UserConfig::locale = "de_DE";
    const auto tool = placeTool(513)->tool().as<MozaiekDocClass_513>();
    advance(1s);
    click(centerOf(tool->find("settings")));
    advance(1s);
    for (const char* text : {"Neu anfangen", "Prüfen", "Zurück", "Weiter", "Einstellungen", "Zahlen anzeigen", "Stufe"})
        EXPECT_TRUE(findByText(text)) << text;
    saveScreenshot("mozaiek-de");
}

} // namespace
} // namespace vistrel
