<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
            <translation>Save without crop and caption</translation>
        </message>
    </context>
    <context>
        <name>CExposureSeries</name>
        <message>
            <source>Die Bilddaten des Projekts sind mit einem unbekannten Verfahren kodiert.</source>
            <translation>The project's image data is coded with an unknown method.</translation>
        </message>
        <message>
            <source>Die Bildgröße des Projekts ist ungültig.</source>
            <translation>The project's image size is invalid.</translation>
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
            <translation>The file does not match the project's image size</translation>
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
            <translation>contains a null pointer</translation>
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
            <source>Die Bilddatei ist beschädigt oder unvollständig und wird nicht als Referenzbild verwendet. Das Bild kann in der Belichtungsreihe abgewählt werden.</source>
            <translation>The image file is damaged or incomplete and is not used as the reference image. The image can be deselected in the exposure series.</translation>
        </message>
        <message>
            <source>Bild ist verlustbehaftet</source>
            <translation>Image is lossy</translation>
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
    </context>
    <context>
        <name>HDRBatchExposureWidget</name>
        <message>
            <source>gefundene Belichtungsreihe</source>
            <translation>Exposure series found in the folder. Untick it to leave it out of the batch run; right click for more.</translation>
        </message>
        <message>
            <source>gefundene Belichtungsreihe Browser</source>
            <translation>Exposure series found in the folder. Right click and choose "Open as project" to load it.</translation>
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
            <source>PNG 16-Bit (*.png)</source>
            <translation>PNG 16-bit (*.png)</translation>
        </message>
        <message>
            <source>Jpeg 16-Bit (*.jp2)</source>
            <translation>JPEG 16-bit (*.jp2)</translation>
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
            <translation>&lt;b&gt;Exposure series browser&lt;/b&gt;&lt;br&gt;Choose a folder: its images are grouped into exposure series. Right click a series and choose "Open as project" to load it.</translation>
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
            <translation>starting...</translation>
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
            <source>Speichere</source>
            <translation>Saving</translation>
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
            <translation>Click to show this image's weight map.</translation>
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
        <name>HDRExifDockwidget</name>
        <message>
            <source>Keine Metadaten in dieser Datei</source>
            <translation>No metadata in this file</translation>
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
    </context>
    <context>
        <name>HDRInfoDialog</name>
        <message>
            <source>Informationen</source>
            <translation>Information</translation>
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
            <translation>HDR-Lumivo project file</translation>
        </message>
        <message>
            <source>Es ist kein externes Programm eingestellt. Bitte unter Einstellungen, &quot;Externe Programme&quot;, im Feld &quot;Bildbearbeiter&quot; ein Programm eintragen.</source>
            <translation>No external program is set. Please enter one under Settings, &quot;External programs&quot;, in the field &quot;Image editor&quot;.</translation>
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
            <source>Stapelverarbeitung...</source>
            <translation>Batch processing...</translation>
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
            <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'lumivo'-Produktfamilie.</source>
            <translation>Sends the current image to the selected application of the 'lumivo' product family.</translation>
        </message>
        <message>
            <source>Wählen Sie eine Anwendung der 'lumivo'-Produktfamilie für die Übertragung.</source>
            <translation>Choose an application of the 'lumivo' product family to send to.</translation>
        </message>
        <message>
            <source>Ergebnisbild extern öffnen</source>
            <translation>Open result image externally</translation>
        </message>
        <message>
            <source>Undopunkt setzen</source>
            <translation>Set recovery point</translation>
        </message>
        <message>
            <source>Undopunkt holen</source>
            <translation>Restore recovery point</translation>
        </message>
        <message>
            <source>Bildsequenz Player</source>
            <translation>Image sequence player</translation>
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
            <translation>&lt;p align="center"&gt;&lt;img src="images/startup.png" width="400"&gt;&lt;/p&gt;&lt;h2 align="center"&gt;HDR Lumivo&lt;/h2&gt;&lt;p align="center"&gt;Load an exposure series or a single image, or open a project, to begin.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Informationen</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Rahmenfarbe: Ambient</source>
            <translation>Frame colour: ambient</translation>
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
            <translation>Quick choice of the operator's smoothing.</translation>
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
            <translation>&lt;b&gt;HDR algorithms&lt;/b&gt;&lt;br&gt;Choose how the exposures are weighted when merged, and the operator's values.</translation>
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
            <translation>smoothing</translation>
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
            <translation>smoothing</translation>
        </message>
        <message>
            <source>hart</source>
            <translation>hard</translation>
        </message>
        <message>
            <source>tooltip Radius</source>
            <translation>Radius of the area weighed around each pixel.</translation>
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
            <translation>Average: weighs each exposure by how well each pixel is exposed.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelFastHDRentropy</source>
            <translation>Entropy: prefers the exposure with the most detail around each pixel.</translation>
        </message>
        <message>
            <source>tooltip MP_calcPixelFastHDRdistance</source>
            <translation>Luminance distance: prefers the exposure closest to mid-grey.</translation>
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
            <source>Soll die Voreinstellung "%1" wirklich zurückgesetzt werden?</source>
            <translation>Do you really want to reset the preset "%1"?</translation>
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
            <source>Soll die Voreinstellung "%1" wirklich gelöscht werden?</source>
            <translation>Do you really want to delete the preset "%1"?</translation>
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
            <translation>An error has occurred, check the log or continue</translation>
        </message>
        <message>
            <source>Fortfahren</source>
            <translation>Continue</translation>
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
    </context>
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
    </context>
    <context>
        <name>SplashScreen</name>
        <message>
            <source>Initialisiere System</source>
            <translation>Initialising system</translation>
        </message>
    </context>
    <context>
        <name>_QListWidgetWithContextMenu</name>
        <message>
            <source>zurücksetzen</source>
            <translation>Reset</translation>
        </message>
    </context>
</TS>
