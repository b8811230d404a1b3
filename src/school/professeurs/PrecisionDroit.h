#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/PrecisionDroit.h"

#include <cstdint>
#include <span>

class TXiAutorisationPersonnel;
class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiMateriel;
class TXiPersonnel;
class TXiProfesseur;
class TXiSalle;

TAV_INFO_TYPE_ENUMERATION(TypeGenrePrecisionDroit, u"GPD_ReservationSalleHebdo",
                          u"GPD_ReservationMaterielHebdo", u"GPD_SuppressionCours")
TAV_INFO_TYPE_ENREGISTREMENT(TypePrecisionDroitPour, TAV_CHAMP(Genre), TAV_CHAMP(NumeroPour))
TAV_INFO_TYPE_ENREGISTREMENT(TypePrecisionDroitSur, TAV_CHAMP(Genre), TAV_CHAMP(NumeroSur))

// A right detailed for one object: one beneficiary holds one kind of right on one course,
// room or item of equipment.
struct TypePrecisionDroit {
    uint32_t Ident;
    TypeGenrePrecisionDroit Genre;
    TypePrecisionDroitPour Pour; // in the table of Pour.Genre; required
    TypePrecisionDroitSur Sur;   // in the table of Sur.Genre; required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePrecisionDroit, TAV_CHAMP(Ident), TAV_CHAMP(Genre),
                             TAV_CHAMP(Pour), TAV_CHAMP(Sur))

class TXiPrecisionDroit_Base : public TXiClientServeur<TypePrecisionDroit> {
    TAV_CLASSE_XI(TXiPrecisionDroit_Base, TXiClientServeur_)
public:
    // The beneficiaries' and the objects' tables are reached through the genre association;
    // the teachers and the rooms give the values refused.
    TXiPrecisionDroit_Base(TXiAutorisationPersonnel &AAutorisationsPersonnels,
                           TXiAutorisationProfesseur &AAutorisationsProfesseurs,
                           TXiCopieGroupeUtilisateur &AGroupesUtilisateurs,
                           TXiCopieUtilisateur &AUtilisateurs, TXiCours &ACours,
                           TXiMateriel &AMateriels, TXiPersonnel &APersonnels,
                           TXiProfesseur &AProfesseurs, TXiSalle &ASalles);
    void DeclarerReferencements() override;
    // The first placeholder teacher as a beneficiary, the reserved room as an object.
    void DeclarerValeursInterdites() override;

protected:
    TXiAutorisationPersonnel &FAutorisationsPersonnels;
    TXiAutorisationProfesseur &FAutorisationsProfesseurs;
    TXiCopieGroupeUtilisateur &FGroupesUtilisateurs;
    TXiCopieUtilisateur &FUtilisateurs;
    TXiCours &FCours;
    TXiMateriel &FMateriels;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiSalle &FSalles;
    // Unique: object, beneficiary, kind.
    TIndexComparaison<TypePrecisionDroit> *FIndexSurPour;
    // Beneficiary, kind, object.
    TIndexComparaison<TypePrecisionDroit> *FIndexPour;
    // Kind, beneficiary, object.
    TIndexComparaison<TypePrecisionDroit> *FIndexGenrePour;
    // Kind, object, beneficiary.
    TIndexComparaison<TypePrecisionDroit> *FIndexGenreSur;
};

class TXiPrecisionDroit : public TXiPrecisionDroit_Base {
    TAV_CLASSE_XI(TXiPrecisionDroit, TXiPrecisionDroit_Base)
public:
    using TXiPrecisionDroit_Base::TXiPrecisionDroit_Base;

    // 0 when none.
    uint32_t NumeroPrecision(TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur,
                             TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour,
                             TypeGenrePrecisionDroit AGenre) const;
    // By object, then kind.
    TCardinalDynArray PrecisionsPour(uint32_t ANumeroPour,
                                     TypeGenrePrecisionDroitPour AGenrePour) const;
    // By beneficiary, then kind.
    TCardinalDynArray PrecisionsSur(uint32_t ANumeroSur,
                                    TypeGenrePrecisionDroitSur AGenreSur) const;
    TypeListeCardinal PrecisionsDeGenreSur(TypeGenrePrecisionDroit AGenre,
                                           TypeGenrePrecisionDroitSur AGenreSur,
                                           uint32_t ANumeroSur) const;
    TCardinalDynArray PrecisionsDeGenrePour(const TypePrecisionDroitPour &APour,
                                            TypeGenrePrecisionDroit AGenre) const;
    TCardinalDynArray PrecisionsDuCours(uint32_t ACours) const;
    // The right of each beneficiary on each object; 0 for a pair without one.
    TypeEnsembleCardinal NumerosPrecisions(TypeGenrePrecisionDroit AGenre,
                                           std::span<const TypePrecisionDroitPour> APour,
                                           std::span<const TypePrecisionDroitSur> ASur) const;
};
