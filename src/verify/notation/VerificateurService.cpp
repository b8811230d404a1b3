/*
 * Checks and repairs the services, which combine a subject, a teacher and a class or group, with
 * their fathers, class parts, sub-services and grading periods. Tester reads the base and reports
 * a fault, and several checks also store in members what is missing; their Corriger works from
 * those members, so it has to follow a test of the same service. Corrections write through
 * interfaces fetched by name, or change the record handed to CorrigerArticle. AjouterVerificateurs
 * sets the order of the checks for a full run, while the static methods run a single check over
 * the service table.
 */
#include "verify/notation/VerificateurService.h"

#include "verify/contrats/ServicesServiceVerifies.h"
#include "verify/notation/VerificateurDevoir.h"
#include "verify/tables/PaireVerificateurReferences.h"
#include "verify/tables/ServiceVerification.h"

#include "queries/notation/RequetesVisuServiceNotation.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/familles/RelationClassePP.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationNiveauMetaMatiere.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/notation/RelationProfMetaMatiere.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesServiceNotation.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <exception>

// RS_NonCreations, RS_Activations and RS_NonActivations begin with %s, which receives the text
// built so far; RS_Creations has none because it comes first.
// TVerificateurPeriodeNotationDeSousService::Corriger chains them in that order.
TAV_RESSOURCE(VerificateurService, RS_Professeur,
              "Erreur de référencement sur le numéro professeur")
TAV_RESSOURCE(VerificateurService, RS_PereDePartie,
              "Vérification : Erreur de référencement service père du service partie")
TAV_RESSOURCE(VerificateurService, RS_PereDeServiceEntier,
              "Vérification : Erreur d'autoréférencement service père pour un service classe / "
              "groupe entier(e)")
TAV_RESSOURCE(VerificateurService, RS_PereDeSousService,
              "Vérification : Erreur de référencement service père du sous-service en classe / "
              "groupe entier(e)")
TAV_RESSOURCE(VerificateurService, RS_PereCorrige, "Correction de l'ident pére du service effectué")
TAV_RESSOURCE(VerificateurService, RS_PereSuppression,
              "Suppression du service car non correction de l'ident pére du service")
TAV_RESSOURCE(VerificateurService, RS_PereNonCorrige,
              "Non Correction et non suppression de l'ident pére du service")
TAV_RESSOURCE(VerificateurService, RS_ClasseDePartie,
              "La classe du service partie ne fait pas partie des classes du groupe du service")
TAV_RESSOURCE(VerificateurService, RS_NiveauMetaMatiere, "RelationNiveauMetamatière manquante")
TAV_RESSOURCE(VerificateurService, RS_CoEnseignement,
              "Vérification : service en coenseignement incohérent ")
TAV_RESSOURCE(VerificateurService, RS_SousServiceManquant,
              " > Sous-service manquant pour le professeur ")
TAV_RESSOURCE(VerificateurService, RS_MonoEnseignant, " > Service Mono-enseignant")
TAV_RESSOURCE(VerificateurService, RS_CoEnseignementCorrige,
              "Correction du service en co-enseignement ")
TAV_RESSOURCE(VerificateurService, RS_PartieManquante, "Service partie manquant pour le service")
TAV_RESSOURCE(VerificateurService, RS_PartieCreee,
              "Création du service partie depuis un service en groupe entier")
TAV_RESSOURCE(VerificateurService, RS_SousMatiere,
              "La sous-matière n'existe pas dans la matière du service")
TAV_RESSOURCE(VerificateurService, RS_SousMatiereNonCorrigee,
              "Correction de la sous matière du sous-service")
TAV_RESSOURCE(VerificateurService, RS_ProfesseurDePartie,
              "Professeur différent du service en groupe pour le service partie")
TAV_RESSOURCE(VerificateurService, RS_RattachementSousService,
              "Le service possède un service de rattachement alors qu'il est un sous service.")
TAV_RESSOURCE(VerificateurService, RS_RattachementHorsPartie,
              "Le service possède un service de rattachement alors qu'il n'est pas un service "
              "partie.")
TAV_RESSOURCE(VerificateurService, RS_RattacheEnGroupe,
              "Le service rattaché au service n'est pas un service en classe entière.")
TAV_RESSOURCE(VerificateurService, RS_RattacheSousService,
              "Le service rattaché au service est un sous service.")
TAV_RESSOURCE(VerificateurService, RS_PeriodeErronee,
              "Période de notation éronnée pour le sous service")
TAV_RESSOURCE(VerificateurService, RS_PeriodeActiveDifferente,
              "Période active de notation differente de son service pour le sous service")
TAV_RESSOURCE(VerificateurService, RS_PeriodesCoEnseignement,
              "Le service en co-enseignement possède des périodes de notations actives qui ne "
              "sont pas activées pour ses sous-services.")
TAV_RESSOURCE(VerificateurService, RS_Creations, "Créations de %d RelationPeriodeNotation. ")
TAV_RESSOURCE(VerificateurService, RS_NonCreations,
              "%sNon créations de %d RelationPeriodeNotation.")
TAV_RESSOURCE(VerificateurService, RS_Activations,
              "%sActivations de %d période(s) de notation(s). ")
TAV_RESSOURCE(VerificateurService, RS_NonActivations,
              "%sNon activations de %d période(s) de notation(s). ")
TAV_RESSOURCE(VerificateurService, RS_ProfMetaMatiere,
              "Le professeur du service n'est pas lié à la méta-matière du service")
TAV_RESSOURCE(VerificateurService, RS_ProfMetaMatiereCreees,
              "Créations de %d relations prof-méta-matières")
