<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>KDReports::Report</name>
    <message>
        <source>Printing...</source>
        <translation>Wird gedruckt...</translation>
    </message>
</context>
<context>
    <name>KessaAxesSettings</name>
    <message>
        <source>Set Axis </source>
        <translation>Achse einstellen </translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>Y-Axis (Height)</source>
        <translation>Y-Achse (Höhe)</translation>
    </message>
    <message>
        <source>X-Axis (Bars/Segments)</source>
        <translation>X-Achse (Lamellen/Segmente)</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Autoscroll:</source>
        <translation>Automatisch scrollen:</translation>
    </message>
</context>
<context>
    <name>KessaChartFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>KessaDataSetAdder</name>
    <message>
        <source>Select dataset folder</source>
        <translation>Ordner des Datensatzes wählen</translation>
    </message>
    <message>
        <source>Reading the measurements of %1</source>
        <translation>Messungen von %1 werden gelesen</translation>
    </message>
    <message>
        <source>Dataset already open</source>
        <translation>Datensatz bereits geöffnet</translation>
    </message>
    <message>
        <source>A dataset named &quot;%1&quot; is already open from the folder %2. The folder %3 was not added.</source>
        <translation>Ein Datensatz namens „%1“ ist bereits aus dem Ordner %2 geöffnet. Der Ordner %3 wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Folder is empty</source>
        <translation>Ordner ist leer</translation>
    </message>
    <message>
        <source>The folder </source>
        <translation>Der Ordner </translation>
    </message>
    <message>
        <source> does not contain any Kessa-data</source>
        <translation> enthält keine Kessa-Daten</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>sie lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>it is no regular file (a FIFO or a device)</source>
        <translation>sie ist keine gewöhnliche Datei (ein FIFO oder ein Gerät)</translation>
    </message>
    <message>
        <source>it is no measurement file, or a damaged one</source>
        <translation>sie ist keine oder eine beschädigte Messdatei</translation>
    </message>
    <message>
        <source>These files were skipped:</source>
        <translation>Diese Dateien wurden übersprungen:</translation>
    </message>
    <message>
        <source>Not every file of the folder %1 could be read.</source>
        <translation>Nicht jede Datei des Ordners %1 ließ sich lesen.</translation>
    </message>
    <message>
        <source>Files skipped</source>
        <translation>Dateien übersprungen</translation>
    </message>
    <message>
        <source>Files of %1 skipped: %2</source>
        <translation>Dateien von %1 übersprungen: %2</translation>
    </message>
</context>
<context>
    <name>KessaDatasetList</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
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
        <translation>kein Platz mehr auf dem Laufwerk</translation>
    </message>
    <message>
        <source>the drive is read-only</source>
        <translation>das Laufwerk ist schreibgeschützt</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein Ordner dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>a file is in the way of a folder</source>
        <translation>eine Datei ist einem Ordner im Weg</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>keine Berechtigung, dort zu schreiben</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the drive reported a read or write error</source>
        <translation>das Laufwerk meldete einen Lese- oder Schreibfehler</translation>
    </message>
    <message>
        <source>the file is too large for the drive</source>
        <translation>die Datei ist zu groß für das Laufwerk</translation>
    </message>
    <message>
        <source>the name is too long for the drive</source>
        <translation>der Name ist zu lang für das Laufwerk</translation>
    </message>
    <message>
        <source>the drive is no longer available</source>
        <translation>das Laufwerk ist nicht mehr verfügbar</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>die Datei wird gerade verwendet</translation>
    </message>
    <message>
        <source>unexpected error %1</source>
        <translation>unerwarteter Fehler %1</translation>
    </message>
</context>
<context>
    <name>KessaImportOvrFileDialog</name>
    <message>
        <source>Import OVR File</source>
        <translation>OVR-Datei importieren</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Saved On:</source>
        <translation>Gespeichert am:</translation>
    </message>
    <message>
        <source>Saved On</source>
        <translation>Gespeichert am</translation>
    </message>
    <message>
        <source>Datasets:</source>
        <translation>Datensätze:</translation>
    </message>
    <message>
        <source>Import to: </source>
        <translation>Importieren nach: </translation>
    </message>
    <message>
        <source>Change Import Folder...</source>
        <translation>Importordner ändern...</translation>
    </message>
    <message>
        <source>Import &amp;&amp; Open</source>
        <translation>Importieren &amp;&amp; öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Der Pfad </translation>
    </message>
    <message>
        <source> does not exist. </source>
        <translation> existiert nicht. </translation>
    </message>
    <message>
        <source>Error reading OVR file</source>
        <translation>Fehler beim Lesen der OVR-Datei</translation>
    </message>
    <message>
        <source>An error occurred reading the OVR file: </source>
        <translation>Beim Lesen der OVR-Datei ist ein Fehler aufgetreten: </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>The folder %1 already holds these measurement files:</source>
        <translation>Der Ordner %1 enthält bereits diese Messdateien:</translation>
    </message>
    <message>
        <source>Do you want to replace them?</source>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Dateien ersetzen?</translation>
    </message>
    <message>
        <source>Error writing file</source>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>Import successfull</source>
        <translation>Import erfolgreich</translation>
    </message>
    <message>
        <source>Measurements sucesfully imported to </source>
        <translation>Messungen erfolgreich importiert nach </translation>
    </message>
    <message>
        <source>Dataset will be opened.</source>
        <translation>Der Datensatz wird geöffnet.</translation>
    </message>
    <message>
        <source>Recordings of the same name were written to these files:</source>
        <translation>Aufzeichnungen gleichen Namens wurden in diese Dateien geschrieben:</translation>
    </message>
    <message>
        <source>The measurements could not be imported: %1</source>
        <translation>Die Messungen konnten nicht importiert werden: %1</translation>
    </message>
