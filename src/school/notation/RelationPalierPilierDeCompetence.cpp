/*
 * Stores which pillars and subject families are assessed at which level, in what rank, and sorts
 * these rows into kinds for filtering. Searches build a partial key with Cle and run it through
 * one of three indexes, chosen so that the wanted fields lead the key and the rest gives the
 * order. The row numbers found then go to the getters or to GenreDeRelation, which consults the
 * pillar, level and subject family tables. Filters turn that kind into a bit position and test it
 * against the caller's mask. Kinds are not stored in the rows but worked out again at the time of
 * the call.
 */
#include "school/notation/RelationPalierPilierDeCompetence.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationPalierPilierDeCompetence;

namespace {
// Fields not passed stay zero. This works only while the index, or the prefix length the caller
// gives, leaves them out of the comparison.
TypeRelation Cle(uint32_t APalier, TypeGenreReferentiel AGenre, uint32_t AReferentiel = 0) {
    TypeRelation r{};
    r.NumeroPalier = APalier;
    r.GenreReferentiel = AGenre;
    r.NumeroReferentiel = AReferentiel;
    return r;
}

// With AMasque 10, binary 1010, kind 3 gives 10 >> 3 = 1 and is selected, while kind 2 gives 10 >>
// 2 = 2, whose lowest bit is 0.
bool DansMasque(TypeGenreRelationPalierPilier AGenre, uint8_t AMasque) {
    return (AMasque >> AGenre) & 1u;
}

// "Bulletin Officiel n°31 du 29 Août 2013", whole and exact.
const QString ReferenceB2iLycee2013 = u"Bulletin Officiel n°31 du 29 Août 2013"_s;
} // namespace

TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base(
    TXiMetaMatiere &AMetaMatieres, TXiPalier &APaliers, TXiPilierDeCompetence &APiliers)
    : TXiClientServeur(u"TXiRelationPalierPilierDeCompetence"_s), FMetaMatieres(AMetaMatieres),
      FPaliers(APaliers), FPiliers(APiliers) {
    const QString palier = u"NumeroPalier"_s, genre = u"GenreReferentiel"_s,
                  ref = u"NumeroReferentiel"_s;
    // A referential appears once per level. The genre must be in the key because pillars and
    // subject families are numbered in separate tables and may share a number.
    FIndexPalierReferentiel = CreerIndex(true, {palier, genre, ref});
    FIndexReferentielPalier = CreerIndex(false, {genre, ref, palier});
    // Two rows of one level and kind cannot hold the same rank, and reading along this index
    // yields such rows in rank order.
    FIndexPalierOrdre = CreerIndex(true, {palier, genre, u"OrdreDansPalier"_s});
}

void TXiRelationPalierPilierDeCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPalier"_s}, &FPaliers, false);
    // The table that NumeroReferentiel points into depends on the row's GenreReferentiel, so one
    // fixed target table cannot be declared as for the level.
    DeclarerReferencementParGenre(InfoType<TypeGenreReferentiel>(), false, {u"NumeroReferentiel"_s},
                                  u"GenreReferentiel"_s, false);
}

void TXiRelationPalierPilierDeCompetence::ValeursParDefautDe(TypeRelation &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.AvecSousItems = false;
    ARecord.AvecValidationDomaine = true;
}

uint32_t TXiRelationPalierPilierDeCompetence::RelationDePalierEtReferentiel(
    uint32_t APalier, TypeGenreReferentiel AGenre, uint32_t AReferentiel) const {
    const TypeRelation cle = Cle(APalier, AGenre, AReferentiel);
    return FIndexPalierReferentiel->NumeroDeCle(&cle);
}

uint32_t TXiRelationPalierPilierDeCompetence::RelationDePalierEtOrdre(uint32_t APalier,
                                                                      TypeGenreReferentiel AGenre,
                                                                      int32_t AOrdre) const {
    TypeRelation cle = Cle(APalier, AGenre);
    // The referential stays 0 in the key, which has no effect because this index does not contain
    // that field.
    cle.OrdreDansPalier = AOrdre;
    return FIndexPalierOrdre->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationPalierPilierDeCompetence::RelationsDeReferentiel(uint32_t AReferentiel,
                                                            TypeGenreReferentiel AGenre) const {
    const TypeRelation cle = Cle(0, AGenre, AReferentiel);
    return FIndexReferentielPalier->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::RelationsDePalier(uint32_t APalier) const {
    return NumerosDeChamp(*FIndexPalierOrdre, &TypeRelation::NumeroPalier, APalier, 1);
}

TypeEnsembleCardinal
TXiRelationPalierPilierDeCompetence::PaliersDeReferentiel(uint32_t AReferentiel,
                                                          TypeGenreReferentiel AGenre) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsDeReferentiel(AReferentiel, AGenre))
        r.Add(PalierDeRelation(n));
    return r;
}

