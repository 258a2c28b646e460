<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AdvancedPalettePanel</name>
    <message>
        <source>Color Mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Palette Generation</source>
        <translation>Generación de la paleta</translation>
    </message>
    <message>
        <source>Number of Colors:</source>
        <translation>Número de colores:</translation>
    </message>
    <message>
        <source>Higher color sensitivity can resolve smaller color differences but is more prone to mistakes.</source>
        <translation>Una sensibilidad de color mayor distingue diferencias de color más pequeñas, pero se equivoca con más facilidad.</translation>
    </message>
    <message>
        <source>Color Sensitivity:</source>
        <translation>Sensibilidad de color:</translation>
    </message>
    <message>
        <source>Enable the anti-aliasing engine if your image has blended edges (is anti-aliased). </source>
        <translation>Active el motor de suavizado si su imagen tiene bordes suavizados (píxeles de transición entre colores). </translation>
    </message>
    <message>
        <source>This has a big impact on the color detection.</source>
        <translation>Esto influye mucho en la detección de colores.</translation>
    </message>
    <message>
        <source>Use Anti-Aliasing Engine</source>
        <translation>Usar el motor de suavizado</translation>
    </message>
    <message>
        <source>Auto-Update Palette</source>
        <translation>Actualizar la paleta automáticamente</translation>
    </message>
    <message>
        <source>Pick the Colors</source>
        <translation>Elegir los colores</translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation>Colores flexibles</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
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
        <translation>Selección de paleta</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Compare the chosen palette to the image</source>
        <translation>Comparar la paleta elegida con la imagen</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>Revert all manual edits to the palette</source>
        <translation>Revertir todos los cambios manuales de la paleta</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message numerus="yes">
        <source>Failed To Add File(s)</source>
        <translation>
            <numerusform>No se pudo añadir el archivo</numerusform>
            <numerusform>No se pudieron añadir los archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some/all of the selected filenames have already been added and have been ignored.</source>
        <translation>
            <numerusform>Un archivo seleccionado ya estaba añadido y se ha omitido.</numerusform>
            <numerusform>Algunos o todos los archivos seleccionados ya estaban añadidos y se han omitido.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchSettingsForm</name>
    <message>
        <source>Vectorization Settings</source>
        <translation>Ajustes de vectorización</translation>
    </message>
    <message>
        <source>%1 colors</source>
        <translation>%1 colores</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation>Fotografía</translation>
    </message>
    <message>
        <source>Logo with blending</source>
        <translation>Logotipo con bordes suavizados</translation>
    </message>
    <message>
        <source>Logo without blending</source>
        <translation>Logotipo sin bordes suavizados</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Calidad de la imagen</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>Calidad baja</translation>
    </message>
    <message>
        <source>Medium quality</source>
        <translation>Calidad media</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Calidad alta</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Fixed palette</source>
        <translation>Paleta fija</translation>
    </message>
    <message>
        <source>Flexible palette</source>
        <translation>Paleta flexible</translation>
    </message>
    <message>
        <source>Number of Colors</source>
        <translation>Número de colores</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Preserve transparency</source>
        <translation>Conservar la transparencia</translation>
    </message>
    <message>
        <source>Flatten to white</source>
        <translation>Aplanar sobre blanco</translation>
    </message>
    <message>
        <source>Export Folder and File Format</source>
        <translation>Carpeta de exportación y formato de archivo</translation>
    </message>
    <message>
        <source>Export Folder:</source>
        <translation>Carpeta de exportación:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Export Format:</source>
        <translation>Formato de exportación:</translation>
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
        <translation>Registro del procesamiento por lotes</translation>
    </message>
