#include "services/cours/ServicesAmenagementsMinimaux.h"

#include "services/socle/ProxyServiceLocal.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServicesAmenagementsMinimaux, RS_NonImplemente, "non implémenté : %1 sur le cours %2")

namespace {

[[noreturn]] void NonImplemente(const char *AOperation, uint32_t ACours) {
    throw EOperationNonApplicable(
        ChargerChaineRessourceTraduite(ServicesAmenagementsMinimaux_RS_NonImplemente)
            .arg(QString::fromLatin1(AOperation))
            .arg(ACours));
}

} // namespace

void TServiceCahierDeTexteMinimal::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCahierDeTexte::IID));
}

TPtr<IResultat>
TServiceCahierDeTexteMinimal::SupprimerTableau(std::span<const uint32_t> ATableauCahierDeTexte,
                                               bool, TypeOptionOperationTableau) {
    if (ATableauCahierDeTexte.empty()) return nullptr;
    NonImplemente("SupprimerTableau", 0);
}

void TServiceCahierDeTexteMinimal::DetacherCDTsDuCours(uint32_t ANumeroCours,
                                                       const TypeDomaine &ADomaine,
                                                       TCardinalDynArray &ACDTsDetaches) {
    ACDTsDetaches.clear();
    if (BaseViVur()->XiCahierDeTexte->NumerosDuCoursDansDomaine(ANumeroCours, ADomaine).IsEmpty())
        return;
    NonImplemente("DetacherCDTsDuCours", ANumeroCours);
}

void TServiceCahierDeTexteMinimal::RattacherAuCours(uint32_t, uint32_t ANumeroCours, bool, bool) {
    NonImplemente("RattacherAuCours", ANumeroCours);
}
