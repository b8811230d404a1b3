/*
 * Checks reading and writing whole texts through a file, a memory buffer and the program's
 * resources. EcrireContenu replaces the previous content, puts the encoding's preamble first and
 * returns the number of bytes written. LireContenu follows the mark found at the start of the
 * bytes and uses the encoding it is given only when there is none.
 */
#include "core/texte/Encodage.h"
#include "core/texte/FluxTexte.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }

// Google Test builds a new fixture for each test, so each one gets its own temporary directory,
// which QTemporaryDir deletes at the end.
class FluxTexte : public ::testing::Test {
protected:
    QString Chemin() const { return FDossier.filePath(QStringLiteral("texte.txt")); }
    // Returns "?" when the file cannot be opened, so that a missing file is not mistaken for an
    // empty one.
    QByteArray Octets() const {
        QFile f(Chemin());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }
    // ASSERT_TRUE returns from the enclosing function, which must therefore be void; it ends this
    // helper and not the calling test. The QFile closes on return, so the bytes are on file before
    // the test opens it.
    void Ecrire(const QByteArray &AOctets) const {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
    }

    QTemporaryDir FDossier;
};

} // namespace

TEST_F(FluxTexte, EcritureAvecPreambule) {
    struct CasEcriture {
        uint32_t page;
        const char16_t *texte;
        QByteArray octets;
    };
    // An empty text writes no preamble either: the last row expects a file of zero bytes.
    const CasEcriture cas[] = {
        {PageDeCodeUtf8, u"a",
         QByteArray("\xEF\xBB\xBF"
                    "a")},
        {PageDeCodeUtf16LE, u"é", QByteArray("\xFF\xFE\xE9\x00", 4)},
        {0, u"é", QByteArray("\xE9")},
        {PageDeCodeUtf8, u"", QByteArray()},
    };
    for (const auto &c : cas) {
        TFichierTexte f(Chemin(), TModeFichier::Creer);
        // A longer content first: writing replaces it, even with nothing.
        f.EcrireContenu(QStringLiteral("un contenu plus long"), EncodageDePageDeCode(0));
        EXPECT_EQ(f.EcrireContenu(T(c.texte), EncodageDePageDeCode(c.page)),
                  uint32_t(c.octets.size()));
        // A separate QFile reads the file while f still exists, so the bytes must have reached it
        // by the time EcrireContenu returns.
        EXPECT_EQ(Octets(), c.octets) << c.page;
        // Page 0 is only the fallback here: the UTF-8 and UTF-16 rows come back intact because
        // their mark takes precedence.
        EXPECT_EQ(f.LireContenu(EncodageDePageDeCode(0)), T(c.texte)) << c.page;
    }
}

TEST_F(FluxTexte, LectureSelonLaMarque) {
    struct CasLecture {
        QByteArray octets;
        uint32_t parDefaut;
        const char16_t *texte;
    };
    const CasLecture cas[] = {
        {QByteArray("\xEF\xBB\xBF\xC3\xA9"), 0, u"é"},
        {QByteArray("\xFE\xFF\x00\xE9", 4), 0, u"é"},
        {QByteArray("caf\xE9"), 0, u"café"},
        {QByteArray("caf\xC3\xA9"), PageDeCodeUtf8, u"café"},
        {QByteArray(), PageDeCodeUtf8, u""},
    };
    for (const auto &c : cas) {
        Ecrire(c.octets);
        TFichierTexte f(Chemin(), TModeFichier::Lecture);
        EXPECT_EQ(f.LireContenu(EncodageDePageDeCode(c.parDefaut)), T(c.texte));
    }
}

TEST_F(FluxTexte, FichierQuiNeSOuvrePas) {
    try {
        TFichierTexte f(FDossier.filePath(QStringLiteral("absent.txt")), TModeFichier::Lecture);
        ADD_FAILURE();
    } catch (const EFOpenError &e) {
        // The message must name the file and end with the French system wording for a file that
        // does not exist.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("absent.txt")));
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral(" : Aucun fichier ou dossier de ce type")));
    }
}

TEST(FluxMemoireTexte, EcrireEtRelire) {
    TFluxMemoireTexte flux(QByteArray("ancien"));
    // A null default encoding is accepted, at least for plain ASCII bytes without a mark.
    EXPECT_EQ(flux.LireContenu(nullptr), T(u"ancien"));
    // Three bytes of preamble, two for each é and one for t make 8.
    EXPECT_EQ(flux.EcrireContenu(T(u"été"), EncodageDePageDeCode(PageDeCodeUtf8)), 8u);
    EXPECT_EQ(flux.data(), QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(flux.LireContenu(EncodageDePageDeCode(0)), T(u"été"));
    EXPECT_EQ(flux.EcrireContenu(QString(), EncodageDePageDeCode(PageDeCodeUtf8)), 0u);
    EXPECT_TRUE(flux.data().isEmpty());
}

TEST(RessourceTexte, RessourcesDuProgramme) {
    // An empty resource reads as an empty string, whereas an absent one already throws in the
    // constructor.
    EXPECT_EQ(TRessourceTexte(QStringLiteral("vide"), QStringLiteral("rcdata"))
                  .LireContenu(EncodageDePageDeCode(0)),
              QString());
    EXPECT_EQ(TRessourceTexte(QStringLiteral("BONJOUR"), QStringLiteral("RCDATA"))
                  .LireContenu(EncodageDePageDeCode(0)),
              T(u"Bonjour à tous"));
    EXPECT_THROW(TRessourceTexte(QStringLiteral("ABSENTE"), QStringLiteral("RCDATA")),
                 EResNotFound);
}
