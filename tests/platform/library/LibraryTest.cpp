/*
 * Builds small SVG symbol libraries from strings and checks what they become on the test stage:
 * pixels, bounds, hit tests, frames, children, and errors for input that must be rejected. Most
 * tests take the same path: create() wraps the symbols in an SVG root, reads them and instantiates
 * the symbol "a", then show() puts the clip on the stage before pixel() reads it. The dashed-line
 * tests paint the same lines a second time with QPainter and compare the two screenshots pixel by
 * pixel. The picture tests write a real file and expect that it is not read.
 */
#include "platform/library/Library.h"

#include "platform/display/Shape.h"
#include "platform/library/SimpleButton.h"
#include "platform/library/SvgPicture.h"
#include "support/StageTest.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTemporaryDir>

namespace vistrel {
namespace {

// The content goes in unescaped and unchecked, so a test can pass broken markup through it. The
// root measures 40 by 20, yet the tests look at symbols well beyond that, so a symbol must not be
// cut to the root's size.
QByteArray svgFile(const QByteArray& content)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)" + content + "</svg>";
}

// The symbol must be called "a". The Library is a temporary that is gone when this returns, so
// every test that uses the clip also relies on an instance outliving its library.
Ref<MovieClip> create(const QByteArray& symbols)
{
    return Library(svgFile(symbols)).symbol("a").create();
}

using LibraryTest = StageTest;

TEST_F(LibraryTest, DrawsArcsGradientsAndClipsAndIsHitByShape)
{
    // The half circle spans 0 to 40 by 0 to 20 in its own units; scaled by 2 and moved by 100 it
    // covers x 100 to 180 and y 0 to 40. Its two gradient stops share the offset .5, which makes a
    // hard edge at x = 140 instead of a blend. In the arc, "0140" is two one-digit flags, 0 and 1,
    // followed by the number 40.
    const auto clip = show(create(R"svg(
        <linearGradient id="halves"><stop offset=".5" stop-color="red"/><stop offset=".5" stop-color="#00f"/></linearGradient>
        <clipPath id="top"><rect width="100" height="10"/></clipPath>
        <symbol id="a">
          <path transform="translate(100) scale(2)" d="M0 20a20 20 0 0140 0z" fill="url(#halves)"/>
          <rect width="50" height="50" style="fill: #0f0" clip-path="url(#top)"/>
        </symbol>)svg"));
    EXPECT_EQ(pixel({130, 20}), 0xFF0000u);
    EXPECT_EQ(pixel({150, 20}), 0x0000FFu);
    EXPECT_EQ(pixel({20, 5}), 0x00FF00u);
    EXPECT_NE(pixel({20, 30}), 0x00FF00u);
    // Both points lie inside the bounding box, and only the shape tells them apart. In the path's
    // own units (140, 3) is (20, 1.5), 18.5 from the centre (20, 20) and so within the radius of
    // 20; (103, 3) is (1.5, 1.5), about 26 away.
    EXPECT_TRUE(clip->hitTestPoint({140, 3}, true));
    EXPECT_FALSE(clip->hitTestPoint({103, 3}, true));
    // The square is 50 high but clipped to 10, so the height of 40 comes from the half circle
    // alone. Counting the hidden part would give 50.
    EXPECT_EQ(clip->getBounds(clip), QRectF(0, 0, 180, 40)) << "what the clip path hides takes no room";
}

TEST_F(LibraryTest, ADashedLineLooksAsItsWholeOutlineFilledAtOnce)
{
    // Every dash in its place, and dashes that cross, or meet where a closed line ends, show no darker overlap.
    const char* lines[] = {"M10 20H600", "M10 40H310V140H10Z", "M350 40L450 140M450 40L350 140", "M480 40h100v9h-100"};
    // Taken before anything is shown, so the reference is painted on the same background that the
    // clip will get.
    QImage whole = screenshot();
    {
        // The inner block ends the painter before the image is compared.
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ink(Qt::black);
        ink.setAlphaF(0.5);
        QPen pen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::SvgMiterJoin);
        pen.setMiterLimit(4);
        // QPen counts dashes in pen widths, SVG in user units, hence the division by the width 3.
        // The round caps add 1.5 at both ends of a dash, so of the gap of 5 only 2 stays open.
        pen.setDashPattern({3.0 / 3, 5.0 / 3});
        QPainterPathStroker stroker(pen);
        stroker.setCurveThreshold(0.02);
        QPainterPath row(QPointF(10, 20));
        row.lineTo(600, 20);
        QPainterPath box(QPointF(10, 40));
        box.lineTo(310, 40);
        box.lineTo(310, 140);
        box.lineTo(10, 140);
        box.closeSubpath();
        QPainterPath cross(QPointF(350, 40));
        cross.lineTo(450, 140);
        cross.moveTo(450, 40);
        cross.lineTo(350, 140);
        QPainterPath loop(QPointF(480, 40));
        loop.lineTo(580, 40);
        loop.lineTo(580, 49);
        loop.lineTo(480, 49);
        // Each path becomes one outline that is filled once, so a pixel under two dashes gets the
        // half-transparent ink a single time. Dash by dash, a crossing would be inked twice and
        // keep a quarter of the white instead of half.
        for (const QPainterPath& path : {row, box, cross, loop})
            painter.fillPath(stroker.createStroke(path), ink);
    }
    QByteArray symbol = R"(<symbol id="a">)";
    for (const char* line : lines) {
        symbol += QByteArray(R"(<path fill="none" stroke="#000" stroke-opacity="0.5" stroke-width="3" )") +
                  R"(stroke-linecap="round" stroke-dasharray="3 5" d=")" + line + R"("/>)";
    }
    show(create(symbol + "</symbol>"));
    const QImage pieces = screenshot();
    // Reading the second image at the first one's coordinates needs equal sizes, so the test stops
    // here if they differ.
    ASSERT_EQ(whole.size(), pieces.size());
    int inked = 0;
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QColor a = whole.pixelColor(x, y), b = pieces.pixelColor(x, y);
            // Pixel (0, 0) lies clear of the lines and serves as the background colour. The count
            // guards against an empty pass: two blank images would not differ either.
            inked += b != pieces.pixelColor(0, 0) ? 1 : 0;
            // Black ink on a colourless ground changes red, green and blue alike, so red alone is
            // enough. A difference of one step is allowed for rounding.
            differing += std::abs(a.red() - b.red()) > 1 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 3000);
    EXPECT_EQ(differing, 0);
}

