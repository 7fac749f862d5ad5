#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vistrel {

class BoardDriver;
class StageDriver;

namespace fuzz {

// The entry functions, one for each fuzz/<name>.cpp. Each takes any bytes and returns 0.
int document(const std::uint8_t* data, std::size_t size);
int gameFiles(const std::uint8_t* data, std::size_t size);
int htmlText(const std::uint8_t* data, std::size_t size);
int library(const std::uint8_t* data, std::size_t size);
int notebook(const std::uint8_t* data, std::size_t size);
int pathData(const std::uint8_t* data, std::size_t size);
int requests(const std::uint8_t* data, std::size_t size);
int toolState(const std::uint8_t* data, std::size_t size);
int websocket(const std::uint8_t* data, std::size_t size);

/// An offscreen stage on a manual clock, made on first use together with the application when no test made them.
StageDriver& stage();
/// The signed-in desktop board on that stage, with real services of its own.
BoardDriver& board();
/// The input as UTF-8 text; malformed sequences become replacement characters.
QString text(const std::uint8_t* data, std::size_t size);
/// In a fuzzer, ends the process when the input led to an uncaught error, which the fuzzer then keeps.
void checkUncaughtErrors();
/// A new folder in the temporary directory, named after `name`, for this process alone; removed when it exits.
std::filesystem::path ownFolder(const std::string& name);

} // namespace fuzz
} // namespace vistrel

#ifdef VISTREL_FUZZ_MAIN
#define VISTREL_FUZZ_ENTRY(function)                                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)                                  \
    {                                                                                                                  \
        return function(data, size);                                                                                   \
    }
#else
#define VISTREL_FUZZ_ENTRY(function)
#endif