</context>
<context>
    <name>ContentManager</name>
    <message>
        <source>Load Image</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>wp_load_image.html</source>
        <translation>wp_load_image_es.html</translation>
    </message>
    <message>
        <source>Browse for Image</source>
        <translation>Buscar imagen</translation>
    </message>
    <message>
        <source>Tip: try the recently used files and directories listed below.</source>
        <translation>Consejo: pruebe con los archivos y directorios recientes de abajo.</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Pegar desde el portapapeles</translation>
    </message>
    <message>
        <source>Image currently on clipboard shown to the left.</source>
        <translation>A la izquierda se muestra la imagen que hay ahora en el portapapeles.</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Process images in batch with the same settings.</source>
        <translation>Procesa imágenes por lotes con los mismos ajustes.</translation>
    </message>
    <message>
        <source>wp_load_batch.html</source>
        <translation>wp_load_batch_es.html</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Tip: select more than one file at a time.</source>
        <translation>Consejo: seleccione varios archivos a la vez.</translation>
    </message>
    <message>
        <source>Batch Settings</source>
        <translation>Ajustes del lote</translation>
    </message>
    <message>
        <source>wp_batch_settings.html</source>
        <translation>wp_batch_settings_es.html</translation>
    </message>
    <message>
        <source>Batch Summary</source>
        <translation>Resumen del lote</translation>
    </message>
    <message>
        <source>wp_batch_summary.html</source>
        <translation>wp_batch_summary_es.html</translation>
    </message>
    <message>
        <source>Show Export Folder</source>
        <translation>Mostrar carpeta de exportación</translation>
    </message>
    <message>
        <source>Wizard Mode</source>
        <translation>Modo del asistente</translation>
    </message>
    <message>
        <source>wp_wizard_mode.html</source>
        <translation>wp_wizard_mode_es.html</translation>
    </message>
    <message>
        <source>Fully Automatic</source>
        <translation>Totalmente automático</translation>
    </message>
    <message>
        <source>Single-click vectorization.</source>
        <translation>Vectorización con un solo clic.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Simple multiple choice questions.</source>
        <translation>Preguntas sencillas de opción múltiple.</translation>
    </message>
    <message>
        <source>Very similar to the web tool.</source>
        <translation>Muy parecido a la herramienta web.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Fine-tuned control.</source>
        <translation>Control preciso.</translation>
    </message>
    <message>
        <source>More complicated choices.</source>
        <translation>Opciones más complejas.</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>wp_image_type.html</source>
        <translation>wp_image_type_es.html</translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation>Fotografía</translation>
    </message>
    <message>
        <source>Was captured using a &lt;b&gt;camera&lt;/b&gt;.</source>
        <translation>Se tomó con una &lt;b&gt;cámara&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Logo &lt;u&gt;with&lt;/u&gt; Blended Edges</source>
        <translation>Logotipo &lt;u&gt;con&lt;/u&gt; bordes suavizados</translation>
    </message>
    <message>
        <source>&lt;b&gt;Anti-aliased&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Con bordes suavizados&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Most common category.</source>
        <translation>La categoría más común.</translation>
    </message>
    <message>
        <source>Logo &lt;u&gt;without&lt;/u&gt; Blended Edges</source>
        <translation>Logotipo &lt;u&gt;sin&lt;/u&gt; bordes suavizados</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not&lt;/b&gt; anti-aliased.</source>
        <translation>&lt;b&gt;Sin&lt;/b&gt; bordes suavizados.</translation>
    </message>
    <message>
        <source>Zoom in on edge to inspect.</source>
        <translation>Amplíe un borde para comprobarlo.</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>wp_transparency.html</source>
        <translation>wp_transparency_es.html</translation>
    </message>
    <message>
        <source>Sometimes the borders of transparent regions are anti-aliased to a color, instead of to transparent.  It is then necessary to flatten the image to get good results.&lt;br&gt; &lt;b&gt;If a white outline shows up when hovering over &apos;Flatten to Custom Color&apos;, then the image should be flattened to white&lt;/b&gt;.  </source>
        <translation>A veces los bordes de las zonas transparentes se suavizan hacia un color, en lugar de hacia la transparencia.  Entonces hay que aplanar la imagen para obtener buenos resultados.&lt;br&gt; &lt;b&gt;Si aparece un contorno blanco al pasar el puntero sobre «Aplanar sobre un color personalizado», la imagen debe aplanarse sobre blanco&lt;/b&gt;.  </translation>
    </message>
    <message>
        <source>Leave Transparent</source>
        <translation>Dejar transparente</translation>
    </message>
    <message>
        <source>Suitable if image is anti-aliased to transparent.</source>
        <translation>Adecuado si los bordes están suavizados hacia la transparencia.</translation>
    </message>
    <message>
        <source>Typical of PNG images.</source>
        <translation>Habitual en las imágenes PNG.</translation>
    </message>
    <message>
        <source>Flatten to White</source>
        <translation>Aplanar sobre blanco</translation>
    </message>
    <message>
        <source>Suitable if the image was anti-aliased to &lt;b&gt;white&lt;/b&gt;.</source>
        <translation>Adecuado si los bordes se suavizaron hacia el &lt;b&gt;blanco&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Typical of GIF images.</source>
        <translation>Habitual en las imágenes GIF.</translation>
    </message>
    <message>
        <source>Flatten to Custom Color</source>
        <translation>Aplanar sobre un color personalizado</translation>
    </message>
    <message>
        <source>Suitable if the image was anti-aliased to some other color.</source>
        <translation>Adecuado si los bordes se suavizaron hacia otro color.</translation>
    </message>
    <message>
        <source>Output Detail</source>
        <translation>Nivel de detalle</translation>
    </message>
    <message>
        <source>wp_photo_detail.html</source>
        <translation>wp_photo_detail_es.html</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>High fidelity.</source>
        <translation>Alta fidelidad.</translation>
    </message>
    <message>
        <source>High complexity (larger file size, harder to edit).</source>
        <translation>Alta complejidad (archivo más grande, más difícil de editar).</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Medium fidelity.</source>
        <translation>Fidelidad media.</translation>
    </message>
    <message>
        <source>Medium complexity.</source>
        <translation>Complejidad media.</translation>
    </message>
    <message>
        <source>This is usually &lt;b&gt;the best option&lt;/b&gt;.</source>
        <translation>Suele ser &lt;b&gt;la mejor opción&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Low fidelity.</source>
        <translation>Baja fidelidad.</translation>
    </message>
    <message>
        <source>Low complexity (small file size, easier to edit).</source>
        <translation>Baja complejidad (archivo pequeño, más fácil de editar).</translation>
    </message>
    <message>
        <source>Input Quality</source>
        <translation>Calidad de la imagen</translation>
    </message>
    <message>
        <source>wp_logo_aa_quality.html</source>
        <translation>wp_logo_aa_quality_es.html</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;sharp&lt;/b&gt;.</source>
        <translation>Es &lt;b&gt;nítida&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;not&lt;/b&gt; degraded.</source>
        <translation>&lt;b&gt;No&lt;/b&gt; está degradada.</translation>
    </message>
    <message>
        <source>Has &lt;b&gt;no/few&lt;/b&gt; compression artifacts or other noise.</source>
        <translation>&lt;b&gt;Apenas&lt;/b&gt; tiene artefactos de compresión u otro ruido.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;somewhat&lt;/b&gt; degraded.</source>
        <translation>Está &lt;b&gt;algo&lt;/b&gt; degradada.</translation>
    </message>
    <message>
        <source>Has &lt;b&gt;some&lt;/b&gt; compression artifacts or other noise.</source>
        <translation>Tiene &lt;b&gt;algunos&lt;/b&gt; artefactos de compresión u otro ruido.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;blurry&lt;/b&gt;.</source>
        <translation>Está &lt;b&gt;borrosa&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Is &lt;b&gt;significantly&lt;/b&gt; degraded.</source>
        <translation>Está &lt;b&gt;muy&lt;/b&gt; degradada.</translation>
    </message>
    <message>
        <source>Has &lt;b&gt;a lot&lt;/b&gt; of compression artifacts or other noise.</source>
        <translation>Tiene &lt;b&gt;muchos&lt;/b&gt; artefactos de compresión u otro ruido.</translation>
    </message>
    <message>
        <source>wp_logo_quality.html</source>
        <translation>wp_logo_quality_es.html</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>wp_palette_mode.html</source>
        <translation>wp_palette_mode_es.html</translation>
    </message>
    <message>
        <source>Two Colors</source>
        <translation>Dos colores</translation>
    </message>
    <message>
        <source>Use only two colors.</source>
        <translation>Usa solo dos colores.</translation>
    </message>
    <message>
        <source>Fixed Colors</source>
        <translation>Colores fijos</translation>
    </message>
    <message>
        <source>Use only colors you specify.</source>
        <translation>Usa solo los colores que usted indique.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Can reduce errors&lt;/b&gt; from noise or blurriness.</source>
        <translation>&lt;b&gt;Puede reducir los errores&lt;/b&gt; por ruido o desenfoque.</translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation>Colores flexibles</translation>
    </message>
    <message>
        <source>Use all colors necessary.</source>
        <translation>Usa todos los colores necesarios.</translation>
    </message>
    <message>
        <source>&lt;b&gt;May leave errors&lt;/b&gt; from noise or blurriness.</source>
        <translation>&lt;b&gt;Puede dejar errores&lt;/b&gt; por ruido o desenfoque.</translation>
    </message>
    <message>
        <source>Palette Selection</source>
        <translation>Selección de paleta</translation>
    </message>
    <message>
        <source>wp_fixed_palette.html</source>
        <translation>wp_fixed_palette_es.html</translation>
    </message>
    <message>
        <source>Palette to use for vectorizing your image:</source>
        <translation>Paleta con la que vectorizar su imagen:</translation>
    </message>
    <message>
        <source>wp_adv_palette.html</source>
        <translation>wp_adv_palette_es.html</translation>
    </message>
    <message>
        <source>Image Segmentation</source>
        <translation>Segmentación de la imagen</translation>
    </message>
    <message>
        <source>wp_adv_segment.html</source>
        <translation>wp_adv_segment_es.html</translation>
    </message>
    <message>
        <source>The segmentation is the crude partitioning of the image into pieces that are then smoothed to produce the final vector art.</source>
        <translation>La segmentación es la división aproximada de la imagen en zonas que después se alisan para producir el gráfico vectorial final.</translation>
    </message>
    <message>
        <source>Edit Segmentation</source>
        <translation>Editar segmentación</translation>
    </message>
    <message>
        <source>wp_segedit.html</source>
        <translation>wp_segedit_es.html</translation>
    </message>
    <message>
        <source>Path Smoothing</source>
        <translation>Alisado de trazados</translation>
    </message>
    <message>
        <source>wp_contour_smoothing.html</source>
        <translation>wp_contour_smoothing_es.html</translation>
    </message>
    <message>
        <source>wp_single_save.html</source>
        <translation>wp_single_save_es.html</translation>
    </message>
    <message>
        <source>wp_adv_save.html</source>
        <translation>wp_adv_save_es.html</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Tip: try Drag and Drop below.</source>
        <translation>Consejo: pruebe a arrastrar y soltar más abajo.</translation>
    </message>
    <message>
        <source>Review Result</source>
        <translation>Revisar resultado</translation>
    </message>
    <message>
        <source>wp_review.html</source>
        <translation>wp_review_es.html</translation>
    </message>
    <message>
        <source>Done Reviewing</source>
        <translation>Revisión terminada</translation>
    </message>
    <message>
        <source>Click here to continue.</source>
        <translation>Haga clic aquí para continuar.</translation>
    </message>
    <message>
        <source>Skip this page next time by checking the box below.</source>
        <translation>Marque la casilla de abajo para omitir esta página la próxima vez.</translation>
    </message>
    <message>
        <source>Export Bitmap</source>
        <translation>Exportar mapa de bits</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trabajando</translation>
    </message>
    <message>
        <source>View export folder in the file manager.</source>
        <translation>Ver la carpeta de exportación en el gestor de archivos.</translation>
    </message>
    <message>
        <source>Shortcut: %1.</source>
        <translation>Atajo: %1.</translation>
    </message>
