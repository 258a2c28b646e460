<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AdvancedPalettePanel</name>
    <message>
        <source>Color Mode</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>Palette Generation</source>
        <translation>Generazione della tavolozza</translation>
    </message>
    <message>
        <source>Number of Colors:</source>
        <translation>Numero di colori:</translation>
    </message>
    <message>
        <source>Higher color sensitivity can resolve smaller color differences but is more prone to mistakes.</source>
        <translation>Una sensibilità al colore più alta distingue differenze di colore più piccole, ma sbaglia più facilmente.</translation>
    </message>
    <message>
        <source>Color Sensitivity:</source>
        <translation>Sensibilità al colore:</translation>
    </message>
    <message>
        <source>Enable the anti-aliasing engine if your image has blended edges (is anti-aliased). </source>
        <translation>Attivate il motore dei bordi sfumati se l&apos;immagine ha bordi sfumati (pixel di transizione tra i colori). </translation>
    </message>
    <message>
        <source>This has a big impact on the color detection.</source>
        <translation>Questo influisce molto sul rilevamento dei colori.</translation>
    </message>
    <message>
        <source>Use Anti-Aliasing Engine</source>
        <translation>Usa il motore dei bordi sfumati</translation>
    </message>
    <message>
        <source>Auto-Update Palette</source>
        <translation>Aggiorna la tavolozza automaticamente</translation>
    </message>
    <message>
        <source>Pick the Colors</source>
        <translation>Scegli i colori</translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation>Colori flessibili</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Palette Selection</source>
        <translation>Scelta della tavolozza</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Compare the chosen palette to the image</source>
        <translation>Confronta la tavolozza scelta con l&apos;immagine</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Revert all manual edits to the palette</source>
        <translation>Ripristina la tavolozza com&apos;era prima delle modifiche manuali</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message numerus="yes">
        <source>Failed To Add File(s)</source>
        <translation>
            <numerusform>Impossibile aggiungere il file</numerusform>
            <numerusform>Impossibile aggiungere i file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some/all of the selected filenames have already been added and have been ignored.</source>
        <translation>
            <numerusform>Un file selezionato era già stato aggiunto ed è stato ignorato.</numerusform>
            <numerusform>Alcuni o tutti i file selezionati erano già stati aggiunti e sono stati ignorati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchSettingsForm</name>
    <message>
        <source>Vectorization Settings</source>
        <translation>Impostazioni di vettorizzazione</translation>
    </message>
    <message>
        <source>%1 colors</source>
        <translation>%1 colori</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Logo with blending</source>
        <translation>Logo con bordi sfumati</translation>
    </message>
    <message>
        <source>Logo without blending</source>
        <translation>Logo senza bordi sfumati</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Qualità dell&apos;immagine</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>Qualità bassa</translation>
    </message>
    <message>
        <source>Medium quality</source>
        <translation>Qualità media</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Qualità alta</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>Fixed palette</source>
        <translation>Tavolozza fissa</translation>
    </message>
    <message>
        <source>Flexible palette</source>
        <translation>Tavolozza flessibile</translation>
    </message>
    <message>
        <source>Number of Colors</source>
        <translation>Numero di colori</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Preserve transparency</source>
        <translation>Conserva la trasparenza</translation>
    </message>
    <message>
        <source>Flatten to white</source>
        <translation>Appiattisci su bianco</translation>
    </message>
    <message>
        <source>Export Folder and File Format</source>
        <translation>Cartella di esportazione e formato del file</translation>
    </message>
    <message>
        <source>Export Folder:</source>
        <translation>Cartella di esportazione:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Export Format:</source>
        <translation>Formato di esportazione:</translation>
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
        <translation>Registro dell&apos;elaborazione in serie</translation>
    </message>
