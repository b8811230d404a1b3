#pragma once

#include "core/conteneurs/ListeChainesObjets.h"
#include "data/base/RequetesXi.h"
#include "school/personnels/AutorisationProfesseur.h"

#include <QString>

#include <cstdint>

// The authorisation profiles of teachers.
class TRequetesVisuProfils : public TRequetesXi {
    TAV_CLASSE(TRequetesVisuProfils, TRequetesXi)
public:
    explicit TRequetesVisuProfils(TXiAutorisationProfesseur &AProfils) : FProfils(AProfils) {}

    QString StrLibelle(uint32_t AProfil) const;
    // Appends one line per profile, in label order, carrying its number; the list is not
    // emptied first.
    void RemplirListe(TListeChainesObjets &AListe) const;

private:
    TXiAutorisationProfesseur &FProfils;
};
