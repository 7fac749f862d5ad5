#pragma once

#include "core/interfaces/controls/IAttachableComponent.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class FlyoutAreaTitleBar;
class MouseEvent;

/// The anchored pop-up: content in a box, with an arrow whose tip, the flyout's origin, points at a rectangle. It
/// starts closed, and takes another side of its anchor when the preferred one has no room.
///
///     _flyout = addChild(make<ZdFlyoutArea>({.content = _menu, .closeOnClickOutside = true}));
///     _flyout->getRectangleFrom(_button);
///     _flyout->toggleVisibility();
class ZdFlyoutArea : public Sprite, public virtual IAttachableComponent, public virtual IDestroyableComponent {
public:
    /// The side of the anchor on which the box lies.
    enum class Direction { Up, Right, Bottom, Left };

    struct Options {
        /// It stays the owner's to destroy.
        Ref<DisplayObject> content;
        /// In the parent's coordinates. Without one the flyout stays where its owner puts it.
        std::optional<QRectF> anchor;
        Direction direction = Direction::Up;
        /// The next four need it.
        bool titleBar = false;
        /// Give a placeholder if the title is set later.
        QString title;
        bool closeButton = false;
        Ref<DisplayObject> buttonBar;
        bool divider = true;
        bool closeOnClickOutside = false;
    };

    ZdFlyoutArea();
    explicit ZdFlyoutArea(const Options& options);

    /// The page as it shows on the stage, given by the board. A flyout that points at something on the page keeps
    /// its box on the page too: beyond it lie the faded margins and the bars.
    static inline Callback<std::optional<QRectF>()> pageOnStage;
    /// The page that what the holder shows at that point of the stage keeps to: the page under the point, or the page
    /// that the holder lies on also where it has been dragged partly over the edge; none for the bars and the margin.
    static std::optional<QRectF> pageOf(const DisplayObjectContainer& holder, QPointF point);

    /// Closes the open flyouts in the order in which they opened.
    static void hideAll(const Ref<ZdFlyoutArea>& whatNotToHide = {});
    /// The open flyouts, in the order in which they opened.
    static std::vector<Ref<ZdFlyoutArea>> openOnes();
    static int visibleItems();

    void open() { setVisible(true); }
    void close() { setVisible(false); }
    void toggleVisibility(bool hideOthers = true);
    /// Opens or closes. Every change runs one callback.
    void setVisible(bool state) override;
    bool visibleStatus() const { return visible(); }
    void onOpenCallFunction(Callback<void()> callback) { _onOpen = std::move(callback); }
    void onCloseCallFunction(Callback<void()> callback) { _onClose = std::move(callback); }

    void setAttachToRectangle(const QRectF& rect) override;
    /// Anchors at the object's bounds in its parent, which must have the coordinates of the flyout's parent.
    void getRectangleFrom(const Ref<DisplayObject>& object, bool updateState = true);
    void setRectangleFromPoint(QPointF point, bool updateState = true);
    /// The object that the flyout points at, for a flyout put on the stage above all else: it keeps to the page that
    /// the object lies on, also where the object has been dragged partly over the page's edge.
    void setPointsAt(const Ref<DisplayObject>& object) { _pointsAt = object; }
    /// Keeps the box inside this rectangle of the parent, as well as on the stage.
    void setPositionInBounds(std::optional<QRectF> bounds);
    /// Places the flyout; off the stage it does nothing.
    virtual void updateDisplayState();

    /// From the anchor to the arrow's tip.
    double flyoutOffset() const { return _flyoutOffset; }
    void setFlyoutOffset(double offset);
    double screenBorderOffset() const { return _screenBorderOffset; }
    void setScreenBorderOffset(double offset);
    // These three count from the next placement.
    Direction flyoutDirection() const { return _direction; }
    void setFlyoutDirection(Direction direction) { _direction = direction; }
    /// Slides a box above or below its anchor sideways against the arrow.
    double shiftBackX() const { return _shiftBackX; }
    void setShiftBackX(double shift) { _shiftBackX = shift; }
    double contentPadding() const { return _padding; }
    void setContentPadding(double padding) { _padding = padding; }
    bool arrowVisible() const { return _arrow->visible(); }
    void setArrowVisible(bool shown)
    {
        _arrowWanted = shown;
        _arrow->setVisible(shown);
    }

