/*
 * Creates, deletes and re-dates the rows that tie a class to a marking period, all in the base's
 * XiRelationPeriodeNotationClasse table. The single-date setters and the bulletin change pass a
 * small lambda to ModifierArticle, which applies it to one field of the row.
 * ControleValiditeDatesCloturesEtPublications works on a copy of the row instead and writes it
 * back whole. Creer fills a default row completely before inserting it. Deletion, the bulletin
 * change and two of the closing dates first ask the base class whether the row may be touched;
 * that check has to come before the write.
 */
#include "services/conseils/ServiceRelationPeriodeNotationClasse.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"

// Registers one local proxy for each of the two interfaces this service implements, so an
// interface added to the class needs its own line here.
void TServiceRelationPeriodeNotationClasse::DefinirProxies() {
    // The leading :: is needed: inside this class a plain Creer would find the member function
    // that creates a link and hide the global template.
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationPeriodeNotationClasse::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationPeriodeNotationClasseVuz::IID));
}

// Deletes one link. The check stands before the deletion so that a refusal leaves the table
// untouched.
void TServiceRelationPeriodeNotationClasse::Supprimer(uint32_t ANumeroRelation) {
    TXiRelationPeriodeNotationClasse &liens = *BaseViVur()->XiRelationPeriodeNotationClasse;
    VerifierArticleSupprimable(&liens, ANumeroRelation);
    // The table's deletion takes a list of numbers, hence the braces around the single one.
    liens.Supprimer({ANumeroRelation});
}

// Gives the same bulletin number to each link of the table. ParcourirTableau runs the lambda over
// the numbers under AOption and reports through the result object created here. ANumeroBulletin is
// written as received, 0 included.
TPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierBulletinDuTableau(
    std::span<const uint32_t> ATableauRelations, uint32_t ANumeroBulletin,
    TypeOptionOperationTableau AOption) {
    TXiRelationPeriodeNotationClasse &liens = *BaseViVur()->XiRelationPeriodeNotationClasse;
    // The lambda captures the table and the bulletin number by reference, so it must not be kept
    // beyond this call.
    return ParcourirTableau(
        [&](uint32_t ALien) {
            // Checked link by link, just before that link's own write, rather than once for the
            // whole table.
            VerifierArticleModifiable(&liens, ALien);
            ModifierArticle(liens, ALien, [&](TypeRelationPeriodeNotationClasse &R) {
                R.NumeroBulletin = ANumeroBulletin;
            });
        },
        ATableauRelations, AOption, CreerResultatModificationTableauPartielle(false), &liens);
}

// Goes straight to ModifierArticle, without the VerifierArticleModifiable call that the note and
// app closing dates make. The date is stored as given and is not compared with the school year
// here.
void TServiceRelationPeriodeNotationClasse::ModifierDateClotureVS(uint32_t ANumeroRelation,
                                                                  double ADate) {
    ModifierArticle(*BaseViVur()->XiRelationPeriodeNotationClasse, ANumeroRelation,
                    [&](TypeRelationPeriodeNotationClasse &R) { R.DateClotureVS = ADate; });
}

// Asks for permission first, then changes this one field; the date itself is not checked against
// the year.
void TServiceRelationPeriodeNotationClasse::ModifierDateNoteCloture(uint32_t ANumeroRelation,
                                                                    double ADate) {
    TXiRelationPeriodeNotationClasse &liens = *BaseViVur()->XiRelationPeriodeNotationClasse;
    VerifierArticleModifiable(&liens, ANumeroRelation);
    ModifierArticle(liens, ANumeroRelation,
                    [&](TypeRelationPeriodeNotationClasse &R) { R.DateNoteCloture = ADate; });
}

// Follows the same two steps as ModifierDateNoteCloture, on DateAppCloture.
void TServiceRelationPeriodeNotationClasse::ModifierDateAppCloture(uint32_t ANumeroRelation,
                                                                   double ADate) {
    TXiRelationPeriodeNotationClasse &liens = *BaseViVur()->XiRelationPeriodeNotationClasse;
    VerifierArticleModifiable(&liens, ANumeroRelation);
    ModifierArticle(liens, ANumeroRelation,
                    [&](TypeRelationPeriodeNotationClasse &R) { R.DateAppCloture = ADate; });
}

// Sets the publication date only: BulletinPublie, which Creer derives from that date, is not
// recomputed here.
void TServiceRelationPeriodeNotationClasse::ModifierDateBulletin(uint32_t ANumeroRelation,
                                                                 double ADate) {
    ModifierArticle(
        *BaseViVur()->XiRelationPeriodeNotationClasse, ANumeroRelation,
        [&](TypeRelationPeriodeNotationClasse &R) { R.DatePublicationBulletin = ADate; });
}

// Leaves BulletinCompetencePublie as it is, even when the date becomes 0.
void TServiceRelationPeriodeNotationClasse::ModifierDatePublicationBulletinCompetence(
    uint32_t ANumeroRelation, double ADate) {
    ModifierArticle(
        *BaseViVur()->XiRelationPeriodeNotationClasse, ANumeroRelation,
        [&](TypeRelationPeriodeNotationClasse &R) { R.DatePublicationBulletinCompetence = ADate; });
}

