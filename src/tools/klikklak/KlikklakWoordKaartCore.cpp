/*
 * Lays out, colours, removes, saves and restores the word cards, and shares one settings flyout
 * among them. The cards live on a canvas at the back of the tool, the flyout on a layer of its
 * own. A pressed card reports to cardPressed(), which selects it and closes the flyout; if the
 * press proves to be a tap, the card calls showSettings(), and the swatches and remove button then
 * act on the selected card. _last carries the end of the newest row from one produceCards() call
 * to the next. Swatches respond once activateListeners(true) has run.
 */
#include "tools/klikklak/KlikklakWoordKaartCore.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "platform/data/Values.h"
#include "platform/graphics/Filters.h"
#include "tools/klikklak/KlikklakWoordKaart.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QJsonArray>

namespace vistrel::klikklak {

namespace {

// The order matters: a swatch's index plus one becomes its name and then the frame it gives a
// card, so the first, color1, selects frame 1.
constexpr std::array<Rgb, 5> SWATCHES{0xB3D4F9, 0xB3F9E4, 0xBCF9B3, 0xF6F9B3, 0xF9DBB3};
constexpr double SWATCH = 27;
constexpr double SWATCH_STEP = 32;
const DropShadowFilter FLYOUT_SHADOW{.distance = 3, .angle = 45, .color = 0, .alpha = 0.3, .blurX = 3, .blurY = 3};
/// Where a saved card may stand, in the tool's units: well beyond the tool, where a card may have been dragged.
constexpr double FARTHEST = 4000;

} // namespace

KlikklakWoordKaartCore::KlikklakWoordKaartCore(Setup setup) : _setup(std::move(setup))
{
    _nodeCanvas->setName("wordCards");
    _setup.tool->addChild(_nodeCanvas);
    _setup.tool->addChild(_nodeSettings);
    _setup.tool->setChildIndex(_nodeCanvas, 0);

    for (std::size_t index = 0; index < SWATCHES.size(); ++index) {
        const auto swatch = _swatches->addChild(make<Sprite>());
        swatch->setName(QStringLiteral("color%1").arg(index + 1));
        swatch->graphics().beginFill(0x666666);
        swatch->graphics().drawRect({0, 0, SWATCH, SWATCH});
        swatch->graphics().beginFill(SWATCHES.at(index));
        swatch->graphics().drawRect({2, 2, SWATCH - 4, SWATCH - 4});
        swatch->setX(double(index) * SWATCH_STEP);
        swatch->setButtonMode(true);
    }
    _remove =
        _swatches->addChild(make<ZdButton>(ZdButton::Options{.width = SWATCH,
                                                             .height = SWATCH,
                                                             .icon = _setup.icons->getIcon("mcIconClose"),
                                                             .onClick = {this, &KlikklakWoordKaartCore::removePressed},
                                                             .style = {.outColor = 0xD9453B, .overColor = 0xB40000}}));
    _remove->setName("removeMe");
    // One step after the last swatch: 5 * 32 = 160.
    _remove->setX(double(SWATCHES.size()) * SWATCH_STEP);
    _flyout = _nodeSettings->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = _swatches}));
    _flyout->setFilters({FLYOUT_SHADOW});
    _flyout->close();
}

// Reads the canvas rather than _wordCards, which still holds a card after its destroy() took it
// off the canvas. The result runs from back to front, and a pressed card moves to the front.
std::vector<Ref<KlikklakWoordKaart>> KlikklakWoordKaartCore::cards() const
{
    std::vector<Ref<KlikklakWoordKaart>> found;
    for (int index = 0; index < _nodeCanvas->numChildren(); ++index)
        if (auto card = _nodeCanvas->getChildAt(index).as<KlikklakWoordKaart>())
            found.push_back(std::move(card));
    return found;
}

void KlikklakWoordKaartCore::produceCards(const QString& sentence)
{
    QString spaced = sentence;
    spaced.replace(QRegularExpression(QStringLiteral("\\s{2,}")), QStringLiteral(" "));
    const QStringList words = spaced.split(QLatin1Char(' '));
    const QPointF start = _setup.bandStart;
    // x is the right edge of the card before, y the top of its row. Starting one gap to the left
    // puts the first card exactly at bandStart.
    double x = _last.isNull() ? start.x() - CARD_GAP : _last.x();
    double y = _last.isNull() ? start.y() : _last.y();
    for (const QString& word : words) {
        if (int(_wordCards.size()) >= MOST_CARDS)
            break;
        const auto card = make<KlikklakWoordKaart>(_setup.assets->instanceClip("kaartje"), *this, _setup.tablet,
                                                   word.left(LONGEST_WORD));
        card->activateListeners(true);
        _wordCards.push_back(card);
        // The back is measured in the card's own units, so the scale turns it into canvas units:
        // at scale 2, a back 100 wide takes up 200.
        const double width = card->back()->width() * _kaartScale;
        const double height = card->back()->height() * _kaartScale;
        // Rows go on downwards in the band below the flip book, each card clear of the one before.
        if (x + CARD_GAP + width > ROW_END && x > start.x()) {
            // At the beginning of a row x is start.x() - CARD_GAP, so the second condition fails
            // there and a word too wide for any row does not leave an empty one above it.
            y += height + ROW_GAP;
            x = start.x() - CARD_GAP;
        }
        // A card's origin is at half its height, hence the added half.
        card->setPosition(x + CARD_GAP, y + height / 2);
        _nodeCanvas->addChild(card);
        x = card->x() + width;
    }
    _last = {std::trunc(x), std::trunc(y)};
}

