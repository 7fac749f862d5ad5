#pragma once

#include <QHash>
#include <QSize>
#include <QStringList>

namespace vistrel {

class Xml;

/// A page's background, as a file keeps it.
struct PageBackground {
    /// The number of a built-in background, used unless both media keys are given; 0 for none.
    int id = 0;
    QString keySmall;
    QString keyLarge;
    double scale = 1;
    bool sideLine = false;
    /// "", "right" or "left".
    QString writingDirection;

    bool exists() const { return id != 0 || (!keySmall.isEmpty() && !keyLarge.isEmpty()); }
};

/// The SVG texts of one file, each stored once.
class SvgBin {
public:
    /// The number by which an object refers to the text.
    int referenceOf(const QString& text);
    const QStringList& texts() const { return _texts; }

private:
    QStringList _texts;
    QHash<QString, int> _references;
};

/// The rules of the document file that need no stage. docs/document-format.md describes it.
namespace DocumentFormat {

inline constexpr QSize DEFAULT_SECTOR_SIZE{1024, 576};

struct Envelope {
    QString dtdAddress;
    QString version;
    QString minimumRequiredVersion;
    QString device;
    QSize sectorSize;
};

/// A medium that the server does not have.
struct Medium {
    QString key;
    QString type;
    QByteArray bytes;
};

/// The whole file round its `pages` or `copyData` element.
QString file(const Envelope& envelope, const SvgBin& svgs, const std::vector<Medium>& media, const QString& body);
/// A page of a copy has no index.
QString pageElement(std::optional<int> pageIndex, const PageBackground& background, const QString& objects);

PageBackground readBackground(const Xml& page);
/// Compares dotted versions part by part.
bool isNewerVersion(const QString& version, const QString& than);
/// The default size in place of one that nothing can be drawn at.
QSize usableSectorSize(double width, double height);

} // namespace DocumentFormat

} // namespace vistrel
