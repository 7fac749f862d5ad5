#pragma once

#include "platform/display/Sprite.h"
#include "toolFramework/taviro/ITaviroMenuContent.h"

namespace vistrel {

class ZdButton;
class ZdLabelSizeColor;
class ZdThrowScroll;

namespace mindmap {

class MindMapCardsHolder;
class MindMapTaviroManager;

/// What the classroom bar shows while the mind map collects words: open and close, pause, clear, the count and the
/// cards.
class MindMapSlideOutView final : public Sprite, public virtual ITaviroMenuContent {
public:
    explicit MindMapSlideOutView(MindMapTaviroManager& manager);

    void onSlideOutResize();
    /// The count in two digits, as the classroom screens show counts.
    void updateLabelReceivedWords(int count);
    Ref<MindMapCardsHolder> cardsHolder() const { return _cards; }
    Ref<ZdThrowScroll> scrollCards() const { return _scroll; }
    Ref<ZdLabelSizeColor> lblReceivedWords() const { return _label; }
    Ref<MindMapTaviroManager> taviro() const { return _manager; }
    Ref<ZdButton> pauseButton() const { return _pause; }
    bool paused() const { return _paused; }
    void activateListeners(bool on) override;
    void destroy() override;

private:
    void toggleExpanded();
    void togglePause();

    Weak<MindMapTaviroManager> _manager;
    Ref<ZdButton> _received, _pause, _again;
    Ref<ZdLabelSizeColor> _label;
    Ref<MindMapCardsHolder> _cards;
    Ref<ZdThrowScroll> _scroll;
    QString _labelText;
    double _width = 0;
    bool _paused = false;
};

} // namespace mindmap
} // namespace vistrel
