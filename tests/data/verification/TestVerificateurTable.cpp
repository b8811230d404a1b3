/*
 * Checks the verifier of one table, which makes two separate passes. VerifierReferencements looks
 * for fields naming rows that do not exist and, when asked to correct, gives each bad field to the
 * corrector declared for it; VerifierSpecifiques runs the added checks, article by article and
 * then on the table. The bad rows collected by the first pass can be given to the second, which
 * skips them. CorrigerUnitaire chains both with corrections, and the last two tests use tables
 * that declare their references themselves.
 */
#include "data/verification/VerificateurTable.h"

#include "data/verification/TablesVerification.h"
#include "data/verification/VerificationsEssai.h"

// The shared fixture of the reference tests needs the references' declaration first.
#include "data/tables/references/Referencement.h"

#include "data/tables/references/TablesReferencees.h"

#include "core/socle/Exceptions.h"
#include "data/verification/EtatSaisie.h"

#include <gtest/gtest.h>

namespace {

// The reference pass puts this heading before its lines, and only when there is at least one line
// to write.
const QString KEntete = QStringLiteral("---------------------------\r\nTABLE TXiEleveEssai\r\n"
                                       "---------------------------\r\n");

class TCorrecteurLeveEssai : public TCorrecteurArticle {
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    // Raises so that a test can see the pass catch the exception, write its text and go on.
    void Corriger(TPtr<IErreur> &, uint32_t) override { throw Exception(QStringLiteral("refus")); }
};

// Pupils 1 and 4 are sound; 2 names a missing class; 3 a missing class and a missing
// room; 5 only a missing room.
class VerificateurTable : public ::testing::Test {
protected:
    // Rows are numbered from 1 in the order of adding, and the expected texts below rely on it.
    // With a single class, 98 and 99 name nothing, and with no table of rooms 50 and 60 are bad as
    // well.
    void SetUp() override {
        const uint32_t c = FClasses.Ajouter(QStringLiteral("6A"));
        FEleves.Ajouter(c, 10);
        FEleves.Ajouter(99, 11);
        FEleves.Ajouter(98, 12, QString(), 50);
        FEleves.Ajouter(c, 13);
        FEleves.Ajouter(c, 14, QString(), 60);
        TVerificateurEleveEssai::FClasses = &FClasses;
        TVerificateurEleveEssai::FSalles = nullptr;
    }
    // Both settings are static: the pointer would outlive the fixture's classes, and the input
    // hook would act on the following tests.
    void TearDown() override {
        TVerificateurEleveEssai::FClasses = nullptr;
        DefinirTestEntreeUtilisateur(nullptr);
    }
    // With ACorrecteurs, a bad class deletes the pupil and a bad room is set to 0. The class is
    // declared first, which matters for pupil 3, where both are bad.
    TPtr<TVerificateurEleveEssai> Verificateur(bool ACorrecteurs) {
        const auto v = Creer<TVerificateurEleveEssai>(nullptr, &FEleves, true);
        if (ACorrecteurs) {
            v->DeclarerCorrecteurReference(
                Creer<TCorrecteurSuppression>(QStringLiteral("NumeroClasse")));
            v->DeclarerCorrecteurReference(
                Creer<TCorrecteurModification>(QStringLiteral("Place.Salle"), 0));
        }
        return v;
    }
    QString Texte(const TPtr<IErreur> &AErreur) { return TexteErreur(AErreur); }

    TXiClasseVerif FClasses;
    TXiEleveEssai FEleves;
};

} // namespace

