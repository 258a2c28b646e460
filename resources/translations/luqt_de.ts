<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdvancedPalettePanel</name>
    <message>
        <source>Color Mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Palette Generation</source>
        <translation>Palettenerzeugung</translation>
    </message>
    <message>
        <source>Number of Colors:</source>
        <translation>Anzahl der Farben:</translation>
    </message>
    <message>
        <source>Higher color sensitivity can resolve smaller color differences but is more prone to mistakes.</source>
        <translation>Eine höhere Farbempfindlichkeit unterscheidet kleinere Farbunterschiede, macht aber leichter Fehler.</translation>
    </message>
    <message>
        <source>Color Sensitivity:</source>
        <translation>Farbempfindlichkeit:</translation>
    </message>
    <message>
        <source>Enable the anti-aliasing engine if your image has blended edges (is anti-aliased). </source>
        <translation>Berücksichtigen Sie weiche Kanten, wenn Ihr Bild welche hat (Übergangspixel zwischen den Farben). </translation>
    </message>
    <message>
        <source>This has a big impact on the color detection.</source>
        <translation>Das wirkt sich stark auf die Farberkennung aus.</translation>
    </message>
    <message>
        <source>Use Anti-Aliasing Engine</source>
        <translation>Weiche Kanten berücksichtigen</translation>
    </message>
    <message>
        <source>Auto-Update Palette</source>
        <translation>Palette automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Pick the Colors</source>
        <translation>Farben wählen</translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation>Flexible Farben</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Palette Selection</source>
        <translation>Palettenauswahl</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Compare the chosen palette to the image</source>
        <translation>Die gewählte Palette mit dem Bild vergleichen</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Revert all manual edits to the palette</source>
        <translation>Alle Änderungen von Hand an der Palette verwerfen</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message numerus="yes">
        <source>Failed To Add File(s)</source>
        <translation>
            <numerusform>Datei nicht hinzugefügt</numerusform>
            <numerusform>Dateien nicht hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some/all of the selected filenames have already been added and have been ignored.</source>
        <translation>
            <numerusform>Eine ausgewählte Datei wurde bereits hinzugefügt und wird ignoriert.</numerusform>
            <numerusform>Einige oder alle der ausgewählten Dateien wurden bereits hinzugefügt und werden ignoriert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchSettingsForm</name>
    <message>
        <source>Vectorization Settings</source>
        <translation>Vektorisierungseinstellungen</translation>
    </message>
    <message>
        <source>%1 colors</source>
        <translation>%1 Farben</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Logo with blending</source>
        <translation>Logo mit weichen Kanten</translation>
    </message>
    <message>
        <source>Logo without blending</source>
        <translation>Logo ohne weiche Kanten</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>Niedrige Qualität</translation>
    </message>
    <message>
        <source>Medium quality</source>
        <translation>Mittlere Qualität</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Hohe Qualität</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Fixed palette</source>
        <translation>Feste Palette</translation>
    </message>
    <message>
        <source>Flexible palette</source>
        <translation>Flexible Palette</translation>
    </message>
    <message>
        <source>Number of Colors</source>
        <translation>Anzahl der Farben</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Preserve transparency</source>
        <translation>Transparenz erhalten</translation>
    </message>
    <message>
        <source>Flatten to white</source>
        <translation>Mit Weiß hinterlegen</translation>
    </message>
    <message>
        <source>Export Folder and File Format</source>
        <translation>Exportordner und Dateiformat</translation>
    </message>
    <message>
        <source>Export Folder:</source>
        <translation>Exportordner:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Export Format:</source>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>form label</comment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>BatchSummaryPage</name>
    <message>
        <source>Batch Processing Log</source>
        <translation>Protokoll der Stapelverarbeitung</translation>
    </message>
