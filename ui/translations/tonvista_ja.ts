<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <source>Tonvista - [Error] Start with the root note, A to G</source>
        <translation>Tonvista - [Error]1文字目はA～Zにしてください</translation>
    </message>
    <message>
        <source>Tonvista - Change the length of the bar</source>
        <translation>Tonvista - バーの長さの変更</translation>
    </message>
    <message>
        <source>Tonvista - Shift the displayed range left or right</source>
        <translation>Tonvista - 表示音域を左右にずらす</translation>
    </message>
</context>
</TS>
