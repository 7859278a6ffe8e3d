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
    <context>
        <name>HDRRAWDevelopmentWindow</name>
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
            <translation>lokale MTB verwenden</translation>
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
            <translation>Copyright das HDR-Lumivo-Team. Alle Rechte vorbehalten.&lt;br/&gt;Homepage: &lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/H4&gt;</translation>
        </message>
        <message>
            <source>About credits Liste</source>
            <translation>Bildeingabe: FreeImage sowie libjpeg, libtiff, OpenEXR.&lt;br/&gt;Oberfläche: das Qt-Toolkit.&lt;br/&gt;Berechnung auf Grafikkarten: OpenCL.&lt;br/&gt;Symbole: der Silk-Symbolsatz.</translation>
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
            <translation>Previewgröße</translation>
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
</TS>
