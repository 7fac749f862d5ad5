/*
 * Lays the cards in play out as a grid of squares, turns them over and reports the two that were
 * picked. A release reaches MemoryCard::doUp(), which turns the card, plays its sound and passes
 * it to CardGridView::picked(); the second pick closes the grid for input and hands both cards to
 * `_onPair`. Whether they match is not decided here: the receiver calls reset() to forget the
 * picks and setCardsEnabled() to open the grid again. A card that leaves for a player's frame
 * first goes through prepareForScoreAnimation().
 */
#include "tools/openMemory/views/CardGridView.h"

#include "core/interfaces/media/IMediaController.h"
#include "core/util/display/BitmapUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/tween/Tween.h"
#include "tools/openMemory/OpenMemoryDocClass_597.h"
#include "tools/openMemory/models/DeckController.h"
#include "widgets/audio/SoundObject.h"

namespace vistrel::openMemory {
namespace {

// A turn has two halves, so it takes 300 ms in all.
constexpr auto HALF_TURN = 150ms;

} // namespace

CardFlip::CardFlip(double width, double height) : _width(width), _height(height) {}

// Everything is drawn around the point 0, 0, so that narrowing the sprite turns the card about its
// middle instead of its left edge.
Ref<Sprite> CardFlip::face(const Ref<BitmapData>& bitmap, Rgb fill) const
{
    const auto side = make<Sprite>();
    side->graphics().beginFill(fill);
    side->graphics().drawRect(-_width / 2, -_height / 2, _width, _height);
    side->graphics().endFill();
    if (bitmap && bitmap->width() > 0 && bitmap->height() > 0) {
        const auto picture = side->addChild(make<Bitmap>(bitmap));
        // The smaller scale keeps the whole bitmap on the card: 200 by 100 on a card of 50 by 50
        // gives 0.25, so it is 50 by 25 and sits at -25, -12.5.
        const double scale = std::min(_width / bitmap->width(), _height / bitmap->height());
        picture->setScale(scale);
        picture->setPosition(-bitmap->width() * scale / 2, -bitmap->height() * scale / 2);
    }
    side->graphics().lineStyle(1, 0xDADADA);
    side->graphics().drawRect(-_width / 2, -_height / 2, _width, _height);
    return side;
}

void CardFlip::init(const Ref<BitmapData>& face, const Ref<BitmapData>& back)
{
    removeChildren();
    _front = addChild(this->face(face, 0xFFFFFF));
    _back = addChild(this->face(back, 0xFFFFFF));
    _front->setVisible(false);
    _faceUp = false;
    setScaleX(1);
}

// Narrows the card to nothing, swaps the faces while neither can be seen, and widens it again.
// `_faceUp` changes at once, so it tells where the card is going and not what it shows. Does
// nothing before init() or after destroy().
void CardFlip::turnTo(bool faceUp)
{
    if (faceUp == _faceUp || !_front)
        return;
    _faceUp = faceUp;
    Tween::killTweensOf(this);
    // Reads `_faceUp` when it runs, so the side shown is the one asked for last.
    const auto swap = [this] {
        _front->setVisible(_faceUp);
        _back->setVisible(!_faceUp);
        Tween::to(this, HALF_TURN, {.scaleX = 1, .ease = Ease::quadOut});
    };
    Tween::to(this, HALF_TURN, {.scaleX = 0, .ease = Ease::quadIn, .onComplete = {this, swap}});
}

void CardFlip::destroy()
{
    Tween::killTweensOf(this);
    removeChildren();
    _front.reset();
    _back.reset();
}

// The face is taken from the model here and not looked up again, so a later change of the picture
// or word needs a new card.
MemoryCard::MemoryCard(OpenMemoryDocClass_597& tool, const Ref<CardModel>& model, double width, double height,
                       Callback<void(MemoryCard&)> onPicked)
    : _tool(&tool), _model(model), _width(width), _height(height), _onPicked(std::move(onPicked))
{
    Ref<BitmapData> face = model->type() == CardModel::PICTURE ? model->picture() : model->getTextBitmap();
    if (!face) {
        // A picture that the store does not hold still shows that the card has one.
        const auto holder = make<Sprite>();
        holder->addChild(tool.assetLibrary->instanceSprite("openMemory_missingPicture"));
        face = BitmapUtils::objectToBitmap(holder, 0xFFFFFF)->bitmapData();
    }
    _flip = addChild(make<CardFlip>(width, height));
    _flip->init(face, tool.settings()->getCardBack());
    // The flip has its origin in its centre and the card in its corner: on a card of 88 the flip
    // sits at 44, 44.
    _flip->setPosition(width / 2, height / 2);
    setMouseChildren(false);
    setButtonMode(true);
}

// Ignores a card that is face up, has left the grid or takes no input, so no card can be picked
// twice in a turn.
void MemoryCard::doUp()
{
    if (!_inGrid || !_flip || _flip->faceUp() || !mouseEnabled())
        return;
    _flip->flipToFront();
    if (const Ref<OpenMemoryDocClass_597> tool{_tool}; tool && !_model->audioID().isEmpty()) {
        if (!_model->soundObject())
            _model->setSoundObject(
                make<SoundObject>(_model->audioID(), tool->bridge()->soundController(), tool->soundGroupID(), 1));
        _model->soundObject()->play(0);
    }
    // Input goes off before the report, since the receiver may turn the card back at once, which
    // puts it on again. The other way round, that card would stay dead.
    setMouseEnabled(false);
    _onPicked(*this);
}

// A card that has left for a frame stays as it is, even if it is among the picks when the grid is
// reset.
void MemoryCard::flipToBack()
{
    if (!_inGrid || !_flip)
        return;
    _flip->flipToBack();
    setMouseEnabled(true);
}

void MemoryCard::prepareForScoreAnimation()
{
    _inGrid = false;
    setMouseEnabled(false);
    if (!_flip)
        return;
    // The face is taken out before the flip is destroyed, which drops its own hold on it.
    _face = _flip->mcFront();
    Tween::killTweensOf(_flip);
    _face->removeFromParent();
    _flip->destroy();
    removeChild(_flip);
    _flip.reset();
    graphics().clear();
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();
    // The card may be caught before the middle of its turn, when its face is still hidden.
    _face->setVisible(true);
    _face->setPosition(_width / 2, _height / 2);
    addChild(_face);
}

void MemoryCard::destroy()
{
    Tween::killTweensOf(this);
    if (_flip)
        _flip->destroy();
    _flip.reset();
    _face.reset();
    _onPicked = {};
    removeChildren();
}

CardGridView::CardGridView(OpenMemoryDocClass_597& tool, const Ref<DeckController>& deck,
                           Callback<void(MemoryCard&, MemoryCard&)> onPair,
                           Callback<void(MemoryCard&, MemoryCard&, int)> onOwned)
    : _tool(&tool), _deck(deck), _onPair(std::move(onPair)), _onOwned(std::move(onOwned))
{}

// Returns a list of its own, so that a caller may take cards out of the grid while going through
// it.
std::vector<Ref<MemoryCard>> CardGridView::cards() const
{
    std::vector<Ref<MemoryCard>> list;
    for (int i = 0; i < numChildren(); ++i) {
        if (const auto card = getChildAt(i).as<MemoryCard>())
            list.push_back(card);
    }
    return list;
}

// Builds the grid anew from the deck and forgets the picks. Cards get their place from the
// positions in their models, which must therefore be dealt before.
void CardGridView::update()
{
    for (const auto& card : cards())
        card->destroy();
    removeChildren();
    _first.reset();
    _second.reset();
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    if (!tool)
        return;
    const MemorySettings& settings = tool->settings()->values;
    const int columns = std::max(1, settings.rowX), rows = std::max(1, settings.rowY);
    // The largest whole side that fits both ways. For 4 by 4, (500 - 18) / 4 is 120.5 and (376 -
    // 18) / 4 is 89.5, so the side is 89 and the grid 374 wide and high.
    const double side =
        std::floor(std::min((AREA_WIDTH - GAP * (columns - 1)) / columns, (AREA_HEIGHT - GAP * (rows - 1)) / rows));
    _width = columns * side + (columns - 1) * GAP;
    _height = rows * side + (rows - 1) * GAP;
    std::vector<std::pair<Ref<MemoryCard>, Ref<MemoryCard>>> owned;
    for (int id = 0; id < settings.setAmount && id < SET_COUNT; ++id) {
        const auto& set = _deck->getSet(id);
        std::array<Ref<MemoryCard>, 2> pair;
        for (int which = 0; which < 2; ++which) {
            const auto& model = which == 0 ? set->card1() : set->card2();
            const auto card = addChild(
                make<MemoryCard>(*tool, model, side, side, Callback<void(MemoryCard&)>{this, &CardGridView::picked}));
            card->setPosition(model->posX() * (side + GAP), model->posY() * (side + GAP));
            pair.at(std::size_t(which)) = card;
        }
        if (set->playerID >= 0)
            owned.emplace_back(pair[0], pair[1]);
    }
    // Pairs already found are handed over only when the whole grid stands, so the receiver may
    // take them out without disturbing the loop above.
    for (const auto& [first, second] : owned)
        _onOwned(*first, *second, first->model()->setModel()->playerID);
}

void CardGridView::picked(MemoryCard& card)
{
    if (!_first) {
        _first = &card;
        return;
    }
    if (_second)
        return;
    _second = &card;
    // Closed before the report, so that a receiver that opens the grid again at once is not
    // overruled.
    setCardsEnabled(false);
    _onPair(*Ref<MemoryCard>(_first), card);
}

// Leaves the grid closed if a pair has closed it. The picks are held weakly, so a card that is
// gone by now is passed over.
void CardGridView::reset(bool turnBack)
{
    if (turnBack) {
        for (const Ref<MemoryCard>& card : {Ref<MemoryCard>(_first), Ref<MemoryCard>(_second)}) {
            if (card)
                card->flipToBack();
        }
    }
    _first.reset();
    _second.reset();
}

void CardGridView::destroy()
{
    for (const auto& card : cards())
        card->destroy();
    removeChildren();
    _deck.reset();
    _onPair = {};
    _onOwned = {};
}

} // namespace vistrel::openMemory
