/*
 * Reads a JSON file and brings schools, classes, pupils, users, sign-on providers and the update
 * notice into the database within one transaction. Records are found again by a natural key: a
 * school by code, a class by school and title, a pupil by class and name, another user by e-mail
 * address. Errors are thrown as exceptions from any depth, which is how a bad entry undoes the
 * whole import. Pupils and other users both pass through saveUser, which differs only in the
 * defaults it is given.
 */
#include "services/accounts/Import.h"

#include "services/Services.h"
#include "services/accounts/AccountStore.h"
#include "services/accounts/Mail.h"
#include "services/storage/Disk.h"
#include "services/util/Secrets.h"

#include <nlohmann/json.hpp>

namespace vistrel::services {
namespace {

// Reads a required field. A missing field and an empty one are treated alike, and the error names
// the field.
std::string text(const Json& entry, const char* name)
{
    const std::string value = entry.value(name, "");
    if (value.empty())
        throw std::runtime_error(std::string("an entry of the import lacks its \"") + name + "\"");
    return value;
}

// Takes the user by value, either as stored or fresh, and overlays the entry. The locale falls
// back to the user's own, so it must be set on entry. Avatar, active and acceptedTerms fall back
// to fixed defaults instead: importing a known user again without "active" makes the account
// active.
std::int64_t saveUser(Services& services, User user, const Json& entry, const std::string& type,
                      const std::string& group)
{
    user.fullName = text(entry, "name");
    user.locale = findLocale(entry.value("locale", user.locale->code));
    user.targetType = findTargetType(entry.value("type", type), entry.value("targetgroup", group));
    // Must come before save, which follows both pointers.
    if (!user.locale || !user.targetType)
        throw std::runtime_error("unknown locale, type or target group for " + user.fullName);
    user.avatar = entry.value("avatar", "");
    user.active = entry.value("active", true);
    user.acceptedTerms = entry.value("acceptedTerms", true);
    // Has to be read before save, which fills in the id of a new user.
    const bool isNew = !user.id;
    services.accounts->save(user);
    // A new user must have a password; for a known one it is optional. Giving it again signs that
    // user out everywhere, even if it is unchanged, because setPasswordHash deletes the keys.
    if (isNew || entry.contains("password"))
        services.accounts->setPasswordHash(user.id, hashPassword(text(entry, "password")));
    return user.id;
}

void importSchool(Services& services, const Json& school)
{
    auto& database = services.database;
    // The school's group is also the default for its pupils. In the upsert below, the random key
    // is used only when the school is new; a known school keeps its key, as the update part sets
    // just title and group.
    const std::string group = school.value("targetgroup", "EDUP");
    // NOLINTBEGIN(bugprone-unchecked-optional-access): an upsert returns its row, and a user found is there
    const auto schoolId = database
                              .first("INSERT INTO schools (code, key, title, target_group) VALUES (?1, ?2, ?3, ?4) "
                                     "ON CONFLICT (code) DO UPDATE SET title = ?3, target_group = ?4 RETURNING id",
                                     {text(school, "code"), randomKey(), text(school, "title"), group})
                              ->integer("id");
    for (const auto& entry : school.value("classes", Json::array())) {
        const auto classId = database
                                 .first("INSERT INTO classes (school, title, login_type) VALUES (?1, ?2, ?3) "
                                        "ON CONFLICT (school, title) DO UPDATE SET login_type = ?3 RETURNING id",
                                        {schoolId, text(entry, "title"), entry.value("login", "PASSWORD")})
                                 ->integer("id");
        for (const auto& pupil : entry.value("pupils", Json::array())) {
            // Pupils need no address, so class and name identify them. Two entries of the same
            // name in one class are therefore one user, and a renamed pupil is a new one.
            const auto known =
                database.first("SELECT id FROM users WHERE class = ? AND name = ?", {classId, text(pupil, "name")});
            // A known pupil keeps the stored school and preferences; a new one starts with this
            // school. The class is written separately afterwards, since save does not store it.
            const auto user = known ? *services.accounts->find(known->integer("id")) : User{.schoolId = schoolId};
            // NOLINTEND(bugprone-unchecked-optional-access)
            database.run("UPDATE users SET class = ? WHERE id = ?",
                         {classId, saveUser(services, user, pupil, "STUDENT", group)});
        }
    }
}

/// An update that the start screen offers (1) or requires (2), or none (0), with where it is to be had.
void importUpdate(Services& services, const Json& update)
{
    const int type = update.value("type", 0);
    if (type < 0 || type > 2)
        throw std::runtime_error("the update's \"type\" is 0, 1 or 2");
    services.database.run("REPLACE INTO settings VALUES ('updateType', ?), ('updateLink', ?)",
                          {std::to_string(type), update.value("link", "")});
}

} // namespace

void importAccounts(Services& services, const std::filesystem::path& file)
{
    // Parsing without exceptions yields a discarded value on bad input. An unreadable file becomes
    // empty text and ends the same way, in the error below.
    const auto data = Json::parse(readFile(file).value_or(""), nullptr, false);
    if (!data.is_object())
        throw std::runtime_error("cannot read " + file.string() + " as a JSON object");
    services.database.transaction([&] {
        for (const auto& school : data.value("schools", Json::array()))
            importSchool(services, school);
        for (const auto& entry : data.value("users", Json::array())) {
            const auto email = text(entry, "email");
            if (!isMailAddress(email))
                throw std::runtime_error(email + " is no e-mail address");
            // An unknown address starts a new user with id 0, which saveUser then takes as new.
            saveUser(services, services.accounts->findByEmail(email).value_or(User{.email = email}), entry, "TEACHER",
                     "EDUP");
        }
        // The sign-on pages are a list of their own: an import that names them replaces them all, samples too.
        if (data.contains("providers"))
            services.database.run("DELETE FROM providers");
        // With two entries of one name, the later wins. Missing locales are stored as the text
        // "null", the same as in the sample rows.
        for (const auto& entry : data.value("providers", Json::array()))
            services.database.run("REPLACE INTO providers VALUES (?, ?, ?, ?)",
                                  {text(entry, "name"), entry.value("action", "GET"), entry.value("icon", ""),
                                   entry.value("locales", Json()).dump()});
        if (data.contains("update"))
            importUpdate(services, data["update"]);
    });
}

} // namespace vistrel::services
