/*
 * Takes the program from its launch to the first screen, and from there follows sign-ins, links
 * and refused addresses. The web page, tablet and desktop entries each set the device and end in
 * loadConfig(), whose reply fills the shared state in applyConfig(). Then either a known login is
 * verified or the texts are asked for, and the first texts to arrive let chooseScreen() pick the
 * mode. _firstScreenChosen divides the two phases: before it, events are only noted, and after it
 * they change the screen directly. Once a user is signed in, the board is loaded through
 * MainModule, unless an update is required first.
 */
#include "preloader/PreloaderDocClass.h"

#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "core/config/UserConfig.h"
#include "core/input/MouseInputControler.h"
#include "core/interfaces/startUp/DesktopHost.h"
#include "core/loaders/LoaderPool.h"
#include "core/util/data/ObjectUtils.h"
#include "core/util/text/LanguageObject.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/Secrets.h"
#include "platform/net/UrlMonitor.h"
#include "platform/system/Application.h"
#include "platform/system/Desktop.h"
#include "platform/system/HostingPage.h"
#include "platform/system/LocalStore.h"
#include "platform/system/SystemInfo.h"
#include "platform/text/TextField.h"
#include "preloader/LoginFlow.h"
#include "preloader/StudentGroupController.h"
#include "preloader/view/Backdrop.h"
#include "preloader/view/SplashScreen.h"
#include "widgets/keyboardInternational/VirtualKeyboardManager.h"
#include "widgets/ui/alerts/ZdAlert.h"

