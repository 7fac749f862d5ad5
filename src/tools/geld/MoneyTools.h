#pragma once

#include "tools/geld/MoneyKit.h"

namespace vistrel {

/// Free play: coins and notes on the counter, and one register that adds them up.
class GeldAppDocClass_293 final : public MoneyKit {
public:
    GeldAppDocClass_293();

private:
    void setupTool() override;
};

} // namespace vistrel
