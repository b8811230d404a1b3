#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/StatutCours.h"
#include "school/requetes/EquipierEquipePedagogique.h"
#include "school/requetes/InfosEquipePedagogique.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GAEV.h"

#include <cstdint>
#include <span>

class TRequetesCours;
class TRequetesCoursDEleve;
class TRequetesCoursDeRessource;
class TRequetesDatesCycles;
class TRequetesEleve;
class TRequetesRessource;
class TRequetesSubstituts;
class TXiClasse;
class TXiCours;
class TXiEquipePedagogiquePersonnalisee;
class TXiGroupe;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationClassePP;
class TXiRelationCoursRessource;
class TXiService;

// The teaching team of a class, part, group or pupil: the teachers (and, through the
// class's correction, staff members) met in its courses over a domain, with the principal
// teachers, the grading services' teachers and the correction's additions and removals when
// asked. Results hold the Professeur and Personnel sets only; everything is recomputed on
// each call, and the subjects, durations and pupils are gathered only into a given
// TInfosEquipePedagogique.
class TRequetesEquipePedagogique : public TRequetesViVUR {
    TAV_CLASSE(TRequetesEquipePedagogique, TRequetesViVUR)
public:
    TRequetesEquipePedagogique(TXiProfesseur &AProfesseurs, TXiClasse &AClasses, TXiCours &ACours,
                               TXiPartieDeClasse &AParties, TXiRelationClassePP &APP,
                               TXiRelationCoursRessource &ARelationsCours, TXiService &AServices,
                               TXiGroupe &AGroupes, TXiMatiere &AMatieres,
                               TXiEquipePedagogiquePersonnalisee &AEquipes,
                               TRequetesCours &ARequetesCours, TRequetesEleve &AEleves,
                               TRequetesCoursDEleve &ACoursDEleve, TRequetesRessource &ARessources,
                               TRequetesCoursDeRessource &ACoursDeRessource,
                               TRequetesSubstituts &ASubstituts, TRequetesDatesCycles &ADatesCycles)
        : FProfesseurs(AProfesseurs), FClasses(AClasses), FCours(ACours), FParties(AParties),
          FPP(APP), FRelationsCours(ARelationsCours), FServices(AServices), FGroupes(AGroupes),
          FMatieres(AMatieres), FEquipes(AEquipes), FRequetesCours(ARequetesCours),
          FEleves(AEleves), FCoursDEleve(ACoursDEleve), FRessources(ARessources),
          FCoursDeRessource(ACoursDeRessource), FSubstituts(ASubstituts),
          FDatesCycles(ADatesCycles) {}

