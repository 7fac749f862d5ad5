#include "platform/render/Renderer.h"
#include "platform/render/CachedPicture.h"
#include "platform/render/TreePainter.h"
#include "support/InkPage.h"
#include "support/StageTest.h"

#include <QPainter>

using namespace vistrel;

namespace {

class RendererTest : public StageTest, public testing::WithParamInterface<double> {
protected:
    void SetUp() override
    {
        resize({400, 300}, GetParam());
        page = show(make<Sprite>());
        for (int count = 0; count < 150; ++count)
            addStroke();
        screenshot();
    }

    void addStroke()
    {
        page->addChildAt(
            strokeShape(randomScribble({-50, -50, 500, 400}), Random::between(0, 6), Random::between(0, 0xFFFFFF), 0.7),
            Random::between(0, page->numChildren()));
    }

    void changeSomething()
    {
        // Mostly the same few objects, so that they count as restless.
        const auto shape = page->getChildAt(Random::between(0, 3) * 30).as<Shape>();
        const auto offset = [] { return Random::next() * 60 - 30; };
        const std::function<void()> changes[] = {
            [&] { shape->setPosition(offset(), offset()); },
            [&] { shape->setScale(0.5 + Random::next() * 2); },
            [&] { shape->setRotation(offset()); },
            [&] { shape->setVisible(!shape->visible()); },
            [&] { shape->setAlpha(Random::next()); },
            [&] { shape->graphics().lineTo(200 + offset(), 150 + offset()); },
            [&] { shape->graphics().fillRect({50 + offset(), 20, 300, 260}, 0x88CC44, 0.3); },
            [&] { shape->setFilters({DropShadowFilter{.distance = offset() / 3}}); },
            [&] { shape->raise(); },
            [&] { shape->removeFromParent(); },
            [&] { addStroke(); },
            [&] { page->setPosition(offset(), offset()); },
            [&] { page->setScale(0.6 + Random::next()); },
            [&] { page->setScrollRect(QRectF(offset(), offset(), 350, 250)); },
            [&] { page->setMask(mask); },
            [&] { mask->setPosition(offset(), offset()); },
            [&] { page->setRotation(offset() / 3); },
            [&] { shape->setRotationY(offset() * 2); },
            [&] { shape->setZ(offset() * 4); },
            [&] { page->setRotationX(offset()); },
            [&] { page->setMatrix3D(std::nullopt); },
        };
        changes[Random::between(0, std::size(changes) - 1)]();
    }

    /// The pixels that differ visibly from a painting of the whole stage without caches.
    int wrongPixels() { return wrongPixelsIn(screenshot()); }

    int wrongPixelsIn(const QImage& shown)
    {
        QImage fresh(shown.size(), shown.format());
        fresh.fill(Qt::white);
        QPainter painter(&fresh);
        const double ratio = GetParam();
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        TreePainter().paintObject(*stage, {painter, QTransform::fromScale(ratio, ratio), {}, fresh.rect(), ratio});
        const auto differs = [](uchar first, uchar second) { return std::abs(first - second) > 40; };
        return std::inner_product(shown.bits(), shown.bits() + shown.sizeInBytes(), fresh.constBits(), 0, std::plus(),
                                  differs);
    }

