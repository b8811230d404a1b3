#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/graphisme/Couleurs.h"
#include "school/cours/ListesRessources.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/CollectionsGenreRessource.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

class TAssocParGenreValeurEtTable;
class TIndexComparaison_;
class TParametresAnnee;
class TParametresGrille;
class TRequetesDatesCycles;
class TRequetesDomaines;
class TRequetesEleve;
class TRequetesPlaces;
class TRequetesSalle;
class TXiClasse;
class TXiClientServeur_;
class TXiGroupe;
class TXiMateriel;
class TXiPartieDeClasse;
class TXiPartition;
class TXiPersonnel;
class TXiProfesseur;
class TXiRelationGroupeComposante;
class TXiRelationPartiesDeClasse;
class TXiRelationRessourceEleve;
class TXiRelationSalles;
class TXiSalle;

// The tables, landed query objects and blocks the resource queries read, none owned.
struct TTablesRequetesRessource {
    TXiProfesseur &Professeurs;
    TXiGroupe &Groupes;
    TXiClasse &Classes;
    TXiPartieDeClasse &Parties;
    TXiSalle &Salles;
    TXiPersonnel &Personnels;
    TXiMateriel &Materiels;
    TXiRelationGroupeComposante &Compositions;
    TXiRelationPartiesDeClasse &LiensParties;
    TXiRelationSalles &RelationsSalles;
    TXiRelationRessourceEleve &Appartenances;
    TXiPartition &Partitions;
    const TAssocParGenreValeurEtTable &Association;
    TRequetesDomaines &Domaines;
    TRequetesEleve &Eleves;
    TRequetesPlaces &Places;
    TRequetesDatesCycles &DatesCycles;
    TRequetesSalle &RequetesSalle;
    TParametresAnnee &Annee;
    TParametresGrille &Grille;
};

// The date a partition's pupils are counted at, asked once per part.
using TFournisseurDate = std::function<TDateTime()>;

// The resource queries that read only tables: occurrences and room groups, the rooms
// occupied with a room, shared pupils over weeks, calendars, colours and the partition
// analysis. A resource is a genre and an article number; a number that does not exist gives
// the neutral answer.
class TRequetesRessourceTables : public TRequetesViVUR {
    TAV_CLASSE(TRequetesRessourceTables, TRequetesViVUR)
public:
    explicit TRequetesRessourceTables(const TTablesRequetesRessource &ATables);

