#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QStringList>

namespace vistrel {

class AssetLibraryLoader;
class LanguageObject;
class MovieClip;
class TextField;
class ZdLabelH1;

/// Columns of five word cards, four from one spelling list and one from the other; the class finds the odd one. A
/// right press gives the card a green halo, a wrong one a red halo, and a score counts both.
class woordZoekVerschil final : public virtual IDestroyableComponent, public virtual IActivateListeners {
public:
    static constexpr double WIDGET_WIDTH = 850;
    static constexpr double COLUMN_SPACING = 30;
    static constexpr int WORDS_PER_COLUMN = 4;

    woordZoekVerschil(const Ref<AssetLibraryLoader>& library, const Ref<LanguageObject>& lang);

    /// False, with a message in place of the columns, for lists that cannot be dealt: fewer than two, or one of the
    /// first two with fewer than four words.
    bool setWordLists(const std::vector<QStringList>& lists);
    const std::vector<QStringList>& wordLists() const { return _wordLists; }
    Ref<Sprite> getWidget() const { return _container; }
    void fadeIn();
    void setupNextQuiz();
    void generateLayout();
    bool scoreVisible() const { return _scoreVisible; }
    void setScoreVisible(bool visible);

    int goed() const { return _goed; }
    int fout() const { return _fout; }
    const std::vector<Ref<MovieClip>>& columns() const { return _myColumns; }
    /// Whether the card holds the odd word.
    bool isOdd(const Ref<DisplayObject>& card) const;

    void activateListeners(bool state) override {}
    void destroy() override;

private:
    struct Entry {
        QString word;
        bool state = false;
    };

    /// A dealt card and its flags.
    struct Card {
        Ref<MovieClip> clip;
        bool whatAreWe = false;
        bool clicked = false;
    };

    void fillColumn(const Ref<MovieClip>& column, const std::vector<Entry>& entries);
    void clearColumn(const Ref<MovieClip>& column);
    void showState(MovieClip* card);
    void writeScore();

    Ref<AssetLibraryLoader> _library;
    Ref<LanguageObject> _lang;
    Ref<Sprite> _container = make<Sprite>();
    std::vector<QStringList> _wordLists;
    int _listCount = 0;
    std::vector<Ref<MovieClip>> _myColumns;
    std::vector<Card> _cards;
    int _goed = 0;
    int _fout = 0;
    bool _scoreVisible = false;
    Ref<ZdLabelH1> _title;
    Ref<TextField> _goodLabel;
    Ref<TextField> _wrongLabel;
    Ref<TextField> _message;
};

} // namespace vistrel