    Ref<Sprite> page;
    Ref<Shape> mask = make<Shape>();
};

TEST_P(RendererTest, PartialRepaintsGiveThePixelsOfAFullOne)
{
    mask->graphics().fillRect({20, 20, 340, 250}, 0);
    EXPECT_GT(CachedPicture::bytesInUse(), 0);
    for (int round = 0; round < 40; ++round) {
        for (int frame = 0; frame < 3; ++frame) {
            for (int change = Random::between(1, 2); change > 0; --change)
                changeSomething();
            stage->renderer().paint();
            advance(Duration(Random::between(10, 300)));
        }
        ASSERT_EQ(wrongPixels(), 0) << "in round " << round << ", see " << saveScreenshot("partial").toStdString();
    }
}

TEST_P(RendererTest, ASettledPageShowsEachSingleChange)
{
    const auto anyStroke = [&] { return page->getChildAt(Random::between(0, page->numChildren() - 1)); };
    const std::function<void()> changes[] = {
        [&] { anyStroke()->setPosition(Random::between(-300, 300), Random::between(-200, 200)); },
        [&] { anyStroke()->setVisible(false); },
        [&] { anyStroke()->removeFromParent(); },
        [&] { anyStroke()->raise(); },
        [&] { addStroke(); },
        [&] { page->setPosition(Random::between(-30, 30), Random::between(-30, 30)); },
        [&] { page->setScale(0.6 + Random::next()); },
    };
    for (int round = 0; round < 60; ++round) {
        // Long enough for every child to count as still again.
        advance(1100ms);
        stage->renderer().paint();
        if (round % 3 == 0) {
            // A child that arrives hidden reports no change, but moves the others along.
            const auto hidden = strokeShape(randomScribble({0, 0, 400, 300}), 4, 0x2050A0);
            hidden->setVisible(false);
            page->addChildAt(hidden, 0);
            stage->renderer().paint();
            advance(1100ms);
            if (round % 2 == 0)
                hidden->setVisible(true);
        }
        changes[Random::between(0, std::size(changes) - 1)]();
        stage->renderer().paint();
        ASSERT_EQ(wrongPixels(), 0) << "in round " << round << ", see " << saveScreenshot("settled").toStdString();
    }
}

// A page keeps its pictures while it is away, and may have them painted ahead; what changed meanwhile still shows.
TEST_P(RendererTest, APageThatComesBackShowsWhatChangedWhileItWasAway)
{
    const auto anyStroke = [&] { return page->getChildAt(Random::between(0, page->numChildren() - 1)).as<Shape>(); };
    const std::function<void()> changes[] = {
        [] {},
        [&] { anyStroke()->setPosition(Random::between(-100, 100), Random::between(-100, 100)); },
        [&] { anyStroke()->setVisible(false); },
        [&] { anyStroke()->graphics().lineTo(Random::between(0, 400), Random::between(0, 300)); },
        [&] { anyStroke()->removeFromParent(); },
        [&] { anyStroke()->raise(); },
        [&] { addStroke(); },
        [&] { page->setPosition(Random::between(-30, 30), Random::between(-30, 30)); },
    };
    const QRect screen = stage->renderer().image().rect();
    for (int round = 0; round < 40; ++round) {
        // Changed just before it leaves, or while it is away, before or after its pictures are painted ahead.
        if (round % 4 == 1)
            changes[Random::between(0, std::size(changes) - 1)]();
        page->removeFromParent();
        stage->renderer().paint();
        const bool ahead = round % 2 == 0;
        if (ahead && round % 3 == 0)
            changes[Random::between(0, std::size(changes) - 1)]();
        if (ahead)
            stage->renderer().paintAhead(*page, *stage, round % 8 == 0 ? screen.adjusted(0, 0, 0, -100) : screen);
        changes[Random::between(0, std::size(changes) - 1)]();
        stage->addChild(page);
        stage->renderer().paint();
        ASSERT_EQ(wrongPixels(), 0) << "in round " << round << ", see " << saveScreenshot("returned").toStdString();
        advance(1100ms);
    }
}

TEST_P(RendererTest, AStillStagePaintsNothingAndAGrowingStrokeOnlyItsTail)
{
    const auto stroke = show(strokeShape(QPainterPath({10, 10})));
    stroke->graphics().lineTo(380, 280);
    screenshot();
    advance(1s);
    EXPECT_TRUE(stage->renderer().paint().isEmpty());
    stroke->graphics().lineTo(385, 285);
    EXPECT_LT(stage->renderer().paint().boundingRect().width(), 20 * GetParam());
}

TEST_P(RendererTest, APageIsSharpAgainSoonAfterAZoom)
{
    page->setScale(2);
    stage->renderer().paint();
    const QImage stretched = stage->renderer().image();
    advance(200ms);
    stage->renderer().paint();
    EXPECT_NE(stage->renderer().image(), stretched);
    stage->renderer().sharpen();
    EXPECT_TRUE(stage->renderer().paint().isEmpty());
}

// A road many screens long that slides along, as a scene scrolls by: what comes into view is as sharp as the rest,
// not taken from a picture of the whole road at a fraction of the screen's resolution.
TEST_P(RendererTest, AStripThatSlidesAlongShowsWhatComesIntoViewSharp)
{
    page->setVisible(false);
    const auto strip = show(make<Sprite>());
    const auto tufts = strip->addChild(make<Shape>());
    for (int x = 0; x < 8000; x += 5) {
        tufts->graphics().beginFill(0x4E9F3D);
        tufts->graphics().moveTo(x, 200);
        tufts->graphics().lineTo(x + 4, 190);
        tufts->graphics().lineTo(x + 7, 200);
        tufts->graphics().endFill();
    }
    stage->renderer().sharpen();
    stage->renderer().paint();
    for (int frame = 1; frame <= 6; ++frame) {
        strip->setX(-200.0 * frame);
        stage->renderer().paint();
        ASSERT_EQ(wrongPixelsIn(stage->renderer().image()), 0) << "at frame " << frame;
    }
}

// A card clipped at an edge that falls inside a pixel, whose picture arrives after it was painted: the patch painted
// again around the picture ends at the card's edge, and must clip it at the pixels that painting it whole did.
TEST_P(RendererTest, ACardRepaintedInPartKeepsTheEdgesItWasPaintedWith)
{
    page->setVisible(false);
    for (const QRectF shape : {QRectF(18.514, 26.771, 170.972, 226.286), QRectF(10.3, 18.3, 170.8, 170.8)}) {
        const auto card = show(make<Sprite>(), shape.topLeft());
        card->setScrollRect(QRectF(QPointF(), shape.size()));
        card->graphics().fillRect({0, 0, 400, 300}, 0x203040);
        screenshot();
        // Beyond the card's right and bottom edges, so that the patches around them start inside the card.
        for (const QRectF area : {QRectF(120, 60, 80, 40), QRectF(40, 140, 60, 120), QRectF(150, 150, 40, 100)}) {
            const auto picture = make<Shape>();
            picture->graphics().fillRect(area, 0xE0A020);
            card->addChild(picture);
            stage->renderer().paint();
        }
        ASSERT_EQ(wrongPixels(), 0) << "at " << shape.x() << ", " << shape.y() << ", see "
                                    << saveScreenshot("edges").toStdString();
        card->removeFromParent();
    }
}

TEST_P(RendererTest, AMaskWithoutWidthOrHeightShowsNothing)
{
    for (const QRectF area : {QRectF(50, 0, 0, 300), QRectF(50.3, 10, 0, 150), QRectF(0, 120.5, 400, 0)}) {
        mask->graphics().clear();
        mask->graphics().fillRect(area, 0);
        page->setMask(mask);
        const QImage shown = screenshot();
        int coloured = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                coloured += shown.pixelColor(x, y) != Qt::white ? 1 : 0;
        }
        EXPECT_EQ(coloured, 0) << "through a mask of " << area.width() << " by " << area.height();
    }
}

