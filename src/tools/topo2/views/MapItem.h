#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

#include <QJsonObject>
#include <QStringList>

#include <vector>

namespace vistrel {

class TextField;
class TopoController;

/// One place on the map: its icon, which keeps its size on the screen whatever the map's scale, and its name beside
/// it. It shows from its zoom level on; the practice asks for it by name.
class MapItem final : public Sprite, public virtual IDestroyableComponent {
public:
    struct Entry {
        QPointF position;
        QString text;
        Ref<DisplayObject> icon;
        QString iconStringId;
        Ref<DisplayObject> activeIcon;
        int category = 0;
        QString textPosition;
        /// Where a name moves between zoom levels: its side at each level, and how much further out than beside its
        /// icon it stands there (joined to the icon by a line). Empty where it keeps `textPosition`.
        QStringList textPositions;
        std::vector<double> textDistances;
        int zoomLevel = 0;
        QString configId;
    };

    MapItem(TopoController& controller, Entry entry);

    const QString& configId() const { return _entry.configId; }
    const QString& text() const { return _entry.text; }
    const QString& iconStringId() const { return _entry.iconStringId; }
    int zoomLevel() const { return _entry.zoomLevel; }
    int category() const { return _entry.category; }
    Ref<DisplayObject> icon() const { return _entry.icon; }
    bool doubleName() const { return _doubleName; }
    void setDoubleName(bool doubleName) { _doubleName = doubleName; }
    bool nameShown() const { return _active; }
    const Ref<TextField>& nameLabel() const { return _label; }

    /// Keeps the item's size on the screen while the layer is scaled, and its name where it stands at that scale's
    /// zoom level.
    void updateScale();
    void setActive(bool on);
    /// Fades in when its level is at most `level`, else out.
    void fadeMapItem(int level);
    /// What is shown of the item now; while it fades in or out, what the fade ends on.
    QJsonObject itemData() const;
    /// What is shown of the item, kept for loadItemData().
    QJsonObject saveItemData();
    void loadItemData();
    /// What loadItemData() shows, as kept, or as a state gives it while another view is shown.
    const QJsonObject& keptItemData() const { return _kept; }
    void keepItemData(const QJsonObject& data) { _kept = data; }
    /// Bounds what it takes: the data is outside input.
    void loadState(const QJsonObject& data);
    /// Hides the item's icon and name while they would lie partly under `cover` (a rectangle in `space`), without
    /// changing what the item shows or keeps; an empty `cover` shows them.
    void coverBy(const QRectF& cover, const Ref<const DisplayObject>& space);
    bool covered() const { return !_body->visible(); }
    void setTextColor(Rgb colour);
    /// Brings in an item that a practice hid.
    void showItemAnimation();
    /// A pulse that lasts `seconds`; with `keepName` the name stays as it is, else it shows while it lasts.
    void doClickAnimation(double seconds, bool keepName);
    void destroy() override;

private:
    void clicked(class MouseEvent& event);
    void placeName();
    void showName(bool on);

    TopoController& _controller;
    Entry _entry;
    Ref<Sprite> _body = addChild(make<Sprite>());
    Ref<Sprite> _name = _body->addChild(make<Sprite>());
    Ref<TextField> _label;
    QJsonObject _kept;
    /// The item's fade in or out, while it runs, and which way it goes.
    Weak<Tween> _fade;
    bool _fadesIn = false;
    bool _active = false;
    bool _doubleName = false;
    /// The zoom level whose place the name stands at.
    int _level = 0;
};

} // namespace vistrel
