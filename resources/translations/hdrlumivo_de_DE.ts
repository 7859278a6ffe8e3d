<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
    <context>
        <name>Program</name>
        <message>
            <source>VERSION_NAME</source>
            <translation>HDR Lumivo</translation>
        </message>
    </context>
    <context>
        <name>PPPresetCategory</name>
        <message>
            <source>user</source>
            <translation>Benutzer</translation>
        </message>
        <message>
            <source>natural</source>
            <translation>Natürlich</translation>
        </message>
        <message>
            <source>surreal</source>
            <translation>Surreal</translation>
        </message>
        <message>
            <source>landscape</source>
            <translation>Landschaft</translation>
        </message>
        <message>
            <source>architecture</source>
            <translation>Architektur</translation>
        </message>
        <message>
            <source>monochrome</source>
            <translation>Monochrom</translation>
        </message>
        <message>
            <source>artistic</source>
            <translation>Künstlerisch</translation>
        </message>
    </context>
</TS>
