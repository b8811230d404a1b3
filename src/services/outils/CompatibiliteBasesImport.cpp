/*
 * Decides whether data from one base can be imported into another that is open. A differing base
 * identifier gives only a warning, while differences in first weekday, timetable grid, calendar or
 * periods are added to the blocking messages. The checks don't stop at the first problem, so the
 * user sees them all together. Periods are compared through lists of week domains built per
 * calendar, and the same lists serve the separate test of a single domain against one calendar.
 */
#include "services/outils/CompatibiliteBasesImport.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresLibelle.h"
#include "school/parametres/ParametresPropriete.h"
#include "school/requetes/RequetesDomaines.h"

#include <vector>

TAV_RESSOURCE(CompatibiliteBasesImport, RS_WinFusionErreurProvenanceDifferente,
              "Attention, la base à importer n'est pas une copie de la base ouverte.\r\n"
              "Assurez-vous qu'elle contient bien les données attendues.")
TAV_RESSOURCE(CompatibiliteBasesImport, RS_FusionErreurPremierJour,
              "Les premiers jours de la semaine de chaque base doivent être identiques.")
TAV_RESSOURCE(CompatibiliteBasesImport, RS_WinFusionErreurGrilleQuotidien,
              "Les paramètres de la grille horaire (jours ouvrés, cycle d'une semaine ou "
              "personnalisé, nombre de jours ouvrés par cycle, séquences horaires et pas horaire) "
              "des deux bases doivent être identiques.")
TAV_RESSOURCE(CompatibiliteBasesImport, RS_WinFusionErreurDateCalendrier,
              "Les calendriers (dates, fériés et définition des semaines %s et %s) de chaque "
              "base doivent être identiques.")
TAV_RESSOURCE(CompatibiliteBasesImport, RS_WinFusionErreurDateCalendrierCycles,
              "Les calendriers (dates, fériés et définition des cycles %s et %s) de chaque base "
              "doivent être identiques.")
TAV_RESSOURCE(CompatibiliteBasesImport, RS_WinFusionErreurPeriode,
              "les périodes de chaque base doivent être identiques")

namespace {

QString Texte(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}

// Per calendar, by rank, the distinct weeks of the periods attached to it.
std::vector<std::vector<TypeDomaine>> DomainesPeriodesParCalendrier(TBaseViVur &ABase) {
    // One slot per calendar, created up front, so a calendar without periods keeps an empty list
    // and the others keep their rank.
    std::vector<std::vector<TypeDomaine>> r(size_t(ABase.XiCalendrier->NombreArticles()));
    const TXiRelationAlternancePeriodeCalendrierCalendrier &liens =
        *ABase.XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t reservee = ABase.XiPeriodeCalendrier->NumeroPeriodePredefinie();
    for (const uint32_t n : liens.TousLesNumeros()) {
        const TypeRelationAlternancePeriodeCalendrierCalendrier &l = liens.GetExistant(n);
        // Links without a calendar and links to the predefined period are left out, so that period
        // can neither satisfy nor break the comparison.
        if (l.NumeroCalendrier == 0 || l.NumeroPeriodeCalendrier == reservee) continue;
        const TypePeriodeCalendrier *p = ABase.XiPeriodeCalendrier->Get(l.NumeroPeriodeCalendrier);
        const uint32_t rang = ABase.XiCalendrier->GetRang(l.NumeroCalendrier);
        // Ranks start at 1 and 0 means not found: rank 1 goes to slot 0, rank 3 to slot 2. A link
        // whose period no longer exists is skipped as well.
        if (!p || rang == 0 || rang > r.size()) continue;
        std::vector<TypeDomaine> &liste = r[rang - 1];
        bool present = false;
        // Periods sharing the same weeks count once, whatever their other attributes.
        for (const TypeDomaine &d : liste) present = present || d == p->DomainePeriode;
        if (!present) liste.push_back(p->DomainePeriode);
    }
    return r;
}

// Here <= between domains means inclusion. The domain must fit inside a single entry, not in
// several joined: weeks 1 to 10 are refused by a list holding 1 to 5 and 6 to 10. An empty list
// gives false.
bool EstInclusDansUn(const TypeDomaine &ADomaine, const std::vector<TypeDomaine> &AListe) {
    for (const TypeDomaine &d : AListe)
        if (ADomaine <= d) return true;
    return false;
}

// The test has a direction: every domain of A must fit in one of B, but B may hold more. With A =
// {weeks 1 to 4} and B = {1 to 8, 9 to 16} the answer is true; swapped, it is false.
bool DomainesInclus(const std::vector<TypeDomaine> &A, const std::vector<TypeDomaine> &B) {
    // A calendar without periods on either side imposes nothing; without this line an empty B
    // would refuse any A.
    if (A.empty() || B.empty()) return true;
    for (const TypeDomaine &d : A)
        if (!EstInclusDansUn(d, B)) return false;
    return true;
}

// Compares cycle type, slots per sequence, sequences per day, sequence length, slots per cycle and
// working days per cycle. The first weekday is left out because the caller reports it separately.
bool GrillesEgales(TParametresGrille &A, TParametresGrille &B) {
    return A.GetGrillesTavEnCycle() == B.GetGrillesTavEnCycle() &&
           A.GetPlacesParSequence() == B.GetPlacesParSequence() &&
           A.GetSequencesParJour() == B.GetSequencesParJour() &&
           A.GetDureeSequence() == B.GetDureeSequence() &&
           A.GetPlacesParCycle() == B.GetPlacesParCycle() &&
           A.GetJoursOuvresParCycle() == B.GetJoursOuvresParCycle();
}

// Beyond the dates, compares the weeks of the year and the domains of the three frequencies QZ1,
// QZ2 and H, so two bases with the same dates but a different alternation of weeks are unequal.
bool CalendriersEgaux(TBaseViVur &A, TBaseViVur &B) {
    // The school year's own dates: the bounds of its first and last weeks follow the first
    // day of the week, which has its own message.
    return A.ParametresAnnee->GetPremiereDate() == B.ParametresAnnee->GetPremiereDate() &&
           A.ParametresAnnee->GetDerniereDate() == B.ParametresAnnee->GetDerniereDate() &&
           A.RequetesDomaines->DomaineAnnee() == B.RequetesDomaines->DomaineAnnee() &&
           A.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1) ==
               B.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1) &&
           A.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2) ==
               B.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2) &&
           A.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H) ==
               B.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H);
}

} // namespace