TypeListeCardinal TXiRelationPalierPilierDeCompetence::PaliersDePilier(uint32_t APilier) const {
    const TypeEnsembleCardinal paliers = PaliersDeReferentiel(APilier, GR_PilierDeCompetence);
    TypeListeCardinal r;
    if (paliers.IsEmpty()) return r;
    // The set gives membership and the level table gives the order.
    for (const uint32_t p : FPaliers.PaliersParOrdre())
        if (paliers.Contains(p)) r.Add(p);
    return r;
}

uint32_t TXiRelationPalierPilierDeCompetence::PalierDeRelation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroPalier);
}

TypeGenreReferentiel
TXiRelationPalierPilierDeCompetence::GenreReferentielDeRelation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::GenreReferentiel);
}

uint32_t TXiRelationPalierPilierDeCompetence::ReferentielDeRelation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroReferentiel);
}

bool TXiRelationPalierPilierDeCompetence::AvecSousItemsDeRelation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::AvecSousItems);
}

bool TXiRelationPalierPilierDeCompetence::AvecValidationDomaineDeRelation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::AvecValidationDomaine);
}

int32_t TXiRelationPalierPilierDeCompetence::OrdreDansPalierDeRelation(uint32_t ANumero) const {
    // The fallback is passed explicitly: -1 cannot be confused with the first rank handed out by
    // ProchainOrdreDansPalier, which is 1.
    return ChampOu(Get(ANumero), &TypeRelation::OrdreDansPalier, -1);
}

bool TXiRelationPalierPilierDeCompetence::AvecSousItemsDePalierEtReferentiel(
    uint32_t APalier, const TypeReferentiel &AReferentiel) const {
    return AvecSousItemsDeRelation(
        RelationDePalierEtReferentiel(APalier, AReferentiel.Genre, AReferentiel.Numero));
}

bool TXiRelationPalierPilierDeCompetence::AvecSousItemsDePalierEtPilier(uint32_t APalier,
                                                                        uint32_t APilier) const {
    return AvecSousItemsDeRelation(
        RelationDePalierEtReferentiel(APalier, GR_PilierDeCompetence, APilier));
}

int32_t TXiRelationPalierPilierDeCompetence::OrdreDansPalierDePalierEtReferentiel(
    uint32_t APalier, const TypeReferentiel &AReferentiel) const {
    return OrdreDansPalierDeRelation(
        RelationDePalierEtReferentiel(APalier, AReferentiel.Genre, AReferentiel.Numero));
}

int32_t
TXiRelationPalierPilierDeCompetence::ProchainOrdreDansPalier(uint32_t APalier,
                                                             TypeGenreReferentiel AGenre) const {
    const TypeRelation cle = Cle(APalier, AGenre);
    // The index sorts by rank within level and kind, so the last row holds the highest rank. With
    // ranks 1, 2 and 5 the result is 6: gaps are not filled.
    const TCardinalDynArray n = FIndexPalierOrdre->NumerosDeCle(&cle, 2);
    return n.isEmpty() ? 1 : OrdreDansPalierDeRelation(n.last()) + 1;
}

bool TXiRelationPalierPilierDeCompetence::EstPilierDuSocle(uint32_t APilier) const {
    if (!FPiliers.Existe(APilier)) return false;
    const TypeOrigineCreationPilier o = FPiliers.OrigineCreation(APilier);
    // A range test on the enumeration: it depends on the domain origins staying contiguous from
    // OCPIL_LF to OCPIL_HUMAIN, and a value inserted between them would count as a domain.
    return o >= OCPIL_LF && o <= OCPIL_HUMAIN;
}

