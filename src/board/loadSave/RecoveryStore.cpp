/*
 * Keeps each recovery copy as two files in one folder, a lesson and a JSON note that share an id
 * as their base name. Storing writes the lesson and then the note. Listing goes the other way: it
 * gathers ids from both kinds of file, passes over notes of another account, and sorts the rest
 * into copies that can be offered and ids that are unreadable. The helpers at the top turn a
 * note's origin into JSON and back, and bring doubtful values into range on reading. No state is
 * held beyond the folder and the account, so each call sees the disk as it is then.
 */
#include "board/loadSave/RecoveryStore.h"

#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/system/Files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <limits>

namespace vistrel {

namespace {

constexpr auto UNREADABLE = "unreadable";
/// A note is small; anything larger is not one of ours.
constexpr qint64 MAX_NOTE_BYTES = 64 << 10;
// Part of the folder's name on disk: with another length, copies already written would no longer
// be found.
constexpr int DIGEST_DIGITS = 24;

QJsonObject originToJson(const FileData& file, const QString& title)
{
    QJsonArray folders;
    for (const auto& folder : file.simpleFolderPath)
        folders.append(QJsonObject{
            {"key", folder.key}, {"text", folder.text}, {"right", int(folder.right)}, {"icon", folder.icon}});
    return {{"dbID", file.dbID},       {"fileTypeID", file.fileTypeID},
            {"title", title},          {"description", file.description},
            {"folders", folders},      {"owner", file.owner},
            {"isOwner", file.isOwner}, {"fileDataURL", file.fileDataURL},
            {"fileKey", file.fileKey}, {"version", file.version},
            {"saver", file.saver}};
}

// The file type is set here and not taken from the note. The title is left to readNote, which
// keeps it apart from the file data.
FileData originFromJson(const QJsonObject& json)
{
    FileData file{.dbID = toText(json["dbID"]),
                  .fileTypeID = FileTypes::FILEVISTREL,
                  .description = toText(json["description"]),
                  .owner = toText(json["owner"]),
                  .isOwner = toBool(json["isOwner"]),
                  .fileDataURL = toText(json["fileDataURL"]),
                  .fileKey = toText(json["fileKey"]),
                  .version = std::max(0, toInt(json["version"]))};
    if (const QString saver = toText(json["saver"]); !saver.isEmpty())
        file.saver = saver;
    // A negative right is raised to 0 before the cast, since -1 as unsigned would become the
    // largest value, with every bit set.
    for (const QJsonValue folder : json["folders"].toArray())
        file.simpleFolderPath.push_back({.key = toText(folder["key"]),
                                         .text = toText(folder["text"]),
                                         .right = unsigned(std::max(0, toInt(folder["right"]))),
                                         .icon = toText(folder["icon"])});
    return file;
}

/// A name read from a note, short enough for the question about its copy and for a tab.
QString titleOf(const QJsonValue& value)
{
    QString title = toText(value);
    if (title.size() <= RecoveryStore::MAX_TITLE_LENGTH)
        return title;
    // The ellipsis counts towards the limit: a name of 250 characters becomes 199 and the
    // ellipsis, 200 in all.
    return title.left(RecoveryStore::MAX_TITLE_LENGTH - 1) + QStringLiteral("\u2026");
}

// An id becomes part of a path, so only digits, the letters a to f and hyphens pass. Separators
// and dots are refused, and so are capitals.
bool isCopyId(const QString& id)
{
    static const QRegularExpression shape("^[0-9a-f-]{1,64}$");
    return shape.match(id).hasMatch();
}

} // namespace

QString RecoveryStore::folderOf(const QString& storage, const QString& services, int userID, const QString& email)
{
    // The line breaks keep the three parts apart, so that 1 and 23 cannot run together like 12 and
    // 3. The address is put in lower case, so its spelling at sign-in does not lead to another
    // folder.
    const QByteArray account = (services + "\n" + QString::number(userID) + "\n" + email.toLower()).toUtf8();
    return storage + "/recovery/" +
           QCryptographicHash::hash(account, QCryptographicHash::Sha256).toHex().left(DIGEST_DIGITS);
}

Files::Written RecoveryStore::store(const RecoveryNote& note, const QByteArray& lesson) const
{
    if (!isCopyId(note.id))
        return Files::Written::Failed;
    const auto written = Files::store(lessonPath(note.id), lesson, Files::Access::OwnerOnly);
    // If the lesson cannot be written, the note on disk stays as it was and the caller gets the
    // lesson's outcome; otherwise the note's outcome decides.
    return written == Files::Written::Yes ? storeNote(note) : written;
}

Files::Written RecoveryStore::storeNote(const RecoveryNote& note) const
{
    if (!isCopyId(note.id))
        return Files::Written::Failed;
    QJsonObject json{{"account", _account},
                     {"title", note.title},
                     {"written", note.written.toUTC().toString(Qt::ISODate)},
                     {"pages", note.pages},
                     {"origin", originToJson(note.origin, note.originTitle)}};
    // Optional values are left out when unset, and readNote takes a missing key as none. Writing 0
    // instead would mean the first tab or page.
    if (note.place)
        json["place"] = *note.place;
    if (note.page)
        json["page"] = *note.page;
    if (note.saving)
        json["saving"] = true;
    return Files::store(notePath(note.id), QJsonDocument(json).toJson(), Files::Access::OwnerOnly);
}

std::optional<RecoveryNote> RecoveryStore::readNote(const QString& id) const
{
    const auto bytes = Files::read(notePath(id), MAX_NOTE_BYTES);
    if (!bytes || !QFileInfo(lessonPath(id)).isFile())
        return {};
    const QJsonObject json = parseJson(*bytes).toObject();
    const QDateTime written = QDateTime::fromString(toText(json["written"]), Qt::ISODate);
    if (json.isEmpty() || !written.isValid())
        return {};
    const QJsonObject origin = json["origin"].toObject();
    // Tells a missing number from 0: an absent or non-numeric value gives none, while -3 gives 0.
    const auto count = [&json](const char* key) {
        return json[key].isDouble() ? std::optional(std::max(0, json[key].toInt())) : std::nullopt;
    };
    return RecoveryNote{.id = id,
                        .title = titleOf(json["title"]),
                        .written = written,
                        .pages = std::max(0, json["pages"].toInt()),
                        .place = count("place"),
                        .page = count("page"),
                        .origin = originFromJson(origin),
                        .originTitle = titleOf(origin["title"]),
                        .saving = json["saving"] == true};
}

RecoveryStore::Listing RecoveryStore::list() const
{
    Listing listing;
    const QDir folder(_folder);
    for (const QFileInfo& entry : folder.entryInfoList({"*.json", "*.vistrel"}, QDir::Files, QDir::Name)) {
        const QString id = entry.completeBaseName();
        // A whole copy turns up twice, once for each of its files, so an id that is already listed
        // is passed over.
        if (!isCopyId(id) || std::ranges::count(listing.unreadable, id) > 0 ||
            std::ranges::any_of(listing.copies, [&](const auto& copy) { return copy.id == id; }))
            continue;
        // A copy of another account is never read, nor counted as unreadable.
        const auto bytes = Files::read(notePath(id), MAX_NOTE_BYTES);
        // A note that cannot be read gives an empty object, which names no account. Such a copy is
        // not passed over here and can end up among the unreadable.
        const QJsonObject json = bytes ? parseJson(*bytes).toObject() : QJsonObject();
        if (json.contains("account") && toText(json["account"]) != _account)
            continue;
        if (auto note = readNote(id))
            listing.copies.push_back(std::move(*note));
        else if (QFileInfo(lessonPath(id)).isFile() || bytes)
            listing.unreadable.push_back(id);
    }
    // A copy is written a moment after each change, so times alone would give the order of the last changes; notes of
    // an older program, which have no place, follow the others.
    std::ranges::sort(listing.copies, [](const RecoveryNote& a, const RecoveryNote& b) {
        const auto key = [](const RecoveryNote& note) {
            return std::pair(note.place.value_or(std::numeric_limits<int>::max()), note.written);
        };
        // Compares places first and times only between equal places: places 2, none and 0 come out
        // as 0, 2, none.
        return key(a) < key(b);
    });
    return listing;
}

std::optional<QByteArray> RecoveryStore::readLesson(const QString& id) const
{
    auto bytes = Files::read(lessonPath(id));
    if (!bytes)
        return {};
    // Parsed only as a test: the caller gets the bytes as they were read. A missing file and one
    // without pages both give none.
    const Xml file = Xml::parse(*bytes);
    if (!file || !file.child("pages"))
        return {};
    return bytes;
}

void RecoveryStore::remove(const QString& id) const
{
    // With the note gone first, a stop between the two steps leaves a lesson that list reports as
    // unreadable and does not offer.
    QFile::remove(notePath(id));
    QFile::remove(lessonPath(id));
}

QString RecoveryStore::setAside(const QString& id) const
{
    const QString aside = _folder + "/" + UNREADABLE;
    QDir().mkpath(aside);
    for (const QString& path : {lessonPath(id), notePath(id)}) {
        const QString target = aside + "/" + QFileInfo(path).fileName();
        // QFile::rename does not replace an existing file, so one set aside earlier under the same
        // id has to go first. The target lies in a subfolder, which list does not search, so the
        // copy is not reported again.
        QFile::remove(target);
        QFile::rename(path, target);
    }
    return aside;
}

} // namespace vistrel