</context>
<context>
    <name>ContentManager</name>
    <message>
        <source>Load Image</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>wp_load_image.html</source>
        <translation>wp_load_image_de.html</translation>
    </message>
    <message>
        <source>Browse for Image</source>
        <translation>Bild suchen</translation>
    </message>
    <message>
        <source>Tip: try the recently used files and directories listed below.</source>
        <translation>Tipp: Nutzen Sie die unten aufgeführten zuletzt benutzten Bilder und Ordner.</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Image currently on clipboard shown to the left.</source>
        <translation>Links sehen Sie das aktuelle Bild aus der Zwischenablage.</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Process images in batch with the same settings.</source>
        <translation>Mehrere Bilder mit denselben Einstellungen umwandeln.</translation>
    </message>
    <message>
        <source>wp_load_batch.html</source>
        <translation>wp_load_batch_de.html</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Tip: select more than one file at a time.</source>
        <translation>Tipp: Wählen Sie mehrere Dateien auf einmal aus.</translation>
    </message>
    <message>
        <source>Batch Settings</source>
        <translation>Stapeleinstellungen</translation>
    </message>
    <message>
        <source>wp_batch_settings.html</source>
        <translation>wp_batch_settings_de.html</translation>
    </message>
    <message>
        <source>Batch Summary</source>
        <translation>Stapelbericht</translation>
    </message>
    <message>
        <source>wp_batch_summary.html</source>
        <translation>wp_batch_summary_de.html</translation>
    </message>
    <message>
        <source>Show Export Folder</source>
        <translation>Exportordner anzeigen</translation>
    </message>
    <message>
        <source>Wizard Mode</source>
        <translation>Assistentenmodus</translation>
    </message>
    <message>
        <source>wp_wizard_mode.html</source>
        <translation>wp_wizard_mode_de.html</translation>
    </message>
    <message>
        <source>Fully Automatic</source>
        <translation>Vollautomatisch</translation>
    </message>
    <message>
        <source>Single-click vectorization.</source>
        <translation>Vektorisierung mit einem Klick.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Simple multiple choice questions.</source>
        <translation>Einfache Multiple-Choice-Fragen.</translation>
    </message>
    <message>
        <source>Very similar to the web tool.</source>
        <translation>Fast wie das Online-Werkzeug.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Fine-tuned control.</source>
        <translation>Genaue Steuerung.</translation>
    </message>
    <message>
        <source>More complicated choices.</source>
        <translation>Anspruchsvollere Entscheidungen.</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>wp_image_type.html</source>
        <translation>wp_image_type_de.html</translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Was captured using a &lt;b&gt;camera&lt;/b&gt;.</source>
        <translation>Wurde mit einer &lt;b&gt;Kamera&lt;/b&gt; aufgenommen.</translation>
    </message>
    <message>
        <source>Logo &lt;u&gt;with&lt;/u&gt; Blended Edges</source>
        <translation>Logo &lt;u&gt;mit&lt;/u&gt; weichen Kanten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Anti-aliased&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Weiche Kanten&lt;/b&gt; durch Übergangspixel.</translation>
    </message>
    <message>
        <source>Most common category.</source>
        <translation>Die häufigste Kategorie.</translation>
    </message>
    <message>
        <source>Logo &lt;u&gt;without&lt;/u&gt; Blended Edges</source>
        <translation>Logo &lt;u&gt;ohne&lt;/u&gt; weiche Kanten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not&lt;/b&gt; anti-aliased.</source>
        <translation>&lt;b&gt;Ohne&lt;/b&gt; weiche Kanten.</translation>
    </message>
    <message>
        <source>Zoom in on edge to inspect.</source>
        <translation>Zoomen Sie zum Prüfen auf eine Kante.</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>wp_transparency.html</source>
        <translation>wp_transparency_de.html</translation>
    </message>
    <message>
        <source>Sometimes the borders of transparent regions are anti-aliased to a color, instead of to transparent.  It is then necessary to flatten the image to get good results.&lt;br&gt; &lt;b&gt;If a white outline shows up when hovering over &apos;Flatten to Custom Color&apos;, then the image should be flattened to white&lt;/b&gt;.  </source>
        <translation>Manchmal gehen die weichen Kanten transparenter Bereiche nicht in die Transparenz über, sondern in eine Farbe. Für ein gutes Ergebnis muss das Bild dann hinterlegt werden.&lt;br&gt; &lt;b&gt;Erscheint ein weißer Umriss, wenn Sie mit der Maus über „Mit eigener Farbe hinterlegen“ fahren, sollte das Bild mit Weiß hinterlegt werden&lt;/b&gt;.  </translation>
    </message>
    <message>
        <source>Leave Transparent</source>
        <translation>Transparent lassen</translation>
    </message>
    <message>
        <source>Suitable if image is anti-aliased to transparent.</source>
        <translation>Geeignet, wenn weiche Kanten in die Transparenz übergehen.</translation>
    </message>
    <message>
        <source>Typical of PNG images.</source>
        <translation>Typisch für PNG-Bilder.</translation>
    </message>
    <message>
        <source>Flatten to White</source>
        <translation>Mit Weiß hinterlegen</translation>
    </message>
    <message>
        <source>Suitable if the image was anti-aliased to &lt;b&gt;white&lt;/b&gt;.</source>
        <translation>Geeignet, wenn weiche Kanten in &lt;b&gt;Weiß&lt;/b&gt; übergehen.</translation>
    </message>
    <message>
        <source>Typical of GIF images.</source>
        <translation>Typisch für GIF-Bilder.</translation>
    </message>
    <message>
        <source>Flatten to Custom Color</source>
        <translation>Mit eigener Farbe hinterlegen</translation>
    </message>
    <message>
        <source>Suitable if the image was anti-aliased to some other color.</source>
        <translation>Geeignet, wenn weiche Kanten in eine andere Farbe übergehen.</translation>
    </message>
    <message>
        <source>Output Detail</source>
        <translation>Detailgrad</translation>
    </message>
    <message>
        <source>wp_photo_detail.html</source>
        <translation>wp_photo_detail_de.html</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>High fidelity.</source>
        <translation>Hohe Genauigkeit.</translation>
    </message>
    <message>
        <source>High complexity (larger file size, harder to edit).</source>
        <translation>Hohe Komplexität (größere Datei, schwerer zu bearbeiten).</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Medium fidelity.</source>
        <translation>Mittlere Genauigkeit.</translation>
    </message>
    <message>
        <source>Medium complexity.</source>
        <translation>Mittlere Komplexität.</translation>
    </message>
    <message>
        <source>This is usually &lt;b&gt;the best option&lt;/b&gt;.</source>
        <translation>Meist &lt;b&gt;die beste Wahl&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Low fidelity.</source>
        <translation>Geringe Genauigkeit.</translation>
    </message>
    <message>
        <source>Low complexity (small file size, easier to edit).</source>
        <translation>Geringe Komplexität (kleine Datei, leichter zu bearbeiten).</translation>
    </message>
    <message>
        <source>Input Quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>wp_logo_aa_quality.html</source>
        <translation>wp_logo_aa_quality_de.html</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;sharp&lt;/b&gt;.</source>
        <translation>Ist &lt;b&gt;scharf&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;not&lt;/b&gt; degraded.</source>
        <translation>Ist &lt;b&gt;nicht&lt;/b&gt; beeinträchtigt.</translation>
    </message>
    <message>
        <source>Has &lt;b&gt;no/few&lt;/b&gt; compression artifacts or other noise.</source>
        <translation>Hat &lt;b&gt;keine/wenige&lt;/b&gt; Kompressionsartefakte oder anderes Rauschen.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;somewhat&lt;/b&gt; degraded.</source>
        <translation>Ist &lt;b&gt;etwas&lt;/b&gt; beeinträchtigt.</translation>
    </message>
    <message>
        <source>Has &lt;b&gt;some&lt;/b&gt; compression artifacts or other noise.</source>
        <translation>Hat &lt;b&gt;einige&lt;/b&gt; Kompressionsartefakte oder anderes Rauschen.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;blurry&lt;/b&gt;.</source>
        <translation>Ist &lt;b&gt;unscharf&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;significantly&lt;/b&gt; degraded.</source>
        <translation>Ist &lt;b&gt;stark&lt;/b&gt; beeinträchtigt.</translation>
    </message>
    <message>
        <source>Has &lt;b&gt;a lot&lt;/b&gt; of compression artifacts or other noise.</source>
        <translation>Hat &lt;b&gt;viele&lt;/b&gt; Kompressionsartefakte oder anderes Rauschen.</translation>
    </message>
    <message>
        <source>wp_logo_quality.html</source>
        <translation>wp_logo_quality_de.html</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>wp_palette_mode.html</source>
        <translation>wp_palette_mode_de.html</translation>
    </message>
    <message>
        <source>Two Colors</source>
        <translation>Zwei Farben</translation>
    </message>
    <message>
        <source>Use only two colors.</source>
        <translation>Nur zwei Farben verwenden.</translation>
    </message>
    <message>
        <source>Fixed Colors</source>
        <translation>Feste Farben</translation>
    </message>
    <message>
        <source>Use only colors you specify.</source>
        <translation>Nur die von Ihnen festgelegten Farben verwenden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Can reduce errors&lt;/b&gt; from noise or blurriness.</source>
        <translation>&lt;b&gt;Kann Fehler verringern&lt;/b&gt; bei Rauschen oder Unschärfe.</translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation>Flexible Farben</translation>
    </message>
    <message>
        <source>Use all colors necessary.</source>
        <translation>Alle nötigen Farben verwenden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;May leave errors&lt;/b&gt; from noise or blurriness.</source>
        <translation>&lt;b&gt;Kann Fehler übrig lassen&lt;/b&gt; bei Rauschen oder Unschärfe.</translation>
    </message>
    <message>
        <source>Palette Selection</source>
        <translation>Palettenauswahl</translation>
    </message>
    <message>
        <source>wp_fixed_palette.html</source>
        <translation>wp_fixed_palette_de.html</translation>
    </message>
    <message>
        <source>Palette to use for vectorizing your image:</source>
        <translation>Palette für die Vektorisierung Ihres Bildes:</translation>
    </message>
    <message>
        <source>wp_adv_palette.html</source>
        <translation>wp_adv_palette_de.html</translation>
    </message>
    <message>
        <source>Image Segmentation</source>
        <translation>Bildsegmentierung</translation>
    </message>
    <message>
        <source>wp_adv_segment.html</source>
        <translation>wp_adv_segment_de.html</translation>
    </message>
    <message>
        <source>The segmentation is the crude partitioning of the image into pieces that are then smoothed to produce the final vector art.</source>
        <translation>Die Segmentierung ist die grobe Aufteilung des Bildes in Bereiche. Diese werden anschließend zur fertigen Vektorgrafik geglättet.</translation>
    </message>
    <message>
        <source>Edit Segmentation</source>
        <translation>Segmentierung bearbeiten</translation>
    </message>
    <message>
        <source>wp_segedit.html</source>
        <translation>wp_segedit_de.html</translation>
    </message>
    <message>
        <source>Path Smoothing</source>
        <translation>Pfadglättung</translation>
    </message>
    <message>
        <source>wp_contour_smoothing.html</source>
        <translation>wp_contour_smoothing_de.html</translation>
    </message>
    <message>
        <source>wp_single_save.html</source>
        <translation>wp_single_save_de.html</translation>
    </message>
    <message>
        <source>wp_adv_save.html</source>
        <translation>wp_adv_save_de.html</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Ergebnis exportieren</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Tip: try Drag and Drop below.</source>
        <translation>Tipp: Probieren Sie unten Ziehen und Ablegen aus.</translation>
    </message>
    <message>
        <source>Review Result</source>
        <translation>Ergebnis prüfen</translation>
    </message>
    <message>
        <source>wp_review.html</source>
        <translation>wp_review_de.html</translation>
    </message>
    <message>
        <source>Done Reviewing</source>
        <translation>Prüfung beendet</translation>
    </message>
    <message>
        <source>Click here to continue.</source>
        <translation>Hier klicken, um fortzufahren.</translation>
    </message>
    <message>
        <source>Skip this page next time by checking the box below.</source>
        <translation>Mit dem Kästchen unten überspringen Sie diese Seite beim nächsten Mal.</translation>
    </message>
    <message>
        <source>Export Bitmap</source>
        <translation>Bitmap exportieren</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>View export folder in the file manager.</source>
        <translation>Den Exportordner im Dateimanager anzeigen.</translation>
    </message>
    <message>
        <source>Shortcut: %1.</source>
        <translation>Tastenkürzel: %1.</translation>
    </message>
