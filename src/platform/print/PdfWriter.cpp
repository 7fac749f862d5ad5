/*
 * Encodes each added picture as a JPEG at once and keeps that with its pixel size; the PDF around
 * them is put together afresh by each call of bytes(). The PDF objects refer to each other by
 * number, and a number is just the place in the list. The order of appending in bytes() therefore
 * has to agree with the counting in fileOf().
 */
#include "platform/print/PdfWriter.h"

#include <QBuffer>
#include <QPainter>

namespace vistrel {

namespace {

constexpr double POINTS_PER_MILLIMETRE = 72 / 25.4;
/// The catalogue and the page tree come first; every page then has itself, its drawing and its picture.
constexpr int FIRST_PAGE_OBJECT = 3, OBJECTS_PER_PAGE = 3;

// Fixed notation, because PDF knows no exponents: a width of 297 mm is written as 841.890.
QByteArray real(double value)
{
    return QByteArray::number(value, 'f', 3);
}

QByteArray reference(int object)
{
    return QByteArray::number(object) + " 0 R";
}

QByteArray stream(const QByteArray& entries, const QByteArray& data)
{
    return "<<" + entries + "/Length " + QByteArray::number(data.size()) + ">>\nstream\n" + data + "\nendstream";
}

/// Numbers the objects from 1; the first is the root.
QByteArray fileOf(const QByteArrayList& objects)
{
    const QByteArray count = QByteArray::number(objects.size() + 1);
    QByteArray file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QByteArray table = "xref\n0 " + count + "\n0000000000 65535 f \n";
    int number = 0;
    for (const QByteArray& object : objects) {
        // The offset is taken before the object is appended. An entry has to be exactly 20 bytes
        // long, hence the padding and the space before the line break.
        table += QByteArray::number(file.size()).rightJustified(10, '0') + " 00000 n \n";
        file += QByteArray::number(++number) + " 0 obj\n" + object + "\nendobj\n";
    }
    return file + table + "trailer\n<</Size " + count + "/Root 1 0 R>>\nstartxref\n" + QByteArray::number(file.size()) +
           "\n%%EOF\n";
}

} // namespace

PdfWriter::PdfWriter(QSizeF pageMillimetres) : _pageSize(pageMillimetres * POINTS_PER_MILLIMETRE) {}

bool PdfWriter::addImagePage(const QImage& image, int quality)
{
    QImage opaque(image.size(), QImage::Format_RGB32);
    if (opaque.isNull())
        return false;
    opaque.fill(Qt::white);
    // The temporary painter ends with this statement, before the picture is encoded.
    QPainter(&opaque).drawImage(opaque.rect(), image);

    QBuffer jpeg;
    if (!jpeg.open(QIODevice::WriteOnly) || !opaque.save(&jpeg, "JPEG", quality))
        return false;
    _pictures.push_back({image.size(), jpeg.data()});
    return true;
}

QByteArray PdfWriter::bytes() const
{
    QByteArrayList pages, objects;
    for (const auto& [size, jpeg] : _pictures) {
        // The first page gets the numbers 3, 4 and 5, the second 6, 7 and 8.
        const int page = FIRST_PAGE_OBJECT + OBJECTS_PER_PAGE * int(pages.size());
        const QSizeF shown = QSizeF(size).scaled(_pageSize, Qt::KeepAspectRatio);
        // A square picture on A4 landscape is shown 595.276 points wide, which leaves 123.307 on
        // either side and nothing above or below.
        const QSizeF margin = (_pageSize - shown) / 2;
        pages << reference(page);
        objects << "<</Type/Page/Parent 2 0 R/MediaBox[0 0 " + real(_pageSize.width()) + ' ' +
                       real(_pageSize.height()) + "]/Contents " + reference(page + 1) +
                       "/Resources<</XObject<</Picture " + reference(page + 2) + ">>>>>>";
        objects << stream({}, real(shown.width()) + " 0 0 " + real(shown.height()) + ' ' + real(margin.width()) + ' ' +
                                  real(margin.height()) + " cm /Picture Do");
        objects << stream(
            "/Type/XObject/Subtype/Image/ColorSpace/DeviceRGB/BitsPerComponent 8/Filter/DCTDecode/Width " +
                QByteArray::number(size.width()) + "/Height " + QByteArray::number(size.height()),
            jpeg);
    }
    // The page tree goes in front first and the catalogue after it, so that they become objects 2
    // and 1.
    objects.prepend("<</Type/Pages/Count " + QByteArray::number(pages.size()) + "/Kids[" + pages.join(' ') + "]>>");
    objects.prepend("<</Type/Catalog/Pages 2 0 R>>");
    return fileOf(objects);
}

} // namespace vistrel
