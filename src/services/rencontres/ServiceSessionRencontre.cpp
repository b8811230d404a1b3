#include "services/rencontres/ServiceSessionRencontre.h"

#include "services/contrats/ServicesRelationsRencontre.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ServiceRencontre.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/agenda/RelationClasseSessionRencontre.h"
#include "school/agenda/RelationSessionRencontreProfSalle.h"
#include "school/agenda/Rencontre.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"

#include "data/base/ServicesBase.h"

#include "core/dates/Calendrier.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>

void TServiceSessionRencontre::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *sessions = base.XiSessionRencontre;
    const auto info = InfoServiceInvocableAuto<IServiceSessionRencontre>();
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ASessionRencontre"),
                                         ::Creer<TSerialisateurParametreArticle>(sessions));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", sessions);
    LierNumerosArticle(*info,
                       {"ModifierLibelle",
                        "ModifierJour",
                        "ModifierDebut",
                        "ModifierDuree",
                        "ModifierPeriodeCalendrier",
                        "ModifierDureeRencontre",
                        "ModifierDureeInterRencontresProfesseurs",
                        "ModifierDureeInterRencontresResponsables",
                        "ModifierDoublerDureeRencontreParDefaut",
                        "ModifierDoublerDureeRencontrePPx",
                        "ModifierAvecCoursExceptionnels",
                        "ModifierAvecCoursGAEV",
                        "ModifierSansProfesseurAbsent",
                        "ModifierIntegrerElevesRattaches",
                        "ModifierChoixMatiereRencontre",
                        "ModifierChoixClasseRencontre",
                        "ModifierVoeuDefautProfesseurs",
                        "ModifierVoeuDefautResponsables",
                        "ModifierPublicationDesiderata",
                        "ModifierPublicationPlanning",
                        "ModifierDebutPublicationDesiderata",
                        "ModifierFinPublicationDesiderata",
                        "ModifierDebutPublicationPlanning",
                        "Supprimer"},
                       "ANumeroSessionRencontre", sessions);
    LierNumerosArticle(*info, {"ModifierPeriodeCalendrierTableau", "SupprimerTableau"},
                       "ATableauSessionsRencontre.Elements", sessions);
    LierNumerosArticle(*info,
                       {"Creer", "ModifierPeriodeCalendrier", "ModifierPeriodeCalendrierTableau"},
                       "ANumeroPeriodeCalendrier", base.XiPeriodeCalendrier);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

template <class F>
void TServiceSessionRencontre::Modifier(uint32_t ANumeroSessionRencontre, F AChanger) {
    ModifierArticle(*BaseViVur()->XiSessionRencontre, ANumeroSessionRencontre, AChanger);
}

TDateTime TServiceSessionRencontre::DebutPublication(TDateTime AJour, TDateTime APremiereDate,
                                                     TDateTime ADerniereDate) {
    const TDateTime moisAvant = TMethodesCalendrier::AjouterMois(AJour, -1);
    return std::min(std::max(moisAvant, APremiereDate), ADerniereDate);
}

void TServiceSessionRencontre::CreerSurModele(TypeSessionRencontre &ASessionRencontre,
                                              uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiSessionRencontre->Creer(ASessionRencontre);
}

void TServiceSessionRencontre::Creer(
    const QString &ALibelle, const TDateTime &AJour, uint32_t ADebutSession, uint32_t ADuree,
    uint32_t ADureeRencontre, uint32_t ANumeroPeriodeCalendrier, bool AAvecCoursExceptionnels,
    bool AAvecCoursGAEV, bool ASansProfesseurAbsent, bool AIntegrerElevesRattaches,
    bool ADoublerDureeRencontreParDefaut, bool ADoublerDureeRencontrePPx,
    TypeGenreChoixMatiereRencontre AChoixMatiereRencontre,
    TypeGenreChoixClasseRencontre AChoixClasseRencontre, TypeVoeuRencontre AVoeuDefautProfesseurs,
    TypeVoeuRencontre AVoeuDefautResponsables, uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    TypeSessionRencontre s;
    base.XiSessionRencontre->ValeursParDefautDe(s);
    s.Libelle = ALibelle;
    s.Jour = AJour;
    s.DebutSession = ADebutSession;
    s.Duree = ADuree;
    s.DureeRencontreParDefaut = ADureeRencontre;
    s.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
    s.AvecCoursExceptionnels = AAvecCoursExceptionnels;
    s.AvecCoursGAEV = AAvecCoursGAEV;
    s.SansProfesseurAbsent = ASansProfesseurAbsent;
    s.IntegrerElevesRattaches = AIntegrerElevesRattaches;
    s.DoublerDureeRencontreParDefaut = ADoublerDureeRencontreParDefaut;
    s.DoublerDureeRencontrePPx = ADoublerDureeRencontrePPx;
    s.ChoixMatiereRencontre = AChoixMatiereRencontre;
    s.ChoixClasseRencontre = AChoixClasseRencontre;
    s.VoeuDefautProfesseurs = AVoeuDefautProfesseurs;
    s.VoeuDefautResponsables = AVoeuDefautResponsables;
    s.PublicationDesiderata = false;
    s.PublicationPlanning = false;
    s.DebutPublicationDesiderata = DebutPublication(AJour, base.ParametresAnnee->GetPremiereDate(),
                                                    base.ParametresAnnee->GetDerniereDate());
    s.FinPublicationDesiderata = AJour;
    s.DebutPublicationPlanning = s.DebutPublicationDesiderata;
    ANumeroCree = base.XiSessionRencontre->Creer(s);
}

