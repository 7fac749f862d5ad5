#pragma once

#include "toolFramework/taviro/ITaviroTool.h"
#include "toolFramework/taviro/PupilWordQuota.h"
#include "toolFramework/taviro/TaviroToolModel.h"

#include <QString>

namespace vistrel {

class ITaviroMenu;
class ITaviroToolsBridge;
class MindMapToolDocClass_483;
class Sprite;
class TaviroMenuBarModel;
class ZdButton;
class ZdSimpleMessage;

namespace mindmap {

class MindMapSlideOutView;

/// The classroom side of one mind map: it asks the pupils for words on the subject, shows each word that comes back
/// as a card in the classroom bar, and pauses and ends the pupils' screens.
class MindMapTaviroManager final : public virtual ITaviroTool {
public:
    static constexpr int MAX_WORD = 20;

    explicit MindMapTaviroManager(MindMapToolDocClass_483& tool);

    void startTaviro(const QString& question);
    Ref<TaviroToolModel> taviroToolModel() const override { return _model; }
    void onTaviroChanged() override;
    void onTaviroMessage(const TaviroMessageModel& message) override;
    void onTaviroMemberUpdated(const Ref<TaviroUserModel>& user) override;

    void sendQuestion(const std::vector<Ref<TaviroUserModel>>& users = {});
    void sendWaitScreen(bool active);
    void sendNoQuestion();
    void resize();
    void onSlideContentDestroyed();
    void close();
    /// The bar and its hints leave with the tool's lesson and come back with it, the words kept.
    void lessonShown(bool shown);
    void destroy() override;

    Ref<MindMapToolDocClass_483> doc() const { return _tool; }
    Ref<ITaviroMenu> taviroMenu() const { return _menu; }
    Ref<Sprite> btThrash() const { return _trashHolder; }
    Ref<TaviroToolModel> model() const { return _model; }
    Ref<MindMapSlideOutView> slideOut() const { return _view; }
    const QString& toolStateId() const { return _toolStateId; }
    Ref<ZdButton> infoButton() const { return _info; }
    bool hintsShown() const { return _hints; }

private:
    void send(QJsonObject message, const std::vector<Ref<TaviroUserModel>>& users = {});
    void panelClosed();
    void toggleHints();
    void showHints(bool on);
    void placeHints();
    Ref<ITaviroToolsBridge> bridge() const;

    Weak<MindMapToolDocClass_483> _tool;
    Ref<TaviroToolModel> _model;
    Ref<ITaviroMenu> _menu;
    Ref<TaviroMenuBarModel> _menuModel;
    Ref<MindMapSlideOutView> _view;
    Ref<Sprite> _trashHolder;
    Ref<ZdButton> _trash, _info;
    Ref<ZdSimpleMessage> _trashHint, _cardsHint;
    QString _question;
    QString _toolStateId;
    PupilWordQuota _quota;
    bool _pending = false;
    bool _hints = false;
};

} // namespace mindmap
} // namespace vistrel
