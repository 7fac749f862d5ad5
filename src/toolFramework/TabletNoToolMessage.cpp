#include "toolFramework/TabletNoToolMessage.h"

#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "platform/system/Desktop.h"
#include "platform/text/TextField.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

namespace {

/// Tools that the other builds have: on a tablet the notice says so, elsewhere it is a tool of another version.
constexpr int AVAILABLE_ELSEWHERE[] = {436, 439, 496, 497};
constexpr double BOX_WIDTH = 420;
constexpr double ICON_HEIGHT = 50;

} // namespace

TabletNoToolMessage::TabletNoToolMessage()
{
    useMenuBar = _loadLanguage = _loadConfig = false;
}

void TabletNoToolMessage::appInit()
{
    drawBackdrop();
    if (toolBridge->tabletBuild() && std::ranges::count(AVAILABLE_ELSEWHERE, id))
        return createMessage("noToolOnThisDevice", 210);

    createMessage("noToolInThisVersion", 270);
    const auto update =
        _app->addChild(make<ZdButton>({.label = toolBridge->mainLang()->get("noToolUpdate"),
                                       .width = 400,
                                       .height = 70,
                                       .onClick = {this, [] { Desktop::openWebAddress(Config::appStoreURL); }},
                                       .fontSize = 24}));
    update->setPosition(std::floor((getFixedBounds().width() - 400) / 2), 300);
}

/// A sheet of squared paper.
void TabletNoToolMessage::drawBackdrop()
{
    constexpr double SQUARE = 34;
    const QRectF sheet = getFixedBounds();
    Graphics& graphics = _app->graphics();
    DrawRoundedBox::drawContentBox(graphics, sheet,
                                   {.color = BaseStyles::colorBlue_7, .outlineColor = BaseStyles::colorBlue_50});
    for (double x = SQUARE; x < sheet.width(); x += SQUARE)
        graphics.fillRect({x, 1, 1, sheet.height() - 2}, BaseStyles::colorBlue_15);
    for (double y = SQUARE; y < sheet.height(); y += SQUARE)
        graphics.fillRect({1, y, sheet.width() - 2, 1}, BaseStyles::colorBlue_15);
}

void TabletNoToolMessage::createMessage(const QString& textKey, double height)
{
    const auto box = _app->addChild(make<Sprite>());
    box->setMouseEnabled(false);
    box->setMouseChildren(false);
    DrawRoundedBox::drawContentBox(box->graphics(), {0, 0, BOX_WIDTH, height});
    box->setPosition((getFixedBounds().width() - BOX_WIDTH) / 2, std::floor((getFixedBounds().height() - height) / 2));

    const auto icon = box->addChild(toolBridge->getIcon(Icons::ICONNOTOOL, BaseStyles::colorBlue));
    // Small enough that two lines of the message stand clear of the update button.
    icon->setScale(ICON_HEIGHT / icon->height());
    icon->setPosition((BOX_WIDTH - icon->width()) / 2, 25);
    const TextFormat format =
        BaseStyles::uiTextFormat().with({.size = 24, .color = BaseStyles::colorBlue, .align = TextAlign::Center});
    const auto message = box->addChild(make<TextField>({.text = toolBridge->mainLang()->get(textKey),
                                                        .format = format,
                                                        .width = 380,
                                                        .height = 200,
                                                        .multiline = true,
                                                        .wordWrap = true}));
    message->setPosition((BOX_WIDTH - 380) / 2, icon->y() + icon->height() + 25);
}

} // namespace vistrel
