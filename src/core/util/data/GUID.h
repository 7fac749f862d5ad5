#pragma once

#include <QString>

namespace vistrel::GUID {

/// A new globally unique identifier, different at every call.
QString create();

} // namespace vistrel::GUID
