<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Tonemapping</source>
        <translation>Mapeo tonal</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extracción de detalles</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Tonos de color</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Boceto</translation>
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
        <translation>Divisor vertical</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Divisor horizontal</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Divisor diagonal desde arriba a la izquierda</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Divisor diagonal desde abajo a la izquierda</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Intercambiar las dos imágenes</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marcar los píxeles de una banda de luminancia</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Qué banda se marca: cerca de los umbrales, entre ellos o fuera de ellos</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Umbral de luminancia inferior y superior</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Recortar y rotular</translation>
    </message>
    <message>
        <source>Texteingabe</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Texto de la leyenda dibujado en la imagen guardada</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Recuadro oscuro tras la leyenda</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Leyenda pequeña</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Leyenda normal</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Leyenda grande</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Leyenda abajo</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Leyenda arriba</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Quitar la selección y la leyenda</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Guardar con este recorte y esta leyenda</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Cancelar el guardado</translation>
    </message>
</context>
<context>
    <name>CExposure</name>
    <message>
        <source>… (%1 von %2 Werten)</source>
        <translation>… (%1 de %2 valores)</translation>
    </message>
    <message>
        <source>%1 weitere Einträge nicht angezeigt</source>
        <translation>%1 entradas más no se muestran</translation>
    </message>
    <message>
        <source>(Wert nicht darstellbar)</source>
        <translation>(valor no representable)</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Se ha alcanzado el número máximo de archivos de imagen que se pueden cargar.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>El archivo de imagen cargado tiene una resolución demasiado baja.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>El archivo de imagen cargado no tiene la resolución correspondiente.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>No se han podido cargar todas las imágenes.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparando la imagen</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>se ha alineado correctamente</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>no hay suficiente memoria libre</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>no se ha alineado porque faltan sus datos de imagen; vuelva a cargar la serie</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contiene muy poca información</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>no necesita alineación</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>no se ha logrado ninguna mejora</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calculando la alineación de las imágenes</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>La imagen de referencia se reexpone temporalmente</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>se reexpone temporalmente</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calculando la alineación de rotación</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calculando la alineación de desplazamiento</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calculando la alineación de zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calculando la alineación de detalles</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calculando la alineación de microdetalles</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Eliminando zonas innecesarias</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restaurando la imagen de referencia</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creando la serie de exposiciones de vista previa</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calculando la optimización de la serie de exposiciones</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determinando las exposiciones</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimización de la serie de exposiciones terminada</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detectando fantasmas</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Suavizando las zonas con fantasmas</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculando la imagen HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creando los mapas de pesos</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalizando los mapas de pesos</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Suavizando los mapas de pesos</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusionando la serie de exposiciones</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Reduciendo el ruido de la imagen HDR</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Punto negro/blanco automático</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creando el mapa de luminancia</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Cálculo HDR terminado</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>No se ha podido escribir un archivo</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Guardando el archivo de proyecto.</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Cargando el archivo de proyecto.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>No se ha podido cargar el proyecto</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creando imágenes de vista previa</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creando imágenes sintéticas</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Proyecto cargado</translation>
    </message>
    <message>
        <source>Die Bilddaten des Projekts sind mit einem unbekannten Verfahren kodiert.</source>
        <translation>Los datos de imagen del proyecto están codificados con un método desconocido.</translation>
    </message>
    <message>
        <source>Die Bildgröße des Projekts ist ungültig.</source>
        <translation>El tamaño de imagen del proyecto no es válido.</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>No se ha podido leer un archivo</translation>
    </message>
    <message>
        <source>Die Datei passt nicht zur Bildgröße des Projekts</source>
        <translation>El archivo no coincide con el tamaño de imagen del proyecto</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt</source>
        <translation>El archivo está dañado</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Comprimiendo la imagen de exposición</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Tenga paciencia, por favor</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Error de archivo:</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Proyecto guardado</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Descomprimiendo la imagen de exposición</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Tres (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Cinco (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Nueve (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Crear serie de exposiciones</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>¿Cuántas exposiciones debe contener la serie?</translation>
    </message>
    <message>
        <source>Das Projekt enthält keine lesbare Belichtungsreihe.</source>
        <translation>El proyecto no contiene ninguna serie de exposiciones legible.</translation>
    </message>
    <message>
        <source>Belichtung %1 von %2 fehlt im Projekt und wird übergangen.</source>
        <translation>Falta la exposición %1 de %2 en el proyecto; se omite.</translation>
    </message>
    <message>
        <source>Das Projekt gibt %1 Belichtungen an, eine Belichtungsreihe fasst aber höchstens %2. Gelesen werden die Belichtungen, die das Projekt enthält, bis zu %2.</source>
        <translation>El proyecto indica %1 exposiciones, pero una serie admite como máximo %2. Se leen las exposiciones que contiene el proyecto, hasta %2.</translation>
    </message>
    <message>
        <source>Die Datei fehlt im Datenordner des Projekts; Belichtung %1 wird übergangen.</source>
        <translation>Falta el archivo en la carpeta de datos del proyecto; se omite la exposición %1.</translation>
    </message>
    <message>
        <source>Die Datei ist eine Verknüpfung, der nicht gefolgt wird; Belichtung %1 wird übergangen.</source>
        <translation>El archivo es un enlace, que no se sigue; se omite la exposición %1.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Pincel de máscaras</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Redondez</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forma de la máscara seleccionada, de rombo a rectángulo</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Nítido</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Con qué nitidez cae el borde de la máscara seleccionada</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Con qué intensidad actúa el efecto dentro de la máscara seleccionada</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Eliminar todas las máscaras</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Añadir una máscara donde actúa el efecto</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Añadir una máscara donde se retira el efecto</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Cambiar la máscara seleccionada de añadir a retirar, o al revés</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Copiar la máscara seleccionada en el centro de la imagen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Eliminar la máscara seleccionada</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Mostrar la imagen sin máscaras</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Mostrar la máscara bajo el cursor y la seleccionada</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Mostrar todas las máscaras</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Cerrar el pincel de máscaras; todos los cambios ya se conservan</translation>
    </message>
    <message>
        <source>Gewählter Effekt</source>
        <translation>Efecto seleccionado</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Eliminar todas las máscaras</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>¿Desea eliminar realmente todas las máscaras?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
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
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Cargando la imagen</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Comprobando el archivo</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Der Bilddecoder (%1) konnte nicht gestartet werden.</source>
        <translation>No se pudo iniciar el decodificador de imágenes (%1).</translation>
    </message>
    <message>
        <source>Das Programm sollte beendet werden; die Datei wurde nicht gelesen und kann erneut geladen werden.</source>
        <translation>Se pidió cerrar el programa; el archivo no se ha leído y puede cargarse de nuevo.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat bei dieser Datei aufgegeben (Rückgabewert %1).</source>
        <translation>La biblioteca de imágenes abandonó este archivo (código de salida %1).</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat ein Bild in falscher Größe geliefert.</source>
        <translation>La biblioteca de imágenes devolvió una imagen de tamaño incorrecto.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat für diese Datei länger als %1 s gebraucht und wurde angehalten. Die Datei ist vielleicht beschädigt.</source>
        <translation>La biblioteca de imágenes tardó más de %1 s con este archivo y se detuvo. Puede que el archivo esté dañado.</translation>
    </message>
    <message>
        <source>Das Lesen dieses Bildes braucht mehr Arbeitsspeicher, als ein Bild belegen darf.</source>
        <translation>Leer esta imagen requiere más memoria de la que puede ocupar una imagen.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek ist bei dieser Datei abgestürzt (Signal %1).</source>
        <translation>La biblioteca de imágenes se cerró inesperadamente con este archivo (señal %1).</translation>
    </message>
    <message>
        <source>Der Bilddecoder wurde beendet, bevor er mit dieser Datei fertig war (Signal %1), etwa weil der Arbeitsspeicher knapp wurde.</source>
        <translation>El decodificador de imágenes fue detenido antes de terminar este archivo (señal %1), quizá por falta de memoria.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat in dieser Datei kein Bild gefunden.</source>
        <translation>La biblioteca de imágenes no encontró ninguna imagen en este archivo.</translation>
    </message>
    <message>
        <source>Der Bilddecoder hat unlesbare Daten geschickt.</source>
        <translation>El decodificador de imágenes envió datos ilegibles.</translation>
    </message>
    <message>
        <source>Bild ist zu groß für den verfügbaren Arbeitsspeicher</source>
        <translation>La imagen es demasiado grande para la memoria disponible</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>El archivo no es una imagen</translation>
    </message>
    <message>
        <source>Bild ist verlustbehaftet</source>
        <translation>La imagen tiene compresión con pérdida</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt oder unvollständig und wird nicht als Referenzbild verwendet. Das Bild kann in der Belichtungsreihe abgewählt werden.</source>
        <translation>El archivo de imagen está dañado o incompleto y no se usa como imagen de referencia. La imagen se puede deseleccionar en la serie de exposiciones.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt oder unvollständig und kann nicht gelesen werden.</source>
        <translation>El archivo de imagen está dañado o incompleto y no se puede leer.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie endet in der Beschreibung ihres Bildes.</source>
        <translation>El archivo de imagen está dañado: termina dentro de la descripción de su imagen.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie endet vor dem Ende ihrer Bildzeilen.</source>
        <translation>El archivo de imagen está dañado: termina antes del final de sus líneas.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Zeilen ihres Bildes fehlen darin.</source>
        <translation>El archivo de imagen está dañado: le faltan líneas de su imagen.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Ihre Exif-Informationen reichen über ihren Abschnitt hinaus.</source>
        <translation>El archivo de imagen está dañado: su información Exif se sale de su segmento.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Die Bildgröße, die sie angibt, ist unmöglich (ihr Bild endet, bevor es beginnt).</source>
        <translation>El archivo de imagen está dañado: el tamaño de imagen que indica es imposible (su imagen termina antes de empezar).</translation>
    </message>
    <message>
        <source>Das Programm liest keine OpenEXR-Dateien aus mehreren Teilen oder mit Tiefendaten.</source>
        <translation>El programa no lee archivos OpenEXR de varias partes ni con datos profundos.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine ihrer Bildzeilen passt nicht zur Breite ihres Bildes.</source>
        <translation>El archivo de imagen está dañado: una de sus líneas no se ajusta al ancho de su imagen.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine ihrer Kacheln passt nicht zur Größe ihres Bildes.</source>
        <translation>El archivo de imagen está dañado: una de sus teselas no se ajusta al tamaño de su imagen.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Die Beschreibung ihres Bildes ist unlesbar.</source>
        <translation>El archivo de imagen está dañado: la descripción de su imagen es ilegible.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie beschreibt mehr Bilddaten, als ihr Bild fasst.</source>
        <translation>El archivo de imagen está dañado: describe más datos de imagen de los que caben en su imagen.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine Längenangabe in ihr zeigt vor die Stelle zurück, an der sie steht.</source>
        <translation>El archivo de imagen está dañado: una indicación de longitud apunta hacia atrás, antes de su propia posición.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine Längenangabe in ihr zeigt aus der Datei hinaus.</source>
        <translation>El archivo de imagen está dañado: una indicación de longitud apunta fuera del archivo.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie ist viel zu klein für die Bildgröße %1 × %2, die sie angibt.</source>
        <translation>El archivo de imagen está dañado: es demasiado pequeño para el tamaño de imagen de %1 × %2 que indica.</translation>
    </message>
    <message>
        <source>Das eingebettete Farbprofil ist beschädigt oder passt nicht zum Bild. Die Farben werden als sRGB gelesen.</source>
        <translation>El perfil de color incrustado está dañado o no corresponde a la imagen. Sus colores se leen como sRGB.</translation>
    </message>
    <message>
        <source>Die Bilddatei enthält %1 ungültige Werte (keine Zahl oder unendlich). Werte, die keine Zahl sind, wurden durch 0 ersetzt, unendliche durch den größten gültigen Wert des Bildes.</source>
        <translation>El archivo de imagen contiene %1 valores no válidos (no numéricos o infinitos). Los valores que no son números se han sustituido por 0 y los infinitos por el mayor valor válido de la imagen.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <source>Datei nicht gefunden: Die Verknüpfung zeigt auf %1, dort ist keine Datei.</source>
        <translation>No se encuentra el archivo: el enlace apunta a %1, donde no hay ningún archivo.</translation>
    </message>
    <message>
        <source>Das Lesen der Datei wurde abgebrochen.</source>
        <translation>Se interrumpió la lectura del archivo.</translation>
    </message>
    <message>
        <source>Der Bilddecoder ist hängen geblieben, nachdem er begonnen hatte, das Bild zu schicken, und wurde nach %1 s angehalten.</source>
        <translation>El decodificador de imágenes se quedó bloqueado después de empezar a enviar la imagen y fue detenido al cabo de %1 s.</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Die Presetdatei konnte nicht geschrieben werden.</source>
        <translation>No se ha podido escribir el archivo de preajuste.</translation>
    </message>
    <message>
        <source>Die Presetdatei konnte nicht gelesen werden.</source>
        <translation>No se ha podido leer el archivo de preajuste.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält mehr Operatoren, Parameter oder Werte, als ein Preset fassen kann; der Rest wurde übergangen.</source>
        <translation>El archivo de preajuste contiene más operadores, parámetros o valores de los que admite un preajuste; el resto se ha omitido.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält ungültige Werte; sie wurden als 0 gelesen.</source>
        <translation>El archivo de preajuste contiene valores no válidos; se han leído como 0.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält %1 Operatoren, ein Preset fasst höchstens %2. Die übrigen %3 wurden nicht gelesen.</source>
        <translation>El archivo de preajuste contiene %1 operadores; un preajuste admite como máximo %2. Los otros %3 no se han leído.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält Texte mit mehr als %1 Zeichen; sie wurden gekürzt.</source>
        <translation>El archivo de preajuste contiene textos de más de %1 caracteres; se han acortado.</translation>
    </message>
    <message>
        <source>Die Presetdatei ist eine Verknüpfung; ihr wird nicht gefolgt.</source>
        <translation>El archivo de preajuste es un enlace; no se sigue.</translation>
    </message>
    <message>
        <source>Die Presetdatei ist unvollständig und wurde nicht gelesen.</source>
        <translation>El archivo de preajuste está incompleto y no se ha leído.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält Werte außerhalb des Bereichs ihrer Regler; sie wurden in den Bereich gebracht.</source>
        <translation>El archivo de preajuste contiene valores fuera del rango de sus controles; se han ajustado a ese rango.</translation>
    </message>
    <message>
        <source>Die Presetdatei nennt den Filter %1, den das Programm nicht kennt; er wurde ausgelassen.</source>
        <translation>El archivo de preajuste nombra el filtro %1, que el programa no conoce; se ha omitido.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält Parameter einer Art, die das Programm nicht kennt; sie wurden auf die Grundwerte ihrer Regler gesetzt.</source>
        <translation>El archivo de preajuste contiene parámetros de un tipo que el programa no conoce; se han restablecido a los valores predeterminados de sus controles.</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Reproductor de secuencias</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fundir las imágenes vecinas</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Ponderación</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Con qué intensidad sombrean los pesos las imágenes</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Reproducir hacia delante y hacia atrás alternativamente</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Reproducir hacia delante</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Reproducir hacia atrás</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Reproducir o pausar</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Restablecer los ajustes predeterminados</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Cerrar el reproductor de secuencias</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Tampón de clonar</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Mostrar la estructura local de la imagen, donde destacan las manchas y los arañazos</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensidad de la vista de estructura</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Mostrar la imagen con o sin las correcciones</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Mostrar el círculo de origen de cada corrección</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Buscar de nuevo el mejor origen para cada corrección automática</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Eliminar todas las correcciones</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Nueva corrección: haga clic en la mancha que desea reparar</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Tamaño de las nuevas correcciones</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Tamaño de la corrección seleccionada</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Dejar que el programa busque el mejor origen para la corrección seleccionada</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Eliminar la corrección seleccionada</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Cerrar la ventana y aplicar las correcciones al resultado</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Correcciones</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Eliminar todas las correcciones</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>¿Desea eliminar realmente todas las correcciones?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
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
        <translation>Selector de texturas</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über HDR Lumivo</source>
        <translation>Acerca de HDR Lumivo</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>About copyright text &amp; links</source>
        <translation>Copyright del equipo de HDR Lumivo. Reservados todos los derechos.&lt;br/&gt;Página web: &lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>Lectura de imágenes: FreeImage y libjpeg, libtiff, OpenEXR.&lt;br/&gt;Interfaz: el kit de herramientas Qt.&lt;br/&gt;Cálculo en tarjetas gráficas: OpenCL.&lt;br/&gt;Iconos: el conjunto de iconos Silk.</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>Este programa se cede a su usuario para uso personal y comercial. No se permite redistribuir el programa.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Cerrar la ventana Acerca de</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Das bereits laufende Programm hat die übergebenen Dateien nicht angenommen: %1</source>
        <translation>El programa que ya está en ejecución no ha aceptado los archivos transmitidos: %1</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Serie de exposiciones encontrada en la carpeta. Desmárquela para excluirla del procesamiento por lotes; haga clic con el botón derecho para más opciones.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Serie de exposiciones encontrada en la carpeta. Haga clic con el botón derecho y elija “Abrir como proyecto” para cargarla.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Abrir como proyecto</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Desactivar la serie de exposiciones</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Quitar la serie de exposiciones</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Mover la imagen a una serie nueva</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cortar imagen</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Pegar imagen</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>Cálculo HDR</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe wird aus höchstens %1 Bildern berechnet; %2 von %3 Bildern bleiben unberücksichtigt.</source>
        <translation>Una serie de exposiciones se calcula con %1 imágenes como máximo; se omiten %2 de %3 imágenes.</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>No se ha podido cargar la serie de exposiciones.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Posprocesado</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Die Verknüpfung führt zu keiner Datei.</source>
        <translation>El enlace no lleva a ningún archivo.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Bilddatei.</source>
        <translation>Es una carpeta, no un archivo de imagen.</translation>
    </message>
    <message>
        <source>Das ist keine reguläre Datei.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden</source>
        <translation>El archivo no se puede abrir</translation>
    </message>
    <message>
        <source>Der Inhalt der Datei ist kein Bild.</source>
        <translation>El contenido del archivo no es una imagen.</translation>
    </message>
    <message numerus="yes">
        <source>%n Eintrag/Einträge ohne Bilddatei</source>
        <translation>
            <numerusform>%n entrada sin archivo de imagen</numerusform>
            <numerusform>%n entradas sin archivo de imagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fehlgeschlagen</source>
        <translation>
            <numerusform>%n fallida</numerusform>
            <numerusform>%n fallidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Ergebnisdatei(en) konnte(n) nicht gespeichert werden.</source>
        <translation>
            <numerusform>No se ha podido guardar %n archivo de resultado.</numerusform>
            <numerusform>No se han podido guardar %n archivos de resultado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Belichtungsreihe(n) nicht gespeichert; sie bleiben in der Liste für einen neuen Start.</source>
        <translation>
            <numerusform>%n serie de exposiciones no guardada; queda en la lista para un nuevo inicio.</numerusform>
            <numerusform>%n series de exposiciones no guardadas; quedan en la lista para un nuevo inicio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Belichtungsreihe(n) ohne Ergebnis; das Protokoll nannte die Ursache(n). Sie bleiben in der Liste.</source>
        <translation>
            <numerusform>%n serie de exposiciones sin resultado; el registro indicó la causa. Queda en la lista.</numerusform>
            <numerusform>%n series de exposiciones sin resultado; el registro indicó las causas. Quedan en la lista.</numerusform>
        </translation>
    </message>
    <message>
        <source>In den Zielordner kann nicht geschrieben werden</source>
        <translation>No se puede escribir en la carpeta de destino</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>completado</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>tiempo restante estimado</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Series de exposiciones</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Elegir la carpeta que contiene las imágenes</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Elegir cómo se agrupan las imágenes en series</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Agrupación automática</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Imágenes individuales</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Grupos de 2 imágenes</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Grupos de 3 imágenes</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Grupos de 4 imágenes</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Grupos de 5 imágenes</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Grupos de 6 imágenes</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Grupos de 7 imágenes</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Grupos de 8 imágenes</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Grupos de 9 imágenes</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Agrupación:</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Buscar también en las carpetas dentro de la carpeta de origen</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Elegir la carpeta donde se guardan los resultados</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Elegir el formato de archivo de los resultados</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Ordenar los archivos en carpetas del disco</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Mueve los archivos de cada serie activa a una carpeta con el nombre de la serie, sin calcular</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>El preajuste HDR con el que se fusiona cada serie</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>El preajuste de posprocesado con el que se termina cada serie</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>Preajuste HDR:</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Preajuste PP:</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modo panorama de 360 grados</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Trata cada serie como un panorama de 360 grados</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Optimización automática de la imagen</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimiza cada resultado automáticamente</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Las series de exposiciones encontradas en la carpeta de origen</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activar todas las series</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Incluye todas las series en el procesamiento por lotes</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Desactivar todas las series</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Excluye todas las series del procesamiento por lotes</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Quitar series de 1 imagen</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Quita todas las series que contienen una sola imagen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Restablecer el procesamiento por lotes a sus valores predeterminados</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Cerrar el procesamiento por lotes</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Iniciar el procesamiento por lotes</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Cerrar el explorador de series</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Explorador de series de exposiciones</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;b&gt;Explorador de series de exposiciones&lt;/b&gt;&lt;br&gt;Elija una carpeta: sus imágenes se agrupan en series de exposiciones. Haga clic con el botón derecho en una serie y elija “Abrir como proyecto” para cargarla.</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;b&gt;Procesamiento por lotes&lt;/b&gt;&lt;br&gt;Elija una carpeta de origen, una carpeta de destino, un formato y los preajustes. Cada serie activa se fusiona, se termina con el preajuste de posprocesado y se guarda en la carpeta de destino.</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Elija una carpeta de origen y una de destino válidas...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Elegir la carpeta de origen</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Se ha activado la ordenación de archivos en el disco.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Buscando archivos en la carpeta de origen.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>La carpeta de origen no contiene archivos de imagen.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Buscando series de exposiciones en la carpeta...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Creando vistas previas de las series de exposiciones encontradas...</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Ajuste las series de exposiciones o inicie el cálculo</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Iniciando el procesamiento por lotes</translation>
    </message>
    <message>
        <source>Ungültiger Name der Belichtungsreihe</source>
        <translation>Nombre de serie de exposiciones no válido</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden</source>
        <translation>No se ha podido guardar el archivo</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Cancelando</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten</source>
        <translation>Ajustar el revelado RAW del procesamiento por lotes: alineación, corrección de imágenes fantasma, espacio de color y balance de blancos</translation>
    </message>
    <message>
        <source>HDR Vorbereitung:</source>
        <translation>Preparación:</translation>
    </message>
    <message>
        <source>Es wurde keine Ergebnisdatei gespeichert.</source>
        <translation>No se ha guardado ningún archivo de resultado.</translation>
    </message>
    <message>
        <source>Speichere %1</source>
        <translation>Guardando %1</translation>
    </message>
    <message>
        <source>Das Bild misst %1 × %2 Pixel; übernommen werden nur Bilder ab %3 Pixel Breite und Höhe.</source>
        <translation>La imagen mide %1 × %2 píxeles; solo se aceptan imágenes de al menos %3 píxeles de ancho y de alto.</translation>
    </message>
    <message>
        <source>Das Bild ist zu dunkel oder zu hell, um zu einer Belichtungsreihe zu gehören.</source>
        <translation>La imagen es demasiado oscura o demasiado clara para formar parte de una serie de exposiciones.</translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) zu klein (unter %1 Pixel)</source>
        <translation>
            <numerusform>%n imagen demasiado pequeña (menos de %1 píxeles)</numerusform>
            <numerusform>%n imágenes demasiado pequeñas (menos de %1 píxeles)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) nicht lesbar</source>
        <translation>
            <numerusform>%n imagen ilegible</numerusform>
            <numerusform>%n imágenes ilegibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) zu dunkel oder zu hell</source>
        <translation>
            <numerusform>%n imagen demasiado oscura o demasiado clara</numerusform>
            <numerusform>%n imágenes demasiado oscuras o demasiado claras</numerusform>
        </translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine verwendbaren Bilder: %1.</source>
        <translation>La carpeta de origen no contiene imágenes utilizables: %1.</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten. Nicht übernommen: %1</source>
        <translation>Ajuste las series de exposiciones o inicie el cálculo. Descartadas: %1</translation>
    </message>
    <message>
        <source>Der Name ist für das Dateisystem zu lang und wurde gekürzt</source>
        <translation>El nombre es demasiado largo para el sistema de archivos y se ha acortado</translation>
    </message>
    <message>
        <source>Nicht in die Liste übernommen: %1.</source>
        <translation>Descartadas de la lista: %1.</translation>
    </message>
    <message>
        <source>Dateien und Gründe...</source>
        <translation>Archivos y motivos...</translation>
    </message>
    <message>
        <source>Nennt jede nicht übernommene Datei mit dem Grund.</source>
        <translation>Indica cada archivo descartado, con su motivo.</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Cerrar la ventana de benchmark</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Su resultado</translation>
    </message>
    <message>
        <source>%1 Punkte (%2)</source>
        <translation>%1 puntos %2</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>Lange Einträge sind gekürzt: Gezeigt werden ihre ersten Werte und ihre Anzahl.</source>
        <translation>Las entradas largas se muestran abreviadas: se ven sus primeros valores y cuántos son.</translation>
    </message>
    <message>
        <source>Einige Werte dieser Datei kann die Bildbibliothek nicht als Text darstellen; sie sind als „(Wert nicht darstellbar)“ vermerkt.</source>
        <translation>La biblioteca de imágenes no puede mostrar como texto algunos valores de este archivo; están marcados como “(valor no representable)”.</translation>
    </message>
    <message>
        <source>Keine Metadaten in dieser Datei</source>
        <translation>Este archivo no tiene metadatos</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Pesos iguales</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Por luminancia</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Por congruencia</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Por luminancia y congruencia</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Preajustes de pesos</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Pesos globales predefinidos de las exposiciones.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Márquela para usar esta imagen en la fusión; desmárquela para excluirla.</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;b&gt;Serie de exposiciones&lt;/b&gt;&lt;br&gt;Las imágenes de la serie, sus pesos y sus mapas de pesos.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie de exposiciones</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Serie de %n exposición</numerusform>
            <numerusform>Serie de %n exposiciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Haga clic para mostrar esta imagen en la vista previa.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Haga clic para mostrar el mapa de pesos de esta imagen.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Sintética</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Crea una exposición sintética a partir de la imagen de referencia.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Peso global</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Peso de toda la imagen en la fusión.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Valor de exposición de una imagen sintética.</translation>
    </message>
