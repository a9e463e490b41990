<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Colour Picker</source>
        <translation type="unfinished">Farbwähler</translation>
    </message>
    <message>
        <source>Compose a colour or pick it from the screen and copy it as an HTML code or a messenger colour value</source>
        <translation>Eine Farbe mischen oder vom Bildschirm aufnehmen und als HTML-Code oder Messenger-Farbwert kopieren</translation>
    </message>
    <message>
        <source>colour;color;picker;eyedropper;HTML;RGB;hex;swatch;messenger;</source>
        <translation>Farbe;Pipette;Farbwähler;</translation>
    </message>
    <message>
        <source>Pick a Color</source>
        <translation>Farbe aufnehmen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pick a Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Compose, pick and convert colours</source>
        <translation>Farben mischen, aufnehmen &amp; umrechnen</translation>
    </message>
    <message>
        <source>as a swatch;</source>
        <translation>als Farbfeld;</translation>
    </message>
</context>
</TS>
