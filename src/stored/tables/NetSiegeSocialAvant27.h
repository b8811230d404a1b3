/*
 * Describes the stored head offices, the class reading them and its factory. Rows come one by one
 * from the base template to Transmettre, together with the converter found for the table; they are
 * not kept as records of their own.
 */
#pragma once

#include "stored/contrats/ConvertisseurSiegeSocialEntreprise.h"
#include "stored/tables/NetTableObsolete.h"

#include <QString>

#include <cstdint>

// "SIEGESOCIAL", below 27: a company's head office; its contact details and insurance company
// optional.
struct TypeNetSiegeSocial {
    // Handed to the converter as it stands, whereas the two other idents are translated first.
    uint32_t Ident;
    QString Nom;
    uint32_t IdentCoordonnees;
    QString NoSIRET;
    QString NoURSSAF;
    uint32_t IdentCompagnieAssurance;
    QString PoliceAssurance;
};
// Names the struct's seven fields in its order; a change to one list calls for the same in the
// other.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSiegeSocial, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(IdentCoordonnees), TAV_CHAMP(NoSIRET), TAV_CHAMP(NoURSSAF),
                             TAV_CHAMP(IdentCompagnieAssurance), TAV_CHAMP(PoliceAssurance))

class TNetSiegeSocialAvant27
    : public TNetTableObsoleteVuz<TypeNetSiegeSocial, IConvertisseurSiegeSocialEntreprise> {
    TAV_CLASSE(TNetSiegeSocialAvant27, TNetViVur)
public:
    explicit TNetSiegeSocialAvant27(const TParametresNetXi &AParametres)
        : TNetTableObsoleteVuz(AParametres, KNomConvertisseurSiegeSocialEntreprise) {}

protected:
    void Transmettre(TPtr<IErreur> &AErreurs, const TypeNetSiegeSocial &ANet,
                     IConvertisseurSiegeSocialEntreprise &AConvertisseur) override;
};

// Stored from 20 to below 27.
struct TInstanciateurSiegeSocialAvant27 {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
