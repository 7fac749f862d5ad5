"""Pupils on the services' page /taviro, each in a headless Chromium of its own, driven through Debian's ChromeDriver
over the WebDriver protocol."""

import base64
import json
import os
import re
import shutil
import socket
import ssl
import subprocess
import tempfile
import threading
import time
import urllib.request


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Tunnel:
    """A plain TLS tunnel in front of the services, as a school puts them behind one: stunnel with a certificate of its
    own, which passes no address on, so that every pupil comes from the tunnel."""

    def __init__(self, services_port, failure=RuntimeError):
        self.folder = tempfile.TemporaryDirectory()
        certificate = os.path.join(self.folder.name, "tunnel.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                        "/CN=127.0.0.1", "-keyout", certificate, "-out", certificate],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        configuration = os.path.join(self.folder.name, "stunnel.conf")
        # A free port may be taken by another program before stunnel binds it, which then ends: it tries another.
        for _ in range(5):
            self.port = free_port()
            with open(configuration, "w") as file:
                file.write(f"foreground = yes\npid =\n[vistrel]\naccept = 127.0.0.1:{self.port}\n"
                           f"connect = 127.0.0.1:{services_port}\ncert = {certificate}\n")
            self.process = subprocess.Popen([shutil.which("stunnel4") or shutil.which("stunnel"), configuration],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if self.accepts(certificate):
                break
            self.process.kill()
            self.process.wait(30)
        else:
            raise failure("the TLS tunnel did not start")
        self.origin = f"https://127.0.0.1:{self.port}"

    def accepts(self, certificate):
        """Whether stunnel listens, before it ends or a minute has passed. It is known by the certificate made for it,
        since another program that took the port first would take the connection as well."""
        context = ssl.create_default_context(cafile=certificate)
        context.check_hostname = False
        deadline = time.monotonic() + 60
        while self.process.poll() is None and time.monotonic() < deadline:
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=10) as connection:
                    context.wrap_socket(connection).close()
                return True
            except ssl.SSLError:
                return False
            except OSError:
                time.sleep(0.2)
        return False

    def close(self):
        self.process.terminate()
        self.process.wait(10)
        self.folder.cleanup()


class Pupils:
    def __init__(self, origin, failure=RuntimeError, locale="en_GB"):
        self.origin, self.failure, self.locale = origin, failure, locale
        # ChromeDriver takes a free port itself and names it, so that no other program can take it first. Now and then
        # the port it picked is another program's by the time it binds it for IPv4, and it ends at once ("IPv4 port
        # not available"), about one start in ten here: it is then started again.
        for _ in range(20):
            self.driver = subprocess.Popen([shutil.which("chromedriver"), "--port=0"], stdout=subprocess.PIPE,
                                           stderr=subprocess.DEVNULL, text=True)
            self.port = None
            for line in self.driver.stdout:
                found = re.search(r"started successfully on port (\d+)", line)
                if found:
                    self.port = int(found.group(1))
                    break
            if self.port is not None:
                break
            try:
                self.driver.wait(10)
            except subprocess.TimeoutExpired:
                self.driver.kill()
                self.driver.wait()
        else:
            raise self.failure(f"ChromeDriver ended with code {self.driver.returncode} before it listened, 20 times")
        # What it says later goes nowhere, rather than filling a pipe that nobody reads.
        threading.Thread(target=self.driver.stdout.read, daemon=True).start()
        self.sessions = {}
        self.profiles = []
        deadline = time.monotonic() + 60
        while True:
            try:
                if self.call("GET", "/status")["value"]["ready"]:
                    break
            except OSError:
                pass
            if time.monotonic() > deadline:
                self.driver.kill()
                raise self.failure(f"ChromeDriver did not say it was ready on port {self.port} within 60 s")
            time.sleep(0.2)

    def call(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=60) as reply:
            return json.loads(reply.read())

    def run(self, name, script, *arguments):
        return self.call("POST", f"/session/{self.sessions[name]}/execute/sync",
                         {"script": script, "args": list(arguments)})["value"]

    def join(self, name, code):
        """Opens the page at phone size and joins the group as that name."""
        self.profiles.append(tempfile.TemporaryDirectory())
        arguments = ["--headless=new", "--window-size=390,844", f"--user-data-dir={self.profiles[-1].name}"]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")
        if self.origin.startswith("https:"):
            # The tunnel's own certificate, which no authority signed.
            arguments.append("--ignore-certificate-errors")
        capabilities = {"browserName": "chrome", "goog:chromeOptions": {"binary": shutil.which("chromium"),
                                                                         "args": arguments}}
        session = self.call("POST", "/session", {"capabilities": {"alwaysMatch": capabilities}})
        self.sessions[name] = session["value"]["sessionId"]
        self.call("POST", f"/session/{self.sessions[name]}/url", {"url": f"{self.origin}/{self.locale}/taviro"})
        self.run(name, """
            document.getElementById('code').value = arguments[0];
            document.getElementById('name').value = arguments[1];
            document.getElementById('join-button').click();""", code, name)

    def shown(self, name):
        """What the pupil sees: the section in view, or "paused" while the overlay is up."""
        return self.run(name, """
            if (!document.getElementById('paused').hidden) return 'paused';
            const section = [...document.querySelectorAll('main section')].find((s) => !s.hidden);
            return section.id === 'message' ? document.getElementById('message-title').textContent : section.id;""")

    def wait(self, name, wanted, timeout=30):
        deadline = time.time() + timeout
        while (seen := self.shown(name)) != wanted:
            if time.time() > deadline:
                raise self.failure(f"{name} sees {seen!r} on the pupils' page, not {wanted!r}")
            time.sleep(0.2)

    def draw(self, name, points):
        """Draws a line through the points, given as shares of the pupil's canvas, with the pointer of the browser."""
        left, top, width, height = self.run(name, """
            const box = document.getElementById('screen-canvas').getBoundingClientRect();
            return [box.left, box.top, box.width, box.height];""")

        def move(x, y):
            return {"type": "pointerMove", "duration": 20, "origin": "viewport",
                    "x": int(left + width * x), "y": int(top + height * y)}

        steps = [move(*points[0]), {"type": "pointerDown", "button": 0}]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            steps += [move(x0 + (x1 - x0) * i / 6, y0 + (y1 - y0) * i / 6) for i in range(1, 7)]
        steps.append({"type": "pointerUp", "button": 0})
        self.call("POST", f"/session/{self.sessions[name]}/actions",
                  {"actions": [{"type": "pointer", "id": "pen", "parameters": {"pointerType": "mouse"},
                                "actions": steps}]})
        self.call("DELETE", f"/session/{self.sessions[name]}/actions")

    def press(self, name, button):
        """Presses a button of the page by its id."""
        self.run(name, "document.getElementById(arguments[0]).click();", button)

    def screenshot(self, name, path):
        shot = self.call("GET", f"/session/{self.sessions[name]}/screenshot")["value"]
        path.write_bytes(base64.b64decode(shot))

    def close(self):
        for session in self.sessions.values():
            try:
                self.call("DELETE", f"/session/{session}")
            except OSError:
                pass
        self.driver.terminate()
        self.driver.wait(10)
        for profile in self.profiles:
            profile.cleanup()