void KlikklakWoordKaartCore::setLastWord(QPointF position)
{
    // A null point means no row has been started, so the next cards begin at bandStart.
    if (position.isNull()) {
        _last = {};
        return;
    }
    _last = {std::clamp(std::trunc(position.x()), _setup.bandStart.x() - CARD_GAP, ROW_END),
             std::clamp(std::trunc(position.y()), _setup.bandStart.y(), FARTHEST)};
}

void KlikklakWoordKaartCore::cardPressed(KlikklakWoordKaart& card)
{
    selectedNode = &card;
    hideSettings();
}

void KlikklakWoordKaartCore::showSettings()
{
    const Ref<KlikklakWoordKaart> card = selectedNode;
    if (!card)
        return;
    // Measured in the settings layer's coordinates, because the flyout is placed there.
    const QRectF bounds = card->getBounds(_nodeSettings);
    _flyout->setAttachToRectangle(bounds);
    _flyout->open();
}

void KlikklakWoordKaartCore::hideSettings()
{
    _flyout->close();
}

void KlikklakWoordKaartCore::swatchPressed(MouseEvent& event)
{
    // A card being typed in ends its editing, and with it closes this flyout, when a press reaches
    // the stage.
    event.stopPropagation();
    const auto target = event.targetAs<DisplayObject>();
    const Ref<KlikklakWoordKaart> card = selectedNode;
    if (!target || !card)
        return;
    const QString name = target->name();
    // The name color3 gives frame 3; a color name without a number gives 0 and is ignored.
    if (name.startsWith(QLatin1String("color")))
        if (const int frame = name.mid(5).toInt(); frame >= 1 && frame <= KlikklakWoordKaart::FRAMES)
            card->setFrame(frame);
}

void KlikklakWoordKaartCore::removePressed()
{
    // Needed here because the card's destroy() does not close the flyout.
    hideSettings();
    if (const Ref<KlikklakWoordKaart> card = selectedNode) {
        card->destroy();
        selectedNode = {};
    }
}

void KlikklakWoordKaartCore::destroyAll()
{
    for (const auto& card : _wordCards)
        card->destroy();
    _wordCards.clear();
    selectedNode = {};
    hideSettings();
    _last = {};
}

QJsonObject KlikklakWoordKaartCore::saveAll() const
{
    QJsonArray saved;
    for (const auto& card : cards())
        saved.append(card->saveMe());
    return {{"scale", _kaartScale}, {"cards", saved}};
}

void KlikklakWoordKaartCore::loadAll(const QJsonObject& saved)
{
    // Set before any card is made, since a card's constructor renders it at the core's scale. A
    // saved 10 becomes 6.
    _kaartScale = saved.contains("scale") ? std::clamp(toNumber(saved["scale"]), 0.2, 6.0) : START_SCALE;
    for (const auto& entry : saved["cards"].toArray()) {
        if (int(_wordCards.size()) >= MOST_CARDS)
            break;
        const QJsonObject data = entry.toObject();
        const QString word = toText(data["text"]).left(LONGEST_WORD);
        const auto card = make<KlikklakWoordKaart>(_setup.assets->instanceClip("kaartje"), *this, _setup.tablet, word);
        card->activateListeners(true);
        _wordCards.push_back(card);
        card->setPosition(std::clamp(toNumber(data["x"]), -FARTHEST, FARTHEST),
                          std::clamp(toNumber(data["y"]), -FARTHEST, FARTHEST));
        card->setFrame(int(toNumber(data["frame"])));
        _nodeCanvas->addChild(card);
    }
}

void KlikklakWoordKaartCore::activateListeners(bool on)
{
    // A press anywhere on the flyout, its rim too, stays there and leaves the typing open.
    _flyout->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &KlikklakWoordKaartCore::swatchPressed});
    // Switching off ends a card's drag or typing. A card left blank then destroys itself but stays
    // in _wordCards, so this loop is not disturbed.
    for (const auto& card : _wordCards)
        card->activateListeners(on);
    _remove->setMouseEnabled(on);
}

void KlikklakWoordKaartCore::destroy()
{
    // Both calls can reach hideSettings(), so they come before the flyout is destroyed.
    activateListeners(false);
    destroyAll();
    destroyAndReset(_remove, _flyout);
    _nodeCanvas->removeFromParent();
    _nodeSettings->removeFromParent();
}

} // namespace vistrel::klikklak
