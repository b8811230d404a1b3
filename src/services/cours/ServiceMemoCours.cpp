/*
 * Keeps the memos attached to courses, each a text valid on a set of weeks (its domain). Almost
 * everything comes down to set operations on domains: the intersection of a memo with the
 * requested weeks decides whether it is deleted, trimmed or left alone. The public operations open
 * a transaction and then use the private Creer, ChangerDomaine, Supprimer and FusionnerParLibelle,
 * which open none themselves. AffecterEnleverTableau applies Affecter or Enlever to many courses
 * and gathers the failures.
 */
#include "services/cours/ServiceMemoCours.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/socle/ServiceBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceMemoCours, RS_MemosIncomplets, "Mémos incomplets à transférer")

void TServiceMemoCours::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceMemoCours>();
    LierNumerosArticle(*info,
                       {"Affecter", "Enlever", "CorrigerDomainesPourCours", "SupprimerDeCours"},
                       "ANumeroCours", b.XiCours);
    // Both methods use the same two parameter names for their courses, so each name is bound for
    // the pair of them in turn.
    for (const char *p : {"ANumeroCoursInitial", "ANumeroCoursFinal"})
        LierNumerosArticle(*info,
                           {"TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine",
                            "CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine"},
                           p, b.XiCours);
    LierNumerosArticle(*info, {"Remplacer"}, "ANumeroCoursFinal", b.XiCours);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// --- rows ---

void TServiceMemoCours::Creer(const QString &ALibelle, uint32_t ACours, TypeDomaine ADomaine) {
    // Opens no transaction and checks neither the text nor the domain: callers run it inside their
    // own guard, and those that compute a domain skip empty ones first.
    TXiMemoCours &memos = *BaseViVur()->XiMemoCours;
    TypeMemoCours m = memos.Defaut();
    m.Libelle = ALibelle;
    m.NumeroCours = ACours;
    m.Domaine = ADomaine;
    memos.Creer(m);
}

void TServiceMemoCours::ChangerDomaine(uint32_t AMemo, TypeDomaine ADomaine) {
    TXiMemoCours &memos = *BaseViVur()->XiMemoCours;
    VerifierArticleModifiable(&memos, AMemo);
    // The whole row is copied and written back, so the text and the course survive the change of
    // weeks.
    TypeMemoCours m = memos.GetExistant(AMemo);
    m.Domaine = ADomaine;
    memos.Modifier(AMemo, m);
}

void TServiceMemoCours::Supprimer(uint32_t AMemo) {
    TXiMemoCours &memos = *BaseViVur()->XiMemoCours;
    VerifierArticleSupprimable(&memos, AMemo);
    memos.Supprimer({AMemo});
}

// Each memo absorbs the later ones with the same text. With "A" on weeks 1-2 and another "A" on
// week 5, the first ends on weeks 1-2 and 5 and the second is deleted. When the outer loop reaches
// the deleted number, Get gives null and it is skipped.
void TServiceMemoCours::FusionnerParLibelle(uint32_t ACours) {
    TXiMemoCours &memos = *BaseViVur()->XiMemoCours;
    for (uint32_t m : memos.MemosDeCours(ACours)) {
        const TypeMemoCours *memo = memos.Get(m);
        if (!memo) continue;
        // Text and domain are copied out because the row is compared with others and then
        // rewritten after deletions; memo is not read again past that point.
        const QString texte = memo->Libelle;
        TypeDomaine union_ = memo->Domaine;
        TCardinalDynArray autres;
        for (uint32_t n : memos.MemosDeCours(ACours)) {
            const TypeMemoCours *x = memos.Get(n);
            if (n == m || !x || x->Libelle != texte) continue;
            union_ = union_ + x->Domaine;
            autres.append(n);
        }
        if (autres.isEmpty()) continue;
        for (uint32_t n : autres) Supprimer(n);
        ChangerDomaine(m, union_);
    }
}

// --- operations ---

