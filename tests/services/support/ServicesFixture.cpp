/*
 * Sends HTTP requests to the running services and turns replies into plain Answers. The request
 * methods wrap one httplib call in a lambda, and exchange chooses the server, makes a new client
 * and runs it, so no connection carries over between requests. signIn and the configuration
 * methods build on these and expect JSON with a "result"; at() throws where it is missing, which
 * fails the test.
 */
#include "services/support/ServicesFixture.h"

#include <httplib.h>

namespace vistrel::test {
namespace {

template <typename Send>
Answer exchange(const std::string& origin, const std::string& address, Send send, const std::string& source = {})
{
    const auto pathStart = address.starts_with("http://") ? address.find('/', 7) : 0;
    httplib::Client client(pathStart ? address.substr(0, pathStart) : origin);
    if (!source.empty())
        client.set_interface(source);
    client.set_url_encode(false);
    client.set_read_timeout(300);
    client.set_write_timeout(300);
    const httplib::Result result = send(client, address.substr(pathStart));
    if (!result)
        return {};
    return {result->status, result->get_header_value("Content-Type"), result->get_header_value("Location"),
            result->body};
}

} // namespace

Json Answer::json() const
{
    auto value = Json::parse(body, nullptr, false);
    return value.is_discarded() ? Json() : value;
}

Fields Login::with(Fields fields) const
{
    // insert leaves existing entries alone, so a test that passes its own "user_key" keeps it.
    fields.insert({{"user_id", id}, {"user_key", key}});
    return fields;
}

void ServicesFixture::SetUp()
{
    // Writing to a connection the other side has closed would otherwise end the whole test
    // program; now the write just fails.
    std::signal(SIGPIPE, SIG_IGN);
    ASSERT_TRUE(services.start(importData().dump()));
}

void ServicesFixture::TearDown()
{
    // stop also gives 0 when no child is running, so a test may stop the services itself.
    EXPECT_EQ(services.stop(), 0);
}

Json ServicesFixture::importData() const
{
    return R"({"users": [
        {"email": "ann@school.test", "name": "Ann Archer", "password": "ann-secret"},
        {"email": "bob@school.test", "name": "Bob Baker", "password": "bob-secret"}]})"_json;
}

Answer ServicesFixture::get(const std::string& address, const Fields& headers) const
{
    return exchange(services.origin(), address, [&](httplib::Client& client, const std::string& path) {
        return client.Get(path, httplib::Headers(headers.begin(), headers.end()));
    });
}

Answer ServicesFixture::post(const std::string& address, const Fields& form) const
{
    return exchange(services.origin(), address, [&](httplib::Client& client, const std::string& path) {
        return client.Post(path, httplib::Params(form.begin(), form.end()));
    });
}

Answer ServicesFixture::postFrom(const std::string& source, const std::string& address, const Fields& form) const
{
    return exchange(
        services.origin(), address,
        [&](httplib::Client& client, const std::string& path) {
            return client.Post(path, httplib::Params(form.begin(), form.end()));
        },
        source);
}

Answer ServicesFixture::postBody(const std::string& address, const std::string& body, const std::string& type) const
{
    return exchange(services.origin(), address,
                    [&](httplib::Client& client, const std::string& path) { return client.Post(path, body, type); });
}

Answer ServicesFixture::upload(const std::string& address, const Fields& form, const std::vector<FilePart>& files) const
{
    httplib::MultipartFormDataItems parts;
    for (const auto& [name, value] : form)
        parts.push_back({name, value});
    for (const auto& file : files)
        parts.push_back({file.field, file.bytes, file.fileName, "application/octet-stream"});
    return exchange(services.origin(), address,
                    [&](httplib::Client& client, const std::string& path) { return client.Post(path, parts); });
}

Login ServicesFixture::signIn(const std::string& name) const
{
    const auto reply = post("/en_gb/user/login", {{"username", name + "@school.test"}, {"password", name + "-secret"}});
    const auto user = reply.json().at("result");
    // dump turns a numeric id into text, 7 into "7".
    return {user.at("id").dump(), user.at("key")};
}

Json ServicesFixture::startUpConfiguration() const
{
    return get(services.prefix() + "8.1?os=Linux&ts=1").json().at("result");
}

Json ServicesFixture::serverConfiguration(const Login& login, const std::string& locale) const
{
    const std::string address = startUpConfiguration().at("configLocation");
    // The login's query begins with "&", so it has to follow a first parameter.
    return get(address + "?device=desktop&version=8.1" + login.query() + "&locale=" + locale + "&targetgroup=EDUP")
        .json()
        .at("result");
}

} // namespace vistrel::test
