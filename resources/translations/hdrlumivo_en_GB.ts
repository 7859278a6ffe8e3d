<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Details extrahieren</source>
        <translation>Detail extraction</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Colour tones</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Vertical divider</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Horizontal divider</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonal divider from the top left</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonal divider from the bottom left</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swap the two pictures</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Mark the pixels of a luminance band</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Which band is marked: near the thresholds, between them or outside them</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Lower and upper luminance threshold</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop and caption</translation>
    </message>
    <message>
        <source>Texteingabe</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Caption text drawn on the saved image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Dark box behind the caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Normal caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Caption at the bottom</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Caption at the top</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Remove the selection and the caption</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Save with this crop and caption</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Cancel saving</translation>
    </message>
</context>
<context>
    <name>CExposure</name>
    <message>
        <source>… (%1 von %2 Werten)</source>
        <translation>… (%1 of %2 values)</translation>
    </message>
    <message>
        <source>%1 weitere Einträge nicht angezeigt</source>
        <translation>%1 more entries not shown</translation>
    </message>
    <message>
        <source>(Wert nicht darstellbar)</source>
        <translation>(value cannot be shown)</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die Bilddaten des Projekts sind mit einem unbekannten Verfahren kodiert.</source>
        <translation>The project&apos;s image data is coded with an unknown method.</translation>
    </message>
    <message>
        <source>Die Bildgröße des Projekts ist ungültig.</source>
        <translation>The project&apos;s image size is invalid.</translation>
    </message>
    <message>
        <source>Das Projekt enthält keine lesbare Belichtungsreihe.</source>
        <translation>The project holds no readable exposure series.</translation>
    </message>
    <message>
        <source>Belichtung %1 von %2 fehlt im Projekt und wird übergangen.</source>
        <translation>Exposure %1 of %2 is missing from the project and has been left out.</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>A file could not be read</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt</source>
        <translation>The file is damaged</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing exposure image</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please be patient</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing exposure image</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Project could not be loaded</translation>
    </message>
    <message>
        <source>Die Datei passt nicht zur Bildgröße des Projekts</source>
        <translation>The file does not match the project&apos;s image size</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of loadable image files has been reached.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded image file has too low a resolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded image file does not have the matching resolution.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing image</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculating HDR image</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating weight maps</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalising weight maps</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Smoothing weight maps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusing exposure series</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Denoising HDR image</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic black/white point</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR calculation finished</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calculating image alignment</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Master image is temporarily re-exposed</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is temporarily re-exposed</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calculating rotation alignment</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calculating shift alignment</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calculating zoom alignment</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calculating detail alignment</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calculating micro-detail alignment</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded areas</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restoring master image</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating preview exposure series</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory available</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>was not aligned because its picture data is missing; load the series again</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contains too little information</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>achieved no improvement</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calculating exposure series optimisation</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determining exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure series optimisation finished</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detecting ghosts</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing ghost areas</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creating luminance map</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic images</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Three (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Five (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Nine (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the exposure series contain?</translation>
    </message>
    <message>
        <source>Das Projekt gibt %1 Belichtungen an, eine Belichtungsreihe fasst aber höchstens %2. Gelesen werden die Belichtungen, die das Projekt enthält, bis zu %2.</source>
        <translation>The project claims %1 exposures, but a series holds at most %2. The exposures the project contains are read, up to %2.</translation>
    </message>
    <message>
        <source>Die Datei fehlt im Datenordner des Projekts; Belichtung %1 wird übergangen.</source>
        <translation>The file is missing from the project&apos;s data folder; exposure %1 has been left out.</translation>
    </message>
    <message>
        <source>Die Datei ist eine Verknüpfung, der nicht gefolgt wird; Belichtung %1 wird übergangen.</source>
        <translation>The file is a link, which is not followed; exposure %1 has been left out.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometry Painter</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Shape of the selected mask, from diamond to rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>How sharply the selected mask&apos;s edge falls off</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>How strongly the effect acts inside the selected mask</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Delete all masks</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Add a mask where the effect acts</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Add a mask where the effect is taken away</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Turn the selected mask from adding to taking away, or back</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Copy the selected mask into the middle of the picture</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Delete the selected mask</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Show the picture without masks</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Show the mask under the cursor and the selected one</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Show all masks</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Close the mask painter; every change is already kept</translation>
    </message>
    <message>
        <source>Gewählter Effekt</source>
        <translation>Selected effect</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all masks</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all masks?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Der Bilddecoder (%1) konnte nicht gestartet werden.</source>
        <translation>The picture decoder (%1) could not be started.</translation>
    </message>
    <message>
        <source>Das Programm sollte beendet werden; die Datei wurde nicht gelesen und kann erneut geladen werden.</source>
        <translation>The program was asked to end; the file was not read and can be loaded again.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat bei dieser Datei aufgegeben (Rückgabewert %1).</source>
        <translation>The image library gave up on this file (exit code %1).</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat ein Bild in falscher Größe geliefert.</source>
        <translation>The image library handed back a picture of the wrong size.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat für diese Datei länger als %1 s gebraucht und wurde angehalten. Die Datei ist vielleicht beschädigt.</source>
        <translation>The image library took longer than %1 s over this file and was stopped. The file may be damaged.</translation>
    </message>
    <message>
        <source>Das Lesen dieses Bildes braucht mehr Arbeitsspeicher, als ein Bild belegen darf.</source>
        <translation>Reading this picture needs more memory than a picture may take.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek ist bei dieser Datei abgestürzt (Signal %1).</source>
        <translation>The image library crashed on this file (signal %1).</translation>
    </message>
    <message>
        <source>Der Bilddecoder wurde beendet, bevor er mit dieser Datei fertig war (Signal %1), etwa weil der Arbeitsspeicher knapp wurde.</source>
        <translation>The picture decoder was terminated before it had finished this file (signal %1), perhaps because memory was running low.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat in dieser Datei kein Bild gefunden.</source>
        <translation>The image library found no picture in this file.</translation>
    </message>
    <message>
        <source>Der Bilddecoder hat unlesbare Daten geschickt.</source>
        <translation>The picture decoder sent unreadable data.</translation>
    </message>
    <message>
        <source>Bild ist zu groß für den verfügbaren Arbeitsspeicher</source>
        <translation>Image is too large for the available memory</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>File cannot be read</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>File is not an image</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt oder unvollständig und wird nicht als Referenzbild verwendet. Das Bild kann in der Belichtungsreihe abgewählt werden.</source>
        <translation>The image file is damaged or incomplete and is not used as the reference image. The image can be deselected in the exposure series.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt oder unvollständig und kann nicht gelesen werden.</source>
        <translation>The image file is damaged or incomplete and cannot be read.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie endet in der Beschreibung ihres Bildes.</source>
        <translation>The image file is damaged: it ends inside the description of its picture.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie endet vor dem Ende ihrer Bildzeilen.</source>
        <translation>The image file is damaged: it ends before the end of its rows.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Zeilen ihres Bildes fehlen darin.</source>
        <translation>The image file is damaged: rows of its picture are missing from it.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Ihre Exif-Informationen reichen über ihren Abschnitt hinaus.</source>
        <translation>The image file is damaged: its Exif information runs past its segment.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Die Bildgröße, die sie angibt, ist unmöglich (ihr Bild endet, bevor es beginnt).</source>
        <translation>The image file is damaged: the picture size it claims is impossible (its picture ends before it starts).</translation>
    </message>
    <message>
        <source>Das Programm liest keine OpenEXR-Dateien aus mehreren Teilen oder mit Tiefendaten.</source>
        <translation>The program does not read multi-part or deep OpenEXR files.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine ihrer Bildzeilen passt nicht zur Breite ihres Bildes.</source>
        <translation>The image file is damaged: one of its rows does not fit the width of its picture.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine ihrer Kacheln passt nicht zur Größe ihres Bildes.</source>
        <translation>The image file is damaged: one of its tiles does not fit the size of its picture.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Die Beschreibung ihres Bildes ist unlesbar.</source>
        <translation>The image file is damaged: the description of its picture cannot be read.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie beschreibt mehr Bilddaten, als ihr Bild fasst.</source>
        <translation>The image file is damaged: it describes more picture data than its picture holds.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine Längenangabe in ihr zeigt vor die Stelle zurück, an der sie steht.</source>
        <translation>The image file is damaged: a length in it points back before its own place.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine Längenangabe in ihr zeigt aus der Datei hinaus.</source>
        <translation>The image file is damaged: a length in it points outside the file.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie ist viel zu klein für die Bildgröße %1 × %2, die sie angibt.</source>
        <translation>The image file is damaged: it is far too small for the picture size of %1 × %2 it claims.</translation>
    </message>
    <message>
        <source>Das eingebettete Farbprofil ist beschädigt oder passt nicht zum Bild. Die Farben werden als sRGB gelesen.</source>
        <translation>The embedded colour profile is damaged or does not fit the picture. Its colours are read as sRGB.</translation>
    </message>
    <message>
        <source>Bild ist verlustbehaftet</source>
        <translation>Image is lossy</translation>
    </message>
    <message>
        <source>Die Bilddatei enthält %1 ungültige Werte (keine Zahl oder unendlich). Werte, die keine Zahl sind, wurden durch 0 ersetzt, unendliche durch den größten gültigen Wert des Bildes.</source>
        <translation>The image file holds %1 invalid values (not a number or infinite). Values that are not a number were replaced by 0, infinite ones by the largest valid value of the image.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden: Die Verknüpfung zeigt auf %1, dort ist keine Datei.</source>
        <translation>File not found: the link points to %1, where there is no file.</translation>
    </message>
    <message>
        <source>Das Lesen der Datei wurde abgebrochen.</source>
        <translation>Reading the file was cancelled.</translation>
    </message>
    <message>
        <source>Der Bilddecoder ist hängen geblieben, nachdem er begonnen hatte, das Bild zu schicken, und wurde nach %1 s angehalten.</source>
        <translation>The picture decoder stalled after it had begun to send the picture and was stopped after %1 s.</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Die Presetdatei konnte nicht geschrieben werden.</source>
        <translation>The preset file could not be written.</translation>
    </message>
    <message>
        <source>Die Presetdatei konnte nicht gelesen werden.</source>
        <translation>The preset file could not be read.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält mehr Operatoren, Parameter oder Werte, als ein Preset fassen kann; der Rest wurde übergangen.</source>
        <translation>The preset file holds more operators, parameters or values than a preset can take; the rest was skipped.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält ungültige Werte; sie wurden als 0 gelesen.</source>
        <translation>The preset file holds invalid values; they were read as 0.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält %1 Operatoren, ein Preset fasst höchstens %2. Die übrigen %3 wurden nicht gelesen.</source>
        <translation>The preset file holds %1 operators; a preset holds at most %2. The other %3 were not read.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält Texte mit mehr als %1 Zeichen; sie wurden gekürzt.</source>
        <translation>The preset file holds texts of more than %1 characters; they were shortened.</translation>
    </message>
    <message>
        <source>Die Presetdatei ist eine Verknüpfung; ihr wird nicht gefolgt.</source>
        <translation>The preset file is a link; it is not followed.</translation>
    </message>
    <message>
        <source>Die Presetdatei ist unvollständig und wurde nicht gelesen.</source>
        <translation>The preset file is incomplete and was not read.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält Werte außerhalb des Bereichs ihrer Regler; sie wurden in den Bereich gebracht.</source>
        <translation>The preset file holds values outside the range of their controls; they were brought into that range.</translation>
    </message>
    <message>
        <source>Die Presetdatei nennt den Filter %1, den das Programm nicht kennt; er wurde ausgelassen.</source>
        <translation>The preset file names the filter %1, which the program does not know; it was left out.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält Parameter einer Art, die das Programm nicht kennt; sie wurden auf die Grundwerte ihrer Regler gesetzt.</source>
        <translation>The preset file holds parameters of a kind the program does not know; they were set to their controls&apos; defaults.</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Cross-fade neighbouring images</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>How strongly the weights shade the images</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Play forwards and backwards in turn</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Play forwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Play backwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Restore the default settings</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Close the sequence player</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Stencil Painter</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Show the image&apos;s local structure, where spots and scratches stand out</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Strength of the structure view</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Show the image with or without the corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Show the source circle of every correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Search the best source again for every automatic correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>New correction: click on the spot to repair</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of new corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Let the program find the best source for the selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Delete the selected correction</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Close the window and apply the corrections to the result</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all corrections?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texture Selector</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>This program is licensed to its user for personal and commercial use. Redistribution of the program is not permitted.</translation>
    </message>
    <message>
        <source>About copyright text &amp; links</source>
        <translation>Copyright the HDR Lumivo team. All rights reserved.&lt;br/&gt;Home page: &lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>Image input: FreeImage and libjpeg, libtiff, OpenEXR.&lt;br/&gt;Interface: the Qt toolkit.&lt;br/&gt;Calculation on graphics cards: OpenCL.&lt;br/&gt;Icons: the Silk icon set.</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Close the about window</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Über HDR Lumivo</source>
        <translation>About HDR Lumivo</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Das bereits laufende Programm hat die übergebenen Dateien nicht angenommen: %1</source>
        <translation>The program that is already running did not accept the files handed to it: %1</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Exposure series found in the folder. Untick it to leave it out of the batch run; right-click for more.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Exposure series found in the folder. Right-click and choose “Open as project” to load it.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Deactivate exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Remove exposure series</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Move image into a new series</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cut image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Paste image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>HDR calculation</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe wird aus höchstens %1 Bildern berechnet; %2 von %3 Bildern bleiben unberücksichtigt.</source>
        <translation>An exposure series is calculated from at most %1 images; %2 of %3 images are left out.</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post processing</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Die Verknüpfung führt zu keiner Datei.</source>
        <translation>The link leads to no file.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Bilddatei.</source>
        <translation>This is a folder, not an image file.</translation>
    </message>
    <message>
        <source>Das ist keine reguläre Datei.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>Der Inhalt der Datei ist kein Bild.</source>
        <translation>The file&apos;s content is not a picture.</translation>
    </message>
    <message numerus="yes">
        <source>%n Eintrag/Einträge ohne Bilddatei</source>
        <translation>
            <numerusform>%n entry without an image file</numerusform>
            <numerusform>%n entries without an image file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fehlgeschlagen</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Ergebnisdatei(en) konnte(n) nicht gespeichert werden.</source>
        <translation>
            <numerusform>%n result file could not be saved.</numerusform>
            <numerusform>%n result files could not be saved.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Belichtungsreihe(n) nicht gespeichert; sie bleiben in der Liste für einen neuen Start.</source>
        <translation>
            <numerusform>%n exposure series not saved; it stays in the list for another start.</numerusform>
            <numerusform>%n exposure series not saved; they stay in the list for another start.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Belichtungsreihe(n) ohne Ergebnis; das Protokoll nannte die Ursache(n). Sie bleiben in der Liste.</source>
        <translation>
            <numerusform>%n exposure series without a result; the log gave the cause. It stays in the list.</numerusform>
            <numerusform>%n exposure series without a result; the log gave the causes. They stay in the list.</numerusform>
        </translation>
    </message>
    <message>
        <source>In den Zielordner kann nicht geschrieben werden</source>
        <translation>The target folder cannot be written to</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the folder that holds the images</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choose how the images are grouped into series</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Groups of 2 images</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Groups of 3 images</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Groups of 4 images</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Groups of 5 images</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Groups of 6 images</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Groups of 7 images</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Groups of 8 images</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Groups of 9 images</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Also search the folders inside the source folder</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the folder the results are saved in</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choose the file format of the results</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Sort files into folders on disk</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Moves the files of every active series into a folder named after the series, without calculating</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>The HDR preset every series is merged with</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>The post-processing preset every series is finished with</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR preset:</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>PP preset:</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treats every series as a 360 degree panorama</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Automatic image optimisation</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimises every result automatically</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>The exposure series found in the source folder</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activate all series</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Includes every series in the batch run</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Deactivate all series</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Leaves every series out of the batch run</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Remove 1-image series</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Removes every series that holds a single image</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset batch processing to its defaults</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Close batch processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Start batch processing</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close the series browser</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Exposure series browser</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;b&gt;Exposure series browser&lt;/b&gt;&lt;br&gt;Choose a folder: its images are grouped into exposure series. Right-click a series and choose “Open as project” to load it.</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;b&gt;Batch processing&lt;/b&gt;&lt;br&gt;Choose a source folder, a target folder, a format and the presets. Every active series is merged, finished with the post-processing preset and saved into the target folder.</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose a valid source and target folder...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose source folder</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose target folder</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Sorting files on disk has been switched on.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder holds no image files.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Searching the folder for exposure series...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Creating previews of the exposure series found...</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Adjust the exposure series or start the calculation</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting batch processing</translation>
    </message>
    <message>
        <source>Ungültiger Name der Belichtungsreihe</source>
        <translation>Invalid exposure series name</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden</source>
        <translation>The file could not be saved</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Cancelling</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time remaining</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten</source>
        <translation>Set up the RAW development for the batch: alignment, ghost removal, colour space and white balance</translation>
    </message>
    <message>
        <source>HDR Vorbereitung:</source>
        <translation>Preparation:</translation>
    </message>
    <message>
        <source>Es wurde keine Ergebnisdatei gespeichert.</source>
        <translation>No result file was saved.</translation>
    </message>
    <message>
        <source>Speichere %1</source>
        <translation>Saving %1</translation>
    </message>
    <message>
        <source>Das Bild misst %1 × %2 Pixel; übernommen werden nur Bilder ab %3 Pixel Breite und Höhe.</source>
        <translation>The picture measures %1 × %2 pixels; only pictures at least %3 pixels wide and high are taken.</translation>
    </message>
    <message>
        <source>Das Bild ist zu dunkel oder zu hell, um zu einer Belichtungsreihe zu gehören.</source>
        <translation>The picture is too dark or too bright to belong to an exposure series.</translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) zu klein (unter %1 Pixel)</source>
        <translation>
            <numerusform>%n picture too small (under %1 pixels)</numerusform>
            <numerusform>%n pictures too small (under %1 pixels)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) nicht lesbar</source>
        <translation>
            <numerusform>%n picture unreadable</numerusform>
            <numerusform>%n pictures unreadable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) zu dunkel oder zu hell</source>
        <translation>
            <numerusform>%n picture too dark or too bright</numerusform>
            <numerusform>%n pictures too dark or too bright</numerusform>
        </translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine verwendbaren Bilder: %1.</source>
        <translation>The source folder holds no usable pictures: %1.</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten. Nicht übernommen: %1</source>
        <translation>Adjust the exposure series or start the calculation. Left out: %1</translation>
    </message>
    <message>
        <source>Der Name ist für das Dateisystem zu lang und wurde gekürzt</source>
        <translation>The name is too long for the file system and has been shortened</translation>
    </message>
    <message>
        <source>Nicht in die Liste übernommen: %1.</source>
        <translation>Left out of the list: %1.</translation>
    </message>
    <message>
        <source>Dateien und Gründe...</source>
        <translation>Files and reasons...</translation>
    </message>
    <message>
        <source>Nennt jede nicht übernommene Datei mit dem Grund.</source>
        <translation>Names each file left out, with its reason.</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Close the benchmark window</translation>
    </message>
    <message>
        <source>%1 Punkte (%2)</source>
        <translation>%1 %2 points</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>Lange Einträge sind gekürzt: Gezeigt werden ihre ersten Werte und ihre Anzahl.</source>
        <translation>Long entries are cut: their first values are shown, and how many there are.</translation>
    </message>
    <message>
        <source>Einige Werte dieser Datei kann die Bildbibliothek nicht als Text darstellen; sie sind als „(Wert nicht darstellbar)“ vermerkt.</source>
        <translation>The image library cannot show some values of this file as text; they are marked “(value cannot be shown)”.</translation>
    </message>
    <message>
        <source>Keine Metadaten in dieser Datei</source>
        <translation>No metadata in this file</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Equal weights</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>By luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>By congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>By luminance and congruence</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Weight presets</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Ready-made global weights of the exposures.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Tick to use this image in the merge, untick to leave it out.</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;b&gt;Exposure series&lt;/b&gt;&lt;br&gt;The images of the series, their weights and weight maps.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Exposure series with %n image</numerusform>
            <numerusform>Exposure series with %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Click to show this image in the preview.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Click to show this image&apos;s weight map.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Creates a synthetic exposure from the master image.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Weight of the whole image in the merge.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Exposure value of a synthetic image.</translation>
    </message>
