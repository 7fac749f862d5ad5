#pragma once

#include "services/support/ServicesProcess.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace vistrel::test {

using Json = nlohmann::json;
using Fields = std::map<std::string, std::string>;

struct Answer {
    /// Null when the body is no JSON.
    Json json() const;

    /// 0 when no reply came.
    int status = 0;
    std::string type;
    std::string location;
    std::string body;
};

struct FilePart {
    std::string field;
    std::string fileName;
    std::string bytes;
};

struct Login {
    /// The fields with "user_id" and "user_key" added.
    Fields with(Fields fields = {}) const;
    /// "&user_id=…&user_key=…"
    std::string query() const { return "&user_id=" + id + "&user_key=" + key; }

    std::string id;
    std::string key;
};

/// Speaks HTTP to the real program. An address is whole or starts at the path, and is sent as it stands.
class ServicesFixture : public testing::Test {
protected:
    /// Starts the services with importData().
    void SetUp() override;
    /// Checks that they end cleanly.
    void TearDown() override;
    /// Unless overridden, the teachers ann@school.test and bob@school.test, whose passwords are "ann-secret" and
    /// "bob-secret".
    virtual Json importData() const;

    Answer get(const std::string& address, const Fields& headers = {}) const;
    Answer post(const std::string& address, const Fields& form) const;
    /// From another computer: a loopback address such as 127.0.0.2.
    Answer postFrom(const std::string& source, const std::string& address, const Fields& form) const;
    Answer postBody(const std::string& address, const std::string& body, const std::string& type) const;
    Answer upload(const std::string& address, const Fields& form, const std::vector<FilePart>& files) const;

    Login signIn(const std::string& name = "ann") const;
    /// The "result" of the start-up configuration and of the server configuration.
    Json startUpConfiguration() const;
    Json serverConfiguration(const Login& login, const std::string& locale = "en_GB") const;

    ServicesProcess services;
};

} // namespace vistrel::test
