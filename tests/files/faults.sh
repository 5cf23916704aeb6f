#!/usr/bin/env bash
# The chart saved from the command line when the system fails it: a full disk, an I/O error
# injected at the write, the sync or the rename, a kill in the middle, paths that lead somewhere
# they should not. Each time the old file keeps every byte, the program says so in one line and
# exits with status 1, and nothing but hidden, marked temporaries is left. What needs the
# administrator, strace or a memory file system is skipped where they are missing; with none of
# them the test is skipped as a whole (status 77).
set -uo pipefail

PROGRAM=$1
RUN=$(mktemp -d /tmp/ondulor-faults.XXXXXX)
FAILURES=0
RAN=0
MOUNTED=""
cleanup() {
  [[ -n $MOUNTED ]] && umount "$MOUNTED"
  rm -rf "$RUN"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  FAILURES=$((FAILURES + 1))
}
skip() { echo "skipped: $*"; }

# The old contents of a picture and of a table, which must survive.
OLD_PNG=$RUN/old.png
OLD_CSV=$RUN/old.csv
head -c 3000 /dev/urandom >"$OLD_PNG"
head -c 700 /dev/urandom >"$OLD_CSV"

visible() { ls -A "$1" | grep -v -e '^\.[^/]*\.ondulor-tmp-[A-Za-z0-9]\{12\}$'; }

export_to() {  # export_to <file> [runner...]: runs the export, keeping its status and errors
  local target=$1
  shift
  visible "$(dirname "$target")" >"$RUN/before"
  "$@" "$PROGRAM" --export "$target" --birth 1974-12-15 --date 2026-12-16 2>"$RUN/errors"
  echo $? >"$RUN/status"
}

# The export failed as it should: status 1, one line naming the file, the old bytes kept, and
# nothing beside it that was not there but for a hidden, marked temporary of a killed writer.
expect_refused() {  # expect_refused <what> <file> <old copy> <reason pattern>
  local what=$1 target=$2 old=$3 reason=$4
  RAN=$((RAN + 1))
  local status lines
  status=$(cat "$RUN/status")
  lines=$(grep -c '' "$RUN/errors")
  [[ $status == 1 ]] || fail "$what: status $status, not 1"
  [[ $lines == 1 ]] || fail "$what: $lines lines on standard error: $(cat "$RUN/errors")"
  grep -q "^ondulor: Cannot write \".*\": $reason\.$" "$RUN/errors" ||
    fail "$what: the message says $(cat "$RUN/errors")"
  if [[ -n $old ]]; then
    cmp -s "$old" "$target" || fail "$what: the old file changed"
  fi
  visible "$(dirname "$target")" | cmp -s - "$RUN/before" ||
    fail "$what: left $(ls -A "$(dirname "$target")")"
}