</context>
<context>
    <name>HDRFileDialog</name>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>%1 existiert bereits. Ersetzen?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Der Name ist zu lang: Dieser Ordner nimmt Namen bis %1 Byte.</source>
        <translation>El nombre es demasiado largo: esta carpeta admite nombres de hasta %1 bytes.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang: Dieser Ordner nimmt Namen bis %1 Byte, vor der Endung „%2“ also bis %3 Byte.</source>
        <translation>El nombre es demasiado largo: esta carpeta admite nombres de hasta %1 bytes, es decir, hasta %3 bytes antes de la extensión “%2”.</translation>
    </message>
    <message>
        <source>HDR-Lumivo-Projektdatei</source>
        <translation>Archivo de proyecto de HDR Lumivo</translation>
    </message>
    <message>
        <source>%1-RAW-Bild</source>
        <translation>Imagen RAW %1</translation>
    </message>
    <message>
        <source>%1-Bild</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1-Datei</source>
        <translation>Archivo %1</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Mostrar la curva de luminancia</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Mostrar el canal rojo</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Mostrar el canal verde</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Mostrar el canal azul</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>acumulado</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Mostrar las curvas acumuladas</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Activar/desactivar vista previa</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>mayor</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajustar a la vista</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Mostrar/ocultar funciones adicionales</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Reflejar verticalmente</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Girar 90° a la izquierda</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Girar 90° a la derecha</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>(%1 | %2)</source>
        <translation>(%1; %2)</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>HDRLeavableWait</name>
    <message>
        <source>wartet, bis das Laden beendet ist</source>
        <translation>espera a que termine la carga</translation>
    </message>
    <message>
        <source>wartet, bis die Berechnung beendet ist</source>
        <translation>espera a que termine el cálculo</translation>
    </message>
    <message>
        <source>das Laden wird abgebrochen</source>
        <translation>la carga se interrumpe</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Alle Dateien</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>HDR-Lumivo Projektdatei</source>
        <translation>Archivo de proyecto de HDR Lumivo</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Abrir proyecto...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Guardar proyecto como...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Cargar imagen individual...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Cargar serie de exposiciones...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Explorador de series de exposiciones...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Procesamiento por lotes...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Guardar imagen resultante...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimir imagen resultante...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;lumivo&apos;-Produktfamilie.</source>
        <translation>Envía la imagen actual a la aplicación seleccionada de la familia de productos &apos;lumivo&apos;.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;lumivo&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Elija una aplicación de la familia de productos &apos;lumivo&apos; a la que enviar.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Abrir la imagen resultante externamente</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Fijar punto de restauración</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Volver al punto de restauración</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Reproductor de secuencias de imágenes</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visor de panoramas</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Ventana de comparación</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Editar serie de exposiciones</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mapeo tonal/Posprocesado</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>Revelado RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Restablecer ventanas</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>HDR Lumivo Homepage</source>
        <translation>Página web de HDR Lumivo</translation>
    </message>
    <message>
        <source>HDR Lumivo updatePage</source>
        <translation>Página de actualizaciones de HDR Lumivo</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Über HDR Lumivo...</source>
        <translation>Acerca de HDR Lumivo...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Ventana de información</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Mostrar/ocultar la interfaz</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Proyectos...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Estilos...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Funciones de imagen</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Información Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histograma HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen...</source>
        <translation>Arañazos/polvo del sensor...</translation>
    </message>
    <message>
        <source>Korrekturen anwenden</source>
        <translation>Aplicar correcciones</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>El proyecto no se ha guardado. ¿Desea guardarlo?</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Cargar imagen individual</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Cargar serie de exposiciones</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Se pueden cargar %1 imágenes como máximo.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie de exposiciones</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algoritmos HDR</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren...</source>
        <translation>Combinar preajustes...</translation>
    </message>
    <message>
        <source>Voreinstellungen importieren...</source>
        <translation>Importar preajustes...</translation>
    </message>
    <message>
        <source>Voreinstellung exportieren...</source>
        <translation>Exportar preajuste...</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MiProyecto</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Cargar proyecto</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculando el posprocesado</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MiImagen</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Guardar imagen resultante</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>¡Modo de vista previa! ¿Recalcular antes de enviar?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>¡Modo de vista previa! ¿Recalcular?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparando el guardado.</translation>
    </message>
    <message>
        <source>Es ist kein externes Programm eingestellt. Bitte unter Einstellungen, &quot;Externe Programme&quot;, im Feld &quot;Bildbearbeiter&quot; ein Programm eintragen.</source>
        <translation>No hay ningún programa externo configurado. Indique uno en Configuración, “Programas externos”, en el campo “Editor de imágenes”.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>No se ha podido iniciar la aplicación.</translation>
    </message>
    <message>
        <source>Der Exportordner konnte nicht angelegt werden.</source>
        <translation>No se ha podido crear la carpeta de exportación.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar la imagen resultante.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild wurde nicht gespeichert, weil inzwischen andere Bilder geladen wurden.</source>
        <translation>La imagen resultante no se ha guardado porque entretanto se han cargado otras imágenes.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>No hay suficiente memoria para guardar.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Error de archivo:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>no se ha podido crear</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportar serie de exposiciones</translation>
    </message>
    <message>
        <source>HDR Lumivo Start</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;img src=&quot;images/startup.png&quot; width=&quot;400&quot;&gt;&lt;/p&gt;&lt;h2 align=&quot;center&quot;&gt;HDR Lumivo&lt;/h2&gt;&lt;p align=&quot;center&quot;&gt;Cargue una serie de exposiciones o una imagen individual, o abra un proyecto, para empezar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zuletzt verwendete Projekte</source>
        <translation>Proyectos recientes</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Color del marco: de la imagen</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Color del marco: tarjeta gris</translation>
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
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>se guarda como .tif de 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>se guarda como .jpg de 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>se guarda como .tiff de 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>se guarda como HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>se guarda como OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>se guarda como .tif32 de 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>se guarda como .pfm de 32 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>se guarda como .png de 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>se guarda como .jp2 de 16 bits.</translation>
    </message>
    <message>
        <source>hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .hdr, .exr, .tif32, .pfm, .png, .jp2)</source>
        <translation>no tiene ninguna extensión de archivo conocida (.tif, .jpg, .tiff, .hdr, .exr, .tif32, .pfm, .png, .jp2)</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>No hay suficiente memoria para recortar la imagen.</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert; das bisherige Projekt bleibt erhalten.</source>
        <translation>El proyecto no se ha guardado; se conserva el proyecto anterior.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Archivos de proyecto incompletos.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Los archivos de proyecto no son compatibles.</translation>
    </message>
    <message>
        <source>Synthetische Belichtungsreihe erzeugen...</source>
        <translation>Crear serie de exposiciones sintética...</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern...</source>
        <translation>Guardar mapa de profundidad...</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creando la serie de exposiciones.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>No hay suficiente RAM disponible para guardar.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Guardar mapa de profundidad</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Guardando el mapa de profundidad</translation>
    </message>
    <message>
        <source>Die Tiefenkarte konnte nicht berechnet werden.</source>
        <translation>No se pudo calcular el mapa de profundidad.</translation>
    </message>
    <message>
        <source>Es ist kein Ergebnisbild zum Drucken vorhanden.</source>
        <translation>No hay ninguna imagen resultado para imprimir.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>No hay suficiente memoria.</translation>
    </message>
    <message>
        <source>Das Drucken konnte nicht gestartet werden.</source>
        <translation>No se pudo iniciar la impresión.</translation>
    </message>
    <message>
        <source>Bildstimmungs-Assistent</source>
        <translation>Asistente de ambiente</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Cronología</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Restauración de los niveles de deshacer</translation>
    </message>
    <message>
        <source>Web-Animation speichern...</source>
        <translation>Guardar animación web...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Guardar vídeo...</translation>
    </message>
    <message>
        <source>Die Web-Animation konnte nicht gespeichert werden:</source>
        <translation>No se ha podido guardar la animación web:</translation>
    </message>
    <message>
        <source>Nicht genügend Arbeitsspeicher.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Creado con</translation>
    </message>
    <message>
        <source>Das Video konnte nicht gespeichert werden:</source>
        <translation>No se ha podido guardar el vídeo:</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Guardar vídeo</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Estilo 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Estilo 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Estilo 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Estilo 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Estilo 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Estilo 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Estilo 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Estilo libre</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronología</translation>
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
        <translation>La carpeta de datos del proyecto es un enlace; el proyecto no se abre.</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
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
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32 *.tif)</source>
        <translation>TIFF 32 bits (*.tif32 *.tif)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable FloatMap 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
    </message>
    <message>
        <source>Dateifehler: In den Ordner %1 kann nicht geschrieben werden.</source>
        <translation>Error de archivo: no se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 fehlt.</source>
        <translation>Falta el archivo de proyecto %1.</translation>
    </message>
    <message>
        <source>Der Datenordner %1 fehlt.</source>
        <translation>Falta la carpeta de datos %1.</translation>
    </message>
    <message>
        <source>%1. Die Datei, die schon da war, ist unverändert.</source>
        <translation>%1. El archivo que ya existía no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>Preajustes HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Combinaciones predefinidas de operador y valores.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Elección rápida del suavizado del operador.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Rango dinámico HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Comprime el rango dinámico de la imagen fusionada.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Curva de la compresión del rango dinámico.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Rango dinámico de la imagen fusionada.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>&lt;b&gt;Algoritmos HDR&lt;/b&gt;&lt;br&gt;Elija cómo se ponderan las exposiciones al fusionarlas y los valores del operador.</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Rango dinámico: solo en tamaño completo</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Rango dinámico:</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Mapa de profundidad</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invertir el mapa de profundidad</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Intercambia cerca y lejos en el mapa de profundidad.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Suavizado del mapa de profundidad</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Suaviza el mapa de profundidad.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Guardar el mapa de profundidad</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Guarda el mapa de profundidad como imagen.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personalizado</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>muy suave</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropía nítida</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropía normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropía suave</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropía muy suave</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distancia de luminancia nítida</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distancia de luminancia normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distancia de luminancia suave</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distancia de luminancia muy suave</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Mezcla de color nítida</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Mezcla de color suave</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Mezcla de color muy suave</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropía de luminancia nítida</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropía de luminancia suave</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropía de luminancia muy suave</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminancia RGB nítida</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminancia RGB suave</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminancia RGB muy suave</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminancia lineal nítida</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminancia lineal suave</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminancia lineal muy suave</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Luminancia logarítmica nítida</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Luminancia logarítmica suave</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Luminancia logarítmica muy suave</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Luminancia cuadrática nítida</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Luminancia cuadrática suave</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Luminancia cuadrática muy suave</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturación nítida</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturación suave</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturación muy suave</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Distancia absoluta nítida</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Distancia absoluta normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Distancia absoluta suave</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Distancia absoluta muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Apilamiento de enfoque lineal nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Apilamiento de enfoque lineal suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Apilamiento de enfoque lineal muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Apilamiento de enfoque luminancia nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Apilamiento de enfoque luminancia suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Apilamiento de enfoque luminancia muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Apilamiento de enfoque RGB nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Apilamiento de enfoque RGB suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Apilamiento de enfoque RGB muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Apilamiento de enfoque varianza nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Apilamiento de enfoque varianza suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Apilamiento de enfoque varianza muy suave</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Nitidez de luminancia nítida</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Nitidez de luminancia suave</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Nitidez de luminancia muy suave</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Nitidez de color nítida</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Nitidez de color suave</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Nitidez de color muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Apilamiento de enfoque MSE nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Apilamiento de enfoque MSE suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Apilamiento de enfoque MSE muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Apilamiento de enfoque MCE nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Apilamiento de enfoque MCE suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Apilamiento de enfoque MCE muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Apilamiento de enfoque pirámide MSE nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Apilamiento de enfoque pirámide MSE suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Apilamiento de enfoque pirámide MSE muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Apilamiento de enfoque pirámide MCE nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Apilamiento de enfoque pirámide MCE suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Apilamiento de enfoque pirámide MCE muy suave</translation>
    </message>
    <message>
        <source>Glättung (%1)</source>
        <translation>Suavizado (%1)</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropía</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Distancia de luminancia</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Ajuste de halos</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Reducir ruido</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Noche-día</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>duro</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radio de la zona ponderada alrededor de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduce los halos claros y oscuros a lo largo de bordes marcados.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Reduce el ruido de la imagen fusionada.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Desplaza la ponderación hacia las exposiciones más oscuras (noche) o más claras (día).</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Suaviza los mapas de pesos: duro conserva el detalle fino, suave da transiciones uniformes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Promedia las exposiciones de manera uniforme en toda la imagen, cada una con su peso en la serie: un resultado tranquilo y natural, pero sin adaptarse a cada zona de la imagen. “Reducir ruido” suaviza el ruido de la imagen fusionada.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Pondera cada píxel de cada exposición según su cantidad de información, de modo que los medios tonos bien definidos cuentan más: un resultado vivo y lleno de detalle. “Noche-día” desplaza el peso hacia tonos más oscuros o más claros.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Prefiere, en cada exposición, los píxeles cuyo brillo está más cerca del gris medio: un resultado equilibrado, con detalle en luces y sombras. “Noche-día” desplaza el brillo preferido hacia tonos más oscuros o más claros.</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Halo-Anpassung</comment>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Halo-Anpassung</comment>
        <translation>alto</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Deutsch</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Inglés GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Inglés EE. UU.</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Restablecer la configuración predeterminada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Aplicar la configuración y cerrar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Descartar los cambios</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Aplicar la configuración</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Carpetas predeterminadas</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Series de exposiciones</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Imágenes individuales</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Imágenes resultantes</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Carpeta predeterminada para proyectos</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Carpeta predeterminada para series de exposiciones</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Carpeta predeterminada para imágenes individuales</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Carpeta predeterminada para imágenes resultantes</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programas externos</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Editor de imágenes</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Editor de imágenes CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Editor de imágenes LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Editor de imágenes ELE11</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Elegir un programa</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>El programa que abre la imagen resultante</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Opciones de gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valor gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma de los resultados en coma flotante</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Solo se usa para formatos de imagen en coma flotante.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR en la visualización</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Usar la gamma HDR en la visualización de la imagen</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Surte efecto tras reiniciar el programa.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Aceleración por GPU</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Usar OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activar o desactivar OpenCL</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL no disponible</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Información sobre herramientas</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Mostrar información sobre herramientas</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activar o desactivar la información sobre herramientas</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compresión de los archivos de proyecto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Guardar deshacer</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Guardar niveles de deshacer en proyectos</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Conservar los niveles de deshacer en los proyectos guardados</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Número máximo de niveles de deshacer</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Número máximo de niveles de deshacer conservados</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Espacio libre mínimo en disco</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Espacio libre en disco que los datos de deshacer siempre dejan</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Tamaño de vista previa</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Tamaño de vista previa</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>Píxeles 1:1</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Vista previa con los píxeles propios de la imagen</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Vista previa rápida</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapíxeles</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Tamaño de la vista previa en megapíxeles</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Estos ajustes cambian considerablemente los tiempos de cálculo.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calidad de cálculo</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>mínima</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>máxima</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Calidad de cálculo</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Supercuádrica</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>pequeño</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Exponente supercuádrico</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Forma del núcleo</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Opciones HDR</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Suavizado de la fusión</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilineal</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilineal</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Cuadrilineal</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Modo de suavizado</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Curva de exposición</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>oscura</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clara</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Curva de exposición</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Curva de exposición</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Opciones de mapeo tonal</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iteraciones</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Número de iteraciones del mapeo tonal</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversión de luminancia</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Pesos de luminancia</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Peso del rojo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Peso del verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Peso del azul</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Círculo cromático</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Círculo cromático en gris</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>No se ha encontrado el identificador del paquete</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>&lt;h3&gt;Configuración&lt;/h3&gt;&lt;p&gt;Carpetas predeterminadas para proyectos, series, imágenes individuales y resultados, el editor de imágenes externo y el idioma de la interfaz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>&lt;h3&gt;Cálculo&lt;/h3&gt;&lt;p&gt;Opciones del cálculo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>Stufe</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Stufe</comment>
        <translation>alto</translation>
    </message>
