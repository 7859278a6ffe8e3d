<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Estrazione dettagli</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Toni di colore</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Schizzo</translation>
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
        <translation>Divisore verticale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Divisore orizzontale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Divisore diagonale dall&apos;alto a sinistra</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Divisore diagonale dal basso a sinistra</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Scambia le due immagini</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Evidenzia i pixel di una banda di luminanza</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Quale banda evidenziare: vicino alle soglie, tra di esse o al di fuori</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Soglia di luminanza inferiore e superiore</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Ritaglio e didascalia</translation>
    </message>
    <message>
        <source>Texteingabe</source>
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Testo della didascalia disegnato sull&apos;immagine salvata</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Riquadro scuro dietro la didascalia</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Didascalia piccola</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Didascalia normale</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Didascalia grande</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Didascalia in basso</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Didascalia in alto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Rimuove la selezione e la didascalia</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Salva con questo ritaglio e questa didascalia</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Annulla il salvataggio</translation>
    </message>
</context>
<context>
    <name>CExposure</name>
    <message>
        <source>… (%1 von %2 Werten)</source>
        <translation>… (%1 di %2 valori)</translation>
    </message>
    <message>
        <source>%1 weitere Einträge nicht angezeigt</source>
        <translation>Altre %1 voci non mostrate</translation>
    </message>
    <message>
        <source>(Wert nicht darstellbar)</source>
        <translation>(valore non visualizzabile)</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>È stato raggiunto il numero massimo di file immagine caricabili.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Il file immagine caricato ha una risoluzione troppo bassa.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Il file immagine caricato non ha la risoluzione corrispondente.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Non è stato possibile caricare tutte le immagini.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparazione immagine</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>è stato allineato correttamente</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>memoria libera insufficiente</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>non è stato allineato perché mancano i suoi dati immagine; ricarica la serie</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contiene troppo poche informazioni</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>non richiede allineamento</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>non ha ottenuto alcun miglioramento</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento immagini</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>L&apos;immagine di riferimento viene riesposta temporaneamente</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>viene riesposto temporaneamente</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento per rotazione</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento per spostamento</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento per zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento dei dettagli</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento dei microdettagli</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Rimozione delle aree non necessarie</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Ripristino dell&apos;immagine di riferimento</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creazione anteprima della serie di esposizioni</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcolo dell&apos;ottimizzazione della serie di esposizioni</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determinazione delle esposizioni</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Ottimizzazione della serie di esposizioni completata</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Rilevamento dei fantasmi</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Ammorbidimento delle aree fantasma</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcolo dell&apos;immagine HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creazione delle mappe dei pesi</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalizzazione delle mappe dei pesi</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Ammorbidimento delle mappe dei pesi</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusione della serie di esposizioni</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Riduzione del rumore dell&apos;immagine HDR</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Punto del nero/bianco automatico</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creazione della mappa di luminanza</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcolo HDR completato</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Non è stato possibile scrivere un file</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Salvataggio del file di progetto.</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Caricamento del file di progetto.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Impossibile caricare il progetto</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creazione delle immagini di anteprima</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creazione delle immagini sintetiche</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Progetto caricato</translation>
    </message>
    <message>
        <source>Die Bilddaten des Projekts sind mit einem unbekannten Verfahren kodiert.</source>
        <translation>I dati immagine del progetto sono codificati con un metodo sconosciuto.</translation>
    </message>
    <message>
        <source>Die Bildgröße des Projekts ist ungültig.</source>
        <translation>La dimensione dell&apos;immagine del progetto non è valida.</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>Non è stato possibile leggere un file</translation>
    </message>
    <message>
        <source>Die Datei passt nicht zur Bildgröße des Projekts</source>
        <translation>Il file non corrisponde alla dimensione dell&apos;immagine del progetto</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt</source>
        <translation>Il file è danneggiato</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressione dell&apos;immagine della serie</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Attendere prego</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Errore del file:</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Progetto salvato</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressione dell&apos;immagine della serie</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Tre (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Cinque (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Nove (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Crea serie di esposizioni</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Quante esposizioni deve contenere la serie?</translation>
    </message>
    <message>
        <source>Das Projekt enthält keine lesbare Belichtungsreihe.</source>
        <translation>Il progetto non contiene alcuna serie di esposizioni leggibile.</translation>
    </message>
    <message>
        <source>Belichtung %1 von %2 fehlt im Projekt und wird übergangen.</source>
        <translation>Nel progetto manca l&apos;esposizione %1 di %2; viene tralasciata.</translation>
    </message>
    <message>
        <source>Das Projekt gibt %1 Belichtungen an, eine Belichtungsreihe fasst aber höchstens %2. Gelesen werden die Belichtungen, die das Projekt enthält, bis zu %2.</source>
        <translation>Il progetto indica %1 esposizioni, ma una serie ne contiene al massimo %2. Vengono lette le esposizioni contenute nel progetto, fino a %2.</translation>
    </message>
    <message>
        <source>Die Datei fehlt im Datenordner des Projekts; Belichtung %1 wird übergangen.</source>
        <translation>Il file manca nella cartella dei dati del progetto; l&apos;esposizione %1 viene tralasciata.</translation>
    </message>
    <message>
        <source>Die Datei ist eine Verknüpfung, der nicht gefolgt wird; Belichtung %1 wird übergangen.</source>
        <translation>Il file è un collegamento, che non viene seguito; l&apos;esposizione %1 viene tralasciata.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Editor delle maschere</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forma della maschera selezionata, dal rombo al rettangolo</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Morbido</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Quanto nettamente sfuma il bordo della maschera selezionata</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Quanto agisce l&apos;effetto all&apos;interno della maschera selezionata</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Elimina tutte le maschere</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Aggiunge una maschera in cui l&apos;effetto agisce</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Aggiunge una maschera in cui l&apos;effetto viene tolto</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Trasforma la maschera selezionata da additiva a sottrattiva, o viceversa</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Copia la maschera selezionata al centro dell&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Elimina la maschera selezionata</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Mostra l&apos;immagine senza maschere</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Mostra la maschera sotto il cursore e quella selezionata</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Mostra tutte le maschere</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Chiude l&apos;editor delle maschere; ogni modifica è già conservata</translation>
    </message>
    <message>
        <source>Gewählter Effekt</source>
        <translation>Effetto selezionato</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Elimina tutte le maschere</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Eliminare davvero tutte le maschere?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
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
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Caricamento immagine</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Verifica del file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Der Bilddecoder (%1) konnte nicht gestartet werden.</source>
        <translation>Impossibile avviare il decodificatore di immagini (%1).</translation>
    </message>
    <message>
        <source>Das Programm sollte beendet werden; die Datei wurde nicht gelesen und kann erneut geladen werden.</source>
        <translation>È stata chiesta la chiusura del programma; il file non è stato letto e può essere caricato di nuovo.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat bei dieser Datei aufgegeben (Rückgabewert %1).</source>
        <translation>La libreria di immagini ha rinunciato a questo file (codice di uscita %1).</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat ein Bild in falscher Größe geliefert.</source>
        <translation>La libreria di immagini ha restituito un&apos;immagine di dimensioni errate.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat für diese Datei länger als %1 s gebraucht und wurde angehalten. Die Datei ist vielleicht beschädigt.</source>
        <translation>La libreria di immagini ha impiegato più di %1 s per questo file ed è stata fermata. Il file potrebbe essere danneggiato.</translation>
    </message>
    <message>
        <source>Das Lesen dieses Bildes braucht mehr Arbeitsspeicher, als ein Bild belegen darf.</source>
        <translation>La lettura di questa immagine richiede più memoria di quanta ne possa occupare un&apos;immagine.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek ist bei dieser Datei abgestürzt (Signal %1).</source>
        <translation>La libreria di immagini è andata in crash con questo file (segnale %1).</translation>
    </message>
    <message>
        <source>Der Bilddecoder wurde beendet, bevor er mit dieser Datei fertig war (Signal %1), etwa weil der Arbeitsspeicher knapp wurde.</source>
        <translation>Il decodificatore di immagini è stato terminato prima di finire questo file (segnale %1), forse perché la memoria scarseggiava.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat in dieser Datei kein Bild gefunden.</source>
        <translation>La libreria di immagini non ha trovato alcuna immagine in questo file.</translation>
    </message>
    <message>
        <source>Der Bilddecoder hat unlesbare Daten geschickt.</source>
        <translation>Il decodificatore di immagini ha inviato dati illeggibili.</translation>
    </message>
    <message>
        <source>Bild ist zu groß für den verfügbaren Arbeitsspeicher</source>
        <translation>L&apos;immagine è troppo grande per la memoria disponibile</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Il file non è un&apos;immagine</translation>
    </message>
    <message>
        <source>Bild ist verlustbehaftet</source>
        <translation>L&apos;immagine è compressa con perdita</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt oder unvollständig und wird nicht als Referenzbild verwendet. Das Bild kann in der Belichtungsreihe abgewählt werden.</source>
        <translation>Il file immagine è danneggiato o incompleto e non viene usato come immagine di riferimento. L&apos;immagine può essere deselezionata nella serie di esposizioni.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt oder unvollständig und kann nicht gelesen werden.</source>
        <translation>Il file immagine è danneggiato o incompleto e non può essere letto.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie endet in der Beschreibung ihres Bildes.</source>
        <translation>Il file immagine è danneggiato: termina nella descrizione della sua immagine.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie endet vor dem Ende ihrer Bildzeilen.</source>
        <translation>Il file immagine è danneggiato: termina prima della fine delle sue righe.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Zeilen ihres Bildes fehlen darin.</source>
        <translation>Il file immagine è danneggiato: vi mancano righe della sua immagine.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Ihre Exif-Informationen reichen über ihren Abschnitt hinaus.</source>
        <translation>Il file immagine è danneggiato: le sue informazioni Exif vanno oltre il loro segmento.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Die Bildgröße, die sie angibt, ist unmöglich (ihr Bild endet, bevor es beginnt).</source>
        <translation>Il file immagine è danneggiato: la dimensione dell&apos;immagine che dichiara è impossibile (la sua immagine finisce prima di iniziare).</translation>
    </message>
    <message>
        <source>Das Programm liest keine OpenEXR-Dateien aus mehreren Teilen oder mit Tiefendaten.</source>
        <translation>Il programma non legge i file OpenEXR composti da più parti o con dati profondi.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine ihrer Bildzeilen passt nicht zur Breite ihres Bildes.</source>
        <translation>Il file immagine è danneggiato: una delle sue righe non corrisponde alla larghezza della sua immagine.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine ihrer Kacheln passt nicht zur Größe ihres Bildes.</source>
        <translation>Il file immagine è danneggiato: uno dei suoi riquadri non corrisponde alle dimensioni della sua immagine.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Die Beschreibung ihres Bildes ist unlesbar.</source>
        <translation>Il file immagine è danneggiato: la descrizione della sua immagine è illeggibile.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie beschreibt mehr Bilddaten, als ihr Bild fasst.</source>
        <translation>Il file immagine è danneggiato: descrive più dati d&apos;immagine di quanti la sua immagine ne contenga.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine Längenangabe in ihr zeigt vor die Stelle zurück, an der sie steht.</source>
        <translation>Il file immagine è danneggiato: un&apos;indicazione di lunghezza punta all&apos;indietro, prima della propria posizione.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine Längenangabe in ihr zeigt aus der Datei hinaus.</source>
        <translation>Il file immagine è danneggiato: un&apos;indicazione di lunghezza punta fuori dal file.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie ist viel zu klein für die Bildgröße %1 × %2, die sie angibt.</source>
        <translation>Il file immagine è danneggiato: è troppo piccolo per la dimensione dell&apos;immagine di %1 × %2 che dichiara.</translation>
    </message>
    <message>
        <source>Das eingebettete Farbprofil ist beschädigt oder passt nicht zum Bild. Die Farben werden als sRGB gelesen.</source>
        <translation>Il profilo colore incorporato è danneggiato o non è adatto all&apos;immagine. I suoi colori vengono letti come sRGB.</translation>
    </message>
    <message>
        <source>Die Bilddatei enthält %1 ungültige Werte (keine Zahl oder unendlich). Werte, die keine Zahl sind, wurden durch 0 ersetzt, unendliche durch den größten gültigen Wert des Bildes.</source>
        <translation>Il file immagine contiene %1 valori non validi (non numeri o infiniti). I valori che non sono numeri sono stati sostituiti da 0, quelli infiniti dal valore valido più grande dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Datei nicht gefunden: Die Verknüpfung zeigt auf %1, dort ist keine Datei.</source>
        <translation>File non trovato: il collegamento punta a %1, dove non c&apos;è alcun file.</translation>
    </message>
    <message>
        <source>Das Lesen der Datei wurde abgebrochen.</source>
        <translation>La lettura del file è stata interrotta.</translation>
    </message>
    <message>
        <source>Der Bilddecoder ist hängen geblieben, nachdem er begonnen hatte, das Bild zu schicken, und wurde nach %1 s angehalten.</source>
        <translation>Il decodificatore di immagini si è bloccato dopo aver iniziato a inviare l&apos;immagine ed è stato fermato dopo %1 s.</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Die Presetdatei konnte nicht geschrieben werden.</source>
        <translation>Impossibile scrivere il file del preset.</translation>
    </message>
    <message>
        <source>Die Presetdatei konnte nicht gelesen werden.</source>
        <translation>Impossibile leggere il file del preset.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält mehr Operatoren, Parameter oder Werte, als ein Preset fassen kann; der Rest wurde übergangen.</source>
        <translation>Il file del preset contiene più operatori, parametri o valori di quanti un preset ne possa contenere; il resto è stato ignorato.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält ungültige Werte; sie wurden als 0 gelesen.</source>
        <translation>Il file del preset contiene valori non validi; sono stati letti come 0.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält %1 Operatoren, ein Preset fasst höchstens %2. Die übrigen %3 wurden nicht gelesen.</source>
        <translation>Il file di preset contiene %1 operatori; un preset ne contiene al massimo %2. Gli altri %3 non sono stati letti.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält Texte mit mehr als %1 Zeichen; sie wurden gekürzt.</source>
        <translation>Il file del preset contiene testi di più di %1 caratteri; sono stati accorciati.</translation>
    </message>
    <message>
        <source>Die Presetdatei ist eine Verknüpfung; ihr wird nicht gefolgt.</source>
        <translation>Il file del preset è un collegamento; non viene seguito.</translation>
    </message>
    <message>
        <source>Die Presetdatei ist unvollständig und wurde nicht gelesen.</source>
        <translation>Il file del preset è incompleto e non è stato letto.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält Werte außerhalb des Bereichs ihrer Regler; sie wurden in den Bereich gebracht.</source>
        <translation>Il file del preset contiene valori fuori dall&apos;intervallo dei loro controlli; sono stati riportati in quell&apos;intervallo.</translation>
    </message>
    <message>
        <source>Die Presetdatei nennt den Filter %1, den das Programm nicht kennt; er wurde ausgelassen.</source>
        <translation>Il file del preset nomina il filtro %1, che il programma non conosce; è stato tralasciato.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält Parameter einer Art, die das Programm nicht kennt; sie wurden auf die Grundwerte ihrer Regler gesetzt.</source>
        <translation>Il file del preset contiene parametri di un tipo che il programma non conosce; sono stati riportati ai valori predefiniti dei loro controlli.</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lettore di sequenze</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Dissolvenza incrociata tra immagini vicine</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Ponderazione</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Quanto i pesi ombreggiano le immagini</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Riproduci alternando avanti e indietro</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Riproduci in avanti</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Riproduci all&apos;indietro</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Riproduci o metti in pausa</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Ripristina le impostazioni predefinite</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Chiude il lettore di sequenze</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Correttore macchie</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Mostra la struttura locale dell&apos;immagine, dove risaltano macchie e graffi</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensità della vista della struttura</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Mostra l&apos;immagine con o senza le correzioni</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Mostra il cerchio di origine di ogni correzione</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Cerca di nuovo l&apos;origine migliore per ogni correzione automatica</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Elimina tutte le correzioni</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Nuova correzione: fai clic sulla macchia da riparare</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Dimensione delle nuove correzioni</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Dimensione della correzione selezionata</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Lascia che il programma trovi l&apos;origine migliore per la correzione selezionata</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Elimina la correzione selezionata</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Chiude la finestra e applica le correzioni al risultato</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Elimina tutte le correzioni</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Eliminare davvero tutte le correzioni?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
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
        <translation>Selettore texture</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über HDR Lumivo</source>
        <translation>Informazioni su HDR Lumivo</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>About copyright text &amp; links</source>
        <translation>Copyright del team di HDR Lumivo. Tutti i diritti riservati.&lt;br/&gt;Sito web: &lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>Lettura delle immagini: FreeImage e libjpeg, libtiff, OpenEXR.&lt;br/&gt;Interfaccia: il toolkit Qt.&lt;br/&gt;Calcolo sulle schede grafiche: OpenCL.&lt;br/&gt;Icone: il set di icone Silk.</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>Questo programma è concesso in licenza al suo utente per uso personale e commerciale. La ridistribuzione del programma non è consentita.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Chiude la finestra delle informazioni</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Das bereits laufende Programm hat die übergebenen Dateien nicht angenommen: %1</source>
        <translation>Il programma già in esecuzione non ha accettato i file trasmessi: %1</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Serie di esposizioni trovata nella cartella. Togli la spunta per escluderla dall&apos;elaborazione in batch; clic destro per altre opzioni.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Serie di esposizioni trovata nella cartella. Clic destro e scegli “Apri come progetto” per caricarla.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Apri come progetto</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Disattiva serie di esposizioni</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Rimuovi serie di esposizioni</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Sposta immagine in una nuova serie</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Taglia immagine</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Incolla immagine</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>Calcolo HDR</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe wird aus höchstens %1 Bildern berechnet; %2 von %3 Bildern bleiben unberücksichtigt.</source>
        <translation>Una serie di esposizioni viene calcolata da al massimo %1 immagini; %2 di %3 immagini vengono escluse.</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Impossibile caricare la serie di esposizioni.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-produzione</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Die Verknüpfung führt zu keiner Datei.</source>
        <translation>Il collegamento non porta a nessun file.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Bilddatei.</source>
        <translation>È una cartella, non un file immagine.</translation>
    </message>
    <message>
        <source>Das ist keine reguläre Datei.</source>
        <translation>Non è un file regolare.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden</source>
        <translation>Il file non può essere aperto</translation>
    </message>
    <message>
        <source>Der Inhalt der Datei ist kein Bild.</source>
        <translation>Il contenuto del file non è un&apos;immagine.</translation>
    </message>
    <message numerus="yes">
        <source>%n Eintrag/Einträge ohne Bilddatei</source>
        <translation>
            <numerusform>%n voce senza file immagine</numerusform>
            <numerusform>%n voci senza file immagine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fehlgeschlagen</source>
        <translation>
            <numerusform>%n non riuscita</numerusform>
            <numerusform>%n non riuscite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Ergebnisdatei(en) konnte(n) nicht gespeichert werden.</source>
        <translation>
            <numerusform>Non è stato possibile salvare %n file di risultato.</numerusform>
            <numerusform>Non è stato possibile salvare %n file di risultato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Belichtungsreihe(n) nicht gespeichert; sie bleiben in der Liste für einen neuen Start.</source>
        <translation>
            <numerusform>%n serie di esposizioni non salvata; resta nell&apos;elenco per un nuovo avvio.</numerusform>
            <numerusform>%n serie di esposizioni non salvate; restano nell&apos;elenco per un nuovo avvio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Belichtungsreihe(n) ohne Ergebnis; das Protokoll nannte die Ursache(n). Sie bleiben in der Liste.</source>
        <translation>
            <numerusform>%n serie di esposizioni senza risultato; il registro ne ha indicato la causa. Resta nell&apos;elenco.</numerusform>
            <numerusform>%n serie di esposizioni senza risultato; il registro ne ha indicato le cause. Restano nell&apos;elenco.</numerusform>
        </translation>
    </message>
    <message>
        <source>In den Zielordner kann nicht geschrieben werden</source>
        <translation>Impossibile scrivere nella cartella di destinazione</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>completato</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>tempo residuo stimato</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>secondo</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Elaborazione in batch</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Scegli la cartella che contiene le immagini</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Scegli come raggruppare le immagini in serie</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Immagini singole</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Gruppi di 2 immagini</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Gruppi di 3 immagini</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Gruppi di 4 immagini</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Gruppi di 5 immagini</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Gruppi di 6 immagini</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Gruppi di 7 immagini</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Gruppi di 8 immagini</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Gruppi di 9 immagini</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Abbinamento:</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Includi sottocartelle</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Cerca anche nelle cartelle all&apos;interno della cartella di origine</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Scegli la cartella in cui salvare i risultati</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Scegli il formato di file dei risultati</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Ordina i file in cartelle sul disco</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Sposta i file di ogni serie attiva in una cartella con il nome della serie, senza calcolare</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Il preset HDR con cui viene unita ogni serie</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Il preset di post-produzione con cui viene rifinita ogni serie</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>Preset HDR:</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Preset PP:</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modalità panorama a 360 gradi</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Tratta ogni serie come un panorama a 360 gradi</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Ottimizzazione automatica dell&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Ottimizza automaticamente ogni risultato</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Le serie di esposizioni trovate nella cartella di origine</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Attiva tutte le serie</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Include ogni serie nell&apos;elaborazione in batch</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Disattiva tutte le serie</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Esclude ogni serie dall&apos;elaborazione in batch</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Rimuovi serie di 1 immagine</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Rimuove ogni serie che contiene una sola immagine</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Ripristina i valori predefiniti dell&apos;elaborazione in batch</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Chiude l&apos;elaborazione in batch</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Avvia l&apos;elaborazione in batch</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Chiude il browser delle serie</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Browser delle serie di esposizioni</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;b&gt;Browser delle serie di esposizioni&lt;/b&gt;&lt;br&gt;Scegli una cartella: le sue immagini vengono raggruppate in serie di esposizioni. Clic destro su una serie e scegli “Apri come progetto” per caricarla.</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;b&gt;Elaborazione in batch&lt;/b&gt;&lt;br&gt;Scegli una cartella di origine, una cartella di destinazione, un formato e i preset. Ogni serie attiva viene unita, rifinita con il preset di post-produzione e salvata nella cartella di destinazione.</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Scegli una cartella di origine e di destinazione valida...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Scegli la cartella di origine</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>L&apos;ordinamento dei file sul disco è stato attivato.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Ricerca di file nella cartella di origine.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>La cartella di origine non contiene file immagine.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Ricerca di serie di esposizioni nella cartella...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Creazione delle anteprime delle serie di esposizioni trovate...</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Modifica le serie di esposizioni o avvia il calcolo</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>Avvio...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Avvio dell&apos;elaborazione in batch</translation>
    </message>
    <message>
        <source>Ungültiger Name der Belichtungsreihe</source>
        <translation>Nome della serie di esposizioni non valido</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden</source>
        <translation>Impossibile salvare il file</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annullamento in corso</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten</source>
        <translation>Impostare lo sviluppo RAW dell&apos;elaborazione in batch: allineamento, correzione delle immagini fantasma, spazio colore e bilanciamento del bianco</translation>
    </message>
    <message>
        <source>HDR Vorbereitung:</source>
        <translation>Preparazione:</translation>
    </message>
    <message>
        <source>Es wurde keine Ergebnisdatei gespeichert.</source>
        <translation>Nessun file di risultato è stato salvato.</translation>
    </message>
    <message>
        <source>Speichere %1</source>
        <translation>Salvataggio di %1</translation>
    </message>
    <message>
        <source>Das Bild misst %1 × %2 Pixel; übernommen werden nur Bilder ab %3 Pixel Breite und Höhe.</source>
        <translation>L&apos;immagine misura %1 × %2 pixel; vengono accettate solo immagini di almeno %3 pixel di larghezza e di altezza.</translation>
    </message>
    <message>
        <source>Das Bild ist zu dunkel oder zu hell, um zu einer Belichtungsreihe zu gehören.</source>
        <translation>L&apos;immagine è troppo scura o troppo chiara per far parte di una serie di esposizioni.</translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) zu klein (unter %1 Pixel)</source>
        <translation>
            <numerusform>%n immagine troppo piccola (meno di %1 pixel)</numerusform>
            <numerusform>%n immagini troppo piccole (meno di %1 pixel)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) nicht lesbar</source>
        <translation>
            <numerusform>%n immagine illeggibile</numerusform>
            <numerusform>%n immagini illeggibili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) zu dunkel oder zu hell</source>
        <translation>
            <numerusform>%n immagine troppo scura o troppo chiara</numerusform>
            <numerusform>%n immagini troppo scure o troppo chiare</numerusform>
        </translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine verwendbaren Bilder: %1.</source>
        <translation>La cartella di origine non contiene immagini utilizzabili: %1.</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten. Nicht übernommen: %1</source>
        <translation>Modifica le serie di esposizioni o avvia il calcolo. Escluse: %1</translation>
    </message>
    <message>
        <source>Der Name ist für das Dateisystem zu lang und wurde gekürzt</source>
        <translation>Il nome è troppo lungo per il file system ed è stato accorciato</translation>
    </message>
    <message>
        <source>Nicht in die Liste übernommen: %1.</source>
        <translation>Escluse dall&apos;elenco: %1.</translation>
    </message>
    <message>
        <source>Dateien und Gründe...</source>
        <translation>File e motivi...</translation>
    </message>
    <message>
        <source>Nennt jede nicht übernommene Datei mit dem Grund.</source>
        <translation>Indica ogni file escluso, con il suo motivo.</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Chiude la finestra del benchmark</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Il tuo risultato</translation>
    </message>
    <message>
        <source>%1 Punkte (%2)</source>
        <translation>%1 punti %2</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>Lange Einträge sind gekürzt: Gezeigt werden ihre ersten Werte und ihre Anzahl.</source>
        <translation>Le voci lunghe sono abbreviate: se ne mostrano i primi valori e il loro numero.</translation>
    </message>
    <message>
        <source>Einige Werte dieser Datei kann die Bildbibliothek nicht als Text darstellen; sie sind als „(Wert nicht darstellbar)“ vermerkt.</source>
        <translation>La libreria di immagini non può mostrare come testo alcuni valori di questo file; sono indicati come “(valore non visualizzabile)”.</translation>
    </message>
    <message>
        <source>Keine Metadaten in dieser Datei</source>
        <translation>Nessun metadato in questo file</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Pesi uguali</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Per luminanza</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Per congruenza</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Per luminanza e congruenza</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Preset dei pesi</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Pesi globali predefiniti delle esposizioni.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Spunta per usare questa immagine nella fusione, togli la spunta per escluderla.</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;b&gt;Serie di esposizioni&lt;/b&gt;&lt;br&gt;Le immagini della serie, i loro pesi e le mappe dei pesi.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Serie con %n immagine</numerusform>
            <numerusform>Serie con %n immagini</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Fai clic per mostrare questa immagine nell&apos;anteprima.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Fai clic per mostrare la mappa dei pesi di questa immagine.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Sintetica</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Crea un&apos;esposizione sintetica dall&apos;immagine di riferimento.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Peso globale</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Peso dell&apos;intera immagine nella fusione.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>scuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>chiaro</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Valore di esposizione di un&apos;immagine sintetica.</translation>
    </message>
