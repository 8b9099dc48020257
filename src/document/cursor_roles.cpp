/*
 * Holds the table that ties each cursor role to its names on the command line, in Windows and in X
 * themes, and finds a role from a name. roleNamed accepts exact names, letter case aside, while
 * guessRole also looks for telling words in a file name. Both lower the case of their input first
 * and share the search through the X names. guessRole goes from the surest evidence to the
 * weakest: the whole stem as an X name, then its words run together, then the words one by one.
 * The tables are constant, and roleInfo relies on their order matching CursorRole.
 */
#include "document/cursor_roles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "document/file_names.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

// The names of each role that desktop themes ship (as in Adwaita and DMZ), including the
// hashes Qt and Gecko ask for; the locations and persons of Windows have no X name, so
// they get one of their own.
constexpr const char* kArrowNames[] = {"default", "arrow", "top_left_arrow"};
// In these lists a name belongs to one role and differs from that role's xcursorName.
// roleOfXcursorName returns the first role that matches, and the theme export makes a link per
// alias beside the file called xcursorName, so a repeated name would collide there. The names are
// written in lower case because hasName compares them with lowered input as they stand.
constexpr const char* kHelpNames[] = {"help", "whats_this", "left_ptr_help",
                                      "5c6cd98b3f3ebcb1f9c7f1c204630408",
                                      "d9ce0ab605698f320427677b458ad60b"};
constexpr const char* kWorkingNames[] = {"progress", "half-busy",
                                         "08e8e1c95fe2fc01f976f1e063a24ccd",
                                         "3ecb610c1bf2410f44200f48c40d3599"};
constexpr const char* kBusyNames[] = {"wait"};
constexpr const char* kPrecisionNames[] = {"cross", "cross_reverse", "diamond_cross"};
constexpr const char* kTextNames[] = {"text", "ibeam"};
constexpr const char* kUnavailableNames[] = {"crossed_circle", "forbidden",
                                             "03b6e0fcb3499374a867c041f52298f0"};
// One vertical cursor serves the two-way arrows as well as the single edges, so n-resize,
// s-resize, top_side and bottom_side all lead to it.
constexpr const char* kVerticalNames[] = {"ns-resize",
                                          "v_double_arrow",
                                          "size_ver",
                                          "row-resize",
                                          "double_arrow",
                                          "n-resize",
                                          "s-resize",
                                          "top_side",
                                          "bottom_side",
                                          "00008160000006810000408080010102",
                                          "2870a09082c103050810ffdffffe0204"};
constexpr const char* kHorizontalNames[] = {"ew-resize",
                                            "h_double_arrow",
                                            "size_hor",
                                            "col-resize",
                                            "e-resize",
                                            "w-resize",
                                            "left_side",
                                            "right_side",
                                            "028006030e0e7ebffc7f7070c0600140",
                                            "14fef782d02440884392942c11205230"};
// The first diagonal runs from top left to bottom right, so both of those corners belong here.
constexpr const char* kDiagonal1Names[] = {"nwse-resize",
                                           "size_fdiag",
                                           "nw-resize",
                                           "se-resize",
                                           "top_left_corner",
                                           "bottom_right_corner",
                                           "c7088f0f3e6c8088236ef8e1e3e70000"};
// The second diagonal runs from top right to bottom left, the mirror of the list before.
constexpr const char* kDiagonal2Names[] = {"nesw-resize",
                                           "size_bdiag",
                                           "ne-resize",
                                           "sw-resize",
                                           "top_right_corner",
                                           "bottom_left_corner",
                                           "fcf1c3c7cd4491d801f1e1c78f100000"};
constexpr const char* kMoveNames[] = {"move", "all-scroll", "size_all"};
constexpr const char* kLinkNames[] = {"pointer",
                                      "hand1",
                                      "hand",
                                      "pointing_hand",
                                      "e29285e634086352946a0e7090d73106",
                                      "9d800788f1b08800ae810202380a0822"};

