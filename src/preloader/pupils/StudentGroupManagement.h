#pragma once

#include "preloader/PreloaderSharedConfig.h"
#include "preloader/PreloaderStyle.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel::preloader {

/// The school button beside the language picker: its flyout lists this device's schools, and adds one by its code.
class StudentGroupManagement final : public Sprite {
public:
    explicit StudentGroupManagement(const Ref<PreloaderSharedConfig>& shared);

    void updateSchools();
    /// True once after a school was added.
    bool takeMoveToStudentTab() { return std::exchange(_moveToStudentTab, false); }

private:
    void openDialog();
    void placeDialog();
    void closeDialog();
    void showDialogTitle(const QString& key, Rgb color);
    void lookUp();
    void answered(const QJsonValue& reply);

    Ref<PreloaderSharedConfig> _shared;
    Ref<ZdButton> _button;
    Ref<Sprite> _rows = make<Sprite>();
    Ref<ZdFlyoutArea> _flyout;
    Ref<Sprite> _veil;
    Ref<Sprite> _dialog;
    Ref<TextField> _dialogTitle;
    Ref<ZdInputField> _code;
    bool _moveToStudentTab = false;
};

} // namespace vistrel::preloader
