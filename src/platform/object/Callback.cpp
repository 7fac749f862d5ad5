/*
 * Shares one Callable among the copies of a callback by a use count, while each copy carries its
 * own references to the owner.
 */
#include "platform/object/Callback.h"

namespace vistrel {

CallbackBase::CallbackBase(const CallbackBase& other)
    : _callable(other._callable), _owner(other._owner), _heldOwner(other._heldOwner)
{
    if (_callable)
        ++_callable->uses;
}

CallbackBase::CallbackBase(CallbackBase&& other) noexcept
    : _callable(std::exchange(other._callable, nullptr)),
      _owner(std::move(other._owner)),
      _heldOwner(std::move(other._heldOwner))
{}

// The by-value parameter leaves with the old contents and releases them, which also covers
// self-assignment.
CallbackBase& CallbackBase::operator=(CallbackBase other) noexcept
{
    std::swap(_callable, other._callable);
    std::swap(_owner, other._owner);
    std::swap(_heldOwner, other._heldOwner);
    return *this;
}

CallbackBase::~CallbackBase()
{
    if (_callable && --_callable->uses == 0)
        delete _callable;
}

CallbackBase::operator bool() const
{
    return _callable && (!_callable->owned || _owner);
}

bool CallbackBase::operator==(const CallbackBase& other) const
{
    if (_callable == other._callable)
        return true;
    if (!_callable || !other._callable)
        return false;
    // Methods and functions store their address here; a lambda leaves zero and equals only its
    // copies, matched above.
    const bool isLambda = !_callable->identity[1];
    return !isLambda && _callable->identity == other._callable->identity && _owner == other._owner;
}

void CallbackBase::setOwner(const Object* owner)
{
    // Tells a callback whose owner has died from one that never had an owner.
    _callable->owned = true;
    _owner = const_cast<Object*>(owner);
}

} // namespace vistrel