</context>
<context>
    <name>HDRFileDialog</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>%1 existiert bereits. Ersetzen?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Der Name ist zu lang: Dieser Ordner nimmt Namen bis %1 Byte.</source>
        <translation>The name is too long: this folder takes names of up to %1 bytes.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang: Dieser Ordner nimmt Namen bis %1 Byte, vor der Endung „%2“ also bis %3 Byte.</source>
        <translation>The name is too long: this folder takes names of up to %1 bytes, so up to %3 bytes before the ending “%2”.</translation>
    </message>
    <message>
        <source>HDR-Lumivo-Projektdatei</source>
        <translation>HDR Lumivo project file</translation>
    </message>
    <message>
        <source>%1-RAW-Bild</source>
        <translation>%1 RAW image</translation>
    </message>
    <message>
        <source>%1-Bild</source>
        <translation>%1 image</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1-Datei</source>
        <translation>%1 file</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Show the luminance curve</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Show the red channel</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Show the green channel</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Show the blue channel</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulative</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Show the curves cumulatively</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to view</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Show/hide additional functions</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Rotate 90° left</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Rotate 90° right</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>(%1 | %2)</source>
        <translation>(%1, %2)</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDRLeavableWait</name>
    <message>
        <source>wartet, bis das Laden beendet ist</source>
        <translation>waits until loading has finished</translation>
    </message>
    <message>
        <source>wartet, bis die Berechnung beendet ist</source>
        <translation>waits until the calculation has finished</translation>
    </message>
    <message>
        <source>das Laden wird abgebrochen</source>
        <translation>loading is being stopped</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Zuletzt verwendete Projekte</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>HDR-Lumivo Projektdatei</source>
        <translation>HDR Lumivo project file</translation>
    </message>
    <message>
        <source>Es ist kein externes Programm eingestellt. Bitte unter Einstellungen, &quot;Externe Programme&quot;, im Feld &quot;Bildbearbeiter&quot; ein Programm eintragen.</source>
        <translation>No external program is set. Please enter one under Settings, “External programs”, in the field “Image editor”.</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Load single image...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Load exposure series...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Exposure series browser...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;lumivo&apos;-Produktfamilie.</source>
        <translation>Sends the current image to the selected application of the &apos;lumivo&apos; product family.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;lumivo&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choose an application of the &apos;lumivo&apos; product family to send to.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Image sequence player</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen...</source>
        <translation>Scratches/sensor dust...</translation>
    </message>
    <message>
        <source>Korrekturen anwenden</source>
        <translation>Apply corrections</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare Window</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Edit exposure series</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/Post-processing</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>RAW development...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>HDR Lumivo Homepage</source>
        <translation>HDR Lumivo home page</translation>
    </message>
    <message>
        <source>HDR Lumivo updatePage</source>
        <translation>HDR Lumivo update page</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Über HDR Lumivo...</source>
        <translation>About HDR Lumivo...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projects...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Image functions</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif information</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>HDR Lumivo Start</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;img src=&quot;images/startup.png&quot; width=&quot;400&quot;&gt;&lt;/p&gt;&lt;h2 align=&quot;center&quot;&gt;HDR Lumivo&lt;/h2&gt;&lt;p align=&quot;center&quot;&gt;Load an exposure series or a single image, or open a project, to begin.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame colour: from the picture</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame colour: grey card</translation>
    </message>
    <message>
        <source>HomepageURL HDR ZIZIZODORA</source>
        <translation>https://www.example.org/hdrlumivo/</translation>
    </message>
    <message>
        <source>UpdatepageURL HDR ZIZIZODORA</source>
        <translation>https://www.example.org/hdrlumivo/update/</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>UpdatePage URL</source>
        <translation>CODE_UPDATEPAGEURL</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren...</source>
        <translation>Combine presets...</translation>
    </message>
    <message>
        <source>Voreinstellungen importieren...</source>
        <translation>Import presets...</translation>
    </message>
    <message>
        <source>Voreinstellung exportieren...</source>
        <translation>Export preset...</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>The application could not be started.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Exportordner konnte nicht angelegt werden.</source>
        <translation>The export folder could not be created.</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht gespeichert werden.</source>
        <translation>The result image could not be saved.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild wurde nicht gespeichert, weil inzwischen andere Bilder geladen wurden.</source>
        <translation>The result image was not saved because other images have been loaded in the meantime.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available to save.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recalculate before sending?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recalculate?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is being saved as 8-bit .tif.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is being saved as 8-bit .jpg.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is being saved as 16-bit .tiff.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is being saved as HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is being saved as OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is being saved as 32-bit .tif32.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is being saved as 32-bit .pfm.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is being saved as 16-bit .png.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>is being saved as 16-bit .jp2.</translation>
    </message>
    <message>
        <source>hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .hdr, .exr, .tif32, .pfm, .png, .jp2)</source>
        <translation>has no known file extension (.tif, .jpg, .tiff, .hdr, .exr, .tif32, .pfm, .png, .jp2)</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory available to crop the image.</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Project not saved. Save it?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert; das bisherige Projekt bleibt erhalten.</source>
        <translation>The project was not saved; the previous project is kept.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Project files incomplete.</translation>
    </message>
    <message>
        <source>Dateifehler: In den Ordner %1 kann nicht geschrieben werden.</source>
        <translation>File error: the folder %1 cannot be written to.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 fehlt.</source>
        <translation>The project file %1 is missing.</translation>
    </message>
    <message>
        <source>Der Datenordner %1 fehlt.</source>
        <translation>The data folder %1 is missing.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Project files are not compatible.</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Load single image</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Load exposure series</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>At most %1 images can be loaded.</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculating post-processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Batch processing...</translation>
    </message>
    <message>
        <source>Bildstimmungs-Assistent</source>
        <translation>Image mood assistant</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Restoring undo levels</translation>
    </message>
    <message>
        <source>Web-Animation speichern...</source>
        <translation>Save web animation...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Save video...</translation>
    </message>
    <message>
        <source>Die Web-Animation konnte nicht gespeichert werden:</source>
        <translation>The web animation could not be saved:</translation>
    </message>
    <message>
        <source>Nicht genügend Arbeitsspeicher.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose a folder to save to</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Created with</translation>
    </message>
    <message>
        <source>Das Video konnte nicht gespeichert werden:</source>
        <translation>The video could not be saved:</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Synthetische Belichtungsreihe erzeugen...</source>
        <translation>Create synthetic exposure series...</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern...</source>
        <translation>Save depth map...</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating the exposure series.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough RAM available for saving.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Saving the depth map</translation>
    </message>
    <message>
        <source>Die Tiefenkarte konnte nicht berechnet werden.</source>
        <translation>The depth map could not be calculated.</translation>
    </message>
    <message>
        <source>Es ist kein Ergebnisbild zum Drucken vorhanden.</source>
        <translation>There is no result image to print.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Das Drucken konnte nicht gestartet werden.</source>
        <translation>Printing could not be started.</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Free style</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Der Datenordner des Projekts ist eine Verknüpfung; das Projekt wird nicht geöffnet.</source>
        <translation>The project&apos;s data folder is a link; the project is not opened.</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32 *.tif)</source>
        <translation>TIFF 32-bit (*.tif32 *.tif)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable FloatMap 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-bit (*.jp2)</translation>
    </message>
    <message>
        <source>%1. Die Datei, die schon da war, ist unverändert.</source>
        <translation>%1. The file that was already there is unchanged.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Ready-made combinations of operator and values.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Quick choice of the operator&apos;s smoothing.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR dynamic range</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compresses the dynamic range of the merged image.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Curve of the dynamic-range compression.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamic range of the merged image.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>&lt;b&gt;HDR algorithms&lt;/b&gt;&lt;br&gt;Choose how the exposures are weighted when merged, and the operator&apos;s values.</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamic range: full-size mode only</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamic range:</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Swaps near and far in the depth map.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Depth map smoothing</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Smooths the depth map.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Saves the depth map as an image.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminance distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminance distance normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminance distance soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminance distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Colour mix sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Colour mix soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Colour mix very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminance entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminance entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminance entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RGB soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Linear luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Linear luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Linear luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Logarithmic luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Logarithmic luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Logarithmic luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Quadratic luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Quadratic luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Quadratic luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturation sharp</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturation soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturation very soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absolute distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absolute distance normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absolute distance soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absolute distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Focus stacking linear sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Focus stacking linear soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Focus stacking linear very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Focus stacking luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Focus stacking luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Focus stacking luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus stacking RGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus stacking RGB soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus stacking RGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus stacking variance sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus stacking variance soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus stacking variance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Luminance sharpness sharp</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Luminance sharpness soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Luminance sharpness very soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Colour sharpness sharp</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Colour sharpness soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Colour sharpness very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Focus stacking MSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Focus stacking MSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Focus stacking MSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Focus stacking MCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Focus stacking MCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Focus stacking MCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Focus stacking pyramid MSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Focus stacking pyramid MSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Focus stacking pyramid MSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Focus stacking pyramid MCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Focus stacking pyramid MCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Focus stacking pyramid MCE very soft</translation>
    </message>
    <message>
        <source>Glättung (%1)</source>
        <translation>%1 smoothing</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Luminance distance</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night-day</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius of the area weighted around each pixel.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduces light and dark halos along strong edges.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Reduces noise in the merged image.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Shifts the weighting towards the darker (night) or brighter (day) exposures.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Smooths the weight maps: hard keeps fine detail, soft gives even transitions.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Averages the exposures evenly across the whole picture, each with its weight from the exposure series: calm and natural, but without adapting to individual parts of the picture. “Noise reduction” smooths the noise in the merged image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Weights every pixel of every exposure by its information content, so that well-rendered midtones count most: lively and rich in detail. “Night-day” moves the emphasis towards darker or brighter tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Prefers, in every exposure, the pixels whose brightness lies closest to mid-grey: balanced, with detail in highlights and shadows. “Night-day” moves the preferred brightness towards darker or brighter tones.</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Halo-Anpassung</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Halo-Anpassung</comment>
        <translation>high</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the image display</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixels</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor ELE11</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor LR4</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>Bundle identifier not found</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>The program that opens the result image</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Discard the changes</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Apply the settings and close</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset the settings to their defaults</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply the settings</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Takes effect after a restart of the program.</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Result images</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>External programs</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tool tips</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma value</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR options</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>&lt;h3&gt;Calculation&lt;/h3&gt;&lt;p&gt;Choices of the calculation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>&lt;h3&gt;Settings&lt;/h3&gt;&lt;p&gt;Default folders for projects, series, single images and results, the external image editor and the display language.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Switch OpenCL on or off</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL not available</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Default folder for projects</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Default folder for result images</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Default folder for exposure series</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Default folder for single images</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose a program</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tone mapping options</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Show tool tips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Switch tool tips on or off</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Preview at the image&apos;s own pixels</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Sampling rate</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Use the HDR gamma in the image display</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma of floating-point results</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Size of the preview in megapixels</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Number of tone-mapping iterations</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compression of project files</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Fast preview</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Keep the undo levels in saved projects</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Free disk space that undo data always leaves</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo levels in projects</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo saving</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>These settings change calculation times considerably.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Used only for floating-point image formats.</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>any</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Smoothing of the merge</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Weight of blue</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Colour circle</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Weight of green</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Colour circle in grey</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Luminance weights</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Weight of red</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Kernel shape</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Calculation quality</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Superquadric exponent</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Maximum undo levels</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Minimum free disk space</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Maximum number of undo levels kept</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>Stufe</comment>
        <translation>off</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Stufe</comment>
        <translation>high</translation>
    </message>
