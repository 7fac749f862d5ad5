#pragma once

#include "toolFramework/ToolAppBase.h"
#include "toolFramework/taviro/ITaviroTool.h"

// A classroom tool for trying the classroom connection by hand and in tests. It is not in the tools window.
namespace vistrel {

class ITaviroToolsBridge;
class TaviroMenuBarModel;
class ZdButton;
class ZdLabelSizeColor;

/// Takes part in the classroom group under the tool id of its configuration ("genericRace", which waits for pupils,
/// or "genericInput"), fills the classroom bar with content and a bottom strip, and notes every call it gets and
/// makes, on its face and in log().
class ClassroomProbe final : public ToolAppBase, public ITaviroTool {
public:
    static constexpr int RACE_ID = 9901;
    static constexpr int INPUT_ID = 9902;
    /// Lines shown on its face; log() keeps them all.
    static constexpr int SHOWN_LINES = 12;
    /// The oldest lines go beyond this many.
    static constexpr int KEPT_LINES = 1000;

    ClassroomProbe();

    Ref<TaviroToolModel> taviroToolModel() const override { return _model; }
    void onTaviroChanged() override;
    void onTaviroMessage(const TaviroMessageModel& message) override;
    void onTaviroMemberUpdated(const Ref<TaviroUserModel>& user) override;

    /// What the buttons do.
    void start();
    void send();
    void stop();
    void fillBar();

    const QStringList& log() const { return _log; }
    const QString& toolStateId() const { return _toolStateId; }
    void destroy() override;

private:
    void appInit() override;
    void note(const QString& entry);
    Ref<ITaviroToolsBridge> bridge() const;

    Ref<TaviroToolModel> _model;
    QString _toolStateId;
    int _sent = 0;
    QStringList _log;
    Ref<ZdLabelSizeColor> _shown;
    std::vector<Ref<ZdButton>> _buttons;
};

} // namespace vistrel
