#pragma once

#include <QString>

namespace vistrel {

/// The answer of the link chooser.
struct GetLinkReturnModel {
    /// A web address, or "goto:<page>,<sector>", both counted from 1.
    QString link;
    /// The user asked to take the link away.
    bool remove = false;
};

} // namespace vistrel