</context>
<context>
    <name>HDRFileDialog</name>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>%1 existiert bereits. Ersetzen?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Der Name ist zu lang: Dieser Ordner nimmt Namen bis %1 Byte.</source>
        <translation>Il nome è troppo lungo: questa cartella accetta nomi fino a %1 byte.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang: Dieser Ordner nimmt Namen bis %1 Byte, vor der Endung „%2“ also bis %3 Byte.</source>
        <translation>Il nome è troppo lungo: questa cartella accetta nomi fino a %1 byte, quindi fino a %3 byte prima dell&apos;estensione “%2”.</translation>
    </message>
    <message>
        <source>HDR-Lumivo-Projektdatei</source>
        <translation>File di progetto HDR Lumivo</translation>
    </message>
    <message>
        <source>%1-RAW-Bild</source>
        <translation>Immagine RAW %1</translation>
    </message>
    <message>
        <source>%1-Bild</source>
        <translation>Immagine %1</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1-Datei</source>
        <translation>File %1</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Mostra la curva della luminanza</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Mostra il canale rosso</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Mostra il canale verde</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Mostra il canale blu</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulativo</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Mostra le curve in forma cumulativa</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Attiva/disattiva anteprima</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Adatta alla vista</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Mostra/nascondi funzioni aggiuntive</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Ruota di 90° a sinistra</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Ruota di 90° a destra</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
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
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>HDRLeavableWait</name>
    <message>
        <source>wartet, bis das Laden beendet ist</source>
        <translation>attende la fine del caricamento</translation>
    </message>
    <message>
        <source>wartet, bis die Berechnung beendet ist</source>
        <translation>attende la fine del calcolo</translation>
    </message>
    <message>
        <source>das Laden wird abgebrochen</source>
        <translation>il caricamento viene interrotto</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Alle Dateien</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>HDR-Lumivo Projektdatei</source>
        <translation>File di progetto HDR Lumivo</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Apri progetto...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Salva progetto con nome...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Carica immagine singola...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Carica serie di esposizioni...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Browser delle serie di esposizioni...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Elaborazione in batch...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Salva immagine risultato...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Stampa immagine risultato...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;lumivo&apos;-Produktfamilie.</source>
        <translation>Invia l&apos;immagine corrente all&apos;applicazione selezionata della famiglia di prodotti &apos;lumivo&apos;.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;lumivo&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Scegli un&apos;applicazione della famiglia di prodotti &apos;lumivo&apos; a cui inviare.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Apri immagine risultato esternamente</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Imposta punto di ripristino</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Torna al punto di ripristino</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lettore di sequenze di immagini</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visualizzatore panorami</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Finestra di confronto</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Modifica serie di esposizioni</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/Post-produzione</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>Sviluppo RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Ripristina finestre</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>HDR Lumivo Homepage</source>
        <translation>Sito web di HDR Lumivo</translation>
    </message>
    <message>
        <source>HDR Lumivo updatePage</source>
        <translation>Pagina aggiornamenti di HDR Lumivo</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Über HDR Lumivo...</source>
        <translation>Informazioni su HDR Lumivo...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Finestra informazioni</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Mostra/nascondi interfaccia</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Progetti...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Stili...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Funzioni immagine</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informazioni Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Istogramma HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen...</source>
        <translation>Graffi/polvere sul sensore...</translation>
    </message>
    <message>
        <source>Korrekturen anwenden</source>
        <translation>Applica correzioni</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Progetto non salvato. Salvarlo?</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Carica immagine singola</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Carica serie di esposizioni</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Si possono caricare al massimo %1 immagini.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algoritmi HDR</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren...</source>
        <translation>Combina preset...</translation>
    </message>
    <message>
        <source>Voreinstellungen importieren...</source>
        <translation>Importa preset...</translation>
    </message>
    <message>
        <source>Voreinstellung exportieren...</source>
        <translation>Esporta preset...</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MioProgetto</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Carica progetto</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcolo della post-produzione</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MiaImmagine</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Salva immagine risultato</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Modalità anteprima! Ricalcolare prima dell&apos;invio?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Modalità anteprima! Ricalcolare?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparazione del salvataggio.</translation>
    </message>
    <message>
        <source>Es ist kein externes Programm eingestellt. Bitte unter Einstellungen, &quot;Externe Programme&quot;, im Feld &quot;Bildbearbeiter&quot; ein Programm eintragen.</source>
        <translation>Nessun programma esterno impostato. Inseriscine uno in Impostazioni, “Programmi esterni”, nel campo “Editor di immagini”.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>Impossibile avviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Der Exportordner konnte nicht angelegt werden.</source>
        <translation>Impossibile creare la cartella di esportazione.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht gespeichert werden.</source>
        <translation>Impossibile salvare l&apos;immagine risultato.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild wurde nicht gespeichert, weil inzwischen andere Bilder geladen wurden.</source>
        <translation>L&apos;immagine risultato non è stata salvata perché nel frattempo sono state caricate altre immagini.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Memoria insufficiente per il salvataggio.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Errore del file:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>non può essere creato</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Esporta serie di esposizioni</translation>
    </message>
    <message>
        <source>HDR Lumivo Start</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;img src=&quot;images/startup.png&quot; width=&quot;400&quot;&gt;&lt;/p&gt;&lt;h2 align=&quot;center&quot;&gt;HDR Lumivo&lt;/h2&gt;&lt;p align=&quot;center&quot;&gt;Carica una serie di esposizioni o un&apos;immagine singola, oppure apri un progetto, per iniziare.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zuletzt verwendete Projekte</source>
        <translation>Progetti recenti</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Colore cornice: dall&apos;immagine</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Colore cornice: cartoncino grigio</translation>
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
        <translation>viene salvato come .tif a 8 bit.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>viene salvato come .jpg a 8 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>viene salvato come .tiff a 16 bit.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>viene salvato come HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>viene salvato come OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>viene salvato come .tif32 a 32 bit.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>viene salvato come .pfm a 32 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>viene salvato come .png a 16 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>viene salvato come .jp2 a 16 bit.</translation>
    </message>
    <message>
        <source>hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .hdr, .exr, .tif32, .pfm, .png, .jp2)</source>
        <translation>non ha un&apos;estensione di file nota (.tif, .jpg, .tiff, .hdr, .exr, .tif32, .pfm, .png, .jp2)</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Salvataggio riuscito</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Memoria insufficiente per ritagliare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert; das bisherige Projekt bleibt erhalten.</source>
        <translation>Il progetto non è stato salvato; il progetto precedente viene conservato.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>File di progetto incompleti.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>File di progetto non compatibili.</translation>
    </message>
    <message>
        <source>Synthetische Belichtungsreihe erzeugen...</source>
        <translation>Crea serie di esposizioni sintetica...</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern...</source>
        <translation>Salva mappa di profondità...</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creazione della serie di esposizioni.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>RAM insufficiente per il salvataggio.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Salva mappa di profondità</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Salvataggio della mappa di profondità</translation>
    </message>
    <message>
        <source>Die Tiefenkarte konnte nicht berechnet werden.</source>
        <translation>Impossibile calcolare la mappa di profondità.</translation>
    </message>
    <message>
        <source>Es ist kein Ergebnisbild zum Drucken vorhanden.</source>
        <translation>Non c&apos;è alcuna immagine risultato da stampare.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Das Drucken konnte nicht gestartet werden.</source>
        <translation>Impossibile avviare la stampa.</translation>
    </message>
    <message>
        <source>Bildstimmungs-Assistent</source>
        <translation>Assistente atmosfera</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Ripristino dei livelli di annullamento</translation>
    </message>
    <message>
        <source>Web-Animation speichern...</source>
        <translation>Salva animazione web...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Salva video...</translation>
    </message>
    <message>
        <source>Die Web-Animation konnte nicht gespeichert werden:</source>
        <translation>Impossibile salvare l&apos;animazione web:</translation>
    </message>
    <message>
        <source>Nicht genügend Arbeitsspeicher.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Scegli la cartella di salvataggio</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Creato con</translation>
    </message>
    <message>
        <source>Das Video konnte nicht gespeichert werden:</source>
        <translation>Impossibile salvare il video:</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Salva video</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Stile 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Stile 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Stile 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Stile 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Stile 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Stile 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Stile 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Stile libero</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronologia</translation>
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
        <translation>La cartella dei dati del progetto è un collegamento; il progetto non viene aperto.</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bit (*.tiff)</translation>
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
        <translation>TIFF 32 bit (*.tif32)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32 *.tif)</source>
        <translation>TIFF 32 bit (*.tif32 *.tif)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable FloatMap 32 bit (*.pfm)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bit (*.jp2)</translation>
    </message>
    <message>
        <source>Dateifehler: In den Ordner %1 kann nicht geschrieben werden.</source>
        <translation>Errore del file: impossibile scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 fehlt.</source>
        <translation>Manca il file di progetto %1.</translation>
    </message>
    <message>
        <source>Der Datenordner %1 fehlt.</source>
        <translation>Manca la cartella dei dati %1.</translation>
    </message>
    <message>
        <source>%1. Die Datei, die schon da war, ist unverändert.</source>
        <translation>%1. Il file che c&apos;era già è rimasto invariato.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>Preset HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Combinazioni predefinite di operatore e valori.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Scelta rapida dell&apos;ammorbidimento dell&apos;operatore.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dinamica HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Comprime la gamma dinamica dell&apos;immagine unita.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Curva della compressione della gamma dinamica.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Gamma dinamica dell&apos;immagine unita.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>&lt;b&gt;Algoritmi HDR&lt;/b&gt;&lt;br&gt;Scegli come vengono pesate le esposizioni nella fusione e i valori dell&apos;operatore.</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Gamma dinamica: solo a piena risoluzione</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Gamma dinamica:</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Mappa di profondità</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverti mappa di profondità</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Scambia vicino e lontano nella mappa di profondità.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Ammorbidimento mappa di profondità</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Ammorbidisce la mappa di profondità.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Salva mappa di profondità</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Salva la mappa di profondità come immagine.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Ammorbidimento</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personalizzato</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>netto</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropia netta</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropia normale</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropia morbida</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropia molto morbida</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distanza luminanza netta</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distanza luminanza normale</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distanza luminanza morbida</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distanza luminanza molto morbida</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Mix colori netto</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Mix colori morbido</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Mix colori molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropia luminanza netta</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropia luminanza morbida</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropia luminanza molto morbida</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminanza RGB netta</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminanza RGB morbida</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminanza RGB molto morbida</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminanza lineare netta</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminanza lineare morbida</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminanza lineare molto morbida</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Luminanza logaritmica netta</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Luminanza logaritmica morbida</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Luminanza logaritmica molto morbida</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Luminanza quadratica netta</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Luminanza quadratica morbida</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Luminanza quadratica molto morbida</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturazione netta</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturazione morbida</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturazione molto morbida</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Distanza assoluta netta</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Distanza assoluta normale</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Distanza assoluta morbida</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Distanza assoluta molto morbida</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Focus stacking lineare netto</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Focus stacking lineare morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Focus stacking lineare molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Focus stacking luminanza netto</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Focus stacking luminanza morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Focus stacking luminanza molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus stacking RGB netto</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus stacking RGB morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus stacking RGB molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus stacking varianza netto</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus stacking varianza morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus stacking varianza molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Nitidezza luminanza netta</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Nitidezza luminanza morbida</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Nitidezza luminanza molto morbida</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Nitidezza colore netta</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Nitidezza colore morbida</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Nitidezza colore molto morbida</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Focus stacking MSE netto</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Focus stacking MSE morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Focus stacking MSE molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Focus stacking MCE netto</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Focus stacking MCE morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Focus stacking MCE molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Focus stacking MSE piramidale netto</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Focus stacking MSE piramidale morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Focus stacking MSE piramidale molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Focus stacking MCE piramidale netto</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Focus stacking MCE piramidale morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Focus stacking MCE piramidale molto morbido</translation>
    </message>
    <message>
        <source>Glättung (%1)</source>
        <translation>Ammorbidimento (%1)</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropia</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Distanza luminanza</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Correzione aloni</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Riduci rumore</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>netto</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Notte-giorno</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Ammorbidimento</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>duro</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Raggio dell&apos;area pesata attorno a ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Riduce gli aloni chiari e scuri lungo i bordi marcati.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Riduce il rumore nell&apos;immagine unita.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Sposta la ponderazione verso le esposizioni più scure (notte) o più chiare (giorno).</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Ammorbidisce le mappe dei pesi: duro conserva i dettagli fini, morbido dà transizioni uniformi.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Fa la media delle esposizioni in modo uniforme su tutta l&apos;immagine, ciascuna con il suo peso nella serie: una resa calma e naturale, ma senza adattarsi alle singole zone dell&apos;immagine. “Riduci rumore” attenua il rumore nell&apos;immagine unita.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Pesa ogni pixel di ogni esposizione in base alla quantità di informazione, così contano di più i mezzitoni ben definiti: una resa vivace e ricca di dettagli. “Notte-giorno” sposta l&apos;accento verso toni più scuri o più chiari.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Preferisce, in ogni esposizione, i pixel la cui luminosità è più vicina al grigio medio: una resa equilibrata, con dettagli nelle luci e nelle ombre. “Notte-giorno” sposta la luminosità preferita verso toni più scuri o più chiari.</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Halo-Anpassung</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Halo-Anpassung</comment>
        <translation>alta</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Deutsch</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Inglese GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Inglese US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Ripristina le impostazioni predefinite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Applica le impostazioni e chiudi</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Scarta le modifiche</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Applica le impostazioni</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Cartelle predefinite</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Immagini singole</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Immagini risultato</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Cartella predefinita per i progetti</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Cartella predefinita per le serie di esposizioni</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Cartella predefinita per le immagini singole</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Cartella predefinita per le immagini risultato</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmi esterni</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Editor di immagini</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Editor di immagini CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Editor di immagini LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Editor di immagini ELE11</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Scegli un programma</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Il programma che apre l&apos;immagine risultato</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Opzioni gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valore gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma dei risultati in virgola mobile</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Usato solo per i formati immagine in virgola mobile.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR nella visualizzazione</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Usa la gamma HDR nella visualizzazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Ha effetto dopo il riavvio del programma.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accelerazione GPU</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Usa OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Attiva o disattiva OpenCL</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponibile</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Mostra i suggerimenti</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Attiva o disattiva i suggerimenti</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compressione dei file di progetto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annullamento</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Salvataggio dati di annullamento</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Salva i livelli di annullamento nei progetti</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Conserva i livelli di annullamento nei progetti salvati</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Max livelli di annullamento</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimitati</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Numero massimo di livelli di annullamento conservati</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Spazio libero minimo</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Spazio libero su disco che i dati di annullamento lasciano sempre</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Dimensione anteprima</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Dimensione anteprima</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>Pixel 1:1</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Anteprima con i pixel dell&apos;immagine stessa</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Anteprima veloce</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixel</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Dimensione dell&apos;anteprima in megapixel</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Queste impostazioni modificano notevolmente i tempi di calcolo.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualità di calcolo</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minima</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>massima</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualità di calcolo</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrica</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Esponente superquadrico</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Forma del kernel</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Opzioni HDR</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Ammorbidimento della fusione</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilineare</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilineare</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilineare</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Modalità ammorbidimento</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Curva di esposizione</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>scuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>chiaro</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Curva di esposizione</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Curva di esposizione</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Opzioni tone mapping</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterazioni</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Numero di iterazioni del tone mapping</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversione luminanza</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Pesi della luminanza</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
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
        <translation>Rosso</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Peso del rosso</translation>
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
        <translation>Blu</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Peso del blu</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Cerchio cromatico</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Cerchio cromatico in grigio</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>Identificatore del bundle non trovato</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>&lt;h3&gt;Impostazioni&lt;/h3&gt;&lt;p&gt;Cartelle predefinite per progetti, serie, immagini singole e risultati, l&apos;editor di immagini esterno e la lingua dell&apos;interfaccia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>&lt;h3&gt;Calcolo&lt;/h3&gt;&lt;p&gt;Opzioni del calcolo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>Stufe</comment>
        <translation>off</translation>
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
        <translation>invernale</translation>
    </message>
    <message>
        <source>sommerlich</source>
        <translation>estivo</translation>
    </message>
    <message>
        <source>tooltip Season Slider</source>
        <translation>Da invernale a estivo: temperatura del colore e vivacità</translation>
    </message>
    <message>
        <source>verträumt</source>
        <translation>sognante</translation>
    </message>
    <message>
        <source>dramatisch</source>
        <translation>drammatico</translation>
    </message>
    <message>
        <source>tooltip Dream Slider</source>
        <translation>Da sognante a drammatico: morbidezza e contrasto</translation>
    </message>
    <message>
        <source>cool</source>
        <translation>calmo</translation>
    </message>
    <message>
        <source>aufgebracht</source>
        <translation>agitato</translation>
    </message>
    <message>
        <source>tooltip Cool Slider</source>
        <translation>Da calmo ad agitato: vivacità e calore</translation>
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
        <translation>Da triste a glamour: luminosità e vivacità</translation>
    </message>
    <message>
        <source>geheimnisvoll</source>
        <translation>misterioso</translation>
    </message>
    <message>
        <source>sanft</source>
        <translation>delicato</translation>
    </message>
    <message>
        <source>tooltip Secret Slider</source>
        <translation>Da misterioso a delicato: profondità delle ombre</translation>
    </message>
    <message>
        <source>abschweifend</source>
        <translation>distratto</translation>
    </message>
    <message>
        <source>konzentriert</source>
        <translation>concentrato</translation>
    </message>
    <message>
        <source>tooltip Focus Slider</source>
        <translation>Da distratto a concentrato: nitidezza</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>vecchio</translation>
    </message>
    <message>
        <source>modern</source>
        <translation>moderno</translation>
    </message>
    <message>
        <source>tooltip Age Slider</source>
        <translation>Da vecchio a moderno: grana, calore e vivacità</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>EM Preset: neutral</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>EM Preset: sommerlich &amp; glamour</source>
        <translation>Estivo &amp; glamour</translation>
    </message>
    <message>
        <source>EM Preset: geheimnisvoll &amp; dramatisch</source>
        <translation>Misterioso &amp; drammatico</translation>
    </message>
    <message>
        <source>EM Preset: verträumt &amp; alt</source>
        <translation>Sognante &amp; vecchio</translation>
    </message>
    <message>
        <source>EM Preset: glamour &amp; sanft</source>
        <translation>Glamour &amp; delicato</translation>
    </message>
    <message>
        <source>EM Preset: winterlich &amp; dramatisch</source>
        <translation>Invernale &amp; drammatico</translation>
    </message>
    <message>
        <source>EM Preset: modern &amp; verträumt</source>
        <translation>Moderno &amp; sognante</translation>
    </message>
    <message>
        <source>EM Preset: alt &amp; geheimnisvoll</source>
        <translation>Vecchio &amp; misterioso</translation>
    </message>
    <message>
        <source>EM Preset: dramatisch &amp; trist</source>
        <translation>Drammatico &amp; triste</translation>
    </message>
    <message>
        <source>EM Preset: sanft &amp; konzentriert</source>
        <translation>Delicato &amp; concentrato</translation>
    </message>
    <message>
        <source>EM Preset: abschweifend &amp; geheimnisvoll</source>
        <translation>Distratto &amp; misterioso</translation>
    </message>
    <message>
        <source>EM Preset: geheimnisvoll &amp; verträumt</source>
        <translation>Misterioso &amp; sognante</translation>
    </message>
    <message>
        <source>EM Preset: aufgebracht &amp; dramatisch</source>
        <translation>Agitato &amp; drammatico</translation>
    </message>
    <message>
        <source>EM Preset: sommerlich &amp; cool</source>
        <translation>Estivo &amp; calmo</translation>
    </message>
    <message>
        <source>EM Preset: verträumt &amp; sommerlich</source>
        <translation>Sognante &amp; estivo</translation>
    </message>
    <message>
        <source>EM Preset: modern &amp; trist</source>
        <translation>Moderno &amp; triste</translation>
    </message>
    <message>
        <source>EM Preset: trist &amp; winterlich</source>
        <translation>Triste &amp; invernale</translation>
    </message>
    <message>
        <source>EM Preset: cool &amp; glamour</source>
        <translation>Calmo &amp; glamour</translation>
    </message>
    <message>
        <source>EM Preset: abschweifend &amp; verträumt</source>
        <translation>Distratto &amp; sognante</translation>
    </message>
    <message>
        <source>EM Preset: dramatisch &amp; alt</source>
        <translation>Drammatico &amp; vecchio</translation>
    </message>
    <message>
        <source>EM Preset: verträumt &amp; abschweifend</source>
        <translation>Sognante &amp; distratto</translation>
    </message>
    <message>
        <source>Bildstimmungs-Assistent</source>
        <translation>Assistente atmosfera</translation>
    </message>
    <message>
        <source>tooltip Emotions-Assistent</source>
        <translation>Dà un&apos;atmosfera all&apos;immagine: sposta un cursore verso una delle sue due atmosfere o scegli un preset</translation>
    </message>
    <message>
        <source>Tooltip Emotion Combobox</source>
        <translation>Preset di atmosfera</translation>
    </message>
    <message>
        <source>tooltip Emotion ResetButton</source>
        <translation>Ritorno a un&apos;atmosfera neutra</translation>
    </message>
    <message>
        <source>tooltip EmotionButton</source>
        <translation>Sposta il cursore di un passo verso questa atmosfera</translation>
    </message>
    <message>
        <source>tooltip Emotion Decrease</source>
        <translation>Attenua l&apos;atmosfera</translation>
    </message>
    <message>
        <source>tooltip Emotion Random</source>
        <translation>Un&apos;atmosfera casuale</translation>
    </message>
    <message>
        <source>tooltip Emotion Increase</source>
        <translation>Rafforza l&apos;atmosfera</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
