#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class Bitmap;
class MouseEvent;
class ITaviroScreenShot;
class TaviroVistrelSendScreenResultsWindow;
class Vistrel;
class ZdButton;

/// One row of a pupil's screens beside the send-screen bar: a small picture of the screen, its number, and a button
/// that throws the screen away. A press on the picture brings the card into the results' view.
class TaviroVistrelSendScreenMenuBarFlyOutItem final : public Sprite, public virtual IActivateListeners {
public:
    static constexpr double WIDTH = 165, PICTURE_HEIGHT = 54, HEIGHT = PICTURE_HEIGHT + 4;

    TaviroVistrelSendScreenMenuBarFlyOutItem(Vistrel& mainApp, const Ref<TaviroVistrelSendScreenResultsWindow>& results,
                                             Callback<void(int index)> onRemove);

    void setScreenShot(const Ref<ITaviroScreenShot>& card);
    const Ref<ITaviroScreenShot>& screenShot() const { return _card; }
    const Ref<ZdButton>& removeButton() const { return _remove; }

    void activateListeners(bool state) override;
    void destroy() override;

private:
    void removePressed();
    void picturePressed(MouseEvent& event);

    Weak<TaviroVistrelSendScreenResultsWindow> _results;
    Callback<void(int)> _onRemove;
    Ref<ITaviroScreenShot> _card;
    Ref<Sprite> _frame = addChild(make<Sprite>());
    Ref<Bitmap> _picture;
    Ref<ZdButton> _remove;
};

} // namespace vistrel
