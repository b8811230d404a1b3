/*
 * Keeps the folder tree as parent-child links and walks it in both directions. Going up uses the
 * unique index on the child, going down the index on parent and rank. Methods named Numeros return
 * link numbers, while PereDe and FilsDe return folder numbers, and the two must not be mixed.
 */
#include "school/cahierdetextes/RelationDossierProgression.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationDossierProgression;

TXiRelationDossierProgression_Base::TXiRelationDossierProgression_Base(
    TXiDossierProgression &ADossiers)
    : TXiClientServeur(u"TXiRelationDossierProgression"_s), FDossiers(ADossiers) {
    FIndexPereFils = CreerIndex(true, {u"NumeroPere"_s, u"NumeroFils"_s});
    // Uniqueness on the child alone is what limits a folder to one parent; PereDe depends on it.
    FIndexFils = CreerIndex(true, {u"NumeroFils"_s});
    // Not unique, so siblings may share an Ordre.
    FIndexPereOrdre = CreerIndex(false, {u"NumeroPere"_s, u"Ordre"_s});
    Referencements().ProposerIndex(*FIndexPereFils);
    Referencements().ProposerIndex(*FIndexFils);
}

void TXiRelationDossierProgression_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroFils"_s}, &FDossiers, false);
    DeclarerReferencement({u"NumeroPere"_s}, &FDossiers, false);
}

uint32_t TXiRelationDossierProgression::NumeroDeLien(uint32_t APere, uint32_t AFils) const {
    TypeLien cle{};
    cle.NumeroPere = APere;
    cle.NumeroFils = AFils;
    return FIndexPereFils->NumeroDeCle(&cle);
}

uint32_t TXiRelationDossierProgression::NumeroDeLienDuFils(uint32_t AFils) const {
    return NumeroDeChamp(*FIndexFils, &TypeLien::NumeroFils, AFils);
}

uint32_t TXiRelationDossierProgression::PereDe(uint32_t ADossier) const {
    // A root has no link, so the getter receives 0 and falls back to 0, which ends the climb in
    // EstAncetre.
    return GetNumeroPere(NumeroDeLienDuFils(ADossier));
}

TCardinalDynArray TXiRelationDossierProgression::NumerosDesFils(uint32_t APere) const {
    return NumerosDeChamp(*FIndexPereOrdre, &TypeLien::NumeroPere, APere, 1);
}

TypeListeCardinal TXiRelationDossierProgression::FilsDe(uint32_t APere) const {
    TypeListeCardinal r;
    for (const uint32_t n : NumerosDesFils(APere)) r.Add(GetExistant(n).NumeroFils);
    return r;
}

TypeListeCardinal TXiRelationDossierProgression::NumerosDesFilsOrdreMin(uint32_t APere,
                                                                        int32_t AOrdreMin) const {
    TypeListeCardinal r;
    for (const uint32_t n : NumerosDesFils(APere))
        if (GetExistant(n).Ordre >= AOrdreMin) r.Add(n);
    return r;
}

int32_t TXiRelationDossierProgression::DernierOrdre(uint32_t APere) const {
    const TCardinalDynArray fils = NumerosDesFils(APere);
    // An answer of 0 can mean no children or a last child ranked 0.
    return fils.isEmpty() ? 0 : GetExistant(fils.last()).Ordre;
}

bool TXiRelationDossierProgression::EstAncetre(uint32_t ADossier, uint32_t AAncetre) const {
    if (ADossier == 0 || AAncetre == 0) return false;
    TypeEnsembleCardinal vus;
    // With 1 parent of 2 and 2 parent of 3, asking whether 1 is an ancestor of 3 fails on link
    // 1-3, climbs to 2 and succeeds on link 1-2. In such a tree a folder is not its own ancestor,
    // so a caller must compare the two itself. Add returns false for a folder already seen, which
    // stops a cycle.
    for (uint32_t d = ADossier; d != 0 && vus.Add(d); d = PereDe(d))
        if (NumeroDeLien(AAncetre, d) != 0) return true;
    return false;
}

uint32_t TXiRelationDossierProgression::GetNumeroPere(uint32_t ALien) const {
    return ChampOu(Get(ALien), &TypeLien::NumeroPere);
}

uint32_t TXiRelationDossierProgression::GetNumeroFils(uint32_t ALien) const {
    return ChampOu(Get(ALien), &TypeLien::NumeroFils);
}

int32_t TXiRelationDossierProgression::GetOrdre(uint32_t ALien) const {
    return ChampOu(Get(ALien), &TypeLien::Ordre);
}
