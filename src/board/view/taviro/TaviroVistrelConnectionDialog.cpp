/*
 * Shows one window whose pages follow a group from waiting for a connection, through its code and
 * its first pupils, to its end. Nothing is built until openWindow(), roomCreated() or
 * openNoMembersPage() first calls setupUI(), so a language change or logout before that has no
 * effect. gotoPage() records the active page and sets the window's size for it, and
 * updateUserCount() and closeWaitingPage() decide by that record. Clicks and window events go out
 * through the callbacks in _options, but a closing marked by _silentClose is not reported.
 */
#include "board/view/taviro/TaviroVistrelConnectionDialog.h"

#include "board/view/taviro/TaviroVistrelFlyOutUI.h"
#include "core/config/Config.h"
#include "core/interfaces/controls/IIconsIntFace.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/system/Desktop.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/pages/ZdSimplePageManager.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace vistrel {

namespace {

constexpr double PADDING = 5;
// The width between the two paddings, which is the window's width less 10. The pages lay
// themselves out from 0 to this width.
constexpr double CONTENT_WIDTH = TaviroVistrelConnectionDialog::WINDOW.width() - 2 * PADDING;
constexpr double MEMBERS_WIDTH = TaviroVistrelConnectionDialog::NO_MEMBERS_WINDOW.width() - 2 * PADDING;
constexpr double GAP = 5;

/// The count of pupils in, with at least two digits, as every count of the classroom's screens.
QString participantsText(int count)
{
    // Pads without cutting: 0 gives "00", 7 gives "07" and 125 stays "125".
    return Config::text("numberOfActiveParticipants") + " " + QString::number(count).rightJustified(2, '0');
}
constexpr double BUTTON_HEIGHT = ZdButton::DEFAULT_HEIGHT;
/// The buttons along the bottom of the standard window's content.
constexpr double BOTTOM_ROW = TaviroVistrelConnectionDialog::WINDOW.height() - 2 * PADDING - BUTTON_HEIGHT;
// Two buttons of this width and the gap between them fill the row exactly.
constexpr double HALF_WIDTH = (CONTENT_WIDTH - GAP) / 2;
constexpr double TITLE_Y = 4, TITLE_SIZE = 16, TEXT_SIZE = 12, CODE_SIZE = 26, CODE_BOX_HEIGHT = 40;
constexpr double LOADING_SIZE = 70;
/// Of the info's numbered lines: wrapped lines hang under the text, not under the number.
constexpr double HANGING_INDENT = 20, INFO_GAP = 6, INFO_BOTTOM = 10;
constexpr double GROUP_CLOSED_BOTTOM = 12;
constexpr Duration INFO_FADE = 0.8s;

Ref<ZdLabelSizeColor> textLabel(double width, Rgb color = BaseStyles::colorGrey, TextAlign align = TextAlign::Center)
{
    return make<ZdLabelSizeColor>(
        {.size = TEXT_SIZE, .color = color, .width = width, .multiline = true, .align = align});
}

/// Where the pupils join: the pupils' page beside the broker, or else on the services.
QString pupilsPage()
{
    // A missing or empty PORTS list gives an empty object here, not an error, so the choice below
    // falls through to the services' address.
    const QJsonObject taviro = Config::Data["TAVIRO"].toObject();
    const QJsonObject port = taviro["PORTS"].toArray().at(0).toObject();
    const QString server = taviro["SERVER"].toString();
    if (!server.isEmpty() && port.contains("PORT")) {
        const QJsonValue secure = port["SECURE"];
        // The setting may be a JSON boolean or a string in either case of letters: true, "true"
        // and "TRUE" all choose https, while a missing value chooses http.
        const bool tls = secure.isBool() ? secure.toBool() : secure.toString().toUpper() == "TRUE";
        const QJsonValue number = port["PORT"];
        // The port too may be a number or a string. A number goes through an integer, so 8080 is
        // written as "8080" with no decimals or exponent.
        const QString portText = number.isDouble() ? QString::number(number.toInteger()) : number.toString();
        return (tls ? "https://" : "http://") + server + ":" + portText + "/taviro";
    }
    const QUrl services(Config::Data["CONSTANTS"].toObject()["BASEURL"].toString());
    // Keeps the scheme, host and port of the base address and drops its path, query and fragment,
    // so the pupils' path starts at the root of the host.
    return services.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString() + "/taviro";
}

QString withColon(const char* key)
{
    return Config::text(key) + ":";
}

} // namespace