</context>
<context>
    <name>CustomBitmapExportWidget</name>
    <message>
        <source>Bitmap &amp;Export</source>
        <translation>Exportación de mapa de &amp;bits</translation>
    </message>
    <message>
        <source>Br&amp;owse</source>
        <translation>E&amp;xaminar</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Guar&amp;dar</translation>
    </message>
    <message>
        <source>Export Size</source>
        <translation>Tamaño de exportación</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation>Escala: </translation>
    </message>
    <message>
        <source>Use the zoom of the image view</source>
        <translation>Usar el zoom de la vista de la imagen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>CustomFileList</name>
    <message>
        <source>Files to process</source>
        <translation>Archivos que procesar</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Quitar todos</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Quitar seleccionados</translation>
    </message>
</context>
<context>
    <name>CustomFlattenColorWidget</name>
    <message>
        <source>Eye Dropper</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Elegir color</translation>
    </message>
</context>
<context>
    <name>CustomHelpWidget</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>qrc:/Resources/table_of_contents.html</source>
        <translation>qrc:/Resources/table_of_contents_es.html</translation>
    </message>
    <message>
        <source>table_of_contents.html</source>
        <translation>table_of_contents_es.html</translation>
    </message>
    <message>
        <source>No help for this page yet</source>
        <translation>Esta página aún no tiene ayuda</translation>
    </message>
</context>
<context>
    <name>CustomPaletteListWidget</name>
    <message>
        <source>Add Additional Palette</source>
        <translation>Añadir otra paleta</translation>
    </message>
    <message>
        <source>Quick Palettes:</source>
        <translation>Paletas rápidas:</translation>
    </message>
</context>
<context>
    <name>CustomPaletteWidget</name>
    <message>
        <source>Select a color above to change it.
Click in image to set the color (ctrl-click to blend).</source>
        <translation>Seleccione arriba un color para cambiarlo.
Haga clic en la imagen para fijar el color (Ctrl-clic para mezclar).</translation>
    </message>
</context>
<context>
    <name>CustomProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Cancelando</translation>
    </message>
</context>
<context>
    <name>DirBrowseAndOpenWidget</name>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Browse folders...</source>
        <translation>Examinar carpetas...</translation>
    </message>
</context>
<context>
    <name>DragResultWidget</name>
    <message>
        <source>Drag and Drop</source>
        <translation>Arrastrar y soltar</translation>
    </message>
    <message>
        <source>Drag me</source>
        <translation>Arrástreme</translation>
    </message>
    <message>
        <source>Minimize on drag</source>
        <translation>Minimizar al arrastrar</translation>
    </message>
    <message>
        <source>Drag the result to another application,&#xa0;or
double-click to open in default viewer.</source>
        <translation>Arrastre el resultado a otro programa, o haga doble clic para abrirlo en el visor predeterminado.</translation>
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
        <translation>Opciones de exportación</translation>
    </message>
    <message>
        <source>Shape mode:</source>
        <translation>Modo de formas:</translation>
    </message>
    <message>
        <source>Stack shapes on top of each other</source>
        <translation>Apilar las formas unas sobre otras</translation>
    </message>
    <message>
        <source>Place shapes in cut-outs in shapes below</source>
        <translation>Colocar las formas en huecos de las formas inferiores</translation>
    </message>
    <message>
        <source>Place shapes in cut-outs and group by color</source>
        <translation>Colocar las formas en huecos y agruparlas por color</translation>
    </message>
    <message>
        <source>Stroking mode:</source>
        <translation>Modo de trazo:</translation>
    </message>
    <message>
        <source>Stroke shape boundaries</source>
        <translation>Trazar los contornos de las formas</translation>
    </message>
    <message>
        <source>Do not stroke shape boundaries</source>
        <translation>No trazar los contornos de las formas</translation>
    </message>
    <message>
        <source>DXF mode:</source>
        <translation>Modo DXF:</translation>
    </message>
    <message>
        <source>Lines and spline curves</source>
        <translation>Líneas y curvas spline</translation>
    </message>
    <message>
        <source>Lines only, convert splines to fewer lines (smaller file)</source>
        <translation>Solo líneas, convertir las splines en menos líneas (archivo más pequeño)</translation>
    </message>
    <message>
        <source>Lines only, convert splines to more lines (larger file)</source>
        <translation>Solo líneas, convertir las splines en más líneas (archivo más grande)</translation>
    </message>
</context>
<context>
    <name>FatalErrorHandler</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>FileNameAndFormatWidget</name>
    <message>
        <source>Filename:</source>
        <translation>Nombre de archivo:</translation>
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
        <translation>Formatos</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Application Language</source>
        <translation>Idioma de la aplicación</translation>
    </message>
</context>
<context>
    <name>LinkListWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;No hay elementos en la lista&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Forget the entries of this list</source>
        <translation>Olvidar las entradas de esta lista</translation>
    </message>
</context>
<context>
    <name>LuMainView</name>
    <message>
        <source>Drag and drop&lt;br&gt;your image here</source>
        <translation>Arrastre y suelte&lt;br&gt;su imagen aquí</translation>
    </message>
    <message>
        <source>Bitmap (B)</source>
        <translation>Mapa de bits (B)</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmentos</translation>
    </message>
    <message>
        <source>Vector (V)</source>
        <translation>Vector (V)</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Trazados</translation>
    </message>
    <message>
        <source>Very large images result in long processing times.  To avoid this, we highly recommend that large images be shrunk to a reasonable size.</source>
        <translation>Las imágenes muy grandes tardan mucho en procesarse.  Para evitarlo, le recomendamos encarecidamente que reduzca las imágenes grandes a un tamaño razonable.</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Drag and drop&lt;br&gt;your images here</source>
        <translation>Arrastre y suelte&lt;br&gt;sus imágenes aquí</translation>
    </message>
    <message>
        <source>Undo (Z)</source>
        <translation>Deshacer (Z)</translation>
    </message>
    <message>
        <source>Redo (Y)</source>
        <translation>Rehacer (Y)</translation>
    </message>
    <message>
        <source>Revert (T)</source>
        <translation>Revertir (T)</translation>
    </message>
    <message>
        <source>Pan (A)</source>
        <translation>Desplazar (A)</translation>
    </message>
    <message>
        <source>Zap (D)</source>
        <translation>Disolver (D)</translation>
    </message>
    <message>
        <source>Fill (F)</source>
        <translation>Rellenar (F)</translation>
    </message>
    <message>
        <source>Pencil (X)</source>
        <translation>Lápiz (X)</translation>
    </message>
    <message>
        <source>Color (C)</source>
        <translation>Color (C)</translation>
    </message>
</context>
<context>
    <name>LuQt</name>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Recent B&amp;asic Settings</source>
        <translation>Ajustes &amp;básicos recientes</translation>
    </message>
    <message>
        <source>&amp;Saved Advanced Settings</source>
        <translation>Ajustes avanzados &amp;guardados</translation>
    </message>
    <message>
        <source>Failed To Open File</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Return to Start of Wizard?</source>
        <translation>¿Volver al principio del asistente?</translation>
    </message>
    <message>
        <source>Images may only be added on the start page.

Would you like to return to the start page and add these images?</source>
        <translation>Solo se pueden añadir imágenes en la página inicial.

