#pragma once

#include "board/stageObjects/StageObjectExtended.h"
#include "platform/object/Callback.h"

namespace vistrel {

class AsyncUtil;

/// Several objects of a page that move, fade and save as one: a "group", or the "tempGroup" of a multiple selection.
class StageObjectGroup final : public StageObjectExtended, public IRespondToTransformComplete {
public:
    using Objects = std::vector<Ref<StageObject>>;
    /// Groups stand at most so many one inside another, so that a lesson file is never nested deeper than it can be
    /// read back.
    static constexpr int MOST_NESTED = 150;

    /// Whether a new group may take these objects in without standing deeper than the bound.
    static bool mayHold(const Objects& objects);

    /// Groups the objects at once, but for kinds that cannot be grouped. Without objects it waits for loadXML(), and
    /// calls `onLoaded` once when all members are ready.
    StageObjectGroup(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const Objects& objects,
                     const QString& groupType = StageObjectTypes::TEMPGROUP_OBJECT,
                     bool selectGroupAfterCreation = true, const Callback<void()>& onLoaded = {});

    /// Moves the members in, each keeping its place on the page, and puts the group on its layer. A group without
    /// members destroys itself.
    void group(bool targetGroup = true);
    /// Puts the members on the layer in the group's place and gives them. The empty group stays, just above them.
    Objects ungroup();

    /// Those that are inside now, the bottom one first.
    Objects getObjectsInGroup() const;
    /// How many were given or read.
    int nrOfObjectInGroup() const { return int(_members.size()); }
    Ref<Sprite> contentHolder() const { return _contentHolder; }
    /// The topmost member under the pointer that has a link or a building block.
    Ref<StageObject> getFirstInteractiveStageObjectUnderMouse() const;
    /// Sets the group's opacity, and that of its members to 1.
    void updateGroupAlpha(double alpha);

    Ref<StageObject> loadXML(const Xml& element, bool doRender = true) override;
    void snapShotMode(bool state) override;
    void setActivated(bool activated) override;
    void respondToTransformComplete() override;
    /// Destroys the members that are inside, too.
    void destroy() override;

private:
    struct Member {
        Ref<StageObject> object;
        /// Its own opacity, while that of the group is multiplied into it.
        std::optional<double> ownAlpha;
    };

    Ref<DisplayObject> content() const override { return _contentHolder; }
    bool rotatesWithFingers() const override { return false; }
    QString getSaveXMLInternal(int zOrder, int mediaReference, bool saveAction) override;
    void takeIn(Member& member, const QTransform& intoGroup);
    void takeCommonType();
    void memberLoaded();

    Ref<Sprite> _contentHolder = addChild(make<Sprite>());
    std::vector<Member> _members;
    bool _selectGroupAfterCreation;
    Callback<void()> _onLoaded;
    int _stillLoading = 0;
    Ref<AsyncUtil> _async;
};

} // namespace vistrel
