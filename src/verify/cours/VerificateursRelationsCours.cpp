/*
 * Checks the rows that tie courses to labels, substitutes and periods, as well as subject
 * relaxations and breaks. The AjouterVerificateurs methods register the checks, and a Tester
 * clears AErreur, rereads the row by its number and reports at most one error. Several checks
 * follow the row to its courses and ask RequetesSubstituts in which weeks a course is not held.
 * The calendar link check is the one with a Corriger written here: it works through a service and
 * acts differently on the first correction and on later ones. The last tables declare reference
 * columns and no row check.
 */
#include "verify/cours/VerificateursRelationsCours.h"

#include "verify/contrats/ServiceRelationAlternancePeriodeVerifiee.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationAssouplissementMatiereRessource.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/horaires/Recreation.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

// The texts that end in "numéro " are completed by TexteEtNumeroRelationCours, so the number has
// to remain their last element. RS_PeriodeNonLiee, RS_AuCalendrier and RS_ParAlternanceDefaut are
// pieces of a single message, joined around the period and calendar numbers.
TAV_RESSOURCE(VerificateursRelationsCours, RS_EtiquetteSubstitut,
              "Etiquette sur cours de substitution: soit hors domaine soit sur cours non "
              "exceptionnel, RelationCoursEtiquette = numéro ")
TAV_RESSOURCE(VerificateursRelationsCours, RS_EtiquetteNormal,
              "Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro ")
TAV_RESSOURCE(VerificateursRelationsCours, RS_CoursNormal, "NumeroCoursNormal incorrect")
TAV_RESSOURCE(VerificateursRelationsCours, RS_StatutNormal, "NumeroCoursNormal de statut incorrect")
TAV_RESSOURCE(VerificateursRelationsCours, RS_StatutSubstitut,
              "NumeroCoursSubstitut de statut incorrect")
TAV_RESSOURCE(VerificateursRelationsCours, RS_DeuxHistoriques,
              "NumeroCoursNormal et NumeroCoursSubstitut tous deux historiques")
TAV_RESSOURCE(VerificateursRelationsCours, RS_DomaineSubstitut,
              "Le domaine de la relation est incohérent par rappport au domaine du substitut")
TAV_RESSOURCE(VerificateursRelationsCours, RS_PeriodeNonLiee, "La période calendrier")
TAV_RESSOURCE(VerificateursRelationsCours, RS_AuCalendrier, "n'est pas liée au calendrier")
TAV_RESSOURCE(VerificateursRelationsCours, RS_ParAlternanceDefaut, "par l'alternance par défaut ")
TAV_RESSOURCE(VerificateursRelationsCours, RS_SuppressionLien,
              "Suppression de la RelationAlternancePeriodeCalendrier numéro ")
TAV_RESSOURCE(VerificateursRelationsCours, RS_CreationLien,
              "Correction standard pour le RelationAlternancePeriodeCalendrier numéro ")
TAV_RESSOURCE(VerificateursRelationsCours, RS_RessourceVide,
              "NumeroRessource incorrect pour la RelationAssouplissementMatiereRessource numéro ")
TAV_RESSOURCE(VerificateursRelationsCours, RS_MatiereVide,
              "NumeroMatiere incorrect pour la RelationAssouplissementMatiereRessource numéro ")
TAV_RESSOURCE(VerificateursRelationsCours, RS_RecreationHorsGrille,
              "Récréation hors des limites de la grille : ")

