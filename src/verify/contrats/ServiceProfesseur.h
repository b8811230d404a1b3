#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/eleves/GenreAuthentifiant.h"
#include "school/professeurs/Professeur.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// What the teacher checks ask of the teacher services above: each operation makes its change
// or raises.
#define TAV_METHODES_IServiceProfesseur(METHODE)                                                   \
    METHODE(void, AffecterContraintesInitiales, (ENTREE, uint32_t, ANumeroProfesseur))             \
    METHODE(void, AffecterAuthentifiantInitialDeGenre, (ENTREE, uint32_t, ANumeroProfesseur),      \
            (ENTREE, TypeGenreAuthentifiant, AGenreAuthentifiant))                                 \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroProfesseur),                        \
            (VAR, TypeProfesseur, AProfesseur), (ENTREE, bool, ATenterDeRestaurer))                \
    /* Deletes the teacher, with no blocking data and no course status forced. */                  \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroProfesseur))                                \
    /* Whether the teacher may be proposed as a substitute. */                                     \
    METHODE(void, ModifierRemplacantPotentiel, (ENTREE, uint32_t, ANumeroProfesseur),              \
            (ENTREE, bool, ARemplacantPotentiel))                                                  \
    /* The status of every teacher given, as an array operation; a deleted status hands its        \
       teachers another. */                                                                        \
    METHODE(TPtr<IResultat>, ModifierStatutTableau, (OUVERT, uint32_t, ATableauProfesseurs),       \
            (ENTREE, uint32_t, ANumeroStatut), (ENTREE, TypeOptionOperationTableau, AOption))      \
    /* The town of birth of every teacher given; a deleted town leaves them with none. */          \
    METHODE(TPtr<IResultat>, ModifierVilleNaissanceTableau,                                        \
            (OUVERT, uint32_t, ATableauProfesseurs), (ENTREE, uint32_t, ANumeroVille),             \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    /* The country of the contact details of every teacher given. */                               \
    METHODE(TPtr<IResultat>, ModifierPaysTableau, (OUVERT, uint32_t, ATableauProfesseurs),         \
            (ENTREE, uint32_t, ANumeroPays), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceProfesseur, IInterface, "{C2805A3F-7E19-4D6B-B04C-5F93E1A8D720}",
                      TAV_METHODES_IServiceProfesseur)

// The links of teachers to the national staff rows.
#define TAV_METHODES_IServiceRelationProfesseurProfesseurGEP(METHODE)                              \
    METHODE(void, SupprimerTableau, (CONST, TCardinalDynArray, ANumeros),                          \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationProfesseurProfesseurGEP, IInterface,
                      "{6B1E93D4-0A27-4C85-9F3B-E8D24C61A5F9}",
                      TAV_METHODES_IServiceRelationProfesseurProfesseurGEP)
