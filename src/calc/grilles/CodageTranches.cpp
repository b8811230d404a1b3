/*
 * Packs resources, weeks and days of weeks into 32-bit bands and unpacks them again, then maps the
 * weekly columns of a grid to the days of the cycle. The coders keep no state of their own: their
 * list conversions run the single-band ones over each element, and decoding a week that is out of
 * range gives an empty domain rather than an error. The weekly-day part works on one shared array,
 * FJoursDeCycle, set at construction or by SetJoursDeCycle. Its searches by week stop early, so
 * that array must stay in ascending week order.
 */
#include "calc/grilles/CodageTranches.h"

#include "core/dates/DateHeure.h"
#include "core/socle/Locale.h"
#include "queries/lieux/RequetesVisuJour.h"
#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"

#include <cmath>
#include <utility>

namespace {

// The low 27 bits, 0 to 134217727; the 5 bits above them hold the genre.
constexpr uint32_t cMasqueNumero = (1u << 27) - 1;

// Weeks outside 1 to 62, zero and negatives included, give an empty domain, so callers can pass a
// decoded week unchecked.
TypeDomaine DomaineDuCycle(int32_t ACycle) {
    TypeDomaine d;
    if (ACycle >= 1 && ACycle <= 62) d.AjouterCycle(uint32_t(ACycle));
    return d;
}

} // namespace

// --- Resources ---

TypeCodeTranche TInfoCommune_ImplCodageMaster::_RessourceExEnTranche(const TypeRessourceEx &A) {
    // The genre is widened to 32 bits before the shift, and the mask keeps a large number from
    // spilling into the genre bits. Genre 3 with number 5 gives 3 * 134217728 + 5 = 402653189.
    return (TypeCodeTranche(A.Genre) << 27) + (A.Numero & cMasqueNumero);
}

TypeRessourceEx TInfoCommune_ImplCodageMaster::_TrancheEnRessourceEx(TypeCodeTranche ATranche) {
    return TypeRessourceEx(TypeGenreRessourceEx(ATranche >> 27), ATranche & cMasqueNumero);
}

QList<TypeCodeTranche>
TInfoCommune_ImplCodageMaster::RessourcesExEnTranches(std::span<const TypeRessourceEx> A) {
    QList<TypeCodeTranche> r;
    r.reserve(qsizetype(A.size()));
    for (const TypeRessourceEx &x : A) r.append(_RessourceExEnTranche(x));
    return r;
}

TypeRessourceExDynArray
TInfoCommune_ImplCodageMaster::TranchesEnRessourcesEx(std::span<const TypeCodeTranche> A) {
    TypeRessourceExDynArray r;
    r.reserve(qsizetype(A.size()));
    for (const TypeCodeTranche t : A) r.append(_TrancheEnRessourceEx(t));
    return r;
}

// The grid hands over a signed index; the cast restores the unsigned code, so a genre of 16 or
// more, which sets the sign bit, still decodes.
TypeRessourceEx TRessourcesGrilleMultiEnTranche::PourTranche(int32_t ATranche) const {
    return TInfoCommune_ImplCodageMaster::_TrancheEnRessourceEx(TypeCodeTranche(ATranche));
}

// --- Weeks ---

QList<TypeCodeTranche> TInfoCommune_ImplCodageCycle::DomaineEnTranches(TypeDomaine ADomaine) {
    QList<TypeCodeTranche> r;
    r.reserve(ADomaine.NombreCycles());
    for (uint32_t c = 1; c <= 63; ++c)
        if (ADomaine.Contient(c)) r.append(_CycleEnTranche(int32_t(c)));
    return r;
}

TypeDomaine TInfoCommune_ImplCodageCycle::TrancheEnDomaine(TypeCodeTranche ATranche) {
    // The test is made on the unsigned code, so the null band fails it before any conversion to a
    // signed week. Band 0 passes here and is turned away by DomaineDuCycle.
    return ATranche <= 62 ? DomaineDuCycle(_TrancheEnCycle(ATranche)) : TypeDomaine();
}

