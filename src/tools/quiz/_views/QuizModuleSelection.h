#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <array>

namespace vistrel {
class MouseEvent;
class VistrelLoadSaveSettingsModel;
class XRow;
class ZdLabelSizeColor;
} // namespace vistrel

namespace vistrel::quiz {

class LoadSaveQuiz;
class QuizConfig;
struct quizLoadCompleteEvent;
struct quizLoadNewEvent;
struct quizModuleChangedEvent;

/// The module choice: three tiles, maker, player and results. Large in the middle while no module shows, shrunk into
/// the top right corner of the title band while one does, where they switch modules after the module's leave
/// warning. It also opens quizzes: from the file browser, from a file handed to the tool and from a saved state, and
/// shows the module once the quiz is in.
class QuizModuleSelection final : public Sprite,
                                  public virtual IActivateListeners,
                                  public virtual IDestroyableComponent {
public:
    using Request = Ref<VistrelLoadSaveSettingsModel>;

    struct Tile {
        Ref<Sprite> tile;
        Ref<Sprite> background;
        Ref<Sprite> graphic;
        Ref<DisplayObject> normalIcon;
        Ref<DisplayObject> activeIcon;
        Ref<ZdLabelSizeColor> label;
    };

    QuizModuleSelection(const Ref<QuizConfig>& config, Callback<void(int)> onChosen, Callback<void()> onBackToChoice);

    void activateListeners(bool on) override;
    void setQuizLoader(const Ref<LoadSaveQuiz>& loader) { _loader = loader; }
    void setSelectedModule(const QString& module);
    int selectedIndex() const { return _selected; }
    bool large() const { return _large; }
    void toggleSize(bool large);
    void showQuizes();
    void loadQuizObject(const QJsonObject& quiz, QString module);
    void onLoadComplete(const Request& request);
    void onLoadError(const Request& request = {});
    bool iconOn(int index) const;
    const Tile& tile(int index) const { return _tiles.at(std::size_t(index)); }
    Ref<XRow> row() const { return _row; }
    void destroy() override;

private:
    void over(MouseEvent& event);
    void out(MouseEvent& event);
    void click(MouseEvent& event);
    int indexOf(const MouseEvent& event) const;
    void setIcon(int index, bool on);
    void allIconsOff();
    void warningAnswer(int answer);
    void preMoveToModule();
    void moveToModule();
    void moveToModuleSelection();
    void openQuizAfterLoad(int answer);
    void onQuizLoaded(quizLoadCompleteEvent& event);
    void quizLoadFailed();
    void moduleChanged(quizModuleChangedEvent& event);
    void loadSelected(quizLoadNewEvent& event);
    void dialog(const char* kind, bool show, Callback<void(int)> answer = {});

    Weak<QuizConfig> _config;
    Callback<void(int)> _onChosen;
    Callback<void()> _onBackToChoice;
    Weak<LoadSaveQuiz> _loader;
    Ref<XRow> _row;
    QPointF _largePosition;
    std::array<Tile, 3> _tiles;
    std::array<double, 3> _rowX{};
    int _selected = -1;
    bool _large = true;
    bool _replaceWarning = true;
    int _clicked = 0;
    /// The module on show, -1 at the choice: a choice that comes to nothing goes back to it.
    int _shown = -1;
    /// A chosen file is waiting for the replace warning's answer or being fetched.
    bool _opening = false;
    Request _kept;
};

} // namespace vistrel::quiz
