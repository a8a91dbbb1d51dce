#include "ui/RowMarker.h"

#include <string>
#include <utility>
#include <vector>

#include <QStringList>

#include "engine/KeyNames.h"
#include "engine/RowMarks.h"
#include "text/ListTexts.h"
#include "ui/RowLabel.h"

using namespace tonvista;

namespace {

using Names = std::array<std::string, CellCount>;

void SetDescription(RowLabel* label, const QString& description)
{
    if (label->accessibleDescription() != description) label->setAccessibleDescription(description);
}

}  // namespace

RowMarker::RowMarker(const std::array<RowLabel*, 3>& labels) : labels_(labels) {}

void RowMarker::Update(const std::array<std::string_view, 2>& rows, const std::array<Entry, 2>& entries,
                       std::string_view lowNote, int barLength)
{
    // The mode guide of a bare "sc" is a map of the church modes, no scale to play over a chord.
    const auto isScale = [](const Entry& entry) { return entry.scale && !entry.modeGuide; };
    const RowMarks marks = MarkRows({rows[0], isScale(entries[0])}, {rows[1], isScale(entries[1])});
    for (int i = 0; i < 3; ++i) labels_[i]->SetMarks(WindowMarks(marks[i], lowNote, barLength));

    // The note-name row's black keys that a field sounds read as that field spells the note; where
    // both fields sound one, as the first field spells it, the name the description below gives it.
    std::vector<QString> keyNames;
    for (const std::string& name : BlackKeyNames({rows[0], entries[0]}, {rows[1], entries[1]}, lowNote, barLength))
        keyNames.push_back(QString::fromStdString(name));
    labels_[0]->SetCellNames(std::move(keyNames));

    // An upper structure's tones are counted from the chord under it, as its row names them.
    const auto reference = [](const Entry& entry) {
        return entry.lower.empty() ? entry.root : SplitChord(entry.lower).root;
    };
    Names names[2];
    for (int f = 0; f < 2; ++f) names[f] = SpellNotes(rows[f], reference(entries[f]), entries[f].bass);

    // The note-name row reads upward from C, as a keyboard does; an entry row from the note it is
    // counted from, as a musician names a chord's tones.
    QStringList keys;
    if (const auto both = MarkedNotes(marks[0], CellMark::Both, names[0], 0); !both.empty())
        keys.append(tr("In both chords: %1.").arg(ListTexts::Notes(both)));
    if (const auto only = MarkedNotes(marks[0], CellMark::First, names[0], 0); !only.empty())
        keys.append(tr("Only in the first chord: %1.").arg(ListTexts::Notes(only)));
    if (const auto only = MarkedNotes(marks[0], CellMark::Second, names[1], 0); !only.empty())
        keys.append(tr("Only in the second chord: %1.").arg(ListTexts::Notes(only)));
    SetDescription(labels_[0], ListTexts::Sentences(keys));

    const bool bothSound = Sounds(rows[0]) && Sounds(rows[1]);
    for (int f = 0; f < 2; ++f) {
        QStringList words;
        if (bothSound) {
            const PitchClass from = NoteIndex(reference(entries[f]));
            const auto common = MarkedNotes(marks[f + 1], CellMark::Common, names[f], from);
            if (common.empty())
                words.append(f == 0 ? tr("Nothing in common with the second chord.")
                                    : tr("Nothing in common with the first chord."));
            else
                words.append((f == 0 ? tr("Common with the second chord: %1.") : tr("Common with the first chord: %1."))
                                 .arg(ListTexts::Notes(common)));
            if (const auto clashes = MarkedNotes(marks[f + 1], CellMark::Clash, names[f], from); !clashes.empty())
                words.append(tr("Clashes: %1.").arg(ListTexts::Notes(clashes)));
        }
        SetDescription(labels_[f + 1], ListTexts::Sentences(words));
    }
}
