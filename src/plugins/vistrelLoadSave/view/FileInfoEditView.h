#pragma once

#include "core/models/FileDataModel.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class BitmapData;
class CoreObjectivesEditView;
class FilePreview;
class SmallCoreObjectiveList;
class VistrelLoadSaveDocClass;
class ZdButton;
class ZdFlyoutArea;
class ZdInputField;
class ZdSimpleMessage;
class ZdStepSlider;

/// The save form: a file's title, description, ages and core objectives, beside its picture.
class FileInfoEditView final : public Sprite {
public:
    FileInfoEditView(VistrelLoadSaveDocClass& browser, QSizeF size);

    /// Fills the form. A save writes into this very record. Picture and icon stand in for a missing thumbnail.
    void update(const Ref<FileDataModel>& record, const Ref<BitmapData>& picture = {}, const QString& icon = {});
    void enableTitle(bool editable = true);
    void disableTitle() { enableTitle(false); }

    void destroy() override;

private:
    struct Field {
        Ref<ZdInputField> input;
        Ref<ZdSimpleMessage> warning;
    };

    Field addField(const QString& placeholderKey, const QString& warningKey, int maxChars, const QRectF& box);
    void addObjectives(QSizeF size);
    void objectivesChanged();
    void save();
    void selectTitle();

    Weak<VistrelLoadSaveDocClass> _browser;
    Ref<FileDataModel> _record;
    Field _title, _description;
    Ref<FilePreview> _preview;
    Ref<ZdStepSlider> _ages;
    Ref<SmallCoreObjectiveList> _chips;
    Ref<CoreObjectivesEditView> _picker;
    Ref<ZdFlyoutArea> _pickerFlyout;
    Ref<ZdButton> _addObjective, _save;
    /// A title that the form proposes is chosen whole when the field first takes the focus, so that a name typed over
    /// it replaces it rather than running on from it.
    bool _titleProposed = false;
};

} // namespace vistrel