void TServiceSessionRencontre::ModifierLibelle(uint32_t ANumeroSessionRencontre,
                                               const QString &ALibelle) {
    Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre &S) { S.Libelle = ALibelle; });
}

void TServiceSessionRencontre::ModifierJour(uint32_t ANumeroSessionRencontre,
                                            const TDateTime &AJour) {
    Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre &S) { S.Jour = AJour; });
}

void TServiceSessionRencontre::ModifierDebut(uint32_t ANumeroSessionRencontre,
                                             uint32_t ADebutSession) {
    Modifier(ANumeroSessionRencontre,
             [&](TypeSessionRencontre &S) { S.DebutSession = ADebutSession; });
}

void TServiceSessionRencontre::ModifierDuree(uint32_t ANumeroSessionRencontre, uint32_t ADuree) {
    Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre &S) { S.Duree = ADuree; });
}

void TServiceSessionRencontre::ModifierPeriodeCalendrier(uint32_t ANumeroSessionRencontre,
                                                         uint32_t ANumeroPeriodeCalendrier) {
    BaseViVur()->XiPeriodeCalendrier->VerifierExistence(ANumeroPeriodeCalendrier);
    Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre &S) {
        S.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
    });
}

TPtr<IResultat> TServiceSessionRencontre::ModifierPeriodeCalendrierTableau(
    std::span<const uint32_t> ATableauSessionsRencontre, uint32_t ANumeroPeriodeCalendrier,
    TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t N) { ModifierPeriodeCalendrier(N, ANumeroPeriodeCalendrier); },
        ATableauSessionsRencontre, AOption, CreerResultatModificationTableauPartielle(false),
        BaseViVur()->XiSessionRencontre, false);
}

void TServiceSessionRencontre::ModifierDureeRencontre(uint32_t ANumeroSessionRencontre,
                                                      uint32_t ADuree) {
    Modifier(ANumeroSessionRencontre,
             [&](TypeSessionRencontre &S) { S.DureeRencontreParDefaut = ADuree; });
}

void TServiceSessionRencontre::ModifierDureeInterRencontresProfesseurs(
    uint32_t ANumeroSessionRencontre, uint32_t ADureeInterRencontresProfesseurs) {
    Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre &S) {
        S.DureeInterRencontresProfesseurs = ADureeInterRencontresProfesseurs;
    });
}

void TServiceSessionRencontre::ModifierDureeInterRencontresResponsables(
    uint32_t ANumeroSessionRencontre, uint32_t ADureeInterRencontresResponsables) {
    Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre &S) {
        S.DureeInterRencontresResponsables = ADureeInterRencontresResponsables;
    });
}

void TServiceSessionRencontre::ModifierDoublerDureeRencontreParDefaut(
    uint32_t ANumeroSessionRencontre, bool ADoublerDureeRencontreParDefaut) {
    Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre &S) {
        S.DoublerDureeRencontreParDefaut = ADoublerDureeRencontreParDefaut;
    });
}

void TServiceSessionRencontre::ModifierDoublerDureeRencontrePPx(uint32_t ANumeroSessionRencontre,
                                                                bool ADoublerDureeRencontrePPx) {
    Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre &S) {
        S.DoublerDureeRencontrePPx = ADoublerDureeRencontrePPx;
    });
}

void TServiceSessionRencontre::ModifierAvecCoursExceptionnels(uint32_t ANumeroSessionRencontre,
                                                              bool AAvecCoursExceptionnels) {
    Modifier(ANumeroSessionRencontre,
             [&](TypeSessionRencontre &S) { S.AvecCoursExceptionnels = AAvecCoursExceptionnels; });
}

void TServiceSessionRencontre::ModifierAvecCoursGAEV(uint32_t ANumeroSessionRencontre,
                                                     bool AAvecCoursGAEV) {
    Modifier(ANumeroSessionRencontre,
             [&](TypeSessionRencontre &S) { S.AvecCoursGAEV = AAvecCoursGAEV; });
}

void TServiceSessionRencontre::ModifierSansProfesseurAbsent(uint32_t ANumeroSessionRencontre,
                                                            bool ASansProfesseurAbsent) {
    Modifier(ANumeroSessionRencontre,
             [&](TypeSessionRencontre &S) { S.SansProfesseurAbsent = ASansProfesseurAbsent; });
}

void TServiceSessionRencontre::ModifierIntegrerElevesRattaches(uint32_t ANumeroSessionRencontre,
                                                               bool AIntegrerElevesRattaches) {
    Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre &S) {
        S.IntegrerElevesRattaches = AIntegrerElevesRattaches;
    });
}

