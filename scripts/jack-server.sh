# Sourced by scripts/test: starts and stops a private JACK server on the dummy driver.
start_jack_server() {
  export JACK_DEFAULT_SERVER="qforge-test-$$"
  export JACK_NO_AUDIO_RESERVATION=1
  if ! command -v jackd >/dev/null; then
    echo "jackd not found: JACK tests will be skipped" >&2
    unset JACK_DEFAULT_SERVER
    return 0
  fi
  # Without realtime scheduling a loaded machine wakes clients late. An asynchronous server
  # starts the next cycle over a client that hasn't finished: the sender clears its port
  # buffer and the MIDI events of the missed cycle are lost. Synchronous mode (-S) waits
  # for every client (up to -t ms), so lateness only delays a cycle; the longer period
  # means fewer wake-ups.
  jackd --no-realtime -S -t 10000 -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 1024 \
    >/tmp/"$JACK_DEFAULT_SERVER".log 2>&1 &
  JACK_PID=$!
  for _ in $(seq 1 50); do
    if jack_lsp >/dev/null 2>&1; then export QFORGE_JACK_RUNNING=1; return 0; fi
    sleep 0.2
  done
  echo "JACK server did not come up; JACK tests will be skipped" >&2
  stop_jack_server
}
stop_jack_server() {
  if [ -n "${JACK_PID:-}" ]; then
    kill "$JACK_PID" 2>/dev/null || true
    wait "$JACK_PID" 2>/dev/null || true
    JACK_PID=
  fi
}
