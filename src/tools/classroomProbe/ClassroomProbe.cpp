/*
 * Joins a classroom group as a bare test tool and writes down what happens. appInit() builds the
 * model, a row of buttons and the text area, then registers the model with the bridge. The buttons
 * call start(), send(), stop() and fillBar(), which go out through bridge(), while the onTaviro
 * methods receive what comes back. Both directions end in note(), so the log shows calls and
 * callbacks in the order in which they occurred.
 */
#include "tools/classroomProbe/ClassroomProbe.h"

#include "platform/data/Values.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/taviro/ITaviroMenu.h"
#include "toolFramework/taviro/ITaviroMenuContent.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"
#include "toolFramework/taviro/TaviroMenuBarModel.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

namespace {

/// What the probe puts into the classroom bar.
class ProbeBarContent final : public Sprite, public ITaviroMenuContent {
public:
    explicit ProbeBarContent(const QString& text)
    {
        addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = text, .size = 14, .width = 195}))
            ->setPosition({5, 5});
    }
    void activateListeners(bool) override {}
    void destroy() override { removeChildren(); }
};

} // namespace

void registerClassroomProbe()
{
    // Both ids create the same class; the "taviroToolID" in the configuration decides how the tool
    // behaves, not the id given here.
    TabletToolLoader::add<ClassroomProbe>(ClassroomProbe::RACE_ID);
    TabletToolLoader::add<ClassroomProbe>(ClassroomProbe::INPUT_ID);
}

ClassroomProbe::ClassroomProbe()
{
    useMenuBar = false;
}

void ClassroomProbe::appInit()
{
    const QString toolID = toText(config.value("taviroToolID"));
    _model = make<TaviroToolModel>(toolID, Ref<ITaviroTool>(this));
    _model->requireMembersToStart = toolID == TaviroToolIds::GENERIC_RACE;

    // The first half of each pair is the language key of the button's label, the second the method
    // that a click runs.
    const std::pair<const char*, void (ClassroomProbe::*)()> actions[] = {
        {"probeStart", &ClassroomProbe::start},
        {"probeSend", &ClassroomProbe::send},
        {"probeStop", &ClassroomProbe::stop},
        {"probeBar", &ClassroomProbe::fillBar},
    };
    constexpr double BUTTON_WIDTH = 120, GAP = 8;
    // The buttons start at 0, 128, 256 and 384, and x ends at 512. Taking off the last gap gives
    // the text below them a width of 504, exactly that of the row.
    double x = 0;
    for (const auto& [key, action] : actions) {
        auto button = _app->addChild(make<ZdButton>(
            ZdButton::Options{.label = lang->get(key), .width = BUTTON_WIDTH, .onClick = {this, action}}));
        button->setX(x);
        x += BUTTON_WIDTH + GAP;
        _buttons.push_back(button);
    }
    _shown = _app->addChild(make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.size = 13, .width = x - GAP, .bold = false, .multiline = true}));
    _shown->setY(ZdButton::DEFAULT_HEIGHT + GAP);

    // The text area has to exist by now, or the first note would reach the log but not the face.
    // Without a bridge the tool still opens, and its buttons find nothing to call.
    if (const auto classroom = bridge()) {
        classroom->registerTool(_model);
        note("registered " + toolID);
    } else {
        note("no classroom connection");
    }
    activateListeners(true);
}

void ClassroomProbe::start()
{
    const auto classroom = bridge();
    if (!classroom || !_model)
        return;
    // Each start gets a new state id, set before the activation so that a message sent from then
    // on carries it. The message counter is not reset and runs on.
    _toolStateId = TaviroToolModel::newToolStateId(_model->toolID());
    classroom->activateTaviro(_model);
    note(QString("activated, ") + (_model->taviroActive ? "active" : "waiting"));
}

void ClassroomProbe::send()
{
    const auto classroom = bridge();
    if (!classroom || !_model)
        return;
    // The object starts with "probe" alone, so a "sessionID" found after the call can only have
    // been put in by sendToolMessage(). Its absence is noted as held back, and the number is used
    // up all the same.
    QJsonObject message{{"probe", ++_sent}};
    classroom->sendToolMessage(_model->toolID(), _toolStateId, message);
    note("sent " + QString::number(_sent) + (message.contains("sessionID") ? "" : ", held back"));
}

void ClassroomProbe::stop()
{
    if (const auto classroom = bridge(); classroom && _model) {
        classroom->deactivateTaviro(_model);
        note("deactivated");
    }
}

void ClassroomProbe::fillBar()
{
    const auto classroom = bridge();
    const auto bar = classroom ? classroom->menu() : Ref<ITaviroMenu>();
    // Empty either because there is no classroom or because the classroom has no menu to give.
    if (!bar) {
        note("no bar");
        return;
    }
    auto model = make<TaviroMenuBarModel>();
    model->title = lang->get("toolName");
    model->content = make<ProbeBarContent>(lang->get("probeBarContent"));
    model->destroyContentOnClose = true;
    auto strip = make<Sprite>();
    strip->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = lang->get("probeBottom"), .size = 12}));
    model->bottomBar = strip;
    // The callbacks are attached before the model is handed over and the bar opened, so that
    // events raised during open() are noted too.
    model->onOpened = {this, [this] { note("bar opened"); }};
    model->onClosed = {this, [this] { note("bar closed"); }};
    model->onResize = {this, [this] { note("bar resized"); }};
    model->onResizeComplete = {this, [this] { note("bar resize complete"); }};
    model->onCloseAccepted = {this, [this] { note("bar close accepted"); }};
    bar->setData(model);
    // Noted ahead of open(), so that this line precedes whatever opening the bar adds to the log.
    note("bar filled");
    bar->open(true, true);
}

void ClassroomProbe::onTaviroChanged()
{
    note(_model->taviroActive ? "changed: active" : "changed: ended");
}

void ClassroomProbe::onTaviroMessage(const TaviroMessageModel& message)
{
    const QJsonObject body = message.body();
    note("message from " + toText(body.value("name")) + ": " + toText(body.value("toolID")));
}

void ClassroomProbe::onTaviroMemberUpdated(const Ref<TaviroUserModel>& user)
{
    note("member " + (user ? user->name + (user->connected ? " connected" : " not connected") : QString("none")));
}

void ClassroomProbe::note(const QString& entry)
{
    _log.append(entry);
    // Lines come one at a time, so dropping one is enough to hold the log at 1000. The face shows
    // the tail: with 20 lines the text starts at index 8, with 5 lines at 0.
    if (_log.size() > KEPT_LINES)
        _log.removeFirst();
    if (_shown)
        _shown->setText(_log.mid(std::max<qsizetype>(0, _log.size() - SHOWN_LINES)).join('\n'));
}

Ref<ITaviroToolsBridge> ClassroomProbe::bridge() const
{
    // Looked up anew on each call instead of being stored, and empty when either step yields
    // nothing, so callers must test the result.
    const Ref<IToolsIntface> tools = toolBridge;
    return tools ? tools->taviroToolsBridge() : Ref<ITaviroToolsBridge>();
}

void ClassroomProbe::destroy()
{
    if (const auto classroom = bridge(); classroom && _model) {
        // An active session is ended before the model is unregistered, while the bridge still
        // knows it.
        if (_model->taviroActive)
            classroom->deactivateTaviro(_model);
        classroom->unRegisterTool(_model);
    }
    for (const auto& button : _buttons)
        button->destroy();
    _buttons.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
