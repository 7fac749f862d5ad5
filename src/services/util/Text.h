#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel::services {

/// Lower case for the Latin letters of our locales; other characters stay.
std::string lowerCase(std::string_view utf8);
std::string trimmed(std::string_view text);
/// The pieces between separators, without the empty ones.
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The whole text as a decimal number, or nothing.
std::optional<std::int64_t> toInteger(std::string_view text);

/// Keeps valid UTF-8 and reads every other byte as Latin-1.
std::string toUtf8(std::string_view bytes);
/// Decodes %XX (UTF-8 or Latin-1) and %uXXXX. A "+" stays a "+".
std::string percentDecode(std::string_view text);
std::string percentEncode(std::string_view text);
/// Makes text safe inside XML and HTML, attribute values included.
std::string escapeMarkup(std::string_view text);

std::string base64Encode(std::string_view bytes);
/// Skips white space; nothing for any other foreign character.
std::optional<std::string> base64Decode(std::string_view text);

} // namespace vistrel::services