TAV_RESSOURCE(VerificateurService, RS_PeriodesManquantes,
              "Il manque au moins une relation période notation service")
TAV_RESSOURCE(VerificateurService, RS_PeriodesCreees,
              "Creation de %d relation(s) périodes(s) notation(s) service(s)")

namespace {

const QString KServiceService = QStringLiteral("IServiceServiceVerifie");
const QString KServiceSousMatiere = QStringLiteral("IServiceSousMatiere");
const QString KServicePeriodes = QStringLiteral("IServiceRelationPeriodeNotationService");
const QString KServiceNiveauMeta = QStringLiteral("IServiceRelationNiveauMetaMatiere");
const QString KServiceProfMeta = QStringLiteral("IServiceRelationProfMetaMatiere");

// The service as the display queries name it, its number without them.
QString TexteService(const TBaseViVur &ABase, uint32_t AService) {
    // The display queries may be absent from the base, and a report must still be able to name the
    // service: without them service 57 is shown as "57".
    return ABase.RequetesVisuServiceNotation
               ? ABase.RequetesVisuServiceNotation->StrService(AService)
               : QString::number(AService);
}

// "<text> <service>".
QString TexteEtService(const TBaseViVur &ABase, const TChaineRessource &AChaine,
                       uint32_t AService) {
    return Format(QStringLiteral("%s %s"), TexteVerificateur(AChaine),
                  TexteService(ABase, AService));
}

// Exactly one of class and group is set. Class 5 with no group is whole, and so is group 8 with no
// class; class 5 with group 8 is a class part and gives false, as does a service with neither.
bool EstServiceEntier(const TypeService &AService) {
    return (AService.NumeroClasse != 0) != (AService.NumeroGroupe != 0);
}

// Stricter than EstServiceEntier: a whole class service is refused. The class-part checks use it
// because only a group taken as a whole is split into parts by class.
bool EstServiceEnGroupeEntier(const TypeService &AService) {
    return AService.NumeroGroupe != 0 && AService.NumeroClasse == 0;
}

// The service of a correction; without it the article's attempts end.
template <class I>
TPtr<I> ServiceDuControle(TVerificationArticleVuz &ACheck, const QString &ANom,
                          TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) {
    // When the service is missing, the lookup's error stays in AErreur as the report and the
    // caller has to return at once. Stopping the attempts matters because a further try would look
    // for the same missing service.
    TPtr<I> s = ServiceDeCorrection<I>(*ACheck.BaseViVur(), ANom, AErreur);
    if (!s) AOptions.SetArret(true);
    return s;
}

// Runs one check V, with its corrections, over the whole service table. The static methods of
// TVerificateurService differ only in the check they pass.
template <class V> void CorrigerServicesUnitaire(TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurService>(
        &ABase, ABase.XiService, {TPtr<TVerificationUnitaire>(Creer<V>().get())}, AResultat);
}

} // namespace

void TVerificateurService_Base::AjouterVerificateurs() {
    // The subject, teacher, class and group are what a service is made of, so losing one of them
    // condemns it. The attached service and the over-subject are optional links and are cleared,
    // which keeps the service.
    DeclarerCorrecteursReferences(*this, {TAV_ZERO("IdentServiceRattachement"),
                                          TAV_ZERO("NumeroSurMatiere"), TAV_SUPPR("NumeroMatiere"),
                                          TAV_SUPPR("NumeroProfesseur"), TAV_SUPPR("NumeroClasse"),
                                          TAV_SUPPR("NumeroGroupe")});
}

void TVerificateurService::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurService::AjouterVerificateurs() {
    // The teacher of a class service is repaired before a lost teacher deletes it.
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurProfesseurDeService>());
    // The references come before the checks below, which follow the subject, class, group and
    // teacher numbers into other tables.
    TVerificateurService_Base::AjouterVerificateurs();
    // The father check leads this list because later checks climb to the father or root: the one
    // on the sub-subject reads the father's subject, and the one on periods compares with the
    // root's rows.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurServicePereDeService>(),
             NouvelleVerificationArticle<TVerificateurClasseDeServicePartie>(),
             NouvelleVerificationArticle<
                 TVerificateurExistenceRelationNiveauMetaMatiereDeService>(),
             NouvelleVerificationArticle<TVerificateurCoEnseignementDeService>(),
             NouvelleVerificationArticle<TVerificateurServicesPartiesDeServiceEnGroupe>(),
             NouvelleVerificationArticle<TVerificateurMatiereMereDeSousService>(),
             NouvelleVerificationArticle<TVerificateurProfesseurServicesPartiesDeServiceEnGroupe>(),
             NouvelleVerificationArticle<TVerificateurPeriodeNotationDeSousService>(),
             NouvelleVerificationArticle<TVerificateurServiceDeRattachement>(),
             NouvelleVerificationArticle<TVerificateurRelationProfMetaMatiereDeService>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurService::VerifierClasseDeServicePartie(TBaseViVur &ABase,
                                                         TPtr<IErreur> &AResultat) {
    CorrigerServicesUnitaire<TVerificateurClasseDeServicePartie>(ABase, AResultat);
}
void TVerificateurService::VerifierPeriodeNotationActive(TBaseViVur &ABase,
                                                         TPtr<IErreur> &AResultat) {
    CorrigerServicesUnitaire<TVerificateurPeriodeNotationDeSousService>(ABase, AResultat);
}
void TVerificateurService::VerifierProfesseurDeService(TBaseViVur &ABase,
                                                       TPtr<IErreur> &AResultat) {
    CorrigerServicesUnitaire<TVerificateurProfesseurDeService>(ABase, AResultat);
}
// The check on missing period rows is not in the list of AjouterVerificateurs; this method is how
// it is run here.
void TVerificateurService::VerifierRelationPeriodeNotationService(TBaseViVur &ABase,
                                                                  TPtr<IErreur> &AResultat) {
    CorrigerServicesUnitaire<TVerificateurServicePeriodeNotationManquante>(ABase, AResultat);
}
void TVerificateurService::VerifierRelationProfMetaMatiere(TBaseViVur &ABase,
                                                           TPtr<IErreur> &AResultat) {
    CorrigerServicesUnitaire<TVerificateurRelationProfMetaMatiereDeService>(ABase, AResultat);
}
void TVerificateurService::VerifierServicePereDeService(TBaseViVur &ABase,
                                                        TPtr<IErreur> &AResultat) {
    CorrigerServicesUnitaire<TVerificateurServicePereDeService>(ABase, AResultat);
}
void TVerificateurService::VerifierServicesPartiesDeServiceEnGroupe(TBaseViVur &ABase,
                                                                    TPtr<IErreur> &AResultat) {
    CorrigerServicesUnitaire<TVerificateurServicesPartiesDeServiceEnGroupe>(ABase, AResultat);
}
void TVerificateurService::VerifierSousMatiereDeSousService(TBaseViVur &ABase,
                                                            TPtr<IErreur> &AResultat) {
    CorrigerServicesUnitaire<TVerificateurMatiereMereDeSousService>(ABase, AResultat);
}

