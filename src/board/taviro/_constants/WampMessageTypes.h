#pragma once

namespace vistrel::WampMessageTypes {

// The codes of the broker's messages, element 0 of every array.

/// The interceptors that see every message; also a received message that carries nothing to act on.
inline constexpr int ALL = 0;
inline constexpr int HELLO = 1;
inline constexpr int WELCOME = 2;
inline constexpr int ABORT = 3;
inline constexpr int CHALLENGE = 4;
inline constexpr int AUTHENTICATE = 5;
inline constexpr int GOODBYE = 6;
/// The broker could not be reached.
inline constexpr int CONNECTIONERROR = 71;
inline constexpr int ERROR = 8;
inline constexpr int PUBLISH = 16;
inline constexpr int PUBLISHED = 17;
inline constexpr int SUBSCRIBE = 32;
inline constexpr int SUBSCRIBED = 33;
inline constexpr int UNSUBSCRIBE = 34;
inline constexpr int UNSUBSCRIBED = 35;
inline constexpr int EVENT = 36;
inline constexpr int CALL = 48;
inline constexpr int CALLCANCEL = 49;
inline constexpr int CALLRESULT = 50;
inline constexpr int REGISTER = 64;
inline constexpr int REGISTERED = 65;
inline constexpr int UNREGISTER = 66;
inline constexpr int UNREGISTERED = 67;
inline constexpr int INVOCATION = 68;
inline constexpr int INTERRUPT = 69;
inline constexpr int YIELD = 70;

} // namespace vistrel::WampMessageTypes
