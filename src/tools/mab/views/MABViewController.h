#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/mab/IMABMode.h"
#include "tools/mab/models/MABFinishSumModel.h"
#include "tools/mab/models/MABSettings.h"

#include <QJsonObject>

#include <optional>
#include <vector>

namespace vistrel {

class MABDocClass_427;
class MABFinishView;
class MABSelectionView;
class MABSettingsView;
class ZdAlertOptionsModel;
class ZdButton;
class ZdScoreViewGoodWrong;
class ZdSlideout;

/// Runs the blocks tool below its title: it switches between the free mode, the start screen, a practice, its finish
/// screen and the look-back at one exercise, shows the menu buttons of each, and writes and restores the tool's state.
class MABViewController final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    enum ModeId : unsigned { COUNT = 0, ADD_BLOCKS = 1, SOLVE_SUM = 2, START_SCREEN = 3, FREE = 4 };

    MABViewController(MABDocClass_427& doc, double width = 850, double height = 450);

    MABDocClass_427& doc() const { return _doc; }
    Ref<IMABMode> currentMode() const { return _currentMode; }
    unsigned currentModeId() const { return _currentModeId; }
    Ref<ZdScoreViewGoodWrong> scoreView() const { return _scoreView; }
    Ref<ZdButton> btReleaseBlocks() const { return _btReleaseBlocks; }
    /// Whether pressed blocks break into ten of the next smaller kind.
    bool releasing() const;

    void showFinishScreen(const std::vector<MABFinishSumModel>& finishData, unsigned mode);
    void doSumLookback(const std::vector<MABFinishSumModel>& finishData, int id);
    void finishCurrentMode(bool goToInstruction = false);

    /// Outside input, read leniently: what does not fit leaves the tool in its free mode.
    void loadState(const QJsonObject& data);
    QJsonObject saveState() const;
    void activateListeners(bool state) override;
    void destroy() override;

private:
    Ref<ZdButton> menuButton(const QString& key, Callback<void()> onClick);
    void showFreeMode();
    void showSelectionView();
    void startPractice();
    void startMode(const MABSettings& settings);
    void ensureScoreView();
    void showStopAlert();
    void back();
    void hideButtons();
    void dropMode();
    void placeLeft(const std::vector<Ref<ZdButton>>& buttons);

    MABDocClass_427& _doc;
    double _width, _height;
    Ref<Sprite> _viewArea = addChild(make<Sprite>());
    Ref<IMABMode> _currentMode;
    unsigned _currentModeId = FREE;
    Ref<MABSettingsView> _settingsView;
    Ref<ZdSlideout> _slideout;
    Ref<MABSelectionView> _selectionView;
    Ref<ZdScoreViewGoodWrong> _scoreView;
    Ref<ZdAlertOptionsModel> _stopAlert;
    Ref<MABFinishView> _finishView;
    Ref<ZdButton> _btReleaseBlocks, _btRefresh, _btSettings, _btPractice, _btBack, _btStartPractice, _btStop,
        _btInstruction, _btFinishPractice;
};

} // namespace vistrel
