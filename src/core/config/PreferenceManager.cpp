#include "core/config/PreferenceManager.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "platform/data/Json.h"
#include "platform/net/HttpTransfer.h"

namespace vistrel {

namespace {

constexpr auto SAVE_INTERVAL = 60s;

} // namespace

Ref<PreferenceManager> PreferenceManager::getInstance()
{
    static const auto instance = make<PreferenceManager>(Key());
    return instance;
}

QJsonObject PreferenceManager::defaultSettings()
{
    return {{"toolbarLiggend", false},
            {"toolPotloodColor", 0x000000},
            {"toolPotloodBrushSize", Config::minimumBrushStartSize},
            {"toolPenColor", 0x03083D},
            {"toolPenBrushSize", 10},
            {"toolMarkerColor", 0xFFD800},
            {"toolMarkerBrushSize", 14},
            {"toolLijnColor", 0x000000},
            {"toolLijnBrushSize", 3},
            {"toolShapeColor", 0x1F1F1F},
            {"toolShapeFillColor", 0x35DB00},
            {"toolShapeBrushSize", 4},
            {"toolsAgeFilter", "2_3_4_5_6_7_8_9_10_11_12"},
            {"linksVisible", false},
            {"toolMathColor", 0x000000},
            {"toolMathBrushSize", 10},
            {"toolTextColor", 0x000000},
            {"toolTextBrushSize", 10},
            {"viewMode", 0},
            {"canvasBorderVisible", true},
            {"keyboardCode", ""},
            {"showTaviroWelcomeWizard", true}};
}

void PreferenceManager::fill(const QJsonObject& settings)
{
    _settings = defaultSettings();
    for (const QString& key : _settings.keys()) {
        if (settings.contains(key))
            _settings[key] = settings[key];
    }
}

QJsonValue PreferenceManager::getProperty(const QString& key) const
{
    return _settings.contains(key) ? _settings[key] : QJsonValue();
}

void PreferenceManager::setProperty(const QString& key, const QJsonValue& value, bool forced)
{
    _settings[key] = value;
    if (forced || (Clock::millis() - _lastSave) * 1ms > SAVE_INTERVAL)
        return forceSave();
    EventLoop::cancelAll(this);
    EventLoop::delayedCall(SAVE_INTERVAL, {this, &PreferenceManager::forceSave});
}

void PreferenceManager::forceSave()
{
    EventLoop::cancelAll(this);
    _lastSave = Clock::millis();
    if (UserConfig::loggedIn) {
        const QJsonObject fields = UserConfig::withCredentials({{"preferences", jsonText(_settings)}});
        HttpTransfer::start(HttpRequest::post(Config::dataURL(Config::userPreferencesCall), fields), {});
    }
}

} // namespace vistrel
