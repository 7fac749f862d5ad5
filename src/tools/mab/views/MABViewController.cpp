/*
 * Switches the tool between the free mode, the selection screen, the practice modes and the finish
 * screen, and shows the menu buttons that belong to each. A practice goes from showSelectionView
 * by startPractice and startMode to showFinishScreen; doSumLookback and back move between the
 * results and a single sum, and finishCurrentMode ends it. _currentMode holds the one live mode
 * and is null on the selection screen, where only _currentModeId tells the state. Switches that
 * replace a mode destroy the old one first. Several views and buttons are made later than the
 * first switch, so shared steps check them for null.
 */
#include "tools/mab/views/MABViewController.h"

#include "core/style/BaseStyles.h"
#include "tools/mab/MABDocClass_427.h"
#include "tools/mab/views/MABSettingsView.h"
#include "tools/mab/views/finishView/MABFinishView.h"
#include "tools/mab/views/modes/MABModeFree.h"
#include "tools/mab/views/modes/MABModePractice.h"
#include "tools/mab/views/modes/MABSelectionView.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/alerts/ZdAlertOptionsModel.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"
#include "widgets/ui/windows/ZdSlideout.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double BUTTON_HEIGHT = 27, TEXT_PADDING = 15, GAP = 5, SLIDEOUT_WIDTH = 286;

} // namespace

MABViewController::MABViewController(MABDocClass_427& doc, double width, double height)
    : _doc(doc), _width(width), _height(height)
{
    setName("viewController");
    // The button itself holds the state: a click flips its check mark, and releasing() reads it
    // from there.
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
    _btPractice = menuButton("practice", {this, &MABViewController::showSelectionView});
    // Placed from the right edge inwards, so the settings button needs its position first.
    _btPractice->setX(_btSettings->x() - GAP - _btPractice->buttonWidth());
    _btBack = menuButton("back", {this, &MABViewController::back});
    _btStartPractice = menuButton("startPractice", {this, &MABViewController::startPractice});

    // The settings view, the slideout and the selection view are still null here, and showFreeMode
    // skips them. This first mode therefore starts with its own defaults.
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
    _slideout->setPanelPosition({width - SLIDEOUT_WIDTH, 0});
    _slideout->setLinkedButton(_btSettings);
    // Made once and from then on only shown or hidden, so the same view serves every practice.
    _selectionView = _viewArea->addChild(make<MABSelectionView>(*this, width, height));
    _selectionView->setVisible(false);
}

Ref<ZdButton> MABViewController::menuButton(const QString& key, Callback<void()> onClick)
{
    const auto button = _doc.menu()->addChild(make<ZdButton>(ZdButton::Options{.label = _doc.text(key.toUtf8()),
                                                                               .height = BUTTON_HEIGHT,
                                                                               .onClick = std::move(onClick),
                                                                               .autoSize = true,
                                                                               .autoSizePadding = TEXT_PADDING,
                                                                               .multiLine = false}));
    // The text key doubles as the button's name. A button stays hidden until a screen places it.
    button->setName(key);
    button->setVisible(false);
    return button;
}

bool MABViewController::releasing() const
{
    return _btReleaseBlocks && _btReleaseBlocks->checked();
}

// Sets the buttons side by side from the bar's left edge and shows them. With widths of 80 and 60
// they stand at 0 and 85, and a third would start at 150.
void MABViewController::placeLeft(const std::vector<Ref<ZdButton>>& buttons)
{
    double x = 0;
    for (const auto& button : buttons) {
        button->setX(x);
        button->setVisible(true);
        x += button->buttonWidth() + GAP;
    }
}

void MABViewController::hideButtons()
{
    // The stop button and the two of the finish screen are made on first need, so they may still
    // be null.
    for (const auto& button : {_btReleaseBlocks, _btRefresh, _btSettings, _btPractice, _btBack, _btStartPractice,
                               _btStop, _btInstruction, _btFinishPractice})
        if (button)
            button->setVisible(false);
}

void MABViewController::dropMode()
{
    // The field is emptied before the mode is destroyed, so anything that asks for the current
    // mode meanwhile gets none.
    if (const auto mode = std::exchange(_currentMode, {}))
        mode->destroy();
}

void MABViewController::showFreeMode()
{
    dropMode();
    const auto mode = _viewArea->addChild(make<MABModeFree>(*this, _width, _height));
    _currentMode = mode;
    _currentModeId = FREE;
    // Each free mode is built anew, so the choices that stand in the panel have to be handed to it
    // again.
    if (_settingsView) {
        mode->setBlockType(_settingsView->colored());
        mode->setContainerBackground(_settingsView->positionScheme());
    }
    if (_selectionView)
        _selectionView->setVisible(false);
    hideButtons();
    placeLeft({_btReleaseBlocks, _btRefresh});
    _btPractice->setVisible(true);
    _btSettings->setVisible(true);
    // The panel stays in front of the new mode.
    if (_slideout)
        setChildIndex(_slideout, numChildren() - 1);
}

