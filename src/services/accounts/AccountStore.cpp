/*
 * Stores users, password hashes and keys in SQL tables, and turns each user row into a User
 * through one shared mapper. A key leaves issueKey in plain form once; the table holds its digest,
 * so each later lookup hashes what the caller brings, except signedInUnder, which is handed the
 * digest itself. A lookup that yields a user also checks purpose and expiry. Password attempts are
 * counted in a table of their own, by account and source or by account and device, and a new
 * password clears both the account's keys and its counts.
 */
#include "services/accounts/AccountStore.h"

#include "services/util/Secrets.h"
#include "services/util/Text.h"

namespace vistrel::services {
namespace {

// Lifetimes in seconds: 90 days for a sign-in, an hour for keys with no lifetime of their own in
// issueKey, a minute for a sign-in code, a year for a device.
constexpr int signInSeconds = 90 * 24 * 3600;
constexpr int mailKeySeconds = 3600;
constexpr int codeSeconds = 60;
constexpr int deviceSeconds = 365 * 24 * 3600;
/// Devices whose keys an account keeps; an older one is counted by its source again.
constexpr int devicesPerAccount = 20;

// The ids must run from 1 without a gap and in this order, because findTargetType takes entry id -
// 1. They are also stored in users.target_type, so changing an entry's id changes what saved users
// are.
constexpr TargetType allTargetTypes[] = {{1, "TEACHER", "EDUP"}, {2, "TEACHER", "EDUV"}, {3, "TEACHER", "EDUH"},
                                         {4, "TEACHER", "BUSS"}, {5, "STUDENT", "EDUP"}, {6, "STUDENT", "EDUV"},
                                         {7, "STUDENT", "EDUH"}};

// The UNIQUE constraints on schools.code and on (school, title) of classes are what the import's
// ON CONFLICT clauses rely on. SQLite lets many NULLs stand in a UNIQUE column, so users without
// an e-mail address can coexist. AUTOINCREMENT starts at 1 and does not reuse ids, which leaves 0
// free to mean a user not yet stored.
constexpr auto firstSchema = R"(
CREATE TABLE schools (id INTEGER PRIMARY KEY, code TEXT UNIQUE, key TEXT UNIQUE, title TEXT, target_group TEXT);
CREATE TABLE classes (id INTEGER PRIMARY KEY, school INTEGER REFERENCES schools, title TEXT, login_type TEXT,
    UNIQUE (school, title));
CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT UNIQUE, name TEXT, locale TEXT,
    target_type INTEGER, school INTEGER, class INTEGER, avatar TEXT, preferences TEXT, active INTEGER, terms INTEGER,
    password TEXT, failures INTEGER DEFAULT 0, last_attempt INTEGER DEFAULT 0);
CREATE INDEX users_by_class ON users (class);
CREATE TABLE user_keys (digest TEXT PRIMARY KEY, user INTEGER REFERENCES users, purpose INTEGER, expires INTEGER);
CREATE TABLE providers (name TEXT PRIMARY KEY, action TEXT, icon TEXT, locales TEXT);
CREATE TABLE tool_usage (tool INTEGER PRIMARY KEY, uses INTEGER);)";

/// Two sign-on pages to try the start screen with: one reached by a link, one by a form. A data folder whose import
/// has named providers of its own keeps to those.
constexpr auto sampleProviders = R"(
INSERT OR IGNORE INTO providers SELECT 'classroom', 'GET', '/sso/icon/classroom', 'null'
    WHERE NOT EXISTS (SELECT 1 FROM providers WHERE name NOT IN ('classroom', 'district'));
INSERT OR IGNORE INTO providers SELECT 'district', 'POST', '/sso/icon/district', 'null'
    WHERE NOT EXISTS (SELECT 1 FROM providers WHERE name NOT IN ('classroom', 'district'));)";

/// Values of the start screen that an import sets, such as an update on offer.
constexpr auto settingsSchema = "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT);";

/// Wrong passwords are counted for each account and source, so that a guesser locks out only itself.
constexpr auto failuresSchema = "CREATE TABLE login_failures (user INTEGER, source TEXT, failures INTEGER, "
                                "last_attempt INTEGER, PRIMARY KEY (user, source));";

// Passes a missing row on as an empty optional, so that lookups can hand over the result of a
// query directly. The target type is a pointer into the table above, and is null when the stored
// id is not in it. The password and class columns are not carried over.
std::optional<User> userOf(const std::optional<Row>& row)
{
    if (!row)
        return {};
    return User{.id = row->integer("id"),
                .email = row->text("email"),
                .fullName = row->text("name"),
                .locale = findLocale(row->text("locale")),
                .targetType = findTargetType(row->integer("target_type")),
                .schoolId = row->integer("school"),
                .avatar = row->text("avatar"),
                .preferences = row->text("preferences"),
                .active = row->integer("active") != 0,
                .acceptedTerms = row->integer("terms") != 0};
}

} // namespace

