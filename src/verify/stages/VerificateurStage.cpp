/*
 * Checks the rows of the internship table and repairs what it finds. A row check works as a pair:
 * Tester examines one row and leaves an error when something is off, then Corriger repairs that
 * row through a service asked of the base. The presence and date checks hand their findings to
 * Corriger in their own fields, so Corriger relies on an earlier Tester of the same row. Lost
 * references take another path: they are declared by field name, with deletion or zero as the
 * remedy. AErreur carries faults and failures, and for those two checks also the text of a repair
 * that worked.
 */
#include "verify/stages/VerificateurStage.h"

#include "verify/contrats/ServicesStagesVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "queries/eleves/RequetesVisuEleve.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesEleve.h"
#include "school/stages/DatesStage.h"
#include "school/stages/RelationSessionDeStageRessource.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/Stage.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GAEV.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <exception>

// The %s places are filled in order by the Format calls below: pupil then session here, class then
// session in the two texts about an added class. A translation that swaps them would swap the
// names.
TAV_RESSOURCE(VerificateurStage, RS_Absent,
              "L'élève %s n'est présent dans aucune des ressources de la session %s du stage.")
TAV_RESSOURCE(VerificateurStage, RS_SansClasse,
              "Suppression du stage car l'élève %s n'a pas de classe.")
TAV_RESSOURCE(VerificateurStage, RS_SuppressionImpossible,
              "La suppression du stage n'a pu être effectuée.")
TAV_RESSOURCE(VerificateurStage, RS_ClasseAjoutee,
              "La classe %s a été ajoutée à la session %s du stage.")
TAV_RESSOURCE(VerificateurStage, RS_ClasseNonAjoutee,
              "La classe %s n'a pas été ajoutée à la session %s du stage.")
TAV_RESSOURCE(VerificateurStage, RS_DatesSansRessource,
              "Il n'y a pas de ressource liée à l'élève %s dans les dates du stage")
TAV_RESSOURCE(VerificateurStage, RS_DatesSupprimees, "Suppression des dates du stage incohérentes")
TAV_RESSOURCE(VerificateurStage, RS_Horaires, "Les horaires ne sont pas initialisés")

namespace {

// Without the display queries the pupil's number stands in for the name, so pupil 12 is reported
// as "12" and the message can still be built.
QString NomDElevedeStage(const TBaseViVur &ABase, uint32_t AEleve) {
    return ABase.RequetesVisuEleve ? ABase.RequetesVisuEleve->StrNom(AEleve, MNP_Nom_Prenom)
                                   : QString::number(AEleve);
}

// The current session wins over the past one: past 5 with current 0 is a past internship, past 5
// with current 7 is one of this year.
bool EstStageHistorique(const TypeStage &AStage) {
    return AStage.NumeroSessionStageHistorique > 0 && AStage.NumeroSessionDeStage == 0;
}

// At some time of the school year, read at each call.
bool EstEleveDeRessourceDansAnnee(TBaseViVur &ABase, uint32_t AEleve, TypeGenreRessource AGenre,
                                  uint32_t ARessource) {
    return ABase.RequetesEleve->EstEleveDansRessourceEntreDates(
        AEleve, AGenre, ARessource, ABase.ParametresAnnee->GetPremiereDate(),
        ABase.ParametresAnnee->GetDerniereDate(), GAEV_SansImportance);
}

} // namespace

// Fields are named by text, so a name here has to match the table's field exactly. The two session
// fields get 0 rather than a deletion because an internship may stand without a session: the
// presence check passes over a row whose NumeroSessionDeStage is 0.
void TVerificateurStage_Base::AjouterVerificateurs() {
    const auto suppression = [this](const char16_t *AChamp) {
        DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QString::fromUtf16(AChamp)));
    };
    const auto aZero = [this](const char16_t *AChamp) {
        DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QString::fromUtf16(AChamp), 0));
    };
    suppression(u"NumeroEleve");
    aZero(u"NumeroSessionDeStage");
    suppression(u"NumeroOffreDeStage");
    suppression(u"NumeroEntreprise");
    suppression(u"NumeroSujetDeStage");
    aZero(u"NumeroSessionStageHistorique");
    suppression(u"NumeroDevise");
}

// The table's own set-up comes first, then the declarations. AjouterVerificateurs is virtual, so a
// class derived from this one has its own version run here.
void TVerificateurStage::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

// The inherited call has to stay: without it the seven reference correctors would not be declared
// for this verifier.
void TVerificateurStage::AjouterVerificateurs() {
    TVerificateurStage_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurElevePresentRessourceSession>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCoherenceStageClasseEtGroupe>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurHorairesStage>());
}