namespace {

// Tester looks for the link with this alternance and Corriger creates it with the same one.
// Sharing the lookup keeps the two in step; if they differed, the created link would not satisfy
// the test.
uint32_t AlternanceParDefautDesLiens(const TBaseViVur &ABase) {
    return ABase.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
}

// The two statuses accepted on the normal side of a substitution. The label check uses it as well,
// so widening it changes both rules.
bool EstCoursNormalOuHistorique(TypeStatutCours AStatut) {
    return AStatut == EnseignementNormal || AStatut == EnseignementHistorique;
}

// The reserved row a genre's table keeps (0 for the genres without one).
uint32_t RessourceReserveeDeGenre(const TBaseViVur &ABase, TypeGenreRessource AGenre) {
    // The number to compare with depends on the genre, since each of these tables keeps its own
    // reserved row. A genre not listed falls to 0, so for it a resource number of 0 is what the
    // relaxation check reports.
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return ABase.XiProfesseur->NumeroProfesseurVide();
    case TypeGenreRessource::Groupe: return ABase.XiGroupe->NumeroGroupeVide();
    case TypeGenreRessource::Classe: return ABase.XiClasse->NumeroClasseVide();
    case TypeGenreRessource::PartieDivision: return ABase.XiPartieDeClasse->NumeroPartieParDefaut();
    case TypeGenreRessource::Salle: return ABase.XiSalle->NumeroSalleVide();
    default: return 0;
    }
}

QString TexteEtNumeroRelationCours(const TChaineRessource &ATexte, uint32_t ANumero) {
    return TexteVerificateur(ATexte) + QString::number(ANumero);
}

} // namespace

// --- course labels ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationCoursEtiquette,
                                       TAV_SUPPR("NumeroCours"), TAV_SUPPR("NumeroEtiquetteCours"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationCoursEtiquette)

void TVerificateurRelationCoursEtiquette::AjouterVerificateurs() {
    // The base call registers the checks on the two reference columns; without it a label pointing
    // at a missing course would go unreported, because the week check below returns quietly in
    // that case.
    TVerificateurRelationCoursEtiquette_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurSemaineDeRelationCoursEtiquette>());
}

void TVerificateurSemaineDeRelationCoursEtiquette::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeRelationCoursEtiquette *r = base.XiRelationCoursEtiquette->Get(ANumero);
    // The conditional folds two absences into one null: no relation row, or no course behind it.
    // Past the return below, both r and cours can be used.
    const TypeCours *cours = r ? base.XiCours->Get(r->NumeroCours) : nullptr;
    if (!cours) return;
    // On a replacement course the label must fall in a week of that course, unless the replacement
    // is an orphan. If the course covers weeks 10 to 12, a label on week 11 passes and one on week
    // 14 is reported, except for an orphan.
    if (cours->StatutCours == EnseignementRemplacement) {
        if (!cours->DomaineCours.Contient(r->Cycle) &&
            !base.RequetesSubstituts->EstRemplacementOrphelin(r->NumeroCours))
            GenerationErreurStandard(
                AErreur,
                TexteEtNumeroRelationCours(VerificateursRelationsCours_RS_EtiquetteSubstitut,
                                           ANumero),
                ANumero);
        return;
    }
    // On a normal or historical course the rule is reversed: the label must lie in a week when the
    // course is not held, for any cause of cancellation. If the course is cancelled in week 8
    // alone, a label on week 8 passes and one on week 9 is reported. Courses of other statuses are
    // not tested.
    if (EstCoursNormalOuHistorique(cours->StatutCours) &&
        !base.RequetesSubstituts
             ->DomaineCoursNonAssure(r->NumeroCours, DomainePlein, ToutesCausesAnnulation)
             .Contient(r->Cycle))
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroRelationCours(VerificateursRelationsCours_RS_EtiquetteNormal, ANumero),
            ANumero);
}

// --- substitutions ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationCoursSubstitut,
                                       TAV_SUPPR("NumeroCoursNormal"),
                                       TAV_SUPPR("NumeroCoursSubstitut"), TAV_ZERO("NumeroAuteur"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationCoursSubstitut)

