// The usage hints that the caption walks through, one every seven seconds, while the user types.
#pragma once

#include <QStringView>

// Shown in this order; the last stays in the caption when the rotation ends.
inline constexpr QStringView HintCaptions[] = {
    u"Tonvista - [ヒント]方向キー↑↓でルートを半音間隔で調整できます",
    u"Tonvista - [ヒント]スケールを入力するにはルートに続けて\"sc\"と入力 例)Dsc",
    u"Tonvista - [例]DscDorian  ...Dドリアンスケールを表示",
    u"Tonvista - [ヒント]onコード、分数コードの入力には\"/\"を使う",
    u"Tonvista - [ヒント]スケールにも分数コードは使えます　例) EscDorian/Bb",
    u"Tonvista - [ヒント]オミットやsus4等の特殊なコードも使えます",
    u"Tonvista - [例]Csus4 、Dsus4omit5...etc",
    u"Tonvista - [ヒント]9th、add9、add9th、9、(9)...どの書き方も可能",
    u"Tonvista - [注意]対応しているテンションは9th 11th 13thの3系統のみです",
    u"Tonvista - [注意]2nd 10th　12thなど、古い書法には未対応です",
    u"Tonvista - mM7(b5,#9,b13)omit1/C 等、複雑なコードも判別できます",
    u"Tonvista - [ヒント]Scale.txtにオリジナルのスケールを追加して使うことができます",
    u"Tonvista - [ヒント]アッパーストラクチャートライアドにも対応 例)Abm/G7",
};