# A full disk: a 64 KB memory file system, filled up.
if [[ $(id -u) == 0 ]] && mkdir "$RUN/full" && mount -t tmpfs -o size=64k tmpfs "$RUN/full" 2>/dev/null; then
  MOUNTED=$RUN/full
  for old in "$OLD_PNG" "$OLD_CSV"; do
    target=$RUN/full/old.${old##*.}
    cp "$old" "$target"
    dd if=/dev/zero of="$RUN/full/filler" bs=1k 2>/dev/null
    export_to "$target"
    expect_refused "full disk, ${old##*.}" "$target" "$old" "No space left on device"
    rm -f "$RUN/full/filler" "$target"
  done
  ls -A "$RUN/full" | grep -q . && fail "full disk: left $(ls -A "$RUN/full")"
else
  skip "full disk (needs the administrator and a memory file system)"
fi

# I/O errors injected by strace at the write, at the sync and at the rename.
# The sanitizers' runtime does not work under ptrace, and takes an injected error for its own.
if grep -q __asan_init "$PROGRAM"; then
  skip "injected I/O errors (a sanitized program cannot run under strace)"
elif command -v strace >/dev/null && strace -o /dev/null -e inject=write:error=EIO true 2>/dev/null; then
  mkdir "$RUN/io"
  for call in write fsync,fdatasync rename,renameat,renameat2; do
    for old in "$OLD_PNG" "$OLD_CSV"; do
      target=$RUN/io/old.${old##*.}
      cp "$old" "$target"
      export_to "$target" strace -f -qq -o /dev/null -e "inject=$call:error=EIO:when=1"
      expect_refused "EIO at ${call%%,*}, ${old##*.}" "$target" "$old" "Input/output error"
    done
  done
  # Killed at the rename: the old file stays, and what is left is hidden, marked, and taken
  # away by the next save.
  target=$RUN/io/old.png
  cp "$OLD_PNG" "$target"
  export_to "$target" strace -f -qq -o /dev/null -e inject=rename:signal=KILL 2>/dev/null
  RAN=$((RAN + 1))
  cmp -s "$OLD_PNG" "$target" || fail "killed: the old file changed"
  visible "$RUN/io" | cmp -s - "$RUN/before" || fail "killed: left $(ls -A "$RUN/io")"
  export_to "$target"
  [[ $(cat "$RUN/status") == 0 ]] || fail "after the kill: $(cat "$RUN/errors")"
  [[ $(ls -A "$RUN/io" | grep -c ondulor-tmp) == 0 ]] || fail "after the kill: $(ls -A "$RUN/io")"
else
  skip "injected I/O errors (needs strace)"
fi

# Where a path leads, as the administrator: never onto a device, never through a link that
# another user planted in a shared folder, and a link of one's own stays a link.
if [[ $(id -u) == 0 ]]; then
  mkdir "$RUN/links"
  ln -s /dev/full "$RUN/links/full.png"
  export_to "$RUN/links/full.png"
  expect_refused "link to /dev/full" "$RUN/links/full.png" "" "it is no regular file.*"
  [[ -c /dev/full ]] || fail "/dev/full is no longer a device"

  mkfifo "$RUN/links/pipe.png"
  export_to "$RUN/links/pipe.png"
  expect_refused "FIFO" "$RUN/links/pipe.png" "" "it is no regular file.*"
  [[ -p $RUN/links/pipe.png ]] || fail "the FIFO is no longer a FIFO"

  mkdir -m 1777 "$RUN/shared"
  cp "$OLD_PNG" "$RUN/shared/root.png"
  ln -s root.png "$RUN/shared/planted.png"
  chown -h 65534:65534 "$RUN/shared/planted.png"
  export_to "$RUN/shared/planted.png"
  expect_refused "planted link" "$RUN/shared/planted.png" "$OLD_PNG" "it is a symbolic link that another user.*"
  cmp -s "$OLD_PNG" "$RUN/shared/root.png" || fail "planted link: root's file changed"

  cp "$OLD_PNG" "$RUN/links/mine.png"
  chown 65534:65534 "$RUN/links/mine.png"
  chmod 640 "$RUN/links/mine.png"
  ln -s mine.png "$RUN/links/own.png"
  export_to "$RUN/links/own.png"
  RAN=$((RAN + 1))
  [[ $(cat "$RUN/status") == 0 ]] || fail "own link: $(cat "$RUN/errors")"
  [[ -L $RUN/links/own.png ]] || fail "own link: no longer a link"
  cmp -s "$OLD_PNG" "$RUN/links/mine.png" && fail "own link: the file was not written"
  [[ $(stat -c %u:%g:%a "$RUN/links/mine.png") == 65534:65534:640 ]] ||
    fail "another user's file: now $(stat -c %u:%g:%a "$RUN/links/mine.png")"
else
  skip "links and devices (needs the administrator)"
fi

# A name in no valid encoding is the name written.
name=$(printf 'bad\xff.csv')
export_to "$RUN/$name"
RAN=$((RAN + 1))
[[ -f $RUN/$name ]] || fail "the file named in Latin-1 is not there: $(ls "$RUN")"

if ((RAN <= 1)); then
  exit 77
fi
((FAILURES == 0))