</context>
<context>
    <name>HDRPPFilmTypeAssistant</name>
    <message>
        <source>Filmtyp</source>
        <translation>Tipo di pellicola</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Dà all&apos;immagine l&apos;aspetto di una pellicola</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Applica l&apos;effetto pellicola prima dei filtri</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Applica l&apos;effetto pellicola dopo i filtri</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Quanto viene applicato l&apos;effetto pellicola</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grana</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Quantità di grana della pellicola</translation>
    </message>
</context>
<context>
    <name>HDRPPGreyScaleAssistant</name>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Nessun filtro colorato</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtro rosso</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtro arancione</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtro giallo</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtro verde</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtro ciano</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtro blu</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtro viola</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tonalità</translation>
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
        <translation>Tonalità del filtro colorato usato per la conversione in scala di grigi</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Intensità del filtro colorato usato per la conversione in scala di grigi</translation>
    </message>
</context>
<context>
    <name>HDRPPLightingMoodAssistant</name>
    <message>
        <source>Lichtwirkung</source>
        <translation>Atmosfera luminosa</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Quanto agisce il tone mapping sull&apos;immagine</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Luce diurna</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tone mapping applicato una volta</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crepuscolo</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Tone mapping applicato due volte</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Tone mapping applicato tre volte</translation>
    </message>
