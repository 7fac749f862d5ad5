#pragma once

#include "platform/display/DisplayObject.h"

#include <QImage>

namespace vistrel {

/// An SVG drawing from a user or a server, shown at its own size and sharp at any scale. It can refer to no file and
/// no address. Its whole rectangle is hit.
class SvgPicture final : public DisplayObject {
public:
    /// Empty when the bytes are no SVG drawing.
    static Ref<SvgPicture> fromBytes(const QByteArray& bytes);
    /// Another object that shows the same drawing.
    Ref<SvgPicture> clone() const;

    QSizeF naturalSize() const;
    /// The drawing stretched over that many pixels.
    QImage toImage(QSize size) const;

    struct Source;
    explicit SvgPicture(std::shared_ptr<const Source> source);

protected:
    std::optional<QRectF> contentBounds(bool withLines) const override;
    void paintContent(PaintContext& context) const override;

private:
    std::shared_ptr<const Source> _source;
    mutable QImage _pixels;
};

} // namespace vistrel
