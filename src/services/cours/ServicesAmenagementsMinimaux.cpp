#include "services/cours/ServicesAmenagementsMinimaux.h"

#include "services/socle/ProxyServiceLocal.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursSubstitut.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServicesAmenagementsMinimaux, RS_NonImplemente, "non implémenté : %1 sur le cours %2")
TAV_RESSOURCE(ServicesAmenagementsMinimaux, RS_NonImplementeSansCours, "non implémenté : %1")

void TReponsesSubstitutMinimales::NonImplemente(const char *AOperation, uint32_t ACours) {
    throw EOperationNonApplicable(
        ChargerChaineRessourceTraduite(ServicesAmenagementsMinimaux_RS_NonImplemente)
            .arg(QString::fromLatin1(AOperation))
            .arg(ACours));
}

// An operation over several courses or none.
void TReponsesSubstitutMinimales::NonImplemente(const char *AOperation) {
    throw EOperationNonApplicable(
        ChargerChaineRessourceTraduite(ServicesAmenagementsMinimaux_RS_NonImplementeSansCours)
            .arg(QString::fromLatin1(AOperation)));
}

void TReponsesSubstitutMinimales::CompacterTousSubstituts(TBaseViVur &ABase) {
    const TXiCours &cours = *ABase.XiCours;
    if (cours.NombreCoursDuStatut(EnseignementRemplacement) == 0 &&
        cours.NombreCoursDuStatut(EnseignementHistorique) == 0)
        return;
    NonImplemente("CompacterTousSubstituts", 0);
}

void TReponsesSubstitutMinimales::FairePlaceTableauSubstituts(std::span<const uint32_t> ACours) {
    if (!ACours.empty()) NonImplemente("FairePlaceTableauSubstituts", ACours.front());
}

void TReponsesSubstitutMinimales::SupprimerAmenagementsAuCycle(
    TBaseViVur &b, uint32_t ANumeroCours, bool AConserverLesAnnulations, bool AConserverLesMemos,
    bool AConserverAnnulationsPourFairePlace, bool AConserverSubstituts,
    TypeDomaine ADomaineConcerne) {
    if (!AConserverLesAnnulations)
        for (uint32_t a :
             b.XiAnnulationCours->AnnulationsDuCoursSurDomaine(ANumeroCours, ADomaineConcerne))
            if (!(AConserverAnnulationsPourFairePlace &&
                  b.XiAnnulationCours->EstAnnulationDeCause(a, cacPourFairePlace)))
                NonImplemente("SupprimerAmenagementsAuCycle", ANumeroCours);
    if (!AConserverSubstituts)
        for (uint32_t r : b.XiRelationCoursSubstitut->RelationsDuCoursNormal(ANumeroCours))
            if (!(b.XiRelationCoursSubstitut->GetDomaine(r) * ADomaineConcerne).EstVide())
                NonImplemente("SupprimerAmenagementsAuCycle", ANumeroCours);
    if (!AConserverLesMemos &&
        !b.XiMemoCours->MemosDeCoursSurDomaine(ANumeroCours, ADomaineConcerne).IsEmpty())
        DonnerService<IServiceMemoCours>(b)->Enlever(ANumeroCours, ADomaineConcerne);
}

namespace {

[[noreturn]] void NonImplemente(const char *AOperation, uint32_t ACours) {
    TReponsesSubstitutMinimales::NonImplemente(AOperation, ACours);
}

[[noreturn]] void NonImplemente(const char *AOperation) {
    TReponsesSubstitutMinimales::NonImplemente(AOperation);
}

} // namespace

// --- substitutes ---

void TServiceSubstitutDirectMinimal::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceSubstitutDirect::IID));
}

void TServiceSubstitutDirectMinimal::TransfererAmenagementsCours(uint32_t ASource, uint32_t,
                                                                 TypeDomaine,
                                                                 TypeTransfertAmenagements) {
    NonImplemente("TransfererAmenagementsCours", ASource);
}