bool TXiRelationPalierPilierDeCompetence::EstPilierNumeriqueOuAncien(uint32_t APilier) const {
    if (!FPiliers.Existe(APilier)) return false;
    const TypeOrigineCreationPilier o = FPiliers.OrigineCreation(APilier);
    return o == OCPIL_INFCOM || o == OCPIL_ANCIEN;
}

bool TXiRelationPalierPilierDeCompetence::EstPalierCycle(uint32_t APalier) const {
    return FPaliers.EstPalierCycle2A4(APalier);
}

bool TXiRelationPalierPilierDeCompetence::EstRelationDuSocle(uint32_t ANumero) const {
    const TypeRelation *r = Get(ANumero);
    return r && r->GenreReferentiel == GR_PilierDeCompetence &&
           EstPilierDuSocle(r->NumeroReferentiel) && EstPalierCycle(r->NumeroPalier);
}

bool TXiRelationPalierPilierDeCompetence::EstRelationNumeriqueOuAncien(uint32_t ANumero) const {
    const TypeRelation *r = Get(ANumero);
    return r && r->GenreReferentiel == GR_PilierDeCompetence &&
           EstPilierNumeriqueOuAncien(r->NumeroReferentiel) && EstPalierCycle(r->NumeroPalier);
}

bool TXiRelationPalierPilierDeCompetence::EstRelationNumeriqueOuAncienDePalier(
    uint32_t APalier, uint32_t APilier) const {
    return EstRelationNumeriqueOuAncien(
        RelationDePalierEtReferentiel(APalier, GR_PilierDeCompetence, APilier));
}

bool TXiRelationPalierPilierDeCompetence::EstRelationMetaMatiereNonDesignee(
    uint32_t ANumero) const {
    const TypeRelation *r = Get(ANumero);
    if (!r || r->GenreReferentiel != GR_Metamatiere) return false;
    // Without the test against 0 below, a missing undesignated family would match a row whose
    // referential is 0.
    const uint32_t nonDesignee = FMetaMatieres.NumeroMetaMatiereNonDesignee();
    return nonDesignee != 0 && r->NumeroReferentiel == nonDesignee;
}

// The specific kinds are tested before the general ones. The digital pillar on a level that is not
// a cycle fails both specific pillar tests and ends as GRPP_AutrePilier. A row whose pillar or
// subject family is not found falls back to GRPP_Aucun, like a missing row.
TypeGenreRelationPalierPilier
TXiRelationPalierPilierDeCompetence::GenreDeRelation(uint32_t ANumero) const {
    const TypeRelation *r = Get(ANumero);
    if (!r) return GRPP_Aucun;
    if (r->GenreReferentiel == GR_PilierDeCompetence) {
        if (EstRelationDuSocle(ANumero)) return GRPP_DomaineSocle;
        if (EstRelationNumeriqueOuAncien(ANumero)) return GRPP_NumeriqueOuAncien;
        return FPiliers.Existe(r->NumeroReferentiel) ? GRPP_AutrePilier : GRPP_Aucun;
    }
    if (EstRelationMetaMatiereNonDesignee(ANumero)) return GRPP_MetaMatiereNonDesignee;
    return FMetaMatieres.Existe(r->NumeroReferentiel) ? GRPP_MetaMatiere : GRPP_Aucun;
}

// Not the same split as GenreDeRelation: the digital pillar is dropped whatever the level, even
// where its kind is GRPP_AutrePilier, while a former pillar is dropped on cycle levels only. A
// pillar row whose pillar is not found skips both tests and is kept.
bool TXiRelationPalierPilierDeCompetence::EstRelationRetenue(uint32_t ANumero) const {
    const TypeRelation *r = Get(ANumero);
    if (!r) return false;
    if (r->GenreReferentiel == GR_Metamatiere) return true;
    if (FPiliers.Existe(r->NumeroReferentiel)) {
        const TypeOrigineCreationPilier o = FPiliers.OrigineCreation(r->NumeroReferentiel);
        if (o == OCPIL_INFCOM) return false;
        if (o == OCPIL_ANCIEN && EstPalierCycle(r->NumeroPalier)) return false;
    }
    return true;
}

bool TXiRelationPalierPilierDeCompetence::EstRelationRetenueDePalierEtReferentiel(
    uint32_t APalier, TypeGenreReferentiel AGenre, uint32_t AReferentiel) const {
    return EstRelationRetenue(RelationDePalierEtReferentiel(APalier, AGenre, AReferentiel));
}