void TServiceMemoCours::Affecter(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                                 const QString &ALibelle) {
    TGardeTransaction garde(*BaseViVur(), false);
    // The weeks are emptied first so that the new text replaces what was there. With "A" on weeks
    // 1-4, assigning "B" to 3-4 leaves "A" on 1-2 and "B" on 3-4. Assigning "A" to 3-4 instead
    // cuts it to 1-2, creates a second "A" on 3-4, and the merge restores one memo on 1-4.
    Enlever(ANumeroCours, ADomaine);
    Creer(ALibelle, ANumeroCours, ADomaine);
    FusionnerParLibelle(ANumeroCours);
    garde.Valider();
}

void TServiceMemoCours::Enlever(uint32_t ANumeroCours, const TypeDomaine &ADomaine) {
    if (ANumeroCours == 0) return;
    TXiMemoCours &memos = *BaseViVur()->XiMemoCours;
    TGardeTransaction garde(*BaseViVur(), false);
    for (uint32_t m : memos.MemosDeCours(ANumeroCours)) {
        const TypeMemoCours *memo = memos.Get(m);
        if (!memo) continue;
        const TypeDomaine commun = memo->Domaine * ADomaine;
        if (commun.EstVide()) continue;
        // When the removed weeks cover the whole memo, the row is deleted, since no memo should
        // remain with an empty domain. Otherwise only the common weeks are taken off: 1-6 minus
        // 5-8 leaves 1-4.
        if (commun == memo->Domaine)
            Supprimer(m);
        else
            ChangerDomaine(m, memo->Domaine - commun);
    }
    garde.Valider();
}

TPtr<IResultat> TServiceMemoCours::AffecterEnleverTableau(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines, const QString &ALibelle,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    ACoursEtDomainesEnEchec.clear();
    TypeCardinalDomaineDynArray echecs;
    // One transaction spans the whole list only with OOT_AnnulerSiErreur. With the other options
    // garde stays null, and each element relies on the transaction that Affecter or Enlever opens
    // for itself.
    std::unique_ptr<TGardeTransaction> garde;
    if (AOption == OOT_AnnulerSiErreur)
        garde = std::make_unique<TGardeTransaction>(OuvrirTransaction(false));
    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatModificationTableauPartielle(false);
    partiel->DefinirTable(BaseViVur()->XiMemoCours);
    try {
        for (const TypeCardinalDomaine &e : ACoursEtDomaines) {
            try {
                if (ALibelle.isEmpty())
                    Enlever(e.Numero, e.Domaine);
                else
                    Affecter(e.Numero, e.Domaine, ALibelle);
                partiel->AjouterSucces(1);
            } catch (const Exception &x) {
                // A grave exception ends the loop; any other is recorded against its course and
                // the loop goes on, unless EnregistrerException itself throws.
                if (x.EstGraveNePasIgnorer()) throw;
                echecs.append(e);
                partiel->EnregistrerException(x, e.Numero, AOption);
            }
        }
    } catch (...) {
        // The failures met so far are handed over even when the call ends by an exception, so the
        // output is filled on both ways out.
        ACoursEtDomainesEnEchec = echecs;
        throw;
    }
    // The final result is built before the validation: if this call throws, the common transaction
    // is left unvalidated.
    const TPtr<IResultat> r = partiel->ResultatFinal(AOption);
    if (garde) garde->Valider();
    ACoursEtDomainesEnEchec = echecs;
    return r;
}

void TServiceMemoCours::CorrigerDomainesPourCours(uint32_t ANumeroCours) {
    TBaseViVur &b = *BaseViVur();
    TXiMemoCours &memos = *b.XiMemoCours;
    const TCardinalDynArray liste = memos.MemosDeCours(ANumeroCours);
    // The placement engine asks this of every course it places: most have no memo and must
    // not pay for a transaction level.
    if (liste.isEmpty()) return;
    const TypeDomaine cours = b.XiCours->GetDomaineCours(ANumeroCours);
    TGardeTransaction garde(b, false);
    for (uint32_t m : liste) {
        const TypeMemoCours *memo = memos.Get(m);
        if (!memo) continue;
        // Only the weeks shared with the course are kept: a memo on 1-6 for a course on 2-4
        // shrinks to 2-4. A memo already within the course's weeks is not written at all.
        const TypeDomaine garde_ = memo->Domaine * cours;
        if (garde_.EstVide())
            Supprimer(m);
        else if (!(garde_ == memo->Domaine))
            ChangerDomaine(m, garde_);
    }
    garde.Valider();
}

