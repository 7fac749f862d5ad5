#pragma once

#include "services/util/Locales.h"

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

namespace vistrel::services {

/// One installed library: two levels of categories and their items, with titles in every locale. The file, which
/// scripts/data/media writes, is read on first use.
class Catalogue {
public:
    using Items = std::vector<const Json*>;

    explicit Catalogue(std::filesystem::path file) : _file(std::move(file)) {}

    const Json& categories() const { return content().at("categories"); }
    const Json& items() const { return content().at("items"); }
    /// The categories as the media windows read them.
    Json menu(const Locale& locale) const;
    /// The items of a category and of its sub-categories.
    Items inCategory(std::int64_t id) const;
    /// The items whose title or tags hold every word, best first.
    Items search(std::string_view words, const Locale& locale) const;

private:
    const Json& content() const;

    std::filesystem::path _file;
    mutable std::once_flag _loaded;
    mutable Json _content;
};

/// Reads a JSON file that the build has installed; throws when it is missing.
Json readInstalledJson(const std::filesystem::path& file);

/// Whether the text holds each of the words, in any letter case.
bool holdsWords(std::string_view text, std::string_view words);

} // namespace vistrel::services