</context>
<context>
    <name>CustomBitmapExportWidget</name>
    <message>
        <source>Bitmap &amp;Export</source>
        <translation>Bitmap-&amp;Export</translation>
    </message>
    <message>
        <source>Br&amp;owse</source>
        <translation>D&amp;urchsuchen</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Export Size</source>
        <translation>Exportgröße</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation>Maßstab: </translation>
    </message>
    <message>
        <source>Use the zoom of the image view</source>
        <translation>Den Zoom der Bildansicht übernehmen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>CustomFileList</name>
    <message>
        <source>Files to process</source>
        <translation>Zu verarbeitende Dateien</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Auswahl entfernen</translation>
    </message>
</context>
<context>
    <name>CustomFlattenColorWidget</name>
    <message>
        <source>Eye Dropper</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>CustomHelpWidget</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>qrc:/Resources/table_of_contents.html</source>
        <translation>qrc:/Resources/table_of_contents_de.html</translation>
    </message>
    <message>
        <source>table_of_contents.html</source>
        <translation>table_of_contents_de.html</translation>
    </message>
    <message>
        <source>No help for this page yet</source>
        <translation>Für diese Seite gibt es noch keine Hilfe</translation>
    </message>
</context>
<context>
    <name>CustomPaletteListWidget</name>
    <message>
        <source>Add Additional Palette</source>
        <translation>Weitere Palette hinzufügen</translation>
    </message>
    <message>
        <source>Quick Palettes:</source>
        <translation>Schnellpaletten:</translation>
    </message>
</context>
<context>
    <name>CustomPaletteWidget</name>
    <message>
        <source>Select a color above to change it.
Click in image to set the color (ctrl-click to blend).</source>
        <translation>Wählen Sie oben eine Farbe, um sie zu ändern.
Klicken Sie ins Bild, um die Farbe zu setzen (Strg-Klick zum Mischen).</translation>
    </message>
</context>
<context>
    <name>CustomProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Wird abgebrochen</translation>
    </message>
</context>
<context>
    <name>DirBrowseAndOpenWidget</name>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Browse folders...</source>
        <translation>Ordner durchsuchen...</translation>
    </message>
</context>
<context>
    <name>DragResultWidget</name>
    <message>
        <source>Drag and Drop</source>
        <translation>Ziehen und Ablegen</translation>
    </message>
    <message>
        <source>Drag me</source>
        <translation>Mich ziehen</translation>
    </message>
    <message>
        <source>Minimize on drag</source>
        <translation>Beim Ziehen minimieren</translation>
    </message>
    <message>
        <source>Drag the result to another application,&#xa0;or
double-click to open in default viewer.</source>
        <translation>Ziehen Sie das Ergebnis in ein anderes Programm, oder doppelklicken Sie, um es im Standardbetrachter zu öffnen.</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Adobe Illustrator</source>
        <translation>Adobe Illustrator</translation>
    </message>
    <message>
        <source>Drawing Exchange Format</source>
        <translation>Drawing Exchange Format</translation>
    </message>
    <message>
        <source>Enhanced Meta Format</source>
        <translation>Enhanced Meta Format</translation>
    </message>
    <message>
        <source>Encapsulated PostScript</source>
        <translation>Encapsulated PostScript</translation>
    </message>
    <message>
        <source>Portable Document Format</source>
        <translation>Portable Document Format</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics</source>
        <translation>Scalable Vector Graphics</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group</source>
        <translation>Joint Photographic Experts Group</translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation>Portable Network Graphics</translation>
    </message>
    <message>
        <source>Tagged Image Format</source>
        <translation>Tagged Image Format</translation>
    </message>
</context>
<context>
    <name>ExportOptionsWidget</name>
    <message>
        <source>Export Options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source>Shape mode:</source>
        <translation>Formenmodus:</translation>
    </message>
    <message>
        <source>Stack shapes on top of each other</source>
        <translation>Formen übereinander stapeln</translation>
    </message>
    <message>
        <source>Place shapes in cut-outs in shapes below</source>
        <translation>Formen in Aussparungen darunter setzen</translation>
    </message>
    <message>
        <source>Place shapes in cut-outs and group by color</source>
        <translation>In Aussparungen, nach Farbe gruppiert</translation>
    </message>
    <message>
        <source>Stroking mode:</source>
        <translation>Konturmodus:</translation>
    </message>
    <message>
        <source>Stroke shape boundaries</source>
        <translation>Formgrenzen nachziehen</translation>
    </message>
    <message>
        <source>Do not stroke shape boundaries</source>
        <translation>Formgrenzen nicht nachziehen</translation>
    </message>
    <message>
        <source>DXF mode:</source>
        <translation>DXF-Modus:</translation>
    </message>
    <message>
        <source>Lines and spline curves</source>
        <translation>Linien und Splinekurven</translation>
    </message>
    <message>
        <source>Lines only, convert splines to fewer lines (smaller file)</source>
        <translation>Nur Linien, Splines in weniger Linien umwandeln (kleinere Datei)</translation>
    </message>
    <message>
        <source>Lines only, convert splines to more lines (larger file)</source>
        <translation>Nur Linien, Splines in mehr Linien umwandeln (größere Datei)</translation>
    </message>
</context>
<context>
    <name>FatalErrorHandler</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>FileNameAndFormatWidget</name>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
</context>
<context>
    <name>FileUtilities</name>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>FormatButton</name>
    <message>
        <source>Formats</source>
        <translation>Formate</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Application Language</source>
        <translation>Sprache des Programms</translation>
    </message>
</context>
<context>
    <name>LinkListWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;Keine Einträge in der Liste&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Forget the entries of this list</source>
        <translation>Die Einträge dieser Liste vergessen</translation>
    </message>
</context>
<context>
    <name>LuMainView</name>
    <message>
        <source>Drag and drop&lt;br&gt;your image here</source>
        <translation>Ziehen Sie Ihr Bild&lt;br&gt;hierher</translation>
    </message>
    <message>
        <source>Bitmap (B)</source>
        <translation>Bitmap (B)</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmente</translation>
    </message>
    <message>
        <source>Vector (V)</source>
        <translation>Vektor (V)</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Pfade</translation>
    </message>
    <message>
        <source>Very large images result in long processing times.  To avoid this, we highly recommend that large images be shrunk to a reasonable size.</source>
        <translation>Sehr große Bilder brauchen lange zur Verarbeitung. Wir empfehlen daher dringend, große Bilder auf eine vernünftige Größe zu verkleinern.</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Drag and drop&lt;br&gt;your images here</source>
        <translation>Ziehen Sie Ihre Bilder&lt;br&gt;hierher</translation>
    </message>
    <message>
        <source>Undo (Z)</source>
        <translation>Rückgängig (Z)</translation>
    </message>
    <message>
        <source>Redo (Y)</source>
        <translation>Wiederholen (Y)</translation>
    </message>
    <message>
        <source>Revert (T)</source>
        <translation>Verwerfen (T)</translation>
    </message>
    <message>
        <source>Pan (A)</source>
        <translation>Verschieben (A)</translation>
    </message>
    <message>
        <source>Zap (D)</source>
        <translation>Auflösen (D)</translation>
    </message>
    <message>
        <source>Fill (F)</source>
        <translation>Füllen (F)</translation>
    </message>
    <message>
        <source>Pencil (X)</source>
        <translation>Stift (X)</translation>
    </message>
    <message>
        <source>Color (C)</source>
        <translation>Farbe (C)</translation>
    </message>
</context>
<context>
    <name>LuQt</name>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Recent B&amp;asic Settings</source>
        <translation>Zuletzt benutzte &amp;einfache Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Saved Advanced Settings</source>
        <translation>&amp;Gespeicherte erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Failed To Open File</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Return to Start of Wizard?</source>
        <translation>Zum Anfang des Assistenten zurückkehren?</translation>
    </message>
    <message>
        <source>Images may only be added on the start page.

