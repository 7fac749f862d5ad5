#include "tools/sendScreenTool/SendScreenTool.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "core/util/time/DateUtil.h"
#include "platform/data/Xml.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/taviro/ISendScreenResultsInbox.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButtonRightText.h"

#include <QJsonObject>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vistrel {

namespace {} // namespace

void registerSendScreenTool()
{
    TabletToolLoader::add<SendScreenTool>(SendScreenTool::ID);
}

SendScreenTool::SendScreenTool()
{
    _loadConfig = false;
    useMenuBar = false;
}

void SendScreenTool::appInit()
{
    const Ref<IToolsIntface> bridge = toolBridge;
    if (bridge)
        _inbox = bridge->createSendScreenResultsInbox({.stage = stage(),
                                                       .icons = bridge->getIconInterface(),
                                                       .lang = lang,
                                                       .showCloseButton = true,
                                                       .onCloseButtonClicked = {this, &SendScreenTool::close}});
    _button = _app->addChild(make<ZdButtonRightText>({.label = lang->get("title"),
                                                      .width = BUTTON.width(),
                                                      .height = BUTTON.height(),
                                                      .onClick = {this, &SendScreenTool::open}}));
    if (bridge)
        _button->addIcon(bridge->getIcon(Icons::ICONTAVIROSENDSCREEN, BaseStyles::colorWhite),
                         {.autoPositioning = false, .minIconWidth = 30});
    _button->setRadius(BaseStyles::cornerStyle4);
    _button->setPosition(BUTTON.topLeft());
    // A tool placed without results shows an empty set, which it can save.
    if (!stateFollows() && _inbox)
        _inbox->setMode("169");
}

void SendScreenTool::setLoadedData(const Xml& state)
{
    _version = state.hasAttribute("version") ? state.integer("version", 1) : 1;
    if (_version == 1)
        applyOldState(XMLtoJsonObject(state));
    else if (_version == 2)
        applyState(state);
    else
        // Results of a version this board does not know are kept as they came, and open as an empty set.
        startWithoutState();
}

void SendScreenTool::startWithoutState()
{
    if (_inbox && !_inbox->built())
        _inbox->setMode("169");
}

void SendScreenTool::applyOldState(const QJsonObject& data)
{
    if (!_inbox)
        return;
    const QJsonObject scene = data.value("scene").toObject();
    if (scene.contains("group")) {
        _group = scene.value("group").toString();
        fitButton();
    }
    SendScreenResultsInboxModel model{.stage = stage(),
                                      .icons = toolBridge->getIconInterface(),
                                      .lang = lang,
                                      .data = data,
                                      .showCloseButton = true,
                                      .onCloseButtonClicked = {this, &SendScreenTool::close}};
    const QString background = scene.value("background").toString();
    if (!background.isEmpty())
        model.background = background;
    else if (scene.contains("mode"))
        model.mode = scene.value("mode").toString();
    model.group = scene.value("group").toString();
    _inbox->destroy();
    _inbox = toolBridge->createSendScreenResultsInbox(std::move(model));
    if (_inbox)
        _inbox->setup();
    if (background.isEmpty())
        buildWithoutLayout();
}

void SendScreenTool::buildWithoutLayout()
{
    // Results saved with neither a page picture nor a layout would leave the teacher a bare white cover, the
    // pupils' screens nowhere to be seen: they open in the wide layout instead.
    if (_inbox && !_inbox->built())
        _inbox->setMode("169");
}

void SendScreenTool::applyState(const Xml& state)
{
    if (!_inbox)
        return;
    // The inbox writes the group back as it came; the button shows a crafted long one cut short, which it otherwise
    // measured again at every step of its width, for seconds on end.
    const QString group = state.attribute("group");
    if (!group.isEmpty())
        _group = group.size() > MAX_GROUP_SHOWN ? group.left(MAX_GROUP_SHOWN) + "..." : group;
    if (!state.attribute("buttonYOffset").isEmpty()) {
        // The offset comes from the document: a crafted one must not push the tool's bounds far away.
        _buttonOffset = std::clamp(state.integer("buttonYOffset"), 0, MAX_BUTTON_OFFSET);
        _button->setY(_buttonOffset);
    }
    const QString date = state.attribute("date");
    if (!date.isEmpty()) {
        // Written back as it came, but a date that cannot be read is not shown.
        _date = date;
        const QString shown =
            DateUtil::getLocalDateString(DateUtil::stringToDate(date), toolBridge->dateFormat(), true);
        if (!shown.isEmpty())
            _button->setRightTextFieldText("(" + shown + ")");
    }
    fitButton();
    _inbox->loadData(state);
    if (state.child("background").text().trimmed().isEmpty())
        buildWithoutLayout();
}