// --- teacher of a class service ---

void TVerificateurProfesseurDeService::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                              TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeService *s = base.XiService->Get(ANumero);
    // A class part has a class too, so it is tested like a whole class service. A service for a
    // whole group is left out, since the repair looks for the teacher among the head teachers of a
    // class.
    if (s && s->NumeroClasse != 0 && !base.XiProfesseur->Existe(s->NumeroProfesseur))
        GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurService_RS_Professeur),
                                 ANumero);
}

// Chooses a head teacher of the class to replace the lost one. Head teachers who no longer exist
// are dropped first, then the rest are put in name order and the first is taken: with 7 and 12 as
// head teachers and 7 lost, the service goes to 12. If none is left, it takes the number that
// stands for "no teacher designated". Only the record passed in is changed.
void TVerificateurProfesseurDeService::CorrigerArticle(void *ARecord) {
    auto &service = *static_cast<TypeService *>(ARecord);
    const TBaseViVur &base = *BaseViVur();
    TCardinalDynArray vivants;
    for (const uint32_t p :
         base.XiRelationClassePP->ProfesseursPrincipauxDeClasse(service.NumeroClasse))
        if (base.XiProfesseur->Existe(p)) vivants.append(p);
    TCardinalDynArray tries;
    base.XiProfesseur->IndexOrdreNom().TrierNumeros(tries, vivants, true);
    service.NumeroProfesseur =
        tries.isEmpty() ? base.XiProfesseur->NumeroProfesseurNonDesigne() : tries.first();
}

// --- father ---

void TVerificateurServicePereDeService::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Both members are the verdict that Corriger reads: FIdentPere is the father to write, 0 if
    // none was found, and FPereACreer says whether one may be created. They are reset before the
    // first return so that an earlier service's verdict is not reused.
    FPereACreer = false;
    FIdentPere = 0;
    const TBaseViVur &base = *BaseViVur();
    const TXiService &services = *base.XiService;
    const TypeService *s = services.Get(ANumero);
    if (!s) return;
    const TypeService *pere = services.Get(services.NumeroServicePere(ANumero));
    // Finds a service by its full key, with the group and teacher of the tested service, and
    // returns its Ident. The father field holds an Ident, not a service number, so the number
    // found must not be stored in its place.
    const auto identDeCle = [&](TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse) {
        const uint32_t n =
            services.NumeroService(AGenre, AMatiere, AClasse, s->NumeroGroupe, s->NumeroProfesseur);
        return n != 0 ? services.GetExistant(n).Ident : 0;
    };
    const TChaineRessource *faute = nullptr;
    // Parts are settled first, whatever their kind. The father of a part is the service for the
    // whole group, alike in kind, subject, group and teacher but without a class; that is why the
    // search uses class 0. A part that is also a sub-service therefore hangs under the group's
    // sub-service and not under a subject service.
    if (s->EstServicePartie()) {
        const bool bon = pere && pere->GenreService == s->GenreService &&
                         pere->NumeroGroupe == s->NumeroGroupe &&
                         pere->NumeroProfesseur == s->NumeroProfesseur &&
                         pere->NumeroMatiere == s->NumeroMatiere && pere->NumeroClasse == 0;
        if (bon) return;
        faute = &VerificateurService_RS_PereDePartie;
        FIdentPere = identDeCle(s->GenreService, s->NumeroMatiere, 0);
    } else if (!EstServiceEntier(*s)) {
        // Parts have been dealt with above, so what leaves here has neither a class nor a group,
        // and no rule about the father applies to it.
        return;
    } else if (s->EstServiceMatiere()) {
        // A whole subject service is the top of its chain and refers to itself, so the right
        // father is its own Ident and needs no search.
        if (s->IdentServicePere == s->Ident) return;
        faute = &VerificateurService_RS_PereDeServiceEntier;
        FIdentPere = s->Ident;
    } else {
        // A sub-service hangs under the subject service of its own class or group; a father
        // that is a sub-service or a part is a damaged chain, never climbed further.
        const bool bon = pere && pere->EstServiceMatiere() &&
                         pere->NumeroClasse == s->NumeroClasse &&
                         pere->NumeroGroupe == s->NumeroGroupe;
        if (bon) return;
        faute = &VerificateurService_RS_PereDeSousService;
        // The subject service is searched under the mother of the sub-subject. For a sub-service
        // on sub-subject 45, mother 12, class 3 and teacher 8, the key is subject 12, class 3, no
        // group, teacher 8. If nothing answers, a father may be created, but only when the mother
        // subject is known, since it would have no subject otherwise.
        const uint32_t mere = base.XiSousMatiere->NumeroMatiereMere(s->NumeroMatiere);
        FIdentPere = identDeCle(GS_Matiere, mere, s->NumeroClasse);
        FPereACreer = FIdentPere == 0 && mere != 0;
    }
    AErreur = GenerationErreurStandard(TexteEtService(base, *faute, ANumero));
}

