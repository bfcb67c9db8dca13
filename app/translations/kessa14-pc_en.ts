<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>KDReports::Report</name>
    <message>
        <source>Printing...</source>
        <translation>Printing...</translation>
    </message>
</context>
<context>
    <name>KessaAxesSettings</name>
    <message>
        <source>Set Axis </source>
        <translation>Set Axis </translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>Y-Axis (Height)</source>
        <translation>Y-Axis (Height)</translation>
    </message>
    <message>
        <source>X-Axis (Bars/Segments)</source>
        <translation>X-Axis (Bars/Segments)</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Autoscroll:</source>
        <translation>Autoscroll:</translation>
    </message>
</context>
<context>
    <name>KessaChartFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>KessaDataSetAdder</name>
    <message>
        <source>Select dataset folder</source>
        <translation>Select dataset folder</translation>
    </message>
    <message>
        <source>Reading the measurements of %1</source>
        <translation>Reading the measurements of %1</translation>
    </message>
    <message>
        <source>Dataset already open</source>
        <translation>Dataset already open</translation>
    </message>
    <message>
        <source>A dataset named &quot;%1&quot; is already open from the folder %2. The folder %3 was not added.</source>
        <translation>A dataset named &quot;%1&quot; is already open from the folder %2. The folder %3 was not added.</translation>
    </message>
    <message>
        <source>Folder is empty</source>
        <translation>Folder is empty</translation>
    </message>
    <message>
        <source>The folder </source>
        <translation>The folder </translation>
    </message>
    <message>
        <source> does not contain any Kessa-data</source>
        <translation> does not contain any Kessa-data</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>it cannot be opened</translation>
    </message>
    <message>
        <source>it is no regular file (a FIFO or a device)</source>
        <translation>it is no regular file (a FIFO or a device)</translation>
    </message>
    <message>
        <source>it is no measurement file, or a damaged one</source>
        <translation>it is no measurement file, or a damaged one</translation>
    </message>
    <message>
        <source>These files were skipped:</source>
        <translation>These files were skipped:</translation>
    </message>
    <message>
        <source>Not every file of the folder %1 could be read.</source>
        <translation>Not every file of the folder %1 could be read.</translation>
    </message>
    <message>
        <source>Files skipped</source>
        <translation>Files skipped</translation>
    </message>
    <message>
        <source>Files of %1 skipped: %2</source>
        <translation>Files of %1 skipped: %2</translation>
    </message>
</context>
<context>
    <name>KessaDatasetList</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>KessaFailureReason</name>
    <message>
        <source>no space left on the drive</source>
        <translation>no space left on the drive</translation>
    </message>
    <message>
        <source>the drive is read-only</source>
        <translation>the drive is read-only</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>a folder of that name is in the way</translation>
    </message>
    <message>
        <source>a file is in the way of a folder</source>
        <translation>a file is in the way of a folder</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>no permission to write there</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>the drive reported a read or write error</source>
        <translation>the drive reported a read or write error</translation>
    </message>
    <message>
        <source>the file is too large for the drive</source>
        <translation>the file is too large for the drive</translation>
    </message>
    <message>
        <source>the name is too long for the drive</source>
        <translation>the name is too long for the drive</translation>
    </message>
    <message>
        <source>the drive is no longer available</source>
        <translation>the drive is no longer available</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>unexpected error %1</source>
        <translation>unexpected error %1</translation>
    </message>
</context>
<context>
    <name>KessaImportOvrFileDialog</name>
    <message>
        <source>Import OVR File</source>
        <translation>Import OVR File</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Saved On:</source>
        <translation>Saved On:</translation>
    </message>
    <message>
        <source>Saved On</source>
        <translation>Saved On</translation>
    </message>
    <message>
        <source>Datasets:</source>
        <translation>Datasets:</translation>
    </message>
    <message>
        <source>Import to: </source>
        <translation>Import to: </translation>
    </message>
    <message>
        <source>Change Import Folder...</source>
        <translation>Change Import Folder...</translation>
    </message>
    <message>
        <source>Import &amp;&amp; Open</source>
        <translation>Import &amp;&amp; Open</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import failed</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Path: </translation>
    </message>
    <message>
        <source> does not exist. </source>
        <translation> does not exist. </translation>
    </message>
    <message>
        <source>Error reading OVR file</source>
        <translation>Error reading OVR file</translation>
    </message>
    <message>
        <source>An error occurred reading the OVR file: </source>
        <translation>An error occurred reading the OVR file: </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>The folder %1 already holds these measurement files:</source>
        <translation>The folder %1 already holds these measurement files:</translation>
    </message>
    <message>
        <source>Do you want to replace them?</source>
        <translation>Do you want to replace them?</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Replace files?</translation>
    </message>
    <message>
        <source>Error writing file</source>
        <translation>Error writing file</translation>
    </message>
    <message>
        <source>Import successfull</source>
        <translation>Import successfull</translation>
    </message>
    <message>
        <source>Measurements sucesfully imported to </source>
        <translation>Measurements sucesfully imported to </translation>
    </message>
    <message>
        <source>Dataset will be opened.</source>
        <translation>Dataset will be opened.</translation>
    </message>
    <message>
        <source>Recordings of the same name were written to these files:</source>
        <translation>Recordings of the same name were written to these files:</translation>
    </message>
    <message>
        <source>The measurements could not be imported: %1</source>
        <translation>The measurements could not be imported: %1</translation>
    </message>
