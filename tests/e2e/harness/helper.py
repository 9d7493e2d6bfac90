"""The client side of e2e_helper.exe: one request line out, one JSON line back."""
import json
import queue
import subprocess
import threading


class HarnessError(Exception):
    """The harness could not do what a scenario asked (not a finding about the program)."""


class HelperTimeout(HarnessError):
    """The helper gave no answer in time: it may still be blocked in the request."""


def hex_text(text):
    return text.encode("utf-8").hex() or "-"


class Helper:
    def __init__(self, command, env, transcript):
        self.transcript = transcript
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL)
        self.lines = queue.Queue()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line)
        self.lines.put(None)

    def request(self, *words, timeout=30):
        line = " ".join(str(word) for word in words)
        self.transcript.write("> " + line[:400] + "\n")
        try:
            self.process.stdin.write(line.encode() + b"\n")
            self.process.stdin.flush()
        except OSError as error:
            raise HarnessError("helper gone: %s" % error)
        try:
            answer = self.lines.get(timeout=timeout)
        except queue.Empty:
            raise HelperTimeout("helper did not answer within %.0fs: %s" % (timeout, line[:80]))
        if answer is None:
            raise HarnessError("helper ended")
        self.transcript.write("< " + answer.decode("ascii", "replace")[:2000].rstrip() + "\n")
        result = json.loads(answer)
        if not result.get("ok"):
            raise HarnessError("%s: %s" % (words[0], result.get("error")))
        return result

    def close(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.write(b"quit\n")
                self.process.stdin.flush()
                self.process.wait(timeout=10)
            except (OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()
