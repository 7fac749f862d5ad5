/*
 * Fetches the configuration as a chain in which each reply is checked, stored in Config and then
 * followed by the next request. The order is server, data and plug-in configuration, then icons,
 * language and shapes, and later steps read settings that earlier ones stored. A run that is not
 * destroyed ends in onLoaded or onError.
 */
#include "board/shell/LoadChain.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/loaders/LoaderPool.h"
#include "core/log/Logger.h"
#include "platform/net/Secrets.h"
#include "platform/system/FileDialog.h"
#include "platform/system/Paths.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

namespace {

constexpr auto CONFIG_ERROR = "Vistrel config load error";

QString newLogID()
{
    // Joins the last nine digits of the millisecond clock to a random number: 1712345678901 with
    // 42 gives "345678901_42". The clock part repeats after about eleven and a half days.
    return QString("%1_%2").arg(Clock::now().toMSecsSinceEpoch() % 1'000'000'000).arg(Random::between(0, 999));
}

} // namespace

void LoadChain::start()
{
    // The logger comes first because the checks below already write to it.
    Logger::init(Config::logURL, newLogID());
    // This stops the chain before an address is built; the locale and target group later become
    // parts of file names as they stand.
    if (!UserConfig::hasSafeNames()) {
        Logger::logError(Logger::CONFIGLOADEDERROR, CONFIG_ERROR, "Vistrel::configLoadError");
        // Posting lets start() return to its caller before the error callback runs.
        return EventLoop::post(_options.onError);
    }
    // A school's configuration that names another server for the calls is its own mistake, which the teacher can pass
    // on: the sign-in that the calls carry goes to the services' own origin only.
    _otherServer.clear();
    // An empty address passes this check. One without a host, such as a bare word, is reported
    // whole, so that otherServer() is not empty after this failure.
    if (const QUrl calls(Config::BASEDATAURL); !Config::BASEDATAURL.isEmpty() && !Secrets::trusts(calls)) {
        _otherServer = calls.host().isEmpty() ? Config::BASEDATAURL : calls.host();
        Logger::logError(Logger::CONFIGLOADEDERROR, CONFIG_ERROR, "Vistrel::configOtherServer");
        return EventLoop::post(_options.onError);
    }
    loadJson(Config::BASELOCATIONCONFIG + '?' + Config::getConfigURLVars() + UserConfig::getConfigFixString(),
             &LoadChain::takeServerConfig, CONFIG_ERROR, "Vistrel::configLoadError");
}

void LoadChain::loadJson(const QString& url, JsonStep step, const char* errorMessage, const char* errorOrigin)
{
    // The callbacks run after this method has returned, so they capture by value. The two messages
    // are captured as bare pointers and must outlive the request, as literals do.
    const Callback<void()> fail{this, [=, this] {
                                    Logger::logError(Logger::CONFIGLOADEDERROR, errorMessage, errorOrigin);
                                    this->fail(url);
                                }};
    // A reply that is no object reaches the step as an empty one. Once destroy() has emptied the
    // options, the step is not run and nothing is reported.
    const auto take = [=, this](const QJsonValue& reply) {
        if (_options.onLoaded && !(this->*step)(reply.toObject()))
            fail();
    };
    // The configurations are bounded, but the tool and media lists that they hold make them larger than the start's.
    LoaderPool::getInstance()->uploadData({.url = url, .maxBytes = 16 * HttpRequest::CONFIGURATION_BYTES},
                                          LoaderPool::JSON, {this, take}, fail);
}

void LoadChain::loadXml(const QString& url, XmlStep step)
{
    // An empty file counts as a failed load. Unlike loadJson, this path writes no log entry.
    const auto take = [=, this](const Xml& file) {
        if (file && _options.onLoaded)
            (this->*step)(file);
        else
            fail(url);
    };
    LoaderPool::getInstance()->loadData(url, LoaderPool::XML, {this, take}, {this, [=, this] { fail(url); }});
}

void LoadChain::fail(const QString& url)
{
    const QUrl address(url);
    // Set before the callback, which can then read failedAt().
    _failedAt = address.isRelative()
                    ? Paths::resolve(url)
                    : address.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    _options.onError();
}

bool LoadChain::takeServerConfig(const QJsonObject& reply)
{
    // The lists may stand at the top or inside "result", but setData gets the whole reply either
    // way. SHAPES must be text because takeLanguage later loads from it.
    if (!(reply.contains("result") ? reply["result"] : reply)["LISTS"]["SHAPES"].isString())
        return false;
    Config::setData(reply);
    Logger::logLogin(UserConfig::userID, UserConfig::targetGroup, Config::device, Config::version,
                     "Vistrel::configLoadedComplete");
    loadJson(Config::dataURL(Config::VISTRELDATACONFIGCALL) + '?' + Config::getConfigURLVars() +
                 UserConfig::getURLVarsForURL(),
             &LoadChain::takeDataConfig, "Vistrel DATA config load error", "Vistrel::loadVistrelDataConfigError");
    return true;
}

bool LoadChain::takeDataConfig(const QJsonObject& reply)
{
    if (!Config::fillVistrelDataConfig(reply))
        return false;
    loadJson(QString("tablet_assets/config/config_plugin_%1_%2.json").arg(UserConfig::locale, UserConfig::targetGroup),
             &LoadChain::takePluginConfig, CONFIG_ERROR, "Vistrel::configPluginLoadedError");
    return true;
}

bool LoadChain::takePluginConfig(const QJsonObject& reply)
{
    // Only PLUGINS is required; the other two keys are copied without a check.
    if (!reply["PLUGINS"].isArray())
        return false;
    for (const char* key : {"PLUGINS", "PLUGINSLANGUAGE", "PLUGINSCONFIG"})
        Config::Data.insert(key, reply[key]);
    try {
        _options.loadIcons();
    } catch (const std::runtime_error& fault) {
        Logger::logError(Logger::ASSETSWFERROR, "Load Error", "Vistrel::assetSWFError");
        _failedAt = QString::fromUtf8(fault.what());
        _options.onError();
        // True although loading failed: the error has been reported here, and false would make
        // loadJson log it again, overwrite the failed address and call onError twice.
        return true;
    }
    loadXml("tablet_assets/language/vistrel_lang_" + UserConfig::locale + ".xml", &LoadChain::takeLanguage);
    return true;
}

void LoadChain::takeLanguage(const Xml& file)
{
    Config::Lang = make<LanguageObject>(file);
    QHash<QString, QString> dialogWords;
    for (const QString& key : FileDialog::wordKeys())
        dialogWords.insert(key, Config::Lang->get(key));
    FileDialog::setLanguage(UserConfig::locale, dialogWords);
    // Without an icon step, as in a later run, the chain ends here and the shapes already in
    // Config stay.
    if (_options.loadIcons)
        loadXml(Config::setting("LISTS", "SHAPES"), &LoadChain::takeShapes);
    else
        _options.onLoaded();
}

void LoadChain::takeShapes(const Xml& file)
{
    Config::fxgShapes = file;
    _options.onLoaded();
}

} // namespace vistrel
