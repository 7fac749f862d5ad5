#pragma once

#include "core/constants/Devices.h"
#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "core/interfaces/lifecycle/IResettable.h"
#include "core/models/LocaleModel.h"
#include "core/models/TargetTypeModel.h"
#include "core/util/text/LanguageObject.h"
#include "platform/data/Xml.h"

namespace vistrel {

enum class Variant { Desktop, Tablet, Web };

/// The program-wide configuration: the variant's settings, the start-up configuration, what is found out at run time,
/// and the stores that the main object fills after each login.
class Config {
public:
    Config() = delete;

    /// Sets the variant's settings, before anything else is built. Until then they are the desktop's.
    static void useVariant(Variant variant);
    static inline Variant variant = Variant::Desktop;
    static inline bool tabletVersion = false;
    /// Whether several fingers may write at once.
    static inline bool multiTouchWriting = true;
    static inline int minimumBrushStartSize = 2;
    static inline int menuYcolumnSpacing = 2;
    static inline bool toolLoadingAtStartEnabled = true;
    static constexpr int frameRate = 30;
    /// Degrees within which the ruler and the set square snap.
    static constexpr double SNAPROTATIONOFFSET = 1.8;
    static inline const QString TOOLLOCALASSETSLOCATION = QStringLiteral("/tablet_assets/");
    /// Where the tablet variant finds the start-up configuration; a setting.
    static inline QString PRELOADERCONFIGURL;

    /// Takes the start-up configuration, once a run. It alone writes the values of this group.
    static void init(const QString& device, const QJsonObject& startUp);
    static inline QString device = Devices::DESKTOP;
    static inline int vistrelID = 0;
    static inline QString version, hostAppVersion;
    static inline bool isWindows = true, isMac = false;
    static inline QString annotateSWFURL, annotateScreenShotURL, drawSWFURL, assetsSWFURL;
    /// Every touch-table program is started with this token, and offered for download at this address.
    static inline QString touchTableToken, touchTableDownloadURL;
    static inline QString BASEDOMAINURL, BASEDATAURL, BASELOCATIONCONFIG, BASELOCATIONTOOLS, BASELOCATIONPLUGIN;
    static inline QString TOOLASSETSLOCATION = QStringLiteral("tools/");
    static inline QString MEDIAQUERYURL, editProfileURL, logURL;
    /// The program's page in the app store, for every device.
    static inline QString appStoreURL;
    static inline QString saveProfileCall, userPreferencesCall, toolsCountCall, exportIWBCall, VISTRELDATACONFIGCALL;
    static inline QString assetsCacheId = QStringLiteral("cid10_");
    static inline bool useYouTubeFallBack = false;
    static inline QJsonObject pageParameters;
    /// "device=…&version=…"
    static QString getConfigURLVars();
    /// The data service's address for a call path such as "/image/upload", in the user's locale.
    static QString dataURL(const QString& callPath);

    // Written at run time by the main object, multi-touch and the pen screen.
    static inline bool performanceMode = false;
    static inline bool fullScreen = false;
    /// The factor by which menus, flyouts and dialogs are scaled.
    static inline double appScale = 1;
    static inline int topBarMenuSize = 0;
    static inline bool SUPPORTSTOUCHPOINTS = false;
    static inline int MAXTOUCHPOINTS = 0;
    static inline bool hasPressure = false, hasActivePressure = false, zendrikTouchScreen = false;
    static inline bool isRetinaScreen = false;
    /// Whether the screen has at least 2560 by 1440 pixels.
    static bool is4kMode();

    /// The server configuration, with the plug-in configuration merged in.
    static inline QJsonObject Data;
    /// Keeps the reply's "result", or the reply itself if it has none.
    static void setData(const QJsonObject& reply);
    /// One value of the server configuration as text: `Config::setting("ITEMS", "IMAGEBYKEY")`.
    static QString setting(const QString& section, const QString& key);

    /// Replaced at every change of language; never empty.
    static inline Ref<LanguageObject> Lang = make<LanguageObject>();
    /// The text of that key in the user's language.
    static QString text(const QString& key) { return Lang->get(key); }
    static inline Xml fxgShapes;

    /// Takes the user types and locales. Gives false, and changes nothing, if the reply lacks either.
    static bool fillVistrelDataConfig(const QJsonObject& reply);
    static inline std::vector<TargetTypeModel> targetTypes;
    static inline std::vector<LocaleModel> locales;
    static std::optional<TargetTypeModel> getTargetTypeByID(int id);
    static std::optional<LocaleModel> getLocaleByID(int id);
    /// In any letter case.
    static std::optional<LocaleModel> getLocaleByCode(const QString& code);

    /// Views and controllers append themselves once, when they are built.
    static inline std::vector<Weak<IContainsLanguage>> containsLanguageClasses;
    static inline std::vector<Weak<IResettable>> resetClassesOnLogout;
    /// Call every entry that is still alive, in order. A fault in one does not stop the others.
    static void resetLanguageOfAll();
    static void resetAllOnLogout();
};

} // namespace vistrel
