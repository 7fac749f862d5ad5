#include "preloader/view/SplashScreen.h"

#include "core/style/Fonts.h"
#include "preloader/forms/FormHolder.h"
#include "preloader/forms/FormLoggedIn.h"
#include "preloader/pupils/StudentGroupManagement.h"
#include "preloader/view/LanguagePicker.h"
#include "preloader/view/NewsHolder.h"
#include "preloader/view/PreloaderWebBrowser.h"
#include "preloader/view/RecentFilesHolder.h"
#include "preloader/view/SingleSignOnButtonHolder.h"
#include "preloader/view/TabBar.h"

namespace vistrel::preloader {

using enum FormTypes;

namespace {

constexpr QPointF NEWS_CORNER(624, 100);
constexpr auto BUILT_IN_FOOTER = "Zendrik Vistrel";

} // namespace

SplashScreen::SplashScreen(const Ref<PreloaderSharedConfig>& shared) : _shared(shared)
{
    graphics().beginFill(BaseStyles::colorBlue_15);
    graphics().drawRoundRectComplex(PANEL.x(), PANEL.y(), PANEL.width(), PANEL.height(), PANEL_CORNER, PANEL_CORNER,
                                    PANEL_CORNER, PANEL_CORNER);
    addChild(PreloaderStyle::picture("PreloaderBackground"));
    _footer = addChild(make<TextField>({.text = BUILT_IN_FOOTER,
                                        .format = BaseStyles::uiTextFormat().with({.size = 11}),
                                        .autoSize = AutoSize::Left}));
    _footer->setPosition(34, 580);
    _message = addChild(PreloaderStyle::paragraph(PreloaderStyle::getTextFormatNoConnection(), 600));
    _message->setVisible(false);
    _languages = addChild(make<LanguagePicker>(Callback<void()>(this, &SplashScreen::languageChosen)));
    _languages->setPosition(665, 46);
    _languages->setVisible(false);
    shared->loginErrorCallback = {this, [this](const QJsonObject& reply) {
                                      if (_mode == Mode::Terms)
                                          setMode(Mode::Login);
                                      if (_forms)
                                          _forms->activeForm()->processResult(reply);
                                  }};
}

void SplashScreen::build()
{
    const auto browser = make<PreloaderWebBrowser>(this, _shared);
    _tabs = addChild(make<TabBar>(_shared, Callback<void()>(this, &SplashScreen::tabChanged)));
    _tabs->setPosition(PANEL.x(), 100);
    _recent = addChild(make<RecentFilesHolder>(_shared, 600));
    _recent->setPosition(PANEL.x(), PANEL.bottom() - RecentFilesHolder::HEIGHT);
    _signOn = addChild(make<SingleSignOnButtonHolder>(_shared, browser));
    _signOn->setPosition(PANEL.x(), 453);
    _news = addChild(make<NewsHolder>(_shared));
    _news->setPosition(NEWS_CORNER);
    _forms = addChild(make<FormHolder>(
        {_shared, browser, {this, [this] { setMode(Mode::Login); }}, {this, [this] { setMode(_afterUpdate); }}}));
    _forms->setPosition(PANEL.x(), 100 + TabBar::HEIGHT);
    _schools = addChild(make<StudentGroupManagement>(_shared));
    _languages->raise();
    _languages->fill(_shared->availableLanguages, _shared->locale());
    _footer->setText(_shared->lang()["footer"].toString(BUILT_IN_FOOTER));
    // Where the service offers neither the locale nor its own default, the picker's choice is taken.
    if (!_languages->locale().isEmpty())
        languageChosen();
}

void SplashScreen::setMode(Mode mode, Mode afterUpdate)
{
    _mode = mode;
    _afterUpdate = afterUpdate;
    removeChild(_picture);
    _message->setVisible(mode == Mode::NoConnection);
    if (mode == Mode::NoConnection) {
        _languages->fill(LanguagePicker::offlineLanguages(), _shared->locale());
        _languages->setVisible(true);
        showPicture("PreloaderNoConnectionIcon", {PANEL.center().x(), 210});
        return showNoConnection();
    }
    if (!_forms)
        build();
    if (mode == Mode::Update)
        showPicture("PreloaderUpdateIcon", NEWS_CORNER + NewsHolder::PICTURE_BOX.center());
    if (mode == Mode::Login && _tabs->state() == TabBar::REGISTER)
        _tabs->setState(TabBar::LOGIN);
    _forms->showForm(formOfMode());
    update();
}

FormTypes SplashScreen::formOfMode() const
{
    if (_mode != Mode::Login)
        return _mode == Mode::Update ? UPDATEFORM : _mode == Mode::LoggedIn ? LOGGEDINFORM : TERMSANDCONDITIONSFORM;
    return _tabs->state() == TabBar::PUPIL      ? LOGINSTUDENTFORM
           : _tabs->state() == TabBar::REGISTER ? REGISTERFORM
                                                : LOGINFORM;
}

void SplashScreen::showNoConnection()
{
    // The faces have no bold of their own: the emphasis is the bold face of the message's family.
    _message->setHtmlText((_connectionProblem.isEmpty() ? LanguagePicker::offlineMessage(_languages->locale())
                                                        : _connectionProblem.toHtmlEscaped())
                              .replace("<b>", "<font face=\"" + BaseStyles::defaultFontRegular + Fonts::BOLD + "\">")
                              .replace("</b>", "</font>"));
    _message->setPosition(PANEL.center().x() - _message->width() / 2, 335 - _message->height() / 2);
}

void SplashScreen::showPicture(const QString& name, QPointF center)
{
    _picture =
        addChildAt(PreloaderStyle::picture(name), getChildIndex(_schools ? Ref<DisplayObject>(_schools) : _languages));
    _picture->setPosition(center - _picture->getBounds().center());
}

void SplashScreen::update()
{
    if (!_forms)
        return;
    const bool loggedIn = _mode == Mode::LoggedIn;
    const bool showsNews = _forms->activeForm()->showNews();
    const bool updateRequired = _mode == Mode::Update && _shared->updateType == PreloaderSharedConfig::Update::Required;
    _tabs->setVisible(_mode == Mode::Login);
    _signOn->setVisible(_mode == Mode::Login && showsNews);
    _languages->setVisible(!_shared->loggedIn);
    _schools->setVisible(!_shared->loggedIn && _shared->showStudentButton);
    _recent->setVisible(loggedIn);
    _recent->clear();
    if (loggedIn && _shared->vistrelLoaded) {
        _forms->formLoggedIn()->showReady();
        _recent->fill(_shared->recent);
    }

    const QJsonObject& lang = _shared->lang();
    _news->setVisible(showsNews && !updateRequired);
    if (_mode == Mode::Update && lang.contains("updateDescription"))
        _news->update(lang["updateDescription"].toObject());
    else
        _news->update(_shared->loggedIn
                          ? _shared->news
                          : lang[_forms->activeType() == REGISTERFORM ? "registerNews" : "news"].toObject());
}

void SplashScreen::updateLang()
{
    _footer->setText(_shared->lang()["footer"].toString(BUILT_IN_FOOTER));
    _languages->fill(_shared->availableLanguages, _shared->locale());
    _tabs->updateLang();
    _recent->updateLang();
    _signOn->updateLang();
    _schools->updateSchools();
    _forms->activeForm()->updateLang();
    if (_schools->takeMoveToStudentTab() && _shared->hasStudents())
        _tabs->setState(TabBar::PUPIL);
    else if (_tabs->state() == TabBar::PUPIL && !_shared->hasStudents())
        _tabs->setState(TabBar::LOGIN);
    // While the board is starting, the buttons and the recent files are not to show early.
    if (_mode == Mode::LoggedIn)
        _news->update(_shared->news);
    else
        update();
}

void SplashScreen::tabChanged()
{
    if (_mode != Mode::Login)
        return;
    _forms->showForm(formOfMode());
    update();
}

void SplashScreen::languageChosen()
{
    if (_mode == Mode::NoConnection) {
        showNoConnection();
    } else if (_languages->locale() != _shared->locale()) {
        _shared->setLocale(_languages->locale());
        _shared->reloadLang();
    }
}

void SplashScreen::setProgress(int percentage, Duration time)
{
    _forms->formLoggedIn()->setProgress(percentage, time);
}

void SplashScreen::showLoadError(const Callback<void()>& onRetry, const QString& otherServer, const QString& failedAt)
{
    _forms->formLoggedIn()->showError(onRetry, otherServer, failedAt);
}

void SplashScreen::showConnectionProblem(const QString& problem)
{
    _connectionProblem = problem;
    if (_mode == Mode::NoConnection)
        showNoConnection();
}

QRectF SplashScreen::inputArea() const
{
    if (_news && _news->visible())
        return {PANEL.topLeft(), QPointF(NEWS_CORNER.x(), PANEL.bottom())};
    return PANEL;
}

void SplashScreen::showError(const QString& message)
{
    const auto line = addChild(make<TextField>(
        {.text = message, .format = {BaseStyles::defaultFontRegular, 17, 0x222222}, .autoSize = AutoSize::Left}));
    line->setPosition(PANEL.center() - line->getBounds().center());
}

} // namespace vistrel::preloader
