/*
 * Keeps the cards of the game in memory and carries them to and from the records that are saved. A
 * deck holds its sets and a set its two cards, while the flat card list shares those same cards,
 * so that dealing goes by card and ownership by set. The links to the set, the settings and the
 * media store are weak and may be gone when asked for. A card holds one use of its picture and
 * owns its sound, so both are let go through the card.
 */
#include "tools/openMemory/models/DeckController.h"

#include "core/events/SoundEvent.h"
#include "core/interfaces/media/IMediaController.h"
#include "platform/graphics/BitmapData.h"
#include "widgets/audio/SoundObject.h"

namespace vistrel::openMemory {

CardModel::CardModel(SetModel& set, Weak<IMediaController> media) : _set(&set), _media(std::move(media)) {}

Ref<IMediaController> CardModel::media() const
{
    return Ref<IMediaController>(_media);
}

void CardModel::setImageKey(const QString& key)
{
    // The use is given back under the old key, so this comes before the key changes. It happens
    // only while the store still hands out the very picture this card holds.
    const auto store = media();
    if (_picture && store && store->getBitmapData(_imageKey, false) == _picture)
        store->disposeMedia(_imageKey);
    _picture.reset();
    _imageKey = key.left(MAX_TEXT);
    if (store && !_imageKey.isEmpty())
        _picture = store->getBitmapData(_imageKey);
}

Ref<BitmapData> CardModel::picture()
{
    // A picture that had not come in when the key was set is asked for again at each call until
    // the store has it.
    if (!_picture && !_imageKey.isEmpty()) {
        if (const auto store = media())
            _picture = store->getBitmapData(_imageKey);
    }
    return _picture;
}

void CardModel::setSoundObject(const Ref<SoundObject>& sound)
{
    // Setting the sound it already has must do nothing, since the steps below would destroy that
    // object and then keep it.
    if (_sound == sound)
        return;
    if (_sound) {
        _sound->removeEventListener(SoundEvent::CHANGED, {this, &CardModel::soundChanged});
        _sound->destroy();
    }
    _sound = sound;
    if (_sound)
        _sound->addEventListener(SoundEvent::CHANGED, {this, &CardModel::soundChanged});
}

void CardModel::soundChanged(SoundEvent&)
{
    _onSoundState();
}

void CardModel::removeSound()
{
    _audioID.clear();
    setSoundObject({});
}

void CardModel::clear()
{
    removeSound();
    setImageKey({});
    _text.clear();
}

CardRecord CardModel::record() const
{
    const auto store = media();
    QString image = _imageKey;
    QString sound = _audioID;
    if (store) {
        // The store may know the picture under another key by now; if it answers with none, the
        // card's own key is saved.
        if (const QString current = store->getKey(_imageKey); !current.isEmpty())
            image = current;
        if (!_audioID.isEmpty())
            sound = store->getSoundKey(_audioID);
    }
    return {.imageKey = image, .audioKey = sound, .text = _text, .posX = _posX, .posY = _posY};
}

void CardModel::destroy()
{
    if (_picture && !_imageKey.isEmpty()) {
        if (const auto store = media())
            store->disposeMedia(_imageKey);
    }
    _picture.reset();
    _set.reset();
    _onSoundState = {};
    removeSound();
    _textBitmap.reset();
}

SetModel::SetModel(int id, const Weak<IMediaController>& media)
    : _id(id), _card1(make<CardModel>(*this, media)), _card2(make<CardModel>(*this, media))
{}

void SetModel::setType(int type)
{
    _type = type;
    // An unknown type is kept on the set, but its cards stay the kinds they were.
    if (type < IMAGE_IMAGE || type > WORD_WORD)
        return;
    _card1->setType(showsPicture(type, 1) ? CardModel::PICTURE : CardModel::WORD);
    _card2->setType(showsPicture(type, 2) ? CardModel::PICTURE : CardModel::WORD);
}

void SetModel::clear()
{
    _card1->clear();
    _card2->clear();
    playerID = -1;
}

SetRecord SetModel::record() const
{
    return {.card1 = _card1->record(), .card2 = _card2->record(), .playerID = playerID};
}

void SetModel::destroy()
{
    for (const auto& card : {_card1, _card2}) {
        if (card)
            card->destroy();
    }
}

DeckController::DeckController(const Ref<MemoryConfig>& settings, const Weak<IMediaController>& media)
    : _settings(settings)
{
    for (int id = 0; id < SET_COUNT; ++id) {
        _sets.push_back(make<SetModel>(id, media));
        _cards.push_back(_sets.back()->card1());
        _cards.push_back(_sets.back()->card2());
    }
}

void DeckController::generateCardPositions()
{
    const Ref<MemoryConfig> settings(_settings);
    if (!settings)
        return;
    // The cells come shuffled and go to the cards in list order: on a 4 by 4 grid cards 0 to 15
    // get one, and card 7 belongs to set 7 / 2 = 3. Cards past the grid keep their old cells.
    const std::vector<QPoint> cells = dealCells(settings->values.rowX, settings->values.rowY);
    for (std::size_t i = 0; i < cells.size() && i < _cards.size(); ++i) {
        _cards.at(i)->setPosition(cells.at(i).x(), cells.at(i).y());
        _sets.at(i / 2)->playerID = -1;
    }
}

void DeckController::reset()
{
    for (const auto& set : _sets)
        set->clear();
}

void DeckController::fillWithLoadData(const DeckRecord& deck, bool positions)
{
    // Clearing sets each owner to -1, which stays when positions are not wanted. Sounds get only
    // their ID back here, no sound object.
    reset();
    for (std::size_t i = 0; i < _sets.size(); ++i) {
        const SetRecord& record = deck.at(i);
        const auto& set = _sets.at(i);
        for (const auto& [card, from] : {std::pair{set->card1(), &record.card1}, {set->card2(), &record.card2}}) {
            card->setImageKey(from->imageKey);
            card->setAudioID(from->audioKey);
            card->setText(from->text);
            if (positions)
                card->setPosition(from->posX, from->posY);
        }
        if (positions)
            set->playerID = record.playerID;
    }
}

DeckRecord DeckController::getSaveData(bool positions) const
{
    DeckRecord deck;
    for (std::size_t i = 0; i < _sets.size(); ++i) {
        deck.at(i) = _sets.at(i)->record();
        if (!positions) {
            deck.at(i).playerID = -1;
            for (CardRecord* card : {&deck.at(i).card1, &deck.at(i).card2})
                card->posX = card->posY = 0;
        }
    }
    return deck;
}

void DeckController::destroy()
{
    // The sets take down the cards, which the flat list merely shares.
    for (const auto& set : _sets)
        set->destroy();
    _sets.clear();
    _cards.clear();
    _settings.reset();
}

} // namespace vistrel::openMemory
