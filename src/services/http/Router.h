#pragma once

#include "services/util/Json.h"
#include "services/util/Locales.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel::services {

/// A part of a multipart body that has a file name. Its bytes went to a file of the data folder as they came, which
/// is removed once the request is answered; they are in memory only once a route reads them.
struct Upload {
    /// Reads the bytes, counted among the bodies that the services hold in memory: past that budget the request is
    /// refused with 503.
    std::string read() const;

    std::string field;
    std::string fileName;
    /// Removed when the last copy of the upload goes, unless a route has moved it away.
    std::shared_ptr<const std::filesystem::path> file;
    std::size_t size = 0;
    /// Takes a share of the budget for bodies in memory, for as long as the request is answered.
    std::function<bool(std::size_t)> hold;
};

/// A request as the routes see it.
struct Request {
    /// Splits the target into locale, path and query fields. Where the target names no locale, the first of the
    /// client's languages that is offered counts.
    static Request parse(std::string method, std::string_view target, std::string_view acceptLanguage = {});
    /// Adds the fields of a URL-encoded form, in which "+" is a space.
    void addForm(std::string_view form);

    bool has(std::string_view name) const { return fields.contains(name); }
    /// The empty text when the field is absent.
    const std::string& field(std::string_view name) const;
    std::int64_t integer(std::string_view name, std::int64_t fallback = 0) const;
    /// True for "1" and "true".
    bool flag(std::string_view name) const;
    /// Where the client reaches a path of these services, such as "/media/x".
    std::string address(std::string_view ownPath) const { return origin + std::string(ownPath); }
    /// The same with this request's locale before the path.
    std::string localAddress(std::string_view ownPath) const;

    std::string method;
    /// Decoded, without doubled slashes, a slash at the end or a locale at the start.
    std::string path;
    /// What the "*" of the route's pattern matched.
    std::string rest;
    /// Scheme, host and port by which the client came.
    std::string origin;
    /// Who sent the request, for limits that count per source: the client's address, or behind the school's TLS
    /// proxy the address that the proxy passes on. On loopback it is the teacher's own computer (isLoopback()).
    std::string source;
    /// From the start of the path, else from the field "locale", else from the client's languages, else the default.
    /// Never null.
    const Locale* locale = &defaultLocale();
    /// Of query, form and multipart body together, as UTF-8.
    std::map<std::string, std::string, std::less<>> fields;
    std::vector<Upload> uploads;
    /// The body as it came, unless it was multipart.
    std::string body;
};

struct Reply {
    static Reply json(const Json& value);
    /// {"success": true, "result": …}
    static Reply success(const Json& result);
    /// {"success": false, "status": …, "message": …} in an HTTP 200, where the program looks for refusals.
    static Reply refusal(int status, std::string_view message);
    /// The same body under the status itself.
    static Reply error(int status, std::string_view message);
    static Reply xml(std::string text);
    static Reply html(std::string text);
    static Reply bytes(std::string bytes, std::string type);
    /// Streamed from disk, in ranges when the client asks.
    static Reply file(std::filesystem::path path, std::string type);
    static Reply redirect(std::string address);

    int status = 200;
    std::string type;
    std::string body;
    std::filesystem::path path;
    std::map<std::string, std::string> headers;
    /// Held until the reply has been sent, such as a share of a budget that its body counts against.
    std::shared_ptr<const void> keep;
};

/// Thrown by a route to answer with Reply::refusal.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& message) : runtime_error(message), status(status) {}
    int status;
};

/// Thrown by a route to answer with Reply::error.
struct HttpError : Refusal {
    using Refusal::Refusal;
};

/// Finds the route of a request. A pattern is a whole path, or a prefix followed by "*"; the longest match wins.
/// Routes run on many threads at once. Any other exception than the two above gives an HTTP 500.
class Router {
public:
    using Route = std::function<Reply(const Request&)>;

    /// For GET and POST.
    void add(std::string pattern, Route route);
    /// For a whole path whose route answers at once from memory, never waiting for a disk, the network or a lock held
    /// long: a GET or HEAD of it is answered on the event loop, without the hop to a thread.
    void addOnLoop(std::string path, Route route);
    bool answersOnLoop(const Request& request) const { return _onLoop.contains(request.path); }
    Reply answer(Request& request) const;
    /// Scheme, host and port by which every client comes, such as those of the school's TLS proxy: the addresses
    /// that replies hold start with it, whatever the request's Host says.
    void setPublicOrigin(std::string origin) { _publicOrigin = std::move(origin); }

private:
    const Route& find(Request& request) const;

    std::map<std::string, Route, std::less<>> _routes;
    std::set<std::string, std::less<>> _onLoop;
    std::string _publicOrigin;
};

} // namespace vistrel::services
