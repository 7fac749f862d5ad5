/*
 * Runs a WebSocket server in a Python child process and learns of it solely through its standard
 * output. The constructor blocks until the first line, the port, has been read and cut from the
 * buffer. What follows in that buffer is one line for each finished connection, which log()
 * collects on demand.
 */
#include "Peers.h"

#include <stdexcept>

namespace vistrel {
namespace {

// An iterable given to send() goes out as one fragmented message. Standard output is a pipe here,
// so without flush=True Python would hold the lines back and the constructor would wait in vain.
const char* const PEER_SCRIPT = R"(
import asyncio, websockets

async def handle(ws):
    try:
        async for message in ws:
            if message == "fragments":
                await ws.send(iter(["\u00e9" * 5000, "b" * 5000, "end"]))
            elif message == "ping me":
                waiter = await ws.ping(b"peer")
                await asyncio.wait_for(waiter, 10)
                await ws.send("pong came")
            elif message == "close me":
                await ws.close(1000, "bye")
            else:
                await ws.send(message)
    except websockets.ConnectionClosed:
        pass
    print("closed", ws.close_code, ws.close_reason, flush=True)

async def main():
    async with websockets.serve(handle, "127.0.0.1", 0, max_size=None, ping_interval=None) as server:
        print("port", server.sockets[0].getsockname()[1], flush=True)
        await asyncio.Future()

asyncio.run(main())
)";

} // namespace

PythonPeer::PythonPeer()
{
    _process.start("/usr/bin/python3", {"-c", PEER_SCRIPT});
    // One read may bring part of a line, hence the loop; it also ends when the process exits or
    // stays silent for 20 seconds.
    while (!_output.contains('\n') && _process.waitForReadyRead(20'000))
        _output += _process.readAllStandardOutput();
    const QByteArray first = _output.left(_output.indexOf('\n'));
    _output.remove(0, first.size() + 1);
    if (!first.startsWith("port "))
        throw std::runtime_error("the peer did not start: " + _process.readAllStandardError().toStdString());
    _port = first.mid(5).toInt();
}

PythonPeer::~PythonPeer()
{
    _process.kill();
    _process.waitForFinished();
}

QStringList PythonPeer::log()
{
    _output += _process.readAllStandardOutput();
    QStringList lines = QString::fromUtf8(_output).split('\n');
    // Splitting "closed 1000 \n" gives that line and an empty piece. The last piece is empty or a
    // line still being written, so it is dropped.
    lines.removeLast();
    return lines;
}

} // namespace vistrel
