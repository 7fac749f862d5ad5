#pragma once

#include "core/style/BaseStyles.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

/// Starts the pressure pen's section below what a picker's chooser holds, with a title over a line. Gives the title.
inline Ref<ZdLabelSizeColor> addPenSectionTitle(Sprite& chooser, const QString& text)
{
    const QSizeF size(chooser.width(), chooser.height());
    auto title = chooser.addChild(make<ZdLabelSizeColor>(text, BaseStyles::fontSize12));
    title->setY(size.height() + 10);
    chooser.graphics().fillRect({0, title->y() + title->height() + 5, size.width(), 1}, BaseStyles::colorBlue_50);
    return title;
}

} // namespace vistrel
