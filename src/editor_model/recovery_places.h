// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

namespace korvelin::editor {

// A folder that may hold kept work.
struct RecoveryPlace {
  QString folder;  // empty: the editor's data folder, when no home is known
  // A folder that others could reach (beside the levels, in the temporary folder) is used only
  // while it is a folder of the user's own that no one else can write to.
  bool ownedAlone = false;
};

// Where kept work goes, in the order tried, and where the editor looks for it: the editor's
// data folder, then, when that cannot take it, a hidden folder beside the levels (which outlives
// a power cut), the user's runtime folder and a folder of the user's under the temporary folder.
std::vector<RecoveryPlace> recoveryPlaces(const QString& dataFolder, const QString& levelFolder);

// Makes the place's folder where needed; the system's reason when it cannot be used, empty when
// it can.
QString preparePlace(const RecoveryPlace& place);
// True when the place's folder exists and may be read from.
bool isTrusted(const RecoveryPlace& place);
// The place's name in a message.
QString placeName(const RecoveryPlace& place);

}  // namespace korvelin::editor
