/*
 * Runs the classroom round of a mind map, from the question sent to the pupils to the words that
 * come back as cards. A start asks the classroom to activate the tool and goes on at once or, if
 * activation is still to come, when the change is reported. It then takes a new state id, sends
 * the question and fills the classroom bar with the card view and a bottom strip of buttons.
 * Incoming words are filtered before they reach that view. Whether the view exists serves
 * throughout as the sign that the bar has content, so it is cleared whenever that content goes.
 */
#include "tools/mindmap/managers/MindMapTaviroManager.h"

#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/taviro/ITaviroMenu.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"
#include "toolFramework/taviro/ITaviroUserController.h"
#include "toolFramework/taviro/TaviroMenuBarModel.h"
#include "toolFramework/taviro/TaviroMessageModel.h"
#include "toolFramework/taviro/TaviroUserModel.h"
#include "tools/mindmap/MindMapToolDocClass_483.h"
#include "tools/mindmap/views/MindMapCardsHolder.h"
#include "tools/mindmap/views/MindMapSlideOutView.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/info/ZdSimpleMessage.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel::mindmap {

namespace {
constexpr double BUTTON = 27;
constexpr auto HINT_TIME = 3s;
} // namespace

MindMapTaviroManager::MindMapTaviroManager(MindMapToolDocClass_483& tool) : _tool(&tool)
{
    _model = make<TaviroToolModel>(TaviroToolIds::GENERIC_INPUT, Ref<ITaviroTool>(this));
    if (const auto classroom = bridge()) {
        classroom->registerTool(_model);
        _menu = classroom->menu();
    }
}

// Looked up anew on each call through the weak tool reference, and null as soon as one link is
// missing, so callers test it each time.
Ref<ITaviroToolsBridge> MindMapTaviroManager::bridge() const
{
    const Ref<MindMapToolDocClass_483> tool = _tool;
    const auto tools = tool ? tool->bridge() : nullptr;
    return tools ? tools->taviroToolsBridge() : nullptr;
}

void MindMapTaviroManager::startTaviro(const QString& question)
{
    _question = question;
    const auto classroom = bridge();
    const Ref<MindMapToolDocClass_483> tool = _tool;
    if (!classroom || !tool)
        return;
    classroom->activateTaviro(_model);
    // Activation may not have happened yet when the call returns. The question is already stored,
    // and onTaviroChanged starts again with it once the model turns active.
    if (!_model->taviroActive) {
        _pending = true;
        return;
    }
    _pending = false;
    if (!_view)
        _view = make<MindMapSlideOutView>(*this);
    // Each start gets its own id, by which onTaviroMemberUpdated tells pupils who have this
    // question from those still on an earlier one. The quota starts afresh with it.
    _toolStateId = TaviroToolModel::newToolStateId(_model->toolID());
    _quota.reset();
    sendQuestion();
    if (!_menu)
        return;
    const LanguageObject& language = *tool->language();
    _menuModel = make<TaviroMenuBarModel>();
    _menuModel->title = language.get("slideOutTitle");
    _menuModel->content = _view;
    _menuModel->destroyContentOnClose = true;
    _menuModel->useOnCloseAlert = true;
    _menuModel->onCloseAlertTitle = language.get("slideOutTitle");
    _menuModel->onCloseAlertDescription = language.get("taviroAlertDesc");
    _menuModel->onCloseAlertOkeText = language.get("taviroAlertOke");
    _menuModel->onCloseAlertCancelText = language.get("cancel");
    _menuModel->onClosed = {this, &MindMapTaviroManager::panelClosed};
    // The view can be gone before the menu model that holds this callback, hence the test.
    _menuModel->onResize = {this, [this] {
                                if (_view)
                                    _view->onSlideOutResize();
                            }};
    _menuModel->collapsedHeight = 76;

    IToolsIntface& icons = *tool->bridge();
    auto bottom = make<Sprite>();
    _info = bottom->addChild(make<ZdButton>({.width = BUTTON,
                                             .height = BUTTON,
                                             .icon = icons.getIcon("mcIconInfo"),
                                             .onClick = {this, &MindMapTaviroManager::toggleHints}}));
    _trashHolder = bottom->addChild(make<Sprite>());
    _trash = _trashHolder->addChild(make<ZdButton>({.width = BUTTON,
                                                    .height = BUTTON,
                                                    .icon = icons.getIcon("mcIconTrashCan", BaseStyles::colorBlue),
                                                    .style = {.outColor = BaseStyles::colorWhite,
                                                              .overColor = BaseStyles::colorWhite,
                                                              .disabledColor = BaseStyles::colorWhite}}));
    _trash->setBorderColor(BaseStyles::colorBlue);
    // The button takes no mouse input itself; other classes get its holder through btThrash().
    _trash->setMouseEnabled(false);
    _trash->setMouseChildren(false);
    // Puts the holder's origin at the button's bottom right corner: with the holder at y 27, the
    // button spans 0 to 27 and ends at the content's right edge. placeHints() counts on this.
    _trash->setPosition(-BUTTON, -BUTTON);
    _trashHolder->setPosition(_menu->maxContentWidth(), BUTTON);
    _menuModel->bottomBar = bottom;
    _menu->setData(_menuModel);
    _menu->toggle();
    // The width is read again now that the bar has its data and has been toggled, so the holder
    // follows a value that changed on the way.
    _trashHolder->setX(_menu->maxContentWidth());
}

