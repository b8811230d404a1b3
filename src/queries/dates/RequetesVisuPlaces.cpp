/*
 * Writes the day, date and time texts of places, numbered slot by slot through the days. A place
 * is split by the number of places per day: the remainder is the slot, which picks the time label,
 * and the quotient is the day. Dates come from the place queries, weekday names from the day
 * queries. StrHorairesPlage writes the times of a run and also serves the year-long ranges, which
 * slip a second date into its linking word.
 */
#include "queries/dates/RequetesVisuPlaces.h"

#include "core/dates/UtilitaireDate.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"
#include "queries/base/TextesVisu.h"
#include "school/types/OutilDuree.h"

#include <algorithm>

TAV_RESSOURCE(RequetesVisu_Places, RS_FormatChaineDe_SS, "%s de %s")
TAV_RESSOURCE(RequetesVisu_Places, RS_FormatChaineA_SS, "%s à %s")
TAV_RESSOURCE(RequetesVisu_Places, RS_SeparateurAAccent, "à")
TAV_RESSOURCE(RequetesVisu_Places, RS_SeparateurAuAAccent_S, "au %s à")
TAV_RESSOURCE(RequetesVisu_Places, RS_TelleDateATelleHeure, "à")
TAV_RESSOURCE(RequetesVisu_Places, RS_FormatDate_S, "dd%smm")
TAV_RESSOURCE(RequetesVisu_Places, RS_XxDeA, "%s de %s à %s")
TAV_RESSOURCE(RequetesVisu_Places, RS_FicCoursNonPlace, "Non placé")

namespace {
// Formats in two steps: the locale's separator first completes the pattern, "/" giving "dd/mm",
// then the date is written with that pattern.
QString StrDateJourMois(TDateTime ADate) {
    return FormaterDate(Format(ChargerChaineRessourceTraduite(RequetesVisu_Places_RS_FormatDate_S),
                               QString(ParametresLocale().SeparateurDate)),
                        ADate);
}
} // namespace

uint32_t TRequetesVisuPlaces::PlacesParJour() const {
    // At least 1, because callers divide by this value and take remainders with it.
    return std::max<uint32_t>(FGrille.GetPlacesParJour(), 1);
}

// Takes a slot within the day, not a place: callers reduce the place modulo PlacesParJour first.
QString TRequetesVisuPlaces::Debut(uint32_t ASlot) const {
    return FLibellesHoraires.GetStrHoraire(H_Debut, ASlot);
}

QString TRequetesVisuPlaces::Fin(uint32_t ASlot) const {
    return FLibellesHoraires.GetStrHoraire(H_Fin, ASlot);
}

QString TRequetesVisuPlaces::StrDateDePlace(uint32_t APlace, int32_t ASemaine,
                                            const QString &AFormat, const QString &AMot) const {
    const TDateTime date = FPlaces.DateDePlace(int32_t(APlace), ASemaine);
    QString r = AFormat.isEmpty() ? StrDateCourteVisu(date) : FormaterDate(AFormat, date);
    const QString debut = Debut(APlace % PlacesParJour());
    // Without a start label the linking word is dropped too, so the text never ends on a dangling
    // "à".
    if (!AMot.isEmpty() && !debut.isEmpty()) r += u' ' + AMot + u' ' + debut;
    return r;
}

QString TRequetesVisuPlaces::StrDureePlaces(uint32_t ANombre) const {
    return DureeEnChaineVisu(*this, TypeDuree{FGrille.DureeDePlaces(double(ANombre))});
}

bool TRequetesVisuPlaces::JourEtHoraireDePlace(uint32_t APlace, bool AFin, QString &AJour,
                                               QString &AHoraire) const {
    // Cleared first so that a failed call leaves no time from an earlier one.
    AJour.clear();
    AHoraire.clear();
    if (APlace >= FGrille.GetPlacesParCycle()) {
        AJour = ChargerChaineRessourceTraduite(RequetesVisu_Places_RS_FicCoursNonPlace);
        return false;
    }
    const uint32_t p = PlacesParJour();
    // With 10 places per day, place 23 is slot 3 of day 2. AFin picks the end of that same slot,
    // not the start of the next.
    AHoraire = AFin ? Fin(APlace % p) : Debut(APlace % p);
    AJour = FJours.StrDatePlace(int32_t(APlace / p), true, false);
    return true;
}