</context>
<context>
    <name>ContentManager</name>
    <message>
        <source>Load Image</source>
        <translation>Carica immagine</translation>
    </message>
    <message>
        <source>wp_load_image.html</source>
        <translation>wp_load_image_it.html</translation>
    </message>
    <message>
        <source>Browse for Image</source>
        <translation>Sfoglia per un&apos;immagine</translation>
    </message>
    <message>
        <source>Tip: try the recently used files and directories listed below.</source>
        <translation>Suggerimento: provate i file e le cartelle usati di recente elencati qui sotto.</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Incolla dagli appunti</translation>
    </message>
    <message>
        <source>Image currently on clipboard shown to the left.</source>
        <translation>L&apos;immagine presente negli appunti è mostrata a sinistra.</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Elaborazione in serie</translation>
    </message>
    <message>
        <source>Process images in batch with the same settings.</source>
        <translation>Elabora immagini in serie con le stesse impostazioni.</translation>
    </message>
    <message>
        <source>wp_load_batch.html</source>
        <translation>wp_load_batch_it.html</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <source>Tip: select more than one file at a time.</source>
        <translation>Suggerimento: selezionate più file alla volta.</translation>
    </message>
    <message>
        <source>Batch Settings</source>
        <translation>Impostazioni della serie</translation>
    </message>
    <message>
        <source>wp_batch_settings.html</source>
        <translation>wp_batch_settings_it.html</translation>
    </message>
    <message>
        <source>Batch Summary</source>
        <translation>Riepilogo della serie</translation>
    </message>
    <message>
        <source>wp_batch_summary.html</source>
        <translation>wp_batch_summary_it.html</translation>
    </message>
    <message>
        <source>Show Export Folder</source>
        <translation>Mostra cartella di esportazione</translation>
    </message>
    <message>
        <source>Wizard Mode</source>
        <translation>Modalità della procedura</translation>
    </message>
    <message>
        <source>wp_wizard_mode.html</source>
        <translation>wp_wizard_mode_it.html</translation>
    </message>
    <message>
        <source>Fully Automatic</source>
        <translation>Completamente automatico</translation>
    </message>
    <message>
        <source>Single-click vectorization.</source>
        <translation>Vettorizzazione con un solo clic.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Simple multiple choice questions.</source>
        <translation>Semplici domande a scelta multipla.</translation>
    </message>
    <message>
        <source>Very similar to the web tool.</source>
        <translation>Molto simile allo strumento web.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzata</translation>
    </message>
    <message>
        <source>Fine-tuned control.</source>
        <translation>Controllo preciso.</translation>
    </message>
    <message>
        <source>More complicated choices.</source>
        <translation>Scelte più complesse.</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>wp_image_type.html</source>
        <translation>wp_image_type_it.html</translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Was captured using a &lt;b&gt;camera&lt;/b&gt;.</source>
        <translation>Scattata con una &lt;b&gt;fotocamera&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Logo &lt;u&gt;with&lt;/u&gt; Blended Edges</source>
        <translation>Logo &lt;u&gt;con&lt;/u&gt; bordi sfumati</translation>
    </message>
    <message>
        <source>&lt;b&gt;Anti-aliased&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Bordi sfumati&lt;/b&gt; con pixel di transizione.</translation>
    </message>
    <message>
        <source>Most common category.</source>
        <translation>La categoria più comune.</translation>
    </message>
    <message>
        <source>Logo &lt;u&gt;without&lt;/u&gt; Blended Edges</source>
        <translation>Logo &lt;u&gt;senza&lt;/u&gt; bordi sfumati</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not&lt;/b&gt; anti-aliased.</source>
        <translation>&lt;b&gt;Senza&lt;/b&gt; bordi sfumati.</translation>
    </message>
    <message>
        <source>Zoom in on edge to inspect.</source>
        <translation>Ingrandite un bordo per controllare.</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>wp_transparency.html</source>
        <translation>wp_transparency_it.html</translation>
    </message>
    <message>
        <source>Sometimes the borders of transparent regions are anti-aliased to a color, instead of to transparent.  It is then necessary to flatten the image to get good results.&lt;br&gt; &lt;b&gt;If a white outline shows up when hovering over &apos;Flatten to Custom Color&apos;, then the image should be flattened to white&lt;/b&gt;.  </source>
        <translation>A volte i bordi delle aree trasparenti sono sfumati su un colore, anziché sulla trasparenza.  In quel caso occorre appiattire l&apos;immagine per ottenere buoni risultati.&lt;br&gt; &lt;b&gt;Se compare un contorno bianco quando il puntatore resta su «Appiattisci su un colore personalizzato», l&apos;immagine va appiattita su bianco&lt;/b&gt;.  </translation>
    </message>
    <message>
        <source>Leave Transparent</source>
        <translation>Lascia trasparente</translation>
    </message>
    <message>
        <source>Suitable if image is anti-aliased to transparent.</source>
        <translation>Adatto se l&apos;immagine è sfumata sulla trasparenza.</translation>
    </message>
    <message>
        <source>Typical of PNG images.</source>
        <translation>Tipico delle immagini PNG.</translation>
    </message>
    <message>
        <source>Flatten to White</source>
        <translation>Appiattisci su bianco</translation>
    </message>
    <message>
        <source>Suitable if the image was anti-aliased to &lt;b&gt;white&lt;/b&gt;.</source>
        <translation>Adatto se l&apos;immagine è stata sfumata sul &lt;b&gt;bianco&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Typical of GIF images.</source>
        <translation>Tipico delle immagini GIF.</translation>
    </message>
    <message>
        <source>Flatten to Custom Color</source>
        <translation>Appiattisci su un colore personalizzato</translation>
    </message>
    <message>
        <source>Suitable if the image was anti-aliased to some other color.</source>
        <translation>Adatto se l&apos;immagine è stata sfumata su un altro colore.</translation>
    </message>
    <message>
        <source>Output Detail</source>
        <translation>Livello di dettaglio</translation>
    </message>
    <message>
        <source>wp_photo_detail.html</source>
        <translation>wp_photo_detail_it.html</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>High fidelity.</source>
        <translation>Alta fedeltà.</translation>
    </message>
    <message>
        <source>High complexity (larger file size, harder to edit).</source>
        <translation>Alta complessità (file più grande, più difficile da modificare).</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Medium fidelity.</source>
        <translation>Media fedeltà.</translation>
    </message>
    <message>
        <source>Medium complexity.</source>
        <translation>Media complessità.</translation>
    </message>
    <message>
        <source>This is usually &lt;b&gt;the best option&lt;/b&gt;.</source>
        <translation>Di solito è &lt;b&gt;la scelta migliore&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Low fidelity.</source>
        <translation>Bassa fedeltà.</translation>
    </message>
    <message>
        <source>Low complexity (small file size, easier to edit).</source>
        <translation>Bassa complessità (file piccolo, più facile da modificare).</translation>
    </message>
    <message>
        <source>Input Quality</source>
        <translation>Qualità dell&apos;immagine</translation>
    </message>
    <message>
        <source>wp_logo_aa_quality.html</source>
        <translation>wp_logo_aa_quality_it.html</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;sharp&lt;/b&gt;.</source>
        <translation>È &lt;b&gt;nitida&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;not&lt;/b&gt; degraded.</source>
        <translation>&lt;b&gt;Non&lt;/b&gt; è degradata.</translation>
    </message>
    <message>
        <source>Has &lt;b&gt;no/few&lt;/b&gt; compression artifacts or other noise.</source>
        <translation>Ha &lt;b&gt;pochi o nessun&lt;/b&gt; artefatto di compressione o altro disturbo.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;somewhat&lt;/b&gt; degraded.</source>
        <translation>È &lt;b&gt;un po&apos;&lt;/b&gt; degradata.</translation>
    </message>
    <message>
        <source>Has &lt;b&gt;some&lt;/b&gt; compression artifacts or other noise.</source>
        <translation>Ha &lt;b&gt;alcuni&lt;/b&gt; artefatti di compressione o altri disturbi.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;blurry&lt;/b&gt;.</source>
        <translation>È &lt;b&gt;sfocata&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;significantly&lt;/b&gt; degraded.</source>
        <translation>È &lt;b&gt;molto&lt;/b&gt; degradata.</translation>
    </message>
    <message>
        <source>Has &lt;b&gt;a lot&lt;/b&gt; of compression artifacts or other noise.</source>
        <translation>Ha &lt;b&gt;molti&lt;/b&gt; artefatti di compressione o altri disturbi.</translation>
    </message>
    <message>
        <source>wp_logo_quality.html</source>
        <translation>wp_logo_quality_it.html</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>wp_palette_mode.html</source>
        <translation>wp_palette_mode_it.html</translation>
    </message>
    <message>
        <source>Two Colors</source>
        <translation>Due colori</translation>
    </message>
    <message>
        <source>Use only two colors.</source>
        <translation>Usa solo due colori.</translation>
    </message>
    <message>
        <source>Fixed Colors</source>
        <translation>Colori fissi</translation>
    </message>
    <message>
        <source>Use only colors you specify.</source>
        <translation>Usa solo i colori che scegliete voi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Can reduce errors&lt;/b&gt; from noise or blurriness.</source>
        <translation>&lt;b&gt;Può ridurre gli errori&lt;/b&gt; dovuti a disturbi o sfocature.</translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation>Colori flessibili</translation>
    </message>
    <message>
        <source>Use all colors necessary.</source>
        <translation>Usa tutti i colori necessari.</translation>
    </message>
    <message>
        <source>&lt;b&gt;May leave errors&lt;/b&gt; from noise or blurriness.</source>
        <translation>&lt;b&gt;Può lasciare errori&lt;/b&gt; dovuti a disturbi o sfocature.</translation>
    </message>
    <message>
        <source>Palette Selection</source>
        <translation>Scelta della tavolozza</translation>
    </message>
    <message>
        <source>wp_fixed_palette.html</source>
        <translation>wp_fixed_palette_it.html</translation>
    </message>
    <message>
        <source>Palette to use for vectorizing your image:</source>
        <translation>Tavolozza da usare per vettorizzare l&apos;immagine:</translation>
    </message>
    <message>
        <source>wp_adv_palette.html</source>
        <translation>wp_adv_palette_it.html</translation>
    </message>
    <message>
        <source>Image Segmentation</source>
        <translation>Segmentazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>wp_adv_segment.html</source>
        <translation>wp_adv_segment_it.html</translation>
    </message>
    <message>
        <source>The segmentation is the crude partitioning of the image into pieces that are then smoothed to produce the final vector art.</source>
        <translation>La segmentazione è la suddivisione approssimativa dell&apos;immagine in aree che vengono poi levigate per produrre la grafica vettoriale finale.</translation>
    </message>
    <message>
        <source>Edit Segmentation</source>
        <translation>Modifica segmentazione</translation>
    </message>
    <message>
        <source>wp_segedit.html</source>
        <translation>wp_segedit_it.html</translation>
    </message>
    <message>
        <source>Path Smoothing</source>
        <translation>Levigatura dei tracciati</translation>
    </message>
    <message>
        <source>wp_contour_smoothing.html</source>
        <translation>wp_contour_smoothing_it.html</translation>
    </message>
    <message>
        <source>wp_single_save.html</source>
        <translation>wp_single_save_it.html</translation>
    </message>
    <message>
        <source>wp_adv_save.html</source>
        <translation>wp_adv_save_it.html</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Esporta risultato</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Tip: try Drag and Drop below.</source>
        <translation>Suggerimento: provate Trascina e rilascia qui sotto.</translation>
    </message>
    <message>
        <source>Review Result</source>
        <translation>Verifica del risultato</translation>
    </message>
    <message>
        <source>wp_review.html</source>
        <translation>wp_review_it.html</translation>
    </message>
    <message>
        <source>Done Reviewing</source>
        <translation>Verifica completata</translation>
    </message>
    <message>
        <source>Click here to continue.</source>
        <translation>Fate clic qui per proseguire.</translation>
    </message>
    <message>
        <source>Skip this page next time by checking the box below.</source>
        <translation>Selezionate la casella qui sotto per saltare questa pagina la prossima volta.</translation>
    </message>
    <message>
        <source>Export Bitmap</source>
        <translation>Esportazione bitmap</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Elaborazione in corso</translation>
    </message>
    <message>
        <source>View export folder in the file manager.</source>
        <translation>Mostra la cartella di esportazione nel gestore dei file.</translation>
    </message>
    <message>
        <source>Shortcut: %1.</source>
        <translation>Scorciatoia: %1.</translation>
    </message>
