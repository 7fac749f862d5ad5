#pragma once

#include "platform/library/Library.h"

namespace vistrel {

/// A source of icon classes, for callers that make the untinted icon themselves as often as they need.
class IIconClassIntFace : public virtual Object {
public:
    /// Throws LibraryError for an unknown name.
    virtual LibrarySymbol getIconClass(const QString& name) = 0;
};

} // namespace vistrel
