<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdvancedPalettePanel</name>
    <message>
        <source>Color Mode</source>
        <translation>Mode de couleur</translation>
    </message>
    <message>
        <source>Palette Generation</source>
        <translation>Génération de la palette</translation>
    </message>
    <message>
        <source>Number of Colors:</source>
        <translation>Nombre de couleurs&#xa0;:</translation>
    </message>
    <message>
        <source>Higher color sensitivity can resolve smaller color differences but is more prone to mistakes.</source>
        <translation>Une sensibilité aux couleurs plus élevée distingue des écarts de couleur plus faibles, mais se trompe plus facilement.</translation>
    </message>
    <message>
        <source>Color Sensitivity:</source>
        <translation>Sensibilité aux couleurs&#xa0;:</translation>
    </message>
    <message>
        <source>Enable the anti-aliasing engine if your image has blended edges (is anti-aliased). </source>
        <translation>Activez le moteur des bords adoucis si votre image a des bords adoucis (des pixels de transition entre les couleurs). </translation>
    </message>
    <message>
        <source>This has a big impact on the color detection.</source>
        <translation>Cela influe beaucoup sur la détection des couleurs.</translation>
    </message>
    <message>
        <source>Use Anti-Aliasing Engine</source>
        <translation>Utiliser le moteur des bords adoucis</translation>
    </message>
    <message>
        <source>Auto-Update Palette</source>
        <translation>Mettre à jour la palette automatiquement</translation>
    </message>
    <message>
        <source>Pick the Colors</source>
        <translation>Choisir les couleurs</translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation>Couleurs libres</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Palette Selection</source>
        <translation>Choix de la palette</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Compare the chosen palette to the image</source>
        <translation>Comparer la palette choisie à l&apos;image</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Revert all manual edits to the palette</source>
        <translation>Restaurer la palette d&apos;avant les modifications manuelles</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message numerus="yes">
        <source>Failed To Add File(s)</source>
        <translation>
            <numerusform>Impossible d&apos;ajouter le fichier</numerusform>
            <numerusform>Impossible d&apos;ajouter les fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some/all of the selected filenames have already been added and have been ignored.</source>
        <translation>
            <numerusform>Un fichier sélectionné figurait déjà dans la liste et a été ignoré.</numerusform>
            <numerusform>Une partie ou la totalité des fichiers sélectionnés figurait déjà dans la liste et a été ignorée.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchSettingsForm</name>
    <message>
        <source>Vectorization Settings</source>
        <translation>Réglages de vectorisation</translation>
    </message>
    <message>
        <source>%1 colors</source>
        <translation>%1 couleurs</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation>Photographie</translation>
    </message>
    <message>
        <source>Logo with blending</source>
        <translation>Logo aux bords adoucis</translation>
    </message>
    <message>
        <source>Logo without blending</source>
        <translation>Logo sans bords adoucis</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Qualité de l&apos;image</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>Qualité faible</translation>
    </message>
    <message>
        <source>Medium quality</source>
        <translation>Qualité moyenne</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Qualité élevée</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mode de couleur</translation>
    </message>
    <message>
        <source>Fixed palette</source>
        <translation>Palette fixe</translation>
    </message>
    <message>
        <source>Flexible palette</source>
        <translation>Palette libre</translation>
    </message>
    <message>
        <source>Number of Colors</source>
        <translation>Nombre de couleurs</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Preserve transparency</source>
        <translation>Conserver la transparence</translation>
    </message>
    <message>
        <source>Flatten to white</source>
        <translation>Aplatir sur du blanc</translation>
    </message>
    <message>
        <source>Export Folder and File Format</source>
        <translation>Dossier d&apos;exportation et format de fichier</translation>
    </message>
    <message>
        <source>Export Folder:</source>
        <translation>Dossier d&apos;exportation&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Export Format:</source>
        <translation>Format d&apos;exportation&#xa0;:</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>form label</comment>
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>BatchSummaryPage</name>
    <message>
        <source>Batch Processing Log</source>
        <translation>Journal du traitement par lots</translation>
    </message>
