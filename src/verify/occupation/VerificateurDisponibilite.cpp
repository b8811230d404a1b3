#include "verify/occupation/VerificateurDisponibilite.h"

#include "verify/contrats/ServiceDisponibilite.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/conteneurs/Domaine.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(VerificateurDisponibilite, RS_GenreArticle,
              "GenreArticle incorrect pour la disponibilité numéro ")
TAV_RESSOURCE(VerificateurDisponibilite, RS_GenreDisponibilite,
              "GenreDisponibilite incorrect pour la disponibilité numéro ")
TAV_RESSOURCE(VerificateurDisponibilite, RS_PlaceDebut,
              "PlaceDebut incorrect pour la disponibilité numéro ")
TAV_RESSOURCE(VerificateurDisponibilite, RS_PlaceFin,
              "PlaceFin incorrect pour la disponibilité numéro ")
TAV_RESSOURCE(VerificateurDisponibilite, RS_PlacesDebutFin,
              "PlaceDebut > PlaceFin pour la disponibilité numéro ")
TAV_RESSOURCE(VerificateurDisponibilite, RS_DomainePlein,
              "DomaineDisponibilite plus grand que domaine plein pour la disponibilité numéro ")
TAV_RESSOURCE(VerificateurDisponibilite, RS_DomaineRessource,
              "DomaineDisponibilite incorrect pour la disponibilité numéro ")
TAV_RESSOURCE(VerificateurDisponibilite, RS_DomaineCours,
              "DomaineDisponibilite partiel pour la disponibilité numéro %d du cours numero %d")
TAV_RESSOURCE(VerificateurDisponibilite, RS_Doublons,
              "Il existe des doublons pour la disponibilité numéro ")
TAV_RESSOURCE(VerificateurDisponibilite, RS_CorrectionDoublons,
              "Correction doublons pour la disponibilité numéro ")
TAV_RESSOURCE(VerificateurDisponibilite, RS_Suppression, "Suppression de la disponibilité numéro ")
TAV_RESSOURCE(VerificateurDisponibilite, RS_CoursFils,
              "Il existe des disponibilités affectées à un cours fils : Disponibilité numéro ")

namespace {

constexpr uint8_t KGenresArticle = uint8_t(GA_Materiel) + 1;
constexpr uint8_t KGenresDisponibilite = uint8_t(GD_Priorite2) + 1;

const TypeDisponibilite &D(const TVerificationUnitaire &AVerification, uint32_t ANumero) {
    return static_cast<const TXiDisponibilite *>(AVerification.Table())->GetExistant(ANumero);
}
TypeDisponibilite &Record(void *ARecord) { return *static_cast<TypeDisponibilite *>(ARecord); }
TBaseViVur &Base(const TVerificationUnitaire &AVerification) {
    return *static_cast<TBaseViVur *>(AVerification.BaseXi());
}

// The fault's message: the check's text followed by the availability's number.
void Signaler(TVerificationArticle &AVerification, TPtr<IErreur> &AErreur, bool AFaute,
              const TChaineRessource &ATexte, uint32_t ANumero) {
    AErreur = nullptr;
    if (AFaute)
        AVerification.GenerationErreurStandard(
            AErreur, TexteVerificateur(ATexte) + QString::number(ANumero), ANumero);
}

const QString KServiceDisponibilite = QStringLiteral("IServiceDisponibilite");

} // namespace

void TVerificateurDisponibilite_Base::AjouterVerificateurs() {
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroArticle")));
}

void TVerificateurDisponibilite::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurDisponibilite::AjouterVerificateurs() {
    TVerificateurDisponibilite_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurGenreArticleDeDisponibilite>(),
             NouvelleVerificationArticle<TVerificateurGenreDisponibiliteDeDisponibilite>(),
             NouvelleVerificationArticle<TVerificateurPlaceDebutDeDisponibilite>(),
             NouvelleVerificationArticle<TVerificateurPlaceFinDeDisponibilite>(),
             NouvelleVerificationArticle<TVerificateurPlacesDebutEtFinDeDisponibilite>(),
             NouvelleVerificationArticle<TVerificateurDomaineInf52Disponibilite>(),
             NouvelleVerificationArticle<TVerificateurDomaineDisponibiliteRessource>(),
             NouvelleVerificationArticle<TVerificateurDomaineDisponibiliteCours>(),
             NouvelleVerificationArticle<TVerificateurDoublonDisponibilite>(),
             NouvelleVerificationArticle<TVerificateurDisponibiliteCoursFils>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurDisponibilite::VerifierDomaineDisponibiliteCours(TBaseViVur &ABase,
                                                                   TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurDisponibilite>(
        &ABase, ABase.XiDisponibilite,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurDomaineDisponibiliteCours>().get())},
        AResultat);
}