</context>
<context>
    <name>KessaInfoFrame</name>
    <message>
        <source>%1: &quot;%2&quot; holds characters that a measurement file cannot store: %3. A measurement file holds Western European (Latin-1) characters only.</source>
        <translation>%1: &quot;%2&quot; holds characters that a measurement file cannot store: %3. A measurement file holds Western European (Latin-1) characters only.</translation>
    </message>
    <message>
        <source>The bar count &quot;%1&quot; is not a whole number. Enter a number of bars from 0 up.</source>
        <translation>The bar count &quot;%1&quot; is not a whole number. Enter a number of bars from 0 up.</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>User Details</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Box Serial:</source>
        <translation>Box Serial:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor Serial:</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Alarm Settings</translation>
    </message>
    <message>
        <source>Max BTB Alarm:</source>
        <translation>Max BTB Alarm:</translation>
    </message>
    <message>
        <source>mils</source>
        <translation>mils</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Enabled:</translation>
    </message>
    <message>
        <source>Triggered:</source>
        <translation>Triggered:</translation>
    </message>
    <message>
        <source>TIR Alarm:</source>
        <translation>TIR Alarm:</translation>
    </message>
    <message>
        <source>Lowpoint Alarm:</source>
        <translation>Lowpoint Alarm:</translation>
    </message>
    <message>
        <source>Other alarms:</source>
        <translation>Other alarms:</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>View...</translation>
    </message>
    <message>
        <source>Machine Details</source>
        <translation>Machine Details</translation>
    </message>
    <message>
        <source>Machine Name:</source>
        <translation>Machine Name:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>Diameter(inch) -</source>
        <translation>Diameter(inch) -</translation>
    </message>
    <message>
        <source>Measured:</source>
        <translation>Measured:</translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation>Actual:</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Recording Name:</source>
        <translation>Recording Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Maximum Speed:</source>
        <translation>Maximum Speed:</translation>
    </message>
    <message>
        <source>Size(Bars) -</source>
        <translation>Size(Bars) -</translation>
    </message>
    <message>
        <source>TIR:</source>
        <translation>TIR:</translation>
    </message>
    <message>
        <source>Max. BTB:</source>
        <translation>Max. BTB:</translation>
    </message>
    <message>
        <source>VTIR:</source>
        <translation>VTIR:</translation>
    </message>
    <message>
        <source>Lowpoint:</source>
        <translation>Lowpoint:</translation>
    </message>
    <message>
        <source>Date &amp; Time:</source>
        <translation>Date &amp; Time:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>VTIR%1:</source>
        <translation>VTIR%1:</translation>
    </message>
    <message>
        <source>Commutator</source>
        <translation>Commutator</translation>
    </message>
    <message>
        <source>Slip Ring</source>
        <translation>Slip Ring</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Manufacturer must be set when a model name is entered</source>
        <translation>Manufacturer must be set when a model name is entered</translation>
    </message>
    <message>
        <source>Model must be set when a manufacturer name is entered</source>
        <translation>Model must be set when a manufacturer name is entered</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a recording name. A name must not be empty, start with a dot or contain slashes, backslashes or control characters.</source>
        <translation>&quot;%1&quot; cannot be used as a recording name. A name must not be empty, start with a dot or contain slashes, backslashes or control characters.</translation>
    </message>
    <message>
        <source>The alarm threshold &quot;%1&quot; is out of range. Enter a number from 0 to %2 %3.</source>
        <translation>The alarm threshold &quot;%1&quot; is out of range. Enter a number from 0 to %2 %3.</translation>
    </message>
    <message>
        <source>The alarm threshold &quot;%1&quot; is not a number. Enter a number from 0 to %2 %3.</source>
        <translation>The alarm threshold &quot;%1&quot; is not a number. Enter a number from 0 to %2 %3.</translation>
    </message>
    <message>
        <source>The diameter &quot;%1&quot; is not a number. Enter it in %2.</source>
        <translation>The diameter &quot;%1&quot; is not a number. Enter it in %2.</translation>
    </message>
    <message>
        <source>Unapplied changes</source>
        <translation>Unapplied changes</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>Apply your changes to %1?</translation>
    </message>
    <message>
        <source>The recording could not be renamed to &quot;%1&quot;; it keeps the name &quot;%2&quot;. A file of that name may exist already.</source>
        <translation>The recording could not be renamed to &quot;%1&quot;; it keeps the name &quot;%2&quot;. A file of that name may exist already.</translation>
    </message>
    <message>
        <source>Measurement save failed!</source>
        <translation>Measurement save failed!</translation>
    </message>
</context>
<context>
    <name>KessaLinearPlotAxesSettings</name>
    <message>
        <source>&quot;%1&quot; is not a number: the limit stays %2.</source>
        <translation>&quot;%1&quot; is not a number: the limit stays %2.</translation>
    </message>
</context>
<context>
    <name>KessaMachineRootTreeItem</name>
    <message>
        <source>Datasets</source>
        <translation>Datasets</translation>
    </message>
</context>
<context>
    <name>KessaMainFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