void TServiceSessionRencontre::ModifierChoixMatiereRencontre(
    uint32_t ANumeroSessionRencontre, TypeGenreChoixMatiereRencontre AChoixMatiereRencontre) {
    Modifier(ANumeroSessionRencontre,
             [&](TypeSessionRencontre &S) { S.ChoixMatiereRencontre = AChoixMatiereRencontre; });
}

void TServiceSessionRencontre::ModifierChoixClasseRencontre(
    uint32_t ANumeroSessionRencontre, TypeGenreChoixClasseRencontre AChoixClasseRencontre) {
    Modifier(ANumeroSessionRencontre,
             [&](TypeSessionRencontre &S) { S.ChoixClasseRencontre = AChoixClasseRencontre; });
}

void TServiceSessionRencontre::ModifierVoeuDefautProfesseurs(
    uint32_t ANumeroSessionRencontre, TypeVoeuRencontre AVoeuDefautProfesseurs) {
    Modifier(ANumeroSessionRencontre,
             [&](TypeSessionRencontre &S) { S.VoeuDefautProfesseurs = AVoeuDefautProfesseurs; });
}

void TServiceSessionRencontre::ModifierVoeuDefautResponsables(
    uint32_t ANumeroSessionRencontre, TypeVoeuRencontre AVoeuDefautResponsables) {
    Modifier(ANumeroSessionRencontre,
             [&](TypeSessionRencontre &S) { S.VoeuDefautResponsables = AVoeuDefautResponsables; });
}

void TServiceSessionRencontre::ModifierPublicationDesiderata(uint32_t ANumeroSessionRencontre,
                                                             bool APublicationDesiderata) {
    Modifier(ANumeroSessionRencontre,
             [&](TypeSessionRencontre &S) { S.PublicationDesiderata = APublicationDesiderata; });
}

void TServiceSessionRencontre::ModifierPublicationPlanning(uint32_t ANumeroSessionRencontre,
                                                           bool APublicationPlanning) {
    Modifier(ANumeroSessionRencontre,
             [&](TypeSessionRencontre &S) { S.PublicationPlanning = APublicationPlanning; });
}

void TServiceSessionRencontre::ModifierDebutPublicationDesiderata(
    uint32_t ANumeroSessionRencontre, const TDateTime &ADebutPublicationDesiderata) {
    Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre &S) {
        S.DebutPublicationDesiderata = ADebutPublicationDesiderata;
    });
}

void TServiceSessionRencontre::ModifierFinPublicationDesiderata(
    uint32_t ANumeroSessionRencontre, const TDateTime &AFinPublicationDesiderata) {
    Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre &S) {
        S.FinPublicationDesiderata = AFinPublicationDesiderata;
    });
}

void TServiceSessionRencontre::ModifierDebutPublicationPlanning(
    uint32_t ANumeroSessionRencontre, const TDateTime &ADebutPublicationPlanning) {
    Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre &S) {
        S.DebutPublicationPlanning = ADebutPublicationPlanning;
    });
}

void TServiceSessionRencontre::Supprimer(uint32_t ANumeroSessionRencontre) {
    TBaseViVur &base = *BaseViVur();
    base.XiSessionRencontre->VerifierExistence(ANumeroSessionRencontre);
    TGardeTransaction transaction(OuvrirTransaction());
    const auto disponibilites = DonnerService<IServiceDisponibiliteRencontre>(base);
    const TXiDisponibiliteRencontre &d = *base.XiDisponibiliteRencontre;
    // The results are not looked at: under OOT_AnnulerSiErreur a failure raises.
    const auto supprimer = [](const auto &AService, const TCardinalDynArray &ANumeros) {
        if (!ANumeros.isEmpty()) AService->SupprimerTableau(ANumeros, OOT_AnnulerSiErreur);
    };
    supprimer(disponibilites, d.DisponibilitesDeSession(ANumeroSessionRencontre));
    supprimer(disponibilites, d.DisponibilitesDeElement(ANumeroSessionRencontre, GR_Session));
    supprimer(DonnerService<IServiceRencontreDirect>(base),
              base.XiRencontre->RencontresDeSession(ANumeroSessionRencontre));
    supprimer(DonnerService<IServiceRelationClasseSessionRencontre>(base),
              base.XiRelationClasseSessionRencontre->RelationsDeSession(ANumeroSessionRencontre));
    supprimer(
        DonnerService<IServiceRelationSessionRencontreProfSalle>(base),
        base.XiRelationSessionRencontreProfSalle->RelationsDeSession(ANumeroSessionRencontre));
    base.XiSessionRencontre->Supprimer(TCardinalDynArray{ANumeroSessionRencontre});
    transaction.Valider();
}

TPtr<IResultat>
TServiceSessionRencontre::SupprimerTableau(std::span<const uint32_t> ATableauSessionsRencontre,
                                           TypeOptionOperationTableau AOption) {
    return AppliquerSurTableau(
        [this](std::span<const uint32_t> ATableau) {
            for (const uint32_t n : ATableau) Supprimer(n);
        },
        ATableauSessionsRencontre, AOption, BaseViVur()->XiSessionRencontre);
}
