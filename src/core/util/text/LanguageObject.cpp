/*
 * Holds texts by key, filled from JSON or XML, or stands in front of another table. While _inner
 * is set, reads and writes go there and the own tables are left alone.
 */
#include "core/util/text/LanguageObject.h"

#include "platform/data/Values.h"
#include "platform/data/Xml.h"

namespace vistrel {

LanguageObject::LanguageObject(const QJsonObject& texts) : _members(texts)
{
    // Lists, tables and null get no text here, so get() answers with the marker for them while
    // member() still returns them.
    for (auto entry = texts.begin(); entry != texts.end(); ++entry) {
        if (entry->isString() || entry->isDouble() || entry->isBool())
            _texts.insert(entry.key(), toText(*entry));
    }
}

LanguageObject::LanguageObject(const Xml& file)
{
    // Of two items with the same id the later one wins, and the attribute goes before the child
    // element even when it is empty.
    for (const Xml& item : file.child("language").children())
        _texts.insert(item.attribute("id"),
                      item.hasAttribute("tekst") ? item.attribute("tekst") : item.child("tekst").text());
}

QString LanguageObject::get(const QString& key) const
{
    if (_inner)
        return _inner->get(key);
    const auto found = _texts.constFind(key);
    return found != _texts.cend() ? *found : MISSING_MARKER + key;
}

void LanguageObject::set(const QString& key, const QString& text)
{
    if (_inner)
        _inner->set(key, text);
    else
        _texts.insert(key, text);
}

bool LanguageObject::hasProperty(const QString& key) const
{
    return _inner ? _inner->hasProperty(key) : _texts.contains(key);
}

QJsonValue LanguageObject::member(const QString& key) const
{
    return _inner ? _inner->member(key) : _members.value(key);
}

void LanguageObject::destroy()
{
    _texts.clear();
    _members = {};
    // The inner table is only let go; its texts are not cleared here.
    _inner.reset();
}

} // namespace vistrel
