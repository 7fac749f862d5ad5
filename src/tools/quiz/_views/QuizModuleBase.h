#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/quiz/_config/QuizConfig.h"

namespace vistrel {
class ZdButton;
}

namespace vistrel::quiz {

class QuizModuleManager;

/// A page of the quiz below its title band, 850 by 442, with its own commands in the tool's bottom bar.
class QuizModuleBase : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    explicit QuizModuleBase(const Ref<QuizConfig>& config) : _config(config) {}

    Ref<Sprite> moduleView() { return this; }
    Ref<Sprite> moduleMenu() const { return _menu; }
    void activateListeners(bool on) override { _active = on; }
    /// The module's page has just been shown.
    virtual void moduleShown() {}
    void destroy() override;

protected:
    Ref<QuizConfig> config() const { return _config; }
    QString text(const char* key) const;
    /// A command of the bottom bar, placed after the ones before it.
    Ref<ZdButton> addMenuButton(const char* key, Callback<void()> onClick, bool right = false);
    void placeMenu();
    void askDialog(const QString& kind, Callback<void(int)> answer = {}, std::optional<int> arguments = {});
    void hideDialog();
    void titleUpdate(const QString& title, const QString& position);
    /// Asks the module choice for another quiz from the store; the teacher is asked before the open one goes.
    void askForQuiz(const QString& module);
    struct StoreSave {
        int fileKind = 0;
        /// The file's content, as JSON text.
        Callback<QString()> data;
        QString title;
        const char* savingDialog = nullptr;
        const char* savedDialog = nullptr;
        /// The answer of the saved dialog.
        Callback<void(int)> onSaved;
        /// Saves over the quiz's own file where there is one.
        bool overwrite = false;
    };
    /// Saves through the file browser, with the saving and saved dialogs.
    void saveToStore(const StoreSave& save);

    Weak<QuizConfig> _config;
    Ref<Sprite> _menu = make<Sprite>();
    std::vector<Ref<ZdButton>> _leftButtons, _rightButtons;
    bool _active = false;
};

} // namespace vistrel::quiz
