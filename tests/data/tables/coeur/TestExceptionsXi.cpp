/*
 * Checks what the exceptions and results of the data layer say and what they still hold after
 * being serialised and read back. Relue sends an exception through SerialiserException and
 * DeserialiserException and rethrows it; ResultatRelu does the same for a result by wrapping it in
 * an EResultat. The message tests are tables of cases run under TDetailsDiagnostic, which sets a
 * global option for one iteration and then puts the former value back. The option has to be set
 * before a message is read, because it decides whether details such as key values appear.
 */
#include "data/tables/coeur/CustomXi.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/coeur/ResultatsBase.h"

#include "core/serialisation/BinaryFormatter.h"
#include "data/tables/coeur/TablesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Switches the diagnostic details for one test.
class TDetailsDiagnostic {
public:
    // FAvant is initialised before the body runs, so it holds the setting found on entry, not the
    // one set here.
    explicit TDetailsDiagnostic(bool AActive) : FAvant(TOptionsExceptionsXi::DetailsDiagnostic()) {
        TOptionsExceptionsXi::SetDetailsDiagnostic(AActive);
    }
    // Runs on every way out of the scope, including a failed ASSERT, so one case cannot change the
    // texts the next one sees.
    ~TDetailsDiagnostic() { TOptionsExceptionsXi::SetDetailsDiagnostic(FAvant); }

private:
    bool FAvant;
};

// What the exception becomes once it has crossed a service call.
template <class E> E Relue(const E &AException) {
    const auto relue = DeserialiserException(SerialiserException(AException, nullptr), nullptr);
    try {
        // Relancer throws the real class, so the catch below is the type check: it takes an E or a
        // class derived from it.
        relue->Relancer();
    } catch (const E &e) {
        return e;
    }
    ADD_FAILURE() << "relevée avec une autre classe";
    return AException;
}

} // namespace

TEST(ExceptionsXi, TextesEtDetailsDiagnostic) {
    TXiJourDeCycle table;
    struct Cas {
        bool details;
        // A function rather than a text: the exception is built and read inside the loop, once the
        // case's option is set.
        std::function<QString()> message;
        const char16_t *attendu;
    };
    const Cas cas[] = {
        {false, [] { return EExceptionCreationImpossible(QStringLiteral("index nom")).Message(); },
         u"Erreur : création de l'article impossible"},
        {true, [] { return EExceptionCreationImpossible(QStringLiteral("index nom")).Message(); },
         u"Erreur : création de l'article impossible : index nom"},
        {true, [] { return EExceptionCreationImpossible().Message(); },
         u"Erreur : création de l'article impossible"},
        {false, [] { return EExceptionModificationImpossible(QStringLiteral("x")).Message(); },
         u"Erreur : modification de l'article impossible"},
        {false, [] { return EExceptionModificationIdent().Message(); },
         u"Tentative de modification d'un champ protégé (ident)"},
        {false,
         [] {
             // The failures are joined with a comma and a space, and they show even with the
             // details off.
             return EExceptionReferencementInvalide(
                        QStringList{QStringLiteral("TXiA : NumeroB -> TXiB = 4"),
                                    QStringLiteral("[null_ok] TXiA : NumeroC -> NIL = 2")})
                 .Message();
         },
         u"Erreur de référencement :TXiA : NumeroB -> TXiB = 4, [null_ok] TXiA : NumeroC -> NIL = "
         u"2"},
        {false,
         [&] {
             return EExceptionReferencementArticleSurSuppression(&table, 3,
                                                                 QStringLiteral("TXiA 1"))
                 .Message();
         },
         u"Tentative de suppression d'un article référencé"},
        {true,
         [&] {
             return EExceptionReferencementArticleSurSuppression(&table, 3,
                                                                 QStringLiteral(" TXiA 1"))
                 .Message();
         },
         u"Tentative de suppression d'un article référencé : TXiA 1"},
        {false, [&] { return EExceptionArticleInexistant(&table, 9).Message(); },
         u"Article inexistant TXiJourDeCycle"},
    };
    for (const Cas &c : cas) {
        // Named so that it lives until the end of the iteration; an unnamed temporary would
        // restore the option before the message is read.
        TDetailsDiagnostic d(c.details);
        EXPECT_EQ(c.message(), QString::fromUtf16(c.attendu));
    }
}