TypeEnsembleCardinal TXiRelationPalierPilierDeCompetence::RelationsDePalierParGenre(
    uint32_t APalier, TypeGenreReferentiel AGenre, uint8_t AMasque) const {
    const TypeRelation cle = Cle(APalier, AGenre);
    TypeEnsembleCardinal r;
    // The prefix of level and genre limits the scan to one kind of referential, so for pillars the
    // mask bits of subject families select nothing. For pillars, AMasque 8 keeps only the
    // GRPP_AutrePilier rows.
    for (const uint32_t n : FIndexPalierOrdre->NumerosDeCle(&cle, 2))
        if (AGenre == GR_Metamatiere || DansMasque(GenreDeRelation(n), AMasque)) r.Add(n);
    return r;
}

TypeEnsembleCardinal TXiRelationPalierPilierDeCompetence::ReferentielsDePalierParGenre(
    uint32_t APalier, TypeGenreReferentiel AGenre, uint8_t AMasque) const {
    TypeEnsembleCardinal r;
    const TypeEnsembleCardinal relations = RelationsDePalierParGenre(APalier, AGenre, AMasque);
    for (int32_t i = 0; i < relations.Count(); ++i)
        r.Add(ReferentielDeRelation(relations.GetVal(i)));
    return r;
}

TypeListeCardinal TXiRelationPalierPilierDeCompetence::PiliersDePalier(uint32_t APalier) const {
    const TypeRelation cle = Cle(APalier, GR_PilierDeCompetence);
    TypeListeCardinal r;
    for (const uint32_t n : FIndexPalierOrdre->NumerosDeCle(&cle, 2))
        if (const uint32_t pilier = ReferentielDeRelation(n)) r.Add(pilier);
    return r;
}

// EstRelationDuSocle also tests the level, so the list is empty for a level that is not a cycle.
TypeListeCardinal
TXiRelationPalierPilierDeCompetence::PiliersDuSocleDePalier(uint32_t APalier) const {
    const TypeRelation cle = Cle(APalier, GR_PilierDeCompetence);
    TypeListeCardinal r;
    for (const uint32_t n : FIndexPalierOrdre->NumerosDeCle(&cle, 2)) {
        const uint32_t pilier = ReferentielDeRelation(n);
        if (pilier != 0 && EstRelationDuSocle(n)) r.Add(pilier);
    }
    return r;
}

// AMasque 1 returns the rows whose pillar or subject family is not found, since GenreDeRelation
// gives them kind 0.
TypeListeCardinal TXiRelationPalierPilierDeCompetence::RelationsParGenre(uint8_t AMasque) const {
    TypeListeCardinal r;
    if (AMasque == 0) return r;
    for (const uint32_t n : TousLesNumeros())
        if (DansMasque(GenreDeRelation(n), AMasque)) r.Add(n);
    return r;
}

TypeListeCardinal
TXiRelationPalierPilierDeCompetence::RelationsDePalierFiltrees(uint32_t APalier,
                                                               uint8_t AMasque) const {
    TypeListeCardinal r;
    if (AMasque == 0) return r;
    for (const uint32_t n : RelationsDePalier(APalier))
        if (DansMasque(GenreDeRelation(n), AMasque)) r.Add(n);
    return r;
}

uint32_t TXiRelationPalierPilierDeCompetence::RelationB2iLycee() const {
    const uint32_t lycee = FPaliers.NumeroPalierLycee();
    const uint32_t infcom = FPiliers.NumeroPilierINFCOM();
    // Either number is 0 when that level or pillar is missing; the search is then skipped instead
    // of looking for a key containing 0.
    if (lycee == 0 || infcom == 0) return 0;
    return RelationDePalierEtReferentiel(lycee, GR_PilierDeCompetence, infcom);
}

bool TXiRelationPalierPilierDeCompetence::EstB2iLyceeReference2013() const {
    // A missing row gives false. The comparison is case-sensitive and covers the whole text, so
    // another abbreviation or an extra space also gives false.
    const TypeRelation *r = Get(RelationB2iLycee());
    return r && r->ReferenceBO == ReferenceB2iLycee2013;
}
