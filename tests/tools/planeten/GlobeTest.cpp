#include "boardSupport/ToolTest.h"
#include "core/config/Config.h"
#include "tools/planeten/AardeDocClass_414.h"
#include "tools/planeten/BitmapSphereBasic.h"
#include "widgets/ui/choices/ZdCheckbox.h"

#include <QJsonDocument>

namespace vistrel {
namespace {

/// A world of four bands of longitude, 600 by 300: red, green, blue and yellow from the left.
Ref<BitmapData> bands()
{
    QImage world(600, 300, QImage::Format_RGB32);
    const std::array<QRgb, 4> colours{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    for (int x = 0; x < world.width(); ++x)
        for (int y = 0; y < world.height(); ++y)
            world.setPixel(x, y, colours.at(std::size_t(x / 150)) | 0xFF000000U);
    return make<BitmapData>(world);
}

TEST(BitmapSphere, LaysThePictureOnABallSeenFromTheGivenAngles)
{
    const auto sphere = make<BitmapSphereBasic>(bands());
    EXPECT_EQ(sphere->radius(), 95);
    EXPECT_EQ(sphere->getRotTheta(), 188);
    EXPECT_EQ(sphere->getRotPhi(), 65);
    const auto centre = [&](double theta, double phi) {
        sphere->renderView(theta, phi);
        const auto canvas = make<BitmapData>(240, 240, false, 0xFFFFFFFF);
        canvas->draw(sphere, QTransform::fromTranslate(120, 120));
        return canvas->getPixel(120, 120);
    };
    // The viewer looks along longitude theta at the equator: a quarter turn shows the next band.
    EXPECT_EQ(centre(20, 90), 0xFF0000U);
    EXPECT_EQ(centre(110, 90), 0x00FF00U);
    EXPECT_EQ(centre(200, 90), 0x0000FFU);
    EXPECT_EQ(centre(290, 90), 0xFFFF00U);
    // Drawing a view leaves the current angles alone, and the ball is as wide as its radius says, with perspective.
    EXPECT_EQ(sphere->getRotTheta(), 188);
    const QRectF bounds = sphere->getBounds(sphere);
    EXPECT_NEAR(bounds.width(), 2 * 95 * 2000 / std::sqrt(2000.0 * 2000 - 95 * 95), 2);
    sphere->goRotate(-10, 30);
    EXPECT_EQ(sphere->getRotTheta(), 178);
    EXPECT_EQ(sphere->getRotPhi(), 95);
}

TEST(BitmapSphere, ShowsNoSeamsBetweenItsPieces)
{
    // A sea of one dark colour on white paper, seen from the side and over each pole: a pixel inside the outline that
    // is any lighter is the paper showing through between two triangles.
    QImage sea(600, 300, QImage::Format_RGB32);
    sea.fill(QColor(0x10, 0x10, 0x40));
    const auto sphere = make<BitmapSphereBasic>(make<BitmapData>(sea));
    constexpr double SCALE = 1.56;
    const double outline = sphere->radius() * SCALE * 2000 / std::sqrt(2000.0 * 2000 - 95 * 95);
    for (const auto& [theta, phi] : {std::pair(188.0, 65.0), std::pair(40.0, 20.0), std::pair(300.0, 160.0)}) {
        sphere->renderView(theta, phi);
        const auto canvas = make<BitmapData>(320, 320, false, 0xFFFFFFFF);
        canvas->draw(sphere, QTransform::fromTranslate(160, 160).scale(SCALE, SCALE));
        int light = 0;
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 320; ++x) {
                if (std::hypot(x + 0.5 - 160, y + 0.5 - 160) < outline - 3 && qBlue(canvas->getPixel(x, y)) > 0x50)
                    ++light;
            }
        }
        EXPECT_EQ(light, 0) << theta << ", " << phi;
    }
}

class Globe : public ToolTest {
protected:
    void open(const std::optional<QJsonObject>& state = {})
    {
        host = onceReady(state ? readTool(414, *state) : addTool(414));
        tool = host->tool().as<AardeDocClass_414>();
        ASSERT_TRUE(waitFor([&] { return bool(tool->sphere()); }));
    }
    QJsonObject saved() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState())); }
    std::string savedText() const { return QJsonDocument(saved()).toJson(QJsonDocument::Compact).toStdString(); }
    QPointF at(double x, double y) const { return findByName("board")->localToGlobal({x, y}); }
    /// Board pixels, as the pointer goes in the board's own coordinates.
    void dragBoard(QPointF from, QPointF to)
    {
        press(at(from.x(), from.y()));
        moveTo(at(to.x(), to.y()));
        advanceFrames(1);
        release(at(to.x(), to.y()));
    }

    Ref<StageObjectTool> host;
    Ref<AardeDocClass_414> tool;
};

