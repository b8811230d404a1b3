/*
 * Verifies the history rows and the evaluation history. Beyond lost references, it checks the
 * father and son links between history rows: a father names itself, and a son names another row
 * and has no sons. Tester only reports an incoherent row. Corriger looks for a father in the row's
 * group, meaning the same pupil, year, level and meta-subject, attaches the row and its sons to it
 * and merges their averages; without such a father it may make the row one.
 */
#include "verify/familles/VerificateurHistorique.h"

#include "verify/contrats/ServiceHistoriqueVerifie.h"
#include "verify/tables/ServiceVerification.h"

#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/eleves/RequetesVisuEleveHistorique.h"

#include "school/base/BaseViVur.h"
#include "school/familles/EleveHistorique.h"
#include "school/familles/Historique.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <vector>

TAV_RESSOURCE(VerificateurHistorique, RS_Incoherent,
              "Valeur EstPere Incohérente dans l'Historique année %u %s %s")
TAV_RESSOURCE(VerificateurHistorique, RS_Corrige, "Article historique %d corrigé année %u %s : ")
TAV_RESSOURCE(VerificateurHistorique, RS_Ajout,
              "%s ajout de l'historique %d à l'historique parent %d année %u")
TAV_RESSOURCE(VerificateurHistorique, RS_Matiere, "matiere %s /%s")
TAV_RESSOURCE(VerificateurHistorique, RS_Eleve, "élève %s ")
TAV_RESSOURCE(VerificateurHistorique, RS_EleveHistorique, "élève %s*")

namespace {

// The flag chooses the fate of a row whose reference is lost: true deletes the row, false keeps it
// and writes 0 in the field.
void Declarer(TVerificateurTable &AVerificateur, const char16_t *AChamp, bool ASupprimer) {
    const QString champ = QString::fromUtf16(AChamp);
    if (ASupprimer)
        AVerificateur.DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(champ));
    else
        AVerificateur.DeclarerCorrecteurReference(Creer<TCorrecteurModification>(champ, 0u));
}

QString TexteMatiere(const TBaseViVur &ABase, uint32_t AMatiere) {
    const TypeMatiere *m = ABase.XiMatiere->Get(AMatiere);
    return m ? Format(TexteVerificateur(VerificateurHistorique_RS_Matiere), m->Code, m->Libelle)
             : QString();
}

QString TexteEleve(const TBaseViVur &ABase, const TypeHistorique &AHistorique) {
    if (AHistorique.GenreEleveHistorique == EH_Eleve) {
        // The name query may be absent from the base; the message then has an empty name rather
        // than failing.
        const QString nom =
            ABase.RequetesVisuEleve
                ? ABase.RequetesVisuEleve->StrNom(AHistorique.NumeroEleve, MNP_Nom_Prenom)
                : QString();
        return Format(TexteVerificateur(VerificateurHistorique_RS_Eleve), nom);
    }
    // For the other kind of pupil, NumeroEleve is a number in the historical pupils' table, so the
    // two kinds must not be looked up in the same place.
    const TypeEleveHistorique *e = ABase.XiEleveHistorique->Get(AHistorique.NumeroEleve);
    if (!e) return QString();
    return Format(TexteVerificateur(VerificateurHistorique_RS_EleveHistorique),
                  TRequetesVisuEleveHistorique::StrNom(*e, MNP_Nom_Prenom));
}

bool EstCoherent(const TXiHistorique &AHistoriques, uint32_t ANumero, const TypeHistorique &A) {
    // With Ident 7, a father must have IdentHistoriquePere 7. A son must have another value there,
    // and no row may name it as father, which limits the links to one level.
    if (A.EstPere) return A.IdentHistoriquePere == A.Ident;
    return A.IdentHistoriquePere != A.Ident && AHistoriques.HistoriquesFils(ANumero).IsEmpty();
}

