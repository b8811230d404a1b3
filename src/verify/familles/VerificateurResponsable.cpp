#include "verify/familles/VerificateurResponsable.h"

#include "verify/contrats/ServiceAuthentifiant.h"
#include "verify/contrats/ServiceResponsableVerifie.h"
#include "verify/tables/NomsUniques.h"
#include "verify/tables/PaireVerificateurReferences.h"
#include "verify/tables/ServiceVerification.h"

#include "queries/eleves/RequetesVisuResponsable.h"

#include "school/base/BaseViVur.h"
#include "school/eleves/Authentifiant.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/Responsable.h"
#include "school/lieux/Coordonnees.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <cstring>
#include <exception>

TAV_RESSOURCE(VerificateurResponsable, RS_ModificationEffectuee, "Modification article effectuée")
TAV_RESSOURCE(VerificateurResponsable, RS_ModificationImpossible, "Modification article impossible")
TAV_RESSOURCE(VerificateurResponsable, RS_SMSNonInitialise,
              "Valeur Coordonnee.SMSAutorise non initialisée pour le responsable numéro ")
TAV_RESSOURCE(VerificateurResponsable, RS_SMSCorrige,
              "Valeur Coordonnee.SMSAutorise corrigée pour le responsable numéro ")
TAV_RESSOURCE(VerificateurResponsable, RS_Suppression, "Suppression du Responsable numéro ")
TAV_RESSOURCE(VerificateurResponsable, RS_Responsable, "Le responsable numéro ")
TAV_RESSOURCE(VerificateurResponsable, RS_ExisteSansEspace, " existe déjà sans espace")
TAV_RESSOURCE(VerificateurResponsable, RS_CleAvecEspaces,
              "Une des clés uniques du responsable numéro ")
TAV_RESSOURCE(VerificateurResponsable, RS_ContientEspaces, " contient des espaces")
TAV_RESSOURCE(VerificateurResponsable, RS_Trim, "Trim sur clés uniques du responsable numéro ")
TAV_RESSOURCE(VerificateurResponsable, RS_AuthentifiantInvalide,
              "L'authentifiant n'est pas valide.")
TAV_RESSOURCE(VerificateurResponsable, RS_AuthentifiantENTInvalide,
              "L'authentifiant ENT n'est pas valide.")
TAV_RESSOURCE(VerificateurResponsable, RS_AuthentifiantsInvalides,
              "%s a des authentifiants invalide : %s")
TAV_RESSOURCE(VerificateurResponsable, RS_CASSansEleve,
              "Le responsable %s sans élève lié avec un authentifiant CAS")
TAV_RESSOURCE(VerificateurResponsable, RS_CorrectionAnormale,
              "La correction n'a pu être effectuée normalement")
TAV_RESSOURCE(VerificateurResponsable, RS_NomDeNaissance,
              "Nom de naissance identique au nom pour le responsable ")

namespace {

const QString KServiceResponsable = QStringLiteral("IServiceResponsableVerifie");

QString TexteNumero(const TChaineRessource &AChaine, uint32_t ANumero) {
    return TexteVerificateur(AChaine) + QString::number(ANumero);
}

QString NomResponsable(const TBaseViVur &ABase, uint32_t AResponsable) {
    return ABase.RequetesVisuResponsable
               ? ABase.RequetesVisuResponsable->StrNom(AResponsable, MNP_Nom_Prenom)
               : QString::number(AResponsable);
}

// The guardian's contact row, read in place: a damaged consent byte may not be copied as a
// Boolean.
const TypeCoordonnees *Coordonnees(const TBaseViVur &ABase, uint32_t AResponsable) {
    const TypeResponsable *r = ABase.XiResponsable->Get(AResponsable);
    return r ? ABase.XiCoordonnees->Get(r->NumeroCoordonnees) : nullptr;
}

// The consent as its stored byte (0 without a contact row): a damaged file can hold a value
// a Boolean cannot.
uint8_t OctetSMS(const TBaseViVur &ABase, uint32_t AResponsable) {
    const TypeCoordonnees *c = Coordonnees(ABase, AResponsable);
    uint8_t octet = 0;
    static_assert(sizeof(c->SMSAutorise) == 1);
    if (c) std::memcpy(&octet, &c->SMSAutorise, 1);
    return octet;
}

// The guardian deleted at a later attempt of a check that repairs once.
void SupprimerResponsable(TVerificationArticleVuz &ACheck, TPtr<IErreur> &AErreur, uint32_t ANumero,
                          TOptionsVerificationArticle &AOptions) {
    AOptions.SetArret(true);
    const TPtr<IServiceResponsableVerifie> service =
        ServiceDeCorrection<IServiceResponsableVerifie>(*ACheck.BaseViVur(), KServiceResponsable,
                                                        AErreur);
    if (!service) return;
    service->Supprimer(ANumero);
    AErreur = ACheck.GenerationErreurStandard(
        TexteNumero(VerificateurResponsable_RS_Suppression, ANumero));
}

} // namespace

