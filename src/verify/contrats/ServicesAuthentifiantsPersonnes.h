#pragma once

#include "school/eleves/Authentifiant.h"
#include "school/eleves/GenreAuthentifiant.h"

#include "core/services/InterfaceDecrite.h"
#include "core/types/TypesChiffres.h"

#include <cstdint>

// What the credential duplicator asks of each kind of people's service above: a new initial
// credential of a kind for the person (replacing his link), then a copy of the shared one
// written into his own, whole or login and password apart as the kind keeps them. Each
// operation raises when refused (a login held by another). The guardians' service answers
// through its own interface; each other service implements its narrow one beside its own.

#define TAV_METHODES_IServiceAuthentifiantsEleve(METHODE)                                          \
    METHODE(void, AffecterAuthentifiantInitialDeGenre, (ENTREE, uint32_t, ANumeroEleve),           \
            (ENTREE, TypeGenreAuthentifiant, AGenreAuthentifiant))                                 \
    METHODE(void, ModifierLogin, (ENTREE, uint32_t, ANumeroEleve),                                 \
            (CONST, TypeLoginChiffre, ALogin))                                                     \
    METHODE(void, ModifierMotDePasse, (ENTREE, uint32_t, ANumeroEleve),                            \
            (CONST, TypeMotDePasseChiffre, AMotDePasse), (ENTREE, bool, AMasquerMDP))              \
    METHODE(void, ModifierLoginENT, (ENTREE, uint32_t, ANumeroEleve),                              \
            (CONST, TypeLoginChiffre, ALogin))                                                     \
    METHODE(void, ModifierLoginCAS, (ENTREE, uint32_t, ANumeroEleve),                              \
            (CONST, TypeLoginChiffre, ALogin))
TAV_INTERFACE_DECRITE(IServiceAuthentifiantsEleve, IInterface,
                      "{5C0A7E31-94B2-4D6F-8A13-E2F7B90C4D58}",
                      TAV_METHODES_IServiceAuthentifiantsEleve)

#define TAV_METHODES_IServiceAuthentifiantsMaitreDeStage(METHODE)                                  \
    METHODE(void, AffecterAuthentifiantInitialDeGenre, (ENTREE, uint32_t, ANumeroMaitreDeStage),   \
            (ENTREE, TypeGenreAuthentifiant, AGenreAuthentifiant))                                 \
    METHODE(void, ModifierLogin, (ENTREE, uint32_t, ANumeroMaitreDeStage),                         \
            (CONST, TypeLoginChiffre, ALogin))                                                     \
    METHODE(void, ModifierMotDePasse, (ENTREE, uint32_t, ANumeroMaitreDeStage),                    \
            (CONST, TypeMotDePasseChiffre, AMotDePasse), (ENTREE, bool, AMasquerMDP))              \
    METHODE(void, ModifierLoginENT, (ENTREE, uint32_t, ANumeroMaitreDeStage),                      \
            (CONST, TypeLoginChiffre, ALogin))                                                     \
    METHODE(void, ModifierLoginCAS, (ENTREE, uint32_t, ANumeroMaitreDeStage),                      \
            (CONST, TypeLoginChiffre, ALogin))
TAV_INTERFACE_DECRITE(IServiceAuthentifiantsMaitreDeStage, IInterface,
                      "{A61D3F08-2C7E-4B95-B0D4-71E8C52A9F36}",
                      TAV_METHODES_IServiceAuthentifiantsMaitreDeStage)

#define TAV_METHODES_IServiceAuthentifiantsInspecteur(METHODE)                                     \
    METHODE(void, AffecterAuthentifiantInitialDeGenre, (ENTREE, uint32_t, ANumeroInspecteur),      \
            (ENTREE, TypeGenreAuthentifiant, AGenreAuthentifiant))                                 \
    METHODE(void, ModifierAuthentifiant, (ENTREE, uint32_t, ANumeroInspecteur),                    \
            (VAR, TypeAuthentifiant, AAuthentifiant), (ENTREE, bool, AActualiserDate))             \
    METHODE(void, ModifierLoginENT, (ENTREE, uint32_t, ANumeroInspecteur),                         \
            (CONST, TypeLoginChiffre, ALogin))                                                     \
    METHODE(void, ModifierAuthentifiantCAS, (ENTREE, uint32_t, ANumeroInspecteur),                 \
            (VAR, TypeAuthentifiant, AAuthentifiant), (ENTREE, bool, AActualiserDate))
TAV_INTERFACE_DECRITE(IServiceAuthentifiantsInspecteur, IInterface,
                      "{2E94B7C5-0F3A-4D18-9C62-B5A0D7E3F184}",
                      TAV_METHODES_IServiceAuthentifiantsInspecteur)

#define TAV_METHODES_IServiceAuthentifiantsPersonnel(METHODE)                                      \
    METHODE(void, AffecterAuthentifiantInitialDeGenre, (ENTREE, uint32_t, ANumeroPersonnel),       \
            (ENTREE, TypeGenreAuthentifiant, AGenreAuthentifiant))                                 \
    METHODE(void, ModifierAuthentifiant, (ENTREE, uint32_t, ANumeroPersonnel),                     \
            (VAR, TypeAuthentifiant, AAuthentifiant), (ENTREE, bool, AActualiserDate))             \
    METHODE(void, ModifierLoginENT, (ENTREE, uint32_t, ANumeroPersonnel),                          \
            (CONST, TypeLoginChiffre, ALogin))                                                     \
    METHODE(void, ModifierAuthentifiantCAS, (ENTREE, uint32_t, ANumeroPersonnel),                  \
            (VAR, TypeAuthentifiant, AAuthentifiant), (ENTREE, bool, AActualiserDate))
TAV_INTERFACE_DECRITE(IServiceAuthentifiantsPersonnel, IInterface,
                      "{D7C53A16-8E04-4F29-A5B1-3F6E92D0C87B}",
                      TAV_METHODES_IServiceAuthentifiantsPersonnel)

#define TAV_METHODES_IServiceAuthentifiantsProfesseur(METHODE)                                     \
    METHODE(void, AffecterAuthentifiantInitialDeGenre, (ENTREE, uint32_t, ANumeroProfesseur),      \
            (ENTREE, TypeGenreAuthentifiant, AGenreAuthentifiant))                                 \
    METHODE(void, ModifierAuthentifiant, (ENTREE, uint32_t, ANumeroProfesseur),                    \
            (VAR, TypeAuthentifiant, AAuthentifiant), (ENTREE, bool, AActualiserDate))             \
    METHODE(void, ModifierAuthentifiantENT, (ENTREE, uint32_t, ANumeroProfesseur),                 \
            (VAR, TypeAuthentifiant, AAuthentifiant), (ENTREE, bool, AActualiserDate))             \
    METHODE(void, ModifierAuthentifiantCAS, (ENTREE, uint32_t, ANumeroProfesseur),                 \
            (VAR, TypeAuthentifiant, AAuthentifiant), (ENTREE, bool, AActualiserDate))             \
    METHODE(void, ModifierAuthentifiantVelmar, (ENTREE, uint32_t, ANumeroProfesseur),              \
            (VAR, TypeAuthentifiant, AAuthentifiant), (ENTREE, bool, AActualiserDate))
TAV_INTERFACE_DECRITE(IServiceAuthentifiantsProfesseur, IInterface,
                      "{8B2F60D9-47A3-4E1C-B87D-0C95E4A13F62}",
                      TAV_METHODES_IServiceAuthentifiantsProfesseur)
