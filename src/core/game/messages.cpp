// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/messages.h"

#include <initializer_list>
#include <string_view>

namespace korvelin {

namespace {

// Message boxes break their lines with CR LF and end without one.
std::string joinLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  bool first = true;
  for (std::string_view line : lines) {
    // The break goes before each line but the first, so none is left at the end, and an empty
    // string gives a blank line. The flag is needed because `text` is still empty after an empty
    // first line, which would then lose its break.
    if (!first)
      text += "\r\n";
    text += line;
    first = false;
  }
  return text;
}

}  // namespace

// The text names V because that key clears Pauzeren; the Ok button offers no choice.
Message pauseMessage() {
  return {"Korvelin", "Klik op de letter V om verder te spelen", Buttons::Ok};
}

// Neighbouring literals with no comma between them form one line, as in the item on the 4 chances;
// a comma there would split it. The quoted menu captions repeat those in the menu table, so a
// change to one needs the other.
Message helpMessage() {
  return {"Hulp bij dit spel.",
          joinLines({
              "1. Alle blokjes dienen verwijderd te worden met behulp van het toetsenbord.",
              "     -> je laat het balletje los van het paletje met de pijltjestoets OMHOOG",
              "     -> je beweegt het paletje met de pijltjestoetsen LINKS en RECHTS",
              "     -> als je de SPATIEBALK ingedrukt houdt, beweegt het paletje sneller !",
              "     -> je hebt 4 kansen om een niveau uit te spelen (het begin-paletje "
              "inbegrepen)",
              "",
              "     -> je gaat pas naar een volgend niveau als ALLE blokjes verwijderd zijn !",
              "",
              "2. Met 'Opnieuw spelen' begin je het huidige spel helemaal opnieuw.",
              "",
              "3. Om even te pauzeren klik je op de toets P, om verder te gaan op toets V.",
              "",
              "4. Met 'Andere reeks spelen' kun je een andere REEKS van 3 niveaus spelen",
              "",
              "5. Via 'Opties' kun je de moeilijkheidsgraad instellen.",
              "     -> als het spel te snel gaat (op krachtige pc's) klik je hier even op "
              "'Snelheid aanpassen'.",
              "",
              "6. Met 'Stoppen' beëindig je het spel (terug naar het startmenu).",
          }),
          Buttons::Ok};
}

// The one box here with two buttons, as its answer decides something. It sends the player on to
// 'Opnieuw spelen', the caption of mnuOpnieuw.
Message speedMessage() {
  return {"DE SNELHEID VAN HET SPEL AANPASSEN.",
          joinLines({
              "De snelheid van het spel wordt hierdoor verlaagd (bij krachtige pc's).",
              "Ben je zeker dat je dit wil, klik op 'Ja'.",
              "",
              "Klik vervolgens in het menu op 'Opnieuw spelen' om verder te gaan.",
              "",
              "Anders klik je op Nee.",
          }),
          Buttons::YesNo};
}

}  // namespace korvelin
