#include "platform/object/Object.h"

#include <vector>

namespace vistrel {

namespace {

std::size_t liveObjects = 0;

/// Never destructed: static references are released after any static queue would be gone.
std::vector<detail::Life*>& unownedQueue()
{
    static auto* queue = new std::vector<detail::Life*>;
    return *queue;
}

} // namespace

void detail::retain(Life* life, bool owning) noexcept
{
    if (!life)
        return;
    ++life->pointers;
    life->owners += owning;
}

void detail::release(Life* life, bool owning) noexcept
{
    if (!life)
        return;
    if (owning && --life->owners == 0 && life->object && !life->queued) {
        // The queue takes this pointer's count over.
        life->queued = true;
        unownedQueue().push_back(life);
    } else if (--life->pointers == 0) {
        delete life;
    }
}

void detail::throwNullReference()
{
    throw NullReferenceError();
}

void detail::finishConstruction(Object& object)
{
    // The count started at 1 so that the constructor could hand `this` out; make() holds a real Ref by now.
    --object._life->owners;
    object.onConstructed();
}

Object::Object() : _life(new detail::Life{this})
{
    ++liveObjects;
}

Object::~Object()
{
    --liveObjects;
    _life->object = nullptr;
    detail::release(_life, false);
}

std::size_t Object::liveCount()
{
    return liveObjects;
}

void Object::collect()
{
    auto& queue = unownedQueue();
    while (!queue.empty()) {
        detail::Life* life = queue.back();
        queue.pop_back();
        life->queued = false;
        if (life->owners == 0)
            delete std::exchange(life->object, nullptr);
        detail::release(life, false);
    }
}

} // namespace vistrel
