/*
 * Turns a request target into path, locale and fields, finds the route for it and makes whatever
 * the route throws into a reply. Parsing comes first, because the search uses the path without its
 * locale. The search also writes into the request what a "*" matched, so the route runs after it,
 * on the same object. The reply builders are plain functions without shared state, which routes
 * and the exception handlers both use.
 */
#include "services/http/Router.h"

#include "services/storage/Disk.h"
#include "services/util/Text.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace vistrel::services {
namespace {

// Counts distinct names over query and form together, since both fill the same map; once it is
// reached, the remaining pairs are ignored without an error.
constexpr std::size_t maxFields = 1000;

void addFields(Request& request, std::string_view text)
{
    // From "a=1&b" the first pair is "a=1" and the start moves to 4; "b" then gets an empty value.
    // A name that comes twice keeps its last value.
    for (std::size_t start = 0; start < text.size() && request.fields.size() < maxFields;) {
        const auto pair = text.substr(start, text.find('&', start) - start);
        start += pair.size() + 1;
        const auto name = pair.substr(0, pair.find('='));
        if (!name.empty())
            request.fields[percentDecode(name)] = percentDecode(pair.substr(std::min(name.size() + 1, pair.size())));
    }
}

} // namespace

std::string Upload::read() const
{
    // Asked before the buffer is allocated, so a refused upload costs no memory. Without a hold
    // function nothing is counted.
    if (hold && !hold(size))
        throw HttpError(503, "The services are busy. Try again in a moment.");
    std::string bytes(size, '\0');
    // A file shorter than the noted size fails the read as a missing one does; an empty upload
    // needs no file.
    if (size > 0 && (!file || !std::ifstream(*file, std::ios::binary).read(bytes.data(), std::ssize(bytes))))
        throw HttpError(500, "The upload could not be read back.");
    return bytes;
}

Request Request::parse(std::string method, std::string_view target, std::string_view acceptLanguage)
{
    Request request{.method = std::move(method)};
    const auto path = target.substr(0, target.find('?'));
    addFields(request, target.substr(std::min(path.size() + 1, target.size())));

    // Decoded before it is split, so an encoded slash separates segments too.
    auto segments = split(percentDecode(path), '/');
    if (const auto* locale = segments.empty() ? nullptr : findLocale(segments.front())) {
        request.locale = locale;
        segments.erase(segments.begin());
    } else if (const auto* named = findLocale(request.field("locale"))) {
        request.locale = named;
    } else {
        // Such as "de-DE,de;q=0.9", most wanted first.
        for (const auto& language : split(acceptLanguage, ',')) {
            // The weight after ";" is cut off, not compared: only the order of the list counts.
            // "de-DE" is looked up as "de_DE".
            const auto tag = replaceAll(language.substr(0, language.find(';')), "-", "_");
            if (const auto* wanted = findLocale(trimmed(tag))) {
                request.locale = wanted;
                break;
            }
        }
    }
    for (const auto& segment : segments)
        request.path += "/" + segment;
    return request;
}

void Request::addForm(std::string_view form)
{
    // Replaced before the decoding, so that a plus sent as "%2B" stays a plus.
    addFields(*this, replaceAll(form, "+", " "));
}

const std::string& Request::field(std::string_view name) const
{
    // Static, so that the returned reference outlives the call.
    static const std::string absent;
    const auto found = fields.find(name);
    return found == fields.end() ? absent : found->second;
}

std::int64_t Request::integer(std::string_view name, std::int64_t fallback) const
{
    return toInteger(field(name)).value_or(fallback);
}

bool Request::flag(std::string_view name) const
{
    return field(name) == "1" || field(name) == "true";
}

std::string Request::localAddress(std::string_view ownPath) const
{
    return origin + "/" + std::string(locale->code) + std::string(ownPath);
}

Reply Reply::json(const Json& value)
{
    // Invalid UTF-8 is replaced instead of throwing, which matters because the handlers in
    // answer() build their replies through here, outside its try block.
    return bytes(value.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json; charset=utf-8");
}

Reply Reply::success(const Json& result)
{
    return json({{"success", true}, {"result", result}});
}

Reply Reply::refusal(int status, std::string_view message)
{
    return json({{"success", false}, {"status", status}, {"message", message}});
}

Reply Reply::error(int status, std::string_view message)
{
    auto reply = refusal(status, message);
    reply.status = status;
    return reply;
}

Reply Reply::xml(std::string text)
{
    return bytes(std::move(text), "text/xml; charset=utf-8");
}

Reply Reply::html(std::string text)
{
    return bytes(std::move(text), "text/html; charset=utf-8");
}

Reply Reply::bytes(std::string bytes, std::string type)
{
    return {.type = std::move(type), .body = std::move(bytes)};
}

Reply Reply::file(std::filesystem::path path, std::string type)
{
    return {.type = std::move(type), .path = std::move(path)};
}

Reply Reply::redirect(std::string address)
{
    return {.status = 303, .type = "text/plain", .headers = {{"Location", std::move(address)}}};
}

void Router::add(std::string pattern, Route route)
{
    if (!_routes.emplace(pattern, std::move(route)).second)
        throw std::logic_error("two routes for " + pattern);
}

void Router::addOnLoop(std::string path, Route route)
{
    // Throws on a duplicate before the path is marked for the loop.
    add(path, std::move(route));
    _onLoop.insert(std::move(path));
}

const Router::Route& Router::find(Request& request) const
{
    // A whole path beats any prefix and leaves the rest untouched.
    if (const auto exact = _routes.find(request.path); exact != _routes.end())
        return exact->second;
    const Route* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [pattern, route] : _routes) {
        const auto prefix = std::string_view(pattern).substr(0, pattern.size() - 1);
        if (pattern.ends_with('*') && prefix.size() > bestLength && request.path.starts_with(prefix)) {
            best = &route;
            bestLength = prefix.size();
        }
    }
    if (!best)
        throw HttpError(404, "There is nothing at this address.");
    request.rest = request.path.substr(bestLength);
    return *best;
}

Reply Router::answer(Request& request) const
{
    if (!_publicOrigin.empty())
        request.origin = _publicOrigin;
    // The handlers go from the derived to the general: an HttpError is also a Refusal, and caught
    // as one it would go out under HTTP 200.
    try {
        return find(request)(request);
    } catch (const HttpError& error) {
        return Reply::error(error.status, error.what());
    } catch (const Refusal& refusal) {
        return Reply::refusal(refusal.status, refusal.what());
    } catch (const Json::exception&) {
        // Its message quotes the input, which may be secret.
        return Reply::error(400, "The request holds malformed data.");
    } catch (const std::exception& failure) {
        // The details go to the log only; the client gets a general text.
        std::cerr << "A request failed: " + std::string(failure.what()) + "\n";
        // The caller can tell the user what to do about a full disk.
        if (isDiskFull(failure))
            return Reply::error(507, "There is no room left on the services' disk.");
        return Reply::error(500, "The request could not be carried out.");
    }
}

} // namespace vistrel::services
