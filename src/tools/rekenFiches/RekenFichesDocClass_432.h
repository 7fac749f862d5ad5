#pragma once

#include "toolFramework/ToolAppBase.h"
#include "toolFramework/objectTypes/dragDrop/DragItem.h"

namespace vistrel {

class DragCreateObject;
class XRow;
class ZdButton;

/// Counters of two colours and the signs of sums and comparisons, laid out on a grid. A tap turns a counter over.
/// Nothing is kept: a reopened tool is empty.
class RekenFichesDocClass_432 final : public ToolAppBase {
public:
    RekenFichesDocClass_432();

    const Ref<MovieClip>& dropzone() const { return _dropzone; }
    const std::vector<Ref<DragCreateObject>>& sources() const { return _sources; }
    void destroy() override;

private:
    void appInit() override;
    void buildSources();
    Ref<DragItem> makeToken(int source) const;
    Ref<DisplayObject> centredFace(const QString& className) const;
    void dropped(const Ref<DragItem>& item);
    void shrinkAway(const Ref<DragItem>& item);
    void clearAll();

    Ref<MovieClip> _content;
    Ref<MovieClip> _dropzone;
    Ref<MovieClip> _counter;
    Ref<ZdButton> _opnieuwButton;
    Ref<XRow> _myButtonRow;
    Ref<XRow> _menuRow;
    std::vector<Ref<DragCreateObject>> _sources;
    bool _appInitialized = false;
};

} // namespace vistrel