¿Quiere volver a la página inicial y añadir estas imágenes?</translation>
    </message>
    <message numerus="yes">
        <source>Failed To Open File(s)</source>
        <translation>
            <numerusform>No se pudo abrir el archivo</numerusform>
            <numerusform>No se pudieron abrir los archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File extension(s) not recognized.  Failed to open (some) file(s).</source>
        <translation>
            <numerusform>Extensión de archivo no reconocida.  No se pudo abrir el archivo.</numerusform>
            <numerusform>Extensiones de archivo no reconocidas.  No se pudieron abrir estos archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;The purpose of this page is to let you manually correct segmentation mistakes made by Lumetra. </source>
        <translation>&lt;p&gt;Esta página le permite corregir a mano los errores de segmentación cometidos por Lumetra. </translation>
    </message>
    <message>
        <source>&lt;p&gt;Flip between the original &lt;i&gt;bitmap&lt;/i&gt;, the &lt;i&gt;segments&lt;/i&gt; and the &lt;i&gt;vector&lt;/i&gt; result to see where there are errors.</source>
        <translation>&lt;p&gt;Alterne entre el &lt;i&gt;mapa de bits&lt;/i&gt; original, los &lt;i&gt;segmentos&lt;/i&gt; y el resultado &lt;i&gt;vectorial&lt;/i&gt; para ver dónde hay errores.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sometimes the finer details are not recovered automatically and you get a &lt;b&gt;pinching&lt;/b&gt; effect in the result. You need to edit the pixels so that the region you are interested in has a clear path.</source>
        <translation>&lt;p&gt;A veces los detalles finos no se recuperan automáticamente y aparece un efecto de &lt;b&gt;estrangulamiento&lt;/b&gt; en el resultado. Edite los píxeles para que la zona que le interesa tenga un camino despejado.</translation>
    </message>
    <message>
        <source>Sometimes there are remnants of anti-aliasing left in the segmentation. </source>
        <translation>A veces quedan en la segmentación restos de los bordes suavizados. </translation>
    </message>
    <message>
        <source>The &lt;i&gt;Zap&lt;/i&gt; tool helps you here by &lt;b&gt;splitting a segment&lt;/b&gt; into pieces and merging these with the neighboring segments.</source>
        <translation>La herramienta &lt;i&gt;Disolver&lt;/i&gt; le ayuda en este caso: &lt;b&gt;divide un segmento&lt;/b&gt; en trozos y los une a los segmentos vecinos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Try it out!&lt;/b&gt; You can always &lt;i&gt;undo/reset&lt;/i&gt; your edits.</source>
        <translation>&lt;b&gt;¡Pruébelo!&lt;/b&gt; Siempre puede &lt;i&gt;deshacer o revertir&lt;/i&gt; sus cambios.</translation>
    </message>
    <message numerus="yes">
        <source>Overwrite Existing File(s)?</source>
        <translation>
            <numerusform>¿Sobrescribir el archivo existente?</numerusform>
            <numerusform>¿Sobrescribir los archivos existentes?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Some file(s) already exist. How would you like to proceed?</source>
        <translation>
            <numerusform>Ya existe un archivo. ¿Qué quiere hacer?</numerusform>
            <numerusform>Algunos archivos ya existen. ¿Qué quiere hacer?</numerusform>
        </translation>
    </message>
    <message>
        <source>Will Flatten Image</source>
        <translation>Se aplanará la imagen</translation>
    </message>
    <message>
        <source>Your result may contain transparency but your selected export format does not support transparency.

Please choose PNG for transparent bitmap output.</source>
        <translation>Su resultado puede contener transparencia pero el formato de exportación elegido no admite transparencia.

Elija PNG para exportar un mapa de bits transparente.</translation>
    </message>
    <message>
        <source>Cannot Open Image While Processing</source>
        <translation>No se puede abrir una imagen durante el procesamiento</translation>
    </message>
    <message>
        <source>You are currently processing another image.

If you wish to load a new image, please cancel the current job first.</source>
        <translation>Se está procesando otra imagen.

Si quiere cargar una imagen nueva, cancele primero el trabajo actual.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Find Target Directory</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Made by Lumetra (%1).</source>
        <translation>Creado por Lumetra (%1).</translation>
    </message>
    <message>
        <source>This program uses these libraries:</source>
        <translation>Este programa usa estas bibliotecas:</translation>
    </message>
    <message>
        <source>ImageMagick, for reading images</source>
        <translation>ImageMagick, para leer imágenes</translation>
    </message>
    <message>
        <source>LAPACK with BLAS, for linear algebra</source>
        <translation>LAPACK con BLAS, para álgebra lineal</translation>
    </message>
    <message>
        <source>ANN, for nearest-neighbour searches</source>
        <translation>ANN, para búsquedas del vecino más cercano</translation>
    </message>
    <message>
        <source>Reset Everything</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Are you sure that you would like to reset all settings, saved configurations and most-recently-used lists to their factory defaults?</source>
        <translation>¿Seguro que quiere devolver a sus valores de fábrica todos los ajustes, las configuraciones guardadas y las listas de elementos recientes?</translation>
    </message>
    <message>
        <source>&amp;Improve Result</source>
        <translation>&amp;Mejorar el resultado</translation>
    </message>
    <message>
        <source>%1x%2 (%3 megapixel)  </source>
        <translation>%1x%2 (%3 megapíxeles)  </translation>
    </message>
    <message>
        <source>Advanced  </source>
        <translation>Avanzado  </translation>
    </message>
    <message>
        <source>  &amp;Reset</source>
        <translation>  &amp;Restablecer</translation>
    </message>
    <message>
        <source>Sta&amp;rt Page</source>
        <translation>&amp;Página inicial</translation>
    </message>
    <message>
        <source>  &amp;Back</source>
        <translation>  &amp;Atrás</translation>
    </message>
    <message>
        <source>  Re&amp;vert</source>
        <translation>  Re&amp;vertir</translation>
    </message>
    <message>
        <source>  &amp;Cancel</source>
        <translation>  &amp;Cancelar</translation>
    </message>
    <message>
        <source> Cancelling</source>
        <translation> Cancelando</translation>
    </message>
    <message>
        <source>  &amp;Next</source>
        <translation>  &amp;Siguiente</translation>
    </message>
    <message>
        <source> &amp;Update</source>
        <translation> Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Overwrite Existing File?</source>
        <translation>¿Sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>This file already exists:

%1

Overwrite it?</source>
        <translation>Este archivo ya existe:

%1

¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>File extension not recognized.  Failed to open the file:
%1</source>
        <translation>Extensión de archivo no reconocida.  No se pudo abrir el archivo:
%1</translation>
    </message>
    <message>
        <source>Basic: %1  </source>
        <translation>Básico: %1  </translation>
    </message>
    <message>
        <source>Change Language?</source>
        <translation>¿Cambiar el idioma?</translation>
    </message>
    <message>
        <source>Changing the language restarts the program: the images you have opened and any result you have not saved will be closed.

Change the language and restart now?</source>
        <translation>Al cambiar el idioma el programa se reinicia: se cerrarán las imágenes abiertas y cualquier resultado que no se haya guardado.

¿Cambiar el idioma y reiniciar ahora?</translation>
    </message>
</context>
<context>
    <name>MainModel</name>
    <message>
        <source>No Files To Process</source>
        <translation>No hay archivos que procesar</translation>
    </message>
    <message>
        <source>There are no items in the list of files to process.  Please add files and try again.</source>
        <translation>La lista de archivos que procesar está vacía.  Añada archivos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Some files would be overwritten.</source>
        <translation>Se sobrescribirían algunos archivos.</translation>
    </message>
    <message>
        <source>Asking the user what to do...</source>
        <translation>Preguntando al usuario qué hacer...</translation>
    </message>
    <message>
        <source>The user has decided to overwrite any existing files.</source>
        <translation>El usuario ha decidido sobrescribir los archivos existentes.</translation>
    </message>
    <message>
        <source>The user has decided to skip any files that would overwrite existing files.</source>
        <translation>El usuario ha decidido omitir los archivos que sobrescribirían archivos existentes.</translation>
    </message>
    <message>
        <source>No Files To Process.</source>
        <translation>No hay archivos que procesar.</translation>
    </message>
    <message>
        <source>None of the selected files can be processed.