void TVerificateurGenreArticleDeDisponibilite::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &) {
    Signaler(*this, AErreur, uint8_t(D(*this, ANumero).GenreArticle) >= KGenresArticle,
             VerificateurDisponibilite_RS_GenreArticle, ANumero);
}

void TVerificateurGenreDisponibiliteDeDisponibilite::Tester(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &) {
    Signaler(*this, AErreur, uint8_t(D(*this, ANumero).GenreDisponibilite) >= KGenresDisponibilite,
             VerificateurDisponibilite_RS_GenreDisponibilite, ANumero);
}

void TVerificateurPlaceDebutDeDisponibilite::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    Signaler(*this, AErreur,
             D(*this, ANumero).PlaceDebut >= Base(*this).ParametresGrille->GetPlacesParCycle(),
             VerificateurDisponibilite_RS_PlaceDebut, ANumero);
}

void TVerificateurPlaceFinDeDisponibilite::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    Signaler(*this, AErreur,
             D(*this, ANumero).PlaceFin >= Base(*this).ParametresGrille->GetPlacesParCycle(),
             VerificateurDisponibilite_RS_PlaceFin, ANumero);
}

void TVerificateurPlacesDebutEtFinDeDisponibilite::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    const TypeDisponibilite &d = D(*this, ANumero);
    Signaler(*this, AErreur, d.PlaceDebut > d.PlaceFin, VerificateurDisponibilite_RS_PlacesDebutFin,
             ANumero);
}

void TVerificateurDomaineInf52Disponibilite::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    const TypeDomaine d = D(*this, ANumero).DomaineDisponibilite;
    Signaler(*this, AErreur, (d * DomainePlein) != d, VerificateurDisponibilite_RS_DomainePlein,
             ANumero);
}

void TVerificateurDomaineInf52Disponibilite::CorrigerArticle(void *ARecord) {
    Record(ARecord).DomaineDisponibilite.Intersecter(DomainePlein);
}

void TVerificateurDomaineDisponibiliteRessource::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                        TOptionsVerificationArticle &) {
    const TypeDisponibilite &d = D(*this, ANumero);
    Signaler(*this, AErreur,
             d.GenreArticle != GA_Cours &&
                 (d.DomaineDisponibilite *
                  Base(*this).ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H))
                     .EstVide(),
             VerificateurDisponibilite_RS_DomaineRessource, ANumero);
}

void TVerificateurDomaineDisponibiliteCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeDisponibilite &d = D(*this, ANumero);
    if (d.GenreArticle == GA_Cours && d.DomaineDisponibilite != DomainePlein)
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateurDisponibilite_RS_DomaineCours), int64_t(ANumero),
                   int64_t(d.NumeroArticle)),
            ANumero);
}

void TVerificateurDomaineDisponibiliteCours::CorrigerArticle(void *ARecord) {
    Record(ARecord).DomaineDisponibilite = DomainePlein;
}

void TVerificateurDisponibiliteCoursFils::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &) {
    const TypeDisponibilite &d = D(*this, ANumero);
    Signaler(*this, AErreur,
             d.GenreArticle == GA_Cours && Base(*this).XiCours->EstCoursFils(d.NumeroArticle),
             VerificateurDisponibilite_RS_CoursFils, ANumero);
}

void TVerificateurDoublonDisponibilite::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    FDoublons.clear();
    const TXiDisponibilite &table = *static_cast<const TXiDisponibilite *>(Table());
    const TypeDisponibilite &d = table.GetExistant(ANumero);
    for (const uint32_t n : table.NumerosDisponibilitesDeArticle(d.NumeroArticle, d.GenreArticle)) {
        const TypeDisponibilite &autre = table.GetExistant(n);
        if (n != ANumero && autre.GenreDisponibilite == d.GenreDisponibilite &&
            autre.PlaceDebut == d.PlaceDebut && autre.PlaceFin == d.PlaceFin &&
            autre.DomaineDisponibilite == d.DomaineDisponibilite)
            FDoublons.append(n);
    }
    Signaler(*this, AErreur, !FDoublons.isEmpty(), VerificateurDisponibilite_RS_Doublons, ANumero);
}

void TVerificateurDoublonDisponibilite::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceDisponibilite> service =
        ServiceDeCorrection<IServiceDisponibilite>(*BaseViVur(), KServiceDisponibilite, AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    if (AOptions.NombreCorrections == 1) {
        service->SupprimerTableau(
            std::span<const uint32_t>(FDoublons.constData(), size_t(FDoublons.size())),
            OOT_ContinuerSiErreur);
        AErreur = GenerationErreurStandard(
            TexteVerificateur(VerificateurDisponibilite_RS_CorrectionDoublons) +
            QString::number(ANumero));
        AOptions.SetReverifier(true);
        return;
    }
    AOptions.SetArret(true);
    service->Supprimer(ANumero);
    AErreur = GenerationErreurStandard(TexteVerificateur(VerificateurDisponibilite_RS_Suppression) +
                                       QString::number(ANumero));
}
