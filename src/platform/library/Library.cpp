/*
 * Loads SVG files as symbol libraries and makes display objects from them by name. A Library and
 * its symbols share one parsed document, so it lives as long as any of them does, and a symbol
 * finds its element by name at each use. Failures are thrown as LibraryError, except in
 * pictureOrNothing, which reports them and returns an empty clip. ClassSpace gathers the symbols
 * of loaded libraries in one program-wide map.
 */
#include "platform/library/Library.h"

#include "platform/graphics/BitmapData.h"
#include "platform/library/SvgDocument.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/system/Files.h"

#include <QHash>
#include <QtMath>

#include <optional>

namespace vistrel {
namespace {

std::map<QString, LibrarySymbol>& sharedSymbols()
{
    static std::map<QString, LibrarySymbol> symbols;
    return symbols;
}

LibraryError unknownSymbol(const QString& name)
{
    return LibraryError("No library has the symbol " + name);
}

} // namespace

LibrarySymbol::LibrarySymbol(std::shared_ptr<svg::Document> document, QString name)
    : _document(std::move(document)), _name(std::move(name))
{}

std::shared_ptr<const svg::Timeline> LibrarySymbol::timeline() const
{
    // The document keeps the timelines it has read, so later calls return the same shared one
    // instead of reading the element again.
    return _document->timeline(_document->symbol(_name));
}

Ref<MovieClip> LibrarySymbol::create() const
{
    return svg::instantiate(timeline());
}

Ref<BitmapData> LibrarySymbol::createBitmapData() const
{
    const Ref<MovieClip> clip = create();
    const QRectF bounds = clip->getBounds();
    // Rounded up so that a part pixel at the edge is kept: bounds from x -10 with width 20.4 give
    // 21 pixels, and the shift by 10 below brings the left edge to 0.
    auto pixels = make<BitmapData>(qCeil(bounds.width()), qCeil(bounds.height()));
    pixels->draw(clip, QTransform::fromTranslate(-bounds.x(), -bounds.y()));
    return pixels;
}

QString LibrarySymbol::soundPath() const
{
    return requiredAttribute("data-sound");
}

QString LibrarySymbol::fontFace() const
{
    return requiredAttribute("data-font");
}

QString LibrarySymbol::requiredAttribute(const char* attribute) const
{
    const pugi::xml_attribute found = _document->symbol(_name).attribute(attribute);
    if (!found)
        throw LibraryError("The symbol " + _name + " has no " + attribute);
    return QString::fromUtf8(found.value());
}

Library::Library(const QByteArray& bytes) : _document(std::make_shared<svg::Document>(bytes)) {}

Library Library::read(const QString& path)
{
    const auto bytes = Files::read(path);
    if (!bytes)
        throw LibraryError("The file " + path + " could not be read");
    try {
        return Library(*bytes);
    } catch (const LibraryError& fault) {
        throw LibraryError(path + ": " + QString::fromUtf8(fault.what()));
    }
}

Ref<MovieClip> Library::pictureOrNothing(const QString& path, const QString& symbol)
{
    // Read once each, as the pictures are asked for again with every window that shows them; a fault is told once.
    static QHash<QString, std::optional<Library>> libraries;
    if (!libraries.contains(path)) {
        try {
            libraries.insert(path, read(path));
        } catch (const LibraryError& fault) {
            // The empty entry marks a failed read: later calls find the path, skip both the read
            // and the report, and fall through to the empty clip.
            libraries.insert(path, std::nullopt);
            UncaughtErrors::report(QString::fromUtf8(fault.what()));
        }
    }
    const std::optional<Library>& library = libraries[path];
    if (library && library->has(symbol))
        return library->symbol(symbol).create();
    if (library)
        UncaughtErrors::report(path + ": " + QString::fromUtf8(unknownSymbol(symbol).what()));
    return make<MovieClip>();
}

QStringList Library::names() const
{
    return _document->symbolNames();
}

bool Library::has(const QString& name) const
{
    // An id that belongs to another kind of element counts as absent, because the document returns
    // a null node for it.
    return !_document->symbol(name).empty();
}

LibrarySymbol Library::symbol(const QString& name) const
{
    if (!has(name))
        throw unknownSymbol(name);
    return {_document, name};
}

Ref<MovieClip> Library::createRoot() const
{
    return svg::instantiate(_document->timeline(_document->root()));
}

void ClassSpace::add(const Library& library)
{
    for (const QString& name : library.names())
        sharedSymbols().try_emplace(name, library.symbol(name));
}

bool ClassSpace::has(const QString& name)
{
    return sharedSymbols().contains(name);
}

LibrarySymbol ClassSpace::get(const QString& name)
{
    if (!has(name))
        throw unknownSymbol(name);
    return sharedSymbols().at(name);
}

} // namespace vistrel