void TServiceSubstitutDirectMinimal::CompacterTousSubstituts(bool) {
    TReponsesSubstitutMinimales::CompacterTousSubstituts(*BaseViVur());
}

void TServiceSubstitutDirectMinimal::CompacterSubstitut(uint32_t ACours) {
    NonImplemente("CompacterSubstitut", ACours);
}

uint32_t TServiceSubstitutDirectMinimal::CreerSubstitutPlace(uint32_t ACoursNormal, TypeDomaine,
                                                             TypeDomaine, uint32_t, uint32_t,
                                                             TypeForcageSubstitut, TypeDomaine,
                                                             TypeRoleSubstitut, bool) {
    NonImplemente("CreerSubstitutPlace", ACoursNormal);
}

void TServiceSubstitutDirectMinimal::ModifierDomaineSubstitut(uint32_t ASubstitut, TypeDomaine) {
    NonImplemente("ModifierDomaineSubstitut", ASubstitut);
}

TypeDomaine TServiceSubstitutDirectMinimal::EnleverDomaineSubstitut(uint32_t ASubstitut,
                                                                    TypeDomaine, uint32_t,
                                                                    TypeForcageSubstitut) {
    NonImplemente("EnleverDomaineSubstitut", ASubstitut);
}

uint32_t TServiceSubstitutDirectMinimal::FractionnerSubstitutNumero(uint32_t ANumeroSubstitut,
                                                                    TypeDomaine, uint32_t) {
    NonImplemente("FractionnerSubstitutNumero", ANumeroSubstitut);
}

void TServiceSubstitutDirectMinimal::FairePlaceTableauSubstituts(std::span<const uint32_t> ACours,
                                                                 TypeDomaine) {
    TReponsesSubstitutMinimales::FairePlaceTableauSubstituts(ACours);
}

void TServiceSubstitutDirectMinimal::SupprimerAmenagementsAuCycle(
    uint32_t ANumeroCours, bool AConserverLesAnnulations, bool AConserverLesMemos,
    bool AConserverAnnulationsPourFairePlace, bool AConserverSubstituts,
    TypeDomaine ADomaineConcerne) {
    TReponsesSubstitutMinimales::SupprimerAmenagementsAuCycle(
        *BaseViVur(), ANumeroCours, AConserverLesAnnulations, AConserverLesMemos,
        AConserverAnnulationsPourFairePlace, AConserverSubstituts, ADomaineConcerne);
}

// --- links to substitutes ---

void TServiceRelationCoursSubstitutMinimal::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationCoursSubstitut::IID));
}

void TServiceRelationCoursSubstitutMinimal::Creer(uint32_t ANumeroCoursNormal, uint32_t,
                                                  const TypeDomaine &, uint32_t &) {
    NonImplemente("Creer", ANumeroCoursNormal);
}

void TServiceRelationCoursSubstitutMinimal::ModifierAuteur(uint32_t ANumeroRelation, uint32_t,
                                                           TypeGenreIndividuAuteur) {
    NonImplemente(
        "ModifierAuteur",
        BaseViVur()->XiRelationCoursSubstitut->GetExistant(ANumeroRelation).NumeroCoursNormal);
}

void TServiceRelationCoursSubstitutMinimal::SupprimerAuteur(uint32_t ANumeroRelation) {
    NonImplemente(
        "SupprimerAuteur",
        BaseViVur()->XiRelationCoursSubstitut->GetExistant(ANumeroRelation).NumeroCoursNormal);
}

TPtr<IResultat>
TServiceRelationCoursSubstitutMinimal::SupprimerAuteurTableau(std::span<const uint32_t> ATableau,
                                                              TypeOptionOperationTableau) {
    if (!ATableau.empty()) SupprimerAuteur(ATableau.front());
    return nullptr;
}

TPtr<IResultat>
TServiceRelationCoursSubstitutMinimal::SupprimerTableau(std::span<const uint32_t> ATableau,
                                                        TypeOptionOperationTableau) {
    if (!ATableau.empty()) Supprimer(ATableau.front());
    return nullptr;
}