TypeDomaine
TInfoCommune_ImplCodageCycle::TranchesEnDomaine(std::span<const TypeCodeTranche> ATranches) {
    TypeDomaine d;
    // Bands without a valid week add nothing, and the order of the list is lost in the domain.
    for (const TypeCodeTranche t : ATranches) d.AjouterDomaine(TrancheEnDomaine(t));
    return d;
}

// --- Days of weeks ---

TypeCodeTranche TInfoCommune_ImplCodageCycleEtJour::_CycleEtJourEnTranche(int32_t ACycle,
                                                                          int32_t AJour) {
    // Week 3, day 2 gives 3 * 65536 + 2 = 196610. Masking the day to 16 bits keeps a negative one
    // from altering the week.
    return (uint32_t(ACycle) << 16) + (uint32_t(AJour) & 0xFFFFu);
}

TypeDomaine TInfoCommune_ImplCodageCycleEtJour::_TrancheEnCycleEtJour(TypeCodeTranche ATranche,
                                                                      int32_t &ACycle,
                                                                      int32_t &AJour) {
    // Must come before the split: the null band would otherwise decode as week 65535, day 65535.
    // The empty domain, not the week and day, tells the caller that there is no day.
    if (ATranche == cTrancheNulle) {
        ACycle = 1;
        AJour = 0;
        return {};
    }
    AJour = int32_t(ATranche & 0xFFFFu);
    ACycle = int32_t(ATranche >> 16);
    TypeDomaine d;
    // From week 64 on the domain stays empty, but ACycle and AJour still carry the decoded values.
    if (ACycle < 64) d.AjouterCycle(uint32_t(ACycle));
    return d;
}

TypeDomaine TInfoCommune_ImplCodageCycleEtJour::TrancheEnDomaine(TypeCodeTranche ATranche) {
    int32_t c = 0, j = 0;
    return _TrancheEnCycleEtJour(ATranche, c, j);
}

TypeDomaine
TInfoCommune_ImplCodageCycleEtJour::TranchesEnDomaine(std::span<const TypeCodeTranche> ATranches) {
    TypeDomaine d;
    for (const TypeCodeTranche t : ATranches) d.AjouterDomaine(TrancheEnDomaine(t));
    return d;
}

QList<TypeCodeTranche>
TInfoCommune_ImplCodageCycleEtJour::TranchesDuJour(std::span<const TypeCodeTranche> ATranches,
                                                   int32_t AJour) {
    QList<TypeCodeTranche> r;
    for (const TypeCodeTranche t : ATranches) {
        int32_t c = 0, j = 0;
        // The emptiness test is needed as well as the day: the null band decodes to day 0 and
        // would otherwise match a search for day 0.
        if (!_TrancheEnCycleEtJour(t, c, j).EstVide() && j == AJour) r.append(t);
    }
    return r;
}

QList<TypeCodeTranche>
TInfoCommune_ImplCodageCycleEtJour::DatesTimesEnTranches(TBaseViVur &ABase, TDateTime ADateDebut,
                                                         TDateTime ADateFin) {
    QList<TypeCodeTranche> r;
    // Dropping the time of day makes both ends inclusive: an end at 15:00 still takes in its whole
    // day.
    const double debut = std::floor(ADateDebut), fin = std::floor(ADateFin);
    const double premiere = std::floor(ABase.ParametresAnnee->GetPremiereDate());
    const double derniere = std::floor(ABase.ParametresAnnee->GetDerniereDate());
    // Starting at the later of the two first days and stopping at the earlier last day keeps the
    // walk inside the year; a reversed period gives an empty list.
    for (double d = std::max(debut, premiere); d <= fin && d <= derniere; d += 1.0) {
        int32_t semaine = -1, jour = -1;
        // The date alone: no move to a neighbouring day.
        if (ABase.RequetesDatesCycles->SemaineDeDate(d, 2, semaine, jour) && semaine >= 0 &&
            jour >= 0)
            r.append(_CycleEtJourEnTranche(semaine, jour));
    }
    return r;
}

