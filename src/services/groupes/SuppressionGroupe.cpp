#include "services/groupes/ServiceGroupe.h"
#include "services/groupes/ServiceRelationGroupeComposante.h"

#include "services/contrats/ServiceEntiteSync.h"
#include "services/contrats/ServiceIdSourceIdentifiant.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/cours/DetachementRessourceCours.h"
#include "services/socle/ResultatBase.h"
#include "services/suppression/SuppressionGroupes.h"

#include "calc/contrats/RefusSuppressionRessources.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/RelationDetachementCDTRessource.h"
#include "school/classes/Groupe.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/Service.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/synchro/ComposanteEntiteSync.h"
#include "school/synchro/IdSourceIdentifiant.h"

#include "data/base/ServicesBase.h"
#include "data/tables/references/Referencement.h"

#include "core/socle/ChaineRessource.h"

#include <QDate>
#include <QRegularExpression>

TAV_RESSOURCE(ServiceVuz_Groupe, RS_SuppressionAvecNotes,
              "Suppression d'un groupe avec des notes, appréciations ou évaluations")
TAV_RESSOURCE(ServiceVuz_Groupe, RS_SuppressionNonAncien,
              "Suppression d'un groupe non concidéré comme historique")

using G = TypeGenreRessource;

namespace {

// The six kinds of teaching courses: a name-only deletion never looks at them.
constexpr TypesDonneesSuppressionRessources CoursDuNom = DonneesCoursEnseignement;
// The course kinds a full deletion always gathers, whatever blocks.
constexpr TypesDonneesSuppressionRessources CoursASupprimer{
    DBSC_CoursNormalASupprimer, DBSC_SubstitutASupprimer, DBSC_HistoriqueASupprimer,
    DBSC_ConseilDeClasseASupprimer};

// The services of the group tied to no class, less those whose ancestor is among them: the
// ancestor's deletion takes its descendants.
TCardinalDynArray ServicesRacinesDuGroupe(const TBaseViVur &ABase, uint32_t AGroupe,
                                          uint32_t AClasse) {
    TXiService &services = *ABase.XiService;
    TCardinalDynArray liste;
    for (uint32_t s : services.ServicesDuGroupe(AGroupe, true))
        if (services.GetExistant(s).NumeroClasse == AClasse && !liste.contains(s)) liste.append(s);
    QSet<uint32_t> idents;
    for (uint32_t s : liste) idents.insert(services.GetExistant(s).Ident);
    TCardinalDynArray racines;
    for (uint32_t s : liste) {
        // A root service names itself as its parent.
        bool descendant = false;
        QSet<uint32_t> vus{services.GetExistant(s).Ident};
        for (uint32_t pere = services.GetExistant(s).IdentServicePere; !vus.contains(pere);) {
            if (idents.contains(pere)) {
                descendant = true;
                break;
            }
            vus.insert(pere);
            const uint32_t n = services.NumeroDeIdent(pere);
            if (n == 0) break;
            pere = services.GetExistant(n).IdentServicePere;
        }
        if (!descendant) racines.append(s);
    }
    return racines;
}

} // namespace

