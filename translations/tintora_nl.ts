<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CaptureFailure</name>
    <message>
        <source>The live pick needs a screenshot, and the permission to take one was refused, by you or by the desktop&apos;s settings.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Het live kiezen heeft een schermafbeelding nodig, en de toestemming om er een te maken is geweigerd, door u of door de instellingen van het bureaublad.</translation>
    </message>
    <message>
        <source>The eyedropper cannot read the screen: in a Wayland session it needs the desktop portal (xdg-desktop-portal with a backend for this desktop), and none answered.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>De pipet kan het scherm niet lezen: in een Wayland-sessie is het bureaubladportaal nodig (xdg-desktop-portal met een backend voor dit bureaublad), en geen enkel portaal antwoordde.</translation>
    </message>
    <message>
        <source>The live pick needs a screenshot, and the desktop portal could not take or save one.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Het live kiezen heeft een schermafbeelding nodig, en het bureaubladportaal kon er geen maken of opslaan.</translation>
    </message>
    <message>
        <source>The live pick needs a screenshot, and the desktop portal could not save one: it saves into the Pictures folder %1, which does not exist.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Het live kiezen heeft een schermafbeelding nodig, en het bureaubladportaal kon er geen opslaan: het slaat op in de afbeeldingenmap %1, die niet bestaat.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read, so the live pick is not available.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>De schermafbeelding van het bureaublad kon niet worden gelezen, dus het live kiezen is niet beschikbaar.</translation>
    </message>
    <message>
        <source>KWin did not let Tintora take a screenshot: it allows that only to a program installed with its desktop entry.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>KWin liet Tintora geen schermafbeelding maken: het staat dat alleen toe aan een programma dat met zijn desktopbestand is geïnstalleerd.</translation>
    </message>
    <message>
        <source>The desktop did not answer the request for a screenshot in time (a locked screen gives no answer).</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Het bureaublad antwoordde niet op tijd op het verzoek om een schermafbeelding (een vergrendeld scherm geeft geen antwoord).</translation>
    </message>
    <message>
        <source>the screenshot was refused by the user or the desktop</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>de schermafbeelding is geweigerd door de gebruiker of het bureaublad</translation>
    </message>
    <message>
        <source>no desktop portal answered: a Wayland session needs xdg-desktop-portal with a backend for this desktop to read the screen</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>geen bureaubladportaal antwoordde: een Wayland-sessie heeft xdg-desktop-portal met een backend voor dit bureaublad nodig om het scherm te lezen</translation>
    </message>
    <message>
        <source>the desktop portal could not take or save its screenshot</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>het bureaubladportaal kon zijn schermafbeelding niet maken of opslaan</translation>
    </message>
    <message>
        <source>the desktop portal could not save its screenshot: the Pictures folder %1 does not exist</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>het bureaubladportaal kon zijn schermafbeelding niet opslaan: de afbeeldingenmap %1 bestaat niet</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot could not be read</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>de schermafbeelding van het bureaublad kon niet worden gelezen</translation>
    </message>
    <message>
        <source>KWin refused the screenshot: it allows it only to a program installed with its desktop entry</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>KWin weigerde de schermafbeelding: het staat die alleen toe aan een programma dat met zijn desktopbestand is geïnstalleerd</translation>
    </message>
    <message>
        <source>the desktop did not answer the request for a screenshot in time</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>het bureaublad antwoordde niet op tijd op het verzoek om een schermafbeelding</translation>
    </message>
    <message>
        <source>Pick the colour with the desktop&apos;s own picker instead; its pick becomes the current colour.</source>
        <extracomment>Message box over the main window, after the sentence of the cause.</extracomment>
        <translation>Kies de kleur in plaats daarvan met de eigen kleurkiezer van het bureaublad; de gekozen kleur wordt de huidige kleur.</translation>
    </message>
    <message>
        <source>; picking with the desktop&apos;s own colour picker instead</source>
        <extracomment>Standard error, after the clause of the cause.</extracomment>
        <translation>; in plaats daarvan wordt gekozen met de eigen kleurkiezer van het bureaublad</translation>
    </message>
