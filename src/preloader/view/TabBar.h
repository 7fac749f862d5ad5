#pragma once

#include "preloader/PreloaderSharedConfig.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel::preloader {

/// The tabs above the forms. The device remembers the last one chosen.
class TabBar final : public Sprite {
public:
    enum State { LOGIN, REGISTER, PUPIL };
    static constexpr double HEIGHT = 40;

    TabBar(const Ref<PreloaderSharedConfig>& shared, Callback<void()> onChanged);

    State state() const { return _state; }
    /// Stores it and calls back.
    void setState(State state);
    /// Also adds or removes the pupil tab.
    void updateLang();

private:
    void addTab(State state, const QString& label, double x);
    void drawShadow(double x);

    Ref<PreloaderSharedConfig> _shared;
    Callback<void()> _onChanged;
    State _state = LOGIN;
};

} // namespace vistrel::preloader
