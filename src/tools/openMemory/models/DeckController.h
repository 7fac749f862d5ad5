#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/object/Callback.h"
#include "platform/object/Object.h"
#include "tools/openMemory/rules/MemoryFile.h"

namespace vistrel {

class BitmapData;
class IMediaController;
struct SoundEvent;
class SoundObject;

namespace openMemory {

class SetModel;

/// The settings of the game that the tool, the editor and the game share, with the card back that the game draws.
class MemoryConfig final : public virtual Object, public virtual IDestroyableComponent {
public:
    MemorySettings values;

    void setCardBack(const Ref<BitmapData>& bitmap) { _cardBack = bitmap; }
    const Ref<BitmapData>& getCardBack() const { return _cardBack; }
    void destroy() override { _cardBack.reset(); }

private:
    Ref<BitmapData> _cardBack;
};

/// One card of a set: a picture or a word, perhaps with a sound. It counts as a user of its picture in the media store.
class CardModel final : public virtual Object, public virtual IDestroyableComponent {
public:
    enum Kind { PICTURE = 0, WORD = 1 };

    CardModel(SetModel& set, Weak<IMediaController> media);

    Ref<SetModel> setModel() const { return Ref<SetModel>(_set); }
    int type() const { return _type; }
    void setType(int type) { _type = type; }
    const QString& imageKey() const { return _imageKey; }
    /// Gives back one use of the old picture and takes one of the new, if the store has it.
    void setImageKey(const QString& key);
    /// The store's picture, if it had it when the key was set or when asked again.
    Ref<BitmapData> picture();
    const QString& text() const { return _text; }
    void setText(const QString& text) { _text = text; }
    const QString& audioID() const { return _audioID; }
    void setAudioID(const QString& id) { _audioID = id; }
    const Ref<SoundObject>& soundObject() const { return _sound; }
    void setSoundObject(const Ref<SoundObject>& sound);
    void onSoundStateChanged(Callback<void()> callback) { _onSoundState = std::move(callback); }
    void removeSound();
    int posX() const { return _posX; }
    int posY() const { return _posY; }
    void setPosition(int x, int y)
    {
        _posX = x;
        _posY = y;
    }
    void setTextBitmap(const Ref<BitmapData>& bitmap) { _textBitmap = bitmap; }
    const Ref<BitmapData>& getTextBitmap() const { return _textBitmap; }
    void clear();

    CardRecord record() const;
    void destroy() override;

private:
    void soundChanged(SoundEvent&);
    Ref<IMediaController> media() const;

    Weak<SetModel> _set;
    Weak<IMediaController> _media;
    int _type = PICTURE;
    QString _imageKey;
    Ref<BitmapData> _picture;
    QString _text;
    QString _audioID;
    Ref<SoundObject> _sound;
    Callback<void()> _onSoundState;
    int _posX = 0;
    int _posY = 0;
    Ref<BitmapData> _textBitmap;
};

/// Two cards that make a pair, and the player who found it.
class SetModel final : public virtual Object, public virtual IDestroyableComponent {
public:
    SetModel(int id, const Weak<IMediaController>& media);

    int id() const { return _id; }
    int type() const { return _type; }
    /// The card types follow, for the three known types.
    void setType(int type);
    int playerID = -1;
    const Ref<CardModel>& card1() const { return _card1; }
    const Ref<CardModel>& card2() const { return _card2; }
    bool validateData() const { return setComplete(record(), _type); }
    void clear();
    SetRecord record() const;
    void destroy() override;

private:
    int _id;
    int _type = IMAGE_IMAGE;
    Ref<CardModel> _card1, _card2;
};

/// The fixed stock of 32 sets, of which the deck size puts the first ones in play, and their dealing onto the grid.
class DeckController final : public virtual Object, public virtual IDestroyableComponent {
public:
    DeckController(const Ref<MemoryConfig>& settings, const Weak<IMediaController>& media);

    const std::vector<Ref<SetModel>>& sets() const { return _sets; }
    const Ref<SetModel>& getSet(int id) const { return _sets.at(std::size_t(id)); }
    /// Set 0 card 1, set 0 card 2, set 1 card 1, and so on.
    const std::vector<Ref<CardModel>>& cards() const { return _cards; }
    /// New cells for the cards in play; their pairs are nobody's again.
    void generateCardPositions();
    void reset();
    /// Clears every set and takes what the record holds, with positions and owners when the game runs.
    void fillWithLoadData(const DeckRecord& deck, bool positions);
    DeckRecord getSaveData(bool positions) const;
    void destroy() override;

private:
    Weak<MemoryConfig> _settings;
    std::vector<Ref<SetModel>> _sets;
    std::vector<Ref<CardModel>> _cards;
};

} // namespace openMemory
} // namespace vistrel
