#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/stepSequencer/rules/MusicScore.h"

namespace vistrel {

struct AlertPair;
class ScoreView;
class PianoKeyboard;
class StepSequencer;
class XRow;
class ZdButton;
class ZdCheckButtonGroup;
class ZdComboBox;
class ZdDropDown;
class ZdHorizontalSlider;
class ZdInfoDialog;
class ZdLabel;
class ZdProgressBar;

/// Music paper: the children paint notes on a score of 240 steps by 22 piano notes, play it at a tempo of their
/// choice, once or over and over, play single notes on the keyboard beside it, and open a children's song to start
/// from.
class StepSequencerDocClass_491 final : public ToolAppBase {
public:
    static constexpr double SCORE_X = 80;
    static constexpr double SCORE_Y = 12;
    static constexpr double HANDLE_TRAVEL = 700;
    /// The column that the playhead keeps to while the score scrolls along.
    static constexpr int FOLLOW_COLUMN = 19;

    QRectF getFixedBounds() const override { return {0, 0, 850, 535}; }
    QString saveState() override;
    void closeTool() override;
    void destroy() override;

    /// The menu's buttons, as a user presses them.
    void play();
    void stop();
    void back();
    void askClear();
    void toggleLoop();
    void chooseSong(int index);
    void setTempo(int tempo);

    bool built() const { return _built; }
    int tempo() const { return _tempo; }
    bool loop() const { return _loop; }
    const Ref<StepSequencer>& sequencer() const { return _sequencer; }
    const Ref<ScoreView>& scoreView() const { return _score; }
    const Ref<PianoKeyboard>& keyboard() const { return _keyboard; }
    const Ref<MovieClip>& noteLabel() const { return _noteLabel; }
    const std::vector<Song>& songs() const { return _songs; }
    const Ref<ZdButton>& playButton() const { return _playButton; }
    const Ref<ZdButton>& stopButton() const { return _stopButton; }
    const Ref<ZdDropDown>& tempoField() const { return _tempoField; }
    const Ref<ZdComboBox>& songList() const { return _songList; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void progress(double share);
    void buildScore();
    void buildMenu();
    void applyPending();
    void step(int column);
    void ended();
    void rewind();
    void scrollTo(double offset);
    void handleMoved(double fraction);
    void keyPressed(const QString& note, DisplayObject& key);
    void clearScore();
    void showPlaying(bool playing);
    void showSongTitle(const QString& title);

    bool _initialized = false;
    bool _built = false;
    int _tempo = MusicScore::DEFAULT_TEMPO;
    bool _loop = true;
    std::optional<MusicScore> _pending;
    std::optional<int> _pendingTempo;
    std::vector<Song> _songs;

    Ref<StepSequencer> _sequencer;
    Ref<PianoKeyboard> _keyboard;
    Ref<MovieClip> _content;
    Ref<ScoreView> _score;
    Ref<ZdHorizontalSlider> _handle;
    Ref<MovieClip> _noteLabel;
    Ref<ZdInfoDialog> _loading;
    Ref<ZdProgressBar> _progressBar;
    Ref<XRow> _row;
    Ref<ZdButton> _clearButton;
    Ref<ZdButton> _backButton;
    Ref<ZdButton> _playButton;
    Ref<ZdButton> _stopButton;
    Ref<ZdButton> _loopButton;
    Ref<ZdCheckButtonGroup> _playStop;
    Ref<ZdLabel> _tempoLabel;
    Ref<ZdDropDown> _tempoField;
    Ref<ZdComboBox> _songList;
    Ref<ZdHorizontalSlider> _volume;
    Ref<AlertPair> _alert;
};

} // namespace vistrel
