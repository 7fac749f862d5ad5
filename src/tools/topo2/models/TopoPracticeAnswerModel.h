#pragma once

#include "platform/object/Object.h"

namespace vistrel {

class MapItem;

/// One answer of a practice: the item that was asked and the item that was clicked.
class TopoPracticeAnswerModel final : public virtual Object {
public:
    TopoPracticeAnswerModel(const Ref<MapItem>& rightItem, const Ref<MapItem>& givenItem)
        : _rightItem(rightItem), _givenItem(givenItem)
    {}

    Ref<MapItem> rightItem() const { return _rightItem; }
    Ref<MapItem> givenItem() const { return _givenItem; }
    bool right() const { return _rightItem == _givenItem; }

    void destroy() override
    {
        _rightItem = {};
        _givenItem = {};
    }

private:
    Weak<MapItem> _rightItem;
    Weak<MapItem> _givenItem;
};

} // namespace vistrel