</context>
<context>
    <name>HDRPPEmotionAssistant</name>
    <message>
        <source>Bildstimmungs-Assistent</source>
        <translation>Image mood assistant</translation>
    </message>
    <message>
        <source>tooltip Emotions-Assistent</source>
        <translation>Gives the picture a mood: move a slider towards one of its two moods or choose a mood preset</translation>
    </message>
    <message>
        <source>Tooltip Emotion Combobox</source>
        <translation>Mood presets</translation>
    </message>
    <message>
        <source>tooltip Emotion ResetButton</source>
        <translation>Back to a neutral mood</translation>
    </message>
    <message>
        <source>tooltip EmotionButton</source>
        <translation>Moves the slider a step towards this mood</translation>
    </message>
    <message>
        <source>tooltip Season Slider</source>
        <translation>From wintry to summery: colour temperature and colourfulness</translation>
    </message>
    <message>
        <source>tooltip Dream Slider</source>
        <translation>From dreamy to dramatic: softness and contrast</translation>
    </message>
    <message>
        <source>tooltip Cool Slider</source>
        <translation>From cool to fiery: colourfulness and warmth</translation>
    </message>
    <message>
        <source>tooltip Happyness Slider</source>
        <translation>From sad to glamorous: brightness and colourfulness</translation>
    </message>
    <message>
        <source>tooltip Secret Slider</source>
        <translation>From mysterious to gentle: depth of the shadows</translation>
    </message>
    <message>
        <source>tooltip Focus Slider</source>
        <translation>From diffuse to focused: sharpness</translation>
    </message>
    <message>
        <source>tooltip Age Slider</source>
        <translation>From old to modern: film grain, warmth and colourfulness</translation>
    </message>
    <message>
        <source>tooltip Emotion Decrease</source>
        <translation>Weakens the mood</translation>
    </message>
    <message>
        <source>tooltip Emotion Random</source>
        <translation>A random mood</translation>
    </message>
    <message>
        <source>tooltip Emotion Increase</source>
        <translation>Strengthens the mood</translation>
    </message>
    <message>
        <source>winterlich</source>
        <translation>wintry</translation>
    </message>
    <message>
        <source>sommerlich</source>
        <translation>summery</translation>
    </message>
    <message>
        <source>verträumt</source>
        <translation>dreamy</translation>
    </message>
    <message>
        <source>dramatisch</source>
        <translation>dramatic</translation>
    </message>
    <message>
        <source>cool</source>
        <translation>cool</translation>
    </message>
    <message>
        <source>aufgebracht</source>
        <translation>fiery</translation>
    </message>
    <message>
        <source>trist</source>
        <translation>sad</translation>
    </message>
    <message>
        <source>glamour</source>
        <translation>glamour</translation>
    </message>
    <message>
        <source>geheimnisvoll</source>
        <translation>mysterious</translation>
    </message>
    <message>
        <source>sanft</source>
        <translation>gentle</translation>
    </message>
    <message>
        <source>abschweifend</source>
        <translation>diffuse</translation>
    </message>
    <message>
        <source>konzentriert</source>
        <translation>focused</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>old</translation>
    </message>
    <message>
        <source>modern</source>
        <translation>modern</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>EM Preset: neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>EM Preset: sommerlich &amp; glamour</source>
        <translation>Summery &amp; glamorous</translation>
    </message>
    <message>
        <source>EM Preset: geheimnisvoll &amp; dramatisch</source>
        <translation>Mysterious &amp; dramatic</translation>
    </message>
    <message>
        <source>EM Preset: verträumt &amp; alt</source>
        <translation>Dreamy &amp; old</translation>
    </message>
    <message>
        <source>EM Preset: glamour &amp; sanft</source>
        <translation>Glamorous &amp; gentle</translation>
    </message>
    <message>
        <source>EM Preset: winterlich &amp; dramatisch</source>
        <translation>Wintry &amp; dramatic</translation>
    </message>
    <message>
        <source>EM Preset: modern &amp; verträumt</source>
        <translation>Modern &amp; dreamy</translation>
    </message>
    <message>
        <source>EM Preset: alt &amp; geheimnisvoll</source>
        <translation>Old &amp; mysterious</translation>
    </message>
    <message>
        <source>EM Preset: dramatisch &amp; trist</source>
        <translation>Dramatic &amp; sad</translation>
    </message>
    <message>
        <source>EM Preset: sanft &amp; konzentriert</source>
        <translation>Gentle &amp; focused</translation>
    </message>
    <message>
        <source>EM Preset: abschweifend &amp; geheimnisvoll</source>
        <translation>Diffuse &amp; mysterious</translation>
    </message>
    <message>
        <source>EM Preset: geheimnisvoll &amp; verträumt</source>
        <translation>Mysterious &amp; dreamy</translation>
    </message>
    <message>
        <source>EM Preset: aufgebracht &amp; dramatisch</source>
        <translation>Fiery &amp; dramatic</translation>
    </message>
    <message>
        <source>EM Preset: sommerlich &amp; cool</source>
        <translation>Summery &amp; cool</translation>
    </message>
    <message>
        <source>EM Preset: verträumt &amp; sommerlich</source>
        <translation>Dreamy &amp; summery</translation>
    </message>
    <message>
        <source>EM Preset: modern &amp; trist</source>
        <translation>Modern &amp; sad</translation>
    </message>
    <message>
        <source>EM Preset: trist &amp; winterlich</source>
        <translation>Sad &amp; wintry</translation>
    </message>
    <message>
        <source>EM Preset: cool &amp; glamour</source>
        <translation>Cool &amp; glamorous</translation>
    </message>
    <message>
        <source>EM Preset: abschweifend &amp; verträumt</source>
        <translation>Diffuse &amp; dreamy</translation>
    </message>
    <message>
        <source>EM Preset: dramatisch &amp; alt</source>
        <translation>Dramatic &amp; old</translation>
    </message>
    <message>
        <source>EM Preset: verträumt &amp; abschweifend</source>
        <translation>Dreamy &amp; diffuse</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
</context>
<context>
    <name>HDRPPFilmTypeAssistant</name>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Gives the picture the look of a film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Apply the film look before the filters</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Apply the film look after the filters</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>How strongly the film look is applied</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Amount of film grain</translation>
    </message>
</context>
<context>
    <name>HDRPPGreyScaleAssistant</name>
    <message>
        <source>Grauwandlung</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Hue of the colour filter used for the greyscale conversion</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Strength of the colour filter used for the greyscale conversion</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>No colour filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet filter</translation>
    </message>
</context>
<context>
    <name>HDRPPLightingMoodAssistant</name>
    <message>
        <source>Lichtwirkung</source>
        <translation>Lighting mood</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>How strongly tone mapping acts on the picture</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tone mapping applied once</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Tone mapping applied twice</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Tone mapping applied three times</translation>
    </message>
</context>
<context>
    <name>HDRPPOptimizerAssistant</name>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimisation assistant</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimal values for noise, tone, clarity, colour and sharpness</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Enable all</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Enable all optimisations</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Disable all</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Disable all optimisations</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Optimal gamma</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimal noise reduction</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Optimal noise reduction</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Leans the noise reduction weaker or stronger</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimal tone value</translation>
    </message>
    <message>
        <source>tooltip Tonwert Optimal</source>
        <translation>Optimal tone value</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Leans the tone value darker or brighter</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimal clarity</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Optimal clarity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Leans the clarity weaker or stronger</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimal colour dynamics</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Optimal colour dynamics</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Leans the colour dynamics lower or higher</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimal sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Optimal sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Leans the sharpness lower or higher</translation>
    </message>
</context>
<context>
    <name>HDRPPStencilAssistant</name>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open correction window</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Opens the stencil painter on the current result to remove scratches and sensor dust</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Apply the stencil painter&apos;s corrections to the result or not</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dust</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Correction of scratches and sensor dust</translation>
    </message>
    <message>
        <source>Korrektur aktivieren</source>
        <translation>Enable correction</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
