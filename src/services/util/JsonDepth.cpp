#include "services/util/JsonDepth.h"

namespace vistrel::services {

bool nestsAtMost(std::string_view json, std::size_t maxDepth)
{
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t index = 0; index < json.size(); ++index) {
        const char character = json[index];
        if (inString) {
            if (character == '\\')
                ++index;
            else if (character == '"')
                inString = false;
        } else if (character == '"') {
            inString = true;
        } else if (character == '[' || character == '{') {
            if (++depth > maxDepth)
                return false;
        } else if ((character == ']' || character == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

} // namespace vistrel::services
