/*
 * Shows the way from the top-level folder to the current one as a row of buttons, with a back
 * button before it. Each change of folder runs rebuild(), which collects the crumbs by walking up
 * the parents and lays them out again and again, in shorter forms, until they fit. It also follows
 * the current folder's content, so that listed() can rebuild the row when the name turns out
 * different from _shownName.
 */
#include "plugins/vistrelLoadSave/view/browse/NavigationPathView.h"

#include "plugins/vistrelLoadSave/view/common/ViewKit.h"

namespace vistrel {

namespace {

constexpr double TOP = 6;
constexpr double GAP = 4;

} // namespace

NavigationPathView::NavigationPathView(const Ref<PathController>& path, double width, double pathWidth)
    : _path(path), _pathWidth(pathWidth)
{
    kit::drawBox(*this, {0, 0, width, HEIGHT});
    _back = addChild(kit::button(kit::mainText("backButton"), Icons::ICONARROWBACK,
                                 {this, [this] { _path->setCurrentFolder(_path->getCurrentFolder()->parentFolder); }},
                                 100));
    _back->setPosition(TOP, TOP);
    _row->setPosition(TOP + _back->width() + 10, TOP);
    // Crumbs that still do not fit after all shortening are cut off at this edge.
    _row->setScrollRect(QRectF(0, 0, std::min(pathWidth, width - _row->x() - TOP), kit::BUTTON));
    path->addEventListener(PathControllerEvent::CURRENTFOLDERCHANGED, {this, &NavigationPathView::rebuild});
}

/// The path is built as soon as a folder is made current; its own listing may title it anew, as the hits of a search
/// get their title only then, or a folder whose name a failed listing emptied. A failure that empties the name keeps
/// the crumb as it was.
void NavigationPathView::listed()
{
    if (!_followed->name.isEmpty() && _followed->name != _shownName)
        rebuild();
}

void NavigationPathView::rebuild()
{
    // Without this the previous folder's listings would go on calling listed(). The reference is
    // weak, so that folder may already be gone.
    if (_followed)
        _followed->removeEventListeners(this);
    _followed = _path->getCurrentFolder();
    _shownName = _followed->name;
    _followed->addEventListener(FolderEvent::CONTENTCHANGED, {this, &NavigationPathView::listed});

    std::vector<Crumb> crumbs;
    // Inserting at the front turns the walk from child to parent into an order from the top down;
    // the root itself gets no crumb.
    for (Ref<FolderModel> folder = _followed; folder && folder != _path->dataController()->rootFolder();
         folder = folder->parentFolder)
        crumbs.insert(crumbs.begin(), {folder});
    // With the first folder locked, back is off at A > B, where it would lead to A, but on at A >
    // B > C, where it leads to B.
    _back->setButtonEnabled(_followed->parentFolder && !(_firstLocked && crumbs.size() <= 2));

    bool fits = layOut(crumbs);
    // Folds from the top down, one crumb per try, and leaves the last two whole. Of five crumbs,
    // the first three can fold. Those with an icon keep their form.
    for (std::size_t index = 0; !fits && index + 2 < crumbs.size(); ++index) {
        crumbs[index].folded = !crumbs[index].folder->useNavBarIcon();
        fits = layOut(crumbs);
    }
    // If folding was not enough, folded crumbs are dropped from the top, one per try. The loop
    // ends when the row fits, when at most three crumbs are left or when none is folded.
    while (!fits) {
        const auto folded = std::ranges::find(crumbs, true, &Crumb::folded);
        if (folded == crumbs.end())
            break;
        crumbs.erase(folded);
        fits = layOut(crumbs) || crumbs.size() <= 3;
    }
}

bool NavigationPathView::layOut(const std::vector<Crumb>& crumbs)
{
    _row->removeChildren();
    double x = 0;
    for (const Crumb& crumb : crumbs) {
        // Compares addresses, not folders, which works because the loop takes the crumbs by
        // reference.
        const bool isCurrent = &crumb == &crumbs.back();
        const auto button = _row->addChild(createButton(crumb));
        button->setX(x);
        kit::setLive(*button, !_firstLocked || isCurrent || &crumb != &crumbs.front());
        x += button->width() + GAP;
        if (isCurrent)
            button->setMouseEnabled(false);
        else
            x += _row->addChild(kit::fittedIcon(Icons::ICONBREADCRUMBARROW, BaseStyles::colorBlue, {x, 7, 13, 13}))
                     ->width() +
                 GAP;
    }
    // x includes the gap after the last crumb, so the crumbs themselves must end at least 4 short
    // of the limit.
    return x <= _pathWidth;
}

Ref<ZdButton> NavigationPathView::createButton(const Crumb& crumb)
{
    using namespace BaseStyles;
    const Ref<FolderModel> folder = crumb.folder;
    const bool hasIcon = folder->useNavBarIcon();
    // A name of 30 characters stays whole, while one of 31 is cut to 25 and three dots. Folders
    // with an icon keep their full name.
    const QString label = crumb.folded                           ? "..."
                          : !hasIcon && folder->name.size() > 30 ? folder->name.left(25) + "..."
                                                                 : folder->name;
    auto button = kit::button(label, hasIcon ? folder->navBarIconID : QString(),
                              {this, [this, folder] { _path->setCurrentFolder(folder); }});
    button->setStyle({colorWhite, colorBlue, colorWhite, colorYellow});
    if (hasIcon) {
        const QRectF box(0, 0, 22, 22);
        button->addIcon(kit::fittedIcon(folder->navBarIconID, colorBlue, box),
                        {kit::fittedIcon(folder->navBarIconID, colorYellow, box), false, 30, true});
    }
    return button;
}

} // namespace vistrel
