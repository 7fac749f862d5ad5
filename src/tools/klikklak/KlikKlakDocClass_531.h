#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/klikklak/LetterRing.h"

#include <array>

namespace vistrel {

class SamplePlayer;
class TextField;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;
class ZdInfoDialog;
class ZdProgressBar;

namespace klikklak {
class KlikklakWoordKaartCore;
}

/// A flip book of three letter rings for early reading: each ring turns its sheets forward and back, so that the
/// three letters spell a word, which becomes a word card below the book. The teacher chooses each ring's letters;
/// with sounds on, a card says its letter. The book shrinks to a fifth of its size and grows back.
class KlikKlakDocClass_531 final : public ToolAppBase {
public:
    static constexpr int RINGS = 3;
    static constexpr double SHRUNK = 0.2;

    KlikKlakDocClass_531();

    QString saveState() override;
    void activateListeners(bool on) override;
    void destroy() override;

    bool built() const { return _built; }
    const klikklak::LetterRing& ring(int index) const { return _rings.at(std::size_t(index)); }
    Ref<TextField> cardText(int index) const { return _cardTexts.at(std::size_t(index)); }
    Ref<MovieClip> card(int index) const { return _cardBacks.at(std::size_t(index)); }
    Ref<ZdButton> previousButton(int index) const { return _previousLetterButton.at(std::size_t(index)); }
    Ref<ZdButton> nextButton(int index) const { return _nextLetterButton.at(std::size_t(index)); }
    Ref<ZdButton> selectorButton(int index) const { return _selectorButtons.at(std::size_t(index)); }
    Ref<ZdFlyoutArea> letterFlyout(int index) const { return _letterArray.at(std::size_t(index)); }
    Ref<ZdCheckbox> letterBox(int ring, int fullIndex) const;
    Ref<Sprite> book() const { return _klikKlakBox; }
    Ref<Sprite> sheets() const { return _sheets; }
    Ref<klikklak::KlikklakWoordKaartCore> wordCards() const { return _myWoordkaartjes; }
    Ref<ZdInfoDialog> loadingDialog() const { return _loading; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void soundsLoading(double share);
    void build();
    void buildRing(int index);
    void buildFlyout(int index);
    void next(int index);
    void previous(int index);
    void flip(int index, const QString& item, bool forward);
    void showRing(int index);
    void letterSwitched(int index, int fullIndex);
    void switchAll(int index, bool on);
    void toggleFlyout(int index);
    void toWordCard();
    void shrink();
    void grow(MouseEvent& event);
    void cardReleased(MouseEvent& event);
    void applyState(const QJsonObject& state);

    QStringList itemArray;
    std::array<klikklak::LetterRing, RINGS> _rings;
    std::array<Ref<TextField>, RINGS> _cardTexts;
    std::array<Ref<MovieClip>, RINGS> _cardBacks;
    std::array<Ref<ZdButton>, RINGS> _previousLetterButton, _nextLetterButton, _selectorButtons;
    std::array<Ref<ZdFlyoutArea>, RINGS> _letterArray;
    std::array<std::vector<Ref<ZdCheckbox>>, RINGS> _checkboxesReference;
    Ref<Sprite> _klikKlakBox, _cards, _selectors, _sheets;
    std::vector<Ref<ZdButton>> _buttons;
    Ref<SamplePlayer> soundBank;
    Ref<ZdInfoDialog> _loading;
    Ref<ZdProgressBar> _progress;
    Ref<klikklak::KlikklakWoordKaartCore> _myWoordkaartjes;
    std::optional<QJsonObject> _waitingState;
    bool _soundEnabled = false;
    bool _built = false;
    bool _listening = false;
    bool turnOnBitmaps = false;
};

} // namespace vistrel