namespace vistrel {

using namespace preloader;
using Mode = SplashScreen::Mode;

namespace {

constexpr auto LOCALE_STORE = "vistrelSavedLang";

// A saved choice goes before the system's first language. A result shorter than four characters is
// dropped for the table: with "nl" as the system language it gives nl_NL. A language that the
// table lacks is returned bare, and applyConfig() replaces it if the services do not offer it.
QString startingLocale()
{
    static const QMap<QString, QString> byLanguage{{"da", "da_DK"}, {"nl", "nl_NL"}, {"en", "en_GB"}, {"de", "de_DE"},
                                                   {"sv", "sv_SE"}, {"no", "nb_NO"}, {"nb", "nb_NO"}};
    const QString locale =
        LocalStore(LOCALE_STORE).value("locale").toString(SystemInfo::languages().value(0).replace('-', '_'));
    return locale.size() >= 4 ? locale : byLanguage.value(SystemInfo::language(), SystemInfo::language());
}

SingleSignOnModel providerOf(const QJsonValue& entry)
{
    SingleSignOnModel model{toText(entry["url"]), toText(entry["action"]), entry["data"].toObject(),
                            toText(entry["icon"])};
    if (entry["locale"].isArray())
        model.locale = entry["locale"].toVariant().toStringList();
    return model;
}

QString systemQuery()
{
    return "os=" + escape(SystemInfo::operatingSystem());
}

// The milliseconds make each address a new one, so that a cache does not answer with an older
// reply. The leading ampersand means that it has to follow another parameter.
QString timeQuery()
{
    return "&ts=" + QString::number(Clock::now().toMSecsSinceEpoch());
}

} // namespace

PreloaderDocClass::PreloaderDocClass(const Ref<Stage>& stage, QJsonObject pageParameters,
                                     MainModule::Factory createMainModule)
    : _pageParameters(std::move(pageParameters)), _createMainModule(std::move(createMainModule))
{
    // The presence of the parameter decides, whatever its value.
    const bool web = _pageParameters.contains("webMode");
    stage->addChild(this);
    MouseInputControler::getInstance(stage);
    HostingPage::call("setDocumentTitle", {"Zendrik Vistrel"});

    _shared->setLocale(startingLocale());
    // Outside a web page the choice is stored for the next start. Until the configuration is there
    // the address of the texts is unknown, so the request is left to ensureFirstScreen().
    _shared->reloadLang = {this, [this, web] {
                               if (!web)
                                   LocalStore(LOCALE_STORE).setValue("locale", _shared->locale());
                               if (!_configuration.isEmpty())
                                   loadLanguage();
                           }};
    _shared->downloadUpdateCallback = {this,
                                       [this] { Desktop::openWebAddress(toText(_shared->lang()["updateLink"])); }};
    // reloadLang is handed on here and has to be set before this line.
    _shared->studentGroupController = _schools = make<StudentGroupController>(_shared->reloadLang);
    _schools->init(toText(_pageParameters["schoolkeys"]));
    // A refused attempt leads to ensureFirstScreen(), because applyConfig() asks for no texts
    // itself while a login is being verified. Without it the start would end there.
    _logins = make<LoginFlow>(_shared, !web,
                              LoginFlow::Listener{{this, &PreloaderDocClass::signedIn},
                                                  {this, &PreloaderDocClass::signedOut},
                                                  {this, &PreloaderDocClass::termsRequired},
                                                  {this, &PreloaderDocClass::ensureFirstScreen}});
    _logins->setState(toText(_pageParameters.value("state")));

    _backdrop = addChild(make<Backdrop>());
    _view = addChild(make<SplashScreen>(_shared));
    Secrets::setOnRefused({this, &PreloaderDocClass::refused});
    _mainModule = make<MainModule>(this, _view, _shared, _logins,
                                   MainModule::OnLinkLogin{this, &PreloaderDocClass::offerLinkLogin});
    stage->addEventListener(Event::RESIZE, {this, &PreloaderDocClass::fitToStage});
    fitToStage();
    // Comes last, since startWeb() uses the view and the login flow made above.
    if (web)
        startWeb();
}

void PreloaderDocClass::startWeb()
{
    _device = Devices::WEB;
    if (!_pageParameters.contains("urlPreloaderConfig"))
        return _view->showError("Het adres van de configuratie is niet van de pagina ontvangen.");
    // Queued before the configuration is asked for, so that start() finds it and verifies it. Both
    // parameters have to be there.
    if (_pageParameters.contains("user_id") && _pageParameters.contains("user_key"))
        _logins->queue(toInt(_pageParameters["user_id"]), toText(_pageParameters["user_key"]));
    _configPrefix = toText(_pageParameters["urlPreloaderConfig"]);
    loadConfig();
}

void PreloaderDocClass::tabletInit(const QString& startupConfigBase, const Ref<IVistrelPreloaderBridge>& mainObject,
                                   const QString& device)
{
    _device = device;
    // The tablet's main object exists already, so this factory hands it out in place of the one
    // given to the constructor.
    _createMainModule = {this, [mainObject] { return mainObject; }};
    _configPrefix = startupConfigBase + "preloader/" + device + '/';
    fitToStage();
    loadConfig();
}

// The configuration is not loaded here but at the first launch event, so that the state and school
// keys in its arguments are in place before the first request.
void PreloaderDocClass::hostInit(const Ref<IVistrelHostBridge>& hostBridge)
{
    _device = Devices::DESKTOP;
    _hostBridge = hostBridge;
    Application::getInstance()->addEventListener(InvokeEvent::INVOKE, {this, &PreloaderDocClass::invoked});
}

void PreloaderDocClass::invoked(InvokeEvent& launch)
{
    // A launch with id=7 is kept as "zendrikvistrel:id=7", and one whose first argument gives no
    // keys is kept as it stands. There is one place for it, so a later document replaces an
    // earlier one that still waits.
    const QMap<QString, QString> keys = ObjectUtils::parseSchemeArgumentsUrl(launch.arguments.value(0));
    if (keys.contains("state"))
        addState(keys["state"]);
    if (keys.contains("schoolkeys"))
        addStudentSchools(keys["schoolkeys"]);
    if (keys.contains("checkAutoLogin"))
        offerLinkLogin(toInt(keys["userID"]), keys["userKey"]);
    // A document waits for the board, which takes the launches over once it exists.
    if (keys.contains("id"))
        _documentLaunch = {"zendrikvistrel:id=" + keys["id"], launch.currentDirectory};
    else if (keys.isEmpty() && !launch.arguments.isEmpty())
        _documentLaunch = {launch.arguments.front(), launch.currentDirectory};
    // Later launches only update what is kept above; the first alone starts the loading.
    if (!std::exchange(_firstInvokeReceived, true)) {
        _hostBridge->firstInvokeReceived();
        loadConfig();
    }
}

void PreloaderDocClass::loadConfig()
{
    // Ends the watch that an earlier failure began. The monitor's listener gets here through a
    // delayed call, so the monitor is not destroyed while it is still reporting.
    destroyAndReset(_monitor);
    if (_hostBridge)
        _hostBridge->loadConfig({this, &PreloaderDocClass::applyConfig}, {this, &PreloaderDocClass::configFailed});
    else
        LoaderPool::getInstance()->uploadData({.url = _configPrefix + VERSION + '?' + systemQuery() + timeQuery(),
                                               .maxBytes = HttpRequest::CONFIGURATION_BYTES},
                                              LoaderPool::JSON, {this, &PreloaderDocClass::applyConfig},
                                              {this, &PreloaderDocClass::configFailed});
}

// Reached when the configuration cannot be had, when its reply holds no result object, and when
// the first texts fail. A web page stays at the message; elsewhere a monitor waits for the server
// and loads again.
void PreloaderDocClass::configFailed()
{
    _view->setMode(Mode::NoConnection);
    tellCertificateProblem();
    if (_device == Devices::WEB)
        return;
    _monitor = make<UrlMonitor>(Config::PRELOADERCONFIGURL, 2s);
    _monitor->addEventListener(UrlMonitor::STATUS,
                               {this, [this] {
                                    // The pause, which doubles up to a minute, keeps a server that answers
                                    // rubbish from being asked without end.
                                    if (_monitor->available()) {
                                        _monitor->stop();
                                        // The count starts at 0 and gives 1 s, then 2 s and 4 s.
                                        // From 6 on the shift gives 64 s, which is cut to 60 s.
                                        // applyConfig() sets the count back once a usable reply
                                        // has come.
                                        const Duration pause = 1s * (1 << std::min(_configFailures++, 6));
                                        EventLoop::delayedCall(std::min(pause, Duration(60s)),
                                                               {this, &PreloaderDocClass::loadConfig});
                                    }
                                }});
    _monitor->start();
}

void PreloaderDocClass::applyConfig(const QJsonValue& reply)
{
    if (!reply["result"].isObject())
        return configFailed();
    const QJsonValue result = reply["result"];
    _configFailures = 0;
    // This copy goes to the login flow and later to the board, so what they need besides the
    // service's own fields is added to it here.
    _configuration = result.toObject();
    _configuration["version"] = VERSION;
    _configuration["pageParameters"] = _pageParameters;
    if (_hostBridge)
        _configuration["hostAppVersion"] = _hostBridge->version();

    // The password goes to the address of the calls: one that is not the services' own gives way to theirs.
    _shared->baseURL = toText(result["baseDataURL"]);
    if (!Secrets::trusts(QUrl(_shared->baseURL))) {
        refused(_shared->baseURL);
        _shared->baseURL = Config::PRELOADERCONFIGURL;
    }
    _shared->registerCall = toText(result["registerCall"]);
    _shared->reactivateCall = toText(result["reactivateCall"]);
    _shared->passwordForgottenCall = toText(result["passwordForgottenCall"]);
    // The lists are emptied because this can run again after the first texts have failed; the
    // entries would otherwise appear twice.
    _shared->availableLanguages.clear();
    for (const QJsonValue entry : result["LOCALES"].toArray())
        _shared->availableLanguages.push_back(LocaleModel::fromJson(entry.toObject()));
    _shared->singleSignOnModels.clear();
    for (const QJsonValue entry : result["SSO"].toArray())
        _shared->singleSignOnModels.push_back(providerOf(entry));
    // Has to follow the filling of the languages, which offersLocale() searches. The default
    // itself is not checked against them.
    if (!offersLocale(_shared->locale()))
        _shared->setLocale(toText(result["defaultLanguage"]));

    if (!_logins->start(_configuration))
        ensureFirstScreen();
}

// Only the offered code is converted, so the argument has to be in lower case: nl_nl matches an
// offered nl_NL.
bool PreloaderDocClass::offersLocale(const QString& locale) const
{
    return std::ranges::any_of(_shared->availableLanguages,
                               [&](const LocaleModel& each) { return each.code.toLower() == locale; });
}

// Several events can end here before any texts have come. A count of 0 means that no request is
// under way, so just one of them sends it, and takeLanguage() carries on from the reply.
void PreloaderDocClass::ensureFirstScreen()
{
    if (_languageRequest == 0)
        loadLanguage();
}

void PreloaderDocClass::loadLanguage()
{
    QString query = QString("?version=%1&device=%2&").arg(VERSION, _device) + systemQuery();
    if (_languageRequest > 0)
        query += timeQuery();
    if (!_schools->schoolKeys().isEmpty())
        query += "&schoolkeys=" + encodeURIComponent(_schools->schoolKeys());
    // Replies can arrive out of order. If request 2 goes out while 1 is still open, the reply to 1
    // no longer equals the count and is dropped, so the language chosen last wins.
    const auto take = [this, request = ++_languageRequest](const QJsonValue& reply) {
        if (request == _languageRequest)
            takeLanguage(reply);
    };
    // Once a screen is showing, it simply keeps the texts it has. Before that, the count returns
    // to 0 so that ensureFirstScreen() asks again after the configuration has been reloaded.
    const auto failed = [this] {
        if (_firstScreenChosen)
            return;
        _languageRequest = 0;
        configFailed();
    };
    LoaderPool::getInstance()->loadData(_shared->address(toText(_configuration["preloaderLanguageCall"])) + query,
                                        LoaderPool::JSON, {this, take}, {this, failed});
}

void PreloaderDocClass::takeLanguage(const QJsonValue& reply)
{
    _shared->setLang(reply["result"].toObject());
    // The first texts choose the screen, and later ones only refresh it. The flag is set before
    // the calls below, because askLinkLogin() and tellRefused() do nothing without it.
    if (std::exchange(_firstScreenChosen, true)) {
        _view->updateLang();
        // A sign-in sets the keyboard up itself, in the user's language.
        if (!_shared->loggedIn)
            setUpKeyboard();
        return;
    }
    chooseScreen();
    setUpKeyboard();
    askLinkLogin();
    tellRefused();
}

void PreloaderDocClass::chooseScreen()
{
    // _termsPending is taken and cleared only while nobody is signed in, so the terms are chosen
    // here once and a later call falls back to the login.
    const Mode mode = _shared->loggedIn                     ? Mode::LoggedIn
                      : std::exchange(_termsPending, false) ? Mode::Terms
                                                            : Mode::Login;
    _view->setMode(_shared->updateType == PreloaderSharedConfig::Update::None ? mode : Mode::Update, mode);
    // With an update that is not required, the board of a signed-in user still loads behind the
    // update screen.
    if (!_shared->loggedIn || _shared->updateType == PreloaderSharedConfig::Update::Required)
        return;
    // From here the board receives the launches. If this object still listened, the event sent
    // below would come back to invoked() and be stored again.
    Application::getInstance()->removeEventListeners(this);
    _mainModule->load(_createMainModule, {_device, _configuration, _hostBridge});
    // Sent after load(), when the board exists to receive it. Taking the launch out keeps the next
    // sign-in from opening the same document again.
    if (const auto launch = std::exchange(_documentLaunch, {})) {
        InvokeEvent event({launch->first}, launch->second);
        Application::getInstance()->dispatchEvent(event);
    }
}

void PreloaderDocClass::signedIn()
{
    const QString locale = UserConfig::locale.toLower();
    const bool changesLocale = locale != _shared->locale() && offersLocale(locale);
    // The locale is set first, since reloadLang() stores the one it finds and asks for texts.
    // ensureFirstScreen() below then sees that request and sends no second one.
    if (changesLocale) {
        _shared->setLocale(locale);
        _shared->reloadLang();
    }
    if (!_firstScreenChosen)
        return ensureFirstScreen();
    setUpKeyboard();
    chooseScreen();
}

void PreloaderDocClass::signedOut()
{
    if (!_firstScreenChosen)
        return ensureFirstScreen();
    _mainModule->hide();
    // After a logout from the board, MainModule::loggedOut() has already set this mode, so it is
    // not set again.
    if (_view->mode() != Mode::Login)
        _view->setMode(Mode::Login);
}

void PreloaderDocClass::termsRequired()
{
    // Without texts the terms cannot be shown yet, so chooseScreen() picks them up from this flag.
    _termsPending = !_firstScreenChosen;
    _firstScreenChosen ? _view->setMode(Mode::Terms) : ensureFirstScreen();
}

void PreloaderDocClass::setUpKeyboard()
{
    if (_device != Devices::WEB && _device != Devices::DESKTOP)
        return;
    // The user's own language counts once signed in, and the start screen's before that. For the
    // layout, a saved preference goes before the one in the user's configuration.
    const QString locale = UserConfig::loggedIn ? UserConfig::locale : _shared->locale();
    QString code = toText(PreferenceManager::getInstance()->getProperty("keyboardCode"));
    if (code.isEmpty())
        code = UserConfig::keyboard;
    if (_keyboard)
        _keyboard->reload(locale, code);
    else
        _keyboard = make<VirtualKeyboardManager>(stage(), locale, toText(_configuration.value("mediaQueryUrl")), code);
    // fitToStage() passes the scale only to a keyboard that exists, so a new one is told it here.
    _keyboard->stageScaled(_view->scaleX());
}

void PreloaderDocClass::fitToStage()
{
    const QSizeF room(stage()->stageWidth(), stage()->stageHeight());
    const QSizeF size = SplashScreen::SIZE;
    const bool largeTablet = Config::tabletVersion && stage()->screenSize().width() > 2000;
    const double smallest = largeTablet ? 2 : 1;
    // Were SIZE 800 by 600, a stage of 2400 by 1300 would give the smaller of 1.5 and 2.13, so
    // 1.5. A stage of 600 by 600 gives 0.375, which is raised to 1.
    const double wanted =
        std::max(smallest, std::min(room.width() / 2 / size.width(), (room.height() - 20) / size.height()));
    // The stage has the last word over the smallest scale: in the 600 by 600 example 1 is cut to
    // 0.7125, so that the view stays within 95% of the width and height.
    const double scale = std::min({wanted, room.width() * 0.95 / size.width(), room.height() * 0.95 / size.height()});
    const QSizeF free = room - (size + SplashScreen::MARGIN) * scale;
    _view->setScale(scale);
    _view->setPosition(std::round(free.width() / 2), std::round(free.height() / 2));
    // The panel is opaque inside its rounded corners, so the sky need not be painted there.
    constexpr double CORNER = SplashScreen::PANEL_CORNER;
    const QRectF covered = SplashScreen::PANEL.adjusted(CORNER, CORNER, -CORNER, -CORNER);
    // The covered part is in the view's own coordinates and is converted with its position and
    // scale, so both have to be set before this.
    _backdrop->cover(room, QRectF(_view->position() + covered.topLeft() * scale, covered.size() * scale));
    if (_keyboard)
        _keyboard->stageScaled(scale);
}

void PreloaderDocClass::requestClose(const Callback<void()>& onAgreed)
{
    _mainModule->requestClose(onAgreed);
}

void PreloaderDocClass::offerLinkLogin(int userID, const QString& userKey)
{
    // A newer link replaces one that is still waiting for the texts or the configuration.
    _linkLogin = {userID, userKey};
    askLinkLogin();
}

void PreloaderDocClass::askLinkLogin()
{
    // The question waits for the start screen's language, and the key's look-up for the configuration.
    if (!_firstScreenChosen || !_logins->started())
        return;
    const auto link = std::exchange(_linkLogin, {});
    if (!link)
        return;
    // A link signs in only with a code of the services' own sign-on, which serves once and is traded for a key. A
    // lasting key is refused: a mail, a chat or a browser's history would keep it. Even a code says nothing of who
    // pressed the link, since anyone with an account can have one made for it, so the teacher is asked first.
    const auto ask = [this](int userID, const QString& userKey) {
        _logins->lookUp(userID, userKey, {this, &PreloaderDocClass::askToSignInAs});
    };
    // The number in the link plays no part: the user and key looked up are those that the exchange
    // gives back.
    _logins->exchangeCode(link->second, {this, ask}, {this, &PreloaderDocClass::refuseLinkLogin});
}

void PreloaderDocClass::refuseLinkLogin()
{
    ZdAlert::show({.stage = stage(),
                   .description = TextField::escapeHtml(toText(_shared->lang()["linkSignInRefused"])),
                   .descriptionWidth = 360,
                   .buttons = {{toText(_shared->lang()["btnOK"])}}});
}

// The login is queued before the board is asked, because the logout is what sets it off. If the
// user refuses, the empty key forgets it; otherwise a later, ordinary logout would sign the other
// user in.
void PreloaderDocClass::switchTo(int userID, const QString& userKey)
{
    // The board asks in its turn, since its unsaved work would be lost.
    _logins->queue(userID, userKey);
    _mainModule->logoutForAnotherUser({this, [this] { _logins->queue(0, {}); }});
}

void PreloaderDocClass::askToSignInAs(const QJsonObject& reply)
{
    const QJsonValue user = reply["result"];
    const int userID = toInt(user["id"]);
    // The link names whoever is signed in already, so there is nothing to ask.
    if (_shared->loggedIn && _shared->userID == userID)
        return;
    // The account is named by the address that the services verified when it was activated: a full name is
    // whatever its owner chose, and a stranger can register under a teacher's. An account without one is a pupil's.
    const QString address = toText(user["email"]).trimmed();
    if (address.isEmpty())
        return refuseLinkLogin();
    // Whether someone is signed in is read when the button is pressed, since that can change while
    // the question is open. With a user present the board has to log out first, and without one
    // the reply is admitted directly.
    const auto accept = [this, reply, userID, key = toText(user["key"])] {
        _shared->loggedIn ? switchTo(userID, key) : _logins->admitLookedUp(reply);
    };
    const QString cancel = toText(_shared->lang()["btnCancel"]);
    // Saying no is the first answer, and the only one that does not change the account.
    ZdAlert::show({.stage = stage(),
                   .title = _shared->loggedIn
                                ? toText(_shared->lang()["linkSignInNotYours"]).replace("%1", UserConfig::email)
                                : QString(),
                   .description = TextField::escapeHtml(toText(_shared->lang()["linkSignInQuestion"]))
                                      .replace("%1", TextField::escapeHtml(address)),
                   .descriptionWidth = 360,
                   .buttons = {{cancel}, {toText(_shared->lang()["btnLogin"]), {this, accept}}}});
}

void PreloaderDocClass::tellCertificateProblem()
{
    const QString host = QUrl(Config::PRELOADERCONFIGURL).host();
    const auto problem = HttpTransfer::certificateProblemOf(host);
    // A configuration too large to take is the server's fault, not the network's.
    const bool tooLarge = HttpTransfer::grewPastItsBound(_configPrefix);
    if (problem == HttpTransfer::CertificateProblem::None && !tooLarge)
        return _view->showConnectionProblem({});
    // The services' own texts cannot be had: the program's are on this computer.
    const QString locale = _shared->locale().left(2) + '_' + _shared->locale().mid(3).toUpper();
    const auto take = [this, host, problem](const XmlReply& file) {
        const auto texts = make<LanguageObject>(static_cast<const Xml&>(file));
        // Certificate problems go before the size. With both absent the function has returned
        // above, so None here means that the configuration was too large.
        const QString key = problem == HttpTransfer::CertificateProblem::OtherName ? "certificateForAnotherName"
                            : problem == HttpTransfer::CertificateProblem::None    ? "configurationTooLarge"
                                                                                   : "certificateNotTrusted";
        if (texts->hasProperty(key))
            _view->showConnectionProblem(texts->get(key).replace("%1", host));
    };
    // A locale of nl_nl asks for vistrel_lang_nl_NL.xml. No failure handler is given, so without
    // the file the no-connection screen stays as it is.
    LoaderPool::getInstance()->loadData("tablet_assets/language/vistrel_lang_" + locale + ".xml", LoaderPool::XML,
                                        {this, take});
}

void PreloaderDocClass::refused(const QString& address)
{
    if (_refused.contains(address))
        return;
    // _refused remembers what has been reported, so that a repeated refusal is told once. _untold
    // holds what still waits for the texts.
    _refused.append(address);
    _untold.append(address);
    tellRefused();
}

void PreloaderDocClass::tellRefused()
{
    if (!_firstScreenChosen)
        return;
    // The waiting list is emptied as it is read, so an address is not shown again at the next
    // call.
    for (const QString& address : std::exchange(_untold, {}))
        ZdAlert::show({.stage = stage(),
                       .description = toText(_shared->lang()["addressRefused"]).replace("%1", address),
                       .buttons = {{toText(_shared->lang()["btnOK"])}}});
}

// Keys from the first launch are handed over before invoked() calls loadConfig(), and so ahead of
// the first request for texts, whose query reads schoolKeys().
void PreloaderDocClass::addStudentSchools(const QString& keys)
{
    _schools->addSchoolKeys(keys, _firstScreenChosen, preloader::StudentGroupController::Keep::ForThisRun);
}

void PreloaderDocClass::addState(const QString& state)
{
    _logins->setState(state);
}

} // namespace vistrel