void TVerificateurResponsable_Base::AjouterVerificateurs() {
    DeclarerCorrecteursReferences(*this,
                                  {TAV_ZERO("NumeroSituation"), TAV_ZERO("NumeroCivilite"),
                                   TAV_ZERO("NumeroProfession"), TAV_ZERO("NumeroCoordonnees")});
    DeclarerCorrecteurReference(Creer<TCorrecteurAuthentifiantDeResponsable>());
    DeclarerCorrecteurReference(Creer<TCorrecteurAuthentifiantENTDeResponsable>());
    DeclarerCorrecteursReferences(*this, {TAV_ZERO("NumeroAuthentifiantCAS"),
                                          TAV_ZERO("NumeroAuthentifiantImportENT"),
                                          TAV_ZERO("NumeroO365")});
}

void TVerificateurResponsable::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurResponsable::AjouterVerificateurs() {
    TVerificateurResponsable_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurSMSAutorise>(),
             NouvelleVerificationArticle<TVerificateurClesUniquesDeResponsableSansTrim>(),
             NouvelleVerificationArticle<TVerificateurAuthentifiantDeResponsable>(),
             NouvelleVerificationArticle<TVerificateurAuthCASDeResponsableNonUtilise>(),
             NouvelleVerificationArticle<TVerificateurNomDeNaissanceDeResponsable>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurResponsable::VerifierAuthentifiantsDesResponsables(TBaseViVur &ABase,
                                                                     TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurResponsable>(
        &ABase, ABase.XiResponsable,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurAuthentifiantDeResponsable>().get())},
        AResultat);
}

// --- default credentials ---

TCorrecteurAuthentifiantDeResponsable::TCorrecteurAuthentifiantDeResponsable(bool AENT)
    : TCorrecteurArticle(AENT ? QStringLiteral("NumeroAuthentifiantENT")
                              : QStringLiteral("NumeroAuthentifiant")),
      FENT(AENT) {}

void TCorrecteurAuthentifiantDeResponsable::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) {
    TPtr<IErreur> absent;
    const TPtr<IServiceResponsableVerifie> service =
        ServiceDeCorrection<IServiceResponsableVerifie>(*BaseXi(), KServiceResponsable, absent);
    if (!service) {
        AErreur = absent;
        return;
    }
    try {
        if (FENT)
            service->AffecterAuthentifiantENTParDefaut(ANumero);
        else
            service->AffecterAuthentifiantParDefaut(ANumero);
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateurResponsable_RS_ModificationEffectuee), ANumero);
    } catch (const std::exception &) {
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateurResponsable_RS_ModificationImpossible), ANumero);
    }
}

// --- SMS consent ---

void TVerificateurSMSAutorise::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                      TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    if (!base.XiResponsable->Existe(ANumero)) return;
    if (OctetSMS(base, ANumero) > 1)
        GenerationErreurStandard(
            AErreur, TexteNumero(VerificateurResponsable_RS_SMSNonInitialise, ANumero), ANumero);
}

