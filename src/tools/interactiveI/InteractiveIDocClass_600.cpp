/*
 * Joins the button, the edit flyout and the card into one tool with two modes. The button holds
 * the mode, which decides which of the two flyouts a press toggles. Going to show mode copies the
 * edit flyout's state to the card and lends it the block list, so saving reads from the edit
 * flyout in both modes. The parts are built in appInit, which has to run before loaded data is
 * applied.
 */
#include "tools/interactiveI/InteractiveIDocClass_600.h"

#include "core/interfaces/media/ISoundController.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/ZdAssetPack.h"
#include "tools/interactiveI/EditFlyout.h"
#include "tools/interactiveI/InterActiveIButton.h"
#include "tools/interactiveI/ShowFlyOut.h"
#include "tools/interactiveI/editableContentBlock/ContentBlockKinds.h"
#include "tools/interactiveI/editableContentBlock/ContentManager.h"

namespace vistrel {

namespace {

constexpr int VERSION = 1;
constexpr double BUTTON_SIZE = 30;
constexpr QPointF BUTTON_CENTRE{15, 15};

} // namespace

void registerInteractiveI()
{
    TabletToolLoader::add<InteractiveIDocClass_600>(600);
}

InteractiveIDocClass_600::InteractiveIDocClass_600()
{
    useMenuBar = false;
    _useFixedBounds = false;
}

void InteractiveIDocClass_600::appInit()
{
    // A second call would build another set of parts over the first.
    if (_initialized)
        return;
    _initialized = true;
    _assetPack = make<ZdAssetPack>(document(), assetLibrary, toolBridge, lang, stageObjectID);
    _infoBtn = make<InterActiveIButton>(BUTTON_SIZE);
    _infoBtn->setName("infoButton");
    _infoBtn->addIcon(assetLibrary->instanceSprite("MixedMediaImage"));
    _infoBtn->setPosition(BUTTON_CENTRE);
    _editFlyout = make<EditFlyout>(this, _assetPack);
    _editFlyout->setOnReady({this, [this] { switchToShow(true); }});
    _infoBtn->setOnClick({this, &InteractiveIDocClass_600::buttonPressed});
    // Only a card placed now opens for making; one from a lesson shows its button, even one saved without a state.
    if (stateFollows() || openedWithLesson())
        _editFlyout->keepClosed();
    _app->addChild(_infoBtn);
    _app->addChild(_editFlyout);
    onLoaded();
}

void InteractiveIDocClass_600::buttonPressed()
{
    if (_infoBtn->mode() == 0)
        _editFlyout->toggleVisibility();
    else if (_showFlyout)
        _showFlyout->toggleVisibility();
}

void InteractiveIDocClass_600::switchToShow(bool open)
{
    _editFlyout->close();
    // The card is made once and kept; later switches only refresh it from the edit flyout.
    if (!_showFlyout)
        _showFlyout = make<ShowFlyOut>(_infoBtn, _assetPack);
    // The state goes in before the list, because the list is sized from the card size that the
    // state sets.
    _showFlyout->setSaveState(_editFlyout->saveState());
    if (_editFlyout->contentManager())
        _showFlyout->setContentManager(_editFlyout->contentManager());
    _showFlyout->setOnEdit({this, &InteractiveIDocClass_600::switchToEdit});
    _infoBtn->setMode(1);
    if (open)
        _showFlyout->open();
}

void InteractiveIDocClass_600::switchToEdit()
{
    if (_showFlyout)
        _showFlyout->close();
    _infoBtn->setMode(0);
    _editFlyout->open();
}

void InteractiveIDocClass_600::setLoadedData(const Xml& state)
{
    const QJsonObject loaded = XMLtoJsonObject(state);
    // Restored before the mode is looked at, since switchToShow reads the state back from the edit
    // flyout. A missing mode reads as 0 and leaves the tool in edit mode.
    _editFlyout->setSaveState(loaded["save"].toObject());
    if (loaded["mode"].toInt() == 1)
        switchToShow(false);
    _editFlyout->keepClosed();
}

QString InteractiveIDocClass_600::saveState()
{
    return jsonObjectToXMLstring(
        QJsonObject{{"version", VERSION}, {"save", _editFlyout->saveState()}, {"mode", _infoBtn->mode()}});
}

void InteractiveIDocClass_600::stopSounds()
{
    // Both guards matter: this also runs from destroy, and the list is missing until there are
    // blocks.
    if (_editFlyout && _editFlyout->contentManager())
        _editFlyout->contentManager()->shush();
    if (const auto bridge = toolBridge; bridge && _assetPack)
        bridge->soundController()->stopAllAndDumpMemoryInGroup(ContentBlockKinds::soundGroup(*_assetPack));
}

void InteractiveIDocClass_600::activateListeners(bool state)
{
    if (!_initialized)
        return;
    // Only deactivation closes the edit flyout, but sounds stop on both changes.
    if (!state)
        _editFlyout->close();
    stopSounds();
}

void InteractiveIDocClass_600::closeTool()
{
    ToolAppBase::closeTool();
    if (!_initialized)
        return;
    _editFlyout->close();
    if (_showFlyout)
        _showFlyout->close();
    stopSounds();
}

void InteractiveIDocClass_600::destroy()
{
    // The sounds have to stop first, because their group is worked out from the asset pack that is
    // released below.
    if (_initialized)
        stopSounds();
    // With the flag cleared, a later activateListeners or closeTool no longer reaches for the
    // released parts.
    _initialized = false;
    destroyAndReset(_showFlyout, _editFlyout, _infoBtn, _assetPack);
    ToolAppBase::destroy();
}

} // namespace vistrel
