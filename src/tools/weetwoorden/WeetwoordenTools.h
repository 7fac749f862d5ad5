#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class XRow;
class ZdButton;
class ZdCheckbox;
class woordZoekVerschil;

/// Odd one out in columns of spelling words. The three tools differ only in their lists.
class WeetwoordenBaseClass : public ToolAppBase {
public:
    QRectF getFixedBounds() const override { return {0, 0, 850, 480}; }
    void activateListeners(bool state) override;
    void destroy() override;

    Ref<woordZoekVerschil> widget() const { return _widget; }

protected:
    explicit WeetwoordenBaseClass(int toolId);

private:
    void appInit() override;

    Ref<woordZoekVerschil> _widget;
    Ref<XRow> _menuRow;
    Ref<ZdButton> _next;
    Ref<ZdCheckbox> _scoreBox;
};

/// The odd one out of two spellings of one sound.
class WeetwoordenDocClass_465 final : public WeetwoordenBaseClass {
public:
    WeetwoordenDocClass_465() : WeetwoordenBaseClass(465) {}
};

/// The odd one out of a second pair of spellings.
class WeetwoordenOuAuDocClass_466 final : public WeetwoordenBaseClass {
public:
    WeetwoordenOuAuDocClass_466() : WeetwoordenBaseClass(466) {}
};

/// The odd one out of a third pair of spellings.
class WeetwoordenChGDocClass_467 final : public WeetwoordenBaseClass {
public:
    WeetwoordenChGDocClass_467() : WeetwoordenBaseClass(467) {}
};

} // namespace vistrel