TEST_F(VerificateurTable, DeclarationsDesCorrecteursEtDesVerifications) {
    const auto v = Verificateur(false);
    // Note is a signed number and Absent is no field at all; both are dropped without an
    // exception.
    v->DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("Note")));
    v->DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("Absent")));
    EXPECT_EQ(v->NombreCorrecteurs(), 0)
        << "a field that is missing or not an article number is dropped";
    v->DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroClasse")));
    EXPECT_EQ(v->NombreCorrecteurs(), 1);
    // A field takes one corrector, and names are compared without regard to case, so this second
    // one is refused.
    EXPECT_THROW(v->DeclarerCorrecteurReference(
                     Creer<TCorrecteurModification>(QStringLiteral("numeroclasse"), 0)),
                 EListError);

    // Held through the common base type on purpose: the verifier has to sort the checks by their
    // real type.
    const TPtr<TVerificationUnitaire> article = Creer<TVerificationArticleEssai>();
    const TPtr<TVerificationUnitaire> table = Creer<TVerificationTableEssai>();
    v->AjouterVerificationUnitaire(article);
    v->AjouterVerificationUnitaire(table);
    // Neither an article check nor a table check, so it ends up in neither list.
    v->AjouterVerificationUnitaire(Creer<TVerificationUnitaire>());
    ASSERT_EQ(v->VerificationsArticle().size(), 1);
    ASSERT_EQ(v->VerificationsTable().size(), 1);
    EXPECT_EQ(v->VerificationsArticle()[0].get(), article.get());
    EXPECT_EQ(article->Table(), &FEleves) << "a check added is given the table";
    EXPECT_EQ(table->Table(), &FEleves);

    v->Initialiser();
    EXPECT_EQ(v->NombreCorrecteurs(), 0);
    EXPECT_TRUE(v->VerificationsArticle().isEmpty());
    EXPECT_TRUE(v->VerificationsTable().isEmpty());

    const auto complet = Creer<TVerificateurEleveCompletEssai>(nullptr, &FEleves, true);
    EXPECT_EQ(complet->NombreCorrecteurs(), 2) << "the override's declarations run once built";
    complet->Initialiser();
    // The override declares again after the base has emptied the lists; without the emptying, the
    // repeated field names would raise EListError.
    EXPECT_EQ(complet->NombreCorrecteurs(), 2) << "a second Initialiser starts again from nothing";
    EXPECT_EQ(complet->VerificationsArticle().size(), 1);
}

TEST_F(VerificateurTable, PasseDesReferencesSansCorrection) {
    const auto v = Verificateur(true);
    // Receives the bad rows under the table's name, the form in which several tables can share one
    // result.
    TNumerosParTable enErreur;
    TPtr<IErreur> e;
    const auto options = Creer<TImplOptionsVerification>(uint8_t(0));
    // nullptr in place of the numbers means the whole table.
    v->VerifierReferencements(e, options.get(), nullptr, &enErreur);
    EXPECT_EQ(Texte(e),
              KEntete + QStringLiteral("Article numéro 2 : NumeroClasse = 99\r\n"
                                       "Article numéro 3 : NumeroClasse = 98, Place.Salle = 50\r\n"
                                       "Article numéro 5 : Place.Salle = 60\r\n"));
    EXPECT_EQ(enErreur.value(QStringLiteral("TXiEleveEssai")), (TCardinalDynArray{2, 3, 5}));
    // The correctors are declared, but flags 0 do not ask for corrections, so they are not used.
    EXPECT_EQ(FEleves.NombreArticles(), 5) << "nothing changes without correction";

    // Only rows 1 and 5 are looked at; 2 and 3 are still bad but do not appear.
    const TCardinalDynArray numeros{1, 5};
    v->VerifierReferencements(e, options.get(), &numeros, nullptr);
    EXPECT_EQ(Texte(e), KEntete + QStringLiteral("Article numéro 5 : Place.Salle = 60\r\n"));
    const TCardinalDynArray sains{1, 4};
    v->VerifierReferencements(e, options.get(), &sains, nullptr);
    // e still held the previous error, so this also shows that a pass clears the argument it is
    // given.
    EXPECT_FALSE(e) << "nothing written, no error";

    // Stopping at the first error wins over correcting: pupil 2 is reported, but it is neither
    // deleted nor followed by another row.
    const auto arret =
        Creer<TImplOptionsVerification>(uint8_t(cVerifArretPremiereErreur | cVerifCorriger));
    v->VerifierReferencements(e, arret.get(), nullptr, nullptr);
    EXPECT_EQ(Texte(e), KEntete + QStringLiteral("Article numéro 2 : NumeroClasse = 99\r\n"));
    // The pass records the stop in the options themselves, so options that were stopped carry that
    // state with them.
    EXPECT_TRUE(arret->GetArret());
    EXPECT_EQ(FEleves.NombreArticles(), 5);
}

