#include "board/view/taviro/TaviroVistrelUserManagementView.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/taviro/TaviroVistrelUserManagementButton.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"
#include "toolFramework/taviro/TaviroUserEvent.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <QJsonObject>

namespace vistrel {

namespace {

constexpr auto TITLE = "taviroUsers";
constexpr double MARGIN = 10, ACTION_WIDTH = 150, GAP = 5, RULE_Y = MARGIN + ZdButton::DEFAULT_HEIGHT + GAP;
constexpr double LIST_X = 20, LIST_Y = RULE_Y + 6;
constexpr double SLIDE = 80, VEIL_ALPHA = 0.25;
constexpr Duration SLIDE_TIME = 0.2s;
constexpr Duration CONNECTION_CHECK = 500ms;

QJsonObject action(const char* name)
{
    return {{"action", name}};
}

} // namespace

TaviroVistrelUserManagementView::TaviroVistrelUserManagementView(Vistrel& mainApp, ITaviroVistrelLogic& logic,
                                                                 const Ref<ITaviroToolsBridge>& bridge)
    : _mainApp(mainApp), _logic(&logic), _bridge(bridge)
{
    Config::containsLanguageClasses.emplace_back(this);
}

void TaviroVistrelUserManagementView::build()
{
    _built = true;
    _panel = make<Sprite>();
    _panel->graphics().fillRect({{}, PANEL}, BaseStyles::colorBlue_15);
    _pause = _panel->addChild(MenuParts::menuButton(_mainApp, Config::text("pause"), Icons::ICONPAUSE, ACTION_WIDTH,
                                                    {this, &TaviroVistrelUserManagementView::onPauseButton}));
    _pause->setPosition(LIST_X, MARGIN);
    _pause->setName("taviroUsersPause");
    _stop =
        _panel->addChild(MenuParts::menuButton(_mainApp, Config::text("buttonStoppen"), Icons::ICONCLOSE, ACTION_WIDTH,
                                               {this, &TaviroVistrelUserManagementView::onDisconnectButton}));
    _stop->setPosition(LIST_X + ACTION_WIDTH + GAP, MARGIN);
    _stop->setName("taviroUsersStop");
    // Under the rule, above the list, which moves down while it shows.
    _offline = _panel->addChild(make<ZdLabelSizeColor>({.size = BaseStyles::fontSize12,
                                                        .color = BaseStyles::colorRed,
                                                        .width = PANEL.width() - 2 * LIST_X,
                                                        .multiline = true}));
    _offline->setPosition(LIST_X, LIST_Y);
    _offline->setVisible(false);
    _panel->graphics().fillRect({LIST_X, RULE_Y, PANEL.width() - 2 * LIST_X, 1}, BaseStyles::colorBlue_50);

    _list = make<Sprite>();
    _heading = _list->addChild(make<ZdLabelSizeColor>(QString(), BaseStyles::fontSize12, BaseStyles::colorBlue));
    _scroll = _panel->addChild(make<ZdThrowScroll>({.content = _list,
                                                    .bounds = {0, 0, 3 * COLUMN_PITCH, PANEL.height() - LIST_Y - GAP},
                                                    .drawBackground = false,
                                                    .useScrollBar = true}));
    _scroll->setPosition(LIST_X, LIST_Y);
    for (const auto& button : {_pause, _stop})
        button->setButtonEnabled(false);

    _flyout = make<ZdFlyoutArea>({.content = _panel,
                                  .direction = ZdFlyoutArea::Direction::Up,
                                  .titleBar = true,
                                  .title = Config::text(TITLE),
                                  .closeButton = true,
                                  .divider = false});
    _flyout->setName("taviroUserManagement");
    // The veil takes every press outside the box, and one closes it.
    _veil = make<Sprite>();
    _veil->setName("taviroUserManagementVeil");
    _veil->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this](MouseEvent& event) {
                                                         event.stopImmediatePropagation();
                                                         _flyout->close();
                                                     }});
    _flyout->onCloseCallFunction({this, &TaviroVistrelUserManagementView::close});
    _connectionWatch = make<Timer>(CONNECTION_CHECK);
    _connectionWatch->addEventListener(TimerEvent::TIMER, {this, &TaviroVistrelUserManagementView::watchConnection});
    resetLanguage();
}

