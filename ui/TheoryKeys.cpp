#include "ui/TheoryKeys.h"

#include <string>
#include <vector>

#include <QLineEdit>

#include "engine/Evaluation.h"
#include "engine/Theory.h"
#include "text/EngineText.h"
#include "text/StatusTexts.h"
#include "ui/EntryField.h"
#include "ui/Unit1.h"

using namespace tonvista;

TheoryKeys::TheoryKeys(const TForm1& window, std::array<QLineEdit*, 2> fields, QObject* parent)
    : QObject(parent), window_(window), fields_(fields)
{
}

void TheoryKeys::KeyDown(int field, int key, Qt::KeyboardModifiers modifiers)
{
    switch (VirtualKey(key)) {
    case VirtualKey::F2:
        LogOtherNames(field);
        break;
    case VirtualKey::F4:
        // Without a catalogue there is no scale to fit, nor one to offer chords for.
        if (!window_.CatalogueLoaded())
            emit status(StatusTexts::NoCatalogue());
        else
            PutNextFitting(field, modifiers.testFlag(Qt::ShiftModifier) ? -1 : +1);
        break;
    default:
        break;
    }
}

// A note list says in the caption what it makes, since its text names no chord.
void TheoryKeys::RowsChanged(int field)
{
    if (field == TForm1::NoField)
        return;
    const FieldEntry& entry = window_.EntryOf(field);
    if (!entry.IsEntry() || entry.Parts().notes.empty())
        return;
    const std::vector<std::string> names = OtherNames(window_.Catalogue(), entry.Text());
    emit status(names.empty() ? tr("Tonvista - No chord name known for these notes")
                              : tr("Tonvista - These notes make %1").arg(Q(names.front())));
}

// "C6 = Am7/C": the field's text and every other name of what it sounds, best first.
void TheoryKeys::LogOtherNames(int field)
{
    const FieldEntry& entry = window_.EntryOf(field);
    if (!entry.IsEntry())
        return;
    const QString text = fields_[field]->text();
    QStringList names;
    for (const std::string& name : OtherNames(window_.Catalogue(), entry.Text()))
        names.append(Q(name));
    emit logLine(names.isEmpty() ? tr("%1: no other name known").arg(text)
                                 : text + QStringLiteral(" = ") + names.join(QStringLiteral(", ")));
}

// The other field gets the fitting scale (under a scale: the fitting chord) after the one it holds,
// or the first when it holds none of them; step -1 goes the other way. Both ends wrap.
void TheoryKeys::PutNextFitting(int field, int step)
{
    const FieldEntry& entry = window_.EntryOf(field);
    if (!entry.IsEntry())
        return;
    const QString text = fields_[field]->text();
    const ScaleCatalogue& catalogue = window_.Catalogue();
    const bool underScale = entry.Parts().scale;
    const std::vector<std::string> fitting =
        underScale ? FittingChords(catalogue, entry.Text()) : FittingScales(catalogue, entry.Text());
    if (fitting.empty()) {
        emit status(underScale ? tr("Tonvista - No chord of the vocabulary fits %1").arg(text)
                               : tr("Tonvista - No scale in Scale.txt sounds every note of %1").arg(text));
        return;
    }

    QLineEdit* const other = fields_[1 - field];
    const int count = int(fitting.size());
    int at = -1;
    for (int i = 0; i < count && at < 0; ++i)
        if (Q(fitting[std::size_t(i)]) == other->text())
            at = i;
    const int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    const std::string& chosen = fitting[std::size_t(next)];
    if (other->text() != Q(chosen))
        other->setText(Q(chosen));

    if (underScale) {
        emit status(
            tr("Tonvista - Chord that fits the scale: %1  (%2/%3)").arg(Q(chosen)).arg(next + 1).arg(count));
        return;
    }
    // The scale's name line, as its look-up words it, with its place among the scales that fit.
    const UnwordedEvaluation scale = EvaluateChordTextUnworded(catalogue, chosen);
    const QString name =
        scale.statuses.empty() ? Q(chosen) : StatusTexts::Scale(catalogue, scale.statuses.back());
    emit status(tr("%1  (fitting scale %2/%3)").arg(name).arg(next + 1).arg(count));
}
