#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"

namespace vistrel {

class Bitmap;
class MouseEvent;
class MovieClip;
class Vistrel;
class ZdFlyoutArea;

/// A small picture of the page's nine sectors; a press on one takes the view there. Its owner places the flyout.
class FlyoutNavigate final : public IContainsLanguage {
public:
    explicit FlyoutNavigate(Vistrel& mainApp);

    Ref<ZdFlyoutArea> flyoutWindow() const { return _flyout; }
    void toggleAndUpdateFlyout();
    void resetLanguage() override;

private:
    QSizeF pictureSize() const;
    void opened();
    void closed();
    void resize();
    void redrawNavigator();
    void sectorPressed(MouseEvent& event);

    Vistrel& _mainApp;
    Ref<MovieClip> _clip;
    Ref<Bitmap> _background;
    Ref<Bitmap> _objects;
    Ref<ZdFlyoutArea> _flyout;
};

} // namespace vistrel
