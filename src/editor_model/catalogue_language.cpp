// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/catalogue_language.h"

#include <libintl.h>

#include <QLibraryInfo>
#include <QRegularExpression>

namespace korvelin::editor {

QString catalogueLanguage() {
  // The empty text's translation is the header of the catalogue gettext found, if any; its
  // Language line names the language that gettext's own rules chose.
  static const QRegularExpression languageLine(QStringLiteral("^Language: *([A-Za-z_@]+) *$"),
                                               QRegularExpression::MultilineOption);
  static const char* const header = "";  // not a text to translate
  const QRegularExpressionMatch match = languageLine.match(QString::fromUtf8(::gettext(header)));
  return match.hasMatch() ? match.captured(1) : QString();
}

bool loadQtTexts(QTranslator& translator) {
  const QString language = catalogueLanguage();
  return !language.isEmpty() && translator.load(QStringLiteral("qtbase_") + language,
                                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace korvelin::editor
