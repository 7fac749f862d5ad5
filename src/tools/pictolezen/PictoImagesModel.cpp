/*
 * Keeps the pictures chosen for the words of a text, and holds the text rules that tie a word to
 * its picture. wordKey() reduces a word to the form in which it is looked up, and occurrences()
 * finds that form back in the running text. The model is a plain list searched from the front, so
 * the order of adding decides which picture a word shows. Entries with a media key go out and in
 * through saveState() and loadState(), while the pixels behind the key stay with the media
 * controller.
 */
#include "tools/pictolezen/PictoImagesModel.h"

#include "core/interfaces/media/IMediaController.h"
#include "platform/data/Values.h"

namespace vistrel {

namespace pictolezen {

namespace {

// Combining marks count as part of the word, so a letter followed by a separate accent is not cut
// in two.
bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_' || character.isMark();
}

} // namespace

bool isSeparator(QChar character)
{
    return SEPARATORS.contains(character);
}

// Only the characters in SEPARATORS go: "Hello!" becomes "hello", while "don't" keeps its
// apostrophe. A text of separators alone gives an empty key, which find() answers with null.
QString wordKey(const QString& word)
{
    QString key = word.toLower();
    key.removeIf([](QChar character) { return isSeparator(character); });
    return key;
}

std::vector<std::pair<int, int>> occurrences(const QString& text, const QString& key)
{
    std::vector<std::pair<int, int>> found;
    // An empty key would match at every position, the end of the text included, where text[at]
    // does not exist.
    if (key.isEmpty())
        return found;
    // In "cat, concat" the key "cat" matches at 0 and at 8. The first counts as [0, 3); the second
    // is dropped, because the "n" before it is a word character too. The search goes on one
    // character further, not behind the match, so overlapping candidates are tested as well.
    for (qsizetype at = text.indexOf(key, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(key, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + key.size();
        // A boundary lies where a word character meets something else, at either end of the match.
        const bool startsWord = at == 0 || isWordCharacter(text[at - 1]) != isWordCharacter(text[at]);
        const bool endsWord = end == text.size() || isWordCharacter(text[end - 1]) != isWordCharacter(text[end]);
        if (startsWord && endsWord)
            found.emplace_back(int(at), int(end));
    }
    return found;
}

std::optional<double> previewLeft(double pointerX, double width)
{
    // With x 100 and a width of 120 the result is 126 - 60 = 66. The limits themselves are
    // outside, so x 216 belongs to neither neighbour.
    for (const auto [from, to, centre] : {std::tuple{56.0, 216.0, 126.0}, {216.0, 376.0, 281.0}, {376.0, 534.0, 441.0}})
        if (pointerX > from && pointerX < to)
            return centre - width / 2;
    return std::nullopt;
}

} // namespace pictolezen

PictoImagesModel::PictoImagesModel(Ref<IMediaController> media) : _media(std::move(media)) {}

// Adds without replacing: a second picture for the same word stays behind the first. The word is
// stored as given, so it must already be in the form of wordKey() for a later lookup to hit.
void PictoImagesModel::setImage(const QString& word, const QString& imageKey)
{
    _entries.push_back({.word = word, .type = PictoImage::IMAGEKEY, .imageKey = imageKey});
}

void PictoImagesModel::setImage(const QString& word, const Ref<BitmapData>& bitmap)
{
    _entries.push_back({.word = word, .type = PictoImage::BITMAPDATA, .bitmap = bitmap});
}

// The comparison is exact, letter case included. The pointer leads into the vector, so adding or
// clearing entries makes it invalid; use it at once and don't keep it.
const pictolezen::PictoImage* PictoImagesModel::find(const QString& word) const
{
    // Punctuation standing alone has no key, and no picture, even for an entry of an older lesson without a word.
    if (word.isEmpty())
        return nullptr;
    const auto found = std::ranges::find(_entries, word, &PictoImage::word);
    return found == _entries.end() ? nullptr : &*found;
}

void PictoImagesModel::clear(bool disposeOldImages)
{
    if (disposeOldImages && _media) {
        for (const auto& entry : _entries) {
            if (entry.type != PictoImage::IMAGEKEY)
                continue;
            // hasMedia() answers with the id under which the store has the picture, and it is this
            // id, not the entry's key, that is disposed. An empty answer means there is nothing to
            // let go of.
            if (const QString id = _media->hasMedia(entry.imageKey); !id.isEmpty())
                _media->disposeMedia(id);
        }
    }
    _entries.clear();
}

QJsonArray PictoImagesModel::saveState() const
{
    QJsonArray saved;
    // Bitmap entries are passed over, so the array can be shorter than entries(). The order is
    // kept, and with it the first picture of each word.
    for (const auto& entry : _entries) {
        if (entry.type != PictoImage::IMAGEKEY)
            continue;
        // A picture that has been uploaded since has the server's key now.
        const QString present = _media ? _media->getKey(entry.imageKey) : QString();
        saved.append(QJsonObject{{"type", PictoImage::IMAGEKEY},
                                 {"imageKeyOrBitmapData", present.isEmpty() ? entry.imageKey : present},
                                 {"word", entry.word}});
    }
    return saved;
}

// Adds to what is there; call clear() first to replace it. The limit counts the entries already
// present: with 1990 of them, 10 more are taken.
void PictoImagesModel::loadState(const QJsonArray& data)
{
    for (const QJsonValue element : data) {
        if (imageAmount() >= MOST_PICTURES)
            break;
        // An element that is no object turns into an empty one here and falls out at the member
        // check.
        const QJsonObject entry = element.toObject();
        if (!entry.contains("type") || !entry.contains("imageKeyOrBitmapData") || !entry.contains("word"))
            continue;
        const QString key = toText(entry["imageKeyOrBitmapData"]);
        if (toInt(entry["type"]) != PictoImage::IMAGEKEY || key.isEmpty())
            continue;
        setImage(toText(entry["word"]), key);
    }
}

// Drops the entries without disposing their pictures in the media store; only clear(true) does
// that.
void PictoImagesModel::destroy()
{
    _entries.clear();
    _media = {};
    Object::destroy();
}

} // namespace vistrel
