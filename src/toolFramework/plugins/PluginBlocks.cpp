/*
 * Looks up a plug-in's settings and texts in the loaded configuration; settings then pass through
 * a recursive walk that completes their paths, while texts are handed on unchanged.
 */
#include "toolFramework/plugins/PluginBlocks.h"

#include "core/config/Config.h"
#include "core/util/text/LanguageObject.h"

#include <QJsonArray>

namespace vistrel::PluginBlocks {

QJsonObject lastRecord(const QJsonObject& data, const QString& list, const QString& pluginID)
{
    QJsonObject found;
    for (const QJsonValue record : data.value(list).toArray()) {
        // A record whose entry is missing or not an object is passed over, so it cannot displace
        // an earlier match; without a match the result stays empty.
        if (record[pluginID].isObject())
            found = record[pluginID].toObject();
    }
    return found;
}

QJsonValue completed(const QJsonValue& value, const QString& address)
{
    if (value.isString()) {
        const QString text = value.toString();
        // "//host/…" names a host of its own.
        return text.startsWith('/') && !text.startsWith("//") ? QJsonValue(address + text) : value;
    }
    if (value.isArray()) {
        QJsonArray items;
        for (const QJsonValue item : value.toArray())
            items.append(completed(item, address));
        return items;
    }
    if (value.isObject()) {
        QJsonObject members = value.toObject();
        // Only the values are completed; a key that starts with "/" stays as it is.
        for (auto member = members.begin(); member != members.end(); ++member)
            *member = completed(*member, address);
        return members;
    }
    return value;
}

QJsonObject config(const QString& pluginID)
{
    QString address = Config::BASEDOMAINURL;
    // Paths bring their own leading slash, so one left here would be doubled.
    while (address.endsWith('/'))
        address.chop(1);
    return completed(lastRecord(Config::Data, "PLUGINSCONFIG", pluginID), address).toObject();
}

Ref<LanguageObject> texts(const QString& pluginID)
{
    return make<LanguageObject>(lastRecord(Config::Data, "PLUGINSLANGUAGE", pluginID));
}

} // namespace vistrel::PluginBlocks
