/*
 * Stores the missed meals, at most one row per pupil and date, and selects them by pupil, date and
 * state. Each row carries a set of states for each meal, so a query first picks rows through an
 * index and then tests those sets. PartageUnEtat accepts a match at either meal, while
 * EtatsDuRepas narrows the test to the one requested. Lookups by pupil and date use the stored
 * date as it is, whereas the queries before or after a day compare whole days.
 */
#include "school/viescolaire/AbsenceRepas.h"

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

namespace {
// A state of AEtats at midday or in the evening.
bool PartageUnEtat(const TypeAbsenceRepas &ARecord, const TypeSetEtatAbsenceRepas &AEtats) {
    // The product is the intersection of the two sets. With Prevue at one meal and Validee at the
    // other, asking for Validee fails on the first set and succeeds on the second. An empty AEtats
    // matches no row.
    for (const TypeSetEtatAbsenceRepas &etats : ARecord.GenreAbsenceRepas)
        if (!(etats * AEtats).EstVide()) return true;
    return false;
}

bool PrevueAUnRepas(const TypeAbsenceRepas &ARecord) {
    return PartageUnEtat(ARecord, TypeSetEtatAbsenceRepas{EAR_Prevue});
}

// Even this full set leaves out a row whose meals hold no state at all, because the intersection
// is then empty.
const TypeSetEtatAbsenceRepas TousLesEtats = TypeSetEtatAbsenceRepas::Plein();
} // namespace

TXiAbsenceRepas::TXiAbsenceRepas(TXiEleve &AEleves, TXiLettreType &ALettresTypes,
                                 TXiMotifAbsenceEleve &AMotifs, TXiSMSType &ASMSTypes)
    : TXiClientServeur(u"TXiAbsenceRepas"_s), FEleves(AEleves), FLettresTypes(ALettresTypes),
      FMotifs(AMotifs), FSMSTypes(ASMSTypes) {
    // Being unique, this index lets a pupil and a date designate a single row. It also serves the
    // lists by pupil, which come out in date order.
    FIndexEleveDate = CreerIndex(true, {u"NumeroEleve"_s, u"DateRepas"_s});
    FIndexDate = CreerIndex(false, {u"DateRepas"_s});
    FIndexLettreType = CreerIndex(false, {u"NumeroLettreType"_s});
    FIndexMotif = CreerIndex(false, {u"NumeroMotif"_s});
    FIndexSMSType = CreerIndex(false, {u"NumeroSMSType"_s});
    // FIndexDate is not proposed, since it contains no field that refers to another table.
    for (auto *index : {FIndexEleveDate, FIndexLettreType, FIndexMotif, FIndexSMSType})
        Referencements().ProposerIndex(*index);
}

void TXiAbsenceRepas::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroLettreType"_s}, &FLettresTypes, true);
    DeclarerReferencement({u"NumeroMotif"_s}, &FMotifs, false);
    DeclarerReferencement({u"NumeroSMSType"_s}, &FSMSTypes, true);
}

void TXiAbsenceRepas::ValeursParDefautDe(TypeAbsenceRepas &ARecord) const {
    ViderArticle(&ARecord);
    // The reason is asked for at each call rather than kept, so a new record follows the current
    // state of the reasons table.
    ARecord.NumeroMotif = FMotifs.NumeroMotifNonEncoreConnu();
}

uint32_t TXiAbsenceRepas::AbsenceRepasDeLEleveALaDate(uint32_t AEleve, double ADate) const {
    TypeAbsenceRepas cle{};
    cle.NumeroEleve = AEleve;
    cle.DateRepas = ADate;
    // Both key fields must match exactly, so a time of day left in ADate would miss a meal stored
    // at a whole date.
    return FIndexEleveDate->NumeroDeCle(&cle);
}

TCardinalDynArray TXiAbsenceRepas::AbsencesRepasDeLEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveDate, &TypeAbsenceRepas::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiAbsenceRepas::AbsencesRepasDeLettreType(uint32_t ALettreType) const {
    return NumerosDeChamp(*FIndexLettreType, &TypeAbsenceRepas::NumeroLettreType, ALettreType);
}

TCardinalDynArray TXiAbsenceRepas::AbsencesRepasDeMotif(uint32_t AMotif) const {
    return NumerosDeChamp(*FIndexMotif, &TypeAbsenceRepas::NumeroMotif, AMotif);
}