</context>
<context>
    <name>ContentManager</name>
    <message>
        <source>Load Image</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>wp_load_image.html</source>
        <translation>wp_load_image_fr.html</translation>
    </message>
    <message>
        <source>Browse for Image</source>
        <translation>Parcourir pour trouver une image</translation>
    </message>
    <message>
        <source>Tip: try the recently used files and directories listed below.</source>
        <translation>Astuce&#xa0;: essayez les images et dossiers récents ci-dessous.</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Image currently on clipboard shown to the left.</source>
        <translation>L&apos;image du presse-papiers est affichée à gauche.</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Process images in batch with the same settings.</source>
        <translation>Traiter des images par lots avec les mêmes réglages.</translation>
    </message>
    <message>
        <source>wp_load_batch.html</source>
        <translation>wp_load_batch_fr.html</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Tip: select more than one file at a time.</source>
        <translation>Astuce&#xa0;: sélectionnez plusieurs fichiers à la fois.</translation>
    </message>
    <message>
        <source>Batch Settings</source>
        <translation>Réglages du lot</translation>
    </message>
    <message>
        <source>wp_batch_settings.html</source>
        <translation>wp_batch_settings_fr.html</translation>
    </message>
    <message>
        <source>Batch Summary</source>
        <translation>Bilan du lot</translation>
    </message>
    <message>
        <source>wp_batch_summary.html</source>
        <translation>wp_batch_summary_fr.html</translation>
    </message>
    <message>
        <source>Show Export Folder</source>
        <translation>Afficher le dossier d&apos;exportation</translation>
    </message>
    <message>
        <source>Wizard Mode</source>
        <translation>Mode de l&apos;assistant</translation>
    </message>
    <message>
        <source>wp_wizard_mode.html</source>
        <translation>wp_wizard_mode_fr.html</translation>
    </message>
    <message>
        <source>Fully Automatic</source>
        <translation>Entièrement automatique</translation>
    </message>
    <message>
        <source>Single-click vectorization.</source>
        <translation>Vectorisation en un seul clic.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Simple multiple choice questions.</source>
        <translation>Questions simples à choix multiple.</translation>
    </message>
    <message>
        <source>Very similar to the web tool.</source>
        <translation>Très proche de l&apos;outil en ligne.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Fine-tuned control.</source>
        <translation>Contrôle précis de chaque étape.</translation>
    </message>
    <message>
        <source>More complicated choices.</source>
        <translation>Choix plus complexes.</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>wp_image_type.html</source>
        <translation>wp_image_type_fr.html</translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation>Photographie</translation>
    </message>
    <message>
        <source>Was captured using a &lt;b&gt;camera&lt;/b&gt;.</source>
        <translation>Prise avec un &lt;b&gt;appareil photo&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Logo &lt;u&gt;with&lt;/u&gt; Blended Edges</source>
        <translation>Logo &lt;u&gt;aux&lt;/u&gt; bords adoucis</translation>
    </message>
    <message>
        <source>&lt;b&gt;Anti-aliased&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Bords adoucis&lt;/b&gt; par des pixels de transition.</translation>
    </message>
    <message>
        <source>Most common category.</source>
        <translation>Le cas le plus courant.</translation>
    </message>
    <message>
        <source>Logo &lt;u&gt;without&lt;/u&gt; Blended Edges</source>
        <translation>Logo &lt;u&gt;sans&lt;/u&gt; bords adoucis</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not&lt;/b&gt; anti-aliased.</source>
        <translation>&lt;b&gt;Sans&lt;/b&gt; bords adoucis.</translation>
    </message>
    <message>
        <source>Zoom in on edge to inspect.</source>
        <translation>Zoomez sur un bord pour vérifier.</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>wp_transparency.html</source>
        <translation>wp_transparency_fr.html</translation>
    </message>
    <message>
        <source>Sometimes the borders of transparent regions are anti-aliased to a color, instead of to transparent.  It is then necessary to flatten the image to get good results.&lt;br&gt; &lt;b&gt;If a white outline shows up when hovering over &apos;Flatten to Custom Color&apos;, then the image should be flattened to white&lt;/b&gt;.  </source>
        <translation>Parfois, les bords des zones transparentes sont adoucis vers une couleur au lieu de l&apos;être vers la transparence.  Il faut alors aplatir l&apos;image pour obtenir de bons résultats.&lt;br&gt; &lt;b&gt;Si un liseré blanc apparaît quand le pointeur reste sur «&#xa0;Aplatir sur une couleur personnalisée&#xa0;», l&apos;image doit être aplatie sur du blanc&lt;/b&gt;.  </translation>
    </message>
    <message>
        <source>Leave Transparent</source>
        <translation>Laisser transparent</translation>
    </message>
    <message>
        <source>Suitable if image is anti-aliased to transparent.</source>
        <translation>Convient si les bords de l&apos;image sont adoucis vers la transparence.</translation>
    </message>
    <message>
        <source>Typical of PNG images.</source>
        <translation>Typique des images PNG.</translation>
    </message>
    <message>
        <source>Flatten to White</source>
        <translation>Aplatir sur du blanc</translation>
    </message>
    <message>
        <source>Suitable if the image was anti-aliased to &lt;b&gt;white&lt;/b&gt;.</source>
        <translation>Convient si les bords de l&apos;image ont été adoucis vers du &lt;b&gt;blanc&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Typical of GIF images.</source>
        <translation>Typique des images GIF.</translation>
    </message>
    <message>
        <source>Flatten to Custom Color</source>
        <translation>Aplatir sur une couleur personnalisée</translation>
    </message>
    <message>
        <source>Suitable if the image was anti-aliased to some other color.</source>
        <translation>Convient si les bords de l&apos;image ont été adoucis vers une autre couleur.</translation>
    </message>
    <message>
        <source>Output Detail</source>
        <translation>Niveau de détail</translation>
    </message>
    <message>
        <source>wp_photo_detail.html</source>
        <translation>wp_photo_detail_fr.html</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>High fidelity.</source>
        <translation>Grande fidélité.</translation>
    </message>
    <message>
        <source>High complexity (larger file size, harder to edit).</source>
        <translation>Grande complexité (fichier plus gros, plus difficile à modifier).</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Medium fidelity.</source>
        <translation>Fidélité moyenne.</translation>
    </message>
    <message>
        <source>Medium complexity.</source>
        <translation>Complexité moyenne.</translation>
    </message>
    <message>
        <source>This is usually &lt;b&gt;the best option&lt;/b&gt;.</source>
        <translation>C&apos;est en général &lt;b&gt;le meilleur choix&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Low fidelity.</source>
        <translation>Faible fidélité.</translation>
    </message>
    <message>
        <source>Low complexity (small file size, easier to edit).</source>
        <translation>Faible complexité (petit fichier, plus facile à modifier).</translation>
    </message>
    <message>
        <source>Input Quality</source>
        <translation>Qualité de l&apos;image</translation>
    </message>
    <message>
        <source>wp_logo_aa_quality.html</source>
        <translation>wp_logo_aa_quality_fr.html</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;sharp&lt;/b&gt;.</source>
        <translation>Est &lt;b&gt;nette&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;not&lt;/b&gt; degraded.</source>
        <translation>N&apos;est &lt;b&gt;pas&lt;/b&gt; dégradée.</translation>
    </message>
    <message>
        <source>Has &lt;b&gt;no/few&lt;/b&gt; compression artifacts or other noise.</source>
        <translation>A &lt;b&gt;peu ou pas&lt;/b&gt; d&apos;artefacts de compression ou d&apos;autre bruit.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;somewhat&lt;/b&gt; degraded.</source>
        <translation>Est &lt;b&gt;un peu&lt;/b&gt; dégradée.</translation>
    </message>
    <message>
        <source>Has &lt;b&gt;some&lt;/b&gt; compression artifacts or other noise.</source>
        <translation>A &lt;b&gt;quelques&lt;/b&gt; artefacts de compression ou un peu d&apos;autre bruit.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;blurry&lt;/b&gt;.</source>
        <translation>Est &lt;b&gt;floue&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;significantly&lt;/b&gt; degraded.</source>
        <translation>Est &lt;b&gt;nettement&lt;/b&gt; dégradée.</translation>
    </message>
    <message>
        <source>Has &lt;b&gt;a lot&lt;/b&gt; of compression artifacts or other noise.</source>
        <translation>A &lt;b&gt;beaucoup&lt;/b&gt; d&apos;artefacts de compression ou d&apos;autre bruit.</translation>
    </message>
    <message>
        <source>wp_logo_quality.html</source>
        <translation>wp_logo_quality_fr.html</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mode de couleur</translation>
    </message>
    <message>
        <source>wp_palette_mode.html</source>
        <translation>wp_palette_mode_fr.html</translation>
    </message>
    <message>
        <source>Two Colors</source>
        <translation>Deux couleurs</translation>
    </message>
    <message>
        <source>Use only two colors.</source>
        <translation>N&apos;utiliser que deux couleurs.</translation>
    </message>
    <message>
        <source>Fixed Colors</source>
        <translation>Couleurs fixes</translation>
    </message>
    <message>
        <source>Use only colors you specify.</source>
        <translation>N&apos;utiliser que les couleurs que vous choisissez.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Can reduce errors&lt;/b&gt; from noise or blurriness.</source>
        <translation>&lt;b&gt;Peut réduire les erreurs&lt;/b&gt; dues au bruit ou au flou.</translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation>Couleurs libres</translation>
    </message>
    <message>
        <source>Use all colors necessary.</source>
        <translation>Utiliser toutes les couleurs nécessaires.</translation>
    </message>
    <message>
        <source>&lt;b&gt;May leave errors&lt;/b&gt; from noise or blurriness.</source>
        <translation>&lt;b&gt;Peut laisser des erreurs&lt;/b&gt; dues au bruit ou au flou.</translation>
    </message>
    <message>
        <source>Palette Selection</source>
        <translation>Choix de la palette</translation>
    </message>
    <message>
        <source>wp_fixed_palette.html</source>
        <translation>wp_fixed_palette_fr.html</translation>
    </message>
    <message>
        <source>Palette to use for vectorizing your image:</source>
        <translation>Palette à utiliser pour vectoriser votre image&#xa0;:</translation>
    </message>
    <message>
        <source>wp_adv_palette.html</source>
        <translation>wp_adv_palette_fr.html</translation>
    </message>
    <message>
        <source>Image Segmentation</source>
        <translation>Segmentation de l&apos;image</translation>
    </message>
    <message>
        <source>wp_adv_segment.html</source>
        <translation>wp_adv_segment_fr.html</translation>
    </message>
    <message>
        <source>The segmentation is the crude partitioning of the image into pieces that are then smoothed to produce the final vector art.</source>
        <translation>La segmentation est le découpage grossier de l&apos;image en zones qui sont ensuite lissées pour produire le dessin vectoriel final.</translation>
    </message>
    <message>
        <source>Edit Segmentation</source>
        <translation>Modifier la segmentation</translation>
    </message>
    <message>
        <source>wp_segedit.html</source>
        <translation>wp_segedit_fr.html</translation>
    </message>
    <message>
        <source>Path Smoothing</source>
        <translation>Lissage des tracés</translation>
    </message>
    <message>
        <source>wp_contour_smoothing.html</source>
        <translation>wp_contour_smoothing_fr.html</translation>
    </message>
    <message>
        <source>wp_single_save.html</source>
        <translation>wp_single_save_fr.html</translation>
    </message>
    <message>
        <source>wp_adv_save.html</source>
        <translation>wp_adv_save_fr.html</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Exporter le résultat</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Tip: try Drag and Drop below.</source>
        <translation>Astuce&#xa0;: essayez le glisser-déposer ci-dessous.</translation>
    </message>
    <message>
        <source>Review Result</source>
        <translation>Vérifier le résultat</translation>
    </message>
    <message>
        <source>wp_review.html</source>
        <translation>wp_review_fr.html</translation>
    </message>
    <message>
        <source>Done Reviewing</source>
        <translation>Vérification terminée</translation>
    </message>
    <message>
        <source>Click here to continue.</source>
        <translation>Cliquez ici pour continuer.</translation>
    </message>
    <message>
        <source>Skip this page next time by checking the box below.</source>
        <translation>Cochez la case ci-dessous pour sauter cette page la prochaine fois.</translation>
    </message>
    <message>
        <source>Export Bitmap</source>
        <translation>Exportation en image matricielle</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>View export folder in the file manager.</source>
        <translation>Afficher le dossier d&apos;exportation dans le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Shortcut: %1.</source>
        <translation>Raccourci&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>CustomBitmapExportWidget</name>
    <message>
        <source>Bitmap &amp;Export</source>
        <translation>E&amp;xportation en image matricielle</translation>
    </message>
    <message>
        <source>Br&amp;owse</source>
        <translation>Par&amp;courir</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <source>Export Size</source>
        <translation>Taille d&apos;exportation</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation>Échelle&#xa0;: </translation>
    </message>
    <message>
        <source>Use the zoom of the image view</source>
        <translation>Utiliser le zoom de la vue de l&apos;image</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>CustomFileList</name>
    <message>
        <source>Files to process</source>
        <translation>Fichiers à traiter</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Retirer la sélection</translation>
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
        <translation>Choisir la couleur</translation>
    </message>
