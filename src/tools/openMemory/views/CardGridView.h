#pragma once

#include "core/interfaces/input/IMouseInputControlable.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class BitmapData;
class OpenMemoryDocClass_597;

namespace openMemory {

class CardModel;
class DeckController;

/// A card's two faces, which turn over about its middle. Its origin is its centre.
class CardFlip final : public Sprite, public virtual IDestroyableComponent {
public:
    CardFlip(double width, double height);

    void init(const Ref<BitmapData>& face, const Ref<BitmapData>& back);
    void flipToFront() { turnTo(true); }
    void flipToBack() { turnTo(false); }
    bool faceUp() const { return _faceUp; }
    /// The face, which can be taken out and shown flat.
    const Ref<Sprite>& mcFront() const { return _front; }
    void destroy() override;

private:
    void turnTo(bool faceUp);
    Ref<Sprite> face(const Ref<BitmapData>& bitmap, Rgb fill) const;

    double _width, _height;
    Ref<Sprite> _front, _back;
    bool _faceUp = false;
};

/// One card on the grid. A release turns it face up, plays its sound and reports it; it then takes no input until it
/// is turned back.
class MemoryCard final : public Sprite, public IMouseInputControlable, public virtual IDestroyableComponent {
public:
    MemoryCard(OpenMemoryDocClass_597& tool, const Ref<CardModel>& model, double width, double height,
               Callback<void(MemoryCard&)> onPicked);

    const Ref<CardModel>& model() const { return _model; }
    bool faceUp() const { return _flip && _flip->faceUp(); }
    double cardWidth() const { return _width; }
    double cardHeight() const { return _height; }
    void doOver() override {}
    void doOut() override {}
    void doDown() override {}
    void doUp() override;
    void flipToBack();
    /// A flat white card of its own size with the face on it, ready to fly to a frame.
    void prepareForScoreAnimation();
    void destroy() override;

private:
    Weak<OpenMemoryDocClass_597> _tool;
    Ref<CardModel> _model;
    double _width, _height;
    Ref<CardFlip> _flip;
    Ref<Sprite> _face;
    Callback<void(MemoryCard&)> _onPicked;
    bool _inGrid = true;
};

/// The cards in play, face down at the cells that the deck gives them: square cards fitted between the frames.
class CardGridView final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double AREA_WIDTH = 500, AREA_HEIGHT = 376, GAP = 6;

    CardGridView(OpenMemoryDocClass_597& tool, const Ref<DeckController>& deck,
                 Callback<void(MemoryCard&, MemoryCard&)> onPair,
                 Callback<void(MemoryCard&, MemoryCard&, int)> onOwned);

    void update();
    /// Forgets the picked cards, turning them face down when asked.
    void reset(bool turnBack);
    double manualWidth() const { return _width; }
    double manualHeight() const { return _height; }
    std::vector<Ref<MemoryCard>> cards() const;
    void setCardsEnabled(bool on) { setMouseChildren(on); }
    void destroy() override;

private:
    void picked(MemoryCard& card);

    Weak<OpenMemoryDocClass_597> _tool;
    Ref<DeckController> _deck;
    Callback<void(MemoryCard&, MemoryCard&)> _onPair;
    Callback<void(MemoryCard&, MemoryCard&, int)> _onOwned;
    Weak<MemoryCard> _first, _second;
    double _width = 0, _height = 0;
};

} // namespace openMemory
} // namespace vistrel