Would you like to return to the start page and add these images?</source>
        <translation>Bilder können nur auf der Startseite hinzugefügt werden.

Möchten Sie zur Startseite zurückkehren und diese Bilder hinzufügen?</translation>
    </message>
    <message numerus="yes">
        <source>Failed To Open File(s)</source>
        <translation>
            <numerusform>Datei konnte nicht geöffnet werden</numerusform>
            <numerusform>Dateien konnten nicht geöffnet werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File extension(s) not recognized.  Failed to open (some) file(s).</source>
        <translation>
            <numerusform>Dateiendung nicht erkannt.  Die Datei konnte nicht geöffnet werden.</numerusform>
            <numerusform>Dateiendungen nicht erkannt.  Diese Dateien konnten nicht geöffnet werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;The purpose of this page is to let you manually correct segmentation mistakes made by Lumetra. </source>
        <translation>&lt;p&gt;Auf dieser Seite können Sie Segmentierungsfehler von Lumetra von Hand korrigieren. </translation>
    </message>
    <message>
        <source>&lt;p&gt;Flip between the original &lt;i&gt;bitmap&lt;/i&gt;, the &lt;i&gt;segments&lt;/i&gt; and the &lt;i&gt;vector&lt;/i&gt; result to see where there are errors.</source>
        <translation>&lt;p&gt;Wechseln Sie zwischen der ursprünglichen &lt;i&gt;Bitmap&lt;/i&gt;, den &lt;i&gt;Segmenten&lt;/i&gt; und dem &lt;i&gt;Vektor&lt;/i&gt;-Ergebnis hin und her. So finden Sie die Fehler.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sometimes the finer details are not recovered automatically and you get a &lt;b&gt;pinching&lt;/b&gt; effect in the result. You need to edit the pixels so that the region you are interested in has a clear path.</source>
        <translation>&lt;p&gt;Manchmal werden feine Details nicht automatisch erkannt und im Ergebnis entsteht eine &lt;b&gt;Einschnürung&lt;/b&gt;. Bearbeiten Sie dann die Pixel so, dass der betreffende Bereich eine durchgehende Verbindung hat.</translation>
    </message>
    <message>
        <source>Sometimes there are remnants of anti-aliasing left in the segmentation. </source>
        <translation>Manchmal bleiben Reste weicher Kanten in der Segmentierung zurück. </translation>
    </message>
    <message>
        <source>The &lt;i&gt;Zap&lt;/i&gt; tool helps you here by &lt;b&gt;splitting a segment&lt;/b&gt; into pieces and merging these with the neighboring segments.</source>
        <translation>Hier hilft das Werkzeug &lt;i&gt;Auflösen&lt;/i&gt;: Es &lt;b&gt;zerlegt ein Segment&lt;/b&gt; in Stücke und verschmilzt diese mit den benachbarten Segmenten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Try it out!&lt;/b&gt; You can always &lt;i&gt;undo/reset&lt;/i&gt; your edits.</source>
        <translation>&lt;b&gt;Probieren Sie es aus!&lt;/b&gt; Sie können Ihre Änderungen jederzeit &lt;i&gt;rückgängig machen/verwerfen&lt;/i&gt;.</translation>
    </message>
    <message numerus="yes">
        <source>Overwrite Existing File(s)?</source>
        <translation>
            <numerusform>Vorhandene Datei überschreiben?</numerusform>
            <numerusform>Vorhandene Dateien überschreiben?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some file(s) already exist. How would you like to proceed?</source>
        <translation>
            <numerusform>Eine Datei ist bereits vorhanden. Wie möchten Sie fortfahren?</numerusform>
            <numerusform>Einige Dateien sind bereits vorhanden. Wie möchten Sie fortfahren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Will Flatten Image</source>
        <translation>Bild wird mit Weiß hinterlegt</translation>
    </message>
    <message>
        <source>Your result may contain transparency but your selected export format does not support transparency.

Please choose PNG for transparent bitmap output.</source>
        <translation>Ihr Ergebnis kann Transparenz enthalten. Das gewählte Exportformat unterstützt jedoch keine Transparenz.

Wählen Sie für eine transparente Bitmap bitte PNG.</translation>
    </message>
    <message>
        <source>Cannot Open Image While Processing</source>
        <translation>Während der Verarbeitung kann kein Bild geöffnet werden</translation>
    </message>
    <message>
        <source>You are currently processing another image.

If you wish to load a new image, please cancel the current job first.</source>
        <translation>Gerade wird ein anderes Bild verarbeitet.

Wenn Sie ein neues Bild laden möchten, brechen Sie bitte zuerst die laufende Verarbeitung ab.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Find Target Directory</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Made by Lumetra (%1).</source>
        <translation>Entwickelt von Lumetra (%1).</translation>
    </message>
    <message>
        <source>This program uses these libraries:</source>
        <translation>Dieses Programm verwendet folgende Bibliotheken:</translation>
    </message>
    <message>
        <source>ImageMagick, for reading images</source>
        <translation>ImageMagick, zum Lesen von Bildern</translation>
    </message>
    <message>
        <source>LAPACK with BLAS, for linear algebra</source>
        <translation>LAPACK mit BLAS, für lineare Algebra</translation>
    </message>
    <message>
        <source>ANN, for nearest-neighbour searches</source>
        <translation>ANN, für die Suche nach nächsten Nachbarn</translation>
    </message>
    <message>
        <source>Reset Everything</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure that you would like to reset all settings, saved configurations and most-recently-used lists to their factory defaults?</source>
        <translation>Möchten Sie wirklich alle Einstellungen, gespeicherten Konfigurationen und Listen zuletzt benutzter Elemente auf den Auslieferungszustand zurücksetzen?</translation>
    </message>
    <message>
        <source>&amp;Improve Result</source>
        <translation>Ergebnis &amp;verbessern</translation>
    </message>
    <message>
        <source>%1x%2 (%3 megapixel)  </source>
        <translation>%1x%2 (%3 Megapixel)  </translation>
    </message>
    <message>
        <source>Advanced  </source>
        <translation>Erweitert  </translation>
    </message>
    <message>
        <source>  &amp;Reset</source>
        <translation>  Zurück&amp;setzen</translation>
    </message>
    <message>
        <source>Sta&amp;rt Page</source>
        <translation>S&amp;tartseite</translation>
    </message>
    <message>
        <source>  &amp;Back</source>
        <translation>  &amp;Zurück</translation>
    </message>
    <message>
        <source>  Re&amp;vert</source>
        <translation>  &amp;Verwerfen</translation>
    </message>
    <message>
        <source>  &amp;Cancel</source>
        <translation>  &amp;Abbrechen</translation>
    </message>
    <message>
        <source> Cancelling</source>
        <translation> Wird abgebrochen</translation>
    </message>
    <message>
        <source>  &amp;Next</source>
        <translation>  &amp;Weiter</translation>
    </message>
    <message>
        <source> &amp;Update</source>
        <translation> &amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>This file already exists:

%1

Overwrite it?</source>
        <translation>Diese Datei ist bereits vorhanden:

%1

Überschreiben?</translation>
    </message>
    <message>
        <source>File extension not recognized.  Failed to open the file:
%1</source>
        <translation>Dateiendung nicht erkannt. Die Datei konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Basic: %1  </source>
        <translation>Einfach: %1  </translation>
    </message>
    <message>
        <source>Change Language?</source>
        <translation>Sprache wechseln?</translation>
    </message>
    <message>
        <source>Changing the language restarts the program: the images you have opened and any result you have not saved will be closed.

Change the language and restart now?</source>
        <translation>Beim Wechsel der Sprache startet das Programm neu: Die geöffneten Bilder und jedes nicht gespeicherte Ergebnis werden geschlossen.

Sprache jetzt wechseln und neu starten?</translation>
    </message>
