#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class Shape;
class TextField;

/// A word in the school face with an empty box where its missing letters go, which showWord() fills with the right
/// letters in green. Its x is the middle of the word.
class dropContainer final : public Sprite {
public:
    dropContainer();

    /// The word with one "_".
    void setWoord(const QString& word);
    const QString& goodValue() const { return _goodValue; }
    void setGoodValue(const QString& value) { _goodValue = value; }
    /// The spellings offered for the gap: the empty box is as wide as the widest, so its width tells nothing.
    void setOptions(QStringList options) { _options = std::move(options); }
    void showWord();
    /// Whether the gap is filled.
    bool filled() const { return _filled; }
    /// What it shows, with the gap as "_" until it is filled.
    QString shownText() const;

    void destroy() override;

private:
    void layout();

    QString _word;
    QString _goodValue;
    QStringList _options;
    bool _filled = false;
    Ref<TextField> _before;
    Ref<TextField> _gap;
    Ref<TextField> _after;
    Ref<Shape> _box;
};

} // namespace vistrel
