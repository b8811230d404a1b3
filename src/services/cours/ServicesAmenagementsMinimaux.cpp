/*
 * Answers the homework-book calls that can be settled without touching an entry, and throws
 * EOperationNonApplicable for the rest. Each method first looks for the case with nothing to do,
 * where it has one, and only then refuses through NonImplemente.
 * MAJDetachementSurSuppressionRessource is the one that writes: it deletes a resource's detachment
 * links in a transaction once its checks have passed.
 */
#include "services/cours/ServicesAmenagementsMinimaux.h"

#include "services/socle/ProxyServiceLocal.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/RelationDetachementCDTRessource.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServicesAmenagementsMinimaux, RS_NonImplemente, "non implémenté : %1 sur le cours %2")
TAV_RESSOURCE(ServicesAmenagementsMinimaux, RS_NonImplementeRessource,
              "non implémenté : %1 sur la ressource %2")

namespace {

// Being noreturn, it may end a method that has a return type without a return statement after it,
// as in SupprimerTableau.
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
    // An empty array gives a null result, so the caller has to accept a null pointer. Otherwise
    // the message carries course 0, because only entry numbers are known here.
    if (ATableauCahierDeTexte.empty()) return nullptr;
    NonImplemente("SupprimerTableau", 0);
}

void TServiceCahierDeTexteMinimal::DetacherCDTsDuCours(uint32_t ANumeroCours,
                                                       const TypeDomaine &ADomaine,
                                                       TCardinalDynArray &ACDTsDetaches) {
    // Emptied before the test, so that numbers left by an earlier call are not taken for detached
    // entries, whether this call returns or throws.
    ACDTsDetaches.clear();
    if (BaseViVur()->XiCahierDeTexte->NumerosDuCoursDansDomaine(ANumeroCours, ADomaine).IsEmpty())
        return;
    NonImplemente("DetacherCDTsDuCours", ANumeroCours);
}

void TServiceCahierDeTexteMinimal::RattacherAuCours(uint32_t, uint32_t ANumeroCours, bool, bool) {
    NonImplemente("RattacherAuCours", ANumeroCours);
}

void TServiceCahierDeTexteMinimal::MAJDetachementSurSuppressionRessource(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
    using G = TypeGenreRessource;
    TBaseViVur &b = *BaseViVur();
    TXiRelationDetachementCDTRessource &liens = *b.XiRelationDetachementCDTRessource;
    const TCardinalDynArray aSupprimer =
        liens.NumerosDeRessource(ANumeroRessource, AGenreRessource);
    if (aSupprimer.isEmpty()) return;
    // These genres' deletions go on to the detachments' entries, which this stand-in does
    // not rework: it refuses rather than leave them out of line.
    if (AGenreRessource == G::Professeur || AGenreRessource == G::Groupe ||
        AGenreRessource == G::Classe || AGenreRessource == G::PartieDivision)
        for (const uint32_t l : aSupprimer) {
            // A link whose detachment number is 0 has no entry to look up and does not block. The
            // loop ends before the transaction opens, so one refusal leaves all the links in
            // place.
            const uint32_t d = liens.GetNumeroDetachementCDT(l);
            if (d && !b.XiCahierDeTexte->NumerosDuDetachement(d).isEmpty())
                throw EOperationNonApplicable(
                    ChargerChaineRessourceTraduite(
                        ServicesAmenagementsMinimaux_RS_NonImplementeRessource)
                        .arg(QStringLiteral("MAJDetachementSurSuppressionRessource"))
                        .arg(ANumeroRessource));
        }
    TGardeTransaction transaction(b);
    liens.Supprimer(aSupprimer);
    transaction.Valider();
}
