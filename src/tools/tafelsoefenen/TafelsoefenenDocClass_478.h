/*
 * Declares the times-table tool, which owns the balloons, the countdown, the menu and the state of
 * one game. The menu's callbacks change _oefenTafels and _oefenTijdMinuten, and the game reads
 * them when it deals a sum or sets the timer. _question, _goed, _fout and _gameOn describe the
 * current game and are open to outside code through read-only accessors. Most Ref members are
 * filled in appInit and released in destroy.
 */
#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/tafelsoefenen/TafelsoefenenRules.h"

#include <array>
#include <vector>

namespace vistrel {

class MovieClip;
class Sound;
class TextField;
class XRow;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;
class ZdLabelSizeColor;
class digitalTimer;
class floatBalloon;
struct digitalTimerEvent;

/// Drills the times tables against the clock: a sum stands at the top and four balloons rise with four answers, of
/// which the right one completes the sum and brings the next. A dial shows the time passing, and a gong ends it.
class TafelsoefenenDocClass_478 final : public ToolAppBase {
public:
    // The x about which each balloon sways. The number of entries has to match _balloons and the
    // answers of a Question, as all three are walked with the same index.
    static constexpr std::array<double, 4> LANES{170, 340, 510, 680};
    static constexpr double BALLOON_SCALE = 0.8;

    TafelsoefenenDocClass_478();

    void closeTool() override;
    void resumeTool() override;
    void destroy() override;

    bool gameOn() const { return _gameOn; }
    int goed() const { return _goed; }
    int fout() const { return _fout; }
    const std::array<Ref<floatBalloon>, 4>& balloons() const { return _balloons; }
    // Between games this still holds the last sum dealt.
    const TafelsoefenenRules::Question& question() const { return _question; }
    const std::vector<int>& oefenTafels() const { return _oefenTafels; }
    int oefenTijdMinuten() const { return _oefenTijdMinuten; }
    Ref<TextField> som() const { return _som; }
    Ref<ZdLabelSizeColor> foutLabel() const { return _foutLabel; }
    Ref<ZdLabelSizeColor> goedLabel() const { return _goedLabel; }
    Ref<MovieClip> dial() const { return _dial; }

private:
    void appInit() override;
    void setupToolMenu();
    Ref<ZdFlyoutArea> makeFlyout(const Ref<DisplayObject>& content, const Ref<ZdButton>& button, const char* name);
    void startStop();
    void startGame();
    void quitGame(bool timeUp);
    void generateQuestion();
    void checkSum(int number, const Ref<floatBalloon>& balloon);
    void setTeOefenenTafeltjes();
    void setAllTables(bool ticked);
    void chooseTime(int minutes);
    void updateLabels();
    void resetDial();
    void digitalTimerChanged(digitalTimerEvent& event);
    void listenToTimer(bool on);

    std::array<Ref<floatBalloon>, 4> _balloons;
    Ref<MovieClip> _content, _dial, _somContainer;
    Ref<TextField> _som;
    Ref<Sprite> _wedges, _balloonLayer;
    Ref<DisplayObject> _hand;
    Ref<digitalTimer> _timer;
    Ref<Sound> _gong;
    Ref<ZdLabelSizeColor> _foutLabel, _goedLabel;
    Ref<XRow> _row;
    Ref<ZdButton> _startKnopButton, _buttonWelkeTafels, _buttonTijdInstellen;
    Ref<ZdFlyoutArea> _tablesFlyout, _timeFlyout;
    // Index 0 is the table of 1, index 9 the table of 10.
    std::vector<Ref<ZdCheckbox>> _tableBoxes;
    std::vector<Ref<ZdButton>> _flyoutButtons;
    // Starts with all ten tables, in line with the boxes, which are all ticked when they are made.
    std::vector<int> _oefenTafels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int _oefenTijdMinuten = 1;
    TafelsoefenenRules::Question _question;
    // True from startGame to quitGame. Presses, timer events and new sums are ignored while it is
    // false.
    bool _gameOn = false;
    int _goed = 0;
    int _fout = 0;
};

} // namespace vistrel