</context>
<context>
    <name>HDRPPOptimizerAssistant</name>
    <message>
        <source>optimale Entrauschung</source>
        <translation>riduzione rumore ottimale</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Riduzione del rumore ottimale</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>più debole</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>più forte</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Sposta la riduzione del rumore verso più debole o più forte</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>tono ottimale</translation>
    </message>
    <message>
        <source>tooltip Tonwert Optimal</source>
        <translation>Valore tonale ottimale</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>scuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>chiaro</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Sposta il valore tonale verso più scuro o più chiaro</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>chiarezza ottimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Chiarezza ottimale</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Sposta la chiarezza verso più debole o più forte</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>vividezza ottimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Vividezza dei colori ottimale</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Sposta la vividezza dei colori verso più bassa o più alta</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>nitidezza ottimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Nitidezza ottimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Sposta la nitidezza verso più bassa o più alta</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistente ottimizzazione</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Valori ottimali per rumore, tono, chiarezza, colore e nitidezza</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Attiva tutto</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Attiva tutte le ottimizzazioni</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Disattiva tutto</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Disattiva tutte le ottimizzazioni</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Gamma ottimale</translation>
    </message>
</context>
<context>
    <name>HDRPPStencilAssistant</name>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Apri la finestra di correzione</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Apre il correttore macchie sul risultato attuale per togliere graffi e polvere sul sensore</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Applica o no al risultato le correzioni del correttore macchie</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Graffi/polvere sul sensore</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Correzione di graffi e polvere sul sensore</translation>
    </message>
    <message>
        <source>Korrektur aktivieren</source>
        <translation>Attiva correzione</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosità</translation>
    </message>
