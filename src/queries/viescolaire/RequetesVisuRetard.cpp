/*
 * Builds a lateness's date text from left to right: optional day name, date, optional start time.
 */
#include "queries/viescolaire/RequetesVisuRetard.h"

#include "queries/base/TextesVisu.h"

#include <cmath>

QString TRequetesVisuRetard::StrDateRetard(uint32_t ARetard, bool AAvecNomJour, bool AAvecHeure,
                                           bool AAvecAnnee) const {
    const TypeRetard *r = FRetards.Get(ARetard);
    if (!r) return QString();
    const double date = std::floor(FRequetesRetards.DateDeRetard(ARetard));
    const QString jour = StrDateCourteNumeriqueVisu(date, AAvecAnnee);
    if (jour.isEmpty()) return QString();
    // For date 45000 the remainder by 7 is 4, and (4 + 13) % 7 = 3, Wednesday when counting from
    // Sunday as 0.
    QString texte;
    // Day 0 of the day count is a Saturday; the locale's names start on Sunday.
    if (AAvecNomJour)
        texte = ParametresLocale().NomsJoursCourts[size_t((int64_t(date) % 7 + 13) % 7)] + u' ';
    texte += jour;
    if (AAvecHeure)
        texte += u'-' + FHoraires.GetStrHoraireDebutPlace(r->Place % FGrille.GetPlacesParJour());
    return texte;
}
