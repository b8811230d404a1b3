/*
 * Saves a small base to a temporary file and loads it into a second object, to pin down how the
 * parameter blocks are laid out and when a load is refused. A writer saves and is closed or
 * destroyed, then a reader set to 2017.0.2.10 opens the same path. In between, the bytes are
 * compared with a separate serialisation or altered on purpose. Charger returns an empty string on
 * success and throws when it refuses the file.
 */
#include "core/serialisation/OutilsSerialisation.h"
#include "data/fichier/BaseFichierEssai.h"
#include "data/fichier/OutilsFichier.h"

#include "data/fichier/ExceptionsFichier.h"
#include "data/fichier/NetDonneeParametresBase.h"
#include "data/fichier/NetParametresBase.h"

#include "data/verification/ErreursVerification.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The values a block holds, the ones this test changes.
QString Valeurs(TParametresHoraire &ABloc) {
    return QStringLiteral("%1 %2 %3")
        .arg(ABloc.GetPlacesParSequence())
        .arg(ABloc.GetLibelle())
        .arg(ABloc.GetMode());
}

void Changer(TParametresHoraire &ABloc, uint32_t APlaces, const QString &ALibelle) {
    ABloc.SetPlacesParSequence(APlaces);
    ABloc.SetLibelle(ALibelle);
    ABloc.SetMode(MH_Cycle);
}

} // namespace

// Each block: its tag, then its stored fields; read back into a fresh base.
TEST(NetFichierParametresDizudo, BlocsEcritsEtRelus) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B"));
    TBaseFichier a(nom, {2017, 0, 2, 10}, true);
    EXPECT_EQ(a.Fichier->GetNomFichier(), nom + QStringLiteral(".tav"));
    // The two blocks get different values, so swapping them on save or load would show; Changer
    // gives both the same mode.
    Changer(*a.Base->ParametresHoraire, 3, QStringLiteral("matin"));
    Changer(*a.Second, 5, QStringLiteral("soir"));
    ASSERT_EQ(a.Enregistrer(), QString());
    const QByteArray attendu = ::Ecrire([&](TBinaryFormatter *f) {
        f->WriteString(QStringLiteral("HOR"));
        a.Base->ParametresHoraire->EcrireChamps(f);
        f->WriteString(QStringLiteral("HOR2"));
        a.Second->EcrireChamps(f);
    });
    // The size is four bytes, low byte first, built here as one hex byte and three zero bytes: 60
    // bytes of blocks would give 3c000000. This form holds only while the blocks take fewer than
    // 256 bytes.
    const QByteArray fichier = LireFichier(a.Fichier->GetNomFichier());
    // "PARAM" ends at 93: the size, then the blocks.
    EXPECT_EQ(
        fichier.mid(93, 4),
        Hex(QByteArray::number(uint32_t(attendu.size()), 16).rightJustified(2, '0') + "000000"));
    EXPECT_EQ(fichier.mid(97, attendu.size()).toHex(), attendu.toHex());
    a.Fichier->Fermer();

    TBaseFichier b(nom, {2017, 0, 2, 10}, true);
    ASSERT_EQ(b.Charger(), QString());
    EXPECT_EQ(Valeurs(*b.Base->ParametresHoraire), Valeurs(*a.Base->ParametresHoraire));
    EXPECT_EQ(Valeurs(*b.Second), Valeurs(*a.Second));
}

TEST(NetFichierParametresDizudo, EtiquetteIncorrecte) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    TBaseFichier a(nom, {2017, 0, 2, 10}, true);
    ASSERT_EQ(a.Enregistrer(), QString());
    a.Fichier->Fermer();
    QByteArray o = LireFichier(nom);
    // HOR2 becomes HORX with its length unchanged, so the data after it does not move and only the
    // tag differs.
    o[o.indexOf("HOR2") + 3] = 'X';
    ASSERT_TRUE(EcrireFichier(nom, o));
    TBaseFichier b(nom, {2017, 0, 2, 10}, true);
    try {
        b.Charger();
        // Reached only if the load did not throw; an exception of another type would escape the
        // catch and fail the test as well.
        FAIL();
    } catch (const EExceptionLectureFichier &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
    }
}

// A file of a later release is refused before any block is read.
TEST(NetFichierParametresDizudo, VersionUlterieure) {
    struct Cas {
        QList<uint32_t> fichier;
        bool extension;
        bool refuse;
        bool memeVersion;
    };
    // Without the extension, a higher third number is enough to refuse (2017.0.3.0), while the
    // fourth is ignored (2017.0.2.99 loads). With it, 2017.0.9.0 loads but 2017.1.0.0 is still
    // refused. memeVersion is true where the first two numbers match the reader's, and is checked
    // only for refused rows.
    const Cas cas[] = {
        {{2017, 0, 3, 0}, false, true, true},  {{2017, 0, 2, 99}, false, false, false},
        {{2017, 1, 0, 0}, false, true, false}, {{2017, 1, 0, 0}, true, true, false},
        {{2017, 0, 9, 0}, true, false, false}, {{2016, 9, 39, 0}, false, false, false},
    };
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    for (const Cas &c : cas) {
        SCOPED_TRACE(TypeVersion::Create(TCardinalDynArray(c.fichier)).EnChaine().toStdString());
        {
            // The inner scope destroys the writer before the reader opens the same path.
            TBaseFichier a(nom, c.fichier, true);
            Changer(*a.Base->ParametresHoraire, 3, QStringLiteral("matin"));
            ASSERT_EQ(a.Enregistrer(), QString());
        }
        TBaseFichier b(nom, {2017, 0, 2, 10}, true);
        b.Net->Extension = c.extension;
        // Kept to prove that a refused load leaves the block's fields untouched.
        const QString avant = Valeurs(*b.Base->ParametresHoraire);
        try {
            EXPECT_EQ(b.Charger(), QString());
            EXPECT_FALSE(c.refuse);
            EXPECT_EQ(b.Base->ParametresHoraire->GetLibelle(), QStringLiteral("matin"));
        } catch (const EExceptionAbandonLectureVersionUlterieure &e) {
            EXPECT_TRUE(c.refuse);
            EXPECT_EQ(e.MemeVersion(), c.memeVersion);
            EXPECT_TRUE(
                e.Message().contains(TypeVersion::Create(TCardinalDynArray(c.fichier)).EnChaine()));
            EXPECT_EQ(Valeurs(*b.Base->ParametresHoraire), avant);
        }
    }
    // Without application information any version reads.
    {
        TBaseFichier a(nom, {2099, 9, 39, 0}, true);
        ASSERT_EQ(a.Enregistrer(), QString());
    }
    TBaseFichier b(nom, {2017, 0, 2, 10}, true);
    b.Net->SetInformationApplication({});
    EXPECT_EQ(b.Charger(), QString());
}