    // Occurrences and room groups.
    int32_t NombreOccurrencesRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;
    int32_t NombreOccurrencesRessource(TypeGenreRessourceEx AGenre, uint32_t ANumero) const {
        return NombreOccurrencesRessource(GenreRessourceDeGenreEx(AGenre), ANumero);
    }
    bool EstRessourceMultiple(TypeGenreRessource AGenre, uint32_t ANumero, int32_t &ANombre) const;
    bool EstRessourceMultiple(TypeGenreRessource AGenre, uint32_t ANumero) const {
        int32_t nombre = 0;
        return EstRessourceMultiple(AGenre, ANumero, nombre);
    }
    bool EstRessourceMultiple(TypeGenreRessourceEx AGenre, uint32_t ANumero) const {
        return EstRessourceMultiple(GenreRessourceDeGenreEx(AGenre), ANumero);
    }
    bool EstSalleMultiple(TypeGenreRessource AGenre, uint32_t ANumero) const;
    uint32_t GroupeDeSalleDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;
    uint32_t SalleRacineDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;
    // AOptions: the member flags of the room groups (MembresSallesSimples, ...).
    TCardinalDynArray SallesDeGroupeDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                uint32_t AOptions) const;
    int32_t NombreOccurrencesSallesDeGroupe(TypeGenreRessource AGenre, uint32_t ANumero,
                                            uint32_t AOptions) const;

    // On two arrays of RessourcesLieesParGenre: a class in both, a part in both, or the
    // class of a part of the first among the classes of the second.
    bool EnsemblesParGenreSeChevauchent(const TypeEnsemblesRessources &A,
                                        const TypeEnsemblesRessources &B) const;

    // The weeks of ADomaine on which a pupil is in both resources, on day AJour1 for the
    // first and AJour2 for the second (the days per cycle or more: the whole week). Without
    // AExact the answer is all of ADomaine or nothing, and only two parts are compared.
    TypeDomaine DomaineElevesEnCommun(TypeGenreRessource AGenre1, uint32_t ANumero1,
                                      uint32_t AJour1, TypeGenreRessource AGenre2,
                                      uint32_t ANumero2, uint32_t AJour2, TypeDomaine ADomaine,
                                      uint32_t ACalendrier, bool AExact) const;
    // The week-by-week answer for two classes or parts, ASemaines already cut to the year.
    TypeDomaine ElevesEnCommunParSemaine(TypeGenreRessource AGenre1, uint32_t ANumero1,
                                         uint32_t AJour1, TypeGenreRessource AGenre2,
                                         uint32_t ANumero2, uint32_t AJour2, TypeDomaine ASemaines,
                                         bool ASemaineEntiere, bool AExact,
                                         TypeDomaine ADomaine) const;
    // The same from the two resources' pupil memberships, merged once over runs of weeks.
    TypeDomaine DomaineElevesEnCommunParIntervalles(TypeGenreRessource AGenre1, uint32_t ANumero1,
                                                    uint32_t AJour1, TypeGenreRessource AGenre2,
                                                    uint32_t ANumero2, uint32_t AJour2,
                                                    TypeDomaine ADomaine, uint32_t ACalendrier,
                                                    bool AExact) const;

    // Calendars: 0 when none. APlusieurs: more than one calendar met.
    uint32_t CalendrierDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;
    uint32_t CalendrierDeRessources(std::span<const TypeGenreRessourceEtNumero> ARessources,
                                    bool &APlusieurs) const;
    // The calendar most of a course's classes and groups prefer (CalendrierDeRessources over
    // them); 0 when none, or on a tie.
    uint32_t CalendrierPrefereDesRessources(const TypeEnsemblesRessources &ARessources) const;

    TCardinalDynArray ClassesDeRessource(const TypeGenreRessourceEtNumero &ARessource) const;
    // The table's reserved row (the teachers' first); 0 for a genre without one.
    uint32_t NumeroRessourceReservee(TypeGenreRessource AGenre) const;
    // The index ordering the genre's table by name (a group by its own name); nil for a genre
    // other than teachers, groups, classes, parts, rooms, staff and equipment.
    const TIndexComparaison_ *OrdreNomDeGenre(TypeGenreRessource AGenre) const;
    uint32_t SallePreferentielleDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;
    // The common colour of groups, classes and parts; TXiGroupe::CouleurParDefaut when mixed.
    TColor CouleurDeRessources(const TypeEnsemblesRessources &AEnsembles) const;

    // Whether the partition covers its class exactly. AGenreCompte: 0 counted by pupils,
    // 1 by head counts (or a Gaev partition), 2 undetermined.
    void AnalyserPartition(uint32_t APartition, TypeDomaine ADomaine,
                           const TFournisseurDate &AFournisseurDate, int32_t &AGenreCompte,
                           bool &AComplete) const;
    // The pupil's memberships of the class and of his own part of it differ.
    bool PartieEleveDesynchronisee(uint32_t AClasse, uint32_t AEleve) const;
    // Teachers, rooms, equipment: one of the rows has a text in Infos.
    bool RessourcesOntDesInfos(TypeGenreRessource AGenre, std::span<const uint32_t> ANumeros) const;

protected:
    uint32_t JoursParCycle() const;
    // The rooms occupied with a room, appended to AListe.
    void AjouterSallesConcernees(TypeListeGenreRessourceEtNumero &AListe, uint32_t ASalle,
                                 bool ASansSousRessources, bool ASansParents,
                                 bool ASalleLocale) const;
    void AjouterSallesDuGroupe(TypeListeGenreRessourceEtNumero &AListe, uint32_t AGroupe) const;

    TTablesRequetesRessource FTables;
    std::array<TXiClientServeur_ *, NombreGenresRessource> FTablesParGenre{};
};
