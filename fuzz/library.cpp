// An SVG library file: read, every symbol made and played through its frames, and the root drawn on the stage.
#include "platform/library/Library.h"
#include "fuzz/FuzzSupport.h"
#include "support/StageTest.h"

namespace vistrel::fuzz {
namespace {

void play(const Ref<MovieClip>& clip)
{
    stage().show(clip);
    for (int frame = 1; frame <= std::min(clip->totalFrames(), 8); ++frame) {
        clip->gotoAndStop(frame);
        stage().advanceFrames(1);
    }
    clip->getBounds(clip);
    clip->removeFromParent();
}

} // namespace

int library(const std::uint8_t* data, std::size_t size)
{
    try {
        const Library file(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        play(file.createRoot());
        const QStringList names = file.names();
        for (const QString& name : names.mid(0, 16)) {
            const LibrarySymbol symbol = file.symbol(name);
            for (const auto& use : std::initializer_list<std::function<void()>>{
                     [&] { play(symbol.create()); }, [&] { symbol.createBitmapData(); }, [&] { symbol.soundPath(); },
                     [&] { symbol.fontFace(); }}) {
                try {
                    use();
                } catch (const LibraryError&) {
                }
                // Frees the pictures, which may be large, before the next is made.
                stage().settle();
            }
        }
    } catch (const LibraryError&) {
    }
    stage().settle();
    checkUncaughtErrors();
    return 0;
}

} // namespace vistrel::fuzz

VISTREL_FUZZ_ENTRY(vistrel::fuzz::library)