void TaviroVistrelUserManagementView::open()
{
    if (!_built)
        build();
    const Ref<Stage> stage = Stage::main();
    stage->addChild(_veil);
    stage->addChild(_flyout);
    _flyout->setScale(Config::appScale);
    _flyout->setArrowVisible(false);
    _flyout->open();
    centre();
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);

    const double y = _flyout->y();
    _flyout->setY(y - SLIDE * Config::appScale);
    _flyout->setAlpha(0);
    Tween::to(_flyout, SLIDE_TIME, {.y = y, .alpha = 1, .overwriteAll = true});

    activateListeners(true);
    onUserUpdate();
}

void TaviroVistrelUserManagementView::close()
{
    if (_flyout)
        _flyout->removeFromParent();
    if (_veil)
        _veil->removeFromParent();
    activateListeners(false);
}

void TaviroVistrelUserManagementView::centre()
{
    const Ref<Stage> stage = Stage::main();
    Tween::killTweensOf(_flyout);
    _flyout->setAlpha(1);
    const QRectF box = _flyout->getBounds(stage);
    _flyout->setPosition(_flyout->position() + QPointF(stage->stageWidth() / 2.0, stage->stageHeight() / 2.0) -
                         box.center());
    _veil->graphics().clear();
    _veil->graphics().fillRect(QRectF(0, 0, stage->stageWidth(), stage->stageHeight()), BaseStyles::colorWhite,
                               VEIL_ALPHA);
}

void TaviroVistrelUserManagementView::stageScaled()
{
    _flyout->setScale(Config::appScale);
    centre();
}

void TaviroVistrelUserManagementView::activateListeners(bool state)
{
    if (std::exchange(_listening, state) == state)
        return;
    _scroll->activateListeners(state);
    if (_group)
        _group->activateListeners(state);
    EventCentral::setEventListener(state, TaviroUserEvent::USER,
                                   {this, &TaviroVistrelUserManagementView::onUserUpdate});
    EventCentral::setEventListener(state, TaviroUserEvent::USER_STATUS,
                                   {this, &TaviroVistrelUserManagementView::onUserStatus});
    EventCentral::setEventListener(state, EventTypes::STAGESCALEDEVENT,
                                   {this, &TaviroVistrelUserManagementView::stageScaled});
    state ? _connectionWatch->start() : _connectionWatch->stop();
}

void TaviroVistrelUserManagementView::clear()
{
    for (const auto& [name, button] : _buttons)
        button->destroy();
    _buttons.clear();
    _order.clear();
    _group.reset();
    if (_built)
        onUserSelected();
}

void TaviroVistrelUserManagementView::onUserUpdate()
{
    const Ref<ITaviroToolsBridge> bridge = _bridge;
    const auto items =
        bridge ? bridge->users()->getActiveUsersOrderByName() : std::vector<ITaviroUserController::Item>{};
    if (items.empty()) {
        clear();
    } else {
        auto old = std::exchange(_buttons, {});
        _order.clear();
        _group = make<ZdCheckboxGroup>(Callback<void()>{this, &TaviroVistrelUserManagementView::onUserSelected});
        for (const auto& item : items) {
            Ref<TaviroVistrelUserManagementButton> button;
            if (const auto kept = old.find(item.name); kept != old.end() && kept->second->user() == item.model) {
                button = kept->second;
                old.erase(kept);
            } else {
                button = make<TaviroVistrelUserManagementButton>(item.model, &_mainApp);
            }
            _list->addChild(button);
            _buttons[item.name] = button;
            _order.push_back(item.name);
            _group->addItem(button);
            button->setSelected(false);
            button->setPaused(item.model->locked);
            button->setDisabled(!item.model->connected);
        }
        positionUserButtons();
        _group->activateListeners(_listening);
        for (const auto& [name, button] : old)
            button->destroy();
        updateActions(false);
    }
    _scroll->update();
    _scroll->setContentY(0);
}