</context>
<context>
    <name>CustomBitmapExportWidget</name>
    <message>
        <source>Bitmap &amp;Export</source>
        <translation>&amp;Esportazione bitmap</translation>
    </message>
    <message>
        <source>Br&amp;owse</source>
        <translation>S&amp;foglia</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Sal&amp;va</translation>
    </message>
    <message>
        <source>Export Size</source>
        <translation>Dimensione di esportazione</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation>Scala: </translation>
    </message>
    <message>
        <source>Use the zoom of the image view</source>
        <translation>Usa lo zoom della vista dell&apos;immagine</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>CustomFileList</name>
    <message>
        <source>Files to process</source>
        <translation>File da elaborare</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rimuovi tutti</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Rimuovi selezionati</translation>
    </message>
</context>
<context>
    <name>CustomFlattenColorWidget</name>
    <message>
        <source>Eye Dropper</source>
        <translation>Contagocce</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Scegli colore</translation>
    </message>
</context>
<context>
    <name>CustomHelpWidget</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>qrc:/Resources/table_of_contents.html</source>
        <translation>qrc:/Resources/table_of_contents_it.html</translation>
    </message>
    <message>
        <source>table_of_contents.html</source>
        <translation>table_of_contents_it.html</translation>
    </message>
    <message>
        <source>No help for this page yet</source>
        <translation>Nessuna guida per questa pagina per ora</translation>
    </message>
</context>
<context>
    <name>CustomPaletteListWidget</name>
    <message>
        <source>Add Additional Palette</source>
        <translation>Aggiungi un&apos;altra tavolozza</translation>
    </message>
    <message>
        <source>Quick Palettes:</source>
        <translation>Tavolozze rapide:</translation>
    </message>
</context>
<context>
    <name>CustomPaletteWidget</name>
    <message>
        <source>Select a color above to change it.
Click in image to set the color (ctrl-click to blend).</source>
        <translation>Selezionare qui sopra un colore per cambiarlo.
Fare clic nell&apos;immagine per impostare il colore (Ctrl-clic per mescolare).</translation>
    </message>
</context>
<context>
    <name>CustomProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Annullamento in corso</translation>
    </message>
</context>
<context>
    <name>DirBrowseAndOpenWidget</name>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Browse folders...</source>
        <translation>Sfoglia cartelle...</translation>
    </message>
</context>
<context>
    <name>DragResultWidget</name>
    <message>
        <source>Drag and Drop</source>
        <translation>Trascina e rilascia</translation>
    </message>
    <message>
        <source>Drag me</source>
        <translation>Trascinatemi</translation>
    </message>
    <message>
        <source>Minimize on drag</source>
        <translation>Riduci durante il trascinamento</translation>
    </message>
    <message>
        <source>Drag the result to another application,&#xa0;or
double-click to open in default viewer.</source>
        <translation>Trascinate il risultato in un altro programma, oppure fate doppio clic per aprirlo nel visualizzatore predefinito.</translation>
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
        <translation>Opzioni di esportazione</translation>
    </message>
    <message>
        <source>Shape mode:</source>
        <translation>Modalità forme:</translation>
    </message>
    <message>
        <source>Stack shapes on top of each other</source>
        <translation>Impila le forme l&apos;una sull&apos;altra</translation>
    </message>
    <message>
        <source>Place shapes in cut-outs in shapes below</source>
        <translation>Inserisci le forme in ritagli delle forme sottostanti</translation>
    </message>
    <message>
        <source>Place shapes in cut-outs and group by color</source>
        <translation>Inserisci le forme in ritagli e raggruppale per colore</translation>
    </message>
    <message>
        <source>Stroking mode:</source>
        <translation>Modalità contorno:</translation>
    </message>
    <message>
        <source>Stroke shape boundaries</source>
        <translation>Traccia i contorni delle forme</translation>
    </message>
    <message>
        <source>Do not stroke shape boundaries</source>
        <translation>Non tracciare i contorni delle forme</translation>
    </message>
    <message>
        <source>DXF mode:</source>
        <translation>Modalità DXF:</translation>
    </message>
    <message>
        <source>Lines and spline curves</source>
        <translation>Linee e curve spline</translation>
    </message>
    <message>
        <source>Lines only, convert splines to fewer lines (smaller file)</source>
        <translation>Solo linee, converti le spline in meno linee (file più piccolo)</translation>
    </message>
    <message>
        <source>Lines only, convert splines to more lines (larger file)</source>
        <translation>Solo linee, converti le spline in più linee (file più grande)</translation>
    </message>
</context>
<context>
    <name>FatalErrorHandler</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
</context>
<context>
    <name>FileNameAndFormatWidget</name>
    <message>
        <source>Filename:</source>
        <translation>Nome file:</translation>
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
        <translation>Formati</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Application Language</source>
        <translation>Lingua del programma</translation>
    </message>
</context>
<context>
    <name>LinkListWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;Nessun elemento nell&apos;elenco&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Forget the entries of this list</source>
        <translation>Dimentica le voci di questo elenco</translation>
    </message>
</context>
<context>
    <name>LuMainView</name>
    <message>
        <source>Drag and drop&lt;br&gt;your image here</source>
        <translation>Trascinate qui&lt;br&gt;la vostra immagine</translation>
    </message>
    <message>
        <source>Bitmap (B)</source>
        <translation>Bitmap (B)</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmenti</translation>
    </message>
    <message>
        <source>Vector (V)</source>
        <translation>Vettoriale (V)</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Tracciati</translation>
    </message>
    <message>
        <source>Very large images result in long processing times.  To avoid this, we highly recommend that large images be shrunk to a reasonable size.</source>
        <translation>Le immagini molto grandi richiedono lunghi tempi di elaborazione.  Per evitarlo, consigliamo vivamente di ridurre le immagini grandi a una dimensione ragionevole.</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Drag and drop&lt;br&gt;your images here</source>
        <translation>Trascinate qui&lt;br&gt;le vostre immagini</translation>
    </message>
    <message>
        <source>Undo (Z)</source>
        <translation>Annulla (Z)</translation>
    </message>
    <message>
        <source>Redo (Y)</source>
        <translation>Ripeti (Y)</translation>
    </message>
    <message>
        <source>Revert (T)</source>
        <translation>Ripristina (T)</translation>
    </message>
    <message>
        <source>Pan (A)</source>
        <translation>Sposta (A)</translation>
    </message>
    <message>
        <source>Zap (D)</source>
        <translation>Dissolvi (D)</translation>
    </message>
    <message>
        <source>Fill (F)</source>
        <translation>Riempi (F)</translation>
    </message>
    <message>
        <source>Pencil (X)</source>
        <translation>Matita (X)</translation>
    </message>
    <message>
        <source>Color (C)</source>
        <translation>Colore (C)</translation>
    </message>
</context>
<context>
    <name>LuQt</name>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Recent B&amp;asic Settings</source>
        <translation>Impostazioni di &amp;base recenti</translation>
    </message>
    <message>
        <source>&amp;Saved Advanced Settings</source>
        <translation>Impostazioni avanzate &amp;salvate</translation>
    </message>
    <message>
        <source>Failed To Open File</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Return to Start of Wizard?</source>
        <translation>Tornare all&apos;inizio della procedura?</translation>
    </message>
    <message>
        <source>Images may only be added on the start page.

Would you like to return to the start page and add these images?</source>
        <translation>Le immagini possono essere aggiunte solo nella pagina iniziale.

