#pragma once

#include "toolFramework/ToolAppBase.h"
#include "toolFramework/taviro/ITaviroTool.h"
#include "tools/taviroRace/interfaces/IRaceViews.h"
#include "tools/taviroRace/models/RaceClientModel.h"
#include "tools/taviroRace/models/RaceQuestionModel.h"
#include "tools/taviroRace/models/RaceSettingsModel.h"

namespace vistrel {

class ITaviroToolsBridge;
class RacePlayFieldView;
class RaceSettingsFlyOutView;
class RaceWaitView;
class SumGenerator;
class SumGeneratorSettings;
class Timer;
class TimerEvent;
class ZdButton;

/// The engine of the classroom race games. It sends a set of multiple-choice questions to every listed pupil, starts
/// the race on all devices at once, turns right answers into scores from 0 to 1, sends the standing every 3 s, ends the
/// race by its rule and shows the podium. A race fills its pages and its question in appInit() and
/// generateQuestion(); the engine does the rest from the bottom bar: start, stop, restart, settings and the winners.
class RaceBaseClass : public ToolAppBase, public ITaviroTool {
public:
    enum class Phase { Settings, Waiting, Racing, Finished };

    static constexpr auto SEND_TIME_OUT = std::chrono::milliseconds(5000);
    static constexpr auto RANKING_INTERVAL = std::chrono::milliseconds(3000);
    static constexpr int START_TIME = 5;

    explicit RaceBaseClass(QString titleSpriteName = {});

    Ref<TaviroToolModel> taviroToolModel() const override { return _taviroToolModel; }
    void onTaviroChanged() override;
    void onTaviroMessage(const TaviroMessageModel& message) override;
    void onTaviroMemberUpdated(const Ref<TaviroUserModel>& user) override;

    // The bottom bar.
    virtual void showSettingsFlyout();
    virtual void startRaceButtonClicked();
    virtual void stopRaceButtonClicked();
    virtual void restartButtonClicked();
    void showAllWinnersPage();
    void showWinnerPage();

    Ref<RaceClientModel> getClientModelByUsername(const QString& name) const;
    std::vector<Ref<RaceClientModel>> getClientsWhoDidReceiveTheQuestions() const;
    bool isAWinner(const Ref<RaceClientModel>& client) const;
    /// The records of the listed pupils that have one, in the order of the pupil list.
    std::vector<Ref<RaceClientModel>> listedClients() const;

    Phase phase() const;
    int numberOfClientResponses() const { return _numberOfClientResponses; }
    const QString& divideSign() const { return _divideSign; }
    bool raceFinished() const { return _raceFinished; }
    const QString& toolStateId() const { return _toolStateId; }
    const std::vector<Ref<RaceClientModel>>& clients() const { return _clients; }
    const std::vector<Ref<RaceClientModel>>& winners() const { return _raceWinners; }
    const std::vector<Ref<RaceQuestionModel>>& questions() const { return _generatedQuestions; }
    Ref<RaceSettingsModel> settings() const { return settingsModel; }
    Ref<RaceSettingsFlyOutView> settingsFlyout() const { return settingsFlyoutView; }
    Ref<IRaceSettingsView> settingsPage() const { return settingsView; }
    Ref<IRaceRaceView> racePage() const { return raceView; }
    Ref<IRaceFinishView> podiumPage() const { return raceWinnersView; }
    Ref<RaceWaitView> waitPage() const { return _waitView; }
    Ref<RacePlayFieldView> playField() const { return racePlayfieldView; }
    Ref<LanguageObject> language() const { return lang; }
    const QJsonObject& configuration() const { return config; }
    Ref<ITaviroToolsBridge> classroom() const;

    void destroy() override;

protected:
    void appInit() override;
    virtual Ref<RaceQuestionModel> generateQuestion();
    virtual void generateQuestions();
    /// Hides one number of a question made by the sum generator behind the stain.
    void stainRaceQuestionModel(RaceQuestionModel& question);
    /// The bottom bar's settings button as every race has it, at that place.
    Ref<ZdButton> makeSettingsButton(double x);

    QString _titleSpriteName;
    Ref<DisplayObject> titleSprite;
    Ref<RacePlayFieldView> racePlayfieldView;
    Ref<RaceSettingsModel> settingsModel = make<RaceSettingsModel>();
    Ref<IRaceSettingsView> settingsView;
    Ref<ZdButton> settingsButton;
    Ref<RaceSettingsFlyOutView> settingsFlyoutView;
    double _settingsFlyoutBorderOffset = 0;
    Ref<IRaceRaceView> raceView;
    Ref<IRaceFinishView> raceWinnersView;
    QString stageStandClipName;
    Ref<SumGeneratorSettings> sumGeneratorSettings;
    Ref<SumGenerator> sumGenerator;
    std::vector<unsigned> clientColors{0xF0022E, 0xF9953E, 0x22B458, 0x42A0D3, 0xFFD243};
    Rgb backGroundColor = 0x598CC3;
    Rgb borderColor = 0x2266AF;
    Rgb waitViewTextColor = 0xFFFFFF;

private:
    void setupMenuBar();
    void showSettingsState();
    void showPage(const Ref<DisplayObject>& page);
    void sendMessage(QJsonObject message, const std::vector<Ref<TaviroUserModel>>& to = {});
    void questionsTimedOut(TimerEvent&);
    void rankingTick(TimerEvent&);
    void startOnDevices();
    void activateRace();
    void sendRanking();
    void confirm(const Ref<RaceClientModel>& client);
    void answer(const Ref<RaceClientModel>& client, const Ref<TaviroUserModel>& user, const QJsonObject& body);
    bool inGroup(const QString& name) const;
    bool finishRuleMet() const;
    void raceStopped();
    void releaseClients();
    QStringList activeUserNames(bool inGroupOnly = false) const;

    bool _appInitialized = false;
    Ref<TaviroToolModel> _taviroToolModel;
    QString _toolStateId;
    bool _activateRaceAfterTaviroActivation = false;
    bool _raceInProgress = false;
    bool _raceFinished = false;
    bool _waiting = false;
    int _numberOfClientResponses = 0;
    std::int64_t _raceStartedAt = 0;
    std::vector<Ref<RaceClientModel>> _clients;
    std::vector<Ref<RaceQuestionModel>> _generatedQuestions;
    std::vector<Ref<RaceClientModel>> _raceWinners;
    QString _divideSign = QStringLiteral(":");
    QString _quizeType = QStringLiteral("multipleChoice");
    Ref<Timer> _timeOutTimer;
    Ref<Timer> _rankingTimer;
    Ref<RaceWaitView> _waitView;
    Ref<ZdButton> _restartButton, _startButton, _stopButton, _otherWinnersButton, _winnersButton;
};

} // namespace vistrel
