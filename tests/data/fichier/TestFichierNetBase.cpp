/*
 * Tests the reading and writing of .tav base files, through real files in a temporary folder. The
 * tests that need a file save a filled base, then compare its bytes, read it back, or damage a few
 * bytes first and check the refusal text, the content read or the tables reported lost. The
 * offsets used for the damage rest on the layout that OctetsEcrits spells out, so a change of
 * format must be carried to those tests too. The last tests cover copies of a file and the event
 * sent during a read.
 */
#include "core/serialisation/CroissanceTas.h"
#include "core/serialisation/OutilsSerialisation.h"
#include "data/fichier/BaseFichierEssai.h"
#include "data/fichier/OutilsFichier.h"

#include "data/fichier/ExceptionsFichier.h"
#include "data/fichier/FormattersNetBase.h"

#include "data/net/NetException.h"
#include "data/verification/ErreursVerification.h"

#include "core/serialisation/FormatSerialisation.h"

#include <QDir>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Builds four bytes, lowest first, whatever the machine's own order: 12 gives 0C 00 00 00.
QByteArray U32(uint32_t AValeur) {
    QByteArray o(4, 0);
    qToLittleEndian(AValeur, o.data());
    return o;
}

// Overwrites four bytes in place and checks no bounds, so APosition + 4 must not pass the size.
// Calling data() detaches a shared QByteArray, which is why changing a copy of a good file leaves
// the original as it was.
void PoserU32(QByteArray &AOctets, qsizetype APosition, uint32_t AValeur) {
    qToLittleEndian(AValeur, AOctets.data() + APosition);
}

// A text is stored as its length on four bytes, then its bytes with no final zero: "bloc" takes 8
// bytes, 04 00 00 00 and the four letters.
QByteArray Texte(const QByteArray &ATexte) { return U32(uint32_t(ATexte.size())) + ATexte; }

// The bytes of a table written whole, as a "DATA" element holds them.
QByteArray Contenu(TCustomNetDonnee *ATable) {
    return ::Ecrire([&](TBinaryFormatter *f) {
        TFSTout::Serialiser(TFSTout::ClassType(), ATable->CommeInterface(), f);
    });
}

const char *const Guid = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";

// Reads AOctets as a file; the exception's message, or the result's text.
QString LireOctets(const QString &ADossier, const QByteArray &AOctets,
                   QStringList *AContenu = nullptr) {
    // The name is the same for each call and the file is rewritten each time. TableInconnue
    // expects this path inside the error text, so the two must change together.
    const QString nom = ADossier + QStringLiteral("/lu.tav");
    EXPECT_TRUE(EcrireFichier(nom, AOctets));
    TBaseFichier b(nom);
    QString r;
    try {
        r = b.Charger(GOF_LectureSeule);
    } catch (const Exception &e) {
        r = e.Message();
    }
    // Taken after an exception as well, so the caller sees what the base holds even when the read
    // stopped early.
    if (AContenu) *AContenu = ContenuBase(*b.Base);
    return r;
}

class FichierNetBase : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one gets its own empty folder,
    // removed with the fixture.
    QTemporaryDir Dossier;
    QString Nom(const char *ANom = "B.tav") const {
        return Dossier.filePath(QString::fromLatin1(ANom));
    }
    // A written base: two classes, two pupils, one publication.
    QByteArray Ecrite(TBaseFichier &AB) {
        // Enregistrer answers the error's text, empty when the save went well. The bytes are then
        // read back from the disk, not from memory.
        RemplirBase(*AB.Base, 6);
        EXPECT_EQ(AB.Enregistrer(), QString());
        return LireFichier(AB.Fichier->GetNomFichier());
    }
};

} // namespace

