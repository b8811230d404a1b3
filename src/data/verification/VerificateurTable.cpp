/*
 * Checks the rows of one table, for broken references and against registered article and table
 * checks, and returns the findings as text errors. VerifierReferencements can collect bad article
 * numbers and run correctors; VerifierSpecifiques can leave such numbers out, and runs the article
 * checks, then the table checks, under options of its own. Correctors and checks must be
 * registered beforehand, and are bound to the table at that moment. A check or a correction may
 * delete rows, so the loops ask Existe again before using a number. The cost gathered for each
 * article check is later read by ChercherCoutMaximum.
 */
#include "data/verification/VerificateurTable.h"

#include "core/options/OptionsLibrairies.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/systeme/CompteurTicks.h"
#include "core/texte/Chaine.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/tables/references/Referencement.h"
#include "data/tables/references/XiClientServeur.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/EtatSaisie.h"

TAV_RESSOURCE(Verification, RS_EnteteTable, "---------------------------\r\nTABLE ")
TAV_RESSOURCE(Verification, RS_FinEnteteTable, "---------------------------")
TAV_RESSOURCE(Verification, RS_ArticleNumero, "Article numéro %d : ")
TAV_RESSOURCE(Verification, RS_LigneCorrection, "   %s - %s")
TAV_RESSOURCE(Verification, RS_LigneExceptionCorrection, "   %s - Exception sur correction = %s")
TAV_RESSOURCE(Verification, RS_ArticleNonVerifie,
              "%s - Article n°%d non vérifié à cause d'erreurs de référencements")
TAV_RESSOURCE(Verification, RS_CorrigerUnitaire, "CORRIGER UNITAIRE : ")
TAV_RESSOURCE(Verification, RS_ResumeCorrections, "RÉSUMÉ CORRECTIONS")

namespace {
const QString KFinLigne = QStringLiteral("\r\n");

QString Ressource(const TChaineRessource &AChaine) {
    return ChargerChaineRessourceTraduite(AChaine);
}
} // namespace

TVerificateurTable::TVerificateurTable(TBaseXi *ABase, TCustomXi *ATable, bool AInitialiser)
    : TObjetInterfacable(true), FBaseXi(ABase), FTable(ATable), FInitialiser(AInitialiser) {}

void TVerificateurTable::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    if (FInitialiser) Initialiser();
}

void TVerificateurTable::Destroy() {
    // The qualified name keeps to this class's clearing, whatever a derived class makes of
    // Initialiser.
    TVerificateurTable::Initialiser();
    TObjetInterfacable::Destroy();
}

void TVerificateurTable::Initialiser() {
    FCorrecteurs.clear();
    FVerificationsArticle.clear();
    FVerificationsTable.clear();
}

void TVerificateurTable::DeclarerCorrecteurReference(const TPtr<ICorrecteurArticle> &ACorrecteur) {
    // Initialiser must succeed before the field is asked for. A nil corrector or one that refuses
    // this table is silently not kept, while a second one for the same field raises.
    if (!ACorrecteur || !ACorrecteur->Initialiser(FBaseXi, FTable)) return;
    const TInfoChamp *champ = ACorrecteur->GetInfoChamp();
    if (FCorrecteurs.contains(champ)) LeverDoublonsNonAutorises();
    FCorrecteurs.insert(champ, ACorrecteur);
}

void TVerificateurTable::AjouterVerificationArticle(
    const TPtr<TVerificationArticle> &AVerification) {
    if (!AVerification) return;
    AVerification->Init(FBaseXi, FTable);
    FVerificationsArticle.append(AVerification);
}

void TVerificateurTable::AjouterVerificationTable(const TPtr<TVerificationTable> &AVerification) {
    if (!AVerification) return;
    AVerification->Init(FBaseXi, FTable);
    FVerificationsTable.append(AVerification);
}

void TVerificateurTable::AjouterVerificationUnitaire(
    const TPtr<TVerificationUnitaire> &AVerification) {
    // Sorted by real type, the article kind being tried first. Nil or a third kind matches neither
    // cast and is not added.
    if (auto *a = dynamic_cast<TVerificationArticle *>(AVerification.get()))
        AjouterVerificationArticle(TPtr<TVerificationArticle>(a));
    else if (auto *t = dynamic_cast<TVerificationTable *>(AVerification.get()))
        AjouterVerificationTable(TPtr<TVerificationTable>(t));
}

