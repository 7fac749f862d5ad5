#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/objectTypes/dragDrop/DragItem.h"

namespace vistrel {

class ObjectContainers;

/// A drop place for one piece. The tool's drop function offers pieces to it; a press on it goes no further.
class SingleContainer final : public Sprite, public virtual IDestroyableComponent {
public:
    /// It reports to the group, to which the tool adds it.
    explicit SingleContainer(const Ref<DisplayObject>& picture, const Weak<ObjectContainers>& masterGroup = {});

    void addOnClick(Callback<void(const QJsonValue& goodValue)> callback);
    /// Takes the piece, or sends it back to the place that it left, else to its start. Without a time it jumps.
    bool dropItem(const Ref<DragItem>& item, Duration time = 300ms);
    void emptyMe();
    void pickupItem() { emptyMe(); }
    bool isFull() const { return bool(_item); }
    QJsonObject objectSettings() const { return _item ? _item->objectSettings : QJsonObject(); }
    void destroy() override;

    /// The only value that it takes, unless null. A number equals its text.
    QJsonValue goodValue;

private:
    Weak<ObjectContainers> _group;
    Ref<DragItem> _item;
    Callback<void(const QJsonValue&)> _onClick;
};

/// Drop places that belong together, such as the letters of a word. Every change of one is reported.
class ObjectContainers final : public virtual Object {
public:
    using Report = Callback<void(const Ref<ObjectContainers>& group)>;

    explicit ObjectContainers(Report onFull, Report onNotFull = {})
        : _onFull(std::move(onFull)), _onNotFull(std::move(onNotFull))
    {}

    void addContainer(const Ref<SingleContainer>& container) { _containers.push_back(container); }
    const std::vector<Ref<SingleContainer>>& containers() const { return _containers; }
    bool checkFull();
    void destroy() override;

    // For the tool's own use.
    Ref<MovieClip> responseClip;
    bool solved = false;

private:
    Report _onFull, _onNotFull;
    std::vector<Ref<SingleContainer>> _containers;
};

} // namespace vistrel
