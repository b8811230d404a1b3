/*
 * Runs the compaction of an older base file through a real converter module and judges it by the
 * bytes left on disk. Each test writes a small file in a temporary directory, swaps the
 * process-wide command line for its own duration, then calls Compacter with a product and a
 * version. The swap has to come before the call, because the module is found through a switch. A
 * refusal is recognised by its exception code and by which files remain.
 */
#include "data/fichier/BaseFichierEssai.h"
#include "data/fichier/OutilsFichier.h"

#include "data/fichier/CompactageNetBase.h"
#include "data/fichier/ExceptionsFichier.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/systeme/LigneDeCommande.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The test's own command line, the program's given back afterwards.
class TLigneDeCommandeTemporaire {
public:
    explicit TLigneDeCommandeTemporaire(const QStringList &AArguments) {
        // The bound is inclusive because index 0 is saved too: with a ParamCount of 2, entries 0,
        // 1 and 2 are kept for the destructor to put back.
        for (int i = 0; i <= TLigneDeCommande::ParamCount(); ++i)
            FAnciens.append(TLigneDeCommande::ParamStr(i));
        TLigneDeCommande::DefinirArguments(QStringList{FAnciens.value(0)} + AArguments);
    }
    ~TLigneDeCommandeTemporaire() { TLigneDeCommande::DefinirArguments(FAnciens); }

private:
    QStringList FAnciens;
};

// A file whose byte 4 is the product, as the test module reads it.
QByteArray FichierDe(uint8_t AProduit) {
    // The four leading bytes put the product at offset 4, where Convertir looks; the whole makes 4
    // + 1 + 10 = 15 bytes.
    QByteArray o =
        QByteArray::fromHex("53160104") + QByteArray(1, char(AProduit)) + QByteArray("0123456789");
    return o;
}

// Taken by value, so reversing it leaves the caller's array intact for the later comparison with
// the backup.
QByteArray Inverse(QByteArray AOctets) {
    std::reverse(AOctets.begin(), AOctets.end());
    return AOctets;
}

} // namespace

TEST(CompactageNetBase, SansModule) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    ASSERT_TRUE(EcrireFichier(nom, FichierDe(2)));
    // The empty list hides any module switch given to the test program itself.
    const TLigneDeCommandeTemporaire ligne({});
    const auto information = Creer<TInformationApplicationEssai>();
    try {
        Creer<TCompactageNetBase>()->Compacter(nom, information.get(), PKV_TAV, {2016, 0, 1, 7},
                                               nullptr);
        FAIL();
    } catch (const EExceptionAbandonLecture &e) {
        EXPECT_EQ(e.Code(), 8);
        EXPECT_EQ(e.Titre(), QStringLiteral("Ouverture impossible"));
        EXPECT_EQ(
            e.Message(),
            QStringLiteral("La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à "
                           "nouveau avec 2016.0.1.x pour pouvoir l'ouvrir dans 2017.0.2.10."));
        // It crosses a stream whole.
        const auto relue = DeserialiserException(SerialiserException(e, {}), {});
        const auto *r = dynamic_cast<const EExceptionAbandonLecture *>(relue.get());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Code(), 8);
        EXPECT_EQ(r->Titre(), e.Titre());
        EXPECT_EQ(r->Message(), e.Message());
    }
    // A refusal for want of a module must leave no backup behind.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"B.tav"});
}

// The module found through the switch: the byte copy first, B_CMD.bak then B_CMD1.bak, then
// the compacted file; a module that fails leaves the file as it was.
TEST(CompactageNetBase, AvecModule) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    const TLigneDeCommandeTemporaire ligne(
        {QStringLiteral("-DllConvBase"), QStringLiteral(TAV_MODULE_CONVBASE_ESSAI)});
    const auto information = Creer<TInformationApplicationEssai>();
    const TPtr<TCompactageNetBase> compactage = Creer<TCompactageNetBase>();
    const QByteArray original = FichierDe(2);
    ASSERT_TRUE(EcrireFichier(nom, original));
    EXPECT_TRUE(compactage->Compacter(nom, information.get(), PKV_TAV, {2016, 0, 1, 7}, nullptr));
    EXPECT_EQ(LireFichier(nom), Inverse(original));
    EXPECT_EQ(LireFichier(dossier.filePath(QStringLiteral("B_CMD.bak"))), original);

    // The longer content tells the two originals apart, so an overwritten first backup would show.
    const QByteArray second = FichierDe(2) + "suite";
    ASSERT_TRUE(EcrireFichier(nom, second));
    // The year alone is enough here: the module tests only the first number.
    EXPECT_TRUE(compactage->Compacter(nom, information.get(), PKV_TAV, {2016}, nullptr));
    EXPECT_EQ(LireFichier(nom), Inverse(second));
    EXPECT_EQ(LireFichier(dossier.filePath(QStringLiteral("B_CMD.bak"))), original);
    EXPECT_EQ(LireFichier(dossier.filePath(QStringLiteral("B_CMD1.bak"))), second);

    // The module accepts product 3 for 2016, but Convertir returns 0 unless byte 4 is 2, hence
    // code 9 and not 8.
    const QByteArray echoue = FichierDe(3);
    ASSERT_TRUE(EcrireFichier(nom, echoue));
    try {
        compactage->Compacter(nom, information.get(), PKV_DORVANE, {2016, 0, 1, 7}, nullptr);
        FAIL();
    } catch (const EExceptionAbandonLecture &e) {
        EXPECT_EQ(e.Code(), 9);
        EXPECT_TRUE(e.Message().isEmpty());
    }
    EXPECT_EQ(LireFichier(nom), echoue);
    // The failed conversion adds no third backup.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files),
              (QStringList{"B.tav", "B_CMD.bak", "B_CMD1.bak"}));
    // A version the module does not take: no module.
    try {
        // The switch is still in place; 2015 alone makes VersionEstGeree refuse.
        compactage->Compacter(nom, information.get(), PKV_TAV, {2015, 0, 1, 7}, nullptr);
        FAIL();
    } catch (const EExceptionAbandonLecture &e) {
        EXPECT_EQ(e.Code(), 8);
    }
}