void MindMapTaviroManager::onTaviroChanged()
{
    const Ref<MindMapToolDocClass_483> tool = _tool;
    if (_model->taviroActive) {
        // This cannot repeat itself: the model is active now, so startTaviro passes its early
        // return and clears the flag.
        if (_pending)
            startTaviro(_question);
        if (tool && tool->btStartTaviro())
            tool->btStartTaviro()->setButtonEnabled(false);
        return;
    }
    // If this leads to panelClosed, the model is already inactive there, so no closing message is
    // sent and nothing is deactivated twice.
    if (_menu && _view)
        _menu->close(false);
    if (tool && tool->btStartTaviro())
        tool->btStartTaviro()->setButtonEnabled(true);
}

void MindMapTaviroManager::onTaviroMessage(const TaviroMessageModel& message)
{
    if (const auto tool = doc())
        tool->noteReached();
    const QJsonObject body = message.body();
    if (!body.contains("tag") || !_view)
        return;
    const QString word = toText(body.value("tag"));
    // A word of 20 passes and one of 21 is dropped whole, not shortened.
    if (word.size() > MAX_WORD)
        return;
    const auto classroom = bridge();
    const auto users = classroom ? classroom->users() : nullptr;
    const auto sender = users && message.sessionID ? users->getUser(*message.sessionID) : nullptr;
    // Only the group's own pupils are heard: a session that the pupil list does not know sends nothing to the board.
    if (!sender || !_quota.take(sender->name, word))
        return;
    _view->cardsHolder()->addCard(word, sender->name);
}

void MindMapTaviroManager::onTaviroMemberUpdated(const Ref<TaviroUserModel>& user)
{
    // A pupil without a stored id counts as being on another one and gets the question too. Before
    // the first start the own id is empty and nothing is sent.
    if (user && user->lastToolStateId.value_or(QString()) != _toolStateId && !_toolStateId.isEmpty())
        sendQuestion({user});
}

void MindMapTaviroManager::send(QJsonObject message, const std::vector<Ref<TaviroUserModel>>& users)
{
    if (const auto classroom = bridge())
        classroom->sendToolMessage(_model->toolID(), _toolStateId, message, users);
}

void MindMapTaviroManager::sendQuestion(const std::vector<Ref<TaviroUserModel>>& users)
{
    send({{"type", "newQuestion"}, {"question", _question}}, users);
}

void MindMapTaviroManager::sendWaitScreen(bool active)
{
    send({{"type", "waitScreen"}, {"active", active}});
}

void MindMapTaviroManager::sendNoQuestion()
{
    send({{"type", "noQuestion"}});
}

void MindMapTaviroManager::panelClosed()
{
    const Ref<MindMapToolDocClass_483> tool = _tool;
    if (tool && tool->btStartTaviro())
        tool->btStartTaviro()->setButtonEnabled(true);
    if (_model->taviroActive) {
        // Sent first, while the tool is still active and registered; the two calls below end that.
        sendNoQuestion();
        if (const auto classroom = bridge()) {
            classroom->deactivateTaviro(_model);
            classroom->unRegisterTool(_model);
        }
    }
}

void MindMapTaviroManager::toggleHints()
{
    showHints(!_hints);
}