QString TServiceGroupe::NomDuGroupeCourant(const QString &ANom) {
    // The date must be a real day of the calendar: 31/06 is none, 29/02 only in a leap year.
    static const QRegularExpression date(QStringLiteral("_(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch m = date.match(ANom);
    if (!m.hasMatch() || m.capturedStart() == 0) return QString();
    const int annee = m.captured(3).toInt();
    if (annee < 1900 || !QDate(annee, m.captured(2).toInt(), m.captured(1).toInt()).isValid())
        return QString();
    return ANom.left(m.capturedStart());
}

void TServiceGroupe::RetirerGroupe(uint32_t AGroupe, bool ANomSeulement,
                                   std::span<const uint32_t> ANormaux,
                                   std::span<const uint32_t> ASubstituts,
                                   std::span<const uint32_t> AHistoriques) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleSupprimable(b.XiGroupe, AGroupe);
    TGardeTransaction transaction(b);
    TypeOptionsModifRessource options{cAussiDomaineCloture};
    TypeOptionsModifRessourceSubstitut optionsSubstitut;
    if (ANomSeulement) {
        options.Inclure(cSansGererComposantes);
        optionsSubstitut.Inclure(cSansGererComposantesSubstitut);
    }
    {
        const TPtr<IServiceParametresConfiguration> configuration =
            DonnerService<IServiceParametresConfiguration>(b);
        const TPtr<IServiceSubstitut> substitution = DonnerService<IServiceSubstitut>(b);
        const TypeDomaine verrous(b.ParametresConfiguration->GetDomaineVerrouCycles().Valeur);
        configuration->ModifierDomaineVerrouillageCycles(TypeDomaine());
        substitution->VerrouillerMajAnnulationsPourFairePlace();
        // Both come back also when the removal from the courses raises.
        struct TRestitution {
            const TPtr<IServiceParametresConfiguration> &C;
            const TPtr<IServiceSubstitut> &S;
            TypeDomaine V;
            ~TRestitution() {
                try {
                    S->DeverrouillerMajAnnulationsPourFairePlace();
                    C->ModifierDomaineVerrouillageCycles(V);
                } catch (...) {}
            }
        } restitution{configuration, substitution, verrous};
        DetacherRessourceDesCours(b, G::Groupe, AGroupe, ANormaux, ASubstituts, AHistoriques,
                                  options, optionsSubstitut);
    }

    // The rows naming the group, each through its service where one writes them.
    if (const TCardinalDynArray c = b.XiRelationGroupeComposante->RelationsDuGroupe(AGroupe);
        !c.isEmpty())
        DonnerService<IServiceRelationGroupeComposante>(b)->SupprimerTableau(c,
                                                                             OOT_AnnulerSiErreur);
    if (const TCardinalDynArray f = b.XiRelationFamille->RelationsDeElement(AGroupe, FAM_Groupe);
        !f.isEmpty())
        DonnerService<IServiceRelationFamille>(b)->SupprimerTableau(f, OOT_AnnulerSiErreur);
    if (!b.XiRelationDetachementCDTRessource->NumerosDeRessource(AGroupe, G::Groupe).isEmpty())
        DonnerService<IServiceCahierDeTexte>(b)->MAJDetachementSurSuppressionRessource(G::Groupe,
                                                                                       AGroupe);
    if (const TCardinalDynArray s = ServicesRacinesDuGroupe(b, AGroupe, 0); !s.isEmpty()) {
        // Without the teaching service registered, the rows go through their table, which
        // refuses while marks or other rows still name them.
        if (EssayerDonnerService(b, IServiceService::IID))
            DonnerService<IServiceService>(b)->SupprimerTableau(s, false, OOT_AnnulerSiErreur);
        else
            b.XiService->Supprimer(s);
    }
    b.XiRelationPersonnelRessource->Supprimer(
        b.XiRelationPersonnelRessource->RelationsDeRessource(AGroupe, G::Groupe));
    if (const TCardinalDynArray i =
            b.XiIdSourceIdentifiant->IdentifiantsDeRessource(AGroupe, RP_Groupe);
        !i.isEmpty()) {
        const TPtr<IServiceIdSourceIdentifiant> service =
            DonnerService<IServiceIdSourceIdentifiant>(b);
        for (const uint32_t n : i) service->Supprimer(n);
    }
    b.XiComposanteEntiteSync->Supprimer(
        b.XiComposanteEntiteSync->ComposantesDeObjetMetier(AGroupe, OM_Groupe));
    // No service writes the other rows naming a group yet (pupils, evaluations, internships,
    // manuals, lists, news, documents, paths): they go through their tables. The course
    // relations are left to the detachment above: one still there refuses the deletion.
    for (TXiClientServeur_ *table : TablesReferencantes(*b.XiGroupe)) {
        if (table == b.XiRelationCoursRessource || table == b.XiGroupe) continue;
        const TCardinalDynArray lignes = ReferencantsDansTable(*b.XiGroupe, AGroupe, *table);
        if (!lignes.isEmpty()) table->Supprimer(lignes);
    }
    b.XiGroupe->Supprimer({AGroupe});
    transaction.Valider();
}

void TServiceGroupe::Supprimer(uint32_t ANumeroGroupe,
                               TypesDonneesSuppressionRessources ADonneesBloquantes,
                               TypeEnsembleStatut AForcerSuppressionCoursDeStatut) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleSupprimable(b.XiGroupe, ANumeroGroupe);
    TypeEnsembleCardinal supprimables, refuses;
    TypeDonneesSuppression donnees;
    const uint32_t un[] = {ANumeroGroupe};
    DonneesSuppressionGroupesComplets(
        supprimables, b, un, false, AForcerSuppressionCoursDeStatut, ADonneesBloquantes,
        ToutesDonneesSaufBloquantes(ADonneesBloquantes) - CoursASupprimer, refuses, donnees);
    if (!supprimables.Contains(ANumeroGroupe))
        throw EErreurSuppressionGroupeAvecNotes(
            ChargerChaineRessourceTraduite(ServiceVuz_Groupe_RS_SuppressionAvecNotes));
    RetirerGroupe(ANumeroGroupe, false, donnees[DBSC_CoursNormalASupprimer].Items(),
                  donnees[DBSC_SubstitutASupprimer].Items(),
                  donnees[DBSC_HistoriqueASupprimer].Items());
}