TEST_F(Globe, StartsOnEuropeTurnsADegreeAPixelAndSavesItsAngles)
{
    open();
    EXPECT_EQ(saved(), (QJsonObject{{"version", 1}, {"theta", 188}, {"pi", 65}}));
    ASSERT_TRUE(findByText("Drag the globe to turn it."));
    const auto hint = findByName("info");
    EXPECT_TRUE(hint->visible());
    // About 415 pixels across at its scale of 1.3, centred on the board.
    const QRectF globe = tool->sphere()->getBounds(findByName("board"));
    EXPECT_NEAR(globe.width(), 415, 6);
    EXPECT_NEAR(globe.center().x(), 250, 1);
    saveScreenshot("tool-414-start");

    dragBoard({200, 200}, {210, 200});
    EXPECT_NEAR(saved()["theta"].toDouble(), 178, 1e-9);
    EXPECT_FALSE(hint->visible());
    // Over the north pole: the polar angle goes below zero and is saved that way.
    dragBoard({200, 200}, {200, 270});
    EXPECT_NEAR(saved()["pi"].toDouble(), -5, 1e-9);
    dragBoard({200, 200}, {190, 190});
    EXPECT_FALSE(hint->visible());

    const auto reopened = reopen(host);
    tool = reopened->tool().as<AardeDocClass_414>();
    ASSERT_TRUE(waitFor([&] { return bool(tool->sphere()); }));
    EXPECT_NEAR(saved()["theta"].toDouble(), 188, 1e-9);
    EXPECT_NEAR(saved()["pi"].toDouble(), 5, 1e-9);
    saveScreenshot("tool-414-turned");
}

TEST_F(Globe, RestoresOnlyTwoFiniteAnglesAndTurnsOnFromThem)
{
    open(QJsonObject{{"version", 1}, {"theta", 10}, {"pi", 90}});
    dragBoard({200, 200}, {199, 200});
    EXPECT_NEAR(saved()["theta"].toDouble(), 11, 1e-9);
    EXPECT_NEAR(saved()["pi"].toDouble(), 90, 1e-9);
    host->destroy();

    // Turned past where a pixel's degree would be lost, the view is kept within one turn and still turns.
    open(QJsonObject{{"version", 1}, {"theta", 36000040}, {"pi", -1e300}});
    EXPECT_EQ(saved()["theta"].toDouble(), 40);
    const double pole = saved()["pi"].toDouble();
    EXPECT_LT(std::abs(pole), 360);
    dragBoard({200, 200}, {199, 201});
    EXPECT_NEAR(saved()["theta"].toDouble(), 41, 1e-9);
    EXPECT_NEAR(saved()["pi"].toDouble(), pole - 1, 1e-9);
    host->destroy();

    for (const QJsonObject& bad : {QJsonObject{{"theta", 10}}, QJsonObject{{"theta", "NaN"}, {"pi", 3}},
                                   QJsonObject{{"theta", true}, {"pi", 3}}}) {
        open(bad);
        EXPECT_EQ(savedText(), R"({"pi":65,"theta":188,"version":1})") << QJsonDocument(bad).toJson().toStdString();
        host->destroy();
    }
}

TEST_F(Globe, TurnsByItselfUntilPressedAndNotWhileOffThePage)
{
    open();
    const auto box = find<ZdCheckbox>();
    ASSERT_TRUE(box);
    click(box);
    EXPECT_TRUE(box->selected());
    advanceFrames(5);
    EXPECT_NEAR(saved()["theta"].toDouble(), 188 - 5 * 2, 2);
    const double turned = saved()["theta"].toDouble();
    tool->closeTool();
    advanceFrames(5);
    EXPECT_EQ(saved()["theta"].toDouble(), turned);
    tool->resumeTool();
    advanceFrames(3);
    EXPECT_LT(saved()["theta"].toDouble(), turned);

    // A press stops it, and letting go does not start it again.
    press(at(100, 100));
    release(at(100, 100));
    EXPECT_FALSE(box->selected());
    EXPECT_FALSE(tool->autoRotating());
    const double stopped = saved()["theta"].toDouble();
    advanceFrames(5);
    EXPECT_EQ(saved()["theta"].toDouble(), stopped);
}

TEST_F(Globe, OnATabletItHasNoMenuAndTurnsOnlyByDragging)
{
    Config::tabletVersion = true;
    open();
    EXPECT_FALSE(find<ZdCheckbox>());
    dragBoard({200, 200}, {200, 190});
    EXPECT_NEAR(saved()["pi"].toDouble(), 75, 1e-9);
    Config::tabletVersion = false;
}

} // namespace
} // namespace vistrel
