/*
 * Signs a teacher in and keeps the configuration the server gives that login, so tests build
 * requests from addresses the server itself names. SetUp must finish first: setting reads the
 * stored configuration, and the helpers that need a login take it from ann.
 */
#pragma once

#include "services/support/ServicesFixture.h"

#include <gmock/gmock.h>

namespace vistrel::test {

using Size = std::pair<int, int>;

/// (0, 0) for what is no PNG.
inline Size pngSize(const std::string& bytes)
{
    // A PNG header holds width and height as four big-endian bytes at 16 and 20. The lower two of
    // each suffice below 65536: bytes 3 and 0 give 768.
    const auto number = [&](std::size_t at) {
        return std::uint8_t(bytes.at(at)) << 8 | std::uint8_t(bytes.at(at + 1));
    };
    return bytes.starts_with("\x89PNG") ? Size{number(18), number(22)} : Size{};
}

/// The services with Ann signed in.
class MediaFixture : public ServicesFixture {
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        ann = signIn();
        configuration = serverConfiguration(ann, "nl_NL");
    }

    std::string setting(const char* section, const char* key) const { return configuration.at(section).at(key); }
    Json result(const std::string& address) const { return get(address).json().at("result"); }
    std::string pictureByKey(const std::string& key) const { return get(setting("ITEMS", "IMAGEBYKEY") + key).body; }
    Json send(const std::string& path, const std::string& name, const std::string& bytes) const
    {
        return upload("/nl_NL" + path + "?width=1024&height=576" + ann.query(), {}, {{"file", name, bytes}}).json();
    }
    /// The files in one of Ann's library folders.
    Json libraryFiles(const std::string& key) const
    {
        return result("/nl_NL/file/folder?key=" + key + ann.query()).at("files");
    }

    Login ann;
    Json configuration;
};

} // namespace vistrel::test