</context>
<context>
    <name>Chromaset</name>
    <message>
        <source>Your screen name:</source>
        <extracomment>Bold caption over the screen name list; about 17 characters on one line.</extracomment>
        <translation>Schermnaam:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <extracomment>Bold caption over the preview; about 14 characters on one line.</extracomment>
        <translation>Voorbeeld:</translation>
    </message>
    <message>
        <source>This is what your text will look like</source>
        <extracomment>The preview&apos;s sample, in the screen name&apos;s font and colors; a box of about 14 characters by 8 lines at the messenger&apos;s usual 10 points.</extracomment>
        <translation>Zo ziet de tekst eruit</translation>
    </message>
    <message>
        <source>Make Changes:</source>
        <extracomment>Bold caption over the color buttons; about 14 characters on one line, left of the swap button.</extracomment>
        <translation>Wijzigingen:</translation>
    </message>
    <message>
        <source>Swaps The Foreground And Background Colors</source>
        <extracomment>Tooltip of the button that swaps the preview&apos;s two colors.</extracomment>
        <translation>Wisselt de voorgrond- en achtergrondkleur om</translation>
    </message>
    <message>
        <source>Change Foreground</source>
        <extracomment>Button that opens the color dialog on the text color; about 20 characters on one line.</extracomment>
        <translation>Voorgrond wijzigen</translation>
    </message>
    <message>
        <source>select a new foreground color</source>
        <extracomment>Tooltip of the Change Foreground button.</extracomment>
        <translation>Een nieuwe voorgrondkleur kiezen</translation>
    </message>
    <message>
        <source>Change Background</source>
        <extracomment>Button that opens the color dialog on the background color; about 20 characters on one line.</extracomment>
        <translation>Achtergrond wijzigen</translation>
    </message>
    <message>
        <source>select a new background color</source>
        <extracomment>Tooltip of the Change Background button.</extracomment>
        <translation>Een nieuwe achtergrondkleur kiezen</translation>
    </message>
    <message>
        <source>&amp;Cancel Changes</source>
        <extracomment>Button that goes back to the saved colors; three short lines of about 9 characters.</extracomment>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>Restores the colors displayed to what is saved in the Windows Registry</source>
        <extracomment>Tooltip of the Cancel Changes button.</extracomment>
        <translation>Zet de getoonde kleuren terug naar wat in het Windows-register is opgeslagen</translation>
    </message>
    <message>
        <source>&amp;Save Changes</source>
        <extracomment>Bold button that saves the colors; three short lines of about 9 characters.</extracomment>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Saves your color/font scheme to the windows registy (Aim will update when restarted)</source>
        <extracomment>Tooltip of the Save Changes button.</extracomment>
        <translation>Slaat het kleur-/lettertypeschema op in het Windows-register (Aim neemt het over na een herstart)</translation>
    </message>
    <message>
        <source>Added Bonus: Font Features:</source>
        <extracomment>Caption of the frame round the two font buttons; about 55 characters.</extracomment>
        <translation>Extra bonus: lettertypefuncties:</translation>
    </message>
    <message>
        <source>Change Font/Size/Weight</source>
        <extracomment>Button that opens the font dialog; about 26 characters on one line.</extracomment>
        <translation>Lettertype wijzigen</translation>
    </message>
    <message>
        <source>Opens a dialog box to select a new font name and size</source>
        <extracomment>Tooltip of the Change Font/Size/Weight button.</extracomment>
        <translation>Opent een dialoogvenster om een nieuwe lettertypenaam en -grootte te kiezen</translation>
    </message>
    <message>
        <source>Save Font Changes</source>
        <extracomment>Button that saves the font; about 26 characters on one line.</extracomment>
        <translation>Lettertype opslaan</translation>
    </message>
    <message>
        <source>Saves the font name/size to the windows registry (change may not update in aim until aim is restarted)</source>
        <extracomment>Tooltip of the Save Font Changes button.</extracomment>
        <translation>Slaat de naam en grootte van het lettertype op in het Windows-register (Aim toont de wijziging mogelijk pas nadat Aim opnieuw is gestart)</translation>
    </message>
    <message>
        <source>Your screen name</source>
        <extracomment>Screen reader name of the screen name list.</extracomment>
        <translation>Schermnaam</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Screen reader name of the preview.</extracomment>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <extracomment>Screen reader name of the % button that swaps the preview&apos;s colors.</extracomment>
        <translation>Kleuren omwisselen</translation>
    </message>
    <message>
        <source>The registry file is a link to a file that is not there.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Het registerbestand is een koppeling naar een bestand dat niet bestaat.</translation>
    </message>
    <message>
        <source>The registry file is a link that leads round in a loop.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Het registerbestand is een koppeling die in een kringetje rondloopt.</translation>
    </message>
    <message>
        <source>The registry file may not be read.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Het registerbestand mag niet worden gelezen.</translation>
    </message>
    <message>
        <source>The registry file is not a file (it is a folder, a pipe or a device).</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Het registerbestand is geen bestand (maar een map, een pipe of een apparaat).</translation>
    </message>
    <message>
        <source>The registry file is larger than Chromaset reads (256 MB).</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Het registerbestand is groter dan Chromaset inleest (256 MB).</translation>
    </message>
    <message>
        <source>The registry file is too large to read.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Het registerbestand is te groot om te lezen.</translation>
    </message>
    <message>
        <source>The registry file is not one that Wine would load, so it was left as it is.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Wine zou dit registerbestand niet laden, dus het is gelaten zoals het is.</translation>
    </message>
    <message>
        <source>The registry file could not be read or written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Het registerbestand kon niet worden gelezen of geschreven.</translation>
    </message>
    <message>
        <source>No screen name is selected.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Er is geen schermnaam geselecteerd.</translation>
    </message>
    <message>
        <source>The messenger has no &quot;IM&quot; settings key for this screen name, and Chromaset does not create one.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>De messenger heeft geen instellingensleutel &quot;IM&quot; voor deze schermnaam, en Chromaset maakt er geen aan.</translation>
    </message>
    <message>
        <source>Wine is running on this registry and would overwrite the change. Close the messenger, stop Wine (wineserver -k) and save again.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Wine draait op dit register en zou de wijziging overschrijven. Sluit de messenger, stop Wine (wineserver -k) en sla opnieuw op.</translation>
    </message>
    <message>
        <source>The screen name&apos;s settings key is a registry link to a key outside the user&apos;s registry file, and Chromaset does not follow it.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>De instellingensleutel van de schermnaam is een registerkoppeling naar een sleutel buiten het registerbestand van de gebruiker, en Chromaset volgt die niet.</translation>
    </message>
    <message>
        <source>Another program is saving into this registry; save again in a moment.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Een ander programma slaat op in dit register; sla zo meteen opnieuw op.</translation>
    </message>
    <message>
        <source>Another program kept changing the registry file while it was saved.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Een ander programma bleef het registerbestand wijzigen terwijl het werd opgeslagen.</translation>
    </message>
    <message>
        <source>The registry file may not be written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Het registerbestand mag niet worden geschreven.</translation>
    </message>
    <message>
        <source>They did not read back as they were written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Bij het teruglezen kwamen ze niet overeen met wat was geschreven.</translation>
    </message>
    <message>
        <source>The registry reported error %1.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Het register meldde fout %1.</translation>
    </message>
    <message>
        <source>background color</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>achtergrondkleur</translation>
    </message>
    <message>
        <source>text color</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>tekstkleur</translation>
    </message>
    <message>
        <source>font name</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>lettertypenaam</translation>
    </message>
    <message>
        <source>font size</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>lettergrootte</translation>
    </message>
    <message>
        <source>bold and italic</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>vet en cursief</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What joins the settings in the &quot;were not saved&quot; message&apos;s list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <extracomment>Chromaset&apos;s message box; %1 lists the settings.</extracomment>
        <translation>Deze instellingen zijn niet opgeslagen: %1.</translation>
    </message>
    <message>
        <source>These settings of &quot;%1&quot; were not saved: %2.</source>
        <extracomment>Chromaset&apos;s message box; %1 is the screen name, %2 lists the settings.</extracomment>
        <translation>Deze instellingen van &quot;%1&quot; zijn niet opgeslagen: %2.</translation>
    </message>
    <message>
        <source>The settings of &quot;%1&quot; were not written. The registry file holds them already, but it was not saved.</source>
        <extracomment>Chromaset&apos;s message box; %1 is the screen name.</extracomment>
        <translation>De instellingen van &quot;%1&quot; zijn niet geschreven. Het registerbestand bevat ze al, maar is niet opgeslagen.</translation>
    </message>
    <message>
        <source>No screen names can be listed.</source>
        <extracomment>Chromaset&apos;s message box, over the reason why the registry file cannot be read.</extracomment>
        <translation>Er kunnen geen schermnamen worden getoond.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>How --pick prints the colour:</source>
        <extracomment>The help of --format (--help), wrapped at its spaces under the column of the options&apos; help, before the list of formats. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Hoe --pick de kleur uitvoert:</translation>
    </message>
    <message>
        <source>%1 (%2, the default)</source>
        <extracomment>The first format in the help of --format: %1 is its name (&quot;html&quot;), %2 its shape (&quot;#RRGGBB&quot;).</extracomment>
        <translation>%1 (%2, standaard)</translation>
    </message>
    <message>
        <source>%1,</source>
        <extracomment>A format in the help of --format&apos;s list, followed by the next one.</extracomment>
        <translation>%1,</translation>
    </message>
    <message>
        <source>%1 or</source>
        <extracomment>The last but one format in the help of --format&apos;s list.</extracomment>
        <translation>%1 of</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The last format in the help of --format&apos;s list.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last format name to the list in an error line: &quot;html, hex, rgb, hsl, long and long-hex&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Qt&apos;s option -%1 takes its value as the next argument, not after &apos;=&apos;.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is an option&apos;s name.</extracomment>
        <translation>De Qt-optie -%1 verwacht haar waarde als volgend argument, niet na &apos;=&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is what was given.</extracomment>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;: %1 is an option that works only with the option %2 (&quot;--copy needs --pick.&quot;).</extracomment>
        <translation>%1 vereist %2.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; the formats are %2.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is what was given, %2 the list of the format names.</extracomment>
        <translation>Onbekend formaat &apos;%1&apos;; de formaten zijn %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 and %2 are options.</extracomment>
        <translation>%1 en %2 kunnen niet samen worden gebruikt.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The first word of --help, before the command&apos;s forms: at most 12 characters.</extracomment>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Compose, pick and convert colours.</source>
        <extracomment>The help&apos;s first line under the usage: what the program is for.</extracomment>
        <translation>Kleuren samenstellen, kiezen en omrekenen.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading over the options in --help.</extracomment>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Open the messenger colours window (Chromaset) alone.</source>
        <extracomment>The help of --messenger: lines of at most 60 characters.</extracomment>
        <translation>Alleen het venster met messengerkleuren (Chromaset) openen.</translation>
    </message>
    <message>
        <source>Pick one colour from the screen and print it, without the
main window: click a pixel (or press Return) to pick it,
the arrows move the pointer, the wheel or + and - zoom
the loupe, Esc cancels.</source>
        <extracomment>The help of --pick: lines of at most 60 characters, broken where you like.</extracomment>
        <translation>Eén kleur van het scherm kiezen en uitvoeren, zonder het
hoofdvenster: klik op een pixel (of druk op Enter) om die
te kiezen, de pijltjestoetsen verplaatsen de aanwijzer, het
wieltje of + en - zoomen de loep, Esc annuleert.</translation>
    </message>
    <message>
        <source>With --pick, also put the colour on the clipboard, where
it stays after tintora has ended.</source>
        <extracomment>The help of --copy: lines of at most 60 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Met --pick de kleur ook op het klembord zetten, waar die
blijft nadat tintora is beëindigd.</translation>
    </message>
    <message>
        <source>With --pick, also show a desktop notification of the colour
(where the desktop has a notification service).</source>
        <extracomment>The help of --notify: lines of at most 60 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Met --pick ook een bureaubladmelding van de kleur tonen
(als het bureaublad een meldingsdienst heeft).</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <extracomment>The help of --help: at most 60 characters.</extracomment>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>The help of --version: at most 60 characters.</extracomment>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Exit status of --pick: 0 a colour was printed, 1 cancelled, 2 a wrong command
line, 3 nothing could be picked (the reason is on standard error).</source>
        <extracomment>The end of --help: lines of at most 79 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Afsluitstatus van --pick: 0 een kleur is uitgevoerd, 1 geannuleerd, 2 een foute
opdrachtregel, 3 er kon niets worden gekozen (de reden staat op stderr).</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -platform, -display and -style, are passed on
to Qt (tintora(1) lists them). The messenger settings are read from
$WINEPREFIX (default ~/.wine).</source>
        <extracomment>The end of --help: lines of at most 79 characters. Keep the option names, &quot;tintora(1)&quot;, &quot;$WINEPREFIX&quot; and &quot;~/.wine&quot; as they are.</extracomment>
        <translation>De standaardopties van Qt, zoals -platform, -display en -style, worden
doorgegeven aan Qt (tintora(1) somt ze op). De messengerinstellingen worden
gelezen uit $WINEPREFIX (standaard ~/.wine).</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>Ends every error line of the command line; %1 is the command to run.</extracomment>
        <translation>Probeer &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the colour could not be kept on the clipboard</source>
        <extracomment>A line on standard error of --pick --copy, after &quot;tintora: &quot;.</extracomment>
        <translation>de kleur kon niet op het klembord worden gehouden</translation>
    </message>
    <message>
        <source>no display to pick from: %1</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 says why (its own text).</extracomment>
        <translation>geen display om uit te kiezen: %1</translation>
    </message>
    <message>
        <source>no display: %1</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 says why (its own text).</extracomment>
        <translation>geen display: %1</translation>
    </message>
    <message>
        <source>no display: neither %1 nor %2 is set</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 and %2 are the names of environment variables.</extracomment>
        <translation>geen display: noch %1 noch %2 is ingesteld</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is an environment variable.</extracomment>
        <translation>%1 is niet ingesteld</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display that %1 names</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is an environment variable.</extracomment>
        <translation>kan geen verbinding maken met het Wayland-display dat %1 noemt</translation>
    </message>
    <message>
        <source>cannot open the X display %1</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is the display&apos;s name (&quot;:99&quot;).</extracomment>
        <translation>kan het X-display %1 niet openen</translation>
    </message>
    <message>
        <source>the decimal long value</source>
        <extracomment>The shape of the format &quot;long&quot; in the help of --format.</extracomment>
        <translation>de decimale long-waarde</translation>
    </message>
    <message>
        <source>its hex form</source>
        <extracomment>The shape of the format &quot;long-hex&quot; in the help of --format, after that of &quot;long&quot;.</extracomment>
        <translation>de hexvorm daarvan</translation>
    </message>
    <message>
        <source>the screen could not be captured</source>
        <extracomment>A line on standard error of a pick from the command line, after &quot;tintora: &quot;.</extracomment>
        <translation>het scherm kon niet worden vastgelegd</translation>
    </message>
    <message>
        <source>README.md in Tintora&apos;s source tells what this help leaves out.</source>
        <extracomment>The last line of --help: at most 79 characters. Keep &quot;README.md&quot; as it is.</extracomment>
        <translation>Wat deze hulp niet vermeldt, staat in README.md in de broncode van Tintora.</translation>
    </message>
</context>
<context>
    <name>CompositorCopy</name>
    <message>
        <source>No desktop portal answered for a still copy of the screen, so KWin&apos;s own colour picker makes the pick: click the colour, or press Esc to cancel.</source>
        <extracomment>Message box over the main window when KWin&apos;s colour picker takes over.</extracomment>
        <translation>Geen bureaubladportaal antwoordde met een stilstaande kopie van het scherm, dus kiest de eigen kleurkiezer van KWin: klik op de kleur, of druk op Esc om te annuleren.</translation>
    </message>
    <message>
        <source>no desktop portal answered; picking with KWin&apos;s own colour picker instead (Esc cancels)</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot; and a cause.</extracomment>
        <translation>geen bureaubladportaal antwoordde; in plaats daarvan wordt gekozen met de eigen kleurkiezer van KWin (Esc annuleert)</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour in time.</source>
        <extracomment>Message box over the main window.</extracomment>
        <translation>De kleurkiezer van KWin gaf niet op tijd een kleur.</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour in time</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>de kleurkiezer van KWin gaf niet op tijd een kleur</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour.</source>
        <extracomment>Message box over the main window.</extracomment>
        <translation>De kleurkiezer van KWin gaf geen kleur.</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>de kleurkiezer van KWin gaf geen kleur</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Tintora</source>
        <extracomment>The program&apos;s name in the application menu. Leave it as it is unless your language writes names in a script of its own.</extracomment>
        <translation>Tintora</translation>
    </message>
    <message>
        <source>Colour Picker</source>
        <extracomment>What kind of program it is, shown beside or below its name in the application menu.</extracomment>
        <translation>Kleurkiezer</translation>
    </message>
    <message>
        <source>Compose a colour or pick it from the screen and copy it as an HTML code or a messenger colour value</source>
        <extracomment>The application menu&apos;s tooltip for the program.</extracomment>
        <translation>Stel een kleur samen of neem die van het scherm en kopieer haar als HTML-code of als kleurwaarde voor de messenger</translation>
    </message>
    <message>
        <source>colour;color;picker;eyedropper;HTML;RGB;hex;swatch;messenger;</source>
        <extracomment>Words that find the program in the application menu&apos;s search. Translate them as one list: each word followed by a plain semicolon &quot;;&quot; (not a full-width one), the last one too, and no other semicolons. Keep or drop words, or add your language&apos;s.</extracomment>
        <translation>kleur;kleurkiezer;pipet;HTML;RGB;hex;staal;messenger;colour;color;picker;</translation>
    </message>
    <message>
        <source>Messenger Colours (Chromaset)</source>
        <extracomment>An entry of the program&apos;s menu in the application menu or the task bar: it opens the window for the instant messenger&apos;s colours.</extracomment>
        <translation>Messengerkleuren (Chromaset)</translation>
    </message>
    <message>
        <source>Pick a Color</source>
        <extracomment>An entry of the program&apos;s menu in the application menu or the task bar: it picks one colour from the screen and copies it.</extracomment>
        <translation>Kleur kiezen</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Number given is not in Hex format</source>
        <extracomment>Message box over the main window: a pair of the HTML code holds a character that is no hexadecimal digit.</extracomment>
        <translation>Het opgegeven getal is niet in hex-formaat</translation>
    </message>
    <message>
        <source>Something is Screwed up, Wahhhhhhhhhhh</source>
        <extracomment>Message box over the main window for a fault that cannot happen: a digit that passed the check could not be read.</extracomment>
        <translation>Er is iets flink verknoeid, Boehoehoehoehoe</translation>
    </message>
    <message>
        <source>Please check that I picked the correct text off the clipboard. If I didn&apos;t you may change it now.</source>
        <extracomment>The prompt of the input box that shows a pasted text for checking before it is used; the box grows to fit.</extracomment>
        <translation>Controleer of ik de juiste tekst van het klembord heb gepakt. Zo niet, dan kunt u die nu aanpassen.</translation>
    </message>
    <message>
        <source>Paste Text (As Decimal Long Value)</source>
        <extracomment>Title of the input box that shows a pasted long value for checking.</extracomment>
        <translation>Tekst plakken (als decimale long-waarde)</translation>
    </message>
    <message>
        <source>&amp;Copy HTML</source>
        <extracomment>Main window button, compact layout; about 12 characters on one line.</extracomment>
        <translation>&amp;HTML kopiëren</translation>
    </message>
    <message>
        <source>&amp;Eyedropper</source>
        <extracomment>Main window button under the swatch; about 12 characters on one line.</extracomment>
        <translation>&amp;Pipet</translation>
    </message>
    <message>
        <source>&amp;Paste HTML</source>
        <extracomment>Main window button, compact layout; about 12 characters on one line.</extracomment>
        <translation>HTML pl&amp;akken</translation>
    </message>
    <message>
        <source>Copy Long Value</source>
        <extracomment>Main window button, expanded layout; two lines of about 12 characters.</extracomment>
        <translation>Long-waarde kopiëren</translation>
    </message>
    <message>
        <source>Paste Long Value</source>
        <extracomment>Main window button, expanded layout; two lines of about 12 characters.</extracomment>
        <translation>Long-waarde plakken</translation>
    </message>
    <message>
        <source>Pa&amp;lette</source>
        <extracomment>Main window button that opens the color dialog; about 7 characters.</extracomment>
        <translation>Pal&amp;et</translation>
    </message>
    <message>
        <source>Set Bgrd</source>
        <extracomment>Main window button: the current color becomes the sample text&apos;s background. About 10 characters on one line.</extracomment>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Set Fgd</source>
        <extracomment>Main window button: the current color becomes the sample text&apos;s color. About 10 characters on one line.</extracomment>
        <translation>Voorgrond</translation>
    </message>
    <message>
        <source>Actual color</source>
        <extracomment>Tooltip of the main window&apos;s color swatch.</extracomment>
        <translation>Huidige kleur</translation>
    </message>
    <message>
        <source>Long integer for selected color</source>
        <extracomment>Tooltip of the main window&apos;s long value (the color as one decimal number).</extracomment>
        <translation>Long-getal van de gekozen kleur</translation>
    </message>
    <message>
        <source>Pick a color from desktop</source>
        <extracomment>Tooltip of the Eyedropper button.</extracomment>
        <translation>Een kleur van het bureaublad kiezen</translation>
    </message>
    <message>
        <source>AIM COLOR:</source>
        <extracomment>Caption over the main window&apos;s long value, the messenger&apos;s name for the color number; about 10 characters on one line.</extracomment>
        <translation>AIM-KLEUR:</translation>
    </message>
    <message>
        <source>This Box shows sample text so you can test whether combinations of colors are readable</source>
        <extracomment>The sample text of the expanded main window, in 12-point serif type; four lines of about 22 characters (a fifth would lie under the Set Bgrd and Set Fgd buttons).</extracomment>
        <translation>Dit vak toont voorbeeldtekst om te testen of de kleuren leesbaar zijn</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The code box&apos;s popup menu.</extracomment>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>The code box&apos;s popup menu.</extracomment>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <extracomment>The main window&apos;s popup menu: keeps the window above all others.</extracomment>
        <translation>Al&amp;tijd op voorgrond</translation>
    </message>
    <message>
        <source>&amp;Set Desktop Color</source>
        <extracomment>The main window&apos;s popup menu: the current color behind the desktop.</extracomment>
        <translation>&amp;Bureaubladkleur instellen</translation>
    </message>
    <message>
        <source>Copy &amp;Long Value</source>
        <extracomment>The main window&apos;s popup menu: the decimal long value to the clipboard.</extracomment>
        <translation>Long-waarde k&amp;opiëren</translation>
    </message>
    <message>
        <source>Paste Long &amp;Value</source>
        <extracomment>The main window&apos;s popup menu: a decimal long value from the clipboard.</extracomment>
        <translation>Long-&amp;waarde plakken</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <extracomment>Screen reader name of the main window&apos;s swatch.</extracomment>
        <translation>Kleurstaal</translation>
    </message>
    <message>
        <source>Long value</source>
        <extracomment>Screen reader name of the long value under &quot;AIM COLOR:&quot;.</extracomment>
        <translation>Long-waarde</translation>
    </message>
    <message>
        <source>Long value, decimal</source>
        <extracomment>Screen reader name of the expanded layout&apos;s decimal long value box.</extracomment>
        <translation>Long-waarde, decimaal</translation>
    </message>
    <message>
        <source>Long value, hexadecimal</source>
        <extracomment>Screen reader name of the expanded layout&apos;s hexadecimal long value box.</extracomment>
        <translation>Long-waarde, hexadecimaal</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Screen reader name of the red component box.</extracomment>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Screen reader name of the green component box.</extracomment>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Screen reader name of the blue component box.</extracomment>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>HTML code</source>
        <extracomment>Screen reader name of the #RRGGBB code box.</extracomment>
        <translation>HTML-code</translation>
    </message>
    <message>
        <source>Sample text</source>
        <extracomment>Screen reader name of the expanded layout&apos;s sample text.</extracomment>
        <translation>Voorbeeldtekst</translation>
    </message>
    <message>
        <source>Background color</source>
        <extracomment>Screen reader name of the box with the sample text&apos;s background code.</extracomment>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Text color</source>
        <extracomment>Screen reader name of the box with the sample text&apos;s color code.</extracomment>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Red, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the red box by 1.</extracomment>
        <translation>Rood, stap 1</translation>
    </message>
    <message>
        <source>Red, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the red box by 10.</extracomment>
        <translation>Rood, stap 10</translation>
    </message>
    <message>
        <source>Green, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the green box by 1.</extracomment>
        <translation>Groen, stap 1</translation>
    </message>
    <message>
        <source>Green, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the green box by 10.</extracomment>
        <translation>Groen, stap 10</translation>
    </message>
    <message>
        <source>Blue, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the blue box by 1.</extracomment>
        <translation>Blauw, stap 1</translation>
    </message>
    <message>
        <source>Blue, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the blue box by 10.</extracomment>
        <translation>Blauw, stap 10</translation>
    </message>
    <message>
        <source>The color as # and two hexadecimal digits each for red, green and blue</source>
        <extracomment>Screen reader description of the code box.</extracomment>
        <translation>De kleur als # en telkens twee hexadecimale cijfers voor rood, groen en blauw</translation>
    </message>
    <message>
        <source>The long value in hexadecimal: blue, green, red</source>
        <extracomment>Screen reader description of the hexadecimal long value box.</extracomment>
        <translation>De long-waarde hexadecimaal: blauw, groen, rood</translation>
    </message>
    <message>
        <source>Switches between the compact and the expanded layout</source>
        <extracomment>Screen reader description of the &gt;&gt; / &lt;&lt; button.</extracomment>
        <translation>Schakelt tussen de compacte en de uitgebreide weergave</translation>
    </message>
    <message>
        <source>Chooses the color in the color dialog</source>
        <extracomment>Screen reader description of the Palette button.</extracomment>
        <translation>Kiest de kleur in het kleurendialoogvenster</translation>
    </message>
    <message>
        <source>Makes the current color the sample text&apos;s background</source>
        <extracomment>Screen reader description of the Set Bgrd button.</extracomment>
        <translation>Maakt de huidige kleur de achtergrond van de voorbeeldtekst</translation>
    </message>
    <message>
        <source>Makes the current color the sample text&apos;s color</source>
        <extracomment>Screen reader description of the Set Fgd button.</extracomment>
        <translation>Maakt de huidige kleur de kleur van de voorbeeldtekst</translation>
    </message>
    <message>
        <source>The HTML code of the sample text&apos;s background color</source>
        <extracomment>Screen reader description of the box under Set Bgrd.</extracomment>
        <translation>De HTML-code van de achtergrondkleur van de voorbeeldtekst</translation>
    </message>
    <message>
        <source>The HTML code of the sample text&apos;s color</source>
        <extracomment>Screen reader description of the box under Set Fgd.</extracomment>
        <translation>De HTML-code van de kleur van de voorbeeldtekst</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <extracomment>Title of the input box that shows a pasted HTML code for checking.</extracomment>
        <translation>Tekst plakken</translation>
    </message>
    <message>
        <source>%1, up</source>
        <extracomment>Screen reader name of an arrow pair&apos;s upper arrow; %1 is the pair&apos;s name (&quot;Red, step 1&quot;).</extracomment>
        <translation>%1, omhoog</translation>
    </message>
    <message>
        <source>%1, down</source>
        <extracomment>Screen reader name of an arrow pair&apos;s lower arrow; %1 is the pair&apos;s name (&quot;Red, step 1&quot;).</extracomment>
        <translation>%1, omlaag</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Click picks · Esc cancels
Wheel or +/− zooms</source>
        <extracomment>The eyedropper loupe&apos;s hint, light on dark under the magnified pixels: two lines of about 20 characters, no wider than the pixels (a longer line widens the box).</extracomment>
        <translation>Klik kiest · Esc annuleert
Wiel of +/− zoomt</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Compose, pick and convert colours</source>
        <extracomment>The one-line summary under the program&apos;s name in a software centre.</extracomment>
        <translation>Kleuren samenstellen, kiezen en omzetten</translation>
    </message>
    <message>
        <source>Tintora is a small, fast colour utility for web authors and instant messenger users. Compose a colour from its red, green and blue parts by typing them, stepping them with arrow buttons, choosing them in the colour dialog or picking any pixel of the screen with the eyedropper, and see it at once in every form Tintora knows:</source>
        <extracomment>The first paragraph of the software centre&apos;s description; a list of the forms follows it.</extracomment>
        <translation>Tintora is een klein, snel kleurprogramma voor webauteurs en gebruikers van instant messengers. Stel een kleur samen uit rood, groen en blauw door de waarden te typen, ze met pijlknoppen stap voor stap te wijzigen, ze in het kleurvenster te kiezen of met de pipet een willekeurige pixel van het scherm te nemen, en zie haar meteen in elke vorm die Tintora kent:</translation>
    </message>
    <message>
        <source>as a swatch;</source>
        <extracomment>An item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>als kleurstaal;</translation>
    </message>
    <message>
        <source>as an HTML colour code whose digit pairs are drawn in red, green and blue;</source>
        <extracomment>An item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>als HTML-kleurcode waarvan de cijferparen in rood, groen en blauw getekend zijn;</translation>
    </message>
    <message>
        <source>as the decimal colour value that an instant messenger keeps, and its hexadecimal form.</source>
        <extracomment>The last item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>als de decimale kleurwaarde die een instant messenger bewaart, en de hexadecimale vorm daarvan.</translation>
    </message>
    <message>
        <source>The code and the value go to and come from the clipboard, the colour can be tried on a sample text and it can become the desktop background colour. A second window, Chromaset, edits the message colours and font that the messenger keeps for each screen name in its Wine registry.</source>
        <extracomment>The description&apos;s last paragraph. Chromaset is the name of the program&apos;s second window.</extracomment>
        <translation>De code en de waarde gaan naar en komen van het klembord, de kleur kan op een voorbeeldtekst worden uitgeprobeerd en kan de achtergrondkleur van het bureaublad worden. Een tweede venster, Chromaset, bewerkt de berichtkleuren en het lettertype die de messenger voor elke schermnaam in zijn Wine-register bewaart.</translation>
    </message>
</context>
<context>
    <name>PickNotice</name>
    <message>
        <source>Copied to the clipboard</source>
        <extracomment>The line under a pick&apos;s desktop notification, whose summary is the color.</extracomment>
        <translation>Gekopieerd naar het klembord</translation>
    </message>
    <message>
        <source>Picked from the screen</source>
        <extracomment>The line under a pick&apos;s desktop notification without --copy.</extracomment>
        <translation>Gekozen van het scherm</translation>
    </message>
</context>
</TS>