// Leaves RelevePublie as it is; only the date changes.
void TServiceRelationPeriodeNotationClasse::ModifierDateReleve(uint32_t ANumeroRelation,
                                                               double ADate) {
    ModifierArticle(*BaseViVur()->XiRelationPeriodeNotationClasse, ANumeroRelation,
                    [&](TypeRelationPeriodeNotationClasse &R) { R.DatePublicationReleve = ADate; });
}

// Walks the seven dates of a copy of the row, replaces those outside the school year, and writes
// the copy back at most once. It does not go through VerifierArticleModifiable or ModifierArticle.
void TServiceRelationPeriodeNotationClasse::ControleValiditeDatesCloturesEtPublications(
    uint32_t ANumeroRelation) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationPeriodeNotationClasse &liens = *base.XiRelationPeriodeNotationClasse;
    // This test must precede GetExistant below, which is asked only for a row known to exist.
    if (!liens.Existe(ANumeroRelation)) return;
    TParametresAnnee &annee = *base.ParametresAnnee;
    // A copy, not a reference: the loop edits it freely and the table sees nothing until Modifier.
    TypeRelationPeriodeNotationClasse r = liens.GetExistant(ANumeroRelation);
    bool change = false;
    // Pointers into the copy let one loop body serve all seven fields. A date field added to the
    // record is left out of the check until its address joins this list.
    for (TDateTime *date :
         {&r.DateNoteCloture, &r.DateAppCloture, &r.DateClotureVS, &r.DatePublicationReleve,
          &r.DatePublicationBulletin, &r.DatePublicationBulletinCompetence, &r.DateConseilSaisie}) {
        // Zero or less means the date is not set, and it must stay so: bringing it into the year
        // would turn an absent date into a real one. A date already in the year is also left
        // alone.
        if (*date <= 0 || annee.EstDansAnnee(*date)) continue;
        *date = annee.BornerDate(*date);
        change = true;
    }
    // If, say, only DateNoteCloture was outside the year, one write carries the whole row with the
    // other six dates unchanged. If nothing moved, nothing is written.
    if (change) liens.Modifier(ANumeroRelation, r);
}

// Checks both ends of the link, builds the row from the table's defaults and the period's dates,
// then inserts it. It does not look for an existing link of the same pair.
void TServiceRelationPeriodeNotationClasse::Creer(uint32_t ANumeroPeriodeNotation,
                                                  uint32_t ANumeroClasse, uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    // Cleared before the checks, so a caller whose request is refused by an exception reads 0 and
    // not an old number.
    ANumeroCree = 0;
    const TXiPeriodeNotation &periodes = *base.XiPeriodeNotation;
    // The second argument lets the number 0 through, which the test further down relies on; the
    // class is checked without it and so must be a real one.
    periodes.VerifierExistence(ANumeroPeriodeNotation, true);
    base.XiClasse->VerifierExistence(ANumeroClasse);
    TXiRelationPeriodeNotationClasse &liens = *base.XiRelationPeriodeNotationClasse;
    // Fields not assigned below keep the table's default values. For period 0 that covers every
    // date and publication flag.
    TypeRelationPeriodeNotationClasse r = liens.Defaut();
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    r.NumeroClasse = ANumeroClasse;
    // Period 0 has no row to read dates from, so the lookups below must stay inside this test.
    if (ANumeroPeriodeNotation != 0) {
        const bool officielle = periodes.EstPeriodeOfficielle(ANumeroPeriodeNotation);
        const TDateTime fin = periodes.GetDateFin(ANumeroPeriodeNotation);
        // Only an official period gives a closing date here, and it comes from DateFinNotation,
        // not from the end date used for the publications. For other periods 0 leaves it unset.
        r.DateClotureVS = officielle ? periodes.DateFinNotation(ANumeroPeriodeNotation) : 0.0;
        // These two closings start unset whatever the kind of period; ModifierDateNoteCloture and
        // ModifierDateAppCloture can set them later.
        r.DateNoteCloture = 0.0;
        r.DateAppCloture = 0.0;
        r.DatePublicationReleve = fin;
        r.DatePublicationBulletin = fin;
        r.DatePublicationBulletinCompetence = fin;
        if (officielle) {
            // The three publication dates were all just set to fin, so for an official period the
            // three flags agree: all true when fin is above 0, all false when it is 0.
            r.BulletinPublie = r.DatePublicationBulletin > 0;
            r.RelevePublie = r.DatePublicationReleve > 0;
            r.BulletinCompetencePublie = r.DatePublicationBulletinCompetence > 0;
        } else {
            // Here the test reads DateFin from the period's own row instead of the value
            // GetDateFin returned. With a DateFin of 45000 the bulletin and the releve are marked
            // published; with 0 neither is.
            const bool finConnue = periodes.GetExistant(ANumeroPeriodeNotation).DateFin > 0;
            r.BulletinPublie = finConnue;
            r.RelevePublie = finConnue;
            // Stays false for a period that is not official even when its end is known, although
            // DatePublicationBulletinCompetence has received that end.
            r.BulletinCompetencePublie = false;
        }
    }
    // The insertion comes last, once the row is complete, and the new number reaches the caller
    // only if it succeeds.
    ANumeroCree = liens.Creer(r);
}
