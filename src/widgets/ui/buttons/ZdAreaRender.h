#pragma once

#include "core/style/BaseStyles.h"
#include "platform/display/Sprite.h"

/// Backgrounds for buttons. Corners are given by the size of their ellipse.
namespace vistrel::ZdAreaRender {

struct Embossed {
    double cornerRadius = 7;
    Rgb bgColor = BaseStyles::colorBlue;
    double bevelThickness = 1.4;
    Rgb topLeftColor = 0x175795;
    Rgb bottomRightColor = 0x79ACD5;
    /// The direction in which the bevel changes colour, in degrees.
    double rotation = 45.5;
};
/// An area that looks pressed in.
Ref<Sprite> renderEmbossed(QSizeF size, const Embossed& look = {});

struct Bordered {
    double cornerRadius = 7;
    Rgb bgColor = BaseStyles::colorWhite;
    double lineThickness = 1;
    Rgb lineColor = 0xB7D2E9;
    /// None leaves the light out.
    std::optional<Rgb> bottomRightColor = BaseStyles::colorWhite;
};
/// An outlined area with a strip of light beyond its right and bottom edges.
Ref<Sprite> renderBorderAndOuterLight(QSizeF size, const Bordered& look = {});

} // namespace vistrel::ZdAreaRender