TypeResultatCompatibiliteImport VerifierCompatibiliteBasesImport(TBaseViVur &ABaseImportee,
                                                                 TBaseViVur &ABaseOuverte) {
    TypeResultatCompatibiliteImport r;
    // The only test that adds a warning and not a blocking message.
    if (ABaseImportee.ParametresPropriete->GetIdentificateurBase() !=
        ABaseOuverte.ParametresPropriete->GetIdentificateurBase())
        r.Avertissements.append(
            Texte(CompatibiliteBasesImport_RS_WinFusionErreurProvenanceDifferente));
    TParametresGrille &gi = *ABaseImportee.ParametresGrille, &go = *ABaseOuverte.ParametresGrille;
    if (gi.GetPremierJourSemaine() != go.GetPremierJourSemaine())
        r.Bloquants.append(Texte(CompatibiliteBasesImport_RS_FusionErreurPremierJour));
    if (!GrillesEgales(gi, go))
        r.Bloquants.append(Texte(CompatibiliteBasesImport_RS_WinFusionErreurGrilleQuotidien));
    if (!CalendriersEgaux(ABaseImportee, ABaseOuverte)) {
        // Chooses between the wording for weeks and the one for cycles from the open base's grid;
        // the labels put into the message also come from the open base, the one the user has in
        // front of them.
        const bool cycles = go.GetGrillesTavEnCycle() != TMG_CycleHebdomadaire;
        r.Bloquants.append(
            Format(Texte(cycles ? CompatibiliteBasesImport_RS_WinFusionErreurDateCalendrierCycles
                                : CompatibiliteBasesImport_RS_WinFusionErreurDateCalendrier),
                   ABaseOuverte.ParametresLibelle->GetLibelleSemaineA(),
                   ABaseOuverte.ParametresLibelle->GetLibelleSemaineB()));
    }
    const auto importee = DomainesPeriodesParCalendrier(ABaseImportee);
    const auto ouverte = DomainesPeriodesParCalendrier(ABaseOuverte);
    // Calendars are paired by rank, not by name or number, and only up to the shorter list: with 3
    // calendars against 2, ranks 1 and 2 are compared. The imported base's periods must fit within
    // those of the open one.
    for (size_t k = 0; k < importee.size() && k < ouverte.size(); ++k)
        if (!DomainesInclus(importee[k], ouverte[k])) {
            r.Bloquants.append(Texte(CompatibiliteBasesImport_RS_WinFusionErreurPeriode));
            // One mismatch is enough, as the message names no calendar and would only be repeated.
            break;
        }
    return r;
}

bool DomaineCompatibleCalendrier(TBaseViVur &ABase, int32_t ARangCalendrier, TypeDomaine ADomaine) {
    const auto domaines = DomainesPeriodesParCalendrier(ABase);
    // A base without calendars sets no constraint, so any rank is accepted; this must precede the
    // range test, which would refuse them all.
    if (domaines.empty()) return true;
    // The rank starts at 1. The lower bound is tested first, so a negative value is never
    // converted to size_t.
    if (ARangCalendrier < 1 || size_t(ARangCalendrier) > domaines.size()) return false;
    return EstInclusDansUn(ADomaine, domaines[size_t(ARangCalendrier) - 1]);
}
