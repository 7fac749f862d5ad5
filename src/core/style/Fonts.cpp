/*
 * Rewrites the FACE and SIZE attributes of HTML font tags to the families in the table below. The
 * text is cut at each "FONT", each piece that has both attributes is converted, and the pieces are
 * joined again. References to a family point into that table, so they stay valid while the program
 * runs.
 */
#include "core/style/Fonts.h"

#include <QLocale>
#include <QRegularExpression>

#include <map>

namespace vistrel {

namespace {

struct Replacement {
    QString font = Fonts::DEFAULTFONT;
    double sizeChange = 0;
};

// A font outside the table gets the default family at an unchanged size.
Replacement replacementOf(const QString& systemFont)
{
    static const std::map<QString, Replacement> replacementFonts{
        {"Arial", {"Liberation Sans", -1}}, {"Comic Sans MS", {"Suplexmentary Comic NC"}},
        {"Courier New", {"Open Sans"}},     {"Impact", {"Open Sans", -4}},
        {"Times New Roman", {"Open Sans"}}, {"Verdana", {"Liberation Sans"}}};
    const auto found = replacementFonts.find(systemFont);
    return found == replacementFonts.end() ? Replacement() : found->second;
}

QString sizeAttribute(double size)
{
    // The shortest form writes 12 as "12" and not "12.000000", so that the text can match the
    // attribute in the tag.
    return "SIZE=\"" + QString::number(size, 'f', QLocale::FloatingPointShortest) + '"';
}

/// Converts a font tag's attributes, given with the text that follows them.
void convertChunk(QString& chunk, double fontScale)
{
    static const QRegularExpression facePattern("FACE=\"([A-Za-z1-9 ]+)\"");
    static const QRegularExpression sizePattern("SIZE=\"([0-9 ]+)\"");
    static const QRegularExpression bold("<B>.+</B>");
    static const QRegularExpression italic("<I>.+</I>");
    const QRegularExpressionMatch face = facePattern.match(chunk);
    const QRegularExpressionMatch size = sizePattern.match(chunk);
    if (!face.hasMatch() || !size.hasMatch())
        return;
    const double oldSize = size.captured(1).toDouble();
    const Replacement replacement = replacementOf(face.captured(1));
    chunk.replace(face.capturedStart(1), face.capturedLength(1),
                  Fonts::getFontModel(replacement.font).face(chunk.contains(bold), chunk.contains(italic)));
    // The size is searched for again because the new face name may have shifted it. Arial at 12
    // with a scale of 2 becomes (12 - 1) * 2, so SIZE="22".
    const QString oldAttribute = sizeAttribute(oldSize);
    if (const qsizetype at = chunk.indexOf(oldAttribute); at >= 0)
        chunk.replace(at, oldAttribute.size(), sizeAttribute((oldSize + replacement.sizeChange) * fontScale));
}

} // namespace

const std::vector<FontModel> Fonts::AVAILABLEFONTS{
    {0, "Liberation Sans", "LiberationSans"},
    {1, "Ubuntu", "Ubuntu"},
    {2, "Lobster Two", "LobsterTwo"},
    {3, "Open Sans", "OpenSans"},
    {4, "Patrick Hand", "PatrickHand", false, false},
    {5, "Suplexmentary Comic NC", "SuplexmentaryComicNC", false, false},
};

QString FontModel::face(bool bold, bool italic) const
{
    // Patrick Hand has both flags off, so it stays "PatrickHand" even when bold is asked for.
    if (!(supportsBold || supportsItalic) || !(bold || italic))
        return internalName;
    return internalName + (bold && italic ? Fonts::BOLDITALIC : italic ? Fonts::ITALIC : Fonts::BOLD);
}

const FontModel& Fonts::getFontModel(const QString& font)
{
    for (const FontModel& model : AVAILABLEFONTS) {
        if (model.name == font || model.internalName == font)
            return model;
    }
    // This ends only because the default family is in the table; without that entry the call would
    // repeat forever.
    return getFontModel(DEFAULTFONT);
}

const FontModel& Fonts::familyOfFace(const QString& face)
{
    // The longest suffix goes first: taking "_Bold" out of "OpenSans_BoldItalic" would leave
    // "OpenSansItalic", which matches no family.
    return getFontModel(QString(face).remove(BOLDITALIC).remove(BOLD).remove(ITALIC));
}

QString Fonts::convertHTMLFontsToNewFonts(const QString& html, double fontScale)
{
    QStringList chunks = html.split("FONT");
    for (QString& chunk : chunks)
        convertChunk(chunk, fontScale);
    return chunks.join("FONT");
}

} // namespace vistrel