void TVerificateurServicePereDeService::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // One attempt is made per service: the stop is set before any work, so it holds on each way
    // out of the method.
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceServiceVerifie> service =
        ServiceDuControle<IServiceServiceVerifie>(*this, KServiceService, AErreur, AOptions);
    if (!service) return;
    TypeService record;
    if (base.XiService->Lire(ANumero, record)) {
        if (FIdentPere == 0 && FPereACreer) {
            // The new father starts as a copy of the sub-service, which gives it the same class,
            // group and teacher; the kind and the subject are then raised to those of a subject
            // service.
            TypeService pere = record;
            pere.GenreService = GS_Matiere;
            pere.NumeroMatiere = base.XiSousMatiere->NumeroMatiereMere(record.NumeroMatiere);
            uint32_t cree = 0;
            service->Creer(pere, TCardinalDynArray{}, cree);
            // The Ident is read back from the table and not taken from the local record. If the
            // created number isn't found there, FIdentPere returns to 0 and the father counts as
            // not found.
            FIdentPere = base.XiService->Existe(cree) ? base.XiService->GetExistant(cree).Ident : 0;
        }
        record.IdentServicePere = FIdentPere;
        service->Modifier(ANumero, record);
        if (FIdentPere > 0) {
            GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurService_RS_PereCorrige),
                                     ANumero);
            return;
        }
    }
    if (base.RequetesServiceNotation->ServiceADesNotes(ANumero)) {
        service->Supprimer(ANumero, false);
        GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurService_RS_PereSuppression),
                                 ANumero);
    } else {
        GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurService_RS_PereNonCorrige),
                                 ANumero);
    }
}

// --- class of a class part ---

void TVerificateurClasseDeServicePartie::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeService *s = base.XiService->Get(ANumero);
    // A part stands for one class of its group, so its class must be among the classes the group
    // is drawn from. With a group made of classes 3 and 5, a part for class 6 is reported.
    if (s && s->EstServicePartie() &&
        !base.RequetesGroupe->ClassesDuGroupe(s->NumeroGroupe).Contains(s->NumeroClasse))
        GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurService_RS_ClasseDePartie),
                                 ANumero);
}

// --- level and meta-subject ---

namespace {

// The level of a class's subject service and its subject's meta-subject; false when either
// is none, since no link can then be made.
bool NiveauEtMetaMatiere(const TBaseViVur &ABase, uint32_t AService, uint32_t &ANiveau,
                         uint32_t &AMetaMatiere) {
    // Class parts pass this test as well when they are subject services, because they carry a
    // class. The two outputs are meaningful only when the result is true: after an early false
    // they haven't been written.
    const TypeService *s = ABase.XiService->Get(AService);
    if (!s || !s->EstServiceMatiere() || s->NumeroClasse == 0) return false;
    ANiveau = ABase.XiClasse->GetNumeroNiveau(s->NumeroClasse);
    AMetaMatiere = ABase.XiMatiere->NumeroMetaMatiere(s->NumeroMatiere);
    return ANiveau != 0 && AMetaMatiere != 0;
}

} // namespace

void TVerificateurExistenceRelationNiveauMetaMatiereDeService::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    uint32_t niveau = 0, meta = 0;
    if (NiveauEtMetaMatiere(base, ANumero, niveau, meta) &&
        base.XiRelationNiveauMetaMatiere->NumeroDeCle(meta, niveau) == 0)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurService_RS_NiveauMetaMatiere), ANumero);
}

void TVerificateurExistenceRelationNiveauMetaMatiereDeService::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    uint32_t niveau = 0, meta = 0;
    // Level and meta-subject are worked out again instead of being kept from the test, so this
    // correction relies on no member. If either has become 0, nothing is written.
    if (!NiveauEtMetaMatiere(*BaseViVur(), ANumero, niveau, meta)) return;
    const TPtr<IServiceRelationNiveauMetaMatiere> service =
        ServiceDuControle<IServiceRelationNiveauMetaMatiere>(*this, KServiceNiveauMeta, AErreur,
                                                             AOptions);
    if (!service) return;
    uint32_t cree = 0;
    service->AffecterNiveauALaMetaMatiere(niveau, meta, cree);
    // The stop is lifted explicitly after the link is made, which leaves the service open to
    // another test; the path without a correction service keeps it set.
    AOptions.SetArret(false);
}

// --- co-teaching ---