</context>
<context>
    <name>MainModel</name>
    <message>
        <source>No Files To Process</source>
        <translation>Keine Dateien zu verarbeiten</translation>
    </message>
    <message>
        <source>There are no items in the list of files to process.  Please add files and try again.</source>
        <translation>Die Liste der zu verarbeitenden Dateien ist leer. Bitte fügen Sie Dateien hinzu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Some files would be overwritten.</source>
        <translation>Einige Dateien würden überschrieben.</translation>
    </message>
    <message>
        <source>Asking the user what to do...</source>
        <translation>Rückfrage beim Benutzer...</translation>
    </message>
    <message>
        <source>The user has decided to overwrite any existing files.</source>
        <translation>Der Benutzer hat sich für das Überschreiben vorhandener Dateien entschieden.</translation>
    </message>
    <message>
        <source>The user has decided to skip any files that would overwrite existing files.</source>
        <translation>Der Benutzer hat sich für das Überspringen der Dateien entschieden, die vorhandene Dateien überschreiben würden.</translation>
    </message>
    <message>
        <source>No Files To Process.</source>
        <translation>Keine Dateien zu verarbeiten.</translation>
    </message>
    <message>
        <source>None of the selected files can be processed.

Please allow overwriting, change the export directory, or add additional files.</source>
        <translation>Keine der ausgewählten Dateien kann verarbeitet werden.

Bitte erlauben Sie das Überschreiben, wählen Sie einen anderen Exportordner, oder fügen Sie weitere Dateien hinzu.</translation>
    </message>
    <message>
        <source>Using the following settings:</source>
        <translation>Verwendete Einstellungen:</translation>
    </message>
    <message>
        <source>Saved Advanced Settings</source>
        <translation>Gespeicherte erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Starting to process images...</source>
        <translation>Verarbeitung der Bilder beginnt...</translation>
    </message>
    <message>
        <source>Done processing images.</source>
        <translation>Verarbeitung der Bilder abgeschlossen.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>zu viele symbolische Links</translation>
    </message>
    <message>
        <source>empty file</source>
        <translation>leere Datei</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>too large for memory</source>
        <translation>zu groß für den Arbeitsspeicher</translation>
    </message>
    <message>
        <source>not a supported picture format</source>
        <translation>kein unterstütztes Bildformat</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>unvollständig</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>no pixels</source>
        <translation>keine Pixel</translation>
    </message>
    <message>
        <source>Failed To Open File</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>[From clipboard]</source>
        <translation>[Aus der Zwischenablage]</translation>
    </message>
    <message>
        <source>Your image is %1x%2 pixels. This is too large to be processed (due to available memory). Shrink the image to:</source>
        <translation>Ihr Bild hat %1x%2 Pixel. Das ist für die Verarbeitung zu groß (wegen des verfügbaren Arbeitsspeichers). Bild verkleinern auf:</translation>
    </message>
    <message>
        <source>Your image is %1x%2 pixels. Large images can take a long time to process. Shrink the image to:</source>
        <translation>Ihr Bild hat %1x%2 Pixel. Große Bilder brauchen lange zur Verarbeitung. Bild verkleinern auf:</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message>
        <source>%1x%2 (Recommended)</source>
        <translation>%1x%2 (empfohlen)</translation>
    </message>
    <message>
        <source>Failed To Shrink Image</source>
        <translation>Bild konnte nicht verkleinert werden</translation>
    </message>
    <message>
        <source>The image could not be shrunk; it keeps its size of %1x%2 pixels.</source>
        <translation>Das Bild konnte nicht verkleinert werden; es behält seine Größe von %1x%2 Pixeln.</translation>
    </message>
    <message>
        <source>Default Advanced Settings</source>
        <translation>Erweiterte Standardeinstellungen</translation>
    </message>
    <message>
        <source>Change Settings Label</source>
        <translation>Namen der Einstellungen ändern</translation>
    </message>
    <message>
        <source>Setting name:</source>
        <translation>Name der Einstellungen:</translation>
    </message>
    <message>
        <source>Overwrite Settings</source>
        <translation>Einstellungen überschreiben</translation>
    </message>
    <message>
        <source>Do you want to overwrite the previous &apos;%1&apos; settings?</source>
        <translation>Möchten Sie die bisherigen Einstellungen „%1“ überschreiben?</translation>
    </message>
    <message>
        <source>Delete Settings?</source>
        <translation>Einstellungen löschen?</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete &apos;%1&apos;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Failed To Save File</source>
        <translation>Datei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The result was not saved, because the file is the loaded image itself:</source>
        <translation>Das Ergebnis wurde nicht gespeichert, weil die Datei das geladene Bild selbst ist:</translation>
    </message>
    <message>
        <source>The image was not exported, because the file is the loaded image itself:</source>
        <translation>Das Bild wurde nicht exportiert, weil die Datei das geladene Bild selbst ist:</translation>
    </message>
    <message>
        <source>Cannot Save Vector Image While Processing</source>
        <translation>Während der Verarbeitung kann keine Vektorgrafik gespeichert werden</translation>
    </message>
    <message>
        <source>There is an active processing job.

If you wish to save a result, please cancel the current job first, or allow it to complete.</source>
        <translation>Gerade läuft eine Verarbeitung.

Wenn Sie ein Ergebnis speichern möchten, brechen Sie bitte zuerst die laufende Verarbeitung ab oder warten Sie, bis sie fertig ist.</translation>
    </message>
    <message>
        <source>Cannot Save Vector Image</source>
        <translation>Vektorgrafik kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>No Vectorized result is currently available.

If you wish to save a result, please complete a vectorization by following the vectorization wizard.</source>
        <translation>Zurzeit ist kein Vektorergebnis vorhanden.

Wenn Sie ein Ergebnis speichern möchten, führen Sie bitte zuerst mit dem Assistenten eine Vektorisierung durch.</translation>
    </message>
    <message>
        <source>Save Result As</source>
        <translation>Ergebnis speichern unter</translation>
    </message>
    <message>
        <source>Could not open file for writing:</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden:</translation>
    </message>
    <message>
        <source>Could not save the file:</source>
        <translation>Die Datei konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Could not write the image file:</source>
        <translation>Die Bilddatei konnte nicht geschrieben werden:</translation>
    </message>
    <message numerus="yes">
        <source>These files were not saved either:</source>
        <translation>
            <numerusform>Auch diese Datei wurde nicht gespeichert:</numerusform>
            <numerusform>Auch diese Dateien wurden nicht gespeichert:</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite Palette Edits?</source>
        <translation>Änderungen an der Palette überschreiben?</translation>
    </message>
    <message>
        <source>You have made changes to the palette. Are you sure you want to overwrite them?</source>
        <translation>Sie haben die Palette geändert. Möchten Sie diese Änderungen wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite Segmentation Edits?</source>
        <translation>Änderungen an der Segmentierung überschreiben?</translation>
    </message>
    <message>
        <source>You have made changes to the segmentation. Are you sure you want to overwrite them?</source>
        <translation>Sie haben die Segmentierung geändert. Möchten Sie diese Änderungen wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Classifying Image</source>
        <translation>Bild wird klassifiziert</translation>
    </message>
    <message>
        <source>Analyzing Image Colors</source>
        <translation>Bildfarben werden analysiert</translation>
    </message>
    <message>
        <source>Segmenting Image</source>
        <translation>Bild wird segmentiert</translation>
    </message>
    <message>
        <source>Smoothing Result</source>
        <translation>Ergebnis wird geglättet</translation>
    </message>
    <message>
        <source>Reducing Nodes</source>
        <translation>Knoten werden reduziert</translation>
    </message>
    <message>
        <source>Loading Image</source>
        <translation>Bild wird geladen</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>Unspecified error.</source>
        <translation>Nicht näher bestimmter Fehler.</translation>
    </message>
    <message>
        <source>The image could not be classified.</source>
        <translation>Das Bild konnte nicht klassifiziert werden.</translation>
    </message>
    <message>
        <source>The image colors could not be analyzed.</source>
        <translation>Die Bildfarben konnten nicht analysiert werden.</translation>
    </message>
    <message>
        <source>The image could not be segmented.</source>
        <translation>Das Bild konnte nicht segmentiert werden.</translation>
    </message>
    <message>
        <source>The result could not be smoothed.</source>
        <translation>Das Ergebnis konnte nicht geglättet werden.</translation>
    </message>
    <message>
        <source>The curves could not be fitted.</source>
        <translation>Die Kurven konnten nicht angepasst werden.</translation>
    </message>
    <message>
        <source>The task could not be completed.</source>
        <translation>Die Aufgabe konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The output file could not be opened for writing.</source>
        <translation>Die Ausgabedatei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>The engine stopped with an error.</source>
        <translation>Die Verarbeitung wurde mit einem Fehler beendet.</translation>
    </message>
    <message>
        <source>Task Failed</source>
        <translation>Aufgabe fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>no file extension</source>
        <translation>keine Dateiendung</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>unknown extension &apos;%1&apos;</source>
        <translation>unbekannte Dateiendung „%1“</translation>
    </message>
    <message>
        <source>Bitmap Too Large</source>
        <translation>Bitmap zu groß</translation>
    </message>
    <message>
        <source>The bitmap would be %1x%2 pixels, more than the available memory allows.