void TVerificateurSMSAutorise::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                        TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    if (AOptions.NombreCorrections > 1) {
        SupprimerResponsable(*this, AErreur, ANumero, AOptions);
        return;
    }
    const TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceResponsableVerifie> service =
        ServiceDeCorrection<IServiceResponsableVerifie>(base, KServiceResponsable, AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    const TypeCoordonnees *c = Coordonnees(base, ANumero);
    service->ModifierAutorisationSMS(ANumero, c && !c->TelephonePortable.NumeroFormate().isEmpty());
    GenerationErreurStandard(AErreur, TexteNumero(VerificateurResponsable_RS_SMSCorrige, ANumero),
                             ANumero);
}

// --- key without blanks ---

void TVerificateurClesUniquesDeResponsableSansTrim::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeResponsable *r = base.XiResponsable->Get(ANumero);
    if (!r) return;
    const TypeCoordonnees *c = Coordonnees(base, ANumero);
    const QString adresse = c ? c->Adresse1 : QString();
    const QString nom = SansBlancsAutour(r->Nom), prenoms = SansBlancsAutour(r->Prenoms),
                  adresseSans = SansBlancsAutour(adresse);
    if (nom == r->Nom && prenoms == r->Prenoms && adresseSans == adresse) return;
    const bool pris = base.XiResponsable->NumeroResponsableDIdentite(nom, prenoms, adresseSans,
                                                                     r->NumeroCivilite, false) != 0;
    GenerationErreurStandard(
        AErreur,
        pris ? TexteNumero(VerificateurResponsable_RS_Responsable, ANumero) +
                   TexteVerificateur(VerificateurResponsable_RS_ExisteSansEspace)
             : TexteNumero(VerificateurResponsable_RS_CleAvecEspaces, ANumero) +
                   TexteVerificateur(VerificateurResponsable_RS_ContientEspaces),
        ANumero);
}

void TVerificateurClesUniquesDeResponsableSansTrim::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    if (AOptions.NombreCorrections > 1) {
        SupprimerResponsable(*this, AErreur, ANumero, AOptions);
        return;
    }
    const TBaseViVur &base = *BaseViVur();
    TypeResponsable r;
    if (!base.XiResponsable->Lire(ANumero, r)) {
        AOptions.SetArret(true);
        return;
    }
    const TPtr<IServiceResponsableVerifie> service =
        ServiceDeCorrection<IServiceResponsableVerifie>(base, KServiceResponsable, AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // The consent check ran first on this guardian: the row's byte is sound by now.
    TypeCoordonnees coordonnees = base.XiResponsable->GetCoordonnees(ANumero);
    const QString nom = SansBlancsAutour(r.Nom), prenoms = SansBlancsAutour(r.Prenoms),
                  adresse = SansBlancsAutour(coordonnees.Adresse1);
    const auto pris = [&](const QString &ASuffixe) {
        // Case is ignored on the address line, as the key's lookup does.
        const uint32_t n = base.XiResponsable->NumeroResponsableDIdentite(
            nom + ASuffixe, prenoms + ASuffixe, adresse + ASuffixe, r.NumeroCivilite, false);
        return n != 0 && n != ANumero;
    };
    QString suffixe = QStringLiteral("_100");
    for (int32_t i = 0; i < 100; ++i)
        if (const QString s = i == 0 ? QString() : QStringLiteral("_%1").arg(i); !pris(s)) {
            suffixe = s;
            break;
        }
    r.Nom = nom + suffixe;
    r.Prenoms = prenoms + suffixe;
    coordonnees.Adresse1 = adresse + suffixe;
    service->ModifierSurModeleAvecCoordonnees(ANumero, r, coordonnees);
    GenerationErreurStandard(AErreur, TexteNumero(VerificateurResponsable_RS_Trim, ANumero),
                             ANumero);
}

// --- credentials ---

