#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"

#include <array>

namespace vistrel {

class IIconClassIntFace;
class IIconsIntFace;
class LanguageObject;
class SendScreenDrawEngine;
class SendScreenEraseEngine;
class ZdBarGroup;
class ZdBrushSize;
class ZdButton;
class ZdColorPicker;
class ZdFlyoutArea;

/// The bar with which the teacher draws on the cards of the view: select, pen and eraser, and beside them the pen's
/// size, line and fill colour, or the eraser's size. Pen and eraser keep sizes of their own.
class SendScreenDrawItems final : public Sprite, public virtual IActivateListeners {
public:
    static constexpr int PEN_SIZE = 8, ERASER_SIZE = 10;

    /// `onDrawChanged` gets true when select comes on (cards can be dragged), false after a press on pen or eraser.
    SendScreenDrawItems(const Ref<LanguageObject>& lang, const Ref<IIconsIntFace>& icons,
                        const Ref<IIconClassIntFace>& iconsClass, Callback<void(bool)> onDrawChanged);

    void setup(const Ref<SendScreenDrawEngine>& drawEngine, const Ref<SendScreenEraseEngine>& eraseEngine);
    void activateListeners(bool state) override;
    double visibleHeight() const;
    void destroy() override;

    // The state, for the panel and its tests.
    bool penOn() const { return _pen; }
    bool eraserOn() const { return _eraser; }
    int penSize() const { return _penSize; }
    int eraserSize() const { return _eraserSize; }
    Ref<ZdButton> selectButton() const { return _buttons[0]; }
    Ref<ZdButton> penButton() const { return _buttons[1]; }
    Ref<ZdButton> eraserButton() const { return _buttons[2]; }
    Ref<ZdBarGroup> propertyBar() const { return _bar; }
    Ref<ZdBrushSize> sizePicker() const { return _sizes; }

    void select();
    void togglePen();
    void toggleEraser();

private:
    enum Item { SIZE, LINE, FILL };

    QString text(const char* key) const;
    void sizeChosen(int size);
    void lineChosen(unsigned color, bool visible);
    void fillChosen(unsigned color, bool visible);
    void barPressed(int index);
    void stopPen();
    void stopEraser();
    void showBar(bool shown, bool allItems);

    Ref<LanguageObject> _lang;
    Ref<IIconsIntFace> _icons;
    Ref<IIconClassIntFace> _iconsClass;
    Callback<void(bool)> _onDrawChanged;
    Weak<SendScreenDrawEngine> _drawEngine;
    Weak<SendScreenEraseEngine> _eraseEngine;
    bool _pen = false, _eraser = false;
    int _penSize = PEN_SIZE, _eraserSize = ERASER_SIZE;
    Ref<Sprite> _box;
    std::array<Ref<ZdButton>, 3> _buttons;
    Ref<ZdBrushSize> _sizes;
    Ref<ZdColorPicker> _lineColors, _fillColors;
    std::array<Ref<ZdFlyoutArea>, 3> _flyouts;
    Ref<ZdBarGroup> _bar;
};

} // namespace vistrel
