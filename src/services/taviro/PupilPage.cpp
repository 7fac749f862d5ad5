#include "services/taviro/PupilPage.h"

#include "services/Services.h"
#include "services/util/Text.h"

#include <nlohmann/json.hpp>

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

Reply page(Services&, const Request& request)
{
    auto texts = translatedTable("taviro", *request.locale);
    texts.update(translatedTable("taviroVote", *request.locale));
    texts.update(translatedTable("taviroScreen", *request.locale));
    texts.update(translatedTable("taviroRace", *request.locale));
    texts.update(translatedTable("taviroQuiz", *request.locale));
    const auto language = std::string(request.locale->code.substr(0, 2));
    auto html = std::string(resource("taviro/page.html"));
    html = replaceAll(html, "$language", language);
    html = replaceAll(html, "$title", escapeMarkup(texts.at("title").get<std::string>()));
    html = replaceAll(html, "$texts", scriptSafe(texts));
    auto reply = Reply::html(std::move(html));
    reply.headers["Content-Security-Policy"] =
        "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self' data:; "
        "base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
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
