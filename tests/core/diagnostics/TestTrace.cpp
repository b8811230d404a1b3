/*
 * Tests the tracers, which write lines to a file, or to memory when no file can be used, and
 * return the text just written. The checks compare that returned text, the content of the file or
 * buffer, and what the change event receives. A tracer locks its file, so the file test gives each
 * one its own block, and the lock is released before the next opens the same name. The last test
 * covers a separate store of texts kept under numbers.
 */
#include "core/diagnostics/Trace.h"

#include "core/diagnostics/TamponEvaluationsDebogueur.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/DossierSpecial.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so a missing file shows up as a failed comparison.
QByteArray Contenu(const QString &AFichier) {
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The cast is unchecked: it is valid only for a tracer that writes into memory, such as one made
// with an empty file name.
QByteArray Memoire(const TCustomTraceur &ATraceur) {
    return static_cast<QBuffer *>(ATraceur.Stream())->data();
}

TEST(Trace, LignesDansUnFichier) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("essai.log"));
    {
        TCustomTraceur t(nom);
        // Nothing written, no line counted.
        EXPECT_TRUE(t.TracerChaine(QString()).isEmpty());
        EXPECT_EQ(t.TracerChaine(QStringLiteral("première")), QStringLiteral("première\r\n"));
        t.TracerAttribut(QStringLiteral("Base"), QStringLiteral("Lycée"));
        // The empty text was not counted: only "première" and the attribute were.
        EXPECT_EQ(t.LigneCourante(), 2u);
        // The file is locked while a tracer writes it: a second one writes into memory.
        TCustomTraceur second(nom);
        EXPECT_NE(qobject_cast<QBuffer *>(second.Stream()), nullptr);
        second.TracerChaine(QStringLiteral("ailleurs"));
    }
    // The literal is cut after \xA9 because the following e is a hexadecimal digit and would be
    // read as part of the escape. The second tracer's "ailleurs" must not appear.
    EXPECT_EQ(Contenu(nom), QByteArray("\xEF\xBB\xBF"
                                       "premi\xC3\xA8re\r\nBase = Lyc\xC3\xA9"
                                       "e\r\n"));
    {
        // Lines are appended; the mark stays the first one.
        TCustomTraceur t(nom);
        t.TracerChaine(QStringLiteral("suite"));
    }
    EXPECT_TRUE(Contenu(nom).endsWith("e\r\nsuite\r\n"));
    EXPECT_EQ(Contenu(nom).count("\xEF\xBB\xBF"), 1);
    {
        TCustomTraceur t(nom);
        // This empties the file, mark included; the mark is then written again before "seule".
        t.Effacer();
        t.TracerChaine(QStringLiteral("seule"));
    }
    EXPECT_EQ(Contenu(nom), QByteArray("\xEF\xBB\xBF"
                                       "seule\r\n"));
    // A file that cannot be made: memory, without an error.
    TCustomTraceur absent(dossier.filePath(QStringLiteral("absent/x.log")));
    EXPECT_FALSE(absent.TracerChaine(QStringLiteral("x")).isEmpty());
}

TEST(Trace, IndentationNumerosEtHeures) {
    // Braces are needed: with parentheses this line would declare a function.
    TCustomTraceur t{QString()};
    t.SetIndentation(2);
    t.SetTailleIndent(3);
    // Two levels of three spaces give six, put before each line of a text that holds several.
    EXPECT_EQ(t.TracerChaine(QStringLiteral("a\r\nb")), QStringLiteral("      a\r\n      b\r\n"));
    // The same value goes to both settings. The size is kept between 1 and 8, so 0 and -1 give 1
    // and 20 gives 8; the level only rises from -1 to 0, and 20 is accepted.
    const struct {
        int32_t valeur, taille, indentation;
    } bornes[] = {{0, 1, 0}, {20, 8, 20}, {-1, 1, 0}, {5, 5, 5}};
    for (const auto &b : bornes) {
        t.SetTailleIndent(b.valeur);
        t.SetIndentation(b.valeur);
        EXPECT_EQ(t.TailleIndent(), b.taille);
        EXPECT_EQ(t.Indentation(), b.indentation);
    }
    t.SetIndentation(0);
    t.SetAvecNumerosDeLigne(true);
    // The text "a\r\nb" counted as one line, so this is number 2, right-aligned on six characters.
    EXPECT_EQ(t.TracerChaine(QStringLiteral("x")), QStringLiteral("[     2 ] x\r\n"));
    t.SetAvecDateEtHeure(true);
    const QString ligne = t.TracerChaine(QStringLiteral("%s = %d"), {QStringLiteral("n"), 4});
    // The time changes from run to run, so a pattern checks its shape. The number comes first,
    // then the date and time, then a bar before the text.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral(R"(^\[     3 \] \d\d/\d\d/\d\d \d\d:\d\d:\d\d \| n = 4\r\n$)"))
                    .match(ligne)
                    .hasMatch())
        << ligne.toStdString();
    t.SetActif(false);
    EXPECT_TRUE(t.TracerChaine(QStringLiteral("y")).isEmpty());
    // The byte order mark opens the memory buffer as it does a file.
    EXPECT_TRUE(Memoire(t).startsWith("\xEF\xBB\xBF      a\r\n"));
}

