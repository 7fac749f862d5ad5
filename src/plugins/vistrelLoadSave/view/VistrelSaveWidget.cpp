/*
 * Adds a choose and a cancel button to the base screen, and passes the chosen folder's path on to
 * the form for the file's details.
 */
#include "plugins/vistrelLoadSave/view/VistrelSaveWidget.h"

#include "plugins/vistrelLoadSave/VistrelLoadSaveDocClass.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"

namespace vistrel {

VistrelSaveWidget::VistrelSaveWidget(VistrelLoadSaveDocClass& browser, QSizeF size)
    : VistrelLoadSaveWidget(browser, size, true)
{
    // Index 0 puts both buttons beneath what the base class has added.
    _select = addChildAt(kit::button(kit::text("chooseFolder"), {}, {this, &VistrelSaveWidget::chooseFolder}), 0);
    const auto cancel = addChildAt(
        kit::button(kit::mainText("afbreken"), {}, {&browser, &VistrelLoadSaveDocClass::closePluginFlyout}), 0);
    kit::lineUpFromRight({size.width(), size.height() - kit::MARGIN - kit::ROW}, {_select, cancel});
}

void VistrelSaveWidget::update()
{
    pathController()->setCurrentFolder(pathController()->getCurrentFolder());
}

void VistrelSaveWidget::rightsChanged()
{
    VistrelLoadSaveWidget::rightsChanged();
    // The root is refused whatever its rights say.
    _select->setButtonEnabled(
        !atRoot() && pathController()->getCurrentFolder()->permissionModel.hasRight(PermissionModel::CANADDFILE));
}

void VistrelSaveWidget::chooseFolder()
{
    const auto record = browser().dataController()->settingsModel->fileDataModel;
    // The path must be in the shared record before the form opens with it.
    record->simpleFolderPath = pathController()->getCurrentFolder()->simpleFolderPath();
    browser().openEditFileInfo(record);
}

} // namespace vistrel
