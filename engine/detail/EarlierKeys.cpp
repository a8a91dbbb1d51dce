#include "engine/detail/EarlierKeys.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>

namespace tonvista::detail {
namespace {

// The keys are read into a tree of their beginnings, and the text is walked through it once, as a
// dictionary matcher walks it: at each character the walk stands at the longest end of the text read
// so far that begins some key, and a failure link leads from each beginning to the longest of its
// own ends that begins a key too. Every beginning that ends at a place is on the failure links of
// where the walk stands there; a beginning is marked when it is first met, and a key whose beginning
// is its whole self was met before its own last character exactly when it stands earlier.
//
// A key's characters after its last shared beginning are held once, one after another: the node
// after one of them is the next number, so a long key costs six bytes a character and no table.

using Node = std::uint32_t;  // 0 is the root, the empty beginning
constexpr Node kRoot = 0;

class Bits {
public:
    void Resize(std::size_t count) { words_.assign((count + 63) / 64, 0); }
    bool operator[](std::size_t i) const { return (words_[i / 64] >> (i % 64) & 1) != 0; }
    void Set(std::size_t i) { words_[i / 64] |= std::uint64_t{1} << (i % 64); }

private:
    std::vector<std::uint64_t> words_;
};

// The branches of the tree that do not go on to the next number: one at most for each key. A slot
// holds both halves, so that a look-up waits for memory once.
class Branches {
public:
    Node Find(Node from, unsigned char c) const
    {
        if (slots_.empty()) return kRoot;
        const std::uint64_t key = Key(from, c);
        for (std::size_t slot = Slot(key);; slot = (slot + 1) & (slots_.size() - 1)) {
            if (slots_[slot].key == key) return slots_[slot].node;
            if (slots_[slot].key == 0) return kRoot;
        }
    }

    void Add(Node from, unsigned char c, Node to)
    {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        Put(Key(from, c), to);
        ++count_;
    }

private:
    struct SlotOf {
        std::uint64_t key;  // 0 for none
        Node node;
    };
    static std::uint64_t Key(Node from, unsigned char c) { return std::uint64_t{from} << 8 | c; }  // never 0
    std::size_t Slot(std::uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & (slots_.size() - 1);
    }
    void Put(std::uint64_t key, Node to)
    {
        std::size_t slot = Slot(key);
        while (slots_[slot].key != 0) slot = (slot + 1) & (slots_.size() - 1);
        slots_[slot] = {key, to};
    }
    void Grow()
    {
        std::vector<SlotOf> old = std::move(slots_);
        slots_.assign(std::max<std::size_t>(64, 2 * old.size()), SlotOf{0, kRoot});
        for (const SlotOf& slot : old)
            if (slot.key != 0) Put(slot.key, slot.node);
    }

    std::vector<SlotOf> slots_;
    std::size_t count_ = 0;
};

// The nodes that one key added: its characters from depth on, at text[at + depth - 1] onwards,
// hanging from parent.
struct Run {
    Node first;
    std::uint32_t depth;  // of the first node
    std::uint32_t count;
    Node parent;
    std::size_t at;  // where the key stands in the text
};

class Tree {
public:
    explicit Tree(std::string_view text) : text_(text)
    {
        root_.fill(kRoot);
        info_.push_back(0);  // the root's, never read
    }

    Node Size() const { return static_cast<Node>(info_.size()); }

    // Room for that many nodes, so that a large tree is not copied as it grows.
    void Reserve(std::size_t nodes) { info_.reserve(nodes + 1); }

    Node Child(Node from, unsigned char c) const
    {
        if (from == kRoot) return root_[c];
        const std::uint16_t info = info_[from];
        if ((info & (kGoesOn | 0xFF)) == (kGoesOn | c)) return from + 1;
        return (info & kBranches) != 0 ? branchTable_.Find(from, c) : kRoot;
    }

    // The node of the key text[at, at + length), added where it is new.
    Node Add(std::size_t at, std::size_t length)
    {
        Node node = kRoot;
        std::size_t depth = 0;
        for (; depth < length; ++depth) {
            const Node child = Child(node, Char(at + depth));
            if (child == kRoot) break;
            node = child;
        }
        if (depth == length) return node;

        const Node first = Size();
        const unsigned char c = Char(at + depth);
        if (node == kRoot) {
            root_[c] = first;
        } else if (node + 1 == first && (info_[node] & kGoesOn) == 0) {
            // The last key ended here: its next number is free.
            info_[node] = static_cast<std::uint16_t>(info_[node] | kGoesOn | c);
        } else {
            branchTable_.Add(node, c, first);
            info_[node] |= kBranches;
        }
        runs_.push_back(
            {first, static_cast<std::uint32_t>(depth + 1), static_cast<std::uint32_t>(length - depth), node, at});
        for (std::size_t d = depth + 1; d < length; ++d)
            info_.push_back(static_cast<std::uint16_t>(kGoesOn | Char(at + d)));
        info_.push_back(0);
        return Size() - 1;
    }

