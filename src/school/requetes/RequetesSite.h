#pragma once

#include "core/conteneurs/CardinalDomaine.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/cours/StatutCours.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>
#include <span>

class TRequetesSubstituts;
class TXiCours;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationGroupeComposante;
class TXiSalle;
class TXiSite;

// Which sites a course, a class or a teacher uses over a set of weeks, and site names.
class TRequetesSite : public TRequetesViVUR {
    TAV_CLASSE(TRequetesSite, TRequetesViVUR)
public:
    TRequetesSite(TXiSite &ASites, TXiSalle &ASalles, TXiCours &ACours,
                  TXiRelationCoursRessource &ARelationsCoursRessource, TXiPartieDeClasse &AParties,
                  TXiRelationGroupeComposante &AComposantes, TRequetesSubstituts &ASubstituts)
        : FSites(ASites), FSalles(ASalles), FCours(ACours),
          FRelationsCoursRessource(ARelationsCoursRessource), FParties(AParties),
          FComposantes(AComposantes), FSubstituts(ASubstituts) {}

    // Empty when the room or its site cannot be read.
    void NomSiteDeSalle(QString &AResultat, uint32_t ASalle) const;
    // The names in the array's order, ASeparateur between two.
    void NomsSites(QString &AResultat, std::span<const uint32_t> ASites,
                   const QString &ASeparateur) const;
    // Each site the course uses over ADomaine with its weeks there, in site order: its own
    // (unless ASansSiteCours) and its rooms'. True when it uses one.
    bool SitesDeCours(uint32_t ACours, TypeDomaine ADomaine, bool ASansSiteCours,
                      TypeCardinalDomaineDynArray &APaires) const;
    // Fathers never; the status must be among AStatuts; when replacements count, a course not
    // held as planned in any week of ADomaine does not.
    bool EstCoursRetenuPourSites(uint32_t ACours, TypeDomaine ADomaine,
                                 TypeEnsembleStatut AStatuts) const;
    // Over the class, its parts and the groups built on it.
    void SitesDeClasse(TypeEnsembleCardinal &AResultat, uint32_t AClasse, TypeDomaine ADomaine,
                       TypeEnsembleStatut AStatuts) const;
    // A replacement course counts through its rooms only.
    void SitesDeProfesseur(TypeEnsembleCardinal &AResultat, uint32_t AProfesseur,
                           TypeDomaine ADomaine, TypeEnsembleStatut AStatuts) const;
    bool EstSiteDeCours(uint32_t ASite) const;
    bool EstSiteDeSalle(uint32_t ASite) const;

private:
    // Adds the sites of the relations' courses; false once every site is found.
    bool AjouterSitesDeRelations(TCardinalDynArray &ASites, const TCardinalDynArray &ARelations,
                                 TypeDomaine ADomaine, TypeEnsembleStatut AStatuts,
                                 bool ARemplacementParSalles) const;

    TXiSite &FSites;
    TXiSalle &FSalles;
    TXiCours &FCours;
    TXiRelationCoursRessource &FRelationsCoursRessource;
    TXiPartieDeClasse &FParties;
    TXiRelationGroupeComposante &FComposantes;
    TRequetesSubstituts &FSubstituts;
};
