#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Sprite.h"
#include "widgets/ui/windows/PageKeeper.h"

namespace vistrel {

class MouseEvent;
class ZdButton;
struct StageScaleEvent;

/// A floating window for any content, which fades in and out. It starts hidden.
class ZdWindowPanel : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    /// Where on the stage a window opens.
    enum class Place {
        TopLeft,
        Top,
        TopRight,
        Left,
        Middle,
        Right,
        BottomLeft,
        Bottom,
        BottomRight,
        /// Centred near the top, clear of the soft keyboard.
        TabletTop,
        WhereItIs,
    };

    /// A cover over the stage, under the window, that takes every press.
    struct ModalBackground {
        Rgb color = BaseStyles::colorBlack;
        double alpha = 0.3;
    };

    struct Options {
        double width = 0;
        double height = 0;
        bool draggable = false;
        bool hasCloseButton = true;
        /// Of content and close button.
        double padding = 6;
        /// Whether it follows the application's scale.
        bool actOnResize = true;
        /// Whether a drag brings it to the front.
        bool raiseWindow = true;
        Rgb backgroundColor = BaseStyles::colorWhite;
        std::optional<ModalBackground> modal;
        ButtonStyle closeButtonStyle{0x76A1CD, 0xFFFFFF, 0x5787BC, 0xFFFFFF, 0x888888, 0x444444};
        bool showBackground = true;
        bool drawBackgroundBorder = true;
        /// Drags within `draggableRectangle`, or without one anywhere, in place of within the stage.
        bool useDraggableRectangle = false;
        std::optional<QRectF> draggableRectangle;
        double cornerStyle = 8;
    };

    /// Further room that windows at the top and at the bottom keep free.
    static inline double offsetYTop = 0, offsetYBottom = 0;

    explicit ZdWindowPanel(const Options& options);

    /// Puts content inside the padding, where it scales with the window. It stays the owner's to destroy.
    void addMC(const Ref<DisplayObject>& content, double offsetX = 0, double offsetY = 0);

    void openWindow(Place place = Place::WhereItIs, bool animate = true);
    void closeWindow();
    /// Until the closing fade has ended.
    bool windowIsOpen() const { return _open; }
    /// Called at every opening and change of scale, and after every closing fade.
    void setOnOpen(Callback<void()> onOpen) { _onOpen = std::move(onOpen); }
    void setOnClose(Callback<void()> onClose) { _onClose = std::move(onClose); }

    double windowWidth() const { return _options.width; }
    double windowHeight() const { return _options.height; }
    void setWindowWidth(double width);
    void setWindowHeight(double height);
    void setWindowHeightAnimated(double height);
    void setWindowScale(double scale);
    /// Pulls the window in from beyond the stage's right edge.
    void keepWindowOnScreen();
    void toggleCloseButton(bool shown);

    /// Switches the dragging; opening and closing do so too.
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void drawBox();
    void placeOnStage();
    /// A window of something on the page stays whole on it, also where its owner has been dragged partly over the edge.
    void keepOnPage();
    void closed();
    void stageScaled(StageScaleEvent& event);
    void press(MouseEvent& event);
    void endDrag();
    QSizeF freeRoom() const;

    Options _options;
    Ref<Sprite> _cover = addChild(make<Sprite>());
    Ref<Sprite> _body = addChild(make<Sprite>());
    Ref<ZdButton> _closeButton;
    Weak<Stage> _dragStage;
    Callback<void()> _onOpen;
    Callback<void()> _onClose;
    PageKeeper _onPage;
    Place _place = Place::WhereItIs;
    bool _open = false;
    bool _closing = false;
};

} // namespace vistrel