</context>
<context>
    <name>CustomHelpWidget</name>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>qrc:/Resources/table_of_contents.html</source>
        <translation>qrc:/Resources/table_of_contents_fr.html</translation>
    </message>
    <message>
        <source>table_of_contents.html</source>
        <translation>table_of_contents_fr.html</translation>
    </message>
    <message>
        <source>No help for this page yet</source>
        <translation>Pas encore d&apos;aide pour cette page</translation>
    </message>
</context>
<context>
    <name>CustomPaletteListWidget</name>
    <message>
        <source>Add Additional Palette</source>
        <translation>Ajouter une palette</translation>
    </message>
    <message>
        <source>Quick Palettes:</source>
        <translation>Palettes rapides&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CustomPaletteWidget</name>
    <message>
        <source>Select a color above to change it.
Click in image to set the color (ctrl-click to blend).</source>
        <translation>Sélectionnez une couleur ci-dessus pour la modifier.
Cliquez dans l&apos;image pour fixer la couleur (Ctrl-clic pour mélanger).</translation>
    </message>
</context>
<context>
    <name>CustomProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Annulation</translation>
    </message>
</context>
<context>
    <name>DirBrowseAndOpenWidget</name>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Browse folders...</source>
        <translation>Parcourir les dossiers...</translation>
    </message>
</context>
<context>
    <name>DragResultWidget</name>
    <message>
        <source>Drag and Drop</source>
        <translation>Glisser-déposer</translation>
    </message>
    <message>
        <source>Drag me</source>
        <translation>Glissez-moi</translation>
    </message>
    <message>
        <source>Minimize on drag</source>
        <translation>Réduire pendant le glissement</translation>
    </message>
    <message>
        <source>Drag the result to another application,&#xa0;or
double-click to open in default viewer.</source>
        <translation>Faites glisser le résultat dans une autre application, ou double-cliquez pour l&apos;ouvrir dans la visionneuse par défaut.</translation>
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
        <translation>Options d&apos;exportation</translation>
    </message>
    <message>
        <source>Shape mode:</source>
        <translation>Mode des formes&#xa0;:</translation>
    </message>
    <message>
        <source>Stack shapes on top of each other</source>
        <translation>Empiler les formes les unes sur les autres</translation>
    </message>
    <message>
        <source>Place shapes in cut-outs in shapes below</source>
        <translation>Placer les formes dans des découpes des formes du dessous</translation>
    </message>
    <message>
        <source>Place shapes in cut-outs and group by color</source>
        <translation>Placer les formes dans des découpes et les grouper par couleur</translation>
    </message>
    <message>
        <source>Stroking mode:</source>
        <translation>Mode de contour&#xa0;:</translation>
    </message>
    <message>
        <source>Stroke shape boundaries</source>
        <translation>Tracer le contour des formes</translation>
    </message>
    <message>
        <source>Do not stroke shape boundaries</source>
        <translation>Ne pas tracer le contour des formes</translation>
    </message>
    <message>
        <source>DXF mode:</source>
        <translation>Mode DXF&#xa0;:</translation>
    </message>
    <message>
        <source>Lines and spline curves</source>
        <translation>Lignes et courbes splines</translation>
    </message>
    <message>
        <source>Lines only, convert splines to fewer lines (smaller file)</source>
        <translation>Lignes seulement, splines converties en moins de lignes (fichier plus petit)</translation>
    </message>
    <message>
        <source>Lines only, convert splines to more lines (larger file)</source>
        <translation>Lignes seulement, splines converties en plus de lignes (fichier plus gros)</translation>
    </message>
</context>
<context>
    <name>FatalErrorHandler</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>FileNameAndFormatWidget</name>
    <message>
        <source>Filename:</source>
        <translation>Nom de fichier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FileUtilities</name>
    <message>
        <source>%1 B</source>
        <translation>%1&#xa0;o</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1&#xa0;ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1&#xa0;Go</translation>
    </message>
</context>
<context>
    <name>FormatButton</name>
    <message>
        <source>Formats</source>
        <translation>Formats</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Application Language</source>
        <translation>Langue de l&apos;application</translation>
    </message>
</context>
<context>
    <name>LinkListWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;Aucun élément dans la liste&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Forget the entries of this list</source>
        <translation>Oublier les entrées de cette liste</translation>
    </message>
</context>
<context>
    <name>LuMainView</name>
    <message>
        <source>Drag and drop&lt;br&gt;your image here</source>
        <translation>Glissez-déposez&lt;br&gt;votre image ici</translation>
    </message>
    <message>
        <source>Bitmap (B)</source>
        <translation>Bitmap (B)</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Vector (V)</source>
        <translation>Vecteur (V)</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Tracés</translation>
    </message>
    <message>
        <source>Very large images result in long processing times.  To avoid this, we highly recommend that large images be shrunk to a reasonable size.</source>
        <translation>Les très grandes images sont longues à traiter.  Pour l&apos;éviter, nous vous recommandons vivement de réduire les grandes images à une taille raisonnable.</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Drag and drop&lt;br&gt;your images here</source>
        <translation>Glissez-déposez&lt;br&gt;vos images ici</translation>
    </message>
    <message>
        <source>Undo (Z)</source>
        <translation>Annuler (Z)</translation>
    </message>
    <message>
        <source>Redo (Y)</source>
        <translation>Refaire (Y)</translation>
    </message>
    <message>
        <source>Revert (T)</source>
        <translation>Restaurer (T)</translation>
    </message>
    <message>
        <source>Pan (A)</source>
        <translation>Déplacer (A)</translation>
    </message>
    <message>
        <source>Zap (D)</source>
        <translation>Dissoudre (D)</translation>
    </message>
    <message>
        <source>Fill (F)</source>
        <translation>Remplir (F)</translation>
    </message>
    <message>
        <source>Pencil (X)</source>
        <translation>Crayon (X)</translation>
    </message>
    <message>
        <source>Color (C)</source>
        <translation>Couleur (C)</translation>
    </message>
</context>
<context>
    <name>LuQt</name>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sauter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Recent B&amp;asic Settings</source>
        <translation>Réglages s&amp;imples récents</translation>
    </message>
    <message>
        <source>&amp;Saved Advanced Settings</source>
        <translation>Réglages &amp;avancés enregistrés</translation>
    </message>
    <message>
        <source>Failed To Open File</source>
        <translation>Échec de l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>Return to Start of Wizard?</source>
        <translation>Revenir au début de l&apos;assistant&#xa0;?</translation>
    </message>
    <message>
        <source>Images may only be added on the start page.

Would you like to return to the start page and add these images?</source>
        <translation>Les images ne peuvent être ajoutées que sur la page de départ.