</context>
<context>
    <name>HDRPPStructureAssistant</name>
    <message>
        <source>organisch</source>
        <translation>organico</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>cielo blu</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>nuvole/nebbia</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>altro</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>cielo</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>legno/pietra</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>cemento/nuvole</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sabbia</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>acqua/cielo</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>nuvole/spruzzi</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>foglie verdi</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>foglie autunnali</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>cielo/nuvole</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sabbia/pietre</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>neve/nuvole</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>nitidezza alta</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>nitidezza media</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>nitidezza bassa</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>luci</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>mezzitoni</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>ombre</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>colore intenso</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>colore normale</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>colore debole</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Nessun tipo di struttura</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Prato o paesaggio</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Centro storico</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Spiaggia</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Bosco</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Deserto</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Montagne innevate</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistente struttura</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Pesa i tipi di struttura di una scena</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Imposta tutti i pesi a 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Imposta tutti i pesi a 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Mostra le strutture rilevate</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Peso di questo tipo di struttura</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Ammorbidimento</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Ammorbidimento del rilevamento delle strutture</translation>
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
        <translation>Visualizzatore panorami</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Torna alla vista iniziale</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverte la direzione verticale del mouse</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverte la direzione orizzontale del mouse</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Lascia che la vista percorra il panorama da sola</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Chiude il visualizzatore panorami</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Contagocce</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Sovraesposta</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Sottoesposta</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Comprimi molto</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Sovraespandi</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Luce intensa</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Ombra profonda</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artistica</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Piatto</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mezzitoni</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Estremi</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Costante basso</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Taglia estremi</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Proteggi luci</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Proteggi ombre</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Proteggi luci e ombre</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Mostra tutte le categorie</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtri bordi</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtri geometria</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtri esposizione</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtri colore</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtri ammorbidimento</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtri artistici</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Solo filtri per panorami a 360°</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Nascondi tutte le categorie</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Rifinitura</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Gli operatori di tone mapping del catalogo.</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtri di post-produzione</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Gli operatori di post-produzione del catalogo, filtrati per categoria.</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Mostra tutte le categorie</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtri bordi</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtri geometria</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtri esposizione</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtri colore</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtri ammorbidimento</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtri artistici</translation>
    </message>
    <message>
        <source>360-Grad-Panoramafilter</source>
        <translation>Solo filtri adatti ai panorami a 360°</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Nascondi tutte le categorie</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtri scelti</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>I filtri del preset corrente nell&apos;ordine di esecuzione. La casella di controllo attiva o disattiva un filtro.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Attiva tutti i filtri scelti</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Attiva tutti i filtri fino a quello selezionato</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Attiva solo il filtro selezionato</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Disattiva tutti i filtri scelti</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modalità panorama a 360°</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>L&apos;immagine prosegue oltre i bordi sinistro e destro.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Mostra o nasconde il raggio nell&apos;anteprima.</translation>
    </message>
    <message>
        <source>Expertenmodus Info</source>
        <translation>&lt;b&gt;Modalità esperto&lt;/b&gt;&lt;br&gt;I filtri del preset corrente. Attiva o disattiva un filtro con la sua casella di controllo e modificane i valori nella pagina sotto l&apos;elenco; l&apos;anteprima segue ogni modifica.</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Schiarisci</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Scurisci</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppia distanza</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubico</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclideo</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Sovrapponi</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negazione</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Esclusione</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addizione inversa</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Scolora</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Luce soffusa</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Luce intensa</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Luce lineare</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Luce vivida</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Luce puntiforme</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colore scherma</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colore brucia</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Scherma lineare</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Brucia lineare</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Riflesso</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Bagliore</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Espandi colore</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Comprimi colore</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Miscela dura</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Divisione quadratica</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacità del livello dell&apos;operatore.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Scegli una texture.</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>Nessun parametro disponibile</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Modifica le maschere di questo effetto.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copia tutte le maschere.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Incolla le maschere copiate.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Rimuove tutte le maschere di questo effetto.</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Incolla maschere</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Rimuovi tutte le maschere</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Incollare tutte le maschere dagli appunti?</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Rimuovere tutte le maschere di questo effetto?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Rimuovi tutti gli operatori</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Rimuovere tutti gli operatori dall&apos;elenco?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combina preset</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Preset A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Il primo preset; i suoi operatori vengono per primi.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Preset B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Il secondo preset; i suoi operatori seguono quelli di A.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>La combinazione di A e B sull&apos;immagine corrente.</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Combina i due preset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Annulla la combinazione</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combina preset&lt;/b&gt;&lt;br&gt;Gli operatori di A seguiti da quelli di B diventano un nuovo preset utente.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Inserisci un nome:</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Nach oben schieben</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Nach unten schieben</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rinomina preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Inserisci un nuovo nome:</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Ripristina preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Ripristinare davvero il preset “%1”?</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copia preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Inserisci un nome:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Elimina preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Eliminare davvero il preset “%1”?</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Salva preset</translation>
    </message>
    <message>
        <source>Die Datei der Voreinstellung &quot;%1&quot; enthält mehr, als die Voreinstellung fassen kann. Wird sie gespeichert, geht der Rest der Datei verloren. Trotzdem speichern?</source>
        <translation>Il file del preset “%1” contiene più di quanto il preset possa contenere. Salvandolo, il resto del file andrà perso. Salvare comunque?</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturale</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreale</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monocromatico</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistico</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Errore critico</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Nessun preset di post-produzione trovato! Reinstallare il programma...</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;b&gt;Preset&lt;/b&gt;&lt;br&gt;Scegli un look per l&apos;immagine unita; fai clic su una miniatura per applicarlo.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Fai clic per applicare questo preset all&apos;immagine.</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copia preset</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht kopiert werden.</source>
        <translation>Impossibile copiare il preset.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MioPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Esporta preset</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importa preset</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importazione preset</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Preset importati:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Preset già presenti:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Preset incompatibili:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Preset difettosi:</translation>
    </message>
    <message>
        <source>Die Dateien bleiben, wie sie sind. Wird eine dieser Voreinstellungen über ihre Datei gespeichert, wird vorher gefragt.</source>
        <translation>I file restano come sono. Prima che uno di questi preset venga salvato sul proprio file, verrà chiesta una conferma.</translation>
    </message>
    <message>
        <source>Diese Presetdateien wurden beim Start nicht vollständig gelesen:</source>
        <translation>Questi file di preset non sono stati letti per intero all&apos;avvio:</translation>
    </message>
    <message>
        <source>Presetdateien</source>
        <translation>File di preset</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Si è verificato un errore. Controlla il registro o continua.</translation>
    </message>
    <message>
        <source>Bitte lesen Sie die Hinweise im Protokoll und fahren Sie dann fort.</source>
        <translation>Leggi le note nel registro, poi continua.</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Sviluppo RAW</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Genere di immagine</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Notturno</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Volte antiche</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interni</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Piante</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Ridimensionamento</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Ridimensiona le immagini caricate</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Dimensione in percentuale dell&apos;area dell&apos;immagine</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline del 1° ordine</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilineare</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubica</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>bicubica</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>Spline di Catmull-Rom</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Lanczos (sinc)</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Metodo di ridimensionamento</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Applica un bilanciamento del bianco</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Sorgente luminosa della scena</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Luce di candela</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Lampadina 100 watt</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampada alogena</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Sole del mattino/della sera</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Sole di mezzogiorno</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Cielo coperto</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Cielo blu (ombra)</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperatura colore</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Temperatura colore in kelvin</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Converte le immagini in uno spazio colore</translation>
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
        <translation>Spazio colore delle immagini preparate</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Riduce il rumore delle esposizioni</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualità normale</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualità alta</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualità ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Qualità normale della riduzione del rumore</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Qualità alta della riduzione del rumore</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Qualità ultra della riduzione del rumore</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>netto</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Intensità della riduzione del rumore</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Riduci di più il rumore delle immagini scure</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Riduce di più il rumore delle immagini scure</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Correggi pixel caldi</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Rimuove i pixel caldi</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Ottimizzazione dell&apos;esposizione</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Ottimizza le esposizioni</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Ottimizza esposizione</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Ottimizza l&apos;intervallo tra le esposizioni</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Ottimizza il colore delle aree scure</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Ottimizza il colore delle aree scure</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Allinea le esposizioni tra loro</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Allineamento veloce</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Qualità normale dell&apos;allineamento</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Qualità alta dell&apos;allineamento</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Qualità ultra dell&apos;allineamento</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Ritaglia automaticamente le immagini allineate</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Ritaglia automaticamente le immagini allineate</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Nessuna interpolazione</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratica</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cubica</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Curva a S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Curva a S quadratica</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Curva a S cubica</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Riduce gli artefatti di allineamento</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Correggi spostamento</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corregge una fotocamera spostata</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Correggi rotazione fotocamera</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corregge una fotocamera ruotata</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Correggi zoom fotocamera</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corregge uno zoom modificato</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Correggi movimento/inclinazione/rotazione</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corregge parti in movimento, inclinazione e rotazione</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Correggi microdettagli</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corregge gli spostamenti più piccoli</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Precisione dell&apos;allineamento</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Raggio di ricerca</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Quanto lontano cerca l&apos;allineamento</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Usa l&apos;algoritmo genetico</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Usa l&apos;algoritmo genetico</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Rimozione fantasmi</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Rimuove i fantasmi degli oggetti in movimento</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Usa maschere locali dei fantasmi</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Usa maschere locali dei fantasmi</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Intensità della rimozione fantasmi</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama a 360°</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Unisce un panorama a 360°</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Mostra sempre questa finestra</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Mostra questa finestra prima di ogni nuova serie di esposizioni</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Topic</source>
        <translation>&lt;h3&gt;Sviluppo RAW&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_ZIZIZODORA</source>
        <translation>&lt;p&gt;Scegli come preparare le immagini caricate: spazio colore, bilanciamento del bianco, riduzione del rumore, allineamento e rimozione fantasmi. Le impostazioni valgono per ogni serie caricata in seguito.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Das geöffnete Bild bleibt, wie es ist, im Farbraum %1.</source>
        <translation>L&apos;immagine aperta resta com&apos;è, nello spazio colore %1.</translation>
    </message>
    <message>
        <source>Das geöffnete Bild bleibt, wie es ist, im Farbraum seiner Bilddateien (meist sRGB).</source>
        <translation>L&apos;immagine aperta resta com&apos;è, nello spazio colore dei suoi file (di solito sRGB).</translation>
    </message>
    <message>
        <source>Das geöffnete Bild bleibt, wie es ist; sein Farbraum ist nicht bekannt.</source>
        <translation>L&apos;immagine aperta resta com&apos;è; il suo spazio colore non è noto.</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die als Nächstes geladenen Bilder.</source>
        <translation>Queste impostazioni valgono per le prossime immagini caricate.</translation>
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
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Chiude la finestra delle statistiche</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Adatta lo stile dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Adatta stile</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Fai clic o trascina nel campo per scegliere il colore base dell&apos;interfaccia.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Il colore base scelto.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Design chiaro</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Scegli tra colori chiari; senza, tra colori scuri.</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Design arrotondato</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Angoli arrotondati su pulsanti e cornici; senza, angoli squadrati.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Usa il colore e gli angoli scelti per l&apos;interfaccia.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Chiude la finestra e mantiene lo stile corrente.</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Carica questo punto di ripristino</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Elimina questo punto di ripristino</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>punto di ripristino</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>punti di ripristino</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>liberi</translation>
    </message>
    <message>
        <source>Undo-Daten konnten nicht gelöscht werden:</source>
        <translation>Impossibile eliminare i dati di annullamento:</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Elimina un punto di ripristino</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Eliminare davvero questo punto di ripristino?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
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
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>HDRWebAnimationGroupBox</name>
    <message>
        <source>Web-Animationen</source>
        <translation>Animazioni web</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualità JPEG</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Salva animazione web</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Salva video</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Memoria disponibile insufficiente.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Rimozione dei pixel caldi</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Ottimizzazione delle aree scure</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcolo del bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcolo della riduzione del rumore</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Impossibile ricaricare il file immagine</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Il file immagine ricaricato non ha la risoluzione corrispondente</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Memoria disponibile insufficiente.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Errore critico</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tone mapping Fattal</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Tone mapping media</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Esalta bordi</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Riduzione rumore (mediana)</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correzione obiettivo</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Punto nero/bianco auto</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosità contrasto gamma</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettatura</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Curva di gradazione</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contrasto locale</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contrasto morbido</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Correggi aberrazioni cromatiche</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Vividezza</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Tonalità saturazione esposizione</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Bilanciamento bianco manuale</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Viraggio seppia</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Bagliore immagine</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Sfocatura che preserva i bordi</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Tone mapping a esponente medio</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tone mapping sigmoide</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Tone mapping surreale</translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation>Tone mapping quoziente</translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation>Tone mapping a gradiente di luminanza</translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation>Tone mapping a gradiente costante</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation>Tone mapping a gradiente medio</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Esalta bordi tonalità</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Nitidezza crominanza (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Nitidezza luminanza (HD)</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Riduzione rumore (varianza)</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Riduzione rumore cielo</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Riduzione rumore (min-max)</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Riduzione rumore (iterativa)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Riduzione rumore crominanza (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Riduzione rumore luminanza (HD)</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Riduci artefatti</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Riduci mosso</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosione</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatazione</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Raddoppia bordi</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Raddrizza orizzonte</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Correggi prospettiva</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnete</translation>
    </message>
    <message>
        <source>Spiegelung horizontal</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Spiegelung vertikal</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Lastra di vetro</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Vortice</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Equalizzazione istogramma</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Regola luci/ombre</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Regolatore luci</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Punto nero/bianco manuale</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Regola percentili</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Aggiungi grana</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Rimuovi foschia</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Contorno locale</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Texture (tessuti)</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Texture (crepe)</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Texture (carta)</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Texture (metalli)</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Texture (puzzle)</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Esponi centro</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>Bilanciamento bianco locale auto</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Gamma canali colore</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mescola tonalità</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperatura colore</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Mescola bianco</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Regola tonalità</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Esponi tonalità</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Saturazione luci/ombre</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Bilanciamento colore</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Pannello riflettente</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Tavolozza colori</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>Colori C64</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Sfumatura di colore</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Ora del giorno</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Stagione</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Contrasto colore</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Sfocatura canali colore</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Sfocatura tonalità</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Sfocatura circolare</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Sfocatura zoom</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Sfocatura direzionale</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Dipinto</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Esalta bordi artistico</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Immagine a cera</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Pellicola plastica</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarizza</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Stile fumetto</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Disegno a matita</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterizza</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Sott&apos;acqua</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Distorsione a onde</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Mantieni un colore</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Desatura un colore</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Cielo stellato</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubi</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Riflesso obiettivo</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Pioggia</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Griglia di sfere</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Disegno a pennello</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Dipinto barocco</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Bolle d&apos;aria</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Bolle di sapone</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurora boreale</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psichedelico</translation>
    </message>
    <message>
        <source>Superquadric</source>
        <translation>Superquadrica</translation>
    </message>
    <message>
        <source>3D-Depthmap</source>
        <translation>Mappa profondità 3D</translation>
    </message>
    <message>
        <source>3D-Licht</source>
        <translation>Luce 3D</translation>
    </message>
    <message>
        <source>3D-Raytracing</source>
        <translation>Ray tracing 3D</translation>
    </message>
    <message>
        <source>3D-Stereo</source>
        <translation>Stereo 3D</translation>
    </message>
    <message>
        <source>3D-Brennweite</source>
        <translation>Lunghezza focale 3D</translation>
    </message>
    <message>
        <source>3D-Schärfentiefe</source>
        <translation>Profondità di campo 3D</translation>
    </message>
    <message>
        <source>3D-Tiefennebel</source>
        <translation>Nebbia di profondità 3D</translation>
    </message>
    <message>
        <source>3D-Struktur</source>
        <translation>Texture 3D</translation>
    </message>
    <message>
        <source>3D-Schneedecke</source>
        <translation>Manto nevoso 3D</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Tone mapping intenso</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Occhi rossi</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Punto RGB manuale</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtro polarizzatore</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Punto nero/bianco pesato</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Bagliore neon</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Bagliore intenso</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Texture (viraggio)</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Texture (luce)</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Texture (doppia esposizione)</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Texture (polvere)</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Texture (fotogramma)</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Texture (proiezione)</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Texture (vignetta)</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Texture (pietra)</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Rilievo morbido</translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Spostamento cromatico</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Rimpicciolisci soggetto</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compressione luci</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macrodettaglio</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Microdettaglio</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Mascheratura</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>netto</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correzione gamma</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>più</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>scuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>chiaro</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Soggetto</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Ammorbidimento</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>antiorario</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>orario</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>freddo</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>caldo</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrotondamento</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>squadrato</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>rotondo</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>stretto</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>largo</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Colore bordo</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualità</translation>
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
        <translation>Colore cielo</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterazioni</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersione</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Minuti d&apos;arco</translation>
    </message>
    <message>
        <source>links</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>destra</translation>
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
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsione</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attrai</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>respingi</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distorsione</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Struttura</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grossa</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Rifrazione</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Sorgente luminosa</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Taglia luci</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>grigio 50%</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Taglia ombre</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Regola luci</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>più scuro</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>più chiaro</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Regola ombre</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Concentrazione luce</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Punto del nero</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Punto del bianco</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombre</translation>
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
        <translation>Mezzitoni</translation>
    </message>
    <message>
        <source>67%</source>
        <translation>67%</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grana</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Decolorazione</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colorato</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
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
        <translation>Finezza</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Goffratura</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Sfocatura</translation>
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
        <translation>Bordi</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma rosso</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma verde</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma blu</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Sbiancamento</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Saturazione luci</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Saturazione ombre</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Ciano-rosso</translation>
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
        <translation>Giallo-blu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Azzurro cielo</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Blu reale</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0:00</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24:00</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>corto</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lungo</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Bagliore</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>opaco</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>luminoso</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>coprente</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarizzazione</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>pochi</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tutti</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Durezza linea</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>duro</translation>
    </message>
    <message>
        <source>blass</source>
        <translation>pallido</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Limite nitidezza</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Profondità acqua</translation>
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
        <translation>Frequenza orizzontale</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Frequenza verticale</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Ampiezza orizzontale</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Ampiezza verticale</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Riflesso delle onde</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Nitidezza cielo</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Orizzonte</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>zunehmend</source>
        <translation>crescente</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>calante</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Arco sinistro</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Arco destro</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>molti</translation>
    </message>
    <message>
        <source>10000%</source>
        <translation>10000%</translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>Offset colore</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Emettitore</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluttuazione</translation>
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
        <translation>Numero</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Distanza colori</translation>
    </message>
    <message>
        <source>Größe horizontal</source>
        <translation>Dimensione orizzontale</translation>
    </message>
    <message>
        <source>Größe vertikal</source>
        <translation>Dimensione verticale</translation>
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
        <translation>Rettangolo</translation>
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
        <translation>Morbidezza</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>piatto</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>profondo</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Colore luce</translation>
    </message>
    <message>
        <source>Reflexion</source>
        <translation>Riflessione</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Lucentezza</translation>
    </message>
    <message>
        <source>glänzend</source>
        <translation>lucido</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Weitwinkel</source>
        <translation>grandangolo</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>tele</translation>
    </message>
    <message>
        <source>Schärfentiefe</source>
        <translation>Profondità di campo</translation>
    </message>
    <message>
        <source>Fokuspunkt</source>
        <translation>Punto di messa a fuoco</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>poco</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>molto</translation>
    </message>
    <message>
        <source>Schneefarbe</source>
        <translation>Colore neve</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Rosso scuro</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Rosso chiaro</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Verde scuro</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Verde chiaro</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Blu scuro</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Azzurro</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Scurisci</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation>sbiadite</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Casualità</translation>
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
        <translation>Prospettiva</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Specchiatura</translation>
    </message>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignetta</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Viraggio</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Diffrazione</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>dimezzato</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Intensità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Compressione luci da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Macrodettaglio da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Microdettaglio da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Come il livello dell&apos;operatore viene fuso con l&apos;immagine sottostante.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Makrodetail</source>
        <translation>Macrodettaglio da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Mikrodetail</source>
        <translation>Microdettaglio da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Forza da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>Ammorbidimento da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection Stärke</source>
        <translation>Forza da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Helligkeit</source>
        <translation>Luminosità da “bassa” ad “alta” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HKG Kontrast</source>
        <translation>Contrasto da “basso” ad “alto” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HKG Gamma</source>
        <translation>Correzione gamma da “meno” a “più” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HKG Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette vignette</source>
        <translation>Intensità da “scura” a “chiara” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Vignette schärfe</source>
        <translation>Nitidezza da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Aspekt</source>
        <translation>Proporzioni da “Cerchio” a “Soggetto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Vignette position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip LI Gradation spline</source>
        <translation>Curva di gradazione: assegna a ogni luminosità un nuovo valore.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation>Rosso da “basso” ad “alto” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation>Giallo da “basso” ad “alto” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation>Verde da “basso” ad “alto” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation>Ciano da “basso” ad “alto” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation>Blu da “basso” ad “alto” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation>Viola da “basso” ad “alto” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Forza da “debole” a “forte” (da -100 a 300%).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Ammorbidimento da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Forza da “chiara” a “scura” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 50 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation>Nitidezza da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Forza da “debole” a “forte” (da -100 a 300%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Farbton</source>
        <translation>Tonalità da “antiorario” a “orario” (da -180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI HSL Sättigung</source>
        <translation>Saturazione da “bassa” ad “alta” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HSL Belichtung</source>
        <translation>Esposizione da “bassa” ad “alta” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI HSL Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip CO manualWhiteBalance Farbe</source>
        <translation>Colore: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 0 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Stärke</source>
        <translation>Forza da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Temperatur</source>
        <translation>Temperatura da “fredda” a “calda” (da 1000 a 14500 K).</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Schärfe</source>
        <translation>Ammorbidimento da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip AR Border Rundung</source>
        <translation>Arrotondamento da “squadrato” a “rotondo” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Border Breite</source>
        <translation>Larghezza da “stretta” a “larga” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Border Randfarbe</source>
        <translation>Colore bordo: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Makrodetail</source>
        <translation>Macrodettaglio da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Mikrodetail</source>
        <translation>Microdettaglio da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Qualität</source>
        <translation>Qualità da “1” a “10” (da 1 a 10).</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 50 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Ammorbidimento da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Colore cielo: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Iterationen</source>
        <translation>Iterazioni da “1” a “10” (da 1 a 10).</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Qualität</source>
        <translation>Qualità da “1” a “10” (da 1 a 10).</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Correzione da “debole” a “forte” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>Dispersione da “bassa” ad “alta” (da 1 a 9).</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dithering</source>
        <translation>Dither da “debole” a “forte” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Forza da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Direzione: traccia una linea nell&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Qualität</source>
        <translation>Qualità da “1” a “10” (da 1 a 10).</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Ammorbidimento da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Qualität</source>
        <translation>Qualità da “1” a “10” (da 1 a 10).</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Ammorbidimento da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Qualità da “1” a “10” (da 1 a 10).</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>Ammorbidimento da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Bogenminuten</source>
        <translation>Minuti d&apos;arco da “sinistra” a “destra” (da -600 a 600 &apos;).</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Zoom da “100%” a “200%” (da 100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Centro: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Winkel</source>
        <translation>Angolo da “sinistra” a “destra” (da -180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Twist</source>
        <translation>Torsione da “sinistra” a “destra” (da -180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zoom</source>
        <translation>Zoom da “100%” a “200%” (da 100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zentrum</source>
        <translation>Centro: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Vertikal</source>
        <translation>Verticale da “alto” a “basso” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Horizontal</source>
        <translation>Orizzontale da “sinistra” a “destra” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zoom</source>
        <translation>Zoom da “100%” a “200%” (da 100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zentrum</source>
        <translation>Centro: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Forza da “attrai” a “respingi” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Dimensione da “piccola” a “grande” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Zoom da “100%” a “200%” (da 100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Centro: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Distorsione da “nessuna” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Zoom da “100%” a “200%” (da 100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Airbag position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Struttura da “grossa” a “fine” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Rifrazione da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Sorgente luminosa: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Dimensione da “piccola” a “grande” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Torsione da “sinistra” a “destra” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Zoom da “100%” a “200%” (da 100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Centro: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip LI HistogrammAbgleich Stärke</source>
        <translation>Forza da “nulla” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht abschneiden</source>
        <translation>Taglia luci da “grigio 50%” a “bianco” (da 50 a 100).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten abschneiden</source>
        <translation>Taglia ombre da “nero” a “grigio 50%” (da 0 a 50).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht anpassen</source>
        <translation>Regola luci da “più scuro” a “più chiaro” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten anpassen</source>
        <translation>Regola ombre da “più scuro” a “più chiaro” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 50 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Schärfe</source>
        <translation>Concentrazione luce da “bassa” ad “alta” (da 0 a 100): più è alta, più la luce si concentra sulle superfici rivolte verso di essa.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation>Punto del nero da “nero” a “grigio 50%” (da 0 a 50%).</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation>Punto del bianco da “grigio 50%” a “bianco” (da 50 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schatten</source>
        <translation>Ombre da “0%” a “33%” (da 0 a 33%).</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitteltöne</source>
        <translation>Mezzitoni da “33%” a “67%” (da 33 a 67%).</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Lichter</source>
        <translation>Luci da “67%” a “100%” (da 67 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Stärke</source>
        <translation>Grana da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Glättung</source>
        <translation>Ammorbidimento da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation>Forza da “nulla” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Entfärbung</source>
        <translation>Decolorazione da “colorata” a “incolore” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation>Forza da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>Forza da “scura” a “chiara” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Typ</source>
        <translation>Tipo: sceglie una delle sette texture di questo filtro.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Feinheit</source>
        <translation>Finezza da “grossa” a “fine” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Prägung</source>
        <translation>Goffratura da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Unschärfe</source>
        <translation>Sfocatura da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Lichtquelle</source>
        <translation>Sorgente luminosa: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation>Punto del bianco da “nero” a “bianco” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight CenterLight</source>
        <translation>Centro da “scuro” a “chiaro” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight BorderLight</source>
        <translation>Bordi da “scuri” a “chiari” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Proporzioni da “Cerchio” a “Soggetto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Stärke</source>
        <translation>Forza da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Rot</source>
        <translation>Gamma rosso da “meno” a “più” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Grün</source>
        <translation>Gamma verde da “meno” a “più” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Blau</source>
        <translation>Gamma blu da “meno” a “più” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Stärke</source>
        <translation>Forza da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Temperatura da “fredda” a “calda” (da 1000 a 14500 K).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation>Sbiancamento da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip LI HueExpose Farbton</source>
        <translation>Luminosità di questa gamma di colore da “scuro” a “chiaro” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Lichter</source>
        <translation>Saturazione luci da “incolore” a “colorato” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Schatten</source>
        <translation>Saturazione ombre da “incolore” a “colorato” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Rot</source>
        <translation>Ciano-rosso da “Ciano” a “Rosso” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Grün</source>
        <translation>Magenta-verde da “Magenta” a “Verde” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Blau</source>
        <translation>Giallo-blu da “Giallo” a “Blu” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector Farbe</source>
        <translation>Colore: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Rosso da “debole” a “forte” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Arancione da “debole” a “forte” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Giallo da “debole” a “forte” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Verde da “debole” a “forte” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Azzurro cielo da “debole” a “forte” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Blu reale da “debole” a “forte” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Lilla da “debole” a “forte” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Magenta da “debole” a “forte” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Griglia da “fine” a “grossa” (da 1 a 10 px).</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>Larghezza da “stretta” a “larga” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation>Intensità da “bassa” ad “alta” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Posizione: traccia una linea nell&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Uhrzeit</source>
        <translation>Ora da “0:00” a “24:00” (da 0 a 24 h).</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip CO Jahreszeit Tag</source>
        <translation>Giorno da “Gennaio” a “Dicembre” (da 1 a 365).</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Forza da “debole” a “forte” (da -100 a 300%).</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Red</source>
        <translation>Rosso da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Green</source>
        <translation>Verde da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Blue</source>
        <translation>Blu da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Schärfe</source>
        <translation>Ammorbidimento da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Color</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Länge</source>
        <translation>Lunghezza da “corta” a “lunga” (da 0 a 200 px).</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Winkel</source>
        <translation>Angolo da “sinistra” a “destra” (da -30 a 30 °).</translation>
    </message>
    <message>
        <source>tooltip SM Focus Smooth Radius</source>
        <translation>Sfocatura da “debole” a “forte” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip SM Focus Vignette Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Focus position</source>
        <translation>Centro: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Lunghezza da “corta” a “lunga” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Bagliore da “opaco” a “luminoso” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Centro: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>Bagliore da “opaco” a “luminoso” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Direzione: traccia una linea nell&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip AR OilPaint Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 0 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Detail</source>
        <translation>Dettaglio da “basso” ad “alto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 50 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>Nitidezza da “bassa” ad “alta” (da 0 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>Dettagli da “fini” a “grossi” (da 1 a 50 px).</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>Trasparenza da “coprente” a “trasparente” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Plastics position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR Solarize Stärke</source>
        <translation>Forza da “debole” a “forte” (da 0 a 500%).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 50 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Spessore linea da “stretto” a “largo” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarizing</source>
        <translation>Solarizzazione da “debole” a “forte” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Livelli da “pochi” a “tutti” (da 5 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Color</source>
        <translation>Colore: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienstärke</source>
        <translation>Spessore linea da “stretto” a “largo” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienhärte</source>
        <translation>Durezza linea da “morbida” a “dura” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Larghezza da “stretta” a “larga” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Farbe</source>
        <translation>Colore da “pallido” a “colorato” (da -100 a 300%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Limite nitidezza: traccia una linea nell&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Livelli da “pochi” a “tutti” (da 5 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Wassertiefe</source>
        <translation>Profondità acqua da “0&#xa0;m” a “50&#xa0;m” (da 0 a 50 m).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort FrequenzX</source>
        <translation>Frequenza orizzontale da “bassa” ad “alta” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort FrequenzY</source>
        <translation>Frequenza verticale da “bassa” ad “alta” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort AmplitudeX</source>
        <translation>Ampiezza orizzontale da “bassa” ad “alta” (da 1 a 30%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort AmplitudeY</source>
        <translation>Ampiezza verticale da “bassa” ad “alta” (da 1 a 30%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Zoom da “100%” a “200%” (da 100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Riflesso delle onde: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity gradation</source>
        <translation>Curva di gradazione: assegna a ogni luminosità un nuovo valore.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv gradation</source>
        <translation>Curva di gradazione: assegna a ogni luminosità un nuovo valore.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Breite</source>
        <translation>Larghezza da “stretta” a “larga” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Dichte</source>
        <translation>Densità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Struktur</source>
        <translation>Struttura da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Position</source>
        <translation>Posizione: traccia una linea nell&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Dichte</source>
        <translation>Densità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Stars Größe</source>
        <translation>Dimensione da “piccola” a “grande” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Stars Himmelschärfe</source>
        <translation>Nitidezza cielo da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Stars Horizont</source>
        <translation>Orizzonte: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Skycolor</source>
        <translation>Colore cielo: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip AR Moon Größe</source>
        <translation>Dimensione da “piccola” a “grande” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Phase</source>
        <translation>Fase da “crescente” a “calante” (da -180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Intensität</source>
        <translation>Intensità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Farbe</source>
        <translation>Colore da “Bianco” a “Rosso” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Glow</source>
        <translation>Bagliore da “basso” ad “alto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Size</source>
        <translation>Dimensione da “piccola” a “grande” (da 1 a 8 px).</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Trasparenza da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Bordo da “off” a “largo” (da 0 a 8 px).</translation>
    </message>
    <message>
        <source>tooltip AR Cubify gradation</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Intensität</source>
        <translation>Intensità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Größe</source>
        <translation>Dimensione da “piccola” a “grande” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Lichtquelle</source>
        <translation>Sorgente luminosa: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Dichte</source>
        <translation>Densità da “bassa” ad “alta” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Rain Länge</source>
        <translation>Lunghezza da “corta” a “lunga” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Rain Richtung</source>
        <translation>Direzione da “sinistra” a “destra” (da -45 a 45 °).</translation>
    </message>
    <message>
        <source>tooltip AR Rain Transparenz</source>
        <translation>Trasparenza da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Intensität</source>
        <translation>Intensità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Breite</source>
        <translation>Larghezza da “stretta” a “larga” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Links</source>
        <translation>Arco sinistro da “lungo” a “corto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Rechts</source>
        <translation>Arco destro da “corto” a “lungo” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation>Griglia da “fine” a “grossa” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation>Struttura da “morbida” a “netta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation>Sorgente luminosa: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Pennello da “piccolo” a “grande” (da 1 a 100 px).</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Pennellata da “fine” a “grossa” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Rilievo da “piccolo” a “grande” (da 1 a 50 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Pennello da “piccolo” a “grande” (da 1 a 100 px).</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Pennellata da “fine” a “grossa” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild lichtquelle</source>
        <translation>Sorgente luminosa: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iterationen</source>
        <translation>Iterazioni da “poche” a “molte” (da 16 a 10000).</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Zoom da “100%” a “10000%” (da 100 a 10000%).</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbOffset</source>
        <translation>Offset colore da “basso” ad “alto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Dichte</source>
        <translation>Densità da “bassa” ad “alta” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Snow Größe</source>
        <translation>Dimensione da “piccola” a “grande” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Snow Intensity</source>
        <translation>Intensità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation>Densità da “bassa” ad “alta” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation>Dimensione da “piccola” a “grande” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensity</source>
        <translation>Intensità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Ermitter</source>
        <translation>Emettitore da “piccolo” a “grande” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation>Densità da “bassa” ad “alta” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation>Dimensione da “piccola” a “grande” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensity</source>
        <translation>Intensità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Ermitter</source>
        <translation>Emettitore da “piccolo” a “grande” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Intensität</source>
        <translation>Intensità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Höhe</source>
        <translation>Altezza da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Fluktuation</source>
        <translation>Fluttuazione da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Variante</source>
        <translation>Variante da “0” a “100” (da 0 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Position</source>
        <translation>Posizione: traccia una linea nell&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation>Numero da “1” a “10” (da 1 a 10).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Tonalità da “antiorario” a “orario” (da -180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Saturazione da “bassa” ad “alta” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation>Distanza colori da “bassa” ad “alta” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation>Livelli da “pochi” a “tutti” (da 5 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbton</source>
        <translation>Tonalità da “antiorario” a “orario” (da -180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Sättigung</source>
        <translation>Saturazione da “bassa” ad “alta” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbabstand</source>
        <translation>Distanza colori da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic gradation</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric GrößeX</source>
        <translation>Dimensione orizzontale da “piccola” a “grande” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric GrößeY</source>
        <translation>Dimensione verticale da “piccola” a “grande” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Schärfe</source>
        <translation>Nitidezza da “morbida” a “dura” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Form</source>
        <translation>Forma da “Rombo” a “Rettangolo” (da 0 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Intensität</source>
        <translation>Intensità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Zentrum</source>
        <translation>Centro: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Z-UV</source>
        <translation>Z-UV da “Z” a “UV” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Licht Intensität</source>
        <translation>Intensità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Licht Weichheit</source>
        <translation>Morbidezza da “dura” a “morbida” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Tiefe</source>
        <translation>Profondità da “piatta” a “profonda” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Lichtquelle</source>
        <translation>Sorgente luminosa: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Lichtfarbe</source>
        <translation>Colore luce: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Intensität</source>
        <translation>Intensità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Reflexion</source>
        <translation>Riflessione da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Schatten</source>
        <translation>Ombre da “chiare” a “scure” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Glanz</source>
        <translation>Lucentezza da “opaca” a “lucida” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Weichheit</source>
        <translation>Morbidezza da “dura” a “morbida” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Stereo Abstand</source>
        <translation>Distanza da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Brennweite</source>
        <translation>Lunghezza focale da “grandangolo” a “tele” (da 10 a 500 mm).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Zoom</source>
        <translation>Zoom da “100%” a “200%” (da 100 a 200%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D DOF Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 500 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip AR 3D DOF Schärfentiefe</source>
        <translation>Profondità di campo da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D DOF Fokuspunkt</source>
        <translation>Punto di messa a fuoco: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Nebel Dichte</source>
        <translation>Densità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Nebel Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Feinheit</source>
        <translation>Finezza da “grossa” a “fine” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Prägung</source>
        <translation>Goffratura da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Unschärfe</source>
        <translation>Sfocatura da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schnee Menge</source>
        <translation>Quantità da “poco” a “molto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schnee Höhe</source>
        <translation>Altezza da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schnee Glättung</source>
        <translation>Ammorbidimento da “duro” a “morbido” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schneefarbe</source>
        <translation>Colore neve: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip CO roteAugen Korrektur</source>
        <translation>Correzione da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktR</source>
        <translation>Rosso scuro da “nero” a “50%” (da 0 a 50%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktR</source>
        <translation>Rosso chiaro da “50%” a “Rosso” (da 50 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktG</source>
        <translation>Verde scuro da “nero” a “50%” (da 0 a 50%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktG</source>
        <translation>Verde chiaro da “50%” a “Verde” (da 50 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktB</source>
        <translation>Blu scuro da “nero” a “50%” (da 0 a 50%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktB</source>
        <translation>Azzurro da “50%” a “Blu” (da 50 a 100%).</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Dettagli da “bassi” ad “alti” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Licht</source>
        <translation>Luci da “normali” a “chiare” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Colore da “basso” ad “alto” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>Estensione da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Intensity</source>
        <translation>Forza da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Softness</source>
        <translation>Morbidezza da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>Scurisci da “chiaro” a “scuro” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>Ammorbidimento da “basso” ad “alto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Bagliore da “debole” a “forte” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation>Tipo: sceglie la texture dell&apos;operatore “Bokeh”.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Unschärfe</source>
        <translation>Sfocatura da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation>Angolo da “sinistra” a “destra” (da -180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation>Bagliore da “debole” a “forte” (da 0 a 200%).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation>Saturazione da “bassa” ad “alta” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation>Precisione da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Intensität</source>
        <translation>Intensità da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Winkel</source>
        <translation>Angolo da “sinistra” a “destra” (da -180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Farbe</source>
        <translation>Tonalità da “antiorario” a “orario” (da -180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Sättigung</source>
        <translation>Saturazione da “bassa” ad “alta” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Schatten</source>
        <translation>Ombre da “profonde” a “sbiadite” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Lichter</source>
        <translation>Luci da “chiare” a “sbiadite” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Maskierung</source>
        <translation>Mascheratura: la curva pesa l&apos;effetto in base alla luminosità di ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbe</source>
        <translation>Tonalità da “antiorario” a “orario” (da -180 a 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Sättigung</source>
        <translation>Saturazione da “bassa” ad “alta” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Kontrast</source>
        <translation>Contrasto da “basso” ad “alto” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Dichte</source>
        <translation>Densità da “bassa” ad “alta” (da 1 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Größe</source>
        <translation>Dimensione da “piccola” a “grande” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Zufall</source>
        <translation>Casualità da “-” a “+” (da 0 a 1000).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Belichtungszeit</source>
        <translation>Esposizione da “corta” a “lunga” (da 1 a 120 s).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Perspektive</source>
        <translation>Prospettiva da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Spiegelung</source>
        <translation>Specchiatura da “off” a “on” (da 0 a 1).</translation>
    </message>
    <message>
        <source>tooltip LI StructureVignette Vignette</source>
        <translation>Vignetta da “chiara” a “scura” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI StructureVignette Rundung</source>
        <translation>Arrotondamento da “normale” ad “alto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Raggio da “piccolo” a “grande” (da 1 a 50 px). Il raggio segue la qualità di calcolo.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Nitidezza da “bassa” ad “alta” (da 0 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Ammorbidimento da “basso” ad “alto” (da 0 a 100).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Viraggio da “basso” ad “alto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Sorgente luminosa: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Tonalità: scegli il colore.</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Beugung</source>
        <translation>Diffrazione da “bassa” ad “alta” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Rot</source>
        <translation>Rosso da “basso” ad “alto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Grün</source>
        <translation>Verde da “basso” ad “alto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Blau</source>
        <translation>Blu da “basso” ad “alto” (da 0 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung position</source>
        <translation>Posizione: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Zoom da “dimezzato” a “1:1” (da 50 a 100%).</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Centro: fai clic nell&apos;immagine per impostare il punto.</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Abstand</comment>
        <translation>bassa</translation>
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
        <translation>lunga</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Belichtung</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Belichtung</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Beugung</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Beugung</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Blauanteil</comment>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Blauanteil</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Blauanteil</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Bleichung</comment>
        <translation>debole</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Brechung</comment>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Brechung</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>schmal</source>
        <comment>Breite</comment>
        <translation>stretta</translation>
    </message>
    <message>
        <source>breit</source>
        <comment>Breite</comment>
        <translation>larga</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Cyananteil</comment>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Cyananteil</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Details</comment>
        <translation>fini</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Details</comment>
        <translation>grossi</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Details</comment>
        <translation>bassi</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Details</comment>
        <translation>alti</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Dichte</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Dichte</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Dither</comment>
        <translation>debole</translation>
    </message>
    <message>
        <source>farbig</source>
        <comment>Entfärbung</comment>
        <translation>colorata</translation>
    </message>
    <message>
        <source>farblos</source>
        <comment>Entfärbung</comment>
        <translation>incolore</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Farbabstand</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Farbabstand</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>farbig</source>
        <comment>Farbe</comment>
        <translation>colorato</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Farbe</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Feinheit</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Feinheit</comment>
        <translation>grossa</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Fluktuation</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Gelbanteil</comment>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Gelbanteil</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>matt</source>
        <comment>Glanz</comment>
        <translation>opaca</translation>
    </message>
    <message>
        <source>glänzend</source>
        <comment>Glanz</comment>
        <translation>lucida</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Größe</comment>
        <translation>piccola</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Größe</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>klein</source>
        <comment>Größe</comment>
        <translation>piccola</translation>
    </message>
    <message>
        <source>groß</source>
        <comment>Größe</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>klein</source>
        <comment>Größe horizontal</comment>
        <translation>piccola</translation>
    </message>
    <message>
        <source>groß</source>
        <comment>Größe horizontal</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>klein</source>
        <comment>Größe vertikal</comment>
        <translation>piccola</translation>
    </message>
    <message>
        <source>groß</source>
        <comment>Größe vertikal</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Grünanteil</comment>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Grünanteil</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Grünanteil</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Helligkeit</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Helligkeit</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Himmelschärfe</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Himmelschärfe</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Höhe</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Höhe</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Intensität</comment>
        <translation>scura</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Intensität</comment>
        <translation>chiara</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Intensität</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Intensität</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Intensität</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>wenige</source>
        <comment>Iterationen</comment>
        <translation>poche</translation>
    </message>
    <message>
        <source>viele</source>
        <comment>Iterationen</comment>
        <translation>molte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Korrektur</comment>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Korrektur</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Körnung</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Körnung</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Leuchten</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>matt</source>
        <comment>Leuchten</comment>
        <translation>opaco</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <comment>Leuchten</comment>
        <translation>luminoso</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Leuchten</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Lichter</comment>
        <translation>chiare</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>Lichter</comment>
        <translation>normali</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Lichtkompression</comment>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Lichtkompression</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Lichtschärfe</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Lichtschärfe</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Linienhärte</comment>
        <translation>morbida</translation>
    </message>
    <message>
        <source>hart</source>
        <comment>Linienhärte</comment>
        <translation>dura</translation>
    </message>
    <message>
        <source>schmal</source>
        <comment>Linienstärke</comment>
        <translation>stretto</translation>
    </message>
    <message>
        <source>kurz</source>
        <comment>Länge</comment>
        <translation>corta</translation>
    </message>
    <message>
        <source>lang</source>
        <comment>Länge</comment>
        <translation>lunga</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Makrodetail</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Makrodetail</comment>
        <translation>debole</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Mikrodetail</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Mikrodetail</comment>
        <translation>debole</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Perspektive</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Perspektive</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Prägung</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Prägung</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Präzision</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Präzision</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Raster</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Raster</comment>
        <translation>grossa</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Reflexion</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Reflexion</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Rotanteil</comment>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Rotanteil</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Rotanteil</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>eckig</source>
        <comment>Rundung</comment>
        <translation>squadrato</translation>
    </message>
    <message>
        <source>rund</source>
        <comment>Rundung</comment>
        <translation>rotondo</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>Rundung</comment>
        <translation>normale</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Rundung</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Ränder</comment>
        <translation>scuri</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Ränder</comment>
        <translation>chiari</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Schatten</comment>
        <translation>chiare</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Schatten</comment>
        <translation>scure</translation>
    </message>
    <message>
        <source>tief</source>
        <comment>Schatten</comment>
        <translation>profonde</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Schärfe</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Schärfe</comment>
        <translation>grossa</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Schärfe</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Schärfe</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Schärfe</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>scharf</source>
        <comment>Schärfe</comment>
        <translation>netta</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Schärfe</comment>
        <translation>morbida</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Schärfe</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>hart</source>
        <comment>Schärfe</comment>
        <translation>dura</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Schärfentiefe</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Schärfentiefe</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Solarisierung</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Spreizung</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Spreizung</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Streuung</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Streuung</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Struktur</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Struktur</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Struktur</comment>
        <translation>grossa</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Struktur</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Struktur</comment>
        <translation>morbida</translation>
    </message>
    <message>
        <source>scharf</source>
        <comment>Struktur</comment>
        <translation>netta</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>Stärke</comment>
        <translation>nulla</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Stärke</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Stärke</comment>
        <translation>scura</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Stärke</comment>
        <translation>chiara</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Stärke</comment>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Stärke</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Stärke</comment>
        <translation>debole</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Sättigung</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Sättigung</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>kalt</source>
        <comment>Temperatur</comment>
        <translation>fredda</translation>
    </message>
    <message>
        <source>warm</source>
        <comment>Temperatur</comment>
        <translation>calda</translation>
    </message>
    <message>
        <source>flach</source>
        <comment>Tiefe</comment>
        <translation>piatta</translation>
    </message>
    <message>
        <source>tief</source>
        <comment>Tiefe</comment>
        <translation>profonda</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Transparenz</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Transparenz</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Unschärfe</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Unschärfe</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Verzerrung</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Vignette</comment>
        <translation>chiara</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Vignette</comment>
        <translation>scura</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Violettanteil</comment>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Violettanteil</comment>
        <translation>alto</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Weichheit</comment>
        <translation>bassa</translation>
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
        <translation>morbida</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>horizontal Amplitude</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>horizontal Amplitude</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>horizontal Frequenz</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>horizontal Frequenz</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>vertikal Amplitude</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>vertikal Amplitude</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>vertikal Frequenz</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>vertikal Frequenz</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Comprime la gamma tonale smorzando le zone chiare e schiarendo quelle scure, mentre i bordi conservano il loro contrasto. “Intensità” regola la forza della compressione.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Schiarisce o scurisce ogni pixel secondo la luminosità media dei dintorni: le zone scure si aprono, quelle chiare vengono contenute, per una resa naturale. “Intensità” regola la forza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Rafforza bordi e strutture rispetto ai dintorni, mediati in modo da preservare i bordi e contenere gli aloni. “Macrodettaglio” fa emergere le forme più grandi, “Microdettaglio” le trame fini.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Aumenta la nitidezza in una piccola finestra: ogni pixel viene esteso tra il vicino più scuro e quello più chiaro, così bordi e dettagli fini risultano più incisi. “Forza” regola l&apos;intensità della nitidezza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Attenua il rumore con la media dei pixel vicini: molto nelle zone uniformi, quasi per nulla lungo i bordi. “Ammorbidimento” va da debole a forte e regola quanto si ammorbidisce.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Sostituisce ogni pixel con la mediana di sé e degli otto vicini: i punti isolati chiari o scuri, come i pixel caldi, scompaiono e i bordi restano nitidi. “Ammorbidimento” va da debole (immagine invariata) a forte (filtrata del tutto).</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corregge la distorsione a barilotto allungando l&apos;immagine sempre più verso i bordi, con una leggera perdita ai margini. “Forza” regola l&apos;entità della correzione, “Posizione” il punto da cui cresce.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Estende i toni compresi tra il punto più scuro e quello più chiaro dell&apos;immagine su tutta la gamma, dal nero al bianco. Il filtro non richiede regolazioni.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>I regolatori di base: luminosità, contrasto e gamma. “Correzione gamma” schiarisce o scurisce i mezzitoni senza spostare il nero e il bianco.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Scurisce o schiarisce i bordi del fotogramma come fa un obiettivo e li tinge nella “Tonalità” scelta; il bianco toglie loro il colore. “Intensità” va da scuro a chiaro, “Posizione” fissa il centro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Assegna a ogni luminosità un nuovo valore lungo una curva che disegni tu, e i colori seguono. Con la “Curva di gradazione” modelli contrasto, ombre e luci.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Converte l&apos;immagine in bianco e nero; come i filtri colorati davanti all&apos;obiettivo, i sei cursori di colore stabiliscono quanto appare chiaro ogni colore in grigio. Più “Rosso”, per esempio, schiarisce pelle e mattoni.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Aumenta il contrasto di ogni pixel rispetto alla media dei dintorni, calcolata preservando i bordi, e fa emergere profondità e dettagli. “Forza” regola l&apos;effetto; i valori negativi attenuano il contrasto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Sovrappone all&apos;immagine una copia sfocata della sua luminosità: verso scuro il contrasto diventa pieno e morbido, verso chiaro le ombre si aprono. “Forza” regola direzione e quantità, “Ammorbidimento” la morbidezza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Elimina le frange colorate lungo i bordi contrastati: dove il colore di un pixel si discosta nettamente da quello di vicini altrettanto chiari, il colore viene tolto. “Nitidezza” regola quanto decisa è la correzione.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Rafforza o attenua la brillantezza dei colori, mentre ogni pixel conserva la sua luminosità. “Forza” va da debole a forte.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Ruota le tonalità sul cerchio cromatico e modifica saturazione e luminosità di tutta l&apos;immagine. “Tonalità” sposta tutti i colori, “Saturazione” li rende più intensi o più pallidi.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Elimina una dominante di colore: il “Colore” scelto diventa neutro e tutti gli altri colori si spostano di conseguenza. Scegli un tono che nell&apos;immagine dovrebbe essere grigio o bianco.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Vira l&apos;immagine nell&apos;unica “Tonalità” scelta, classicamente un bruno caldo come nelle vecchie stampe. La “Mascheratura” stabilisce quali luminosità vengono virate.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Stende sull&apos;immagine un bagliore morbido che parte dalle zone chiare e risplende nella temperatura di colore scelta. “Forza” regola quanto brilla, “Raggio” quanto si espande.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Ammorbidisce le superfici lasciando nitidi i bordi, perché si mediano solo pixel di luminosità simile; ideale per pelle e cielo. “Ammorbidimento” regola la morbidezza, “Raggio” la portata.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Disegna intorno all&apos;immagine una cornice nel “Colore bordo” scelto. “Larghezza” ne regola lo spessore, “Arrotondamento” smussa gli angoli.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Amplifica la differenza tra ogni pixel e la luminosità media dei dintorni, facendo emergere un forte contrasto locale. “Intensità” regola quanto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Fa passare la luminosità per una morbida curva a S il cui centro segue il contrasto locale, per un passaggio dolce, da pellicola, dalle ombre alle luci. “Intensità” regola quanto agisce la curva.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Dà a ogni pixel la tonalità dei dintorni e una luminosità relativa a essi, con colori luminosi, pittorici e surreali. “Intensità” regola quanto si trasforma l&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Rapporta la luminosità di ogni pixel a quella dei dintorni mantenendone la tonalità: i dintorni chiari si scuriscono, quelli scuri si schiariscono, per una resa equilibrata. “Intensità” regola la forza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Solleva con decisione tutti i toni verso un livello chiaro, mantenendo le differenze di luminosità locali lungo i bordi, per una resa chiara e ricca di dettagli. “Intensità” regola quanto si solleva.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Schiarisce ogni zona in modo uniforme verso un livello chiaro, così il contrasto al suo interno resta; lungo i bordi marcati l&apos;immagine resta quasi invariata. “Intensità” regola la forza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Schiarisce i dintorni scuri e allo stesso tempo amplifica tutto ciò che è più chiaro o più scuro dell&apos;ambiente circostante, sottolineando nettamente bordi e trame fini. “Intensità” regola la forza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Rafforza bordi e strutture solo dove i dintorni si avvicinano alla “Tonalità” scelta, per esempio nel fogliame o nel cielo. “Macrodettaglio” regola la forza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Aumenta la nitidezza allontanando ogni pixel dalla media di zone simili vicine, canale per canale. “Forza” regola la nitidezza; una “Qualità” più alta cerca più lontano e richiede più tempo.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Aumenta la nitidezza allontanando ogni pixel dalla media di zone simili vicine, confrontando la luminosità e trattando tutti i canali allo stesso modo. “Forza” regola la nitidezza; una “Qualità” più alta cerca più lontano e richiede più tempo.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Attenua il rumore con una media pesata in cui i pixel di luminosità simile contano molto e gli altri quasi nulla, così i bordi restano intatti. “Ammorbidimento” regola la morbidezza del risultato.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Riduce il rumore solo dove il colore si avvicina al “Colore cielo”: il cielo diventa liscio, paesaggio ed edifici conservano i dettagli. “Ammorbidimento” regola la morbidezza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Allinea la luminosità di un pixel a quella dei vicini dove i dintorni sono quasi uniformi; bordi, trame e tonalità restano intatti. “Ammorbidimento” regola la forza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Riduce il rumore in più passaggi: prima un ammorbidimento che preserva i bordi, poi più uniformazioni della luminosità delle zone piatte, con forza decrescente. “Iterazioni” fissa il numero di passaggi, “Ammorbidimento” la forza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Riduzione del rumore accurata: ogni pixel viene mediato da zone vicine con un motivo simile, canale per canale, il che aiuta soprattutto contro il rumore cromatico. “Ammorbidimento” regola la forza; una “Qualità” più alta cerca più lontano e richiede più tempo.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Riduzione del rumore accurata: ogni pixel viene mediato da zone vicine con un motivo di luminosità simile, tutti i canali allo stesso modo, il che aiuta soprattutto contro il rumore di luminanza. “Ammorbidimento” regola la forza; una “Qualità” più alta cerca più lontano e richiede più tempo.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Ammorbidisce le zone uniformi su più scale, lascia intatte quelle strutturate e ridistribuisce i toni con un fine dithering, contro blocchi e bande nelle sfumature, per esempio nei JPEG molto compressi. “Correzione” regola la forza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Riduce il micromosso o il mosso in una direzione: traccia come “Direzione” una linea lungo il movimento e l&apos;immagine viene resa più nitida lungo di essa. “Forza” regola quanto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Fa crescere le parti scure dell&apos;immagine: ogni pixel viene mediato dai pixel più scuri intorno, così i dettagli chiari si riducono. “Qualità” regola la portata, “Ammorbidimento” il peso dei vicini.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Fa crescere le parti chiare dell&apos;immagine: ogni pixel viene mediato dai pixel più chiari intorno, così i dettagli scuri si riducono. “Qualità” regola la portata, “Ammorbidimento” il peso dei vicini.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Raddoppia i bordi: ogni pixel viene mediato dai vicini che differiscono da esso, così ogni bordo appare due volte, come spostato. “Qualità” regola la portata.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Ruota l&apos;immagine fino a dieci gradi per raddrizzare un orizzonte storto. “Minuti d&apos;arco” regola l&apos;angolo; “Zoom” ingrandisce l&apos;immagine perché non restino angoli vuoti.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Ruota l&apos;immagine di un angolo qualsiasi attorno al “Centro”; “Torsione” la fa vorticare sempre di più verso l&apos;esterno. “Angolo” regola la rotazione.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corregge le linee cadenti comprimendo o allungando righe o colonne dell&apos;immagine verso il centro. “Verticale” raddrizza le linee verticali, “Orizzontale” le fughe orizzontali.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Attira il contenuto dell&apos;immagine verso il “Centro” come una calamita, oppure lo respinge. “Forza” va da attrai a respingi, “Dimensione” regola l&apos;area d&apos;azione.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelXFlip</source>
        <translation>Specchia l&apos;immagine da sinistra a destra. Non c&apos;è nulla da regolare.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYFlip</source>
        <translation>Specchia l&apos;immagine dall&apos;alto in basso. Non c&apos;è nulla da regolare.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Gonfia l&apos;immagine verso l&apos;esterno attorno alla “Posizione”, come un cuscino che si riempie d&apos;aria. “Distorsione” regola quanto si gonfia.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Mostra l&apos;immagine come attraverso un vetro strutturato, illuminato dalla “Sorgente luminosa”, che la rifrange e la ombreggia. “Struttura” va da grossa a fine, “Rifrazione” regola la deformazione.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Fa vorticare l&apos;immagine come un gorgo attorno al “Centro”. “Torsione” regola forza e verso del vortice, “Dimensione” la sua ampiezza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Distribuisce i toni in modo più uniforme su tutta la gamma adattando una curva di gradazione all&apos;istogramma dell&apos;immagine; le immagini piatte acquistano contrasto. “Forza” regola quanto la curva segue l&apos;istogramma.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Taglia luci e ombre e schiarisce o scurisce separatamente i toni chiari e quelli scuri. “Regola luci” e “Regola ombre” vanno ciascuno da più scuro a più chiaro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Illumina di nuovo l&apos;immagine dalla direzione della “Posizione”: le differenze di luminosità vengono lette come un rilievo, le superfici rivolte alla luce si schiariscono, le altre si scuriscono. “Concentrazione luce” regola quanto la luce si concentra.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Fissa a mano il punto del nero e del bianco ed estende i toni intermedi su tutta la gamma. “Punto del nero” stabilisce cosa diventa nero, “Punto del bianco” cosa diventa bianco.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Colloca nero, grigio medio e bianco in base a quote dei pixel dell&apos;immagine: “Ombre” stabilisce quale quota dei pixel più scuri diventa nera; “Mezzitoni” e “Luci” fanno lo stesso per il grigio medio e per il bianco.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Aggiunge all&apos;immagine la grana della pellicola. “Grana” ne regola l&apos;intensità, “Ammorbidimento” la rende più morbida e più grossa.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Imita il bleach bypass dello sviluppo della pellicola: colori spenti e contrasto duro, argenteo. “Forza” regola l&apos;effetto, “Decolorazione” quanto colore resta.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Elimina foschia e velatura allontanando ogni canale di colore dalla media dei dintorni; l&apos;immagine risulta più limpida e piena. “Forza” regola quanto, “Raggio” l&apos;ampiezza dei dintorni.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Schiarisce o scurisce ogni pixel in base alla sua distanza dalla luminosità media dei dintorni, ripassando così i contorni. “Forza” va da contorni scuri a contorni chiari.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Imprime sull&apos;immagine una trama di tessuto, come se fosse stampata su lino o tela. “Tipo” sceglie uno dei sette tessuti, “Goffratura” la profondità della trama.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Imprime sull&apos;immagine un motivo di crepe, come una vecchia vernice. “Tipo” sceglie uno dei sette motivi, “Goffratura” la profondità delle crepe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Stende sull&apos;immagine una trama di carta, come se fosse stampata su carta ruvida; la “Tonalità” tinge la carta. “Tipo” sceglie una delle sette carte, “Goffratura” la profondità della trama.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Fa sembrare l&apos;immagine riportata su metallo lavorato, con riflessi che vengono dalla “Sorgente luminosa”. “Tipo” sceglie uno dei sette metalli, “Goffratura” la profondità della trama.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Divide l&apos;immagine in tessere di puzzle, con le giunture illuminate in rilievo dalla “Sorgente luminosa”. “Tipo” sceglie uno dei sette motivi, “Finezza” la dimensione delle tessere.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Rende ogni pixel nero o bianco a seconda di quanto è chiaro rispetto ai dintorni: una resa grafica al tratto, con dettagli anche nelle zone chiare e scure. “Punto del bianco” sposta la soglia, “Raggio” l&apos;ampiezza dei dintorni.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Schiarisce o scurisce separatamente la zona attorno alla “Posizione” e i bordi del fotogramma, così la luce guida lo sguardo verso il soggetto. “Centro” e “Bordi” vanno ciascuno da scuro a chiaro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Stima il colore della luce in ogni zona dell&apos;immagine e lo riporta verso il neutro, utile con luce mista. “Forza” regola quanto si corregge, “Raggio” l&apos;ampiezza delle zone.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Modifica il gamma di ogni canale di colore separatamente, spostando i colori soprattutto nei mezzitoni. I cursori rosso, verde e blu vanno da meno a più; più si va verso destra, più il canale si schiarisce.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Porta i colori di tutta l&apos;immagine verso la “Tonalità” scelta, mentre ogni pixel conserva la sua luminosità. “Forza” regola quanto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Rende l&apos;immagine più calda o più fredda, come se fosse stata scattata con una luce di un&apos;altra temperatura di colore. “Temperatura” va da freddo a caldo.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Mescola il bianco a tutti i colori, così l&apos;immagine diventa più chiara, lattiginosa e pallida. “Sbiancamento” regola quanto sbiadisce.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Sposta sei gamme di colore (rosso, giallo, verde, ciano, blu e viola) ciascuna per conto suo sul cerchio cromatico, per esempio per portare i verdi verso il giallo. Ogni cursore ruota la tonalità della sua gamma a sinistra o a destra.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Schiarisce o scurisce sei gamme di colore (rosso, giallo, verde, ciano, blu e viola) ciascuna per conto suo, per esempio per scurire un cielo blu. Ogni cursore va da scuro a chiaro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Rende più intensi o più pallidi, separatamente, i colori nelle luci e nelle ombre, senza cambiare la luminosità. “Saturazione luci” e “Saturazione ombre” vanno da incolore a colorato.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverte tutti i colori e le luminosità, come un negativo. Non c&apos;è nulla da regolare.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Sposta il bilanciamento dei colori su tre assi, come sulla testa colore di un ingranditore: “Ciano-rosso”, “Magenta-verde” e “Giallo-blu”. Ogni cursore porta l&apos;immagine verso l&apos;uno o l&apos;altro colore.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Proietta sull&apos;immagine la luce di un pannello riflettente colorato dalla direzione della “Posizione”, schiarendo le superfici rivolte verso di esso. Il “Colore” definisce la luce, per esempio oro caldo o neutro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Modifica separatamente la saturazione di otto famiglie di colori, dal rosso al magenta passando per arancione e verde. Ogni cursore rende i suoi colori più pallidi o più intensi.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Trasforma l&apos;immagine in grossi blocchi nei 16 colori dell&apos;home computer C64. “Griglia” regola la dimensione dei blocchi.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Stende sull&apos;immagine una sfumatura nella “Tonalità” scelta che cresce con la distanza da una linea che tracci, come un filtro digradante colorato; la luminosità resta. “Intensità” regola la forza, “Larghezza” quanto in fretta cresce la sfumatura.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Dà all&apos;immagine la luce e l&apos;atmosfera cromatica di un&apos;ora del giorno, dal buio freddo della notte alla luce calda del mattino e della sera fino al mezzogiorno neutro. “Ora” sceglie l&apos;ora.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Dà all&apos;immagine l&apos;atmosfera cromatica di una stagione, composta da tavolozza dei colori, temperatura di colore e regolazione di luci e ombre. “Giorno” sceglie il giorno dell&apos;anno, da gennaio a dicembre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Rafforza la differenza di colore di ogni pixel rispetto al colore medio dei dintorni, così i colori si staccano meglio tra loro. “Forza” regola l&apos;effetto, “Raggio” l&apos;ampiezza dei dintorni.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Ammorbidisce ogni canale di colore preservando i bordi, ciascuno con la propria forza, per esempio per attenuare il rumore del canale blu. I cursori rosso, verde e blu regolano quanto viene ammorbidito il loro canale.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Ammorbidisce, preservando i bordi, solo le zone il cui colore si avvicina alla “Tonalità” scelta, per esempio un muro o il cielo; le zone di altri colori conservano i dettagli. “Ammorbidimento” regola la morbidezza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Sfoca l&apos;immagine in cerchi attorno al centro, come se la fotocamera avesse ruotato durante lo scatto. “Lunghezza” regola l&apos;estensione della sfocatura, “Angolo” il verso di rotazione.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Mantiene nitida una zona rotonda attorno al “Centro” e ammorbidisce il resto preservando i bordi, come con una profondità di campo ridotta. “Raggio” regola l&apos;ampiezza della zona nitida, “Sfocatura” la morbidezza all&apos;esterno.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Sfoca l&apos;immagine a raggiera verso il “Centro”, come zoomando durante lo scatto, con un bagliore a scelta. “Lunghezza” regola l&apos;estensione della sfocatura.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Sfoca l&apos;immagine lungo una linea che tracci come “Direzione”, come un mosso, con un bagliore a scelta. “Bagliore” va da opaco a luminoso.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Fonde nel loro colore medio i pixel più chiari o più scuri della maggior parte dei vicini: le trame fini si fondono in campiture come in un dipinto, i bordi restano. “Raggio” regola la dimensione delle pennellate.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Stilizza l&apos;immagine spingendo ogni pixel in base alla sua differenza dai dintorni: le superfici diventano decise, i bordi grafici. “Dettaglio” regola quanto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Trasforma le differenze di luminosità in un rilievo illuminato dalla “Posizione”: l&apos;immagine sembra modellata nella cera. “Raggio” regola la dimensione delle forme, “Nitidezza” la loro durezza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Avvolge l&apos;immagine in una pellicola plastica lucida, le cui pieghe nascono dalle differenze di luminosità e sono illuminate dalla “Posizione”. “Trasparenza” va da coprente a trasparente, “Dettagli” da fine a grossa.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Ribalta la luminosità oltre una soglia, così i toni chiari diventano scuri, come la solarizzazione in camera oscura. “Forza” regola quante volte e con che vigore i toni si ribaltano.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Trasforma l&apos;immagine in un fumetto: campiture piatte, contorni marcati nel “Colore” scelto e pochi livelli di luminosità. “Spessore linea” regola i contorni, “Livelli” il loro numero.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Disegna tratti grigi a matita dove la luminosità si stacca dai dintorni e li sovrappone all&apos;immagine. “Spessore linea” regola la larghezza dei tratti, “Durezza linea” quanto appaiono duri.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Mantiene nitida una fascia lungo il “Limite nitidezza” e sfoca l&apos;immagine sempre di più allontanandosene, così la scena sembra un plastico in miniatura. “Larghezza” regola la fascia nitida, “Raggio” la sfocatura.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Riduce la luminosità a pochi livelli, con i colori che seguono, creando bande piatte di luminosità come su un manifesto. “Livelli” ne regola il numero.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Fa sembrare l&apos;immagine scattata sott&apos;acqua: prima il rosso e poi il verde svaniscono con la profondità, tutto diventa più blu e più scuro. “Profondità acqua” regola quanto in profondità.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Deforma l&apos;immagine in onde orizzontali e verticali, con riflessi di luce sulle creste. I cursori di frequenza e ampiezza regolano quanto sono fitte e alte le onde in ciascuna direzione.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Converte l&apos;immagine in bianco e nero e lascia a colori intensi solo i pixel vicini alla “Tonalità” scelta. Scegli come “Tonalità”, per esempio, il rosso di un abito o di un fiore.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Rafforza i colori dell&apos;immagine e rende grigi solo i pixel vicini alla “Tonalità” scelta. Con il blu del cielo come “Tonalità”, per esempio, diventa grigio solo il cielo.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Stende sull&apos;immagine una nebbia nella “Tonalità” scelta, più fitta lungo una linea che tracci e sempre più rada allontanandosene. “Densità” regola quanto è fitta, “Larghezza” fin dove arriva.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Mette un cielo stellato sopra l&apos;“Orizzonte”, più evidente dove il cielo è scuro e vicino al “Colore cielo”. “Densità” regola il numero di stelle, “Dimensione” la loro grandezza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Colloca nella “Posizione” una luna con superficie, fase e alone. “Dimensione” ne regola il diametro, “Fase” va da crescente a calante.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Ricostruisce l&apos;immagine con una griglia sfalsata di piccoli cubi, ciascuno nel colore medio dell&apos;immagine sottostante. “Dimensione” regola la grandezza dei cubi, “Bordo” gli spigoli tra di essi.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Aggiunge un riflesso dell&apos;obiettivo: una catena di aloni e anelli sulla linea che va dalla “Sorgente luminosa” al centro dell&apos;immagine. “Intensità” regola quanto brillano, “Dimensione” quanto sono grandi.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Fa piovere: strisce chiare e oblique su tutta l&apos;immagine. “Densità” regola la quantità, “Lunghezza” e “Direzione” la forma delle strisce.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Tende un arcobaleno attorno alla “Posizione”. “Intensità” regola quanto brilla, “Raggio” e “Larghezza” la sua grandezza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Compone l&apos;immagine con una griglia regolare di sfere ombreggiate, ciascuna grande quanto è chiara l&apos;immagine sottostante, illuminate dalla “Sorgente luminosa”. “Griglia” regola la dimensione delle sfere.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Scompone l&apos;immagine in zone di colore simile, ciascuna dipinta nel suo colore medio come una pennellata. “Pennello” regola la dimensione delle pennellate.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Dipinge l&apos;immagine a pennellate e poi la illumina in rilievo dalla “Sorgente luminosa”, come un colore a olio steso a strati spessi. “Rilievo” regola la profondità, “Pennellata” va da fine a grossa.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Sostituisce l&apos;immagine con una resa colorata dell&apos;insieme di Mandelbrot. “Posizione” e “Zoom” scelgono l&apos;inquadratura, “Iterazioni” la finezza dei bordi.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Fa cadere fiocchi di neve sull&apos;immagine, in più strati di grandezza diversa. “Densità” regola quanti sono, “Dimensione” la grandezza dei fiocchi.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Libera dalla “Posizione” bolle d&apos;aria che si disperdono salendo, come sott&apos;acqua. “Densità” regola quante sono, “Emettitore” la zona da cui partono.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Sparge bolle di sapone iridescenti attorno alla “Posizione”. “Densità” regola quante sono, “Dimensione” la grandezza delle bolle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Appende nel cielo tende di aurora polare nella “Tonalità” scelta, lungo una linea che tracci. “Intensità” regola quanto brillano, “Altezza” fin dove salgono.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Ripete l&apos;immagine in una griglia di riquadri, ciascuno con colori propri e livelli tonali decisi, in stile pop art. “Numero” regola quanti riquadri ci sono per lato.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Ruota la tonalità tanto più quanto più un pixel è chiaro, così le sfumature di luminosità diventano anelli di colori accesi. “Distanza colori” regola quanto in fretta cambiano i colori.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSuperquadric</source>
        <translation>Disegna su nero una forma bianca dai bordi morbidi, tra rombo, ellisse e rettangolo, per esempio come maschera per la fusione dei livelli; “Forma” ne sceglie la figura. Il filtro viene calcolato solo con OpenCL; altrimenti l&apos;immagine resta com&apos;è.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dshowz</source>
        <translation>Un filtro 3D che questo programma non calcola: l&apos;immagine resta com&apos;è, ma il filtro viene conservato nel preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dlight</source>
        <translation>Un filtro 3D che questo programma non calcola: l&apos;immagine resta com&apos;è, ma il filtro viene conservato nel preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3draytrace</source>
        <translation>Un filtro 3D che questo programma non calcola: l&apos;immagine resta com&apos;è, ma il filtro viene conservato nel preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dstereo</source>
        <translation>Un filtro 3D che questo programma non calcola: l&apos;immagine resta com&apos;è, ma il filtro viene conservato nel preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dfocallength</source>
        <translation>Un filtro 3D che questo programma non calcola: l&apos;immagine resta com&apos;è, ma il filtro viene conservato nel preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3ddof</source>
        <translation>Un filtro 3D che questo programma non calcola: l&apos;immagine resta com&apos;è, ma il filtro viene conservato nel preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3ddepthfog</source>
        <translation>Un filtro 3D che questo programma non calcola: l&apos;immagine resta com&apos;è, ma il filtro viene conservato nel preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dstructure</source>
        <translation>Un filtro 3D che questo programma non calcola: l&apos;immagine resta com&apos;è, ma il filtro viene conservato nel preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dsnowcover</source>
        <translation>Un filtro 3D che questo programma non calcola: l&apos;immagine resta com&apos;è, ma il filtro viene conservato nel preset.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Solleva con decisione ogni pixel verso una luminosità obiettivo, e i dettagli fini lo fanno risaltare ancora di più, per una resa intensa e plastica. “Intensità” stabilisce quanto è chiaro l&apos;obiettivo.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Riporta il rosso alla media di verde e blu ovunque prevalga nettamente: contro gli occhi rossi, ma tocca anche altre zone di un rosso acceso. “Correzione” regola quanto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Fissa separatamente il punto del nero e del bianco di rosso, verde e blu, correggendo così anche le dominanti nelle ombre e nelle luci. Per ogni canale un cursore scuro e uno chiaro stabiliscono quale valore diventa nero e quale raggiunge la piena luminosità.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Imita la resa di un filtro polarizzatore, con colori più pieni, mezzitoni più profondi e più nitidezza, facendo lavorare più filtri in un ordine fisso. “Colore” regola la saturazione, “Dettagli” la nitidezza.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Fissa automaticamente il punto del nero e del bianco in base alla gamma tonale dell&apos;immagine ed estende i toni intermedi. “Estensione” regola quanta parte dei toni estremi viene ignorata, e quindi quanto si estendono i toni.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Fa risplendere ampiamente, nella “Tonalità” scelta, tutto ciò che le si avvicina, su un&apos;immagine scurita, come tubi al neon di notte. “Forza” regola il bagliore, “Scurisci” quanto diventa scuro il resto dell&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Sovrappone a ogni canale di colore una sua copia sfocata e schiarisce in base al loro rapporto, per una resa radiosa e luminosa. “Bagliore” regola la forza, “Ammorbidimento” quanto è morbido lo splendore.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Sfoca l&apos;immagine con la forma di un diaframma, così i punti luminosi diventano dischi o poligoni ben visibili. “Tipo” sceglie la forma del diaframma, “Sfocatura” quanto si sfoca.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Riporta sull&apos;immagine i colori di una texture, mentre ogni pixel conserva la sua luminosità. “Tipo” sceglie la texture, “Angolo” la ruota e “Intensità” regola la forza del viraggio; “Ombre” e “Luci” avvicinano i toni scuri e chiari al grigio medio e riducono il contrasto.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Schiarisce l&apos;immagine con la luce colorata di un motivo luminoso preso da una texture; il risultato va poi di nuovo dal nero al bianco. “Tipo” sceglie il motivo, “Intensità” la sua forza e “Posizione” lo sposta; “Tonalità” e “Saturazione” cambiano il colore della luce.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Sovrappone in trasparenza una seconda immagine presa da una texture, come una doppia esposizione su pellicola; con il primo tipo la seconda immagine è la foto stessa ingrandita due volte. “Tipo” sceglie la seconda immagine, “Intensità” quanto traspare, “Contrasto” e “Saturazione” il suo contrasto e i suoi colori, e “Posizione” la sposta.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Cosparge l&apos;immagine di polvere che la scurisce o la schiarisce, come su una vecchia stampa. “Densità” regola la quantità, “Intensità” va dal bianco al nero.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Inserisce l&apos;immagine in una cornice di pellicola sovrapposta e adattata alla sua grandezza. “Tipo” sceglie la cornice, “Intensità” quanto è evidente.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Proietta l&apos;immagine, come un proiettore, su una superficie irregolare presa da una texture: i rilievi della superficie la deformano e la ombreggiano. “Tipo” sceglie la superficie, “Esposizione” quanto l&apos;immagine copre la superficie, “Prospettiva” quanto i rilievi la deformano; “Specchiatura” capovolge l&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Scurisce o schiarisce l&apos;immagine con una texture di vignettatura, di cui “Arrotondamento” piega l&apos;andamento. “Tipo” sceglie la vignetta, “Vignetta” va da chiaro a scuro.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Fa sembrare l&apos;immagine dipinta su pietra: una texture di pietra la schiarisce e la scurisce qua e là e la sposta leggermente lungo il suo rilievo. “Tipo” sceglie la pietra, “Finezza” la grandezza della sua grana, “Goffratura” quanto segna l&apos;immagine e “Sfocatura” quanto la sposta; “Angolo” ruota la texture e “Posizione” la sposta.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Trasforma l&apos;immagine in un rilievo dalla luce morbida, illuminato dalla “Sorgente luminosa” e virato verso la “Tonalità” scelta. “Raggio” regola la morbidezza delle forme, “Viraggio” la forza della tinta.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Fa divergere i canali di colore verso i bordi dell&apos;immagine, come un&apos;aberrazione cromatica. “Diffrazione” regola la forza, i cursori rosso, verde e blu quanto si sposta ciascun canale.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Rimpicciolisce l&apos;immagine attorno al “Centro” lasciando intorno un bordo nero. “Zoom” va da dimezzato a 1:1.</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Radius</comment>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Radius</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>Folie</source>
        <comment>Transparenz</comment>
        <translation>trasparente</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <comment>Schärfe: scharf … weich</comment>
        <translation>Ammorbidimento</translation>
    </message>
    <message>
        <source>scharf</source>
        <comment>Schärfe: scharf … weich</comment>
        <translation>debole</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Schärfe: scharf … weich</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <comment>Schärfe: fein … grob</comment>
        <translation>Pennellata</translation>
    </message>
    <message>
        <source>1:1</source>
        <comment>Feinheit: 1:1 … fein</comment>
        <translation>grossa</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Feinheit: 1:1 … fein</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>Winkel: normal … rechts</comment>
        <translation>dritto</translation>
    </message>
    <message>
        <source>rechts</source>
        <comment>Winkel: normal … rechts</comment>
        <translation>capovolto</translation>
    </message>
    <message>
        <source>tooltip LI StructurePuzzle Feinheit</source>
        <translation>Finezza da “grossa” a “fine” (da 100 a 400%).</translation>
    </message>
    <message>
        <source>tooltip LI StructureDust Intensität</source>
        <translation>Intensità da “bianco” a “nero” (da -100 a 100%).</translation>
    </message>
    <message>
        <source>tooltip LI StructureStone Winkel</source>
        <translation>Angolo da “dritto” a “capovolto” (da 0 a 180 °).</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Ausgewogen</source>
        <translation>Equilibrato</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Morbido</translation>
    </message>
    <message>
        <source>Klar und frisch</source>
        <translation>Nitido e fresco</translation>
    </message>
    <message>
        <source>Detailreich</source>
        <translation>Ricco di dettagli</translation>
    </message>
    <message>
        <source>Abendlicht</source>
        <translation>Luce della sera</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Linee nette</translation>
    </message>
    <message>
        <source>Innenraum</source>
        <translation>Interni</translation>
    </message>
    <message>
        <source>Kräftig</source>
        <translation>Vivace</translation>
    </message>
    <message>
        <source>Dramatisch</source>
        <translation>Drammatico</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Starker Kontrast</source>
        <translation>Contrasto forte</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <source>Ausgebleicht</source>
        <translation>Sbiadito</translation>
    </message>
    <message>
        <source>Weicher Glanz</source>
        <translation>Bagliore morbido</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Naturale</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surreale</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation>Monocromatico</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Artistico</translation>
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
        <translation>Edizione standard</translation>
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
        <translation>Caricamento immagini</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparazione immagini</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>Creazione HDR</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Salvataggio immagine</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Allineamento immagini</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Ottimizzazione esposizione</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correzione fantasmi</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Salvataggio progetto</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Caricamento progetto</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Elaborazione in batch</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animazione web</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Pulizia dati di annullamento</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Creazione serie di esposizioni</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Ricalcolo</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Esportazione serie di esposizioni</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Salva mappa di profondità</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Inizializzazione del sistema</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixel/secondo</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Avvii del programma</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Caricamento e salvataggio</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Immagini singole caricate</translation>
    </message>
    <message>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Serie di esposizioni caricate</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Immagini risultato salvate</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Progetti esistenti caricati</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nuovi progetti creati</translation>
    </message>
    <message>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>File immagine caricati nelle serie di esposizioni</translation>
    </message>
    <message>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Numero medio di file immagine per serie di esposizioni</translation>
    </message>
    <message>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Numero massimo di file immagine in una serie di esposizioni</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>File immagine più grande caricato (in megapixel)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Immagini inviate a programmi esterni</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Punti di ripristino salvati</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Punti di ripristino caricati</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Immagini singole caricate con trascinamento</translation>
    </message>
    <message>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Serie di esposizioni caricate con trascinamento</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Progetti caricati con trascinamento</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Cartelle caricate con trascinamento</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-produzione e preset</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcolo più lungo (in secondi)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Preset creati</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Preset eliminati</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Preset rinominati</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Uso dei moduli</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Browser delle serie di esposizioni aperto</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informazioni Exif aperte</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Impostazioni aperte</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Guida aperta</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Sito web visitato</translation>
    </message>
    <message>
        <source>Updatepage aufgerufen</source>
        <translation>Pagina aggiornamenti visitata</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Finestra informazioni mostrata</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Finestre ripristinate</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Funzioni aggiuntive</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Serie di esposizioni riflessa orizzontalmente</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Serie di esposizioni capovolta verticalmente</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Serie di esposizioni ruotata a sinistra</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Serie di esposizioni ruotata a destra</translation>
    </message>
</context>
<context>
    <name>UrlOpener</name>
    <message>
        <source>Die Datei wurde nicht gefunden:</source>
        <translation>Il file non è stato trovato:</translation>
    </message>
    <message>
        <source>Kein Programm hat die Datei geöffnet. Sie können sie selbst öffnen, sie liegt hier:</source>
        <translation>Nessun programma ha aperto il file. Puoi aprirlo tu stesso, si trova qui:</translation>
    </message>
    <message>
        <source>Kein Browser hat die Seite geöffnet. Sie können diese Adresse selbst im Browser aufrufen:</source>
        <translation>Nessun browser ha aperto la pagina. Puoi inserire tu stesso questo indirizzo nel browser:</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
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
        <translation>File di progetto HDR Lumivo</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Attiva tutti</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Attiva tutti fino a questo</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Attiva solo questo</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Disattiva tutti</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>In cima all&apos;elenco</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>In fondo all&apos;elenco</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Rimuovi tutti</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>filmtypes.xml</name>
    <message>
        <source>kein Filmtyp</source>
        <translation>Nessuna pellicola</translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation>Diapositiva brillante</translation>
    </message>
    <message>
        <source>Negativfilm warm</source>
        <translation>Negativo caldo</translation>
    </message>
    <message>
        <source>Negativfilm kühl</source>
        <translation>Negativo freddo</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Bianco e nero classico</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation>B/N filtro rosso</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarosso</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Cross processing</translation>
    </message>
    <message>
        <source>Kino Blaugrün und Orange</source>
        <translation>Cinema teal e arancio</translation>
    </message>
    <message>
        <source>Verblasst</source>
        <translation>Sbiadito</translation>
    </message>
    <message>
        <source>Reportage körnig</source>
        <translation>Reportage granuloso</translation>
    </message>
    <message>
        <source>Portrait weich</source>
        <translation>Ritratto morbido</translation>
    </message>
</context>
</TS>
