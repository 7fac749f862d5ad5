/*
 * Each draw() here repaints its picture in full from the two numbers of ZdFracture: it clears what
 * was drawn before, fits the parts to a limit through FractionWholes::seen() and hands the result
 * to a drawing helper. Shapes that stand in a row reckon the place of each whole from its index.
 * The pizza and the bread draw into layers or clip children instead of their own graphics, and
 * their draw() returns early once destroy() has dropped these.
 */
#include "widgets/ui/fractions/ZdFractureShapes.h"

#include "core/style/BaseStyles.h"
#include "platform/library/MovieClip.h"
#include "widgets/draw/DrawFractionSolids.h"
#include "widgets/draw/DrawWedge.h"
#include "widgets/ui/fractions/FractionWholes.h"

namespace vistrel {

namespace {

// Beyond this a row of wholes is wider than any board.
constexpr int MAX_WHOLES = 40;

constexpr Rgb GREEN = 0x93C01F, DARK_GREEN = 0x39A935, GREY = 0xEEEEEE, LIGHT_GREY = 0xFAFAFA;
constexpr CubeColors FULL_BLOCK{.front = GREEN, .top = DARK_GREEN, .side = DARK_GREEN};
constexpr CubeColors EMPTY_BLOCK{.front = GREY, .top = LIGHT_GREY, .side = GREY};

constexpr double ROW_START = 180, ROW_STEP = 70;
constexpr double SOLID_WIDTH = 50, SOLID_HEIGHT = 200, DEPTH = 10;

constexpr double CIRCLE_START = 280, CIRCLE_STEP = 210, CIRCLE_RADIUS = 100;
constexpr double PIZZA_START = 150, PIZZA_STEP = 240, PIZZA_RADIUS = 150;
constexpr double PIZZA_LAYERS_X = 180, PIZZA_CONTROLS_Y = 50;
constexpr QRectF ROD{175, 75, 400, 50};
constexpr QRectF LOAF{-1, 0, 402, 60};
constexpr double TOP = -90;

/// The most parts that a length holds where each is still seen apart from its cuts: 4 pixels along a straight
/// edge, 6 along a rim, where the cuts meet in the middle.
constexpr int partsAlong(double length, double smallest = 4)
{
    // Rounds down, so that no part gets less than the smallest size: 190 / 4 = 47.5 gives the bar
    // at most 47 parts.
    return int(length / smallest);
}
constexpr int BAR_PARTS = partsAlong(SOLID_HEIGHT - DEPTH);
constexpr int CYLINDER_PARTS = partsAlong(SOLID_HEIGHT - DrawCylinderBreuk::ovalHeight(SOLID_WIDTH));
constexpr int ROD_PARTS = partsAlong(ROD.width() - DEPTH);
constexpr int CIRCLE_PARTS = partsAlong(2 * M_PI * CIRCLE_RADIUS, 6);
constexpr int PIZZA_PARTS = partsAlong(2 * M_PI * PIZZA_RADIUS, 6);
constexpr int BREAD_PARTS = partsAlong(LOAF.width());

// The list is changed in place, so its length and order stay as list() gave them, and callers can
// count places from 0 while they walk it.
std::vector<FractionParts> wholesOf(const ZdFracture& fracture, int maxParts, bool emptyWhole = false)
{
    std::vector<FractionParts> wholes =
        FractionWholes::list(fracture.volleDelen(), fracture.delen(), emptyWhole, MAX_WHOLES);
    for (FractionParts& whole : wholes)
        whole = FractionWholes::seen(whole, maxParts);
    return wholes;
}

} // namespace

void ZdFractureBar::draw()
{
    graphics().clear();
    int index = 0;
    for (const FractionParts whole : wholesOf(*this, BAR_PARTS)) {
        // Set anew for each whole, so that a style left behind by doDraw() does not reach the next
        // one.
        BaseStyles::setThickLineStyle(graphics());
        DrawFractureBar::doDraw(graphics(), {ROW_START + ROW_STEP * index++, 0, SOLID_WIDTH, SOLID_HEIGHT}, DEPTH,
                                whole, FULL_BLOCK, EMPTY_BLOCK);
    }
}

void ZdFractureRod::draw()
{
    graphics().clear();
    // Every whole lies in the same place, so the last one is all that shows.
    const int wholes = FractionWholes::count(volleDelen(), delen());
    // The old picture is already cleared, so without wholes nothing shows; going on would ask for
    // the whole at index -1.
    if (wholes == 0)
        return;
    BaseStyles::setThickLineStyle(graphics());
    DrawStaafBreukLiggend::doDraw(
        graphics(), ROD, DEPTH, FractionWholes::seen(FractionWholes::at(volleDelen(), delen(), wholes - 1), ROD_PARTS),
        FULL_BLOCK, {.front = GREY, .top = 0xF6F6F6, .side = GREY});
}

void ZdFractureCircle::draw()
{
    graphics().clear();
    int index = 0;
    for (const FractionParts whole : wholesOf(*this, CIRCLE_PARTS)) {
        BaseStyles::setThickLineStyle(graphics());
        DrawFractureWedge::doDraw(graphics(), {CIRCLE_START + CIRCLE_STEP * index++, CIRCLE_RADIUS}, CIRCLE_RADIUS,
                                  whole, GREEN, GREY);
    }
}

void ZdFractureCircle::destroy()
{
    graphics().clear();
    ZdFracture::destroy();
}

void ZdFractureCylinder::draw()
{
    graphics().clear();
    int index = 0;
    for (const FractionParts whole : wholesOf(*this, CYLINDER_PARTS)) {
        BaseStyles::setThickLineStyle(graphics());
        DrawCylinderBreuk::doDraw(graphics(), {ROW_START + ROW_STEP * index++, 0, SOLID_WIDTH, SOLID_HEIGHT}, whole,
                                  {.top = DARK_GREEN, .face = GREEN}, {.top = LIGHT_GREY, .face = GREY});
    }
}

ZdFracturePizza::ZdFracturePizza(Ref<IIconsIntFace> icons, Ref<DisplayObject> picture,
                                 Callback<void()> onFractureChanged)
    : ZdFractureOneWhole(std::move(icons), std::move(onFractureChanged)),
      _back(addChild(make<Sprite>())),
      _front(addChild(make<Sprite>())),
      _picture(std::move(picture)),
      _lines(addChild(make<Sprite>()))
{
    controls()->setY(PIZZA_CONTROLS_Y);
    if (_picture) {
        // Goes right below the lines, so that the cuts stay in sight over the picture. With _front
        // as its mask, what draw() fills there decides where the picture shows.
        addChildAt(_picture, getChildIndex(_lines));
        _picture->setMask(_front);
    }
    // The layers move by the same distance, or mask and picture would no longer match: the
    // picture's centre at 150 and the first drawn centre, PIZZA_START, both come to 330. The
    // picture may be null, hence the test.
    for (const Ref<DisplayObject>& layer :
         {_back.as<DisplayObject>(), _front.as<DisplayObject>(), _picture, _lines.as<DisplayObject>()})
        if (layer)
            layer->setX(PIZZA_LAYERS_X);
}

void ZdFracturePizza::draw()
{
    // A number can still be set after destroy(), which leads here with the layers gone.
    if (!_back)
        return;
    for (const auto& layer : {_back, _front, _lines})
        layer->graphics().clear();
    int index = 0;
    for (const FractionParts whole : wholesOf(*this, PIZZA_PARTS, true)) {
        // The index goes up in the condition below, ahead of the &&, so that a whole without full
        // parts counts too. For 3 full parts of 4 the yellow wedge runs from -90 to -90 + 270 =
        // 180.
        const QPointF center(PIZZA_START + PIZZA_STEP * index, PIZZA_RADIUS);
        DrawPizzaFracture::doDraw(_back->graphics(), _front->graphics(), _lines->graphics(), center, PIZZA_RADIUS,
                                  whole);
        // The picture lies under the first pizza only: the full slices of the others show the cheese.
        if (index++ > 0 && whole.fullParts > 0)
            DrawWedge::doDraw(_back->graphics(),
                              {center, PIZZA_RADIUS, TOP, TOP + 360.0 * whole.fullParts / whole.parts,
                               BaseStyles::defaultColorYellow});
    }
}

void ZdFracturePizza::destroy()
{
    // The picture was handed in and may outlive this shape, so it is freed from the mask while it
    // is still held here.
    if (_picture)
        _picture->setMask({});
    _back = {};
    _front = {};
    _picture = {};
    _lines = {};
    ZdFracture::destroy();
}

ZdFractureBread::ZdFractureBread(Ref<IIconsIntFace> icons, Ref<MovieClip> bread, Callback<void()> onFractureChanged)
    : ZdFractureOneWhole(std::move(icons), std::move(onFractureChanged)), _bread(std::move(bread))
{
    // At index 0 the loaf lies under the controls, which the base class has added before.
    if (_bread)
        addChildAt(_bread, 0);
}

void ZdFractureBread::draw()
{
    const auto mask = _bread ? _bread->find<Sprite>("broodMask") : Ref<Sprite>();
    const auto lines = _bread ? _bread->find<Sprite>("lijnWerk") : Ref<Sprite>();
    if (!mask || !lines)
        return;
    mask->graphics().clear();
    lines->graphics().clear();
    const FractionParts seen = FractionWholes::seen({.parts = delen(), .fullParts = volleDelen()}, BREAD_PARTS);
    // With nothing filled no crust shows, not even a hair of it beside an empty mask.
    if (const auto loaf = _bread->find("brood"))
        loaf->setVisible(seen.fullParts > 0);
    DrawStaafBreukBrood::doDraw(mask->graphics(), lines->graphics(), LOAF, seen);
}

void ZdFractureBread::destroy()
{
    _bread = {};
    ZdFracture::destroy();
}

} // namespace vistrel
