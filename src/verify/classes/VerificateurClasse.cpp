/*
 * Checks the classes and repairs what it can: lost references, the preferred calendar, blanks
 * around the name and missing links to marking periods. AjouterVerificateurs first declares a
 * corrector per reference field, then adds the checks that look at one class at a time. Each
 * Tester leaves AErreur null when the class is right; corrections go through services, except for
 * the preferred calendar, which is changed directly in the record. The marking-period check keeps
 * its list of missing periods from Tester to Corriger, so both must run on the same object, for
 * the same class, in that order.
 */
#include "verify/classes/VerificateurClasse.h"

#include "verify/contrats/ServiceClasseVerifie.h"
#include "verify/contrats/ServiceRelationPeriodeNotationClasse.h"
#include "verify/tables/NomsUniques.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/MaquetteReleve.h"
#include "school/familles/ClasseHistorique.h"
#include "school/notation/PeriodeNotation.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/Format.h"

// Texts with %d go through Format and need their arguments in the order of the marks; those ending
// in a space get the class number appended.
TAV_RESSOURCE(VerificateurClasse, RS_ModificationEffectuee, "Modification article effectuée")
TAV_RESSOURCE(VerificateurClasse, RS_ModificationImpossible, "Modification article impossible")
TAV_RESSOURCE(VerificateurClasse, RS_DoublonHistorique,
              "Erreur doublon sur le nom classe historique/classe")
TAV_RESSOURCE(VerificateurClasse, RS_Calendrier,
              "NumeroCalendrier incorrect pour la classe %d (calendrier %d)")
TAV_RESSOURCE(VerificateurClasse, RS_ExisteSansEspace,
              "La classe numéro %d existe déjà sans espace")
TAV_RESSOURCE(VerificateurClasse, RS_Espaces, "Le nom de la classe numéro %d contient des espaces")
TAV_RESSOURCE(VerificateurClasse, RS_CorrectionNom, "Correction Nom pour la classe numéro ")
TAV_RESSOURCE(VerificateurClasse, RS_Suppression, "Suppression de la Classe numéro ")
TAV_RESSOURCE(VerificateurClasse, RS_PeriodesManquantes,
              "RelationPeriodeNotationClasse manquante pour la classe %d sur %d période(s))")
TAV_RESSOURCE(VerificateurClasse, RS_Completion, "Complétion des périodes pour la classe ")

namespace {

// Lookup name of the class service, shared by the constraints corrector and the name check. It is
// not the name of the C++ interface requested with it, so the pair has to be kept in step by hand.
const QString KServiceClasse = QStringLiteral("IServiceClasse");

QString NomClasse(const TBaseViVur &ABase, uint32_t AClasse) {
    return ABase.XiClasse->GetExistant(AClasse).Nom;
}

} // namespace

// A standard exception from the service becomes a report on this class and does not leave the
// method, so one refusal does not break off the caller's work. Without a service, AErreur stays as
// ServiceDeCorrection left it.
void TCorrecteurContraintesDeClasse::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) {
    const TPtr<IServiceClasseVerifie> service =
        ServiceDeCorrection<IServiceClasseVerifie>(*BaseXi(), KServiceClasse, AErreur);
    if (!service) return;
    try {
        service->AffecterContraintesInitiales(ANumero);
        AErreur = ErreurCorrecteur(TexteVerificateur(VerificateurClasse_RS_ModificationEffectuee),
                                   ANumero);
    } catch (const std::exception &) {
        AErreur = ErreurCorrecteur(TexteVerificateur(VerificateurClasse_RS_ModificationImpossible),
                                   ANumero);
    }
}

// The replacement values are read when the correctors are declared, not when one is applied. The
// establishment, report template and bulletin tables must therefore be usable by the time
// Initialiser runs.
void TVerificateurClasse_Base::AjouterVerificateurs() {
    TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    const auto modification = [this](const char16_t *AChamp, uint32_t AValeur) {
        DeclarerCorrecteurReference(
            Creer<TCorrecteurModification>(QString::fromUtf16(AChamp), AValeur));
    };
    modification(u"NumeroNiveau", 0);
    modification(u"NumeroExamenScolaire", 0);
    modification(u"NumeroFiliere", 0);
    modification(u"NumeroDivisionGEP", 0);
    modification(u"NumeroEtablissementBase",
                 base.XiEtablissementBase->NumeroEtablissementBasePrincipal());
    modification(u"NumeroSallePreferentielle", 0);
    // The constraints cannot be mended by putting another number in the field: the class needs
    // initial constraints of its own, hence a corrector that calls the service.
    DeclarerCorrecteurReference(Creer<TCorrecteurContraintesDeClasse>());
    modification(u"NumeroMaquetteReleve", base.XiMaquetteReleve->NumeroMaquetteStandard());
    modification(u"NumeroMaquetteBulletinCompetence",
                 base.XiBulletin->BulletinStandard(tGMB_Competences));
    modification(u"NumeroCDI", 0);
}

void TVerificateurClasse::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurClasse::AjouterVerificateurs() {
    TVerificateurClasse_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurUniciteFonctionnelleDeClasse>(),
             NouvelleVerificationArticle<TVerificateurCalendrierPreferentielDeClasse>(),
             NouvelleVerificationArticle<TVerificateurNomClasseSansTrim>(),
             NouvelleVerificationArticle<TVerificateurClassePeriodeNotationManquante>(),
         })
        AjouterVerificationArticle(v);
}