void TVerificateurStage::CorrecteurHorairesStageEnDateTime(TBaseViVur &ABase,
                                                           TPtr<IErreur> &AResultat) {
    // The two template arguments pair the table's verifier with the single check to run;
    // ABase.XiStage supplies the rows.
    VerifierUnitaire<TVerificateurStage, TVerificateurHorairesStage>(ABase, ABase.XiStage,
                                                                     AResultat);
}

// --- the pupil in the session ---

void TVerificateurElevePresentRessourceSession::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    // The findings are cleared before the first return, so a row that passes never leaves the
    // name, session or class of the row tested before it.
    AErreur = nullptr;
    FNomEleve.clear();
    FLibelleSession.clear();
    FSession = FClasse = 0;
    TBaseViVur &base = *BaseViVur();
    const TypeStage *stage = base.XiStage->Get(ANumero);
    // Without a session there is no resource to belong to.
    if (!stage || EstStageHistorique(*stage) || stage->NumeroSessionDeStage == 0) return;
    const TXiRelationSessionDeStageRessource &relations = *base.XiRelationSessionDeStageRessource;
    // One match is enough and ends the test without an error. With groups 3 and 4 and class 9 in
    // the session, a pupil of group 4 is accepted there and class 9 is not looked at.
    for (const TypeGenreRessource genre : {TypeGenreRessource::Groupe, TypeGenreRessource::Classe})
        for (const uint32_t r :
             relations.RessourcesDeSessionDeGenre(stage->NumeroSessionDeStage, genre))
            if (EstEleveDeRessourceDansAnnee(base, stage->NumeroEleve, genre, r)) return;
    FNomEleve = NomDElevedeStage(base, stage->NumeroEleve);
    // A session whose row is missing only leaves the label empty in the message; the fault is
    // still raised.
    if (const TypeSessionDeStage *session = base.XiSessionDeStage->Get(stage->NumeroSessionDeStage))
        FLibelleSession = session->Libelle;
    FSession = stage->NumeroSessionDeStage;
    // Found now for Corriger, which chooses its remedy by it: a number with a class row leads to
    // adding that class, any other to deleting the internship.
    FClasse = base.RequetesEleve->ClasseDeEleveSurAnnee(stage->NumeroEleve);
    GenerationErreurStandard(
        AErreur, Format(TexteVerificateur(VerificateurStage_RS_Absent), FNomEleve, FLibelleSession),
        ANumero);
}

// Works from the fields of the last Tester and does not compare them with ANumero, so testing
// another row in between would add the wrong class or name the wrong pupil.
void TVerificateurElevePresentRessourceSession::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeClasse *classe = base.XiClasse->Get(FClasse);
    if (!classe) {
        // Raised before the service is sought, so that the stop holds on each way out of this
        // branch: no service, deletion done, deletion refused.
        AOptions.SetArret(true);
        const TPtr<IServiceStage> service =
            ServiceDeCorrection<IServiceStage>(base, QStringLiteral("IServiceStage"), AErreur);
        if (!service) return;
        try {
            service->Supprimer(ANumero);
            // The name comes from the field filled by Tester, so the text needs nothing from the
            // row just deleted.
            AErreur = GenerationErreurStandard(
                Format(TexteVerificateur(VerificateurStage_RS_SansClasse), FNomEleve));
        } catch (const std::exception &e) {
            // The exception's details go to this call; the report itself gets only the fixed text.
            MessageExceptionVerification(e);
            AErreur = GenerationErreurStandard(
                TexteVerificateur(VerificateurStage_RS_SuppressionImpossible));
        }
        return;
    }
    const TPtr<IServiceRelationSessionDeStageRessource> service =
        ServiceDeCorrection<IServiceRelationSessionDeStageRessource>(
            base, QStringLiteral("IServiceRelationSessionDeStageRessource"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // Copied before the service writes, so that both texts below can be built without going back
    // to the row pointer.
    const QString nom = classe->Nom;
    try {
        uint32_t cree = 0;
        // The class is added for the whole session, not for this pupil alone: other internships of
        // the session will find it among their resources too. The stop flag is left alone on
        // success.
        service->Creer(FSession, TypeGenreRessource::Classe, FClasse, cree);
        AErreur = GenerationErreurStandard(
            Format(TexteVerificateur(VerificateurStage_RS_ClasseAjoutee), nom, FLibelleSession));
    } catch (const std::exception &e) {
        MessageExceptionVerification(e);
        // Refused now, refused again at once: the next run tries again.
        AOptions.SetArret(true);
        AErreur = GenerationErreurStandard(
            Format(TexteVerificateur(VerificateurStage_RS_ClasseNonAjoutee), nom, FLibelleSession));
    }
}

// --- date ranges against the pupil's resources ---

void TVerificateurCoherenceStageClasseEtGroupe::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Drops what an earlier test of this internship recorded; otherwise a row that has since
    // become sound would still have ranges to delete.
    FDatesFautives.remove(ANumero);
    TBaseViVur &base = *BaseViVur();
    const TypeStage *stage = base.XiStage->Get(ANumero);
    if (!stage) return;
    const TDateTime premiere = base.ParametresAnnee->GetPremiereDate();
    // Read once for the whole internship, since the resources belong to the session and are the
    // same for each of its date ranges.
    const TypeListeGenreRessourceEtNumero ressources =
        base.XiRelationSessionDeStageRessource->RessourcesDeSession(stage->NumeroSessionDeStage);
    // Once a range is covered, the later ones are too: the mark is never cleared.
    bool couverte = false;
    for (const uint32_t d : base.XiDatesStage->NumerosDatesDeStage(ANumero)) {
        const TypeDatesStage *dates = base.XiDatesStage->Get(d);
        if (!dates) continue;
        for (const TypeGenreRessourceEtNumero &r : ressources) {
            // A resource of a kind without a table, or whose row is gone, cannot cover a range,
            // yet it still counts in the list. A session whose only class has vanished is thus not
            // empty, and nothing covers its ranges.
            const TXiClientServeur_ *table = base.XiDeGenreRessource(r.Genre);
            if (!table || !table->Existe(r.Numero)) continue;
            if (EstEleveDeRessourceDansAnnee(base, stage->NumeroEleve, r.Genre, r.Numero) ||
                dates->DateFin < premiere)
                couverte = true;
        }
        // A session without resources condemns no range, there being nothing to compare the pupil
        // with.
        if (!ressources.IsEmpty() && !couverte) FDatesFautives[ANumero].insert(d);
    }
    // An entry is created only by the insertion above, so its presence alone means at least one
    // faulty range.
    if (!FDatesFautives.contains(ANumero)) return;
    GenerationErreurStandard(AErreur,
                             Format(TexteVerificateur(VerificateurStage_RS_DatesSansRessource),
                                    NomDElevedeStage(base, stage->NumeroEleve)),
                             ANumero);
}

