<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
    <context>
        <name>Program</name>
        <message>
            <source>VERSION_NAME</source>
            <translation>HDR Lumivo</translation>
        </message>
        <message>
            <source>VERSION_ZIZIZODORA</source>
            <translation>Standard-Edition</translation>
        </message>
    </context>
    <context>
        <name>PPPresetCategory</name>
        <message>
            <source>user</source>
            <translation>Benutzer</translation>
        </message>
        <message>
            <source>natural</source>
            <translation>Natürlich</translation>
        </message>
        <message>
            <source>surreal</source>
            <translation>Surreal</translation>
        </message>
        <message>
            <source>landscape</source>
            <translation>Landschaft</translation>
        </message>
        <message>
            <source>architecture</source>
            <translation>Architektur</translation>
        </message>
        <message>
            <source>monochrome</source>
            <translation>Monochrom</translation>
        </message>
        <message>
            <source>artistic</source>
            <translation>Künstlerisch</translation>
        </message>
    </context>
    <context>
        <name>CCompareDockWidget</name>
        <message>
            <source>tooltip Compare Window Vertikal</source>
            <translation>Senkrechte Trennlinie</translation>
        </message>
        <message>
            <source>tooltip Compare Window Horizontal</source>
            <translation>Waagerechte Trennlinie</translation>
        </message>
        <message>
            <source>tooltip Compare Window Diagonal1</source>
            <translation>Diagonale Trennlinie von links oben</translation>
        </message>
        <message>
            <source>tooltip Compare Window Diagonal2</source>
            <translation>Diagonale Trennlinie von links unten</translation>
        </message>
        <message>
            <source>tooltip Compare Window Buffer Flip</source>
            <translation>Bilder tauschen</translation>
        </message>
        <message>
            <source>tooltip Compare Window Luminance Toggle</source>
            <translation>Pixel eines Helligkeitsbereichs markieren</translation>
        </message>
        <message>
            <source>tooltip Compare Window Luminance Mode</source>
            <translation>Markierter Bereich: an den Schwellen, zwischen ihnen oder außerhalb</translation>
        </message>
        <message>
            <source>tooltip Compare Window Luminance Thresholds</source>
            <translation>Untere und obere Helligkeitsschwelle</translation>
        </message>
    </context>
    <context>
        <name>CCropWindow</name>
        <message>
            <source>Crop Window Title</source>
            <translation>Beschneiden und Beschriften</translation>
        </message>
        <message>
            <source>tooltip Crop Window SubTitle</source>
            <translation>Text, der auf das gespeicherte Bild geschrieben wird</translation>
        </message>
        <message>
            <source>tooltip Crop Window Background</source>
            <translation>Dunkler Kasten hinter dem Text</translation>
        </message>
        <message>
            <source>tooltip Crop Window Font Small</source>
            <translation>Kleine Schrift</translation>
        </message>
        <message>
            <source>tooltip Crop Window Font Normal</source>
            <translation>Normale Schrift</translation>
        </message>
        <message>
            <source>tooltip Crop Window Font Large</source>
            <translation>Große Schrift</translation>
        </message>
        <message>
            <source>tooltip Crop Window Position Bottom</source>
            <translation>Text am unteren Rand</translation>
        </message>
        <message>
            <source>tooltip Crop Window Position Top</source>
            <translation>Text am oberen Rand</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Rücksetzen</translation>
        </message>
        <message>
            <source>tooltip Crop Window Reset</source>
            <translation>Auswahl und Text entfernen</translation>
        </message>
        <message>
            <source>tooltip Crop Window Speichern</source>
            <translation>Mit diesem Ausschnitt und Text speichern</translation>
        </message>
        <message>
            <source>tooltip Crop Window Abbrechen</source>
            <translation>Das Speichern abbrechen</translation>
        </message>
    </context>
    <context>
        <name>CExposureSeries</name>
        <message>
            <source>Projekt could not be loaded</source>
            <translation>Projekt konnte nicht geladen werden</translation>
        </message>
        <message>
            <source>Berechne Rotate-Bildausrichtung</source>
            <translation>Berechne Rotations-Bildausrichtung</translation>
        </message>
        <message>
            <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
            <translation>Die geladene Bilddatei hat nicht die passende Auflösung.</translation>
        </message>
        <message>
            <source>Automatischer Schwarz/Weißpunkt</source>
            <translation>Automatischer Schwarz-/Weißpunkt</translation>
        </message>
        <message>
            <source>Masterbild wird wieder hergestellt</source>
            <translation>Masterbild wird wiederhergestellt</translation>
        </message>
        <message>
            <source>Erstelle Preview Belichtungsreihe</source>
            <translation>Erstelle Vorschau der Belichtungsreihe</translation>
        </message>
        <message>
            <source>Berechne Belichtungsreihen Optimierung</source>
            <translation>Berechne Belichtungsreihen-Optimierung</translation>
        </message>
        <message>
            <source>Belichtungsreihen Optimierung abgeschlossen</source>
            <translation>Belichtungsreihen-Optimierung abgeschlossen</translation>
        </message>
        <message>
            <source>Erzeuge Previewbilder</source>
            <translation>Erzeuge Vorschaubilder</translation>
        </message>
        <message>
            <source>enthält einen Leerzeiger</source>
            <translation>wurde nicht ausgerichtet, weil seine Bilddaten fehlen; laden Sie die Belichtungsreihe neu</translation>
        </message>
        <message>
            <source>Erzeuge Gewichtungsmaps</source>
            <translation>Erzeuge Gewichtungsbilder</translation>
        </message>
        <message>
            <source>Normalisiere Gewichtungsmaps</source>
            <translation>Normalisiere Gewichtungsbilder</translation>
        </message>
        <message>
            <source>Glätte Gewichtungsmaps</source>
            <translation>Glätte Gewichtungsbilder</translation>
        </message>
    </context>
    <context>
        <name>HDRBatchWindow</name>
        <message numerus="yes">
            <source>%n Eintrag/Einträge ohne Bilddatei</source>
            <translation>
                <numerusform>%n Eintrag ohne Bilddatei</numerusform>
                <numerusform>%n Einträge ohne Bilddatei</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n fehlgeschlagen</source>
            <translation>
                <numerusform>%n fehlgeschlagen</numerusform>
                <numerusform>%n fehlgeschlagen</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n Ergebnisdatei(en) konnte(n) nicht gespeichert werden.</source>
            <translation>
                <numerusform>%n Ergebnisdatei konnte nicht gespeichert werden.</numerusform>
                <numerusform>%n Ergebnisdateien konnten nicht gespeichert werden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n Belichtungsreihe(n) nicht gespeichert; sie bleiben in der Liste für einen neuen Start.</source>
            <translation>
                <numerusform>%n Belichtungsreihe nicht gespeichert; sie bleibt in der Liste für einen neuen Start.</numerusform>
                <numerusform>%n Belichtungsreihen nicht gespeichert; sie bleiben in der Liste für einen neuen Start.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n Belichtungsreihe(n) ohne Ergebnis; das Protokoll nannte die Ursache(n). Sie bleiben in der Liste.</source>
            <translation>
                <numerusform>%n Belichtungsreihe ohne Ergebnis; das Protokoll nannte die Ursache. Sie bleibt in der Liste.</numerusform>
                <numerusform>%n Belichtungsreihen ohne Ergebnis; das Protokoll nannte die Ursachen. Sie bleiben in der Liste.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n Bild(er) zu klein (unter %1 Pixel)</source>
            <translation>
                <numerusform>%n Bild zu klein (unter %1 Pixel)</numerusform>
                <numerusform>%n Bilder zu klein (unter %1 Pixel)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n Bild(er) nicht lesbar</source>
            <translation>
                <numerusform>%n Bild nicht lesbar</numerusform>
                <numerusform>%n Bilder nicht lesbar</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n Bild(er) zu dunkel oder zu hell</source>
            <translation>
                <numerusform>%n Bild zu dunkel oder zu hell</numerusform>
                <numerusform>%n Bilder zu dunkel oder zu hell</numerusform>
            </translation>
        </message>
        <message>
            <source>Tooltip Quellpfad auswählen</source>
            <translation>Ordner mit den Bildern auswählen</translation>
        </message>
        <message>
            <source>Tooltip Ausgabepfad auswählen</source>
            <translation>Ordner auswählen, in dem die Ergebnisse gespeichert werden</translation>
        </message>
        <message>
            <source>tooltip Dateien auf Festplatte umsortieren</source>
            <translation>Verschiebt die Dateien jeder aktiven Reihe in einen Ordner mit dem Namen der Reihe, ohne zu rechnen</translation>
        </message>
        <message>
            <source>tooltip 360 Grad Panorama mode</source>
            <translation>Behandelt jede Reihe als 360-Grad-Panorama</translation>
        </message>
        <message>
            <source>tooltip automatische Bildoptimierung</source>
            <translation>Optimiert jedes Ergebnis automatisch</translation>
        </message>
        <message>
            <source>Batch PostProcessing Preset</source>
            <translation>Das Post-Processing-Preset, mit dem jede Reihe fertiggestellt wird</translation>
        </message>
        <message>
            <source>HDRBatchWindowBrowser Infotext</source>
            <translation>&lt;b&gt;Belichtungsreihen-Browser&lt;/b&gt;&lt;br&gt;Wählen Sie einen Ordner: seine Bilder werden zu Belichtungsreihen gruppiert. Ein Rechtsklick auf eine Reihe und „Als Projekt öffnen“ lädt sie.</translation>
        </message>
        <message>
            <source>HDRBatchWindow Infotext</source>
            <translation>&lt;b&gt;Stapelverarbeitung&lt;/b&gt;&lt;br&gt;Wählen Sie Quellordner, Zielordner, Format und Presets. Jede aktive Reihe wird zusammengeführt, mit dem Post-Processing-Preset fertiggestellt und im Zielordner gespeichert.</translation>
        </message>
        <message>
            <source>Tooltip HDR Vorbereiten</source>
            <translation>RAW-Entwicklung der Stapelverarbeitung einstellen: Ausrichtung, Geisterbildkorrektur, Farbraum und Weißabgleich</translation>
        </message>
        <message>
            <source>HDR Vorbereitung:</source>
            <translation>Vorbereitung:</translation>
        </message>
        <message>
            <source>HDR Voreinstellung:</source>
            <translation>HDR-Preset:</translation>
        </message>
        <message>
            <source>PP Voreinstellung:</source>
            <translation>PP-Preset:</translation>
        </message>
        <message>
            <source>Checkbox rekursiv</source>
            <translation>Auch die Ordner im Quellordner durchsuchen</translation>
        </message>
        <message>
            <source>Batch HDR Preset</source>
            <translation>Das HDR-Preset, mit dem jede Reihe fusioniert wird</translation>
        </message>
        <message>
            <source>360 Grad Panorama mode</source>
            <translation>360-Grad-Panoramamodus</translation>
        </message>
        <message>
            <source>Batch Belichtungsreihenbereich</source>
            <translation>Die im Quellordner gefundenen Belichtungsreihen</translation>
        </message>
        <message>
            <source>Button alle Reihen aktivieren</source>
            <translation>Alle Reihen aktivieren</translation>
        </message>
        <message>
            <source>alle Reihen aktivieren</source>
            <translation>Nimmt jede Reihe in die Stapelverarbeitung auf</translation>
        </message>
        <message>
            <source>Button alle Reihen deaktivieren</source>
            <translation>Alle Reihen deaktivieren</translation>
        </message>
        <message>
            <source>alle Reihen deaktivieren</source>
            <translation>Lässt jede Reihe bei der Stapelverarbeitung aus</translation>
        </message>
        <message>
            <source>Button 1-Bild Reihen entfernen</source>
            <translation>1-Bild-Reihen entfernen</translation>
        </message>
        <message>
            <source>1-Bild Reihen entfernen</source>
            <translation>Entfernt jede Reihe, die nur ein Bild enthält</translation>
        </message>
        <message>
            <source>Stapelverarbeitung Abbrechen</source>
            <translation>Stapelverarbeitung schließen</translation>
        </message>
        <message>
            <source>Batchbutton Beenden</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Batch Dateisortierung wurde aktiviert.</source>
            <translation>Das Umsortieren der Dateien auf der Festplatte wurde eingeschaltet.</translation>
        </message>
        <message>
            <source>Progress Stapelverarbeitung starten</source>
            <translation>Stapelverarbeitung wird gestartet</translation>
        </message>
        <message>
            <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
            <translation>Bitte gültigen Quell- und Zielordner wählen...</translation>
        </message>
        <message>
            <source>geschätze Restzeit</source>
            <translation>geschätzte Restzeit</translation>
        </message>
        <message>
            <source>2-Bilder Gruppierung</source>
            <translation>Gruppen zu 2 Bildern</translation>
        </message>
        <message>
            <source>3-Bilder Gruppierung</source>
            <translation>Gruppen zu 3 Bildern</translation>
        </message>
        <message>
            <source>4-Bilder Gruppierung</source>
            <translation>Gruppen zu 4 Bildern</translation>
        </message>
        <message>
            <source>5-Bilder Gruppierung</source>
            <translation>Gruppen zu 5 Bildern</translation>
        </message>
        <message>
            <source>6-Bilder Gruppierung</source>
            <translation>Gruppen zu 6 Bildern</translation>
        </message>
        <message>
            <source>7-Bilder Gruppierung</source>
            <translation>Gruppen zu 7 Bildern</translation>
        </message>
        <message>
            <source>8-Bilder Gruppierung</source>
            <translation>Gruppen zu 8 Bildern</translation>
        </message>
        <message>
            <source>9-Bilder Gruppierung</source>
            <translation>Gruppen zu 9 Bildern</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Order wird nach Belichtungsreihen durchsucht...</source>
            <translation>Ordner wird nach Belichtungsreihen durchsucht...</translation>
        </message>
        <message>
            <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
            <translation>Vorschaubilder der gefundenen Belichtungsreihen werden erzeugt...</translation>
        </message>
        <message>
            <source>automatische Bildoptimierung</source>
            <translation>Automatische Bildoptimierung</translation>
        </message>
        <message>
            <source>starte...</source>
            <translation>Starte...</translation>
        </message>
    </context>
    <context>
        <name>CGeometryPainter</name>
        <message>
            <source>Geometry Painter</source>
            <translation>Geometrie-Maler</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Exponent</source>
            <translation>Form der gewählten Geometrie, von der Raute zum Rechteck</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Sharpness</source>
            <translation>Wie scharf der Rand der gewählten Geometrie abfällt</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Intensity</source>
            <translation>Wie stark der Effekt in der gewählten Geometrie wirkt</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Reset</source>
            <translation>Alle Geometrien löschen</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Add Positive</source>
            <translation>Geometrie hinzufügen, in der der Effekt wirkt</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Add Negative</source>
            <translation>Geometrie hinzufügen, in der der Effekt zurückgenommen wird</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Invert Selected</source>
            <translation>Gewählte Geometrie umkehren</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Duplicate Selected</source>
            <translation>Gewählte Geometrie in die Bildmitte kopieren</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Delete Selected</source>
            <translation>Gewählte Geometrie löschen</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Display Geometries None</source>
            <translation>Bild ohne Geometrien zeigen</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Display Geometries Single</source>
            <translation>Geometrie unter dem Mauszeiger und die gewählte zeigen</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Display Geometries All</source>
            <translation>Alle Geometrien zeigen</translation>
        </message>
        <message>
            <source>tooltip Geometry Window Beenden</source>
            <translation>Geometrie-Maler schließen; jede Änderung ist bereits übernommen</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Rücksetzen</translation>
        </message>
    </context>
    <context>
        <name>CTextureSelector</name>
        <message>
            <source>Texture Selector</source>
            <translation>Texturauswahl</translation>
        </message>
    </context>
    <context>
        <name>CSequencePlayer</name>
        <message>
            <source>tooltip Sequence Player Window Enable Image Blend</source>
            <translation>Benachbarte Bilder überblenden</translation>
        </message>
        <message>
            <source>tooltip Sequence Player Window Weight Blend</source>
            <translation>Wie stark die Gewichtungen die Bilder schattieren</translation>
        </message>
        <message>
            <source>tooltip Sequence Player Window Mode PingPong</source>
            <translation>Abwechselnd vorwärts und rückwärts abspielen</translation>
        </message>
        <message>
            <source>tooltip Sequence Player Window Mode Forward</source>
            <translation>Vorwärts abspielen</translation>
        </message>
        <message>
            <source>tooltip Sequence Player Window Mode Backward</source>
            <translation>Rückwärts abspielen</translation>
        </message>
        <message>
            <source>tooltip Sequence Player Window Play Pause</source>
            <translation>Abspielen oder anhalten</translation>
        </message>
        <message>
            <source>tooltip Sequence Player Window Speed</source>
            <translation>Abspielgeschwindigkeit</translation>
        </message>
        <message>
            <source>tooltip Sequence Player Window Defaults</source>
            <translation>Standardeinstellungen wiederherstellen</translation>
        </message>
        <message>
            <source>tooltip Sequence Player Window Close</source>
            <translation>Bildsequenz-Player schließen</translation>
        </message>
        <message>
            <source>Sequence Player</source>
            <translation>Bildsequenz-Player</translation>
        </message>
    </context>
    <context>
        <name>CStencilPainter</name>
        <message>
            <source>tooltip Stencil Window Show Variation</source>
            <translation>Die Bildstruktur zeigen, in der Flecken und Kratzer hervortreten</translation>
        </message>
        <message>
            <source>tooltip Stencil Window Variation Intensity</source>
            <translation>Stärke der Strukturansicht</translation>
        </message>
        <message>
            <source>tooltip Stencil Window Stencil Active</source>
            <translation>Das Bild mit oder ohne Korrekturen zeigen</translation>
        </message>
        <message>
            <source>tooltip Stencil Window Show Sources</source>
            <translation>Den Quellkreis jeder Korrektur zeigen</translation>
        </message>
        <message>
            <source>tooltip Stencil Window Recalc All</source>
            <translation>Für jede automatische Korrektur die beste Quelle neu suchen</translation>
        </message>
        <message>
            <source>tooltip Stencil Window Delete All</source>
            <translation>Alle Korrekturen löschen</translation>
        </message>
        <message>
            <source>tooltip Stencil Window New Stencil</source>
            <translation>Neue Korrektur: auf die zu reparierende Stelle klicken</translation>
        </message>
        <message>
            <source>tooltip Stencil Window New Stencil Size</source>
            <translation>Größe neuer Korrekturen</translation>
        </message>
        <message>
            <source>tooltip Stencil Window Stencil Size</source>
            <translation>Größe der gewählten Korrektur</translation>
        </message>
        <message>
            <source>tooltip Stencil Window Best Match</source>
            <translation>Die beste Quelle der gewählten Korrektur suchen lassen</translation>
        </message>
        <message>
            <source>tooltip Stencil Window Delete</source>
            <translation>Die gewählte Korrektur löschen</translation>
        </message>
        <message>
            <source>tooltip Stencil Window Finish</source>
            <translation>Fenster schließen und die Korrekturen auf das Ergebnis anwenden</translation>
        </message>
        <message>
            <source>Stencil Painter</source>
            <translation>Kopierstempel</translation>
        </message>
    </context>
    <context>
        <name>HDRTimelineDockWidget</name>
        <message>
            <source>tooltip Timeline-Punkt einladen</source>
            <translation>Diesen Undo-Punkt laden</translation>
        </message>
        <message>
            <source>tooltip Timeline-Punkt löschen</source>
            <translation>Diesen Undo-Punkt löschen</translation>
        </message>
        <message>
            <source>Undo-Eintrag</source>
            <translation>Undo-Punkt</translation>
        </message>
        <message>
            <source>Undo-Einträge</source>
            <translation>Undo-Punkte</translation>
        </message>
        <message>
            <source>verfügbar</source>
            <translation>frei</translation>
        </message>
    </context>
    <context>
        <name>HDRExposureDockWidget</name>
        <message>
            <source>HDR WeightPreset custom</source>
            <translation>Individuell</translation>
        </message>
        <message>
            <source>HDR WeightPreset equal</source>
            <translation>Gleiche Gewichte</translation>
        </message>
        <message>
            <source>HDR WeightPreset Luminance</source>
            <translation>Nach Luminanz</translation>
        </message>
        <message>
            <source>HDR WeightPreset Congruence</source>
            <translation>Nach Übereinstimmung</translation>
        </message>
        <message>
            <source>HDR WeightPreset LuminanceCongruence</source>
            <translation>Nach Luminanz und Übereinstimmung</translation>
        </message>
        <message>
            <source>HDR WeightPresets</source>
            <translation>Gewichtungs-Presets</translation>
        </message>
        <message>
            <source>tooltip HDRWeightPreset Groupbox</source>
            <translation>Vorgefertigte globale Gewichte der Belichtungen.</translation>
        </message>
        <message>
            <source>tooltip Belichtungsreihenbild an/aus</source>
            <translation>Anhaken, um dieses Bild in die Fusion aufzunehmen; ohne Haken bleibt es außen vor.</translation>
        </message>
        <message>
            <source>HDRExposureDockWidget</source>
            <translation>&lt;b&gt;Belichtungsreihe&lt;/b&gt;&lt;br&gt;Die Bilder der Reihe, ihre Gewichte und Gewichtungsbilder.</translation>
        </message>
        <message numerus="yes">
            <source>Belichtungsreihe mit %n Bild(ern)</source>
            <translation>
                <numerusform>Belichtungsreihe mit %n Bild</numerusform>
                <numerusform>Belichtungsreihe mit %n Bildern</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>HDRExposureGroupBox</name>
        <message>
            <source>tooltip Belichtungsreihenbild</source>
            <translation>Klicken, um dieses Bild in der Vorschau zu zeigen.</translation>
        </message>
        <message>
            <source>tooltip Gewichtungsbild</source>
            <translation>Klicken, um das Gewichtungsbild dieses Bildes zu zeigen.</translation>
        </message>
        <message>
            <source>tooltip Synthetisch checkbox</source>
            <translation>Erzeugt eine synthetische Belichtung aus dem Masterbild.</translation>
        </message>
        <message>
            <source>tooltip Global weight slider</source>
            <translation>Gewicht des ganzen Bildes in der Fusion.</translation>
        </message>
        <message>
            <source>tooltip EV slider</source>
            <translation>Belichtungswert eines synthetischen Bildes.</translation>
        </message>
    </context>
    <context>
        <name>HDRHistogramDockWidget</name>
        <message>
            <source>tooltip Histogramm Luminanz</source>
            <translation>Luminanzkurve zeigen</translation>
        </message>
        <message>
            <source>tooltip Histogramm Rotanteil</source>
            <translation>Rotkanal zeigen</translation>
        </message>
        <message>
            <source>tooltip Histogramm Grünanteil</source>
            <translation>Grünkanal zeigen</translation>
        </message>
        <message>
            <source>tooltip Histogramm Blauanteil</source>
            <translation>Blaukanal zeigen</translation>
        </message>
        <message>
            <source>tooltip Histogramm kumulativ</source>
            <translation>Kurven kumulativ zeigen</translation>
        </message>
    </context>
    <context>
        <name>HDRImagePreview</name>
        <message>
            <source>Abkürzung Megapixel</source>
            <translation>MP</translation>
        </message>
    </context>
    <context>
        <name>HDRMainWindow</name>
        <message>
            <source>HDR Lumivo updatePage</source>
            <translation>Aktualisierungsseite von HDR Lumivo</translation>
        </message>
        <message>
            <source>HDR Lumivo Start</source>
            <translation>&lt;p align="center"&gt;&lt;img src="images/startup.png" width="400"&gt;&lt;/p&gt;&lt;h2 align="center"&gt;HDR Lumivo&lt;/h2&gt;&lt;p align="center"&gt;Laden Sie eine Belichtungsreihe oder ein Einzelbild oder öffnen Sie ein Projekt, um zu beginnen.&lt;/p&gt;</translation>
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
            <source>MyImage</source>
            <translation>MeinBild</translation>
        </message>
        <message>
            <source>MyProject</source>
            <translation>MeinProjekt</translation>
        </message>
        <message>
            <source>Preview-Modus! Neu berechnen für SendTo?</source>
            <translation>Vorschaumodus! Vor dem Übertragen neu berechnen?</translation>
        </message>
        <message>
            <source>wird als OpenEXR .exr gespeichert.</source>
            <translation>wird als OpenEXR .exr gespeichert.</translation>
        </message>
        <message>
            <source>StyleSheet 1</source>
            <translation>Stil 1</translation>
        </message>
        <message>
            <source>StyleSheet 2</source>
            <translation>Stil 2</translation>
        </message>
        <message>
            <source>StyleSheet 3</source>
            <translation>Stil 3</translation>
        </message>
        <message>
            <source>StyleSheet 4</source>
            <translation>Stil 4</translation>
        </message>
        <message>
            <source>StyleSheet 5</source>
            <translation>Stil 5</translation>
        </message>
        <message>
            <source>StyleSheet 6</source>
            <translation>Stil 6</translation>
        </message>
        <message>
            <source>StyleSheet 7</source>
            <translation>Stil 7</translation>
        </message>
        <message>
            <source>StyleSheet free</source>
            <translation>Freier Stil</translation>
        </message>
        <message>
            <source>Compare Window</source>
            <translation>Vergleichsfenster</translation>
        </message>
        <message>
            <source>Timeline Window</source>
            <translation>Zeitleiste</translation>
        </message>
        <message>
            <source>Panorama Viewer</source>
            <translation>Panorama-Betrachter</translation>
        </message>
        <message>
            <source>Undo recovery</source>
            <translation>Undo-Stufen werden wiederhergestellt</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Zeitleiste</translation>
        </message>
        <message>
            <source>Jpeg 8-Bit (*.jpg)</source>
            <translation>JPEG 8-Bit (*.jpg)</translation>
        </message>
        <message>
            <source>Open EXR (*.exr)</source>
            <translation>OpenEXR (*.exr)</translation>
        </message>
        <message>
            <source>Portable Floatmap 32-Bit (*.pfm)</source>
            <translation>Portable FloatMap 32-Bit (*.pfm)</translation>
        </message>
        <message>
            <source>Jpeg 16-Bit (*.jp2)</source>
            <translation>JPEG 2000 16-Bit (*.jp2)</translation>
        </message>
        <message>
            <source>Berechne Post Processing</source>
            <translation>Berechne Post-Processing</translation>
        </message>
        <message>
            <source>Styles...</source>
            <translation>Stile...</translation>
        </message>
        <message>
            <source>HDR Algorithmen</source>
            <translation>HDR-Algorithmen</translation>
        </message>
        <message>
            <source>Bildsequenz Player</source>
            <translation>Bildsequenz-Player</translation>
        </message>
        <message>
            <source>HDR-Lumivo Projektdatei</source>
            <translation>HDR-Lumivo-Projektdatei</translation>
        </message>
        <message>
            <source>Undopunkt setzen</source>
            <translation>Undo-Punkt setzen</translation>
        </message>
        <message>
            <source>Undopunkt holen</source>
            <translation>Undo-Punkt holen</translation>
        </message>
        <message>
            <source>HDR Lumivo Homepage</source>
            <translation>Homepage von HDR Lumivo</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Preview-Modus! Neu berechnen?</source>
            <translation>Vorschaumodus! Neu berechnen?</translation>
        </message>
        <message>
            <source>Voreinstellungen</source>
            <translation>Presets</translation>
        </message>
        <message>
            <source>Voreinstellungen kombinieren...</source>
            <translation>Presets kombinieren...</translation>
        </message>
        <message>
            <source>Voreinstellungen importieren...</source>
            <translation>Presets importieren...</translation>
        </message>
        <message>
            <source>Voreinstellung exportieren...</source>
            <translation>Preset exportieren...</translation>
        </message>
        <message>
            <source>Rahmenfarbe: Ambient</source>
            <translation>Rahmenfarbe: aus dem Bild</translation>
        </message>
        <message>
            <source>Es ist kein externes Programm eingestellt. Bitte unter Einstellungen, "Externe Programme", im Feld "Bildbearbeiter" ein Programm eintragen.</source>
            <translation>Es ist kein externes Programm eingestellt. Bitte unter Einstellungen, „Externe Programme“, im Feld „Bildbearbeiter“ ein Programm eintragen.</translation>
        </message>
        <message>
            <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'lumivo'-Produktfamilie.</source>
            <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der „lumivo“-Produktfamilie.</translation>
        </message>
        <message>
            <source>Wählen Sie eine Anwendung der 'lumivo'-Produktfamilie für die Übertragung.</source>
            <translation>Wählen Sie eine Anwendung der „lumivo“-Produktfamilie für die Übertragung.</translation>
        </message>
        <message>
            <source>Interface ein/ausblenden</source>
            <translation>Oberfläche ein-/ausblenden</translation>
        </message>
    </context>
    <context>
        <name>HDROperatorDockWidget</name>
        <message>
            <source>HDR Presets</source>
            <translation>HDR-Presets</translation>
        </message>
        <message>
            <source>tooltip HDRPreset Groupbox</source>
            <translation>Vorgefertigte Kombinationen aus Operator und Werten.</translation>
        </message>
        <message>
            <source>tooltip HDRSmoothing Groupbox</source>
            <translation>Schnellwahl der Glättung des Operators.</translation>
        </message>
        <message>
            <source>HDR Dynamik Slider Tooltip</source>
            <translation>Komprimiert den Dynamikumfang des fusionierten Bildes.</translation>
        </message>
        <message>
            <source>tooltip HDR Dynamik Label Tooltip</source>
            <translation>Kurve der Dynamikkompression.</translation>
        </message>
        <message>
            <source>tooltip HDR Dynamik anzeige</source>
            <translation>Dynamikumfang des fusionierten Bildes.</translation>
        </message>
        <message>
            <source>HDROperatorDockWidget</source>
            <translation>&lt;b&gt;HDR-Algorithmen&lt;/b&gt;&lt;br&gt;Wählen Sie, wie die Belichtungen bei der Fusion gewichtet werden, und die Werte des Operators.</translation>
        </message>
        <message>
            <source>tooltip Tiefenkarte invertieren checkbox</source>
            <translation>Vertauscht nah und fern in der Tiefenkarte.</translation>
        </message>
        <message>
            <source>Depthmap Glättung</source>
            <translation>Glättung der Tiefenkarte</translation>
        </message>
        <message>
            <source>Tooltip Depthmap Smooth Slider</source>
            <translation>Glättet die Tiefenkarte.</translation>
        </message>
        <message>
            <source>tooltip Tiefenkarte speichern button</source>
            <translation>Speichert die Tiefenkarte als Bild.</translation>
        </message>
        <message>
            <source>HDR Preset custom</source>
            <translation>individuell</translation>
        </message>
        <message>
            <source>HDR Preset Durchschintt</source>
            <translation>Durchschnitt</translation>
        </message>
        <message>
            <source>HDR Preset Entropie scharf</source>
            <translation>Entropie scharf</translation>
        </message>
        <message>
            <source>HDR Preset Entropie normal</source>
            <translation>Entropie normal</translation>
        </message>
        <message>
            <source>HDR Preset Entropie weich</source>
            <translation>Entropie weich</translation>
        </message>
        <message>
            <source>HDR Preset Entropie sehr weich</source>
            <translation>Entropie sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset LumDist scharf</source>
            <translation>Luminanzdistanz scharf</translation>
        </message>
        <message>
            <source>HDR Preset LumDist normal</source>
            <translation>Luminanzdistanz normal</translation>
        </message>
        <message>
            <source>HDR Preset LumDist weich</source>
            <translation>Luminanzdistanz weich</translation>
        </message>
        <message>
            <source>HDR Preset LumDist sehr weich</source>
            <translation>Luminanzdistanz sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset Farbmix scharf</source>
            <translation>Farbmix scharf</translation>
        </message>
        <message>
            <source>HDR Preset Farbmix weich</source>
            <translation>Farbmix weich</translation>
        </message>
        <message>
            <source>HDR Preset Farbmix sehr weich</source>
            <translation>Farbmix sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset LumEntr scharf</source>
            <translation>Luminanzentropie scharf</translation>
        </message>
        <message>
            <source>HDR Preset LumEntr weich</source>
            <translation>Luminanzentropie weich</translation>
        </message>
        <message>
            <source>HDR Preset LumEntr sehr weich</source>
            <translation>Luminanzentropie sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset LumRGB scharf</source>
            <translation>Luminanz RGB scharf</translation>
        </message>
        <message>
            <source>HDR Preset LumRGB weich</source>
            <translation>Luminanz RGB weich</translation>
        </message>
        <message>
            <source>HDR Preset LumRGB sehr weich</source>
            <translation>Luminanz RGB sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset linLum scharf</source>
            <translation>Lineare Luminanz scharf</translation>
        </message>
        <message>
            <source>HDR Preset linLum weich</source>
            <translation>Lineare Luminanz weich</translation>
        </message>
        <message>
            <source>HDR Preset linLum sehr weich</source>
            <translation>Lineare Luminanz sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset logLum scharf</source>
            <translation>Logarithmische Luminanz scharf</translation>
        </message>
        <message>
            <source>HDR Preset logLum weich</source>
            <translation>Logarithmische Luminanz weich</translation>
        </message>
        <message>
            <source>HDR Preset logLum sehr weich</source>
            <translation>Logarithmische Luminanz sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset quadLum scharf</source>
            <translation>Quadratische Luminanz scharf</translation>
        </message>
        <message>
            <source>HDR Preset quadLum weich</source>
            <translation>Quadratische Luminanz weich</translation>
        </message>
        <message>
            <source>HDR Preset quadLum sehr weich</source>
            <translation>Quadratische Luminanz sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset Sat scharf</source>
            <translation>Sättigung scharf</translation>
        </message>
        <message>
            <source>HDR Preset Sat weich</source>
            <translation>Sättigung weich</translation>
        </message>
        <message>
            <source>HDR Preset Sat sehr weich</source>
            <translation>Sättigung sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset absDist scharf</source>
            <translation>Absolute Distanz scharf</translation>
        </message>
        <message>
            <source>HDR Preset absDist normal</source>
            <translation>Absolute Distanz normal</translation>
        </message>
        <message>
            <source>HDR Preset absDist weich</source>
            <translation>Absolute Distanz weich</translation>
        </message>
        <message>
            <source>HDR Preset absDist sehr weich</source>
            <translation>Absolute Distanz sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackLin scharf</source>
            <translation>Fokus-Stacking linear scharf</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackLin weich</source>
            <translation>Fokus-Stacking linear weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackLin sehr weich</source>
            <translation>Fokus-Stacking linear sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackLum scharf</source>
            <translation>Fokus-Stacking Luminanz scharf</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackLum weich</source>
            <translation>Fokus-Stacking Luminanz weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackLum sehr weich</source>
            <translation>Fokus-Stacking Luminanz sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackRGB scharf</source>
            <translation>Fokus-Stacking RGB scharf</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackRGB weich</source>
            <translation>Fokus-Stacking RGB weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackRGB sehr weich</source>
            <translation>Fokus-Stacking RGB sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackVar scharf</source>
            <translation>Fokus-Stacking Varianz scharf</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackVar weich</source>
            <translation>Fokus-Stacking Varianz weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackVar sehr weich</source>
            <translation>Fokus-Stacking Varianz sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset Detail scharf</source>
            <translation>Luminanzschärfe scharf</translation>
        </message>
        <message>
            <source>HDR Preset Detail weich</source>
            <translation>Luminanzschärfe weich</translation>
        </message>
        <message>
            <source>HDR Preset Detail sehr weich</source>
            <translation>Luminanzschärfe sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset rgbDetail scharf</source>
            <translation>Farbschärfe scharf</translation>
        </message>
        <message>
            <source>HDR Preset rgbDetail weich</source>
            <translation>Farbschärfe weich</translation>
        </message>
        <message>
            <source>HDR Preset rgbDetail sehr weich</source>
            <translation>Farbschärfe sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackMSE scharf</source>
            <translation>Fokus-Stacking MSE scharf</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackMSE weich</source>
            <translation>Fokus-Stacking MSE weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackMSE sehr weich</source>
            <translation>Fokus-Stacking MSE sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackMCE scharf</source>
            <translation>Fokus-Stacking MCE scharf</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackMCE weich</source>
            <translation>Fokus-Stacking MCE weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackMCE sehr weich</source>
            <translation>Fokus-Stacking MCE sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackPMSE scharf</source>
            <translation>Fokus-Stacking Pyramide MSE scharf</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackPMSE weich</source>
            <translation>Fokus-Stacking Pyramide MSE weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackPMSE sehr weich</source>
            <translation>Fokus-Stacking Pyramide MSE sehr weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackPMCE scharf</source>
            <translation>Fokus-Stacking Pyramide MCE scharf</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackPMCE weich</source>
            <translation>Fokus-Stacking Pyramide MCE weich</translation>
        </message>
        <message>
            <source>HDR Preset FocusStackPMCE sehr weich</source>
            <translation>Fokus-Stacking Pyramide MCE sehr weich</translation>
        </message>
        <message>
            <source>Dynamik: nur im Vollbild-Modus</source>
            <translation>Dynamik: nur in voller Größe</translation>
        </message>
    </context>
    <context>
        <name>HDROperators.xml</name>
        <message>
            <source>tooltip Radius</source>
            <translation>Radius des Bereichs, der um jedes Pixel gewichtet wird.</translation>
        </message>
        <message>
            <source>tooltip Halo Anpassung</source>
            <translation>Verringert helle und dunkle Halos an starken Kanten.</translation>
        </message>
        <message>
            <source>tooltip Entrauschung</source>
            <translation>Verringert das Rauschen im fusionierten Bild.</translation>
        </message>
        <message>
            <source>tooltip Nacht-Tag</source>
            <translation>Verschiebt die Gewichtung zu den dunkleren (Nacht) oder helleren (Tag) Belichtungen.</translation>
        </message>
        <message>
            <source>tooltip Glättung</source>
            <translation>Glättet die Gewichtungsbilder: hart erhält feine Details, weich gibt gleichmäßige Übergänge.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelHDRaverage</source>
            <translation>Mittelt die Belichtungen gleichmäßig über das ganze Bild, jede mit ihrem Gewicht aus der Belichtungsreihe: ruhig und natürlich, aber ohne Anpassung an einzelne Bildstellen. „Entrauschung“ glättet das Rauschen im fusionierten Bild.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelFastHDRentropy</source>
            <translation>Gewichtet jedes Pixel jeder Belichtung nach seinem Informationsgehalt, sodass gut durchgezeichnete mittlere Töne am meisten zählen: lebendig und detailreich. „Nacht-Tag“ verschiebt den Schwerpunkt zu dunkleren oder helleren Tönen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelFastHDRdistance</source>
            <translation>Bevorzugt in jeder Belichtung die Pixel, deren Helligkeit einem mittleren Grau am nächsten liegt: ausgewogen, mit Zeichnung in Lichtern und Schatten. „Nacht-Tag“ verschiebt die bevorzugte Helligkeit zu dunkleren oder helleren Tönen.</translation>
        </message>
        <message>
            <source>Luminanz Distanz</source>
            <translation>Luminanzdistanz</translation>
        </message>
    </context>
    <context>
        <name>HDRPanoramaView</name>
        <message>
            <source>Panorama Viewer</source>
            <translation>Panorama-Betrachter</translation>
        </message>
        <message>
            <source>Panorama Reset</source>
            <translation>Rücksetzen</translation>
        </message>
        <message>
            <source>tooltip Panoramaview reset</source>
            <translation>Zurück zur Startansicht</translation>
        </message>
        <message>
            <source>tooltip Panoramaview MouseVertikalInvert</source>
            <translation>Senkrechte Mausrichtung umkehren</translation>
        </message>
        <message>
            <source>tooltip Panoramaview MouseHorizontalInvert</source>
            <translation>Waagerechte Mausrichtung umkehren</translation>
        </message>
        <message>
            <source>Panorama Automatic</source>
            <translation>Rundgang</translation>
        </message>
        <message>
            <source>tooltip Panoramaview automatic</source>
            <translation>Die Ansicht wandert selbst durch das Panorama</translation>
        </message>
        <message>
            <source>Panorama Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>tooltip Panoramaview verlassen</source>
            <translation>Panorama-Betrachter schließen</translation>
        </message>
    </context>
    <context>
        <name>HDRPositionPicker</name>
        <message>
            <source>eSplGradation custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>eSplGradation linear</source>
            <translation>Linear</translation>
        </message>
        <message>
            <source>eSplGradation over exposed</source>
            <translation>Überbelichtet</translation>
        </message>
        <message>
            <source>eSplGradation under exposed</source>
            <translation>Unterbelichtet</translation>
        </message>
        <message>
            <source>eSplGradation compress</source>
            <translation>Komprimieren</translation>
        </message>
        <message>
            <source>eSplGradation expand</source>
            <translation>Spreizen</translation>
        </message>
        <message>
            <source>eSplGradation compress intense</source>
            <translation>Stark komprimieren</translation>
        </message>
        <message>
            <source>eSplGradation overexpand</source>
            <translation>Überspreizen</translation>
        </message>
        <message>
            <source>eSplGradation bright light</source>
            <translation>Helles Licht</translation>
        </message>
        <message>
            <source>eSplGradation deep shadow</source>
            <translation>Tiefe Schatten</translation>
        </message>
        <message>
            <source>eSplGradation Artwork</source>
            <translation>Kunstwerk</translation>
        </message>
        <message>
            <source>eSplEffect custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>eSplEffect flat</source>
            <translation>Flach</translation>
        </message>
        <message>
            <source>eSplEffect lights</source>
            <translation>Lichter</translation>
        </message>
        <message>
            <source>eSplEffect midtones</source>
            <translation>Mitteltöne</translation>
        </message>
        <message>
            <source>eSplEffect shadows</source>
            <translation>Schatten</translation>
        </message>
        <message>
            <source>eSplEffect extremes</source>
            <translation>Extreme</translation>
        </message>
        <message>
            <source>eSplEffect constant low</source>
            <translation>Konstant niedrig</translation>
        </message>
        <message>
            <source>eSplEffect cut extremes</source>
            <translation>Extreme kappen</translation>
        </message>
        <message>
            <source>eSplEffect protect light</source>
            <translation>Lichter schützen</translation>
        </message>
        <message>
            <source>eSplEffect protect shadow</source>
            <translation>Schatten schützen</translation>
        </message>
        <message>
            <source>eSplEffect protect light&amp;shadow</source>
            <translation>Lichter und Schatten schützen</translation>
        </message>
    </context>
    <context>
        <name>PPOperators.xml</name>
        <message>
            <source>FarbOffset</source>
            <translation>Farb-Offset</translation>
        </message>
        <message>
            <source>links drehen</source>
            <translation>nach links</translation>
        </message>
        <message>
            <source>rechts drehen</source>
            <translation>nach rechts</translation>
        </message>
        <message>
            <source>tooltip TM Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip TM Intensität</source>
            <translation>Intensität von „niedrig“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip TM Lichtkompression</source>
            <translation>Lichtkompression von „gering“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip TM Makrodetail</source>
            <translation>Makrodetail von „gering“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip TM Mikrodetail</source>
            <translation>Mikrodetail von „gering“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip TM Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip LayerEffekt Combo</source>
            <translation>Wie die Ebene des Operators mit dem Bild darunter gemischt wird.</translation>
        </message>
        <message>
            <source>tooltip EH Enhance Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip EH Enhance Makrodetail</source>
            <translation>Makrodetail von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip EH Enhance Mikrodetail</source>
            <translation>Mikrodetail von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip EH Enhance Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip EH Sharpen Stärke</source>
            <translation>Stärke von „gering“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip EH Sharpen Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip CO DeNoise Schärfe</source>
            <translation>Glättung von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO DeNoise Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip GE LensCorrection Stärke</source>
            <translation>Stärke von „gering“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE LensCorrection position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip LI HKG Helligkeit</source>
            <translation>Helligkeit von „niedrig“ bis „hoch“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI HKG Kontrast</source>
            <translation>Kontrast von „niedrig“ bis „hoch“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI HKG Gamma</source>
            <translation>Gammakorrektur von „schwächer“ bis „stärker“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI HKG Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip LI Vignette vignette</source>
            <translation>Intensität von „dunkel“ bis „hell“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Vignette schärfe</source>
            <translation>Schärfe von „niedrig“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Vignette Aspekt</source>
            <translation>Seitenverhältnis von „Kreis“ bis „Motiv“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Vignette position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip LI Vignette Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip LI Gradation spline</source>
            <translation>Gradationskurve: ordnet jeder Helligkeit eine neue zu.</translation>
        </message>
        <message>
            <source>tooltip LI Greyscale red</source>
            <translation>Rotanteil von „gering“ bis „hoch“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip LI Greyscale yel</source>
            <translation>Gelbanteil von „gering“ bis „hoch“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip LI Greyscale grn</source>
            <translation>Grünanteil von „gering“ bis „hoch“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip LI Greyscale cya</source>
            <translation>Cyananteil von „gering“ bis „hoch“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip LI Greyscale blu</source>
            <translation>Blauanteil von „gering“ bis „hoch“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip LI Greyscale pur</source>
            <translation>Violettanteil von „gering“ bis „hoch“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip LI LocalContrast Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip LI LocalContrast Stärke</source>
            <translation>Stärke von „schwach“ bis „stark“ (-100 bis 300 %).</translation>
        </message>
        <message>
            <source>tooltip LI LocalContrast Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip LI SoftContrast Glättung</source>
            <translation>Glättung von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI SoftContrast Stärke</source>
            <translation>Stärke von „hell“ bis „dunkel“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI SoftContrast Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip CO CA Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 50 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip CO CA Schärfe</source>
            <translation>Schärfe von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbleuchtkraft Stärke</source>
            <translation>Stärke von „niedrig“ bis „hoch“ (-100 bis 300 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbleuchtkraft Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip LI HSL Farbton</source>
            <translation>Farbton von „nach links“ bis „nach rechts“ (-180 bis 180 °).</translation>
        </message>
        <message>
            <source>tooltip LI HSL Sättigung</source>
            <translation>Sättigung von „niedrig“ bis „hoch“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI HSL Belichtung</source>
            <translation>Belichtung von „niedrig“ bis „hoch“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI HSL Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip CO manualWhiteBalance Farbe</source>
            <translation>Farbe: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip CO Sepia Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip CO Sepia Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip CO Bloom Radius</source>
            <translation>Radius von „klein“ bis „groß“ (0 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip CO Bloom Stärke</source>
            <translation>Stärke von „niedrig“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Bloom Temperatur</source>
            <translation>Temperatur von „kalt“ bis „warm“ (1000 bis 14500 K).</translation>
        </message>
        <message>
            <source>tooltip CO Bloom Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip CO Smooth Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip CO Smooth Schärfe</source>
            <translation>Glättung von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Smooth Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip AR Border Rundung</source>
            <translation>Rundung von „eckig“ bis „rund“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Border Breite</source>
            <translation>Breite von „schmal“ bis „breit“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Border Randfarbe</source>
            <translation>Randfarbe: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip EH ColorEnhance Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip EH ColorEnhance Makrodetail</source>
            <translation>Makrodetail von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip EH ColorEnhance Mikrodetail</source>
            <translation>Mikrodetail von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip EH ColorEnhance Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip EH Sharpen Qualität</source>
            <translation>Qualität von „1“ bis „10“ (1 bis 10).</translation>
        </message>
        <message>
            <source>tooltip CO DeNoise Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 50 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip EH SkySmooth Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip EH SkySmooth Schärfe</source>
            <translation>Glättung von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip EH SkySmooth Color</source>
            <translation>Himmelfarbe: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip CO DeNoise Iterationen</source>
            <translation>Iterationen von „1“ bis „10“ (1 bis 10).</translation>
        </message>
        <message>
            <source>tooltip CO DeNoise Qualität</source>
            <translation>Qualität von „1“ bis „10“ (1 bis 10).</translation>
        </message>
        <message>
            <source>tooltip EH RemoveArtifacts Korrektur</source>
            <translation>Korrektur von „gering“ bis „stark“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip EH RemoveArtifacts Streuung</source>
            <translation>Streuung von „gering“ bis „hoch“ (1 bis 9).</translation>
        </message>
        <message>
            <source>tooltip EH RemoveArtifacts Dithering</source>
            <translation>Dithering von „gering“ bis „stark“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip EH DirSharpen Stärke</source>
            <translation>Stärke von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip EH DirSharpen Richtung</source>
            <translation>Richtung: Ziehen Sie im Bild eine Linie.</translation>
        </message>
        <message>
            <source>tooltip EH DirSharpen Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip EH Erode Qualität</source>
            <translation>Qualität von „1“ bis „10“ (1 bis 10).</translation>
        </message>
        <message>
            <source>tooltip EH Erode Schärfe</source>
            <translation>Glättung von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip EH Erode Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip EH Dilate Qualität</source>
            <translation>Qualität von „1“ bis „10“ (1 bis 10).</translation>
        </message>
        <message>
            <source>tooltip EH Dilate Schärfe</source>
            <translation>Glättung von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip EH Dilate Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip EH Doppler Qualität</source>
            <translation>Qualität von „1“ bis „10“ (1 bis 10).</translation>
        </message>
        <message>
            <source>tooltip EH Doppler Schärfe</source>
            <translation>Glättung von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip EH Doppler Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip GE Horizon Bogenminuten</source>
            <translation>Bogenminuten von „links“ bis „rechts“ (-600 bis 600 ').</translation>
        </message>
        <message>
            <source>tooltip GE Horizon Zoom</source>
            <translation>Zoom von „100 %“ bis „200 %“ (100 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip GE Horizon Zentrum</source>
            <translation>Zentrum: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip GE Rotate Winkel</source>
            <translation>Winkel von „links“ bis „rechts“ (-180 bis 180 °).</translation>
        </message>
        <message>
            <source>tooltip GE Rotate Twist</source>
            <translation>Verdrehung von „links“ bis „rechts“ (-180 bis 180 °).</translation>
        </message>
        <message>
            <source>tooltip GE Rotate Zoom</source>
            <translation>Zoom von „100 %“ bis „200 %“ (100 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip GE Rotate Zentrum</source>
            <translation>Zentrum: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip GE Perspective Vertikal</source>
            <translation>Vertikal von „oben“ bis „unten“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE Perspective Horizontal</source>
            <translation>Horizontal von „links“ bis „rechts“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE Perspective Zoom</source>
            <translation>Zoom von „100 %“ bis „200 %“ (100 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip GE Perspective Zentrum</source>
            <translation>Zentrum: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip GE Magnet Stärke</source>
            <translation>Stärke von „anziehen“ bis „abstoßen“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE Magnet Größe</source>
            <translation>Größe von „klein“ bis „groß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE Magnet Zoom</source>
            <translation>Zoom von „100 %“ bis „200 %“ (100 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip GE Magnet Zentrum</source>
            <translation>Zentrum: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip GE Airbag Verzerrung</source>
            <translation>Verzerrung von „keine“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE Airbag Zoom</source>
            <translation>Zoom von „100 %“ bis „200 %“ (100 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip GE Airbag position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip GE GlasStruct Struktur</source>
            <translation>Struktur von „grob“ bis „fein“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE GlasStruct Brechung</source>
            <translation>Brechung von „gering“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE GlasStruct Lichtquelle</source>
            <translation>Lichtquelle: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip GE Twirl Größe</source>
            <translation>Größe von „klein“ bis „groß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE Twirl Twist</source>
            <translation>Verdrehung von „links“ bis „rechts“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE Twirl Zoom</source>
            <translation>Zoom von „100 %“ bis „200 %“ (100 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip GE Twirl Zentrum</source>
            <translation>Zentrum: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip LI HistogrammAbgleich Stärke</source>
            <translation>Stärke von „aus“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI LS anpassen Licht abschneiden</source>
            <translation>Lichter abschneiden von „50 % grau“ bis „weiß“ (50 bis 100).</translation>
        </message>
        <message>
            <source>tooltip LI LS anpassen Schatten abschneiden</source>
            <translation>Schatten abschneiden von „schwarz“ bis „50 % grau“ (0 bis 50).</translation>
        </message>
        <message>
            <source>tooltip LI LS anpassen Licht anpassen</source>
            <translation>Lichter anpassen von „dunkler“ bis „heller“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI LS anpassen Schatten anpassen</source>
            <translation>Schatten anpassen von „dunkler“ bis „heller“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Lichttuner Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 50 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip LI Lichttuner Schärfe</source>
            <translation>Lichtbündelung von „gering“ bis „hoch“ (0 bis 100): je höher, desto enger sammelt sich das Licht auf den ihm zugewandten Flächen.</translation>
        </message>
        <message>
            <source>tooltip LI Lichttuner position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip LI manualbw Schwarzpunkt</source>
            <translation>Schwarzpunkt von „schwarz“ bis „50 % grau“ (0 bis 50 %).</translation>
        </message>
        <message>
            <source>tooltip LI manualbw Weißpunkt</source>
            <translation>Weißpunkt von „50 % grau“ bis „weiß“ (50 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI percentbw Schatten</source>
            <translation>Schatten von „0 %“ bis „33 %“ (0 bis 33 %).</translation>
        </message>
        <message>
            <source>tooltip LI percentbw Mitteltöne</source>
            <translation>Mitteltöne von „33 %“ bis „67 %“ (33 bis 67 %).</translation>
        </message>
        <message>
            <source>tooltip LI percentbw Lichter</source>
            <translation>Lichter von „67 %“ bis „100 %“ (67 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Körnung Stärke</source>
            <translation>Körnung von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Körnung Glättung</source>
            <translation>Glättung von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Körnung Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip LI BleachBypass Stärke</source>
            <translation>Stärke von „aus“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI BleachBypass Entfärbung</source>
            <translation>Entfärbung von „farbig“ bis „farblos“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI BleachBypass Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip LI VeilGlare Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip LI VeilGlare Stärke</source>
            <translation>Stärke von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI VeilGlare Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip LI LocalContour Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip LI LocalContour Stärke</source>
            <translation>Stärke von „dunkel“ bis „hell“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI LocalContour Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip LI Structure Typ</source>
            <translation>Typ: wählt eine der sieben Texturen dieses Filters.</translation>
        </message>
        <message>
            <source>tooltip LI Structure Feinheit</source>
            <translation>Feinheit von „grob“ bis „fein“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Prägung</source>
            <translation>Prägung von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Unschärfe</source>
            <translation>Unschärfe von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip LI Structure Lichtquelle</source>
            <translation>Lichtquelle: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip LI BlackWhite Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip LI BlackWhite Weißpunkt</source>
            <translation>Weißpunkt von „schwarz“ bis „weiß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI BlackWhite Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip LI CenterLight CenterLight</source>
            <translation>Mitte von „dunkel“ bis „hell“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI CenterLight BorderLight</source>
            <translation>Ränder von „dunkel“ bis „hell“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI CenterLight Aspekt</source>
            <translation>Seitenverhältnis von „Kreis“ bis „Motiv“ (0 bis 100&#xa0;%).</translation>
        </message>
        <message>
            <source>tooltip LI CenterLight position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip CO localWhiteBalance Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip CO localWhiteBalance Stärke</source>
            <translation>Stärke von „niedrig“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Kanalgamma Rot</source>
            <translation>Rot-Gamma von „schwächer“ bis „stärker“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Kanalgamma Grün</source>
            <translation>Grün-Gamma von „schwächer“ bis „stärker“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Kanalgamma Blau</source>
            <translation>Blau-Gamma von „schwächer“ bis „stärker“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbtonhinzumischen Stärke</source>
            <translation>Stärke von „niedrig“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbtonhinzumischen Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip CO Farbtemperatur Temperatur</source>
            <translation>Temperatur von „kalt“ bis „warm“ (1000 bis 14500 K).</translation>
        </message>
        <message>
            <source>tooltip CO Farbtemperatur Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip CO graueTinte Bleichung</source>
            <translation>Bleichung von „gering“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO graueTinte Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip LI HueExpose Farbton</source>
            <translation>Helligkeit dieses Farbbereichs von „dunkel“ bis „hell“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO LS färben Lichter</source>
            <translation>Sättigung Lichter von „farblos“ bis „farbig“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip CO LS färben Schatten</source>
            <translation>Sättigung Schatten von „farblos“ bis „farbig“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbbalance Rot</source>
            <translation>Cyan-Rot von „Cyan“ bis „Rot“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbbalance Grün</source>
            <translation>Magenta-Grün von „Magenta“ bis „Grün“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbbalance Blau</source>
            <translation>Gelb-Blau von „Gelb“ bis „Blau“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO AddReflector position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip CO AddReflector Farbe</source>
            <translation>Farbe: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip CO Farbpalette Rot</source>
            <translation>Rot von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbpalette Orange</source>
            <translation>Orange von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbpalette Gelb</source>
            <translation>Gelb von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbpalette Grün</source>
            <translation>Grün von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbpalette Himmelblau</source>
            <translation>Himmelblau von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbpalette Königsblau</source>
            <translation>Königsblau von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbpalette Lila</source>
            <translation>Lila von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Farbpalette Magenta</source>
            <translation>Magenta von „schwach“ bis „stark“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO C64 Raster</source>
            <translation>Raster von „fein“ bis „grob“ (1 bis 10 px).</translation>
        </message>
        <message>
            <source>tooltip CO TiltColor Breite</source>
            <translation>Breite von „schmal“ bis „breit“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO TiltColor Intensität</source>
            <translation>Intensität von „gering“ bis „hoch“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO TiltColor Position</source>
            <translation>Position: Ziehen Sie im Bild eine Linie.</translation>
        </message>
        <message>
            <source>tooltip CO TiltColor Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip CO Tageszeit Uhrzeit</source>
            <translation>Uhrzeit von „0 Uhr“ bis „24 Uhr“ (0 bis 24 h).</translation>
        </message>
        <message>
            <source>tooltip CO Tageszeit Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip CO Jahreszeit Tag</source>
            <translation>Tag von „Januar“ bis „Dezember“ (1 bis 365).</translation>
        </message>
        <message>
            <source>tooltip CO ColorContrast Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip CO ColorContrast Stärke</source>
            <translation>Stärke von „schwach“ bis „stark“ (-100 bis 300 %).</translation>
        </message>
        <message>
            <source>tooltip CO ColorContrast Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip CO ChannelSmooth Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip CO ChannelSmooth Red</source>
            <translation>Rotanteil von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO ChannelSmooth Green</source>
            <translation>Grünanteil von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO ChannelSmooth Blue</source>
            <translation>Blauanteil von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO ColorSmooth Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip CO ColorSmooth Schärfe</source>
            <translation>Glättung von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO ColorSmooth Color</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip CO RadialBlur Länge</source>
            <translation>Länge von „kurz“ bis „lang“ (0 bis 200 px).</translation>
        </message>
        <message>
            <source>tooltip CO RadialBlur Winkel</source>
            <translation>Winkel von „links“ bis „rechts“ (-30 bis 30 °).</translation>
        </message>
        <message>
            <source>tooltip SM Focus Smooth Radius</source>
            <translation>Weichzeichnung von „schwach“ bis „stark“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip SM Focus Vignette Radius</source>
            <translation>Radius von „klein“ bis „groß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip SM Focus position</source>
            <translation>Zentrum: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip SM Warp Länge</source>
            <translation>Länge von „kurz“ bis „lang“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip SM Warp Leuchten</source>
            <translation>Leuchten von „matt“ bis „leuchtend“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip SM Warp Zentrum</source>
            <translation>Zentrum: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip SM Warp Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip SM DirBlur Leuchten</source>
            <translation>Leuchten von „matt“ bis „leuchtend“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip SM DirBlur Richtung</source>
            <translation>Richtung: Ziehen Sie im Bild eine Linie.</translation>
        </message>
        <message>
            <source>tooltip SM DirBlur Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip AR OilPaint Radius</source>
            <translation>Radius von „klein“ bis „groß“ (0 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip AR ArtworkEnhance Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip AR ArtworkEnhance Detail</source>
            <translation>Detail von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR waxpaint Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 50 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip AR waxpaint Schärfe</source>
            <translation>Schärfe von „gering“ bis „hoch“ (0 bis 100).</translation>
        </message>
        <message>
            <source>tooltip AR waxpaint position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR Plastics Details</source>
            <translation>Details von „fein“ bis „grob“ (1 bis 50 px).</translation>
        </message>
        <message>
            <source>tooltip AR Plastics Transparenz</source>
            <translation>Transparenz von „deckend“ bis „durchsichtig“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Plastics position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR Solarize Stärke</source>
            <translation>Stärke von „gering“ bis „stark“ (0 bis 500 %).</translation>
        </message>
        <message>
            <source>tooltip AR Comic Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 50 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip AR Comic Linienstärke</source>
            <translation>Linienstärke von „schmal“ bis „breit“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Comic Solarizing</source>
            <translation>Solarisierung von „schwach“ bis „stark“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip AR Comic Abstufungen</source>
            <translation>Abstufungen von „wenige“ bis „alle“ (5 bis 100).</translation>
        </message>
        <message>
            <source>tooltip AR Comic Color</source>
            <translation>Farbe: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip AR Pencil Linienstärke</source>
            <translation>Linienstärke von „schmal“ bis „breit“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Pencil Linienhärte</source>
            <translation>Linienhärte von „weich“ bis „hart“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Pencil Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip AR TiltShift Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip AR TiltShift Breite</source>
            <translation>Breite von „schmal“ bis „breit“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR TiltShift Farbe</source>
            <translation>Farbe von „blass“ bis „farbig“ (-100 bis 300 %).</translation>
        </message>
        <message>
            <source>tooltip AR TiltShift Schärfegrenze</source>
            <translation>Schärfegrenze: Ziehen Sie im Bild eine Linie.</translation>
        </message>
        <message>
            <source>tooltip AR Posterize Abstufungen</source>
            <translation>Abstufungen von „wenige“ bis „alle“ (5 bis 100).</translation>
        </message>
        <message>
            <source>tooltip AR UnderWater Wassertiefe</source>
            <translation>Wassertiefe von „0 m“ bis „50 m“ (0 bis 50 m).</translation>
        </message>
        <message>
            <source>tooltip AR WaveDistort FrequenzX</source>
            <translation>Horizontale Frequenz von „niedrig“ bis „hoch“ (1 bis 100&#xa0;%).</translation>
        </message>
        <message>
            <source>tooltip AR WaveDistort FrequenzY</source>
            <translation>Vertikale Frequenz von „niedrig“ bis „hoch“ (1 bis 100&#xa0;%).</translation>
        </message>
        <message>
            <source>tooltip AR WaveDistort AmplitudeX</source>
            <translation>Horizontale Amplitude von „gering“ bis „hoch“ (1 bis 30&#xa0;%).</translation>
        </message>
        <message>
            <source>tooltip AR WaveDistort AmplitudeY</source>
            <translation>Vertikale Amplitude von „gering“ bis „hoch“ (1 bis 30&#xa0;%).</translation>
        </message>
        <message>
            <source>tooltip AR WaveDistort Zoom</source>
            <translation>Zoom von „100 %“ bis „200 %“ (100 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip AR WaveDistort Wellenreflektion</source>
            <translation>Wellenreflexion: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip AR Sincity gradation</source>
            <translation>Gradationskurve: ordnet jeder Helligkeit eine neue zu.</translation>
        </message>
        <message>
            <source>tooltip AR Sincity Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip AR SincityInv gradation</source>
            <translation>Gradationskurve: ordnet jeder Helligkeit eine neue zu.</translation>
        </message>
        <message>
            <source>tooltip AR SincityInv Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip AR TiltFog Breite</source>
            <translation>Breite von „schmal“ bis „breit“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR TiltFog Dichte</source>
            <translation>Dichte von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR TiltFog Struktur</source>
            <translation>Struktur von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR TiltFog Position</source>
            <translation>Position: Ziehen Sie im Bild eine Linie.</translation>
        </message>
        <message>
            <source>tooltip AR TiltFog Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip AR Stars Dichte</source>
            <translation>Dichte von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Stars Größe</source>
            <translation>Größe von „klein“ bis „groß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Stars Himmelschärfe</source>
            <translation>Himmelschärfe von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Stars Horizont</source>
            <translation>Horizont: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR Stars Skycolor</source>
            <translation>Himmelfarbe: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip AR Moon Größe</source>
            <translation>Größe von „klein“ bis „groß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Moon Phase</source>
            <translation>Phase von „zunehmend“ bis „abnehmend“ (-180 bis 180 °).</translation>
        </message>
        <message>
            <source>tooltip AR Moon Intensität</source>
            <translation>Intensität von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Moon Farbe</source>
            <translation>Farbe von „Weiß“ bis „Rot“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Moon Glow</source>
            <translation>Leuchten von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Moon Position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR Cubify Size</source>
            <translation>Größe von „klein“ bis „groß“ (1 bis 8 px).</translation>
        </message>
        <message>
            <source>tooltip AR Cubify Transparenz</source>
            <translation>Transparenz von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Cubify Rand</source>
            <translation>Rand von „aus“ bis „breit“ (0 bis 8 px).</translation>
        </message>
        <message>
            <source>tooltip AR Cubify gradation</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip AR LensFlare Intensität</source>
            <translation>Intensität von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR LensFlare Größe</source>
            <translation>Größe von „klein“ bis „groß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR LensFlare Lichtquelle</source>
            <translation>Lichtquelle: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR Rain Dichte</source>
            <translation>Dichte von „gering“ bis „hoch“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Rain Länge</source>
            <translation>Länge von „kurz“ bis „lang“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Rain Richtung</source>
            <translation>Richtung von „links“ bis „rechts“ (-45 bis 45 °).</translation>
        </message>
        <message>
            <source>tooltip AR Rain Transparenz</source>
            <translation>Transparenz von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Regenbogen Intensität</source>
            <translation>Intensität von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Regenbogen Radius</source>
            <translation>Radius von „klein“ bis „groß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Regenbogen Breite</source>
            <translation>Breite von „schmal“ bis „breit“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Regenbogen Links</source>
            <translation>Bogen links von „lang“ bis „kurz“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Regenbogen Rechts</source>
            <translation>Bogen rechts von „kurz“ bis „lang“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Regenbogen Position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR Bubble Raster</source>
            <translation>Raster von „fein“ bis „grob“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Bubble Struktur</source>
            <translation>Struktur von „weich“ bis „scharf“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Bubble Lichtquelle</source>
            <translation>Lichtquelle: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR Painting Pinsel</source>
            <translation>Pinsel von „klein“ bis „groß“ (1 bis 100 px).</translation>
        </message>
        <message>
            <source>tooltip AR Painting Schärfe</source>
            <translation>Malweise von „fein“ bis „grob“ (1 bis 100&#xa0;%).</translation>
        </message>
        <message>
            <source>tooltip AR Oelbild Relief</source>
            <translation>Relief von „klein“ bis „groß“ (1 bis 50 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip AR Oelbild Pinsel</source>
            <translation>Pinsel von „klein“ bis „groß“ (1 bis 100 px).</translation>
        </message>
        <message>
            <source>tooltip AR Oelbild Schärfe</source>
            <translation>Malweise von „fein“ bis „grob“ (1 bis 100&#xa0;%).</translation>
        </message>
        <message>
            <source>tooltip AR Oelbild lichtquelle</source>
            <translation>Lichtquelle: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR Mandelbrot Iterationen</source>
            <translation>Iterationen von „wenige“ bis „viele“ (16 bis 10000).</translation>
        </message>
        <message>
            <source>tooltip AR Mandelbrot Zoom</source>
            <translation>Zoom von „100 %“ bis „10000 %“ (100 bis 10000 %).</translation>
        </message>
        <message>
            <source>tooltip AR Mandelbrot FarbOffset</source>
            <translation>Farb-Offset von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Mandelbrot Position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR Mandelbrot Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip AR Snow Dichte</source>
            <translation>Dichte von „gering“ bis „hoch“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Snow Größe</source>
            <translation>Größe von „klein“ bis „groß“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Snow Intensity</source>
            <translation>Intensität von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR AirBubbles Dichte</source>
            <translation>Dichte von „gering“ bis „hoch“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR AirBubbles Größe</source>
            <translation>Größe von „klein“ bis „groß“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR AirBubbles Intensity</source>
            <translation>Intensität von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR AirBubbles Ermitter</source>
            <translation>Emitter von „klein“ bis „groß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR AirBubbles Position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR SoapBubbles Dichte</source>
            <translation>Dichte von „gering“ bis „hoch“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR SoapBubbles Größe</source>
            <translation>Größe von „klein“ bis „groß“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR SoapBubbles Intensity</source>
            <translation>Intensität von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR SoapBubbles Ermitter</source>
            <translation>Emitter von „klein“ bis „groß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR SoapBubbles Position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR PolarLight Intensität</source>
            <translation>Intensität von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR PolarLight Höhe</source>
            <translation>Höhe von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR PolarLight Fluktuation</source>
            <translation>Fluktuation von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR PolarLight Variante</source>
            <translation>Variante von „0“ bis „100“ (0 bis 100).</translation>
        </message>
        <message>
            <source>tooltip AR PolarLight Position</source>
            <translation>Position: Ziehen Sie im Bild eine Linie.</translation>
        </message>
        <message>
            <source>tooltip AR PolarLight Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip AR Popart Anzahl</source>
            <translation>Anzahl von „1“ bis „10“ (1 bis 10).</translation>
        </message>
        <message>
            <source>tooltip AR Popart Farbton</source>
            <translation>Farbton von „nach links“ bis „nach rechts“ (-180 bis 180 °).</translation>
        </message>
        <message>
            <source>tooltip AR Popart Sättigung</source>
            <translation>Sättigung von „niedrig“ bis „hoch“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Popart Farbabstand</source>
            <translation>Farbabstand von „gering“ bis „hoch“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Popart Abstufungen</source>
            <translation>Abstufungen von „wenige“ bis „alle“ (5 bis 100).</translation>
        </message>
        <message>
            <source>tooltip AR Psychedelic Farbton</source>
            <translation>Farbton von „nach links“ bis „nach rechts“ (-180 bis 180 °).</translation>
        </message>
        <message>
            <source>tooltip AR Psychedelic Sättigung</source>
            <translation>Sättigung von „niedrig“ bis „hoch“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Psychedelic Farbabstand</source>
            <translation>Farbabstand von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Psychedelic gradation</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip AR Superquadric GrößeX</source>
            <translation>Größe horizontal von „klein“ bis „groß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Superquadric GrößeY</source>
            <translation>Größe vertikal von „klein“ bis „groß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Superquadric Schärfe</source>
            <translation>Schärfe von „weich“ bis „hart“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Superquadric Form</source>
            <translation>Form von „Raute“ bis „Rechteck“ (0 bis 100).</translation>
        </message>
        <message>
            <source>tooltip AR Superquadric Intensität</source>
            <translation>Intensität von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR Superquadric Zentrum</source>
            <translation>Zentrum: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR 3D Z-UV</source>
            <translation>Z-UV von „Z“ bis „UV“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Licht Intensität</source>
            <translation>Intensität von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Licht Weichheit</source>
            <translation>Weichheit von „hart“ bis „weich“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Tiefe</source>
            <translation>Tiefe von „flach“ bis „tief“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Lichtquelle</source>
            <translation>Lichtquelle: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR 3D Lichtfarbe</source>
            <translation>Lichtfarbe: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip AR 3D Raytrace Intensität</source>
            <translation>Intensität von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Raytrace Reflexion</source>
            <translation>Reflexion von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Raytrace Schatten</source>
            <translation>Schatten von „hell“ bis „dunkel“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Raytrace Glanz</source>
            <translation>Glanz von „matt“ bis „glänzend“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Raytrace Weichheit</source>
            <translation>Weichheit von „hart“ bis „weich“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Stereo Abstand</source>
            <translation>Abstand von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Brennweite</source>
            <translation>Brennweite von „Weitwinkel“ bis „Tele“ (10 bis 500 mm).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Zoom</source>
            <translation>Zoom von „100 %“ bis „200 %“ (100 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D DOF Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 500 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip AR 3D DOF Schärfentiefe</source>
            <translation>Schärfentiefe von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D DOF Fokuspunkt</source>
            <translation>Fokuspunkt: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR 3D Nebel Dichte</source>
            <translation>Dichte von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Nebel Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip AR 3D Struktur Feinheit</source>
            <translation>Feinheit von „grob“ bis „fein“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Struktur Prägung</source>
            <translation>Prägung von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Struktur Unschärfe</source>
            <translation>Unschärfe von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Struktur Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip AR 3D Schnee Menge</source>
            <translation>Menge von „wenig“ bis „viel“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Schnee Höhe</source>
            <translation>Höhe von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Schnee Glättung</source>
            <translation>Glättung von „hart“ bis „weich“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR 3D Schneefarbe</source>
            <translation>Schneefarbe: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip CO roteAugen Korrektur</source>
            <translation>Korrektur von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO manualrgb SchwarzpunktR</source>
            <translation>Dunkelrot von „schwarz“ bis „50 %“ (0 bis 50 %).</translation>
        </message>
        <message>
            <source>tooltip CO manualrgb WeißpunktR</source>
            <translation>Hellrot von „50 %“ bis „Rot“ (50 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO manualrgb SchwarzpunktG</source>
            <translation>Dunkelgrün von „schwarz“ bis „50 %“ (0 bis 50 %).</translation>
        </message>
        <message>
            <source>tooltip CO manualrgb WeißpunktG</source>
            <translation>Hellgrün von „50 %“ bis „Grün“ (50 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO manualrgb SchwarzpunktB</source>
            <translation>Dunkelblau von „schwarz“ bis „50 %“ (0 bis 50 %).</translation>
        </message>
        <message>
            <source>tooltip CO manualrgb WeißpunktB</source>
            <translation>Hellblau von „50 %“ bis „Blau“ (50 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip CO Polfilter Details</source>
            <translation>Details von „gering“ bis „hoch“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip CO Polfilter Licht</source>
            <translation>Lichter von „normal“ bis „hell“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip CO Polfilter Farbe</source>
            <translation>Farbe von „gering“ bis „hoch“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip LI WeighedBW Spreizung</source>
            <translation>Spreizung von „niedrig“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip SM NeonLight Intensity</source>
            <translation>Stärke von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip SM NeonLight Softness</source>
            <translation>Weichheit von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip SM NeonLight Abdunkeln</source>
            <translation>Abdunkeln von „hell“ bis „dunkel“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip SM NeonLight Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip SM SoftRGBContrast Glättung</source>
            <translation>Glättung von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip SM SoftRGBContrast Leuchten</source>
            <translation>Leuchten von „schwach“ bis „stark“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip SM SoftRGBContrast Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip SM Bokeh Typ</source>
            <translation>Typ: wählt die Textur des Operators „Bokeh“.</translation>
        </message>
        <message>
            <source>tooltip SM Bokeh Unschärfe</source>
            <translation>Unschärfe von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip SM Bokeh Winkel</source>
            <translation>Winkel von „links“ bis „rechts“ (-180 bis 180 °).</translation>
        </message>
        <message>
            <source>tooltip SM Bokeh Leuchten</source>
            <translation>Leuchten von „schwach“ bis „stark“ (0 bis 200 %).</translation>
        </message>
        <message>
            <source>tooltip SM Bokeh Sättigung</source>
            <translation>Sättigung von „niedrig“ bis „hoch“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip SM Bokeh Präzision</source>
            <translation>Präzision von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Intensität</source>
            <translation>Intensität von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Winkel</source>
            <translation>Winkel von „links“ bis „rechts“ (-180 bis 180 °).</translation>
        </message>
        <message>
            <source>tooltip LI StructureTone Farbe</source>
            <translation>Farbton von „nach links“ bis „nach rechts“ (-180 bis 180 °).</translation>
        </message>
        <message>
            <source>tooltip LI StructureTone Sättigung</source>
            <translation>Sättigung von „niedrig“ bis „hoch“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Schatten</source>
            <translation>Schatten von „tief“ bis „ausgebleicht“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Lichter</source>
            <translation>Lichter von „hell“ bis „ausgebleicht“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Maskierung</source>
            <translation>Maskierung: Die Kurve gewichtet die Wirkung nach der Helligkeit jedes Pixels.</translation>
        </message>
        <message>
            <source>tooltip LI Structure Farbe</source>
            <translation>Farbton von „nach links“ bis „nach rechts“ (-180 bis 180 °).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Sättigung</source>
            <translation>Sättigung von „niedrig“ bis „hoch“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip LI Structure Kontrast</source>
            <translation>Kontrast von „niedrig“ bis „hoch“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Dichte</source>
            <translation>Dichte von „gering“ bis „hoch“ (1 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Größe</source>
            <translation>Größe von „klein“ bis „groß“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Zufall</source>
            <translation>Zufall von „-“ bis „+“ (0 bis 1000).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Belichtungszeit</source>
            <translation>Belichtung von „kurz“ bis „lang“ (1 bis 120 s).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Perspektive</source>
            <translation>Perspektive von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI Structure Spiegelung</source>
            <translation>Spiegelung von „aus“ bis „an“ (0 bis 1).</translation>
        </message>
        <message>
            <source>tooltip LI StructureVignette Vignette</source>
            <translation>Vignette von „hell“ bis „dunkel“ (-100 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip LI StructureVignette Rundung</source>
            <translation>Rundung von „normal“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR SoftRelief Radius</source>
            <translation>Radius von „klein“ bis „groß“ (1 bis 50 px). Der Radius folgt der Berechnungsqualität.</translation>
        </message>
        <message>
            <source>tooltip AR SoftRelief Schärfe</source>
            <translation>Schärfe von „gering“ bis „hoch“ (0 bis 100).</translation>
        </message>
        <message>
            <source>tooltip AR SoftRelief Glättung</source>
            <translation>Glättung von „gering“ bis „hoch“ (0 bis 100).</translation>
        </message>
        <message>
            <source>tooltip AR SoftRelief Farbtonung</source>
            <translation>Farbtönung von „niedrig“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip AR SoftRelief Lichtquelle</source>
            <translation>Lichtquelle: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip AR SoftRelief Farbton</source>
            <translation>Farbton: Wählen Sie die Farbe.</translation>
        </message>
        <message>
            <source>tooltip GE ChromatischeVerschiebung Beugung</source>
            <translation>Beugung von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE ChromatischeVerschiebung Rot</source>
            <translation>Rot von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE ChromatischeVerschiebung Grün</source>
            <translation>Grün von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE ChromatischeVerschiebung Blau</source>
            <translation>Blau von „gering“ bis „hoch“ (0 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE ChromatischeVerschiebung position</source>
            <translation>Position: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>tooltip GE AddFrame Zoom</source>
            <translation>Zoom von „halbiert“ bis „1:1“ (50 bis 100 %).</translation>
        </message>
        <message>
            <source>tooltip GE AddFrame Zentrum</source>
            <translation>Zentrum: Klicken Sie ins Bild, um den Punkt zu setzen.</translation>
        </message>
        <message>
            <source>Wellenreflektion</source>
            <translation>Wellenreflexion</translation>
        </message>
        <message>
            <source>Local Contrast</source>
            <translation>Lokaler Kontrast</translation>
        </message>
        <message>
            <source>Veiling Glare</source>
            <translation>Dunst entfernen</translation>
        </message>
        <message>
            <source>Local Contour</source>
            <translation>Lokale Kontur</translation>
        </message>
        <message>
            <source>Color Contrast</source>
            <translation>Farbkontrast</translation>
        </message>
        <message>
            <source>Warp</source>
            <translation>Zoom-Unschärfe</translation>
        </message>
        <message>
            <source>Solarize</source>
            <translation>Solarisation</translation>
        </message>
        <message>
            <source>Posterize</source>
            <translation>Tontrennung</translation>
        </message>
        <message>
            <source>Wave Distort</source>
            <translation>Wellenverzerrung</translation>
        </message>
        <message>
            <source>Psychedelic</source>
            <translation>Psychedelisch</translation>
        </message>
        <message>
            <source>Superquadric</source>
            <translation>Superquadrik</translation>
        </message>
        <message>
            <source>Dither</source>
            <translation>Dithering</translation>
        </message>
        <message>
            <source>Twist</source>
            <translation>Verdrehung</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTMfattal</source>
            <translation>Verdichtet den Tonumfang, indem helle Umgebungen gedämpft und dunkle aufgehellt werden, während Kanten ihren Kontrast behalten. „Intensität“ bestimmt, wie stark verdichtet wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTMmeanlog</source>
            <translation>Hellt jedes Pixel je nach mittlerer Helligkeit seiner Umgebung auf oder ab: Dunkle Partien öffnen sich, helle werden gezügelt, für einen natürlichen Eindruck. „Intensität“ bestimmt die Stärke.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelEnhance</source>
            <translation>Verstärkt Kanten und Strukturen gegenüber ihrer Umgebung, die kantenerhaltend gemittelt wird und so Halos gering hält. „Makrodetail“ hebt größere Formen hervor, „Mikrodetail“ feine Texturen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelSharpen</source>
            <translation>Schärft in einem kleinen Fenster: Jedes Pixel wird zwischen seinem dunkelsten und hellsten Nachbarn gespreizt, Kanten und Feinheiten wirken knackiger. „Stärke“ bestimmt, wie kräftig geschärft wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelDeNoiseAverage</source>
            <translation>Glättet Rauschen mit dem Mittel der direkten Nachbarn: kräftig in gleichmäßigen Flächen, kaum an Kanten. „Glättung“ reicht von schwach bis stark und bestimmt, wie stark geglättet wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelDeNoiseMedian</source>
            <translation>Ersetzt jedes Pixel durch den Median aus ihm und seinen acht Nachbarn: Einzelne helle oder dunkle Ausreißer wie Hotpixel verschwinden, Kanten bleiben scharf. „Glättung“ reicht von schwach (Bild unverändert) bis stark (ganz gefiltert).</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelLensCorrection</source>
            <translation>Gleicht tonnenförmige Verzeichnung aus, indem das Bild zu den Rändern hin zunehmend gedehnt wird; dabei geht etwas vom Rand verloren. „Stärke“ bestimmt das Maß der Korrektur, „Position“ den Punkt, von dem aus sie wächst.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelautomaticbwpoint</source>
            <translation>Spreizt die Tonwerte zwischen dem dunkelsten und dem hellsten Punkt des Bildes auf den vollen Bereich von Schwarz bis Weiß. Der Filter braucht keine Einstellung.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelBasicTools</source>
            <translation>Die klassischen Grundregler für Helligkeit, Kontrast und Gamma. „Gammakorrektur“ hellt die Mitteltöne auf oder dunkelt sie ab, ohne Schwarz und Weiß zu verschieben.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelVignette</source>
            <translation>Dunkelt die Bildränder wie ein Objektiv ab oder hellt sie auf und tönt sie im gewählten „Farbton“; Weiß nimmt ihnen die Farbe. „Intensität“ reicht von dunkel bis hell, „Position“ setzt die Mitte.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelGradationLagrange</source>
            <translation>Ordnet jeder Helligkeit über eine frei geformte Kurve eine neue zu; die Farben werden dabei mitgeführt. Mit der „Gradationskurve“ formen Sie Kontrast, Schatten und Lichter.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelGreyscale</source>
            <translation>Wandelt das Bild in Schwarzweiß um; wie Farbfilter vor dem Objektiv bestimmen die sechs Farbregler, wie hell jede Farbe im Graubild erscheint. Mehr „Rotanteil“ etwa hellt Haut und Backstein auf.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelLocalContrast</source>
            <translation>Verstärkt den Kontrast jedes Pixels gegenüber dem kantenerhaltenden Mittel seiner Umgebung und holt so Tiefe und Details heraus. „Stärke“ bestimmt die Wirkung, negative Werte mildern den Kontrast.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelSoftContrast</source>
            <translation>Überlagert das Bild mit einer weichgezeichneten Kopie seiner Helligkeit: Richtung dunkel entsteht ein satter, weicher Kontrast, Richtung hell öffnen sich die Schatten. „Stärke“ bestimmt Richtung und Maß, „Glättung“ die Weichheit.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelChromaticAberration</source>
            <translation>Entfernt farbige Säume an kontrastreichen Kanten: Wo ein Pixel farblich deutlich von gleich hellen Nachbarn abweicht, wird ihm die Farbe genommen. „Schärfe“ bestimmt, wie entschieden korrigiert wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelColorIntensity</source>
            <translation>Verstärkt oder dämpft die Leuchtkraft der Farben, während jedes Pixel seine Helligkeit behält. „Stärke“ reicht von niedrig bis hoch.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelHSL</source>
            <translation>Dreht die Farbtöne im Farbkreis und ändert Sättigung und Helligkeit des ganzen Bildes. „Farbton“ verschiebt alle Farben, „Sättigung“ macht sie kräftiger oder blasser.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelWhitebalance</source>
            <translation>Entfernt einen Farbstich: Die gewählte „Farbe“ wird neutral, alle anderen Farben verschieben sich mit. Wählen Sie einen Ton, der im Bild eigentlich grau oder weiß sein sollte.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelSepia</source>
            <translation>Tönt das Bild einfarbig im gewählten „Farbton“, klassisch in warmem Braun wie bei alten Abzügen. Die „Maskierung“ legt fest, welche Helligkeiten getönt werden.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelImageBloom</source>
            <translation>Legt einen weichen Schein über das Bild, der von hellen Umgebungen ausgeht und in der gewählten Farbtemperatur leuchtet. „Stärke“ bestimmt, wie kräftig er leuchtet, „Radius“, wie weit er streut.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelImageSmooth</source>
            <translation>Zeichnet Flächen weich und lässt Kanten scharf, weil nur ähnlich helle Pixel gemittelt werden – gut für Haut und Himmel. „Glättung“ bestimmt, wie weich es wird, „Radius“ die Reichweite.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelBorder</source>
            <translation>Zeichnet einen Rahmen in der gewählten „Randfarbe“ um das Bild. „Breite“ bestimmt seine Stärke, „Rundung“ rundet die Ecken ab.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTMmeanexp</source>
            <translation>Verstärkt den Unterschied jedes Pixels zur mittleren Helligkeit seiner Umgebung und holt so kräftige örtliche Kontraste heraus. „Intensität“ bestimmt, wie stark.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTMsigmoid</source>
            <translation>Führt die Helligkeit über eine sanfte S-Kurve, deren Mitte sich nach dem örtlichen Kontrast richtet: ein weicher, filmähnlicher Übergang von den Schatten zu den Lichtern. „Intensität“ bestimmt, wie stark die Kurve wirkt.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTMmeandiff</source>
            <translation>Gibt jedem Pixel den Farbton seiner Umgebung und eine Helligkeit im Verhältnis zu ihr; das ergibt leuchtende, malerisch-surreale Farben. „Intensität“ bestimmt, wie weit sich das Bild verwandelt.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTMmeanlin</source>
            <translation>Setzt die Helligkeit jedes Pixels ins Verhältnis zu seiner Umgebung und behält dabei den Farbton: Helle Umgebungen dunkeln ab, dunkle hellen auf, für einen ausgeglichenen Look. „Intensität“ bestimmt die Stärke.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTMgradlum</source>
            <translation>Hebt alle Töne kräftig zu einer hellen Zielhelligkeit an und lässt die örtlichen Helligkeitsunterschiede an Kanten stehen: ein heller, detailreicher Look. „Intensität“ bestimmt, wie stark angehoben wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTMconstgradlum</source>
            <translation>Hellt jede Umgebung gleichmäßig zu einer hellen Zielhelligkeit auf, sodass die Kontraste in ihr erhalten bleiben; an kräftigen Kanten bleibt das Bild fast unverändert. „Intensität“ bestimmt die Stärke.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTMlummeangrad</source>
            <translation>Hellt dunkle Umgebungen auf und verstärkt zugleich alles, was heller oder dunkler als seine Umgebung ist; das betont Kanten und feine Strukturen deutlich. „Intensität“ bestimmt die Stärke.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelColorEnhance</source>
            <translation>Verstärkt Kanten und Strukturen nur dort, wo die Umgebung dem gewählten „Farbton“ nahekommt, etwa im Laub oder im Himmel. „Makrodetail“ bestimmt die Stärke.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelHDSharpen</source>
            <translation>Schärft, indem jedes Pixel vom Mittel ähnlicher Bildstellen in seiner Nähe weggeschoben wird, für jeden Farbkanal einzeln. „Stärke“ bestimmt die Schärfung; höhere „Qualität“ sucht weiter und rechnet länger.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelHDLumSharpen</source>
            <translation>Schärft, indem jedes Pixel vom Mittel ähnlicher Bildstellen in seiner Nähe weggeschoben wird; verglichen wird die Helligkeit, alle Kanäle gleich. „Stärke“ bestimmt die Schärfung; höhere „Qualität“ sucht weiter und rechnet länger.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelDeNoiseVariance</source>
            <translation>Glättet Rauschen mit einem gewichteten Mittel, in dem ähnlich helle Pixel viel und andere kaum zählen, sodass Kanten erhalten bleiben. „Glättung“ bestimmt, wie weich das Ergebnis wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelSkySmooth</source>
            <translation>Entrauscht nur die Bereiche, deren Farbe der „Himmelfarbe“ nahekommt: Der Himmel wird glatt, Landschaft und Gebäude behalten ihre Details. „Glättung“ bestimmt, wie weich.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelDeNoiseMinMax</source>
            <translation>Gleicht die Helligkeit eines Pixels an seine Nachbarn an, wo die Umgebung fast eben ist; Kanten, Strukturen und Farbtöne bleiben unberührt. „Glättung“ bestimmt die Stärke.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelDeNoiseIterative</source>
            <translation>Entrauscht in mehreren Durchgängen: erst kantenerhaltend geglättet, dann mehrmals mit abnehmender Stärke die Helligkeit ebener Flächen angeglichen. „Iterationen“ legt die Zahl der Durchgänge fest, „Glättung“ die Stärke.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelDeNoiseHD</source>
            <translation>Gründliche Rauschminderung: Jedes Pixel wird aus Bildstellen seiner Nähe mit ähnlichem Muster gemittelt, für jeden Farbkanal einzeln, was besonders gegen Farbrauschen hilft. „Glättung“ bestimmt die Stärke; höhere „Qualität“ sucht weiter und rechnet länger.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelDeNoiseLumHD</source>
            <translation>Gründliche Rauschminderung: Jedes Pixel wird aus Bildstellen seiner Nähe mit ähnlichem Helligkeitsmuster gemittelt, alle Kanäle gleich, was besonders gegen Helligkeitsrauschen hilft. „Glättung“ bestimmt die Stärke; höhere „Qualität“ sucht weiter und rechnet länger.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelRemoveArtifacts</source>
            <translation>Glättet ebene Flächen in mehreren Stufen, lässt strukturierte Bereiche in Ruhe und verteilt die Tonwerte mit feinem Rauschen neu – gegen Blöcke und Streifen in Verläufen, etwa bei stark komprimierten JPEG-Bildern. „Korrektur“ bestimmt die Stärke.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelDirSharpen</source>
            <translation>Mildert Verwacklung oder Bewegungsunschärfe in einer Richtung: Ziehen Sie als „Richtung“ eine Linie entlang der Bewegung, dann wird entlang dieser Linie nachgeschärft. „Stärke“ bestimmt, wie kräftig.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelErode</source>
            <translation>Lässt dunkle Bildteile wachsen: Jedes Pixel wird aus den dunkleren Pixeln seiner Umgebung gemittelt, helle Details schrumpfen. „Qualität“ bestimmt die Reichweite, „Glättung“ die Gewichtung der Nachbarn.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelDilate</source>
            <translation>Lässt helle Bildteile wachsen: Jedes Pixel wird aus den helleren Pixeln seiner Umgebung gemittelt, dunkle Details schrumpfen. „Qualität“ bestimmt die Reichweite, „Glättung“ die Gewichtung der Nachbarn.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelDoppler</source>
            <translation>Verdoppelt die Kanten: Jedes Pixel wird aus den Nachbarn gemittelt, die sich von ihm unterscheiden, sodass jede Kante doppelt und wie versetzt erscheint. „Qualität“ bestimmt die Reichweite.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelHorizon</source>
            <translation>Dreht das Bild um bis zu zehn Grad, um einen schiefen Horizont geradezurichten. „Bogenminuten“ bestimmt den Winkel, „Zoom“ vergrößert, damit keine leeren Ecken bleiben.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelRotate</source>
            <translation>Dreht das Bild um einen beliebigen Winkel um das „Zentrum“; mit „Verdrehung“ wird es nach außen hin zunehmend verwirbelt. „Winkel“ bestimmt die Drehung.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelPerspective</source>
            <translation>Korrigiert stürzende Linien, indem Bildzeilen oder -spalten zur Mitte hin gestaucht oder gedehnt werden. „Vertikal“ richtet senkrechte Linien auf, „Horizontal“ waagerechte Fluchten.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelMagnet</source>
            <translation>Zieht die Bildinhalte um das „Zentrum“ wie ein Magnet an oder stößt sie ab. „Stärke“ reicht von Anziehen bis Abstoßen, „Größe“ bestimmt den Wirkbereich.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelXFlip</source>
            <translation>Spiegelt das Bild seitenverkehrt, links wird rechts. Es gibt nichts einzustellen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelYFlip</source>
            <translation>Spiegelt das Bild von oben nach unten. Es gibt nichts einzustellen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelAirbag</source>
            <translation>Wölbt das Bild um die „Position“ nach außen wie ein sich aufblähendes Kissen. „Verzerrung“ bestimmt, wie stark es sich wölbt.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelGlasStruct</source>
            <translation>Zeigt das Bild wie durch eine strukturierte, von der „Lichtquelle“ beleuchtete Glasscheibe, die es bricht und schattiert. „Struktur“ reicht von grob bis fein, „Brechung“ bestimmt die Verzerrung.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTwirl</source>
            <translation>Verwirbelt das Bild strudelartig um das „Zentrum“. „Verdrehung“ bestimmt Stärke und Richtung des Wirbels, „Größe“ seinen Umfang.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelHistogramEqualize</source>
            <translation>Verteilt die Tonwerte gleichmäßiger über den ganzen Bereich, indem eine Gradationskurve an das Histogramm des Bildes angeglichen wird; flaue Bilder gewinnen Kontrast. „Stärke“ bestimmt, wie weit die Kurve dem Histogramm folgt.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelLightShadow</source>
            <translation>Beschneidet Lichter und Schatten und hellt helle und dunkle Töne getrennt auf oder ab. „Lichter anpassen“ und „Schatten anpassen“ reichen jeweils von dunkler bis heller.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelLightTuner</source>
            <translation>Beleuchtet das Bild neu aus der Richtung der „Position“: Helligkeitsunterschiede werden als Relief gelesen, dem Licht zugewandte Flächen hellen auf, abgewandte dunkeln ab. „Lichtbündelung“ bestimmt, wie eng sich das Licht auf den zugewandten Flächen sammelt.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelmanualbwpoint</source>
            <translation>Legt Schwarz- und Weißpunkt von Hand fest und spreizt die Tonwerte dazwischen auf den vollen Bereich. „Schwarzpunkt“ bestimmt, was schwarz wird, „Weißpunkt“, was weiß wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelpercentbwpoint</source>
            <translation>Setzt Schwarz, Mittelgrau und Weiß nach Anteilen der Bildpixel: „Schatten“ bestimmt, welcher Anteil der dunkelsten Pixel schwarz wird; „Mitteltöne“ und „Lichter“ tun dasselbe für das mittlere Grau und für Weiß.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelAddGrain</source>
            <translation>Fügt dem Bild Filmkorn hinzu. „Körnung“ bestimmt seine Stärke, „Glättung“ macht es weicher und gröber.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelBleachBypass</source>
            <translation>Ahmt die Bleichbadüberbrückung der Filmentwicklung nach: blasse Farben und harter, silbriger Kontrast. „Stärke“ bestimmt den Effekt, „Entfärbung“, wie viel Farbe bleibt.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelVeilingGlare</source>
            <translation>Entfernt Dunst und Schleier, indem jeder Farbkanal vom Mittel seiner Umgebung weggeschoben wird; das Bild wird klarer und satter. „Stärke“ bestimmt, wie kräftig, „Radius“ die Größe der Umgebung.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelLocalContour</source>
            <translation>Hellt jedes Pixel nach seinem Abstand zur mittleren Helligkeit der Umgebung auf oder dunkelt es ab und zeichnet so die Konturen nach. „Stärke“ reicht von dunklen bis hellen Konturen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructureCloth</source>
            <translation>Prägt dem Bild eine Stoffstruktur auf, als wäre es auf Leinen oder Gewebe gedruckt. „Typ“ wählt eines von sieben Geweben, „Prägung“, wie tief die Struktur wirkt.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructureCrack</source>
            <translation>Prägt dem Bild ein Muster aus Rissen auf, wie in altem Lack. „Typ“ wählt eines von sieben Mustern, „Prägung“, wie tief die Risse wirken.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructurePaper</source>
            <translation>Legt eine Papierstruktur über das Bild, als wäre es auf raues Papier gedruckt; der „Farbton“ tönt das Papier. „Typ“ wählt eines von sieben Papieren, „Prägung“ die Tiefe der Struktur.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructureMetal</source>
            <translation>Lässt das Bild wie auf strukturiertes Metall gebracht erscheinen, mit Glanzlichtern von der „Lichtquelle“. „Typ“ wählt eines von sieben Metallen, „Prägung“ die Tiefe der Struktur.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructurePuzzle</source>
            <translation>Zerlegt das Bild optisch in Puzzleteile, deren Fugen von der „Lichtquelle“ her plastisch beleuchtet werden. „Typ“ wählt eines von sieben Puzzlemustern, „Feinheit“ die Größe der Teile.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelBlackWhite</source>
            <translation>Macht jedes Pixel entweder schwarz oder weiß, je nachdem, wie hell es im Vergleich zu seiner Umgebung ist: ein grafischer Strich-Look mit Details auch in hellen und dunklen Bereichen. „Weißpunkt“ verschiebt die Schwelle, „Radius“ die Größe der Umgebung.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelCenterLight</source>
            <translation>Hellt die Umgebung der „Position“ und die Bildränder getrennt auf oder ab; so lenkt Licht den Blick auf das Motiv. „Mitte“ und „Ränder“ reichen jeweils von dunkel bis hell.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelLocalWhitebalance</source>
            <translation>Schätzt in jeder Bildregion die Farbe des Lichts und rückt sie ins Neutrale; das hilft bei Mischlicht. „Stärke“ bestimmt, wie weit korrigiert wird, „Radius“ die Größe der Regionen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelGammaColor</source>
            <translation>Ändert das Gamma jedes Farbkanals einzeln und verschiebt so die Farben vor allem in den Mitteltönen. Die Regler für Rot, Grün und Blau reichen von schwächer bis stärker; je weiter nach rechts, desto heller wird der Kanal.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelColorMix</source>
            <translation>Zieht die Farben des ganzen Bildes zum gewählten „Farbton“ hin, wobei jedes Pixel seine Helligkeit behält. „Stärke“ bestimmt, wie weit.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelColorTemperature</source>
            <translation>Macht das Bild wärmer oder kühler, als wäre es unter Licht einer anderen Farbtemperatur aufgenommen. „Temperatur“ reicht von kalt bis warm.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelColorTint</source>
            <translation>Mischt allen Farben Weiß bei, sodass das Bild heller, milchiger und blasser wird. „Bleichung“ bestimmt, wie weit es ausbleicht.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelHueShift</source>
            <translation>Verschiebt sechs Farbbereiche – Rot, Gelb, Grün, Cyan, Blau und Violett – jeden für sich im Farbkreis, etwa um Grün ins Gelbliche zu ziehen. Jeder Regler dreht den Farbton seines Bereichs nach links oder rechts.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelHueExpose</source>
            <translation>Hellt sechs Farbbereiche – Rot, Gelb, Grün, Cyan, Blau und Violett – jeden für sich auf oder ab, etwa um einen blauen Himmel abzudunkeln. Jeder Regler reicht von dunkel bis hell.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelColorLightShadow</source>
            <translation>Macht die Farben in den Lichtern und in den Schatten getrennt kräftiger oder blasser, ohne die Helligkeit zu ändern. „Sättigung Lichter“ und „Sättigung Schatten“ reichen von farblos bis farbig.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelNegative</source>
            <translation>Kehrt alle Farben und Helligkeiten um wie bei einem Filmnegativ. Es gibt nichts einzustellen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelColorBalance</source>
            <translation>Verschiebt die Farbbalance auf drei Achsen wie am Farbmischkopf: „Cyan-Rot“, „Magenta-Grün“ und „Gelb-Blau“. Jeder Regler zieht das Bild zur einen oder zur anderen Farbe.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelAddReflector</source>
            <translation>Wirft das Licht eines farbigen Reflektors aus der Richtung der „Position“ ins Bild und hellt die ihm zugewandten Flächen auf. Die „Farbe“ bestimmt das Licht, etwa goldwarm oder neutral.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelColorPalette</source>
            <translation>Ändert die Sättigung von acht Farbfamilien getrennt, von Rot über Orange und Grün bis Magenta. Jeder Regler macht seine Farben blasser oder kräftiger.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelC64</source>
            <translation>Setzt das Bild in grobe Blöcke aus den 16 Farben des Heimcomputers C64 um. „Raster“ bestimmt die Blockgröße.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTiltColor</source>
            <translation>Legt einen Verlauf im gewählten „Farbton“ über das Bild, der mit dem Abstand zu einer gezogenen Linie zunimmt, wie ein getönter Verlaufsfilter; die Helligkeit bleibt. „Intensität“ bestimmt die Stärke, „Breite“, wie schnell der Verlauf zunimmt.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelDaytime</source>
            <translation>Gibt dem Bild Licht und Farbstimmung einer Tageszeit, vom kühlen Dunkel der Nacht über warmes Morgen- und Abendlicht bis zum neutralen Mittag. „Uhrzeit“ wählt die Stunde.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelYeartime</source>
            <translation>Gibt dem Bild die Farbstimmung einer Jahreszeit, zusammengesetzt aus Farbpalette, Farbtemperatur sowie Licht und Schatten. „Tag“ wählt den Tag im Jahr, von Januar bis Dezember.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelColorContrast</source>
            <translation>Verstärkt die Farbunterschiede jedes Pixels gegenüber dem Farbmittel seiner Umgebung, sodass sich Farben deutlicher voneinander abheben. „Stärke“ bestimmt die Wirkung, „Radius“ die Größe der Umgebung.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelChannelSmooth</source>
            <translation>Zeichnet jeden Farbkanal kantenerhaltend weich, jeden mit eigener Stärke, etwa um Rauschen im Blaukanal zu glätten. Die Regler für Rot, Grün und Blau bestimmen, wie stark ihr Kanal geglättet wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelColorSmooth</source>
            <translation>Zeichnet nur die Flächen kantenerhaltend weich, deren Farbe dem gewählten „Farbton“ nahekommt, etwa eine Wand oder den Himmel; anders gefärbte Bereiche behalten ihre Details. „Glättung“ bestimmt, wie weich.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelRadialBlur</source>
            <translation>Verwischt das Bild kreisförmig um die Bildmitte, als hätte sich die Kamera während der Aufnahme gedreht. „Länge“ bestimmt, wie weit verwischt wird, „Winkel“ die Drehrichtung.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelFocus</source>
            <translation>Hält einen runden Bereich um das „Zentrum“ scharf und zeichnet den Rest kantenerhaltend weich, wie bei geringer Schärfentiefe. „Radius“ bestimmt die Größe des scharfen Bereichs, „Weichzeichnung“ die Unschärfe außerhalb.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelWarp</source>
            <translation>Verwischt das Bild strahlenförmig zum „Zentrum“ hin, wie ein Zoom während der Belichtung, auf Wunsch mit Leuchten. „Länge“ bestimmt, wie weit verwischt wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelDirBlur</source>
            <translation>Verwischt das Bild entlang einer Linie, die Sie als „Richtung“ ziehen, wie eine Bewegungsunschärfe, auf Wunsch mit Leuchten. „Leuchten“ reicht von matt bis leuchtend.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelOilpaint</source>
            <translation>Lässt Pixel, die heller oder dunkler als der Großteil ihrer Umgebung sind, in deren Mittelfarbe aufgehen: Feine Texturen verschmelzen zu Farbflächen wie auf einem Gemälde, Kanten bleiben. „Radius“ bestimmt die Größe der Pinselstriche.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelArtworkEnhance</source>
            <translation>Stilisiert das Bild, indem jedes Pixel nach seinem Abstand zur Umgebung verstärkt wird: Flächen werden plakativ, Kanten grafisch. „Detail“ bestimmt, wie kräftig.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelWaxPaint</source>
            <translation>Formt aus den Helligkeitsunterschieden ein Relief, das von der „Position“ aus beleuchtet wird; das Bild wirkt wie in Wachs modelliert. „Radius“ bestimmt die Größe der Formen, „Schärfe“ ihre Härte.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelPlastics</source>
            <translation>Überzieht das Bild mit einer glänzenden Folie, deren Falten aus den Helligkeitsunterschieden entstehen und von der „Position“ aus beleuchtet werden. „Transparenz“ reicht von deckend bis durchsichtig, „Details“ von fein bis grob.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelColorSolarize</source>
            <translation>Klappt die Helligkeit jenseits einer Grenze zurück, sodass helle Töne dunkel werden, wie bei der Solarisation in der Dunkelkammer. „Stärke“ bestimmt, wie oft und wie kräftig die Töne umschlagen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelComicPaint</source>
            <translation>Verwandelt das Bild in einen Comic: flache Farbflächen, kräftige Konturen in der gewählten „Farbe“ und wenige Helligkeitsstufen. „Linienstärke“ bestimmt die Konturen, „Abstufungen“ die Zahl der Stufen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelPencilPaint</source>
            <translation>Zeichnet graue Bleistiftstriche dort, wo sich die Helligkeit deutlich von der Umgebung abhebt, und legt sie über das Bild. „Linienstärke“ bestimmt die Breite der Striche, „Linienhärte“, wie hart sie wirken.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTiltShift</source>
            <translation>Hält ein Band entlang der „Schärfegrenze“ scharf und verwischt das Bild davon weg zunehmend, sodass die Szene wie eine Miniatur wirkt. „Breite“ bestimmt das scharfe Band, „Radius“ die Unschärfe.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelPosterize</source>
            <translation>Reduziert die Helligkeit auf wenige Stufen, die Farben gehen mit, sodass flächige Helligkeitsbänder wie auf einem Plakat entstehen. „Abstufungen“ bestimmt die Zahl der Stufen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelUnderWater</source>
            <translation>Lässt das Bild wie unter Wasser aufgenommen aussehen: Rot und dann Grün verschwinden mit zunehmender Tiefe, alles wird blauer und dunkler. „Wassertiefe“ bestimmt, wie tief.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelWaveDistort</source>
            <translation>Verzerrt das Bild in waagerechten und senkrechten Wellen, mit Lichtreflexen auf den Wellenkämmen. Die Regler für Frequenz und Amplitude bestimmen Dichte und Höhe der Wellen in jeder Richtung.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelSinCity</source>
            <translation>Macht das Bild schwarzweiß und lässt nur die Pixel in kräftiger Farbe stehen, die dem gewählten „Farbton“ nahekommen. Wählen Sie als „Farbton“ etwa das Rot eines Kleides oder einer Blüte.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelInvSinCity</source>
            <translation>Verstärkt die Farben des Bildes und macht nur die Pixel grau, die dem gewählten „Farbton“ nahekommen. Mit dem Blau des Himmels als „Farbton“ wird etwa nur der Himmel grau.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTiltFog</source>
            <translation>Legt Nebel im gewählten „Farbton“ über das Bild, der entlang einer gezogenen Linie am dichtesten ist und davon weg abnimmt. „Dichte“ bestimmt, wie dicht, „Breite“, wie weit er reicht.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStars</source>
            <translation>Setzt einen Sternenhimmel über den „Horizont“, am deutlichsten dort, wo der Himmel dunkel ist und der „Himmelfarbe“ nahekommt. „Dichte“ bestimmt die Zahl der Sterne, „Größe“ ihre Größe.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelMoon</source>
            <translation>Setzt einen Mond mit Oberflächenstruktur, Phase und Schein an die „Position“. „Größe“ bestimmt seinen Durchmesser, „Phase“ reicht von zunehmend bis abnehmend.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelCubify</source>
            <translation>Baut das Bild aus einem versetzten Raster kleiner Würfel auf, jeder in der mittleren Farbe des Bildes darunter. „Größe“ bestimmt die Würfelgröße, „Rand“ die Kanten zwischen ihnen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelLensFlare</source>
            <translation>Fügt eine Linsenreflexion hinzu: eine Kette von Lichthöfen und Ringen auf der Linie von der „Lichtquelle“ durch die Bildmitte. „Intensität“ bestimmt, wie hell, „Größe“, wie groß sie sind.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelRain</source>
            <translation>Lässt es regnen: helle, schräge Streifen über dem ganzen Bild. „Dichte“ bestimmt die Menge, „Länge“ und „Richtung“ die Form der Streifen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelRegenbogen</source>
            <translation>Spannt einen Regenbogen um die „Position“ auf. „Intensität“ bestimmt, wie kräftig er leuchtet, „Radius“ und „Breite“ seine Größe.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelBubble</source>
            <translation>Setzt das Bild aus einem gleichmäßigen Raster schattierter Kugeln zusammen, jede so groß, wie das Bild darunter hell ist, und von der „Lichtquelle“ beleuchtet. „Raster“ bestimmt die Größe der Kugeln.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelPainting</source>
            <translation>Zerlegt das Bild in Flächen ähnlicher Farbe, die wie Pinselstriche mit ihrer Mittelfarbe ausgemalt werden. „Pinsel“ bestimmt die Größe der Striche.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelOelbild</source>
            <translation>Malt das Bild in Pinselflächen und beleuchtet es dann von der „Lichtquelle“ als plastisches Relief, wie dick aufgetragene Ölfarbe. „Relief“ bestimmt die Tiefe, „Malweise“, wie grob gemalt wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelMandelbrot</source>
            <translation>Ersetzt das Bild durch eine eingefärbte Darstellung der Mandelbrot-Menge. „Position“ und „Zoom“ wählen den Ausschnitt, „Iterationen“ die Feinheit der Ränder.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelSnow</source>
            <translation>Lässt Schneeflocken in mehreren Ebenen unterschiedlicher Größe über das Bild fallen. „Dichte“ bestimmt die Menge, „Größe“ die Größe der Flocken.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelAirBubbles</source>
            <translation>Lässt von der „Position“ aus Luftblasen aufsteigen und auseinandertreiben wie unter Wasser. „Dichte“ bestimmt die Menge, „Emitter“ den Bereich, aus dem sie kommen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelSoapBubbles</source>
            <translation>Verstreut schillernde Seifenblasen um die „Position“. „Dichte“ bestimmt die Menge, „Größe“ die Größe der Blasen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelPolarLight</source>
            <translation>Lässt Polarlichtvorhänge im gewählten „Farbton“ entlang einer gezogenen Linie am Himmel hängen. „Intensität“ bestimmt ihre Helligkeit, „Höhe“, wie weit sie hinaufreichen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelPopart</source>
            <translation>Wiederholt das Bild als Raster von Kacheln, jede mit eigener Farbgebung und plakativen Tonstufen, im Stil der Pop-Art. „Anzahl“ bestimmt, wie viele Kacheln je Seite entstehen.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelPsycho</source>
            <translation>Dreht den Farbton umso weiter, je heller ein Pixel ist, sodass Helligkeitsverläufe zu schrillen Farbringen werden. „Farbabstand“ bestimmt, wie schnell die Farben wechseln.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelSuperquadric</source>
            <translation>Zeichnet eine weiche weiße Form zwischen Raute, Ellipse und Rechteck auf Schwarz, etwa als Maske für die Ebenenmischung; „Form“ wählt die Gestalt. Berechnet wird der Filter nur über OpenCL, sonst bleibt das Bild unverändert.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixel3dshowz</source>
            <translation>Ein 3D-Filter, den dieses Programm nicht berechnet: Das Bild bleibt unverändert, der Filter aber im Preset erhalten.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixel3dlight</source>
            <translation>Ein 3D-Filter, den dieses Programm nicht berechnet: Das Bild bleibt unverändert, der Filter aber im Preset erhalten.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixel3draytrace</source>
            <translation>Ein 3D-Filter, den dieses Programm nicht berechnet: Das Bild bleibt unverändert, der Filter aber im Preset erhalten.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixel3dstereo</source>
            <translation>Ein 3D-Filter, den dieses Programm nicht berechnet: Das Bild bleibt unverändert, der Filter aber im Preset erhalten.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixel3dfocallength</source>
            <translation>Ein 3D-Filter, den dieses Programm nicht berechnet: Das Bild bleibt unverändert, der Filter aber im Preset erhalten.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixel3ddof</source>
            <translation>Ein 3D-Filter, den dieses Programm nicht berechnet: Das Bild bleibt unverändert, der Filter aber im Preset erhalten.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixel3ddepthfog</source>
            <translation>Ein 3D-Filter, den dieses Programm nicht berechnet: Das Bild bleibt unverändert, der Filter aber im Preset erhalten.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixel3dstructure</source>
            <translation>Ein 3D-Filter, den dieses Programm nicht berechnet: Das Bild bleibt unverändert, der Filter aber im Preset erhalten.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixel3dsnowcover</source>
            <translation>Ein 3D-Filter, den dieses Programm nicht berechnet: Das Bild bleibt unverändert, der Filter aber im Preset erhalten.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelTMintense</source>
            <translation>Hellt jedes Pixel kräftig zu einer Zielhelligkeit auf, feine Details heben es zusätzlich hervor: ein intensiver, plastischer Look. „Intensität“ legt fest, wie hell das Ziel liegt.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelRedEyes</source>
            <translation>Nimmt Rot überall dort auf das Mittel von Grün und Blau zurück, wo es deutlich überwiegt: gegen rote Augen, trifft aber auch andere kräftig rote Stellen. „Korrektur“ bestimmt, wie weit.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelManualRGBpoint</source>
            <translation>Legt Schwarz- und Weißpunkt für Rot, Grün und Blau getrennt fest; so lassen sich auch Farbstiche in Schatten und Lichtern ausgleichen. Je ein dunkler und ein heller Regler pro Kanal bestimmen, welcher Wert schwarz wird und welcher die volle Helligkeit erreicht.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelPolfilter</source>
            <translation>Ahmt die Wirkung eines Polfilters nach, mit satteren Farben, tieferen Mitteltönen und mehr Klarheit; dazu laufen mehrere Filter in fester Folge. „Farbe“ bestimmt die Sättigung, „Details“ die Klarheit.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelWeighedBW</source>
            <translation>Setzt Schwarz- und Weißpunkt automatisch aus dem Tonumfang des Bildes und spreizt die Tonwerte dazwischen. „Spreizung“ bestimmt, wie viel von den äußersten Tönen unbeachtet bleibt und damit, wie kräftig gespreizt wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelNeonLight</source>
            <translation>Lässt alles, was dem gewählten „Farbton“ nahekommt, in dieser Farbe weit ausstrahlend über einem abgedunkelten Bild leuchten, wie Neonröhren bei Nacht. „Stärke“ bestimmt das Leuchten, „Abdunkeln“, wie dunkel das übrige Bild wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelSoftRGBContrast</source>
            <translation>Überlagert jeden Farbkanal mit einer weichgezeichneten Kopie und hellt nach ihrem Verhältnis auf: ein strahlender, leuchtender Look. „Leuchten“ bestimmt die Stärke, „Glättung“, wie weich der Schein ist.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelBokehBlur</source>
            <translation>Zeichnet das Bild mit der Form einer Blendenöffnung weich, sodass helle Lichtpunkte zu sichtbaren Scheiben oder Vielecken werden. „Typ“ wählt die Blendenform, „Unschärfe“, wie stark verwischt wird.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructureTone</source>
            <translation>Überträgt die Farben einer Textur auf das Bild; jedes Pixel behält dabei seine Helligkeit. „Typ“ wählt die Textur, „Winkel“ dreht sie, „Intensität“ bestimmt die Stärke der Tönung; „Schatten“ und „Lichter“ ziehen die dunklen und die hellen Töne zum Mittelgrau und nehmen dem Bild Kontrast.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructureLight</source>
            <translation>Hellt das Bild mit dem farbigen Licht eines Lichtmusters aus einer Textur auf; danach reicht das Ergebnis wieder von Schwarz bis Weiß. „Typ“ wählt das Muster, „Intensität“ seine Stärke, „Position“ verschiebt es; „Farbton“ und „Sättigung“ ändern die Farbe des Lichts.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructureDouble</source>
            <translation>Blendet ein zweites Bild aus einer Textur halbtransparent über das Bild, wie bei einer Doppelbelichtung auf Film; beim ersten Typ ist das zweite Bild das Foto selbst in doppelter Größe. „Typ“ wählt das zweite Bild, „Intensität“, wie stark es durchscheint, „Kontrast“ und „Sättigung“ seinen Kontrast und seine Farbigkeit, „Position“ verschiebt es.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructureDust</source>
            <translation>Verstreut Staub über das Bild, der es darunter abdunkelt oder aufhellt, wie auf einem alten Abzug. „Dichte“ bestimmt die Menge, „Intensität“ reicht von weiß bis schwarz.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructureFilmframe</source>
            <translation>Setzt das Bild in einen Filmrahmen, der darübergelegt und auf seine Größe gedehnt wird. „Typ“ wählt den Rahmen, „Intensität“, wie deutlich er sich abzeichnet.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructureProjection</source>
            <translation>Projiziert das Bild wie ein Projektor auf eine unebene Fläche aus einer Textur: Die Höhen der Fläche verzerren und schattieren es. „Typ“ wählt die Fläche, „Belichtung“, wie deutlich das Bild die Fläche überdeckt, „Perspektive“, wie stark die Höhen es verzerren; „Spiegelung“ stellt das Bild auf den Kopf.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructureVignette</source>
            <translation>Dunkelt das Bild mit einer Vignettentextur ab oder hellt es auf; „Rundung“ biegt ihren Verlauf. „Typ“ wählt die Vignette, „Vignette“ reicht von hell bis dunkel.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelStructureStone</source>
            <translation>Lässt das Bild wie auf Stein gemalt aussehen: Eine Steintextur hellt es stellenweise auf, dunkelt es ab und verschiebt es leicht entlang ihres Reliefs. „Typ“ wählt den Stein, „Feinheit“ die Größe seiner Körnung, „Prägung“, wie stark er das Bild zeichnet, „Unschärfe“, wie weit er es verschiebt; „Winkel“ dreht die Textur, „Position“ verschiebt sie.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelSoftRelief</source>
            <translation>Verwandelt das Bild in ein weich beleuchtetes Relief, angestrahlt von der „Lichtquelle“ und zum gewählten „Farbton“ hin getönt. „Radius“ bestimmt die Weichheit der Formen, „Farbtönung“ die Stärke der Tönung.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelChromaticMove</source>
            <translation>Lässt die Farbkanäle zu den Bildrändern hin auseinanderlaufen wie bei einer chromatischen Aberration. „Beugung“ bestimmt die Stärke, die Regler für Rot, Grün und Blau, wie weit jeder Kanal wandert.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelAddFrame</source>
            <translation>Verkleinert das Bild um das „Zentrum“ und lässt einen schwarzen Rand darum stehen. „Zoom“ reicht von halbiert bis 1:1.</translation>
        </message>
        <message>
            <source>automatischer Schwarz/Weißpunkt</source>
            <translation>Automatischer Schwarz-/Weißpunkt</translation>
        </message>
        <message>
            <source>Helligkeit Kontrast Gamma</source>
            <translation>Helligkeit/Kontrast/Gamma</translation>
        </message>
        <message>
            <source>Farbton Sättigung Belichtung</source>
            <translation>Farbton/Sättigung/Belichtung</translation>
        </message>
        <message>
            <source>Sepia Tönung</source>
            <translation>Sepia-Tönung</translation>
        </message>
        <message>
            <source>Farbton Kantenverstärker</source>
            <translation>Farbton-Kantenverstärker</translation>
        </message>
        <message>
            <source>Schärfen Chrominance (HD)</source>
            <translation>Schärfen Chrominanz (HD)</translation>
        </message>
        <message>
            <source>Schärfen Luminance (HD)</source>
            <translation>Schärfen Luminanz (HD)</translation>
        </message>
        <message>
            <source>Entrauschen Chrominance (HD)</source>
            <translation>Entrauschen Chrominanz (HD)</translation>
        </message>
        <message>
            <source>Entrauschen Luminance (HD)</source>
            <translation>Entrauschen Luminanz (HD)</translation>
        </message>
        <message>
            <source>Histogramm Abgleich</source>
            <translation>Histogrammausgleich</translation>
        </message>
        <message>
            <source>manueller Schwarz/Weißpunkt</source>
            <translation>Manueller Schwarz-/Weißpunkt</translation>
        </message>
        <message>
            <source>Percentile justieren</source>
            <translation>Perzentile anpassen</translation>
        </message>
        <message>
            <source>Bleach Bypass</source>
            <translation>Bleach-Bypass</translation>
        </message>
        <message>
            <source>Farbkanal Gamma</source>
            <translation>Farbkanal-Gamma</translation>
        </message>
        <message>
            <source>C64 Farben</source>
            <translation>C64-Farben</translation>
        </message>
        <message>
            <source>Farbkanal Weichzeichnung</source>
            <translation>Farbkanal-Weichzeichnung</translation>
        </message>
        <message>
            <source>Farbton Weichzeichnung</source>
            <translation>Farbton-Weichzeichnung</translation>
        </message>
        <message>
            <source>Tilt Shift</source>
            <translation>Tilt-Shift</translation>
        </message>
        <message>
            <source>Barock Gemälde</source>
            <translation>Barockgemälde</translation>
        </message>
        <message>
            <source>3D-Depthmap</source>
            <translation>3D-Tiefenkarte</translation>
        </message>
        <message>
            <source>gewogener Schwarz/Weißpunkt</source>
            <translation>Gewichteter Schwarz-/Weißpunkt</translation>
        </message>
        <message>
            <source>Neon Leuchten</source>
            <translation>Neonleuchten</translation>
        </message>
        <message>
            <source>Struktur (Tonung)</source>
            <translation>Struktur (Tönung)</translation>
        </message>
        <message>
            <source>Gamma Korrektur</source>
            <translation>Gammakorrektur</translation>
        </message>
        <message>
            <source>100%</source>
            <translation>100 %</translation>
        </message>
        <message>
            <source>200%</source>
            <translation>200 %</translation>
        </message>
        <message>
            <source>50% grau</source>
            <translation>50 % grau</translation>
        </message>
        <message>
            <source>0%</source>
            <translation>0 %</translation>
        </message>
        <message>
            <source>33%</source>
            <translation>33 %</translation>
        </message>
        <message>
            <source>67%</source>
            <translation>67 %</translation>
        </message>
        <message>
            <source>Gamma Rotanteil</source>
            <translation>Rot-Gamma</translation>
        </message>
        <message>
            <source>Gamma Grünanteil</source>
            <translation>Grün-Gamma</translation>
        </message>
        <message>
            <source>Gamma Blauanteil</source>
            <translation>Blau-Gamma</translation>
        </message>
        <message>
            <source>horizontal Frequenz</source>
            <translation>Horizontale Frequenz</translation>
        </message>
        <message>
            <source>vertikal Frequenz</source>
            <translation>Vertikale Frequenz</translation>
        </message>
        <message>
            <source>horizontal Amplitude</source>
            <translation>Horizontale Amplitude</translation>
        </message>
        <message>
            <source>vertikal Amplitude</source>
            <translation>Vertikale Amplitude</translation>
        </message>
        <message>
            <source>10000%</source>
            <translation>10000 %</translation>
        </message>
        <message>
            <source>50%</source>
            <translation>50 %</translation>
        </message>
        <message>
            <source>Farbtonung</source>
            <translation>Farbtönung</translation>
        </message>
        <message>
            <source>graue Tinte</source>
            <translation>Weiß beimischen</translation>
        </message>
        <message>
            <source>Licht/Schatten färben</source>
            <translation>Sättigung Lichter/Schatten</translation>
        </message>
        <message>
            <source>Lichter färben</source>
            <translation>Sättigung Lichter</translation>
        </message>
        <message>
            <source>Schatten färben</source>
            <translation>Sättigung Schatten</translation>
        </message>
        <message>
            <source>Lichtschärfe</source>
            <translation>Lichtbündelung</translation>
        </message>
        <message>
            <source>chromatische Aberrationen korrigieren</source>
            <translation>Chromatische Aberrationen korrigieren</translation>
        </message>
        <message>
            <source>manueller Weißabgleich</source>
            <translation>Manueller Weißabgleich</translation>
        </message>
        <message>
            <source>kantenerhaltende Weichzeichnung</source>
            <translation>Kantenerhaltende Weichzeichnung</translation>
        </message>
        <message>
            <source>automatischer lokaler Weißabgleich</source>
            <translation>Automatischer lokaler Weißabgleich</translation>
        </message>
        <message>
            <source>gerichtete Weichzeichnung</source>
            <translation>Gerichtete Weichzeichnung</translation>
        </message>
        <message>
            <source>künstlerischer Kantenverstärker</source>
            <translation>Künstlerischer Kantenverstärker</translation>
        </message>
        <message>
            <source>manueller RGB-Punkt</source>
            <translation>Manueller RGB-Punkt</translation>
        </message>
        <message>
            <source>Doppler</source>
            <translation>Kanten verdoppeln</translation>
        </message>
        <message>
            <source>Bubble-Tea</source>
            <translation>Kugelraster</translation>
        </message>
        <message>
            <source>Sin City</source>
            <translation>Eine Farbe behalten</translation>
        </message>
        <message>
            <source>Sin City Invers</source>
            <translation>Eine Farbe entsättigen</translation>
        </message>
        <message>
            <source>geringer</source>
            <translation>schwächer</translation>
        </message>
        <message>
            <source>bleichen</source>
            <translation>ausgebleicht</translation>
        </message>
        <message>
            <source>Neumond</source>
            <translation>abnehmend</translation>
        </message>
        <message>
            <source>solide</source>
            <translation>deckend</translation>
        </message>
        <message>
            <source>gering</source>
            <comment>Radius</comment>
            <translation>klein</translation>
        </message>
        <message>
            <source>hoch</source>
            <comment>Radius</comment>
            <translation>groß</translation>
        </message>
        <message>
            <source>gering</source>
            <comment>Größe</comment>
            <translation>klein</translation>
        </message>
        <message>
            <source>hoch</source>
            <comment>Größe</comment>
            <translation>groß</translation>
        </message>
        <message>
            <source>Folie</source>
            <comment>Transparenz</comment>
            <translation>durchsichtig</translation>
        </message>
        <message>
            <source>gering</source>
            <translation>gering</translation>
        </message>
        <message>
            <source>hoch</source>
            <translation>hoch</translation>
        </message>
        <message>
            <source>Folie</source>
            <translation>Folie</translation>
        </message>
        <message>
            <source>Schärfe</source>
            <translation>Schärfe</translation>
        </message>
        <message>
            <source>scharf</source>
            <translation>scharf</translation>
        </message>
        <message>
            <source>weich</source>
            <translation>weich</translation>
        </message>
        <message>
            <source>Schärfe</source>
            <comment>Schärfe: scharf … weich</comment>
            <translation>Glättung</translation>
        </message>
        <message>
            <source>scharf</source>
            <comment>Schärfe: scharf … weich</comment>
            <translation>schwach</translation>
        </message>
        <message>
            <source>weich</source>
            <comment>Schärfe: scharf … weich</comment>
            <translation>stark</translation>
        </message>
        <message>
            <source>Schärfe</source>
            <comment>Schärfe: fein … grob</comment>
            <translation>Malweise</translation>
        </message>
        <message>
            <source>1:1</source>
            <translation>1:1</translation>
        </message>
        <message>
            <source>fein</source>
            <translation>fein</translation>
        </message>
        <message>
            <source>normal</source>
            <translation>normal</translation>
        </message>
        <message>
            <source>rechts</source>
            <translation>rechts</translation>
        </message>
        <message>
            <source>1:1</source>
            <comment>Feinheit: 1:1 … fein</comment>
            <translation>grob</translation>
        </message>
        <message>
            <source>fein</source>
            <comment>Feinheit: 1:1 … fein</comment>
            <translation>fein</translation>
        </message>
        <message>
            <source>normal</source>
            <comment>Winkel: normal … rechts</comment>
            <translation>ungedreht</translation>
        </message>
        <message>
            <source>rechts</source>
            <comment>Winkel: normal … rechts</comment>
            <translation>umgedreht</translation>
        </message>
        <message>
            <source>Aspekt</source>
            <translation>Seitenverhältnis</translation>
        </message>
        <message>
            <source>tooltip LI StructurePuzzle Feinheit</source>
            <translation>Feinheit von „grob“ bis „fein“ (100 bis 400&#xa0;%).</translation>
        </message>
        <message>
            <source>tooltip LI StructureDust Intensität</source>
            <translation>Intensität von „weiß“ bis „schwarz“ (-100 bis 100&#xa0;%).</translation>
        </message>
        <message>
            <source>tooltip LI StructureStone Winkel</source>
            <translation>Winkel von „ungedreht“ bis „umgedreht“ (0 bis 180 °).</translation>
        </message>
        <message>
            <source>Licht/Schatten anpassen</source>
            <translation>Lichter/Schatten anpassen</translation>
        </message>
        <message>
            <source>0m</source>
            <translation>0 m</translation>
        </message>
        <message>
            <source>50m</source>
            <translation>50 m</translation>
        </message>
    </context>
    <context>
        <name>HDRPresetCombineWindow</name>
        <message>
            <source>PostProcessing Preset A</source>
            <translation>Preset A</translation>
        </message>
        <message>
            <source>tooltip Preset Groupbox A</source>
            <translation>Das erste Preset; seine Operatoren kommen zuerst.</translation>
        </message>
        <message>
            <source>PostProcessing Preset B</source>
            <translation>Preset B</translation>
        </message>
        <message>
            <source>tooltip Preset Groupbox B</source>
            <translation>Das zweite Preset; seine Operatoren folgen denen von A.</translation>
        </message>
        <message>
            <source>tooltip Preset Groupbox Result</source>
            <translation>Die Kombination aus A und B auf dem aktuellen Bild.</translation>
        </message>
        <message>
            <source>HDRPresetCombineWindow Addition</source>
            <translation>&lt;b&gt;Presets kombinieren&lt;/b&gt;&lt;br&gt;Die Operatoren von A, gefolgt von denen von B, werden zu einem neuen Benutzer-Preset.</translation>
        </message>
        <message>
            <source>Kombinieren</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Vergeben sie einen Namen:</source>
            <translation>Vergeben Sie einen Namen:</translation>
        </message>
        <message>
            <source>Voreinstellungen kombinieren</source>
            <translation>Presets kombinieren</translation>
        </message>
    </context>
    <context>
        <name>HDRPresetsDockWidget</name>
        <message>
            <source>Critical error</source>
            <translation>Kritischer Fehler</translation>
        </message>
        <message>
            <source>No post-processing presets found! Please reinstall...</source>
            <translation>Keine Post-Processing-Presets gefunden! Bitte neu installieren...</translation>
        </message>
        <message>
            <source>HDRPresetsDockWidget</source>
            <translation>&lt;b&gt;Presets&lt;/b&gt;&lt;br&gt;Wählen Sie einen Look für das fusionierte Bild; ein Klick auf eine Kachel wendet ihn an.</translation>
        </message>
        <message>
            <source>tooltip Preset Groupbox</source>
            <translation>Klicken, um dieses Preset auf das Bild anzuwenden.</translation>
        </message>
        <message>
            <source>MyPreset</source>
            <translation>MeinPreset</translation>
        </message>
        <message>
            <source>Preset Import Messagetitle</source>
            <translation>Preset-Import</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Voreinstellung kopieren</source>
            <translation>Preset kopieren</translation>
        </message>
        <message>
            <source>Die Voreinstellung konnte nicht kopiert werden.</source>
            <translation>Das Preset konnte nicht kopiert werden.</translation>
        </message>
        <message>
            <source>Die Dateien bleiben, wie sie sind. Wird eine dieser Voreinstellungen über ihre Datei gespeichert, wird vorher gefragt.</source>
            <translation>Die Dateien bleiben, wie sie sind. Wird eines dieser Presets über seine Datei gespeichert, wird vorher gefragt.</translation>
        </message>
    </context>
    <context>
        <name>HDRStyleSelectWindow</name>
        <message>
            <source>Tooltip ColorSelectLabel</source>
            <translation>Klicken oder im Feld ziehen, um die Grundfarbe der Oberfläche zu wählen.</translation>
        </message>
        <message>
            <source>Tooltip ColorLabel</source>
            <translation>Die gewählte Grundfarbe.</translation>
        </message>
        <message>
            <source>Tooltip helles Design</source>
            <translation>Wählt unter hellen Farben; ohne Haken unter dunklen.</translation>
        </message>
        <message>
            <source>Tooltip rundes Design</source>
            <translation>Runde Ecken an Schaltflächen und Rahmen; ohne Haken eckige.</translation>
        </message>
        <message>
            <source>tooltip Übernehmen</source>
            <translation>Die gewählte Farbe und die Ecken für die Oberfläche übernehmen.</translation>
        </message>
        <message>
            <source>tooltip Verwerfen</source>
            <translation>Das Fenster schließen und den bisherigen Stil behalten.</translation>
        </message>
        <message>
            <source>Interface Stil anpassen</source>
            <translation>Oberflächenstil anpassen</translation>
        </message>
        <message>
            <source>helles Design</source>
            <translation>Helles Design</translation>
        </message>
        <message>
            <source>rundes Design</source>
            <translation>Rundes Design</translation>
        </message>
    </context>
    <context>
        <name>HDRPostProcessListWidget</name>
        <message>
            <source>m_pFilterAllAct</source>
            <translation>Alle Kategorien zeigen</translation>
        </message>
        <message>
            <source>m_pFilterEnhanceAct</source>
            <translation>Kantenfilter</translation>
        </message>
        <message>
            <source>m_pFilterGeometryAct</source>
            <translation>Geometriefilter</translation>
        </message>
        <message>
            <source>m_pFilterExposureAct</source>
            <translation>Belichtungsfilter</translation>
        </message>
        <message>
            <source>m_pFilterColorizeAct</source>
            <translation>Farbfilter</translation>
        </message>
        <message>
            <source>m_pFilterSmoothAct</source>
            <translation>Glättungsfilter</translation>
        </message>
        <message>
            <source>m_pFilterArtisticAct</source>
            <translation>Künstlerische Filter</translation>
        </message>
        <message>
            <source>m_pFilterPanoramaAct</source>
            <translation>Nur 360-Grad-Panoramafilter</translation>
        </message>
        <message>
            <source>m_pFilterNoneAct</source>
            <translation>Alle Kategorien ausblenden</translation>
        </message>
    </context>
    <context>
        <name>HDRPostProcessingDockWidget</name>
        <message>
            <source>tooltip Tonemapping groupBox</source>
            <translation>Die Tonemapping-Operatoren des Katalogs.</translation>
        </message>
        <message>
            <source>tooltip Post-Processing Filter groupBox</source>
            <translation>Die Post-Processing-Operatoren des Katalogs, nach Kategorien gefiltert.</translation>
        </message>
        <message>
            <source>tooltip gewählte Filter groupBox</source>
            <translation>Die Filter des aktuellen Presets in der Reihenfolge ihrer Ausführung. Das Kästchen schaltet einen Filter ein oder aus.</translation>
        </message>
        <message>
            <source>tooltip 360 Grad Panorama mode</source>
            <translation>Das Bild setzt sich am linken und rechten Rand fort.</translation>
        </message>
        <message>
            <source>Tooltip Radiusanzeige ein/aus</source>
            <translation>Radius in der Vorschau zeigen oder verbergen.</translation>
        </message>
        <message>
            <source>Expertenmodus Info</source>
            <translation>&lt;b&gt;Expertenmodus&lt;/b&gt;&lt;br&gt;Die Filter des aktuellen Presets. Schalten Sie einen Filter mit seinem Kästchen ein oder aus und ändern Sie seine Werte auf der Seite unter der Liste; die Vorschau folgt jeder Änderung.</translation>
        </message>
        <message>
            <source>Tooltip LayerEffekt SpinBox</source>
            <translation>Deckkraft der Ebene des Operators.</translation>
        </message>
        <message>
            <source>Tooltip SliderButton Texture Select</source>
            <translation>Eine Textur wählen.</translation>
        </message>
        <message>
            <source>Tooltip GeometryButton Select</source>
            <translation>Die Masken dieses Effekts bearbeiten.</translation>
        </message>
        <message>
            <source>Tooltip GeometryButtonCopy Select</source>
            <translation>Alle Masken kopieren.</translation>
        </message>
        <message>
            <source>Tooltip GeometryButtonPaste Select</source>
            <translation>Die kopierten Masken einfügen.</translation>
        </message>
        <message>
            <source>Tooltip GeometryButtonClear Select</source>
            <translation>Alle Masken dieses Effekts entfernen.</translation>
        </message>
        <message>
            <source>360 Grad Panorama mode</source>
            <translation>360-Grad-Panoramamodus</translation>
        </message>
        <message>
            <source>Blendmode Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Blendmode Aufhellen</source>
            <translation>Aufhellen</translation>
        </message>
        <message>
            <source>Blendmode Abdunkeln</source>
            <translation>Abdunkeln</translation>
        </message>
        <message>
            <source>Blendmode Durchschnitt</source>
            <translation>Durchschnitt</translation>
        </message>
        <message>
            <source>Blendmode Multiplizieren</source>
            <translation>Multiplizieren</translation>
        </message>
        <message>
            <source>Blendmode Länge</source>
            <translation>Länge</translation>
        </message>
        <message>
            <source>Blendmode Doppelte Stärke</source>
            <translation>Doppelter Abstand</translation>
        </message>
        <message>
            <source>Blendmode Kubisch</source>
            <translation>Kubisch</translation>
        </message>
        <message>
            <source>Blendmode Euklidisch</source>
            <translation>Euklidisch</translation>
        </message>
        <message>
            <source>Blendmode Überblenden</source>
            <translation>Ineinanderkopieren</translation>
        </message>
        <message>
            <source>Blendmode Differenz</source>
            <translation>Differenz</translation>
        </message>
        <message>
            <source>Blendmode Negation</source>
            <translation>Negation</translation>
        </message>
        <message>
            <source>Blendmode Ausschluss</source>
            <translation>Ausschluss</translation>
        </message>
        <message>
            <source>Blendmode Invers Addieren</source>
            <translation>Invers addieren</translation>
        </message>
        <message>
            <source>Blendmode Negativ Multiplizieren</source>
            <translation>Negativ multiplizieren</translation>
        </message>
        <message>
            <source>Blendmode Weiches Licht</source>
            <translation>Weiches Licht</translation>
        </message>
        <message>
            <source>Blendmode Hartes Licht</source>
            <translation>Hartes Licht</translation>
        </message>
        <message>
            <source>Blendmode Lineares Licht</source>
            <translation>Lineares Licht</translation>
        </message>
        <message>
            <source>Blendmode Strahlendes Licht</source>
            <translation>Strahlendes Licht</translation>
        </message>
        <message>
            <source>Blendmode Lichtpunkt</source>
            <translation>Lichtpunkt</translation>
        </message>
        <message>
            <source>Blendmode Farbig abwedeln</source>
            <translation>Farbig abwedeln</translation>
        </message>
        <message>
            <source>Blendmode Farbig nachbelichten</source>
            <translation>Farbig nachbelichten</translation>
        </message>
        <message>
            <source>Blendmode Linear abwedeln</source>
            <translation>Linear abwedeln</translation>
        </message>
        <message>
            <source>Blendmode Linear nachbelichten</source>
            <translation>Linear nachbelichten</translation>
        </message>
        <message>
            <source>Blendmode Reflektieren</source>
            <translation>Reflektieren</translation>
        </message>
        <message>
            <source>Blendmode Leuchten</source>
            <translation>Leuchten</translation>
        </message>
        <message>
            <source>Blendmode Farbe expandieren</source>
            <translation>Farbe expandieren</translation>
        </message>
        <message>
            <source>Blendmode Farbe komprimieren</source>
            <translation>Farbe komprimieren</translation>
        </message>
        <message>
            <source>Blendmode Harte Mischung</source>
            <translation>Hart mischen</translation>
        </message>
        <message>
            <source>Blendmode Quadratische Division</source>
            <translation>Quadratische Division</translation>
        </message>
        <message>
            <source>Blendmode Phoenix</source>
            <translation>Phoenix</translation>
        </message>
        <message>
            <source>Blendmode Division</source>
            <translation>Division</translation>
        </message>
        <message>
            <source>Post-Processing Filter</source>
            <translation>Post-Processing-Filter</translation>
        </message>
        <message>
            <source>alle gewählten Filter aktivieren</source>
            <translation>Alle gewählten Filter einschalten</translation>
        </message>
        <message>
            <source>alle bis zum selektierten Filter einschalten</source>
            <translation>Alle Filter bis zum gewählten einschalten</translation>
        </message>
        <message>
            <source>nur selektierten Filter einschalten</source>
            <translation>Nur den gewählten Filter einschalten</translation>
        </message>
        <message>
            <source>alle gewählten Filter deaktivieren</source>
            <translation>Alle gewählten Filter ausschalten</translation>
        </message>
        <message>
            <source>alle aktivieren</source>
            <translation>Alle Kategorien zeigen</translation>
        </message>
        <message>
            <source>alle deaktivieren</source>
            <translation>Alle Kategorien ausblenden</translation>
        </message>
        <message>
            <source>gewählte Filter</source>
            <translation>Gewählte Filter</translation>
        </message>
        <message>
            <source>Geometrien einfügen</source>
            <translation>Masken einfügen</translation>
        </message>
        <message>
            <source>Alle Geometrien löschen</source>
            <translation>Alle Masken entfernen</translation>
        </message>
        <message>
            <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
            <translation>Sollen alle Masken aus der Zwischenablage eingefügt werden?</translation>
        </message>
        <message>
            <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
            <translation>Sollen alle Masken dieses Effekts entfernt werden?</translation>
        </message>
        <message>
            <source>künstlerische Filter</source>
            <translation>Künstlerische Filter</translation>
        </message>
        <message>
            <source>keine Parameter verfügbar</source>
            <translation>Keine Parameter verfügbar</translation>
        </message>
    </context>
    <context>
        <name>HDRPPGreyScaleAssistant</name>
        <message>
            <source>tooltip Greyscale Farbton Slider</source>
            <translation>Farbton des Farbfilters der Grauwandlung</translation>
        </message>
        <message>
            <source>tooltip Greyscale Intensity Slider</source>
            <translation>Stärke des Farbfilters der Grauwandlung</translation>
        </message>
        <message>
            <source>Tooltip Farbfilter weiss</source>
            <translation>Kein Farbfilter</translation>
        </message>
        <message>
            <source>Tooltip Farbfilter rot</source>
            <translation>Rotfilter</translation>
        </message>
        <message>
            <source>Tooltip Farbfilter orange</source>
            <translation>Orangefilter</translation>
        </message>
        <message>
            <source>Tooltip Farbfilter gelb</source>
            <translation>Gelbfilter</translation>
        </message>
        <message>
            <source>Tooltip Farbfilter grun</source>
            <translation>Grünfilter</translation>
        </message>
        <message>
            <source>Tooltip Farbfilter cyan</source>
            <translation>Cyanfilter</translation>
        </message>
        <message>
            <source>Tooltip Farbfilter blau</source>
            <translation>Blaufilter</translation>
        </message>
        <message>
            <source>Tooltip Farbfilter violett</source>
            <translation>Violettfilter</translation>
        </message>
    </context>
    <context>
        <name>HDRPPFilmTypeAssistant</name>
        <message>
            <source>Tooltip Filmtyp</source>
            <translation>Gibt dem Bild die Anmutung eines Films</translation>
        </message>
        <message>
            <source>Tooltip Filmtyp PreButton</source>
            <translation>Filmtyp vor den Filtern anwenden</translation>
        </message>
        <message>
            <source>Tooltip Filmtyp PostButton</source>
            <translation>Filmtyp nach den Filtern anwenden</translation>
        </message>
        <message>
            <source>tooltip Filmtype Intensity Slider</source>
            <translation>Wie stark der Filmtyp wirkt</translation>
        </message>
        <message>
            <source>tooltip Filmtype Graining Slider</source>
            <translation>Stärke der Filmkörnung</translation>
        </message>
    </context>
    <context>
        <name>HDRPPLightingMoodAssistant</name>
        <message>
            <source>tooltip Lichtwirkung im Tonemapping</source>
            <translation>Wie stark das Tonemapping auf das Bild wirkt</translation>
        </message>
        <message>
            <source>tooltip Lichtwirkung Tageslicht</source>
            <translation>Tonemapping einfach angewandt</translation>
        </message>
        <message>
            <source>tooltip Lichtwirkung Dämmerung</source>
            <translation>Tonemapping zweifach angewandt</translation>
        </message>
        <message>
            <source>tooltip Lichtwirkung Nacht</source>
            <translation>Tonemapping dreifach angewandt</translation>
        </message>
    </context>
    <context>
        <name>HDRPPStructureAssistant</name>
        <message>
            <source>tooltip Struktur-Assistent</source>
            <translation>Gewichtet die Strukturen einer Szene</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ Zero</source>
            <translation>Alle Gewichte auf 0 %</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ Full</source>
            <translation>Alle Gewichte auf 100 %</translation>
        </message>
        <message>
            <source>tooltip Struktur anzeigen</source>
            <translation>Erkannte Strukturen anzeigen</translation>
        </message>
        <message>
            <source>tooltip Struktur Slider</source>
            <translation>Gewicht dieser Struktur</translation>
        </message>
        <message>
            <source>tooltip Struktur Glättung Slider</source>
            <translation>Glättung der Strukturerkennung</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ keiner</source>
            <translation>Kein Strukturtyp</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ Landschaft</source>
            <translation>Wiese oder Landschaft</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ Altstadt</source>
            <translation>Altstadt</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ Strand</source>
            <translation>Strand</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ Blumen</source>
            <translation>Blumen</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ Wald</source>
            <translation>Wald</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ Wüste</source>
            <translation>Wüste</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ Schneeberge</source>
            <translation>Schneeberge</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ Schärfe</source>
            <translation>Schärfe</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ Helligkeit</source>
            <translation>Helligkeit</translation>
        </message>
        <message>
            <source>tooltip Struktur Typ Farbe</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>gringe Farbe</source>
            <translation>blasse Farbe</translation>
        </message>
        <message>
            <source>0%</source>
            <translation>0 %</translation>
        </message>
        <message>
            <source>100%</source>
            <translation>100 %</translation>
        </message>
    </context>
    <context>
        <name>HDRPPOptimizerAssistant</name>
        <message>
            <source>tooltip Optimierungs-Assistent</source>
            <translation>Optimale Werte für Rauschen, Tonwert, Klarheit, Farbe und Schärfe</translation>
        </message>
        <message>
            <source>optimale Dynamik</source>
            <translation>optimale Farbdynamik</translation>
        </message>
        <message>
            <source>Alle abschalten</source>
            <translation>Alle deaktivieren</translation>
        </message>
        <message>
            <source>tooltip Optimize Alle aktivieren</source>
            <translation>Alle Optimierungen einschalten</translation>
        </message>
        <message>
            <source>tooltip Optimize Alles abschalten</source>
            <translation>Alle Optimierungen ausschalten</translation>
        </message>
        <message>
            <source>tooltip Gamma Optimal</source>
            <translation>Optimales Gamma</translation>
        </message>
        <message>
            <source>tooltip Entrauschen Optimal</source>
            <translation>Optimale Entrauschung</translation>
        </message>
        <message>
            <source>tooltip Entrauschen Slider</source>
            <translation>Entrauschung schwächer oder stärker</translation>
        </message>
        <message>
            <source>tooltip Tonwert Optimal</source>
            <translation>Optimaler Tonwert</translation>
        </message>
        <message>
            <source>tooltip Gamma Slider</source>
            <translation>Tonwert dunkler oder heller</translation>
        </message>
        <message>
            <source>tooltip Klarheit Optimal</source>
            <translation>Optimale Klarheit</translation>
        </message>
        <message>
            <source>tooltip Klarheit Slider</source>
            <translation>Klarheit schwächer oder stärker</translation>
        </message>
        <message>
            <source>tooltip Farbdynamik Optimal</source>
            <translation>Optimale Farbdynamik</translation>
        </message>
        <message>
            <source>tooltip Farbdynamik Slider</source>
            <translation>Farbdynamik geringer oder höher</translation>
        </message>
        <message>
            <source>tooltip Schärfen Optimal</source>
            <translation>Optimale Schärfe</translation>
        </message>
        <message>
            <source>tooltip Schärfen Slider</source>
            <translation>Schärfe geringer oder höher</translation>
        </message>
    </context>
    <context>
        <name>HDRPPStencilAssistant</name>
        <message>
            <source>tooltip Korrekturfenster Öffnen</source>
            <translation>Öffnet den Kopierstempel auf dem aktuellen Ergebnis, um Kratzer und Sensorverunreinigungen zu entfernen</translation>
        </message>
        <message>
            <source>tooltip Stencil an/aus</source>
            <translation>Die Korrekturen des Kopierstempels auf das Ergebnis anwenden oder nicht</translation>
        </message>
        <message>
            <source>tooltip Kratzer &amp; Sensorfehler</source>
            <translation>Korrektur von Kratzern und Sensorverunreinigungen</translation>
        </message>
        <message>
            <source>Korrekturfenster Öffnen</source>
            <translation>Korrekturfenster öffnen</translation>
        </message>
    </context>
    <context>
        <name>HDRPPEmotionAssistant</name>
        <message>
            <source>tooltip Emotions-Assistent</source>
            <translation>Gibt dem Bild eine Stimmung: einen Regler zu einer seiner beiden Stimmungen schieben oder ein Stimmungs-Preset wählen</translation>
        </message>
        <message>
            <source>Tooltip Emotion Combobox</source>
            <translation>Stimmungs-Presets</translation>
        </message>
        <message>
            <source>tooltip Emotion ResetButton</source>
            <translation>Zurück zur neutralen Stimmung</translation>
        </message>
        <message>
            <source>tooltip EmotionButton</source>
            <translation>Schiebt den Regler einen Schritt zu dieser Stimmung</translation>
        </message>
        <message>
            <source>tooltip Season Slider</source>
            <translation>Von winterlich bis sommerlich: Farbtemperatur und Farbigkeit</translation>
        </message>
        <message>
            <source>tooltip Dream Slider</source>
            <translation>Von verträumt bis dramatisch: Weichheit und Kontrast</translation>
        </message>
        <message>
            <source>tooltip Cool Slider</source>
            <translation>Von kühl bis feurig: Farbigkeit und Wärme</translation>
        </message>
        <message>
            <source>tooltip Happyness Slider</source>
            <translation>Von trist bis glamourös: Helligkeit und Farbigkeit</translation>
        </message>
        <message>
            <source>tooltip Secret Slider</source>
            <translation>Von geheimnisvoll bis sanft: Tiefe der Schatten</translation>
        </message>
        <message>
            <source>tooltip Focus Slider</source>
            <translation>Von diffus bis fokussiert: Schärfe</translation>
        </message>
        <message>
            <source>tooltip Age Slider</source>
            <translation>Von nostalgisch bis modern: Filmkorn, Wärme und Farbigkeit</translation>
        </message>
        <message>
            <source>tooltip Emotion Decrease</source>
            <translation>Schwächt die Stimmung ab</translation>
        </message>
        <message>
            <source>tooltip Emotion Random</source>
            <translation>Eine zufällige Stimmung</translation>
        </message>
        <message>
            <source>tooltip Emotion Increase</source>
            <translation>Verstärkt die Stimmung</translation>
        </message>
        <message>
            <source>EM Preset: neutral</source>
            <translation>Neutral</translation>
        </message>
        <message>
            <source>EM Preset: sommerlich &amp; glamour</source>
            <translation>Sommerlich &amp; glamourös</translation>
        </message>
        <message>
            <source>EM Preset: geheimnisvoll &amp; dramatisch</source>
            <translation>Geheimnisvoll &amp; dramatisch</translation>
        </message>
        <message>
            <source>EM Preset: verträumt &amp; alt</source>
            <translation>Verträumt &amp; nostalgisch</translation>
        </message>
        <message>
            <source>EM Preset: glamour &amp; sanft</source>
            <translation>Glamourös &amp; sanft</translation>
        </message>
        <message>
            <source>EM Preset: winterlich &amp; dramatisch</source>
            <translation>Winterlich &amp; dramatisch</translation>
        </message>
        <message>
            <source>EM Preset: modern &amp; verträumt</source>
            <translation>Modern &amp; verträumt</translation>
        </message>
        <message>
            <source>EM Preset: alt &amp; geheimnisvoll</source>
            <translation>Nostalgisch &amp; geheimnisvoll</translation>
        </message>
        <message>
            <source>EM Preset: dramatisch &amp; trist</source>
            <translation>Dramatisch &amp; trist</translation>
        </message>
        <message>
            <source>EM Preset: sanft &amp; konzentriert</source>
            <translation>Sanft &amp; fokussiert</translation>
        </message>
        <message>
            <source>EM Preset: abschweifend &amp; geheimnisvoll</source>
            <translation>Diffus &amp; geheimnisvoll</translation>
        </message>
        <message>
            <source>EM Preset: geheimnisvoll &amp; verträumt</source>
            <translation>Geheimnisvoll &amp; verträumt</translation>
        </message>
        <message>
            <source>EM Preset: aufgebracht &amp; dramatisch</source>
            <translation>Feurig &amp; dramatisch</translation>
        </message>
        <message>
            <source>EM Preset: sommerlich &amp; cool</source>
            <translation>Sommerlich &amp; kühl</translation>
        </message>
        <message>
            <source>EM Preset: verträumt &amp; sommerlich</source>
            <translation>Verträumt &amp; sommerlich</translation>
        </message>
        <message>
            <source>EM Preset: modern &amp; trist</source>
            <translation>Modern &amp; trist</translation>
        </message>
        <message>
            <source>EM Preset: trist &amp; winterlich</source>
            <translation>Trist &amp; winterlich</translation>
        </message>
        <message>
            <source>EM Preset: cool &amp; glamour</source>
            <translation>Kühl &amp; glamourös</translation>
        </message>
        <message>
            <source>EM Preset: abschweifend &amp; verträumt</source>
            <translation>Diffus &amp; verträumt</translation>
        </message>
        <message>
            <source>EM Preset: dramatisch &amp; alt</source>
            <translation>Dramatisch &amp; nostalgisch</translation>
        </message>
        <message>
            <source>EM Preset: verträumt &amp; abschweifend</source>
            <translation>Verträumt &amp; diffus</translation>
        </message>
        <message>
            <source>Random</source>
            <translation>Zufall</translation>
        </message>
        <message>
            <source>cool</source>
            <translation>kühl</translation>
        </message>
        <message>
            <source>aufgebracht</source>
            <translation>feurig</translation>
        </message>
        <message>
            <source>glamour</source>
            <translation>glamourös</translation>
        </message>
        <message>
            <source>abschweifend</source>
            <translation>diffus</translation>
        </message>
        <message>
            <source>konzentriert</source>
            <translation>fokussiert</translation>
        </message>
        <message>
            <source>alt</source>
            <translation>nostalgisch</translation>
        </message>
    </context>
    <context>
        <name>_QListWidget</name>
        <message>
            <source>m_pFilterAllActivateAct</source>
            <translation>Alle einschalten</translation>
        </message>
        <message>
            <source>m_pFilterAllToggleAct</source>
            <translation>Alle bis hier einschalten</translation>
        </message>
        <message>
            <source>m_pFilterAllSingleAct</source>
            <translation>Nur diesen einschalten</translation>
        </message>
        <message>
            <source>m_pFilterAllDeactivateAct</source>
            <translation>Alle ausschalten</translation>
        </message>
        <message>
            <source>aktivieren</source>
            <translation>Einschalten</translation>
        </message>
        <message>
            <source>deaktivieren</source>
            <translation>Ausschalten</translation>
        </message>
        <message>
            <source>kopieren</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>zurücksetzen</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>zum Listenanfang</source>
            <translation>Zum Listenanfang</translation>
        </message>
        <message>
            <source>zum Listenende</source>
            <translation>Zum Listenende</translation>
        </message>
        <message>
            <source>entfernen</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>alle entfernen</source>
            <translation>Alle entfernen</translation>
        </message>
    </context>
    <context>
        <name>HDRRAWDevelopmentWindow</name>
        <message>
            <source>Das geöffnete Bild bleibt, wie es ist, im Farbraum seiner Bilddateien (meist sRGB).</source>
            <translation>Das geöffnete Bild bleibt, wie es ist, im Farbraum seiner Bilddateien (meist sRGB).</translation>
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
            <source>HDRRAWDevelopmentWindow Topic</source>
            <translation>&lt;h3&gt;RAW-Entwicklung&lt;/h3&gt;</translation>
        </message>
        <message>
            <source>HDRRAWDevelopmentWindow VERSION_ZIZIZODORA</source>
            <translation>&lt;p&gt;Legen Sie fest, wie geladene Bilder vorbereitet werden: Farbraum, Weißabgleich, Entrauschen, Ausrichtung und Geisterbildkorrektur. Die Einstellungen gelten für jede danach geladene Belichtungsreihe.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>ImageType</source>
            <translation>Bildtyp</translation>
        </message>
        <message>
            <source>Interpolation S-Kurve</source>
            <translation>S-Kurve</translation>
        </message>
        <message>
            <source>Interpolation S-Kurve kubisch</source>
            <translation>S-Kurve kubisch</translation>
        </message>
        <message>
            <source>Interpolation S-Kurve quadratisch</source>
            <translation>S-Kurve quadratisch</translation>
        </message>
        <message>
            <source>Interpolation keine</source>
            <translation>keine Interpolation</translation>
        </message>
        <message>
            <source>Interpolation kubisch</source>
            <translation>kubisch</translation>
        </message>
        <message>
            <source>Interpolation linear</source>
            <translation>linear</translation>
        </message>
        <message>
            <source>Interpolation quadratisch</source>
            <translation>quadratisch</translation>
        </message>
        <message>
            <source>RAW Align Genauigkeit Slider</source>
            <translation>Genauigkeit der Ausrichtung</translation>
        </message>
        <message>
            <source>RAW Align Ghosting/Details</source>
            <translation>Bewegte Teile, Scherung und Drehung korrigieren</translation>
        </message>
        <message>
            <source>RAW Align Mikrodetails</source>
            <translation>Kleinste Verschiebungen korrigieren</translation>
        </message>
        <message>
            <source>RAW Align Rotate</source>
            <translation>Eine gedrehte Kamera korrigieren</translation>
        </message>
        <message>
            <source>RAW Align Suchradius Slider</source>
            <translation>Wie weit die Ausrichtung sucht</translation>
        </message>
        <message>
            <source>RAW Align Verschiebung</source>
            <translation>Eine verschobene Kamera korrigieren</translation>
        </message>
        <message>
            <source>RAW Align Zoom</source>
            <translation>Einen veränderten Zoom korrigieren</translation>
        </message>
        <message>
            <source>RAW Alignment Groupbox</source>
            <translation>Die Belichtungen aneinander ausrichten</translation>
        </message>
        <message>
            <source>RAW Bestätigen</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>RAW DeGhost Groupbox</source>
            <translation>Geisterbilder bewegter Objekte entfernen</translation>
        </message>
        <message>
            <source>RAW DeGhost Slider Schärfe</source>
            <translation>Stärke der Geisterbildkorrektur</translation>
        </message>
        <message>
            <source>RAW DeNoise Groupbox</source>
            <translation>Das Rauschen der Belichtungen verringern</translation>
        </message>
        <message>
            <source>RAW DeNoise HotPixel</source>
            <translation>Hotpixel entfernen</translation>
        </message>
        <message>
            <source>RAW DeNoise Slider Schärfe</source>
            <translation>Stärke des Entrauschens</translation>
        </message>
        <message>
            <source>RAW DeNoise dunklere Bilder</source>
            <translation>Dunkle Bilder stärker entrauschen</translation>
        </message>
        <message>
            <source>RAW Farbraum</source>
            <translation>Farbraum der vorbereiteten Bilder</translation>
        </message>
        <message>
            <source>RAW Farbraum Groupbox</source>
            <translation>Die Bilder in einen Farbraum umwandeln</translation>
        </message>
        <message>
            <source>RAW Optimize Belichtung optimieren</source>
            <translation>Die Belichtungsabstände optimieren</translation>
        </message>
        <message>
            <source>RAW Optimize Darkgrey</source>
            <translation>Dunkle Bereiche farblich optimieren</translation>
        </message>
        <message>
            <source>RAW Optimize Groupbox</source>
            <translation>Die Belichtungen optimieren</translation>
        </message>
        <message>
            <source>RAW Skalierung Groupbox</source>
            <translation>Die geladenen Bilder skalieren</translation>
        </message>
        <message>
            <source>RAW Skalierung Methode</source>
            <translation>Skalierungsmethode</translation>
        </message>
        <message>
            <source>RAW Skalierung Spinbox</source>
            <translation>Größe in Prozent der Bildfläche</translation>
        </message>
        <message>
            <source>RAW WhiteBalance Groupbox</source>
            <translation>Einen Weißabgleich anwenden</translation>
        </message>
        <message>
            <source>RAW WhiteBalance Listbox</source>
            <translation>Lichtquelle der Aufnahme</translation>
        </message>
        <message>
            <source>RAW WhiteBalance Temperatur Slider</source>
            <translation>Farbtemperatur in Kelvin</translation>
        </message>
        <message>
            <source>RAW auf Standardwerte zurücksetzen</source>
            <translation>Auf Standardwerte zurücksetzen</translation>
        </message>
        <message>
            <source>RAW automatischer Beschnitt</source>
            <translation>Ausgerichtete Bilder automatisch beschneiden</translation>
        </message>
        <message>
            <source>RAW genetischer Algorithmus</source>
            <translation>Den genetischen Algorithmus verwenden</translation>
        </message>
        <message>
            <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
            <translation>Ausrichtungsartefakte reduzieren</translation>
        </message>
        <message>
            <source>Tooltip Align Quality Ultra</source>
            <translation>Ausrichtungsqualität ultra</translation>
        </message>
        <message>
            <source>Tooltip Align Quality high</source>
            <translation>Hohe Ausrichtungsqualität</translation>
        </message>
        <message>
            <source>Tooltip Align Quality low</source>
            <translation>Schnelle Ausrichtung</translation>
        </message>
        <message>
            <source>Tooltip Align Quality normal</source>
            <translation>Normale Ausrichtungsqualität</translation>
        </message>
        <message>
            <source>Tooltip DeNoise Quality hoch</source>
            <translation>Hohe Entrauschqualität</translation>
        </message>
        <message>
            <source>Tooltip DeNoise Quality normal</source>
            <translation>Normale Entrauschqualität</translation>
        </message>
        <message>
            <source>Tooltip DeNoise Quality ultra</source>
            <translation>Entrauschqualität ultra</translation>
        </message>
        <message>
            <source>Tooltip Fenster immer anzeigen</source>
            <translation>Dieses Fenster vor jeder neuen Belichtungsreihe anzeigen</translation>
        </message>
        <message>
            <source>Tooltip Groupbox ImageType</source>
            <translation>Art der Aufnahme</translation>
        </message>
        <message>
            <source>Tooltip ImageType Architektur</source>
            <translation>Architektur</translation>
        </message>
        <message>
            <source>Tooltip ImageType Botanik</source>
            <translation>Botanik</translation>
        </message>
        <message>
            <source>Tooltip ImageType Gewaesser</source>
            <translation>Gewässer</translation>
        </message>
        <message>
            <source>Tooltip ImageType Innenaufnahmen</source>
            <translation>Innenaufnahmen</translation>
        </message>
        <message>
            <source>Tooltip ImageType Landschaft</source>
            <translation>Landschaft</translation>
        </message>
        <message>
            <source>Tooltip ImageType Makroaufnahme</source>
            <translation>Makroaufnahme</translation>
        </message>
        <message>
            <source>Tooltip ImageType Nachtaufnahme</source>
            <translation>Nachtaufnahme</translation>
        </message>
        <message>
            <source>Tooltip ImageType Portrait</source>
            <translation>Porträt</translation>
        </message>
        <message>
            <source>Tooltip ImageType alteGewölbe</source>
            <translation>Alte Gewölbe</translation>
        </message>
        <message>
            <source>panorama checkbox</source>
            <translation>360°-Panorama</translation>
        </message>
        <message>
            <source>tooltip panorama checkbox</source>
            <translation>Ein 360°-Panorama zusammenfügen</translation>
        </message>
        <message>
            <source>tooltip use local MTB</source>
            <translation>Lokale Geisterbild-Masken verwenden</translation>
        </message>
        <message>
            <source>use local MTB</source>
            <translation>Lokale Geisterbild-Masken verwenden</translation>
        </message>
        <message>
            <source>1st order BSpline</source>
            <translation>B-Spline 1. Ordnung</translation>
        </message>
        <message>
            <source>cubic</source>
            <translation>bikubisch</translation>
        </message>
        <message>
            <source>cubic bspline</source>
            <translation>kubischer B-Spline</translation>
        </message>
        <message>
            <source>sinc filter</source>
            <translation>Lanczos (Sinc)</translation>
        </message>
        <message>
            <source>automatisch</source>
            <translation>Automatisch</translation>
        </message>
        <message>
            <source>bedeckter Himmel</source>
            <translation>Bedeckter Himmel</translation>
        </message>
        <message>
            <source>dunkle Bilder stärker entrauschen</source>
            <translation>Dunkle Bilder stärker entrauschen</translation>
        </message>
        <message>
            <source>dunkle Bereiche farblich optimieren</source>
            <translation>Dunkle Bereiche farblich optimieren</translation>
        </message>
        <message>
            <source>automatischer Beschnitt ausgerichteter Bilder</source>
            <translation>Automatischer Beschnitt ausgerichteter Bilder</translation>
        </message>
        <message>
            <source>genetischen Algorithmus verwenden</source>
            <translation>Genetischen Algorithmus verwenden</translation>
        </message>
        <message>
            <source>Bewegung/ Scherung/ Drehung korrigieren</source>
            <translation>Bewegung/Scherung/Drehung korrigieren</translation>
        </message>
    </context>
    <context>
        <name>HDRAboutWindow</name>
        <message>
            <source>About Groupbox Credits</source>
            <translation>Danksagung</translation>
        </message>
        <message>
            <source>About Groupbox License</source>
            <translation>Lizenz</translation>
        </message>
        <message>
            <source>About Groupbox Version</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>About License Liste</source>
            <translation>Dieses Programm ist seinem Benutzer zur privaten und gewerblichen Nutzung lizenziert. Die Weitergabe des Programms ist nicht gestattet.</translation>
        </message>
        <message>
            <source>About copyright text &amp; links</source>
            <translation>Copyright © HDR-Lumivo-Team. Alle Rechte vorbehalten.&lt;br/&gt;Homepage: &lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;</translation>
        </message>
        <message>
            <source>About credits Liste</source>
            <translation>Bildeingabe: FreeImage sowie libjpeg, libtiff, OpenEXR.&lt;br/&gt;Oberfläche: das Qt-Toolkit.&lt;br/&gt;Berechnung auf Grafikkarten: OpenCL.&lt;br/&gt;Symbole: der Silk-Symbolsatz.</translation>
        </message>
        <message>
            <source>About verlassen</source>
            <translation>Über-Fenster schließen</translation>
        </message>
    </context>
    <context>
        <name>HDRStatisticWindow</name>
        <message>
            <source>Statistic Exit</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Statistic Window Title</source>
            <translation>Statistik</translation>
        </message>
        <message>
            <source>tooltip StatistikWindow verlassen</source>
            <translation>Statistikfenster schließen</translation>
        </message>
    </context>
    <context>
        <name>HDROptionsWindow</name>
        <message>
            <source>BundleIndentifier nicht gefuneden</source>
            <translation>Bundle-Kennung nicht gefunden</translation>
        </message>
        <message>
            <source>EXTERNAL_EDITOR</source>
            <translation>Das Programm, das das Ergebnisbild öffnet</translation>
        </message>
        <message>
            <source>Einstellungen Abbrechen</source>
            <translation>Änderungen verwerfen</translation>
        </message>
        <message>
            <source>Einstellungen Bestätigen</source>
            <translation>Einstellungen übernehmen und schließen</translation>
        </message>
        <message>
            <source>Einstellungen Übernehmen</source>
            <translation>Einstellungen übernehmen</translation>
        </message>
        <message>
            <source>Groupbox Previewgröße</source>
            <translation>Vorschaugröße</translation>
        </message>
        <message>
            <source>Groupbox ToolTips</source>
            <translation>Tooltips</translation>
        </message>
        <message>
            <source>HDROptionsWindow Berechnung</source>
            <translation>&lt;h3&gt;Berechnung&lt;/h3&gt;&lt;p&gt;Einstellungen der Berechnung.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>HDROptionsWindow Programm</source>
            <translation>&lt;h3&gt;Einstellungen&lt;/h3&gt;&lt;p&gt;Standardordner für Projekte, Belichtungsreihen, Einzelbilder und Ergebnisse, der externe Bildbearbeiter und die Anzeigesprache.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>PATH_PROJECTS</source>
            <translation>Standardordner für Projekte</translation>
        </message>
        <message>
            <source>PATH_RESULTS</source>
            <translation>Standardordner für Ergebnisbilder</translation>
        </message>
        <message>
            <source>PATH_SERIES</source>
            <translation>Standardordner für Belichtungsreihen</translation>
        </message>
        <message>
            <source>PATH_SINGLE</source>
            <translation>Standardordner für Einzelbilder</translation>
        </message>
        <message>
            <source>ToolTips Aktivieren</source>
            <translation>Tooltips anzeigen</translation>
        </message>
        <message>
            <source>ToolTips aktivieren/deaktivieren</source>
            <translation>Tooltips ein- oder ausschalten</translation>
        </message>
        <message>
            <source>Tooltip 1:1 Pixel</source>
            <translation>Vorschau in den Pixeln des Bildes</translation>
        </message>
        <message>
            <source>Tooltip Abtastrate low</source>
            <translation>Abtastrate</translation>
        </message>
        <message>
            <source>Tooltip HDR Gamma View</source>
            <translation>HDR-Gamma in der Bildanzeige verwenden</translation>
        </message>
        <message>
            <source>Tooltip HDR Gamma Wert</source>
            <translation>Gamma von Fließkomma-Ergebnissen</translation>
        </message>
        <message>
            <source>Tooltip HDR Preview Size</source>
            <translation>Größe der Vorschau in Megapixeln</translation>
        </message>
        <message>
            <source>Tooltip Options m_pTM3dRSlider</source>
            <translation>Anzahl der Tonemapping-Iterationen</translation>
        </message>
        <message>
            <source>Tooltip Projektkompression</source>
            <translation>Kompression der Projektdateien</translation>
        </message>
        <message>
            <source>Tooltip Schnell</source>
            <translation>Schnelle Vorschau</translation>
        </message>
        <message>
            <source>Tooltip Undo in Projekten speichern</source>
            <translation>Undo-Stufen in gespeicherten Projekten behalten</translation>
        </message>
        <message>
            <source>Tooltip UndoSafetySpeicherplatz</source>
            <translation>Freier Speicherplatz, den Undo-Daten immer übrig lassen</translation>
        </message>
        <message>
            <source>Warnung CalcOptions</source>
            <translation>Diese Einstellungen verändern die Rechenzeiten erheblich.</translation>
        </message>
        <message>
            <source>m_pBlurModeComboBox</source>
            <translation>Glättung der Zusammenführung</translation>
        </message>
        <message>
            <source>m_pLuminanceBSlider</source>
            <translation>Gewicht von Blau</translation>
        </message>
        <message>
            <source>m_pLuminanceColorLabel</source>
            <translation>Farbkreis</translation>
        </message>
        <message>
            <source>m_pLuminanceGSlider</source>
            <translation>Gewicht von Grün</translation>
        </message>
        <message>
            <source>m_pLuminanceGrayLabel</source>
            <translation>Farbkreis in Grau</translation>
        </message>
        <message>
            <source>m_pLuminancePresetsComboBox</source>
            <translation>Luminanzgewichte</translation>
        </message>
        <message>
            <source>m_pLuminanceRSlider</source>
            <translation>Gewicht von Rot</translation>
        </message>
        <message>
            <source>m_pOptimizeLabel</source>
            <translation>Belichtungskurve</translation>
        </message>
        <message>
            <source>m_pOptimizeSlider</source>
            <translation>Belichtungskurve</translation>
        </message>
        <message>
            <source>m_pQualityLabel</source>
            <translation>Form des Kernels</translation>
        </message>
        <message>
            <source>m_pQualitySlider</source>
            <translation>Berechnungsqualität</translation>
        </message>
        <message>
            <source>m_pSuperquadricSlider</source>
            <translation>Superquadrik-Exponent</translation>
        </message>
        <message>
            <source>tooltip m_pUndoMaxAmount</source>
            <translation>Höchstzahl gespeicherter Undo-Stufen</translation>
        </message>
        <message>
            <source>OpenCL aktivieren/deaktivieren</source>
            <translation>OpenCL ein- oder ausschalten</translation>
        </message>
        <message>
            <source>OpenCL verwenden</source>
            <translation>OpenCL nutzen</translation>
        </message>
        <message>
            <source>OpenCL nicht verfügbar</source>
            <translation>OpenCL steht nicht zur Verfügung</translation>
        </message>
        <message>
            <source>English GB</source>
            <translation>Englisch GB</translation>
        </message>
        <message>
            <source>English US</source>
            <translation>Englisch US</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Französisch</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italienisch</translation>
        </message>
        <message>
            <source>Espanol</source>
            <translation>Spanisch</translation>
        </message>
        <message>
            <source>GPU Beschleunigung</source>
            <translation>GPU-Beschleunigung</translation>
        </message>
        <message>
            <source>HDR Gamma-Wert</source>
            <translation>HDR-Gamma-Wert</translation>
        </message>
        <message>
            <source>HDR Optionen</source>
            <translation>HDR-Optionen</translation>
        </message>
        <message>
            <source>Gamma Optionen</source>
            <translation>Gamma-Optionen</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Previewgröße</source>
            <translation>Vorschaugröße</translation>
        </message>
        <message>
            <source>Tonemapping Optionen</source>
            <translation>Tonemapping-Optionen</translation>
        </message>
        <message>
            <source>Undo Stufen in Projekten speichern</source>
            <translation>Undo-Stufen in Projekten speichern</translation>
        </message>
        <message>
            <source>Voreinstellungen</source>
            <translation>Presets</translation>
        </message>
        <message>
            <source>maximale Undo-Stufen</source>
            <translation>Maximale Undo-Stufen</translation>
        </message>
        <message>
            <source>minimal freier Speicherplatz</source>
            <translation>Minimaler freier Speicherplatz</translation>
        </message>
    </context>
    <context>
        <name>HDRBenchmarkWindow</name>
        <message>
            <source>Benchmark Exit</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Benchmark Window Title</source>
            <translation>Benchmark</translation>
        </message>
        <message>
            <source>tooltip BenchnarkWindow verlassen</source>
            <translation>Benchmarkfenster schließen</translation>
        </message>
    </context>
    <context>
        <name>HDRBatchExposureWidget</name>
        <message>
            <source>gefundene Belichtungsreihe</source>
            <translation>Im Ordner gefundene Belichtungsreihe. Abwählen, um sie bei der Stapelverarbeitung auszulassen; Rechtsklick für mehr.</translation>
        </message>
        <message>
            <source>gefundene Belichtungsreihe Browser</source>
            <translation>Im Ordner gefundene Belichtungsreihe. Rechtsklick und „Als Projekt öffnen“ lädt sie.</translation>
        </message>
        <message>
            <source>Post Processing</source>
            <translation>Post-Processing</translation>
        </message>
        <message>
            <source>HDR Berechnung</source>
            <translation>HDR-Berechnung</translation>
        </message>
    </context>
    <context>
        <name>Statistic</name>
        <message>
            <source>About Fenster angezeigt</source>
            <translation>Über-Fenster angezeigt</translation>
        </message>
        <message>
            <source>Updatepage aufgerufen</source>
            <translation>Aktualisierungsseite aufgerufen</translation>
        </message>
        <message>
            <source>An Externe Programme übertragene Bilddateien</source>
            <translation>An externe Programme übertragene Bilddateien</translation>
        </message>
        <message>
            <source>Gesicherte Wiederherstellungspunkte</source>
            <translation>Gesicherte Undo-Punkte</translation>
        </message>
        <message>
            <source>Geladene Wiederherstellungspunkte</source>
            <translation>Geladene Undo-Punkte</translation>
        </message>
        <message>
            <source>Bilddaten-Browser geöffnet</source>
            <translation>Belichtungsreihen-Browser geöffnet</translation>
        </message>
        <message>
            <source>Post-Processing &amp; Voreinstellungen</source>
            <translation>Post-Processing &amp; Presets</translation>
        </message>
        <message>
            <source>Voreinstellungen erzeugt</source>
            <translation>Presets erzeugt</translation>
        </message>
        <message>
            <source>Voreinstellungen gelöscht</source>
            <translation>Presets gelöscht</translation>
        </message>
        <message>
            <source>Voreinstellungen umbenannt</source>
            <translation>Presets umbenannt</translation>
        </message>
        <message>
            <source>Einzelbilder eingeladen</source>
            <translation>Einzelbilder geladen</translation>
        </message>
        <message>
            <source>Belichtungsreihen eingeladen</source>
            <translation>Belichtungsreihen geladen</translation>
        </message>
        <message>
            <source>Bestehende Projekte eingeladen</source>
            <translation>Bestehende Projekte geladen</translation>
        </message>
        <message>
            <source>EXIF-Informationen geöffnet</source>
            <translation>Exif-Informationen geöffnet</translation>
        </message>
    </context>
    <context>
        <name>QAbstractFileIconProvider</name>
        <message>
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Laufwerk</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unbekannt</translation>
        </message>
    </context>
    <context>
        <name>HDRProgressWindow</name>
        <message>
            <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
            <translation>Es ist ein Fehler aufgetreten. Prüfen Sie das Protokoll oder fahren Sie fort.</translation>
        </message>
    </context>
    <context>
        <name>ProgressWindowTitle</name>
        <message>
            <source>HDR Erzeugung</source>
            <translation>HDR-Erzeugung</translation>
        </message>
    </context>
    <context>
        <name>WindowsRegistryHelper</name>
        <message>
            <source>HDR Lumivo Projektdatei</source>
            <translation>HDR-Lumivo-Projektdatei</translation>
        </message>
    </context>
    <context>
        <name>HDRWebAnimationGroupBox</name>
        <message>
            <source>Jpg-Qualität</source>
            <translation>JPEG-Qualität</translation>
        </message>
    </context>
    <context>
        <name>HDRPresetGroupBox</name>
        <message>
            <source>Vergeben sie einen neuen Namen:</source>
            <translation>Vergeben Sie einen neuen Namen:</translation>
        </message>
        <message>
            <source>Vergeben sie einen Namen:</source>
            <translation>Vergeben Sie einen Namen:</translation>
        </message>
        <message>
            <source>Voreinstellung umbenennen</source>
            <translation>Preset umbenennen</translation>
        </message>
        <message>
            <source>Voreinstellung zurücksetzen</source>
            <translation>Preset zurücksetzen</translation>
        </message>
        <message>
            <source>Soll die Voreinstellung "%1" wirklich zurückgesetzt werden?</source>
            <translation>Soll das Preset „%1“ wirklich zurückgesetzt werden?</translation>
        </message>
        <message>
            <source>Voreinstellung kopieren</source>
            <translation>Preset kopieren</translation>
        </message>
        <message>
            <source>Voreinstellung löschen</source>
            <translation>Preset löschen</translation>
        </message>
        <message>
            <source>Soll die Voreinstellung "%1" wirklich gelöscht werden?</source>
            <translation>Soll das Preset „%1“ wirklich gelöscht werden?</translation>
        </message>
        <message>
            <source>Voreinstellung speichern</source>
            <translation>Preset speichern</translation>
        </message>
        <message>
            <source>Die Datei der Voreinstellung "%1" enthält mehr, als die Voreinstellung fassen kann. Wird sie gespeichert, geht der Rest der Datei verloren. Trotzdem speichern?</source>
            <translation>Die Datei des Presets „%1“ enthält mehr, als ein Preset fassen kann. Wird es gespeichert, geht der Rest der Datei verloren. Trotzdem speichern?</translation>
        </message>
    </context>
    <context>
        <name>IExposure</name>
        <message>
            <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
            <translation>Die neu geladene Bilddatei hat nicht die passende Auflösung</translation>
        </message>
        <message>
            <source>dunkle Bereiche werden optimiert</source>
            <translation>Dunkle Bereiche werden optimiert</translation>
        </message>
    </context>
    <context>
        <name>UrlOpener</name>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>filmtypes.xml</name>
        <message>
            <source>Schwarzweiß Rotfilter</source>
            <translation>Schwarzweiß mit Rotfilter</translation>
        </message>
        <message>
            <source>kein Filmtyp</source>
            <translation>Kein Filmtyp</translation>
        </message>
    </context>
    <context>
        <name>_QListWidgetWithContextMenu</name>
        <message>
            <source>zurücksetzen</source>
            <translation>Zurücksetzen</translation>
        </message>
    </context>
    <context>
        <name>HDRFileDialog</name>
        <message>
            <source>HDR-Lumivo-Projektdatei</source>
            <translation>HDR-Lumivo-Projektdatei</translation>
        </message>
        <message>
            <source>%1-RAW-Bild</source>
            <translation>%1-RAW-Bild</translation>
        </message>
        <message>
            <source>%1-Bild</source>
            <translation>%1-Bild</translation>
        </message>
        <message>
            <source>Ordner</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Datei</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>%1-Datei</source>
            <translation>%1-Datei</translation>
        </message>
    </context>
    <context>
        <name>CLoadThread</name>
        <message>
            <source>Das eingebettete Farbprofil ist beschädigt oder passt nicht zum Bild. Die Farben werden als sRGB gelesen.</source>
            <translation>Das eingebettete Farbprofil ist beschädigt oder passt nicht zum Bild. Die Farben werden als sRGB gelesen.</translation>
        </message>
        <message>
            <source>Die Bildbibliothek hat für diese Datei länger als %1 s gebraucht und wurde angehalten. Die Datei ist vielleicht beschädigt.</source>
            <translation>Die Bildbibliothek hat für diese Datei länger als %1 s gebraucht und wurde angehalten. Die Datei ist vielleicht beschädigt.</translation>
        </message>
        <message>
            <source>Das Lesen dieses Bildes braucht mehr Arbeitsspeicher, als ein Bild belegen darf.</source>
            <translation>Das Lesen dieses Bildes braucht mehr Arbeitsspeicher, als ein Bild belegen darf.</translation>
        </message>
        <message>
            <source>Das Programm liest keine OpenEXR-Dateien aus mehreren Teilen oder mit Tiefendaten.</source>
            <translation>Das Programm liest keine OpenEXR-Dateien aus mehreren Teilen oder mit Tiefendaten.</translation>
        </message>
    </context>
    <context>
        <name>HDRTonemappingListWidget</name>
        <message>
            <source>hinzufügen</source>
            <translation>Hinzufügen</translation>
        </message>
    </context>
<context>
    <name>CExposure</name>
    <message>
        <source>… (%1 von %2 Werten)</source>
        <translation>… (%1 von %2 Werten)</translation>
    </message>
    <message>
        <source>%1 weitere Einträge nicht angezeigt</source>
        <translation>%1 weitere Einträge nicht angezeigt</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>Lange Einträge sind gekürzt: Gezeigt werden ihre ersten Werte und ihre Anzahl.</source>
        <translation>Lange Einträge sind gekürzt: Gezeigt werden ihre ersten Werte und ihre Anzahl.</translation>
    </message>
</context>
</TS>
