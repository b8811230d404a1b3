/*
 * Puts together the checks and correctors applied to the course table. The AjouterVerificateurs
 * methods declare what to do with broken references and, for TVerificateurCours, register the
 * checks in a fixed sequence; Initialiser calls that after the base class's own set-up. The
 * remaining methods bypass this list: they build a single check, hand it to CorrigerUnitaire with
 * the base's course table, and pass along the parent error they were given.
 */
#include "calc/verification/VerificateurCours.h"

#include "calc/analyse/VerificateurNombreDOccurenceRessourceDeCoursPere.h"
#include "calc/verification/VerificateurSuperposition.h"
#include "calc/verification/VerificateursTableCours.h"
#include "calc/verification/VerificationsCours.h"
#include "calc/verification/VerificationsPlacementCours.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

#include "data/verification/CorrecteurArticle.h"

#include <QStringLiteral>

namespace {
// Brings every check to the same pointer type, so that different classes can stand in one braced
// list. The new TPtr is built while the pointer returned by Creer is still alive, so the object is
// held throughout.
template <class V, class... A> TPtr<TVerificationArticle> Article(A... AArguments) {
    return TPtr<TVerificationArticle>(Creer<V>(AArguments...).get());
}
} // namespace

void TVerificateurCours_Base::AjouterVerificateurs() {
    TypeCours d;
    // Fills the record before its fields are read below. The cast is unchecked: the table of this
    // verifier must be the course table.
    static_cast<const TXiCours *>(Table())->ValeursParDefautDe(d);
    const auto modification = [this](const char16_t *AChamp, uint32_t AValeur) {
        DeclarerCorrecteurReference(
            Creer<TCorrecteurModification>(QString::fromUtf16(AChamp), AValeur));
    };
    // The parent course is the one reference here given a suppression corrector; the others
    // receive a replacement number, because a course can do without them or take a default.
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroCoursPere")));
    modification(u"NumeroLibelle", 0);
    // Taken from the table's default record and not written as a constant, so the replacement
    // follows the defaults if they change; the same holds for the weighting and the modality.
    modification(u"NumeroMatiere", d.NumeroMatiere);
    modification(u"NumeroSite", 0);
    modification(u"NumeroPonderation", d.NumeroPonderation);
    // The predefined alternation.
    modification(u"NumeroAlternance", 1);
    modification(u"NumeroModalite", d.NumeroModalite);
    modification(u"NumeroCalendrier", 0);
}

void TVerificateurCours::Initialiser() {
    // The base set-up comes first, before anything is declared or registered on this object.
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurCours::AjouterVerificateurs() {
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QStringLiteral("NumeroLibelle"), 0));
    // The checks are registered in the order of the list. The braced list lives until the loop
    // ends, so taking its elements by reference is valid.
    for (const TPtr<TVerificationArticle> &v : {
             Article<TVerificateurReferencementCorrigeableDeCours>(),
             Article<TVerificateurParenteEtCoursPereDeCours>(),
             Article<TVerificateurDureeNulleDeCours>(),
             Article<TVerificateurNumeroCalendrierDeCours>(),
             Article<TVerificateurEtatDeCoursFils>(),
             Article<TVerificateurCoursPereSansFils>(),
             Article<TVerificateurRessourcesDeCoursFils>(),
             Article<TVerificateurDomainePotentielDeCours>(),
             Article<TVerificateurDomaineCoursDeCours>(),
             Article<TVerificateurNonPlaceDeCours>(),
             Article<TVerificateurPeriodeEtDomaineDeCours>(),
             Article<TVerificateurCoursSansRessource>(),
             Article<TVerificateurConseilDeCours>(),
             Article<TVerificateurDepassementGrilleDeCours>(),
             Article<TVerificateurCoenseignementDeCours>(),
             Article<TVerificateurModeRepartitionReelDeCours>(),
             Article<TVerificateurNomDeGroupePreciseDeCours>(),
             Article<TVerificateurCoursPlaceDansGrille>(),
             Article<TVerificateurCoursNormalDeCoursSubstitut>(),
             Article<TVerificateurEtatDeCoursSubstitut>(),
             Article<TVerificateurIdentifiantCoursFils>(),
             Article<TVerificateurDureeDeCoursTropGrande>(),
             Article<TVerificateurFinDeCoursHorsGrille>(),
             Article<TVerificateurVerrouJauneSurCoursPlace>(),
         })
        AjouterVerificationArticle(v);
    // A check of the whole table has another type and its own registration method, so it cannot
    // sit in the lists of article checks; this is why they are split into two loops around it.
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurDomaineFrequence>().get()));
    // The occurrence check is registered twice with the same class, once for rooms and once for
    // equipment, the genre being passed to its constructor.
    for (const TPtr<TVerificationArticle> &v : {
             Article<TVerificateurChoixSemaineNonVideDeCours>(),
             Article<TVerificateurRelationClasseMatiereManquante>(),
             Article<TVerificateurNombreDOccurenceRessourceDeCoursPere>(TypeGenreRessource::Salle),
             Article<TVerificateurNombreDOccurenceRessourceDeCoursPere>(
                 TypeGenreRessource::Materiel),
             Article<TVerificateurCoursFilsSansProfesseur>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur(TBaseViVur &ABase,
                                                                     TPtr<IErreur> &AErreurMere) {
    // This check is not among those AjouterVerificateurs registers, so running that list does not
    // cover it.
    TVerificateurTable::CorrigerUnitaire(
        &ABase, ABase.XiCours,
        {TPtr<TVerificationUnitaire>(
            Creer<TVerificateurPrecisionDeGroupeUnSeulProfesseur>().get())},
        AErreurMere);
}

void TVerificateurCours::VerifierConseilDeCours(TBaseViVur &ABase, TPtr<IErreur> &AErreurMere) {
    // The same class is also in the list of AjouterVerificateurs; here a new instance runs on its
    // own, without the other checks.
    TVerificateurTable::CorrigerUnitaire(
        &ABase, ABase.XiCours,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurConseilDeCours>().get())}, AErreurMere);
}

void TVerificateurCours::CorrigerVerrouJauneSurCoursPlace(TBaseViVur &ABase,
                                                          TPtr<IErreur> &AErreurMere) {
    // Runs the yellow lock check alone; a change to that class affects both this call and the
    // registered list.
    TVerificateurTable::CorrigerUnitaire(
        &ABase, ABase.XiCours,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurVerrouJauneSurCoursPlace>().get())},
        AErreurMere);
}

bool TVerificateurCours::CousPereManqueOccurrencesRessource(TBaseViVur &ABase, uint32_t ACours) {
    // The leading :: picks the free function of the same name. Without it the name would resolve
    // to this method, which would call itself without end.
    return ::CousPereManqueOccurrencesRessource(ABase, ACours);
}
