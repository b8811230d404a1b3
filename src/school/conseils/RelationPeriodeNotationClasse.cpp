/*
 * Answers questions about the row that ties one class to one grading period: its template, weight,
 * rounding and closings. A lookup by pair passes through RelationDe on the unique class-period
 * index; Get or Ligne then gives the row, and ChampOu supplies a neutral value when there is none.
 * The closing queries take the period first and the class second, while the other pair queries
 * take the class first; both are plain uint32_t, so the compiler does not notice a swap. The
 * period sets at the end combine these rows with the period table's own lists.
 */
#include "school/conseils/RelationPeriodeNotationClasse.h"

#include "core/dates/DateHeure.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base(
    TXiBulletin &ABulletins, TXiClasse &AClasses, TXiPeriodeNotation &APeriodes)
    : TXiClientServeur(u"TXiRelationPeriodeNotationClasse"_s), FBulletins(ABulletins),
      FClasses(AClasses), FPeriodes(APeriodes) {
    // Unique on the pair, which lets RelationDe answer with a single number. Its leading field
    // also serves RelationsDeLaClasse.
    FIndexClassePeriode = CreerIndex(true, {u"NumeroClasse"_s, u"NumeroPeriodeNotation"_s});
    FIndexPeriodeClasse = CreerIndex(false, {u"NumeroPeriodeNotation"_s, u"NumeroClasse"_s});
    FIndexPeriodeBulletin = CreerIndex(false, {u"NumeroPeriodeNotation"_s, u"NumeroBulletin"_s});
    FIndexBulletinPeriode = CreerIndex(false, {u"NumeroBulletin"_s, u"NumeroPeriodeNotation"_s});
    FIndexPeriodeBulletinPublie =
        CreerIndex(false, {u"NumeroPeriodeNotation"_s, u"BulletinPublie"_s});
    FIndexPeriodeRelevePublie = CreerIndex(false, {u"NumeroPeriodeNotation"_s, u"RelevePublie"_s});
    FIndexPeriodeBulletinCompetencePublie =
        CreerIndex(false, {u"NumeroPeriodeNotation"_s, u"BulletinCompetencePublie"_s});
    // The three proposed indexes start with the class, the period and the template, the same
    // fields that DeclarerReferencements declares as references.
    Referencements().ProposerIndex(*FIndexClassePeriode);
    Referencements().ProposerIndex(*FIndexPeriodeClasse);
    Referencements().ProposerIndex(*FIndexBulletinPeriode);
}

void TXiRelationPeriodeNotationClasse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroBulletin"_s}, &FBulletins, false);
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    // The period alone passes true here, in step with the record, where 0 is allowed for that
    // field.
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, true);
}

void TXiRelationPeriodeNotationClasse::ValeursParDefautDe(
    TypeRelationPeriodeNotationClasse &ARecord) const {
    // The inherited defaults go in first so that the values below replace them; called last, they
    // could overwrite these.
    TXiRelationPeriodeNotationClasse_Base::ValeursParDefautDe(ARecord);
    ARecord.NumeroBulletin = FBulletins.BulletinStandard(tGMB_Notes);
    ARecord.Coefficient = 1.0;
    ARecord.Arrondi = PasDArrondi;
    ARecord.ArrondiMoyClasse = PasDArrondi;
    ARecord.BulletinPublie = true;
    ARecord.RelevePublie = true;
}

// Only the two indexed fields of the key are filled in; the rest stay zeroed and play no part in
// the index.
uint32_t TXiRelationPeriodeNotationClasse::RelationDe(uint32_t AClasse, uint32_t APeriode) const {
    TypeRelationPeriodeNotationClasse cle{};
    cle.NumeroClasse = AClasse;
    cle.NumeroPeriodeNotation = APeriode;
    return FIndexClassePeriode->NumeroDeCle(&cle, 2);
}

TCardinalDynArray TXiRelationPeriodeNotationClasse::RelationsDeLaClasse(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClassePeriode, &TypeRelationPeriodeNotationClasse::NumeroClasse,
                          AClasse, 1);
}

// Goes through the index that leads with the period, so the rows come ordered by class number.
TCardinalDynArray TXiRelationPeriodeNotationClasse::RelationsDeLaPeriode(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriodeClasse,
                          &TypeRelationPeriodeNotationClasse::NumeroPeriodeNotation, APeriode, 1);
}

