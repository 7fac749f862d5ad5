#pragma once

#include "widgets/ui/fractions/ZdFracture.h"

namespace vistrel {

class MovieClip;

/// Upright bars in a row, one for each whole, the full parts at the bottom.
class ZdFractureBar final : public ZdFracture {
public:
    explicit ZdFractureBar(Ref<IIconsIntFace> icons) : ZdFracture(std::move(icons), {}) {}

protected:
    void draw() override;
};

/// One lying rod, the full parts from the left. Its buttons keep the fraction within one whole.
class ZdFractureRod final : public ZdFractureOneWhole {
public:
    explicit ZdFractureRod(Ref<IIconsIntFace> icons, Callback<void()> onFractureChanged = {})
        : ZdFractureOneWhole(std::move(icons), std::move(onFractureChanged))
    {}

protected:
    void draw() override;
};

/// Circles in a row, cut into wedges from 12 o'clock.
class ZdFractureCircle final : public ZdFracture {
public:
    explicit ZdFractureCircle(Ref<IIconsIntFace> icons, Callback<void()> onFractureChanged = {})
        : ZdFracture(std::move(icons), std::move(onFractureChanged))
    {}
    void destroy() override;

protected:
    void draw() override;
};

/// Standing cylinders in a row, cut into slices, the full ones at the bottom.
class ZdFractureCylinder final : public ZdFracture {
public:
    explicit ZdFractureCylinder(Ref<IIconsIntFace> icons, Callback<void()> onFractureChanged = {})
        : ZdFracture(std::move(icons), std::move(onFractureChanged))
    {}

protected:
    void draw() override;
};

/// Pizzas in a row, of which the picture shows through the full slices and the empty ones are grey. The controls
/// stand 50 lower than on the other shapes. Its buttons keep the fraction within one whole.
class ZdFracturePizza final : public ZdFractureOneWhole {
public:
    /// The picture is a round pizza of radius 150 round (150, 150).
    ZdFracturePizza(Ref<IIconsIntFace> icons, Ref<DisplayObject> picture, Callback<void()> onFractureChanged = {});
    void destroy() override;

protected:
    void draw() override;

private:
    Ref<Sprite> _back;
    Ref<Sprite> _front;
    Ref<DisplayObject> _picture;
    Ref<Sprite> _lines;
};

/// A loaf cut into slices, the full ones from the left. Its buttons keep the fraction within one whole.
class ZdFractureBread final : public ZdFractureOneWhole {
public:
    /// A clip of a loaf of 402 by 60 with the drawable children "broodMask", through which the loaf's full slices
    /// show, and "lijnWerk", which gets the cuts.
    ZdFractureBread(Ref<IIconsIntFace> icons, Ref<MovieClip> bread, Callback<void()> onFractureChanged = {});
    void destroy() override;

protected:
    void draw() override;

private:
    Ref<MovieClip> _bread;
};

} // namespace vistrel
