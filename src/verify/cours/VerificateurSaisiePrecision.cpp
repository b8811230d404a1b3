/*
 * Checks that each precision entered on a course's resource can be matched to a primary teacher of
 * the same course and group rank. The base class declares what replaces a lost reference, and the
 * derived class adds the single check on teachers. That check goes from the precision to its
 * relation, from there to the course, then back down through the course's teachers to their own
 * precisions. It runs with the table's other verifications or alone, through
 * VerifierSaisiesSansProfPrimaire.
 */
#include "verify/cours/VerificateurSaisiePrecision.h"

#include "verify/cours/VerificateurMotifAbsenceRessource.h"

#include "queries/ressources/RequetesVisuRessource.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Alternance.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SaisiePrecision.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(VerificateurSaisiePrecision, RS_SansProfPrimaire,
              "Précision d'indice %d pour lequel aucun prof primaire (%s)")
TAV_RESSOURCE(VerificateurSaisiePrecision, RS_Ressource, "Ressource %s %s de cours %d")

void TVerificateurSaisiePrecision_Base::AjouterVerificateurs() {
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    DeclarerCorrecteurReference(
        Creer<TCorrecteurSuppression>(QStringLiteral("NumeroRelationCoursRessource")));
    // The field is given by name and the replacement by value. The values are read from the base
    // at registration, so its subjects, alternations and weightings must be available by then.
    const auto modification = [this](const char *AChamp, uint32_t AValeur) {
        DeclarerCorrecteurReference(
            Creer<TCorrecteurModification>(QString::fromLatin1(AChamp), AValeur));
    };
    modification("NumeroPartitionImposee", 0);
    modification("NumeroMatierePrecisee", base.XiMatiere->NumeroMatiereVide());
    modification("NumeroAlternancePrecisee",
                 base.XiAlternance->NumeroAlternancePredefinie(OCA_Vide));
    modification("NumeroPonderationPrecisee", base.XiPonderation->NumeroPonderationReservee());
}

void TVerificateurSaisiePrecision::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurSaisiePrecision::AjouterVerificateurs() {
    TVerificateurSaisiePrecision_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurPrecisionsSansProf>());
}

// Builds a list holding only the teacher check, so the reference correctors above play no part in
// this run.
void TVerificateurSaisiePrecision::VerifierSaisiesSansProfPrimaire(TBaseViVur &ABase,
                                                                   TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurSaisiePrecision>(
        &ABase, ABase.XiSaisiePrecision,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurPrecisionsSansProf>().get())}, AResultat);
}

void TVerificateurPrecisionsSansProf::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeSaisiePrecision *p = base.XiSaisiePrecision->Get(ANumero);
    const TypeRelationCoursRessource *r =
        p ? base.XiRelationCoursRessource->Get(p->NumeroRelationCoursRessource) : nullptr;
    // Covers both a precision that cannot be read and one whose relation is lost; the latter
    // belongs to the reference corrector. Past this point p is non-null too.
    if (!r) return;
    // A teacher's primary precision justifies itself. As it is never reported, deleting faulty
    // precisions cannot remove one that others depend on, and the order in which they are examined
    // does not matter.
    if (r->GenreRessource == TypeGenreRessource::Professeur &&
        p->FormePrecision == fpRessourcePrimaire)
        return;
    // One matching teacher is enough. A room's precision of rank 2 passes if some teacher of the
    // course has a primary precision of rank 2; a primary one of rank 1 does not count. Teachers
    // without a precision of that rank are passed over.
    for (const uint32_t prof : base.XiRelationCoursRessource->RelationsDuCoursDeGenre(
             r->NumeroCours, TypeGenreRessource::Professeur))
        if (const TypeSaisiePrecision *q = base.XiSaisiePrecision->Get(
                base.XiSaisiePrecision->NumeroSaisie(prof, p->IndiceGroupePrecision));
            q && q->FormePrecision == fpRessourcePrimaire)
            return;
    // The display queries may be absent from the base; the message then shows the resource's
    // number in place of its name.
    const QString ressource =
        base.RequetesVisuRessource
            ? base.RequetesVisuRessource->StrNomRessourceFormatStandard(
                  r->GenreRessource, r->NumeroRessource, false, MNP_Nom_Prenom, Partie_ClasseNom)
            : QString::number(r->NumeroRessource);
    GenerationErreurStandard(
        AErreur,
        Format(TexteVerificateur(VerificateurSaisiePrecision_RS_SansProfPrimaire),
               int64_t(p->IndiceGroupePrecision),
               Format(TexteVerificateur(VerificateurSaisiePrecision_RS_Ressource),
                      NomGenreRessourceVerifie(r->GenreRessource), ressource,
                      int64_t(r->NumeroCours))),
        ANumero);
}