TCardinalDynArray TXiRelationPeriodeNotationClasse::RelationsDuBulletin(uint32_t ABulletin) const {
    return NumerosDeChamp(*FIndexBulletinPeriode,
                          &TypeRelationPeriodeNotationClasse::NumeroBulletin, ABulletin, 1);
}

// Reads the flag alone and ignores the closing date: for a row closed an hour ago this answers
// true while NotesCloturees still answers false.
bool TXiRelationPeriodeNotationClasse::GetNoteCloturee(uint32_t APeriode, uint32_t AClasse) const {
    return ChampOu(Ligne(AClasse, APeriode), &TypeRelationPeriodeNotationClasse::NoteCloturee);
}

bool TXiRelationPeriodeNotationClasse::GetAppCloturee(uint32_t APeriode, uint32_t AClasse) const {
    return ChampOu(Ligne(AClasse, APeriode), &TypeRelationPeriodeNotationClasse::AppCloturee);
}

bool TXiRelationPeriodeNotationClasse::GetAppConseilCloturee(uint32_t APeriode,
                                                             uint32_t AClasse) const {
    return ChampOu(Ligne(AClasse, APeriode),
                   &TypeRelationPeriodeNotationClasse::AppConseilCloturee);
}

namespace {
// Dates count in days, so adding 1 is a delay of one day. A closing dated 100.5 is still open at
// 101.5 exactly and takes effect just after; a date of 0 means the flag applies at once.
bool ClotureeEnVigueur(bool ACloturee, TDateTime ADate) {
    // Without the flag the date is not looked at, so a leftover date closes nothing.
    if (!ACloturee) return false;
    return ADate == 0 || ADate + 1 < Maintenant();
}
} // namespace

bool TXiRelationPeriodeNotationClasse::NotesCloturees(uint32_t APeriode, uint32_t AClasse) const {
    return NotesClotureesDeLaRelation(RelationDe(AClasse, APeriode));
}

bool TXiRelationPeriodeNotationClasse::NotesClotureesDeLaRelation(uint32_t ARelation) const {
    const TypeRelationPeriodeNotationClasse *r = Get(ARelation);
    // The test on r covers a pair without a row, for which RelationDe gives 0: no row means not
    // closed.
    return r && ClotureeEnVigueur(r->NoteCloturee, r->DateNoteCloture);
}

bool TXiRelationPeriodeNotationClasse::AppreciationsCloturees(uint32_t APeriode,
                                                              uint32_t AClasse) const {
    return AppreciationsClotureesDeLaRelation(RelationDe(AClasse, APeriode));
}

bool TXiRelationPeriodeNotationClasse::AppreciationsClotureesDeLaRelation(
    uint32_t ARelation) const {
    const TypeRelationPeriodeNotationClasse *r = Get(ARelation);
    // Uses its own flag and date, so the appreciations can close before or after the marks of the
    // same row.
    return r && ClotureeEnVigueur(r->AppCloturee, r->DateAppCloture);
}

// Pairs without a row are skipped, not counted as open. With two classes and two periods, three
// closed rows and one missing give true; a single open row gives false at once. The stored flag
// decides, without the one-day delay applied to marks and appreciations.
bool TXiRelationPeriodeNotationClasse::ToutesAppConseilCloturees(
    std::span<const uint32_t> APeriodes, std::span<const uint32_t> AClasses) const {
    bool uneLigne = false;
    for (const uint32_t classe : AClasses)
        for (const uint32_t periode : APeriodes)
            if (const TypeRelationPeriodeNotationClasse *r = Ligne(classe, periode)) {
                if (!r->AppConseilCloturee) return false;
                uneLigne = true;
            }
    // Stays false when either span is empty or no pair has a row, so an empty selection does not
    // pass for a closed one.
    return uneLigne;
}

// Gives the stored date even when the flag is off; use NotesCloturees to know whether the marks
// are closed.
TDateTime TXiRelationPeriodeNotationClasse::DateNoteClotureDe(uint32_t APeriode,
                                                              uint32_t AClasse) const {
    return ChampOu(Ligne(AClasse, APeriode), &TypeRelationPeriodeNotationClasse::DateNoteCloture);
}