void TServiceRelationCoursSubstitutMinimal::Supprimer(uint32_t ANumeroRelation) {
    NonImplemente(
        "Supprimer",
        BaseViVur()->XiRelationCoursSubstitut->GetExistant(ANumeroRelation).NumeroCoursNormal);
}

void TServiceRelationCoursSubstitutMinimal::EnleverSubstituts(uint32_t ANumeroCours,
                                                              const TypeDomaine &ADomaine,
                                                              uint32_t) {
    const TXiRelationCoursSubstitut &liens = *BaseViVur()->XiRelationCoursSubstitut;
    for (uint32_t r : liens.RelationsDuCoursNormal(ANumeroCours))
        if (!(liens.GetDomaine(r) * ADomaine).EstVide())
            NonImplemente("EnleverSubstituts", ANumeroCours);
}

void TServiceRelationCoursSubstitutMinimal::ModifierDomaine(uint32_t ANumeroRelation,
                                                            const TypeDomaine &ADomaineEnleve,
                                                            const TypeDomaine &ADomaineAjoute) {
    const TypeRelationCoursSubstitut r =
        BaseViVur()->XiRelationCoursSubstitut->GetExistant(ANumeroRelation);
    if (((r.Domaine - ADomaineEnleve) + ADomaineAjoute) == r.Domaine) return;
    NonImplemente("ModifierDomaine", r.NumeroCoursNormal);
}

// --- cancellations ---

void TServiceAnnulationCoursMinimal::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceAnnulationCours::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceAnnulationCoursDirect::IID));
}

uint32_t TServiceAnnulationCoursMinimal::AjouterPourLeCours(uint32_t ANumeroCours,
                                                            TypeCauseAnnulationCours, uint32_t,
                                                            const TypeDomaine &ADomaine) {
    if (ADomaine.EstVide()) return 0;
    NonImplemente("AjouterPourLeCours", ANumeroCours);
}

void TServiceAnnulationCoursMinimal::EnleverPourLeCours(uint32_t ANumeroCours,
                                                        TypeCauseAnnulationCours AGenreCause,
                                                        uint32_t ANumeroCause,
                                                        const TypeDomaine &) {
    if (BaseViVur()->XiAnnulationCours->NumeroAnnulation(ANumeroCours, AGenreCause, ANumeroCause) ==
        0)
        return;
    NonImplemente("EnleverPourLeCours", ANumeroCours);
}

void TServiceAnnulationCoursMinimal::SupprimerToutesSurDomaine(const TypeDomaine &ADomaine) {
    if (BaseViVur()->XiAnnulationCours->AnnulationsSurDomaine(ADomaine, false).isEmpty()) return;
    NonImplemente("SupprimerToutesSurDomaine");
}

TPtr<IResultat>
TServiceAnnulationCoursMinimal::SupprimerTableau(std::span<const uint32_t> ATableauAnnulations,
                                                 TypeOptionOperationTableau) {
    if (ATableauAnnulations.empty()) return nullptr;
    NonImplemente(
        "SupprimerTableau",
        BaseViVur()->XiAnnulationCours->GetExistant(ATableauAnnulations.front()).NumeroCours);
}

TPtr<IResultat> TServiceAnnulationCoursMinimal::ModifierDomaineTableau(
    std::span<const uint32_t> ATableauAnnulations, const TypeDomaine &ADomaineEnleve,
    const TypeDomaine &ADomaineAjoute, TypeOptionOperationTableau) {
    for (uint32_t a : ATableauAnnulations) ModifierDomaine(a, ADomaineEnleve, ADomaineAjoute);
    return nullptr;
}

uint32_t TServiceAnnulationCoursMinimal::Creer(uint32_t ANumeroCours, TypeCauseAnnulationCours,
                                               uint32_t, const TypeDomaine &) {
    NonImplemente("Creer", ANumeroCours);
}

