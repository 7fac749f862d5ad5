#pragma once

#include <QJsonObject>
#include <QString>

namespace vistrel {

/// The signed-in user. Only fillWithJSON() and clear() write it.
class UserConfig {
public:
    UserConfig() = delete;

    /// Takes the reply of a login, a verification or a profile save, preferences included. One without success clears.
    static void fillWithJSON(const QJsonObject& reply);
    static void clear();

    /// "&user_id=…&user_key=…", to follow the other fields of an address.
    static QString credentialsQuery();
    /// "&user_id=…&user_key=…&locale=…&targetgroup=…", and the same without the locale.
    static QString getConfigFixString();
    static QString getURLVarsForURL();
    /// The form fields with "user_id" and "user_key" added.
    static QJsonObject withCredentials(QJsonObject fields = {});
    /// Whether locale and target group are fit to be part of a file name or a path: letters and "_" only.
    static bool hasSafeNames();

    static inline bool loggedIn = false;
    static inline int userID = 0;
    static inline QString userKey;
    static inline QString fullName, email, avatar;
    /// Such as "STUDENT".
    static inline QString userType;
    static inline QString targetGroup;
    static inline int targetTypeID = 0;
    static inline QString locale, keyboard;
    /// "DMY" or "MDY".
    static inline QString dateFormat = QStringLiteral("DMY");
};

} // namespace vistrel
