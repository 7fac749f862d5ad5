#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>

namespace vistrel {

class Object;

/// Thrown when an empty Ref or a dead Weak is used.
class NullReferenceError : public std::logic_error {
public:
    NullReferenceError() : std::logic_error("An empty reference was used") {}
};

namespace detail {

/// The counts of one object. It outlives the object for as long as anything still points to it.
struct Life {
    Object* object;
    int owners = 1;
    int pointers = 1;
    bool queued = false;
};

void retain(Life* life, bool owning) noexcept;
void release(Life* life, bool owning) noexcept;
[[noreturn]] void throwNullReference();
void finishConstruction(Object& object);

} // namespace detail

/// The base of everything with identity. Derive from it virtually, interfaces too, and create with make<T>().
/// An object that loses its last Ref is freed at the end of the event loop's turn, never in the middle of a handler.
/// Objects belong to the main thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Lets go of listeners, timers, tweens and children. It frees nothing, may be called twice, and the object
    /// must still answer questions afterwards.
    virtual void destroy() {}

    /// The number of objects alive, by which tests see leaks.
    static std::size_t liveCount();
    /// Frees the objects that nothing owns any more. The event loop calls this between turns.
    static void collect();

    detail::Life* life() const { return _life; }

protected:
    /// Called by make() once the object is whole: the place for set-up that must reach overrides.
    virtual void onConstructed() {}

private:
    friend void detail::finishConstruction(Object&);

    detail::Life* _life;
};

/// What Ref and Weak are. Both work on forward-declared classes, convert to each other and to their bases, are made
/// from a plain pointer such as `this`, and throw NullReferenceError when used while empty.
template <class T, bool Owning>
class Pointer {
public:
    Pointer() = default;
    Pointer(std::nullptr_t) {}
    Pointer(const Pointer& other) : Pointer(other._target, other._life) {}
    Pointer(Pointer&& other) noexcept : _target(other._target), _life(other._life)
    {
        other._target = nullptr;
        other._life = nullptr;
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Pointer(U* target) : Pointer(target, target ? static_cast<const Object*>(target)->life() : nullptr)
    {}

    template <class U, bool OtherOwning>
        requires std::is_convertible_v<U*, T*>
    Pointer(const Pointer<U, OtherOwning>& other) : Pointer(other.get(), other._life)
    {}

    ~Pointer() { detail::release(_life, Owning); }

    Pointer& operator=(Pointer other) noexcept
    {
        std::swap(_target, other._target);
        std::swap(_life, other._life);
        return *this;
    }

    T* get() const { return _life && _life->object ? _target : nullptr; }
    T* operator->() const
    {
        if (!_life || !_life->object)
            detail::throwNullReference();
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return object() != nullptr; }
    void reset() { *this = nullptr; }

    /// The same object as another class or interface; empty if it is none.
    template <class U>
    Pointer<U, true> as() const
    {
        return dynamic_cast<U*>(object());
    }
    template <class U>
    bool is() const
    {
        return dynamic_cast<U*>(object()) != nullptr;
    }

    /// The identity of the object, whichever of its bases this points to.
    Object* object() const { return _life ? _life->object : nullptr; }

    template <class U, bool OtherOwning>
    bool operator==(const Pointer<U, OtherOwning>& other) const
    {
        return object() == other.object();
    }
    bool operator==(const Object* other) const { return object() == other; }
    /// An arbitrary but lasting order, for keys of std::map and std::set.
    bool operator<(const Pointer& other) const { return std::less<>()(_life, other._life); }

private:
    template <class, bool>
    friend class Pointer;

    Pointer(T* target, detail::Life* life) : _target(target), _life(life) { detail::retain(life, Owning); }

    T* _target = nullptr;
    detail::Life* _life = nullptr;
};

/// Owns an object: parent to child, a command to its objects.
template <class T>
using Ref = Pointer<T, true>;

/// Points up or sideways without owning; it turns empty when the object is freed.
template <class T>
using Weak = Pointer<T, false>;

/// Creates an object. Its constructor may hand `this` out.
template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    Ref<T> result(object);
    detail::finishConstruction(*object);
    return result;
}

/// Creates an object from its options: `make<ZdLabel>({.width = 120})`.
template <class T>
Ref<T> make(typename T::Options&& options)
{
    return make<T, const typename T::Options&>(options);
}

/// The object as another class or interface; empty if it is none.
template <class T>
Ref<T> as(Object* object)
{
    return dynamic_cast<T*>(object);
}

/// Calls destroy() on each object that is there and empties its reference.
template <class... Pointers>
void destroyAndReset(Pointers&... pointers)
{
    const auto one = [](auto& pointer) {
        Object* object = pointer.object();
        pointer.reset();
        if (object)
            object->destroy();
    };
    (one(pointers), ...);
}

} // namespace vistrel