</context>
<context>
    <name>HDRPPEmotionAssistant</name>
    <message>
        <source>winterlich</source>
        <translation>invernal</translation>
    </message>
    <message>
        <source>sommerlich</source>
        <translation>veraniego</translation>
    </message>
    <message>
        <source>tooltip Season Slider</source>
        <translation>De invernal a veraniego: temperatura de color y viveza</translation>
    </message>
    <message>
        <source>verträumt</source>
        <translation>soñador</translation>
    </message>
    <message>
        <source>dramatisch</source>
        <translation>dramático</translation>
    </message>
    <message>
        <source>tooltip Dream Slider</source>
        <translation>De soñador a dramático: suavidad y contraste</translation>
    </message>
    <message>
        <source>cool</source>
        <translation>tranquilo</translation>
    </message>
    <message>
        <source>aufgebracht</source>
        <translation>agitado</translation>
    </message>
    <message>
        <source>tooltip Cool Slider</source>
        <translation>De tranquilo a agitado: viveza y calidez</translation>
    </message>
    <message>
        <source>trist</source>
        <translation>triste</translation>
    </message>
    <message>
        <source>glamour</source>
        <translation>glamour</translation>
    </message>
    <message>
        <source>tooltip Happyness Slider</source>
        <translation>De triste a glamuroso: luminosidad y viveza</translation>
    </message>
    <message>
        <source>geheimnisvoll</source>
        <translation>misterioso</translation>
    </message>
    <message>
        <source>sanft</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>tooltip Secret Slider</source>
        <translation>De misterioso a suave: profundidad de las sombras</translation>
    </message>
    <message>
        <source>abschweifend</source>
        <translation>disperso</translation>
    </message>
    <message>
        <source>konzentriert</source>
        <translation>concentrado</translation>
    </message>
    <message>
        <source>tooltip Focus Slider</source>
        <translation>De disperso a concentrado: nitidez</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>antiguo</translation>
    </message>
    <message>
        <source>modern</source>
        <translation>moderno</translation>
    </message>
    <message>
        <source>tooltip Age Slider</source>
        <translation>De antiguo a moderno: grano, calidez y viveza</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>EM Preset: neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>EM Preset: sommerlich &amp; glamour</source>
        <translation>Veraniego &amp; glamuroso</translation>
    </message>
    <message>
        <source>EM Preset: geheimnisvoll &amp; dramatisch</source>
        <translation>Misterioso &amp; dramático</translation>
    </message>
    <message>
        <source>EM Preset: verträumt &amp; alt</source>
        <translation>Soñador &amp; antiguo</translation>
    </message>
    <message>
        <source>EM Preset: glamour &amp; sanft</source>
        <translation>Glamuroso &amp; suave</translation>
    </message>
    <message>
        <source>EM Preset: winterlich &amp; dramatisch</source>
        <translation>Invernal &amp; dramático</translation>
    </message>
    <message>
        <source>EM Preset: modern &amp; verträumt</source>
        <translation>Moderno &amp; soñador</translation>
    </message>
    <message>
        <source>EM Preset: alt &amp; geheimnisvoll</source>
        <translation>Antiguo &amp; misterioso</translation>
    </message>
    <message>
        <source>EM Preset: dramatisch &amp; trist</source>
        <translation>Dramático &amp; triste</translation>
    </message>
    <message>
        <source>EM Preset: sanft &amp; konzentriert</source>
        <translation>Suave &amp; concentrado</translation>
    </message>
    <message>
        <source>EM Preset: abschweifend &amp; geheimnisvoll</source>
        <translation>Disperso &amp; misterioso</translation>
    </message>
    <message>
        <source>EM Preset: geheimnisvoll &amp; verträumt</source>
        <translation>Misterioso &amp; soñador</translation>
    </message>
    <message>
        <source>EM Preset: aufgebracht &amp; dramatisch</source>
        <translation>Agitado &amp; dramático</translation>
    </message>
    <message>
        <source>EM Preset: sommerlich &amp; cool</source>
        <translation>Veraniego &amp; tranquilo</translation>
    </message>
    <message>
        <source>EM Preset: verträumt &amp; sommerlich</source>
        <translation>Soñador &amp; veraniego</translation>
    </message>
    <message>
        <source>EM Preset: modern &amp; trist</source>
        <translation>Moderno &amp; triste</translation>
    </message>
    <message>
        <source>EM Preset: trist &amp; winterlich</source>
        <translation>Triste &amp; invernal</translation>
    </message>
    <message>
        <source>EM Preset: cool &amp; glamour</source>
        <translation>Tranquilo &amp; glamuroso</translation>
    </message>
    <message>
        <source>EM Preset: abschweifend &amp; verträumt</source>
        <translation>Disperso &amp; soñador</translation>
    </message>
    <message>
        <source>EM Preset: dramatisch &amp; alt</source>
        <translation>Dramático &amp; antiguo</translation>
    </message>
    <message>
        <source>EM Preset: verträumt &amp; abschweifend</source>
        <translation>Soñador &amp; disperso</translation>
    </message>
    <message>
        <source>Bildstimmungs-Assistent</source>
        <translation>Asistente de ambiente</translation>
    </message>
    <message>
        <source>tooltip Emotions-Assistent</source>
        <translation>Da un ambiente a la imagen: mueva un control hacia uno de sus dos ambientes o elija un preajuste</translation>
    </message>
    <message>
        <source>Tooltip Emotion Combobox</source>
        <translation>Preajustes de ambiente</translation>
    </message>
    <message>
        <source>tooltip Emotion ResetButton</source>
        <translation>Volver a un ambiente neutro</translation>
    </message>
    <message>
        <source>tooltip EmotionButton</source>
        <translation>Mueve el control un paso hacia este ambiente</translation>
    </message>
    <message>
        <source>tooltip Emotion Decrease</source>
        <translation>Atenúa el ambiente</translation>
    </message>
    <message>
        <source>tooltip Emotion Random</source>
        <translation>Un ambiente al azar</translation>
    </message>
    <message>
        <source>tooltip Emotion Increase</source>
        <translation>Refuerza el ambiente</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
</context>
<context>
    <name>HDRPPFilmTypeAssistant</name>
    <message>
        <source>Filmtyp</source>
        <translation>Tipo de película</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Da a la imagen el aspecto de una película</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Aplicar el aspecto de película antes de los filtros</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Aplicar el aspecto de película después de los filtros</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Con qué intensidad se aplica el aspecto de película</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grano</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>poco</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>mucho</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Cantidad de grano de película</translation>
    </message>
</context>
<context>
    <name>HDRPPGreyScaleAssistant</name>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Sin filtro de color</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtro rojo</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtro naranja</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtro amarillo</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtro verde</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtro cian</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtro azul</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtro violeta</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tono</translation>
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
        <translation>Tono del filtro de color usado en la conversión a escala de grises</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Intensidad del filtro de color usado en la conversión a escala de grises</translation>
    </message>
