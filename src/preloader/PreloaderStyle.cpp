/*
 * Builds the start screen's text formats, wrapping fields and pictures, and places display objects
 * in columns. The formats are made afresh at each call from the BaseStyles fonts and colours, so a
 * caller may change its own. Pictures come from one SVG library, which picture() holds and icon()
 * draws on.
 */
#include "preloader/PreloaderStyle.h"

#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/system/Paths.h"

namespace vistrel::preloader {

using namespace BaseStyles;

TextFormat PreloaderStyle::getTextFormatTitle()
{
    return {.font = defaultFont, .size = 16, .color = colorBlue};
}

TextFormat PreloaderStyle::getTextFormatTextLink()
{
    // A link lays this over its own bold format, and is meant in the regular face.
    return {.font = defaultFontRegular, .size = 12, .color = colorBlue_75, .bold = false};
}

TextFormat PreloaderStyle::getTextFormatWelcome()
{
    return {.font = defaultFont, .size = 28, .color = colorBlue, .align = TextAlign::Center};
}

TextFormat PreloaderStyle::getTextFormatNoConnection()
{
    return {.font = defaultFontRegular, .size = 16, .color = colorBlue, .bold = true, .align = TextAlign::Center};
}

TextFormat PreloaderStyle::getTextFormatRecent()
{
    return {.font = defaultFontRegular, .size = 14, .color = colorBlue};
}

TextFormat PreloaderStyle::getTextFormatNews()
{
    return {.font = defaultFontRegular, .size = 12, .color = colorBlack};
}

Ref<TextField> PreloaderStyle::paragraph(const TextFormat& format, double width)
{
    return make<TextField>(
        {.format = format, .width = width, .autoSize = AutoSize::Left, .multiline = true, .wordWrap = true});
}

Ref<Sprite> PreloaderStyle::picture(const QString& name)
{
    // Read at the first call and then kept, so later pictures cost no further read.
    static const Library library = Library::read(Paths::resolve("tablet_assets/assetLibrary/preloader_assets.svg"));
    return library.has(name) ? library.symbol(name).create() : nullptr;
}

Ref<Sprite> PreloaderStyle::icon(const QString& name, Rgb color)
{
    // The name must be one that the library holds under this prefix, because the tint is set on
    // the result directly.
    auto result = picture("PreloaderIcon" + name);
    result->setTint(color);
    return result;
}

void stack(std::initializer_list<Ref<DisplayObject>> objects)
{
    // Each object is placed by the one before it, already moved, so heights must be final and the
    // list needs at least one entry. A first object at 10 with height 20.4 puts the second at
    // round(38.4) = 38.
    for (auto object = objects.begin() + 1; object != objects.end(); ++object)
        (*object)->setY(std::round(bottomOf(object[-1]) + PreloaderStyle::spacing));
}

void setAllVisible(std::initializer_list<Ref<DisplayObject>> objects, bool visible)
{
    for (const auto& object : objects)
        object->setVisible(visible);
}

} // namespace vistrel::preloader