// --- Weekly days ---

bool TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle::DuCycle(int32_t AJourHebdo,
                                                                    int32_t ACycle) const {
    if (AJourHebdo < 0 || AJourHebdo >= FJoursDeCycle.size()) return false;
    const TypeJourDeCycleGrille &j = FJoursDeCycle.at(AJourHebdo);
    // The week alone is not enough: an entry can bear the week and still be flagged as outside the
    // cycle.
    return j.Cycle == ACycle && !j.EstHorsCycle();
}

bool TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle::GetTypeJourDeCycle(
    int32_t AJourHebdo, TypeJourDeCycleGrille &AJourDeCycle, bool ASansLesHorsCycle) {
    if (AJourHebdo >= 0 && AJourHebdo < FJoursDeCycle.size() &&
        !(ASansLesHorsCycle && FJoursDeCycle.at(AJourHebdo).EstHorsCycle())) {
        AJourDeCycle = FJoursDeCycle.at(AJourHebdo);
        return true;
    }
    // Reset on failure, so that the caller never reads the entry of an earlier call.
    AJourDeCycle = {};
    return false;
}

bool TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle::GetJoursHebdoDeJourCycle(
    int32_t AJourCycle, QList<int32_t> &AJours) {
    AJours.clear();
    // The scan goes through to the end because several columns may show the same cycle day; the
    // positions are collected, not IndiceHebdo.
    for (int32_t i = 0; i < FJoursDeCycle.size(); ++i)
        if (FJoursDeCycle.at(i).Indice == AJourCycle) AJours.append(i);
    if (!AJours.isEmpty()) return true;
    AJours = {0};
    return false;
}

bool TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle::GetJoursCycleDeCycle(
    int32_t ACycle, TypeJoursDeCycleGrille &AJoursDeCycle) {
    AJoursDeCycle.clear();
    for (const TypeJourDeCycleGrille &j : std::as_const(FJoursDeCycle)) {
        // Relies on the ascending weeks. With entries of weeks 3, 4, 4 and 5, asking for 4 skips
        // the first, takes two and stops at the fourth.
        if (j.Cycle > ACycle) break;
        if (j.Cycle == ACycle && !j.EstHorsCycle()) AJoursDeCycle.append(j);
    }
    return !AJoursDeCycle.isEmpty();
}

QList<int32_t> TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle::FiltreJoursHebdoDuCycle(
    std::span<const int32_t> AJoursHebdo, int32_t ACycle) {
    QList<int32_t> r;
    for (const int32_t j : AJoursHebdo)
        if (DuCycle(j, ACycle)) r.append(j);
    return r;
}

// The first match in the order of AJoursHebdo wins, not the earliest day. On failure AJour is 0,
// which is also a real day, so only the return value tells them apart.
bool TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle::JourHebdoDeJoursHebdoPourCycle(
    std::span<const int32_t> AJoursHebdo, int32_t ACycle, int32_t &AJour) {
    for (const int32_t j : AJoursHebdo)
        if (DuCycle(j, ACycle)) {
            AJour = j;
            return true;
        }
    AJour = 0;
    return false;
}

bool TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle::EstJourCycleDeCycleDansJoursHebdo(
    int32_t AJourCycle, int32_t ACycle, int32_t &AJourHebdo) {
    for (const TypeJourDeCycleGrille &j : std::as_const(FJoursDeCycle)) {
        if (j.Cycle > ACycle) break;
        if (j.Cycle == ACycle && !j.EstHorsCycle() && j.Indice == AJourCycle) {
            // Gives the rank stored in the entry, not its position in the array.
            AJourHebdo = j.IndiceHebdo;
            return true;
        }
    }
    AJourHebdo = 0;
    return false;
}

