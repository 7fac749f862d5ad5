#pragma once

#include <Qt>

namespace vistrel {

/// The virtual-key code of a Qt key; 0 if it has none.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace vistrel