Volete tornare alla pagina iniziale e aggiungere queste immagini?</translation>
    </message>
    <message numerus="yes">
        <source>Failed To Open File(s)</source>
        <translation>
            <numerusform>Impossibile aprire il file</numerusform>
            <numerusform>Impossibile aprire i file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File extension(s) not recognized.  Failed to open (some) file(s).</source>
        <translation>
            <numerusform>Estensione del file non riconosciuta.  Impossibile aprire il file.</numerusform>
            <numerusform>Estensioni dei file non riconosciute.  Impossibile aprire questi file.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;The purpose of this page is to let you manually correct segmentation mistakes made by Lumetra. </source>
        <translation>&lt;p&gt;Questa pagina vi permette di correggere a mano gli errori di segmentazione commessi da Lumetra. </translation>
    </message>
    <message>
        <source>&lt;p&gt;Flip between the original &lt;i&gt;bitmap&lt;/i&gt;, the &lt;i&gt;segments&lt;/i&gt; and the &lt;i&gt;vector&lt;/i&gt; result to see where there are errors.</source>
        <translation>&lt;p&gt;Alternate la &lt;i&gt;bitmap&lt;/i&gt; originale, i &lt;i&gt;segmenti&lt;/i&gt; e il risultato &lt;i&gt;vettoriale&lt;/i&gt; per vedere dove ci sono errori.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sometimes the finer details are not recovered automatically and you get a &lt;b&gt;pinching&lt;/b&gt; effect in the result. You need to edit the pixels so that the region you are interested in has a clear path.</source>
        <translation>&lt;p&gt;A volte i dettagli più fini non vengono recuperati automaticamente e nel risultato compare un effetto di &lt;b&gt;strozzatura&lt;/b&gt;. Occorre ritoccare i pixel perché l&apos;area che vi interessa abbia un passaggio libero.</translation>
    </message>
    <message>
        <source>Sometimes there are remnants of anti-aliasing left in the segmentation. </source>
        <translation>A volte nella segmentazione restano residui di bordi sfumati. </translation>
    </message>
    <message>
        <source>The &lt;i&gt;Zap&lt;/i&gt; tool helps you here by &lt;b&gt;splitting a segment&lt;/b&gt; into pieces and merging these with the neighboring segments.</source>
        <translation>Lo strumento &lt;i&gt;Dissolvi&lt;/i&gt; vi aiuta &lt;b&gt;dividendo un segmento&lt;/b&gt; in pezzi e unendoli ai segmenti vicini.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Try it out!&lt;/b&gt; You can always &lt;i&gt;undo/reset&lt;/i&gt; your edits.</source>
        <translation>&lt;b&gt;Provate!&lt;/b&gt; Potete sempre &lt;i&gt;annullare o ripristinare&lt;/i&gt; i vostri ritocchi.</translation>
    </message>
    <message numerus="yes">
        <source>Overwrite Existing File(s)?</source>
        <translation>
            <numerusform>Sovrascrivere il file esistente?</numerusform>
            <numerusform>Sovrascrivere i file esistenti?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some file(s) already exist. How would you like to proceed?</source>
        <translation>
            <numerusform>Un file esiste già. Come volete procedere?</numerusform>
            <numerusform>Alcuni file esistono già. Come volete procedere?</numerusform>
        </translation>
    </message>
    <message>
        <source>Will Flatten Image</source>
        <translation>L&apos;immagine verrà appiattita</translation>
    </message>
    <message>
        <source>Your result may contain transparency but your selected export format does not support transparency.

Please choose PNG for transparent bitmap output.</source>
        <translation>Il risultato potrebbe contenere trasparenza ma il formato di esportazione scelto non la supporta.

Scegliete PNG per una bitmap con trasparenza.</translation>
    </message>
    <message>
        <source>Cannot Open Image While Processing</source>
        <translation>Impossibile aprire un&apos;immagine durante l&apos;elaborazione</translation>
    </message>
    <message>
        <source>You are currently processing another image.

If you wish to load a new image, please cancel the current job first.</source>
        <translation>È in corso l&apos;elaborazione di un&apos;altra immagine.

Per caricare una nuova immagine, annullate prima il lavoro in corso.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <source>Find Target Directory</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Made by Lumetra (%1).</source>
        <translation>Realizzato da Lumetra (%1).</translation>
    </message>
    <message>
        <source>This program uses these libraries:</source>
        <translation>Questo programma usa le seguenti librerie:</translation>
    </message>
    <message>
        <source>ImageMagick, for reading images</source>
        <translation>ImageMagick, per leggere le immagini</translation>
    </message>
    <message>
        <source>LAPACK with BLAS, for linear algebra</source>
        <translation>LAPACK con BLAS, per l&apos;algebra lineare</translation>
    </message>
    <message>
        <source>ANN, for nearest-neighbour searches</source>
        <translation>ANN, per la ricerca dei vicini più prossimi</translation>
    </message>
    <message>
        <source>Reset Everything</source>
        <translation>Reimposta tutto</translation>
    </message>
    <message>
        <source>Are you sure that you would like to reset all settings, saved configurations and most-recently-used lists to their factory defaults?</source>
        <translation>Volete davvero riportare tutte le impostazioni, le configurazioni salvate e gli elenchi degli elementi recenti ai valori predefiniti?</translation>
    </message>
    <message>
        <source>&amp;Improve Result</source>
        <translation>&amp;Migliora il risultato</translation>
    </message>
    <message>
        <source>%1x%2 (%3 megapixel)  </source>
        <translation>%1x%2 (%3 megapixel)  </translation>
    </message>
    <message>
        <source>Advanced  </source>
        <translation>Avanzata  </translation>
    </message>
    <message>
        <source>  &amp;Reset</source>
        <translation>  &amp;Reimposta</translation>
    </message>
    <message>
        <source>Sta&amp;rt Page</source>
        <translation>&amp;Pagina iniziale</translation>
    </message>
    <message>
        <source>  &amp;Back</source>
        <translation>  &amp;Indietro</translation>
    </message>
    <message>
        <source>  Re&amp;vert</source>
        <translation>  &amp;Ripristina</translation>
    </message>
    <message>
        <source>  &amp;Cancel</source>
        <translation>  A&amp;nnulla</translation>
    </message>
    <message>
        <source> Cancelling</source>
        <translation> Annullamento in corso</translation>
    </message>
    <message>
        <source>  &amp;Next</source>
        <translation>  &amp;Avanti</translation>
    </message>
    <message>
        <source> &amp;Update</source>
        <translation> A&amp;ggiorna</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Sovrascrivere il file esistente?</translation>
    </message>
    <message>
        <source>This file already exists:

%1

Overwrite it?</source>
        <translation>Questo file esiste già:

%1

Sovrascriverlo?</translation>
    </message>
    <message>
        <source>File extension not recognized.  Failed to open the file:
%1</source>
        <translation>Estensione del file non riconosciuta.  Impossibile aprire il file:
%1</translation>
    </message>
    <message>
        <source>Basic: %1  </source>
        <translation>Base: %1  </translation>
    </message>
    <message>
        <source>Change Language?</source>
        <translation>Cambiare lingua?</translation>
    </message>
    <message>
        <source>Changing the language restarts the program: the images you have opened and any result you have not saved will be closed.

Change the language and restart now?</source>
        <translation>Cambiando la lingua il programma si riavvia: le immagini aperte e i risultati non salvati verranno chiusi.

Cambiare la lingua e riavviare ora?</translation>
    </message>
</context>
<context>
    <name>MainModel</name>
    <message>
        <source>No Files To Process</source>
        <translation>Nessun file da elaborare</translation>
    </message>
    <message>
        <source>There are no items in the list of files to process.  Please add files and try again.</source>
        <translation>Nell&apos;elenco dei file da elaborare non ci sono elementi.  Aggiungete dei file e riprovate.</translation>
    </message>
    <message>
        <source>Some files would be overwritten.</source>
        <translation>Alcuni file verrebbero sovrascritti.</translation>
    </message>
    <message>
        <source>Asking the user what to do...</source>
        <translation>Richiesta all&apos;utente di come procedere...</translation>
    </message>
    <message>
        <source>The user has decided to overwrite any existing files.</source>
        <translation>L&apos;utente ha scelto di sovrascrivere i file esistenti.</translation>
    </message>
    <message>
        <source>The user has decided to skip any files that would overwrite existing files.</source>
        <translation>L&apos;utente ha scelto di saltare i file che sovrascriverebbero file esistenti.</translation>
    </message>
    <message>
        <source>No Files To Process.</source>
        <translation>Nessun file da elaborare.</translation>
    </message>
    <message>
        <source>None of the selected files can be processed.

