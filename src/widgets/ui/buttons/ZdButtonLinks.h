#pragma once

#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

/// A button in link colours: blue on a pale face, orange under the pointer.
class ZdButtonLink : public ZdButton {
public:
    explicit ZdButtonLink(Options options);
};

/// A text link: blue on white, yellow under the pointer. It is always as wide as its label plus the padding, so give
/// it `.multiLine = false` unless it is to be 150 wide.
class ZdTextLink : public ZdButton {
public:
    explicit ZdTextLink(Options options);
};

} // namespace vistrel
