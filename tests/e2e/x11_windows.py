# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The X server as an end-to-end test in Python sees a program's windows, on top of the
measuring tools' own few Xlib calls (tools/measure/lib/x11.py): which windows of the program are on
screen, of what kind, and which window has the keyboard; and the requests a window manager or a
pager sends: close a window, activate one."""

import ctypes
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "measure" / "lib"))
from x11 import Connection, Window, xlib  # noqa: E402

Atom = ctypes.c_ulong
IS_VIEWABLE = 2
CLIENT_MESSAGE = 33
# What a client sends the root window for its window manager: SubstructureNotify and
# SubstructureRedirect.
TO_WINDOW_MANAGER = (1 << 19) | (1 << 20)


class _WindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
        ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", Window), ("c_class", ctypes.c_int),
        ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
        ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


class _ClassHint(ctypes.Structure):
    _fields_ = [("res_name", ctypes.c_void_p), ("res_class", ctypes.c_void_p)]


class _ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
    ]


class _Event(ctypes.Union):
    _fields_ = [("message", _ClientMessage), ("pad", ctypes.c_long * 24)]


xlib.XInternAtom.restype = Atom
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window),
                            ctypes.POINTER(Window), ctypes.POINTER(ctypes.POINTER(Window)),
                            ctypes.POINTER(ctypes.c_uint)]
xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(_WindowAttributes)]
xlib.XGetClassHint.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(_ClassHint)]
xlib.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, Atom,
    ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
xlib.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(Window),
                                ctypes.POINTER(ctypes.c_int)]
xlib.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long,
                            ctypes.POINTER(_Event)]
xlib.XFree.argtypes = [ctypes.c_void_p]
xlib.XSetErrorHandler.restype = ctypes.c_void_p
# A window may go while it is looked at: the errors that brings are expected, not fatal, as
# Xlib's own handler would make them.
_ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda *_: 0)
xlib.XSetErrorHandler(_ignore_errors)


class Seen:
    """One window of the program as it was on screen."""

    def __init__(self, window, title, kind, unmanaged):
        self.window = window
        self.title = title
        self.kind = kind  # its _NET_WM_WINDOW_TYPE without the prefix: NORMAL, DIALOG, SPLASH ...
        self.unmanaged = unmanaged  # override-redirect: no window manager frames it

    def __repr__(self):
        return f"{self.kind}{'/unmanaged' if self.unmanaged else ''} {self.title!r}"


class Windows(Connection):
    """One connection to the server; use one per thread, as Xlib asks."""

    def __init__(self):
        super().__init__()
        self._atoms = {}

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = xlib.XInternAtom(self.display, name.encode(), 0)
        return self._atoms[name]

    def _children(self, window):
        root, parent = Window(), Window()
        children = ctypes.POINTER(Window)()
        count = ctypes.c_uint()
        if not xlib.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                               ctypes.byref(children), ctypes.byref(count)):
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            xlib.XFree(children)
        return found

    def _viewable(self, window):
        attributes = _WindowAttributes()
        if not xlib.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
            return None
        return attributes if attributes.map_state == IS_VIEWABLE else None

    def _property(self, window, name):
        """The property's items: bytes for 8-bit data, a list of numbers otherwise."""
        kind, size = Atom(), ctypes.c_int()
        items, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if xlib.XGetWindowProperty(self.display, window, self.atom(name), 0, 1024, 0, 0,
                                   ctypes.byref(kind), ctypes.byref(size), ctypes.byref(items),
                                   ctypes.byref(after), ctypes.byref(data)) != 0:
            return None
        if not data.value:
            return None
        try:
            if size.value == 8:
                return ctypes.string_at(data.value, items.value)
            return list(ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[:items.value])
        finally:
            xlib.XFree(data)

    def _class(self, window):
        hint = _ClassHint()
        if not xlib.XGetClassHint(self.display, window, ctypes.byref(hint)):
            return ""
        names = []
        for pointer in (hint.res_name, hint.res_class):
            if pointer:
                names.append(ctypes.string_at(pointer).decode("latin-1"))
                xlib.XFree(pointer)
        return " ".join(names)

    def _title(self, window):
        title = self._property(window, "_NET_WM_NAME") or self._property(window, "WM_NAME")
        return title.decode("utf-8", "replace") if isinstance(title, bytes) else ""

    def _kind(self, window):
        types = self._property(window, "_NET_WM_WINDOW_TYPE") or []
        for name in ("SPLASH", "DIALOG", "DROPDOWN_MENU", "POPUP_MENU", "TOOLTIP", "NORMAL"):
            if self.atom("_NET_WM_WINDOW_TYPE_" + name) in types:
                return name
        return "NONE"

    def snapshot(self, class_word):
        """The viewable windows whose class holds `class_word`, and the window with the
        keyboard. The server is not grabbed: that would hold up the program looked at, and a
        look that straddles a change is no worse than one a moment earlier or later."""
        seen = []
        # Top-level windows, and those a window manager framed one level further down.
        for top in self._children(self.root):
            if not self._viewable(top):
                continue
            for window in [top] + self._children(top):
                attributes = self._viewable(window)
                if attributes and class_word in self._class(window).lower():
                    seen.append(Seen(window, self._title(window), self._kind(window),
                                     bool(attributes.override_redirect)))
        focus, revert = Window(), ctypes.c_int()
        xlib.XGetInputFocus(self.display, ctypes.byref(focus), ctypes.byref(revert))
        return seen, focus.value

    def _send(self, to, about, message_type, *data):
        event = _Event()
        event.message.type = CLIENT_MESSAGE
        event.message.send_event = 1
        event.message.window = about
        event.message.message_type = self.atom(message_type)
        event.message.format = 32
        for i, value in enumerate(data):
            event.message.data[i] = value
        xlib.XSendEvent(self.display, to, 0, TO_WINDOW_MANAGER if to == self.root else 0,
                        ctypes.byref(event))
        xlib.XFlush(self.display)

    def ask_window_manager_to_close(self, window):
        """What a pager or `wmctrl -c` asks of the window manager."""
        self._send(self.root, window, "_NET_CLOSE_WINDOW", 0, 2)

    def close_as_window_manager(self, window):
        """What a window manager itself sends a window it closes; the one close there is for a
        window no window manager frames (the intro)."""
        self._send(window, window, "WM_PROTOCOLS", self.atom("WM_DELETE_WINDOW"), 0)

    def ask_window_manager_to_activate(self, window):
        """What a pager or `xdotool windowactivate` asks of the window manager."""
        self._send(self.root, window, "_NET_ACTIVE_WINDOW", 2, 0, 0)