Voulez-vous revenir à la page de départ et ajouter ces images&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Failed To Open File(s)</source>
        <translation>
            <numerusform>Échec de l&apos;ouverture du fichier</numerusform>
            <numerusform>Échec de l&apos;ouverture des fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File extension(s) not recognized.  Failed to open (some) file(s).</source>
        <translation>
            <numerusform>Extension de fichier non reconnue.  Impossible d&apos;ouvrir le fichier.</numerusform>
            <numerusform>Extensions de fichier non reconnues.  Impossible d&apos;ouvrir ces fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;The purpose of this page is to let you manually correct segmentation mistakes made by Lumetra. </source>
        <translation>&lt;p&gt;Cette page vous permet de corriger à la main les erreurs de segmentation commises par Lumetra. </translation>
    </message>
    <message>
        <source>&lt;p&gt;Flip between the original &lt;i&gt;bitmap&lt;/i&gt;, the &lt;i&gt;segments&lt;/i&gt; and the &lt;i&gt;vector&lt;/i&gt; result to see where there are errors.</source>
        <translation>&lt;p&gt;Pour voir où sont les erreurs, passez du &lt;i&gt;bitmap&lt;/i&gt; d&apos;origine aux &lt;i&gt;segments&lt;/i&gt; et au résultat &lt;i&gt;vecteur&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sometimes the finer details are not recovered automatically and you get a &lt;b&gt;pinching&lt;/b&gt; effect in the result. You need to edit the pixels so that the region you are interested in has a clear path.</source>
        <translation>&lt;p&gt;Parfois les détails fins ne sont pas retrouvés automatiquement et le résultat présente un effet de &lt;b&gt;pincement&lt;/b&gt;. Retouchez alors les pixels pour que la zone qui vous intéresse ait un passage dégagé.</translation>
    </message>
    <message>
        <source>Sometimes there are remnants of anti-aliasing left in the segmentation. </source>
        <translation>La segmentation garde parfois des restes de bords adoucis. </translation>
    </message>
    <message>
        <source>The &lt;i&gt;Zap&lt;/i&gt; tool helps you here by &lt;b&gt;splitting a segment&lt;/b&gt; into pieces and merging these with the neighboring segments.</source>
        <translation>L&apos;outil &lt;i&gt;Dissoudre&lt;/i&gt; vous aide alors en &lt;b&gt;divisant un segment&lt;/b&gt; en morceaux qu&apos;il fusionne avec les segments voisins.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Try it out!&lt;/b&gt; You can always &lt;i&gt;undo/reset&lt;/i&gt; your edits.</source>
        <translation>&lt;b&gt;Essayez&#xa0;!&lt;/b&gt; Vous pouvez toujours &lt;i&gt;annuler ou restaurer&lt;/i&gt; vos retouches.</translation>
    </message>
    <message numerus="yes">
        <source>Overwrite Existing File(s)?</source>
        <translation>
            <numerusform>Écraser le fichier existant&#xa0;?</numerusform>
            <numerusform>Écraser les fichiers existants&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some file(s) already exist. How would you like to proceed?</source>
        <translation>
            <numerusform>Un fichier existe déjà. Que voulez-vous faire&#xa0;?</numerusform>
            <numerusform>Certains fichiers existent déjà. Que voulez-vous faire&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Will Flatten Image</source>
        <translation>L&apos;image sera aplatie</translation>
    </message>
    <message>
        <source>Your result may contain transparency but your selected export format does not support transparency.

Please choose PNG for transparent bitmap output.</source>
        <translation>Votre résultat peut contenir de la transparence mais le format d&apos;exportation choisi ne la prend pas en charge.

Choisissez PNG pour exporter une image matricielle transparente.</translation>
    </message>
    <message>
        <source>Cannot Open Image While Processing</source>
        <translation>Impossible d&apos;ouvrir une image pendant un traitement</translation>
    </message>
    <message>
        <source>You are currently processing another image.

If you wish to load a new image, please cancel the current job first.</source>
        <translation>Une autre image est en cours de traitement.

