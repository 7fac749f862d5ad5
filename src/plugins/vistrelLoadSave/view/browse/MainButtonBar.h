#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/InputEvents.h"
#include "plugins/vistrelLoadSave/logic/PathController.h"

namespace vistrel {

class ZdButton;

/// The column of top-level folders, in which the one that holds the current folder is marked.
class MainButtonBar final : public Sprite {
public:
    /// `specialFolders` adds shared, favourite, recent and deleted files.
    MainButtonBar(const Ref<PathController>& path, QSizeF size, bool specialFolders);

    /// A location is enabled with one of these rights; with none, not even the special folders are.
    void setNeededRight(unsigned rights);

private:
    void rebuild();
    void addButton(const Ref<FolderModel>& folder, bool enabled, bool startsGroup);
    void markLocation();
    void pointerMoved(MouseEvent& event);

    Ref<PathController> _path;
    QSizeF _size;
    std::vector<std::pair<QString, Ref<ZdButton>>> _buttons;
    unsigned _neededRight = PermissionModel::CANVIEW;
    bool _specialFolders;
    /// Whether the pointer has moved over the bar since its buttons were built.
    bool _pointerMoved = false;
};

} // namespace vistrel