void TServiceMemoCours::SupprimerDeCours(uint32_t ANumeroCours) {
    if (ANumeroCours == 0) return;
    TGardeTransaction garde(*BaseViVur(), false);
    for (uint32_t m : BaseViVur()->XiMemoCours->MemosDeCours(ANumeroCours)) Supprimer(m);
    garde.Valider();
}

// Shared by the transfer and the copy, which differ only in ADeplacer. With a memo on weeks 1-4
// and both domains at 3-4, a transfer leaves 1-2 on the initial course and creates 3-4 on the
// final one; a copy creates the same memo but leaves 1-4 untouched. Memos with no week in
// ADomaineInitial are ignored.
void TServiceMemoCours::Deplacer(uint32_t AInitial, TypeDomaine ADomaineInitial, uint32_t AFinal,
                                 TypeDomaine ADomaineFinal, bool ADeplacer) {
    TXiMemoCours &memos = *BaseViVur()->XiMemoCours;
    TGardeTransaction garde(*BaseViVur(), false);
    for (uint32_t m : memos.MemosDeCours(AInitial)) {
        const TypeMemoCours *memo = memos.Get(m);
        if (!memo || (memo->Domaine * ADomaineInitial).EstVide()) continue;
        // Both domains and the text are taken before the source row is deleted or trimmed, because
        // the creation below still needs the original values.
        const TypeDomaine pris = memo->Domaine * ADomaineInitial;
        const TypeDomaine donne = memo->Domaine * ADomaineFinal;
        const QString texte = memo->Libelle;
        if (ADeplacer) {
            if (pris == memo->Domaine)
                Supprimer(m);
            else
                ChangerDomaine(m, memo->Domaine - pris);
        }
        if (!donne.EstVide()) Creer(texte, AFinal, donne);
    }
    garde.Valider();
}

void TServiceMemoCours::TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
    uint32_t ANumeroCoursInitial, const TypeDomaine &ADomaineInitial, uint32_t ANumeroCoursFinal,
    const TypeDomaine &ADomaineFinal) {
    Deplacer(ANumeroCoursInitial, ADomaineInitial, ANumeroCoursFinal, ADomaineFinal, true);
}

void TServiceMemoCours::CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
    uint32_t ANumeroCoursInitial, const TypeDomaine &ADomaineInitial, uint32_t ANumeroCoursFinal,
    const TypeDomaine &ADomaineFinal) {
    Deplacer(ANumeroCoursInitial, ADomaineInitial, ANumeroCoursFinal, ADomaineFinal, false);
}

// Texts and domains go in pairs by position, hence the size check before anything is written. This
// only creates memos: those already on the course are neither removed nor merged here.
void TServiceMemoCours::Remplacer(uint32_t ANumeroCoursFinal, const TypeDomaine &ADomaineFinal,
                                  std::span<const QString> ALibelles,
                                  std::span<const TypeDomaine> ADomaines) {
    if (ALibelles.size() != ADomaines.size())
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceMemoCours_RS_MemosIncomplets));
    TGardeTransaction garde(*BaseViVur(), false);
    for (size_t i = 0; i < ALibelles.size(); ++i) {
        // A text whose weeks fall entirely outside ADomaineFinal yields no memo: 1-3 within 2-8
        // gives 2-3, while 1 alone gives nothing.
        const TypeDomaine d = ADomaines[i] * ADomaineFinal;
        if (!d.EstVide()) Creer(ALibelles[i], ANumeroCoursFinal, d);
    }
    garde.Valider();
}