QString TRequetesVisuPlaces::StrHorairesPlage(uint32_t APlace, uint32_t ADuree, const QString &AMot,
                                              bool AFin) const {
    const uint32_t p = PlacesParJour();
    QString r = Debut(APlace % p) + u' ' + AMot + u' ';
    // Slot that follows the run, within its day; the sum is made in 64 bits so it cannot wrap.
    // With 10 places per day, place 2 for 3 places gives 5: the end of slot 4 with AFin, else the
    // start of slot 5. Place 7 for 3 places gives 0: the run ends the day, and the start of slot 0
    // would be the next morning's time, so the end of slot 9 is used.
    const uint32_t k = uint32_t((uint64_t(APlace) + ADuree) % p);
    if (k == 0)
        r += Fin(p - 1);
    else if (AFin)
        r += Fin(k - 1);
    else
        r += Debut(k);
    return r;
}

QString TRequetesVisuPlaces::StrDateHeurePlace(uint32_t APlace, int32_t ASemaine,
                                               TypeElementsDatePlace AElements,
                                               TDateTime &ADate) const {
    // Handed back to the caller as well as written in the text.
    ADate = FPlaces.DateDePlace(int32_t(APlace), ASemaine);
    QString r = FormaterDate(QStringLiteral("dd") + QString(ParametresLocale().SeparateurDate) +
                                 QStringLiteral("mm"),
                             ADate);
    if (AElements.Contient(EDP_JourAbrege) || AElements.Contient(EDP_JourComplet)) {
        // When both day elements are set, the full name wins.
        const QString nom = FJours.StrNomJour(FGrille.IndiceJourDeDate(ADate),
                                              AElements.Contient(EDP_JourComplet), false);
        r = nom + u' ' + r;
    }
    const QString debut = Debut(APlace % PlacesParJour());
    if (AElements.Contient(EDP_Heure) && !debut.isEmpty())
        r += u' ' + ChargerChaineRessourceTraduite(RequetesVisu_Places_RS_TelleDateATelleHeure) +
             u' ' + debut;
    return r;
}

QString TRequetesVisuPlaces::StrDateHeurePlace(uint32_t APlace, uint8_t ASemaine,
                                               TypeElementsDatePlace AElements) const {
    TDateTime date;
    return StrDateHeurePlace(APlace, int32_t(ASemaine), AElements, date);
}

QString TRequetesVisuPlaces::StrJourHorairesPlage(uint32_t APlace, uint32_t ADuree) const {
    QString jour1, debut, jour2, fin;
    if (!JourEtHoraireDePlace(APlace, false, jour1, debut)) return QStringLiteral("???");
    // A run of no place ends where it starts.
    const uint32_t derniere = uint32_t(uint64_t(APlace) + std::max<uint32_t>(ADuree, 1) - 1);
    // The first test catches a sum cut to 32 bits: place 5 with a duration of 4294967295 would
    // come back as place 3. A last place merely past the cycle is refused by JourEtHoraireDePlace.
    if (derniere < APlace || !JourEtHoraireDePlace(derniere, true, jour2, fin))
        return QStringLiteral("???");
    // Days are compared by their text, so StrDatePlace must give different days different texts.
    if (jour1 != jour2) return QStringLiteral("???");
    return Format(ChargerChaineRessourceTraduite(RequetesVisu_Places_RS_XxDeA), jour1, debut, fin);
}

QString TRequetesVisuPlaces::StrPlagePlacesAnnuelles(uint32_t APremiere, uint32_t ADerniere) const {
    int32_t semaine = 0;
    bool trouve = false;
    const int32_t placeCycle =
        FPlaces.PlaceCycleDePlaceAnnuelle(int32_t(APremiere), semaine, trouve);
    // Also guards the length computed below: ADerniere - APremiere is unsigned and would wrap if
    // the last place came first.
    if (!trouve || ADerniere < APremiere) return QString();
    const TDateTime d1 = FPlaces.DateDePlaceAnnuelle(int32_t(APremiere));
    const TDateTime d2 = FPlaces.DateDePlaceAnnuelle(int32_t(ADerniere));
    if (d1 > d2) return QString();
    const bool memeJour = d1 == d2;
    // On two dates the linking word carries the second one, so the result reads like "02/09 à 8h00
    // au 04/09 à 10h00"; on one date it reads "02/09 de 8h00 à 10h00".
    const QString mot =
        memeJour
            ? ChargerChaineRessourceTraduite(RequetesVisu_Places_RS_SeparateurAAccent)
            : Format(ChargerChaineRessourceTraduite(RequetesVisu_Places_RS_SeparateurAuAAccent_S),
                     StrDateJourMois(d2));
    // Both places are included, hence the + 1. Passing true for AFin closes the range on the end
    // time of its last slot.
    const QString horaires =
        StrHorairesPlage(uint32_t(placeCycle), ADerniere - APremiere + 1, mot, true);
    return Format(ChargerChaineRessourceTraduite(memeJour
                                                     ? RequetesVisu_Places_RS_FormatChaineDe_SS
                                                     : RequetesVisu_Places_RS_FormatChaineA_SS),
                  StrDateJourMois(d1), horaires);
}
