#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class MovieClip;

/// The coloured wall behind every page of the party.
class backgroundVerjaardag final : public Sprite, public IDestroyableComponent {
public:
    explicit backgroundVerjaardag(const Ref<MovieClip>& clip);
    /// 0 yellow, 1 pink, 2 blue, 3 green; other numbers are held to those.
    void setBackgroundTo(int index);
    int shown() const;
    void destroy() override;

private:
    Ref<MovieClip> _clip;
};

/// The birthday message, swaying gently near the top while the party runs.
class floatName final : public Sprite, public IDestroyableComponent {
public:
    floatName(const Ref<MovieClip>& clip, double swayCentre);
    void start();
    void pause();
    bool swaying() const { return _swaying; }
    const Ref<MovieClip>& object() const { return _clip; }
    void destroy() override;

private:
    void tick();

    Ref<MovieClip> _clip;
    double _swayCentre;
    double _a = 0;
    double _b = -5;
    bool _swaying = false;
};

/// The cake, with as many candles as the age, rising from below the tool when the party starts.
class pie final : public Sprite, public IDestroyableComponent {
public:
    static constexpr double SCALE = 1.2;
    static constexpr double START_Y = 550;
    static constexpr double RISE = 245;

    explicit pie(const Ref<MovieClip>& clip);
    void start();
    void pause();
    /// 0 orange, 1 brown, 2 green.
    void selectPie(int index);
    /// An index of the age list, held to it.
    void setAge(int index);
    const Ref<MovieClip>& clip() const { return _clip; }
    void destroy() override;

private:
    void centre();

    Ref<MovieClip> _clip;
};

} // namespace vistrel
