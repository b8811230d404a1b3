#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/cours/StatutCours.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>
#include <cstdint>

class TRequetesCoursDeRessource;
class TRequetesDiscipline;
class TRequetesRessource;
class TXiClasse;
class TXiClassePrev;
class TXiGroupe;
class TXiHistorique;
class TXiMEF;
class TXiNiveau;
class TXiPalier;
class TXiPartieDeClasse;
class TXiRelationClasseMEF;
class TXiRelationCoursRessource;

// The levels a course reaches, the levels in use, and whether a teacher's course is a
// weighted course of the last two years.
class TRequetesNiveau : public TRequetesViVUR {
    TAV_CLASSE(TRequetesNiveau, TRequetesViVUR)
public:
    TRequetesNiveau(TXiClasse &AClasses, TXiClassePrev &AClassesPrev, TXiGroupe &AGroupes,
                    TXiMEF &AMEFs, TXiNiveau &ANiveaux, TXiRelationCoursRessource &,
                    TXiHistorique &AHistoriques, TXiPartieDeClasse &AParties,
                    TXiRelationClasseMEF &AClassesMEF, TXiPalier &,
                    TRequetesCoursDeRessource &ACoursDeRessource, TRequetesDiscipline &ADisciplines,
                    TRequetesRessource &)
        : FClasses(AClasses), FClassesPrev(AClassesPrev), FGroupes(AGroupes), FMEFs(AMEFs),
          FNiveaux(ANiveaux), FHistoriques(AHistoriques), FParties(AParties),
          FClassesMEF(AClassesMEF), FCoursDeRessource(ACoursDeRessource),
          FDisciplines(ADisciplines) {}

    // The levels of the groups (the undesignated level left out), classes and parts the
    // course's lessons with the teacher reach over the weeks; ascending, once each.
    TCardinalDynArray NiveauxDuCours(uint32_t ACours, uint32_t AProfesseur,
                                     TypeDomaine ADomaine) const;
    // The teacher's courses of the statuses over the weeks whose subject for him is the
    // subject and which reach the level; ascending.
    TCardinalDynArray CoursDuProfesseurDansMatiereEtNiveau(uint32_t AProfesseur, uint32_t AMatiere,
                                                           uint32_t ANiveau,
                                                           TypeEnsembleStatut AStatuts,
                                                           TypeDomaine ADomaine) const;
    // A class, or failing that a history row, has it.
    bool EstNiveauUtilise(uint32_t ANiveau) const;
    // Ascending.
    TCardinalDynArray NiveauxUtilises() const;
    // In table order: the user's levels, and the predefined ones a class or a forecast
    // class has.
    TCardinalDynArray NiveauxAffichables() const;
    // In index order.
    TCardinalDynArray ClassesDuNiveau(uint32_t ANiveau) const;
    int32_t NombreNiveauxAvecMEF() const;
    // Empty for an absent group.
    QString LibelleNiveauDuGroupe(uint32_t AGroupe) const;
    // Of the last two years: a first or final class without MEF, or one of its MEFs.
    bool EstClasseCycleTerminal(uint32_t AClasse) const;
    // A course whose teacher's discipline opens the weighting and which reaches such a
    // class directly or through one of its parts; groups do not count.
    bool EstCoursPondereCycleTerminal(uint32_t ACours, uint32_t AProfesseur) const;

private:
    TXiClasse &FClasses;
    TXiClassePrev &FClassesPrev;
    TXiGroupe &FGroupes;
    TXiMEF &FMEFs;
    TXiNiveau &FNiveaux;
    TXiHistorique &FHistoriques;
    TXiPartieDeClasse &FParties;
    TXiRelationClasseMEF &FClassesMEF;
    TRequetesCoursDeRessource &FCoursDeRessource;
    TRequetesDiscipline &FDisciplines;
};
