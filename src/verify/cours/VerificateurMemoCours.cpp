/*
 * Tests the memos attached to courses: their weeks, the kind of course they sit on and their
 * label. Each test reads the memo again by its number, gives no error when a row it needs cannot
 * be read, and reports at most one text per memo, the last one assigned. The tests only detect;
 * the deletion comes from the class they derive from.
 */
#include "verify/cours/VerificateurMemoCours.h"

#include "verify/tables/NomsUniques.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(VerificateurMemoCours, RS_DomaineVide, "Domaine du Mémo %d vide ")
TAV_RESSOURCE(VerificateurMemoCours, RS_DomaineIncompatible,
              "Domaine du Mémo %d incompatible avec le cours %d")
TAV_RESSOURCE(VerificateurMemoCours, RS_ConseilDeClasse,
              "Mémo sur cours de type conseil de classe ")
TAV_RESSOURCE(VerificateurMemoCours, RS_CoursPere, "Mémo sur cours père ")
TAV_RESSOURCE(VerificateurMemoCours, RS_LibelleVide, "Un mémos sur le cours %d a un libellé vide")
TAV_RESSOURCE(VerificateurMemoCours, RS_Doublon,
              "Plusieurs mémos sur le cours %d avec le libellés : ")

namespace {

// The memo and its course, or nil for either when it cannot be read.
struct TMemoEtCours {
    const TypeMemoCours *Memo = nullptr;
    const TypeCours *Cours = nullptr;
};

// Cours is read only through a memo that was found, so a non-null Cours implies a non-null Memo.
// The callers rely on this and test Cours alone.
TMemoEtCours Lire(const TBaseViVur &ABase, uint32_t ANumero) {
    TMemoEtCours r;
    r.Memo = ABase.XiMemoCours->Get(ANumero);
    if (r.Memo) r.Cours = ABase.XiCours->Get(r.Memo->NumeroCours);
    return r;
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurMemoCours, TAV_SUPPR("NumeroCours"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurMemoCours)

void TVerificateurMemoCours::AjouterVerificateurs() {
    // The corrector for lost courses is registered before the other checks, two of which say
    // nothing about a memo whose course cannot be read.
    TVerificateurMemoCours_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurDomaineMemoCours>(),
             NouvelleVerificationArticle<TVerificateurTypeCoursMemoCours>(),
             NouvelleVerificationArticle<TVerificateurLibelleMemoCours>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurDomaineMemoCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TMemoEtCours l = Lire(*BaseViVur(), ANumero);
    if (!l.Cours) return;
    // A second fault's text replaces the first's.
    QString texte;
    if (l.Memo->Domaine.EstVide())
        texte = Format(TexteVerificateur(VerificateurMemoCours_RS_DomaineVide), ANumero);
    // The difference keeps the memo's weeks that the course lacks: weeks 3 and 4 against a course
    // with week 3 leave week 4, a fault. An empty memo domain leaves nothing, so its own text
    // above stands.
    if (!(l.Memo->Domaine - l.Cours->DomaineCours).EstVide())
        texte = Format(TexteVerificateur(VerificateurMemoCours_RS_DomaineIncompatible), ANumero,
                       l.Memo->NumeroCours);
    if (!texte.isEmpty()) GenerationErreurStandard(AErreur, texte, ANumero);
}

void TVerificateurTypeCoursMemoCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TMemoEtCours l = Lire(*BaseViVur(), ANumero);
    if (!l.Cours) return;
    const QString n = QString::number(ANumero);
    QString texte;
    if (l.Cours->StatutCours == ConseilDeClasse)
        texte = TexteVerificateur(VerificateurMemoCours_RS_ConseilDeClasse) + n;
    // A class council that is also a father course is reported as a father course, since this text
    // is assigned last.
    if (l.Cours->Parente == CoursPere)
        texte = TexteVerificateur(VerificateurMemoCours_RS_CoursPere) + n;
    if (!texte.isEmpty()) GenerationErreurStandard(AErreur, texte, ANumero);
}

void TVerificateurLibelleMemoCours::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeMemoCours *memo = base.XiMemoCours->Get(ANumero);
    // The course itself is not read here: its number is enough to find the other memos.
    if (!memo) return;
    const QString libelle = SansBlancsAutour(memo->Libelle);
    QString texte;
    if (libelle.isEmpty())
        texte = Format(TexteVerificateur(VerificateurMemoCours_RS_LibelleVide), memo->NumeroCours);
    // The count includes the memo under test, hence the threshold of more than one. "Exam" and "
    // Exam " on the same course trim to the same text and count as 2. If one is deleted before the
    // other is tested, the other counts 1 and stays.
    int32_t memes = 0;
    for (const uint32_t autre : base.XiMemoCours->MemosDeCours(memo->NumeroCours))
        if (const TypeMemoCours *m = base.XiMemoCours->Get(autre);
            m && SansBlancsAutour(m->Libelle) == libelle)
            ++memes;
    // Two blank labels on one course are duplicates as well, and this text then replaces the one
    // for an empty label. The label is shown as stored, with its blanks.
    if (memes > 1)
        texte = Format(TexteVerificateur(VerificateurMemoCours_RS_Doublon), memo->NumeroCours) +
                memo->Libelle;
    if (!texte.isEmpty()) GenerationErreurStandard(AErreur, texte, ANumero);
}