void TServiceGroupe::Supprimer(uint32_t ANumeroGroupe) {
    Supprimer(ANumeroGroupe, TypesDonneesSuppressionRessources(), TypeEnsembleStatut());
}

void TServiceGroupe::VerifierSuppressionDuNom(
    uint32_t ANumeroGroupe, TypesDonneesSuppressionRessources ADonneesBloquantes) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleSupprimable(b.XiGroupe, ANumeroGroupe);
    TypeEnsembleCardinal supprimables, refuses;
    TypeDonneesSuppression donnees;
    const uint32_t un[] = {ANumeroGroupe};
    DonneesSuppressionNomsDeGroupes(supprimables, b, un, false, ADonneesBloquantes - CoursDuNom,
                                    ToutesDonneesSaufBloquantes(ADonneesBloquantes) + CoursDuNom,
                                    refuses, donnees);
    if (!supprimables.Contains(ANumeroGroupe))
        throw EErreurSuppressionGroupeAvecNotes(
            ChargerChaineRessourceTraduite(ServiceVuz_Groupe_RS_SuppressionAvecNotes));
}

void TServiceGroupe::SupprimerLeNomDuGroupe(uint32_t ANumeroGroupe,
                                            TypesDonneesSuppressionRessources ADonneesBloquantes) {
    VerifierSuppressionDuNom(ANumeroGroupe, ADonneesBloquantes);
    RetirerGroupe(ANumeroGroupe, true, {}, {}, {});
}

void TServiceGroupe::SupprimerLeNomDeLAncienGroupe(
    uint32_t ANumeroGroupe, TypesDonneesSuppressionRessources ADonneesBloquantes) {
    TBaseViVur &b = *BaseViVur();
    TDateTime dernier = 0;
    if (!b.XiGroupe->Existe(ANumeroGroupe) ||
        !b.RequetesCoursDeRessource->EstGroupeHistorique(ANumeroGroupe, dernier))
        throw EErreurSuppressionGroupeNonAncien(
            ChargerChaineRessourceTraduite(ServiceVuz_Groupe_RS_SuppressionNonAncien));
    VerifierSuppressionDuNom(ANumeroGroupe, ADonneesBloquantes);

    const TypeGroupe ancien = b.XiGroupe->GetExistant(ANumeroGroupe);
    uint32_t courant = 0;
    if (const QString nom = NomDuGroupeCourant(ancien.NomTav); !nom.isEmpty())
        courant = b.XiGroupe->GroupeDeNomTav(nom);
    if (courant == 0 && ancien.NomTav != ancien.NomDorvane)
        if (const QString nom = NomDuGroupeCourant(ancien.NomDorvane); !nom.isEmpty())
            courant = b.XiGroupe->GroupeDeNomDorvane(nom);
    if (courant != 0 && courant != ANumeroGroupe) TransfererAuGroupeCourant(ANumeroGroupe, courant);
    RetirerGroupe(ANumeroGroupe, true, {}, {}, {});
}

