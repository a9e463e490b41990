<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>%1, up</source>
        <translation>hinauf</translation>
    </message>
    <message>
        <source>These settings of &quot;%1&quot; were not saved: %2.</source>
        <translation>Diese Einstellungen wurden nicht gespeichert: %2.</translation>
    </message>
    <message>
        <source>cannot open the X display %1</source>
        <translation>%1: X-Anzeige lässt sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%2 und %1</translation>
    </message>
    <message>
        <source>&amp;Copy HTML</source>
        <translation>HTML kopieren</translation>
    </message>
    <message>
        <source>Copy Long Value</source>
        <translation>&amp;Langwert kopieren</translation>
    </message>
    <message>
        <source>Pa&amp;lette</source>
        <translation>&amp;Pa&amp;lette</translation>
    </message>
    <message>
        <source>&amp;Paste HTML</source>
        <translation>HTML &amp;&amp; Text ein&amp;fügen</translation>
    </message>
    <message>
        <source>Red &amp;&amp; Green</source>
        <translation>Rot &amp;&amp; Grün</translation>
    </message>
    <message>
        <source>&amp;Eyedropper</source>
        <translation type="unfinished">Pipette</translation>
    </message>
    <message>
        <source>no display: %1</source>
        <translation type="vanished">keine Anzeige</translation>
    </message>
    <message>
        <source>Set Fgd</source>
        <translation type="obsolete">&amp;Vordergrund</translation>
    </message>
    <message numerus="yes">
        <source>%n color(s)</source>
        <translation>
            <numerusform>%n Farbe</numerusform>
            <numerusform>Farben</numerusform>
        </translation>
    </message>
</context>
</TS>
