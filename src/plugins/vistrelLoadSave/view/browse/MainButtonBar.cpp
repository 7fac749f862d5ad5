/*
 * Builds a column of buttons from the root's folders, followed on request by the special ones, and
 * marks the button above which the current folder lies. A change of the root's content or of the
 * needed right rebuilds the whole column, while a change of folder just moves the mark. Each
 * button is stored with its folder's key, which markLocation() compares with the start of the
 * current path.
 */
#include "plugins/vistrelLoadSave/view/browse/MainButtonBar.h"

#include "plugins/vistrelLoadSave/view/common/ViewKit.h"

namespace vistrel {

MainButtonBar::MainButtonBar(const Ref<PathController>& path, QSizeF size, bool specialFolders)
    : _path(path), _size(size), _specialFolders(specialFolders)
{
    path->addEventListener(PathControllerEvent::CURRENTFOLDERCHANGED, {this, &MainButtonBar::markLocation});
    path->dataController()->rootFolder()->addEventListener(FolderEvent::CONTENTCHANGED,
                                                           {this, &MainButtonBar::rebuild});
    addEventListener(MouseEvent::MOUSE_MOVE, {this, &MainButtonBar::pointerMoved});
    rebuild();
}

void MainButtonBar::setNeededRight(unsigned rights)
{
    _neededRight = rights;
    rebuild();
}

void MainButtonBar::rebuild()
{
    using namespace SpecialFolderTypes;
    const DataController& data = *_path->dataController();
    removeChildren();
    _buttons.clear();
    // New buttons start without hover detection, so the next movement of the pointer has to switch
    // it on again.
    _pointerMoved = false;
    graphics().clear();
    kit::drawBox(*this, {{}, _size});
    // Empty at first, so the first folder counts as the start of a group. Group numbers 1, 1, 2
    // give true, false, true, because exchange() returns the previous number while storing the new
    // one.
    std::optional<int> group;
    for (const auto& folder : data.rootFolder()->folders)
        addButton(folder, folder->permissionModel.hasRight(_neededRight),
                  std::exchange(group, folder->groupID) != folder->groupID);
    bool first = true;
    for (const char* key : {SHARED, FAVORITE, RECENT, DELETED}) {
        // A missing special folder leaves `first` untouched, so the group line goes above the
        // first one that is really added.
        if (const auto folder = data.specialFolder(key); folder && _specialFolders)
            addButton(folder, _neededRight != PermissionModel::NORIGHTS, std::exchange(first, false));
    }
    markLocation();
}

void MainButtonBar::addButton(const Ref<FolderModel>& folder, bool enabled, bool startsGroup)
{
    using namespace BaseStyles;
    constexpr double HEIGHT = 30, INSET = 3;
    double top = _buttons.empty() ? INSET : _buttons.back().second->y() + HEIGHT;
    // The first button gets no line above it. With buttons at 3 and 33 the next place is 63; a new
    // group draws its line at 66 and puts its button at 70.
    if (startsGroup && !_buttons.empty()) {
        graphics().fillRect({2 * INSET, top + INSET, _size.width() - 4 * INSET, 1}, colorBlue_50);
        top += 2 * INSET + 1;
    }
    const auto button =
        addChild(make<ZdButton>({.label = folder->name,
                                 .width = _size.width() - 2 * INSET,
                                 .height = HEIGHT,
                                 .labelY = 6,
                                 .align = TextAlign::Left,
                                 .onClick = {this, [this, folder] { _path->setCurrentFolder(folder); }},
                                 .style = {colorWhite, colorBlue, colorYellow, colorBlue, colorWhite, colorBlue},
                                 .multiLine = false,
                                 .detectMouseOver = _pointerMoved}));
    button->addIcon(
        kit::fittedIcon(folder->useNavBarIcon() ? folder->navBarIconID : Icons::ICONFOLDER, colorBlue, {0, 0, 22, 22}),
        {.autoPositioning = false, .minIconWidth = 32});
    button->setPosition(INSET, top);
    button->setButtonEnabled(enabled);
    button->setAlpha(enabled ? 1 : 0.5);
    _buttons.emplace_back(folder->dbID, button);
}

void MainButtonBar::pointerMoved(MouseEvent& event)
{
    // A pointer that rests where the bar appears, such as where the teacher tapped the menu that opened the browser,
    // lights no location: it would look marked beside the one shown. Hovering lights them once the pointer moves.
    if (std::exchange(_pointerMoved, true))
        return;
    // Reached just on the first movement after a rebuild. The button already under the pointer is
    // lit directly, as the pointer entered it before detection was on.
    for (const auto& [key, button] : _buttons) {
        button->setDetectMouseOver(true);
        if (button->hitTestPoint(event.stagePoint()))
            button->doOver();
    }
}

void MainButtonBar::markLocation()
{
    // The path starts at the top-level folder, so that one stays marked however deep the current
    // folder lies.
    const QString location = _path->getCurrentFolder()->simpleFolderPath().front().key;
    for (const auto& [key, button] : _buttons)
        button->setChecked(key == location);
}

} // namespace vistrel
