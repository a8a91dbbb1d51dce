// The usage hints that the caption walks through, one every seven seconds, while the user types.
#pragma once

#include <cstddef>
#include <iterator>

#include <QCoreApplication>
#include <QString>

// Shown in this order; the last stays in the caption when the rotation ends. Written in English and
// shown in the user's language through HintCaption.
// clang-format off
inline constexpr const char* HintCaptions[] = {
    QT_TRANSLATE_NOOP("Hints", "Tonvista - [Tip] Up and Down move the root by a semitone"),
    QT_TRANSLATE_NOOP("Hints", "Tonvista - [Tip] For a scale, type \"sc\" after the root, e.g. Dsc"),
    QT_TRANSLATE_NOOP("Hints", "Tonvista - [Example] DscDorian  ...shows the D Dorian scale"),
    QT_TRANSLATE_NOOP("Hints", "Tonvista - [Tip] Use \"/\" for on-chords and slash chords"),
    QT_TRANSLATE_NOOP("Hints", "Tonvista - [Tip] Scales take a slash bass too, e.g. EscDorian/Bb"),
    QT_TRANSLATE_NOOP("Hints", "Tonvista - [Tip] Special chords such as omit and sus4 work too"),
    QT_TRANSLATE_NOOP("Hints", "Tonvista - [Example] Csus4, Dsus4omit5...etc"),
    QT_TRANSLATE_NOOP("Hints", "Tonvista - [Tip] 9th, add9, add9th, 9, (9)... write the ninth any way you like"),
    QT_TRANSLATE_NOOP("Hints", "Tonvista - [Note] Only the 9th, 11th and 13th tension families are understood"),
    QT_TRANSLATE_NOOP("Hints", "Tonvista - [Note] Old spellings such as 2nd, 10th and 12th are not understood"),
    QT_TRANSLATE_NOOP("Hints", "Tonvista - Even complex chords such as mM7(b5,#9,b13)omit1/C are recognised"),
    QT_TRANSLATE_NOOP("Hints", "Tonvista - [Tip] Add scales of your own to Scale.txt"),
    QT_TRANSLATE_NOOP("Hints", "Tonvista - [Tip] Upper-structure triads work too, e.g. Abm/G7"),
};
// clang-format on

inline constexpr std::size_t HintCount = std::size(HintCaptions);

// HintCaption(0) == "Tonvista - [Tip] Up and Down move the root by a semitone" in English.
inline QString HintCaption(std::size_t index) { return QCoreApplication::translate("Hints", HintCaptions[index]); }