TEST_F(LibraryTest, ADashedLineLooksTheSameShrunkOrWithNarrowGaps)
{
    // Dashes that stay apart in the drawing may still share a pixel on screen, when the drawing is shown small or the
    // gaps are narrower than a pixel, and dots may touch; no such pixel shows lighter or darker.
    struct Case {
        const char* dashes;
        const char* caps;
        double scale;
    };
    // What stays open between dashes, on screen: "3 5" with round caps leaves 2, times 0.3 is 0.6
    // of a pixel; "2 0.6" leaves 0.6; "4 2" at 0.4 leaves 0.8. The dots of "0.3 3" are 3 apart and
    // their caps reach 1.5 from both sides, so they just touch at either scale.
    for (const Case& line : {Case{"3 5", "round", 0.3}, Case{"2 0.6", "butt", 1}, Case{"4 2", "butt", 0.4},
                             Case{"0.3 3", "round", 1}, Case{"0.3 3", "round", 1.7}}) {
        QImage whole = screenshot();
        // The broken coordinates and the slant of the second line, which falls by 3.4 over its
        // length, let the dash ends meet the pixel grid at many different offsets.
        QPainterPath row(QPointF(10.3, 20.2));
        row.lineTo(700.6, 20.2);
        row.moveTo(10.3, 60.7);
        row.lineTo(700.6, 64.1);
        {
            QPainter painter(&whole);
            painter.setRenderHint(QPainter::Antialiasing);
            // Must match the setScale() on the clip below, since both images are compared at the
            // same places.
            painter.scale(line.scale, line.scale);
            QPen pen(Qt::black, 3, Qt::SolidLine, QByteArray(line.caps) == "round" ? Qt::RoundCap : Qt::FlatCap,
                     Qt::SvgMiterJoin);
            pen.setMiterLimit(4);
            const QStringList parts = QString(line.dashes).split(' ');
            // Relies on the dash text being two numbers with a single space between them.
            pen.setDashPattern({parts.at(0).toDouble() / 3, parts.at(1).toDouble() / 3});
            QPainterPathStroker stroker(pen);
            stroker.setCurveThreshold(0.02);
            painter.fillPath(stroker.createStroke(row), Qt::black);
        }
        const auto drawing =
            show(create(QByteArray(R"(<symbol id="a"><path fill="none" stroke="#000" )") +
                        R"(stroke-width="3" stroke-linecap=")" + line.caps + R"(" stroke-dasharray=")" + line.dashes +
                        R"(" d="M10.3 20.2H700.6M10.3 60.7L700.6 64.1"/></symbol>)"));
        // The scale is set on the finished clip, so the result must hold for a size that was not
        // known when the symbol was read.
        drawing->setScale(line.scale);
        const QImage pieces = screenshot();
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x)
                differing += std::abs(whole.pixelColor(x, y).red() - pieces.pixelColor(x, y).red()) > 1 ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << line.dashes << " at " << line.scale;
        // The next round starts with a screenshot of the stage, which must be empty again by then.
        drawing->removeFromParent();
    }
}

