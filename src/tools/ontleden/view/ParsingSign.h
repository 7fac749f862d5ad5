#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/ontleden/rules/ParsingVariant.h"

namespace vistrel {

class AssetLibraryLoader;

namespace ontleden {

/// What a sign is, laid or on the panel: its shape over a span, and where it lies in its block.
struct SignFields {
    int posX = 0, posY = 0;
    int type = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb lineColor = 0x000000;
    int brushSize = 3;
    int rowId = 0;
    int startIndex = 0, endIndex = 0;
    double textY = 0;
};

/// A parsing sign: a pair of bars or brackets, an underlined abbreviation or a line under words. It draws itself over
/// its span from its fields and keeps its place; the block decides the place. A hidden marker named "hit" at the middle
/// of its top edge decides on which word a dropped sign lands.
class ParsingSign final : public Sprite, public virtual IDestroyableComponent {
public:
    ParsingSign(const ParsingVariant& variant, const Ref<AssetLibraryLoader>& assets, const SignFields& fields);

    Ref<ParsingSign> clone() const;
    /// Draws the sign anew from its fields; changing a field does not.
    void drawShape();
    Ref<DisplayObject> hitMarker() const { return getChildByName(QStringLiteral("hit")); }

    SignFields fields;
    const ParsingVariant& variant() const { return _variant; }

    void destroy() override;

private:
    void drawText(const QString& text, double x, double y, double size = 20);
    void drawPrimary();
    void drawSecondary();
    void drawNotchedLine();
    void drawDashes();

    const ParsingVariant& _variant;
    Weak<AssetLibraryLoader> _assets;
};

} // namespace ontleden
} // namespace vistrel