    // The failure links, one depth after another: a node's link is found from its parent's.
    std::vector<Node> FailureLinks() const
    {
        std::vector<Node> fail(Size(), kRoot);
        std::vector<std::uint32_t> order(runs_.size());
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return runs_[a].depth < runs_[b].depth; });
        std::vector<std::uint32_t> active;
        std::size_t next = 0;
        for (std::uint32_t depth = 1; next < order.size() || !active.empty(); ++depth) {
            for (; next < order.size() && runs_[order[next]].depth == depth; ++next) active.push_back(order[next]);
            std::size_t kept = 0;
            for (const std::uint32_t r : active) {
                const Run& run = runs_[r];
                const std::uint32_t step = depth - run.depth;
                const Node node = run.first + step;
                const Node parent = step == 0 ? run.parent : node - 1;
                if (parent != kRoot) {
                    const unsigned char c = Char(run.at + depth - 1);
                    for (Node u = fail[parent];; u = fail[u]) {
                        if (const Node child = Child(u, c); child != kRoot) {
                            fail[node] = child;
                            break;
                        }
                        if (u == kRoot) break;
                    }
                }
                if (step + 1 < run.count) active[kept++] = r;
            }
            active.resize(kept);
        }
        return fail;
    }

private:
    unsigned char Char(std::size_t i) const { return static_cast<unsigned char>(text_[i]); }

    std::string_view text_;
    std::array<Node, 256> root_;
    // A node's character to the next number with kGoesOn where it goes on, and kBranches where
    // branchTable_ holds branches from it.
    static constexpr std::uint16_t kGoesOn = 0x100, kBranches = 0x200;
    std::vector<std::uint16_t> info_;
    Branches branchTable_;
    std::vector<Run> runs_;
};

}  // namespace

std::vector<bool> OccursEarlier(std::string_view text, const std::vector<Stretch>& stretches)
{
    std::vector<bool> earlier(stretches.size(), false);
    // A node is a number below four thousand million; a catalogue is far smaller.
    if (text.size() >= UINT32_MAX) return OccursEarlierPlain(text, stretches);

    Tree tree(text);
    std::size_t characters = 0;
    for (const Stretch& s : stretches) characters += s.length;
    tree.Reserve(std::min(characters, text.size()));
    std::vector<Node> ends(stretches.size(), kRoot);
    std::vector<std::uint32_t> byEnd;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& s = stretches[i];
        if (s.length == 0) {
            earlier[i] = s.at > 0;  // the empty text stands at the start
            continue;
        }
        ends[i] = tree.Add(s.at, s.length);
        byEnd.push_back(static_cast<std::uint32_t>(i));
    }
    if (byEnd.empty()) return earlier;
    const auto lastChar = [&](std::uint32_t i) { return stretches[i].at + stretches[i].length - 1; };
    const auto before = [&](std::uint32_t a, std::uint32_t b) { return lastChar(a) < lastChar(b); };
    if (!std::is_sorted(byEnd.begin(), byEnd.end(), before)) std::stable_sort(byEnd.begin(), byEnd.end(), before);

    const std::vector<Node> fail = tree.FailureLinks();
    std::vector<bool> met(fail.size(), false);
    met[kRoot] = true;
    const std::size_t stop = lastChar(byEnd.back());
    std::size_t next = 0;
    Node node = kRoot;
    for (std::size_t i = 0; i <= stop; ++i) {
        // Met before its own last character is read: met where it ends earlier, so begun earlier.
        for (; next < byEnd.size() && lastChar(byEnd[next]) == i; ++next) earlier[byEnd[next]] = met[ends[byEnd[next]]];
        const auto c = static_cast<unsigned char>(text[i]);
        for (;;) {
            if (const Node child = tree.Child(node, c); child != kRoot) {
                node = child;
                break;
            }
            if (node == kRoot) break;
            node = fail[node];
        }
        // Whatever is met already has its own ends met already: the marking stops there.
        for (Node u = node; !met[u]; u = fail[u]) met[u] = true;
    }
    return earlier;
}

std::vector<bool> OccursEarlierPlain(std::string_view text, const std::vector<Stretch>& stretches)
{
    std::vector<bool> earlier;
    for (const Stretch& s : stretches) earlier.push_back(text.find(text.substr(s.at, s.length)) < s.at);
    return earlier;
}

}  // namespace tonvista::detail
