/*
 * Hands finished bytes to a save dialog, either at once or after a question whose first button
 * leads to the same step.
 */
#include "board/loadSave/LocalFiles.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "core/config/Config.h"
#include "platform/display/Stage.h"
#include "platform/system/FileDialog.h"
#include "platform/time/Clock.h"
#include "widgets/ui/alerts/ZdAlert.h"

#include <QLocale>

namespace vistrel::LocalFiles {

void offer(Vistrel& mainApp, const FileFilter& kind, const QString& nameFormat, const QByteArray& bytes,
           const Callback<void(const QString& path)>& onSaved)
{
    const auto failed = [&mainApp] {
        mainApp.notificationController->showError({.title = Config::text("not_title_file"),
                                                   .text = Config::text("not_sub_save_file_failed"),
                                                   .isGlobalNotification = true,
                                                   .forceOpen = true});
    };
    // The C locale keeps the names of days and months in English, whatever language the system
    // uses. A format of yyyy-MM gives 2031-04 in April 2031.
    FileDialog::save({.filters = {kind}, .fileName = QLocale::c().toString(Clock::now(), nameFormat)}, bytes,
                     {.onSaved = onSaved, .onError = {&mainApp, failed}});
}

void askAndOffer(Vistrel& mainApp, const QString& question, const FileFilter& kind, const QString& nameFormat,
                 const QByteArray& bytes)
{
    // The answer may come after this function has returned, so the kind, format and bytes are
    // captured by value. References to the parameters would dangle by then.
    const auto agreed = [&mainApp, kind, nameFormat, bytes] { offer(mainApp, kind, nameFormat, bytes); };
    ZdAlert::show({.stage = mainApp.stage(),
                   .description = question,
                   .buttons = {{Config::text("ok"), {&mainApp, agreed}}, {Config::text("afbreken")}}});
}

} // namespace vistrel::LocalFiles
