#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/count/countTo20Core/CountTo20Rules.h"

namespace vistrel {

class CountTo20ViewController;
class LanguageObject;

/// Counting to twenty: children tap each picture of a scattered set once, and the counted pictures line up in two rows
/// of ten. A variant gives its pictures, their places and a background.
class CountTo20BaseClass : public ToolAppBase {
public:
    QString saveState() override;
    void destroy() override;

    const Ref<LanguageObject>& language() const { return lang; }
    const Ref<Sprite>& menu() const { return _menu; }
    const Ref<Sprite>& appHolder() const { return _app; }
    const Ref<CountTo20ViewController>& viewController() const { return _viewController; }
    const std::vector<QString>& itemType() const { return _itemTypes; }
    const countTo20::Positions& itemPositions() const { return _ItemPositions; }
    bool addRandomOffset() const { return _addRandomOffset; }

protected:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void startWithoutState() override;
    /// What a variant puts under the pictures.
    virtual void addBackground() {}

    countTo20::Positions _ItemPositions{};
    std::vector<QString> _itemTypes;
    bool _addRandomOffset = false;

private:
    Ref<CountTo20ViewController> _viewController;
    bool _appInitialized = false;
};

} // namespace vistrel