Please allow overwriting, change the export directory, or add additional files.</source>
        <translation>Nessuno dei file selezionati può essere elaborato.

Consentite la sovrascrittura, cambiate la cartella di esportazione, oppure aggiungete altri file.</translation>
    </message>
    <message>
        <source>Using the following settings:</source>
        <translation>Impostazioni usate:</translation>
    </message>
    <message>
        <source>Saved Advanced Settings</source>
        <translation>Impostazioni avanzate salvate</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>Starting to process images...</source>
        <translation>Avvio dell&apos;elaborazione delle immagini...</translation>
    </message>
    <message>
        <source>Done processing images.</source>
        <translation>Elaborazione delle immagini terminata.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>cartella inesistente</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nome troppo lungo</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>troppi collegamenti simbolici</translation>
    </message>
    <message>
        <source>empty file</source>
        <translation>file vuoto</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>too large for memory</source>
        <translation>troppo grande per la memoria</translation>
    </message>
    <message>
        <source>not a supported picture format</source>
        <translation>formato di immagine non supportato</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>troncato</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danneggiato</translation>
    </message>
    <message>
        <source>no pixels</source>
        <translation>nessun pixel</translation>
    </message>
    <message>
        <source>Failed To Open File</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>[From clipboard]</source>
        <translation>[Dagli appunti]</translation>
    </message>
    <message>
        <source>Your image is %1x%2 pixels. This is too large to be processed (due to available memory). Shrink the image to:</source>
        <translation>L&apos;immagine misura %1x%2 pixel. È troppo grande per essere elaborata con la memoria disponibile. Ridurre l&apos;immagine a:</translation>
    </message>
    <message>
        <source>Your image is %1x%2 pixels. Large images can take a long time to process. Shrink the image to:</source>
        <translation>L&apos;immagine misura %1x%2 pixel. L&apos;elaborazione di immagini grandi può richiedere molto tempo. Ridurre l&apos;immagine a:</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Lascia invariata</translation>
    </message>
    <message>
        <source>%1x%2 (Recommended)</source>
        <translation>%1x%2 (consigliata)</translation>
    </message>
    <message>
        <source>Failed To Shrink Image</source>
        <translation>Impossibile ridurre l&apos;immagine</translation>
    </message>
    <message>
        <source>The image could not be shrunk; it keeps its size of %1x%2 pixels.</source>
        <translation>Non è stato possibile ridurre l&apos;immagine; mantiene la dimensione di %1x%2 pixel.</translation>
    </message>
    <message>
        <source>Default Advanced Settings</source>
        <translation>Impostazioni avanzate predefinite</translation>
    </message>
    <message>
        <source>Change Settings Label</source>
        <translation>Rinomina impostazioni</translation>
    </message>
    <message>
        <source>Setting name:</source>
        <translation>Nome delle impostazioni:</translation>
    </message>
    <message>
        <source>Overwrite Settings</source>
        <translation>Sovrascrivi impostazioni</translation>
    </message>
    <message>
        <source>Do you want to overwrite the previous &apos;%1&apos; settings?</source>
        <translation>Volete sovrascrivere le impostazioni «%1» esistenti?</translation>
    </message>
    <message>
        <source>Delete Settings?</source>
        <translation>Eliminare le impostazioni?</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete &apos;%1&apos;?</source>
        <translation>Volete davvero eliminare «%1»?</translation>
    </message>
    <message>
        <source>Failed To Save File</source>
        <translation>Impossibile salvare il file</translation>
    </message>
    <message>
        <source>The result was not saved, because the file is the loaded image itself:</source>
        <translation>Il risultato non è stato salvato, perché il file è l&apos;immagine caricata stessa:</translation>
    </message>
    <message>
        <source>The image was not exported, because the file is the loaded image itself:</source>
        <translation>L&apos;immagine non è stata esportata, perché il file è l&apos;immagine caricata stessa:</translation>
    </message>
    <message>
        <source>Cannot Save Vector Image While Processing</source>
        <translation>Impossibile salvare l&apos;immagine vettoriale durante l&apos;elaborazione</translation>
    </message>
    <message>
        <source>There is an active processing job.

If you wish to save a result, please cancel the current job first, or allow it to complete.</source>
        <translation>È in corso un&apos;elaborazione.

Per salvare un risultato, annullate prima il lavoro in corso, oppure attendete che termini.</translation>
    </message>
    <message>
        <source>Cannot Save Vector Image</source>
        <translation>Impossibile salvare l&apos;immagine vettoriale</translation>
    </message>
    <message>
        <source>No Vectorized result is currently available.

If you wish to save a result, please complete a vectorization by following the vectorization wizard.</source>
        <translation>Al momento non è disponibile alcun risultato vettorizzato.

Per salvare un risultato, completate una vettorizzazione seguendo la procedura guidata.</translation>
    </message>
    <message>
        <source>Save Result As</source>
        <translation>Salva risultato con nome</translation>
    </message>
    <message>
        <source>Could not open file for writing:</source>
        <translation>Impossibile aprire il file in scrittura:</translation>
    </message>
    <message>
        <source>Could not save the file:</source>
        <translation>Impossibile salvare il file:</translation>
    </message>
    <message>
        <source>Could not write the image file:</source>
        <translation>Impossibile scrivere il file immagine:</translation>
    </message>
    <message numerus="yes">
        <source>These files were not saved either:</source>
        <translation>
            <numerusform>Non è stato salvato nemmeno questo file:</numerusform>
            <numerusform>Non sono stati salvati nemmeno questi file:</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite Palette Edits?</source>
        <translation>Sovrascrivere le modifiche alla tavolozza?</translation>
    </message>
    <message>
        <source>You have made changes to the palette. Are you sure you want to overwrite them?</source>
        <translation>Avete modificato la tavolozza. Volete davvero sovrascrivere le modifiche?</translation>
    </message>
    <message>
        <source>Overwrite Segmentation Edits?</source>
        <translation>Sovrascrivere le modifiche alla segmentazione?</translation>
    </message>
    <message>
        <source>You have made changes to the segmentation. Are you sure you want to overwrite them?</source>
        <translation>Avete modificato la segmentazione. Volete davvero sovrascrivere le modifiche?</translation>
    </message>
    <message>
        <source>Classifying Image</source>
        <translation>Classificazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Analyzing Image Colors</source>
        <translation>Analisi dei colori dell&apos;immagine</translation>
    </message>
    <message>
        <source>Segmenting Image</source>
        <translation>Segmentazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Smoothing Result</source>
        <translation>Levigatura del risultato</translation>
    </message>
    <message>
        <source>Reducing Nodes</source>
        <translation>Riduzione dei nodi</translation>
    </message>
    <message>
        <source>Loading Image</source>
        <translation>Caricamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
    <message>
        <source>Unspecified error.</source>
        <translation>Errore non specificato.</translation>
    </message>
    <message>
        <source>The image could not be classified.</source>
        <translation>Non è stato possibile classificare l&apos;immagine.</translation>
    </message>
    <message>
        <source>The image colors could not be analyzed.</source>
        <translation>Non è stato possibile analizzare i colori dell&apos;immagine.</translation>
    </message>
    <message>
        <source>The image could not be segmented.</source>
        <translation>Non è stato possibile segmentare l&apos;immagine.</translation>
    </message>
    <message>
        <source>The result could not be smoothed.</source>
        <translation>Non è stato possibile levigare il risultato.</translation>
    </message>
    <message>
        <source>The curves could not be fitted.</source>
        <translation>Non è stato possibile adattare le curve.</translation>
    </message>
    <message>
        <source>The task could not be completed.</source>
        <translation>Non è stato possibile completare l&apos;operazione.</translation>
    </message>
    <message>
        <source>The output file could not be opened for writing.</source>
        <translation>Non è stato possibile aprire il file di destinazione in scrittura.</translation>
    </message>
    <message>
        <source>The engine stopped with an error.</source>
        <translation>Il motore si è fermato con un errore.</translation>
    </message>
    <message>
        <source>Task Failed</source>
        <translation>Operazione non riuscita</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>file system di sola lettura</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disco pieno</translation>
    </message>
    <message>
        <source>no file extension</source>
        <translation>nessuna estensione del file</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>scrittura non riuscita</translation>
    </message>
    <message>
        <source>unknown extension &apos;%1&apos;</source>
        <translation>estensione «%1» sconosciuta</translation>
    </message>
    <message>
        <source>Bitmap Too Large</source>
        <translation>Bitmap troppo grande</translation>
    </message>
    <message>
        <source>The bitmap would be %1x%2 pixels, more than the available memory allows.