void TVerificateurRelationCoursSubstitut::AjouterVerificateurs() {
    TVerificateurRelationCoursSubstitut_Base::AjouterVerificateurs();
    // The braced list is walked directly, so its elements must share one type, here
    // TPtr<TVerificationArticle>. The three checks are added in the order written: normal course,
    // statuses, then domain.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<
                 TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut>(),
             NouvelleVerificationArticle<
                 TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut>(),
             NouvelleVerificationArticle<
                 TVerificateurDomaineCoursSubstitutDeRelationCoursSubstitut>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeRelationCoursSubstitut *r = base.XiRelationCoursSubstitut->Get(ANumero);
    // A missing relation is ignored, but a missing normal course is not: it makes substituable
    // false below and is reported like a wrong one.
    if (!r) return;
    // The relation's weeks must lie within the weeks of the normal course plus those handed to a
    // history. If the course keeps weeks 1 to 10 and a history took 11 and 12, a relation on 9 to
    // 11 is accepted and one on 12 to 13 is refused. Without the added weeks, a substitution older
    // than the history would be reported. A father course is refused whatever its weeks.
    const TypeCours *normal = base.XiCours->Get(r->NumeroCoursNormal);
    // The normal course's weeks, with those a history takes from it.
    const bool substituable =
        normal && EstCoursNormalOuHistorique(normal->StatutCours) && normal->Parente != CoursPere &&
        r->Domaine <= normal->DomaineCours + base.RequetesSubstituts->DomaineCoursNonAssure(
                                                 r->NumeroCoursNormal, DomainePlein,
                                                 TypeCausesAnnulationCours{cacHistorique});
    if (!substituable)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursRelationsCours_RS_CoursNormal), ANumero);
}

void TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationCoursSubstitut *r = base.XiRelationCoursSubstitut->Get(ANumero);
    const TypeCours *normal = r ? base.XiCours->Get(r->NumeroCoursNormal) : nullptr;
    const TypeCours *substitut = r ? base.XiCours->Get(r->NumeroCoursSubstitut) : nullptr;
    // The statuses can be compared just when both courses exist, so one missing course ends the
    // test without an error.
    if (!normal || !substitut) return;
    const TypeStatutCours sn = normal->StatutCours, ss = substitut->StatutCours;
    // Points at the text of the first rule that fails and stays null when the pair is valid, so at
    // most one message is built per relation.
    const TChaineRessource *texte = nullptr;
    // The order of the tests matters. After the first two, the normal side is normal or historical
    // and the substitute is a replacement or historical, so sn == ss can then mean just one thing:
    // both are historical. Placed first, the equality would also catch two replacements and give
    // them the wrong text.
    if (!EstCoursNormalOuHistorique(sn))
        texte = &VerificateursRelationsCours_RS_StatutNormal;
    else if (ss != EnseignementRemplacement && ss != EnseignementHistorique)
        texte = &VerificateursRelationsCours_RS_StatutSubstitut;
    else if (sn == ss)
        texte = &VerificateursRelationsCours_RS_DeuxHistoriques;
    if (texte) GenerationErreurStandard(AErreur, TexteVerificateur(*texte), ANumero);
}

void TVerificateurDomaineCoursSubstitutDeRelationCoursSubstitut::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationCoursSubstitut *r = base.XiRelationCoursSubstitut->Get(ANumero);
    const TypeCours *substitut = r ? base.XiCours->Get(r->NumeroCoursSubstitut) : nullptr;
    if (!substitut) return;
    // Relation and substitute may stand in different weeks when each covers exactly one. A
    // relation on week 12 with a substitute on week 14 is accepted; a relation on week 12 with a
    // substitute on weeks 12 and 13 is reported, since the domains differ and one of them has two
    // weeks.
    const bool uneSemaineChacun =
        r->Domaine.NombreCycles() == 1 && substitut->DomaineCours.NombreCycles() == 1;
    if (r->Domaine != substitut->DomaineCours && !uneSemaineChacun)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursRelationsCours_RS_DomaineSubstitut), ANumero);
}

// --- alternance, period and calendar links ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationAlternancePeriodeCalendrierCalendrier,
                                       TAV_SUPPR("NumeroAlternance"),
                                       TAV_SUPPR("NumeroPeriodeCalendrier"),
                                       TAV_SUPPR("NumeroCalendrier"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationAlternancePeriodeCalendrierCalendrier)

void TVerificateurRelationAlternancePeriodeCalendrierCalendrier::AjouterVerificateurs() {
    TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<
            TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut>());
}

