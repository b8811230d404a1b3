/*
 * Indexes pupils' pillar results and answers queries by pupil, pillar, level, service, period or a
 * combination of them. Many queries compare just the first fields of a wider index, so the field
 * order given in the constructor decides which index a method can use. The helper Cle prepares the
 * partial keys, and a count passed with the key says how many leading fields matter. The later
 * methods combine these lookups into sets of pillars, results or services, reading the rows back
 * through Get.
 */
#include "school/notation/RelationElevePilierDeCompetence.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationElevePilierDeCompetence;

TXiRelationElevePilierDeCompetence_Base::TXiRelationElevePilierDeCompetence_Base(
    TXiEleve &AEleves, TXiNiveauDAcquisition &ANiveaux, TXiPalier &APaliers,
    TXiPeriodeNotation &APeriodes, TXiPilierDeCompetence &APiliers, TXiService &AServices)
    : TXiClientServeur(u"TXiRelationElevePilierDeCompetence"_s), FEleves(AEleves),
      FNiveaux(ANiveaux), FPaliers(APaliers), FPeriodes(APeriodes), FPiliers(APiliers),
      FServices(AServices) {
    const QString eleve = u"NumeroEleve"_s, pilier = u"NumeroPilierDeCompetence"_s,
                  palier = u"NumeroPalier"_s, service = u"NumeroService"_s,
                  periode = u"NumeroPeriodeNotation"_s;
    // Service and period are part of the unique key even when 0, so a result for the whole level
    // and one for service 7 can stand side by side: (12, 3, 2, 0, 0) and (12, 3, 2, 7, 0). The
    // order pupil, pillar, level also serves the lookups on the first one, two or three fields;
    // moving a field would break them.
    FIndexEleve = CreerIndex(true, {eleve, pilier, palier, service, periode});
    // Pillar then level come first so that one index answers both the pillar query and the
    // pillar-and-level query, across pupils.
    FIndexPilier = CreerIndex(false, {pilier, palier, eleve, periode});
    FIndexService = CreerIndex(false, {service});
    FIndexElevePalier = CreerIndex(false, {eleve, palier, service, periode});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveauDAcquisition"_s});
    // Level is never the leading field of the wider indexes, so a search by level alone needs its
    // own.
    FIndexPalier = CreerIndex(false, {palier});
    FIndexPeriode = CreerIndex(false, {periode});
}

void TXiRelationElevePilierDeCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroPalier"_s}, &FPaliers, false);
    DeclarerReferencement({u"NumeroPilierDeCompetence"_s}, &FPiliers, false);
    // From here on the last argument is true, because level of acquisition, period and service may
    // each be 0; the three references above are required.
    DeclarerReferencement({u"NumeroNiveauDAcquisition"_s}, &FNiveaux, true);
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, true);
    DeclarerReferencement({u"NumeroService"_s}, &FServices, true);
}

namespace {
// Fills the three fields that lead FIndexEleve and leaves the rest at 0. Callers either complete
// the key or pass a field count that stops before the fields they did not set.
TypeRelation Cle(uint32_t AEleve, uint32_t APilier, uint32_t APalier) {
    TypeRelation r{};
    r.NumeroEleve = AEleve;
    r.NumeroPilierDeCompetence = APilier;
    r.NumeroPalier = APalier;
    return r;
}
} // namespace

uint32_t TXiRelationElevePilierDeCompetence::RelationElevePilier(uint32_t AEleve, uint32_t APilier,
                                                                 uint32_t APalier,
                                                                 uint32_t AService,
                                                                 uint32_t APeriode) const {
    // All five fields are compared, so a service or period of 0 matches a stored 0 and does not
    // mean "any".
    TypeRelation cle = Cle(AEleve, APilier, APalier);
    cle.NumeroService = AService;
    cle.NumeroPeriodeNotation = APeriode;
    return FIndexEleve->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationElevePilierDeCompetence::RelationsElevePilierDEleve(uint32_t AEleve) const {
    // Uses the index with level in second place, not FIndexEleve, because the header promises rows
    // by level, service and period; FIndexEleve would group them by pillar first.
    return NumerosDeChamp(*FIndexElevePalier, &TypeRelation::NumeroEleve, AEleve, 1);
}

TCardinalDynArray
TXiRelationElevePilierDeCompetence::RelationsElevePilierDeNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeRelation::NumeroNiveauDAcquisition, ANiveau);
}

TCardinalDynArray
TXiRelationElevePilierDeCompetence::RelationsElevePilierDePalier(uint32_t APalier) const {
    return NumerosDeChamp(*FIndexPalier, &TypeRelation::NumeroPalier, APalier);
}

TCardinalDynArray
TXiRelationElevePilierDeCompetence::RelationsElevePilierDePeriode(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriode, &TypeRelation::NumeroPeriodeNotation, APeriode);
}

TCardinalDynArray
TXiRelationElevePilierDeCompetence::RelationsElevePilierDePilier(uint32_t APilier) const {
    return NumerosDeChamp(*FIndexPilier, &TypeRelation::NumeroPilierDeCompetence, APilier, 1);
}

