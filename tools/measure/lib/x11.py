# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The few Xlib, XTest and XDamage calls the measuring scripts make, through ctypes, so that
they need nothing beyond the libraries the X programs already use."""

import ctypes
import ctypes.util
import select
import time

xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
xtest = ctypes.CDLL(ctypes.util.find_library("Xtst"))
xdamage = ctypes.CDLL(ctypes.util.find_library("Xdamage"))

Display = ctypes.c_void_p
Window = ctypes.c_ulong

xlib.XOpenDisplay.restype = Display
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = Window
xlib.XDefaultRootWindow.argtypes = [Display]
xlib.XSelectInput.argtypes = [Display, Window, ctypes.c_long]
xlib.XNextEvent.argtypes = [Display, ctypes.c_void_p]
xlib.XPending.argtypes = [Display]
xlib.XSync.argtypes = [Display, ctypes.c_int]
xlib.XFlush.argtypes = [Display]
xlib.XConnectionNumber.argtypes = [Display]
xlib.XStringToKeysym.restype = ctypes.c_ulong
xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
xlib.XKeysymToKeycode.argtypes = [Display, ctypes.c_ulong]
xlib.XGetImage.restype = ctypes.c_void_p
xlib.XGetImage.argtypes = [Display, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XGetSubImage.restype = ctypes.c_void_p
xlib.XGetSubImage.argtypes = [Display, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_void_p,
                              ctypes.c_int, ctypes.c_int]
xlib.XDisplayWidth.argtypes = [Display, ctypes.c_int]
xlib.XDisplayHeight.argtypes = [Display, ctypes.c_int]
xtest.XTestFakeKeyEvent.argtypes = [Display, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xdamage.XDamageQueryExtension.argtypes = [Display, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [Display, Window, ctypes.c_int]

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
DAMAGE_REPORT_RAW_RECTANGLES = 0


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, up to the ones read here.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


class Connection:
    def __init__(self):
        self.display = xlib.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("cannot open the X display")
        self.root = xlib.XDefaultRootWindow(self.display)
        self.event = (ctypes.c_long * 24)()

    def screen_size(self):
        return xlib.XDisplayWidth(self.display, 0), xlib.XDisplayHeight(self.display, 0)

    def watch_maps(self):
        xlib.XSelectInput(self.display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        xlib.XSync(self.display, 0)

    def next_event(self, deadline_ns=None):
        """The type of the next event, or None once the monotonic deadline has passed."""
        while not xlib.XPending(self.display):
            wait = None
            if deadline_ns is not None:
                wait = (deadline_ns - time.monotonic_ns()) / 1e9
                if wait <= 0:
                    return None
            select.select([xlib.XConnectionNumber(self.display)], [], [], wait)
        xlib.XNextEvent(self.display, self.event)
        return ctypes.cast(self.event, ctypes.POINTER(ctypes.c_int))[0]

    def watch_damage(self):
        """Reports every rectangle drawn anywhere on the screen; returns the event type."""
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not xdamage.XDamageQueryExtension(self.display, ctypes.byref(event_base),
                                             ctypes.byref(error_base)):
            raise SystemExit("the X server has no DAMAGE extension")
        xdamage.XDamageCreate(self.display, self.root, DAMAGE_REPORT_RAW_RECTANGLES)
        xlib.XSync(self.display, 0)
        # The new damage object first reports the whole screen once: not a frame.
        while xlib.XPending(self.display):
            xlib.XNextEvent(self.display, self.event)
        return event_base.value

    def key(self, name, down):
        code = xlib.XKeysymToKeycode(self.display, xlib.XStringToKeysym(name.encode()))
        xtest.XTestFakeKeyEvent(self.display, code, int(down), 0)
        xlib.XFlush(self.display)


class ScreenArea:
    """A box of the screen read again and again into one image, as fast as the server answers."""

    def __init__(self, connection, x, y, width, height):
        self.connection = connection
        self.box = (x, y, width, height)
        self.image = ctypes.cast(
            xlib.XGetImage(connection.display, connection.root, x, y, width, height,
                           ALL_PLANES, Z_PIXMAP), ctypes.POINTER(XImage))
        self.size = height * self.image.contents.bytes_per_line

    def read(self):
        x, y, width, height = self.box
        xlib.XGetSubImage(self.connection.display, self.connection.root, x, y, width, height,
                          ALL_PLANES, Z_PIXMAP, self.image, 0, 0)
        return ctypes.string_at(self.image.contents.data, self.size)

    def rows(self, pixels):
        """The image split into its rows of bytes."""
        stride = self.image.contents.bytes_per_line
        return [pixels[i:i + stride] for i in range(0, self.size, stride)]
