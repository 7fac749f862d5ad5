#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/flashCards/rules/FlashCards.h"

namespace vistrel {

class FlashCardsDocClass_593;
class YColumn;
class ZdButton;
class ZdThrowScroll;

namespace flashcards {

class FlashCardCombiPreview;

/// The scrolling list of rows of a text with a picture, with its add button.
class FlashCardCreateCombiView : public Sprite,
                                 public virtual IActivateListeners,
                                 public virtual IDestroyableComponent {
public:
    static constexpr double WIDTH = 448, HEIGHT = 355;

    explicit FlashCardCreateCombiView(FlashCardsDocClass_593& tool) : FlashCardCreateCombiView(tool, true) {}

    /// Adds an empty row at the end.
    Ref<FlashCardCombiPreview> onBtAddFlashCard();
    void reset();
    const std::vector<Ref<FlashCardCombiPreview>>& flashCardsCombi() const { return _rows; }
    std::vector<CardRow> saveData() const;
    /// Appends the rows.
    void loadData(const std::vector<CardRow>& rows);
    void activateListeners(bool on) override;
    void destroy() override;
    const Ref<ZdThrowScroll>& scrollArea() const { return _scroll; }
    const Ref<ZdButton>& addButton() const { return _btAdd; }

protected:
    FlashCardCreateCombiView(FlashCardsDocClass_593& tool, bool withText);

private:
    void removeRow(const Ref<FlashCardCombiPreview>& row);
    void selectRow(const Ref<FlashCardCombiPreview>& row);

    FlashCardsDocClass_593& _tool;
    bool _withText;
    Ref<YColumn> _column;
    Ref<ZdThrowScroll> _scroll;
    Ref<ZdButton> _btAdd;
    std::vector<Ref<FlashCardCombiPreview>> _rows;
};

/// The same list of rows of a picture alone.
class FlashCardCreateImageOnlyView final : public FlashCardCreateCombiView {
public:
    explicit FlashCardCreateImageOnlyView(FlashCardsDocClass_593& tool) : FlashCardCreateCombiView(tool, false) {}

    const std::vector<Ref<FlashCardCombiPreview>>& flashCardsImages() const { return flashCardsCombi(); }
};

} // namespace flashcards
} // namespace vistrel
