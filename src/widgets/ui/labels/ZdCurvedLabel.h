#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

namespace vistrel {

/// A short text along a circle around the label's origin, reading from left to right: centred on the top of the
/// circle or, facing inward, on the bottom. It shows once draw() is called.
class ZdCurvedLabel : public Sprite, public virtual IDestroyableComponent {
public:
    explicit ZdCurvedLabel(const QString& text, double radius = 200, bool faceInward = true,
                           const std::optional<TextFormat>& format = {});

    void draw();
    /// Whether draw() outlines the circle and the letters.
    bool debug() const { return _debug; }
    void setDebug(bool on) { _debug = on; }
    /// The extent of the letters alone.
    double width() const override { return extent().width(); }
    double height() const override { return extent().height(); }
    void destroy() override;

private:
    Ref<Sprite> makeLetter(const QString& character) const;
    QRectF extent() const;

    QString _text;
    TextFormat _format;
    double _radius;
    bool _faceInward;
    bool _debug = false;
    Ref<Sprite> _letters;
};

} // namespace vistrel