// Requires that a period and a calendar linked by some alternance are also linked by the default
// one. A row that already uses the default alternance meets the rule by itself, as the lookup has
// that very row to find.
void TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const auto &liens = *base.XiRelationAlternancePeriodeCalendrierCalendrier;
    const TypeRelationAlternancePeriodeCalendrierCalendrier *r = liens.Get(ANumero);
    // The null test comes first because the lookup reads the row's fields. A result of 0 means
    // that no link exists for the three numbers, which is the one case that goes on to the error.
    if (!r || liens.NumeroRelationAlternancePeriodeCalendrier(AlternanceParDefautDesLiens(base),
                                                              r->NumeroPeriodeCalendrier,
                                                              r->NumeroCalendrier) != 0)
        return;
    GenerationErreurStandard(
        AErreur,
        TexteVerificateur(VerificateursRelationsCours_RS_PeriodeNonLiee) +
            QString::number(r->NumeroPeriodeCalendrier) +
            TexteVerificateur(VerificateursRelationsCours_RS_AuCalendrier) +
            QString::number(r->NumeroCalendrier) +
            TexteVerificateur(VerificateursRelationsCours_RS_ParAlternanceDefaut),
        ANumero);
}

// Repairs in two stages. The first correction adds the missing default link and asks for a new
// test; if the row is still at fault and comes back with another count, the row itself is deleted.
void TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    // The rows are created and deleted through this service and not directly in the table. AErreur
    // is handed over as well, so it must be cleared before this call and not after it.
    const TPtr<IServiceRelationAlternancePeriodeVerifiee> service =
        ServiceDeCorrection<IServiceRelationAlternancePeriodeVerifiee>(
            base, QStringLiteral("IServiceRelationAlternancePeriodeVerifiee"), AErreur);
    // With no service nothing can be repaired, and a new test would find the same fault, so none
    // is asked for.
    if (!service) {
        AOptions.SetReverifier(false);
        return;
    }
    // NombreCorrections is 1 on the first attempt, which goes on to the creation below. At 2, for
    // instance, the creation has not settled the matter and the row is removed.
    if (AOptions.NombreCorrections != 1) {
        AOptions.SetArret(true);
        service->Supprimer(ANumero);
        // AErreur is given a text naming the row, so that the deletion can be reported; the
        // creation below does the same with its own text.
        AErreur = GenerationErreurStandard(
            TexteEtNumeroRelationCours(VerificateursRelationsCours_RS_SuppressionLien, ANumero));
        return;
    }
    // Held as a copy and not as a reference, so the period and calendar numbers stay valid while
    // Creer changes the same table. GetExistant needs a row that exists, and Tester raises no
    // error for a missing one.
    const TypeRelationAlternancePeriodeCalendrierCalendrier r =
        base.XiRelationAlternancePeriodeCalendrierCalendrier->GetExistant(ANumero);
    // The period is examined first. A period other than the predefined one gives
    // OCRAPCC_Pre_AltVidePeriode whatever the calendar is. With the predefined period, calendar 7
    // gives OCRAPCC_Pre_AltVidePeAnnuelle and calendar 0 gives OCRAPCC_Vide.
    const TypeOrigineCreationRAPCC origine =
        r.NumeroPeriodeCalendrier != base.XiPeriodeCalendrier->NumeroPeriodePredefinie()
            ? OCRAPCC_Pre_AltVidePeriode
        : r.NumeroCalendrier != 0 ? OCRAPCC_Pre_AltVidePeAnnuelle
                                  : OCRAPCC_Vide;
    uint32_t cree = 0;
    // Period and calendar are those of the faulty row and the alternance is the default one:
    // exactly the three numbers that Tester looks up.
    service->Creer(origine, AlternanceParDefautDesLiens(base), r.NumeroPeriodeCalendrier,
                   r.NumeroCalendrier, cree);
    AErreur = GenerationErreurStandard(
        TexteEtNumeroRelationCours(VerificateursRelationsCours_RS_CreationLien, ANumero));
    // The new test confirms that the link is now found; it is also what can lead to the second
    // stage.
    AOptions.SetReverifier(true);
}

// --- subject relaxations ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationAssouplissementMatiereRessource,
                                       TAV_SUPPR("NumeroRessource"), TAV_SUPPR("NumeroMatiere"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationAssouplissementMatiereRessource)

