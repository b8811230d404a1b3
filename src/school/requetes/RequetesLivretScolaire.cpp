/*
 * Answers report-book questions by following row numbers from one table to the next: stream to
 * teachings to items, or item back to teaching and then to its meta-subject and genre.
 * Correspondences are tied to a pupil, so their stream is read through the pupil. Nothing is
 * cached, so each call reflects the tables as they stand.
 */
#include "school/requetes/RequetesLivretScolaire.h"

#include "school/classes/Eleve.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/ItemLivretScolaire.h"

// Only references are stored, so every object passed in must outlive this one.
TRequetesLivretScolaire::TRequetesLivretScolaire(
    TXiEnseignementLivretScolaire &AEnseignements,
    TXiCorrespondanceLivretScolaire &ACorrespondances, TXiService &AServices, TXiClasse &AClasses,
    TRequetesGroupe &ARequetesGroupe, TRequetesDevoir &ARequetesDevoir,
    TParametresImpression &AImpression, TRequetesAppreciation &ARequetesAppreciation,
    TRequetesServiceNotation &ARequetesServiceNotation, TRequetesEleve &ARequetesEleve,
    TXiEvaluationLivretScolaire &AEvaluations, TParametresAnnee &AAnnee, TXiFiliere &AFilieres,
    TXiItemLivretScolaire &AItems, TXiEleve &AEleves, TParametresConfiguration &AConfiguration,
    TXiPeriodeNotation &APeriodesNotation, TXiInfosLivretScolaireEleve &AInfosEleves,
    TXiMetaMatiere &AMetaMatieres, TXiRelationMatiereMatiereGEP &AMatieresGEP, TXiNiveau &ANiveaux,
    TXiAppreciationAnnuelle &AAppreciationsAnnuelles, TXiMatiere &AMatieres,
    TXiRelationMatiereEleve &AMatieresEleves, TXiNiveauMaitriseEleveService &ANiveauxMaitrise)
    : FEnseignements(AEnseignements), FCorrespondances(ACorrespondances), FServices(AServices),
      FClasses(AClasses), FRequetesGroupe(ARequetesGroupe), FRequetesDevoir(ARequetesDevoir),
      FImpression(AImpression), FRequetesAppreciation(ARequetesAppreciation),
      FRequetesServiceNotation(ARequetesServiceNotation), FRequetesEleve(ARequetesEleve),
      FEvaluations(AEvaluations), FAnnee(AAnnee), FFilieres(AFilieres), FItems(AItems),
      FEleves(AEleves), FConfiguration(AConfiguration), FPeriodesNotation(APeriodesNotation),
      FInfosEleves(AInfosEleves), FMetaMatieres(AMetaMatieres), FMatieresGEP(AMatieresGEP),
      FNiveaux(ANiveaux), FAppreciationsAnnuelles(AAppreciationsAnnuelles), FMatieres(AMatieres),
      FMatieresEleves(AMatieresEleves), FNiveauxMaitrise(ANiveauxMaitrise) {}

// Items are first appended teaching by teaching in a plain array; building the set at the end puts
// them in order and keeps a repeated number once.
TypeEnsembleCardinal TRequetesLivretScolaire::ItemsDeFiliere(uint32_t AFiliere) const {
    TCardinalDynArray items;
    for (const uint32_t enseignement : FEnseignements.EnseignementsDeFiliere(AFiliere))
        items.append(FItems.ItemsDeEnseignement(enseignement));
    return TypeEnsembleCardinal(std::span<const uint32_t>(items));
}

TCardinalDynArray TRequetesLivretScolaire::CorrespondancesDeItemPourEleve(uint32_t AItem,
                                                                          uint32_t AEleve) const {
    const TypeItemLivretScolaire *item = FItems.Get(AItem);
    if (!item) return {};
    // The item holds only the number of its teaching, so this second lookup can fail even when the
    // item exists, and needs its own null test before the meta-subject and genre are read.
    const TypeEnseignementLivretScolaire *enseignement =
        FEnseignements.Get(item->NumeroEnseignementLivretScolaire);
    if (!enseignement) return {};
    return FCorrespondances.CorrespondancesDeEleveGenreEtMetaMatiere(
        enseignement->NumeroMetaMatiere, enseignement->GenreEnseignement, AEleve);
}

TypeListeCardinal TRequetesLivretScolaire::CorrespondancesDeGenreMetaMatiereEtFiliere(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre, uint32_t AFiliere) const {
    TypeListeCardinal r;
    // The index narrows by meta-subject and genre only; the stream is then checked for each
    // correspondence through its pupil. Filtering in this loop keeps the index order in the
    // result.
    for (const uint32_t n :
         FCorrespondances.CorrespondancesDeGenreEtMetaMatiere(AMetaMatiere, AGenre))
        if (FEleves.GetNumeroFiliere(FCorrespondances.GetNumeroEleve(n)) == AFiliere) r.Add(n);
    return r;
}

// Chains two getters with no existence test of its own, unlike CorrespondancesDeItemPourEleve, so
// the answer for an absent item is whatever those getters return.
uint32_t TRequetesLivretScolaire::FiliereDeItem(uint32_t AItem) const {
    return FEnseignements.GetNumeroFiliere(FItems.GetNumeroEnseignement(AItem));
}

bool TRequetesLivretScolaire::EstEnseignementDeLangue(TypeGenreEnseignement AGenre,
                                                      uint32_t AMetaMatiere) const {
    // These two genres settle the answer whatever the meta-subject, which is then not consulted.
    // For another genre, either of the two meta-subject tests is enough.
    if (AGenre == EnsLV || AGenre == EnsLVFacultative) return true;
    return FMetaMatieres.EstLVE(AMetaMatiere) || FMetaMatieres.EstLangueRenforcee(AMetaMatiere);
}