    void replaceContentArea(const Ref<DisplayObject>& content, bool autoSetDimensions = true, bool updateState = true);
    /// Adds more content, and leaves the size as it is.
    void setMcContentArea(const Ref<DisplayObject>& content) { _content->addChild(content); }
    Ref<Sprite> contentContainer() const { return _content; }
    Ref<Sprite> back() const { return _back; }
    /// The size of the content. None of these places the flyout, and a height reads back with the padding added.
    double windowWidth() const { return _window.width(); }
    double windowHeight() const { return _window.height(); }
    void setWindowWidth(double width);
    void setWindowHeight(double height);
    /// With `autoSize` the content is measured anew.
    void recalcDimensions(bool autoSize = true);

    void setStyle(Rgb backColor, Rgb outlineColor, double lineThickness = 1, double cornerStyle = 6);
    void setTitle(const QString& title);
    void addIcon(const Ref<DisplayObject>& icon);

    /// A press outside the flyout and its anchor closes it, and still reaches its target.
    bool closeOnClickOutside() const { return _closesOutside; }
    void setCloseOnClickOutside(bool closes);
    /// A press on this very object, not on a child of it, is never outside.
    void addCloseOnClickedOutsideException(const Ref<DisplayObject>& item) { _exceptions.push_back(item); }
    /// Covers the stage round the box instead, so that the closing click reaches nothing else.
    void setUseMouseBlockedForCloseOnClickedOutside(bool use);
    /// Tints that cover.
    void showMouseBlocker(Rgb color, double alpha);

    void destroy() override;

protected:
    virtual void onOpenCallback() { _onOpen(); }
    virtual void onCloseCallback() { _onClose(); }
    const std::optional<QRectF>& attachToRectangle() const { return _anchor; }
    /// The page as it shows on the stage, when the flyout points at something on it.
    std::optional<QRectF> pageItBelongsTo() const;
    void setBackgroundColor(Rgb color);

private:
    void arrivedOnStage();
    void drawBox();
    void renderTriangle();
    void drawBlocker();
    void placeContent();
    /// Where it points: its anchor, moved onto the page that it belongs to.
    QRectF anchorOn(const std::optional<QRectF>& page) const;
    /// Whether the box fits on that side of its anchor, on the stage or its page and, with `withinLimits`, within
    /// the bounds that it was given.
    bool placeOn(Direction side, const QRectF& anchor, const std::optional<QRectF>& page, bool withinLimits = true);
    void watchOutside(bool isOpen);
    void onClickOutsideHandler(MouseEvent& event);
    /// Places it again when what holds it has moved on the stage, as a tool dragged with its flyout open.
    void followOwner();

    Ref<Sprite> _back = addChild(make<Sprite>());
    Ref<Sprite> _arrow = addChild(make<Sprite>());
    Ref<Sprite> _content = addChild(make<Sprite>());
    Ref<Sprite> _blocker = make<Sprite>();
    Ref<FlyoutAreaTitleBar> _titleBar;
    Weak<Stage> _watchedStage;
    std::vector<Weak<DisplayObject>> _exceptions;
    Weak<DisplayObject> _pointsAt;
    Callback<void()> _onOpen;
    Callback<void()> _onClose;

    std::optional<QRectF> _anchor;
    std::optional<QRectF> _limits;
    /// Where what holds it lay on the stage when it was last placed.
    QTransform _placedUnder;
    Direction _direction;
    QSizeF _window{91, 27};
    QSizeF _box;
    double _padding = 5;
    double _flyoutOffset = 10;
    bool _arrowWanted = true;
    double _screenBorderOffset = 0;
    double _shiftBackX = 0;
    double _corner = 6;
    double _lineThickness = 1;
    Rgb _backgroundColor = BaseStyles::colorBlue_15;
    Rgb _outlineColor = BaseStyles::colorBlue_50;
    Rgb _blockerColor = BaseStyles::colorWhite;
    double _blockerAlpha = 0;
    bool _closesOutside;
    bool _usesBlocker = false;
    bool _destroyed = false;
};

} // namespace vistrel
