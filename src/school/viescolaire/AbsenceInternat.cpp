/*
 * Stores the boarding absences and finds them by pupil, letter, reason, SMS type or period. The
 * constructor creates the indexes that the list and period queries read later. Period queries walk
 * an index sorted by start and stop at the first row that begins too late, so those early exits
 * depend on the sort order. Row numbers taken from an index are dereferenced without a test, while
 * the getters, which accept a number from the caller, go through ChampOu.
 */
#include "school/viescolaire/AbsenceInternat.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/SMSType.h"

#include <cmath>

using namespace Qt::StringLiterals;

TXiAbsenceInternat::TXiAbsenceInternat(TXiEleve &AEleves, TXiLettreType &ALettresTypes,
                                       TXiMotifAbsenceEleve &AMotifs, TXiSMSType &ASMSTypes)
    : TXiClientServeur(u"TXiAbsenceInternat"_s), FEleves(AEleves), FLettresTypes(ALettresTypes),
      FMotifs(AMotifs), FSMSTypes(ASMSTypes) {
    // Unique, so one pupil cannot have two absences with the same start, whereas the index by end
    // allows two that finish together.
    FIndexEleveDebut = CreerIndex(true, {u"NumeroEleve"_s, u"DateDebut"_s});
    FIndexEleveFin = CreerIndex(false, {u"NumeroEleve"_s, u"DateFin"_s});
    FIndexDebut = CreerIndex(false, {u"DateDebut"_s});
    FIndexLettreType = CreerIndex(false, {u"NumeroLettreType"_s});
    FIndexMotif = CreerIndex(false, {u"NumeroMotif"_s});
    FIndexSMSType = CreerIndex(false, {u"NumeroSMSType"_s});
    // These are the indexes led by a referencing field, one for each. FIndexEleveFin would only
    // repeat the pupil, and FIndexDebut holds no reference.
    for (auto *index : {FIndexEleveDebut, FIndexLettreType, FIndexMotif, FIndexSMSType})
        Referencements().ProposerIndex(*index);
}

void TXiAbsenceInternat::DeclarerReferencements() {
    // The override replaces the base method, so whatever the base declares is kept only through
    // this call.
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroLettreType"_s}, &FLettresTypes, true);
    DeclarerReferencement({u"NumeroMotif"_s}, &FMotifs, false);
    DeclarerReferencement({u"NumeroSMSType"_s}, &FSMSTypes, true);
}

void TXiAbsenceInternat::ValeursParDefautDe(TypeAbsenceInternat &ARecord) const {
    // Clearing has to come first, or it would wipe the reason set on the next line.
    ViderArticle(&ARecord);
    ARecord.NumeroMotif = FMotifs.NumeroMotifNonEncoreConnu();
}

TCardinalDynArray TXiAbsenceInternat::AbsencesDeLEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveFin, &TypeAbsenceInternat::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiAbsenceInternat::AbsencesDeLettreType(uint32_t ALettreType) const {
    return NumerosDeChamp(*FIndexLettreType, &TypeAbsenceInternat::NumeroLettreType, ALettreType);
}

TCardinalDynArray TXiAbsenceInternat::AbsencesDeMotif(uint32_t AMotif) const {
    return NumerosDeChamp(*FIndexMotif, &TypeAbsenceInternat::NumeroMotif, AMotif);
}

TCardinalDynArray TXiAbsenceInternat::AbsencesDeSMSType(uint32_t ASMSType) const {
    return NumerosDeChamp(*FIndexSMSType, &TypeAbsenceInternat::NumeroSMSType, ASMSType);
}

uint32_t TXiAbsenceInternat::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceInternat::NumeroEleve);
}

double TXiAbsenceInternat::GetDateDebut(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceInternat::DateDebut);
}

double TXiAbsenceInternat::GetDateFin(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceInternat::DateFin);
}

