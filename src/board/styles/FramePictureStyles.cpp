/*
 * Puts a drawn frame behind a page object and keeps it fitted as the object changes size or scale.
 * Calls to init, updateSize and updateToScale all end in the subclass's fit, which chooses margins
 * and scale and hands a painter to draw. The art is a child of the object, so it moves and scales
 * with it unless draw is given a scale to cancel. Painting is repeated only when the size in the
 * art's own units changes.
 */
#include "board/styles/FrameArt.h"
#include "board/styles/IStageStyle.h"
#include "core/constants/FrameStyles.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <QMarginsF>

namespace vistrel {

namespace {

/// Keeps a frame's art at the bottom of its object; the subclasses say how it fits.
class FramePictureBaseStyle : public IStageStyle {
public:
    explicit FramePictureBaseStyle(QString id) : _id(std::move(id)) {}

    QString id() const override { return _id; }

    void init(const Ref<Sprite>& target, const QRectF& content) override
    {
        // Must be set before updateSize, as fitting does nothing without a target.
        _target = target;
        updateSize(content);
    }

    void updateSize(const QRectF& content) override
    {
        _content = content;
        updateToScale();
    }

    void updateToScale() override
    {
        if (!_target)
            return;
        // A mirrored object has a negative scale, and only its size matters here.
        fit(_content, {std::abs(_target->scaleX()), std::abs(_target->scaleY())});
        if (_visible)
            _target->addChildAt(_art, 0);
    }

    void setVisible(bool visible) override
    {
        _visible = visible;
        // Showing goes through updateToScale, which puts the art back at the bottom and fits it
        // afresh.
        visible ? updateToScale() : _art->removeFromParent();
    }

    void destroy() override
    {
        _art->removeFromParent();
        // Without the target, later updates return early and cannot attach the art again.
        _target.reset();
    }

protected:
    virtual void fit(const QRectF& content, QSizeF objectScale) = 0;

    /// Draws round a content of that size, in units of which `scale` go into one of the object's.
    void draw(FrameArt::Painter paint, const QRectF& content, const QMarginsF& margins, QSizeF scale = {1, 1})
    {
        _art->setPosition(content.topLeft());
        // Cancels the object's scale: at scale 2, content 100 wide is painted 200 wide and shown
        // at half size, so a margin of 32 still looks 32 wide.
        _art->setScaleX(1 / scale.width());
        _art->setScaleY(1 / scale.height());
        const QRectF inner(0, 0, content.width() * scale.width(), content.height() * scale.height());
        // Stores the new size and compares the old one. A mere move ends here, with the position
        // already set. Margins are not compared, so they may change only along with the size.
        if (std::exchange(_drawn, inner) == inner)
            return;
        _art->graphics().clear();
        _art->graphics().fillRect(inner + margins, 0, 0);
        paint(_art->graphics(), inner + margins, inner);
    }

    bool isDrawn() const { return !_drawn.isEmpty(); }

private:
    QString _id;
    Weak<Sprite> _target;
    Ref<Shape> _art = make<Shape>();
    QRectF _content;
    QRectF _drawn;
    bool _visible = true;
};

/// Overhangs by the same distance whatever the object's scale.
class FixedMarginFrame final : public FramePictureBaseStyle {
public:
    FixedMarginFrame(const QString& id, FrameArt::Painter paint, QMarginsF margins)
        : FramePictureBaseStyle(id), _paint(paint), _margins(margins)
    {}

private:
    void fit(const QRectF& content, QSizeF objectScale) override
    {
        // A scale of zero in either direction would be a divisor in draw, so the last picture
        // stays.
        if (!objectScale.isEmpty())
            draw(_paint, content, _margins, objectScale);
    }

    FrameArt::Painter _paint;
    QMarginsF _margins;
};

/// Grows and shrinks with the object.
class FramePictureSimple final : public FramePictureBaseStyle {
public:
    FramePictureSimple() : FramePictureBaseStyle(FrameStyles::FRAMEPICTURESIMPLE) {}

private:
    static constexpr QSizeF NATURAL_SIZE{800, 600};
    static constexpr double NATURAL_MARGIN = 45;

    void fit(const QRectF& content, QSizeF) override
    {
        // Content of 400 by 300 gets margins of 22.5 on all sides.
        const double across = NATURAL_MARGIN * content.width() / NATURAL_SIZE.width();
        const double down = NATURAL_MARGIN * content.height() / NATURAL_SIZE.height();
        draw(FrameArt::plain, content, {across, down, across, down});
    }
};

/// A shadow under the bottom edge. It keeps the place and size that it was made with.
class FramePicturePro final : public FramePictureBaseStyle {
public:
    FramePicturePro() : FramePictureBaseStyle(FrameStyles::FRAMEPICTUREPRO) {}

private:
    static constexpr double HEIGHT_PER_WIDTH = 0.05;

    void fit(const QRectF& content, QSizeF) override
    {
        // Content without a width does not count as drawn, so the shadow waits for a real size.
        // Content 400 wide then gives a strip of 400 by 20, and later calls leave it alone.
        if (!isDrawn())
            draw(FrameArt::curledShadow, {content.bottomLeft(), QSizeF(1, HEIGHT_PER_WIDTH) * content.width()}, {});
    }
};

} // namespace

Ref<IStageStyle> createFrameStyle(const QString& name)
{
    using namespace FrameStyles;
    if (name == FRAMEPICTURESIMPLE)
        return make<FramePictureSimple>();
    if (name == FRAMEPICTURECUT)
        return make<FixedMarginFrame>(name, FrameArt::cutOut, QMarginsF(33.35, 32.35, 33.35, 32.35));
    if (name == FRAMEPICTURETAPE)
        return make<FixedMarginFrame>(name, FrameArt::tape, QMarginsF(32, 32, 32, 21));
    // Margins run left, top, right, bottom. The 56 holds the paper's 47 below the content and its
    // shadow's 8.
    if (name == FRAMEPICTURETHUMBTACK)
        return make<FixedMarginFrame>(name, FrameArt::thumbTack, QMarginsF(18, 20, 18, 56));
    if (name == FRAMEPICTUREPRO)
        return make<FramePicturePro>();
    return {};
}

} // namespace vistrel
