<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Read the scales from &lt;file&gt; instead of the first Scale.txt found in the working folder, in ~/.local/share/tonvista or in the system&apos;s data folders.</source>
        <translation>作業フォルダー、~/.local/share/tonvista、システムのデータフォルダーの順に最初に見つかる Scale.txt の代わりに、&lt;file&gt; からスケールを読み込みます。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>With --print, show &lt;cells&gt; cells, 1 to 29 (default 12).</source>
        <translation>--print で表示するセルの数 &lt;cells&gt;、1～29 (既定は 12)。</translation>
    </message>
    <message>
        <source>cells</source>
        <translation>cells</translation>
    </message>
    <message>
        <source>With --print, start the display at &lt;note&gt; (default C).</source>
        <translation>--print で表示を始める音 &lt;note&gt; (既定は C)。</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>Chord symbols or scale requests to print, such as Dm7 or DscDorian.</source>
        <translation>出力するコードネームまたはスケール (例: Dm7、DscDorian)。</translation>
    </message>
    <message>
        <source>[entry...]</source>
        <translation>[entry...]</translation>
    </message>
    <message>
        <source>--catalogue needs the name of a file.</source>
        <translation>--catalogue にはファイル名が必要です。</translation>
    </message>
    <message>
        <source>--length and --low-note go with --print.</source>
        <translation>--length と --low-note は --print と一緒に使います。</translation>
    </message>
    <message>
        <source>--length takes a number from 1 to 29, not &quot;%1&quot;.</source>
        <translation>--length には 1～29 の数を指定してください (&quot;%1&quot; は使えません)。</translation>
    </message>
    <message>
        <source>--low-note takes a note such as C, F# or Bb, not &quot;%1&quot;.</source>
        <translation>--low-note には C、F#、Bb などの音名を指定してください (&quot;%1&quot; は使えません)。</translation>
    </message>
    <message>
        <source>Shows the intervals of chord symbols and scales on a bar of semitone cells: in its window, or as text with --print.</source>
        <translation>コードネームやスケールの音程を半音のセルの列に、ウィンドウに表示するか、--print でテキストとして出力します。</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>標準出力に書き込めません。</translation>
    </message>
    <message>
        <source>--print and --names go one at a time.</source>
        <translation>--print と --names は一度にどちらか一方だけ使えます。</translation>
    </message>
    <message>
        <source>Entries are read only with --print or --names: %1</source>
        <translation>入力は --print か --names のときだけ読み込みます: %1</translation>
    </message>
    <message>
        <source>%1: no name known</source>
        <translation>%1 : コード名は見つかりません</translation>
    </message>
    <message>
        <source>Cannot read standard input.</source>
        <translation>標準入力を読み込めません。</translation>
    </message>
    <message>
        <source>No display could be opened for the window; tonvista --print works without one.</source>
        <translation>ウィンドウを表示するディスプレイを開けません。tonvista --print はディスプレイなしで使えます。</translation>
    </message>
    <message>
        <source>Print the row of each entry instead of opening the window. With no entries, or with - alone, read them from standard input, one per line. Exit 1 when an entry cannot be read.</source>
        <translation>ウィンドウを開かずに、入力ごとの行を出力します。入力の指定がないか - だけのときは、標準入力から 1 行に 1 つずつ読み込みます。読めない入力があれば終了コードは 1 です。</translation>
    </message>
    <message>
        <source>Print the other names of each entry, as F2 writes them into the log, instead of opening the window. With no entries, or with - alone, read them from standard input, one per line.</source>
        <translation>ウィンドウを開かずに、入力ごとの別のコード名を F2 が履歴に書くとおりに出力します。入力の指定がないか - だけのときは、標準入力から 1 行に 1 つずつ読み込みます。</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>引数 %1</translation>
    </message>
    <message>
        <source>start with the root note, A to G</source>
        <translation>1文字目はA～Zにしてください</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>A to G</source>
        <translation>A～G</translation>
    </message>
    <message>
        <source>Type the root, then the chord: Dm7, Ab(9,#11), Abm/G7; a scale after &quot;sc&quot; (DscDorian); or notes with commas (C,E,G).</source>
        <translation>ルート音に続けてコード名を入力します: Dm7、Ab(9,#11)、Abm/G7。&quot;sc&quot; に続けてスケール (DscDorian)、コンマで区切って音の並び (C,E,G) も入力できます。</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>入力の補正</translation>
    </message>
    <message>
        <source>The root and the bass after &quot;/&quot; become capitals, &quot;B&quot; and &quot;3&quot; right after a note letter become &quot;b&quot; and &quot;#&quot;, &quot;on&quot; becomes &quot;/&quot; (&quot;c on e&quot; gives &quot;C / E&quot;), and a scale&apos;s name and every note of a list begin with a capital.</source>
        <translation>ルートと &quot;/&quot; の後のベースは大文字に、音名のすぐ後の &quot;B&quot; と &quot;3&quot; は &quot;b&quot; と &quot;#&quot; に、&quot;on&quot; は &quot;/&quot; になります (&quot;c on e&quot; は &quot;C / E&quot;)。スケール名と音の並びの各音も大文字で始まります。</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>↑ / ↓</translation>
    </message>
    <message>
        <source>Move the root a semitone up or down (Dm7: D#m7, C#m7), or every note of a note list.</source>
        <translation>ルートを半音上げる・下げる (Dm7: D#m7、C#m7)。音の並びではすべての音を動かします。</translation>
    </message>
    <message>
        <source>Shift+Up / Shift+Down</source>
        <translation>Shift+↑ / Shift+↓</translation>
    </message>
    <message>
        <source>Transpose the whole entry a semitone: the root, the bass and the chord under the slash (D/F#: Eb/G), spelled in the new root&apos;s key.</source>
        <translation>入力全体を半音移調します: ルート、ベース、スラッシュの下のコード (D/F#: Eb/G)。新しいルートの調の書き方で綴ります。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Empty the field.</source>
        <translation>入力欄を空にします。</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last change to the field, Delete included.</source>
        <translation>入力欄の直前の変更を取り消します (Delete も含む)。</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Copy the field&apos;s text and its row into the history log and go to the other field.</source>
        <translation>入力欄の文字列と行を履歴に書き写し、もう一方の入力欄に移ります。</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Write the field&apos;s other names into the history log.</source>
        <translation>入力欄の別名を履歴に書き込みます。</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>In the first field: hide the history log, or show it again.</source>
        <translation>1 つ目の入力欄で: 履歴を隠す・再び表示します。</translation>
    </message>
    <message>
        <source>F4 / Shift+F4</source>
        <translation>F4 / Shift+F4</translation>
    </message>
    <message>
        <source>Put the next or the previous scale that fits the field into the other field; in a field that holds a scale, a chord that fits it.</source>
        <translation>入力欄に合う次・前のスケールをもう一方の入力欄に入れます。スケールの入力欄では、そのスケールに合うコードを入れます。</translation>
    </message>
    <message>
        <source>F5 / Shift+F5</source>
        <translation>F5 / Shift+F5</translation>
    </message>
    <message>
        <source>Play the field&apos;s row as a chord, or its notes one after another.</source>
        <translation>入力欄の行を和音で、または 1 音ずつ順に鳴らします。</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Play the first field&apos;s chord and then the second&apos;s.</source>
        <translation>1 つ目の入力欄のコード、続けて 2 つ目のコードを鳴らします。</translation>
    </message>
    <message>
        <source>PageUp / PageDown</source>
        <translation>PageUp / PageDown</translation>
    </message>
    <message>
        <source>In a field: start the display a semitone higher or lower (the slider to the right of Length of Bar).</source>
        <translation>入力欄で: 表示の始まりを半音高く・低くします (Length of Bar の右のスライダー)。</translation>
    </message>
    <message>
        <source>Ctrl+PageUp / Ctrl+PageDown</source>
        <translation>Ctrl+PageUp / Ctrl+PageDown</translation>
    </message>
    <message>
        <source>In a field: show one cell more or one cell fewer (Length of Bar).</source>
        <translation>入力欄で: 表示するマスを 1 つ増やす・減らします (Length of Bar)。</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Tonvista.</source>
        <translation>Tonvista を終了します。</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close this help.</source>
        <translation>このヘルプを閉じます。</translation>
    </message>
    <message>
        <source>Tonvista - Keys</source>
        <translation>Tonvista - キー一覧</translation>
    </message>
    <message>
        <source>Go to the next field, to the keyboard strip under the bar, or to the history log.</source>
        <translation>次の入力欄、バーの下の鍵盤、履歴の順に移ります。</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>In a field: sound the notes that come in from a MIDI keyboard through the synthesizer, or stop sounding them (off at first: a keyboard has its own sound).</source>
        <translation>入力欄で: MIDIキーボードから入ってくる音をシンセサイザーで鳴らすか、鳴らすのをやめます (初めはオフ: キーボードには自前の音があります)。</translation>
    </message>
    <message>
        <source>Left / Right</source>
        <translation>← / →</translation>
    </message>
    <message>
        <source>On the keyboard strip: pick the key to the left or to the right.</source>
        <translation>鍵盤で: 左・右の鍵を選びます。</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>On the keyboard strip: pick the first key or the last.</source>
        <translation>鍵盤で: 最初の鍵・最後の鍵を選びます。</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>On the keyboard strip: put the picked key&apos;s note into the note list of the field last used, or take it out again.</source>
        <translation>鍵盤で: 選んだ鍵の音を最後に使った入力欄の音の並びに加えるか、そこから外します。</translation>
    </message>
    <message>
        <source>On the keyboard strip: go back to the field.</source>
        <translation>鍵盤で: 入力欄に戻ります。</translation>
    </message>
    <message>
        <source>Click on a key</source>
        <translation>鍵のクリック</translation>
    </message>
    <message>
        <source>On the keyboard strip: put the key&apos;s note into the note list of the field last used, or take it out again, and sound it.</source>
        <translation>鍵盤で: その鍵の音を最後に使った入力欄の音の並びに加えるか、そこから外し、その音を鳴らします。</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Tonvista - [Tip] Up and Down move the root by a semitone</source>
        <translation>Tonvista - [ヒント]方向キー↑↓でルートを半音間隔で調整できます</translation>
    </message>
    <message>
        <source>Tonvista - [Tip] For a scale, type &quot;sc&quot; after the root, e.g. Dsc</source>
        <translation>Tonvista - [ヒント]スケールを入力するにはルートに続けて&quot;sc&quot;と入力 例)Dsc</translation>
    </message>
    <message>
        <source>Tonvista - [Example] DscDorian  ...shows the D Dorian scale</source>
        <translation>Tonvista - [例]DscDorian  ...Dドリアンスケールを表示</translation>
    </message>
    <message>
        <source>Tonvista - [Tip] Use &quot;/&quot; for on-chords and slash chords</source>
        <translation>Tonvista - [ヒント]onコード、分数コードの入力には&quot;/&quot;を使う</translation>
    </message>
    <message>
        <source>Tonvista - [Tip] Scales take a slash bass too, e.g. EscDorian/Bb</source>
        <translation>Tonvista - [ヒント]スケールにも分数コードは使えます&#x3000;例) EscDorian/Bb</translation>
    </message>
    <message>
        <source>Tonvista - [Tip] Special chords such as omit and sus4 work too</source>
        <translation>Tonvista - [ヒント]オミットやsus4等の特殊なコードも使えます</translation>
    </message>
    <message>
        <source>Tonvista - [Example] Csus4, Dsus4omit5...etc</source>
        <translation>Tonvista - [例]Csus4 、Dsus4omit5...etc</translation>
    </message>
    <message>
        <source>Tonvista - [Tip] 9th, add9, add9th, 9, (9)... write the ninth any way you like</source>
        <translation>Tonvista - [ヒント]9th、add9、add9th、9、(9)...どの書き方も可能</translation>
    </message>
    <message>
        <source>Tonvista - [Note] Only the 9th, 11th and 13th tension families are understood</source>
        <translation>Tonvista - [注意]対応しているテンションは9th 11th 13thの3系統のみです</translation>
    </message>
    <message>
        <source>Tonvista - [Note] Old spellings such as 2nd, 10th and 12th are not understood</source>
        <translation>Tonvista - [注意]2nd 10th&#x3000;12thなど、古い書法には未対応です</translation>
    </message>
    <message>
        <source>Tonvista - Even complex chords such as mM7(b5,#9,b13)omit1/C are recognised</source>
        <translation>Tonvista - mM7(b5,#9,b13)omit1/C 等、複雑なコードも判別できます</translation>
    </message>
    <message>
        <source>Tonvista - [Tip] Add scales of your own to Scale.txt</source>
        <translation>Tonvista - [ヒント]Scale.txtにオリジナルのスケールを追加して使うことができます</translation>
    </message>
    <message>
        <source>Tonvista - [Tip] Upper-structure triads work too, e.g. Abm/G7</source>
        <translation>Tonvista - [ヒント]アッパーストラクチャートライアドにも対応 例)Abm/G7</translation>
    </message>
</context>
<context>
    <name>KeyboardStrip</name>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Keys %1 to %2.</source>
        <translation>%1から%2までの鍵盤。</translation>
    </message>
    <message>
        <source>Lit for both chords: %1.</source>
        <translation>両方のコードで点灯:%1。</translation>
    </message>
    <message>
        <source>Lit for the first chord: %1.</source>
        <translation>1つ目のコードで点灯:%1。</translation>
    </message>
    <message>
        <source>Lit for the second chord: %1.</source>
        <translation>2つ目のコードで点灯:%1。</translation>
    </message>
    <message>
        <source>Held: %1.</source>
        <translation>押されている鍵:%1。</translation>
    </message>
    <message>
        <source>Picked: %1.</source>
        <translation>選択中の鍵:%1。</translation>
    </message>
</context>
<context>
    <name>ListTexts</name>
    <message>
        <source>, </source>
        <comment>between the notes of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>MidiKeys</name>
    <message>
        <source>Tonvista - Notes from the MIDI keyboard sound through the synthesizer (F7: off)</source>
        <translation>Tonvista - MIDIキーボードの音をシンセサイザーで鳴らします (F7: オフ)</translation>
    </message>
    <message>
        <source>Tonvista - Notes from the MIDI keyboard are not sounded here (F7: on)</source>
        <translation>Tonvista - MIDIキーボードの音はここでは鳴らしません (F7: オン)</translation>
    </message>
    <message>
        <source>No MIDI input</source>
        <translation>MIDI入力なし</translation>
    </message>
    <message>
        <source>MIDI: %1</source>
        <translation>MIDI: %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>不明なオプション: %1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後に値がありません。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後に不要な値があります。</translation>
    </message>
</context>
<context>
    <name>ReadingTexts</name>
    <message>
        <source>Tonvista - %1 read as %2: %3</source>
        <translation>Tonvista - %1 は %2 と読みます: %3</translation>
    </message>
    <message>
        <source>%1; with its seventh: %2</source>
        <translation>%1。7度を加えると %2</translation>
    </message>
    <message>
        <source>%1; the dominant ninth is %2</source>
        <translation>%1。属九の和音は %2</translation>
    </message>
    <message>
        <source>%1; the dominant eleventh is %2</source>
        <translation>%1。属十一の和音は %2</translation>
    </message>
    <message>
        <source>%1; the dominant thirteenth is %2</source>
        <translation>%1。属十三の和音は %2</translation>
    </message>
    <message>
        <source>%1; the diminished triad is %2</source>
        <translation>%1。減三和音は %2</translation>
    </message>
    <message>
        <source>Tonvista - Only the first %1 characters were kept</source>
        <translation>Tonvista - 先頭の%1文字だけを残しました</translation>
    </message>
</context>
<context>
    <name>RowMarker</name>
    <message>
        <source>In both chords: %1.</source>
        <translation>両方のコードにある音: %1。</translation>
    </message>
    <message>
        <source>Only in the first chord: %1.</source>
        <translation>1つ目のコードだけにある音: %1。</translation>
    </message>
    <message>
        <source>Only in the second chord: %1.</source>
        <translation>2つ目のコードだけにある音: %1。</translation>
    </message>
    <message>
        <source>Nothing in common with the second chord.</source>
        <translation>2つ目のコードとの共通音はありません。</translation>
    </message>
    <message>
        <source>Nothing in common with the first chord.</source>
        <translation>1つ目のコードとの共通音はありません。</translation>
    </message>
    <message>
        <source>Common with the second chord: %1.</source>
        <translation>2つ目のコードとの共通音: %1。</translation>
    </message>
    <message>
        <source>Common with the first chord: %1.</source>
        <translation>1つ目のコードとの共通音: %1。</translation>
    </message>
    <message>
        <source>Clashes: %1.</source>
        <translation>ぶつかる音: %1。</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Tonvista - Opening the sound output...</source>
        <translation>Tonvista - 音の出力を準備しています…</translation>
    </message>
    <message>
        <source>Tonvista - Can&apos;t play: the sample set %1 is missing</source>
        <translation>Tonvista - 音を出せません: 音色ファイル %1 がありません</translation>
    </message>
    <message>
        <source>Tonvista - Can&apos;t play: the sound server does not answer</source>
        <translation>Tonvista - 音を出せません: サウンドサーバーが応答しません</translation>
    </message>
    <message>
        <source>Tonvista - Can&apos;t play: no sound server</source>
        <translation>Tonvista - 音を出せません: サウンドサーバーがありません</translation>
    </message>
    <message>
        <source>Tonvista - Can&apos;t play: the synthesizer cannot be loaded</source>
        <translation>Tonvista - 音を出せません: シンセサイザーを読み込めません</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Tonvista - Type the scale&apos;s name after sc, e.g. DscDorian</source>
        <translation>Tonvista - scに続けてスケール名を入力 [例]DscDorian</translation>
    </message>
    <message>
        <source>Tonvista - [Error] Unknown scale: see Scale.txt</source>
        <translation>Tonvista - [エラー]未定義のスケールです Scale.txt参照</translation>
    </message>
    <message>
        <source>Tonvista - Scale: %1</source>
        <translation>Tonvista - スケール名 : %1</translation>
    </message>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>ファイル %1 は開けません.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>フォルダーで、ファイルではありません。</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>名前付きパイプで、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>デバイスで、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>ソケットで、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>It is larger than 64 MiB.</source>
        <translation>64 MiB を超えています。</translation>
    </message>
    <message>
        <source>Tonvista - [Error] Start with the root note, A to G</source>
        <translation>Tonvista - [Error]1文字目はA～Zにしてください</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist.</source>
        <translation>存在しないファイルへのリンクです。</translation>
    </message>
    <message>
        <source>It is a link that leads back to itself.</source>
        <translation>自分自身に戻るリンクです。</translation>
    </message>
    <message>
        <source>Looked for Scale.txt in these folders, in order:</source>
        <translation>Scale.txt を次のフォルダーの順に探しました:</translation>
    </message>
    <message>
        <source>Tonvista goes on without scales: chords show as ever, scale requests and F4 need the catalogue.</source>
        <translation>Tonvista はスケールなしで続けます。コードはいつもどおり表示されますが、スケールの入力と F4 にはスケール一覧が必要です。</translation>
    </message>
    <message>
        <source>Tonvista - [Error] No scale catalogue is loaded: Scale.txt could not be read at start-up</source>
        <translation>Tonvista - [エラー]スケール一覧が読み込まれていません 起動時にScale.txtを読めませんでした</translation>
    </message>
    <message>
        <source>Tonvista - [Error] %1, line %2: the line under a scale&apos;s name is not a row of 12 cells</source>
        <translation>Tonvista - [エラー]%1 の %2 行目: スケール名の次の行が12マスの行ではありません</translation>
    </message>
    <message>
        <source>Tonvista - [Error] %1, lines %2: the lines under these scales&apos; names are not rows of 12 cells</source>
        <translation>Tonvista - [エラー]%1 の %2 行目: スケール名の次の行が12マスの行ではありません</translation>
    </message>
    <message>
        <source>%1: line %2: the line under a scale&apos;s name is not a row of 12 cells</source>
        <translation>%1: %2 行目: スケール名の次の行が12マスの行ではありません</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tonvista - Type the root note, A to G</source>
        <translation>Tonvista - A～Zキーでルート音を入力してください</translation>
    </message>
    <message>
        <source>Tonvista - Type the chord after the root, e.g. Dm7 Ab(9,#11)</source>
        <translation>Tonvista - ルートに続けてコード名を入力 例)Dm7 Ab(9,#11)</translation>
    </message>
    <message>
        <source>Tonvista - Type the chord after the root, e.g. Dm7 AbM7(9,#11)</source>
        <translation>Tonvista - ルートに続けてコード名を入力 例)Dm7 AbM7(9,#11)</translation>
    </message>
    <message>
        <source>Tonvista - Change the length of the bar</source>
        <translation>Tonvista - バーの長さの変更</translation>
    </message>
    <message>
        <source>Tonvista - Shift the displayed range left or right</source>
        <translation>Tonvista - 表示音域を左右にずらす</translation>
    </message>
    <message>
        <source>1 cell</source>
        <translation>1 マス</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 マス</translation>
    </message>
    <message>
        <source>Length of Bar: %1</source>
        <translation>バーの長さ: %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>Lowest note: %1</source>
        <translation>最低音: %1</translation>
    </message>
</context>
<context>
    <name>TheoryKeys</name>
    <message>
        <source>Tonvista - No chord name known for these notes</source>
        <translation>Tonvista - この構成音に当てはまるコード名は見つかりません</translation>
    </message>
    <message>
        <source>Tonvista - These notes make %1</source>
        <translation>Tonvista - 構成音のコード名 : %1</translation>
    </message>
    <message>
        <source>%1: no other name known</source>
        <translation>%1 : 別のコード名は見つかりません</translation>
    </message>
    <message>
        <source>Tonvista - No chord of the vocabulary fits %1</source>
        <translation>Tonvista - %1 に合うコードは見つかりません</translation>
    </message>
    <message>
        <source>Tonvista - No scale in Scale.txt sounds every note of %1</source>
        <translation>Tonvista - %1 の構成音をすべて含むスケールはScale.txtにありません</translation>
    </message>
    <message>
        <source>Tonvista - Chord that fits the scale: %1  (%2/%3)</source>
        <translation>Tonvista - スケールに合うコード : %1  (%2/%3)</translation>
    </message>
    <message>
        <source>%1  (fitting scale %2/%3)</source>
        <translation>%1  (合うスケール %2/%3)</translation>
    </message>
</context>
<context>
    <name>WindowLibrary</name>
    <message>
        <source>The window&apos;s library could not be loaded: %1</source>
        <translation>ウィンドウのライブラリを読み込めません: %1</translation>
    </message>
</context>
</TS>
