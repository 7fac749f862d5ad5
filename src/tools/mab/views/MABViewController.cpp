#include "tools/mab/views/MABViewController.h"

#include "core/style/BaseStyles.h"
#include "tools/mab/MABDocClass_427.h"
#include "tools/mab/views/MABSettingsView.h"
#include "tools/mab/views/modes/MABModeFree.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/windows/ZdSlideout.h"

namespace vistrel {

namespace {

constexpr double BUTTON_HEIGHT = 27, TEXT_PADDING = 15, GAP = 5, SLIDEOUT_WIDTH = 286;

} // namespace

MABViewController::MABViewController(MABDocClass_427& doc, double width, double height)
    : _doc(doc), _width(width), _height(height)
{
    setName("viewController");
    _btReleaseBlocks =
        menuButton("releaseBlocks", {this, [this] { _btReleaseBlocks->setChecked(!_btReleaseBlocks->checked()); }});
    _btRefresh = menuButton("refresh", {this, [this] {
                                            if (_currentMode)
                                                _currentMode->reset();
                                        }});
    _btSettings = _doc.menu()->addChild(
        make<ZdButton>(ZdButton::Options{.width = BUTTON_HEIGHT,
                                         .height = BUTTON_HEIGHT,
                                         .icon = ToolAppBase::toolBridge->getIcon(Icons::ICONSETTINGS),
                                         .onClick = {this, [this] { _slideout->toggleSlide(); }}}));
    _btSettings->setName("settings");
    _btSettings->setX(_doc.menuRightPosition() - BUTTON_HEIGHT);
    _btSettings->setVisible(false);

    showFreeMode();
    _settingsView = make<MABSettingsView>(*this);
    _slideout = addChild(make<ZdSlideout>(ZdSlideout::Options{
        .content = _settingsView,
        .openFrom = ZdSlideout::Side::Right,
        .width = SLIDEOUT_WIDTH,
        .height = height,
        .title = _doc.text("settings"),
        .titleIcon = ToolAppBase::toolBridge->getIcon(Icons::ICONSETTINGS, BaseStyles::colorBlue)}));
    _slideout->setName("settingsSlideout");
    _slideout->setX(width - SLIDEOUT_WIDTH);
    _slideout->setLinkedButton(_btSettings);
}

Ref<ZdButton> MABViewController::menuButton(const QString& key, Callback<void()> onClick)
{
    const auto button = _doc.menu()->addChild(make<ZdButton>(ZdButton::Options{.label = _doc.text(key.toUtf8()),
                                                                               .height = BUTTON_HEIGHT,
                                                                               .onClick = std::move(onClick),
                                                                               .autoSize = true,
                                                                               .autoSizePadding = TEXT_PADDING,
                                                                               .multiLine = false}));
    button->setName(key);
    button->setVisible(false);
    return button;
}

bool MABViewController::releasing() const
{
    return _btReleaseBlocks && _btReleaseBlocks->checked();
}

void MABViewController::placeLeft(const std::vector<Ref<ZdButton>>& buttons)
{
    double x = 0;
    for (const auto& button : buttons) {
        button->setX(x);
        button->setVisible(true);
        x += button->buttonWidth() + GAP;
    }
}

void MABViewController::showFreeMode()
{
    const auto mode = _viewArea->addChild(make<MABModeFree>(*this, _width, _height));
    _currentMode = mode;
    _currentModeId = FREE;
    if (_settingsView) {
        mode->setBlockType(_settingsView->colored());
        mode->setContainerBackground(_settingsView->positionScheme());
    }
    placeLeft({_btReleaseBlocks, _btRefresh});
    _btSettings->setVisible(true);
    // The panel stays in front of the new mode.
    if (_slideout)
        setChildIndex(_slideout, numChildren() - 1);
}

QJsonObject MABViewController::saveState() const
{
    QJsonObject state{{"currentModeId", int(_currentModeId)}};
    if (_currentMode)
        state["currentMode"] = _currentMode->saveState();
    if (_currentModeId == FREE)
        state["settings"] = _settingsView->saveState();
    return state;
}

void MABViewController::loadState(const QJsonObject& data)
{
    if (data["currentModeId"].toDouble(-1) == double(FREE)) {
        if (_currentMode)
            _currentMode->loadState(data["currentMode"].toObject());
        _settingsView->loadState(data["settings"].toObject());
    }
}

void MABViewController::activateListeners(bool state)
{
    if (_currentMode)
        _currentMode->activateListeners(state);
}

void MABViewController::destroy()
{
    for (const auto& button : {_btReleaseBlocks, _btRefresh, _btSettings})
        if (button)
            button->destroy();
    if (_slideout)
        _slideout->destroy();
    if (_settingsView)
        _settingsView->destroy();
    if (_currentMode)
        std::exchange(_currentMode, {})->destroy();
    removeChildren();
}

} // namespace vistrel
