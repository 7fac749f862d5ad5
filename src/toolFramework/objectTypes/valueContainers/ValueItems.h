#pragma once

#include "toolFramework/objectTypes/dragDrop/DragSources.h"

namespace vistrel {

class AssetLibraryLoader;

/// What a value container collects. Every implementer is a display object.
class IValueItem : public virtual Object {
public:
    /// What it adds to a container's sum.
    virtual double value() const = 0;
    virtual QString labelText() const = 0;
    virtual void setShowLabel(bool show) {}
    /// The picture that shows it, unless it draws itself.
    virtual Ref<DisplayObject> displayObject() const { return {}; }
};

/// A picture from a tool's library that carries a value.
class ValueItem final : public DragItem, public virtual IValueItem {
public:
    ValueItem(const AssetLibraryLoader& library, const QString& picture, double value, const QString& labelText = {});

    double value() const override { return _value; }
    QString labelText() const override { return _labelText; }
    Ref<DisplayObject> displayObject() const override { return _picture; }
    void destroy() override;

private:
    Ref<DisplayObject> _picture;
    double _value;
    QString _labelText;
};

/// A numerator over a denominator, with the middle of the fraction's line at the origin.
class ZdFractureLabel final : public Sprite {
public:
    ZdFractureLabel(double numerator, double denominator, Rgb color);
};

/// One n-th of a disc, clockwise from twelve o'clock. Its origin is the disc's centre.
class ValueItemWedge final : public ICloneAble, public virtual IValueItem {
public:
    static constexpr double RADIUS = 50;

    explicit ValueItemWedge(Rgb color = 0, double denominator = 0, bool showLabel = true);

    double value() const override { return _denominator == 0 ? 0 : 1 / _denominator; }
    /// Ignores 0, and what is no number.
    void setDenominator(double denominator);
    /// The denominator.
    QString labelText() const override;
    /// Ignores what is no number above 0.
    void setLabelText(const QString& text);
    bool showLabel() const { return _showLabel; }
    void setShowLabel(bool show) override;

    Ref<ICloneAble> clone() const override;
    void destroy() override;

    /// A change shows at the next drawing.
    Rgb color;
    Callback<void(const Ref<ValueItemWedge>&)> onDestroyed;

private:
    void draw();

    double _denominator = 0;
    bool _showLabel;
};

} // namespace vistrel
