#pragma once

#include "platform/object/Object.h"

#include <QString>

#include <vector>

namespace vistrel {

class ILinkable;
class Page;
class Vistrel;
struct LinkModel;

/// Puts links on page objects, shows their icons, follows them, and keeps links to pages right when pages move.
/// Where no object is given, the selected one is meant.
class LinkManager final : public virtual Object {
public:
    explicit LinkManager(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// The link takes the place of a building block. For a multiple selection, every member gets it.
    void addLinkToObject(const QString& link, const Ref<ILinkable>& object = {});
    void removeLinkFromObject(const Ref<ILinkable>& object = {});
    /// The link of the selected object, or an empty text.
    QString getLink() const;

    void activateLink(const Ref<ILinkable>& object = {});
    void activateStringLink(const QString& link);

    /// Whether link icons are shown. Setting it changes no icon; toggleLinkIcon() does.
    bool linkVisibility() const { return _linksVisible; }
    void setLinkVisibility(bool visible) { _linksVisible = visible; }
    void toggleLinkIcon(bool state);
    void checkLinkIconsForPage();
    void checkObjectLinkIcon(const Ref<ILinkable>& object = {});

    // A change of page order stands between storeOldIndexOrder() and updatePageLinks().
    void storeOldIndexOrder(const std::vector<Ref<Page>>& pages);
    void removeLinksToPage(const std::vector<Ref<Page>>& pages, int index);
    void updatePageLinks(const std::vector<Ref<Page>>& pages);

private:
    Ref<ILinkable> orSelected(const Ref<ILinkable>& object) const;
    void goToPage(const LinkModel& link);

    Vistrel& _mainApp;
    bool _linksVisible = false;
};

} // namespace vistrel
