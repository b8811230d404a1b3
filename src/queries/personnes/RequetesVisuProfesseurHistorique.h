/*
 * Gives former teachers' names from a record already in hand or from a record number. The civility
 * text comes from a second display object, since the record stores only a civility number.
 */
#pragma once

#include "queries/personnes/RequetesVisuCivilite.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/ModeNomEtPrenom.h"

#include <QString>

#include <cstdint>

// The names of former teachers kept for history.
class TRequetesVisuProfesseurHistorique : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuProfesseurHistorique, TRequetesViVUR)
public:
    TRequetesVisuProfesseurHistorique(TXiProfesseurHistorique &AProfesseurs,
                                      TRequetesVisuCivilite &ACivilites)
        : FProfesseurs(AProfesseurs), FCivilites(ACivilites) {}

    // One first name: the second and third give "".
    QString StrNom(const TypeProfesseurHistorique &AProfesseur, TypeModeNomEtPrenom AMode) const;
    QString StrNom(uint32_t AProfesseur, TypeModeNomEtPrenom AMode) const;

private:
    // Both members are references, so the objects given to the constructor must outlive this one.
    TXiProfesseurHistorique &FProfesseurs;
    TRequetesVisuCivilite &FCivilites;
};