    // The teachers (AGenreEquipier Professeur) or staff members (Personnel) sharing, in
    // weeks of ADomaine the course is held, the non-father courses of the resource;
    // study-supervision courses and placeholder teachers never count. Empty for another
    // genre. AAvecClasseDeLaPartie counts for a part only, AAvecPartiesDeLaClasse for a
    // class only. Ascending.
    TCardinalDynArray EquipiersDeRessourceParCours(TypeGenreRessource AGenreEquipier,
                                                   TypeGenreRessource AGenre, uint32_t ANumero,
                                                   TypeDomaine ADomaine, bool AAvecClasseDeLaPartie,
                                                   bool AAvecPartiesDeLaClasse,
                                                   TInfosEquipePedagogique *AInfos,
                                                   TypeEnsembleStatut AStatutsCours,
                                                   TypeCausesAnnulationCours ACausesNonAssures);
    // A teacher both added and removed by the correction ends up removed; a staff member is
    // a member only when the correction adds him and AEquipiers asks for it.
    void EquipePedagogiqueDeRessource(TypeEnsemblesRessources &AResultat, TypeGenreRessource AGenre,
                                      uint32_t ANumero, bool AAvecClasseDeLaPartie,
                                      bool AAvecPartiesDeLaClasse, TypeDomaine ADomaine,
                                      TypeEnsembleStatut AStatutsCours,
                                      TypeCausesAnnulationCours ACausesNonAssures,
                                      TypeEquipiersEquipePedagogique AEquipiers,
                                      TInfosEquipePedagogique *AInfos);
    // Their subjects enter AInfos with no duration. Ascending.
    TCardinalDynArray ProfesseursDesServicesNotation(TypeGenreRessource AGenre, uint32_t ANumero,
                                                     bool AAvecClasseDeLaPartie,
                                                     bool AAvecPartiesDeLaClasse,
                                                     TInfosEquipePedagogique *AInfos) const;
    void EquipePedagogiqueDeGroupe(TypeEnsemblesRessources &AResultat, uint32_t AGroupe,
                                   TypeDomaine ADomaine, TypeEnsembleStatut AStatutsCours,
                                   TypeEquipiersEquipePedagogique AEquipiers);
    void EquipePedagogiqueDeClasse(TypeEnsemblesRessources &AResultat, uint32_t AClasse,
                                   bool AAvecPartiesDeLaClasse, TypeDomaine ADomaine,
                                   TypeEnsembleStatut AStatutsCours,
                                   TypeEquipiersEquipePedagogique AEquipiers);
    void EquipePedagogiqueDeClasses(TypeEnsemblesRessources &AResultat,
                                    std::span<const uint32_t> AClasses, bool AAvecPartiesDeLaClasse,
                                    TypeDomaine ADomaine, TypeEnsembleStatut AStatutsCours,
                                    TypeEquipiersEquipePedagogique AEquipiers);
    void EquipePedagogiqueDesPartiesDeClasse(TypeEnsemblesRessources &AResultat, uint32_t AClasse,
                                             TypeDomaine ADomaine, TypeEnsembleStatut AStatutsCours,
                                             TypeEquipiersEquipePedagogique AEquipiers);
    // Over the whole year, the teams of the classes the teacher is linked to.
    void EquipePedagogiqueDesClassesDeProfesseur(TypeEnsemblesRessources &AResultat,
                                                 uint32_t AProfesseur,
                                                 TypeEquipiersEquipePedagogique AEquipiers);
    // False when the teacher or the class does not exist.
    bool EstProfesseurDeLEquipePedagogique(uint32_t AProfesseur, uint32_t AClasse,
                                           bool AAvecPartiesDeLaClasse, TypeDomaine ADomaine,
                                           TypeEnsembleStatut AStatutsCours,
                                           TypeEquipiersEquipePedagogique AEquipiers);
    // The teams of the pupil's classes and parts between the domain's bounds, each over the
    // whole of ADomaine; with AClasseFiltre not 0, those of that class only.
    void EquipePedagogiqueDEleve(TypeEnsemblesRessources &AResultat, uint32_t AEleve,
                                 TypeDomaine ADomaine, TypeEnsembleStatut AStatutsCours,
                                 TypeCausesAnnulationCours ACausesNonAssures,
                                 TypeEquipiersEquipePedagogique AEquipiers,
                                 TInfosEquipePedagogique *AInfos, TypeOptionElevesGAEV AOptionGaev,
                                 uint32_t AClasseFiltre);

    // --- one member in a class: empty, 0 or zero when he is not in its team ---
    // In the subjects' label-then-code order, repeats kept.
    TCardinalDynArray MatieresDeProfesseurDansClasse(uint32_t AProfesseur, uint32_t AClasse,
                                                     bool AAvecPartiesDeLaClasse,
                                                     TypeDomaine ADomaine,
                                                     TypeEnsembleStatut AStatutsCours,
                                                     TypeEquipiersEquipePedagogique AEquipiers);
    // The subject with the largest duration.
    uint32_t MatierePrincipaleDeProfesseurDansClasse(uint32_t AProfesseur, uint32_t AClasse,
                                                     bool AAvecPartiesDeLaClasse,
                                                     TypeDomaine ADomaine,
                                                     TypeEnsembleStatut AStatutsCours,
                                                     TypeEquipiersEquipePedagogique AEquipiers);
    TypeDuree DureeDeProfesseurDansClasse(uint32_t AProfesseur, uint32_t AClasse,
                                          bool AAvecPartiesDeLaClasse, TypeDomaine ADomaine,
                                          TypeEnsembleStatut AStatutsCours);
    TypeDuree DureeDePersonnelDansClasse(uint32_t APersonnel, uint32_t AClasse,
                                         bool AAvecPartiesDeLaClasse, TypeDomaine ADomaine,
                                         TypeEnsembleStatut AStatutsCours);

private:
    TXiProfesseur &FProfesseurs;
    TXiClasse &FClasses;
    TXiCours &FCours;
    TXiPartieDeClasse &FParties;
    TXiRelationClassePP &FPP;
    TXiRelationCoursRessource &FRelationsCours;
    TXiService &FServices;
    TXiGroupe &FGroupes;
    TXiMatiere &FMatieres;
    TXiEquipePedagogiquePersonnalisee &FEquipes;
    TRequetesCours &FRequetesCours;
    TRequetesEleve &FEleves;
    TRequetesCoursDEleve &FCoursDEleve;
    TRequetesRessource &FRessources;
    TRequetesCoursDeRessource &FCoursDeRessource;
    TRequetesSubstituts &FSubstituts;
    TRequetesDatesCycles &FDatesCycles;
};
