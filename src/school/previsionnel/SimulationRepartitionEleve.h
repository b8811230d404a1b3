#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/GenreAnnee.h"
#include "school/previsionnel/ParametresRepartiteurEleves.h"

#include <QString>
#include <cstdint>

// One allocation of the pupils over next year's classes, with its weighted criteria.
struct TypeSimulationRepartitionEleve {
    uint32_t Ident;
    QString Libelle; // unique
    TypeParametresRepartition Parametres;
    TypeGenreAnnee GenreAnneeProvenance; // the year whose data the pupils are taken from
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSimulationRepartitionEleve, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Parametres), TAV_CHAMP(GenreAnneeProvenance))

class TXiSimulationRepartitionEleve_Base : public TXiClientServeur<TypeSimulationRepartitionEleve> {
    TAV_CLASSE_XI(TXiSimulationRepartitionEleve_Base, TXiClientServeur_)
public:
    TXiSimulationRepartitionEleve_Base();

protected:
    TIndexComparaison<TypeSimulationRepartitionEleve> *FIndexLibelle; // unique
};

class TXiSimulationRepartitionEleve : public TXiSimulationRepartitionEleve_Base {
    TAV_CLASSE_XI(TXiSimulationRepartitionEleve, TXiSimulationRepartitionEleve_Base)
public:
    using TXiSimulationRepartitionEleve_Base::TXiSimulationRepartitionEleve_Base;

    // 0 when none.
    uint32_t SimulationDeLibelle(const QString &ALibelle) const;
    // The first in article order, which the allocation windows work on; 0 when none.
    uint32_t PremiereSimulation() const;
    // IA_EnCours for an absent simulation.
    TypeGenreAnnee GenreAnneeProvenanceDeSimulation(uint32_t ASimulation) const;
};
