#pragma once

#include "data/net/NetXiTransType.h"

#include "school/communication/SuiviRoviroz.h"

#include <QString>

#include <cstdint>

// "SUIVIROVIROZ": the postal service's tracking of a sent letter (required), in the stored
// form every product of the line shares: the letters are the base's table of their class.
struct TypeNetSuiviRoviroz {
    uint32_t Ident;
    uint32_t IdentLettreEnvoyee;
    uint32_t NotificationID;
    uint32_t ReqID;
    QString DepositID;
    QString DepositTrackID;
    QString Status;
    QString NotificationStatus;
    QString NotifcationType;
    QString MediaType;
    TDateTime DateReception;
    uint32_t FoldCount;
    uint32_t DocumentsCount;
    uint32_t PagesCount;
    uint32_t BilledPages;
    QString EnveloppeType;
    QString PostageClass;
    bool EstEnCouleur;
    bool PrintDuplex;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSuiviRoviroz, TAV_CHAMP(Ident), TAV_CHAMP(IdentLettreEnvoyee),
                             TAV_CHAMP(NotificationID), TAV_CHAMP(ReqID), TAV_CHAMP(DepositID),
                             TAV_CHAMP(DepositTrackID), TAV_CHAMP(Status),
                             TAV_CHAMP(NotificationStatus), TAV_CHAMP(NotifcationType),
                             TAV_CHAMP(MediaType), TAV_CHAMP_DATE(DateReception),
                             TAV_CHAMP(FoldCount), TAV_CHAMP(DocumentsCount), TAV_CHAMP(PagesCount),
                             TAV_CHAMP(BilledPages), TAV_CHAMP(EnveloppeType),
                             TAV_CHAMP(PostageClass), TAV_CHAMP(EstEnCouleur),
                             TAV_CHAMP(PrintDuplex))

class TNetSuiviRoviroz : public TNetXiTransType<TypeSuiviRoviroz, TypeNetSuiviRoviroz> {
    TAV_CLASSE(TNetSuiviRoviroz, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSuiviRoviroz &ANet,
                            TypeSuiviRoviroz &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSuiviRoviroz &AArticle,
                          TypeNetSuiviRoviroz &ANet, uint8_t AFlag, uint32_t ANumero) override;

private:
    TXiClientServeur_ *Lettres() const;
};

// The school's, as the shared one.
class TNetSuiviRovirozVuz : public TNetSuiviRoviroz {
    TAV_CLASSE(TNetSuiviRovirozVuz, TNetSuiviRoviroz)
public:
    using TNetSuiviRoviroz::TNetSuiviRoviroz;
};

// Stored from 25 whatever the product.
struct TInstanciateurSuiviRoviroz {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
