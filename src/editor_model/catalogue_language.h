// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTranslator>

namespace korvelin::editor {

// The language of the catalogue gettext chose for the editor's texts ("nl"), empty when it
// shows them in English as written. Qt's own texts and the help follow it, so that the window
// never mixes two languages, whatever the environment said.
QString catalogueLanguage();

// Loads Qt's own texts (standard buttons, a field's context menu) in that language, when Qt's
// translation of them is installed; false for English, which needs none.
bool loadQtTexts(QTranslator& translator);

}  // namespace korvelin::editor
