#pragma once

#include "platform/display/Sprite.h"
#include "plugins/vistrelLoadSave/logic/PathController.h"

namespace vistrel {

class ZdButton;

/// The bar with a back button and one crumb for each folder down to the current one, folded to fit.
class NavigationPathView final : public Sprite {
public:
    static constexpr double HEIGHT = 39;

    /// `pathWidth` is the room for the crumbs.
    NavigationPathView(const Ref<PathController>& path, double width, double pathWidth);

    /// From the next folder on, the topmost folder cannot be reached.
    void disableFirstFolder(bool locked) { _firstLocked = locked; }

private:
    struct Crumb {
        Ref<FolderModel> folder;
        bool folded = false;
    };

    void rebuild();
    void listed();
    /// Gives whether they fit.
    bool layOut(const std::vector<Crumb>& crumbs);
    Ref<ZdButton> createButton(const Crumb& crumb);

    Ref<PathController> _path;
    Weak<FolderModel> _followed;
    QString _shownName;
    Ref<ZdButton> _back;
    Ref<Sprite> _row = addChild(make<Sprite>());
    double _pathWidth;
    bool _firstLocked = false;
};

} // namespace vistrel
