#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/metriek/MetricPages.h"

#include <QJsonObject>

namespace vistrel {

class XRow;
class ZdButton;
class ZdCheckbox;
class ZdLabelSizeColor;

/// The metric staircase: seven steps from the largest unit at the top left to the smallest at the bottom right, on
/// five pages for litres, weight, volume, area and length, with a help picture that says by which factor a value
/// grows one step down. The unit labels and the help can be hidden, so that pupils name the units themselves.
class MetriekDocClass_365 final : public ToolAppBase {
public:
    MetriekDocClass_365();

    QRectF getFixedBounds() const override { return {0, 0, 670, 535}; }
    QString saveState() override;
    void destroy() override;

    void setPageTo(int page);

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void drawPanel();
    void setupToolMenu();
    void showLabels();
    void showHelp();

    int _page = 0;
    std::array<QStringList, MetricPages::COUNT> _units;
    QStringList _titles;
    Ref<XRow> _row;
    Ref<ZdCheckbox> _labelsBox, _helpBox;
    Ref<ZdLabelSizeColor> _title;
    Ref<Sprite> _labelsLayer;
    std::array<Ref<ZdLabelSizeColor>, MetricPages::STEPS> _unitLabels, _exponentLabels;
    std::array<Ref<ZdButton>, MetricPages::COUNT> _pageButtons;
    std::array<Ref<MovieClip>, MetricPages::COUNT> _pictures;
    Ref<MovieClip> _help;
    Ref<ZdLabelSizeColor> _helpUp, _helpDown;
    bool _stateApplied = false;
};

} // namespace vistrel
