#include "platform/text/detail/EmojiPictures.h"

#include "platform/text/detail/Faces.h"

#include <QCoreApplication>
#include <QHash>
#include <QTextLayout>

namespace vistrel::text {

namespace {

constexpr std::size_t MOST_PICTURES = 2048;
constexpr double ENDLESS = 1e6;
constexpr char16_t PICTURE_SELECTOR = 0xFE0F, JOINER = 0x200D, KEYCAP = 0x20E3;

QHash<QString, std::shared_ptr<const EmojiPicture>>& kept()
{
    static QHash<QString, std::shared_ptr<const EmojiPicture>> pictures = [] {
        // Fonts must be let go of while the application still lives.
        qAddPostRoutine([] { kept().clear(); });
        return QHash<QString, std::shared_ptr<const EmojiPicture>>();
    }();
    return pictures;
}

EmojiPicture shape(QString emoji)
{
    // The face has no glyph for the picture selector, so the selector inside a keycap or a joined emoji would come
    // from another face and cut the sequence in two pictures. The joiner, which the face has and passes over, holds
    // its place.
    for (qsizetype i = 0; i + 1 < emoji.size(); ++i) {
        if (emoji.at(i) == PICTURE_SELECTOR && (emoji.at(i + 1) == JOINER || emoji.at(i + 1) == KEYCAP))
            emoji[i] = QChar(JOINER);
    }
    QFont font = withEmojiFace(QFont());
    font.setPixelSize(int(EmojiPicture::SIZE));
    QTextLayout shaper(emoji, font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    shaper.setTextOption(option);
    shaper.beginLayout();
    QTextLine line = shaper.createLine();
    line.setLineWidth(ENDLESS);
    shaper.endLayout();
    EmojiPicture picture{.advance = line.horizontalAdvance()};
    for (QGlyphRun run : line.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= line.ascent();
        run.setPositions(positions);
        picture.runs.append(run);
    }
    return picture;
}

} // namespace

std::shared_ptr<const EmojiPicture> emojiPicture(const QString& emoji)
{
    auto& pictures = kept();
    if (const auto found = pictures.constFind(emoji); found != pictures.cend())
        return *found;
    if (std::size_t(pictures.size()) >= MOST_PICTURES)
        pictures.clear();
    return *pictures.insert(emoji, std::make_shared<const EmojiPicture>(shape(emoji)));
}

} // namespace vistrel::text