Please allow overwriting, change the export directory, or add additional files.</source>
        <translation>No se puede procesar ninguno de los archivos seleccionados.

Permita sobrescribir, cambie la carpeta de exportación, o añada más archivos.</translation>
    </message>
    <message>
        <source>Using the following settings:</source>
        <translation>Se usan los ajustes siguientes:</translation>
    </message>
    <message>
        <source>Saved Advanced Settings</source>
        <translation>Ajustes avanzados guardados</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Starting to process images...</source>
        <translation>Empezando a procesar las imágenes...</translation>
    </message>
    <message>
        <source>Done processing images.</source>
        <translation>Procesamiento de imágenes terminado.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nombre demasiado largo</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <source>empty file</source>
        <translation>archivo vacío</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>too large for memory</source>
        <translation>demasiado grande para la memoria</translation>
    </message>
    <message>
        <source>not a supported picture format</source>
        <translation>formato de imagen no admitido</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>truncado</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>no pixels</source>
        <translation>sin píxeles</translation>
    </message>
    <message>
        <source>Failed To Open File</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>[From clipboard]</source>
        <translation>[Del portapapeles]</translation>
    </message>
    <message>
        <source>Your image is %1x%2 pixels. This is too large to be processed (due to available memory). Shrink the image to:</source>
        <translation>Su imagen mide %1x%2 píxeles. Es demasiado grande para procesarla (por la memoria disponible). Reduzca la imagen a:</translation>
    </message>
    <message>
        <source>Your image is %1x%2 pixels. Large images can take a long time to process. Shrink the image to:</source>
        <translation>Su imagen mide %1x%2 píxeles. Las imágenes grandes pueden tardar mucho en procesarse. Reduzca la imagen a:</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Dejar como está</translation>
    </message>
    <message>
        <source>%1x%2 (Recommended)</source>
        <translation>%1x%2 (recomendado)</translation>
    </message>
    <message>
        <source>Failed To Shrink Image</source>
        <translation>No se pudo reducir la imagen</translation>
    </message>
    <message>
        <source>The image could not be shrunk; it keeps its size of %1x%2 pixels.</source>
        <translation>No se pudo reducir la imagen; conserva su tamaño de %1x%2 píxeles.</translation>
    </message>
    <message>
        <source>Default Advanced Settings</source>
        <translation>Ajustes avanzados predeterminados</translation>
    </message>
    <message>
        <source>Change Settings Label</source>
        <translation>Cambiar el nombre de los ajustes</translation>
    </message>
    <message>
        <source>Setting name:</source>
        <translation>Nombre de los ajustes:</translation>
    </message>
    <message>
        <source>Overwrite Settings</source>
        <translation>Sobrescribir los ajustes</translation>
    </message>
    <message>
        <source>Do you want to overwrite the previous &apos;%1&apos; settings?</source>
        <translation>¿Quiere sobrescribir los ajustes «%1» anteriores?</translation>
    </message>
    <message>
        <source>Delete Settings?</source>
        <translation>¿Eliminar los ajustes?</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete &apos;%1&apos;?</source>
        <translation>¿Seguro que quiere eliminar «%1»?</translation>
    </message>
    <message>
        <source>Failed To Save File</source>
        <translation>No se pudo guardar el archivo</translation>
    </message>
    <message>
        <source>The result was not saved, because the file is the loaded image itself:</source>
        <translation>El resultado no se ha guardado, porque el archivo es la propia imagen cargada:</translation>
    </message>
    <message>
        <source>The image was not exported, because the file is the loaded image itself:</source>
        <translation>La imagen no se ha exportado, porque el archivo es la propia imagen cargada:</translation>
    </message>
    <message>
        <source>Cannot Save Vector Image While Processing</source>
        <translation>No se puede guardar la imagen vectorial durante el procesamiento</translation>
    </message>
    <message>
        <source>There is an active processing job.

If you wish to save a result, please cancel the current job first, or allow it to complete.</source>
        <translation>Hay un trabajo de procesamiento en curso.

Si quiere guardar un resultado, cancele primero el trabajo actual, o espere a que termine.</translation>
    </message>
    <message>
        <source>Cannot Save Vector Image</source>
        <translation>No se puede guardar la imagen vectorial</translation>
    </message>
    <message>
        <source>No Vectorized result is currently available.

If you wish to save a result, please complete a vectorization by following the vectorization wizard.</source>
        <translation>Todavía no hay ningún resultado vectorizado.

Si quiere guardar un resultado, complete una vectorización siguiendo el asistente de vectorización.</translation>
    </message>
    <message>
        <source>Save Result As</source>
        <translation>Guardar resultado como</translation>
    </message>
    <message>
        <source>Could not open file for writing:</source>
        <translation>No se pudo abrir el archivo para escribir en él:</translation>
    </message>
    <message>
        <source>Could not save the file:</source>
        <translation>No se pudo guardar el archivo:</translation>
    </message>
    <message>
        <source>Could not write the image file:</source>
        <translation>No se pudo escribir el archivo de imagen:</translation>
    </message>
    <message numerus="yes">
        <source>These files were not saved either:</source>
        <translation>
            <numerusform>Tampoco se guardó este archivo:</numerusform>
            <numerusform>Tampoco se guardaron estos archivos:</numerusform>
        </translation>
    </message>
    <message>
        <source>Overwrite Palette Edits?</source>
        <translation>¿Sobrescribir los cambios en la paleta?</translation>
    </message>
    <message>
        <source>You have made changes to the palette. Are you sure you want to overwrite them?</source>
        <translation>Ha hecho cambios en la paleta. ¿Seguro que quiere sobrescribirlos?</translation>
    </message>
    <message>
        <source>Overwrite Segmentation Edits?</source>
        <translation>¿Sobrescribir los cambios en la segmentación?</translation>
    </message>
    <message>
        <source>You have made changes to the segmentation. Are you sure you want to overwrite them?</source>
        <translation>Ha hecho cambios en la segmentación. ¿Seguro que quiere sobrescribirlos?</translation>
    </message>
    <message>
        <source>Classifying Image</source>
        <translation>Clasificando la imagen</translation>
    </message>
    <message>
        <source>Analyzing Image Colors</source>
        <translation>Analizando los colores de la imagen</translation>
    </message>
    <message>
        <source>Segmenting Image</source>
        <translation>Segmentando la imagen</translation>
    </message>
    <message>
        <source>Smoothing Result</source>
        <translation>Alisando el resultado</translation>
    </message>
    <message>
        <source>Reducing Nodes</source>
        <translation>Reduciendo nodos</translation>
    </message>
    <message>
        <source>Loading Image</source>
        <translation>Cargando la imagen</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>Unspecified error.</source>
        <translation>Error no especificado.</translation>
    </message>
    <message>
        <source>The image could not be classified.</source>
        <translation>No se pudo clasificar la imagen.</translation>
    </message>
    <message>
        <source>The image colors could not be analyzed.</source>
        <translation>No se pudieron analizar los colores de la imagen.</translation>
    </message>
    <message>
        <source>The image could not be segmented.</source>
        <translation>No se pudo segmentar la imagen.</translation>
    </message>
    <message>
        <source>The result could not be smoothed.</source>
        <translation>No se pudo alisar el resultado.</translation>
    </message>
    <message>
        <source>The curves could not be fitted.</source>
        <translation>No se pudieron ajustar las curvas.</translation>
    </message>
    <message>
        <source>The task could not be completed.</source>
        <translation>No se pudo completar la tarea.</translation>
    </message>
    <message>
        <source>The output file could not be opened for writing.</source>
        <translation>No se pudo abrir el archivo de salida para escribir en él.</translation>
    </message>
    <message>
        <source>The engine stopped with an error.</source>
        <translation>El motor se detuvo con un error.</translation>
    </message>
    <message>
        <source>Task Failed</source>
        <translation>Error en la tarea</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disco lleno</translation>
    </message>
    <message>
        <source>no file extension</source>
        <translation>sin extensión de archivo</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>unknown extension &apos;%1&apos;</source>
        <translation>extensión desconocida «%1»</translation>
    </message>
    <message>
        <source>Bitmap Too Large</source>
        <translation>Mapa de bits demasiado grande</translation>
    </message>
    <message>
        <source>The bitmap would be %1x%2 pixels, more than the available memory allows.

