#pragma once

#include "platform/object/Object.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class BitmapData;
class IMediaController;

namespace pictolezen {

/// What separates the words of a reading text, and what a word key leaves out.
inline constexpr QStringView SEPARATORS = u" .!?,;\"\r\n";

/// The key under which a word has its picture: lower case, without separators. "Apple," and "apple" share one.
QString wordKey(const QString& word);
bool isSeparator(QChar character);
/// The ranges [begin, end) of the text at which the key stands as a whole word, in any letter case.
std::vector<std::pair<int, int>> occurrences(const QString& text, const QString& key);

/// The left edge of the preview of a tile picked with the pointer at that x of the tool: over one of the three tiles
/// that show. Between and beside them there is none, and the preview stays where it was.
std::optional<double> previewLeft(double pointerX, double width);

/// A word's picture: a media key, or, from documents of the older form, a bitmap.
struct PictoImage {
    enum Type { IMAGEKEY = 0, BITMAPDATA = 1 };

    QString word;
    Type type = IMAGEKEY;
    QString imageKey;
    Ref<BitmapData> bitmap;
    /// A picture of the older form that could not be read: its saved record, written back as it came.
    std::optional<QJsonObject> unread;
};

} // namespace pictolezen

/// The pictures of a reading text, one entry per choice, in the order of choosing. A word may have several; the first
/// is the one in use.
class PictoImagesModel final : public Object {
public:
    using PictoImage = pictolezen::PictoImage;
    /// More pictures than a text can hold words are not read from a document.
    static constexpr int MOST_PICTURES = 2000;

    explicit PictoImagesModel(Ref<IMediaController> media);

    void setImage(const QString& word, const QString& imageKey);
    void setImage(const QString& word, const Ref<BitmapData>& bitmap);
    void add(PictoImage entry) { _entries.push_back(std::move(entry)); }

    const std::vector<PictoImage>& entries() const { return _entries; }
    /// The first entry of that word.
    const PictoImage* find(const QString& word) const;
    bool hasWord(const QString& word) const { return find(word) != nullptr; }
    int imageAmount() const { return int(_entries.size()); }

    /// Lets go of the media store's pictures as well, when asked.
    void clear(bool disposeOldImages = false);

    /// The entries with a media key, each {"type", "imageKeyOrBitmapData", "word"}.
    QJsonArray saveState() const;
    /// Takes the elements that have the three members, a text key and a word, up to MOST_PICTURES; the others are left
    /// out.
    void loadState(const QJsonArray& data);

    void destroy() override;

private:
    std::vector<PictoImage> _entries;
    Ref<IMediaController> _media;
};

} // namespace vistrel