void TVerificateurCoEnseignementDeService::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FProfesseurs.Clear();
    FProfesseurSansSousService = false;
    // The flag starts as true, the value that asks for no correction, because the next test can
    // leave before the sub-services are counted.
    FPlusieursProfesseurs = true;
    const TBaseViVur &base = *BaseViVur();
    const TypeService *s = base.XiService->Get(ANumero);
    if (!s || !s->EstServiceMatiere() || !s->EstEnCoEnseignement) return;
    for (const uint32_t sous : base.XiService->SousServices(ANumero))
        FProfesseurs.Add(base.XiService->NumeroProfesseur(sous));
    // Co-teaching needs more than one teacher among the sub-services, and the service's own
    // teacher should be one of them. With sub-service teachers 7 and 9 and a service held by 4,
    // the report says that 4 has no sub-service. With no sub-service at all the count is 0 and the
    // service is reported as having a single teacher.
    FPlusieursProfesseurs = FProfesseurs.Count() > 1;
    FProfesseurSansSousService =
        !FProfesseurs.IsEmpty() && !FProfesseurs.Contains(s->NumeroProfesseur);
    const QString debut =
        TexteVerificateur(VerificateurService_RS_CoEnseignement) + TexteService(base, ANumero);
    // A single teacher is reported ahead of a missing sub-service, so when both are true the text
    // mentions the first alone. Both flags stay set for Corriger, which looks at each of them.
    if (!FPlusieursProfesseurs)
        AErreur = GenerationErreurStandard(
            debut + TexteVerificateur(VerificateurService_RS_MonoEnseignant));
    else if (FProfesseurSansSousService) {
        // The teacher's record may be gone; the message then ends without a name.
        const TypeProfesseur *p = base.XiProfesseur->Get(s->NumeroProfesseur);
        AErreur = GenerationErreurStandard(
            debut + TexteVerificateur(VerificateurService_RS_SousServiceManquant) +
            (p ? p->Nom : QString()));
    }
}

void TVerificateurCoEnseignementDeService::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    const TypeService *s = base.XiService->Get(ANumero);
    if (!s) return;
    // Subject and teacher are copied now because the calls below create and change services, and s
    // points into that table.
    const uint32_t matiere = s->NumeroMatiere, professeur = s->NumeroProfesseur;
    const TPtr<IServiceServiceVerifie> service =
        ServiceDuControle<IServiceServiceVerifie>(*this, KServiceService, AErreur, AOptions);
    if (!service) return;
    if (FProfesseurSansSousService) {
        const TPtr<IServiceSousMatiere> sousMatieres =
            ServiceDuControle<IServiceSousMatiere>(*this, KServiceSousMatiere, AErreur, AOptions);
        if (!sousMatieres) return;
        uint32_t sousMatiere = 0, cree = 0;
        sousMatieres->CreerDeMatiere(matiere, sousMatiere);
        service->CreerSousService(ANumero, sousMatiere, 1.0, false, false, professeur, cree);
    }
    if (!FPlusieursProfesseurs) {
        // When the teacher in charge has no sub-service, the one teacher found in them takes over;
        // otherwise the present one is confirmed. The service then stops being co-taught, so the
        // next test leaves it alone at its first condition.
        service->ModifierProfesseurResponsable(
            ANumero, FProfesseurSansSousService ? FProfesseurs.GetVal(0) : professeur);
        service->ModifierStatutCoEnseignement(ANumero, false);
    }
    AErreur =
        GenerationErreurStandard(TexteVerificateur(VerificateurService_RS_CoEnseignementCorrige) +
                                 TexteService(base, ANumero));
}

// --- class parts of a group service ---

void TVerificateurServicesPartiesDeServiceEnGroupe::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FClasses.Clear();
    const TBaseViVur &base = *BaseViVur();
    const TypeService *s = base.XiService->Get(ANumero);
    if (!s || !EstServiceEnGroupeEntier(*s)) return;
    // The key includes the teacher of the group service, so a part held by someone else doesn't
    // answer for its class. For a group drawn from classes 3 and 5 with a part for 3 alone,
    // FClasses ends as {5}.
    for (const uint32_t classe : base.RequetesGroupe->ClassesDuGroupe(s->NumeroGroupe))
        if (base.XiService->NumeroService(s->GenreService, s->NumeroMatiere, classe,
                                          s->NumeroGroupe, s->NumeroProfesseur) == 0)
            FClasses.Add(classe);
    if (!FClasses.IsEmpty())
        AErreur = GenerationErreurStandard(
            TexteEtService(base, VerificateurService_RS_PartieManquante, ANumero));
}

void TVerificateurServicesPartiesDeServiceEnGroupe::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    if (FClasses.IsEmpty()) return;
    const TPtr<IServiceServiceVerifie> service =
        ServiceDuControle<IServiceServiceVerifie>(*this, KServiceService, AErreur, AOptions);
    if (!service) return;
    // Each class is tried on its own, so a refusal for one doesn't keep the others from getting
    // their part. Every success replaces AErreur, which makes the final report name the last part
    // created; if all are refused it stays null.
    for (const uint32_t classe : FClasses) {
        uint32_t cree = 0;
        try {
            service->CreerServicePartieGroupePourClasse(ANumero, classe, cree);
        } catch (const std::exception &) {
            continue;
        }
        AErreur = GenerationErreurStandard(
            TexteEtService(*BaseViVur(), VerificateurService_RS_PartieCreee, cree));
    }
}

// --- sub-subject of a sub-service ---

