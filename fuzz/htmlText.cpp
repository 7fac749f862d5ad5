// The markup of a text field: read, laid out, written and read again, which must keep the text.
#include "fuzz/FuzzSupport.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"

#include <iostream>

namespace vistrel::fuzz {

int htmlText(const std::uint8_t* data, std::size_t size)
{
    static const Ref<TextField> field = [] {
        const auto made = stage().show(make<TextField>(TextField::Options{
            .width = 300, .height = 200, .multiline = true, .wordWrap = true, .type = TextFieldType::Input}));
        return made;
    }();
    field->setCondenseWhite(size % 2 == 1);
    field->setHtmlText(text(data, size));
    const QString plain = field->text();
    const QString written = field->htmlText();
    for (int line = 0; line < std::min(field->numLines(), 50); ++line)
        field->getLineText(line);
    for (int index = 0; index < std::min<int>(field->length(), 50); ++index)
        field->getCharBoundaries(index);
    field->getCharIndexAtPoint(40, 30);
    // Condensing white space loses what it condenses, so what was written is read back without it.
    field->setCondenseWhite(false);
    field->setHtmlText(written);
    if (field->text() != plain) {
        std::cerr << "Written markup reads back as another text:\n" << written.toStdString() << std::endl;
        std::abort();
    }
    stage().settle();
    checkUncaughtErrors();
    return 0;
}

} // namespace vistrel::fuzz

VISTREL_FUZZ_ENTRY(vistrel::fuzz::htmlText)
