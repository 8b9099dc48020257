<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BitmapExchange</name>
    <message>
        <source>Windows Bitmap (bmp)|*.bmp</source>
        <translation>Windows-Bitmap (bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Import from BMP</source>
        <translation>Aus BMP importieren</translation>
    </message>
    <message>
        <source>Replace current image with <byte value="xd"/>
%1?</source>
        <translation>Das aktuelle Bild ersetzen durch <byte value="xd"/>
%1?</translation>
    </message>
    <message>
        <source>Export to BMP</source>
        <translation>Als BMP exportieren</translation>
    </message>
</context>
<context>
    <name>BitmapImport</name>
    <message>
        <source>Invalid picture.<byte value="xd"/>
Please load 32x32(16c) or 32x32(256c) or 48x48(256c) picture.</source>
        <translation>Ungültiges Bild.<byte value="xd"/>
Bitte ein Bild mit 32x32 (16 Farben), 32x32 (256 Farben) oder 48x48 (256 Farben) laden.</translation>
    </message>
</context>
<context>
    <name>BmpCodec</name>
    <message>
        <source>The file is not a Windows bitmap.</source>
        <translation>Die Datei ist kein Windows-Bitmap.</translation>
    </message>
    <message>
        <source>The bitmap&apos;s pixel data is incomplete.</source>
        <translation>Die Pixeldaten des Bitmaps sind unvollständig.</translation>
    </message>
    <message>
        <source>The bitmap&apos;s width or height is not valid.</source>
        <translation>Breite oder Höhe des Bitmaps ist ungültig.</translation>
    </message>
    <message>
        <source>The bitmap is more than 16384 pixels wide or high.</source>
        <translation>Das Bitmap ist mehr als 16384 Pixel breit oder hoch.</translation>
    </message>
    <message>
        <source>The compressed bitmap is more than 4096 pixels wide or high.</source>
        <translation>Das komprimierte Bitmap ist mehr als 4096 Pixel breit oder hoch.</translation>
    </message>
    <message>
        <source>Compressed bitmaps are not supported.</source>
        <translation>Komprimierte Bitmaps werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>Bitmaps of 16 or 32 bits per pixel are not supported.</source>
        <translation>Bitmaps mit 16 oder 32 Bit je Pixel werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>The bitmap&apos;s number of bits per pixel is not valid.</source>
        <translation>Die Zahl der Bits je Pixel des Bitmaps ist ungültig.</translation>
    </message>
    <message>
        <source>The bitmap&apos;s colour table is damaged.</source>
        <translation>Die Farbtabelle des Bitmaps ist beschädigt.</translation>
    </message>
    <message>
        <source>The bitmap&apos;s compressed pixel data is damaged.</source>
        <translation>Die komprimierten Pixeldaten des Bitmaps sind beschädigt.</translation>
    </message>
    <message>
        <source>The bitmap file is incomplete.</source>
        <translation>Die Bitmap-Datei ist unvollständig.</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>%1, %2 images</source>
        <translation>%1, %2 Bilder</translation>
    </message>
    <message>
        <source>cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, hot spot %3</source>
        <translation>%1, %2, Hotspot %3</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Picture in clipboard is too large</source>
        <translation>Das Bild in der Zwischenablage ist zu groß</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Die Zwischenablage enthält kein Bild.</translation>
    </message>
    <message>
        <source>Palette of picture in clipboard and current image are not match.
<byte value="xd"/>Pasted color may not be painted correctly.</source>
        <translation>Die Palette des Bildes in der Zwischenablage passt nicht zum aktuellen Bild.
<byte value="xd"/>Eingefügte Farben werden möglicherweise nicht richtig gemalt.</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New icon or cursor</source>
        <translation>Neues Symbol oder neuer Cursor</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Eine vorhandene Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>Das aktuelle Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Save current window</source>
        <translation>Das aktuelle Fenster speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save current windows as...</source>
        <translation>Das aktuelle Fenster speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>P&amp;rüfen</translation>
    </message>
    <message>
        <source>Check the file for faults other programs trip over</source>
        <translation>Die Datei auf Fehler prüfen, über die andere Programme stolpern</translation>
    </message>
    <message>
        <source>Export cursor &amp;theme...</source>
        <translation>&amp;Cursor-Thema exportieren...</translation>
    </message>
    <message>
        <source>Make an X cursor theme and a Windows scheme from cursor files</source>
        <translation>Aus Cursordateien ein X-Cursor-Thema und ein Windows-Schema machen</translation>
    </message>
    <message>
        <source>Import &amp;Windows scheme...</source>
        <translation>&amp;Windows-Schema importieren...</translation>
    </message>
    <message>
        <source>Take a Windows cursor scheme&apos;s cursors and roles into a cursor theme</source>
        <translation>Die Cursor und Rollen eines Windows-Cursorschemas in ein Cursor-Thema übernehmen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Tr&amp;y cursor</source>
        <translation>Cursor &amp;testen</translation>
    </message>
    <message>
        <source>Try the cursor as the real pointer</source>
        <translation>Den Cursor als echten Mauszeiger ausprobieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>Select the whole image</source>
        <translation>Das ganze Bild auswählen</translation>
    </message>
    <message>
        <source>&amp;X cursor...</source>
        <translation>&amp;X-Cursor...</translation>
    </message>
    <message>
        <source>Write the cursor&apos;s images as an X cursor file for Linux desktops</source>
        <translation>Die Bilder des Cursors als X-Cursor-Datei für Linux-Desktops schreiben</translation>
    </message>
    <message>
        <source>&amp;Add image...</source>
        <translation>Bild &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add an image of another size or depth to the file</source>
        <translation>Der Datei ein Bild anderer Größe oder Farbtiefe hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove image</source>
        <translation>Bild &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove the current image from the file</source>
        <translation>Das aktuelle Bild aus der Datei entfernen</translation>
    </message>
    <message>
        <source>&amp;Next image</source>
        <translation>&amp;Nächstes Bild</translation>
    </message>
    <message>
        <source>Edit the next image of the file</source>
        <translation>Das nächste Bild der Datei bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Previous image</source>
        <translation>&amp;Vorheriges Bild</translation>
    </message>
    <message>
        <source>Edit the previous image of the file</source>
        <translation>Das vorherige Bild der Datei bearbeiten</translation>
    </message>
    <message>
        <source>Put a PNG, SVG or other picture into the image, scaled to it</source>
        <translation>Ein PNG-, SVG- oder anderes Bild in das Bild setzen, auf seine Größe gebracht</translation>
    </message>
    <message>
        <source>Write the image as a PNG picture, transparent where it is</source>
        <translation>Das Bild als PNG-Bild schreiben, durchsichtig, wo es das ist</translation>
    </message>
    <message>
        <source>Write every image of the file as a PNG picture into a folder</source>
        <translation>Jedes Bild der Datei als PNG-Bild in einen Ordner schreiben</translation>
    </message>
    <message>
        <source>New from &amp;picture...</source>
        <translation>Neu aus &amp;Bild...</translation>
    </message>
    <message>
        <source>Make an icon or cursor of several sizes from a PNG, SVG or other picture</source>
        <translation>Ein Symbol oder einen Cursor in mehreren Größen aus einem PNG-, SVG- oder anderen Bild machen</translation>
    </message>
    <message>
        <source>&amp;Import picture...</source>
        <translation>Bild &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export picture...</source>
        <translation>Bild e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export a&amp;ll images...</source>
        <translation>A&amp;lle Bilder exportieren...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Show the image larger, a step at a time</source>
        <translation>Zeigt das Bild Schritt für Schritt größer</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Show the image smaller, a step at a time</source>
        <translation>Zeigt das Bild Schritt für Schritt kleiner</translation>
    </message>
</context>
<context>
    <name>CursorRoles</name>
    <message>
        <source>Normal select</source>
        <translation>Normale Auswahl</translation>
    </message>
    <message>
        <source>Help select</source>
        <translation>Hilfeauswahl</translation>
    </message>
    <message>
        <source>Working in background</source>
        <translation>Im Hintergrund aktiv</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Precision select</source>
        <translation>Präzisionsauswahl</translation>
    </message>
    <message>
        <source>Text select</source>
        <translation>Textauswahl</translation>
    </message>
    <message>
        <source>Handwriting</source>
        <translation>Handschrift</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Vertical resize</source>
        <translation>Vertikale Größenänderung</translation>
    </message>
    <message>
        <source>Horizontal resize</source>
        <translation>Horizontale Größenänderung</translation>
    </message>
    <message>
        <source>Diagonal resize 1</source>
        <translation>Diagonale Größenänderung 1</translation>
    </message>
    <message>
        <source>Diagonal resize 2</source>
        <translation>Diagonale Größenänderung 2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Alternate select</source>
        <translation>Alternative Auswahl</translation>
    </message>
    <message>
        <source>Link select</source>
        <translation>Linkauswahl</translation>
    </message>
    <message>
        <source>Location select</source>
        <translation>Standortauswahl</translation>
    </message>
    <message>
        <source>Person select</source>
        <translation>Personenauswahl</translation>
    </message>
</context>
<context>
    <name>CursorTheme</name>
    <message>
        <source>The theme&apos;s name &quot;%1&quot; may hold only letters, digits, spaces and - _ . ( ) +, not begin with a dot and be 64 characters long at most.</source>
        <translation>Der Name des Themas „%1“ darf nur Buchstaben, Ziffern, Leerzeichen und - _ . ( ) + enthalten, nicht mit einem Punkt beginnen und höchstens 64 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The theme %1 has no cursors.</source>
        <translation>Das Thema %1 hat keine Cursor.</translation>
    </message>
    <message>
        <source>Both %1 and %2 are the %3 cursor; a theme has one of each.</source>
        <translation>%1 und %2 sind beide der Cursor für „%3“; ein Thema hat von jedem einen.</translation>
    </message>
    <message>
        <source>%1 holds no image.</source>
        <translation>%1 enthält kein Bild.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 already exists and holds more than a cursor theme; choose another name or folder.</source>
        <translation>%1 gibt es schon, und er enthält mehr als ein Cursor-Thema; bitte einen anderen Namen oder Ordner wählen.</translation>
    </message>
    <message>
        <source>The cursor theme %1 could not be written: %2 Nothing was exported.</source>
        <translation>Das Cursor-Thema %1 konnte nicht geschrieben werden: %2 Nichts wurde exportiert.</translation>
    </message>
    <message>
        <source>The cursor theme %1 could not be written: %2 These unfinished folders are left: %3.</source>
        <translation>Das Cursor-Thema %1 konnte nicht geschrieben werden: %2 Diese unfertigen Ordner bleiben zurück: %3.</translation>
    </message>
    <message>
        <source>, and the earlier export is left at %1.</source>
        <translation>, und der frühere Export liegt jetzt in %1.</translation>
    </message>
    <message>
        <source>The cursor theme %1 could not be put in place: %2. Nothing was exported%3</source>
        <translation>Das Cursor-Thema %1 konnte nicht an seinen Platz gebracht werden: %2. Nichts wurde exportiert%3</translation>
    </message>
    <message>
        <source>The X cursor theme %1 was written, but the Windows scheme could not be put in place: %2%3</source>
        <translation>Das X-Cursor-Thema %1 wurde geschrieben, aber das Windows-Schema konnte nicht an seinen Platz gebracht werden: %2%3</translation>
    </message>
</context>
<context>
    <name>DocumentDisplay</name>
    <message>
        <source>Hot spot (%1, %2)</source>
        <translation>Hotspot (%1, %2)</translation>
    </message>
    <message>
        <source>Image %1x%1</source>
        <translation>Bild %1x%1</translation>
    </message>
    <message>
        <source>, cell X = %1 Y = %2</source>
        <translation>, Zelle X = %1 Y = %2</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Cannot locate file &quot;defpal.dat&quot;. Palette initial error.</source>
        <translation>Die Datei „defpal.dat“ wurde nicht gefunden. Fehler beim Anlegen der Palette.</translation>
    </message>
    <message>
        <source>Cannot locate file &quot;fileform.dat&quot;. Information reading error.</source>
        <translation>Die Datei „fileform.dat“ wurde nicht gefunden. Fehler beim Lesen der Angaben.</translation>
    </message>
</context>
<context>
    <name>DocumentImages</name>
    <message>
        <source>image %1 of %2, %3</source>
        <translation>Bild %1 von %2, %3</translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>Icon or Cursor files (ico, cur, ani)|*.ico;*.cur;*.ani|Icons (ico)|*.ico|Cursors (cur)|*.cur|Animated cursors (ani)|*.ani</source>
        <translation>Symbol- oder Cursordateien (ico, cur, ani)|*.ico;*.cur;*.ani|Symbole (ico)|*.ico|Cursor (cur)|*.cur|Animierte Cursor (ani)|*.ani</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
This file no longer exists. It is taken off the recent files.</source>
        <translation>%1<byte value="xd"/>
Diese Datei gibt es nicht mehr. Sie wird aus der Liste der zuletzt geöffneten Dateien genommen.</translation>
    </message>
    <message>
        <source>%1 holds no image of a size and depth the editor edits (32x32 at 16 or 256 colours, 48x48 at 256 colours), so it cannot be opened as a document.<byte value="xd"/>
Save it to %2 now?</source>
        <translation>%1 enthält kein Bild in einer Größe und Farbtiefe, die der Editor bearbeitet (32x32 mit 16 oder 256 Farben, 48x48 mit 256 Farben), daher kann es nicht als Dokument geöffnet werden.<byte value="xd"/>
Jetzt unter %2 speichern?</translation>
    </message>
</context>
<context>
    <name>DocumentSession</name>
    <message>
        <source>A save of %1 did not finish, so the file may not hold the image last saved.<byte value="xd"/>
Its earlier content is kept in %2.</source>
        <translation>Ein Speichern von %1 wurde nicht beendet, die Datei enthält daher vielleicht nicht das zuletzt gespeicherte Bild.<byte value="xd"/>
Ihr früherer Inhalt ist in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Function not available in this version</source>
        <translation>Diese Funktion ist in dieser Version nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Save over it?</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit die Datei geöffnet wurde. Trotzdem darüber speichern?</translation>
    </message>
    <message>
        <source>Do you want to save change of &quot;%1&quot;?</source>
        <translation>Sollen die Änderungen an „%1“ gespeichert werden?</translation>
    </message>
    <message>
        <source>%1 already has a %2 image: image %3 of %4.<byte value="xd"/>
A file holds one image of each size and depth: programs show only one of them.</source>
        <translation>%1 hat schon ein Bild in %2: Bild %3 von %4.<byte value="xd"/>
Eine Datei enthält von jeder Größe und Farbtiefe ein Bild: Programme zeigen nur eines davon.</translation>
    </message>
    <message>
        <source>The other images of %1 are of sizes and depths the editor cannot edit yet, so this one cannot be removed.</source>
        <translation>Die anderen Bilder von %1 haben Größen und Farbtiefen, die der Editor noch nicht bearbeiten kann; darum lässt sich dieses nicht entfernen.</translation>
    </message>
    <message>
        <source>Remove %1, from %2?</source>
        <translation>%1 aus %2 entfernen?</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>The command stopped on an unexpected error: %1</source>
        <translation>Der Befehl wurde wegen eines unerwarteten Fehlers abgebrochen: %1</translation>
    </message>
    <message>
        <source>The command stopped on an unexpected error.</source>
        <translation>Der Befehl wurde wegen eines unerwarteten Fehlers abgebrochen.</translation>
    </message>
</context>
<context>
    <name>FamilyCheck</name>
    <message>
        <source>It has the size and depth of image %1, so programs show only one of the two.</source>
        <translation>Es hat die Größe und Farbtiefe von Bild %1; Programme zeigen darum nur eines der beiden.</translation>
    </message>
    <message>
        <source>Image %1 of %2, %3: %4</source>
        <translation>Bild %1 von %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>%1<byte value="xd"/>
This is a device or a pipe, not a file: it cannot be opened.</source>
        <translation>%1<byte value="xd"/>
Dies ist ein Gerät oder eine Pipe, keine Datei: Es kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>Icon : </source>
        <translation>Symbol : </translation>
    </message>
    <message>
        <source>Cursor : </source>
        <translation>Cursor : </translation>
    </message>
    <message>
        <source>Animated Cursor : </source>
        <translation>Animierter Cursor : </translation>
    </message>
</context>
<context>
    <name>FileRefusal</name>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>%1 is not a %2, %3 or %4 icon or cursor.</source>
        <translation>%1 ist kein Symbol und kein Cursor in %2, %3 oder %4.</translation>
    </message>
    <message>
        <source>it is too short to be an icon or cursor</source>
        <translation>sie ist zu kurz für ein Symbol oder einen Cursor</translation>
    </message>
    <message>
        <source>it lists no image</source>
        <translation>sie nennt kein Bild</translation>
    </message>
    <message>
        <source>its list of images runs past the end of the file</source>
        <translation>ihre Bilderliste reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>an image lies outside the file</source>
        <translation>ein Bild liegt außerhalb der Datei</translation>
    </message>
    <message>
        <source>its images together take more bytes than the file holds</source>
        <translation>ihre Bilder belegen zusammen mehr Bytes, als die Datei enthält</translation>
    </message>
    <message>
        <source>%1 is larger than any icon or cursor (%2 MB at most).</source>
        <translation>%1 ist größer als jedes Symbol und jeder Cursor (höchstens %2 MB).</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>die Datei endet mitten in ihrem Kopf</translation>
    </message>
    <message>
        <source>its header is too short</source>
        <translation>ihr Kopf ist zu kurz</translation>
    </message>
    <message>
        <source>the file ends inside its table of contents</source>
        <translation>die Datei endet mitten in ihrem Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>the file ends inside an image&apos;s header</source>
        <translation>die Datei endet mitten im Kopf eines Bildes</translation>
    </message>
    <message>
        <source>an image&apos;s header is not one of an X cursor image</source>
        <translation>der Kopf eines Bildes ist nicht der eines X-Cursor-Bildes</translation>
    </message>
    <message>
        <source>an image&apos;s hot spot lies outside it</source>
        <translation>der Hotspot eines Bildes liegt außerhalb des Bildes</translation>
    </message>
    <message>
        <source>the file ends inside an image&apos;s pixels</source>
        <translation>die Datei endet mitten in den Pixeln eines Bildes</translation>
    </message>
    <message>
        <source>its table of contents names more pixels than the file holds</source>
        <translation>ihr Inhaltsverzeichnis nennt mehr Pixel, als die Datei enthält</translation>
    </message>
    <message>
        <source>libXcursor cannot read it</source>
        <translation>libXcursor kann sie nicht lesen</translation>
    </message>
    <message>
        <source>%1 holds an animated cursor (RIFF data), not an icon or cursor. Animated cursors are not available in this version.</source>
        <translation>%1 enthält einen animierten Cursor (RIFF-Daten), kein Symbol und keinen Cursor. Animierte Cursor sind in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>an image is too short for its header</source>
        <translation>ein Bild ist zu kurz für seinen Kopf</translation>
    </message>
    <message>
        <source>an image&apos;s header gives a width of %1</source>
        <translation>der Kopf eines Bildes gibt eine Breite von %1 an</translation>
    </message>
    <message>
        <source>an image&apos;s header gives a height of %1</source>
        <translation>der Kopf eines Bildes gibt eine Höhe von %1 an</translation>
    </message>
    <message>
        <source>a PNG image&apos;s header gives a size larger than any icon or cursor has</source>
        <translation>der Kopf eines PNG-Bildes gibt eine Größe an, die kein Symbol und kein Cursor hat</translation>
    </message>
    <message>
        <source>an image&apos;s header gives a width of %1, more than any icon or cursor has</source>
        <translation>der Kopf eines Bildes gibt eine Breite von %1 an, mehr als jedes Symbol und jeder Cursor hat</translation>
    </message>
    <message>
        <source>an image&apos;s header gives a height of %1 (colour and mask rows), more than any icon or cursor has</source>
        <translation>der Kopf eines Bildes gibt eine Höhe von %1 an (Farb- und Maskenzeilen), mehr als jedes Symbol und jeder Cursor hat</translation>
    </message>
    <message>
        <source>an image&apos;s compression field is %1, which no bitmap uses</source>
        <translation>das Kompressionsfeld eines Bildes ist %1, was kein Bitmap verwendet</translation>
    </message>
    <message>
        <source>an image&apos;s header gives %1 bits per pixel, which no bitmap has</source>
        <translation>der Kopf eines Bildes gibt %1 Bit je Pixel an, was kein Bitmap hat</translation>
    </message>
    <message>
        <source>an image lists more colours than its bit depth allows</source>
        <translation>ein Bild nennt mehr Farben, als seine Bittiefe erlaubt</translation>
    </message>
    <message>
        <source>an image is shorter than its pixel rows</source>
        <translation>ein Bild ist kürzer als seine Pixelzeilen</translation>
    </message>
    <message>
        <source>a PNG image&apos;s header chunk is damaged</source>
        <translation>der Kopfblock eines PNG-Bildes ist beschädigt</translation>
    </message>
    <message>
        <source>an image is neither a bitmap nor a PNG image</source>
        <translation>ein Bild ist weder ein Bitmap noch ein PNG-Bild</translation>
    </message>
    <message>
        <source>an image is damaged</source>
        <translation>ein Bild ist beschädigt</translation>
    </message>
    <message>
        <source>%1 holds %2 images of %3 pixels in all, more than the editor reads in one file.</source>
        <translation>%1 enthält %2 Bilder mit zusammen %3 Pixeln, mehr als der Editor aus einer Datei liest.</translation>
    </message>
    <message>
        <source>%1 is damaged: image %2 of %3 cannot be read. %4</source>
        <translation>%1 ist beschädigt: Bild %2 von %3 kann nicht gelesen werden. %4</translation>
    </message>
</context>
<context>
    <name>FileTargets</name>
    <message>
        <source>%1<byte value="xd"/>
File already open.</source>
        <translation>%1<byte value="xd"/>
Die Datei ist schon geöffnet.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
This file already exists.<byte value="xd"/>
<byte value="xd"/>
Replace existing file?</source>
        <translation>%1<byte value="xd"/>
Diese Datei gibt es schon.<byte value="xd"/>
<byte value="xd"/>
Die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Enter new CURSOR name</source>
        <translation>Namen des neuen CURSORS eingeben</translation>
    </message>
    <message>
        <source>Enter new ICON name</source>
        <translation>Namen des neuen SYMBOLS eingeben</translation>
    </message>
    <message>
        <source>Save this CURSOR as</source>
        <translation>Diesen CURSOR speichern unter</translation>
    </message>
    <message>
        <source>Save this ICON as</source>
        <translation>Dieses SYMBOL speichern unter</translation>
    </message>
    <message>
        <source>Cursors (cur)|*.cur</source>
        <translation>Cursor (cur)|*.cur</translation>
    </message>
    <message>
        <source>Icons (ico)|*.ico</source>
        <translation>Symbole (ico)|*.ico</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>%1x%1 (%2c)</source>
        <translation>%1x%1 (%2F)</translation>
    </message>
    <message>
        <source>%1x%1 %2-colour</source>
        <translation>%1x%1 mit %2 Farben</translation>
    </message>
</context>
<context>
    <name>IconCheck</name>
    <message>
        <source>This is a folder, not a file: it cannot be checked.</source>
        <translation>Dies ist ein Ordner, keine Datei: Er kann nicht geprüft werden.</translation>
    </message>
</context>
<context>
    <name>IconContents</name>
    <message>
        <source>%1-colour</source>
        <translation>%1 Farben</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>%1 run-length compressed</source>
        <translation>%1, lauflängenkomprimiert</translation>
    </message>
    <message>
        <source>JPEG-compressed</source>
        <translation>JPEG-komprimiert</translation>
    </message>
    <message>
        <source>PNG-in-bitmap</source>
        <translation>PNG im Bitmap</translation>
    </message>
    <message>
        <source>damaged PNG</source>
        <translation>beschädigtes PNG</translation>
    </message>
    <message>
        <source>%1 PNG</source>
        <translation>PNG mit %1</translation>
    </message>
    <message>
        <source>grey PNG</source>
        <translation>Graustufen-PNG</translation>
    </message>
    <message>
        <source>%1-bit PNG</source>
        <translation>PNG mit %1 Bit</translation>
    </message>
    <message>
        <source>unknown-format</source>
        <translation>unbekanntes Format</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>It holds an %1 image.</source>
        <translation>Sie enthält ein Bild in %1.</translation>
    </message>
    <message>
        <source>It holds a %1 image.</source>
        <translation>Sie enthält ein Bild in %1.</translation>
    </message>
    <message>
        <source>It holds %1 images: %2.</source>
        <translation>Sie enthält %1 Bilder: %2.</translation>
    </message>
    <message>
        <source>It is a PNG picture, not an icon or cursor file.</source>
        <translation>Sie ist ein PNG-Bild, keine Symbol- oder Cursordatei.</translation>
    </message>
    <message>
        <source>It is a Windows bitmap, not an icon or cursor file.</source>
        <translation>Sie ist ein Windows-Bitmap, keine Symbol- oder Cursordatei.</translation>
    </message>
    <message>
        <source>Its header gives the reserved word %1 and the type %2; an icon file has 0 and 1, a cursor file 0 and 2.</source>
        <translation>Ihr Kopf nennt das reservierte Wort %1 und den Typ %2; eine Symboldatei hat 0 und 1, eine Cursordatei 0 und 2.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>The hot spot %1 lies outside the image, which is %2x%3.</source>
        <translation>Der Hotspot %1 liegt außerhalb des Bildes, das %2x%3 groß ist.</translation>
    </message>
    <message>
        <source>The hot spot %1 lies outside the drawn shape, which spans %2 to %3.</source>
        <translation>Der Hotspot %1 liegt außerhalb der gezeichneten Form, die von %2 bis %3 reicht.</translation>
    </message>
    <message>
        <source>The hot spot %1 lies on a transparent pixel.</source>
        <translation>Der Hotspot %1 liegt auf einem transparenten Pixel.</translation>
    </message>
    <message>
        <source>1 transparent pixel has a colour other than black; other programs draw such pixels differently (the screen inverted or tinted).</source>
        <translation>1 transparentes Pixel hat eine andere Farbe als Schwarz; andere Programme zeichnen solche Pixel anders (den Bildschirm invertiert oder getönt).</translation>
    </message>
    <message>
        <source>%1 transparent pixels have a colour other than black; other programs draw such pixels differently (the screen inverted or tinted).</source>
        <translation>%1 transparente Pixel haben eine andere Farbe als Schwarz; andere Programme zeichnen solche Pixel anders (den Bildschirm invertiert oder getönt).</translation>
    </message>
    <message>
        <source>The cursor is fully transparent.</source>
        <translation>Der Cursor ist ganz transparent.</translation>
    </message>
    <message>
        <source>The icon is fully transparent.</source>
        <translation>Das Symbol ist ganz transparent.</translation>
    </message>
    <message>
        <source>The cursor has no transparent pixel.</source>
        <translation>Der Cursor hat kein transparentes Pixel.</translation>
    </message>
    <message>
        <source>The icon has no transparent pixel.</source>
        <translation>Das Symbol hat kein transparentes Pixel.</translation>
    </message>
    <message>
        <source>Colour %1 is not one of the standard 16 colours.</source>
        <translation>Die Farbe %1 ist keine der 16 Standardfarben.</translation>
    </message>
    <message>
        <source>Colours %1 are not of the standard 16 colours.</source>
        <translation>Die Farben %1 gehören nicht zu den 16 Standardfarben.</translation>
    </message>
</context>
<context>
    <name>LayoutCheck</name>
    <message>
        <source>The directory gives the image as %1; it is %2.</source>
        <translation>Das Verzeichnis gibt das Bild als %1 an; es ist %2.</translation>
    </message>
    <message>
        <source>The directory&apos;s colour count is %1; for this image it should be %2.</source>
        <translation>Die Farbenzahl im Verzeichnis ist %1; für dieses Bild sollte sie %2 sein.</translation>
    </message>
    <message>
        <source>The directory&apos;s reserved byte is %1, not 0.</source>
        <translation>Das reservierte Byte des Verzeichnisses ist %1, nicht 0.</translation>
    </message>
    <message>
        <source>The directory gives the image %1 bytes; it has %2.</source>
        <translation>Das Verzeichnis gibt dem Bild %1 Bytes; es hat %2.</translation>
    </message>
    <message>
        <source>A hot-spot word is %1, beyond any image the editor reads.</source>
        <translation>Ein Hotspot-Wort ist %1, außerhalb jedes Bildes, das der Editor liest.</translation>
    </message>
    <message>
        <source>The directory&apos;s planes word is %1; the image has 1 plane.</source>
        <translation>Das Ebenen-Wort des Verzeichnisses ist %1; das Bild hat 1 Ebene.</translation>
    </message>
    <message>
        <source>The directory&apos;s bit-count word is %1; the image has %2 bits per pixel.</source>
        <translation>Das Bitzahl-Wort des Verzeichnisses ist %1; das Bild hat %2 Bit je Pixel.</translation>
    </message>
    <message>
        <source>The file is a cursor but its name is an icon&apos;s; the editor opens it as an icon and drops its hot spot.</source>
        <translation>Die Datei ist ein Cursor, heißt aber wie ein Symbol; der Editor öffnet sie als Symbol und verwirft ihren Hotspot.</translation>
    </message>
    <message>
        <source>The file is an icon but its name is a cursor&apos;s; the editor opens it as a cursor, taking its planes and bit-count words for the hot spot.</source>
        <translation>Die Datei ist ein Symbol, heißt aber wie ein Cursor; der Editor öffnet sie als Cursor und nimmt ihre Ebenen- und Bitzahl-Wörter als Hotspot.</translation>
    </message>
    <message>
        <source>The image header&apos;s planes word is %1, not 1.</source>
        <translation>Das Ebenen-Wort des Bildkopfes ist %1, nicht 1.</translation>
    </message>
    <message>
        <source>The image header&apos;s size field is %1; its rows take %2 bytes.</source>
        <translation>Das Größenfeld des Bildkopfes ist %1; seine Zeilen belegen %2 Bytes.</translation>
    </message>
    <message>
        <source>The image header lists %1 colours; a %2-bit image has %3, and readers that take the full table misplace its rows.</source>
        <translation>Der Bildkopf nennt %1 Farben; ein %2-Bit-Bild hat %3, und Leser, die die volle Tabelle nehmen, verschieben seine Zeilen.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>The editor cannot make a private folder for its temporary files in %1 (%2).<byte value="xd"/>
It goes on, but no icon or cursor can be opened or made.</source>
        <translation>Der Editor kann in %1 keinen privaten Ordner für seine temporären Dateien anlegen (%2).<byte value="xd"/>
Er läuft weiter, aber kein Symbol und kein Cursor kann geöffnet oder angelegt werden.</translation>
    </message>
    <message>
        <source>There is no private folder for the temporary files (none could be made in %1), so no icon or cursor can be opened or made.</source>
        <translation>Es gibt keinen privaten Ordner für die temporären Dateien (in %1 ließ sich keiner anlegen), daher kann kein Symbol und kein Cursor geöffnet oder angelegt werden.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>New from Picture</source>
        <translation>Neu aus Bild</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>The picture is %1x%2 pixels; pictures of at most %3 pixels a side are read.</source>
        <translation>Das Bild ist %1x%2 Pixel groß; gelesen werden Bilder mit höchstens %3 Pixeln je Seite.</translation>
    </message>
    <message>
        <source>The file is damaged or not a picture of a format that is read (%1).</source>
        <translation>Die Datei ist beschädigt oder kein Bild eines lesbaren Formats (%1).</translation>
    </message>
    <message>
        <source>The file is a damaged SVG drawing, or one of no size.</source>
        <translation>Die Datei ist eine beschädigte SVG-Zeichnung oder eine ohne Größe.</translation>
    </message>
</context>
<context>
    <name>PictureExchange</name>
    <message>
        <source>Pictures (%1)|%2|All files|*</source>
        <translation>Bilder (%1)|%2|Alle Dateien|*</translation>
    </message>
    <message>
        <source>Import Picture</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>The picture is %1 pixels and the image %2.<byte value="xd"/>
Scale the picture to the image?</source>
        <translation>Das Bild hat %1 Pixel, das Bild der Datei %2.<byte value="xd"/>
Das Bild auf diese Größe bringen?</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>PNG pictures (png)|*.png</source>
        <translation>PNG-Bilder (png)|*.png</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 existiert bereits.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Export All Images</source>
        <translation>Alle Bilder exportieren</translation>
    </message>
    <message>
        <source>These files are in %1 already:%2<byte value="xd"/>
Do you want to replace them?</source>
        <translation>Diese Dateien gibt es in %1 schon:%2<byte value="xd"/>
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>%1 picture is written to %2.</source>
        <translation>%1 Bild ist nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>%1 pictures are written to %2.</source>
        <translation>%1 Bilder sind nach %2 geschrieben.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>It is larger than the %1 MB a picture file may have.</source>
        <translation>Sie ist größer als die %1 MB, die eine Bilddatei haben darf.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PictureMaking</name>
    <message>
        <source>%1x%1 at %2 bits</source>
        <translation>%1x%1 mit %2 Bit</translation>
    </message>
    <message>
        <source>No image is asked for.</source>
        <translation>Es ist kein Bild gewählt.</translation>
    </message>
    <message>
        <source>The size %1 is not one of 1 to %2.</source>
        <translation>Die Größe %1 liegt nicht zwischen 1 und %2.</translation>
    </message>
    <message>
        <source>The depth %1 is not one of 32, 8 and 4.</source>
        <translation>Die Farbtiefe %1 ist nicht 32, 8 oder 4.</translation>
    </message>
    <message>
        <source>Cursors are made at 32 bits only.</source>
        <translation>Mauszeiger werden nur mit 32 Bit erstellt.</translation>
    </message>
    <message>
        <source>The image %1 is asked for twice.</source>
        <translation>Das Bild %1 ist zweimal gewählt.</translation>
    </message>
    <message>
        <source>The hot spot (%1, %2) lies outside the picture, which is %3x%4 pixels.</source>
        <translation>Der Hotspot (%1, %2) liegt außerhalb des Bildes, das %3x%4 Pixel groß ist.</translation>
    </message>
</context>
<context>
    <name>PngCodec</name>
    <message>
        <source>The PNG image is damaged: %1.</source>
        <translation>Das PNG-Bild ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>The PNG image is %1x%2 pixels, more than the %3 a side the editor reads.</source>
        <translation>Das PNG-Bild hat %1x%2 Pixel, mehr als die %3 je Seite, die der Editor liest.</translation>
    </message>
    <message>
        <source>The PNG image is %1x%2 pixels, more than the %3 in all the editor reads.</source>
        <translation>Das PNG-Bild hat %1x%2 Pixel, mehr als die %3 insgesamt, die der Editor liest.</translation>
    </message>
    <message>
        <source>a pixel&apos;s colour index lies beyond its palette</source>
        <translation>der Farbindex eines Pixels liegt außerhalb seiner Palette</translation>
    </message>
    <message>
        <source>The file is not a PNG image.</source>
        <translation>Die Datei ist kein PNG-Bild.</translation>
    </message>
    <message>
        <source>The PNG image could not be written: %1.</source>
        <translation>Das PNG-Bild konnte nicht geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>SelectionController</name>
    <message>
        <source>Floating selection</source>
        <translation>Schwebende Auswahl</translation>
    </message>
    <message>
        <source>Drag it to move it cell by cell; a click beside it puts it down</source>
        <translation>Ziehen verschiebt sie Zelle um Zelle; ein Klick daneben setzt sie ab</translation>
    </message>
    <message>
        <source>|Grasp selection to move it.</source>
        <translation>|Auswahl greifen, um sie zu verschieben.</translation>
    </message>
</context>
<context>
    <name>StatusPanels</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>The image&apos;s size and colors</source>
        <translation>Größe und Farben des Bildes</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>The cell under the pointer, or where the floating selection lies</source>
        <translation>Die Zelle unter dem Zeiger oder wo die schwebende Auswahl liegt</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>The cursor&apos;s hot spot</source>
        <translation>Der Hotspot des Cursors</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>What the control under the pointer does</source>
        <translation>Was das Bedienelement unter dem Zeiger tut</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>hot spot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>pencil stroke</source>
        <translation>Stiftstrich</translation>
    </message>
    <message>
        <source>selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>add image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>remove image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>import picture</source>
        <translation>Bildimport</translation>
    </message>
</context>
<context>
    <name>ThemeCheck</name>
    <message>
        <source>The hot spot of the %1 image, (%2, %3), is not where the %4 image&apos;s (%5, %6) falls at that size, (%7, %8): the pointer clicks elsewhere at another screen scale.</source>
        <translation>Der Hotspot des Bildes in %1, (%2, %3), liegt nicht dort, wo der des Bildes in %4, (%5, %6), in dieser Größe hinfällt, (%7, %8): Bei einer anderen Bildschirmskalierung klickt der Zeiger woanders.</translation>
    </message>
    <message>
        <source>There is no %1x%1 image for screens at %2; desktops there scale the %3 one, which blurs it.</source>
        <translation>Es gibt kein Bild in %1x%1 für Bildschirme mit %2; Arbeitsumgebungen skalieren dort das Bild in %3, was es unscharf macht.</translation>
    </message>
    <message>
        <source>The theme has no %1 cursor (%2); desktops show their own there.</source>
        <translation>Das Thema hat keinen Cursor für „%1“ (%2); Arbeitsumgebungen zeigen dort ihren eigenen.</translation>
    </message>
</context>
<context>
    <name>ThemeCommands</name>
    <message>
        <source>Import Windows Scheme</source>
        <translation>Windows-Schema importieren</translation>
    </message>
</context>
<context>
    <name>ThemeReport</name>
    <message>
        <source>Wrote the X cursor theme %1 and the Windows scheme %2 (%3 cursor).</source>
        <translation>Das X-Cursor-Thema %1 und das Windows-Schema %2 wurden geschrieben (%3 Cursor).</translation>
    </message>
    <message>
        <source>Wrote the X cursor theme %1 and the Windows scheme %2 (%3 cursors).</source>
        <translation>Das X-Cursor-Thema %1 und das Windows-Schema %2 wurden geschrieben (%3 Cursor).</translation>
    </message>
    <message>
        <source>The Windows scheme leaves out %1, which is no .cur file.</source>
        <translation>Das Windows-Schema lässt %1 aus, das keine .cur-Datei ist.</translation>
    </message>
    <message>
        <source>Could not remove the earlier export&apos;s %1.</source>
        <translation>%1 des früheren Exports konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The theme&apos;s check: %1 finding</source>
        <translation>Prüfung des Themas: %1 Befund</translation>
    </message>
    <message>
        <source>The theme&apos;s check: %1 findings</source>
        <translation>Prüfung des Themas: %1 Befunde</translation>
    </message>
</context>
<context>
    <name>ThemeSources</name>
    <message>
        <source>%1 holds no image the editor can read.</source>
        <translation>%1 enthält kein Bild, das der Editor lesen kann.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: named by %2 but not in the folder</source>
        <translation>%1: von %2 genannt, aber nicht im Ordner</translation>
    </message>
    <message>
        <source>%1: its name does not tell its role</source>
        <translation>%1: sein Name verrät seine Rolle nicht</translation>
    </message>
    <message>
        <source>%1: a second %2 cursor</source>
        <translation>%1: ein zweiter Cursor für „%2“</translation>
    </message>
    <message>
        <source>The folder %1 holds no cursors.</source>
        <translation>Der Ordner %1 enthält keine Cursor.</translation>
    </message>
    <message>
        <source>%1: named by %2 but not in the folder.</source>
        <translation>%1: von %2 genannt, aber nicht im Ordner.</translation>
    </message>
</context>
<context>
    <name>ThemeTable</name>
    <message>
        <source>Give the theme a name.</source>
        <translation>Bitte dem Thema einen Namen geben.</translation>
    </message>
    <message>
        <source>Choose the role of %1.</source>
        <translation>Bitte die Rolle von %1 wählen.</translation>
    </message>
    <message>
        <source>Choose the folder to write the theme into.</source>
        <translation>Bitte den Ordner wählen, in den das Thema geschrieben wird.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>|From(%1,%2)</source>
        <translation>|Von(%1,%2)</translation>
    </message>
    <message>
        <source> To(%1,%2)</source>
        <translation> Bis(%1,%2)</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Fills an area with a paint; not offered in this version</source>
        <translation>Füllt eine Fläche mit einer Farbe; in dieser Version nicht angeboten</translation>
    </message>
    <message>
        <source>Hot spot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Sets the cursor&apos;s hot spot to the cell clicked</source>
        <translation>Setzt den Hotspot des Cursors auf die angeklickte Zelle</translation>
    </message>
    <message>
        <source>|Click to set hot-spot position.</source>
        <translation>|Klicken, um den Hotspot zu setzen.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Draws a straight line from the press to the release</source>
        <translation>Zieht eine gerade Linie vom Drücken bis zum Loslassen</translation>
    </message>
    <message>
        <source>|Draw straight line.</source>
        <translation>|Gerade Linie ziehen.</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Paints the cells the pointer passes over</source>
        <translation>Malt die Zellen, über die der Zeiger fährt</translation>
    </message>
    <message>
        <source>|Freehand line</source>
        <translation>|Freihandlinie</translation>
    </message>
    <message>
        <source>Color picker</source>
        <translation>Farbpipette</translation>
    </message>
    <message>
        <source>Takes a cell&apos;s color as the paint of the button pressed</source>
        <translation>Nimmt die Farbe einer Zelle als Farbe der gedrückten Taste</translation>
    </message>
    <message>
        <source>|Click to pick color from canvas.</source>
        <translation>|Klicken, um eine Farbe aus dem Bild zu nehmen.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Lifts a rectangle of the image out as a floating selection</source>
        <translation>Hebt ein Rechteck des Bildes als schwebende Auswahl heraus</translation>
    </message>
    <message>
        <source>Select tool</source>
        <translation>Auswahlwerkzeug</translation>
    </message>
    <message>
        <source>|Draw rectangular selection.</source>
        <translation>|Rechteckige Auswahl aufziehen.</translation>
    </message>
    <message>
        <source>   Size %1x%2</source>
        <translation>   Größe %1x%2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Places a text at the cell clicked</source>
        <translation>Setzt einen Text an die angeklickte Zelle</translation>
    </message>
    <message>
        <source>Text tool</source>
        <translation>Textwerkzeug</translation>
    </message>
    <message>
        <source>|Click to position text.</source>
        <translation>|Klicken, um den Text zu platzieren.</translation>
    </message>
</context>
<context>
    <name>WindowsScheme</name>
    <message>
        <source>The folder %1 holds no %2.</source>
        <translation>Der Ordner %1 enthält keine %2.</translation>
    </message>
    <message>
        <source>%1 is too large for an install.inf.</source>
        <translation>%1 ist zu groß für eine install.inf.</translation>
    </message>
    <message>
        <source>%1 names no cursors of a scheme.</source>
        <translation>%1 nennt keine Cursor eines Schemas.</translation>
    </message>
</context>
<context>
    <name>XcursorExport</name>
    <message>
        <source>X cursor (any name)|*</source>
        <translation>X-Cursor (beliebiger Name)|*</translation>
    </message>
    <message>
        <source>%1 is an icon. Only a cursor can be exported as an X cursor.</source>
        <translation>%1 ist ein Symbol. Nur ein Cursor kann als X-Cursor exportiert werden.</translation>
    </message>
    <message>
        <source>Export to X cursor</source>
        <translation>Als X-Cursor exportieren</translation>
    </message>
</context>
<context>
    <name>XcursorFile</name>
    <message>
        <source>it claims an image of %1x%2 pixels; an X cursor image may be %3 pixels a side at most</source>
        <translation>sie gibt ein Bild mit %1x%2 Pixeln an; ein X-Cursor-Bild darf höchstens %3 Pixel je Seite haben</translation>
    </message>
    <message>
        <source>%1 is an X cursor file without images.</source>
        <translation>%1 ist eine X-Cursor-Datei ohne Bilder.</translation>
    </message>
    <message>
        <source>%1 is not an X cursor file.</source>
        <translation>%1 ist keine X-Cursor-Datei.</translation>
    </message>
    <message>
        <source>%1 is larger than any X cursor (%2 MB at most).</source>
        <translation>%1 ist größer als jeder X-Cursor (höchstens %2 MB).</translation>
    </message>
    <message>
        <source>An X cursor image must be 1 to %1 pixels a side.</source>
        <translation>Ein X-Cursor-Bild muss 1 bis %1 Pixel je Seite haben.</translation>
    </message>
    <message>
        <source>A cursor image holds fewer or more pixels than its size.</source>
        <translation>Ein Cursorbild enthält weniger oder mehr Pixel, als seine Größe sagt.</translation>
    </message>
    <message>
        <source>A cursor&apos;s hot spot lies outside its image.</source>
        <translation>Der Hotspot eines Cursors liegt außerhalb seines Bildes.</translation>
    </message>
    <message>
        <source>An X cursor needs at least one image.</source>
        <translation>Ein X-Cursor braucht mindestens ein Bild.</translation>
    </message>
    <message>
        <source>libXcursor could not write the X cursor.</source>
        <translation>libXcursor konnte den X-Cursor nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::BackColorCombo</name>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>The color transparent pixels show</source>
        <translation>Die Farbe, die transparente Pixel zeigen</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::BottomStrip</name>
    <message>
        <source>%1: transparent</source>
        <translation>%1: transparent</translation>
    </message>
    <message>
        <source>%1: R=%2, G=%3, B=%4</source>
        <translation>%1: R=%2, G=%3, B=%4</translation>
    </message>
    <message>
        <source>Preview and colors</source>
        <translation>Vorschau und Farben</translation>
    </message>
    <message>
        <source>The active image at its own size, the paints and the palette</source>
        <translation>Das aktive Bild in seiner eigenen Größe, die Malfarben und die Palette</translation>
    </message>
    <message>
        <source>Preview|</source>
        <translation>Vorschau|</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The image at its own size</source>
        <translation>Das Bild in seiner eigenen Größe</translation>
    </message>
    <message>
        <source>Left color|</source>
        <translation>Linke Farbe|</translation>
    </message>
    <message>
        <source>Right color|</source>
        <translation>Rechte Farbe|</translation>
    </message>
    <message>
        <source>Left color</source>
        <translation>Linke Farbe</translation>
    </message>
    <message>
        <source>Right color</source>
        <translation>Rechte Farbe</translation>
    </message>
    <message>
        <source>What the left mouse button paints</source>
        <translation>Was die linke Maustaste malt</translation>
    </message>
    <message>
        <source>What the right mouse button paints</source>
        <translation>Was die rechte Maustaste malt</translation>
    </message>
    <message>
        <source>|Click here to use background color for paint.</source>
        <translation>|Hier klicken, um mit der Hintergrundfarbe zu malen.</translation>
    </message>
    <message>
        <source>Background swatch</source>
        <translation>Hintergrundfeld</translation>
    </message>
    <message>
        <source>Click here to use background color for paint.</source>
        <translation>Hier klicken, um mit der Hintergrundfarbe zu malen.</translation>
    </message>
    <message>
        <source>Palette grid scroll bar</source>
        <translation>Bildlaufleiste des Palettenrasters</translation>
    </message>
    <message>
        <source>Scrolls the palette grid through its rows of colors</source>
        <translation>Rollt das Palettenraster durch seine Farbreihen</translation>
    </message>
    <message>
        <source>Palette grid</source>
        <translation>Palettenraster</translation>
    </message>
    <message>
        <source>Click a color to paint it with that mouse button; the status bar names the color</source>
        <translation>Eine Farbe anklicken, um mit dieser Maustaste in ihr zu malen; die Statusleiste nennt die Farbe</translation>
    </message>
    <message>
        <source>Background swatch: %1</source>
        <translation>Hintergrundfeld: %1</translation>
    </message>
    <message>
        <source>, alpha %1</source>
        <translation>, Alpha %1</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::CheckReportWindow</name>
    <message>
        <source>
Pixels: %1</source>
        <translation>
Pixel: %1</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Choose a finding to select its pixels in the view.</source>
        <translation>Einen Befund wählen, um seine Pixel in der Ansicht auszuwählen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file and what its check found</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The image has unsaved changes: it is checked as it is now, the file&apos;s headers as last saved.</source>
        <translation>Das Bild hat ungespeicherte Änderungen: Es wird so geprüft, wie es jetzt ist, die Kopfdaten der Datei wie zuletzt gespeichert.</translation>
    </message>
    <message>
        <source>The saved file could not be read: %1</source>
        <translation>Die gespeicherte Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Keine Befunde.</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::ColourControls</name>
    <message>
        <source>|R=%1, G=%2, B=%3</source>
        <translation>|R=%1, G=%2, B=%3</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::Commands</name>
    <message>
        <source>%1 %2</source>
        <comment>a command and the step it takes</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::FrameMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Befehle rund um die Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Arrange windows to overlap</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Symbole &amp;anordnen</translation>
    </message>
    <message>
        <source>Arrange window icons at bottom of main window</source>
        <translation>Fenstersymbole am unteren Rand des Hauptfensters anordnen</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>Alle &amp;minimieren</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Alle Fenster minimieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>About this application</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>B&amp;ild</translation>
    </message>
    <message>
        <source>The images of the file: each size and depth</source>
        <translation>Die Bilder der Datei: jede Größe und Farbtiefe</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>How the image is shown</source>
        <translation>Wie das Bild gezeigt wird</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::ImageStrip</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Every image of the file at its own size; choose one to edit it. Ctrl+Page Down and Ctrl+Page Up go to the next and the previous image.</source>
        <translation>Jedes Bild der Datei in seiner eigenen Größe; wählen Sie eines, um es zu bearbeiten. Strg+Bild ab und Strg+Bild auf gehen zum nächsten und zum vorherigen Bild.</translation>
    </message>
    <message>
        <source>The image being edited.</source>
        <translation>Das Bild, das bearbeitet wird.</translation>
    </message>
    <message>
        <source>%1|%2: the image being edited</source>
        <translation>%1|%2: das Bild, das bearbeitet wird</translation>
    </message>
    <message>
        <source>Click to edit this image.</source>
        <translation>Klicken, um dieses Bild zu bearbeiten.</translation>
    </message>
    <message>
        <source>%1|%2: click to edit it</source>
        <translation>%1|%2: klicken, um es zu bearbeiten</translation>
    </message>
    <message>
        <source>The editor cannot edit %1 images yet; it keeps this one as it is.</source>
        <translation>Der Editor kann Bilder in %1 noch nicht bearbeiten; dieses behält er, wie es ist.</translation>
    </message>
    <message>
        <source>%1, kept as it is|%2</source>
        <translation>%1, bleibt, wie es ist|%2</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::PictureForm</name>
    <message>
        <source>Windows application icon</source>
        <translation>Windows-Programmsymbol</translation>
    </message>
    <message>
        <source>Favicon</source>
        <translation>Favicon</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Sizes and depths of my own</source>
        <translation>Eigene Größen und Farbtiefen</translation>
    </message>
    <message>
        <source>%1x%1 %2-bit</source>
        <translation>%1x%1 %2 Bit</translation>
    </message>
    <message>
        <source>%1 PNG</source>
        <translation>%1 PNG</translation>
    </message>
    <message>
        <source>The image as the file will show it, at its own size</source>
        <translation>Das Bild, wie die Datei es zeigen wird, in seiner eigenen Größe</translation>
    </message>
    <message>
        <source>New from Picture</source>
        <translation>Neu aus Bild</translation>
    </message>
    <message>
        <source>Makes an icon or cursor of several sizes from a picture</source>
        <translation>Macht ein Symbol oder einen Cursor in mehreren Größen aus einem Bild</translation>
    </message>
    <message>
        <source>%1, %2x%3 pixels</source>
        <translation>%1, %2x%3 Pixel</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>The sizes and depths the file is made with</source>
        <translation>Die Größen und Farbtiefen, mit denen die Datei erstellt wird</translation>
    </message>
    <message>
        <source>&amp;Make:</source>
        <translation>&amp;Erstellen:</translation>
    </message>
    <message>
        <source>&amp;Dither 256- and 16-colour images (Floyd-Steinberg)</source>
        <translation>Bilder mit 256 und 16 Farben &amp;rastern (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>Spreads each pixel&apos;s colour error over its neighbours</source>
        <translation>Verteilt den Farbfehler jedes Pixels auf seine Nachbarn</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Every image of the file at 1:1 over the background colour</source>
        <translation>Jedes Bild der Datei in 1:1 über der Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Preview scroll bar</source>
        <translation>Bildlaufleiste der Vorschau</translation>
    </message>
    <message>
        <source>Scrolls along the images</source>
        <translation>Blättert an den Bildern entlang</translation>
    </message>
    <message>
        <source>Scrolls the images up and down</source>
        <translation>Blättert die Bilder auf und ab</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>What the check finds in the file that is made</source>
        <translation>Was die Prüfung in der erstellten Datei findet</translation>
    </message>
    <message>
        <source>Check scroll bar</source>
        <translation>Bildlaufleiste der Prüfung</translation>
    </message>
    <message>
        <source>Scrolls through the findings</source>
        <translation>Blättert durch die Befunde</translation>
    </message>
    <message>
        <source>Scrolls along the findings</source>
        <translation>Blättert an den Befunden entlang</translation>
    </message>
    <message>
        <source>Makes a new document of these images</source>
        <translation>Macht ein neues Dokument aus diesen Bildern</translation>
    </message>
    <message>
        <source>Makes nothing</source>
        <translation>Macht nichts</translation>
    </message>
    <message>
        <source>%1 by %1 pixels</source>
        <translation>%1 mal %1 Pixel</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 Bit</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 Farben</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 Farben</translation>
    </message>
    <message>
        <source>Images at %1 bits a pixel</source>
        <translation>Bilder mit %1 Bit je Pixel</translation>
    </message>
    <message>
        <source>C&amp;ursor</source>
        <translation>C&amp;ursor</translation>
    </message>
    <message>
        <source>Makes a cursor file, with a hot spot</source>
        <translation>Macht eine Cursordatei, mit einem Hotspot</translation>
    </message>
    <message>
        <source>Hot spot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>The hot spot&apos;s column in the picture&apos;s own pixels</source>
        <translation>Die Spalte des Hotspots in den eigenen Pixeln des Bildes</translation>
    </message>
    <message>
        <source>The hot spot&apos;s row in the picture&apos;s own pixels</source>
        <translation>Die Zeile des Hotspots in den eigenen Pixeln des Bildes</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::RecentMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open a file opened or saved lately</source>
        <translation>Eine kürzlich geöffnete oder gespeicherte Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear the list of recent files</source>
        <translation>Die Liste der zuletzt geöffneten Dateien leeren</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::TAboutBox</name>
    <message>
        <source>A picture of the program&apos;s</source>
        <translation>Ein Bild des Programms</translation>
    </message>
    <message>
        <source>About Kelvo Editor</source>
        <translation>Über Kelvo Editor</translation>
    </message>
    <message>
        <source>Kelvo Editor picture</source>
        <translation>Bild von Kelvo Editor</translation>
    </message>
    <message>
        <source>Kelvo Editor icon</source>
        <translation>Symbol von Kelvo Editor</translation>
    </message>
    <message>
        <source>Icons and cursors, pixel by pixel.</source>
        <translation>Symbole und Cursor, Pixel für Pixel.</translation>
    </message>
    <message>
        <source>Made by the Kelvo Editor developers.</source>
        <translation>Gemacht vom Kelvo-Editor-Team.</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>The program&apos;s web site, to copy</source>
        <translation>Die Website des Programms, zum Kopieren</translation>
    </message>
    <message>
        <source>Incomplete version</source>
        <translation>Unvollständige Version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the About box</source>
        <translation>Schließt das Info-Fenster</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::TAddImageForm</name>
    <message>
        <source>Add Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>The format of the image to add to the file, and what it starts as.</source>
        <translation>Das Format des Bildes, das der Datei hinzugefügt wird, und womit es beginnt.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>The size and colours of the new image.</source>
        <translation>Größe und Farben des neuen Bildes.</translation>
    </message>
    <message>
        <source>&amp;32x32 16c</source>
        <translation>&amp;32x32 16F</translation>
    </message>
    <message>
        <source>32 by 32 pixels, 16 colours</source>
        <translation>32 mal 32 Pixel, 16 Farben</translation>
    </message>
    <message>
        <source>32x32 &amp;256c</source>
        <translation>32x32 &amp;256F</translation>
    </message>
    <message>
        <source>32 by 32 pixels, 256 colours</source>
        <translation>32 mal 32 Pixel, 256 Farben</translation>
    </message>
    <message>
        <source>&amp;48x48 256c</source>
        <translation>&amp;48x48 256F</translation>
    </message>
    <message>
        <source>48 by 48 pixels, 256 colours</source>
        <translation>48 mal 48 Pixel, 256 Farben</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Beginnen mit</translation>
    </message>
    <message>
        <source>What the new image holds at first.</source>
        <translation>Was das neue Bild zuerst enthält.</translation>
    </message>
    <message>
        <source>&amp;Blank</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>A fully transparent image</source>
        <translation>Ein ganz durchsichtiges Bild</translation>
    </message>
    <message>
        <source>&amp;Current image</source>
        <translation>&amp;Aktuelles Bild</translation>
    </message>
    <message>
        <source>The current image scaled to the new size and mapped to its colours</source>
        <translation>Das aktuelle Bild, auf die neue Größe gebracht und auf ihre Farben abgebildet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Adds the image and makes it the one edited.</source>
        <translation>Fügt das Bild hinzu und macht es zu dem, das bearbeitet wird.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes the dialog without adding an image.</source>
        <translation>Schließt den Dialog, ohne ein Bild hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::TChildForm</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The image enlarged, a cell for each pixel; the mouse buttons paint with the current tool</source>
        <translation>Das Bild vergrößert, eine Zelle je Pixel; die Maustasten malen mit dem aktuellen Werkzeug</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::TMainForm</name>
    <message>
        <source>Kelvo Editor (Incomplete version)</source>
        <translation>Kelvo Editor (unvollständige Version)</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::TNewForm</name>
    <message>
        <source>New Icon or Cursor</source>
        <translation>Neues Symbol oder neuer Cursor</translation>
    </message>
    <message>
        <source>New what?</source>
        <translation>Neu anlegen</translation>
    </message>
    <message>
        <source>&amp;Icon</source>
        <translation>&amp;Symbol</translation>
    </message>
    <message>
        <source>An icon file (.ico)</source>
        <translation>Eine Symboldatei (.ico)</translation>
    </message>
    <message>
        <source>&amp;Cursor</source>
        <translation>&amp;Cursor</translation>
    </message>
    <message>
        <source>A cursor file (.cur), with a hot spot</source>
        <translation>Eine Cursordatei (.cur) mit Hotspot</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;32x32 16c</source>
        <translation>&amp;32x32 16F</translation>
    </message>
    <message>
        <source>32 by 32 pixels in 16 colors</source>
        <translation>32 mal 32 Pixel in 16 Farben</translation>
    </message>
    <message>
        <source>32x32 &amp;256c</source>
        <translation>32x32 &amp;256F</translation>
    </message>
    <message>
        <source>32 by 32 pixels in 256 colors</source>
        <translation>32 mal 32 Pixel in 256 Farben</translation>
    </message>
    <message>
        <source>&amp;48x48 256c</source>
        <translation>&amp;48x48 256F</translation>
    </message>
    <message>
        <source>48 by 48 pixels in 256 colors</source>
        <translation>48 mal 48 Pixel in 256 Farben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Asks for the new file&apos;s name and makes it</source>
        <translation>Fragt nach dem Namen der neuen Datei und legt sie an</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Makes nothing</source>
        <translation>Legt nichts an</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::TTextInputForm</name>
    <message>
        <source>Text input</source>
        <translation>Texteingabe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The text to place; the image shows it as it is typed</source>
        <translation>Der zu setzende Text; das Bild zeigt ihn beim Tippen</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Stil</translation>
    </message>
    <message>
        <source>Chooses the text&apos;s font, size and color</source>
        <translation>Wählt Schriftart, Größe und Farbe des Textes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puts the text into the image</source>
        <translation>Setzt den Text ins Bild</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Drops the text</source>
        <translation>Verwirft den Text</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::ThemeCursorTable</name>
    <message>
        <source>Picture of %1</source>
        <translation>Bild von %1</translation>
    </message>
    <message>
        <source>%1 at %2, shown at 1:1</source>
        <translation>%1 in %2, gezeigt in 1:1</translation>
    </message>
    <message>
        <source>Choose a role</source>
        <translation>Rolle wählen</translation>
    </message>
    <message>
        <source>Role of %1</source>
        <translation>Rolle von %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Größen</translation>
    </message>
    <message>
        <source>Cursors of the theme</source>
        <translation>Cursor des Themas</translation>
    </message>
    <message>
        <source>Each cursor with a picture at its 32x32 size or the nearest it has, its file, its role and its sizes</source>
        <translation>Jeder Cursor mit einem Bild in seiner Größe 32x32 oder der nächsten, die er hat, seiner Datei, seiner Rolle und seinen Größen</translation>
    </message>
    <message>
        <source>
Another cursor has the same role.</source>
        <translation>
Ein anderer Cursor hat dieselbe Rolle.</translation>
    </message>
    <message>
        <source>What %1 is for in the theme, which names its file there. Another cursor has the same role.</source>
        <translation>Wofür %1 im Thema da ist, das seine Datei danach benennt. Ein anderer Cursor hat dieselbe Rolle.</translation>
    </message>
    <message>
        <source>What %1 is for in the theme, which names its file there</source>
        <translation>Wofür %1 im Thema da ist, das seine Datei danach benennt</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::ThemeDialog</name>
    <message>
        <source>Export Cursor Theme</source>
        <translation>Cursor-Thema exportieren</translation>
    </message>
    <message>
        <source>Makes an X cursor theme and a Windows scheme from cursor files, each with its role</source>
        <translation>Macht aus Cursordateien, jede mit ihrer Rolle, ein X-Cursor-Thema und ein Windows-Schema</translation>
    </message>
    <message>
        <source>What the export needs</source>
        <translation>Was der Export braucht</translation>
    </message>
    <message>
        <source>Why OK is not offered yet, or where the theme will go</source>
        <translation>Warum OK noch nicht angeboten wird oder wohin das Thema geht</translation>
    </message>
    <message>
        <source>&amp;Cursors:</source>
        <translation>&amp;Cursor:</translation>
    </message>
    <message>
        <source>Theme name</source>
        <translation>Name des Themas</translation>
    </message>
    <message>
        <source>The name desktops list the theme by; its two folders are named after it</source>
        <translation>Der Name, unter dem Arbeitsumgebungen das Thema führen; seine beiden Ordner heißen danach</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The folder the theme and its Windows scheme are written into</source>
        <translation>Der Ordner, in den das Thema und sein Windows-Schema geschrieben werden</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Browse for the folder</source>
        <translation>Nach dem Ordner suchen</translation>
    </message>
    <message>
        <source>Choose the folder to write into</source>
        <translation>Den Ordner wählen, in den geschrieben wird</translation>
    </message>
    <message>
        <source>Theme &amp;name:</source>
        <translation>&amp;Name des Themas:</translation>
    </message>
    <message>
        <source>Fo&amp;lder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Add &amp;files...</source>
        <translation>Da&amp;teien hinzufügen...</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add .cur or X cursor files to the theme</source>
        <translation>.cur- oder X-Cursordateien zum Thema hinzufügen</translation>
    </message>
    <message>
        <source>Add a f&amp;older...</source>
        <translation>Einen Ordner hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Einen Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add the cursors of a folder: a Windows scheme&apos;s with their roles, or each cursor file by its name</source>
        <translation>Die Cursor eines Ordners hinzufügen: die eines Windows-Schemas mit ihren Rollen oder jede Cursordatei nach ihrem Namen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove the cursor</source>
        <translation>Den Cursor entfernen</translation>
    </message>
    <message>
        <source>Take the chosen cursor out of the theme</source>
        <translation>Den gewählten Cursor aus dem Thema nehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export the theme and its Windows scheme</source>
        <translation>Das Thema und sein Windows-Schema exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close without exporting</source>
        <translation>Schließen, ohne zu exportieren</translation>
    </message>
    <message>
        <source>Add Cursors</source>
        <translation>Cursor hinzufügen</translation>
    </message>
    <message>
        <source>Cursor files (cur and X cursors)|*|Cursors (cur)|*.cur</source>
        <translation>Cursordateien (cur und X-Cursor)|*|Cursor (cur)|*.cur</translation>
    </message>
    <message>
        <source>Add a Folder of Cursors</source>
        <translation>Einen Ordner mit Cursorn hinzufügen</translation>
    </message>
    <message>
        <source>Folder to Write Into</source>
        <translation>Ordner, in den geschrieben wird</translation>
    </message>
    <message>
        <source>These were not added:<byte value="xd"/>
%1</source>
        <translation>Diese wurden nicht hinzugefügt:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
This folder does not exist. Make it?</source>
        <translation>%1<byte value="xd"/>
Diesen Ordner gibt es nicht. Soll er angelegt werden?</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
A cursor theme of this name is already there. Replace it?</source>
        <translation>%1<byte value="xd"/>
Ein Cursor-Thema dieses Namens gibt es dort schon. Soll es ersetzt werden?</translation>
    </message>
    <message>
        <source>The theme goes to %1 and its Windows scheme to %2.</source>
        <translation>Das Thema geht nach %1 und sein Windows-Schema nach %2.</translation>
    </message>
    <message>
        <source>Add open &amp;documents</source>
        <translation>Offene Dokumente hinzu&amp;fügen</translation>
    </message>
    <message>
        <source>Add open documents</source>
        <translation>Offene Dokumente hinzufügen</translation>
    </message>
    <message>
        <source>Add the cursors open in the editor as they are now, saved or not</source>
        <translation>Die im Editor offenen Cursor so hinzufügen, wie sie jetzt sind, gespeichert oder nicht</translation>
    </message>
    <message>
        <source>No cursor is open in the editor.</source>
        <translation>Im Editor ist kein Cursor offen.</translation>
    </message>
    <message>
        <source>The theme&apos;s check</source>
        <translation>Die Prüfung des Themas</translation>
    </message>
    <message>
        <source>What desktops would show badly or not at all; these do not stop the export</source>
        <translation>Was Desktops schlecht oder gar nicht zeigen würden; das hält den Export nicht auf</translation>
    </message>
    <message>
        <source>C&amp;heck (it does not stop the export):</source>
        <translation>&amp;Prüfung (hält den Export nicht auf):</translation>
    </message>
    <message>
        <source>No cursors yet.</source>
        <translation>Noch keine Cursor.</translation>
    </message>
    <message>
        <source>The check finds nothing.</source>
        <translation>Die Prüfung findet nichts.</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::ToolBar</name>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>The file and clipboard commands, the tools and the background color</source>
        <translation>Die Datei- und Zwischenablagebefehle, die Werkzeuge und die Hintergrundfarbe</translation>
    </message>
    <message>
        <source>&amp;Background Color</source>
        <translation>&amp;Hintergrundfarbe</translation>
    </message>
    <message>
        <source>%1. Key: %2</source>
        <translation>%1. Taste: %2</translation>
    </message>
    <message>
        <source>%1 (%2)|%1</source>
        <comment>a tool&apos;s hint and its key</comment>
        <translation>%1 (%2)|%1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trenner</translation>
    </message>
</context>
<context>
    <name>kelvo::ui::TryCursorWindow</name>
    <message>
        <source>Try cursor</source>
        <translation>Cursor testen</translation>
    </message>
    <message>
        <source>Try area</source>
        <translation>Testfläche</translation>
    </message>
    <message>
        <source>The pointer is the cursor here; a click marks the pixel it hits</source>
        <translation>Hier ist der Zeiger der Cursor; ein Klick markiert das getroffene Pixel</translation>
    </message>
    <message>
        <source>Click in the area to see which pixel a click hits.</source>
        <translation>In die Fläche klicken, um zu sehen, welches Pixel ein Klick trifft.</translation>
    </message>
    <message>
        <source>Clicked at (%1, %2)</source>
        <translation>Geklickt bei (%1, %2)</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>The try area&apos;s background</source>
        <translation>Der Hintergrund der Testfläche</translation>
    </message>
    <message>
        <source>Image of the scale</source>
        <translation>Bild der Skalierung</translation>
    </message>
    <message>
        <source>The image the chosen screen scale gets at its own size, marks pointing at its hot spot</source>
        <translation>Das Bild, das die gewählte Bildschirmskalierung bekommt, in seiner eigenen Größe, mit Marken, die auf seinen Hotspot zeigen</translation>
    </message>
    <message>
        <source>Screen scale:</source>
        <translation>Bildschirmskalierung:</translation>
    </message>
    <message>
        <source>The pointer a screen at %1 gets</source>
        <translation>Der Mauszeiger, den ein Bildschirm mit %1 bekommt</translation>
    </message>
    <message>
        <source>Screen at %1</source>
        <translation>Bildschirm mit %1</translation>
    </message>
    <message>
        <source>A screen at %1 asks for size %2 and gets the %3x%4 image; its hot spot is at (%5, %6).</source>
        <translation>Ein Bildschirm mit %1 fragt nach Größe %2 und bekommt das Bild %3x%4; sein Hotspot liegt bei (%5, %6).</translation>
    </message>
    <message>
        <source>A screen at %1 asks for size %2 and gets the %3x%4 image, the nearest size there is; its hot spot is at (%5, %6).</source>
        <translation>Ein Bildschirm mit %1 fragt nach Größe %2 und bekommt das Bild %3x%4, die nächste vorhandene Größe; sein Hotspot liegt bei (%5, %6).</translation>
    </message>
</context>
</TS>