void TVerificateurMatiereMereDeSousService::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FMatierePere = 0;
    const TBaseViVur &base = *BaseViVur();
    const TypeService *s = base.XiService->Get(ANumero);
    if (!s || s->EstServiceMatiere()) return;
    // The sub-subject's mother must be the subject taught by the father service. If the father
    // teaches 12 and the sub-subject belongs to 9, the fault is reported and 12 stays in
    // FMatierePere as the target of the correction.
    FMatierePere = base.XiService->NumeroMatiereReelle(base.XiService->NumeroServicePere(ANumero));
    if (FMatierePere != base.XiSousMatiere->NumeroMatiereMere(s->NumeroMatiere))
        AErreur = GenerationErreurStandard(
            TexteEtService(base, VerificateurService_RS_SousMatiere, ANumero));
}

void TVerificateurMatiereMereDeSousService::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    const TypeService *s = base.XiService->Get(ANumero);
    const TypeSousMatiere *sm = s ? base.XiSousMatiere->Get(s->NumeroMatiere) : nullptr;
    if (!sm) return;
    // The label is copied because creating a sub-subject below adds to the table sm points into.
    const QString libelle = sm->Libelle;
    const TPtr<IServiceServiceVerifie> service =
        ServiceDuControle<IServiceServiceVerifie>(*this, KServiceService, AErreur, AOptions);
    if (!service) return;
    // Without a father's subject there is no sub-subject to move to.
    uint32_t trouvee =
        FMatierePere != 0 ? base.XiSousMatiere->NumeroSousMatiere(FMatierePere, libelle) : 0;
    // The move prefers a sub-subject of the same label already under the father's subject: for
    // "Oral" under subject 9 with a father teaching 12, an "Oral" under 12 is taken, and one is
    // created if there is none. This keeps the label users see and avoids duplicates.
    if (trouvee == 0 && FMatierePere != 0) {
        const TPtr<IServiceSousMatiere> sousMatieres =
            ServiceDuControle<IServiceSousMatiere>(*this, KServiceSousMatiere, AErreur, AOptions);
        if (!sousMatieres) return;
        sousMatieres->Creer(FMatierePere, libelle, trouvee);
    }
    // A successful change leaves AErreur null, so the text is reported only when no sub-subject
    // could be found or created.
    if (trouvee != 0)
        service->ModifierMatiere(ANumero, 0, trouvee);
    else
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurService_RS_SousMatiereNonCorrigee), ANumero);
}

// --- teacher of the class parts ---

void TVerificateurProfesseurServicesPartiesDeServiceEnGroupe::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeService *s = base.XiService->Get(ANumero);
    if (!s) return;
    // Every part is meant to share the teacher of its group service, which is also what the father
    // check demands of a part. The message names the group service and not the part, so several
    // differing parts give the same single report.
    for (const uint32_t fils : base.XiService->ServicesParties(ANumero))
        if (base.XiService->NumeroProfesseur(fils) != s->NumeroProfesseur)
            AErreur = GenerationErreurStandard(
                TexteVerificateur(VerificateurService_RS_ProfesseurDePartie) +
                TexteService(base, ANumero));
}

void TVerificateurProfesseurServicesPartiesDeServiceEnGroupe::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    const TypeService *s = base.XiService->Get(ANumero);
    // Tester accepts any service that has parts, but the teacher is copied down only from a
    // service for a whole group.
    if (!s || !EstServiceEnGroupeEntier(*s)) return;
    const uint32_t professeur = s->NumeroProfesseur;
    TPtr<IServiceServiceVerifie> service;
    for (const uint32_t fils : base.XiService->ServicesParties(ANumero)) {
        TypeService partie;
        if (!base.XiService->Lire(fils, partie) || partie.NumeroProfesseur == professeur) continue;
        // The service is fetched at the first part that really differs, so a group whose parts
        // already agree raises no error about a missing service. It is then reused for the parts
        // that follow.
        if (!service) {
            service = ServiceDuControle<IServiceServiceVerifie>(*this, KServiceService, AErreur,
                                                                AOptions);
            if (!service) return;
        }
        // The whole record was read into a local copy, so Modifier receives the part's other
        // fields unchanged.
        partie.NumeroProfesseur = professeur;
        service->Modifier(fils, partie);
    }
}

// --- grading periods of sub-services ---

void TVerificateurPeriodeNotationDeSousService::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Both lists are filled here and consumed by Corriger: FACreer holds full rows to create,
    // FAActiver the numbers of existing rows to switch on.
    FACreer.clear();
    FAActiver.Clear();
    const TBaseViVur &base = *BaseViVur();
    const TXiRelationPeriodeNotationService &periodes = *base.XiRelationPeriodeNotationService;
    const TypeService *s = base.XiService->Get(ANumero);
    if (!s) return;
    if (!s->EstServiceMatiere()) {
        // A lost top is the father check's to report.
        const uint32_t racine = ServiceRacineVerifie(base, ANumero);
        if (racine == 0) return;
        for (const uint32_t r : periodes.RelationsDeService(ANumero)) {
            const TypeRelationPeriodeNotationService &relation = periodes.GetExistant(r);
            // A sub-service may not have a period its root lacks, nor be active where its root is
            // not. If its row for period 3 is active and the root's row 40 for that period is
            // inactive, 40 joins FAActiver: it is the root that gets repaired, not the
            // sub-service.
            const uint32_t chezRacine =
                periodes.RelationDePeriodeEtService(relation.NumeroPeriodeNotation, racine);
            if (chezRacine == 0) {
                // The root's missing row is modelled on the sub-service's, with the service number
                // alone replaced. The test ends at the first such gap, so FACreer holds at most
                // one row, together with any activations noted before it.
                TypeRelationPeriodeNotationService copie = relation;
                copie.NumeroService = racine;
                FACreer.append(copie);
                AErreur = GenerationErreurStandard(
                    TexteVerificateur(VerificateurService_RS_PeriodeErronee));
                return;
            }
            if (relation.PeriodeActive && !periodes.GetExistant(chezRacine).PeriodeActive) {
                FAActiver.Add(chezRacine);
                AErreur = GenerationErreurStandard(
                    TexteVerificateur(VerificateurService_RS_PeriodeActiveDifferente));
            }
        }
    } else if (s->EstEnCoEnseignement) {
        // For co-teaching the rule runs the other way: a period active on the service must be
        // active on its sub-services. A sub-service without a row for the period is passed over,
        // and so are the periods the service itself has inactive.
        const TypeEnsembleCardinal sousServices = base.XiService->SousServices(ANumero);
        for (const uint32_t r : periodes.RelationsDeService(ANumero)) {
            const TypeRelationPeriodeNotationService &relation = periodes.GetExistant(r);
            if (!relation.PeriodeActive) continue;
            for (const uint32_t sous : sousServices) {
                const uint32_t chezSous =
                    periodes.RelationDePeriodeEtService(relation.NumeroPeriodeNotation, sous);
                if (chezSous != 0 && !periodes.GetExistant(chezSous).PeriodeActive)
                    FAActiver.Add(chezSous);
            }
        }
        if (!FAActiver.IsEmpty())
            AErreur = GenerationErreurStandard(
                TexteVerificateur(VerificateurService_RS_PeriodesCoEnseignement));
    }
}

