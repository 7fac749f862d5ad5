#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/flashCards/rules/FlashCards.h"

namespace vistrel {

class Bitmap;
class FlashCardsDocClass_593;
class TextField;
class ZdButton;
class ZdLabelSizeColor;
class ZdTimeBar;

namespace flashcards {

class ShowCardsView;

/// The face of one card: its colour, its text fitted to the card, its picture.
class FlashCardView final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double WIDTH = 440, HEIGHT = 230, HEIGHT_WITH_PICTURE = 300;
    /// Below it a text wraps onto more lines rather than shrinking further.
    static constexpr double SMALLEST_TEXT = 10;

    explicit FlashCardView(ShowCardsView& show);

    void redrawCard(bool forceRedraw);
    void setNewFlashCard(const FlashCard& card);
    double cardHeight() const;
    const FlashCard& card() const { return _card; }
    const Ref<TextField>& label() const { return _label; }
    /// The card's picture, or the stand-in for one that the media store does not hold.
    const Ref<DisplayObject>& picture() const { return _picture; }
    bool pictureMissing() const { return _pictureMissing; }
    void destroy() override;

private:
    void position();

    ShowCardsView& _show;
    FlashCard _card;
    FlashCard::Kind _kind = FlashCard::Kind::Text;
    std::optional<FlashCard::Kind> _drawnKind;
    Ref<Sprite> _background;
    Ref<TextField> _label;
    Ref<DisplayObject> _picture;
    bool _pictureMissing = false;
};

/// Shows the deck one card at a time, timed with a bar that counts each card down, or by hand with arrows in the
/// menu bar, and the position as "3 / 10".
class ShowCardsView final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr int STOPPED = 0, RUNNING = 1;

    explicit ShowCardsView(FlashCardsDocClass_593& tool);

    void prepareToStart();
    /// The restart button's action.
    void onBtStart(const Ref<ZdButton>& button);
    /// Stops and goes back to the start card.
    void restart(const Ref<ZdButton>& button);
    void showNext(bool forwards);
    void destroy() override;

    FlashCardsDocClass_593& doc() const { return _tool; }
    const Ref<FlashCardView>& flashCardView() const { return _card; }
    const Ref<ZdTimeBar>& timebar() const { return _timebar; }
    const Ref<Sprite>& timebarHolder() const { return _timebarHolder; }
    const Ref<Sprite>& manualButtonHolder() const { return _manualButtons; }
    const Ref<ZdLabelSizeColor>& lblProgress() const { return _lblProgress; }
    int state() const { return _state; }
    int index() const { return _index; }
    bool pausing() const { return _pause; }

private:
    void showStartCard();
    void updateProgress();
    void timeUp();
    void shuffle();

    FlashCardsDocClass_593& _tool;
    int _state = STOPPED;
    int _index = -1;
    bool _pause = false;
    Ref<FlashCardView> _card;
    Ref<Sprite> _timebarHolder;
    Ref<ZdTimeBar> _timebar;
    Ref<Sprite> _manualButtons;
    Ref<ZdLabelSizeColor> _lblProgress;
};

} // namespace flashcards
} // namespace vistrel
