/*
 * Keeps one row of diploma data per pupil and level, and finds rows by pupil, level,
 * head-of-school opinion or result outside the common base. The constructor builds an index for
 * each of these searches, and DeclarerReferencements links the same fields to their tables. The
 * finer queries build on the simple ones: the row of a pupil and level leads to its relation, and
 * the relation table then gives the pillar and the service.
 */
#include "school/suivi/InfosBrevetEleve.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeInfos = TypeInfosBrevetEleve;

TXiInfosBrevetEleve_Base::TXiInfosBrevetEleve_Base(
    TXiAvisChefDEtablissement &AAvis, TXiEleve &AEleves, TXiPalier &APaliers,
    TXiRelationElevePilierDeCompetence &ARelationsPilier)
    : TXiClientServeur(u"TXiInfosBrevetEleve"_s), FAvis(AAvis), FEleves(AEleves),
      FPaliers(APaliers), FRelationsPilier(ARelationsPilier) {
    const QString palier = u"NumeroPalier"_s;
    // Unique, so a pupil has at most one row per level. The pupil comes first in the key, which
    // lets InfosBrevetDEleve search on that field alone.
    FIndexElevePalier = CreerIndex(true, {u"NumeroEleve"_s, palier});
    FIndexAvis = CreerIndex(false, {u"NumeroAvisChefDEtablissement"_s});
    FIndexPalier = CreerIndex(false, {palier});
    FIndexRelationHorsSocle = CreerIndex(false, {u"NumeroRelationElevePilierHorsSocle"_s});
}

void TXiInfosBrevetEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument matches the fields that may hold 0 for none: true for the opinion and the
    // relation, false for the required pupil and level.
    DeclarerReferencement({u"NumeroAvisChefDEtablissement"_s}, &FAvis, true);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroPalier"_s}, &FPaliers, false);
    DeclarerReferencement({u"NumeroRelationElevePilierHorsSocle"_s}, &FRelationsPilier, true);
}

void TXiInfosBrevetEleve::ValeursParDefautDe(TypeInfos &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.EnseignementComplement = tecAucun;
    // Level 0 yields NoteVide, so a new row has no points rather than a mark of 0, which would
    // mean objectives missed.
    ARecord.NombreDePointsComplementaires = PointsEnseignementComplement(0);
    ARecord.TableauDeNotes.fill(NoteVide);
    ARecord.Recu = TE_Inconnu;
    ARecord.Mention = tmbAucune;
    // A new row is not attested: any date above 0 would read as an attestation.
    ARecord.DateAttestationSocle = 0.0;
}

uint32_t TXiInfosBrevetEleve::InfosBrevetDEleveEtPalier(uint32_t AEleve, uint32_t APalier) const {
    TypeInfos cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroPalier = APalier;
    return FIndexElevePalier->NumeroDeCle(&cle);
}

uint32_t TXiInfosBrevetEleve::InfosBrevetDEleveCycle4(uint32_t AEleve) const {
    // The cycle 4 level is looked up at each call, and a base without one gives 0 at once instead
    // of searching for level 0.
    const uint32_t cycle4 = FPaliers.NumeroPalierCycle4();
    return cycle4 ? InfosBrevetDEleveEtPalier(AEleve, cycle4) : 0;
}

TCardinalDynArray TXiInfosBrevetEleve::InfosBrevetDEleve(uint32_t AEleve) const {
    // The final 1 limits the comparison to the first key field, the pupil; the rows then follow
    // the second field, the level.
    return NumerosDeChamp(*FIndexElevePalier, &TypeInfos::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiInfosBrevetEleve::InfosBrevetDePalier(uint32_t APalier) const {
    return NumerosDeChamp(*FIndexPalier, &TypeInfos::NumeroPalier, APalier);
}

TCardinalDynArray TXiInfosBrevetEleve::InfosBrevetDAvis(uint32_t AAvis) const {
    return NumerosDeChamp(*FIndexAvis, &TypeInfos::NumeroAvisChefDEtablissement, AAvis);
}

TCardinalDynArray TXiInfosBrevetEleve::InfosBrevetDeRelationHorsSocle(uint32_t ARelation) const {
    return NumerosDeChamp(*FIndexRelationHorsSocle, &TypeInfos::NumeroRelationElevePilierHorsSocle,
                          ARelation);
}

TDateTime TXiInfosBrevetEleve::DateAttestationSocleDeInfos(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeInfos::DateAttestationSocle);
}

TypeListeCardinal TXiInfosBrevetEleve::InfosBrevetAvecAttestation(uint32_t AEleve) const {
    TypeListeCardinal r;
    // The numbers come from this table's own index, so Get is used without a null test. With dates
    // 0 and 45000 on two levels, only the second row is kept.
    for (const uint32_t n : InfosBrevetDEleve(AEleve))
        if (Get(n)->DateAttestationSocle > 0) r.Add(n);
    return r;
}

uint32_t TXiInfosBrevetEleve::RelationHorsSocleDEleve(uint32_t AEleve, uint32_t APalier,
                                                      uint32_t APilier) const {
    if (AEleve == 0 || APalier == 0 || APilier == 0) return 0;
    // A pupil without a row at this level ends up with relation 0, the same as a row that has
    // none, and both stop at the test below.
    const uint32_t relation = ChampOu(Get(InfosBrevetDEleveEtPalier(AEleve, APalier)),
                                      &TypeInfos::NumeroRelationElevePilierHorsSocle);
    // A row holds a single relation, so it counts only for its own pillar: if that is pillar 7,
    // asking for 7 returns the relation and asking for 8 returns 0.
    if (relation == 0 || FRelationsPilier.PilierDeRelationElevePilier(relation) != APilier)
        return 0;
    return relation;
}

uint32_t TXiInfosBrevetEleve::ServiceHorsSocleDEleve(uint32_t AEleve, uint32_t APalier,
                                                     uint32_t APilier) const {
    // Without a matching relation, 0 is passed on, and the relation table decides what service
    // that gives.
    return FRelationsPilier.ServiceDeRelationElevePilier(
        RelationHorsSocleDEleve(AEleve, APalier, APilier));
}
