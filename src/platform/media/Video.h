#pragma once

#include "platform/display/DisplayObject.h"

namespace vistrel {

class VideoStream;

/// Shows a stream's pictures, fitted into a black area. Its whole rectangle is hit.
class Video final : public DisplayObject {
public:
    explicit Video(QSizeF size);
    ~Video() override;

    /// An empty stream clears the picture.
    void attach(const Ref<VideoStream>& stream);

    QSizeF size() const { return _size; }
    /// Sizes the area; the picture keeps its proportions.
    void setSize(QSizeF size);

    void destroy() override;

protected:
    std::optional<QRectF> contentBounds(bool withLines) const override;
    void paintContent(PaintContext& context) const override;

private:
    void pictureChanged();

    QSizeF _size;
    Ref<VideoStream> _stream;
};

} // namespace vistrel
