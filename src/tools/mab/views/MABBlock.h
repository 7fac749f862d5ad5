#pragma once

#include "platform/display/Sprite.h"
#include "tools/mab/rules/PlaceValue.h"

namespace vistrel {

class AssetLibraryLoader;

/// One block, worth one, ten, a hundred or a thousand, in wood or in bright plastic. Its origin is its top-left corner.
class MABBlock final : public Sprite {
public:
    MABBlock(const Ref<AssetLibraryLoader>& library, PlaceValue::Kind kind, bool colored);

    PlaceValue::Kind kind() const { return _kind; }
    int value() const { return PlaceValue::worth(_kind); }
    bool colored() const { return _colored; }
    void setColored(bool colored);
    /// At full size, as it lies in a work area.
    QSizeF size() const;
    /// Shrinks and fades to nothing about its middle, and leaves its parent.
    void shrinkAway();
    bool leaving() const { return _leaving; }

private:
    void showPicture();

    Weak<AssetLibraryLoader> _library;
    PlaceValue::Kind _kind;
    bool _colored;
    bool _leaving = false;
    Ref<DisplayObject> _picture;
};

} // namespace vistrel