// The first father row of A's group, in the order of the pupil's rows; 0 when none.
uint32_t PereDuGroupe(const TXiHistorique &AHistoriques, const TypeHistorique &A) {
    for (const uint32_t n : AHistoriques.HistoriquesDEleveSurAnnee(
             A.GenreEleveHistorique, A.NumeroEleve, int32_t(A.Annee), true)) {
        // The query already restricts pupil and year, so only level and meta-subject remain to
        // compare. The row under repair can itself be returned if it is marked as father.
        const TypeHistorique &h = AHistoriques.GetExistant(n);
        if (h.NumeroNiveau == A.NumeroNiveau && h.NumeroMetaMatiere == A.NumeroMetaMatiere &&
            h.EstPere)
            return n;
    }
    return 0;
}

} // namespace

void TVerificateurHistorique_Base::AjouterVerificateurs() {
    Declarer(*this, u"IdentHistoriquePere", true);
    Declarer(*this, u"NumeroEleve", true);
    // The subject, like the establishment and the acquisition level below, is set to 0 when lost;
    // the other references of this table take the row with them.
    Declarer(*this, u"NumeroMatiere", false);
    Declarer(*this, u"NumeroMetaMatiere", true);
    Declarer(*this, u"NumeroProfesseur", true);
    Declarer(*this, u"NumeroEtablissement", false);
    Declarer(*this, u"NumeroClasse", true);
    Declarer(*this, u"NumeroNiveau", true);
    Declarer(*this, u"NumeroNiveauDAcquisition", false);
}

void TVerificateurHistorique::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurHistorique::AjouterVerificateurs() {
    TVerificateurHistorique_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurEstPereHistorique>());
}

void TVerificateurEvaluationHistorique_Base::AjouterVerificateurs() {
    for (const char16_t *champ :
         {u"NumeroIndividu", u"NumeroMatiere", u"NumeroNiveau", u"NumeroMatiereLVE"})
        Declarer(*this, champ, true);
}

void TVerificateurEvaluationHistorique::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

TypeNote TVerificateurEstPereHistorique::FusionMoyenne(TypeNote AMoyenne, uint32_t APoids,
                                                       TypeNote AMoyennePere) {
    const bool fils = EstNoteNumerique(AMoyenne), pere = EstNoteNumerique(AMoyennePere);
    // The son's average weighs APoids and the father's weighs 1: a son at 12 with weight 3 and a
    // father at 16 give (36 + 16) / 4 = 13. When only one side is numeric it is kept unchanged,
    // and when neither is, the father's note stays.
    if (fils && pere) return (AMoyenne * APoids + AMoyennePere) / (APoids + 1.0);
    return fils ? AMoyenne : AMoyennePere;
}

void TVerificateurEstPereHistorique::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TXiHistorique &historiques = *base.XiHistorique;
    const TypeHistorique *a = historiques.Get(ANumero);
    if (!a || EstCoherent(historiques, ANumero, *a)) return;
    GenerationErreurStandard(AErreur,
                             Format(TexteVerificateur(VerificateurHistorique_RS_Incoherent),
                                    a->Annee, TexteMatiere(base, a->NumeroMatiere),
                                    TexteEleve(base, *a)),
                             ANumero);
}

