#pragma once

#include "services/http/Router.h"

#include <string>
#include <string_view>

namespace vistrel::services {

/// The small pages that a browser shows for account links and the start screen's help, in the request's language.
/// Keys name texts of the start screen.
std::string say(const Request& request, std::string_view key);
Reply page(const Request& request, std::string_view title, const std::string& body);
/// A labelled, required field; its name is its type unless one is given.
std::string input(const Request& request, std::string_view label, const std::string& type, std::string name = {});
/// A form that posts the inputs back to the page's own address.
std::string form(const Request& request, const std::string& inputs);

} // namespace vistrel::services