Please choose a smaller export size.</source>
        <translation>El mapa de bits mediría %1x%2 píxeles, más de lo que permite la memoria disponible.

Elija un tamaño de exportación más pequeño.</translation>
    </message>
    <message>
        <source>Bitmap Filename: &apos;%1&apos;
Bitmap Directory: &apos;%2&apos;
Vector Filename: &apos;%3&apos;
Would Overwrite: true</source>
        <translation>Archivo de mapa de bits: &apos;%1&apos;
Carpeta del mapa de bits: &apos;%2&apos;
Archivo vectorial: &apos;%3&apos;
Se sobrescribiría: sí</translation>
    </message>
    <message>
        <source>Bitmap Filename: &apos;%1&apos;
Bitmap Directory: &apos;%2&apos;
Vector Filename: &apos;%3&apos;
Would Overwrite: false</source>
        <translation>Archivo de mapa de bits: &apos;%1&apos;
Carpeta del mapa de bits: &apos;%2&apos;
Archivo vectorial: &apos;%3&apos;
Se sobrescribiría: no</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed, %3 skipped.</source>
        <translation>Convertidas: %1, con errores: %2, omitidas: %3.</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed.</source>
        <translation>Convertidas: %1, con errores: %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an image&apos;s file name: what failed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>wider or taller than %1 pixels</source>
        <translation>con un lado de más de %1 píxeles</translation>
    </message>
    <message>
        <source>Failed to open the file:
%1</source>
        <translation>No se pudo abrir el archivo:
%1</translation>
    </message>
    <message>
        <source>Failed to open the file:
%1
%2</source>
        <translation>No se pudo abrir el archivo:
%1
%2</translation>
    </message>
    <message>
        <source>Failed To Save File.</source>
        <translation>No se pudo guardar el archivo.</translation>
    </message>
    <message>
        <source>Failed To Save File. Reason: %1</source>
        <translation>No se pudo guardar el archivo. Motivo: %1</translation>
    </message>
    <message>
        <source>Failed To Open File.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>Failed To Open File. Reason: %1</source>
        <translation>No se pudo abrir el archivo. Motivo: %1</translation>
    </message>
    <message>
        <source>empty image data</source>
        <translation>datos de imagen vacíos</translation>
    </message>
    <message>
        <source>the picture&apos;s size is beyond the decoding bound</source>
        <translation>el tamaño de la imagen supera el límite de decodificación</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>No image was loaded.</source>
        <translation>No se cargó ninguna imagen.</translation>
    </message>
    <message>
        <source>insufficient image data in file</source>
        <translation>datos de imagen insuficientes en el archivo</translation>
    </message>
    <message>
        <source>negative or zero image size</source>
        <translation>tamaño de imagen negativo o nulo</translation>
    </message>
    <message>
        <source>improper image header</source>
        <translation>encabezado de imagen incorrecto</translation>
    </message>
    <message>
        <source>length and filesize do not match</source>
        <translation>la longitud y el tamaño del archivo no coinciden</translation>
    </message>
    <message>
        <source>Premature end of JPEG file</source>
        <translation>el archivo JPEG termina antes de tiempo</translation>
    </message>
    <message>
        <source>JPEG datastream contains no image</source>
        <translation>el flujo de datos JPEG no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 píxeles</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, more than the %3 the decoding bound allows</source>
        <translation>%1 x %2 píxeles, más de los %3 que permite el límite de decodificación</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Palette search: colour count %1 is outside 1 .. %2</source>
        <translation>Búsqueda de paleta: el número de colores %1 está fuera de 1 .. %2</translation>
    </message>
    <message>
        <source>Palette search: no palette of %1 colours was found</source>
        <translation>Búsqueda de paleta: no se encontró ninguna paleta de %1 colores</translation>
    </message>
    <message>
        <source>No current vector result to write: Bezier fitting has not completed since the last change.</source>
        <translation>No hay un resultado vectorial actual que escribir: el ajuste de curvas no ha terminado desde el último cambio.</translation>
    </message>
    <message>
        <source>Segmentation edits: the edited picture does not match the label map; edits not applied</source>
        <translation>Edición de la segmentación: la imagen editada no coincide con la segmentación; no se aplicaron los cambios</translation>
    </message>
    <message>
        <source>Image library: %1</source>
        <translation>Biblioteca de imágenes: %1</translation>
    </message>
    <message>
        <source>The picture could not be reduced: %1</source>
        <translation>No se pudo reducir la imagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Starting batch processing of %n images...</source>
        <translation>
            <numerusform>Iniciando el procesamiento por lotes de %n imagen...</numerusform>
            <numerusform>Iniciando el procesamiento por lotes de %n imágenes...</numerusform>
        </translation>
    </message>
    <message>
        <source>Start time: %1</source>
        <translation>Hora de inicio: %1</translation>
    </message>
    <message>
        <source>Export directory: &apos;%1&apos;</source>
        <translation>Carpeta de exportación: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Image Category: %1</source>
        <translation>Tipo de imagen: %1</translation>
    </message>
    <message>
        <source>Image Quality: %1</source>
        <translation>Calidad de la imagen: %1</translation>
    </message>
    <message>
        <source>Palette Mode: %1</source>
        <translation>Modo de color: %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Número de colores: %1</translation>
    </message>
    <message>
        <source>Transparency Mode: %1</source>
        <translation>Modo de transparencia: %1</translation>
    </message>
    <message>
        <source>Converting &apos;%1&apos; to &apos;%2&apos;...</source>
        <translation>Convirtiendo &apos;%1&apos; en &apos;%2&apos;...</translation>
    </message>
    <message>
        <source>End time: %1</source>
        <translation>Hora de finalización: %1</translation>
    </message>
    <message>
        <source>Elapsed time: %1</source>
        <translation>Tiempo transcurrido: %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Guardando %1</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Exportando %1</translation>
    </message>
</context>
<context>
    <name>MostRecentDirectoriesWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;No hay elementos en la lista&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
</context>
<context>
    <name>MostRecentFilesWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;No hay elementos en la lista&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Forget the recently used images</source>
        <translation>Olvidar las imágenes usadas recientemente</translation>
    </message>
</context>
<context>
    <name>NameOnlyFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Archivo %1</translation>
    </message>
</context>
<context>
    <name>NoMemory</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Lumetra Ardwen has run out of memory and will now close.

You can either close other programs to try to free up more memory, or shrink your image before processing it to require less memory.</source>
        <translation>Lumetra Ardwen se ha quedado sin memoria y se cerrará ahora.

Puede cerrar otros programas para intentar liberar más memoria, o reducir su imagen antes de procesarla para que necesite menos memoria.</translation>
    </message>