/// A window's buffer as the system keeps it for an opaque window: pixels with an alpha byte that nothing reads.
class WindowBuffer final : public Renderer::Canvas {
public:
    QImage pixels() override
    {
        return QImage(buffer.bits(), buffer.width(), buffer.height(), buffer.bytesPerLine(), buffer.format());
    }
    void beginPaint(const QRegion& patches) override
    {
        EXPECT_FALSE(painting);
        painting = true;
        begun += patches;
    }
    void endPaint() override { painting = false; }

    QImage buffer;
    QRegion begun;
    bool painting = false;
};

TEST_P(RendererTest, AWindowsBufferIsPaintedWhereItChangedAsTheRenderersOwnPictureWouldBe)
{
    WindowBuffer window;
    window.buffer = QImage(stage->renderer().image().size(), QImage::Format_ARGB32_Premultiplied);
    window.buffer.fill(Qt::red);
    stage->renderer().setCanvas(&window);
    // A new buffer is painted whole, and the renderer lets go of its own picture.
    EXPECT_EQ(stage->renderer().paint(), QRegion(window.buffer.rect()));
    EXPECT_EQ(window.begun, QRegion(window.buffer.rect()));
    EXPECT_EQ(stage->renderer().image().constBits(), window.buffer.constBits());
    ASSERT_EQ(wrongPixels(), 0) << saveScreenshot("buffer").toStdString();

    for (int frame = 0; frame < 40; ++frame) {
        changeSomething();
        advance(Duration(Random::between(10, 300)));
        window.begun = {};
        QImage expected = window.buffer.copy();
        // A copy of the picture held elsewhere keeps no paint from the window's pixels.
        const QImage held = frame % 5 == 0 ? stage->renderer().image() : QImage();
        const QRegion painted = stage->renderer().paint();
        ASSERT_EQ(stage->renderer().image().constBits(), window.buffer.constBits()) << "in frame " << frame;
        EXPECT_EQ(window.begun, painted);
        EXPECT_FALSE(window.painting);
        // Outside what was painted the buffer keeps what it showed.
        QPainter(&expected).drawImage(0, 0, [&] {
            QImage outside(expected.size(), expected.format());
            outside.fill(Qt::transparent);
            QPainter painter(&outside);
            painter.setClipRegion(painted);
            painter.drawImage(0, 0, window.buffer);
            return outside;
        }());
        ASSERT_EQ(expected, window.buffer) << "in frame " << frame;
        if (frame % 5 == 0) {
            screenshot();
            ASSERT_EQ(wrongPixelsIn(window.buffer), 0) << "in frame " << frame;
        }
    }

    // A buffer of another size is no canvas: the renderer paints the whole into its own picture.
    window.buffer = QImage(window.buffer.size() - QSize(1, 0), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(stage->renderer().paint(), QRegion(stage->renderer().image().rect()));
    EXPECT_NE(stage->renderer().image().constBits(), window.buffer.constBits());
    EXPECT_EQ(wrongPixels(), 0);
    stage->renderer().setCanvas(nullptr);
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, RendererTest, testing::Values(1.0, 1.5));

} // namespace