TEST_F(VerificateurTable, PasseDesReferencesAvecCorrection) {
    const auto v = Verificateur(true);
    TPtr<IErreur> e;
    const auto options = Creer<TImplOptionsVerification>(uint8_t(cVerifCorriger));
    v->VerifierReferencements(e, options.get(), nullptr, nullptr);
    // Pupil 3 is deleted by its first corrector: its room is not corrected.
    EXPECT_EQ(Texte(e),
              KEntete + QStringLiteral("Article numéro 2 : NumeroClasse = 99\r\n"
                                       "   NumeroClasse = 99 - Suppression article effectuée\r\n"
                                       "Article numéro 3 : NumeroClasse = 98, Place.Salle = 50\r\n"
                                       "   NumeroClasse = 98 - Suppression article effectuée\r\n"
                                       "Article numéro 5 : Place.Salle = 60\r\n"
                                       "   Place.Salle = 60 - Modification article effectuée\r\n"));
    // Pupils 2 and 3 are deleted for their class; 5 stays, with its room set to 0.
    EXPECT_EQ(FEleves.TousLesNumeros(), (TCardinalDynArray{1, 4, 5}));
    EXPECT_EQ(FEleves.GetExistant(5).Place.Salle, 0u);
    v->VerifierReferencements(e, options.get(), nullptr, nullptr);
    EXPECT_FALSE(e) << "a corrected table is sound";
}

TEST_F(VerificateurTable,
       UneReferenceSansCorrecteurEstSeulementSignaleeEtUneExceptionEstRapportee) {
    const auto v = Verificateur(false);
    // Only the room has a corrector, and that one raises. The bad classes of pupils 2 and 3 get
    // their line in the report and nothing more.
    v->DeclarerCorrecteurReference(Creer<TCorrecteurLeveEssai>(QStringLiteral("Place.Salle")));
    TPtr<IErreur> e;
    const auto options = Creer<TImplOptionsVerification>(uint8_t(cVerifCorriger));
    const TCardinalDynArray numeros{2, 3};
    v->VerifierReferencements(e, options.get(), &numeros, nullptr);
    EXPECT_EQ(Texte(e),
              KEntete +
                  QStringLiteral("Article numéro 2 : NumeroClasse = 99\r\n"
                                 "Article numéro 3 : NumeroClasse = 98, Place.Salle = 50\r\n"
                                 "   Place.Salle = 50 - Exception sur correction = refus\r\n"));
    // The exception did not leave the pass, and no row was lost.
    EXPECT_EQ(FEleves.NombreArticles(), 5);
}