Please choose a smaller export size.</source>
        <translation>Die Bitmap hätte %1x%2 Pixel, mehr als der verfügbare Arbeitsspeicher zulässt.

Bitte wählen Sie eine kleinere Exportgröße.</translation>
    </message>
    <message>
        <source>Bitmap Filename: &apos;%1&apos;
Bitmap Directory: &apos;%2&apos;
Vector Filename: &apos;%3&apos;
Would Overwrite: true</source>
        <translation>Bitmap-Dateiname: &apos;%1&apos;
Bitmap-Ordner: &apos;%2&apos;
Vektor-Dateiname: &apos;%3&apos;
Würde überschreiben: ja</translation>
    </message>
    <message>
        <source>Bitmap Filename: &apos;%1&apos;
Bitmap Directory: &apos;%2&apos;
Vector Filename: &apos;%3&apos;
Would Overwrite: false</source>
        <translation>Bitmap-Dateiname: &apos;%1&apos;
Bitmap-Ordner: &apos;%2&apos;
Vektor-Dateiname: &apos;%3&apos;
Würde überschreiben: nein</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed, %3 skipped.</source>
        <translation>%1 umgewandelt, %2 fehlgeschlagen, %3 übersprungen.</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed.</source>
        <translation>%1 umgewandelt, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an image&apos;s file name: what failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>wider or taller than %1 pixels</source>
        <translation>breiter oder höher als %1 Pixel</translation>
    </message>
    <message>
        <source>Failed to open the file:
%1</source>
        <translation>Die Datei konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Failed to open the file:
%1
%2</source>
        <translation>Die Datei konnte nicht geöffnet werden:
%1
%2</translation>
    </message>
    <message>
        <source>Failed To Save File.</source>
        <translation>Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed To Save File. Reason: %1</source>
        <translation>Datei konnte nicht gespeichert werden. Grund: %1</translation>
    </message>
    <message>
        <source>Failed To Open File.</source>
        <translation>Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed To Open File. Reason: %1</source>
        <translation>Datei konnte nicht geöffnet werden. Grund: %1</translation>
    </message>
    <message>
        <source>empty image data</source>
        <translation>keine Bilddaten</translation>
    </message>
    <message>
        <source>the picture&apos;s size is beyond the decoding bound</source>
        <translation>die Bildgröße überschreitet die Grenze für das Dekodieren</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>No image was loaded.</source>
        <translation>Es wurde kein Bild geladen.</translation>
    </message>
    <message>
        <source>insufficient image data in file</source>
        <translation>zu wenige Bilddaten in der Datei</translation>
    </message>
    <message>
        <source>negative or zero image size</source>
        <translation>negative oder leere Bildgröße</translation>
    </message>
    <message>
        <source>improper image header</source>
        <translation>fehlerhafter Bildkopf</translation>
    </message>
    <message>
        <source>length and filesize do not match</source>
        <translation>Länge und Dateigröße stimmen nicht überein</translation>
    </message>
    <message>
        <source>Premature end of JPEG file</source>
        <translation>JPEG-Datei endet zu früh</translation>
    </message>
    <message>
        <source>JPEG datastream contains no image</source>
        <translation>der JPEG-Datenstrom enthält kein Bild</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, more than the %3 the decoding bound allows</source>
        <translation>%1 x %2 Pixel, mehr als die %3, die die Grenze für das Dekodieren erlaubt</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Palette search: colour count %1 is outside 1 .. %2</source>
        <translation>Palettensuche: Die Anzahl der Farben %1 liegt außerhalb von 1 .. %2</translation>
    </message>
    <message>
        <source>Palette search: no palette of %1 colours was found</source>
        <translation>Palettensuche: Es wurde keine Palette mit %1 Farben gefunden</translation>
    </message>
    <message>
        <source>No current vector result to write: Bezier fitting has not completed since the last change.</source>
        <translation>Kein aktuelles Vektorergebnis zum Schreiben: Die Kurven wurden seit der letzten Änderung nicht fertig angepasst.</translation>
    </message>
    <message>
        <source>Segmentation edits: the edited picture does not match the label map; edits not applied</source>
        <translation>Bearbeitung der Segmentierung: Das bearbeitete Bild passt nicht zur Segmentierung; die Änderungen wurden nicht übernommen</translation>
    </message>
    <message>
        <source>Image library: %1</source>
        <translation>Bildbibliothek: %1</translation>
    </message>
    <message>
        <source>The picture could not be reduced: %1</source>
        <translation>Das Bild konnte nicht verkleinert werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Starting batch processing of %n images...</source>
        <translation>
            <numerusform>Stapelverarbeitung von %n Bild wird gestartet...</numerusform>
            <numerusform>Stapelverarbeitung von %n Bildern wird gestartet...</numerusform>
        </translation>
    </message>
    <message>
        <source>Start time: %1</source>
        <translation>Startzeit: %1</translation>
    </message>
    <message>
        <source>Export directory: &apos;%1&apos;</source>
        <translation>Exportordner: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Image Category: %1</source>
        <translation>Bildtyp: %1</translation>
    </message>
    <message>
        <source>Image Quality: %1</source>
        <translation>Bildqualität: %1</translation>
    </message>
    <message>
        <source>Palette Mode: %1</source>
        <translation>Farbmodus: %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Anzahl der Farben: %1</translation>
    </message>
    <message>
        <source>Transparency Mode: %1</source>
        <translation>Transparenzmodus: %1</translation>
    </message>
    <message>
        <source>Converting &apos;%1&apos; to &apos;%2&apos;...</source>
        <translation>„%1“ wird in „%2“ umgewandelt...</translation>
    </message>
    <message>
        <source>End time: %1</source>
        <translation>Endzeit: %1</translation>
    </message>
    <message>
        <source>Elapsed time: %1</source>
        <translation>Benötigte Zeit: %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Speichern als %1</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Exportieren als %1</translation>
    </message>
</context>
<context>
    <name>MostRecentDirectoriesWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;Keine Einträge in der Liste&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
</context>
<context>
    <name>MostRecentFilesWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;Keine Einträge in der Liste&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Forget the recently used images</source>
        <translation>Die zuletzt benutzten Bilder vergessen</translation>
    </message>
</context>
<context>
    <name>NameOnlyFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
</context>
<context>
    <name>NoMemory</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Lumetra Ardwen has run out of memory and will now close.

You can either close other programs to try to free up more memory, or shrink your image before processing it to require less memory.</source>
        <translation>Lumetra Ardwen hat nicht mehr genügend Arbeitsspeicher und wird jetzt beendet.

Sie können andere Programme schließen, um Arbeitsspeicher freizugeben, oder Ihr Bild vor der Verarbeitung verkleinern, damit es weniger Speicher braucht.</translation>
    </message>
