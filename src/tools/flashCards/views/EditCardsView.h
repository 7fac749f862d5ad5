/*
 * Holds the widgets of the editing page and hands them out through const accessors, so other code
 * can read and drive them without a method here for each action. The three card inputs stand side
 * by side as separate members, and _inputKind records which kind applies. An EditRecord carries
 * the page's content both ways, returned by value from saveData and passed by const reference to
 * loadData. prepareToStart neither takes nor returns anything, so what it builds has to reach its
 * users through shared objects.
 */
#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/flashCards/rules/FlashCards.h"

namespace vistrel {

// Names alone are enough for the Ref members and accessors here. A source file that calls into one
// of these widgets has to include that widget's own header.
class FlashCardsDocClass_593;
class ZdButton;
class ZdColorPicker;
class ZdFlyoutArea;
class ZdInputField;
class ZdInputFieldScrollable;
class ZdRadioGroup;

namespace flashcards {

class FlashCardCreateCombiView;
class FlashCardCreateImageOnlyView;

/// Where the teacher makes the deck, from a word list, rows of a text with a picture, or rows of pictures, and
/// chooses its colours, order and pace.
class EditCardsView final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    explicit EditCardsView(FlashCardsDocClass_593& tool);

    /// Builds the deck and the settings from the inputs.
    void prepareToStart();
    void reset();
    EditRecord saveData() const;
    void loadData(const EditRecord& editView);
    void activateListeners(bool on) override;
    void destroy() override;

    FlashCardsDocClass_593& doc() const { return _tool; }
    int inputKind() const { return _inputKind; }
    const Ref<ZdRadioGroup>& inputChoice() const { return _rgInput; }
    const Ref<ZdRadioGroup>& orderChoice() const { return _rgOrder; }
    const Ref<ZdRadioGroup>& timeChoice() const { return _rgTime; }
    const Ref<ZdInputFieldScrollable>& wordList() const { return _txtInput; }
    const Ref<FlashCardCreateCombiView>& inputCreateCombiView() const { return _combi; }
    const Ref<FlashCardCreateImageOnlyView>& inputCreateImageOnlyView() const { return _images; }
    /// Seconds and milliseconds per card, then of the pause.
    Ref<ZdInputField> timeField(int index) const { return _timeFields.at(std::size_t(index)); }
    const Ref<Sprite>& timeRows() const { return _timeRows; }
    const Ref<ZdButton>& textColorButton() const { return _btTextColor; }
    const Ref<ZdColorPicker>& textColorPicker() const { return _textColor; }
    const Ref<ZdColorPicker>& cardColorPicker() const { return _cardColor; }

private:
    void buildSettings();
    void buildTimeRows(double y);
    Ref<ZdButton> colorButton(const Ref<ZdColorPicker>& picker, Ref<ZdFlyoutArea>& flyout, double x, double y,
                              const char* labelKey);
    void toggleColor(bool text);
    void inputKindChosen();

    // Held by reference, so the tool has to outlive this view.
    FlashCardsDocClass_593& _tool;
    // Set from construction on, so inputKind() has a defined answer before a choice is made or a
    // record is loaded.
    int _inputKind = EditRecord::INPUTTEXT;
    Ref<ZdRadioGroup> _rgInput, _rgOrder, _rgTime;
    Ref<Sprite> _wordListBox;
    Ref<ZdInputFieldScrollable> _txtInput;
    Ref<FlashCardCreateCombiView> _combi;
    Ref<FlashCardCreateImageOnlyView> _images;
    Ref<ZdColorPicker> _textColor, _cardColor;
    Ref<ZdFlyoutArea> _textColorFlyout, _cardColorFlyout;
    Ref<ZdButton> _btTextColor, _btCardColor;
    Ref<Sprite> _timeRows;
    // The order is part of the contract, as timeField() finds a field by position alone. It uses
    // at(), so an index past the end throws std::out_of_range, and so does -1, which turns into a
    // huge std::size_t.
    std::vector<Ref<ZdInputField>> _timeFields;
};

} // namespace flashcards
} // namespace vistrel
