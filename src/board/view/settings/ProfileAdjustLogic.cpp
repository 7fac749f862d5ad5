/*
 * Posts the chosen ids, takes an accepted reply into the user's configuration and then has the
 * program load again. Each step is reported as a page: Applying first, then Success, Error or
 * Blank.
 */
#include "board/view/settings/ProfileAdjustLogic.h"

#include "board/Vistrel.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/events/VistrelEvents.h"
#include "core/loaders/PostLoader.h"
#include "platform/data/Json.h"

namespace vistrel {

ProfileAdjustLogic::ProfileAdjustLogic(Vistrel& mainApp, Callback<void(ProfilePage)> showPage)
    : _mainApp(mainApp),
      _showPage(std::move(showPage)),
      _loader(make<PostLoader>(Callback<void(const QString&)>(this, &ProfileAdjustLogic::replied),
                               Callback<void()>(this, [this] { _showPage(ProfilePage::Error); })))
{}

int ProfileAdjustLogic::currentLanguage()
{
    const auto locale = std::ranges::find(Config::locales, UserConfig::locale, &LocaleModel::code);
    return locale == Config::locales.end() ? 0 : locale->id;
}

void ProfileAdjustLogic::submit(int targetTypeID, int localeID)
{
    // Shown before the request starts, so that it cannot replace the page of an outcome.
    _showPage(ProfilePage::Applying);
    _loader->load(
        Config::dataURL(Config::saveProfileCall),
        UserConfig::withCredentials({{"targettype_id", targetTypeID}, {"locale_id", localeID}, {"_action", "UPDATE"}}));
}

void ProfileAdjustLogic::replied(const QString& text)
{
    // A late reply must not sign a user in again who has left meanwhile.
    if (!UserConfig::loggedIn)
        return;
    const QJsonObject reply = parseJson(text).toObject();
    // A reply without a boolean true here counts as refused. Only the first field error is looked
    // at; without one the name is empty and the error page shows.
    if (!reply["success"].toBool()) {
        const QString field = reply["fieldErrors"][0]["fieldName"].toString();
        return _showPage(field == "password" || field == "password_old" ? ProfilePage::Blank : ProfilePage::Error);
    }
    UserConfig::fillWithJSON(reply);
    // Both listeners are in place before the reload starts, so neither outcome can be missed.
    _mainApp.addEventListener(VistrelLoadEvent::RELOADED, {this, [this] { reloadEnded(ProfilePage::Success); }});
    _mainApp.addEventListener(VistrelLoadEvent::LOADERROR, {this, [this] { reloadEnded(ProfilePage::Error); }});
    _mainApp.loginAfterLogout();
}

void ProfileAdjustLogic::reloadEnded(ProfilePage outcome)
{
    // Only one of the two events ends a reload. The other listener must go too, or a later reload
    // would change the page again.
    _mainApp.removeEventListeners(this);
    _showPage(outcome);
}

} // namespace vistrel