</context>
<context>
    <name>KessaInfoFrame</name>
    <message>
        <source>%1: &quot;%2&quot; holds characters that a measurement file cannot store: %3. A measurement file holds Western European (Latin-1) characters only.</source>
        <translation>%1: „%2“ enthält Zeichen, die eine Messdatei nicht speichern kann: %3. Eine Messdatei enthält nur westeuropäische Zeichen (Latin-1).</translation>
    </message>
    <message>
        <source>The bar count &quot;%1&quot; is not a whole number. Enter a number of bars from 0 up.</source>
        <translation>Die Lamellenzahl „%1“ ist keine ganze Zahl. Geben Sie eine Lamellenzahl ab 0 ein.</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Benutzerangaben</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Box Serial:</source>
        <translation>Box-Seriennr.:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Bediener:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor-Seriennr.:</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Alarmeinstellungen</translation>
    </message>
    <message>
        <source>Max BTB Alarm:</source>
        <translation>Alarm max. BTB:</translation>
    </message>
    <message>
        <source>mils</source>
        <translation>mils</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Aktiviert:</translation>
    </message>
    <message>
        <source>Triggered:</source>
        <translation>Ausgelöst:</translation>
    </message>
    <message>
        <source>TIR Alarm:</source>
        <translation>TIR-Alarm:</translation>
    </message>
    <message>
        <source>Lowpoint Alarm:</source>
        <translation>Tiefpunkt-Alarm:</translation>
    </message>
    <message>
        <source>Other alarms:</source>
        <translation>Weitere Alarme:</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>Anzeigen...</translation>
    </message>
    <message>
        <source>Machine Details</source>
        <translation>Maschinenangaben</translation>
    </message>
    <message>
        <source>Machine Name:</source>
        <translation>Maschinenname:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Diameter(inch) -</source>
        <translation>Durchmesser (Zoll) -</translation>
    </message>
    <message>
        <source>Measured:</source>
        <translation>Gemessen:</translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation>Tatsächlich:</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Recording Name:</source>
        <translation>Name der Aufzeichnung:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Maximum Speed:</source>
        <translation>Höchstdrehzahl:</translation>
    </message>
    <message>
        <source>Size(Bars) -</source>
        <translation>Größe (Lamellen) -</translation>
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
        <translation>Tiefpunkt:</translation>
    </message>
    <message>
        <source>Date &amp; Time:</source>
        <translation>Datum &amp; Uhrzeit:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Bemerkung:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>VTIR%1:</source>
        <translation>VTIR%1:</translation>
    </message>
    <message>
        <source>Commutator</source>
        <translation>Kommutator</translation>
    </message>
    <message>
        <source>Slip Ring</source>
        <translation>Schleifring</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Manufacturer must be set when a model name is entered</source>
        <translation>Wenn ein Modell eingegeben ist, muss auch der Hersteller angegeben werden</translation>
    </message>
    <message>
        <source>Model must be set when a manufacturer name is entered</source>
        <translation>Wenn ein Hersteller eingegeben ist, muss auch das Modell angegeben werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a recording name. A name must not be empty, start with a dot or contain slashes, backslashes or control characters.</source>
        <translation>„%1“ kann nicht als Name der Aufzeichnung verwendet werden. Ein Name darf nicht leer sein, nicht mit einem Punkt beginnen und keine Schrägstriche, umgekehrten Schrägstriche oder Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The alarm threshold &quot;%1&quot; is out of range. Enter a number from 0 to %2 %3.</source>
        <translation>Der Alarmgrenzwert „%1“ liegt außerhalb des zulässigen Bereichs. Geben Sie eine Zahl von 0 bis %2 %3 ein.</translation>
    </message>
    <message>
        <source>The alarm threshold &quot;%1&quot; is not a number. Enter a number from 0 to %2 %3.</source>
        <translation>Der Alarmgrenzwert „%1“ ist keine Zahl. Geben Sie eine Zahl von 0 bis %2 %3 ein.</translation>
    </message>
    <message>
        <source>The diameter &quot;%1&quot; is not a number. Enter it in %2.</source>
        <translation>Der Durchmesser „%1“ ist keine Zahl. Geben Sie ihn in %2 ein.</translation>
    </message>
    <message>
        <source>Unapplied changes</source>
        <translation>Nicht übernommene Änderungen</translation>
    </message>
    <message>
        <source>Apply your changes to %1?</source>
        <translation>Ihre Änderungen an %1 übernehmen?</translation>
    </message>
    <message>
        <source>The recording could not be renamed to &quot;%1&quot;; it keeps the name &quot;%2&quot;. A file of that name may exist already.</source>
        <translation>Die Aufzeichnung konnte nicht in „%1“ umbenannt werden; sie behält den Namen „%2“. Möglicherweise gibt es bereits eine Datei dieses Namens.</translation>
    </message>
    <message>
        <source>Measurement save failed!</source>
        <translation>Speichern der Messung fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>KessaLinearPlotAxesSettings</name>
    <message>
        <source>&quot;%1&quot; is not a number: the limit stays %2.</source>
        <translation>„%1“ ist keine Zahl: Die Grenze bleibt %2.</translation>
    </message>
</context>
<context>
    <name>KessaMachineRootTreeItem</name>
    <message>
        <source>Datasets</source>
        <translation>Datensätze</translation>
    </message>