void TVerificateurPeriodeNotationDeSousService::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    if (FACreer.isEmpty() && FAActiver.IsEmpty()) return;
    const TPtr<IServiceRelationPeriodeNotationService> service =
        ServiceDuControle<IServiceRelationPeriodeNotationService>(*this, KServicePeriodes, AErreur,
                                                                  AOptions);
    if (!service) return;
    // Successes and refusals are counted apart, since a refused row doesn't stop the rest and the
    // report gives both totals.
    int64_t creees = 0, nonCreees = 0, activees = 0, nonActivees = 0;
    for (TypeRelationPeriodeNotationService relation : FACreer) {
        try {
            uint32_t cree = 0;
            service->CreerSurModele(relation, cree);
            ++creees;
        } catch (const std::exception &) {
            ++nonCreees;
        }
    }
    for (const uint32_t r : FAActiver) {
        try {
            service->ModifierPeriodeActive(r, true);
            ++activees;
        } catch (const std::exception &) {
            ++nonActivees;
        }
    }
    // Each sentence takes the text so far as its first argument, so the parts add up in a fixed
    // order. One creation and two activations give "Créations de 1 RelationPeriodeNotation.
    // Activations de 2 période(s) de notation(s). ". With all four counts at 0 no report is made.
    QString texte;
    if (creees > 0) texte = Format(TexteVerificateur(VerificateurService_RS_Creations), creees);
    if (nonCreees > 0)
        texte = Format(TexteVerificateur(VerificateurService_RS_NonCreations), texte, nonCreees);
    if (activees > 0)
        texte = Format(TexteVerificateur(VerificateurService_RS_Activations), texte, activees);
    if (nonActivees > 0)
        texte =
            Format(TexteVerificateur(VerificateurService_RS_NonActivations), texte, nonActivees);
    if (!texte.isEmpty()) GenerationErreurStandard(AErreur, texte, ANumero);
}

// --- attached service ---

void TVerificateurServiceDeRattachement::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiService &services = *BaseViVur()->XiService;
    const TypeService *s = services.Get(ANumero);
    if (!s || s->IdentServiceRattachement == 0) return;
    const TChaineRessource *faute = nullptr;
    // An attached service is allowed on a class part that is a subject service, and it must itself
    // be a subject service without a group. The first broken rule gives the text. An Ident that
    // leads to no service raises nothing here, because the field is also declared among the
    // reference correctors.
    if (!s->EstServiceMatiere())
        faute = &VerificateurService_RS_RattachementSousService;
    else if (!s->EstServicePartie())
        faute = &VerificateurService_RS_RattachementHorsPartie;
    else if (const TypeService *r = services.Get(services.NumeroServiceRattachement(ANumero))) {
        if (r->NumeroGroupe != 0)
            faute = &VerificateurService_RS_RattacheEnGroupe;
        else if (!r->EstServiceMatiere())
            faute = &VerificateurService_RS_RattacheSousService;
    }
    if (faute) GenerationErreurStandard(AErreur, TexteVerificateur(*faute), ANumero);
}

void TVerificateurServiceDeRattachement::CorrigerArticle(void *ARecord) {
    // One remedy serves the four faults: with 0 in the field, Tester leaves at its first
    // condition.
    static_cast<TypeService *>(ARecord)->IdentServiceRattachement = 0;
}

// --- teacher and meta-subject ---

