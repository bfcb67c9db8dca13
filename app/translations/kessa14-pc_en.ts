<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>KessaChartFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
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
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <source>Set Unit System</source>
        <translation>Set Unit System</translation>
    </message>
    <message>
        <source>About Tovrin14</source>
        <translation>About Tovrin14</translation>
    </message>
    <message>
        <source>Open OVR File</source>
        <translation>Open OVR File</translation>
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
    <name>KessaPcLineThicknessDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Graph style</source>
        <translation>Graph style</translation>
    </message>
    <message>
        <source>Graph line thickness:</source>
        <translation>Graph line thickness:</translation>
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
</context>
</TS>
