# Script: writes OUTPUT, the C++ source of services::resource(), from the text files in FOLDER.

set(code "#include <stdexcept>\n#include <string>\n\nnamespace vistrel::services {\n\n")
string(APPEND code "std::string_view resource(std::string_view name)\n{\n")
file(GLOB_RECURSE names RELATIVE ${FOLDER} ${FOLDER}/*)
foreach(name IN LISTS names)
    file(READ ${FOLDER}/${name} text)
    string(APPEND code "    if (name == \"${name}\")\n        return R\"resource(${text})resource\";\n")
endforeach()
string(APPEND code "    throw std::logic_error(\"no resource \" + std::string(name));\n}\n\n}\n")
file(WRITE ${OUTPUT} "${code}")
