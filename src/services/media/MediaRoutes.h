#pragma once

namespace vistrel::services {

class Services;

/// Uploads, pictures, sounds, videos, the libraries and the lists of shapes, keyboards and touch-table programs.
void addMediaRoutes(Services& services);

} // namespace vistrel::services
