<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage de tons</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extraction des détails</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Tons de couleur</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Test de performance</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Séparation verticale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Séparation horizontale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Séparation diagonale depuis le haut à gauche</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Séparation diagonale depuis le bas à gauche</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Intervertir les deux images</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marquer les pixels d&apos;une plage de luminance</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Plage marquée&#xa0;: près des seuils, entre eux ou en dehors</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Seuil de luminance inférieur et supérieur</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer et légender</translation>
    </message>
    <message>
        <source>Texteingabe</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Texte de légende inscrit sur l&apos;image enregistrée</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Cadre sombre derrière la légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petite légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Légende normale</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grande légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Légende en bas</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Légende en haut</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Supprimer la sélection et la légende</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Enregistrer avec ce recadrage et cette légende</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Annuler l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>CExposure</name>
    <message>
        <source>… (%1 von %2 Werten)</source>
        <translation>… (%1 valeurs sur %2)</translation>
    </message>
    <message>
        <source>%1 weitere Einträge nicht angezeigt</source>
        <translation>%1 autres entrées non affichées</translation>
    </message>
    <message>
        <source>(Wert nicht darstellbar)</source>
        <translation>(valeur impossible à afficher)</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal de fichiers image chargeables est atteint.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>La résolution du fichier image chargé est trop faible.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Le fichier image chargé n&apos;a pas la résolution correspondante.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été aligné avec succès</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>mémoire libre insuffisante</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>n&apos;a pas été aligné, car ses données d&apos;image manquent&#xa0;; rechargez la série</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu d&apos;informations</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>ne nécessite pas d&apos;alignement</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>n&apos;a apporté aucune amélioration</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>L&apos;image de référence est réexposée temporairement</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>est réexposé temporairement</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement en rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement par translation</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement en zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des détails</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des micro-détails</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Suppression des zones inutiles</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restauration de l&apos;image de référence</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création de la série d&apos;expositions d&apos;aperçu</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcul de l&apos;optimisation de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Détermination des expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimisation de la série d&apos;expositions terminée</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Détection des fantômes</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones de fantômes</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalisation des cartes de pondération</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Lissage des cartes de pondération</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusion de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Réduction du bruit de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc automatique</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Création de la carte de luminance</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Le projet n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des images d&apos;aperçu</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <source>Die Bilddaten des Projekts sind mit einem unbekannten Verfahren kodiert.</source>
        <translation>Les données d&apos;image du projet sont codées selon une méthode inconnue.</translation>
    </message>
    <message>
        <source>Die Bildgröße des Projekts ist ungültig.</source>
        <translation>La taille d&apos;image du projet n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>Un fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Die Datei passt nicht zur Bildgröße des Projekts</source>
        <translation>Le fichier ne correspond pas à la taille d&apos;image du projet</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt</source>
        <translation>Le fichier est endommagé</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression de l&apos;image de la série</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression de l&apos;image de la série</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Trois (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Cinq (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Neuf (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d&apos;expositions la série doit-elle contenir&#xa0;?</translation>
    </message>
    <message>
        <source>Das Projekt enthält keine lesbare Belichtungsreihe.</source>
        <translation>Le projet ne contient aucune série d&apos;expositions lisible.</translation>
    </message>
    <message>
        <source>Belichtung %1 von %2 fehlt im Projekt und wird übergangen.</source>
        <translation>L&apos;exposition %1 sur %2 manque dans le projet&#xa0;; elle est ignorée.</translation>
    </message>
    <message>
        <source>Das Projekt gibt %1 Belichtungen an, eine Belichtungsreihe fasst aber höchstens %2. Gelesen werden die Belichtungen, die das Projekt enthält, bis zu %2.</source>
        <translation>Le projet indique %1 expositions, mais une série en contient au plus %2. Les expositions que contient le projet sont lues, jusqu&apos;à %2.</translation>
    </message>
    <message>
        <source>Die Datei fehlt im Datenordner des Projekts; Belichtung %1 wird übergangen.</source>
        <translation>Le fichier manque dans le dossier de données du projet&#xa0;; l&apos;exposition %1 est ignorée.</translation>
    </message>
    <message>
        <source>Die Datei ist eine Verknüpfung, der nicht gefolgt wird; Belichtung %1 wird übergangen.</source>
        <translation>Le fichier est un lien, qui n&apos;est pas suivi ; l&apos;exposition %1 est ignorée.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Éditeur de masques</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forme du masque sélectionné, du losange au rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Netteté du bord du masque sélectionné</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Force de l&apos;effet à l&apos;intérieur du masque sélectionné</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprimer tous les masques</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajouter un masque où l&apos;effet agit</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajouter un masque où l&apos;effet est retiré</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Faire passer le masque sélectionné d&apos;ajout à retrait, ou inversement</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Copier le masque sélectionné au centre de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprimer le masque sélectionné</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Afficher l&apos;image sans masques</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Afficher le masque sous le curseur et le masque sélectionné</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Afficher tous les masques</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Fermer l&apos;éditeur de masques&#xa0;; chaque modification est déjà conservée</translation>
    </message>
    <message>
        <source>Gewählter Effekt</source>
        <translation>Effet choisi</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer tous les masques</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer tous les masques&#xa0;?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Der Bilddecoder (%1) konnte nicht gestartet werden.</source>
        <translation>Le décodeur d&apos;images (%1) n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>Das Programm sollte beendet werden; die Datei wurde nicht gelesen und kann erneut geladen werden.</source>
        <translation>Il a été demandé de fermer le programme&#xa0;; le fichier n&apos;a pas été lu et peut être chargé à nouveau.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat bei dieser Datei aufgegeben (Rückgabewert %1).</source>
        <translation>La bibliothèque d&apos;images a abandonné ce fichier (code de sortie %1).</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat ein Bild in falscher Größe geliefert.</source>
        <translation>La bibliothèque d&apos;images a rendu une image de taille erronée.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat für diese Datei länger als %1 s gebraucht und wurde angehalten. Die Datei ist vielleicht beschädigt.</source>
        <translation>La bibliothèque d&apos;images a mis plus de %1&#xa0;s pour ce fichier et a été arrêtée. Le fichier est peut-être endommagé.</translation>
    </message>
    <message>
        <source>Das Lesen dieses Bildes braucht mehr Arbeitsspeicher, als ein Bild belegen darf.</source>
        <translation>La lecture de cette image demande plus de mémoire qu&apos;une image ne peut en occuper.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek ist bei dieser Datei abgestürzt (Signal %1).</source>
        <translation>La bibliothèque d&apos;images a planté sur ce fichier (signal %1).</translation>
    </message>
    <message>
        <source>Der Bilddecoder wurde beendet, bevor er mit dieser Datei fertig war (Signal %1), etwa weil der Arbeitsspeicher knapp wurde.</source>
        <translation>Le décodeur d&apos;images a été arrêté avant d&apos;avoir fini ce fichier (signal %1), peut-être faute de mémoire.</translation>
    </message>
    <message>
        <source>Die Bildbibliothek hat in dieser Datei kein Bild gefunden.</source>
        <translation>La bibliothèque d&apos;images n&apos;a trouvé aucune image dans ce fichier.</translation>
    </message>
    <message>
        <source>Der Bilddecoder hat unlesbare Daten geschickt.</source>
        <translation>Le décodeur d&apos;images a envoyé des données illisibles.</translation>
    </message>
    <message>
        <source>Bild ist zu groß für den verfügbaren Arbeitsspeicher</source>
        <translation>L&apos;image est trop grande pour la mémoire disponible</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden</source>
        <translation>Le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n&apos;est pas une image</translation>
    </message>
    <message>
        <source>Bild ist verlustbehaftet</source>
        <translation>L&apos;image est compressée avec pertes</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt oder unvollständig und wird nicht als Referenzbild verwendet. Das Bild kann in der Belichtungsreihe abgewählt werden.</source>
        <translation>Le fichier image est endommagé ou incomplet et n&apos;est pas utilisé comme image de référence. L&apos;image peut être désélectionnée dans la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt oder unvollständig und kann nicht gelesen werden.</source>
        <translation>Le fichier image est endommagé ou incomplet et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie endet in der Beschreibung ihres Bildes.</source>
        <translation>Le fichier image est endommagé&#xa0;: il se termine dans la description de son image.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie endet vor dem Ende ihrer Bildzeilen.</source>
        <translation>Le fichier image est endommagé&#xa0;: il se termine avant la fin de ses lignes.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Zeilen ihres Bildes fehlen darin.</source>
        <translation>Le fichier image est endommagé&#xa0;: des lignes de son image y manquent.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Ihre Exif-Informationen reichen über ihren Abschnitt hinaus.</source>
        <translation>Le fichier image est endommagé&#xa0;: ses informations Exif dépassent leur segment.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Die Bildgröße, die sie angibt, ist unmöglich (ihr Bild endet, bevor es beginnt).</source>
        <translation>Le fichier image est endommagé&#xa0;: la taille d&apos;image qu&apos;il indique est impossible (son image se termine avant de commencer).</translation>
    </message>
    <message>
        <source>Das Programm liest keine OpenEXR-Dateien aus mehreren Teilen oder mit Tiefendaten.</source>
        <translation>Le programme ne lit pas les fichiers OpenEXR à plusieurs parties ni ceux à données profondes.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine ihrer Bildzeilen passt nicht zur Breite ihres Bildes.</source>
        <translation>Le fichier image est endommagé&#xa0;: une de ses lignes ne correspond pas à la largeur de son image.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine ihrer Kacheln passt nicht zur Größe ihres Bildes.</source>
        <translation>Le fichier image est endommagé&#xa0;: une de ses tuiles ne correspond pas à la taille de son image.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Die Beschreibung ihres Bildes ist unlesbar.</source>
        <translation>Le fichier image est endommagé&#xa0;: la description de son image est illisible.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie beschreibt mehr Bilddaten, als ihr Bild fasst.</source>
        <translation>Le fichier image est endommagé&#xa0;: il décrit plus de données d&apos;image que son image n&apos;en contient.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine Längenangabe in ihr zeigt vor die Stelle zurück, an der sie steht.</source>
        <translation>Le fichier image est endommagé&#xa0;: une indication de longueur y pointe en arrière, avant sa propre place.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Eine Längenangabe in ihr zeigt aus der Datei hinaus.</source>
        <translation>Le fichier image est endommagé&#xa0;: une indication de longueur y pointe hors du fichier.</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt: Sie ist viel zu klein für die Bildgröße %1 × %2, die sie angibt.</source>
        <translation>Le fichier image est endommagé&#xa0;: il est bien trop petit pour la taille d&apos;image de %1 × %2 qu&apos;il indique.</translation>
    </message>
    <message>
        <source>Das eingebettete Farbprofil ist beschädigt oder passt nicht zum Bild. Die Farben werden als sRGB gelesen.</source>
        <translation>Le profil colorimétrique incorporé est endommagé ou ne convient pas à l&apos;image. Ses couleurs sont lues en sRGB.</translation>
    </message>
    <message>
        <source>Die Bilddatei enthält %1 ungültige Werte (keine Zahl oder unendlich). Werte, die keine Zahl sind, wurden durch 0 ersetzt, unendliche durch den größten gültigen Wert des Bildes.</source>
        <translation>Le fichier image contient %1 valeurs non valides (pas un nombre ou infinies). Les valeurs qui ne sont pas des nombres ont été remplacées par 0, les valeurs infinies par la plus grande valeur valide de l&apos;image.</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Datei nicht gefunden: Die Verknüpfung zeigt auf %1, dort ist keine Datei.</source>
        <translation>Fichier introuvable&#xa0;: le lien pointe vers %1, où il n&apos;y a aucun fichier.</translation>
    </message>
    <message>
        <source>Das Lesen der Datei wurde abgebrochen.</source>
        <translation>La lecture du fichier a été interrompue.</translation>
    </message>
    <message>
        <source>Der Bilddecoder ist hängen geblieben, nachdem er begonnen hatte, das Bild zu schicken, und wurde nach %1 s angehalten.</source>
        <translation>Le décodeur d&apos;images s&apos;est bloqué après avoir commencé à envoyer l&apos;image et a été arrêté au bout de %1&#xa0;s.</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Die Presetdatei konnte nicht geschrieben werden.</source>
        <translation>Le fichier de préréglage n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Die Presetdatei konnte nicht gelesen werden.</source>
        <translation>Le fichier de préréglage n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält mehr Operatoren, Parameter oder Werte, als ein Preset fassen kann; der Rest wurde übergangen.</source>
        <translation>Le fichier de préréglage contient plus d&apos;opérateurs, de paramètres ou de valeurs qu&apos;un préréglage ne peut en contenir&#xa0;; le reste a été ignoré.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält ungültige Werte; sie wurden als 0 gelesen.</source>
        <translation>Le fichier de préréglage contient des valeurs non valides&#xa0;; elles ont été lues comme 0.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält %1 Operatoren, ein Preset fasst höchstens %2. Die übrigen %3 wurden nicht gelesen.</source>
        <translation>Le fichier de préréglage contient %1 opérateurs&#xa0;; un préréglage en contient au plus %2. Les %3 autres n&apos;ont pas été lus.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält Texte mit mehr als %1 Zeichen; sie wurden gekürzt.</source>
        <translation>Le fichier de préréglage contient des textes de plus de %1 caractères&#xa0;; ils ont été raccourcis.</translation>
    </message>
    <message>
        <source>Die Presetdatei ist eine Verknüpfung; ihr wird nicht gefolgt.</source>
        <translation>Le fichier de préréglage est un lien&#xa0;; il n&apos;est pas suivi.</translation>
    </message>
    <message>
        <source>Die Presetdatei ist unvollständig und wurde nicht gelesen.</source>
        <translation>Le fichier de préréglage est incomplet et n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält Werte außerhalb des Bereichs ihrer Regler; sie wurden in den Bereich gebracht.</source>
        <translation>Le fichier de préréglage contient des valeurs hors de la plage de leurs réglages ; elles ont été ramenées dans cette plage.</translation>
    </message>
    <message>
        <source>Die Presetdatei nennt den Filter %1, den das Programm nicht kennt; er wurde ausgelassen.</source>
        <translation>Le fichier de préréglage nomme le filtre %1, que le programme ne connaît pas ; il a été omis.</translation>
    </message>
    <message>
        <source>Die Presetdatei enthält Parameter einer Art, die das Programm nicht kennt; sie wurden auf die Grundwerte ihrer Regler gesetzt.</source>
        <translation>Le fichier de préréglage contient des paramètres d&apos;un type que le programme ne connaît pas ; ils ont été remis aux valeurs par défaut de leurs réglages.</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fondu enchaîné entre images voisines</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Force avec laquelle les poids ombrent les images</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lire alternativement en avant et en arrière</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lire en avant</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lire en arrière</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lecture ou pause</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablir les réglages par défaut</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fermer le lecteur de séquence</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Retouche au tampon</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Afficher la structure locale de l&apos;image, où taches et rayures ressortent</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de la vue de structure</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Afficher l&apos;image avec ou sans les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Afficher le cercle source de chaque correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Rechercher à nouveau la meilleure source pour chaque correction automatique</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Nouvelle correction&#xa0;: cliquez sur le défaut à réparer</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille des nouvelles corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Laisser le programme trouver la meilleure source pour la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprimer la correction sélectionnée</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Fermer la fenêtre et appliquer les corrections au résultat</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les corrections&#xa0;?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Sélecteur de textures</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über HDR Lumivo</source>
        <translation>À propos de HDR Lumivo</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About copyright text &amp; links</source>
        <translation>Copyright © L&apos;équipe HDR Lumivo. Tous droits réservés.&lt;br/&gt;Site web&#xa0;: &lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>Lecture des images&#xa0;: FreeImage et libjpeg, libtiff, OpenEXR.&lt;br/&gt;Interface&#xa0;: la bibliothèque Qt.&lt;br/&gt;Calcul sur carte graphique&#xa0;: OpenCL.&lt;br/&gt;Icônes&#xa0;: le jeu d&apos;icônes Silk.</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>Ce programme est concédé sous licence à son utilisateur pour un usage personnel et commercial. La redistribution du programme n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fermer la fenêtre À propos</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Das bereits laufende Programm hat die übergebenen Dateien nicht angenommen: %1</source>
        <translation>Le programme déjà ouvert n&apos;a pas accepté les fichiers transmis&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Série d&apos;expositions trouvée dans le dossier. Décochez-la pour l&apos;exclure du traitement par lots&#xa0;; clic droit pour plus d&apos;options.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Série d&apos;expositions trouvée dans le dossier. Clic droit puis «&#xa0;Ouvrir comme projet&#xa0;» pour la charger.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Désactiver la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Retirer la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Déplacer l&apos;image dans une nouvelle série</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Couper l&apos;image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>Calcul HDR</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe wird aus höchstens %1 Bildern berechnet; %2 von %3 Bildern bleiben unberücksichtigt.</source>
        <translation>Une série d&apos;expositions est calculée à partir de %1 images au plus&#xa0;; %2 images sur %3 sont ignorées.</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série d&apos;expositions n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Die Verknüpfung führt zu keiner Datei.</source>
        <translation>Le lien ne mène à aucun fichier.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Bilddatei.</source>
        <translation>C&apos;est un dossier, pas un fichier image.</translation>
    </message>
    <message>
        <source>Das ist keine reguläre Datei.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden</source>
        <translation>Le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Der Inhalt der Datei ist kein Bild.</source>
        <translation>Le contenu du fichier n&apos;est pas une image.</translation>
    </message>
    <message numerus="yes">
        <source>%n Eintrag/Einträge ohne Bilddatei</source>
        <translation>
            <numerusform>%n entrée sans fichier image</numerusform>
            <numerusform>%n entrées sans fichier image</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fehlgeschlagen</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Ergebnisdatei(en) konnte(n) nicht gespeichert werden.</source>
        <translation>
            <numerusform>%n fichier de résultat n&apos;a pas pu être enregistré.</numerusform>
            <numerusform>%n fichiers de résultat n&apos;ont pas pu être enregistrés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Belichtungsreihe(n) nicht gespeichert; sie bleiben in der Liste für einen neuen Start.</source>
        <translation>
            <numerusform>%n série d&apos;expositions non enregistrée&#xa0;; elle reste dans la liste pour un nouveau lancement.</numerusform>
            <numerusform>%n séries d&apos;expositions non enregistrées&#xa0;; elles restent dans la liste pour un nouveau lancement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Belichtungsreihe(n) ohne Ergebnis; das Protokoll nannte die Ursache(n). Sie bleiben in der Liste.</source>
        <translation>
            <numerusform>%n série d&apos;expositions sans résultat&#xa0;; le journal en a donné la cause. Elle reste dans la liste.</numerusform>
            <numerusform>%n séries d&apos;expositions sans résultat&#xa0;; le journal en a donné les causes. Elles restent dans la liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>In den Zielordner kann nicht geschrieben werden</source>
        <translation>Impossible d&apos;écrire dans le dossier cible</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant estimé</translation>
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
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier qui contient les images</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source&#xa0;:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choisir comment les images sont regroupées en séries</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images uniques</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Groupes de 2 images</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Groupes de 3 images</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Groupes de 4 images</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Groupes de 5 images</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Groupes de 6 images</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Groupes de 7 images</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Groupes de 8 images</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Groupes de 9 images</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Regroupement&#xa0;:</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Chercher aussi dans les dossiers du dossier source</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier où les résultats sont enregistrés</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible&#xa0;:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisir le format de fichier des résultats</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Trier les fichiers en dossiers sur le disque</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Déplace les fichiers de chaque série active dans un dossier portant le nom de la série, sans calcul</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Le préréglage HDR avec lequel chaque série est fusionnée</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Le préréglage de post-traitement avec lequel chaque série est finalisée</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>Réglage HDR&#xa0;:</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Finition&#xa0;:</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traite chaque série comme un panorama à 360 degrés</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Optimisation automatique de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimise automatiquement chaque résultat</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Les séries d&apos;expositions trouvées dans le dossier source</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activer toutes les séries</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Inclut chaque série dans le traitement par lots</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Désactiver toutes les séries</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Exclut chaque série du traitement par lots</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Retirer les séries d&apos;une image</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Retire chaque série qui ne contient qu&apos;une seule image</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut du traitement par lots</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fermer le traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Lancer le traitement par lots</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer l&apos;explorateur de séries</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Explorateur de séries</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;b&gt;Explorateur de séries&lt;/b&gt;&lt;br&gt;Choisissez un dossier&#xa0;: ses images sont regroupées en séries d&apos;expositions. Clic droit sur une série puis «&#xa0;Ouvrir comme projet&#xa0;» pour la charger.</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;b&gt;Traitement par lots&lt;/b&gt;&lt;br&gt;Choisissez un dossier source, un dossier cible, un format et les préréglages. Chaque série active est fusionnée, finalisée avec le préréglage de post-traitement et enregistrée dans le dossier cible.</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir un dossier source et un dossier cible valides...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Le tri des fichiers sur le disque a été activé.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucun fichier image.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Recherche de séries d&apos;expositions dans le dossier...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Création des aperçus des séries d&apos;expositions trouvées...</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Ajustez les séries d&apos;expositions ou lancez le calcul</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>Ungültiger Name der Belichtungsreihe</source>
        <translation>Nom de série d&apos;expositions non valide</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden</source>
        <translation>Le fichier n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annulation en cours</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten</source>
        <translation>Régler le développement RAW du traitement par lots&#xa0;: alignement, correction des images fantômes, espace colorimétrique et balance des blancs</translation>
    </message>
    <message>
        <source>HDR Vorbereitung:</source>
        <translation>Préparation&#xa0;:</translation>
    </message>
    <message>
        <source>Es wurde keine Ergebnisdatei gespeichert.</source>
        <translation>Aucun fichier de résultat n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Speichere %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
    <message>
        <source>Das Bild misst %1 × %2 Pixel; übernommen werden nur Bilder ab %3 Pixel Breite und Höhe.</source>
        <translation>L&apos;image mesure %1 × %2 pixels&#xa0;; seules les images d&apos;au moins %3 pixels de large et de haut sont retenues.</translation>
    </message>
    <message>
        <source>Das Bild ist zu dunkel oder zu hell, um zu einer Belichtungsreihe zu gehören.</source>
        <translation>L&apos;image est trop sombre ou trop claire pour faire partie d&apos;une série d&apos;expositions.</translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) zu klein (unter %1 Pixel)</source>
        <translation>
            <numerusform>%n image trop petite (moins de %1 pixels)</numerusform>
            <numerusform>%n images trop petites (moins de %1 pixels)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) nicht lesbar</source>
        <translation>
            <numerusform>%n image illisible</numerusform>
            <numerusform>%n images illisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) zu dunkel oder zu hell</source>
        <translation>
            <numerusform>%n image trop sombre ou trop claire</numerusform>
            <numerusform>%n images trop sombres ou trop claires</numerusform>
        </translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine verwendbaren Bilder: %1.</source>
        <translation>Le dossier source ne contient aucune image utilisable&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten. Nicht übernommen: %1</source>
        <translation>Ajustez les séries d&apos;expositions ou lancez le calcul. Non retenues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Der Name ist für das Dateisystem zu lang und wurde gekürzt</source>
        <translation>Le nom est trop long pour le système de fichiers et a été raccourci</translation>
    </message>
    <message>
        <source>Nicht in die Liste übernommen: %1.</source>
        <translation>Non retenues dans la liste : %1.</translation>
    </message>
    <message>
        <source>Dateien und Gründe...</source>
        <translation>Fichiers et raisons...</translation>
    </message>
    <message>
        <source>Nennt jede nicht übernommene Datei mit dem Grund.</source>
        <translation>Nomme chaque fichier non retenu, avec sa raison.</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Fermer la fenêtre du test de performance</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
    </message>
    <message>
        <source>%1 Punkte (%2)</source>
        <translation>%1 points %2</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>Lange Einträge sind gekürzt: Gezeigt werden ihre ersten Werte und ihre Anzahl.</source>
        <translation>Les longues entrées sont abrégées&#xa0;: seules leurs premières valeurs sont affichées, avec leur nombre.</translation>
    </message>
    <message>
        <source>Einige Werte dieser Datei kann die Bildbibliothek nicht als Text darstellen; sie sind als „(Wert nicht darstellbar)“ vermerkt.</source>
        <translation>La bibliothèque d’images ne peut pas afficher certaines valeurs de ce fichier sous forme de texte&#xa0;; elles sont marquées «&#xa0;(valeur impossible à afficher)&#xa0;».</translation>
    </message>
    <message>
        <source>Keine Metadaten in dieser Datei</source>
        <translation>Aucune métadonnée dans ce fichier</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Poids égaux</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Selon la luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Selon la congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Selon la luminance et la congruence</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Préréglages de poids</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Poids globaux prédéfinis des expositions.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Cochez pour utiliser cette image dans la fusion, décochez pour l&apos;exclure.</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;b&gt;Série d&apos;expositions&lt;/b&gt;&lt;br&gt;Les images de la série, leurs poids et leurs cartes de pondération.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Série de %n image</numerusform>
            <numerusform>Série de %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Cliquez pour afficher cette image dans l&apos;aperçu.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Cliquez pour afficher la carte de pondération de cette image.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Crée une exposition synthétique à partir de l&apos;image de référence.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Poids global</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Poids de l&apos;image entière dans la fusion.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Valeur d&apos;exposition d&apos;une image synthétique.</translation>
    </message>
