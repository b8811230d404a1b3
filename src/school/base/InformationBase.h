#pragma once

#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/base/TypesInformationBase.h"

#include <QString>
#include <cstdint>

// One operation done to the base as a whole: its creation, a conversion, an import, a
// calculation, a change of year.
struct TypeInformationBase {
    uint32_t Ident;
    TDateTime Date;
    TypeInfoBaseOperation Operation;
    TypeInfoBaseResultatOperation ResultatOperation;
    QString ComplementInfo;
    TypeInfoBaseApplication ApplicationInfo;
    TypeInfoBaseVersion BaseInfo; // the base's layout version
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInformationBase, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(Operation), TAV_CHAMP(ResultatOperation),
                             TAV_CHAMP(ComplementInfo), TAV_CHAMP(ApplicationInfo),
                             TAV_CHAMP(BaseInfo))

class TXiInformationBase_Base : public TXiClientServeur<TypeInformationBase> {
    TAV_CLASSE_XI(TXiInformationBase_Base, TXiClientServeur_)
public:
    TXiInformationBase_Base();

protected:
    // Newest first; equal dates by operation, then outcome.
    TIndexComparaison<TypeInformationBase> *FIndexDate;
};

// The journal of the base's own history.
class TXiInformationBase : public TXiInformationBase_Base {
    TAV_CLASSE_XI(TXiInformationBase, TXiInformationBase_Base)
public:
    using TXiInformationBase_Base::TXiInformationBase_Base;

    // Dated now, successful, and carrying the running application's identity when the
    // application-information service is there (0.0.0.0 and an undefined kind otherwise).
    void ValeursParDefautDe(TypeInformationBase &ARecord) const override;

    // The oldest operation's date; 0 on an empty journal.
    TDateTime DatePremiereInformation() const;
    static bool EstImportAutomatique(const TypeInformationBase &ARecord) {
        return ARecord.Operation == IBO_ImportTAVAuto || ARecord.Operation == IBO_ImportQaAuto;
    }
};
