#pragma once

#include "platform/display/Sprite.h"

#include <QStringList>

#include <set>

namespace vistrel {

class Page;
class StageObject;
class Vistrel;

/// Holds the objects of a page, the first at the back. They come in through addStageObject(); addChild() throws.
/// Nothing is hidden for lying outside the window: the renderer skips that by itself.
class SmartObjectsLayer final : public Sprite {
public:
    static constexpr auto NAME = "smartObjects";

    explicit SmartObjectsLayer(Vistrel& mainApp, const Ref<Page>& page = {});

    Ref<Page> page() const { return _page; }

    /// Puts the object at that stacking index (-1 is on top), visible and with its listeners on.
    void addStageObject(const Ref<StageObject>& object, int zIndex = -1);
    /// Takes the object off the page into the document's trash can, and gives the index that it had.
    int sendItemToTrashcan(const Ref<StageObject>& object);

    /// Without types: the top-level objects. With types: the matching objects at any depth, each group before its
    /// members; `checkIfItemIsVisible` leaves out what is hidden or outside the window. Works for any page.
    std::vector<Ref<StageObject>> listObjects(const QStringList& objectTypes = {},
                                              const QStringList& subObjectTypes = {},
                                              bool checkIfItemIsVisible = false) const;
    /// Every object at any depth, each group before its members.
    std::vector<Ref<StageObject>> listObjectsAndMembers() const;

    /// Objects register for as long as they are on the stage, directly in this layer.
    void registerStageObject(const Ref<StageObject>& object);
    void unregisterStageObject(const Ref<StageObject>& object);
    int objectCount() const { return int(_register.size()); }
    void stageObjectContentChanged(const Ref<StageObject>& object);

    /// Tells the objects that they are about to be drawn into a picture, or have been.
    void stageObjectsSnapShotMode(bool state);
    /// Switches two-finger gestures on touch devices, for all objects or for one.
    void stageObjectsFullMultiTouchMode(bool state);
    void stageObjectMultiTouchMode(const Ref<StageObject>& object, bool state);

    void destroy() override;

protected:
    void insertChild(const Ref<DisplayObject>& child, std::optional<int> index) override;

private:
    Vistrel& _mainApp;
    Weak<Page> _page;
    std::set<Weak<StageObject>> _register;
};

} // namespace vistrel