void MABViewController::showSelectionView()
{
    // The settings belong to the free mode, and their button is about to be hidden.
    if (_slideout->isOpen())
        _slideout->closeSlide();
    dropMode();
    _currentModeId = START_SCREEN;
    hideButtons();
    placeLeft({_btBack, _btStartPractice});
    _selectionView->setVisible(true);
}

void MABViewController::startPractice()
{
    const MABSettings settings = _selectionView->generateSettings();
    startMode(settings);
    // Called only for a fresh practice; a restored one gets loadState on the mode in its place.
    _currentMode->continueInit();
}

void MABViewController::ensureScoreView()
{
    if (_scoreView)
        return;
    const auto bridge = ToolAppBase::toolBridge;
    _scoreView = _doc.menu()->addChild(
        make<ZdScoreViewGoodWrong>(58, 84, bridge->getIcon(Icons::ICONCHECK, BaseStyles::colorGreen),
                                   bridge->getIcon(Icons::ICONCLOSE, BaseStyles::colorRed)));
    _scoreView->setName("scoreView");
    // The card is taller than the bar: centred on the tool, it stands on the bar's bottom, which is the tool's, and
    // reaches up over the supply's middle.
    const auto menu = _doc.menu();
    // The card is a child of the menu, so the menu's own offset is taken off. With a tool of 800
    // by 600, a menu at (10, 560) and a card of 100 by 90, it lands at (340, -50), which is 50
    // above the top of the bar.
    _scoreView->setPosition(std::round((_width - _scoreView->width()) / 2 - menu->x()),
                            _doc.getFixedBounds().height() - menu->y() - _scoreView->height());
    _scoreView->setVisible(false);
    if (!_btStop)
        _btStop = menuButton("stop", {this, &MABViewController::showStopAlert});
}

void MABViewController::startMode(const MABSettings& settings)
{
    dropMode();
    // A number above SOLVE_SUM is brought down to it, so that the id agrees with the sum mode that
    // the last branch below builds.
    _currentModeId = std::min(settings.mode, unsigned(SOLVE_SUM));
    // Has to come before the buttons are placed as well, since it also makes the stop button,
    // which placeLeft uses unchecked.
    ensureScoreView();
    _scoreView->reset();
    if (_currentModeId == COUNT)
        _currentMode = _viewArea->addChild(make<MABModeCount>(*this, settings, _width, _height));
    else if (_currentModeId == ADD_BLOCKS)
        _currentMode = _viewArea->addChild(make<MABModeAddBlocks>(*this, settings, _width, _height));
    else
        _currentMode = _viewArea->addChild(make<MABModeSum>(*this, settings, _width, _height));
    _scoreView->setVisible(true);
    _selectionView->setVisible(false);
    hideButtons();
    placeLeft({_btStop, _btReleaseBlocks});
}

void MABViewController::showStopAlert()
{
    // The model is built once and shown again for later practices. Its buttons therefore look up
    // the current mode when they are pressed, rather than hold on to the one that was live at the
    // first showing.
    if (!_stopAlert) {
        _stopAlert = make<ZdAlertOptionsModel>(
            AlertOptions{.stage = Weak<DisplayObjectContainer>(Ref<DisplayObjectContainer>(&_doc)),
                         .title = _doc.text("stopPracticeAlertTitle"),
                         .buttons = {{_doc.text("cancel"), {}},
                                     {_doc.text("again"),
                                      {this,
                                       [this] {
                                           if (_currentMode)
                                               _currentMode->reset();
                                       }}},
                                     {_doc.text("stop"), {this, [this] { finishCurrentMode(); }}}}});
    }
    ZdAlert::show(_stopAlert);
}

void MABViewController::showFinishScreen(const std::vector<MABFinishSumModel>& finishData, unsigned mode)
{
    hideButtons();
    // Both buttons end the practice: the first goes on to the free mode, the second to the
    // selection screen.
    if (!_btInstruction) {
        _btInstruction = menuButton("instructionMode", {this, [this] { finishCurrentMode(true); }});
        _btFinishPractice = menuButton("practice", {this, [this] { finishCurrentMode(); }});
        // menuButton named it after its text key, "practice", which is already the name of the
        // free mode's button.
        _btFinishPractice->setName("finishPractice");
    }
    placeLeft({_btInstruction, _btFinishPractice});
    if (!_finishView)
        _finishView = _viewArea->addChild(make<MABFinishView>(*this, _width, _height));
    _finishView->setVisible(true);
    // Hidden but not dropped, because a look back at a sum is shown in this same mode.
    if (_currentMode)
        _currentMode->setVisible(false);
    _finishView->buildView(finishData, mode);
}

