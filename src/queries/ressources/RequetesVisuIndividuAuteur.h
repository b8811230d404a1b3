#pragma once

#include "queries/ressources/RequetesVisuRessource.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>

#include <span>

class TRequetesVisuMaitreDeStage;
class TRequetesVisuPersonnelHistorique;
class TRequetesVisuProfesseurHistorique;
class TRequetesVisuResponsable;

// The names of the authors of records.
class TRequetesVisuIndividuAuteur : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuIndividuAuteur, TRequetesViVUR)
public:
    TRequetesVisuIndividuAuteur(TRequetesVisuMaitreDeStage &, TRequetesVisuPersonnelHistorique &,
                                TRequetesVisuProfesseurHistorique &, TRequetesVisuResponsable &,
                                TRequetesVisuRessource &AVisuRessource)
        : FVisuRessource(AVisuRessource) {}

    // Teachers, staff, parents and pupils by name, grouped by kind (teachers first). The
    // other kinds of author name no resource and are left out, rather than read as the
    // equipment of the same number.
    QString StrNomsIndividusAuteurs(std::span<const TypeIndividuAuteur> AAuteurs,
                                    const QString &ASeparateur, TypeModeNomEtPrenom AMode) const;

private:
    TRequetesVisuRessource &FVisuRessource;
};
