/*
 * Writes a PDF and has pdftoppm render it, so the pages are judged by an independent reader.
 */
#include "platform/print/PdfWriter.h"
#include "platform/system/Files.h"
#include "support/StageTest.h"

#include <QDir>
#include <QProcess>

namespace vistrel {
namespace {

TEST(PdfWriterTest, AReaderFindsEachPictureFittedAndCentredOnItsPage)
{
    PdfWriter writer;
    QImage picture(100, 100, QImage::Format_ARGB32);
    for (const auto color : {Qt::transparent, Qt::black}) {
        picture.fill(color);
        ASSERT_TRUE(writer.addImagePage(picture));
    }
    EXPECT_FALSE(writer.addImagePage({}));
    const QString path = QDir::home().filePath("pages.pdf");
    ASSERT_TRUE(Files::write(path, writer.bytes()));

    QProcess reader;
    // At 25.4 dpi one pixel is one millimetre, so a landscape A4 page is 297 by 210.
    reader.start("pdftoppm", {"-r", "25.4", path, path});
    ASSERT_TRUE(reader.waitForFinished());
    EXPECT_EQ(reader.readAllStandardError(), "");
    const QImage first(path + "-1.ppm"), second(path + "-2.ppm");
    ASSERT_NEAR(second.width(), 297, 1);
    EXPECT_EQ(qGray(first.pixel(148, 105)), 255);
    // The square fills the height of 210, leaving (297 - 210) / 2 = 43.5 on either side: black
    // from 43.5 to 253.5.
    for (const auto& [x, grey] : {std::pair(40, 255), {47, 0}, {250, 0}, {257, 255}})
        EXPECT_EQ(qGray(second.pixel(x, 2)), grey) << x;
}

} // namespace
} // namespace vistrel
