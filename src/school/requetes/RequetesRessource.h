#pragma once

#include "school/requetes/RequetesRessourceTables.h"

struct TypeDateEffet;
class TRequetesDateEffet;
class TRequetesGroupe;
class TRequetesPartiesLiees;

// The resource queries: which resources are occupied together with a resource, whether two
// resources can ever be occupied at once, and the rest of what the timetable asks about a
// resource (TRequetesRessourceTables). A part is related to its linked parts at the
// effective date given; a declared link joins its two parts whichever was stored first.
class TRequetesRessource : public TRequetesRessourceTables {
    TAV_CLASSE(TRequetesRessource, TRequetesRessourceTables)
public:
    TRequetesRessource(TXiProfesseur &AProfesseurs, TXiGroupe &AGroupes, TXiClasse &AClasses,
                       TXiPartieDeClasse &AParties, TXiSalle &ASalles, TXiPersonnel &APersonnels,
                       TXiMateriel &AMateriels, TXiRelationGroupeComposante &ACompositions,
                       TXiRelationPartiesDeClasse &ALiensParties,
                       TXiRelationSalles &ARelationsSalles,
                       TXiRelationRessourceEleve &AAppartenances, TXiPartition &APartitions,
                       const TAssocParGenreValeurEtTable &AAssociation,
                       TRequetesDomaines &ADomaines, TRequetesGroupe &ARequetesGroupe,
                       TRequetesEleve &AEleves, TRequetesPlaces &APlaces,
                       TRequetesDatesCycles &ADatesCycles, TRequetesDateEffet &ADateEffet,
                       TRequetesPartiesLiees &APartiesLiees, TRequetesSalle &ARequetesSalle,
                       TParametresAnnee &AAnnee, TParametresGrille &AGrille);

    // Resources occupied together: itself, what it is made of and what it belongs to, as the
    // flags leave them (AListe is emptied first).
    void RessourcesConcernees(TypeListeGenreRessourceEtNumero &AListe,
                              const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                              uint32_t ANumero, bool ASansSousRessources, bool ASansParents,
                              bool ASansGroupes, bool ASalleLocale) const;
    void RessourcesConcernees(TypeListeGenreRessourceEtNumero &AListe,
                              const TypeDateEffet &ADateEffet, TypeGenreRessourceEx AGenre,
                              uint32_t ANumero, bool ASansSousRessources, bool ASansParents,
                              bool ASansGroupes, bool ASalleLocale) const {
        RessourcesConcernees(AListe, ADateEffet, GenreRessourceDeGenreEx(AGenre), ANumero,
                             ASansSousRessources, ASansParents, ASansGroupes, ASalleLocale);
    }
    // RessourcesConcernees as a list: a resource with itself alone unless its options bring
    // more (a room group and its rooms, a class and its parts).
    TypeListeGenreRessourceEtNumero
    RessourcesDeRessourceParGenre(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                  uint32_t ANumero, bool ASansSousRessources, bool ASansParents,
                                  bool ASansGroupes, bool ASalleLocale) const {
        TypeListeGenreRessourceEtNumero liste;
        RessourcesConcernees(liste, ADateEffet, AGenre, ANumero, ASansSousRessources, ASansParents,
                             ASansGroupes, ASalleLocale);
        return liste;
    }
    // The same with wanted flags; a group with its sub-resources brings those of each of
    // them too, each once.
    void RessourcesLiees(TypeListeGenreRessourceEtNumero &AListe, const TypeDateEffet &ADateEffet,
                         TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecSousRessources,
                         bool AAvecParents, bool AAvecGroupes, bool AFamilleEntiere) const;
    // Over the year, by genre (AEnsembles emptied first).
    void RessourcesLieesParGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                 TypeEnsemblesRessources &AEnsembles) const;

    // The members of a resource, each once, in the order met: itself, a group's components,
    // a class's parts; with AAvecPartiesLiees, after each part the parts linked to it at the
    // effective date. A class a part belongs to is not a member of the part.
    TypeListeGenreRessourceEtNumero MembresDeRessource(const TypeDateEffet &ADateEffet,
                                                       TypeGenreRessource AGenre, uint32_t ANumero,
                                                       bool AAvecPartiesLiees) const;

    // Overlaps.
    bool RessourcesSeChevauchent(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre1,
                                 uint32_t ANumero1, TypeGenreRessource AGenre2,
                                 uint32_t ANumero2) const;
    // Parts: linked; rooms: ANumero1 is the group or the top group of ANumero2.
    bool SontRessourcesLiees(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                             uint32_t ANumero1, uint32_t ANumero2) const;
    bool GroupeContientRessourceLiee(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                     uint32_t ANumero, uint32_t AGroupe) const;
    bool GroupeContientComposanteLiee(const TypeDateEffet &ADateEffet, uint32_t AGroupe1,
                                      uint32_t AGroupe2) const;
    bool GroupesSontDisjoints(const TypeDateEffet &ADateEffet, uint32_t AGroupe1, uint32_t AGroupe2,
                              bool AIgnorerGaev) const;
    bool ClasseEstDansUnGroupe(uint32_t AClasse) const;
    bool RessourceEstDeLaClasse(TypeGenreRessource AGenre, uint32_t ANumero,
                                uint32_t AClasse) const;
    bool EstRessourceGaev(TypeGenreRessource AGenre, uint32_t ANumero) const;

private:
    bool PartiesLiees(const TypeDateEffet &ADateEffet, uint32_t APartie1, uint32_t APartie2) const;

    TRequetesGroupe &FRequetesGroupe;
    TRequetesDateEffet &FDateEffet;
    TRequetesPartiesLiees &FPartiesLiees;
};