</context>
<context>
    <name>HDRFileDialog</name>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>%1 existiert bereits. Ersetzen?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Der Name ist zu lang: Dieser Ordner nimmt Namen bis %1 Byte.</source>
        <translation>Le nom est trop long : ce dossier accepte des noms de %1 octets au plus.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang: Dieser Ordner nimmt Namen bis %1 Byte, vor der Endung „%2“ also bis %3 Byte.</source>
        <translation>Le nom est trop long : ce dossier accepte des noms de %1 octets au plus, soit %3 octets au plus avant l&apos;extension « %2 ».</translation>
    </message>
    <message>
        <source>HDR-Lumivo-Projektdatei</source>
        <translation>Fichier de projet HDR Lumivo</translation>
    </message>
    <message>
        <source>%1-RAW-Bild</source>
        <translation>Image RAW %1</translation>
    </message>
    <message>
        <source>%1-Bild</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1-Datei</source>
        <translation>Fichier %1</translation>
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
        <translation>Afficher la courbe de luminance</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Afficher le canal rouge</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Afficher le canal vert</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Afficher le canal bleu</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulé</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Afficher les courbes en cumulé</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Adapter à la vue</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher/masquer les fonctions supplémentaires</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Rotation de 90° à gauche</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Rotation de 90° à droite</translation>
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
        <translation>(%1&#xa0;; %2)</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>HDRLeavableWait</name>
    <message>
        <source>wartet, bis das Laden beendet ist</source>
        <translation>attend la fin du chargement</translation>
    </message>
    <message>
        <source>wartet, bis die Berechnung beendet ist</source>
        <translation>attend la fin du calcul</translation>
    </message>
    <message>
        <source>das Laden wird abgebrochen</source>
        <translation>le chargement est interrompu</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>HDR-Lumivo Projektdatei</source>
        <translation>Fichier de projet HDR Lumivo</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Charger une image unique...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Charger une série d&apos;expositions...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Explorateur de séries...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l&apos;image finale...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l&apos;image finale...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;lumivo&apos;-Produktfamilie.</source>
        <translation>Transfère l&apos;image actuelle vers l&apos;application choisie de la famille de produits &apos;lumivo&apos;.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;lumivo&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la famille de produits &apos;lumivo&apos; pour le transfert.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l&apos;image finale dans un programme externe</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Créer un point de restauration</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Revenir au point de restauration</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquence d&apos;images</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse de panorama</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Modifier la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage de tons/Post-traitement</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>Développement RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>HDR Lumivo Homepage</source>
        <translation>Site web de HDR Lumivo</translation>
    </message>
    <message>
        <source>HDR Lumivo updatePage</source>
        <translation>Page de mise à jour de HDR Lumivo</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Über HDR Lumivo...</source>
        <translation>À propos de HDR Lumivo...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d&apos;information</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l&apos;interface</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projets...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d&apos;image</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen...</source>
        <translation>Rayures/poussières du capteur...</translation>
    </message>
    <message>
        <source>Korrekturen anwenden</source>
        <translation>Appliquer les corrections</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. L&apos;enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Charger une image unique</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Charger une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>%1 images au maximum peuvent être chargées.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren...</source>
        <translation>Combiner des préréglages...</translation>
    </message>
    <message>
        <source>Voreinstellungen importieren...</source>
        <translation>Importer des préréglages...</translation>
    </message>
    <message>
        <source>Voreinstellung exportieren...</source>
        <translation>Exporter le préréglage...</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger un projet</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l&apos;image finale</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu&#xa0;! Recalculer avant l&apos;envoi&#xa0;?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu&#xa0;! Recalculer&#xa0;?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Es ist kein externes Programm eingestellt. Bitte unter Einstellungen, &quot;Externe Programme&quot;, im Feld &quot;Bildbearbeiter&quot; ein Programm eintragen.</source>
        <translation>Aucun programme externe n&apos;est défini. Veuillez en indiquer un sous Paramètres, «&#xa0;Programmes externes&#xa0;», dans le champ «&#xa0;Éditeur d&apos;images&#xa0;».</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>L&apos;application n&apos;a pas pu être lancée.</translation>
    </message>
    <message>
        <source>Der Exportordner konnte nicht angelegt werden.</source>
        <translation>Le dossier d&apos;exportation n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht gespeichert werden.</source>
        <translation>L&apos;image finale n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild wurde nicht gespeichert, weil inzwischen andere Bilder geladen wurden.</source>
        <translation>L&apos;image finale n&apos;a pas été enregistrée, car d&apos;autres images ont été chargées entre-temps.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR Lumivo Start</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;img src=&quot;images/startup.png&quot; width=&quot;400&quot;&gt;&lt;/p&gt;&lt;h2 align=&quot;center&quot;&gt;HDR Lumivo&lt;/h2&gt;&lt;p align=&quot;center&quot;&gt;Chargez une série d&apos;expositions ou une image unique, ou ouvrez un projet, pour commencer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zuletzt verwendete Projekte</source>
        <translation>Projets récents</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre&#xa0;: tirée de l&apos;image</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre&#xa0;: carte grise</translation>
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
        <translation>est enregistré en .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est enregistré en .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est enregistré en .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>est enregistré en HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est enregistré en OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est enregistré en .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est enregistré en .pfm 32 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>est enregistré en .jp2 16 bits.</translation>
    </message>
    <message>
        <source>hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .hdr, .exr, .tif32, .pfm, .png, .jp2)</source>
        <translation>n&apos;a pas d&apos;extension de fichier connue (.tif, .jpg, .tiff, .hdr, .exr, .tif32, .pfm, .png, .jp2)</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Mémoire insuffisante pour recadrer l&apos;image.</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert; das bisherige Projekt bleibt erhalten.</source>
        <translation>Le projet n&apos;a pas été enregistré&#xa0;; le projet précédent est conservé.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Fichiers de projet incomplets.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers de projet ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>Synthetische Belichtungsreihe erzeugen...</source>
        <translation>Créer une série d&apos;expositions synthétique...</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern...</source>
        <translation>Enregistrer la carte de profondeur...</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Pas assez de RAM disponible pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Die Tiefenkarte konnte nicht berechnet werden.</source>
        <translation>La carte de profondeur n&apos;a pas pu être calculée.</translation>
    </message>
    <message>
        <source>Es ist kein Ergebnisbild zum Drucken vorhanden.</source>
        <translation>Il n&apos;y a pas d&apos;image résultat à imprimer.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Das Drucken konnte nicht gestartet werden.</source>
        <translation>L&apos;impression n&apos;a pas pu être lancée.</translation>
    </message>
    <message>
        <source>Bildstimmungs-Assistent</source>
        <translation>Assistant d&apos;ambiance</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Restauration des niveaux d&apos;annulation</translation>
    </message>
    <message>
        <source>Web-Animation speichern...</source>
        <translation>Enregistrer l&apos;animation web...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Enregistrer la vidéo...</translation>
    </message>
    <message>
        <source>Die Web-Animation konnte nicht gespeichert werden:</source>
        <translation>L&apos;animation web n&apos;a pas pu être enregistrée&#xa0;:</translation>
    </message>
    <message>
        <source>Nicht genügend Arbeitsspeicher.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>Das Video konnte nicht gespeichert werden:</source>
        <translation>La vidéo n&apos;a pas pu être enregistrée&#xa0;:</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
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
        <translation>Style libre</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Der Datenordner des Projekts ist eine Verknüpfung; das Projekt wird nicht geöffnet.</source>
        <translation>Le dossier de données du projet est un lien&#xa0;; le projet n&apos;est pas ouvert.</translation>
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
        <translation>Erreur de fichier&#xa0;: impossible d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 fehlt.</source>
        <translation>Le fichier de projet %1 est introuvable.</translation>
    </message>
    <message>
        <source>Der Datenordner %1 fehlt.</source>
        <translation>Le dossier de données %1 est introuvable.</translation>
    </message>
    <message>
        <source>%1. Die Datei, die schon da war, ist unverändert.</source>
        <translation>%1. Le fichier qui existait déjà est inchangé.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Combinaisons prédéfinies d&apos;opérateur et de valeurs.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Choix rapide du lissage de l&apos;opérateur.</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compresse la plage dynamique de l&apos;image fusionnée.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Courbe de la compression de la dynamique.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Plage dynamique de l&apos;image fusionnée.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>&lt;b&gt;Algorithmes HDR&lt;/b&gt;&lt;br&gt;Choisissez comment les expositions sont pondérées lors de la fusion, et les valeurs de l&apos;opérateur.</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamique&#xa0;: en pleine taille uniquement</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamique&#xa0;:</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Intervertit proche et lointain dans la carte de profondeur.</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Lisse la carte de profondeur.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistre la carte de profondeur comme image.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie nette</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normale</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie douce</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie très douce</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distance de luminance nette</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distance de luminance normale</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distance de luminance douce</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distance de luminance très douce</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Mélange de couleurs net</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Mélange de couleurs doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Mélange de couleurs très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropie de luminance nette</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropie de luminance douce</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropie de luminance très douce</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RVB nette</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RVB douce</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RVB très douce</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminance linéaire nette</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminance linéaire douce</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminance linéaire très douce</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Luminance logarithmique nette</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Luminance logarithmique douce</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Luminance logarithmique très douce</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Luminance quadratique nette</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Luminance quadratique douce</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Luminance quadratique très douce</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturation nette</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturation douce</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturation très douce</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Distance absolue nette</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Distance absolue normale</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Distance absolue douce</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Distance absolue très douce</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Focus stacking linéaire net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Focus stacking linéaire doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Focus stacking linéaire très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Focus stacking luminance net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Focus stacking luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Focus stacking luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus stacking RVB net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus stacking RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus stacking RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus stacking variance net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus stacking variance doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus stacking variance très doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Netteté de luminance nette</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Netteté de luminance douce</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Netteté de luminance très douce</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Netteté des couleurs nette</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Netteté des couleurs douce</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Netteté des couleurs très douce</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Focus stacking MSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Focus stacking MSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Focus stacking MSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Focus stacking MCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Focus stacking MCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Focus stacking MCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Focus stacking pyramide MSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Focus stacking pyramide MSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Focus stacking pyramide MSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Focus stacking pyramide MCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Focus stacking pyramide MCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Focus stacking pyramide MCE très doux</translation>
    </message>
    <message>
        <source>Glättung (%1)</source>
        <translation>Lissage (%1)</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Distance de luminance</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Anti-halo</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit-jour</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Rayon de la zone pondérée autour de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Réduit les halos clairs et sombres le long des bords marqués.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Réduit le bruit dans l&apos;image fusionnée.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Déplace la pondération vers les expositions plus sombres (nuit) ou plus claires (jour).</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Lisse les cartes de pondération&#xa0;: dur préserve les détails fins, doux donne des transitions régulières.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Fait la moyenne des expositions de façon uniforme sur toute l&apos;image, chacune avec son poids dans la série&#xa0;: un rendu calme et naturel, mais sans adaptation aux différentes parties de l&apos;image. «&#xa0;Réduction du bruit&#xa0;» lisse le bruit de l&apos;image fusionnée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Pondère chaque pixel de chaque exposition selon sa quantité d&apos;information, si bien que les tons moyens bien détaillés comptent le plus&#xa0;: un rendu vivant et riche en détails. «&#xa0;Nuit-jour&#xa0;» déplace l&apos;accent vers des tons plus sombres ou plus clairs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Privilégie, dans chaque exposition, les pixels dont la luminosité est la plus proche du gris moyen&#xa0;: un rendu équilibré, avec du détail dans les hautes lumières et les ombres. «&#xa0;Nuit-jour&#xa0;» déplace la luminosité privilégiée vers des tons plus sombres ou plus clairs.</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Halo-Anpassung</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Halo-Anpassung</comment>
        <translation>élevé</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Anglais GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Anglais US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Appliquer les paramètres et fermer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer les paramètres</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images uniques</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Images finales</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Dossier par défaut des projets</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Dossier par défaut des séries d&apos;expositions</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Dossier par défaut des images uniques</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Dossier par défaut des images finales</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d&apos;images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d&apos;images CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d&apos;images LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d&apos;images ELE11</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Le programme qui ouvre l&apos;image finale</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valeur gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma des résultats en virgule flottante</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé uniquement pour les formats d&apos;image en virgule flottante.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR dans l&apos;affichage de l&apos;image</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Utiliser le gamma HDR dans l&apos;affichage de l&apos;image</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue d&apos;affichage</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Prend effet après un redémarrage du programme.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver OpenCL</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponible</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver les infobulles</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compression des fichiers de projet</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Enregistrement des annulations</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les niveaux d&apos;annulation dans les projets</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Conserver les niveaux d&apos;annulation dans les projets enregistrés</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Nombre maximal d&apos;annulations</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Nombre maximal de niveaux d&apos;annulation conservés</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Espace disque libre minimal</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Espace disque libre que les données d&apos;annulation laissent toujours</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>Pixels 1:1</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Aperçu aux pixels propres de l&apos;image</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Taille de l&apos;aperçu en mégapixels</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Ces paramètres modifient considérablement les temps de calcul.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité de calcul</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimale</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualité de calcul</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrique</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Exposant superquadrique</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Forme du noyau</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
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
        <translation>Taux d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Options HDR</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Lissage de la fusion</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilinéaire</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Options de mappage de tons</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Nombre d&apos;itérations du mappage de tons</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion de luminance</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Poids de luminance</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Poids du rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Poids du vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Poids du bleu</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Cercle chromatique</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Cercle chromatique en gris</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>Identifiant de l&apos;application introuvable</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>&lt;h3&gt;Paramètres&lt;/h3&gt;&lt;p&gt;Dossiers par défaut des projets, séries, images uniques et résultats, l&apos;éditeur d&apos;images externe et la langue d&apos;affichage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>&lt;h3&gt;Calcul&lt;/h3&gt;&lt;p&gt;Choix concernant le calcul.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>Stufe</comment>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Stufe</comment>
        <translation>élevé</translation>
    </message>