TEST_F(VerificateurTable, PasseDesVerificationsSpecifiques) {
    const auto v = Verificateur(false);
    const auto premiere = Creer<TVerificationArticleEssai>();
    const auto seconde = Creer<TVerificationArticleEssai>();
    const auto table = Creer<TVerificationTableEssai>();
    v->AjouterVerificationArticle(premiere);
    v->AjouterVerificationArticle(seconde);
    v->AjouterVerificationTable(table);
    const QString entree = QStringLiteral("TVerificationArticleEssai>TXiEleveEssai>%1> faux¤");
    // Row 3 is to be skipped but is not among the numbers asked for, so it gets no line; only row
    // 2 is reported as not verified.
    const TCardinalDynArray ignores{2, 3};
    const TCardinalDynArray numeros{1, 2, 4};

    TPtr<IErreur> e;
    const auto options = Creer<TImplOptionsVerification>(uint8_t(0));
    // True means that the pass went to its end, not that it found nothing.
    EXPECT_TRUE(v->VerifierSpecifiques(e, options.get(), &numeros, &ignores));
    // The order is row by row, not check by check: both checks on 1, the notice for 2, both on 4,
    // then the table.
    EXPECT_EQ(
        Texte(e),
        QStringList({entree.arg(1), entree.arg(1),
                     QStringLiteral("TVerificateurEleveEssai - Article n°2 non vérifié à cause "
                                    "d'erreurs de référencements"),
                     entree.arg(4), entree.arg(4), QStringLiteral("table fausse")})
            .join(QStringLiteral("\r\n")));
    // Rows 1 and 4, as row 2 was skipped.
    EXPECT_EQ(premiere->FTests, 2);
    EXPECT_EQ(seconde->FTests, 2);

    // A row deleted by the first check is not given to the second.
    premiere->FCorrection = TypeCorrectionEssai::Supprimer;
    // The counters still hold the 2 tests of the first pass.
    premiere->FTests = seconde->FTests = 0;
    const auto corriger = Creer<TImplOptionsVerification>(uint8_t(cVerifCorriger));
    v->VerifierSpecifiques(e, corriger.get(), nullptr, nullptr);
    // Each of the 5 pupils is deleted right after its first check, so the second check sees none,
    // yet the pass still reaches them all.
    EXPECT_EQ(premiere->FTests, 5);
    EXPECT_EQ(seconde->FTests, 0);
    EXPECT_EQ(FEleves.NombreArticles(), 0);
    EXPECT_EQ(table->FCorrections, 1) << "the table checks follow the article checks";
}

TEST_F(VerificateurTable, ArretEtFinDePasse) {
    struct Cas {
        const char *nom;
        uint8_t flags;
        bool arreterPasse;
        int32_t tests;
        bool verificationTable;
    };
    // Stopping at the first error ends everything after one test. Clearing Continuer ends the
    // article checks after one test too, but the table check still runs.
    const Cas cas[] = {
        {"every article", 0, false, 5, true},
        {"stop at the first error", cVerifArretPremiereErreur, false, 1, false},
        {"Continuer cleared", 0, true, 1, true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const auto v = Verificateur(false);
        const auto premiere = Creer<TVerificationArticleEssai>();
        const auto seconde = Creer<TVerificationArticleEssai>();
        premiere->FArreterPasse = c.arreterPasse;
        v->AjouterVerificationArticle(premiere);
        v->AjouterVerificationArticle(seconde);
        v->AjouterVerificationTable(Creer<TVerificationTableEssai>());
        TPtr<IErreur> e;
        const auto options = Creer<TImplOptionsVerification>(c.flags);
        v->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
        EXPECT_EQ(premiere->FTests, c.tests);
        // In both short cases the second check is not even run on the first row.
        EXPECT_EQ(seconde->FTests, c.tests == 5 ? 5 : 0);
        // The table check writes last, so its message at the end of the text shows that it ran.
        EXPECT_EQ(TexteErreur(e).endsWith(QStringLiteral("table fausse")), c.verificationTable);
    }
}

TEST_F(VerificateurTable, UneEntreeEnAttenteInterromptLaPasseQuiNeCorrigePasNiNEstForcee) {
    // 5 + 195 = 200 rows, enough for the pass to stop part way. Class 0 is allowed, so the added
    // rows have no bad reference.
    for (int32_t i = 0; i < 195; ++i) FEleves.Ajouter(0, i);
    bool attente = false;
    DefinirTestEntreeUtilisateur([&] { return attente; });
    struct Cas {
        uint8_t flags;
        bool attente;
        bool complet;
        int32_t tests;
    };
    // Waiting input stops only the plain pass, and only after KPasTestEntree rows, since the input
    // is not looked at before each row. Forced and correcting passes go through all 200.
    const Cas cas[] = {
        {0, false, true, 200},
        {0, true, false, TVerificateurTable::KPasTestEntree},
        {cVerifForcee, true, true, 200},
        {cVerifCorriger, true, true, 200},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.flags);
        // The hook set above reads this variable by reference, so each case only has to change its
        // value.
        attente = c.attente;
        const auto v = Verificateur(false);
        const auto saine = Creer<TVerificationArticleEssai>();
        // No failures, so the number of tests depends on the interruption alone.
        saine->FEchecs = 0;
        v->AjouterVerificationArticle(saine);
        TPtr<IErreur> e;
        const auto options = Creer<TImplOptionsVerification>(c.flags);
        EXPECT_EQ(v->VerifierSpecifiques(e, options.get(), nullptr, nullptr), c.complet);
        EXPECT_EQ(saine->FTests, c.tests);
    }
}

