#pragma once

#include "toolFramework/ToolAppBase.h"

#include <QJsonObject>

#include <map>

namespace vistrel {

class DragCreateObject;
class DragItem;
class XRow;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;

/// Letter tiles that pupils drag from a tray onto a dotted zone, where they snap into a grid of cells, to build
/// words. The variants differ in their letters, tiles, backdrop and tray, which their configuration names, and in
/// whether the laid letters are kept.
class LettersLeggenDocClass_431 final : public ToolAppBase {
public:
    static constexpr double CELL_WIDTH = 100;
    static constexpr double CELL_HEIGHT = 120;
    /// Added to a cell's corner; not half the cell's height.
    static constexpr double CELL_OFFSET = 50;
    static constexpr int TRAY_ROW = 18;
    /// What a document may bring.
    static constexpr int MOST_TILES = 400;

    LettersLeggenDocClass_431();

    QString saveState() override;
    void destroy() override;

    static QPointF snapToGrid(QPointF position);
    const QStringList& letters() const { return itemArray; }
    Ref<DragCreateObject> creator(const QString& letter) const;
    Ref<ZdCheckbox> letterBox(const QString& letter) const;
    Ref<Sprite> layer() const { return _dropzone; }
    Ref<MovieClip> zone() const { return _dropzoneHit; }
    Ref<ZdFlyoutArea> flyout() const { return _flyout; }
    std::vector<Ref<DragItem>> tiles() const;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void setupToolMenu();
    void setupDragableItems();
    Ref<DragItem> makeTile(const QString& letter) const;
    void dropMe(const Ref<DragItem>& item);
    void clearCounter();
    void toggleFlyout();
    void setAllLetterVisibility(bool on);
    Ref<DragItem> layTile(const QString& letter, QPointF position);

    QStringList itemArray;
    std::map<QString, Ref<DragCreateObject>> itemCreators;
    std::map<QString, Ref<ZdCheckbox>> itemCreatorsButtons;
    Ref<MovieClip> _content, _dropzoneHit;
    Ref<Sprite> _dropzone, _menuRow;
    Ref<XRow> _buttonRow;
    Ref<ZdButton> _lettersButton;
    Ref<ZdFlyoutArea> _flyout;
    QJsonObject _loadedStatsData;
    bool _keepsState = true;
};

} // namespace vistrel