</context>
<context>
    <name>HDRPPStructureAssistant</name>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Weights the kinds of structure of a scene</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Set all weights to 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Set all weights to 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Show the detected structures</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Weight of this kind of structure</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Smoothing of the structure detection</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organic</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>clouds/fog</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>wood/stone</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>concrete/clouds</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>water/sky</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>clouds/spray</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>blossoms</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>green leaves</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>autumn leaves</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>sky/clouds</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sand/stones</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>snow/clouds</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>highlights</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>midtones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>strong colour</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normal colour</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>weak colour</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>No structure type</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Meadow or landscape</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Old town</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Flowers</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forest</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Desert</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Snowy mountains</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Back to the start view</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Reverse the vertical mouse direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Reverse the horizontal mouse direction</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Let the view tour the panorama by itself</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Close the panorama viewer</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Colour picker</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Overexposed</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Underexposed</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Overexpand</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Bright light</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Deep shadow</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artwork</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extremes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Constant low</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Cut extremes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protect highlights and shadows</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Show all categories</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>360° panorama filters only</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Hide all categories</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>The tone-mapping operators of the catalogue.</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>The post-processing operators of the catalogue, filtered by category.</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Show all categories</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>360-Grad-Panoramafilter</source>
        <translation>Only filters fit for 360° panoramas</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Hide all categories</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Chosen filters</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The filters of the current preset in the order they run. The check box switches a filter on or off.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Switch on all chosen filters</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Switch on all filters up to the selected one</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Switch on the selected filter only</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Switch off all chosen filters</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360° panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>The picture wraps around at its left and right edges.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Show or hide the radius in the preview.</translation>
    </message>
    <message>
        <source>Expertenmodus Info</source>
        <translation>&lt;b&gt;Expert mode&lt;/b&gt;&lt;br&gt;The filters of the current preset. Switch a filter on or off with its check box and change its values on the page below the list; the preview follows every change.</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double distance</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colour dodge</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colour burn</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Colour expand</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Colour compress</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Square divide</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacity of the operator&apos;s layer.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choose a texture.</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>No parameters available</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Edit the masks of this effect.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copy all masks.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Paste the copied masks.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Remove all masks of this effect.</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Paste masks</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Remove all masks</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Paste all masks from the clipboard?</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Remove all masks of this effect?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Remove all operators from the list?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Preset A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>The first preset; its operators come first.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Preset B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>The second preset; its operators follow those of A.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>The combination of A and B on the current image.</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Combine the two presets</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Cancel combining</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combine presets&lt;/b&gt;&lt;br&gt;The operators of A followed by those of B become a new user preset.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nach oben schieben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Nach unten schieben</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Reset preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the preset “%1”?</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the preset “%1”?</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <source>Die Datei der Voreinstellung &quot;%1&quot; enthält mehr, als die Voreinstellung fassen kann. Wird sie gespeichert, geht der Rest der Datei verloren. Trotzdem speichern?</source>
        <translation>The file of the preset “%1” holds more than the preset can take. If it is saved, the rest of the file is lost. Save anyway?</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>No post-processing presets found! Please reinstall...</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;b&gt;Presets&lt;/b&gt;&lt;br&gt;Pick a look for the merged image; click a tile to apply it.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Click to apply this preset to the image.</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht kopiert werden.</source>
        <translation>The preset could not be copied.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already present:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Die Dateien bleiben, wie sie sind. Wird eine dieser Voreinstellungen über ihre Datei gespeichert, wird vorher gefragt.</source>
        <translation>The files are left as they are. Before one of these presets is saved over its file, you will be asked.</translation>
    </message>
    <message>
        <source>Diese Presetdateien wurden beim Start nicht vollständig gelesen:</source>
        <translation>These preset files were not read in full at start-up:</translation>
    </message>
    <message>
        <source>Presetdateien</source>
        <translation>Preset files</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error has occurred. Check the log or continue.</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Bitte lesen Sie die Hinweise im Protokoll und fahren Sie dann fort.</source>
        <translation>Please read the notes in the log, then continue.</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Diese Einstellungen gelten für die als Nächstes geladenen Bilder.</source>
        <translation>These settings apply to the images you load next.</translation>
    </message>
    <message>
        <source>Das geöffnete Bild bleibt, wie es ist; sein Farbraum ist nicht bekannt.</source>
        <translation>The open image stays as it is; its colour space is not known.</translation>
    </message>
    <message>
        <source>Das geöffnete Bild bleibt, wie es ist, im Farbraum seiner Bilddateien (meist sRGB).</source>
        <translation>The open image stays as it is, in the colour space of its files (usually sRGB).</translation>
    </message>
    <message>
        <source>Das geöffnete Bild bleibt, wie es ist, im Farbraum %1.</source>
        <translation>The open image stays as it is, in the %1 colour space.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>1st order B-spline</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimise exposure</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Correct movement/shear/rotation</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Light bulb 100 watts</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Topic</source>
        <translation>&lt;h3&gt;RAW development&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_ZIZIZODORA</source>
        <translation>&lt;p&gt;Choose how loaded images are prepared: colour space, white balance, noise reduction, alignment and ghost removal. The settings apply to every series loaded afterwards.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Correct hot pixels</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-curve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Cubic S-curve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Quadratic S-curve</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>No interpolation</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratic</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Correct camera rotation</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Correct camera zoom</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Correct micro details</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>Catmull-Rom spline</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>High quality</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Normal quality</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Ultra quality</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Precision of the alignment</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Correct moving parts, shear and rotation</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Correct the smallest shifts</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Correct a rotated camera</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>How far the alignment searches</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Correct a shifted camera</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Correct a changed zoom</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Align the exposures to each other</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Remove ghosts of moving objects</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Strength of the ghost removal</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reduce the noise of the exposures</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Remove hot pixels</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Strength of the noise reduction</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Reduce the noise of dark images more</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Colour space of the prepared images</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convert the images into a colour space</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimise the exposure spacing</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Optimise dark areas in colour</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise the exposures</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Scale the loaded images</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Scaling method</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Size in percent of the image area</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Apply a white balance</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light source of the scene</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Colour temperature in kelvin</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Reset to the defaults</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Crop the aligned images automatically</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Use the genetic algorithm</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Reduce alignment artefacts</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Ultra alignment quality</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>High alignment quality</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Normal alignment quality</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>High noise reduction quality</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Normal noise reduction quality</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Ultra noise reduction quality</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Show this window before every new exposure series</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Kind of picture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plants</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interiors</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Old vaults</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Correct shift</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Crop aligned images automatically</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>bicubic</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>cubic B-spline</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimise dark areas in colour</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Reduce noise of dark images more</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Use the genetic algorithm</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>360° panorama</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Lanczos (sinc)</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Merge a 360° panorama</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Use local ghost masks</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Use local ghost masks</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Close the statistics window</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Adjust interface style</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Adjust style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Click or drag in the field to choose the base colour of the interface.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>The chosen base colour.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Bright design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Choose among bright colours; without it, among dark ones.</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Round design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Round corners on buttons and frames; without it, square corners.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Use the chosen colour and corners for the interface.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Close the window and keep the current style.</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Load this undo point</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Delete this undo point</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>undo point</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>undo points</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Delete undo point</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this undo point?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Undo-Daten konnten nicht gelöscht werden:</source>
        <translation>Undo data could not be deleted:</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>HDRWebAnimationGroupBox</name>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>File could not be loaded.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimising dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calculating white balance</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calculating noise reduction</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The image file could not be reloaded</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The reloaded image file does not have the matching resolution</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tone Mapping Fattal</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Tone Mapping Mean</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Edge Enhancer</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise Reduction</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Noise Reduction (Median)</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens Correction</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic Black/White Point</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness Contrast Gamma</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Gradation Curve</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Greyscale Conversion</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local Contrast</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft Contrast</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Correct Chromatic Aberrations</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Colour Vibrance</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Hue Saturation Exposure</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Manual White Balance</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia Toning</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Image Glow</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Edge-Preserving Blur</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Tone Mapping Mean Exponent</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tone Mapping Sigmoid</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Tone Mapping Surreal</translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation>Tone Mapping Quotient</translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation>Tone Mapping Gradient Luminance</translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation>Tone Mapping Constant Gradient</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation>Tone Mapping Mean Gradient</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Hue Edge Enhancer</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Sharpen Chrominance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Sharpen Luminance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Noise Reduction (Variance)</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Sky Noise Reduction</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Noise Reduction (Min-Max)</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Noise Reduction (Iterative)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Noise Reduction Chrominance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Noise Reduction Luminance (HD)</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Reduce Artefacts</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Reduce Motion Blur</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilation</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Double Edges</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Straighten Horizon</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Correct Perspective</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Spiegelung horizontal</source>
        <translation>Mirror Horizontally</translation>
    </message>
    <message>
        <source>Spiegelung vertikal</source>
        <translation>Mirror Vertically</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Glass Pane</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogram Equalisation</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust Highlights/Shadows</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Light Tuner</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Manual Black/White Point</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Adjust Percentiles</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add Grain</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach Bypass</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Remove Haze</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Local Contour</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Texture (Fabrics)</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Texture (Cracks)</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Texture (Paper)</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Texture (Metals)</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Texture (Puzzle)</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Black and White</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Expose Centre</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>Automatic Local White Balance</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Colour Channel Gamma</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mix In Hue</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour Temperature</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Mix In White</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Adjust Hues</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Expose Hues</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Highlight/Shadow Saturation</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour Balance</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Photo Reflector</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour Palette</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 Colours</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Colour Gradient</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Time of Day</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Colour Contrast</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Colour Channel Blur</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Hue Blur</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Circular Blur</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Zoom Blur</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Directional Blur</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Painting</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Artistic Edge Enhancer</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wax Picture</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Plastic Wrap</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarise</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic Style</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Pencil Drawing</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt Shift</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterise</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Under Water</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave Distort</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Keep One Colour</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Desaturate One Colour</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Starry Sky</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Lens Flare</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Sphere Grid</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Brush Drawing</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Baroque Painting</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Air Bubbles</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Soap Bubbles</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop Art</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>Superquadric</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>3D-Depthmap</source>
        <translation>3D Depth Map</translation>
    </message>
    <message>
        <source>3D-Licht</source>
        <translation>3D Light</translation>
    </message>
    <message>
        <source>3D-Raytracing</source>
        <translation>3D Ray Tracing</translation>
    </message>
    <message>
        <source>3D-Stereo</source>
        <translation>3D Stereo</translation>
    </message>
    <message>
        <source>3D-Brennweite</source>
        <translation>3D Focal Length</translation>
    </message>
    <message>
        <source>3D-Schärfentiefe</source>
        <translation>3D Depth of Field</translation>
    </message>
    <message>
        <source>3D-Tiefennebel</source>
        <translation>3D Depth Fog</translation>
    </message>
    <message>
        <source>3D-Struktur</source>
        <translation>3D Texture</translation>
    </message>
    <message>
        <source>3D-Schneedecke</source>
        <translation>3D Snow Cover</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Tone Mapping Intense</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red Eyes</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Manual RGB Point</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarising Filter</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Weighted Black/White Point</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Neon Glow</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intense Glow</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Texture (Toning)</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Texture (Light)</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Texture (Double Exposure)</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Texture (Dust)</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Texture (Film Frame)</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Texture (Projection)</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Texture (Vignette)</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Texture (Stone)</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Soft Relief</translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Chromatic Shift</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Shrink Subject</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Highlight Compression</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro Detail</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro Detail</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Correction</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>less</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>more</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect Ratio</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Red Amount</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Yellow Amount</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Green Amount</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyan Amount</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blue Amount</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violet Amount</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>rotate left</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>rotate right</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>square</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>round</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Border Colour</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Sky Colour</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Scatter</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Minutes of Arc</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attract</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repel</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light Source</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip Highlights</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>50% grey</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip Shadows</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust Highlights</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust Shadows</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Light Concentration</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black Point</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White Point</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>33%</source>
        <translation>33%</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>67%</source>
        <translation>67%</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Decolouring</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>idx1</translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>idx7</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Fineness</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Embossing</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect Ratio</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma Red Amount</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma Green Amount</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma Blue Amount</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Highlight Saturation</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Shadow Saturation</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-Red</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Yellow-Blue</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky Blue</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal Blue</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0 h</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>matt</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>glowing</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>opaque</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Line Hardness</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>blass</source>
        <translation>pale</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Sharpness Limit</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Water Depth</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>0&#xa0;m</translation>
    </message>
    <message>
        <source>50m</source>
        <translation>50&#xa0;m</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Horizontal Frequency</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Vertical Frequency</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Horizontal Amplitude</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Vertical Amplitude</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wave Reflection</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Sky Sharpness</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>zunehmend</source>
        <translation>waxing</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>waning</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Left Arc</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Right Arc</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>many</translation>
    </message>
    <message>
        <source>10000%</source>
        <translation>10000%</translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>Colour Offset</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Emitter</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluctuation</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Colour Spacing</translation>
    </message>
    <message>
        <source>Größe horizontal</source>
        <translation>Horizontal Size</translation>
    </message>
    <message>
        <source>Größe vertikal</source>
        <translation>Vertical Size</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Z-UV</source>
        <translation>Z-UV</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>deep</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Light Colour</translation>
    </message>
    <message>
        <source>Reflexion</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Gloss</translation>
    </message>
    <message>
        <source>glänzend</source>
        <translation>glossy</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focal Length</translation>
    </message>
    <message>
        <source>Weitwinkel</source>
        <translation>wide angle</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>telephoto</translation>
    </message>
    <message>
        <source>Schärfentiefe</source>
        <translation>Depth of Field</translation>
    </message>
    <message>
        <source>Fokuspunkt</source>
        <translation>Focus Point</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>little</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>much</translation>
    </message>
    <message>
        <source>Schneefarbe</source>
        <translation>Snow Colour</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dark Red</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Light Red</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dark Green</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Light Green</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dark Blue</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Light Blue</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation>bleached</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Mirroring</translation>
    </message>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Diffraction</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>halved</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Intensity from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Highlight Compression from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Macro Detail from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Micro Detail from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>How the operator&apos;s layer is blended with the picture below it.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Makrodetail</source>
        <translation>Macro Detail from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Mikrodetail</source>
        <translation>Micro Detail from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Strength from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>Smoothing from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection Stärke</source>
        <translation>Strength from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Helligkeit</source>
        <translation>Brightness from “low” to “high” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HKG Kontrast</source>
        <translation>Contrast from “low” to “high” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HKG Gamma</source>
        <translation>Gamma Correction from “less” to “more” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HKG Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette vignette</source>
        <translation>Intensity from “dark” to “bright” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Vignette schärfe</source>
        <translation>Sharpness from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Aspekt</source>
        <translation>Aspect Ratio from “Circle” to “Subject” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Vignette position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip LI Gradation spline</source>
        <translation>Gradation Curve: maps every brightness to a new one.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation>Red Amount from “low” to “high” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation>Yellow Amount from “low” to “high” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation>Green Amount from “low” to “high” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation>Cyan Amount from “low” to “high” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation>Blue Amount from “low” to “high” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation>Violet Amount from “low” to “high” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Strength from “weak” to “strong” (-100 to 300%).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Smoothing from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Strength from “bright” to “dark” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation>Radius from “small” to “large” (1 to 50 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation>Sharpness from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Strength from “low” to “high” (-100 to 300%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Farbton</source>
        <translation>Hue from “rotate left” to “rotate right” (-180 to 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI HSL Sättigung</source>
        <translation>Saturation from “low” to “high” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HSL Belichtung</source>
        <translation>Exposure from “low” to “high” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HSL Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip CO manualWhiteBalance Farbe</source>
        <translation>Colour: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Radius</source>
        <translation>Radius from “small” to “large” (0 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Stärke</source>
        <translation>Strength from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Temperatur</source>
        <translation>Temperature from “cold” to “warm” (1000 to 14500 K).</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Schärfe</source>
        <translation>Smoothing from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip AR Border Rundung</source>
        <translation>Rounding from “square” to “round” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Border Breite</source>
        <translation>Width from “narrow” to “wide” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Border Randfarbe</source>
        <translation>Border Colour: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Makrodetail</source>
        <translation>Macro Detail from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Mikrodetail</source>
        <translation>Micro Detail from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Qualität</source>
        <translation>Quality from “1” to “10” (1 to 10).</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Radius</source>
        <translation>Radius from “small” to “large” (1 to 50 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Smoothing from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Sky Colour: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Iterationen</source>
        <translation>Iterations from “1” to “10” (1 to 10).</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Qualität</source>
        <translation>Quality from “1” to “10” (1 to 10).</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Correction from “weak” to “strong” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>Scatter from “low” to “high” (1 to 9).</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dithering</source>
        <translation>Dither from “weak” to “strong” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Strength from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Direction: draw a line in the picture.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Qualität</source>
        <translation>Quality from “1” to “10” (1 to 10).</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Smoothing from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Qualität</source>
        <translation>Quality from “1” to “10” (1 to 10).</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Smoothing from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Quality from “1” to “10” (1 to 10).</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>Smoothing from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Bogenminuten</source>
        <translation>Minutes of Arc from “left” to “right” (-600 to 600 &apos;).</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Zoom from “100%” to “200%” (100 to 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Centre: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Winkel</source>
        <translation>Angle from “left” to “right” (-180 to 180 °).</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Twist</source>
        <translation>Twist from “left” to “right” (-180 to 180 °).</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zoom</source>
        <translation>Zoom from “100%” to “200%” (100 to 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zentrum</source>
        <translation>Centre: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Vertikal</source>
        <translation>Vertical from “top” to “bottom” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Horizontal</source>
        <translation>Horizontal from “left” to “right” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zoom</source>
        <translation>Zoom from “100%” to “200%” (100 to 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zentrum</source>
        <translation>Centre: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Strength from “attract” to “repel” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Size from “small” to “large” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Zoom from “100%” to “200%” (100 to 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Centre: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Distortion from “none” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Zoom from “100%” to “200%” (100 to 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Airbag position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Structure from “coarse” to “fine” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Refraction from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Light Source: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Size from “small” to “large” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Twist from “left” to “right” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Zoom from “100%” to “200%” (100 to 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Centre: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip LI HistogrammAbgleich Stärke</source>
        <translation>Strength from “off” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht abschneiden</source>
        <translation>Clip Highlights from “50% grey” to “white” (50 to 100).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten abschneiden</source>
        <translation>Clip Shadows from “black” to “50% grey” (0 to 50).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht anpassen</source>
        <translation>Adjust Highlights from “darker” to “brighter” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten anpassen</source>
        <translation>Adjust Shadows from “darker” to “brighter” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Radius</source>
        <translation>Radius from “small” to “large” (1 to 50 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Schärfe</source>
        <translation>Light Concentration from “low” to “high” (0 to 100): the higher, the more tightly the light gathers on the surfaces that face it.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation>Black Point from “black” to “50% grey” (0 to 50%).</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation>White Point from “50% grey” to “white” (50 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schatten</source>
        <translation>Shadows from “0%” to “33%” (0 to 33%).</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitteltöne</source>
        <translation>Midtones from “33%” to “67%” (33 to 67%).</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Lichter</source>
        <translation>Highlights from “67%” to “100%” (67 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Stärke</source>
        <translation>Grain from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Glättung</source>
        <translation>Smoothing from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation>Strength from “off” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Entfärbung</source>
        <translation>Decolouring from “colourful” to “colourless” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation>Strength from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>Strength from “dark” to “bright” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Typ</source>
        <translation>Type: chooses one of the seven textures of this filter.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Feinheit</source>
        <translation>Fineness from “coarse” to “fine” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Prägung</source>
        <translation>Embossing from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Unschärfe</source>
        <translation>Blur from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Lichtquelle</source>
        <translation>Light Source: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation>White Point from “black” to “white” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight CenterLight</source>
        <translation>Centre from “dark” to “bright” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight BorderLight</source>
        <translation>Edges from “dark” to “bright” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Aspect Ratio from “Circle” to “Subject” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Stärke</source>
        <translation>Strength from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Rot</source>
        <translation>Gamma Red Amount from “less” to “more” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Grün</source>
        <translation>Gamma Green Amount from “less” to “more” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Blau</source>
        <translation>Gamma Blue Amount from “less” to “more” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Stärke</source>
        <translation>Strength from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Temperature from “cold” to “warm” (1000 to 14500 K).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation>Bleaching from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip LI HueExpose Farbton</source>
        <translation>Brightness of this colour range from “dark” to “bright” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Lichter</source>
        <translation>Highlight Saturation from “colourless” to “colourful” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Schatten</source>
        <translation>Shadow Saturation from “colourless” to “colourful” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Rot</source>
        <translation>Cyan-Red from “Cyan” to “Red” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Grün</source>
        <translation>Magenta-Green from “Magenta” to “Green” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Blau</source>
        <translation>Yellow-Blue from “Yellow” to “Blue” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector Farbe</source>
        <translation>Colour: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Red from “weak” to “strong” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Orange from “weak” to “strong” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Yellow from “weak” to “strong” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Green from “weak” to “strong” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Sky Blue from “weak” to “strong” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Royal Blue from “weak” to “strong” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Purple from “weak” to “strong” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Magenta from “weak” to “strong” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Grid from “fine” to “coarse” (1 to 10 px).</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>Width from “narrow” to “wide” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation>Intensity from “low” to “high” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Position: draw a line in the picture.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Uhrzeit</source>
        <translation>Time from “0 h” to “24 h” (0 to 24 h).</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip CO Jahreszeit Tag</source>
        <translation>Day from “January” to “December” (1 to 365).</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Strength from “weak” to “strong” (-100 to 300%).</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Red</source>
        <translation>Red Amount from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Green</source>
        <translation>Green Amount from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Blue</source>
        <translation>Blue Amount from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Schärfe</source>
        <translation>Smoothing from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Color</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Länge</source>
        <translation>Length from “short” to “long” (0 to 200 px).</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Winkel</source>
        <translation>Angle from “left” to “right” (-30 to 30 °).</translation>
    </message>
    <message>
        <source>tooltip SM Focus Smooth Radius</source>
        <translation>Blur from “weak” to “strong” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip SM Focus Vignette Radius</source>
        <translation>Radius from “small” to “large” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Focus position</source>
        <translation>Centre: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Length from “short” to “long” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Glow from “matt” to “glowing” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Centre: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>Glow from “matt” to “glowing” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Direction: draw a line in the picture.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip AR OilPaint Radius</source>
        <translation>Radius from “small” to “large” (0 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Detail</source>
        <translation>Detail from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Radius from “small” to “large” (1 to 50 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>Sharpness from “low” to “high” (0 to 100).</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>Details from “fine” to “coarse” (1 to 50 px).</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>Transparency from “opaque” to “transparent” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Plastics position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR Solarize Stärke</source>
        <translation>Strength from “weak” to “strong” (0 to 500%).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Radius from “small” to “large” (1 to 50 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Line Width from “narrow” to “wide” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarizing</source>
        <translation>Solarisation from “weak” to “strong” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Steps from “few” to “all” (5 to 100).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Color</source>
        <translation>Colour: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienstärke</source>
        <translation>Line Width from “narrow” to “wide” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienhärte</source>
        <translation>Line Hardness from “soft” to “hard” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Width from “narrow” to “wide” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Farbe</source>
        <translation>Colour from “pale” to “colourful” (-100 to 300%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Sharpness Limit: draw a line in the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Steps from “few” to “all” (5 to 100).</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Wassertiefe</source>
        <translation>Water Depth from “0&#xa0;m” to “50&#xa0;m” (0 to 50 m).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort FrequenzX</source>
        <translation>Horizontal Frequency from “low” to “high” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort FrequenzY</source>
        <translation>Vertical Frequency from “low” to “high” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort AmplitudeX</source>
        <translation>Horizontal Amplitude from “low” to “high” (1 to 30%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort AmplitudeY</source>
        <translation>Vertical Amplitude from “low” to “high” (1 to 30%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Zoom from “100%” to “200%” (100 to 200%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Wave Reflection: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity gradation</source>
        <translation>Gradation Curve: maps every brightness to a new one.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv gradation</source>
        <translation>Gradation Curve: maps every brightness to a new one.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Breite</source>
        <translation>Width from “narrow” to “wide” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Dichte</source>
        <translation>Density from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Struktur</source>
        <translation>Structure from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Position</source>
        <translation>Position: draw a line in the picture.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Dichte</source>
        <translation>Density from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Stars Größe</source>
        <translation>Size from “small” to “large” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Stars Himmelschärfe</source>
        <translation>Sky Sharpness from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Stars Horizont</source>
        <translation>Horizon: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Skycolor</source>
        <translation>Sky Colour: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip AR Moon Größe</source>
        <translation>Size from “small” to “large” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Phase</source>
        <translation>Phase from “waxing” to “waning” (-180 to 180 °).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Intensität</source>
        <translation>Intensity from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Farbe</source>
        <translation>Colour from “White” to “Red” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Glow</source>
        <translation>Glow from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Size</source>
        <translation>Size from “small” to “large” (1 to 8 px).</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Transparency from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Border from “off” to “wide” (0 to 8 px).</translation>
    </message>
    <message>
        <source>tooltip AR Cubify gradation</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Intensität</source>
        <translation>Intensity from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Größe</source>
        <translation>Size from “small” to “large” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Lichtquelle</source>
        <translation>Light Source: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Dichte</source>
        <translation>Density from “low” to “high” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Rain Länge</source>
        <translation>Length from “short” to “long” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Rain Richtung</source>
        <translation>Direction from “left” to “right” (-45 to 45 °).</translation>
    </message>
    <message>
        <source>tooltip AR Rain Transparenz</source>
        <translation>Transparency from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Intensität</source>
        <translation>Intensity from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Radius</source>
        <translation>Radius from “small” to “large” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Breite</source>
        <translation>Width from “narrow” to “wide” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Links</source>
        <translation>Left Arc from “long” to “short” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Rechts</source>
        <translation>Right Arc from “short” to “long” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation>Grid from “fine” to “coarse” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation>Structure from “soft” to “sharp” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation>Light Source: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Brush from “small” to “large” (1 to 100 px).</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Brushwork from “fine” to “coarse” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Relief from “small” to “large” (1 to 50 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Brush from “small” to “large” (1 to 100 px).</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Brushwork from “fine” to “coarse” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild lichtquelle</source>
        <translation>Light Source: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iterationen</source>
        <translation>Iterations from “few” to “many” (16 to 10000).</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Zoom from “100%” to “10000%” (100 to 10000%).</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbOffset</source>
        <translation>Colour Offset from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Dichte</source>
        <translation>Density from “low” to “high” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Snow Größe</source>
        <translation>Size from “small” to “large” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Snow Intensity</source>
        <translation>Intensity from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation>Density from “low” to “high” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation>Size from “small” to “large” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensity</source>
        <translation>Intensity from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Ermitter</source>
        <translation>Emitter from “small” to “large” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation>Density from “low” to “high” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation>Size from “small” to “large” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensity</source>
        <translation>Intensity from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Ermitter</source>
        <translation>Emitter from “small” to “large” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Intensität</source>
        <translation>Intensity from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Höhe</source>
        <translation>Height from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Fluktuation</source>
        <translation>Fluctuation from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Variante</source>
        <translation>Variant from “0” to “100” (0 to 100).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Position</source>
        <translation>Position: draw a line in the picture.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation>Count from “1” to “10” (1 to 10).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Hue from “rotate left” to “rotate right” (-180 to 180 °).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Saturation from “low” to “high” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation>Colour Spacing from “low” to “high” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation>Steps from “few” to “all” (5 to 100).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbton</source>
        <translation>Hue from “rotate left” to “rotate right” (-180 to 180 °).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Sättigung</source>
        <translation>Saturation from “low” to “high” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbabstand</source>
        <translation>Colour Spacing from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic gradation</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric GrößeX</source>
        <translation>Horizontal Size from “small” to “large” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric GrößeY</source>
        <translation>Vertical Size from “small” to “large” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Schärfe</source>
        <translation>Sharpness from “soft” to “hard” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Form</source>
        <translation>Shape from “Diamond” to “Rectangle” (0 to 100).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Intensität</source>
        <translation>Intensity from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Zentrum</source>
        <translation>Centre: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Z-UV</source>
        <translation>Z-UV from “Z” to “UV” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Licht Intensität</source>
        <translation>Intensity from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Licht Weichheit</source>
        <translation>Softness from “hard” to “soft” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Tiefe</source>
        <translation>Depth from “flat” to “deep” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Lichtquelle</source>
        <translation>Light Source: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Lichtfarbe</source>
        <translation>Light Colour: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Intensität</source>
        <translation>Intensity from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Reflexion</source>
        <translation>Reflection from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Schatten</source>
        <translation>Shadows from “bright” to “dark” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Glanz</source>
        <translation>Gloss from “matt” to “glossy” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Weichheit</source>
        <translation>Softness from “hard” to “soft” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Stereo Abstand</source>
        <translation>Distance from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Brennweite</source>
        <translation>Focal Length from “wide angle” to “telephoto” (10 to 500 mm).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Zoom</source>
        <translation>Zoom from “100%” to “200%” (100 to 200%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D DOF Radius</source>
        <translation>Radius from “small” to “large” (1 to 500 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip AR 3D DOF Schärfentiefe</source>
        <translation>Depth of Field from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D DOF Fokuspunkt</source>
        <translation>Focus Point: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Nebel Dichte</source>
        <translation>Density from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Nebel Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Feinheit</source>
        <translation>Fineness from “coarse” to “fine” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Prägung</source>
        <translation>Embossing from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Unschärfe</source>
        <translation>Blur from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schnee Menge</source>
        <translation>Amount from “little” to “much” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schnee Höhe</source>
        <translation>Height from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schnee Glättung</source>
        <translation>Smoothing from “hard” to “soft” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schneefarbe</source>
        <translation>Snow Colour: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip CO roteAugen Korrektur</source>
        <translation>Correction from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktR</source>
        <translation>Dark Red from “black” to “50%” (0 to 50%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktR</source>
        <translation>Light Red from “50%” to “Red” (50 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktG</source>
        <translation>Dark Green from “black” to “50%” (0 to 50%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktG</source>
        <translation>Light Green from “50%” to “Green” (50 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktB</source>
        <translation>Dark Blue from “black” to “50%” (0 to 50%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktB</source>
        <translation>Light Blue from “50%” to “Blue” (50 to 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Details from “low” to “high” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Licht</source>
        <translation>Highlights from “normal” to “bright” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Colour from “low” to “high” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>Spread from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Intensity</source>
        <translation>Strength from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Softness</source>
        <translation>Softness from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>Darken from “bright” to “dark” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>Smoothing from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Glow from “weak” to “strong” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation>Type: chooses the texture of the operator “Bokeh”.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Unschärfe</source>
        <translation>Blur from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation>Angle from “left” to “right” (-180 to 180 °).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation>Glow from “weak” to “strong” (0 to 200%).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation>Saturation from “low” to “high” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation>Precision from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Intensität</source>
        <translation>Intensity from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Winkel</source>
        <translation>Angle from “left” to “right” (-180 to 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Farbe</source>
        <translation>Hue from “rotate left” to “rotate right” (-180 to 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Sättigung</source>
        <translation>Saturation from “low” to “high” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Schatten</source>
        <translation>Shadows from “deep” to “bleached” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Lichter</source>
        <translation>Highlights from “bright” to “bleached” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Maskierung</source>
        <translation>Masking: the curve weights the effect by the brightness of each pixel.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbe</source>
        <translation>Hue from “rotate left” to “rotate right” (-180 to 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Sättigung</source>
        <translation>Saturation from “low” to “high” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Kontrast</source>
        <translation>Contrast from “low” to “high” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Dichte</source>
        <translation>Density from “low” to “high” (1 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Größe</source>
        <translation>Size from “small” to “large” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Zufall</source>
        <translation>Randomness from “-” to “+” (0 to 1000).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Belichtungszeit</source>
        <translation>Exposure from “short” to “long” (1 to 120 s).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Perspektive</source>
        <translation>Perspective from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Spiegelung</source>
        <translation>Mirroring from “off” to “on” (0 to 1).</translation>
    </message>
    <message>
        <source>tooltip LI StructureVignette Vignette</source>
        <translation>Vignette from “bright” to “dark” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI StructureVignette Rundung</source>
        <translation>Rounding from “normal” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Radius from “small” to “large” (1 to 50 px). The radius follows the calculation quality.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Sharpness from “low” to “high” (0 to 100).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Smoothing from “low” to “high” (0 to 100).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Toning from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Light Source: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Hue: choose the colour.</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Beugung</source>
        <translation>Diffraction from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Rot</source>
        <translation>Red from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Grün</source>
        <translation>Green from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Blau</source>
        <translation>Blue from “low” to “high” (0 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung position</source>
        <translation>Position: click in the image to set the point.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Zoom from “halved” to “1:1” (50 to 100%).</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Centre: click in the image to set the point.</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Abstand</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Abstand</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>kurz</source>
        <comment>Belichtung</comment>
        <translation>short</translation>
    </message>
    <message>
        <source>lang</source>
        <comment>Belichtung</comment>
        <translation>long</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Belichtung</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Belichtung</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Beugung</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Beugung</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Blauanteil</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Blauanteil</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Blauanteil</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Bleichung</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Brechung</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Brechung</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>schmal</source>
        <comment>Breite</comment>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <comment>Breite</comment>
        <translation>wide</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Cyananteil</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Cyananteil</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Details</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Details</comment>
        <translation>coarse</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Details</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Details</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Dichte</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Dichte</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Dither</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>farbig</source>
        <comment>Entfärbung</comment>
        <translation>colourful</translation>
    </message>
    <message>
        <source>farblos</source>
        <comment>Entfärbung</comment>
        <translation>colourless</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Farbabstand</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Farbabstand</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>farbig</source>
        <comment>Farbe</comment>
        <translation>colourful</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Farbe</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Feinheit</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Feinheit</comment>
        <translation>coarse</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Fluktuation</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Gelbanteil</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Gelbanteil</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>matt</source>
        <comment>Glanz</comment>
        <translation>matt</translation>
    </message>
    <message>
        <source>glänzend</source>
        <comment>Glanz</comment>
        <translation>glossy</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Größe</comment>
        <translation>small</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Größe</comment>
        <translation>large</translation>
    </message>
    <message>
        <source>klein</source>
        <comment>Größe</comment>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <comment>Größe</comment>
        <translation>large</translation>
    </message>
    <message>
        <source>klein</source>
        <comment>Größe horizontal</comment>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <comment>Größe horizontal</comment>
        <translation>large</translation>
    </message>
    <message>
        <source>klein</source>
        <comment>Größe vertikal</comment>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <comment>Größe vertikal</comment>
        <translation>large</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Grünanteil</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Grünanteil</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Grünanteil</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Helligkeit</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Helligkeit</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Himmelschärfe</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Himmelschärfe</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Höhe</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Höhe</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Intensität</comment>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Intensität</comment>
        <translation>bright</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Intensität</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Intensität</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Intensität</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>wenige</source>
        <comment>Iterationen</comment>
        <translation>few</translation>
    </message>
    <message>
        <source>viele</source>
        <comment>Iterationen</comment>
        <translation>many</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Korrektur</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Korrektur</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Körnung</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Körnung</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Leuchten</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>matt</source>
        <comment>Leuchten</comment>
        <translation>matt</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <comment>Leuchten</comment>
        <translation>glowing</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Leuchten</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Lichter</comment>
        <translation>bright</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>Lichter</comment>
        <translation>normal</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Lichtkompression</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Lichtkompression</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Lichtschärfe</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Lichtschärfe</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Linienhärte</comment>
        <translation>soft</translation>
    </message>
    <message>
        <source>hart</source>
        <comment>Linienhärte</comment>
        <translation>hard</translation>
    </message>
    <message>
        <source>schmal</source>
        <comment>Linienstärke</comment>
        <translation>narrow</translation>
    </message>
    <message>
        <source>kurz</source>
        <comment>Länge</comment>
        <translation>short</translation>
    </message>
    <message>
        <source>lang</source>
        <comment>Länge</comment>
        <translation>long</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Makrodetail</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Makrodetail</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Mikrodetail</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Mikrodetail</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Perspektive</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Perspektive</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Prägung</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Prägung</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Präzision</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Präzision</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Raster</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Raster</comment>
        <translation>coarse</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Reflexion</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Reflexion</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Rotanteil</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Rotanteil</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Rotanteil</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>eckig</source>
        <comment>Rundung</comment>
        <translation>square</translation>
    </message>
    <message>
        <source>rund</source>
        <comment>Rundung</comment>
        <translation>round</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>Rundung</comment>
        <translation>normal</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Rundung</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Ränder</comment>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Ränder</comment>
        <translation>bright</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Schatten</comment>
        <translation>bright</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Schatten</comment>
        <translation>dark</translation>
    </message>
    <message>
        <source>tief</source>
        <comment>Schatten</comment>
        <translation>deep</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Schärfe</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Schärfe</comment>
        <translation>coarse</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Schärfe</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Schärfe</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Schärfe</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>scharf</source>
        <comment>Schärfe</comment>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Schärfe</comment>
        <translation>soft</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Schärfe</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>hart</source>
        <comment>Schärfe</comment>
        <translation>hard</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Schärfentiefe</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Schärfentiefe</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Solarisierung</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Spreizung</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Spreizung</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Streuung</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Streuung</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Struktur</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Struktur</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Struktur</comment>
        <translation>coarse</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Struktur</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Struktur</comment>
        <translation>soft</translation>
    </message>
    <message>
        <source>scharf</source>
        <comment>Struktur</comment>
        <translation>sharp</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>Stärke</comment>
        <translation>off</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Stärke</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Stärke</comment>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Stärke</comment>
        <translation>bright</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Stärke</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Stärke</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Stärke</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Sättigung</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Sättigung</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>kalt</source>
        <comment>Temperatur</comment>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <comment>Temperatur</comment>
        <translation>warm</translation>
    </message>
    <message>
        <source>flach</source>
        <comment>Tiefe</comment>
        <translation>flat</translation>
    </message>
    <message>
        <source>tief</source>
        <comment>Tiefe</comment>
        <translation>deep</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Transparenz</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Transparenz</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Unschärfe</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Unschärfe</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Verzerrung</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Vignette</comment>
        <translation>bright</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Vignette</comment>
        <translation>dark</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Violettanteil</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Violettanteil</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Weichheit</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Weichheit</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>hart</source>
        <comment>Weichheit</comment>
        <translation>hard</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Weichheit</comment>
        <translation>soft</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>horizontal Amplitude</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>horizontal Amplitude</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>horizontal Frequenz</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>horizontal Frequenz</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>vertikal Amplitude</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>vertikal Amplitude</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>vertikal Frequenz</comment>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>vertikal Frequenz</comment>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Compresses the tonal range by toning down bright surroundings and lifting dark ones, while edges keep their contrast. “Intensity” sets how strongly it compresses.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Brightens or darkens each pixel according to the mean brightness of its surroundings: dark areas open up and bright ones are held back, for a natural look. “Intensity” sets the strength.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Strengthens edges and texture against their surroundings, which are averaged in an edge-preserving way to keep halos small. “Macro Detail” brings out larger shapes, “Micro Detail” fine texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Sharpens within a small window, stretching each pixel between its darkest and brightest neighbour so that edges and fine detail look crisper. “Strength” sets how hard it sharpens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Smooths noise with the mean of the immediate neighbours: strongly in even areas, hardly at all along edges. “Smoothing” runs from weak to strong and sets how much it smooths.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Replaces each pixel with the median of itself and its eight neighbours: isolated bright or dark specks such as hot pixels disappear while edges stay sharp. “Smoothing” runs from weak (picture unchanged) to strong (fully filtered).</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrects barrel distortion by stretching the picture more and more towards its edges, which crops a little of the border. “Strength” sets the amount of correction, “Position” the point from which it grows.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Stretches the tones between the darkest and the brightest point of the picture over the full range from black to white. The filter needs no setting.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>The classic basics: brightness, contrast and gamma. “Gamma Correction” lightens or darkens the midtones without moving black and white.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Darkens or lightens the edges of the frame as a lens does and tints them in the chosen “Hue”; white takes their colour out. “Intensity” runs from dark to bright, “Position” sets the centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Maps every brightness to a new one along a curve you shape yourself, and the colours follow. With the “Gradation Curve” you shape contrast, shadows and highlights.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Converts the picture to black and white; like colour filters in front of the lens, the six colour sliders set how bright each colour turns out in grey. More “Red Amount”, for instance, lightens skin and brick.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Raises each pixel&apos;s contrast against the edge-preserving mean of its surroundings, bringing out depth and detail. “Strength” sets the effect; negative values soften the contrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Overlays the picture with a blurred copy of its brightness: towards dark this gives a rich, soft contrast, towards bright the shadows open up. “Strength” sets direction and amount, “Smoothing” the softness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Removes coloured fringes along high-contrast edges: where a pixel&apos;s colour differs clearly from neighbours of the same brightness, its colour is taken out. “Sharpness” sets how decisively it corrects.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Strengthens or mutes the vividness of the colours while each pixel keeps its brightness. “Strength” runs from low to high.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Turns the hues around the colour wheel and changes the saturation and brightness of the whole picture. “Hue” shifts every colour, “Saturation” makes them richer or paler.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Removes a colour cast: the chosen “Colour” becomes neutral and every other colour shifts with it. Pick a tone that ought to be grey or white in the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Tones the picture in the single chosen “Hue”, classically a warm brown as in old prints. “Masking” sets which brightness levels are toned.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lays a soft glow over the picture that spreads from bright surroundings and shines in the chosen colour temperature. “Strength” sets how bright it glows, “Radius” how far it spreads.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Softens areas while edges stay sharp, because only pixels of similar brightness are averaged; good for skin and sky. “Smoothing” sets how soft it gets, “Radius” how far it reaches.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Draws a frame in the chosen “Border Colour” around the picture. “Width” sets how wide it is, “Rounding” rounds off the corners.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Amplifies the difference between each pixel and the mean brightness of its surroundings, bringing out strong local contrast. “Intensity” sets how strongly.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Runs brightness through a gentle S-curve whose midpoint follows the local contrast, for a soft, film-like roll-off from shadows to highlights. “Intensity” sets how strongly the curve acts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Gives each pixel the hue of its surroundings and a brightness relative to them, which makes for glowing, painterly, surreal colours. “Intensity” sets how far the picture is transformed.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Sets each pixel&apos;s brightness in proportion to its surroundings while keeping its hue: bright surroundings darken and dark ones lighten, for a balanced look. “Intensity” sets the strength.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Lifts all tones strongly towards a bright target level while keeping the local brightness differences at edges, for a bright, detailed look. “Intensity” sets how strongly it lifts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Raises each neighbourhood evenly towards a bright target level so that the contrast within it is kept; along strong edges the picture stays almost as it is. “Intensity” sets the strength.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Brightens dark surroundings and at the same time amplifies whatever is brighter or darker than its surroundings, which clearly accents edges and fine texture. “Intensity” sets the strength.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Strengthens edges and texture only where the surroundings come close to the chosen “Hue”, in foliage or sky, for instance. “Macro Detail” sets the strength.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Sharpens by pushing each pixel away from the mean of similar patches nearby, channel by channel. “Strength” sets the sharpening; a higher “Quality” searches further and takes longer.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Sharpens by pushing each pixel away from the mean of similar patches nearby, comparing brightness and treating all channels alike. “Strength” sets the sharpening; a higher “Quality” searches further and takes longer.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Smooths noise with a weighted mean in which pixels of similar brightness count a lot and others hardly at all, so edges are kept. “Smoothing” sets how soft the result gets.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Removes noise only where the colour comes close to the “Sky Colour”: the sky turns smooth while landscape and buildings keep their detail. “Smoothing” sets how soft.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Evens out a pixel&apos;s brightness against its neighbours wherever the surroundings are nearly flat; edges, texture and hues stay untouched. “Smoothing” sets the strength.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Removes noise in several passes: an edge-preserving smoothing first, then the brightness of flat areas evened out again and again with decreasing strength. “Iterations” sets the number of passes, “Smoothing” the strength.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Thorough noise reduction: each pixel is averaged from nearby patches with a similar pattern, channel by channel, which helps above all against colour noise. “Smoothing” sets the strength; a higher “Quality” searches further and takes longer.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Thorough noise reduction: each pixel is averaged from nearby patches with a similar brightness pattern, all channels alike, which helps above all against luminance noise. “Smoothing” sets the strength; a higher “Quality” searches further and takes longer.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Smooths flat areas at several scales, leaves textured areas alone and re-spreads the tones with a fine dither, against blocking and banding in gradients such as in heavily compressed JPEG pictures. “Correction” sets the strength.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Reduces camera shake or motion blur in one direction: draw a line along the movement as “Direction” and the picture is sharpened along it. “Strength” sets how hard.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Lets the dark parts of the picture grow: each pixel is averaged from the darker pixels around it, so bright details shrink. “Quality” sets the reach, “Smoothing” how the neighbours are weighted.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Lets the bright parts of the picture grow: each pixel is averaged from the brighter pixels around it, so dark details shrink. “Quality” sets the reach, “Smoothing” how the neighbours are weighted.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Doubles the edges: each pixel is averaged from the neighbours that differ from it, so every edge appears twice, as if shifted. “Quality” sets the reach.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Turns the picture by up to ten degrees to straighten a tilted horizon. “Minutes of Arc” sets the angle; “Zoom” enlarges the picture so that no empty corners remain.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Turns the picture by any angle about the “Centre”; “Twist” swirls it more and more towards the outside. “Angle” sets the rotation.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrects converging lines by squeezing or stretching rows or columns towards the centre. “Vertical” straightens upright lines, “Horizontal” receding horizontal ones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Pulls the picture in around the “Centre” like a magnet, or pushes it away. “Strength” runs from attract to repel, “Size” sets the area it acts on.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelXFlip</source>
        <translation>Mirrors the picture from left to right. There is nothing to set.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYFlip</source>
        <translation>Mirrors the picture from top to bottom. There is nothing to set.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Bulges the picture outwards around the “Position” like an inflating cushion. “Distortion” sets how strongly it bulges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Shows the picture as if through a pane of textured glass, lit from the “Light Source”, that refracts and shades it. “Structure” runs from coarse to fine, “Refraction” sets the distortion.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Swirls the picture like a whirlpool around the “Centre”. “Twist” sets the strength and direction of the swirl, “Size” its extent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Spreads the tones more evenly over the whole range by fitting a gradation curve to the picture&apos;s histogram, so flat pictures gain contrast. “Strength” sets how far the curve follows the histogram.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Clips highlights and shadows and lightens or darkens the bright and the dark tones separately. “Adjust Highlights” and “Adjust Shadows” each run from darker to brighter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Relights the picture from the direction of the “Position”: brightness differences are read as relief, so surfaces facing the light brighten and those facing away darken. “Light Concentration” sets how tightly the light gathers on the surfaces that face it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Sets the black and white point by hand and stretches the tones between them over the full range. “Black Point” sets what turns black, “White Point” what turns white.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Sets black, mid-grey and white by shares of the picture&apos;s pixels: “Shadows” sets what share of the darkest pixels turns black; “Midtones” and “Highlights” do the same for mid-grey and white.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Adds film grain to the picture. “Grain” sets its strength, “Smoothing” makes it softer and coarser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Imitates the bleach bypass of film processing: muted colours and hard, silvery contrast. “Strength” sets the effect, “Decolouring” how much colour remains.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Removes haze by pushing each colour channel away from the mean of its surroundings, so the picture looks clearer and richer. “Strength” sets how strongly, “Radius” the size of the surroundings.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Lightens or darkens each pixel by how far it lies from the mean brightness of its surroundings, tracing the contours. “Strength” runs from dark to bright contours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Embosses a fabric texture onto the picture, as if it were printed on linen or cloth. “Type” chooses one of seven fabrics, “Embossing” how deep the texture looks.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Embosses a pattern of cracks onto the picture, like old varnish. “Type” chooses one of seven patterns, “Embossing” how deep the cracks look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Lays a paper texture over the picture, as if it were printed on rough paper; the “Hue” tints the paper. “Type” chooses one of seven papers, “Embossing” the depth of the texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Makes the picture look as if it were applied to textured metal, with highlights from the “Light Source”. “Type” chooses one of seven metals, “Embossing” the depth of the texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Cuts the picture into jigsaw pieces whose joints are lit in relief from the “Light Source”. “Type” chooses one of seven puzzle patterns, “Fineness” the size of the pieces.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Makes every pixel either black or white depending on how bright it is compared with its surroundings: a graphic line-art look with detail even in bright and dark areas. “White Point” moves the threshold, “Radius” the size of the surroundings.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Brightens or darkens the area around the “Position” and the edges of the frame separately, so that light leads the eye to the subject. “Centre” and “Edges” each run from dark to bright.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Estimates the colour of the light in each region of the picture and moves it towards neutral, which helps with mixed lighting. “Strength” sets how far it corrects, “Radius” the size of the regions.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Changes the gamma of each colour channel on its own, shifting the colours mainly in the midtones. The red, green and blue sliders run from less to more; the further right, the brighter that channel becomes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Pulls the colours of the whole picture towards the chosen “Hue” while each pixel keeps its brightness. “Strength” sets how far.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Makes the picture warmer or cooler, as if it had been taken under light of another colour temperature. “Temperature” runs from cold to warm.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Mixes white into every colour, so the picture turns lighter, milkier and paler. “Bleaching” sets how far it fades.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Shifts six colour ranges (red, yellow, green, cyan, blue and violet) around the colour wheel each on its own, to pull greens towards yellow, for instance. Each slider turns the hue of its range left or right.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Lightens or darkens six colour ranges (red, yellow, green, cyan, blue and violet) each on its own, to deepen a blue sky, for instance. Each slider runs from dark to bright.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Makes the colours in the highlights and in the shadows richer or paler separately, without changing the brightness. “Highlight Saturation” and “Shadow Saturation” run from colourless to colourful.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverts every colour and brightness, like a film negative. There is nothing to set.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Shifts the colour balance along three axes, as on a colour enlarger head: “Cyan-Red”, “Magenta-Green” and “Yellow-Blue”. Each slider pulls the picture towards one colour or the other.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Casts the light of a coloured reflector onto the picture from the direction of the “Position”, brightening the surfaces that face it. “Colour” sets the light, warm gold or neutral, for instance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Changes the saturation of eight colour families separately, from red through orange and green to magenta. Each slider makes its colours paler or stronger.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Turns the picture into coarse blocks in the 16 colours of the C64 home computer. “Grid” sets the size of the blocks.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Lays a gradient in the chosen “Hue” over the picture that grows with the distance from a line you draw, like a tinted graduated filter; the brightness stays. “Intensity” sets the strength, “Width” how quickly the gradient builds.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Gives the picture the light and colour mood of a time of day, from the cool darkness of night through warm morning and evening light to neutral noon. “Time” chooses the hour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Gives the picture the colour mood of a season, built from colour palette, colour temperature and highlight and shadow adjustments. “Day” chooses the day of the year, from January to December.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Strengthens each pixel&apos;s colour difference from the mean colour of its surroundings, so colours stand apart more clearly. “Strength” sets the effect, “Radius” the size of the surroundings.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Softens each colour channel in an edge-preserving way, each by its own amount, to smooth noise in the blue channel, for instance. The red, green and blue sliders set how strongly their channel is smoothed.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Softens, in an edge-preserving way, only the areas whose colour comes close to the chosen “Hue”, a wall or the sky, for instance; differently coloured areas keep their detail. “Smoothing” sets how soft.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Blurs the picture in circles around its centre, as if the camera had turned during the exposure. “Length” sets how far it blurs, “Angle” the direction of the turn.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Keeps a round area around the “Centre” sharp and softens the rest in an edge-preserving way, like a shallow depth of field. “Radius” sets the size of the sharp area, “Blur” the softness outside it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Blurs the picture in rays towards the “Centre”, like zooming during the exposure, with an optional glow. “Length” sets how far it blurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Blurs the picture along a line you draw as “Direction”, like motion blur, with an optional glow. “Glow” runs from matt to glowing.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Melts pixels that are brighter or darker than most of their surroundings into their mean colour: fine texture merges into areas of colour as in a painting, while edges stay. “Radius” sets the size of the strokes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Stylises the picture by pushing each pixel by its difference from its surroundings: areas turn bold and edges graphic. “Detail” sets how strongly.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Turns the brightness differences into a relief lit from the “Position”, so the picture looks modelled in wax. “Radius” sets the size of the shapes, “Sharpness” how hard they are.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Covers the picture with shiny plastic wrap whose folds come from the brightness differences and are lit from the “Position”. “Transparency” runs from opaque to transparent, “Details” from fine to coarse.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Folds brightness back beyond a limit so that light tones turn dark, like solarisation in the darkroom. “Strength” sets how often and how strongly the tones flip.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Turns the picture into a comic: flat areas of colour, bold outlines in the chosen “Colour” and few brightness steps. “Line Width” sets the outlines, “Steps” the number of steps.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Draws grey pencil strokes wherever the brightness stands out from its surroundings and lays them over the picture. “Line Width” sets how wide the strokes are, “Line Hardness” how hard they look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Keeps a band along the “Sharpness Limit” sharp and blurs the picture more and more away from it, so the scene looks like a miniature. “Width” sets the sharp band, “Radius” the blur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Cuts brightness down to a few steps, with the colours following, so flat bands of brightness appear as on a poster. “Steps” sets the number of steps.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Makes the picture look as if it were taken under water: red and then green fade with increasing depth, and everything turns bluer and darker. “Water Depth” sets how deep.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Distorts the picture in horizontal and vertical waves, with glints of light on the crests. The frequency and amplitude sliders set how dense and how high the waves are in each direction.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Turns the picture black and white and leaves in strong colour only the pixels that come close to the chosen “Hue”. Choose as “Hue” the red of a dress or a flower, for instance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Strengthens the colours of the picture and turns grey only the pixels that come close to the chosen “Hue”. With the blue of the sky as “Hue”, for instance, only the sky turns grey.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Lays fog in the chosen “Hue” over the picture, densest along a line you draw and thinning away from it. “Density” sets how thick it is, “Width” how far it reaches.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Puts a starry sky above the “Horizon”, clearest where the sky is dark and close to the “Sky Colour”. “Density” sets how many stars there are, “Size” how large they are.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Places a moon with surface texture, phase and glow at the “Position”. “Size” sets its diameter, “Phase” runs from waxing to waning.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Rebuilds the picture from a staggered grid of small cubes, each in the mean colour of the picture beneath it. “Size” sets the size of the cubes, “Border” the edges between them.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Adds a lens flare: a chain of glows and rings on the line from the “Light Source” through the centre of the picture. “Intensity” sets how bright they are, “Size” how large.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Makes it rain: light, slanted streaks across the whole picture. “Density” sets how much, “Length” and “Direction” the shape of the streaks.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Spans a rainbow around the “Position”. “Intensity” sets how strongly it shines, “Radius” and “Width” its size.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Builds the picture from an even grid of shaded spheres, each as large as the picture beneath it is bright, lit from the “Light Source”. “Grid” sets the size of the spheres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Breaks the picture into patches of similar colour, each painted in its mean colour like a brush stroke. “Brush” sets the size of the strokes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Paints the picture in brush patches and then lights it as a relief from the “Light Source”, like thickly applied oil paint. “Relief” sets the depth, “Brushwork” how coarsely it is painted.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Replaces the picture with a tinted rendering of the Mandelbrot set. “Position” and “Zoom” choose the detail shown, “Iterations” how fine its edges are.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Scatters snowflakes over the picture in several layers of different size. “Density” sets how many, “Size” how large the flakes are.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Releases air bubbles from the “Position” that drift apart as they rise, as under water. “Density” sets how many, “Emitter” the area they come from.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Scatters shimmering soap bubbles around the “Position”. “Density” sets how many, “Size” how large the bubbles are.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Hangs curtains of aurora in the chosen “Hue” in the sky along a line you draw. “Intensity” sets how bright they are, “Height” how far up they reach.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Repeats the picture as a grid of tiles, each with its own colouring and bold tonal steps, in the style of pop art. “Count” sets how many tiles there are per side.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Turns the hue further the brighter a pixel is, so brightness gradients become loud rings of colour. “Colour Spacing” sets how quickly the colours change.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSuperquadric</source>
        <translation>Draws a soft white shape between diamond, ellipse and rectangle on black, for use as a mask in layer blending, for instance; “Shape” chooses the form. The filter is only calculated through OpenCL; otherwise the picture stays as it is.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dshowz</source>
        <translation>A 3D filter that this program does not calculate: the picture stays as it is, but the filter is kept in the preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dlight</source>
        <translation>A 3D filter that this program does not calculate: the picture stays as it is, but the filter is kept in the preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3draytrace</source>
        <translation>A 3D filter that this program does not calculate: the picture stays as it is, but the filter is kept in the preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dstereo</source>
        <translation>A 3D filter that this program does not calculate: the picture stays as it is, but the filter is kept in the preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dfocallength</source>
        <translation>A 3D filter that this program does not calculate: the picture stays as it is, but the filter is kept in the preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3ddof</source>
        <translation>A 3D filter that this program does not calculate: the picture stays as it is, but the filter is kept in the preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3ddepthfog</source>
        <translation>A 3D filter that this program does not calculate: the picture stays as it is, but the filter is kept in the preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dstructure</source>
        <translation>A 3D filter that this program does not calculate: the picture stays as it is, but the filter is kept in the preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dsnowcover</source>
        <translation>A 3D filter that this program does not calculate: the picture stays as it is, but the filter is kept in the preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Lifts each pixel strongly towards a target brightness, with fine detail raising it further, for an intense, three-dimensional look. “Intensity” sets how bright the target lies.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Pulls red back to the mean of green and blue wherever it clearly dominates: against red eyes, though it also affects other strongly red areas. “Correction” sets how far.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Sets the black and white point of red, green and blue separately, which also evens out colour casts in the shadows and highlights. A dark and a light slider per channel set which value turns black and which reaches full brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Imitates the look of a polarising filter, with richer colours, deeper midtones and more clarity, by running several filters in a fixed order. “Colour” sets the saturation, “Details” the clarity.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Sets the black and white point automatically from the tonal range of the picture and stretches the tones between them. “Spread” sets how much of the outermost tones is ignored, and so how strongly the tones are stretched.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Makes everything close to the chosen “Hue” glow widely in that colour over a darkened picture, like neon tubes at night. “Strength” sets the glow, “Darken” how dark the rest of the picture turns.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Overlays each colour channel with a blurred copy of itself and brightens by their ratio, for a radiant, glowing look. “Glow” sets the strength, “Smoothing” how soft the glow is.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Blurs the picture with the shape of a lens aperture, so that bright points of light turn into visible discs or polygons. “Type” chooses the aperture shape, “Blur” how strongly it blurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Carries the colours of a texture over to the picture while each pixel keeps its brightness. “Type” chooses the texture, “Angle” turns it and “Intensity” sets the strength of the tint; “Shadows” and “Highlights” pull the dark and the light tones towards mid-grey, taking contrast out of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Brightens the picture with the coloured light of a light pattern taken from a texture; the result then reaches from black to white again. “Type” chooses the pattern, “Intensity” its strength and “Position” moves it; “Hue” and “Saturation” change the colour of the light.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Lays a second picture from a texture half-transparently over the picture, like a double exposure on film; with the first type the second picture is the photo itself at twice the size. “Type” chooses the second picture, “Intensity” how strongly it shows through, “Contrast” and “Saturation” its contrast and colourfulness, and “Position” moves it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Scatters specks of dust over the picture that darken or lighten it beneath them, as on an old print. “Density” sets how much, “Intensity” runs from white to black.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Sets the picture in a film frame that is laid over it and stretched to fit. “Type” chooses the frame, “Intensity” how clearly it shows.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Projects the picture, as a projector would, onto an uneven surface taken from a texture: the heights of the surface distort and shade it. “Type” chooses the surface, “Exposure” how clearly the picture covers the surface, “Perspective” how strongly the heights distort it; “Mirroring” turns the picture upside down.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Darkens or lightens the picture with a vignette texture whose falloff “Rounding” bends. “Type” chooses the vignette, “Vignette” runs from bright to dark.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Makes the picture look painted on stone: a stone texture brightens and darkens it in places and shifts it slightly along its relief. “Type” chooses the stone, “Fineness” the size of its grain, “Embossing” how strongly it marks the picture and “Blur” how far it shifts it; “Angle” turns the texture and “Position” moves it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Turns the picture into a softly lit relief, lit from the “Light Source” and toned towards the chosen “Hue”. “Radius” sets how soft the shapes are, “Toning” how strong the toning is.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Lets the colour channels drift apart towards the edges of the picture, like chromatic aberration. “Diffraction” sets the strength, the red, green and blue sliders how far each channel moves.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Shrinks the picture about the “Centre”, leaving a black border around it. “Zoom” runs from halved to 1:1.</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Radius</comment>
        <translation>small</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Radius</comment>
        <translation>large</translation>
    </message>
    <message>
        <source>Folie</source>
        <comment>Transparenz</comment>
        <translation>transparent</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Lichtkompression: gering … stark</comment>
        <translation>weak</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Makrodetail: gering … stark</comment>
        <translation>weak</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Mikrodetail: gering … stark</comment>
        <translation>weak</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Stärke: gering … stark</comment>
        <translation>weak</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Korrektur: gering … stark</comment>
        <translation>weak</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Dither: gering … stark</comment>
        <translation>weak</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Brechung: gering … stark</comment>
        <translation>weak</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Bleichung: gering … stark</comment>
        <translation>weak</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <comment>Schärfe: scharf … weich</comment>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>scharf</source>
        <comment>Schärfe: scharf … weich</comment>
        <translation>weak</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Schärfe: scharf … weich</comment>
        <translation>strong</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <comment>Schärfe: fein … grob</comment>
        <translation>Brushwork</translation>
    </message>
    <message>
        <source>1:1</source>
        <comment>Feinheit: 1:1 … fein</comment>
        <translation>coarse</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Feinheit: 1:1 … fein</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>Winkel: normal … rechts</comment>
        <translation>upright</translation>
    </message>
    <message>
        <source>rechts</source>
        <comment>Winkel: normal … rechts</comment>
        <translation>upside down</translation>
    </message>
    <message>
        <source>tooltip LI StructurePuzzle Feinheit</source>
        <translation>Fineness from “coarse” to “fine” (100 to 400%).</translation>
    </message>
    <message>
        <source>tooltip LI StructureDust Intensität</source>
        <translation>Intensity from “white” to “black” (-100 to 100%).</translation>
    </message>
    <message>
        <source>tooltip LI StructureStone Winkel</source>
        <translation>Angle from “upright” to “upside down” (0 to 180 °).</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klar und frisch</source>
        <translation>Clear and fresh</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Ausgebleicht</source>
        <translation>Bleached</translation>
    </message>
    <message>
        <source>Weicher Glanz</source>
        <translation>Soft glow</translation>
    </message>
    <message>
        <source>Ausgewogen</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Detailreich</source>
        <translation>Rich in detail</translation>
    </message>
    <message>
        <source>Abendlicht</source>
        <translation>Evening light</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Clear lines</translation>
    </message>
    <message>
        <source>Innenraum</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Kräftig</source>
        <translation>Vivid</translation>
    </message>
    <message>
        <source>Dramatisch</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Starker Kontrast</source>
        <translation>Strong contrast</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>User</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME</source>
        <translation>HDR Lumivo</translation>
    </message>
    <message>
        <source>VERSION_ZIZIZODORA</source>
        <translation>Standard Edition</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bilder laden</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparing images</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>HDR creation</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Saving image</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Image alignment</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost correction</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Saving project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Loading project</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Cleaning up undo data</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Creating exposure series</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculation</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporting exposure series</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Images sent to external programs</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Longest calculation (in seconds)</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Exposure series mirrored horizontally</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Exposure series rotated left</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Exposure series rotated right</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Exposure series mirrored vertically</translation>
    </message>
    <message>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Exposure series loaded</translation>
    </message>
    <message>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Exposure series loaded by drag and drop</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects loaded</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Exposure series browser opened</translation>
    </message>
    <message>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Average number of image files per exposure series</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Exif information opened</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Settings opened</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Single images loaded</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Single images loaded by drag and drop</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Result images saved</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Windows reset</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Undo points loaded</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Undo points saved</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest image file loaded (in megapixels)</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Help opened</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Home page visited</translation>
    </message>
    <message>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Maximum number of image files in one exposure series</translation>
    </message>
    <message>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>Image files loaded in exposure series</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Loading &amp; saving</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Module use</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders loaded by drag and drop</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-processing &amp; presets</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects loaded by drag and drop</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Updatepage aufgerufen</source>
        <translation>Update page visited</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Additional functions</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
</context>
<context>
    <name>UrlOpener</name>
    <message>
        <source>Die Datei wurde nicht gefunden:</source>
        <translation>The file was not found:</translation>
    </message>
    <message>
        <source>Kein Programm hat die Datei geöffnet. Sie können sie selbst öffnen, sie liegt hier:</source>
        <translation>No program opened the file. You can open it yourself; it is here:</translation>
    </message>
    <message>
        <source>Kein Browser hat die Seite geöffnet. Sie können diese Adresse selbst im Browser aufrufen:</source>
        <translation>No browser opened the page. You can enter this address in your browser yourself:</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>HDR Lumivo Projektdatei</source>
        <translation>HDR Lumivo project file</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Switch on</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Switch on all</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Switch on all up to this one</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Switch on this one only</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Switch off all</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>To the top</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>To the bottom</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Remove all</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>filmtypes.xml</name>
    <message>
        <source>kein Filmtyp</source>
        <translation>No film type</translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation>Brilliant slide film</translation>
    </message>
    <message>
        <source>Negativfilm warm</source>
        <translation>Warm negative film</translation>
    </message>
    <message>
        <source>Negativfilm kühl</source>
        <translation>Cool negative film</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Classic black and white</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation>Black and white, red filter</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Instant picture</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Cross processing</translation>
    </message>
    <message>
        <source>Kino Blaugrün und Orange</source>
        <translation>Cinema teal and orange</translation>
    </message>
    <message>
        <source>Verblasst</source>
        <translation>Faded</translation>
    </message>
    <message>
        <source>Reportage körnig</source>
        <translation>Grainy reportage</translation>
    </message>
    <message>
        <source>Portrait weich</source>
        <translation>Soft portrait</translation>
    </message>
</context>
</TS>
