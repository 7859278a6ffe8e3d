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
            <translation>Zizizodora Edition</translation>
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
            <translation>Zurücksetzen</translation>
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
            <translation>Ohne Ausschnitt und Text speichern</translation>
        </message>
    </context>
    <context>
        <name>CExposureSeries</name>
        <message>
            <source>Projekt could not be loaded</source>
            <translation>Projekt konnte nicht geladen werden</translation>
        </message>
    </context>
    <context>
        <name>HDRBatchWindow</name>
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
            <translation>Die Post-Processing-Voreinstellung, mit der jede Reihe fertiggestellt wird</translation>
        </message>
        <message>
            <source>HDRBatchWindowBrowser Infotext</source>
            <translation>&lt;b&gt;Belichtungsreihen-Browser&lt;/b&gt;&lt;br&gt;Wählen Sie einen Ordner: seine Bilder werden zu Belichtungsreihen gruppiert. Ein Rechtsklick auf eine Reihe und "Als Projekt öffnen" lädt sie.</translation>
        </message>
        <message>
            <source>HDRBatchWindow Infotext</source>
            <translation>&lt;b&gt;Stapelverarbeitung&lt;/b&gt;&lt;br&gt;Wählen Sie Quellordner, Zielordner, Format und Voreinstellungen. Jede aktive Reihe wird zusammengeführt, mit der Post-Processing-Voreinstellung fertiggestellt und im Zielordner gespeichert.</translation>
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
            <translation>Gewichtungsvorgaben</translation>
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
            <translation>HDR Lumivo Aktualisierungsseite</translation>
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
    </context>
    <context>
        <name>HDROperatorDockWidget</name>
        <message>
            <source>HDR Presets</source>
            <translation>HDR-Voreinstellungen</translation>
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
            <translation>&lt;b&gt;HDR Algorithmen&lt;/b&gt;&lt;br&gt;Wählen Sie, wie die Belichtungen bei der Fusion gewichtet werden, und die Werte des Operators.</translation>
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
            <translation>Luminanz Distanz scharf</translation>
        </message>
        <message>
            <source>HDR Preset LumDist normal</source>
            <translation>Luminanz Distanz normal</translation>
        </message>
        <message>
            <source>HDR Preset LumDist weich</source>
            <translation>Luminanz Distanz weich</translation>
        </message>
        <message>
            <source>HDR Preset LumDist sehr weich</source>
            <translation>Luminanz Distanz sehr weich</translation>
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
            <translation>Luminanz Entropie scharf</translation>
        </message>
        <message>
            <source>HDR Preset LumEntr weich</source>
            <translation>Luminanz Entropie weich</translation>
        </message>
        <message>
            <source>HDR Preset LumEntr sehr weich</source>
            <translation>Luminanz Entropie sehr weich</translation>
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
            <translation>Durchschnitt: gewichtet jede Belichtung danach, wie gut jedes Pixel belichtet ist.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelFastHDRentropy</source>
            <translation>Entropie: bevorzugt die Belichtung mit den meisten Details um jedes Pixel.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelFastHDRdistance</source>
            <translation>Luminanz Distanz: bevorzugt die Belichtung, die einem mittleren Grau am nächsten liegt.</translation>
        </message>
    </context>
    <context>
        <name>HDRPresetCombineWindow</name>
        <message>
            <source>PostProcessing Preset A</source>
            <translation>Voreinstellung A</translation>
        </message>
        <message>
            <source>tooltip Preset Groupbox A</source>
            <translation>Die erste Voreinstellung; ihre Operatoren kommen zuerst.</translation>
        </message>
        <message>
            <source>PostProcessing Preset B</source>
            <translation>Voreinstellung B</translation>
        </message>
        <message>
            <source>tooltip Preset Groupbox B</source>
            <translation>Die zweite Voreinstellung; ihre Operatoren folgen denen von A.</translation>
        </message>
        <message>
            <source>tooltip Preset Groupbox Result</source>
            <translation>Die Kombination aus A und B auf dem aktuellen Bild.</translation>
        </message>
        <message>
            <source>HDRPresetCombineWindow Addition</source>
            <translation>&lt;b&gt;Voreinstellungen kombinieren&lt;/b&gt;&lt;br&gt;Die Operatoren von A, gefolgt von denen von B, werden zu einer neuen Benutzer-Voreinstellung.</translation>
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
            <translation>Keine Post-Processing-Voreinstellungen gefunden! Bitte neu installieren...</translation>
        </message>
        <message>
            <source>HDRPresetsDockWidget</source>
            <translation>&lt;b&gt;Voreinstellungen&lt;/b&gt;&lt;br&gt;Wählen Sie einen Look für das fusionierte Bild; ein Klick auf eine Kachel wendet ihn an.</translation>
        </message>
        <message>
            <source>tooltip Preset Groupbox</source>
            <translation>Klicken, um diese Voreinstellung auf das Bild anzuwenden.</translation>
        </message>
        <message>
            <source>MyPreset</source>
            <translation>MeineVoreinstellung</translation>
        </message>
        <message>
            <source>Preset Import Messagetitle</source>
            <translation>Preset-Import</translation>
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
    </context>
</TS>
