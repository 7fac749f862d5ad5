#pragma once

#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <string_view>

namespace vistrel::services {

/// A request as the loop reads it, fed as its bytes arrive: its head, then its body's bytes, decoded from any chunks,
/// a piece at a time into a buffer of the reader's.
using RequestParser = boost::beast::http::request_parser<boost::beast::http::buffer_body>;

/// What a request's head alone refuses, as the status line and any fields that go with it, or nothing. The head is
/// whole, with the empty line that ends it, and the parser has read it.
std::string_view refusalOf(std::string_view head, const RequestParser& parser);

/// Whether a head that the parser has read asks to leave HTTP for another protocol: only then is the upgrader asked.
bool asksToUpgrade(const RequestParser& parser);

} // namespace vistrel::services
