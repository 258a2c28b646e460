<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BatchModel</name>
    <message>
        <source>Failed To Add File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some/all of the selected filenames have already been added and have been ignored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentManager</name>
    <message>
        <source>Shortcut: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_load_image.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: try the recently used files and directories listed below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image currently on clipboard shown to the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process images in batch with the same settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_load_batch.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: select more than one file at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_batch_settings.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_batch_summary.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Export Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View export folder in the Windows Explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_wizard_mode.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fully Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-click vectorization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple multiple choice questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very similar to the web tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine-tuned control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More complicated choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_image_type.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was captured using a &lt;b&gt;camera&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo &lt;u&gt;with&lt;/u&gt; Blended Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Anti-aliased&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most common category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo &lt;u&gt;without&lt;/u&gt; Blended Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Not&lt;/b&gt; anti-aliased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in on edge to inspect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_transparency.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sometimes the borders of transparent regions are anti-aliased to a color, instead of to transparent.  It is then necessary to flatten the image to get good results.&lt;br&gt; &lt;b&gt;If a white outline shows up when hovering over &apos;Flatten to Custom Color&apos;, then the image should be flattened to white&lt;/b&gt;.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suitable if image is anti-aliased to transparent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typical of PNG images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatten to White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suitable if the image was anti-aliased to &lt;b&gt;white&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typical of GIF images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatten to Custom Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suitable if the image was anti-aliased to some other color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_photo_detail.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High fidelity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High complexity (larger file size, harder to edit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium fidelity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium complexity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is usually &lt;b&gt;the best option&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low fidelity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low complexity (small file size, easier to edit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_logo_aa_quality.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is &lt;b&gt;sharp&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is &lt;b&gt;not&lt;/b&gt; degraded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has &lt;b&gt;no/few&lt;/b&gt; compression artifacts or other noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is &lt;b&gt;somewhat&lt;/b&gt; degraded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has &lt;b&gt;some&lt;/b&gt; compression artifacts or other noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is &lt;b&gt;blurry&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is &lt;b&gt;significantly&lt;/b&gt; degraded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has &lt;b&gt;a lot&lt;/b&gt; of compression artifacts or other noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_logo_quality.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_palette_mode.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only two colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only colors you specify.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Can reduce errors&lt;/b&gt; from noise or blurriness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flexible Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use all colors necessary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;May leave errors&lt;/b&gt; from noise or blurriness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_fixed_palette.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette to use for vectorizing your image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_adv_palette.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_adv_segment.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The segmentation is the crude partitioning of the image into pieces that are then smoothed to produce the final vector art.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_segedit.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_contour_smoothing.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_single_save.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_adv_save.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: try Drag and Drop below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wp_review.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done Reviewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip this page next time by checking the box below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomFileList</name>
    <message>
        <source>Files to process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomHelpWidget</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qrc:/Resources/table_of_contents.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table_of_contents.html</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirBrowseAndOpenWidget</name>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse folders...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Adobe Illustrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing Exchange Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Meta Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encapsulated PostScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Document Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scalable Vector Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Photography Experts Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Network Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagged Image Format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportOptionsWidget</name>
    <message>
        <source>Export Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stack shapes on top of each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place shapes in cut-outs in shapes below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place shapes in cut-outs and group by color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroking mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke shape boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not stroke shape boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines and spline curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines only, convert splines to fewer lines (smaller file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines only, convert splines to more lines (larger file)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FatalErrorHandler</name>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileNameAndFormatWidget</name>
    <message>
        <source>Filename:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatButton</name>
    <message>
        <source>Formats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Application Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkListWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget the entries of this list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LuMainView</name>
    <message>
        <source>Drag and drop&lt;br&gt;your image here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very large images result in long processing times.  To avoid this, we highly recommend that large images be shrunk to a reasonable size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop&lt;br&gt;your images here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo (Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo (Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert (T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zap (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill (F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pencil (X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color (C)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LuQt</name>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent B&amp;asic Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Saved Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vectorization Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo with blending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo without blending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flexible palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preserve transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatten to white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Folder and File Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Processing Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File extension not recognized.  Failed to open the file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Start of Wizard?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images may only be added on the start page.

Would you like to return to the start page and add these images?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Open File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File extension(s) not recognized.  Failed to open (some) file(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The purpose of this page is to let you manually correct segmentation mistakes made by Lumetra. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Flip between the original &lt;i&gt;bitmap&lt;/i&gt;,the &lt;i&gt;segments&lt;/i&gt; and the &lt;i&gt;vector&lt;/i&gt; result to see where there are errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Sometimes the finer details are not recovered automatically and you get a &lt;b&gt;pinching&lt;/b&gt; effect in the result. You need to edit the pixels so that the region you are interested in has a clear path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sometimes there are remnants of anti-aliasing left in the segmentation. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &lt;i&gt;Zap&lt;/i&gt; tool helps you here by &lt;b&gt;splitting a segment&lt;/b&gt; into pieces and merging these with the neighboring segments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Try it out!&lt;/b&gt; You can always &lt;i&gt;undo/reset&lt;/i&gt; your edits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite Existing File(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some file(s) already exist. How would you like to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will Flatten Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your result may contain transparency but your selected export format does not support transparency.

Please choose PNG for transparent bitmap output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Open Image While Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are current processing another image.

If you wish to load a new image, please cancel the current job first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Target Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by Lumetra (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program uses these libraries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageMagick, for reading images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAPACK with BLAS, for linear algebra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANN, for nearest-neighbour searches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you would like to reset all settings, saved configurations and most-recently-used lists to their factory defaults?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Improve Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip this page next time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can always get back to it from the Export Result page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent &amp;Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates to the software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Lumetra Ardwen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent &amp;Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image on
clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image too large
to display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x%2 (%3 megapixel)  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  &amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sta&amp;rt Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Re&amp;vert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  &amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cancelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing image %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainModel</name>
    <message>
        <source>No Files To Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no items in the list of files to process.  Please add files and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting batch processing of %1 images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap Filename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector Filename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would Overwrite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files would be overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking the user what to do...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user has decided to overwrite any existing files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user has decided to skip any files that would overwrite exising files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Files To Process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the selected files can be processed.

Please allow overwriting, change the export directory, or add additional files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the following settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Colors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting to process images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting &apos;%1&apos; to &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done processing images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large for memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a supported picture format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>truncated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[From clipboard]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your image is %1x%2 pixels. This is too large to be processed (due to available memory). Shrink the image to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your image is %1x%2 pixels. Large images can take a long time to process. Shrink the image to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x%2 (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Shrink Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be shrunk; it keeps its size of %1x%2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Settings Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to overwrite the previous &apos;%1&apos; settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to delete &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result was not saved, because the file is the loaded image itself:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image was not exported, because the file is the loaded image itself:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Save Vector Image While Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an active processing job.

If you wish to save a result, please cancel the current job first, or allow it to complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Save Vector Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Vectorized result is currently available.

If you wish to save a result, please complete a vectorization by following the vectorization wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Result As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open file for writing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the image file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files were not saved either:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite Palette Edits?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made changes to the palette. Are you sure you want to overwrite them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite Segmentation Edits?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made changes to the segmentation. Are you sure you want to overwrite them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classifying Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing Image Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmenting Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reducing Nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unspecified error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be classified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image colors could not be analyzed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be segmented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result could not be smoothed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curves could not be fitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task could not be completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file could not be opened for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine stopped with an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MostRecentDirectoriesWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MostRecentFilesWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget the recently used images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoMemory</name>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra Ardwen has run out of memory and will now close.

You can either close other programs to try to free up more memory, or shrink your image before processing it to require less memory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickSaveWidget</name>
    <message>
        <source>&amp;Quick Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bro&amp;wse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Result saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename is empty.  Please enter a valid filename.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory Does Not Exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create directory?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory Not Created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Overwrite Source File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export filename is the same as the source filename.  Please enter a different filename.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file already exists:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files already exist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite Existing Files?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsLineItemListWidget</name>
    <message>
        <source>&lt;i&gt;No items in list&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsLineItemWidget</name>
    <message>
        <source>Apply these settings and run all steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply these settings and continue step by step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename these settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete these settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VectorizationSettings</name>
    <message>
        <source>Photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-aliased logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flexible colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardButton</name>
    <message>
        <source>&lt;b&gt;Recommended&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Selected&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>Page Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the best option:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
