/*
 * Checks that a database file can be cut into a skeleton of positioned elements and written out
 * again from it, whole or with elements left out. A helper runs the path: a reader over the bytes,
 * the skeleton built from it, then a writer that copies what was not excluded. The first test
 * compares bytes, positions and sizes, then loads a reduced file into a second base. The other
 * test gives the writer a source it must refuse.
 */
#include "data/fichier/BaseFichierEssai.h"
#include "data/fichier/OutilsFichier.h"

#include "data/fichier/FormattersNetBase.h"
#include "data/fichier/SqueletteNetFichier.h"

#include "data/net/NetException.h"

#include "core/serialisation/Flux.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The reader is passed to the writing step along with the skeleton, so the source stream has to
// stay open until the copy is done. The skeleton can be handed out through the last argument; the
// callers then read just its recorded names, positions and sizes.
QByteArray Reecrire(const QByteArray &ASource, const QStringList &AExclus = {}, uint8_t AGenres = 0,
                    std::unique_ptr<TSqueletteNetFichier> *ASquelette = nullptr) {
    TBytesStream source(ASource);
    const auto lecteur = TNetFormatterVuz22::Classe()->Creer(&source, nullptr);
    auto &l = static_cast<TNetDatabaseFormatter &>(*lecteur);
    auto squelette = ConstruireSquelette(l);
    TMemoryStream cible;
    const auto ecrivain = TNetFormatterVuz22::Classe()->Creer(&cible, nullptr);
    EcrireDepuisSquelette(l, *squelette, static_cast<TNetDatabaseFormatter &>(*ecrivain), AExclus,
                          AGenres);
    if (ASquelette) *ASquelette = std::move(squelette);
    return cible.Octets();
}

} // namespace

TEST(SqueletteNetFichier, ElementsEtReecriture) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    QByteArray sansCommandes;
    QStringList contenu;
    {
        TBaseFichier a(nom, {2017, 0, 2, 10}, true);
        RemplirBase(*a.Base, 8);
        ASSERT_EQ(a.Enregistrer(), QString());
        sansCommandes = LireFichier(nom);
        // The journal is switched on after the save, so the two classes created next reach the
        // file as an appended command block. The bytes kept in sansCommandes stay the file's
        // beginning.
        a.Net->SetJournalCommandes(true);
        a.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Une")});
        a.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("Deux")});
        contenu = ContenuBase(*a.Base);
    }
    const QByteArray fichier = LireFichier(nom);
    std::unique_ptr<TSqueletteNetFichier> s;
    // Nothing left out: the same bytes.
    EXPECT_EQ(Reecrire(fichier, {}, 0, &s), fichier);
    ASSERT_EQ(s->NombreElements(), 5);
    EXPECT_EQ(s->MotEntete, 0x04011653u);
    EXPECT_EQ(s->Version, (TypeVersion{2017, 0, 2, 10}));
    EXPECT_EQ(s->GetNombreElements(1u << GenreSqueletteTable), 3);
    EXPECT_EQ(s->GetElement(0).Nom, QStringLiteral("PARAMETRES"));
    EXPECT_EQ(s->GetElement(0).Position, 84);
    EXPECT_EQ(s->GetElement(1).Position, s->GetElement(0).Position + s->GetElement(0).Taille);
    const TElementSquelette &commandes = s->GetElement(4);
    EXPECT_EQ(commandes.Nom, QStringLiteral("COMMANDES"));
    // The command block starts where the plain save ended and takes up the rest of the file.
    EXPECT_EQ(commandes.Position, sansCommandes.size());
    EXPECT_EQ(commandes.Taille, fichier.size() - sansCommandes.size());
    EXPECT_EQ(Reecrire(sansCommandes, {}, 0, &s), sansCommandes);
    EXPECT_EQ(s->GetNombreElements(1u << GenreSqueletteCommandes), 0);

    // One table left out: a count one lower, and the rest reads back.
    const QByteArray reduit = Reecrire(fichier, {QStringLiteral("PUBLICATION")});
    // The count is four little-endian bytes at offset 36: three tables less one gives 02000000.
    EXPECT_EQ(reduit.mid(36, 4), QByteArray::fromHex("02000000"));
    ASSERT_TRUE(EcrireFichier(nom, reduit));
    TBaseFichier b(nom, {2017, 0, 2, 10}, true);
    ASSERT_EQ(b.Charger(), QString());
    // The dump was taken after "Une" and "Deux" were created, so the comparison also proves that
    // the commands survive the rewriting and are replayed on loading.
    contenu.removeIf([](const QString &l) { return l.startsWith(u'P'); });
    EXPECT_EQ(ContenuBase(*b.Base), contenu);
}

// A source without the extended block cannot take header 1.4: refused.
TEST(SqueletteNetFichier, SourceSansBlocEtendu) {
    // A length byte of 3, the three letters and 252 zeros make a 256-byte string field, filled to
    // its fixed size whatever the text.
    QByteArray entete = QByteArray::fromHex("0B0D0100") + QByteArray(1, 3) + QByteArray("TAV") +
                        QByteArray(252, '\0');
    for (uint32_t n : {2016u, 0u, 1u, 0u})
        entete += QByteArray(reinterpret_cast<const char *>(&n), 4);
    entete += QByteArray::fromHex("05000000504152414D00000000");
    TBytesStream source(entete);
    const auto lecteur = TWinFormatterTAV14::Classe()->Creer(&source, nullptr);
    auto &l = static_cast<TNetDatabaseFormatter &>(*lecteur);
    const auto s = ConstruireSquelette(l);
    EXPECT_FALSE(s->Etendu);
    TMemoryStream cible;
    const auto ecrivain = TWinFormatterTAV14::Classe()->Creer(&cible, nullptr);
    // The skeleton itself is built without complaint; the refusal comes when the writer needs the
    // block.
    EXPECT_THROW(EcrireDepuisSquelette(l, *s, static_cast<TNetDatabaseFormatter &>(*ecrivain)),
                 EExceptionEcritureFichier);
}