void TServiceAnnulationCoursMinimal::ModifierDomaine(uint32_t ANumeroAnnulation,
                                                     const TypeDomaine &ADomaineEnleve,
                                                     const TypeDomaine &ADomaineAjoute) {
    const TypeAnnulationCours a = BaseViVur()->XiAnnulationCours->GetExistant(ANumeroAnnulation);
    if (((a.DomaineAnnulation - ADomaineEnleve) + ADomaineAjoute) == a.DomaineAnnulation) return;
    NonImplemente("ModifierDomaine", a.NumeroCours);
}

// --- homework book ---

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

void TServiceSubstitutDirectMinimal::VerrouillerMajAnnulationsPourFairePlace() {}
void TServiceSubstitutDirectMinimal::DeverrouillerMajAnnulationsPourFairePlace() {}
void TServiceSubstitutDirectMinimal::MettreAJourAnnulationsPourFairePlace(TypeDomaine) {
    NonImplemente("MettreAJourAnnulationsPourFairePlace");
}
void TServiceSubstitutDirectMinimal::AnnulerCours(uint32_t ACoursInitial, TypeDomaine,
                                                  TypeCauseAnnulationCours, uint32_t,
                                                  TypeOptionsAnnulationCours, TypeDomaine &,
                                                  TCardinalDynArray &) {
    NonImplemente("AnnulerCours", ACoursInitial);
}
bool TServiceSubstitutDirectMinimal::DesannulerCours(uint32_t ACoursInitial, TypeDomaine,
                                                     TypeCauseAnnulationCours, uint32_t, bool) {
    NonImplemente("DesannulerCours", ACoursInitial);
}
TPtr<IResultat> TServiceSubstitutDirectMinimal::AnnulerOuSupprimer(std::span<const uint32_t>,
                                                                   TypeDomaine,
                                                                   TypeCauseAnnulationCours,
                                                                   uint32_t, bool,
                                                                   TypeOptionOperationTableau) {
    NonImplemente("AnnulerOuSupprimer");
}
void TServiceSubstitutDirectMinimal::PermuterSubstituts(uint32_t ANumeroSource, uint32_t, bool,
                                                        bool, TypeDomaine, uint32_t &, uint32_t &) {
    NonImplemente("PermuterSubstituts", ANumeroSource);
}
uint32_t TServiceSubstitutDirectMinimal::ModifierRessourceSubstitut(
    uint32_t ACoursModele, TypeGenreRessource, uint32_t, uint32_t, bool, uint32_t, TypeDomaine,
    TypeDomaine, uint32_t, uint32_t, TypeForcageSubstitut, TypeOptionsModifRessourceSubstitut) {
    NonImplemente("ModifierRessourceSubstitut", ACoursModele);
}
void TServiceSubstitutDirectMinimal::FairePlaceSubstitut(uint32_t ANumeroSubstitut, TypeDomaine,
                                                         uint32_t, uint32_t, TypeForcageSubstitut,
                                                         uint32_t, TypeDomaine, bool, bool) {
    NonImplemente("FairePlaceSubstitut", ANumeroSubstitut);
}
void TServiceSubstitutDirectMinimal::SupprimerSubstitutsRattachesAuCours(uint32_t ANumeroCours,
                                                                         TypeDomaine,
                                                                         TypeForcageSubstitut) {
    NonImplemente("SupprimerSubstitutsRattachesAuCours", ANumeroCours);
}
void TServiceSubstitutDirectMinimal::ModifierPonderationSubstitut(uint32_t ASubstitut, uint32_t,
                                                                  TypeDomaine) {
    NonImplemente("ModifierPonderationSubstitut", ASubstitut);
}
void TServiceSubstitutDirectMinimal::SupprimerAmenagementsSurDomaine(TypeDomaine, bool) {
    NonImplemente("SupprimerAmenagementsSurDomaine");
}
void TServiceSubstitutDirectMinimal::PermanenceSubstitut(uint32_t ANumeroSubstitut, TypeDomaine,
                                                         bool) {
    NonImplemente("PermanenceSubstitut", ANumeroSubstitut);
}
uint32_t TServiceSubstitutDirectMinimal::ModifierMatiereSubstitut(uint32_t ANumeroCours, uint32_t,
                                                                  uint32_t, TypeDomaine) {
    NonImplemente("ModifierMatiereSubstitut", ANumeroCours);
}
TPtr<IResultat> TServiceSubstitutDirectMinimal::DesannulerListeCours(std::span<const uint32_t>,
                                                                     TypeDomaine,
                                                                     TypeCauseAnnulationCours,
                                                                     uint32_t, bool,
                                                                     TypeOptionOperationTableau) {
    NonImplemente("DesannulerListeCours");
}
TPtr<IResultat> TServiceSubstitutDirectMinimal::AnnulerOuSupprimerSeances(
    const TypeCardinalDomaineDynArray &, TypeCauseAnnulationCours, uint32_t, bool,
    TypeCardinalDomaineDynArray &, TypeOptionOperationTableau) {
    NonImplemente("AnnulerOuSupprimerSeances");
}
TPtr<IResultat> TServiceSubstitutDirectMinimal::DesannulerCoursSeances(
    const TypeCardinalDomaineDynArray &, TypeCauseAnnulationCours, uint32_t,
    TypeCardinalDomaineDynArray &, TypeOptionOperationTableau) {
    NonImplemente("DesannulerCoursSeances");
}
TPtr<IResultat> TServiceSubstitutDirectMinimal::ModifierDureeSeances(
    const TypeCardinalDomaineDynArray &, uint32_t, TypeCardinalDomaineDynArray &,
    TypeCardinalDomaineDynArray &, TypeOptionOperationTableau) {
    NonImplemente("ModifierDureeSeances");
}
TPtr<IResultat> TServiceSubstitutDirectMinimal::ModifierPonderationSeances(
    const TypeCardinalDomaineDynArray &, uint32_t, TypeCardinalDomaineDynArray &,
    TypeCardinalDomaineDynArray &, TypeOptionOperationTableau) {
    NonImplemente("ModifierPonderationSeances");
}
TPtr<IResultat>
TServiceSubstitutDirectMinimal::PermanenceSubstitutSeances(const TypeCardinalDomaineDynArray &,
                                                           bool, TypeCardinalDomaineDynArray &,
                                                           TypeOptionOperationTableau) {
    NonImplemente("PermanenceSubstitutSeances");
}
TPtr<IResultat>
TServiceSubstitutDirectMinimal::MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
    const TypeDateEffet &, std::span<const uint32_t>, TypeDomaine, TypeOptionOperationTableau) {
    NonImplemente("MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau");
}
void TServiceSubstitutDirectMinimal::SetVerrouSouple(uint32_t ANumeroSubstitut, TypeDomaine, bool) {
    NonImplemente("SetVerrouSouple", ANumeroSubstitut);
}
TPtr<IResultat> TServiceSubstitutDirectMinimal::SetVerrouSoupleTableau(std::span<const uint32_t>,
                                                                       TypeDomaine, bool,
                                                                       TypeOptionOperationTableau) {
    NonImplemente("SetVerrouSoupleTableau");
}
TPtr<IResultat>
TServiceSubstitutDirectMinimal::SetVerrouSoupleTableauSeances(const TypeCardinalDomaineDynArray &,
                                                              bool, TypeOptionOperationTableau) {
    NonImplemente("SetVerrouSoupleTableauSeances");
}
TPtr<IResultat> TServiceSubstitutDirectMinimal::ModifierMatiereSeances(
    const TypeCardinalDomaineDynArray &, uint32_t, uint32_t, TypeCardinalDomaineDynArray &,
    TypeCardinalDomaineDynArray &, TypeOptionOperationTableau) {
    NonImplemente("ModifierMatiereSeances");
}
