#pragma once

#include "tools/clock/view/ClockComponent.h"

namespace vistrel {

/// What a clock tool shows: one or more clocks and their controls.
class ClockLesson : public Sprite {
public:
    /// Writes its own keys into the state, and leaves the others.
    virtual void save(QJsonObject& state) const = 0;
    /// A state that is incomplete or of a later version is ignored.
    virtual void load(const QJsonObject& state) = 0;

protected:
    /// Of the states that have a "version".
    static constexpr int VERSION = 1;
    /// Above the menu strip, in the tools that have one.
    static constexpr QSizeF AREA{850, 500};

    explicit ClockLesson(const ClockContext& context) : _context(context) {}

    static bool hasAll(const QJsonObject& state, const QStringList& keys)
    {
        return std::ranges::all_of(keys, [&](const QString& key) { return state.contains(key); });
    }
    static bool hasKnownVersion(const QJsonObject& state)
    {
        return state.contains("version") && toNumber(state["version"]) <= VERSION;
    }

    Ref<ClockComponent> addClock(const ClockComponent::Layout& layout, QPointF position = {})
    {
        const auto clock = addChild(make<ClockComponent>(_context, layout));
        clock->setPosition(position);
        return clock;
    }

    ClockContext _context;
};

} // namespace vistrel
