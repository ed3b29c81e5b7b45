#pragma once

#include <QFont>
#include <QString>
#include <string>
#include <vector>

#include "ui/layout.h"

namespace quorvel::ui::qt {

// fontconfig's first choice for a family name.
struct FamilyMatch {
    std::u16string asked;
    std::string matched;  // the chosen font's family, UTF-8; empty if none was chosen
};

// fontconfig's first choice for each family the layout names. fontconfig alone (and
// Qt's strings), no application object: the program calls it on a thread of its own
// while the application object connects to the display, and hands the answers to
// UseFamilyMatches. Empty in a build without fontconfig.
std::vector<FamilyMatch> MatchLayoutFamilies();

// Hands InstalledFamily the answers of MatchLayoutFamilies. GUI thread, before the
// first font of the layout is made; a later call replaces the answers.
void UseFamilyMatches(std::vector<FamilyMatch> matches);

// The family the layout names, or the installed family that stands in for it when it
// is not installed (Liberation Sans for Arial on most Linux desktops). Qt would find
// the same stand-in for every font of a missing family, but only after a failed look-up
// and a fontconfig sort for each style and script; a font made with the stand-in's name
// goes straight to it. The stand-in is fontconfig's first choice, as Qt's would be:
// taken from UseFamilyMatches where it named an installed family, else asked of Qt
// here by a font at `pixelSize` (whose engine that loads, so the caller passes a size
// it shows anyway).
QString InstalledFamily(const QString& family, int pixelSize);

// A font of the layout: its family as installed, its size in pixels.
QFont LayoutFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// The font of a control that shows `text`: the layout's, unless its family cannot
// write the text at all (the Tahoma that Wine ships has no Greek letters, where that of
// Windows has). Then the text is shown in the main window's family at the same size
// and style, one of the engines the window loads anyway; Qt would keep the family's
// engine for nothing, sort fontconfig's fallbacks and load one more face for the
// letter.
QFont ControlFont(const FontSpec& spec, const QString& text);

}  // namespace quorvel::ui::qt
