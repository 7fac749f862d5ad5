/*
 * Draws a strip with an optional icon and a title on the left and the logged-in user on the right.
 * The user line is made once in the constructor, while setTitle() can be called again to replace
 * the left side.
 */
#include "plugins/vistrelLoadSave/TitleStrip.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "plugins/vistrelLoadSave/logic/VistrelLoadSaveSimpleBridge.h"
#include "plugins/vistrelLoadSave/models/ReferenceModels.h"

namespace vistrel {

namespace {

using Bridge = VistrelLoadSaveSimpleBridge;

constexpr double ICON_GAP = 4;
/// Room for the window's close button.
constexpr double RIGHT_MARGIN = 36;

// The line is shown as HTML, so the names put into it are escaped; markup characters in a name
// then appear as plain text. An unknown target type leaves its place empty.
QString loggedInLine()
{
    const auto targetType = Config::getTargetTypeByID(UserConfig::targetTypeID);
    // The faces have no bold of their own: the emphasis is another face.
    return Bridge::text("loggedIn")
        .replace("<b>", "<font face=\"" + BaseStyles::defaultFont + "\">")
        .replace("</b>", "</font>")
        .replace("$targetgroup", TextField::escapeHtml(targetType ? targetType->targetGroupTitle : QString()))
        .replace("$username", TextField::escapeHtml(UserConfig::fullName));
}

} // namespace

TitleStrip::TitleStrip(double width)
{
    // Neither the strip nor its children take mouse input.
    setMouseEnabled(false);
    setMouseChildren(false);
    _title = addChild(make<TextField>(
        {.format = {.font = BaseStyles::defaultFont, .size = BaseStyles::fontSize14, .color = BaseStyles::colorBlue},
         .autoSize = AutoSize::Left}));
    const auto user = addChild(make<TextField>({.text = loggedInLine(),
                                                .format = {.font = BaseStyles::defaultFontRegular,
                                                           .size = BaseStyles::fontSize12,
                                                           .color = BaseStyles::colorBlue},
                                                .autoSize = AutoSize::Left,
                                                .html = true}));
    // Placed by its right edge: with a width of 600 and a label of 200 it starts at 600 - 36 - 200
    // = 364. Rounding down keeps it on whole pixels.
    user->setPosition(std::floor(width - RIGHT_MARGIN - user->width()), std::floor((HEIGHT - user->height()) / 2));
}

TitleStrip::~TitleStrip() = default;

void TitleStrip::setTitle(const QString& title, const FileTypeModel* type)
{
    // The former icon goes first, or icons would pile up with each new title.
    removeChild(_icon);
    _icon = type ? addChild(Bridge::getIcon(type->icon, BaseStyles::colorBlue)) : nullptr;
    _title->setText(type ? title + " - " + type->title : title);
    // Set after the text, because the height is measured from it. Without an icon the title starts
    // at 0.
    _title->setPosition(_icon ? _icon->width() + ICON_GAP : 0, std::floor((HEIGHT - _title->height()) / 2));
}

} // namespace vistrel
