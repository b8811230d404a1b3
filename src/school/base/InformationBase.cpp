/*
 * Fills in new entries of the base's history journal and finds its oldest one through the date
 * index built in the constructor.
 */
#include "school/base/InformationBase.h"

#include "core/dates/DateHeure.h"
#include "core/systeme/InformationApplication.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiInformationBase_Base::TXiInformationBase_Base() : TXiClientServeur(u"TXiInformationBase"_s) {
    FIndexDate = CreerIndex(false, {u"!Date"_s, u"Operation"_s, u"ResultatOperation"_s});
}

void TXiInformationBase::ValeursParDefautDe(TypeInformationBase &ARecord) const {
    // Clearing comes first, because it would wipe the values set below.
    ViderArticle(&ARecord);
    ARecord.ResultatOperation = IBR_Ok;
    // Stays at value 0 when the service is absent, so the conversion below has an input either
    // way.
    TypePaysDistribution pays = TypePaysDistribution(0);
    TypeInfoBaseApplication &application = ARecord.ApplicationInfo;
    if (const TPtr<IInformationApplication> info = ObtenirInformationApplication(*this)) {
        application.Version = TypeInfoBaseVersion(TypeVersion::Create(info->Version()));
        application.IDNomProduit = info->IdentifiantNomProduit();
        application.TypeAppli = GenreApplicationVersInfoBase(info->GenreApplication());
        application.TitreApplication = info->TitreApplication(4, 6, 0);
        pays = info->PaysDistribution();
    } else {
        application.TypeAppli = IBTA_NonDefini;
    }
    application.PaysDistribution = PaysDistributionVersInfoBase(pays);
    ARecord.Date = Maintenant();
}

TDateTime TXiInformationBase::DatePremiereInformation() const {
    // The index runs newest first, so the last rank is the oldest entry: with three entries, rank
    // 3.
    const TypeInformationBase *r = Get(FIndexDate->NumeroDeRang(FIndexDate->Nombre()));
    return r ? r->Date : 0.0;
}
