#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class Vistrel;

/// Explains the touch-table menu. The origin is its top centre.
class TTTSplashView final : public Sprite, public IContainsLanguage {
public:
    explicit TTTSplashView(Vistrel& mainApp);

    void resetLanguage() override;

private:
    Vistrel& _mainApp;
};

} // namespace vistrel
