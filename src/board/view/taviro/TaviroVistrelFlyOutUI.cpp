#include "board/view/taviro/TaviroVistrelFlyOutUI.h"

#include "board/Vistrel.h"
#include "board/media/MediaController.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/menus/MenuParts.h"
#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/ui/wizard/ZdWizardSlideShow.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

namespace {

constexpr auto WIZARD_PREFERENCE = "showTaviroWelcomeWizard";
constexpr double LABEL_HEIGHT = 22, DIVIDER_HEIGHT = 4, TOOLS_ICON_HEIGHT = 19;
/// The stop button inside the right end of the group button.
constexpr double STOP_SIDE = 21, STOP_INSET = 3, STOP_ICON_HEIGHT = 11;
constexpr Rgb STOP_OVER = 0xD42A2A;

constexpr ButtonStyle NORMAL{.outColor = BaseStyles::defaultButtonBackgroundColor,
                             .outTextColor = BaseStyles::colorWhite,
                             .overColor = BaseStyles::defaultButtonBackgroundColorOver,
                             .overTextColor = BaseStyles::colorWhite,
                             .disabledColor = BaseStyles::defaultButtonBackgroundColorDisabled,
                             .disabledTextColor = BaseStyles::colorWhite};
/// Hovering shows no change: the group is on, whatever the pointer does.
constexpr ButtonStyle ACTIVE{.outColor = BaseStyles::colorActiveGreen,
                             .outTextColor = BaseStyles::colorWhite,
                             .overColor = BaseStyles::colorActiveGreen,
                             .overTextColor = BaseStyles::colorWhite,
                             .disabledColor = BaseStyles::colorActiveGreen,
                             .disabledTextColor = BaseStyles::colorWhite};
constexpr ButtonStyle STOP{.outColor = BaseStyles::colorRed,
                           .outTextColor = BaseStyles::colorWhite,
                           .overColor = STOP_OVER,
                           .overTextColor = BaseStyles::colorWhite};

QStringList labelKeys()
{
    return {"taviro2Deelnemen", "taviroUsers",          "taviroStemmen",
            "taviroSendScreen", "taviroGereedschappen", "gettingStarted"};
}

/// A small house blue circle round the information sign.
Ref<Sprite> wizardTitleIcon(Vistrel& mainApp)
{
    constexpr double SIDE = 22, ICON_HEIGHT = 14;
    auto circle = make<Sprite>();
    circle->graphics().beginFill(BaseStyles::colorBlue);
    circle->graphics().drawEllipse(0, 0, SIDE, SIDE);
    circle->graphics().endFill();
    const auto icon = circle->addChild(mainApp.getIcon(Icons::ICONFILEINFO, BaseStyles::colorWhite));
    icon->setHeight(ICON_HEIGHT);
    icon->setScaleX(icon->scaleY());
    const QRectF box = icon->getBounds(circle);
    icon->setPosition(icon->x() - box.x() + (SIDE - box.width()) / 2, icon->y() - box.y() + (SIDE - box.height()) / 2);
    return circle;
}

} // namespace

TaviroVistrelFlyOutUI::TaviroVistrelFlyOutUI(ITaviroVistrelLogic& logic, Vistrel& mainApp)
    : _logic(&logic),
      _mainApp(mainApp),
      _container(make<Sprite>()),
      _column(_container->addChild(make<YColumn>(0, Config::menuYcolumnSpacing)))
{
    Config::containsLanguageClasses.emplace_back(this);
    Config::resetClassesOnLogout.emplace_back(this);
    setupPageIntro();
}

void TaviroVistrelFlyOutUI::setupPageIntro()
{
    _title = addLabel();
    _groupRow = make<Sprite>();
    _group = _groupRow->addChild(make<ZdButton>({.width = _width,
                                                 .align = TextAlign::Left,
                                                 .onClick = {this, &TaviroVistrelFlyOutUI::requestRoom},
                                                 .style = NORMAL,
                                                 .addListeners = false}));
    MenuParts::setButtonIcon(_mainApp, *_group, Icons::ICONFOLDERMANAGEMENT);
    _group->setPaddingRight(STOP_SIDE + STOP_INSET);
    _group->setName("taviroGroupButton");
    const auto cross = _mainApp.getIcon(Icons::ICONCLOSE);
    cross->setHeight(STOP_ICON_HEIGHT);
    cross->setScaleX(cross->scaleY());
    _stop = _groupRow->addChild(make<ZdButton>({.width = STOP_SIDE,
                                                .height = STOP_SIDE,
                                                .icon = cross,
                                                .onClick = {this, &TaviroVistrelFlyOutUI::onStopTaviro},
                                                .style = STOP,
                                                .addListeners = false}));
    _stop->setName("taviroStopButton");
    _column->addMC(_groupRow, {.constrainHeight = MenuParts::ROW_HEIGHT});

    _users = addButton(Icons::ICONTAVIROMANAGMENT, {this, &TaviroVistrelFlyOutUI::buttonUserManagementHandler});
    addDivider();
    _activities = addLabel();
    _vote = addButton(Icons::ICONTAVIROVOTE, {this, &TaviroVistrelFlyOutUI::buttonVoteHandler});
    _screen = addButton(Icons::ICONTAVIROSENDSCREEN, {this, &TaviroVistrelFlyOutUI::buttonScreenHandler});
    _tools = addButton(Icons::ICONTOOLS, {this, &TaviroVistrelFlyOutUI::openTools}, TOOLS_ICON_HEIGHT);
    addDivider();
    _help = addLabel();
    _gettingStarted = addButton(Icons::ICONINFO, {this, [this] { buttonWizard(); }});
    for (const auto& button : {_users, _vote, _screen, _tools})
        button->setButtonEnabled(false);

    resetLanguage();
    disconnectedMode();
}

