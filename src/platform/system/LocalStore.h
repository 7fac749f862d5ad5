#pragma once

#include <QJsonObject>
#include <QString>

namespace vistrel {

/// A few named values that stay on this device. Every change is written at once, so an object is only a name:
/// `LocalStore("settings").setValue("tab", 2)`. A store that is missing or damaged reads as empty.
class LocalStore {
public:
    explicit LocalStore(const QString& name);
    /// A store for secrets, encrypted for this user and this program.
    static LocalStore encrypted(const QString& name);

    /// Undefined when there is none.
    QJsonValue value(const QString& key) const { return values().value(key); }
    QJsonObject values() const;

    /// These give false when the change could not be written; the store is then as it was.
    bool setValue(const QString& key, const QJsonValue& value) const;
    /// Replaces everything, in one write.
    bool setValues(const QJsonObject& values) const;
    bool clear() const;

private:
    QString path() const;

    QString _name;
    bool _encrypted = false;
};

} // namespace vistrel
