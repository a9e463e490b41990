<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CaptureFailure</name>
    <message>
        <source>The live pick needs a screenshot, and the permission to take one was refused, by you or by the desktop&apos;s settings.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Для выбора цвета с экрана нужен снимок экрана, но разрешение на него отклонено — вами или настройками рабочего стола.</translation>
    </message>
    <message>
        <source>The eyedropper cannot read the screen: in a Wayland session it needs the desktop portal (xdg-desktop-portal with a backend for this desktop), and none answered.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Пипетка не может прочитать экран: в сеансе Wayland ей нужен портал рабочего стола (xdg-desktop-portal с модулем для этого рабочего стола), но ни один не ответил.</translation>
    </message>
    <message>
        <source>The live pick needs a screenshot, and the desktop portal could not take or save one.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Для выбора цвета с экрана нужен снимок экрана, но портал рабочего стола не смог сделать или сохранить его.</translation>
    </message>
    <message>
        <source>The live pick needs a screenshot, and the desktop portal could not save one: it saves into the Pictures folder %1, which does not exist.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Для выбора цвета с экрана нужен снимок экрана, но портал рабочего стола не смог сохранить его: он сохраняет снимки в папку изображений %1, которой не существует.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read, so the live pick is not available.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Не удалось прочитать снимок экрана рабочего стола, поэтому выбор цвета с экрана недоступен.</translation>
    </message>
    <message>
        <source>KWin did not let Tintora take a screenshot: it allows that only to a program installed with its desktop entry.</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>KWin не разрешил Tintora сделать снимок экрана: он разрешает это только программе, установленной вместе с её файлом .desktop.</translation>
    </message>
    <message>
        <source>The desktop did not answer the request for a screenshot in time (a locked screen gives no answer).</source>
        <extracomment>Message box over the main window: why the eyedropper has no copy of the screen.</extracomment>
        <translation>Рабочий стол не ответил вовремя на запрос снимка экрана (заблокированный экран не отвечает).</translation>
    </message>
    <message>
        <source>the screenshot was refused by the user or the desktop</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>снимок экрана отклонён пользователем или рабочим столом</translation>
    </message>
    <message>
        <source>no desktop portal answered: a Wayland session needs xdg-desktop-portal with a backend for this desktop to read the screen</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>ни один портал рабочего стола не ответил: для чтения экрана в сеансе Wayland нужен xdg-desktop-portal с модулем для этого рабочего стола</translation>
    </message>
    <message>
        <source>the desktop portal could not take or save its screenshot</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>портал рабочего стола не смог сделать или сохранить снимок экрана</translation>
    </message>
    <message>
        <source>the desktop portal could not save its screenshot: the Pictures folder %1 does not exist</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>портал рабочего стола не смог сохранить снимок экрана: папка изображений %1 не существует</translation>
    </message>
    <message>
        <source>the desktop&apos;s screenshot could not be read</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>не удалось прочитать снимок экрана рабочего стола</translation>
    </message>
    <message>
        <source>KWin refused the screenshot: it allows it only to a program installed with its desktop entry</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>KWin отклонил снимок экрана: он разрешает его только программе, установленной вместе с её файлом .desktop</translation>
    </message>
    <message>
        <source>the desktop did not answer the request for a screenshot in time</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>рабочий стол не ответил вовремя на запрос снимка экрана</translation>
    </message>
    <message>
        <source>Pick the colour with the desktop&apos;s own picker instead; its pick becomes the current colour.</source>
        <extracomment>Message box over the main window, after the sentence of the cause.</extracomment>
        <translation>Выберите цвет собственной пипеткой рабочего стола; выбранный ею цвет станет текущим.</translation>
    </message>
    <message>
        <source>; picking with the desktop&apos;s own colour picker instead</source>
        <extracomment>Standard error, after the clause of the cause.</extracomment>
        <translation>; вместо этого цвет выбирается собственной пипеткой рабочего стола</translation>
    </message>
