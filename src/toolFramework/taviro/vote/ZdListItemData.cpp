#include "toolFramework/taviro/vote/ZdListItemData.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/TextUtils.h"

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
    _data = addChild(make<TextField>(
        {.format = right, .width = dataWidth, .height = size.height() - TEXT_Y, .mouseEnabled = false}));
    _data->setPosition(size.width() - dataWidth - MARGIN, TEXT_Y);
    // So does a long answer, which would otherwise be cut through a letter at the row's edge.
    TextUtils::fitWithEllipsis(*_data, data.title);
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
    // A long name ends in "…" before the answer rather than in half a letter.
    TextUtils::fitWithEllipsis(*_name, _fullName);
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
