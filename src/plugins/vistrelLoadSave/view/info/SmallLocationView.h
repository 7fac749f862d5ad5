#pragma once

#include "platform/display/Sprite.h"
#include "plugins/vistrelLoadSave/models/ItemModels.h"

namespace vistrel {

/// Where a file lies, on one line. The folders that the user may view can be clicked.
class SmallLocationView final : public Sprite {
public:
    SmallLocationView(double width, const Callback<void(const Ref<FolderModel>&)>& onClicked)
        : _width(width), _onClicked(onClicked)
    {}

    /// A path that is too long is folded in the middle.
    void update(const std::vector<Ref<FolderModel>>& path);

private:
    struct Entry {
        Ref<FolderModel> folder;
        QString name;
    };

    /// Gives whether they fit.
    bool layOut(const std::vector<Entry>& entries);

    double _width;
    Callback<void(const Ref<FolderModel>&)> _onClicked;
};

} // namespace vistrel