Please choose a smaller export size.</source>
        <translation>La bitmap misurerebbe %1x%2 pixel, più di quanto consenta la memoria disponibile.

Scegliete una dimensione di esportazione più piccola.</translation>
    </message>
    <message>
        <source>Bitmap Filename: &apos;%1&apos;
Bitmap Directory: &apos;%2&apos;
Vector Filename: &apos;%3&apos;
Would Overwrite: true</source>
        <translation>Nome file bitmap: &apos;%1&apos;
Cartella bitmap: &apos;%2&apos;
Nome file vettoriale: &apos;%3&apos;
Sovrascriverebbe: sì</translation>
    </message>
    <message>
        <source>Bitmap Filename: &apos;%1&apos;
Bitmap Directory: &apos;%2&apos;
Vector Filename: &apos;%3&apos;
Would Overwrite: false</source>
        <translation>Nome file bitmap: &apos;%1&apos;
Cartella bitmap: &apos;%2&apos;
Nome file vettoriale: &apos;%3&apos;
Sovrascriverebbe: no</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed, %3 skipped.</source>
        <translation>Convertite: %1, non riuscite: %2, saltate: %3.</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed.</source>
        <translation>Convertite: %1, non riuscite: %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an image&apos;s file name: what failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>wider or taller than %1 pixels</source>
        <translation>con un lato di oltre %1 pixel</translation>
    </message>
    <message>
        <source>Failed to open the file:
%1</source>
        <translation>Impossibile aprire il file:
%1</translation>
    </message>
    <message>
        <source>Failed to open the file:
%1
%2</source>
        <translation>Impossibile aprire il file:
%1
%2</translation>
    </message>
    <message>
        <source>Failed To Save File.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message>
        <source>Failed To Save File. Reason: %1</source>
        <translation>Impossibile salvare il file. Motivo: %1</translation>
    </message>
    <message>
        <source>Failed To Open File.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>Failed To Open File. Reason: %1</source>
        <translation>Impossibile aprire il file. Motivo: %1</translation>
    </message>
    <message>
        <source>empty image data</source>
        <translation>dati dell&apos;immagine vuoti</translation>
    </message>
    <message>
        <source>the picture&apos;s size is beyond the decoding bound</source>
        <translation>la dimensione dell&apos;immagine supera il limite di decodifica</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>No image was loaded.</source>
        <translation>Nessuna immagine è stata caricata.</translation>
    </message>
    <message>
        <source>insufficient image data in file</source>
        <translation>dati dell&apos;immagine insufficienti nel file</translation>
    </message>
    <message>
        <source>negative or zero image size</source>
        <translation>dimensione dell&apos;immagine negativa o nulla</translation>
    </message>
    <message>
        <source>improper image header</source>
        <translation>intestazione dell&apos;immagine non valida</translation>
    </message>
    <message>
        <source>length and filesize do not match</source>
        <translation>lunghezza e dimensione del file non corrispondono</translation>
    </message>
    <message>
        <source>Premature end of JPEG file</source>
        <translation>fine prematura del file JPEG</translation>
    </message>
    <message>
        <source>JPEG datastream contains no image</source>
        <translation>il flusso di dati JPEG non contiene alcuna immagine</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixel</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, more than the %3 the decoding bound allows</source>
        <translation>%1 x %2 pixel, più dei %3 consentiti dal limite di decodifica</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>Palette search: colour count %1 is outside 1 .. %2</source>
        <translation>Ricerca della tavolozza: il numero di colori %1 è fuori da 1 .. %2</translation>
    </message>
    <message>
        <source>Palette search: no palette of %1 colours was found</source>
        <translation>Ricerca della tavolozza: non è stata trovata alcuna tavolozza di %1 colori</translation>
    </message>
    <message>
        <source>No current vector result to write: Bezier fitting has not completed since the last change.</source>
        <translation>Nessun risultato vettoriale aggiornato da scrivere: l&apos;adattamento delle curve non è stato completato dall&apos;ultima modifica.</translation>
    </message>
    <message>
        <source>Segmentation edits: the edited picture does not match the label map; edits not applied</source>
        <translation>Modifica della segmentazione: l&apos;immagine modificata non corrisponde alla segmentazione; le modifiche non sono state applicate</translation>
    </message>
    <message>
        <source>Image library: %1</source>
        <translation>Libreria di immagini: %1</translation>
    </message>
    <message>
        <source>The picture could not be reduced: %1</source>
        <translation>Non è stato possibile ridurre l&apos;immagine: %1</translation>
    </message>
    <message numerus="yes">
        <source>Starting batch processing of %n images...</source>
        <translation>
            <numerusform>Avvio dell&apos;elaborazione in serie di %n immagine...</numerusform>
            <numerusform>Avvio dell&apos;elaborazione in serie di %n immagini...</numerusform>
        </translation>
    </message>
    <message>
        <source>Start time: %1</source>
        <translation>Ora di inizio: %1</translation>
    </message>
    <message>
        <source>Export directory: &apos;%1&apos;</source>
        <translation>Cartella di esportazione: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Image Category: %1</source>
        <translation>Tipo di immagine: %1</translation>
    </message>
    <message>
        <source>Image Quality: %1</source>
        <translation>Qualità dell&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Palette Mode: %1</source>
        <translation>Modalità colore: %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Numero di colori: %1</translation>
    </message>
    <message>
        <source>Transparency Mode: %1</source>
        <translation>Modalità trasparenza: %1</translation>
    </message>
    <message>
        <source>Converting &apos;%1&apos; to &apos;%2&apos;...</source>
        <translation>Conversione di «%1» in «%2»...</translation>
    </message>
    <message>
        <source>End time: %1</source>
        <translation>Ora di fine: %1</translation>
    </message>
    <message>
        <source>Elapsed time: %1</source>
        <translation>Tempo trascorso: %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Salvataggio in %1</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Esportazione in %1</translation>
    </message>
</context>
<context>
    <name>MostRecentDirectoriesWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;Nessun elemento nell&apos;elenco&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
</context>
<context>
    <name>MostRecentFilesWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;Nessun elemento nell&apos;elenco&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Forget the recently used images</source>
        <translation>Dimentica le immagini usate di recente</translation>
    </message>
</context>
<context>
    <name>NameOnlyFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>File %1</translation>
    </message>
</context>
<context>
    <name>NoMemory</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>Lumetra Ardwen has run out of memory and will now close.

You can either close other programs to try to free up more memory, or shrink your image before processing it to require less memory.</source>
        <translation>Lumetra Ardwen ha esaurito la memoria e ora verrà chiuso.

Potete chiudere altri programmi per liberare memoria, oppure ridurre l&apos;immagine prima di elaborarla perché richieda meno memoria.</translation>
    </message>
