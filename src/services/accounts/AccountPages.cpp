/*
 * Puts together small HTML pages from translated texts: input makes fields, form wraps them and
 * page adds the frame, while say turns text keys into the request's language.
 */
#include "services/accounts/AccountPages.h"

namespace vistrel::services {

std::string say(const Request& request, std::string_view key)
{
    return translate("startScreen", key, *request.locale);
}

Reply page(const Request& request, std::string_view title, const std::string& body)
{
    return Reply::html("<!DOCTYPE html><meta charset=utf-8><title>Zendrik Vistrel</title>"
                       "<body style='font:18px sans-serif;color:#2266af;max-width:30em;margin:4em auto'><h1>" +
                       say(request, title) + "</h1>" + body);
}

std::string input(const Request& request, std::string_view label, const std::string& type, std::string name)
{
    if (name.empty())
        name = type;
    return "<p><label>" + say(request, label) + "<br><input required name=" + name + " type=" + type + "></label>";
}

// Without an action the browser posts to the current address, query included, so the key of a
// mailed link comes along again.
std::string form(const Request& request, const std::string& inputs)
{
    return "<form method=post>" + inputs + "<p><button>" + say(request, "btnContinue") + "</button></form>";
}

} // namespace vistrel::services
