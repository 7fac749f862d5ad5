#pragma once

#include "toolFramework/ToolAppBase.h"

#include <QJsonObject>

namespace vistrel {

class ButtonGroup;
class ZdButton;
class ZdFlyoutArea;

/// Handwriting pattern sheets to trace and copy: garlands, arcades, loops, waves and more on ruled lines, one of
/// twelve at a time, chosen from a flyout of small pictures.
class SchrijfpatronenDocClass_463 final : public ToolAppBase {
public:
    static constexpr int SHEETS = 12;

    SchrijfpatronenDocClass_463();

    QString saveState() override;
    void destroy() override;

    int currentItem() const { return _currentItem; }
    Ref<MovieClip> sheet() const { return _sheet; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void setupToolMenu();
    void showSettingsFlyout();
    void iconMenuClicked(int sheet);
    void show(int sheet);

    int _currentItem = 1;
    QJsonObject _loadedStatsData;
    Ref<MovieClip> _sheet;
    Ref<ZdButton> _menuButton;
    Ref<ButtonGroup> _icons;
    Ref<ZdFlyoutArea> _flyout;
};

} // namespace vistrel
