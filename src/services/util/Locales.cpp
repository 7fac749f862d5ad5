#include "services/util/Locales.h"

#include "services/util/Text.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

namespace vistrel::services {
namespace {

constexpr Locale allLocales[] = {
    {1, "en_AU", "Australia - English", "en_GB", "us"},
    {2, "en_GB", "United Kingdom - English", "en_GB", "gb"},
    {3, "en_US", "United States - English", "en_GB", "us", true},
    {4, "nl_BE", "België - Nederlands", "nl_NL", "be"},
    {5, "nl_NL", "Nederland - Nederlands", "nl_NL", "nl"},
    {6, "da_DK", "Danmark - Dansk", "da_DK", "dk"},
    {7, "de_DE", "Deutschland - Deutsch", "de_DE", "de"},
    {8, "nb_NO", "Norge - Bokmål", "nb_NO", "no"},
    {9, "sv_SE", "Sverige - Svenska", "sv_SE", "se"},
};

const Json& textTable(std::string_view table)
{
    static std::mutex mutex;
    static std::map<std::string, Json, std::less<>> tables;
    const std::lock_guard lock(mutex);
    auto found = tables.find(table);
    if (found == tables.end())
        found = tables.emplace(table, Json::parse(resource("texts/" + std::string(table) + ".json"))).first;
    return found->second;
}

} // namespace

std::span<const Locale> locales()
{
    return allLocales;
}

const Locale& defaultLocale()
{
    return *findLocale("en_GB");
}

const Locale* findLocale(std::string_view code)
{
    const auto wanted = lowerCase(code);
    for (const auto& locale : allLocales)
        if (lowerCase(locale.code) == wanted)
            return &locale;
    return nullptr;
}

std::string localized(const Json& translations, const Locale& locale)
{
    for (const auto code : {locale.code, locale.fallback, defaultLocale().code})
        if (const auto text = translations.find(code); text != translations.end())
            return *text;
    return {};
}

Json translatedTable(std::string_view table, const Locale& locale)
{
    Json texts = Json::object();
    for (const auto& [key, translations] : textTable(table).items())
        texts[key] = localized(translations, locale);
    return texts;
}

std::string translate(std::string_view table, std::string_view key, const Locale& locale)
{
    return localized(textTable(table).at(std::string(key)), locale);
}

} // namespace vistrel::services
