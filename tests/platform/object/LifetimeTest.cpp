/*
 * Checks how long objects live and what references and callbacks to them show afterwards. Weak
 * references watch without owning, while settle() and advance() move the stage on to the point
 * where an object may go.
 */
#include "support/StageTest.h"

using namespace vistrel;

namespace {

class LifetimeTest : public StageTest {};

struct Counter : virtual Object {
    void count() { ++calls; }
    void countTwice() { calls += 2; }
    int calls = 0;
};

TEST_F(LifetimeTest, AnUnownedObjectLivesUntilTheTurnEnds)
{
    const std::size_t before = Object::liveCount();
    // Both temporary owners are gone after this statement, yet parent and child last until
    // settle().
    Weak<Sprite> child = make<Sprite>()->addChild(make<Sprite>());
    EXPECT_TRUE(child->parent());
    settle();
    EXPECT_FALSE(child);
    EXPECT_THROW(child->x(), NullReferenceError);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(LifetimeTest, AConstructorThatHandsItselfOutAndThrowsLeavesAnEmptyReference)
{
    struct Failing : virtual Object {
        explicit Failing(Ref<Object>& kept)
        {
            // The reference is taken before construction completes, so the throw must empty it
            // rather than leave it dangling.
            kept = this;
            throw std::runtime_error("no");
        }
    };
    Ref<Object> kept;
    EXPECT_THROW(make<Failing>(kept), std::runtime_error);
    EXPECT_FALSE(kept);
}

TEST_F(LifetimeTest, CallbacksAreEqualByOwnerAndMethod)
{
    using Call = Callback<void()>;
    const auto first = make<Counter>(), second = make<Counter>();
    EXPECT_TRUE(Call(first, &Counter::count) == Call(first, &Counter::count));
    EXPECT_FALSE(Call(first, &Counter::count) == Call(second, &Counter::count));
    EXPECT_FALSE(Call(first, &Counter::count) == Call(first, &Counter::countTwice));
    const auto lambda = [] {};
    // Even one and the same lambda never compares equal, unlike a method.
    EXPECT_FALSE(Call(first, lambda) == Call(first, lambda));
}

TEST_F(LifetimeTest, ADelayedCallHoldsItsOwnerAndAListenerDoesNot)
{
    auto owner = make<Counter>();
    const Weak<Counter> watched = owner;
    stage->addEventListener(Event::ENTER_FRAME, {owner, &Counter::count});
    EventLoop::delayedCall(1s, {owner, &Counter::count});
    owner.reset();
    advance(900ms);
    EXPECT_TRUE(watched);
    // At 1100ms the call has run and released its owner, though the listener is still registered.
    advance(200ms);
    EXPECT_FALSE(watched);
}

} // namespace
