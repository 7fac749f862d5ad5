/*
 * Declares the tool and the state its methods share. The settings (criterion, shapes, colours,
 * game size) outlive a game and are what saveState writes; the counters and the progress start
 * over with each newGame. The display objects are made in appInit, so the Ref members are empty
 * until then, and the public getters only expose state for reading.
 */
#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/vormenKleurenSorteren/rules/SortingRules.h"

namespace vistrel {

// Forward declarations are enough here, as the class holds these types through Ref; the source
// file includes their full definitions.
class DragItem;
class Mp3Player;
class Timer;
class XRow;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;
class ZdList;
class ZdProgressPractice;
class balon;
class confettie;
class vormenkleurenItemMaker;
class vormenkleurenkolommenmaker;

/// Sorting shapes and colours: children drag coloured shapes from a tray into four columns. Sorted freely, every drop
/// is taken; in practice each column shows a model and takes only what matches it by shape, by colour or both, a bar
/// fills, and the last item of the game brings balloons, confetti and applause.
class VormenKleurenSorterenDocClass_527 final : public ToolAppBase {
public:
    VormenKleurenSorterenDocClass_527();

    /// It covers the progress bar and the reward's buttons beside the field.
    QRectF getFixedBounds() const override { return {0, 0, 750, 535}; }
    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    SortingRules::Criterion criterion() const { return _practiceMode; }
    const std::vector<int>& selectedColors() const { return _selectedColors; }
    const std::vector<int>& selectedShapes() const { return _selectedShapes; }
    int maxItems() const { return _maxNumberOfShapes; }
    int madeItems() const { return _currentNumberOfShapes; }
    const Ref<vormenkleurenItemMaker>& tray() const { return _itemBox; }
    const std::array<Ref<vormenkleurenkolommenmaker>, 4>& columns() const { return _koloms; }
    bool rewardRunning() const { return _ballonsRunning; }
    // Counts rewards since the tool was made; a new game does not reset it.
    int rewardsStarted() const { return _rewardsStarted; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void setupToolMenu();
    Ref<ZdFlyoutArea> addFlyout(const Ref<DisplayObject>& content, const char* title, const Ref<ZdButton>& anchor);
    void setupApp();
    void opnieuwClicked();
    void practiceModeClicked();
    void settingsClicked(int box);
    void settingNumberChange(int number);
    void checkColors();
    void checkShapes();
    void selectRandomShapes();
    void showControls();
    void showLists();
    void setColumnPracticeSettings();
    void newGame();
    void emptyItems();
    void dropItemsInHand();
    void generateItems();
    void emptyColumns();
    Ref<DragItem> generateObject();
    Ref<MovieClip> getShape(int shape) const;
    void columnRaise(const Ref<DragItem>& item);
    void columnDrop(const Ref<DragItem>& item);
    void giveBack(const Ref<DragItem>& item);
    void updateProgressBar();
    void startBalons();
    void burstBalons(const Ref<balon>& balloon, std::optional<QPointF> at);
    void stopBalons();
    void stopBalonsClicked();
    void volumeSwitch();
    void hideFlyouts();

    // The criterion steers the menu, the columns and the making of items; after changing it,
    // showControls and newGame must follow.
    SortingRules::Criterion _practiceMode = SortingRules::Criterion::Free;
    // Shape numbers, and below them palette positions rather than colour values.
    std::vector<int> _selectedShapes = SortingRules::DEFAULT_SHAPES;
    std::vector<int> _selectedColors = SortingRules::FREE_COLOURS;
    int _maxNumberOfShapes = 20;
    // Items made in this game, including those in the tray; it goes down only when a full tray
    // lets one go.
    int _currentNumberOfShapes = 0;
    // In practice this holds the last column drawn, in free sorting the last shape.
    int _lastGeneratedShape = 0;
    int _lastGeneratedColor = 0;
    // The one shape all columns show when sorting by colour.
    int _vormPraticeMode = 0;
    // Raw sum of the steps; it may pass 1.
    double _toolBarProgress = 0;
    bool _rewardGiven = false;
    int _rewardsStarted = 0;
    bool _appInitialized = false;
    bool _listening = false;
    // The last loaded object, kept as the base for the next save.
    QJsonObject _loadedStatsData;

    std::array<Ref<vormenkleurenkolommenmaker>, 4> _koloms;
    Ref<vormenkleurenItemMaker> _itemBox;
    Ref<ZdProgressPractice> _practiceProgess;
    // Parent of the columns and the tray, and of an item while it is dragged.
    Ref<Sprite> _field;
    Ref<Mp3Player> _foutSound;
    Ref<Mp3Player> _applause;

    Ref<Sprite> _balonLaag;
    std::vector<Ref<balon>> _balloons;
    Ref<confettie> myParticles;
    Ref<Timer> _balonTimer;
    // Stays true after the timer ends, until the layer is removed by the stop button or a new
    // game.
    bool _ballonsRunning = false;
    bool soundPlaying = true;
    Ref<MovieClip> _volumeButton;
    Ref<MovieClip> _stopButton;

    Ref<XRow> _menuRow;
    Ref<ZdButton> _opnieuwButton;
    Ref<ZdCheckbox> _checkboxOefenModus;
    Ref<ZdButton> _buttonSettings;
    Ref<ZdButton> _vormKiezer;
    Ref<ZdButton> _kleurKiezer;
    Ref<ZdFlyoutArea> _settingsFlyout;
    Ref<ZdFlyoutArea> _shapeFlyout;
    Ref<ZdFlyoutArea> _colorFlyout;
    Ref<ZdCheckbox> _checkboxSettingsShape;
    Ref<ZdCheckbox> _checkboxSettingsColor;
    Ref<ZdCheckbox> _checkboxSettingsRandom;
    // In the order of GAME_SIZES.
    std::array<Ref<ZdCheckbox>, 4> _numberBoxes;
    Ref<ZdList> _myShapeList;
    Ref<ZdList> _myColorList;
};

} // namespace vistrel
