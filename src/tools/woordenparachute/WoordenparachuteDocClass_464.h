#pragma once

#include "toolFramework/ToolAppBase.h"

#include <QJsonObject>

#include <array>

namespace vistrel {

class XRow;
class ZdButton;

/// A picture of four parachutists, one per team or group. A minus and a plus button under each lets it drift down or
/// back up between its four levels, and a restart button puts all four back at the top.
class WoordenparachuteDocClass_464 final : public ToolAppBase {
public:
    static constexpr int COLUMNS = 4;
    static constexpr int LEVELS = 4;

    WoordenparachuteDocClass_464();

    QString saveState() override;
    void destroy() override;

    int level(int column) const { return _levels.at(size_t(column)); }
    Ref<MovieClip> content() const { return _content; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void step(int column, int by);
    void opnieuwClicked();
    void show(int column, int level);

    Ref<MovieClip> _content;
    Ref<XRow> _row;
    Ref<ZdButton> _opnieuw;
    std::array<int, COLUMNS> _levels{1, 1, 1, 1};
    /// What was restored, written again with the levels of now.
    QJsonObject _loadedStatsData;
};

} // namespace vistrel