TaviroVistrelConnectionDialog::TaviroVistrelConnectionDialog(const Options& options) : _options(options)
{
    // Registered before any window exists, so Config may call resetLanguage() or reset() while
    // there is nothing to update. Both come to a check of _built for that reason.
    Config::containsLanguageClasses.emplace_back(this);
    Config::resetClassesOnLogout.emplace_back(this);
}

Ref<Stage> TaviroVistrelConnectionDialog::theStage() const
{
    // The stage may be absent from the options or gone by now; the program's main stage then takes
    // the window.
    if (const Ref<Stage> stage = _options.stage)
        return stage;
    return Stage::main();
}

void TaviroVistrelConnectionDialog::setupUI()
{
    // Builds once, however many entry points call it. The flag is already true while the pages are
    // being built, and resetLanguage() below depends on that, as it returns at once while _built
    // is false.
    if (std::exchange(_built, true))
        return;
    _pages = make<ZdSimplePageManager>();
    _window =
        make<ZdWindowPanel>({.width = WINDOW.width(),
                             .height = WINDOW.height(),
                             .draggable = false,
                             .hasCloseButton = true,
                             .padding = PADDING,
                             .actOnResize = true,
                             .modal = ZdWindowPanel::ModalBackground{.color = BaseStyles::colorWhite, .alpha = 0.3},
                             // The buttons' own blue and yellow, as the page's buttons and the menus' close buttons.
                             .closeButtonStyle = {},
                             .cornerStyle = 2});
    _window->setName("taviroConnectionDialog");
    _window->setOnOpen({this, &TaviroVistrelConnectionDialog::windowOpened});
    _window->setOnClose({this, &TaviroVistrelConnectionDialog::windowClosed});
    _holder = make<Sprite>();
    // The holder must exist before the build methods run, because makePage() puts each page's
    // sprite into it and registers the sprite with _pages.
    _window->addMC(_holder);

    buildGetConnection();
    buildGroupCreated();
    buildNoConnection();
    buildGroupClosed();
    buildNoMembers();
    // Comes after all five build methods, since it writes to labels and buttons on each of the
    // pages.
    resetLanguage();
    // Works out the stopped page's height from its button row. The row lies at 4 + 26 + 24 = 54,
    // so the height is 5 + 54 + 12 = 71 plus the height of a button.
    _groupClosedHeight = PADDING + _restart->y() + BUTTON_HEIGHT + GROUP_CLOSED_BOTTOM;
    _pages->setActivePageByName(PAGEGETCONNECTION);
}

// Makes a hidden, empty page and registers it under its name. A width above 0 also gives it a
// title and a place in _titled, which resetLanguage() and centreTitles() go through; with 0 the
// page has neither. The width itself is used for nothing else.
TaviroVistrelConnectionDialog::Page TaviroVistrelConnectionDialog::makePage(const QString& name, double width)
{
    Page page{.sprite = _holder->addChild(make<Sprite>())};
    page.sprite->setName(name);
    page.sprite->setVisible(false);
    _pages->registerPage(page.sprite, name);
    if (width > 0) {
        page.title = page.sprite->addChild(make<ZdLabelSizeColor>(QString(), TITLE_SIZE, BaseStyles::colorBlue));
        page.title->setY(TITLE_Y);
        _titled.push_back(page);
    }
    return page;
}

// The place is in the page's own coordinates, where 0 is the left edge of the content and not of
// the window.
Ref<ZdButton> TaviroVistrelConnectionDialog::addButton(Sprite& page, const Callback<void()>& onClick, QRectF place)
{
    auto button = page.addChild(make<ZdButton>({.width = place.width(), .height = place.height(), .onClick = onClick}));
    button->setPosition(place.topLeft());
    return button;
}

Ref<TextField> TaviroVistrelConnectionDialog::codeBox(Sprite& page, double y, double width)
{
    // The box is drawn on the page's own graphics, so it lies behind the text field, which is a
    // child of the page.
    DrawRoundedBox::drawContentBox(page.graphics(), {0, y, width, CODE_BOX_HEIGHT},
                                   {.color = BaseStyles::colorGreen_10,
                                    .outlineColor = BaseStyles::colorGreen,
                                    .rounding = BaseStyles::cornerStyle4});
    auto code = page.addChild(make<TextField>({.text = NO_CODE,
                                               .format = {.font = BaseStyles::defaultFont,
                                                          .size = CODE_SIZE,
                                                          .color = BaseStyles::colorGreen,
                                                          .bold = true,
                                                          .align = TextAlign::Center},
                                               .width = width,
                                               .height = CODE_BOX_HEIGHT,
                                               .selectable = true}));
    // Centres the line of text in the box, not the field, which is as high as the box. The gutter
    // is taken off because the text starts that far below the field's top.
    code->setY(y + (CODE_BOX_HEIGHT - code->textHeight()) / 2 - TextField::GUTTER);
    return code;
}

