/*
 * Turns text or saved data into cards on one layer and serves them with a flyout on a second layer
 * above. The card layer's child list is the only record of the cards, so counting, saving and
 * scaling all read it. Cards report presses here; the last one pressed is the selected card, on
 * which the flyout's buttons act. Edit mode ends through a press listener on the stage, which
 * exists only while edit mode and the listeners are both on.
 */
#include "tools/woordkaartjes/WoordkaartjesCore.h"

#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Filters.h"
#include "tools/woordkaartjes/WoordKaart.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"

#include <QJsonArray>

#include <algorithm>

namespace vistrel::woordkaartjes {

namespace {

const DropShadowFilter FLYOUT_SHADOW{.distance = 3, .angle = 45, .color = 0, .alpha = 0.3, .blurX = 3, .blurY = 3};
/// The flyout's box around its tail's tip, as drawn with its outline: half its width, its top and its bottom; and
/// how far the tail's middle may lie from the box's middle.
constexpr double FLYOUT_HALF_WIDTH = 133, FLYOUT_TOP = -73, FLYOUT_BOTTOM = -13, TAIL_FARTHEST = 110;
/// The tool's area, in which the flyout stays.
const QRectF TOOL_AREA(0, 0, 850, 535);
/// Where a saved card may stand, in the tool's units: well beyond the tool, where a card may have been dragged.
constexpr double FARTHEST = 4000;

} // namespace

QStringList cardWords(const QString& text)
{
    // A line break of two characters becomes two spaces, and the empty part between them is
    // skipped. Other white space, such as a tab, stays inside a word.
    QString spaced = text;
    spaced.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

WoordkaartjesCore::WoordkaartjesCore(Setup setup) : _setup(std::move(setup))
{
    _nodeCanvas->setName("nodeCanvas");
    _nodeSettings->setName("nodeSettings");
    _setup.tool->addChild(_nodeCanvas);
    _setup.tool->addChild(_nodeSettings);
    _settings = _nodeSettings->addChild(_setup.assets->instanceClip("woordkaartjes_woordKaartjesSettings"));
    _settings->setFilters({FLYOUT_SHADOW});
    _settings->setVisible(false);
    for (const char* name : {"color1", "color2", "color3", "color4", "color5", "removeMe"})
        if (const auto child = _settings->find<MovieClip>(name))
            child->setButtonMode(true);
    _flyoutTail = _settings->find<MovieClip>("tail");
    // The drawn positions are kept because showSettings moves the parts from there each time;
    // moving them from where they last stood would add up the shifts.
    for (int index = 0; index < _settings->numChildren(); ++index) {
        const Ref<DisplayObject> part = _settings->getChildAt(index);
        if (part != _flyoutTail)
            _flyoutParts.emplace_back(part, QPointF(part->x(), part->y()));
    }
    activateListeners(true);
}

// Returns a separate list in stacking order, back to front. Callers can therefore remove cards
// while they walk it, and saved cards come back in the same stacking order.
std::vector<Ref<WoordKaart>> WoordkaartjesCore::cards() const
{
    std::vector<Ref<WoordKaart>> found;
    for (int index = 0; index < _nodeCanvas->numChildren(); ++index)
        if (auto card = _nodeCanvas->getChildAt(index).as<WoordKaart>())
            found.push_back(std::move(card));
    return found;
}

void WoordkaartjesCore::produceCards(const QString& sentence, bool useSavedPositions)
{
    // Starting afresh resets only the place, not the cards already there. At scale 1.2 a card
    // whose back measures 100 by 50 takes 120 by 60: the first is centred at x 100, the next at
    // 230, each step being the width plus CARD_GAP. The sixth starts at 680 and just fits, as 800
    // is not beyond ROW_END; the seventh would start at 810, so it opens a new row at y 150.
    double x = useSavedPositions ? _toX : START_X;
    double y = useSavedPositions ? _toY : START_Y;
    for (const QString& word : cardWords(sentence)) {
        if (cardCount() >= MOST_CARDS)
            break;
        const auto card =
            make<WoordKaart>(_setup.assets->instanceClip("woordkaartjes_kaartje"), *this, word.left(LONGEST_WORD));
        // The back's width is in the card's own units, so the scale is applied here.
        const double width = card->back()->width() * _kaartScale;
        const double height = card->back()->height() * _kaartScale;
        // A card wider than a whole row still starts its own row rather than leave one empty.
        if (x + width > ROW_END && x > START_X) {
            y += height + ROW_GAP;
            x = START_X;
        }
        card->setPosition(x + width / 2 + CARD_GAP, y + height / 2);
        _nodeCanvas->addChild(card);
        x = card->x() + width / 2;
    }
    _toX = x;
    _toY = y;
}

void WoordkaartjesCore::changeScale(double delta)
{
    // Cards grow or shrink about their centres and are not laid out again in rows. A step of -0.2
    // from 0.3 stops at 0.2.
    _kaartScale = std::max(_kaartScale + delta, SMALLEST_SCALE);
    for (const auto& card : cards())
        card->render();
}

void WoordkaartjesCore::setBewerkState(bool on)
{
    _bewerkActive = on;
    if (!on)
        _settings->setVisible(false);
    const Listener<MouseEvent> listener{this, &WoordkaartjesCore::deactivateBewerkModus};
    // The old listener goes first, from the stage it was put on, so repeated calls never leave
    // two. If the layers are not on a stage now, none is added until the next call.
    if (const Ref<Stage> listened = std::exchange(_listenedStage, {}))
        listened->removeEventListener(MouseEvent::MOUSE_DOWN, listener);
    // The manager itself is never on the stage; its layers are.
    if (const auto onStage = _nodeCanvas->stage(); onStage && on && _listening) {
        onStage->addEventListener(MouseEvent::MOUSE_DOWN, listener);
        _listenedStage = onStage;
    }
}

void WoordkaartjesCore::deactivateBewerkModus(MouseEvent& press)
{
    // Buttons and check boxes keep their presses, and so do the cards and the flyout; this walk only makes sure.
    for (Ref<DisplayObject> above = press.targetAs<DisplayObject>(); above; above = above->parent())
        if (above == _nodeCanvas || above == _nodeSettings || as<ZdButton>(above.object()) ||
            as<ZdCheckbox>(above.object()))
            return;
    setBewerkState(false);
    _setup.editBox->setSelected(false);
}

void WoordkaartjesCore::cardPressed(WoordKaart& card)
{
    // Set outside edit mode as well, so the selection follows the card last pressed or dragged.
    selectedNode = &card;
    if (_bewerkActive)
        showSettings();
}

void WoordkaartjesCore::bringToFront(WoordKaart& card)
{
    // Relies on addChild moving a card that is already in the layer to the end of the child list.
    _nodeCanvas->addChild(Ref<WoordKaart>(&card));
}

void WoordkaartjesCore::showSettings()
{
    const Ref<WoordKaart> card = selectedNode;
    if (!card)
        return;
    // Over the card where there is room above it, else under it; moved in from the tool's sides, with its tail still
    // pointing at the card.
    const double x = card->x();
    // A card whose top is at y 35 has no room, since the box would reach up to -38; from a top of
    // 73 on, the flyout goes above.
    const bool above = card->y() - card->height() / 2 + FLYOUT_TOP >= TOOL_AREA.top();
    // For a card at x 40 the shift is 93, which puts the box's left edge at 0. A card in the
    // middle gets no shift.
    const double shift =
        std::clamp(0.0, TOOL_AREA.left() + FLYOUT_HALF_WIDTH - x, TOOL_AREA.right() - FLYOUT_HALF_WIDTH - x);
    // Moves the box down by 86, so that its span of -73 to -13 around the tip becomes 13 to 73,
    // the mirror image below the card.
    const double down = above ? 0 : -FLYOUT_TOP - FLYOUT_BOTTOM;
    for (const auto& [part, drawn] : _flyoutParts)
        part->setPosition(drawn.x() + shift, drawn.y() + down);
    if (_flyoutTail) {
        // With a shift of 93 the tail ends at 0, right at the card's centre. At x 10 the shift is
        // 123 but the tail may lie only 110 from the box's middle, so it stays 13 to the right of
        // the centre.
        _flyoutTail->setX(shift + std::clamp(-shift, -TAIL_FARTHEST, TAIL_FARTHEST));
        _flyoutTail->setScaleY(above ? 1 : -1);
    }
    _settings->setPosition(x, above ? card->y() - card->height() / 2 : card->y() + card->height() / 2);
    _settings->setVisible(true);
}

void WoordkaartjesCore::settingsPressed(MouseEvent& event)
{
    event.stopPropagation();
    QString name;
    // Climbs from the pressed object to the flyout, leaving the name of the flyout's direct child,
    // so a press on a shape inside a button still counts as that button. A press on the flyout
    // itself leaves the name empty and does nothing.
    for (Ref<DisplayObject> above = event.targetAs<DisplayObject>(); above && above != _settings;
         above = above->parent())
        name = above->name();
    const Ref<WoordKaart> card = selectedNode;
    if (!card)
        return;
    if (name == QLatin1String("removeMe")) {
        card->destroy();
        selectedNode = {};
        _settings->setVisible(false);
        return;
    }
    // A name without a number after "color" gives frame 0, which the range check rejects.
    if (name.startsWith(QLatin1String("color")))
        if (const int frame = name.mid(5).toInt(); frame >= 1 && frame <= WoordKaart::FRAMES)
            card->setFrame(frame);
}

void WoordkaartjesCore::destroyAll()
{
    for (const auto& card : cards())
        card->destroy();
    selectedNode = {};
    _settings->setVisible(false);
    // The next cards start in the first row again, even when asked to continue. The scale is kept.
    _toX = START_X;
    _toY = START_Y;
}

QJsonObject WoordkaartjesCore::saveAll() const
{
    QJsonArray saved;
    for (const auto& card : cards())
        saved.append(card->saveMe());
    return {{"scale", _kaartScale}, {"cards", saved}};
}

void WoordkaartjesCore::loadAll(const QJsonObject& saved)
{
    // Set before any card is made, because a card reads the scale when it first renders.
    _kaartScale = std::clamp(toNumber(saved["scale"]), SMALLEST_SCALE, LARGEST_SCALE);
    if (!saved.contains("scale"))
        _kaartScale = START_SCALE;
    for (const auto& entry : saved["cards"].toArray()) {
        // Cards already on the layer count too, as loading adds to them.
        if (cardCount() >= MOST_CARDS)
            break;
        const QJsonObject data = entry.toObject();
        const QString word = toText(data["text"]).left(LONGEST_WORD);
        if (word.trimmed().isEmpty())
            continue;
        const auto card = make<WoordKaart>(_setup.assets->instanceClip("woordkaartjes_kaartje"), *this, word);
        // Limited before the conversion, so the frame is one that exists and the number fits an
        // int.
        card->setFrame(int(std::clamp(toNumber(data["frame"]), 1.0, double(WoordKaart::FRAMES))));
        card->setPosition(std::clamp(toNumber(data["x"]), -FARTHEST, FARTHEST),
                          std::clamp(toNumber(data["y"]), -FARTHEST, FARTHEST));
        _nodeCanvas->addChild(card);
    }
}

void WoordkaartjesCore::activateListeners(bool on)
{
    _listening = on;
    for (const auto& card : cards())
        card->activateListeners(on);
    _settings->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &WoordkaartjesCore::settingsPressed});
    // Calling this with the unchanged state puts the stage listener on or takes it off to match
    // _listening, which must be set by then. Edit mode itself survives a pause.
    setBewerkState(_bewerkActive);
}

void WoordkaartjesCore::destroy()
{
    // The listeners go while the layers are still on the stage, so that a card being dragged can
    // still reach the stage to remove its own.
    activateListeners(false);
    destroyAll();
    _nodeCanvas->removeFromParent();
    _nodeSettings->removeFromParent();
}

} // namespace vistrel::woordkaartjes
