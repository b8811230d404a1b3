/*
 * Resolves a pupil to the number of his medical file, then asks the file's links for the
 * informations wanted; both queries share that one lookup.
 */
#include "school/requetes/RequetesDossierMedicalEleve.h"

#include "school/classes/Eleve.h"
#include "school/eleves/RelationDossierInfoMedical.h"

// The two tables kept are held by reference, so they must outlive this object.
TRequetesDossierMedicalEleve::TRequetesDossierMedicalEleve(
    TXiEleve &AEleves, TXiDossierMedical &, TXiInfoMedicale &,
    TXiRelationDocJointEleveEvenementVS &, TXiRelationDossierInfoMedical &ARelations,
    TRequetesEleve &)
    : FEleves(AEleves), FRelations(ARelations) {}

TCardinalDynArray TRequetesDossierMedicalEleve::InfosMedicalesDEleve(TypeGenreInfoMedicale AType,
                                                                     uint32_t AEleve,
                                                                     bool AUniquementAlimentaire,
                                                                     bool AAvecConfidentiel,
                                                                     bool ATrier) const {
    // 0 stands for no file as well as for no pupil, so the one test below covers both and pupil 0
    // never reaches the table.
    const uint32_t dossier = AEleve ? FEleves.GetNumeroDossierMedical(AEleve) : 0;
    if (!dossier) return {};
    return FRelations.InfosDeDossier(dossier, AType, AUniquementAlimentaire, ATrier,
                                     AAvecConfidentiel);
}

TCardinalDynArray TRequetesDossierMedicalEleve::RestrictionsDEleve(uint32_t AEleve,
                                                                   bool ATrier) const {
    return InfosMedicalesDEleve(IFM_Restriction, AEleve, false, true, ATrier);
}