</context>
<context>
    <name>HDRPPEmotionAssistant</name>
    <message>
        <source>winterlich</source>
        <translation>hivernal</translation>
    </message>
    <message>
        <source>sommerlich</source>
        <translation>estival</translation>
    </message>
    <message>
        <source>tooltip Season Slider</source>
        <translation>D&apos;hivernal à estival&#xa0;: température de couleur et vivacité des couleurs</translation>
    </message>
    <message>
        <source>verträumt</source>
        <translation>rêveur</translation>
    </message>
    <message>
        <source>dramatisch</source>
        <translation>dramatique</translation>
    </message>
    <message>
        <source>tooltip Dream Slider</source>
        <translation>De rêveur à dramatique&#xa0;: douceur et contraste</translation>
    </message>
    <message>
        <source>cool</source>
        <translation>frais</translation>
    </message>
    <message>
        <source>aufgebracht</source>
        <translation>flamboyant</translation>
    </message>
    <message>
        <source>tooltip Cool Slider</source>
        <translation>De frais à flamboyant&#xa0;: vivacité des couleurs et chaleur</translation>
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
        <translation>De triste à glamour&#xa0;: luminosité et vivacité des couleurs</translation>
    </message>
    <message>
        <source>geheimnisvoll</source>
        <translation>mystérieux</translation>
    </message>
    <message>
        <source>sanft</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>tooltip Secret Slider</source>
        <translation>De mystérieux à doux&#xa0;: profondeur des ombres</translation>
    </message>
    <message>
        <source>abschweifend</source>
        <translation>vaporeux</translation>
    </message>
    <message>
        <source>konzentriert</source>
        <translation>précis</translation>
    </message>
    <message>
        <source>tooltip Focus Slider</source>
        <translation>De vaporeux à précis&#xa0;: netteté</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>ancien</translation>
    </message>
    <message>
        <source>modern</source>
        <translation>moderne</translation>
    </message>
    <message>
        <source>tooltip Age Slider</source>
        <translation>D&apos;ancien à moderne&#xa0;: grain, chaleur et vivacité des couleurs</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>EM Preset: neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>EM Preset: sommerlich &amp; glamour</source>
        <translation>Estival &amp; glamour</translation>
    </message>
    <message>
        <source>EM Preset: geheimnisvoll &amp; dramatisch</source>
        <translation>Mystérieux &amp; dramatique</translation>
    </message>
    <message>
        <source>EM Preset: verträumt &amp; alt</source>
        <translation>Rêveur &amp; ancien</translation>
    </message>
    <message>
        <source>EM Preset: glamour &amp; sanft</source>
        <translation>Glamour &amp; doux</translation>
    </message>
    <message>
        <source>EM Preset: winterlich &amp; dramatisch</source>
        <translation>Hivernal &amp; dramatique</translation>
    </message>
    <message>
        <source>EM Preset: modern &amp; verträumt</source>
        <translation>Moderne &amp; rêveur</translation>
    </message>
    <message>
        <source>EM Preset: alt &amp; geheimnisvoll</source>
        <translation>Ancien &amp; mystérieux</translation>
    </message>
    <message>
        <source>EM Preset: dramatisch &amp; trist</source>
        <translation>Dramatique &amp; triste</translation>
    </message>
    <message>
        <source>EM Preset: sanft &amp; konzentriert</source>
        <translation>Doux &amp; précis</translation>
    </message>
    <message>
        <source>EM Preset: abschweifend &amp; geheimnisvoll</source>
        <translation>Vaporeux &amp; mystérieux</translation>
    </message>
    <message>
        <source>EM Preset: geheimnisvoll &amp; verträumt</source>
        <translation>Mystérieux &amp; rêveur</translation>
    </message>
    <message>
        <source>EM Preset: aufgebracht &amp; dramatisch</source>
        <translation>Flamboyant &amp; dramatique</translation>
    </message>
    <message>
        <source>EM Preset: sommerlich &amp; cool</source>
        <translation>Estival &amp; frais</translation>
    </message>
    <message>
        <source>EM Preset: verträumt &amp; sommerlich</source>
        <translation>Rêveur &amp; estival</translation>
    </message>
    <message>
        <source>EM Preset: modern &amp; trist</source>
        <translation>Moderne &amp; triste</translation>
    </message>
    <message>
        <source>EM Preset: trist &amp; winterlich</source>
        <translation>Triste &amp; hivernal</translation>
    </message>
    <message>
        <source>EM Preset: cool &amp; glamour</source>
        <translation>Frais &amp; glamour</translation>
    </message>
    <message>
        <source>EM Preset: abschweifend &amp; verträumt</source>
        <translation>Vaporeux &amp; rêveur</translation>
    </message>
    <message>
        <source>EM Preset: dramatisch &amp; alt</source>
        <translation>Dramatique &amp; ancien</translation>
    </message>
    <message>
        <source>EM Preset: verträumt &amp; abschweifend</source>
        <translation>Rêveur &amp; vaporeux</translation>
    </message>
    <message>
        <source>Bildstimmungs-Assistent</source>
        <translation>Assistant d&apos;ambiance</translation>
    </message>
    <message>
        <source>tooltip Emotions-Assistent</source>
        <translation>Donne une ambiance à l&apos;image&#xa0;: glissez un curseur vers l&apos;une de ses deux ambiances ou choisissez un préréglage</translation>
    </message>
    <message>
        <source>Tooltip Emotion Combobox</source>
        <translation>Préréglages d&apos;ambiance</translation>
    </message>
    <message>
        <source>tooltip Emotion ResetButton</source>
        <translation>Retour à une ambiance neutre</translation>
    </message>
    <message>
        <source>tooltip EmotionButton</source>
        <translation>Déplace le curseur d&apos;un pas vers cette ambiance</translation>
    </message>
    <message>
        <source>tooltip Emotion Decrease</source>
        <translation>Atténue l&apos;ambiance</translation>
    </message>
    <message>
        <source>tooltip Emotion Random</source>
        <translation>Une ambiance au hasard</translation>
    </message>
    <message>
        <source>tooltip Emotion Increase</source>
        <translation>Renforce l&apos;ambiance</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
</context>
<context>
    <name>HDRPPFilmTypeAssistant</name>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Donne à l&apos;image l&apos;aspect d&apos;un film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Appliquer l&apos;aspect film avant les filtres</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Appliquer l&apos;aspect film après les filtres</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Intensité de l&apos;aspect film</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Quantité de grain argentique</translation>
    </message>
</context>
<context>
    <name>HDRPPGreyScaleAssistant</name>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Sans filtre de couleur</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre bleu</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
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
        <translation>Teinte du filtre de couleur utilisé pour la conversion en noir et blanc</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Force du filtre de couleur utilisé pour la conversion en noir et blanc</translation>
    </message>
</context>
<context>
    <name>HDRPPLightingMoodAssistant</name>
    <message>
        <source>Lichtwirkung</source>
        <translation>Ambiance lumineuse</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Force avec laquelle le mappage de tons agit sur l&apos;image</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Mappage de tons appliqué une fois</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Mappage de tons appliqué deux fois</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Mappage de tons appliqué trois fois</translation>
    </message>
</context>
<context>
    <name>HDRPPOptimizerAssistant</name>
    <message>
        <source>optimale Entrauschung</source>
        <translation>réduction du bruit optimale</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Réduction du bruit optimale</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus forte</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Oriente la réduction du bruit vers plus faible ou plus forte</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>tonalité optimale</translation>
    </message>
    <message>
        <source>tooltip Tonwert Optimal</source>
        <translation>Tonalité optimale</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Oriente la tonalité vers plus sombre ou plus clair</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Clarté optimale</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Oriente la clarté vers plus faible ou plus forte</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>dynamique optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Dynamique des couleurs optimale</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Oriente la dynamique des couleurs vers plus faible ou plus élevée</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Oriente la netteté vers plus faible ou plus élevée</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d&apos;optimisation</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Valeurs optimales pour le bruit, la tonalité, la clarté, la couleur et la netteté</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activer toutes les optimisations</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactiver toutes les optimisations</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Gamma optimal</translation>
    </message>
</context>
<context>
    <name>HDRPPStencilAssistant</name>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Ouvre la retouche au tampon sur le résultat actuel pour enlever rayures et poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Appliquer ou non au résultat les corrections de la retouche au tampon</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Correction des rayures et des poussières du capteur</translation>
    </message>
    <message>
        <source>Korrektur aktivieren</source>
        <translation>Activer la correction</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