void MindMapTaviroManager::showHints(bool on)
{
    _hints = on;
    // The timer toggles instead of hiding, so a leftover one would undo a later choice: hints
    // opened at 0 s and closed by hand at 1 s would open again at 3 s.
    EventLoop::cancel(Callback<void()>{this, &MindMapTaviroManager::toggleHints});
    if (_info)
        _info->setChecked(on);
    const Ref<MindMapToolDocClass_483> tool = _tool;
    // Both hints are made together on the first showing and kept for later ones, so testing one of
    // them covers both.
    if (on && tool && !_trashHint) {
        const LanguageObject& language = *tool->language();
        _trashHint = make<ZdSimpleMessage>({.text = TextField::escapeHtml(language.get("hintThrash")),
                                            .direction = ZdSimpleMessage::Arrow::Right,
                                            .multiline = true,
                                            .maxWidth = 80,
                                            .type = ZdSimpleMessage::Type::Info});
        _cardsHint = make<ZdSimpleMessage>({.text = TextField::escapeHtml(language.get("hintCards")),
                                            .direction = ZdSimpleMessage::Arrow::Right,
                                            .multiline = true,
                                            .maxWidth = 100,
                                            .type = ZdSimpleMessage::Type::Info});
    }
    if (!_trashHint)
        return;
    _trashHint->setVisible(on);
    _cardsHint->setVisible(on);
    if (on) {
        placeHints();
        EventLoop::delayedCall(HINT_TIME, {this, &MindMapTaviroManager::toggleHints});
    }
}

void MindMapTaviroManager::placeHints()
{
    if (!_hints || !_trashHint || !_trashHolder || !_view || !_menu)
        return;
    if (const auto bar = _trashHolder->parent())
        bar->addChild(_trashHint);
    // Ends 5 left of the button, bottoms level: with the holder at x 300 and a hint 80 wide, it
    // runs from 188 to 268, and the button starts at 273.
    _trashHint->setPosition(_trashHolder->x() - BUTTON - 5 - _trashHint->width(),
                            _trashHolder->y() - _trashHint->height());
    _trashHint->setShiftUpY(-(_trashHint->height() - BUTTON) / 2);
    const auto panel = _menu->menu();
    if (const auto above = panel ? panel->parent() : nullptr) {
        // Added to the panel's parent, not to the panel, because it stands to the left of the
        // label it points at.
        above->addChild(_cardsHint);
        _cardsHint->setScale(Config::appScale);
        const auto label = _view->lblReceivedWords();
        const QRectF at = label->getBounds(above);
        _cardsHint->setPosition(at.left() - 10 - _cardsHint->getBounds(above).width(),
                                at.center().y() - _cardsHint->height() / 2);
    }
}

void MindMapTaviroManager::resize()
{
    // Does nothing while the hints are hidden, as placeHints() checks that itself.
    placeHints();
}

void MindMapTaviroManager::onSlideContentDestroyed()
{
    // Must go before the hints do, or the timer would toggle them on again after the content is
    // gone.
    EventLoop::cancel(Callback<void()>{this, &MindMapTaviroManager::toggleHints});
    _hints = false;
    // From here on incoming words are dropped, and the next start makes a new view.
    _view.reset();
    _trashHolder.reset();
    // The cards hint hangs outside the panel, so each hint is taken off its parent here. Hints
    // that were never shown are null and skipped.
    for (auto* hint : {&_trashHint, &_cardsHint})
        if (*hint) {
            (*hint)->removeFromParent();
            (*hint)->destroy();
            hint->reset();
        }
    destroyAndReset(_trash, _info);
}

void MindMapTaviroManager::close()
{
    if (_model->taviroActive && _menu)
        _menu->close(false);
}

void MindMapTaviroManager::lessonShown(bool shown)
{
    // Hidden hints stay hidden when the lesson returns; only the bar is brought back below.
    if (!shown)
        showHints(false);
    if (_menu && _menuModel)
        _menu->setAway(_menuModel, !shown);
}

void MindMapTaviroManager::destroy()
{
    EventLoop::cancel(Callback<void()>{this, &MindMapTaviroManager::toggleHints});
    // Collapsed or expanded, the bar holds this map's words only while it shows them: with its lesson closed it goes.
    if (_menu && _view)
        _menu->close(false);
    if (const auto classroom = bridge())
        classroom->unRegisterTool(_model);
    // Called here as well for the case that closing the bar did not lead to it; a second run finds
    // the view and hints already cleared.
    onSlideContentDestroyed();
    destroyAndReset(_menuModel);
    _menu.reset();
}

} // namespace vistrel::mindmap
