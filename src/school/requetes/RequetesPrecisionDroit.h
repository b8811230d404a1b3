#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/CollectionsGenreIndividu.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/PrecisionDroit.h"

#include <cstdint>

class TRequetesRessource;
class TRequetesSalle;
class TXiAutorisationPersonnel;
class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiMateriel;
class TXiPersonnel;
class TXiPrecisionDroit;
class TXiProfesseur;
class TXiRelationSalles;
class TXiSalle;

// Who may book a room or an item of equipment for the week, through the detail rights; a
// right on a room group reaches every room below it. Only rooms and equipment, teachers and
// staff are accepted: anything else is refused without a look-up.
class TRequetesPrecisionDroit : public TRequetesViVUR {
    TAV_CLASSE(TRequetesPrecisionDroit, TRequetesViVUR)
public:
    // The users, groups, profiles, courses and the two query objects are only kept.
    TRequetesPrecisionDroit(TXiPrecisionDroit &APrecisions, TXiCopieUtilisateur &AUtilisateurs,
                            TXiCopieGroupeUtilisateur &AGroupesUtilisateurs,
                            TXiProfesseur &AProfesseurs,
                            TXiAutorisationProfesseur &AAutorisationsProfesseurs,
                            TXiPersonnel &APersonnels,
                            TXiAutorisationPersonnel &AAutorisationsPersonnels, TXiCours &ACours,
                            TXiSalle &ASalles, TXiRelationSalles &AGroupesSalles,
                            TXiMateriel &AMateriels, TRequetesRessource &ARequetesRessource,
                            TRequetesSalle &ARequetesSalle)
        : FPrecisions(APrecisions), FUtilisateurs(AUtilisateurs),
          FGroupesUtilisateurs(AGroupesUtilisateurs), FProfesseurs(AProfesseurs),
          FAutorisationsProfesseurs(AAutorisationsProfesseurs), FPersonnels(APersonnels),
          FAutorisationsPersonnels(AAutorisationsPersonnels), FCours(ACours), FSalles(ASalles),
          FGroupesSalles(AGroupesSalles), FMateriels(AMateriels),
          FRequetesRessource(ARequetesRessource), FRequetesSalle(ARequetesSalle) {}

    // With AMonter, a room without the right asks its group, up the chain of groups; a room
    // met again (groups linked in a cycle) ends the climb with false.
    bool PrecisionExiste(TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur,
                         TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour,
                         TypeGenrePrecisionDroit AGenre, bool AMonter) const;
    // The weekly booking right on the room (through its groups) or the item.
    bool EstReservableParIndividu(TypeGenreRessource AGenre, uint32_t ARessource,
                                  const TypeIndividuAuteur &AIndividu) const;
    // By name; never the reserved room.
    TCardinalDynArray RessourcesReservablesParIndividu(TypeGenreRessource AGenre,
                                                       const TypeIndividuAuteur &AIndividu) const;
    // The teachers (placeholders left out) and staff who may book the resource, and whether
    // none, some or all of each do.
    void IndividusAutorisesSurRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                        TypeEnsembleIndividuAuteur &AIndividus,
                                        TypeReservablePar &AEtatProfesseurs,
                                        TypeReservablePar &AEtatPersonnels, bool AMonter) const;
    // Both courses carry the same rights: kinds and beneficiaries.
    bool MemesPrecisionsDroitCours(uint32_t ACours1, uint32_t ACours2) const;

private:
    TXiPrecisionDroit &FPrecisions;
    TXiCopieUtilisateur &FUtilisateurs;
    TXiCopieGroupeUtilisateur &FGroupesUtilisateurs;
    TXiProfesseur &FProfesseurs;
    TXiAutorisationProfesseur &FAutorisationsProfesseurs;
    TXiPersonnel &FPersonnels;
    TXiAutorisationPersonnel &FAutorisationsPersonnels;
    TXiCours &FCours;
    TXiSalle &FSalles;
    TXiRelationSalles &FGroupesSalles;
    TXiMateriel &FMateriels;
    TRequetesRessource &FRequetesRessource;
    TRequetesSalle &FRequetesSalle;
};