std::span<const TargetType> targetTypes()
{
    return allTargetTypes;
}

const TargetType* findTargetType(std::int64_t id)
{
    // With seven entries, 1 gives the first and 7 the last, while 0, 8 and negative ids give null.
    return id >= 1 && id <= std::ssize(allTargetTypes) ? &allTargetTypes[id - 1] : nullptr;
}

const TargetType* findTargetType(std::string_view type, std::string_view targetGroup)
{
    // Both strings must match exactly, case included: "TEACHER" with "BUSS" gives id 4, but
    // "STUDENT" with "BUSS" gives null.
    for (const auto& entry : allTargetTypes)
        if (entry.type == type && entry.targetGroup == targetGroup)
            return &entry;
    return nullptr;
}

AccountStore::AccountStore(Database& database, const Limits& limits) : _database(database), _limits(limits)
{
    // The order matters: the sample rows go into the providers table that the first step creates.
    database.migrate("accounts", {firstSchema, sampleProviders, settingsSchema, failuresSchema});
}

std::optional<User> AccountStore::find(std::int64_t id)
{
    return userOf(_database.first("SELECT * FROM users WHERE id = ?", {id}));
}

std::optional<User> AccountStore::findByEmail(std::string_view email)
{
    // Trims and lower-cases the input, since save stores addresses in lower case.
    return userOf(_database.first("SELECT * FROM users WHERE email = ?", {lowerCase(trimmed(email))}));
}

// Locale and target type must be set, as both pointers are followed here. Preferences, class and
// password are left as they are in the table; each has its own statement elsewhere.
void AccountStore::save(User& user)
{
    _database.transaction([&] {
        // A new user first gets an empty row, so that one UPDATE serves both cases. The
        // transaction keeps that empty row from staying behind when the UPDATE fails, for example
        // on an address already taken.
        if (!user.id)
            user.id = _database.insert("INSERT INTO users DEFAULT VALUES");
        // NULLIF turns an empty address into NULL; stored as an empty string, the second user
        // without one would break the UNIQUE constraint.
        _database.run("UPDATE users SET email = NULLIF(?, ''), name = ?, locale = ?, target_type = ?, school = ?, "
                      "avatar = ?, active = ?, terms = ? WHERE id = ?",
                      {lowerCase(user.email), user.fullName, user.locale->code, user.targetType->id, user.schoolId,
                       user.avatar, user.active, user.acceptedTerms, user.id});
    });
}

void AccountStore::savePreferences(std::int64_t id, std::string_view preferences)
{
    _database.run("UPDATE users SET preferences = ? WHERE id = ?", {preferences, id});
}

void AccountStore::setPasswordHash(std::int64_t id, const std::string& hash)
{
    // The three changes belong together: the new password must not take hold while old keys still
    // work. All purposes go, so device keys and mailed keys end along with the sign-ins.
    _database.transaction([&] {
        _database.run("UPDATE users SET password = ? WHERE id = ?", {hash, id});
        _database.run("DELETE FROM user_keys WHERE user = ?", {id});
        _database.run("DELETE FROM login_failures WHERE user = ?", {id});
    });
}

AccountStore::Attempt AccountStore::tryPassword(std::int64_t id, std::string_view source, std::string_view password,
                                                std::string_view deviceKey)
{
    const auto device = deviceKey.empty() ? std::nullopt : holderOf(deviceKey, KeyPurpose::Device);
    // A device key counts only if it is valid and belongs to this very account; else the attempt
    // falls to the source. The "device " prefix marks the counts of devices, and the digest keeps
    // the key itself out of the table.
    const auto counted = device && device->id == id ? "device " + digest(deviceKey) : std::string(source);
    const auto now = currentTime();
    const auto lockSeconds = static_cast<std::int64_t>(_limits.lockMinutes) * 60;
    const auto maxFailures = static_cast<std::int64_t>(_limits.wrongPasswords);
    const auto user = _database.first("SELECT password FROM users WHERE id = ?", {id});
    if (user) {
        // The attempt is counted before it is judged, so that guesses sent at once cannot pass the limit.
        _database.run("DELETE FROM login_failures WHERE last_attempt < ?", {now - lockSeconds});
        // Counts and checks the limit in one statement. With a limit of 3, wrong attempts return
        // 1, 2 and 3; at the fourth the WHERE fails, nothing is updated and no row comes back. As
        // last_attempt then stays put, tries made during a lock do not prolong it.
        const auto failures = _database.first(
            "INSERT INTO login_failures VALUES (?1, ?2, 1, ?3) ON CONFLICT (user, source) DO UPDATE SET "
            "failures = failures + 1, last_attempt = ?3 WHERE failures < ?4 RETURNING failures",
            {id, counted, now, maxFailures});
        // No row means that the limit was reached earlier, so even the right password is turned
        // away unread until the old count is deleted.
        if (!failures)
            return Attempt::Locked;
        if (passwordMatches(user->text("password"), password)) {
            // Success clears the count of this source or device only; the others keep theirs.
            _database.run("DELETE FROM login_failures WHERE user = ? AND source = ?", {id, counted});
            return Attempt::Right;
        }
        // The attempt that reaches the limit already reports the lock: with a limit of 3, the
        // third wrong password gives Locked, the first two Wrong.
        return failures->integer("failures") >= maxFailures ? Attempt::Locked : Attempt::Wrong;
    }
    // Runs the password check for an unknown id too, but its result is not used: the answer is
    // Wrong in any case.
    passwordMatches("", password);
    return Attempt::Wrong;
}

