#pragma once

#include <string>
#include <string_view>

namespace vistrel::services {

/// A key that cannot be guessed, as twice so many lower-case hexadecimal digits.
std::string randomKey(std::size_t bytes = 16);
/// A one-way digest in hexadecimal, under which random keys are stored.
std::string digest(std::string_view bytes);

/// An Argon2id hash with its own salt.
std::string hashPassword(std::string_view password);
/// Takes about as long for an empty hash, which no password matches, as for a real one, without the work.
bool passwordMatches(const std::string& hash, std::string_view password);

} // namespace vistrel::services
