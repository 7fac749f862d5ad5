#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "widgets/ui/windows/PageKeeper.h"

namespace vistrel {

class ZdAlertOptionsModel;
class ZdButton;
class ZdLabelSizeColor;

/// A panel, such as a tool's settings, that slides into its own area from one side. It starts closed, and shows nothing
/// outside that area.
class ZdSlideout : public Sprite, public virtual IDestroyableComponent {
public:
    enum class Side { Left, Up, Right, Down };
    enum class Style { Tool, Taviro };

    struct Options {
        /// It stays the owner's to destroy.
        Ref<DisplayObject> content;
        Side openFrom = Side::Right;
        double width = 0;
        double height = 0;
        /// Only once the panel has slid in.
        bool closeOnClickOutside = true;
        QString title;
        Ref<DisplayObject> titleIcon;
        double cornerSize = 0;
        Style windowStyle = Style::Tool;
        bool useCloseButton = false;
        /// In place of the usual cross.
        Ref<DisplayObject> closeIcon;
        /// A button in the bottom bar that opens and closes the panel.
        bool toggleEnabled = false;
        Ref<DisplayObject> toggleIcon;
    };

    explicit ZdSlideout(const Options& options);

    /// Places the slide-out so that its open panel's top left corner lies at the point, in the parent's coordinates.
    /// The window area reaches a pixel past the panel on every side, so the slide-out's own position lies a pixel
    /// above and to the left of the panel.
    void setPanelPosition(QPointF topLeft);

    void openSlide();
    void closeSlide();
    void toggleSlide();
    /// Changes at the start of a slide; the two callbacks come at its end.
    bool isOpen() const { return _open; }
    void setOnOpened(Callback<void()> onOpened) { _onOpened = std::move(onOpened); }
    void setOnClosed(Callback<void()> onClosed) { _onClosed = std::move(onClosed); }
    /// It is checked while the panel is open, and destroyed with it.
    void setLinkedButton(const Ref<ZdButton>& button);
    /// The close button then asks this, and leaves the closing to the answer.
    void setOnCloseAlert(const Ref<ZdAlertOptionsModel>& alert);
    /// Only clicks within this container close the panel.
    void setCloseOnClickOutsideContent(const Ref<DisplayObjectContainer>& container) { _outside = container; }

    void setContent(const Ref<DisplayObject>& content);
    /// The height of the whole panel. It also brings the bottom bar to the bottom.
    void setContentHeight(double height);
    void updateTitleBar(const QString& title, const Ref<DisplayObject>& titleIcon, bool useCloseButton = false,
                        const Ref<DisplayObject>& closeIcon = {});
    void updateBottomBar(bool useToggle, const Ref<DisplayObject>& toggleIcon = {});
    double getTitleHeight() const;
    double getBottomMenuHeight() const;
    /// For the owner's buttons. It is made on first request.
    Ref<Sprite> bottomMenuHolder();

    void destroy() override;

private:
    QPointF closedPosition() const;
    /// The panel of something on the page stays whole on it, also where its owner has been dragged partly over the
    /// edge.
    void keepOnPage();
    void drawPanel();
    void slideTo(QPointF position, const Callback<void()>& onComplete);
    void followWithToggle();
    void opened();
    void closeButtonClicked();

    Options _options;
    Ref<Sprite> _panel = addChild(make<Sprite>());
    Ref<Sprite> _blocker = make<Sprite>();
    Ref<Sprite> _bottomBar;
    Ref<ZdLabelSizeColor> _title;
    Ref<ZdButton> _closeButton;
    Ref<ZdButton> _toggleButton;
    Ref<ZdButton> _linkedButton;
    Ref<ZdAlertOptionsModel> _closeAlert;
    Weak<DisplayObjectContainer> _outside;
    Callback<void()> _onOpened;
    Callback<void()> _onClosed;
    PageKeeper _onPage;
    QPointF _contentOffset;
    bool _open = false;
};

} // namespace vistrel
