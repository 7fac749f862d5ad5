#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/Geometry.h"
#include "platform/tween/Tween.h"
#include "support/StageTest.h"

using namespace vistrel;

namespace {

constexpr double SIZE = 100, HALF = SIZE / 2;

/// Six squares that turn together as one body, as a cube of faces is built.
struct Cube {
    Ref<Sprite> body = make<Sprite>();
    std::map<QString, Ref<Sprite>> faces;
};

Ref<Sprite> square(Rgb color)
{
    auto face = make<Sprite>();
    face->graphics().fillRect({-HALF, -HALF, SIZE, SIZE}, color);
    face->graphics().lineStyle(4, 0x333333);
    face->graphics().drawRect(-HALF + 10, -HALF + 10, SIZE - 20, SIZE - 20);
    return face;
}

Cube cube()
{
    Cube cube;
    struct Placement {
        const char* name;
        QVector3D at;
        double aboutX, aboutY;
        Rgb color;
    };
    for (const Placement& face :
         {Placement{"front", {0, 0, -HALF}, 0, 0, 0xE53935}, Placement{"right", {HALF, 0, 0}, 0, -90, 0x43A047},
          Placement{"back", {0, 0, HALF}, 0, 180, 0x1E88E5}, Placement{"left", {-HALF, 0, 0}, 0, 90, 0xFDD835},
          Placement{"top", {0, -HALF, 0}, -90, 0, 0x8E24AA}, Placement{"bottom", {0, HALF, 0}, 90, 0, 0xFB8C00}}) {
        const auto holder = cube.body->addChild(square(face.color));
        holder->setName(face.name);
        holder->setPosition(face.at.x(), face.at.y());
        holder->setZ(face.at.z());
        holder->setRotationX(face.aboutX);
        holder->setRotationY(face.aboutY);
        cube.faces[face.name] = holder;
    }
    return cube;
}

/// Stacks the faces from the farthest to the nearest, as the owner of such a body does after every turn.
void stack(Cube& cube, const Ref<Stage>& stage)
{
    std::vector<Ref<Sprite>> order;
    order.reserve(cube.faces.size());
    for (const auto& [name, face] : cube.faces)
        order.push_back(face);
    const auto projection = *stage->perspectiveProjection();
    const QVector3D observer(QVector2D(projection.projectionCenter), float(-projection.focalLength));
    std::ranges::sort(order, std::greater(), [&](const auto& face) {
        return (face->getRelativeMatrix3D(stage).column(3).toVector3D() - observer).length();
    });
    for (int index = 0; index < int(order.size()); ++index)
        cube.body->setChildIndex(order[index], index);
}

class DepthTest : public StageTest {
protected:
    DepthTest() { resize({800, 600}); }