uint32_t TXiRelationPeriodeNotationClasse::BulletinDe(uint32_t AClasse, uint32_t APeriode) const {
    // Tested before the row is read, so a row that exists for a standard period of the wrong
    // notation kind is hidden. Periods outside the standard ones skip the comparison.
    if (FPeriodes.EstPeriodeOfficielle(APeriode) &&
        FPeriodes.GetGenreNotation(APeriode) != FClasses.GetGenreNotation(AClasse))
        return 0;
    return ChampOu(Ligne(AClasse, APeriode), &TypeRelationPeriodeNotationClasse::NumeroBulletin);
}

int32_t TXiRelationPeriodeNotationClasse::PremiereAppreciationDuBulletin(uint32_t AClasse,
                                                                         uint32_t APeriode) const {
    const uint32_t bulletin = BulletinDe(AClasse, APeriode);
    // BulletinDe's 0 stops here, so the template table is asked only about a real number.
    return bulletin ? FBulletins.PremiereColonneAppreciationAffichee(bulletin) : 0;
}

TDateTime TXiRelationPeriodeNotationClasse::DateConseilSaisieDe(uint32_t AClasse,
                                                                uint32_t APeriode) const {
    // A period outside the standard ones answers 0 even if its row holds a date.
    if (!FPeriodes.EstPeriodeOfficielle(APeriode)) return 0;
    const TDateTime date =
        ChampOu(Ligne(AClasse, APeriode), &TypeRelationPeriodeNotationClasse::DateConseilSaisie);
    // Negative dates are brought to 0, so callers have one value to test for "no date".
    return date > 0 ? date : 0;
}

TypeCoefficient TXiRelationPeriodeNotationClasse::CoefficientDe(uint32_t AClasse,
                                                                uint32_t APeriode) const {
    return CoefficientDeLaRelation(RelationDe(AClasse, APeriode));
}

TypeCoefficient
TXiRelationPeriodeNotationClasse::CoefficientDeLaRelation(uint32_t ARelation) const {
    // The explicit 1.0 matters: ChampOu's usual fallback of 0 would give a period without a row no
    // weight at all.
    return ChampOu(Get(ARelation), &TypeRelationPeriodeNotationClasse::Coefficient, 1.0);
}

TypeArrondi TXiRelationPeriodeNotationClasse::ArrondiDe(uint32_t AClasse, uint32_t APeriode) const {
    return ChampOu(Ligne(AClasse, APeriode), &TypeRelationPeriodeNotationClasse::Arrondi,
                   PasDArrondi);
}

TypeEnsembleCardinal
TXiRelationPeriodeNotationClasse::PeriodesDuBulletin(uint32_t ABulletin) const {
    TypeEnsembleCardinal r;
    // The numbers come straight from the index, so Get is used without a null test. Classes
    // sharing the template in the same period add that period repeatedly.
    for (const uint32_t n : RelationsDuBulletin(ABulletin)) r.Add(Get(n)->NumeroPeriodeNotation);
    return r;
}

// Starts from the periods the class could have and keeps those with a row, instead of listing its
// rows. A row left on a standard period of another notation kind is thus ignored, as in
// BulletinDe.
TypeEnsembleCardinal TXiRelationPeriodeNotationClasse::PeriodesDeLaClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    // Leaves before the class table is asked for the notation kind of class 0.
    if (AClasse == 0) return r;
    TypeEnsembleCardinal candidates = FPeriodes.PeriodesHorsOfficielles();
    for (const uint32_t p :
         FPeriodes.PeriodesOfficiellesDeGenre(FClasses.GetGenreNotation(AClasse)))
        candidates.Add(p);
    for (const uint32_t p : candidates)
        if (RelationDe(AClasse, p)) r.Add(p);
    return r;
}

// Relies on closing in effect, so a period whose marks were closed less than a day ago is still
// returned.
TypeEnsembleCardinal
TXiRelationPeriodeNotationClasse::PeriodesNonClotureesDeLaClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    for (const uint32_t p : PeriodesDeLaClasse(AClasse))
        if (!NotesCloturees(p, AClasse)) r.Add(p);
    return r;
}
