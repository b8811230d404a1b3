#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/serialisation/InfoType.h"
#include "school/types/RessourceEx.h"

#include <QList>
#include <cstdint>

// The right being detailed.
enum TypeGenrePrecisionDroit : uint8_t {
    GPD_ReservationSalleHebdo,
    GPD_ReservationMaterielHebdo,
    GPD_SuppressionCours
};
// For whom it is granted.
enum TypeGenrePrecisionDroitPour : uint8_t {
    GPDP_GroupeUtilisateur,
    GPDP_Utilisateur,
    GPDP_ProfilProfesseur,
    GPDP_Professeur,
    GPDP_ProfilPersonnel,
    GPDP_Personnel
};
TAV_INFO_TYPE_ENUMERATION(TypeGenrePrecisionDroitPour, u"GPDP_GroupeUtilisateur",
                          u"GPDP_Utilisateur", u"GPDP_ProfilProfesseur", u"GPDP_Professeur",
                          u"GPDP_ProfilPersonnel", u"GPDP_Personnel")
// On what.
enum TypeGenrePrecisionDroitSur : uint8_t { GPDS_Cours, GPDS_Salle, GPDS_Materiel };
TAV_INFO_TYPE_ENUMERATION(TypeGenrePrecisionDroitSur, u"GPDS_Cours", u"GPDS_Salle",
                          u"GPDS_Materiel")
// Who may book an object.
enum TypeReservablePar : uint8_t { RPP_Aucun, RPP_Certains, RPP_Tous };

struct TypePrecisionDroitPour {
    TypeGenrePrecisionDroitPour Genre = GPDP_GroupeUtilisateur;
    uint32_t NumeroPour = 0;
    friend constexpr bool operator==(const TypePrecisionDroitPour &,
                                     const TypePrecisionDroitPour &) = default;
};
using TypePrecisionDroitPourDynArray = QList<TypePrecisionDroitPour>;

struct TypePrecisionDroitSur {
    TypeGenrePrecisionDroitSur Genre = GPDS_Cours;
    uint32_t NumeroSur = 0;
    friend constexpr bool operator==(const TypePrecisionDroitSur &,
                                     const TypePrecisionDroitSur &) = default;
};
using TypePrecisionDroitSurDynArray = QList<TypePrecisionDroitSur>;

// The stored forms: row idents instead of row numbers.
struct TypeNetPrecisionDroitPour {
    TypeGenrePrecisionDroitPour Genre = GPDP_GroupeUtilisateur;
    uint32_t IdentPour = 0;
};
struct TypeNetPrecisionDroitSur {
    TypeGenrePrecisionDroitSur Genre = GPDS_Cours;
    uint32_t IdentSur = 0;
};

// The row numbers of each genre "for whom", in the genres' order.
struct TypeRecPrecisionsDroitPour {
    TCardinalDynArray GroupesUtilisateurs;
    TCardinalDynArray Utilisateurs;
    TCardinalDynArray AutorisationsProfesseurs;
    TCardinalDynArray Professeurs;
    TCardinalDynArray AutorisationsPersonnels;
    TCardinalDynArray Personnels;

    // An empty array for a value outside the genres.
    TCardinalDynArray DeGenre(TypeGenrePrecisionDroitPour AGenre) const;
    int32_t Count() const;
    // One pair per number: the genres in their order, the numbers in their array's order.
    explicit operator TypePrecisionDroitPourDynArray() const;
};

struct TypeRecPrecisionsDroitSur {
    TCardinalDynArray Cours;
    TCardinalDynArray Salles;
    TCardinalDynArray Materiels;

    TCardinalDynArray DeGenre(TypeGenrePrecisionDroitSur AGenre) const;
    int32_t Count() const;
    explicit operator TypePrecisionDroitSurDynArray() const;
};

// Rooms and equipment are resources; courses are not.
TypeGenreRessourceEx GenreRessourceExDePrecisionDroitSur(TypeGenrePrecisionDroitSur AGenre);
