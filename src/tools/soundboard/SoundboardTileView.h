#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/soundboard/SoundboardWord.h"

namespace vistrel {

class SoundboardDocClass_585;
class SoundboardTile;
class TextField;
class ZdButton;

/// The enlarged tile over the board: the letter large, the word in parts with a bar under each marked part, and
/// buttons to hear the sound again and to close.
class SoundboardTileView final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr QSizeF SIZE{274, 262};

    explicit SoundboardTileView(SoundboardDocClass_585& soundboard);

    void selectTile(const Ref<SoundboardTile>& tile, bool wordVisible);
    /// Fades the word and its bars in or out over 0.3 s; without them the letter stands lower.
    void toggleWord(bool visible);
    const Ref<SoundboardTile>& selectedTile() const { return _selectedTile; }
    const Ref<TextField>& letterField() const { return _letter; }
    /// The parts of the word, left to right.
    const std::vector<Ref<TextField>>& parts() const { return _parts; }
    /// Under the marked parts, left to right.
    const std::vector<Ref<Sprite>>& bars() const { return _bars; }
    void destroy() override;

private:
    /// Sets the parts side by side and gives where the next would begin.
    double layOut(const std::vector<WordPart>& word, double size);
    double letterY(bool wordVisible) const;
    void clearWord();

    Weak<SoundboardDocClass_585> _soundboard;
    Ref<SoundboardTile> _selectedTile;
    Ref<ZdButton> _replayButton, _closeButton;
    Ref<TextField> _letter;
    Ref<Sprite> _wordRow;
    std::vector<Ref<TextField>> _parts;
    std::vector<Ref<Sprite>> _bars;
    bool _wordVisible = true;
};

} // namespace vistrel
