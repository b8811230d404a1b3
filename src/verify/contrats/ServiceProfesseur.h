#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/eleves/GenreAuthentifiant.h"
#include "school/professeurs/Professeur.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>

// The operations a base built from a document needs, after the others in slot order.
#define TAV_METHODES_IServiceProfesseurDocuments(METHODE)                                          \
    /* A teacher of the table's default row with his name, first name and a constraints row        \
       of its own, taking part in half board on every cycle day concerned. */                      \
    METHODE(void, Creer, (CONST, QString, ANom), (CONST, QString, APrenom),                        \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    /* The working-time limits, one field of his constraints row each. */                          \
    METHODE(void, ModifierTravailEnDemiJournee, (ENTREE, uint32_t, ANumeroProfesseur),             \
            (ENTREE, bool, ATravailEnDemiJournee))                                                 \
    METHODE(void, ModifierMaxHeuresParJour, (ENTREE, uint32_t, ANumeroProfesseur),                 \
            (ENTREE, uint32_t, AMaxHeuresParJour))                                                 \
    METHODE(void, ModifierMaxHeuresMatin, (ENTREE, uint32_t, ANumeroProfesseur),                   \
            (ENTREE, uint32_t, AMaxHeuresMatin))                                                   \
    METHODE(void, ModifierMaxHeuresApresMidi, (ENTREE, uint32_t, ANumeroProfesseur),               \
            (ENTREE, uint32_t, AMaxHeuresApresMidi))                                               \
    METHODE(void, ModifierMaxMatinsTravailles, (ENTREE, uint32_t, ANumeroProfesseur),              \
            (ENTREE, uint32_t, AMaxMatinsTravailles))                                              \
    METHODE(void, ModifierMaxApresMidisTravailles, (ENTREE, uint32_t, ANumeroProfesseur),          \
            (ENTREE, uint32_t, AMaxApresMidisTravailles))                                          \
    METHODE(void, ModifierJoursLibresGarantis, (ENTREE, uint32_t, ANumeroProfesseur),              \
            (ENTREE, uint32_t, AJoursLibresGarantis))                                              \
    METHODE(void, ModifierDemiJoursLibresGarantis, (ENTREE, uint32_t, ANumeroProfesseur),          \
            (ENTREE, uint32_t, ADemiJoursLibresGarantis))                                          \
    METHODE(void, ModifierJoursEcourtesMatin, (ENTREE, uint32_t, ANumeroProfesseur),               \
            (ENTREE, uint32_t, AJoursEcourtesMatin))                                               \
    METHODE(void, ModifierHeuresEcourteesMatin, (ENTREE, uint32_t, ANumeroProfesseur),             \
            (ENTREE, uint32_t, AHeuresEcourteesMatin))                                             \
    METHODE(void, ModifierJoursEcourtesApresMidi, (ENTREE, uint32_t, ANumeroProfesseur),           \
            (ENTREE, uint32_t, AJoursEcourtesApresMidi))                                           \
    METHODE(void, ModifierHeuresEcourteesApresMidi, (ENTREE, uint32_t, ANumeroProfesseur),         \
            (ENTREE, uint32_t, AHeuresEcourteesApresMidi))                                         \
    /* Every teacher given takes part in half board on the days of those cycle indices that        \
       half board concerns, and on no other. */                                                    \
    METHODE(TPtr<IResultat>, ModifierJoursConcernesDemiPensionTableau,                             \
            (OUVERT, uint32_t, ATableauProfesseurs),                                               \
            (CONST, TIntegerDynArray, ATableauIndicesJours),                                       \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    /* The teacher's disciplines become exactly those given, with their hour contributions;        \
       arrays of two lengths are refused. */                                                       \
    METHODE(void, SubstituerDisciplinesParDisciplineNumeros,                                       \
            (ENTREE, uint32_t, ANumeroProfesseur), (OUVERT, uint32_t, ANumerosDisciplines),        \
            (OUVERT, TypeDuree, AApportsHoraires), (ENTREE, bool, AMajQuotiteService))             \
    METHODE(TPtr<IResultat>, SubstituerDisciplinesParDisciplineNumerosTableau,                     \
            (OUVERT, uint32_t, ANumerosProfesseurs), (OUVERT, uint32_t, ANumerosDisciplines),      \
            (OUVERT, TypeDuree, AApportsHoraires), (ENTREE, bool, AMajQuotiteService),             \
            (ENTREE, TypeOptionOperationTableau, AOption))

// What the teacher checks, and the bases built from documents, ask of the teacher services
// above: each operation makes its change or raises.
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
            (ENTREE, uint32_t, ANumeroPays), (ENTREE, TypeOptionOperationTableau, AOption))        \
    TAV_METHODES_IServiceProfesseurDocuments(METHODE)
TAV_INTERFACE_DECRITE(IServiceProfesseur, IInterface, "{EC6B8085-A288-4704-8259-1B63EF9B8D09}",
                      TAV_METHODES_IServiceProfesseur)

// The links of teachers to the national staff rows.
#define TAV_METHODES_IServiceRelationProfesseurProfesseurGEP(METHODE)                              \
    METHODE(void, SupprimerTableau, (CONST, TCardinalDynArray, ANumeros),                          \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationProfesseurProfesseurGEP, IInterface,
                      "{6B1E93D4-0A27-4C85-9F3B-E8D24C61A5F9}",
                      TAV_METHODES_IServiceRelationProfesseurProfesseurGEP)