</context>
<context>
    <name>HDRPPLightingMoodAssistant</name>
    <message>
        <source>Lichtwirkung</source>
        <translation>Ambiente de luz</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Con qué intensidad actúa el mapeo tonal sobre la imagen</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Luz diurna</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Mapeo tonal aplicado una vez</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crepúsculo</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Mapeo tonal aplicado dos veces</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Mapeo tonal aplicado tres veces</translation>
    </message>
</context>
<context>
    <name>HDRPPOptimizerAssistant</name>
    <message>
        <source>optimale Entrauschung</source>
        <translation>reducción de ruido óptima</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Reducción de ruido óptima</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>más débil</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>más fuerte</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Inclina la reducción de ruido hacia más débil o más fuerte</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>valor tonal óptimo</translation>
    </message>
    <message>
        <source>tooltip Tonwert Optimal</source>
        <translation>Valor tonal óptimo</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Inclina el valor tonal hacia más oscuro o más claro</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>claridad óptima</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Claridad óptima</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Inclina la claridad hacia más débil o más fuerte</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>intensidad de color óptima</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Intensidad de color óptima</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Inclina la intensidad de color hacia más baja o más alta</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>nitidez óptima</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Nitidez óptima</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Inclina la nitidez hacia más baja o más alta</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Asistente de optimización</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Valores óptimos de ruido, tono, claridad, color y nitidez</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Activar todo</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activar todas las optimizaciones</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Desactivar todo</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Desactivar todas las optimizaciones</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Gamma óptima</translation>
    </message>
</context>
<context>
    <name>HDRPPStencilAssistant</name>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Abrir la ventana de corrección</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Abre el tampón de clonar sobre el resultado actual para quitar arañazos y polvo del sensor</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Aplicar o no al resultado las correcciones del tampón de clonar</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Arañazos/polvo del sensor</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Corrección de arañazos y polvo del sensor</translation>
    </message>
    <message>
        <source>Korrektur aktivieren</source>
        <translation>Activar la corrección</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brillo</translation>
    </message>