void TVerificateurRelationProfMetaMatiereDeService::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FNiveaux.Clear();
    FMetaMatiere = FProfesseur = 0;
    const TBaseViVur &base = *BaseViVur();
    const TXiService &services = *base.XiService;
    const TypeService *s = services.Get(ANumero);
    if (!s || s->NumeroProfesseur == 0) return;
    // The link between teacher and meta-subject is demanded only once marks exist, on the service
    // or on one of its sub-services. The loop stops at the first one that has some, which spares
    // further queries.
    bool noteS = base.RequetesServiceNotation->ServiceADesNotes(ANumero);
    for (const uint32_t sous : services.SousServices(ANumero)) {
        if (noteS) break;
        noteS = base.RequetesServiceNotation->ServiceADesNotes(sous);
    }
    if (!noteS) return;
    const uint32_t meta = base.XiMatiere->NumeroMetaMatiere(services.NumeroMatiereReelle(*s));
    if (meta == 0) return;
    // One service can cover several levels, for instance a group drawn from different classes, and
    // each needs its own link. With levels 2 and 3 and a link for 2 alone, FNiveaux ends as {3}.
    // Level 0 means none and is ignored.
    for (const uint32_t niveau : base.RequetesServiceNotation->NiveauxDuService(ANumero))
        if (niveau != 0 &&
            base.XiRelationProfMetaMatiere->NumeroDeCle(meta, niveau, s->NumeroProfesseur) == 0)
            FNiveaux.Add(niveau);
    if (FNiveaux.IsEmpty()) return;
    // The meta-subject and the teacher are stored only when a level is missing, so they are
    // non-zero whenever FNiveaux has something in it.
    FMetaMatiere = meta;
    FProfesseur = s->NumeroProfesseur;
    GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurService_RS_ProfMetaMatiere),
                             ANumero);
}

void TVerificateurRelationProfMetaMatiereDeService::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    if (FNiveaux.IsEmpty()) return;
    const TPtr<IServiceRelationProfMetaMatiere> service =
        ServiceDuControle<IServiceRelationProfMetaMatiere>(*this, KServiceProfMeta, AErreur,
                                                           AOptions);
    if (!service) return;
    int64_t creees = 0;
    for (const uint32_t niveau : FNiveaux) {
        try {
            uint32_t cree = 0;
            // The teacher comes first here, whereas NumeroDeCle in the test takes meta-subject,
            // level, teacher. A refused link is left out of the count, and the remaining levels
            // are still tried.
            service->Creer(FProfesseur, FMetaMatiere, niveau, cree);
            ++creees;
        } catch (const std::exception &) {}
    }
    if (creees > 0)
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateurService_RS_ProfMetaMatiereCreees), creees),
            ANumero);
}

// --- missing period rows ---

void TVerificateurServicePeriodeNotationManquante::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FPeriodes.Clear();
    const TBaseViVur &base = *BaseViVur();
    const TXiRelationPeriodeNotationService &periodes = *base.XiRelationPeriodeNotationService;
    const TypeService *s = base.XiService->Get(ANumero);
    // Class parts are left out because their marks are read through the rows of their group
    // service, which is tested in its own right.
    if (!s || s->EstServicePartie()) return;
    // Period 0 is the year row, expected of a subject service but not of a sub-service; the
    // grading periods are expected of both. With periods 1, 2 and 3 in the base and rows for 1 and
    // 2 alone, a subject service gets {0, 3} and a sub-service {3}.
    if (s->EstServiceMatiere() && periodes.RelationDePeriodeEtService(0, ANumero) == 0)
        FPeriodes.Add(0);
    for (const uint32_t p : base.XiPeriodeNotation->TousLesNumeros())
        if (periodes.RelationDePeriodeEtService(p, ANumero) == 0) FPeriodes.Add(p);
    if (!FPeriodes.IsEmpty())
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurService_RS_PeriodesManquantes), ANumero);
}

void TVerificateurServicePeriodeNotationManquante::Corriger(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeService *s = base.XiService->Get(ANumero);
    if (!s || FPeriodes.IsEmpty()) return;
    // The kind is read before any row is created, and decides below where a new row takes its
    // settings from.
    const bool sousService = !s->EstServiceMatiere();
    const TPtr<IServiceRelationPeriodeNotationService> service =
        ServiceDuControle<IServiceRelationPeriodeNotationService>(*this, KServicePeriodes, AErreur,
                                                                  AOptions);
    if (!service) return;
    const TRequetesServiceNotation &notation = *base.RequetesServiceNotation;
    const TXiRelationPeriodeNotationService &periodes = *base.XiRelationPeriodeNotationService;
    int64_t creees = 0;
    // The year row is taken out of the set and created apart: the closing and activation rules of
    // the loop are about real grading periods, and period 0 must not reach them.
    if (FPeriodes.Remove(0)) {
        uint32_t cree = 0;
        service->Creer(0, ANumero, cree);
        ++creees;
    }
    const uint32_t pere = base.XiService->NumeroServicePere(ANumero);
    for (const uint32_t p : FPeriodes) {
        // Whether the period is closed is asked before its row exists, so the answer can't depend
        // on the row about to be made.
        const bool close = notation.EstPeriodeCloturee(p, ANumero, true);
        uint32_t cree = 0;
        service->Creer(p, ANumero, cree);
        // A number still at 0 means that no row was made, so there is nothing to set up or to
        // count.
        if (cree == 0) continue;
        ++creees;
        if (sousService) {
            // A sub-service's row is active only if the period is open and the father has it
            // active, which keeps to the rule of the sub-service period check. For an open period
            // that is inactive on the father, the new row is created inactive.
            service->ModifierPeriodeActive(cree,
                                           !close && notation.EstPeriodeActiveDuService(p, pere));
            // The setting on marks above 10 follows the father's row for the same period, and is
            // false when the father has none.
            const TypeRelationPeriodeNotationService *chezPere =
                periodes.Get(periodes.RelationDePeriodeEtService(p, pere));
            service->ModifierUniquementNotesSupA10(cree,
                                                   chezPere && chezPere->UniquementNotesSupA10);
        } else {
            // A subject service depends on no father for this, so an open period is made active
            // and a closed one inactive.
            service->ModifierPeriodeActive(cree, !close);
        }
    }
    if (creees > 0)
        GenerationErreurStandard(
            AErreur, Format(TexteVerificateur(VerificateurService_RS_PeriodesCreees), creees),
            ANumero);
}
