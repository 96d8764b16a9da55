// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <libintl.h>

// Every message outside the game's windows is written in English and looked up in the
// catalogue of the user's language: `_` where it is shown, `N_` where it is only named (in a
// table) and looked up later, ngettext where a count chooses the form. Here, below every part,
// so that the editor marks its texts as the command line does.
#define _(english) ::gettext(english)
#define N_(english) english