std::string AccountStore::deviceKeyFor(std::int64_t id, std::string_view given)
{
    // A key that is empty, expired, of another purpose or of another account is not taken over;
    // the device then gets a new one.
    if (const auto device = given.empty() ? std::nullopt : holderOf(given, KeyPurpose::Device);
        device && device->id == id) {
        // Each use moves the expiry to a year from now, which also makes the expiry show how
        // recently the device was used.
        _database.run("UPDATE user_keys SET expires = ? WHERE digest = ?",
                      {currentTime() + deviceSeconds, digest(given)});
        return std::string(given);
    }
    auto key = issueKey(id, KeyPurpose::Device);
    // Keeps the 20 device keys that expire last. Since use extends a key, a 21st device pushes out
    // the one unused for longest. Keys of other purposes are not touched.
    _database.run("DELETE FROM user_keys WHERE user = ?1 AND purpose = ?2 AND digest NOT IN (SELECT digest FROM "
                  "user_keys WHERE user = ?1 AND purpose = ?2 ORDER BY expires DESC LIMIT ?3)",
                  {id, static_cast<int>(KeyPurpose::Device), devicesPerAccount});
    return key;
}

// The returned string is the only plain copy: the table gets its digest, so a lost key cannot be
// looked up, only replaced by a new one.
std::string AccountStore::issueKey(std::int64_t id, KeyPurpose purpose)
{
    auto key = randomKey();
    const int lifetime = purpose == KeyPurpose::SignIn       ? signInSeconds
                         : purpose == KeyPurpose::SignInCode ? codeSeconds
                         : purpose == KeyPurpose::Device     ? deviceSeconds
                                                             : mailKeySeconds;
    // Clears the expired keys of all users, so the table does not grow with keys that nobody
    // brings back.
    _database.run("DELETE FROM user_keys WHERE expires < ?", {currentTime()});
    _database.run("INSERT INTO user_keys VALUES (?, ?, ?, ?)",
                  {digest(key), id, static_cast<int>(purpose), currentTime() + lifetime});
    return key;
}

std::optional<User> AccountStore::holderOf(std::string_view key, KeyPurpose purpose)
{
    // The purpose is part of the match, so a mailed key cannot pass as a sign-in. The bound is
    // inclusive: a key still holds in the second in which it expires.
    return userOf(_database.first("SELECT users.* FROM user_keys JOIN users ON id = user "
                                  "WHERE digest = ? AND purpose = ? AND expires >= ?",
                                  {digest(key), static_cast<int>(purpose), currentTime()}));
}

std::optional<User> AccountStore::signedIn(std::int64_t id, std::string_view key)
{
    const auto user = holderOf(key, KeyPurpose::SignIn);
    // The key alone names its user; an id that disagrees with it gives no one.
    return user && user->id == id ? user : std::nullopt;
}

std::optional<User> AccountStore::signedInUnder(std::string_view keyDigest)
{
    // The digest is compared as given. Hashing it again would match no row.
    return userOf(_database.first("SELECT users.* FROM user_keys JOIN users ON id = user "
                                  "WHERE digest = ? AND purpose = ? AND expires >= ?",
                                  {keyDigest, static_cast<int>(KeyPurpose::SignIn), currentTime()}));
}

std::optional<User> AccountStore::redeem(std::string_view key, KeyPurpose purpose)
{
    // Deleting and reading in one statement lets only one of two simultaneous requests get the
    // row. A key that has expired or has another purpose is neither deleted nor accepted.
    const auto row =
        _database.first("DELETE FROM user_keys WHERE digest = ? AND purpose = ? AND expires >= ? RETURNING user",
                        {digest(key), static_cast<int>(purpose), currentTime()});
    return row ? find(row->integer("user")) : std::nullopt;
}

// Matches by digest alone and gives the sign-in lifetime whatever the purpose, so callers must
// pass a sign-in key. An unknown key changes nothing.
void AccountStore::renewKey(std::string_view key)
{
    _database.run("UPDATE user_keys SET expires = ? WHERE digest = ?", {currentTime() + signInSeconds, digest(key)});
}

void AccountStore::revokeKey(std::string_view key)
{
    _database.run("DELETE FROM user_keys WHERE digest = ?", {digest(key)});
}

} // namespace vistrel::services
