#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresVieScolaire.h"

#include <cstdint>

class TParametresAnnee;
class TRequetesClasse;
class TRequetesCoursDeRessource;
class TRequetesEleve;
class TRequetesEquipePedagogique;
class TRequetesPersonnel;
class TRequetesStage;
class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiInspecteurPedagogique;
class TXiListeDiffusion;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiProfesseur;
class TXiRelationEleveResponsable;
class TXiRelationListeDiffusionEntite;
class TXiRelationListeDiffusionIndividu;
class TXiRelationPersonnelRessource;
class TXiResponsable;

// Whom an author may address: the people of a class or group, the people and entities he
// may reach, and the distribution lists he may use. A teacher author is held to the classes
// and groups he is linked to unless ASansRestriction (his right) lifts it; a connection mode
// of 2 leaves out the internship masters and takes the staff from the staff groups. Pupils
// are taken at the reference day, today brought inside the year (the year's last date in
// summer); guardians are taken through the pupils present today. Sets are ascending; nothing
// raises, and a missing entity, list or author gives an empty answer.
class TRequetesDestinataire : public TRequetesViVUR {
    TAV_CLASSE(TRequetesDestinataire, TRequetesViVUR)
public:
    TRequetesDestinataire(TXiRelationEleveResponsable &ARelationsResponsables,
                          TXiRelationPersonnelRessource &ARelationsPersonnels,
                          TRequetesEleve &ARequetesEleve,
                          TRequetesEquipePedagogique &ARequetesEquipe,
                          TRequetesCoursDeRessource &ARequetesCoursDeRessource,
                          TRequetesPersonnel &ARequetesPersonnel, TRequetesStage &ARequetesStage,
                          TXiProfesseur &AProfesseurs, TXiPersonnel &APersonnels, TXiEleve &AEleves,
                          TXiResponsable &AResponsables, TXiMaitreDeStage &AMaitresDeStage,
                          TXiInspecteurPedagogique &AInspecteurs, TXiClasse &AClasses,
                          TXiGroupe &AGroupes, TRequetesClasse &ARequetesClasse,
                          TParametresAnnee &AAnnee, TXiRelationListeDiffusionEntite &AListesEntites,
                          TXiRelationListeDiffusionIndividu &AListesIndividus,
                          TXiListeDiffusion &AListes)
        : FRelationsResponsables(ARelationsResponsables),
          FRelationsPersonnels(ARelationsPersonnels), FRequetesEleve(ARequetesEleve),
          FRequetesEquipe(ARequetesEquipe), FRequetesCoursDeRessource(ARequetesCoursDeRessource),
          FRequetesPersonnel(ARequetesPersonnel), FRequetesStage(ARequetesStage),
          FProfesseurs(AProfesseurs), FPersonnels(APersonnels), FEleves(AEleves),
          FResponsables(AResponsables), FMaitresDeStage(AMaitresDeStage),
          FInspecteurs(AInspecteurs), FClasses(AClasses), FGroupes(AGroupes),
          FRequetesClasse(ARequetesClasse), FAnnee(AAnnee), FListesIndividus(AListesIndividus),
          FListesEntites(AListesEntites), FListes(AListes) {}

    TCardinalDynArray IndividusDEntite(uint32_t AEntite, TypeGenreInternetEntite AGenreEntite,
                                       TypeGenreInternetIndividu AGenre) const;
    TCardinalDynArray IndividusAccessibles(uint32_t AAuteur, TypeGenreIndividuAuteur AGenreAuteur,
                                           TypeGenreInternetIndividu AGenre, bool ASansRestriction,
                                           uint8_t AModeConnexion) const;
    TCardinalDynArray EntitesAccessibles(uint32_t AAuteur, TypeGenreIndividuAuteur AGenreAuteur,
                                         TypeGenreInternetEntite AGenre,
                                         bool ASansRestriction) const;
    // In the name order of the members' table.
    TypeListeCardinal IndividusAccessiblesDeListe(uint32_t AListe, uint32_t AAuteur,
                                                  TypeGenreIndividuAuteur AGenreAuteur,
                                                  TypeGenreInternetIndividu AGenre,
                                                  bool ASansRestriction,
                                                  uint8_t AModeConnexion) const;
    // In the name order of the classes or groups.
    TypeListeCardinal EntitesAccessiblesDeListe(uint32_t AListe, uint32_t AAuteur,
                                                TypeGenreIndividuAuteur AGenreAuteur,
                                                TypeGenreInternetEntite AGenre,
                                                bool ASansRestriction) const;
    bool ListeDiffusionUtilisable(uint32_t AListe, uint32_t AAuteur,
                                  TypeGenreIndividuAuteur AGenreAuteur, bool ASansRestriction,
                                  uint8_t AModeConnexion) const;
    // The author's own lists, empty ones included, and the public lists he may use.
    TCardinalDynArray ListesDiffusionAccessibles(uint32_t AAuteur,
                                                 TypeGenreIndividuAuteur AGenreAuteur,
                                                 bool ASansRestriction,
                                                 uint8_t AModeConnexion) const;

    // The reference day: today inside the school year.
    TDateTime DateDeReference() const;

private:
    static bool EstRestreint(TypeGenreIndividuAuteur AGenreAuteur, bool ASansRestriction);
    TCardinalDynArray ClassesDuProfesseur(uint32_t AProfesseur) const;
    TCardinalDynArray GroupesDuProfesseur(uint32_t AProfesseur) const;
    // The guardians of the pupil with the parents' space open, legal ones only with
    // ALegauxSeulement.
    TCardinalDynArray ResponsablesAvecAcces(uint32_t AEleve, bool ALegauxSeulement) const;
    TCardinalDynArray IndividusParNom(TypeGenreInternetIndividu AGenre) const;

    TXiRelationEleveResponsable &FRelationsResponsables;
    [[maybe_unused]] TXiRelationPersonnelRessource &FRelationsPersonnels;
    TRequetesEleve &FRequetesEleve;
    TRequetesEquipePedagogique &FRequetesEquipe;
    TRequetesCoursDeRessource &FRequetesCoursDeRessource;
    TRequetesPersonnel &FRequetesPersonnel;
    TRequetesStage &FRequetesStage;
    TXiProfesseur &FProfesseurs;
    TXiPersonnel &FPersonnels;
    TXiEleve &FEleves;
    TXiResponsable &FResponsables;
    TXiMaitreDeStage &FMaitresDeStage;
    TXiInspecteurPedagogique &FInspecteurs;
    TXiClasse &FClasses;
    TXiGroupe &FGroupes;
    TRequetesClasse &FRequetesClasse;
    TParametresAnnee &FAnnee;
    TXiRelationListeDiffusionIndividu &FListesIndividus;
    TXiRelationListeDiffusionEntite &FListesEntites;
    TXiListeDiffusion &FListes;
};
