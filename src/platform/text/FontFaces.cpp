/*
 * Maps face names to the font files in the data folder and loads a face when text first needs it.
 * faceOf() picks the name from a format, through the fallback face and the bold or italic cut, and
 * keeps what load() returns. Loaded faces and resized raw fonts share one store, which is emptied
 * when the application object goes.
 */
#include "platform/text/FontFaces.h"

#include "platform/system/Paths.h"
#include "platform/text/detail/Faces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include <map>

namespace vistrel {

namespace {

constexpr double MEASURING_SIZE = 1000;
constexpr std::size_t MOST_SIZED_FONTS = 256;
const QString EMOJI_FAMILY = "Noto Color Emoji";

const std::map<QString, QString>& filesByFace()
{
    static const auto files = [] {
        std::map<QString, QString> found;
        const QDir folder(Paths::dataFolder() + "/fonts");
        // The key is the file name without its last suffix, so Ubuntu_Bold.ttf is found as
        // "Ubuntu_Bold".
        for (const QFileInfo& file : folder.entryInfoList({"*.ttf", "*.otf"}, QDir::Files))
            found[file.completeBaseName()] = file.absoluteFilePath();
        return found;
    }();
    return files;
}

struct Loaded {
    std::map<QString, text::Face> faces;
    std::map<std::tuple<QString, QString, double>, QRawFont> sized;
};

Loaded& loaded()
{
    static Loaded fonts = [] {
        // Fonts must be let go of while the application still lives.
        qAddPostRoutine([] { loaded() = {}; });
        return Loaded();
    }();
    return fonts;
}

// Measures the face at 1000 pixels and divides by that, so ascent and descent are shares of the
// font size: 905 pixels become 0.905. A face without a usable file gets the application's default
// font and a warning.
text::Face load(const QString& name)
{
    QFont font;
    QRawFont measured;
    if (FontFaces::has(name)) {
        const QString& file = filesByFace().at(name);
        // Registering the file lets a QFont find it by family name. The raw font is read from the
        // same file, and supplies the family and style names that select exactly this cut.
        QFontDatabase::addApplicationFont(file);
        measured = QRawFont(file, MEASURING_SIZE, QFont::PreferNoHinting);
    }
    if (measured.isValid()) {
        font.setFamilies({measured.familyName()});
        font.setStyleName(measured.styleName());
    } else {
        qWarning("The font %s is missing", qPrintable(name));
        font.setPixelSize(int(MEASURING_SIZE));
        measured = QRawFont::fromFont(font);
    }
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return {font, measured.ascent() / MEASURING_SIZE, measured.descent() / MEASURING_SIZE};
}

} // namespace

QStringList FontFaces::names()
{
    QStringList result;
    for (const auto& [face, file] : filesByFace())
        result.append(face);
    return result;
}

bool FontFaces::has(const QString& face)
{
    return filesByFace().contains(face);
}

QString FontFaces::styled(const QString& face, bool bold, bool italic)
{
    // There is no halfway choice: bold italic text of a family that ships "_Bold" but not
    // "_BoldItalic" gets the plain face.
    const QString suffix = bold && italic ? "_BoldItalic" : bold ? "_Bold" : italic ? "_Italic" : "";
    const QString cut = face + suffix;
    return !suffix.isEmpty() && has(cut) ? cut : face;
}

const text::Face& text::faceOf(const TextFormat& format)
{
    // NOLINTBEGIN(bugprone-unchecked-optional-access): faces are looked up for complete formats
    const QString name =
        FontFaces::styled(FontFaces::has(*format.font) ? *format.font : "LiberationSans", *format.bold, *format.italic);
    // NOLINTEND(bugprone-unchecked-optional-access)
    auto& faces = loaded().faces;
    const auto found = faces.find(name);
    // References handed out stay valid while other faces are added, because a std::map does not
    // move its entries.
    return found != faces.end() ? found->second : faces[name] = load(name);
}

bool text::hasEmojiFace()
{
    static const bool installed = QFontDatabase::families().contains(EMOJI_FAMILY);
    return installed;
}

QFont text::withEmojiFace(QFont font)
{
    // Put first, so that Qt tries it before the font's own families, which still serve the
    // characters it lacks.
    font.setFamilies(QStringList{EMOJI_FAMILY} + font.families());
    return font;
}

QRawFont text::resized(const QRawFont& font, double size)
{
    auto& sized = loaded().sized;
    // Emptied as a whole before the new entry goes in, so the entry returned below is not the one
    // lost. Sizes are part of the key, and continuous scaling would otherwise add fonts without
    // end.
    if (sized.size() > MOST_SIZED_FONTS)
        sized.clear();
    const auto [entry, isNew] = sized.try_emplace({font.familyName(), font.styleName(), size}, font);
    if (isNew)
        entry->second.setPixelSize(size);
    return entry->second;
}

} // namespace vistrel