TEST(ExceptionsXi, TraversentUnAppelAvecLeursDonnees) {
    TXiJourDeCycle table;
    const auto inexistant = Relue(EExceptionArticleInexistant(&table, 7));
    EXPECT_EQ(inexistant.Message(), QStringLiteral("Article inexistant TXiJourDeCycle"));
    EXPECT_EQ(inexistant.NomTable(), QStringLiteral("TXiJourDeCycle"));
    // The message gives the table but not the number, so 7 comes back only if it travels as data
    // of its own.
    EXPECT_EQ(inexistant.Numero(), 7u);
    EXPECT_EQ(inexistant.ClassName(), QStringLiteral("EExceptionArticleInexistant"));

    const QStringList echecs{QStringLiteral("TXiA : F -> TXiB = 1"),
                             QStringLiteral("TXiA : G -> TXiB = 2")};
    const auto reference = Relue(EExceptionReferencementInvalide(echecs));
    EXPECT_EQ(reference.Echecs(), echecs);
    EXPECT_EQ(reference.Message(), EExceptionReferencementInvalide(echecs).Message());

    const auto suppression =
        Relue(EExceptionReferencementArticleSurSuppression(&table, 5, QString()));
    EXPECT_EQ(suppression.NomTable(), QStringLiteral("TXiJourDeCycle"));
    EXPECT_EQ(suppression.Numero(), 5u);

    // The refusals stay refusals of the data layer once read back.
    try {
        // Relue returns a copy of the exception; throwing it again lets the handler below take it
        // by its base class.
        Relue(EExceptionCreationImpossible()).Relancer();
        FAIL();
    } catch (const EOperationImpossibleCS &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur : création de l'article impossible"));
    }
    EXPECT_EQ(Relue(EExceptionModificationIdent()).Message(),
              EExceptionModificationIdent().Message());
}

namespace {

// The result written and read back as an object, as a service reply carries it.
TPtr<IResultat> ResultatRelu(const TPtr<IResultat> &AResultat) {
    // The result travels inside an exception, so the exception serialiser is all this needs.
    EResultat e(AResultat);
    const auto relue = DeserialiserException(SerialiserException(e, nullptr), nullptr);
    // The pointer form of the cast gives null for another class, which becomes an empty result
    // that the caller asserts on.
    const auto *r = dynamic_cast<const EResultat *>(relue.get());
    return r ? r->Resultat() : TPtr<IResultat>();
}

} // namespace

TEST(ResultatsBase, MessagesEtRelecture) {
    TXiJourDeCycle table;
    struct Cas {
        bool details;
        TPtr<IResultat> resultat;
        const char16_t *message;
        // An empty message does not mean success: the last two cases both have one, and of these
        // two only the first is an error.
        bool erreur;
    };
    // The results are all built here under one setting, yet equal arguments have to give "Cet
    // article existe déjà" in one case and the same text with "Nom (Lundi)" in another, so
    // GetMessage must read the option when it is called.
    const Cas cas[] = {
        {false, CreerResultat<TResultatBaseArticleParDefaut>(&table),
         u"Le traitement n'est pas autorisé sur un article par défaut", true},
        {false, CreerResultat<TResultatBaseArticleInexistant>(&table), u"Article Inexistant", true},
        {false, CreerResultat<TResultatBaseModificationImpossible>(&table, 4u),
         u"Modification impossible", true},
        {false,
         CreerResultat<TResultatBaseModificationImpossible>(&table, 4u, QStringLiteral("Nom"),
                                                            QStringLiteral("Lundi")),
         u"Modification impossible: Nom (Lundi)", true},
        {false, CreerResultat<TResultatBaseSuppressionImpossible>(), u"Suppression impossible",
         true},
        // The key of a refused creation shows only with the diagnostic details.
        {false,
         CreerResultat<TResultatBaseCreationImpossible>(QStringLiteral("Nom"),
                                                        QStringLiteral("Lundi")),
         u"Cet article existe déjà", true},
        {true,
         CreerResultat<TResultatBaseCreationImpossible>(QStringLiteral("Nom"),
                                                        QStringLiteral("Lundi")),
         u"Cet article existe déjà: Nom (Lundi)", true},
        {true, CreerResultat<TResultatBaseCreationImpossible>(QString(), QString()),
         u"Cet article existe déjà", true},
        {false, CreerResultat<TResultatBaseInfosIndex>(QString(), QString()), u"", true},
        {false, CreerResultat<TResultatBaseOperationTable>(&table), u"", false},
    };
    for (const Cas &c : cas) {
        TDetailsDiagnostic d(c.details);
        const QString attendu = QString::fromUtf16(c.message);
        EXPECT_EQ(c.resultat->GetMessage(), attendu);
        EXPECT_EQ(c.resultat->EstErreur(), c.erreur) << attendu.toStdString();
        const TPtr<IResultat> relu = ResultatRelu(c.resultat);
        ASSERT_TRUE(relu) << attendu.toStdString();
        EXPECT_EQ(relu->GetMessage(), attendu);
    }

    const TPtr<IResultat> modification =
        ResultatRelu(CreerResultat<TResultatBaseModificationImpossible>(
            &table, 4u, QStringLiteral("Nom"), QStringLiteral("x")));
    // The cast checks that the concrete class came back and gives access to data the message does
    // not show, such as the number 4.
    const auto *m = dynamic_cast<TResultatBaseModificationImpossible *>(modification.get());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->NomTable(), QStringLiteral("TXiJourDeCycle"));
    EXPECT_EQ(m->Numero(), 4u);
    EXPECT_EQ(m->ValeursCle(), QStringLiteral("x"));
    const TPtr<IResultat> defaut =
        ResultatRelu(CreerResultat<TResultatBaseArticleParDefaut>(&table));
    const auto *p = dynamic_cast<TResultatBaseArticleParDefaut *>(defaut.get());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->NomTable(), QStringLiteral("TXiJourDeCycle"));
    // The name crosses but the table pointer comes back null, so code that receives such a result
    // must use NomTable.
    EXPECT_EQ(p->Table(), nullptr);
}