</context>
<context>
    <name>PathSmoothingPanel</name>
    <message>
        <source>Smoothness</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Less Smoothing</source>
        <translation>Weniger Glättung</translation>
    </message>
    <message>
        <source>More Smoothing</source>
        <translation>Mehr Glättung</translation>
    </message>
    <message>
        <source>Detect Sharp Corners</source>
        <translation>Scharfe Ecken erkennen</translation>
    </message>
    <message>
        <source>Produces crisper results for images containing shapes with sharp corners.</source>
        <translation>Liefert schärfere Ergebnisse bei Bildern mit Formen mit scharfen Ecken.</translation>
    </message>
    <message>
        <source>Anti-Aliasing Engine</source>
        <translation>Weiche Kanten</translation>
    </message>
    <message>
        <source>Enable the anti-aliasing engine if your image has blended edges (is anti-aliased). This has a big impact on the shapes produced.</source>
        <translation>Berücksichtigen Sie weiche Kanten, wenn Ihr Bild welche hat (Übergangspixel zwischen den Farben). Das wirkt sich stark auf die erzeugten Formen aus.</translation>
    </message>
    <message>
        <source>Use Anti-Aliasing Engine</source>
        <translation>Weiche Kanten berücksichtigen</translation>
    </message>
    <message>
        <source>Number of Nodes</source>
        <translation>Anzahl der Knoten</translation>
    </message>
    <message>
        <source>Bezier Curve Complexity</source>
        <translation>Komplexität der Bézierkurven</translation>
    </message>
    <message>
        <source>Fewer Nodes</source>
        <translation>Weniger Knoten</translation>
    </message>
    <message>
        <source>More Nodes</source>
        <translation>Mehr Knoten</translation>
    </message>
    <message>
        <source>Auto-Update</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Auto-Update Vectorization</source>
        <translation>Vektorisierung automatisch aktualisieren</translation>
    </message>
</context>
<context>
    <name>QuickSaveWidget</name>
    <message>
        <source>&amp;Quick Save</source>
        <translation>Sc&amp;hnellspeichern</translation>
    </message>
    <message>
        <source>Bro&amp;wse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>(Result saved)</source>
        <translation>(Ergebnis gespeichert)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Ungültiger Dateiname.</translation>
    </message>
    <message>
        <source>Filename is empty.  Please enter a valid filename.</source>
        <translation>Der Dateiname ist leer. Bitte geben Sie einen gültigen Dateinamen ein.</translation>
    </message>
    <message>
        <source>Directory Does Not Exist.</source>
        <translation>Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Directory does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Create directory?</source>
        <translation>Ordner anlegen?</translation>
    </message>
    <message>
        <source>Directory Not Created.</source>
        <translation>Ordner nicht angelegt.</translation>
    </message>
    <message>
        <source>Could not create the directory:</source>
        <translation>Der Ordner konnte nicht angelegt werden:</translation>
    </message>
    <message>
        <source>Cannot Overwrite Source File.</source>
        <translation>Quelldatei kann nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Export filename is the same as the source filename.  Please enter a different filename.</source>
        <translation>Der Exportdateiname ist derselbe wie der Name der Quelldatei. Bitte geben Sie einen anderen Dateinamen ein.</translation>
    </message>
    <message numerus="yes">
        <source>Overwrite Existing Files?</source>
        <translation>
            <numerusform>Vorhandene Datei überschreiben?</numerusform>
            <numerusform>Vorhandene Dateien überschreiben?</numerusform>
        </translation>
    </message>
    <message>
        <source>A filename cannot contain a folder.  Please choose the folder with Browse and enter the name alone.</source>
        <translation>Ein Dateiname darf keinen Ordner enthalten. Bitte wählen Sie den Ordner mit „Durchsuchen“ und geben Sie nur den Namen ein.</translation>
    </message>
    <message>
        <source>This file already exists:

%1

Overwrite?</source>
        <translation>Diese Datei ist bereits vorhanden:

%1

Überschreiben?</translation>
    </message>
    <message>
        <source>These files already exist:

%1

Overwrite?</source>
        <translation>Diese Dateien sind bereits vorhanden:

%1

Überschreiben?</translation>
    </message>
</context>
<context>
    <name>RecentDirectoriesBox</name>
    <message>
        <source>Recent &amp;Directories</source>
        <translation>Zuletzt benutzte &amp;Ordner</translation>
    </message>
</context>
<context>
    <name>ResultBoxes</name>
    <message>
        <source>Save Se&amp;ttings</source>
        <translation>E&amp;instellungen speichern</translation>
    </message>
</context>
<context>
    <name>ReviewPage</name>
    <message>
        <source>Skip this page next time</source>
        <translation>Diese Seite nächstes Mal überspringen</translation>
    </message>
    <message>
        <source>You can always get back to it from the Export Result page</source>
        <translation>Sie können jederzeit von der Seite „Ergebnis exportieren“ hierher zurückkehren</translation>
    </message>
</context>
<context>
    <name>SaveSettingsGroupBoxWidget</name>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Overwrite Settings</source>
        <translation>Einstellungen überschreiben</translation>
    </message>
    <message>
        <source>Do you want to overwrite the previous &apos;%1&apos; settings?</source>
        <translation>Möchten Sie die bisherigen Einstellungen „%1“ überschreiben?</translation>
    </message>
    <message>
        <source>Settings %1</source>
        <translation>Einstellungen %1</translation>
    </message>
</context>
<context>
    <name>SegmentationSettingsPanel</name>
    <message>
        <source>Complexity</source>
        <translation>Komplexität</translation>
    </message>
    <message>
        <source>Fewer Segments</source>
        <translation>Weniger Segmente</translation>
    </message>
    <message>
        <source>More Segments</source>
        <translation>Mehr Segmente</translation>
    </message>
    <message>
        <source>Minimum Number of Pixels</source>
        <translation>Mindestanzahl an Pixeln</translation>
    </message>
    <message>
        <source>Should normally be left at 0, since it can destroy details.</source>
        <translation>Sollte normalerweise auf 0 bleiben, da sonst Details verloren gehen können.</translation>
    </message>
    <message>
        <source>Minimum Number of Pixels:</source>
        <translation>Mindestanzahl an Pixeln:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Anti-Aliasing Artifact Rejection</source>
        <translation>Artefakte weicher Kanten unterdrücken</translation>
    </message>
    <message>
        <source>Anti-aliasing can lead to undesired segments between shapes. </source>
        <translation>Weiche Kanten können unerwünschte Segmente zwischen Formen erzeugen. </translation>
    </message>
    <message>
        <source>Artifact rejection removes such segments.</source>
        <translation>Die Artefaktunterdrückung entfernt solche Segmente.</translation>
    </message>
    <message>
        <source>Color Clustering</source>
        <translation>Farbbündelung</translation>
    </message>
    <message>
        <source>Makes similar colors identical, thereby using fewer colors.</source>
        <translation>Macht ähnliche Farben gleich und verwendet so weniger Farben.</translation>
    </message>
    <message>
        <source>Cluster Similar Colors</source>
        <translation>Ähnliche Farben bündeln</translation>
    </message>
    <message>
        <source>Auto-Update</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Auto-Update Segmentation</source>
        <translation>Segmentierung automatisch aktualisieren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Stark</translation>
    </message>
</context>
<context>
    <name>SettingsLineItemListWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;Keine Einträge in der Liste&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>SettingsLineItemWidget</name>
    <message>
        <source>Apply these settings and run all steps</source>
        <translation>Diese Einstellungen übernehmen und alle Schritte ausführen</translation>
    </message>
    <message>
        <source>Apply these settings and continue step by step</source>
        <translation>Diese Einstellungen übernehmen und Schritt für Schritt fortfahren</translation>
    </message>
    <message>
        <source>Rename these settings</source>
        <translation>Diese Einstellungen umbenennen</translation>
    </message>
    <message>
        <source>Delete these settings</source>
        <translation>Diese Einstellungen löschen</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Recent &amp;Images</source>
        <translation>Zuletzt benutzte &amp;Bilder</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Check for updates to the software</source>
        <translation>Nach Updates für das Programm suchen</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>About Lumetra Ardwen</source>
        <translation>Über Lumetra Ardwen</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>No image on
clipboard</source>
        <translation>Kein Bild in der
Zwischenablage</translation>
    </message>
    <message>
        <source>Image too large
to display</source>
        <translation>Bild zu groß
zur Anzeige</translation>
    </message>
</context>
<context>
    <name>TransparencyPage</name>
    <message>
        <source>Change Custom Color</source>
        <translation>Eigene Farbe ändern</translation>
    </message>
