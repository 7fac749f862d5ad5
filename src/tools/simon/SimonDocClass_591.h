#pragma once

#include "platform/time/EventLoop.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/simon/rules/SimonGame.h"

namespace vistrel {

struct AlertPair;
class SamplePlayer;
class Shape;
class SimonButton;
class SimonFinishView;
class ZdButton;
class ZdButtonImage;
class ZdLabelSizeColor;
class ZdRadioGroup;
class ZdScoreView;
class ZdSlideout;

/// Repeat the sequence: the game lights its buttons one after the other with their notes, and the player presses them
/// in the same order. Each sequence repeated earns points and grows, a little faster; the first wrong press passes the
/// turn. For one to four players, with four or eight buttons, three levels and three palettes.
class SimonDocClass_591 final : public ToolAppBase {
public:
    static constexpr int STOPPED = 0;
    static constexpr int PLAYING = 1;
    static constexpr int FINISHVIEW = 2;
    static constexpr std::array<QPointF, 8> BUTTON_POSITIONS{
        {{368, 209}, {481, 209}, {368, 325}, {481, 325}, {594, 325}, {255, 325}, {594, 209}, {255, 209}}};

    SimonDocClass_591();

    int mode() const { return _mode; }
    /// The step interval of the sequence, in seconds.
    double updateTime() const { return _game.interval(); }
    /// The note of a button, unless the sound is off.
    void playSound(int id);
    bool soundEnabled() const { return _soundEnabled; }

    const SimonGame& game() const { return _game; }
    const SimonOptions& options() const { return _options; }
    const std::vector<Ref<SimonButton>>& buttons() const { return _buttons; }
    const std::array<Ref<ZdScoreView>, SimonGame::MAX_PLAYERS>& scorePlayers() const { return _scorePlayers; }
    const Ref<ZdScoreView>& turnPanel() const { return _turnPanel; }
    const Ref<SimonFinishView>& finishView() const { return _finishView; }
    const Ref<ZdSlideout>& optionsPanel() const { return _optionsPanel; }
    const std::array<Ref<ZdButtonImage>, SimonOptions::PALETTES>& paletteButtons() const { return _paletteButtons; }

    /// The start button: starts a turn, stops the game or leaves the winners.
    void start();
    void settingsClicked();

    QString saveState() override;
    void closeTool() override;
    void destroy() override;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildBoard();
    void buildMenu();
    void buildOptions();
    Ref<ZdLabelSizeColor> optionLabel(Sprite& content, const char* key, QPointF at);
    Ref<ZdRadioGroup> radioColumn(Sprite& content, const QStringList& labels, QPointF at, double& bottom,
                                  Callback<void()> onUpdate);
    void applyOptions(const SimonOptions& options);
    void choosePalette(int palette);
    void buildButtons();
    void showPlayers();
    void setMode(int mode);
    void setButtonsActive(bool active);
    void refreshHighlights();
    void addRandomValue();
    void playSequence();
    void newTurn();
    void onButtonClick(int id);
    void onWrongAction();
    void showWinnerScreen();
    void hideWinnerScreen();
    void reset();
    void openOptions();
    void cancelPending();
    QString playerName(int player) const;

    SimonGame _game;
    SimonOptions _options;
    int _mode = STOPPED;
    bool _soundEnabled = true;
    bool _appInitialized = false;
    std::vector<EventLoop::CallId> _pending;
    Ref<SamplePlayer> _sounds;
    Ref<ZdLabelSizeColor> _title;
    Ref<Shape> _boxes;
    Ref<Sprite> _buttonHolder;
    std::vector<Ref<SimonButton>> _buttons;
    Ref<ZdScoreView> _turnPanel;
    std::array<Ref<ZdScoreView>, SimonGame::MAX_PLAYERS> _scorePlayers;
    Ref<SimonFinishView> _finishView;
    Ref<ZdButton> _startButton;
    Ref<ZdButton> _soundOnButton;
    Ref<ZdButton> _soundOffButton;
    Ref<ZdButton> _settingsButton;
    Ref<Sprite> _optionsContent;
    Ref<ZdSlideout> _optionsPanel;
    Ref<ZdRadioGroup> _buttonsGroup;
    Ref<ZdRadioGroup> _levelGroup;
    Ref<ZdRadioGroup> _playersGroup;
    std::array<Ref<ZdButtonImage>, SimonOptions::PALETTES> _paletteButtons;
    Ref<AlertPair> _alert;
};

} // namespace vistrel
