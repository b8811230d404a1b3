/*
 * Holds the labels of the timetable preferences and serves them one at a time or as a pick list,
 * with the ordinal as array index in both cases.
 */
#include "school/cours/PrefAmenagementOptim.h"

#include "core/conteneurs/ListeChainesObjets.h"

#include <array>

namespace {
// Plain texts, not resource strings: the pick list shows them as they stand.
constexpr std::array<const char16_t *, 5> LibellesPrefs = {
    u"Aucune", u"Finir tôt", u"Commencer tard", u"Equilibrer les journées",
    u"Regrouper les journées"};
} // namespace

QString TMethodesPrefsOptim::Libelle(TypePrefAmenagementOptim APreference) {
    // A uint8_t enumeration can hold 5 to 255 as well; this keeps such values from reading past
    // the array.
    if (size_t(APreference) >= LibellesPrefs.size()) return {};
    return QString::fromUtf16(LibellesPrefs[APreference]);
}

void TMethodesPrefsOptim::GetListeLibelles(TListeChainesObjets &AListe) {
    AListe.Clear();
    for (size_t i = 0; i < LibellesPrefs.size(); ++i)
        AListe.AddObject(QString::fromUtf16(LibellesPrefs[i]), intptr_t(i));
}