void TaviroVistrelConnectionDialog::buildGetConnection()
{
    const auto page = makePage(PAGEGETCONNECTION, CONTENT_WIDTH);
    _waitText = page.sprite->addChild(textLabel(CONTENT_WIDTH));
    _waitText->setY(TITLE_Y + 26);
    _loading = page.sprite->addChild(make<ZdLoadingIcon>(_options.icons.get(), int(LOADING_SIZE)));
    _loading->setPosition((CONTENT_WIDTH - LOADING_SIZE) / 2, 62);
    _stopWaiting = addButton(*page.sprite, {this, &TaviroVistrelConnectionDialog::onStop},
                             {0, BOTTOM_ROW, CONTENT_WIDTH, BUTTON_HEIGHT});
}

void TaviroVistrelConnectionDialog::buildGroupCreated()
{
    const auto page = makePage(PAGEMASTERGROUPCREATED, CONTENT_WIDTH);
    _groupNumber = page.sprite->addChild(textLabel(CONTENT_WIDTH));
    _groupNumber->setY(TITLE_Y + 24);
    _code = codeBox(*page.sprite, 46, CONTENT_WIDTH);
    // The buttons follow the code box: 46 + 40 + 5 puts them at 91, and the info lines start 10
    // below the buttons.
    constexpr double ROW = 46 + CODE_BOX_HEIGHT + GAP;
    _ok = addButton(*page.sprite, {this, &TaviroVistrelConnectionDialog::closeWindow},
                    {0, ROW, HALF_WIDTH, BUTTON_HEIGHT});
    _info = addButton(*page.sprite, {this, &TaviroVistrelConnectionDialog::onGroupStartMoreInfo},
                      {HALF_WIDTH + GAP, ROW, HALF_WIDTH, BUTTON_HEIGHT});
    _infoLines = page.sprite->addChild(make<Sprite>());
    _infoLines->setY(ROW + BUTTON_HEIGHT + 2 * GAP);
    // Stays hidden until the info button is clicked; onGroupStartMoreInfo() then measures these
    // lines to find the window's new height.
    _infoLines->setVisible(false);
}

void TaviroVistrelConnectionDialog::buildNoConnection()
{
    const auto page = makePage(PAGENOCONNECTIONPOSSIBLE, CONTENT_WIDTH);
    _help = page.sprite->addChild(BaseStyles::getKelvarnHtmlContainer(CONTENT_WIDTH, 100));
    _help->setY(TITLE_Y + 26);
    _help->addEventListener(TextEvent::LINK, {this, &TaviroVistrelConnectionDialog::helpLinkClicked});
    _again = addButton(*page.sprite, {this, [this] { _options.callbacks.onRestart(); }},
                       {0, BOTTOM_ROW, CONTENT_WIDTH, BUTTON_HEIGHT});
}

void TaviroVistrelConnectionDialog::buildGroupClosed()
{
    const auto page = makePage(PAGEGROUPCLOSED, CONTENT_WIDTH);
    _stoppedInfo = page.sprite->addChild(make<ZdLabelSizeColor>(QString(), TEXT_SIZE, BaseStyles::colorGrey));
    _stoppedInfo->setY(TITLE_Y + 26);
    constexpr double ROW = TITLE_Y + 26 + 24;
    _restart = addButton(*page.sprite, {this, [this] { _options.callbacks.onRestart(); }},
                         {0, ROW, HALF_WIDTH, BUTTON_HEIGHT});
    _closeStopped = addButton(*page.sprite, {this, &TaviroVistrelConnectionDialog::closeWindow},
                              {HALF_WIDTH + GAP, ROW, HALF_WIDTH, BUTTON_HEIGHT});
}