TEST(Trace, ParagraphesEtTraceurAbsent) {
    TTraceurTexte t{QString()};
    QStringList vus;
    t.SetOnTraceChangeEvent([&](TCustomTraceur *ASender, const QString &AChaine) {
        EXPECT_EQ(ASender, &t);
        vus << AChaine;
    });
    // The title is written at the current level and what follows goes one level deeper, two spaces
    // here. The name "P" is not written.
    t.TracerDebutParagraphe(QStringLiteral("P"), QStringLiteral("Cours"));
    t.TracerAttribut(QStringLiteral("Durée"), QStringLiteral("1h00"));
    // The end of a paragraph writes nothing and only brings the level back, so "fin" starts at the
    // margin.
    EXPECT_TRUE(t.TracerFinParagraphe(QStringLiteral("P")).isEmpty());
    t.TracerChaine(QStringLiteral("fin"));
    EXPECT_EQ(vus, (QStringList{QStringLiteral("Cours\r\n"), QStringLiteral("  Durée = 1h00\r\n"),
                                QStringLiteral("fin\r\n")}));
    TCustomTraceur *absent = nullptr;
    // These free functions take the tracer as an argument so that code without one can call them
    // all the same; a method call through a null pointer would be undefined.
    EXPECT_TRUE(TracerChaine(absent, QStringLiteral("x")).isEmpty());
    EXPECT_TRUE(TracerChaine(absent, QStringLiteral("%d"), {1}).isEmpty());
    EXPECT_TRUE(TracerDebutParagraphe(absent, QString(), QStringLiteral("x")).isEmpty());
    EXPECT_TRUE(TracerFinParagraphe(absent, QString()).isEmpty());
    EXPECT_TRUE(TracerAttribut(absent, QStringLiteral("a"), QStringLiteral("b")).isEmpty());
    EXPECT_EQ(TracerChaine(&t, QStringLiteral("y")), QStringLiteral("y\r\n"));
}

// A folder service that knows just the application folder: the other requests get an empty text,
// and setting the folder does nothing.
class TDossierApplicationTest : public TObjetInterfacable, public IDossierSpecial {
    TAV_INTERFACES(TDossierApplicationTest, TObjetInterfacable, IDossierSpecial)
public:
    explicit TDossierApplicationTest(const QString &ADossier)
        : TObjetInterfacable(true), FDossier(ADossier) {}
    QString GetDossier(uint8_t, TypeNiveauDossierSpecial, uint8_t, const QString &) override {
        return {};
    }
    QString GetDossierNomme(const QString &, uint8_t, TypeNiveauDossierSpecial, uint8_t,
                            const QString &) override {
        return {};
    }
    QString GetDossierContexte(const TPtr<IContexteExecution> &) override { return {}; }
    QString GetDossierApplication() override { return FDossier; }
    void SetDossierApplication(const QString &) override {}

private:
    QString FDossier;
};

TEST(Trace, TraceurParDefaut) {
    QTemporaryDir dossier;
    // path() ends without a slash, so one is added to give a complete folder name.
    const TPtr<TDossierApplicationTest> d = Creer<TDossierApplicationTest>(dossier.path() + u'/');
    TCustomTraceur *t = TCustomTraceur::TraceurParDefaut(d.get());
    // Once made, the default tracer is given back even when no folder service is passed.
    EXPECT_EQ(TCustomTraceur::TraceurParDefaut(nullptr), t);
    t->TracerChaine(QStringLiteral("défaut"));
    // The file is read while the tracer is still alive, so the line must have reached it at once.
    EXPECT_EQ(Contenu(dossier.filePath(QStringLiteral("TraceurParDefaut.log"))),
              QByteArray("\xEF\xBB\xBF"
                         "d\xC3\xA9"
                         "faut\r\n"));
}

TEST(TamponEvaluationsDebogueur, PoigneesEtTailles) {
    // An empty text is not stored and gets handle 0. Real handles count from 1, so this test
    // expects to be the first to store a text.
    EXPECT_EQ(TTamponEvaluationsDebogueur::AjouterEvaluation(QString()), 0);
    const int32_t premier = TTamponEvaluationsDebogueur::AjouterEvaluation(QStringLiteral("Cours"));
    EXPECT_EQ(premier, 1);
    const int32_t second =
        TTamponEvaluationsDebogueur::AjouterEvaluation(QStringLiteral("l'élève"));
    EXPECT_EQ(second, 2);
    EXPECT_EQ(TTamponEvaluationsDebogueur::GetEvaluation(premier), QStringLiteral("Cours"));
    EXPECT_TRUE(TTamponEvaluationsDebogueur::GetEvaluation(0).isEmpty());
    EXPECT_EQ(TTamponEvaluationsDebogueur::TailleEvaluation(0), 2);
    // 'l''élève'
    EXPECT_EQ(TTamponEvaluationsDebogueur::TailleEvaluation(second), 10);
    EXPECT_THROW(TTamponEvaluationsDebogueur::GetEvaluation(99), EListError);
}

} // namespace
