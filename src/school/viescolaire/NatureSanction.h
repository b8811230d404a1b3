#pragma once

#include "school/viescolaire/GenreSanction.h"
#include "school/viescolaire/TableAvecModeles.h"

#include <QString>
#include <cstdint>

class TXiLettreType;
class TXiSMSType;

// A kind of sanction.
struct TypeNatureSanction {
    uint32_t Ident;
    TypeOrigineCreationNatureSanction OrigineCreation;
    QString Libelle; // unique
    TypeGenreSanction GenreSanction;
    uint32_t NumeroLettreType; // 0: none
    uint32_t NumeroSMSType;    // 0: none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNatureSanction, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(GenreSanction),
                             TAV_CHAMP(NumeroLettreType), TAV_CHAMP(NumeroSMSType))

// The label a predefined kind is created with ("Blâme") and its short label ("Exclu défi.");
// empty for the user's origin.
QString LibelleNatureSanctionPredefinie(TypeOrigineCreationNatureSanction AOrigine);
QString LibelleCourtNatureSanction(TypeOrigineCreationNatureSanction AOrigine);
// The genre a predefined kind is created with; GS_Autre_Sanction for the user's origin.
TypeGenreSanction GenreNatureSanctionPredefinie(TypeOrigineCreationNatureSanction AOrigine);

class TXiNatureSanction : public TXiAvecModeles<TypeNatureSanction> {
    TAV_CLASSE_XI(TXiNatureSanction, TXiClientServeur_)
public:
    TXiNatureSanction(TXiLettreType &ALettresTypes, TXiSMSType &ASMSTypes);

    // Only a live user's kind may be changed or deleted.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    void ValeursParDefautDe(TypeNatureSanction &ARecord) const override;

    // 0 for the user's origin or when none.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationNatureSanction AOrigine) const;
    TCardinalDynArray NaturesDeLettreType(uint32_t ALettreType) const;
    TCardinalDynArray NaturesDeSMSType(uint32_t ASMSType) const;
    // GS_Autre_Sanction for a missing kind.
    TypeGenreSanction GetGenreSanction(uint32_t ANumero) const;
    bool EstDeGenre(uint32_t ANumero, TypeGenreSanction AGenre) const;
    // The first kind, in slot order, whose label is ATexte with the letters a to z compared
    // regardless of case and every other character exactly; 0 when none.
    uint32_t NumeroDeLibelle(const QString &ATexte) const;

private:
    TIndexComparaison<TypeNatureSanction> *FIndexLibelle;
    TIndexComparaison<TypeNatureSanction> *FIndexGenreLibelle;
    TIndexComparaison<TypeNatureSanction> *FIndexOrigine;
};