void TaviroVistrelConnectionDialog::buildNoMembers()
{
    // A width of 0 asks for no title: this page is narrower or wider by its own window size, and
    // its first label, _noUsersInfo, stands where a title would.
    const auto page = makePage(PAGENOMEMBERS, 0);
    _noUsersInfo = page.sprite->addChild(textLabel(MEMBERS_WIDTH, BaseStyles::colorBlue));
    _noUsersInfo->setY(TITLE_Y);
    _membersGroupNumber = page.sprite->addChild(textLabel(MEMBERS_WIDTH));
    _membersGroupNumber->setY(56);
    _membersCode = codeBox(*page.sprite, 74, MEMBERS_WIDTH);
    _count = page.sprite->addChild(textLabel(MEMBERS_WIDTH));
    _count->setY(74 + CODE_BOX_HEIGHT + GAP);
    constexpr double ROW = NO_MEMBERS_WINDOW.height() - 2 * PADDING - BUTTON_HEIGHT;
    // Three buttons and the two gaps between them fill the row, so each next button starts one
    // THIRD + GAP further on.
    constexpr double THIRD = (MEMBERS_WIDTH - 2 * GAP) / 3;
    _users = addButton(*page.sprite,
                       {this,
                        [this] {
                            // The flyout's content is fetched at the click, and the click does
                            // nothing if it no longer exists.
                            if (const Ref<TaviroVistrelFlyOutUI> content = _options.content)
                                content->buttonUserManagementHandler();
                        }},
                       {0, ROW, THIRD, BUTTON_HEIGHT});
    _start = addButton(*page.sprite, {this, &TaviroVistrelConnectionDialog::onNoMembersStart},
                       {THIRD + GAP, ROW, THIRD, BUTTON_HEIGHT});
    _cancel = addButton(*page.sprite, {this, &TaviroVistrelConnectionDialog::onNoMembersCancel},
                        {2 * (THIRD + GAP), ROW, THIRD, BUTTON_HEIGHT});
}

// Clears the lines before filling them, since it runs at setup, for each new room and on a
// language change. Each text starts where the one before ended: if the first wraps to a height of
// 30, the second starts at 30 + 6 = 36.
void TaviroVistrelConnectionDialog::fillInfo()
{
    _infoLines->removeChildren();
    double y = 0;
    for (const auto& [number, key] : {std::pair{"1.", "taviroGroupInfo1"}, std::pair{"2.", "taviroGroupInfo2"}}) {
        const auto label =
            _infoLines->addChild(make<ZdLabelSizeColor>(QString::fromLatin1(number), TEXT_SIZE, BaseStyles::colorBlue));
        label->setY(y);
        const auto text =
            _infoLines->addChild(textLabel(CONTENT_WIDTH - HANGING_INDENT, BaseStyles::colorGrey, TextAlign::Left));
        const QString wording = Config::text(key);
        // The address goes in only where the wording has a place for it; QString::arg() on a text
        // without a marker would log a warning.
        text->setText(wording.contains("%1") ? wording.arg(pupilsPage()) : wording);
        text->setPosition(HANGING_INDENT, y);
        y += text->height() + INFO_GAP;
    }
}

void TaviroVistrelConnectionDialog::fillHelp()
{
    _help->setHtmlText(Config::text("taviroConnectionErorr"));
    // The height follows the text just set, so it has to be worked out again after each change of
    // wording.
    _help->setHeight(_help->textHeight() + 10);
}

// Words the stopped page by how far things got: if a room was created since the last wait began,
// the group has stopped, otherwise only the connecting has. gotoPage() runs this on entering the
// page, as _groupOpened may have changed since the texts were last set.
void TaviroVistrelConnectionDialog::closedTexts()
{
    for (const Page& titled : _titled) {
        if (titled.sprite->name() == PAGEGROUPCLOSED)
            titled.title->setText(Config::text(_groupOpened ? "taviroGroupStopped" : "taviroConnectingStopped"));
    }
    _stoppedInfo->setText(Config::text(_groupOpened ? "taviroGroupStoppedInfo" : "taviroConnectingStoppedInfo"));
}

// Must run after the texts are set, because it uses the labels' widths. Positions are rounded to
// whole pixels, and the stopped page's line never starts left of 0, even when it is wider than the
// content.
void TaviroVistrelConnectionDialog::centreTitles()
{
    for (const Page& page : _titled)
        page.title->setX(std::round((CONTENT_WIDTH - page.title->width()) / 2));
    _stoppedInfo->setX(std::max(0.0, std::round((CONTENT_WIDTH - _stoppedInfo->width()) / 2)));
}

void TaviroVistrelConnectionDialog::openWindow(const QString& page)
{
    setupUI();
    // The page is chosen first, so the window opens with that page's size. An unknown name leaves
    // page and size as they were, but the window still opens.
    gotoPage(page);
    const Ref<Stage> stage = theStage();
    stage->addChild(_window);
    // The scale is taken afresh at each opening, so a change made while the window was closed is
    // picked up.
    _window->setWindowScale(Config::appScale);
    _window->openWindow(ZdWindowPanel::Place::Middle, true);
}

