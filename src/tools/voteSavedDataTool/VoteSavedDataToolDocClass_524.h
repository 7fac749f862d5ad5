#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class TaviroVistrelQuizMasterResults;
class ZdButtonRightText;
class ZdWindowPanel;

/// The results of a classroom vote, saved on a page: a button with the date of the vote opens a small window with
/// the bar chart and the pupils' answers. It keeps the results exactly as they were placed.
class VoteSavedDataToolDocClass_524 final : public ToolAppBase {
public:
    static constexpr int ID = 524;
    static constexpr QSizeF BUTTON{200, 27};
    static constexpr double DATED_BUTTON_WIDTH = 280;
    static constexpr QSizeF WINDOW{217, 363};

    VoteSavedDataToolDocClass_524();

    QString saveState() override;
    void destroy() override;

    void openWindow();
    void closeWindow();
    const Ref<ZdButtonRightText>& openButton() const { return _button; }
    const Ref<ZdWindowPanel>& window() const { return _window; }
    const Ref<TaviroVistrelQuizMasterResults>& results() const { return _results; }
    /// Null until a state has been loaded.
    const QJsonValue& state() const { return _state; }

private:
    /// Moves the window, which opens where the button stands, so that it shows whole on the stage above the menu bar.
    void keepWindowOnStage();
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void applyState();
    void windowOpened();
    void windowClosed();

    QJsonValue _state = QJsonValue::Null;
    /// The stored text of a state that was no JSON.
    std::optional<QString> _unreadable;
    bool _stateLoaded = false;
    bool _stateApplied = false;
    Ref<ZdButtonRightText> _button;
    Ref<ZdWindowPanel> _window;
    Ref<TaviroVistrelQuizMasterResults> _results;
};

} // namespace vistrel
