#include "toolFramework/taviro/vote/ZdListItemData.h"

#include "core/style/BaseStyles.h"

#include <QTextBoundaryFinder>

namespace vistrel {

namespace {

constexpr double MARGIN = 4, TEXT_Y = 2, DATA_SHARE = 0.45;

} // namespace

ZdListItemData::ZdListItemData(QSizeF size, int index, const ListItemData& data) : ZdListItem(size, index)
{
    const TextFormat format{
        .font = BaseStyles::defaultFont, .size = BaseStyles::fontSize12, .color = BaseStyles::colorBlue};
    const double dataWidth = std::round(size.width() * DATA_SHARE);
    // The name gets the room that the answer leaves.
    _name = addChild(make<TextField>({.format = format,
                                      .width = size.width() - dataWidth - 3 * MARGIN,
                                      .height = size.height() - TEXT_Y,
                                      .mouseEnabled = false}));
    _name->setPosition(MARGIN, TEXT_Y);
    setText(data.text);
    TextFormat right = format;
    right.align = TextAlign::Right;
    right.bold = false;
    _data = addChild(make<TextField>({.text = data.title,
                                      .format = right,
                                      .width = dataWidth,
                                      .height = size.height() - TEXT_Y,
                                      .mouseEnabled = false}));
    _data->setPosition(size.width() - dataWidth - MARGIN, TEXT_Y);
}

QString ZdListItemData::text() const
{
    return _fullName;
}

void ZdListItemData::setText(const QString& text)
{
    _fullName = text;
    showName();
}

QString ZdListItemData::shownText() const
{
    return _name->text();
}

void ZdListItemData::showName()
{
    // A long name is shortened letter by letter, so that it ends in "…" before the answer rather than in half a letter.
    // A letter is what the reader sees as one: a flag or an accented letter is never cut through.
    _name->setText(_fullName);
    const double room = _name->width() - 2 * TextField::GUTTER;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, _fullName);
    letters.toEnd();
    for (qsizetype end = letters.toPreviousBoundary(); end > 0 && _name->textWidth() > room;
         end = letters.toPreviousBoundary())
        _name->setText(_fullName.left(end).trimmed() + QChar(0x2026));
}

QString ZdListItemData::data() const
{
    return _data->text();
}

void ZdListItemData::draw(State)
{
    drawRow(BaseStyles::colorWhite, BaseStyles::colorBlue, BaseStyles::colorBlue_15);
}

} // namespace vistrel
