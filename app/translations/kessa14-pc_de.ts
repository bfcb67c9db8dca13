<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>KessaChartFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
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
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <source>Set Unit System</source>
        <translation>Einheitensystem</translation>
    </message>
    <message>
        <source>About Tovrin14</source>
        <translation>Über Tovrin14</translation>
    </message>
    <message>
        <source>Open OVR File</source>
        <translation>OVR-Datei öffnen</translation>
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
    <name>KessaPcLineThicknessDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Graph style</source>
        <translation>Kurvendarstellung</translation>
    </message>
    <message>
        <source>Graph line thickness:</source>
        <translation>Linienstärke der Kurven:</translation>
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
</context>
</TS>
