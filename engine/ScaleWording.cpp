#include "engine/ScaleCatalogue.h"
#include "engine/ScaleLookup.h"

namespace tonvista {
namespace {

constexpr std::string_view kNamePrefix = "Tonvista - スケール名 : ";
constexpr std::string_view kAskForName = "Tonvista - scに続けてスケール名を入力 [例]DscDorian";
constexpr std::string_view kUndefined = "Tonvista - [エラー]未定義のスケールです Scale.txt参照";

}  // namespace

namespace detail {

std::string StatusOf(const ScaleMatch& match)
{
    switch (match.status.kind) {
        case ScaleStatus::Kind::Undefined: return std::string(kUndefined);
        case ScaleStatus::Kind::AskForName: return std::string(kAskForName);
        case ScaleStatus::Kind::Named: break;
    }
    std::string status;
    status.reserve(kNamePrefix.size() + match.name.size());
    status.append(kNamePrefix).append(match.name);
    return status;
}

}  // namespace detail

std::string StatusText(const ScaleCatalogue& catalogue, const ScaleStatus& status)
{
    detail::ScaleMatch match{{}, {}, status};
    if (status.kind == ScaleStatus::Kind::Named && status.nameLine < catalogue.Lines().size())
        match.name = catalogue.Lines()[status.nameLine];
    return detail::StatusOf(match);
}

}  // namespace tonvista
