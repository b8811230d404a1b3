#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/enseignements/GenreEnseignement.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TParametresAnnee;
class TParametresConfiguration;
class TParametresImpression;
class TRequetesAppreciation;
class TRequetesDevoir;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesServiceNotation;
class TXiAppreciationAnnuelle;
class TXiClasse;
class TXiCorrespondanceLivretScolaire;
class TXiEleve;
class TXiEnseignementLivretScolaire;
class TXiEvaluationLivretScolaire;
class TXiFiliere;
class TXiInfosLivretScolaireEleve;
class TXiItemLivretScolaire;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiNiveauMaitriseEleveService;
class TXiPeriodeNotation;
class TXiRelationMatiereEleve;
class TXiRelationMatiereMatiereGEP;
class TXiService;

// The report book's questions across its tables. Everything the constructor takes is kept,
// the report book's later operations reading the rest; these read only the report-book
// tables, the pupils and the meta-subjects.
class TRequetesLivretScolaire : public TRequetesViVUR {
    TAV_CLASSE(TRequetesLivretScolaire, TRequetesViVUR)
public:
    TRequetesLivretScolaire(
        TXiEnseignementLivretScolaire &AEnseignements,
        TXiCorrespondanceLivretScolaire &ACorrespondances, TXiService &AServices,
        TXiClasse &AClasses, TRequetesGroupe &ARequetesGroupe, TRequetesDevoir &ARequetesDevoir,
        TParametresImpression &AImpression, TRequetesAppreciation &ARequetesAppreciation,
        TRequetesServiceNotation &ARequetesServiceNotation, TRequetesEleve &ARequetesEleve,
        TXiEvaluationLivretScolaire &AEvaluations, TParametresAnnee &AAnnee, TXiFiliere &AFilieres,
        TXiItemLivretScolaire &AItems, TXiEleve &AEleves, TParametresConfiguration &AConfiguration,
        TXiPeriodeNotation &APeriodesNotation, TXiInfosLivretScolaireEleve &AInfosEleves,
        TXiMetaMatiere &AMetaMatieres, TXiRelationMatiereMatiereGEP &AMatieresGEP,
        TXiNiveau &ANiveaux, TXiAppreciationAnnuelle &AAppreciationsAnnuelles,
        TXiMatiere &AMatieres, TXiRelationMatiereEleve &AMatieresEleves,
        TXiNiveauMaitriseEleveService &ANiveauxMaitrise);

    // The items of every teaching of the stream, ascending.
    TypeEnsembleCardinal ItemsDeFiliere(uint32_t AFiliere) const;
    // The pupil's correspondences for the meta-subject and genre of the item's teaching;
    // empty when the item or its teaching is gone.
    TCardinalDynArray CorrespondancesDeItemPourEleve(uint32_t AItem, uint32_t AEleve) const;
    // The correspondences of the meta-subject and genre whose pupil is in the stream, in
    // index order.
    TypeListeCardinal CorrespondancesDeGenreMetaMatiereEtFiliere(uint32_t AMetaMatiere,
                                                                 TypeGenreEnseignement AGenre,
                                                                 uint32_t AFiliere) const;
    uint32_t FiliereDeItem(uint32_t AItem) const;
    // A language genre, a modern-language meta-subject or a reinforced-language label.
    bool EstEnseignementDeLangue(TypeGenreEnseignement AGenre, uint32_t AMetaMatiere) const;

private:
    TXiEnseignementLivretScolaire &FEnseignements;
    TXiCorrespondanceLivretScolaire &FCorrespondances;
    TXiService &FServices;
    TXiClasse &FClasses;
    TRequetesGroupe &FRequetesGroupe;
    TRequetesDevoir &FRequetesDevoir;
    TParametresImpression &FImpression;
    TRequetesAppreciation &FRequetesAppreciation;
    TRequetesServiceNotation &FRequetesServiceNotation;
    TRequetesEleve &FRequetesEleve;
    TXiEvaluationLivretScolaire &FEvaluations;
    TParametresAnnee &FAnnee;
    TXiFiliere &FFilieres;
    TXiItemLivretScolaire &FItems;
    TXiEleve &FEleves;
    TParametresConfiguration &FConfiguration;
    TXiPeriodeNotation &FPeriodesNotation;
    TXiInfosLivretScolaireEleve &FInfosEleves;
    TXiMetaMatiere &FMetaMatieres;
    TXiRelationMatiereMatiereGEP &FMatieresGEP;
    TXiNiveau &FNiveaux;
    TXiAppreciationAnnuelle &FAppreciationsAnnuelles;
    TXiMatiere &FMatieres;
    TXiRelationMatiereEleve &FMatieresEleves;
    TXiNiveauMaitriseEleveService &FNiveauxMaitrise;
};
