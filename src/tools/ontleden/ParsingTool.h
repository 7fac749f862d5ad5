#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/ontleden/rules/ParsingVariant.h"

#include <QJsonArray>

namespace vistrel {

class DragItem;
class SimpleDraggableSprite;
class XRow;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;
class ZdRadioGroup;
class ZdScrollWindow;

namespace ontleden {

class SentenceBlock;

/// A sentence parsing tool: a scrolling column of sentence blocks over a panel of signs that the user drags onto
/// words. Which signs the panel offers is chosen in flyouts; the tool parses nothing itself.
class ParsingTool : public ToolAppBase {
public:
    explicit ParsingTool(const ParsingVariant& variant);

    QString saveState() override;
    QRectF getFixedBounds() const override { return {0, 0, 850, 535}; }

    /// A completed sentence adds a fresh block; a block that grew has the blocks below it restacked.
    void addBlock(bool isAddNew, bool isReposition = false);
    /// Removes the block of that number, counted from 1, and numbers the others again.
    void deleteBlock(int number);
    /// Closes the tool's open flyouts.
    void turnOffSetting();
    /// Starts again with one fresh block.
    void restart();

    const std::vector<Ref<SentenceBlock>>& blocks() const { return _blocks; }
    /// The settings as they are saved: one "true;" or "false;" per check box.
    QString settingsString() const;

    void activateListeners(bool state) override;
    void destroy() override;

protected:
    void appInit() override;
    void setLoadedData(const Xml& state) override;

private:
    /// Above the first block, where the icons of signs on its first word line stand.
    static constexpr double COLUMN_TOP = 18;

    /// A set of signs that the user switches on one by one or all at once.
    struct Choice {
        int firstType;
        Ref<ZdCheckbox> all;
        std::vector<Ref<ZdCheckbox>> boxes;
    };

    void buildMenu();
    Ref<ZdFlyoutArea> addFlyout(const Ref<Sprite>& content, const QString& title, double width);
    Ref<Sprite> settingsContent();
    Ref<Sprite> sentencePartContent();
    Ref<Sprite> wordClassContent();
    Ref<ZdCheckbox> addChoiceBox(Choice& choice, int index, const QString& label);
    void allToggled(int choice);
    void choiceChanged();
    void modeChanged();
    void buildWorkArea();
    Choice& currentChoice();
    void rebuildPanel();
    void placePanelSign(int type, double x, double y, std::optional<QString> caption);
    void panelSignPicked(const Ref<DragItem>& holder);
    void panelSignMoved(const Ref<DragItem>& holder);
    void panelSignDropped(const Ref<DragItem>& holder);
    Ref<SentenceBlock> appendBlock();
    void restack(std::size_t from);
    void pressed(MouseEvent& event);
    void linesToggled();
    void apply(const QJsonObject& state);

    const ParsingVariant& _variant;
    std::vector<Ref<SentenceBlock>> _blocks;
    int _hitBlockId = -1;
    bool _movedThisDrag = false;
    QPointF _keep;
    bool _lineOn = false;
    int _tool = 1;
    std::vector<Choice> _choices;
    Ref<ZdCheckbox> _lineCheckbox;
    Ref<ZdRadioGroup> _modes;
    std::vector<Ref<Sprite>> _previews;

    Ref<XRow> _buttons;
    Ref<ZdButton> _modeButtons[2];
    Ref<ZdButton> _settingsButton;
    Ref<ZdFlyoutArea> _settings;
    std::vector<Ref<ZdFlyoutArea>> _signFlyouts;
    Ref<Sprite> _frame, _scrollArea, _column, _panel, _panelContent;
    Ref<ZdScrollWindow> _scroll;

    QJsonObject _loadedStatsData;
    bool _appInitialized = false;
    bool _stateLoadedDataApplied = false;
};

/// Sentence parsing for primary education: sentence parts and word classes, in two modes.
class OntledenPODocClass_573 final : public ParsingTool {
public:
    OntledenPODocClass_573() : ParsingTool(PRIMARY) {}
};

/// Sentence parsing for secondary education: brackets, bars and line marks.
class OntledenVODocClass_571 final : public ParsingTool {
public:
    OntledenVODocClass_571() : ParsingTool(SECONDARY) {}
};

} // namespace ontleden
} // namespace vistrel