// The header, the extended block, "PARAM" and each "DATA" element, byte for byte.
TEST_F(FichierNetBase, OctetsEcrits) {
    TBaseFichier b(Nom());
    b.Net->Genre = GAI_Dodudadiv;
    b.Net->SetIdentifiant(QString::fromLatin1(Guid));
    b.Net->SetDrapeaux(1);
    RemplirBase(*b.Base, 6);
    ASSERT_EQ(b.Enregistrer(), QString());
    QByteArray attendu = Hex("53160104"
                             "02000000"
                             "00000000"
                             "00000000"
                             "04000000"
                             "E1070000"
                             "00000000"
                             "02000000"
                             "0A000000"
                             "03000000"
                             "01000000"
                             "26") +
                         QByteArray(Guid) + Hex("00") +
                         Hex("05000000"
                             "504152414D") +
                         U32(12) + Texte("bloc") + U32(7);
    // The elements must follow the order of NetDonnees(), and there must be three of them to agree
    // with the count 3 written at offset 36. Each holds "DATA", the table's name, its class name,
    // the size of the content and the content.
    for (TCustomNetDonnee *t : b.Fichier->NetDonnees()) {
        const QByteArray contenu = Contenu(t);
        attendu += Hex("04000000"
                       "44415441") +
                   Texte(t->Nom().toLatin1()) + Texte(t->NomClasseNet().toLatin1()) +
                   U32(uint32_t(contenu.size())) + contenu;
    }
    // Compared as hexadecimal so that a failure prints readable digits.
    EXPECT_EQ(LireFichier(Nom()).toHex(), attendu.toHex());

    // No identifier: a length byte 0 and 38 zero bytes; no kind given: 13.
    b.Net->SetIdentifiant(QString());
    b.Net->Genre = GAI_Indefini;
    ASSERT_EQ(b.Enregistrer(), QString());
    const QByteArray sans = LireFichier(Nom());
    // Offset 8 comes after the four signature bytes and the four of the product.
    EXPECT_EQ(sans.mid(8, 4), Hex("0D000000"));
    // Offset 44 comes after eleven fields of four bytes. The 40 bytes are the length byte, the 38
    // of the identifier and the zero that closes it.
    EXPECT_EQ(sans.mid(44, 40), QByteArray(40, '\0'));
}

// Headers of every minor version read into the same fields.
TEST_F(FichierNetBase, EntetesAnciens) {
    // The old signature is a length byte, 3, and 255 bytes of room for the text, 256 in all; the
    // four version numbers follow with no count before them.
    const QByteArray signature = [] {
        QByteArray s = Hex("03") + QByteArray("tav") + QByteArray(252, '\0');
        return s + U32(2016) + U32(1) + U32(2) + U32(3);
    }();
    // From 1.3 on, the version numbers are preceded by their count, 4, and the 256-byte signature
    // is gone.
    const QByteArray version = U32(4) + U32(2016) + U32(1) + U32(2) + U32(3);
    const QByteArray identifiant = Hex("26") + QByteArray(Guid);
    // The extended block holds the number of tables, the flags, then the identifier with its
    // length byte (0x26 is 38) and a closing zero. Versions 1.0 and 1.1 have no flags, so 0 is
    // expected for them.
    const QByteArray bloc = U32(3) + U32(9) + identifiant + Hex("00");
    struct Cas {
        const char *nom;
        QByteArray octets;
        uint32_t drapeaux;
        QString identifiant;
        TypeProduitOrlek produit;
    };
    const QString guid = QString::fromLatin1(Guid);
    const Cas cas[] = {
        {"1.0", Hex("53160100") + signature + U32(3), 0, QString(), PKV_TAV},
        {"1.1", Hex("53160101") + signature + U32(3) + identifiant + Hex("00"), 0, guid, PKV_TAV},
        {"1.2", Hex("53160102") + signature + bloc, 9, guid, PKV_TAV},
        {"1.3", Hex("53160103") + U32(PKV_DORVANE) + version + bloc, 9, guid, PKV_DORVANE},
        {"1.4",
         Hex("53160104") + U32(PKV_DORVANE) + U32(GAI_Client) + U32(BELGIQUE) + version + bloc, 9,
         guid, PKV_DORVANE},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TBytesStream flux(c.octets);
        const auto f = TNetFormatterVuz22::Classe()->Creer(&flux, nullptr);
        auto *d = static_cast<TNetDatabaseFormatter *>(f.get());
        d->LireEnteteFichier(nullptr);
        // Nothing may remain: a header read with the layout of another minor version could give
        // plausible fields and still leave the stream at the wrong place for what follows.
        EXPECT_EQ(flux.Restant(), 0);
        EXPECT_EQ(d->Version(), (TypeVersion{2016, 1, 2, 3}));
        EXPECT_EQ(d->Produit(), c.produit);
        EXPECT_EQ(d->BlocEtendu().NombreTables, 3u);
        EXPECT_EQ(d->BlocEtendu().Drapeaux, c.drapeaux);
        EXPECT_EQ(d->BlocEtendu().Identifiant, c.identifiant);
        // Only 1.4 stores the kind and the country; for the older headers the reader must supply
        // GAI_Indefini and FRANCE. The product is stored from 1.3 on, and is PKV_TAV before that.
        const bool recent = QByteArray(c.nom) == "1.4";
        EXPECT_EQ(d->Genre(), recent ? GAI_Client : GAI_Indefini);
        EXPECT_EQ(d->Pays(), recent ? BELGIQUE : FRANCE);
    }
}

