"""Mail of vistrel-services through a school's relay, played by python3-aiosmtpd on loopback."""

import email
import email.policy
import json
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
import urllib.request
from pathlib import Path

from aiosmtpd.controller import Controller

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "build/dev/bin/vistrel-services"
USERS = {"users": [{"email": address, "name": "Ann Archer", "password": "ann-secret", "active": True}
                   for address in ("ann@school.test", "gone@school.test")]}


def held_port():
    """A loopback port kept for the relay for as long as the socket is open: bound, it refuses every connection while
    no relay listens on it, and no other program is given it meanwhile."""
    holder = socket.socket()
    holder.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    holder.bind(("127.0.0.1", 0))
    return holder


class Relay:
    """Takes every mail but those to gone@school.test, which it refuses for good."""

    def __init__(self, port):
        self.mails = []
        # On the port that the test holds, which the relay shares while it listens (both let it be reused). A busy
        # machine may take seconds to start it.
        self.controller = Controller(self, hostname="127.0.0.1", port=port, ready_timeout=60)
        self.controller.start()

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address == "gone@school.test":
            return "550 5.1.1 No such mailbox"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.mails.append((envelope.mail_from, envelope.rcpt_tos,
                           email.message_from_bytes(envelope.content, policy=email.policy.default)))
        return "250 Message accepted"

    def stop(self):
        self.controller.stop()


class Services:
    def __init__(self, folder, *arguments):
        self.folder = Path(folder)
        (self.folder / "users.json").write_text(json.dumps(USERS))
        self.process = subprocess.Popen(
            [PROGRAM, "--data-dir", str(self.folder / "data"), "--port", "0", "--import",
             str(self.folder / "users.json"), *arguments], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.origin = self.process.stdout.readline().split("/preloader/")[0]
        self.lines = []
        self.reader = threading.Thread(target=lambda: self.lines.extend(self.process.stderr), daemon=True)
        self.reader.start()

    def forgot_password(self, address):
        form = urllib.parse.urlencode({"email": address}).encode()
        with urllib.request.urlopen(self.origin + "/en_GB/user/passwordForgotten", form, timeout=60) as reply:
            return json.loads(reply.read())

    def outbox(self, folder=""):
        return sorted(path.name for path in (self.folder / "data/outbox" / folder).glob("*.eml"))

    def wait_for_log(self, text, seconds=60):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if any(text in line for line in self.lines):
                return
            time.sleep(0.05)
        raise AssertionError(f'"{text}" is not in the log:\n{"".join(self.lines)}')

    def holds(self, library):
        """Whether the process has loaded a library whose file name has that in it."""
        return library in Path(f"/proc/{self.process.pid}/maps").read_text()

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)
        self.reader.join(timeout=5)
        self.process.stdout.close()
        self.process.stderr.close()
        log = "".join(self.lines)
        if self.process.returncode != 0 or "runtime error" in log:
            raise AssertionError(f"the services ended with {self.process.returncode}:\n{log}")
        return log


def wait_until(condition, seconds=60):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("waited in vain")
        time.sleep(0.05)


class MailTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.holder = held_port()
        self.port = self.holder.getsockname()[1]
        self.relay_url = f"smtp://127.0.0.1:{self.port}"
        self.running = []

    def tearDown(self):
        for thing in reversed(self.running):
            thing.stop()
        self.holder.close()
        self.folder.cleanup()

    def start(self, thing):
        self.running.append(thing)
        return thing

    def stop(self, thing):
        self.running.remove(thing)
        return thing.stop()

    def test_the_relay_delivers_each_mail_and_one_refused_for_good_moves_aside(self):
        relay = self.start(Relay(self.port))
        services = self.start(Services(self.folder.name, "--smtp", self.relay_url, "--mail-from", "board@school.test"))
        self.assertFalse(services.holds("libcurl"), "the mail library is loaded only with the first mail")
        services.forgot_password("ann@school.test")
        services.forgot_password("gone@school.test")

        wait_until(lambda: relay.mails)
        self.assertTrue(services.holds("libcurl"))
        sender, recipients, mail = relay.mails[0]
        self.assertEqual((sender, recipients), ("board@school.test", ["ann@school.test"]))
        self.assertEqual((mail["From"], mail["To"]), ("board@school.test", "ann@school.test"))
        self.assertTrue(mail["Subject"] and mail["Date"] and mail["Message-ID"].endswith("@school.test>"))
        self.assertIn("/en_GB/user/newPassword?key=", mail.get_content())

        services.wait_for_log("for good")
        self.assertEqual(len(services.outbox("failed")), 1)
        # The two are sent in the order of their names, which are partly random: the delivered one may go last.
        wait_until(lambda: not services.outbox())
        log = self.stop(services)
        self.assertRegex(log, r"refused \S+\.eml for good.*550")
        self.assertEqual(len(relay.mails), 1)

    def test_a_mail_waits_while_the_relay_is_away_and_across_restarts(self):
        services = self.start(Services(self.folder.name, "--smtp", self.relay_url))
        services.forgot_password("ann@school.test")
        services.wait_for_log("waits, to be tried again in 3 s")
        self.assertEqual(len(services.outbox()), 1)

        relay = self.start(Relay(self.port))
        wait_until(lambda: len(relay.mails) == 1)
        self.assertEqual(relay.mails[0][1], ["ann@school.test"])
        wait_until(lambda: not services.outbox())

        self.stop(relay)
        services.forgot_password("ann@school.test")
        services.wait_for_log("waits, to be tried again in 3 s")
        self.stop(services)
        relay = self.start(Relay(self.port))
        services = self.start(Services(self.folder.name, "--smtp", self.relay_url))
        wait_until(lambda: len(relay.mails) == 1)
        wait_until(lambda: not services.outbox())

    def test_a_password_crosses_only_an_encrypted_link_and_never_the_command_line(self):
        relay = self.start(Relay(self.port))
        password = Path(self.folder.name) / "password"
        password.write_text("relay-secret\n")
        services = self.start(Services(self.folder.name, "--smtp", self.relay_url, "--smtp-user", "board",
                                       "--smtp-password-file", str(password)))
        services.forgot_password("ann@school.test")
        services.wait_for_log("waits")
        self.assertEqual(relay.mails, [])
        self.assertEqual(len(services.outbox()), 1)
        log = self.stop(services)
        self.assertIn("STARTTLS", log)
        self.assertNotIn("relay-secret", log)

        for wrong in (["--smtp", "http://relay.school.test"], ["--smtp", "smtp://relay\r\nRCPT"],
                      ["--smtp", self.relay_url, "--smtp-user", "board"], ["--smtp-password-file", str(password)],
                      ["--smtp", self.relay_url, "--mail-from", "a@b.test, c@d.test"], ["--smtp-password", "x"]):
            run = subprocess.run([PROGRAM, "--data-dir", self.folder.name, *wrong], capture_output=True, text=True,
                                 timeout=20)
            self.assertNotEqual(run.returncode, 0, wrong)


if __name__ == "__main__":
    unittest.main()