// The service takes the list of ranges to keep, not those to remove, so the list is rebuilt from
// the table. With ranges 11, 12 and 13 and only 11 faulty, 12 and 13 are handed over; if all are
// faulty, the list is empty.
void TVerificateurCoherenceStageClasseEtGroupe::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Set ahead of the returns, so the stop applies whether or not anything is corrected.
    AOptions.SetArret(true);
    if (!FDatesFautives.contains(ANumero)) return;
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceStage> service =
        ServiceDeCorrection<IServiceStage>(base, QStringLiteral("IServiceStage"), AErreur);
    if (!service) return;
    // Taking the entry out means a second call without a new test changes nothing. It is done only
    // once the service is there, so a missing service leaves the findings in place.
    const std::set<uint32_t> fautives = FDatesFautives.take(ANumero);
    TIntervalDatetimeDynArray gardees;
    for (const uint32_t d : base.XiDatesStage->NumerosDatesDeStage(ANumero))
        if (const TypeDatesStage *dates = base.XiDatesStage->Get(d); dates && !fautives.contains(d))
            gardees.append(IntervalDateTime(dates->DateDebut, dates->DateFin));
    service->ModifierDates(ANumero, gardees, base.ParametresAnnee->GetPremiereDate());
    AErreur = GenerationErreurStandard(TexteVerificateur(VerificateurStage_RS_DatesSupprimees));
}

// --- the weekly schedule ---

void TVerificateurHorairesStage::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                        TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeStage *stage = BaseViVur()->XiStage->Get(ANumero);
    if (stage && !stage->HorairesHebdomadaires.EstInitialise())
        GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurStage_RS_Horaires),
                                 ANumero);
}

// Leaves no text when the schedule is written, unlike the two corrections above; AErreur then
// holds nothing of its own making.
void TVerificateurHorairesStage::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                          TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceStage> service =
        ServiceDeCorrection<IServiceStage>(base, QStringLiteral("IServiceStage"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // A copy is filled in and handed to the service, so the table's row is not altered directly.
    // The row must still exist, as no missing row is handled here.
    TypeHoraireHebdomadaireStage horaires =
        base.XiStage->GetExistant(ANumero).HorairesHebdomadaires;
    // The default schedule is built from the base's grid settings, so these must be loaded before
    // the correction runs.
    horaires.Initialiser(base.ParametresGrille);
    service->ModifierHorairesHebdomadaires(ANumero, horaires);
}
