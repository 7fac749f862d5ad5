#pragma once

namespace vistrel::services {

class Services;

/// Handwriting to text and to formulas.
void addRecognitionRoutes(Services& services);

} // namespace vistrel::services
