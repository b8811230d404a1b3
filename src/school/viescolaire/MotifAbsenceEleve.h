#pragma once

#include "core/graphisme/Couleurs.h"
#include "school/viescolaire/OrigineCreationMotifAbsenceEleve.h"
#include "school/viescolaire/TableAvecModeles.h"

#include <QString>
#include <cstdint>

class TXiLettreType;
class TXiSMSType;

// A reason given for a pupil's absence.
struct TypeMotifAbsenceEleve {
    uint32_t Ident;
    TypeOrigineCreationMotifAbsenceEleve OrigineCreation;
    QString Code;
    QString Libelle; // unique
    TColor Couleur;
    bool Sante;
    bool Recevable; // the absence is excused
    bool HorsEtablissement;
    uint32_t NumeroLettreType; // 0: none
    bool NePasComptabiliserBulletin;
    uint32_t NumeroSMSType; // 0: none
    bool ADispositionParents;
    bool PublicationAbsenceWeb;
    bool RegleAdministrativement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMotifAbsenceEleve, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Libelle), TAV_CHAMP(Couleur),
                             TAV_CHAMP(Sante), TAV_CHAMP(Recevable), TAV_CHAMP(HorsEtablissement),
                             TAV_CHAMP(NumeroLettreType), TAV_CHAMP(NePasComptabiliserBulletin),
                             TAV_CHAMP(NumeroSMSType), TAV_CHAMP(ADispositionParents),
                             TAV_CHAMP(PublicationAbsenceWeb), TAV_CHAMP(RegleAdministrativement))

class TXiMotifAbsenceEleve_Base : public TXiAvecModeles<TypeMotifAbsenceEleve> {
    TAV_CLASSE_XI(TXiMotifAbsenceEleve_Base, TXiClientServeur_)
public:
    TXiMotifAbsenceEleve_Base(TXiLettreType &ALettresTypes, TXiSMSType &ASMSTypes);

protected:
    TIndexComparaison<TypeMotifAbsenceEleve> *FIndexLibelle;
    // Each predefined reason once; the user's left out.
    TIndexComparaison<TypeMotifAbsenceEleve> *FIndexOrigine;
};

class TXiMotifAbsenceEleve : public TXiMotifAbsenceEleve_Base {
    TAV_CLASSE_XI(TXiMotifAbsenceEleve, TXiMotifAbsenceEleve_Base)
public:
    static constexpr TColor CouleurParDefaut = 65535; // yellow

    TXiMotifAbsenceEleve(TXiLettreType &ALettresTypes, TXiSMSType &ASMSTypes);

    // Every reason may be modified; the reason not yet known cannot be deleted.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    // Yellow, published on the web space, neither acceptable nor health-related.
    void ValeursParDefautDe(TypeMotifAbsenceEleve &ARecord) const override;

    // 0 for the user's origin or when none.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationMotifAbsenceEleve AOrigine) const;
    uint32_t NumeroMotifNonEncoreConnu() const;
    bool EstMotifNonEncoreConnu(uint32_t ANumero) const;
    TCardinalDynArray MotifsDeLettreType(uint32_t ALettreType) const;
    TCardinalDynArray MotifsDeSMSType(uint32_t ASMSType) const;
    // The record a predefined reason is made with, before its name and code.
    void MotifPredefini(TypeOrigineCreationMotifAbsenceEleve AOrigine,
                        TypeMotifAbsenceEleve &ARecord) const;
    bool NePasComptabiliserBulletin(uint32_t ANumero) const;
    bool RegleAdministrativement(uint32_t ANumero) const;
    // The display order: the reason not yet known first, then by label.
    const TIndexComparaison<TypeMotifAbsenceEleve> &IndexAffichage() const {
        return *FIndexAffichage;
    }

private:
    TIndexComparaison<TypeMotifAbsenceEleve> *FIndexAffichage;
};