TVerificateurAuthentifiantDeResponsable::TVerificateurAuthentifiantDeResponsable()
    : FCorrecteur(Creer<TCorrecteurAuthentifiantDeResponsable>()),
      FCorrecteurENT(Creer<TCorrecteurAuthentifiantENTDeResponsable>()) {}

void TVerificateurAuthentifiantDeResponsable::Init(TBaseXi *ABase, TCustomXi *ATable) {
    TVerificationArticleVuz::Init(ABase, ATable);
    FCorrecteur->Initialiser(ABase, ATable);
    FCorrecteurENT->Initialiser(ABase, ATable);
}

void TVerificateurAuthentifiantDeResponsable::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FManquants = 0;
    const TBaseViVur &base = *BaseViVur();
    const TypeResponsable *r = base.XiResponsable->Get(ANumero);
    if (!r) return;
    QString texte;
    if (!base.XiAuthentifiant->Existe(r->NumeroAuthentifiant)) {
        FManquants |= 1;
        texte += TexteVerificateur(VerificateurResponsable_RS_AuthentifiantInvalide);
    }
    if (!base.XiAuthentifiant->Existe(r->NumeroAuthentifiantENT)) {
        FManquants |= 2;
        texte += TexteVerificateur(VerificateurResponsable_RS_AuthentifiantENTInvalide);
    }
    if (FManquants != 0)
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateurResponsable_RS_AuthentifiantsInvalides),
                   NomResponsable(base, ANumero), texte),
            ANumero);
}

void TVerificateurAuthentifiantDeResponsable::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    for (const auto &[bit, correcteur] :
         {std::pair<uint8_t, TCorrecteurAuthentifiantDeResponsable *>{1, FCorrecteur.get()},
          {2, FCorrecteurENT.get()}}) {
        if (!(FManquants & bit)) continue;
        TPtr<IErreur> rapport;
        correcteur->Corriger(rapport, ANumero);
        if (rapport) rapport->AjouterAErreur(AErreur, QString());
    }
}

// --- CAS credential without pupil ---

void TVerificateurAuthCASDeResponsableNonUtilise::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeResponsable *r = base.XiResponsable->Get(ANumero);
    if (r && r->NumeroAuthentifiantCAS != 0 &&
        base.XiRelationEleveResponsable->RelationsDeResponsable(ANumero).isEmpty())
        GenerationErreurStandard(AErreur,
                                 Format(TexteVerificateur(VerificateurResponsable_RS_CASSansEleve),
                                        NomResponsable(base, ANumero)),
                                 ANumero);
}

void TVerificateurAuthCASDeResponsableNonUtilise::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    const TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceResponsableVerifie> responsables =
        ServiceDeCorrection<IServiceResponsableVerifie>(base, KServiceResponsable, AErreur);
    if (!responsables) return;
    const TPtr<IServiceAuthentifiant> authentifiants = ServiceDeCorrection<IServiceAuthentifiant>(
        base, QStringLiteral("IServiceAuthentifiant"), AErreur);
    if (!authentifiants) return;
    try {
        TypeResponsable r = base.XiResponsable->GetExistant(ANumero);
        const uint32_t cas = r.NumeroAuthentifiantCAS;
        r.NumeroAuthentifiantCAS = 0;
        responsables->ModifierSurModele(ANumero, r);
        authentifiants->Supprimer(cas);
        AOptions.SetArret(false);
    } catch (const std::exception &) {
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurResponsable_RS_CorrectionAnormale), ANumero);
    }
}

// --- birth name ---

void TVerificateurNomDeNaissanceDeResponsable::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeResponsable *r = BaseViVur()->XiResponsable->Get(ANumero);
    if (r && !r->NomDeNaissance.isEmpty() && r->NomDeNaissance == r->Nom)
        GenerationErreurStandard(
            AErreur, TexteNumero(VerificateurResponsable_RS_NomDeNaissance, ANumero), ANumero);
}

void TVerificateurNomDeNaissanceDeResponsable::CorrigerArticle(void *ARecord) {
    static_cast<TypeResponsable *>(ARecord)->NomDeNaissance.clear();
}
