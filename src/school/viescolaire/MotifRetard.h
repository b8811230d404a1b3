#pragma once

#include "core/graphisme/Couleurs.h"
#include "school/viescolaire/OrigineCreationMotifRetard.h"
#include "school/viescolaire/TableAvecModeles.h"

#include <QString>
#include <cstdint>

class TXiLettreType;
class TXiSMSType;

// A reason for a pupil's lateness.
struct TypeMotifRetard {
    uint32_t Ident;
    TypeOrigineCreationMotifRetard OrigineCreation;
    QString Code;    // not unique
    QString Libelle; // unique
    TColor Couleur;
    uint32_t NumeroLettreType; // 0: none
    uint32_t NumeroSMSType;    // 0: none
    bool NePasComptabiliserBulletin;
    bool ADispositionParents;
    bool Recevable;
    bool RegleAdministrativement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMotifRetard, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Libelle), TAV_CHAMP(Couleur),
                             TAV_CHAMP(NumeroLettreType), TAV_CHAMP(NumeroSMSType),
                             TAV_CHAMP(NePasComptabiliserBulletin), TAV_CHAMP(ADispositionParents),
                             TAV_CHAMP(Recevable), TAV_CHAMP(RegleAdministrativement))

class TXiMotifRetard_Base : public TXiAvecModeles<TypeMotifRetard> {
    TAV_CLASSE_XI(TXiMotifRetard_Base, TXiClientServeur_)
public:
    TXiMotifRetard_Base(TXiLettreType &ALettresTypes, TXiSMSType &ASMSTypes);

protected:
    TIndexComparaison<TypeMotifRetard> *FIndexLibelle;
    // Each predefined reason once; the user's left out.
    TIndexComparaison<TypeMotifRetard> *FIndexOrigine;
};

class TXiMotifRetard : public TXiMotifRetard_Base {
    TAV_CLASSE_XI(TXiMotifRetard, TXiMotifRetard_Base)
public:
    static constexpr TColor CouleurParDefaut = 0x00FFFF; // yellow

    TXiMotifRetard(TXiLettreType &ALettresTypes, TXiSMSType &ASMSTypes);

    // Every reason may be modified; the reason not yet known cannot be deleted.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    void ValeursParDefautDe(TypeMotifRetard &ARecord) const override;

    // 0 for the user's origin or when none.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationMotifRetard AOrigine) const;
    uint32_t NumeroMotifNonEncoreConnu() const;
    bool EstMotifNonEncoreConnu(uint32_t ANumero) const;
    TCardinalDynArray MotifsDeLettreType(uint32_t ALettreType) const;
    TCardinalDynArray MotifsDeSMSType(uint32_t ASMSType) const;
    uint32_t GetNumeroLettreType(uint32_t ANumero) const;
    uint32_t GetNumeroSMSType(uint32_t ANumero) const;
    bool GetNePasComptabiliserBulletin(uint32_t ANumero) const;
    bool GetRecevable(uint32_t ANumero) const;
    bool GetRegleAdministrativement(uint32_t ANumero) const;
    // The record of a predefined reason before its label, code and colour.
    TypeMotifRetard ArticlePredefini(TypeOrigineCreationMotifRetard AOrigine) const;
    // The display order: the reason not yet known first, then the labels in the string sort
    // ignoring case.
    static int32_t CompareMotifs(const TypeMotifRetard &A, const TypeMotifRetard &B);
    const TIndexComparaison<TypeMotifRetard> &IndexAffichage() const { return *FIndexAffichage; }

private:
    TIndexComparaison<TypeMotifRetard> *FIndexAffichage;
};
