<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CaptureFailure</name>
    <message>
        <source>The live pick needs a screenshot, and the permission to take one was refused, by you or by the desktop&apos;s settings.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Il contagocce ha bisogno di una schermata, ma il permesso di acquisirla è stato negato, da te o dalle impostazioni del desktop.</translation>
    </message>
    <message>
        <source>The eyedropper cannot read the screen: in a Wayland session it needs the desktop portal (xdg-desktop-portal with a backend for this desktop), and none answered.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Il contagocce non può leggere lo schermo: in una sessione Wayland richiede il portale del desktop (xdg-desktop-portal con un backend per questo desktop), e nessuno ha risposto.</translation>
    </message>
    <message>
        <source>The live pick needs a screenshot, and the desktop portal could not take or save one.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Il contagocce ha bisogno di una schermata, ma il portale del desktop non è riuscito ad acquisirla o a salvarla.</translation>
    </message>
    <message>
        <source>The live pick needs a screenshot, and the desktop portal could not save one: it saves into the Pictures folder %1, which does not exist.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Il contagocce ha bisogno di una schermata, ma il portale del desktop non è riuscito a salvarla: salva nella cartella Immagini %1, che non esiste.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read, so the live pick is not available.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Non è stato possibile leggere la schermata del desktop, quindi il contagocce non è disponibile.</translation>
    </message>
    <message>
        <source>KWin did not let Tintora take a screenshot: it allows that only to a program installed with its desktop entry.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>KWin non ha permesso a Tintora di acquisire una schermata: lo consente solo a un programma installato con il suo file .desktop.</translation>
    </message>
    <message>
        <source>The desktop did not answer the request for a screenshot in time (a locked screen gives no answer).</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Il desktop non ha risposto in tempo alla richiesta di una schermata (uno schermo bloccato non risponde).</translation>
    </message>
    <message>
        <source>the screenshot was refused by the user or the desktop</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>la schermata è stata rifiutata dall&apos;utente o dal desktop</translation>
    </message>
    <message>
        <source>no desktop portal answered: a Wayland session needs xdg-desktop-portal with a backend for this desktop to read the screen</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>nessun portale del desktop ha risposto: per leggere lo schermo una sessione Wayland richiede xdg-desktop-portal con un backend per questo desktop</translation>
    </message>
    <message>
        <source>the desktop portal could not take or save its screenshot</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>il portale del desktop non è riuscito ad acquisire o a salvare la schermata</translation>
    </message>
    <message>
        <source>the desktop portal could not save its screenshot: the Pictures folder %1 does not exist</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>il portale del desktop non è riuscito a salvare la schermata: la cartella Immagini %1 non esiste</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot could not be read</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>non è stato possibile leggere la schermata del desktop</translation>
    </message>
    <message>
        <source>KWin refused the screenshot: it allows it only to a program installed with its desktop entry</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>KWin ha rifiutato la schermata: la consente solo a un programma installato con il suo file .desktop</translation>
    </message>
    <message>
        <source>the desktop did not answer the request for a screenshot in time</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>il desktop non ha risposto in tempo alla richiesta di una schermata</translation>
    </message>
    <message>
        <source>Pick the colour with the desktop&apos;s own picker instead; its pick becomes the current colour.</source>
        <extracomment>Message box over the main window, after the sentence of the cause.</extracomment>
        <translation>Preleva invece il colore con il selettore del desktop; il colore prelevato diventa il colore corrente.</translation>
    </message>
    <message>
        <source>; picking with the desktop&apos;s own colour picker instead</source>
        <extracomment>Standard error, after the clause of the cause.</extracomment>
        <translation>; prelievo con il selettore di colori del desktop al suo posto</translation>
    </message>
