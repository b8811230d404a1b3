/*
 * Defines plain value records for one pupil's birth, parents, social security number and school
 * years, and registers the fields of each with the serialisation layer right after the struct. The
 * records hold no logic: towns, countries and levels appear as numbers that the reader must look
 * up in the matching table. The registration lists repeat the fields by hand in struct order, with
 * dates going through their own macro, so a field added to a struct needs its line there too.
 * There are no default values: declare a record with {} or its numbers and flags start undefined.
 */
#pragma once

#include "core/dates/Times.h"
#include "core/serialisation/InfoType.h"
#include "school/eleves/ScolaritePrevisionnelle.h"

#include <QString>
#include <cstdint>

// The sub-records of a pupil that the pupil tables share. Number fields are article
// numbers of the table named, 0 for none; dates are 0 when not set.

struct TypeInfoNaissance {
    TDateTime Date;
    uint32_t NumeroVilleNaissance; // towns
    uint32_t NumeroPaysNat;        // countries: nationality
    uint32_t NumeroPaysNaissance;  // countries
    bool Sexe;                     // true: female
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfoNaissance, TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(NumeroVilleNaissance), TAV_CHAMP(NumeroPaysNat),
                             TAV_CHAMP(NumeroPaysNaissance), TAV_CHAMP(Sexe))

struct TypeInfoParents {
    bool Orphelin;
    bool Pupille; // ward of the nation
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfoParents, TAV_CHAMP(Orphelin), TAV_CHAMP(Pupille))

struct TypeNumeroSecuriteSociale {
    QString Numero;
    // Kept as text, so a key such as 07 does not lose its leading zero.
    QString Cle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNumeroSecuriteSociale, TAV_CHAMP(Numero), TAV_CHAMP(Cle))

// The same two values in the stored form of a pupil.
struct TypeNetNumeroSecuriteSociale {
    // The fields match TypeNumeroSecuriteSociale but the types are unrelated, so one cannot be
    // assigned to the other: copy Numero and Cle one by one.
    QString Numero;
    QString Cle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNumeroSecuriteSociale, TAV_CHAMP(Numero), TAV_CHAMP(Cle))

struct TypeScolariteActive {
    uint32_t NumeroMEF; // training levels
    bool Redoublant;
    uint32_t NumeroRegimeEleve;
    uint32_t NumeroStatutEleve;
    uint32_t NumeroAutorisationSortie;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeScolariteActive, TAV_CHAMP(NumeroMEF), TAV_CHAMP(Redoublant),
                             TAV_CHAMP(NumeroRegimeEleve), TAV_CHAMP(NumeroStatutEleve),
                             TAV_CHAMP(NumeroAutorisationSortie),
                             TAV_CHAMP_DATE(DateDebutScolarite), TAV_CHAMP_DATE(DateFinScolarite))

struct TypeScolaritePrecedente {
    uint32_t NumeroMEF;
    uint32_t NumeroStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
    uint32_t NumeroEtablissement;
    // The class is held by its name, not by an article number, so there is no row to look up for
    // it.
    QString NomClasse;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeScolaritePrecedente, TAV_CHAMP(NumeroMEF),
                             TAV_CHAMP(NumeroStatutEleve), TAV_CHAMP_DATE(DateDebutScolarite),
                             TAV_CHAMP_DATE(DateFinScolarite), TAV_CHAMP(NumeroEtablissement),
                             TAV_CHAMP(NomClasse))

struct TypeScolaritePrevisionnelle {
    uint32_t NumeroMEF;
    bool Redoublant;
    TypeEvalCritere NiveauScolaire;
    TypeEvalCritere Comportement;
    TypeEvalCritere Absenteisme;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeScolaritePrevisionnelle, TAV_CHAMP(NumeroMEF),
                             TAV_CHAMP(Redoublant), TAV_CHAMP(NiveauScolaire),
                             TAV_CHAMP(Comportement), TAV_CHAMP(Absenteisme))

// As read from the national files.
struct TypeInfoAnneeEnCoursGEP {
    // Not interchangeable with the NumeroMEF of the other records: the same number read in the
    // other table would name an unrelated level.
    uint32_t NumeroMEFGEP; // national training levels
    bool Redoublant;
    uint32_t NumeroRegimeEleve;
    uint32_t NumeroStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfoAnneeEnCoursGEP, TAV_CHAMP(NumeroMEFGEP),
                             TAV_CHAMP(Redoublant), TAV_CHAMP(NumeroRegimeEleve),
                             TAV_CHAMP(NumeroStatutEleve), TAV_CHAMP_DATE(DateDebutScolarite),
                             TAV_CHAMP_DATE(DateFinScolarite))

struct TypeInfoAnneePrecedenteGEP {
    // This record has no status and no dates, so filling a TypeScolaritePrecedente from it leaves
    // those fields to be set separately.
    uint32_t NumeroMEFGEP;
    QString NomClasse;
    uint32_t NumeroEtablissement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfoAnneePrecedenteGEP, TAV_CHAMP(NumeroMEFGEP),
                             TAV_CHAMP(NomClasse), TAV_CHAMP(NumeroEtablissement))
