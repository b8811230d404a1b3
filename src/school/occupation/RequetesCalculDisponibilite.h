#pragma once

#include "core/conteneurs/Domaine.h"
#include "school/occupation/TypesDisponibilite.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

struct TypeDateEffet;
class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDeRessource;
class TRequetesRessource;
class TRequetesSubstituts;
class TXiCours;
class TXiDisponibilite;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationSalles;
class TXiSalle;

// The per-place map of a resource over the cycle, week A and week B: which course holds
// each place (or, for rooms hosting several courses, how many do) and which availability
// marks apply there. The maps belong to the callers; each calculation clears the map it
// computes first. Places beyond the cycle's last place are never written.
class TRequetesCalculDisponibilite : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCalculDisponibilite, TRequetesViVUR)
public:
    TRequetesCalculDisponibilite(TXiDisponibilite &ADisponibilites, TXiCours &ACours,
                                 TXiRelationCoursRessource &ARelations, TXiSalle &ASalles,
                                 TXiRelationSalles &ARelationsSalles, TXiPartieDeClasse &AParties,
                                 TParametresAnnee &AAnnee, TParametresGrille &AGrille,
                                 TRequetesSubstituts &ASubstituts, TRequetesRessource &ARessources,
                                 TRequetesCoursDeRessource &ACoursDeRessource)
        : FDisponibilites(ADisponibilites), FCours(ACours), FRelations(ARelations),
          FSalles(ASalles), FRelationsSalles(ARelationsSalles), FParties(AParties), FAnnee(AAnnee),
          FGrille(AGrille), FSubstituts(ASubstituts), FRessources(ARessources),
          FCoursDeRessource(ACoursDeRessource) {}

    // Both weeks sized to the places of the cycle, all zero.
    void InitialiserDisponibilites(TypeTAVRessource &AMap) const;
    // Every word of the cycle's places zero; a map of another size is sized again first.
    void ViderDisponibilites(TypeTAVRessource &AMap) const;
    // Adds the marks of the article's rows meeting ADomaine to what the map holds.
    void AjouterDisponibilitesArticle(TypeGenreArticleDispo AGenreArticle, uint32_t AArticle,
                                      TypeDomaine ADomaine, TypeTAVRessource &AMap) const;
    // An absent, unplaced, father or (with replacements) not-held course adds nothing.
    void AjouterCoursALaCarte(uint32_t ACours, TypeTAVRessource &AMap, TypeDomaine ADomaine,
                              bool ACumul, bool AAvecRemplacements) const;
    void AjouterCoursDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                 TypeTAVRessource &AMap, TypeDomaine ADomaine, bool ACumul,
                                 bool AAvecRemplacements) const;
    // The resource's courses, then the rows that count for it: a part its class's, a room
    // in a room group its top group's, a group none.
    void CalculerDisponibilitesRessourceSeule(uint32_t ARessource, TypeGenreRessource AGenre,
                                              bool ACumul, TypeDomaine ADomaine,
                                              bool AAvecRemplacements,
                                              TypeTAVRessource &AMap) const;
    void FusionnerDisponibilites(bool ACumul, const TypeTAVRessource &ASource,
                                 TypeTAVRessource &ADestination) const;
    // Computed in the object's scratch map, then merged: the destination is not cleared.
    void CalculerEtFusionnerRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                      TypeDomaine ADomaine, bool AAvecRemplacements, bool ACumul,
                                      TypeTAVRessource &ADestination) const;
    // Whether a linked room's courses are counted instead of named.
    bool EstCumulSalle(TypeGenreRessource AGenreDemande, uint32_t ANumeroDemande,
                       uint32_t ASalleLiee, bool AAvecDemande) const;
    // The resource with the resources that stand for it at the date.
    void CalculerDisponibilitesRessource(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                         uint32_t ARessource, bool AEtendu, TypeDomaine ADomaine,
                                         bool AAvecRemplacements, TypeTAVRessource &AMap) const;
    // For a father course, a linked resource counts only when the course is one of its own.
    void CalculerDisponibilitesRessourcePourCours(const TypeDateEffet &ADateEffet,
                                                  TypeGenreRessource AGenre, uint32_t ARessource,
                                                  uint32_t ACours, TypeDomaine ADomaine,
                                                  bool AAvecRemplacements,
                                                  TypeTAVRessource &AMap) const;

private:
    uint32_t PlacesParCycle() const;
    TXiDisponibilite &FDisponibilites;
    TXiCours &FCours;
    TXiRelationCoursRessource &FRelations;
    TXiSalle &FSalles;
    TXiRelationSalles &FRelationsSalles;
    TXiPartieDeClasse &FParties;
    TParametresAnnee &FAnnee;
    TParametresGrille &FGrille;
    TRequetesSubstituts &FSubstituts;
    TRequetesRessource &FRessources;
    TRequetesCoursDeRessource &FCoursDeRessource;
    // Reused across calls: a fresh map per linked resource is the costliest step. It holds
    // nothing between calls that a result depends on.
    mutable TypeTAVRessource FTemporaire;
};
