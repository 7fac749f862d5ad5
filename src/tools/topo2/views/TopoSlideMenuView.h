#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class TopoViewController;
class ZdCheckbox;

/// The map settings beside the map, behind a tab at its left edge: a box per category, one for the names, and the
/// map types.
class TopoSlideMenuView final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double WIDTH = 232;
    /// The width of the tab that stays at the content's left edge while the panel is folded away.
    static constexpr double TAB_WIDTH = 30;

    struct Entry {
        Ref<ZdCheckbox> box;
        bool selected = false;
    };

    TopoSlideMenuView(TopoViewController& views, double height);

    std::vector<Entry>& cbList() { return _entries; }
    bool selected(int index) const;
    void select(int index, bool selected);
    Ref<ZdCheckbox> cbToggleElementNames() const { return _names; }
    void setNamesChecked(bool checked);
    /// Applies entry `index` to the map (MapController::toggleLayer).
    void toggleLayer(int index);
    void toggleNames();
    void changeMap(int index);
    /// Marks the map type that is shown.
    void markMap(int index);
    bool isOpen() const { return _open; }
    void setOpen(bool open, bool animate = true);

    QJsonObject saveState() const;
    void loadState(const QJsonObject& data);
    void destroy() override;

private:
    void build();
    void showThumbs();
    /// Brings the free map back before a category or the names change: a practice, or the choice or review of one,
    /// does not go on with other items than it asked.
    void toFreeMap();

    TopoViewController& _views;
    double _height;
    Ref<Sprite> _panel = addChild(make<Sprite>());
    Ref<Sprite> _tab = addChild(make<Sprite>());
    std::vector<Entry> _entries;
    Ref<ZdCheckbox> _names;
    std::vector<Ref<Sprite>> _thumbs;
    bool _thumbsShown = false;
    bool _open = false;
};

} // namespace vistrel