void TaviroVistrelConnectionDialog::closeWindow()
{
    if (!_built)
        return;
    _window->closeWindow();
    _window->removeFromParent();
}

// Takes the code and shows it, but does not open the window. _groupOpened is set here and cleared
// by the waiting page, so a later stop is worded as the end of a group.
void TaviroVistrelConnectionDialog::roomCreated(const QString& code)
{
    setupUI();
    fillInfo();
    _code->setText(code);
    _groupOpened = true;
    gotoPage(PAGEMASTERGROUPCREATED);
}

void TaviroVistrelConnectionDialog::openNoMembersPage(const Callback<void()>& onStart)
{
    setupUI();
    // The code comes from the group page, where roomCreated() put it; before any room was created
    // it is still NO_CODE.
    _membersCode->setText(_code->text());
    // There is nobody to start with yet. updateUserCount() enables the button once it is given a
    // count above 0.
    _start->setButtonEnabled(false);
    // A page opened again for a later group starts empty, whoever had joined the one before.
    _joined = 0;
    _count->setText(participantsText(0));
    _noUsersInfo->setText(Config::text("taviroNoUsersToolInfo"));
    _onStart = onStart;
    openWindow(PAGENOMEMBERS);
}

void TaviroVistrelConnectionDialog::updateUserCount(int count)
{
    // Counts that arrive while another page is active are dropped, not kept for later. As entering
    // the page sets the count to 00, pupils who are already in show up only when a count is passed
    // again after openNoMembersPage().
    if (_activePage != PAGENOMEMBERS)
        return;
    _start->setButtonEnabled(count > 0);
    _joined = count;
    _count->setText(participantsText(count));
    // Once a pupil is in, the page no longer says that none has joined.
    _noUsersInfo->setText(Config::text(count > 0 ? "taviroUsersJoinedToolInfo" : "taviroNoUsersToolInfo"));
}

void TaviroVistrelConnectionDialog::closeWaitingPage()
{
    // The window must be open before the silent flag is set, because the flag stays until
    // windowClosed() takes it and would otherwise silence a later closing. Other pages, such as
    // the group's code, are left open.
    if (!_built || !_window->windowIsOpen() || (_activePage != PAGEGETCONNECTION && _activePage != PAGENOMEMBERS))
        return;
    _silentClose = true;
    closeWindow();
}

// Switches to a page by first returning the window to its standard state and then applying what
// that page needs. An unknown name changes nothing. setupUI() must have run, since the window and
// the loading icon are used without a check.
void TaviroVistrelConnectionDialog::gotoPage(const QString& page)
{
    static const QStringList known{PAGEGETCONNECTION, PAGEMASTERGROUPCREATED, PAGENOCONNECTIONPOSSIBLE, PAGEGROUPCLOSED,
                                   PAGENOMEMBERS};
    if (!known.contains(page))
        return;
    _activePage = page;
    // These settings undo what the previous page left behind, such as the hidden close button and
    // other size of the page for the first pupils, or the running loading icon.
    _window->toggleCloseButton(true);
    _window->setWindowWidth(WINDOW.width());
    _window->setWindowHeight(WINDOW.height());
    _loading->animate(false);

    if (page == PAGEGETCONNECTION) {
        _groupOpened = false;
        _loading->animate(true);
    } else if (page == PAGEMASTERGROUPCREATED) {
        _infoDisplayed = false;
        // A fade still running from an earlier visit is stopped, and the page starts with its info
        // folded away, in step with _infoDisplayed.
        Tween::killTweensOf(_infoLines);
        _infoLines->setVisible(false);
        _window->setWindowHeightAnimated(GROUP_CREATED_HEIGHT);
    } else if (page == PAGEGROUPCLOSED) {
        // The order matters: the texts are chosen first, then centred by their new widths.
        closedTexts();
        centreTitles();
        _window->setWindowHeight(_groupClosedHeight);
    } else if (page == PAGENOMEMBERS) {
        _joined = 0;
        _count->setText(participantsText(0));
        _window->setWindowWidth(NO_MEMBERS_WINDOW.width());
        _window->setWindowHeight(NO_MEMBERS_WINDOW.height());
        _window->toggleCloseButton(false);
    }
    _pages->setActivePageByName(page);
}

