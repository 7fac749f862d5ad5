#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/object/Callback.h"

#include <QString>

#include <optional>

namespace vistrel {
class DisplayObject;
class Sprite;
class ZdButton;
class ZdInfoDialog;
} // namespace vistrel

namespace vistrel::quiz {

class QuizConfig;

/// Every dialog of the quiz: questions as alerts over the tool, and panels (progress, confirmations, the choice of
/// play mode, the classroom prompt) over a blocker of the tool's size. One panel shows at a time; each answers with a
/// small number, or with the request's own arguments for a button that has none.
class QuizDialogs final : public virtual IDestroyableComponent {
public:
    using Answer = Callback<void(int)>;

    /// Panels and alerts go over `host`, the tool.
    QuizDialogs(const Ref<QuizConfig>& config, const Ref<Sprite>& host);

    void showDialog(const QString& action, const Answer& onClick = {}, std::optional<int> onClickArguments = {});
    /// Takes the panel away; an open alert stays.
    void hideDialog();
    /// The panel shown, for the tool's tests and screenshots.
    Ref<ZdInfoDialog> panel() const { return _panel; }
    /// Where the shown panel's box is drawn, in the coordinates of `space`; empty without a panel.
    QRectF panelBox(const Ref<const DisplayObject>& space) const;
    /// The button of the panel with that text key.
    Ref<ZdButton> panelButton(const QString& key) const;
    void destroy() override;

private:
    void alert(const QString& title, const QString& description, const std::vector<std::pair<QString, int>>& buttons);
    void answer(std::optional<int> given);
    Ref<Sprite> logoRow(bool toCloud);
    Ref<Sprite> titled(const QString& key, double width, const Ref<DisplayObject>& below);
    Ref<ZdButton> button(const QString& key, std::optional<int> given, double width, double height = 27,
                         double fontSize = 12);
    Ref<Sprite> savedContent(const QString& titleKey, const QString& openKey);
    Ref<Sprite> playModeContent();
    Ref<Sprite> classroomContent(const QString& key, bool canSend);
    Ref<Sprite> incompleteContent();
    void addCloseButton(const Ref<Sprite>& content);

    Weak<QuizConfig> _config;
    Weak<Sprite> _host;
    Ref<ZdInfoDialog> _panel;
    // The panel's drawn box; the panel itself covers the whole tool, to keep the pointer from what is under it.
    Weak<Sprite> _box;
    Answer _onClick;
    std::optional<int> _arguments;
    std::vector<std::pair<QString, Ref<ZdButton>>> _buttons;
};

} // namespace vistrel::quiz
