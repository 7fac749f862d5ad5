#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class TextField;

/// A letter tile of the soundboard: the letter at the top and under it the word, whose marked parts are underlined.
class SoundboardTile final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr QSizeF SIZE{87, 83};
    static constexpr Rgb FILL = 0xE9F0F7, HOVER_FILL = 0xC8D9EB, OUTLINE = 0x2266AF;

    SoundboardTile(const QString& letter, const QString& word, const QString& soundName);

    QString letter;
    QString word;
    QString soundName;

    /// Fades the word in or out over 0.3 s; without it the letter stands in the middle of the tile.
    void toggleWord(bool visible);
    void setBackgroundColor(Rgb color);
    const Ref<TextField>& letterField() const { return _letter; }
    const Ref<TextField>& wordField() const { return _word; }
    void destroy() override;

private:
    double letterY(bool wordVisible) const;

    Ref<TextField> _letter;
    Ref<TextField> _word;
};

} // namespace vistrel
