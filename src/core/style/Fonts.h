#pragma once

#include <QString>

#include <vector>

namespace vistrel {

/// A font family that users can choose.
struct FontModel {
    /// The place in font lists.
    unsigned order = 0;
    /// What font lists show.
    QString name;
    /// The name of the regular face.
    QString internalName;
    bool supportsBold = true;
    bool supportsItalic = true;

    /// The face that draws the family in that style.
    QString face(bool bold, bool italic) const;
};

/// The families for text on pages and in tools. Their faces need no registering: see FontFaces.
class Fonts {
public:
    static inline const QString DEFAULTFONT = QStringLiteral("Liberation Sans");
    static inline const QString BOLD = QStringLiteral("_Bold");
    static inline const QString ITALIC = QStringLiteral("_Italic");
    static inline const QString BOLDITALIC = QStringLiteral("_BoldItalic");
    /// In the order of font lists.
    static const std::vector<FontModel> AVAILABLEFONTS;

    /// By display name or internal name; anything else gives the default family.
    static const FontModel& getFontModel(const QString& font);
    /// The family of a face such as "OpenSans_Bold".
    static const FontModel& familyOfFace(const QString& face);
    /// Turns the system fonts that the text of older documents names into our own faces, and scales its sizes.
    static QString convertHTMLFontsToNewFonts(const QString& html, double fontScale = 1);
};

} // namespace vistrel