QList<int32_t>
TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle::GetJoursHebdo(bool ASansLesHorsCycle) {
    QList<int32_t> r;
    for (int32_t i = 0; i < FJoursDeCycle.size(); ++i)
        if (!(ASansLesHorsCycle && FJoursDeCycle.at(i).EstHorsCycle())) r.append(i);
    return r;
}

QList<int32_t>
TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle::JoursHebdoDeJoursCycleEnJoursBase(
    std::span<const int32_t> AJoursHebdo, const TypeJoursDeCycleGrille &AJoursDeCycle) {
    QList<int32_t> r;
    // The result follows the order of AJoursDeCycle, and a weekly day present in several weeks
    // yields one cycle day for each. With weekly days {2, 0} and entries of rank 0, 1, 2 holding
    // cycle days 5, 6, 7, the result is 5, 7.
    for (const TypeJourDeCycleGrille &j : AJoursDeCycle)
        if (!j.EstHorsCycle() &&
            std::find(AJoursHebdo.begin(), AJoursHebdo.end(), j.IndiceHebdo) != AJoursHebdo.end())
            r.append(j.Indice);
    return r;
}

bool TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle::SetJoursDeCycle(
    const TypeJoursDeCycleGrille &AJours) {
    // QList shares its storage between copies: the same storage is the same array.
    const bool autre =
        AJours.constData() != FJoursDeCycle.constData() || AJours.size() != FJoursDeCycle.size();
    // Assigned only after the comparison, since from here on both lists share the same storage. A
    // separate array with equal content counts as different.
    FJoursDeCycle = AJours;
    return autre;
}

void TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle::GetTexteCourtLong(
    int32_t AJourHebdo, QString &ATexteCourt, QString &ATexteLong, TypeStylesPolice &AStyle) {
    if (AJourHebdo < 0 || AJourHebdo >= FJoursDeCycle.size()) {
        ATexteCourt.clear();
        ATexteLong.clear();
        return;
    }
    const TypeJourDeCycleGrille &j = FJoursDeCycle.at(AJourHebdo);
    const QDate date = DateTimeEnQDateTime(j.Date).date();
    // These Qt day names remain only when there is no base or no RequetesVisuJour to supply its
    // own.
    ATexteLong = date.toString(u"dddd");
    ATexteCourt = date.toString(u"ddd");
    if (FBase && FBase->RequetesVisuJour) {
        ATexteLong = FBase->RequetesVisuJour->StrJourDeDate(j.Date, true);
        ATexteCourt = FBase->RequetesVisuJour->StrJourDeDate(j.Date, false);
    }
    // Day and month are padded to two digits: with "/" as separator, 7 March gives " 07/03".
    const QString jourMois = QStringLiteral(" %1%2%3")
                                 .arg(date.day(), 2, 10, QChar(u'0'))
                                 .arg(ParametresLocale().SeparateurDate)
                                 .arg(date.month(), 2, 10, QChar(u'0'));
    ATexteLong += jourMois;
    ATexteCourt += jourMois;
    // Both sides are cut to whole days so the hour does not matter. The bold is only ever added,
    // so an AStyle reused from one column to the next keeps it.
    if (std::floor(j.Date) == std::floor(Maintenant())) AStyle.Inclure(TypeStylePolice::fsBold);
    // Without RequetesVisuJour the label counts from 1: cycle day 0 reads "(J1)".
    if (!j.EstHorsCycle()) {
        const QString libelle = QStringLiteral("(%1)").arg(
            FBase && FBase->RequetesVisuJour
                ? FBase->RequetesVisuJour->StrDatePlace(j.Indice, true, true)
                : QStringLiteral("J%1").arg(j.Indice + 1));
        ATexteLong += libelle;
        ATexteCourt += libelle;
    }
}