/// The memory that the process holds, in bytes.
std::int64_t resident()
{
    // The second field of statm counts the resident pages, taken here as 4096 bytes each. If the
    // file gives nothing, value(1) is empty and the result is 0.
    QFile statm("/proc/self/statm");
    statm.open(QIODevice::ReadOnly);
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
}

TEST_F(LibraryTest, InstancesOfASymbolShareItsDrawing)
{
    // A zigzag of 4,000 corners: a thousand presents, cards or tiles of it hold it once, not a thousand times.
    QByteArray zigzag = "M0 0";
    // Odd corners lie at x = 40 and even ones at x = 0, each 0.01 lower than the last: "L40 0.01",
    // "L0 0.02" and so on down to y = 40.
    for (int corner = 1; corner <= 4000; ++corner)
        zigzag += " L" + QByteArray::number(corner % 2 ? 40 : 0) + " " + QByteArray::number(corner * 0.01);
    const Library library(svgFile(R"(<symbol id="a"><path d=")" + zigzag + R"(" fill="red" stroke="blue"/>
        <rect x="50" width="20" height="20" fill="#0f0"/></symbol>)"));
    std::vector<Ref<MovieClip>> copies;
    // The first instance is made before the measurement, so what is set up once for the symbol
    // does not count against the copies.
    copies.push_back(library.symbol("a").create());
    const std::int64_t before = resident();
    for (int copy = 0; copy < 1000; ++copy)
        copies.push_back(library.symbol("a").create());
    // The bound allows 40,000 bytes a copy. The 4,000 corners take 64,000 bytes as bare pairs of
    // doubles, so copies with a path of their own would go past it.
    EXPECT_LT(resident() - before, 40'000'000);

    // Drawing on one copy leaves the others as they were.
    const auto drawn = show(copies.at(1));
    const auto other = show(copies.at(2));
    other->setX(100);
    // The blue square covers the green one exactly. A shared drawing has to part from the others
    // on this first change, or the second copy, whose square lies at x 150 to 170, would turn blue
    // as well.
    drawn->getChildAt(0).as<Shape>()->graphics().fillRect({50, 0, 20, 20}, 0x0000FF);
    EXPECT_EQ(pixel({60, 10}), 0x0000FFu);
    EXPECT_EQ(pixel({160, 10}), 0x00FF00u);
}

TEST_F(LibraryTest, NamedChildrenLastAcrossFramesInTheirOrder)
{
    const auto clip = create(R"(<symbol id="hand"><rect width="9" height="2"/></symbol>
        <symbol id="a">
          <g data-frame="1-2"><use data-name="hand" href="#hand" x="5"/></g>
          <g data-frame="3" data-label="late"><g data-name="dial"/><use data-name="hand" href="#hand" x="7"/></g>
          <g data-frame="4"/>
        </symbol>)");
    // Taken on frame 1 and used to the end: the same data-name in a later frame must mean this
    // same object, not a new one.
    const auto hand = clip->getChildByName("hand");
    const auto added = clip->addChild(make<Sprite>());
    hand->setRotation(30);
    // Frame 2 belongs to the same group as frame 1, so entering it must not undo the rotation set
    // by code.
    clip->nextFrame();
    EXPECT_EQ(hand->rotation(), 30);
    clip->gotoAndStop("late");
    // The frame's own children stand in the order of the file, with the new "dial" below the kept
    // "hand", and the child added by code stays on top of them.
    EXPECT_THAT(clip->children(), testing::ElementsAre(clip->getChildByName("dial"), hand, added));
    EXPECT_EQ(hand->x(), 7);
    // A number past the end stops at the last frame, 4. That frame has no label of its own, so
    // "late" from frame 3 still holds, and of the children only the one added by code is left.
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->currentLabel(), "late");
    EXPECT_EQ(clip->numChildren(), 1);
    EXPECT_THROW(clip->gotoAndStop("never"), LibraryError);
}

