<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CaptureFailure</name>
    <message>
        <source>The live pick needs a screenshot, and the permission to take one was refused, by you or by the desktop&apos;s settings.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>La pipette a besoin d&apos;une capture d&apos;écran, et l&apos;autorisation d&apos;en prendre une a été refusée, par vous ou par les paramètres du bureau.</translation>
    </message>
    <message>
        <source>The eyedropper cannot read the screen: in a Wayland session it needs the desktop portal (xdg-desktop-portal with a backend for this desktop), and none answered.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>La pipette ne peut pas lire l&apos;écran : dans une session Wayland, elle a besoin du portail du bureau (xdg-desktop-portal avec un backend pour ce bureau), et aucun n&apos;a répondu.</translation>
    </message>
    <message>
        <source>The live pick needs a screenshot, and the desktop portal could not take or save one.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>La pipette a besoin d&apos;une capture d&apos;écran, et le portail du bureau n&apos;a pu ni en prendre ni en enregistrer une.</translation>
    </message>
    <message>
        <source>The live pick needs a screenshot, and the desktop portal could not save one: it saves into the Pictures folder %1, which does not exist.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>La pipette a besoin d&apos;une capture d&apos;écran, et le portail du bureau n&apos;a pas pu l&apos;enregistrer : il enregistre dans le dossier Images %1, qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read, so the live pick is not available.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>La capture d&apos;écran du bureau n&apos;a pas pu être lue ; la pipette n&apos;est donc pas disponible.</translation>
    </message>
    <message>
        <source>KWin did not let Tintora take a screenshot: it allows that only to a program installed with its desktop entry.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>KWin n&apos;a pas laissé Tintora prendre de capture d&apos;écran : il ne le permet qu&apos;à un programme installé avec son fichier .desktop.</translation>
    </message>
    <message>
        <source>The desktop did not answer the request for a screenshot in time (a locked screen gives no answer).</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Le bureau n&apos;a pas répondu à temps à la demande de capture d&apos;écran (un écran verrouillé ne répond pas).</translation>
    </message>
    <message>
        <source>the screenshot was refused by the user or the desktop</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>la capture d&apos;écran a été refusée par l&apos;utilisateur ou par le bureau</translation>
    </message>
    <message>
        <source>no desktop portal answered: a Wayland session needs xdg-desktop-portal with a backend for this desktop to read the screen</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>aucun portail du bureau n&apos;a répondu : pour lire l&apos;écran, une session Wayland a besoin de xdg-desktop-portal avec un backend pour ce bureau</translation>
    </message>
    <message>
        <source>the desktop portal could not take or save its screenshot</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>le portail du bureau n&apos;a pu ni prendre ni enregistrer sa capture d&apos;écran</translation>
    </message>
    <message>
        <source>the desktop portal could not save its screenshot: the Pictures folder %1 does not exist</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>le portail du bureau n&apos;a pas pu enregistrer sa capture d&apos;écran : le dossier Images %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot could not be read</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>la capture d&apos;écran du bureau n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>KWin refused the screenshot: it allows it only to a program installed with its desktop entry</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>KWin a refusé la capture d&apos;écran : il ne la permet qu&apos;à un programme installé avec son fichier .desktop</translation>
    </message>
    <message>
        <source>the desktop did not answer the request for a screenshot in time</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>le bureau n&apos;a pas répondu à temps à la demande de capture d&apos;écran</translation>
    </message>
    <message>
        <source>Pick the colour with the desktop&apos;s own picker instead; its pick becomes the current colour.</source>
        <extracomment>Message box over the main window, after the sentence of the cause.</extracomment>
        <translation>Prélevez plutôt la couleur avec le sélecteur du bureau ; la couleur prélevée devient la couleur courante.</translation>
    </message>
    <message>
        <source>; picking with the desktop&apos;s own colour picker instead</source>
        <extracomment>Standard error, after the clause of the cause.</extracomment>
        <translation> ; prélèvement avec le sélecteur de couleur du bureau à la place</translation>
    </message>
