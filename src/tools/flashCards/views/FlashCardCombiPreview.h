#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/flashCards/rules/FlashCards.h"

namespace vistrel {

class FlashCardsDocClass_593;
class MouseEvent;
class ZdButton;
class ZdImageChooser;
class ZdInputField;

namespace flashcards {

/// A row of a picture list: a text (in the list of texts with pictures), a picture field and a remove button. A
/// press on the row selects it.
class FlashCardCombiPreview final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double WIDTH = 360, HEIGHT = 76;

    FlashCardCombiPreview(FlashCardsDocClass_593& tool, bool withText,
                          Callback<void(const Ref<FlashCardCombiPreview>&)> onRemove,
                          Callback<void(const Ref<FlashCardCombiPreview>&)> onSelect);

    /// Empty in a row of pictures alone.
    const Ref<ZdInputField>& input() const { return _input; }
    const Ref<ZdImageChooser>& chooseImageHolder() const { return _chooser; }
    const Ref<ZdButton>& removeButton() const { return _btRemove; }
    /// The key of the picture shown, or of one that could not be fetched, so that saving loses nothing.
    QString imageUrl() const;
    /// The card that the row makes.
    FlashCard card() const;
    void updateView(bool selected);
    CardRow saveData() const;
    /// Fetches the picture, and tells the tool once whether it came in.
    void loadData(const CardRow& row);
    double height() const override { return HEIGHT; }
    void destroy() override;

private:
    void drawBack(bool selected);
    void pressed(MouseEvent& event);
    void report(bool loaded);

    FlashCardsDocClass_593& _tool;
    Ref<Sprite> _back;
    Ref<ZdInputField> _input;
    Ref<ZdImageChooser> _chooser;
    Ref<ZdButton> _btRemove;
    QString _keptKey;
    bool _awaitingPicture = false;
    Callback<void(const Ref<FlashCardCombiPreview>&)> _onRemove, _onSelect;
};

} // namespace flashcards
} // namespace vistrel
