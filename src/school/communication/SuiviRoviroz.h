#pragma once

#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/LettreEnvoyee.h"

#include <QString>
#include <cstdint>

// What the postal-mail service reports about the deposit of one sent letter. Field names
// follow the service's vocabulary, its spelling included.
struct TypeSuiviRoviroz {
    uint32_t Ident;
    uint32_t NumeroLettreEnvoyee; // unique, 0 accepted (once)
    uint32_t NotificationID;      // the latest notification
    uint32_t ReqID;
    QString DepositID;
    QString DepositTrackID; // case counts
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
TAV_INFO_TYPE_ENREGISTREMENT(TypeSuiviRoviroz, TAV_CHAMP(Ident), TAV_CHAMP(NumeroLettreEnvoyee),
                             TAV_CHAMP(NotificationID), TAV_CHAMP(ReqID), TAV_CHAMP(DepositID),
                             TAV_CHAMP(DepositTrackID), TAV_CHAMP(Status),
                             TAV_CHAMP(NotificationStatus), TAV_CHAMP(NotifcationType),
                             TAV_CHAMP(MediaType), TAV_CHAMP_DATE(DateReception),
                             TAV_CHAMP(FoldCount), TAV_CHAMP(DocumentsCount), TAV_CHAMP(PagesCount),
                             TAV_CHAMP(BilledPages), TAV_CHAMP(EnveloppeType),
                             TAV_CHAMP(PostageClass), TAV_CHAMP(EstEnCouleur),
                             TAV_CHAMP(PrintDuplex))

class TXiSuiviRoviroz_Base : public TXiClientServeur<TypeSuiviRoviroz> {
    TAV_CLASSE_XI(TXiSuiviRoviroz_Base, TXiClientServeur_)
public:
    explicit TXiSuiviRoviroz_Base(TXiLettreEnvoyee &ALettres);

    void DeclarerReferencements() override;

protected:
    TXiLettreEnvoyee &FLettres;
    TIndexComparaison<TypeSuiviRoviroz> *FIndexLettre;
    TIndexComparaison<TypeSuiviRoviroz> *FIndexDepositTrackID;
    TIndexComparaison<TypeSuiviRoviroz> *FIndexNotification;
};

class TXiSuiviRoviroz : public TXiSuiviRoviroz_Base {
    TAV_CLASSE_XI(TXiSuiviRoviroz, TXiSuiviRoviroz_Base)
public:
    using TXiSuiviRoviroz_Base::TXiSuiviRoviroz_Base;

    // Letter 0 answers the row tracking no letter, if there is one.
    uint32_t NumeroSuiviDeLettre(uint32_t ALettre) const;
    // The first in index order; case counts.
    uint32_t NumeroSuiviDeDepositTrackID(const QString &ADepositTrackID) const;
};