using R = CursorRole;
// The rows must stay in the order of CursorRole, since roleInfo uses the role's number as the
// index. Keys and X names are in lower case because lookups compare them directly; registry names
// and labels are lowered at the comparison. Labels are stored in English and marked for
// translation under "CursorRoles", the context a caller has to use to show them. A row with empty
// braces at its end has no aliases.
const std::array<CursorRoleInfo, kCursorRoleCount> kRoles{{
    {R::Arrow, "arrow", QT_TRANSLATE_NOOP("CursorRoles", "Normal select"), "Arrow", "arrow.cur",
     "left_ptr", kArrowNames},
    {R::Help, "help", QT_TRANSLATE_NOOP("CursorRoles", "Help select"), "Help", "help.cur",
     "question_arrow", kHelpNames},
    {R::Working, "working", QT_TRANSLATE_NOOP("CursorRoles", "Working in background"),
     "AppStarting", "working.cur", "left_ptr_watch", kWorkingNames},
    {R::Busy, "busy", QT_TRANSLATE_NOOP("CursorRoles", "Busy"), "Wait", "busy.cur", "watch",
     kBusyNames},
    {R::Precision, "precision", QT_TRANSLATE_NOOP("CursorRoles", "Precision select"), "Crosshair",
     "precision.cur", "crosshair", kPrecisionNames},
    {R::Text, "text", QT_TRANSLATE_NOOP("CursorRoles", "Text select"), "IBeam", "text.cur", "xterm",
     kTextNames},
    {R::Handwriting,
     "handwriting",
     QT_TRANSLATE_NOOP("CursorRoles", "Handwriting"),
     "NWPen",
     "handwriting.cur",
     "pencil",
     {}},
    {R::Unavailable, "unavailable", QT_TRANSLATE_NOOP("CursorRoles", "Unavailable"), "No",
     "unavailable.cur", "not-allowed", kUnavailableNames},
    {R::ResizeVertical, "resize-vertical", QT_TRANSLATE_NOOP("CursorRoles", "Vertical resize"),
     "SizeNS", "vert.cur", "sb_v_double_arrow", kVerticalNames},
    {R::ResizeHorizontal, "resize-horizontal",
     QT_TRANSLATE_NOOP("CursorRoles", "Horizontal resize"), "SizeWE", "horz.cur",
     "sb_h_double_arrow", kHorizontalNames},
    {R::ResizeDiagonal1, "resize-diagonal-1", QT_TRANSLATE_NOOP("CursorRoles", "Diagonal resize 1"),
     "SizeNWSE", "dgn1.cur", "bd_double_arrow", kDiagonal1Names},
    {R::ResizeDiagonal2, "resize-diagonal-2", QT_TRANSLATE_NOOP("CursorRoles", "Diagonal resize 2"),
     "SizeNESW", "dgn2.cur", "fd_double_arrow", kDiagonal2Names},
    {R::Move, "move", QT_TRANSLATE_NOOP("CursorRoles", "Move"), "SizeAll", "move.cur", "fleur",
     kMoveNames},
    {R::Alternate,
     "alternate",
     QT_TRANSLATE_NOOP("CursorRoles", "Alternate select"),
     "UpArrow",
     "alternate.cur",
     "center_ptr",
     {}},
    {R::Link, "link", QT_TRANSLATE_NOOP("CursorRoles", "Link select"), "Hand", "link.cur", "hand2",
     kLinkNames},
    {R::Location,
     "location",
     QT_TRANSLATE_NOOP("CursorRoles", "Location select"),
     "Pin",
     "location.cur",
     "pin",
     {}},
    {R::Person,
     "person",
     QT_TRANSLATE_NOOP("CursorRoles", "Person select"),
     "Person",
     "person.cur",
     "person",
     {}},
}};

// Words of file names that suggest a role, letters and digits only, lower case. A weak
// word ("arrow", "size") gives way to any other role named beside it.
struct RoleWords {
    // The words are views onto string literals, which last as long as the program, so no text is
    // copied.
    CursorRole role;
    std::vector<std::string_view> words;
    std::vector<std::string_view> weak;
};

// The list is built on the first call and kept for later ones. A word stands under one role only:
// roleOfWord goes through the whole list, so a word entered twice would go to the later role.
// Entries such as "diagonalresize1" or "notallowed" match names whose words have been run
// together.
const std::vector<RoleWords>& roleWords() {
    static const std::vector<RoleWords> words{
        {R::Arrow, {"normal", "normalselect", "leftptr"}, {"arrow"}},
        {R::Help, {"help", "helpsel", "helpselect", "question"}, {}},
        {R::Working,
         {"working", "work", "appstarting", "workinginbackground", "background", "progress"},
         {}},
        {R::Busy, {"busy", "wait", "watch"}, {}},
        {R::Precision, {"precision", "precisionselect", "cross", "crosshair"}, {}},
        {R::Text, {"text", "textselect", "ibeam", "beam", "xterm"}, {}},
        {R::Handwriting, {"handwriting", "pen", "nwpen", "pencil"}, {}},
        {R::Unavailable, {"unavailable", "unavail", "no", "notallowed", "forbidden"}, {}},
        {R::ResizeVertical, {"vert", "vertical", "verticalresize", "ns", "sizens"}, {}},
        {R::ResizeHorizontal,
         {"horz", "horiz", "horizontal", "horizontalresize", "ew", "sizewe"},
         {}},
        {R::ResizeDiagonal1,
         {"dgn1", "diag1", "diagonal1", "diagonalresize1", "nwse", "sizenwse"},
         {}},
        {R::ResizeDiagonal2,
         {"dgn2", "diag2", "diagonal2", "diagonalresize2", "nesw", "sizenesw"},
         {}},
        {R::Move, {"move", "sizeall", "fleur"}, {"size"}},
        {R::Alternate, {"alternate", "alternateselect", "alt", "up", "uparrow"}, {}},
        {R::Link, {"link", "linkselect", "hand"}, {}},
        {R::Location, {"location", "locationselect", "pin"}, {}},
        {R::Person, {"person", "personselect"}, {}},
    };
    return words;
}

