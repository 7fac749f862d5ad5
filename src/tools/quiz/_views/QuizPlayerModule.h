#pragma once

#include "toolFramework/taviro/ITaviroTool.h"
#include "tools/quiz/_constants/QuizTypes.h"
#include "tools/quiz/_views/QuizModuleBase.h"

#include <set>

namespace vistrel {
class ITaviroToolsBridge;
class Timer;
class TimerEvent;
class ZdLabelSizeColor;
} // namespace vistrel

namespace vistrel::quiz {

class QuestionCard;

/// Plays the open quiz with the class: alone at the board (answers are scored), as a group that discusses and then
/// sees the answer, or on the pupils' devices through the classroom connection, where every pupil's answer and its
/// time are kept for the results.
class QuizPlayerModule final : public QuizModuleBase, public ITaviroTool {
public:
    static inline const QString TOOL_ID = QStringLiteral("genericQuiz");
    static inline const QString BOARD_PLAYER = QStringLiteral("board");

    explicit QuizPlayerModule(const Ref<QuizConfig>& config);

    void activateListeners(bool on) override;
    void moduleShown() override;
    /// Ends a classroom quiz; the pupils' devices go to their waiting screen or leave the quiz.
    void stopTaviroQuiz(bool sendUserToWaitScreen);

    void chooseMode();
    void start(PlayMode mode);
    std::optional<PlayMode> mode() const { return _mode; }
    int questionIndex() const { return _index; }
    bool playing() const { return _index >= 0; }
    Ref<QuestionCard> card() const { return _card; }
    Ref<ZdLabelSizeColor> answeredLabel() const { return _answered; }
    Ref<ZdLabelSizeColor> introTitle() const { return _introTitle; }
    Ref<ZdLabelSizeColor> introText() const { return _introText; }
    void check();
    void next();

    Ref<TaviroToolModel> taviroToolModel() const override { return _taviroModel; }
    void onTaviroChanged() override;
    void onTaviroMessage(const TaviroMessageModel& message) override;
    void onTaviroMemberUpdated(const Ref<TaviroUserModel>& user) override;

    void destroy() override;

private:
    void modeChosen(int answer);
    void showIntro();
    void showQuestion(int index);
    void optionClicked(int option);
    void tick(TimerEvent&);
    void finish();
    void completedAnswer(int answer);
    void stopAnswer(int answer);
    void sendCurrentQuestion(const std::vector<Ref<TaviroUserModel>>& to = {});
    void send(QJsonObject message, const std::vector<Ref<TaviroUserModel>>& to = {});
    void showAnsweredCount();
    void updateButtons();
    Ref<ITaviroToolsBridge> classroom() const;

    Ref<Sprite> _intro = addChild(make<Sprite>());
    Ref<ZdLabelSizeColor> _introTitle, _introText;
    Ref<QuestionCard> _card;
    Ref<ZdLabelSizeColor> _countdown, _answered;
    Ref<ZdButton> _startButton, _checkButton, _nextButton, _stopButton, _openButton;
    Ref<Timer> _timer;
    Ref<TaviroToolModel> _taviroModel;
    QString _toolStateId;
    std::optional<PlayMode> _mode;
    bool _startWhenActive = false;
    int _index = -1;
    int _secondsLeft = 0;
    std::int64_t _shownAt = 0;
    std::set<int> _chosen;
    bool _checked = false;
};

} // namespace vistrel::quiz
