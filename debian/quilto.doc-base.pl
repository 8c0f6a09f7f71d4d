Document: quilto-instrukcja
Title: Quilto – instrukcja
Author: Quilto-Team
Abstract: Instrukcja gry Quilto dla graczy, po polsku: ekran tytułowy, pasek
 ikon, przeciąganie i obracanie klocków, poziomy i ustawienia.
Section: Games/Puzzles

Format: HTML
Index: /usr/share/doc/quilto/Quilto-Instrukcja.html
Files: /usr/share/doc/quilto/Quilto-Instrukcja.html
