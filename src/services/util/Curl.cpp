#include "services/util/Curl.h"

#include <dlfcn.h>

#include <optional>
#include <utility>

namespace vistrel::services {

const Curl* Curl::get(std::string& failure)
{
    static const auto loaded = []() -> std::pair<std::optional<Curl>, std::string> {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return {std::nullopt, dlerror()};
        std::string missing;
        const auto find = [&]<class Function>(Function& function, const char* name) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): how a loaded function is reached
            function = reinterpret_cast<Function>(dlsym(library, name));
            if (!function)
                missing = name;
        };
        decltype(&curl_global_init) globalInit = nullptr;
        find(globalInit, "curl_global_init");
        Curl found;
        find(found.init, "curl_easy_init");
        find(found.cleanup, "curl_easy_cleanup");
        find(found.setopt, "curl_easy_setopt");
        find(found.perform, "curl_easy_perform");
        find(found.getinfo, "curl_easy_getinfo");
        find(found.strerror, "curl_easy_strerror");
        find(found.append, "curl_slist_append");
        find(found.freeAll, "curl_slist_free_all");
        if (!missing.empty())
            return {std::nullopt, "it lacks " + missing};
        // Once for the process, before any transfer; the library stays loaded until it ends.
        if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return {std::nullopt, "it cannot start"};
        return {found, {}};
    }();
    failure = loaded.second;
    return loaded.first ? &*loaded.first : nullptr;
}

} // namespace vistrel::services
