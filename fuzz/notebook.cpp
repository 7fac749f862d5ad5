// A notebook file, as a teacher uploads it, to the services' reader, which makes it into a document on a data folder
// of its own. Only a refusal may come of it; anything else that is thrown is a finding.
#include "fuzz/FuzzSupport.h"
#include "services/Services.h"
#include "services/conversion/Import.h"
#include "services/media/MediaStore.h"

namespace vistrel::fuzz {

int notebook(const std::uint8_t* data, std::size_t size)
{
    using namespace vistrel::services;
    static auto* const services = new Services(Options{.dataDir = ownFolder("notebook")});
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const ImportedFile file(bytes, "Les.notebook");
        file.convert({}, {1024, 576}, MediaStore(*services));
    } catch (const Refusal&) {
    }
    return 0;
}

} // namespace vistrel::fuzz

VISTREL_FUZZ_ENTRY(vistrel::fuzz::notebook)
