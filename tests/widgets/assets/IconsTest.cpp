/*
 * Loads the icon library, draws icons into bitmaps and checks that they are not blank, lie within
 * their box, take the tint where they should and keep their size. Three tests go from Assets
 * through ZdVectorToBitmap or the stage to pixels; the first two use the real library file, while
 * the tint test writes a tiny one of its own. The last test needs no library and checks the bitmap
 * step alone.
 */
#include "widgets/assets/Icons.h"
#include "platform/system/Paths.h"
#include "support/StageTest.h"
#include "widgets/assets/Assets.h"
#include "widgets/assets/ZdVectorToBitmap.h"

#include <QFile>

namespace vistrel {
namespace {

using IconsTest = StageTest;

TEST_F(IconsTest, EveryIconDrawsSomethingWithinItsBox)
{
    QFile file(Paths::resolve(Assets::LIBRARY_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Library library(file.readAll());
    const auto assets = make<Assets>(library);
    // Guards the loop below, which would pass without checking anything if the library were read
    // as empty.
    ASSERT_GE(library.names().size(), 276);

    int count = 0;
    for (const QString& name : library.names()) {
        // The library also holds parts of views, such as a slider's handle, which is drawn round its origin.
        if (!name.startsWith("mc") && !name.contains("icon", Qt::CaseInsensitive))
            continue;
        const auto icon = assets->getIcon(name, 0x2266AF);
        const QImage picture = ZdVectorToBitmap::createBitmap(icon, 1)->bitmapData()->image();
        // A fresh bitmap of the same size stands for a picture with nothing drawn on it.
        EXPECT_NE(picture, BitmapData(picture.width(), picture.height()).image()) << qPrintable(name);
        EXPECT_GE(icon->getBounds().left(), 0) << qPrintable(name);
        EXPECT_GE(icon->getBounds().top(), 0) << qPrintable(name);
        // Wide icons shrink to 27 pixels and small ones are not enlarged: 54 gives 0.5, while 10
        // stays at 1. This comes after the bounds checks, which need the icon's own size.
        icon->setScale(std::min(1.0, 27 / icon->width()));
        // Icons stand 24 to a row, 38 pixels apart: number 25 goes to column 1 of row 1, at (46,
        // 46).
        show(icon, QPointF(8 + count % 24 * 38, 8 + count / 24 * 38)); // NOLINT(bugprone-integer-division): the row
        ++count;
    }
    saveScreenshot("icons");
    EXPECT_EQ(assets->getIcon(Icons::ICONCLOSE)->getBounds(), QRectF(0, 0, 27, 27));
    EXPECT_EQ(assets->getIcon(Icons::ICONLOCALEEN_AU)->getBounds(), QRectF(0, 0, 27, 27));
}

/// The part of the picture that is drawn on.
QRect inkOf(const QImage& picture)
{
    // Starts as a null rectangle, which has no effect on a union, so a blank picture returns it
    // unchanged with a width of 0.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Faint pixels at smoothed edges, with an alpha of 64 or less, do not count as ink.
            if (qAlpha(picture.pixel(x, y)) > 64)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

TEST_F(IconsTest, IconsThatStandInOneColumnKeepTheSameMargin)
{
    QFile file(Paths::resolve(Assets::LIBRARY_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto assets = make<Assets>(Library(file.readAll()));
    // The timeline's file buttons, one above the other.
    const QStringList column = {"mcIconSaveAs", "mcIconSave", "mcIconOpen", Icons::ICONNEWTIMELINE};
    const auto inkOfIcon = [&](const QString& name) {
        return inkOf(ZdVectorToBitmap::createBitmap(assets->getIcon(name, 0x2266AF), 1)->bitmapData()->image());
    };
    const QRect first = inkOfIcon(column.front());
    for (const QString& name : column) {
        const QRect ink = inkOfIcon(name);
        EXPECT_GE(ink.left(), 2) << qPrintable(name);
        // right() is the last inked pixel, not the one after it, so in a box of 27 pixels, 0 to
        // 26, the limits 2 and 24 leave two free pixels on either side.
        EXPECT_LE(ink.right(), 24) << qPrintable(name);
        EXPECT_NEAR(ink.width(), first.width(), 2) << qPrintable(name);
    }
}

TEST_F(IconsTest, TintReachesTheMarkedPartsOnly)
{
    const auto assets = make<Assets>(Library(R"(<svg><symbol id="pen">
        <rect width="10" height="10" fill="red"/><rect data-name="MC_Color" x="10" width="10" height="10"/>
        </symbol></svg>)"));
    show(assets->getIcon("pen", 0xFCC300));
    const auto unknown = show(assets->getIcon("mcIconUnheardOf", 0x2266AF), {30, 0});
    // The first square has no name and keeps its own red; only the one named MC_Color takes the
    // tint.
    EXPECT_EQ(pixel({5, 5}), 0xFF0000u);
    EXPECT_EQ(pixel({15, 5}), 0xFCC300u);
    // An unknown name still gives getIcon something to show, a square of 10 by 10 in the tint
    // colour, whereas getIconClass throws.
    EXPECT_EQ(pixel({35, 5}), 0x2266AFu);
    EXPECT_EQ(unknown->getBounds(), QRectF(0, 0, 10, 10));
    EXPECT_THROW(assets->getIconClass("mcIconUnheardOf"), LibraryError);
}

TEST_F(IconsTest, ABitmapHasMorePixelsAtTheSameSize)
{
    const auto drawing = make<Sprite>();
    drawing->graphics().fillRect({0, 0, 27, 20}, 0, 0.5);
    const auto bitmap = ZdVectorToBitmap::createBitmap(drawing, 1.8, ColorTransform::tint(0xFF0000));
    // 27 × 1.8 = 48.6 is rounded up to 49 pixels, and 20 × 1.8 is exactly 36. The displayed size
    // below remains 27 by 20.
    EXPECT_EQ(bitmap->bitmapData()->rect(), QRect(0, 0, 49, 36));
    EXPECT_EQ(bitmap->getBounds(make<Sprite>()).size(), QSizeF(27, 20));
    EXPECT_EQ(bitmap->bitmapData()->getPixel(9, 9), 0xFF0000u);
    // The tint replaces the black but keeps the drawing's half opacity, 0.5 × 255, or about 128.
    EXPECT_NEAR(qAlpha(bitmap->bitmapData()->getPixel32(9, 9)), 128, 1);
}

} // namespace
} // namespace vistrel