    QString faceAt(QPointF point)
    {
        const auto hits = stage->getObjectsUnderPoint(point);
        return hits.empty() ? QString() : hits.back()->name();
    }
};

TEST_F(DepthTest, TurnsComposeLikeMatricesAndReadBack)
{
    const auto object = make<Sprite>();
    EXPECT_FALSE(object->matrix3D());
    object->setPosition(10, 20);
    object->setRotation(30);
    object->setScaleX(2);
    object->setZ(5);
    object->setRotationX(400);
    object->setRotationY(-60);
    EXPECT_DOUBLE_EQ(object->rotationX(), 40);

    QMatrix4x4 expected;
    expected.translate(10, 20, 5);
    expected.rotate(30, 0, 0, 1);
    expected.rotate(-60, 0, 1, 0);
    expected.rotate(40, 1, 0, 0);
    expected.scale(2, 1, 1);
    EXPECT_TRUE(qFuzzyCompare(*object->matrix3D(), expected));

    // A matrix given whole reads back as the same turns, and moving it keeps them.
    const auto copy = make<Sprite>();
    copy->setMatrix3D(expected);
    EXPECT_NEAR(copy->rotationX(), 40, 1e-3);
    EXPECT_NEAR(copy->rotationY(), -60, 1e-3);
    EXPECT_NEAR(copy->rotation(), 30, 1e-3);
    EXPECT_NEAR(copy->scaleX(), 2, 1e-5);
    copy->setX(50);
    EXPECT_FLOAT_EQ((*copy->matrix3D())(0, 3), 50);
    EXPECT_FLOAT_EQ((*copy->matrix3D())(2, 3), 5);

    // Back in the plane it keeps its place, turn and scale; nonsense changes nothing.
    object->setMatrix3D(std::nullopt);
    EXPECT_FALSE(object->isPlacedInDepth());
    EXPECT_EQ(object->z(), 0);
    EXPECT_DOUBLE_EQ(object->x(), 10);
    EXPECT_DOUBLE_EQ(object->rotation(), 30);
    object->setZ(NAN);
    object->setZ(1e12);
    EXPECT_FALSE(object->isPlacedInDepth());
}

TEST_F(DepthTest, TheRelativeMatrixFollowsTheChainOfPlacements)
{
    Cube body = cube();
    show(body.body, {400, 300});
    body.body->setZ(25);
    body.body->setRotationY(90);

    // A positive turn about y brings the right side nearer.
    const QVector3D right = body.faces["right"]->getRelativeMatrix3D(stage).column(3).toVector3D();
    EXPECT_NEAR(right.x(), 400, 1e-3);
    EXPECT_NEAR(right.z(), 25 - HALF, 1e-3);
    // A positive turn about x brings the top nearer.
    body.body->setRotationY(0);
    body.body->setRotationX(90);
    EXPECT_NEAR(body.faces["top"]->getRelativeMatrix3D(stage)(2, 3), 25 - HALF, 1e-3);
    // Relative to another object, and to itself.
    const QMatrix4x4 frontInTop = body.faces["front"]->getRelativeMatrix3D(body.faces["top"]);
    EXPECT_NEAR(frontInTop(1, 3), HALF, 1e-3);
    EXPECT_NEAR(frontInTop(2, 3), HALF, 1e-3);
    EXPECT_TRUE(qFuzzyCompare(body.body->getRelativeMatrix3D(body.body), QMatrix4x4()));
}

TEST_F(DepthTest, TheStageShowsDepthInPerspectiveAroundItsCentre)
{
    const auto projection = *stage->perspectiveProjection();
    EXPECT_EQ(projection.projectionCenter, QPointF(400, 300));
    EXPECT_NEAR(projection.focalLength, 400 / std::tan(toRadians(27.5)), 1e-9);

    // A square at the centre grows as it comes nearer, about the centre; one off centre also moves outwards.
    const auto near = show(square(0xE53935), {400, 300});
    near->setZ(-projection.focalLength / 3);
    EXPECT_NEAR(near->getBounds(stage).width(), SIZE * 1.5, 0.01);
    EXPECT_NEAR(near->getBounds(stage).center().x(), 400, 0.01);
    const auto far = show(square(0x1E88E5), {600, 100});
    far->setZ(projection.focalLength);
    EXPECT_NEAR(far->getBounds(stage).width(), SIZE / 2, 0.01);
    EXPECT_NEAR(far->getBounds(stage).center().x(), 500, 0.01);
    EXPECT_EQ(pixel({470, 300}), 0xE53935);
    EXPECT_EQ(pixel({480, 300}), 0xFFFFFF);

    // A container's own projection holds for what lies in space below it, wherever it is placed.
    const auto group = show(make<Sprite>(), {100, 0});
    group->setPerspectiveProjection(PerspectiveProjection{{0, 0}, 200});
    const auto inside = group->addChild(square(0x43A047));
    inside->setPosition(100, 100);
    inside->setZ(200);
    EXPECT_NEAR(inside->getBounds(stage).center().x(), 150, 0.01);
    EXPECT_NEAR(inside->getBounds(stage).center().y(), 50, 0.01);
    group->setPerspectiveProjection(PerspectiveProjection{{0, 0}, -5});
    EXPECT_NEAR(group->perspectiveProjection()->focalLength, 200, 1e-9);

    // Resized, the stage's perspective moves with its middle.
    resize({1000, 600});
    EXPECT_EQ(stage->perspectiveProjection()->projectionCenter, QPointF(500, 300));
}

TEST_F(DepthTest, PaintingAndHitsFollowTheTurnedBody)
{
    Cube body = cube();
    show(body.body, {400, 300});
    std::vector<QPointF> local;
    body.faces["right"]->addEventListener(
        MouseEvent::CLICK,
        Callback<void(MouseEvent&)>{unowned, [&](MouseEvent& event) { local.push_back(event.localPoint()); }});
    stack(body, stage);
    EXPECT_EQ(faceAt({400, 300}), "front");
    EXPECT_EQ(pixel({400, 300}), 0xE53935);

    // A quarter turn brings the right face to the front; the front is then seen edge on and shows nothing.
    body.body->setRotationY(90);
    stack(body, stage);
    EXPECT_EQ(faceAt({400, 300}), "right");
    EXPECT_EQ(pixel({400, 300}), 0x43A047);
    EXPECT_LT(body.faces["front"]->getBounds(stage).width(), 8);
    click({400, 300});
    click({420, 310});
    ASSERT_EQ(local.size(), 2U);
    EXPECT_NEAR(local[0].x(), 0, 0.01);
    const double nearer = 1 - HALF / stage->perspectiveProjection()->focalLength;
    EXPECT_NEAR(local[1].x(), 20 * nearer, 0.01);
    EXPECT_NEAR(local[1].y(), 10 * nearer, 0.01);

    // Half turned, the two faces share the view, the nearer one larger, and every pixel comes from one of them.
    body.body->setRotationY(45);
    stack(body, stage);
    EXPECT_EQ(faceAt({370, 300}), "front");
    EXPECT_EQ(faceAt({430, 300}), "right");
    EXPECT_EQ(pixel({370, 280}), 0xE53935);
    EXPECT_EQ(pixel({430, 280}), 0x43A047);
    const QRectF shown = body.body->getBounds(stage);
    EXPECT_NEAR(shown.center().x(), 400, 0.5);
    EXPECT_GT(shown.width(), SIZE * std::sqrt(2));
    EXPECT_EQ(pixel({400, shown.top() - 2}), 0xFFFFFF);
}

TEST_F(DepthTest, WhatLiesBehindTheViewerShowsNothingAndAPlaneThroughTheEyeIsCut)
{
    const double focal = stage->perspectiveProjection()->focalLength;
    const auto behind = show(square(0xE53935), {400, 300});
    behind->setZ(-2 * focal);
    EXPECT_TRUE(behind->getBounds(stage).isEmpty());
    EXPECT_EQ(pixel({400, 300}), 0xFFFFFF);
    EXPECT_TRUE(stage->getObjectsUnderPoint({400, 300}).empty());

    // A floor that reaches from far away to behind the viewer shows only its part in front.
    const auto floor = show(make<Shape>(), {400, 400});
    floor->graphics().fillRect({-2000, -5000, 4000, 10000}, 0x43A047);
    floor->setRotationX(90);
    EXPECT_EQ(pixel({400, 550}), 0x43A047);
    EXPECT_EQ(pixel({400, 250}), 0xFFFFFF);
    const QRectF bounds = floor->getBounds(stage);
    EXPECT_TRUE(std::isfinite(bounds.width()) && std::isfinite(bounds.height()));
    EXPECT_GE(bounds.top(), 299);
    click({400, 550});
}

TEST_F(DepthTest, AFlipSheetTurnsAboutItsTopEdgeOnTheTestClock)
{
    // The hinge is the sheet's top edge: the holder sits there, the sheet hangs below it. The hinge is level with the
    // viewer's eye, who sees the upright sheet edge on.
    const auto hinge = show(make<Sprite>(), {400, 300});
    const auto sheet = hinge->addChild(make<Shape>());
    sheet->graphics().fillRect({-80, 0, 160, 200}, 0x2266AF);
    sheet->graphics().fillRect({-80, 180, 160, 20}, 0xFCC300);
    hinge->setRotationX(0);
    EXPECT_EQ(pixel({400, 490}), 0xFCC300);

    std::vector<double> heights;
    Tween::to(hinge, 1s,
              {.rotationX = 180,
               .ease = Ease::linear,
               .onUpdate = {unowned, [&] { heights.push_back(sheet->getBounds(stage).height()); }}});
    advance(500ms);
    EXPECT_NEAR(hinge->rotationX(), 90, 2);
    EXPECT_LT(sheet->getBounds(stage).height(), 3);
    advance(600ms);
    EXPECT_DOUBLE_EQ(hinge->rotationX(), 180);
    // Over, it hangs above the hinge, upside down.
    EXPECT_NEAR(sheet->getBounds(stage).bottom(), 300, 0.01);
    EXPECT_EQ(pixel({400, 110}), 0xFCC300);
    EXPECT_EQ(pixel({400, 490}), 0xFFFFFF);

    // Upright, it shows nothing and takes no hits.
    hinge->setRotationX(90);
    EXPECT_TRUE(sheet->getBounds(stage).isEmpty());
    EXPECT_TRUE(stage->getObjectsUnderPoint({400, 300}).empty());
    ASSERT_GT(heights.size(), 20U);
    EXPECT_GT(heights.front(), 190);
    EXPECT_GT(heights.back(), 190);
}

TEST_F(DepthTest, GalleryOfTurnedBodies)
{
    resize({900, 320});
    stage->setColor(QColor(0xF4F4F4));
    const double turns[][3] = {{0, 0, 0}, {0, 35, 0}, {-30, 35, 0}, {20, -50, 15}};
    for (int index = 0; index < 4; ++index) {
        Cube body = cube();
        show(body.body, QPointF(120 + 220 * index, 110));
        body.body->setZ(25);
        body.body->setRotationX(turns[index][0]);
        body.body->setRotationY(turns[index][1]);
        body.body->setRotation(turns[index][2]);
        stack(body, stage);
    }
    // Word cards on a ring, turned away and back as on a sphere: the farther smaller and fainter.
    const auto ring = show(make<Sprite>(), {450, 240});
    for (int index = 0; index < 12; ++index) {
        const double angle = toRadians(index * 30);
        const auto card = ring->addChild(square(0x2266AF));
        card->setScale(0.3);
        card->setPosition(260 * std::cos(angle), 0);
        card->setZ(260 * std::sin(angle));
        card->setAlpha(0.55 + 0.45 * (1 - std::sin(angle)) / 2);
    }
    saveScreenshot("gallery-depth@1");
    resize({900, 320}, 2);
    EXPECT_EQ(pixel({120, 110}), 0xE53935);
    saveScreenshot("gallery-depth@2");
}

} // namespace
