#pragma once

#include "core/constants/LocalDataTypes.h"
#include "platform/display/Sprite.h"
#include "plugins/vistrelLoadSave/logic/PathController.h"

namespace vistrel {

class BrowserView;
class ZdButton;
class ZdCheckbox;
class ZdComboBox;

/// The controls above a browser view. It offers what the current folder and the selection allow.
class ToolRow final : public Sprite {
public:
    struct Options {
        Ref<PathController> path;
        Ref<BrowserView> view;
        double width = 0;
        Callback<void()> onNewFolder, onCopy, onMove, onDelete, onRestore, onEmptyBin;
    };

    explicit ToolRow(const Options& options);

    /// Ends any multiple selection, and follows the uploads into a library.
    void folderChanged();
    /// What the current folder's rights allow, also when its listing brings other rights than it had.
    void rightsChanged();
    void selectionChanged();
    void destroy() override;

private:
    bool inBin() const;
    void showControls();
    void followUploads();
    void lineUp();

    Options _options;
    Ref<ZdButton> _newFolder, _copy, _move, _delete, _restore, _emptyBin, _add;
    Ref<ZdComboBox> _viewMode, _sortOrder;
    Ref<ZdCheckbox> _multiSelect, _selectAll;
    /// The labels and widths of Copy, Move and Delete, which give up their labels when the row is too short for them.
    std::vector<std::tuple<Ref<ZdButton>, QString, double>> _labelled;
    /// What the current folder takes, if it is a library.
    std::optional<LocalDataTypes> _uploadKind;
};

} // namespace vistrel
