/*
 * Checks which picture files are decoded, what survives encoding, and how large a bitmap may
 * become. The Images tests encode small pictures and decode them again, or expect a null image for
 * refused input. BitmapData does not refuse a size but cuts it to its limits, which the last test
 * checks with a table.
 */
#include "platform/graphics/Images.h"
#include "platform/graphics/BitmapData.h"
#include "support/StageTest.h"

#include <QBuffer>

using namespace vistrel;

namespace {

QImage filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

TEST(Images, PngKeepsTransparencyAndJpegPutsWhiteBehindIt)
{
    const QImage clear = filled({8, 4}, Qt::transparent);
    // QImage's comparison includes the pixel format, so the decoded picture must also be
    // premultiplied ARGB, as filled() makes it.
    EXPECT_EQ(Images::decode(Images::encodePng(clear)), clear);
    EXPECT_EQ(Images::decode(Images::encodeJpeg(clear)).pixel(3, 2), 0xFFFFFFFF);
}

TEST(Images, ReadsGifAndTurnsAPhotographUpright)
{
    const QByteArray redDot =
        QByteArray::fromHex("47494638396101000100800000ff00000000002c00000000010001000002024401003b");
    EXPECT_EQ(Images::decode(redDot).pixel(0, 0), 0xFFFF0000);

    const QByteArray quarterTurn =
        QByteArray::fromHex("ffe100224578696600004d4d002a00000008000101120003000000010006000000000000");
    // A JPEG begins with a two-byte marker, so the orientation block goes in right behind it. The
    // picture stored as 8 x 4 then comes out as 4 x 8.
    EXPECT_EQ(Images::decode(Images::encodeJpeg(filled({8, 4}, Qt::red)).insert(2, quarterTurn)).size(), QSize(4, 8));
}

TEST(Images, RefusesOtherFormatsAndHugePictures)
{
    QBuffer otherFormat;
    ASSERT_TRUE(filled({2, 2}, Qt::red).save(&otherFormat, "bmp"));
    // Neither side is too long, but 81 million pixels exceed the area of 8192 x 8192, about 67
    // million. One bit per pixel keeps the test picture near 10 MB.
    QImage manyPixels(9000, 9000, QImage::Format_Mono);
    manyPixels.fill(0);

    EXPECT_TRUE(Images::decode(otherFormat.data()).isNull());
    EXPECT_TRUE(Images::decode(Images::encodePng(manyPixels)).isNull());
    EXPECT_TRUE(Images::decode(Images::encodePng(filled({BitmapData::MAX_SIDE + 1, 1}, Qt::red))).isNull());
}

TEST(BitmapData, KeepsItsSizeWithinTheSideAndAreaLimits)
{
    // A library symbol drawn far away asked for two pictures of 1 GiB each.
    const struct {
        // Empty and negative sides become 1. The last case shows the order: the long side is cut
        // to MAX_SIDE first, then both shrink in proportion until the area fits, which leaves
        // about 2 to 1 instead of the 5 to 1 asked for.
        QSize asked, made;
    } cases[] = {
        {{0, -5}, {1, 1}},
        {{20000, 3}, {BitmapData::MAX_SIDE, 3}},
        {{8192, 8192}, {8192, 8192}},
        {{BitmapData::MAX_SIDE, BitmapData::MAX_SIDE}, {8192, 8192}},
        {{40000, 8192}, {11585, 5792}},
    };
    for (const auto& [asked, made] : cases) {
        const auto pixels = make<BitmapData>(asked.width(), asked.height());
        EXPECT_EQ(QSize(pixels->width(), pixels->height()), made) << asked.width() << "x" << asked.height();
        EXPECT_LE(qint64(pixels->width()) * pixels->height(), BitmapData::MAX_AREA);
    }
}

} // namespace
