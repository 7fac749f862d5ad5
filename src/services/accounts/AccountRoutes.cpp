/*
 * Answers the requests by which people register, sign in, recover a password and change their
 * profile. Passwords are judged in checkPassword; login, pupilLogin and verify then go through
 * admit, which looks at activation and the terms before it hands out the user's data with a key.
 * Keys carry a purpose, and mailed links and the sign-on through a provider trade a key or code of
 * one purpose for the next step. The counters and the known school codes are function statics, so
 * requests share them and they start empty with the program.
 */
#include "services/accounts/AccountRoutes.h"

#include "services/Services.h"
#include "services/accounts/AccountPages.h"
#include "services/accounts/AccountStore.h"
#include "services/accounts/Mail.h"
#include "services/accounts/RateLimits.h"
#include "services/files/RecentDocuments.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <numeric>
#include <thread>

namespace vistrel::services {
namespace {

constexpr std::size_t minPasswordLength = 2;
constexpr std::size_t maxPreferencesSize = std::size_t{64} * 1024;
constexpr auto wrongCodeDelay = std::chrono::seconds(1);
constexpr int keyPictureCount = 32;

// The user must have a locale and a target type, as both are dereferenced. An empty device key is
// left out of the answer.
Reply userReply(Services& services, const User& user, const std::string& key, const std::string& deviceKey = {})
{
    auto result = Json{{"id", user.id},
                       {"key", key},
                       {"fullname", user.fullName},
                       {"email", user.email},
                       {"locale", user.locale->code},
                       {"active", user.active},
                       {"type", user.targetType->type},
                       {"targetgroup", user.targetType->targetGroup},
                       {"targettype_id", user.targetType->id},
                       {"keyboard", user.locale->keyboard},
                       {"avatar", user.avatar},
                       {"preferences", user.preferences},
                       {"i18n", {{"YMDHIS", user.locale->monthFirst ? "m/d/Y H:i:s" : "d-m-Y H:i:s"}}},
                       {"news",
                        {{"title", "Zendrik Vistrel"},
                         {"text", translate("startScreen", "newsText", *user.locale)},
                         {"image", services.origin + "/news.svg"}}},
                       {"recent", recentDocuments(services, user)}};
    if (!deviceKey.empty())
        result["deviceKey"] = deviceKey;
    return Reply::success(result);
}

// The first step of activation: the key in this answer serves for /user/reactivate, which mails a
// link with an Activate key, and /user/activate takes that one to switch the account on.
Reply inactiveReply(Services& services, const User& user)
{
    return Reply::success({{"active", false},
                           {"id", user.id},
                           {"key", services.accounts->issueKey(user.id, KeyPurpose::RequestActivation)}});
}

/// Lets in a user who has proved who they are, with the given key or a new one.
Reply admit(Services& services, const Request& request, User user, const std::string& key = {},
            const std::string& deviceKey = {})
{
    // An empty key means that the user came with a password, so an inactive account gets the means
    // to ask for its activation link. One who came with a sign-in key is refused.
    if (!user.active)
        return key.empty() ? inactiveReply(services, user) : Reply::refusal(403, "The account is not active.");
    if (!user.acceptedTerms) {
        // Without accept_tc nothing is saved and no key is given. The same request with the flag
        // gets past this, and the acceptance is stored so that later sign-ins skip the step.
        if (!request.flag("accept_tc"))
            return Reply::json({{"success", false},
                                {"status", 402},
                                {"result", {{"user", {{"id", user.id}, {"fullname", user.fullName}}}}}});
        user.acceptedTerms = true;
        services.accounts->save(user);
    }
    return userReply(services, user, key.empty() ? services.accounts->issueKey(user.id, KeyPurpose::SignIn) : key,
                     deviceKey);
}

User checkPassword(Services& services, const std::optional<User>& user, const Request& request)
{
    static InFlight signIns;
    const auto source = sourceOf(request);
    const auto place = signIns.enter(source, services.options.limits.signInsPerSource);
    // An unknown name is tried too, as id 0, so that it takes the same way as a wrong password;
    // the message below names both.
    const auto attempt = services.accounts->tryPassword(user ? user->id : 0, source, request.field("password"),
                                                        request.field("device_key"));
    if (attempt == AccountStore::Attempt::Locked)
        throw Refusal(429, "Too many wrong passwords.");
    if (attempt == AccountStore::Attempt::Wrong)
        throw Refusal(403, "The name or the password is wrong.");
    return user.value();
}

// The school key is the column that findSchool answers with. A user without a class is not found,
// even with the right key.
std::optional<User> findPupil(Services& services, const Request& request)
{
    const auto row = services.database.first("SELECT users.id FROM users JOIN schools ON schools.id = school "
                                             "WHERE users.id = ? AND key = ? AND class IS NOT NULL",
                                             {request.integer("user_id"), request.field("schoolkey")});
    return row ? services.accounts->find(row->integer("id")) : std::nullopt;
}

Reply login(Services& services, const Request& request)
{
    const auto user = checkPassword(services, services.accounts->findByEmail(request.field("username")), request);
    return admit(services, request, user, {}, services.accounts->deviceKeyFor(user.id, request.field("device_key")));
}

// Differs from login in naming the user by id and school key. A pupil who is not found still goes
// through checkPassword, like an unknown address, and does not get the 404 of keyPictures.
Reply pupilLogin(Services& services, const Request& request)
{
    const auto user = checkPassword(services, findPupil(services, request), request);
    return admit(services, request, user, {}, services.accounts->deviceKeyFor(user.id, request.field("device_key")));
}

Reply keyPictures(Services& services, const Request& request)
{
    if (!findPupil(services, request))
        throw Refusal(404, "The school has no such pupil.");
    // Every pupil is offered the same pictures, so the list gives nothing away.
    std::vector<int> pictures(keyPictureCount);
    std::iota(pictures.begin(), pictures.end(), 0);
    return Reply::success({{"list", pictures}});
}

/// The school codes that were looked up rightly from each source lately. Behind a school's one address, its pupils
/// and boards ask for its own code again and again; a classmate who tries wrong codes there shuts out codes that were
/// not found from there before, never the school's own, which whoever asks from there knows already.
class KnownCodes {
public:
    // A code found 30 days ago or longer counts as unknown, even while it is still in the list.
    // Asking does not renew its time; add does.
    bool has(const std::string& source, const std::string& code)
    {
        const std::lock_guard lock(_mutex);
        const auto found = _codes.find(source);
        if (found == _codes.end())
            return false;
        const auto known = std::ranges::find(found->second.codes, code, &Code::code);
        return known != found->second.codes.end() && Clock::now() - known->at < lasting;
    }

