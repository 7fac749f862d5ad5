#include "services/media/WebFetch.h"
#include "services/http/Router.h"

#include <gtest/gtest.h>

using namespace vistrel::services;

namespace {

// The services fetch pictures for boards from the public internet alone: an address of the school's own network, of
// the machine itself or of another scheme is refused before any connection, and a host that cannot be found is told
// apart from a refusal.
TEST(WebFetchTest, OnlyPublicWebAddressesAreFetched)
{
    const struct {
        const char* address;
        int status;
    } cases[]{
        {"http://127.0.0.1:1/picture.png", 403},     {"http://localhost/picture.png", 403},
        {"https://10.1.2.3/picture.png", 403},       {"http://192.168.0.10:8080/a", 403},
        {"http://169.254.169.254/latest", 403},      {"http://[::1]/picture.png", 403},
        {"http://[fe80::1]/picture.png", 403},       {"http://0x7f000001/picture.png", 403},
        {"ftp://example.org/picture.png", 403},      {"http://user@example.org/picture.png", 403},
        {"http://nowhere.invalid/picture.png", 502},
    };
    for (const auto& [address, status] : cases) {
        try {
            fetchFromInternet(address);
            ADD_FAILURE() << address << " was fetched";
        } catch (const HttpError& refused) {
            EXPECT_EQ(refused.status, status) << address;
        }
    }
}

} // namespace
