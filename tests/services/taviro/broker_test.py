"""The classroom broker of vistrel-services on loopback, with python3-websockets as an independent peer."""

import asyncio
import json
import resource
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.parse
import urllib.request

import websockets

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "build/dev/bin/vistrel-services"
MiB = 1024 * 1024
TEACHER = {"users": [{"email": "ann@school.test", "name": "Ann", "password": "ann-secret", "type": "TEACHER",
                      "active": True, "acceptedTerms": True}]}


class Services:
    def __init__(self, descriptors=None):
        self.folder = tempfile.TemporaryDirectory()
        accounts = f"{self.folder.name}/accounts.json"
        with open(accounts, "w") as file:
            json.dump(TEACHER, file)
        self.process = subprocess.Popen([PROGRAM, "--data-dir", f"{self.folder.name}/data", "--port", "0",
                                         "--import", accounts],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        preexec_fn=lambda: descriptors and resource.setrlimit(
                                            resource.RLIMIT_NOFILE, (descriptors, descriptors)))
        origin = self.process.stdout.readline().decode().split("/preloader/")[0]
        self.host, port = origin.removeprefix("http://").rsplit(":", 1)
        self.port = int(port)
        self.url = f"ws://{self.host}:{self.port}/"

    def sign_in(self):
        """The board's HELLO details, with the sign-in of the teacher as every call of the board carries it."""
        form = urllib.parse.urlencode({"username": "ann@school.test", "password": "ann-secret"}).encode()
        with urllib.request.urlopen(f"http://{self.host}:{self.port}/user/login", form, timeout=20) as reply:
            result = json.load(reply)["result"]
        return {"name": "ZendrikVistrel", "assumedMaster": True, "user_id": result["id"], "user_key": result["key"]}

    def stop(self):
        self.process.terminate()
        log = self.process.communicate(timeout=20)[1].decode()
        self.folder.cleanup()
        # The sanitizers' reports end up here too.
        if self.process.returncode != 0 or "runtime error" in log:
            raise AssertionError(f"the services ended with {self.process.returncode}:\n{log}")
        return log


async def receive(link, timeout=30):
    return json.loads(await asyncio.wait_for(link.recv(), timeout))


async def receive_past_call_results(link, timeout=30):
    while (message := await receive(link, timeout))[0] == 50:
        pass
    return message


async def calling(link):
    """Calls as a board does every 3 s, so that a long wait of the test leaves its link as lively as a board's."""
    while True:
        await asyncio.sleep(3)
        await link.send(json.dumps([48, "p", {}, "ping", [None], {}]))


