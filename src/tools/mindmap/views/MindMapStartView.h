#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class AssetLibraryLoader;
class LanguageObject;
class ZdInputField;
class ZdLabelSizeColor;
class ZdRadioGroup;

namespace mindmap {

class MindMapStyleManager;

/// The first screen of the tool: the structure of the map, the style of its cards and the subject that the root
/// shows. The structure choice reads, from the left, free map, tree downwards, tree to the right; its index is the
/// layout number.
class MindMapStartView final : public Sprite {
public:
    MindMapStartView(const LanguageObject& language, const AssetLibraryLoader& assets,
                     const MindMapStyleManager& styles);

    Ref<ZdRadioGroup> rgStructure() const { return _structure; }
    Ref<ZdRadioGroup> rgStyle() const { return _style; }
    Ref<ZdInputField> tfSubject() const { return _subject; }
    void destroy() override;

private:
    Ref<ZdLabelSizeColor> label(const QString& text, double size, double x, double y);

    std::vector<Ref<ZdLabelSizeColor>> _labels;
    Ref<ZdRadioGroup> _structure;
    Ref<ZdRadioGroup> _style;
    Ref<ZdInputField> _subject;
};

} // namespace mindmap
} // namespace vistrel
