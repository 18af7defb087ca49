/*
 * Lays the entries out in rows of four, each with an icon button above its caption. A tap sends
 * the host nothing but the entry's index.
 */
#include "Classes/MoreApps.h"

#include "Classes/HostBridge.h"

namespace nightlanterns {
namespace {

struct Entry {
    std::string_view icon, title;
};
// The position in this table is the number the host receives, so reordering the entries changes
// what each tap asks for.
constexpr Entry kEntries[] = {
    {"apps_link/111.png", "Moon Diary"},  {"apps_link/22.png", "Paper Harbour"}, {"apps_link/33.png", "Moth Garden"},
    {"apps_link/44.png", "Evening Bell"}, {"apps_link/55.png", "Leaf by Leaf"},  {"apps_link/66.png", "Quiet Peaks"},
    {"apps_link/77.png", "Tide Tables"},  {"apps_link/88.png", "Pocket Tuner"},
};

constexpr int kColumns = 4;
constexpr std::array kIconY{0.66, 0.33};
constexpr std::array kCaptionY{0.508, 0.18};

}  // namespace

MoreApps::MoreApps() : Screen("bg.jpg", BackKey::Clicks) {
    add<Sprite>({.at = kWindow.at(0.15, 0.91), .z = 2}, "more.png");
    // Index 5 gives column 5 % 4 + 1 = 2, so x is 0.4, and row 1, so the icon is at 0.33. A ninth
    // entry would need a third row in both y tables, as at() throws past their end.
    for (int index = 0; const Entry& entry : kEntries) {
        const double x = 0.2 * (index % kColumns + 1);
        const int row = index / kColumns;
        add<Label>({.at = kWindow.at(x, kCaptionY.at(row)), .z = 2}, entry.title, labelStyle(18));
        add<Button>({.at = kWindow.at(x, kIconY.at(row)), .z = 2}, ButtonPictures{std::string(entry.icon)},
                    [index] { goLink(index); });
        ++index;
    }
}

void MoreApps::goLink(int entry) { HostBridge::goToMarket(entry); }

}  // namespace nightlanterns
