#pragma once

#include "toolFramework/ToolAppBase.h"
#include "toolFramework/taviro/ITaviroTool.h"
#include "toolFramework/taviro/PupilWordQuota.h"
#include "tools/woordenwolk/WordTally.h"

#include <map>

namespace vistrel {

class ITaviroToolsBridge;
class Sphere;
class TextField;
class XRow;
class ZdButton;
class ZdInputField;
class ZdScrollWindow;
class ZdSimplePageManager;

/// The word cloud: the teacher types a question and starts, the question goes to every pupil's device, and each word
/// that a pupil sends back is counted. The words show as a flat cloud, larger and warmer the more often they came,
/// or on a turning ball. Only the group's pupils are heard, and only while a started cloud shows.
class WoordenwolkDocClass_534 final : public ToolAppBase, public ITaviroTool {
public:
    enum class View { Text, Sphere };

    WoordenwolkDocClass_534();

    QString saveState() override;
    void activateListeners(bool on) override;
    void closeTool() override;
    void resumeTool() override;
    void destroy() override;

    /// Shows the cloud; with the classroom it first asks for the pupils and sends them the question.
    void startTagcloud(bool taviroEnabled = true);

    Ref<TaviroToolModel> taviroToolModel() const override { return _model; }
    void onTaviroChanged() override;
    void onTaviroMessage(const TaviroMessageModel& message) override;
    void onTaviroMemberUpdated(const Ref<TaviroUserModel>& user) override;

    const WordTally& words() const { return _words; }
    /// 0 the question, 1 the text cloud, 2 the ball.
    int shownPage() const;
    View view() const { return _view; }
    bool collecting() const { return _collecting; }
    const QString& toolStateId() const { return _toolStateId; }
    Ref<ZdInputField> questionField() const { return _questionField; }
    Ref<ZdButton> startButton() const { return _startButton; }
    Ref<ZdButton> againButton() const { return _againButton; }
    Ref<ZdButton> textCloudButton() const { return _textButton; }
    Ref<ZdButton> sphereCloudButton() const { return _sphereButton; }
    Ref<TextField> cloudField() const { return _cloudField; }
    Ref<Sphere> sphere() const { return _sphere; }
    /// The word's label on the ball, once the ball has shown it.
    Ref<TextField> sphereLabel(const QString& word) const;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildQuestionPage(const Ref<Sprite>& page);
    void buildCloudPages();
    Ref<TextField> makeQuestionBar(const Ref<Sprite>& page, bool bold);
    void showCloud();
    void drawTextCloud();
    void drawSphereCloud();
    void showTextView();
    void showSphereView();
    void again();
    void layOutMenu();
    void send(QJsonObject message, const std::vector<Ref<TaviroUserModel>>& to = {});
    void resumeCollecting();
    Ref<ITaviroToolsBridge> classroom() const;

    Ref<TaviroToolModel> _model;
    QString _toolStateId;
    QJsonObject _lastSendQuestions;
    WordTally _words;
    PupilWordQuota _quota;
    std::map<QString, Ref<TextField>> _labels;
    View _view = View::Text;
    bool _pendingStart = false;
    /// Closed while it took answers: taking them again waits for the tool to be back.
    bool _resumeCollecting = false;
    /// A cloud started with the classroom shows, and takes the pupils' words.
    bool _collecting = false;
    bool _setUp = false;
    bool _destroyed = false;

    Ref<XRow> _menuRow;
    Ref<ZdButton> _againButton, _textButton, _sphereButton, _startButton;
    Ref<ZdSimplePageManager> _pages;
    Ref<Sprite> _questionPage, _textPage, _spherePage;
    Ref<ZdInputField> _questionField;
    Ref<TextField> _textQuestion, _sphereQuestion, _cloudField;
    Ref<Sprite> _cloudHolder;
    Ref<ZdScrollWindow> _scroll;
    Ref<Sphere> _sphere;
};

} // namespace vistrel
