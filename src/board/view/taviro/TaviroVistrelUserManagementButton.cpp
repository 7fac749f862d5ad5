#include "board/view/taviro/TaviroVistrelUserManagementButton.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/style/BaseStyles.h"
#include "core/util/text/TextUtils.h"
#include "platform/text/TextField.h"
#include "toolFramework/taviro/TaviroUserModel.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel {

namespace {

constexpr double ICON_HEIGHT = 17, ICON_LEFT = 6, NAME_LEFT = 29, NAME_SIZE = 12;

} // namespace

TaviroVistrelUserManagementButton::TaviroVistrelUserManagementButton(const Ref<TaviroUserModel>& user,
                                                                     const Ref<IIconsIntFace>& icons)
    : _user(user), _icons(icons)
{
    // The name is shown as typed: it never goes through markup. A long one ends in "…" inside the box.
    _fullName = user ? user->name : QString();
    _name = addChild(make<TextField>(
        {.format = {.font = BaseStyles::defaultFont, .size = NAME_SIZE, .color = BaseStyles::colorWhite},
         .width = SIZE.width() - NAME_LEFT - 4,
         .height = SIZE.height(),
         .mouseEnabled = false}));
    TextUtils::fitWithEllipsis(*_name, _fullName);
    _name->setPosition(NAME_LEFT, (SIZE.height() - _name->textHeight()) / 2 - TextField::GUTTER);
    draw(BaseStyles::colorBlue);
    pickIcon();
}

QString TaviroVistrelUserManagementButton::getText() const
{
    return _name ? _fullName : QString();
}

QString TaviroVistrelUserManagementButton::shownText() const
{
    return _name ? _name->text() : QString();
}

const char* TaviroVistrelUserManagementButton::iconName() const
{
    return _disabled ? Icons::ICONNOWIFI : _paused ? Icons::ICONPAUSE : Icons::ICONTAVIROMANAGMENT;
}

void TaviroVistrelUserManagementButton::draw(Rgb color)
{
    Graphics& graphics = _face->graphics();
    graphics.clear();
    DrawRoundedBox::drawContentBox(graphics, {{}, SIZE},
                                   {.color = color, .outlineColor = color, .rounding = BaseStyles::cornerStyle4});
}

void TaviroVistrelUserManagementButton::pickIcon()
{
    if (_icon)
        removeChild(std::exchange(_icon, {}));
    const Ref<IIconsIntFace> icons = _icons;
    if (!icons)
        return;
    _icon = addChild(icons->getIcon(iconName(), BaseStyles::colorWhite));
    _icon->setHeight(ICON_HEIGHT);
    _icon->setScaleX(_icon->scaleY());
    const QRectF box = _icon->getBounds(this);
    _icon->setPosition(_icon->x() - box.x() + ICON_LEFT, _icon->y() - box.y() + (SIZE.height() - box.height()) / 2);
}

void TaviroVistrelUserManagementButton::setSelected(bool selected)
{
    _selected = selected;
    draw(selected ? BaseStyles::colorYellow : BaseStyles::colorBlue);
}

void TaviroVistrelUserManagementButton::setPaused(bool paused)
{
    if (std::exchange(_paused, paused) != paused)
        pickIcon();
}

void TaviroVistrelUserManagementButton::setDisabled(bool disabled)
{
    if (std::exchange(_disabled, disabled) != disabled)
        pickIcon();
}

void TaviroVistrelUserManagementButton::doOver()
{
    if (!_selected)
        draw(BaseStyles::colorYellow);
}

void TaviroVistrelUserManagementButton::doOut()
{
    if (!_selected)
        draw(BaseStyles::colorBlue);
}

void TaviroVistrelUserManagementButton::destroy()
{
    removeChildren();
    removeFromParent();
    _icon.reset();
    _name.reset();
    _onClick = {};
}

} // namespace vistrel