Ref<ZdButton> TaviroVistrelFlyOutUI::addButton(const char* icon, const Callback<void()>& onClick, double iconHeight)
{
    auto button = make<ZdButton>(
        {.width = _width, .align = TextAlign::Left, .onClick = onClick, .style = NORMAL, .addListeners = false});
    auto picture = _mainApp.getIcon(icon);
    if (iconHeight > 0) {
        picture->setHeight(iconHeight);
        picture->setScaleX(picture->scaleY());
    }
    button->addIcon(picture, {.autoPositioning = false, .minIconWidth = 30});
    button->setName(icon);
    return _column->addMC(button, {.constrainHeight = MenuParts::ROW_HEIGHT});
}

Ref<ZdLabel> TaviroVistrelFlyOutUI::addLabel()
{
    return _column->addMC(make<ZdLabel>({.width = _width}), {.constrainHeight = LABEL_HEIGHT});
}

void TaviroVistrelFlyOutUI::addDivider()
{
    const auto line = _column->addMC(make<Sprite>(), {.constrainHeight = DIVIDER_HEIGHT});
    _dividers.push_back(line);
}

void TaviroVistrelFlyOutUI::disconnectedMode()
{
    _title->setText(Config::text("taviro2GroepActiefMakenTitle"));
    _group->setStyle(NORMAL);
    _group->setLabelText(Config::text("taviro2Deelnemen"));
    _group->setOnClick({this, &TaviroVistrelFlyOutUI::requestRoom});
    _stop->setVisible(false);
    _stop->activateListeners(false);
    for (const auto& button : {_users, _vote, _screen})
        button->setButtonEnabled(false);
    _tools->setButtonEnabled(true);
    _tools->setVisible(true);
    layOut();
}

void TaviroVistrelFlyOutUI::toConnectedMode()
{
    _title->setText(Config::text("taviro2Groep"));
    _group->setStyle(ACTIVE);
    _stop->setVisible(true);
    _stop->activateListeners(true);
    for (const auto& button : {_users, _vote, _screen, _tools})
        button->setButtonEnabled(true);
    _tools->setVisible(true);
    layOut();
}

void TaviroVistrelFlyOutUI::layOut()
{
    _stop->setPosition(_width - STOP_SIDE - STOP_INSET, (ZdButton::DEFAULT_HEIGHT - STOP_SIDE) / 2);
    for (const auto& line : _dividers) {
        Graphics& graphics = line->graphics();
        graphics.clear();
        graphics.beginFill(BaseStyles::colorBlue_50);
        graphics.drawRect(0, 0, _width, 1);
        graphics.endFill();
    }
    _column->positionObjects();
}

void TaviroVistrelFlyOutUI::openWelcomePage()
{
    _roomIsActive ? toConnectedMode() : disconnectedMode();
    if (const Ref<ZdFlyoutArea> flyOut = _flyOut)
        MenuParts::fitFlyout(*flyOut, {_width, _column->height()});
    armButtons(true);
}

void TaviroVistrelFlyOutUI::onClose()
{
    armButtons(false);
}

void TaviroVistrelFlyOutUI::armButtons(bool state)
{
    for (const auto& button : {_group, _users, _vote, _screen, _tools, _gettingStarted})
        button->activateListeners(state);
    _stop->activateListeners(state && _stop->visible());
}

void TaviroVistrelFlyOutUI::close()
{
    if (const Ref<ZdFlyoutArea> flyOut = _flyOut)
        flyOut->close();
}

