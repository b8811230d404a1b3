#pragma once

#include "queries/ressources/RequetesVisuRessource.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/RessourceEx.h"

#include <QString>

#include <cstdint>
#include <span>

class TRequetesVisuEleve;
class TRequetesVisuMaitreDeStage;
class TRequetesVisuPersonnel;
class TRequetesVisuPersonnelHistorique;
class TRequetesVisuProfesseurHistorique;
class TRequetesVisuResponsable;
class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiMateriel;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiProfesseur;
class TXiRelationSalles;
class TXiResponsable;
class TXiSalle;

// The name of a resource of any kind given as a kind and a number, and whether it is in the
// working selection (extracted).
class TRequetesVisuRessourceEx : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuRessourceEx, TRequetesViVUR)
public:
    TRequetesVisuRessourceEx(TXiProfesseur &AProfesseurs, TXiClasse &AClasses, TXiGroupe &AGroupes,
                             TXiPartieDeClasse &AParties, TXiSalle &ASalles,
                             TXiRelationSalles &ARelationsSalles, TXiEleve &AEleves,
                             TXiPersonnel &APersonnels, TXiResponsable &AResponsables,
                             TXiMatiere &AMatieres, TXiMateriel &AMateriels,
                             TRequetesVisuRessource &AVisuRessource, TRequetesVisuEleve &AVisuEleve,
                             TRequetesVisuPersonnel &AVisuPersonnel,
                             TRequetesVisuResponsable &AVisuResponsable)
        : FProfesseurs(AProfesseurs), FClasses(AClasses), FGroupes(AGroupes), FParties(AParties),
          FSalles(ASalles), FRelationsSalles(ARelationsSalles), FEleves(AEleves),
          FPersonnels(APersonnels), FResponsables(AResponsables), FMatieres(AMatieres),
          FMateriels(AMateriels), FVisuRessource(AVisuRessource), FVisuEleve(AVisuEleve),
          FVisuPersonnel(AVisuPersonnel), FVisuResponsable(AVisuResponsable) {}

    // A subject by its label; "" for an invalid kind.
    QString StrNomRessourceEx(TypeGenreRessourceEx AGenre, uint32_t ANumero,
                              TypeModeNomEtPrenom AMode, TypeChainePartieDeClasse APartie,
                              bool APourDorvane) const;
    // In the order given, each name trimmed, empty ones skipped.
    QString StrNomsRessourcesEx(std::span<const TypeRessourceEx> ARessources,
                                const QString &ASeparateur, TypeModeNomEtPrenom AMode,
                                TypeChainePartieDeClasse APartie, bool APourDorvane) const;
    // A class part follows its class, a room its group's root room; a partition or an
    // invalid kind is always extracted, a resource that does not exist never.
    bool EstExtrait(TypeGenreRessourceEx AGenre, uint32_t ANumero) const;

    TRequetesVisuRessource &VisuRessource() const { return FVisuRessource; }

private:
    TXiProfesseur &FProfesseurs;
    TXiClasse &FClasses;
    TXiGroupe &FGroupes;
    TXiPartieDeClasse &FParties;
    TXiSalle &FSalles;
    TXiRelationSalles &FRelationsSalles;
    TXiEleve &FEleves;
    TXiPersonnel &FPersonnels;
    TXiResponsable &FResponsables;
    TXiMatiere &FMatieres;
    TXiMateriel &FMateriels;
    TRequetesVisuRessource &FVisuRessource;
    TRequetesVisuEleve &FVisuEleve;
    TRequetesVisuPersonnel &FVisuPersonnel;
    TRequetesVisuResponsable &FVisuResponsable;
};
