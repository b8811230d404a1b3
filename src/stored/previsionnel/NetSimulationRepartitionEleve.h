#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/previsionnel/SimulationRepartitionEleve.h"

#include <QString>

#include <array>
#include <cstdint>

// "SIMULATIONREPARTITIONELEVE": an allocation of the pupils, its fourteen weighted criteria in
// their order; no reference.
struct TypeNetSimulationRepartitionEleve {
    uint32_t Ident;
    QString Libelle;
    TypeParametresRepartition Parametres;
    TypeGenreAnnee GenreAnneeProvenance;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSimulationRepartitionEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Parametres),
                             TAV_CHAMP(GenreAnneeProvenance))

// Before 27 the establishment of origin was no criterion: thirteen entries.
using TypeParametresRepartiteurElevesAvant27_0_0 =
    std::array<TypeParametreCritereRepartition, crEtablissementOrigine>;
struct TypeNetSimulationRepartitionEleveAvant27_0_0 {
    uint32_t Ident;
    QString Libelle;
    TypeParametresRepartiteurElevesAvant27_0_0 Parametres;
    TypeGenreAnnee GenreAnneeProvenance;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSimulationRepartitionEleveAvant27_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Parametres),
                             TAV_CHAMP(GenreAnneeProvenance))

struct TCopieSimulationRepartitionEleveVuz {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Libelle = ADe.Libelle;
        AVers.Parametres = ADe.Parametres;
        AVers.GenreAnneeProvenance = ADe.GenreAnneeProvenance;
    }
};

class TNetSimulationRepartitionEleve
    : public TNetCopieVuz<TypeSimulationRepartitionEleve, TypeNetSimulationRepartitionEleve,
                          TCopieSimulationRepartitionEleveVuz> {
    TAV_CLASSE(TNetSimulationRepartitionEleve, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The thirteen older criteria as they were; the establishment of origin inactive, spread,
// of weight 1.
class TNetSimulationRepartitionEleveAvant27_0_0
    : public TNetViVurTypeAncien<TypeSimulationRepartitionEleve,
                                 TypeNetSimulationRepartitionEleveAvant27_0_0> {
    TAV_CLASSE(TNetSimulationRepartitionEleveAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetSimulationRepartitionEleveAvant27_0_0 &ANet,
                            TypeSimulationRepartitionEleve &AArticle, uint8_t AFlag) override;
};

// A table with no simulation gets "Simulation 1", with the default criteria, on the current
// year's data; a table holding any is left as it is.
class TGestionnaireArticlesInitiauxSimulationRepartitionEleve
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxSimulationRepartitionEleve,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool) override {}
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
};

// Stored from 25 in every product; the older layout below 27.
struct TInstanciateurSimulationRepartitionEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
