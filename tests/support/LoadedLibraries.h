#pragma once

#include <fstream>
#include <string>

namespace vistrel {

/// Whether this process holds a library whose file name has that in it.
inline bool libraryLoaded(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(name) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace vistrel