// Hand-made files, each refused with its own text.
TEST_F(FichierNetBase, Refus) {
    TBaseFichier b(Nom());
    const QByteArray bon = Ecrite(b);
    // The header ends at 84: 44 bytes of numbers and 40 for the identifier. The size comes 9 bytes
    // later, after the four-byte length and the five letters of "PARAM".
    const qsizetype param = 84;      // "PARAM"'s length
    const qsizetype taille = 84 + 9; // its size
    struct Cas {
        const char *nom;
        std::function<void(QByteArray &)> changer;
        QString message;
    };
    const QString inconnu = QStringLiteral("TNetFichier.Lire : Format de fichier inconnu");
    const QString signature = QStringLiteral("Erreur lecture Entete Signature inconnue");
    const QString version = QStringLiteral("Erreur lecture Entete version non raisonnable");
    const QString nombre =
        QStringLiteral("Nombre de tables lues inférieur au nombre de tables écrites");
    const QString tailleParam = QStringLiteral("Problème taille lue et écrite");
    // Each case changes one thing in a file that reads well, so the text can only come from that
    // change. Offset 16 holds the count of version numbers, 20 to 32 the numbers themselves and 36
    // the number of tables, 3 in the good file. The blocks' true size is 12, hence 13 and 11. An
    // empty text means that the file is accepted.
    const Cas cas[] = {
        {"premier mot inconnu", [](QByteArray &o) { o[0] = 0x12; }, inconnu},
        {"cinq octets", [](QByteArray &o) { o = Hex("FFFE010400"); }, inconnu},
        {"majeur 2", [](QByteArray &o) { o[2] = 2; }, signature},
        {"mineur 5", [](QByteArray &o) { o[3] = 5; }, signature},
        {"trois nombres", [](QByteArray &o) { PoserU32(o, 16, 3); }, version},
        {"2100", [](QByteArray &o) { PoserU32(o, 20, 2100); }, version},
        {"10", [](QByteArray &o) { PoserU32(o, 24, 10); }, version},
        {"40", [](QByteArray &o) { PoserU32(o, 28, 40); }, version},
        {"quatrième quelconque", [](QByteArray &o) { PoserU32(o, 32, 0xFFFFFFFF); }, QString()},
        {"pas de PARAM", [&](QByteArray &o) { o[param + 4] = 'Q'; },
         QStringLiteral("Signature parametres incorrecte")},
        {"taille des blocs + 1", [&](QByteArray &o) { PoserU32(o, taille, 13); }, tailleParam},
        {"taille des blocs - 1", [&](QByteArray &o) { PoserU32(o, taille, 11); }, tailleParam},
        {"une table de moins", [](QByteArray &o) { PoserU32(o, 36, 2); }, nombre},
        {"une table de plus", [](QByteArray &o) { PoserU32(o, 36, 4); }, nombre},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QByteArray o = bon;
        c.changer(o);
        EXPECT_EQ(LireOctets(Dossier.path(), o), c.message);
    }
}

