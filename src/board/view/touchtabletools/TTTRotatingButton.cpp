/*
 * Draws a still disc and puts the icon, stars and caption in _holder, which alone turns.
 * startRotating() sets up one delayed tween and is called again when that ends, so the turning
 * goes on until stopRotating() or destroy(). Releasing the mouse runs the callback from the
 * options.
 */
#include "board/view/touchtabletools/TTTRotatingButton.h"

#include "core/style/BaseStyles.h"
#include "core/util/display/DisplayUtil.h"
#include "platform/graphics/Geometry.h"
#include "platform/tween/Tween.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/labels/ZdCurvedLabel.h"

namespace vistrel {

namespace {

constexpr double RING_WIDTH = 2, CAPTION_OFFSET = 7;

double randomPosition()
{
    return 90 * Random::between(0, 2);
}

} // namespace

TTTRotatingButton::TTTRotatingButton(const Options& options) : _onClick(options.onClick)
{
    setMouseChildren(false);
    setButtonMode(true);
    // An invisible square that reserves the caption's room at whatever angle it stands: with
    // radius 60 its side is 2 * (60 + 28) = 176.
    if (!options.text.isEmpty())
        graphics().fillRect(grown({}, options.radius + CAPTION_ROOM), 0, 0);
    // Painted from large to small, since each circle covers the middle of the one before.
    for (const auto& [radius, color] : {std::pair{options.radius + RING_WIDTH, BaseStyles::colorWhite},
                                        {options.radius, options.color},
                                        {std::min(options.innerRadius, options.radius), options.innerColor}}) {
        graphics().beginFill(color);
        graphics().drawCircle(0, 0, radius);
        graphics().endFill();
    }

    if (options.rating > 0 && options.icons)
        addStars(options);
    const auto face = _holder->addChild(make<Sprite>());
    face->setRotation(options.rotation);
    if (options.icon)
        DisplayUtil::fitToRectangle(face->addChild(options.icon), grown({}, options.iconSize / 2));
    const TextFormat format{.font = BaseStyles::defaultFont, .size = 12, .color = BaseStyles::colorBlue};
    face->addChild(make<ZdCurvedLabel>(options.text, options.radius + CAPTION_OFFSET, true, format))->draw();

    _holder->setRotation(randomPosition());
    startRotating();
}

void TTTRotatingButton::addStars(const Options& options)
{
    constexpr double INSET = 10, SIZE = 13, DEGREES_APART = 20, UNLIT_ALPHA = 0.4;
    for (int star = 1; star <= 3; ++star) {
        // The angles are -20, 0 and 20 degrees from the right-hand side; with radius 60 the middle
        // star lies at (50, 0).
        const double angle = toRadians((star - 2) * DEGREES_APART);
        const QPointF center = QPointF(std::cos(angle), std::sin(angle)) * (options.radius - INSET);
        const auto icon = _holder->addChild(options.icons->getIcon(Icons::ICONSTAR));
        DisplayUtil::fitToRectangle(icon, grown({center, center}, SIZE / 2));
        icon->setAlpha(star <= options.rating ? 1 : UNLIT_ALPHA);
    }
}

void TTTRotatingButton::startRotating()
{
    // Drops a tween that is still waiting or running, so that two never turn the holder at once.
    stopRotating();
    Tween::to(_holder, 5s,
              {.rotation = randomPosition(),
               .delay = Random::between(1, 10) * 1s,
               .onComplete = {this, &TTTRotatingButton::startRotating}});
}

void TTTRotatingButton::stopRotating()
{
    Tween::killTweensOf(_holder);
}

void TTTRotatingButton::destroy()
{
    // The tween's onComplete leads back to this button, so it has to go first.
    stopRotating();
    _onClick = {};
    removeChildren();
}

} // namespace vistrel
