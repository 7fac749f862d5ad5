#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/scorebord/ScoreLayout.h"

#include <array>

namespace vistrel {

class ScoreWidget;
class ZdButton;
class ZdCheckButtonGroup;
class XRow;

/// One to six team score boards side by side, each with an editable team name, a score, and a plus and a minus.
/// The menu chooses how many boards show and sets every score back to nought.
class ScorebordDocClass_422 final : public ToolAppBase {
public:
    ScorebordDocClass_422();

    QString saveState() override;
    void destroy() override;

    int count() const { return _scoreboardsVisisble; }
    const Ref<ScoreWidget>& board(int index) const { return _boards.at(std::size_t(index)); }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void setCount(int count);
    void again();

    std::array<Ref<ScoreWidget>, ScoreLayout::BOARDS> _boards;
    std::array<Ref<ZdButton>, ScoreLayout::BOARDS> _countButtons;
    Ref<ZdCheckButtonGroup> _countGroup;
    Ref<XRow> _row;
    int _scoreboardsVisisble = ScoreLayout::DEFAULT_COUNT;
};

} // namespace vistrel
