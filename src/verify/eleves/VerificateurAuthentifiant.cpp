#include "verify/eleves/VerificateurAuthentifiant.h"

#include "verify/contrats/ServiceAuthentifiant.h"
#include "verify/eleves/DuplicateurAuthentifiant.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/eleves/Authentifiant.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/Responsable.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesAuthentifiant.h"

#include "data/tables/references/Referencement.h"
#include "data/verification/OptionsVerification.h"

#include "core/dates/DateHeure.h"
#include "core/socle/ChaineRessource.h"

#include <utility>

TAV_RESSOURCE(VerificateurAuthentifiant, RS_TropReference,
              "Article est trop référencé !!! Il faut penser à mettre dans le "
              "modiferAuthentifiant des tables référencantes pour empêcher le multireferencement")
TAV_RESSOURCE(VerificateurAuthentifiant, RS_NonReference, "Article n'est pas référencé !!!")
TAV_RESSOURCE(VerificateurAuthentifiant, RS_Incoherent, "Auhtentifiant avec valeurs incohérentes")
TAV_RESSOURCE(VerificateurAuthentifiant, RS_GenreConnexion,
              "Auhtentifiant incorrecte (GenreConnexion)")
TAV_RESSOURCE(VerificateurAuthentifiant, RS_MotDePasseVide, "Le mot de passe Dizudo est vide.")

namespace {

// A password change dated further ahead than this, in days, is a damaged date.
constexpr double KAvanceMaximale = 365000;

const TypeAuthentifiant *Authentifiant(const TVerificationArticleVuz &AVerification,
                                       uint32_t ANumero) {
    return AVerification.BaseViVur()->XiAuthentifiant->Get(ANumero);
}

bool DateEnAvance(double ADate) { return ADate > Maintenant() + KAvanceMaximale; }

} // namespace

void TVerificateurAuthentifiant_Base::AjouterVerificateurs() {}
TAV_INITIALISER_VERIFICATEUR(TVerificateurAuthentifiant)

void TVerificateurAuthentifiant::AjouterVerificateurs() {
    TVerificateurAuthentifiant_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurUnSeulReferencementDeAuthentifiant>(),
             NouvelleVerificationArticle<TVerificateurCoherenceAuthentifiant>(),
             NouvelleVerificationArticle<TVerificateurTestCoherenceGenreConnexionDeAuthentifiant>(),
             NouvelleVerificationArticle<TVerificateurMDPDizudoVideAuthentifiant>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurAuthentifiant::VerifierLesReferencementsDesAuthentifiants(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    VerifierUnitaire<TVerificateurAuthentifiant, TVerificateurUnSeulReferencementDeAuthentifiant>(
        ABase, ABase.XiAuthentifiant, AResultat);
}

void TVerificateurUnSeulReferencementDeAuthentifiant::Tester(TPtr<IErreur> &AErreur,
                                                             uint32_t ANumero,
                                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    if (!base.XiAuthentifiant->Existe(ANumero)) return;
    FReferences = base.XiAuthentifiant->Referencements().NombreDeReferencements(ANumero);
    if (FReferences > 1)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurAuthentifiant_RS_TropReference), ANumero);
    else if (FReferences == 0)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurAuthentifiant_RS_NonReference), ANumero);
}

void TVerificateurUnSeulReferencementDeAuthentifiant::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    if (FReferences == 1) {
        AOptions.SetArret(false);
        return;
    }
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    if (FReferences > 0) {
        AErreur = TDuplicateurAuthentifiant(base).DupliquerLAuthentifiant(ANumero);
        return;
    }
    if (const TPtr<IServiceAuthentifiant> service = ServiceDeCorrection<IServiceAuthentifiant>(
            base, QStringLiteral("IServiceAuthentifiant"), AErreur))
        service->Supprimer(ANumero);
}