TEST_F(VerificateurTable, CorrigerUnitaire) {
    // Pupil 6 has a valid class and a negative mark: the reference pass leaves it alone, and the
    // declared check reports it.
    FEleves.Ajouter(FClasses.TousLesNumeros()[0], -3);
    TPtr<IErreur> parent = NouvelleErreur(QStringLiteral("parent"));
    // Initialised: the class's correctors and check, with corrections.
    TVerificateurTable::CorrigerUnitaire<TVerificateurEleveCompletEssai>(nullptr, &FEleves, {},
                                                                         parent);
    const QList<TPtr<IResultat>> fils = parent->GetResultatsFils();
    // One child for the reference pass and one for the checks.
    ASSERT_EQ(fils.size(), 2);
    EXPECT_EQ(fils[0]->GetMessage(),
              QStringLiteral("CORRIGER UNITAIRE : TVerificateurEleveCompletEssai"));
    EXPECT_TRUE(TexteErreur(fils[0]).contains(
        QStringLiteral("   NumeroClasse = 99 - Suppression article effectuée")));
    EXPECT_EQ(fils[1]->GetMessage(), QStringLiteral("RÉSUMÉ CORRECTIONS"));
    EXPECT_EQ(TexteErreur(fils[1]),
              QStringLiteral(
                  "RÉSUMÉ CORRECTIONS\r\nTVerificationNoteEssai>TXiEleveEssai>6> note négative¤"));
    // Only 2 and 3 are gone. 5 was corrected in place, and 6 remains because its check reports
    // without correcting.
    EXPECT_EQ(FEleves.TousLesNumeros(), (TCardinalDynArray{1, 4, 5, 6}));

    // With checks given: only them, no correctors.
    TPtr<IErreur> autre;
    const auto verification = Creer<TVerificationArticleEssai>();
    verification->FCorrection = TypeCorrectionEssai::Supprimer;
    TVerificateurTable::CorrigerUnitaire<TVerificateurEleveCompletEssai>(nullptr, &FEleves,
                                                                         {verification}, autre);
    ASSERT_TRUE(autre);
    EXPECT_EQ(autre->NombreResultatsFils(), 1) << "no bad reference left, so only the corrections";
    // The check given deletes each row it tests, and so removes the four pupils left by the first
    // call.
    EXPECT_EQ(FEleves.NombreArticles(), 0);
}

