#pragma once

// The identifiers that outside sources give to the base's resources (one row per source and
// resource), by the operations the deletions, imports and exchanges call.

#include "school/types/GenreRessourceSourceIdentifiant.h"

#include "core/crypto/LoginChiffre.h"
#include "core/services/InterfaceDecrite.h"

#include <QList>

#include <array>
#include <cstdint>

// One resource's identifier in an assignment of a whole source.
struct TypeAffectationIdSourceIdentifiantDUnGenre {
    uint32_t NumeroRessource;
    TypeLoginChiffre Identifiant;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAffectationIdSourceIdentifiantDUnGenre, TAV_CHAMP(NumeroRessource),
                             TAV_CHAMP(Identifiant))
using TypeAffectationsIdSourceIdentifiantDUnGenre =
    QList<TypeAffectationIdSourceIdentifiantDUnGenre>;

// The assignments of a source by genre of resource, in the genres' order; the former pupils
// and synchronised entities have none.
struct TypeRecAffectationsIdRessourcesSourceIdentifiantParGenre {
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsProfesseur;
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsGroupe;
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsClasse;
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsPartieDivision;
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsSalle;
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsEleve;
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsResponsable;
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsPersonnel;
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsMatiere;
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsPartition;
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsMateriel;
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsMaitreDeStage;
    TypeAffectationsIdSourceIdentifiantDUnGenre AffectationsInspecteur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRecAffectationsIdRessourcesSourceIdentifiantParGenre,
                             TAV_CHAMP(AffectationsProfesseur), TAV_CHAMP(AffectationsGroupe),
                             TAV_CHAMP(AffectationsClasse), TAV_CHAMP(AffectationsPartieDivision),
                             TAV_CHAMP(AffectationsSalle), TAV_CHAMP(AffectationsEleve),
                             TAV_CHAMP(AffectationsResponsable), TAV_CHAMP(AffectationsPersonnel),
                             TAV_CHAMP(AffectationsMatiere), TAV_CHAMP(AffectationsPartition),
                             TAV_CHAMP(AffectationsMateriel), TAV_CHAMP(AffectationsMaitreDeStage),
                             TAV_CHAMP(AffectationsInspecteur))

// The 13 fields at the ordinals of their genres, the two last genres empty.
inline std::array<TypeAffectationsIdSourceIdentifiantDUnGenre, 15>
AffectationsParGenre(const TypeRecAffectationsIdRessourcesSourceIdentifiantParGenre &A) {
    return {A.AffectationsProfesseur,
            A.AffectationsGroupe,
            A.AffectationsClasse,
            A.AffectationsPartieDivision,
            A.AffectationsSalle,
            A.AffectationsEleve,
            A.AffectationsResponsable,
            A.AffectationsPersonnel,
            A.AffectationsMatiere,
            A.AffectationsPartition,
            A.AffectationsMateriel,
            A.AffectationsMaitreDeStage,
            A.AffectationsInspecteur,
            {},
            {}};
}

// CreerOuModifier does nothing for an empty identifier, resource 0 or source 0; otherwise it
// sets the resource's row for the source (clearing its never-match mark) or creates it.
// NeJamaisRapprocher empties the row's identifier and marks it never to be matched; only a
// new identifier or the row's deletion takes the mark away. AffecterIdentifiant first takes
// the identifier from the resource of the same genre that holds it when asked to. The
// partner's preparation makes an identifier for each resource without one and answers the
// row of the last resource handled (0 for none). AffecterIdsSourceIdentifiant replaces a
// source's identifiers as an import does: all its rows deleted first, or only the obsolete
// ones listed, then CreerOuModifier for each assignment, genre by genre. No operation but
// AffecterIdentifiant, NeJamaisRapprocher and AffecterIdsSourceIdentifiant opens a transaction
// of its own.
#define TAV_METHODES_IServiceIdSourceIdentifiant(METHODE)                                          \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroRessource),                                     \
            (ENTREE, TypeGenreRessourceSourceIdentifiant, AGenreRessource),                        \
            (ENTREE, uint32_t, ANumeroSourceIdentifiant), (CONST, TypeLoginChiffre, AIdentifiant), \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, CreerOuModifier, (ENTREE, uint32_t, ANumeroRessource),                           \
            (ENTREE, TypeGenreRessourceSourceIdentifiant, AGenreRessource),                        \
            (ENTREE, uint32_t, ANumeroSourceIdentifiant), (CONST, TypeLoginChiffre, AIdentifiant)) \
    METHODE(void, ModifierIdentifiant, (ENTREE, uint32_t, ANumeroIdSourceIdentifiant),             \
            (CONST, TypeLoginChiffre, AIdentifiant))                                               \
    METHODE(void, AffecterIdsSourceIdentifiant, (ENTREE, uint32_t, ANumeroSourceIdentifiant),      \
            (ENTREE, bool, AEffacerTousLesIdAvantAffectations),                                    \
            (OUVERT, uint32_t, ATableauNumerosAvecIDObsoletes),                                    \
            (CONST, TypeRecAffectationsIdRessourcesSourceIdentifiantParGenre, AAffectations))      \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroIdSourceIdentifiant))                       \
    METHODE(void, AffecterIdentifiant, (ENTREE, uint32_t, ANumeroSourceIdentifiant),               \
            (ENTREE, uint32_t, ANumeroRessource),                                                  \
            (ENTREE, TypeGenreRessourceSourceIdentifiant, AGenreRessource),                        \
            (CONST, TypeLoginChiffre, AIdentifiant), (ENTREE, bool, ASupprimerAffectationAvant))   \
    METHODE(void, NeJamaisRapprocher, (ENTREE, uint32_t, ANumeroSourceIdentifiant),                \
            (ENTREE, uint32_t, ANumeroRessource),                                                  \
            (ENTREE, TypeGenreRessourceSourceIdentifiant, AGenreRessource))                        \
    METHODE(uint32_t, PreparerIdentifiantsDeRessourcesPourPartenaire,                              \
            (ENTREE, uint32_t, ANumeroSourceIdentifiant), (OUVERT, uint32_t, ATableauRessources),  \
            (ENTREE, TypeGenreRessourceSourceIdentifiant, AGenreRessource))
TAV_INTERFACE_DECRITE(IServiceIdSourceIdentifiant, IInterface,
                      "{6F0A3C81-D24B-4E97-A5B6-98E1C7F2A064}",
                      TAV_METHODES_IServiceIdSourceIdentifiant)
