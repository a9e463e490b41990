<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CaptureFailure</name>
    <message>
        <source>The live pick needs a screenshot, and the permission to take one was refused, by you or by the desktop&apos;s settings.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>A seleção ao vivo precisa de uma captura de tela, e a permissão para fazê-la foi negada, por você ou pelas configurações da área de trabalho.</translation>
    </message>
    <message>
        <source>The eyedropper cannot read the screen: in a Wayland session it needs the desktop portal (xdg-desktop-portal with a backend for this desktop), and none answered.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>O conta-gotas não consegue ler a tela: em uma sessão Wayland ele precisa do portal da área de trabalho (xdg-desktop-portal com um backend para esta área de trabalho), e nenhum respondeu.</translation>
    </message>
    <message>
        <source>The live pick needs a screenshot, and the desktop portal could not take or save one.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>A seleção ao vivo precisa de uma captura de tela, e o portal da área de trabalho não conseguiu fazê-la nem salvá-la.</translation>
    </message>
    <message>
        <source>The live pick needs a screenshot, and the desktop portal could not save one: it saves into the Pictures folder %1, which does not exist.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>A seleção ao vivo precisa de uma captura de tela, e o portal da área de trabalho não conseguiu salvá-la: ele salva na pasta Imagens %1, que não existe.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read, so the live pick is not available.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Não foi possível ler a captura de tela da área de trabalho, por isso a seleção ao vivo não está disponível.</translation>
    </message>
    <message>
        <source>KWin did not let Tintora take a screenshot: it allows that only to a program installed with its desktop entry.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>O KWin não deixou o Tintora fazer uma captura de tela: ele só permite isso a um programa instalado com seu arquivo .desktop.</translation>
    </message>
    <message>
        <source>The desktop did not answer the request for a screenshot in time (a locked screen gives no answer).</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>A área de trabalho não respondeu a tempo ao pedido de captura de tela (uma tela bloqueada não responde).</translation>
    </message>
    <message>
        <source>the screenshot was refused by the user or the desktop</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>a captura de tela foi negada pelo usuário ou pela área de trabalho</translation>
    </message>
    <message>
        <source>no desktop portal answered: a Wayland session needs xdg-desktop-portal with a backend for this desktop to read the screen</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>nenhum portal da área de trabalho respondeu: uma sessão Wayland precisa do xdg-desktop-portal com um backend para esta área de trabalho para ler a tela</translation>
    </message>
    <message>
        <source>the desktop portal could not take or save its screenshot</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>o portal da área de trabalho não conseguiu fazer nem salvar sua captura de tela</translation>
    </message>
    <message>
        <source>the desktop portal could not save its screenshot: the Pictures folder %1 does not exist</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>o portal da área de trabalho não conseguiu salvar sua captura de tela: a pasta Imagens %1 não existe</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot could not be read</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>não foi possível ler a captura de tela da área de trabalho</translation>
    </message>
    <message>
        <source>KWin refused the screenshot: it allows it only to a program installed with its desktop entry</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>o KWin recusou a captura de tela: ele só a permite a um programa instalado com seu arquivo .desktop</translation>
    </message>
    <message>
        <source>the desktop did not answer the request for a screenshot in time</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>a área de trabalho não respondeu a tempo ao pedido de captura de tela</translation>
    </message>
    <message>
        <source>Pick the colour with the desktop&apos;s own picker instead; its pick becomes the current colour.</source>
        <extracomment>Message box over the main window, after the sentence of the cause.</extracomment>
        <translation>Em vez disso, escolha a cor com o seletor da própria área de trabalho; a cor escolhida passa a ser a cor atual.</translation>
    </message>
    <message>
        <source>; picking with the desktop&apos;s own colour picker instead</source>
        <extracomment>Standard error, after the clause of the cause.</extracomment>
        <translation>; em vez disso, usando o seletor de cores da própria área de trabalho</translation>
    </message>
