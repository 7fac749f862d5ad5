/*
 * Shows an error notice when the network is lost and turns that same notice into a message that
 * hides itself when the network returns. The two events are tied together by the kept
 * notification, which is set while a loss is still on show.
 */
#include "board/shell/NetworkNotice.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/shell/VistrelNetworkMonitorTablet.h"
#include "core/config/Config.h"
#include "core/events/EventTypes.h"
#include "core/style/BaseStyles.h"

namespace vistrel {

NetworkNotice::NetworkNotice(Vistrel& mainApp) : _mainApp(mainApp)
{
    // The network that matters is the one to the services, so they are probed unless a setting names another address.
    const QString probe = Config::pageParameters.value("probeURL").toString(Config::setting("LISTS", "SHAPES"));
    // Nothing here calls the monitor again; the member keeps a reference to it for as long as this
    // object lives.
    _monitor = make<VistrelNetworkMonitorTablet>(probe);
    EventCentral::addEventListener(EventTypes::NETOWRKCHANGED, {this, &NetworkNotice::changed});
}

void NetworkNotice::changed(NetworkChangedEvent& event)
{
    const QString title = Config::text("not_title_internet_connection");
    if (!event.state) {
        // The user cannot close this notice, so the reference must be kept to change it later.
        _notification =
            _mainApp.notificationController->showError({.title = title,
                                                        .text = Config::text("not_sub_internet_connection_lossed"),
                                                        .isGlobalNotification = true,
                                                        .priority = 0,
                                                        .iconColor = BaseStyles::colorWrong,
                                                        .forceOpen = true,
                                                        .closeEnabled = false});
    } else if (const auto shown = std::exchange(_notification, {})) {
        // The exchange has already emptied the field, so each loss is answered once: lost, back,
        // back shows the error, changes it, then does nothing. A first report that the network is
        // there shows nothing either.
        shown->changeTo({.title = title,
                         .text = Config::text("not_sub_internet_connection_restored"),
                         .style = NotificationStyle::Error,
                         .autoHide = 5,
                         .closeEnabled = true});
    }
}

} // namespace vistrel
