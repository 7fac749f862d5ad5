#pragma once

#include "services/Options.h"
#include "services/accounts/User.h"
#include "services/http/Router.h"
#include "services/storage/BlobStore.h"
#include "services/storage/Database.h"

#include <memory>

namespace vistrel::services {

class AccountStore;
class MailDelivery;
class MapTiles;
class Places;
namespace taviro {
class Broker;
}

/// What the groups of routes share. It lives as long as the server runs.
class Services {
public:
    /// Opens the data folder, making it when it is new, and adds every group's routes.
    explicit Services(Options options);
    ~Services();

    /// The user whom the fields "user_id" and "user_key" name. Throws a Refusal with 403 unless the key is theirs.
    User requireUser(const Request& request);

    using Handler = Reply (*)(Services&, const Request&);
    void addRoutes(std::initializer_list<std::pair<const char*, Handler>> routes);
    /// Routes that answer at once from memory, on the event loop: see Router::addOnLoop.
    void addLoopRoutes(std::initializer_list<std::pair<const char*, Handler>> routes);

    const Options options;
    /// Where the server listens; set before it answers its first request.
    std::string origin;
    /// The installed art and tool catalogue: ../share/vistrel-program from the program, in a build folder
    /// ../share/vistrel.
    const std::filesystem::path shareDir;
    Database database;
    BlobStore blobs;
    const std::unique_ptr<AccountStore> accounts;
    Router router;
    /// The street map's tiles and places, drawn from the installed map data and kept in the data folder.
    const std::unique_ptr<MapTiles> mapTiles;
    const std::unique_ptr<Places> places;
    /// The classroom broker, which takes WebSocket upgrades of the services' port.
    const std::unique_ptr<taviro::Broker> taviro;
    /// Each adds its addresses and constants to the server configuration, which the program asks for after a login.
    std::vector<std::function<void(Json& configuration, const Request&)>> serverConfiguration;
    /// Hands the outbox to the school's relay, when one is set.
    const std::unique_ptr<MailDelivery> mailDelivery;
};

} // namespace vistrel::services