</context>
<context>
    <name>HDRPPStructureAssistant</name>
    <message>
        <source>organisch</source>
        <translation>orgánico</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>cielo azul</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>nubes/niebla</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>otros</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>cielo</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>madera/piedra</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>hormigón/nubes</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>arena</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>agua/cielo</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>nubes/espuma</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>flores</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>hojas verdes</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>hojas otoñales</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>cielo/nubes</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>arena/piedras</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>nieve/nubes</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>nitidez alta</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>nitidez media</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>nitidez baja</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>luces</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>medios tonos</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>sombras</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>color intenso</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>color normal</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>color débil</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Sin tipo de estructura</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Prado o paisaje</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Casco antiguo</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Playa</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Flores</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Desierto</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Montañas nevadas</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Asistente de estructura</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Pondera los tipos de estructura de una escena</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Poner todos los pesos al 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Poner todos los pesos al 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Mostrar las estructuras detectadas</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Peso de este tipo de estructura</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Suavizado de la detección de estructuras</translation>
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
        <translation>Visor de panoramas</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Volver a la vista inicial</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invertir la dirección vertical del ratón</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invertir la dirección horizontal del ratón</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Recorrido</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Dejar que la vista recorra el panorama por sí sola</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Cerrar el visor de panoramas</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Sobreexpuesto</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Subexpuesto</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Comprimir mucho</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Sobreexpandir</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Luz intensa</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Sombra profunda</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Obra artística</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Medios tonos</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extremos</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Constante baja</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Recortar extremos</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Proteger luces</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Proteger sombras</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Proteger luces y sombras</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Mostrar todas las categorías</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtros de bordes</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtros de geometría</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtros de exposición</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtros de color</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtros de suavizado</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtros artísticos</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Solo filtros para panoramas de 360°</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Ocultar todas las categorías</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Acabado</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mapeo tonal</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Los operadores de mapeo tonal del catálogo.</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtros de posprocesado</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Los operadores de posprocesado del catálogo, filtrados por categoría.</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Mostrar todas las categorías</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtros de bordes</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtros de geometría</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtros de exposición</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtros de color</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtros de suavizado</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtros artísticos</translation>
    </message>
    <message>
        <source>360-Grad-Panoramafilter</source>
        <translation>Solo filtros aptos para panoramas de 360°</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Ocultar todas las categorías</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtros elegidos</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Los filtros del preajuste actual en el orden en que se ejecutan. La casilla activa o desactiva un filtro.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Activar todos los filtros elegidos</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Activar todos los filtros hasta el seleccionado</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Activar solo el filtro seleccionado</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Desactivar todos los filtros elegidos</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modo panorama de 360°</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>La imagen da la vuelta en sus bordes izquierdo y derecho.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Mostrar u ocultar el radio en la vista previa.</translation>
    </message>
    <message>
        <source>Expertenmodus Info</source>
        <translation>&lt;b&gt;Modo experto&lt;/b&gt;&lt;br&gt;Los filtros del preajuste actual. Active o desactive un filtro con su casilla y cambie sus valores en la página bajo la lista; la vista previa sigue cada cambio.</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Distancia doble</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cúbico</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclídeo</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Superponer</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negación</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusión</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Suma inversa</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Luz fuerte</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Luz lineal</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Luz intensa</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Luz focal</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Sobreexponer color</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Subexponer color</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Sobreexponer lineal</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Subexponer lineal</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expandir color</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Comprimir color</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mezcla definida</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>División cuadrada</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Fénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacidad de la capa del operador.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Elija una textura.</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>No hay parámetros disponibles</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Editar las máscaras de este efecto.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copiar todas las máscaras.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Pegar las máscaras copiadas.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Quitar todas las máscaras de este efecto.</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Pegar máscaras</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Quitar todas las máscaras</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>¿Pegar todas las máscaras del portapapeles?</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>¿Quitar todas las máscaras de este efecto?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Quitar todos los operadores</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>¿Quitar todos los operadores de la lista?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combinar preajustes</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Preajuste A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>El primer preajuste; sus operadores van primero.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Preajuste B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>El segundo preajuste; sus operadores siguen a los de A.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>La combinación de A y B sobre la imagen actual.</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Combinar los dos preajustes</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Cancelar la combinación</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combinar preajustes&lt;/b&gt;&lt;br&gt;Los operadores de A seguidos de los de B forman un nuevo preajuste de usuario.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Introduzca un nombre:</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Nach oben schieben</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Nach unten schieben</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Cambiar el nombre del preajuste</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Introduzca un nombre nuevo:</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Restablecer preajuste</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>¿Desea restablecer realmente el preajuste “%1”?</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copiar preajuste</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Introduzca un nombre:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>¿Desea eliminar realmente el preajuste “%1”?</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Die Datei der Voreinstellung &quot;%1&quot; enthält mehr, als die Voreinstellung fassen kann. Wird sie gespeichert, geht der Rest der Datei verloren. Trotzdem speichern?</source>
        <translation>El archivo del preajuste “%1” contiene más de lo que el preajuste puede contener. Si se guarda, se perderá el resto del archivo. ¿Guardar de todos modos?</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surrealista</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artístico</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>¡No se han encontrado preajustes de posprocesado! Vuelva a instalar el programa...</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;b&gt;Preajustes&lt;/b&gt;&lt;br&gt;Elija un aspecto para la imagen fusionada; haga clic en una miniatura para aplicarlo.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Haga clic para aplicar este preajuste a la imagen.</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copiar preajuste</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht kopiert werden.</source>
        <translation>No se ha podido copiar el preajuste.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MiPreajuste</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exportar preajuste</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importar preajustes</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importación de preajustes</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Preajustes importados:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Preajustes ya existentes:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Preajustes incompatibles:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Preajustes defectuosos:</translation>
    </message>
    <message>
        <source>Die Dateien bleiben, wie sie sind. Wird eine dieser Voreinstellungen über ihre Datei gespeichert, wird vorher gefragt.</source>
        <translation>Los archivos se quedan como están. Antes de guardar uno de estos preajustes sobre su archivo, se le preguntará.</translation>
    </message>
    <message>
        <source>Diese Presetdateien wurden beim Start nicht vollständig gelesen:</source>
        <translation>Estos archivos de preajuste no se leyeron por completo al iniciar:</translation>
    </message>
    <message>
        <source>Presetdateien</source>
        <translation>Archivos de preajuste</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Se ha producido un error. Consulte el registro o continúe.</translation>
    </message>
    <message>
        <source>Bitte lesen Sie die Hinweise im Protokoll und fahren Sie dann fort.</source>
        <translation>Lea las notas del registro y después continúe.</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Revelado RAW</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Clase de imagen</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Bóvedas antiguas</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interiores</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plantas</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Escalado</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Escalar las imágenes cargadas</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Tamaño en porcentaje de la superficie de la imagen</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline de 1.er orden</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilineal</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cúbico</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>bicúbico</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>Spline de Catmull-Rom</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Lanczos (sinc)</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Método de escalado</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Aplicar un balance de blancos</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Fuente de luz de la escena</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Luz de vela</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Bombilla de 100 vatios</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lámpara halógena</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Sol de mañana/tarde</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Sol de mediodía</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Cielo nublado</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Cielo azul (sombra)</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Temperatura de color en kelvin</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertir las imágenes a un espacio de color</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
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
        <source>RAW Farbraum</source>
        <translation>Espacio de color de las imágenes preparadas</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reducir el ruido de las exposiciones</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Calidad normal</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Calidad alta</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Calidad ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Calidad normal de reducción de ruido</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Calidad alta de reducción de ruido</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Calidad ultra de reducción de ruido</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Intensidad de la reducción de ruido</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Reducir más el ruido de imágenes oscuras</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Reducir más el ruido de las imágenes oscuras</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Corregir píxeles calientes</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Eliminar los píxeles calientes</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimización de la exposición</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimizar las exposiciones</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimizar la exposición</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimizar el intervalo entre exposiciones</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimizar el color de zonas oscuras</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Optimizar el color de las zonas oscuras</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Alinear las exposiciones entre sí</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alineación rápida</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Calidad normal de alineación</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Calidad alta de alineación</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Calidad ultra de alineación</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Recortar automáticamente las imágenes alineadas</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Recortar automáticamente las imágenes alineadas</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Sin interpolación</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Cuadrática</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cúbica</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Curva S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Curva S cuadrática</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Curva S cúbica</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Reducir artefactos de alineación</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Corregir desplazamiento</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corregir una cámara desplazada</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Corregir la rotación de la cámara</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corregir una cámara girada</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Corregir el zoom de la cámara</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corregir un zoom cambiado</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Corregir movimiento/cizalla/rotación</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corregir partes móviles, cizalla y rotación</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Corregir microdetalles</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corregir los desplazamientos más pequeños</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Precisión de la alineación</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Radio de búsqueda</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Hasta dónde busca la alineación</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Usar el algoritmo genético</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Usar el algoritmo genético</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Eliminación de fantasmas</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Eliminar los fantasmas de objetos en movimiento</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Usar máscaras locales de fantasmas</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Usar máscaras locales de fantasmas</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Intensidad de la eliminación de fantasmas</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama de 360°</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Fusionar un panorama de 360°</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Mostrar siempre esta ventana</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Mostrar esta ventana antes de cada serie de exposiciones nueva</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Topic</source>
        <translation>&lt;h3&gt;Revelado RAW&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_ZIZIZODORA</source>
        <translation>&lt;p&gt;Elija cómo se preparan las imágenes cargadas: espacio de color, balance de blancos, reducción de ruido, alineación y eliminación de fantasmas. Los ajustes se aplican a todas las series que se carguen después.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Das geöffnete Bild bleibt, wie es ist, im Farbraum %1.</source>
        <translation>La imagen abierta se queda como está, en el espacio de color %1.</translation>
    </message>
    <message>
        <source>Das geöffnete Bild bleibt, wie es ist, im Farbraum seiner Bilddateien (meist sRGB).</source>
        <translation>La imagen abierta se queda como está, en el espacio de color de sus archivos (normalmente sRGB).</translation>
    </message>
    <message>
        <source>Das geöffnete Bild bleibt, wie es ist; sein Farbraum ist nicht bekannt.</source>
        <translation>La imagen abierta se queda como está; su espacio de color no se conoce.</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die als Nächstes geladenen Bilder.</source>
        <translation>Estos ajustes se aplican a las próximas imágenes que cargue.</translation>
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
        <source>Statistic Window Title</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Cerrar la ventana de estadísticas</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Ajustar el estilo de la interfaz</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Ajustar estilo</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Haga clic o arrastre en el campo para elegir el color base de la interfaz.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>El color base elegido.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Diseño claro</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Elegir entre colores claros; si no, entre oscuros.</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Diseño redondeado</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Esquinas redondeadas en botones y marcos; si no, esquinas rectas.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Usar el color y las esquinas elegidos para la interfaz.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Cerrar la ventana y conservar el estilo actual.</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Cargar este punto de restauración</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Eliminar este punto de restauración</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>punto de restauración</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>puntos de restauración</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>libres</translation>
    </message>
    <message>
        <source>Undo-Daten konnten nicht gelöscht werden:</source>
        <translation>No se pudieron eliminar los datos de deshacer:</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Eliminar un punto de restauración</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>¿Desea realmente eliminar este punto de restauración?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>HDRWebAnimationGroupBox</name>
    <message>
        <source>Web-Animationen</source>
        <translation>Animaciones web</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Calidad JPEG</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Guardar animación web</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Guardar vídeo</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>No hay suficiente memoria disponible.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>No se ha podido cargar el archivo.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Eliminando píxeles calientes</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimizando las zonas oscuras</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calculando el balance de blancos</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calculando la reducción de ruido</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>No se ha podido volver a cargar el archivo de imagen</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>El archivo de imagen recargado no tiene la resolución correspondiente</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>No hay suficiente memoria disponible.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Error crítico</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Mapeo tonal Fattal</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Mapeo tonal por media</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Realce de bordes</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Enfocar</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Reducción de ruido (mediana)</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Corrección de lente</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Punto negro/blanco automático</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brillo Contraste Gamma</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Viñeteo</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Curva de tonos</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversión a grises</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste suave</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Corregir aberraciones cromáticas</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Intensidad de color</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Tono Saturación Exposición</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Balance de blancos manual</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Virado sepia</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Resplandor de imagen</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Desenfoque que conserva los bordes</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Mapeo tonal de exponente medio</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Mapeo tonal sigmoide</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Mapeo tonal surrealista</translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation>Mapeo tonal por cociente</translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation>Mapeo tonal de gradiente de luminancia</translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation>Mapeo tonal de gradiente constante</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation>Mapeo tonal de gradiente medio</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Realce de bordes de tono</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Enfocar crominancia (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Enfocar luminancia (HD)</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Reducción de ruido (varianza)</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Reducción de ruido del cielo</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Reducción de ruido (mín-máx)</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Reducción de ruido (iterativa)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Reducción de ruido crominancia (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Reducción de ruido luminancia (HD)</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Reducir artefactos</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Reducir desenfoque de movimiento</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosión</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatación</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Duplicar bordes</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Enderezar horizonte</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Corregir perspectiva</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Imán</translation>
    </message>
    <message>
        <source>Spiegelung horizontal</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>Spiegelung vertikal</source>
        <translation>Reflejar verticalmente</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Remolino</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Ecualización de histograma</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajustar luces/sombras</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Afinador de luz</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Punto negro/blanco manual</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Ajustar percentiles</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Añadir grano</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Eliminar neblina</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Contorno local</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Textura (tejidos)</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Textura (grietas)</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Textura (papel)</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Textura (metales)</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Textura (puzle)</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Exponer el centro</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>Balance de blancos local automático</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Gamma por canal de color</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mezclar tono</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Mezclar blanco</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Ajustar tonos</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Exponer tonos</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Saturación de luces/sombras</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Equilibrio de color</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Reflector fotográfico</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Paleta de colores</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>Colores C64</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Degradado de color</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Hora del día</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Estación del año</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Contraste de color</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Desenfoque por canal</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Desenfoque de tono</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Desenfoque circular</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Desenfoque de zoom</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Desenfoque direccional</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Pintura</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Realce artístico de bordes</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Imagen de cera</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Envoltura plástica</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarizar</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Estilo cómic</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Dibujo a lápiz</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterizar</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Bajo el agua</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Distorsión en ondas</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Conservar un color</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Desaturar un color</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Niebla</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Cielo estrellado</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubos</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Destello de lente</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Cuadrícula de esferas</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Dibujo a pincel</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Pintura barroca</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Burbujas de aire</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Pompas de jabón</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurora boreal</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psicodélico</translation>
    </message>
    <message>
        <source>Superquadric</source>
        <translation>Supercuádrica</translation>
    </message>
    <message>
        <source>3D-Depthmap</source>
        <translation>Mapa de profundidad 3D</translation>
    </message>
    <message>
        <source>3D-Licht</source>
        <translation>Luz 3D</translation>
    </message>
    <message>
        <source>3D-Raytracing</source>
        <translation>Trazado de rayos 3D</translation>
    </message>
    <message>
        <source>3D-Stereo</source>
        <translation>Estéreo 3D</translation>
    </message>
    <message>
        <source>3D-Brennweite</source>
        <translation>Distancia focal 3D</translation>
    </message>
    <message>
        <source>3D-Schärfentiefe</source>
        <translation>Profundidad de campo 3D</translation>
    </message>
    <message>
        <source>3D-Tiefennebel</source>
        <translation>Niebla de profundidad 3D</translation>
    </message>
    <message>
        <source>3D-Struktur</source>
        <translation>Textura 3D</translation>
    </message>
    <message>
        <source>3D-Schneedecke</source>
        <translation>Capa de nieve 3D</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Mapeo tonal intenso</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Ojos rojos</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Punto RGB manual</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtro polarizador</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Punto negro/blanco ponderado</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Resplandor neón</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Resplandor intenso</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Textura (virado)</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Textura (luz)</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Textura (doble exposición)</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Textura (polvo)</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Textura (fotograma)</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Textura (proyección)</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Textura (viñeta)</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Textura (piedra)</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Relieve suave</translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Desplazamiento cromático</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Encoger sujeto</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>pequeño</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compresión de luces</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macrodetalle</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Microdetalle</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Enmascarado</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Corrección gamma</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>más</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Sujeto</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Cantidad de rojo</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Cantidad de amarillo</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Cantidad de verde</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cantidad de cian</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Cantidad de azul</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Cantidad de violeta</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>antihorario</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>horario</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>frío</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>cálido</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>redondo</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>estrecho</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>ancho</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Calidad</translation>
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
        <translation>Color del cielo</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iteraciones</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersión</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Tramado</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Minutos de arco</translation>
    </message>
    <message>
        <source>links</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>derecha</translation>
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
        <translation>Centro</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsión</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>atraer</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repeler</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distorsión</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Estructura</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grueso</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fino</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Refracción</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Fuente de luz</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Recortar luces</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>gris 50%</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Recortar sombras</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajustar luces</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>más oscuro</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>más claro</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajustar sombras</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Concentración de luz</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Punto negro</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Sombras</translation>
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
        <translation>Medios tonos</translation>
    </message>
    <message>
        <source>67%</source>
        <translation>67%</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grano</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Decoloración</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colorido</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incoloro</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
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
        <translation>Finura</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Bordes</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma del rojo</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma del verde</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma del azul</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Blanqueo</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Saturación de luces</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Saturación de sombras</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cian-rojo</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-verde</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Amarillo-azul</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Azul real</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Hora</translation>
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
        <translation>Día</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>corto</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>largo</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>mate</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>brillante</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>opaca</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarización</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>pocos</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>todos</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Dureza de línea</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>duro</translation>
    </message>
    <message>
        <source>blass</source>
        <translation>pálido</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Límite de nitidez</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Profundidad del agua</translation>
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
        <translation>Frecuencia horizontal</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Frecuencia vertical</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Amplitud horizontal</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Amplitud vertical</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Reflejo de ondas</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Nitidez del cielo</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizonte</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>zunehmend</source>
        <translation>creciente</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>menguante</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Arco izquierdo</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Arco derecho</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>muchos</translation>
    </message>
    <message>
        <source>10000%</source>
        <translation>10000%</translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>Desfase de color</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluctuación</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variante</translation>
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
        <translation>Número</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Separación de colores</translation>
    </message>
    <message>
        <source>Größe horizontal</source>
        <translation>Tamaño horizontal</translation>
    </message>
    <message>
        <source>Größe vertikal</source>
        <translation>Tamaño vertical</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectángulo</translation>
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
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plano</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>profundo</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Color de la luz</translation>
    </message>
    <message>
        <source>Reflexion</source>
        <translation>Reflexión</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Lustre</translation>
    </message>
    <message>
        <source>glänzend</source>
        <translation>brillante</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Weitwinkel</source>
        <translation>gran angular</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>teleobjetivo</translation>
    </message>
    <message>
        <source>Schärfentiefe</source>
        <translation>Profundidad de campo</translation>
    </message>
    <message>
        <source>Fokuspunkt</source>
        <translation>Punto de enfoque</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>poco</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>mucho</translation>
    </message>
    <message>
        <source>Schneefarbe</source>
        <translation>Color de la nieve</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Rojo claro</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Verde claro</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation>descoloridas</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Aleatoriedad</translation>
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
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflejo</translation>
    </message>
    <message>
        <source>an</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Viñeta</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Virado</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Difracción</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>mitad</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Intensidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Compresión de luces de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Macrodetalle de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Microdetalle de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Cómo se funde la capa del operador con la imagen que tiene debajo.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Makrodetail</source>
        <translation>Macrodetalle de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Mikrodetail</source>
        <translation>Microdetalle de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Fuerza de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>Suavizado de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection Stärke</source>
        <translation>Fuerza de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Helligkeit</source>
        <translation>Brillo de “bajo” a “alto” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HKG Kontrast</source>
        <translation>Contraste de “bajo” a “alto” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HKG Gamma</source>
        <translation>Corrección gamma de “menos” a “más” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HKG Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette vignette</source>
        <translation>Intensidad de “oscura” a “clara” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Vignette schärfe</source>
        <translation>Nitidez de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Aspekt</source>
        <translation>Proporción de “Círculo” a “Sujeto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Vignette position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip LI Gradation spline</source>
        <translation>Curva de tonos: asigna a cada brillo uno nuevo.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation>Cantidad de rojo de “baja” a “alta” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation>Cantidad de amarillo de “baja” a “alta” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation>Cantidad de verde de “baja” a “alta” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation>Cantidad de cian de “baja” a “alta” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation>Cantidad de azul de “baja” a “alta” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation>Cantidad de violeta de “baja” a “alta” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Fuerza de “débil” a “fuerte” (-100 a 300%).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Suavizado de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Fuerza de “clara” a “oscura” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 50 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation>Nitidez de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Fuerza de “débil” a “fuerte” (-100 a 300%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Farbton</source>
        <translation>Tono de “antihorario” a “horario” (-180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI HSL Sättigung</source>
        <translation>Saturación de “baja” a “alta” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HSL Belichtung</source>
        <translation>Exposición de “baja” a “alta” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HSL Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip CO manualWhiteBalance Farbe</source>
        <translation>Color: elija el color.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Radius</source>
        <translation>Radio de “pequeño” a “grande” (0 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Stärke</source>
        <translation>Fuerza de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Temperatur</source>
        <translation>Temperatura de “fría” a “cálida” (1000 a 14500 K).</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Schärfe</source>
        <translation>Suavizado de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip AR Border Rundung</source>
        <translation>Redondeo de “cuadrado” a “redondo” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Border Breite</source>
        <translation>Anchura de “estrecha” a “ancha” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Border Randfarbe</source>
        <translation>Color del borde: elija el color.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Makrodetail</source>
        <translation>Macrodetalle de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Mikrodetail</source>
        <translation>Microdetalle de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Qualität</source>
        <translation>Calidad de “1” a “10” (1 a 10).</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 50 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Suavizado de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Color del cielo: elija el color.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Iterationen</source>
        <translation>Iteraciones de “1” a “10” (1 a 10).</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Qualität</source>
        <translation>Calidad de “1” a “10” (1 a 10).</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Corrección de “débil” a “fuerte” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>Dispersión de “baja” a “alta” (1 a 9).</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dithering</source>
        <translation>Tramado de “débil” a “fuerte” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Fuerza de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Dirección: trace una línea en la imagen.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Qualität</source>
        <translation>Calidad de “1” a “10” (1 a 10).</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Suavizado de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Qualität</source>
        <translation>Calidad de “1” a “10” (1 a 10).</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Suavizado de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Calidad de “1” a “10” (1 a 10).</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>Suavizado de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Bogenminuten</source>
        <translation>Minutos de arco de “izquierda” a “derecha” (-600 a 600 &apos;).</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Zoom de “100%” a “200%” (100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Centro: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Winkel</source>
        <translation>Ángulo de “izquierda” a “derecha” (-180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Twist</source>
        <translation>Torsión de “izquierda” a “derecha” (-180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zoom</source>
        <translation>Zoom de “100%” a “200%” (100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zentrum</source>
        <translation>Centro: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Vertikal</source>
        <translation>Vertical de “arriba” a “abajo” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Horizontal</source>
        <translation>Horizontal de “izquierda” a “derecha” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zoom</source>
        <translation>Zoom de “100%” a “200%” (100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zentrum</source>
        <translation>Centro: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Fuerza de “atraer” a “repeler” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Tamaño de “pequeño” a “grande” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Zoom de “100%” a “200%” (100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Centro: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Distorsión de “ninguna” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Zoom de “100%” a “200%” (100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Airbag position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Estructura de “gruesa” a “fina” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Refracción de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Fuente de luz: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Tamaño de “pequeño” a “grande” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Torsión de “izquierda” a “derecha” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Zoom de “100%” a “200%” (100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Centro: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip LI HistogrammAbgleich Stärke</source>
        <translation>Fuerza de “nula” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht abschneiden</source>
        <translation>Recortar luces de “gris 50%” a “blanco” (50 a 100).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten abschneiden</source>
        <translation>Recortar sombras de “negro” a “gris 50%” (0 a 50).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht anpassen</source>
        <translation>Ajustar luces de “más oscuro” a “más claro” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten anpassen</source>
        <translation>Ajustar sombras de “más oscuro” a “más claro” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 50 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Schärfe</source>
        <translation>Concentración de luz de “baja” a “alta” (0 a 100): cuanto más alta, más se concentra la luz en las superficies orientadas hacia ella.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation>Punto negro de “negro” a “gris 50%” (0 a 50%).</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation>Punto blanco de “gris 50%” a “blanco” (50 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schatten</source>
        <translation>Sombras de “0%” a “33%” (0 a 33%).</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitteltöne</source>
        <translation>Medios tonos de “33%” a “67%” (33 a 67%).</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Lichter</source>
        <translation>Luces de “67%” a “100%” (67 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Stärke</source>
        <translation>Grano de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Glättung</source>
        <translation>Suavizado de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation>Fuerza de “nula” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Entfärbung</source>
        <translation>Decoloración de “colorida” a “incolora” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation>Fuerza de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>Fuerza de “oscura” a “clara” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Typ</source>
        <translation>Tipo: elige una de las siete texturas de este filtro.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Feinheit</source>
        <translation>Finura de “gruesa” a “fina” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Prägung</source>
        <translation>Relieve de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Unschärfe</source>
        <translation>Desenfoque de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Lichtquelle</source>
        <translation>Fuente de luz: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation>Punto blanco de “negro” a “blanco” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight CenterLight</source>
        <translation>Centro de “oscuro” a “claro” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight BorderLight</source>
        <translation>Bordes de “oscuros” a “claros” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Proporción de “Círculo” a “Sujeto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Stärke</source>
        <translation>Fuerza de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Rot</source>
        <translation>Gamma del rojo de “menos” a “más” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Grün</source>
        <translation>Gamma del verde de “menos” a “más” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Blau</source>
        <translation>Gamma del azul de “menos” a “más” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Stärke</source>
        <translation>Fuerza de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Temperatura de “fría” a “cálida” (1000 a 14500 K).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation>Blanqueo de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip LI HueExpose Farbton</source>
        <translation>Brillo de esta gama de color de “oscuro” a “claro” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Lichter</source>
        <translation>Saturación de luces de “incoloro” a “colorido” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Schatten</source>
        <translation>Saturación de sombras de “incoloro” a “colorido” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Rot</source>
        <translation>Cian-rojo de “Cian” a “Rojo” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Grün</source>
        <translation>Magenta-verde de “Magenta” a “Verde” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Blau</source>
        <translation>Amarillo-azul de “Amarillo” a “Azul” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector Farbe</source>
        <translation>Color: elija el color.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Rojo de “débil” a “fuerte” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Naranja de “débil” a “fuerte” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Amarillo de “débil” a “fuerte” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Verde de “débil” a “fuerte” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Azul cielo de “débil” a “fuerte” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Azul real de “débil” a “fuerte” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Púrpura de “débil” a “fuerte” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Magenta de “débil” a “fuerte” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Cuadrícula de “fina” a “gruesa” (1 a 10 px).</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>Anchura de “estrecha” a “ancha” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation>Intensidad de “baja” a “alta” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Posición: trace una línea en la imagen.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Uhrzeit</source>
        <translation>Hora de “0 h” a “24 h” (0 a 24 h).</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip CO Jahreszeit Tag</source>
        <translation>Día de “enero” a “diciembre” (1 a 365).</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Fuerza de “débil” a “fuerte” (-100 a 300%).</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Red</source>
        <translation>Cantidad de rojo de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Green</source>
        <translation>Cantidad de verde de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Blue</source>
        <translation>Cantidad de azul de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Schärfe</source>
        <translation>Suavizado de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Color</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Länge</source>
        <translation>Longitud de “corta” a “larga” (0 a 200 px).</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Winkel</source>
        <translation>Ángulo de “izquierda” a “derecha” (-30 a 30 °).</translation>
    </message>
    <message>
        <source>tooltip SM Focus Smooth Radius</source>
        <translation>Desenfoque de “débil” a “fuerte” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip SM Focus Vignette Radius</source>
        <translation>Radio de “pequeño” a “grande” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Focus position</source>
        <translation>Centro: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Longitud de “corta” a “larga” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Resplandor de “mate” a “brillante” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Centro: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>Resplandor de “mate” a “brillante” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Dirección: trace una línea en la imagen.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip AR OilPaint Radius</source>
        <translation>Radio de “pequeño” a “grande” (0 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Detail</source>
        <translation>Detalle de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 50 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>Nitidez de “baja” a “alta” (0 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>Detalles de “finos” a “gruesos” (1 a 50 px).</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>Transparencia de “opaca” a “transparente” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Plastics position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR Solarize Stärke</source>
        <translation>Fuerza de “débil” a “fuerte” (0 a 500%).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 50 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Grosor de línea de “estrecho” a “ancho” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarizing</source>
        <translation>Solarización de “débil” a “fuerte” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Pasos de “pocos” a “todos” (5 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Color</source>
        <translation>Color: elija el color.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienstärke</source>
        <translation>Grosor de línea de “estrecho” a “ancho” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienhärte</source>
        <translation>Dureza de línea de “suave” a “dura” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Anchura de “estrecha” a “ancha” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Farbe</source>
        <translation>Color de “pálido” a “colorido” (-100 a 300%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Límite de nitidez: trace una línea en la imagen.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Pasos de “pocos” a “todos” (5 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Wassertiefe</source>
        <translation>Profundidad del agua de “0&#xa0;m” a “50&#xa0;m” (0 a 50 m).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort FrequenzX</source>
        <translation>Frecuencia horizontal de “baja” a “alta” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort FrequenzY</source>
        <translation>Frecuencia vertical de “baja” a “alta” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort AmplitudeX</source>
        <translation>Amplitud horizontal de “baja” a “alta” (1 a 30%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort AmplitudeY</source>
        <translation>Amplitud vertical de “baja” a “alta” (1 a 30%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Zoom de “100%” a “200%” (100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Reflejo de ondas: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity gradation</source>
        <translation>Curva de tonos: asigna a cada brillo uno nuevo.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv gradation</source>
        <translation>Curva de tonos: asigna a cada brillo uno nuevo.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Breite</source>
        <translation>Anchura de “estrecha” a “ancha” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Dichte</source>
        <translation>Densidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Struktur</source>
        <translation>Estructura de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Position</source>
        <translation>Posición: trace una línea en la imagen.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Dichte</source>
        <translation>Densidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Stars Größe</source>
        <translation>Tamaño de “pequeño” a “grande” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Stars Himmelschärfe</source>
        <translation>Nitidez del cielo de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Stars Horizont</source>
        <translation>Horizonte: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Skycolor</source>
        <translation>Color del cielo: elija el color.</translation>
    </message>
    <message>
        <source>tooltip AR Moon Größe</source>
        <translation>Tamaño de “pequeño” a “grande” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Phase</source>
        <translation>Fase de “creciente” a “menguante” (-180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Intensität</source>
        <translation>Intensidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Farbe</source>
        <translation>Color de “Blanco” a “Rojo” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Glow</source>
        <translation>Resplandor de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Size</source>
        <translation>Tamaño de “pequeño” a “grande” (1 a 8 px).</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Transparencia de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Borde de “no” a “ancho” (0 a 8 px).</translation>
    </message>
    <message>
        <source>tooltip AR Cubify gradation</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Intensität</source>
        <translation>Intensidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Größe</source>
        <translation>Tamaño de “pequeño” a “grande” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Lichtquelle</source>
        <translation>Fuente de luz: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Dichte</source>
        <translation>Densidad de “baja” a “alta” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Rain Länge</source>
        <translation>Longitud de “corta” a “larga” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Rain Richtung</source>
        <translation>Dirección de “izquierda” a “derecha” (-45 a 45 °).</translation>
    </message>
    <message>
        <source>tooltip AR Rain Transparenz</source>
        <translation>Transparencia de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Intensität</source>
        <translation>Intensidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Radius</source>
        <translation>Radio de “pequeño” a “grande” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Breite</source>
        <translation>Anchura de “estrecha” a “ancha” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Links</source>
        <translation>Arco izquierdo de “largo” a “corto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Rechts</source>
        <translation>Arco derecho de “corto” a “largo” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation>Cuadrícula de “fina” a “gruesa” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation>Estructura de “suave” a “nítida” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation>Fuente de luz: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Pincel de “pequeño” a “grande” (1 a 100 px).</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Pincelada de “fina” a “gruesa” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Relieve de “pequeño” a “grande” (1 a 50 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Pincel de “pequeño” a “grande” (1 a 100 px).</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Pincelada de “fina” a “gruesa” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild lichtquelle</source>
        <translation>Fuente de luz: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iterationen</source>
        <translation>Iteraciones de “pocas” a “muchas” (16 a 10000).</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Zoom de “100%” a “10000%” (100 a 10000%).</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbOffset</source>
        <translation>Desfase de color de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Dichte</source>
        <translation>Densidad de “baja” a “alta” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Snow Größe</source>
        <translation>Tamaño de “pequeño” a “grande” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Snow Intensity</source>
        <translation>Intensidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation>Densidad de “baja” a “alta” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation>Tamaño de “pequeño” a “grande” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensity</source>
        <translation>Intensidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Ermitter</source>
        <translation>Emisor de “pequeño” a “grande” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation>Densidad de “baja” a “alta” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation>Tamaño de “pequeño” a “grande” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensity</source>
        <translation>Intensidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Ermitter</source>
        <translation>Emisor de “pequeño” a “grande” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Intensität</source>
        <translation>Intensidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Höhe</source>
        <translation>Altura de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Fluktuation</source>
        <translation>Fluctuación de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Variante</source>
        <translation>Variante de “0” a “100” (0 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Position</source>
        <translation>Posición: trace una línea en la imagen.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation>Número de “1” a “10” (1 a 10).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Tono de “antihorario” a “horario” (-180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Saturación de “baja” a “alta” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation>Separación de colores de “baja” a “alta” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation>Pasos de “pocos” a “todos” (5 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbton</source>
        <translation>Tono de “antihorario” a “horario” (-180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Sättigung</source>
        <translation>Saturación de “baja” a “alta” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbabstand</source>
        <translation>Separación de colores de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic gradation</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric GrößeX</source>
        <translation>Tamaño horizontal de “pequeño” a “grande” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric GrößeY</source>
        <translation>Tamaño vertical de “pequeño” a “grande” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Schärfe</source>
        <translation>Nitidez de “suave” a “dura” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Form</source>
        <translation>Forma de “Rombo” a “Rectángulo” (0 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Intensität</source>
        <translation>Intensidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Zentrum</source>
        <translation>Centro: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Z-UV</source>
        <translation>Z-UV de “Z” a “UV” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Licht Intensität</source>
        <translation>Intensidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Licht Weichheit</source>
        <translation>Suavidad de “dura” a “suave” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Tiefe</source>
        <translation>Profundidad de “plana” a “profunda” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Lichtquelle</source>
        <translation>Fuente de luz: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Lichtfarbe</source>
        <translation>Color de la luz: elija el color.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Intensität</source>
        <translation>Intensidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Reflexion</source>
        <translation>Reflexión de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Schatten</source>
        <translation>Sombras de “claras” a “oscuras” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Glanz</source>
        <translation>Lustre de “mate” a “brillante” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Weichheit</source>
        <translation>Suavidad de “dura” a “suave” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Stereo Abstand</source>
        <translation>Distancia de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Brennweite</source>
        <translation>Distancia focal de “gran angular” a “teleobjetivo” (10 a 500 mm).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Zoom</source>
        <translation>Zoom de “100%” a “200%” (100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D DOF Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 500 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip AR 3D DOF Schärfentiefe</source>
        <translation>Profundidad de campo de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D DOF Fokuspunkt</source>
        <translation>Punto de enfoque: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Nebel Dichte</source>
        <translation>Densidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Nebel Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Feinheit</source>
        <translation>Finura de “gruesa” a “fina” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Prägung</source>
        <translation>Relieve de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Unschärfe</source>
        <translation>Desenfoque de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schnee Menge</source>
        <translation>Cantidad de “poco” a “mucho” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schnee Höhe</source>
        <translation>Altura de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schnee Glättung</source>
        <translation>Suavizado de “duro” a “suave” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schneefarbe</source>
        <translation>Color de la nieve: elija el color.</translation>
    </message>
    <message>
        <source>tooltip CO roteAugen Korrektur</source>
        <translation>Corrección de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktR</source>
        <translation>Rojo oscuro de “negro” a “50%” (0 a 50%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktR</source>
        <translation>Rojo claro de “50%” a “Rojo” (50 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktG</source>
        <translation>Verde oscuro de “negro” a “50%” (0 a 50%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktG</source>
        <translation>Verde claro de “50%” a “Verde” (50 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktB</source>
        <translation>Azul oscuro de “negro” a “50%” (0 a 50%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktB</source>
        <translation>Azul claro de “50%” a “Azul” (50 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Detalles de “bajos” a “altos” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Licht</source>
        <translation>Luces de “normales” a “claras” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Color de “bajo” a “alto” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>Extensión de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Intensity</source>
        <translation>Fuerza de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Softness</source>
        <translation>Suavidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>Oscurecer de “claro” a “oscuro” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>Suavizado de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Resplandor de “débil” a “fuerte” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation>Tipo: elige la textura del operador “Bokeh”.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Unschärfe</source>
        <translation>Desenfoque de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation>Ángulo de “izquierda” a “derecha” (-180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation>Resplandor de “débil” a “fuerte” (0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation>Saturación de “baja” a “alta” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation>Precisión de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Intensität</source>
        <translation>Intensidad de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Winkel</source>
        <translation>Ángulo de “izquierda” a “derecha” (-180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Farbe</source>
        <translation>Tono de “antihorario” a “horario” (-180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Sättigung</source>
        <translation>Saturación de “baja” a “alta” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Schatten</source>
        <translation>Sombras de “profundas” a “descoloridas” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Lichter</source>
        <translation>Luces de “claras” a “descoloridas” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Maskierung</source>
        <translation>Enmascarado: la curva pondera el efecto según el brillo de cada píxel.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbe</source>
        <translation>Tono de “antihorario” a “horario” (-180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Sättigung</source>
        <translation>Saturación de “baja” a “alta” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Kontrast</source>
        <translation>Contraste de “bajo” a “alto” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Dichte</source>
        <translation>Densidad de “baja” a “alta” (1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Größe</source>
        <translation>Tamaño de “pequeño” a “grande” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Zufall</source>
        <translation>Aleatoriedad de “-” a “+” (0 a 1000).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Belichtungszeit</source>
        <translation>Exposición de “corta” a “larga” (1 a 120 s).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Perspektive</source>
        <translation>Perspectiva de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Spiegelung</source>
        <translation>Reflejo de “no” a “sí” (0 a 1).</translation>
    </message>
    <message>
        <source>tooltip LI StructureVignette Vignette</source>
        <translation>Viñeta de “clara” a “oscura” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI StructureVignette Rundung</source>
        <translation>Redondeo de “normal” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Radio de “pequeño” a “grande” (1 a 50 px). El radio sigue la calidad de cálculo.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Nitidez de “baja” a “alta” (0 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Suavizado de “bajo” a “alto” (0 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Virado de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Fuente de luz: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Tono: elija el color.</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Beugung</source>
        <translation>Difracción de “baja” a “alta” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Rot</source>
        <translation>Rojo de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Grün</source>
        <translation>Verde de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Blau</source>
        <translation>Azul de “bajo” a “alto” (0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung position</source>
        <translation>Posición: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Zoom de “mitad” a “1:1” (50 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Centro: haga clic en la imagen para fijar el punto.</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Abstand</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Abstand</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>kurz</source>
        <comment>Belichtung</comment>
        <translation>corta</translation>
    </message>
    <message>
        <source>lang</source>
        <comment>Belichtung</comment>
        <translation>larga</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Belichtung</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Belichtung</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Beugung</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Beugung</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Blauanteil</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Blauanteil</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Blauanteil</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Bleichung</comment>
        <translation>débil</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Brechung</comment>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Brechung</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>schmal</source>
        <comment>Breite</comment>
        <translation>estrecha</translation>
    </message>
    <message>
        <source>breit</source>
        <comment>Breite</comment>
        <translation>ancha</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Cyananteil</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Cyananteil</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Details</comment>
        <translation>finos</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Details</comment>
        <translation>gruesos</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Details</comment>
        <translation>bajos</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Details</comment>
        <translation>altos</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Dichte</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Dichte</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Dither</comment>
        <translation>débil</translation>
    </message>
    <message>
        <source>farbig</source>
        <comment>Entfärbung</comment>
        <translation>colorida</translation>
    </message>
    <message>
        <source>farblos</source>
        <comment>Entfärbung</comment>
        <translation>incolora</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Farbabstand</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Farbabstand</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>farbig</source>
        <comment>Farbe</comment>
        <translation>colorido</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Farbe</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Feinheit</comment>
        <translation>fina</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Feinheit</comment>
        <translation>gruesa</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Fluktuation</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Gelbanteil</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Gelbanteil</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>matt</source>
        <comment>Glanz</comment>
        <translation>mate</translation>
    </message>
    <message>
        <source>glänzend</source>
        <comment>Glanz</comment>
        <translation>brillante</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Größe</comment>
        <translation>pequeño</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Größe</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>klein</source>
        <comment>Größe</comment>
        <translation>pequeño</translation>
    </message>
    <message>
        <source>groß</source>
        <comment>Größe</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>klein</source>
        <comment>Größe horizontal</comment>
        <translation>pequeño</translation>
    </message>
    <message>
        <source>groß</source>
        <comment>Größe horizontal</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>klein</source>
        <comment>Größe vertikal</comment>
        <translation>pequeño</translation>
    </message>
    <message>
        <source>groß</source>
        <comment>Größe vertikal</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Grünanteil</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Grünanteil</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Grünanteil</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Helligkeit</comment>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Helligkeit</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Himmelschärfe</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Himmelschärfe</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Höhe</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Höhe</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Intensität</comment>
        <translation>oscura</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Intensität</comment>
        <translation>clara</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Intensität</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Intensität</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Intensität</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>wenige</source>
        <comment>Iterationen</comment>
        <translation>pocas</translation>
    </message>
    <message>
        <source>viele</source>
        <comment>Iterationen</comment>
        <translation>muchas</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Korrektur</comment>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Korrektur</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Körnung</comment>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Körnung</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Leuchten</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>matt</source>
        <comment>Leuchten</comment>
        <translation>mate</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <comment>Leuchten</comment>
        <translation>brillante</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Leuchten</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Lichter</comment>
        <translation>claras</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>Lichter</comment>
        <translation>normales</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Lichtkompression</comment>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Lichtkompression</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Lichtschärfe</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Lichtschärfe</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Linienhärte</comment>
        <translation>suave</translation>
    </message>
    <message>
        <source>hart</source>
        <comment>Linienhärte</comment>
        <translation>dura</translation>
    </message>
    <message>
        <source>schmal</source>
        <comment>Linienstärke</comment>
        <translation>estrecho</translation>
    </message>
    <message>
        <source>kurz</source>
        <comment>Länge</comment>
        <translation>corta</translation>
    </message>
    <message>
        <source>lang</source>
        <comment>Länge</comment>
        <translation>larga</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Makrodetail</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Makrodetail</comment>
        <translation>débil</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Mikrodetail</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Mikrodetail</comment>
        <translation>débil</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Perspektive</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Perspektive</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Prägung</comment>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Prägung</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Präzision</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Präzision</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Raster</comment>
        <translation>fina</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Raster</comment>
        <translation>gruesa</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Reflexion</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Reflexion</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Rotanteil</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Rotanteil</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Rotanteil</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>eckig</source>
        <comment>Rundung</comment>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>rund</source>
        <comment>Rundung</comment>
        <translation>redondo</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>Rundung</comment>
        <translation>normal</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Rundung</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Ränder</comment>
        <translation>oscuros</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Ränder</comment>
        <translation>claros</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Schatten</comment>
        <translation>claras</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Schatten</comment>
        <translation>oscuras</translation>
    </message>
    <message>
        <source>tief</source>
        <comment>Schatten</comment>
        <translation>profundas</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Schärfe</comment>
        <translation>fina</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Schärfe</comment>
        <translation>gruesa</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Schärfe</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Schärfe</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Schärfe</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>scharf</source>
        <comment>Schärfe</comment>
        <translation>nítida</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Schärfe</comment>
        <translation>suave</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Schärfe</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>hart</source>
        <comment>Schärfe</comment>
        <translation>dura</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Schärfentiefe</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Schärfentiefe</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Solarisierung</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Spreizung</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Spreizung</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Streuung</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Streuung</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Struktur</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Struktur</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Struktur</comment>
        <translation>gruesa</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Struktur</comment>
        <translation>fina</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Struktur</comment>
        <translation>suave</translation>
    </message>
    <message>
        <source>scharf</source>
        <comment>Struktur</comment>
        <translation>nítida</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>Stärke</comment>
        <translation>nula</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Stärke</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Stärke</comment>
        <translation>oscura</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Stärke</comment>
        <translation>clara</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Stärke</comment>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Stärke</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Stärke</comment>
        <translation>débil</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Sättigung</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Sättigung</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>kalt</source>
        <comment>Temperatur</comment>
        <translation>fría</translation>
    </message>
    <message>
        <source>warm</source>
        <comment>Temperatur</comment>
        <translation>cálida</translation>
    </message>
    <message>
        <source>flach</source>
        <comment>Tiefe</comment>
        <translation>plana</translation>
    </message>
    <message>
        <source>tief</source>
        <comment>Tiefe</comment>
        <translation>profunda</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Transparenz</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Transparenz</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Unschärfe</comment>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Unschärfe</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Verzerrung</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Vignette</comment>
        <translation>clara</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Vignette</comment>
        <translation>oscura</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Violettanteil</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Violettanteil</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Weichheit</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Weichheit</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>hart</source>
        <comment>Weichheit</comment>
        <translation>dura</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Weichheit</comment>
        <translation>suave</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>horizontal Amplitude</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>horizontal Amplitude</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>horizontal Frequenz</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>horizontal Frequenz</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>vertikal Amplitude</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>vertikal Amplitude</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>vertikal Frequenz</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>vertikal Frequenz</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Comprime el rango tonal atenuando las zonas claras y aclarando las oscuras, mientras los bordes conservan su contraste. “Intensidad” regula la fuerza de la compresión.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Aclara u oscurece cada píxel según el brillo medio de su entorno: las zonas oscuras se abren y las claras se contienen, para un aspecto natural. “Intensidad” regula la fuerza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Refuerza bordes y texturas frente a su entorno, promediado respetando los bordes para que los halos sean mínimos. “Macrodetalle” realza las formas grandes, “Microdetalle” las texturas finas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Enfoca en una ventana pequeña: cada píxel se estira entre su vecino más oscuro y el más claro, y los bordes y detalles finos ganan definición. “Fuerza” regula la intensidad del enfoque.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Suaviza el ruido con la media de los píxeles vecinos: mucho en las zonas uniformes y apenas en los bordes. “Suavizado” va de débil a fuerte y regula cuánto se suaviza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Sustituye cada píxel por la mediana de él mismo y sus ocho vecinos: los puntos aislados claros u oscuros, como los píxeles calientes, desaparecen y los bordes siguen nítidos. “Suavizado” va de débil (imagen sin cambios) a fuerte (filtrada por completo).</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrige la distorsión de barril estirando la imagen cada vez más hacia los bordes, con lo que se pierde algo del margen. “Fuerza” regula el grado de corrección, “Posición” el punto desde el que crece.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Estira los tonos entre el punto más oscuro y el más claro de la imagen a todo el rango, del negro al blanco. El filtro no necesita ningún ajuste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Los ajustes básicos de siempre: brillo, contraste y gamma. “Corrección gamma” aclara u oscurece los medios tonos sin mover el negro ni el blanco.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Oscurece o aclara los bordes del encuadre como lo hace un objetivo y los tiñe con el “Tono” elegido; el blanco les quita el color. “Intensidad” va de oscuro a claro, “Posición” fija el centro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Asigna a cada brillo un valor nuevo a lo largo de una curva que usted dibuja, y los colores la acompañan. Con la “Curva de tonos” da forma al contraste, las sombras y las luces.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Convierte la imagen a blanco y negro; como los filtros de color delante del objetivo, los seis reguladores de color deciden lo claro que queda cada color en gris. Más “Cantidad de rojo”, por ejemplo, aclara la piel y el ladrillo.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Aumenta el contraste de cada píxel frente a la media de su entorno, calculada respetando los bordes, y realza así la profundidad y los detalles. “Fuerza” regula el efecto; los valores negativos suavizan el contraste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Superpone a la imagen una copia desenfocada de su brillo: hacia oscuro el contraste se vuelve denso y suave, hacia claro las sombras se abren. “Fuerza” regula el sentido y la cantidad, “Suavizado” la suavidad.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Elimina las franjas de color en los bordes contrastados: donde el color de un píxel se aparta claramente del de vecinos igual de claros, se le quita el color. “Nitidez” regula lo decidida que es la corrección.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Refuerza o atenúa la viveza de los colores mientras cada píxel conserva su brillo. “Fuerza” va de débil a fuerte.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Gira los tonos por el círculo cromático y cambia la saturación y el brillo de toda la imagen. “Tono” desplaza todos los colores, “Saturación” los hace más intensos o más pálidos.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Elimina una dominante de color: el “Color” elegido se vuelve neutro y todos los demás se desplazan con él. Elija un tono que en la imagen debería ser gris o blanco.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Vira la imagen al único “Tono” elegido, clásicamente un marrón cálido como en las copias antiguas. El “Enmascarado” decide qué brillos se viran.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Extiende sobre la imagen un resplandor suave que nace de las zonas claras y brilla con la temperatura de color elegida. “Fuerza” regula cuánto brilla, “Radio” hasta dónde se extiende.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Suaviza las superficies y deja nítidos los bordes, porque solo se promedian píxeles de brillo parecido; ideal para piel y cielo. “Suavizado” regula la suavidad, “Radio” el alcance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Dibuja un marco con el “Color del borde” elegido alrededor de la imagen. “Anchura” regula su grosor, “Redondeo” redondea las esquinas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Amplifica la diferencia entre cada píxel y el brillo medio de su entorno, con lo que resalta un fuerte contraste local. “Intensidad” regula cuánto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Hace pasar el brillo por una suave curva en S cuyo centro sigue el contraste local, para una transición suave, como de película, de las sombras a las luces. “Intensidad” regula cuánto actúa la curva.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Da a cada píxel el tono de su entorno y un brillo relativo a él, lo que produce colores luminosos, pictóricos y surrealistas. “Intensidad” regula cuánto se transforma la imagen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Fija el brillo de cada píxel en proporción a su entorno y conserva su tono: los entornos claros se oscurecen y los oscuros se aclaran, para un aspecto equilibrado. “Intensidad” regula la fuerza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Eleva con fuerza todos los tonos hacia un nivel claro y conserva las diferencias locales de brillo en los bordes, para un aspecto claro y lleno de detalle. “Intensidad” regula cuánto se eleva.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Aclara cada zona de manera uniforme hacia un nivel claro, de modo que el contraste dentro de ella se mantiene; en los bordes marcados la imagen queda casi igual. “Intensidad” regula la fuerza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Aclara los entornos oscuros y a la vez amplifica todo lo que es más claro o más oscuro que su entorno, lo que acentúa claramente bordes y texturas finas. “Intensidad” regula la fuerza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Refuerza bordes y texturas solo donde el entorno se acerca al “Tono” elegido, por ejemplo en el follaje o en el cielo. “Macrodetalle” regula la fuerza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Enfoca alejando cada píxel de la media de zonas parecidas cercanas, canal por canal. “Fuerza” regula el enfoque; una “Calidad” mayor busca más lejos y tarda más.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Enfoca alejando cada píxel de la media de zonas parecidas cercanas, comparando el brillo y tratando todos los canales por igual. “Fuerza” regula el enfoque; una “Calidad” mayor busca más lejos y tarda más.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Suaviza el ruido con una media ponderada en la que los píxeles de brillo parecido cuentan mucho y los demás casi nada, de modo que los bordes se conservan. “Suavizado” regula lo suave que queda el resultado.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Reduce el ruido solo donde el color se acerca al “Color del cielo”: el cielo queda liso y el paisaje y los edificios conservan su detalle. “Suavizado” regula la suavidad.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Iguala el brillo de un píxel con el de sus vecinos allí donde el entorno es casi plano; bordes, texturas y tonos quedan intactos. “Suavizado” regula la fuerza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Reduce el ruido en varias pasadas: primero un suavizado que respeta los bordes y después varias igualaciones del brillo de las zonas planas, cada vez más suaves. “Iteraciones” fija el número de pasadas, “Suavizado” la fuerza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Reducción de ruido a fondo: cada píxel se promedia a partir de zonas cercanas con un patrón parecido, canal por canal, lo que ayuda sobre todo contra el ruido de color. “Suavizado” regula la fuerza; una “Calidad” mayor busca más lejos y tarda más.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Reducción de ruido a fondo: cada píxel se promedia a partir de zonas cercanas con un patrón de brillo parecido, todos los canales por igual, lo que ayuda sobre todo contra el ruido de luminancia. “Suavizado” regula la fuerza; una “Calidad” mayor busca más lejos y tarda más.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Suaviza las zonas planas a varias escalas, deja intactas las texturadas y redistribuye los tonos con un tramado fino, contra los bloques y las bandas en los degradados, por ejemplo en JPEG muy comprimidos. “Corrección” regula la fuerza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Reduce la trepidación o el desenfoque de movimiento en una dirección: trace como “Dirección” una línea a lo largo del movimiento y la imagen se enfoca a lo largo de ella. “Fuerza” regula cuánto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Hace crecer las partes oscuras de la imagen: cada píxel se promedia con los píxeles más oscuros de su entorno, y los detalles claros se encogen. “Calidad” regula el alcance, “Suavizado” el peso de los vecinos.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Hace crecer las partes claras de la imagen: cada píxel se promedia con los píxeles más claros de su entorno, y los detalles oscuros se encogen. “Calidad” regula el alcance, “Suavizado” el peso de los vecinos.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Duplica los bordes: cada píxel se promedia con los vecinos que difieren de él, de modo que cada borde aparece dos veces, como desplazado. “Calidad” regula el alcance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Gira la imagen hasta diez grados para enderezar un horizonte torcido. “Minutos de arco” regula el ángulo; “Zoom” amplía la imagen para que no queden esquinas vacías.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Gira la imagen cualquier ángulo alrededor del “Centro”; “Torsión” la retuerce cada vez más hacia fuera. “Ángulo” regula el giro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrige las líneas convergentes comprimiendo o estirando filas o columnas de la imagen hacia el centro. “Vertical” endereza las verticales, “Horizontal” las fugas horizontales.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Atrae el contenido de la imagen hacia el “Centro” como un imán, o lo repele. “Fuerza” va de atraer a repeler, “Tamaño” regula la zona en la que actúa.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelXFlip</source>
        <translation>Refleja la imagen de izquierda a derecha. No hay nada que ajustar.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYFlip</source>
        <translation>Refleja la imagen de arriba abajo. No hay nada que ajustar.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Abomba la imagen hacia fuera alrededor de la “Posición”, como un cojín que se infla. “Distorsión” regula cuánto se abomba.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Muestra la imagen como a través de un cristal con relieve, iluminado desde la “Fuente de luz”, que la refracta y la sombrea. “Estructura” va de grueso a fino, “Refracción” regula la deformación.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Arremolina la imagen alrededor del “Centro”. “Torsión” regula la fuerza y el sentido del remolino, “Tamaño” su extensión.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Reparte los tonos de forma más uniforme por todo el rango ajustando una curva de tonos al histograma de la imagen; las imágenes apagadas ganan contraste. “Fuerza” regula cuánto sigue la curva al histograma.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Recorta luces y sombras y aclara u oscurece por separado los tonos claros y los oscuros. “Ajustar luces” y “Ajustar sombras” van cada uno de más oscuro a más claro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Vuelve a iluminar la imagen desde la dirección de la “Posición”: las diferencias de brillo se leen como un relieve, las superficies que miran a la luz se aclaran y las demás se oscurecen. “Concentración de luz” regula lo concentrada que está la luz.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Fija a mano el punto negro y el punto blanco y estira los tonos intermedios a todo el rango. “Punto negro” decide qué se vuelve negro, “Punto blanco” qué se vuelve blanco.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Sitúa el negro, el gris medio y el blanco según proporciones de los píxeles de la imagen: “Sombras” decide qué proporción de los píxeles más oscuros se vuelve negra; “Medios tonos” y “Luces” hacen lo mismo con el gris medio y el blanco.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Añade grano de película a la imagen. “Grano” regula su intensidad, “Suavizado” lo hace más suave y más grueso.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Imita el bleach bypass del revelado de película: colores apagados y un contraste duro, plateado. “Fuerza” regula el efecto, “Decoloración” cuánto color queda.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Elimina la neblina y el velo alejando cada canal de color de la media de su entorno; la imagen gana claridad y cuerpo. “Fuerza” regula cuánto, “Radio” el tamaño del entorno.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Aclara u oscurece cada píxel según su distancia al brillo medio de su entorno, con lo que repasa los contornos. “Fuerza” va de contornos oscuros a contornos claros.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Da a la imagen una textura de tejido en relieve, como si estuviera impresa sobre lino o lienzo. “Tipo” elige uno de siete tejidos, “Relieve” la profundidad de la textura.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Da a la imagen un dibujo de grietas en relieve, como un barniz viejo. “Tipo” elige uno de siete dibujos, “Relieve” la profundidad de las grietas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Pone sobre la imagen una textura de papel, como si estuviera impresa en papel rugoso; el “Tono” tiñe el papel. “Tipo” elige uno de siete papeles, “Relieve” la profundidad de la textura.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Hace que la imagen parezca aplicada sobre metal trabajado, con brillos que vienen de la “Fuente de luz”. “Tipo” elige uno de siete metales, “Relieve” la profundidad de la textura.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Divide la imagen en piezas de puzle cuyas juntas se iluminan en relieve desde la “Fuente de luz”. “Tipo” elige uno de siete dibujos, “Finura” el tamaño de las piezas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Vuelve cada píxel negro o blanco según lo claro que sea comparado con su entorno: un aspecto gráfico de dibujo a línea, con detalle incluso en zonas claras y oscuras. “Punto blanco” desplaza el umbral, “Radio” el tamaño del entorno.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Aclara u oscurece por separado la zona alrededor de la “Posición” y los bordes del encuadre, para que la luz lleve la mirada al motivo. “Centro” y “Bordes” van cada uno de oscuro a claro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Estima el color de la luz en cada zona de la imagen y lo lleva hacia el neutro, algo útil con luz mixta. “Fuerza” regula cuánto se corrige, “Radio” el tamaño de las zonas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Cambia la gamma de cada canal de color por separado y desplaza así los colores sobre todo en los medios tonos. Los reguladores de rojo, verde y azul van de menos a más; cuanto más a la derecha, más claro queda el canal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Lleva los colores de toda la imagen hacia el “Tono” elegido, mientras cada píxel conserva su brillo. “Fuerza” regula cuánto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Hace la imagen más cálida o más fría, como si se hubiera tomado con una luz de otra temperatura de color. “Temperatura” va de frío a cálido.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Mezcla blanco en todos los colores, de modo que la imagen se vuelve más clara, lechosa y pálida. “Blanqueo” regula cuánto se destiñe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Desplaza seis gamas de color (rojo, amarillo, verde, cian, azul y violeta) cada una por su cuenta en el círculo cromático, por ejemplo para llevar los verdes hacia el amarillo. Cada regulador gira el tono de su gama hacia la izquierda o la derecha.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Aclara u oscurece seis gamas de color (rojo, amarillo, verde, cian, azul y violeta) cada una por su cuenta, por ejemplo para oscurecer un cielo azul. Cada regulador va de oscuro a claro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Hace más intensos o más pálidos, por separado, los colores de las luces y de las sombras, sin cambiar el brillo. “Saturación de luces” y “Saturación de sombras” van de incoloro a colorido.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Invierte todos los colores y brillos, como un negativo de película. No hay nada que ajustar.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Desplaza el equilibrio de color en tres ejes, como en el cabezal de color de una ampliadora: “Cian-rojo”, “Magenta-verde” y “Amarillo-azul”. Cada regulador lleva la imagen hacia uno u otro color.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Proyecta sobre la imagen la luz de un reflector de color desde la dirección de la “Posición” y aclara las superficies que miran hacia él. El “Color” define la luz, por ejemplo dorada o neutra.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Cambia por separado la saturación de ocho familias de colores, del rojo al magenta pasando por el naranja y el verde. Cada regulador hace sus colores más pálidos o más intensos.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Convierte la imagen en bloques gruesos con los 16 colores del ordenador doméstico C64. “Cuadrícula” regula el tamaño de los bloques.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Pone sobre la imagen un degradado del “Tono” elegido que crece con la distancia a una línea que usted traza, como un filtro degradado de color; el brillo se mantiene. “Intensidad” regula la fuerza, “Anchura” lo rápido que crece el degradado.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Da a la imagen la luz y el ambiente de color de una hora del día, desde la oscuridad fría de la noche hasta el mediodía neutro, pasando por la luz cálida de la mañana y de la tarde. “Hora” elige la hora.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Da a la imagen el ambiente de color de una estación, compuesto a partir de la paleta de colores, la temperatura de color y el ajuste de luces y sombras. “Día” elige el día del año, de enero a diciembre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Refuerza la diferencia de color de cada píxel frente al color medio de su entorno, para que los colores se separen mejor unos de otros. “Fuerza” regula el efecto, “Radio” el tamaño del entorno.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Suaviza cada canal de color respetando los bordes, cada uno con su propia fuerza, por ejemplo para alisar el ruido del canal azul. Los reguladores de rojo, verde y azul deciden cuánto se suaviza su canal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Suaviza, respetando los bordes, solo las zonas cuyo color se acerca al “Tono” elegido, por ejemplo una pared o el cielo; las zonas de otros colores conservan su detalle. “Suavizado” regula la suavidad.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Desenfoca la imagen en círculos alrededor de su centro, como si la cámara hubiera girado durante la toma. “Longitud” regula cuánto se desenfoca, “Ángulo” el sentido del giro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Mantiene nítida una zona redonda alrededor del “Centro” y suaviza el resto respetando los bordes, como con poca profundidad de campo. “Radio” regula el tamaño de la zona nítida, “Desenfoque” la suavidad fuera de ella.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Desenfoca la imagen en rayos hacia el “Centro”, como al hacer zoom durante la toma, con un resplandor si se desea. “Longitud” regula cuánto se desenfoca.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Desenfoca la imagen a lo largo de una línea que usted traza como “Dirección”, como un desenfoque de movimiento, con un resplandor si se desea. “Resplandor” va de mate a brillante.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Funde en su color medio los píxeles más claros o más oscuros que la mayoría de sus vecinos: las texturas finas se funden en manchas de color como en un cuadro, y los bordes se mantienen. “Radio” regula el tamaño de las pinceladas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Estiliza la imagen empujando cada píxel según su diferencia con el entorno: las superficies se vuelven rotundas y los bordes, gráficos. “Detalle” regula cuánto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Convierte las diferencias de brillo en un relieve iluminado desde la “Posición”: la imagen parece modelada en cera. “Radio” regula el tamaño de las formas, “Nitidez” su dureza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Envuelve la imagen en una película plástica brillante cuyos pliegues nacen de las diferencias de brillo y se iluminan desde la “Posición”. “Transparencia” va de opaca a transparente, “Detalles” de fino a grueso.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Invierte el brillo a partir de un límite, de modo que los tonos claros se vuelven oscuros, como la solarización en el cuarto oscuro. “Fuerza” regula cuántas veces y con qué fuerza se invierten los tonos.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Convierte la imagen en un cómic: manchas de color planas, contornos marcados con el “Color” elegido y pocos niveles de brillo. “Grosor de línea” regula los contornos, “Pasos” el número de niveles.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Dibuja trazos grises de lápiz donde el brillo se destaca de su entorno y los superpone a la imagen. “Grosor de línea” regula el ancho de los trazos, “Dureza de línea” lo duros que parecen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Mantiene nítida una franja a lo largo del “Límite de nitidez” y desenfoca la imagen cada vez más al alejarse de ella, de modo que la escena parece una maqueta. “Anchura” regula la franja nítida, “Radio” el desenfoque.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Reduce el brillo a unos pocos pasos, con los colores acompañándolo, de modo que aparecen bandas planas de brillo como en un cartel. “Pasos” regula su número.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Hace que la imagen parezca tomada bajo el agua: primero el rojo y luego el verde desaparecen con la profundidad, y todo se vuelve más azul y más oscuro. “Profundidad del agua” regula cuánta.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Deforma la imagen en ondas horizontales y verticales, con destellos de luz en las crestas. Los reguladores de frecuencia y amplitud deciden lo densas y altas que son las ondas en cada dirección.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Pasa la imagen a blanco y negro y deja en color intenso solo los píxeles cercanos al “Tono” elegido. Elija como “Tono”, por ejemplo, el rojo de un vestido o de una flor.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Refuerza los colores de la imagen y vuelve grises solo los píxeles cercanos al “Tono” elegido. Con el azul del cielo como “Tono”, por ejemplo, solo el cielo se vuelve gris.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Pone sobre la imagen una niebla del “Tono” elegido, más densa a lo largo de una línea que usted traza y cada vez más tenue al alejarse de ella. “Densidad” regula lo espesa que es, “Anchura” hasta dónde llega.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Pone un cielo estrellado sobre el “Horizonte”, más visible donde el cielo es oscuro y se acerca al “Color del cielo”. “Densidad” regula el número de estrellas, “Tamaño” su tamaño.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Coloca en la “Posición” una luna con relieve, fase y halo. “Tamaño” regula su diámetro, “Fase” va de creciente a menguante.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Reconstruye la imagen con una cuadrícula escalonada de pequeños cubos, cada uno con el color medio de la imagen que tiene debajo. “Tamaño” regula el tamaño de los cubos, “Borde” las aristas entre ellos.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Añade un destello de objetivo: una cadena de halos y anillos en la línea que va de la “Fuente de luz” al centro de la imagen. “Intensidad” regula cuánto brillan, “Tamaño” lo grandes que son.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Hace llover: trazos claros e inclinados por toda la imagen. “Densidad” regula la cantidad, “Longitud” y “Dirección” la forma de los trazos.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Tiende un arco iris alrededor de la “Posición”. “Intensidad” regula cuánto brilla, “Radio” y “Anchura” su tamaño.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Compone la imagen con una cuadrícula regular de esferas sombreadas, cada una tan grande como clara es la imagen debajo, iluminadas desde la “Fuente de luz”. “Cuadrícula” regula el tamaño de las esferas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Divide la imagen en zonas de color parecido, cada una pintada con su color medio como una pincelada. “Pincel” regula el tamaño de las pinceladas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Pinta la imagen a pinceladas y después la ilumina en relieve desde la “Fuente de luz”, como un óleo aplicado en capas gruesas. “Relieve” regula la profundidad, “Pincelada” va de fina a gruesa.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Sustituye la imagen por una representación coloreada del conjunto de Mandelbrot. “Posición” y “Zoom” eligen el encuadre, “Iteraciones” la finura de los bordes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Hace caer copos de nieve sobre la imagen, en varias capas de distinto tamaño. “Densidad” regula cuántos, “Tamaño” lo grandes que son los copos.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Suelta desde la “Posición” burbujas de aire que se dispersan al subir, como bajo el agua. “Densidad” regula cuántas, “Emisor” la zona de la que salen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Esparce pompas de jabón irisadas alrededor de la “Posición”. “Densidad” regula cuántas, “Tamaño” lo grandes que son las pompas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Cuelga en el cielo cortinas de aurora polar del “Tono” elegido, a lo largo de una línea que usted traza. “Intensidad” regula cuánto brillan, “Altura” hasta dónde suben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Repite la imagen en una cuadrícula de mosaicos, cada uno con sus propios colores y pasos tonales rotundos, al estilo del pop art. “Número” regula cuántos mosaicos hay por lado.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Gira el tono tanto más cuanto más claro es un píxel, de modo que los degradados de brillo se convierten en anillos de colores chillones. “Separación de colores” regula lo rápido que cambian los colores.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSuperquadric</source>
        <translation>Dibuja sobre negro una forma blanca de bordes suaves, entre rombo, elipse y rectángulo, por ejemplo como máscara para la mezcla de capas; “Forma” elige la figura. El filtro solo se calcula con OpenCL; si no, la imagen queda como está.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dshowz</source>
        <translation>Un filtro 3D que este programa no calcula: la imagen queda como está, pero el filtro se conserva en el preajuste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dlight</source>
        <translation>Un filtro 3D que este programa no calcula: la imagen queda como está, pero el filtro se conserva en el preajuste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3draytrace</source>
        <translation>Un filtro 3D que este programa no calcula: la imagen queda como está, pero el filtro se conserva en el preajuste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dstereo</source>
        <translation>Un filtro 3D que este programa no calcula: la imagen queda como está, pero el filtro se conserva en el preajuste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dfocallength</source>
        <translation>Un filtro 3D que este programa no calcula: la imagen queda como está, pero el filtro se conserva en el preajuste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3ddof</source>
        <translation>Un filtro 3D que este programa no calcula: la imagen queda como está, pero el filtro se conserva en el preajuste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3ddepthfog</source>
        <translation>Un filtro 3D que este programa no calcula: la imagen queda como está, pero el filtro se conserva en el preajuste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dstructure</source>
        <translation>Un filtro 3D que este programa no calcula: la imagen queda como está, pero el filtro se conserva en el preajuste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dsnowcover</source>
        <translation>Un filtro 3D que este programa no calcula: la imagen queda como está, pero el filtro se conserva en el preajuste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Eleva con fuerza cada píxel hacia un brillo objetivo, y los detalles finos lo realzan todavía más, para un aspecto intenso y con volumen. “Intensidad” fija lo claro que es el objetivo.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Devuelve el rojo a la media del verde y el azul allí donde domina claramente: contra los ojos rojos, aunque también afecta a otras zonas de un rojo intenso. “Corrección” regula cuánto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Fija por separado el punto negro y el punto blanco del rojo, el verde y el azul, lo que también corrige dominantes en sombras y luces. Para cada canal, un regulador oscuro y otro claro deciden qué valor se vuelve negro y cuál alcanza el brillo máximo.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Imita el efecto de un filtro polarizador, con colores más densos, medios tonos más profundos y más claridad, encadenando varios filtros en un orden fijo. “Color” regula la saturación, “Detalles” la claridad.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Fija automáticamente el punto negro y el punto blanco a partir del rango tonal de la imagen y estira los tonos intermedios. “Extensión” regula qué parte de los tonos extremos se ignora y, con ello, cuánto se estiran los tonos.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Hace que todo lo que se acerca al “Tono” elegido irradie ampliamente ese color sobre una imagen oscurecida, como tubos de neón de noche. “Fuerza” regula el resplandor, “Oscurecer” lo oscuro que queda el resto de la imagen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Superpone a cada canal de color una copia desenfocada de sí mismo y aclara según su proporción, para un aspecto radiante y luminoso. “Resplandor” regula la fuerza, “Suavizado” lo suave que es el brillo.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Desenfoca la imagen con la forma de un diafragma, de modo que los puntos de luz se convierten en discos o polígonos visibles. “Tipo” elige la forma del diafragma, “Desenfoque” cuánto se desenfoca.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Lleva a la imagen los colores de una textura, mientras cada píxel conserva su brillo. “Tipo” elige la textura, “Ángulo” la gira e “Intensidad” regula la fuerza del virado; “Sombras” y “Luces” acercan los tonos oscuros y claros al gris medio y reducen el contraste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Aclara la imagen con la luz de color de un dibujo luminoso tomado de una textura; después el resultado vuelve a ir del negro al blanco. “Tipo” elige el dibujo, “Intensidad” su fuerza y “Posición” lo desplaza; “Tono” y “Saturación” cambian el color de la luz.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Superpone en transparencia una segunda imagen tomada de una textura, como una doble exposición en película; con el primer tipo, la segunda imagen es la propia foto al doble de tamaño. “Tipo” elige la segunda imagen, “Intensidad” cuánto se transparenta, “Contraste” y “Saturación” su contraste y sus colores, y “Posición” la desplaza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Esparce polvo sobre la imagen que la oscurece o la aclara debajo, como en una copia antigua. “Densidad” regula la cantidad, “Intensidad” va del blanco al negro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Coloca la imagen en un marco de película superpuesto y ajustado a su tamaño. “Tipo” elige el marco, “Intensidad” lo marcado que se ve.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Proyecta la imagen, como un proyector, sobre una superficie irregular tomada de una textura: los relieves de la superficie la deforman y la sombrean. “Tipo” elige la superficie, “Exposición” cuánto cubre la imagen la superficie, “Perspectiva” cuánto la deforman los relieves; “Reflejo” pone la imagen del revés.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Oscurece o aclara la imagen con una textura de viñeta cuyo degradado curva “Redondeo”. “Tipo” elige la viñeta, “Viñeta” va de claro a oscuro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Hace que la imagen parezca pintada sobre piedra: una textura de piedra la aclara y la oscurece en algunas zonas y la desplaza un poco a lo largo de su relieve. “Tipo” elige la piedra, “Finura” el tamaño de su grano, “Relieve” cuánto marca la imagen y “Desenfoque” cuánto la desplaza; “Ángulo” gira la textura y “Posición” la desplaza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Convierte la imagen en un relieve de luz suave, iluminado desde la “Fuente de luz” y virado hacia el “Tono” elegido. “Radio” regula la suavidad de las formas, “Virado” la fuerza del tono.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Hace que los canales de color se separen hacia los bordes de la imagen, como una aberración cromática. “Difracción” regula la fuerza, y los reguladores de rojo, verde y azul cuánto se desplaza cada canal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Reduce la imagen alrededor del “Centro” y deja un borde negro a su alrededor. “Zoom” va de la mitad a 1:1.</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Radius</comment>
        <translation>pequeño</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Radius</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>Folie</source>
        <comment>Transparenz</comment>
        <translation>transparente</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <comment>Schärfe: scharf … weich</comment>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>scharf</source>
        <comment>Schärfe: scharf … weich</comment>
        <translation>débil</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Schärfe: scharf … weich</comment>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <comment>Schärfe: fein … grob</comment>
        <translation>Pincelada</translation>
    </message>
    <message>
        <source>1:1</source>
        <comment>Feinheit: 1:1 … fein</comment>
        <translation>gruesa</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Feinheit: 1:1 … fein</comment>
        <translation>fina</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>Winkel: normal … rechts</comment>
        <translation>derecho</translation>
    </message>
    <message>
        <source>rechts</source>
        <comment>Winkel: normal … rechts</comment>
        <translation>invertido</translation>
    </message>
    <message>
        <source>tooltip LI StructurePuzzle Feinheit</source>
        <translation>Finura de “gruesa” a “fina” (100 a 400%).</translation>
    </message>
    <message>
        <source>tooltip LI StructureDust Intensität</source>
        <translation>Intensidad de “blanco” a “negro” (-100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI StructureStone Winkel</source>
        <translation>Ángulo de “derecho” a “invertido” (0 a 180 °).</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Ausgewogen</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Klar und frisch</source>
        <translation>Claro y fresco</translation>
    </message>
    <message>
        <source>Detailreich</source>
        <translation>Rico en detalles</translation>
    </message>
    <message>
        <source>Abendlicht</source>
        <translation>Luz de tarde</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Líneas claras</translation>
    </message>
    <message>
        <source>Innenraum</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Kräftig</source>
        <translation>Vivo</translation>
    </message>
    <message>
        <source>Dramatisch</source>
        <translation>Dramático</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Starker Kontrast</source>
        <translation>Contraste fuerte</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Ausgebleicht</source>
        <translation>Blanqueado</translation>
    </message>
    <message>
        <source>Weicher Glanz</source>
        <translation>Resplandor suave</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surrealista</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Artístico</translation>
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
        <translation>Edición estándar</translation>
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
        <translation>Cargando imágenes</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparando imágenes</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>Creación HDR</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardando imagen</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mapeo tonal</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alineación de imágenes</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimización de la exposición</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Corrección de fantasmas</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardando proyecto</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Cargando proyecto</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animación web</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Limpiando los datos de deshacer</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Creando serie de exposiciones</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recálculo</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportando serie de exposiciones</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Guardar mapa de profundidad</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Inicializando el sistema</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapíxeles/segundo</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Inicios del programa</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Carga y guardado</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Imágenes individuales cargadas</translation>
    </message>
    <message>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Series de exposiciones cargadas</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Imágenes resultantes guardadas</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Proyectos existentes cargados</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Proyectos nuevos creados</translation>
    </message>
    <message>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>Archivos de imagen cargados en series de exposiciones</translation>
    </message>
    <message>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Número medio de archivos de imagen por serie de exposiciones</translation>
    </message>
    <message>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Máximo de archivos de imagen en una serie de exposiciones</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Mayor archivo de imagen cargado (en megapíxeles)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Imágenes enviadas a programas externos</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Puntos de restauración guardados</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Puntos de restauración cargados</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Imágenes individuales cargadas arrastrando y soltando</translation>
    </message>
    <message>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Series de exposiciones cargadas arrastrando y soltando</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Proyectos cargados arrastrando y soltando</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Carpetas cargadas arrastrando y soltando</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Posprocesado y preajustes</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Cálculo más largo (en segundos)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Preajustes creados</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Preajustes eliminados</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Preajustes renombrados</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Uso de módulos</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Explorador de series de exposiciones abierto</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Información Exif abierta</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Configuración abierta</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Ayuda abierta</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Página web visitada</translation>
    </message>
    <message>
        <source>Updatepage aufgerufen</source>
        <translation>Página de actualizaciones visitada</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Ventana Acerca de mostrada</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Ventanas restablecidas</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Funciones adicionales</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Series de exposiciones reflejadas horizontalmente</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Series de exposiciones reflejadas verticalmente</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Series de exposiciones giradas a la izquierda</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Series de exposiciones giradas a la derecha</translation>
    </message>
</context>
<context>
    <name>UrlOpener</name>
    <message>
        <source>Die Datei wurde nicht gefunden:</source>
        <translation>No se ha encontrado el archivo:</translation>
    </message>
    <message>
        <source>Kein Programm hat die Datei geöffnet. Sie können sie selbst öffnen, sie liegt hier:</source>
        <translation>Ningún programa ha abierto el archivo. Puede abrirlo usted mismo; se encuentra aquí:</translation>
    </message>
    <message>
        <source>Kein Browser hat die Seite geöffnet. Sie können diese Adresse selbst im Browser aufrufen:</source>
        <translation>Ningún navegador ha abierto la página. Puede introducir usted mismo esta dirección en su navegador:</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>HDR Lumivo Projektdatei</source>
        <translation>Archivo de proyecto de HDR Lumivo</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activar todos</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activar todos hasta este</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activar solo este</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Desactivar todos</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Quitar todos</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>filmtypes.xml</name>
    <message>
        <source>kein Filmtyp</source>
        <translation>Sin tipo de película</translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation>Diapositiva brillante</translation>
    </message>
    <message>
        <source>Negativfilm warm</source>
        <translation>Negativo cálido</translation>
    </message>
    <message>
        <source>Negativfilm kühl</source>
        <translation>Negativo frío</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Blanco y negro clásico</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation>B/N, filtro rojo</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarrojo</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Proceso cruzado</translation>
    </message>
    <message>
        <source>Kino Blaugrün und Orange</source>
        <translation>Cine turquesa y naranja</translation>
    </message>
    <message>
        <source>Verblasst</source>
        <translation>Desvaído</translation>
    </message>
    <message>
        <source>Reportage körnig</source>
        <translation>Reportaje con grano</translation>
    </message>
    <message>
        <source>Portrait weich</source>
        <translation>Retrato suave</translation>
    </message>
</context>
</TS>
