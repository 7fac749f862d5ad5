#pragma once

#include "services/util/Locales.h"

namespace vistrel::services {

/// The XML of all on-screen keyboard layouts, the locale's own first.
std::string keyboardLayouts(const Locale& locale);

} // namespace vistrel::services