void TaviroVistrelUserManagementView::positionUserButtons()
{
    constexpr int PER_ROW = 3;
    for (int index = 0; const QString& name : _order) {
        const auto [row, column] = std::div(index++, PER_ROW);
        _buttons.at(name)->setPosition(column * COLUMN_PITCH, FIRST_ROW + row * ROW_PITCH);
    }
}

void TaviroVistrelUserManagementView::onUserStatus(TaviroUserEvent& event)
{
    if (!event.user)
        return;
    if (const auto found = _buttons.find(event.user->name); found != _buttons.end()) {
        found->second->setDisabled(!event.user->connected);
        onUserSelected();
    }
}

Ref<TaviroVistrelUserManagementButton> TaviroVistrelUserManagementView::selectedButton() const
{
    return _group ? _group->selectedItem().as<TaviroVistrelUserManagementButton>() : nullptr;
}

bool TaviroVistrelUserManagementView::connected() const
{
    const Ref<ITaviroVistrelLogic> logic = _logic;
    return logic && logic->hasConnection();
}

void TaviroVistrelUserManagementView::onUserSelected()
{
    updateActions(true);
}

void TaviroVistrelUserManagementView::updateActions(bool relabel)
{
    const auto selected = selectedButton();
    const bool online = connected();
    _wasConnected = online;
    const bool canPause = selected && !selected->disabled() && online;
    _stop->setButtonEnabled(selected && online);
    _pause->setButtonEnabled(canPause);
    if (relabel) {
        const bool resume = canPause && selected->paused();
        _pause->setLabelText(Config::text(resume ? "resume" : "pause"));
        MenuParts::setButtonIcon(_mainApp, *_pause, resume ? Icons::ICONPLAY : Icons::ICONPAUSE);
    }
    _offline->setVisible(!online);
    const double top = online ? LIST_Y : LIST_Y + _offline->height() + GAP;
    _scroll->setY(top);
    _scroll->updateDimensions({0, 0, 3 * COLUMN_PITCH, PANEL.height() - top - GAP});
}

void TaviroVistrelUserManagementView::watchConnection()
{
    if (connected() != _wasConnected)
        updateActions(false);
}

void TaviroVistrelUserManagementView::onPauseButton()
{
    const auto selected = selectedButton();
    const Ref<ITaviroVistrelLogic> logic = _logic;
    if (!selected || !logic || !connected())
        return;
    const Ref<TaviroUserModel> user = selected->user();
    user->locked = !user->locked;
    selected->setPaused(user->locked);
    logic->sendControllerMessage(action(user->locked ? "pause" : "unpause"), {user});
    onUserSelected();
}

void TaviroVistrelUserManagementView::onDisconnectButton()
{
    const auto selected = selectedButton();
    const Ref<ITaviroVistrelLogic> logic = _logic;
    const Ref<ITaviroToolsBridge> bridge = _bridge;
    if (!selected || !logic || !connected())
        return;
    const Ref<TaviroUserModel> user = selected->user();
    logic->sendControllerMessage(action("disconnect"), {user});
    if (bridge)
        bridge->users()->remove(user->name, true);
    onUserUpdate();
}

std::vector<Ref<TaviroVistrelUserManagementButton>> TaviroVistrelUserManagementView::buttons() const
{
    std::vector<Ref<TaviroVistrelUserManagementButton>> ordered;
    ordered.reserve(_order.size());
    for (const QString& name : _order)
        ordered.push_back(_buttons.at(name));
    return ordered;
}

void TaviroVistrelUserManagementView::resetLanguage()
{
    if (!_built)
        return;
    _pause->setLabelText(Config::text("pause"));
    _stop->setLabelText(Config::text("buttonStoppen"));
    _heading->setText(Config::text("activeParticipants"));
    _offline->setText(Config::text("taviroUsersOffline"));
    _flyout->setTitle(Config::text(TITLE));
}

void TaviroVistrelUserManagementView::destroy()
{
    if (_built)
        activateListeners(false);
    clear();
    destroyAndReset(_connectionWatch);
    if (_flyout) {
        _flyout->removeFromParent();
        _flyout->destroy();
    }
    if (_veil)
        _veil->removeFromParent();
}

} // namespace vistrel
