#include "toolFramework/objectTypes/appLauncher/TabletAppLauncher.h"

#include "platform/text/TextField.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

namespace {

/// How long the notice stays that neither the app nor its installation could be started.
constexpr Duration NOTICE_TIME = std::chrono::seconds(5);
/// The width of its text, which leaves the notice's frame room inside the tool.
constexpr int NOTICE_WIDTH = 260;

} // namespace

TabletAppLauncher::TabletAppLauncher(int toolId, Look look) : _look(std::move(look))
{
    id = toolId;
    _languageType = QStringLiteral("xml");
    useMenuBar = false;
}

QString TabletAppLauncher::appId() const
{
    return config["appId"].toString();
}

void TabletAppLauncher::appInit()
{
    const auto picture = _app->addChild(assetLibrary->instanceClip(_look.picture));
    if (_look.pictureText)
        if (const auto field = picture->getChildByName(_look.pictureText->first).as<TextField>())
            field->setText(lang->get(_look.pictureText->second));
    const bool fitsLabel = _look.labelPadding.has_value();
    _button = _app->addChild(make<ZdButton>(ZdButton::Options{.label = lang->get(_look.buttonLabel),
                                                              .width = _look.buttonWidth,
                                                              .onClick = {this, &TabletAppLauncher::openApp},
                                                              .autoSize = fitsLabel,
                                                              .autoSizePadding = _look.labelPadding.value_or(0),
                                                              .multiLine = false}));
    _button->setPosition(SIZE.width() - RIGHT_MARGIN - _button->buttonWidth(), BUTTON_Y);
}

void TabletAppLauncher::openApp()
{
    if (!toolBridge || toolBridge->openTabletApp(appId()))
        return;
    // A sentence as the notice's text, which wraps within the tool; a title would stand on one line past its edges.
    ZdAlert::show({.stage = Weak<DisplayObjectContainer>(this),
                   .description = TextField::escapeHtml(lang->get("appNotOpened")),
                   .descriptionWidth = NOTICE_WIDTH,
                   .timeVisible = NOTICE_TIME});
}

} // namespace vistrel
