#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace vistrel {

/// Builds a PDF file in memory, one picture to a page.
class PdfWriter {
public:
    static constexpr QSizeF A4_LANDSCAPE{297, 210};

    explicit PdfWriter(QSizeF pageMillimetres = A4_LANDSCAPE);

    /// Adds a page with the picture on white, as a JPEG, fitted and centred. False if it cannot be encoded.
    bool addImagePage(const QImage& image, int quality = 85);
    int pageCount() const { return int(_pictures.size()); }
    /// The whole file.
    QByteArray bytes() const;

private:
    struct Picture {
        QSize size;
        QByteArray jpeg;
    };

    /// In points.
    QSizeF _pageSize;
    std::vector<Picture> _pictures;
};

} // namespace vistrel
