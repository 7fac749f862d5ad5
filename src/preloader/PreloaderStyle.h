#pragma once

#include "core/style/BaseStyles.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace vistrel::preloader {

/// The start screen's text formats and pictures.
namespace PreloaderStyle {

/// Between stacked form elements.
inline constexpr double spacing = 8;

TextFormat getTextFormatTitle();
TextFormat getTextFormatTextLink();
TextFormat getTextFormatWelcome();
TextFormat getTextFormatNoConnection();
TextFormat getTextFormatRecent();
TextFormat getTextFormatNews();

/// A wrapping field of that width that grows with its text.
Ref<TextField> paragraph(const TextFormat& format, double width);
/// A picture of the start screen's own library; empty if it has none of that name.
Ref<Sprite> picture(const QString& name);
/// One of its small icons, in a colour.
Ref<Sprite> icon(const QString& name, Rgb color = BaseStyles::colorWhite);

} // namespace PreloaderStyle

inline double bottomOf(const Ref<DisplayObject>& object)
{
    return object->y() + object->height();
}

/// Puts each object the usual gap below the one before, and leaves the first where it is.
void stack(std::initializer_list<Ref<DisplayObject>> objects);
void setAllVisible(std::initializer_list<Ref<DisplayObject>> objects, bool visible);

} // namespace vistrel::preloader
