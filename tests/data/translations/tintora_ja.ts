<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Tintora</source>
        <translation>ティントラ</translation>
    </message>
    <message>
        <source>Compose a colour or pick it from the screen and copy it as an HTML code or a messenger colour value</source>
        <translation>色を作り、または画面から拾い、HTML コードやメッセンジャーの色の値としてコピーします</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Compose, pick and convert colours</source>
        <translation>色を作り、拾い、変換する</translation>
    </message>
</context>
</TS>
