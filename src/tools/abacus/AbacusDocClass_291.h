#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class abacusComponent;

/// A four-column abacus of thousands, hundreds, tens and units, counted up and down ball by ball with carrying and
/// borrowing.
class AbacusDocClass_291 final : public ToolAppBase {
public:
    AbacusDocClass_291();

    QString saveState() override;
    void destroy() override;
    QRectF getFixedBounds() const override { return {0, 0, 668, 600}; }

    Ref<abacusComponent> component() const { return _abacus; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;

    Ref<abacusComponent> _abacus;
    bool _stateApplied = false;
};

} // namespace vistrel
