#pragma once

#include "services/http/Server.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vistrel::services {

class Connection;
class Router;
class SpoolBudget;
struct Reply;

/// A plain call: a form, a search, a small file of settings.
inline constexpr std::size_t maxPlainBody = std::size_t{4} * 1024 * 1024;
/// A lesson, a document to import, a picture or sound of the teacher's.
inline constexpr std::size_t maxUploadBody = std::size_t{256} * 1024 * 1024;
/// All bodies being read at once: past it a request is refused as busy rather than the services running out of memory.
inline constexpr std::size_t maxBodiesInFlight = std::size_t{768} * 1024 * 1024;
inline constexpr std::size_t maxHeadSize = std::size_t{64} * 1024;

/// What a request that comes once the services stop is told.
Reply stoppingReply();

/// Takes that much of a budget shared by many; false past the bound, and then nothing is taken.
bool takeFrom(std::atomic<std::size_t>& total, std::size_t count, std::size_t bound = maxBodiesInFlight);

/// What a thread needs of the server to answer a request.
struct Exchange {
    const Router& router;
    const Sources& sources;
    /// Where the client reaches the server, unless its Host says.
    const std::string& origin;
    const Server::BodyGate& bodyGate;
    std::atomic<std::size_t>& bodiesInFlight;
    /// Where the files of uploads, and large replies past the memory for replies held, wait.
    const std::filesystem::path& spool;
    SpoolBudget& spooling;
    std::atomic<std::size_t>& repliesOnDisk;
    const std::atomic<bool>& stopping;

    struct Outcome {
        /// Whether the connection serves a further request: the request was read to its end and the client keeps it.
        bool keep = false;
        /// What came of the next request already.
        std::string rest;
    };

    /// Reads one request from the connection, whose head has come, and answers it; `heldAhead` of the budget for
    /// bodies in flight stands for what the loop read of its body already. A body that came whole to disk waits for
    /// no client. A request that waited for its thread until after the stop is told that the services stop.
    Outcome answer(Connection& connection, const std::string& peer, std::size_t heldAhead, bool bodyOnDisk,
                   bool waitedPastStop) const;

    /// A reply as it goes out, head and body, and whether the connection serves a further request.
    struct AtOnce {
        std::string reply;
        bool keep = false;
    };
    /// Answers a GET or HEAD without a body whose route answers on the loop (see Router::addOnLoop), by its whole
    /// head; nothing for any other request, or a reply that is not a small one in memory, which a thread answers.
    std::optional<AtOnce> answerAtOnce(std::string_view head, const std::string& peer) const;
};

} // namespace vistrel::services
