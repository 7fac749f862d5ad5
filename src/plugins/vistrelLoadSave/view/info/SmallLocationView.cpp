/*
 * Lays a path out as a row of links with ">" between them, and shortens it until it is no wider
 * than the width given. Each attempt rebuilds the children and measures them, so the last attempt
 * is what stays on screen.
 */
#include "plugins/vistrelLoadSave/view/info/SmallLocationView.h"

#include "platform/events/InputEvents.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"

namespace vistrel {

void SmallLocationView::update(const std::vector<Ref<FolderModel>>& path)
{
    std::vector<Entry> entries;
    entries.reserve(path.size());
    for (const auto& folder : path)
        entries.push_back({folder, folder->name});
    bool fits = layOut(entries);
    // Folds from the left: A > B > C > D becomes A > ... > C > D, then A > ... > ... > D. The
    // first and last names are left whole.
    for (std::size_t index = 1; !fits && index + 1 < entries.size(); ++index) {
        entries[index].name = "...";
        fits = layOut(entries);
    }
    // If dots alone are not enough, entries go from just behind the first one. Three or fewer are
    // accepted even when still too wide.
    while (!fits && entries.size() > 1) {
        entries.erase(entries.begin() + 1);
        fits = layOut(entries) || entries.size() <= 3;
    }
}

bool SmallLocationView::layOut(const std::vector<Entry>& entries)
{
    removeChildren();
    for (const Entry& entry : entries) {
        const bool pressable = entry.folder->permissionModel.hasRight(PermissionModel::CANVIEW);
        const auto link = make<Sprite>();
        link->addChild(kit::label(entry.name, {}, BaseStyles::uiTextFormat().with({.underline = pressable})));
        link->graphics().fillRect(link->getBounds(), 0, 0);
        // The width so far is the left edge of the next link, so children must be added from left
        // to right.
        link->setX(width());
        link->setButtonMode(pressable);
        link->setEventListener(pressable, MouseEvent::CLICK,
                               {this, [this, folder = entry.folder] { _onClicked(folder); }});
        addChild(link);
        if (&entry != &entries.back())
            addChild(kit::label(">", {width(), 0}));
    }
    return width() <= _width;
}

} // namespace vistrel
