/*
 * Splits an export request in two: a stored presentation is fetched by its database id, while any
 * other leads to an alert that offers to save it. The fetch runs asynchronously, and its callbacks
 * share one progress notification, which follows the download and then changes to the outcome. The
 * object keeps no state about a running export; each set of callbacks holds its own notification.
 */
#include "board/loadSave/SaveIWB.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/loadSave/LocalFiles.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpTransfer.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"

namespace vistrel {

namespace {

// Both endings go through here so that they differ only in text, style, colour and autoHide, where
// a failure gets 3 and a success 1.
NotificationChange outcome(bool succeeded)
{
    return {.title = Config::text("not_title_iwb_export"),
            .text = Config::text(succeeded ? "not_sub_iwb_export_complete" : "not_sub_iwb_export_failed"),
            .style = succeeded ? NotificationStyle::Complete : NotificationStyle::Error,
            .autoHide = succeeded ? 1 : 3,
            .closeEnabled = true,
            .icon = Icons::ICONFILEIWB,
            .iconColor = succeeded ? BaseStyles::defaultColorBlue : BaseStyles::notificationErrorIconColor};
}

} // namespace

void SaveIWB::exportIWB()
{
    const auto manager = _mainApp.currentDocument()->loadSaveManager();
    if (manager->isCurrentPresentationSaved())
        exportStoredFile(manager->vistrelFileModel()->dbID);
    else
        offerToStore();
}

void SaveIWB::offerToStore()
{
    // The button only starts the saving and no export follows from it. The current document is
    // looked up when the button is pressed, not when the alert opens.
    const Callback<void()> save(this, [this] { _mainApp.currentDocument()->loadSaveManager()->saveAsFile(); });
    ZdAlert::show(
        {.stage = _mainApp.stage(),
         .title = Config::text("exportNotSavedAlertTitle"),
         .description = Config::text("exportNotSavedAlertDesc"),
         .buttons = {{Config::text("exportNotSavedAlertOke"), save}, {Config::text("exportNotSavedAlertCancel")}}});
}

void SaveIWB::exportStoredFile(const QString& databaseID)
{
    const auto notification = _mainApp.notificationController->showProgressNotification(
        {.title = Config::text("not_title_iwb_export"),
         .document = _mainApp.myDocumentManager->currentDocument(),
         .priority = 1,
         .icon = Icons::ICONFILEIWB,
         .forceOpen = true});
    const auto done = [this, notification](const HttpReply& reply) {
        notification->changeTo(outcome(reply.ok()));
        // The body of a failed reply is not the converted file, so it is never offered for saving.
        if (reply.ok())
            LocalFiles::askAndOffer(_mainApp, Config::text("iwbBestandNuOpslaan"), LocalFiles::IWB,
                                    "'Vistrel_IWB_'dd_MM_yyyy_HH_mm'_.IWB'", reply.body);
    };
    const auto progressed = [notification](qint64 loaded, qint64 total) {
        // Without a known total there is nothing to divide by, and the bar stays where it is.
        if (total > 0)
            notification->setProgress(double(loaded) / double(total));
    };
    // The key and the id are percent-encoded, since an "&" or "=" inside them would otherwise
    // split the query.
    const QString address = Config::dataURL(Config::exportIWBCall) + "?user_id=" + QString::number(UserConfig::userID) +
                            "&user_key=" + encodeURIComponent(UserConfig::userKey) +
                            "&id=" + encodeURIComponent(databaseID);
    HttpTransfer::start(HttpRequest::get(address), {.onDone = {this, done}, .onProgress = {this, progressed}});
}

} // namespace vistrel