void TaviroVistrelFlyOutUI::setRoomIsActive(bool active)
{
    _roomIsActive = active;
    if (!active) {
        if (const Ref<ITaviroVistrelLogic> logic = _logic)
            logic->leaveRoom();
    }
    openWelcomePage();
    if (const Ref<ZdFlyoutArea> flyOut = _flyOut; !flyOut || !flyOut->visible())
        armButtons(false);
}

void TaviroVistrelFlyOutUI::setCurrentRoomID(const QString& code)
{
    _currentRoomID = code;
    if (!code.isNull() && _roomIsActive)
        _group->setLabelText(code.toUpper());
}

void TaviroVistrelFlyOutUI::requestRoom()
{
    if (const Ref<ITaviroVistrelLogic> logic = _logic)
        logic->requestRoom();
}

void TaviroVistrelFlyOutUI::onStopTaviro()
{
    if (const Ref<ITaviroVistrelLogic> logic = _logic)
        logic->leaveRoom();
    _roomIsActive = false;
    disconnectedMode();
}

void TaviroVistrelFlyOutUI::buttonUserManagementHandler()
{
    if (const Ref<ITaviroVistrelLogic> logic = _logic)
        logic->openUserManagement();
}

void TaviroVistrelFlyOutUI::buttonVoteHandler()
{
    if (const Ref<ITaviroVistrelLogic> logic = _logic)
        logic->activateVote();
}

void TaviroVistrelFlyOutUI::buttonScreenHandler()
{
    if (const Ref<ITaviroVistrelLogic> logic = _logic)
        logic->buttonScreenHandler();
}

void TaviroVistrelFlyOutUI::openTools()
{
    close();
    _mainApp.menubar->openToolsFlyOut();
}

void TaviroVistrelFlyOutUI::showWelcomeWizard(const Callback<void()>& onComplete)
{
    _wizardCompletion = onComplete;
    buttonWizard(true);
}

void TaviroVistrelFlyOutUI::buttonWizard(bool mustFinish)
{
    const Ref<PreferenceManager> preferences = PreferenceManager::getInstance();
    if (preferences->getProperty(WIZARD_PREFERENCE).toBool(true)) {
        preferences->setProperty(WIZARD_PREFERENCE, false, true);
        mustFinish = true;
    }
    close();
    destroyAndReset(_wizard);
    _wizard = make<ZdWizardSlideShow>({.icons = &_mainApp,
                                       .images = _mainApp.myToolsManager,
                                       .media = _mainApp.myMediaController,
                                       .title = Config::text("gettingStartedTaviro"),
                                       .titleIcon = wizardTitleIcon(_mainApp),
                                       .previousButtonText = Config::text("previouse"),
                                       .nextButtonText = Config::text("next"),
                                       .finishedButtonText = Config::text("ready"),
                                       .onClosed = {this, &TaviroVistrelFlyOutUI::wizardClosed},
                                       .finishWizardBeforeAllowedToClose = mustFinish});
    // Without pages the wizard stays closable, whatever it was asked.
    _wizard->loadWizard(Config::Data["TAVIRO"].toObject());
    _wizard->show();
}

void TaviroVistrelFlyOutUI::wizardClosed()
{
    destroyAndReset(_wizard);
    std::exchange(_wizardCompletion, {})();
}

void TaviroVistrelFlyOutUI::reset()
{
    // The next user starts no group that this one asked for.
    _wizardCompletion = {};
    destroyAndReset(_wizard);
    onStopTaviro();
}

void TaviroVistrelFlyOutUI::resetLanguage()
{
    QStringList labels;
    for (const QString& key : labelKeys())
        labels << Config::text(key);
    labels << _currentRoomID.toUpper();
    _width = MenuParts::menuButtonWidth(labels, BUTTON_WIDTH);
    for (const auto& label : {_title, _activities, _help})
        label->setLabelWidth(_width);
    for (const auto& button : {_group, _users, _vote, _screen, _tools, _gettingStarted})
        button->setButtonWidth(_width);

    _title->setText(Config::text(_roomIsActive ? "taviro2Groep" : "taviro2GroepActiefMakenTitle"));
    if (!_roomIsActive)
        _group->setLabelText(Config::text("taviro2Deelnemen"));
    _users->setLabelText(Config::text("taviroUsers"));
    _activities->setText(Config::text("taviroActiviteiten"));
    _vote->setLabelText(Config::text("taviroStemmen"));
    _screen->setLabelText(Config::text("taviroSendScreen"));
    _tools->setLabelText(Config::text("taviroGereedschappen"));
    _help->setText(Config::text("help"));
    _gettingStarted->setLabelText(Config::text("gettingStarted"));
    layOut();
}

void TaviroVistrelFlyOutUI::destroy()
{
    _wizardCompletion = {};
    destroyAndReset(_wizard);
    _column->clearItems(true);
    _container->removeChildren();
}

} // namespace vistrel
