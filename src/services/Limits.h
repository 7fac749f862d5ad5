#pragma once

#include <cstddef>
#include <string_view>

namespace vistrel::services {

/// The bounds on what the callers of the services may ask of them, counted for each source (a computer, or the
/// address that the school's proxy passes on) or for each account. A school sets any of them with --limit NAME=N.
/// Those of a source guard against floods: a whole school behind one address, as behind a tunnel or a router, counts
/// as one source, so they lie well above what a school's boards and pupils ask at once.
struct Limits {
    /// Wrong passwords for one account from one source, after which that source is locked out of the account.
    std::size_t wrongPasswords = 5;
    std::size_t lockMinutes = 5;
    /// Wrong school codes from one source in a minute, after which that source is refused for the minute the codes
    /// that were not found from there before.
    std::size_t wrongSchoolCodes = 30;
    /// Wrong school codes from all sources in a minute, past which each wrong answer comes a second late.
    std::size_t slowSchoolCodes = 100;
    /// Sign-ins of one source waiting for their password to be judged.
    std::size_t signInsPerSource = 64;
    /// HTTP requests of one source being answered or waiting for a thread; the services' own computer is not bounded.
    std::size_t requestsPerSource = 128;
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
    /// Names that one source joins to one classroom group over its life, as a guard against a script's flood: far
    /// above a class behind a school's one address. Pupils on the services' own computer are not counted.
    std::size_t pupilsPerDevice = 60;
    /// Names that one pupil's page (the key of its first join) joins to one group over its life.
    std::size_t namesPerPage = 5;
    /// Names in one group, as many as the board lists.
    std::size_t pupilsPerGroup = 500;
    /// Wrong group codes from one source in a minute, past which that source is refused for the minute: far above
    /// what a school's pupils mistype behind its one address. One link is refused after ten.
    std::size_t wrongGroupCodes = 200;
    /// Codes of no group that one source gives in a minute, past which all its codes wait for the next minute: a flood
    /// guard far above what a school of a thousand pupils mistypes behind its one address, which bounds a script there
    /// trying the codes of the school's own groups. Right codes do not count.
    std::size_t groupJoins = 10'000;
    /// Classroom links of one source not yet in a group, far above a school's pupils on the pupils' page at once.
    std::size_t waitingLinksPerSource = 2000;

    /// Takes "NAME=N". Throws std::invalid_argument for an unknown name or a number that is not from 1 to a million.
    void set(std::string_view setting);
};

} // namespace vistrel::services
