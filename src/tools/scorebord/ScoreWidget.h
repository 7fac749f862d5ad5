#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class MovieClip;
class TextField;

/// One team's board: an editable team name, the score, and a plus and a minus button that change it by one.
class ScoreWidget final : public Sprite, public virtual IActivateListeners, public IDestroyableComponent {
public:
    /// The picture holds `scoreMin`, `scorePlus`, `colors` (a frame for each team) and `board.digitalText` with the
    /// fields `scoreText` and `teamText`.
    explicit ScoreWidget(Ref<MovieClip> picture);

    void setScore(int score);
    int score() const { return _score; }
    void setTeamText(const QString& text);
    QString teamText() const;
    void setBorderFrame(int frame);
    void activateListeners(bool state) override;
    QJsonObject saveState() const;
    void destroy() override;

    const Ref<MovieClip>& picture() const { return _picture; }

private:
    void plus(MouseEvent& event);
    void minus(MouseEvent& event);
    void fitTeamText();

    Ref<MovieClip> _picture;
    Ref<TextField> _scoreText;
    Ref<TextField> _teamText;
    int _score = 0;
    /// The size the picture gives the digits.
    double _scoreSize = 110;
    double _scoreTop = 0;
    /// The size and place the picture gives the team name.
    double _teamSize = 30;
    double _teamTop = 0;
};

} // namespace vistrel