TEST_F(LibraryTest, PlaysGeneratedFramesOnceOrInALoop)
{
    // The turn has to be interpolated as an angle: as matrices, 0 and 360 degrees are the same and
    // nothing would move. The fragment also closes the symbol that the two lines below open.
    const QByteArray sun = R"svg(<g data-name="sun" data-frame="1-5" data-to-transform="rotate(360 10 0)"
                                    data-to-opacity="0"/></symbol>)svg";
    const auto once = create(R"(<symbol id="a" data-play="once">)" + sun);
    const auto loop = create(R"(<symbol id="a" data-play="loop">)" + sun);
    int completed = 0;
    once->addEventListener(Event::COMPLETE, {unowned, [&] { ++completed; }});
    // Two steps lead from frame 1 to frame 3, halfway through the five: a turn of 180 degrees
    // about (10, 0) takes the origin to (20, 0), and the opacity is 0.5.
    advanceFrames(2);
    EXPECT_EQ(once->getChildAt(0)->position(), QPointF(20, 0));
    EXPECT_DOUBLE_EQ(once->getChildAt(0)->alpha(), 0.5);
    // Six steps in all. The clip that plays once reached frame 5 after four and reports its end a
    // single time although two more pass; the loop runs 2, 3, 4, 5, 1, 2.
    advanceFrames(4);
    EXPECT_EQ(once->currentFrame(), 5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(loop->currentFrame(), 2);
}

