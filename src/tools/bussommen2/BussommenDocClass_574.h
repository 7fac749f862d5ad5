#pragma once

#include "platform/time/Clock.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/bussommen2/BusRide.h"

#include <array>
#include <vector>

namespace vistrel {

class MovieClip;
class Paralax2;
class SamplePlayer;
class SoundChannel;
class Tween;
class XRow;
class YColumn;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;
class ZdInfoDialog;
class ZdLabelSizeColor;
class ZdProgressBar;
class ZdRadioButton;
class ZdRadioGroup;
class bus2;
class labelBus;
class persons2;

/// Bus sums: a bus drives from stop to stop, children get on and off at a click, and the ride is written down as a
/// chain of sums. At the end stop the pupil says how many sit in the bus. In practice mode the tool says how many must
/// get on or off at each stop, and the bus leaves only when that is done.
class BussommenDocClass_574 final : public ToolAppBase {
public:
    /// The shapes of the sum panel, left to right, and the line.
    enum Label { L1, L2, L3A, L3B, L4A, L4B, L5, LINE };
    static constexpr double SCROLL_PER_STOP = 2600;
    static constexpr Duration DRIVE_IN = 0.5s, DRIVE = 5s;

    BussommenDocClass_574();

    QString saveState() override;
    QRectF getFixedBounds() const override { return {0, 0, 850, 535}; }
    void activateListeners(bool state) override;
    void destroy() override;

    // What the scene calls back.
    void onBusyTask(bool busy);
    void onAddPerson(int platform, int change);
    /// A click on the doors: at the end stop it tells the answer.
    void goAll();
    void closeLayout();

    // What tests look at.
    bool built() const { return _built; }
    const BusRide& ride() const { return _ride; }
    int currentStop() const { return _stop; }
    bool endStatus() const { return _end; }
    bool busy() const { return _busy; }
    bool practice() const { return _practice; }
    int stops() const { return _stops; }
    int seats() const;
    const QString& promptText() const { return _prompt; }
    const QString& promptSound() const { return _promptSound; }
    Ref<bus2> bus() const { return _bus; }
    Ref<persons2> platform(int number) const { return _perrons.at(std::size_t(std::clamp(number, 1, 5) - 1)); }
    Ref<labelBus> label(Label which) const { return _labels.at(which); }
    Ref<ZdButton> nextButton() const { return _nextButton; }
    Ref<ZdButton> endButton() const { return _endButton; }
    Ref<ZdButton> againButton() const { return _againButton; }
    Ref<ZdButton> soundButton() const { return _soundButton; }
    Ref<Sprite> sumPanel() const { return _sumPanel; }
    Ref<Sprite> answerPanel() const { return _answerPanel; }
    const std::vector<Ref<ZdButton>>& answerButtons() const { return _answerButtons; }
    Ref<MovieClip> symbolBackground() const { return _symbolBg; }
    Ref<ZdInfoDialog> loadingDialog() const { return _loading; }
    Ref<ZdFlyoutArea> settingsFlyout() const { return _settingsFlyout; }
    Ref<ZdFlyoutArea> infoFlyout() const { return _infoFlyout; }
    Ref<Paralax2> paralax() const { return _paralax; }
    Ref<SamplePlayer> sounds() const { return _sounds; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void registerSounds();
    void progress(double share);
    void buildScene();
    void buildMenu();
    void buildSettings();
    void buildPanels();
    Ref<MovieClip> symbolButton(const char* name, const Callback<void()>& onClick, QPointF at);

    void restart();
    void layOutSettings();
    QRectF toolArea() const;
    void reInit(Duration driveTime);
    void setBus(bool changeCharacter = true);
    void setAantalHalte();
    void setOefenen();
    void setType();
    void opnieuwClicked();
    void gotoNextStop(bool end = false, Duration driveTime = DRIVE);
    void setPersonForNextStop();
    void showNextButton();
    void placeButtons();
    void writeArrival();
    void writePracticeArrival();
    void showPrompt(const QString& text, const QString& sound);
    void centreInfo();
    void showSound();
    void setRowsListening(bool on);
    void layOutSumPanel();
    void setPlus();
    void setEye();
    void setLabel(Label which, const QString& text);

    void generateAnswerButtons();
    void checkAnswer(int number);
    void markWrong(int number);
    void finish(const QString& result, bool right);
    void playAnswerSound(bool right);

    QJsonObject savedRide();
    bool loadTool(const QJsonObject& saved);
    void applyStatus(const BusStatus& status);

    QString promptFor(int change) const;
    QString endQuestion() const;
    static QString soundFor(int change);
    const std::array<int, BusRide::STOPS>& shown() const { return _practice ? _ride.targets : _ride.counts; }

    Ref<SamplePlayer> _sounds;
    Ref<ZdInfoDialog> _loading;
    Ref<ZdProgressBar> _progressBar;
    Ref<SoundChannel> _answerChannel;

    Ref<MovieClip> _content;
    Ref<bus2> _bus;
    std::array<Ref<persons2>, 5> _perrons;
    Ref<Paralax2> _paralax;
    Ref<Tween> _scroll;

    std::array<Ref<labelBus>, 8> _labels;
    Ref<XRow> _shapeRow;
    Ref<Sprite> _sumPanel, _symbolPanel, _answerPanel;
    Ref<MovieClip> _symbolBg, _plusMinusButton, _rectCircleButton, _eyeButton;
    std::vector<Ref<ZdButton>> _answerButtons;

    Ref<XRow> _buttonRow;
    Ref<ZdButton> _againButton, _nextButton, _endButton, _soundButton, _settingsButton;
    Ref<ZdFlyoutArea> _settingsFlyout, _infoFlyout;
    Ref<ZdLabelSizeColor> _promptLabel;
    Ref<YColumn> _settingsColumn, _practiceGroup;
    Ref<ZdRadioGroup> _sizeGroup, _stopsGroup;
    Ref<ZdRadioButton> _radio10, _radio20, _radio2, _radio3, _radio4;
    Ref<ZdCheckbox> _practiceBox, _plusBox, _minusBox;

    BusRide _ride;
    QJsonObject _saved;
    QString _prompt, _promptSound;
    QStringList _soundNames;
    int _stop = -1;
    int _stops = 2;
    /// The bus of the ride under way, 10 or 20 seats.
    int _seats = 10;
    BusRide::SumType _type = BusRide::SumType::Plus;
    bool _end = false;
    bool _busy = false;
    bool _practice = false;
    bool _stateArrived = false;
    bool _built = false;
    bool _quiet = false;
};

} // namespace vistrel
