#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the usage agreement shown in the info window to assets/text/agreement.txt.

Needs only the Debian package python3. The text box shows the file as it stands, so the
paragraphs are single long lines that the box wraps, separated by blank lines, with the
CR LF line ends the text box expects; the file is UTF-8.
"""

import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "text" / "agreement.txt"

PARAGRAPHS = [
    "Deze overeenkomst regelt het downloaden van bestanden van de webpagina's van TELVEX, "
    "het sturen van e-mail naar TELVEX en het gebruik van de software. Lees ze aandachtig "
    "voor je het programma gebruikt. Met de knop onder dit venster verklaar je dat je de "
    "overeenkomst gelezen hebt en dat je ermee akkoord gaat. Ga je niet akkoord, sluit het "
    "programma dan af en verwijder het van je computer.",

    "1. Downloaden van de webpagina's",

    "Op www.telvex.example biedt TELVEX programma's, handleidingen en andere bestanden aan. "
    "Je mag die bestanden downloaden voor eigen gebruik, thuis, op school of in je "
    "vereniging. Je mag ze niet verkopen, verhuren of tegen betaling verder verspreiden. "
    "Ook wie een bestand doorstuurt naar vrienden of klasgenoten, houdt zich aan deze regels.",

    "TELVEX doet zijn best om de bestanden op zijn webpagina's vrij te houden van virussen "
    "en andere schadelijke inhoud. Toch download je op eigen risico: controleer elk bestand "
    "met een recente virusscanner voor je het opent of installeert.",

    "Wie bestanden van de webpagina's op een eigen website aanbiedt, vermeldt duidelijk dat "
    "ze van TELVEX komen en verwijst naar www.telvex.example. Een bestand mag daarbij niet "
    "gewijzigd worden en moet volledig blijven, met deze overeenkomst erbij.",

    "TELVEX mag de inhoud van zijn webpagina's op elk moment wijzigen, aanvullen of "
    "verwijderen, zonder dat vooraf te melden. Er is geen garantie dat een bepaald bestand "
    "of een bepaalde versie altijd beschikbaar blijft.",

    "2. E-mail naar TELVEX",

    "Vragen, opmerkingen en ideeën over de software zijn welkom op info@telvex.example. De "
    "medewerkers van TELVEX lezen elk bericht, maar kunnen niet beloven dat ze elk bericht "
    "beantwoorden of binnen een bepaalde tijd reageren. Vermeld in je bericht de naam en de "
    "versie van het programma en beschrijf zo duidelijk mogelijk wat er gebeurde; dan kan "
    "TELVEX je sneller helpen.",

    "Stuur geen bijlagen mee die groter zijn dan nodig, en nooit programma's of andere "
    "bestanden die schade kunnen aanrichten. Berichten met ongevraagde reclame, "
    "kettingbrieven of beledigende inhoud worden zonder antwoord verwijderd.",

    "Wie TELVEX een idee, een tekening, een level of een verbetering stuurt, geeft TELVEX "
    "de toestemming om die bijdrage kosteloos in een volgende versie van de software te "
    "gebruiken. Op verzoek vermeldt TELVEX dan de naam van de inzender.",

    "Je e-mailadres en de gegevens in je bericht worden alleen gebruikt om je vraag te "
    "beantwoorden. TELVEX geeft ze niet door aan anderen en bewaart ze niet langer dan nodig.",

    "3. Gebruik van de software",

    "De software is in gebruik zodra ze in het werkgeheugen van een computer geladen is of "
    "op een harde schijf, een netwerkschijf of een ander opslagmedium geïnstalleerd is. Een "
    "kopie die enkel als reservekopie bewaard wordt, geldt niet als in gebruik.",

    "Deze software is freeware: je mag ze gratis gebruiken en zo vaak kopiëren als je wilt, "
    "op voorwaarde dat je alle bestanden ongewijzigd en samen doorgeeft en dat je er geen "
    "geld voor vraagt. Wie de software wil verspreiden op een schijf bij een tijdschrift of "
    "een boek, vraagt daarvoor eerst de schriftelijke toestemming van TELVEX.",

    "De software, de afbeeldingen, de geluiden, de levels en de teksten blijven eigendom van "
    "TELVEX. Je krijgt alleen het recht om de software te gebruiken; je wordt er geen "
    "eigenaar van. Alle rechten die deze overeenkomst niet uitdrukkelijk geeft, blijven bij "
    "TELVEX.",

    "Op de computers van een school of een vereniging mag de software op meerdere plaatsen "
    "tegelijk in gebruik zijn, zolang dat zonder winstoogmerk gebeurt. Voor gebruik in een "
    "bedrijf, of tegen betaling, is vooraf de schriftelijke toestemming van TELVEX nodig.",

    "Het is niet toegestaan de software te ontleden, te wijzigen of er onderdelen uit te "
    "halen om ze in andere programma's te gebruiken. Je mag de naam TELVEX, het logo en de "
    "sleutel niet gebruiken voor eigen producten.",

    "4. Beperkingen",

    "De software wordt geleverd zoals ze is. De medewerkers van TELVEX hebben ze met zorg "
    "gemaakt en getest, maar TELVEX kan niet garanderen dat ze foutloos werkt, dat ze op "
    "elke computer werkt of dat ze geschikt is voor een bepaald doel.",

    "TELVEX is niet aansprakelijk voor schade die ontstaat door het gebruik van de software "
    "of doordat je ze niet kunt gebruiken, zoals verlies van gegevens, tijd of inkomsten, "
    "ook niet als TELVEX op de mogelijkheid van zulke schade gewezen werd. Maak daarom "
    "regelmatig een reservekopie van je belangrijke bestanden.",

    "Speel met mate en neem regelmatig een pauze. Wie last krijgt van de ogen, de polsen of "
    "de nek, of wie gevoelig is voor flikkerende beelden, stopt met spelen en raadpleegt bij "
    "twijfel een arts.",

    "5. Slotbepalingen",

    "TELVEX mag deze overeenkomst aanpassen. De nieuwe versie staat dan op "
    "www.telvex.example en geldt voor elke versie van de software die daarna gedownload "
    "wordt. Blijkt een bepaling ongeldig, dan blijven de andere bepalingen gewoon van kracht.",

    "Heb je vragen over deze overeenkomst? Stuur dan een e-mail naar info@telvex.example of "
    "kijk op www.telvex.example. De medewerkers van TELVEX helpen je graag verder.",

    "Veel speelplezier gewenst!",

    "TELVEX - Uw partner in educatieve software",
]


def main():
    text = "\r\n\r\n".join(PARAGRAPHS) + "\r\n"
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(text.encode("utf-8"))
    print(f"{OUT.name}: {len(text)} characters, {text.count(chr(10))} lines")


if __name__ == "__main__":
    main()
