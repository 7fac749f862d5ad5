#pragma once

#include <cstddef>
#include <optional>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define VISTREL_TELLS_HEAP_IN_USE
#endif
#endif

namespace vistrel {

/// The bytes that the heap has handed out and not yet been given back, where the allocator tells: under
/// AddressSanitizer, whose allocator keeps freed memory for a while and so never gives it back to the system.
inline std::optional<std::size_t> heapInUse()
{
#ifdef VISTREL_TELLS_HEAP_IN_USE
    return __sanitizer_get_current_allocated_bytes();
#else
    return std::nullopt;
#endif
}

} // namespace vistrel