</context>
<context>
    <name>Chromaset</name>
    <message>
        <source>Your screen name:</source>
        <extracomment>Bold caption over the screen name list; about 17 characters on one line.</extracomment>
        <translation>Il tuo nome utente:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <extracomment>Bold caption over the preview; about 14 characters on one line.</extracomment>
        <translation>Anteprima:</translation>
    </message>
    <message>
        <source>This is what your text will look like</source>
        <extracomment>The preview&apos;s sample, in the screen name&apos;s font and colors; a box of about 14 characters by 8 lines at the messenger&apos;s usual 10 points.</extracomment>
        <translation>Ecco come apparirà il tuo testo</translation>
    </message>
    <message>
        <source>Make Changes:</source>
        <extracomment>Bold caption over the color buttons; about 14 characters on one line, left of the swap button.</extracomment>
        <translation>Modifica:</translation>
    </message>
    <message>
        <source>Swaps The Foreground And Background Colors</source>
        <extracomment>Tooltip of the button that swaps the preview&apos;s two colors.</extracomment>
        <translation>Scambia i colori di primo piano e di sfondo</translation>
    </message>
    <message>
        <source>Change Foreground</source>
        <extracomment>Button that opens the color dialog on the text color; about 20 characters on one line.</extracomment>
        <translation>Cambia primo piano</translation>
    </message>
    <message>
        <source>select a new foreground color</source>
        <extracomment>Tooltip of the Change Foreground button.</extracomment>
        <translation>seleziona un nuovo colore di primo piano</translation>
    </message>
    <message>
        <source>Change Background</source>
        <extracomment>Button that opens the color dialog on the background color; about 20 characters on one line.</extracomment>
        <translation>Cambia sfondo</translation>
    </message>
    <message>
        <source>select a new background color</source>
        <extracomment>Tooltip of the Change Background button.</extracomment>
        <translation>seleziona un nuovo colore di sfondo</translation>
    </message>
    <message>
        <source>&amp;Cancel Changes</source>
        <extracomment>Button that goes back to the saved colors; three short lines of about 9 characters.</extracomment>
        <translation>&amp;Annulla modifiche</translation>
    </message>
    <message>
        <source>Restores the colors displayed to what is saved in the Windows Registry</source>
        <extracomment>Tooltip of the Cancel Changes button.</extracomment>
        <translation>Riporta i colori mostrati a quelli salvati nel Registro di Windows</translation>
    </message>
    <message>
        <source>&amp;Save Changes</source>
        <extracomment>Bold button that saves the colors; three short lines of about 9 characters.</extracomment>
        <translation>&amp;Salva modif.</translation>
    </message>
    <message>
        <source>Saves your color/font scheme to the windows registy (Aim will update when restarted)</source>
        <extracomment>Tooltip of the Save Changes button.</extracomment>
        <translation>Salva i tuoi colori e il tuo carattere nel registro di Windows (Aim si aggiornerà al riavvio)</translation>
    </message>
    <message>
        <source>Added Bonus: Font Features:</source>
        <extracomment>Caption of the frame round the two font buttons; about 55 characters.</extracomment>
        <translation>Bonus extra: opzioni del carattere:</translation>
    </message>
    <message>
        <source>Change Font/Size/Weight</source>
        <extracomment>Button that opens the font dialog; about 26 characters on one line.</extracomment>
        <translation>Carattere/dimensione/peso</translation>
    </message>
    <message>
        <source>Opens a dialog box to select a new font name and size</source>
        <extracomment>Tooltip of the Change Font/Size/Weight button.</extracomment>
        <translation>Apre una finestra di dialogo per scegliere un nuovo carattere e la sua dimensione</translation>
    </message>
    <message>
        <source>Save Font Changes</source>
        <extracomment>Button that saves the font; about 26 characters on one line.</extracomment>
        <translation>Salva il carattere</translation>
    </message>
    <message>
        <source>Saves the font name/size to the windows registry (change may not update in aim until aim is restarted)</source>
        <extracomment>Tooltip of the Save Font Changes button.</extracomment>
        <translation>Salva nome e dimensione del carattere nel registro di Windows (aim potrebbe non mostrare la modifica finché non viene riavviato)</translation>
    </message>
    <message>
        <source>Your screen name</source>
        <extracomment>Screen reader name of the screen name list.</extracomment>
        <translation>Il tuo nome utente</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Screen reader name of the preview.</extracomment>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <extracomment>Screen reader name of the % button that swaps the preview&apos;s colors.</extracomment>
        <translation>Scambia i colori</translation>
    </message>
    <message>
        <source>The registry file is a link to a file that is not there.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Il file del registro è un collegamento a un file che non esiste.</translation>
    </message>
    <message>
        <source>The registry file is a link that leads round in a loop.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Il file del registro è un collegamento che forma un ciclo.</translation>
    </message>
    <message>
        <source>The registry file may not be read.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Non è consentito leggere il file del registro.</translation>
    </message>
    <message>
        <source>The registry file is not a file (it is a folder, a pipe or a device).</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Il file del registro non è un file (è una cartella, una pipe o un dispositivo).</translation>
    </message>
    <message>
        <source>The registry file is larger than Chromaset reads (256 MB).</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Il file del registro supera la dimensione massima che Chromaset legge (256 MB).</translation>
    </message>
    <message>
        <source>The registry file is too large to read.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Il file del registro è troppo grande per essere letto.</translation>
    </message>
    <message>
        <source>The registry file is not one that Wine would load, so it was left as it is.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Il file del registro non è tra quelli che Wine caricherebbe, quindi è stato lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>The registry file could not be read or written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Non è stato possibile leggere o scrivere il file del registro.</translation>
    </message>
    <message>
        <source>No screen name is selected.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Nessun nome utente selezionato.</translation>
    </message>
    <message>
        <source>The messenger has no &quot;IM&quot; settings key for this screen name, and Chromaset does not create one.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Il messenger non ha una chiave di impostazioni &quot;IM&quot; per questo nome utente, e Chromaset non ne crea una.</translation>
    </message>
    <message>
        <source>Wine is running on this registry and would overwrite the change. Close the messenger, stop Wine (wineserver -k) and save again.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Wine sta usando questo registro e sovrascriverebbe la modifica. Chiudi il messenger, arresta Wine (wineserver -k) e salva di nuovo.</translation>
    </message>
    <message>
        <source>The screen name&apos;s settings key is a registry link to a key outside the user&apos;s registry file, and Chromaset does not follow it.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>La chiave delle impostazioni del nome utente è un collegamento del registro a una chiave esterna al file di registro dell&apos;utente, e Chromaset non lo segue.</translation>
    </message>
    <message>
        <source>Another program is saving into this registry; save again in a moment.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Un altro programma sta salvando in questo registro; salva di nuovo tra un momento.</translation>
    </message>
    <message>
        <source>Another program kept changing the registry file while it was saved.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Un altro programma ha continuato a modificare il file del registro durante il salvataggio.</translation>
    </message>
    <message>
        <source>The registry file may not be written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Non è consentito scrivere il file del registro.</translation>
    </message>
    <message>
        <source>They did not read back as they were written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Rilette, non corrispondevano a quanto era stato scritto.</translation>
    </message>
    <message>
        <source>The registry reported error %1.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Il registro ha segnalato l&apos;errore %1.</translation>
    </message>
    <message>
        <source>background color</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>colore di sfondo</translation>
    </message>
    <message>
        <source>text color</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>colore del testo</translation>
    </message>
    <message>
        <source>font name</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>nome del carattere</translation>
    </message>
    <message>
        <source>font size</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>dimensione del carattere</translation>
    </message>
    <message>
        <source>bold and italic</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>grassetto e corsivo</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What joins the settings in the &quot;were not saved&quot; message&apos;s list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <extracomment>Chromaset&apos;s message box; %1 lists the settings.</extracomment>
        <translation>Queste impostazioni non sono state salvate: %1.</translation>
    </message>
    <message>
        <source>These settings of &quot;%1&quot; were not saved: %2.</source>
        <extracomment>Chromaset&apos;s message box; %1 is the screen name, %2 lists the settings.</extracomment>
        <translation>Queste impostazioni di &quot;%1&quot; non sono state salvate: %2.</translation>
    </message>
    <message>
        <source>The settings of &quot;%1&quot; were not written. The registry file holds them already, but it was not saved.</source>
        <extracomment>Chromaset&apos;s message box; %1 is the screen name.</extracomment>
        <translation>Le impostazioni di &quot;%1&quot; non sono state scritte. Il file del registro le contiene già, ma non è stato salvato.</translation>
    </message>
    <message>
        <source>No screen names can be listed.</source>
        <extracomment>Chromaset&apos;s message box, over the reason why the registry file cannot be read.</extracomment>
        <translation>Impossibile elencare i nomi utente.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>How --pick prints the colour:</source>
        <extracomment>The help of --format (--help), wrapped at its spaces under the column of the options&apos; help, before the list of formats. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Come --pick stampa il colore:</translation>
    </message>
    <message>
        <source>%1 (%2, the default)</source>
        <extracomment>The first format in the help of --format: %1 is its name (&quot;html&quot;), %2 its shape (&quot;#RRGGBB&quot;).</extracomment>
        <translation>%1 (%2, predefinito)</translation>
    </message>
    <message>
        <source>%1,</source>
        <extracomment>A format in the help of --format&apos;s list, followed by the next one.</extracomment>
        <translation>%1,</translation>
    </message>
    <message>
        <source>%1 or</source>
        <extracomment>The last but one format in the help of --format&apos;s list.</extracomment>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The last format in the help of --format&apos;s list.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last format name to the list in an error line: &quot;html, hex, rgb, hsl, long and long-hex&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Qt&apos;s option -%1 takes its value as the next argument, not after &apos;=&apos;.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is an option&apos;s name.</extracomment>
        <translation>L&apos;opzione -%1 di Qt prende il valore dall&apos;argomento successivo, non dopo &apos;=&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is what was given.</extracomment>
        <translation>Argomento non previsto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;: %1 is an option that works only with the option %2 (&quot;--copy needs --pick.&quot;).</extracomment>
        <translation>%1 richiede %2.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; the formats are %2.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is what was given, %2 the list of the format names.</extracomment>
        <translation>Formato sconosciuto &apos;%1&apos;; i formati sono %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 and %2 are options.</extracomment>
        <translation>%1 e %2 non possono essere usate insieme.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The first word of --help, before the command&apos;s forms: at most 12 characters.</extracomment>
        <translation>Utilizzo:</translation>
    </message>
    <message>
        <source>Compose, pick and convert colours.</source>
        <extracomment>The help&apos;s first line under the usage: what the program is for.</extracomment>
        <translation>Compone, preleva e converte i colori.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading over the options in --help.</extracomment>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Open the messenger colours window (Chromaset) alone.</source>
        <extracomment>The help of --messenger: lines of at most 60 characters.</extracomment>
        <translation>Apre solo la finestra dei colori del messenger (Chromaset).</translation>
    </message>
    <message>
        <source>Pick one colour from the screen and print it, without the
main window: click a pixel (or press Return) to pick it,
the arrows move the pointer, the wheel or + and - zoom
the loupe, Esc cancels.</source>
        <extracomment>The help of --pick: lines of at most 60 characters, broken where you like.</extracomment>
        <translation>Preleva un colore dallo schermo e lo stampa, senza la
finestra principale: un clic su un pixel (o Invio) lo
preleva, le frecce spostano il puntatore, la rotella o + e -
regolano lo zoom della lente, Esc annulla.</translation>
    </message>
    <message>
        <source>With --pick, also put the colour on the clipboard, where
it stays after tintora has ended.</source>
        <extracomment>The help of --copy: lines of at most 60 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Con --pick, mette anche il colore negli appunti, dove resta
dopo la chiusura di tintora.</translation>
    </message>
    <message>
        <source>With --pick, also show a desktop notification of the colour
(where the desktop has a notification service).</source>
        <extracomment>The help of --notify: lines of at most 60 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Con --pick, mostra anche una notifica del desktop con il
colore (se il desktop ha un servizio di notifiche).</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <extracomment>The help of --help: at most 60 characters.</extracomment>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>The help of --version: at most 60 characters.</extracomment>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Exit status of --pick: 0 a colour was printed, 1 cancelled, 2 a wrong command
line, 3 nothing could be picked (the reason is on standard error).</source>
        <extracomment>The end of --help: lines of at most 79 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Stato di uscita di --pick: 0 colore stampato, 1 annullato, 2 riga di comando
errata, 3 impossibile prelevare (il motivo è sullo standard error).</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -platform, -display and -style, are passed on
to Qt (tintora(1) lists them). The messenger settings are read from
$WINEPREFIX (default ~/.wine).</source>
        <extracomment>The end of --help: lines of at most 79 characters. Keep the option names, &quot;tintora(1)&quot;, &quot;$WINEPREFIX&quot; and &quot;~/.wine&quot; as they are.</extracomment>
        <translation>Le opzioni standard di Qt, come -platform, -display e -style, vengono passate
a Qt (tintora(1) le elenca). Le impostazioni del messenger vengono lette da
$WINEPREFIX (predefinito ~/.wine).</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>Ends every error line of the command line; %1 is the command to run.</extracomment>
        <translation>Prova &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the colour could not be kept on the clipboard</source>
        <extracomment>A line on standard error of --pick --copy, after &quot;tintora: &quot;.</extracomment>
        <translation>non è stato possibile mantenere il colore negli appunti</translation>
    </message>
    <message>
        <source>no display to pick from: %1</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 says why (its own text).</extracomment>
        <translation>nessun display da cui prelevare: %1</translation>
    </message>
    <message>
        <source>no display: %1</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 says why (its own text).</extracomment>
        <translation>nessun display: %1</translation>
    </message>
    <message>
        <source>no display: neither %1 nor %2 is set</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 and %2 are the names of environment variables.</extracomment>
        <translation>nessun display: non è impostata né %1 né %2</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is an environment variable.</extracomment>
        <translation>%1 non è impostata</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display that %1 names</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is an environment variable.</extracomment>
        <translation>impossibile connettersi al display Wayland indicato da %1</translation>
    </message>
    <message>
        <source>cannot open the X display %1</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is the display&apos;s name (&quot;:99&quot;).</extracomment>
        <translation>impossibile aprire il display X %1</translation>
    </message>
    <message>
        <source>the decimal long value</source>
        <extracomment>The shape of the format &quot;long&quot; in the help of --format.</extracomment>
        <translation>il valore lungo decimale</translation>
    </message>
    <message>
        <source>its hex form</source>
        <extracomment>The shape of the format &quot;long-hex&quot; in the help of --format, after that of &quot;long&quot;.</extracomment>
        <translation>la sua forma esadecimale</translation>
    </message>
    <message>
        <source>the screen could not be captured</source>
        <extracomment>A line on standard error of a pick from the command line, after &quot;tintora: &quot;.</extracomment>
        <translation>non è stato possibile catturare lo schermo</translation>
    </message>
    <message>
        <source>README.md in Tintora&apos;s source tells what this help leaves out.</source>
        <extracomment>The last line of --help: at most 79 characters. Keep &quot;README.md&quot; as it is.</extracomment>
        <translation>Ciò che questo aiuto tralascia è in README.md, nei sorgenti di Tintora.</translation>
    </message>
</context>
<context>
    <name>CompositorCopy</name>
    <message>
        <source>No desktop portal answered for a still copy of the screen, so KWin&apos;s own colour picker makes the pick: click the colour, or press Esc to cancel.</source>
        <extracomment>Message box over the main window when KWin&apos;s colour picker takes over.</extracomment>
        <translation>Nessun portale del desktop ha risposto per una copia statica dello schermo, quindi il prelievo lo fa il selettore di colori di KWin: fai clic sul colore, o premi Esc per annullare.</translation>
    </message>
    <message>
        <source>no desktop portal answered; picking with KWin&apos;s own colour picker instead (Esc cancels)</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot; and a cause.</extracomment>
        <translation>nessun portale del desktop ha risposto; prelievo con il selettore di colori di KWin al suo posto (Esc annulla)</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour in time.</source>
        <extracomment>Message box over the main window.</extracomment>
        <translation>Il selettore di colori di KWin non ha fornito un colore in tempo.</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour in time</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>il selettore di colori di KWin non ha fornito un colore in tempo</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour.</source>
        <extracomment>Message box over the main window.</extracomment>
        <translation>Il selettore di colori di KWin non ha fornito alcun colore.</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>il selettore di colori di KWin non ha fornito alcun colore</translation>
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
        <translation>Selettore di colori</translation>
    </message>
    <message>
        <source>Compose a colour or pick it from the screen and copy it as an HTML code or a messenger colour value</source>
        <extracomment>The application menu&apos;s tooltip for the program.</extracomment>
        <translation>Componi un colore o prelevalo dallo schermo e copialo come codice HTML o come valore di colore del messenger</translation>
    </message>
    <message>
        <source>colour;color;picker;eyedropper;HTML;RGB;hex;swatch;messenger;</source>
        <extracomment>Words that find the program in the application menu&apos;s search. Translate them as one list: each word followed by a plain semicolon &quot;;&quot; (not a full-width one), the last one too, and no other semicolons. Keep or drop words, or add your language&apos;s.</extracomment>
        <translation>colore;selettore;contagocce;HTML;RGB;hex;campione;messenger;colour;color;picker;</translation>
    </message>
    <message>
        <source>Messenger Colours (Chromaset)</source>
        <extracomment>An entry of the program&apos;s menu in the application menu or the task bar: it opens the window for the instant messenger&apos;s colours.</extracomment>
        <translation>Colori del messenger (Chromaset)</translation>
    </message>
    <message>
        <source>Pick a Color</source>
        <extracomment>An entry of the program&apos;s menu in the application menu or the task bar: it picks one colour from the screen and copies it.</extracomment>
        <translation>Preleva un colore</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Number given is not in Hex format</source>
        <extracomment>Message box over the main window: a pair of the HTML code holds a character that is no hexadecimal digit.</extracomment>
        <translation>Il numero inserito non è in formato esadecimale</translation>
    </message>
    <message>
        <source>Something is Screwed up, Wahhhhhhhhhhh</source>
        <extracomment>Message box over the main window for a fault that cannot happen: a digit that passed the check could not be read.</extracomment>
        <translation>Qualcosa si è incasinato, Buaaaaaaaaaah</translation>
    </message>
    <message>
        <source>Please check that I picked the correct text off the clipboard. If I didn&apos;t you may change it now.</source>
        <extracomment>The prompt of the input box that shows a pasted text for checking before it is used; the box grows to fit.</extracomment>
        <translation>Controlla che io abbia preso il testo giusto dagli appunti. Se non è così, puoi modificarlo ora.</translation>
    </message>
    <message>
        <source>Paste Text (As Decimal Long Value)</source>
        <extracomment>Title of the input box that shows a pasted long value for checking.</extracomment>
        <translation>Incolla testo (come valore lungo decimale)</translation>
    </message>
    <message>
        <source>&amp;Copy HTML</source>
        <extracomment>Main window button, compact layout; about 12 characters on one line.</extracomment>
        <translation>Copia &amp;HTML</translation>
    </message>
    <message>
        <source>&amp;Eyedropper</source>
        <extracomment>Main window button under the swatch; about 12 characters on one line.</extracomment>
        <translation>Con&amp;tagocce</translation>
    </message>
    <message>
        <source>&amp;Paste HTML</source>
        <extracomment>Main window button, compact layout; about 12 characters on one line.</extracomment>
        <translation>I&amp;ncolla HTML</translation>
    </message>
    <message>
        <source>Copy Long Value</source>
        <extracomment>Main window button, expanded layout; two lines of about 12 characters.</extracomment>
        <translation>Copia valore lungo</translation>
    </message>
    <message>
        <source>Paste Long Value</source>
        <extracomment>Main window button, expanded layout; two lines of about 12 characters.</extracomment>
        <translation>Incolla valore lungo</translation>
    </message>
    <message>
        <source>Pa&amp;lette</source>
        <extracomment>Main window button that opens the color dialog; about 7 characters.</extracomment>
        <translation>Pa&amp;lette</translation>
    </message>
    <message>
        <source>Set Bgrd</source>
        <extracomment>Main window button: the current color becomes the sample text&apos;s background. About 10 characters on one line.</extracomment>
        <translation>Come sfondo</translation>
    </message>
    <message>
        <source>Set Fgd</source>
        <extracomment>Main window button: the current color becomes the sample text&apos;s color. About 10 characters on one line.</extracomment>
        <translation>Come testo</translation>
    </message>
    <message>
        <source>Actual color</source>
        <extracomment>Tooltip of the main window&apos;s color swatch.</extracomment>
        <translation>Colore attuale</translation>
    </message>
    <message>
        <source>Long integer for selected color</source>
        <extracomment>Tooltip of the main window&apos;s long value (the color as one decimal number).</extracomment>
        <translation>Intero lungo del colore selezionato</translation>
    </message>
    <message>
        <source>Pick a color from desktop</source>
        <extracomment>Tooltip of the Eyedropper button.</extracomment>
        <translation>Preleva un colore dal desktop</translation>
    </message>
    <message>
        <source>AIM COLOR:</source>
        <extracomment>Caption over the main window&apos;s long value, the messenger&apos;s name for the color number; about 10 characters on one line.</extracomment>
        <translation>COL. AIM:</translation>
    </message>
    <message>
        <source>This Box shows sample text so you can test whether combinations of colors are readable</source>
        <extracomment>The sample text of the expanded main window, in 12-point serif type; four lines of about 22 characters (a fifth would lie under the Set Bgrd and Set Fgd buttons).</extracomment>
        <translation>Questo riquadro mostra un testo di prova per vedere se i colori sono leggibili</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The code box&apos;s popup menu.</extracomment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>The code box&apos;s popup menu.</extracomment>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <extracomment>The main window&apos;s popup menu: keeps the window above all others.</extracomment>
        <translation>&amp;Sempre in primo piano</translation>
    </message>
    <message>
        <source>&amp;Set Desktop Color</source>
        <extracomment>The main window&apos;s popup menu: the current color behind the desktop.</extracomment>
        <translation>Imposta colore del &amp;desktop</translation>
    </message>
    <message>
        <source>Copy &amp;Long Value</source>
        <extracomment>The main window&apos;s popup menu: the decimal long value to the clipboard.</extracomment>
        <translation>Copia &amp;valore lungo</translation>
    </message>
    <message>
        <source>Paste Long &amp;Value</source>
        <extracomment>The main window&apos;s popup menu: a decimal long value from the clipboard.</extracomment>
        <translation>Incolla valore lun&amp;go</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <extracomment>Screen reader name of the main window&apos;s swatch.</extracomment>
        <translation>Campione di colore</translation>
    </message>
    <message>
        <source>Long value</source>
        <extracomment>Screen reader name of the long value under &quot;AIM COLOR:&quot;.</extracomment>
        <translation>Valore lungo</translation>
    </message>
    <message>
        <source>Long value, decimal</source>
        <extracomment>Screen reader name of the expanded layout&apos;s decimal long value box.</extracomment>
        <translation>Valore lungo, decimale</translation>
    </message>
    <message>
        <source>Long value, hexadecimal</source>
        <extracomment>Screen reader name of the expanded layout&apos;s hexadecimal long value box.</extracomment>
        <translation>Valore lungo, esadecimale</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Screen reader name of the red component box.</extracomment>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Screen reader name of the green component box.</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Screen reader name of the blue component box.</extracomment>
        <translation>Blu</translation>
    </message>
    <message>
        <source>HTML code</source>
        <extracomment>Screen reader name of the #RRGGBB code box.</extracomment>
        <translation>Codice HTML</translation>
    </message>
    <message>
        <source>Sample text</source>
        <extracomment>Screen reader name of the expanded layout&apos;s sample text.</extracomment>
        <translation>Testo di prova</translation>
    </message>
    <message>
        <source>Background color</source>
        <extracomment>Screen reader name of the box with the sample text&apos;s background code.</extracomment>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Text color</source>
        <extracomment>Screen reader name of the box with the sample text&apos;s color code.</extracomment>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Red, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the red box by 1.</extracomment>
        <translation>Rosso, passo 1</translation>
    </message>
    <message>
        <source>Red, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the red box by 10.</extracomment>
        <translation>Rosso, passo 10</translation>
    </message>
    <message>
        <source>Green, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the green box by 1.</extracomment>
        <translation>Verde, passo 1</translation>
    </message>
    <message>
        <source>Green, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the green box by 10.</extracomment>
        <translation>Verde, passo 10</translation>
    </message>
    <message>
        <source>Blue, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the blue box by 1.</extracomment>
        <translation>Blu, passo 1</translation>
    </message>
    <message>
        <source>Blue, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the blue box by 10.</extracomment>
        <translation>Blu, passo 10</translation>
    </message>
    <message>
        <source>The color as # and two hexadecimal digits each for red, green and blue</source>
        <extracomment>Screen reader description of the code box.</extracomment>
        <translation>Il colore come # seguito da due cifre esadecimali ciascuno per rosso, verde e blu</translation>
    </message>
    <message>
        <source>The long value in hexadecimal: blue, green, red</source>
        <extracomment>Screen reader description of the hexadecimal long value box.</extracomment>
        <translation>Il valore lungo in esadecimale: blu, verde, rosso</translation>
    </message>
    <message>
        <source>Switches between the compact and the expanded layout</source>
        <extracomment>Screen reader description of the &gt;&gt; / &lt;&lt; button.</extracomment>
        <translation>Passa dalla disposizione compatta a quella estesa e viceversa</translation>
    </message>
    <message>
        <source>Chooses the color in the color dialog</source>
        <extracomment>Screen reader description of the Palette button.</extracomment>
        <translation>Sceglie il colore nella finestra di dialogo dei colori</translation>
    </message>
    <message>
        <source>Makes the current color the sample text&apos;s background</source>
        <extracomment>Screen reader description of the Set Bgrd button.</extracomment>
        <translation>Usa il colore corrente come sfondo del testo di prova</translation>
    </message>
    <message>
        <source>Makes the current color the sample text&apos;s color</source>
        <extracomment>Screen reader description of the Set Fgd button.</extracomment>
        <translation>Usa il colore corrente come colore del testo di prova</translation>
    </message>
    <message>
        <source>The HTML code of the sample text&apos;s background color</source>
        <extracomment>Screen reader description of the box under Set Bgrd.</extracomment>
        <translation>Il codice HTML del colore di sfondo del testo di prova</translation>
    </message>
    <message>
        <source>The HTML code of the sample text&apos;s color</source>
        <extracomment>Screen reader description of the box under Set Fgd.</extracomment>
        <translation>Il codice HTML del colore del testo di prova</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <extracomment>Title of the input box that shows a pasted HTML code for checking.</extracomment>
        <translation>Incolla testo</translation>
    </message>
    <message>
        <source>%1, up</source>
        <extracomment>Screen reader name of an arrow pair&apos;s upper arrow; %1 is the pair&apos;s name (&quot;Red, step 1&quot;).</extracomment>
        <translation>%1, su</translation>
    </message>
    <message>
        <source>%1, down</source>
        <extracomment>Screen reader name of an arrow pair&apos;s lower arrow; %1 is the pair&apos;s name (&quot;Red, step 1&quot;).</extracomment>
        <translation>%1, giù</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Click picks · Esc cancels
Wheel or +/− zooms</source>
        <extracomment>The eyedropper loupe&apos;s hint, light on dark under the magnified pixels: two lines of about 20 characters, no wider than the pixels (a longer line widens the box).</extracomment>
        <translation>Clic preleva · Esc annulla
Rotella o +/−: zoom</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Compose, pick and convert colours</source>
        <extracomment>The one-line summary under the program&apos;s name in a software centre.</extracomment>
        <translation>Componi, preleva e converti colori</translation>
    </message>
    <message>
        <source>Tintora is a small, fast colour utility for web authors and instant messenger users. Compose a colour from its red, green and blue parts by typing them, stepping them with arrow buttons, choosing them in the colour dialog or picking any pixel of the screen with the eyedropper, and see it at once in every form Tintora knows:</source>
        <extracomment>The first paragraph of the software centre&apos;s description; a list of the forms follows it.</extracomment>
        <translation>Tintora è una piccola e veloce utilità per i colori, pensata per chi scrive per il web e per chi usa la messaggistica istantanea. Componi un colore dalle sue parti rossa, verde e blu digitandole, cambiandole a passi con i pulsanti a freccia, scegliendole nella finestra dei colori o prelevando un pixel qualsiasi dello schermo con il contagocce, e vedilo subito in ogni forma che Tintora conosce:</translation>
    </message>
    <message>
        <source>as a swatch;</source>
        <extracomment>An item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>come campione;</translation>
    </message>
    <message>
        <source>as an HTML colour code whose digit pairs are drawn in red, green and blue;</source>
        <extracomment>An item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>come codice colore HTML le cui coppie di cifre sono disegnate in rosso, verde e blu;</translation>
    </message>
    <message>
        <source>as the decimal colour value that an instant messenger keeps, and its hexadecimal form.</source>
        <extracomment>The last item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>come il valore di colore decimale che un programma di messaggistica istantanea conserva, e nella sua forma esadecimale.</translation>
    </message>
    <message>
        <source>The code and the value go to and come from the clipboard, the colour can be tried on a sample text and it can become the desktop background colour. A second window, Chromaset, edits the message colours and font that the messenger keeps for each screen name in its Wine registry.</source>
        <extracomment>The description&apos;s last paragraph. Chromaset is the name of the program&apos;s second window.</extracomment>
        <translation>Il codice e il valore vanno negli appunti e ne vengono, il colore si può provare su un testo di esempio e può diventare il colore di sfondo del desktop. Una seconda finestra, Chromaset, modifica i colori dei messaggi e il carattere che il messenger conserva per ogni nome utente nel suo registro di Wine.</translation>
    </message>
</context>
<context>
    <name>PickNotice</name>
    <message>
        <source>Copied to the clipboard</source>
        <extracomment>The line under a pick&apos;s desktop notification, whose summary is the color.</extracomment>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Picked from the screen</source>
        <extracomment>The line under a pick&apos;s desktop notification without --copy.</extracomment>
        <translation>Prelevato dallo schermo</translation>
    </message>
</context>
</TS>