</context>
<context>
    <name>PathSmoothingPanel</name>
    <message>
        <source>Smoothness</source>
        <translation>Alisado</translation>
    </message>
    <message>
        <source>Less Smoothing</source>
        <translation>Menos alisado</translation>
    </message>
    <message>
        <source>More Smoothing</source>
        <translation>Más alisado</translation>
    </message>
    <message>
        <source>Detect Sharp Corners</source>
        <translation>Detectar esquinas agudas</translation>
    </message>
    <message>
        <source>Produces crisper results for images containing shapes with sharp corners.</source>
        <translation>Da resultados más nítidos en imágenes con formas de esquinas agudas.</translation>
    </message>
    <message>
        <source>Anti-Aliasing Engine</source>
        <translation>Motor de suavizado</translation>
    </message>
    <message>
        <source>Enable the anti-aliasing engine if your image has blended edges (is anti-aliased). This has a big impact on the shapes produced.</source>
        <translation>Active el motor de suavizado si su imagen tiene bordes suavizados (píxeles de transición entre colores). Esto influye mucho en las formas producidas.</translation>
    </message>
    <message>
        <source>Use Anti-Aliasing Engine</source>
        <translation>Usar el motor de suavizado</translation>
    </message>
    <message>
        <source>Number of Nodes</source>
        <translation>Número de nodos</translation>
    </message>
    <message>
        <source>Bezier Curve Complexity</source>
        <translation>Complejidad de las curvas Bézier</translation>
    </message>
    <message>
        <source>Fewer Nodes</source>
        <translation>Menos nodos</translation>
    </message>
    <message>
        <source>More Nodes</source>
        <translation>Más nodos</translation>
    </message>
    <message>
        <source>Auto-Update</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Auto-Update Vectorization</source>
        <translation>Actualizar la vectorización automáticamente</translation>
    </message>
</context>
<context>
    <name>QuickSaveWidget</name>
    <message>
        <source>&amp;Quick Save</source>
        <translation>Guardado &amp;rápido</translation>
    </message>
    <message>
        <source>Bro&amp;wse</source>
        <translation>&amp;Examinar</translation>
    </message>
    <message>
        <source>(Result saved)</source>
        <translation>(Resultado guardado)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Nombre de archivo no válido.</translation>
    </message>
    <message>
        <source>Filename is empty.  Please enter a valid filename.</source>
        <translation>El nombre de archivo está vacío.  Escriba un nombre de archivo válido.</translation>
    </message>
    <message>
        <source>Directory Does Not Exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>Directory does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>Create directory?</source>
        <translation>¿Crear la carpeta?</translation>
    </message>
    <message>
        <source>Directory Not Created.</source>
        <translation>No se creó la carpeta.</translation>
    </message>
    <message>
        <source>Could not create the directory:</source>
        <translation>No se pudo crear la carpeta:</translation>
    </message>
    <message>
        <source>Cannot Overwrite Source File.</source>
        <translation>No se puede sobrescribir el archivo de origen.</translation>
    </message>
    <message>
        <source>Export filename is the same as the source filename.  Please enter a different filename.</source>
        <translation>El nombre del archivo exportado es el mismo que el del archivo de origen.  Escriba otro nombre de archivo.</translation>
    </message>
    <message numerus="yes">
        <source>Overwrite Existing Files?</source>
        <translation>
            <numerusform>¿Sobrescribir el archivo existente?</numerusform>
            <numerusform>¿Sobrescribir los archivos existentes?</numerusform>
        </translation>
    </message>
    <message>
        <source>A filename cannot contain a folder.  Please choose the folder with Browse and enter the name alone.</source>
        <translation>Un nombre de archivo no puede contener una carpeta.  Elija la carpeta con Examinar y escriba solo el nombre.</translation>
    </message>
    <message>
        <source>This file already exists:

%1

Overwrite?</source>
        <translation>Este archivo ya existe:

%1

¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>These files already exist:

%1

Overwrite?</source>
        <translation>Estos archivos ya existen:

%1

¿Sobrescribirlos?</translation>
    </message>
</context>
<context>
    <name>RecentDirectoriesBox</name>
    <message>
        <source>Recent &amp;Directories</source>
        <translation>&amp;Directorios recientes</translation>
    </message>
</context>
<context>
    <name>ResultBoxes</name>
    <message>
        <source>Save Se&amp;ttings</source>
        <translation>Guardar a&amp;justes</translation>
    </message>
</context>
<context>
    <name>ReviewPage</name>
    <message>
        <source>Skip this page next time</source>
        <translation>Omitir esta página la próxima vez</translation>
    </message>
    <message>
        <source>You can always get back to it from the Export Result page</source>
        <translation>Siempre puede volver a ella desde la página Exportar resultado</translation>
    </message>
</context>
<context>
    <name>SaveSettingsGroupBoxWidget</name>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Overwrite Settings</source>
        <translation>Sobrescribir los ajustes</translation>
    </message>
    <message>
        <source>Do you want to overwrite the previous &apos;%1&apos; settings?</source>
        <translation>¿Quiere sobrescribir los ajustes «%1» anteriores?</translation>
    </message>
    <message>
        <source>Settings %1</source>
        <translation>Ajustes %1</translation>
    </message>
</context>
<context>
    <name>SegmentationSettingsPanel</name>
    <message>
        <source>Complexity</source>
        <translation>Complejidad</translation>
    </message>
    <message>
        <source>Fewer Segments</source>
        <translation>Menos segmentos</translation>
    </message>
    <message>
        <source>More Segments</source>
        <translation>Más segmentos</translation>
    </message>
    <message>
        <source>Minimum Number of Pixels</source>
        <translation>Número mínimo de píxeles</translation>
    </message>
    <message>
        <source>Should normally be left at 0, since it can destroy details.</source>
        <translation>Normalmente debe dejarse en 0, ya que puede destruir detalles.</translation>
    </message>
    <message>
        <source>Minimum Number of Pixels:</source>
        <translation>Número mínimo de píxeles:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Anti-Aliasing Artifact Rejection</source>
        <translation>Rechazo de artefactos de suavizado</translation>
    </message>
    <message>
        <source>Anti-aliasing can lead to undesired segments between shapes. </source>
        <translation>El suavizado puede producir segmentos no deseados entre las formas. </translation>
    </message>
    <message>
        <source>Artifact rejection removes such segments.</source>
        <translation>El rechazo de artefactos elimina esos segmentos.</translation>
    </message>
    <message>
        <source>Color Clustering</source>
        <translation>Agrupación de colores</translation>
    </message>
    <message>
        <source>Makes similar colors identical, thereby using fewer colors.</source>
        <translation>Iguala los colores parecidos y así usa menos colores.</translation>
    </message>
    <message>
        <source>Cluster Similar Colors</source>
        <translation>Agrupar colores parecidos</translation>
    </message>
    <message>
        <source>Auto-Update</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Auto-Update Segmentation</source>
        <translation>Actualizar la segmentación automáticamente</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderado</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Agresivo</translation>
    </message>
</context>
<context>
    <name>SettingsLineItemListWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation>&lt;i&gt;No hay elementos en la lista&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>SettingsLineItemWidget</name>
    <message>
        <source>Apply these settings and run all steps</source>
        <translation>Aplicar estos ajustes y ejecutar todos los pasos</translation>
    </message>
    <message>
        <source>Apply these settings and continue step by step</source>
        <translation>Aplicar estos ajustes y continuar paso a paso</translation>
    </message>
    <message>
        <source>Rename these settings</source>
        <translation>Cambiar el nombre de estos ajustes</translation>
    </message>
    <message>
        <source>Delete these settings</source>
        <translation>Eliminar estos ajustes</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Recent &amp;Images</source>
        <translation>&amp;Imágenes recientes</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Check for updates to the software</source>
        <translation>Buscar actualizaciones del programa</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>About Lumetra Ardwen</source>
        <translation>Acerca de Lumetra Ardwen</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Restaurar ajustes predeterminados</translation>
    </message>
    <message>
        <source>No image on
clipboard</source>
        <translation>No hay imagen en
el portapapeles</translation>
    </message>
    <message>
        <source>Image too large
to display</source>
        <translation>Imagen demasiado
grande para mostrarla</translation>
    </message>