TEST_F(LibraryTest, AButtonFollowsThePointerOnItsHitShape)
{
    // The hit area comes last and, being black by default, would cover the states if it were
    // drawn, so the colours at (5, 5) also show that it stays hidden.
    const auto button = show(create(R"(<symbol id="a">
        <rect data-state="up" width="10" height="10" fill="red"/>
        <rect data-state="over" width="10" height="10" fill="#0f0"/>
        <rect data-state="down" width="10" height="10" fill="blue"/>
        <rect data-hit="" width="40" height="40"/></symbol>)"));
    EXPECT_TRUE(button.is<SimpleButton>());
    // (30, 30) lies outside the drawn 10 by 10 square but inside the hit area of 40 by 40.
    moveTo({30, 30});
    EXPECT_EQ(pixel({5, 5}), 0x00FF00u);
    press({30, 30});
    EXPECT_EQ(pixel({5, 5}), 0x0000FFu);
    // Letting go outside the hit area must bring back the "up" state, not "over".
    moveTo({90, 90});
    release({90, 90});
    EXPECT_EQ(pixel({5, 5}), 0xFF0000u);
}

TEST_F(LibraryTest, NineSliceKeepsItsCorners)
{
    // Stretched as a whole, the blue corner would cover 50 by 50 and hide (15, 15). With the grid
    // it keeps its 10 by 10 while the rest grows.
    show(create(R"(<symbol id="a" data-grid="10 10 10 10"><rect width="30" height="30" fill="red"/>
                   <rect width="10" height="10" fill="blue"/></symbol>)"))
        ->setScale(5);
    EXPECT_EQ(pixel({5, 5}), 0x0000FFu);
    EXPECT_EQ(pixel({15, 15}), 0xFF0000u);
}

TEST_F(LibraryTest, AChildShowsThroughTheSiblingThatItNamesAsItsMask)
{
    const auto clip = show(create(R"svg(
        <symbol id="a">
          <rect data-name="picture" data-mask="window" width="100" height="20" fill="#f00"/>
          <g data-name="window"/>
        </symbol>)svg"));
    // A mask with nothing in it hides the picture entirely, so the white stage shows.
    EXPECT_EQ(pixel({10, 10}), 0xFFFFFFu);
    // Drawn after the clip is on the stage, so the mask must be followed live. Its black fill
    // counts as a shape only: the pixel turns red, not black.
    clip->find<Sprite>("window")->graphics().fillRect({0, 0, 30, 20}, 0);
    EXPECT_EQ(pixel({10, 10}), 0xFF0000u);
    EXPECT_EQ(pixel({50, 10}), 0xFFFFFFu);
}

TEST_F(LibraryTest, ANameKeepsItsFirstDefinition)
{
    // Two separate libraries define the same name; the later one is ignored without an error.
    ClassSpace::add(Library(svgFile(R"(<symbol id="gong" data-sound="first.wav"/>)")));
    ClassSpace::add(Library(svgFile(R"(<symbol id="gong" data-sound="second.wav"/>)")));
    EXPECT_EQ(ClassSpace::get("gong").soundPath(), "first.wav");
    // A name that exists but holds another kind of thing fails with the same error as an unknown
    // name.
    EXPECT_THROW(ClassSpace::get("gong").fontFace(), LibraryError);
    EXPECT_THROW(ClassSpace::get("gong2"), LibraryError);
}

TEST_F(LibraryTest, HostileFilesEndInAnError)
{
    // Each symbol uses the one before it ten times, so "s12" stands for 10 to the power of 12
    // copies of "s0" in a file of a few kilobytes. Reading must give up long before it has built
    // them.
    QByteArray multiplying = R"(<symbol id="a"><use href="#s12"/></symbol><symbol id="s0"><g/></symbol>)";
    for (int i = 1; i <= 12; ++i) {
        const QByteArray use = QString(R"(<use href="#s%1"/>)").arg(i - 1).toUtf8();
        multiplying += "<symbol id='s" + QByteArray::number(i) + "'>" + use.repeated(10) + "</symbol>";
    }
    // Fifty thousand nested groups would exhaust the call stack of a reader that simply recurses.
    // The closing symbol tag is added in the list below.
    const QByteArray deep = "<symbol id='a'>" + QByteArray("<g>").repeated(50000) + QByteArray("</g>").repeated(50000);
    for (const QByteArray& content :
         QByteArrayList{"<broken", R"(<symbol id="a"><use href="#a"/></symbol>)", multiplying, deep + "</symbol>"})
        EXPECT_THROW(create(content), LibraryError);
}

TEST_F(LibraryTest, ShowsThePicturesThatItHoldsButReadsNoFiles)
{
    QImage halves(20, 10, QImage::Format_RGB32);
    halves.fill(0xFF0000);
    for (int x = 10; x < 20; ++x)
        for (int y = 0; y < 10; ++y)
            halves.setPixel(x, y, 0x0000FF);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(halves.save(&buffer, "PNG"));
    QTemporaryDir folder;
    // The file must really exist, otherwise its absence from the stage would prove nothing.
    ASSERT_TRUE(halves.save(folder.filePath("secret.png")));
    const QByteArray drawing = R"svg(<symbol id="a"><g transform="translate(10 10)">)svg"
                               R"svg(<image width="200" height="100" href="data:image/png;base64,)svg" +
                               png.toBase64() + R"svg("/><image y="120" width="200" height="100" href="file://)svg" +
                               folder.filePath("secret.png").toUtf8() + R"svg("/></g></symbol>)svg";
    // The embedded 20 by 10 picture is stretched tenfold and moved by 10, so its halves meet at x
    // = 110.
    const auto clip = show(create(drawing));
    EXPECT_EQ(pixel({40, 60}), 0xFF0000u);
    EXPECT_EQ(pixel({180, 60}), 0x0000FFu);
    // The second image, at y = 120, would stretch the height to 220 if it took any room.
    EXPECT_EQ(clip->getBounds(clip), QRectF(10, 10, 200, 100));
}

TEST_F(LibraryTest, ForeignDrawingsAreSharpAndReadNoFiles)
{
    QTemporaryDir folder;
    QImage secret(4, 4, QImage::Format_RGB32);
    secret.fill(Qt::green);
    ASSERT_TRUE(secret.save(folder.filePath("secret.png")));
    // The green picture comes last and covers the whole drawing, so any trace of it would replace
    // both red and blue.
    const auto picture = show(SvgPicture::fromBytes(
        svgFile(R"(<rect width="40" height="20" fill="red"/><rect x="20" width="20" height="20" fill="blue"/>
                   <image width="40" height="20" href="file://)" +
                folder.filePath("secret.png").toUtf8() + "\"/>")));
    picture->setScale(10);
    // The colours meet at x = 200. A bitmap enlarged tenfold with smoothing would blend them at
    // 198 and 201; pure colours show that the shapes are drawn at the final size.
    EXPECT_EQ(pixel({198, 100}), 0xFF0000u);
    EXPECT_EQ(pixel({201, 100}), 0x0000FFu);
    // Markup that is not SVG gives an empty reference, unlike Library, which throws.
    EXPECT_FALSE(SvgPicture::fromBytes("<html/>"));
}

} // namespace
} // namespace vistrel