</context>
<context>
    <name>KessaMainWindow</name>
    <message>
        <source>The sensor calibration of %1 cannot convert its samples: its shape view shows no profile.</source>
        <translation>The sensor calibration of %1 cannot convert its samples: its shape view shows no profile.</translation>
    </message>
    <message>
        <source>Tovrin-14</source>
        <translation>Tovrin-14</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>&amp;Import OVR File...</source>
        <translation>&amp;Import OVR File...</translation>
    </message>
    <message>
        <source>Import a measurment in the legacy OVR format</source>
        <translation>Import a measurment in the legacy OVR format</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>About Tovrin14</source>
        <translation>About Tovrin14</translation>
    </message>
    <message>
        <source>Set Unit System</source>
        <translation>Set Unit System</translation>
    </message>
    <message>
        <source>Open OVR File</source>
        <translation>Open OVR File</translation>
    </message>
</context>
<context>
    <name>KessaMarkerStatisticWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>AX</source>
        <translation>AX</translation>
    </message>
    <message>
        <source>AY</source>
        <translation>AY</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>BX</source>
        <translation>BX</translation>
    </message>
    <message>
        <source>BY</source>
        <translation>BY</translation>
    </message>
    <message>
        <source>A - B:</source>
        <translation>A - B:</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>TY</source>
        <translation>TY</translation>
    </message>