void MABViewController::doSumLookback(const std::vector<MABFinishSumModel>& finishData, int id)
{
    // `id` is an index into the finished sums: with five of them 0 to 4 are taken, and -1 or 5
    // changes nothing.
    if (!_currentMode || id < 0 || id >= int(finishData.size()))
        return;
    if (_finishView)
        _finishView->setVisible(false);
    _currentMode->setVisible(true);
    hideButtons();
    placeLeft({_btBack});
    _currentMode->setResultData(finishData, id);
}

void MABViewController::back()
{
    // One button serves two screens: from the selection it leads to the free mode, and from a look
    // back to the results. A look back leaves _currentModeId at the practice's id, which tells the
    // two apart.
    if (_currentModeId == START_SCREEN) {
        showFreeMode();
        return;
    }
    if (!_finishView || !_currentMode)
        return;
    _finishView->setVisible(true);
    _currentMode->setVisible(false);
    _currentMode->finishedSumLookback();
    hideButtons();
    placeLeft({_btInstruction, _btFinishPractice});
    // After a look back the card shows the number of all finished sums.
    _scoreView->setCurrentCount(QString::number(_finishView->finishData().size()));
}

void MABViewController::finishCurrentMode(bool goToInstruction)
{
    // Taken out of the field, so that the next finished practice builds a new finish view.
    if (_finishView)
        std::exchange(_finishView, {})->destroy();
    dropMode();
    if (_scoreView) {
        _scoreView->setVisible(false);
        _scoreView->reset();
    }
    // showFreeMode drops the mode too, which does nothing here as it is already gone.
    if (goToInstruction) {
        showFreeMode();
        return;
    }
    _currentModeId = START_SCREEN;
    hideButtons();
    placeLeft({_btBack, _btStartPractice});
    _selectionView->setVisible(true);
}

QJsonObject MABViewController::saveState() const
{
    // The selection is always written. The mode is added only when there is one, the score only
    // while its card is visible, and the settings only in the free mode.
    QJsonObject state{{"currentModeId", int(_currentModeId)}, {"selectionView", _selectionView->saveState()}};
    if (_currentMode)
        state["currentMode"] = _currentMode->saveState();
    if (_scoreView && _scoreView->visible())
        state["scoreView"] = _scoreView->saveState();
    if (_currentModeId == FREE)
        state["settings"] = _settingsView->saveState();
    return state;
}

void MABViewController::loadState(const QJsonObject& data)
{
    const double raw = data["currentModeId"].toDouble(-1);
    // A missing id, a text, a fraction such as 1.5 or a number beyond FREE gives -1, which matches
    // no branch and leaves the tool as it is. The range is tested before the cast, so the number
    // fits an int.
    const int id = raw == std::floor(raw) && raw >= 0 && raw <= double(FREE) ? int(raw) : -1;
    if (id == COUNT || id == ADD_BLOCKS || id == SOLVE_SUM) {
        const QJsonObject mode = data["currentMode"].toObject();
        // Without settings no practice can be built, so this returns before any screen has
        // changed.
        if (!mode["settings"].isObject())
            return;
        MABSettings settings = MABSettings::fromState(mode["settings"].toObject());
        // The mode that the state names is the one that is shown.
        settings.mode = unsigned(id);
        // Closes an open settings panel and drops the old mode; startMode then hides the selection
        // again.
        showSelectionView();
        startMode(settings);
        // The score can only be loaded after startMode, which makes the card and resets it.
        if (data["scoreView"].isObject())
            _scoreView->loadState(data["scoreView"].toObject());
        _currentMode->loadState(mode);
    } else if (id == FREE) {
        _currentMode->loadState(data["currentMode"].toObject());
        _settingsView->loadState(data["settings"].toObject());
    } else if (id == START_SCREEN) {
        showSelectionView();
        _selectionView->loadState(data["selectionView"].toObject());
    }
}

void MABViewController::activateListeners(bool state)
{
    // During the finish screen the hidden mode and the finish view exist together, so both are
    // told.
    if (_currentMode)
        _currentMode->activateListeners(state);
    if (_finishView)
        _finishView->activateListeners(state);
}

void MABViewController::destroy()
{
    // An alert that is still showing is taken down while its model exists; the model itself is
    // destroyed further on.
    if (_stopAlert)
        ZdAlert::removeAlertWithOptionsModel(_stopAlert);
    for (const auto& button : {_btReleaseBlocks, _btRefresh, _btSettings, _btPractice, _btBack, _btStartPractice,
                               _btStop, _btInstruction, _btFinishPractice})
        if (button)
            button->destroy();
    if (_slideout)
        _slideout->destroy();
    if (_settingsView)
        _settingsView->destroy();
    if (_stopAlert)
        std::exchange(_stopAlert, {})->destroy();
    dropMode();
    if (_selectionView)
        _selectionView->destroy();
    if (_scoreView)
        _scoreView->destroy();
    // Null when no finish screen was reached, or when finishCurrentMode has already destroyed the
    // view.
    if (_finishView)
        std::exchange(_finishView, {})->destroy();
    removeChildren();
}

} // namespace vistrel
