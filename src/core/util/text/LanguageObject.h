#pragma once

#include "platform/object/Object.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

namespace vistrel {

class Xml;

/// The interface texts of one language, by key. A key that it lacks reads as a marker that shows on screen.
class LanguageObject final : public virtual Object {
public:
    static constexpr auto MISSING_MARKER = "/!\\";

    LanguageObject() = default;
    explicit LanguageObject(QHash<QString, QString> texts) : _texts(std::move(texts)) {}
    /// Takes the members that are texts, numbers or truth values.
    explicit LanguageObject(const QJsonObject& texts);
    /// Takes the items of a language file, given its root.
    explicit LanguageObject(const Xml& file);
    /// A table that reads and writes through another.
    explicit LanguageObject(const Ref<LanguageObject>& inner) : _inner(inner) {}

    QString get(const QString& key) const;
    QString operator[](const QString& key) const { return get(key); }
    void set(const QString& key, const QString& text);
    bool hasProperty(const QString& key) const;
    /// A member of the JSON file that it was made from, lists and tables included; undefined when there is none.
    QJsonValue member(const QString& key) const;

    void destroy() override;

private:
    QHash<QString, QString> _texts;
    QJsonObject _members;
    Ref<LanguageObject> _inner;
};

} // namespace vistrel
