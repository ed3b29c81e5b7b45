#include "toolkits/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <QStringView>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#ifdef QUORVEL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "toolkits/qt/qt_text.h"

namespace quorvel::ui::qt {

namespace {

// Whether `family` has the letters of the scripts in `text` that a Latin family may
// lack; what it lacks of other scripts is left to Qt's fallback fonts.
bool Writes(const QString& family, const QString& text) {
    QList<QFontDatabase::WritingSystem> systems;
    for (const QChar c : text) {
        switch (c.script()) {
            case QChar::Script_Greek: systems.append(QFontDatabase::Greek); break;
            case QChar::Script_Cyrillic: systems.append(QFontDatabase::Cyrillic); break;
            default: break;
        }
    }
    if (systems.isEmpty()) return true;
    const QList<QFontDatabase::WritingSystem> has = QFontDatabase::writingSystems(family);
    return std::all_of(systems.cbegin(), systems.cend(), [&](QFontDatabase::WritingSystem w) { return has.contains(w); });
}

std::vector<FamilyMatch>& Matches() {
    static std::vector<FamilyMatch> matches;
    return matches;
}

// Whether Qt lists the family as installed (or registered by the program). Unlike
// QFontDatabase::hasFamily, which resolves the name through fontconfig's aliases
// first, this asks fontconfig nothing.
bool Listed(const QString& family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }

#ifdef QUORVEL_FONTCONFIG
std::string Match(const std::u16string& family) {
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = Q(family).toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string matched;
    FcChar8* chosen = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &chosen) == FcResultMatch) {
        matched = reinterpret_cast<const char*>(chosen);
    }
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return matched;
}
#endif

}  // namespace

std::vector<FamilyMatch> MatchLayoutFamilies() {
    std::vector<FamilyMatch> matches;
#ifdef QUORVEL_FONTCONFIG
    for (const ControlSpec& s : Layout()) {
        const bool asked = std::any_of(matches.cbegin(), matches.cend(), [&](const FamilyMatch& m) { return m.asked == s.font.family; });
        if (!asked && !s.font.family.empty()) matches.push_back({std::u16string(s.font.family), Match(std::u16string(s.font.family))});
    }
#endif
    return matches;
}

void UseFamilyMatches(std::vector<FamilyMatch> matches) { Matches() = std::move(matches); }

QString InstalledFamily(const QString& family, int pixelSize) {
    // A handful of names, asked on the GUI thread only.
    static std::vector<std::pair<QString, QString>> known;
    for (const auto& [asked, installed] : known) {
        if (asked == family) return installed;
    }
    QString installed = family;
    if (!Listed(family)) {
        const auto match = std::find_if(Matches().cbegin(), Matches().cend(), [&](const FamilyMatch& m) { return Q(m.asked) == family; });
        const QString matched = match != Matches().cend() ? QString::fromStdString(match->matched) : QString();
        if (!matched.isEmpty() && Listed(matched)) {
            installed = matched;
        } else {
            QFont probe(family);
            probe.setPixelSize(pixelSize);
            // The family of the engine Qt loads for it: fontconfig's first choice
            // among the installed ones, the one every later font of this name would
            // get too.
            installed = QFontInfo(probe).family();
        }
    }
    known.emplace_back(family, installed);
    return installed;
}

QFont LayoutFont(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont f(InstalledFamily(family, pixelSize));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont ControlFont(const FontSpec& spec, const QString& text) {
    QFont f = LayoutFont(Q(spec.family), spec.pixelSize, spec.bold, spec.italic);
    if (!Writes(f.family(), text)) {
        const FontSpec& window = Layout()[static_cast<std::size_t>(IndexOf(kMainWindow))].font;
        const QString windowFamily = InstalledFamily(Q(window.family), window.pixelSize);
        if (Writes(windowFamily, text)) f.setFamily(windowFamily);
    }
    return f;
}

}  // namespace quorvel::ui::qt
