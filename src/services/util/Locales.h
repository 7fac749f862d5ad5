#pragma once

#include "services/util/Json.h"

#include <span>
#include <string>
#include <string_view>

namespace vistrel::services {

struct Locale {
    int id;
    std::string_view code;
    std::string_view title;
    /// The locale whose texts this one uses where it has none of its own.
    std::string_view fallback;
    /// The code of its first on-screen keyboard.
    std::string_view keyboard;
    bool monthFirst = false;
};

std::span<const Locale> locales();
const Locale& defaultLocale();
/// Finds a code in either case; null when it is not offered.
const Locale* findLocale(std::string_view code);

/// A file of src/services/resources by its relative path. The build puts these files into the program.
std::string_view resource(std::string_view name);

/// Picks from an object of locale code → text.
std::string localized(const Json& translations, const Locale& locale);
/// Every text of resources/texts/<table>.json, which holds key → locale code → text, as an object of key → text.
Json translatedTable(std::string_view table, const Locale& locale);
std::string translate(std::string_view table, std::string_view key, const Locale& locale);

} // namespace vistrel::services
