#pragma once

#include "platform/display/Sprite.h"
#include "tools/timeline/models/TimelineModels.h"

namespace vistrel {
class AssetLibraryLoader;
class Bitmap;
class MovieClip;
class TextField;
} // namespace vistrel

namespace vistrel::timeline {

/// A colour darkened by 20 % for each label row below the first.
Rgb rowColor(Rgb color, int row);

/// The soft shadow of a label's box, a pixel down and to the right of it. Drawn, not filtered: a filter is worked out
/// again at every step of a pan, which a shape of a few rectangles is not.
void drawLabelShadow(Graphics& graphics, const QRectF& box);

/// The disc of an anchor: the outline colour with the fill colour at half the radius, centred on its origin.
class AnchorDot final : public Sprite {
public:
    void update(Rgb outline, Rgb fill, double thickness);
};

/// The text part of an anchor's label: title, date (and end date) and, when the anchor has a link, a link mark.
class TextBar final : public Sprite {
public:
    static constexpr double MAX_TITLE = 170;

    explicit TextBar(const Ref<DisplayObject>& linkIcon);
    void update(const QString& title, const QString& date, bool hasLink, const QString& endDate, bool imageMode);
    double barWidth() const { return _width; }
    double barHeight() const { return _height; }
    Ref<Sprite> linkMark() const { return _link; }
    void destroy() override;

private:
    Ref<TextField> _title;
    Ref<TextField> _date;
    Ref<Sprite> _link = addChild(make<Sprite>());
    double _width = 0;
    double _height = 0;
};

/// The anchor's picture, fitted to the label's height.
class ThumbHolder final : public Sprite {
public:
    void update(const Ref<BitmapData>& image, double height);
    double holderWidth() const { return _width; }
    void destroy() override;

private:
    Ref<Bitmap> _bitmap;
    double _width = 0;
};

/// One dated event on the bar: a dot on the bar's edge, a stem as long as its label row asks, and a label with its
/// picture, title and date, above the bar or below it. Its origin is where the dot sits.
class Anchor final : public Sprite {
public:
    struct Handlers {
        Callback<void(Anchor&)> onClicked;
        Callback<void(Anchor&)> onLinkClicked;
        Callback<void(Anchor&)> onDateChanged;
        Callback<void(Anchor&)> onChanged;
    };

    Anchor(Ref<MovieClip> loadingClip, Ref<DisplayObject> playIcon, const Ref<DisplayObject>& linkIcon,
           Ref<AnchorModel> model);

    const Ref<AnchorModel>& model() const { return _model; }
    void setHandlers(Handlers handlers) { _handlers = std::move(handlers); }
    bool hasHandlers() const { return bool(_handlers.onClicked); }
    int pos() const { return _pos; }
    void setPos(int row);
    double xOffset() const { return _xOffset; }
    void setXOffset(double offset);
    /// The label's size, for the layout.
    QSizeF labelSize() const;
    Ref<Sprite> labelBounds() const { return _labelBox; }
    Ref<AnchorDot> mcDot() const { return _dot; }
    Ref<ThumbHolder> thumb() const { return _thumb; }
    Ref<TextBar> textBar() const { return _textBar; }
    /// The darkening and play icon over a video's still.
    Ref<Sprite> playOverlay() const { return _playOverlay; }
    void redraw();
    void destroy() override;

private:
    void draw();
    /// The parts drawn in the label colour, and their places.
    void paint();
    void align();

    Ref<AnchorModel> _model;
    Ref<Sprite> _shadow = addChild(make<Sprite>());
    Ref<Sprite> _labelBox = addChild(make<Sprite>());
    Ref<Sprite> _stem = addChild(make<Sprite>());
    Ref<AnchorDot> _dot = addChild(make<AnchorDot>());
    Ref<TextBar> _textBar;
    Ref<ThumbHolder> _thumb = addChild(make<ThumbHolder>());
    Ref<MovieClip> _loading;
    Ref<Sprite> _playOverlay = addChild(make<Sprite>());
    Ref<DisplayObject> _playIcon;
    Handlers _handlers;
    int _pos = 0;
    double _xOffset = 0;
};

/// The anchors of the timeline in date order, numbered as they come and alternating above and below the bar.
/// Raises CHANGED after each add and delete.
class AnchorController final : public EventDispatcher {
public:
    static constexpr EventType<Event> CHANGED{"anchorControllerChanged"};

    /// Makes the icons an anchor shows.
    using IconMaker = Callback<Ref<DisplayObject>(const QString& name)>;

    AnchorController(Ref<AssetLibraryLoader> assets, IconMaker icons);

    const std::vector<Ref<Anchor>>& anchors() const { return _anchors; }
    /// True while the list is in date order: no date was edited since the last add.
    bool sorted() const { return _sorted; }
    /// Without announcing, the caller lays out once for many.
    Ref<Anchor> addNewAnchor(const Ref<AnchorModel>& model, bool announce = true);
    /// Takes it out and destroys it, giving back its picture.
    void deleteAnchor(const Ref<AnchorModel>& model);
    Ref<Anchor> getAnchorByID(unsigned id) const;
    /// Destroys every anchor, quietly, and counts ids from 0 again.
    void clear();
    void destroy() override;

private:
    /// Notes when the record's date leaves the one it was sorted by.
    void watchOrder(const Ref<AnchorModel>& model);

    Ref<AssetLibraryLoader> _assets;
    IconMaker _icons;
    std::vector<Ref<Anchor>> _anchors;
    /// False once a date was edited since the last add.
    bool _sorted = true;
    unsigned _counter = 0;
};

} // namespace vistrel::timeline