void TVerificateurEstPereHistorique::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                              TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Only the first correction of a row writes. If the row is still incoherent afterwards,
    // verification ends here instead of looping.
    if (AOptions.NombreCorrections != 1) {
        AOptions.SetReverifier(false);
        return;
    }
    TBaseViVur &base = *BaseViVur();
    const TXiHistorique &historiques = *base.XiHistorique;
    if (!historiques.Existe(ANumero)) return;
    const TPtr<IServiceHistoriqueVerifie> service = ServiceDeCorrection<IServiceHistoriqueVerifie>(
        base, QStringLiteral("IServiceHistoriqueVerifie"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // A working copy: changes to it reach the table only through service->Modifier.
    TypeHistorique a = historiques.GetExistant(ANumero);
    const QString entete = Format(TexteVerificateur(VerificateurHistorique_RS_Corrige),
                                  int32_t(ANumero), a.Annee, TexteMatiere(base, a.NumeroMatiere));
    // The sons are copied before the first write, since the calls below change the very links that
    // this query follows.
    std::vector<uint32_t> fils;
    for (const uint32_t n : historiques.HistoriquesFils(ANumero)) fils.push_back(n);
    const uint32_t numeroPere = PereDuGroupe(historiques, a);
    // Set before the two outcomes separate, so a new test is requested even when the row is left
    // unchanged at the end.
    AOptions.SetReverifier(true);
    if (numeroPere != 0) {
        const uint32_t identPere = historiques.GetExistant(numeroPere).Ident;
        a.IdentHistoriquePere = identPere;
        // If the father found is the row itself, it stays father and merely names itself again;
        // otherwise it becomes a son.
        a.EstPere = a.Ident == identPere;
        service->Modifier(ANumero, a);
        fils.push_back(ANumero);
        std::sort(fils.begin(), fils.end());
        // ANumero may already be among its own sons when it names itself. Without this step its
        // averages would be merged into the father twice.
        fils.erase(std::unique(fils.begin(), fils.end()), fils.end());
        // The text grows by wrapping: each added son passes the text so far as the first argument
        // of the next message.
        QString texte = entete;
        for (const uint32_t n : fils) {
            // The father itself is not merged into itself.
            if (n == numeroPere) continue;
            service->ModifierIdentPere(n, identPere);
            const TypeHistorique f = historiques.GetExistant(n);
            // Read again for each son, because the previous pass has saved merged averages and
            // cleared fields that this one must build on.
            TypeHistorique pere = historiques.GetExistant(numeroPere);
            pere.MoyenneEleve = FusionMoyenne(f.MoyenneEleve, f.Occurrence, pere.MoyenneEleve);
            pere.MoyenneClasse = FusionMoyenne(f.MoyenneClasse, f.Occurrence, pere.MoyenneClasse);
            // The father keeps a subject, teacher or class only while the merged sons agree with
            // it. Once cleared to 0 the subject stays 0, so a later son cannot bring one back.
            if (pere.NumeroMatiere != 0 && pere.NumeroMatiere != f.NumeroMatiere)
                pere.NumeroMatiere = 0;
            // The teacher is compared only while the subject still stands. Number and kind are
            // compared together and reset together, as the number means little without its kind.
            if (pere.NumeroMatiere != 0 &&
                (pere.NumeroProfesseur != f.NumeroProfesseur ||
                 pere.GenreProfesseurHistorique != f.GenreProfesseurHistorique)) {
                pere.NumeroProfesseur = 0;
                pere.GenreProfesseurHistorique = PH_Professeur;
            }
            if (pere.NumeroClasse != 0 && pere.NumeroClasse != f.NumeroClasse)
                pere.NumeroClasse = 0;
            service->Modifier(numeroPere, pere);
            texte = Format(TexteVerificateur(VerificateurHistorique_RS_Ajout), texte, int32_t(n),
                           int32_t(numeroPere), pere.Annee);
        }
        AErreur = NouvelleErreur(texte);
        return;
    }
    // Without a father in the group: a row naming itself, or naming a row that is no father
    // (a cycle of sons, a son's son), becomes the father.
    const uint32_t nomme = historiques.NumeroDeIdent(a.IdentHistoriquePere);
    // The test for 0 must come before GetExistant, which is then called only with the number of a
    // row that was found.
    const bool sansPere =
        a.IdentHistoriquePere == a.Ident || nomme == 0 || !historiques.GetExistant(nomme).EstPere;
    // The row names a real father outside its group, so no link is rewritten and AErreur stays
    // null.
    if (!sansPere) return;
    a.IdentHistoriquePere = a.Ident;
    a.EstPere = true;
    service->Modifier(ANumero, a);
    AErreur = NouvelleErreur(entete);
}