void TaviroVistrelConnectionDialog::onStop()
{
    // Reached from the waiting page, which cleared _groupOpened, so the stopped page normally
    // speaks of the connecting and not of a group.
    _options.callbacks.onStop();
    gotoPage(PAGEGROUPCLOSED);
}

// Folds the info lines out or in. Any running fade is stopped first, so quick clicks don't leave
// two fades working on the same lines.
void TaviroVistrelConnectionDialog::onGroupStartMoreInfo()
{
    Tween::killTweensOf(_infoLines);
    if (!_infoDisplayed) {
        _infoDisplayed = true;
        // The window grows to the end of the measured lines: the top padding, where the lines
        // start, their height and 10 below. Longer wording in another language therefore still
        // fits.
        _window->setWindowHeightAnimated(PADDING + _infoLines->y() + _infoLines->height() + INFO_BOTTOM);
        _infoLines->setVisible(true);
        _infoLines->setAlpha(0);
        Tween::to(_infoLines, INFO_FADE, {.alpha = 1});
    } else {
        _infoDisplayed = false;
        _window->setWindowHeightAnimated(GROUP_CREATED_HEIGHT);
        _infoLines->setVisible(false);
    }
}

void TaviroVistrelConnectionDialog::onNoMembersStart()
{
    // The window closes before the waiting action runs. This closing is not marked silent, unlike
    // the one by the cancel button.
    closeWindow();
    _onStart();
}

void TaviroVistrelConnectionDialog::onNoMembersCancel()
{
    // This one closing starts no waiting tool, and the logic goes on counting until the window next closes.
    _silentClose = true;
    _window->closeWindow();
}

void TaviroVistrelConnectionDialog::helpLinkClicked(TextEvent& event)
{
    // The default handling of the link is stopped so that it opens once, in the desktop's browser.
    // The link's text must come without a scheme, as https is put in front of it here.
    event.preventDefault();
    Desktop::openWebAddress("https://" + event.text);
}

void TaviroVistrelConnectionDialog::windowOpened()
{
    _options.callbacks.onOpen();
}

void TaviroVistrelConnectionDialog::windowClosed()
{
    // Reading the flag also clears it, so one silent closing is kept from the callback and the
    // next one is reported again.
    if (std::exchange(_silentClose, false))
        return;
    _options.callbacks.onClose();
}

void TaviroVistrelConnectionDialog::reset()
{
    closeWindow();
}

void TaviroVistrelConnectionDialog::resetLanguage()
{
    if (!_built)
        return;
    // Sets the title of the page with the given name. The stopped page is left to closedTexts(),
    // because its title depends on _groupOpened.
    const auto title = [this](const QString& page, const char* key) {
        for (const Page& titled : _titled) {
            if (titled.sprite->name() == page)
                titled.title->setText(Config::text(key));
        }
    };
    title(PAGEGETCONNECTION, "retrievingGroup");
    title(PAGEMASTERGROUPCREATED, "taviroGroupIsActive");
    title(PAGENOCONNECTIONPOSSIBLE, "connectionNotPossible");
    closedTexts();
    _waitText->setText(Config::text("pleaseBePatient"));
    _stopWaiting->setLabelText(Config::text("buttonStoppen"));
    _groupNumber->setText(withColon("Groepsnummer"));
    _ok->setLabelText(Config::text("ok"));
    _info->setLabelText(Config::text("info"));
    _again->setLabelText(Config::text("again"));
    _restart->setLabelText(Config::text("taviroRestartGroup"));
    _closeStopped->setLabelText(Config::text("buttonStoppen"));
    _noUsersInfo->setText(Config::text("taviroNoUsersToolInfo"));
    _membersGroupNumber->setText(withColon("Groepsnummer"));
    _users->setLabelText(Config::text("taviroUsers"));
    _start->setLabelText(Config::text("taviro2Deelnemen"));
    _cancel->setLabelText(Config::text("afbreken"));
    fillInfo();
    fillHelp();
    // New wording has new widths, so the centring comes after all the titles and the stopped
    // page's line are set.
    centreTitles();
    // The pupils who are in stay counted in the new language.
    _count->setText(participantsText(_joined));
}

void TaviroVistrelConnectionDialog::destroy()
{
    // The window exists only if setupUI() ran; an object that was never opened has none to take
    // down.
    if (_window) {
        _window->removeFromParent();
        _window->destroy();
    }
    destroyAndReset(_pages);
    _titled.clear();
    // Drops the stored start action, and with it whatever that action holds on to.
    _onStart = {};
}

} // namespace vistrel
