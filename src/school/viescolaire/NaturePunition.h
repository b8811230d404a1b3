#pragma once

#include "school/viescolaire/GenrePunition.h"
#include "school/viescolaire/TableAvecModeles.h"

#include <QString>
#include <cstdint>

class TXiLettreType;
class TXiSMSType;

// A kind of punishment: its genre, whether it is scheduled on the grid, what the family is
// sent.
struct TypeNaturePunition {
    uint32_t Ident;
    TypeOrigineCreationNaturePunition OrigineCreation;
    QString Libelle; // unique
    TypeGenrePunition GenrePunition;
    bool Programmable;
    uint32_t NumeroLettreType; // 0: none
    uint32_t NumeroSMSType;    // 0: none
    bool AvecARParent;         // the family's acknowledgement is asked for
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNaturePunition, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(GenrePunition), TAV_CHAMP(Programmable),
                             TAV_CHAMP(NumeroLettreType), TAV_CHAMP(NumeroSMSType),
                             TAV_CHAMP(AvecARParent))

// The label a predefined kind is created with ("Exclusion de cours"), and its short label
// ("Exclu cours"); empty for the user's origin.
QString LibelleNaturePunitionPredefinie(TypeOrigineCreationNaturePunition AOrigine);
QString LibelleCourtNaturePunition(TypeOrigineCreationNaturePunition AOrigine);

class TXiNaturePunition : public TXiAvecModeles<TypeNaturePunition> {
    TAV_CLASSE_XI(TXiNaturePunition, TXiClientServeur_)
public:
    TXiNaturePunition(TXiLettreType &ALettresTypes, TXiSMSType &ASMSTypes);

    // Only a live user's kind may be changed or deleted.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    // A user's kind of the other genre.
    void ValeursParDefautDe(TypeNaturePunition &ARecord) const override;

    // 0 for the user's origin or when none.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationNaturePunition AOrigine) const;
    uint32_t NumeroNatureExclusionCours() const;
    TCardinalDynArray NaturesDeLettreType(uint32_t ALettreType) const;
    TCardinalDynArray NaturesDeSMSType(uint32_t ASMSType) const;
    bool GetProgrammable(uint32_t ANumero) const;
    bool EstGenreAutre(uint32_t ANumero) const;
    // GP_Autre for a missing kind.
    TypeGenrePunition GetGenrePunition(uint32_t ANumero) const;
    // The same read through a copy of the record: GP_ExclusionCours for a missing kind.
    TypeGenrePunition GenrePunitionLu(uint32_t ANumero) const;
    bool EstDeGenre(uint32_t ANumero, TypeGenrePunition AGenre) const;
    uint32_t GetNumeroLettreType(uint32_t ANumero) const;
    uint32_t GetNumeroSMSType(uint32_t ANumero) const;
    bool GetAvecARParent(uint32_t ANumero) const;
    QString GetLibelle(uint32_t ANumero) const;
    // With ACourt, a predefined kind's short label; otherwise the kind's own label.
    QString LibelleNature(uint32_t ANumero, bool ACourt) const;
    // The labels joined by ", ", in the given order.
    QString StrListeNatures(const TCardinalDynArray &ANumeros) const;

private:
    TIndexComparaison<TypeNaturePunition> *FIndexLibelle;
    TIndexComparaison<TypeNaturePunition> *FIndexGenreLibelle;
    TIndexComparaison<TypeNaturePunition> *FIndexOrigine;
};
