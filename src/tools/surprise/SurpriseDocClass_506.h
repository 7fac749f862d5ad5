#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class Mp3Player;
class TextField;
class XRow;
class ZdButton;
class ZdInputField;
class ZdSimplePageManager;
class confettie;

/// Picks pupils by chance: the teacher types their names, separated by commas, and every name hides in one of the
/// wrapped presents that lie in four rows. A tapped present bursts into confetti to applause, shows its name on the
/// card and fades away; the next can be opened once it has gone.
class SurpriseDocClass_506 final : public ToolAppBase {
public:
    static constexpr int NAMES_PAGE = 0;
    static constexpr int PRESENTS_PAGE = 1;

    SurpriseDocClass_506();

    QString saveState() override;
    void destroy() override;

    int page() const;
    const QStringList& names() const { return _namen; }
    /// The presents that lie on the page, hidden ones too, in the order in which they were laid out.
    std::vector<Ref<MovieClip>> presents() const;
    QString nameOf(const Ref<MovieClip>& present) const;
    bool pakjesClickable() const { return _pakjesClickable; }
    const Ref<TextField>& cardText() const { return _cardText; }
    const Ref<confettie>& confetti() const { return _confetti; }

private:
    struct Pakje {
        Ref<MovieClip> clip;
        QString kindNaam;
    };

    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void gotoPage(int page);
    void startApp();
    void placePakjes();
    void removePakjes();
    void opnieuwNeerleggen();
    void showName(MouseEvent& event);
    /// A long name is set smaller, about the card's middle line, rather than cut off at the card's edge.
    void showOnCard(const QString& name);
    void askAgain();
    void askNames();
    void alert(const char* question, std::vector<std::pair<const char*, Callback<void()>>> answers);

    QStringList _namen;
    QString _loadedText;
    bool _pakjesClickable = true;

    Ref<ZdSimplePageManager> _pages;
    Ref<MovieClip> _background;
    Ref<Sprite> _namesPage;
    Ref<Sprite> _presentsPage;
    Ref<MovieClip> _panel;
    Ref<ZdInputField> _namesField;
    Ref<ZdButton> _startButton;
    Ref<Sprite> _presentsLayer;
    Ref<confettie> _confetti;
    Ref<MovieClip> _card;
    Ref<TextField> _cardText;
    /// Where the card's text stands, and how large it is, at its full size.
    double _cardTextY = 0;
    double _cardTextSize = 48;
    std::vector<Pakje> _pakjes;
    Ref<Mp3Player> _applause;
    Ref<XRow> _menuRow;
};

} // namespace vistrel
