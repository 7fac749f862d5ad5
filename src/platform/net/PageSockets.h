#pragma once

namespace vistrel {

/// The hosting page's WebSockets: the page functions "taviroSocketOpen" (name, address), "taviroSocketSend" (name,
/// text) and "taviroSocketClose" (name). The page reports to the program's function of that name with ["open"],
/// ["message", text] and ["closed"], each on a turn of its own.
class PageSockets {
public:
    /// For the host, once the page is attached.
    static void define();
};

} // namespace vistrel
