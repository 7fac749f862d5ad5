#pragma once

#include "services/Limits.h"
#include "services/accounts/User.h"
#include "services/storage/Database.h"

#include <chrono>
#include <optional>

namespace vistrel::services {

/// What a key handed to a user is good for. A key serves its own purpose only.
enum class KeyPurpose { SignIn, RequestActivation, Activate, ResetPassword, SignInCode, Device };

/// The users, their passwords and their keys. Neither is stored in a form that can be read back.
class AccountStore {
public:
    AccountStore(Database& database, const Limits& limits);

    std::optional<User> find(std::int64_t id);
    std::optional<User> findByEmail(std::string_view email);
    /// Adds a user whose id is 0, and gives them one; else replaces the stored record.
    void save(User& user);
    void savePreferences(std::int64_t id, std::string_view preferences);

    /// Takes the result of hashPassword, signs the user out everywhere and lifts a lock.
    void setPasswordHash(std::int64_t id, const std::string& hash);

    enum class Attempt { Right, Wrong, Locked };
    /// Some wrong passwords in a row from one source lock the account for that source for some minutes; the owner
    /// elsewhere is not kept out. A device that signed in to the account before, and brings the key that it was given
    /// then, is counted apart from its source: a guesser behind the same address, as a school's pupils are, does not
    /// lock the owner's own board out.
    Attempt tryPassword(std::int64_t id, std::string_view source, std::string_view password,
                        std::string_view deviceKey = {});
    /// The key by which this device is known to the account from now on: the one it brought, when that is the
    /// account's, else a new one. An account keeps the keys of its last few devices.
    std::string deviceKeyFor(std::int64_t id, std::string_view given);

    std::string issueKey(std::int64_t id, KeyPurpose purpose);
    /// The user to whom this key was issued, unless it has expired.
    std::optional<User> holderOf(std::string_view key, KeyPurpose purpose);
    std::optional<User> signedIn(std::int64_t id, std::string_view key);
    /// The same for a sign-in known by the digest of its key only, as long as it holds.
    std::optional<User> signedInUnder(std::string_view keyDigest);
    /// The holder of a key that serves once: it is revoked as it is read.
    std::optional<User> redeem(std::string_view key, KeyPurpose purpose);
    /// Starts the lifetime of a sign-in key anew.
    void renewKey(std::string_view key);
    void revokeKey(std::string_view key);

private:
    Database& _database;
    const Limits& _limits;
};

} // namespace vistrel::services