void TVerificateurRelationAssouplissementMatiereRessource::AjouterVerificateurs() {
    TVerificateurRelationAssouplissementMatiereRessource_Base::AjouterVerificateurs();
    // The resource and the subject are checked separately, so a relaxation with both of them empty
    // can be reported for each.
    AjouterVerificationArticle(
        NouvelleVerificationArticle<
            TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<
            TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource>());
}

namespace {

// The relaxation, nil for the table's own empty row, which the checks leave alone.
const TypeRelationAssouplissementMatiereRessource *AssouplissementVerifie(const TBaseViVur &ABase,
                                                                          uint32_t ANumero) {
    const auto &table = *ABase.XiRelationAssouplissementMatiereRessource;
    // The number is compared before the row is read. The callers see the same null for the empty
    // row and for a missing one, and stay silent in both cases.
    return ANumero == table.NumeroAssouplissementVide() ? nullptr : table.Get(ANumero);
}

} // namespace

void TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationAssouplissementMatiereRessource *r = AssouplissementVerifie(base, ANumero);
    // NumeroRessource has a meaning only together with GenreRessource: the same number may be the
    // reserved row of one table and an ordinary row of another. Hence the comparison with the
    // reserved number of the row's own genre.
    if (r && r->NumeroRessource == RessourceReserveeDeGenre(base, r->GenreRessource))
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroRelationCours(VerificateursRelationsCours_RS_RessourceVide, ANumero),
            ANumero);
}

void TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationAssouplissementMatiereRessource *r = AssouplissementVerifie(base, ANumero);
    // This catches a subject that exists but is the table's empty one, which a search for missing
    // references would let through.
    if (r && r->NumeroMatiere == base.XiMatiere->NumeroMatiereVide())
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroRelationCours(VerificateursRelationsCours_RS_MatiereVide, ANumero),
            ANumero);
}

// --- breaks ---

void TVerificateurRecreation_Base::AjouterVerificateurs() {}
TAV_INITIALISER_VERIFICATEUR(TVerificateurRecreation)

void TVerificateurRecreation::AjouterVerificateurs() {
    // The base body just above is empty, as no reference column is declared for breaks. The grid
    // check is therefore the one check added for this table.
    TVerificateurRecreation_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurDebordementDeGrille>());
}

void TVerificateurDebordementDeGrille::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                              TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRecreation *r = base.XiRecreation->Get(ANumero);
    // The limit itself is allowed. With 20 places per day, a break at place 20 passes and one at
    // 21 is reported, so reducing the places per day can put existing breaks at fault.
    if (r && r->Place > base.ParametresGrille->GetPlacesParJour())
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateursRelationsCours_RS_RecreationHorsGrille) + r->Libelle,
            ANumero);
}

// --- references only ---

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationCoursServiceGEP, TAV_SUPPR("NumeroCoursTav"),
                                  TAV_SUPPR("NumeroServiceGEP"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationConseilCoursMaintenu,
                                  TAV_SUPPR("NumeroConseil"), TAV_SUPPR("NumeroCoursMaintenu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationAbsenceRessourceProf,
                                  TAV_SUPPR("NumeroAbsenceRessource"), TAV_SUPPR("NumeroProf"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurPrefsOptim, TAV_SUPPR("NumeroRessource"))

void TVerificateurRelationDetachementCDTRessource_Base::AjouterVerificateurs() {
    // Written out by hand because the columns are not treated alike: these two use the suppression
    // rule, while the subject below has a corrector that modifies the row.
    DeclarerCorrecteursReferences(
        *this, {TAV_SUPPR("NumeroDetachementCDT"), TAV_SUPPR("NumeroRessource")});
    // The corrector is built with the number of the empty subject as its value, so the row can be
    // kept when its subject is lost. That number is read at registration, so the subject table
    // must be available by then. The static_cast makes no check at run time: this verifier has to
    // be attached to a TBaseViVur.
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroMatiere"),
        static_cast<TBaseViVur *>(BaseXi())->XiMatiere->NumeroMatiereVide()));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationDetachementCDTRessource)
