/*
 * Draws one series element in its current look, as vector graphics on the sprite itself or as a
 * clip from the asset library. The constructor copies the options and draws at once; a later
 * drawShape() wipes the old drawing and builds it again from the fields, with pictureName()
 * choosing the clip for a picture.
 */
#include "tools/reeksAfmaken/reeksAfmakenObject.h"

#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/objectTypes/shapes/FlatShapes.h"

namespace vistrel {

namespace {

constexpr double SHAPE_MARKER = 4;
constexpr double PICTURE_MARKER = 3;
// Half of the 40 pixel picture, which starts at the sprite's origin; a shape lies about the
// origin, so its marker goes to (0, 0).
constexpr double PICTURE_CENTRE = 20;

} // namespace

reeksAfmakenObject::reeksAfmakenObject(Ref<AssetLibraryLoader> library, const Options& options)
    : FlatShapes::Placed{.xx = options.x,
                         .yy = options.y,
                         .symbolIndex = options.shape,
                         .colorIndex = options.color,
                         .fRotation = options.rotation,
                         .fillOn = options.fill},
      vormOn(options.vormOn),
      illustratieIndex(options.illustratieIndex),
      illustratieType(options.illustratieType),
      typeShadowDot(options.typeShadowDot),
      _library(std::move(library))
{
    // Must come after the fields and _library are set, since the drawing reads them.
    drawShape();
}

// Indexes count from 0 and library names from 1: set "b", index 2 as SHADOW gives
// "reeksAfmaken_Symbol_b3_gray". The full look of set "a" has a name of another form.
QString reeksAfmakenObject::pictureName(const QString& set, int index, int look)
{
    // The size test is needed because contains() also accepts an empty text and a run such as
    // "bc".
    if (set.size() != 1 || !QString("abcd").contains(set) || index < 0 || index > 4)
        return {};
    const QString number = QString::number(index + 1);
    switch (look) {
    case FULL:
        return set == "a" ? "reeksAfmaken_Symbol_seaAnimal" + number : "reeksAfmaken_Symbol_" + set + number;
    case SHADOW:
        return "reeksAfmaken_Symbol_" + set + number + "_gray";
    case DOT:
        return "reeksAfmaken_Symbol_" + set + number + "_dot";
    default:
        return {};
    }
}

void reeksAfmakenObject::drawShape()
{
    graphics().clear();
    removeChildren();
    if (vormOn) {
        const Rgb own = FlatShapes::paletteColor(colorIndex);
        // The full look keeps the palette colour; fillColor counts only in the other looks, and
        // there only when it is not OWN_COLOR.
        const Rgb fill = typeShadowDot == FULL || fillColor == OWN_COLOR ? own : fillColor;
        FlatShapes::draw(graphics(), FlatShapes::Table::Series, symbolIndex, fRotation,
                         {.fill = fillOn ? std::optional(fill) : std::nullopt, .line = lineColor});
        if (typeShadowDot == MARKER) {
            graphics().beginFill(0x000000);
            graphics().drawCircle(0, 0, SHAPE_MARKER);
            graphics().endFill();
        }
        return;
    }
    if (typeShadowDot == MARKER) {
        graphics().beginFill(0x000000);
        graphics().drawCircle(PICTURE_CENTRE, PICTURE_CENTRE, PICTURE_MARKER);
        graphics().endFill();
        return;
    }
    // Without a library, or with a name it does not define, the sprite stays empty.
    const QString name = pictureName(illustratieType, illustratieIndex, typeShadowDot);
    if (_library && !name.isEmpty() && _library->hasDefinition(name))
        addChild(_library->instanceClip(name));
}

void reeksAfmakenObject::destroy()
{
    graphics().clear();
    removeChildren();
    _library = {};
    Sprite::destroy();
}

} // namespace vistrel
