#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/verjaardag/BirthdayState.h"

#include <array>
#include <optional>

namespace vistrel {

class Mp3Player;
class ZdButton;
class ZdImageButtonFromURL;
class ZdInputField;
class ZdInputFieldSelect;
class ZdListArea;
class ZdSimplePageManager;
class backgroundVerjaardag;
class balon;
class confettie;
class floatName;
class pie;

/// A pupil's birthday on the board: the teacher types a message and picks the age, a wall colour and a cake, and
/// starts the party. The message sways at the top, the cake rises with its candles, balloons float up and burst into
/// confetti, and the birthday song plays until it ends or the teacher stops it.
class BalonPrikkenDocClass_500 final : public ToolAppBase {
public:
    static constexpr int MESSAGE_PAGE = 0;
    static constexpr int LOOKS_PAGE = 1;
    static constexpr int PARTY_PAGE = 2;
    static constexpr int BALLOONS = 4;

    BalonPrikkenDocClass_500();

    QRectF getFixedBounds() const override { return {0, 0, 850, 535}; }
    QString saveState() override;
    void destroy() override;

    int page() const;
    const BirthdayState::State& stored() const { return _stored; }
    const Ref<pie>& cake() const { return _pie; }
    const Ref<floatName>& title() const { return _title; }
    const Ref<backgroundVerjaardag>& background() const { return _background; }
    const std::array<Ref<balon>, BALLOONS>& balloons() const { return _balloons; }
    const Ref<confettie>& confetti() const { return _confetti; }
    const Ref<ZdInputField>& messageField() const { return _messageField; }
    const Ref<ZdInputFieldSelect>& ageSelector() const { return _ageSelector; }
    bool tileChecked(bool cakeTile, int index) const;
    bool songPlaying() const;
    const Ref<Mp3Player>& song() const { return _song; }
    int soundFrame() const;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildMessagePage();
    void buildLooksPage();
    void buildPartyPage();
    Ref<Sprite> panel();
    void activatePage(int page);
    void start();
    void pause();
    void storeText();
    void onClickAge(int index);
    void onSelectBackground(int index);
    void onSelectPie(int index);
    /// What the teacher wrote, or the greeting in the language of the board.
    QString message() const;
    void showAge();
    void burst(const Ref<balon>& balloon, std::optional<QPointF> at);
    void volumeSwitch(MouseEvent& event);
    void stopClicked(MouseEvent& event);
    void songFinished();
    void removedFromStage();
    QString songUrl() const;
    QString tileFolder() const;

    BirthdayState::State _stored;
    bool _stateLoaded = false;
    QString _songUrl;

    Ref<ZdSimplePageManager> _pages;
    Ref<backgroundVerjaardag> _background;
    std::array<Ref<Sprite>, 3> _pageSprites;
    Ref<ZdInputField> _messageField;
    Ref<ZdInputFieldSelect> _ageSelector;
    Ref<ZdListArea> _ageList;
    std::array<Ref<ZdImageButtonFromURL>, BirthdayState::BACKGROUNDS> _backgroundTiles;
    std::array<Ref<ZdImageButtonFromURL>, BirthdayState::PIES> _pieTiles;
    Ref<ZdButton> _settingsButton;
    Ref<confettie> _confetti;
    Ref<floatName> _title;
    Ref<pie> _pie;
    std::array<Ref<balon>, BALLOONS> _balloons;
    Ref<MovieClip> _volumeButton;
    Ref<MovieClip> _stopButton;
    Ref<Mp3Player> _song;
};

} // namespace vistrel
