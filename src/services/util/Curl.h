#pragma once

#include <curl/curl.h>

#include <string>

namespace vistrel::services {

/// libcurl, loaded with its first use and kept: it brings some twenty libraries of its own (TLS, Kerberos, LDAP and
/// more), which would cost memory from the start otherwise.
struct Curl {
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    decltype(&curl_slist_append) append = nullptr;
    decltype(&curl_slist_free_all) freeAll = nullptr;

    /// Loaded and set up once, from any thread; empty where the library or one of its functions is missing, with the
    /// reason in `failure`.
    static const Curl* get(std::string& failure);
};

} // namespace vistrel::services
