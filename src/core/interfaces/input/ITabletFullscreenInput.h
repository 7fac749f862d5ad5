#pragma once

#include "platform/object/Object.h"

namespace vistrel {

struct TextEditorOptions;

/// Whoever can open the full-screen text editor of tablets.
class ITabletFullscreenInput : public virtual Object {
public:
    virtual void showTextEditorTablet(const TextEditorOptions& options) = 0;
};

} // namespace vistrel