// The cast to unsigned char matters where char is signed: std::tolower is undefined for negative
// values other than EOF, which bytes of non-ASCII names would give.
std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Expects `lower` in lower case already; the names in the table are not changed for the
// comparison.
bool hasName(const CursorRoleInfo& info, const std::string& lower) {
    if (lower == info.xcursorName)
        return true;
    return std::any_of(info.aliases.begin(), info.aliases.end(),
                       [&](const char* alias) { return lower == alias; });
}

std::optional<CursorRole> roleOfXcursorName(const std::string& lower) {
    for (const CursorRoleInfo& info : kRoles)
        if (hasName(info, lower))
            return info.role;
    return std::nullopt;
}

// The two strengths are kept apart so that the caller can let a strong word win over a weak one
// wherever they stand in the name.
struct WordHit {
    std::optional<CursorRole> strong;
    std::optional<CursorRole> weak;
};

// Finds whole words only, so "pins" does not match "pin". Both fields stay empty for an unknown or
// empty word.
WordHit roleOfWord(std::string_view word) {
    WordHit hit;
    for (const RoleWords& r : roleWords()) {
        if (std::find(r.words.begin(), r.words.end(), word) != r.words.end())
            hit.strong = r.role;
        if (std::find(r.weak.begin(), r.weak.end(), word) != r.weak.end())
            hit.weak = r.role;
    }
    return hit;
}

// Splits at anything but letters and digits: "aero_busy" gives "aero" and "busy".
std::vector<std::string> wordsOf(const std::string& lower) {
    // Starting with one empty word means back() is valid from the first character on.
    std::vector<std::string> words(1);
    for (const char c : lower) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    // An empty word is left after a trailing separator, or when the text had no letters or digits;
    // in the latter case the result is an empty list.
    if (words.back().empty())
        words.pop_back();
    return words;
}

// The one role the words name; a weak word counts only where no other role is named.
std::optional<CursorRole> roleOfWords(const std::vector<std::string>& words) {
    std::optional<CursorRole> strong;
    std::optional<CursorRole> weak;
    bool ambiguous = false;
    for (const std::string& word : words) {
        const WordHit hit = roleOfWord(word);
        if (hit.strong) {
            // Two words for the same role agree, as in "working background", but "help link" names
            // two and is ambiguous. Once set, the flag stays, whatever words follow.
            ambiguous = ambiguous || (strong && *strong != *hit.strong);
            strong = hit.strong;
        }
        if (hit.weak)
            weak = hit.weak;
    }
    if (ambiguous)
        return std::nullopt;
    // In "help arrow" the weak "arrow" is passed over and Help is returned; in "my arrow" it is
    // all there is, so Arrow is returned.
    return strong ? strong : weak;
}

}  // namespace

std::span<const CursorRoleInfo> cursorRoles() {
    return kRoles;
}

// There is no range check, so `role` must be one of the enumerators.
const CursorRoleInfo& roleInfo(CursorRole role) {
    return kRoles[std::size_t(role)];
}

// The English label is accepted as well, so "Normal select" gives Arrow. Keys, registry names and
// labels of all roles are tried before the X names.
std::optional<CursorRole> roleNamed(std::string_view name) {
    const std::string lower = lowerCase(name);
    for (const CursorRoleInfo& info : kRoles)
        if (lower == info.key || lower == lowerCase(info.registryName) ||
            lower == lowerCase(info.label))
            return info.role;
    return roleOfXcursorName(lower);
}

std::optional<CursorRole> guessRole(const std::string& fileName) {
    const std::string name = fileNamePart(fileName);
    // The extension is cut off by its length, which leaves the stem to be matched.
    const std::string lower =
        lowerCase(std::string_view(name).substr(0, name.size() - extensionOf(name).size()));
    // The whole stem is tried with its punctuation kept, because X names contain hyphens and
    // underscores that wordsOf would drop.
    if (const std::optional<CursorRole> role = roleOfXcursorName(lower))
        return role;
    // Running the words together finds names whose single words say nothing: "Diagonal Resize 1"
    // becomes "diagonalresize1", though none of its three words is in the list.
    std::string joined;
    for (const std::string& word : wordsOf(lower)) joined += word;
    if (const WordHit hit = roleOfWord(joined); hit.strong || hit.weak)
        return hit.strong ? hit.strong : hit.weak;
    // What is left are names with extra words, such as "aero_busy", where "aero" is unknown and
    // "busy" decides.
    return roleOfWords(wordsOf(lower));
}

}  // namespace kelvo::document