QList<TReferenceInvalide> TVerificateurTable::ReferencesInvalides(uint32_t ANumero) const {
    QList<TReferenceInvalide> r;
    // The static_cast below holds for TXiClientServeur_ descendants alone; another table yields an
    // empty list, thus no reference errors.
    if (!FTable->ClasseTable()->InheritsFrom(TXiClientServeur_::ClassType())) return r;
    const auto &table = static_cast<const TXiClientServeur_ &>(*FTable);
    const void *record = table.Contenu(ANumero);
    for (const std::unique_ptr<TReferencement> &ref : table.Referencements().Declares())
        // A forbidden value that names a live row is not a broken reference.
        if (!ref->EstValide(record) && ref->NumeroReference(record) == 0)
            r.append({&ref->Champ(), ref->ToString(record) + QStringLiteral(" = ") +
                                         QString::number(ref->Valeur(record))});
    return r;
}

void TVerificateurTable::VerifierReferencements(TPtr<IErreur> &AErreur,
                                                IOptionsVerification *AOptions,
                                                const TCardinalDynArray *ANumeros,
                                                TNumerosParTable *ANumerosEnErreur) {
    AErreur = nullptr;
    if (!FTable) return;
    const uint8_t flags = AOptions ? AOptions->GetFlags() : 0;
    // Nil ANumeros means the whole table. The list is taken once, before corrections run, so
    // Existe is needed to skip rows removed meanwhile.
    const TCardinalDynArray numeros = ANumeros ? *ANumeros : FTable->TousLesNumeros();
    QString texte;
    for (const uint32_t n : numeros) {
        if (!FTable->Existe(n)) continue;
        const QList<TReferenceInvalide> references = ReferencesInvalides(n);
        if (references.isEmpty()) continue;
        // The heading is written with the first bad article, so an empty text after the loop means
        // nothing was found.
        if (texte.isEmpty())
            texte = Ressource(Verification_RS_EnteteTable) + FTable->NomClasse() + KFinLigne +
                    Ressource(Verification_RS_FinEnteteTable) + KFinLigne;
        QStringList noms;
        for (const TReferenceInvalide &r : references) noms << r.Texte;
        texte += Format(Ressource(Verification_RS_ArticleNumero), n) +
                 noms.join(QStringLiteral(", ")) + KFinLigne;
        // Recorded under the class name, the key by which the business pass looks up the articles
        // to leave out.
        if (ANumerosEnErreur) (*ANumerosEnErreur)[FTable->NomClasse()].append(n);
        if (flags & cVerifArretPremiereErreur) {
            AOptions->SetArret(true);
            break;
        }
        // Correction adds to the article's line and does not take it away: a corrected reference
        // is still reported.
        if (flags & cVerifCorriger) CorrigerReferences(n, references, texte);
    }
    if (!texte.isEmpty()) AErreur = NouvelleErreur(texte);
}

void TVerificateurTable::CorrigerReferences(uint32_t ANumero,
                                            const QList<TReferenceInvalide> &AReferences,
                                            QString &ATexte) {
    for (const TReferenceInvalide &r : AReferences) {
        if (!FTable->Existe(ANumero)) break;
        const TPtr<ICorrecteurArticle> correcteur = FCorrecteurs.value(r.Champ);
        if (!correcteur) continue;
        // A correction that throws becomes a line of the report, and the article's next reference
        // is still tried.
        try {
            TPtr<IErreur> e;
            correcteur->Corriger(e, ANumero);
            ATexte += Format(Ressource(Verification_RS_LigneCorrection), r.Texte, TexteErreur(e)) +
                      KFinLigne;
        } catch (const std::exception &e) {
            ATexte += Format(Ressource(Verification_RS_LigneExceptionCorrection), r.Texte,
                             MessageExceptionVerification(e)) +
                      KFinLigne;
        }
    }
}

// Returns false only when pending input stopped the article pass; problems found are told by
// AErreur. A verifier without a table has nothing to do and counts as complete.
bool TVerificateurTable::VerifierSpecifiques(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions,
                                             const TCardinalDynArray *ANumeros,
                                             const TCardinalDynArray *ANumerosAIgnorer) {
    AErreur = nullptr;
    if (!FTable) return true;
    // Takes the caller's flags and reports but has its own stop mark, so the stops and resets
    // below do not touch the caller's.
    const TPtr<TOptionsVerificationArticle> options = Creer<TOptionsVerificationArticle>(AOptions);
    QString rapport;
    const TFinPasse fin = PasseArticles(*options, ANumeros, ANumerosAIgnorer, rapport);
    // Stopping at the first error ends the table checks too.
    if (fin != TFinPasse::fpArretee) {
        TPtr<IErreur> erreursTable;
        for (const TPtr<TVerificationTable> &v : FVerificationsTable) {
            // Cleared before each table check, as a mark left by the article pass or the previous
            // check would otherwise carry over.
            options->SetArret(false);
            TPtr<IErreur> e;
            TVerificationArticles::VerifierBoucleTable(*v, *options, e, true);
            AjouterErreurFille(e, erreursTable);
            if (e && (options->GetFlags() & cVerifArretPremiereErreur)) break;
        }
        if (erreursTable) AjouterLigne(rapport, TexteErreur(erreursTable));
    }
    if (!rapport.isEmpty()) AErreur = NouvelleErreur(rapport);
    return fin != TFinPasse::fpInterrompue;
}