TCardinalDynArray TXiAbsenceRepas::AbsencesRepasDeSMSType(uint32_t ASMSType) const {
    return NumerosDeChamp(*FIndexSMSType, &TypeAbsenceRepas::NumeroSMSType, ASMSType);
}

double TXiAbsenceRepas::GetDateRepas(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceRepas::DateRepas);
}

bool TXiAbsenceRepas::GetReglee(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceRepas::Reglee);
}

uint32_t TXiAbsenceRepas::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceRepas::NumeroEleve);
}

TypeGenreAbsenceRepas TXiAbsenceRepas::GetGenreAbsenceRepas(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceRepas::GenreAbsenceRepas);
}

bool TXiAbsenceRepas::EstRepasPrevu(uint32_t ANumero, TypeGenreRepasEleve ARepas) const {
    // Only the requested meal counts: an absence planned for the evening alone gives false for
    // midday.
    return EtatsDuRepas(GetGenreAbsenceRepas(ANumero), ARepas).Contient(EAR_Prevue);
}

bool TXiAbsenceRepas::EstMidiValide(uint32_t ANumero) const {
    return EtatsDuRepas(GetGenreAbsenceRepas(ANumero), RepasMidi).Contient(EAR_Validee);
}

bool TXiAbsenceRepas::EstSoirValide(uint32_t ANumero) const {
    return EtatsDuRepas(GetGenreAbsenceRepas(ANumero), RepasSoir).Contient(EAR_Validee);
}

bool TXiAbsenceRepas::AUnRepasValide(const TypeAbsenceRepas &ARecord) {
    return PartageUnEtat(ARecord, TypeSetEtatAbsenceRepas{EAR_Validee});
}

bool TXiAbsenceRepas::EstValidee(uint32_t ANumero) const {
    const TypeAbsenceRepas *r = Get(ANumero);
    // The test on r must stay first, as AUnRepasValide takes a reference. An unknown number gives
    // false.
    return r && AUnRepasValide(*r);
}

bool TXiAbsenceRepas::EstAbsenceRepasPrevue(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                            double ADate) const {
    // Truncating lets a caller pass the current moment: 120.6 looks up the row dated 120.
    return EstRepasPrevu(AbsenceRepasDeLEleveALaDate(AEleve, std::trunc(ADate)), ARepas);
}

TypeEnsembleCardinal TXiAbsenceRepas::AbsencesRepasDeLEleveEntre(uint32_t AEleve, double ADebut,
                                                                 double AFin,
                                                                 bool AValideesSeulement) const {
    TypeAbsenceRepas cle{};
    cle.NumeroEleve = AEleve;
    cle.DateRepas = ADebut;
    TypeEnsembleCardinal resultat;
    TParcoursIndex p;
    // Unlike a boarding absence, a meal has a single date, so the walk can start directly at
    // ADebut and needs no lower test. With meals on days 10, 12 and 15 and a period of 11 to 14,
    // it starts at 12 and stops on reaching 15.
    p.InitSurCle(*FIndexEleveDate, &cle);
    while (p.Suivant()) {
        const TypeAbsenceRepas &r = *Get(p.Numero);
        if (r.NumeroEleve != AEleve || r.DateRepas > AFin) break;
        // Without AValideesSeulement the states are not looked at, so even a row with none is
        // included.
        if (!AValideesSeulement || AUnRepasValide(r)) resultat.Add(p.Numero);
    }
    return resultat;
}

TCardinalDynArray TXiAbsenceRepas::AbsencesRepasPrevuesDeLEleveDepuis(uint32_t AEleve,
                                                                      double ADate) const {
    TypeAbsenceRepas cle{};
    cle.NumeroEleve = AEleve;
    cle.DateRepas = ADate;
    TCardinalDynArray resultat;
    TParcoursIndex p;
    p.InitSurCle(*FIndexEleveDate, &cle);
    while (p.Suivant()) {
        const TypeAbsenceRepas &r = *Get(p.Numero);
        // There is no upper date: the walk ends only when the index passes to another pupil or
        // runs out.
        if (r.NumeroEleve != AEleve) break;
        if (PrevueAUnRepas(r)) resultat.append(p.Numero);
    }
    return resultat;
}