TCardinalDynArray
TXiRelationElevePilierDeCompetence::RelationsElevePilierDeService(uint32_t AService) const {
    return NumerosDeChamp(*FIndexService, &TypeRelation::NumeroService, AService);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::RelationsElevePilierDEleveEtPilierEtPalier(
    uint32_t AEleve, uint32_t APilier, uint32_t APalier) const {
    const TypeRelation cle = Cle(AEleve, APilier, APalier);
    // Three leading fields are compared, leaving service and period open: key (12, 3, 2) finds
    // both (12, 3, 2, 0, 0) and (12, 3, 2, 7, 4).
    return FIndexEleve->NumerosDeCle(&cle, 3);
}

TCardinalDynArray
TXiRelationElevePilierDeCompetence::RelationsElevePilierDEleveEtPilier(uint32_t AEleve,
                                                                       uint32_t APilier) const {
    // The level 0 is a filler: with a count of 2 it is not compared. Raising the count to 3 would
    // search for level 0 instead of every level.
    const TypeRelation cle = Cle(AEleve, APilier, 0);
    return FIndexEleve->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationElevePilierDeCompetence::RelationsElevePilierDePilierEtPalier(uint32_t APilier,
                                                                         uint32_t APalier) const {
    // The pupil 0 is a filler too. FIndexPilier starts with pillar and level, so a count of 2
    // stops just before the pupil.
    const TypeRelation cle = Cle(0, APilier, APalier);
    return FIndexPilier->NumerosDeCle(&cle, 2);
}

uint32_t TXiRelationElevePilierDeCompetence::NiveauDeRelationElevePilier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroNiveauDAcquisition);
}

uint32_t TXiRelationElevePilierDeCompetence::PalierDeRelationElevePilier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroPalier);
}

TDateTime TXiRelationElevePilierDeCompetence::DateDeRelationElevePilier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::Date);
}

uint32_t TXiRelationElevePilierDeCompetence::PilierDeRelationElevePilier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroPilierDeCompetence);
}

uint32_t TXiRelationElevePilierDeCompetence::ServiceDeRelationElevePilier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroService);
}

uint32_t TXiRelationElevePilierDeCompetence::PeriodeDeRelationElevePilier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroPeriodeNotation);
}

TypeReferentielEtendu
TXiRelationElevePilierDeCompetence::ReferentielDeRelationElevePilier(uint32_t ANumero) const {
    const TypeRelation *r = Get(ANumero);
    // A number without a row gives an empty reference, before the two fields below are read.
    if (!r) return TypeReferentielEtendu{};
    return TypeReferentielEtendu::Create(r->NumeroPalier, GR_PilierDeCompetence,
                                         r->NumeroPilierDeCompetence);
}

bool TXiRelationElevePilierDeCompetence::EstRelationElevePilierRenseignee(uint32_t ANumero) const {
    const TypeRelation *r = Get(ANumero);
    // A date alone does not count as filled in. A row with level 0 and the observation "En cours"
    // gives true; one with level 0 and an empty observation gives false, as does a missing row.
    return r && (r->NumeroNiveauDAcquisition > 0 || !r->Observation.isEmpty());
}

TypeEnsembleCardinal TXiRelationElevePilierDeCompetence::PiliersDEleve(uint32_t AEleve) const {
    TypeEnsembleCardinal r;
    // A pupil has one row per pillar, level, service and period, so the same pillar can come up
    // several times; collecting into a set keeps it once. Rows for pillars 3, 3 and 5 give {3, 5}.
    for (const uint32_t n : NumerosDeChamp(*FIndexEleve, &TypeRelation::NumeroEleve, AEleve, 1))
        if (const uint32_t pilier = Get(n)->NumeroPilierDeCompetence) r.Add(pilier);
    return r;
}

TCardinalDynArray
TXiRelationElevePilierDeCompetence::RelationsElevePilierDEleveEtNiveau(uint32_t AEleve,
                                                                       uint32_t ANiveau) const {
    TCardinalDynArray r;
    // The level of acquisition is not in the pupil indexes, so it is tested on each row. An
    // ANiveau of 0 picks the rows not positioned.
    for (const uint32_t n : RelationsElevePilierDEleve(AEleve))
        if (Get(n)->NumeroNiveauDAcquisition == ANiveau) r.append(n);
    return r;
}

TypeEnsembleCardinal
TXiRelationElevePilierDeCompetence::RelationsElevePilierDEleveEtPalier(uint32_t AEleve,
                                                                       uint32_t APalier) const {
    TypeEnsembleCardinal r;
    if (AEleve == 0 || APalier == 0) return r;
    // Works pillar by pillar, since FIndexEleve places the pillar between pupil and level. For
    // pupil 12 with pillars {3, 5} and level 2 it looks up (12, 3, 2) and (12, 5, 2) and merges
    // the row numbers found.
    for (const uint32_t pilier : PiliersDEleve(AEleve))
        r.Add(RelationsElevePilierDEleveEtPilierEtPalier(AEleve, pilier, APalier));
    return r;
}

TypeEnsembleCardinal
TXiRelationElevePilierDeCompetence::ServicesLVEDEleveDePalier(uint32_t AEleve, uint32_t APalier,
                                                              uint32_t APilier) const {
    TypeEnsembleCardinal r;
    // The pillar is checked before any row is read, so a pillar that is not a modern-language one
    // costs no index search.
    if (AEleve == 0 || !FPiliers.EstPilierLVE(APilier)) return r;
    for (const uint32_t n : RelationsElevePilierDEleveEtPilierEtPalier(AEleve, APilier, APalier)) {
        const TypeRelation &ligne = *Get(n);
        // The service is tested against 0 before its class is asked for. With rows (service 0,
        // period 0), (7, 0), (7, 4) and (9, 0), where service 9 has no class, the result is {7}:
        // the first has no service, the third has a period, the last fails the class test.
        if (ligne.NumeroService != 0 && ligne.NumeroPeriodeNotation == 0 &&
            FServices.NumeroClasse(ligne.NumeroService) != 0)
            r.Add(ligne.NumeroService);
    }
    return r;
}
