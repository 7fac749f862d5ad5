#pragma once

#include "widgets/ui/choices/ZdCheckbox.h"

namespace vistrel {

/// A check box in the form of a tile with its label in the middle.
class ZdCheckboxBlock : public ZdCheckbox {
public:
    ZdCheckboxBlock(const QString& label, QSizeF size, Callback<void()> onClick = {});

    void updateText(const QString& text) { setLabel(text); }

protected:
    void drawBox(Graphics& graphics) override;

private:
    QSizeF _size;
};

} // namespace vistrel
