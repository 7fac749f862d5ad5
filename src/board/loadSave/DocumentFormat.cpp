/*
 * Turns the gathered parts of a document into the text of a file, and reads back the values that
 * need checking: background, version and sector size. A caller first writes its objects, taking a
 * number from an SvgBin for each SVG text, then hands the finished body and that same bin to
 * file(), as the numbers in the body mean nothing beside another bin. pageElement() writes a
 * page's background as attributes, and readBackground() takes them up again.
 */
#include "board/loadSave/DocumentFormat.h"

#include "platform/data/Values.h"
#include "platform/data/Xml.h"

namespace vistrel {

// A number is the text's place in `_texts`, which only grows: the texts A, B, A give 0, 1, 0.
int SvgBin::referenceOf(const QString& text)
{
    // The present size is the fallback, as no stored text can have that number yet; getting it
    // back means the text is new.
    const int reference = _references.value(text, int(_texts.size()));
    if (reference == _texts.size()) {
        _references.insert(text, reference);
        _texts.append(text);
    }
    return reference;
}

namespace DocumentFormat {

namespace {

constexpr double MAX_SECTOR_SIDE = 8192;

/// With a blank before it.
QString attribute(const char* name, const QString& value)
{
    return QString(" %1=\"%2\"").arg(name, Xml::escaped(value));
}

QString mediaKey(const Xml& page, const char* name)
{
    // A key written as the word "null" counts as missing, so the background falls back to its
    // number.
    const QString key = page.attribute(name);
    return key == "null" ? QString() : key;
}

} // namespace

QString file(const Envelope& envelope, const SvgBin& svgs, const std::vector<Medium>& media, const QString& body)
{
    QString text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += "<!DOCTYPE xml PUBLIC \"-//Zendrik//Vistrel 7.0//EN\" \"" + Xml::escaped(envelope.dtdAddress) + "\">\n";
    text += "<xml" + attribute("type", "vistrel") + attribute("version", envelope.version) +
            attribute("minimumrequiredversion", envelope.minimumRequiredVersion) +
            attribute("appversionname", envelope.device) + " >\n";
    text += "\t<libraries>\n\t</libraries>\n\t<documentProperties>\n";
    text += QString("\t\t<canvasSize sectorWidth=\"%1\" sectorHeight=\"%2\" />\n")
                .arg(envelope.sectorSize.width())
                .arg(envelope.sectorSize.height());
    text += "\t</documentProperties>\n\t<media>\n";
    // Counting up from 0 gives each text the number that referenceOf() handed out for it.
    for (int reference = 0; const QString& svg : svgs.texts())
        text += QString("\t\t<mediadata objectType=\"svgPath\" ref=\"%1\" >").arg(reference++) + svg + "</mediadata>\n";
    for (const Medium& medium : media)
        text += "\t\t<mediadata" + attribute("internalKey", medium.key) + attribute("mediaType", medium.type) + '>' +
                toBase64(medium.bytes) + "</mediadata>\n";
    text += "\t</media>\n";
    text += body;
    text += "</xml>\n";
    return text;
}

QString pageElement(std::optional<int> pageIndex, const PageBackground& background, const QString& objects)
{
    QString text = "\t\t<page";
    if (pageIndex)
        text += attribute("pageIndex", QString::number(*pageIndex));
    text += attribute("writingDirection", background.writingDirection);
    text += attribute("sideline", toText(background.sideLine));
    text += attribute("backgroundscale", toFixed(background.scale, 2));
    text += attribute("backgroundIdentifier", QString::number(background.id));
    text += attribute("backgroundKeySmall", background.keySmall);
    text += attribute("backgroundKeyLarge", background.keyLarge);
    return text + ">\n" + objects + "\n\t\t</page>\n\n";
}

PageBackground readBackground(const Xml& page)
{
    PageBackground background;
    if (page.hasAttribute("backgroundKeySmall") && page.hasAttribute("backgroundKeyLarge")) {
        background.keySmall = mediaKey(page, "backgroundKeySmall");
        background.keyLarge = mediaKey(page, "backgroundKeyLarge");
    }
    QString identifier = page.attribute("backgroundIdentifier");
    // "bg12" and "12" both give 12.
    if (const qsizetype prefix = identifier.indexOf("bg"); prefix >= 0)
        identifier.remove(prefix, 2);
    background.id = toInt(parseInt(identifier));
    // Zero, a negative number or NaN fails the test, which leaves the scale at 1.
    if (const double scale = page.number("backgroundscale"); scale > 0)
        background.scale = scale;
    background.sideLine = page.attribute("sideline") == "true";
    background.writingDirection = page.attribute("writingDirection");
    return background;
}

// The first part that differs decides, and as a number: 7.10 is newer than 7.9. Equal versions
// give false.
bool isNewerVersion(const QString& version, const QString& than)
{
    const QStringList first = version.split('.');
    const QStringList second = than.split('.');
    for (qsizetype part = 0; part < std::max(first.size(), second.size()); ++part) {
        if (const auto order = toInt(first.value(part)) <=> toInt(second.value(part)); order != 0)
            return order > 0;
    }
    return false;
}

// Both sides must pass, or neither is used: 2000 by 9000 becomes 1024 by 576. The range is tested
// before the cast, which drops fractions, so 800.7 becomes 800. NaN fails too.
QSize usableSectorSize(double width, double height)
{
    const auto usable = [](double side) { return side >= 1 && side <= MAX_SECTOR_SIDE; };
    return usable(width) && usable(height) ? QSize(int(width), int(height)) : DEFAULT_SECTOR_SIZE;
}

} // namespace DocumentFormat

} // namespace vistrel