TVerificateurTable::TFinPasse
TVerificateurTable::PasseArticles(TOptionsVerificationArticle &AOptions,
                                  const TCardinalDynArray *ANumeros,
                                  const TCardinalDynArray *ANumerosAIgnorer, QString &ARapport) {
    if (FVerificationsArticle.isEmpty()) return TFinPasse::fpComplete;
    const uint8_t flags = AOptions.GetFlags();
    const bool interruptible = !(flags & (cVerifCorriger | cVerifForcee));
    const bool chronometrer = OptionsLibrairies.database.coutVerificateurs;
    const TCardinalDynArray numeros = ANumeros ? *ANumeros : FTable->TousLesNumeros();
    int32_t compteur = 0;
    for (const uint32_t n : numeros) {
        // Continuer set to false ends the pass as fpComplete, so the table checks still run and
        // the run is not seen as interrupted.
        if (!AOptions.Continuer) break;
        if (!FTable->Existe(n)) continue;
        // A skipped article leaves its own line, so the table returns an error even if the checks
        // on the other articles find nothing.
        if (ANumerosAIgnorer && ANumerosAIgnorer->contains(n)) {
            AjouterLigne(ARapport,
                         Format(Ressource(Verification_RS_ArticleNonVerifie), ClassName(), n));
            continue;
        }
        // The mark ends the checks of one article only, unless cVerifArretPremiereErreur makes it
        // end the whole pass below.
        AOptions.SetArret(false);
        for (const TPtr<TVerificationArticle> &v : FVerificationsArticle) {
            if (AOptions.GetArret() || !AOptions.Continuer || !FTable->Existe(n)) break;
            const uint32_t debut = chronometrer ? CompteurTicks() : 0;
            TVerificationArticles::VerifierLArticleNumero(*v, n, AOptions, ARapport);
            if (chronometrer) v->CoutCumule += CompteurTicks() - debut;
            // The counter runs across articles, so the queue is looked at every KPasTestEntree
            // checks even when each article has few. Testing interruptible first spares the call
            // in runs that ignore input.
            if (++compteur % KPasTestEntree == 0 && interruptible && EntreeUtilisateurEnAttente())
                return TFinPasse::fpInterrompue;
        }
        if (AOptions.GetArret() && (flags & cVerifArretPremiereErreur)) return TFinPasse::fpArretee;
    }
    return TFinPasse::fpComplete;
}

// ACout comes in as the best cost so far, so calls chained over several tables give the overall
// maximum. With costs 5 and 9 in one table, then 9 and 12 in the next, 9 is kept, then 12 at index
// 1. An equal cost does not replace an earlier one.
bool TVerificateurTable::ChercherCoutMaximum(TVerificationArticle *&AVerification, uint32_t &ACout,
                                             int32_t &AIndice) const {
    bool trouve = false;
    for (int32_t i = 0; i < FVerificationsArticle.size(); ++i) {
        TVerificationArticle *v = FVerificationsArticle[i].get();
        if (v->CoutCumule > ACout) {
            AVerification = v;
            ACout = v->CoutCumule;
            AIndice = i;
            trouve = true;
        }
    }
    return trouve;
}

// References are handled first, so the business checks see the articles after their correction.
// Nil is passed for both exclusion lists: articles with bad references are checked too. The flags
// make 0x09, so pending input does not interrupt the corrections.
void TVerificateurTable::CorrigerEtRapporter(TPtr<IErreur> &AParent,
                                             const TCardinalDynArray *ANumeros) {
    const TPtr<TImplOptionsVerification> options =
        Creer<TImplOptionsVerification>(cVerifCorriger | cVerifForcee);
    TPtr<IErreur> references;
    VerifierReferencements(references, options.get(), ANumeros, nullptr);
    TPtr<IErreur> corrections;
    VerifierSpecifiques(corrections, options.get(), ANumeros, nullptr);
    if (references)
        ChainerErreurs({references}, AParent,
                       Ressource(Verification_RS_CorrigerUnitaire) + ClassName());
    if (corrections)
        ChainerErreurs({corrections}, AParent, Ressource(Verification_RS_ResumeCorrections));
}