</context>
<context>
    <name>TroubleShootingList</name>
    <message>
        <source>Improve Result</source>
        <translation>Ergebnis verbessern</translation>
    </message>
    <message>
        <source>Spots between boundaries?</source>
        <translation>Flecken zwischen den Grenzen?</translation>
    </message>
    <message>
        <source>This can happen if your logo actually has blending along the boundaries.</source>
        <translation>Das kann passieren, wenn Ihr Logo an den Grenzen doch weiche Kanten hat.</translation>
    </message>
    <message>
        <source>With Blending</source>
        <translation>Mit weichen Kanten</translation>
    </message>
    <message>
        <source>Extremely jagged boundaries?</source>
        <translation>Sehr gezackte Grenzen?</translation>
    </message>
    <message>
        <source>This can happen if your logo actually lacks blending along the boundaries.</source>
        <translation>Das kann passieren, wenn Ihr Logo an den Grenzen doch keine weichen Kanten hat.</translation>
    </message>
    <message>
        <source>Without Blending</source>
        <translation>Ohne weiche Kanten</translation>
    </message>
    <message>
        <source>Scan or drawing?</source>
        <translation>Scan oder Zeichnung?</translation>
    </message>
    <message>
        <source>Try &apos;logo with blending&apos; and &apos;fixed colors&apos; if photo doesn&apos;t produce a good result.</source>
        <translation>Versuchen Sie &apos;Logo mit weichen Kanten&apos; und &apos;feste Farben&apos;, wenn &apos;Foto&apos; kein gutes Ergebnis liefert.</translation>
    </message>
    <message>
        <source>With Blending and Palette</source>
        <translation>Mit weichen Kanten und Palette</translation>
    </message>
    <message>
        <source>Jagged boundaries?</source>
        <translation>Gezackte Grenzen?</translation>
    </message>
    <message>
        <source>Choose a lower quality setting to get smoother boundaries.</source>
        <translation>Wählen Sie eine niedrigere Qualität für glattere Grenzen.</translation>
    </message>
    <message>
        <source>Smoother Boundaries (Medium)</source>
        <translation>Glattere Grenzen (Mittel)</translation>
    </message>
    <message>
        <source>Smoothest Boundaries (Low)</source>
        <translation>Glatteste Grenzen (Niedrig)</translation>
    </message>
    <message>
        <source>Noisy result?</source>
        <translation>Verrauschtes Ergebnis?</translation>
    </message>
    <message>
        <source>Is your result bumpy, irregular, or otherwise noisy?</source>
        <translation>Ist Ihr Ergebnis holprig, unregelmäßig oder sonst verrauscht?</translation>
    </message>
    <message>
        <source>Pick Colors</source>
        <translation>Farben wählen</translation>
    </message>
    <message>
        <source>Less Noise (Medium)</source>
        <translation>Weniger Rauschen (Mittel)</translation>
    </message>
    <message>
        <source>Least Noise (Low)</source>
        <translation>Am wenigsten Rauschen (Niedrig)</translation>
    </message>
    <message>
        <source>Missing colors?</source>
        <translation>Fehlende Farben?</translation>
    </message>
    <message>
        <source>Pick more colors for the palette or use Flexible Colors.</source>
        <translation>Wählen Sie mehr Farben für die Palette oder nehmen Sie flexible Farben.</translation>
    </message>
    <message>
        <source>Change Palette</source>
        <translation>Palette ändern</translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation>Flexible Farben</translation>
    </message>
    <message>
        <source>Details lost?</source>
        <translation>Details verloren?</translation>
    </message>
    <message>
        <source>Choose a higher quality setting to get more details.</source>
        <translation>Wählen Sie eine höhere Qualität für mehr Details.</translation>
    </message>
    <message>
        <source>Most Detail (High)</source>
        <translation>Die meisten Details (Hoch)</translation>
    </message>
    <message>
        <source>More Detail (Medium)</source>
        <translation>Mehr Details (Mittel)</translation>
    </message>
    <message>
        <source>Too much detail?</source>
        <translation>Zu viele Details?</translation>
    </message>
    <message>
        <source>Choose a lower level-of-detail setting to get fewer details.</source>
        <translation>Wählen Sie eine niedrigere Detailstufe für weniger Details.</translation>
    </message>
    <message>
        <source>Less Detail (Medium)</source>
        <translation>Weniger Details (Mittel)</translation>
    </message>
    <message>
        <source>Least Detail (Low)</source>
        <translation>Die wenigsten Details (Niedrig)</translation>
    </message>
    <message>
        <source>Small errors?</source>
        <translation>Kleine Fehler?</translation>
    </message>
    <message>
        <source>You can easily touch up small defects much faster here than editing the saved vector result.</source>
        <translation>Kleine Fehler bessern Sie hier viel schneller aus als im gespeicherten Vektorergebnis.</translation>
    </message>
    <message>
        <source>&amp;Edit Result</source>
        <translation>Ergebnis &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Pick fewer colors for the palette or choose a lower quality setting to suppress noise more.</source>
        <translation>Wählen Sie weniger Farben für die Palette oder eine niedrigere Qualität – so wird Rauschen stärker unterdrückt.</translation>
    </message>
    <message>
        <source>Pick fewer colors for the palette to suppress noise more.</source>
        <translation>Wählen Sie weniger Farben für die Palette – so wird Rauschen stärker unterdrückt.</translation>
    </message>
    <message>
        <source>Pick the colors to use or choose a lower quality setting to suppress noise more.</source>
        <translation>Wählen Sie die zu verwendenden Farben oder eine niedrigere Qualität – so wird Rauschen stärker unterdrückt.</translation>
    </message>
    <message>
        <source>Pick the colors to use to suppress noise more.</source>
        <translation>Wählen Sie die zu verwendenden Farben – so wird Rauschen stärker unterdrückt.</translation>
    </message>
</context>
<context>
    <name>VectorizationSettings</name>
    <message>
        <source>Photograph</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Anti-aliased logo</source>
        <translation>Logo mit weichen Kanten</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo ohne weiche Kanten</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>Zwei Farben</translation>
    </message>
    <message>
        <source>Fixed colors</source>
        <translation>Feste Farben</translation>
    </message>
    <message>
        <source>%1 colors</source>
        <translation>%1 Farben</translation>
    </message>
    <message>
        <source>Flexible colors</source>
        <translation>Flexible Farben</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Keine Kategorie</translation>
    </message>
    <message>
        <source>Logo with blending</source>
        <translation>Logo mit weichen Kanten</translation>
    </message>
    <message>
        <source>Logo without blending</source>
        <translation>Logo ohne weiche Kanten</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>No quality</source>
        <translation>Keine Qualität</translation>
    </message>
    <message>
        <source>No palette</source>
        <translation>Keine Palette</translation>
    </message>
    <message>
        <source>Fixed Palette</source>
        <translation>Feste Palette</translation>
    </message>
    <message>
        <source>Flexible Palette</source>
        <translation>Flexible Palette</translation>
    </message>
    <message>
        <source>No transparency mode</source>
        <translation>Kein Transparenzmodus</translation>
    </message>
    <message>
        <source>Preserve transparency</source>
        <translation>Transparenz erhalten</translation>
    </message>
    <message>
        <source>Flatten to white</source>
        <translation>Mit Weiß hinterlegen</translation>
    </message>
    <message>
        <source>Flatten to custom color</source>
        <translation>Mit eigener Farbe hinterlegen</translation>
    </message>
</context>
<context>
    <name>WizardButton</name>
    <message>
        <source>&lt;b&gt;Recommended&lt;/b&gt;</source>
        <translation>&lt;b&gt;Empfohlen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selected&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ausgewählt&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>Page Title</source>
        <translation>Seitentitel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Please select the best option:</source>
        <translation>Bitte wählen Sie die passende Option:</translation>
    </message>
</context>
<context>
    <name>WorkingPage</name>
    <message>
        <source>Processing image %1 of %2...</source>
        <translation>Bild %1 von %2 wird verarbeitet...</translation>
    </message>
</context>
</TS>