</context>
<context>
    <name>TransparencyPage</name>
    <message>
        <source>Change Custom Color</source>
        <translation>Cambiar el color personalizado</translation>
    </message>
</context>
<context>
    <name>TroubleShootingList</name>
    <message>
        <source>Improve Result</source>
        <translation>Mejorar el resultado</translation>
    </message>
    <message>
        <source>Spots between boundaries?</source>
        <translation>¿Manchas entre los bordes?</translation>
    </message>
    <message>
        <source>This can happen if your logo actually has blending along the boundaries.</source>
        <translation>Puede ocurrir si su logotipo sí tiene bordes suavizados.</translation>
    </message>
    <message>
        <source>With Blending</source>
        <translation>Con bordes suavizados</translation>
    </message>
    <message>
        <source>Extremely jagged boundaries?</source>
        <translation>¿Bordes muy dentados?</translation>
    </message>
    <message>
        <source>This can happen if your logo actually lacks blending along the boundaries.</source>
        <translation>Puede ocurrir si su logotipo en realidad no tiene bordes suavizados.</translation>
    </message>
    <message>
        <source>Without Blending</source>
        <translation>Sin bordes suavizados</translation>
    </message>
    <message>
        <source>Scan or drawing?</source>
        <translation>¿Escaneo o dibujo?</translation>
    </message>
    <message>
        <source>Try &apos;logo with blending&apos; and &apos;fixed colors&apos; if photo doesn&apos;t produce a good result.</source>
        <translation>Pruebe «logotipo con bordes suavizados» y «colores fijos» si «foto» no da un buen resultado.</translation>
    </message>
    <message>
        <source>With Blending and Palette</source>
        <translation>Con bordes suavizados y paleta</translation>
    </message>
    <message>
        <source>Jagged boundaries?</source>
        <translation>¿Bordes dentados?</translation>
    </message>
    <message>
        <source>Choose a lower quality setting to get smoother boundaries.</source>
        <translation>Elija una calidad más baja para obtener bordes más lisos.</translation>
    </message>
    <message>
        <source>Smoother Boundaries (Medium)</source>
        <translation>Bordes más lisos (Media)</translation>
    </message>
    <message>
        <source>Smoothest Boundaries (Low)</source>
        <translation>Bordes lo más lisos (Baja)</translation>
    </message>
    <message>
        <source>Noisy result?</source>
        <translation>¿Resultado con ruido?</translation>
    </message>
    <message>
        <source>Is your result bumpy, irregular, or otherwise noisy?</source>
        <translation>¿Su resultado es irregular, desigual o tiene ruido?</translation>
    </message>
    <message>
        <source>Pick Colors</source>
        <translation>Elegir colores</translation>
    </message>
    <message>
        <source>Less Noise (Medium)</source>
        <translation>Menos ruido (Media)</translation>
    </message>
    <message>
        <source>Least Noise (Low)</source>
        <translation>El mínimo ruido (Baja)</translation>
    </message>
    <message>
        <source>Missing colors?</source>
        <translation>¿Faltan colores?</translation>
    </message>
    <message>
        <source>Pick more colors for the palette or use Flexible Colors.</source>
        <translation>Elija más colores para la paleta o use colores flexibles.</translation>
    </message>
    <message>
        <source>Change Palette</source>
        <translation>Cambiar la paleta</translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation>Colores flexibles</translation>
    </message>
    <message>
        <source>Details lost?</source>
        <translation>¿Se han perdido detalles?</translation>
    </message>
    <message>
        <source>Choose a higher quality setting to get more details.</source>
        <translation>Elija una calidad más alta para obtener más detalles.</translation>
    </message>
    <message>
        <source>Most Detail (High)</source>
        <translation>El máximo detalle (Alta)</translation>
    </message>
    <message>
        <source>More Detail (Medium)</source>
        <translation>Más detalle (Media)</translation>
    </message>
    <message>
        <source>Too much detail?</source>
        <translation>¿Demasiado detalle?</translation>
    </message>
    <message>
        <source>Choose a lower level-of-detail setting to get fewer details.</source>
        <translation>Elija un nivel de detalle más bajo para obtener menos detalles.</translation>
    </message>
    <message>
        <source>Less Detail (Medium)</source>
        <translation>Menos detalle (Media)</translation>
    </message>
    <message>
        <source>Least Detail (Low)</source>
        <translation>El mínimo detalle (Baja)</translation>
    </message>
    <message>
        <source>Small errors?</source>
        <translation>¿Pequeños errores?</translation>
    </message>
    <message>
        <source>You can easily touch up small defects much faster here than editing the saved vector result.</source>
        <translation>Aquí puede retocar pequeños defectos mucho más rápido que editando el resultado vectorial guardado.</translation>
    </message>
    <message>
        <source>&amp;Edit Result</source>
        <translation>&amp;Editar el resultado</translation>
    </message>
    <message>
        <source>Pick fewer colors for the palette or choose a lower quality setting to suppress noise more.</source>
        <translation>Elija menos colores para la paleta o una calidad más baja para suprimir más el ruido.</translation>
    </message>
    <message>
        <source>Pick fewer colors for the palette to suppress noise more.</source>
        <translation>Elija menos colores para la paleta para suprimir más el ruido.</translation>
    </message>
    <message>
        <source>Pick the colors to use or choose a lower quality setting to suppress noise more.</source>
        <translation>Elija los colores que se usarán o una calidad más baja para suprimir más el ruido.</translation>
    </message>
    <message>
        <source>Pick the colors to use to suppress noise more.</source>
        <translation>Elija los colores que se usarán para suprimir más el ruido.</translation>
    </message>
</context>
<context>
    <name>VectorizationSettings</name>
    <message>
        <source>Photograph</source>
        <translation>Fotografía</translation>
    </message>
    <message>
        <source>Anti-aliased logo</source>
        <translation>Logotipo con bordes suavizados</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo sin bordes suavizados</translation>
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
        <translation>Baja</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>Dos colores</translation>
    </message>
    <message>
        <source>Fixed colors</source>
        <translation>Colores fijos</translation>
    </message>
    <message>
        <source>%1 colors</source>
        <translation>%1 colores</translation>
    </message>
    <message>
        <source>Flexible colors</source>
        <translation>Colores flexibles</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>Logo with blending</source>
        <translation>Logotipo con bordes suavizados</translation>
    </message>
    <message>
        <source>Logo without blending</source>
        <translation>Logotipo sin bordes suavizados</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>No quality</source>
        <translation>Sin calidad</translation>
    </message>
    <message>
        <source>No palette</source>
        <translation>Sin paleta</translation>
    </message>
    <message>
        <source>Fixed Palette</source>
        <translation>Paleta fija</translation>
    </message>
    <message>
        <source>Flexible Palette</source>
        <translation>Paleta flexible</translation>
    </message>
    <message>
        <source>No transparency mode</source>
        <translation>Sin modo de transparencia</translation>
    </message>
    <message>
        <source>Preserve transparency</source>
        <translation>Conservar la transparencia</translation>
    </message>
    <message>
        <source>Flatten to white</source>
        <translation>Aplanar sobre blanco</translation>
    </message>
    <message>
        <source>Flatten to custom color</source>
        <translation>Aplanar sobre un color personalizado</translation>
    </message>
</context>
<context>
    <name>WizardButton</name>
    <message>
        <source>&lt;b&gt;Recommended&lt;/b&gt;</source>
        <translation>&lt;b&gt;Recomendado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Selected&lt;/b&gt;</source>
        <translation>&lt;b&gt;Seleccionado&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>Page Title</source>
        <translation>Título de la página</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Please select the best option:</source>
        <translation>Elija la mejor opción:</translation>
    </message>
</context>
<context>
    <name>WorkingPage</name>
    <message>
        <source>Processing image %1 of %2...</source>
        <translation>Procesando la imagen %1 de %2...</translation>
    </message>
</context>
</TS>