</context>
<context>
    <name>KessaMainFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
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
        <translation>Die Sensorkalibrierung von %1 kann die Messwerte nicht umrechnen: Die Formansicht zeigt kein Profil.</translation>
    </message>
    <message>
        <source>Tovrin-14</source>
        <translation>Tovrin-14</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>&amp;Import OVR File...</source>
        <translation>OVR-Datei &amp;importieren...</translation>
    </message>
    <message>
        <source>Import a measurment in the legacy OVR format</source>
        <translation>Eine Messung im alten OVR-Format importieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About Tovrin14</source>
        <translation>Über Tovrin14</translation>
    </message>
    <message>
        <source>Set Unit System</source>
        <translation>Einheitensystem</translation>
    </message>
    <message>
        <source>Open OVR File</source>
        <translation>OVR-Datei öffnen</translation>
    </message>
</context>
<context>
    <name>KessaMarkerStatisticWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Die folgenden Messungen enthalten keine hochaufgelösten Daten:</translation>
    </message>
    <message>
        <source>These measurements were not added to the plot list</source>
        <translation>Diese Messungen wurden nicht zur Diagrammliste hinzugefügt</translation>
    </message>
    <message>
        <source>Switch to PEAK mode to be able to view these measurements</source>
        <translation>Wechseln Sie in den PEAK-Modus, um diese Messungen anzuzeigen</translation>
    </message>
    <message>
        <source>Adding measurement not possible</source>
        <translation>Hinzufügen der Messung nicht möglich</translation>
    </message>
    <message>
        <source>The selected measurements are of a different type than the current measurements.</source>
        <translation>Die gewählten Messungen sind von einem anderen Typ als die aktuellen Messungen.</translation>
    </message>
    <message>
        <source>The current measurements are Commutator measurements, while the following are Slip Ring measurements: </source>
        <translation>Die aktuellen Messungen sind Kommutatormessungen, die folgenden dagegen Schleifringmessungen: </translation>
    </message>
    <message>
        <source>The current measurements are Slip Ring measurements, while the following are Commutator measurements:</source>
        <translation>Die aktuellen Messungen sind Schleifringmessungen, die folgenden dagegen Kommutatormessungen:</translation>
    </message>
    <message>
        <source>The selected measurements have a big difference in the number of samples compared to the already plotted measurements: </source>
        <translation>Die Anzahl der Messpunkte der gewählten Messungen weicht stark von der der bereits dargestellten Messungen ab: </translation>
    </message>
    <message>
        <source>Samples of plotted mesurement: </source>
        <translation>Messpunkte der dargestellten Messung: </translation>
    </message>
    <message>
        <source> (samples: </source>
        <translation> (Messpunkte: </translation>
    </message>
    <message>
        <source>These measurements were not added to the plot list.</source>
        <translation>Diese Messungen wurden nicht zur Diagrammliste hinzugefügt.</translation>
    </message>
    <message>
        <source>Are you sure you want to add these measurements?</source>
        <translation>Möchten Sie diese Messungen wirklich hinzufügen?</translation>
    </message>
    <message>
        <source>The measurements are not of the same length.</source>
        <translation>Die Messungen sind nicht gleich lang.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add these measurements anyway</source>
        <translation>Diese Messungen trotzdem hinzufügen</translation>
    </message>
    <message>
        <source>Delete measurement file?</source>
        <translation>Messdatei löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the measurement file &quot;%1&quot; from disk? This action can&apos;t be undone.</source>
        <translation>Möchten Sie die Messdatei „%1“ wirklich vom Datenträger löschen? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Deleting measurement file failed</source>
        <translation>Löschen der Messdatei fehlgeschlagen</translation>
    </message>
    <message>
        <source>The measurement file &quot;%1&quot; could not be deleted: %2</source>
        <translation>Die Messdatei „%1“ konnte nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>KessaMeasurementInfoModel</name>
    <message>
        <source>%1 bars</source>
        <translation>%1 Lamellen</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Box Serial</source>
        <translation>Box-Seriennr.</translation>
    </message>
    <message>
        <source>Sensor Serial</source>
        <translation>Sensor-Seriennr.</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>Maschinenname</translation>
    </message>
    <message>
        <source>Machine Model</source>
        <translation>Maschinenmodell</translation>
    </message>
    <message>
        <source>Machine Manufacturer</source>
        <translation>Maschinenhersteller</translation>
    </message>
    <message>
        <source>Measured Diameter</source>
        <translation>Gemessener Durchmesser</translation>
    </message>
    <message>
        <source>Actual Diameter</source>
        <translation>Tatsächlicher Durchmesser</translation>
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
        <translation>Name der Aufzeichnung</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>Art der Aufzeichnung</translation>
    </message>
    <message>
        <source>Recording Size Measured</source>
        <translation>Gemessene Größe der Aufzeichnung</translation>
    </message>
    <message>
        <source>Recording Size Actual</source>
        <translation>Tatsächliche Größe der Aufzeichnung</translation>
    </message>
    <message>
        <source>Recording Date</source>
        <translation>Datum der Aufzeichnung</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Commutator</source>
        <translation>Kommutator</translation>
    </message>
    <message>
        <source>Slip Ring</source>
        <translation>Schleifring</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>KessaMeasurementPlotModeSwitcher</name>
    <message>
        <source>The following measurements do not contain high resolution data: 

</source>
        <translation>Die folgenden Messungen enthalten keine hochaufgelösten Daten: 

</translation>
    </message>
    <message>
        <source>
Shape mode can only be selected when all measurements contain high resolution data.</source>
        <translation>
Der Form-Modus kann nur gewählt werden, wenn alle Messungen hochaufgelöste Daten enthalten.</translation>
    </message>
    <message>
        <source>Shape mode not possible</source>
        <translation>Form-Modus nicht möglich</translation>
    </message>
</context>
<context>
    <name>KessaMeasurementSaver</name>
    <message>
        <source>%1 is about to be replaced.</source>
        <translation>%1 wird ersetzt.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Replace changed measurement?</source>
        <translation>Geänderte Messung ersetzen?</translation>
    </message>
    <message>
        <source>Save Measurement File</source>
        <translation>Messdatei speichern</translation>
    </message>
    <message>
        <source>Save successful</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>Measurements successfully saved: </source>
        <translation>Erfolgreich gespeicherte Messungen: </translation>
    </message>
    <message>
        <source>Errors while saving</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>There were erros saving the following measurements: </source>
        <translation>Beim Speichern der folgenden Messungen sind Fehler aufgetreten: </translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved to %2: %3</source>
        <translation>Die Änderungen an %1 konnten nicht in %2 gespeichert werden: %3</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>Datei auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened. Overwrite?</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened: it is now a link to %2. Overwrite? The link is replaced, %2 stays as it is.</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert: es ist jetzt eine Verknüpfung auf %2. Überschreiben? Die Verknüpfung wird ersetzt, %2 bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened: it is now a FIFO. Overwrite? The FIFO is replaced.</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert: es ist jetzt ein FIFO. Überschreiben? Das FIFO wird ersetzt.</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened: it is no regular file now. Overwrite?</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert: es ist jetzt keine gewöhnliche Datei. Überschreiben?</translation>
    </message>
    <message>
        <source>the folder %1 is no longer available (the drive may have been removed)</source>
        <translation>der Ordner %1 ist nicht mehr verfügbar (der Datenträger wurde möglicherweise entfernt)</translation>
    </message>
    <message>
        <source>the file was changed on disk and was not overwritten</source>
        <translation>die Datei wurde auf dem Datenträger geändert und nicht überschrieben</translation>
    </message>
    <message>
        <source>Close anyway and lose these changes?</source>
        <translation>Trotzdem schließen und diese Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>KessaMeasurementValuesModel</name>
    <message>
        <source>Bar</source>
        <translation>Lamelle</translation>
    </message>
    <message>
        <source>Commutator - Bars</source>
        <translation>Kommutator - Lamellen</translation>
    </message>
    <message>
        <source>Slip Ring - Segments</source>
        <translation>Schleifring - Segmente</translation>
    </message>
    <message>
        <source>         Commutator - Samples             </source>
        <translation>         Kommutator - Messpunkte          </translation>
    </message>
    <message>
        <source>          Slip Ring - Circumference        </source>
        <translation>          Schleifring - Umfang            </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not taken: enter a number from %2 to %3 %4 relative to the first bar.</source>
        <translation>&quot;%1&quot; wurde nicht übernommen: Geben Sie eine Zahl von %2 bis %3 %4 relativ zur ersten Lamelle ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number: enter a number from %2 to %3 %4 relative to the first bar.</source>
        <translation>„%1“ ist keine Zahl: Geben Sie eine Zahl von %2 bis %3 %4 relativ zur ersten Lamelle ein.</translation>
    </message>
</context>
<context>
    <name>KessaMeasurementVtirValuesModel</name>
    <message>
        <source>VTIR%1 (bar)</source>
        <translation>VTIR%1 (Lamelle)</translation>
    </message>
</context>
<context>
    <name>KessaOVRFileImporter</name>
    <message>
        <source>Unknown Y unit &quot;%1&quot; in recording %2 (&quot;%3&quot;).</source>
        <translation>Unbekannte Y-Einheit „%1“ in Aufzeichnung %2 („%3“).</translation>
    </message>
    <message>
        <source>Negative number of bars %1 in recording %2 (&quot;%3&quot;).</source>
        <translation>Negative Lamellenzahl %1 in Aufzeichnung %2 („%3“).</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>Aufzeichnung %1</translation>
    </message>
    <message>
        <source>recording %1 (&quot;%2&quot;)</source>
        <translation>Aufzeichnung %1 („%2“)</translation>
    </message>
    <message>
        <source>Not enough measurement data in file: %1 holds %2 of the %3 values its count gives.</source>
        <translation>Nicht genug Messdaten in der Datei: %1 enthält %2 der %3 Werte, die ihre Anzahl angibt.</translation>
    </message>
    <message>
        <source>A value of %1 is no whole number: &quot;%2&quot;.</source>
        <translation>Ein Wert von %1 ist keine ganze Zahl: „%2“.</translation>
    </message>
    <message>
        <source>Not enough data in file: the file ends inside the description of %1.</source>
        <translation>Nicht genug Daten in der Datei: Die Datei endet in der Beschreibung von %1.</translation>
    </message>
    <message>
        <source>A line of %1 is no &quot;name:value&quot; pair: &quot;%2&quot;.</source>
        <translation>Eine Zeile von %1 ist kein „Name:Wert“-Paar: „%2“.</translation>
    </message>
    <message>
        <source>%1 of %2 is no number the file can hold: &quot;%3&quot;.</source>
        <translation>%1 von %2 ist keine Zahl, die die Datei fassen kann: „%3“.</translation>
    </message>
</context>
<context>
    <name>KessaPCAbout</name>
    <message>
        <source>About Tovrin14</source>
        <translation>Über Tovrin14</translation>
    </message>
    <message>
        <source>Tovrin14</source>
        <translation>Tovrin14</translation>
    </message>
    <message>
        <source>Analysis software for the Kessa14 Measurement Box</source>
        <translation>Analysesoftware für die Kessa14 Measurement Box</translation>
    </message>
    <message>
        <source>Copyright © Ulmar. All rights reserved.</source>
        <translation>Copyright © Ulmar. Alle Rechte vorbehalten.</translation>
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
        <translation>Tovrin-14 ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Aktualisierungen...</translation>
    </message>
    <message>
        <source>A new version is available at: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Eine neue Version ist verfügbar unter: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>A new version is available at: %1</source>
        <translation>Eine neue Version ist verfügbar unter: %1</translation>
    </message>
</context>
<context>
    <name>KessaPCActionProvider</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Add Dataset</source>
        <translation>Datensatz &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add dataset</source>
        <translation>Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Dataset</source>
        <translation>Datensatz en&amp;tfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Create new measurement</source>
        <translation>Neue Messung anlegen</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Neue Messung</translation>
    </message>
    <message>
        <source>Plot measurement</source>
        <translation>Messung darstellen</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Messung entfernen</translation>
    </message>
    <message>
        <source>Delete measurement file</source>
        <translation>Messdatei löschen</translation>
    </message>
    <message>
        <source>Ne&amp;xt data point</source>
        <translation>&amp;Nächster Datenpunkt</translation>
    </message>
    <message>
        <source>Previous &amp;data point</source>
        <translation>&amp;Vorheriger Datenpunkt</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Rotate counter clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Flip data</source>
        <translation>Daten spiegeln</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Reset rotation</source>
        <translation>Drehung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rücksetzen</translation>
    </message>
    <message>
        <source>Align highest point with first measurement highest point</source>
        <translation>Höchsten Punkt am höchsten Punkt der ersten Messung ausrichten</translation>
    </message>
    <message>
        <source>Align High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Align lowest point with first measurement lowest point</source>
        <translation>Tiefsten Punkt am tiefsten Punkt der ersten Messung ausrichten</translation>
    </message>
    <message>
        <source>Align Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy values to clipboard</source>
        <translation>Werte in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy plot to clipboard</source>
        <translation>Diagramm in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy radial plot to clipboard</source>
        <translation>Radialdiagramm in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Download from Measurement Box</source>
        <translation>Von der Measurement Box herunterladen</translation>
    </message>
    <message>
        <source>Upload to Measurement Box</source>
        <translation>Auf die Measurement Box hochladen</translation>
    </message>
    <message>
        <source>Clean Measurement Box</source>
        <translation>Measurement Box leeren</translation>
    </message>
    <message>
        <source>Save measurement</source>
        <translation>Messung speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save measurement as...</source>
        <translation>Messung speichern unter...</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save a copy of the measurement as...</source>
        <translation>Kopie der Messung speichern unter...</translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Alarme anzeigen</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Set Axis</source>
        <translation>Achse einstellen</translation>
    </message>
    <message>
        <source>Set Axis</source>
        <comment>toolbar</comment>
        <translation>Achsen</translation>
    </message>
    <message>
        <source>Set Line Thickness</source>
        <comment>toolbar</comment>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Set Line Thickness</source>
        <translation>Linienstärke einstellen</translation>
    </message>
    <message>
        <source>Remove selected values row</source>
        <translation>Ausgewählte Wertezeile entfernen</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Zeile entfernen</translation>
    </message>
    <message>
        <source>Plot in &amp;Peak mode</source>
        <translation>Im &amp;Peak-Modus darstellen</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Peak</translation>
    </message>
    <message>
        <source>Plot in &amp;Shape mode</source>
        <translation>Im &amp;Form-Modus darstellen</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Angloamerikanisch</translation>
    </message>
</context>
<context>
    <name>KessaPCAlarmModel</name>
    <message>
        <source>Alarm type</source>
        <translation>Alarmart</translation>
    </message>
    <message>
        <source>Value &amp; range</source>
        <translation>Wert &amp; Bereich</translation>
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
        <translation>Tiefpunkt</translation>
    </message>
    <message>
        <source>Overspeed</source>
        <translation>Überdrehzahl</translation>
    </message>
    <message>
        <source>High Mica</source>
        <translation>Glimmerüberstand</translation>
    </message>
    <message>
        <source>Sensor Out-of-range</source>
        <translation>Sensor außerhalb des Messbereichs</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Underspeed</source>
        <translation>Unterdrehzahl</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>rotation too slow (%1 - %2)</source>
        <translation>Drehung zu langsam (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>KessaPCAlarmWidget</name>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Alarm types</source>
        <translation>Alarmarten</translation>
    </message>
    <message>
        <source>Show alarms of type:</source>
        <translation>Alarme dieser Art anzeigen:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Float this window</source>
        <translation>Dieses Fenster frei schwebend anzeigen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Overspeed</source>
        <translation>Überdrehzahl</translation>
    </message>
    <message>
        <source>Sensor Out-of-range</source>
        <translation>Sensor außerhalb des Messbereichs</translation>
    </message>
    <message>
        <source>Sensor out of range</source>
        <translation>Sensor außerhalb des Messbereichs</translation>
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
        <translation>Glimmerüberstand</translation>
    </message>
</context>
<context>
    <name>KessaPCBoxSyncWidget</name>
    <message>
        <source>Synchronize with Measurement Box</source>
        <translation>Mit der Measurement Box synchronisieren</translation>
    </message>
    <message>
        <source>Kessa14 - Measurement Box</source>
        <translation>Kessa14 - Measurement Box</translation>
    </message>
    <message>
        <source>No Measurement Box connected</source>
        <translation>Keine Measurement Box angeschlossen</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Act</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Download measurements from Box</source>
        <translation>Messungen von der Box herunterladen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Measurements on Box</source>
        <translation>Messungen auf der Box</translation>
    </message>
    <message>
        <source>Delete measurements on Box</source>
        <translation>Messungen auf der Box löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Local measurements</source>
        <translation>Lokale Messungen</translation>
    </message>
    <message>
        <source>%1 directory: &quot;%2&quot;</source>
        <translation>Ordner (%1): „%2“</translation>
    </message>
    <message>
        <source>No Measurement Box connected!</source>
        <translation>Keine Measurement Box angeschlossen!</translation>
    </message>
    <message>
        <source>Box connected: %1</source>
        <translation>Box angeschlossen: %1</translation>
    </message>
    <message>
        <source>Yes - Remove From Box</source>
        <translation>Ja - von der Box entfernen</translation>
    </message>
    <message>
        <source>No - Keep On Box</source>
        <translation>Nein - auf der Box behalten</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>On PC?</source>
        <translation>Auf dem PC?</translation>
    </message>
    <message>
        <source>On Box?</source>
        <translation>Auf der Box?</translation>
    </message>
    <message>
        <source>Yes - Overwrite</source>
        <translation>Ja - überschreiben</translation>
    </message>
    <message>
        <source>Yes - Keep On Box</source>
        <translation>Ja - auf der Box behalten</translation>
    </message>
    <message>
        <source>No - Remove Anyway</source>
        <translation>Nein - trotzdem entfernen</translation>
    </message>
    <message>
        <source>Delete measurements</source>
        <translation>Messungen löschen</translation>
    </message>
    <message>
        <source>This action will remove measurements from the Measurement Box.
Are you sure?</source>
        <translation>Dieser Vorgang entfernt Messungen von der Measurement Box.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Overwrite existing measurements?</source>
        <translation>Vorhandene Messungen überschreiben?</translation>
    </message>
    <message>
        <source>Some measurements do already exist on your PC. Do you want to overwrite them with measurements from the Box?</source>
        <translation>Einige Messungen sind bereits auf Ihrem PC vorhanden. Möchten Sie sie mit den Messungen von der Box überschreiben?</translation>
    </message>
    <message>
        <source>Some measurements do already exist on the Measurement Box. Do you want to overwrite them with measurements from the PC?</source>
        <translation>Einige Messungen sind bereits auf der Measurement Box vorhanden. Möchten Sie sie mit den Messungen vom PC überschreiben?</translation>
    </message>
    <message>
        <source>Delete measurements from Box not present on PC?</source>
        <translation>Messungen von der Box löschen, die nicht auf dem PC vorhanden sind?</translation>
    </message>
    <message>
        <source>Some measurements are not downloaded to this PC. Are you sure you want to delete these measurements from the Measurement Box?</source>
        <translation>Einige Messungen wurden nicht auf diesen PC heruntergeladen. Möchten Sie diese Messungen wirklich von der Measurement Box löschen?</translation>
    </message>
    <message>
        <source>Select measurements</source>
        <translation>Messungen auswählen</translation>
    </message>
    <message>
        <source>Please select measurements first.</source>
        <translation>Bitte wählen Sie zuerst Messungen aus.</translation>
    </message>
    <message>
        <source>Synchronisation failed</source>
        <translation>Synchronisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Some measurements were not processed:</source>
        <translation>Einige Messungen wurden nicht verarbeitet:</translation>
    </message>
    <message>
        <source>The Measurement Box is no longer connected.</source>
        <translation>Die Measurement Box ist nicht mehr angeschlossen.</translation>
    </message>
    <message>
        <source>Download successful</source>
        <translation>Herunterladen erfolgreich</translation>
    </message>
    <message>
        <source>Measurements successfully downloaded to:
&quot;%1&quot;</source>
        <translation>Messungen erfolgreich heruntergeladen nach:
„%1“</translation>
    </message>
    <message>
        <source>Upload successful</source>
        <translation>Hochladen erfolgreich</translation>
    </message>
    <message>
        <source>Measurements successfully uploaded.</source>
        <translation>Messungen erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Measurements downloaded</source>
        <translation>Messungen heruntergeladen</translation>
    </message>
    <message>
        <source>Do you want to add the downloaded measurement sets?</source>
        <translation>Möchten Sie die heruntergeladenen Datensätze hinzufügen?</translation>
    </message>
    <message>
        <source>Delete successful</source>
        <translation>Löschen erfolgreich</translation>
    </message>
    <message>
        <source>Measurements successfully deleted from Measurement Box.</source>
        <translation>Messungen erfolgreich von der Measurement Box gelöscht.</translation>
    </message>
</context>
<context>
    <name>KessaPCBoxSyncWorker</name>
    <message>
        <source>Copy of %1 failed</source>
        <translation>Kopieren von %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 no source file path specified</source>
        <translation>%1: kein Quelldateipfad angegeben</translation>
    </message>
    <message>
        <source>%1 could not be deleted.</source>
        <translation>%1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>%1 no remote file path specified</source>
        <translation>%1: kein Pfad auf der Measurement Box angegeben</translation>
    </message>
    <message>
        <source>something that is no measurement file is in the way</source>
        <translation>etwas, das keine Messungsdatei ist, ist im Weg</translation>
    </message>
    <message>
        <source>its folder on the box leads off the box</source>
        <translation>sein Ordner auf der Box führt aus der Box hinaus</translation>
    </message>
    <message>
        <source>the measurement could not be read</source>
        <translation>die Messung konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the measurement was changed while it was copied</source>
        <translation>die Messung wurde während des Kopierens geändert</translation>
    </message>
</context>
<context>
    <name>KessaPCCreateNewMeasurementDialog</name>
    <message>
        <source>Create new measurement</source>
        <translation>Neue Messung anlegen</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Neue Messung</translation>
    </message>
    <message>
        <source>Provide the minimum required information to create a new measurement. You can edit the details of this measurement after it  is created in the &apos;Info&apos; tab.</source>
        <translation>Geben Sie die für eine neue Messung mindestens nötigen Angaben ein. Die Einzelheiten dieser Messung können Sie nach dem Anlegen im Reiter „Info“ bearbeiten.</translation>
    </message>
    <message>
        <source>Machine:</source>
        <translation>Maschine:</translation>
    </message>
    <message>
        <source>Use an existing Machine folder:</source>
        <translation>Vorhandenen Maschinenordner verwenden:</translation>
    </message>
    <message>
        <source>Create a new Machine folder:</source>
        <translation>Neuen Maschinenordner anlegen:</translation>
    </message>
    <message>
        <source>Machine Type:</source>
        <translation>Maschinentyp:</translation>
    </message>
    <message>
        <source>Measurement Name:</source>
        <translation>Name der Messung:</translation>
    </message>
    <message>
        <source>Error creating new measurement</source>
        <translation>Fehler beim Anlegen der neuen Messung</translation>
    </message>
    <message>
        <source>The measurement file %1 could not be written: %2</source>
        <translation>Die Messdatei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>New measurement created</source>
        <translation>Neue Messung angelegt</translation>
    </message>
    <message>
        <source>No import folder is set; choose one in the settings first.</source>
        <translation>Es ist kein Importordner festgelegt; wählen Sie zuerst einen in den Einstellungen.</translation>
    </message>
    <message>
        <source>The machine name cannot be used as a folder name.</source>
        <translation>Der Maschinenname kann nicht als Ordnername verwendet werden.</translation>
    </message>
    <message>
        <source>The measurement name cannot be used as a file name.</source>
        <translation>Der Name der Messung kann nicht als Dateiname verwendet werden.</translation>
    </message>
    <message>
        <source>Replace measurement?</source>
        <translation>Messung ersetzen?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it with a new, empty measurement?</source>
        <translation>Die Datei %1 ist bereits vorhanden. Möchten Sie sie durch eine neue, leere Messung ersetzen?</translation>
    </message>
</context>
<context>
    <name>KessaPCImportSettings</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Import &amp;&amp; download folder</source>
        <translation>Import- &amp;&amp; Downloadordner</translation>
    </message>
    <message>
        <source>This folder will be used when importing OVR files, when downloading measurements from the Measurement Box and will be used as the source folder to upload measurements to the Measurement Box.</source>
        <translation>Dieser Ordner wird beim Importieren von OVR-Dateien und beim Herunterladen von Messungen von der Measurement Box verwendet und dient als Quellordner beim Hochladen von Messungen auf die Measurement Box.</translation>
    </message>
    <message>
        <source>Import and download/upload folder:</source>
        <translation>Ordner für Import und Download/Upload:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Select folder on this PC to use as local data folder</source>
        <translation>Ordner auf diesem PC als lokalen Datenordner wählen</translation>
    </message>
    <message>
        <source>Invalid import folder set</source>
        <translation>Ungültiger Importordner</translation>
    </message>
    <message>
        <source>The provided folder is not valid</source>
        <translation>Der angegebene Ordner ist ungültig</translation>
    </message>
</context>
<context>
    <name>KessaPCLanguageSettings</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select the language to use:</source>
        <translation>Wählen Sie die zu verwendende Sprache:</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>In order for the changes to take effect, the application needs to be restarted.

Restart now?</source>
        <translation>Damit die Änderungen wirksam werden, muss die Anwendung neu gestartet werden.

Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Restart failed</source>
        <translation>Neustart fehlgeschlagen</translation>
    </message>
    <message>
        <source>Tovrin14 could not be started again. Please start it yourself.</source>
        <translation>Tovrin14 konnte nicht neu gestartet werden. Bitte starten Sie es selbst.</translation>
    </message>
</context>
<context>
    <name>KessaPCLinearPlot</name>
    <message>
        <source>Bars</source>
        <translation>Lamellen</translation>
    </message>
</context>
<context>
    <name>KessaPCPlotMeasurementsSummary</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>KessaPCPlotModeDialog</name>
    <message>
        <source>Plot Mode</source>
        <translation>Darstellungsmodus</translation>
    </message>
    <message>
        <source>Select Plot Mode:</source>
        <translation>Darstellungsmodus wählen:</translation>
    </message>
    <message>
        <source>Peak Mode</source>
        <translation>Peak-Modus</translation>
    </message>
    <message>
        <source>Shape Mode</source>
        <translation>Form-Modus</translation>
    </message>
</context>
<context>
    <name>KessaPCSettings</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Import folder</source>
        <translation>Importordner</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>KessaPCUnitSettings</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Default unit system</source>
        <translation>Standard-Einheitensystem</translation>
    </message>
    <message>
        <source>Select the unit system to be used when Tovrin14 starts.</source>
        <translation>Wählen Sie das Einheitensystem, mit dem Tovrin14 startet.</translation>
    </message>
    <message>
        <source>Imperial System (inch / mils)</source>
        <translation>Angloamerikanisches System (Zoll / mils)</translation>
    </message>
    <message>
        <source>Metric System (mm / µm)</source>
        <translation>Metrisches System (mm / µm)</translation>
    </message>
</context>
<context>
    <name>KessaPCValuesView</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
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
        <translation>Kurvendarstellung</translation>
    </message>
    <message>
        <source>Graph line thickness:</source>
        <translation>Linienstärke der Kurven:</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
</context>
<context>
    <name>KessaPcPrinterDialog</name>
    <message>
        <source>Report Generator Options</source>
        <translation>Optionen des Berichtgenerators</translation>
    </message>
    <message>
        <source>What to report</source>
        <translation>Inhalt des Berichts</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Kopfzeilen</translation>
    </message>
    <message>
        <source>Report title</source>
        <translation>Berichtstitel</translation>
    </message>
    <message>
        <source>Measurement Report</source>
        <translation>Messbericht</translation>
    </message>
    <message>
        <source>Subheading 1</source>
        <translation>Untertitel 1</translation>
    </message>
    <message>
        <source>Subheading 2</source>
        <translation>Untertitel 2</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>VTIR</source>
        <translation>VTIR</translation>
    </message>
    <message>
        <source>Please select a measurement to print.</source>
        <translation>Bitte wählen Sie eine Messung zum Drucken aus.</translation>
    </message>
    <message>
        <source>Measure-ment Ma-chine Re-marks</source>
        <extracomment>The long words of the printed legend&apos;s header with the points where a line may break them, marked &quot;-&quot; and separated by spaces. Used only where the legend does not fit the page with its words whole.</extracomment>
        <translation>Mes-sung Ma-schine Lamellen-zahl Durch-messer Alar-me Bemer-kungen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Seite </translation>
    </message>
    <message>
        <source>The report was not printed: the printer &quot;%1&quot; did not take it.</source>
        <translation>Der Bericht wurde nicht gedruckt: Der Drucker &quot;%1&quot; hat ihn nicht angenommen.</translation>
    </message>
    <message>
        <source>The report was not printed: the folder &quot;%1&quot; does not exist.</source>
        <translation>Der Bericht wurde nicht gedruckt: Der Ordner &quot;%1&quot; existiert nicht.</translation>
    </message>
    <message>
        <source>The report was not printed: the file &quot;%1&quot; could not be written.</source>
        <translation>Der Bericht wurde nicht gedruckt: Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>KessaPcPrinterPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>KessaPlotMeasurementList</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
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
        <translation>Zeiger</translation>
    </message>
</context>
<context>
    <name>KessaPolarPlotAxesSettings</name>
    <message>
        <source>Set Radial Axis</source>
        <translation>Radialachse einstellen</translation>
    </message>
    <message>
        <source>Radial Axis</source>
        <translation>Radialachse</translation>
    </message>
    <message>
        <source>Radial Scale (+/-):</source>
        <translation>Radialskala (+/-):</translation>
    </message>
    <message>
        <source>Autoscale:</source>
        <translation>Automatisch skalieren:</translation>
    </message>
    <message>
        <source>Number of scale lines</source>
        <translation>Anzahl der Skalenlinien</translation>
    </message>
    <message>
        <source>The radial scale must be greater than 0 and at most %1.</source>
        <translation>Die Radialskala muss größer als 0 und höchstens %1 sein.</translation>
    </message>
    <message>
        <source>The radial scale &quot;%1&quot; is not a number.</source>
        <translation>Die Radialskala „%1“ ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>KessaPolarPlotFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>KessaSelectedMeasurementsStore</name>
    <message>
        <source>These plotted measurements have unsaved changes, which will be lost:</source>
        <translation>Diese Messungen der Diagrammliste haben ungespeicherte Änderungen, die verloren gehen:</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Do you want to save changes you made to %1 ?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>KessaUpdateChecker</name>
    <message>
        <source>A new Tovrin-14 software version is available.</source>
        <translation>Eine neue Version der Software Tovrin-14 ist verfügbar.</translation>
    </message>
    <message>
        <source>A new Kessa-14 software version is available.</source>
        <translation>Eine neue Version der Software Kessa-14 ist verfügbar.</translation>
    </message>
    <message>
        <source>Do you want to download this now?</source>
        <translation>Möchten Sie sie jetzt herunterladen?</translation>
    </message>
</context>
<context>
    <name>KessaValuesFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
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
        <translation>Werte</translation>
    </message>
    <message>
        <source>VTIR</source>
        <translation>VTIR</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Measurement name</source>
        <translation>Name der Messung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>(Actual) #Bars</source>
        <translation>(Tatsächl.) Lamellenzahl</translation>
    </message>
    <message>
        <source>(Actual) Diameter</source>
        <translation>(Tatsächl.) Durchmesser</translation>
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
        <translation>Tiefpunkt</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>VTIR%1</source>
        <translation>VTIR%1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Settings not read</source>
        <translation>Einstellungen nicht gelesen</translation>
    </message>
    <message>
        <source>The settings file %1 is no regular file. Tovrin14 starts with its default settings and keeps no changes to them.</source>
        <translation>Die Einstellungsdatei %1 ist keine gewöhnliche Datei. Tovrin14 startet mit den Standardeinstellungen und speichert keine Änderungen daran.</translation>
    </message>
</context>
</TS>