TEST(VerificateurTableClientServeur,
     LesReferencesDeclareesSansArticleVivantSontTrouveesEtCorrigees) {
    TXiClasseRef classes;
    // The pupils are built on the classes, so the classes are declared first and destroyed last.
    TXiEleveRef eleves(classes);
    // The references must be declared before the pass, as the plain verifier used here has no list
    // of fields of its own and finds the bad ones through them.
    eleves.DeclarerReferencements();
    const uint32_t c1 = classes.Creer(TypeClasseRef{0, QStringLiteral("6A")});
    const uint32_t c2 = classes.Creer(TypeClasseRef{0, QStringLiteral("6B")});
    const uint32_t sain = eleves.Creer(TypeEleveRef{0, c1, 0, QStringLiteral("Anna")});
    // Only the previous class is c2 here, while the next pupil has c2 as its current class: one
    // case for each of the two references.
    const uint32_t precedente = eleves.Creer(TypeEleveRef{0, c1, c2, QStringLiteral("Bruno")});
    const uint32_t classe = eleves.Creer(TypeEleveRef{0, c2, 0, QStringLiteral("Chloé")});
    // The class goes without the checked deletion, as a damaged file would have it.
    classes.SupprimerNumero(c2);

    // The base class itself, with no override to name the fields to check.
    const auto v = Creer<TVerificateurTable>(nullptr, &eleves, true);
    v->DeclarerCorrecteurReference(
        Creer<TCorrecteurModification>(QStringLiteral("NumeroClassePrecedente"), 0));
    v->DeclarerCorrecteurReference(
        Creer<TCorrecteurModification>(QStringLiteral("NumeroClasse"), 0));
    TPtr<IErreur> e;
    const auto options = Creer<TImplOptionsVerification>(uint8_t(cVerifCorriger));
    v->VerifierReferencements(e, options.get(), nullptr, nullptr);
    // Filled in with c2 beforehand, so that no marker is left in it when it goes into the longer
    // text below, where it appears twice.
    const QString refClasse =
        QStringLiteral("TXiEleveRef : NumeroClasse -> TXiClasseRef = %1").arg(c2);
    const QString refPrecedente =
        QStringLiteral("[null_ok] TXiEleveRef : NumeroClassePrecedente -> TXiClasseRef = %1")
            .arg(c2);
    // 0 is refused where the reference does not allow it: the checked write says so.
    EXPECT_EQ(
        TexteErreur(e),
        QStringLiteral(
            "---------------------------\r\nTABLE TXiEleveRef\r\n---------------------------\r\n"
            "Article numéro %1 : %2\r\n   %2 - Modification article effectuée\r\n"
            "Article numéro %3 : %4\r\n   %4 - Modification article impossible (")
                .arg(precedente)
                .arg(refPrecedente)
                .arg(classe)
                .arg(refClasse) +
            QStringLiteral(
                "Erreur de référencement :TXiEleveRef : NumeroClasse -> TXiClasseRef = 0)\r\n"));
    // This reference accepts 0, so the correction is written; the other one does not, and its
    // pupil keeps the number of the deleted class.
    EXPECT_EQ(eleves.GetExistant(precedente).NumeroClassePrecedente, 0u);
    EXPECT_EQ(eleves.GetExistant(classe).NumeroClasse, c2);
    EXPECT_TRUE(eleves.Existe(sain));
}

// A row can have a bad reference and still be referenced by another row. Correcting it by deletion
// must then fail, be reported, and leave both rows in place.
TEST(VerificateurTableClientServeur, UneSuppressionRefuseeParUnReferencementEstRapportee) {
    TXiPublicationRef publications;
    publications.DeclarerReferencements();
    const uint32_t pere = publications.Creer(TypePublicationRef{0, 0, QStringLiteral("père")});
    // The reference holds the parent's identifier, not its row number, hence the conversion.
    const uint32_t fils = publications.Creer(
        TypePublicationRef{0, publications.IdentDeNumero(pere), QStringLiteral("fils")});
    const uint32_t petitFils = publications.Creer(
        TypePublicationRef{0, publications.IdentDeNumero(fils), QStringLiteral("petit-fils")});
    // Removes the top of the chain without the reference check, which leaves "fils" with a missing
    // parent while "petit-fils" still points to "fils".
    publications.SupprimerNumero(pere);

    const auto v = Creer<TVerificateurTable>(nullptr, &publications, true);
    v->DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("IdentPere")));
    TPtr<IErreur> e;
    const auto options = Creer<TImplOptionsVerification>(uint8_t(cVerifCorriger));
    v->VerifierReferencements(e, options.get(), nullptr, nullptr);
    const QString texte = TexteErreur(e);
    EXPECT_TRUE(texte.contains(QStringLiteral("Article numéro %1 : ").arg(fils)))
        << qPrintable(texte);
    // The refusal comes as an exception from the table, and the pass turns it into a line of the
    // report.
    EXPECT_TRUE(texte.contains(
        QStringLiteral(" - Exception sur correction = Tentative de suppression d'un article "
                       "référencé")))
        << qPrintable(texte);
    EXPECT_TRUE(publications.Existe(fils))
        << "the checked deletion keeps a row that is still referenced";
    // Its own parent still exists, so this row had nothing to correct.
    EXPECT_TRUE(publications.Existe(petitFils));
}
