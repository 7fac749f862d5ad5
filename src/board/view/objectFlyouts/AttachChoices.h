#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class Vistrel;
class ZdButton;
class ZdFlyoutArea;

/// The eight building blocks that a user can put on an object.
class FlyoutBuildingBlock final : public virtual Object {
public:
    FlyoutBuildingBlock(Vistrel& mainApp, Callback<void(int id)> onSelected);

    Ref<ZdFlyoutArea> flyoutWindow() const { return _flyout; }
    /// Opens with that block marked, or closes.
    void toggle(int currentID);

private:
    Vistrel& _mainApp;
    Callback<void(int)> _onSelected;
    Ref<Sprite> _buttons = make<Sprite>();
    Ref<ZdFlyoutArea> _flyout;
};

/// The picture frames, each shown round a small picture, and the choice of none.
class FlyoutStyle final : public virtual Object {
public:
    explicit FlyoutStyle(const Callback<void(const QString& style)>& onSelected);

    Ref<ZdFlyoutArea> flyoutWindow() const { return _flyout; }
    /// Opens with that frame marked, or closes.
    void toggle(const QString& currentStyle);

private:
    /// Each is named by its style.
    std::vector<Ref<ZdButton>> _tiles;
    Ref<ZdFlyoutArea> _flyout;
};

} // namespace vistrel