TCardinalDynArray TXiAbsenceRepas::AbsencesRepasPrevuesDeLEleveDepuisPourRepas(
    uint32_t AEleve, TypeGenreRepasEleve ARepas, double ADate) const {
    TCardinalDynArray resultat;
    for (const uint32_t n : AbsencesRepasPrevuesDeLEleveDepuis(AEleve, ADate))
        if (EstRepasPrevu(n, ARepas)) resultat.append(n);
    return resultat;
}

TCardinalDynArray TXiAbsenceRepas::AbsencesRepasAvant(double ADate, bool AInclus,
                                                      const TypeSetEtatAbsenceRepas &AEtats) const {
    const double jour = std::trunc(ADate);
    TCardinalDynArray resultat;
    TParcoursIndex p;
    p.Init(*FIndexDate);
    while (p.Suivant()) {
        const TypeAbsenceRepas &r = *Get(p.Numero);
        const double jourRepas = std::trunc(r.DateRepas);
        // Dates ascend in this index, so the first row past the limit ends the search. With ADate
        // at 200.5, AInclus keeps a meal at 200.75 and stops at day 201; without it, the walk
        // already stops at day 200.
        if (AInclus ? jourRepas > jour : jourRepas >= jour) break;
        if (PartageUnEtat(r, AEtats)) resultat.append(p.Numero);
    }
    return resultat;
}

TCardinalDynArray TXiAbsenceRepas::AbsencesRepasApres(double ADate, bool AInclus,
                                                      const TypeSetEtatAbsenceRepas &AEtats) const {
    const double jour = std::trunc(ADate);
    TCardinalDynArray resultat;
    // Ranks run from 1 to Nombre and are read backwards, so the result goes from the latest meal
    // to the earliest, the reverse of AbsencesRepasAvant. An empty index never enters the loop.
    for (int32_t rang = FIndexDate->Nombre(); rang >= 1; --rang) {
        const uint32_t n = FIndexDate->NumeroDeRang(rang);
        const TypeAbsenceRepas &r = *Get(n);
        const double jourRepas = std::trunc(r.DateRepas);
        // Going backwards, the first day below the limit ends the search. For day 200, AInclus
        // stops at 199, otherwise at 200 itself.
        if (AInclus ? jourRepas < jour : jourRepas <= jour) break;
        if (PartageUnEtat(r, AEtats)) resultat.append(n);
    }
    return resultat;
}

TCardinalDynArray TXiAbsenceRepas::AbsencesRepasAnterieuresAHier() const {
    // Yesterday is excluded: if today is day 300, the limit is 299 and the last day returned is
    // 298.
    return AbsencesRepasAvant(std::trunc(Maintenant()) - 1, false, TousLesEtats);
}

TypeEnsembleCardinal TXiAbsenceRepas::AbsencesRepasDeLEleveReglees(uint32_t AEleve,
                                                                   bool AReglee) const {
    TypeEnsembleCardinal resultat;
    for (const uint32_t n : AbsencesRepasDeLEleve(AEleve))
        if (Get(n)->Reglee == AReglee) resultat.Add(n);
    return resultat;
}

uint32_t TXiAbsenceRepas::AbsenceRepasAvecEtats(uint32_t AEleve, double ADate,
                                                TypeGenreRepasEleve ARepas,
                                                const TypeSetEtatAbsenceRepas &AEtats,
                                                bool ATous) const {
    const uint32_t n = AbsenceRepasDeLEleveALaDate(AEleve, ADate);
    // An empty AEtats asks only for the row, whatever its states. Without this exit, the test
    // below would reject every row when ATous is false, since an empty set shares nothing.
    if (AEtats.EstVide()) return n;
    const TypeAbsenceRepas *r = Get(n);
    if (!r) return 0;
    const TypeSetEtatAbsenceRepas communs = EtatsDuRepas(r->GenreAbsenceRepas, ARepas) * AEtats;
    // If the meal has only Prevue and AEtats holds Prevue and Validee, the common set is Prevue:
    // enough when ATous is false, but 0 is returned when it is true. States of the meal outside
    // AEtats never prevent a match.
    return (ATous ? communs == AEtats : !communs.EstVide()) ? n : 0;
}
