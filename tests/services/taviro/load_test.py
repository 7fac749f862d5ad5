"""A school's load on the services, on loopback: thousands of pupils' links in hundreds of groups, tool messages both
ways, a school whose classes all come from one address (its NAT or a tunnel), a class that joins within a second while
its board sends screens, and one device opening links as fast as it can, while boards sign in, list their files and
save.

    load_test.py PROGRAM [--full]

The short form (the default, for the test suite) holds 1,000 links and sends for 10 seconds; --full holds 10,000 links
(300 groups of 33 pupils) and sends for a minute, and first floods the services with connections that never finish a
head, at their bound, and judges what memory they keep after it. Pupils come through a proxy on loopback, each device with an address
of its own in X-Forwarded-For, as behind the school's TLS proxy. Prints the figures and fails when a bound is missed.
"""

import asyncio
import json
import multiprocessing
import os
import resource
import selectors
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request
import uuid

import websockets

FULL = "--full" in sys.argv
PROGRAM = next((a for a in sys.argv[1:] if not a.startswith("--")), "build/release/bin/vistrel-services")
GROUPS, PUPILS, SECONDS = (300, 33, 60) if FULL else (30, 33, 10)
# A school behind one address: its classes and their pupils.
SCHOOL_CLASSES, SCHOOL_CLASS = (40, 25) if FULL else (10, 25)
SCHOOL_ADDRESS = "10.200.0.1"
# What one source may hold short of a group: far above a school's pupils on the pupils' page at once.
WAITING_PER_SOURCE = 2000
RATE = 1000  # tool messages a second each way
TEACHER = {"users": [{"email": "ann@school.test", "name": "Ann", "password": "ann-secret", "type": "TEACHER",
                      "active": True, "acceptedTerms": True}]}
# The boards' calls are judged in the full form, against a release build; the short form runs in the test suite, often
# under the sanitizers, where they only show.
BOARD_BOUND = 0.5 if FULL else float("inf")


