#include "services/taviro/PupilPage.h"

#include "services/Services.h"
#include "services/util/Text.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace vistrel::services::taviro {
namespace {

/// Host and port of an origin such as "http://[::1]:8080".
std::pair<std::string, int> hostAndPort(std::string_view origin)
{
    auto rest = origin.substr(std::min(origin.find("://") + 3, origin.size()));
    const auto colon = rest.rfind(':');
    if (colon == rest.npos || (rest.starts_with('[') && colon < rest.find(']')))
        return {std::string(rest), 80};
    return {std::string(rest.substr(0, colon)), static_cast<int>(toInteger(rest.substr(colon + 1)).value_or(80))};
}

void addBrokerAddress(const Services& services, Json& configuration, const Request& request)
{
    auto& section = configuration["TAVIRO"];
    if (const auto& given = services.options.taviroAddress) {
        section["SERVER"] = given->host;
        section["PORTS"] = Json::array({{{"PORT", given->port}, {"SECURE", given->secure}}});
        return;
    }
    // Pupils type the address that the teacher's board shows, so it is the one by which the board came.
    const auto [host, port] = hostAndPort(request.origin);
    section["SERVER"] = host;
    section["PORTS"] = Json::array({{{"PORT", port}, {"SECURE", false}}});
}

/// Texts inside a script element must not end it.
std::string scriptSafe(const Json& value)
{
    return replaceAll(value.dump(-1, ' ', false, Json::error_handler_t::replace), "<", "\\u003c");
}

/// The page's own styles and scripts, in the order in which the page applies and runs them.
constexpr std::array pageStyles{"taviro/page.css", "taviro/vote.css", "taviro/race.css", "taviro/quiz.css"};
constexpr std::array pageScripts{"taviro/page.js", "taviro/screen.js", "taviro/words.js",
                                 "taviro/vote.js", "taviro/race.js",   "taviro/quiz.js"};

/// "'sha256-…'", by which the policy lets one element's text run or apply and nothing else.
std::string policyHash(std::string_view text)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 is not available");
    return "'sha256-" + base64Encode({reinterpret_cast<const char*>(digest.data()), size}) + "'";
}

/// The styles and scripts written into the page, and the policy that allows just them.
///
/// A pupil's device fetches nothing more before it can join: on a crowded network, or behind a tunnel where the
/// server must drop silent connections to make room, a browser's connection opened ahead for a script may be the
/// one dropped, and a page without its script leaves the pupil standing. The routes of the files stay for whoever
/// fetches them by name.
struct InlinedParts {
    std::string styles;
    std::string scripts;
    std::string policy;
};

const InlinedParts& inlinedParts()
{
    static const auto parts = [] {
        InlinedParts inlined;
        std::string styleHashes;
        std::string scriptHashes;
        for (const auto* name : pageStyles) {
            const auto text = resource(name);
            if (text.find("</") != text.npos)
                throw std::logic_error(std::string(name) + " would end its style element");
            inlined.styles += "<style>" + std::string(text) + "</style>\n";
            styleHashes += " " + policyHash(text);
        }
        for (const auto* name : pageScripts) {
            const auto text = resource(name);
            auto lower = std::string(text);
            std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (lower.find("</script") != lower.npos || lower.find("<!--") != lower.npos)
                throw std::logic_error(std::string(name) + " would end its script element");
            inlined.scripts += "<script>" + std::string(text) + "</script>\n";
            scriptHashes += " " + policyHash(text);
        }
        inlined.policy = "default-src 'none'; script-src 'self'" + scriptHashes + "; style-src 'self'" + styleHashes +
                         "; connect-src 'self'; img-src 'self' data:; base-uri 'none'; form-action 'none'; "
                         "frame-ancestors 'none'";
        return inlined;
    }();
    return parts;
}

Reply page(Services&, const Request& request)
{
    auto texts = translatedTable("taviro", *request.locale);
    texts.update(translatedTable("taviroVote", *request.locale));
    texts.update(translatedTable("taviroScreen", *request.locale));
    texts.update(translatedTable("taviroRace", *request.locale));
    texts.update(translatedTable("taviroQuiz", *request.locale));
    const auto language = std::string(request.locale->code.substr(0, 2));
    const auto& inlined = inlinedParts();
    auto html = std::string(resource("taviro/page.html"));
    html = replaceAll(html, "$language", language);
    html = replaceAll(html, "$title", escapeMarkup(texts.at("title").get<std::string>()));
    // The styles and scripts go in last, so that nothing in them is taken for a placeholder.
    html = replaceAll(html, "$texts", scriptSafe(texts));
    html.replace(html.find("$styles"), 7, inlined.styles);
    html.replace(html.rfind("$scripts"), 8, inlined.scripts);
    auto reply = Reply::html(std::move(html));
    reply.headers["Content-Security-Policy"] = inlined.policy;
    reply.headers["Cache-Control"] = "no-cache";
    return reply;
}

Reply script(Services&, const Request&)
{
    return Reply::bytes(std::string(resource("taviro/page.js")), "text/javascript; charset=utf-8");
}

Reply screenScript(Services&, const Request&)
{
    return Reply::bytes(std::string(resource("taviro/screen.js")), "text/javascript; charset=utf-8");
}

Reply wordsScript(Services&, const Request&)
{
    return Reply::bytes(std::string(resource("taviro/words.js")), "text/javascript; charset=utf-8");
}

Reply voteScript(Services&, const Request&)
{
    return Reply::bytes(std::string(resource("taviro/vote.js")), "text/javascript; charset=utf-8");
}

Reply voteStyle(Services&, const Request&)
{
    return Reply::bytes(std::string(resource("taviro/vote.css")), "text/css; charset=utf-8");
}

Reply raceScript(Services&, const Request&)
{
    return Reply::bytes(std::string(resource("taviro/race.js")), "text/javascript; charset=utf-8");
}

Reply raceStyle(Services&, const Request&)
{
    return Reply::bytes(std::string(resource("taviro/race.css")), "text/css; charset=utf-8");
}

Reply quizScript(Services&, const Request&)
{
    return Reply::bytes(std::string(resource("taviro/quiz.js")), "text/javascript; charset=utf-8");
}

Reply quizStyle(Services&, const Request&)
{
    return Reply::bytes(std::string(resource("taviro/quiz.css")), "text/css; charset=utf-8");
}

Reply style(Services&, const Request&)
{
    return Reply::bytes(std::string(resource("taviro/page.css")), "text/css; charset=utf-8");
}

} // namespace

void addPupilPageRoutes(Services& services)
{
    services.addRoutes({{"/taviro", page}});
    // The page's scripts and styles, which every pupil's device loads, come from memory as they are.
    services.addLoopRoutes({{"/taviro/page.js", script},
                            {"/taviro/screen.js", screenScript},
                            {"/taviro/words.js", wordsScript},
                            {"/taviro/vote.js", voteScript},
                            {"/taviro/vote.css", voteStyle},
                            {"/taviro/race.js", raceScript},
                            {"/taviro/race.css", raceStyle},
                            {"/taviro/quiz.js", quizScript},
                            {"/taviro/quiz.css", quizStyle},
                            {"/taviro/page.css", style}});
    services.serverConfiguration.push_back([&services](Json& configuration, const Request& request) {
        addBrokerAddress(services, configuration, request);
    });
}

} // namespace vistrel::services::taviro