</context>
<context>
    <name>PathSmoothingPanel</name>
    <message>
        <source>Smoothness</source>
        <translation>Levigatura</translation>
    </message>
    <message>
        <source>Less Smoothing</source>
        <translation>Meno levigatura</translation>
    </message>
    <message>
        <source>More Smoothing</source>
        <translation>Più levigatura</translation>
    </message>
    <message>
        <source>Detect Sharp Corners</source>
        <translation>Rileva gli angoli vivi</translation>
    </message>
    <message>
        <source>Produces crisper results for images containing shapes with sharp corners.</source>
        <translation>Dà risultati più netti per le immagini con forme ad angoli vivi.</translation>
    </message>
    <message>
        <source>Anti-Aliasing Engine</source>
        <translation>Motore dei bordi sfumati</translation>
    </message>
    <message>
        <source>Enable the anti-aliasing engine if your image has blended edges (is anti-aliased). This has a big impact on the shapes produced.</source>
        <translation>Attivate il motore dei bordi sfumati se l&apos;immagine ha bordi sfumati (pixel di transizione tra i colori). Questo influisce molto sulle forme prodotte.</translation>
    </message>
    <message>
        <source>Use Anti-Aliasing Engine</source>
        <translation>Usa il motore dei bordi sfumati</translation>
    </message>
    <message>
        <source>Number of Nodes</source>
        <translation>Numero di nodi</translation>
    </message>
    <message>
        <source>Bezier Curve Complexity</source>
        <translation>Complessità delle curve di Bézier</translation>
    </message>
    <message>
        <source>Fewer Nodes</source>
        <translation>Meno nodi</translation>
    </message>
    <message>
        <source>More Nodes</source>
        <translation>Più nodi</translation>
    </message>
    <message>
        <source>Auto-Update</source>
        <translation>Aggiornamento automatico</translation>
    </message>
    <message>
        <source>Auto-Update Vectorization</source>
        <translation>Aggiorna la vettorizzazione automaticamente</translation>
    </message>
</context>
<context>
    <name>QuickSaveWidget</name>
    <message>
        <source>&amp;Quick Save</source>
        <translation>Salvataggio &amp;rapido</translation>
    </message>
    <message>
        <source>Bro&amp;wse</source>
        <translation>Sf&amp;oglia</translation>
    </message>
    <message>
        <source>(Result saved)</source>
        <translation>(Risultato salvato)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Nome file non valido.</translation>
    </message>
    <message>
        <source>Filename is empty.  Please enter a valid filename.</source>
        <translation>Il nome del file è vuoto.  Inserite un nome valido.</translation>
    </message>
    <message>
        <source>Directory Does Not Exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>Directory does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>Create directory?</source>
        <translation>Creare la cartella?</translation>
    </message>
    <message>
        <source>Directory Not Created.</source>
        <translation>Cartella non creata.</translation>
    </message>
    <message>
        <source>Could not create the directory:</source>
        <translation>Impossibile creare la cartella:</translation>
    </message>
    <message>
        <source>Cannot Overwrite Source File.</source>
        <translation>Impossibile sovrascrivere il file di origine.</translation>
    </message>
    <message>
        <source>Export filename is the same as the source filename.  Please enter a different filename.</source>
        <translation>Il nome del file di esportazione coincide con quello del file di origine.  Inserite un nome diverso.</translation>
    </message>
    <message numerus="yes">
        <source>Overwrite Existing Files?</source>
        <translation>
            <numerusform>Sovrascrivere il file esistente?</numerusform>
            <numerusform>Sovrascrivere i file esistenti?</numerusform>
        </translation>
    </message>
    <message>
        <source>A filename cannot contain a folder.  Please choose the folder with Browse and enter the name alone.</source>
        <translation>Un nome di file non può contenere una cartella.  Scegliete la cartella con Sfoglia e inserite solo il nome.</translation>
    </message>
    <message>
        <source>This file already exists:

%1

Overwrite?</source>
        <translation>Questo file esiste già:

%1

Sovrascriverlo?</translation>
    </message>
    <message>
        <source>These files already exist:

%1

Overwrite?</source>
        <translation>Questi file esistono già:

%1

Sovrascriverli?</translation>
    </message>
</context>
<context>
    <name>RecentDirectoriesBox</name>
    <message>
        <source>Recent &amp;Directories</source>
        <translation>&amp;Cartelle recenti</translation>
    </message>
</context>
<context>
    <name>ResultBoxes</name>
    <message>
        <source>Save Se&amp;ttings</source>
        <translation>Salva impos&amp;tazioni</translation>
    </message>
</context>
<context>
    <name>ReviewPage</name>
    <message>
        <source>Skip this page next time</source>
        <translation>Salta questa pagina la prossima volta</translation>
    </message>
    <message>
        <source>You can always get back to it from the Export Result page</source>
        <translation>Potete sempre tornarci dalla pagina Esporta risultato</translation>
    </message>
</context>
<context>
    <name>SaveSettingsGroupBoxWidget</name>
    <message>
        <source>Name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Overwrite Settings</source>
        <translation>Sovrascrivi impostazioni</translation>
    </message>
    <message>
        <source>Do you want to overwrite the previous &apos;%1&apos; settings?</source>
        <translation>Volete sovrascrivere le impostazioni «%1» esistenti?</translation>
    </message>
    <message>
        <source>Settings %1</source>
        <translation>Impostazioni %1</translation>
    </message>
</context>
<context>
    <name>SegmentationSettingsPanel</name>
    <message>
        <source>Complexity</source>
        <translation>Complessità</translation>
    </message>
    <message>
        <source>Fewer Segments</source>
        <translation>Meno segmenti</translation>
    </message>
    <message>
        <source>More Segments</source>
        <translation>Più segmenti</translation>
    </message>
    <message>
        <source>Minimum Number of Pixels</source>
        <translation>Numero minimo di pixel</translation>
    </message>
    <message>
        <source>Should normally be left at 0, since it can destroy details.</source>
        <translation>Di norma va lasciato a 0, perché può distruggere dettagli.</translation>
    </message>
    <message>
        <source>Minimum Number of Pixels:</source>
        <translation>Numero minimo di pixel:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Anti-Aliasing Artifact Rejection</source>
        <translation>Eliminazione degli artefatti dei bordi sfumati</translation>
    </message>
    <message>
        <source>Anti-aliasing can lead to undesired segments between shapes. </source>
        <translation>I bordi sfumati possono creare segmenti indesiderati tra le forme. </translation>
    </message>
    <message>
        <source>Artifact rejection removes such segments.</source>
        <translation>L&apos;eliminazione degli artefatti rimuove questi segmenti.</translation>
    </message>
    <message>
        <source>Color Clustering</source>
        <translation>Raggruppamento dei colori</translation>
    </message>
    <message>
        <source>Makes similar colors identical, thereby using fewer colors.</source>
        <translation>Rende identici i colori simili e usa così meno colori.</translation>
    </message>
    <message>
        <source>Cluster Similar Colors</source>
        <translation>Raggruppa i colori simili</translation>
    </message>
    <message>
        <source>Auto-Update</source>
        <translation>Aggiornamento automatico</translation>
    </message>
    <message>
        <source>Auto-Update Segmentation</source>
        <translation>Aggiorna la segmentazione automaticamente</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderata</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Aggressiva</translation>
    </message>
</context>
<context>
    <name>SettingsLineItemListWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;Nessun elemento nell&apos;elenco&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>SettingsLineItemWidget</name>
    <message>
        <source>Apply these settings and run all steps</source>
        <translation>Applica queste impostazioni ed esegui tutti i passi</translation>
    </message>
    <message>
        <source>Apply these settings and continue step by step</source>
        <translation>Applica queste impostazioni e prosegui passo per passo</translation>
    </message>
    <message>
        <source>Rename these settings</source>
        <translation>Rinomina queste impostazioni</translation>
    </message>
    <message>
        <source>Delete these settings</source>
        <translation>Elimina queste impostazioni</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Recent &amp;Images</source>
        <translation>I&amp;mmagini recenti</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Check for updates to the software</source>
        <translation>Controlla se esistono aggiornamenti del programma</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>About Lumetra Ardwen</source>
        <translation>Informazioni su Lumetra Ardwen</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>No image on
clipboard</source>
        <translation>Nessuna immagine
negli appunti</translation>
    </message>
    <message>
        <source>Image too large
