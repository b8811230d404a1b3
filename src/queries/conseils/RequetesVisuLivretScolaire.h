/*
 * Bundles twelve references, three of them to other query objects, and exposes each through an
 * accessor. Everything is supplied at construction and nothing is fetched, computed or copied
 * afterwards. The objects belong to the caller and must outlive any use made of the accessors.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// Names alone suffice here, as only references are handled; the full definitions are needed where
// an accessor's result is actually used.
class TRequetesLivretScolaire;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TXiAvisChefDEtablissement;
class TXiCorrespondanceLivretScolaire;
class TXiEvaluationLivretScolaire;
class TXiFiliere;
class TXiInfosLivretScolaireEleve;
class TXiMatiere;
class TXiMetaMatiere;
class TXiRelationMatiereMatiereGEP;
class TXiService;

// The school report book's inputs, held so that the base offers the same display queries in
// every program of the line; nothing here asks it for a text.
class TRequetesVisuLivretScolaire : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuLivretScolaire, TRequetesViVUR)
public:
    // Binds all twelve inputs at once, so a built object has no half-configured state and the
    // accessors need no null test. The arguments are not read during construction.
    TRequetesVisuLivretScolaire(
        TRequetesLivretScolaire &ARequetesLivretScolaire,
        TXiCorrespondanceLivretScolaire &AXiCorrespondanceLivretScolaire,
        TXiMetaMatiere &AXiMetaMatiere, TXiRelationMatiereMatiereGEP &AXiRelationMatiereMatiereGEP,
        TXiService &AXiService, TXiEvaluationLivretScolaire &AXiEvaluationLivretScolaire,
        TXiAvisChefDEtablissement &AXiAvisChefDEtablissement, TXiFiliere &AXiFiliere,
        TXiInfosLivretScolaireEleve &AXiInfosLivretScolaireEleve,
        TRequetesVisuPersonnel &ARequetesVisuPersonnel,
        TRequetesVisuProfesseur &ARequetesVisuProfesseur, TXiMatiere &AXiMatiere)
        : FRequetesLivretScolaire(ARequetesLivretScolaire),
          FXiCorrespondanceLivretScolaire(AXiCorrespondanceLivretScolaire),
          FXiMetaMatiere(AXiMetaMatiere),
          FXiRelationMatiereMatiereGEP(AXiRelationMatiereMatiereGEP), FXiService(AXiService),
          FXiEvaluationLivretScolaire(AXiEvaluationLivretScolaire),
          FXiAvisChefDEtablissement(AXiAvisChefDEtablissement), FXiFiliere(AXiFiliere),
          FXiInfosLivretScolaireEleve(AXiInfosLivretScolaireEleve),
          FRequetesVisuPersonnel(ARequetesVisuPersonnel),
          FRequetesVisuProfesseur(ARequetesVisuProfesseur), FXiMatiere(AXiMatiere) {}

    // Like the accessors after it, a const method giving modifiable access: the constness of this
    // object does not extend to the object referred to.
    TRequetesLivretScolaire &RequetesLivretScolaire() const { return FRequetesLivretScolaire; }
    TXiCorrespondanceLivretScolaire &XiCorrespondanceLivretScolaire() const {
        return FXiCorrespondanceLivretScolaire;
    }
    TXiMetaMatiere &XiMetaMatiere() const { return FXiMetaMatiere; }
    TXiRelationMatiereMatiereGEP &XiRelationMatiereMatiereGEP() const {
        return FXiRelationMatiereMatiereGEP;
    }
    // XiService, XiMatiere, XiRelationMatiereMatiereGEP and RequetesVisuProfesseur also exist
    // under these names in TRequetesVisuLSU, with the same return types, so a change of type here
    // should be weighed against that class too.
    TXiService &XiService() const { return FXiService; }
    TXiEvaluationLivretScolaire &XiEvaluationLivretScolaire() const {
        return FXiEvaluationLivretScolaire;
    }
    TXiAvisChefDEtablissement &XiAvisChefDEtablissement() const {
        return FXiAvisChefDEtablissement;
    }
    TXiFiliere &XiFiliere() const { return FXiFiliere; }
    TXiInfosLivretScolaireEleve &XiInfosLivretScolaireEleve() const {
        return FXiInfosLivretScolaireEleve;
    }
    TRequetesVisuPersonnel &RequetesVisuPersonnel() const { return FRequetesVisuPersonnel; }
    TRequetesVisuProfesseur &RequetesVisuProfesseur() const { return FRequetesVisuProfesseur; }
    TXiMatiere &XiMatiere() const { return FXiMatiere; }

private:
    // Bound once and never reseated: to work on other data, build another object. The order
    // matches the constructor's initialiser list.
    TRequetesLivretScolaire &FRequetesLivretScolaire;
    TXiCorrespondanceLivretScolaire &FXiCorrespondanceLivretScolaire;
    TXiMetaMatiere &FXiMetaMatiere;
    TXiRelationMatiereMatiereGEP &FXiRelationMatiereMatiereGEP;
    TXiService &FXiService;
    TXiEvaluationLivretScolaire &FXiEvaluationLivretScolaire;
    TXiAvisChefDEtablissement &FXiAvisChefDEtablissement;
    TXiFiliere &FXiFiliere;
    TXiInfosLivretScolaireEleve &FXiInfosLivretScolaireEleve;
    TRequetesVisuPersonnel &FRequetesVisuPersonnel;
    TRequetesVisuProfesseur &FRequetesVisuProfesseur;
    TXiMatiere &FXiMatiere;
};