class BrokerTest(unittest.IsolatedAsyncioTestCase):
    def setUp(self):
        self.services = Services()
        self.hello_master = [1, "Taviro", self.services.sign_in()]
        self.log = ""

    def tearDown(self):
        self.log = self.services.stop()

    async def connect(self):
        return await websockets.connect(self.services.url, max_size=64 * MiB, origin="*")

    async def open_room(self):
        teacher = await self.connect()
        await teacher.send(json.dumps(self.hello_master))
        welcome = await receive(teacher)
        self.resume_key = welcome[2]["resumeKey"]
        await teacher.send(json.dumps([32, "r", {}, ""]))
        return teacher, welcome[1], (await receive(teacher))[2]

    async def join(self, name, code):
        pupil = await self.connect()
        await pupil.send(json.dumps([1, "Taviro", {"name": name}]))
        session = (await receive(pupil))[1]
        await pupil.send(json.dumps([32, "j", {}, code]))
        answer = await receive(pupil)
        self.assertEqual(answer[0], 33, answer)
        return pupil, session

    def test_handshake_reply_is_plain(self):
        with socket.create_connection((self.services.host, self.services.port)) as raw:
            raw.sendall(b"GET / HTTP/1.1\r\nHost: board\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        b"Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nOrigin: *\r\nSec-WebSocket-Version: 13\r\n\r\n")
            reply = b""
            while b"\r\n\r\n" not in reply:
                reply += raw.recv(1024)
        head = reply.split(b"\r\n\r\n")[0].decode()
        lines = head.split("\r\n")
        self.assertEqual(lines[0], "HTTP/1.1 101 Switching Protocols")
        headers = dict(line.split(": ", 1) for line in lines[1:])
        self.assertEqual(headers["Upgrade"], "websocket")
        self.assertEqual(headers["Connection"], "Upgrade")
        self.assertEqual(headers["Sec-WebSocket-Accept"], "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=")
        self.assertFalse(any(": " in value for value in headers.values()))
        self.assertLess(len(reply), 10240)

    async def test_a_lesson_on_the_wire(self):
        teacher, master, code = await self.open_room()
        self.assertRegex(code, r"^\d{8}$")
        ann, ann_id = await self.join("Ann", code[:4] + " " + code[4:])
        entered = await receive(teacher)
        self.assertEqual(entered[5]["subscription"], ann_id)

        # Fragments from the client are assembled, and pings between them answered.
        await ann.send(iter(['[16,"m",{},"tool",[],', '{"toolID":"genericInput","tag":"sun",', '"publish_id":1}]']))
        await asyncio.wait_for(await ann.ping(), 30)
        tool = await receive(teacher)
        self.assertEqual(tool[5], {"toolID": "genericInput", "tag": "sun", "publish_id": 1, "event": "tool",
                                   "name": "Ann", "sessionID": ann_id})

        await teacher.send(json.dumps([16, "a", {"subscriptions": [ann_id]}, "ack", [],
                                       {"publish_id": 1, "event": "ack"}]))
        self.assertEqual((await receive(ann))[5], {"publish_id": 1, "event": "ack"})
        await teacher.send(json.dumps([48, "p", {}, "ping", [None], {}]))
        self.assertEqual(await receive(teacher), [50, "p", {}])

        # The teacher's screen may be large; a pupil's message above 4 MiB ends that pupil's link only.
        picture = "x" * (8 * MiB)
        await teacher.send(json.dumps([16, "s", {}, "tool", [], {"toolID": "sendScreenApp", "bitmapData": picture}]))
        # Under the sanitizers on a busy machine the relay of 8 MiB can take a while; meanwhile the teacher's link
        # calls as a board's does, or its silence would end it.
        board = asyncio.create_task(calling(teacher))
        self.assertEqual(len((await receive(ann, 90))[5]["bitmapData"]), 8 * MiB)
        bob, bob_id = await self.join("Bob", code)
        self.assertEqual((await receive_past_call_results(teacher))[5]["subscription"], bob_id)
        await bob.send(json.dumps([16, "m", {}, "tool", [], {"value": "y" * (4 * MiB + 1)}]))
        with self.assertRaises(websockets.ConnectionClosed):
            await receive(bob, 90)
        self.assertEqual(bob.close_code, 1009)
        board.cancel()
        self.assertEqual((await receive_past_call_results(teacher))[5],
                         {"event": "disconnected", "name": "Bob", "subscription": bob_id})
        await ann.send(json.dumps([16, "m", {}, "tool", [], {"tag": "still here"}]))
        self.assertEqual((await receive_past_call_results(teacher))[5]["tag"], "still here")

        # Leaving as the board does: close for everybody, then UNSUBSCRIBE.
        await teacher.send(json.dumps([16, "c", {}, "controller", [], {"action": "close", "event": "controller"}]))
        self.assertEqual((await receive(ann))[5]["action"], "close")
        await teacher.send(json.dumps([34, code]))
        self.assertEqual(await receive(ann), [35, code])
        await ann.close()
        self.assertEqual(ann.close_code, 1000)
        await teacher.close()
        self.log = self.services.stop()
        self.services.stop = lambda: self.log
        self.assertIn(f"room opened {code}\n", self.log)
        self.assertIn(f"room closed {code}, ended by the teacher\n", self.log)

    async def test_a_teacher_who_drops_comes_back_to_the_same_room(self):
        teacher, master, code = await self.open_room()
        ann, ann_id = await self.join("Ann", code)
        await receive(teacher)
        await teacher.close()
        late = await self.connect()
        await late.send(json.dumps([1, "Taviro", {"name": "Cara"}]))
        await receive(late)
        await late.send(json.dumps([32, "j", {}, code]))
        self.assertEqual((await receive(late))[3], "error.router.no_master_connection")

        # A pupil knows the teacher's id, but not the key of its WELCOME.
        pupil = await self.connect()
        await pupil.send(json.dumps([1, "Taviro", {"name": "Ann", "assumedMaster": True, "session": master,
                                                   "connected": True}]))
        self.assertEqual((await receive(pupil))[3], "error.router.unregistered_procedure")

        again = await self.connect()
        resume = {"session": master, "connected": True, "resumeKey": self.resume_key}
        await again.send(json.dumps([1, "Taviro", self.hello_master[2] | resume]))
        self.assertEqual(await receive(again), [2, master, {"resumeKey": self.resume_key}])
        await ann.send(json.dumps([16, "m", {}, "tool", [], {"tag": "back"}]))
        self.assertEqual((await receive(again))[5]["tag"], "back")

        stranger = await self.connect()
        await stranger.send(json.dumps([1, "Taviro", self.hello_master[2] | {"session": "made-up", "connected": True}]))
        self.assertEqual((await receive(stranger))[3], "error.router.unregistered_procedure")

    async def test_strangers_neither_open_rooms_nor_stop_the_broker(self):
        stranger = await self.connect()
        await stranger.send(json.dumps([1, "Taviro", {"name": "T", "assumedMaster": True}]))
        self.assertEqual(await receive(stranger), [3, {}, "error.broker.not_signed_in"])

        teacher, master, code = await self.open_room()
        ann, ann_id = await self.join("Ann", code)
        await receive(teacher)
        # A message of 100,000 nested arrays is dropped unread.
        await ann.send('[16,"m",{},"tool",[],{"state":' + "[" * 100_000 + "]" * 100_000 + "}]")
        await ann.send(json.dumps([16, "m", {}, "tool", [], {"tag": "after"}]))
        self.assertEqual((await receive(teacher))[5]["tag"], "after")

        # A continuation whose length would wrap the message's size past zero ends that link alone, at once.
        with socket.create_connection((self.services.host, self.services.port)) as raw:
            raw.sendall(b"GET / HTTP/1.1\r\nHost: board\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        b"Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
            raw.sendall(b"\x01\x8e\0\0\0\0" + b"a" * 14 + b"\x80\xff" + (2**64 - 14).to_bytes(8, "big") + b"\0" * 4)
            raw.settimeout(10)
            reply = b""
            while chunk := raw.recv(4096):
                reply += chunk
        self.assertIn(b"\x88", reply.split(b"\r\n\r\n", 1)[1][:1])
        self.assertIn((1009).to_bytes(2, "big"), reply)
        await ann.send(json.dumps([16, "m", {}, "tool", [], {"tag": "still"}]))
        self.assertEqual((await receive(teacher))[5]["tag"], "still")

        # A link that has joined no group says little: a large message from it is refused as it begins, so that a
        # stranger's thousands of links hold no megabytes each.
        for hello in (None, [1, "Taviro", {"name": "Eve"}]):
            with socket.create_connection((self.services.host, self.services.port)) as raw:
                raw.sendall(b"GET / HTTP/1.1\r\nHost: board\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                            b"Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
                if hello:
                    text = json.dumps(hello).encode()
                    raw.sendall(bytes([0x81, 0x80 | len(text)]) + b"\0" * 4 + text)
                raw.sendall(b"\x81\xff" + MiB.to_bytes(8, "big") + b"\0" * 4 + b"[" * 1000)
                raw.settimeout(10)
                reply = b""
                while chunk := raw.recv(4096):
                    reply += chunk
            frames = reply.split(b"\r\n\r\n", 1)[1]
            while frames[0] != 0x88:
                frames = frames[2 + frames[1]:]
            self.assertEqual(frames[2:4], (1009).to_bytes(2, "big"), hello)
        await ann.send(json.dumps([16, "m", {}, "tool", [], {"state": "s" * MiB}]))
        self.assertEqual(len((await receive(teacher))[5]["state"]), MiB)


class FullTest(unittest.IsolatedAsyncioTestCase):
    async def test_past_its_bound_the_link_that_waited_longest_gives_way_and_boards_are_answered(self):
        # On a server whose system allows few descriptors, the bound on links stays below them: past it the link that
        # has waited longest for a group makes room for the newcomer, which is never refused while links wait.
        services = Services(descriptors=300)
        try:
            links = []
            for _ in range(300):
                links.append(await asyncio.wait_for(websockets.connect(services.url, origin="*"), 2))
            await asyncio.wait_for(links[0].wait_closed(), 10)
            self.assertEqual((links[0].close_code, links[0].close_reason),
                             (1008, "Too many links wait here for a group."))
            self.assertTrue(links[-1].open)
            self.assertTrue(services.sign_in()["user_key"])
            for link in links:
                await link.close()
        finally:
            services.stop()


if __name__ == "__main__":
    unittest.main()
