#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vistrel::services::taviro {

/// A pupil's name as the group shows it: without the invisible characters that would make two names differ unseen or
/// turn a neighbour's text around (zero-width characters and direction controls), trimmed of every kind of space,
/// and 1 to 40 characters with no control character. Nothing when no such name is left.
std::optional<std::string> cleanPupilName(std::string_view given, std::size_t maxCharacters);

/// What a name looks like: two names with the same skeleton are taken for one ("Bo" with a Latin or a Cyrillic "o",
/// "rn" and "m"), whatever their case and spacing.
std::string nameSkeleton(std::string_view name);

} // namespace vistrel::services::taviro