void TServiceGroupe::TransfererAuGroupeCourant(uint32_t AAncien, uint32_t ACourant) {
    // Each step commits by itself: the hand-over stays when the deletion then fails.
    TBaseViVur &b = *BaseViVur();
    const TCardinalDynArray classesAncien = b.XiRelationGroupeComposante->ClassesDuGroupe(AAncien);
    const TCardinalDynArray classesCourant =
        b.XiRelationGroupeComposante->ClassesDuGroupe(ACourant);
    TXiService &xs = *b.XiService;
    // No service moves a teaching service to another group yet: the table does, and refuses
    // what its references refuse.
    for (uint32_t n : ServicesRacinesDuGroupe(b, AAncien, 0)) {
        TGardeTransaction transaction(b);
        TypeService r = xs.GetExistant(n);
        r.NumeroGroupe = ACourant;
        xs.Modifier(n, r);
        transaction.Valider();
    }
    // The per-class services follow the current group's classes, where the teaching
    // service is there to make and delete them.
    if (!EssayerDonnerService(b, IServiceService::IID)) return;
    const TPtr<IServiceService> services = DonnerService<IServiceService>(b);
    for (uint32_t k : classesAncien) {
        if (classesCourant.contains(k)) continue;
        const TCardinalDynArray s = ServicesRacinesDuGroupe(b, ACourant, k);
        if (s.isEmpty()) continue;
        try {
            services->SupprimerTableau(s, false, OOT_AnnulerSiErreur);
        } catch (const std::exception &) {}
    }
    for (uint32_t s : ServicesRacinesDuGroupe(b, ACourant, 0)) {
        const TypeService modele = xs.GetExistant(s);
        for (uint32_t k : classesCourant) {
            if (classesAncien.contains(k)) continue;
            bool existe = false;
            for (uint32_t autre : ServicesRacinesDuGroupe(b, ACourant, k)) {
                const TypeService a = xs.GetExistant(autre);
                existe = existe || (a.NumeroMatiere == modele.NumeroMatiere &&
                                    a.NumeroProfesseur == modele.NumeroProfesseur);
            }
            if (existe) continue;
            try {
                uint32_t cree = 0;
                services->CreerServicePartieGroupePourClasse(s, k, cree);
            } catch (const std::exception &) {}
        }
    }
}

TPtr<IResultat> TServiceGroupe::SupprimerEnTableau(const std::function<void(uint32_t)> &AElement,
                                                   std::span<const uint32_t> AGroupes,
                                                   TypeOptionOperationTableau AOption) {
    const TPtr<IServiceSubstitut> substitution = DonnerService<IServiceSubstitut>(*BaseViVur());
    substitution->VerrouillerMajAnnulationsPourFairePlace();
    struct TDeverrou {
        const TPtr<IServiceSubstitut> &S;
        ~TDeverrou() {
            try {
                S->DeverrouillerMajAnnulationsPourFairePlace();
            } catch (...) {}
        }
    } deverrou{substitution};
    return ParcourirTableau(AElement, AGroupes, AOption,
                            CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiGroupe);
}

TPtr<IResultat> TServiceGroupe::SupprimerTableau(
    std::span<const uint32_t> ATableauGroupes, TypesDonneesSuppressionRessources ADonneesBloquantes,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
    return SupprimerEnTableau(
        [&](uint32_t g) { Supprimer(g, ADonneesBloquantes, AForcerSuppressionCoursDeStatut); },
        ATableauGroupes, AOption);
}

TPtr<IResultat> TServiceGroupe::SupprimerTous(TypesDonneesSuppressionRessources ADonneesBloquantes,
                                              TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                              TypeOptionOperationTableau AOption) {
    TCardinalDynArray tous;
    for (uint32_t g : *BaseViVur()->XiGroupe) tous.append(g);
    return SupprimerTableau(tous, ADonneesBloquantes, AForcerSuppressionCoursDeStatut, AOption);
}

TPtr<IResultat>
TServiceGroupe::SupprimerLeNomDuGroupeTableau(std::span<const uint32_t> ATableauGroupes,
                                              TypesDonneesSuppressionRessources ADonneesBloquantes,
                                              TypeOptionOperationTableau AOption) {
    return SupprimerEnTableau([&](uint32_t g) { SupprimerLeNomDuGroupe(g, ADonneesBloquantes); },
                              ATableauGroupes, AOption);
}

TPtr<IResultat> TServiceGroupe::SupprimerLeNomDeLAncienGroupeTableau(
    std::span<const uint32_t> ATableauGroupes, TypesDonneesSuppressionRessources ADonneesBloquantes,
    TypeOptionOperationTableau AOption) {
    return SupprimerEnTableau(
        [&](uint32_t g) { SupprimerLeNomDeLAncienGroupe(g, ADonneesBloquantes); }, ATableauGroupes,
        AOption);
}