class Services:
    def __init__(self):
        self.folder = tempfile.TemporaryDirectory()
        accounts = os.path.join(self.folder.name, "accounts.json")
        with open(accounts, "w") as file:
            json.dump(TEACHER, file)
        # The services take a free port themselves and name it. The proxy of the school is on this machine: its
        # forwarded addresses are believed from loopback, which is named. The broker is reached at the services' own
        # address, the one by which the boards come.
        self.process = subprocess.Popen(
            [PROGRAM, "--data-dir", os.path.join(self.folder.name, "data"), "--port", "0", "--import", accounts,
             "--trusted-proxy", "127.0.0.1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.origin = self.process.stdout.readline().split("/preloader/")[0]
        self.url = self.origin.replace("http:", "ws:", 1) + "/"

    def status(self):
        with open(f"/proc/{self.process.pid}/status") as file:
            fields = dict(line.split(":", 1) for line in file)
        return {"memory MB": int(fields["VmRSS"].split()[0]) // 1024, "threads": int(fields["Threads"]),
                "descriptors": len(os.listdir(f"/proc/{self.process.pid}/fd"))}

    def connection_bound(self):
        """The connections the services hold at once: 40,000, or the open files that the system allows them less
        100, as they take it when they start."""
        with open(f"/proc/{self.process.pid}/limits") as file:
            files = next(line.split()[3] for line in file if line.startswith("Max open files"))
        return 40_000 if files == "unlimited" else min(40_000, int(files) - 100)

    def stop(self):
        self.process.terminate()
        self.process.wait(30)
        self.folder.cleanup()


def timed(function):
    start = time.monotonic()
    result = function()
    return time.monotonic() - start, result


def http(origin, path, fields=None, body=None, headers=None):
    data = body if body is not None else (urllib.parse.urlencode(fields).encode() if fields is not None else None)
    request = urllib.request.Request(origin + path, data=data, headers=headers or {})
    with urllib.request.urlopen(request, timeout=30) as reply:
        return json.load(reply)


def board_calls(origin, rounds=3):
    """What a board does while the school is busy: signs in, lists its files and saves a lesson; the median seconds of
    each over a few rounds, since the machine may be busy with more than this test."""
    took = [one_board_call(origin) for _ in range(rounds)]
    return {name: statistics.median(times[0][name] for times in took) for name in took[0][0]}, took[0][1]


def one_board_call(origin):
    took_in, login = timed(lambda: http(origin, "/user/login", {"username": "ann@school.test",
                                                                 "password": "ann-secret"}))
    user = login["result"]
    sign = f"user_id={user['id']}&user_key={urllib.parse.quote(user['key'])}"
    took_list, _ = timed(lambda: http(origin, f"/en_GB/file/folder?key=HOME&{sign}"))
    boundary = uuid.uuid4().hex
    parts = b""
    for name, value in {"user_id": str(user["id"]), "user_key": user["key"], "title": "Sums", "key": "HOME",
                        "file_type_id": "1"}.items():
        parts += f'--{boundary}\r\nContent-Disposition: form-data; name="{name}"\r\n\r\n{value}\r\n'.encode()
    parts += (f'--{boundary}\r\nContent-Disposition: form-data; name="file"; filename="file_data"\r\n'
              f"Content-Type: application/octet-stream\r\n\r\n").encode() + os.urandom(200_000) + b"\r\n"
    parts += f"--{boundary}--\r\n".encode()
    took_save, saved = timed(lambda: http(origin, "/en_GB/file/save", body=parts,
                                          headers={"Content-Type": f"multipart/form-data; boundary={boundary}"}))
    assert saved["success"], saved
    return {"sign in": took_in, "list": took_list, "save": took_save}, user


async def receive(link, timeout=30):
    return json.loads(await asyncio.wait_for(link.recv(), timeout))


async def connect(url, address=None):
    headers = {"X-Forwarded-For": address} if address else {}
    return await websockets.connect(url, extra_headers=headers, ping_interval=None, max_size=2 ** 24,
                                    open_timeout=60, close_timeout=5)


class Group:
    def __init__(self):
        self.pupils = []  # (link, session)
        self.arrived = {}  # sender → list of (sequence, latency)


async def open_group(services, user, index):
    group = Group()
    group.board = await connect(services.url)
    await group.board.send(json.dumps([1, "Taviro", {"name": "ZendrikVistrel", "assumedMaster": True,
                                                     "user_id": user["id"], "user_key": user["key"]}]))
    await receive(group.board)
    await group.board.send(json.dumps([32, "r", {}, ""]))
    group.code = (await receive(group.board))[2]
    for pupil in range(PUPILS):
        address = f"10.{index // 200}.{index % 200}.{pupil + 1}"
        link = await connect(services.url, address)
        await link.send(json.dumps([1, "Taviro", {"name": f"P{pupil}"}]))
        session = (await receive(link))[1]
        await link.send(json.dumps([32, "j", {}, group.code]))
        reply = await receive(link)
        assert reply[0] == 33, reply
        group.pupils.append((link, session))
    entered = 0
    while entered < PUPILS:
        if (await receive(group.board))[5].get("event") == "subscribed":
            entered += 1
    return group


async def listen(link, group, sender_of):
    try:
        async for text in link:
            message = json.loads(text)
            if message[0] != 36:
                continue
            body = message[5]
            if "sent" in body:
                group.arrived.setdefault(sender_of(body), []).append((body["n"], time.monotonic() - body["sent"]))
    except websockets.ConnectionClosed:
        pass


async def traffic(groups):
    """RATE messages a second from pupils to their teachers and as many from teachers to pupils."""
    tasks = []
    for group in groups:
        tasks.append(asyncio.create_task(listen(group.board, group, lambda body: body["sessionID"])))
        for link, session in group.pupils:
            tasks.append(asyncio.create_task(listen(link, group, lambda body: ("board", body["to"]))))
    pupils = [(group, link, session) for group in groups for link, session in group.pupils]
    sent = {}
    start = time.monotonic()
    ticks = SECONDS * 100
    for tick in range(ticks):
        for turn in range(RATE // 100):
            group, link, session = pupils[(tick * RATE // 100 + turn) % len(pupils)]
            n = sent[session] = sent.get(session, 0) + 1
            await link.send(json.dumps([16, "m", {}, "tool", [], {"toolID": "x", "n": n, "sent": time.monotonic()}]))
            board = groups[(tick * RATE // 100 + turn) % len(groups)]
            target = board.pupils[(tick + turn) % PUPILS][1]
            n = sent[("board", target)] = sent.get(("board", target), 0) + 1
            await board.board.send(json.dumps([16, "t", {"subscriptions": [target]}, "tool", [],
                                               {"toolID": "x", "n": n, "sent": time.monotonic(), "to": target}]))
        delay = start + (tick + 1) / 100 - time.monotonic()
        if delay > 0:
            await asyncio.sleep(delay)
    # What is still on its way may take a while on a busy machine; only what has not come within the minute is lost.
    expected = sum(sent.values())
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        arrived = sum(len(times) for group in groups for times in group.arrived.values())
        if arrived >= expected:
            break
        await asyncio.sleep(0.2)
    for task in tasks:
        task.cancel()
    return sent


def judge(groups, sent):
    latencies = []
    lost = disordered = 0
    for group in groups:
        for sender, arrived in group.arrived.items():
            sequence = [n for n, _ in arrived]
            disordered += sequence != sorted(sequence)
            latencies += [latency for _, latency in arrived]
    expected = sum(sent.values())
    lost = expected - len(latencies)
    latencies.sort()
    return {"messages": expected, "lost": lost, "out of order": disordered,
            "median ms": round(statistics.median(latencies) * 1000, 2),
            "p99 ms": round(latencies[int(len(latencies) * 0.99)] * 1000, 2)}


async def school_behind_one_address(services, user):
    """The classes of a school, all from one address, join their teachers' groups at once, and each pupil answers."""
    boards = []
    for _ in range(SCHOOL_CLASSES):
        board = await connect(services.url)
        await board.send(json.dumps([1, "Taviro", {"name": "ZendrikVistrel", "assumedMaster": True,
                                                   "user_id": user["id"], "user_key": user["key"]}]))
        await receive(board)
        await board.send(json.dumps([32, "r", {}, ""]))
        boards.append((board, (await receive(board))[2]))

    async def pupil(code, name):
        link = await connect(services.url, SCHOOL_ADDRESS)
        await link.send(json.dumps([1, "Taviro", {"name": name}]))
        await receive(link)
        await link.send(json.dumps([32, "j", {}, code]))
        reply = await receive(link)
        if reply[0] == 33:
            await link.send(json.dumps([16, "m", {}, "tool", [], {"toolID": "voteApp", "answer": name}]))
        return link, reply

    start = time.monotonic()
    joined = await asyncio.gather(*(pupil(code, f"Pupil {n}") for _, code in boards for n in range(SCHOOL_CLASS)),
                                  return_exceptions=True)
    took = time.monotonic() - start
    answers = 0
    for board, _ in boards:
        heard = set()
        try:
            while len(heard) < SCHOOL_CLASS:
                body = (await receive(board, 30))[5]
                if body.get("toolID") == "voteApp":
                    heard.add(body["answer"])
        except asyncio.TimeoutError:
            pass
        answers += len(heard)
    links = [result[0] for result in joined if not isinstance(result, Exception)]
    figures = {"pupils": SCHOOL_CLASSES * SCHOOL_CLASS,
               "joined": sum(1 for result in joined if not isinstance(result, Exception) and result[1][0] == 33),
               "answers heard": answers, "seconds": round(took, 1)}
    await asyncio.gather(*(link.close() for link in links), *(board.close() for board, _ in boards))
    return figures


async def class_during_the_send_screen(services, user, pupils=30):
    """A board sends its page twice a second while a class behind one address joins within a second; every pupil gets
    in, and each is sent the latest page."""
    board = await connect(services.url)
    await board.send(json.dumps([1, "Taviro", {"name": "ZendrikVistrel", "assumedMaster": True,
                                               "user_id": user["id"], "user_key": user["key"]}]))
    await receive(board)
    await board.send(json.dumps([32, "r", {}, ""]))
    code = (await receive(board))[2]
    screen = "x" * (1024 * 1024)
    sending = True

    async def send_screens():
        n = 0
        while sending:
            n += 1
            await board.send(json.dumps([16, "s", {}, "tool", [], {"toolID": "sendScreenApp", "n": n,
                                                                   "bitmapData": screen}]))
            await asyncio.sleep(0.5)
        return n

    sender = asyncio.create_task(send_screens())
    await asyncio.sleep(1)

    async def pupil(index):
        await asyncio.sleep(index / pupils)
        link = await connect(services.url, "10.201.0.1")
        await link.send(json.dumps([1, "Taviro", {"name": f"Pupil {index}"}]))
        await receive(link)
        await link.send(json.dumps([32, "j", {}, code]))
        return link, await receive(link)

    joined = await asyncio.gather(*(pupil(index) for index in range(pupils)), return_exceptions=True)
    await asyncio.sleep(2)
    sending = False
    last = await sender
    got_latest = 0
    for result in joined:
        if isinstance(result, Exception) or result[1][0] != 33:
            continue
        seen = 0
        try:
            while seen < last:
                message = await receive(result[0], 10)
                if message[0] == 36:
                    seen = message[5].get("n", seen)
        except asyncio.TimeoutError:
            pass
        got_latest += seen == last
    figures = {"pupils": pupils,
               "joined": sum(1 for result in joined if not isinstance(result, Exception) and result[1][0] == 33),
               "got the latest page": got_latest}
    await asyncio.gather(*(result[0].close() for result in joined if not isinstance(result, Exception)),
                         board.close())
    return figures


async def flood(url, seconds):
    """One device opening links as fast as it can, none saying HELLO."""
    opened = refused = 0
    links = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            links.append(await connect(url, "10.250.0.1"))
            opened += 1
        except (websockets.InvalidStatusCode, OSError, asyncio.TimeoutError, websockets.InvalidHandshake):
            refused += 1
    # The services close the longest waiting of them as new ones come: what counts is how many stay open at once.
    settled = time.monotonic() + 10
    while sum(not link.closed for link in links) > WAITING_PER_SOURCE and time.monotonic() < settled:
        await asyncio.sleep(0.1)
    held = sum(not link.closed for link in links)
    for link in links:
        await link.close()
    return {"opened": opened, "held": held, "refused": refused}


def connection_flood(port, local, count, seconds, results):
    """Holds count connections from the local address that each send the first line of a head and no more, opening a
    new one for each that the services close, for seconds; then closes them all."""
    resource.setrlimit(resource.RLIMIT_NOFILE, (resource.getrlimit(resource.RLIMIT_NOFILE)[1],) * 2)
    chooser = selectors.DefaultSelector()
    opened = 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while len(chooser.get_map()) < count and time.monotonic() < end:
            connection = socket.socket()
            connection.setblocking(False)
            connection.bind((local, 0))
            try:
                connection.connect(("127.0.0.1", port))
            except BlockingIOError:
                pass
            except OSError:
                connection.close()
                break
            chooser.register(connection, selectors.EVENT_WRITE)
            opened += 1
        for key, events in chooser.select(0.05):
            connection = key.fileobj
            try:
                if key.events == selectors.EVENT_WRITE:
                    connection.send(b"GET / HTTP/1.1\r\n")
                    chooser.modify(connection, selectors.EVENT_READ)
                elif not connection.recv(4096):
                    raise OSError
            except OSError:
                chooser.unregister(connection)
                connection.close()
    for key in list(chooser.get_map().values()):
        key.fileobj.close()
    results.put(opened)


async def connection_flood_at_the_bound(services, idle):
    """Three flooders together hold a thousand connections more than the services' bound, whatever the machine allows
    them (19,900 where the system allows 20,000 open files, 40,000 where it allows more than 40,100)."""
    port = int(services.origin.rsplit(":", 1)[1])
    bound = services.connection_bound()
    each = -(-(bound + 1000) // 3)
    results = multiprocessing.Queue()
    flooders = [multiprocessing.Process(target=connection_flood, args=(port, f"127.0.0.{2 + index}", each, 8, results))
                for index in range(3)]
    for flooder in flooders:
        flooder.start()
    opened = sum(results.get(timeout=60) for _ in flooders)
    for flooder in flooders:
        flooder.join()
    # The services give memory back a second or two after connections stop closing by the hundred: judged once every
    # connection is gone and the memory has stayed put for 3 s, or after 20 s.
    settled = time.monotonic() + 20
    flooded = services.status()
    steady_since = time.monotonic()
    while time.monotonic() < settled:
        await asyncio.sleep(0.25)
        now = services.status()
        if now["memory MB"] != flooded["memory MB"] or now["descriptors"] > idle["descriptors"] + 5:
            steady_since = time.monotonic()
        flooded = now
        if time.monotonic() - steady_since >= 3:
            break
    print(f"after a flood of {opened} connections at the bound of {bound}:", flooded)
    return flooded


def flood_apart(url, seconds, results):
    """In a process of its own, so that the device's haste takes nothing from the boards' client here."""
    results.put(asyncio.run(flood(url, seconds)))


async def main():
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    services = Services()
    failures = []
    try:
        _, user = board_calls(services.origin)
        idle = services.status()
        # Connections that never finish a head, from three addresses, at the bound of connections: once they have
        # closed, the services are back near where they were. Judged in the full form, against a release build: under
        # the sanitizers their own allocator keeps what is freed.
        if FULL:
            flooded = await connection_flood_at_the_bound(services, idle)
            if flooded["memory MB"] > idle["memory MB"] + 20:
                failures.append(f"held after a flood of connections: {flooded} against {idle}")
        start = time.monotonic()
        groups = []
        for batch in range(0, GROUPS, 10):
            groups += await asyncio.gather(*(open_group(services, user, index)
                                             for index in range(batch, min(batch + 10, GROUPS))))
        links = len(groups) * (PUPILS + 1)
        print(f"{links} links in {time.monotonic() - start:.1f} s")
        held = services.status()
        print("idle:", idle, " holding the links:", held)

        calls, _ = await asyncio.to_thread(board_calls, services.origin)
        print("a board's calls with the links held (s):", {k: round(v, 3) for k, v in calls.items()})
        failures += [f"{name} took {took:.2f} s" for name, took in calls.items() if took > BOARD_BOUND]

        sent = await traffic(groups)
        figures = judge(groups, sent)
        print(f"{RATE} messages a second each way for {SECONDS} s:", figures)
        if figures["lost"] or figures["out of order"]:
            failures.append(f"messages lost or out of order: {figures}")

        school = await school_behind_one_address(services, user)
        print("a school behind one address:", school, " the services:", services.status())
        if school["joined"] < school["pupils"] or school["answers heard"] < school["pupils"]:
            failures.append(f"a school behind one address: {school}")
        during = await class_during_the_send_screen(services, user)
        print("a class joining within a second while its board sends its page:", during)
        if during["joined"] < during["pupils"] or during["got the latest page"] < during["pupils"]:
            failures.append(f"a class joining during the send screen: {during}")

        results = multiprocessing.Queue()
        flooding = multiprocessing.Process(target=flood_apart, args=(services.url, 5, results))
        flooding.start()
        await asyncio.sleep(1)
        calls, _ = await asyncio.to_thread(board_calls, services.origin)
        flooded = await asyncio.to_thread(results.get, True, 60)
        flooding.join()
        print("one device flooding:", flooded, " a board's calls meanwhile (s):",
              {k: round(v, 3) for k, v in calls.items()})
        failures += [f"{name} took {took:.2f} s while flooded" for name, took in calls.items() if took > BOARD_BOUND]
        if flooded["held"] > WAITING_PER_SOURCE:
            failures.append(f"one device held {flooded['held']} links short of a group")
        closed = sum(link.closed for group in groups for link, _ in group.pupils)
        if closed:
            failures.append(f"{closed} pupils were disconnected")

        await asyncio.gather(*(link.close() for group in groups for link, _ in group.pupils),
                             *(group.board.close() for group in groups))
        await asyncio.sleep(3)
        after = services.status()
        print("after the links are gone:", after)
        if after["threads"] > idle["threads"] or after["descriptors"] > idle["descriptors"] + 5:
            failures.append(f"held after the links: {after} against {idle}")
    finally:
        services.stop()
    if failures:
        print("FAILED:", *failures, sep="\n  ")
        sys.exit(1)


if __name__ == "__main__":
    asyncio.run(main())
