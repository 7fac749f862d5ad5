#pragma once

#include "toolFramework/ToolAppBase.h"

#include <vector>

namespace vistrel {

class ZdButton;
class honderdveldButton;

/// A hundred field of covered tiles, turned one by one to show their numbers, or all at once.
class HonderdveldDocClass_297 final : public ToolAppBase {
public:
    static constexpr int TILES = 100;

    HonderdveldDocClass_297();

    QString saveState() override;
    void destroy() override;
    QRectF getFixedBounds() const override { return {0, 0, 485, 430}; }

    const std::vector<Ref<honderdveldButton>>& tiles() const { return _tiles; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void turnAll(bool back);

    std::vector<Ref<honderdveldButton>> _tiles;
    Ref<ZdButton> _showAll;
    Ref<ZdButton> _coverAll;
    bool _stateApplied = false;
};

} // namespace vistrel
