#pragma once

#include "toolFramework/ToolAppBase.h"

#include <QJsonObject>
#include <QJsonValue>

namespace vistrel {

class XRow;
class ZdLabelSizeColor;

namespace quiz {
class QuizConfig;
class QuizModuleManager;
class QuizModuleSelection;
struct quizTitleUpdateEvent;
struct quizModuleChangedEvent;
} // namespace quiz

/// The quiz: the teacher makes a quiz in the maker, plays it with the class in the player (at the board or on the
/// pupils' devices) and reads the answers in the results. The tool keeps the open quiz in the document and opens the
/// quiz and results files that the document hands over.
class QuizDocClass_583 final : public ToolAppBase {
public:
    static constexpr int ID = 583;
    static constexpr int TITLE_MOST = 35;
    static constexpr double TITLE_WIDEST = 750;

    QuizDocClass_583();

    QRectF getFixedBounds() const override { return {0, 0, 850, 535}; }
    QString saveState() override;
    void fileState(const Ref<FileDataModel>& file) override;
    void closeTool() override;
    void destroy() override;

    Ref<quiz::QuizConfig> quizConfig() const { return _config; }
    Ref<quiz::QuizModuleManager> moduleManager() const { return _moduleManager; }
    Ref<quiz::QuizModuleSelection> moduleSelection() const { return _selection; }
    Ref<ZdLabelSizeColor> titleLabel() const { return _title; }
    /// The content box drawn round the module choice.
    bool borderShown() const;

    void toggleModuleChoice(bool show);
    void onModuleselected(int index);

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void applyState();
    void applyFile();
    void drawBorder();
    void updateTitle(const QString& text, double size);
    void centreTitle();
    void titleUpdate(quiz::quizTitleUpdateEvent& event);
    void moduleChanged(quiz::quizModuleChangedEvent& event);

    Ref<quiz::QuizConfig> _config;
    Ref<quiz::QuizModuleManager> _moduleManager;
    Ref<quiz::QuizModuleSelection> _selection;
    Ref<Sprite> _border;
    Ref<ZdLabelSizeColor> _title;
    Ref<XRow> _titleRow;
    Ref<FileDataModel> _file;
    QJsonObject _stateData;
    /// The stored quiz while it has not been read: a state without a module, or with an empty one.
    QJsonValue _unreadQuiz;
    bool _stateLoaded = false;
    bool _stateApplied = false;
    bool _setUp = false;
    std::map<QString, QString> _moduleTitles;
};

} // namespace vistrel
