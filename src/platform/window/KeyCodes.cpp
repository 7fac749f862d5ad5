/*
 * Turns a Qt key into a virtual-key code, trying ranges first and tables after. Digits, letters
 * and function keys are computed, then come the keypad's signs, and last the named keys and
 * punctuation. The order matters because a sign such as '+' stands in both tables, and the keypad
 * modifier tells which one is meant.
 */
#include "platform/window/KeyCodes.h"

#include "platform/events/InputEvents.h"

namespace vistrel {

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    using namespace Keyboard;
    static const std::map<int, int> keypad{{'*', NUMPAD_MULTIPLY}, {'+', NUMPAD_ADD},     {'-', NUMPAD_SUBTRACT},
                                           {'.', NUMPAD_DECIMAL},  {',', NUMPAD_DECIMAL}, {'/', NUMPAD_DIVIDE}};
    // The two signs that share a key on a US keyboard share a code, so ';' and ':' both give
    // SEMICOLON.
    static const std::map<int, int> named{{Qt::Key_Backspace, BACKSPACE},
                                          {Qt::Key_Tab, TAB},
                                          {Qt::Key_Backtab, TAB},
                                          {Qt::Key_Return, ENTER},
                                          {Qt::Key_Enter, ENTER},
                                          {Qt::Key_Shift, SHIFT},
                                          {Qt::Key_Control, CONTROL},
                                          {Qt::Key_Alt, ALTERNATE},
                                          {Qt::Key_CapsLock, CAPS_LOCK},
                                          {Qt::Key_Escape, ESCAPE},
                                          {Qt::Key_Space, SPACE},
                                          {Qt::Key_PageUp, PAGE_UP},
                                          {Qt::Key_PageDown, PAGE_DOWN},
                                          {Qt::Key_End, END},
                                          {Qt::Key_Home, HOME},
                                          {Qt::Key_Left, LEFT},
                                          {Qt::Key_Up, UP},
                                          {Qt::Key_Right, RIGHT},
                                          {Qt::Key_Down, DOWN},
                                          {Qt::Key_Insert, INSERT},
                                          {Qt::Key_Delete, DELETE},
                                          {Qt::Key_Back, BACK},
                                          {';', SEMICOLON},
                                          {':', SEMICOLON},
                                          {'=', EQUAL},
                                          {'+', EQUAL},
                                          {',', COMMA},
                                          {'<', COMMA},
                                          {'-', MINUS},
                                          {'_', MINUS},
                                          {'.', PERIOD},
                                          {'>', PERIOD},
                                          {'/', SLASH},
                                          {'?', SLASH}};

    const bool onKeypad = modifiers.testFlag(Qt::KeypadModifier);
    // Qt's digit keys equal their character codes, so '7' gives 55 on the main row and NUMPAD_0 +
    // 7 on the keypad.
    if (qtKey >= '0' && qtKey <= '9')
        return onKeypad ? NUMPAD_0 + qtKey - '0' : qtKey;
    if (qtKey >= 'A' && qtKey <= 'Z')
        return qtKey;
    // Needs both sets of codes to run without gaps: Key_F5 becomes F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F15)
        return F1 + qtKey - Qt::Key_F1;
    if (onKeypad && keypad.contains(qtKey))
        return keypad.at(qtKey);
    // Keypad keys that are not in its own table end here too: its Enter gives ENTER, and with Num
    // Lock off its arrows give the arrow codes.
    return named.contains(qtKey) ? named.at(qtKey) : 0;
}

} // namespace vistrel