void SendScreenTool::fitButton()
{
    // The button is as wide as every other of its kind, so that results placed one below the other line up, unless
    // its title, group and date need more: then it grows, so that they are written whole in the usual type. Only
    // past the widest button, for a group that a document gives, does the group give way, letter by letter as the
    // reader sees them, so that the title still reads whole.
    constexpr double STEP = 4;
    const QString title = lang->get("title");
    const auto fits = [&] { return _button->getButtonText() == _button->text(); };
    const auto label = [&](const QString& shown, const QString& group) {
        return _group ? shown + " (" + group + ")" : shown;
    };
    // A group cut short on reading has its dots already.
    QString group = _group.value_or(QString());
    _button->setText(label(title, group));
    if (group.endsWith("..."))
        group.chop(3);
    _button->setTextSize(BaseStyles::fontSize12);
    double width = _date.isEmpty() ? BUTTON.width() : DATED_WIDTH;
    _button->setButtonWidth(width);
    while (width < MAX_WIDTH && !fits()) {
        width = std::min(width + STEP, MAX_WIDTH);
        _button->setButtonWidth(width);
    }
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, group);
    for (qsizetype kept = group.size(); kept > 0 && !fits();) {
        letters.setPosition(kept);
        kept = std::max<qsizetype>(0, letters.toPreviousBoundary());
        _button->setText(label(title, group.left(kept) + "..."));
    }
    for (qsizetype kept = title.size() - 1; kept > 0 && !fits(); --kept)
        _button->setText(label(title.left(kept).trimmed() + "...", "..."));
}

QString SendScreenTool::saveState()
{
    if (!_inbox)
        throw std::runtime_error("there is no inbox to save");
    if (_version != 1 && _version != 2)
        throw std::runtime_error("results of another version are kept as they came");
    const std::optional<QString> saved = _inbox->saveData(_buttonOffset, _date);
    if (!saved)
        throw std::runtime_error("the screens are not in yet");
    if (_date.isEmpty()) {
        // Later saves keep the time of the first.
        _date = Xml::parse(*saved).attribute("date");
    }
    return *saved;
}

QRectF SendScreenTool::getFixedBounds() const
{
    if (_version == 2 && _button)
        return {_button->x(), _button->y(), _button->width(), _button->height()};
    return {0, 0, 1024, 576};
}

void SendScreenTool::open()
{
    const Ref<Stage> shown = stage();
    if (!_inbox || !shown || isOpen())
        return;
    _button->setVisible(false);
    Graphics& graphics = _cover->graphics();
    graphics.clear();
    graphics.beginFill(BaseStyles::colorWhite, 0.5);
    graphics.drawRect(0, 0, shown->stageWidth(), shown->stageHeight());
    graphics.endFill();
    shown->addChild(_cover);
    _cover->addEventListener(MouseEvent::MOUSE_DOWN, {this, &SendScreenTool::coverPressed});
    const Ref<DisplayObject> panel = _inbox->displayObject();
    shown->addChild(panel);
    const QRectF area = _inbox->rect();
    if (area.width() > 0 && area.height() > 0) {
        double scale = 0.9 * shown->stageWidth() / area.width();
        const double tallest = 0.9 * (shown->stageHeight() - 50);
        if (area.height() * scale > tallest)
            scale = tallest / area.height();
        panel->setScale(scale);
    }
    EventLoop::delayedFrames(2, {this, &SendScreenTool::centre});
}

void SendScreenTool::centre()
{
    const Ref<Stage> shown = stage();
    if (!_inbox || !shown || !isOpen())
        return;
    const Ref<DisplayObject> panel = _inbox->displayObject();
    const QRectF area = _inbox->rect();
    panel->setPosition(std::floor((shown->stageWidth() - area.width() * panel->scaleX()) / 2),
                       std::floor((shown->stageHeight() - area.height() * panel->scaleY()) / 2));
}

bool SendScreenTool::isOpen() const
{
    return _inbox && _inbox->displayObject()->parent();
}

void SendScreenTool::coverPressed(MouseEvent& event)
{
    event.stopPropagation();
    close();
}

void SendScreenTool::close()
{
    if (_button)
        _button->setVisible(true);
    if (_inbox)
        _inbox->displayObject()->removeFromParent();
    _cover->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &SendScreenTool::coverPressed});
    _cover->removeFromParent();
}

void SendScreenTool::destroy()
{
    EventLoop::cancelAll(this);
    close();
    if (_button)
        _button->destroy();
    if (_inbox)
        _inbox->destroy();
    _button = {};
    _inbox = {};
    removeChildren();
    ToolAppBase::destroy();
}

} // namespace vistrel