</context>
<context>
    <name>Chromaset</name>
    <message>
        <source>Your screen name:</source>
        <extracomment>Bold caption over the screen name list; about 17 characters on one line.</extracomment>
        <translation>Seu nome de tela:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <extracomment>Bold caption over the preview; about 14 characters on one line.</extracomment>
        <translation>Visualização:</translation>
    </message>
    <message>
        <source>This is what your text will look like</source>
        <extracomment>The preview&apos;s sample, in the screen name&apos;s font and colors; a box of about 14 characters by 8 lines at the messenger&apos;s usual 10 points.</extracomment>
        <translation>Assim ficará o seu texto</translation>
    </message>
    <message>
        <source>Make Changes:</source>
        <extracomment>Bold caption over the color buttons; about 14 characters on one line, left of the swap button.</extracomment>
        <translation>Mudanças:</translation>
    </message>
    <message>
        <source>Swaps The Foreground And Background Colors</source>
        <extracomment>Tooltip of the button that swaps the preview&apos;s two colors.</extracomment>
        <translation>Troca as cores de primeiro plano e de fundo</translation>
    </message>
    <message>
        <source>Change Foreground</source>
        <extracomment>Button that opens the color dialog on the text color; about 20 characters on one line.</extracomment>
        <translation>Mudar primeiro plano</translation>
    </message>
    <message>
        <source>select a new foreground color</source>
        <extracomment>Tooltip of the Change Foreground button.</extracomment>
        <translation>escolher uma nova cor de primeiro plano</translation>
    </message>
    <message>
        <source>Change Background</source>
        <extracomment>Button that opens the color dialog on the background color; about 20 characters on one line.</extracomment>
        <translation>Mudar fundo</translation>
    </message>
    <message>
        <source>select a new background color</source>
        <extracomment>Tooltip of the Change Background button.</extracomment>
        <translation>escolher uma nova cor de fundo</translation>
    </message>
    <message>
        <source>&amp;Cancel Changes</source>
        <extracomment>Button that goes back to the saved colors; three short lines of about 9 characters.</extracomment>
        <translation>&amp;Descartar mudanças</translation>
    </message>
    <message>
        <source>Restores the colors displayed to what is saved in the Windows Registry</source>
        <extracomment>Tooltip of the Cancel Changes button.</extracomment>
        <translation>Restaura as cores exibidas para as que estão salvas no Registro do Windows</translation>
    </message>
    <message>
        <source>&amp;Save Changes</source>
        <extracomment>Bold button that saves the colors; three short lines of about 9 characters.</extracomment>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Saves your color/font scheme to the windows registy (Aim will update when restarted)</source>
        <extracomment>Tooltip of the Save Changes button.</extracomment>
        <translation>Salva seu esquema de cores e fonte no registro do Windows (o Aim será atualizado ao ser reiniciado)</translation>
    </message>
    <message>
        <source>Added Bonus: Font Features:</source>
        <extracomment>Caption of the frame round the two font buttons; about 55 characters.</extracomment>
        <translation>Bônus extra: recursos de fonte:</translation>
    </message>
    <message>
        <source>Change Font/Size/Weight</source>
        <extracomment>Button that opens the font dialog; about 26 characters on one line.</extracomment>
        <translation>Mudar fonte/tamanho/peso</translation>
    </message>
    <message>
        <source>Opens a dialog box to select a new font name and size</source>
        <extracomment>Tooltip of the Change Font/Size/Weight button.</extracomment>
        <translation>Abre uma caixa de diálogo para escolher um novo nome e tamanho de fonte</translation>
    </message>
    <message>
        <source>Save Font Changes</source>
        <extracomment>Button that saves the font; about 26 characters on one line.</extracomment>
        <translation>Salvar mudanças da fonte</translation>
    </message>
    <message>
        <source>Saves the font name/size to the windows registry (change may not update in aim until aim is restarted)</source>
        <extracomment>Tooltip of the Save Font Changes button.</extracomment>
        <translation>Salva o nome e o tamanho da fonte no registro do Windows (a mudança pode não aparecer no aim até que o aim seja reiniciado)</translation>
    </message>
    <message>
        <source>Your screen name</source>
        <extracomment>Screen reader name of the screen name list.</extracomment>
        <translation>Seu nome de tela</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Screen reader name of the preview.</extracomment>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <extracomment>Screen reader name of the % button that swaps the preview&apos;s colors.</extracomment>
        <translation>Trocar cores</translation>
    </message>
    <message>
        <source>The registry file is a link to a file that is not there.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>O arquivo do registro é um link para um arquivo que não existe.</translation>
    </message>
    <message>
        <source>The registry file is a link that leads round in a loop.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>O arquivo do registro é um link que leva a um ciclo sem fim.</translation>
    </message>
    <message>
        <source>The registry file may not be read.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Não há permissão para ler o arquivo do registro.</translation>
    </message>
    <message>
        <source>The registry file is not a file (it is a folder, a pipe or a device).</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>O arquivo do registro não é um arquivo (é uma pasta, um pipe ou um dispositivo).</translation>
    </message>
    <message>
        <source>The registry file is larger than Chromaset reads (256 MB).</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>O arquivo do registro é maior do que o Chromaset lê (256 MB).</translation>
    </message>
    <message>
        <source>The registry file is too large to read.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>O arquivo do registro é grande demais para ser lido.</translation>
    </message>
    <message>
        <source>The registry file is not one that Wine would load, so it was left as it is.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>O arquivo do registro não é um que o Wine carregaria, por isso foi deixado como estava.</translation>
    </message>
    <message>
        <source>The registry file could not be read or written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Não foi possível ler ou gravar o arquivo do registro.</translation>
    </message>
    <message>
        <source>No screen name is selected.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Nenhum nome de tela selecionado.</translation>
    </message>
    <message>
        <source>The messenger has no &quot;IM&quot; settings key for this screen name, and Chromaset does not create one.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>O mensageiro não tem uma chave de configurações &quot;IM&quot; para este nome de tela, e o Chromaset não a cria.</translation>
    </message>
    <message>
        <source>Wine is running on this registry and would overwrite the change. Close the messenger, stop Wine (wineserver -k) and save again.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>O Wine está em execução neste registro e sobrescreveria a mudança. Feche o mensageiro, pare o Wine (wineserver -k) e salve novamente.</translation>
    </message>
    <message>
        <source>The screen name&apos;s settings key is a registry link to a key outside the user&apos;s registry file, and Chromaset does not follow it.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>A chave de configurações do nome de tela é um link do registro para uma chave fora do arquivo de registro do usuário, e o Chromaset não o segue.</translation>
    </message>
    <message>
        <source>Another program is saving into this registry; save again in a moment.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Outro programa está salvando neste registro; salve novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>Another program kept changing the registry file while it was saved.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Outro programa continuou alterando o arquivo do registro enquanto ele era salvo.</translation>
    </message>
    <message>
        <source>The registry file may not be written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Não há permissão para gravar o arquivo do registro.</translation>
    </message>
    <message>
        <source>They did not read back as they were written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Ao serem lidas de volta, não estavam como foram gravadas.</translation>
    </message>
    <message>
        <source>The registry reported error %1.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>O registro informou o erro %1.</translation>
    </message>
    <message>
        <source>background color</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>cor de fundo</translation>
    </message>
    <message>
        <source>text color</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>cor do texto</translation>
    </message>
    <message>
        <source>font name</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>nome da fonte</translation>
    </message>
    <message>
        <source>font size</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>tamanho da fonte</translation>
    </message>
    <message>
        <source>bold and italic</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>negrito e itálico</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What joins the settings in the &quot;were not saved&quot; message&apos;s list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <extracomment>Chromaset&apos;s message box; %1 lists the settings.</extracomment>
        <translation>Estas configurações não foram salvas: %1.</translation>
    </message>
    <message>
        <source>These settings of &quot;%1&quot; were not saved: %2.</source>
        <extracomment>Chromaset&apos;s message box; %1 is the screen name, %2 lists the settings.</extracomment>
        <translation>Estas configurações de &quot;%1&quot; não foram salvas: %2.</translation>
    </message>
    <message>
        <source>The settings of &quot;%1&quot; were not written. The registry file holds them already, but it was not saved.</source>
        <extracomment>Chromaset&apos;s message box; %1 is the screen name.</extracomment>
        <translation>As configurações de &quot;%1&quot; não foram gravadas. O arquivo do registro já as contém, mas não foi salvo.</translation>
    </message>
    <message>
        <source>No screen names can be listed.</source>
        <extracomment>Chromaset&apos;s message box, over the reason why the registry file cannot be read.</extracomment>
        <translation>Não é possível listar nenhum nome de tela.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>How --pick prints the colour:</source>
        <extracomment>The help of --format (--help), wrapped at its spaces under the column of the options&apos; help, before the list of formats. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Como --pick imprime a cor:</translation>
    </message>
    <message>
        <source>%1 (%2, the default)</source>
        <extracomment>The first format in the help of --format: %1 is its name (&quot;html&quot;), %2 its shape (&quot;#RRGGBB&quot;).</extracomment>
        <translation>%1 (%2, o padrão)</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Qt&apos;s option -%1 takes its value as the next argument, not after &apos;=&apos;.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is an option&apos;s name.</extracomment>
        <translation>A opção -%1 do Qt recebe seu valor como o próximo argumento, não depois de &apos;=&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is what was given.</extracomment>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;: %1 is an option that works only with the option %2 (&quot;--copy needs --pick.&quot;).</extracomment>
        <translation>%1 requer %2.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; the formats are %2.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is what was given, %2 the list of the format names.</extracomment>
        <translation>Formato desconhecido &apos;%1&apos;; os formatos são %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 and %2 are options.</extracomment>
        <translation>%1 e %2 não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The first word of --help, before the command&apos;s forms: at most 12 characters.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Compose, pick and convert colours.</source>
        <extracomment>The help&apos;s first line under the usage: what the program is for.</extracomment>
        <translation>Compor, capturar e converter cores.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading over the options in --help.</extracomment>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Open the messenger colours window (Chromaset) alone.</source>
        <extracomment>The help of --messenger: lines of at most 60 characters.</extracomment>
        <translation>Abrir só a janela de cores do mensageiro (Chromaset).</translation>
    </message>
    <message>
        <source>Pick one colour from the screen and print it, without the
main window: click a pixel (or press Return) to pick it,
the arrows move the pointer, the wheel or + and - zoom
the loupe, Esc cancels.</source>
        <extracomment>The help of --pick: lines of at most 60 characters, broken where you like.</extracomment>
        <translation>Capturar uma cor da tela e imprimi-la, sem a janela
principal: clique em um pixel (ou pressione Enter) para
capturá-lo, as setas movem o ponteiro, a roda ou + e -
ajustam o zoom da lupa, Esc cancela.</translation>
    </message>
    <message>
        <source>With --pick, also put the colour on the clipboard, where
it stays after tintora has ended.</source>
        <extracomment>The help of --copy: lines of at most 60 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Com --pick, colocar também a cor na área de transferência,
onde ela fica depois que o tintora terminar.</translation>
    </message>
    <message>
        <source>With --pick, also show a desktop notification of the colour
(where the desktop has a notification service).</source>
        <extracomment>The help of --notify: lines of at most 60 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Com --pick, mostrar também uma notificação da área de
trabalho com a cor (onde a área de trabalho tiver um
serviço de notificações).</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <extracomment>The help of --help: at most 60 characters.</extracomment>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>The help of --version: at most 60 characters.</extracomment>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Exit status of --pick: 0 a colour was printed, 1 cancelled, 2 a wrong command
line, 3 nothing could be picked (the reason is on standard error).</source>
        <extracomment>The end of --help: lines of at most 79 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Status de saída de --pick: 0 uma cor foi impressa, 1 cancelado, 2 linha de
comando inválida, 3 nada pôde ser capturado (o motivo está na saída de erro).</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -platform, -display and -style, are passed on
to Qt (tintora(1) lists them). The messenger settings are read from
$WINEPREFIX (default ~/.wine).</source>
        <extracomment>The end of --help: lines of at most 79 characters. Keep the option names, &quot;tintora(1)&quot;, &quot;$WINEPREFIX&quot; and &quot;~/.wine&quot; as they are.</extracomment>
        <translation>As opções padrão do Qt, como -platform, -display e -style, são repassadas ao
Qt (tintora(1) as lista). As configurações do mensageiro são lidas de
$WINEPREFIX (padrão ~/.wine).</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>Ends every error line of the command line; %1 is the command to run.</extracomment>
        <translation>Tente &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the colour could not be kept on the clipboard</source>
        <extracomment>A line on standard error of --pick --copy, after &quot;tintora: &quot;.</extracomment>
        <translation>não foi possível manter a cor na área de transferência</translation>
    </message>
    <message>
        <source>no display to pick from: %1</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 says why (its own text).</extracomment>
        <translation>nenhuma tela da qual capturar: %1</translation>
    </message>
    <message>
        <source>no display: %1</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 says why (its own text).</extracomment>
        <translation>nenhuma tela: %1</translation>
    </message>
    <message>
        <source>no display: neither %1 nor %2 is set</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 and %2 are the names of environment variables.</extracomment>
        <translation>nenhuma tela: nem %1 nem %2 está definida</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is an environment variable.</extracomment>
        <translation>%1 não está definida</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display that %1 names</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is an environment variable.</extracomment>
        <translation>não é possível conectar à tela Wayland indicada por %1</translation>
    </message>
    <message>
        <source>cannot open the X display %1</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is the display&apos;s name (&quot;:99&quot;).</extracomment>
        <translation>não é possível abrir a tela X %1</translation>
    </message>
    <message>
        <source>the decimal long value</source>
        <extracomment>The shape of the format &quot;long&quot; in the help of --format.</extracomment>
        <translation>o valor long decimal</translation>
    </message>
    <message>
        <source>its hex form</source>
        <extracomment>The shape of the format &quot;long-hex&quot; in the help of --format, after that of &quot;long&quot;.</extracomment>
        <translation>sua forma hexadecimal</translation>
    </message>
    <message>
        <source>the screen could not be captured</source>
        <extracomment>A line on standard error of a pick from the command line, after &quot;tintora: &quot;.</extracomment>
        <translation>não foi possível capturar a tela</translation>
    </message>
    <message>
        <source>README.md in Tintora&apos;s source tells what this help leaves out.</source>
        <extracomment>The last line of --help: at most 79 characters. Keep &quot;README.md&quot; as it is.</extracomment>
        <translation>O README.md no código-fonte do Tintora explica o que esta ajuda deixa de fora.</translation>
    </message>
</context>
<context>
    <name>CompositorCopy</name>
    <message>
        <source>No desktop portal answered for a still copy of the screen, so KWin&apos;s own colour picker makes the pick: click the colour, or press Esc to cancel.</source>
        <extracomment>Message box over the main window when KWin&apos;s colour picker takes over.</extracomment>
        <translation>Nenhum portal da área de trabalho respondeu com uma cópia estática da tela, então o próprio seletor de cores do KWin faz a escolha: clique na cor ou pressione Esc para cancelar.</translation>
    </message>
    <message>
        <source>no desktop portal answered; picking with KWin&apos;s own colour picker instead (Esc cancels)</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot; and a cause.</extracomment>
        <translation>nenhum portal da área de trabalho respondeu; em vez disso, usando o próprio seletor de cores do KWin (Esc cancela)</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour in time.</source>
        <extracomment>Message box over the main window.</extracomment>
        <translation>O seletor de cores do KWin não forneceu nenhuma cor a tempo.</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour in time</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>o seletor de cores do KWin não forneceu nenhuma cor a tempo</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour.</source>
        <extracomment>Message box over the main window.</extracomment>
        <translation>O seletor de cores do KWin não forneceu nenhuma cor.</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>o seletor de cores do KWin não forneceu nenhuma cor</translation>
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
        <translation>Seletor de cores</translation>
    </message>
    <message>
        <source>Compose a colour or pick it from the screen and copy it as an HTML code or a messenger colour value</source>
        <extracomment>The application menu&apos;s tooltip for the program.</extracomment>
        <translation>Compor uma cor ou capturá-la da tela e copiá-la como código HTML ou como valor de cor do mensageiro</translation>
    </message>
    <message>
        <source>colour;color;picker;eyedropper;HTML;RGB;hex;swatch;messenger;</source>
        <extracomment>Words that find the program in the application menu&apos;s search. Translate them as one list: each word followed by a plain semicolon &quot;;&quot; (not a full-width one), the last one too, and no other semicolons. Keep or drop words, or add your language&apos;s.</extracomment>
        <translation>cor;color;colour;seletor;picker;conta-gotas;eyedropper;HTML;RGB;hex;amostra;mensageiro;</translation>
    </message>
    <message>
        <source>Messenger Colours (Chromaset)</source>
        <extracomment>An entry of the program&apos;s menu in the application menu or the task bar: it opens the window for the instant messenger&apos;s colours.</extracomment>
        <translation>Cores do mensageiro (Chromaset)</translation>
    </message>
    <message>
        <source>Pick a Color</source>
        <extracomment>An entry of the program&apos;s menu in the application menu or the task bar: it picks one colour from the screen and copies it.</extracomment>
        <translation>Capturar uma cor</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Number given is not in Hex format</source>
        <extracomment>Message box over the main window: a pair of the HTML code holds a character that is no hexadecimal digit.</extracomment>
        <translation>O número informado não está no formato hexadecimal</translation>
    </message>
    <message>
        <source>Something is Screwed up, Wahhhhhhhhhhh</source>
        <extracomment>Message box over the main window for a fault that cannot happen: a digit that passed the check could not be read.</extracomment>
        <translation>Alguma coisa deu pau, buáááááááááá</translation>
    </message>
    <message>
        <source>Please check that I picked the correct text off the clipboard. If I didn&apos;t you may change it now.</source>
        <extracomment>The prompt of the input box that shows a pasted text for checking before it is used; the box grows to fit.</extracomment>
        <translation>Confira se eu peguei o texto certo da área de transferência. Se não, você pode alterá-lo agora.</translation>
    </message>
    <message>
        <source>Paste Text (As Decimal Long Value)</source>
        <extracomment>Title of the input box that shows a pasted long value for checking.</extracomment>
        <translation>Colar texto (como valor long decimal)</translation>
    </message>
    <message>
        <source>&amp;Copy HTML</source>
        <extracomment>Main window button, compact layout; about 12 characters on one line.</extracomment>
        <translation>Copiar &amp;HTML</translation>
    </message>
    <message>
        <source>&amp;Eyedropper</source>
        <extracomment>Main window button under the swatch; about 12 characters on one line.</extracomment>
        <translation>Conta-&amp;gotas</translation>
    </message>
    <message>
        <source>&amp;Paste HTML</source>
        <extracomment>Main window button, compact layout; about 12 characters on one line.</extracomment>
        <translation>Colar H&amp;TML</translation>
    </message>
    <message>
        <source>Copy Long Value</source>
        <extracomment>Main window button, expanded layout; two lines of about 12 characters.</extracomment>
        <translation>Copiar valor long</translation>
    </message>
    <message>
        <source>Paste Long Value</source>
        <extracomment>Main window button, expanded layout; two lines of about 12 characters.</extracomment>
        <translation>Colar valor long</translation>
    </message>
    <message>
        <source>Pa&amp;lette</source>
        <extracomment>Main window button that opens the color dialog; about 7 characters.</extracomment>
        <translation>Pa&amp;leta</translation>
    </message>
    <message>
        <source>Set Bgrd</source>
        <extracomment>Main window button: the current color becomes the sample text&apos;s background. About 10 characters on one line.</extracomment>
        <translation>Usar fundo</translation>
    </message>
    <message>
        <source>Set Fgd</source>
        <extracomment>Main window button: the current color becomes the sample text&apos;s color. About 10 characters on one line.</extracomment>
        <translation>Usar texto</translation>
    </message>
    <message>
        <source>Actual color</source>
        <extracomment>Tooltip of the main window&apos;s color swatch.</extracomment>
        <translation>Cor atual</translation>
    </message>
    <message>
        <source>Long integer for selected color</source>
        <extracomment>Tooltip of the main window&apos;s long value (the color as one decimal number).</extracomment>
        <translation>Inteiro long da cor selecionada</translation>
    </message>
    <message>
        <source>Pick a color from desktop</source>
        <extracomment>Tooltip of the Eyedropper button.</extracomment>
        <translation>Capturar uma cor da tela</translation>
    </message>
    <message>
        <source>AIM COLOR:</source>
        <extracomment>Caption over the main window&apos;s long value, the messenger&apos;s name for the color number; about 10 characters on one line.</extracomment>
        <translation>COR AIM:</translation>
    </message>
    <message>
        <source>This Box shows sample text so you can test whether combinations of colors are readable</source>
        <extracomment>The sample text of the expanded main window, in 12-point serif type; four lines of about 22 characters (a fifth would lie under the Set Bgrd and Set Fgd buttons).</extracomment>
        <translation>Esta caixa mostra um texto de exemplo para testar se as combinações de cores são legíveis</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The code box&apos;s popup menu.</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>The code box&apos;s popup menu.</extracomment>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <extracomment>The main window&apos;s popup menu: keeps the window above all others.</extracomment>
        <translation>&amp;Sempre no topo</translation>
    </message>
    <message>
        <source>&amp;Set Desktop Color</source>
        <extracomment>The main window&apos;s popup menu: the current color behind the desktop.</extracomment>
        <translation>Usar na área de t&amp;rabalho</translation>
    </message>
    <message>
        <source>Copy &amp;Long Value</source>
        <extracomment>The main window&apos;s popup menu: the decimal long value to the clipboard.</extracomment>
        <translation>Copiar &amp;valor long</translation>
    </message>
    <message>
        <source>Paste Long &amp;Value</source>
        <extracomment>The main window&apos;s popup menu: a decimal long value from the clipboard.</extracomment>
        <translation>Colar valor lo&amp;ng</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <extracomment>Screen reader name of the main window&apos;s swatch.</extracomment>
        <translation>Amostra de cor</translation>
    </message>
    <message>
        <source>Long value</source>
        <extracomment>Screen reader name of the long value under &quot;AIM COLOR:&quot;.</extracomment>
        <translation>Valor long</translation>
    </message>
    <message>
        <source>Long value, decimal</source>
        <extracomment>Screen reader name of the expanded layout&apos;s decimal long value box.</extracomment>
        <translation>Valor long, decimal</translation>
    </message>
    <message>
        <source>Long value, hexadecimal</source>
        <extracomment>Screen reader name of the expanded layout&apos;s hexadecimal long value box.</extracomment>
        <translation>Valor long, hexadecimal</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Screen reader name of the red component box.</extracomment>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Screen reader name of the green component box.</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Screen reader name of the blue component box.</extracomment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>HTML code</source>
        <extracomment>Screen reader name of the #RRGGBB code box.</extracomment>
        <translation>Código HTML</translation>
    </message>
    <message>
        <source>Sample text</source>
        <extracomment>Screen reader name of the expanded layout&apos;s sample text.</extracomment>
        <translation>Texto de exemplo</translation>
    </message>
    <message>
        <source>Background color</source>
        <extracomment>Screen reader name of the box with the sample text&apos;s background code.</extracomment>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Text color</source>
        <extracomment>Screen reader name of the box with the sample text&apos;s color code.</extracomment>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Red, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the red box by 1.</extracomment>
        <translation>Vermelho, passo 1</translation>
    </message>
    <message>
        <source>Red, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the red box by 10.</extracomment>
        <translation>Vermelho, passo 10</translation>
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
        <translation>Azul, passo 1</translation>
    </message>
    <message>
        <source>Blue, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the blue box by 10.</extracomment>
        <translation>Azul, passo 10</translation>
    </message>
    <message>
        <source>The color as # and two hexadecimal digits each for red, green and blue</source>
        <extracomment>Screen reader description of the code box.</extracomment>
        <translation>A cor como # e dois dígitos hexadecimais para cada componente: vermelho, verde e azul</translation>
    </message>
    <message>
        <source>The long value in hexadecimal: blue, green, red</source>
        <extracomment>Screen reader description of the hexadecimal long value box.</extracomment>
        <translation>O valor long em hexadecimal: azul, verde, vermelho</translation>
    </message>
    <message>
        <source>Switches between the compact and the expanded layout</source>
        <extracomment>Screen reader description of the &gt;&gt; / &lt;&lt; button.</extracomment>
        <translation>Alterna entre o layout compacto e o expandido</translation>
    </message>
    <message>
        <source>Chooses the color in the color dialog</source>
        <extracomment>Screen reader description of the Palette button.</extracomment>
        <translation>Escolhe a cor na caixa de diálogo de cores</translation>
    </message>
    <message>
        <source>Makes the current color the sample text&apos;s background</source>
        <extracomment>Screen reader description of the Set Bgrd button.</extracomment>
        <translation>Usa a cor atual como fundo do texto de exemplo</translation>
    </message>
    <message>
        <source>Makes the current color the sample text&apos;s color</source>
        <extracomment>Screen reader description of the Set Fgd button.</extracomment>
        <translation>Usa a cor atual como cor do texto de exemplo</translation>
    </message>
    <message>
        <source>The HTML code of the sample text&apos;s background color</source>
        <extracomment>Screen reader description of the box under Set Bgrd.</extracomment>
        <translation>O código HTML da cor de fundo do texto de exemplo</translation>
    </message>
    <message>
        <source>The HTML code of the sample text&apos;s color</source>
        <extracomment>Screen reader description of the box under Set Fgd.</extracomment>
        <translation>O código HTML da cor do texto de exemplo</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <extracomment>Title of the input box that shows a pasted HTML code for checking.</extracomment>
        <translation>Colar texto</translation>
    </message>
    <message>
        <source>%1, up</source>
        <extracomment>Screen reader name of an arrow pair&apos;s upper arrow; %1 is the pair&apos;s name (&quot;Red, step 1&quot;).</extracomment>
        <translation>%1, para cima</translation>
    </message>
    <message>
        <source>%1, down</source>
        <extracomment>Screen reader name of an arrow pair&apos;s lower arrow; %1 is the pair&apos;s name (&quot;Red, step 1&quot;).</extracomment>
        <translation>%1, para baixo</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Click picks · Esc cancels
Wheel or +/− zooms</source>
        <extracomment>The eyedropper loupe&apos;s hint, light on dark under the magnified pixels: two lines of about 20 characters, no wider than the pixels (a longer line widens the box).</extracomment>
        <translation>Clique capta · Esc cancela
Roda ou +/− dá zoom</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Compose, pick and convert colours</source>
        <extracomment>The one-line summary under the program&apos;s name in a software centre.</extracomment>
        <translation>Compor, capturar e converter cores</translation>
    </message>
    <message>
        <source>Tintora is a small, fast colour utility for web authors and instant messenger users. Compose a colour from its red, green and blue parts by typing them, stepping them with arrow buttons, choosing them in the colour dialog or picking any pixel of the screen with the eyedropper, and see it at once in every form Tintora knows:</source>
        <extracomment>The first paragraph of the software centre&apos;s description; a list of the forms follows it.</extracomment>
        <translation>O Tintora é um utilitário de cores pequeno e rápido para autores web e usuários de mensageiros instantâneos. Componha uma cor a partir de suas partes vermelha, verde e azul digitando-as, ajustando-as com os botões de seta, escolhendo-as na caixa de diálogo de cores ou capturando qualquer pixel da tela com o conta-gotas, e veja-a na hora em todas as formas que o Tintora conhece:</translation>
    </message>
    <message>
        <source>as a swatch;</source>
        <extracomment>An item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>como uma amostra;</translation>
    </message>
    <message>
        <source>as an HTML colour code whose digit pairs are drawn in red, green and blue;</source>
        <extracomment>An item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>como um código de cor HTML cujos pares de dígitos são desenhados em vermelho, verde e azul;</translation>
    </message>
    <message>
        <source>as the decimal colour value that an instant messenger keeps, and its hexadecimal form.</source>
        <extracomment>The last item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>como o valor de cor decimal que um mensageiro instantâneo guarda, e sua forma hexadecimal.</translation>
    </message>
    <message>
        <source>The code and the value go to and come from the clipboard, the colour can be tried on a sample text and it can become the desktop background colour. A second window, Chromaset, edits the message colours and font that the messenger keeps for each screen name in its Wine registry.</source>
        <extracomment>The description&apos;s last paragraph. Chromaset is the name of the program&apos;s second window.</extracomment>
        <translation>O código e o valor vão para a área de transferência e voltam dela, a cor pode ser testada em um texto de exemplo e pode se tornar a cor de fundo da área de trabalho. Uma segunda janela, o Chromaset, edita as cores e a fonte das mensagens que o mensageiro guarda para cada nome de tela no registro do Wine.</translation>
    </message>
</context>
<context>
    <name>PickNotice</name>
    <message>
        <source>Copied to the clipboard</source>
        <extracomment>The line under a pick&apos;s desktop notification, whose summary is the color.</extracomment>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Picked from the screen</source>
        <extracomment>The line under a pick&apos;s desktop notification without --copy.</extracomment>
        <translation>Capturado da tela</translation>
    </message>
</context>
</TS>
