/*
 * Builds the object that the route handlers share: it readies the data folder, opens the stores in
 * it, sets up the map, the broker and the mail, and then has the groups of routes register
 * themselves. A request reaches its handler through a closure in the router that passes this
 * object along. Handlers that need a signed-in user call requireUser, and the broker gets the same
 * test as a callback. Members are built in the order in which the header declares them, and later
 * ones use earlier ones, so that order matters.
 */
#include "services/Services.h"

#include "services/accounts/AccountRoutes.h"
#include "services/accounts/AccountStore.h"
#include "services/accounts/MailDelivery.h"
#include "services/accounts/PageRoutes.h"
#include "services/accounts/UsageRoutes.h"
#include "services/configuration/ConfigurationRoutes.h"
#include "services/conversion/ConversionRoutes.h"
#include "services/files/FileRoutes.h"
#include "services/map/MapRoutes.h"
#include "services/map/MapTiles.h"
#include "services/map/Places.h"
#include "services/media/MediaRoutes.h"
#include "services/recognition/RecognitionRoutes.h"
#include "services/storage/Disk.h"
#include "services/taviro/Broker.h"
#include "services/taviro/PupilPage.h"

#include <iostream>

namespace vistrel::services {
namespace fs = std::filesystem;
namespace {

/// The satellite picture of the Earth, from the installed planet pictures.
constexpr auto EARTH = "/usr/share/xplanet/images/earth.jpg";

// Returns the folder so that this can run inside the database's initializer, before the database
// is opened. create_directories is true just when it made the folder, so one that was there before
// keeps its permissions.
fs::path prepareDataFolder(const fs::path& folder)
{
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);
    // A save cut short by a kill or a power cut leaves its temporary file, which nothing else will ever remove.
    removeUnfinishedWrites(folder);
    return folder;
}

/// Installed, the data lie apart from the users' folder, which is the prefix's share/vistrel when that is ~/.local.
fs::path installedData(const fs::path& prefix)
{
    // With the error code, a folder that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    const auto installed = prefix / "share/vistrel-program";
    return fs::is_directory(installed, ignored) ? installed : prefix / "share/vistrel";
}

} // namespace

// The prefix is two steps up from the program: /usr/bin/x gives /usr. The broker's callback
// reaches accounts through this, so accounts must be built before the broker and outlive it.
Services::Services(Options given)
    : options(std::move(given)),
      shareDir(installedData(fs::read_symlink("/proc/self/exe").parent_path().parent_path())),
      database(prepareDataFolder(options.dataDir) / "vistrel.sqlite"),
      blobs(options.dataDir / "blobs"),
      accounts(std::make_unique<AccountStore>(database, options.limits)),
      mapTiles(std::make_unique<MapTiles>(shareDir / "media/map", EARTH, options.dataDir / "map/tiles")),
      places(std::make_unique<Places>(shareDir / "media/map/places.csv", options.dataDir / "map/places.sqlite")),
      taviro(std::make_unique<taviro::Broker>(
          [](const std::string& line) { std::cerr << line + "\n"; },
          taviro::Broker::Rules{.signedIn =
                                    [this](std::int64_t id, const std::string& key) {
                                        const auto user = accounts->signedIn(id, key);
                                        return user && user->active && user->acceptedTerms;
                                    },
                                .pupilsPerDevice = options.limits.pupilsPerDevice,
                                .newNamesPerMinute = options.limits.pupilsPerDevice,
                                .namesPerPage = options.limits.namesPerPage,
                                .pupilsPerGroup = options.limits.pupilsPerGroup,
                                .wrongCodesPerSource = options.limits.wrongGroupCodes,
                                .joinsPerSource = options.limits.groupJoins})),
      mailDelivery(options.mailRelay
                       ? std::make_unique<MailDelivery>(options.dataDir, *options.mailRelay,
                                                        [](const std::string& line) { std::cerr << line + "\n"; })
                       : nullptr)
{
    // The routes come last, since these functions are given the whole object.
    addAccountRoutes(*this);
    addConfigurationRoutes(*this);
    addConversionRoutes(*this);
    addFileRoutes(*this);
    addMapRoutes(*this);
    addMediaRoutes(*this);
    addPageRoutes(*this);
    addRecognitionRoutes(*this);
    taviro::addPupilPageRoutes(*this);
    addUsageRoutes(*this);
}

void Services::addRoutes(std::initializer_list<std::pair<const char*, Handler>> routes)
{
    // The closure keeps a bare pointer to this object, which holds because the router is its
    // member.
    for (const auto& route : routes)
        router.add(route.first,
                   [this, handler = route.second](const Request& request) { return handler(*this, request); });
}

void Services::addLoopRoutes(std::initializer_list<std::pair<const char*, Handler>> routes)
{
    for (const auto& route : routes)
        router.addOnLoop(route.first,
                         [this, handler = route.second](const Request& request) { return handler(*this, request); });
}

// Defined here, where the types that the header merely declares are complete, as the unique_ptr
// members need to delete them.
Services::~Services() = default;

// A wrong key, an inactive account and terms not yet accepted get the same refusal.
User Services::requireUser(const Request& request)
{
    const auto user = accounts->signedIn(request.integer("user_id"), request.field("user_key"));
    if (!user || !user->active || !user->acceptedTerms)
        throw Refusal(403, "You are not signed in.");
    return *user;
}

} // namespace vistrel::services
