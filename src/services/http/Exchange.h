#pragma once

#include "services/http/Head.h"
#include "services/http/ReplyTail.h"
#include "services/http/Server.h"

#include <atomic>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vistrel::services {

class Router;
class SpoolBudget;
struct Spooled;
struct Reply;

/// A plain call: a form, a search, a small file of settings.
inline constexpr std::size_t maxPlainBody = std::size_t{4} * 1024 * 1024;
/// A lesson, a document to import, a picture or sound of the teacher's.
inline constexpr std::size_t maxUploadBody = std::size_t{256} * 1024 * 1024;
/// All bodies being read at once: past it a request is refused as busy rather than the services running out of memory.
inline constexpr std::size_t maxBodiesInFlight = std::size_t{768} * 1024 * 1024;
inline constexpr std::size_t maxHeadSize = std::size_t{64} * 1024;
/// Of replies that the loop sends, what it may hold in memory: past it a request is answered 503 at once, and may try
/// again.
inline constexpr std::size_t maxRepliesHeld = std::size_t{256} * 1024 * 1024;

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
    /// What the replies that the loop sends hold in memory.
    std::atomic<std::size_t>& repliesHeld;
    const std::atomic<bool>& stopping;

    /// A request whose head and body came whole on the event loop.
    struct Arrived {
        boost::beast::http::request<boost::beast::http::empty_body> head;
        /// Whether the head announced a body, by its length or in chunks.
        bool hasBody = false;
        /// The body's bytes, decoded from any chunks; or, for an upload that went to disk as it came, its file.
        std::string body;
        std::shared_ptr<Spooled> spooled;
    };

    /// A reply for the loop to send: its head with a small body, then any rest a chunk at a time, counted for `held` of
    /// the memory for replies held until it is sent; and whether the connection serves a further request.
    struct Answer {
        std::string text;
        std::shared_ptr<ReplyTail> tail;
        std::size_t held = 0;
        bool keep = false;
    };

    /// Answers the request; `heldAhead` of the budget for bodies in flight stands for what the loop read of its body.
    /// A request that waited for its thread until after the stop is told that the services stop.
    Answer answer(Arrived arrived, const std::string& peer, std::size_t heldAhead, bool waitedPastStop) const;

    /// A reply as it goes out, head and body, and whether the connection serves a further request.
    struct AtOnce {
        std::string reply;
        bool keep = false;
    };
    /// Answers a GET or HEAD without a body whose route answers on the loop (see Router::addOnLoop), by the head that
    /// the parser read; nothing for any other request, or a reply that is not a small one in memory, which a thread
    /// answers.
    std::optional<AtOnce> answerAtOnce(const RequestParser& parser, const std::string& peer) const;
};

} // namespace vistrel::services