// Runs through the same correction path as a full verification but with a single check, so the
// other class checks and their deletions are not triggered.
void TVerificateurClasse::VerifierCalendrierPreferentielDeClasse(TBaseViVur &ABase,
                                                                 TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurClasse>(
        &ABase, ABase.XiClasse,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurCalendrierPreferentielDeClasse>().get())},
        AResultat);
}

// The lookup gives 0 when no history class bears the name. The name is compared as stored, with
// any surrounding blanks still on it.
void TVerificateurUniciteFonctionnelleDeClasse::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    if (base.XiClasseHistorique->NumeroDeNom(NomClasse(base, ANumero)) != 0)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurClasse_RS_DoublonHistorique), ANumero);
}

void TVerificateurCalendrierPreferentielDeClasse::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    if (ANumero == base.XiClasse->ClasseReservee()) return;
    const uint32_t calendrier = base.XiClasse->GetExistant(ANumero).NumeroCalendrierPreferentiel;
    // A calendar number must exist in the table; 0 is a fault only if there is some calendar to
    // choose. So 7 is wrong once calendar 7 is gone, while 0 is accepted in a base without
    // calendars.
    const bool faux =
        calendrier ? !base.XiCalendrier->Existe(calendrier) : base.XiCalendrier->ExisteCalendrier();
    if (faux)
        AErreur =
            GenerationErreurStandard(Format(TexteVerificateur(VerificateurClasse_RS_Calendrier),
                                            int64_t(ANumero), int64_t(calendrier)));
}

// Alters the record it is given and writes nothing to the table itself. The value it sets
// satisfies Tester in both cases: an existing calendar, or 0 when the table has none.
void TVerificateurCalendrierPreferentielDeClasse::CorrigerArticle(void *ARecord) {
    static_cast<TypeClasse *>(ARecord)->NumeroCalendrierPreferentiel =
        BaseViVur()->XiCalendrier->PremierCalendrier();
}

void TVerificateurNomClasseSansTrim::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const QString nom = NomClasse(base, ANumero);
    const QString propre = SansBlancsAutour(nom);
    if (propre == nom) return;
    AErreur = GenerationErreurStandard(
        Format(TexteVerificateur(base.XiClasse->NumeroClasseDeNom(propre)
                                     ? VerificateurClasse_RS_ExisteSansEspace
                                     : VerificateurClasse_RS_Espaces),
               int64_t(ANumero)));
}

// A first attempt renames and asks for a retest. If the class comes back, NombreCorrections is no
// longer 1, the name stays empty and the deletion branch is taken, so the loop cannot go on
// renaming.
void TVerificateurNomClasseSansTrim::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                              TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceClasseVerifie> service =
        ServiceDeCorrection<IServiceClasseVerifie>(base, KServiceClasse, AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    const QString nom =
        AOptions.NombreCorrections == 1
            ? NomLibreApresTrim(SansBlancsAutour(NomClasse(base, ANumero)),
                                [&base](const QString &ANom) {
                                    return base.XiClasse->NumeroClasseDeNom(ANom) != 0;
                                })
            : QString();
    if (nom.isEmpty()) {
        // The stop is set before the deletion, as there will be no class left to test under this
        // number.
        AOptions.SetArret(true);
        service->Supprimer(ANumero);
        AErreur = GenerationErreurStandard(TexteVerificateur(VerificateurClasse_RS_Suppression) +
                                           QString::number(ANumero));
        return;
    }
    service->ModifierNom(ANumero, nom);
    AErreur = GenerationErreurStandard(TexteVerificateur(VerificateurClasse_RS_CorrectionNom) +
                                       QString::number(ANumero));
    AOptions.SetReverifier(true);
}

void TVerificateurClassePeriodeNotationManquante::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Emptied for each class, otherwise the periods missing for the previous one would be created
    // for this one too.
    FManquantes.clear();
    const TBaseViVur &base = *BaseViVur();
    for (const uint32_t p : base.XiPeriodeNotation->TousLesNumeros())
        if (base.XiRelationPeriodeNotationClasse->RelationDe(ANumero, p) == 0)
            FManquantes.append(p);
    if (!FManquantes.isEmpty())
        GenerationErreurStandard(AErreur,
                                 Format(TexteVerificateur(VerificateurClasse_RS_PeriodesManquantes),
                                        int64_t(ANumero), int64_t(FManquantes.size())),
                                 ANumero);
}

// Allows a single attempt, whatever its outcome. It creates links for the periods that the last
// Tester call found and does not search again, so calling it without that test would use an empty
// or outdated list.
void TVerificateurClassePeriodeNotationManquante::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    const TPtr<IServiceRelationPeriodeNotationClasse> service =
        ServiceDeCorrection<IServiceRelationPeriodeNotationClasse>(
            *BaseViVur(), QStringLiteral("IServiceRelationPeriodeNotationClasse"), AErreur);
    if (!service) return;
    // The report is written before the links are created, so it announces the completion and does
    // not confirm each link.
    AErreur = GenerationErreurStandard(TexteVerificateur(VerificateurClasse_RS_Completion) +
                                       QString::number(ANumero));
    for (const uint32_t p : FManquantes) {
        uint32_t cree = 0;
        // The period comes first here, while RelationDe in Tester takes the class first. Both are
        // plain integers, so swapped arguments would compile. The number of the new link is not
        // used.
        service->Creer(p, ANumero, cree);
    }
}
