#include "school/requetes/RequetesRelationMatiereMEF.h"

#include "school/classes/MEF.h"
#include "school/cours/StructurePRV.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationRelationsMatiereMEF.h"

bool TRequetesRelationMatiereMEF::EstRelationMatiereMEFPrevue(uint32_t ARelation) const {
    const TypeRelationMatiereMEF *r = FRelations.Get(ARelation);
    if (!r || r->Desactivee) return false;
    const double heures = r->DureeClasseEtablissement.Valeur +
                          r->DureeDedoubleeEtablissement.Valeur +
                          r->DureeReduiteEtablissement.Valeur;
    if (!(heures > 0)) return false;
    const TypeMEF *mef = FMEFs.Get(r->NumeroMEF);
    return mef && mef->NumeroNiveau != 0 && FMeresFilles.NombreFilles(ARelation) == 0;
}

bool TRequetesRelationMatiereMEF::StructurePRVDeRelation(const TXiRelationMatiereMEF &ARelations,
                                                         const TXiMEF &AMEFs,
                                                         const TXiStructurePRV &AStructures,
                                                         uint32_t ARelation,
                                                         TypeGenreDureePrev AGenre,
                                                         uint32_t &AStructure) {
    const TypeRelationMatiereMEF *r = ARelations.Get(ARelation);
    const TypeMEF *mef = r ? AMEFs.Get(r->NumeroMEF) : nullptr;
    if (!mef) return false;
    uint32_t matiere = 0, sousMatiere = 0;
    ARelations.MatieresDeRelation(ARelation, matiere, sousMatiere);
    TypeDuree duree{};
    switch (AGenre) {
    case gdpClasse: duree = r->DureeClasseEtablissement; break;
    case gdpDedoublee: duree = r->DureeDedoubleeEtablissement; break;
    case gdpReduite: duree = r->DureeReduiteEtablissement; break;
    }
    AStructure =
        AStructures.NumeroStructure(mef->NumeroNiveau, matiere, r->ModaliteDElection, sousMatiere,
                                    r->NumeroDiscipline, AGenre, duree, r->NumeroPonderation);
    return AStructures.Get(AStructure) != nullptr;
}