void TVerificateurCoherenceAuthentifiant::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeAuthentifiant *a = Authentifiant(*this, ANumero);
    if (!a) return;
    if (uint8_t(a->GenreAuthentifiant) > GAut_ImportENT ||
        uint8_t(a->GenreConnexion) > GConnex_Academie ||
        uint8_t(a->GenreModifMDP) > TMMDP_Utilisateur || DateEnAvance(a->DateModifMDP))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurAuthentifiant_RS_Incoherent), ANumero);
}

void TVerificateurCoherenceAuthentifiant::CorrigerArticle(void *ARecord) {
    auto &a = *static_cast<TypeAuthentifiant *>(ARecord);
    if (uint8_t(a.GenreModifMDP) > TMMDP_Utilisateur) a.GenreModifMDP = TMMDP_Initialisation;
    if (DateEnAvance(a.DateModifMDP)) a.DateModifMDP = Maintenant();
}

void TVerificateurTestCoherenceGenreConnexionDeAuthentifiant::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeAuthentifiant *a = Authentifiant(*this, ANumero);
    const TReferencementsXi &references = base.XiAuthentifiant->Referencements();
    if (!a || references.NombreDeReferencements(ANumero) != 1) return;
    // The connection kinds in their order, the teachers before the staff.
    const std::pair<const TXiClientServeur_ *, TypeGenreConnexion> tables[] = {
        {base.XiProfesseur, GConnex_PersonnelProfs},
        {base.XiPersonnel, GConnex_PersonnelProfs},
        {base.XiResponsable, GConnex_Resp},
        {base.XiEleve, GConnex_Eleves},
        {base.XiMaitreDeStage, GConnex_MaitresStages},
        {base.XiInspecteurPedagogique, GConnex_Academie},
    };
    for (const auto &t : tables) {
        if (references.ReferencantsDansTable(ANumero, *t.first).isEmpty()) continue;
        FAttendu = t.second;
        if (a->GenreConnexion != FAttendu)
            GenerationErreurStandard(
                AErreur, TexteVerificateur(VerificateurAuthentifiant_RS_GenreConnexion), ANumero);
        return;
    }
}

void TVerificateurTestCoherenceGenreConnexionDeAuthentifiant::CorrigerArticle(void *ARecord) {
    static_cast<TypeAuthentifiant *>(ARecord)->GenreConnexion = FAttendu;
}

void TVerificateurMDPDizudoVideAuthentifiant::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeAuthentifiant *a = Authentifiant(*this, ANumero);
    if (a && a->GenreAuthentifiant == GAut_Dizudo &&
        a->MotDePasse.ValeurEnClair().trimmed().isEmpty())
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurAuthentifiant_RS_MotDePasseVide), ANumero);
}

bool TVerificateurMDPDizudoVideAuthentifiant::CorrigerArticleNumero(void *ARecord,
                                                                    uint32_t ANumero) {
    auto &a = *static_cast<TypeAuthentifiant *>(ARecord);
    if (a.GenreAuthentifiant != GAut_Dizudo) return true;
    const TBaseViVur &base = *BaseViVur();
    const TReferencementsXi &references = base.XiAuthentifiant->Referencements();
    const TRequetesAuthentifiant *requetes = nullptr;
    switch (a.GenreConnexion) {
    case GConnex_Resp: requetes = base.RequetesAuthentifiantResponsable; break;
    case GConnex_Eleves: requetes = base.RequetesAuthentifiantEleve; break;
    case GConnex_MaitresStages: requetes = base.RequetesAuthentifiantMaitreDeStage; break;
    case GConnex_Academie: requetes = base.RequetesAuthentifiantInspecteur; break;
    case GConnex_PersonnelProfs:
        if (!references.ReferencantsDansTable(ANumero, *base.XiProfesseur).isEmpty())
            requetes = base.RequetesAuthentifiantProfesseur;
        else if (!references.ReferencantsDansTable(ANumero, *base.XiPersonnel).isEmpty())
            requetes = base.RequetesAuthentifiantPersonnel;
        break;
    }
    if (requetes) requetes->MotDePasseParDefaut(a.MotDePasse, GAut_Dizudo);
    return true;
}
