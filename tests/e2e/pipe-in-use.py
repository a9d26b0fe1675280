#!/usr/bin/env python3
"""Succeeds (status 0) when someone has the named pipe open or waits in open() for the other end:
a non-blocking writer is let in only if there is a reader, and a non-blocking read of an empty
pipe ends at once only if there is no writer. Status 1 when nobody is at either end.

Usage: pipe-in-use.py PIPE
"""
import errno
import os
import sys


def main():
    path = sys.argv[1]
    try:
        os.close(os.open(path, os.O_WRONLY | os.O_NONBLOCK))
        sys.exit(0)  # a reader is there
    except OSError as error:
        if error.errno != errno.ENXIO:
            raise
    reader = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
    try:
        os.read(reader, 4096)
        sys.exit(1)  # end of file: no writer
    except BlockingIOError:
        sys.exit(0)  # a writer is there
    finally:
        os.close(reader)


if __name__ == "__main__":
    main()