Pour charger une nouvelle image, annulez d&apos;abord le traitement en cours.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Find Target Directory</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Made by Lumetra (%1).</source>
        <translation>Réalisé par Lumetra (%1).</translation>
    </message>
    <message>
        <source>This program uses these libraries:</source>
        <translation>Ce programme utilise les bibliothèques suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>ImageMagick, for reading images</source>
        <translation>ImageMagick, pour la lecture des images</translation>
    </message>
    <message>
        <source>LAPACK with BLAS, for linear algebra</source>
        <translation>LAPACK avec BLAS, pour l&apos;algèbre linéaire</translation>
    </message>
    <message>
        <source>ANN, for nearest-neighbour searches</source>
        <translation>ANN, pour la recherche des plus proches voisins</translation>
    </message>
    <message>
        <source>Reset Everything</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Are you sure that you would like to reset all settings, saved configurations and most-recently-used lists to their factory defaults?</source>
        <translation>Voulez-vous vraiment remettre tous les réglages, les réglages enregistrés et les listes d&apos;éléments récents à leur état d&apos;origine&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Improve Result</source>
        <translation>&amp;Améliorer le résultat</translation>
    </message>
    <message>
        <source>%1x%2 (%3 megapixel)  </source>
        <translation>%1x%2 (%3&#xa0;mégapixels)  </translation>
    </message>
    <message>
        <source>Advanced  </source>
        <translation>Avancé  </translation>
    </message>
    <message>
        <source>  &amp;Reset</source>
        <translation>  &amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Sta&amp;rt Page</source>
        <translation>Page de &amp;départ</translation>
    </message>
    <message>
        <source>  &amp;Back</source>
        <translation>  &amp;Précédent</translation>
    </message>
    <message>
        <source>  Re&amp;vert</source>
        <translation>  Res&amp;taurer</translation>
    </message>
    <message>
        <source>  &amp;Cancel</source>
        <translation>  &amp;Annuler</translation>
    </message>
    <message>
        <source> Cancelling</source>
        <translation> Annulation</translation>
    </message>
    <message>
        <source>  &amp;Next</source>
        <translation>  &amp;Suivant</translation>
    </message>
    <message>
        <source> &amp;Update</source>
        <translation> &amp;Mettre à jour</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>Écraser le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <source>This file already exists:

%1

Overwrite it?</source>
        <translation>Ce fichier existe déjà&#xa0;:

%1

L&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>File extension not recognized.  Failed to open the file:
%1</source>
        <translation>Extension de fichier non reconnue.  Impossible d&apos;ouvrir le fichier&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Basic: %1  </source>
        <translation>Simple&#xa0;: %1  </translation>
    </message>
    <message>
        <source>Change Language?</source>
        <translation>Changer de langue&#xa0;?</translation>
    </message>
    <message>
        <source>Changing the language restarts the program: the images you have opened and any result you have not saved will be closed.

Change the language and restart now?</source>
        <translation>Changer de langue redémarre le programme&#xa0;: les images ouvertes et tout résultat non enregistré seront fermés.

Changer de langue et redémarrer maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>MainModel</name>
    <message>
        <source>No Files To Process</source>
        <translation>Aucun fichier à traiter</translation>
    </message>
    <message>
        <source>There are no items in the list of files to process.  Please add files and try again.</source>
        <translation>La liste des fichiers à traiter est vide.  Ajoutez des fichiers puis réessayez.</translation>
    </message>
    <message>
        <source>Some files would be overwritten.</source>
        <translation>Certains fichiers seraient écrasés.</translation>
    </message>
    <message>
        <source>Asking the user what to do...</source>
        <translation>Demande à l&apos;utilisateur de la marche à suivre...</translation>
    </message>
    <message>
        <source>The user has decided to overwrite any existing files.</source>
        <translation>L&apos;utilisateur a choisi d&apos;écraser les fichiers existants.</translation>
    </message>
    <message>
        <source>The user has decided to skip any files that would overwrite existing files.</source>
        <translation>L&apos;utilisateur a choisi de sauter les images dont le résultat écraserait un fichier existant.</translation>
    </message>
    <message>
        <source>No Files To Process.</source>
        <translation>Aucun fichier à traiter.</translation>
    </message>
    <message>
        <source>None of the selected files can be processed.

Please allow overwriting, change the export directory, or add additional files.</source>
        <translation>Aucun des fichiers sélectionnés ne peut être traité.

Autorisez l&apos;écrasement, choisissez un autre dossier d&apos;exportation, ou bien ajoutez d&apos;autres fichiers.</translation>
    </message>
    <message>
        <source>Using the following settings:</source>
        <translation>Réglages utilisés&#xa0;:</translation>
    </message>
    <message>
        <source>Saved Advanced Settings</source>
        <translation>Réglages avancés enregistrés</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>Starting to process images...</source>
        <translation>Début du traitement des images...</translation>
    </message>
    <message>
        <source>Done processing images.</source>
        <translation>Traitement des images terminé.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nom trop long</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>trop de liens symboliques</translation>
    </message>
    <message>
        <source>empty file</source>
        <translation>fichier vide</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>too large for memory</source>
        <translation>trop grand pour la mémoire</translation>
    </message>
    <message>
        <source>not a supported picture format</source>
        <translation>format d&apos;image non pris en charge</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>tronqué</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>no pixels</source>
        <translation>aucun pixel</translation>
    </message>
    <message>
        <source>Failed To Open File</source>
        <translation>Échec de l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>[From clipboard]</source>
        <translation>[Depuis le presse-papiers]</translation>
    </message>
    <message>
        <source>Your image is %1x%2 pixels. This is too large to be processed (due to available memory). Shrink the image to:</source>
        <translation>Votre image fait %1x%2 pixels. Elle est trop grande pour être traitée (mémoire disponible insuffisante). Réduire l&apos;image à&#xa0;:</translation>
    </message>
    <message>
        <source>Your image is %1x%2 pixels. Large images can take a long time to process. Shrink the image to:</source>
        <translation>Votre image fait %1x%2 pixels. Les grandes images peuvent être longues à traiter. Réduire l&apos;image à&#xa0;:</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Laisser telle quelle</translation>
    </message>
    <message>
        <source>%1x%2 (Recommended)</source>
        <translation>%1x%2 (recommandée)</translation>
    </message>
    <message>
        <source>Failed To Shrink Image</source>
        <translation>Échec de la réduction de l&apos;image</translation>
    </message>
    <message>
        <source>The image could not be shrunk; it keeps its size of %1x%2 pixels.</source>
        <translation>L&apos;image n&apos;a pas pu être réduite&#xa0;; elle garde sa taille de %1x%2 pixels.</translation>
    </message>
    <message>
        <source>Default Advanced Settings</source>
        <translation>Réglages avancés par défaut</translation>
    </message>
    <message>
        <source>Change Settings Label</source>
        <translation>Renommer les réglages</translation>
    </message>
    <message>
        <source>Setting name:</source>
        <translation>Nom des réglages&#xa0;:</translation>
    </message>
    <message>
        <source>Overwrite Settings</source>
        <translation>Écraser les réglages</translation>
    </message>
    <message>
        <source>Do you want to overwrite the previous &apos;%1&apos; settings?</source>
        <translation>Voulez-vous écraser les réglages «&#xa0;%1&#xa0;» existants&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Settings?</source>
        <translation>Supprimer les réglages&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Failed To Save File</source>
        <translation>Échec de l&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>The result was not saved, because the file is the loaded image itself:</source>
        <translation>Le résultat n&apos;a pas été enregistré, car le fichier est l&apos;image chargée elle-même&#xa0;:</translation>
    </message>
    <message>
        <source>The image was not exported, because the file is the loaded image itself:</source>
        <translation>L&apos;image n&apos;a pas été exportée, car le fichier est l&apos;image chargée elle-même&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot Save Vector Image While Processing</source>
        <translation>Impossible d&apos;enregistrer l&apos;image vectorielle pendant un traitement</translation>
    </message>
    <message>
        <source>There is an active processing job.

If you wish to save a result, please cancel the current job first, or allow it to complete.</source>
        <translation>Un traitement est en cours.

Pour enregistrer un résultat, annulez d&apos;abord le traitement en cours, ou attendez qu&apos;il se termine.</translation>
    </message>
    <message>
        <source>Cannot Save Vector Image</source>
        <translation>Impossible d&apos;enregistrer l&apos;image vectorielle</translation>
    </message>
    <message>
        <source>No Vectorized result is currently available.

If you wish to save a result, please complete a vectorization by following the vectorization wizard.</source>
        <translation>Aucun résultat vectorisé n&apos;est disponible pour l&apos;instant.

Pour enregistrer un résultat, effectuez d&apos;abord une vectorisation en suivant l&apos;assistant.</translation>
    </message>
    <message>
        <source>Save Result As</source>
        <translation>Enregistrer le résultat sous</translation>
    </message>
    <message>
        <source>Could not open file for writing:</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture&#xa0;:</translation>
    </message>
    <message>
        <source>Could not save the file:</source>
        <translation>Impossible d&apos;enregistrer le fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Could not write the image file:</source>
        <translation>Impossible d&apos;écrire le fichier image&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>These files were not saved either:</source>
        <translation>
            <numerusform>Ce fichier n&apos;a pas non plus été enregistré&#xa0;:</numerusform>
            <numerusform>Ces fichiers n&apos;ont pas non plus été enregistrés&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite Palette Edits?</source>
        <translation>Écraser les modifications de la palette&#xa0;?</translation>
    </message>
    <message>
        <source>You have made changes to the palette. Are you sure you want to overwrite them?</source>
        <translation>Vous avez modifié la palette. Voulez-vous vraiment écraser vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite Segmentation Edits?</source>
        <translation>Écraser les retouches de la segmentation&#xa0;?</translation>
    </message>
    <message>
        <source>You have made changes to the segmentation. Are you sure you want to overwrite them?</source>
        <translation>Vous avez retouché la segmentation. Voulez-vous vraiment écraser vos retouches&#xa0;?</translation>
    </message>
    <message>
        <source>Classifying Image</source>
        <translation>Classification de l&apos;image</translation>
    </message>
    <message>
        <source>Analyzing Image Colors</source>
        <translation>Analyse des couleurs de l&apos;image</translation>
    </message>
    <message>
        <source>Segmenting Image</source>
        <translation>Segmentation de l&apos;image</translation>
    </message>
    <message>
        <source>Smoothing Result</source>
        <translation>Lissage du résultat</translation>
    </message>
    <message>
        <source>Reducing Nodes</source>
        <translation>Réduction des nœuds</translation>
    </message>
    <message>
        <source>Loading Image</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>Unspecified error.</source>
        <translation>Erreur non précisée.</translation>
    </message>
    <message>
        <source>The image could not be classified.</source>
        <translation>L&apos;image n&apos;a pas pu être classée.</translation>
    </message>
    <message>
        <source>The image colors could not be analyzed.</source>
        <translation>Les couleurs de l&apos;image n&apos;ont pas pu être analysées.</translation>
    </message>
    <message>
        <source>The image could not be segmented.</source>
        <translation>L&apos;image n&apos;a pas pu être segmentée.</translation>
    </message>
    <message>
        <source>The result could not be smoothed.</source>
        <translation>Le résultat n&apos;a pas pu être lissé.</translation>
    </message>
    <message>
        <source>The curves could not be fitted.</source>
        <translation>Les courbes n&apos;ont pas pu être ajustées.</translation>
    </message>
    <message>
        <source>The task could not be completed.</source>
        <translation>La tâche n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <source>The output file could not be opened for writing.</source>
        <translation>Le fichier de sortie n&apos;a pas pu être ouvert en écriture.</translation>
    </message>
    <message>
        <source>The engine stopped with an error.</source>
        <translation>Le moteur s&apos;est arrêté sur une erreur.</translation>
    </message>
    <message>
        <source>Task Failed</source>
        <translation>Échec de la tâche</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Raison&#xa0;: %1</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disque plein</translation>
    </message>
    <message>
        <source>no file extension</source>
        <translation>aucune extension de fichier</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>échec de l&apos;écriture</translation>
    </message>
    <message>
        <source>unknown extension &apos;%1&apos;</source>
        <translation>extension «&#xa0;%1&#xa0;» inconnue</translation>
    </message>
    <message>
        <source>Bitmap Too Large</source>
        <translation>Image matricielle trop grande</translation>
    </message>
    <message>
        <source>The bitmap would be %1x%2 pixels, more than the available memory allows.

Please choose a smaller export size.</source>
        <translation>L&apos;image matricielle ferait %1x%2 pixels, plus que ne le permet la mémoire disponible.

Choisissez une taille d&apos;exportation plus petite.</translation>
    </message>
    <message>
        <source>Bitmap Filename: &apos;%1&apos;
Bitmap Directory: &apos;%2&apos;
Vector Filename: &apos;%3&apos;
Would Overwrite: true</source>
        <translation>Fichier image&#xa0;: &apos;%1&apos;
Dossier de l&apos;image&#xa0;: &apos;%2&apos;
Fichier vectoriel&#xa0;: &apos;%3&apos;
Écraserait un fichier existant&#xa0;: oui</translation>
    </message>
    <message>
        <source>Bitmap Filename: &apos;%1&apos;
Bitmap Directory: &apos;%2&apos;
Vector Filename: &apos;%3&apos;
Would Overwrite: false</source>
        <translation>Fichier image&#xa0;: &apos;%1&apos;
Dossier de l&apos;image&#xa0;: &apos;%2&apos;
Fichier vectoriel&#xa0;: &apos;%3&apos;
Écraserait un fichier existant&#xa0;: non</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed, %3 skipped.</source>
        <translation>Converties&#xa0;: %1, en échec&#xa0;: %2, sautées&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed.</source>
        <translation>Converties&#xa0;: %1, en échec&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an image&apos;s file name: what failed</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>wider or taller than %1 pixels</source>
        <translation>un côté dépasse %1 pixels</translation>
    </message>
    <message>
        <source>Failed to open the file:
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Failed to open the file:
%1
%2</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;:
%1
%2</translation>
    </message>
    <message>
        <source>Failed To Save File.</source>
        <translation>Échec de l&apos;enregistrement du fichier.</translation>
    </message>
    <message>
        <source>Failed To Save File. Reason: %1</source>
        <translation>Échec de l&apos;enregistrement du fichier. Raison&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed To Open File.</source>
        <translation>Échec de l&apos;ouverture du fichier.</translation>
    </message>
    <message>
        <source>Failed To Open File. Reason: %1</source>
        <translation>Échec de l&apos;ouverture du fichier. Raison&#xa0;: %1</translation>
    </message>
    <message>
        <source>empty image data</source>
        <translation>données d&apos;image vides</translation>
    </message>
    <message>
        <source>the picture&apos;s size is beyond the decoding bound</source>
        <translation>la taille de l&apos;image dépasse la limite de décodage</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>No image was loaded.</source>
        <translation>Aucune image n&apos;a été chargée.</translation>
    </message>
    <message>
        <source>insufficient image data in file</source>
        <translation>données d&apos;image insuffisantes dans le fichier</translation>
    </message>
    <message>
        <source>negative or zero image size</source>
        <translation>taille d&apos;image négative ou nulle</translation>
    </message>
    <message>
        <source>improper image header</source>
        <translation>en-tête d&apos;image incorrect</translation>
    </message>
    <message>
        <source>length and filesize do not match</source>
        <translation>la longueur et la taille du fichier ne correspondent pas</translation>
    </message>
    <message>
        <source>Premature end of JPEG file</source>
        <translation>fin prématurée du fichier JPEG</translation>
    </message>
    <message>
        <source>JPEG datastream contains no image</source>
        <translation>le flux de données JPEG ne contient aucune image</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, more than the %3 the decoding bound allows</source>
        <translation>%1 x %2 pixels, plus que les %3 que permet la limite de décodage</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Palette search: colour count %1 is outside 1 .. %2</source>
        <translation>Recherche de palette&#xa0;: le nombre de couleurs %1 est hors de 1 .. %2</translation>
    </message>
    <message>
        <source>Palette search: no palette of %1 colours was found</source>
        <translation>Recherche de palette&#xa0;: aucune palette de %1 couleurs n&apos;a été trouvée</translation>
    </message>
    <message>
        <source>No current vector result to write: Bezier fitting has not completed since the last change.</source>
        <translation>Aucun résultat vectoriel à jour à écrire&#xa0;: l&apos;ajustement des courbes n&apos;a pas abouti depuis la dernière modification.</translation>
    </message>
    <message>
        <source>Segmentation edits: the edited picture does not match the label map; edits not applied</source>
        <translation>Modification de la segmentation&#xa0;: l&apos;image modifiée ne correspond pas à la segmentation&#xa0;; les modifications n&apos;ont pas été appliquées</translation>
    </message>
    <message>
        <source>Image library: %1</source>
        <translation>Bibliothèque d&apos;images&#xa0;: %1</translation>
    </message>
    <message>
        <source>The picture could not be reduced: %1</source>
        <translation>L&apos;image n&apos;a pas pu être réduite&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Starting batch processing of %n images...</source>
        <translation>
            <numerusform>Début du traitement par lots de %n image...</numerusform>
            <numerusform>Début du traitement par lots de %n images...</numerusform>
        </translation>
    </message>
    <message>
        <source>Start time: %1</source>
        <translation>Heure de début&#xa0;: %1</translation>
    </message>
    <message>
        <source>Export directory: &apos;%1&apos;</source>
        <translation>Dossier d&apos;exportation&#xa0;: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Image Category: %1</source>
        <translation>Type d&apos;image&#xa0;: %1</translation>
    </message>
    <message>
        <source>Image Quality: %1</source>
        <translation>Qualité de l&apos;image&#xa0;: %1</translation>
    </message>
    <message>
        <source>Palette Mode: %1</source>
        <translation>Mode de couleur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Nombre de couleurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Transparency Mode: %1</source>
        <translation>Transparence&#xa0;: %1</translation>
    </message>
    <message>
        <source>Converting &apos;%1&apos; to &apos;%2&apos;...</source>
        <translation>Conversion de «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;»...</translation>
    </message>
    <message>
        <source>End time: %1</source>
        <translation>Heure de fin&#xa0;: %1</translation>
    </message>
    <message>
        <source>Elapsed time: %1</source>
        <translation>Durée totale&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Enregistrement en %1</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Exportation en %1</translation>
    </message>
</context>
<context>
    <name>MostRecentDirectoriesWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;Aucun élément dans la liste&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
</context>
<context>
    <name>MostRecentFilesWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;Aucun élément dans la liste&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Forget the recently used images</source>
        <translation>Oublier les images récentes</translation>
    </message>
</context>
<context>
    <name>NameOnlyFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
</context>
<context>
    <name>NoMemory</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Lumetra Ardwen has run out of memory and will now close.

You can either close other programs to try to free up more memory, or shrink your image before processing it to require less memory.</source>
        <translation>Lumetra Ardwen manque de mémoire et va maintenant se fermer.

Vous pouvez fermer d&apos;autres programmes pour tenter de libérer de la mémoire, ou réduire votre image avant de la traiter afin qu&apos;elle demande moins de mémoire.</translation>
    </message>
</context>
<context>
    <name>PathSmoothingPanel</name>
    <message>
        <source>Smoothness</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Less Smoothing</source>
        <translation>Moins de lissage</translation>
    </message>
    <message>
        <source>More Smoothing</source>
        <translation>Plus de lissage</translation>
    </message>
    <message>
        <source>Detect Sharp Corners</source>
        <translation>Détecter les angles vifs</translation>
    </message>
    <message>
        <source>Produces crisper results for images containing shapes with sharp corners.</source>
        <translation>Donne des résultats plus nets pour les images aux formes à angles vifs.</translation>
    </message>
    <message>
        <source>Anti-Aliasing Engine</source>
        <translation>Moteur des bords adoucis</translation>
    </message>
    <message>
        <source>Enable the anti-aliasing engine if your image has blended edges (is anti-aliased). This has a big impact on the shapes produced.</source>
        <translation>Activez le moteur des bords adoucis si votre image a des bords adoucis (des pixels de transition entre les couleurs). Cela influe beaucoup sur les formes produites.</translation>
    </message>
    <message>
        <source>Use Anti-Aliasing Engine</source>
        <translation>Utiliser le moteur des bords adoucis</translation>
    </message>
    <message>
        <source>Number of Nodes</source>
        <translation>Nombre de nœuds</translation>
    </message>
    <message>
        <source>Bezier Curve Complexity</source>
        <translation>Complexité des courbes de Bézier</translation>
    </message>
    <message>
        <source>Fewer Nodes</source>
        <translation>Moins de nœuds</translation>
    </message>
    <message>
        <source>More Nodes</source>
        <translation>Plus de nœuds</translation>
    </message>
    <message>
        <source>Auto-Update</source>
        <translation>Mise à jour automatique</translation>
    </message>
    <message>
        <source>Auto-Update Vectorization</source>
        <translation>Mettre à jour la vectorisation automatiquement</translation>
    </message>
</context>
<context>
    <name>QuickSaveWidget</name>
    <message>
        <source>&amp;Quick Save</source>
        <translation>Enregistrement &amp;rapide</translation>
    </message>
    <message>
        <source>Bro&amp;wse</source>
        <translation>Parc&amp;ourir</translation>
    </message>
    <message>
        <source>(Result saved)</source>
        <translation>(Résultat enregistré)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Nom de fichier non valide.</translation>
    </message>
    <message>
        <source>Filename is empty.  Please enter a valid filename.</source>
        <translation>Le nom de fichier est vide.  Saisissez un nom de fichier valide.</translation>
    </message>
    <message>
        <source>Directory Does Not Exist.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Directory does not exist.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Create directory?</source>
        <translation>Créer le dossier&#xa0;?</translation>
    </message>
    <message>
        <source>Directory Not Created.</source>
        <translation>Dossier non créé.</translation>
    </message>
    <message>
        <source>Could not create the directory:</source>
        <translation>Impossible de créer le dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot Overwrite Source File.</source>
        <translation>Impossible d&apos;écraser le fichier source.</translation>
    </message>
    <message>
        <source>Export filename is the same as the source filename.  Please enter a different filename.</source>
        <translation>Le nom du fichier d&apos;exportation est celui du fichier source.  Saisissez un autre nom de fichier.</translation>
    </message>
    <message numerus="yes">
        <source>Overwrite Existing Files?</source>
        <translation>
            <numerusform>Écraser le fichier existant&#xa0;?</numerusform>
            <numerusform>Écraser les fichiers existants&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>A filename cannot contain a folder.  Please choose the folder with Browse and enter the name alone.</source>
        <translation>Un nom de fichier ne peut pas contenir de dossier.  Choisissez le dossier avec Parcourir et saisissez le nom seul.</translation>
    </message>
    <message>
        <source>This file already exists:

%1

Overwrite?</source>
        <translation>Ce fichier existe déjà&#xa0;:

%1

L&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>These files already exist:

%1

Overwrite?</source>
        <translation>Ces fichiers existent déjà&#xa0;:

%1

Les écraser&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RecentDirectoriesBox</name>
    <message>
        <source>Recent &amp;Directories</source>
        <translation>&amp;Dossiers récents</translation>
    </message>
</context>
<context>
    <name>ResultBoxes</name>
    <message>
        <source>Save Se&amp;ttings</source>
        <translation>E&amp;nregistrer les réglages</translation>
    </message>
</context>
<context>
    <name>ReviewPage</name>
    <message>
        <source>Skip this page next time</source>
        <translation>Sauter cette page la prochaine fois</translation>
    </message>
    <message>
        <source>You can always get back to it from the Export Result page</source>
        <translation>Vous pourrez toujours y revenir depuis la page Exporter le résultat</translation>
    </message>
</context>
<context>
    <name>SaveSettingsGroupBoxWidget</name>
    <message>
        <source>Name: </source>
        <translation>Nom&#xa0;: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Overwrite Settings</source>
        <translation>Écraser les réglages</translation>
    </message>
    <message>
        <source>Do you want to overwrite the previous &apos;%1&apos; settings?</source>
        <translation>Voulez-vous écraser les réglages «&#xa0;%1&#xa0;» existants&#xa0;?</translation>
    </message>
    <message>
        <source>Settings %1</source>
        <translation>Réglages %1</translation>
    </message>
</context>
<context>
    <name>SegmentationSettingsPanel</name>
    <message>
        <source>Complexity</source>
        <translation>Complexité</translation>
    </message>
    <message>
        <source>Fewer Segments</source>
        <translation>Moins de segments</translation>
    </message>
    <message>
        <source>More Segments</source>
        <translation>Plus de segments</translation>
    </message>
    <message>
        <source>Minimum Number of Pixels</source>
        <translation>Nombre minimal de pixels</translation>
    </message>
    <message>
        <source>Should normally be left at 0, since it can destroy details.</source>
        <translation>À laisser normalement à 0, car cela peut détruire des détails.</translation>
    </message>
    <message>
        <source>Minimum Number of Pixels:</source>
        <translation>Nombre minimal de pixels&#xa0;:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Anti-Aliasing Artifact Rejection</source>
        <translation>Rejet des artefacts de bords adoucis</translation>
    </message>
    <message>
        <source>Anti-aliasing can lead to undesired segments between shapes. </source>
        <translation>Les bords adoucis peuvent créer des segments indésirables entre les formes. </translation>
    </message>
    <message>
        <source>Artifact rejection removes such segments.</source>
        <translation>Le rejet des artefacts supprime ces segments.</translation>
    </message>
    <message>
        <source>Color Clustering</source>
        <translation>Regroupement des couleurs</translation>
    </message>
    <message>
        <source>Makes similar colors identical, thereby using fewer colors.</source>
        <translation>Rend identiques les couleurs proches et utilise ainsi moins de couleurs.</translation>
    </message>
    <message>
        <source>Cluster Similar Colors</source>
        <translation>Regrouper les couleurs proches</translation>
    </message>
    <message>
        <source>Auto-Update</source>
        <translation>Mise à jour automatique</translation>
    </message>
    <message>
        <source>Auto-Update Segmentation</source>
        <translation>Mettre à jour la segmentation automatiquement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Modéré</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Agressif</translation>
    </message>
</context>
<context>
    <name>SettingsLineItemListWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;Aucun élément dans la liste&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>SettingsLineItemWidget</name>
    <message>
        <source>Apply these settings and run all steps</source>
        <translation>Appliquer ces réglages et exécuter toutes les étapes</translation>
    </message>
    <message>
        <source>Apply these settings and continue step by step</source>
        <translation>Appliquer ces réglages et continuer étape par étape</translation>
    </message>
    <message>
        <source>Rename these settings</source>
        <translation>Renommer ces réglages</translation>
    </message>
    <message>
        <source>Delete these settings</source>
        <translation>Supprimer ces réglages</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Recent &amp;Images</source>
        <translation>&amp;Images récentes</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Check for updates to the software</source>
        <translation>Rechercher une version plus récente du programme</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>About Lumetra Ardwen</source>
        <translation>À propos de Lumetra Ardwen</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Restaurer les réglages par défaut</translation>
    </message>
    <message>
        <source>No image on
clipboard</source>
        <translation>Aucune image dans
le presse-papiers</translation>
    </message>
    <message>
        <source>Image too large
to display</source>
        <translation>Image trop grande
pour l&apos;affichage</translation>
    </message>
</context>
<context>
    <name>TransparencyPage</name>
    <message>
        <source>Change Custom Color</source>
        <translation>Changer la couleur personnalisée</translation>
    </message>
</context>
<context>
    <name>TroubleShootingList</name>
    <message>
        <source>Improve Result</source>
        <translation>Améliorer le résultat</translation>
    </message>
    <message>
        <source>Spots between boundaries?</source>
        <translation>Des taches entre les contours&#xa0;?</translation>
    </message>
    <message>
        <source>This can happen if your logo actually has blending along the boundaries.</source>
        <translation>Cela arrive si votre logo a en fait des bords adoucis.</translation>
    </message>
    <message>
        <source>With Blending</source>
        <translation>Avec bords adoucis</translation>
    </message>
    <message>
        <source>Extremely jagged boundaries?</source>
        <translation>Des contours très crénelés&#xa0;?</translation>
    </message>
    <message>
        <source>This can happen if your logo actually lacks blending along the boundaries.</source>
        <translation>Cela arrive si votre logo n&apos;a en fait pas de bords adoucis.</translation>
    </message>
    <message>
        <source>Without Blending</source>
        <translation>Sans bords adoucis</translation>
    </message>
    <message>
        <source>Scan or drawing?</source>
        <translation>Un scan ou un dessin&#xa0;?</translation>
    </message>
    <message>
        <source>Try &apos;logo with blending&apos; and &apos;fixed colors&apos; if photo doesn&apos;t produce a good result.</source>
        <translation>Essayez «&#xa0;logo aux bords adoucis&#xa0;» et «&#xa0;couleurs fixes&#xa0;» si «&#xa0;photo&#xa0;» ne donne pas un bon résultat.</translation>
    </message>
    <message>
        <source>With Blending and Palette</source>
        <translation>Avec bords adoucis et palette</translation>
    </message>
    <message>
        <source>Jagged boundaries?</source>
        <translation>Des contours crénelés&#xa0;?</translation>
    </message>
    <message>
        <source>Choose a lower quality setting to get smoother boundaries.</source>
        <translation>Choisissez une qualité plus faible pour des contours plus lisses.</translation>
    </message>
    <message>
        <source>Smoother Boundaries (Medium)</source>
        <translation>Contours plus lisses (Moyenne)</translation>
    </message>
    <message>
        <source>Smoothest Boundaries (Low)</source>
        <translation>Contours les plus lisses (Faible)</translation>
    </message>
    <message>
        <source>Noisy result?</source>
        <translation>Un résultat bruité&#xa0;?</translation>
    </message>
    <message>
        <source>Is your result bumpy, irregular, or otherwise noisy?</source>
        <translation>Votre résultat est-il bosselé, irrégulier ou bruité&#xa0;?</translation>
    </message>
    <message>
        <source>Pick Colors</source>
        <translation>Choisir les couleurs</translation>
    </message>
    <message>
        <source>Less Noise (Medium)</source>
        <translation>Moins de bruit (Moyenne)</translation>
    </message>
    <message>
        <source>Least Noise (Low)</source>
        <translation>Le moins de bruit (Faible)</translation>
    </message>
    <message>
        <source>Missing colors?</source>
        <translation>Des couleurs manquantes&#xa0;?</translation>
    </message>
    <message>
        <source>Pick more colors for the palette or use Flexible Colors.</source>
        <translation>Choisissez plus de couleurs pour la palette ou utilisez les couleurs libres.</translation>
    </message>
    <message>
        <source>Change Palette</source>
        <translation>Changer la palette</translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation>Couleurs libres</translation>
    </message>
    <message>
        <source>Details lost?</source>
        <translation>Des détails perdus&#xa0;?</translation>
    </message>
    <message>
        <source>Choose a higher quality setting to get more details.</source>
        <translation>Choisissez une qualité plus élevée pour plus de détails.</translation>
    </message>
    <message>
        <source>Most Detail (High)</source>
        <translation>Le plus de détails (Élevée)</translation>
    </message>
    <message>
        <source>More Detail (Medium)</source>
        <translation>Plus de détails (Moyenne)</translation>
    </message>
    <message>
        <source>Too much detail?</source>
        <translation>Trop de détails&#xa0;?</translation>
    </message>
    <message>
        <source>Choose a lower level-of-detail setting to get fewer details.</source>
        <translation>Choisissez un niveau de détail plus bas pour moins de détails.</translation>
    </message>
    <message>
        <source>Less Detail (Medium)</source>
        <translation>Moins de détails (Moyenne)</translation>
    </message>
    <message>
        <source>Least Detail (Low)</source>
        <translation>Le moins de détails (Faible)</translation>
    </message>
    <message>
        <source>Small errors?</source>
        <translation>De petites erreurs&#xa0;?</translation>
    </message>
    <message>
        <source>You can easily touch up small defects much faster here than editing the saved vector result.</source>
        <translation>Ici, vous corrigez de petits défauts bien plus vite qu&apos;en retouchant le résultat vectoriel enregistré.</translation>
    </message>
    <message>
        <source>&amp;Edit Result</source>
        <translation>&amp;Modifier le résultat</translation>
    </message>
    <message>
        <source>Pick fewer colors for the palette or choose a lower quality setting to suppress noise more.</source>
        <translation>Choisissez moins de couleurs pour la palette ou une qualité plus faible pour réduire davantage le bruit.</translation>
    </message>
    <message>
        <source>Pick fewer colors for the palette to suppress noise more.</source>
        <translation>Choisissez moins de couleurs pour la palette pour réduire davantage le bruit.</translation>
    </message>
    <message>
        <source>Pick the colors to use or choose a lower quality setting to suppress noise more.</source>
        <translation>Choisissez les couleurs à utiliser ou une qualité plus faible pour réduire davantage le bruit.</translation>
    </message>
    <message>
        <source>Pick the colors to use to suppress noise more.</source>
        <translation>Choisissez les couleurs à utiliser pour réduire davantage le bruit.</translation>
    </message>
</context>
<context>
    <name>VectorizationSettings</name>
    <message>
        <source>Photograph</source>
        <translation>Photographie</translation>
    </message>
    <message>
        <source>Anti-aliased logo</source>
        <translation>Logo aux bords adoucis</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo sans bords adoucis</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>Deux couleurs</translation>
    </message>
    <message>
        <source>Fixed colors</source>
        <translation>Couleurs fixes</translation>
    </message>
    <message>
        <source>%1 colors</source>
        <translation>%1 couleurs</translation>
    </message>
    <message>
        <source>Flexible colors</source>
        <translation>Couleurs libres</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Aucune catégorie</translation>
    </message>
    <message>
        <source>Logo with blending</source>
        <translation>Logo aux bords adoucis</translation>
    </message>
    <message>
        <source>Logo without blending</source>
        <translation>Logo sans bords adoucis</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>No quality</source>
        <translation>Aucune qualité</translation>
    </message>
    <message>
        <source>No palette</source>
        <translation>Aucune palette</translation>
    </message>
    <message>
        <source>Fixed Palette</source>
        <translation>Palette fixe</translation>
    </message>
    <message>
        <source>Flexible Palette</source>
        <translation>Palette libre</translation>
    </message>
    <message>
        <source>No transparency mode</source>
        <translation>Aucun mode de transparence</translation>
    </message>
    <message>
        <source>Preserve transparency</source>
        <translation>Conserver la transparence</translation>
    </message>
    <message>
        <source>Flatten to white</source>
        <translation>Aplatir sur du blanc</translation>
    </message>
    <message>
        <source>Flatten to custom color</source>
        <translation>Aplatir sur une couleur personnalisée</translation>
    </message>
</context>
<context>
    <name>WizardButton</name>
    <message>
        <source>&lt;b&gt;Recommended&lt;/b&gt;</source>
        <translation>&lt;b&gt;Recommandé&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selected&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sélectionné&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>Page Title</source>
        <translation>Titre de la page</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Please select the best option:</source>
        <translation>Choisissez l&apos;option la plus adaptée&#xa0;:</translation>
    </message>
</context>
<context>
    <name>WorkingPage</name>
    <message>
        <source>Processing image %1 of %2...</source>
        <translation>Traitement de l&apos;image %1 sur %2...</translation>
    </message>
</context>
</TS>