// A table the base no longer knows is skipped by its size, with the non-fatal text; it counts,
// and the next table is read.
TEST_F(FichierNetBase, TableInconnue) {
    TBaseFichier b(Nom());
    QByteArray o = Ecrite(b);
    const qsizetype i = o.indexOf("PUBLICATION");
    ASSERT_GT(i, 0);
    // Changes the last of the 11 letters and keeps the length, so every size in the file stays
    // right and only the name is unknown.
    o[i + 10] = 'X';
    QStringList contenu;
    const QString r = LireOctets(Dossier.path(), o, &contenu);
    EXPECT_EQ(r, QStringLiteral(
                     "TNetFichier.Lire : Erreur de lecture %1/lu.tav\r\n"
                     "Erreur de lecture donnees\r\n"
                     "La netdonnee PUBLICATIOX est écrite dans le fichier mais n'est plus connue "
                     "(peut-être normal)")
                     .arg(Dossier.path()));
    // The rest of the base must be intact: the expected content is the original one without the
    // lines that begin with P, those of the publications.
    QStringList attendu = ContenuBase(*b.Base);
    attendu.removeIf([](const QString &l) { return l.startsWith(u'P'); });
    EXPECT_EQ(contenu, attendu);
}

// An element of an unknown name is a lost table when a registered table got no element of
// its own (the damaged name was its); one of a table the program dropped, beside every
// registered table, loses nothing. A damaged class name alone is only information.
TEST_F(FichierNetBase, TableDeNomAbime) {
    TBaseFichier b(Nom());
    const QByteArray bon = Ecrite(b);
    // Reads the bytes as a file and answers the tables reported lost. An exception fails the test,
    // since a damaged name must not stop the read.
    const auto perdues = [&](const QByteArray &AOctets) {
        const QString nom = Dossier.filePath(QStringLiteral("lu.tav"));
        EXPECT_TRUE(EcrireFichier(nom, AOctets));
        TBaseFichier c(nom);
        try {
            c.Charger(GOF_LectureSeule);
        } catch (const Exception &e) {
            ADD_FAILURE() << e.Message().toStdString();
        }
        return c.Net->NetDonneesPerdues();
    };
    struct Cas {
        const char *nom;
        std::function<void(QByteArray &)> changer;
        QStringList perdues;
    };
    // The search includes the four length bytes, so it finds the whole stored name; the explicit 9
    // is needed because the text contains zeros. Offset 8 is the last letter, giving ELEVF. In the
    // class name, offset 5 is the l of Eleve.
    const Cas cas[] = {
        {"nom de table abîmé",
         [](QByteArray &o) { o[o.indexOf(QByteArray("\x05\0\0\0ELEVE", 9)) + 8] = 'F'; },
         {"ELEVE"}},
        {"nom et classe abîmés",
         [](QByteArray &o) {
             o[o.indexOf(QByteArray("\x05\0\0\0ELEVE", 9)) + 8] = 'F';
             o[o.indexOf("TNetEleveFichier") + 5] = 'x';
         },
         {"ELEVE"}},
        {"classe abîmée", [](QByteArray &o) { o[o.indexOf("TNetEleveFichier") + 5] = 'x'; }, {}},
        {"table abandonnée en plus",
         [](QByteArray &o) {
             // A well-formed fourth element with a content of 8 bytes. The count at offset 36 must
             // go from 3 to 4 with it, or the read would end on the error for a wrong number of
             // tables.
             const QByteArray corps = U32(0) + U32(0);
             o += QByteArray("\x04\0\0\0DATA", 8) + Texte("ANCIENNE") + Texte("TNetAncienne") +
                  U32(uint32_t(corps.size())) + corps;
             PoserU32(o, 36, 4);
         },
         {}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QByteArray o = bon;
        c.changer(o);
        EXPECT_EQ(perdues(o), c.perdues);
    }
    EXPECT_EQ(perdues(bon), QStringList());
}

TEST_F(FichierNetBase, AllerRetour) {
    TBaseFichier a(Nom());
    RemplirBase(*a.Base, 40);
    a.Essai()->Texte = QStringLiteral("réglé");
    a.Essai()->Valeur = 42;
    a.Net->SetIdentifiant(QString::fromLatin1(Guid));
    a.Net->SetDrapeaux(5);
    ASSERT_EQ(a.Enregistrer(), QString());
    // The file is let go before a second object opens it by the same name.
    a.Fichier->Fermer();
    TBaseFichier b(Nom());
    ASSERT_EQ(b.Charger(), QString());
    EXPECT_EQ(ContenuBase(*b.Base), ContenuBase(*a.Base));
    EXPECT_EQ(b.Essai()->Texte, QStringLiteral("réglé"));
    EXPECT_EQ(b.Essai()->Valeur, 42u);
    EXPECT_EQ(b.Net->Identifiant(), QString::fromLatin1(Guid));
    EXPECT_EQ(b.Net->Drapeaux(), 5u);
    EXPECT_EQ(b.Net->VersionFichier(), (TypeVersion{2017, 0, 2, 10}));
    // The order matters: the base is told that the header is read before it is told that the data
    // are coming.
    EXPECT_EQ(b.Net->Etapes, (QStringList{"ApresLectureEntete", "AvantLectureDonnees"}));
    // Saved again over itself, and read again.
    ASSERT_EQ(b.Enregistrer(), QString());
    EXPECT_EQ(LireFichier(Nom()), LireFichier(Nom()));
    b.Fichier->Fermer();
    TBaseFichier c(Nom());
    ASSERT_EQ(c.Charger(), QString());
    EXPECT_EQ(ContenuBase(*c.Base), ContenuBase(*a.Base));
}

TEST_F(FichierNetBase, SansClasseDEcritureLeFichierResteIntact) {
    TBaseFichier b(Nom());
    const QByteArray avant = Ecrite(b);
    // The list is emptied only after the good file is written, so the later write finds no class
    // while there is still a file to lose.
    b.Net->SetListeNetFormatterClass(
        Creer<TListeNetFormatterClass>(nullptr, QList<const TClasseNetFormatter *>{}));
    TBaseFichier c(Nom());
    c.Fichier->Fermer();
    TFichierNetBaseEssai f(b.Net.get(), QStringLiteral(".tav"));
    f.SetNomFichier(Nom(), true);
    TPtr<IErreur> e;
    f.Ouvrir(e, GOF_LectureSeule, false);
    f.Ecrire(e, nullptr, false, nullptr);
    EXPECT_EQ(TexteErreur(e),
              QStringLiteral("TNetFichier.Ecrire : Aucune classe d'écriture trouvée"));
    f.Fermer();
    EXPECT_EQ(LireFichier(Nom()), avant);
}

// Cut at every offset, or with each 32-bit field set to 0 or 0x7FFFFFFF: a clear refusal or a
// reported error every time, no large allocation, and the file never written.
TEST_F(FichierNetBase, FichiersAbimes) {
    TBaseFichier b(Nom());
    QByteArray bon;
    {
        // One record in each table keeps the file short, as the number of variants grows with its
        // size: N bytes give N cuts and 2 x (N - 3) changed copies.
        b.Base->XiClasse->Creer(TypeClasseRef{0, QStringLiteral("A")});
        b.Base->XiEleve->Creer(TypeEleveRef{0, 1, 0, QStringLiteral("Z")});
        b.Base->XiPublication->Creer(TypePublicationRef{0, 0, QStringLiteral("P")});
        ASSERT_EQ(b.Enregistrer(), QString());
        bon = LireFichier(Nom());
    }
    QList<QByteArray> variantes;
    for (qsizetype n = 0; n < bon.size(); ++n) variantes.append(bon.left(n));
    // Moves one byte at a time, not four, because texts of free length leave fields at odd
    // offsets: the size of the "PARAM" blocks is at 93.
    for (qsizetype i = 0; i + 4 <= bon.size(); ++i)
        for (uint32_t v : {0u, 0x7FFFFFFFu}) {
            QByteArray o = bon;
            PoserU32(o, i, v);
            variantes.append(o);
        }
    const QString nom = Nom("abime.tav");
    for (const QByteArray &o : variantes) {
        ASSERT_TRUE(EcrireFichier(nom, o));
        const int64_t croissance = CroissanceMaximaleTas([&] {
            TBaseFichier lu(nom);
            try {
                // The result is not compared, as the text depends on the place of the damage; what
                // counts is that the read comes back, by an answer or by an Exception.
                lu.Charger(GOF_LectureSeule);
            } catch (const Exception &) {}
        });
        // The limit is 4 MiB, while a length of 0x7FFFFFFF is close to 2 GiB: a reader that
        // reserved memory from the stored length before comparing it with the bytes left would go
        // far over.
        EXPECT_LT(croissance, 4 << 20);
        ASSERT_EQ(LireFichier(nom), o);
    }
}

namespace {
// The subscriber is a plain function given as a template argument, with no object to hold its
// results, so they go into this static list. It lasts as long as the process and must be cleared
// before use.
QList<TypeEvenementNetBase> &Evenements() {
    static QList<TypeEvenementNetBase> e;
    return e;
}
void SurEvenement(TNetBase *, TypeEvenementNetBase AEvenement) { Evenements().append(AEvenement); }
} // namespace

// A copy is written as a save is; a copy onto the base itself is refused; the end of the
// parameter section is published.
TEST_F(FichierNetBase, CopieEtEvenement) {
    TBaseFichier b(Nom());
    const QByteArray ecrit = Ecrite(b);
    TPtr<IErreur> e;
    b.Fichier->Copier(e, Nom("copie.tav"), false);
    EXPECT_FALSE(e);
    EXPECT_EQ(LireFichier(Nom("copie.tav")), ecrit);
    // The error variable can be reused because the first copy left it empty. The file's bytes are
    // checked afterwards, since a copy onto itself could empty the source before reading it.
    b.Fichier->Copier(e, Nom(), true);
    EXPECT_EQ(TexteErreur(e),
              QStringLiteral("Impossible de copier le fichier %1 en %1").arg(Nom()));
    EXPECT_EQ(LireFichier(Nom()), ecrit);
    EXPECT_EQ(b.Fichier->GetTaille(), ecrit.size());

    TBaseFichier c(Nom("copie.tav"));
    Evenements().clear();
    // Subscribed before the read, as the event is sent during Charger; exactly one is expected.
    c.Net->GetInvocateurEvenementNetBase()->Abonner(
        TEvenementNetBase::TM::DeFonction<&SurEvenement>());
    ASSERT_EQ(c.Charger(), QString());
    EXPECT_EQ(Evenements(), QList<TypeEvenementNetBase>{evt_FinLectureParametresBase});
    EXPECT_EQ(ContenuBase(*c.Base), ContenuBase(*b.Base));
}

// A copy onto a file another program holds, in any mode, is refused by both ways of copying:
// the holder keeps its file as it was.
TEST_F(FichierNetBase, CopieSurUnFichierTenu) {
    TBaseFichier b(Nom());
    Ecrite(b);
    const QString cible = Nom("tenu.tav");
    const QString refus =
        QStringLiteral("Impossible de copier le fichier %1 en %2").arg(Nom(), cible);
    for (uint8_t mode :
         {GOF_Aucun, GOF_LectureSeule, GOF_LectureEcriture, GOF_LectureEcritureExclusive})
        for (bool systeme : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(mode) << (systeme ? " système" : " flux"));
            ASSERT_TRUE(EcrireFichier(cible, "détenu"));
            // Taken before the copy and compared after it: equal bytes alone would not show that
            // the file had been replaced by another of the same content.
            const auto identite = Identite(cible);
            // The lock lasts for one turn of the loop, so the next turn can write the target
            // afresh. Should it not be obtained, the test stops there, as a copy onto a free file
            // would prove nothing.
            const TVerrouAutreProcessus verrou(cible, mode);
            ASSERT_TRUE(verrou.Tenu());
            TPtr<IErreur> e;
            b.Fichier->Copier(e, cible, systeme);
            EXPECT_EQ(TexteErreur(e), refus);
            EXPECT_EQ(LireFichier(cible), QByteArray("détenu"));
            EXPECT_EQ(Identite(cible), identite);
        }
    // Once let go, the same copy replaces it.
    TPtr<IErreur> e;
    b.Fichier->Copier(e, cible, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(LireFichier(cible), LireFichier(Nom()));
}
