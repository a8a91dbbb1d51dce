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
        case VirtualKey::F2: LogOtherNames(field); break;
        case VirtualKey::F4:
            // Without a catalogue there is no scale to fit, nor one to offer chords for.
            if (!window_.CatalogueLoaded())
                emit status(StatusTexts::NoCatalogue());
            else
                PutNextFitting(field, modifiers.testFlag(Qt::ShiftModifier) ? -1 : +1);
            break;
        default: break;
    }
}

// A note list says in the caption what it makes, since its text names no chord.
void TheoryKeys::RowsChanged(int field)
{
    if (field == TForm1::NoField) return;
    const FieldEntry& entry = window_.EntryOf(field);
    if (!entry.IsEntry() || entry.Parts().notes.empty()) return;
    const std::vector<std::string> names = OtherNames(window_.Catalogue(), entry.Text());
    emit status(names.empty() ? tr("Tonvista - No chord name known for these notes")
                              : tr("Tonvista - These notes make %1").arg(Q(names.front())));
}

// "C6 = Am7/C": the field's text and every other name of what it sounds, best first.
void TheoryKeys::LogOtherNames(int field)
{
    const FieldEntry& entry = window_.EntryOf(field);
    if (!entry.IsEntry()) return;
    const QString text = fields_[field]->text();
    QStringList names;
    for (const std::string& name : OtherNames(window_.Catalogue(), entry.Text())) names.append(Q(name));
    emit logLine(names.isEmpty() ? tr("%1: no other name known").arg(text)
                                 : text + QStringLiteral(" = ") + names.join(QStringLiteral(", ")));
}

namespace {

// The place after at (before it for step -1) among count, both ends wrapping; the first (the last)
// where at is -1, none of them.
int Step(int at, int step, int count)
{
    if (at < 0) return step > 0 ? 0 : count - 1;
    return ((at + step) % count + count) % count;
}

}  // namespace

// The other field gets the fitting scale (under a scale: the fitting chord) after the one it holds,
// or the first when it holds none of them; step -1 goes the other way. Both ends wrap.
void TheoryKeys::PutNextFitting(int field, int step)
{
    const FieldEntry& entry = window_.EntryOf(field);
    if (!entry.IsEntry()) return;
    const QString text = fields_[field]->text();
    const ScaleCatalogue& catalogue = window_.Catalogue();
    const bool underScale = entry.Parts().scale;
    QLineEdit* const other = fields_[1 - field];
    if (underScale) {
        const std::vector<std::string> fitting = FittingChords(catalogue, entry.Text());
        if (fitting.empty()) {
            emit status(tr("Tonvista - No chord of the vocabulary fits %1").arg(text));
            return;
        }
        const int count = int(fitting.size());
        int at = -1;
        for (int i = 0; i < count && at < 0; ++i)
            if (Q(fitting[std::size_t(i)]) == other->text()) at = i;
        const int next = Step(at, step, count);
        const QString chosen = Q(fitting[std::size_t(next)]);
        if (other->text() != chosen) other->setText(chosen);
        emit status(tr("Tonvista - Chord that fits the scale: %1  (%2/%3)").arg(chosen).arg(next + 1).arg(count));
        return;
    }

    // Where thousands of scales fit, only the one shown is written out.
    const FittingScaleList fitting = FittingScalesListed(catalogue, entry.Text());
    if (fitting.Count() == 0) {
        emit status(tr("Tonvista - No scale in Scale.txt sounds every note of %1").arg(text));
        return;
    }
    const int count = int(fitting.Count());
    const int next = Step(int(fitting.Find(S(other->text()))), step, count);
    const std::string chosen = fitting.Request(std::size_t(next));
    if (other->text() != Q(chosen)) other->setText(Q(chosen));

    // The scale's name line, as its look-up words it, with its place among the scales that fit.
    const UnwordedEvaluation scale = EvaluateChordTextUnworded(catalogue, chosen);
    const QString name = scale.statuses.empty() ? Q(chosen) : StatusTexts::Scale(catalogue, scale.statuses.back());
    emit status(tr("%1  (fitting scale %2/%3)").arg(name).arg(next + 1).arg(count));
}
