#pragma once

#include "school/eleves/GenreAuthentifiant.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What the staff checks and the user copies ask of the staff services above: each operation
// makes its change or raises.
#define TAV_METHODES_IServicePersonnel(METHODE)                                                    \
    METHODE(void, AffecterAuthentifiantInitialDeGenre, (ENTREE, uint32_t, ANumeroPersonnel),       \
            (ENTREE, TypeGenreAuthentifiant, AGenreAuthentifiant))                                 \
    /* ANumeroUtilisateur: the user copy the staff row is linked to, 0 for none. */                \
    METHODE(void, ModifierLienUtilisateur, (ENTREE, uint32_t, ANumeroPersonnel),                   \
            (ENTREE, uint32_t, ANumeroUtilisateur))
TAV_INTERFACE_DECRITE(IServicePersonnel, IInterface, "{4E7A1C92-58B3-4F06-A1D8-3B6C0E92F7A4}",
                      TAV_METHODES_IServicePersonnel)

// The national staff rows, named and deleted.
#define TAV_METHODES_IServiceProfesseurGEP(METHODE)                                                \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroProfesseurGEP), (CONST, QString, ANom))   \
    METHODE(void, ModifierPrenom, (ENTREE, uint32_t, ANumeroProfesseurGEP),                        \
            (CONST, QString, APrenom))                                                             \
    /* ADeleteRelationsGEP: the row's national links go with it. */                                \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroProfesseurGEP),                             \
            (ENTREE, bool, ADeleteRelationsGEP))
TAV_INTERFACE_DECRITE(IServiceProfesseurGEP, IInterface, "{B93D5E07-2A6F-4C18-8E41-D70F6A2B9C35}",
                      TAV_METHODES_IServiceProfesseurGEP)
