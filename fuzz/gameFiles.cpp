// A game's own file as the file browser fetches it: the bytes, parsed as JSON, go to the readers of the word search,
// the flash cards and the open memory, whose files and presets are JSON inside a state element or bare. What a reader
// takes it must write so that it reads back the same.
#include "fuzz/FuzzSupport.h"
#include "platform/data/Json.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/flashCards/rules/FlashCards.h"
#include "tools/openMemory/rules/MemoryFile.h"
#include "tools/wordSearch/rules/WordSearchFile.h"

#include <cstdlib>

namespace vistrel::fuzz {
namespace {

template <class State>
void roundTrip(const QJsonValue& value)
{
    const auto state = State::read(value);
    if (!state)
        return;
    const QJsonObject written = state->write();
    const auto again = State::read(parseJson(jsonText(written)));
    if (!again || again->write() != written)
        std::abort();
}

void memoryRoundTrip(const QJsonObject& object)
{
    const auto state = openMemory::MemoryState::read(object);
    if (!state)
        return;
    const QJsonObject written = state->write();
    const auto again = openMemory::MemoryState::read(parseJson(jsonText(written)).toObject());
    if (!again || again->write() != written)
        std::abort();
}

} // namespace

int gameFiles(const std::uint8_t* data, std::size_t size)
{
    const QJsonValue value = parseJson(text(data, size));
    roundTrip<wordsearch::WordSearchState>(value);
    roundTrip<flashcards::FlashCardsState>(value);
    memoryRoundTrip(value.toObject());
    if (const Xml state = Xml::parse(text(data, size))) {
        try {
            memoryRoundTrip(ToolAppBase::XMLtoJsonObject(state));
        } catch (const std::exception&) {
            // Not the element of a state: refused before it is read.
        }
    }
    return 0;
}

} // namespace vistrel::fuzz

VISTREL_FUZZ_ENTRY(vistrel::fuzz::gameFiles)