</context>
<context>
    <name>HDRPPStructureAssistant</name>
    <message>
        <source>organisch</source>
        <translation>organique</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>ciel bleu</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>nuages/brume</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>autre</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>ciel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>bois/pierre</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>béton/nuages</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sable</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>eau/ciel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>nuages/embruns</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>fleurs</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>feuillage vert</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>feuillage d&apos;automne</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>ciel/nuages</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sable/pierres</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>neige/nuages</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>netteté élevée</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>netteté moyenne</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>netteté faible</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>ombres</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>couleur intense</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>couleur normale</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>couleur faible</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Aucun type de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Prairie ou paysage</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Vieille ville</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Désert</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Montagnes enneigées</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Netteté</translation>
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
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Pondère les types de structure d&apos;une scène</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Mettre tous les poids à 0&#xa0;%</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Mettre tous les poids à 100&#xa0;%</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Afficher les structures détectées</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Poids de ce type de structure</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Lissage de la détection des structures</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0&#xa0;%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100&#xa0;%</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse de panorama</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Revenir à la vue de départ</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser le sens vertical de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser le sens horizontal de la souris</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Visite auto</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Laisser la vue parcourir le panorama toute seule</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Fermer la visionneuse de panorama</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Surexposé</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Sous-exposé</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Étendre</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compresser fortement</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Surétendre</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Ombre profonde</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Constante faible</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Couper les extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protéger lumières et ombres</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Afficher toutes les catégories</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtres d&apos;exposition</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Filtres panorama 360° uniquement</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Masquer toutes les catégories</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Finaliser</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage de tons</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Les opérateurs de mappage de tons du catalogue.</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtres de post-traitement</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Les opérateurs de post-traitement du catalogue, filtrés par catégorie.</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>Afficher toutes les catégories</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtres d&apos;exposition</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>360-Grad-Panoramafilter</source>
        <translation>Uniquement les filtres adaptés aux panoramas 360°</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>Masquer toutes les catégories</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les filtres du préréglage actuel dans leur ordre d&apos;exécution. La case à cocher active ou désactive un filtre.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Activer tous les filtres choisis</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Activer tous les filtres jusqu&apos;au filtre sélectionné</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Activer uniquement le filtre sélectionné</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360°</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>L&apos;image se raccorde entre ses bords gauche et droit.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Afficher ou masquer le rayon dans l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Expertenmodus Info</source>
        <translation>&lt;b&gt;Mode expert&lt;/b&gt;&lt;br&gt;Les filtres du préréglage actuel. Activez ou désactivez un filtre avec sa case à cocher et modifiez ses valeurs dans la page sous la liste&#xa0;; l&apos;aperçu suit chaque modification.</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Obscurcir</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double distance</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expansion couleur</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compression couleur</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité du calque de l&apos;opérateur.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisir une texture.</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>Aucun paramètre disponible</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Modifier les masques de cet effet.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copier tous les masques.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Coller les masques copiés.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Retirer tous les masques de cet effet.</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Coller les masques</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Retirer tous les masques</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Coller tous les masques du presse-papiers&#xa0;?</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Retirer tous les masques de cet effet&#xa0;?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Retirer tous les opérateurs</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Retirer tous les opérateurs de la liste&#xa0;?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Préréglage A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Le premier préréglage&#xa0;; ses opérateurs viennent en premier.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Préréglage B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Le second préréglage&#xa0;; ses opérateurs suivent ceux de A.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>La combinaison de A et B sur l&apos;image actuelle.</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Combiner les deux préréglages</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Annuler la combinaison</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combiner des préréglages&lt;/b&gt;&lt;br&gt;Les opérateurs de A suivis de ceux de B forment un nouveau préréglage utilisateur.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Nach oben schieben</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Nach unten schieben</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser le préréglage «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom&#xa0;:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Die Datei der Voreinstellung &quot;%1&quot; enthält mehr, als die Voreinstellung fassen kann. Wird sie gespeichert, geht der Rest der Datei verloren. Trotzdem speichern?</source>
        <translation>Le fichier du préréglage «&#xa0;%1&#xa0;» contient plus que le préréglage ne peut en contenir. S&apos;il est enregistré, le reste du fichier sera perdu. Enregistrer quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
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
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Aucun préréglage de post-traitement trouvé&#xa0;! Veuillez réinstaller...</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;b&gt;Préréglages&lt;/b&gt;&lt;br&gt;Choisissez un rendu pour l&apos;image fusionnée&#xa0;; cliquez sur une vignette pour l&apos;appliquer.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Cliquez pour appliquer ce préréglage à l&apos;image.</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht kopiert werden.</source>
        <translation>Le préréglage n&apos;a pas pu être copié.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MonPréréglage</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importation de préréglages</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés&#xa0;:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents&#xa0;:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles&#xa0;:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux&#xa0;:</translation>
    </message>
    <message>
        <source>Die Dateien bleiben, wie sie sind. Wird eine dieser Voreinstellungen über ihre Datei gespeichert, wird vorher gefragt.</source>
        <translation>Les fichiers restent tels quels. Avant qu&apos;un de ces préréglages soit enregistré dans son fichier, une confirmation vous sera demandée.</translation>
    </message>
    <message>
        <source>Diese Presetdateien wurden beim Start nicht vollständig gelesen:</source>
        <translation>Ces fichiers de préréglage n&apos;ont pas été lus entièrement au démarrage&#xa0;:</translation>
    </message>
    <message>
        <source>Presetdateien</source>
        <translation>Fichiers de préréglage</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s&apos;est produite. Consultez le journal ou continuez.</translation>
    </message>
    <message>
        <source>Bitte lesen Sie die Hinweise im Protokoll und fahren Sie dann fort.</source>
        <translation>Lisez les remarques du journal, puis continuez.</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Genre de photo</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Voûtes anciennes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Intérieurs</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plantes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Redimensionner les images chargées</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Taille en pourcentage de la surface de l&apos;image</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline d&apos;ordre 1</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinéaire</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubique</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>bicubique</translation>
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
        <translation>Méthode de mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Appliquer une balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Source lumineuse de la scène</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Bougie</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température de couleur en kelvins</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertir les images dans un espace colorimétrique</translation>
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
        <translation>Espace colorimétrique des images préparées</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Réduire le bruit des expositions</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualité normale</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualité élevée</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualité ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Qualité normale de réduction du bruit</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Qualité élevée de réduction du bruit</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Qualité ultra de réduction du bruit</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Intensité de la réduction du bruit</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Débruiter davantage les images sombres</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Réduire davantage le bruit des images sombres</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Corriger les pixels chauds</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Supprimer les pixels chauds</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiser les expositions</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimiser l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimiser les écarts d&apos;exposition</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimiser la couleur des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Optimiser la couleur des zones sombres</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligner les expositions entre elles</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Qualité d&apos;alignement normale</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Qualité d&apos;alignement élevée</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Qualité d&apos;alignement ultra</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Recadrer automatiquement les images alignées</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Recadrer automatiquement les images alignées</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Pas d&apos;interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratique</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Courbe en S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Courbe en S quadratique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Courbe en S cubique</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Réduire les artefacts d&apos;alignement</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Corriger le décalage</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corriger un décalage de l&apos;appareil</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Corriger la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corriger une rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Corriger le zoom de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corriger un changement de zoom</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Corriger mouvement/cisaillement/rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corriger les parties mobiles, le cisaillement et la rotation</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Corriger les micro-détails</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corriger les plus petits décalages</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de l&apos;alignement</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Distance de recherche de l&apos;alignement</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Utiliser l&apos;algorithme génétique</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Utiliser l&apos;algorithme génétique</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprimer les fantômes des objets en mouvement</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Masques de fantômes locaux</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Utiliser des masques de fantômes locaux</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Intensité de la suppression des fantômes</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama 360°</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Fusionner un panorama à 360°</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Afficher cette fenêtre avant chaque nouvelle série d&apos;expositions</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Topic</source>
        <translation>&lt;h3&gt;Développement RAW&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_ZIZIZODORA</source>
        <translation>&lt;p&gt;Choisissez comment les images chargées sont préparées&#xa0;: espace colorimétrique, balance des blancs, réduction du bruit, alignement et suppression des fantômes. Les réglages s&apos;appliquent à chaque série chargée ensuite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Das geöffnete Bild bleibt, wie es ist, im Farbraum %1.</source>
        <translation>L&apos;image ouverte reste telle quelle, dans l&apos;espace colorimétrique %1.</translation>
    </message>
    <message>
        <source>Das geöffnete Bild bleibt, wie es ist, im Farbraum seiner Bilddateien (meist sRGB).</source>
        <translation>L&apos;image ouverte reste telle quelle, dans l&apos;espace colorimétrique de ses fichiers (généralement sRGB).</translation>
    </message>
    <message>
        <source>Das geöffnete Bild bleibt, wie es ist; sein Farbraum ist nicht bekannt.</source>
        <translation>L&apos;image ouverte reste telle quelle&#xa0;; son espace colorimétrique n&apos;est pas connu.</translation>
    </message>
    <message>
        <source>Diese Einstellungen gelten für die als Nächstes geladenen Bilder.</source>
        <translation>Ces réglages s&apos;appliquent aux prochaines images chargées.</translation>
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
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Fermer la fenêtre des statistiques</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Adapter le style de l&apos;interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Adapter le style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Cliquez ou faites glisser dans le champ pour choisir la couleur de base de l&apos;interface.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>La couleur de base choisie.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Thème clair</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Choisir parmi des couleurs claires&#xa0;; sinon, parmi des couleurs sombres.</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Thème arrondi</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Coins arrondis sur les boutons et les cadres&#xa0;; sinon, coins carrés.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Utiliser la couleur et les coins choisis pour l&apos;interface.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Fermer la fenêtre et garder le style actuel.</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Charger ce point de restauration</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprimer ce point de restauration</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>point de restauration</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>points de restauration</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>libres</translation>
    </message>
    <message>
        <source>Undo-Daten konnten nicht gelöscht werden:</source>
        <translation>Les données d&apos;annulation n&apos;ont pas pu être supprimées&#xa0;:</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Supprimer un point de restauration</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point de restauration&#xa0;?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>HDRWebAnimationGroupBox</name>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPEG</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l&apos;animation web</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimisation des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul de la réduction du bruit</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n&apos;a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n&apos;a pas la résolution correspondante</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Erreur critique</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Mappage de tons Fattal</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Mappage de tons par moyenne</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Renforcement des contours</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Réduction du bruit (médiane)</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d&apos;objectif</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc auto</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité contraste gamma</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe tonale</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Corriger les aberrations chromatiques</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Teinte saturation exposition</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Virage sépia</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Lueur de l&apos;image</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Flou préservant les contours</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Mappage de tons à exposant moyen</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Mappage de tons sigmoïde</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Mappage de tons surréaliste</translation>
    </message>
    <message>
        <source>Tonemapping Quotient</source>
        <translation>Mappage de tons par quotient</translation>
    </message>
    <message>
        <source>Tonemapping Gradient-Luminanz</source>
        <translation>Mappage de tons à gradient de luminance</translation>
    </message>
    <message>
        <source>Tonemapping Konstanter Gradient</source>
        <translation>Mappage de tons à gradient constant</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Gradient</source>
        <translation>Mappage de tons à gradient moyen</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Renforcement des contours de teinte</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Netteté chrominance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Netteté luminance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Réduction du bruit (variance)</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Réduction du bruit du ciel</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Réduction du bruit (min-max)</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Réduction du bruit (itérative)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Réduction du bruit chrominance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Réduction du bruit luminance (HD)</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Réduire les artefacts</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Réduire le flou de bougé</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Doubler les contours</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Redresser l&apos;horizon</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Corriger la perspective</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Aimant</translation>
    </message>
    <message>
        <source>Spiegelung horizontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Spiegelung vertikal</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Verre texturé</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Égalisation d&apos;histogramme</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Hautes lumières/ombres</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Réglage de la lumière</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc manuel</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Ajuster les centiles</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Supprimer la brume</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Contour local</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Texture (tissus)</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Texture (fissures)</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Texture (papier)</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Texture (métaux)</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Texture (puzzle)</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Exposer le centre</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>Balance des blancs locale auto</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Gamma par canal</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mélanger une teinte</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Mélanger du blanc</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Ajuster les teintes</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Exposer les teintes</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Saturation hautes lumières/ombres</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Réflecteur photo</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>Couleurs C64</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Dégradé de couleur</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Heure du jour</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Contraste des couleurs</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Flou par canal</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Flou de teinte</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Flou circulaire</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Flou de zoom</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Flou directionnel</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Renforcement artistique des contours</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Image en cire</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Film plastique</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Style BD</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Dessin au crayon</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Postérisation</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Sous l&apos;eau</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Distorsion en vagues</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Garder une couleur</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Désaturer une couleur</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Ciel étoilé</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Reflet d&apos;objectif</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Grille de sphères</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Dessin au pinceau</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Peinture baroque</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Bulles d&apos;air</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Bulles de savon</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurore boréale</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychédélique</translation>
    </message>
    <message>
        <source>Superquadric</source>
        <translation>Superquadrique</translation>
    </message>
    <message>
        <source>3D-Depthmap</source>
        <translation>Carte de profondeur 3D</translation>
    </message>
    <message>
        <source>3D-Licht</source>
        <translation>Lumière 3D</translation>
    </message>
    <message>
        <source>3D-Raytracing</source>
        <translation>Lancer de rayons 3D</translation>
    </message>
    <message>
        <source>3D-Stereo</source>
        <translation>Stéréo 3D</translation>
    </message>
    <message>
        <source>3D-Brennweite</source>
        <translation>Focale 3D</translation>
    </message>
    <message>
        <source>3D-Schärfentiefe</source>
        <translation>Profondeur de champ 3D</translation>
    </message>
    <message>
        <source>3D-Tiefennebel</source>
        <translation>Brume de profondeur 3D</translation>
    </message>
    <message>
        <source>3D-Struktur</source>
        <translation>Texture 3D</translation>
    </message>
    <message>
        <source>3D-Schneedecke</source>
        <translation>Manteau neigeux 3D</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Mappage de tons intense</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Point RVB manuel</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtre polarisant</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Lueur néon</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Lueur intense</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Texture (virage)</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Texture (lumière)</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Texture (double expo.)</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Texture (poussière)</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Texture (cadre film)</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Texture (projection)</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Texture (vignette)</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Texture (pierre)</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Relief doux</translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Décalage chromatique</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Réduire le sujet</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compression lumineuse</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détail</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détail</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Part de rouge</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Part de jaune</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Part de vert</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Part de cyan</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Part de bleu</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Part de violet</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>antihoraire</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>horaire</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>rond</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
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
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Minutes d&apos;arc</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200&#xa0;%</translation>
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
        <translation>Torsion</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attirer</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repousser</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grossier</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Réfraction</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Source lumineuse</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Écrêter les hautes lumières</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>gris 50&#xa0;%</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Écrêter les ombres</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajuster les hautes lumières</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajuster les ombres</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Concentration de la lumière</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0&#xa0;%</translation>
    </message>
    <message>
        <source>33%</source>
        <translation>33&#xa0;%</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>67%</source>
        <translation>67&#xa0;%</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Décoloration</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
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
        <translation>Finesse</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Gaufrage</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Flou</translation>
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
        <translation>Bords</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma part de rouge</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma part de vert</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma part de bleu</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Saturation des hautes lumières</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Saturation des ombres</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-rouge</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Jaune-bleu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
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
        <translation>Jour</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>court</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>mat</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>lumineux</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>opaque</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Paliers</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Dureté du trait</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>blass</source>
        <translation>pâle</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Limite de netteté</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Profondeur d&apos;eau</translation>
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
        <translation>Fréquence horizontale</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Fréquence verticale</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Amplitude horizontale</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Amplitude verticale</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Reflet des vagues</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Netteté du ciel</translation>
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
        <translation>croissante</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>décroissante</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Arc gauche</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Arc droit</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>10000%</source>
        <translation>10000&#xa0;%</translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>Décalage couleur</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Émetteur</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluctuation</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Écart de couleur</translation>
    </message>
    <message>
        <source>Größe horizontal</source>
        <translation>Taille horizontale</translation>
    </message>
    <message>
        <source>Größe vertikal</source>
        <translation>Taille verticale</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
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
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>profond</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Couleur de la lumière</translation>
    </message>
    <message>
        <source>Reflexion</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>glänzend</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Weitwinkel</source>
        <translation>grand-angle</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>téléobjectif</translation>
    </message>
    <message>
        <source>Schärfentiefe</source>
        <translation>Profondeur de champ</translation>
    </message>
    <message>
        <source>Fokuspunkt</source>
        <translation>Point de mise au point</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>Schneefarbe</source>
        <translation>Couleur de la neige</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50&#xa0;%</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation>délavées</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Aléatoire</translation>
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
        <translation>Miroir</translation>
    </message>
    <message>
        <source>an</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Virage</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Diffraction</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>divisé par deux</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Compression lumineuse de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Macro-détail de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Micro-détail de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Mode de fusion du calque de l&apos;opérateur avec l&apos;image située en dessous.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Makrodetail</source>
        <translation>Macro-détail de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Mikrodetail</source>
        <translation>Micro-détail de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip EH Enhance Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Force de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>Lissage de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection Stärke</source>
        <translation>Force de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE LensCorrection position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip LI HKG Helligkeit</source>
        <translation>Luminosité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI HKG Kontrast</source>
        <translation>Contraste de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI HKG Gamma</source>
        <translation>Correction gamma de «&#xa0;moins&#xa0;» à «&#xa0;plus&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI HKG Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette vignette</source>
        <translation>Intensité de «&#xa0;sombre&#xa0;» à «&#xa0;claire&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Vignette schärfe</source>
        <translation>Netteté de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Aspekt</source>
        <translation>Format de «&#xa0;Cercle&#xa0;» à «&#xa0;Sujet&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Vignette position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip LI Gradation spline</source>
        <translation>Courbe tonale&#xa0;: associe à chaque luminosité une nouvelle valeur.</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation>Part de rouge de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation>Part de jaune de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation>Part de vert de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation>Part de cyan de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation>Part de bleu de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation>Part de violet de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Force de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (-100 à 300&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Lissage de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Force de «&#xa0;claire&#xa0;» à «&#xa0;sombre&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 50 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation>Netteté de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Force de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (-100 à 300&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip LI HSL Farbton</source>
        <translation>Teinte de «&#xa0;antihoraire&#xa0;» à «&#xa0;horaire&#xa0;» (-180 à 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI HSL Sättigung</source>
        <translation>Saturation de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI HSL Belichtung</source>
        <translation>Exposition de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI HSL Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip CO manualWhiteBalance Farbe</source>
        <translation>Couleur&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (0 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Stärke</source>
        <translation>Force de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Temperatur</source>
        <translation>Température de «&#xa0;froide&#xa0;» à «&#xa0;chaude&#xa0;» (1000 à 14500 K).</translation>
    </message>
    <message>
        <source>tooltip CO Bloom Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Schärfe</source>
        <translation>Lissage de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Smooth Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip AR Border Rundung</source>
        <translation>Arrondi de «&#xa0;carré&#xa0;» à «&#xa0;rond&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Border Breite</source>
        <translation>Largeur de «&#xa0;étroite&#xa0;» à «&#xa0;large&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Border Randfarbe</source>
        <translation>Couleur de bordure&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Makrodetail</source>
        <translation>Macro-détail de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Mikrodetail</source>
        <translation>Micro-détail de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip EH ColorEnhance Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Qualität</source>
        <translation>Qualité de «&#xa0;1&#xa0;» à «&#xa0;10&#xa0;» (1 à 10).</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 50 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Lissage de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Couleur du ciel&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Iterationen</source>
        <translation>Itérations de «&#xa0;1&#xa0;» à «&#xa0;10&#xa0;» (1 à 10).</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Qualität</source>
        <translation>Qualité de «&#xa0;1&#xa0;» à «&#xa0;10&#xa0;» (1 à 10).</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Correction de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>Dispersion de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (1 à 9).</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dithering</source>
        <translation>Tramage de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Force de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Direction&#xa0;: tracez une ligne dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Qualität</source>
        <translation>Qualité de «&#xa0;1&#xa0;» à «&#xa0;10&#xa0;» (1 à 10).</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Lissage de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Qualität</source>
        <translation>Qualité de «&#xa0;1&#xa0;» à «&#xa0;10&#xa0;» (1 à 10).</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Lissage de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Qualité de «&#xa0;1&#xa0;» à «&#xa0;10&#xa0;» (1 à 10).</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>Lissage de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Bogenminuten</source>
        <translation>Minutes d&apos;arc de «&#xa0;gauche&#xa0;» à «&#xa0;droite&#xa0;» (-600 à 600 &apos;).</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Zoom de «&#xa0;100&#xa0;%&#xa0;» à «&#xa0;200&#xa0;%&#xa0;» (100 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Centre&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Winkel</source>
        <translation>Angle de «&#xa0;gauche&#xa0;» à «&#xa0;droite&#xa0;» (-180 à 180 °).</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Twist</source>
        <translation>Torsion de «&#xa0;gauche&#xa0;» à «&#xa0;droite&#xa0;» (-180 à 180 °).</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zoom</source>
        <translation>Zoom de «&#xa0;100&#xa0;%&#xa0;» à «&#xa0;200&#xa0;%&#xa0;» (100 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Rotate Zentrum</source>
        <translation>Centre&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Vertikal</source>
        <translation>Vertical de «&#xa0;haut&#xa0;» à «&#xa0;bas&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Horizontal</source>
        <translation>Horizontal de «&#xa0;gauche&#xa0;» à «&#xa0;droite&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zoom</source>
        <translation>Zoom de «&#xa0;100&#xa0;%&#xa0;» à «&#xa0;200&#xa0;%&#xa0;» (100 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Perspective Zentrum</source>
        <translation>Centre&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Force de «&#xa0;attirer&#xa0;» à «&#xa0;repousser&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Taille de «&#xa0;petite&#xa0;» à «&#xa0;grande&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Zoom de «&#xa0;100&#xa0;%&#xa0;» à «&#xa0;200&#xa0;%&#xa0;» (100 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Centre&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Distorsion de «&#xa0;aucune&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Zoom de «&#xa0;100&#xa0;%&#xa0;» à «&#xa0;200&#xa0;%&#xa0;» (100 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Airbag position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Structure de «&#xa0;grossière&#xa0;» à «&#xa0;fine&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Réfraction de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Source lumineuse&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Taille de «&#xa0;petite&#xa0;» à «&#xa0;grande&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Torsion de «&#xa0;gauche&#xa0;» à «&#xa0;droite&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Zoom de «&#xa0;100&#xa0;%&#xa0;» à «&#xa0;200&#xa0;%&#xa0;» (100 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Centre&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip LI HistogrammAbgleich Stärke</source>
        <translation>Force de «&#xa0;désactivée&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht abschneiden</source>
        <translation>Écrêter les hautes lumières de «&#xa0;gris 50&#xa0;%&#xa0;» à «&#xa0;blanc&#xa0;» (50 à 100).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten abschneiden</source>
        <translation>Écrêter les ombres de «&#xa0;noir&#xa0;» à «&#xa0;gris 50&#xa0;%&#xa0;» (0 à 50).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht anpassen</source>
        <translation>Ajuster les hautes lumières de «&#xa0;plus sombre&#xa0;» à «&#xa0;plus clair&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten anpassen</source>
        <translation>Ajuster les ombres de «&#xa0;plus sombre&#xa0;» à «&#xa0;plus clair&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 50 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner Schärfe</source>
        <translation>Concentration de la lumière de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100)&#xa0;: plus elle est élevée, plus la lumière se resserre sur les surfaces tournées vers elle.</translation>
    </message>
    <message>
        <source>tooltip LI Lichttuner position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation>Point noir de «&#xa0;noir&#xa0;» à «&#xa0;gris 50&#xa0;%&#xa0;» (0 à 50&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation>Point blanc de «&#xa0;gris 50&#xa0;%&#xa0;» à «&#xa0;blanc&#xa0;» (50 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schatten</source>
        <translation>Ombres de «&#xa0;0&#xa0;%&#xa0;» à «&#xa0;33&#xa0;%&#xa0;» (0 à 33&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitteltöne</source>
        <translation>Tons moyens de «&#xa0;33&#xa0;%&#xa0;» à «&#xa0;67&#xa0;%&#xa0;» (33 à 67&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Lichter</source>
        <translation>Hautes lumières de «&#xa0;67&#xa0;%&#xa0;» à «&#xa0;100&#xa0;%&#xa0;» (67 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Stärke</source>
        <translation>Grain de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Glättung</source>
        <translation>Lissage de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Körnung Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation>Force de «&#xa0;désactivée&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Entfärbung</source>
        <translation>Décoloration de «&#xa0;colorée&#xa0;» à «&#xa0;incolore&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation>Force de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Stärke</source>
        <translation>Force de «&#xa0;sombre&#xa0;» à «&#xa0;claire&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI LocalContour Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Typ</source>
        <translation>Type&#xa0;: choisit l&apos;une des sept textures de ce filtre.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Feinheit</source>
        <translation>Finesse de «&#xa0;grossière&#xa0;» à «&#xa0;fine&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Prägung</source>
        <translation>Gaufrage de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Unschärfe</source>
        <translation>Flou de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Lichtquelle</source>
        <translation>Source lumineuse&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation>Point blanc de «&#xa0;noir&#xa0;» à «&#xa0;blanc&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight CenterLight</source>
        <translation>Centre de «&#xa0;sombre&#xa0;» à «&#xa0;clair&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight BorderLight</source>
        <translation>Bords de «&#xa0;sombres&#xa0;» à «&#xa0;clairs&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Format de «&#xa0;Cercle&#xa0;» à «&#xa0;Sujet&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip CO localWhiteBalance Stärke</source>
        <translation>Force de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Rot</source>
        <translation>Gamma part de rouge de «&#xa0;moins&#xa0;» à «&#xa0;plus&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Grün</source>
        <translation>Gamma part de vert de «&#xa0;moins&#xa0;» à «&#xa0;plus&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Kanalgamma Blau</source>
        <translation>Gamma part de bleu de «&#xa0;moins&#xa0;» à «&#xa0;plus&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Stärke</source>
        <translation>Force de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonhinzumischen Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Température de «&#xa0;froide&#xa0;» à «&#xa0;chaude&#xa0;» (1000 à 14500 K).</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation>Blanchiment de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip LI HueExpose Farbton</source>
        <translation>Luminosité de cette plage de couleur de «&#xa0;sombre&#xa0;» à «&#xa0;clair&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Lichter</source>
        <translation>Saturation des hautes lumières de «&#xa0;incolore&#xa0;» à «&#xa0;coloré&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO LS färben Schatten</source>
        <translation>Saturation des ombres de «&#xa0;incolore&#xa0;» à «&#xa0;coloré&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Rot</source>
        <translation>Cyan-rouge de «&#xa0;Cyan&#xa0;» à «&#xa0;Rouge&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Grün</source>
        <translation>Magenta-vert de «&#xa0;Magenta&#xa0;» à «&#xa0;Vert&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Blau</source>
        <translation>Jaune-bleu de «&#xa0;Jaune&#xa0;» à «&#xa0;Bleu&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip CO AddReflector Farbe</source>
        <translation>Couleur&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Rouge de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Orange de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Jaune de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Vert de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Bleu ciel de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Bleu roi de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Pourpre de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Magenta de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Grille de «&#xa0;fine&#xa0;» à «&#xa0;grossière&#xa0;» (1 à 10 px).</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Breite</source>
        <translation>Largeur de «&#xa0;étroite&#xa0;» à «&#xa0;large&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Intensität</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Position</source>
        <translation>Position&#xa0;: tracez une ligne dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip CO TiltColor Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Uhrzeit</source>
        <translation>Heure de «&#xa0;0 h&#xa0;» à «&#xa0;24 h&#xa0;» (0 à 24 h).</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip CO Jahreszeit Tag</source>
        <translation>Jour de «&#xa0;Janvier&#xa0;» à «&#xa0;Décembre&#xa0;» (1 à 365).</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Force de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (-100 à 300&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Red</source>
        <translation>Part de rouge de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Green</source>
        <translation>Part de vert de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO ChannelSmooth Blue</source>
        <translation>Part de bleu de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Schärfe</source>
        <translation>Lissage de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO ColorSmooth Color</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Länge</source>
        <translation>Longueur de «&#xa0;courte&#xa0;» à «&#xa0;longue&#xa0;» (0 à 200 px).</translation>
    </message>
    <message>
        <source>tooltip CO RadialBlur Winkel</source>
        <translation>Angle de «&#xa0;gauche&#xa0;» à «&#xa0;droite&#xa0;» (-30 à 30 °).</translation>
    </message>
    <message>
        <source>tooltip SM Focus Smooth Radius</source>
        <translation>Flou de «&#xa0;faible&#xa0;» à «&#xa0;fort&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip SM Focus Vignette Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM Focus position</source>
        <translation>Centre&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Longueur de «&#xa0;courte&#xa0;» à «&#xa0;longue&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Lueur de «&#xa0;mate&#xa0;» à «&#xa0;lumineuse&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Centre&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Leuchten</source>
        <translation>Lueur de «&#xa0;mate&#xa0;» à «&#xa0;lumineuse&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Richtung</source>
        <translation>Direction&#xa0;: tracez une ligne dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SM DirBlur Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip AR OilPaint Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (0 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip AR ArtworkEnhance Detail</source>
        <translation>Détail de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 50 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>Netteté de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100).</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>Détails de «&#xa0;fins&#xa0;» à «&#xa0;grossiers&#xa0;» (1 à 50 px).</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>Transparence de «&#xa0;opaque&#xa0;» à «&#xa0;transparente&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Plastics position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR Solarize Stärke</source>
        <translation>Force de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 500&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 50 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Épaisseur du trait de «&#xa0;étroite&#xa0;» à «&#xa0;large&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarizing</source>
        <translation>Solarisation de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Paliers de «&#xa0;peu&#xa0;» à «&#xa0;tous&#xa0;» (5 à 100).</translation>
    </message>
    <message>
        <source>tooltip AR Comic Color</source>
        <translation>Couleur&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienstärke</source>
        <translation>Épaisseur du trait de «&#xa0;étroite&#xa0;» à «&#xa0;large&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Linienhärte</source>
        <translation>Dureté du trait de «&#xa0;douce&#xa0;» à «&#xa0;dure&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Pencil Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Largeur de «&#xa0;étroite&#xa0;» à «&#xa0;large&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Farbe</source>
        <translation>Couleur de «&#xa0;pâle&#xa0;» à «&#xa0;colorée&#xa0;» (-100 à 300&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Limite de netteté&#xa0;: tracez une ligne dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Paliers de «&#xa0;peu&#xa0;» à «&#xa0;tous&#xa0;» (5 à 100).</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Wassertiefe</source>
        <translation>Profondeur d&apos;eau de «&#xa0;0&#xa0;m&#xa0;» à «&#xa0;50&#xa0;m&#xa0;» (0 à 50 m).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort FrequenzX</source>
        <translation>Fréquence horizontale de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort FrequenzY</source>
        <translation>Fréquence verticale de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort AmplitudeX</source>
        <translation>Amplitude horizontale de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (1 à 30&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort AmplitudeY</source>
        <translation>Amplitude verticale de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (1 à 30&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Zoom de «&#xa0;100&#xa0;%&#xa0;» à «&#xa0;200&#xa0;%&#xa0;» (100 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Reflet des vagues&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity gradation</source>
        <translation>Courbe tonale&#xa0;: associe à chaque luminosité une nouvelle valeur.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv gradation</source>
        <translation>Courbe tonale&#xa0;: associe à chaque luminosité une nouvelle valeur.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Breite</source>
        <translation>Largeur de «&#xa0;étroite&#xa0;» à «&#xa0;large&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Dichte</source>
        <translation>Densité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Struktur</source>
        <translation>Structure de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Position</source>
        <translation>Position&#xa0;: tracez une ligne dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR TiltFog Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Dichte</source>
        <translation>Densité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Stars Größe</source>
        <translation>Taille de «&#xa0;petite&#xa0;» à «&#xa0;grande&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Stars Himmelschärfe</source>
        <translation>Netteté du ciel de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Stars Horizont</source>
        <translation>Horizon&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR Stars Skycolor</source>
        <translation>Couleur du ciel&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip AR Moon Größe</source>
        <translation>Taille de «&#xa0;petite&#xa0;» à «&#xa0;grande&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Phase</source>
        <translation>Phase de «&#xa0;croissante&#xa0;» à «&#xa0;décroissante&#xa0;» (-180 à 180 °).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Intensität</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Farbe</source>
        <translation>Couleur de «&#xa0;Blanc&#xa0;» à «&#xa0;Rouge&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Glow</source>
        <translation>Lueur de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Moon Position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Size</source>
        <translation>Taille de «&#xa0;petite&#xa0;» à «&#xa0;grande&#xa0;» (1 à 8 px).</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Transparence de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Bord de «&#xa0;désactivé&#xa0;» à «&#xa0;large&#xa0;» (0 à 8 px).</translation>
    </message>
    <message>
        <source>tooltip AR Cubify gradation</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Intensität</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Größe</source>
        <translation>Taille de «&#xa0;petite&#xa0;» à «&#xa0;grande&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR LensFlare Lichtquelle</source>
        <translation>Source lumineuse&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR Rain Dichte</source>
        <translation>Densité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Rain Länge</source>
        <translation>Longueur de «&#xa0;courte&#xa0;» à «&#xa0;longue&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Rain Richtung</source>
        <translation>Direction de «&#xa0;gauche&#xa0;» à «&#xa0;droite&#xa0;» (-45 à 45 °).</translation>
    </message>
    <message>
        <source>tooltip AR Rain Transparenz</source>
        <translation>Transparence de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Intensität</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Breite</source>
        <translation>Largeur de «&#xa0;étroite&#xa0;» à «&#xa0;large&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Links</source>
        <translation>Arc gauche de «&#xa0;long&#xa0;» à «&#xa0;court&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Rechts</source>
        <translation>Arc droit de «&#xa0;court&#xa0;» à «&#xa0;long&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Regenbogen Position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation>Grille de «&#xa0;fine&#xa0;» à «&#xa0;grossière&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation>Structure de «&#xa0;douce&#xa0;» à «&#xa0;nette&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation>Source lumineuse&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Pinceau de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 100 px).</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Touche de «&#xa0;fine&#xa0;» à «&#xa0;grossière&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Relief de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 50 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Pinceau de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 100 px).</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Touche de «&#xa0;fine&#xa0;» à «&#xa0;grossière&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild lichtquelle</source>
        <translation>Source lumineuse&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iterationen</source>
        <translation>Itérations de «&#xa0;peu&#xa0;» à «&#xa0;beaucoup&#xa0;» (16 à 10000).</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Zoom de «&#xa0;100&#xa0;%&#xa0;» à «&#xa0;10000&#xa0;%&#xa0;» (100 à 10000&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot FarbOffset</source>
        <translation>Décalage couleur de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip AR Snow Dichte</source>
        <translation>Densité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Snow Größe</source>
        <translation>Taille de «&#xa0;petite&#xa0;» à «&#xa0;grande&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Snow Intensity</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation>Densité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation>Taille de «&#xa0;petite&#xa0;» à «&#xa0;grande&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensity</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Ermitter</source>
        <translation>Émetteur de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation>Densité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation>Taille de «&#xa0;petite&#xa0;» à «&#xa0;grande&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensity</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Ermitter</source>
        <translation>Émetteur de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Intensität</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Höhe</source>
        <translation>Hauteur de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Fluktuation</source>
        <translation>Fluctuation de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Variante</source>
        <translation>Variante de «&#xa0;0&#xa0;» à «&#xa0;100&#xa0;» (0 à 100).</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Position</source>
        <translation>Position&#xa0;: tracez une ligne dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR PolarLight Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation>Nombre de «&#xa0;1&#xa0;» à «&#xa0;10&#xa0;» (1 à 10).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Teinte de «&#xa0;antihoraire&#xa0;» à «&#xa0;horaire&#xa0;» (-180 à 180 °).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Saturation de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation>Écart de couleur de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation>Paliers de «&#xa0;peu&#xa0;» à «&#xa0;tous&#xa0;» (5 à 100).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbton</source>
        <translation>Teinte de «&#xa0;antihoraire&#xa0;» à «&#xa0;horaire&#xa0;» (-180 à 180 °).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Sättigung</source>
        <translation>Saturation de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbabstand</source>
        <translation>Écart de couleur de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic gradation</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric GrößeX</source>
        <translation>Taille horizontale de «&#xa0;petite&#xa0;» à «&#xa0;grande&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric GrößeY</source>
        <translation>Taille verticale de «&#xa0;petite&#xa0;» à «&#xa0;grande&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Schärfe</source>
        <translation>Netteté de «&#xa0;douce&#xa0;» à «&#xa0;dure&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Form</source>
        <translation>Forme de «&#xa0;Losange&#xa0;» à «&#xa0;Rectangle&#xa0;» (0 à 100).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Intensität</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR Superquadric Zentrum</source>
        <translation>Centre&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Z-UV</source>
        <translation>Z-UV de «&#xa0;Z&#xa0;» à «&#xa0;UV&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Licht Intensität</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Licht Weichheit</source>
        <translation>Douceur de «&#xa0;dure&#xa0;» à «&#xa0;douce&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Tiefe</source>
        <translation>Profondeur de «&#xa0;plate&#xa0;» à «&#xa0;profonde&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Lichtquelle</source>
        <translation>Source lumineuse&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Lichtfarbe</source>
        <translation>Couleur de la lumière&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Intensität</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Reflexion</source>
        <translation>Réflexion de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Schatten</source>
        <translation>Ombres de «&#xa0;claires&#xa0;» à «&#xa0;sombres&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Glanz</source>
        <translation>Brillance de «&#xa0;mate&#xa0;» à «&#xa0;brillante&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Raytrace Weichheit</source>
        <translation>Douceur de «&#xa0;dure&#xa0;» à «&#xa0;douce&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Stereo Abstand</source>
        <translation>Distance de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Brennweite</source>
        <translation>Focale de «&#xa0;grand-angle&#xa0;» à «&#xa0;téléobjectif&#xa0;» (10 à 500 mm).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Zoom</source>
        <translation>Zoom de «&#xa0;100&#xa0;%&#xa0;» à «&#xa0;200&#xa0;%&#xa0;» (100 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D DOF Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 500 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip AR 3D DOF Schärfentiefe</source>
        <translation>Profondeur de champ de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D DOF Fokuspunkt</source>
        <translation>Point de mise au point&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Nebel Dichte</source>
        <translation>Densité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Nebel Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Feinheit</source>
        <translation>Finesse de «&#xa0;grossière&#xa0;» à «&#xa0;fine&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Prägung</source>
        <translation>Gaufrage de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Unschärfe</source>
        <translation>Flou de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Struktur Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schnee Menge</source>
        <translation>Quantité de «&#xa0;peu&#xa0;» à «&#xa0;beaucoup&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schnee Höhe</source>
        <translation>Hauteur de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schnee Glättung</source>
        <translation>Lissage de «&#xa0;dur&#xa0;» à «&#xa0;doux&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR 3D Schneefarbe</source>
        <translation>Couleur de la neige&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip CO roteAugen Korrektur</source>
        <translation>Correction de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktR</source>
        <translation>Rouge foncé de «&#xa0;noir&#xa0;» à «&#xa0;50&#xa0;%&#xa0;» (0 à 50&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktR</source>
        <translation>Rouge clair de «&#xa0;50&#xa0;%&#xa0;» à «&#xa0;Rouge&#xa0;» (50 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktG</source>
        <translation>Vert foncé de «&#xa0;noir&#xa0;» à «&#xa0;50&#xa0;%&#xa0;» (0 à 50&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktG</source>
        <translation>Vert clair de «&#xa0;50&#xa0;%&#xa0;» à «&#xa0;Vert&#xa0;» (50 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb SchwarzpunktB</source>
        <translation>Bleu foncé de «&#xa0;noir&#xa0;» à «&#xa0;50&#xa0;%&#xa0;» (0 à 50&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO manualrgb WeißpunktB</source>
        <translation>Bleu clair de «&#xa0;50&#xa0;%&#xa0;» à «&#xa0;Bleu&#xa0;» (50 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Détails de «&#xa0;faibles&#xa0;» à «&#xa0;élevés&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Licht</source>
        <translation>Hautes lumières de «&#xa0;normales&#xa0;» à «&#xa0;claires&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Couleur de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>Étalement de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Intensity</source>
        <translation>Force de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Softness</source>
        <translation>Douceur de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Abdunkeln</source>
        <translation>Assombrir de «&#xa0;clair&#xa0;» à «&#xa0;sombre&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM NeonLight Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>Lissage de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Lueur de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation>Type&#xa0;: choisit la texture de l&apos;opérateur «&#xa0;Bokeh&#xa0;».</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Unschärfe</source>
        <translation>Flou de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation>Angle de «&#xa0;gauche&#xa0;» à «&#xa0;droite&#xa0;» (-180 à 180 °).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation>Lueur de «&#xa0;faible&#xa0;» à «&#xa0;forte&#xa0;» (0 à 200&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation>Saturation de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation>Précision de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Intensität</source>
        <translation>Intensité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Winkel</source>
        <translation>Angle de «&#xa0;gauche&#xa0;» à «&#xa0;droite&#xa0;» (-180 à 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Farbe</source>
        <translation>Teinte de «&#xa0;antihoraire&#xa0;» à «&#xa0;horaire&#xa0;» (-180 à 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI StructureTone Sättigung</source>
        <translation>Saturation de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Schatten</source>
        <translation>Ombres de «&#xa0;profondes&#xa0;» à «&#xa0;délavées&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Lichter</source>
        <translation>Hautes lumières de «&#xa0;claires&#xa0;» à «&#xa0;délavées&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Maskierung</source>
        <translation>Masquage&#xa0;: la courbe pondère l&apos;effet selon la luminosité de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Farbe</source>
        <translation>Teinte de «&#xa0;antihoraire&#xa0;» à «&#xa0;horaire&#xa0;» (-180 à 180 °).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Sättigung</source>
        <translation>Saturation de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip LI Structure Kontrast</source>
        <translation>Contraste de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Dichte</source>
        <translation>Densité de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (1 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Größe</source>
        <translation>Taille de «&#xa0;petite&#xa0;» à «&#xa0;grande&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Zufall</source>
        <translation>Aléatoire de «&#xa0;-&#xa0;» à «&#xa0;+&#xa0;» (0 à 1000).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Belichtungszeit</source>
        <translation>Exposition de «&#xa0;courte&#xa0;» à «&#xa0;longue&#xa0;» (1 à 120 s).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Perspektive</source>
        <translation>Perspective de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI Structure Spiegelung</source>
        <translation>Miroir de «&#xa0;désactivé&#xa0;» à «&#xa0;activé&#xa0;» (0 à 1).</translation>
    </message>
    <message>
        <source>tooltip LI StructureVignette Vignette</source>
        <translation>Vignette de «&#xa0;claire&#xa0;» à «&#xa0;sombre&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI StructureVignette Rundung</source>
        <translation>Arrondi de «&#xa0;normal&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Rayon de «&#xa0;petit&#xa0;» à «&#xa0;grand&#xa0;» (1 à 50 px). Le rayon suit la qualité de calcul.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Netteté de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Lissage de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Virage de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Source lumineuse&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Teinte&#xa0;: choisissez la couleur.</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Beugung</source>
        <translation>Diffraction de «&#xa0;faible&#xa0;» à «&#xa0;élevée&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Rot</source>
        <translation>Rouge de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Grün</source>
        <translation>Vert de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Blau</source>
        <translation>Bleu de «&#xa0;faible&#xa0;» à «&#xa0;élevé&#xa0;» (0 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung position</source>
        <translation>Position&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Zoom de «&#xa0;divisé par deux&#xa0;» à «&#xa0;1:1&#xa0;» (50 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Centre&#xa0;: cliquez dans l&apos;image pour placer le point.</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Abstand</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Abstand</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>kurz</source>
        <comment>Belichtung</comment>
        <translation>courte</translation>
    </message>
    <message>
        <source>lang</source>
        <comment>Belichtung</comment>
        <translation>longue</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Belichtung</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Belichtung</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Beugung</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Beugung</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Blauanteil</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Blauanteil</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Blauanteil</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Bleichung</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Brechung</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Brechung</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>schmal</source>
        <comment>Breite</comment>
        <translation>étroite</translation>
    </message>
    <message>
        <source>breit</source>
        <comment>Breite</comment>
        <translation>large</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Cyananteil</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Cyananteil</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Details</comment>
        <translation>fins</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Details</comment>
        <translation>grossiers</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Details</comment>
        <translation>faibles</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Details</comment>
        <translation>élevés</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Dichte</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Dichte</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Dither</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>farbig</source>
        <comment>Entfärbung</comment>
        <translation>colorée</translation>
    </message>
    <message>
        <source>farblos</source>
        <comment>Entfärbung</comment>
        <translation>incolore</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Farbabstand</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Farbabstand</comment>
        <translation>élevé</translation>
    </message>
    <message>
        <source>farbig</source>
        <comment>Farbe</comment>
        <translation>colorée</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Farbe</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Feinheit</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Feinheit</comment>
        <translation>grossière</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Fluktuation</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Gelbanteil</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Gelbanteil</comment>
        <translation>élevée</translation>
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
        <translation>petite</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Größe</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>klein</source>
        <comment>Größe</comment>
        <translation>petite</translation>
    </message>
    <message>
        <source>groß</source>
        <comment>Größe</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>klein</source>
        <comment>Größe horizontal</comment>
        <translation>petite</translation>
    </message>
    <message>
        <source>groß</source>
        <comment>Größe horizontal</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>klein</source>
        <comment>Größe vertikal</comment>
        <translation>petite</translation>
    </message>
    <message>
        <source>groß</source>
        <comment>Größe vertikal</comment>
        <translation>grande</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Grünanteil</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Grünanteil</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Grünanteil</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Helligkeit</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Helligkeit</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Himmelschärfe</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Himmelschärfe</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Höhe</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Höhe</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Intensität</comment>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Intensität</comment>
        <translation>claire</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Intensität</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Intensität</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Intensität</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>wenige</source>
        <comment>Iterationen</comment>
        <translation>peu</translation>
    </message>
    <message>
        <source>viele</source>
        <comment>Iterationen</comment>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Korrektur</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Korrektur</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Körnung</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Körnung</comment>
        <translation>élevé</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Leuchten</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>matt</source>
        <comment>Leuchten</comment>
        <translation>mate</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <comment>Leuchten</comment>
        <translation>lumineuse</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Leuchten</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Lichter</comment>
        <translation>claires</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>Lichter</comment>
        <translation>normales</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Lichtkompression</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Lichtkompression</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Lichtschärfe</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Lichtschärfe</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Linienhärte</comment>
        <translation>douce</translation>
    </message>
    <message>
        <source>hart</source>
        <comment>Linienhärte</comment>
        <translation>dure</translation>
    </message>
    <message>
        <source>schmal</source>
        <comment>Linienstärke</comment>
        <translation>étroite</translation>
    </message>
    <message>
        <source>kurz</source>
        <comment>Länge</comment>
        <translation>courte</translation>
    </message>
    <message>
        <source>lang</source>
        <comment>Länge</comment>
        <translation>longue</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Makrodetail</comment>
        <translation>élevé</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Makrodetail</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Mikrodetail</comment>
        <translation>élevé</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Mikrodetail</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Perspektive</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Perspektive</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Prägung</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Prägung</comment>
        <translation>élevé</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Präzision</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Präzision</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Raster</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Raster</comment>
        <translation>grossière</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Reflexion</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Reflexion</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Rotanteil</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Rotanteil</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Rotanteil</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>eckig</source>
        <comment>Rundung</comment>
        <translation>carré</translation>
    </message>
    <message>
        <source>rund</source>
        <comment>Rundung</comment>
        <translation>rond</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>Rundung</comment>
        <translation>normal</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Rundung</comment>
        <translation>élevé</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Ränder</comment>
        <translation>sombres</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Ränder</comment>
        <translation>clairs</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Schatten</comment>
        <translation>claires</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Schatten</comment>
        <translation>sombres</translation>
    </message>
    <message>
        <source>tief</source>
        <comment>Schatten</comment>
        <translation>profondes</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Schärfe</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Schärfe</comment>
        <translation>grossière</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Schärfe</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Schärfe</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Schärfe</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>scharf</source>
        <comment>Schärfe</comment>
        <translation>nette</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Schärfe</comment>
        <translation>douce</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Schärfe</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>hart</source>
        <comment>Schärfe</comment>
        <translation>dure</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Schärfentiefe</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Schärfentiefe</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Solarisierung</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Spreizung</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Spreizung</comment>
        <translation>élevé</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Streuung</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Streuung</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Struktur</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Struktur</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>grob</source>
        <comment>Struktur</comment>
        <translation>grossière</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Struktur</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Struktur</comment>
        <translation>douce</translation>
    </message>
    <message>
        <source>scharf</source>
        <comment>Struktur</comment>
        <translation>nette</translation>
    </message>
    <message>
        <source>aus</source>
        <comment>Stärke</comment>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Stärke</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Stärke</comment>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Stärke</comment>
        <translation>claire</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Stärke</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Stärke</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Stärke</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>Sättigung</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Sättigung</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>kalt</source>
        <comment>Temperatur</comment>
        <translation>froide</translation>
    </message>
    <message>
        <source>warm</source>
        <comment>Temperatur</comment>
        <translation>chaude</translation>
    </message>
    <message>
        <source>flach</source>
        <comment>Tiefe</comment>
        <translation>plate</translation>
    </message>
    <message>
        <source>tief</source>
        <comment>Tiefe</comment>
        <translation>profonde</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Transparenz</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Transparenz</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Unschärfe</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Unschärfe</comment>
        <translation>élevé</translation>
    </message>
    <message>
        <source>stark</source>
        <comment>Verzerrung</comment>
        <translation>forte</translation>
    </message>
    <message>
        <source>hell</source>
        <comment>Vignette</comment>
        <translation>claire</translation>
    </message>
    <message>
        <source>dunkel</source>
        <comment>Vignette</comment>
        <translation>sombre</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Violettanteil</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Violettanteil</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Weichheit</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Weichheit</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>hart</source>
        <comment>Weichheit</comment>
        <translation>dure</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Weichheit</comment>
        <translation>douce</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>horizontal Amplitude</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>horizontal Amplitude</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>horizontal Frequenz</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>horizontal Frequenz</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>vertikal Amplitude</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>vertikal Amplitude</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>niedrig</source>
        <comment>vertikal Frequenz</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>vertikal Frequenz</comment>
        <translation>élevée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Comprime la plage tonale en atténuant les zones claires et en éclaircissant les zones sombres, tandis que les contours gardent leur contraste. «&#xa0;Intensité&#xa0;» règle la force de la compression.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Éclaircit ou assombrit chaque pixel selon la luminosité moyenne de son voisinage&#xa0;: les zones sombres s&apos;ouvrent, les zones claires sont contenues, pour un rendu naturel. «&#xa0;Intensité&#xa0;» règle la force de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Renforce les contours et les textures par rapport à leur voisinage, moyenné en préservant les bords pour limiter les halos. «&#xa0;Macro-détail&#xa0;» fait ressortir les grandes formes, «&#xa0;Micro-détail&#xa0;» les textures fines.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Accentue la netteté dans une petite fenêtre&#xa0;: chaque pixel est étiré entre son voisin le plus sombre et le plus clair, les contours et les détails fins gagnent en mordant. «&#xa0;Force&#xa0;» règle l&apos;intensité de l&apos;accentuation.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Lisse le bruit avec la moyenne des pixels voisins&#xa0;: fortement dans les zones uniformes, à peine le long des contours. «&#xa0;Lissage&#xa0;» va de faible à fort et règle l&apos;intensité du lissage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Remplace chaque pixel par la médiane de lui-même et de ses huit voisins&#xa0;: les points isolés clairs ou sombres, comme les pixels chauds, disparaissent et les contours restent nets. «&#xa0;Lissage&#xa0;» va de faible (image inchangée) à fort (entièrement filtrée).</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrige la distorsion en barillet en étirant l&apos;image de plus en plus vers les bords, ce qui rogne un peu la périphérie. «&#xa0;Force&#xa0;» règle l&apos;ampleur de la correction, «&#xa0;Position&#xa0;» le point à partir duquel elle croît.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Étire les tons compris entre le point le plus sombre et le plus clair de l&apos;image sur toute la plage, du noir au blanc. Ce filtre n&apos;a besoin d&apos;aucun réglage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Les réglages de base&#xa0;: luminosité, contraste et gamma. «&#xa0;Correction gamma&#xa0;» éclaircit ou assombrit les tons moyens sans déplacer le noir ni le blanc.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Assombrit ou éclaircit les bords du cadre comme le fait un objectif et les colore dans la «&#xa0;Teinte&#xa0;» choisie&#xa0;; le blanc leur retire la couleur. «&#xa0;Intensité&#xa0;» va de sombre à clair, «&#xa0;Position&#xa0;» fixe le centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Associe à chaque luminosité une nouvelle valeur le long d&apos;une courbe que vous dessinez, les couleurs suivant le mouvement. La «&#xa0;Courbe tonale&#xa0;» façonne le contraste, les ombres et les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Convertit l&apos;image en noir et blanc&#xa0;; comme des filtres colorés devant l&apos;objectif, les six curseurs de couleur règlent la clarté que prend chaque couleur en gris. Plus de «&#xa0;Part de rouge&#xa0;», par exemple, éclaircit la peau et la brique.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Renforce le contraste de chaque pixel par rapport à la moyenne de son voisinage, calculée en préservant les bords, pour faire ressortir la profondeur et les détails. «&#xa0;Force&#xa0;» règle l&apos;effet&#xa0;; les valeurs négatives adoucissent le contraste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Superpose à l&apos;image une copie floutée de sa luminosité&#xa0;: vers sombre, le contraste devient dense et doux, vers clair, les ombres s&apos;ouvrent. «&#xa0;Force&#xa0;» règle le sens et l&apos;ampleur, «&#xa0;Lissage&#xa0;» la douceur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Supprime les franges colorées le long des contours contrastés&#xa0;: là où la couleur d&apos;un pixel s&apos;écarte nettement de celle de voisins aussi clairs, elle est retirée. «&#xa0;Netteté&#xa0;» règle la fermeté de la correction.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Renforce ou atténue l&apos;éclat des couleurs tout en conservant la luminosité de chaque pixel. «&#xa0;Force&#xa0;» va de faible à forte.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Fait tourner les teintes sur le cercle chromatique et modifie la saturation et la luminosité de toute l&apos;image. «&#xa0;Teinte&#xa0;» décale toutes les couleurs, «&#xa0;Saturation&#xa0;» les rend plus intenses ou plus pâles.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Supprime une dominante de couleur&#xa0;: la «&#xa0;Couleur&#xa0;» choisie devient neutre et toutes les autres se décalent avec elle. Choisissez un ton qui devrait être gris ou blanc dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Vire l&apos;image dans la seule «&#xa0;Teinte&#xa0;» choisie, classiquement un brun chaud comme sur les tirages anciens. Le «&#xa0;Masquage&#xa0;» détermine quelles luminosités sont virées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Pose sur l&apos;image une lueur douce qui part des zones claires et brille dans la température de couleur choisie. «&#xa0;Force&#xa0;» règle l&apos;éclat de la lueur, «&#xa0;Rayon&#xa0;» sa portée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Adoucit les surfaces tout en gardant les contours nets, car seuls les pixels de luminosité proche sont moyennés&#xa0;; idéal pour la peau et le ciel. «&#xa0;Lissage&#xa0;» règle la douceur, «&#xa0;Rayon&#xa0;» la portée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Trace un cadre dans la «&#xa0;Couleur de bordure&#xa0;» choisie autour de l&apos;image. «&#xa0;Largeur&#xa0;» règle son épaisseur, «&#xa0;Arrondi&#xa0;» arrondit les coins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Amplifie l&apos;écart entre chaque pixel et la luminosité moyenne de son voisinage pour faire ressortir un fort contraste local. «&#xa0;Intensité&#xa0;» règle la force de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Fait passer la luminosité par une douce courbe en S dont le milieu suit le contraste local, pour une transition souple, proche du film, des ombres aux hautes lumières. «&#xa0;Intensité&#xa0;» règle l&apos;action de la courbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Donne à chaque pixel la teinte de son voisinage et une luminosité relative à celui-ci, d&apos;où des couleurs lumineuses, picturales et surréalistes. «&#xa0;Intensité&#xa0;» règle l&apos;ampleur de la transformation.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Règle la luminosité de chaque pixel en proportion de son voisinage tout en gardant sa teinte&#xa0;: les voisinages clairs s&apos;assombrissent, les sombres s&apos;éclaircissent, pour un rendu équilibré. «&#xa0;Intensité&#xa0;» règle la force de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Relève fortement tous les tons vers un niveau clair tout en gardant les écarts de luminosité locaux le long des contours, pour un rendu clair et détaillé. «&#xa0;Intensité&#xa0;» règle la force du relèvement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Éclaircit chaque voisinage uniformément vers un niveau clair, de sorte que le contraste à l&apos;intérieur est conservé&#xa0;; le long des contours marqués, l&apos;image reste presque inchangée. «&#xa0;Intensité&#xa0;» règle la force de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Éclaircit les voisinages sombres et amplifie en même temps tout ce qui est plus clair ou plus sombre que son entourage, ce qui souligne nettement les contours et les textures fines. «&#xa0;Intensité&#xa0;» règle la force de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Renforce les contours et les textures uniquement là où le voisinage se rapproche de la «&#xa0;Teinte&#xa0;» choisie, par exemple dans le feuillage ou le ciel. «&#xa0;Macro-détail&#xa0;» règle la force de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Accentue la netteté en éloignant chaque pixel de la moyenne des zones semblables voisines, canal par canal. «&#xa0;Force&#xa0;» règle l&apos;accentuation&#xa0;; une «&#xa0;Qualité&#xa0;» plus élevée cherche plus loin et calcule plus longtemps.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Accentue la netteté en éloignant chaque pixel de la moyenne des zones semblables voisines, en comparant la luminosité et en traitant tous les canaux de la même façon. «&#xa0;Force&#xa0;» règle l&apos;accentuation&#xa0;; une «&#xa0;Qualité&#xa0;» plus élevée cherche plus loin et calcule plus longtemps.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Lisse le bruit par une moyenne pondérée où les pixels de luminosité proche comptent beaucoup et les autres presque pas, de sorte que les contours sont préservés. «&#xa0;Lissage&#xa0;» règle la douceur du résultat.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Réduit le bruit uniquement là où la couleur se rapproche de la «&#xa0;Couleur du ciel&#xa0;»&#xa0;: le ciel devient lisse, le paysage et les bâtiments gardent leurs détails. «&#xa0;Lissage&#xa0;» règle la douceur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Aligne la luminosité d&apos;un pixel sur celle de ses voisins là où l&apos;entourage est presque uniforme&#xa0;; contours, textures et teintes restent intacts. «&#xa0;Lissage&#xa0;» règle la force de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Réduit le bruit en plusieurs passes&#xa0;: d&apos;abord un lissage qui préserve les contours, puis plusieurs égalisations de la luminosité des zones uniformes, de force décroissante. «&#xa0;Itérations&#xa0;» fixe le nombre de passes, «&#xa0;Lissage&#xa0;» la force.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Réduction du bruit approfondie&#xa0;: chaque pixel est moyenné à partir de zones voisines au motif semblable, canal par canal, ce qui agit surtout contre le bruit chromatique. «&#xa0;Lissage&#xa0;» règle la force&#xa0;; une «&#xa0;Qualité&#xa0;» plus élevée cherche plus loin et calcule plus longtemps.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Réduction du bruit approfondie&#xa0;: chaque pixel est moyenné à partir de zones voisines au motif de luminosité semblable, tous les canaux de la même façon, ce qui agit surtout contre le bruit de luminance. «&#xa0;Lissage&#xa0;» règle la force&#xa0;; une «&#xa0;Qualité&#xa0;» plus élevée cherche plus loin et calcule plus longtemps.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Lisse les zones uniformes à plusieurs échelles, laisse les zones texturées intactes et redistribue les tons avec un fin tramage, contre les blocs et les bandes dans les dégradés, par exemple sur des JPEG très compressés. «&#xa0;Correction&#xa0;» règle la force de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Atténue un flou de bougé ou de mouvement orienté dans une seule direction&#xa0;: tracez comme «&#xa0;Direction&#xa0;» une ligne qui suit le mouvement, et l&apos;image est rendue plus nette le long de cette ligne. «&#xa0;Force&#xa0;» règle l&apos;intensité de la correction.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Fait grandir les parties sombres de l&apos;image&#xa0;: chaque pixel est moyenné à partir des pixels plus sombres qui l&apos;entourent, les détails clairs rétrécissent. «&#xa0;Qualité&#xa0;» règle la portée, «&#xa0;Lissage&#xa0;» la pondération des voisins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Fait grandir les parties claires de l&apos;image&#xa0;: chaque pixel est moyenné à partir des pixels plus clairs qui l&apos;entourent, les détails sombres rétrécissent. «&#xa0;Qualité&#xa0;» règle la portée, «&#xa0;Lissage&#xa0;» la pondération des voisins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Double les contours&#xa0;: chaque pixel est moyenné à partir des voisins qui diffèrent de lui, si bien que chaque contour apparaît deux fois, comme décalé. «&#xa0;Qualité&#xa0;» règle la portée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Fait pivoter l&apos;image jusqu&apos;à dix degrés pour redresser un horizon penché. «&#xa0;Minutes d&apos;arc&#xa0;» règle l&apos;angle&#xa0;; «&#xa0;Zoom&#xa0;» agrandit l&apos;image pour qu&apos;il ne reste aucun coin vide.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Fait pivoter l&apos;image d&apos;un angle quelconque autour du «&#xa0;Centre&#xa0;»&#xa0;; «&#xa0;Torsion&#xa0;» la fait tourbillonner de plus en plus vers l&apos;extérieur. «&#xa0;Angle&#xa0;» règle la rotation.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrige les lignes fuyantes en comprimant ou en étirant les lignes ou les colonnes de l&apos;image vers le centre. «&#xa0;Vertical&#xa0;» redresse les verticales qui convergent, «&#xa0;Horizontal&#xa0;» les horizontales qui fuient.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Attire le contenu de l&apos;image vers le «&#xa0;Centre&#xa0;» comme un aimant, ou le repousse. «&#xa0;Force&#xa0;» va d&apos;attirer à repousser, «&#xa0;Taille&#xa0;» règle la zone d&apos;action.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelXFlip</source>
        <translation>Retourne l&apos;image de gauche à droite, comme dans un miroir. Il n&apos;y a rien à régler.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYFlip</source>
        <translation>Retourne l&apos;image de haut en bas, comme dans un miroir. Il n&apos;y a rien à régler.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Bombe l&apos;image vers l&apos;extérieur autour de la «&#xa0;Position&#xa0;», comme un coussin qui se gonfle. «&#xa0;Distorsion&#xa0;» règle l&apos;ampleur du bombement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Montre l&apos;image comme à travers une vitre en verre texturé éclairée depuis la «&#xa0;Source lumineuse&#xa0;»&#xa0;: le relief du verre dévie l&apos;image et y dessine des ombres. «&#xa0;Structure&#xa0;» va de grossier à fin, «&#xa0;Réfraction&#xa0;» règle la force de la déviation.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Fait tourbillonner l&apos;image autour du «&#xa0;Centre&#xa0;». «&#xa0;Torsion&#xa0;» règle la force et le sens du tourbillon, «&#xa0;Taille&#xa0;» son étendue.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Répartit les tons plus uniformément sur toute la plage en ajustant une courbe tonale à l&apos;histogramme de l&apos;image&#xa0;; les images ternes gagnent du contraste. «&#xa0;Force&#xa0;» règle à quel point la courbe suit l&apos;histogramme.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Écrête les hautes lumières et les ombres, puis éclaircit ou assombrit séparément les tons clairs et sombres. «&#xa0;Ajuster les hautes lumières&#xa0;» et «&#xa0;Ajuster les ombres&#xa0;» vont chacun de plus sombre à plus clair.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Éclaire l&apos;image à nouveau depuis la direction de la «&#xa0;Position&#xa0;»&#xa0;: les écarts de luminosité sont lus comme un relief, les surfaces tournées vers la lumière s&apos;éclaircissent, les autres s&apos;assombrissent. «&#xa0;Concentration de la lumière&#xa0;» règle la concentration de la lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Fixe à la main le point noir et le point blanc et étire les tons intermédiaires sur toute la plage. «&#xa0;Point noir&#xa0;» détermine ce qui devient noir, «&#xa0;Point blanc&#xa0;» ce qui devient blanc.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Place le noir, le gris moyen et le blanc selon la proportion de pixels de l&apos;image&#xa0;: «&#xa0;Ombres&#xa0;» fixe la proportion des pixels les plus sombres qui devient noire&#xa0;; «&#xa0;Tons moyens&#xa0;» et «&#xa0;Hautes lumières&#xa0;» font de même pour le gris moyen et le blanc.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Ajoute du grain argentique à l&apos;image. «&#xa0;Grain&#xa0;» règle son intensité, «&#xa0;Lissage&#xa0;» le rend plus doux et plus gros.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Imite le traitement sans blanchiment du développement argentique&#xa0;: couleurs éteintes et contraste dur, argenté. «&#xa0;Force&#xa0;» règle l&apos;effet, «&#xa0;Décoloration&#xa0;» la part de couleur qui subsiste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Supprime la brume et le voile en éloignant chaque canal de couleur de la moyenne de son voisinage&#xa0;; l&apos;image gagne en clarté et en densité. «&#xa0;Force&#xa0;» règle l&apos;intensité, «&#xa0;Rayon&#xa0;» la taille du voisinage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Éclaircit ou assombrit chaque pixel selon son écart à la luminosité moyenne de son voisinage, ce qui dessine les contours. «&#xa0;Force&#xa0;» va de contours sombres à contours clairs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Gaufre l&apos;image d&apos;une texture de tissu, comme si elle était imprimée sur du lin ou de la toile. «&#xa0;Type&#xa0;» choisit l&apos;un des sept tissus, «&#xa0;Gaufrage&#xa0;» la profondeur de la texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Gaufre l&apos;image d&apos;un motif de craquelures, comme un vieux vernis. «&#xa0;Type&#xa0;» choisit l&apos;un des sept motifs, «&#xa0;Gaufrage&#xa0;» la profondeur des craquelures.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Pose une texture de papier sur l&apos;image, comme si elle était imprimée sur un papier grenu&#xa0;; la «&#xa0;Teinte&#xa0;» colore le papier. «&#xa0;Type&#xa0;» choisit l&apos;un des sept papiers, «&#xa0;Gaufrage&#xa0;» la profondeur de la texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Donne à l&apos;image l&apos;aspect d&apos;une impression sur métal texturé, avec des reflets venant de la «&#xa0;Source lumineuse&#xa0;». «&#xa0;Type&#xa0;» choisit l&apos;un des sept métaux, «&#xa0;Gaufrage&#xa0;» la profondeur de la texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Découpe l&apos;image en pièces de puzzle dont les jointures sont éclairées en relief depuis la «&#xa0;Source lumineuse&#xa0;». «&#xa0;Type&#xa0;» choisit l&apos;un des sept motifs, «&#xa0;Finesse&#xa0;» la taille des pièces.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Rend chaque pixel soit noir, soit blanc selon sa clarté comparée à son voisinage&#xa0;: un rendu graphique au trait, avec des détails même dans les zones claires et sombres. «&#xa0;Point blanc&#xa0;» déplace le seuil, «&#xa0;Rayon&#xa0;» la taille du voisinage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Éclaircit ou assombrit séparément la zone autour de la «&#xa0;Position&#xa0;» et les bords du cadre, pour que la lumière guide le regard vers le sujet. «&#xa0;Centre&#xa0;» et «&#xa0;Bords&#xa0;» vont chacun de sombre à clair.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Estime la couleur de la lumière dans chaque zone de l&apos;image et la ramène vers le neutre, utile en lumière mixte. «&#xa0;Force&#xa0;» règle l&apos;ampleur de la correction, «&#xa0;Rayon&#xa0;» la taille des zones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Modifie le gamma de chaque canal de couleur séparément et décale ainsi les couleurs surtout dans les tons moyens. Les curseurs rouge, vert et bleu vont de moins à plus&#xa0;; plus on va vers la droite, plus le canal s&apos;éclaircit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Tire les couleurs de toute l&apos;image vers la «&#xa0;Teinte&#xa0;» choisie, chaque pixel gardant sa luminosité. «&#xa0;Force&#xa0;» règle jusqu&apos;où.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Rend l&apos;image plus chaude ou plus froide, comme si elle avait été prise sous une lumière d&apos;une autre température de couleur. «&#xa0;Température&#xa0;» va de froid à chaud.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Mélange du blanc à toutes les couleurs&#xa0;: l&apos;image devient plus claire, laiteuse et pâle. «&#xa0;Blanchiment&#xa0;» règle jusqu&apos;où elle se délave.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Décale six plages de couleur (rouge, jaune, vert, cyan, bleu et violet) chacune séparément sur le cercle chromatique, par exemple pour tirer les verts vers le jaune. Chaque curseur fait tourner la teinte de sa plage vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Éclaircit ou assombrit six plages de couleur (rouge, jaune, vert, cyan, bleu et violet) chacune séparément, par exemple pour assombrir un ciel bleu. Chaque curseur va de sombre à clair.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Rend les couleurs des hautes lumières et des ombres plus intenses ou plus pâles, séparément et sans changer la luminosité. «&#xa0;Saturation des hautes lumières&#xa0;» et «&#xa0;Saturation des ombres&#xa0;» vont d&apos;incolore à coloré.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverse toutes les couleurs et les luminosités, comme un négatif. Il n&apos;y a rien à régler.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Décale l&apos;équilibre des couleurs sur trois axes, comme sur une tête d&apos;agrandisseur couleur&#xa0;: «&#xa0;Cyan-rouge&#xa0;», «&#xa0;Magenta-vert&#xa0;» et «&#xa0;Jaune-bleu&#xa0;». Chaque curseur tire l&apos;image vers l&apos;une ou l&apos;autre couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Projette sur l&apos;image la lumière d&apos;un réflecteur coloré venant de la direction de la «&#xa0;Position&#xa0;», en éclaircissant les surfaces tournées vers lui. La «&#xa0;Couleur&#xa0;» définit la lumière, par exemple dorée ou neutre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Modifie séparément la saturation de huit familles de couleurs, du rouge au magenta en passant par l&apos;orange et le vert. Chaque curseur rend ses couleurs plus pâles ou plus intenses.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Transforme l&apos;image en gros blocs aux 16 couleurs de l&apos;ordinateur familial C64. «&#xa0;Grille&#xa0;» règle la taille des blocs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Pose sur l&apos;image un dégradé dans la «&#xa0;Teinte&#xa0;» choisie, qui croît avec la distance à une ligne que vous tracez, comme un filtre dégradé teinté&#xa0;; la luminosité est conservée. «&#xa0;Intensité&#xa0;» règle la force, «&#xa0;Largeur&#xa0;» la rapidité du dégradé.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Donne à l&apos;image la lumière et l&apos;ambiance colorée d&apos;une heure du jour, de l&apos;obscurité froide de la nuit au midi neutre, en passant par la lumière chaude du matin et du soir. «&#xa0;Heure&#xa0;» choisit l&apos;heure.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Donne à l&apos;image l&apos;ambiance colorée d&apos;une saison, composée à partir de la palette de couleurs, de la température de couleur et des réglages des hautes lumières et des ombres. «&#xa0;Jour&#xa0;» choisit le jour de l&apos;année, de janvier à décembre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Renforce l&apos;écart de couleur de chaque pixel par rapport à la couleur moyenne de son voisinage, pour que les couleurs se détachent mieux les unes des autres. «&#xa0;Force&#xa0;» règle l&apos;effet, «&#xa0;Rayon&#xa0;» la taille du voisinage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Adoucit chaque canal de couleur en préservant les contours, chacun avec sa propre force, par exemple pour lisser le bruit du canal bleu. Les curseurs rouge, vert et bleu règlent le lissage de leur canal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Adoucit, en préservant les contours, uniquement les zones dont la couleur se rapproche de la «&#xa0;Teinte&#xa0;» choisie, un mur ou le ciel par exemple&#xa0;; les zones d&apos;autres couleurs gardent leurs détails. «&#xa0;Lissage&#xa0;» règle la douceur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Floute l&apos;image en cercles autour de son centre, comme si l&apos;appareil avait tourné pendant la pose. «&#xa0;Longueur&#xa0;» règle l&apos;étendue du flou, «&#xa0;Angle&#xa0;» le sens de rotation.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Garde net un cercle autour du «&#xa0;Centre&#xa0;» et adoucit le reste en préservant les contours, comme avec une faible profondeur de champ. «&#xa0;Rayon&#xa0;» règle la taille de la zone nette, «&#xa0;Flou&#xa0;» la douceur autour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Floute l&apos;image en rayons vers le «&#xa0;Centre&#xa0;», comme un zoom pendant la pose, avec une lueur en option. «&#xa0;Longueur&#xa0;» règle l&apos;étendue du flou.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Floute l&apos;image le long d&apos;une ligne que vous tracez comme «&#xa0;Direction&#xa0;», comme un flou de mouvement, avec une lueur en option. «&#xa0;Lueur&#xa0;» va de mat à lumineux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Fond les pixels plus clairs ou plus sombres que la plupart de leurs voisins dans leur couleur moyenne&#xa0;: les textures fines se fondent en aplats comme sur une peinture, les contours restent. «&#xa0;Rayon&#xa0;» règle la taille des touches.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Stylise l&apos;image en poussant chaque pixel selon son écart à son voisinage&#xa0;: les surfaces deviennent franches, les contours graphiques. «&#xa0;Détail&#xa0;» règle l&apos;intensité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Transforme les écarts de luminosité en un relief éclairé depuis la «&#xa0;Position&#xa0;»&#xa0;: l&apos;image semble modelée dans la cire. «&#xa0;Rayon&#xa0;» règle la taille des formes, «&#xa0;Netteté&#xa0;» leur dureté.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Recouvre l&apos;image d&apos;un film plastique brillant dont les plis naissent des écarts de luminosité et sont éclairés depuis la «&#xa0;Position&#xa0;». «&#xa0;Transparence&#xa0;» va d&apos;opaque à transparente, «&#xa0;Détails&#xa0;» de fin à grossier.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Replie la luminosité au-delà d&apos;un seuil, si bien que les tons clairs deviennent sombres, comme la solarisation en chambre noire. «&#xa0;Force&#xa0;» règle la fréquence et la vigueur de ces bascules.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Transforme l&apos;image en bande dessinée&#xa0;: aplats de couleur, contours marqués dans la «&#xa0;Couleur&#xa0;» choisie et peu de paliers de luminosité. «&#xa0;Épaisseur du trait&#xa0;» règle les contours, «&#xa0;Paliers&#xa0;» leur nombre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Dessine des traits de crayon gris là où la luminosité se détache de son entourage et les pose sur l&apos;image. «&#xa0;Épaisseur du trait&#xa0;» règle la largeur des traits, «&#xa0;Dureté du trait&#xa0;» leur dureté.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Garde nette une bande le long de la «&#xa0;Limite de netteté&#xa0;» et floute l&apos;image de plus en plus en s&apos;en éloignant, si bien que la scène ressemble à une maquette. «&#xa0;Largeur&#xa0;» règle la bande nette, «&#xa0;Rayon&#xa0;» le flou.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Réduit la luminosité à quelques paliers, les couleurs suivant le mouvement, d&apos;où des aplats de luminosité comme sur une affiche. «&#xa0;Paliers&#xa0;» règle leur nombre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Donne à l&apos;image l&apos;aspect d&apos;une prise de vue sous l&apos;eau&#xa0;: le rouge puis le vert disparaissent avec la profondeur, tout devient plus bleu et plus sombre. «&#xa0;Profondeur d&apos;eau&#xa0;» règle la profondeur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Déforme l&apos;image en vagues horizontales et verticales, avec des reflets de lumière sur les crêtes. Les curseurs de fréquence et d&apos;amplitude règlent la densité et la hauteur des vagues dans chaque direction.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Passe l&apos;image en noir et blanc et ne laisse en couleur soutenue que les pixels proches de la «&#xa0;Teinte&#xa0;» choisie. Choisissez comme «&#xa0;Teinte&#xa0;» le rouge d&apos;une robe ou d&apos;une fleur, par exemple.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Renforce les couleurs de l&apos;image et ne fait passer au gris que les pixels proches de la «&#xa0;Teinte&#xa0;» choisie. Avec le bleu du ciel comme «&#xa0;Teinte&#xa0;», par exemple, seul le ciel devient gris.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Pose un brouillard dans la «&#xa0;Teinte&#xa0;» choisie, le plus dense le long d&apos;une ligne que vous tracez et s&apos;éclaircissant en s&apos;en éloignant. «&#xa0;Densité&#xa0;» règle son épaisseur, «&#xa0;Largeur&#xa0;» sa portée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Place un ciel étoilé au-dessus de l&apos;«&#xa0;Horizon&#xa0;», plus visible là où le ciel est sombre et proche de la «&#xa0;Couleur du ciel&#xa0;». «&#xa0;Densité&#xa0;» règle le nombre d&apos;étoiles, «&#xa0;Taille&#xa0;» leur taille.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Place à la «&#xa0;Position&#xa0;» une lune avec relief, phase et halo. «&#xa0;Taille&#xa0;» règle son diamètre, «&#xa0;Phase&#xa0;» va de croissante à décroissante.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Reconstruit l&apos;image à partir d&apos;une grille décalée de petits cubes, chacun dans la couleur moyenne de l&apos;image en dessous. «&#xa0;Taille&#xa0;» règle la taille des cubes, «&#xa0;Bord&#xa0;» les arêtes entre eux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Ajoute un reflet d&apos;objectif&#xa0;: une chaîne de halos et d&apos;anneaux sur la ligne qui va de la «&#xa0;Source lumineuse&#xa0;» au centre de l&apos;image. «&#xa0;Intensité&#xa0;» règle leur éclat, «&#xa0;Taille&#xa0;» leur taille.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Fait pleuvoir&#xa0;: des traînées claires et obliques sur toute l&apos;image. «&#xa0;Densité&#xa0;» règle la quantité, «&#xa0;Longueur&#xa0;» et «&#xa0;Direction&#xa0;» la forme des traînées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Déploie un arc-en-ciel autour de la «&#xa0;Position&#xa0;». «&#xa0;Intensité&#xa0;» règle son éclat, «&#xa0;Rayon&#xa0;» et «&#xa0;Largeur&#xa0;» sa taille.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Compose l&apos;image d&apos;une grille régulière de sphères ombrées, chacune aussi grande que l&apos;image est claire en dessous, éclairées depuis la «&#xa0;Source lumineuse&#xa0;». «&#xa0;Grille&#xa0;» règle la taille des sphères.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Découpe l&apos;image en zones de couleur proche, chacune peinte dans sa couleur moyenne comme une touche de pinceau. «&#xa0;Pinceau&#xa0;» règle la taille des touches.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Peint l&apos;image en touches de pinceau puis l&apos;éclaire en relief depuis la «&#xa0;Source lumineuse&#xa0;», comme une peinture à l&apos;huile appliquée en couche épaisse. «&#xa0;Relief&#xa0;» règle la profondeur, «&#xa0;Touche&#xa0;» va de fine à grossière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Remplace l&apos;image par un rendu coloré de l&apos;ensemble de Mandelbrot. «&#xa0;Position&#xa0;» et «&#xa0;Zoom&#xa0;» choisissent le cadrage, «&#xa0;Itérations&#xa0;» la finesse des bords.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Fait tomber des flocons de neige sur l&apos;image, en plusieurs couches de tailles différentes. «&#xa0;Densité&#xa0;» règle leur nombre, «&#xa0;Taille&#xa0;» celle des flocons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Libère depuis la «&#xa0;Position&#xa0;» des bulles d&apos;air qui s&apos;écartent en montant, comme sous l&apos;eau. «&#xa0;Densité&#xa0;» règle leur nombre, «&#xa0;Émetteur&#xa0;» la zone d&apos;où elles partent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Disperse des bulles de savon irisées autour de la «&#xa0;Position&#xa0;». «&#xa0;Densité&#xa0;» règle leur nombre, «&#xa0;Taille&#xa0;» celle des bulles.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Suspend dans le ciel des rideaux d&apos;aurore polaire dans la «&#xa0;Teinte&#xa0;» choisie, le long d&apos;une ligne que vous tracez. «&#xa0;Intensité&#xa0;» règle leur éclat, «&#xa0;Hauteur&#xa0;» jusqu&apos;où ils montent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Répète l&apos;image en une grille de cases, chacune avec ses propres couleurs et des paliers de tons francs, dans le style pop art. «&#xa0;Nombre&#xa0;» règle le nombre de cases par côté.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Fait tourner la teinte d&apos;autant plus qu&apos;un pixel est clair, si bien que les dégradés de luminosité deviennent des anneaux de couleurs criardes. «&#xa0;Écart de couleur&#xa0;» règle la vitesse à laquelle les couleurs changent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSuperquadric</source>
        <translation>Dessine sur fond noir une forme blanche aux bords doux, entre losange, ellipse et rectangle, par exemple comme masque pour le mélange des calques&#xa0;; «&#xa0;Forme&#xa0;» choisit la figure. Ce filtre n&apos;est calculé qu&apos;avec OpenCL&#xa0;; sinon l&apos;image reste telle quelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dshowz</source>
        <translation>Un filtre 3D que ce programme ne calcule pas&#xa0;: l&apos;image reste telle quelle, mais le filtre est conservé dans le préréglage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dlight</source>
        <translation>Un filtre 3D que ce programme ne calcule pas&#xa0;: l&apos;image reste telle quelle, mais le filtre est conservé dans le préréglage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3draytrace</source>
        <translation>Un filtre 3D que ce programme ne calcule pas&#xa0;: l&apos;image reste telle quelle, mais le filtre est conservé dans le préréglage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dstereo</source>
        <translation>Un filtre 3D que ce programme ne calcule pas&#xa0;: l&apos;image reste telle quelle, mais le filtre est conservé dans le préréglage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dfocallength</source>
        <translation>Un filtre 3D que ce programme ne calcule pas&#xa0;: l&apos;image reste telle quelle, mais le filtre est conservé dans le préréglage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3ddof</source>
        <translation>Un filtre 3D que ce programme ne calcule pas&#xa0;: l&apos;image reste telle quelle, mais le filtre est conservé dans le préréglage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3ddepthfog</source>
        <translation>Un filtre 3D que ce programme ne calcule pas&#xa0;: l&apos;image reste telle quelle, mais le filtre est conservé dans le préréglage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dstructure</source>
        <translation>Un filtre 3D que ce programme ne calcule pas&#xa0;: l&apos;image reste telle quelle, mais le filtre est conservé dans le préréglage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixel3dsnowcover</source>
        <translation>Un filtre 3D que ce programme ne calcule pas&#xa0;: l&apos;image reste telle quelle, mais le filtre est conservé dans le préréglage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Relève fortement chaque pixel vers une luminosité cible, les détails fins le faisant encore ressortir, pour un rendu intense et en relief. «&#xa0;Intensité&#xa0;» fixe le niveau de la cible.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Ramène le rouge à la moyenne du vert et du bleu partout où il domine nettement&#xa0;: contre les yeux rouges, mais touche aussi d&apos;autres zones d&apos;un rouge vif. «&#xa0;Correction&#xa0;» règle l&apos;ampleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Fixe séparément le point noir et le point blanc du rouge, du vert et du bleu, ce qui corrige aussi les dominantes dans les ombres et les hautes lumières. Pour chaque canal, un curseur foncé et un curseur clair déterminent quelle valeur devient noire et laquelle atteint la pleine luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Imite le rendu d&apos;un filtre polarisant, avec des couleurs plus denses, des tons moyens plus profonds et plus de clarté, en enchaînant plusieurs filtres dans un ordre fixe. «&#xa0;Couleur&#xa0;» règle la saturation, «&#xa0;Détails&#xa0;» la clarté.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Fixe automatiquement le point noir et le point blanc d&apos;après la plage tonale de l&apos;image et étire les tons entre les deux. «&#xa0;Étalement&#xa0;» règle la part des tons extrêmes ignorée, et donc la force de l&apos;étirement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Fait rayonner largement, dans la «&#xa0;Teinte&#xa0;» choisie, tout ce qui s&apos;en approche, sur une image assombrie, comme des tubes néon la nuit. «&#xa0;Force&#xa0;» règle la lueur, «&#xa0;Assombrir&#xa0;» l&apos;obscurité du reste de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Superpose à chaque canal de couleur une copie floutée de lui-même et éclaircit selon leur rapport, pour un rendu radieux et lumineux. «&#xa0;Lueur&#xa0;» règle la force, «&#xa0;Lissage&#xa0;» la douceur de l&apos;éclat.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Floute l&apos;image selon la forme d&apos;une ouverture de diaphragme, si bien que les points lumineux deviennent des disques ou des polygones visibles. «&#xa0;Type&#xa0;» choisit la forme du diaphragme, «&#xa0;Flou&#xa0;» l&apos;intensité du flou.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Reporte sur l&apos;image les couleurs d&apos;une texture, chaque pixel gardant sa luminosité. «&#xa0;Type&#xa0;» choisit la texture, «&#xa0;Angle&#xa0;» la fait tourner et «&#xa0;Intensité&#xa0;» règle la force du virage&#xa0;; «&#xa0;Ombres&#xa0;» et «&#xa0;Hautes lumières&#xa0;» ramènent les tons sombres et clairs vers le gris moyen et réduisent le contraste.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Éclaircit l&apos;image avec la lumière colorée d&apos;un motif lumineux tiré d&apos;une texture&#xa0;; le résultat va ensuite de nouveau du noir au blanc. «&#xa0;Type&#xa0;» choisit le motif, «&#xa0;Intensité&#xa0;» sa force et «&#xa0;Position&#xa0;» le déplace&#xa0;; «&#xa0;Teinte&#xa0;» et «&#xa0;Saturation&#xa0;» changent la couleur de la lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Superpose en transparence une seconde image tirée d&apos;une texture, comme une double exposition sur film&#xa0;; avec le premier type, la seconde image est la photo elle-même agrandie deux fois. «&#xa0;Type&#xa0;» choisit la seconde image, «&#xa0;Intensité&#xa0;» à quel point elle transparaît, «&#xa0;Contraste&#xa0;» et «&#xa0;Saturation&#xa0;» son contraste et ses couleurs, et «&#xa0;Position&#xa0;» la déplace.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Parsème l&apos;image de grains de poussière qui l&apos;assombrissent ou l&apos;éclaircissent, comme sur un vieux tirage. «&#xa0;Densité&#xa0;» règle la quantité, «&#xa0;Intensité&#xa0;» va du blanc au noir.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Place l&apos;image dans un cadre de pellicule posé par-dessus et étiré à sa taille. «&#xa0;Type&#xa0;» choisit le cadre, «&#xa0;Intensité&#xa0;» la netteté avec laquelle il apparaît.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Projette l&apos;image, comme un projecteur, sur une surface inégale tirée d&apos;une texture&#xa0;: les reliefs de la surface la déforment et y dessinent des ombres. «&#xa0;Type&#xa0;» choisit la surface, «&#xa0;Exposition&#xa0;» la netteté avec laquelle l&apos;image recouvre la surface, «&#xa0;Perspective&#xa0;» la force de la déformation&#xa0;; «&#xa0;Miroir&#xa0;» retourne l&apos;image tête en bas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Assombrit ou éclaircit l&apos;image avec une texture de vignettage dont «&#xa0;Arrondi&#xa0;» courbe le dégradé. «&#xa0;Type&#xa0;» choisit la vignette, «&#xa0;Vignette&#xa0;» va de clair à sombre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Donne à l&apos;image l&apos;aspect d&apos;une peinture sur pierre&#xa0;: une texture de pierre l&apos;éclaircit et l&apos;assombrit par endroits et la décale légèrement le long de son relief. «&#xa0;Type&#xa0;» choisit la pierre, «&#xa0;Finesse&#xa0;» la taille de son grain, «&#xa0;Gaufrage&#xa0;» la force de son empreinte et «&#xa0;Flou&#xa0;» l&apos;ampleur du décalage&#xa0;; «&#xa0;Angle&#xa0;» fait tourner la texture et «&#xa0;Position&#xa0;» la déplace.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Transforme l&apos;image en un relief doucement éclairé depuis la «&#xa0;Source lumineuse&#xa0;» et viré vers la «&#xa0;Teinte&#xa0;» choisie. «&#xa0;Rayon&#xa0;» règle la douceur des formes, «&#xa0;Virage&#xa0;» la force de la teinte.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Fait s&apos;écarter les canaux de couleur vers les bords de l&apos;image, comme une aberration chromatique. «&#xa0;Diffraction&#xa0;» règle la force, les curseurs rouge, vert et bleu le déplacement de chaque canal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Réduit l&apos;image autour du «&#xa0;Centre&#xa0;» en laissant un bord noir tout autour. «&#xa0;Zoom&#xa0;» va de divisé par deux à 1:1.</translation>
    </message>
    <message>
        <source>gering</source>
        <comment>Radius</comment>
        <translation>petit</translation>
    </message>
    <message>
        <source>hoch</source>
        <comment>Radius</comment>
        <translation>grand</translation>
    </message>
    <message>
        <source>Folie</source>
        <comment>Transparenz</comment>
        <translation>transparente</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <comment>Schärfe: scharf … weich</comment>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>scharf</source>
        <comment>Schärfe: scharf … weich</comment>
        <translation>faible</translation>
    </message>
    <message>
        <source>weich</source>
        <comment>Schärfe: scharf … weich</comment>
        <translation>fort</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <comment>Schärfe: fein … grob</comment>
        <translation>Touche</translation>
    </message>
    <message>
        <source>1:1</source>
        <comment>Feinheit: 1:1 … fein</comment>
        <translation>grossière</translation>
    </message>
    <message>
        <source>fein</source>
        <comment>Feinheit: 1:1 … fein</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>Winkel: normal … rechts</comment>
        <translation>droit</translation>
    </message>
    <message>
        <source>rechts</source>
        <comment>Winkel: normal … rechts</comment>
        <translation>renversé</translation>
    </message>
    <message>
        <source>tooltip LI StructurePuzzle Feinheit</source>
        <translation>Finesse de «&#xa0;grossière&#xa0;» à «&#xa0;fine&#xa0;» (100 à 400&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI StructureDust Intensität</source>
        <translation>Intensité de «&#xa0;blanc&#xa0;» à «&#xa0;noir&#xa0;» (-100 à 100&#xa0;%).</translation>
    </message>
    <message>
        <source>tooltip LI StructureStone Winkel</source>
        <translation>Angle de «&#xa0;droit&#xa0;» à «&#xa0;renversé&#xa0;» (0 à 180 °).</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Ausgewogen</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Klar und frisch</source>
        <translation>Clair et frais</translation>
    </message>
    <message>
        <source>Detailreich</source>
        <translation>Riche en détails</translation>
    </message>
    <message>
        <source>Abendlicht</source>
        <translation>Lumière du soir</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Lignes nettes</translation>
    </message>
    <message>
        <source>Innenraum</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Kräftig</source>
        <translation>Éclatant</translation>
    </message>
    <message>
        <source>Dramatisch</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Starker Kontrast</source>
        <translation>Contraste fort</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Ausgebleicht</source>
        <translation>Délavé</translation>
    </message>
    <message>
        <source>Weicher Glanz</source>
        <translation>Éclat doux</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Paysage</translation>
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
        <translation>Artistique</translation>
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
        <translation>Édition standard</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>Création HDR</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage de tons</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des fantômes</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrement du projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Chargement du projet</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des données d&apos;annulation</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Création de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Nouveau calcul</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportation de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Chargement &amp; enregistrement</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Images uniques chargées</translation>
    </message>
    <message>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Séries d&apos;expositions chargées</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images finales enregistrées</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants chargés</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>Fichiers image chargés dans des séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Nombre moyen de fichiers image par série d&apos;expositions</translation>
    </message>
    <message>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Nombre maximal de fichiers image dans une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grand fichier image chargé (en mégapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Images envoyées à des programmes externes</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Points de restauration enregistrés</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Points de restauration chargés</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images uniques chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Séries d&apos;expositions chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement &amp; préréglages</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (en secondes)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Explorateur de séries ouvert</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations Exif ouvertes</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Paramètres ouverts</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Site web visité</translation>
    </message>
    <message>
        <source>Updatepage aufgerufen</source>
        <translation>Page de mise à jour visitée</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre À propos affichée</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenêtres réinitialisées</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Série d&apos;expositions retournée horizontalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Série d&apos;expositions retournée verticalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Série d&apos;expositions pivotée à gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Série d&apos;expositions pivotée à droite</translation>
    </message>
</context>
<context>
    <name>UrlOpener</name>
    <message>
        <source>Die Datei wurde nicht gefunden:</source>
        <translation>Le fichier est introuvable&#xa0;:</translation>
    </message>
    <message>
        <source>Kein Programm hat die Datei geöffnet. Sie können sie selbst öffnen, sie liegt hier:</source>
        <translation>Aucun programme n&apos;a ouvert le fichier. Vous pouvez l&apos;ouvrir vous-même, il se trouve ici&#xa0;:</translation>
    </message>
    <message>
        <source>Kein Browser hat die Seite geöffnet. Sie können diese Adresse selbst im Browser aufrufen:</source>
        <translation>Aucun navigateur n&apos;a ouvert la page. Vous pouvez saisir vous-même cette adresse dans votre navigateur&#xa0;:</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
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
        <translation>Fichier de projet HDR Lumivo</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activer tous les filtres jusqu&apos;à celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activer celui-ci uniquement</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>En haut de la liste</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>En bas de la liste</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Tout retirer</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>filmtypes.xml</name>
    <message>
        <source>kein Filmtyp</source>
        <translation>Aucun type de film</translation>
    </message>
    <message>
        <source>Diafilm brillant</source>
        <translation>Diapositive brillante</translation>
    </message>
    <message>
        <source>Negativfilm warm</source>
        <translation>Négatif chaud</translation>
    </message>
    <message>
        <source>Negativfilm kühl</source>
        <translation>Négatif froid</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Noir et blanc classique</translation>
    </message>
    <message>
        <source>Schwarzweiß Rotfilter</source>
        <translation>Noir et blanc, filtre rouge</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Traitement croisé</translation>
    </message>
    <message>
        <source>Kino Blaugrün und Orange</source>
        <translation>Cinéma bleu-vert et orange</translation>
    </message>
    <message>
        <source>Verblasst</source>
        <translation>Délavé</translation>
    </message>
    <message>
        <source>Reportage körnig</source>
        <translation>Reportage granuleux</translation>
    </message>
    <message>
        <source>Portrait weich</source>
        <translation>Portrait doux</translation>
    </message>
</context>
</TS>
