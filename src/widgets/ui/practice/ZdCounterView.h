#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class ZdButton;
class ZdLabelSizeColor;

/// An answer card: a dark field that shows "..." until its button reveals the answer, and hides it again at the next
/// press. `make<ZdCounterView>(150, 35, icons->getIcon(Icons::ICONEYE), icons->getIcon(Icons::ICONEYECLOSED))`.
class ZdCounterView : public Sprite, public virtual IDestroyableComponent {
public:
    /// `iconRevealed` is on the button while the answer is hidden, `iconHidden` while it shows.
    ZdCounterView(int width, int height, Ref<DisplayObject> iconRevealed, Ref<DisplayObject> iconHidden);

    QString answer() const { return _answer; }
    /// Shows at once on a revealed card.
    void setAnswer(const QString& answer);
    bool revealed() const { return _revealed; }
    void setRevealed(bool revealed);
    /// Shown from the next update on.
    void setHiddenText(const QString& text) { _hiddenText = text; }
    /// Shows the answer or the hidden text, and the icon that goes with it.
    void update();
    /// The size of the answer; a long answer shrinks to stay inside the field.
    void setFontSize(double size);

    Ref<ZdButton> button() const { return _button; }
    void destroy() override;

private:
    void toggle();
    void placeText();

    int _width;
    int _height;
    Ref<DisplayObject> _iconRevealed;
    Ref<DisplayObject> _iconHidden;
    QString _hiddenText = "...";
    QString _answer = "0";
    double _fontSize;
    bool _revealed = false;
    Ref<ZdLabelSizeColor> _label;
    Ref<ZdButton> _button;
};

} // namespace vistrel
