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

/// A name's look, compared both ways that two names may look alike: reduced to its look and then folded, so that a
/// capital's twin in another script is caught ("Bo" and "Βo"), and folded first, so that a capital that looks like
/// another small letter is not taken for it ("KIM" and "Kim", where a capital I looks like a small l).
struct NameLook {
    std::string skeleton;
    std::string folded;
    NameLook() = default;
    explicit NameLook(std::string_view name);
    bool alike(const NameLook& other) const { return skeleton == other.skeleton || folded == other.folded; }
};

} // namespace vistrel::services::taviro
