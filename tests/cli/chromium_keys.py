"""Opens a page in headless Chromium, presses keys as a user does and prints what it shows.

Usage: chromium_keys.py CHROMIUM PROFILE URL KEY...

Chromium is driven over its DevTools protocol on a pipe (--remote-debugging-pipe: file
descriptors 3 and 4, messages ending in a NUL byte), so the keys arrive as trusted key
events through the browser's own input path, as a keyboard would send them. After loading
and after each key it prints one line: the step counter's text, the address's fragment and
whether it plays (the play button's aria-pressed), separated by tabs. Only the standard
library is needed.
"""

import fcntl
import json
import os
import subprocess
import sys
import time

KEYS = {
    "ArrowRight": ("ArrowRight", 39),
    "ArrowLeft": ("ArrowLeft", 37),
    "Home": ("Home", 36),
    "End": ("End", 35),
    "Space": (" ", 32),
}


def high(fd):
    moved = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10)
    os.close(fd)
    return moved


class Browser:
    def __init__(self, chromium, profile):
        # Above 4, so that the child's dup2 onto 3 and 4 always makes a new, inherited copy.
        to_browser_read, self.to_browser = (high(fd) for fd in os.pipe())
        self.from_browser, from_browser_write = (high(fd) for fd in os.pipe())

        def descriptors():
            # The browser reads commands on descriptor 3 and writes answers on 4.
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        self.process = subprocess.Popen(
            [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--user-data-dir=" + profile, "--remote-debugging-pipe", "about:blank"],
            preexec_fn=descriptors, close_fds=False,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        os.set_inheritable(self.to_browser, False)
        self.buffer = b""
        self.next_id = 0
        self.session = None

    def send(self, method, params=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self.receive()
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise RuntimeError(method + ": " + json.dumps(answer["error"]))
                return answer["result"]

    def receive(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_browser, 65536)
            if not chunk:
                raise RuntimeError("chromium ended")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def evaluate(self, expression):
        return self.send("Runtime.evaluate",
                         {"expression": expression, "returnByValue": True})["result"]["value"]

    def close(self):
        self.session = None
        try:
            self.send("Browser.close")
        except RuntimeError:
            pass
        self.process.wait(timeout=30)


def main(chromium, profile, url, keys):
    browser = Browser(chromium, profile)
    try:
        target = browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        browser.session = browser.send(
            "Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        browser.send("Page.enable")
        browser.send("Page.navigate", {"url": url})
        deadline = time.time() + 30
        while browser.evaluate("document.readyState") != "complete" or \
                not browser.evaluate("document.getElementById('cislo') !== null && "
                                     "document.getElementById('cislo').textContent !== ''"):
            if time.time() > deadline:
                raise RuntimeError("the page did not load")
            time.sleep(0.05)
        shown = ("document.getElementById('cislo').textContent + '\\t' + location.hash + '\\t' + "
                 "document.getElementById('hraj').getAttribute('aria-pressed')")
        print(browser.evaluate(shown))
        for name in keys:
            key, code = KEYS[name]
            for kind in ("keyDown", "keyUp"):
                browser.send("Input.dispatchKeyEvent",
                             {"type": kind, "key": key, "code": name if name != "Space" else "Space",
                              "windowsVirtualKeyCode": code, "text": key if key == " " and
                              kind == "keyDown" else ""})
            print(browser.evaluate(shown))
    finally:
        browser.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
