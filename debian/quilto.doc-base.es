Document: quilto-instrucciones
Title: Quilto – Instrucciones
Author: Quilto-Team
Abstract: El manual de Quilto para jugadores, en español: la pantalla de título,
 la barra de iconos, cómo arrastrar y girar las piezas, los niveles y los
 ajustes.
Section: Games/Puzzles

Format: HTML
Index: /usr/share/doc/quilto/Quilto-Instrucciones.html
Files: /usr/share/doc/quilto/Quilto-Instrucciones.html
