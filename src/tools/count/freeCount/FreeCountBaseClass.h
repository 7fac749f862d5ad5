#pragma once

#include "toolFramework/ToolAppBase.h"
#include "toolFramework/objectTypes/dragDrop/DragItem.h"

namespace vistrel {

class DragCreateObject;
class TextField;
class XRow;
class ZdButton;

/// Free counting: children drag pictures from a row of sources onto a counting area, and a till shows how many lie
/// there once it is switched on. A variant gives its pictures and their sizes. Nothing is kept: a reopened tool is
/// empty.
class FreeCountBaseClass : public ToolAppBase {
public:
    /// What tells one variant from the other.
    struct Variant {
        QString content;
        QString titleKey;
        QString sourcePrefix;
        int sources = 0;
        double dropSize = 1;
        double dragSize = 1;
        /// Whether a deactivated tool still lets its till be switched.
        bool switchAlwaysArmed = false;
    };

    explicit FreeCountBaseClass(Variant variant);

    /// Counts the pictures in the counting area and shows the total, or dots while the till is off.
    void calcValueOnStage();
    int total() const { return _total; }
    bool tillOn() const { return _kassaBedragVisible; }
    const Ref<MovieClip>& dropzone() const { return _dropzone; }
    const std::vector<Ref<DragCreateObject>>& sources() const { return _sources; }
    /// The till's display.
    const Ref<TextField>& tillLabel() const { return _tillLabel; }

    void activateListeners(bool state) override;
    void destroy() override;

private:
    void appInit() override;
    void buildSources();
    void dropped(const Ref<DragItem>& item);
    void clearAll();
    void switchTill(MouseEvent& event);

    Variant _variant;
    Ref<MovieClip> _content;
    Ref<MovieClip> _dropzone;
    Ref<MovieClip> _counter;
    Ref<MovieClip> _onOff;
    Ref<TextField> _tillLabel;
    Ref<ZdButton> _opnieuwButton;
    Ref<XRow> _myButtonRow;
    Ref<XRow> _menuRow;
    std::vector<Ref<DragCreateObject>> _sources;
    bool _kassaBedragVisible = false;
    bool _switchArmed = true;
    int _total = 0;
    bool _appInitialized = false;
};

} // namespace vistrel
