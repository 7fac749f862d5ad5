#pragma once

#include "platform/library/MovieClip.h"

#include <QStringList>

namespace vistrel {

class BitmapData;

namespace svg {
class Document;
}

/// Thrown for a file that is no library, a name that none defines, and a symbol of another kind than was asked for.
class LibraryError : public std::runtime_error {
public:
    explicit LibraryError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// An exported class of a library, which makes any number of fresh instances. A cheap value that keeps its file alive.
class LibrarySymbol {
public:
    const QString& name() const { return _name; }

    /// A new MovieClip, or a SimpleButton if the symbol has button states.
    Ref<MovieClip> create() const;
    /// The first frame as pixels, one to a unit.
    Ref<BitmapData> createBitmapData() const;
    /// The application path of a sound symbol's file.
    QString soundPath() const;
    /// The registered face that a font symbol stands for.
    QString fontFace() const;

    /// What a subclass of MovieClip is constructed with.
    std::shared_ptr<const svg::Timeline> timeline() const;

private:
    friend class Library;

    LibrarySymbol(std::shared_ptr<svg::Document> document, QString name);
    QString requiredAttribute(const char* attribute) const;

    std::shared_ptr<svg::Document> _document;
    QString _name;
};

/// An asset library or graphics module: one SVG file, data only (docs/libraries.md). A symbol is read on first use.
class Library {
public:
    /// Throws LibraryError when the bytes are no SVG.
    explicit Library(const QByteArray& bytes);
    /// The library in the file at `path`. Throws LibraryError naming the file when it cannot be read or is no SVG.
    static Library read(const QString& path);
    /// A new instance of the symbol of the library in the file at `path`. For a picture that a running lesson can go
    /// on without: where the file cannot be read or lacks the symbol, the fault, naming the file, goes to the
    /// uncaught-error handler (once for a file), and an empty clip takes the picture's place.
    static Ref<MovieClip> pictureOrNothing(const QString& path, const QString& symbol);

    QStringList names() const;
    bool has(const QString& name) const;
    LibrarySymbol symbol(const QString& name) const;
    /// A new instance of what the file draws outside its symbols.
    Ref<MovieClip> createRoot() const;

private:
    std::shared_ptr<svg::Document> _document;
};

/// The names of all libraries that the program has loaded. A name keeps its first definition for the whole run.
namespace ClassSpace {

void add(const Library& library);
bool has(const QString& name);
/// Throws LibraryError for an unknown name.
LibrarySymbol get(const QString& name);

} // namespace ClassSpace

} // namespace vistrel
