#pragma once

#include <cstddef>
#include <string_view>

namespace vistrel::services {

/// The bounds on what the callers of the services may ask of them, counted for each source (a computer, or the
/// address that the school's proxy passes on) or for each account. A school sets any of them with --limit NAME=N.
struct Limits {
    /// Wrong passwords for one account from one source, after which that source is locked out of the account.
    std::size_t wrongPasswords = 5;
    std::size_t lockMinutes = 5;
    /// Wrong school codes from one source in a minute, after which that source is refused for the minute.
    std::size_t wrongSchoolCodes = 10;
    /// Wrong school codes from all sources in a minute, past which each wrong answer comes a second late.
    std::size_t slowSchoolCodes = 100;
    /// Sign-ins of one source waiting for their password to be judged.
    std::size_t signInsPerSource = 4;
    /// Reset and activation mails in an hour.
    std::size_t resetMailsPerAccount = 3;
    std::size_t resetMailsPerSource = 10;
    /// Addresses that lessons are mailed to in an hour.
    std::size_t shareMailsPerAccount = 200;
    std::size_t shareMailsPerSource = 400;
    /// Mails waiting in the outbox, past which no more are taken.
    std::size_t outboxMails = 1000;
    /// Tool uses that one count of the board reports.
    std::size_t toolUses = 10'000;
    /// Pupils that one source joins to one classroom group; pupils on the services' own computer are not counted.
    std::size_t pupilsPerDevice = 5;

    /// Takes "NAME=N". Throws std::invalid_argument for an unknown name or a number that is not from 1 to a million.
    void set(std::string_view setting);
};

} // namespace vistrel::services
