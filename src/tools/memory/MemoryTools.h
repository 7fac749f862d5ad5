#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/memory/rules/MemoryRules.h"

namespace vistrel {

class memoryBase;
class XRow;
class YColumn;
class ZdButton;
class ZdFlyoutArea;

/// A memory game of everyday motifs for teams at the board, with pictures, words or both on the cards.
class MemoryDocClass_479 : public ToolAppBase {
public:
    MemoryDocClass_479();

    const Ref<memoryBase>& board() const { return _board; }
    ZdFlyoutArea* flyout(int index) const { return _flyouts.at(std::size_t(index)).get(); }
    ZdButton* menuButton(int index) const { return _buttons.at(std::size_t(index)).get(); }
    /// Picks a button of a flyout: 0 board size, 1 team count, 2 card type.
    void choose(int flyout, int choice);

    void destroy() override;

protected:
    /// What the Easter game does differently.
    struct Look {
        QString cardBack;
        std::vector<int> sizes;
        bool cardTypes;
    };
    explicit MemoryDocClass_479(Look look);
    virtual std::vector<MemoryItem> cardList() const;

private:
    void appInit() override;
    void setupMenu();
    Ref<ZdFlyoutArea> addFlyout(int index, const std::vector<QString>& labels, double width);
    void toggle(int index);

    Look _look;
    Ref<memoryBase> _board;
    Ref<XRow> _buttonRow;
    std::array<Ref<ZdButton>, 4> _buttons;
    std::array<Ref<YColumn>, 3> _columns;
    std::array<Ref<ZdFlyoutArea>, 3> _flyouts;
    bool _appInitialized = false;
};

/// The memory game with Easter pictures: picture cards only, at most 6 by 6.
class MemoryPasenDocClass_485 final : public MemoryDocClass_479 {
public:
    MemoryPasenDocClass_485();

private:
    std::vector<MemoryItem> cardList() const override;
};

} // namespace vistrel
