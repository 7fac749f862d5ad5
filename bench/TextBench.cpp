// Laying out a long wrapped text, plain and packed with emoji, as a field does after each key typed into it.
#include "platform/text/TextField.h"
#include "support/StageTest.h"

#include <benchmark/benchmark.h>

using namespace vistrel;

namespace {

constexpr int LENGTH = 40000;
constexpr int EMOJI = 4400;

/// Words with an emoji after each, of every kind: single, with a selector, joined, a flag, a keycap, a skin tone.
QString textWithEmoji(int count)
{
    const QStringList emoji{QString::fromUtf8("\xF0\x9F\x98\x80"),
                            QString::fromUtf8("\xE2\x9D\xA4\xEF\xB8\x8F"),
                            QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8F\xAB"),
                            QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"),
                            QString::fromUtf8("1\xEF\xB8\x8F\xE2\x83\xA3"),
                            QString::fromUtf8("\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD")};
    QString text;
    for (int index = 0; index < count; ++index)
        text += "Hi " + emoji.at(index % emoji.size()) + " ";
    while (text.size() < LENGTH)
        text += "Goed gedaan ";
    return text.left(LENGTH);
}

void measureLayout(benchmark::State& state, const QString& text)
{
    StageDriver driver({1920, 1080});
    const auto field = driver.show(make<TextField>(
        {.width = 800, .height = 600, .multiline = true, .wordWrap = true, .type = TextFieldType::Input}));
    bool even = false;
    for (auto _ : state) {
        // A changed character lays the whole text out again.
        even = !even;
        field->setText(text + (even ? "a" : "b"));
        benchmark::DoNotOptimize(field->textHeight());
    }
}

void layout_plain_text(benchmark::State& state)
{
    measureLayout(state, textWithEmoji(0));
}
BENCHMARK(layout_plain_text);

void layout_emoji_text(benchmark::State& state)
{
    measureLayout(state, textWithEmoji(EMOJI));
}
BENCHMARK(layout_emoji_text);

} // namespace
