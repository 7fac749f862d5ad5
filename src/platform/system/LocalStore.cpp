/*
 * Keeps a named set of JSON values in one file of the storage folder. Each read loads the whole
 * file and each change writes it anew, as nothing is cached between calls. Encryption wraps the
 * bytes just before writing and just after reading.
 */
#include "platform/system/LocalStore.h"

#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/detail/Encryption.h"

#include <QFile>

namespace vistrel {

LocalStore::LocalStore(const QString& name) : _name(name) {}

LocalStore LocalStore::encrypted(const QString& name)
{
    LocalStore store(name);
    store._encrypted = true;
    return store;
}

QJsonObject LocalStore::values() const
{
    std::optional<QByteArray> bytes = Files::read(path());
    if (bytes && _encrypted)
        bytes = detail::decrypt(*bytes);
    return bytes ? parseJson(*bytes).toObject() : QJsonObject();
}

bool LocalStore::setValue(const QString& key, const QJsonValue& value) const
{
    QJsonObject changed = values();
    // Inserting an undefined value removes the key.
    changed.insert(key, value);
    return setValues(changed);
}

bool LocalStore::setValues(const QJsonObject& values) const
{
    std::optional<QByteArray> bytes = jsonText(values).toUtf8();
    if (_encrypted)
        bytes = detail::encrypt(*bytes);
    // If encryption gives nothing, the file is not touched.
    return bytes && Files::write(path(), *bytes, Files::Access::OwnerOnly);
}

bool LocalStore::clear() const
{
    // A store that was never written counts as cleared.
    return QFile::remove(path()) || !QFile::exists(path());
}

QString LocalStore::path() const
{
    // Encoding keeps the name to a single file: "a/b" becomes "a%2Fb.json". The two endings keep a
    // plain and an encrypted store of one name apart.
    return Paths::storageFolder() + "/stores/" + encodeURIComponent(_name) + (_encrypted ? ".encrypted" : ".json");
}

} // namespace vistrel
