#pragma once

#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

/// The button of a tab bar: it stands on a straight lower edge, and is lit while it is checked.
class ZdButtonTab final : public ZdButton {
public:
    enum class Type {
        /// Round upper corners.
        Normal,
        /// Sides that slope inwards, like the tab of a card index.
        Taped,
        /// As Normal, with the picture in the middle of a tab that has no label.
        NormalIcon,
    };

    explicit ZdButtonTab(const Options& options, Type type = Type::Normal);

protected:
    void drawBackground(Graphics& graphics, Rgb color) override;

private:
    Type _type;
};

} // namespace vistrel