</context>
<context>
    <name>Chromaset</name>
    <message>
        <source>Your screen name:</source>
        <extracomment>Bold caption over the screen name list; about 17 characters on one line.</extracomment>
        <translation>Ваш псевдоним:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <extracomment>Bold caption over the preview; about 14 characters on one line.</extracomment>
        <translation>Просмотр:</translation>
    </message>
    <message>
        <source>This is what your text will look like</source>
        <extracomment>The preview&apos;s sample, in the screen name&apos;s font and colors; a box of about 14 characters by 8 lines at the messenger&apos;s usual 10 points.</extracomment>
        <translation>Так будет выглядеть ваш текст</translation>
    </message>
    <message>
        <source>Make Changes:</source>
        <extracomment>Bold caption over the color buttons; about 14 characters on one line, left of the swap button.</extracomment>
        <translation>Изменить:</translation>
    </message>
    <message>
        <source>Swaps The Foreground And Background Colors</source>
        <extracomment>Tooltip of the button that swaps the preview&apos;s two colors.</extracomment>
        <translation>Меняет местами цвета текста и фона</translation>
    </message>
    <message>
        <source>Change Foreground</source>
        <extracomment>Button that opens the color dialog on the text color; about 20 characters on one line.</extracomment>
        <translation>Изменить цвет текста</translation>
    </message>
    <message>
        <source>select a new foreground color</source>
        <extracomment>Tooltip of the Change Foreground button.</extracomment>
        <translation>выбрать новый цвет текста</translation>
    </message>
    <message>
        <source>Change Background</source>
        <extracomment>Button that opens the color dialog on the background color; about 20 characters on one line.</extracomment>
        <translation>Изменить цвет фона</translation>
    </message>
    <message>
        <source>select a new background color</source>
        <extracomment>Tooltip of the Change Background button.</extracomment>
        <translation>выбрать новый цвет фона</translation>
    </message>
    <message>
        <source>&amp;Cancel Changes</source>
        <extracomment>Button that goes back to the saved colors; three short lines of about 9 characters.</extracomment>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Restores the colors displayed to what is saved in the Windows Registry</source>
        <extracomment>Tooltip of the Cancel Changes button.</extracomment>
        <translation>Возвращает показанные цвета к тем, что сохранены в реестре Windows</translation>
    </message>
    <message>
        <source>&amp;Save Changes</source>
        <extracomment>Bold button that saves the colors; three short lines of about 9 characters.</extracomment>
        <translation>&amp;Записать</translation>
    </message>
    <message>
        <source>Saves your color/font scheme to the windows registy (Aim will update when restarted)</source>
        <extracomment>Tooltip of the Save Changes button.</extracomment>
        <translation>Сохраняет вашу схему цветов и шрифта в реестре Windows (Aim применит её после перезапуска)</translation>
    </message>
    <message>
        <source>Added Bonus: Font Features:</source>
        <extracomment>Caption of the frame round the two font buttons; about 55 characters.</extracomment>
        <translation>Приятный бонус: настройки шрифта:</translation>
    </message>
    <message>
        <source>Change Font/Size/Weight</source>
        <extracomment>Button that opens the font dialog; about 26 characters on one line.</extracomment>
        <translation>Шрифт/размер/жирность</translation>
    </message>
    <message>
        <source>Opens a dialog box to select a new font name and size</source>
        <extracomment>Tooltip of the Change Font/Size/Weight button.</extracomment>
        <translation>Открывает окно выбора нового шрифта и его размера</translation>
    </message>
    <message>
        <source>Save Font Changes</source>
        <extracomment>Button that saves the font; about 26 characters on one line.</extracomment>
        <translation>Сохранить шрифт</translation>
    </message>
    <message>
        <source>Saves the font name/size to the windows registry (change may not update in aim until aim is restarted)</source>
        <extracomment>Tooltip of the Save Font Changes button.</extracomment>
        <translation>Сохраняет название и размер шрифта в реестре Windows (изменение может не появиться в aim до перезапуска aim)</translation>
    </message>
    <message>
        <source>Your screen name</source>
        <extracomment>Screen reader name of the screen name list.</extracomment>
        <translation>Ваш псевдоним</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Screen reader name of the preview.</extracomment>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <extracomment>Screen reader name of the % button that swaps the preview&apos;s colors.</extracomment>
        <translation>Поменять цвета местами</translation>
    </message>
    <message>
        <source>The registry file is a link to a file that is not there.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Файл реестра — ссылка на несуществующий файл.</translation>
    </message>
    <message>
        <source>The registry file is a link that leads round in a loop.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Файл реестра — ссылка, которая ведёт по кругу.</translation>
    </message>
    <message>
        <source>The registry file may not be read.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Нет прав на чтение файла реестра.</translation>
    </message>
    <message>
        <source>The registry file is not a file (it is a folder, a pipe or a device).</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Файл реестра не является обычным файлом (это папка, канал или устройство).</translation>
    </message>
    <message>
        <source>The registry file is larger than Chromaset reads (256 MB).</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Файл реестра больше, чем может прочитать Chromaset (256 МБ).</translation>
    </message>
    <message>
        <source>The registry file is too large to read.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Файл реестра слишком велик для чтения.</translation>
    </message>
    <message>
        <source>The registry file is not one that Wine would load, so it was left as it is.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Wine не загрузил бы этот файл реестра, поэтому он оставлен без изменений.</translation>
    </message>
    <message>
        <source>The registry file could not be read or written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Не удалось прочитать или записать файл реестра.</translation>
    </message>
    <message>
        <source>No screen name is selected.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Псевдоним не выбран.</translation>
    </message>
    <message>
        <source>The messenger has no &quot;IM&quot; settings key for this screen name, and Chromaset does not create one.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>У мессенджера нет ключа настроек &quot;IM&quot; для этого псевдонима, а Chromaset такой ключ не создаёт.</translation>
    </message>
    <message>
        <source>Wine is running on this registry and would overwrite the change. Close the messenger, stop Wine (wineserver -k) and save again.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>С этим реестром работает Wine, и он перезапишет изменение. Закройте мессенджер, остановите Wine (wineserver -k) и сохраните снова.</translation>
    </message>
    <message>
        <source>The screen name&apos;s settings key is a registry link to a key outside the user&apos;s registry file, and Chromaset does not follow it.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Ключ настроек псевдонима — ссылка реестра на ключ вне файла реестра пользователя, а Chromaset по таким ссылкам не переходит.</translation>
    </message>
    <message>
        <source>Another program is saving into this registry; save again in a moment.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Другая программа сейчас сохраняет этот реестр; повторите сохранение чуть позже.</translation>
    </message>
    <message>
        <source>Another program kept changing the registry file while it was saved.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Другая программа всё время изменяла файл реестра во время сохранения.</translation>
    </message>
    <message>
        <source>The registry file may not be written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Нет прав на запись в файл реестра.</translation>
    </message>
    <message>
        <source>They did not read back as they were written.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>При повторном чтении они не совпали с записанными.</translation>
    </message>
    <message>
        <source>The registry reported error %1.</source>
        <extracomment>Message box of the Chromaset window; the box grows to fit.</extracomment>
        <translation>Реестр сообщил об ошибке %1.</translation>
    </message>
    <message>
        <source>background color</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>цвет фона</translation>
    </message>
    <message>
        <source>text color</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>цвет текста</translation>
    </message>
    <message>
        <source>font name</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>название шрифта</translation>
    </message>
    <message>
        <source>font size</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>размер шрифта</translation>
    </message>
    <message>
        <source>bold and italic</source>
        <extracomment>A setting in the list of the Chromaset window&apos;s &quot;were not saved&quot; message (%1 there).</extracomment>
        <translation>полужирный и курсив</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What joins the settings in the &quot;were not saved&quot; message&apos;s list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>These settings were not saved: %1.</source>
        <extracomment>Chromaset&apos;s message box; %1 lists the settings.</extracomment>
        <translation>Эти параметры не были сохранены: %1.</translation>
    </message>
    <message>
        <source>These settings of &quot;%1&quot; were not saved: %2.</source>
        <extracomment>Chromaset&apos;s message box; %1 is the screen name, %2 lists the settings.</extracomment>
        <translation>Эти параметры псевдонима &quot;%1&quot; не были сохранены: %2.</translation>
    </message>
    <message>
        <source>The settings of &quot;%1&quot; were not written. The registry file holds them already, but it was not saved.</source>
        <extracomment>Chromaset&apos;s message box; %1 is the screen name.</extracomment>
        <translation>Параметры псевдонима &quot;%1&quot; не были записаны. Файл реестра уже содержит их, но не был сохранён.</translation>
    </message>
    <message>
        <source>No screen names can be listed.</source>
        <extracomment>Chromaset&apos;s message box, over the reason why the registry file cannot be read.</extracomment>
        <translation>Не удаётся получить список псевдонимов.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>How --pick prints the colour:</source>
        <extracomment>The help of --format (--help), wrapped at its spaces under the column of the options&apos; help, before the list of formats. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Как --pick выводит цвет:</translation>
    </message>
    <message>
        <source>%1 (%2, the default)</source>
        <extracomment>The first format in the help of --format: %1 is its name (&quot;html&quot;), %2 its shape (&quot;#RRGGBB&quot;).</extracomment>
        <translation>%1 (%2, по умолчанию)</translation>
    </message>
    <message>
        <source>%1,</source>
        <extracomment>A format in the help of --format&apos;s list, followed by the next one.</extracomment>
        <translation>%1,</translation>
    </message>
    <message>
        <source>%1 or</source>
        <extracomment>The last but one format in the help of --format&apos;s list.</extracomment>
        <translation>%1 или</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The last format in the help of --format&apos;s list.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last format name to the list in an error line: &quot;html, hex, rgb, hsl, long and long-hex&quot;.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Qt&apos;s option -%1 takes its value as the next argument, not after &apos;=&apos;.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is an option&apos;s name.</extracomment>
        <translation>Параметр Qt -%1 принимает значение следующим аргументом, а не после &apos;=&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is what was given.</extracomment>
        <translation>Неожиданный аргумент &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;: %1 is an option that works only with the option %2 (&quot;--copy needs --pick.&quot;).</extracomment>
        <translation>%1 требует параметра %2.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; the formats are %2.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 is what was given, %2 the list of the format names.</extracomment>
        <translation>Неизвестный формат &apos;%1&apos;; доступные форматы: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together.</source>
        <extracomment>An error line of the command line, after &quot;tintora: &quot;; %1 and %2 are options.</extracomment>
        <translation>%1 и %2 нельзя использовать вместе.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>The first word of --help, before the command&apos;s forms: at most 12 characters.</extracomment>
        <translation>Синтаксис:</translation>
    </message>
    <message>
        <source>Compose, pick and convert colours.</source>
        <extracomment>The help&apos;s first line under the usage: what the program is for.</extracomment>
        <translation>Составление, выбор с экрана и преобразование цветов.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading over the options in --help.</extracomment>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Open the messenger colours window (Chromaset) alone.</source>
        <extracomment>The help of --messenger: lines of at most 60 characters.</extracomment>
        <translation>Открыть только окно цветов мессенджера (Chromaset).</translation>
    </message>
    <message>
        <source>Pick one colour from the screen and print it, without the
main window: click a pixel (or press Return) to pick it,
the arrows move the pointer, the wheel or + and - zoom
the loupe, Esc cancels.</source>
        <extracomment>The help of --pick: lines of at most 60 characters, broken where you like.</extracomment>
        <translation>Выбрать один цвет с экрана и вывести его без главного
окна: щелчок по пикселю (или Enter) выбирает его,
стрелки двигают указатель, колесо или + и - меняют
масштаб лупы, Esc отменяет.</translation>
    </message>
    <message>
        <source>With --pick, also put the colour on the clipboard, where
it stays after tintora has ended.</source>
        <extracomment>The help of --copy: lines of at most 60 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>С --pick также поместить цвет в буфер обмена, где он
останется после завершения tintora.</translation>
    </message>
    <message>
        <source>With --pick, also show a desktop notification of the colour
(where the desktop has a notification service).</source>
        <extracomment>The help of --notify: lines of at most 60 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>С --pick также показать уведомление рабочего стола
с цветом (если на рабочем столе есть служба уведомлений).</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <extracomment>The help of --help: at most 60 characters.</extracomment>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>The help of --version: at most 60 characters.</extracomment>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Exit status of --pick: 0 a colour was printed, 1 cancelled, 2 a wrong command
line, 3 nothing could be picked (the reason is on standard error).</source>
        <extracomment>The end of --help: lines of at most 79 characters. Keep &quot;--pick&quot; as it is.</extracomment>
        <translation>Код возврата --pick: 0 цвет выведен, 1 отменено, 2 неверная командная строка,
3 ничего не удалось выбрать (причина выводится в стандартный поток ошибок).</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -platform, -display and -style, are passed on
to Qt (tintora(1) lists them). The messenger settings are read from
$WINEPREFIX (default ~/.wine).</source>
        <extracomment>The end of --help: lines of at most 79 characters. Keep the option names, &quot;tintora(1)&quot;, &quot;$WINEPREFIX&quot; and &quot;~/.wine&quot; as they are.</extracomment>
        <translation>Стандартные параметры Qt, такие как -platform, -display и -style, передаются
в Qt (их список есть в tintora(1)). Настройки мессенджера читаются из
$WINEPREFIX (по умолчанию ~/.wine).</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>Ends every error line of the command line; %1 is the command to run.</extracomment>
        <translation>Попробуйте &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the colour could not be kept on the clipboard</source>
        <extracomment>A line on standard error of --pick --copy, after &quot;tintora: &quot;.</extracomment>
        <translation>не удалось оставить цвет в буфере обмена</translation>
    </message>
    <message>
        <source>no display to pick from: %1</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 says why (its own text).</extracomment>
        <translation>нет дисплея, с которого можно выбрать цвет: %1</translation>
    </message>
    <message>
        <source>no display: %1</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 says why (its own text).</extracomment>
        <translation>нет дисплея: %1</translation>
    </message>
    <message>
        <source>no display: neither %1 nor %2 is set</source>
        <extracomment>A line on standard error, after &quot;tintora: &quot;; %1 and %2 are the names of environment variables.</extracomment>
        <translation>нет дисплея: не задана ни %1, ни %2</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is an environment variable.</extracomment>
        <translation>не задана %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display that %1 names</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is an environment variable.</extracomment>
        <translation>не удаётся подключиться к дисплею Wayland, указанному в %1</translation>
    </message>
    <message>
        <source>cannot open the X display %1</source>
        <extracomment>Why there is no display, after &quot;no display: &quot;; %1 is the display&apos;s name (&quot;:99&quot;).</extracomment>
        <translation>не удаётся открыть дисплей X %1</translation>
    </message>
    <message>
        <source>the decimal long value</source>
        <extracomment>The shape of the format &quot;long&quot; in the help of --format.</extracomment>
        <translation>десятичное значение long</translation>
    </message>
    <message>
        <source>its hex form</source>
        <extracomment>The shape of the format &quot;long-hex&quot; in the help of --format, after that of &quot;long&quot;.</extracomment>
        <translation>его шестнадцатеричная форма</translation>
    </message>
    <message>
        <source>the screen could not be captured</source>
        <extracomment>A line on standard error of a pick from the command line, after &quot;tintora: &quot;.</extracomment>
        <translation>не удалось сделать снимок экрана</translation>
    </message>
    <message>
        <source>README.md in Tintora&apos;s source tells what this help leaves out.</source>
        <extracomment>The last line of --help: at most 79 characters. Keep &quot;README.md&quot; as it is.</extracomment>
        <translation>То, о чём молчит эта справка, описано в README.md в исходниках Tintora.</translation>
    </message>
</context>
<context>
    <name>CompositorCopy</name>
    <message>
        <source>No desktop portal answered for a still copy of the screen, so KWin&apos;s own colour picker makes the pick: click the colour, or press Esc to cancel.</source>
        <extracomment>Message box over the main window when KWin&apos;s colour picker takes over.</extracomment>
        <translation>Ни один портал рабочего стола не ответил на запрос неподвижной копии экрана, поэтому цвет выбирается собственной пипеткой KWin: щёлкните по нужному цвету или нажмите Esc для отмены.</translation>
    </message>
    <message>
        <source>no desktop portal answered; picking with KWin&apos;s own colour picker instead (Esc cancels)</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot; and a cause.</extracomment>
        <translation>ни один портал рабочего стола не ответил; вместо этого цвет выбирается собственной пипеткой KWin (Esc — отмена)</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour in time.</source>
        <extracomment>Message box over the main window.</extracomment>
        <translation>Пипетка KWin не выдала цвет вовремя.</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour in time</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>пипетка KWin не выдала цвет вовремя</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour.</source>
        <extracomment>Message box over the main window.</extracomment>
        <translation>Пипетка KWin не выдала цвет.</translation>
    </message>
    <message>
        <source>KWin&apos;s colour picker gave no colour</source>
        <extracomment>One clause of a line on standard error, after &quot;tintora: &quot;.</extracomment>
        <translation>пипетка KWin не выдала цвет</translation>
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
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>Compose a colour or pick it from the screen and copy it as an HTML code or a messenger colour value</source>
        <extracomment>The application menu&apos;s tooltip for the program.</extracomment>
        <translation>Составьте цвет или возьмите его с экрана и скопируйте как код HTML или значение цвета мессенджера</translation>
    </message>
    <message>
        <source>colour;color;picker;eyedropper;HTML;RGB;hex;swatch;messenger;</source>
        <extracomment>Words that find the program in the application menu&apos;s search. Translate them as one list: each word followed by a plain semicolon &quot;;&quot; (not a full-width one), the last one too, and no other semicolons. Keep or drop words, or add your language&apos;s.</extracomment>
        <translation>цвет;пипетка;палитра;HTML;RGB;hex;образец;мессенджер;colour;color;picker;</translation>
    </message>
    <message>
        <source>Messenger Colours (Chromaset)</source>
        <extracomment>An entry of the program&apos;s menu in the application menu or the task bar: it opens the window for the instant messenger&apos;s colours.</extracomment>
        <translation>Цвета мессенджера (Chromaset)</translation>
    </message>
    <message>
        <source>Pick a Color</source>
        <extracomment>An entry of the program&apos;s menu in the application menu or the task bar: it picks one colour from the screen and copies it.</extracomment>
        <translation>Взять цвет</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Number given is not in Hex format</source>
        <extracomment>Message box over the main window: a pair of the HTML code holds a character that is no hexadecimal digit.</extracomment>
        <translation>Указанное число не в шестнадцатеричном формате</translation>
    </message>
    <message>
        <source>Something is Screwed up, Wahhhhhhhhhhh</source>
        <extracomment>Message box over the main window for a fault that cannot happen: a digit that passed the check could not be read.</extracomment>
        <translation>Что-то сломалось, уаааааааааа</translation>
    </message>
    <message>
        <source>Please check that I picked the correct text off the clipboard. If I didn&apos;t you may change it now.</source>
        <extracomment>The prompt of the input box that shows a pasted text for checking before it is used; the box grows to fit.</extracomment>
        <translation>Проверьте, правильный ли текст взят из буфера обмена. Если нет, его можно исправить сейчас.</translation>
    </message>
    <message>
        <source>Paste Text (As Decimal Long Value)</source>
        <extracomment>Title of the input box that shows a pasted long value for checking.</extracomment>
        <translation>Вставка текста (как десятичное значение long)</translation>
    </message>
    <message>
        <source>&amp;Copy HTML</source>
        <extracomment>Main window button, compact layout; about 12 characters on one line.</extracomment>
        <translation>К&amp;опир. HTML</translation>
    </message>
    <message>
        <source>&amp;Eyedropper</source>
        <extracomment>Main window button under the swatch; about 12 characters on one line.</extracomment>
        <translation>&amp;Пипетка</translation>
    </message>
    <message>
        <source>&amp;Paste HTML</source>
        <extracomment>Main window button, compact layout; about 12 characters on one line.</extracomment>
        <translation>&amp;Вставка HTML</translation>
    </message>
    <message>
        <source>Copy Long Value</source>
        <extracomment>Main window button, expanded layout; two lines of about 12 characters.</extracomment>
        <translation>Копировать значение long</translation>
    </message>
    <message>
        <source>Paste Long Value</source>
        <extracomment>Main window button, expanded layout; two lines of about 12 characters.</extracomment>
        <translation>Вставить значение long</translation>
    </message>
    <message>
        <source>Pa&amp;lette</source>
        <extracomment>Main window button that opens the color dialog; about 7 characters.</extracomment>
        <translation>&amp;Цвет</translation>
    </message>
    <message>
        <source>Set Bgrd</source>
        <extracomment>Main window button: the current color becomes the sample text&apos;s background. About 10 characters on one line.</extracomment>
        <translation>Задать фон</translation>
    </message>
    <message>
        <source>Set Fgd</source>
        <extracomment>Main window button: the current color becomes the sample text&apos;s color. About 10 characters on one line.</extracomment>
        <translation>Задать текст</translation>
    </message>
    <message>
        <source>Actual color</source>
        <extracomment>Tooltip of the main window&apos;s color swatch.</extracomment>
        <translation>Текущий цвет</translation>
    </message>
    <message>
        <source>Long integer for selected color</source>
        <extracomment>Tooltip of the main window&apos;s long value (the color as one decimal number).</extracomment>
        <translation>Значение long выбранного цвета</translation>
    </message>
    <message>
        <source>Pick a color from desktop</source>
        <extracomment>Tooltip of the Eyedropper button.</extracomment>
        <translation>Взять цвет с рабочего стола</translation>
    </message>
    <message>
        <source>AIM COLOR:</source>
        <extracomment>Caption over the main window&apos;s long value, the messenger&apos;s name for the color number; about 10 characters on one line.</extracomment>
        <translation>ЦВЕТ AIM:</translation>
    </message>
    <message>
        <source>This Box shows sample text so you can test whether combinations of colors are readable</source>
        <extracomment>The sample text of the expanded main window, in 12-point serif type; four lines of about 22 characters (a fifth would lie under the Set Bgrd and Set Fgd buttons).</extracomment>
        <translation>В этом поле показан образец текста, чтобы проверить, читаемы ли сочетания цветов</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The code box&apos;s popup menu.</extracomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>The code box&apos;s popup menu.</extracomment>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <extracomment>The main window&apos;s popup menu: keeps the window above all others.</extracomment>
        <translation>Поверх вс&amp;ех окон</translation>
    </message>
    <message>
        <source>&amp;Set Desktop Color</source>
        <extracomment>The main window&apos;s popup menu: the current color behind the desktop.</extracomment>
        <translation>С&amp;делать фоном рабочего стола</translation>
    </message>
    <message>
        <source>Copy &amp;Long Value</source>
        <extracomment>The main window&apos;s popup menu: the decimal long value to the clipboard.</extracomment>
        <translation>Копировать &amp;значение long</translation>
    </message>
    <message>
        <source>Paste Long &amp;Value</source>
        <extracomment>The main window&apos;s popup menu: a decimal long value from the clipboard.</extracomment>
        <translation>Вставить з&amp;начение long</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <extracomment>Screen reader name of the main window&apos;s swatch.</extracomment>
        <translation>Образец цвета</translation>
    </message>
    <message>
        <source>Long value</source>
        <extracomment>Screen reader name of the long value under &quot;AIM COLOR:&quot;.</extracomment>
        <translation>Значение long</translation>
    </message>
    <message>
        <source>Long value, decimal</source>
        <extracomment>Screen reader name of the expanded layout&apos;s decimal long value box.</extracomment>
        <translation>Значение long, десятичное</translation>
    </message>
    <message>
        <source>Long value, hexadecimal</source>
        <extracomment>Screen reader name of the expanded layout&apos;s hexadecimal long value box.</extracomment>
        <translation>Значение long, шестнадцатеричное</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Screen reader name of the red component box.</extracomment>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Screen reader name of the green component box.</extracomment>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Screen reader name of the blue component box.</extracomment>
        <translation>Синий</translation>
    </message>
    <message>
        <source>HTML code</source>
        <extracomment>Screen reader name of the #RRGGBB code box.</extracomment>
        <translation>HTML-код</translation>
    </message>
    <message>
        <source>Sample text</source>
        <extracomment>Screen reader name of the expanded layout&apos;s sample text.</extracomment>
        <translation>Образец текста</translation>
    </message>
    <message>
        <source>Background color</source>
        <extracomment>Screen reader name of the box with the sample text&apos;s background code.</extracomment>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Text color</source>
        <extracomment>Screen reader name of the box with the sample text&apos;s color code.</extracomment>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Red, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the red box by 1.</extracomment>
        <translation>Красный, шаг 1</translation>
    </message>
    <message>
        <source>Red, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the red box by 10.</extracomment>
        <translation>Красный, шаг 10</translation>
    </message>
    <message>
        <source>Green, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the green box by 1.</extracomment>
        <translation>Зелёный, шаг 1</translation>
    </message>
    <message>
        <source>Green, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the green box by 10.</extracomment>
        <translation>Зелёный, шаг 10</translation>
    </message>
    <message>
        <source>Blue, step 1</source>
        <extracomment>Screen reader name of an arrow pair that steps the blue box by 1.</extracomment>
        <translation>Синий, шаг 1</translation>
    </message>
    <message>
        <source>Blue, step 10</source>
        <extracomment>Screen reader name of an arrow pair that steps the blue box by 10.</extracomment>
        <translation>Синий, шаг 10</translation>
    </message>
    <message>
        <source>The color as # and two hexadecimal digits each for red, green and blue</source>
        <extracomment>Screen reader description of the code box.</extracomment>
        <translation>Цвет в виде # и двух шестнадцатеричных цифр для красного, зелёного и синего</translation>
    </message>
    <message>
        <source>The long value in hexadecimal: blue, green, red</source>
        <extracomment>Screen reader description of the hexadecimal long value box.</extracomment>
        <translation>Значение long в шестнадцатеричном виде: синий, зелёный, красный</translation>
    </message>
    <message>
        <source>Switches between the compact and the expanded layout</source>
        <extracomment>Screen reader description of the &gt;&gt; / &lt;&lt; button.</extracomment>
        <translation>Переключает между компактным и развёрнутым видом</translation>
    </message>
    <message>
        <source>Chooses the color in the color dialog</source>
        <extracomment>Screen reader description of the Palette button.</extracomment>
        <translation>Выбирает цвет в диалоге выбора цвета</translation>
    </message>
    <message>
        <source>Makes the current color the sample text&apos;s background</source>
        <extracomment>Screen reader description of the Set Bgrd button.</extracomment>
        <translation>Делает текущий цвет фоном образца текста</translation>
    </message>
    <message>
        <source>Makes the current color the sample text&apos;s color</source>
        <extracomment>Screen reader description of the Set Fgd button.</extracomment>
        <translation>Делает текущий цвет цветом образца текста</translation>
    </message>
    <message>
        <source>The HTML code of the sample text&apos;s background color</source>
        <extracomment>Screen reader description of the box under Set Bgrd.</extracomment>
        <translation>HTML-код цвета фона образца текста</translation>
    </message>
    <message>
        <source>The HTML code of the sample text&apos;s color</source>
        <extracomment>Screen reader description of the box under Set Fgd.</extracomment>
        <translation>HTML-код цвета образца текста</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <extracomment>Title of the input box that shows a pasted HTML code for checking.</extracomment>
        <translation>Вставка текста</translation>
    </message>
    <message>
        <source>%1, up</source>
        <extracomment>Screen reader name of an arrow pair&apos;s upper arrow; %1 is the pair&apos;s name (&quot;Red, step 1&quot;).</extracomment>
        <translation>%1, вверх</translation>
    </message>
    <message>
        <source>%1, down</source>
        <extracomment>Screen reader name of an arrow pair&apos;s lower arrow; %1 is the pair&apos;s name (&quot;Red, step 1&quot;).</extracomment>
        <translation>%1, вниз</translation>
    </message>
</context>
<context>
    <name>Loupe</name>
    <message>
        <source>Click picks · Esc cancels
Wheel or +/− zooms</source>
        <extracomment>The eyedropper loupe&apos;s hint, light on dark under the magnified pixels: two lines of about 20 characters, no wider than the pixels (a longer line widens the box).</extracomment>
        <translation>Клик: выбор · Esc: выход
Колесо, +/−: масштаб</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Compose, pick and convert colours</source>
        <extracomment>The one-line summary under the program&apos;s name in a software centre.</extracomment>
        <translation>Составление, выбор и преобразование цветов</translation>
    </message>
    <message>
        <source>Tintora is a small, fast colour utility for web authors and instant messenger users. Compose a colour from its red, green and blue parts by typing them, stepping them with arrow buttons, choosing them in the colour dialog or picking any pixel of the screen with the eyedropper, and see it at once in every form Tintora knows:</source>
        <extracomment>The first paragraph of the software centre&apos;s description; a list of the forms follows it.</extracomment>
        <translation>Tintora — небольшая быстрая утилита для работы с цветом для веб-авторов и пользователей мессенджеров. Составьте цвет из красной, зелёной и синей составляющих: введите их, меняйте по шагу кнопками со стрелками, выберите в диалоге цвета или возьмите пипеткой любой пиксель экрана — и сразу увидите его во всех формах, которые знает Tintora:</translation>
    </message>
    <message>
        <source>as a swatch;</source>
        <extracomment>An item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>как образец;</translation>
    </message>
    <message>
        <source>as an HTML colour code whose digit pairs are drawn in red, green and blue;</source>
        <extracomment>An item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>как код цвета HTML, пары цифр которого нарисованы красным, зелёным и синим;</translation>
    </message>
    <message>
        <source>as the decimal colour value that an instant messenger keeps, and its hexadecimal form.</source>
        <extracomment>The last item of the list of forms that the description&apos;s first paragraph introduces.</extracomment>
        <translation>как десятичное значение цвета, которое хранит мессенджер, и его шестнадцатеричная запись.</translation>
    </message>
    <message>
        <source>The code and the value go to and come from the clipboard, the colour can be tried on a sample text and it can become the desktop background colour. A second window, Chromaset, edits the message colours and font that the messenger keeps for each screen name in its Wine registry.</source>
        <extracomment>The description&apos;s last paragraph. Chromaset is the name of the program&apos;s second window.</extracomment>
        <translation>Код и значение помещаются в буфер обмена и берутся из него, цвет можно примерить на образце текста и сделать цветом фона рабочего стола. Второе окно, Chromaset, изменяет цвета сообщений и шрифт, которые мессенджер хранит для каждого псевдонима в своём реестре Wine.</translation>
    </message>
</context>
<context>
    <name>PickNotice</name>
    <message>
        <source>Copied to the clipboard</source>
        <extracomment>The line under a pick&apos;s desktop notification, whose summary is the color.</extracomment>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Picked from the screen</source>
        <extracomment>The line under a pick&apos;s desktop notification without --copy.</extracomment>
        <translation>Взято с экрана</translation>
    </message>
</context>
</TS>
