/*
 * Takes requests from the program and passes them to the browser when it can serve them.
 * openWidget() stores the latest request in _pending, and servePending() tries it at once and
 * again after INIT, LIBRARIES and the end of a save. Serving takes the request out of _pending and
 * picks the first screen by its action. The browser is built on the first getWidget(), which also
 * loads the texts that the other methods use.
 */
#include "plugins/vistrelLoadSave/VistrelLoadSavePlugin.h"

#include "core/config/Config.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "platform/display/Stage.h"
#include "plugins/vistrelLoadSave/VistrelLoadSaveDocClass.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "toolFramework/plugins/PluginBlocks.h"
#include "toolFramework/plugins/PluginRegistry.h"
#include "widgets/ui/alerts/ZdAlert.h"

namespace vistrel {

namespace {

using Action = LoadSaveSettings::Action;

constexpr double WINDOW_WIDTH = 981, WINDOW_HEIGHT = 490;
constexpr int ERROR_SECONDS = 8;

} // namespace

void registerVistrelLoadSave()
{
    PluginRegistry::add<VistrelLoadSavePlugin>(VistrelLoadSaveSettingsModel::PLUGIN_ID);
}

VistrelLoadSavePlugin::VistrelLoadSavePlugin() = default;
VistrelLoadSavePlugin::~VistrelLoadSavePlugin() = default;

QString VistrelLoadSavePlugin::pluginID() const
{
    return VistrelLoadSaveSettingsModel::PLUGIN_ID;
}

PluginTypes VistrelLoadSavePlugin::pluginType() const
{
    return PluginTypes::WINDOW;
}

Ref<DisplayObject> VistrelLoadSavePlugin::container()
{
    return getWidget();
}

// Reads _widget directly, so that ending the program does not build a browser that was not used.
void VistrelLoadSavePlugin::programEnds()
{
    if (_widget)
        _widget->continueWaitingSave();
}

// Building the browser already sends the first service request. Each event bound to servePending()
// can remove the last obstacle for a waiting request, and a call that comes too early leaves the
// request where it is.
const Ref<VistrelLoadSaveDocClass>& VistrelLoadSavePlugin::getWidget()
{
    if (_widget)
        return _widget;
    _texts = PluginBlocks::texts(pluginID());
    _widget = make<VistrelLoadSaveDocClass>(_host, _texts);
    const auto& data = _widget->dataController();
    for (const auto type : {DataControllerEvent::INIT, DataControllerEvent::LIBRARIES})
        data->addEventListener(type, {this, &VistrelLoadSavePlugin::servePending});
    _widget->setSaveEndedCallback({this, &VistrelLoadSavePlugin::servePending});
    data->addEventListener(DataControllerEvent::INITFAILED, {this, &VistrelLoadSavePlugin::initFailed});
    data->addEventListener(DataControllerEvent::OPENFAILED, {this, [this] { showError("openErrorMessage"); }});
    return _widget;
}

std::optional<PluginWindowSettings> VistrelLoadSavePlugin::windowSettings()
{
    // Must come first: getWidget() sets _texts, which the button labels read.
    const auto widget = getWidget();
    return PluginWindowSettings{.windowWidth = WINDOW_WIDTH,
                                .windowHeight = WINDOW_HEIGHT,
                                .closeButton = true,
                                .closeOnClickOutside = false,
                                .onOpen = {this, &VistrelLoadSavePlugin::openWidget},
                                .setFlyout = {widget, &VistrelLoadSaveDocClass::setFlyout},
                                .buttons = {{"open", _texts->get("btnOpen"), 0, "mcIconOpen"},
                                            {"save", _texts->get("btnSave"), 1, "mcIconSave"},
                                            {"saveAs", _texts->get("btnSaveAs"), 2, "mcIconSaveAs"},
                                            {"share", _texts->get("btnShare"), 4, "mcIconShare"}}};
}

// Objects of another type are ignored, as is any request after destroy(). init() has no effect
// once the service has answered or while a request to it is under way.
void VistrelLoadSavePlugin::openWidget(const Ref<Object>& request)
{
    if (!_host || !request.is<VistrelLoadSaveSettingsModel>())
        return;
    _pending = request.as<VistrelLoadSaveSettingsModel>();
    // The service may have been away at the start.
    getWidget()->dataController()->init();
    servePending();
}

// Only a request that names a folder has to wait for the libraries. A plain open is served as soon
// as the screens exist.
bool VistrelLoadSavePlugin::readyFor(const VistrelLoadSaveSettingsModel& request) const
{
    return _widget->initialized() && (request.openFolder.isEmpty() || _widget->dataController()->librariesKnown());
}

void VistrelLoadSavePlugin::servePending()
{
    if (!_pending || !readyFor(*_pending))
        return;
    if (_widget->isSaving()) {
        // One thing at a time: the user sees how far that save is, and the request waits for its end.
        _widget->showWindow();
        return;
    }
    // Taken out before it is served, because serving runs callbacks that may lead back here, and
    // the same request must not be served twice.
    const auto request = std::exchange(_pending, nullptr);
    _widget->serve(request);

    // A share needs a stored file of the user's own. With no record, a record without an ID or
    // someone else's file, the user is first asked to save.
    const auto& record = request->fileDataModel;
    if (request->action == Action::OpenShare)
        _widget->dataController()->loadSharedFileData();
    else if (request->saves())
        _widget->openSaveWidget();
    else if (request->action == Action::Open || (record && record->isOwner && !record->dbID.isEmpty()))
        _widget->openLoadWidget();
    else
        offerToSaveFirst(request);
}

void VistrelLoadSavePlugin::initFailed()
{
    // Emptied before the callback runs, so that a new request made from the callback is kept. With
    // nothing waiting, the failure stays silent, and the next openWidget() asks the service again.
    const auto request = std::exchange(_pending, nullptr);
    if (!request)
        return;
    showError("serviceErrorMessage");
    request->cancelCallback(request);
}

void VistrelLoadSavePlugin::offerToSaveFirst(const Ref<VistrelLoadSaveSettingsModel>& request)
{
    const auto save = [this, request] {
        // With the action unchanged, servePending() would end at this same question again.
        request->action = Action::SaveAs;
        openWidget(request);
    };
    ZdAlert::show({.stage = _host->getMainStage(),
                   .title = _texts->get("shareNotSavedAlertTitle"),
                   .description = _texts->get("shareNotSavedAlertDesc"),
                   .buttons = {{_texts->get("shareNotSavedAlertOke"), {this, save}},
                               {_texts->get("shareNotSavedAlertCancel"),
                                {_widget, &VistrelLoadSaveDocClass::closePluginFlyout}}}});
}

void VistrelLoadSavePlugin::showError(const QString& textKey)
{
    _host->notificationController()->showError({.title = _texts->get("errorTitle"),
                                                .text = _texts->get(textKey),
                                                .isGlobalNotification = true,
                                                .autoHide = ERROR_SECONDS,
                                                .forceOpen = true});
}

// The host is reset before the browser is destroyed, so a callback that asks for a window
// meanwhile is turned away by openWidget(). A waiting request is dropped without a callback.
void VistrelLoadSavePlugin::destroy()
{
    _pending.reset();
    _host.reset();
    destroyAndReset(_widget);
}

} // namespace vistrel
