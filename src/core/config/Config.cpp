/*
 * Fills and reads the static values that the whole program shares. useVariant() comes first,
 * because init() depends on tabletVersion; init() then copies the start-up configuration into the
 * fields. The server's replies arrive later through setData() and fillVistrelDataConfig(), and the
 * lookups search what those have stored. The two lists of weak entries let a change of language or
 * a logout reach objects that Config does not own.
 */
#include "core/config/Config.h"

#include "core/config/UserConfig.h"
#include "platform/display/Stage.h"
#include "platform/object/UncaughtErrors.h"
#include <QSysInfo>

namespace vistrel {

namespace {

// Gives a copy of the first match, which stays valid when the list is replaced, or nothing if
// there is none.
template <class Model, class Predicate>
std::optional<Model> firstOf(const std::vector<Model>& models, Predicate matches)
{
    const auto found = std::ranges::find_if(models, matches);
    return found == models.end() ? std::nullopt : std::optional(*found);
}

template <class Model>
std::vector<Model> modelsOf(const QJsonValue& list)
{
    std::vector<Model> models;
    for (const QJsonValue entry : list.toArray())
        models.push_back(Model::fromJson(entry.toObject()));
    return models;
}

template <class Contract>
void callAll(std::vector<Weak<Contract>>& entries, void (Contract::*operation)())
{
    std::erase(entries, nullptr);
    // Walks over a copy, because a call may build objects that append themselves to the list,
    // which could move its elements. Each entry is tested again, as an earlier call may have ended
    // the life of a later one.
    for (const auto& entry : std::vector(entries)) {
        if (entry)
            guarded([&] { (*entry.*operation)(); });
    }
}

} // namespace

void Config::useVariant(Variant chosen)
{
    variant = chosen;
    tabletVersion = variant == Variant::Tablet;
    multiTouchWriting = toolLoadingAtStartEnabled = !tabletVersion;
    minimumBrushStartSize = menuYcolumnSpacing = tabletVersion ? 4 : 2;
    // Provisional: init() replaces it with the name it is given. The web variant also starts out
    // as the desktop here.
    device = tabletVersion ? QString() : Devices::DESKTOP;
}

void Config::init(const QString& deviceName, const QJsonObject& startUp)
{
    const auto take = [&](std::initializer_list<std::pair<const char*, QString*>> keys) {
        for (const auto& [key, value] : keys)
            *value = toText(startUp[key]);
    };
    vistrelID = toInt(startUp["vistrelID"]);
    device = deviceName;
    pageParameters = startUp["pageParameters"].toObject();
    // Elsewhere both system flags become false, whatever the system reports; isWindows is true
    // until then.
    const bool onComputer = device == Devices::DESKTOP || device == Devices::WEB;
    isWindows = onComputer && QSysInfo::productType() == "windows";
    isMac = onComputer && QSysInfo::productType() == "macos";
    // On other devices these keys are not read, and the fields keep the values they had.
    if (device == Devices::DESKTOP)
        take({{"hostAppVersion", &hostAppVersion},
              {"annotateSWFURL", &annotateSWFURL},
              {"screenshotToolURL", &annotateScreenShotURL},
              {"drawSWFURL", &drawSWFURL},
              {"touchTableToken", &touchTableToken},
              {"touchTableDownloadURL", &touchTableDownloadURL}});
    take({{"version", &version},
          {"baseDomainURL", &BASEDOMAINURL},
          {"baseDataURL", &BASEDATAURL},
          {"configLocation", &BASELOCATIONCONFIG},
          {"toolsLocation", &BASELOCATIONTOOLS},
          {"mediaQueryUrl", &MEDIAQUERYURL},
          {"toolAssetsLocation", &TOOLASSETSLOCATION},
          {"saveProfileCall", &saveProfileCall},
          {"editProfileURL", &editProfileURL},
          {"appStoreURL", &appStoreURL},
          {"userPreferencesCall", &userPreferencesCall},
          {"userToolsCall", &toolsCountCall},
          {"exportIWBCall", &exportIWBCall},
          {"assetsSWFURL", &assetsSWFURL},
          {"logURL", &logURL},
          {"vistrelDataConfigCall", &VISTRELDATACONFIGCALL}});
    // The tablet has a fixed plug-in folder and ignores the one in the configuration.
    BASELOCATIONPLUGIN = tabletVersion ? "/plugins/" : toText(startUp["pluginLocation"]);
    // An id of 12 gives "cid12_".
    assetsCacheId = "cid" + toText(startUp["assetsCacheId"]) + '_';
    useYouTubeFallBack = toBool(startUp["useYouTubeFallBack"]);
}

QString Config::getConfigURLVars()
{
    return "device=" + encodeURIComponent(device) + "&version=" + encodeURIComponent(version);
}

QString Config::dataURL(const QString& callPath)
{
    // No separator is added: the base must end where the locale begins, and the call path brings
    // its own slash. With locale "en", "/ttt/list" becomes the base followed by "en/ttt/list".
    return BASEDATAURL + encodeURIComponent(UserConfig::locale) + callPath;
}

bool Config::is4kMode()
{
    const Ref<Stage> stage = Stage::main();
    // Counts physical pixels: 1280 by 720 at a ratio of 2 is just enough. Without a stage the size
    // is invalid, -1 by -1, and the answer is false.
    const QSize pixels = stage ? stage->screenSize() * stage->pixelRatio() : QSize();
    return pixels.width() >= 2560 && pixels.height() >= 1440;
}

void Config::setData(const QJsonObject& reply)
{
    Data = reply.contains("result") ? reply["result"].toObject() : reply;
}

QString Config::setting(const QString& section, const QString& key)
{
    return toText(Data.value(section)[key]);
}

bool Config::fillVistrelDataConfig(const QJsonObject& reply)
{
    const QJsonValue result = reply["result"];
    // Both lists are tested before either is stored, so a reply that is refused leaves the old
    // pair together.
    if (!result["user_types"].isArray() || !result["locales"].isArray())
        return false;
    targetTypes = modelsOf<TargetTypeModel>(result["user_types"]);
    locales = modelsOf<LocaleModel>(result["locales"]);
    return true;
}

std::optional<TargetTypeModel> Config::getTargetTypeByID(int id)
{
    return firstOf(targetTypes, [&](const auto& type) { return type.id == id; });
}

std::optional<LocaleModel> Config::getLocaleByID(int id)
{
    return firstOf(locales, [&](const auto& locale) { return locale.id == id; });
}

std::optional<LocaleModel> Config::getLocaleByCode(const QString& code)
{
    return firstOf(locales, [&](const auto& locale) { return locale.code.compare(code, Qt::CaseInsensitive) == 0; });
}

void Config::resetLanguageOfAll()
{
    callAll(containsLanguageClasses, &IContainsLanguage::resetLanguage);
}

void Config::resetAllOnLogout()
{
    callAll(resetClassesOnLogout, &IResettable::reset);
}

} // namespace vistrel