</context>
<context>
    <name>KessaMeasurementAdder</name>
    <message>
        <source>The following measurements do not contain high resolution data:</source>
        <translation>The following measurements do not contain high resolution data:</translation>
    </message>
    <message>
        <source>These measurements were not added to the plot list</source>
        <translation>These measurements were not added to the plot list</translation>
    </message>
    <message>
        <source>Switch to PEAK mode to be able to view these measurements</source>
        <translation>Switch to PEAK mode to be able to view these measurements</translation>
    </message>
    <message>
        <source>Adding measurement not possible</source>
        <translation>Adding measurement not possible</translation>
    </message>
    <message>
        <source>The selected measurements are of a different type than the current measurements.</source>
        <translation>The selected measurements are of a different type than the current measurements.</translation>
    </message>
    <message>
        <source>The current measurements are Commutator measurements, while the following are Slip Ring measurements: </source>
        <translation>The current measurements are Commutator measurements, while the following are Slip Ring measurements: </translation>
    </message>
    <message>
        <source>The current measurements are Slip Ring measurements, while the following are Commutator measurements:</source>
        <translation>The current measurements are Slip Ring measurements, while the following are Commutator measurements:</translation>
    </message>
    <message>
        <source>The selected measurements have a big difference in the number of samples compared to the already plotted measurements: </source>
        <translation>The selected measurements have a big difference in the number of samples compared to the already plotted measurements: </translation>
    </message>
    <message>
        <source>Samples of plotted mesurement: </source>
        <translation>Samples of plotted mesurement: </translation>
    </message>
    <message>
        <source> (samples: </source>
        <translation> (samples: </translation>
    </message>
    <message>
        <source>These measurements were not added to the plot list.</source>
        <translation>These measurements were not added to the plot list.</translation>
    </message>
    <message>
        <source>Are you sure you want to add these measurements?</source>
        <translation>Are you sure you want to add these measurements?</translation>
    </message>
    <message>
        <source>The measurements are not of the same length.</source>
        <translation>The measurements are not of the same length.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Add these measurements anyway</source>
        <translation>Add these measurements anyway</translation>
    </message>
    <message>
        <source>Delete measurement file?</source>
        <translation>Delete measurement file?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the measurement file &quot;%1&quot; from disk? This action can&apos;t be undone.</source>
        <translation>Are you sure you want to delete the measurement file &quot;%1&quot; from disk? This action can&apos;t be undone.</translation>
    </message>
    <message>
        <source>Deleting measurement file failed</source>
        <translation>Deleting measurement file failed</translation>
    </message>
    <message>
        <source>The measurement file &quot;%1&quot; could not be deleted: %2</source>
        <translation>The measurement file &quot;%1&quot; could not be deleted: %2</translation>
    </message>
</context>
<context>
    <name>KessaMeasurementInfoModel</name>
    <message>
        <source>%1 bars</source>
        <translation>%1 bars</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Box Serial</source>
        <translation>Box Serial</translation>
    </message>
    <message>
        <source>Sensor Serial</source>
        <translation>Sensor Serial</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>Machine Name</translation>
    </message>
    <message>
        <source>Machine Model</source>
        <translation>Machine Model</translation>
    </message>
    <message>
        <source>Machine Manufacturer</source>
        <translation>Machine Manufacturer</translation>
    </message>
    <message>
        <source>Measured Diameter</source>
        <translation>Measured Diameter</translation>
    </message>
    <message>
        <source>Actual Diameter</source>
        <translation>Actual Diameter</translation>
    </message>
    <message>
        <source>TIR</source>
        <translation>TIR</translation>
    </message>
    <message>
        <source>Max. BTB</source>
        <translation>Max. BTB</translation>
    </message>
    <message>
        <source>Recording Name</source>
        <translation>Recording Name</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>Recording Type</translation>
    </message>
    <message>
        <source>Recording Size Measured</source>
        <translation>Recording Size Measured</translation>
    </message>
    <message>
        <source>Recording Size Actual</source>
        <translation>Recording Size Actual</translation>
    </message>
    <message>
        <source>Recording Date</source>
        <translation>Recording Date</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Commutator</source>
        <translation>Commutator</translation>
    </message>
    <message>
        <source>Slip Ring</source>
        <translation>Slip Ring</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>KessaMeasurementPlotModeSwitcher</name>
    <message>
        <source>The following measurements do not contain high resolution data: 

</source>
        <translation>The following measurements do not contain high resolution data: 

</translation>
    </message>
    <message>
        <source>
Shape mode can only be selected when all measurements contain high resolution data.</source>
        <translation>
Shape mode can only be selected when all measurements contain high resolution data.</translation>
    </message>
    <message>
        <source>Shape mode not possible</source>
        <translation>Shape mode not possible</translation>
    </message>
</context>
<context>
    <name>KessaMeasurementSaver</name>
    <message>
        <source>%1 is about to be replaced.</source>
        <translation>%1 is about to be replaced.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Do you want to replace it?</translation>
    </message>
    <message>
        <source>Replace changed measurement?</source>
        <translation>Replace changed measurement?</translation>
    </message>
    <message>
        <source>Save Measurement File</source>
        <translation>Save Measurement File</translation>
    </message>
    <message>
        <source>Save successful</source>
        <translation>Save successful</translation>
    </message>
    <message>
        <source>Measurements successfully saved: </source>
        <translation>Measurements successfully saved: </translation>
    </message>
    <message>
        <source>Errors while saving</source>
        <translation>Errors while saving</translation>
    </message>
    <message>
        <source>There were erros saving the following measurements: </source>
        <translation>There were erros saving the following measurements: </translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved to %2: %3</source>
        <translation>The changes to %1 could not be saved to %2: %3</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>File changed on disk</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened. Overwrite?</source>
        <translation>%1 was changed on disk since it was opened. Overwrite?</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened: it is now a link to %2. Overwrite? The link is replaced, %2 stays as it is.</source>
        <translation>%1 was changed on disk since it was opened: it is now a link to %2. Overwrite? The link is replaced, %2 stays as it is.</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened: it is now a FIFO. Overwrite? The FIFO is replaced.</source>
        <translation>%1 was changed on disk since it was opened: it is now a FIFO. Overwrite? The FIFO is replaced.</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened: it is no regular file now. Overwrite?</source>
        <translation>%1 was changed on disk since it was opened: it is no regular file now. Overwrite?</translation>
    </message>
    <message>
        <source>the folder %1 is no longer available (the drive may have been removed)</source>
        <translation>the folder %1 is no longer available (the drive may have been removed)</translation>
    </message>
    <message>
        <source>the file was changed on disk and was not overwritten</source>
        <translation>the file was changed on disk and was not overwritten</translation>
    </message>
    <message>
        <source>Close anyway and lose these changes?</source>
        <translation>Close anyway and lose these changes?</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>KessaMeasurementValuesModel</name>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Commutator - Bars</source>
        <translation>Commutator - Bars</translation>
    </message>
    <message>
        <source>Slip Ring - Segments</source>
        <translation>Slip Ring - Segments</translation>
    </message>
    <message>
        <source>         Commutator - Samples             </source>
        <translation>         Commutator - Samples             </translation>
    </message>
    <message>
        <source>          Slip Ring - Circumference        </source>
        <translation>          Slip Ring - Circumference        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: enter a number from %2 to %3 %4 relative to the first bar.</source>
        <translation>&quot;%1&quot; was not taken: enter a number from %2 to %3 %4 relative to the first bar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number: enter a number from %2 to %3 %4 relative to the first bar.</source>
        <translation>&quot;%1&quot; is not a number: enter a number from %2 to %3 %4 relative to the first bar.</translation>
    </message>
</context>
<context>
    <name>KessaMeasurementVtirValuesModel</name>
    <message>
        <source>VTIR%1 (bar)</source>
        <translation>VTIR%1 (bar)</translation>
    </message>
</context>
<context>
    <name>KessaOVRFileImporter</name>
    <message>
        <source>Unknown Y unit &quot;%1&quot; in recording %2 (&quot;%3&quot;).</source>
        <translation>Unknown Y unit &quot;%1&quot; in recording %2 (&quot;%3&quot;).</translation>
    </message>
    <message>
        <source>Negative number of bars %1 in recording %2 (&quot;%3&quot;).</source>
        <translation>Negative number of bars %1 in recording %2 (&quot;%3&quot;).</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>recording %1</translation>
    </message>
    <message>
        <source>recording %1 (&quot;%2&quot;)</source>
        <translation>recording %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>Not enough measurement data in file: %1 holds %2 of the %3 values its count gives.</source>
        <translation>Not enough measurement data in file: %1 holds %2 of the %3 values its count gives.</translation>
    </message>
    <message>
        <source>A value of %1 is no whole number: &quot;%2&quot;.</source>
        <translation>A value of %1 is no whole number: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Not enough data in file: the file ends inside the description of %1.</source>
        <translation>Not enough data in file: the file ends inside the description of %1.</translation>
    </message>
    <message>
        <source>A line of %1 is no &quot;name:value&quot; pair: &quot;%2&quot;.</source>
        <translation>A line of %1 is no &quot;name:value&quot; pair: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 of %2 is no number the file can hold: &quot;%3&quot;.</source>
        <translation>%1 of %2 is no number the file can hold: &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>KessaPCAbout</name>
    <message>
        <source>About Tovrin14</source>
        <translation>About Tovrin14</translation>
    </message>
    <message>
        <source>Tovrin14</source>
        <translation>Tovrin14</translation>
    </message>
    <message>
        <source>Analysis software for the Kessa14 Measurement Box</source>
        <translation>Analysis software for the Kessa14 Measurement Box</translation>
    </message>
    <message>
        <source>Copyright © Ulmar. All rights reserved.</source>
        <translation>Copyright © Ulmar. All rights reserved.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Version:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Version:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version: %1 (%2)</translation>
    </message>
    <message>
        <source>Tovrin-14 is up to date</source>
        <translation>Tovrin-14 is up to date</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Checking for updates...</translation>
    </message>
    <message>
        <source>A new version is available at: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>A new version is available at: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>A new version is available at: %1</source>
        <translation>A new version is available at: %1</translation>
    </message>
</context>
<context>
    <name>KessaPCActionProvider</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Add Dataset</source>
        <translation>&amp;Add Dataset</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add dataset</source>
        <translation>Add dataset</translation>
    </message>
    <message>
        <source>&amp;Remove Dataset</source>
        <translation>&amp;Remove Dataset</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Create new measurement</source>
        <translation>Create new measurement</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>New Measurement</translation>
    </message>
    <message>
        <source>Plot measurement</source>
        <translation>Plot measurement</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Remove measurement</translation>
    </message>
    <message>
        <source>Delete measurement file</source>
        <translation>Delete measurement file</translation>
    </message>
    <message>
        <source>Ne&amp;xt data point</source>
        <translation>Ne&amp;xt data point</translation>
    </message>
    <message>
        <source>Previous &amp;data point</source>
        <translation>Previous &amp;data point</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Rotate clockwise</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Rotate counter clockwise</source>
        <translation>Rotate counter clockwise</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Flip data</source>
        <translation>Flip data</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Reset rotation</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Align highest point with first measurement highest point</source>
        <translation>Align highest point with first measurement highest point</translation>
    </message>
    <message>
        <source>Align High</source>
        <translation>Align High</translation>
    </message>
    <message>
        <source>Align lowest point with first measurement lowest point</source>
        <translation>Align lowest point with first measurement lowest point</translation>
    </message>
    <message>
        <source>Align Low</source>
        <translation>Align Low</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy values to clipboard</source>
        <translation>Copy values to clipboard</translation>
    </message>
    <message>
        <source>Copy plot to clipboard</source>
        <translation>Copy plot to clipboard</translation>
    </message>
    <message>
        <source>Copy radial plot to clipboard</source>
        <translation>Copy radial plot to clipboard</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Download from Measurement Box</source>
        <translation>Download from Measurement Box</translation>
    </message>
    <message>
        <source>Upload to Measurement Box</source>
        <translation>Upload to Measurement Box</translation>
    </message>
    <message>
        <source>Clean Measurement Box</source>
        <translation>Clean Measurement Box</translation>
    </message>
    <message>
        <source>Save measurement</source>
        <translation>Save measurement</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save measurement as...</source>
        <translation>Save measurement as...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Save a copy of the measurement as...</source>
        <translation>Save a copy of the measurement as...</translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation>Save a copy</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Show Alarms</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Set Axis</source>
        <translation>Set Axis</translation>
    </message>
    <message>
        <source>Set Axis</source>
        <comment>toolbar</comment>
        <translation>Set Axis</translation>
    </message>
    <message>
        <source>Set Line Thickness</source>
        <comment>toolbar</comment>
        <translation>Set Line Thickness</translation>
    </message>
    <message>
        <source>Set Line Thickness</source>
        <translation>Set Line Thickness</translation>
    </message>
    <message>
        <source>Remove selected values row</source>
        <translation>Remove selected values row</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Remove row</translation>
    </message>
    <message>
        <source>Plot in &amp;Peak mode</source>
        <translation>Plot in &amp;Peak mode</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Peak</translation>
    </message>
    <message>
        <source>Plot in &amp;Shape mode</source>
        <translation>Plot in &amp;Shape mode</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metric</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
</context>
<context>
    <name>KessaPCAlarmModel</name>
    <message>
        <source>Alarm type</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <source>Value &amp; range</source>
        <translation>Value &amp; range</translation>
    </message>
    <message>
        <source>TIR</source>
        <translation>TIR</translation>
    </message>
    <message>
        <source>MBTB</source>
        <translation>MBTB</translation>
    </message>
    <message>
        <source>Lowpoint</source>
        <translation>Lowpoint</translation>
    </message>
    <message>
        <source>Overspeed</source>
        <translation>Overspeed</translation>
    </message>
    <message>
        <source>High Mica</source>
        <translation>High Mica</translation>
    </message>
    <message>
        <source>Sensor Out-of-range</source>
        <translation>Sensor Out-of-range</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Underspeed</source>
        <translation>Underspeed</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>rotation too slow (%1 - %2)</source>
        <translation>rotation too slow (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>KessaPCAlarmWidget</name>
    <message>
        <source>Alarms</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Alarm types</source>
        <translation>Alarm types</translation>
    </message>
    <message>
        <source>Show alarms of type:</source>
        <translation>Show alarms of type:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Float this window</source>
        <translation>Float this window</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Overspeed</source>
        <translation>Overspeed</translation>
    </message>
    <message>
        <source>Sensor Out-of-range</source>
        <translation>Sensor Out-of-range</translation>
    </message>
    <message>
        <source>Sensor out of range</source>
        <translation>Sensor out of range</translation>
    </message>
    <message>
        <source>MBTB</source>
        <translation>MBTB</translation>
    </message>
    <message>
        <source>BTB</source>
        <translation>BTB</translation>
    </message>
    <message>
        <source>High Mica</source>
        <translation>High Mica</translation>
    </message>
</context>
<context>
    <name>KessaPCBoxSyncWidget</name>
    <message>
        <source>Synchronize with Measurement Box</source>
        <translation>Synchronize with Measurement Box</translation>
    </message>
    <message>
        <source>Kessa14 - Measurement Box</source>
        <translation>Kessa14 - Measurement Box</translation>
    </message>
    <message>
        <source>No Measurement Box connected</source>
        <translation>No Measurement Box connected</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Act</source>
        <translation>Act</translation>
    </message>
    <message>
        <source>Download measurements from Box</source>
        <translation>Download measurements from Box</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Measurements on Box</source>
        <translation>Measurements on Box</translation>
    </message>
    <message>
        <source>Delete measurements on Box</source>
        <translation>Delete measurements on Box</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Local measurements</source>
        <translation>Local measurements</translation>
    </message>
    <message>
        <source>%1 directory: &quot;%2&quot;</source>
        <translation>%1 directory: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>No Measurement Box connected!</source>
        <translation>No Measurement Box connected!</translation>
    </message>
    <message>
        <source>Box connected: %1</source>
        <translation>Box connected: %1</translation>
    </message>
    <message>
        <source>Yes - Remove From Box</source>
        <translation>Yes - Remove From Box</translation>
    </message>
    <message>
        <source>No - Keep On Box</source>
        <translation>No - Keep On Box</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>On PC?</source>
        <translation>On PC?</translation>
    </message>
    <message>
        <source>On Box?</source>
        <translation>On Box?</translation>
    </message>
    <message>
        <source>Yes - Overwrite</source>
        <translation>Yes - Overwrite</translation>
    </message>
    <message>
        <source>Yes - Keep On Box</source>
        <translation>Yes - Keep On Box</translation>
    </message>
    <message>
        <source>No - Remove Anyway</source>
        <translation>No - Remove Anyway</translation>
    </message>
    <message>
        <source>Delete measurements</source>
        <translation>Delete measurements</translation>
    </message>
    <message>
        <source>This action will remove measurements from the Measurement Box.
Are you sure?</source>
        <translation>This action will remove measurements from the Measurement Box.
Are you sure?</translation>
    </message>
    <message>
        <source>Overwrite existing measurements?</source>
        <translation>Overwrite existing measurements?</translation>
    </message>
    <message>
        <source>Some measurements do already exist on your PC. Do you want to overwrite them with measurements from the Box?</source>
        <translation>Some measurements do already exist on your PC. Do you want to overwrite them with measurements from the Box?</translation>
    </message>
    <message>
        <source>Some measurements do already exist on the Measurement Box. Do you want to overwrite them with measurements from the PC?</source>
        <translation>Some measurements do already exist on the Measurement Box. Do you want to overwrite them with measurements from the PC?</translation>
    </message>
    <message>
        <source>Delete measurements from Box not present on PC?</source>
        <translation>Delete measurements from Box not present on PC?</translation>
    </message>
    <message>
        <source>Some measurements are not downloaded to this PC. Are you sure you want to delete these measurements from the Measurement Box?</source>
        <translation>Some measurements are not downloaded to this PC. Are you sure you want to delete these measurements from the Measurement Box?</translation>
    </message>
    <message>
        <source>Select measurements</source>
        <translation>Select measurements</translation>
    </message>
    <message>
        <source>Please select measurements first.</source>
        <translation>Please select measurements first.</translation>
    </message>
    <message>
        <source>Synchronisation failed</source>
        <translation>Synchronisation failed</translation>
    </message>
    <message>
        <source>Some measurements were not processed:</source>
        <translation>Some measurements were not processed:</translation>
    </message>
    <message>
        <source>The Measurement Box is no longer connected.</source>
        <translation>The Measurement Box is no longer connected.</translation>
    </message>
    <message>
        <source>Download successful</source>
        <translation>Download successful</translation>
    </message>
    <message>
        <source>Measurements successfully downloaded to:
&quot;%1&quot;</source>
        <translation>Measurements successfully downloaded to:
&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Upload successful</source>
        <translation>Upload successful</translation>
    </message>
    <message>
        <source>Measurements successfully uploaded.</source>
        <translation>Measurements successfully uploaded.</translation>
    </message>
    <message>
        <source>Measurements downloaded</source>
        <translation>Measurements downloaded</translation>
    </message>
    <message>
        <source>Do you want to add the downloaded measurement sets?</source>
        <translation>Do you want to add the downloaded measurement sets?</translation>
    </message>
    <message>
        <source>Delete successful</source>
        <translation>Delete successful</translation>
    </message>
    <message>
        <source>Measurements successfully deleted from Measurement Box.</source>
        <translation>Measurements successfully deleted from Measurement Box.</translation>
    </message>
</context>
<context>
    <name>KessaPCBoxSyncWorker</name>
    <message>
        <source>Copy of %1 failed</source>
        <translation>Copy of %1 failed</translation>
    </message>
    <message>
        <source>%1 no source file path specified</source>
        <translation>%1 no source file path specified</translation>
    </message>
    <message>
        <source>%1 could not be deleted.</source>
        <translation>%1 could not be deleted.</translation>
    </message>
    <message>
        <source>%1 no remote file path specified</source>
        <translation>%1 no remote file path specified</translation>
    </message>
    <message>
        <source>something that is no measurement file is in the way</source>
        <translation>something that is no measurement file is in the way</translation>
    </message>
    <message>
        <source>its folder on the box leads off the box</source>
        <translation>its folder on the box leads off the box</translation>
    </message>
    <message>
        <source>the measurement could not be read</source>
        <translation>the measurement could not be read</translation>
    </message>
    <message>
        <source>the measurement was changed while it was copied</source>
        <translation>the measurement was changed while it was copied</translation>
    </message>
</context>
<context>
    <name>KessaPCCreateNewMeasurementDialog</name>
    <message>
        <source>Create new measurement</source>
        <translation>Create new measurement</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>New Measurement</translation>
    </message>
    <message>
        <source>Provide the minimum required information to create a new measurement. You can edit the details of this measurement after it  is created in the &apos;Info&apos; tab.</source>
        <translation>Provide the minimum required information to create a new measurement. You can edit the details of this measurement after it  is created in the &apos;Info&apos; tab.</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>Machine:</translation>
    </message>
    <message>
        <source>Use an existing Machine folder:</source>
        <translation>Use an existing Machine folder:</translation>
    </message>
    <message>
        <source>Create a new Machine folder:</source>
        <translation>Create a new Machine folder:</translation>
    </message>
    <message>
        <source>Machine Type:</source>
        <translation>Machine Type:</translation>
    </message>
    <message>
        <source>Measurement Name:</source>
        <translation>Measurement Name:</translation>
    </message>
    <message>
        <source>Error creating new measurement</source>
        <translation>Error creating new measurement</translation>
    </message>
    <message>
        <source>The measurement file %1 could not be written: %2</source>
        <translation>The measurement file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>New measurement created</source>
        <translation>New measurement created</translation>
    </message>
    <message>
        <source>No import folder is set; choose one in the settings first.</source>
        <translation>No import folder is set; choose one in the settings first.</translation>
    </message>
    <message>
        <source>The machine name cannot be used as a folder name.</source>
        <translation>The machine name cannot be used as a folder name.</translation>
    </message>
    <message>
        <source>The measurement name cannot be used as a file name.</source>
        <translation>The measurement name cannot be used as a file name.</translation>
    </message>
    <message>
        <source>Replace measurement?</source>
        <translation>Replace measurement?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it with a new, empty measurement?</source>
        <translation>The file %1 already exists. Do you want to replace it with a new, empty measurement?</translation>
    </message>
</context>
<context>
    <name>KessaPCImportSettings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Import &amp;&amp; download folder</source>
        <translation>Import &amp;&amp; download folder</translation>
    </message>
    <message>
        <source>This folder will be used when importing OVR files, when downloading measurements from the Measurement Box and will be used as the source folder to upload measurements to the Measurement Box.</source>
        <translation>This folder will be used when importing OVR files, when downloading measurements from the Measurement Box and will be used as the source folder to upload measurements to the Measurement Box.</translation>
    </message>
    <message>
        <source>Import and download/upload folder:</source>
        <translation>Import and download/upload folder:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Change...</translation>
    </message>
    <message>
        <source>Select folder on this PC to use as local data folder</source>
        <translation>Select folder on this PC to use as local data folder</translation>
    </message>
    <message>
        <source>Invalid import folder set</source>
        <translation>Invalid import folder set</translation>
    </message>
    <message>
        <source>The provided folder is not valid</source>
        <translation>The provided folder is not valid</translation>
    </message>
</context>
<context>
    <name>KessaPCLanguageSettings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Select the language to use:</source>
        <translation>Select the language to use:</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Restart required</translation>
    </message>
    <message>
        <source>In order for the changes to take effect, the application needs to be restarted.

Restart now?</source>
        <translation>In order for the changes to take effect, the application needs to be restarted.

Restart now?</translation>
    </message>
    <message>
        <source>Restart failed</source>
        <translation>Restart failed</translation>
    </message>
    <message>
        <source>Tovrin14 could not be started again. Please start it yourself.</source>
        <translation>Tovrin14 could not be started again. Please start it yourself.</translation>
    </message>
</context>
<context>
    <name>KessaPCLinearPlot</name>
    <message>
        <source>Bars</source>
        <translation>Bars</translation>
    </message>
</context>
<context>
    <name>KessaPCPlotMeasurementsSummary</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>KessaPCPlotModeDialog</name>
    <message>
        <source>Plot Mode</source>
        <translation>Plot Mode</translation>
    </message>
    <message>
        <source>Select Plot Mode:</source>
        <translation>Select Plot Mode:</translation>
    </message>
    <message>
        <source>Peak Mode</source>
        <translation>Peak Mode</translation>
    </message>
    <message>
        <source>Shape Mode</source>
        <translation>Shape Mode</translation>
    </message>
</context>
<context>
    <name>KessaPCSettings</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Import folder</source>
        <translation>Import folder</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made?</source>
        <translation>Do you want to save the changes you made?</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Settings not saved</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.</source>
        <translation>The settings could not be saved to &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>KessaPCUnitSettings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Default unit system</source>
        <translation>Default unit system</translation>
    </message>
    <message>
        <source>Select the unit system to be used when Tovrin14 starts.</source>
        <translation>Select the unit system to be used when Tovrin14 starts.</translation>
    </message>
    <message>
        <source>Imperial System (inch / mils)</source>
        <translation>Imperial System (inch / mils)</translation>
    </message>
    <message>
        <source>Metric System (mm / µm)</source>
        <translation>Metric System (mm / µm)</translation>
    </message>
</context>
<context>
    <name>KessaPCValuesView</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>KessaPCWidgetProvider</name>
    <message>
        <source>Kessa</source>
        <translation>Kessa</translation>
    </message>
</context>
<context>
    <name>KessaPcLineThicknessDialog</name>
    <message>
        <source>Graph style</source>
        <translation>Graph style</translation>
    </message>
    <message>
        <source>Graph line thickness:</source>
        <translation>Graph line thickness:</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Line Thickness</translation>
    </message>
</context>
<context>
    <name>KessaPcPrinterDialog</name>
    <message>
        <source>Report Generator Options</source>
        <translation>Report Generator Options</translation>
    </message>
    <message>
        <source>What to report</source>
        <translation>What to report</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Headers</translation>
    </message>
    <message>
        <source>Report title</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Measurement Report</source>
        <translation>Measurement Report</translation>
    </message>
    <message>
        <source>Subheading 1</source>
        <translation>Subheading 1</translation>
    </message>
    <message>
        <source>Subheading 2</source>
        <translation>Subheading 2</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>VTIR</source>
        <translation>VTIR</translation>
    </message>
    <message>
        <source>Please select a measurement to print.</source>
        <translation>Please select a measurement to print.</translation>
    </message>
    <message>
        <source>Measure-ment Ma-chine Re-marks</source>
        <extracomment>The long words of the printed legend&apos;s header with the points where a line may break them, marked &quot;-&quot; and separated by spaces. Used only where the legend does not fit the page with its words whole.</extracomment>
        <translation>Measure-ment Ma-chine Re-marks</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Page </translation>
    </message>
    <message>
        <source>The report was not printed: the printer &quot;%1&quot; did not take it.</source>
        <translation>The report was not printed: the printer &quot;%1&quot; did not take it.</translation>
    </message>
    <message>
        <source>The report was not printed: the folder &quot;%1&quot; does not exist.</source>
        <translation>The report was not printed: the folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>The report was not printed: the file &quot;%1&quot; could not be written.</source>
        <translation>The report was not printed: the file &quot;%1&quot; could not be written.</translation>
    </message>
</context>
<context>
    <name>KessaPcPrinterPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
</context>
<context>
    <name>KessaPlotMeasurementList</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>KessaPolarMarkerHandler</name>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
</context>
<context>
    <name>KessaPolarPlotAxesSettings</name>
    <message>
        <source>Set Radial Axis</source>
        <translation>Set Radial Axis</translation>
    </message>
    <message>
        <source>Radial Axis</source>
        <translation>Radial Axis</translation>
    </message>
    <message>
        <source>Radial Scale (+/-):</source>
        <translation>Radial Scale (+/-):</translation>
    </message>
    <message>
        <source>Autoscale:</source>
        <translation>Autoscale:</translation>
    </message>
    <message>
        <source>Number of scale lines</source>
        <translation>Number of scale lines</translation>
    </message>
    <message>
        <source>The radial scale must be greater than 0 and at most %1.</source>
        <translation>The radial scale must be greater than 0 and at most %1.</translation>
    </message>
    <message>
        <source>The radial scale &quot;%1&quot; is not a number.</source>
        <translation>The radial scale &quot;%1&quot; is not a number.</translation>
    </message>
</context>
<context>
    <name>KessaPolarPlotFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>KessaSelectedMeasurementsStore</name>
    <message>
        <source>These plotted measurements have unsaved changes, which will be lost:</source>
        <translation>These plotted measurements have unsaved changes, which will be lost:</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Do you want to save changes you made to %1 ?</source>
        <translation>Do you want to save changes you made to %1 ?</translation>
    </message>
</context>
<context>
    <name>KessaUpdateChecker</name>
    <message>
        <source>A new Tovrin-14 software version is available.</source>
        <translation>A new Tovrin-14 software version is available.</translation>
    </message>
    <message>
        <source>A new Kessa-14 software version is available.</source>
        <translation>A new Kessa-14 software version is available.</translation>
    </message>
    <message>
        <source>Do you want to download this now?</source>
        <translation>Do you want to download this now?</translation>
    </message>
</context>
<context>
    <name>KessaValuesFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>VTIR</source>
        <translation>VTIR</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Measurement name</source>
        <translation>Measurement name</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>(Actual) #Bars</source>
        <translation>(Actual) #Bars</translation>
    </message>
    <message>
        <source>(Actual) Diameter</source>
        <translation>(Actual) Diameter</translation>
    </message>
    <message>
        <source>TIR</source>
        <translation>TIR</translation>
    </message>
    <message>
        <source>Max. BTB</source>
        <translation>Max. BTB</translation>
    </message>
    <message>
        <source>Lowpoint</source>
        <translation>Lowpoint</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>VTIR%1</source>
        <translation>VTIR%1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Settings not read</source>
        <translation>Settings not read</translation>
    </message>
    <message>
        <source>The settings file %1 is no regular file. Tovrin14 starts with its default settings and keeps no changes to them.</source>
        <translation>The settings file %1 is no regular file. Tovrin14 starts with its default settings and keeps no changes to them.</translation>
    </message>
</context>
</TS>
