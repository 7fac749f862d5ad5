#pragma once

#include "platform/object/Object.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace vistrel {

/// Stands in for the owner of a lambda whose captures outlive every call, as in a test: `{unowned, [&] { … }}`.
inline constexpr struct Unowned {
} unowned;

namespace detail {

struct Callable {
    virtual ~Callable() = default;

    int uses = 1;
    bool owned = false;
    /// The receiver and the method or function; all zero for a lambda.
    std::array<const void*, 3> identity{};
};

template <class R, class... Args>
struct CallableWith : Callable {
    virtual R call(Args... args) = 0;
};

template <class F, class R, class... Args>
struct CallableOf final : CallableWith<R, Args...> {
    explicit CallableOf(F function) : function(std::move(function)) {}
    R call(Args... args) override
    {
        if constexpr (std::is_invocable_v<F&, Args...>)
            return static_cast<R>(function(static_cast<Args&&>(args)...));
        else
            return static_cast<R>(function());
    }
    F function;
};

} // namespace detail

/// What callbacks of every signature share: the owner and the identity.
class CallbackBase {
public:
    CallbackBase() = default;
    CallbackBase(const CallbackBase& other);
    CallbackBase(CallbackBase&& other) noexcept;
    CallbackBase& operator=(CallbackBase other) noexcept;
    ~CallbackBase();

    /// Whether a call would reach anything: something is set and its owner is alive.
    explicit operator bool() const;
    /// Equal are: the same method of the same owner, the same function, and copies of one lambda callback.
    bool operator==(const CallbackBase& other) const;
    Object* owner() const { return _owner.object(); }

protected:
    void setOwner(const Object* owner);

    detail::Callable* _callable = nullptr;
    Weak<Object> _owner;
    Ref<Object> _heldOwner;
};

template <class Signature>
class Callback;

/// An owner plus a method or lambda: `{this, &Clock::tick}` or `{this, [this, index] { choose(index); }}`. The target
/// may take all of the arguments or none. The owner is held weakly; calling an empty callback, or one whose owner is
/// gone, does nothing and gives a default value.
template <class R, class... Args>
class Callback<R(Args...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A plain function or a lambda without captures.
    template <class F>
        requires((std::is_empty_v<F> || std::is_pointer_v<F>) &&
                 (std::is_invocable_v<F, Args...> || std::is_invocable_v<F>))
    Callback(F function) : Callback(unowned, function)
    {
        if constexpr (std::is_pointer_v<F>)
            std::memcpy(&_callable->identity[1], &function, sizeof function);
    }

    template <class F>
    Callback(Unowned, F function)
    {
        _callable = new detail::CallableOf<F, R, Args...>(std::move(function));
    }

    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    Callback(const Object* owner, F function) : Callback(unowned, std::move(function))
    {
        setOwner(owner);
    }

    template <class Owner, class Class, class Method>
    Callback(Owner* owner, Method Class::* method)
        : Callback(owner, [receiver = static_cast<Class*>(owner), method](Args... args) {
              if constexpr (std::is_invocable_v<decltype(method), Class*, Args...>)
                  return static_cast<R>((receiver->*method)(static_cast<Args&&>(args)...));
              else
                  return static_cast<R>((receiver->*method)());
          })
    {
        _callable->identity[0] = static_cast<Class*>(owner);
        std::memcpy(&_callable->identity[1], &method, sizeof method);
    }

    template <class Owner, bool Owning, class F>
    Callback(const Pointer<Owner, Owning>& owner, F function) : Callback(&*owner, std::move(function))
    {}

    R operator()(Args... args) const
    {
        if (!*this)
            return R();
        // The call may overwrite or free the place where this callback is stored.
        const Callback running = *this;
        return static_cast<detail::CallableWith<R, Args...>*>(running._callable)->call(static_cast<Args&&>(args)...);
    }

    /// A copy that keeps the owner alive, for loads, tweens and delayed calls to hold until they end.
    Callback held() const
    {
        Callback copy = *this;
        copy._heldOwner = _owner;
        return copy;
    }

    /// Gets a callback back that was stored without its signature.
    static Callback restore(const CallbackBase& stored)
    {
        Callback result;
        static_cast<CallbackBase&>(result) = stored;
        return result;
    }
};

} // namespace vistrel