to display</source>
        <translation>Immagine troppo grande
per la visualizzazione</translation>
    </message>
</context>
<context>
    <name>TransparencyPage</name>
    <message>
        <source>Change Custom Color</source>
        <translation>Cambia colore personalizzato</translation>
    </message>
</context>
<context>
    <name>TroubleShootingList</name>
    <message>
        <source>Improve Result</source>
        <translation>Migliora il risultato</translation>
    </message>
    <message>
        <source>Spots between boundaries?</source>
        <translation>Macchie tra i contorni?</translation>
    </message>
    <message>
        <source>This can happen if your logo actually has blending along the boundaries.</source>
        <translation>Può succedere se il logo ha in realtà bordi sfumati.</translation>
    </message>
    <message>
        <source>With Blending</source>
        <translation>Con bordi sfumati</translation>
    </message>
    <message>
        <source>Extremely jagged boundaries?</source>
        <translation>Contorni molto frastagliati?</translation>
    </message>
    <message>
        <source>This can happen if your logo actually lacks blending along the boundaries.</source>
        <translation>Può succedere se il logo in realtà non ha bordi sfumati.</translation>
    </message>
    <message>
        <source>Without Blending</source>
        <translation>Senza bordi sfumati</translation>
    </message>
    <message>
        <source>Scan or drawing?</source>
        <translation>Scansione o disegno?</translation>
    </message>
    <message>
        <source>Try &apos;logo with blending&apos; and &apos;fixed colors&apos; if photo doesn&apos;t produce a good result.</source>
        <translation>Provate «logo con bordi sfumati» e «colori fissi» se «foto» non dà un buon risultato.</translation>
    </message>
    <message>
        <source>With Blending and Palette</source>
        <translation>Con bordi sfumati e tavolozza</translation>
    </message>
    <message>
        <source>Jagged boundaries?</source>
        <translation>Contorni frastagliati?</translation>
    </message>
    <message>
        <source>Choose a lower quality setting to get smoother boundaries.</source>
        <translation>Scegliete una qualità più bassa per contorni più levigati.</translation>
    </message>
    <message>
        <source>Smoother Boundaries (Medium)</source>
        <translation>Contorni più levigati (Media)</translation>
    </message>
    <message>
        <source>Smoothest Boundaries (Low)</source>
        <translation>Contorni il più levigati possibile (Bassa)</translation>
    </message>
    <message>
        <source>Noisy result?</source>
        <translation>Risultato rumoroso?</translation>
    </message>
    <message>
        <source>Is your result bumpy, irregular, or otherwise noisy?</source>
        <translation>Il risultato è irregolare, accidentato o comunque rumoroso?</translation>
    </message>
    <message>
        <source>Pick Colors</source>
        <translation>Scegli i colori</translation>
    </message>
    <message>
        <source>Less Noise (Medium)</source>
        <translation>Meno rumore (Media)</translation>
    </message>
    <message>
        <source>Least Noise (Low)</source>
        <translation>Rumore minimo (Bassa)</translation>
    </message>
    <message>
        <source>Missing colors?</source>
        <translation>Colori mancanti?</translation>
    </message>
    <message>
        <source>Pick more colors for the palette or use Flexible Colors.</source>
        <translation>Scegliete più colori per la tavolozza o usate i colori flessibili.</translation>
    </message>
    <message>
        <source>Change Palette</source>
        <translation>Cambia la tavolozza</translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation>Colori flessibili</translation>
    </message>
    <message>
        <source>Details lost?</source>
        <translation>Dettagli persi?</translation>
    </message>
    <message>
        <source>Choose a higher quality setting to get more details.</source>
        <translation>Scegliete una qualità più alta per più dettagli.</translation>
    </message>
    <message>
        <source>Most Detail (High)</source>
        <translation>Massimo dettaglio (Alta)</translation>
    </message>
    <message>
        <source>More Detail (Medium)</source>
        <translation>Più dettaglio (Media)</translation>
    </message>
    <message>
        <source>Too much detail?</source>
        <translation>Troppi dettagli?</translation>
    </message>
    <message>
        <source>Choose a lower level-of-detail setting to get fewer details.</source>
        <translation>Scegliete un livello di dettaglio più basso per meno dettagli.</translation>
    </message>
    <message>
        <source>Less Detail (Medium)</source>
        <translation>Meno dettaglio (Media)</translation>
    </message>
    <message>
        <source>Least Detail (Low)</source>
        <translation>Dettaglio minimo (Bassa)</translation>
    </message>
    <message>
        <source>Small errors?</source>
        <translation>Piccoli errori?</translation>
    </message>
    <message>
        <source>You can easily touch up small defects much faster here than editing the saved vector result.</source>
        <translation>Qui potete ritoccare piccoli difetti molto più in fretta che modificando il risultato vettoriale salvato.</translation>
    </message>
    <message>
        <source>&amp;Edit Result</source>
        <translation>&amp;Modifica il risultato</translation>
    </message>
    <message>
        <source>Pick fewer colors for the palette or choose a lower quality setting to suppress noise more.</source>
        <translation>Scegliete meno colori per la tavolozza o una qualità più bassa per sopprimere di più il rumore.</translation>
    </message>
    <message>
        <source>Pick fewer colors for the palette to suppress noise more.</source>
        <translation>Scegliete meno colori per la tavolozza per sopprimere di più il rumore.</translation>
    </message>
    <message>
        <source>Pick the colors to use or choose a lower quality setting to suppress noise more.</source>
        <translation>Scegliete i colori da usare o una qualità più bassa per sopprimere di più il rumore.</translation>
    </message>
    <message>
        <source>Pick the colors to use to suppress noise more.</source>
        <translation>Scegliete i colori da usare per sopprimere di più il rumore.</translation>
    </message>
</context>
<context>
    <name>VectorizationSettings</name>
    <message>
        <source>Photograph</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Anti-aliased logo</source>
        <translation>Logo con bordi sfumati</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo senza bordi sfumati</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>Due colori</translation>
    </message>
    <message>
        <source>Fixed colors</source>
        <translation>Colori fissi</translation>
    </message>
    <message>
        <source>%1 colors</source>
        <translation>%1 colori</translation>
    </message>
    <message>
        <source>Flexible colors</source>
        <translation>Colori flessibili</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Nessuna categoria</translation>
    </message>
    <message>
        <source>Logo with blending</source>
        <translation>Logo con bordi sfumati</translation>
    </message>
    <message>
        <source>Logo without blending</source>
        <translation>Logo senza bordi sfumati</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>No quality</source>
        <translation>Nessuna qualità</translation>
    </message>
    <message>
        <source>No palette</source>
        <translation>Nessuna tavolozza</translation>
    </message>
    <message>
        <source>Fixed Palette</source>
        <translation>Tavolozza fissa</translation>
    </message>
    <message>
        <source>Flexible Palette</source>
        <translation>Tavolozza flessibile</translation>
    </message>
    <message>
        <source>No transparency mode</source>
        <translation>Nessuna modalità di trasparenza</translation>
    </message>
    <message>
        <source>Preserve transparency</source>
        <translation>Conserva la trasparenza</translation>
    </message>
    <message>
        <source>Flatten to white</source>
        <translation>Appiattisci su bianco</translation>
    </message>
    <message>
        <source>Flatten to custom color</source>
        <translation>Appiattisci su un colore personalizzato</translation>
    </message>
</context>
<context>
    <name>WizardButton</name>
    <message>
        <source>&lt;b&gt;Recommended&lt;/b&gt;</source>
        <translation>&lt;b&gt;Consigliato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selected&lt;/b&gt;</source>
        <translation>&lt;b&gt;Selezionato&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>Page Title</source>
        <translation>Titolo della pagina</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Please select the best option:</source>
        <translation>Scegliete l&apos;opzione migliore:</translation>
    </message>
</context>
<context>
    <name>WorkingPage</name>
    <message>
        <source>Processing image %1 of %2...</source>
        <translation>Elaborazione dell&apos;immagine %1 di %2...</translation>
    </message>
</context>
</TS>
