#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

/// Stands in for a tool that this build does not have, so that the document still opens.
class TabletNoToolMessage final : public ToolAppBase {
public:
    TabletNoToolMessage();

private:
    void appInit() override;
    void drawBackdrop();
    void createMessage(const QString& textKey, double height);
};

} // namespace vistrel
