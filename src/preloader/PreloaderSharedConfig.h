#pragma once

#include "core/models/LocaleModel.h"
#include "platform/object/Callback.h"
#include "preloader/StudentModels.h"

namespace vistrel::preloader {

class StudentGroupController;

/// An identity provider.
struct SingleSignOnModel {
    QString url;
    /// "GET" or "POST".
    QString action;
    QJsonObject data;
    QString iconUrl;
    /// Where it is offered; none means everywhere.
    std::optional<QStringList> locale;
};

/// What the start screen's views know, and the callbacks through which every action of the user leaves them.
class PreloaderSharedConfig final : public virtual Object {
public:
    enum class Update { None, Offered, Required };

    /// Always in lower case.
    const QString& locale() const { return _locale; }
    void setLocale(const QString& locale) { _locale = locale.toLower(); }
    /// The text of a key in the language data, or the marker for a missing one.
    QString text(const QString& key) const;
    /// The address of a call that is made in the current locale.
    QString address(const QString& callPath) const { return baseURL + encodeURIComponent(_locale) + callPath; }
    /// The same for the forms' own calls, which have a further slash.
    QString formAddress(const QString& callPath) const
    {
        return baseURL + '/' + encodeURIComponent(_locale) + callPath;
    }
    bool hasStudents() const { return !studentGroups.empty(); }
    /// Takes a language reply's result, with its update notice and its pupils.
    void setLang(const QJsonObject& language);
    const QJsonObject& lang() const { return _lang; }

    QString baseURL, registerCall, reactivateCall, passwordForgottenCall;
    std::vector<LocaleModel> availableLanguages;
    std::vector<SingleSignOnModel> singleSignOnModels;

    Update updateType = Update::None;
    std::vector<StudentGroupModel> studentGroups;
    bool showStudentButton = false;
    Weak<StudentGroupController> studentGroupController;

    bool loggedIn = false;
    /// Of the signed-in user, or of the one who has to accept new terms.
    int userID = 0;
    QString fullName;
    QJsonObject news;
    QJsonArray recent;
    bool vistrelLoaded = false;

    Callback<void(const QString& userName, const QString& password, bool remember)> loginClickedCallback;
    Callback<void(int pupilID, const QString& password, const QString& schoolKey)> studentLoginClickedCallBack;
    /// Sends the call that asked for the terms again, with these fields added.
    Callback<void(const QJsonObject& extraParameters)> loginExtraParametersCallBack;
    /// Set by the view. The reply is empty when there was none.
    Callback<void(const QJsonObject& reply)> loginErrorCallback;
    Callback<void()> logoutClickedCallback;
    Callback<void()> startVistrelCallback;
    Callback<void()> downloadUpdateCallback;
    Callback<void(int fileID)> recentFileClickedCallback;
    Callback<void(const QString& type, const QString& link)> newsItemClickedCallback;
    Callback<void()> reloadLang;
    Callback<void(int userID, const QString& userKey)> verifyLoginAfterInvoke;

private:
    QString _locale;
    QJsonObject _lang;
};

} // namespace vistrel::preloader