bool TXiAbsenceInternat::GetReglee(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceInternat::Reglee);
}

TypeEnsembleCardinal TXiAbsenceInternat::AbsencesDeLEleveSelonReglee(uint32_t AEleve,
                                                                     bool AReglee) const {
    TypeEnsembleCardinal resultat;
    for (const uint32_t n : AbsencesDeLEleve(AEleve))
        if (Get(n)->Reglee == AReglee) resultat.Add(n);
    return resultat;
}

TCardinalDynArray TXiAbsenceInternat::AbsencesDeLEleveEntreDates(uint32_t AEleve, double ADebut,
                                                                 double AFin) const {
    TypeAbsenceInternat cle{};
    cle.NumeroEleve = AEleve;
    TCardinalDynArray resultat;
    TParcoursIndex p;
    // The walk starts from the pupil alone, not from ADebut, because an absence begun before the
    // period may still reach into it. With a period of 12.0 to 13.0, an absence from 10.5 to 12.25
    // must be found.
    p.InitSurCle(*FIndexEleveDebut, &cle, 1);
    while (p.Suivant()) {
        const TypeAbsenceInternat &r = *Get(p.Numero);
        if (r.NumeroEleve != AEleve || r.DateDebut > AFin) break;
        // Ends do not follow the order of starts, so a row that ends too early is skipped and the
        // walk goes on. For a period of 5 to 6, the absence 1 to 10 is kept and the next one, 2 to
        // 3, is not.
        if (r.DateFin >= ADebut) resultat.append(p.Numero);
    }
    return resultat;
}

uint32_t TXiAbsenceInternat::AbsenceDeLEleveALaDate(uint32_t AEleve, double ADate) const {
    // A period reduced to one instant still matches, since both bounds are included. If several
    // absences cover it, the one that began first is returned.
    const TCardinalDynArray absences = AbsencesDeLEleveEntreDates(AEleve, ADate, ADate);
    return absences.isEmpty() ? 0 : absences.first();
}

TypeEnsembleCardinal TXiAbsenceInternat::AbsencesEntreDates(double ADebut, double AFin) const {
    TypeEnsembleCardinal resultat;
    TParcoursIndex p;
    // No lower bound can be set on the start, for the same reason as in the query by pupil, so the
    // walk begins at the oldest row of the table.
    p.Init(*FIndexDebut);
    while (p.Suivant()) {
        const TypeAbsenceInternat &r = *Get(p.Numero);
        if (r.DateDebut > AFin) break;
        if (r.DateFin >= ADebut) resultat.Add(p.Numero);
    }
    return resultat;
}

TypeEnsembleCardinal TXiAbsenceInternat::AbsencesDePlusDUnAn() const {
    // The time of day is cut off first so that the result does not depend on the hour of the call.
    // If twelve months back is day 45000, veille is 44999 and the limit is one millisecond before
    // 45000: a start at 44999.9 counts, one at 45000.0 does not.
    const double veille = TMethodesCalendrier::AjouterMois(std::trunc(Maintenant()), -12) - 1;
    return AbsencesEntreDates(0, veille + (86400000.0 - 1) / 86400000.0);
}

TCardinalDynArray TXiAbsenceInternat::PremiereAbsenceAvantDate(double ADate,
                                                               bool AJourInclus) const {
    // The index runs by start: only its first row can be the earliest one before the date.
    TCardinalDynArray resultat;
    TParcoursIndex p;
    p.Init(*FIndexDebut);
    if (p.Suivant()) {
        // Whole days are compared, not instants. With ADate at 100.25 and a start at 100.75, both
        // give day 100, so the absence is returned only with AJourInclus, even though it starts
        // later than ADate.
        const double jour = std::trunc(Get(p.Numero)->DateDebut), limite = std::trunc(ADate);
        if (jour < limite || (AJourInclus && jour == limite)) resultat.append(p.Numero);
    }
    return resultat;
}