</context>
<context>
    <name>Chromaset</name>
    <message>
        <source>Your screen name:</source>
        <extracomment>Bold caption over the screen name list; about 17 characters on one line.</extracomment>
        <translation>Votre pseudo :</translation>
    </message>
    <message>
        <source>Preview:</source>
        <extracomment>Bold caption over the preview; about 14 characters on one line.</extracomment>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>This is what your text will look like</source>
        <extracomment>The preview&apos;s sample, in the screen name&apos;s font and colors; a box of about 14 characters by 8 lines at the messenger&apos;s usual 10 points.</extracomment>
        <translation>Voici à quoi ressemblera votre texte</translation>
    </message>
    <message>
        <source>Make Changes:</source>
        <extracomment>Bold caption over the color buttons; about 14 characters on one line, left of the swap button.</extracomment>
        <translation>Modifier :</translation>
    </message>
    <message>
        <source>Swaps The Foreground And Background Colors</source>
        <extracomment>Tooltip of the button that swaps the preview&apos;s two colors.</extracomment>
        <translation>Échange les couleurs de premier plan et d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Change Foreground</source>
        <extracomment>Button that opens the color dialog on the text color; about 20 characters on one line.</extracomment>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>select a new foreground color</source>
        <extracomment>Tooltip of the Change Foreground button.</extracomment>
        <translation>choisir une nouvelle couleur de premier plan</translation>
    </message>
    <message>
        <source>Change Background</source>
        <extracomment>Button that opens the color dialog on the background color; about 20 characters on one line.</extracomment>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>select a new background color</source>
        <extracomment>Tooltip of the Change Background button.</extracomment>
        <translation>choisir une nouvelle couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Cancel Changes</source>
        <extracomment>Button that goes back to the saved colors; three short lines of about 9 characters.</extracomment>
        <translation>&amp;Annuler modif.</translation>
    </message>
    <message>
        <source>Restores the colors displayed to what is saved in the Windows Registry</source>
        <extracomment>Tooltip of the Cancel Changes button.</extracomment>
        <translation>Rétablit les couleurs affichées selon ce qui est enregistré dans le Registre Windows</translation>
    </message>
    <message>
        <source>&amp;Save Changes</source>
        <extracomment>Bold button that saves the colors; three short lines of about 9 characters.</extracomment>
        <translation>&amp;Valider modif.</translation>
    </message>
    <message>
        <source>Saves your color/font scheme to the windows registy (Aim will update when restarted)</source>
        <extracomment>Tooltip of the Save Changes button.</extracomment>
        <translation>Enregistre vos couleurs et votre police dans le registre Windows (Aim les prendra en compte à son redémarrage)</translation>
    </message>
    <message>
        <source>Added Bonus: Font Features:</source>
        <extracomment>Caption of the frame round the two font buttons; about 55 characters.</extracomment>
        <translation>En prime : options de police :</translation>
    </message>
    <message>
        <source>Change Font/Size/Weight</source>
        <extracomment>Button that opens the font dialog; about 26 characters on one line.</extracomment>
        <translation>Police/taille/graisse</translation>
    </message>
    <message>
        <source>Opens a dialog box to select a new font name and size</source>
        <extracomment>Tooltip of the Change Font/Size/Weight button.</extracomment>
        <translation>Ouvre une boîte de dialogue pour choisir une nouvelle police et sa taille</translation>
    </message>
    <message>
        <source>Save Font Changes</source>
        <extracomment>Button that saves the font; about 26 characters on one line.</extracomment>
        <translation>Enregistrer la police</translation>
    </message>
    <message>
        <source>Saves the font name/size to the windows registry (change may not update in aim until aim is restarted)</source>
        <extracomment>Tooltip of the Save Font Changes button.</extracomment>
        <translation>Enregistre le nom et la taille de la police dans le registre Windows (aim peut ne prendre la modification en compte qu&apos;à son redémarrage)</translation>
    </message>
    <message>
        <source>Your screen name</source>
        <extracomment>Screen reader name of the screen name list.</extracomment>
        <translation>Votre pseudo</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Screen reader name of the preview.</extracomment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <extracomment>Screen reader name of the % button that swaps the preview&apos;s colors.</extracomment>
        <translation>Échanger les couleurs</translation>
    </message>
    <message>
        <source>The registry file is a link to a file that is not there.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Le fichier de registre est un lien vers un fichier qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The registry file is a link that leads round in a loop.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Le fichier de registre est un lien qui tourne en boucle.</translation>
    </message>
    <message>
        <source>The registry file may not be read.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>La lecture du fichier de registre n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>The registry file is not a file (it is a folder, a pipe or a device).</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Le fichier de registre n&apos;est pas un fichier (c&apos;est un dossier, un tube ou un périphérique).</translation>
    </message>
    <message>
        <source>The registry file is larger than Chromaset reads (256 MB).</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Le fichier de registre dépasse la taille maximale que lit Chromaset (256 Mo).</translation>
    </message>
    <message>
        <source>The registry file is too large to read.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Le fichier de registre est trop volumineux pour être lu.</translation>
    </message>
    <message>
        <source>The registry file is not one that Wine would load, so it was left as it is.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Le fichier de registre n&apos;est pas de ceux que Wine chargerait ; il a donc été laissé tel quel.</translation>
    </message>
    <message>
        <source>The registry file could not be read or written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Le fichier de registre n&apos;a pas pu être lu ou écrit.</translation>
    </message>
    <message>
        <source>No screen name is selected.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Aucun pseudo n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>The messenger has no &quot;IM&quot; settings key for this screen name, and Chromaset does not create one.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>La messagerie n&apos;a pas de clé de paramètres &quot;IM&quot; pour ce pseudo, et Chromaset n&apos;en crée pas.</translation>
    </message>
    <message>
        <source>Wine is running on this registry and would overwrite the change. Close the messenger, stop Wine (wineserver -k) and save again.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Wine utilise ce registre et écraserait la modification. Fermez la messagerie, arrêtez Wine (wineserver -k) et enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>The screen name&apos;s settings key is a registry link to a key outside the user&apos;s registry file, and Chromaset does not follow it.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>La clé de paramètres du pseudo est un lien de registre vers une clé hors du fichier de registre de l&apos;utilisateur, et Chromaset ne le suit pas.</translation>
    </message>
    <message>
        <source>Another program is saving into this registry; save again in a moment.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Un autre programme enregistre dans ce registre ; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Another program kept changing the registry file while it was saved.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Un autre programme n&apos;a cessé de modifier le fichier de registre pendant son enregistrement.</translation>
    </message>
    <message>
        <source>The registry file may not be written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>L&apos;écriture du fichier de registre n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>They did not read back as they were written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>À la relecture, ils ne correspondaient pas à ce qui avait été écrit.</translation>
    </message>
    <message>
        <source>The registry reported error %1.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Le registre a signalé l&apos;erreur %1.</translation>
    </message>
    <message>
        <source>background color</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>couleur de fond</translation>
    </message>
    <message>
        <source>text color</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>couleur du texte</translation>
    </message>
    <message>
        <source>font name</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>nom de la police</translation>
    </message>
    <message>
        <source>font size</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>taille de la police</translation>
    </message>
    <message>
        <source>bold and italic</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>gras et italique</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What joins the settings in the &quot;were not saved&quot; message&apos;s list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <extracomment>Chromaset&apos;s message box; %1 lists the settings.</extracomment>
        <translation>Ces paramètres n&apos;ont pas été enregistrés : %1.</translation>
    </message>
    <message>
        <source>These settings of &quot;%1&quot; were not saved: %2.</source>
        <extracomment>Chromaset&apos;s message box; %1 is the screen name, %2 lists the settings.</extracomment>
        <translation>Ces paramètres de &quot;%1&quot; n&apos;ont pas été enregistrés : %2.</translation>
    </message>
    <message>
        <source>The settings of &quot;%1&quot; were not written. The registry file holds them already, but it was not saved.</source>
        <extracomment>Chromaset&apos;s message box; %1 is the screen name.</extracomment>
        <translation>Les paramètres de &quot;%1&quot; n&apos;ont pas été écrits. Le fichier de registre les contient déjà, mais il n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>No screen names can be listed.</source>
        <extracomment>Chromaset&apos;s message box, over the reason why the registry file cannot be read.</extracomment>
        <translation>Impossible de lister les pseudos.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>How --pick prints the colour:</source>
        <extracomment>The help of --format (--help), wrapped at its spaces under the column of the options&apos; help, before the list of formats. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Format dans lequel --pick écrit la couleur :</translation>
    </message>
    <message>
        <source>%1 (%2, the default)</source>
        <extracomment>The first format in the help of --format: %1 is its name (&quot;html&quot;), %2 its shape (&quot;#RRGGBB&quot;).</extracomment>
        <translation>%1 (%2, par défaut)</translation>
    </message>
    <message>
        <source>%1,</source>
        <extracomment>A format in the help of --format&apos;s list, followed by the next one.</extracomment>
        <translation>%1,</translation>
    </message>
    <message>
        <source>%1 or</source>
        <extracomment>The last but one format in the help of --format&apos;s list.</extracomment>
        <translation>%1 ou</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The last format in the help of --format&apos;s list.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last format name to the list in an error line: &quot;html, hex, rgb, hsl, long and long-hex&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Qt&apos;s option -%1 takes its value as the next argument, not after &apos;=&apos;.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is an option&apos;s name.</extracomment>
        <translation>L&apos;option -%1 de Qt prend sa valeur dans l&apos;argument suivant, pas après &apos;=&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is what was given.</extracomment>
        <translation>Argument inattendu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;: %1 is an option that works only with the option %2 (&quot;--copy needs --pick.&quot;).</extracomment>
        <translation>%1 nécessite %2.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; the formats are %2.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is what was given, %2 the list of the format names.</extracomment>
        <translation>Format inconnu &apos;%1&apos; ; les formats sont %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 and %2 are options.</extracomment>
        <translation>%1 et %2 ne peuvent pas être utilisées ensemble.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The first word of --help, before the command&apos;s forms: at most 12 characters.</extracomment>
        <translation>Utilisation :</translation>
    </message>
    <message>
        <source>Compose, pick and convert colours.</source>
        <extracomment>The help&apos;s first line under the usage: what the program is for.</extracomment>
        <translation>Composer, prélever et convertir des couleurs.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading over the options in --help.</extracomment>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Open the messenger colours window (Chromaset) alone.</source>
        <extracomment>The help of --messenger: lines of at most 60 characters.</extracomment>
        <translation>Ouvrir seule la fenêtre Chromaset (couleurs de messagerie).</translation>
    </message>
    <message>
        <source>Pick one colour from the screen and print it, without the
main window: click a pixel (or press Return) to pick it,
the arrows move the pointer, the wheel or + and - zoom
the loupe, Esc cancels.</source>
        <extracomment>The help of --pick: lines of at most 60 characters, broken where you like.</extracomment>
        <translation>Prélever une couleur à l&apos;écran et l&apos;écrire, sans la fenêtre
principale : un clic sur un pixel (ou Entrée) le prélève,
les flèches déplacent le pointeur, la molette ou + et -
règlent le zoom de la loupe, Échap annule.</translation>
    </message>
    <message>
        <source>With --pick, also put the colour on the clipboard, where
it stays after tintora has ended.</source>
        <extracomment>The help of --copy: lines of at most 60 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Avec --pick, mettre aussi la couleur dans le presse-papiers,
où elle reste une fois tintora terminé.</translation>
    </message>
    <message>
        <source>With --pick, also show a desktop notification of the colour
(where the desktop has a notification service).</source>
        <extracomment>The help of --notify: lines of at most 60 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Avec --pick, afficher aussi la couleur dans une notification
du bureau (si le bureau a un service de notifications).</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <extracomment>The help of --help: at most 60 characters.</extracomment>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>The help of --version: at most 60 characters.</extracomment>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Exit status of --pick: 0 a colour was printed, 1 cancelled, 2 a wrong command
line, 3 nothing could be picked (the reason is on standard error).</source>
        <extracomment>The end of --help: lines of at most 79 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Code de sortie de --pick : 0 une couleur a été écrite, 1 annulé, 2 ligne de
commande erronée, 3 rien n&apos;a pu être prélevé (la raison est sur la sortie
d&apos;erreur standard).</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -platform, -display and -style, are passed on
to Qt (tintora(1) lists them). The messenger settings are read from
$WINEPREFIX (default ~/.wine).</source>
        <extracomment>The end of --help: lines of at most 79 characters. Keep the option names, &quot;tintora(1)&quot;, &quot;$WINEPREFIX&quot; and &quot;~/.wine&quot; as they are.</extracomment>
        <translation>Les options standard de Qt, comme -platform, -display et -style, sont
transmises à Qt (tintora(1) les énumère). Les paramètres de la messagerie
sont lus dans $WINEPREFIX (par défaut ~/.wine).</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>Ends every error line of the command line; %1 is the command to run.</extracomment>
        <translation>Essayez &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the colour could not be kept on the clipboard</source>
        <extracomment>A line on standard error of --pick --copy, after &quot;tintora: &quot;.</extracomment>
        <translation>la couleur n&apos;a pas pu être conservée dans le presse-papiers</translation>
    </message>
    <message>
        <source>no display to pick from: %1</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 says why (its own text).</extracomment>
        <translation>aucun affichage où prélever : %1</translation>
    </message>
    <message>
        <source>no display: %1</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 says why (its own text).</extracomment>
        <translation>aucun affichage : %1</translation>
    </message>
    <message>
        <source>no display: neither %1 nor %2 is set</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 and %2 are the names of environment variables.</extracomment>
        <translation>aucun affichage : ni %1 ni %2 n&apos;est définie</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is an environment variable.</extracomment>
        <translation>%1 n&apos;est pas définie</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display that %1 names</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is an environment variable.</extracomment>
        <translation>impossible de se connecter à l&apos;affichage Wayland que désigne %1</translation>
    </message>
    <message>
        <source>cannot open the X display %1</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is the display&apos;s name (&quot;:99&quot;).</extracomment>
        <translation>impossible d&apos;ouvrir l&apos;affichage X %1</translation>
    </message>
    <message>
        <source>the decimal long value</source>
        <extracomment>The shape of the format &quot;long&quot; in the help of --format.</extracomment>
        <translation>la valeur longue décimale</translation>
    </message>
    <message>
        <source>its hex form</source>
        <extracomment>The shape of the format &quot;long-hex&quot; in the help of --format, after that of &quot;long&quot;.</extracomment>
        <translation>sa forme hexadécimale</translation>
    </message>
    <message>
        <source>the screen could not be captured</source>
        <extracomment>A line on standard error of a pick from the command line, after &quot;tintora: &quot;.</extracomment>
        <translation>l&apos;écran n&apos;a pas pu être capturé</translation>
    </message>
    <message>
        <source>README.md in Tintora&apos;s source tells what this help leaves out.</source>
        <extracomment>The last line of --help: at most 79 characters. Keep &quot;README.md&quot; as it is.</extracomment>
        <translation>Ce que cette aide tait se trouve dans README.md, dans les sources de Tintora.</translation>
    </message>
</context>
<context>
    <name>CompositorCopy</name>
    <message>
        <source>No desktop portal answered for a still copy of the screen, so KWin&apos;s own colour picker makes the pick: click the colour, or press Esc to cancel.</source>
        <extracomment>Message box over the main window when KWin&apos;s colour picker takes over.</extracomment>
        <translation>Aucun portail du bureau n&apos;a répondu pour une copie fixe de l&apos;écran ; c&apos;est donc le sélecteur de couleur de KWin qui prélève : cliquez sur la couleur, ou appuyez sur Échap pour annuler.</translation>
    </message>
    <message>
        <source>no desktop portal answered; picking with KWin&apos;s own colour picker instead (Esc cancels)</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot; and a cause.</extracomment>
        <translation>aucun portail du bureau n&apos;a répondu ; prélèvement avec le sélecteur de couleur de KWin à la place (Échap annule)</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour in time.</source>
        <extracomment>Message box over the main window.</extracomment>
        <translation>Le sélecteur de couleur de KWin n&apos;a pas donné de couleur à temps.</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour in time</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>le sélecteur de couleur de KWin n&apos;a pas donné de couleur à temps</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour.</source>
        <extracomment>Message box over the main window.</extracomment>
        <translation>Le sélecteur de couleur de KWin n&apos;a donné aucune couleur.</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>le sélecteur de couleur de KWin n&apos;a donné aucune couleur</translation>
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
        <translation>Sélecteur de couleur</translation>
    </message>
    <message>
        <source>Compose a colour or pick it from the screen and copy it as an HTML code or a messenger colour value</source>
        <extracomment>The application menu&apos;s tooltip for the program.</extracomment>
        <translation>Composer une couleur ou la prélever à l&apos;écran et la copier en code HTML ou en valeur de couleur de messagerie</translation>
    </message>
    <message>
        <source>colour;color;picker;eyedropper;HTML;RGB;hex;swatch;messenger;</source>
        <extracomment>Words that find the program in the application menu&apos;s search. Translate them as one list: each word followed by a plain semicolon &quot;;&quot; (not a full-width one), the last one too, and no other semicolons. Keep or drop words, or add your language&apos;s.</extracomment>
        <translation>couleur;sélecteur;pipette;HTML;RVB;RGB;hex;nuancier;messagerie;colour;color;picker;</translation>
    </message>
    <message>
        <source>Messenger Colours (Chromaset)</source>
        <extracomment>An entry of the program&apos;s menu in the application menu or the task bar: it opens the window for the instant messenger&apos;s colours.</extracomment>
        <translation>Couleurs de la messagerie (Chromaset)</translation>
    </message>
    <message>
        <source>Pick a Color</source>
        <extracomment>An entry of the program&apos;s menu in the application menu or the task bar: it picks one colour from the screen and copies it.</extracomment>
        <translation>Prélever une couleur</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Number given is not in Hex format</source>
        <extracomment>Message box over the main window: a pair of the HTML code holds a character that is no hexadecimal digit.</extracomment>
        <translation>Le nombre saisi n&apos;est pas au format hexadécimal</translation>
    </message>
    <message>
        <source>Something is Screwed up, Wahhhhhhhhhhh</source>
        <extracomment>Message box over the main window for a fault that cannot happen: a digit that passed the check could not be read.</extracomment>
        <translation>Quelque chose a foiré, Ouiiinnnnnnnnnn</translation>
    </message>
    <message>
        <source>Please check that I picked the correct text off the clipboard. If I didn&apos;t you may change it now.</source>
        <extracomment>The prompt of the input box that shows a pasted text for checking before it is used; the box grows to fit.</extracomment>
        <translation>Vérifiez que j&apos;ai pris le bon texte dans le presse-papiers. Sinon, vous pouvez le corriger maintenant.</translation>
    </message>
    <message>
        <source>Paste Text (As Decimal Long Value)</source>
        <extracomment>Title of the input box that shows a pasted long value for checking.</extracomment>
        <translation>Coller le texte (en valeur longue décimale)</translation>
    </message>
    <message>
        <source>&amp;Copy HTML</source>
        <extracomment>Main window button, compact layout; about 12 characters on one line.</extracomment>
        <translation>&amp;Copier HTML</translation>
    </message>
    <message>
        <source>&amp;Eyedropper</source>
        <extracomment>Main window button under the swatch; about 12 characters on one line.</extracomment>
        <translation>&amp;Pipette</translation>
    </message>
    <message>
        <source>&amp;Paste HTML</source>
        <extracomment>Main window button, compact layout; about 12 characters on one line.</extracomment>
        <translation>C&amp;oller HTML</translation>
    </message>
    <message>
        <source>Copy Long Value</source>
        <extracomment>Main window button, expanded layout; two lines of about 12 characters.</extracomment>
        <translation>Copier valeur longue</translation>
    </message>
    <message>
        <source>Paste Long Value</source>
        <extracomment>Main window button, expanded layout; two lines of about 12 characters.</extracomment>
        <translation>Coller valeur longue</translation>
    </message>
    <message>
        <source>Pa&amp;lette</source>
        <extracomment>Main window button that opens the color dialog; about 7 characters.</extracomment>
        <translation>P&amp;alette</translation>
    </message>
    <message>
        <source>Set Bgrd</source>
        <extracomment>Main window button: the current color becomes the sample text&apos;s background. About 10 characters on one line.</extracomment>
        <translation>Comme fond</translation>
    </message>
    <message>
        <source>Set Fgd</source>
        <extracomment>Main window button: the current color becomes the sample text&apos;s color. About 10 characters on one line.</extracomment>
        <translation>Comme texte</translation>
    </message>
    <message>
        <source>Actual color</source>
        <extracomment>Tooltip of the main window&apos;s color swatch.</extracomment>
        <translation>Couleur actuelle</translation>
    </message>
    <message>
        <source>Long integer for selected color</source>
        <extracomment>Tooltip of the main window&apos;s long value (the color as one decimal number).</extracomment>
        <translation>Entier long de la couleur sélectionnée</translation>
    </message>
    <message>
        <source>Pick a color from desktop</source>
        <extracomment>Tooltip of the Eyedropper button.</extracomment>
        <translation>Prélever une couleur sur le bureau</translation>
    </message>
    <message>
        <source>AIM COLOR:</source>
        <extracomment>Caption over the main window&apos;s long value, the messenger&apos;s name for the color number; about 10 characters on one line.</extracomment>
        <translation>COUL. AIM :</translation>
    </message>
    <message>
        <source>This Box shows sample text so you can test whether combinations of colors are readable</source>
        <extracomment>The sample text of the expanded main window, in 12-point serif type; four lines of about 22 characters (a fifth would lie under the Set Bgrd and Set Fgd buttons).</extracomment>
        <translation>Ce texte d&apos;essai permet de vérifier si les couleurs choisies sont lisibles</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The code box&apos;s popup menu.</extracomment>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>The code box&apos;s popup menu.</extracomment>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <extracomment>The main window&apos;s popup menu: keeps the window above all others.</extracomment>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <source>&amp;Set Desktop Color</source>
        <extracomment>The main window&apos;s popup menu: the current color behind the desktop.</extracomment>
        <translation>&amp;Définir la couleur du bureau</translation>
    </message>
    <message>
        <source>Copy &amp;Long Value</source>
        <extracomment>The main window&apos;s popup menu: the decimal long value to the clipboard.</extracomment>
        <translation>Copier la &amp;valeur longue</translation>
    </message>
    <message>
        <source>Paste Long &amp;Value</source>
        <extracomment>The main window&apos;s popup menu: a decimal long value from the clipboard.</extracomment>
        <translation>Coll&amp;er la valeur longue</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <extracomment>Screen reader name of the main window&apos;s swatch.</extracomment>
        <translation>Échantillon de couleur</translation>
    </message>
    <message>
        <source>Long value</source>
        <extracomment>Screen reader name of the long value under &quot;AIM COLOR:&quot;.</extracomment>
        <translation>Valeur longue</translation>
    </message>
    <message>
        <source>Long value, decimal</source>
        <extracomment>Screen reader name of the expanded layout&apos;s decimal long value box.</extracomment>
        <translation>Valeur longue, décimale</translation>
    </message>
    <message>
        <source>Long value, hexadecimal</source>
        <extracomment>Screen reader name of the expanded layout&apos;s hexadecimal long value box.</extracomment>
        <translation>Valeur longue, hexadécimale</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Screen reader name of the red component box.</extracomment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Screen reader name of the green component box.</extracomment>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Screen reader name of the blue component box.</extracomment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>HTML code</source>
        <extracomment>Screen reader name of the #RRGGBB code box.</extracomment>
        <translation>Code HTML</translation>
    </message>
    <message>
        <source>Sample text</source>
        <extracomment>Screen reader name of the expanded layout&apos;s sample text.</extracomment>
        <translation>Texte d&apos;essai</translation>
    </message>
    <message>
        <source>Background color</source>
        <extracomment>Screen reader name of the box with the sample text&apos;s background code.</extracomment>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Text color</source>
        <extracomment>Screen reader name of the box with the sample text&apos;s color code.</extracomment>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Red, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the red box by 1.</extracomment>
        <translation>Rouge, pas de 1</translation>
    </message>
    <message>
        <source>Red, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the red box by 10.</extracomment>
        <translation>Rouge, pas de 10</translation>
    </message>
    <message>
        <source>Green, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the green box by 1.</extracomment>
        <translation>Vert, pas de 1</translation>
    </message>
    <message>
        <source>Green, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the green box by 10.</extracomment>
        <translation>Vert, pas de 10</translation>
    </message>
    <message>
        <source>Blue, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the blue box by 1.</extracomment>
        <translation>Bleu, pas de 1</translation>
    </message>
    <message>
        <source>Blue, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the blue box by 10.</extracomment>
        <translation>Bleu, pas de 10</translation>
    </message>
    <message>
        <source>The color as # and two hexadecimal digits each for red, green and blue</source>
        <extracomment>Screen reader description of the code box.</extracomment>
        <translation>La couleur sous la forme # suivi de deux chiffres hexadécimaux chacun pour le rouge, le vert et le bleu</translation>
    </message>
    <message>
        <source>The long value in hexadecimal: blue, green, red</source>
        <extracomment>Screen reader description of the hexadecimal long value box.</extracomment>
        <translation>La valeur longue en hexadécimal : bleu, vert, rouge</translation>
    </message>
    <message>
        <source>Switches between the compact and the expanded layout</source>
        <extracomment>Screen reader description of the &gt;&gt; / &lt;&lt; button.</extracomment>
        <translation>Bascule entre la disposition compacte et la disposition étendue</translation>
    </message>
    <message>
        <source>Chooses the color in the color dialog</source>
        <extracomment>Screen reader description of the Palette button.</extracomment>
        <translation>Choisit la couleur dans la boîte de dialogue des couleurs</translation>
    </message>
    <message>
        <source>Makes the current color the sample text&apos;s background</source>
        <extracomment>Screen reader description of the Set Bgrd button.</extracomment>
        <translation>Fait de la couleur actuelle le fond du texte d&apos;essai</translation>
    </message>
    <message>
        <source>Makes the current color the sample text&apos;s color</source>
        <extracomment>Screen reader description of the Set Fgd button.</extracomment>
        <translation>Fait de la couleur actuelle la couleur du texte d&apos;essai</translation>
    </message>
    <message>
        <source>The HTML code of the sample text&apos;s background color</source>
        <extracomment>Screen reader description of the box under Set Bgrd.</extracomment>
        <translation>Le code HTML de la couleur de fond du texte d&apos;essai</translation>
    </message>
    <message>
        <source>The HTML code of the sample text&apos;s color</source>
        <extracomment>Screen reader description of the box under Set Fgd.</extracomment>
        <translation>Le code HTML de la couleur du texte d&apos;essai</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <extracomment>Title of the input box that shows a pasted HTML code for checking.</extracomment>
        <translation>Coller le texte</translation>
    </message>
    <message>
        <source>%1, up</source>
        <extracomment>Screen reader name of an arrow pair&apos;s upper arrow; %1 is the pair&apos;s name (&quot;Red, step 1&quot;).</extracomment>
        <translation>%1, haut</translation>
    </message>
    <message>
        <source>%1, down</source>
        <extracomment>Screen reader name of an arrow pair&apos;s lower arrow; %1 is the pair&apos;s name (&quot;Red, step 1&quot;).</extracomment>
        <translation>%1, bas</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Click picks · Esc cancels
Wheel or +/− zooms</source>
        <extracomment>The eyedropper loupe&apos;s hint, light on dark under the magnified pixels: two lines of about 20 characters, no wider than the pixels (a longer line widens the box).</extracomment>
        <translation>Clic prend · Échap annule
Molette ou +/− : zoom</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Compose, pick and convert colours</source>
        <extracomment>The one-line summary under the program&apos;s name in a software centre.</extracomment>
        <translation>Composer, prélever et convertir des couleurs</translation>
    </message>
    <message>
        <source>Tintora is a small, fast colour utility for web authors and instant messenger users. Compose a colour from its red, green and blue parts by typing them, stepping them with arrow buttons, choosing them in the colour dialog or picking any pixel of the screen with the eyedropper, and see it at once in every form Tintora knows:</source>
        <extracomment>The first paragraph of the software centre&apos;s description; a list of the forms follows it.</extracomment>
        <translation>Tintora est un petit utilitaire de couleur rapide pour les auteurs web et les utilisateurs de messageries instantanées. Composez une couleur à partir de ses composantes rouge, verte et bleue en les tapant, en les faisant varier avec des boutons fléchés, en les choisissant dans la boîte de dialogue des couleurs ou en prélevant n&apos;importe quel pixel de l&apos;écran avec la pipette, et voyez-la aussitôt sous toutes les formes que Tintora connaît :</translation>
    </message>
    <message>
        <source>as a swatch;</source>
        <extracomment>An item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>en échantillon ;</translation>
    </message>
    <message>
        <source>as an HTML colour code whose digit pairs are drawn in red, green and blue;</source>
        <extracomment>An item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>en code couleur HTML dont les paires de chiffres sont dessinées en rouge, vert et bleu ;</translation>
    </message>
    <message>
        <source>as the decimal colour value that an instant messenger keeps, and its hexadecimal form.</source>
        <extracomment>The last item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>en valeur de couleur décimale telle qu&apos;une messagerie instantanée la conserve, et sous sa forme hexadécimale.</translation>
    </message>
    <message>
        <source>The code and the value go to and come from the clipboard, the colour can be tried on a sample text and it can become the desktop background colour. A second window, Chromaset, edits the message colours and font that the messenger keeps for each screen name in its Wine registry.</source>
        <extracomment>The description&apos;s last paragraph. Chromaset is the name of the program&apos;s second window.</extracomment>
        <translation>Le code et la valeur vont dans le presse-papiers et en viennent, la couleur peut être essayée sur un texte d&apos;exemple et devenir la couleur de fond du bureau. Une seconde fenêtre, Chromaset, modifie les couleurs des messages et la police que la messagerie conserve pour chaque pseudo dans son registre Wine.</translation>
    </message>
</context>
<context>
    <name>PickNotice</name>
    <message>
        <source>Copied to the clipboard</source>
        <extracomment>The line under a pick&apos;s desktop notification, whose summary is the color.</extracomment>
        <translation>Copiée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Picked from the screen</source>
        <extracomment>The line under a pick&apos;s desktop notification without --copy.</extracomment>
        <translation>Prélevée à l&apos;écran</translation>
    </message>
</context>
</TS>