    void add(const std::string& source, const std::string& code)
    {
        const std::lock_guard lock(_mutex);
        const auto now = Clock::now();
        // At 20,000 sources a new one pushes out the source whose last right code lies furthest
        // back. A source that is already there pushes out none.
        if (!_codes.contains(source) && _codes.size() >= maxSources)
            _codes.erase(std::ranges::min_element(_codes, {}, [](const auto& entry) { return entry.second.at; }));
        auto& known = _codes[source];
        known.at = now;
        // The code's own old entry goes too, so that pushing it again keeps the list in order of
        // age, with the oldest first. With 32 unexpired codes, repeating one leaves 31 and then 32
        // again, while a new one drops the oldest.
        std::erase_if(known.codes, [&](const Code& entry) { return entry.code == code || now - entry.at >= lasting; });
        if (known.codes.size() >= maxCodesPerSource)
            known.codes.erase(known.codes.begin());
        known.codes.push_back({code, now});
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto lasting = std::chrono::days(30);
    static constexpr std::size_t maxCodesPerSource = 32;
    static constexpr std::size_t maxSources = 20'000;
    struct Code {
        std::string code;
        Clock::time_point at;
    };
    struct Source {
        std::vector<Code> codes;
        Clock::time_point at;
    };
    // Guards _codes: has and add hold it throughout, as one object serves requests on several
    // threads.
    std::mutex _mutex;
    std::map<std::string, Source, std::less<>> _codes;
};

/// A code is short and opens a school's lists of pupils, so only a few wrong ones from one source are judged in a
/// minute: past them, that source is answered only the codes that were found from there before. Wrong codes from
/// everywhere together slow the wrong answers down, never the right ones, and hold a few threads at most.
Reply findSchool(Services& services, const Request& request)
{
    // Counts misses by source and, under the empty key, those of all sources together.
    static RateCounter misses(std::chrono::minutes(1));
    static KnownCodes known;
    static std::atomic<int> slowed = 0;
    constexpr int mostSlowed = 4;
    const auto source = sourceOf(request);
    const auto code = trimmed(request.field("id"));
    // With a limit of 5, a sixth code within the minute that is not known from there is refused
    // without a look in the database, right or wrong, so the refusal tells nothing about it. Right
    // codes are not counted as misses.
    if (misses.count(source) >= services.options.limits.wrongSchoolCodes && !known.has(source, code))
        throw Refusal(429, "Too many wrong codes.");
    if (const auto school = services.database.first("SELECT key FROM schools WHERE code = ?", {code})) {
        known.add(source, code);
        return Reply::success({{"key", school->text("key")}});
    }
    misses.add(source);
    misses.add({});
    if (misses.count({}) > services.options.limits.slowSchoolCodes) {
        // The count includes this request: four at once wait a second each, while a fifth gets 5,
        // skips the wait and is refused immediately, so that it ties up no thread. The decrement
        // follows in both cases.
        if (++slowed <= mostSlowed)
            std::this_thread::sleep_for(wrongCodeDelay);
        --slowed;
    }
    throw Refusal(404, "No school has this code.");
}

Reply verify(Services& services, const Request& request)
{
    const auto& key = request.field("key");
    // Unlike requireUser, this lets inactive users and those who have not accepted the terms
    // through to admit, which has its own answer for each.
    const auto user = services.accounts->signedIn(request.integer("id"), key);
    if (!user)
        throw Refusal(403, "You are not signed in.");
    services.accounts->renewKey(key);
    return admit(services, request, *user, key);
}

Reply logout(Services& services, const Request& request)
{
    services.accounts->revokeKey(request.field("user_key"));
    return Reply::success(Json::object());
}

// Checks the fields together and answers with the wrong ones under "errors", as a success, so that
// a form can mark them in one go. A new user gets an id but no key, and has to sign in afterwards.
Reply registerUser(Services& services, const Request& request)
{
    const auto name = [&](const char* field) { return trimmed(request.field(field)); };
    const auto isName = [&](const char* field) { return !name(field).empty() && name(field).size() <= 100; };
    User user{.email = name("email"),
              .locale = request.locale,
              .targetType = findTargetType(request.integer("targettype_id"))};
    Json errors = Json::object();
    for (const auto& [field, valid] : {std::pair{"firstname", isName("firstname")},
                                       {"lastname", isName("lastname")},
                                       {"email", isMailAddress(user.email)},
                                       {"birthdate", split(name("birthdate"), '-').size() == 3},
                                       {"password", request.field("password").size() >= minPasswordLength},
                                       {"targettype_id", user.targetType != nullptr},
                                       {"accept_tc", request.flag("accept_tc")}})
        if (!valid)
            errors[field] = "invalid";
    if (!errors.empty())
        return Reply::success({{"errors", errors}});
    // The insertion is optional: "A", "de" and "B" make "A de B", and without it "A B".
    user.fullName = name("firstname") + (isName("insertion") ? " " + name("insertion") : "") + " " + name("lastname");
    const auto hash = hashPassword(request.field("password"));
    // The look-up and the save share a transaction, so that two requests with one address cannot
    // both find it free. The hash is made before, so as not to hold up the database, and save
    // comes before setPasswordHash, which needs the new user's id.
    services.database.transaction([&] {
        if (services.accounts->findByEmail(user.email))
            throw Refusal(409, "This address is registered already.");
        services.accounts->save(user);
        services.accounts->setPasswordHash(user.id, hash);
    });
    return Reply::success({{"id", user.id}});
}

/// The link starts with the server's own origin: a sender could name any host in its request.
void mailLink(Services& services, const User& user, KeyPurpose purpose, const char* subjectKey, const char* path)
{
    // For the language code "en" and the path "/user/activate", the link is the origin followed by
    // /en/user/activate?key= and a new key for the purpose.
    const auto subject = translate("startScreen", subjectKey, *user.locale);
    sendMail(services.options.dataDir, services.options.limits.outboxMails, user.email, subject,
             subject + "\r\n" + services.origin + "/" + std::string(user.locale->code) + path +
                 "?key=" + services.accounts->issueKey(user.id, purpose));
}

// The purpose is part of the look-up, so that an activation key cannot set a password. The look-up
// must not use the key up: newPassword asks once for the form and again for the post. Where a key
// is to serve once, the caller revokes it.
User requireKey(Services& services, const Request& request, KeyPurpose purpose)
{
    const auto user = services.accounts->holderOf(request.field("key"), purpose);
    if (!user)
        throw Refusal(403, "The key is wrong or has expired.");
    return *user;
}

/// The answer is the same for every address, so that it tells no one whether an account exists. An account that
/// is not active yet is sent its activation link instead.
Reply passwordForgotten(Services& services, const Request& request)
{
    static RateCounter bySource(std::chrono::hours(1));
    static RateCounter byAccount(std::chrono::hours(1));
    // Counted before the address is looked up, so that addresses with and without an account use
    // up the source's hourly share alike.
    if (!bySource.take(sourceOf(request), services.options.limits.resetMailsPerSource))
        throw Refusal(429, "Too many mails were asked for from here; try again later.");
    // A full outbox refuses every address alike, before the address is looked up.
    if (outboxRoom(services.options.dataDir, services.options.limits.outboxMails) == 0)
        throw Refusal(503, "Too many mails are waiting to be sent; try again later.");
    const auto user = services.accounts->findByEmail(request.field("email"));
    // Past the account's own hourly limit no mail goes out, but the answer stays the same, as a
    // refusal would show that the account exists. The limit goes by user id, so it holds across
    // sources.
    if (user && byAccount.take(std::to_string(user->id), services.options.limits.resetMailsPerAccount)) {
        if (user->active)
            mailLink(services, *user, KeyPurpose::ResetPassword, "titlePasswordForgotten", "/user/newPassword");
        else
            mailLink(services, *user, KeyPurpose::Activate, "btnReactivate", "/user/activate");
    }
    return Reply::success({{"active", true}});
}

Reply newPassword(Services& services, const Request& request)
{
    const auto user = requireKey(services, request, KeyPurpose::ResetPassword);
    if (request.method != "POST" || request.field("password").size() < minPasswordLength)
        return page(request, "titlePasswordForgotten", form(request, input(request, "inputPassword", "password")));
    services.accounts->setPasswordHash(user.id, hashPassword(request.field("password")));
    return page(request, "subTitleRegisterSuccess", "");
}

/// The page behind the profile window's link. That link names no language, so the page offers them all.
Reply changePassword(Services& services, const Request& request)
{
    // The new password needs a name of its own, because a field is otherwise named after its type
    // and would clash with the old one.
    auto body = form(request, input(request, "inputEmail", "email") + input(request, "inputPassword", "password") +
                                  input(request, "inputNewPassword", "password", "new_password"));
    for (const auto& locale : locales())
        body += "<a href=/" + std::string(locale.code) + "/user/edit>" + std::string(locale.title) + "</a><br>";
    // Tested before the old password, so that a new one that is too short does not count as an
    // attempt to sign in.
    if (request.method != "POST" || request.field("new_password").size() < minPasswordLength)
        return page(request, "titleChangePassword", body);
    try {
        const auto user = checkPassword(services, services.accounts->findByEmail(request.field("email")), request);
        services.accounts->setPasswordHash(user.id, hashPassword(request.field("new_password")));
        return page(request, "subTitleRegisterSuccess", "");
    } catch (const Refusal& refusal) {
        return page(request, refusal.status == 429 ? "incorrectPasswordFiveTimes" : "loginError", body);
    }
}

Reply reactivate(Services& services, const Request& request)
{
    // Mailed first and revoked after: if the mailing throws, the key still works for another try.
    mailLink(services, requireKey(services, request, KeyPurpose::RequestActivation), KeyPurpose::Activate,
             "btnReactivate", "/user/activate");
    services.accounts->revokeKey(request.field("key"));
    return Reply::success(Json::object());
}

Reply activate(Services& services, const Request& request)
{
    auto user = requireKey(services, request, KeyPurpose::Activate);
    user.active = true;
    services.accounts->save(user);
    services.accounts->revokeKey(request.field("key"));
    return page(request, "subTitleRegisterSuccess", "");
}

Reply signOn(Services& services, const Request& request)
{
    if (!services.database.first("SELECT 1 FROM providers WHERE name = ?", {request.rest}))
        throw HttpError(404, "There is no such provider.");
    const auto fields =
        form(request, input(request, "inputEmail", "email") + input(request, "inputPassword", "password"));
    if (request.method != "POST" || !request.has("password"))
        return page(request, "titleLogin", fields);
    try {
        // The return address stays in the browser's history and a proxy's log, so it carries a code that serves
        // once, for a minute, in place of the key.
        const auto id = checkPassword(services, services.accounts->findByEmail(request.field("email")), request).id;
        return Reply::redirect("/sso/saml/hop?userId=" + std::to_string(id) +
                               "&code=" + services.accounts->issueKey(id, KeyPurpose::SignInCode));
    } catch (const Refusal&) {
        return page(request, "loginError", fields);
    }
}

/// Trades a sign-in code for a sign-in key, once.
Reply exchangeCode(Services& services, const Request& request)
{
    const auto user = services.accounts->redeem(request.field("code"), KeyPurpose::SignInCode);
    if (!user)
        throw Refusal(403, "The code is wrong or has expired.");
    // Activation and the terms are not looked at here; verify and requireUser do that when the key
    // is used.
    return Reply::success({{"id", user->id}, {"key", services.accounts->issueKey(user->id, KeyPurpose::SignIn)}});
}

Reply savePreferences(Services& services, const Request& request)
{
    const auto user = services.requireUser(request);
    const auto& text = request.field("preferences");
    // The size is tested first, so that a huge text is not parsed. With exceptions off, broken
    // JSON gives a discarded value, which is not an object and so is refused like a list or a
    // number.
    if (text.size() > maxPreferencesSize || !Json::parse(text, nullptr, false).is_object())
        throw Refusal(400, "The preferences are malformed.");
    services.accounts->savePreferences(user.id, text);
    return Reply::success(Json::object());
}

Reply saveProfile(Services& services, const Request& request)
{
    auto user = services.requireUser(request);
    // A field that is left out falls back to the user's present value, so a client can change the
    // type or the language alone.
    const auto* type = findTargetType(request.integer("targettype_id", user.targetType->id));
    const auto locale = std::ranges::find(locales(), request.integer("locale_id", user.locale->id), &Locale::id);
    if (!type || locale == locales().end())
        throw Refusal(400, "There is no such user type or language.");
    // An empty address marks a pupil of a class. The comparison is by type and not by id, so such
    // a pupil can still move between target types that share one type.
    if (user.email.empty() && type->type != user.targetType->type)
        throw Refusal(403, "The pupils of a class stay pupils.");
    user.targetType = type;
    user.locale = &*locale;
    services.accounts->save(user);
    return userReply(services, user, request.field("user_key"));
}

} // namespace

void addAccountRoutes(Services& services)
{
    // Added with addRoutes and not addLoopRoutes: handlers here use the database, hash passwords
    // and can sleep for a second, which would hold up the event loop.
    services.addRoutes({{"/user/login", login},
                        {"/user/studentLogin", pupilLogin},
                        {"/user/studentImageList", keyPictures},
                        {"/vistrel/getSchool", findSchool},
                        {"/user/verify", verify},
                        {"/user/logout", logout},
                        {"/user/register", registerUser},
                        {"/user/passwordForgotten", passwordForgotten},
                        {"/user/newPassword", newPassword},
                        {"/user/edit", changePassword},
                        {"/user/reactivate", reactivate},
                        {"/user/activate", activate},
                        {"/sso/provider/*", signOn},
                        {"/user/exchangeCode", exchangeCode},
                        {"/user/preferences", savePreferences},
                        {"/user/profile", saveProfile}});
}

} // namespace vistrel::services
