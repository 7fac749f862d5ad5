#pragma once

#include "platform/library/MovieClip.h"

namespace vistrel {

class MouseEvent;

/// One traffic light: the behaviour of a light drawn in the library, with the lamps "red", "orange" and "green" of
/// two frames each (off, on). Pressing a lamp lights it and puts the others out; the state names the lit lamp.
class Stoplicht final : public virtual Object {
public:
    static constexpr const char* LAMPS[] = {"red", "orange", "green"};

    /// Takes over the drawn light, which then shows green.
    explicit Stoplicht(const Ref<MovieClip>& light);

    const QString& state() const { return _state; }
    /// Keeps the text; a text that names no lamp leaves all three off.
    void setLightsTo(const QString& state);
    Ref<MovieClip> clip() const { return _light; }
    void destroy();

private:
    void pressed(MouseEvent& event);

    Ref<MovieClip> _light;
    QString _state;
};

} // namespace vistrel
