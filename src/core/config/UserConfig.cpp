#include "core/config/UserConfig.h"

#include "core/config/PreferenceManager.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/net/Secrets.h"

namespace vistrel {

void UserConfig::fillWithJSON(const QJsonObject& reply)
{
    if (!reply["success"].toBool())
        return clear();
    const QJsonObject result = reply["result"].toObject();
    loggedIn = true;
    userID = toInt(result["id"]);
    userKey = toText(result["key"]);
    Secrets::keep(userKey);
    fullName = toText(result["fullname"]);
    email = toText(result["email"]);
    // Compared and sent in upper case, whatever case the reply has.
    targetGroup = toText(result["targetgroup"]).toUpper();
    targetTypeID = toInt(result["targettype_id"]);
    locale = toText(result["locale"]);
    keyboard = toText(result["keyboard"]);
    dateFormat = result["i18n"]["YMDHIS"] == "m/d/Y H:i:s" ? "MDY" : "DMY";
    userType = result["type"].toString(userType).toUpper();
    avatar = result["avatar"].toString(avatar);
    PreferenceManager::getInstance()->fill(parseJson(result["preferences"].toString()).toObject());
}

void UserConfig::clear()
{
    Secrets::forgetAll();
    loggedIn = false;
    userID = -1;
    targetTypeID = 0;
    userKey = fullName = email = avatar = userType = targetGroup = locale = keyboard = QString();
    PreferenceManager::getInstance()->reset();
}

QString UserConfig::credentialsQuery()
{
    return "&user_id=" + QString::number(userID) + "&user_key=" + encodeURIComponent(userKey);
}

QString UserConfig::getConfigFixString()
{
    return credentialsQuery() + "&locale=" + encodeURIComponent(locale) +
           "&targetgroup=" + encodeURIComponent(targetGroup);
}

QString UserConfig::getURLVarsForURL()
{
    return credentialsQuery() + "&targetgroup=" + encodeURIComponent(targetGroup);
}

QJsonObject UserConfig::withCredentials(QJsonObject fields)
{
    fields["user_id"] = userID;
    fields["user_key"] = userKey;
    return fields;
}

bool UserConfig::hasSafeNames()
{
    static const QRegularExpression name(QRegularExpression::anchoredPattern("[A-Za-z_]+"));
    return name.match(locale).hasMatch() && name.match(targetGroup).hasMatch();
}

} // namespace vistrel
